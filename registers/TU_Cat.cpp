#include "registers/TU_Cat.h"

TTF_Cat::TTF_Cat(QWidget *parent)
    : kx::registers::TabelaCodigoForm(kx::registers::tabelaCodigo(QStringLiteral("TTF_Cat")), parent)
{
}
