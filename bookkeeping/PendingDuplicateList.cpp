#include "bookkeeping/PendingDuplicateList.h"

#include "common/NumberFormat.h"
#include "data/LiteralSearch.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/print/TextPageLayout.h"
#include "platform/print/TextPrintJob.h"

#include <QDateTime>

namespace kx::bookkeeping {

namespace {

constexpr int MaxDoc = 8;

PendingDuplicate duplicateFrom(const Query &q)
{
    return {q.asLargeInt(QStringLiteral("ID")), q.asString(QStringLiteral("DOC")),
            q.asDateTime(QStringLiteral("DATAV")).date(), amount(q.value(QStringLiteral("VALOR"))),
            q.asString(QStringLiteral("N_CONTA")), q.asString(QStringLiteral("TITULO")),
            !q.isNull(QStringLiteral("IN_CHART"))};
}

bool rowExists(const Ledger &ledger, qint64 id)
{
    Query q(ledger.database, ledger.transaction);
    q.setSql(QStringLiteral("select 1 from C_CONC where ID = :id"));
    q.setParam(QStringLiteral("id"), id);
    q.open();
    return !q.eof();
}

// The row is held by another desk's unfinished change, or is no longer
// what this desk read.
DuplicateChange conflictOn(const Ledger &ledger, qint64 id)
{
    return rowExists(ledger, id) ? DuplicateChange::ChangedElsewhere : DuplicateChange::Gone;
}

// False, with nothing written, while another desk holds the row in an
// unfinished change.
bool execUnlessHeld(const Ledger &ledger, Query &q)
{
    try {
        q.exec();
    } catch (const DbError &e) {
        if (!e.isLockConflict())
            throw;
        ledger.transaction->rollbackRetaining();
        return false;
    }
    return true;
}

} // namespace

QList<PendingDuplicate> readPendingDuplicates(const Ledger &ledger, const QString &account)
{
    // The title comes from the chart row of the same company, when there is one.
    QString sql = QStringLiteral("select D.ID, D.DOC, D.DATAV, D.VALOR, D.N_CONTA, P.TITULO, P.N_CONTA as IN_CHART from C_CONC D "
                                 "left outer join C_PLANO P on P.COD_EMP = D.COD_EMP and P.N_CONTA = D.N_CONTA "
                                 "where D.COD_EMP = :emp ");
    if (account.isNull())
        sql += QStringLiteral("order by D.N_CONTA, D.DOC, D.DATAV, D.ID");
    else
        sql += QStringLiteral("and D.N_CONTA = :conta order by D.DOC, D.DATAV, D.ID");
    Query q(ledger.database, ledger.transaction);
    q.setSql(sql);
    q.setParam(QStringLiteral("emp"), ledger.company);
    if (!account.isNull())
        q.setParam(QStringLiteral("conta"), account.trimmed());
    q.open();
    QList<PendingDuplicate> rows;
    for (; !q.eof(); q.next())
        rows << duplicateFrom(q);
    return rows;
}

QList<ChartAccountRef> accountsTitled(const Ledger &ledger, const QString &text)
{
    const kx::data::SqlCondition title = kx::data::containsText(QStringLiteral("TITULO"), QStringLiteral("titulo"), text);
    Query q(ledger.database, ledger.transaction);
    q.setSql(QStringLiteral("select N_CONTA, TITULO from C_PLANO where COD_EMP = :emp and ") + title.sql
             + QStringLiteral(" order by N_CONTA"));
    q.setParam(QStringLiteral("emp"), ledger.company);
    q.setParams(title.params);
    q.open();
    QList<ChartAccountRef> found;
    for (; !q.eof(); q.next())
        found << ChartAccountRef{q.asString(QStringLiteral("N_CONTA")).trimmed(), q.asString(QStringLiteral("TITULO"))};
    return found;
}

DuplicateChange correctDuplicate(const Ledger &ledger, const PendingDuplicate &original, const PendingDuplicate &edited)
{
    const QString doc = edited.doc.trimmed();
    if (doc.isEmpty() || doc.size() > MaxDoc || !edited.due.isValid())
        return DuplicateChange::Invalid;
    Query q(ledger.database, ledger.transaction);
    // Written only over what this desk read: a change another desk committed
    // in between is not overwritten.
    q.setSql(QStringLiteral("update C_CONC set DOC = :doc, DATAV = :datav, VALOR = :valor, N_CONTA = :conta "
                            "where ID = :id and DOC = :doc0 and cast(DATAV as date) = :datav0 and VALOR = :valor0 "
                            "and coalesce(N_CONTA, '') = :conta0"));
    q.setParam(QStringLiteral("doc"), doc);
    q.setParam(QStringLiteral("datav"), QDateTime(edited.due, QTime(0, 0)));
    q.setParam(QStringLiteral("valor"), edited.value);
    q.setParam(QStringLiteral("conta"), edited.account.trimmed().isEmpty() ? QVariant() : QVariant(edited.account));
    q.setParam(QStringLiteral("id"), original.id);
    q.setParam(QStringLiteral("doc0"), original.doc);
    q.setParam(QStringLiteral("datav0"), original.due);
    q.setParam(QStringLiteral("valor0"), original.value);
    q.setParam(QStringLiteral("conta0"), original.account);
    if (!execUnlessHeld(ledger, q))
        return DuplicateChange::ChangedElsewhere;
    if (q.rowsAffected() == 0)
        return conflictOn(ledger, original.id);
    ledger.transaction->commitRetaining();
    return DuplicateChange::Done;
}

DuplicateChange deleteDuplicate(const Ledger &ledger, const PendingDuplicate &row)
{
    Query q(ledger.database, ledger.transaction);
    q.setSql(QStringLiteral("delete from C_CONC where ID = :id"));
    q.setParam(QStringLiteral("id"), row.id);
    if (!execUnlessHeld(ledger, q))
        return DuplicateChange::ChangedElsewhere;
    if (q.rowsAffected() == 0)
        return DuplicateChange::Gone;
    ledger.transaction->commitRetaining();
    return DuplicateChange::Done;
}

QString duplicateChangeMessage(DuplicateChange change)
{
    switch (change) {
    case DuplicateChange::Done:
        return QString();
    case DuplicateChange::Invalid:
        return QStringLiteral("Houve erro na gravação, favor verifique os dados\re tente novamente");
    case DuplicateChange::ChangedElsewhere:
        return RecordConflict(RecordConflict::Kind::Changed).message();
    case DuplicateChange::Gone:
        return RecordConflict(RecordConflict::Kind::Deleted).message();
    }
    return QString();
}

void setUpDuplicateReportJob(kx::print::TextPrintJob &job)
{
    job.setLinesPerPage(88);
    job.setLinesPerInch(8);
    job.setColumns(96);
    job.setCharsPerInch(12);
    job.setFoldAccents(true);
}

void writeDuplicateReport(kx::print::TextPrintJob &job, const DuplicateReportInput &in,
                          const std::function<void(int)> &progress)
{
    const int marginWidth = qBound(0, in.margin, MaxDuplicateMargin);
    const QString m(marginWidth, QLatin1Char(' '));
    const QString headings = m + QStringLiteral("Número do Documento   Data do Vencimento              Valor");
    const QString rules = m + QStringLiteral("-------------------   ------------------   ----------------");
    kx::print::TextPageLayout layout(job);
    layout.setTopLine(2);
    layout.setHeader([&](kx::print::TextPageLayout &) {
        const PartyRecord &c = in.company;
        layout.place(72, m + QStringLiteral("Página: ") + layout.pageNumber());
        layout.put(m + QStringLiteral("RELATÓRIO DE DUPLICATAS PENDÊNTES"));
        layout.put(m + c.name);
        layout.put(m + QStringLiteral("CNPJ: ") + c.cnpj + QStringLiteral("       INSC. ESTADUAL: ") + c.stateRegistration);
        layout.put(m + supplierAddressLine(c));
        layout.put(m + QString(83, QLatin1Char('=')));
        layout.skip();
    });
    layout.start();
    const int count = in.duplicates.size();
    for (int i = 0; i < count;) {
        const QString account = in.duplicates.at(i).account;
        if (!in.duplicates.at(i).inChart) {
            ++i;
            continue;
        }
        // Checked before each account that prints: the rows left are the same
        // from one account to the next, and a last page of headers alone helps no one.
        layout.newPageIfPast(83);
        layout.put(m + account.trimmed() + QStringLiteral(" - ") + in.duplicates.at(i).title);
        layout.put(headings);
        layout.put(rules);
        for (; i < count && in.duplicates.at(i).account == account; ++i) {
            const PendingDuplicate &d = in.duplicates.at(i);
            if (layout.newPageIfPast(85)) {
                layout.put(headings);
                layout.put(rules);
            }
            // The margin moves the fields right; its blanks must not wipe the field before.
            layout.place(3 + marginWidth, d.doc);
            layout.place(27 + marginWidth, d.due.toString(QStringLiteral("dd/MM/yyyy")));
            layout.place(46 + marginWidth, FormatFloat(QStringLiteral("###,###,##0.00;;0.00"), d.value).rightJustified(14));
            layout.skip();
        }
        layout.skip(2);
        if (progress)
            progress(i * 100 / count);
    }
}

} // namespace kx::bookkeeping
