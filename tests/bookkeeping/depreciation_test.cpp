#include "bk_fixture.h"
#include "tests/support/TestPaths.h"

#include "bookkeeping/Depreciation.h"

#include "bookkeeping/DepreciationPrints.h"
#include "platform/print/TextPrintJob.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace kx::bookkeeping;
using Status = Depreciation::PostingStatus;
using Stop = Depreciation::CalculationStop;

// Company 7 with two asset accounts, their contra accounts and the expense.
class DepreciationTest : public BooksTest
{
protected:
    static inline const QString Moveis = QStringLiteral("1.2.1.01.001");
    static inline const QString Veiculos = QStringLiteral("1.2.1.01.002");
    static inline const QString MoveisEscritorio = QStringLiteral("1.2.1.01.003");
    static inline const QString DepMoveis = QStringLiteral("1.2.1.02.001");
    static inline const QString DepVeiculos = QStringLiteral("1.2.1.02.002");
    static inline const QString Despesa = QStringLiteral("3.2.1.01.001");

    void SetUp() override
    {
        BooksTest::SetUp();
        addAccount(QStringLiteral("1.2"), 2, QStringLiteral("IMOBILIZADO"));
        addAccount(Moveis, 5, QStringLiteral("MOVEIS E UTENSILIOS"));
        addAccount(Veiculos, 5, QStringLiteral("VEICULOS"));
        addAccount(DepMoveis, 5, QStringLiteral("(-) MOVEIS E UTENSILIOS"));
        addAccount(DepVeiculos, 5, QStringLiteral("(-) VEICULOS"));
        addAccount(Despesa, 5, QStringLiteral("DEPRECIACAO"));
        setRate(Moveis, 10);
        setRate(Veiculos, 20);
    }

    void setRate(const QString &account, double rate)
    {
        exec(QStringLiteral("update C_PLANO set TAXADEP = :p0 where COD_EMP = :p1 and N_CONTA = :p2"),
             {rate, Company, account});
    }

    void addAsset(const QString &code, const QVariant &account, const QVariant &acquired, double value,
                  const QVariant &writeOff = QVariant())
    {
        exec(QStringLiteral("insert into F_ENTRADA_BEM (ID, COD_EMP, COD_BEM, ORDEM, DESCRICAO, N_CONTA, "
                            "DATA_AQUISICAO, VALOR_AQUISICAO, DATA_BAIXA) values (gen_id(GEN_F_ENTRADA_BEM, 1), "
                            ":p0, :p1, 1, 'BEM', :p2, :p3, :p4, :p5)"),
             {Company, code, account, acquired.isNull() ? QVariant() : QVariant(QDateTime(acquired.toDate(), QTime())),
              value, writeOff.isNull() ? QVariant() : QVariant(QDateTime(writeOff.toDate(), QTime()))});
    }

    static DepreciableAccount account(const QString &code, const QString &title, double rate)
    {
        return {code, title, 5, rate, false};
    }
    QList<DepreciableAccount> both() const
    {
        return {account(Moveis, QStringLiteral("MOVEIS E UTENSILIOS"), 10), account(Veiculos, QStringLiteral("VEICULOS"), 20)};
    }

    Depreciation::PostingRequest request(int first, int last, QList<DepreciableAccount> accounts = {})
    {
        Depreciation::PostingRequest r;
        r.accounts = accounts.isEmpty() ? both() : accounts;
        r.firstMonth = first;
        r.lastMonth = last;
        r.debitAccount = Despesa;
        r.historico = QStringLiteral(" DEPRECIACAO DO MES ");
        return r;
    }

    // Answers to the two questions about earlier postings, and what was asked.
    Depreciation::PostingQuestions answers(bool append, bool remove)
    {
        Depreciation::PostingQuestions q;
        q.appendToExisting = [this, append](const QString &text) {
            asked << text;
            return append;
        };
        q.deleteExisting = [this, remove](const QString &text) {
            asked << text;
            return remove;
        };
        return q;
    }

    Depreciation depreciation() { return Depreciation(ledger, 3, log.filePath(QStringLiteral("Kordex.log"))); }

