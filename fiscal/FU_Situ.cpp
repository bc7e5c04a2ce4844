#include "fiscal/FU_Situ.h"

#include "data/UDados.h"
#include "platform/ui/DataControls.h"

TFF_Situ::TFF_Situ(QWidget *parent)
    : TabelaFiscalForm(QStringLiteral("FF_Situ"), QStringLiteral("Código de Situação Tributária do Produto"),
                       [] { return DM->TS_Situ; }, QStringLiteral("SELECT * FROM T_Situ\nORDER BY cod_situ"), parent)
{
    defineColunas({{QStringLiteral("COD_SITU"), QStringLiteral("COD.SITU")},
                   {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRIÇÃO")}});
    edtCod = adicionaEdit(QStringLiteral("Código:"), QStringLiteral("COD_SITU"));
    edtDescricao = adicionaEdit(QStringLiteral("Descrição:"), QStringLiteral("DESCRICAO"));
    salvarSegue(edtCod);
    salvarSegue(edtDescricao);
}
