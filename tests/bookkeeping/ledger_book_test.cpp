#include "bk_fixture.h"
#include "property_seed.h"
#include "report_golden.h"

#include "bookkeeping/LedgerBook.h"
#include "platform/print/TextPrintJob.h"

#include <QRegularExpression>

#include <random>

using namespace kx::bookkeeping;
using kx::print::TextPrintJob;

// The ledger of company 7: balances rows of 2024 for the accounts the test
// gives, entry sides with counterpart, batch, history and document, and an
// entry of company 8 on the same account that must never show.
class LedgerTest : public BooksTest
{
protected:
    void balances(const QString &account, int month, double opening)
    {
        // Column names come from the tests themselves.
        exec(QStringLiteral("insert into C_PLANOAUX (ID, COD_EMP, N_CONTA, ANO, ID_PLANO, S_ANT_%1) "
                            "values (gen_id(GEN_C_PLANOAUX, 1), :p0, :p1, :p2, 0, :p3)")
                 .arg(month, 2, 10, QLatin1Char('0')),
             {Company, account, Year, opening});
    }

    void side(const QDate &date, int nLance, const QString &account, const QString &counterpart, double debit,
              double credit, const QString &history, const QString &doc = QString(), const QString &lote = QString(),
              int company = Company)
    {
        auto orNull = [](const QString &s) { return s.isEmpty() ? QVariant() : QVariant(s); };
        exec(QStringLiteral("insert into C_LANCAMENTOS (ID, COD_EMP, DATAL, N_CONTA, CPARTI, VR_DEBITO, VR_CREDITO, "
                            "N_LANCE, HISTORICO, N_DOC, LOTE, ID_PLANO) values (gen_id(GEN_C_LANCA, 1), :p0, :p1, :p2, "
                            ":p3, :p4, :p5, :p6, :p7, :p8, :p9, 0)"),
             {company, QDateTime(date, QTime(0, 0)), account, orNull(counterpart), debit, credit, nLance, history,
              orNull(doc), orNull(lote)});
    }

    void entry(const QDate &date, int nLance, const QString &debit, const QString &credit, double value,
               const QString &history, const QString &doc = QString(), const QString &lote = QStringLiteral("001"))
    {
        side(date, nLance, debit, credit, value, 0, history, doc, lote);
        side(date, nLance, credit, debit, 0, value, history, doc, lote);
    }

    // Caixa opens the year with 1.500,00 debit, Fornecedores with 300,00
    // credit and no entries; Banco and Receita open at zero.
    void year()
    {
        balances(Caixa, 1, 1500);
        balances(Banco, 1, 0);
        balances(Fornecedor, 1, -300);
        balances(Receita, 1, 0);
        entry(QDate(2024, 1, 5), 1, Caixa, Receita, 1500,
              QStringLiteral("VENDA DE MERCADORIAS À VISTA CONFORME NOTA FISCAL NÚMERO 1234 EMITIDA NESTA DATA"),
              QStringLiteral("1234"));
        entry(QDate(2024, 1, 5), 2, Banco, Caixa, 250.5, QStringLiteral("TRANSFERENCIA PARA CONTA CORRENTE"),
              QStringLiteral("77"));
        entry(QDate(2024, 2, 20), 3, Banco, Caixa, 1234567.89, QStringLiteral("DEPOSITO"), QString(),
              QStringLiteral("CX"));
        // Both sides on one row, no counterpart.
        side(QDate(2024, 2, 21), 4, Caixa, QString(), 100, 40, QStringLiteral("AJUSTE"), QStringLiteral("5"));
        side(QDate(2024, 1, 6), 9, Caixa, Receita, 999, 0, QStringLiteral("OUTRA EMPRESA"), QString(), QString(), 8);
    }

    LedgerOptions options() const
    {
        LedgerOptions o;
        o.year = Year;
        o.orderNumber = QStringLiteral("2");
        o.first = QDate(2024, 1, 1);
        o.last = QDate(2024, 12, 31);
        o.initialAccount = Caixa;
        o.finalAccount = Receita;
        return o;
    }

