#include "fiscal/FU_Natu.h"

#include "data/UDados.h"
#include "fiscal/FiscalTabelas.h"

namespace {

kx::registers::TabelaCodigo natureza()
{
    kx::registers::TabelaCodigo t;
    t.objeto = QStringLiteral("FF_Natu");
    t.titulo = QStringLiteral("Cadastro de Natureza de Operações");
    t.dataset = [] { return DM->FS_Natu; };
    t.colunas = {{QStringLiteral("COD_NATU"), QString()},
                 {QStringLiteral("DESCRICAO"), QStringLiteral("  Descrição")},
                 {QStringLiteral("CFOP"), QStringLiteral("CFOP's Correspondentes - Ex: 1.101,2.101, 1.202, 2.202...etc")}};
    return t;
}

} // namespace

TFF_Natu::TFF_Natu(QWidget *parent)
    : kx::registers::TabelaCodigoForm(natureza(), parent)
{
}

void TFF_Natu::FormShow()
{
    executa([] { kx::fiscal::garanteNaturezas(); });
    aplicaColunas();
    DBGrid1->setFocus();
}
