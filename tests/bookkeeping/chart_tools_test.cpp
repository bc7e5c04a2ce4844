#include "bk_fixture.h"
#include "tests/support/TestPaths.h"

#include "bookkeeping/ChartTemplates.h"
#include "bookkeeping/ChartTools.h"
#include "bookkeeping/OpeningBalances.h"
#include "platform/db/DbError.h"

#include <map>

using namespace kx::chart;

namespace {

std::vector<ChartEntry> chartOf(std::initializer_list<std::pair<const char *, int>> rows)
{
    std::vector<ChartEntry> chart;
    for (const auto &[code, grade] : rows)
        chart.push_back({QString::fromLatin1(code), QStringLiteral("CONTA"), grade});
    return chart;
}

std::map<QString, QString> asMap(const std::vector<CodeChange> &changes)
{
    std::map<QString, QString> m;
    for (const CodeChange &c : changes)
        m[c.from] = c.to;
    return m;
}

using Pairs = std::map<QString, QString>;

} // namespace

// Digits below were worked out by hand with weights 2..9 from the right.
TEST(ChartToolsPlan, FitToMaskRenumbersUnderEachParentAndDropsDigits)
{
    const auto chart = chartOf({{"1.1.1.01.", 4}, {"1.1.1.01.001-2", 5}, {"1.1.1.01.005", 5}, {"1.1.1.01.009-8", 5},
                                {"1.1.1.02.", 4}, {"1.1.1.02.004", 5}, {"1.1.1.2.7", 5}});
    EXPECT_EQ(asMap(fitToMask(chart, DefaultMask, 5)),
              (Pairs{{"1.1.1.01.001-2", "1.1.1.01.001"}, {"1.1.1.01.005", "1.1.1.01.002"},
                     {"1.1.1.01.009-8", "1.1.1.01.003"}, {"1.1.1.02.004", "1.1.1.02.001"},
                     {"1.1.1.2.7", "1.1.1.02.002"}}));
    // Already fitted and in sequence: nothing to do.
    EXPECT_TRUE(fitToMask(chartOf({{"2.1.1.01.", 4}, {"2.1.1.01.001", 5}, {"2.1.1.01.002", 5}}), DefaultMask, 5).empty());
}

TEST(ChartToolsPlan, CheckDigitsAreRecomputedOnlyWhereWrongOrMissing)
{
    const auto chart = chartOf({{"1.1.1.01.", 4},
                                {"1.1.1.01.001-9", 5}, // wrong digit
                                {"1.1.1.01.002-1", 5}, // right already
                                {"3.1.1.01.001", 5},   // none yet
                                {"3.1.1.01", 5}});     // short: left alone
    EXPECT_EQ(asMap(newCheckDigits(chart, DefaultMask, 5)),
              (Pairs{{"1.1.1.01.001-9", "1.1.1.01.001-2"}, {"3.1.1.01.001", "3.1.1.01.001-6"}}));
}

TEST(ChartToolsPlan, GradeFiveWidensOnlyCodesWithCheckDigitUnderTheDefaultMask)
{
    EXPECT_EQ(widenedCode(QStringLiteral("1.1.1.01.001-2")), QStringLiteral("1.1.1.01.0001-6"));
    EXPECT_EQ(widenedCode(QStringLiteral("1.1.1.01.002-1")), QStringLiteral("1.1.1.01.0002-4"));
    const auto chart = chartOf({{"1.1.1.01.", 4}, {"1.1.1.01.001-2", 5}, {"1.1.1.01.003", 5}});
    EXPECT_EQ(asMap(widenGradeFive(chart, DefaultMask)), (Pairs{{"1.1.1.01.001-2", "1.1.1.01.0001-6"}}));
    EXPECT_TRUE(widenGradeFive(chart, QStringLiteral("9.9.99.999")).empty());
}