    void run(TextPrintJob &job, const BookCompany &c, const LedgerOptions &o)
    {
        LedgerBook book(ledger, c, o);
        book.write(job);
    }

    QStringList lines(const TextPrintJob &job)
    {
        return job.plainText().split(QStringLiteral("\r\n"));
    }

    // The first printed line that starts, after the margin, with `text`.
    static QString lineStarting(const TextPrintJob &job, const QString &text)
    {
        for (int p = 1; p <= job.pageCount(); ++p)
            for (int l = 1; l <= job.linesPerPage(); ++l)
                if (job.lineText(p, l).mid(17).startsWith(text))
                    return job.lineText(p, l);
        return QString();
    }

    // Every line's text after the margin, in order, blank lines as "".
    static QStringList body(const TextPrintJob &job, int page, int from, int to)
    {
        QStringList out;
        for (int l = from; l <= to; ++l)
            out << job.lineText(page, l).mid(17);
        return out;
    }

    static QString spaces(int n) { return QString(n, QLatin1Char(' ')); }

    // Amounts as the ledger prints them side by side: right-aligned in 17
    // characters, a blank after each, then the mark.
    static QString figures(const QStringList &amounts, const QString &mark = QString())
    {
        QString out;
        for (const QString &a : amounts)
            out += a.rightJustified(17) + QLatin1Char(' ');
        return mark.isEmpty() ? out.chopped(1) : out + mark;
    }
};

TEST_F(LedgerTest, YearWithCounterpartMatchesGoldenPages)
{
    year();
    TextPrintJob job;
    run(job, bakeryBooks(), options());
    expectMatchesGolden(job.plainTextBytes(), QStringLiteral("ledger_year.txt"));

    ASSERT_EQ(job.pageCount(), 1);
    const QString margin = spaces(17);
    EXPECT_EQ(job.lineText(1, 2), margin + QStringLiteral("PADARIA PAO QUENTE LTDA") + spaces(29)
                                      + QStringLiteral("   RAZAO ANALITICO  No. 002   Janeiro a Dezembro de 2024 "
                                                       "Pagina: 0002"));
    EXPECT_TRUE(job.lineText(1, 3).startsWith(margin + QStringLiteral("                            CNPJ: ")));
    EXPECT_EQ(job.lineText(1, 4), margin + QString(129, QLatin1Char('-'))); // no address line: m + 117
    EXPECT_EQ(job.lineText(1, 6).mid(17, 30), QStringLiteral("DATA  LOTE N.LANC -C.PARTIDA--"));
    // Caixa's heading on line 8 with its opening under SALDO ATUAL, a blank
    // line, then the first entry.
    const QString heading = job.lineText(1, 8);
    EXPECT_EQ(heading.mid(17, 20).trimmed(), Caixa);
    EXPECT_EQ(heading.mid(38, 35).trimmed(), QStringLiteral("CAIXA"));
    EXPECT_EQ(heading.mid(125), figures({QStringLiteral("1.500,00")}, QStringLiteral("D"))); // 74 + m + H
    EXPECT_TRUE(job.lineText(1, 9).isEmpty());
    const QString first = job.lineText(1, 10);
    EXPECT_EQ(first.mid(17, 18), QStringLiteral("05/01 001       1 "));
    EXPECT_EQ(first.mid(35, 12), Receita);
    EXPECT_EQ(first.mid(48, 40), QStringLiteral("VENDA  DE  MERCADORIAS  A VISTA CONFORME"));
    // The amounts stand on the history's last line, the debit in columns
    // 90 to 106 (78 + m), two columns left of its title.
    const QString amounts = job.lineText(1, 12);
    EXPECT_EQ(amounts.mid(48, 4), QStringLiteral("DATA"));
    EXPECT_EQ(amounts.mid(89, 17), QStringLiteral("         1.500,00"));
    EXPECT_EQ(amounts.mid(125), figures({QStringLiteral("3.000,00")}, QStringLiteral("D")));
    EXPECT_EQ(job.lineText(1, 6).indexOf(QStringLiteral("-----------DEBITO")), 91); // column 92 = 80 + m
    // The entry with both amounts moves the balance by their difference; the
    // negative balance prints its absolute value and C.
    const QString both = lineStarting(job, QStringLiteral("21/02"));
    EXPECT_EQ(both.mid(35, 12), spaces(12)); // no counterpart
    EXPECT_EQ(both.mid(89, 17).trimmed(), QStringLiteral("100,00"));
    EXPECT_EQ(both.mid(107, 17).trimmed(), QStringLiteral("40,00"));
    EXPECT_EQ(both.mid(125), figures({QStringLiteral("1.231.758,39")}, QStringLiteral("C")));
    // Totals at 80 + m, 98 + m, 116 + m and the mark at 134 + m.
    const QString totals = lineStarting(job, spaces(12) + QStringLiteral("               TOTAIS DOS"));
    EXPECT_EQ(totals.mid(91), figures({QStringLiteral("1.600,00"), QStringLiteral("1.234.858,39"),
                                       QStringLiteral("1.231.758,39")},
                                      QStringLiteral("C")));
    EXPECT_FALSE(job.plainText().contains(QStringLiteral("OUTRA EMPRESA")));
}

