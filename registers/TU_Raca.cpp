#include "registers/TU_Raca.h"

TTF_Raca::TTF_Raca(QWidget *parent)
    : kx::registers::TabelaCodigoForm(kx::registers::tabelaCodigo(QStringLiteral("TTF_Raca")), parent)
{
}