TEST(ChartToolsPlan, SuppliersAreNumberedAfterTheWellFormedOnes)
{
    std::vector<ChartEntry> chart = chartOf({{"1.1.1.01.", 4}, {"1.1.1.01.7", 5}});
    chart.push_back({QStringLiteral("2.1.1.01."), QStringLiteral("Fornecedores"), 4});
    for (const char *code : {"2.1.1.01.001-4", "2.1.1.01.002-2", "2.1.1.01.003-1", "2.1.1.01.004-9",
                             "2.1.1.01.005-7", "2.1.1.01.77", "2.1.1.01.9"})
        chart.push_back({QString::fromLatin1(code), QStringLiteral("X"), 5});
    chart.push_back({QStringLiteral("2.1.1.02.1"), QStringLiteral("FORA DO GRUPO"), 5});

    CodeSettings digits{DefaultMask, true};
    SupplierPlan plan = renumberSuppliers(chart, digits, 5);
    ASSERT_TRUE(plan.found);
    EXPECT_EQ(plan.group.code, QStringLiteral("2.1.1.01."));
    EXPECT_EQ(asMap(plan.changes), (Pairs{{"2.1.1.01.77", "2.1.1.01.026-0"}, {"2.1.1.01.9", "2.1.1.01.027-8"}}));
    for (const CodeChange &c : plan.changes)
        EXPECT_EQ(c.grade, 5);

    CodeSettings wide{WideMask, false};
    plan = renumberSuppliers(chart, wide, 5);
    // Under the wider mask none of them is well formed, so numbering starts at 21.
    EXPECT_EQ(plan.changes.front().to, QStringLiteral("2.1.1.01.0021"));

    chart.erase(chart.begin() + 2);
    EXPECT_FALSE(renumberSuppliers(chart, digits, 5).found);
}

