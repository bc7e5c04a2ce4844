#include "bk_fixture.h"

#include "bookkeeping/EntryMaintenance.h"
#include "bookkeeping/MonthlyBalances.h"
#include "platform/db/DbError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace kx::bookkeeping;

class EntryMaintenanceTest : public BooksTest
{
protected:
    QString logPath() const { return dir.filePath(QStringLiteral("Kordex.log")); }

    QStringList numbersOf(const QDate &day)
    {
        QStringList out;
        for (const ViewEntry &e : loadLotDay(ledger, day, QString()))
            out << QStringLiteral("%1/%2").arg(e.nLance).arg(e.loted);
        return out;
    }

    QTemporaryDir dir;
};

TEST_F(EntryMaintenanceTest, DeletingRowsRenumbersTheRestOfTheLotOnly)
{
    const QDate day(Year, 4, 10), later(Year, 4, 11);
    const QString accounts[] = {Caixa, Receita};
    for (int n = 120; n <= 125; ++n)
        addEntry(day, accounts[n % 2], n % 2 ? QVariant() : QVariant(double(n)), n % 2 ? QVariant(double(n - 1)) : QVariant(),
                 n, 120);
    addEntry(later, Caixa, 9.0, QVariant(), 126, 126);
    addEntry(later, Receita, QVariant(), 9.0, 127, 126);
    exec(QStringLiteral("insert into C_CONC (ID, DOC, DATAV, VALOR, N_CONTA, ID_LANCA, COD_EMP) "
                        "select 1, 'D1', DATAL, 5, N_CONTA, ID, COD_EMP from C_LANCAMENTOS where N_LANCE = 122"));
    MonthlyBalances(ledger).recompute(Caixa, MonthlyBalances::wholeYear());
    ASSERT_DOUBLE_EQ(figure(Caixa, QStringLiteral("V_DEB_04")), 120 + 122 + 124 + 9.0);

    const QList<ViewEntry> view = loadLotDay(ledger, day, QString());
    ASSERT_EQ(view.size(), 6);
    EntryMaintenance(ledger, logPath()).deleteMarked(view, {view[2].id, view[3].id});

    EXPECT_EQ(numbersOf(day), (QStringList{"120/120", "121/120", "122/120", "123/120"}));
    EXPECT_EQ(numbersOf(later), (QStringList{"126/126", "127/126"}));
    EXPECT_EQ(scalar(QStringLiteral("select VR_DEBITO from C_LANCAMENTOS where N_LANCE = 122")).toDouble(), 124.0)
        << "the former 124";
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_CONC")).toInt(), 0);
    EXPECT_DOUBLE_EQ(figure(Caixa, QStringLiteral("V_DEB_04")), 120 + 124 + 9.0);
    EXPECT_DOUBLE_EQ(figure(Receita, QStringLiteral("V_CRE_04")), 120 + 124 + 9.0);

    QFile f(logPath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].contains(Caixa));
    EXPECT_TRUE(lines[1].contains(Receita));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("(confirmado pelo usu")));
}

// A lot/day whose numbers have a gap another day fills: closing up the lot
// never hands out a number of that day.
TEST_F(EntryMaintenanceTest, DeletingKeepsEveryNumberUnique)
{
    const QDate day(Year, 3, 10), next(Year, 3, 11);
    const QString accounts[] = {Caixa, Receita};
    for (int n : {120, 121, 122, 123, 124, 125, 128, 129})
        addEntry(day, accounts[n % 2], n % 2 ? QVariant() : QVariant(10.0), n % 2 ? QVariant(10.0) : QVariant(), n, 120);
    addEntry(next, Caixa, 7.0, QVariant(), 126, 126);
    addEntry(next, Receita, QVariant(), 7.0, 127, 126);

    const QList<ViewEntry> view = loadLotDay(ledger, day, QString());
    ASSERT_EQ(view.size(), 8);
    ASSERT_EQ(view[2].nLance, 122);
    EntryMaintenance(ledger, logPath()).deleteMarked(view, {view[2].id});

    EXPECT_EQ(numbersOf(day),
              (QStringList{"120/120", "121/120", "122/120", "123/120", "124/120", "125/120", "128/120"}));
    EXPECT_EQ(numbersOf(next), (QStringList{"126/126", "127/126"}));
    EXPECT_EQ(scalar(QStringLiteral("select count(distinct N_LANCE) from C_LANCAMENTOS")).toInt(),
              scalar(QStringLiteral("select count(*) from C_LANCAMENTOS")).toInt());

    // Deleting the first rows leaves the numbers before the first remaining row free.
    const QList<ViewEntry> again = loadLotDay(ledger, day, QString());
    EntryMaintenance(ledger, logPath()).deleteMarked(again, {again[0].id, again[1].id});
    EXPECT_EQ(numbersOf(day), (QStringList{"122/120", "123/120", "124/120", "125/120", "128/120"}));
}

