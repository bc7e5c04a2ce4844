#include "registers/TU_Proced_Diag.h"

TTF_Proced_Diag::TTF_Proced_Diag(QWidget *parent)
    : kx::registers::TabelaCodigoForm(kx::registers::tabelaCodigo(QStringLiteral("TTF_Proced_Diag")), parent)
{
}