TEST(ChartToolsPlan, CollisionsAreFoundAndSwapsAreNot)
{
    const auto chart = chartOf({{"1.1.1.01.001", 5}, {"1.1.1.01.002", 5}, {"1.1.1.01.003", 5}});
    const struct { std::vector<CodeChange> changes; size_t collisions; } cases[] = {
        {{{"1.1.1.01.001", "1.1.1.01.002"}}, 1},                                   // onto a staying account
        {{{"1.1.1.01.001", "1.1.1.01.002"}, {"1.1.1.01.002", "1.1.1.01.001"}}, 0}, // swap
        {{{"1.1.1.01.001", "1.1.1.01.009"}, {"1.1.1.01.003", "1.1.1.01.009"}}, 1}, // two onto one
        {{{"1.1.1.01.003", "1.1.1.01.002"}, {"1.1.1.01.002", "1.1.1.01.004"}}, 0}, // chain
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(collisions(chart, cases[i].changes).size(), cases[i].collisions) << "caso " << i;
    const auto found = collisions(chart, cases[0].changes);
    EXPECT_EQ(found.front().holder, QStringLiteral("1.1.1.01.002"));
    EXPECT_TRUE(found.front().message().contains(QStringLiteral("1.1.1.01.001")));
}

// A chart with entries, counterparts, balances of two years, standard
// descriptions, assets and every other place that names an account.
class ChartToolsTest : public BooksTest
{
protected:
    static constexpr int Other = 8;

    // Every place holding an account code, written out here on purpose.
    static inline const std::vector<std::pair<QString, QString>> Places = {
        {"C_PLANO", "N_CONTA"},      {"C_PLANOAUX", "N_CONTA"},    {"C_LANCAMENTOS", "N_CONTA"},
        {"C_LANCAMENTOS", "CPARTI"}, {"C_HISTORICO", "CONTAD"},    {"C_HISTORICO", "CONTAC"},
        {"C_HISTORICO", "CONTAR"},   {"F_ENTRADA_BEM", "N_CONTA"}, {"C_CONC", "N_CONTA"},
        {"C_MAPADEP", "N_CONTA"},    {"C_DFC", "N_CONTA"},         {"C_DR_CONTAS", "R_CONTA"},
        {"X_CAP", "CONTAV_IMP"},     {"X_CAP", "CONTAP_IMP"},      {"X_CON", "CONTAV_IMP"},
        {"X_CON", "CONTAP_IMP"}};

    void SetUp() override
    {
        BooksTest::SetUp();
        addAccount(QStringLiteral("1.1.1.01."), 4, QStringLiteral("CAIXA E BANCOS"));
        exec(QStringLiteral("delete from C_PLANO where COD_EMP = :p0 and N_CONTA = :p1"), {Company, Disponivel});
        for (int company : {Company, Other})
            addReferences(company);
    }

    void addReferences(int company)
    {
        int n = 0;
        for (int year : {Year - 1, Year}) {
            ++n;
            addEntry(QDate(year, 5, 2), Caixa, 100.0, QVariant(), n, n, QVariant(), company);
            exec(QStringLiteral("update C_LANCAMENTOS set CPARTI = :p0 where N_LANCE = :p1 and COD_EMP = :p2"),
                 {Receita, n, company});
            ++n;
            addEntry(QDate(year, 5, 2), Receita, QVariant(), 100.0, n, n, QVariant(), company);
            exec(QStringLiteral("update C_LANCAMENTOS set CPARTI = :p0 where N_LANCE = :p1 and COD_EMP = :p2"),
                 {Caixa, n, company});
            for (const QString &account : {Caixa, Banco, Receita})
                exec(QStringLiteral("insert into C_PLANOAUX (ID, COD_EMP, N_CONTA, ANO, ID_PLANO, S_ANT_01) "
                                    "values (gen_id(GEN_C_PLANOAUX, 1), :p0, :p1, :p2, 0, 1)"),
                     {company, account, year});
        }
        exec(QStringLiteral("insert into C_HISTORICO (COD_EMP, COD_HIST, COD_LOTE, CONTAD, CONTAC, CONTAR) "
                            "values (:p0, '001', '001', :p1, :p2, :p3)"),
             {company, Caixa, Receita, Banco});
        exec(QStringLiteral("insert into F_ENTRADA_BEM (ID, COD_EMP, COD_BEM, N_CONTA) "
                            "values (gen_id(GEN_F_ENTRADA_BEM, 1), :p0, '1', :p1)"),
             {company, Banco});
        exec(QStringLiteral("insert into C_CONC (ID, COD_EMP, DOC, DATAV, VALOR, N_CONTA) "
                            "values (gen_id(GEN_C_CONC, 1), :p0, '123', '2024-01-10', 10, :p1)"),
             {company, Fornecedor});
        exec(QStringLiteral("insert into C_MAPADEP (COD_EMP, N_CONTA, COD_BEM, ANO) values (:p0, :p1, '1', 2024)"),
             {company, Banco});
        exec(QStringLiteral("insert into C_DFC (ID, COD_EMP, ID_GRUPO, N_CONTA) values (1, :p0, 1, :p1)"),
             {company, Caixa});
        exec(QStringLiteral("insert into C_DR_CONTAS (COD_EMP, CODEM, R_CONTA) values (:p0, '01', :p1)"),
             {company, Receita});
        exec(QStringLiteral("insert into X_CAP (COD_EMP, COD_CONTA, ID_CAP, CONTAV_IMP, CONTAP_IMP) "
                            "values (:p0, '1.01.01', 1, :p1, :p2)"),
             {company, Caixa, Fornecedor});
        exec(QStringLiteral("insert into X_CON (COD_EMP, COD_BANCO, NUM_AGENCIA, NUM_CONTA, CONTAV_IMP, CONTAP_IMP) "
                            "values (:p0, '001', '1234', '55', :p1, :p2)"),
             {company, Banco, Fornecedor});
    }

    // Rows of the company per place and code.
    std::map<QString, int> references(int company)
    {
        std::map<QString, int> counts;
        for (const auto &[table, column] : Places) {
            Query q(db.database(), db.transaction());
            q.setSql(QStringLiteral("select %1, count(*) from %2 where COD_EMP = :emp and %1 is not null group by %1")
                         .arg(column, table));
            q.setParam(QStringLiteral("emp"), company);
            for (q.open(); !q.eof(); q.next())
                counts[table + QLatin1Char('.') + column + QLatin1Char('=') + q.value(0).toString().trimmed()] +=
                    q.value(1).toInt();
        }
        return counts;
    }

    // The same counts with every code put through the change.
    static std::map<QString, int> moved(const std::map<QString, int> &before, const Pairs &change)
    {
        std::map<QString, int> after;
        for (const auto &[key, count] : before) {
            const qsizetype eq = key.indexOf(QLatin1Char('='));
            const QString code = key.mid(eq + 1);
            const auto it = change.find(code);
            after[key.left(eq + 1) + (it == change.end() ? code : it->second)] += count;
        }
        return after;
    }

    ChartTools tools() { return ChartTools(ledger); }
};

TEST_F(ChartToolsTest, CheckDigitsCarryEveryReferenceToTheNewCodes)
{
    const auto before = references(Company);
    const auto otherBefore = references(Other);
    ASSERT_EQ(before.at(QStringLiteral("C_LANCAMENTOS.CPARTI=") + Receita), 1 * 2);
    ASSERT_EQ(before.at(QStringLiteral("F_ENTRADA_BEM.N_CONTA=") + Banco), 1);

    ChartTools t = tools();
    const auto changes = newCheckDigits(t.chart(), DefaultMask, 5);
    EXPECT_TRUE(t.apply(changes).empty());

    const Pairs expected{{Caixa, "1.1.1.01.001-2"}, {Banco, "1.1.1.01.002-1"}, {Fornecedor, "2.1.1.01.001-4"},
                         {Receita, "3.1.1.01.001-6"}};
    EXPECT_EQ(asMap(changes), expected);
    EXPECT_EQ(references(Company), moved(before, expected));
    EXPECT_EQ(references(Other), otherBefore);
    // Nothing is left pending: another desk sees the new codes.
    Desk desk(db.path());
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_LANCAMENTOS where COD_EMP = :p0 and N_CONTA = :p1"),
                     {Company, QStringLiteral("1.1.1.01.001-2")}, desk.database.get(), desk.transaction.get())
                  .toInt(),
              2);
}

