#include "bookkeeping/CU_CONTABIL.h"
#include "bookkeeping/LalurEntries.h"
#include "bookkeeping/CU_CONTABIL_Comum.h"
#include "bookkeeping/CU_Historico.h"
#include "bookkeeping/HistoricoListing.h"

#include "bookkeeping/ClosingStatus.h"
#include "bookkeeping/CU_PlanoConta.h"
#include "bookkeeping/EntryMaintenance.h"
#include "bookkeeping/LotPosting.h"
#include "bookkeeping/MonthlyBalances.h"
#include "bookkeeping/Savepoint.h"
#include "common/NumberFormat.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/CurrencyEdit.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Application.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "platform/ui/ScrollWhole.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QSet>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

TCF_CONTABIL *CF_CONTABIL = nullptr;

using namespace kx::bookkeeping;
using kx::ui::dialogs;
using kx::ui::MessageKind;

using namespace kx::bookkeeping::contabil;

TCF_CONTABIL::TCF_CONTABIL(QWidget *parent)
    : kx::ui::Form(parent)
{
    CF_CONTABIL = this;
    setObjectName(QStringLiteral("CF_CONTABIL"));
    setWindowTitle(QStringLiteral("Contabilidade"));
    auto *layout = new QVBoxLayout(this);
    buildHeader();
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(PageControl1);
    buildChartTab();
    buildLotTab();
    buildConsultationTab();
    buildClosingTab();
    buildDepreciationTab();
    buildImportTab();
    buildLalurTab();
    buildReportMenu();
    // On a screen smaller than the largest page, each page scrolls on its own
    // under the toolbar: a short page keeps its buttons in view.
    for (int i = 0; i < PageControl1->count(); ++i)
        kx::ui::scrollWhole(PageControl1->widget(i));
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int) {
        if (PageControl1->currentWidget() == TabLan)
            TabLanShow();
        else if (PageControl1->currentWidget() == TabCon)
            sAbaAtual = QStringLiteral("C");
        else if (PageControl1->currentWidget() == TabPla)
            TabPlaShow();
        QWidget *shown = PageControl1->currentWidget();
        if (shown != TabPla)
            PageControl1->setTabText(PageControl1->currentIndex(), shown->property("kxCaption").toString());
        PageControl1->setTabVisible(PageControl1->currentIndex(), true);
    });
    for (int i = 0; i < PageControl1->count(); ++i)
        PageControl1->widget(i)->setProperty("kxCaption", PageControl1->tabText(i));
    resize(1280, 860);
}

TCF_CONTABIL::~TCF_CONTABIL()
{
    if (CF_CONTABIL == this)
        CF_CONTABIL = nullptr;
}

