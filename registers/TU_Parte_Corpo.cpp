#include "registers/TU_Parte_Corpo.h"

TTF_Parte_Corpo::TTF_Parte_Corpo(QWidget *parent)
    : kx::registers::TabelaCodigoForm(kx::registers::tabelaCodigo(QStringLiteral("TTF_Parte_Corpo")), parent)
{
}
