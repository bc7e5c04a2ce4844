#include "bookkeeping/CU_CONTABIL.h"
#include "bookkeeping/CU_CONTABIL_Comum.h"

#include "bookkeeping/ChartTemplates.h"
#include "bookkeeping/ChartTools.h"
#include "bookkeeping/MonthlyBalances.h"
#include "bookkeeping/OpeningBalances.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/DatasetModel.h"
#include "platform/db/DbError.h"
#include "platform/db/Field.h"
#include "platform/db/Transaction.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTimer>

#include <functional>

using namespace kx::bookkeeping;
using kx::bookkeeping::contabil::EventHook;
using kx::ui::dialogs;
using kx::ui::MessageKind;

namespace {

// Debit and credit cells of a zero amount are written in the grid's own
// background colour, so that only the side that moved shows.
class HideZeroDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const QVariant value = index.data(Qt::EditRole);
        if (value.isNull() || value.toDouble() == 0)
            option->palette.setColor(QPalette::Text, option->palette.color(QPalette::ToolTipBase));
    }
};

const QString NothingChanged = QStringLiteral("Nenhuma conta precisou ser alterada.");
const QString NoneMarked = QStringLiteral("Nenhuma conta está marcada.\r\nMarque as contas com Ctrl+click e repita.");

} // namespace

void TCF_CONTABIL::buildChartTools()
{
    // Month labels "01-" … "12-" are the first column of the balance panel, under its headings.
    static const char *const names[12] = {"Label1",  "Label2",  "Label3",  "Label4",  "Label6",  "Label8",
                                          "Label9",  "Label10", "Label16", "Label17", "Label18", "Label19"};
    auto *panel = qobject_cast<QGridLayout *>(edtS_ANT[0]->parentWidget()->layout());
    for (int m = 0; m < 12; ++m) {
        QLayoutItem *item = panel ? panel->itemAtPosition(m + 1, 0) : nullptr;
        lblMes[m] = item ? qobject_cast<QLabel *>(item->widget()) : nullptr;
        if (!lblMes[m])
            continue;
        lblMes[m]->setObjectName(QString::fromLatin1(names[m]));
        lblMes[m]->setCursor(Qt::PointingHandCursor);
        new EventHook(lblMes[m], QEvent::MouseButtonRelease, [this, m] { LabelMesClick(m); });
    }

    auto *zeros = new HideZeroDelegate(DBGrid3);
    QPalette tip = DBGrid3->palette();
    tip.setColor(QPalette::Base, tip.color(QPalette::ToolTipBase));
    DBGrid3->setPalette(tip);
    auto setDelegates = [this, zeros] {
        for (const char *column : {"VR_DEBITO", "VR_CREDITO"}) {
            const int c = DBGrid3->datasetModel()->columnOfField(QString::fromLatin1(column));
            if (c >= 0)
                DBGrid3->setItemDelegateForColumn(c, zeros);
        }
    };
    connect(DBGrid3->datasetModel(), &QAbstractItemModel::modelReset, this, setDelegates);
    setDelegates();

    // The tools' progress, at the foot of the tab.
    Panel21 = new QWidget(TabPla);
    Panel21->setObjectName(QStringLiteral("Panel21"));
    auto *foot = new QHBoxLayout(Panel21);
    Gauge5 = new QProgressBar(Panel21);
    Gauge5->setObjectName(QStringLiteral("Gauge5"));
    foot->addWidget(Gauge5);
    Panel21->setVisible(false);
    if (auto *grid = qobject_cast<QGridLayout *>(TabPla->layout()))
        grid->addWidget(Panel21, grid->rowCount(), 0, 1, grid->columnCount());

    DBGrid1->setMultiSelect(true);
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    PopupMenu1 = new QMenu(DBGrid1);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    const struct { const char *caption; void (TCF_CONTABIL::*handler)(); } items[] = {
        {"Atualizar Saldo - Conta Selecionada", &TCF_CONTABIL::AtualizarSaldoContaSelecionada1Click},
        {"Atualizar Saldo - Contas Marcadas", &TCF_CONTABIL::AtualizarSaldoContasMarcadas1Click},
        {"Recuperar Saldo - Conta Selecionada", &TCF_CONTABIL::RecuperarSaldoContaSelecionada1Click},
        {"Recuperar Saldo - Contas Marcadas", &TCF_CONTABIL::AtualizarRecuperarSaldoContaSelecionada1Click},
        {"Zerar Saldo Anterior de todas as contas", &TCF_CONTABIL::ZerarSaldoAnteriordetodasascontas1Click},
        {nullptr, nullptr},
        {"Acerta Contas Lançadas c/ Tamanho da Mascara", &TCF_CONTABIL::AcertaContas1Click},
        {"Atualizar contas c/novos digitos verificadores",
         &TCF_CONTABIL::Atualizarcontascnovosdigitosverificadores1Click},
        {"Acrescentar 1 dígito no grau 5, XXX p /XXXX da mascara padrão",
         &TCF_CONTABIL::Acrescentar1dgitonograu5XXXpXXXXdamascarapadro1Click},
        {"Reordena Fornecedores", &TCF_CONTABIL::ReordenaFornecedores1Click},
        {"Atualizar Plano de Contas com a Lei 11638 e Mp 449",
         &TCF_CONTABIL::AtualizarPlanodeContascomaLei11638eMp4491Click},
        {"Incluir Não Circulante no Plano de Constas para partido politico",
         &TCF_CONTABIL::IncluirNoCirculantenoPlanodeConstasparapartidopolitico1Click},
    };
    for (const auto &item : items) {
        if (!item.caption) {
            PopupMenu1->addSeparator();
            continue;
        }
        QAction *action = PopupMenu1->addAction(QString::fromUtf8(item.caption));
        connect(action, &QAction::triggered, this, item.handler);
    }
    connect(DBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu1->popup(DBGrid1->viewport()->mapToGlobal(pos)); });
    connect(DBGrid1, &QAbstractItemView::clicked, this, [this] { DBGrid1CellClick(); });

    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int) {
        if (m_chartTabShown && PageControl1->currentWidget() != TabPla)
            TabPlaHide();
        m_chartTabShown = PageControl1->currentWidget() == TabPla;
    });
    m_chartTabShown = PageControl1->currentWidget() == TabPla;

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &TCF_CONTABIL::Timer1Timer);
    Timer1->start();
    new EventHook(cpa, QEvent::MouseButtonPress, [this] { cpaClick(); });
    new EventHook(this, QEvent::MouseButtonDblClick, [this] { FormDblClick(); });
}

