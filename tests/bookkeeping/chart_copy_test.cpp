#include "bookkeeping/ChartCopy.h"
#include "tests/support/TestPaths.h"
#include "bookkeeping/ChartTemplates.h"
#include "bookkeeping/ClosingSheet.h"
#include "platform/db/DbError.h"
#include "tests/bookkeeping/bk_fixture.h"

using namespace kx::chart;

// Company 7 (the fixture's chart) is the source; company 8 the target.
class ChartCopyTest : public BooksTest
{
protected:
    static constexpr int Target = 8;

    void SetUp() override
    {
        BooksTest::SetUp();
        exec(QStringLiteral("update O_EMPRESA set MASCARA = '9.9.9.99.999', MDVCONTA = 'N', MDVREDUZ = 'N' "
                            "where COD_EMP = :p0"), {Company});
        exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, MASCARA, MDVCONTA, MDVREDUZ) "
                            "values (:p0, 'DESTINO LTDA', '99.99.999.999', 'S', 'S')"), {Target});
        dialogs.confirm = [this](const QString &q) { asked << q; return answer; };
        dialogs.error = [this](const QString &m) { errors << m; };
    }

    int count(const QString &table, int company = Target)
    {
        return scalar(QStringLiteral("select count(*) from %1 where COD_EMP = :p0").arg(table), {company}).toInt();
    }

    void addDescription(int company, const char *lote, const char *code, const QVariant &text)
    {
        exec(QStringLiteral("insert into C_HISTORICO (COD_EMP, COD_LOTE, COD_HIST, HISTORICO) values (:p0, :p1, :p2, :p3)"),
             {company, QString::fromLatin1(lote), QString::fromLatin1(code), text});
    }

    void copyTargetChart(int howMany)
    {
        exec(QStringLiteral("insert into C_PLANO (COD_EMP, N_CONTA, GRAU, TITULO, ID_PLANO) select :p0, N_CONTA, "
                            "GRAU, TITULO, gen_id(GEN_C_PLANO, 1) from C_PLANO where COD_EMP = :p1 "
                            "order by N_CONTA rows :p2"), {Target, Company, howMany});
    }

    QString maskOfTarget()
    {
        return scalar(QStringLiteral("select MASCARA from O_EMPRESA where COD_EMP = :p0"), {Target}).toString();
    }

    CopyDialogs dialogs;
    QStringList asked, errors;
    bool answer = true;
};

TEST_F(ChartCopyTest, MissingOnlyCopyAppendsWhatTheTargetLacksAndNothingOntoAFullChart)
{
    copyTargetChart(9);
    ChartCopy copy(db.database(), db.transaction(), Target);
    EXPECT_EQ(copy.copyMissingAccounts(Company), 0);
    EXPECT_EQ(count(QStringLiteral("C_PLANO")), 9);

    exec(QStringLiteral("delete from C_PLANO where COD_EMP = :p0 and N_CONTA in (:p1, :p2)"), {Target, Banco, Receita});
    EXPECT_EQ(copy.copyMissingAccounts(Company), 2);
    EXPECT_EQ(count(QStringLiteral("C_PLANO")), 9);
    EXPECT_EQ(maskOfTarget(), QStringLiteral("99.99.999.999")); // the company's record is left alone

    EXPECT_THROW(
        {
            try {
                ChartCopy(db.database(), db.transaction(), Company).copyMissingAccounts(99);
            } catch (const DbError &e) {
                EXPECT_EQ(e.message(), ChartCopy::noSourceChartMessage());
                throw;
            }
        },
        DbError);
}

TEST_F(ChartCopyTest, FullCopyStoppedByADuplicateLeavesTheTargetAsItWas)
{
    copyTargetChart(3); // the third source account is held by both
    addDescription(Target, "NNN", "001", QStringLiteral("PROPRIO"));
    addDescription(Company, "NNN", "005", QStringLiteral("ORIGEM"));

    EXPECT_THROW(ChartCopy(db.database(), db.transaction(), Target).copyWholeChart(Company, dialogs), DbError);
    EXPECT_EQ(maskOfTarget(), QStringLiteral("99.99.999.999"));
    EXPECT_EQ(count(QStringLiteral("C_PLANO")), 3);
    EXPECT_EQ(count(QStringLiteral("C_HISTORICO")), 1);
    // Nothing of the failed copy waits in the transaction either.
    db.transaction()->commitRetaining();
    EXPECT_EQ(count(QStringLiteral("C_PLANO")), 3);
}

