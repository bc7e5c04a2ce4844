#include "registers/PU_Tecnica.h"

TPF_Tecnica::TPF_Tecnica(QWidget *parent)
    : kx::registers::TabelaCodigoForm(kx::registers::tabelaCodigo(QStringLiteral("TPF_Tecnica")), parent)
{
}
