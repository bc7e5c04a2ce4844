#include "bk_fixture.h"
#include "property_seed.h"
#include "report_golden.h"

#include "bookkeeping/JournalBook.h"
#include "platform/print/TextPrintJob.h"

#include <QRegularExpression>

#include <random>

using namespace kx::bookkeeping;
using kx::print::TextPrintJob;

// The journal of company 7 over a fixture of two months: January with two
// days, February with an entry whose account is missing from the company's
// chart (company 8 has one of that code) and an entry of company 8 that
// must never show.
class JournalTest : public BooksTest
{
protected:
    static inline const QString Missing = QStringLiteral("4.1.1.01.009");

    void SetUp() override
    {
        BooksTest::SetUp();
        exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL) values (8, 'OUTRA LTDA')"));
        exec(QStringLiteral("insert into C_PLANO (COD_EMP, N_CONTA, GRAU, TITULO, ID_PLANO) "
                            "values (8, :p0, 5, 'CONTA DE OUTRA EMPRESA', gen_id(GEN_C_PLANO, 1))"),
             {Missing});
    }

    void side(const QDate &date, int nLance, const QString &account, double debit, double credit,
              const QString &history, const QString &doc = QString(), int company = Company)
    {
        exec(QStringLiteral("insert into C_LANCAMENTOS (ID, COD_EMP, DATAL, N_CONTA, VR_DEBITO, VR_CREDITO, N_LANCE, "
                            "HISTORICO, N_DOC, ID_PLANO) values (gen_id(GEN_C_LANCA, 1), :p0, :p1, :p2, :p3, :p4, :p5, "
                            ":p6, :p7, 0)"),
             {company, QDateTime(date, QTime(0, 0)), account, debit, credit, nLance, history,
              doc.isEmpty() ? QVariant() : QVariant(doc)});
    }

    void entry(const QDate &date, int nLance, const QString &debit, const QString &credit, double value,
               const QString &history, const QString &doc = QString())
    {
        side(date, nLance, debit, value, 0, history, doc);
        side(date, nLance, credit, 0, value, history, doc);
    }

    void twoMonths()
    {
        entry(QDate(2024, 1, 5), 1, Caixa, Receita, 1500,
              QStringLiteral("VENDA DE MERCADORIAS À VISTA CONFORME NOTA FISCAL NÚMERO 1234 EMITIDA NESTA DATA"),
              QStringLiteral("1234"));
        entry(QDate(2024, 1, 5), 2, Fornecedor, Caixa, 250.5, QStringLiteral("PAGAMENTO DUPLICATA 77"),
              QStringLiteral("77"));
        entry(QDate(2024, 1, 20), 3, Banco, Caixa, 1234567.89, QStringLiteral("DEPOSITO"));
        entry(QDate(2024, 2, 12), 4, Caixa, Missing, 80, QStringLiteral("RECEBIMENTO"));
        side(QDate(2024, 2, 12), 4, Missing, 999, 0, QStringLiteral("OUTRA EMPRESA"), QString(), 8);
    }

    JournalOptions options() const
    {
        JournalOptions o;
        o.year = Year;
        o.orderNumber = QStringLiteral("3");
        o.first = QDate(2024, 1, 1);
        o.last = QDate(2024, 12, 31);
        return o;
    }

    JournalResult run(TextPrintJob &job, const JournalCompany &c, const JournalOptions &o)
    {
        JournalBook book(ledger, c, o);
        return book.write(job);
    }

    // The lines of a page, from 1, trailing blanks removed.
    static QStringList page(const TextPrintJob &job, int index)
    {
        QStringList lines;
        for (int l = 1; l <= job.linesPerPage(); ++l)
            lines << job.lineText(index, l);
        return lines;
    }

    // Where the diagonal's marks stand on a page: the blanks before them, by line.
    static QList<int> diagonal(const TextPrintJob &job, int index)
    {
        QList<int> offsets;
        for (const QString &l : page(job, index))
            if (l.endsWith(QLatin1String("XXXXXX")) && l.trimmed() == QLatin1String("XXXXXX"))
                offsets << l.indexOf(QLatin1Char('X'));
        return offsets;
    }

    static QString spaces(int n) { return QString(n, QLatin1Char(' ')); }

    // A total line from its label on: two blanks, the debit and the credit
    // right-aligned in 18 characters each, one blank between.
    static QString total(const QString &of, const QString &debit, const QString &credit)
    {
        return QStringLiteral("T O T A L   D O   ") + of + QStringLiteral("  ") + debit.rightJustified(18)
               + QLatin1Char(' ') + credit.rightJustified(18);
    }
};

