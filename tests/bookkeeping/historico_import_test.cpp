#include "bookkeeping/HistoricoImport.h"
#include "tests/support/TestPaths.h"
#include "data/TabTxtI.h"
#include "platform/db/DbError.h"
#include "tests/bookkeeping/bk_fixture.h"

using namespace kx::historico;

namespace {

// A line of fixed columns: each text placed at its 1-based column.
QString columns(std::initializer_list<std::pair<int, const char *>> fields)
{
    QString line;
    for (const auto &[column, text] : fields)
        line = line.leftJustified(column - 1, u' ') + QString::fromLatin1(text);
    return line;
}

// A small standard-tables file: its description section follows a '*' line.
const QStringList TabLines = {
    QStringLiteral("P_Ptrd"),
    QStringLiteral("001 SALARIO"),
    QStringLiteral("*"),
    QStringLiteral("c_historico"),
    columns({{1, "NNN"}, {5, "001"}, {9, "PAGTO\tDE    ALUGUEL"}, {50, "4.2.1.02.001-6"}, {71, "1.1.1.02.001-8"},
             {113, "ALUGUEL"}}),
    columns({{1, "PES"}, {5, "001"}, {9, "SALARIOS DO MES"}, {50, "4.2.1.01.001-1"}, {71, "2.1.2.01.001-8"},
             {113, "SALARIOS"}}),
    columns({{1, "PES"}, {5, "090"}, {9, "LIQUIDO DOS AUTONOMOS"}, {50, "4.2.1.01.001-1"}, {71, "2.1.2.01.001-8"},
             {134, "A"}}),
    QStringLiteral("*"),
    QStringLiteral("C_Historico_Codch"),
    QStringLiteral("PES 001 001"),
    QStringLiteral("PES 001 001"),
    QStringLiteral("PES 001 002"),
    QStringLiteral("PDT 001 003"),
    QStringLiteral("*"),
};

} // namespace

class HistoricoImportTest : public BooksTest
{
protected:
    void SetUp() override
    {
        BooksTest::SetUp();
        dialogs.confirm = [this](const QString &q) { asked << q; return answer; };
        dialogs.error = [this](const QString &m) { errors << m; };
    }

    HistoricoImport import() { return HistoricoImport(db.database(), db.transaction(), Company); }

    QString text(const QString &sql, const QVariantList &values = {}) { return scalar(sql, values).toString(); }

    kx::chart::CopyDialogs dialogs;
    QStringList asked, errors;
    bool answer = true;
};

TEST_F(HistoricoImportTest, StandardImportTakesItsKindAfterAStarLineWithCleanedText)
{
    ASSERT_TRUE(import().importDescriptions(QStringLiteral("NNN"), TabLines, dialogs));
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(import().descriptionCount(QStringLiteral("NNN")), 1);
    EXPECT_EQ(import().descriptionCount(QStringLiteral("PES")), 0);
    EXPECT_EQ(text(QStringLiteral("select HISTORICO || '|' || CONTAD || '|' || CONTAC || '|' || DESCRICAO "
                                  "from C_HISTORICO where COD_EMP = :p0"), {Company}),
              QStringLiteral("PAGTO DE ALUGUEL|4.2.1.02.001-6|1.1.1.02.001-8|ALUGUEL"));

    // Answering No leaves the list as it was.
    exec(QStringLiteral("update C_HISTORICO set HISTORICO = 'MEU' where COD_EMP = :p0"), {Company});
    answer = false;
    EXPECT_FALSE(import().importDescriptions(QStringLiteral("NNN"), TabLines, dialogs));
    EXPECT_EQ(asked, QStringList{QStringLiteral("LOTE:NNN  O arquivo C_Historico não está vazio. Deseja eliminar "
                                                "os registros para permitir a importação ? ")});
    EXPECT_EQ(text(QStringLiteral("select HISTORICO from C_HISTORICO where COD_EMP = :p0"), {Company}),
              QStringLiteral("MEU"));
}

