#include "registers/PU_Agentes.h"

TPF_Agentes::TPF_Agentes(QWidget *parent)
    : kx::registers::TabelaCodigoForm(kx::registers::tabelaCodigo(QStringLiteral("TPF_Agentes")), parent)
{
}
