#include "bookkeeping/LedgerBook.h"

#include "common/DateRoutines.h"
#include "common/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/print/TextPageLayout.h"
#include "platform/print/TextPrintJob.h"

#include <QDateTime>

#include <cmath>

namespace kx::bookkeeping {

namespace {

const QString MarginLedger = QString(17, QLatin1Char(' '));
constexpr int AmountWidthLedger = 17;
constexpr int PageLinesLedger = 88;

enum ColumnLedger { Data, Lote, NLanc, CParti, HistoricoLedger, DocLedger, DebitoLedger, CreditoLedger, Saldo, Marca,
              ContaLedger, TituloLedger, TotDebito, TotCredito, TotSaldo, TotMarca };

// m: account width; H: history width; s: shift of the entry and heading
// amounts; t: shift of the totals and widening of the rules. Entry amounts
// stand two columns left of the totals unless a check digit widens the
// history by two.
ColumnTable ledgerColumns(int m, int h, int s, int t)
{
    using A = Align;
    return {
        {18, 5, A::Left, {}},
        {24, 3, A::Left, {}},
        {28, 7, A::Right, {}},
        {36, m, A::Left, {}},
        {37 + m, h, A::Left, {}},
        {40 + m + h, s ? 5 : 0, A::Right, {}},
        {38 + m + h + s, AmountWidthLedger, A::Right, {}},
        {56 + m + h + s, AmountWidthLedger, A::Right, {}},
        {74 + m + h + s, AmountWidthLedger, A::Right, {}},
        {92 + m + h + s, 1, A::Left, {}},
        {18, 20, A::Left, {}},
        {39, 35, A::Left, {}},
        {80 + m + t, AmountWidthLedger, A::Right, {}},
        {98 + m + t, AmountWidthLedger, A::Right, {}},
        {116 + m + t, AmountWidthLedger, A::Right, {}},
        {134 + m + t, 1, A::Left, {}},
    };
}

QDateTime dayStartLedger(const QDate &d)
{
    return QDateTime(d, QTime(0, 0));
}

double positiveLedger(double v)
{
    return v > 0 ? v : 0.0;
}

// The sign of a balance as printed: dust below half a cent is no balance.
int sign(double balance)
{
    const double cents = roundCents(balance);
    return cents > 0 ? 1 : cents < 0 ? -1 : 0;
}

} // namespace

struct LedgerBook::Row
{
    bool present = false;
    int balancesId = 0;
    QString account, title;
    double opening = 0;
    bool hasEntry = false;
    QDate date;
    QString lote, counterpart, history, document;
    int entry = 0;
    double debit = 0, credit = 0;
};

LedgerBook::LedgerBook(const Ledger &ledger, BookCompany company, LedgerOptions options)
    : m_ledger(ledger)
    , m_company(std::move(company))
    , m_options(std::move(options))
    , m_row(std::make_unique<Row>())
{
    m_m = m_company.accountWidth();
    m_h = 40 + (m_company.checkDigit ? 2 : 0);
    m_s = m_company.documents ? 8 : 0;
    m_t = m_company.documents ? 6 : 0;
    m_columns = ledgerColumns(m_m, m_h, m_s, m_t);
}

LedgerBook::~LedgerBook() = default;

QString LedgerBook::selectionSql() const
{
    // The month's column is chosen by the period, never by the user's text.
    const QString opening = QStringLiteral("S_ANT_%1").arg(m_options.first.month(), 2, 10, QLatin1Char('0'));
    return QStringLiteral(
               "select A.ID as ID_AUX, A.N_CONTA, A.%1 as S_ANT, P.TITULO, L.ID, L.DATAL, L.LOTE, L.N_LANCE, L.CPARTI, "
               "L.HISTORICO, L.N_DOC, L.VR_DEBITO, L.VR_CREDITO from C_PLANOAUX A "
               "left outer join C_PLANO P on P.COD_EMP = A.COD_EMP and P.N_CONTA = A.N_CONTA "
               "left outer join C_LANCAMENTOS L on L.COD_EMP = A.COD_EMP and L.N_CONTA = A.N_CONTA "
               "and L.DATAL >= :vdiai and L.DATAL < :vdiaf "
               "where A.COD_EMP = :emp and A.ANO = :ano and A.N_CONTA >= :contai and A.N_CONTA <= :contaf "
               "order by A.N_CONTA, A.ID, L.DATAL, L.N_LANCE, L.ID")
        .arg(opening);
}

QVariantMap LedgerBook::selectionParams() const
{
    // From the first of the start month, whose earlier days go into the
    // opening; entries stamped with a time on the last day belong to it.
    const QDate monthStart(m_options.first.year(), m_options.first.month(), 1);
    return {{QStringLiteral("emp"), m_ledger.company},
            {QStringLiteral("ano"), m_ledger.year},
            {QStringLiteral("contai"), m_options.initialAccount.trimmed()},
            {QStringLiteral("contaf"), m_options.finalAccount.trimmed()},
            {QStringLiteral("vdiai"), dayStartLedger(monthStart)},
            {QStringLiteral("vdiaf"), dayStartLedger(m_options.last.addDays(1))}};
}

int LedgerBook::countAccounts() const
{
    Query q(m_ledger.database, m_ledger.transaction);
    q.setSql(QStringLiteral("select count(*) from C_PLANOAUX where COD_EMP = :emp and ANO = :ano and N_CONTA >= :contai "
                            "and N_CONTA <= :contaf"));
    const QVariantMap p = selectionParams();
    for (const char *name : {"emp", "ano", "contai", "contaf"})
        q.setParam(QString::fromLatin1(name), p.value(QString::fromLatin1(name)));
    q.open();
    return q.value(0).toInt();
}

QDate LedgerBook::firstPrintedDate() const
{
    // The first entry in the order the copy prints them: that of the first
    // account with anything printed, past what a continuation only sums.
    QString sql = QStringLiteral(
        "select first 1 L.DATAL from C_PLANOAUX A join C_LANCAMENTOS L on L.COD_EMP = A.COD_EMP "
        "and L.N_CONTA = A.N_CONTA and L.DATAL >= :primeiro and L.DATAL < :vdiaf "
        "where A.COD_EMP = :emp and A.ANO = :ano and A.N_CONTA >= :contai and A.N_CONTA <= :contaf ");
    if (m_options.stoppedAt.isValid())
        sql += QStringLiteral(
            "and not (A.N_CONTA = (select min(B.N_CONTA) from C_PLANOAUX B where B.COD_EMP = A.COD_EMP "
            "and B.ANO = A.ANO and B.N_CONTA >= :contai) and (L.DATAL < :parou "
            "or (L.DATAL < :parou_fim and L.N_LANCE < :proximo))) ");
    Query q(m_ledger.database, m_ledger.transaction);
    q.setSql(sql + QStringLiteral("order by A.N_CONTA, L.DATAL, L.N_LANCE"));
    const QVariantMap p = selectionParams();
    for (const char *name : {"emp", "ano", "contai", "contaf", "vdiaf"})
        q.setParam(QString::fromLatin1(name), p.value(QString::fromLatin1(name)));
    q.setParam(QStringLiteral("primeiro"), dayStartLedger(m_options.first));
    if (m_options.stoppedAt.isValid()) {
        q.setParam(QStringLiteral("parou"), dayStartLedger(m_options.stoppedAt));
        q.setParam(QStringLiteral("parou_fim"), dayStartLedger(m_options.stoppedAt.addDays(1)));
        q.setParam(QStringLiteral("proximo"), m_options.nextEntry);
    }
    q.open();
    return q.eof() ? m_options.first : q.asDateTime(QStringLiteral("DATAL")).date();
}

void LedgerBook::write(kx::print::TextPrintJob &job)
{
    if (m_options.copies < 1)
        throw kx::print::PrintError(QStringLiteral("Quantidade de Vias deve ser pelo menos 1."));
    setUpBookJob(job);
    const int accounts = countAccounts();
    m_monthName = MostraMes(m_options.monthByMonth ? firstPrintedDate() : m_options.first);
    const QString copyMonth = m_monthName;

    m_layout = bookLayout(job, m_options.firstPage, [this](kx::print::TextPageLayout &layout) { writeHeading(layout); });
    for (int copy = 0; copy < m_options.copies; ++copy) {
        m_query = openQuery(m_ledger, selectionSql(), selectionParams());
        m_monthName = copyMonth;
        if (copy == 0)
            m_layout->start();
        else
            m_layout->startCopy();
        readRow();
        int done = 0;
        bool firstAccount = true;
        while (m_row->present) {
            if (m_progress && accounts > 0)
                m_progress(done * 100 / accounts);
            writeAccount(firstAccount);
            firstAccount = false;
            ++done;
        }
        m_query.reset();
    }
    m_layout.reset();
}

bool LedgerBook::readRow()
{
    Row &r = *m_row;
    r.present = !m_query->eof();
    if (!r.present)
        return false;
    // Columns by their place in the select.
    const Query &q = *m_query;
    r.balancesId = q.value(0).toInt();
    r.account = q.value(1).toString().trimmed();
    r.opening = amount(q.value(2));
    r.title = q.value(3).toString();
    r.hasEntry = !q.value(4).isNull();
    if (r.hasEntry) {
        r.date = q.value(5).toDateTime().date();
        r.lote = q.value(6).toString();
        r.entry = q.value(7).toInt();
        r.counterpart = q.value(8).toString().trimmed();
        r.history = q.value(9).toString();
        r.document = q.value(10).toString().trimmed();
        r.debit = amount(q.value(11));
        r.credit = amount(q.value(12));
    }
    m_query->next();
    return true;
}

bool LedgerBook::summedOnly() const
{
    const Row &r = *m_row;
    const QDate &stop = m_options.stoppedAt;
    return stop.isValid() && (r.date < stop || (r.date == stop && r.entry < m_options.nextEntry));
}

void LedgerBook::writeAccount(bool firstAccount)
{
    kx::print::TextPageLayout &layout = *m_layout;
    const Row &row = *m_row;
    const int id = row.balancesId;
    m_account = row.account;
    m_title = row.title;
    m_opening = row.opening;
    auto entryRemains = [&] { return row.present && row.balancesId == id && row.hasEntry; };

    // Days of the start month before the period are the opening's.
    while (entryRemains() && row.date < m_options.first) {
        m_opening += positiveLedger(row.debit) - positiveLedger(row.credit);
        readRow();
    }
    m_debits = m_credits = 0;
    m_balance = m_opening;
    m_first = true;
    if (firstAccount)
        while (entryRemains() && summedOnly()) {
            ApenasSoma();
            readRow();
        }

    if (sign(m_balance) != 0 || entryRemains()) {
        if (entryRemains())
            m_monthName = MostraMes(row.date);
        if (layout.line() > PageLinesLedger - 5)
            CB_RAZAO();
        // Without a balance the heading waits for the first entry.
        if (sign(m_balance) != 0)
            Transporte();
    }
    while (entryRemains()) {
        m_monthName = MostraMes(row.date);
        if (layout.line() > PageLinesLedger - 5)
            CB_RAZAO();
        if (m_first)
            Transporte();
        ImprNormal();
        readRow();
    }
    while (row.present && row.balancesId == id)
        readRow();

    if (m_debits > 0 || m_credits > 0) {
        // Entries summed by a continuation still need their account named.
        if (m_first)
            Transporte();
        layout.skip();
        layout.place(1, MarginLedger + QString(m_m, QLatin1Char(' '))
                            + QStringLiteral("               TOTAIS DOS LANCAMENTOS E SALDO ATUAL         "));
        placeInColumn(layout, m_columns[TotDebito], bookAmount(m_debits, AmountWidthLedger));
        placeInColumn(layout, m_columns[TotCredito], bookAmount(m_credits, AmountWidthLedger));
        placeBalance(TotSaldo, TotMarca, m_balance);
        layout.skip(2);
        layout.put(rule());
        if (layout.line() > PageLinesLedger - 6)
            CB_RAZAO();
    } else if (sign(m_balance) != 0) {
        layout.put(rule());
        if (layout.line() > PageLinesLedger - 6)
            CB_RAZAO();
    }
}

void LedgerBook::placeBalance(int amountColumn, int markColumn, double balance)
{
    placeInColumn(*m_layout, m_columns[amountColumn], bookAmount(std::abs(balance), AmountWidthLedger));
    const int s = sign(balance);
    if (s != 0)
        placeInColumn(*m_layout, m_columns[markColumn], s > 0 ? QStringLiteral("D") : QStringLiteral("C"));
}

void LedgerBook::CB_RAZAO()
{
    m_layout->newPage();
}

QString LedgerBook::periodText() const
{
    const QString year = QString::number(m_options.year);
    if (m_options.monthByMonth)
        return AlinhaEsq(m_monthName + QLatin1Char('/') + year, 30);
    return (MostraMes(m_options.first) + QStringLiteral(" a ") + MostraMes(m_options.last) + QStringLiteral(" de ")
            + year)
        .left(30);
}

QString LedgerBook::rule() const
{
    return MarginLedger + QString(m_m + 117 + m_t, QLatin1Char('-'));
}

void LedgerBook::writeHeading(kx::print::TextPageLayout &layout)
{
    QString title = MarginLedger + AlinhaEsq(m_company.party.name, m_m + 40) + QStringLiteral("   ")
                    + m_options.title.trimmed() + QStringLiteral("  No. ") + orderNumberText(m_options.orderNumber)
                    + QStringLiteral("   ") + periodText();
    if (!m_options.digitalFile)
        title += QStringLiteral(" Pagina: ") + layout.pageNumber(4);
    layout.put(title);
    if (layout.firstPage()) {
        layout.put(bookCnpjLine(MarginLedger, m_company.party));
        if (m_options.addressLine)
            layout.put(bookAddressLine(MarginLedger, m_company.party));
    }
    const QString blanks(m_m, QLatin1Char(' '));
    const bool doc = m_company.documents;
    layout.put(rule());
    layout.put(MarginLedger + QStringLiteral("CONTA                T I T U L O  D A  C O N T A ") + blanks
               + (doc ? QStringLiteral("                                                             SALDO ANT.   ")
                      : QStringLiteral("                                                       SALDO ANT.   ")));
    layout.put(MarginLedger + QStringLiteral("DATA  LOTE N.LANC ")
               + (m_options.counterpart ? QStringLiteral("-C.PARTIDA----------").left(m_m) : blanks)
               + (doc ? QStringLiteral(" -------------H I S T O R I C O------------ N DOC -----------DEBITO "
                                       "----------CREDITO ------SALDO ATUAL--")
                      : QStringLiteral(" -------------H I S T O R I C O------------ -----------DEBITO "
                                       "----------CREDITO ------SALDO ATUAL--")));
    layout.put(rule());
}

void LedgerBook::Transporte()
{
    kx::print::TextPageLayout &layout = *m_layout;
    placeInColumn(layout, m_columns[ContaLedger], m_account);
    placeInColumn(layout, m_columns[TituloLedger], m_title);
    placeBalance(Saldo, Marca, m_balance);
    layout.skip(2);
    m_first = false;
}

void LedgerBook::ImprNormal()
{
    kx::print::TextPageLayout &layout = *m_layout;
    const Row &row = *m_row;
    placeInColumn(layout, m_columns[Data], row.date.toString(QStringLiteral("dd/MM")));
    placeInColumn(layout, m_columns[Lote], row.lote);
    placeInColumn(layout, m_columns[NLanc], QString::number(row.entry));
    if (m_options.counterpart && !row.counterpart.isEmpty())
        placeInColumn(layout, m_columns[CParti], row.counterpart);
    placeHistory(layout, m_columns[HistoricoLedger], row.history);
    placeInColumn(layout, m_columns[DocLedger], row.document);
    if (row.debit > 0) {
        placeInColumn(layout, m_columns[DebitoLedger], bookAmount(row.debit, AmountWidthLedger));
        m_debits += row.debit;
    }
    if (row.credit > 0) {
        placeInColumn(layout, m_columns[CreditoLedger], bookAmount(row.credit, AmountWidthLedger));
        m_credits += row.credit;
    }
    m_balance = m_opening + m_debits - m_credits;
    placeBalance(Saldo, Marca, m_balance);
    layout.skip(m_options.blankLineAfterEntry ? 2 : 1);
}

void LedgerBook::ApenasSoma()
{
    // Both sides, as a printed entry would move the balance.
    m_debits += positiveLedger(m_row->debit);
    m_credits += positiveLedger(m_row->credit);
    m_balance = m_opening + m_debits - m_credits;
}

} // namespace kx::bookkeeping
