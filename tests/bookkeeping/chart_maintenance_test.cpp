#include "bookkeeping/ChartAccountCodes.h"
#include "bookkeeping/ChartMaintenance.h"
#include "platform/db/DbError.h"
#include "tests/bookkeeping/bk_fixture.h"
#include "tests/support/FirebirdServer.h"

#include <QFile>

using namespace kx::chart;

class ChartMaintenanceTest : public BooksTest
{
protected:
    int rows(const QString &sql, const QVariantList &values = {}) { return scalar(sql, values).toInt(); }

    AccountSave alteration(const QString &from, const QString &to)
    {
        AccountSave save;
        save.inclusion = false;
        save.oldCode = from;
        save.code = to;
        save.grade = 5;
        return save;
    }
};

TEST_F(ChartMaintenanceTest, InclusionStoresTheAccountAndItsYearWithANegativeOpeningKept)
{
    AccountSave save;
    save.code = QStringLiteral("1.1.1.01.003");
    save.title = QStringLiteral("APLICACOES");
    save.reduz = QStringLiteral("1003  ");
    save.grade = 5;
    save.opening = -250.0;
    ChartMaintenance(ledger).save(save);

    EXPECT_EQ(scalar(QStringLiteral("select TITULO from C_PLANO where COD_EMP = :p0 and N_CONTA = :p1"),
                     {Company, save.code}).toString(), QStringLiteral("APLICACOES"));
    EXPECT_EQ(scalar(QStringLiteral("select REDUZ from C_PLANO where COD_EMP = :p0 and N_CONTA = :p1"),
                     {Company, save.code}).toString(), QStringLiteral("1003  "));
    EXPECT_DOUBLE_EQ(figure(save.code, QStringLiteral("S_ANT_01")), -250.0);
    EXPECT_DOUBLE_EQ(figure(save.code, QStringLiteral("S_ATU_12")), -250.0); // the year was chained

    // A synthetic account stores four blanks as its reduced code and opens at 0.
    AccountSave synthetic;
    synthetic.code = QStringLiteral("1.1.2.01.");
    synthetic.grade = 4;
    synthetic.opening = 0.0;
    ChartMaintenance(ledger).save(synthetic);
    EXPECT_EQ(scalar(QStringLiteral("select REDUZ from C_PLANO where COD_EMP = :p0 and N_CONTA = :p1"),
                     {Company, synthetic.code}).toString(), QStringLiteral("    "));
}

TEST_F(ChartMaintenanceTest, CodeChangeCarriesOverToEntriesCounterpartsDescriptionsAndBalances)
{
    addEntry(QDate(2024, 2, 1), Banco, 100.0, QVariant(), 1);
    addEntry(QDate(2024, 2, 1), Caixa, QVariant(), 100.0, 2);
    exec(QStringLiteral("update C_LANCAMENTOS set CPARTI = :p0 where N_CONTA = :p1"), {Banco, Caixa});
    exec(QStringLiteral("insert into C_HISTORICO (COD_EMP, COD_LOTE, COD_HIST, HISTORICO, CONTAD, CONTAC, CONTAR) "
                        "values (:p0, 'NNN', '001', 'DEPOSITO', :p1, :p2, :p1)"), {Company, Banco, Caixa});
    exec(QStringLiteral("insert into C_MAPADEP (COD_EMP, N_CONTA, COD_BEM, ANO, DP01) values (:p0, :p1, '00001', "
                        "2024, 10)"), {Company, Banco});
    setOpening(Banco, 40.0, 2023);
    setOpening(Banco, 60.0);

    const QString moved = QStringLiteral("1.1.1.01.009");
    AccountSave save = alteration(Banco, moved);
    ChartMaintenance(ledger).save(save);

    EXPECT_EQ(rows(QStringLiteral("select count(*) from C_PLANO where N_CONTA = :p0"), {Banco}), 0);
    EXPECT_EQ(rows(QStringLiteral("select count(*) from C_LANCAMENTOS where N_CONTA = :p0"), {moved}), 1);
    EXPECT_EQ(rows(QStringLiteral("select count(*) from C_LANCAMENTOS where CPARTI = :p0"), {moved}), 1);
    EXPECT_EQ(rows(QStringLiteral("select count(*) from C_HISTORICO where CONTAD = :p0 and CONTAR = :p0 "
                                  "and CONTAC = :p1"), {moved, Caixa}), 1);
    EXPECT_EQ(rows(QStringLiteral("select count(*) from C_PLANOAUX where N_CONTA = :p0"), {Banco}), 0);
    EXPECT_EQ(rows(QStringLiteral("select count(*) from C_MAPADEP where N_CONTA = :p0"), {moved}), 1);
    EXPECT_DOUBLE_EQ(figure(moved, QStringLiteral("S_ANT_01"), 2023), 40.0);
    // No opening typed: the year keeps its opening and takes the moved entry.
    EXPECT_DOUBLE_EQ(figure(moved, QStringLiteral("S_ANT_01")), 60.0);
    EXPECT_DOUBLE_EQ(figure(moved, QStringLiteral("S_ATU_02")), 160.0);
}

