#include "fiscal/FU_Sitr.h"

#include "data/UDados.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataControls.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>

TFF_Sitr::TFF_Sitr(QWidget *parent)
    : TabelaFiscalForm(QStringLiteral("FF_Sitr"), QStringLiteral("Cadastro de Situação Tributária"),
                       [] { return DM->TS_Sitr; }, QStringLiteral("SELECT * FROM T_Sitr\nORDER BY cod_sitr"), parent)
{
    const char *const colunas[] = {"CFED", "CFEF", "CFSD", "CFSF", "CIED", "CIEF", "CISD", "CISF"};
    QList<Coluna> grade{{QStringLiteral("COD_SITR"), QStringLiteral("COD.")},
                        {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRIÇÃO")},
                        {QStringLiteral("OP"), QString()}};
    for (const char *c : colunas)
        grade.append({QString::fromLatin1(c), QString()});
    defineColunas(grade);

    edtCod = adicionaEdit(QStringLiteral("Código:"), QStringLiteral("COD_SITR"));
    edtDescricao = adicionaEdit(QStringLiteral("Descrição:"), QStringLiteral("DESCRICAO"));
    rgOp = new kx::ui::DataRadioGroup(TabCad);
    rgOp->setTitle(QStringLiteral("Operação :"));
    rgOp->setItems({QStringLiteral("Tributada"), QStringLiteral("Isentas"), QStringLiteral("Outras")});
    rgOp->setValues({QStringLiteral("TR"), QStringLiteral("IS"), QStringLiteral("OU")});
    rgOp->setColumns(3);
    rgOp->bind(tabela(), QStringLiteral("OP"));
    layoutCadastro()->addRow(rgOp);

    const QString rotulos[] = {QStringLiteral("Entrada dentro do estado:"), QStringLiteral("Entrada de fora do estado:"),
                               QStringLiteral("Saída dentro do estado:"), QStringLiteral("Saída para fora do estado:")};
    for (int conjunto = 0; conjunto < 2; ++conjunto) {
        auto *caixa = new QGroupBox(conjunto == 0 ? QStringLiteral("ICMS") : QStringLiteral("IPI"), TabCad);
        auto *f = new QFormLayout(caixa);
        for (int i = 0; i < 4; ++i) {
            auto *c = new kx::ui::DataLookupCombo(caixa);
            const QString coluna = QString::fromLatin1(colunas[conjunto * 4 + i]);
            c->setObjectName(QStringLiteral("cmb") + coluna);
            c->setListSource(DM->TS_Cfop, QStringLiteral("COD_CFOP"), QStringLiteral("COD_CFOP;DESCRICAO"));
            c->bind(tabela(), coluna);
            f->addRow(rotulos[i], c);
            cfops.append(c);
        }
        layoutCadastro()->addRow(caixa);
    }
    salvarSegue(edtCod);
    salvarSegue(edtDescricao);
    // The only one of the fiscal tables that opens with Excluir on.
    btnExc->setEnabled(true);
}
