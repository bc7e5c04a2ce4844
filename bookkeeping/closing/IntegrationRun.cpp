#include "bookkeeping/closing/IntegrationRun.h"

#include "bookkeeping/ClosingStatus.h"
#include "bookkeeping/Savepoint.h"
#include "bookkeeping/closing/IntegrationLots.h"
#include "common/TextRoutines.h"
#include "data/DeletionLog.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DialogService.h"

#include <QThread>

#include <algorithm>

namespace kx::integration {

using kx::bookkeeping::Ledger;

namespace {

GroupCompany readCompany(const Query &q)
{
    return {q.asInteger(QStringLiteral("COD_EMP")), q.asString(QStringLiteral("CPF_CNPJ")).trimmed(),
            q.asString(QStringLiteral("RAZAO_SOCIAL")).trimmed()};
}

QList<GroupCompany> readCompanies(const Ledger &ledger, const QString &sql, const QVariantMap &params)
{
    Query q(ledger.database, ledger.transaction);
    q.setSql(sql);
    q.setParams(params);
    QList<GroupCompany> companies;
    for (q.open(); !q.eof(); q.next())
        companies << readCompany(q);
    return companies;
}

// Any company of the office by its code; an empty one when there is none.
GroupCompany companyOf(const Ledger &ledger, int code)
{
    const QList<GroupCompany> found = readCompanies(
        ledger, QStringLiteral("select COD_EMP, CPF_CNPJ, RAZAO_SOCIAL from O_EMPRESA where COD_EMP = :emp"),
        {{QStringLiteral("emp"), code}});
    return found.value(0);
}

QDateTime dayStartIntegration(const QDate &day)
{
    return QDateTime(day, QTime(0, 0));
}

} // namespace

// The rows of the lot and month that the run will write anew.
struct IntegrationRun::Replaced
{
    struct Row
    {
        qint64 id = 0;
        QString account;
        QVariant debit, credit;
        QString historico;
    };
    QList<Row> rows;