void TCF_CONTABIL::buildHeader()
{
    auto *top = new QHBoxLayout;
    static_cast<QVBoxLayout *>(layout())->addLayout(top);
    lblEmpresa = new QLabel(this);
    top->addWidget(lblEmpresa);
    top->addWidget(new QLabel(QStringLiteral("Ano :"), this));
    cpa = edit(QStringLiteral("cpa"), this);
    cpa->setMaxLength(4);
    cpa->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), cpa));
    cpa->setMaximumWidth(60);
    top->addWidget(cpa);
    onExit(cpa, &TCF_CONTABIL::cpaExit);
    edtGraumx = edit(QStringLiteral("edtGraumx"), this);
    edtGraumx->setVisible(false);
    lblEnc = new QLabel(this);
    lblEnc->setObjectName(QStringLiteral("lblEnc"));
    top->addWidget(lblEnc);

    // A toolbar, so that on a narrow screen the buttons that do not fit move
    // behind its extension arrow instead of widening the form.
    auto *buttons = new QToolBar(this);
    buttons->setObjectName(QStringLiteral("ToolBar1"));
    static_cast<QVBoxLayout *>(layout())->addWidget(buttons);
    const struct { QPushButton **member; const char *name; const char *caption; } list[] = {
        {&btnPla, "btnPla", "&Plano"}, {&btnLan, "btnLan", "&Lança"}, {&btnCon, "btnCon", "&Consulta"},
        {&btnNov, "btnNov", "&Incluir Conta"}, {&btnEdi, "btnEdi", "&Alterar Conta"},
        {&btnExc, "btnExc", "&Excluir Conta"}, {&SpeedButton2, "SpeedButton2", "Fechamento"},
        {&SpeedButton8, "SpeedButton8", "&Histórico"}, {&btnRel, "btnRel", "&Relatórios"},
        {&btnAtuPla, "btnAtuPla", "Atualiza Saldo"}, {&btnDep, "btnDep", "Depreciação"},
        {&SpeedButton1, "SpeedButton1", "Importa Departamentos"}, {&SpeedButton3, "SpeedButton3", "Recupera Saldo"},
        {&SpeedButton10, "SpeedButton10", "Lalur"}, {&btnFec, "btnFec", "&Fechar"}};
    for (const auto &b : list) {
        *b.member = button(QString::fromLatin1(b.name), QString::fromUtf8(b.caption), this);
        buttons->addWidget(*b.member);
    }
    connect(btnPla, &QPushButton::clicked, this, &TCF_CONTABIL::btnPlaClick);
    connect(btnLan, &QPushButton::clicked, this, &TCF_CONTABIL::btnLanClick);
    connect(btnCon, &QPushButton::clicked, this, &TCF_CONTABIL::btnConClick);
    connect(btnAtuPla, &QPushButton::clicked, this, &TCF_CONTABIL::btnAtuPlaClick);
    connect(btnFec, &QPushButton::clicked, this, &QDialog::close);
    setCloseButton(btnFec);
    kx::ui::overflowToMenu(buttons);
}

void TCF_CONTABIL::onExit(QWidget *widget, void (TCF_CONTABIL::*handler)())
{
    new EventHook(widget, QEvent::FocusOut, [this, handler] { (this->*handler)(); });
}

QVariant TCF_CONTABIL::company(const QString &column) const
{
    if (!DM || !DM->OS_Empresas->isOpen() || DM->OS_Empresas->isEmpty())
        return QVariant();
    return DM->OS_Empresas->value(column);
}

void TCF_CONTABIL::setCompany(const QString &column, const QVariant &value)
{
    Dataset *emp = DM->OS_Empresas;
    emp->edit();
    emp->setValue(column, value);
    emp->post();
    DM->Tran_Main->commitRetaining();
}

Ledger TCF_CONTABIL::ledger() const
{
    return Ledger{DM->DB_Main, DM->Tran_Main, company(QStringLiteral("COD_EMP")).toInt(), nAno};
}

QString TCF_CONTABIL::closedYearWarning(const QString &what)
{
    return QStringLiteral("Não é permitido %1 em um ano já encerrado, cancele o encerramento e depois retorne\r\n"
                          "Importante: Qualquer mundaça no lançamento implicará nos anos seguintes\r\n"
                          "portanto, o(s) fechamento(s) posterior(es) deverá(ão) ser refeito(s)")
        .arg(what);
}

void TCF_CONTABIL::setModuleButtons(bool enabled)
{
    for (QPushButton *b : {btnPla, btnLan, btnCon, btnNov, btnEdi, btnExc, SpeedButton2, SpeedButton8, btnRel,
                           btnAtuPla, btnDep, SpeedButton1, SpeedButton3, SpeedButton10})
        b->setEnabled(enabled);
}

void TCF_CONTABIL::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        if (QScreen *screen = this->screen())
            resize(size().boundedTo(screen->availableGeometry().size()));
        FormShow();
    }
}