// The log names only rows that are gone: nothing for a deletion that failed,
// and a log that can't be written does not bring deleted rows back.
TEST_F(EntryMaintenanceTest, DeletionLogIsWrittenOnlyAfterTheCommit)
{
    if (!shareThroughServer())
        GTEST_SKIP() << "no Firebird server on this machine";
    const QDate day(Year, 5, 2);
    setOpening(Caixa, 0);
    addEntry(day, Caixa, 50.0, QVariant(), 1, 1);
    addEntry(day, Receita, QVariant(), 50.0, 2, 1);
    db.transaction()->commitRetaining();

    {
        auto other = holdBalance(Caixa);
        const QList<ViewEntry> view = loadLotDay(ledger, day, QString());
        EXPECT_THROW(EntryMaintenance(ledger, logPath()).deleteMarked(view, {view[0].id}), DbError);
        db.transaction()->commitRetaining();
        other->letGo();
    }
    EXPECT_EQ(committed(QStringLiteral("select count(*) from C_LANCAMENTOS")).toInt(), 2);
    EXPECT_FALSE(QFile::exists(logPath())) << "a line for a row still in the books";

    // The log's place is a folder: the deletion stands and the message says so.
    const QString unwritable = dir.filePath(QStringLiteral("pasta"));
    ASSERT_TRUE(QDir().mkpath(unwritable));
    const QList<ViewEntry> view = loadLotDay(ledger, day, QString());
    try {
        EntryMaintenance(ledger, unwritable).deleteMarked(view, {view[0].id});
        ADD_FAILURE() << "the log failure went unreported";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Os registros foram excluídos"))) << e.message().toStdString();
    }
    EXPECT_EQ(committed(QStringLiteral("select count(*) from C_LANCAMENTOS")).toInt(), 1);

    const QList<ViewEntry> rest = loadLotDay(ledger, day, QString());
    EntryMaintenance(ledger, logPath()).deleteRows(rest, QString());
    EXPECT_EQ(committed(QStringLiteral("select count(*) from C_LANCAMENTOS")).toInt(), 0);
    QFile f(logPath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].contains(Receita));
}

TEST(Counterpart, SearchForwardThenBackward)
{
    auto row = [](const char *account, double debit, double credit) {
        ViewEntry e;
        e.account = QString::fromLatin1(account);
        e.debit = debit;
        e.credit = credit;
        return e;
    };
    const QList<ViewEntry> view = {row("A", 50, 0), row("B", 0, 50), row("C", 70, 0), row("A", 0, 70), row("D", 50, 0)};
    const struct { int edited; const char *account; double debitNow, creditNow, debitBefore, creditBefore; int found; } cases[] = {
        {0, "X", 50, 0, 50, 0, 1},   // debit row, its credit follows
        {3, "A", 0, 70, 0, 70, 2},   // credit row, its debit precedes
        {1, "B", 0, 50, 0, 50, 4},   // a later debit answers a credit
        {2, "C", 80, 0, 70, 0, -1}, // 80 answered by nothing; the old 70 by no earlier credit
        {4, "D", 50, 0, 50, 0, 1},   // nothing forward: backward by the old amounts
        {0, "B", 50, 0, 50, 0, -1},  // the same account is never its own counterpart
    };
    for (const auto &c : cases)
        EXPECT_EQ(findCounterpart(view, c.edited, QString::fromLatin1(c.account), c.debitNow, c.creditNow,
                                  c.debitBefore, c.creditBefore),
                  c.found)
            << "row " << c.edited;
}