    int depRows() { return scalar(QStringLiteral("select count(*) from C_LANCAMENTOS where LOTE = 'DEP'")).toInt(); }

    // "N_LANCE LOTED N_CONTA debit credit" of every DEP row.
    QStringList depLines()
    {
        Query q(db.database(), db.transaction());
        q.setSql(QStringLiteral("select N_LANCE, LOTED, N_CONTA, VR_DEBITO, VR_CREDITO, DATAL, HISTORICO "
                                "from C_LANCAMENTOS where LOTE = 'DEP' order by N_LANCE"));
        q.open();
        QStringList lines;
        for (; !q.eof(); q.next())
            lines << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                         .arg(q.asInteger(QStringLiteral("N_LANCE")))
                         .arg(q.asInteger(QStringLiteral("LOTED")))
                         .arg(q.asString(QStringLiteral("N_CONTA")).trimmed())
                         .arg(q.asDouble(QStringLiteral("VR_DEBITO")))
                         .arg(q.asDouble(QStringLiteral("VR_CREDITO")))
                         .arg(q.asDate(QStringLiteral("DATAL")).toString(QStringLiteral("dd/MM")))
                         .arg(q.asString(QStringLiteral("HISTORICO")));
        return lines;
    }

    QTemporaryDir log;
    QStringList asked;
};

TEST_F(DepreciationTest, CalculationStoresEveryQuotaOfTheLifeYearByYear)
{
    addAsset(QStringLiteral("00001"), Moveis, QDate(2020, 3, 20), 12000);
    addAsset(QStringLiteral("00002"), Moveis, QDate(2021, 5, 2), 2400, QDate(2021, 7, 10));
    // Rows of an earlier calculation are replaced, not added to.
    exec(QStringLiteral("insert into C_MAPADEP (COD_EMP, N_CONTA, COD_BEM, ANO, DP01) values (7, :p0, '00009', 2019, 5)"),
         {Moveis});

    const auto result = depreciation().calculate({account(Moveis, QStringLiteral("MOVEIS E UTENSILIOS"), 10)});
    EXPECT_EQ(result.stop, Stop::None);
    EXPECT_EQ(result.accounts, 1);

    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_MAPADEP where COD_BEM = '00009'")).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("select min(ANO) || '-' || max(ANO) || '/' || count(*) from C_MAPADEP "
                                    "where COD_BEM = '00001'")).toString(),
              QStringLiteral("2020-2030/11"));
    const QString quotas = QStringLiteral(
        "select sum((case when DP01 is null then 0 else 1 end) + (case when DP02 is null then 0 else 1 end) + "
        "(case when DP03 is null then 0 else 1 end) + (case when DP04 is null then 0 else 1 end) + "
        "(case when DP05 is null then 0 else 1 end) + (case when DP06 is null then 0 else 1 end) + "
        "(case when DP07 is null then 0 else 1 end) + (case when DP08 is null then 0 else 1 end) + "
        "(case when DP09 is null then 0 else 1 end) + (case when DP10 is null then 0 else 1 end) + "
        "(case when DP11 is null then 0 else 1 end) + (case when DP12 is null then 0 else 1 end)) "
        "from C_MAPADEP where COD_BEM = :p0");
    EXPECT_EQ(scalar(quotas, {QStringLiteral("00001")}).toInt(), 120);
    EXPECT_EQ(scalar(quotas, {QStringLiteral("00002")}).toInt(), 2); // May and June 2021
    EXPECT_TRUE(scalar(QStringLiteral("select DP02 from C_MAPADEP where COD_BEM = '00001' and ANO = 2020")).isNull());
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select DP03 from C_MAPADEP where COD_BEM = '00001' and ANO = 2020")).toDouble(), 100);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select DP02 from C_MAPADEP where COD_BEM = '00001' and ANO = 2030")).toDouble(), 100);
    EXPECT_TRUE(scalar(QStringLiteral("select DP03 from C_MAPADEP where COD_BEM = '00001' and ANO = 2030")).isNull());
    EXPECT_TRUE(scalar(QStringLiteral("select DP07 from C_MAPADEP where COD_BEM = '00002' and ANO = 2021")).isNull());
}

