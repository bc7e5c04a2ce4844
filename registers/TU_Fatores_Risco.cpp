#include "registers/TU_Fatores_Risco.h"

TTF_Fatores_Risco::TTF_Fatores_Risco(QWidget *parent)
    : kx::registers::TabelaCodigoForm(kx::registers::tabelaCodigo(QStringLiteral("TTF_Fatores_Risco")), parent)
{
}