TEST_F(EntryMaintenanceTest, AlteringMovesTheRowAndUpdatesBothAccountsAndTheCounterpart)
{
    const QDate day(Year, 5, 2);
    addEntry(day, Caixa, 50.0, QVariant(), 1, 1);
    addEntry(day, Receita, QVariant(), 50.0, 2, 1);
    exec(QStringLiteral("update C_LANCAMENTOS set CPARTI = :p0 where N_LANCE = 2"), {Caixa});
    MonthlyBalances(ledger).recompute(Caixa, MonthlyBalances::wholeYear());
    MonthlyBalances(ledger).recompute(Receita, MonthlyBalances::wholeYear());

    const QList<ViewEntry> view = loadLotDay(ledger, day, QString());
    ViewEntry after = view[0];
    after.account = Banco;
    after.historico = QStringLiteral("DEPOSITO");
    EXPECT_EQ(EntryMaintenance(ledger, logPath()).alter(view, 0, after), 1);

    EXPECT_EQ(scalar(QStringLiteral("select CPARTI from C_LANCAMENTOS where N_LANCE = 2")).toString().trimmed(), Banco);
    EXPECT_EQ(scalar(QStringLiteral("select HISTORICO from C_LANCAMENTOS where N_LANCE = 2")).toString(),
              QStringLiteral("DEPOSITO"));
    EXPECT_DOUBLE_EQ(figure(Banco, QStringLiteral("S_ATU_12")), 50.0);
    EXPECT_DOUBLE_EQ(figure(Caixa, QStringLiteral("S_ATU_12")), 0.0) << "the account the row left";

    // The credit row altered back finds its debit row backward.
    const QList<ViewEntry> again = loadLotDay(ledger, day, QString());
    ViewEntry credit = again[1];
    credit.historico = QStringLiteral("VENDA");
    EXPECT_EQ(EntryMaintenance(ledger, logPath()).alter(again, 1, credit), 0);
    EXPECT_EQ(scalar(QStringLiteral("select HISTORICO from C_LANCAMENTOS where N_LANCE = 1")).toString(),
              QStringLiteral("VENDA"));
}

// Moving a row to another account posts the row and both balances in one
// step: another desk holding either balance row stops all of it.
TEST_F(EntryMaintenanceTest, AlterationAcrossTwoAccountsIsAllOrNothing)
{
    if (!shareThroughServer())
        GTEST_SKIP() << "no Firebird server on this machine";
    const QDate day(Year, 5, 2);
    setOpening(Banco, 100);
    addEntry(day, Caixa, 50.0, QVariant(), 1, 1);
    addEntry(day, Receita, QVariant(), 50.0, 2, 1);
    MonthlyBalances(ledger).recompute(Caixa, MonthlyBalances::wholeYear());
    MonthlyBalances(ledger).recompute(Banco, MonthlyBalances::wholeYear());
    db.transaction()->commitRetaining();

    auto balance = [this](const QString &account, const char *column) {
        return committedFigure(account, column).toDouble();
    };
    auto accountOfRow = [this] {
        return committed(QStringLiteral("select N_CONTA from C_LANCAMENTOS where N_LANCE = 1")).toString().trimmed();
    };

    // The row leaves Caixa for Banco: Banco's balance is written first, Caixa's second.
    for (const QString &held : {Caixa, Banco}) {
        auto other = holdBalance(held);

        const QList<ViewEntry> view = loadLotDay(ledger, day, QString());
        ViewEntry after = view[0];
        after.account = Banco;
        try {
            EntryMaintenance(ledger, logPath()).alter(view, 0, after);
            ADD_FAILURE() << "altered while another desk held " << held.toStdString();
        } catch (const DbError &e) {
            EXPECT_TRUE(e.isLockConflict()) << e.message().toStdString();
        }
        db.transaction()->commitRetaining(); // the desk's next commit publishes nothing of it
        other->letGo();

        SCOPED_TRACE(held.toStdString());
        EXPECT_EQ(accountOfRow(), Caixa);
        EXPECT_EQ(scalar(QStringLiteral("select N_CONTA from C_LANCAMENTOS where N_LANCE = 1")).toString().trimmed(),
                  Caixa);
        EXPECT_DOUBLE_EQ(balance(Caixa, "V_DEB_05"), 50.0);
        EXPECT_DOUBLE_EQ(balance(Caixa, "S_ATU_12"), 50.0);
        EXPECT_DOUBLE_EQ(balance(Banco, "V_DEB_05"), 0.0);
        EXPECT_DOUBLE_EQ(balance(Banco, "S_ATU_12"), 100.0);
    }

    const QList<ViewEntry> view = loadLotDay(ledger, day, QString());
    ViewEntry after = view[0];
    after.account = Banco;
    EntryMaintenance(ledger, logPath()).alter(view, 0, after);
    EXPECT_EQ(accountOfRow(), Banco);
    EXPECT_DOUBLE_EQ(balance(Caixa, "V_DEB_05"), 0.0);
    EXPECT_DOUBLE_EQ(balance(Caixa, "S_ATU_12"), 0.0);
    EXPECT_DOUBLE_EQ(balance(Banco, "V_DEB_05"), 50.0);
    EXPECT_DOUBLE_EQ(balance(Banco, "S_ATU_12"), 150.0);
}

