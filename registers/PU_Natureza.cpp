#include "registers/PU_Natureza.h"

TPF_Natureza::TPF_Natureza(QWidget *parent)
    : kx::registers::TabelaCodigoForm(kx::registers::tabelaCodigo(QStringLiteral("TPF_Natureza")), parent)
{
}