TEST_F(JournalTest, TwoMonthsMatchGoldenPages)
{
    twoMonths();
    TextPrintJob job;
    const JournalResult r = run(job, bakeryBooks(), options());
    expectMatchesGolden(job.plainTextBytes(), QStringLiteral("journal_two_months.txt"));

    ASSERT_EQ(job.pageCount(), 2);
    EXPECT_EQ(r.lastPage, 3);
    EXPECT_EQ(r.rowsSelected, 8);
    const QString margin = spaces(12);
    EXPECT_EQ(job.lineText(1, 2), margin + QStringLiteral("PADARIA PAO QUENTE LTDA") + spaces(27)
                                      + QStringLiteral("            D I A R I O    No. 003               Janeiro/2024  ")
                                      + QStringLiteral("               Pagina: 0002"));
    EXPECT_TRUE(job.lineText(2, 2).contains(QStringLiteral("No. 003               Fevereiro/2024")));
    EXPECT_TRUE(job.lineText(2, 2).endsWith(QStringLiteral("Pagina: 0003")));
    EXPECT_TRUE(job.lineText(1, 3).endsWith(QStringLiteral("CNPJ: 11.222.333/0001-81                     "
                                                           "INSCRICAO ESTADUAL: 123.456.789")));
    EXPECT_TRUE(job.lineText(1, 4).startsWith(margin + QStringLiteral("Endereco: RUA DAS FLORES, 100 - SALA 2")));
    EXPECT_EQ(job.lineText(1, 5), margin + QString(140, QLatin1Char('-')));
    // The headings as one text, the account column m = 12 wide.
    EXPECT_EQ(job.lineText(1, 6),
              margin + QStringLiteral("DIA LANC ------CONTA- -------------TITULO---------------- "
                                      "---------------HISTORICO---------------- ------DEBITO------ ------CREDITO-----"));
    // Later pages: the title, the rule and the headings only.
    EXPECT_EQ(job.lineText(2, 3), margin + QString(140, QLatin1Char('-')));
    EXPECT_TRUE(job.lineText(2, 4).startsWith(margin + QStringLiteral("DIA LANC")));

    // The first entry from line 8: day, number, account, title, history and,
    // on the history's last line, the amount in columns 112 to 129.
    const QString first = job.lineText(1, 8);
    EXPECT_EQ(first.mid(12, 9), QStringLiteral("05     1 "));
    EXPECT_EQ(first.mid(21, 12), Caixa);
    EXPECT_EQ(first.mid(34, 35).trimmed(), QStringLiteral("CAIXA"));
    EXPECT_EQ(first.mid(70, 40), QStringLiteral("VENDA  DE  MERCADORIAS  A VISTA CONFORME"));
    EXPECT_EQ(job.lineText(1, 9).mid(70).trimmed(), QStringLiteral("NOTA  FISCAL  NUMERO  1234 EMITIDA NESTA"));
    EXPECT_EQ(job.lineText(1, 10), spaces(70) + QStringLiteral("DATA") + spaces(47) + QStringLiteral("1.500,00"));
    EXPECT_EQ(job.lineText(1, 10).size(), 129);
    // The credit side's amount ends in column 148.
    EXPECT_EQ(job.lineText(1, 13).size(), 148);
    EXPECT_TRUE(job.lineText(1, 13).endsWith(QStringLiteral("1.500,00")));

    const QString plain = job.plainText();
    // The day totals balance; the month's total sums both days.
    EXPECT_TRUE(plain.contains(total(QStringLiteral("D I A"), QStringLiteral("1.750,50"), QStringLiteral("1.750,50"))));
    EXPECT_TRUE(plain.contains(total(QStringLiteral("M E S"), QStringLiteral("1.236.318,39"), QStringLiteral("1.236.318,39"))));
    EXPECT_TRUE(plain.contains(total(QStringLiteral("M E S"), QStringLiteral("80,00"), QStringLiteral("80,00"))));
    // The label ends two blanks before the debit column.
    const int at = plain.indexOf(QStringLiteral("T O T A L   D O   D I A"));
    EXPECT_EQ(at - plain.lastIndexOf(QLatin1String("\r\n"), at) - 2, 86); // column 87
    EXPECT_FALSE(plain.contains(QStringLiteral("OUTRA EMPRESA")));
    EXPECT_FALSE(plain.contains(QStringLiteral("CONTA DE OUTRA EMPRESA")));
}