void TCF_CONTABIL::FormShow()
{
    sPastaPrograma = kx::sys::programFolder().trimmed();
    sAbreVazio = QStringLiteral("S");
    sLado = QStringLiteral("N");
    sEncerra = QStringLiteral("N");
    setModuleButtons(false);
    if (PageControl1->currentWidget() == TabPla)
        blankOtherTabs(PageControl1, TabPla);
    lblEmpresa->setText(QStringLiteral("%1 - %2").arg(company(QStringLiteral("COD_EMP")).toString(),
                                                        company(QStringLiteral("RAZAO_SOCIAL")).toString()));
    const QString macon = company(QStringLiteral("MACON")).toString().trimmed();
    cpa->setText(macon.isEmpty() ? QString::number(kx::clock::today().year()) : macon);
    nAno = cpa->text().toInt();
    nGrauMax = highestGrade(ledger());
    edtGraumx->setText(QString::number(nGrauMax));
    sAbaAtual.clear();
    sLote.clear();
    const bool lanDoc = DM->OS_Variavel->isOpen() && !DM->OS_Variavel->isEmpty()
                        && DM->OS_Variavel->field(QStringLiteral("LAN_DOC"))->asString() == QLatin1String("S");
    edtDOC->setVisible(lanDoc);
    nPisca = 0;
    cpa->setFocus();
    cpa->setCursorPosition(int(cpa->text().size()));
}

void TCF_CONTABIL::cpaExit()
{
    if (cpa->text().size() != 4) {
        cpa->setFocus();
        return;
    }
    const QString codEmp = QStringLiteral("%1").arg(company(QStringLiteral("COD_EMP")).toInt(), 5, 10, QLatin1Char('0'));
    QDir(sPastaPrograma).mkpath(QStringLiteral("LDIGITAL/%1/%2").arg(codEmp, cpa->text()));
    setModuleButtons(true);
    try {
        if (company(QStringLiteral("MASCARA")).toString().trimmed().isEmpty())
            setCompany(QStringLiteral("MASCARA"), QStringLiteral("9.9.9.99.999"));
        setCompany(QStringLiteral("MACON"), cpa->text());
    } catch (const DbError &e) {
        kx::ui::showSaveError(e, SaveFailed);
    }
    nAno = cpa->text().toInt();
    dAnoi = QDate(nAno, 1, 1);
    dAnof = QDate(nAno, 12, 31);
    sAbaAtual = QStringLiteral("P");
    nGrauMax = highestGrade(ledger());
    edtGraumx->setText(QString::number(nGrauMax));
    AbrePlano();
    Verifica_Enc();
    Dataset *plano = DM->CS_Plano;
    if (plano->isOpen())
        while (!plano->eof() && plano->field(QStringLiteral("GRAU"))->asInteger() < nGrauMax)
            plano->next();
    atualiza();
    nPisca = 1001;
    DBGrid1->setFocus();
}

void TCF_CONTABIL::AbrePlano()
{
    openChart(true);
}

void TCF_CONTABIL::openChart(bool offerTemplate)
{
    Dataset *plano = DM->CS_Plano;
    plano->close();
    plano->setSelectSql(QStringLiteral("select * from C_PLANO where COD_EMP = :emp order by N_CONTA"));
    plano->setParam(QStringLiteral("emp"), ledger().company);
    plano->open();
    if (offerTemplate && plano->isEmpty()
        && dialogs().confirm(QStringLiteral("Esta empresa não possui plano de contas, deseja importar um padrão ?"))) {
        showTemplatePanel();
        return;
    }
    Dataset *aux = DM->CS_PlanoAux;
    aux->close();
    aux->setSelectSql(QStringLiteral("select * from C_PLANOAUX where COD_EMP = :emp and ANO = :vanoc order by N_CONTA"));
    aux->setParam(QStringLiteral("emp"), ledger().company);
    aux->setParam(QStringLiteral("vanoc"), nAno);
    aux->open();
}

bool TCF_CONTABIL::yearClosed()
{
    Verifica_Enc();
    return lblEnc->text() == QLatin1String("Encerrado");
}

void TCF_CONTABIL::Verifica_Enc()
{
    lblEnc->setText(closingCaption(isYearClosed(ledger(), company(QStringLiteral("DEATI")).toDate())));
}