TEST_F(HistoricoImportTest, GaugeMovesWhileTheSectionIsSoughtAndReturnsToZero)
{
    QList<int> gauge;
    dialogs.progress = [&](int percent) { gauge << percent; };
    ASSERT_TRUE(import().importDescriptions(QStringLiteral("PES"), TabLines, dialogs));
    // Four of fourteen lines read to reach the section; its data lines don't move the gauge.
    EXPECT_EQ(gauge, (QList<int>{0, 7, 14, 21, 28, 0}));
    EXPECT_EQ(import().descriptionCount(QStringLiteral("PES")), 2);
}

TEST_F(HistoricoImportTest, PayrollSalariesAccountFollowsTheCompanyChart)
{
    struct Case { const char *code; const char *title; QString expected; };
    const Case cases[] = {
        {"2.1.2.01.001-8", "Salários a pagar.", QStringLiteral("2.1.2.01.001-8")},
        {"2.1.1.02.001", "SALARIOS A PAGAR", QStringLiteral("2.1.1.02.001")},
        {"2.1.1.02.002", "ORDENADOS A PAGAR", QStringLiteral("2.1.1.01.001-4")},
    };
    for (const Case &c : cases) {
        exec(QStringLiteral("delete from C_PLANO where COD_EMP = :p0 and GRAU = 5 and N_CONTA starting with '2.1.'"),
             {Company});
        addAccount(QString::fromLatin1(c.code), 5, QString::fromUtf8(c.title));
        ASSERT_TRUE(import().importDescriptions(QStringLiteral("PES"), TabLines, dialogs));
        EXPECT_EQ(text(QStringLiteral("select CONTAC from C_HISTORICO where COD_EMP = :p0 and COD_HIST = '001' "
                                      "and COD_LOTE = 'PES'"), {Company}), c.expected) << c.code;
    }
    EXPECT_EQ(text(QStringLiteral("select MLIQFOL from C_HISTORICO where COD_EMP = :p0 and COD_HIST = '090'"),
                   {Company}), QStringLiteral("A"));
}

TEST_F(HistoricoImportTest, PayrollLinkLinesThatFailAreReportedAndTheOthersStored)
{
    exec(QStringLiteral("insert into C_HISTORICO_CODCH (COD_EMP, COD_LOTE, COD_HIST, CODCH) values (:p0, 'PDT', '007', '070')"),
         {Company});
    ASSERT_TRUE(import().importPayrollLinks(QStringLiteral("PES"), TabLines, dialogs));
    EXPECT_TRUE(asked.isEmpty()); // the PDT link is not the PES kind's concern
    EXPECT_EQ(errors, QStringList{QStringLiteral("Houve erro na gravação, favor verifique os dados\rLinhaPES 001 001")});
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_HISTORICO_CODCH where COD_EMP = :p0"), {Company}).toInt(), 3);
}

TEST_F(HistoricoImportTest, PchRebuildIsIdempotent)
{
    exec(QStringLiteral("insert into P_PTRD (CODCH, DESCRICAO) values ('001', 'SALARIO')"));
    exec(QStringLiteral("insert into P_PTRD (CODCH, DESCRICAO) values ('105', 'HORAS EXTRAS')"));
    int id = 1;
    for (const char *codch : {"001", "001", "105"})
        exec(QStringLiteral("insert into P_PROVENTOS (COD_EMP, MAT, CODCH, DATAP, VALOR, COD_ID) "
                            "values (:p0, '00001', :p1, '2024-05-31', 100, :p2)"),
             {Company, QString::fromLatin1(codch), id++});
    exec(QStringLiteral("insert into P_PROVENTOS (COD_EMP, MAT, CODCH, DATAP, VALOR, COD_ID) "
                        "values (:p0, '00001', '200', '2023-12-31', 100, 99)"), {Company});
    exec(QStringLiteral("insert into C_HISTORICO (COD_EMP, COD_LOTE, COD_HIST, HISTORICO) values (:p0, 'PCH', '001', 'MEU TEXTO')"),
         {Company});

    auto snapshot = [&] {
        QStringList rows;
        Query q(db.database(), db.transaction());
        q.setSql(QStringLiteral("select 'H' || COD_HIST || '|' || coalesce(HISTORICO, '') from C_HISTORICO "
                                "where COD_EMP = :emp and COD_LOTE = 'PCH' union all select 'L' || COD_HIST || '|' "
                                "|| CODCH from C_HISTORICO_CODCH where COD_EMP = :emp and COD_LOTE = 'PCH' order by 1"));
        q.setParam(QStringLiteral("emp"), Company);
        for (q.open(); !q.eof(); q.next())
            rows << q.value(0).toString();
        return rows;
    };
    import().rebuildPch(Year);
    const QStringList once = snapshot();
    EXPECT_EQ(once, (QStringList{QStringLiteral("H001|MEU TEXTO"), QStringLiteral("H105|VR REF HORAS EXTRAS MES"),
                                 QStringLiteral("L001|001"), QStringLiteral("L105|105")}));
    import().rebuildPch(Year);
    EXPECT_EQ(snapshot(), once);
}