TEST_F(JournalTest, EntryWithoutAccountInTheChartIsPrintedAndListed)
{
    twoMonths();
    entry(QDate(2024, 2, 13), 5, Missing, Caixa, 10, QStringLiteral("AJUSTE"));
    TextPrintJob job;
    const JournalResult r = run(job, bakeryBooks(), options());
    EXPECT_EQ(r.entriesWithoutAccount, (QList<int>{4, 5}));
    const QStringList feb = page(job, 2);
    const auto missingLine = std::find_if(feb.begin(), feb.end(), [](const QString &l) {
        return l.mid(21, 12) == Missing && l.mid(70, 11) == QLatin1String("RECEBIMENTO");
    });
    ASSERT_NE(missingLine, feb.end());
    EXPECT_TRUE(missingLine->mid(34, 35).trimmed().isEmpty()); // no title, not the other company's
    EXPECT_TRUE(missingLine->endsWith(QStringLiteral("80,00")));
    EXPECT_TRUE(job.plainText().contains(total(QStringLiteral("D I A"), QStringLiteral("80,00"), QStringLiteral("80,00"))));
}

TEST_F(JournalTest, CheckDigitAndDocumentColumnMatchGoldenPages)
{
    const struct { const char *code; const char *title; } chart[] = {
        {"1.1.1.01.001-5", "CAIXA GERAL"}, {"3.1.1.01.001-2", "RECEITA DE SERVICOS PRESTADOS A CLIENTES"}};
    for (const auto &a : chart)
        addAccount(QString::fromLatin1(a.code), 5, QString::fromLatin1(a.title));
    // Twelve entries on one day run over a page of 30 lines.
    for (int n = 1; n <= 12; ++n)
        entry(QDate(2024, 3, 7), n, QStringLiteral("1.1.1.01.001-5"), QStringLiteral("3.1.1.01.001-2"), n * 10.25,
              QStringLiteral("SERVICO PRESTADO %1").arg(n), QStringLiteral("NF%1").arg(n * 111));
    JournalCompany c = bakeryBooks();
    c.checkDigit = true;
    c.documents = true;
    JournalOptions o = options();
    o.linesPerPage = 30;
    o.addressLine = false;
    TextPrintJob job;
    const JournalResult r = run(job, c, o);
    expectMatchesGolden(job.plainTextBytes(), QStringLiteral("journal_documents.txt"));

    const QString margin = spaces(12);
    EXPECT_EQ(job.lineText(1, 3).trimmed().left(5), QStringLiteral("CNPJ:"));
    EXPECT_EQ(job.lineText(1, 4), margin + QString(146, QLatin1Char('-'))); // no address line
    EXPECT_EQ(job.lineText(1, 5),
              margin + QStringLiteral("DIA LANC ------CONTA--- -------------TITULO---------------- "
                                      "---------------HISTORICO---------------- N DOC ------DEBITO------ "
                                      "------CREDITO-----"));
    const QString line = job.lineText(1, 7);
    EXPECT_EQ(line.mid(21, 14), QStringLiteral("1.1.1.01.001-5"));
    EXPECT_EQ(line.mid(112, 7), QStringLiteral(" NF111 ")); // N DOC in columns 114 to 118
    EXPECT_EQ(line.mid(119), QStringLiteral("             10,25"));
    // Totals start six columns further on, under the amounts.
    const QString plain = job.plainText();
    const int at = plain.indexOf(QStringLiteral("T O T A L   D O   D I A"));
    EXPECT_EQ(at - plain.lastIndexOf(QLatin1String("\r\n"), at) - 2, 94); // column 95
    // Page breaks inside the day: the line past q - 3 = 27 starts a new page.
    EXPECT_EQ(job.lineText(1, 27).mid(12, 2), QStringLiteral("07"));
    EXPECT_TRUE(job.lineText(1, 28).isEmpty());
    EXPECT_EQ(job.lineText(2, 6).mid(12, 2), QStringLiteral("07"));
    EXPECT_EQ(job.pageCount(), 2);
    EXPECT_EQ(r.lastPage, 3);
}