void TCF_CONTABIL::atualiza()
{
    if (!DM || nAno == 0)
        return;
    QDate from = dAnoi, to = dAnof;
    if (sAbaAtual == QLatin1String("L")) {
        bool ok = false;
        from = to = lotDate(&ok);
    } else if (sAbaAtual == QLatin1String("C")) {
        from = to = dDiaCon;
    }
    const bool reload = (sAbaAtual == QLatin1String("L") && sLote.isEmpty()) || sAbaAtual == QLatin1String("C")
                        || sAbaAtual == QLatin1String("E") || sAbaAtual == QLatin1String("F");
    if (reload) {
        Dataset *lanca = DM->CS_LANCA;
        lanca->close();
        QString sql = QStringLiteral(
            "select L.*, P.TITULO as TITULO_CONTA from C_LANCAMENTOS L left outer join C_PLANO P "
            "on P.COD_EMP = L.COD_EMP and P.N_CONTA = L.N_CONTA where L.COD_EMP = :emp and L.DATAL between :ini and :fim ");
        if (sAbaAtual == QLatin1String("L"))
            sql += QStringLiteral("and L.LOTED = :vloted ");
        else if (sAbaAtual == QLatin1String("E"))
            sql += QStringLiteral("and L.N_CONTA = :conta ");
        else if (sLoteCon.trimmed().isEmpty())
            sql += QStringLiteral("and L.LOTE is null ");
        else
            sql += QStringLiteral("and L.LOTE = :lote ");
        lanca->setSelectSql(sql + QStringLiteral("order by L.DATAL, L.N_LANCE"));
        lanca->setParam(QStringLiteral("emp"), ledger().company);
        lanca->setParam(QStringLiteral("ini"), QDateTime(from, QTime(0, 0)));
        lanca->setParam(QStringLiteral("fim"), QDateTime(to, QTime(23, 59, 59)));
        if (sAbaAtual == QLatin1String("L"))
            lanca->setParam(QStringLiteral("vloted"), QVariant());
        else if (sAbaAtual == QLatin1String("E"))
            lanca->setParam(QStringLiteral("conta"), DM->CS_Plano->field(QStringLiteral("N_CONTA"))->asString());
        else if (!sLoteCon.trimmed().isEmpty())
            lanca->setParam(QStringLiteral("lote"), sLoteCon.trimmed());
        lanca->open();
    }
    if (PageControl1->currentWidget() != TabPla || !DM->CS_Plano->hasCurrentRow())
        return;
    const QString account = DM->CS_Plano->field(QStringLiteral("N_CONTA"))->asString().trimmed();
    const bool analytic = DM->CS_Plano->field(QStringLiteral("GRAU"))->asInteger() == nGrauMax;
    QLanca->close();
    QLanca->setParam(QStringLiteral("emp"), analytic ? ledger().company : 0);
    QLanca->setParam(QStringLiteral("vcont"), account);
    QLanca->setParam(QStringLiteral("vmesi"), QDateTime(dAnoi, QTime(0, 0)));
    QLanca->setParam(QStringLiteral("vmesf"), QDateTime(dAnof, QTime(23, 59, 59)));
    QLanca->open();
    // An account without a balance row of the year shows zeros, not the
    // figures of the account shown before it.
    BalanceRow row;
    if (!MonthlyBalances(ledger()).read(account, row))
        row = BalanceRow{};
    auto side = [](QLabel *label, double value) {
        if (value > 0) {
            label->setText(QStringLiteral("D"));
            label->setStyleSheet(QStringLiteral("color: fuchsia;"));
        } else if (value < 0) {
            label->setText(QStringLiteral("C"));
            label->setStyleSheet(QStringLiteral("color: red;"));
        } else {
            label->setText(QString());
            label->setStyleSheet(QStringLiteral("background: silver;"));
        }
    };
    for (int m = 0; m < 12; ++m) {
        edtS_ANT[m]->setText(money14(std::abs(row.sAnt[m])));
        edtV_DEB[m]->setText(money14(row.vDeb[m]));
        edtV_CRE[m]->setText(money14(row.vCre[m]));
        edtS_ATU[m]->setText(money14(std::abs(row.sAtu[m])));
        side(lblX_ANT[m], row.sAnt[m]);
        side(lblX_ATU[m], row.sAtu[m]);
    }
}

