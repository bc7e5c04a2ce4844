#include "bookkeeping/closing/PayrollPaymentSource.h"

#include "platform/db/Query.h"
#include "platform/ui/DialogService.h"

namespace kx::integration {

using kx::bookkeeping::Ledger;
using kx::bookkeeping::roundCents;

namespace {

const QStringList PaymentTypes = {QStringLiteral("A"), QStringLiteral("D"), QStringLiteral("F"),
                                  QStringLiteral("M"), QStringLiteral("P"), QStringLiteral("R")};

} // namespace

PayrollPaymentSource::PayrollPaymentSource() = default;
PayrollPaymentSource::~PayrollPaymentSource() = default;

QString PayrollPaymentSource::namedType(const QStringList &extrato)
{
    QString named;
    for (const QString &type : PaymentTypes)
        for (const QString &field : extrato)
            if (field.trimmed() == type)
                named = type;
    return named;
}

double PayrollPaymentSource::netPaid(const QList<PayrollLine> &lines, const PayrollItems &items)
{
    double earnings = 0, deductions = 0;
    for (const PayrollLine &line : lines)
        if (const auto item = items.constFind(line.codch); item != items.constEnd())
            (item->earning ? earnings : deductions) += roundCents(line.value);
    return roundCents(earnings - deductions);
}

QList<PayrollDescription> PayrollPaymentSource::descriptions(const Ledger &ledger)
{
    QList<PayrollDescription> named;
    for (const PayrollDescription &d : readPayrollDescriptions(ledger, QStringLiteral("NNN"), false))
        if (!namedType(d.extrato).isEmpty())
            named << d;
    return named;
}

IntegrationSource::Outcome PayrollPaymentSource::checkMonth(const IntegrationMonth &month)
{
    // Rows on a blank account, or on one the chart lacks, would leave the
    // balances adrift: such a description stops the company as the payroll
    // lots do.
    if (!m_chart)
        m_chart = std::make_unique<ChartIndex>(month.ledger);
    const QStringList missing = payrollAccountsMissing(descriptions(month.ledger), *m_chart, true);
    if (missing.isEmpty())
        return Outcome::Done;
    kx::ui::dialogs().message(kx::ui::MessageKind::Warning, PayrollSource::accountsMessage(missing));
    return Outcome::SkipCompany;
}

IntegrationSource::Outcome PayrollPaymentSource::writeMonth(const IntegrationMonth &month, IntegrationWriter &writer)
{
    const Ledger &ledger = month.ledger;
    const QList<PayrollDescription> named = descriptions(ledger);
    if (named.isEmpty())
        return Outcome::Done;
    if (!m_items)
        m_items = std::make_unique<PayrollItems>(readPayrollItems(ledger));

    // Whatever the payroll they belong to, the lines paid in the month, of
    // employees not marked inactive.
    Query q(ledger.database, ledger.transaction);
    q.setSql(QStringLiteral("select P.CODCH, P.VALOR, P.TIPO, P.GPSP from P_PROVENTOS P "
                            "join P_FOLHA F on F.COD_EMP = P.COD_EMP and F.MAT = P.MAT "
                            "where P.COD_EMP = :emp and F.ATIVO <> 'N' and P.TIPO in ('A', 'D', 'F', 'M', 'P', 'R') "
                            "and P.GPSP >= :ini and P.GPSP < :fim order by P.CODCH, P.GPSP, P.COD_ID"));
    q.setParam(QStringLiteral("emp"), month.company.code);
    q.setParam(QStringLiteral("ini"), QDateTime(month.first, QTime(0, 0)));
    q.setParam(QStringLiteral("fim"), QDateTime(month.last.addDays(1), QTime(0, 0)));
    QHash<QString, QList<PayrollLine>> byType;
    for (q.open(); !q.eof(); q.next())
        byType[q.asString(QStringLiteral("TIPO")).trimmed()]
            << PayrollLine{q.asString(QStringLiteral("CODCH")).trimmed(), 0, q.asDouble(QStringLiteral("VALOR")),
                           QString(), q.asDate(QStringLiteral("GPSP"))};

    writer.startLot();
    IntegrationRow row;
    for (const PayrollDescription &d : named) {
        const QList<PayrollLine> lines = byType.value(namedType(d.extrato));
        const double amount = netPaid(lines, *m_items);
        if (lines.isEmpty() || amount <= 0)
            continue;
        row.date = lines.first().paid;
        row.historico = d.text.trimmed() + QLatin1Char(' ') + month.last.toString(QStringLiteral("MM/yyyy"));
        writer.write(row, d.debit, d.credit, amount, 0);
        writer.write(row, d.credit, d.debit, 0, amount);
    }
    return Outcome::Done;
}

} // namespace kx::integration