TEST_F(HistoricoImportTest, PchRebuildLeavesOutALinkThatAPayrollKindAlreadyHolds)
{
    exec(QStringLiteral("insert into P_PTRD (CODCH, DESCRICAO) values ('001', 'SALARIO')"));
    exec(QStringLiteral("insert into P_PTRD (CODCH, DESCRICAO) values ('105', 'HORAS EXTRAS')"));
    int id = 1;
    for (const char *codch : {"001", "105"})
        exec(QStringLiteral("insert into P_PROVENTOS (COD_EMP, MAT, CODCH, DATAP, VALOR, COD_ID) "
                            "values (:p0, '00001', :p1, '2024-05-31', 100, :p2)"),
             {Company, QString::fromLatin1(codch), id++});
    // The shipped defaults link PES 001 to item 001; the link key has no lot kind.
    ASSERT_TRUE(import().importPayrollLinks(QStringLiteral("PES"), TabLines, dialogs));

    import().rebuildPch(Year);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_HISTORICO where COD_EMP = :p0 and COD_LOTE = 'PCH'"),
                     {Company}).toInt(), 2);
    EXPECT_EQ(text(QStringLiteral("select list(trim(COD_LOTE) || CODCH, ',') from (select COD_LOTE, CODCH from "
                                  "C_HISTORICO_CODCH where COD_EMP = :p0 and CODCH = COD_HIST order by CODCH)"),
                   {Company}),
              QStringLiteral("PES001,PCH105"));
}

TEST_F(HistoricoImportTest, CopyFromAnotherCompanyAsksBeforeReplacingLinks)
{
    exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL) values (8, 'ORIGEM')"));
    exec(QStringLiteral("insert into C_HISTORICO (COD_EMP, COD_LOTE, COD_HIST, HISTORICO, EXTRATO1) values "
                        "(8, 'PES', '001', 'SALARIOS', 'PIX')"));
    exec(QStringLiteral("insert into C_HISTORICO_CODCH (COD_EMP, COD_LOTE, COD_HIST, CODCH) values (8, 'PDT', '002', '020')"));
    exec(QStringLiteral("insert into C_HISTORICO_CODCH (COD_EMP, COD_LOTE, COD_HIST, CODCH) values (:p0, 'PCH', '050', '050')"),
         {Company});
    auto links = [&] {
        return text(QStringLiteral("select list(COD_LOTE || CODCH) from C_HISTORICO_CODCH where COD_EMP = :p0"),
                    {Company});
    };

    answer = false;
    ASSERT_TRUE(import().copyFromCompany(8, QStringLiteral("PES"), false, dialogs));
    EXPECT_EQ(asked, QStringList{QStringLiteral("LOTE:PES  O arquivo C_Historico_codch não está vazio. Deseja "
                                                "eliminar os registros para permitir a importação ? ")});
    EXPECT_EQ(links(), QStringLiteral("PCH050"));
    EXPECT_EQ(text(QStringLiteral("select HISTORICO || coalesce(EXTRATO1, '-') from C_HISTORICO where COD_EMP = :p0"),
                   {Company}), QStringLiteral("SALARIOS-"));

    answer = true;
    asked.clear();
    ASSERT_TRUE(import().copyFromCompany(8, QStringLiteral("PES"), false, dialogs));
    EXPECT_EQ(asked.size(), 2);
    EXPECT_EQ(links(), QStringLiteral("PDT020")); // every kind, each keeping its own

    // The company found is the working one: nothing is emptied or copied.
    asked.clear();
    EXPECT_FALSE(import().copyFromCompany(Company, QStringLiteral("PES"), true, dialogs));
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(links(), QStringLiteral("PDT020"));
    EXPECT_EQ(text(QStringLiteral("select list(HISTORICO) from C_HISTORICO where COD_EMP = :p0"), {Company}),
              QStringLiteral("SALARIOS"));
}