TEST_F(LedgerTest, AccountHeadingAndClosingFollowTheOpeningAndTheEntries)
{
    year();
    TextPrintJob job;
    run(job, bakeryBooks(), options());
    // Fornecedores: opening of 300,00 credit and no entries: the heading, a
    // blank line and a rule, no totals.
    const QString fornecedor = lineStarting(job, Fornecedor);
    ASSERT_FALSE(fornecedor.isEmpty());
    EXPECT_TRUE(fornecedor.endsWith(QStringLiteral("300,00 C")));
    const QStringList all = lines(job);
    const int at = all.indexOf(fornecedor);
    EXPECT_TRUE(all.at(at + 1).isEmpty());
    EXPECT_EQ(all.at(at + 2), spaces(17) + QString(129, QLatin1Char('-')));
    EXPECT_FALSE(all.at(at + 3).contains(QStringLiteral("TOTAIS")));
    // Receita: opening 0 with entries: the heading just before its first
    // entry, with a zero balance and no mark.
    const QString receita = lineStarting(job, Receita);
    EXPECT_TRUE(receita.endsWith(QStringLiteral("0,00")));
    EXPECT_EQ(receita.size(), 142); // nothing after the amount, which ends at 90 + m + H
    const int r = all.indexOf(receita);
    EXPECT_TRUE(all.at(r + 1).isEmpty());
    EXPECT_TRUE(all.at(r + 2).mid(17).startsWith(QStringLiteral("05/01 001       1 ") + Caixa));
    EXPECT_TRUE(all.at(r + 4).endsWith(QStringLiteral("1.500,00 C")));
    // Banco turns debit; an account with neither opening nor entries
    // (Disponivel, out of the range anyway) prints nothing.
    EXPECT_TRUE(lineStarting(job, Banco).endsWith(QStringLiteral("0,00")));
    EXPECT_TRUE(job.plainText().contains(QStringLiteral("1.234.818,39 D")));
}