TEST_F(ChartToolsTest, GradeFiveCarriesEveryReferenceToTheWiderCodes)
{
    ChartTools t = tools();
    ASSERT_TRUE(t.apply(newCheckDigits(t.chart(), DefaultMask, 5)).empty());
    const auto before = references(Company);
    const auto changes = widenGradeFive(t.chart(), DefaultMask);
    EXPECT_TRUE(t.apply(changes, WideMask).empty());

    const Pairs expected{{"1.1.1.01.001-2", "1.1.1.01.0001-6"}, {"1.1.1.01.002-1", "1.1.1.01.0002-4"},
                         {"2.1.1.01.001-4", "2.1.1.01.0001-4"}, {"3.1.1.01.001-6", "3.1.1.01.0001-2"}};
    EXPECT_EQ(asMap(changes), expected);
    EXPECT_EQ(references(Company), moved(before, expected));
    EXPECT_EQ(t.settings().mask, WideMask);
}

TEST_F(ChartToolsTest, RenumberingMovesEntriesAlongWithTheirAccounts)
{
    exec(QStringLiteral("delete from C_PLANO where COD_EMP = :p0 and N_CONTA = :p1"), {Company, Banco});
    for (const char *code : {"1.1.1.01.005", "1.1.1.01.009"})
        addAccount(QString::fromLatin1(code), 5, QString::fromLatin1(code));
    addEntry(QDate(Year, 6, 1), QStringLiteral("1.1.1.01.005"), 5.0, QVariant(), 50);
    addEntry(QDate(Year, 6, 1), QStringLiteral("1.1.1.01.009"), 9.0, QVariant(), 90);

    ChartTools t = tools();
    EXPECT_TRUE(t.apply(fitToMask(t.chart(), DefaultMask, 5)).empty());

    std::map<QString, QString> titles;
    for (const ChartEntry &a : t.chart())
        if (a.code.startsWith(QStringLiteral("1.1.1.01.0")))
            titles[a.code] = a.title;
    EXPECT_EQ(titles, (Pairs{{"1.1.1.01.001", "CAIXA"}, {"1.1.1.01.002", "1.1.1.01.005"},
                             {"1.1.1.01.003", "1.1.1.01.009"}}));
    auto sumOf = [&](const char *code) {
        return scalar(QStringLiteral("select sum(VR_DEBITO) from C_LANCAMENTOS where COD_EMP = :p0 and N_CONTA = :p1 "
                                     "and N_LANCE >= 50"),
                      {Company, QString::fromLatin1(code)})
            .toDouble();
    };
    EXPECT_DOUBLE_EQ(sumOf("1.1.1.01.002"), 5.0);
    EXPECT_DOUBLE_EQ(sumOf("1.1.1.01.003"), 9.0);
}