// --- balance views ------------------------------------------------------------

void TCF_CONTABIL::LabelMesClick(int month)
{
    const bool plain = edtS_ANT[month]->font().bold() == false && edtS_ANT[month]->font().italic() == false
                       && edtS_ANT[month]->font().underline() == false && edtS_ANT[month]->font().strikeOut() == false;
    for (QLabel *label : {edtS_ANT[month], edtV_DEB[month], edtV_CRE[month], edtS_ATU[month]}) {
        QFont font = label->font();
        font.setBold(plain);
        font.setItalic(false);
        font.setUnderline(false);
        font.setStrikeOut(false);
        label->setFont(font);
    }
}

void TCF_CONTABIL::DBGrid1CellClick()
{
    if (company(QStringLiteral("ATU_LAN")).toString() == QLatin1String("N")
        && company(QStringLiteral("CONF_ATU")).toString() == QLatin1String("N"))
        dialogs().message(MessageKind::Error,
                          QStringLiteral("Está escolhido a opção de não atualizar o saldo após salvar os lançamentos.\r\n"
                                         "Foram feitos lançamentos e o saldo de algumas contas podem estar "
                                         "desatualizados.\r\nClick no botão \"Atualiz Saldo\" para reorganizar os "
                                         "saldos !"));
    atualiza();
}

void TCF_CONTABIL::TabPlaHide()
{
    for (QPushButton *b : {btnNov, btnEdi, btnExc})
        b->setEnabled(false);
}

void TCF_CONTABIL::cpaClick()
{
    nPisca = 0;
}

void TCF_CONTABIL::Timer1Timer()
{
    if (nPisca < 1000) {
        const bool navy = cpa->property("kxPiscaAzul").toBool();
        cpa->setStyleSheet(navy ? QStringLiteral("color: red;") : QStringLiteral("color: navy;"));
        cpa->setProperty("kxPiscaAzul", !navy);
    }
    ++nPisca;
}

