#include "tests/cash/cash_print_fixture.h"

#include "cash/CashBook.h"

#include <QMap>

using namespace cashprint;
using kx::cash::CashBook;
using kx::cash::CashBookOptions;
using kx::cash::CashTitle;
using kx::print::TextPrintJob;

namespace {

using Months = QMap<int, QList<CashTitle>>;

CashBookOptions bookOf(double opening, std::initializer_list<int> months)
{
    CashBookOptions o;
    o.company = bakery();
    o.year = 2024;
    o.opening = opening;
    for (int m : months)
        o.months[m - 1] = true;
    return o;
}

void writeBook(TextPrintJob &job, const CashBookOptions &o, const Months &titles)
{
    CashBook(o, [&titles](int month) { return titles.value(month); }).write(job);
}

const QString BookColumns = margin(QStringLiteral("DD/MM HISTORICO                                    ENTRADA         SAIDA         SALDO    "));
const QString BookUnderline = margin(QStringLiteral("===== ======================================== ------------- ------------- ---------------"));

QString heading(const QString &order, const QString &month, const QString &page, bool first)
{
    return margin(QStringLiteral("BOLETIM DE CAIXA    No. ") + order + QString(16, QLatin1Char(' '))
                  + month.leftJustified(15, QLatin1Char(' '))
                  + (first ? QStringLiteral("               Pagina: ") : QStringLiteral("                 Pagina: ")) + page);
}

} // namespace

// Three months from an opening of 1.000,00: January with an entry, an exit
// whose 60-character history takes two lines and a title paid with 0; an
// empty February printed as "sem movimento"; March bringing the balance to
// exactly zero. Order 5 and first page 7; the CNPJ and address only on the
// first page.
TEST(CashBook, GoldenPagesOfThreeMonths)
{
    const QString sixty = QStringLiteral("PAGAMENTO AO FORNECEDOR DE FARINHA DE TRIGO NOTA FISCAL 1234");
    ASSERT_EQ(sixty.size(), 60);
    CashBookOptions o = bookOf(1000, {1, 2, 3});
    o.orderNumber = QStringLiteral("5");
    o.firstPage = 7;
    o.printEmptyMonths = true;
    const Months titles{
        {1,
         {paidTitle({2024, 1, 5}, QStringLiteral("R"), 250, QStringLiteral("VENDA A VISTA")),
          paidTitle({2024, 1, 10}, QStringLiteral("P"), 1500, sixty),
          paidTitle({2024, 1, 12}, QStringLiteral("R"), 0, QStringLiteral("ESTORNO"))}},
        {3, {paidTitle({2024, 3, 1}, QStringLiteral("R"), 250, QStringLiteral("VENDA A PRAZO"))}},
    };
    TextPrintJob job;
    writeBook(job, o, titles);
    EXPECT_EQ(job.linesPerPage(), 66);
    EXPECT_EQ(job.columns(), 96);
    ASSERT_EQ(job.pageCount(), 3);

    const QString company = margin(QStringLiteral("7 - PADARIA BOM PAO LTDA"));
    expectPage(job, 1,
               {{2, heading(QStringLiteral("005"), QStringLiteral("Janeiro/2024"), QStringLiteral("0007"), true)},
                {4, company},
                {5, margin(QStringLiteral("                         CNPJ: 12.345.678/0001-95       INSC. ESTADUAL: 062.123.456"))},
                {6, margin(QStringLiteral("Endereco: RUA DAS FLORES, 100 - SALA 2 - CENTRO - BELO HORIZONTE - MG - 30100-000"))},
                {7, rule()},
                {8, withBalance(QStringLiteral("SALDO ANTERIOR"), QStringLiteral("1.000,00"), QStringLiteral("C"))},
                {9, rule()},
                {10, BookColumns},
                {11, BookUnderline},
                {12, entry(QStringLiteral("05/01"), QStringLiteral("VENDA A VISTA"), QStringLiteral("250,00"), {},
                           QStringLiteral("1.250,00"), QStringLiteral("C"))},
                {13, at(margin(QStringLiteral("10/01 ")), 12, sixty.left(40) + QLatin1Char(' '))},
                {14, at(at(at(at(QString(), 12, sixty.mid(40) + QLatin1Char(' ')), 53, QString(14, QLatin1Char(' '))),
                           67, v(QStringLiteral("1.500,00"))),
                        81, v(QStringLiteral("250,00")))
                         + QStringLiteral("D")},
                {15, entry(QStringLiteral("12/01"), QStringLiteral("ESTORNO"), {}, {}, QStringLiteral("250,00"),
                           QStringLiteral("D"))},
                {17, totals(QStringLiteral("250,00"), QStringLiteral("1.500,00"), QStringLiteral("250,00"),
                            QStringLiteral("D"))},
                {18, rule()}});
    expectPage(job, 2,
               {{2, heading(QStringLiteral("005"), QStringLiteral("Fevereiro/2024"), QStringLiteral("0008"), false)},
                {4, company},
                {5, rule()},
                {6, withBalance(QStringLiteral("SALDO ANTERIOR"), QStringLiteral("250,00"), QStringLiteral("D"))},
                {7, rule()},
                {8, BookColumns},
                {9, BookUnderline},
                {10, margin(QString(30, QLatin1Char(' ')) + QStringLiteral("S E M   M O V I M E N T O"))},
                {12, withBalance(QStringLiteral("SALDO ATUAL"), QStringLiteral("250,00"), QStringLiteral("D"))},
                {13, rule()}});
    expectPage(job, 3,
               {{2, heading(QStringLiteral("005"), QStringLiteral("Marco/2024"), QStringLiteral("0009"), false)},
                {4, company},
                {5, rule()},
                {6, withBalance(QStringLiteral("SALDO ANTERIOR"), QStringLiteral("250,00"), QStringLiteral("D"))},
                {7, rule()},
                {8, BookColumns},
                {9, BookUnderline},
                {10, entry(QStringLiteral("01/03"), QStringLiteral("VENDA A PRAZO"), QStringLiteral("250,00"), {},
                           QStringLiteral("0,00"), {})},
                {12, totals(QStringLiteral("250,00"), QStringLiteral("0,00"), QStringLiteral("0,00"), {})},
                {13, rule()}});
}

