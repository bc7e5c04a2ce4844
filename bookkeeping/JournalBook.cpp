#include "bookkeeping/JournalBook.h"

#include "common/DateRoutines.h"
#include "common/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/print/TextPageLayout.h"
#include "platform/print/TextPrintJob.h"

#include <QDateTime>

namespace kx::bookkeeping {

namespace {

const QString MarginJournal = QString(12, QLatin1Char(' '));
constexpr int AmountWidthJournal = 18;
constexpr int HistoryWidth = 40;
constexpr int RuleWidthJournal = 140;

enum ColumnJournal { Dia, Lanc, ContaJournal, TituloJournal, HistoricoJournal, DocJournal, DebitoJournal, CreditoJournal };

ColumnTable journalColumns(int m, int s)
{
    using A = Align;
    return {
        {13, 3, A::Left, QStringLiteral("DIA")},
        {16, 5, A::Right, QStringLiteral("LANC")},
        {22, m, A::Left, QStringLiteral("------CONTA---------").left(m)},
        {23 + m, 35, A::Left, QStringLiteral("-------------TITULO----------------")},
        {59 + m, HistoryWidth, A::Left, QStringLiteral("---------------HISTORICO----------------")},
        {100 + m, s ? 5 : 0, A::Right, s ? QStringLiteral("N DOC") : QString()},
        {100 + m + s, AmountWidthJournal, A::Right, QStringLiteral("------DEBITO------")},
        {119 + m + s, AmountWidthJournal, A::Right, QStringLiteral("------CREDITO-----")},
    };
}

// Year and month, so that a period over a year's end never joins two Januaries.
int monthKey(const QDate &d)
{
    return d.year() * 12 + d.month();
}

} // namespace

struct JournalBook::Row
{
    bool present = false;
    QDate date;
    QString account;
    int entry = 0;
    double debit = 0, credit = 0;
    QString history, document, title;
    bool inChart = false;
};

JournalBook::JournalBook(const Ledger &ledger, JournalCompany company, JournalOptions options)
    : m_ledger(ledger)
    , m_company(std::move(company))
    , m_options(std::move(options))
    , m_row(std::make_unique<Row>())
{
    m_m = m_company.accountWidth();
    m_s = m_company.documents ? 6 : 0;
    m_columns = journalColumns(m_m, m_s);
}

JournalBook::~JournalBook() = default;

QString JournalBook::selectionSql()
{
    // The chart's company stands in the join: an entry whose account the
    // chart lacks is still printed, with an empty title.
    return QStringLiteral(
        "select L.DATAL, L.N_CONTA, L.N_LANCE, L.VR_DEBITO, L.VR_CREDITO, L.HISTORICO, L.N_DOC, "
        "P.TITULO, P.N_CONTA as CONTA_PLANO from C_LANCAMENTOS L "
        "left outer join C_PLANO P on P.COD_EMP = L.COD_EMP and P.N_CONTA = L.N_CONTA "
        "where L.COD_EMP = :emp and L.DATAL >= :vdiai and L.DATAL < :vdiaf "
        "order by L.DATAL, L.N_LANCE, L.ID");
}

QVariantMap JournalBook::selectionParams() const
{
    // Entries stamped with a time on the last day belong to it.
    return {{QStringLiteral("emp"), m_ledger.company},
            {QStringLiteral("vdiai"), QDateTime(m_options.first, QTime(0, 0))},
            {QStringLiteral("vdiaf"), QDateTime(m_options.last.addDays(1), QTime(0, 0))}};
}

JournalResult JournalBook::write(kx::print::TextPrintJob &job)
{
    // Fewer lines leave no room under the heading and the breaks would never
    // end; more do not fit on the paper.
    if (m_options.linesPerPage < MinJournalLines || m_options.linesPerPage > MaxJournalLines)
        throw kx::print::PrintError(QStringLiteral("Quantidade de Linhas por Página deve estar entre %1 e %2.")
                                        .arg(MinJournalLines)
                                        .arg(MaxJournalLines));
    if (m_options.copies < 1)
        throw kx::print::PrintError(QStringLiteral("Quantidade de Vias deve ser pelo menos 1."));
    setUpBookJob(job);
    m_result = JournalResult{};
    {
        Query count(m_ledger.database, m_ledger.transaction);
        count.setSql(QStringLiteral("select count(*) from C_LANCAMENTOS where COD_EMP = :emp and DATAL >= :vdiai "
                                    "and DATAL < :vdiaf"));
        count.setParams(selectionParams());
        count.open();
        m_result.rowsSelected = count.value(0).toInt();
    }

    m_layout = bookLayout(job, m_options.firstPage, [this](kx::print::TextPageLayout &layout) { writeHeading(layout); });
    for (int copy = 0; copy < m_options.copies; ++copy) {
        m_query = openQuery(m_ledger, selectionSql(), selectionParams());
        m_firstCopy = copy == 0;
        writeCopy(m_firstCopy);
        m_query.reset();
    }
    m_layout.reset();
    return m_result;
}

bool JournalBook::readRow()
{
    Row &r = *m_row;
    r.present = !m_query->eof();
    if (!r.present)
        return false;
    Query &q = *m_query;
    r.date = q.asDateTime(QStringLiteral("DATAL")).date();
    r.account = q.asString(QStringLiteral("N_CONTA")).trimmed();
    r.entry = q.asInteger(QStringLiteral("N_LANCE"));
    r.debit = amount(q.value(QStringLiteral("VR_DEBITO")));
    r.credit = amount(q.value(QStringLiteral("VR_CREDITO")));
    r.history = q.asString(QStringLiteral("HISTORICO"));
    r.document = q.asString(QStringLiteral("N_DOC")).trimmed();
    r.title = q.asString(QStringLiteral("TITULO"));
    r.inChart = !q.isNull(QStringLiteral("CONTA_PLANO"));
    q.next();
    return true;
}

void JournalBook::TITULO_DIA()
{
    m_layout->newPage();
}

void JournalBook::writeHeading(kx::print::TextPageLayout &layout)
{
    QString title = MarginJournal + AlinhaEsq(m_company.party.name, 50) + QStringLiteral("            D I A R I O    No. ")
                    + orderNumberText(m_options.orderNumber) + QStringLiteral("               ")
                    + AlinhaEsq(m_monthName + QLatin1Char('/') + QString::number(m_options.year), 14);
    if (!m_options.digitalFile)
        title += QStringLiteral("               Pagina: ") + layout.pageNumber(4);
    layout.put(title);
    if (layout.firstPage()) {
        layout.put(bookCnpjLine(MarginJournal, m_company.party));
        if (m_options.addressLine)
            layout.put(bookAddressLine(MarginJournal, m_company.party));
    }
    layout.put(rule());
    placeHeadings(layout, m_columns);
    layout.skip(2);
    m_result.lastPage = layout.page();
}

QString JournalBook::rule() const
{
    return MarginJournal + QString(RuleWidthJournal + m_s, QLatin1Char('-'));
}

void JournalBook::writeCopy(bool firstCopy)
{
    kx::print::TextPageLayout &layout = *m_layout;
    const Row &row = *m_row;
    const int q = m_options.linesPerPage;
    const QDate &last = m_options.last;
    m_printed = 0;
    readRow();
    m_monthName = MostraMes(row.present ? row.date : last);
    if (firstCopy)
        layout.start();
    else
        layout.startCopy();

    while (row.present && row.date <= last) {
        const int month = monthKey(row.date);
        m_monthName = MostraMes(row.date);
        if (layout.line() > q - 6)
            TITULO_DIA();
        double monthDebit = 0, monthCredit = 0;
        while (row.present && monthKey(row.date) == month && row.date <= last) {
            const QDate day = row.date;
            m_dayDebit = m_dayCredit = 0;
            while (row.present && row.date == day) {
                if (layout.line() > q - 3)
                    TITULO_DIA();
                if (row.date == m_options.first && row.entry < m_options.nextEntry) {
                    // Printed in an earlier run: counted in the day, not printed again.
                    if (row.debit > 0)
                        m_dayDebit += row.debit;
                    else
                        m_dayCredit += row.credit;
                    readRow();
                    continue;
                }
                printEntry();
                readRow();
                layout.skip();
                if (m_options.blankLineAfterEntry)
                    layout.skip();
                ++m_printed;
                if (m_progress && m_result.rowsSelected > 0)
                    m_progress(m_printed * 100 / m_result.rowsSelected);
            }
            if (layout.line() > q - 3)
                TITULO_DIA();
            layout.skip();
            printTotal(QStringLiteral("T O T A L   D O   D I A"), m_dayDebit, m_dayCredit);
            layout.skip();
            layout.place(1, rule());
            layout.skip(2);
            if (layout.line() > q - 6)
                TITULO_DIA();
            monthDebit += m_dayDebit;
            monthCredit += m_dayCredit;
        }
        printTotal(QStringLiteral("T O T A L   D O   M E S"), monthDebit, monthCredit);
        layout.skip();
        layout.place(1, rule());
        layout.skip();
        if (layout.line() > q - 6)
            TITULO_DIA();
        cancelRestOfPage();
    }
}

void JournalBook::printEntry()
{
    kx::print::TextPageLayout &layout = *m_layout;
    const Row &row = *m_row;
    placeInColumn(layout, m_columns[Dia], row.date.toString(QStringLiteral("dd")));
    placeInColumn(layout, m_columns[Lanc], QString::number(row.entry));
    placeInColumn(layout, m_columns[ContaJournal], row.account);
    placeInColumn(layout, m_columns[TituloJournal], row.title);
    placeHistory(layout, m_columns[HistoricoJournal], row.history);
    placeInColumn(layout, m_columns[DocJournal], row.document);
    if (row.debit > 0) {
        placeInColumn(layout, m_columns[DebitoJournal], bookAmount(row.debit, AmountWidthJournal));
        m_dayDebit += row.debit;
    } else if (row.credit > 0) {
        placeInColumn(layout, m_columns[CreditoJournal], bookAmount(row.credit, AmountWidthJournal));
        m_dayCredit += row.credit;
    }
    if (!row.inChart && m_firstCopy && !m_result.entriesWithoutAccount.contains(row.entry))
        m_result.entriesWithoutAccount << row.entry;
}

void JournalBook::printTotal(const QString &label, double debit, double credit)
{
    const BookColumn &debitColumn = m_columns[DebitoJournal];
    m_layout->place(debitColumn.column - 2 - label.size(), label);
    placeInColumn(*m_layout, debitColumn, bookAmount(debit, AmountWidthJournal));
    placeInColumn(*m_layout, m_columns[CreditoJournal], bookAmount(credit, AmountWidthJournal));
}

void JournalBook::cancelRestOfPage()
{
    kx::print::TextPageLayout &layout = *m_layout;
    int offset = 14;
    while (layout.line() <= m_options.linesPerPage - 3) {
        layout.place(1, QString(offset, QLatin1Char(' ')) + QStringLiteral("XXXXXX"));
        layout.skip();
        if (offset > 125)
            offset = 6;
        offset += 6;
    }
}

} // namespace kx::bookkeeping