void TCF_CONTABIL::FormDblClick()
{
    if (QScreen *screen = this->screen())
        setGeometry(QRect(QPoint(0, 0), screen->size()));
}

// --- balance update and recovery ----------------------------------------------

QString TCF_CONTABIL::contaAtual() const
{
    Dataset *plano = DM->CS_Plano;
    if (!plano->hasCurrentRow())
        return QString();
    return plano->field(QStringLiteral("N_CONTA"))->asString().trimmed();
}

void TCF_CONTABIL::AtualizarSaldoContaSelecionada1Click()
{
    const QString account = contaAtual();
    if (account.isEmpty())
        return;
    try {
        dDataSaldo = MonthlyBalances::wholeYear();
        sContaSaldo = account;
        atuaSaldo();
    } catch (const DbError &err) {
        dialogs().message(MessageKind::Error, err.message());
        return;
    }
    atualiza();
    dialogs().message(MessageKind::Warning, QStringLiteral("Conta atualizada !"));
}

bool TCF_CONTABIL::paraContasMarcadas(const std::function<void(const QString &account)> &work)
{
    if (DBGrid1->markedRows().isEmpty()) {
        dialogs().message(MessageKind::Warning, NoneMarked);
        return false;
    }
    bool ok = true;
    try {
        DBGrid1->forEachMarked(
            [&work](Dataset &plano) { work(plano.field(QStringLiteral("N_CONTA"))->asString().trimmed()); });
    } catch (const DbError &err) {
        dialogs().message(MessageKind::Error, err.message());
        ok = false;
    }
    AbrePlanoAux();
    return ok;
}

void TCF_CONTABIL::AtualizarSaldoContasMarcadas1Click()
{
    const bool done = paraContasMarcadas([this](const QString &account) {
        dDataSaldo = MonthlyBalances::wholeYear();
        sContaSaldo = account;
        atuaSaldo();
    });
    if (done)
        dialogs().message(MessageKind::Warning, QStringLiteral("Conta atualizadas !"));
}

void TCF_CONTABIL::RecuperarSaldoContaSelecionada1Click()
{
    const QString account = contaAtual();
    if (account.isEmpty())
        return;
    bool recovered = false;
    try {
        recovered = recoverOpening(ledger(), account);
    } catch (const DbError &err) {
        dialogs().message(MessageKind::Error, err.message());
        return;
    }
    AbrePlanoAux();
    if (recovered)
        dialogs().message(MessageKind::Warning, QStringLiteral("Conta com o saldo recuperado !"));
    else
        dialogs().message(MessageKind::Warning,
                          QStringLiteral("A conta %1 não tem saldo em %2 e em %3: nada foi recuperado.")
                              .arg(account)
                              .arg(nAno - 1)
                              .arg(nAno));
}

void TCF_CONTABIL::AtualizarRecuperarSaldoContaSelecionada1Click()
{
    int recovered = 0;
    const bool walked = paraContasMarcadas([this, &recovered](const QString &account) {
        if (recoverOpening(ledger(), account))
            ++recovered;
    });
    if (walked && recovered > 0)
        dialogs().message(MessageKind::Warning, QStringLiteral("Contas com o saldo recuperado !"));
    else if (walked)
        dialogs().message(MessageKind::Warning,
                          QStringLiteral("Nenhuma das contas marcadas tem saldo em %1 e em %2: nada foi recuperado.")
                              .arg(nAno - 1)
                              .arg(nAno));
}

void TCF_CONTABIL::ZerarSaldoAnteriordetodasascontas1Click()
{
    if (!dialogs().confirm(QStringLiteral("Confirma ZERAR o saldo anteior de TODAS as contas?")))
        return;
    try {
        zeroOpenings(ledger());
    } catch (const DbError &err) {
        dialogs().message(MessageKind::Error, err.message());
        return;
    }
    AbrePlanoAux();
    dialogs().message(MessageKind::Warning,
                      QStringLiteral("É necessário \"Atualizar Saldo\" após zerar o saldo das contas!"));
}

void TCF_CONTABIL::AbrePlanoAux()
{
    Dataset *aux = DM->CS_PlanoAux;
    if (aux->isOpen())
        aux->refresh();
    atualiza();
}

