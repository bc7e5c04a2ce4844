#include "registers/TU_IRRF.h"

TPF_IRRF::TPF_IRRF(QWidget *parent)
    : kx::registers::TabelaCodigoForm(kx::registers::tabelaCodigo(QStringLiteral("TPF_IRRF")), parent)
{
}
