#include "bk_fixture.h"

#include "bookkeeping/LotPosting.h"
#include "bookkeeping/PostingAids.h"
#include "platform/print/TextPrintJob.h"

#include <QTemporaryDir>

using namespace kx::bookkeeping;

TEST(PostingAids, CaretStopsAtTheFirstDoubleBlank)
{
    const struct { const char *text; int at; } cases[] = {
        {"PAGTO ALUGUEL  REF. MES", 14},
        {"VR PG DUPL No. ", 14},          // trimmed: the end
        {"  RECEBIDO DE  CLIENTE", 12},   // leading blanks do not count
        {"", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fillInPoint(QString::fromLatin1(c.text)), c.at) << c.text;
    EXPECT_EQ(fillInPoint(QString(250, QLatin1Char('A'))), 199);
}

TEST(PostingAids, AccountSearchMaskFollowsTheCompanysCodes)
{
    const QString mask = QStringLiteral("9.9.9.99.999");
    EXPECT_EQ(accountSearchMask(mask, false, false, false), mask);
    EXPECT_EQ(accountSearchMask(mask, true, false, true), QStringLiteral("9.9.9.99.999-9"));
    EXPECT_EQ(accountSearchMask(mask, true, true, false), QStringLiteral("999999"));
    EXPECT_EQ(accountSearchMask(mask, false, true, true), QStringLiteral("9999-9"));
}

TEST(PostingAids, DescriptionIsOneLineWithoutRunsOfBlanks)
{
    EXPECT_EQ(normalizedDescription(QStringLiteral("  PAGTO   ALUGUEL\r\n\r\nMARCO  ")), QStringLiteral("PAGTO ALUGUEL MARCO"));
    EXPECT_EQ(normalizedDescription(QStringLiteral("A\nB")), QStringLiteral("A B"));
    EXPECT_EQ(normalizedDescription(QString(300, QLatin1Char('X'))).size(), 199);
}

TEST(PostingAids, SettlementLinesKeepAccountAndDocumentInTheirColumns)
{
    const QString line = settlementLine(QStringLiteral("2.1.1.01.001"), QStringLiteral("NF123"), QDate(2024, 4, 30), 1234.5);
    EXPECT_EQ(line, QStringLiteral("2.1.1.01.001         NF123    30/04/2024   1.234,50"));
    const QList<Settlement> s =
        settlementsOf(line + QLatin1Char('\n') + settlementLine(QStringLiteral("1.1.1.01.001"), QStringLiteral("D2"),
                                                                QDate(2024, 5, 1), 5) + QStringLiteral("\n\nIGNORED"));
    ASSERT_EQ(s.size(), 2);
    EXPECT_EQ(s[0].account, QStringLiteral("2.1.1.01.001"));
    EXPECT_EQ(s[0].doc, QStringLiteral("NF123"));
    EXPECT_EQ(s[1].doc, QStringLiteral("D2"));
}

class PostingAidsTest : public BooksTest
{
protected:
    void addStandard(const QString &code, const QString &historico, const QString &lote = QStringLiteral("NNN"))
    {
        exec(QStringLiteral("insert into C_HISTORICO (COD_EMP, COD_LOTE, COD_HIST, HISTORICO, CONTAD, CONTAC) "
                            "values (:p0, :p1, :p2, :p3, :p4, :p5)"),
             {Company, lote, code, historico, Caixa, Receita});
    }

    QStringList codes(const QString &text, StandardSearch how)
    {
        QStringList out;
        for (const StandardEntry &e : findStandardEntries(ledger, text, how))
            out << e.code;
        return out;
    }
};

TEST_F(PostingAidsTest, StandardDescriptionSearch)
{
    addStandard(QStringLiteral("001"), QStringLiteral("ALUGUEL PAGO"));
    addStandard(QStringLiteral("A1B"), QStringLiteral("TARIFA"));
    addStandard(QStringLiteral("ABC"), QStringLiteral("ALUGUEL RECEBIDO"));
    addStandard(QStringLiteral("XYZ"), QStringLiteral("VENDA A1B"));
    addStandard(QStringLiteral("002"), QStringLiteral("ALUGUEL DA FOLHA"), QStringLiteral("FOL"));

    EXPECT_EQ(codes(QStringLiteral("a1b"), StandardSearch::Description), QStringList{QStringLiteral("A1B")})
        << "three characters with a digit: codes only";
    EXPECT_EQ(codes(QStringLiteral("ABC"), StandardSearch::Description), QStringList{QStringLiteral("ABC")});
    EXPECT_EQ(codes(QStringLiteral("aluguel"), StandardSearch::Description),
              (QStringList{QStringLiteral("001"), QStringLiteral("ABC")}));
    EXPECT_EQ(codes(QStringLiteral("001"), StandardSearch::Entry), QStringList{QStringLiteral("001")});
    EXPECT_EQ(codes(QStringLiteral("00"), StandardSearch::Entry), QStringList()) << "a code must match whole";
    // Typed '%' and '_' are no wildcards, and no text is too long to look for.
    addStandard(QStringLiteral("DSC"), QStringLiteral("DESCONTO 5% A_VISTA"));
    for (const QString &typed : {QStringLiteral("5%"), QStringLiteral("%"), QStringLiteral("o 5% a_v")})
        EXPECT_EQ(codes(typed, StandardSearch::Description), QStringList{QStringLiteral("DSC")}) << typed.toStdString();
    const QString wide = QStringLiteral("DESCONTO 5% A_VISTA").leftJustified(300, u'Z');
    EXPECT_EQ(codes(wide, StandardSearch::Description), QStringList());
    EXPECT_EQ(codes(wide, StandardSearch::Entry), QStringList());
    const QList<StandardEntry> one = findStandardEntries(ledger, QStringLiteral("001"), StandardSearch::Entry);
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one[0].debit, Caixa);
    EXPECT_EQ(one[0].credit, Receita);
}

