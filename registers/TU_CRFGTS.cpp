#include "registers/TU_CRFGTS.h"

TTF_CRFGTS::TTF_CRFGTS(QWidget *parent)
    : kx::registers::TabelaCodigoForm(kx::registers::tabelaCodigo(QStringLiteral("TTF_CRFGTS")), parent)
{
}
