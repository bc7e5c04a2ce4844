#include "registers/TU_Codigo_Acidente.h"

TTF_Codigo_Acidente::TTF_Codigo_Acidente(QWidget *parent)
    : kx::registers::TabelaCodigoForm(kx::registers::tabelaCodigo(QStringLiteral("TTF_Codigo_Acidente")), parent)
{
}
