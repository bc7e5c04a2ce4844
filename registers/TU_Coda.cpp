#include "registers/TU_Coda.h"

TTF_Coda::TTF_Coda(QWidget *parent)
    : kx::registers::TabelaCodigoForm(kx::registers::tabelaCodigo(QStringLiteral("TTF_Coda")), parent)
{
}
