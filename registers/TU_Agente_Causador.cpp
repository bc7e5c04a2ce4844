#include "registers/TU_Agente_Causador.h"

TTF_Agente_Causador::TTF_Agente_Causador(QWidget *parent)
    : kx::registers::TabelaCodigoForm(kx::registers::tabelaCodigo(QStringLiteral("TTF_Agente_Causador")), parent)
{
}