TEST_F(DepreciationTest, CalculationRefusesBeforeWritingAnything)
{
    exec(QStringLiteral("insert into C_MAPADEP (COD_EMP, N_CONTA, COD_BEM, ANO, DP01) values (7, :p0, '00001', 2024, 5)"),
         {Moveis});
    auto mapUntouched = [this] {
        return scalar(QStringLiteral("select DP01 from C_MAPADEP where COD_BEM = '00001' and ANO = 2024")).toDouble() == 5;
    };

    addAsset(QStringLiteral("00001"), Moveis, QDate(2024, 1, 5), 1200);
    auto tooHigh = depreciation().calculate({account(Moveis, QStringLiteral("MOVEIS E UTENSILIOS"), 150)});
    EXPECT_EQ(tooHigh.stop, Stop::RateTooHigh);
    EXPECT_TRUE(tooHigh.message.contains(QStringLiteral("1.2.1.01.001-MOVEIS E UTENSILIOS")));
    EXPECT_TRUE(mapUntouched());

    addAsset(QStringLiteral("00001"), Moveis, QDate(2024, 2, 5), 300);
    auto duplicated = depreciation().calculate({account(Moveis, QStringLiteral("MOVEIS E UTENSILIOS"), 10)});
    EXPECT_EQ(duplicated.stop, Stop::DuplicateAsset);
    EXPECT_EQ(duplicated.message, QStringLiteral("Existe Duplicidade de bens lançados, exclua e retorne\r\nConta: "
                                                 "1.2.1.01.001\r\nBem: 00001\r\nData aquisição: 05/02/2024"));
    EXPECT_TRUE(mapUntouched());

    addAsset(QStringLiteral("00003"), QVariant(), QDate(2024, 2, 5), 300);
    auto orphan = depreciation().calculate({account(Moveis, QStringLiteral("MOVEIS E UTENSILIOS"), 10)});
    EXPECT_EQ(orphan.stop, Stop::AssetsWithoutAccount);
    EXPECT_EQ(depreciation().assetsWithoutAccountOrDate().size(), 1);
    EXPECT_TRUE(mapUntouched());
}

TEST_F(DepreciationTest, CounterpartIsTheContraAccountOfTheSameTitleOnly)
{
    const int grade = 5;
    // A longer title that contains the asset's own comes second in code order.
    addAccount(MoveisEscritorio, 5, QStringLiteral("MOVEIS E UTENSILIOS DE ESCRITORIO"));
    auto c = findDepreciationCounterpart(ledger, Moveis, QStringLiteral("Moveis e Utensilios"), grade);
    EXPECT_EQ(c.status, DepreciationCounterpart::Status::Found);
    EXPECT_EQ(c.code, DepMoveis);

    // A title with a wildcard of SQL matches nothing by accident.
    EXPECT_EQ(findDepreciationCounterpart(ledger, Moveis, QStringLiteral("%"), grade).status,
              DepreciationCounterpart::Status::Missing);

    addAccount(QStringLiteral("1.2.1.02.009"), 5, QStringLiteral("(-)VEICULOS"));
    c = findDepreciationCounterpart(ledger, Veiculos, QStringLiteral("VEICULOS"), grade);
    EXPECT_EQ(c.status, DepreciationCounterpart::Status::Ambiguous);
    EXPECT_EQ(c.candidates, (QStringList{DepVeiculos, QStringLiteral("1.2.1.02.009")}));

    // Only a bare twin of the title: accepted, as the message says.
    addAccount(QStringLiteral("1.2.1.01.004"), 5, QStringLiteral("COMPUTADORES"));
    addAccount(QStringLiteral("1.2.1.02.004"), 5, QStringLiteral("COMPUTADORES"));
    c = findDepreciationCounterpart(ledger, QStringLiteral("1.2.1.01.004"), QStringLiteral("COMPUTADORES"), grade);
    EXPECT_EQ(c.code, QStringLiteral("1.2.1.02.004"));
}