// A row another desk changed, deleted or is changing since this desk read it
// is not overwritten: the alteration is refused as a conflict and writes
// nothing, neither the row nor its counterpart or balances.
TEST_F(EntryMaintenanceTest, AlterationNeverOverwritesAnotherDesksChange)
{
    if (!shareThroughServer())
        GTEST_SKIP() << "no Firebird server on this machine";
    const QDate day(Year, 5, 2);
    const struct { const char *meanwhile; bool keepHolding; RecordConflict::Kind kind; } cases[] = {
        {"update C_LANCAMENTOS set HISTORICO = 'DA OUTRA MESA' where N_LANCE = 1", false, RecordConflict::Kind::Changed},
        {"update C_LANCAMENTOS set VR_DEBITO = 60 where N_LANCE = 1", false, RecordConflict::Kind::Changed},
        {"update C_LANCAMENTOS set N_DOC = '77' where N_LANCE = 1", true, RecordConflict::Kind::Changed},
        {"delete from C_LANCAMENTOS where N_LANCE = 1", false, RecordConflict::Kind::Deleted},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.meanwhile);
        exec(QStringLiteral("delete from C_LANCAMENTOS"));
        addEntry(day, Caixa, 50.0, QVariant(), 1, 1);
        addEntry(day, Receita, QVariant(), 50.0, 2, 1);
        MonthlyBalances(ledger).recompute(Caixa, MonthlyBalances::wholeYear());
        MonthlyBalances(ledger).recompute(Banco, MonthlyBalances::wholeYear());
        db.transaction()->commitRetaining();
        const QList<ViewEntry> view = loadLotDay(ledger, day, QString());

        auto other = otherDesk();
        Query q(other->database.get(), other->transaction.get());
        q.setSql(QString::fromLatin1(c.meanwhile));
        q.exec();
        if (!c.keepHolding)
            other->transaction->commit();
        const QString rowBefore = committed(QStringLiteral("select list(N_CONTA || ':' || coalesce(VR_DEBITO, 0) || "
                                                           "':' || coalesce(HISTORICO, '') || ':' || coalesce(CPARTI, ''), "
                                                           "'|') from C_LANCAMENTOS")).toString();

        ViewEntry after = view[0];
        after.account = Banco;
        after.historico = QStringLiteral("DEPOSITO");
        try {
            EntryMaintenance(ledger, logPath()).alter(view, 0, after);
            ADD_FAILURE() << "overwrote the other desk's change";
        } catch (const RecordConflict &e) {
            EXPECT_EQ(e.kind(), c.kind);
        }
        db.transaction()->commitRetaining();
        other->letGo();
        EXPECT_EQ(committed(QStringLiteral("select list(N_CONTA || ':' || coalesce(VR_DEBITO, 0) || ':' || "
                                           "coalesce(HISTORICO, '') || ':' || coalesce(CPARTI, ''), '|') "
                                           "from C_LANCAMENTOS")).toString(),
                  rowBefore);
        EXPECT_DOUBLE_EQ(committedFigure(Banco, "V_DEB_05").toDouble(), 0.0);
    }
}

