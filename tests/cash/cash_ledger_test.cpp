#include "tests/cash/cash_print_fixture.h"

#include "cash/CashLedger.h"

#include <QHash>

using namespace cashprint;
using kx::cash::CashAccount;
using kx::cash::CashLedger;
using kx::cash::CashLedgerAccount;
using kx::cash::CashLedgerOptions;
using kx::print::TextPrintJob;

namespace {

const QString LedgerAccountColumns =
    margin(QStringLiteral("CONTA              T I T U L O  D A  C O N T A                                SALDO ANT.  "));
const QString LedgerEntryColumns =
    margin(QStringLiteral("DD/MM HISTORICO                                    ENTRADA         SAIDA         SALDO    "));
const QString LedgerUnderline =
    margin(QStringLiteral("===== ======================================== ------------- ------------- ---------------"));

QString ledgerHeading(const QString &month, const QString &page)
{
    return margin(QStringLiteral("RAZAO ANALITICO DO FINANCEIRO") + QString(16, QLatin1Char(' '))
                  + month.leftJustified(15, QLatin1Char(' ')) + QStringLiteral("                Pagina: ") + page);
}

// The account line: code in columns 6-25, title from 27, the opening
// balance from 81.
QString accountLine(const QString &code, const QString &title, const QString &balance, const QString &letter)
{
    QString l = at(at(margin(code), 27, title), 81, v(balance));
    return letter.isEmpty() ? l : at(l, 95, letter);
}

struct Ledger
{
    CashLedgerOptions options;
    QList<CashAccount> accounts;
    QHash<QString, CashLedgerAccount> data;

    void add(const QString &code, const QString &title, double opening, QList<kx::cash::CashTitle> titles = {})
    {
        accounts.append({code, title});
        data.insert(code, {{code, title}, opening, titles});
    }
    void write(TextPrintJob &job) const
    {
        CashLedger(options, accounts, [this](const CashAccount &a) { return data.value(a.code); }).write(job);
    }
};

Ledger ledgerOf2024()
{
    Ledger l;
    l.options.company = bakery();
    l.options.year = 2024;
    l.options.firstPage = 3;
    return l;
}

} // namespace

// A balance without titles: its line and a rule; neither: nothing; titles
// without balance: the line with "0,00" just before the first entry, then
// the totals. One heading, "Janeiro", for the copy.
TEST(CashLedger, GoldenPageOfThreeAccounts)
{
    Ledger l = ledgerOf2024();
    l.add(QStringLiteral("1.01.01"), QStringLiteral("CAIXA"), 500);
    l.add(QStringLiteral("1.01.02"), QStringLiteral("BANCO PARADO"), 0);
    l.add(QStringLiteral("1.01.03"), QStringLiteral("BANCO DO BRASIL"), 0,
          {paidTitle({2024, 3, 15}, QStringLiteral("R"), 100, QStringLiteral("RECEBIMENTO")),
           paidTitle({2024, 3, 20}, QStringLiteral("P"), 40.5, QStringLiteral("PAGAMENTO"))});
    TextPrintJob job;
    l.write(job);
    ASSERT_EQ(job.pageCount(), 1);
    expectPage(job, 1,
               {{2, ledgerHeading(QStringLiteral("Janeiro/2024"), QStringLiteral("0003"))},
                {4, margin(QStringLiteral("7 - PADARIA BOM PAO LTDA"))},
                {5, margin(QStringLiteral("                         CNPJ: 12.345.678/0001-95       INSC. ESTADUAL: 062.123.456"))},
                {6, margin(QStringLiteral("Endereco: RUA DAS FLORES, 100 - SALA 2 - CENTRO - BELO HORIZONTE - MG - 30100-000"))},
                {7, rule()},
                {8, LedgerAccountColumns},
                {9, LedgerEntryColumns},
                {10, LedgerUnderline},
                {11, accountLine(QStringLiteral("1.01.01"), QStringLiteral("CAIXA"), QStringLiteral("500,00"),
                                 QStringLiteral("C"))},
                {14, rule()},
                {15, accountLine(QStringLiteral("1.01.03"), QStringLiteral("BANCO DO BRASIL"), QStringLiteral("0,00"), {})},
                {18, entry(QStringLiteral("15/03"), QStringLiteral("RECEBIMENTO"), QStringLiteral("100,00"), {},
                           QStringLiteral("100,00"), QStringLiteral("C"))},
                {19, entry(QStringLiteral("20/03"), QStringLiteral("PAGAMENTO"), {}, QStringLiteral("40,50"),
                           QStringLiteral("59,50"), QStringLiteral("C"))},
                {21, totals(QStringLiteral("100,00"), QStringLiteral("40,50"), QStringLiteral("59,50"),
                            QStringLiteral("C"))},
                {22, rule()}});
}

