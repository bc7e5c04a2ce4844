#include "registers/TU_Muni.h"

TTF_Muni::TTF_Muni(QWidget *parent)
    : kx::registers::TabelaCodigoForm(kx::registers::tabelaCodigo(QStringLiteral("TTF_Muni")), parent)
{
}
