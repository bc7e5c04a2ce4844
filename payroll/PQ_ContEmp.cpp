#include "payroll/PQ_ContEmp.h"

#include "common/RegistroFixo.h"
#include "data/ConsultaSql.h"
#include "data/UDados.h"
#include "payroll/ContributionList.h"
#include "payroll/PU_PESSOAL.h"
#include "payroll/PeriodForm.h"
#include "platform/db/Dataset.h"
#include "platform/print/TextReportOutput.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "platform/ui/Nomeado.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using kx::ui::dialogs;
using kx::ui::MessageKind;
using kx::ui::nomeado;

namespace kx::payroll {

void registraListaContribuicao()
{
    kx::ui::ModuleRegistry::registra(QStringLiteral("TPR_ContEmp"), &kx::ui::abreFormulario<TPR_ContEmp>);
}

TPR_ContEmp::TPR_ContEmp(QWidget *parent)
    : kx::ui::Form(parent)
{
    setObjectName(QStringLiteral("PR_ContEmp"));
    setWindowTitle(QStringLiteral("Impressão da LISTA DE CONTRIBUIÇÕES"));
    auto *layout = new QHBoxLayout(this);
    auto *grupo = new QGroupBox(QStringLiteral(" Escolha a Contribuiçao p/ Imprimir "), this);
    auto *lg = new QVBoxLayout(grupo);
    itens = new Dataset(DM->DB_Main, DM->Tran_Main, QStringLiteral("Q_Itens"), this);
    itens->setSelectSql(QStringLiteral("select * from P_PTRD\nORDER BY codch"));
    DBGrid1 = nomeado(new kx::ui::DataGrid(grupo), "DBGrid1");
    DBGrid1->setDataset(itens);
    DBGrid1->setColumns({{QStringLiteral("CODCH"), QStringLiteral("COD.CH")},
                         {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição")}});
    lg->addWidget(DBGrid1);
    layout->addWidget(grupo, 1);

    auto *direita = new QVBoxLayout;
    layout->addLayout(direita);
    auto *titulo = new QLabel(QStringLiteral("Impressão da Lista de Contribuições"), this);
    direita->addWidget(titulo);
    auto *opcoes = new QFormLayout;
    direita->addLayout(opcoes);
    cpi = editMes(this, "cpi");
    cpf = editMes(this, "cpf");
    opcoes->addRow(QStringLiteral("Período Inicial :"), cpi);
    opcoes->addRow(QStringLiteral("Final  :"), cpf);
    edtQtdVias = nomeado(new QLineEdit(QStringLiteral("2"), this), "edtQtdVias");
    edtQtdVias->setMaximumWidth(60);
    opcoes->addRow(QStringLiteral("Quantidade de Vias...............................:"), edtQtdVias);
    RadioGroup1 = nomeado(new kx::ui::RadioGroup(QStringLiteral(" Modo de Impressão "),
                                                 {QStringLiteral("&Todos Empregados"),
                                                  QStringLiteral("&Empregado Marcado")},
                                                 this),
                          "RadioGroup1");
    RadioGroup1->setItemIndex(0);
    direita->addWidget(RadioGroup1);
    cbEnvia = nomeado(new QCheckBox(QStringLiteral("Enviar relatório por E-mail ?"), this), "cbEnvia");
    direita->addWidget(cbEnvia);
    Gauge1 = nomeado(new QProgressBar(this), "Gauge1");
    Gauge1->setValue(0);
    direita->addWidget(Gauge1);
    BitBtn1 = nomeado(new QPushButton(QStringLiteral("&Visualisar Relatório"), this), "BitBtn1");
    BitBtn2 = nomeado(new QPushButton(QStringLiteral("&Gerar no Editor de Texto"), this), "BitBtn2");
    BitBtn2->setEnabled(false);
    BtSair = nomeado(new QPushButton(QStringLiteral("&Sair"), this), "BtSair");
    for (QPushButton *b : {BitBtn1, BitBtn2, BtSair})
        direita->addWidget(b);
    direita->addStretch();
    connect(BitBtn1, &QPushButton::clicked, this, &TPR_ContEmp::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TPR_ContEmp::BitBtn2Click);
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
    setCloseButton(BtSair);
}

void TPR_ContEmp::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
}

void TPR_ContEmp::FormShow()
{
    const QString cp = competenciaPessoal();
    cpi->setValue(cp);
    cpf->setValue(cp);
    kx::data::reabre(DM->PS_Tomador, {QStringLiteral("select * from P_Tomador\nwhere cod_emp = :emp\nORDER BY cod_tomador"),
                                      {{QStringLiteral("emp"), DM->OS_Empresas->value(QStringLiteral("COD_EMP"))}}});
    itens->close();
    itens->open();
}

void TPR_ContEmp::BitBtn1Click()
{
    QDate inicio, fimMes;
    if (!mesesDigitados(cpi, cpf, inicio, fimMes))
        return;
    bool ok = false;
    const int vias = edtQtdVias->text().trimmed().toInt(&ok);
    if (!ok || vias <= 0) {
        dialogs().message(MessageKind::Error,
                          QStringLiteral("'%1' não é um número de vias válido").arg(edtQtdVias->text().trimmed()));
        return;
    }
    if (!itens->isOpen() || !itens->hasCurrentRow())
        return;
    const QDate fim = fimMes.addMonths(1).addDays(-1);
    const QString codch = itens->field(QStringLiteral("CODCH"))->asString().trimmed();
    contribuicao::DadosLista dados;
    dados.descricao = itens->field(QStringLiteral("DESCRICAO"))->asString();
    if (!contribuicao::temLinhas(*DM, codch, inicio, fim)) {
        dialogs().message(MessageKind::Information, contribuicao::msgSemContribuicao(dados.descricao));
        return;
    }
    dados.empresa = inss::carregaCabecalho(*DM);
    dados.cpi = cpi->editText().trimmed();
    dados.cpf = cpf->editText().trimmed();
    dados.temTomadores = DM->PS_Tomador->isOpen() && !DM->PS_Tomador->isEmpty();

    // The persons in the personnel list's order: all, or the marked only.
    QStringList mats;
    Dataset *folha = DM->PS_Folha;
    if (RadioGroup1->itemIndex() == 1) {
        if (PESSOAL && PESSOAL->DBGrid1->dataset() == folha)
            PESSOAL->DBGrid1->forEachMarked(
                [&mats](Dataset &ds) { mats << ds.field(QStringLiteral("MAT"))->asString(); });
    } else if (folha->isOpen()) {
        const Dataset::Bookmark marca = folha->hasCurrentRow() ? folha->bookmark() : -1;
        for (folha->first(); !folha->eof(); folha->next())
            mats << folha->field(QStringLiteral("MAT"))->asString();
        if (marca >= 0)
            folha->gotoBookmark(marca);
    }
    Gauge1->setValue(0);
    dados.pessoas = contribuicao::carregaPessoas(*DM, mats, codch, inicio, fim);
    Gauge1->setValue(100);
    int listados = 0;
    kx::print::previewTextReport(QStringLiteral("Relatório - Lista de Contribuição"), [&](kx::print::TextPrintJob &job) {
        contribuicao::preparaJob(job);
        listados = contribuicao::imprimeLista(job, dados, vias);
    });
    if (cbEnvia->isChecked()) {
        const QString arquivo = kx::arquivo::entregaEditorTxt(QStringLiteral("LISTA DE CONTRIBUICAO.TXT"),
                                                              QStringLiteral("C:"),
                                                              QStringLiteral("Arquivo Texto(TXT)|*.TXT"));
        if (!arquivo.isEmpty()) {
            kx::ui::ModuleRegistry::abre(QStringLiteral("TFrmEmail"), QStringLiteral("E-mail"), this, 0,
                                         {{QStringLiteral("anexos"), QStringList{arquivo}}});
            cbEnvia->setChecked(false);
        }
    }
    if (listados > 0)
        BitBtn2->setEnabled(true);
    Gauge1->setValue(0);
}

void TPR_ContEmp::BitBtn2Click()
{
    kx::ui::ModuleRegistry::abre(QStringLiteral("TFEditor"), QStringLiteral("Editor"), this, 1,
                                 {{QStringLiteral("FontSize"), QStringLiteral("7")}});
    BitBtn2->setEnabled(false);
}

} // namespace kx::payroll