TEST_F(LedgerTest, PeriodFromTheFifteenthFoldsTheMonthsEarlierDaysIntoTheOpening)
{
    balances(Caixa, 3, 1000);
    // The opening of March, as stored for the year, and no row for Banco.
    entry(QDate(2024, 2, 28), 1, Caixa, Receita, 5000, QStringLiteral("FEVEREIRO"));
    entry(QDate(2024, 3, 1), 2, Caixa, Receita, 200, QStringLiteral("PRIMEIRO DE MARCO"));
    entry(QDate(2024, 3, 14), 3, Receita, Caixa, 50, QStringLiteral("CATORZE DE MARCO"));
    side(QDate(2024, 3, 10), 4, Caixa, QString(), 10, 4, QStringLiteral("DOIS LADOS"));
    entry(QDate(2024, 3, 15), 5, Caixa, Receita, 30, QStringLiteral("QUINZE DE MARCO"));
    entry(QDate(2024, 4, 1), 6, Receita, Caixa, 1, QStringLiteral("ABRIL"));
    LedgerOptions o = options();
    o.first = QDate(2024, 3, 15);
    o.last = QDate(2024, 3, 31);
    o.finalAccount = Caixa;
    TextPrintJob job;
    run(job, bakeryBooks(), o);
    const QString plain = job.plainText();
    for (const char *hidden : {"FEVEREIRO", "PRIMEIRO", "CATORZE", "DOIS LADOS", "ABRIL"})
        EXPECT_FALSE(plain.contains(QString::fromLatin1(hidden))) << hidden;
    // 1.000,00 + 200,00 - 50,00 + (10,00 - 4,00)
    EXPECT_TRUE(lineStarting(job, Caixa).endsWith(QStringLiteral("1.156,00 D")));
    EXPECT_TRUE(lineStarting(job, QStringLiteral("15/03")).endsWith(QStringLiteral("1.186,00 D")));
    EXPECT_EQ(lineStarting(job, spaces(12) + QStringLiteral("               TOTAIS")).mid(91),
              figures({QStringLiteral("30,00"), QStringLiteral("0,00"), QStringLiteral("1.186,00")}, QStringLiteral("D")));
    EXPECT_TRUE(job.lineText(1, 2).contains(QStringLiteral("Março a Março de 2024").replace(QStringLiteral("ç"),
                                                                                             QStringLiteral("c"))));
}

TEST_F(LedgerTest, CheckDigitMonthByMonthAndBlankLinesMatchGoldenPages)
{
    const QString caixa = QStringLiteral("1.1.1.01.001-5"), receita = QStringLiteral("3.1.1.01.001-2");
    addAccount(caixa, 5, QStringLiteral("CAIXA GERAL"));
    addAccount(receita, 5, QStringLiteral("RECEITA DE SERVICOS A CLIENTES DIVERSOS"));
    balances(caixa, 1, 0);
    // Forty entries over two months run over the first page.
    for (int n = 1; n <= 40; ++n)
        entry(QDate(2024, n <= 25 ? 3 : 4, n <= 25 ? n : n - 25), n, caixa, receita, n * 10.25,
              QStringLiteral("SERVICO PRESTADO CONFORME ORDEM DE SERVICO NUMERO %1 DO CLIENTE").arg(n * 7));
    BookCompany c = bakeryBooks();
    c.checkDigit = true;
    LedgerOptions o = options();
    o.initialAccount = caixa;
    o.finalAccount = caixa;
    o.monthByMonth = true;
    o.blankLineAfterEntry = true;
    o.addressLine = true;
    TextPrintJob job;
    run(job, c, o);
    expectMatchesGolden(job.plainTextBytes(), QStringLiteral("ledger_check_digit.txt"));

    ASSERT_EQ(job.pageCount(), 2);
    // m = 14, H = 42: the amounts stand under their titles at 80 + m.
    EXPECT_EQ(job.lineText(1, 7).indexOf(QStringLiteral("-----------DEBITO")), 93);
    EXPECT_EQ(job.lineText(1, 7).mid(35, 14), QStringLiteral("-C.PARTIDA----"));
    const QString first = job.lineText(1, 11);
    EXPECT_EQ(first.mid(35, 14), receita);
    EXPECT_EQ(first.mid(50, 42), QStringLiteral("SERVICO   PRESTADO   CONFORME   ORDEM   DE")); // 37 + m, H = 42
    EXPECT_EQ(job.lineText(1, 12).mid(50, 42).trimmed(), QStringLiteral("SERVICO NUMERO 7 DO CLIENTE"));
    EXPECT_EQ(job.lineText(1, 12).mid(93, 17), QStringLiteral("            10,25"));
    EXPECT_TRUE(job.lineText(1, 13).isEmpty()); // the blank line after the entry
    // The first heading names the month of the first entry, a later one the
    // month of the entry it comes before.
    EXPECT_TRUE(job.lineText(1, 2).contains(QStringLiteral("No. 002   Março/2024").replace(QStringLiteral("ç"),
                                                                                           QStringLiteral("c"))));
    EXPECT_TRUE(job.lineText(1, 4).startsWith(spaces(17) + QStringLiteral("Endereco: RUA DAS FLORES, 100")));
    EXPECT_EQ(job.lineText(2, 3), spaces(17) + QString(131, QLatin1Char('-')));
    const QString page2 = job.lineText(2, 2);
    EXPECT_TRUE(page2.endsWith(QStringLiteral("Pagina: 0003")));
    EXPECT_TRUE(page2.contains(QStringLiteral("No. 002   Abril/2024      ")));
    // Entry 25 ends on line 85; entry 26 goes past 83 to the next page.
    EXPECT_TRUE(job.lineText(1, 83).mid(17).startsWith(QStringLiteral("25/03")));
    EXPECT_TRUE(job.lineText(2, 7).mid(17).startsWith(QStringLiteral("01/04")));
}

