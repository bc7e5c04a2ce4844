#include "bookkeeping/closing/IntegrationSource.h"

#include "bookkeeping/Savepoint.h"
#include "bookkeeping/closing/BankStatementSource.h"
#include "bookkeeping/closing/CashSource.h"
#include "bookkeeping/closing/EntryInvoiceSource.h"
#include "bookkeeping/closing/ExitInvoiceSource.h"
#include "bookkeeping/closing/PayrollPaymentSource.h"
#include "bookkeeping/closing/PayrollSource.h"
#include "bookkeeping/closing/ServiceInvoiceSource.h"
#include "bookkeeping/closing/TaxSource.h"
#include "platform/db/Query.h"

#include <QMap>
#include <QRegularExpression>

#include <algorithm>

namespace kx::integration {

using kx::bookkeeping::Ledger;

QString GroupCompany::branchMark() const
{
    static const QRegularExpression fourDigits(QStringLiteral("^\\d{4}$"));
    const QString number = order();
    return !headOffice() && fourDigits.match(number).hasMatch() ? number : QString();
}

QString chartCode(const QString &code)
{
    return code.trimmed().leftJustified(20, QLatin1Char(' '), true);
}

ChartIndex::ChartIndex(const Ledger &ledger)
    : m_ledger(ledger)
{
    Query q(ledger.database, ledger.transaction);
    q.setSql(QStringLiteral("select N_CONTA, ID_PLANO from C_PLANO where COD_EMP = :emp"));
    q.setParam(QStringLiteral("emp"), ledger.company);
    for (q.open(); !q.eof(); q.next())
        m_ids.insert(chartCode(q.asString(QStringLiteral("N_CONTA"))), q.asInteger(QStringLiteral("ID_PLANO")));
}

bool ChartIndex::contains(const QString &code)
{
    const QString key = chartCode(code);
    if (m_ids.contains(key))
        return true;
    Query q(m_ledger.database, m_ledger.transaction);
    q.setSql(QStringLiteral("select ID_PLANO from C_PLANO where COD_EMP = :emp and N_CONTA = :conta"));
    q.setParam(QStringLiteral("emp"), m_ledger.company);
    q.setParam(QStringLiteral("conta"), key);
    q.open();
    if (q.eof())
        return false;
    m_ids.insert(key, q.asInteger(QStringLiteral("ID_PLANO")));
    return true;
}

int ChartIndex::idPlano(const QString &code)
{
    return contains(code) ? m_ids.value(chartCode(code)) : 0;
}

IntegrationWriter::IntegrationWriter(const IntegrationMonth &month, int user, ChartIndex &chart, Progress progress)
    : m_month(month)
    , m_user(user)
    , m_chart(chart)
    , m_progress(std::move(progress))
{
}

IntegrationWriter::~IntegrationWriter() = default;

void IntegrationWriter::startLot()
{
    // The run took the company's numbering for the month already.
    if (m_highest < 0)
        m_highest = kx::bookkeeping::takeEntryNumbering(m_month.ledger);
    m_lot = m_next = m_highest > 0 ? m_highest + 1 : 1;
}

qint64 IntegrationWriter::write(const IntegrationRow &row, bool advance)
{
    if (m_lot == 0)
        startLot();
    const QString branch = m_month.company.branchMark();
    QString historico = row.historico.trimmed();
    if (!branch.isEmpty() && row.branchSuffix)
        historico += QStringLiteral(" - filial ") + branch;

    if (!m_insert) {
        m_insert = std::make_unique<Query>(m_month.ledger.database, m_month.ledger.transaction);
        m_insert->setSql(QStringLiteral(
        "insert into C_LANCAMENTOS (ID, COD_EMP, DATAL, N_CONTA, CPARTI, VR_DEBITO, VR_CREDITO, HISTORICO, N_LANCE, "
        "LOTED, LOTE, COD_CCUSTO, COD_FILIAIS, ID_PLANO, COD_USUARIO) values (gen_id(GEN_C_LANCA, 1), :emp, :datal, "
        ":conta, :cparti, :deb, :cre, :hist, :n, :loted, :lote, :cc, :filial, :plano, :usu) returning ID"));
    }
    Query &ins = *m_insert;
    auto orNull = [](const QString &text) { return text.trimmed().isEmpty() ? QVariant() : QVariant(text.trimmed()); };
    ins.setParam(QStringLiteral("emp"), m_month.ledger.company);
    ins.setParam(QStringLiteral("datal"), QDateTime(row.date, QTime(0, 0)));
    ins.setParam(QStringLiteral("conta"), row.account.trimmed());
    ins.setParam(QStringLiteral("cparti"), orNull(row.counterpart));
    ins.setParam(QStringLiteral("deb"),
                 row.debit != 0 || (row.zeroDebit && row.credit == 0) ? QVariant(row.debit) : QVariant());
    ins.setParam(QStringLiteral("cre"), row.credit != 0 ? QVariant(row.credit) : QVariant());
    ins.setParam(QStringLiteral("hist"), historico.left(200));
    ins.setParam(QStringLiteral("n"), m_next);
    ins.setParam(QStringLiteral("loted"), m_lot);
    ins.setParam(QStringLiteral("lote"), m_month.lote);
    ins.setParam(QStringLiteral("cc"), orNull(row.costCentre));
    ins.setParam(QStringLiteral("filial"), orNull(branch));
    ins.setParam(QStringLiteral("plano"), m_chart.idPlano(row.account));
    ins.setParam(QStringLiteral("usu"), m_user > 0 ? QVariant(m_user) : QVariant());
    ins.exec();
    m_highest = std::max(m_highest, m_next);
    if (advance)
        ++m_next;
    ++m_written;
    return ins.asLargeInt(QStringLiteral("ID"));
}

void IntegrationWriter::progress(int done, int count)
{
    if (m_progress && count > 0)
        m_progress(done * 100 / count);
}

namespace {

QMap<QString, SourceFactory> &sources()
{
    // The sources this program has, under their lot codes.
    static QMap<QString, SourceFactory> registry{
        {QStringLiteral("ENT"), [] { return std::make_unique<EntryInvoiceSource>(); }},
        {QStringLiteral("SAI"), [] { return std::make_unique<ExitInvoiceSource>(); }},
        {QStringLiteral("SER"), [] { return std::make_unique<ServiceInvoiceSource>(); }},
        {QStringLiteral("IMP"), [] { return std::make_unique<TaxSource>(); }},
        {QStringLiteral("PES"), [] { return std::make_unique<PayrollSource>(); }},
        {QStringLiteral("PDT"), [] { return std::make_unique<PayrollSource>(); }},
        {QStringLiteral("PCH"), [] { return std::make_unique<PayrollSource>(); }},
        {QStringLiteral("PGF"), [] { return std::make_unique<PayrollPaymentSource>(); }},
        {QStringLiteral("FIN"), [] { return std::make_unique<CashSource>(); }},
        {QStringLiteral("EXT"), [] { return std::make_unique<BankStatementSource>(); }},
    };
    return registry;
}

} // namespace

SourceFactory registerSource(const QString &lote, SourceFactory factory)
{
    SourceFactory previous = sources().take(lote);
    if (factory)
        sources().insert(lote, std::move(factory));
    return previous;
}

std::unique_ptr<IntegrationSource> createSource(const QString &lote)
{
    const SourceFactory factory = sources().value(lote);
    return factory ? factory() : nullptr;
}

} // namespace kx::integration
