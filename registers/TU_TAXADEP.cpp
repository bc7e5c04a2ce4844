#include "registers/TU_TAXADEP.h"

TTF_TAXADEP::TTF_TAXADEP(QWidget *parent)
    : kx::registers::TabelaCodigoForm(kx::registers::tabelaCodigo(QStringLiteral("TTF_TAXADEP")), parent)
{
}