TEST_F(LedgerTest, DocumentColumnWithoutCounterpartInPdfModeMatchesGoldenPages)
{
    year();
    BookCompany c = bakeryBooks();
    c.documents = true;
    LedgerOptions o = options();
    o.counterpart = false;
    o.digitalFile = true;
    o.title = QStringLiteral("LIVRO CAIXA");
    o.finalAccount = Caixa;
    TextPrintJob job;
    run(job, c, o);
    expectMatchesGolden(job.plainTextBytes(), QStringLiteral("ledger_documents.txt"));

    EXPECT_FALSE(job.plainText().contains(QStringLiteral("Pagina")));
    EXPECT_TRUE(job.lineText(1, 2).endsWith(QStringLiteral("LIVRO CAIXA  No. 002   Janeiro a Dezembro de 2024")));
    EXPECT_EQ(job.lineText(1, 4), spaces(17) + QString(135, QLatin1Char('-'))); // m + 117 + t
    EXPECT_EQ(job.lineText(1, 6).mid(17, 18 + 12), QStringLiteral("DATA  LOTE N.LANC ") + spaces(12));
    EXPECT_EQ(job.lineText(1, 6).indexOf(QStringLiteral("N DOC -----------DEBITO")), 91);
    EXPECT_EQ(job.lineText(1, 5).indexOf(QStringLiteral("SALDO ANT.")), 17 + 49 + 12 + 61);
    const QString amounts = job.lineText(1, 12);
    EXPECT_EQ(amounts.mid(35, 12), spaces(12)); // no counterpart
    EXPECT_EQ(amounts.mid(88, 9), QStringLiteral("    1234 ")); // N DOC in columns 92 to 96
    EXPECT_EQ(amounts.mid(97, 17), QStringLiteral("         1.500,00")); // 86 + m
    const QString totals = lineStarting(job, spaces(12) + QStringLiteral("               TOTAIS DOS"));
    EXPECT_EQ(totals.mid(97), figures({QStringLiteral("1.600,00"), QStringLiteral("1.234.858,39"),
                                       QStringLiteral("1.231.758,39")},
                                      QStringLiteral("C"))); // 80 + m + t
}

TEST_F(LedgerTest, InitialCodeWithoutBalancesRowPrintsOnlyTheRange)
{
    year();
    LedgerOptions o = options();
    o.initialAccount = QStringLiteral("1.1.1.01.0015"); // between Caixa and Banco, no row
    o.finalAccount = Fornecedor;
    TextPrintJob job;
    run(job, bakeryBooks(), o);
    EXPECT_TRUE(lineStarting(job, Caixa).isEmpty());
    EXPECT_FALSE(lineStarting(job, Banco).isEmpty());
    EXPECT_FALSE(lineStarting(job, Fornecedor).isEmpty());
    EXPECT_TRUE(lineStarting(job, Receita).isEmpty());
    // Two copies: the range again, from the first page number.
    o.copies = 2;
    o.firstPage = 7;
    TextPrintJob two;
    run(two, bakeryBooks(), o);
    ASSERT_EQ(two.pageCount(), 2);
    for (int p = 1; p <= 2; ++p) {
        EXPECT_TRUE(two.lineText(p, 2).endsWith(QStringLiteral("Pagina: 0007")));
        EXPECT_TRUE(two.lineText(p, 3).contains(QStringLiteral("CNPJ:")));
    }
    EXPECT_EQ(two.plainText().count(QStringLiteral("TOTAIS DOS")), 2);
    EXPECT_EQ(two.plainText().count(Caixa), 4); // Banco's counterpart only
}

