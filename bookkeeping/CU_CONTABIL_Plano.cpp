#include "bookkeeping/CU_CONTABIL.h"
#include "bookkeeping/CU_CONTABIL_Comum.h"

#include "app/ModuleRegistry.h"
#include "bookkeeping/ClosingStatus.h"
#include "bookkeeping/CU_PlanoConta.h"
#include "bookkeeping/EntryMaintenance.h"
#include "bookkeeping/LotPosting.h"
#include "bookkeeping/MonthlyBalances.h"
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
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"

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
#include <QSet>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>


using namespace kx::bookkeeping;
using namespace kx::bookkeeping::contabil;
using kx::ui::dialogs;
using kx::ui::MessageKind;

void TCF_CONTABIL::buildChartTab()
{
    TabPla = new QWidget;
    PageControl1->addTab(TabPla, QStringLiteral("PLANO"));
    auto *grid = new QGridLayout(TabPla);
    DBGrid1 = new kx::ui::DataGrid(TabPla);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (DM)
        DBGrid1->setDataset(DM->CS_Plano);
    grid->addWidget(DBGrid1, 0, 0, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Pesquisar conta acione F4      Transferência de Lançamentos Acione F5"),
                               TabPla), 2, 0);
    auto *panel = new QGroupBox(QStringLiteral("Saldo Anterior     Débito     Crédito     Saldo Atual"), TabPla);
    auto *pg = new QGridLayout(panel);
    for (int m = 0; m < 12; ++m) {
        pg->addWidget(new QLabel(QStringLiteral("%1-").arg(m + 1, 2, 10, QLatin1Char('0')), panel), m, 0);
        auto label = [&](std::array<QLabel *, 12> &arr, const char *prefix, int column) {
            arr[m] = new QLabel(panel);
            arr[m]->setObjectName(QStringLiteral("%1%2").arg(QString::fromLatin1(prefix)).arg(m + 1, 2, 10, QLatin1Char('0')));
            pg->addWidget(arr[m], m, column);
        };
        label(edtS_ANT, "edtS_ANT_", 1);
        label(lblX_ANT, "lblX_ANT_", 2);
        label(edtV_DEB, "edtV_DEB_", 3);
        label(edtV_CRE, "edtV_CRE_", 4);
        label(edtS_ATU, "edtS_ATU_", 5);
        label(lblX_ATU, "lblX_ATU_", 6);
    }
    grid->addWidget(panel, 0, 1);
    auto *entries = new QGroupBox(QStringLiteral(" Lançamentos da Conta "), TabPla);
    auto *el = new QVBoxLayout(entries);
    DBGrid3 = new kx::ui::DataGrid(entries);
    DBGrid3->setObjectName(QStringLiteral("DBGrid3"));
    if (DM) {
        QLanca = new Dataset(DM->DB_Main, DM->Tran_Main, QStringLiteral("QLanca"), this);
        QLanca->setSelectSql(QStringLiteral(
            "select N_CONTA, DATAL, LOTE, N_LANCE, VR_DEBITO, VR_CREDITO, HISTORICO from C_LANCAMENTOS "
            "where COD_EMP = :emp and N_CONTA = :vcont and DATAL between :vmesi and :vmesf order by DATAL, N_LANCE"));
        DBGrid3->setDataset(QLanca);
    }
    el->addWidget(DBGrid3);
    grid->addWidget(entries, 1, 1);
    DBGrid1->installEventFilter(this);
    DBGrid1->viewport()->installEventFilter(this);
    DBGrid3->installEventFilter(this);
}

// --- balances ---------------------------------------------------------------

void TCF_CONTABIL::btnAtuPlaClick()
{
    if (!dialogs().confirm(QStringLiteral("Confirma a atualização de saldo ?")))
        return;
    AbrePlano();
    MonthlyBalances balances(ledger());
    MonthlyBalances::RebuildCallbacks cb;
    cb.createMissingAccount = [](const QString &account) {
        return dialogs().confirm(QStringLiteral("Não existe a conta : ") + account.trimmed()
                                 + QStringLiteral(", quer incluir a conta ?"));
    };
    cb.entryOnSyntheticAccount = [](const QDate &date, const QString &account) {
        dialogs().message(MessageKind::Error, QStringLiteral("Existe lançamento no dia: ")
                                                  + date.toString(QStringLiteral("dd/MM/yyyy"))
                                                  + QStringLiteral(" na conta: ") + account
                                                  + QStringLiteral(" Corrija e retorne"));
    };
    try {
        if (balances.rebuild(cb) && dialogs().confirm(QStringLiteral("Quer Renumerar os Lançamentos ?"))
            && dialogs().confirm(QStringLiteral("Deseja Realmente Renumerar os Lançamentos (dependendo a quantidade "
                                                "de lançamentos poderá demorar) ?"))) {
            balances.renumber();
            DM->Tran_Main->commitRetaining();
        }
        if (company(QStringLiteral("ATU_LAN")).toString() != QLatin1String("S"))
            setCompany(QStringLiteral("CONF_ATU"), QStringLiteral("S"));
    } catch (const DbError &err) {
        dialogs().message(MessageKind::Error, err.message());
    }
    AbrePlano();
    atualiza();
}