TEST_F(JournalTest, NextEntryOnTheFirstDayIsCountedButNotPrinted)
{
    for (int n = 20; n <= 30; ++n)
        entry(QDate(2024, 4, 1), n, Caixa, Receita, 100, QStringLiteral("VENDA %1").arg(n));
    entry(QDate(2024, 4, 2), 3, Caixa, Receita, 7, QStringLiteral("VENDA DO DIA 2"));
    JournalOptions o = options();
    o.first = QDate(2024, 4, 1);
    o.nextEntry = 25;
    TextPrintJob job;
    run(job, bakeryBooks(), o);
    QList<int> printed;
    for (const QString &l : page(job, 1))
        if (l.mid(12, 2) == QLatin1String("01") && l.mid(21, 12) == Caixa)
            printed << l.mid(15, 5).trimmed().toInt();
    EXPECT_EQ(printed, (QList<int>{25, 26, 27, 28, 29, 30}));
    const QString plain = job.plainText();
    EXPECT_TRUE(plain.contains(total(QStringLiteral("D I A"), QStringLiteral("1.100,00"), QStringLiteral("1.100,00"))));
    // Later days print whatever their numbers.
    EXPECT_TRUE(plain.contains(QStringLiteral("VENDA DO DIA 2")));
    EXPECT_TRUE(plain.contains(total(QStringLiteral("M E S"), QStringLiteral("1.107,00"), QStringLiteral("1.107,00"))));
}

TEST_F(JournalTest, PeriodFromTheTenthTotalsOnlyItsDays)
{
    entry(QDate(2024, 5, 9), 1, Caixa, Receita, 1000, QStringLiteral("ANTES DO PERIODO"));
    entry(QDate(2024, 5, 10), 2, Caixa, Receita, 20, QStringLiteral("NO DIA DEZ"));
    entry(QDate(2024, 5, 31), 3, Caixa, Receita, 3, QStringLiteral("NO FIM DO MES"));
    entry(QDate(2024, 6, 1), 4, Caixa, Receita, 500, QStringLiteral("DEPOIS DO PERIODO"));
    JournalOptions o = options();
    o.first = QDate(2024, 5, 10);
    o.last = QDate(2024, 5, 31);
    TextPrintJob job;
    const JournalResult r = run(job, bakeryBooks(), o);
    const QString plain = job.plainText();
    EXPECT_EQ(r.rowsSelected, 4); // entry sides, the days out of the period included
    EXPECT_EQ(job.pageCount(), 1);
    EXPECT_FALSE(plain.contains(QStringLiteral("PERIODO")));
    EXPECT_TRUE(plain.contains(total(QStringLiteral("M E S"), QStringLiteral("23,00"), QStringLiteral("23,00"))));
    EXPECT_TRUE(job.lineText(1, 2).contains(QStringLiteral("Maio/2024")));
}

TEST_F(JournalTest, MonthEndingInTheLastSixLinesCancelsAFreshPage)
{
    // Three one-line entries: the day total on 12, its rule on 13, the month
    // total on 15 and its rule on 16 leave line 17, past q - 6 = 15.
    for (int n = 1; n <= 3; ++n)
        side(QDate(2024, 1, 2), n, Caixa, n, 0, QStringLiteral("LINHA %1").arg(n));
    entry(QDate(2024, 2, 2), 4, Caixa, Receita, 1, QStringLiteral("FEVEREIRO"));
    JournalOptions o = options();
    o.linesPerPage = 21;
    TextPrintJob job;
    const JournalResult r = run(job, bakeryBooks(), o);
    EXPECT_TRUE(job.lineText(1, 12).contains(QStringLiteral("T O T A L   D O   D I A")));
    EXPECT_TRUE(job.lineText(1, 15).contains(QStringLiteral("T O T A L   D O   M E S")));
    EXPECT_TRUE(diagonal(job, 1).isEmpty());
    // The fresh page carries January's heading and nothing but the diagonal,
    // down to line q - 3.
    EXPECT_TRUE(job.lineText(2, 2).contains(QStringLiteral("Janeiro/2024")));
    EXPECT_TRUE(job.lineText(2, 2).endsWith(QStringLiteral("Pagina: 0003")));
    EXPECT_EQ(diagonal(job, 2), (QList<int>{14, 20, 26, 32, 38, 44, 50, 56, 62, 68, 74, 80, 86}));
    EXPECT_EQ(job.lineText(2, 18), spaces(86) + QStringLiteral("XXXXXX"));
    EXPECT_TRUE(job.lineText(2, 19).isEmpty());
    // February begins on the next page.
    EXPECT_TRUE(job.lineText(3, 2).contains(QStringLiteral("Fevereiro/2024")));
    EXPECT_EQ(job.pageCount(), 3);
    EXPECT_EQ(r.lastPage, 4);
}

