#include "registers/TU_Nac.h"

TTF_Nac::TTF_Nac(QWidget *parent)
    : kx::registers::TabelaCodigoForm(kx::registers::tabelaCodigo(QStringLiteral("TTF_Nac")), parent)
{
}