    QList<qint64> ids() const
    {
        QList<qint64> out;
        for (const Row &row : rows)
            out << row.id;
        return out;
    }
};

IntegrationRun::IntegrationRun(const IntegrationRequest &request)
    : m_request(request)
{
}

IntegrationRun::Select IntegrationRun::companyGroupSelect(const Ledger &ledger)
{
    const QString root = companyOf(ledger, ledger.company).cnpj.left(10);
    // A company without a CNPJ has no group: a blank root would take in
    // every active company of the office.
    if (root.isEmpty())
        return {QStringLiteral("select * from O_EMPRESA where COD_EMP = :emp and ATIVA = 'S' order by CPF_CNPJ"),
                {{QStringLiteral("emp"), ledger.company}}};
    return {QStringLiteral("select * from O_EMPRESA where position(:raiz in CPF_CNPJ) > 0 and ATIVA = 'S' "
                           "order by CPF_CNPJ"),
            {{QStringLiteral("raiz"), root}}};
}

QList<GroupCompany> IntegrationRun::companyGroup(const Ledger &ledger)
{
    const Select select = companyGroupSelect(ledger);
    return readCompanies(ledger, select.sql, select.params);
}

int IntegrationRun::maskWidth(const QString &mask)
{
    const QString tail = mask.trimmed().right(49);
    const int dot = int(tail.lastIndexOf(QLatin1Char('.')));
    return dot < 0 ? 49 : int(tail.size()) - dot - 1;
}

QString IntegrationRun::invalidMonth(const QString &month, const QString &year)
{
    bool monthOk = false, yearOk = false;
    const int m = month.trimmed().toInt(&monthOk);
    const int y = year.trimmed().toInt(&yearOk);
    if (monthOk && yearOk && QDate(y, m, 1).isValid())
        return QString();
    return QStringLiteral("'01/%1/%2' não é uma data válida").arg(month.trimmed(), year.trimmed());
}

QString IntegrationRun::reimportQuestion(const QDate &first, const QDate &last)
{
    return QStringLiteral("Já houve importação para o período %1 a %2, deseja eliminar os registros para permitir "
                          "nova importação ? ")
        .arg(first.toString(QStringLiteral("dd/MM/yyyy")), last.toString(QStringLiteral("dd/MM/yyyy")));
}

QString IntegrationRun::failureMessage(const GroupCompany &company, int month, int year, const QString &error)
{
    return QStringLiteral("A importação parou na empresa %1 - %2, mês %3/%4: nada deste mês foi gravado, "
                          "os meses anteriores ficaram gravados.\r\n\r\n%5")
        .arg(company.code)
        .arg(company.name)
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(year)
        .arg(error);
}

IntegrationRun::Replaced IntegrationRun::replacedRows(const QDate &first, const QDate &last,
                                                     const QList<GroupCompany> &writing, bool wholeGroup) const
{
    const Ledger &ledger = m_request.ledger;
    QString sql = QStringLiteral("select ID, N_CONTA, VR_DEBITO, VR_CREDITO, HISTORICO from C_LANCAMENTOS "
                                 "where COD_EMP = :emp and DATAL >= :ini and DATAL < :fim and LOTE = :lote");
    QVariantMap params{{QStringLiteral("emp"), ledger.company},
                       {QStringLiteral("ini"), dayStartIntegration(first)},
                       {QStringLiteral("fim"), dayStartIntegration(last.addDays(1))},
                       {QStringLiteral("lote"), department(m_request.department)->code}};
    if (!wholeGroup) {
        // Only the rows of the companies that write again: a branch's
        // carry its number, the head office's none.
        QStringList which;
        for (const GroupCompany &company : writing) {
            const QString mark = company.branchMark();
            if (mark.isEmpty()) {
                which << QStringLiteral("COD_FILIAIS is null or trim(COD_FILIAIS) = ''");
            } else {
                const QString name = QStringLiteral("filial%1").arg(which.size());
                which << QStringLiteral("COD_FILIAIS = :") + name;
                params.insert(name, mark);
            }
        }
        if (which.isEmpty())
            return {};
        sql += QStringLiteral(" and (") + which.join(QStringLiteral(" or ")) + QLatin1Char(')');
    }
    Query q(ledger.database, ledger.transaction);
    q.setSql(sql + QStringLiteral(" order by N_LANCE, ID"));
    q.setParams(params);
    Replaced replaced;
    for (q.open(); !q.eof(); q.next())
        replaced.rows.append({q.asLargeInt(QStringLiteral("ID")), q.asString(QStringLiteral("N_CONTA")).trimmed(),
                              q.value(QStringLiteral("VR_DEBITO")), q.value(QStringLiteral("VR_CREDITO")),
                              q.asString(QStringLiteral("HISTORICO"))});
    return replaced;
}

IntegrationRun::Outcome IntegrationRun::run()
{
    const Ledger &ledger = m_request.ledger;
    if (m_onProgress)
        m_onProgress(0);
    {
        Query q(ledger.database, ledger.transaction);
        q.setSql(QStringLiteral("select DEATI from O_EMPRESA where COD_EMP = :emp"));
        q.setParam(QStringLiteral("emp"), ledger.company);
        q.open();
        if (kx::bookkeeping::isYearClosed(ledger, q.eof() ? QDate() : q.asDate(QStringLiteral("DEATI"))))
            return Outcome::YearClosed;
    }
    const LotCode *lot = department(m_request.department);
    if (!lot)
        return Outcome::Done;
    if (!m_source)
        m_source = createSource(lot->code);
    if (!m_source)
        return Outcome::NoSource;
    if (const QString why = m_source->refusal(ledger); !why.isEmpty()) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Warning, why);
        return Outcome::Stopped;
    }

    const QList<GroupCompany> companies = m_request.individual
                                              ? QList<GroupCompany>{companyOf(ledger, m_request.chosenCompany)}
                                              : companyGroup(ledger);
    Query mask(ledger.database, ledger.transaction);
    mask.setSql(QStringLiteral("select MASCARA from O_EMPRESA where COD_EMP = :emp"));
    mask.setParam(QStringLiteral("emp"), ledger.company);
    mask.open();
    const int width = maskWidth(mask.eof() ? QString() : mask.asString(QStringLiteral("MASCARA")));

    if (companies.value(0).code == 0)
        return Outcome::Done; // "Individual" without a company chosen
    ChartIndex chart(ledger);
    m_skipped.clear();
    for (int month = std::max(1, m_request.firstMonth); month <= std::min(12, m_request.lastMonth); ++month)
        if (!runMonth(month, companies, chart, lot->code, width))
            return Outcome::Stopped;
    if (m_onProgress)
        m_onProgress(0);
    return Outcome::Done;
}

void IntegrationRun::takeNumbering() const
{
    // Held until the month commits: another desk numbering the company
    // meanwhile waits here, and so does this one for it.
    for (int attempt = 1;; ++attempt) {
        try {
            kx::bookkeeping::takeEntryNumbering(m_request.ledger);
            return;
        } catch (const DbError &e) {
            if (!e.isLockConflict() || attempt >= m_attempts)
                throw;
            QThread::msleep(static_cast<unsigned long>(m_delayMs));
        }
    }
}