TEST_F(ChartCopyTest, FullCopyTakesTheSourceMaskDescriptionsAndMaps)
{
    addDescription(Company, "NNN", "001", QStringLiteral("PAGTO ALUGUEL"));
    addDescription(Company, "ENT", "002", QStringLiteral("   ")); // blank text: left out
    exec(QStringLiteral("insert into C_HISTORICO_CFOP (COD_EMP, COD_LOTE, COD_HIST, CFOP) values (:p0, 'ENT', '001', '1.102')"),
         {Company});
    exec(QStringLiteral("insert into C_HISTORICO_CFOP (COD_EMP, COD_LOTE, COD_HIST, CFOP) values (:p0, 'SAI', '009', '5.102')"),
         {Target});
    exec(QStringLiteral("insert into C_DR_ITENS (COD_EMP, CODEM, TITULO, BUSCA) values (:p0, '001', 'RECEITA', 'S')"),
         {Company});
    answer = false; // keep the target's CFOP rows

    ChartCopy(db.database(), db.transaction(), Target).copyWholeChart(Company, dialogs);
    EXPECT_EQ(maskOfTarget(), QStringLiteral("9.9.9.99.999"));
    EXPECT_EQ(count(QStringLiteral("C_PLANO")), 9);
    EXPECT_EQ(count(QStringLiteral("C_HISTORICO")), 1);
    EXPECT_EQ(count(QStringLiteral("C_HISTORICO_CFOP")), 2);
    EXPECT_EQ(count(QStringLiteral("C_DR_ITENS")), 1);
    EXPECT_EQ(asked, QStringList{QStringLiteral("Já existe CFOPs cadastrados. Deseja eliminar todo o registro para importar ?")});
}

TEST_F(ChartCopyTest, DescriptionsCopyMissingOnlyComparesCodesOfAnyLotAndReplacesThePayrollMap)
{
    addDescription(Company, "ENT", "001", QStringLiteral("COMPRA A VISTA"));
    addDescription(Company, "NNN", "002", QStringLiteral("TARIFAS"));
    addDescription(Company, "NNN", "003", QVariant());
    addDescription(Target, "SAI", "001", QStringLiteral("VENDA A VISTA"));
    exec(QStringLiteral("insert into C_HISTORICO_CODCH (COD_EMP, COD_LOTE, COD_HIST, CODCH) values (:p0, 'PES', '001', '001')"),
         {Company});
    exec(QStringLiteral("insert into C_HISTORICO_CODCH (COD_EMP, COD_LOTE, COD_HIST, CODCH) values (:p0, 'PDT', '004', '050')"),
         {Target});

    ChartCopy(db.database(), db.transaction(), Target).copyDescriptions(Company, true, dialogs);
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(count(QStringLiteral("C_HISTORICO")), 2);
    EXPECT_EQ(scalar(QStringLiteral("select HISTORICO from C_HISTORICO where COD_EMP = :p0 and COD_HIST = '001'"),
                     {Target}).toString(), QStringLiteral("VENDA A VISTA"));
    EXPECT_EQ(scalar(QStringLiteral("select CODCH from C_HISTORICO_CODCH where COD_EMP = :p0"), {Target}).toString(),
              QStringLiteral("001"));
    EXPECT_EQ(count(QStringLiteral("C_HISTORICO_CODCH")), 1);
}