// Opening 0: no "SALDO ANTERIOR", titles from line 10; an order number of
// four digits whole; a 200-character history prints its first 160 on four
// lines with the amount on the last.
TEST(CashBook, OpeningZeroAndLongHistory)
{
    QString history;
    for (int i = 0; i < 20; ++i)
        history += QStringLiteral("%1XXXXXXXXX").arg(i % 10);
    ASSERT_EQ(history.size(), 200);
    CashBookOptions o = bookOf(0, {4});
    o.orderNumber = QStringLiteral("1234");
    TextPrintJob job;
    writeBook(job, o, {{4, {paidTitle({2024, 4, 2}, QStringLiteral("P"), 10, history)}}});
    ASSERT_EQ(job.pageCount(), 1);
    EXPECT_TRUE(job.lineText(1, 2).startsWith(margin(QStringLiteral("BOLETIM DE CAIXA    No. 1234"))));
    EXPECT_EQ(job.lineText(1, 8), trimmedRight(BookColumns));
    EXPECT_EQ(job.lineText(1, 9), trimmedRight(BookUnderline));
    EXPECT_EQ(job.lineText(1, 10), at(margin(QStringLiteral("02/04 ")), 12, history.left(40)));
    EXPECT_EQ(job.lineText(1, 11), at(QString(), 12, history.mid(40, 40)));
    EXPECT_EQ(job.lineText(1, 12), at(QString(), 12, history.mid(80, 40)));
    EXPECT_EQ(job.lineText(1, 13),
              at(at(at(at(QString(), 12, history.mid(120, 40) + QLatin1Char(' ')), 53, QString(14, QLatin1Char(' '))),
                    67, v(QStringLiteral("10,00"))),
                 81, v(QStringLiteral("10,00")))
                  + QStringLiteral("D"));
    EXPECT_EQ(job.lineText(1, 15), totals(QStringLiteral("0,00"), QStringLiteral("10,00"), QStringLiteral("10,00"),
                                          QStringLiteral("D")));
    EXPECT_FALSE(job.plainText().contains(history.mid(160)));
}

