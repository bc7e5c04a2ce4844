#include "registers/TU_Vinc.h"

TTF_Vinc::TTF_Vinc(QWidget *parent)
    : kx::registers::TabelaCodigoForm(kx::registers::tabelaCodigo(QStringLiteral("TTF_Vinc")), parent)
{
}