TEST_F(DepreciationTest, TwoMonthsOfTwoAccountsGiveFourLotsAfterTheYearsLargestNumber)
{
    addEntry(QDate(Year, 1, 10), Caixa, 50.0, QVariant(), 7, 7);
    addAsset(QStringLiteral("00001"), Moveis, QDate(2023, 6, 1), 12000);
    addAsset(QStringLiteral("00002"), Veiculos, QDate(2024, 1, 20), 30000);

    const auto r = depreciation().post(request(1, 2), answers(true, true));
    EXPECT_EQ(r.status, Status::Posted) << r.message.toStdString();
    EXPECT_EQ(r.lots, 4);
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(depLines(), (QStringList{
                              QStringLiteral("8 8 3.2.1.01.001 100 0 31/01 DEPRECIACAO DO MES"),
                              QStringLiteral("9 8 1.2.1.02.001 0 100 31/01 DEPRECIACAO DO MES"),
                              QStringLiteral("10 10 3.2.1.01.001 100 0 29/02 DEPRECIACAO DO MES"),
                              QStringLiteral("11 10 1.2.1.02.001 0 100 29/02 DEPRECIACAO DO MES"),
                              QStringLiteral("12 12 3.2.1.01.001 500 0 31/01 DEPRECIACAO DO MES"),
                              QStringLiteral("13 12 1.2.1.02.002 0 500 31/01 DEPRECIACAO DO MES"),
                              QStringLiteral("14 14 3.2.1.01.001 500 0 29/02 DEPRECIACAO DO MES"),
                              QStringLiteral("15 14 1.2.1.02.002 0 500 29/02 DEPRECIACAO DO MES")}));
    // The balances follow the rows.
    EXPECT_DOUBLE_EQ(figure(Despesa, QStringLiteral("V_DEB_01")), 600);
    EXPECT_DOUBLE_EQ(figure(Despesa, QStringLiteral("S_ATU_02")), 1200);
    EXPECT_DOUBLE_EQ(figure(DepVeiculos, QStringLiteral("V_CRE_02")), 500);
    EXPECT_DOUBLE_EQ(figure(DepMoveis, QStringLiteral("S_ATU_02")), -200);
}

// A balance another desk holds does not undo a posted month: the lots stay
// and the result says their balances wait for a rebuild.
TEST_F(DepreciationTest, PostingWithABalanceHeldElsewhereSaysTheBalancesAreOutdated)
{
    if (!shareThroughServer())
        GTEST_SKIP() << "no Firebird server on this machine";
    addAsset(QStringLiteral("00001"), Moveis, QDate(2023, 6, 1), 12000);
    setOpening(Despesa, 0);
    db.transaction()->commitRetaining();
    const QList<DepreciableAccount> moveis{account(Moveis, QStringLiteral("MOVEIS E UTENSILIOS"), 10)};
    {
        auto other = holdBalance(Despesa);
        const auto r = depreciation().post(request(1, 1, moveis), answers(true, true));
        EXPECT_EQ(r.status, Status::Posted) << r.message.toStdString();
        EXPECT_EQ(r.lots, 1);
        EXPECT_TRUE(r.balancesOutdated);
    }
    EXPECT_EQ(committed(QStringLiteral("select count(*) from C_LANCAMENTOS where LOTE = 'DEP'")).toInt(), 2);

    const auto r = depreciation().post(request(2, 2, moveis), answers(true, true));
    EXPECT_EQ(r.lots, 1);
    EXPECT_FALSE(r.balancesOutdated);
}

