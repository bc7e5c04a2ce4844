// The import tab "IMPORTAÇÃO" of the bookkeeping form: the controls and
// their handlers. The run itself is IntegrationRun's.

#include "bookkeeping/CU_CONTABIL.h"
#include "bookkeeping/CU_CONTABIL_Comum.h"

#include "bookkeeping/StatementUpload.h"
#include "bookkeeping/closing/BankStatementSource.h"
#include "bookkeeping/closing/IntegrationLots.h"
#include "bookkeeping/closing/IntegrationRun.h"
#include "data/UDados.h"
#include "platform/cert/SecretStore.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Application.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/ModuleRegistry.h"

#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace kx::bookkeeping;
using namespace kx::bookkeeping::contabil;
using kx::integration::IntegrationRequest;
using kx::integration::IntegrationRun;
using kx::ui::dialogs;
using kx::ui::MessageKind;

namespace {

StatementArea statementArea()
{
    kx::cert::SecretStore secrets;
    return StatementArea::load(kx::KordexIni(), &secrets);
}

void listStatementFiles(const QString &folder, QListWidget *list)
{
    list->clear();
    if (!folder.trimmed().isEmpty())
        list->addItems(QDir(folder).entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name | QDir::IgnoreCase));
}

const QStringList StatementGuidance = {
    QStringLiteral("Funciona com extrato mensal da Caixa ou outro banco que seja importado pelo arquivo texto, "),
    QStringLiteral("seguindo os passo:"),
    QString(),
    QStringLiteral("1-Selecionar o mês no extrato do banco e copiar(Ctrl+C) e salvar no bloco de notas e salvar em "),
    QStringLiteral("um arquivo texto. Podendo ser exportado e colado no corpo do e-mail."),
    QStringLiteral("2-Para as linhas que querem importar, preencher no histórico(NNN) até 4 campos para descrição "),
    QStringLiteral("do extrato com até 10 dígitos."),
    QString(),
    QStringLiteral("Feito isso, selecione na parte superior diteita o aquivo e importe, sendo:"),
    QStringLiteral("Vai varrer to arquivo procurando o texto preenchido(item 2) do histórico, encontrando pega o "),
    QStringLiteral("valor e lança conforme as contas definidas."),
    QString(),
    QStringLiteral("OBS: Alguns lançamentos ficarão padrão, podendo ir em consultas e alterar"),
};

const QString PayrollPaymentNote =
    QStringLiteral("A importação dos pagamentos será de acordo com as datas de pagamentos nos proventos da folha"
                   "\r\n\r\n"
                   "Será importado pelo tipo(A,D,F,M,P,R cadastrado nos campos de históricos(Extratos1...4)");

const QString AccountMissing = QStringLiteral(
    "Existe conta relacionada abaixo(Historico) que não está relacionada no Plano de Contas, Acerte antes de importar");

constexpr int StatementItem = 8;
constexpr int PayrollPaymentItem = 9;

} // namespace

