#include "registers/TU_Natureza_Lesao.h"

TTF_Natureza_Lesao::TTF_Natureza_Lesao(QWidget *parent)
    : kx::registers::TabelaCodigoForm(kx::registers::tabelaCodigo(QStringLiteral("TTF_Natureza_Lesao")), parent)
{
}