TEST_F(DepreciationTest, EarlierPostingsOfThePeriodAreKeptReplacedOrAddedTo)
{
    addAsset(QStringLiteral("00001"), Moveis, QDate(2023, 6, 1), 12000);
    const QList<DepreciableAccount> moveis{account(Moveis, QStringLiteral("MOVEIS E UTENSILIOS"), 10)};
    ASSERT_EQ(depreciation().post(request(1, 12, moveis), answers(true, true)).lots, 12);
    ASSERT_EQ(depRows(), 24);

    const auto no = depreciation().post(request(1, 12, moveis), answers(false, true));
    EXPECT_EQ(no.status, Status::Declined);
    EXPECT_EQ(depRows(), 24);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0], QStringLiteral("Já Existe Lancamento neste período:01 a 12.\r\nDeseja anexar novos registros a ele ? "));

    asked.clear();
    const auto replaced = depreciation().post(request(1, 12, moveis), answers(true, true));
    EXPECT_EQ(replaced.deleted, 24);
    EXPECT_EQ(depRows(), 24);
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[1], QStringLiteral("Já Existe Lancamento neste período:01 a 12.\r\nDeseja eliminar os registros existentes ? "));
    EXPECT_DOUBLE_EQ(figure(Despesa, QStringLiteral("S_ATU_12")), 1200);
    QFile f(log.filePath(QStringLiteral("Kordex.log")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().count("(confirmado pelo usu"), 24);

    depreciation().post(request(3, 3, moveis), answers(true, false));
    EXPECT_EQ(depRows(), 26);
    EXPECT_DOUBLE_EQ(figure(Despesa, QStringLiteral("V_DEB_03")), 200);
}

// Another desk posts the same period while this one asks about its earlier
// rows: kept, this desk would post a second year beside the other's; it
// stops instead, or replaces them when told to eliminate the earlier rows.
TEST_F(DepreciationTest, TwoDesksPostingOnePeriodAtOnceNeverPostItTwice)
{
    if (!shareThroughServer())
        GTEST_SKIP() << "no Firebird server on this machine";
    addAsset(QStringLiteral("00001"), Moveis, QDate(2023, 6, 1), 12000);
    db.transaction()->commitRetaining();
    const QList<DepreciableAccount> moveis{account(Moveis, QStringLiteral("MOVEIS E UTENSILIOS"), 10)};
    ASSERT_EQ(depreciation().post(request(1, 12, moveis), answers(true, true)).lots, 12);

    const struct { bool eliminate; Status status; int lots; } cases[] = {
        {false, Status::ChangedElsewhere, 0},
        {true, Status::Posted, 12},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.eliminate);
        Depreciation::PostingQuestions q = answers(true, c.eliminate);
        q.deleteExisting = [&](const QString &) {
            // Meanwhile the other desk replaces the period's rows.
            auto other = otherDesk();
            const Ledger elsewhere{other->database.get(), other->transaction.get(), Company, Year};
            Depreciation::PostingQuestions yes;
            yes.appendToExisting = yes.deleteExisting = [](const QString &) { return true; };
            EXPECT_EQ(Depreciation(elsewhere, 4, log.filePath(QStringLiteral("Kordex.log")))
                          .post(request(1, 12, moveis), yes)
                          .lots,
                      12);
            other->transaction->commit();
            return c.eliminate;
        };
        const auto r = depreciation().post(request(1, 12, moveis), q);
        EXPECT_EQ(r.status, c.status) << r.message.toStdString();
        EXPECT_EQ(r.lots, c.lots);
        if (c.status == Status::ChangedElsewhere)
            EXPECT_EQ(r.message, Depreciation::changedElsewhereMessage());
        EXPECT_EQ(committed(QStringLiteral("select count(*) from C_LANCAMENTOS where LOTE = 'DEP'")).toInt(), 24);
        EXPECT_DOUBLE_EQ(committedFigure(Despesa, "S_ATU_12").toDouble(), 1200);
    }
}