TEST_F(JournalTest, DiagonalRestartsAtTwelveAfterPassingOneHundredTwentyFive)
{
    entry(QDate(2024, 1, 2), 1, Caixa, Receita, 1, QStringLiteral("UNICO"));
    TextPrintJob job;
    run(job, bakeryBooks(), options());
    // 14 to 128, then from 12 each time the offset passed 125.
    QList<int> expected;
    for (int offset = 14; offset <= 128; offset += 6)
        expected << offset;
    for (int round = 0; round < 2; ++round)
        for (int offset = 12; offset <= 126; offset += 6)
            expected << offset;
    for (int offset = 12; offset <= 30; offset += 6)
        expected << offset;
    ASSERT_EQ(expected.size(), 64);
    // From line 16 (after the month's rule) to 79 = q - 3.
    EXPECT_EQ(diagonal(job, 1), expected);
    EXPECT_EQ(job.lineText(1, 79).trimmed(), QStringLiteral("XXXXXX"));
    EXPECT_TRUE(job.lineText(1, 80).isEmpty());
}

TEST_F(JournalTest, TwoCopiesEachFromTheFirstPageWithTheFullHeading)
{
    twoMonths();
    JournalOptions o = options();
    o.copies = 2;
    o.firstPage = 41;
    TextPrintJob job;
    const JournalResult r = run(job, bakeryBooks(), o);
    ASSERT_EQ(job.pageCount(), 4);
    for (int p : {1, 3}) {
        EXPECT_TRUE(job.lineText(p, 2).endsWith(QStringLiteral("Pagina: 0041"))) << p;
        EXPECT_TRUE(job.lineText(p, 3).contains(QStringLiteral("CNPJ: 11.222.333/0001-81"))) << p;
    }
    for (int p : {2, 4})
        EXPECT_TRUE(job.lineText(p, 2).endsWith(QStringLiteral("Pagina: 0042"))) << p;
    EXPECT_EQ(page(job, 1), page(job, 3));
    EXPECT_EQ(page(job, 2), page(job, 4));
    EXPECT_EQ(r.lastPage, 42);
    EXPECT_EQ(r.entriesWithoutAccount, QList<int>{4});
}

TEST_F(JournalTest, EmptyPeriodPrintsTheHeadingOnly)
{
    twoMonths();
    JournalOptions o = options();
    o.first = QDate(2024, 7, 1);
    o.last = QDate(2024, 7, 31);
    o.firstPage = 9;
    TextPrintJob job;
    const JournalResult r = run(job, bakeryBooks(), o);
    ASSERT_EQ(job.pageCount(), 1);
    EXPECT_EQ(r.lastPage, 9);
    EXPECT_TRUE(job.lineText(1, 2).contains(QStringLiteral("Julho/2024")));
    EXPECT_TRUE(job.lineText(1, 6).contains(QStringLiteral("DIA LANC")));
    for (int l = 7; l <= 88; ++l)
        EXPECT_TRUE(job.lineText(1, l).isEmpty()) << l;
}

TEST_F(JournalTest, DigitalFileHasNoPageNumberOnAnyPage)
{
    twoMonths();
    JournalOptions o = options();
    o.digitalFile = true;
    TextPrintJob job;
    run(job, bakeryBooks(), o);
    ASSERT_EQ(job.pageCount(), 2);
    for (int p = 1; p <= 2; ++p) {
        EXPECT_FALSE(job.lineText(p, 2).contains(QStringLiteral("Pagina"))) << p;
        EXPECT_TRUE(job.lineText(p, 2).contains(QStringLiteral("D I A R I O    No. 003"))) << p;
    }
    EXPECT_FALSE(job.plainText().contains(QRegularExpression(QStringLiteral("\\b000[23]\\b"))));
}

