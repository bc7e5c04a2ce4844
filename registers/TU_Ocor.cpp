#include "registers/TU_Ocor.h"

TTF_Ocor::TTF_Ocor(QWidget *parent)
    : kx::registers::TabelaCodigoForm(kx::registers::tabelaCodigo(QStringLiteral("TTF_Ocor")), parent)
{
}