// --- chart maintenance tools ----------------------------------------------------

bool TCF_CONTABIL::aplicaCodigos(const std::vector<kx::chart::CodeChange> &changes, const QString &newMask)
{
    if (changes.empty() && newMask.isEmpty()) {
        dialogs().message(MessageKind::Information, NothingChanged);
        return false;
    }
    kx::chart::ChartTools tools(ledger());
    std::vector<kx::chart::CodeCollision> refused;
    Panel21->setVisible(true);
    Gauge5->setValue(0);
    try {
        refused = tools.apply(changes, newMask, [this](int percent) {
            Gauge5->setValue(percent);
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    } catch (const DbError &err) {
        Panel21->setVisible(false);
        dialogs().message(MessageKind::Error,
                          err.message() + QStringLiteral("\r\nNenhuma alteração foi gravada no plano de contas."));
        return false;
    }
    Gauge5->setValue(0);
    Panel21->setVisible(false);
    if (!refused.empty()) {
        QStringList lines;
        for (size_t i = 0; i < refused.size() && i < 10; ++i)
            lines << refused[i].message();
        if (refused.size() > 10)
            lines << QStringLiteral("... e mais %1.").arg(refused.size() - 10);
        dialogs().message(MessageKind::Error,
                          QStringLiteral("Nenhuma conta foi alterada: duas contas ficariam com o mesmo código.\r\n")
                              + lines.join(QStringLiteral("\r\n")));
        return false;
    }
    AbrePlano();
    atualiza();
    return true;
}

void TCF_CONTABIL::AcertaContas1Click()
{
    if (!dialogs().confirm(QStringLiteral("Confirma o acerto das contas lançadas com o tamanho da máscara ?\r\n"
                                          "Os códigos das contas analíticas serão renumerados.")))
        return;
    kx::chart::ChartTools tools(ledger());
    const auto changes = kx::chart::fitToMask(tools.chart(), tools.settings().mask, nGrauMax);
    if (aplicaCodigos(changes))
        close();
}

void TCF_CONTABIL::Atualizarcontascnovosdigitosverificadores1Click()
{
    if (!dialogs().confirm(QStringLiteral("Atualiza contas com novos digitos verificadores ?")))
        return;
    kx::chart::ChartTools tools(ledger());
    if (aplicaCodigos(kx::chart::newCheckDigits(tools.chart(), tools.settings().mask, nGrauMax)))
        dialogs().message(MessageKind::Information,
                          QStringLiteral("Concluido,\r\nAtualize o saldo para completar a operãção !"));
}

void TCF_CONTABIL::Acrescentar1dgitonograu5XXXpXXXXdamascarapadro1Click()
{
    if (!dialogs().confirm(
            QStringLiteral("Quer acrescentar 1 dígito no grau 5, XXX p /XXXX da mascara padrão (Aguarde...)?")))
        return;
    kx::chart::ChartTools tools(ledger());
    if (tools.settings().mask != kx::chart::DefaultMask) {
        dialogs().message(MessageKind::Error,
                          QStringLiteral("A máscara desta empresa não é a padrão (%1): nada foi alterado.")
                              .arg(kx::chart::DefaultMask));
        return;
    }
    const QString mask = dialogs().confirm(QStringLiteral("Quer mudar a mascara no cadastro da empresa ?"))
                             ? kx::chart::WideMask
                             : QString();
    QLabel wait(QStringLiteral("Aguarde ..."), nullptr, Qt::FramelessWindowHint | Qt::Tool);
    wait.setAlignment(Qt::AlignCenter);
    wait.setStyleSheet(QStringLiteral("background: yellow; font-size: 20pt;"));
    wait.resize(200, 37);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        wait.move(screen->geometry().center() - QPoint(100, 18));
    wait.show();
    aplicaCodigos(kx::chart::widenGradeFive(tools.chart(), kx::chart::DefaultMask), mask);
    wait.close();
    if (!mask.isEmpty())
        DM->OS_Empresas->refresh();
    cpa->setFocus();
}

void TCF_CONTABIL::ReordenaFornecedores1Click()
{
    kx::chart::ChartTools tools(ledger());
    const kx::chart::SupplierPlan plan = kx::chart::renumberSuppliers(tools.chart(), tools.settings(), nGrauMax);
    if (!plan.found) {
        dialogs().message(MessageKind::Warning,
                          QStringLiteral("Não há no plano de contas uma conta com \"FORNECEDO\" no título: "
                                         "nada foi alterado."));
        cpa->setFocus();
        return;
    }
    if (dialogs().confirm(QStringLiteral("Quer reordenar as contas Fornecedores no plano de contas ? Conta: ")
                          + plan.group.code + QStringLiteral(" / ") + plan.group.title + QStringLiteral(")")))
        aplicaCodigos(plan.changes);
    cpa->setFocus();
}

// Runs a tool on a template's chart rows; a file that can't be read or a
// failed step is said, and the step's savepoint left the chart as it was.
static bool withTemplateChart(const QString &path, const std::function<void(const kx::chart::TemplateChart &)> &step)
{
    try {
        step(kx::chart::templateChart(kx::chart::readTemplate(kx::tabtxt::readLines(path))));
    } catch (const kx::tabtxt::TabTxtError &err) {
        dialogs().message(MessageKind::Error, QString::fromUtf8(err.what()));
        return false;
    } catch (const DbError &err) {
        dialogs().message(MessageKind::Error,
                          err.message() + QStringLiteral("\r\nNenhuma alteração foi gravada no plano de contas."));
        return false;
    }
    return true;
}

void TCF_CONTABIL::AtualizarPlanodeContascomaLei11638eMp4491Click()
{
    const QString path = QDir(kx::sys::programFolder()).filePath(QStringLiteral("C__PADRAO.TXT"));
    if (!QFileInfo::exists(path)) {
        dialogs().message(MessageKind::Error,
                          QStringLiteral("Não existe o arquivo C__PADRAO.TXT no diretório do executável do programa."));
        return;
    }
    if (!dialogs().confirm(QStringLiteral("Confirma a atualização do plano de contas com a Lei 11638 e a Mp 449 ?\r\n"
                                          "As contas começando com 13, 22 e 23 serão substituídas pelas do plano "
                                          "padrão.")))
        return;
    kx::chart::ChartTools tools(ledger());
    const bool standardMask = tools.settings().mask != kx::chart::DefaultMask;
    if (standardMask)
        dialogs().message(MessageKind::Information,
                          QStringLiteral("Para a importação deste plano, será alterado\r\nno cadastro dessa empresa:\r\n"
                                         "\r\n - Máscara do plano de contas: 9.9.9.99.999-9\r\n - Utiliza dígito "
                                         "verificador na conta\r\n - Não utiliza dígito verificador no código reduzido"));
    kx::chart::GroupReplacement done;
    if (!withTemplateChart(path, [&](const kx::chart::TemplateChart &chart) {
            done = tools.replaceNonCurrent(chart.rows, chart.lines, standardMask);
        }))
        return;
    for (const QString &failed : std::as_const(done.failed))
        dialogs().message(MessageKind::Error, failed);
    if (!done.kept.isEmpty())
        dialogs().message(MessageKind::Warning,
                          QStringLiteral("Estas contas têm lançamentos, saldos ou outros registros e foram mantidas "
                                         "no plano:\r\n")
                              + done.kept.join(QStringLiteral("\r\n")));
    if (DM->OS_Empresas->isOpen())
        DM->OS_Empresas->refresh();
    dialogs().message(MessageKind::Information,
                      QStringLiteral("Importação realizada com sucesso !!!, Atualize o saldo para finalizar"));
    AbrePlano();
    if (DM->CS_Plano->isOpen())
        DM->CS_Plano->first();
    Panel21->setVisible(true);
    PageControl1->setCurrentIndex(0);
    btnAtuPlaClick();
    Panel21->setVisible(false);
}

void TCF_CONTABIL::IncluirNoCirculantenoPlanodeConstasparapartidopolitico1Click()
{
    const QString path = QDir(kx::sys::programFolder()).filePath(QStringLiteral("C__POLIT.TXT"));
    kx::chart::ChartTools tools(ledger());
    if (withTemplateChart(path, [&](const kx::chart::TemplateChart &chart) { tools.addPartyNonCurrent(chart.rows); }))
        AbrePlano();
}
