#include "fiscal/TU_Cfop.h"

#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/ui/DataControls.h"

TTF_Cfop::TTF_Cfop(QWidget *parent)
    : TabelaFiscalForm(QStringLiteral("TF_Cfop"), QStringLiteral("Cadastro de Códigos Fiscais - CFOP"),
                       [] { return DM->TS_Cfop; }, QStringLiteral("SELECT * FROM T_Cfop\nORDER BY cod_Cfop"), parent)
{
    defineColunas({{QStringLiteral("COD_CFOP"), QStringLiteral("COD.")}, {QStringLiteral("DESCRICAO"), QString()}});
    edtCod = adicionaEdit(QStringLiteral("Código:"), QStringLiteral("COD_CFOP"));
    DBMemo1 = adicionaMemo(QStringLiteral("Descrição:"), QStringLiteral("DESCRICAO"));
    salvarSegue(edtCod);
}

void TTF_Cfop::FormShow()
{
    TabelaFiscalForm::FormShow();
    // The code is kept with its dot.
    if (Field *f = tabela()->findField(QStringLiteral("COD_CFOP")))
        f->setEditMask(QStringLiteral("0.000;1;_"));
}