TEST_F(JournalTest, ZeroSidesPrintWithoutAmountAndBlankLineOption)
{
    side(QDate(2024, 1, 2), 1, Caixa, 0, 0, QStringLiteral("SEM VALOR"));
    entry(QDate(2024, 1, 2), 2, Caixa, Receita, 5, QStringLiteral("COM VALOR"));
    JournalOptions o = options();
    o.blankLineAfterEntry = true;
    TextPrintJob job;
    run(job, bakeryBooks(), o);
    EXPECT_EQ(job.lineText(1, 8).trimmed().right(9), QStringLiteral("SEM VALOR"));
    EXPECT_TRUE(job.lineText(1, 9).isEmpty());
    EXPECT_TRUE(job.lineText(1, 10).endsWith(QStringLiteral("5,00")));
    EXPECT_TRUE(job.lineText(1, 11).isEmpty());
    EXPECT_TRUE(job.lineText(1, 12).endsWith(QStringLiteral("5,00")));
    EXPECT_TRUE(job.plainText().contains(total(QStringLiteral("D I A"), QStringLiteral("5,00"), QStringLiteral("5,00"))));
}

TEST_F(JournalTest, LinesPerPageAndCopiesOutOfRangeStopTheRun)
{
    twoMonths();
    for (const auto &[lines, copies] : {std::pair{11, 1}, std::pair{89, 1}, std::pair{82, 0}}) {
        JournalOptions o = options();
        o.linesPerPage = lines;
        o.copies = copies;
        TextPrintJob job;
        EXPECT_THROW(run(job, bakeryBooks(), o), kx::print::PrintError) << lines << " " << copies;
    }
    JournalOptions o = options();
    o.linesPerPage = 12;
    TextPrintJob job;
    EXPECT_NO_THROW(run(job, bakeryBooks(), o));
}

TEST_F(JournalTest, HistoryRunningPastThePaperGoesOnUnderTheNextPageHeading)
{
    // 77 one-line sides fill lines 8 to 84 of a page of 88 lines; the next
    // side starts on 85 and its history needs five lines.
    for (int n = 1; n <= 77; ++n)
        side(QDate(2024, 1, 2), n, Caixa, 1, 0, QStringLiteral("LINHA %1").arg(n));
    QStringList words;
    for (int i = 1; i <= 30; ++i)
        words << QStringLiteral("PALAVRA%1").arg(i, 2, 10, QLatin1Char('0'));
    const QString history = words.join(QLatin1Char(' ')).left(200);
    side(QDate(2024, 1, 2), 78, Caixa, 0, 9, history);
    JournalOptions o = options();
    o.linesPerPage = 88;
    TextPrintJob job;
    const JournalResult r = run(job, bakeryBooks(), o);
    EXPECT_TRUE(job.lineText(1, 85).contains(QStringLiteral("PALAVRA01")));
    EXPECT_TRUE(job.lineText(1, 88).mid(70).startsWith(QStringLiteral("PALAVRA")));
    // The fifth line heads the next page's first line, with the amount.
    EXPECT_TRUE(job.lineText(2, 2).contains(QStringLiteral("Pagina: 0003")));
    EXPECT_TRUE(job.lineText(2, 6).mid(70).startsWith(QStringLiteral("PALAVRA")));
    EXPECT_TRUE(job.lineText(2, 6).endsWith(QStringLiteral("9,00")));
    QString printed;
    for (int p = 1; p <= 2; ++p)
        for (const QString &l : page(job, p))
            if (l.size() > 70 && l.mid(70, 7) == QLatin1String("PALAVRA"))
                printed += l.mid(70, 40) + QLatin1Char(' ');
    EXPECT_EQ(printed.simplified(), history.simplified());
    EXPECT_TRUE(job.plainText().contains(total(QStringLiteral("D I A"), QStringLiteral("77,00"), QStringLiteral("9,00"))));
    EXPECT_EQ(r.lastPage, 3);
}

