#include "registers/TU_CRINSS.h"

TTF_CRINSS::TTF_CRINSS(QWidget *parent)
    : kx::registers::TabelaCodigoForm(kx::registers::tabelaCodigo(QStringLiteral("TTF_CRINSS")), parent)
{
}
