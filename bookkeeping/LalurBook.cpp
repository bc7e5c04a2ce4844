#include "bookkeeping/LalurBook.h"
#include "bookkeeping/TrialBalanceBook.h"

#include "bookkeeping/BookFrame.h"
#include "common/DateRoutines.h"
#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/print/TextPageLayout.h"
#include "platform/print/TextPrintJob.h"

namespace kx::bookkeeping::lalur {

using kx::print::TextPageLayout;
using kx::print::TextPrintJob;

namespace {

constexpr int Left = 12;   // the margin: boxes start at its last column
constexpr int Right = 155;
constexpr int LastCellRow = 84; // a cell starting below it goes to a new page
constexpr int SignatureRoom = 68;

const int PartARules[] = {25, 109, 132};
const int PartBRules[] = {25, 82, 93, 102, 109, 123, 137, 151};

constexpr int AdditionsColumn = 119;
constexpr int ExclusionsColumn = 142;

const QString PartBHeadings[] = {
    QStringLiteral("                                                                       PARA EFEITO DE CORREÇÃO                CONTROLE DE VALORES             "),
    QStringLiteral("                                                                              MONETÁRIA                                                       "),
    QStringLiteral("   DATA DO                      H I S T Ó R I C O                       MÊS DE    VALOR A COEFI-     DÉBITO       CRÉDITO          SALDO      "),
    QStringLiteral(" LANÇAMENTO                                                           REFERÊNCIA CORRIGIR CIENTE                                              "),
    QStringLiteral("                                                                                                                                   R$      D/C"),
    QStringLiteral("     (1)                              (2)                                 (3)       (4)     (5)       (6)           (7)           (8)      (9)"),
};
const int PartBHeadingRows[] = {13, 14, 16, 17, 18, 19};

// "#,###,##0.00" right-aligned in 12 characters; a wider amount grows to
// the left rather than losing a digit.
QString money(double value)
{
    return FloatToStrF(RoundHalfEven(value, 2), FloatFormat::Number, 15, 2).rightJustified(12, QLatin1Char(' '));
}

// Places an amount so that it ends where its 12 characters end.
void printAmount(TextPrintJob &job, int row, int column, double value)
{
    const QString text = money(value);
    job.print(row, column + 12 - int(text.size()), text);
}

QString date(const QDate &d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

int month(const QString &text, int year)
{
    const int m = bookInteger(text);
    if (!QDate(year, m, 1).isValid())
        throw BookFieldError(QStringLiteral("'%1' não é um mês válido").arg(text.trimmed()));
    return m;
}

// A description printed in its column: as stored, but never over the next column.
QString inColumn(const QString &text, int from, int nextRule)
{
    return text.trimmed().left(nextRule - from);
}

struct ChartRow
{
    QString conta, titulo;
    int grau = 0;
};

struct EntryRow
{
    QDate data;
    QString historico, contaBDb, contaBCr;
    double valor = 0.0;
};

QList<ChartRow> chartRows(const Ledger &ledger, const QString &from, const QString &to)
{
    auto q = openQuery(ledger,
                       QStringLiteral("select CONTA, TITULO, GRAU from C_PLANOL where COD_EMP = :emp "
                                      "and CONTA >= :de and CONTA <= :ate order by CONTA"),
                       {{QStringLiteral("emp"), ledger.company}, {QStringLiteral("de"), from},
                        {QStringLiteral("ate"), to}});
    QList<ChartRow> rows;
    for (; !q->eof(); q->next())
        rows << ChartRow{q->asString(QStringLiteral("CONTA")), q->asString(QStringLiteral("TITULO")).trimmed(),
                         q->value(QStringLiteral("GRAU")).toInt()};
    return rows;
}

// The year's entries whose Part A account lies in the range, in date order.
QList<EntryRow> entryRows(const Ledger &ledger, const QString &from, const QString &to)
{
    auto q = openQuery(ledger,
                       QStringLiteral("select DATAL, HISTORICO, CONTA_LALUR_B_DB, CONTA_LALUR_B_CR, VALOR "
                                      "from C_LANCAL where COD_EMP = :emp and DATAL >= :ini and DATAL <= :fim "
                                      "and CONTA_LALUR_A >= :de and CONTA_LALUR_A <= :ate order by DATAL, ID"),
                       {{QStringLiteral("emp"), ledger.company},
                        {QStringLiteral("ini"), QDateTime(ledger.yearStart(), QTime(0, 0))},
                        {QStringLiteral("fim"), QDateTime(ledger.yearEnd(), QTime(23, 59, 59))},
                        {QStringLiteral("de"), from},
                        {QStringLiteral("ate"), to}});
    QList<EntryRow> rows;
    for (; !q->eof(); q->next())
        rows << EntryRow{q->value(QStringLiteral("DATAL")).toDateTime().date(),
                         q->asString(QStringLiteral("HISTORICO")),
                         q->asString(QStringLiteral("CONTA_LALUR_B_DB")).trimmed(),
                         q->asString(QStringLiteral("CONTA_LALUR_B_CR")).trimmed(),
                         kx::bookkeeping::amount(q->value(QStringLiteral("VALOR")))};
    return rows;
}

} // namespace

LalurPeriod lalurPeriod(const QString &firstMonth, const QString &finalMonth, int year)
{
    const int first = month(firstMonth, year);
    const int last = month(finalMonth, year);
    // Backwards, the book's period line would name no period.
    if (const QString problem = monthsProblem(first, last); !problem.isEmpty())
        throw BookFieldError(problem);
    LalurPeriod p;
    p.reference = QDate(year, last, 15);
    const QDate later = p.reference.addDays(30);
    p.end = later.addDays(-later.day());
    p.text = QStringLiteral("01/%1/%2 a %3")
                 .arg(first, 2, 10, QLatin1Char('0'))
                 .arg(year)
                 .arg(date(p.end));
    return p;
}

LalurBook::LalurBook(const Ledger &ledger, const LalurBookFields &fields)
    : m_ledger(ledger), m_fields(fields)
{
    m_firstPage = bookInteger(fields.firstPage);
    m_period = lalurPeriod(fields.firstMonth, fields.finalMonth, ledger.year);
    m_finalMonth = m_period.reference.month();
    auto emp = openQuery(ledger, QStringLiteral("select RAZAO_SOCIAL, CPF_CNPJ from O_EMPRESA where COD_EMP = :emp"),
                         {{QStringLiteral("emp"), ledger.company}});
    if (!emp->eof()) {
        m_name = emp->asString(QStringLiteral("RAZAO_SOCIAL"));
        m_cnpj = emp->asString(QStringLiteral("CPF_CNPJ"));
    }
    m_signers = statementSigners(ledger);
}

void LalurBook::setUp(TextPrintJob &job)
{
    setUpBookJob(job);
    job.setTitle(QStringLiteral("Lalur - Parte B"));
    job.open();
}

void LalurBook::companyLines(TextPrintJob &job, const QString &title, int periodColumn, int page)
{
    job.box(5, Left, 8, Right);
    job.printBold(6, 14, title);
    job.print(6, periodColumn, QStringLiteral("Período: ") + m_period.text);
    job.print(6, 142, QStringLiteral("Página: ") + QString::number(page).rightJustified(4, QLatin1Char('0')));
    job.print(7, 14, m_name + QStringLiteral("                        CNPJ: ") + m_cnpj);
}

void LalurBook::partAHeader(TextPageLayout &layout)
{
    TextPrintJob &job = layout.job();
    companyLines(job, QStringLiteral("Lançamentos do registro de apuração do lucro - Analítico"), 81, layout.page());
    job.box(8, Left, 10, Right);
    job.printBold(9, 39, QStringLiteral("PARTE A - REGISTRO DOS AJUSTES DO LUCRO LÍQUIDO DO EXERCÍCIO"));
    job.box(10, Left, 12, Right);
    job.printBold(11, 14, QStringLiteral("   DATA                                       HISTÓRICO                                "
                                         "                ADIÇÕES               EXCLUSÕES"));
    for (int rule : PartARules)
        job.verticalRule(rule, 10, 14);
    job.box(12, Left, 14, Right);
    job.print(13, 14, date(m_period.end));
    // The heading's 13 leading blanks leave the date under them.
    job.print(13, 27, QStringLiteral("DEMONSTRAÇÃO DO LUCRO REAL                                                        "
                                     "           R$                    R$"));
    layout.setLine(14);
}

void LalurBook::partBHeader(TextPageLayout &layout, const QString &account)
{
    TextPrintJob &job = layout.job();
    companyLines(job, QStringLiteral("Controle de valores (Parte B)"), 67, layout.page());
    job.box(8, Left, 10, Right);
    job.printBold(9, 39, QStringLiteral("PARTE B - CONTROLE DE VALORES QUE CONSTITUIRÃO AJUSTE DO LUCRO LÍQUIDO DE "
                                        "EXERCÍCIOS FUTUROS"));
    job.box(10, Left, 12, Right);
    job.printBold(11, 13, QStringLiteral("Conta : ") + account);
    job.box(12, Left, 20, Right);
    for (int i = 0; i < 6; ++i)
        job.print(PartBHeadingRows[i], 13, PartBHeadings[i]);
    job.horizontalRule(15, 82, Right);
    job.horizontalRule(17, 137, Right);
    for (int rule : {25, 82, 109})
        job.verticalRule(rule, 12, 20);
    for (int rule : {93, 102, 123, 137})
        job.verticalRule(rule, 15, 20);
    job.verticalRule(151, 17, 20);
    layout.setLine(20);
}

void LalurBook::partACell(TextPrintJob &job, int row)
{
    job.box(row, Left, row + 2, Right);
    for (int rule : PartARules)
        job.verticalRule(rule, row, row + 2);
}

void LalurBook::partBCell(TextPrintJob &job, int row)
{
    job.box(row, Left, row + 2, Right);
    for (int rule : PartBRules)
        job.verticalRule(rule, row, row + 2);
}

PartATotals LalurBook::writePartA(TextPrintJob &job)
{
    return partA(job, false);
}

PartATotals LalurBook::writePartASummary(TextPrintJob &job)
{
    return partA(job, true);
}

PartATotals LalurBook::partA(TextPrintJob &job, bool summary)
{
    setUp(job);
    auto layout = bookLayout(job, m_firstPage, [this](TextPageLayout &l) { partAHeader(l); });
    layout->start();
    PartATotals totals;
    for (int g = 1; g <= 4; ++g) {
        const QString from = QString::number(g) + QStringLiteral(".  .  ");
        const QString to = QString::number(g) + QStringLiteral(".99.99");
        const QList<ChartRow> chart = chartRows(m_ledger, from, to);
        const QList<EntryRow> entries = entryRows(m_ledger, from, to);
        const QString group = chart.isEmpty() ? QString() : chart.first().conta.left(1);
        double t = 0.0;
        if (!chart.isEmpty() && chart.first().grau == 1) {
            layout->newPageIfPast(LastCellRow);
            const int r = layout->line();
            partACell(job, r);
            job.printBold(r + 1, 27, group + QStringLiteral(".00.00 - ") + chart.first().titulo);
            layout->setLine(r + 2);
        }
        // A group missing from the chart goes to the exclusions' side.
        const bool additions = group == QLatin1String("1") || group == QLatin1String("2");
        const int column = additions ? AdditionsColumn : ExclusionsColumn;
        for (const EntryRow &e : entries) {
            if (additions)
                totals.additions += e.valor;
            else
                totals.exclusions += e.valor;
            t += e.valor;
            if (summary && !(group < QLatin1String("2") && !chart.isEmpty()))
                continue;
            layout->newPageIfPast(LastCellRow);
            const int r = layout->line();
            partACell(job, r);
            if (summary) {
                job.print(r + 1, 27, chart.first().conta + QStringLiteral(" - ") + chart.first().titulo);
            } else {
                job.print(r + 1, 14, date(e.data));
                job.print(r + 1, 29, inColumn(e.historico, 29, 109));
            }
            printAmount(job, r + 1, column, e.valor);
            layout->setLine(r + 2);
        }
        layout->newPageIfPast(LastCellRow);
        const int r = layout->line();
        partACell(job, r);
        const struct { const char *digit; int from, to; const char *text; int column; } closings[] = {
            {"2", 110, 131, "TOTAL DAS ADIÇÕES", AdditionsColumn},
            {"3", 133, 154, "TOTAL DAS EXCLUSÕES", ExclusionsColumn},
            {"4", 133, 154, "TOTAL DAS COMPENSAÇÕES", ExclusionsColumn},
        };
        for (const auto &c : closings)
            if (group == QLatin1String(c.digit)) {
                job.horizontalRule(r, c.from, c.to);
                job.printBold(r + 1, 37, QString::fromUtf8(c.text));
                printAmount(job, r + 1, c.column, roundCents(t));
                layout->setLine(r + 2);
            }
    }
    totals.additions = roundCents(totals.additions);
    totals.exclusions = roundCents(totals.exclusions);
    closing(*layout, totals);
    return totals;
}

void LalurBook::closing(TextPageLayout &layout, const PartATotals &totals)
{
    TextPrintJob &job = layout.job();
    // The two closing cells and the statement line stay on one page.
    if (layout.line() + 7 > job.linesPerPage())
        layout.newPage();
    const int r = layout.line();
    const double profit = roundCents(totals.taxableProfit());
    partACell(job, r);
    job.printBold(r + 1, 27, QStringLiteral("LUCRO REAL"));
    printAmount(job, r + 1, ExclusionsColumn, profit);
    partACell(job, r + 2);
    job.horizontalRule(r + 2, 110, 154);
    printAmount(job, r + 3, AdditionsColumn, totals.additions);
    printAmount(job, r + 3, ExclusionsColumn, roundCents(profit + totals.exclusions));
    job.print(r + 7, 14, QStringLiteral("Reconhecemos a exatidão desta demonstração."));
    layout.setLine(r + 10);
    if (layout.line() > SignatureRoom)
        layout.newPage();

    int row = layout.line();
    const QString dateLine = m_signers.city.trimmed() + QStringLiteral(" - ") + m_signers.state.trimmed()
                             + QStringLiteral(", ") + m_period.reference.toString(QStringLiteral("dd"))
                             + QStringLiteral(" de ") + MostraMes(m_period.reference) + QStringLiteral(" de ")
                             + QString::number(m_period.end.year());
    job.print(row, 14, dateLine.left(99));
    if (!m_fields.signature)
        return;
    row += 4;
    // A signature's three lines never run off the page.
    auto signatureAt = [&](int needed) {
        if (row + needed - 1 > job.linesPerPage()) {
            layout.newPage();
            row = layout.line();
        }
    };
    const QString rule(40, QLatin1Char('_'));
    for (const Signer &s : m_signers.partners) {
        if (!s.signs)
            continue;
        signatureAt(3);
        job.print(row, 14, rule);
        job.print(row + 1, 14, Centraliza(s.name.trimmed(), 40));
        job.print(row + 2, 14, Centraliza(s.position.trimmed(), 40));
        row += 6;
    }
    const Accountant &a = m_signers.accountant;
    signatureAt(3);
    job.print(row, 14, rule);
    job.print(row + 1, 19, a.name.leftJustified(44, QLatin1Char(' '), true));
    const int gap = std::max(0, 22 - int(a.name.trimmed().size()));
    job.print(row + 2, 19,
              (QString(gap, QLatin1Char(' ')) + a.qualification.trimmed() + QStringLiteral("  N° CRC: ")
               + a.crc.trimmed() + QLatin1Char('-') + a.crcState.trimmed())
                  .leftJustified(44, QLatin1Char(' '), true));
}

void LalurBook::writePartB(TextPrintJob &job)
{
    setUp(job);
    QString account;
    auto layout = bookLayout(job, m_firstPage, [this, &account](TextPageLayout &l) { partBHeader(l, account); });
    for (const ChartRow &c : chartRows(m_ledger, QStringLiteral("3.00.00"), QStringLiteral("3.99.99"))) {
        const QList<EntryRow> entries = entryRows(m_ledger, c.conta, c.conta);
        if (entries.isEmpty())
            continue;
        account = c.conta + QStringLiteral(" - ") + c.titulo;
        if (layout->started())
            layout->newPage();
        else
            layout->start();
        double balance = 0.0;
        for (const EntryRow &e : entries) {
            layout->newPageIfPast(LastCellRow);
            const int r = layout->line();
            partBCell(job, r);
            job.print(r + 1, 14, date(e.data));
            job.print(r + 1, 27, inColumn(e.historico, 27, 82));
            if (!e.contaBDb.isEmpty()) {
                printAmount(job, r + 1, 111, e.valor);
                job.print(r + 1, 153, QStringLiteral("D"));
                balance = roundCents(balance + e.valor);
            }
            if (!e.contaBCr.isEmpty()) {
                printAmount(job, r + 1, 125, e.valor);
                job.print(r + 1, 153, QStringLiteral("C"));
                balance = roundCents(balance - e.valor);
            }
            printAmount(job, r + 1, 139, balance);
            layout->setLine(r + 2);
        }
    }
}

} // namespace kx::bookkeeping::lalur