TEST_F(ChartMaintenanceTest, CodeChangeOntoAHeldCodeIsRefusedAndChangesNothing)
{
    addEntry(QDate(2024, 2, 1), Banco, 100.0, QVariant(), 1);
    const QString orphan = QStringLiteral("1.1.1.01.009");
    setOpening(orphan, 5.0); // balance rows left under the new code

    struct Case { QString to; };
    for (const Case &c : {Case{Caixa}, Case{orphan}}) {
        EXPECT_THROW(ChartMaintenance(ledger).save(alteration(Banco, c.to)), DbError) << c.to.toStdString();
        EXPECT_EQ(rows(QStringLiteral("select count(*) from C_LANCAMENTOS where N_CONTA = :p0"), {Banco}), 1);
        EXPECT_EQ(rows(QStringLiteral("select count(*) from C_PLANO where N_CONTA = :p0"), {Banco}), 1);
    }
}

TEST_F(ChartMaintenanceTest, DeletionTakesBalancesOfEveryYearAndEntriesOnlyWhenAsked)
{
    QTemporaryDir logs;
    const QString log = logs.filePath(QStringLiteral("Kordex.log"));
    setOpening(Fornecedor, 10.0, 2023);
    setOpening(Fornecedor, 20.0);
    ChartMaintenance(ledger).deleteAccount(Fornecedor, false, log);
    EXPECT_EQ(rows(QStringLiteral("select count(*) from C_PLANO where N_CONTA = :p0"), {Fornecedor}), 0);
    EXPECT_EQ(rows(QStringLiteral("select count(*) from C_PLANOAUX where N_CONTA = :p0"), {Fornecedor}), 0);

    addEntry(QDate(2024, 3, 1), Banco, 80.0, 0.0);
    const QVariant id = scalar(QStringLiteral("select ID from C_LANCAMENTOS where N_CONTA = :p0"), {Banco});
    exec(QStringLiteral("insert into C_CONC (ID, DOC, DATAV, VALOR, N_CONTA, ID_LANCA, COD_EMP) values "
                        "(gen_id(GEN_C_CONC, 1), 'D1', '2024-03-10', 80, :p0, :p1, :p2)"), {Banco, id, Company});
    EXPECT_THROW(ChartMaintenance(ledger).deleteAccount(Banco, false, log), DbError);
    EXPECT_EQ(rows(QStringLiteral("select count(*) from C_PLANO where N_CONTA = :p0"), {Banco}), 1);

    ChartMaintenance(ledger).deleteAccount(Banco, true, log);
    EXPECT_EQ(rows(QStringLiteral("select count(*) from C_PLANO where N_CONTA = :p0"), {Banco}), 0);
    EXPECT_EQ(rows(QStringLiteral("select count(*) from C_LANCAMENTOS where N_CONTA = :p0"), {Banco}), 0);
    EXPECT_EQ(rows(QStringLiteral("select count(*) from C_CONC where N_CONTA = :p0"), {Banco}), 0);
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(file.readAll());
    EXPECT_TRUE(text.startsWith(QStringLiteral("Deletado lançamento 1.1.1.01.002-80 // 0-/EMP: 7")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral(" (confirmado pelo usuário)")));
}

