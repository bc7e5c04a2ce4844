#include "registers/TU_Fpas.h"

TTF_FPAS::TTF_FPAS(QWidget *parent)
    : kx::registers::TabelaCodigoForm(kx::registers::tabelaCodigo(QStringLiteral("TTF_FPAS")), parent)
{
}