void TCF_CONTABIL::lancavazio()
{
    const QString mode = sAbaAtual;
    const QString state = sLote;
    sAbaAtual = QStringLiteral("L");
    sLote.clear();
    atualiza();
    sAbaAtual = mode;
    sLote = state;
}

MonthlyBalances::Closing TCF_CONTABIL::closingFlag() const
{
    return sEncerra == QLatin1String("S")   ? MonthlyBalances::Closing::Posting
           : sEncerra == QLatin1String("X") ? MonthlyBalances::Closing::Deleting
                                            : MonthlyBalances::Closing::None;
}

void TCF_CONTABIL::atuaSaldo()
{
    kx::bookkeeping::inSavepoint(DM->DB_Main, DM->Tran_Main, QStringLiteral("KX_SALDO"), [&] {
        MonthlyBalances(ledger()).recompute(sContaSaldo, dDataSaldo, closingFlag(), nMesFinal);
    });
    DM->Tran_Main->commitRetaining();
}

// --- closing --------------------------------------------------------------------

void TCF_CONTABIL::closeEvent(QCloseEvent *event)
{
    if (!settleTypedLot()) {
        event->ignore();
        return;
    }
    FormClose();
    kx::ui::Form::closeEvent(event);
}

void TCF_CONTABIL::FormClose()
{
    if (!DM)
        return;
    if (m_lot && !m_lot->rows().isEmpty())
        btnDesisteClick(); // a lot left unsaved is dropped, and logged as such
    DM->CS_Plano->close();
    if (DM->TS_TaxaDep->isOpen())
        DM->TS_TaxaDep->close();
    if (cpa->text().size() == 4 && DM->OS_Empresas->isOpen() && !DM->OS_Empresas->isEmpty()) {
        try {
            setCompany(QStringLiteral("MACON"), cpa->text());
        } catch (const DbError &e) {
            kx::ui::showSaveError(e, SaveFailed);
        }
    }
}

namespace kx::bookkeeping {

void registraContabil()
{
    kx::ui::ModuleRegistry::registra(QStringLiteral("TCF_CONTABIL"), &kx::ui::abreFormulario<TCF_CONTABIL>);
    // The closing tab's button runs the chart tool of the form it sits on.
    kx::ui::ModuleRegistry::registra(QStringLiteral("btn_naocClick"), [](QWidget *parent, int) {
        if (auto *form = qobject_cast<TCF_CONTABIL *>(parent))
            form->AtualizarPlanodeContascomaLei11638eMp4491Click();
    });
    kx::ui::ModuleRegistry::registra(QStringLiteral("TCF_Historico"), &kx::ui::abreFormulario<TCF_Historico>);
    // The account chooser over CS_Plano as the caller left it (the cash chart's links).
    kx::ui::ModuleRegistry::registra(QStringLiteral("TCF_PlanoConta"), &kx::ui::abreFormulario<TCF_PlanoConta>);
    kx::ui::ModuleRegistry::registra(QStringLiteral("TCR_Historico"), [](QWidget *parent, int) {
        if (auto *form = qobject_cast<TCF_CONTABIL *>(parent))
            kx::chart::previewHistoricoListing(form->ledger());
    });
    // The chart listing of the report menu runs on the bookkeeping form that opened it.
    kx::ui::ModuleRegistry::registra(QStringLiteral("SpeedButton5Click"), [](QWidget *parent, int) {
        if (auto *form = qobject_cast<TCF_CONTABIL *>(parent))
            form->SpeedButton5Click();
    });
}

} // namespace kx::bookkeeping
