#include "fiscal/TU_Aidf.h"

#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/ui/DataControls.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>

TTF_Aidf::TTF_Aidf(QWidget *parent)
    : TabelaFiscalForm(QStringLiteral("TF_Aidf"), QStringLiteral("Cadastro de Séries e Modelos de Notas Fiscais"),
                       [] { return DM->TS_Aidf; }, QStringLiteral("SELECT * FROM T_Aidf\nORDER BY especie,serie"),
                       parent, false)
{
    defineColunas({{QStringLiteral("ESPECIE"), QString()},
                   {QStringLiteral("SERIE"), QString()},
                   {QStringLiteral("DESCRICAO"), QString()},
                   {QStringLiteral("COD_MODELO"), QStringLiteral("Mod.")},
                   {QStringLiteral("TIPO_REGISTRO"), QStringLiteral("Reg.Sintegra")}});
    edtDescricao = adicionaEdit(QStringLiteral("Descrição :"), QStringLiteral("DESCRICAO"));
    edtCod = adicionaEdit(QStringLiteral("Espécie :"), QStringLiteral("ESPECIE"));
    edtSerie = adicionaEdit(QStringLiteral("Série :"), QStringLiteral("SERIE"));
    edtModelo = adicionaEdit(QStringLiteral("Código do Modelo :"), QStringLiteral("COD_MODELO"));
    edtRegistro = adicionaEdit(QStringLiteral("Tipo de Registro :"), QStringLiteral("TIPO_REGISTRO"));
    // Cancelar and Salvar stand on the edit tab, always enabled there.
    auto *botoes = new QHBoxLayout;
    btnCan->setParent(TabCad);
    btnSal->setParent(TabCad);
    botoes->addWidget(btnCan);
    botoes->addWidget(btnSal);
    botoes->addStretch();
    layoutCadastro()->addRow(botoes);
    btnCan->setEnabled(true);
    btnSal->setEnabled(true);
}

void TTF_Aidf::FormShow()
{
    if (Tag() == 0)
        reabre();
    else
        mostraGrade();
    PageControl1->setCurrentWidget(TabPes);
}

void TTF_Aidf::FormClose()
{
    if (Tag() == 0)
        tabela()->close();
}

void TTF_Aidf::mostraPesquisa()
{
    TabelaFiscalForm::mostraPesquisa();
    btnCan->setEnabled(true);
    btnSal->setEnabled(true);
}

void TTF_Aidf::iniciaEdicao(bool novo)
{
    Q_UNUSED(novo)
    btnCan->setEnabled(true);
    btnSal->setEnabled(true);
    edtCod->setFocus();
}