TEST_F(ChartToolsTest, ACollisionIsRefusedAndNothingMoves)
{
    addAccount(QStringLiteral("1.1.1.01.001-2"), 5, QStringLiteral("CAIXA EM DUPLICIDADE"));
    const auto before = references(Company);
    ChartTools t = tools();
    const auto refused = t.apply(newCheckDigits(t.chart(), DefaultMask, 5));
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused.front().from, Caixa);
    EXPECT_EQ(refused.front().holder, QStringLiteral("1.1.1.01.001-2"));
    EXPECT_EQ(references(Company), before);
}

TEST_F(ChartToolsTest, AFailureHalfWayLeavesTheBooksAsTheyWere)
{
    // A stray depreciation row already under the new code makes the move of
    // the map fail after the chart and the entries have been rewritten.
    exec(QStringLiteral("insert into C_MAPADEP (COD_EMP, N_CONTA, COD_BEM, ANO) values (:p0, :p1, '1', 2024)"),
         {Company, QStringLiteral("1.1.1.01.002-1")});
    exec(QStringLiteral("update C_LANCAMENTOS set VR_DEBITO = 7 where COD_EMP = :p0 and N_CONTA = :p1"),
         {Other, Caixa});
    Query pending(db.database(), db.transaction());
    pending.setSql(QStringLiteral("update C_LANCAMENTOS set VR_DEBITO = 8 where COD_EMP = :emp and N_CONTA = :conta"));
    pending.setParam(QStringLiteral("emp"), Other);
    pending.setParam(QStringLiteral("conta"), Caixa);
    pending.exec(); // someone else's uncommitted work in the shared transaction

    const auto before = references(Company);
    ChartTools t = tools();
    EXPECT_THROW((void)t.apply(newCheckDigits(t.chart(), DefaultMask, 5)), DbError);
    EXPECT_EQ(references(Company), before);
    EXPECT_EQ(scalar(QStringLiteral("select max(VR_DEBITO) from C_LANCAMENTOS where COD_EMP = :p0 and N_CONTA = :p1"),
                     {Other, Caixa})
                  .toDouble(),
              8.0);
}

TEST_F(ChartToolsTest, SuppliersGetStandardCodesWithTheAnalyticGrade)
{
    exec(QStringLiteral("update C_PLANO set TITULO = 'CAIXA GERAL' where COD_EMP = :p0"), {Company});
    addAccount(QStringLiteral("2.1.1.01."), 4, QStringLiteral("Fornecedores"));
    addAccount(QStringLiteral("2.1.1.01.3"), 4, QStringLiteral("MAL FORMADA"));
    addEntry(QDate(Year, 7, 1), QStringLiteral("2.1.1.01.3"), 3.0, QVariant(), 70);
    ChartTools t = tools();
    const SupplierPlan plan = renumberSuppliers(t.chart(), CodeSettings{DefaultMask, true}, 5);
    ASSERT_TRUE(plan.found);
    EXPECT_TRUE(t.apply(plan.changes).empty());
    // In code order: the old 2.1.1.01.001 (no digit) takes 021, the stray 3 takes 022.
    EXPECT_EQ(asMap(plan.changes), (Pairs{{Fornecedor, "2.1.1.01.021-9"}, {"2.1.1.01.3", "2.1.1.01.022-7"}}));
    const auto account = kx::bookkeeping::findAccount(ledger, QStringLiteral("2.1.1.01.022-7"));
    ASSERT_TRUE(account.found);
    EXPECT_EQ(account.grade, 5);
    EXPECT_EQ(scalar(QStringLiteral("select sum(VR_DEBITO) from C_LANCAMENTOS where COD_EMP = :p0 and N_CONTA = :p1"),
                     {Company, QStringLiteral("2.1.1.01.022-7")})
                  .toDouble(),
              3.0);
}