// Emptying the descriptions belongs to the import: a line the database
// refuses undoes the emptying too, and the earlier descriptions stay.
TEST_F(HistoricoImportTest, AFailedImportLeavesTheEarlierDescriptions)
{
    exec(QStringLiteral("insert into C_HISTORICO (COD_EMP, COD_LOTE, COD_HIST, HISTORICO) values "
                        "(:p0, 'NNN', '007', 'MEU ALUGUEL')"),
         {Company});
    QStringList lines = TabLines;
    // A second description 001 of the kind: refused by the key.
    lines.insert(5, columns({{1, "NNN"}, {5, "001"}, {9, "OUTRO ALUGUEL"}}));
    EXPECT_THROW(import().importDescriptions(QStringLiteral("NNN"), lines, dialogs), DbError);
    ASSERT_EQ(asked.size(), 1);
    db.transaction()->commitRetaining();
    EXPECT_EQ(text(QStringLiteral("select list(COD_HIST || ' ' || HISTORICO) from C_HISTORICO where COD_EMP = :p0"),
                   {Company}),
              QStringLiteral("007 MEU ALUGUEL"));
}

// The copy from another company: a description another desk is adding under
// the same code stops the copy, and the company keeps what it had.
TEST_F(HistoricoImportTest, AFailedCopyLeavesTheCompanyAsItWas)
{
    exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL) values (8, 'ORIGEM')"));
    exec(QStringLiteral("insert into C_HISTORICO (COD_EMP, COD_LOTE, COD_HIST, HISTORICO) values "
                        "(8, 'PES', '001', 'SALARIOS')"));
    exec(QStringLiteral("insert into C_HISTORICO (COD_EMP, COD_LOTE, COD_HIST, HISTORICO) values "
                        "(:p0, 'PES', '009', 'MEUS SALARIOS')"),
         {Company});
    db.transaction()->commitRetaining();

    auto other = otherDesk();
    Query adding(other->database.get(), other->transaction.get());
    adding.setSql(QStringLiteral("insert into C_HISTORICO (COD_EMP, COD_LOTE, COD_HIST, HISTORICO) values "
                                 "(:emp, 'PES', '001', 'DO OUTRO TERMINAL')"));
    adding.setParam(QStringLiteral("emp"), Company);
    adding.exec();

    EXPECT_THROW(import().copyFromCompany(8, QStringLiteral("PES"), false, dialogs), DbError);
    db.transaction()->commitRetaining();
    other->letGo();
    EXPECT_EQ(committed(QStringLiteral("select list(COD_HIST || ' ' || HISTORICO) from C_HISTORICO where COD_EMP = :p0"),
                        {Company}),
              QStringLiteral("009 MEUS SALARIOS"));
}

// Every lot kind the descriptions form imports finds standard descriptions
// in the shipped standard-tables file.
TEST_F(HistoricoImportTest, TheShippedFileHasDescriptionsForEveryLotKind)
{
    const QStringList shipped =
        kx::tabtxt::readLines((kx::test::sourceDir() + QStringLiteral("/bookkeeping/files/TABTXTI.TXT")));
    for (const char *kind : {"NNN", "PES", "PDT", "PCH", "ENT", "SAI", "SER", "IMP"}) {
        const QString k = QString::fromLatin1(kind);
        ASSERT_TRUE(import().importDescriptions(k, shipped, dialogs)) << kind;
        EXPECT_GT(import().descriptionCount(k), 0) << kind;
        EXPECT_TRUE(errors.isEmpty()) << kind;
    }
    // The service kind counts as filled once one of its types is an INSS one.
    EXPECT_GT(scalar(QStringLiteral("select count(*) from C_HISTORICO where COD_EMP = :p0 and COD_LOTE = 'SER' "
                                    "and DESCRICAO starting with 'INS'"),
                     {Company})
                  .toInt(),
              0);
}
