#include "registers/TU_Gri.h"

TTF_Gri::TTF_Gri(QWidget *parent)
    : kx::registers::TabelaCodigoForm(kx::registers::tabelaCodigo(QStringLiteral("TTF_Gri")), parent)
{
}