TEST_F(ChartToolsTest, NonCurrentGroupsComeFromTheTemplateButNamedAccountsStay)
{
    addAccount(QStringLiteral("1.3.1.01.001"), 5, QStringLiteral("IMOVEIS SEM USO"));
    addAccount(QStringLiteral("2.3.1.01.001"), 5, QStringLiteral("CAPITAL COM LANCAMENTO"));
    addAccount(QStringLiteral("2.3.1.01.001-0"), 5, QStringLiteral("CAPITAL ANTIGO"));
    addEntry(QDate(Year, 2, 1), QStringLiteral("2.3.1.01.001"), QVariant(), 50.0, 80);
    exec(QStringLiteral("insert into C_HISTORICO (COD_EMP, COD_HIST, COD_LOTE, CONTAC) values (:p0, '009', '001', :p1)"),
         {Company, QStringLiteral("2.3.1.01.001-0")});

    const TemplateContents contents =
        readTemplate(kx::tabtxt::readLines((kx::test::programDir() + QStringLiteral("/C__PADRAO.TXT"))));
    std::vector<QVariantMap> rows = contents.sections.front().second;
    QStringList lines = contents.sourceLines.front();
    ASSERT_EQ(contents.sections.front().first.trimmed(), QStringLiteral("C_Plano"));
    int inGroups = 0;
    for (const QVariantMap &row : rows)
        inGroups += nonCurrentGroup(row.value(QStringLiteral("n_conta")).toString()) ? 1 : 0;
    ASSERT_GT(inGroups, 3);
    rows.push_back({{QStringLiteral("n_conta"), QStringLiteral("1.3.9.99.999-1")},
                    {QStringLiteral("titulo"), QString(60, QLatin1Char('X'))}, {QStringLiteral("grau"), 5}});
    lines << QStringLiteral("1.3.9.99.999-1 TITULO LONGO DEMAIS");

    ChartTools t = tools();
    const GroupReplacement done = t.replaceNonCurrent(rows, lines, true);

    // The one named by a standard description is already a template code: it stays as it was.
    EXPECT_EQ(done.kept, (QStringList{QStringLiteral("2.3.1.01.001"), QStringLiteral("2.3.1.01.001-0")}));
    EXPECT_EQ(done.removed, 1);
    EXPECT_EQ(done.added, inGroups - 1);
    ASSERT_EQ(done.failed.size(), 1);
    EXPECT_TRUE(done.failed.front().endsWith(QStringLiteral("TITULO LONGO DEMAIS")));
    EXPECT_FALSE(kx::bookkeeping::findAccount(ledger, QStringLiteral("1.3.1.01.001")).found);
    EXPECT_TRUE(kx::bookkeeping::findAccount(ledger, QStringLiteral("2.3.1.01.001")).found);
    EXPECT_EQ(kx::bookkeeping::findAccount(ledger, QStringLiteral("2.3.1.01.001-0")).title,
              QStringLiteral("CAPITAL ANTIGO"));
    EXPECT_TRUE(kx::bookkeeping::findAccount(ledger, Caixa).found); // other groups untouched
    const CodeSettings s = t.settings();
    EXPECT_EQ(s.mask, DefaultMask);
    EXPECT_TRUE(s.checkDigit);
    EXPECT_FALSE(s.reducedCheckDigit);
}