TEST_F(LedgerTest, ContinuationSumsTheFirstAccountsEntriesUpToWherePrintingStopped)
{
    balances(Caixa, 1, 100);
    balances(Receita, 1, 0);
    for (int n = 1; n <= 6; ++n)
        entry(QDate(2024, 1, n <= 3 ? 10 : 11), n, Caixa, Receita, n * 1.0, QStringLiteral("VENDA %1").arg(n));
    entry(QDate(2024, 2, 1), 7, Caixa, Receita, 100, QStringLiteral("VENDA DE FEVEREIRO"));
    LedgerOptions o = options();
    o.stoppedAt = QDate(2024, 1, 11);
    o.nextEntry = 5;
    o.monthByMonth = true;
    o.firstPage = 14;
    TextPrintJob job;
    run(job, bakeryBooks(), o);
    const QString plain = job.plainText();
    // Caixa: entries 1 to 4 summed, the heading carries 110,00, printing
    // resumes with entry 5; the totals cover every entry of the period.
    for (int n = 1; n <= 4; ++n)
        EXPECT_TRUE(lineStarting(job, QStringLiteral("%1/01 001       %2 ").arg(n <= 3 ? 10 : 11).arg(n) + Receita)
                        .isEmpty())
            << n;
    EXPECT_TRUE(lineStarting(job, Caixa).endsWith(QStringLiteral("110,00 D")));
    EXPECT_TRUE(lineStarting(job, QStringLiteral("11/01 001       5")).endsWith(QStringLiteral("115,00 D")));
    EXPECT_EQ(lineStarting(job, spaces(12) + QStringLiteral("               TOTAIS")).mid(91),
              figures({QStringLiteral("121,00"), QStringLiteral("0,00"), QStringLiteral("221,00")}, QStringLiteral("D")));
    // Receita, a later account, prints all its entries.
    EXPECT_FALSE(lineStarting(job, QStringLiteral("10/01 001       1 ") + Caixa).isEmpty());
    EXPECT_EQ(plain.count(QStringLiteral("TOTAIS DOS")), 2);
    // The first heading names the month of the first entry printed.
    EXPECT_TRUE(job.lineText(1, 2).contains(QStringLiteral("Janeiro/2024")));
    EXPECT_TRUE(job.lineText(1, 2).endsWith(QStringLiteral("Pagina: 0014")));

    // Stopped past every January entry of Caixa: the first heading names
    // February, where Caixa resumes.
    o.stoppedAt = QDate(2024, 1, 31);
    TextPrintJob later;
    run(later, bakeryBooks(), o);
    EXPECT_TRUE(later.lineText(1, 2).contains(QStringLiteral("Fevereiro/2024")));
    EXPECT_TRUE(lineStarting(later, Caixa).endsWith(QStringLiteral("121,00 D")));
}

