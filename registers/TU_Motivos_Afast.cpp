#include "registers/TU_Motivos_Afast.h"

TTF_Motivos_Afast::TTF_Motivos_Afast(QWidget *parent)
    : kx::registers::TabelaCodigoForm(kx::registers::tabelaCodigo(QStringLiteral("TTF_Motivos_Afast")), parent)
{
}