TEST_F(ChartCopyTest, TemplateImportGivesTheTemplateChartUnderItsMask)
{
    const TemplateContents contents =
        readTemplate(kx::tabtxt::readLines((kx::test::programDir() + QStringLiteral("/C__PADRAO.TXT"))));
    addDescription(Target, "NNN", "001", QStringLiteral("PROPRIO"));
    answer = false;
    std::vector<int> gauge;
    dialogs.progress = [&](int p) { gauge.push_back(p); };

    ChartCopy(db.database(), db.transaction(), Target).importTemplate(contents, dialogs);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_EQ(asked, QStringList{QStringLiteral("O arquivo C_Historico não está vazio. Deseja eliminar os registros "
                                                "para permitir a importação ? ")});
    EXPECT_EQ(maskOfTarget(), QStringLiteral("9.9.9.99.999"));
    EXPECT_EQ(scalar(QStringLiteral("select MDVCONTA || MDVREDUZ from O_EMPRESA where COD_EMP = :p0"), {Target}),
              QStringLiteral("SN"));
    size_t accounts = 0;
    for (const auto &[name, rows] : contents.sections)
        if (name.compare(QStringLiteral("C_Plano"), Qt::CaseInsensitive) == 0)
            accounts = rows.size();
    EXPECT_EQ(count(QStringLiteral("C_PLANO")), int(accounts));
    EXPECT_EQ(scalar(QStringLiteral("select GRAU || '|' || REDUZ || '|' || TITULO from C_PLANO where COD_EMP = :p0 "
                                    "and N_CONTA = '2.1.2.01.001-8'"), {Target}).toString(),
              QStringLiteral("5|2002|SALARIOS A PAGAR"));
    EXPECT_TRUE(scalar(QStringLiteral("select TITULO from C_PLANO where COD_EMP = :p0 and N_CONTA = '1. . .  .'"),
                       {Target}).isValid());
    // Every account gets its balance row, and a template puts no figure into the client's books.
    EXPECT_EQ(count(QStringLiteral("C_PLANOAUX")), int(accounts));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_PLANOAUX where COD_EMP = :p0 and "
                                    "S_ANT_01 is not null"), {Target}).toInt(), 0);
    EXPECT_EQ(count(QStringLiteral("C_HISTORICO")), 1); // kept after No
    EXPECT_GT(count(QStringLiteral("C_HISTORICO_CODCH")), 0);
    EXPECT_GT(count(QStringLiteral("C_DR_CONTAS")), 0);
    ASSERT_FALSE(gauge.empty());
    EXPECT_GT(*std::max_element(gauge.begin(), gauge.end()), 0);
}

// A company that starts from any template can be closed without touching its
// chart: no Lei 11638 warning and no unallocated result account.
TEST_F(ChartCopyTest, EveryShippedTemplateGivesAChartReadyForTheClosing)
{
    using namespace kx::bookkeeping;
    for (int item = 0; item < 5; ++item) {
        const QString file = templateFileName(item);
        SCOPED_TRACE(file.toStdString());
        const int company = 20 + item;
        exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL) values (:p0, 'NOVA')"), {company});
        ChartCopy(db.database(), db.transaction(), company)
            .importTemplate(readTemplate(kx::tabtxt::readLines((kx::test::programDir() + QStringLiteral("/")) + file)),
                            dialogs);
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        EXPECT_TRUE(asked.isEmpty());

        const Ledger books{db.database(), db.transaction(), company, Year};
        const std::vector<ChartLine> chart = readChart(books);
        ASSERT_GT(chart.size(), 40u);
        EXPECT_TRUE(chartFollowsLaw11638(chart));
        const std::vector<ChartLine> results = resultAccounts(books, 5);
        EXPECT_GT(std::count_if(results.begin(), results.end(), [](const ChartLine &a) { return a.grade == 4; }), 1);
        const QString missing = missingAllocations(results, 4, allocatedAccounts(books));
        EXPECT_TRUE(missing.isEmpty()) << missing.toStdString();
    }
}

TEST_F(ChartCopyTest, TemplateLinesThatCannotBeStoredAreReportedAndTheRestImported)
{
    const TemplateContents contents = readTemplate({
        QStringLiteral("C_PLANO"),
        QStringLiteral("1. . .  .            ATIVO                               1 "),
        QStringLiteral("1. . .  .            ATIVO REPETIDO                      1 "),
        QStringLiteral("1.1. .  .                                                2 "),
        QStringLiteral("1.2. .  .            SEM GRAU                              "),
        QStringLiteral("*"),
    });
    ChartCopy(db.database(), db.transaction(), Target).importTemplate(contents, dialogs);
    EXPECT_EQ(count(QStringLiteral("C_PLANO")), 2);
    // A blank title is left null.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_PLANO where COD_EMP = :p0 and N_CONTA = '1.1. .  .' "
                                    "and TITULO is null"), {Target}).toInt(), 1);
    ASSERT_EQ(errors.size(), 2);
    EXPECT_EQ(errors[0], QStringLiteral("Houve erro na gravação, favor verifique os dados\rLinha1.2. .  .            SEM GRAU"));
    EXPECT_EQ(errors[1], QStringLiteral("Houve erro na gravação, favor verifique os dados\rLinha1. . .  .            "
                                        "ATIVO REPETIDO                      1"));
}