// Over random small books: each account's heading carries its opening, every
// entry line's balance is the one above it moved by the line's amounts, the
// totals are the sums of the lines printed above them and end on the last
// balance, nothing of the period is left out, and debits equal credits.
TEST_F(LedgerTest, TotalsAreTheSumsOfTheLinesPrintedAboveThem)
{
    std::mt19937 rng(propertySeed());
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const QStringList accounts = {Caixa, Banco, Fornecedor, Receita};
    const QRegularExpression amount(QStringLiteral("^ *[0-9][0-9.]*,[0-9][0-9]$"));
    for (int round = 0; round < 12; ++round) {
        exec(QStringLiteral("delete from C_LANCAMENTOS"));
        exec(QStringLiteral("delete from C_PLANOAUX"));
        LedgerOptions o = options();
        o.last = QDate(2024, pick(1, 12), 1).addDays(pick(0, 27));
        o.blankLineAfterEntry = pick(0, 1);
        o.counterpart = pick(0, 1);
        SCOPED_TRACE(QStringLiteral("round %1 to %2").arg(round).arg(o.last.toString(Qt::ISODate)).toStdString());
        // Openings that balance, in cents; the debits and credits of the period.
        QMap<QString, qint64> opening, debits, credits;
        qint64 rest = 0;
        for (const QString &a : accounts) {
            const qint64 v = a == accounts.last() ? -rest : pick(-500000, 500000);
            rest += v;
            opening[a] = v;
            balances(a, 1, v / 100.0);
        }
        for (int n = 1, entries = pick(0, 30); n <= entries; ++n) {
            const QDate day = QDate(2024, 1, 1).addDays(pick(0, 365));
            const QString d = accounts.at(pick(0, 3)), c = accounts.at(pick(0, 3));
            const qint64 v = pick(1, 99999999);
            entry(day, n, d, c, v / 100.0, QStringLiteral("LANCAMENTO %1 ").arg(n).repeated(pick(1, 8)));
            if (day <= o.last) {
                debits[d] += v;
                credits[c] += v;
            }
        }
        LedgerBook book(ledger, bakeryBooks(), o);
        TextPrintJob job;
        book.write(job);
        const ColumnTable &col = book.columns();
        auto cents = [&](const QString &line, int c) -> qint64 {
            const QString text = line.mid(col[c].column - 1, col[c].width);
            if (!amount.match(text).hasMatch())
                return -1;
            return qRound64(QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(text.trimmed()) * 100);
        };
        auto balance = [&](const QString &line, int c, int mark) -> qint64 {
            const qint64 v = cents(line, c);
            const QString m = line.mid(col[mark].column - 1, 1);
            EXPECT_TRUE(v > 0 ? m == QLatin1String("D") || m == QLatin1String("C") : v == 0 && m.trimmed().isEmpty())
                << line.toStdString();
            return m == QLatin1String("C") ? -v : v;
        };
        // Columns of LedgerBook: 6/7 debit/credit, 8/9 balance and mark,
        // 10 account, 12..15 the totals.
        QString account;
        qint64 running = 0, accountDebit = 0, accountCredit = 0, allDebit = 0, allCredit = 0;
        QStringList seen;
        for (int page = 1; page <= job.pageCount(); ++page)
            for (int l = 1; l <= job.linesPerPage(); ++l) {
                const QString line = job.lineText(page, l);
                const QString code = line.mid(col[10].column - 1, 12);
                // An entry's amounts and balance stand on its history's last line.
                const qint64 d = cents(line, 6), c = cents(line, 7);
                if (accounts.contains(code)) {
                    EXPECT_LT(std::max(d, c), 0) << line.toStdString();
                    account = code;
                    seen << code;
                    running = balance(line, 8, 9);
                    EXPECT_EQ(running, opening.value(code)) << code.toStdString();
                    accountDebit = accountCredit = 0;
                } else if (line.contains(QLatin1String("TOTAIS DOS LANCAMENTOS E SALDO ATUAL"))) {
                    EXPECT_EQ(cents(line, 12), accountDebit) << account.toStdString();
                    EXPECT_EQ(cents(line, 13), accountCredit) << account.toStdString();
                    EXPECT_EQ(balance(line, 14, 15), running) << account.toStdString();
                    EXPECT_EQ(running, opening.value(account) + debits.value(account) - credits.value(account));
                    EXPECT_EQ(accountDebit, debits.value(account)) << account.toStdString();
                    EXPECT_EQ(accountCredit, credits.value(account)) << account.toStdString();
                    allDebit += accountDebit;
                    allCredit += accountCredit;
                } else if (d >= 0 || c >= 0) {
                    running += std::max<qint64>(d, 0) - std::max<qint64>(c, 0);
                    accountDebit += std::max<qint64>(d, 0);
                    accountCredit += std::max<qint64>(c, 0);
                    EXPECT_EQ(balance(line, 8, 9), running) << line.toStdString();
                }
            }
        EXPECT_EQ(allDebit, allCredit);
        qint64 booked = 0;
        for (qint64 v : std::as_const(debits))
            booked += v;
        EXPECT_EQ(allDebit, booked);
        // Every account printed that has an opening or entries, once.
        QStringList expected;
        for (const QString &a : accounts)
            if (opening.value(a) != 0 || debits.value(a) != 0 || credits.value(a) != 0)
                expected << a;
        EXPECT_EQ(seen, expected);
    }
}