TEST_F(EntryMaintenanceTest, AlterationRefusesSyntheticAccountsAndOtherYears)
{
    const QDate day(Year, 5, 2);
    addEntry(day, Caixa, 50.0, QVariant(), 1, 1);
    const QList<ViewEntry> view = loadLotDay(ledger, day, QString());
    ViewEntry synthetic = view[0];
    synthetic.account = Disponivel;
    EXPECT_THROW(EntryMaintenance(ledger, logPath()).alter(view, 0, synthetic), DbError);
    ViewEntry outside = view[0];
    outside.date = QDate(Year + 1, 1, 2);
    EXPECT_THROW(EntryMaintenance(ledger, logPath()).alter(view, 0, outside), DbError);
    EXPECT_EQ(scalar(QStringLiteral("select N_CONTA from C_LANCAMENTOS")).toString().trimmed(), Caixa);
}

// An altered row keeps one positive side, in cents; anything else is refused
// with a message and changes nothing.
TEST_F(EntryMaintenanceTest, AlterationKeepsOnePositiveSideInCents)
{
    const QDate day(Year, 5, 2);
    addEntry(day, Caixa, 50.0, QVariant(), 1, 1);
    addEntry(day, Receita, QVariant(), 50.0, 2, 1);
    const struct { double debit, credit; const char *refusal; double savedDebit, savedCredit; } cases[] = {
        {40, 30, "só no débito ou só no crédito", 0, 0},
        {-30, 0, "não pode ser negativo", 0, 0},
        {0, -30, "não pode ser negativo", 0, 0},
        {0, 0, "Informe o valor", 0, 0},
        {0.004, 0, "Informe o valor", 0, 0},
        {12.345, 0, nullptr, 12.34, 0},
        {0, 12.346, nullptr, 0, 12.35},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.debit << " / " << c.credit);
        const QList<ViewEntry> view = loadLotDay(ledger, day, QString());
        ViewEntry after = view[0];
        after.debit = c.debit;
        after.credit = c.credit;
        const QString problem = EntryMaintenance::amountProblem(c.debit, c.credit);
        if (c.refusal) {
            EXPECT_TRUE(problem.contains(QString::fromUtf8(c.refusal))) << problem.toStdString();
            try {
                EntryMaintenance(ledger, logPath()).alter(view, 0, after);
                ADD_FAILURE() << "saved";
            } catch (const DbError &e) {
                EXPECT_EQ(e.message(), problem);
            }
            EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select VR_DEBITO from C_LANCAMENTOS where N_LANCE = 1")).toDouble(), 50.0);
            continue;
        }
        EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
        EntryMaintenance(ledger, logPath()).alter(view, 0, after);
        const QVariant debit = scalar(QStringLiteral("select VR_DEBITO from C_LANCAMENTOS where N_LANCE = 1"));
        const QVariant credit = scalar(QStringLiteral("select VR_CREDITO from C_LANCAMENTOS where N_LANCE = 1"));
        EXPECT_EQ(debit.isNull(), c.savedDebit == 0);
        EXPECT_EQ(credit.isNull(), c.savedCredit == 0);
        EXPECT_DOUBLE_EQ(debit.toDouble(), c.savedDebit);
        EXPECT_DOUBLE_EQ(credit.toDouble(), c.savedCredit);
        EXPECT_DOUBLE_EQ(figure(Caixa, QStringLiteral("V_DEB_05")), c.savedDebit);
    }
}
