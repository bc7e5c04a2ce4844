#include "registers/TU_INSS.h"

TPF_INSS::TPF_INSS(QWidget *parent)
    : kx::registers::TabelaCodigoForm(kx::registers::tabelaCodigo(QStringLiteral("TPF_INSS")), parent)
{
}