// Over random small books: every day's total is the sum of the amounts
// printed above it since the last total, the month's total is the sum of its
// days, debits equal credits, and no side is left out, whatever the page size.
TEST_F(JournalTest, TotalsAreTheSumsOfTheLinesPrintedAboveThem)
{
    std::mt19937 rng(propertySeed());
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const QStringList accounts = {Caixa, Banco, Fornecedor, Receita};
    const QRegularExpression amount(QStringLiteral("^ *[0-9][0-9.]*,[0-9][0-9]$"));
    for (int round = 0; round < 12; ++round) {
        exec(QStringLiteral("delete from C_LANCAMENTOS"));
        qint64 bookCents = 0;
        QMap<int, qint64> monthCents;
        int n = 0;
        QDate day(2024, pick(1, 2), pick(1, 28));
        for (int entries = pick(1, 25); entries > 0; --entries) {
            if (pick(0, 2) == 0)
                day = std::min(day.addDays(pick(1, 20)), QDate(2024, 12, 31));
            ++n;
            // One debit against one or more credits that add up to it.
            const qint64 whole = pick(1, 99999999);
            const QString history = QStringLiteral("LANCAMENTO %1 ").arg(n).repeated(pick(1, 8));
            side(day, n, accounts.at(pick(0, 3)), whole / 100.0, 0, history);
            qint64 left = whole;
            for (int parts = pick(1, 3); parts > 0 && left > 0; --parts) {
                const qint64 part = parts == 1 ? left : std::min<qint64>(left, pick(1, int(whole)));
                side(day, n, accounts.at(pick(0, 3)), 0, part / 100.0, history);
                left -= part;
            }
            bookCents += whole;
            monthCents[day.year() * 100 + day.month()] += whole;
        }
        JournalOptions o = options();
        o.linesPerPage = pick(MinJournalLines, MaxJournalLines);
        o.blankLineAfterEntry = pick(0, 1);
        SCOPED_TRACE(QStringLiteral("round %1, %2 lines").arg(round).arg(o.linesPerPage).toStdString());
        JournalBook book(ledger, bakeryBooks(), o);
        TextPrintJob job;
        book.write(job);
        const BookColumn debitColumn = book.columns().at(6), creditColumn = book.columns().at(7);
        auto cents = [&](const QString &line, const BookColumn &c) -> qint64 {
            const QString text = line.mid(c.column - 1, c.width);
            if (!amount.match(text).hasMatch())
                return -1;
            return qRound64(QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(text.trimmed()) * 100);
        };
        qint64 dayDebit = 0, dayCredit = 0, monthDebit = 0, monthCredit = 0, printedDebit = 0, printedCredit = 0;
        QList<qint64> months;
        for (int page = 1; page <= job.pageCount(); ++page)
            for (int l = 1; l <= job.linesPerPage(); ++l) {
                const QString line = job.lineText(page, l);
                const qint64 d = cents(line, debitColumn), c = cents(line, creditColumn);
                if (line.contains(QLatin1String("T O T A L   D O   D I A"))) {
                    EXPECT_EQ(d, dayDebit) << page << "/" << l;
                    EXPECT_EQ(c, dayCredit) << page << "/" << l;
                    EXPECT_EQ(d, c) << page << "/" << l;
                    monthDebit += dayDebit;
                    monthCredit += dayCredit;
                    dayDebit = dayCredit = 0;
                } else if (line.contains(QLatin1String("T O T A L   D O   M E S"))) {
                    EXPECT_EQ(dayDebit + dayCredit, 0) << "a month closed inside a day";
                    EXPECT_EQ(d, monthDebit) << page << "/" << l;
                    EXPECT_EQ(c, monthCredit) << page << "/" << l;
                    months << d;
                    monthDebit = monthCredit = 0;
                } else {
                    ASSERT_FALSE(d >= 0 && c >= 0) << "one side per line: " << line.toStdString();
                    if (d >= 0) {
                        dayDebit += d;
                        printedDebit += d;
                    }
                    if (c >= 0) {
                        dayCredit += c;
                        printedCredit += c;
                    }
                }
            }
        EXPECT_EQ(printedDebit, bookCents);
        EXPECT_EQ(printedCredit, bookCents);
        EXPECT_EQ(months, QList<qint64>(monthCents.begin(), monthCents.end()));
    }
}