bool IntegrationRun::runMonth(int month, const QList<GroupCompany> &companies, ChartIndex &chart,
                              const QString &lote, int width)
{
    const Ledger &ledger = m_request.ledger;
    if (m_onMonth)
        m_onMonth(month);
    const QDate first(ledger.year, month, 1);
    const QDate last = first.addMonths(1).addDays(-1);

    QList<GroupCompany> writing;
    for (const GroupCompany &company : companies) {
        if (m_skipped.contains(company.code))
            continue;
        IntegrationSource::Outcome outcome;
        try {
            outcome = m_source->checkMonth(IntegrationMonth{ledger, company, lote, month, first, last, width});
        } catch (const DbError &e) {
            throw DbError(failureMessage(company, month, ledger.year, e.message()), e.sqlCode(), e.gdsCodes());
        }
        if (outcome == IntegrationSource::Outcome::StopRun)
            return false;
        if (outcome == IntegrationSource::Outcome::SkipCompany)
            m_skipped << company.code;
        else if (outcome != IntegrationSource::Outcome::SkipMonth)
            writing << company;
    }
    if (writing.isEmpty())
        return true;

    // Asked once for the whole month, before any company writes, over
    // exactly the rows this run will write again.
    const bool wholeGroup = !m_request.individual && writing.size() == companies.size();
    Replaced replaced = replacedRows(first, last, writing, wholeGroup);
    if (!replaced.rows.isEmpty() && !kx::ui::dialogs().confirm(reimportQuestion(first, last)))
        return true;

    QStringList logLines;
    struct Stopped {}; // leaves the month's savepoint, undoing the month
    struct Changed {}; // another desk wrote the month's rows since they were asked about
    GroupCompany current = companies.value(0);
    try {
        QList<IntegrationMonth> passes;
        for (const GroupCompany &company : writing)
            passes.append({ledger, company, lote, month, first, last, width});
        m_source->beforeMonth(passes);
        for (bool done = false; !done;) {
            try {
                logLines.clear();
                kx::bookkeeping::inSavepoint(ledger.database, ledger.transaction, QStringLiteral("KX_INTEGRA"), [&] {
                    takeNumbering();
                    // Another desk importing the month meanwhile waited for or
                    // held the numbering: its rows are seen only now.
                    const Replaced now = replacedRows(first, last, writing, wholeGroup);
                    if (now.ids() != replaced.ids()) {
                        replaced = now;
                        throw Changed();
                    }
                    Query del(ledger.database, ledger.transaction);
                    del.setSql(QStringLiteral("delete from C_LANCAMENTOS where ID = :id"));
                    for (const Replaced::Row &row : replaced.rows) {
                        del.setParam(QStringLiteral("id"), row.id);
                        del.exec();
                        logLines << kx::data::finishedLogLine(
                            kx::data::journalEntryDeletedLine(row.account, row.debit, row.credit, row.historico,
                                                              QString::number(ledger.company), kx::clock::now()),
                            QStringLiteral("S"));
                    }
                    for (const IntegrationMonth &pass : passes) {
                        current = pass.company;
                        IntegrationWriter writer(pass, m_request.user, chart, m_onProgress);
                        const IntegrationSource::Outcome outcome = m_source->writeMonth(pass, writer);
                        if (outcome == IntegrationSource::Outcome::SkipCompany)
                            m_skipped << pass.company.code;
                        if (outcome == IntegrationSource::Outcome::StopRun)
                            throw Stopped();
                    }
                });
                done = true;
            } catch (const Changed &) {
                // Asked again, with the numbering let go meanwhile.
                if (!replaced.rows.isEmpty() && !kx::ui::dialogs().confirm(reimportQuestion(first, last)))
                    return true;
            }
        }
    } catch (const Stopped &) {
        return false;
    } catch (const DbError &e) {
        throw DbError(failureMessage(current, month, ledger.year, e.message()), e.sqlCode(), e.gdsCodes());
    }
    ledger.transaction->commitRetaining();
    kx::data::appendCommittedLogLines(m_request.logPath, logLines);
    return true;
}

QStringList debitAccountsMissing(const Ledger &ledger, const QString &descriptionsLot)
{
    ChartIndex chart(ledger);
    Query q(ledger.database, ledger.transaction);
    q.setSql(QStringLiteral("select CONTAD from C_HISTORICO where COD_EMP = :emp and COD_LOTE = :lote order by COD_HIST"));
    q.setParam(QStringLiteral("emp"), ledger.company);
    q.setParam(QStringLiteral("lote"), descriptionsLot);
    QStringList missing;
    for (q.open(); !q.eof(); q.next()) {
        const QString code = q.asString(QStringLiteral("CONTAD"));
        if (!PreparaSefip(code).remove(QLatin1Char(' ')).isEmpty() && !chart.contains(code))
            missing << code.trimmed();
    }
    return missing;
}

} // namespace kx::integration
