#include "bookkeeping/closing/PayrollSource.h"

#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"

#include <QSet>

namespace kx::integration {

using kx::bookkeeping::Ledger;
using kx::bookkeeping::roundCents;
using kx::ui::dialogs;
using kx::ui::MessageKind;

namespace {

QDateTime dayStartPayroll(const QDate &day)
{
    return QDateTime(day, QTime(0, 0));
}

bool inssOfDirectors(const QString &upper)
{
    return upper.contains(QLatin1String("INSS PRO-LABORE"));
}

bool inssOfSelfEmployed(const QString &upper)
{
    return upper.contains(QLatin1String("INSS HONORARIO"));
}

PayrollGroup netGroup(const QString &mliqfol)
{
    if (mliqfol == QLatin1String("A"))
        return SelfEmployed;
    if (mliqfol == QLatin1String("P"))
        return Directors;
    return Others;
}

} // namespace

PayrollGroup payrollGroup(int category)
{
    return category == 722 ? Directors : category == 701 ? SelfEmployed : Others;
}

PayrollAmounts payrollAmounts(const QString &lote, const QList<PayrollDescription> &descriptions,
                              const QList<PayrollLine> &lines, const PayrollItems &items,
                              const std::function<void(int)> &progress)
{
    QHash<QString, QList<int>> byCode;
    for (int i = 0; i < lines.size(); ++i)
        byCode[lines[i].codch].append(i);

    PayrollAmounts out;
    const bool detailed = lote == QLatin1String("PDT");
    for (const PayrollDescription &d : descriptions) {
        const QString upper = d.text.toUpper();
        // A description with one side only is balanced by the net pay, which
        // needs its lines sorted into the totals.
        const bool classify = d.debit.isEmpty() != d.credit.isEmpty()
                              || (detailed && (inssOfDirectors(upper) || inssOfSelfEmployed(upper)));
        double amount = 0;
        for (const QString &code : d.codes) {
            for (const int index : byCode.value(code)) {
                const PayrollLine &line = lines[index];
                if (line.value > 0) {
                    const double value = roundCents(line.value);
                    amount += value;
                    if (classify) {
                        if (const auto item = items.constFind(line.codch); item != items.constEnd()) {
                            const PayrollGroup g = payrollGroup(line.category);
                            (item->earning ? out.totals.earnings : out.totals.deductions)[g] += value;
                        }
                    }
                }
                ++out.processed;
                if (progress)
                    progress(out.processed);
            }
        }
        if (inssOfDirectors(upper))
            amount = out.totals.deductions[Directors];
        if (inssOfSelfEmployed(upper))
            amount = out.totals.deductions[SelfEmployed];
        amount = roundCents(amount);
        if (!d.netGroup.isEmpty())
            amount = roundCents(out.totals.net(netGroup(d.netGroup)));
        out.amounts << amount;
    }
    return out;
}

PayrollItems readPayrollItems(const Ledger &ledger)
{
    Query q(ledger.database, ledger.transaction);
    q.setSql(QStringLiteral("select CODCH, RD, DESCRICAO from P_PTRD"));
    PayrollItems items;
    for (q.open(); !q.eof(); q.next())
        items.insert(q.asString(QStringLiteral("CODCH")).trimmed(),
                     {q.asString(QStringLiteral("RD")).trimmed() == QLatin1String("R"),
                      q.asString(QStringLiteral("DESCRICAO")).trimmed()});
    return items;
}

QList<PayrollDescription> readPayrollDescriptions(const Ledger &ledger, const QString &descriptionsLot,
                                                  bool byNetGroup)
{
    QHash<QString, QStringList> tied;
    {
        Query q(ledger.database, ledger.transaction);
        q.setSql(QStringLiteral("select COD_HIST, CODCH from C_HISTORICO_CODCH where COD_EMP = :emp order by CODCH"));
        q.setParam(QStringLiteral("emp"), ledger.company);
        for (q.open(); !q.eof(); q.next())
            tied[q.asString(QStringLiteral("COD_HIST")).trimmed()] << q.asString(QStringLiteral("CODCH")).trimmed();
    }
    Query q(ledger.database, ledger.transaction);
    q.setSql(QStringLiteral("select COD_HIST, HISTORICO, CONTAD, CONTAC, MLIQFOL, EXTRATO1, EXTRATO2, EXTRATO3, "
                            "EXTRATO4 from C_HISTORICO where COD_EMP = :emp and COD_LOTE = :lote order by ")
             + (byNetGroup ? QStringLiteral("MLIQFOL, COD_HIST") : QStringLiteral("COD_HIST")));
    q.setParam(QStringLiteral("emp"), ledger.company);
    q.setParam(QStringLiteral("lote"), descriptionsLot);
    QList<PayrollDescription> out;
    for (q.open(); !q.eof(); q.next()) {
        PayrollDescription d;
        d.code = q.asString(QStringLiteral("COD_HIST")).trimmed();
        d.text = q.asString(QStringLiteral("HISTORICO"));
        d.debit = q.asString(QStringLiteral("CONTAD")).trimmed();
        d.credit = q.asString(QStringLiteral("CONTAC")).trimmed();
        d.netGroup = q.asString(QStringLiteral("MLIQFOL")).trimmed();
        d.codes = tied.value(d.code);
        for (const char *column : {"EXTRATO1", "EXTRATO2", "EXTRATO3", "EXTRATO4"})
            d.extrato << q.asString(QString::fromLatin1(column)).trimmed();
        out << d;
    }
    return out;
}

QStringList payrollAccountsMissing(const QList<PayrollDescription> &descriptions, ChartIndex &chart, bool blankToo)
{
    QStringList missing;
    for (const PayrollDescription &d : descriptions) {
        for (const QString &account : {d.debit, d.credit}) {
            if (account.isEmpty()) {
                if (blankToo)
                    missing << QStringLiteral("(histórico %1 sem conta)").arg(d.code);
            } else if (!chart.contains(account)) {
                missing << account;
            }
        }
    }
    return missing;
}

// What a company's month of a payroll lot reads, once for its checks and
// its rows.
struct PayrollSource::Prepared
{
    QList<PayrollDescription> descriptions;
    QSet<QString> mapped; // the item codes the lot's map ties
    QList<PayrollLine> lines;
};

PayrollSource::PayrollSource() = default;
PayrollSource::~PayrollSource() = default;

QString PayrollSource::unmappedMessage(const QString &lote, const QStringList &codes, const PayrollItems &items)
{
    QString list;
    for (const QString &code : codes)
        list += QLatin1Char(' ') + code;
    QString text = QStringLiteral("Clique no botão:(Histórico), clique na aba:(IMP PESSOAL - %1),\r\n\r\n"
                                  "verifique em qual histórico encaixa,\r\n\r\n"
                                  "clique e acrescente no grid do lado direito o novo CODCH que falta: \r\n\r\n")
                       .arg(lote)
                   + list;
    if (const auto item = items.constFind(list.trimmed()); item != items.constEnd())
        text += QStringLiteral(" - ") + item->description;
    return text;
}

QString PayrollSource::accountsMessage(const QStringList &codes)
{
    return QStringLiteral("Vá no Grid e definas as contas corretas: ") + codes.join(QString());
}

std::shared_ptr<PayrollSource::Prepared> PayrollSource::prepare(const IntegrationMonth &month)
{
    if (month.month != m_month) {
        m_months.clear();
        m_month = month.month;
    }
    if (const auto found = m_months.constFind(month.company.code); found != m_months.constEnd())
        return *found;
    const Ledger &ledger = month.ledger;
    if (!m_items)
        m_items = std::make_unique<PayrollItems>(readPayrollItems(ledger));
    if (!m_chart)
        m_chart = std::make_unique<ChartIndex>(ledger);

    auto prepared = std::make_shared<Prepared>();
    const bool summary = month.lote == QLatin1String("PES");
    prepared->descriptions = readPayrollDescriptions(ledger, month.lote, summary);
    if (summary && !prepared->descriptions.isEmpty() && prepared->descriptions.last().netGroup != QLatin1String("P")) {
        // Only "A", "E" and "P" mark a net pay here; the ordering by the
        // mark then puts every ordinary description before them.
        Query clean(ledger.database, ledger.transaction);
        clean.setSql(QStringLiteral("update C_HISTORICO set MLIQFOL = ' ' where COD_EMP = :emp and COD_LOTE = :lote "
                                    "and (MLIQFOL is null or MLIQFOL not in (' ', 'A', 'E', 'P'))"));
        clean.setParam(QStringLiteral("emp"), ledger.company);
        clean.setParam(QStringLiteral("lote"), month.lote);
        clean.exec();
        if (clean.rowsAffected() > 0) {
            // Kept at once, before the month is even asked about: the other
            // desks read the same marks.
            ledger.transaction->commitRetaining();
            prepared->descriptions = readPayrollDescriptions(ledger, month.lote, summary);
        }
    }

    Query map(ledger.database, ledger.transaction);
    map.setSql(QStringLiteral("select CODCH from C_HISTORICO_CODCH where COD_EMP = :emp and COD_LOTE = :lote"));
    map.setParam(QStringLiteral("emp"), ledger.company);
    map.setParam(QStringLiteral("lote"), month.lote);
    for (map.open(); !map.eof(); map.next())
        prepared->mapped.insert(map.asString(QStringLiteral("CODCH")).trimmed());

    // Employees in service during the month and not marked inactive; the
    // advances are paid back within the month's own payroll.
    Query q(ledger.database, ledger.transaction);
    q.setSql(QStringLiteral(
        "select F.CAT, P.CODCH, P.VALOR, P.TIPO, P.GPSP from P_PROVENTOS P "
        "join P_FOLHA F on F.COD_EMP = P.COD_EMP and F.MAT = P.MAT "
        "where P.COD_EMP = :emp and (F.DEMISSAO >= :ini or F.DEMISSAO is null) and F.ADMISSAO < :fim "
        "and F.ATIVO <> 'N' and P.TIPO <> 'A' and P.DATAP >= :ini and P.DATAP < :fim "
        "order by P.CODCH, P.COD_ID"));
    q.setParam(QStringLiteral("emp"), month.company.code);
    q.setParam(QStringLiteral("ini"), dayStartPayroll(month.first));
    q.setParam(QStringLiteral("fim"), dayStartPayroll(month.last.addDays(1)));
    for (q.open(); !q.eof(); q.next())
        prepared->lines << PayrollLine{q.asString(QStringLiteral("CODCH")).trimmed(), q.asInteger(QStringLiteral("CAT")),
                                       q.asDouble(QStringLiteral("VALOR")), q.asString(QStringLiteral("TIPO")).trimmed(),
                                       q.asDate(QStringLiteral("GPSP"))};
    m_months.insert(month.company.code, prepared);
    return prepared;
}

bool PayrollSource::check(const IntegrationMonth &month, const Prepared &prepared)
{
    QStringList unmapped;
    for (const PayrollLine &line : prepared.lines)
        if (!prepared.mapped.contains(line.codch) && !unmapped.contains(line.codch))
            unmapped << line.codch;
    if (!unmapped.isEmpty()) {
        dialogs().message(MessageKind::Warning, unmappedMessage(month.lote, unmapped, *m_items));
        return false;
    }
    if (const QStringList missing = payrollAccountsMissing(prepared.descriptions, *m_chart, false);
        !missing.isEmpty()) {
        dialogs().message(MessageKind::Warning, accountsMessage(missing));
        return false;
    }
    return true;
}

IntegrationSource::Outcome PayrollSource::checkMonth(const IntegrationMonth &month)
{
    if (check(month, *prepare(month)))
        return Outcome::Done;
    m_months.remove(month.company.code);
    return Outcome::SkipCompany;
}

IntegrationSource::Outcome PayrollSource::writeMonth(const IntegrationMonth &month, IntegrationWriter &writer)
{
    // Checked already when the run asked before its guard.
    const bool checked = m_month == month.month && m_months.contains(month.company.code);
    const std::shared_ptr<Prepared> prepared = prepare(month);
    if (!checked && !check(month, *prepared))
        return Outcome::SkipCompany;

    // December posts the 13th salary in a lot of its own, dated the 20th.
    struct Pass
    {
        QList<PayrollLine> lines;
        QDate date;
    };
    QList<Pass> passes;
    if (month.month == 12) {
        Pass year{{}, month.last}, thirteenth{{}, QDate(month.last.year(), 12, 20)};
        for (const PayrollLine &line : prepared->lines)
            (line.tipo == QLatin1String("D") ? thirteenth : year).lines << line;
        passes << year << thirteenth;
    } else {
        passes << Pass{prepared->lines, month.last};
    }

    for (const Pass &pass : passes) {
        writer.startLot();
        const int total = int(pass.lines.size());
        const PayrollAmounts amounts =
            payrollAmounts(month.lote, prepared->descriptions, pass.lines, *m_items,
                           [&](int processed) { writer.progress(processed, total); });
        IntegrationRow row;
        row.date = pass.date;
        for (int i = 0; i < prepared->descriptions.size(); ++i) {
            const PayrollDescription &d = prepared->descriptions[i];
            const double amount = amounts.amounts[i];
            if (amount <= 0)
                continue;
            row.historico = d.text + QLatin1Char(' ') + pass.date.toString(QStringLiteral("MM/yyyy"));
            if (!d.debit.isEmpty())
                writer.write(row, d.debit, d.credit, amount, 0);
            if (!d.credit.isEmpty())
                writer.write(row, d.credit, d.debit, 0, amount);
        }
    }
    m_months.remove(month.company.code);
    return Outcome::Done;
}

} // namespace kx::integration