void TCF_CONTABIL::buildImportTab()
{
    TabImp = new QWidget;
    TabImp->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addTab(TabImp, QStringLiteral("IMPORTAÇÃO"));
    auto *grid = new QGridLayout(TabImp);

    RadioGroup2 = new kx::ui::RadioGroup(QStringLiteral(" Departamento "), kx::integration::departmentCaptions(),
                                         TabImp);
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    grid->addWidget(RadioGroup2, 0, 0, 2, 1);
    connect(RadioGroup2, &kx::ui::RadioGroup::itemClicked, this, &TCF_CONTABIL::RadioGroup2Click);

    auto *period = new QHBoxLayout;
    edtPerimp = new kx::ui::RadioGroup(QStringLiteral(" Período "), {QStringLiteral("Mensal"), QStringLiteral("Anual")},
                                       TabImp);
    edtPerimp->setObjectName(QStringLiteral("edtPerimp"));
    period->addWidget(edtPerimp);
    connect(edtPerimp, &kx::ui::RadioGroup::itemClicked, this, &TCF_CONTABIL::edtPerimpClick);
    lblMesi_imp = new QLabel(QStringLiteral("Mês Inicial:"), TabImp);
    edtMesi_imp = edit(QStringLiteral("edtMesi_imp"), TabImp);
    lblMesf_imp = new QLabel(QStringLiteral("Mês Final:"), TabImp);
    edtMesf_imp = edit(QStringLiteral("edtMesf_imp"), TabImp);
    for (QLineEdit *month : {edtMesi_imp, edtMesf_imp}) {
        month->setMaxLength(2);
        month->setMaximumWidth(40);
    }
    for (QWidget *w : std::initializer_list<QWidget *>{lblMesi_imp, edtMesi_imp, lblMesf_imp, edtMesf_imp}) {
        period->addWidget(w);
        w->setVisible(false);
    }
    onExit(edtMesi_imp, &TCF_CONTABIL::edtMesi_impExit);
    onExit(edtMesf_imp, &TCF_CONTABIL::edtMesf_impExit);
    period->addStretch();
    grid->addLayout(period, 0, 1);

    auto *companies = new QVBoxLayout;
    RadioGroup3 = new kx::ui::RadioGroup(QStringLiteral(" Empresas "),
                                         {QStringLiteral("Todas (Matriz e Filiais)"), QStringLiteral("Individual")},
                                         TabImp);
    RadioGroup3->setObjectName(QStringLiteral("RadioGroup3"));
    RadioGroup3->setColumns(2);
    RadioGroup3->setItemIndex(0);
    RadioGroup3->setVisible(false);
    companies->addWidget(RadioGroup3);
    connect(RadioGroup3, &kx::ui::RadioGroup::itemClicked, this, &TCF_CONTABIL::RadioGroup3Click);
    DBGrid12 = new kx::ui::DataGrid(TabImp);
    DBGrid12->setObjectName(QStringLiteral("DBGrid12"));
    DBGrid12->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid12->setVisible(false);
    companies->addWidget(DBGrid12);
    DBCheckBox1 = new kx::ui::DataCheckBox(TabImp);
    DBCheckBox1->setObjectName(QStringLiteral("DBCheckBox1"));
    DBCheckBox1->setText(QStringLiteral("Importa prazo por Vencimento da Duplicata/Fatura ? "));
    companies->addWidget(DBCheckBox1);
    onExit(DBCheckBox1, &TCF_CONTABIL::DBCheckBox1Exit);
    Label53 = new QLabel(QStringLiteral(" Mês : "), TabImp);
    Label53->setObjectName(QStringLiteral("Label53"));
    companies->addWidget(Label53);
    Gauge3 = new QProgressBar(TabImp);
    Gauge3->setObjectName(QStringLiteral("Gauge3"));
    Gauge3->setRange(0, 100);
    Gauge3->setValue(0);
    companies->addWidget(Gauge3);
    grid->addLayout(companies, 1, 1);

    DBGrid10 = new kx::ui::DataGrid(TabImp);
    DBGrid10->setObjectName(QStringLiteral("DBGrid10"));
    DBGrid10->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->addWidget(DBGrid10, 2, 0, 1, 2);

    auto *note = new QLabel(QStringLiteral(
        "Atenção: as contas de fornecedores e clientes só são criadas automaticamente no Plano de Contas quando o "
        "\"Nº Conta Prazo\" do histórico tiver uma conta do penúltimo grau (ex.: 1.1.2.01 para clientes e "
        "2.1.1.01 para fornecedores)."), TabImp);
    note->setObjectName(QStringLiteral("PanelNota"));
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("color: red;"));
    grid->addWidget(note, 3, 0, 1, 2);

    GroupBox26 = new QGroupBox(QStringLiteral("Drive, dir e arquivos locais para Extrato CEF"), TabImp);
    GroupBox26->setObjectName(QStringLiteral("GroupBox26"));
    auto *fl = new QVBoxLayout(GroupBox26);
    DirectoryListBox1 = edit(QStringLiteral("DirectoryListBox1"), GroupBox26);
    fl->addWidget(DirectoryListBox1);
    FileListBox1 = new QListWidget(GroupBox26);
    FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
    fl->addWidget(FileListBox1);
    connect(DirectoryListBox1, &QLineEdit::editingFinished, this,
            [this] { listStatementFiles(DirectoryListBox1->text(), FileListBox1); });
    Label55 = new QLabel(QStringLiteral("<a href=\"#\">Click aqui p/copiar p/nuvem</a>"), GroupBox26);
    Label55->setObjectName(QStringLiteral("Label55"));
    Label55->setVisible(false);
    connect(Label55, &QLabel::linkActivated, this, &TCF_CONTABIL::Label55Click);
    fl->addWidget(Label55);
    GroupBox26->setVisible(false);
    grid->addWidget(GroupBox26, 4, 0);

    GroupBox27 = new QGroupBox(QStringLiteral("Orientações para importação por Extrato"), TabImp);
    GroupBox27->setObjectName(QStringLiteral("GroupBox27"));
    auto *gl = new QVBoxLayout(GroupBox27);
    auto *guidance = new QPlainTextEdit(StatementGuidance.join(QLatin1Char('\n')), GroupBox27);
    guidance->setReadOnly(true);
    gl->addWidget(guidance);
    grid->addWidget(GroupBox27, 4, 1);

    auto *buttons = new QHBoxLayout;
    BitBtn5 = button(QStringLiteral("BitBtn5"), QStringLiteral("Definir Itens (Contas)"), TabImp);
    BitBtn5->setVisible(false);
    btnConfimp = button(QStringLiteral("btnConfimp"), QStringLiteral("Confirma Importação"), TabImp);
    btnConfimp->setEnabled(false);
    BitBtn7 = button(QStringLiteral("BitBtn7"), QStringLiteral("Fecha"), TabImp);
    for (QPushButton *b : {BitBtn5, btnConfimp, BitBtn7})
        buttons->addWidget(b);
    grid->addLayout(buttons, 5, 0, 1, 2);
    connect(BitBtn5, &QPushButton::clicked, this, &TCF_CONTABIL::BitBtn5Click);
    connect(BitBtn7, &QPushButton::clicked, this, &TCF_CONTABIL::BitBtn7Click);
    connect(btnConfimp, &QPushButton::clicked, this, &TCF_CONTABIL::btnConfimpClick);
    connect(SpeedButton1, &QPushButton::clicked, this, &TCF_CONTABIL::SpeedButton1Click);
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int) {
        if (PageControl1->currentWidget() == TabImp)
            TabSheet2Show();
    });

    if (DM) {
        QF = new Dataset(DM->DB_Main, DM->Tran_Main, QStringLiteral("QF"), this);
        DBGrid12->setDataset(QF);
        DBGrid12->setColumns({{QStringLiteral("COD_EMP"), QStringLiteral("Cod.Emp.")},
                              {QStringLiteral("CPF_CNPJ"), QString()},
                              {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social")}});
        DBGrid10->setDataset(DM->CS_Historico);
        DBGrid10->setColumns({{QStringLiteral("COD_HIST"), QStringLiteral("CÓD")},
                              {QStringLiteral("HISTORICO"), QStringLiteral("Descrição do Histórico")},
                              {QStringLiteral("EXTRATO1"), QStringLiteral("Extrato1")},
                              {QStringLiteral("CONTAD"), QStringLiteral("Nº Conta Débito")},
                              {QStringLiteral("titulod"), QString()},
                              {QStringLiteral("CONTAC"), QStringLiteral("Nº Conta Crédito")},
                              {QStringLiteral("tituloc"), QString()},
                              {QStringLiteral("CONTAR"), QStringLiteral("Nº Conta Prazo")},
                              {QStringLiteral("titulor"), QString()},
                              {QStringLiteral("MLIQFOL"), QString()}});
        DBCheckBox1->bind(DM->OS_Variavel, QStringLiteral("IMPORTA_PRAZO"));
    }
}

void TCF_CONTABIL::SpeedButton1Click()
{
    PageControl1->setCurrentWidget(TabImp);
}

void TCF_CONTABIL::TabSheet2Show()
{
    Label55->setVisible(false);
    PageControl1->setTabText(PageControl1->indexOf(TabImp), QStringLiteral("IMPORTAÇÃO"));
    RadioGroup2->setItemIndex(-1);
    BitBtn5->setVisible(false);
    GroupBox26->setVisible(false);
    Dataset *hist = DM->CS_Historico;
    hist->close();
    hist->setSelectSql(QStringLiteral("select * from C_HISTORICO where COD_EMP = :emp"));
    hist->setParam(QStringLiteral("emp"), 0);
    hist->open();
    const IntegrationRun::Select group = IntegrationRun::companyGroupSelect(ledger());
    QF->close();
    QF->setSelectSql(group.sql);
    QF->setParams(group.params);
    QF->open();
    RadioGroup3->setVisible(QF->recordCount() > 1);
    QF->first();
    if (RadioGroup3->isHidden()) {
        RadioGroup3->setItemIndex(0);
        DBGrid12->setVisible(false);
    }
}

void TCF_CONTABIL::RadioGroup2Click()
{
    const kx::integration::LotCode *lot = kx::integration::department(RadioGroup2->itemIndex());
    if (!lot)
        return;
    const int item = lot->department;
    Dataset *hist = DM->CS_Historico;
    hist->close();
    hist->setSelectSql(QStringLiteral("select * from C_HISTORICO where COD_EMP = :emp and COD_LOTE = :lote ")
                       + (item == 0 ? QStringLiteral("order by MLIQFOL, COD_HIST") : QStringLiteral("order by COD_HIST")));
    hist->setParam(QStringLiteral("emp"), ledger().company);
    hist->setParam(QStringLiteral("lote"), lot->descriptions);
    hist->open();

    GroupBox26->setVisible(item == StatementItem);
    Label55->setVisible(item == StatementItem && statementArea().configured());
    if (item == StatementItem) {
        const QString folder = QDir(sPastaPrograma).filePath(QStringLiteral("Extrato"));
        if (QDir(folder).exists())
            DirectoryListBox1->setText(folder);
        listStatementFiles(DirectoryListBox1->text(), FileListBox1);
    }

    const QStringList missing = kx::integration::debitAccountsMissing(ledger(), lot->descriptions);
    if (item == PayrollPaymentItem)
        dialogs().message(MessageKind::Information, PayrollPaymentNote);
    if (!missing.isEmpty())
        dialogs().message(MessageKind::Warning, AccountMissing);
    BitBtn5->setVisible(true);
    edtPerimp->setFocus();
}

void TCF_CONTABIL::edtPerimpClick()
{
    btnConfimp->setEnabled(true);
    for (QWidget *w : std::initializer_list<QWidget *>{lblMesi_imp, edtMesi_imp, lblMesf_imp, edtMesf_imp})
        w->setVisible(true);
    if (edtPerimp->itemIndex() == 1) {
        edtMesi_imp->setText(QStringLiteral("01"));
        edtMesf_imp->setText(QStringLiteral("12"));
    } else {
        const QString month = StrZero(QString::number(kx::clock::today().addDays(-30).month()), 2);
        edtMesi_imp->setText(month);
        edtMesf_imp->setText(month);
    }
    btnConfimp->setFocus();
}

void TCF_CONTABIL::edtMesi_impExit()
{
    if (edtPerimp->itemIndex() == 0)
        edtMesf_imp->setText(edtMesi_imp->text());
}

void TCF_CONTABIL::edtMesf_impExit()
{
    btnConfimp->setFocus();
}

void TCF_CONTABIL::btnConfimpClick()
{
    sSaldoDesatualizado = QStringLiteral("S");
    Label53->setText(QStringLiteral(" Mês : ") + edtMesi_imp->text());
    for (QLineEdit *month : {edtMesi_imp, edtMesf_imp})
        if (const QString error = IntegrationRun::invalidMonth(month->text(), cpa->text()); !error.isEmpty()) {
            dialogs().message(MessageKind::Error, error);
            return;
        }

    IntegrationRequest request;
    request.ledger = ledger();
    request.department = RadioGroup2->itemIndex();
    request.firstMonth = edtMesi_imp->text().trimmed().toInt();
    request.lastMonth = edtMesf_imp->text().trimmed().toInt();
    request.individual = !RadioGroup3->isHidden() && RadioGroup3->itemIndex() == 1;
    request.chosenCompany = QF->hasCurrentRow() ? QF->value(QStringLiteral("COD_EMP")).toInt() : 0;
    request.user = depreciationUser();
    request.logPath = DM->logFilePath();

    IntegrationRun run(request);
    if (request.department == StatementItem) {
        const QListWidgetItem *chosen = FileListBox1->currentItem();
        run.setSource(std::make_unique<kx::integration::BankStatementSource>(
            chosen ? QDir(DirectoryListBox1->text()).filePath(chosen->text()) : QString()));
    }
    run.onMonth([this](int month) { Label53->setText(QStringLiteral(" Mês : ") + StrZero(QString::number(month), 2)); });
    run.onProgress([this](int percent) { Gauge3->setValue(percent); });
    switch (run.run()) {
    case IntegrationRun::Outcome::YearClosed:
        dialogs().message(MessageKind::Warning, closedYearWarning(QStringLiteral("importar lançamento(s)")));
        return;
    case IntegrationRun::Outcome::NoSource:
        dialogs().message(MessageKind::Information,
                          QStringLiteral("A importação de \"%1\" não está disponível nesta versão.")
                              .arg(kx::integration::department(request.department)->origin));
        return;
    case IntegrationRun::Outcome::Stopped:
        // The source told what to fix; it is chosen again after that.
        RadioGroup2->setItemIndex(-1);
        break;
    case IntegrationRun::Outcome::Done:
        break;
    }
    AbrePlano();
    PageControl1->setCurrentWidget(TabPla);
}

void TCF_CONTABIL::BitBtn7Click()
{
    RadioGroup2->setItemIndex(-1);
    AbrePlano();
    PageControl1->setCurrentWidget(TabPla);
}

void TCF_CONTABIL::BitBtn5Click()
{
    // No department chosen gives Tag 0.
    kx::ui::ModuleRegistry::abre(QStringLiteral("TCF_Historico"), QStringLiteral("Históricos"), this,
                                  RadioGroup2->itemIndex() + 1);
}

void TCF_CONTABIL::RadioGroup3Click()
{
    DBGrid12->setVisible(RadioGroup3->itemIndex() == 1);
}

void TCF_CONTABIL::DBCheckBox1Exit()
{
    Dataset *var = DM->OS_Variavel;
    if (!var->isOpen() || var->isEmpty())
        return;
    try {
        if (var->state() != Dataset::State::Browse)
            var->post();
        DM->Tran_Main->commitRetaining();
    } catch (const DbError &e) {
        kx::ui::showSaveError(e, SaveFailed);
    }
}

void TCF_CONTABIL::Label55Click()
{
    const StatementArea area = statementArea();
    if (!area.configured()) {
        dialogs().message(MessageKind::Error, kx::ServidorRemoto::naoConfigurado());
        return;
    }
    QStringList names;
    for (int i = 0; i < FileListBox1->count(); ++i)
        names << FileListBox1->item(i)->text();
    const kx::net::NetResult r = uploadStatements(area, DirectoryListBox1->text(), names,
                                                  [](const QString &m) { dialogs().message(MessageKind::Information, m); });
    if (!r)
        dialogs().message(MessageKind::Error, r.error);
}