TEST_F(ChartMaintenanceTest, TransferMovesEntriesAndCounterpartsToTheCheckDigitTwin)
{
    const QString twin = transferTarget(Caixa, QStringLiteral("9.9.9.99.999"));
    ASSERT_EQ(twin, QStringLiteral("1.1.1.01.001-2"));
    addAccount(twin, 5, QStringLiteral("CAIXA GERAL"));
    addEntry(QDate(2024, 1, 5), Caixa, 30.0, QVariant(), 1);
    addEntry(QDate(2024, 1, 5), Receita, QVariant(), 30.0, 2);
    exec(QStringLiteral("update C_LANCAMENTOS set CPARTI = :p0 where N_CONTA = :p1"), {Caixa, Receita});
    const QVariant twinId = scalar(QStringLiteral("select ID_PLANO from C_PLANO where N_CONTA = :p0"), {twin});

    ChartMaintenance maintenance(ledger);
    ASSERT_EQ(maintenance.entryCount(Caixa), 1);
    maintenance.transferEntries(Caixa, twin);
    EXPECT_EQ(maintenance.entryCount(Caixa), 0);
    EXPECT_EQ(scalar(QStringLiteral("select ID_PLANO from C_LANCAMENTOS where N_CONTA = :p0"), {twin}), twinId);
    EXPECT_EQ(rows(QStringLiteral("select count(*) from C_LANCAMENTOS where CPARTI = :p0"), {twin}), 1);
}

// Two desks on one office server include accounts at the same time: both
// proposed the same reduced code from the chart they read, and only the
// first save keeps it, even while that save is not yet committed; the other
// is refused with the dialog's message and stores nothing.
TEST_F(ChartMaintenanceTest, TwoDesksOnTheServerNeverStoreOneReducedCodeTwice)
{
    if (!FirebirdServer::available())
        GTEST_SKIP() << "no Firebird server package";
    exec(QStringLiteral("update C_PLANO set REDUZ = '1     ' where COD_EMP = :p0 and N_CONTA = :p1"), {Company, Caixa});
    FirebirdServer server;
    ASSERT_TRUE(server.start()) << server.errorString().toStdString();
    const QString path = server.dataDir() + QStringLiteral("/kordex.gdb");
    db.close();
    ASSERT_TRUE(QFile::copy(db.path(), path));
    kx::test::Desk a(server.location(path), server.password()), b(server.location(path), server.password());
    const kx::bookkeeping::Ledger atA{a.database.get(), a.transaction.get(), Company, Year};
    const kx::bookkeeping::Ledger atB{b.database.get(), b.transaction.get(), Company, Year};
    auto account = [](const char *code, const char *reduz) {
        AccountSave save;
        save.code = QString::fromLatin1(code);
        save.reduz = QString::fromLatin1(reduz).leftJustified(6);
        save.grade = 5;
        return save;
    };
    auto refused = [](const kx::bookkeeping::Ledger &at, const AccountSave &save) {
        try {
            ChartMaintenance(at).save(save);
        } catch (const DbError &e) {
            return e.message();
        }
        return QString();
    };
    auto holders = [&](const char *reduz) {
        return scalar(QStringLiteral("select count(*) from C_PLANO where COD_EMP = :p0 and REDUZ = :p1"),
                      {Company, QString::fromLatin1(reduz)}, b.database.get(), b.transaction.get()).toInt();
    };

    // One after the other: the second desk still proposes from the chart it read.
    ChartMaintenance(atA).save(account("1.1.1.01.003", "2"));
    EXPECT_EQ(refused(atB, account("1.1.1.01.004", "2")), reducedCodeTakenMessage());

    // At the same moment: the first desk's row is written but not committed.
    Query pending(a.database.get(), a.transaction.get());
    pending.setSql(QStringLiteral("insert into C_PLANO (COD_EMP, N_CONTA, GRAU, REDUZ, ID_PLANO) values "
                                  "(:emp, '1.1.1.01.005', 5, '3     ', gen_id(GEN_C_PLANO, 1))"));
    pending.setParam(QStringLiteral("emp"), Company);
    pending.exec();
    EXPECT_EQ(refused(atB, account("1.1.1.01.006", "3")), reducedCodeTakenMessage());
    a.transaction->commitRetaining();
    EXPECT_EQ(refused(atB, account("1.1.1.01.006", "3")), reducedCodeTakenMessage());
    EXPECT_TRUE(refused(atB, account("1.1.1.01.006", "4")).isEmpty());

    b.transaction->commitRetaining();
    for (const char *code : {"1", "2", "3", "4"})
        EXPECT_EQ(holders(code), 1) << code;
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_PLANO where COD_EMP = :p0 and N_CONTA in "
                                    "('1.1.1.01.004', '1.1.1.01.006')"),
                     {Company}, b.database.get(), b.transaction.get()).toInt(), 1);
}
