#include "registers/TU_Natuj.h"

TTF_Natuj::TTF_Natuj(QWidget *parent)
    : kx::registers::TabelaCodigoForm(kx::registers::tabelaCodigo(QStringLiteral("TTF_Natuj")), parent)
{
}
