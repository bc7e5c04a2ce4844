#include "registers/TU_Cdepe.h"

TTF_Cdepe::TTF_Cdepe(QWidget *parent)
    : kx::registers::TabelaCodigoForm(kx::registers::tabelaCodigo(QStringLiteral("TTF_Cdepe")), parent)
{
}