TEST_F(PostingAidsTest, AccountSearchByTitleCodeOrReducedCode)
{
    addAccount(QStringLiteral("1.1.1.01.003"), 5, QStringLiteral("DESCONTO % A VISTA"), QStringLiteral("1003"));
    addAccount(QStringLiteral("1.1.1.01.004"), 5, QStringLiteral("DESCONTO 50 A PRAZO"));
    const struct { QString typed; bool byReduced; QStringList found; } cases[] = {
        {QStringLiteral("banco"), false, {Disponivel, Banco}},
        {QStringLiteral("o % a"), false, {QStringLiteral("1.1.1.01.003")}}, // a typed % is no wildcard
        {QStringLiteral("_"), false, {}},
        {QStringLiteral("1.1.1.01.001"), false, {Caixa}},
        {QStringLiteral("1.1.1.01.00"), false, {}},                        // a code must match whole
        {QStringLiteral("1003"), true, {QStringLiteral("1.1.1.01.003")}},
        {QStringLiteral("1003"), false, {}},
        // Wider than any title or code: nothing, not an error.
        {QStringLiteral("DESCONTO % A VISTA").leftJustified(300, u'Z'), false, {}},
        {QString(300, u'1'), false, {}},
        {QString(300, u'1'), true, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        const kx::data::ConsultaSql query = accountSearchQuery(Company, c.typed, c.byReduced);
        Query q(db.database(), db.transaction());
        q.setSql(query.sql);
        q.setParams(query.params);
        QStringList found;
        for (q.open(); !q.eof(); q.next())
            found << q.asString(QStringLiteral("N_CONTA")).trimmed();
        EXPECT_EQ(found, c.found);
    }
}

TEST_F(PostingAidsTest, SavingALotSettlesThePickedDuplicatesOnly)
{
    for (const char *doc : {"D1", "D1", "D2"})
        exec(QStringLiteral("insert into C_CONC (ID, COD_EMP, DOC, DATAV, VALOR, N_CONTA) values "
                            "(gen_id(GEN_C_CONC, 1), :p0, :p1, '2024-04-30', 10, :p2)"),
             {Company, QString::fromLatin1(doc), Fornecedor});
    LotPosting lot(ledger, 0);
    lot.start();
    LotEntry e;
    e.date = QDate(Year, 4, 30);
    e.debit = Fornecedor;
    e.credit = Caixa;
    e.value = 10;
    ASSERT_EQ(lot.post(e), LotPosting::Outcome::Posted);
    lot.setSettlements(settlementsOf(settlementLine(Fornecedor, QStringLiteral("D1"), e.date, 10)));
    lot.save();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_CONC where DOC = 'D1'")).toInt(), 1) << "the first of two";
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_CONC where DOC = 'D2'")).toInt(), 1);

    lot.start();
    ASSERT_EQ(lot.post(e), LotPosting::Outcome::Posted);
    lot.setSettlements(settlementsOf(settlementLine(Fornecedor, QStringLiteral("D2"), e.date, 10)));
    QTemporaryDir dir;
    lot.cancel(dir.filePath(QStringLiteral("Kordex.log")));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_CONC where DOC = 'D2'")).toInt(), 1) << "a cancelled lot pays nothing";
}

TEST(PostingAids, BlankEntrySheetHasThirtyEightWritingRows)
{
    kx::print::TextPrintJob job;
    writeEntrySheet(job, QStringLiteral("ESCRITORIO MODELO"));
    ASSERT_EQ(job.pageCount(), 1);
    EXPECT_EQ(job.linesPerPage(), 88);
    EXPECT_EQ(job.columns(), 96);
    const QString margin(5, QLatin1Char(' '));
    const QString rule = margin + QString(90, QLatin1Char('-'));
    EXPECT_EQ(job.lineText(1, 2), margin + QStringLiteral("PLANILHA DE LANCAMENTOS                 ESCRITORIO MODELO"));
    EXPECT_EQ(job.lineText(1, 4),
              margin + QStringLiteral("EMPRESA:_____________________________________   DATA:___/___/___   LOTE:______"));
    EXPECT_EQ(job.lineText(1, 6), rule);
    EXPECT_EQ(job.lineText(1, 84), rule);
    EXPECT_TRUE(job.lineText(1, 85).isEmpty());
    EXPECT_EQ(job.lineText(1, 8),
              margin + QStringLiteral("|_DATA__|___DEBITO___|___CREDITO__|HIS_|_____________HISTORICO______________|___VALOR____|"));
    int writing = 0, separators = 0;
    for (int line = 9; line <= 83; ++line) {
        const QString text = job.lineText(1, line);
        ASSERT_EQ(text.size(), 95) << line;
        writing += text.startsWith(margin + QStringLiteral("|   /   |"));
        separators += text.startsWith(margin + QStringLiteral("|-------|"));
    }
    EXPECT_EQ(writing, 38);
    EXPECT_EQ(separators, 37);
    EXPECT_TRUE(job.lineText(1, 9).startsWith(margin + QStringLiteral("|   /   |")));
}

TEST(PostingAids, EntryAccountMaskByTheKeyTheFlagAndTheCompany)
{
    const QString mask = QStringLiteral("9.9.9.99.999");
    const struct { const char *flag; char key; const char *current; const char *mcred, *mdvreduz, *mdvconta;
                   const char *expected; } cases[] = {
        {"N", '5', "", "S", "S", "N", "9999-9"},
        {"N", '5', "", "S", "N", "S", "999999"},
        {"N", '5', "", "S", "", "S", "999999"},
        {"N", '1', "", "N", "S", "S", "9.9.9.99.999-9"},
        {"N", '1', "", "", "S", "N", "9.9.9.99.999"},
        {"N", '0', "", "N", "N", "N", "9.9.9.99.999"},
        {"N", 'C', "9999-9", "S", "S", "S", ""},        // a letter takes the mask off
        {"N", ' ', "9.9.9.99.999", "N", "N", "N", ""},  // so does any other key
        {"S", '1', "", "N", "N", "S", ""},               // a flag other than "N" changes nothing
        {"", 'C', "9999-9", "S", "S", "S", "9999-9"},
        {"X", '1', "999999", "N", "N", "S", "999999"}};
    for (const auto &c : cases) {
        const AccountMaskFlags company{QString::fromLatin1(c.mcred), QString::fromLatin1(c.mdvreduz),
                                       QString::fromLatin1(c.mdvconta), mask};
        EXPECT_EQ(entryAccountMask(QString::fromLatin1(c.flag), QLatin1Char(c.key), QString::fromLatin1(c.current),
                                   company),
                  QString::fromLatin1(c.expected))
            << c.flag << " " << c.key << " " << c.mcred << c.mdvreduz << c.mdvconta;
    }
}