TEST_F(DepreciationTest, NothingIsPostedWhenAnyCheckFails)
{
    addAsset(QStringLiteral("00001"), Moveis, QDate(2023, 6, 1), 12000);
    addAsset(QStringLiteral("00002"), Veiculos, QDate(2023, 6, 1), 12000);

    // The second account lacks its contra account: the first is not posted either.
    exec(QStringLiteral("update C_PLANO set TITULO = 'DEPRECIACAO ACUMULADA' where N_CONTA = :p0"), {DepVeiculos});
    auto r = depreciation().post(request(1, 12), answers(true, true));
    EXPECT_EQ(r.status, Status::NoCounterpart);
    EXPECT_EQ(r.message, missingCounterpartMessage(QStringLiteral("VEICULOS")));
    EXPECT_EQ(depRows(), 0);
    exec(QStringLiteral("update C_PLANO set TITULO = '(-) VEICULOS' where N_CONTA = :p0"), {DepVeiculos});

    QList<DepreciableAccount> high = both();
    high[1].rate = 100.5;
    EXPECT_EQ(depreciation().post(request(1, 12, high), answers(true, true)).status, Status::RateTooHigh);
    EXPECT_EQ(depreciation().post(request(5, 4), answers(true, true)).status, Status::InvalidMonths);
    EXPECT_EQ(depreciation().post(request(0, 4), answers(true, true)).status, Status::InvalidMonths);
    auto noDebit = request(1, 12);
    noDebit.debitAccount = Disponivel; // synthetic
    EXPECT_EQ(depreciation().post(noDebit, answers(true, true)).status, Status::InvalidDebit);
    noDebit.debitAccount.clear();
    EXPECT_EQ(depreciation().post(noDebit, answers(true, true)).status, Status::InvalidDebit);
    EXPECT_EQ(depRows(), 0);

    // A closed year takes no posting, not even into a month before the closing.
    addEntry(QDate(Year, 12, 31), Caixa, 1.0, QVariant(), 1, 1, QStringLiteral("F12"));
    EXPECT_EQ(depreciation().post(request(1, 1), answers(true, true)).status, Status::ClosedYear);
    EXPECT_EQ(depRows(), 0);
    // The end of activities closes the year at its month's closing lot.
    exec(QStringLiteral("update C_LANCAMENTOS set LOTE = 'F06' where LOTE = 'F12'"));
    auto ended = request(1, 1);
    ended.endOfActivity = QDate(Year, 6, 30);
    EXPECT_EQ(depreciation().post(ended, answers(true, true)).status, Status::ClosedYear);
    ended.endOfActivity = QDate();
    EXPECT_EQ(depreciation().post(ended, answers(true, true)).status, Status::Posted);
    EXPECT_EQ(depRows(), 4);
}

TEST_F(DepreciationTest, MonthWithoutDepreciationGetsNoLot)
{
    addAsset(QStringLiteral("00001"), Moveis, QDate(2024, 3, 20), 12000, QDate(2024, 5, 2));
    const auto r = depreciation().post(request(1, 12, {account(Moveis, QStringLiteral("MOVEIS E UTENSILIOS"), 10)}),
                                       answers(true, true));
    EXPECT_EQ(r.lots, 2); // March and April
    EXPECT_EQ(depLines().first().section(QLatin1Char(' '), 5, 5), QStringLiteral("31/03"));
}

// --- prints --------------------------------------------------------------------

