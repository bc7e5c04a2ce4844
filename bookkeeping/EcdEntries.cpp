#include "bookkeeping/EcdEntries.h"

#include "bookkeeping/EcdChart.h"
#include "bookkeeping/EcdFile.h"
#include "bookkeeping/Ledger.h"
#include "data/UDados.h"
#include "platform/db/Query.h"

#include <QRegularExpression>

namespace kx::bookkeeping {

using kx::sped::Campo;
using kx::sped::Forma;
using kx::sped::Registro;
using kx::sped::Valores;

namespace {

using ecd::val;

Campo empty()
{
    return ecd::lit("");
}

const Registro RI200{QStringLiteral("I200"),
                     {val("NUM_LCTO"), val("DT_LCTO", Forma::Data), val("VL_LCTO"), val("IND_LCTO"), empty()}};
// Five fields in the 2015-2017 layout.
const Registro RI200_2015{QStringLiteral("I200"),
                          {val("NUM_LCTO"), val("DT_LCTO", Forma::Data), val("VL_LCTO"), val("IND_LCTO")}};
const Registro RI250{QStringLiteral("I250"),
                     {val("COD_CTA", Forma::Aparado), val("COD_CCUS", Forma::Aparado), val("VL_DC"), val("IND_DC"),
                      empty(), empty(), val("HIST"), empty()}};

} // namespace

std::vector<JournalEntry> JournalEntrySplitter::add(const JournalRow &row)
{
    std::vector<JournalEntry> closed;
    if (m_keepToLot && !m_open.rows.empty() && m_open.rows.front().lot != row.lot) {
        closed.push_back(std::move(m_open));
        m_open = {};
    }
    if (row.isDebit())
        m_open.debits += row.debit;
    else
        m_open.credits += row.credit;
    m_open.rows.push_back(row);
    if (ecdSameAmount(m_open.debits, m_open.credits)) {
        m_open.balanced = true;
        closed.push_back(std::move(m_open));
        m_open = {};
    }
    return closed;
}

std::optional<JournalEntry> JournalEntrySplitter::finish()
{
    if (m_open.rows.empty())
        return std::nullopt;
    JournalEntry last = std::move(m_open);
    m_open = {};
    return last;
}

QString ecdHistory(const QString &text)
{
    if (!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')))
        return text.trimmed();
    static const QRegularExpression breaks(QStringLiteral("\\r\\n|\\r|\\n"));
    return QString(text).replace(breaks, QStringLiteral(" ")).trimmed();
}

QString ecdBlankHistoryError(const JournalRow &row, const QString &amount)
{
    return row.account.trimmed() + QStringLiteral(" - ") + amount + QStringLiteral(" - Lançamento com histórico em branco");
}

void splitEcdJournal(const EcdJournalPass &pass, const std::function<void(const JournalEntry &)> &entry)
{
    const auto error = [&pass](const QString &line) {
        if (pass.error)
            pass.error(line);
    };
    const auto handOver = [&](const JournalEntry &e) {
        if (!e.balanced)
            error(QStringLiteral("Lançamento ") + QString::number(e.rows.front().number) + QStringLiteral(" com débitos ")
                  + kx::sped::valorPadrao(e.debits) + QStringLiteral(" diferentes dos créditos ")
                  + kx::sped::valorPadrao(e.credits));
        entry(e);
    };

    Query count(pass.dm->DB_Main, pass.dm->Tran_Main);
    count.setSql(QStringLiteral("select count(*) as N from C_LANCAMENTOS where COD_EMP = :emp and DATAL >= :di and "
                                "DATAL < :df"));
    const QVariant di = pass.start.startOfDay(), df = pass.end.addDays(1).startOfDay();
    count.setParam(QStringLiteral("emp"), pass.company);
    count.setParam(QStringLiteral("di"), di);
    count.setParam(QStringLiteral("df"), df);
    count.open();
    const int total = count.asInteger(QStringLiteral("N"));
    count.close();

    // Read forward: only the open entry is held.
    Query q(pass.dm->DB_Main, pass.dm->Tran_Main);
    q.setSql(QStringLiteral("select l.N_CONTA, l.COD_CCUSTO, l.VR_DEBITO, l.VR_CREDITO, l.HISTORICO, l.N_LANCE, "
                            "cast(l.DATAL as date) as DATAL, l.LOTED, l.LOTE, p.N_CONTA as NO_PLANO from C_LANCAMENTOS l "
                            "left join C_PLANO p on p.COD_EMP = l.COD_EMP and p.N_CONTA = l.N_CONTA "
                            "where l.COD_EMP = :emp and l.DATAL >= :di and l.DATAL < :df "
                            "order by l.LOTE, l.DATAL, l.LOTED, l.N_LANCE"));
    q.setParam(QStringLiteral("emp"), pass.company);
    q.setParam(QStringLiteral("di"), di);
    q.setParam(QStringLiteral("df"), df);
    JournalEntrySplitter splitter(pass.keepToLot);
    int done = 0;
    if (pass.progress)
        pass.progress(0, total);
    q.open();
    // The columns by position: the names are looked up once, not on every row.
    const int account = q.fieldIndex(QStringLiteral("N_CONTA")), debit = q.fieldIndex(QStringLiteral("VR_DEBITO")),
              credit = q.fieldIndex(QStringLiteral("VR_CREDITO")), date = q.fieldIndex(QStringLiteral("DATAL")),
              inChart = q.fieldIndex(QStringLiteral("NO_PLANO")), costCentre = q.fieldIndex(QStringLiteral("COD_CCUSTO")),
              history = q.fieldIndex(QStringLiteral("HISTORICO")), number = q.fieldIndex(QStringLiteral("N_LANCE")),
              lot = q.fieldIndex(QStringLiteral("LOTED")), origin = q.fieldIndex(QStringLiteral("LOTE"));
    for (; !q.eof(); q.next()) {
        if (pass.progress)
            pass.progress(++done, total);
        JournalRow r;
        r.account = q.value(account).toString().trimmed();
        r.debit = q.value(debit).toDouble();
        r.credit = q.value(credit).toDouble();
        // Read as a date: a timestamp would cost a time-zone lookup per row.
        r.date = q.value(date).toDate();
        if (q.value(inChart).isNull()) {
            // Left out of the file, but listed: its entry no longer balances.
            error(r.account + QStringLiteral(" - Conta do lançamento não existe no plano de contas: ")
                  + r.date.toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char(' ')
                  + kx::sped::valorGeral(r.debit > 0 ? r.debit : r.credit)
                  + (r.debit > 0 ? QStringLiteral(" D") : QStringLiteral(" C")));
            continue;
        }
        r.costCentre = q.value(costCentre).toString();
        r.history = q.value(history).toString();
        r.number = q.value(number).toInt();
        r.lot = q.value(lot).toInt();
        r.origin = q.value(origin).toString();
        for (const JournalEntry &e : splitter.add(r))
            handOver(e);
    }
    if (const std::optional<JournalEntry> last = splitter.finish())
        handOver(*last);
}

void writeEcdEntries(EcdRun &run)
{
    const EcdGeneration g = run.generation();
    const Registro &header = g == EcdGeneration::Ecd2015 ? RI200_2015 : RI200;
    const auto write = [&](const JournalEntry &e) {
        const JournalRow &first = e.rows.front();
        run.writer().escreve(header, {{QStringLiteral("NUM_LCTO"), QString::number(first.number)},
                                      {QStringLiteral("DT_LCTO"), first.date},
                                      {QStringLiteral("VL_LCTO"), kx::sped::valorPadrao(e.debits)},
                                      {QStringLiteral("IND_LCTO"), first.origin.startsWith(QLatin1Char('F'))
                                                                       ? QStringLiteral("E")
                                                                       : QStringLiteral("N")}});
        for (const JournalRow &r : e.rows) {
            const QString amount = kx::sped::valorGeral(r.isDebit() ? r.debit : r.credit);
            const QString history = ecdHistory(r.history);
            run.writer().escreve(RI250, {{QStringLiteral("COD_CTA"), r.account},
                                         {QStringLiteral("COD_CCUS"), r.costCentre},
                                         {QStringLiteral("VL_DC"), amount},
                                         {QStringLiteral("IND_DC"), r.isDebit() ? QStringLiteral("D") : QStringLiteral("C")},
                                         {QStringLiteral("HIST"), history}});
            if (history.isEmpty())
                run.error(ecdBlankHistoryError(r, amount));
        }
    };
    EcdJournalPass pass;
    pass.dm = run.dm();
    pass.company = run.bookkeeping().company;
    pass.start = ecd::periodDate(run.inputs().periodStart);
    pass.end = ecd::periodDate(run.inputs().periodEnd);
    pass.keepToLot = g != EcdGeneration::Ecd2014;
    pass.progress = [&run](int done, int total) { run.progress(done, total); };
    pass.error = [&run](const QString &line) { run.error(line); };
    splitEcdJournal(pass, write);
}

} // namespace kx::bookkeeping
