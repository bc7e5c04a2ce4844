#include "taxes/RU_QHORA.h"
#include "platform/ui/Nomeado.h"

#include "common/DateRoutines.h"
#include "data/ConsultaSql.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/print/Printer.h"
#include "platform/print/TextPrintJob.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "taxes/QuadroHorario.h"

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using kx::ui::dialogs;
using kx::ui::MessageKind;

namespace kx::taxes {

namespace {

using kx::ui::nomeado;

QString texto(Dataset *ds, const char *campo)
{
    return ds->value(QLatin1String(campo)).toString();
}

EmpresaQuadro empresaDe(Dataset *ds)
{
    return {texto(ds, "RAZAO_SOCIAL"), texto(ds, "CPF_CNPJ"),   texto(ds, "ENDERECO"),
            texto(ds, "NUMERO"),       texto(ds, "COMPLEMENTO"), texto(ds, "BAIRRO"),
            texto(ds, "CIDADE"),       texto(ds, "ESTADO"),      texto(ds, "ATIVI")};
}

// The service taker the data module holds, when it is one of this company's.
std::optional<TomadorQuadro> tomadorDa(int codEmp)
{
    Dataset *t = DM->PS_Tomador;
    if (!t->isOpen() || !t->hasCurrentRow() || t->value(QStringLiteral("COD_EMP")).toInt() != codEmp)
        return std::nullopt;
    return TomadorQuadro{texto(t, "COD_TOMADOR"), texto(t, "RAZAO_SOCIAL"), texto(t, "CEI_CNPJ")};
}

} // namespace

TRF_QHORA::TRF_QHORA(QWidget *parent)
    : kx::ui::Form(parent)
{
    setObjectName(QStringLiteral("RF_QHORA"));
    setWindowTitle(QStringLiteral("Quadro de Horário"));
    m_empresas = new Dataset(DM->DB_Main, DM->Tran_Main, QStringLiteral("QEmpresas"), this);

    auto *layout = new QVBoxLayout(this);
    auto *topo = new QHBoxLayout;
    layout->addLayout(topo);
    RadioGroup1 = nomeado(new kx::ui::RadioGroup(QStringLiteral(" Listar "),
                                                 {QStringLiteral("&Todas Empresas"), QStringLiteral("&Individual")}, this),
                          "RadioGroup1");
    // The usual run, every company with changes in the month, is preselected.
    RadioGroup1->setItemIndex(0);
    topo->addWidget(RadioGroup1);

    auto *dados = new QFormLayout;
    topo->addLayout(dados);
    cp = nomeado(new kx::ui::MaskedEdit(this), "cp");
    cp->setEditMask(QStringLiteral("99/9999;1;_"));
    cp->setFixedWidth(80);
    dados->addRow(QStringLiteral("Mês / Ano :"), cp);
    edtDataEmi = nomeado(new kx::ui::MaskedEdit(this), "edtDataEmi");
    edtDataEmi->setEditMask(QStringLiteral("!99/99/0000;1;_"));
    edtDataEmi->setFixedWidth(100);
    dados->addRow(QStringLiteral("Data da Emissão"), edtDataEmi);

    auto *obs = new QGroupBox(QStringLiteral("Observações :"), this);
    auto *obsLayout = new QVBoxLayout(obs);
    Edit1 = nomeado(new QLineEdit(obs), "Edit1");
    Edit2 = nomeado(new QLineEdit(obs), "Edit2");
    Edit3 = nomeado(new QLineEdit(obs), "Edit3");
    for (QLineEdit *e : {Edit1, Edit2, Edit3}) {
        e->setMaxLength(133);
        obsLayout->addWidget(e);
    }
    layout->addWidget(obs);

    DBGrid1 = nomeado(new kx::ui::DataGrid(this), "DBGrid1");
    DBGrid1->setDataset(m_empresas);
    DBGrid1->setColumns({{QStringLiteral("COD_EMP"), QStringLiteral("Cod_Emp")},
                         {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razao Social")}});
    DBGrid1->setMinimumHeight(300);
    DBGrid1->hide();
    layout->addWidget(DBGrid1, 1);

    auto *botoes = new QHBoxLayout;
    layout->addLayout(botoes);
    BitBtn1 = nomeado(new QPushButton(QStringLiteral("&Imprimir / Visualizar"), this), "BitBtn1");
    btnVis = nomeado(new QPushButton(QStringLiteral("Visualiza / Envia p/ E-mail"), this), "btnVis");
    BitBtn2 = nomeado(new QPushButton(QStringLiteral("&Sair"), this), "BitBtn2");
    btnVis->setEnabled(false);
    for (QPushButton *b : {BitBtn1, btnVis, BitBtn2}) {
        b->setAutoDefault(false);
        b->setMouseTracking(true);
        b->installEventFilter(this);
        botoes->addWidget(b);
    }
    setCloseButton(BitBtn2);
    resize(640, 560);

    connect(RadioGroup1, &kx::ui::RadioGroup::itemClicked, this, &TRF_QHORA::RadioGroup1Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TRF_QHORA::BitBtn1Click);
    connect(btnVis, &QPushButton::clicked, this, &TRF_QHORA::btnVisClick);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::close);
}

TRF_QHORA::~TRF_QHORA() = default;

void TRF_QHORA::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
}

bool TRF_QHORA::eventFilter(QObject *watched, QEvent *event)
{
    // The buttons take the focus as the mouse goes over them.
    if (event->type() == QEvent::Enter)
        if (auto *b = qobject_cast<QPushButton *>(watched); b && b->isEnabled())
            b->setFocus();
    return kx::ui::Form::eventFilter(watched, event);
}

void TRF_QHORA::FormShow()
{
    const QDate hoje = kx::clock::today();
    cp->setValue(hoje.addDays(-12).toString(QStringLiteral("MM/yyyy")));
    edtDataEmi->setValue(hoje.toString(QStringLiteral("dd/MM/yyyy")));
    kx::data::reabre(DM->OS_Variavel, {QStringLiteral("select * from O_Variavel"), {}});
    reabreEmpresas();
    cp->setFocus();
}

void TRF_QHORA::reabreEmpresas()
{
    Dataset *var = DM->OS_Variavel;
    const QVariant ordem = var->isOpen() && var->hasCurrentRow() ? var->value(QStringLiteral("ORDEM_EMPRESA")) : QVariant();
    kx::data::reabre(m_empresas, {QStringLiteral("SELECT * from O_Empresa\nWHERE coalesce(ativa, 'S') <> 'N'") +
                                      kx::data::ordemEmpresas(ordem),
                                  {}});
}

void TRF_QHORA::RadioGroup1Click()
{
    reabreEmpresas();
    if (RadioGroup1->itemIndex() == 1) {
        DBGrid1->show();
        DBGrid1->setFocus();
    } else {
        DBGrid1->hide();
        cp->setFocus();
    }
}

void TRF_QHORA::BitBtn1Click()
{
    const QDate inicio = StrToDate(QStringLiteral("01/") + cp->value());
    const QDate depois = inicio.addDays(45);
    const QDate fim = depois.addDays(-depois.day());
    RodapeQuadro rodape;
    rodape.observacoes = {Edit1->text(), Edit2->text(), Edit3->text()};
    rodape.dataEmissao = edtDataEmi->value();
    rodape.mesEmissao = MostraMes(StrToDate(rodape.dataEmissao));

    std::vector<QuadroEmpresa> quadros;
    const auto junta = [&](bool soComMovimento) {
        const int cod = m_empresas->value(QStringLiteral("COD_EMP")).toInt();
        QuadroEmpresa q{empresaDe(m_empresas),
                        empregadosQuadro(DM->DB_Main, DM->Tran_Main, cod, inicio, fim, soComMovimento), tomadorDa(cod)};
        if (!q.empregados.empty())
            quadros.push_back(std::move(q));
    };
    if (RadioGroup1->itemIndex() == 1) {
        if (m_empresas->hasCurrentRow())
            junta(false);
    } else {
        for (m_empresas->first(); !m_empresas->eof(); m_empresas->next())
            junta(true);
    }
    if (quadros.empty()) {
        dialogs().message(MessageKind::Information, QStringLiteral("Não há empregados para o quadro de horário no período."));
        return;
    }
    try {
        kx::print::TextPrintJob job;
        kx::print::useDefaultPrinter(job);
        configuraQuadro(job);
        escreveQuadroHorario(job, quadros, carregaHorarios(DM->DB_Main, DM->Tran_Main), rodape);
        job.saveText(kx::sys::programFile(QStringLiteral("Editor.txt")));
        btnVis->setEnabled(true);
        job.close();
    } catch (const kx::print::PrintError &e) {
        dialogs().message(MessageKind::Error, e.message());
    }
}

void TRF_QHORA::btnVisClick()
{
    kx::ui::ModuleRegistry::abre(QStringLiteral("TFEditor"), QStringLiteral("Editor"), this, 1,
                                 {{QStringLiteral("FontSize"), QStringLiteral("7")}});
}

void registraQuadroHorario()
{
    kx::ui::ModuleRegistry::registra(QStringLiteral("TRF_QHORA"), &kx::ui::abreFormulario<TRF_QHORA>);
}

} // namespace kx::taxes