// A checked month without titles and without the box prints nothing and
// the balance goes on into the next checked month; every month with titles
// starts a page; each page of a month repeats the month's opening balance,
// not the balance at the break.
TEST(CashBook, BalancesChainOverMonthsAndPages)
{
    CashBookOptions o = bookOf(0, {1, 2, 3});
    Months titles{{1, {paidTitle({2024, 1, 31}, QStringLiteral("R"), 100, QStringLiteral("A"))}}};
    // 60 exits of 1,00 in March: lines 10..61 of the first page take 52.
    for (int i = 0; i < 60; ++i)
        titles[3].append(paidTitle({2024, 3, 1 + i % 28}, QStringLiteral("P"), 1, QStringLiteral("SAIDA %1").arg(i + 1)));
    TextPrintJob job;
    writeBook(job, o, titles);
    ASSERT_EQ(job.pageCount(), 3); // January, March and March's continuation
    EXPECT_TRUE(job.lineText(2, 2).contains(QStringLiteral("Marco/2024")));
    EXPECT_EQ(job.lineText(2, 6), withBalance(QStringLiteral("SALDO ANTERIOR"), QStringLiteral("100,00"), QStringLiteral("C")));
    EXPECT_TRUE(job.lineText(2, 61).contains(QStringLiteral("SAIDA 52 ")));
    EXPECT_TRUE(job.lineText(2, 61).endsWith(v(QStringLiteral("48,00")) + QStringLiteral("C")));
    EXPECT_TRUE(job.lineText(3, 2).endsWith(QStringLiteral("                 Pagina: 0004")));
    EXPECT_EQ(job.lineText(3, 6), withBalance(QStringLiteral("SALDO ANTERIOR"), QStringLiteral("100,00"), QStringLiteral("C")));
    EXPECT_TRUE(job.lineText(3, 10).contains(QStringLiteral("SAIDA 53 ")));
    EXPECT_TRUE(job.lineText(3, 10).endsWith(v(QStringLiteral("47,00")) + QStringLiteral("C")));
    EXPECT_EQ(job.lineText(3, 19), totals(QStringLiteral("0,00"), QStringLiteral("60,00"), QStringLiteral("40,00"),
                                          QStringLiteral("C")));
}

// Twelve months of one entry of 10,01 each from an opening of -0,05: each
// month opens with the last one's closing balance, to the cent.
TEST(CashBook, TwelveMonthsChainToTheCent)
{
    CashBookOptions o = bookOf(-0.05, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    Months titles;
    for (int m = 1; m <= 12; ++m)
        titles[m] = {paidTitle({2024, m, 10}, QStringLiteral("R"), 10.01, QStringLiteral("RECEITA"))};
    TextPrintJob job;
    writeBook(job, o, titles);
    ASSERT_EQ(job.pageCount(), 12);
    const struct
    {
        int page;
        const char *opening, *letter, *closing;
    } cases[] = {
        {1, "0,05", "D", "9,96"},
        {2, "9,96", "C", "19,97"},
        {6, "50,00", "C", "60,01"},
        {12, "110,06", "C", "120,07"},
    };
    for (const auto &c : cases) {
        const int firstLine = c.page == 1 ? 8 : 6;
        EXPECT_EQ(job.lineText(c.page, firstLine),
                  withBalance(QStringLiteral("SALDO ANTERIOR"), QLatin1String(c.opening), QLatin1String(c.letter)))
            << c.page;
        EXPECT_EQ(job.lineText(c.page, firstLine + 6),
                  totals(QStringLiteral("10,01"), QStringLiteral("0,00"), QLatin1String(c.closing), QStringLiteral("C")))
            << c.page;
    }
}

// Two copies: the second starts on a new page with the first page's number
// and long heading, and repeats the first page for page.
TEST(CashBook, TwoCopiesAreIdentical)
{
    CashBookOptions o = bookOf(50, {1, 2});
    o.copies = 2;
    o.firstPage = 3;
    const Months titles{{1, {paidTitle({2024, 1, 3}, QStringLiteral("P"), 20, QStringLiteral("TARIFA"))}},
                        {2, {paidTitle({2024, 2, 3}, QStringLiteral("R"), 5, QStringLiteral("JUROS"))}}};
    TextPrintJob job;
    writeBook(job, o, titles);
    ASSERT_EQ(job.pageCount(), 4);
    for (int page = 1; page <= 2; ++page)
        for (int line = 1; line <= 66; ++line)
            EXPECT_EQ(job.lineText(page, line), job.lineText(page + 2, line)) << page << " " << line;
    EXPECT_TRUE(job.lineText(3, 2).endsWith(QStringLiteral("               Pagina: 0003")));
    EXPECT_TRUE(job.lineText(3, 5).contains(QStringLiteral("CNPJ: 12.345.678/0001-95")));
    EXPECT_TRUE(job.lineText(4, 2).endsWith(QStringLiteral("                 Pagina: 0004")));
}

// The typed boxes are checked before anything is printed.
TEST(CashBook, TypedBoxesAreCheckedFirst)
{
    const struct
    {
        const char *order, *copies, *page;
        bool accepted;
    } cases[] = {
        {"1", "1", "2", true},    {"12345", "3", "100", true}, {"", "1", "2", false},
        {"1", "abc", "2", false}, {"1", "0", "2", false},      {"1", "1", "x", false},
        {"1", "1", "0", false},   {"1", "-2", "2", false},
    };
    for (const auto &c : cases) {
        const QString refused = kx::cash::checkCashBookInput(
            {QLatin1String(c.order), QLatin1String(c.copies), QLatin1String(c.page)});
        EXPECT_EQ(refused.isEmpty(), c.accepted) << c.order << " " << c.copies << " " << c.page;
    }
}