// An account running past line 60 goes on under a short heading of the
// entry's month with its running balance and without its account line.
TEST(CashLedger, AccountContinuesAfterTheHeadingWithItsBalance)
{
    Ledger l = ledgerOf2024();
    QList<kx::cash::CashTitle> titles;
    for (int i = 0; i < 50; ++i)
        titles.append(paidTitle({2024, 1 + i / 28, 1 + i % 28}, QStringLiteral("R"), 2, QStringLiteral("ENTRADA %1").arg(i + 1)));
    l.add(QStringLiteral("1.01.01"), QStringLiteral("CAIXA"), -10, titles);
    TextPrintJob job;
    l.write(job);
    ASSERT_EQ(job.pageCount(), 2);
    EXPECT_EQ(job.lineText(1, 11), accountLine(QStringLiteral("1.01.01"), QStringLiteral("CAIXA"), QStringLiteral("10,00"),
                                               QStringLiteral("D")));
    // Entries from line 14 to 60: 47 of them.
    EXPECT_TRUE(job.lineText(1, 60).contains(QStringLiteral("ENTRADA 47 ")));
    EXPECT_TRUE(job.lineText(1, 60).endsWith(v(QStringLiteral("84,00")) + QStringLiteral("C")));
    expectPage(job, 2,
               {{2, ledgerHeading(QStringLiteral("Fevereiro/2024"), QStringLiteral("0004"))},
                {4, margin(QStringLiteral("7 - PADARIA BOM PAO LTDA"))},
                {5, rule()},
                {6, LedgerAccountColumns},
                {7, LedgerEntryColumns},
                {8, LedgerUnderline},
                {9, entry(QStringLiteral("20/02"), QStringLiteral("ENTRADA 48"), QStringLiteral("2,00"), {},
                          QStringLiteral("86,00"), QStringLiteral("C"))},
                {10, entry(QStringLiteral("21/02"), QStringLiteral("ENTRADA 49"), QStringLiteral("2,00"), {},
                           QStringLiteral("88,00"), QStringLiteral("C"))},
                {11, entry(QStringLiteral("22/02"), QStringLiteral("ENTRADA 50"), QStringLiteral("2,00"), {},
                           QStringLiteral("90,00"), QStringLiteral("C"))},
                {13, totals(QStringLiteral("100,00"), QStringLiteral("0,00"), QStringLiteral("90,00"),
                            QStringLiteral("C"))},
                {14, rule()}});
}

// Two copies: each from the first page number, the second on a new page,
// page for page the same.
TEST(CashLedger, TwoCopiesEachFromTheFirstPage)
{
    Ledger l = ledgerOf2024();
    l.options.copies = 2;
    l.add(QStringLiteral("1.01.01"), QStringLiteral("CAIXA"), 0,
          {paidTitle({2024, 5, 2}, QStringLiteral("P"), 12.34, QStringLiteral("TAXA"))});
    TextPrintJob job;
    l.write(job);
    ASSERT_EQ(job.pageCount(), 2);
    for (int line = 1; line <= 66; ++line)
        EXPECT_EQ(job.lineText(1, line), job.lineText(2, line)) << line;
    EXPECT_TRUE(job.lineText(2, 2).endsWith(QStringLiteral("Pagina: 0003")));
    EXPECT_EQ(job.lineText(2, 14), entry(QStringLiteral("02/05"), QStringLiteral("TAXA"), {}, QStringLiteral("12,34"),
                                         QStringLiteral("12,34"), QStringLiteral("D")));
}

// The typed period, copies, page and entry numbers are checked before the
// print opens.
TEST(CashLedger, TypedBoxesAreCheckedFirst)
{
    const struct
    {
        const char *from, *to, *copies, *page, *entry;
        bool accepted;
    } cases[] = {
        {"01/01/2024", "31/12/2024", "1", "1", "1", true},
        {"15/03/2024", "31/03/2024", "2", "7", "", true},
        {"31/02/2024", "31/12/2024", "1", "1", "1", false},
        {"01/01/2024", "", "1", "1", "1", false},
        {"01/04/2024", "01/03/2024", "1", "1", "1", false},
        {"01/01/2024", "31/12/2024", "um", "1", "1", false},
        {"01/01/2024", "31/12/2024", "1", "0", "1", false},
        {"01/01/2024", "31/12/2024", "1", "1", "x", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(kx::cash::checkCashLedgerInput({QLatin1String(c.from), QLatin1String(c.to), QLatin1String(c.copies),
                                                  QLatin1String(c.page), QLatin1String(c.entry)})
                      .isEmpty(),
                  c.accepted)
            << c.from << " " << c.to << " " << c.copies << " " << c.page << " " << c.entry;
}