namespace {

QByteArray golden(const QString &name)
{
    QFile f((kx::test::fixturesDir() + QStringLiteral("/bookkeeping/depreciation/")) + name);
    if (!f.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "sem o arquivo " << name.toStdString();
    return f.readAll();
}

// On a mismatch the text produced is left beside the temporary files for review.
void keepProduced(const QString &name, const QByteArray &bytes)
{
    QFile f(QDir::temp().filePath(name + QStringLiteral(".obtido")));
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

} // namespace

class DepreciationPrintsTest : public DepreciationTest
{
protected:
    void SetUp() override
    {
        DepreciationTest::SetUp();
        addAsset(QStringLiteral("00001"), Moveis, QDate(2020, 3, 20), 12000);
        addAsset(QStringLiteral("00002"), Moveis, QDate(2021, 8, 15), 1234.56, QDate(2023, 3, 10));
        addAsset(QStringLiteral("00003"), Veiculos, QDate(2024, 1, 31), 45000);
        exec(QStringLiteral("update F_ENTRADA_BEM set DESCRICAO = :p0, DATA_INICIO_DEP = :p1 where COD_BEM = '00001'"),
             {QStringLiteral("MESA DE REUNIÃO"), QDateTime(QDate(2020, 4, 1), QTime())});
        exec(QStringLiteral("update F_ENTRADA_BEM set DESCRICAO = :p0 where COD_BEM = '00003'"),
             {QStringLiteral("CAMINHÃO BAÚ MERCEDES-BENZ ACCELO 1016 ANO 2023")});
        ASSERT_EQ(depreciation().calculate(both()).stop, Stop::None);
    }

    void expectGolden(const kx::print::TextPrintJob &job, const QString &name)
    {
        const QByteArray expected = golden(name);
        EXPECT_EQ(job.plainTextBytes(), expected);
        if (job.plainTextBytes() != expected)
            keepProduced(name, job.plainTextBytes());
    }
};

TEST_F(DepreciationPrintsTest, MapMatchesTheModel)
{
    const QList<MapAccount> map = loadDepreciationMap(ledger, both());
    ASSERT_EQ(map.size(), 2);
    // March 2020 at 10 %: years 2020 to 2030, March..December then January and February.
    const QList<MapYear> &years = map[0].assets[0].years;
    ASSERT_EQ(years.size(), 11);
    EXPECT_EQ(years.first().year, 2020);
    EXPECT_EQ(years.last().year, 2030);
    EXPECT_DOUBLE_EQ(years.first().months[1], 0);
    EXPECT_DOUBLE_EQ(years.first().months[2], 100);
    EXPECT_DOUBLE_EQ(years.last().months[1], 100);
    EXPECT_DOUBLE_EQ(years.last().months[2], 0);
    // The summary adds both assets month by month.
    EXPECT_DOUBLE_EQ(map[0].summary[1].months[7], 100 + 10.29);

    kx::print::TextPrintJob job;
    writeDepreciationMap(job, {QStringLiteral("7"), QStringLiteral("PADARIA LTDA")}, Year, map);
    EXPECT_EQ(job.pageCount(), 2);
    expectGolden(job, QStringLiteral("mapa.txt"));
}

TEST_F(DepreciationPrintsTest, LedgerMatchesTheModel)
{
    addAccount(QStringLiteral("1.2.1.01.005"), 5, QStringLiteral("COMPUTADORES"));
    addAsset(QStringLiteral("00004"), QStringLiteral("1.2.1.01.005"), QDate(2015, 2, 1), 3000);
    QList<DepreciableAccount> accounts = both();
    // Fully depreciated before the year: nothing to show, no page taken.
    accounts.insert(1, account(QStringLiteral("1.2.1.01.005"), QStringLiteral("COMPUTADORES"), 20));
    // No assets at all: left out.
    accounts.append(account(QStringLiteral("1.2.1.01.006"), QStringLiteral("TERRENOS"), 4));

    const QList<LedgerAccount> list = loadAssetLedger(ledger, accounts);
    ASSERT_EQ(list.size(), 3);
    // The quotas as posted; the asset written off in 2023 is no longer on the books.
    EXPECT_NEAR(list[0].totals.openingBalance(), 12000 - 46 * 100.0, 1e-9);

    kx::print::TextPrintJob job;
    writeAssetLedger(job, QStringLiteral(" PADARIA LTDA "), Year, list);
    EXPECT_EQ(job.pageCount(), 2);
    expectGolden(job, QStringLiteral("razonete.txt"));
}

TEST_F(DepreciationPrintsTest, MapOfManyAssetsBreaksThePageAndRepeatsTheHeader)
{
    for (int i = 5; i <= 9; ++i)
        addAsset(QStringLiteral("0000%1").arg(i), Moveis, QDate(2015 + i, 1, 1), 1200);
    ASSERT_EQ(depreciation().calculate(both()).stop, Stop::None);
    QList<MapAccount> map = loadDepreciationMap(ledger, both());
    map.removeLast();

    kx::print::TextPrintJob job;
    writeDepreciationMap(job, {QStringLiteral("7"), QStringLiteral("PADARIA LTDA")}, Year, map);
    ASSERT_GE(job.pageCount(), 3);
    for (int page = 1; page <= job.pageCount(); ++page) {
        EXPECT_TRUE(job.lineText(page, 4).endsWith(QStringLiteral("Pagina: %1 |").arg(page, 4, 10, QLatin1Char('0'))))
            << page;
        EXPECT_TRUE(job.lineText(page, 6).contains(QStringLiteral("1.2.1.01.001 - MOVEIS E UTENSILIOS")));
    }
    // No line past the right edge of the table.
    for (int page = 1; page <= job.pageCount(); ++page)
        for (int line = 1; line <= 66; ++line)
            EXPECT_LE(job.lineText(page, line).size(), 137);
}