// A party's chart of the older layout: the template without what follows its
// two closing accounts, and "1.3" under its old title. The tool brings it to
// the template; run again it adds nothing.
TEST_F(ChartToolsTest, PartyChartTakesTheNonCurrentAccountsOfThePartyTemplate)
{
    const TemplateChart party =
        templateChart(readTemplate(kx::tabtxt::readLines((kx::test::programDir() + QStringLiteral("/C__POLIT.TXT")))));
    ASSERT_FALSE(party.rows.empty());
    exec(QStringLiteral("delete from C_PLANO where COD_EMP = :p0"), {Company});
    auto code = [](const QVariantMap &row) { return row.value(QStringLiteral("n_conta")).toString().trimmed(); };
    QStringList expectedNew;
    QString older;
    bool markers[2] = {false, false};
    for (const QVariantMap &row : party.rows) {
        const QString c = code(row);
        if (!older.isEmpty() && c.startsWith(older)) // the group the marker opened has ended
            older.clear();
        if (!older.isEmpty()) {
            expectedNew << c;
        } else {
            const bool nonCurrent = c.startsWith(QLatin1String("1.3. "));
            addAccount(c, row.value(QStringLiteral("grau")).toInt(),
                       nonCurrent ? QStringLiteral("PERMANENTE") : row.value(QStringLiteral("titulo")).toString());
        }
        if (c == QLatin1String("1.3.2.10.301-1"))
            older = QStringLiteral("2"), markers[0] = true;
        if (c == QLatin1String("2.1.2.20.005-8"))
            older = QStringLiteral("3"), markers[1] = true;
    }
    ASSERT_TRUE(markers[0] && markers[1]) << "the template carries the accounts the tool keys on";
    ASSERT_GE(expectedNew.size(), 6);
    ASSERT_TRUE(expectedNew.contains(QStringLiteral("2.2.1.01.001-7")));
    ASSERT_TRUE(expectedNew.contains(QStringLiteral("1.3.2.01.001-1")));
    const int before = scalar(QStringLiteral("select count(*) from C_PLANO where COD_EMP = :p0"), {Company}).toInt();

    ChartTools t = tools();
    EXPECT_EQ(t.addPartyNonCurrent(party.rows), expectedNew.size());
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_PLANO where COD_EMP = :p0"), {Company}).toInt(),
              before + expectedNew.size());
    EXPECT_EQ(kx::bookkeeping::findAccount(ledger, QStringLiteral("1.3. .  .")).title, QStringLiteral("NAO CIRCULANTE"));
    const kx::bookkeeping::ChartAccount loan = kx::bookkeeping::findAccount(ledger, QStringLiteral("2.2.1.01.001-7"));
    EXPECT_TRUE(loan.found);
    EXPECT_EQ(loan.grade, 5);
    EXPECT_EQ(scalar(QStringLiteral("select REDUZ from C_PLANO where COD_EMP = :p0 and N_CONTA = '2.2.1.01.001-7'"),
                     {Company}).toString().trimmed(),
              QStringLiteral("2008"));
    // The revenues that follow the liabilities are not part of it.
    EXPECT_TRUE(kx::bookkeeping::findAccount(ledger, QStringLiteral("3.1.1.01.001-6")).found);

    EXPECT_EQ(t.addPartyNonCurrent(party.rows), 0);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_PLANO where COD_EMP = :p0"), {Company}).toInt(),
              before + expectedNew.size());
}

class OpeningBalancesTest : public BooksTest
{
};

TEST_F(OpeningBalancesTest, RecoveryTakesLastDecemberOnlyWhenBothYearsHaveARow)
{
    setOpening(Caixa, 5, Year - 1);
    exec(QStringLiteral("update C_PLANOAUX set S_ATU_12 = 321.45 where COD_EMP = :p0 and ANO = :p1"), {Company, Year - 1});
    setOpening(Caixa, 0);
    setOpening(Banco, 77);

    EXPECT_TRUE(kx::bookkeeping::recoverOpening(ledger, Caixa));
    EXPECT_DOUBLE_EQ(figure(Caixa, QStringLiteral("S_ANT_01")), 321.45);
    EXPECT_FALSE(kx::bookkeeping::recoverOpening(ledger, Banco)); // no row last year
    EXPECT_DOUBLE_EQ(figure(Banco, QStringLiteral("S_ANT_01")), 77);
    EXPECT_FALSE(kx::bookkeeping::recoverOpening(ledger, Receita)); // no row at all
}

TEST_F(OpeningBalancesTest, ZeroingTouchesOnlyTheOpeningOfTheWorkingYear)
{
    setOpening(Caixa, 10);
    setOpening(Banco, -4);
    setOpening(Caixa, 99, Year - 1);
    exec(QStringLiteral("update C_PLANOAUX set S_ATU_01 = 10 where COD_EMP = :p0"), {Company});
    EXPECT_EQ(kx::bookkeeping::zeroOpenings(ledger), 2);
    EXPECT_DOUBLE_EQ(figure(Caixa, QStringLiteral("S_ANT_01")), 0);
    EXPECT_DOUBLE_EQ(figure(Banco, QStringLiteral("S_ANT_01")), 0);
    EXPECT_DOUBLE_EQ(figure(Caixa, QStringLiteral("S_ATU_01")), 10);
    EXPECT_DOUBLE_EQ(figure(Caixa, QStringLiteral("S_ANT_01"), Year - 1), 99);
}
