#include "fiscal/FU_FormaPag.h"

#include "data/UDados.h"
#include "platform/db/Dataset.h"

namespace {

kx::registers::TabelaCodigo formaPag()
{
    kx::registers::TabelaCodigo t;
    t.objeto = QStringLiteral("FF_FormaPag");
    t.titulo = QStringLiteral("Cadastro de Formas de Pagamento");
    t.dataset = [] { return DM->FS_FormaPag; };
    t.colunas = {{QStringLiteral("COD_FORPAG"), QString()},
                 {QStringLiteral("DESCRICAO"), QString()},
                 {QStringLiteral("QTDPARCELAS"), QStringLiteral("QTD. PARCELAS")},
                 {QStringLiteral("INTERVALODIAS"), QStringLiteral("INTERVALO DIAS")},
                 {QStringLiteral("PRIMVENC"), QStringLiteral("PRIM. VENC.")}};
    return t;
}

} // namespace

TFF_FormaPag::TFF_FormaPag(QWidget *parent)
    : kx::registers::TabelaCodigoForm(formaPag(), parent)
{
}

void TFF_FormaPag::FormShow()
{
    // A caller that did not open the payment forms gets them in code order.
    if (!tabela()->isOpen())
        reabre(QStringLiteral("SELECT * FROM F_FormaPag\nORDER BY cod_ForPag"));
    else
        aplicaColunas();
    DBGrid1->setFocus();
}
