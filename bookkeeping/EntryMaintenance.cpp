#include "bookkeeping/EntryMaintenance.h"

#include "bookkeeping/ClosingStatus.h"
#include "bookkeeping/MonthlyBalances.h"
#include "bookkeeping/Savepoint.h"
#include "data/DeletionLog.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/sys/Clock.h"

#include <algorithm>


namespace kx::bookkeeping {

namespace {

const QString EntryColumns =
    QStringLiteral("ID, DATAL, N_CONTA, VR_DEBITO, VR_CREDITO, N_LANCE, LOTED, HISTORICO, N_DOC, CPARTI");

ViewEntry readEntry(const Query &q)
{
    ViewEntry e;
    e.id = q.asLargeInt(QStringLiteral("ID"));
    e.date = q.asDate(QStringLiteral("DATAL"));
    e.account = q.asString(QStringLiteral("N_CONTA")).trimmed();
    e.debit = amount(q.value(QStringLiteral("VR_DEBITO")));
    e.credit = amount(q.value(QStringLiteral("VR_CREDITO")));
    e.nLance = q.asInteger(QStringLiteral("N_LANCE"));
    e.loted = q.asInteger(QStringLiteral("LOTED"));
    e.historico = q.asString(QStringLiteral("HISTORICO")).trimmed();
    e.nDoc = q.asString(QStringLiteral("N_DOC")).trimmed();
    e.counterpart = q.asString(QStringLiteral("CPARTI")).trimmed();
    return e;
}

bool sameEntry(const ViewEntry &a, const ViewEntry &b)
{
    return a.id == b.id && a.date == b.date && a.account == b.account && a.debit == b.debit && a.credit == b.credit
           && a.nLance == b.nLance && a.loted == b.loted && a.historico == b.historico && a.nDoc == b.nDoc
           && a.counterpart == b.counterpart;
}

} // namespace

QList<ViewEntry> loadLotDay(const Ledger &ledger, const QDate &day, const QString &lote)
{
    return loadLot(ledger, day, day, lote);
}

QList<ViewEntry> loadLot(const Ledger &ledger, const QDate &from, const QDate &to, const QString &lote)
{
    Query q(ledger.database, ledger.transaction);
    q.setSql(QStringLiteral("select ") + EntryColumns
             + QStringLiteral(" from C_LANCAMENTOS where COD_EMP = :emp and DATAL between :ini and :fim and ")
             + (lote.trimmed().isEmpty() ? QStringLiteral("LOTE is null") : QStringLiteral("LOTE = :lote"))
             + QStringLiteral(" order by DATAL, N_LANCE"));
    q.setParam(QStringLiteral("emp"), ledger.company);
    q.setParam(QStringLiteral("ini"), QDateTime(from, QTime(0, 0)));
    q.setParam(QStringLiteral("fim"), QDateTime(to, QTime(23, 59, 59)));
    if (!lote.trimmed().isEmpty())
        q.setParam(QStringLiteral("lote"), lote.trimmed());
    QList<ViewEntry> view;
    for (q.open(); !q.eof(); q.next())
        view << readEntry(q);
    return view;
}

int findCounterpart(const QList<ViewEntry> &view, int edited, const QString &account, double debitNow,
                    double creditNow, double debitBefore, double creditBefore)
{
    const QString own = account.trimmed();
    auto answers = [](const ViewEntry &e, double debit, double credit) {
        return (debit > 0 && sameAmount(e.credit, debit)) || (credit > 0 && sameAmount(e.debit, credit));
    };
    for (int i = edited + 1; i < view.size(); ++i)
        if (view[i].account.trimmed() != own && answers(view[i], debitNow, creditNow))
            return i;
    for (int i = edited - 1; i >= 0; --i)
        if (view[i].account.trimmed() != own && answers(view[i], debitBefore, creditBefore))
            return i;
    return -1;
}

bool lotDeletionAllowed(bool yearClosed, const QString &lote, bool closingMode)
{
    return !yearClosed || closingMode || isClosingLot(lote);
}

EntryMaintenance::EntryMaintenance(const Ledger &ledger, const QString &logPath)
    : m_ledger(ledger)
    , m_logPath(logPath)
{
}

QString EntryMaintenance::notAnalyticMessage()
{
    return QStringLiteral("Só pode fazer lançamento para conta de maior grau, escolha outra conta e depois retorne.");
}

void EntryMaintenance::removeRow(const ViewEntry &e, TouchedMonths &touched, QStringList &logLines)
{
    Query conc(m_ledger.database, m_ledger.transaction);
    conc.setSql(QStringLiteral("delete from C_CONC where COD_EMP = :emp and N_CONTA = :conta and ID_LANCA = :id"));
    conc.setParam(QStringLiteral("emp"), m_ledger.company);
    conc.setParam(QStringLiteral("conta"), e.account);
    conc.setParam(QStringLiteral("id"), e.id);
    conc.exec();
    logLines << kx::data::finishedLogLine(
        kx::data::journalEntryDeletedLine(e.account, e.debit > 0 ? QVariant(e.debit) : QVariant(),
                                          e.credit > 0 ? QVariant(e.credit) : QVariant(), e.historico,
                                          QString::number(m_ledger.company), kx::clock::now()),
        QStringLiteral("S"));
    Query del(m_ledger.database, m_ledger.transaction);
    del.setSql(QStringLiteral("delete from C_LANCAMENTOS where ID = :id"));
    del.setParam(QStringLiteral("id"), e.id);
    del.exec();
    touched.add(e.account, e.date.month());
}

void EntryMaintenance::deleteMarked(const QList<ViewEntry> &view, const QSet<qint64> &marked,
                                    const QList<ViewEntry> &asShown)
{
    QStringList logLines;
    inSavepoint(m_ledger.database, m_ledger.transaction, QStringLiteral("KX_ALTERA"), [&] {
        for (const ViewEntry &e : asShown)
            holdUnchanged(e);
        TouchedMonths touched;
        QList<const ViewEntry *> remaining;
        QList<int> numbers;
        for (const ViewEntry &e : view) {
            // Numbers from the first remaining row's on are the ones to hand out.
            if (!remaining.isEmpty() || !marked.contains(e.id))
                numbers << e.nLance;
            if (marked.contains(e.id))
                removeRow(e, touched, logLines);
            else
                remaining << &e;
        }
        // The n-th remaining row takes the n-th smallest of those numbers:
        // never more than its own, so the updates in order meet no number in use.
        std::sort(numbers.begin(), numbers.end());
        Query num(m_ledger.database, m_ledger.transaction);
        num.setSql(QStringLiteral("update C_LANCAMENTOS set N_LANCE = :n where ID = :id"));
        for (int i = 0; i < remaining.size(); ++i) {
            if (remaining[i]->nLance == numbers[i])
                continue;
            num.setParam(QStringLiteral("n"), numbers[i]);
            num.setParam(QStringLiteral("id"), remaining[i]->id);
            num.exec();
        }
        MonthlyBalances(m_ledger).recompute(touched);
    });
    m_ledger.transaction->commitRetaining();
    kx::data::appendCommittedLogLines(m_logPath, logLines);
}

void EntryMaintenance::deleteRows(const QList<ViewEntry> &rows, const QString &lote)
{
    QStringList logLines;
    inSavepoint(m_ledger.database, m_ledger.transaction, QStringLiteral("KX_ALTERA"), [&] {
        TouchedMonths touched;
        for (const ViewEntry &e : rows)
            removeRow(e, touched, logLines);
        MonthlyBalances(m_ledger).recompute(touched, isClosingLot(lote) ? MonthlyBalances::Closing::Deleting
                                                                        : MonthlyBalances::Closing::None);
    });
    m_ledger.transaction->commitRetaining();
    kx::data::appendCommittedLogLines(m_logPath, logLines);
}

QString EntryMaintenance::amountProblem(double debit, double credit)
{
    if (roundCents(debit) < 0 || roundCents(credit) < 0)
        return QStringLiteral("O valor do lançamento não pode ser negativo.");
    if (roundCents(debit) > 0 && roundCents(credit) > 0)
        return QStringLiteral("O lançamento deve ter valor só no débito ou só no crédito.");
    if (!(roundCents(debit) > 0) && !(roundCents(credit) > 0))
        return QStringLiteral("Informe o valor do lançamento, a débito ou a crédito.");
    return QString();
}

void EntryMaintenance::holdUnchanged(const ViewEntry &asRead) const
{
    if (!holdRow(m_ledger.database, m_ledger.transaction,
                 QStringLiteral("update C_LANCAMENTOS set ID = ID where ID = :id"), {{QStringLiteral("id"), asRead.id}}))
        throw RecordConflict(RecordConflict::Kind::Deleted);
    Query now(m_ledger.database, m_ledger.transaction);
    now.setSql(QStringLiteral("select ") + EntryColumns + QStringLiteral(" from C_LANCAMENTOS where ID = :id"));
    now.setParam(QStringLiteral("id"), asRead.id);
    now.open();
    if (!sameEntry(readEntry(now), asRead))
        throw RecordConflict(RecordConflict::Kind::Changed);
}

int EntryMaintenance::alter(const QList<ViewEntry> &view, int edited, const ViewEntry &typed)
{
    const ViewEntry &before = view.at(edited);
    if (const QString problem = amountProblem(typed.debit, typed.credit); !problem.isEmpty())
        throw DbError(problem);
    ViewEntry after = typed;
    after.debit = roundCents(typed.debit);
    after.credit = roundCents(typed.credit);
    if (!after.date.isValid() || after.date.year() != m_ledger.year)
        throw DbError(QStringLiteral("A data do lançamento deve estar no ano de trabalho."));
    const ChartAccount account = findAccount(m_ledger, after.account);
    if (!account.found || account.grade != highestGrade(m_ledger))
        throw DbError(notAnalyticMessage());

    const int counterpart = findCounterpart(view, edited, account.code, after.debit, after.credit, before.debit,
                                            before.credit);
    inSavepoint(m_ledger.database, m_ledger.transaction, QStringLiteral("KX_ALTERA"), [&] {
        holdUnchanged(before);
        Query up(m_ledger.database, m_ledger.transaction);
        up.setSql(QStringLiteral("update C_LANCAMENTOS set N_LANCE = :n, DATAL = :datal, LOTED = :loted, "
                                 "HISTORICO = :hist, VR_DEBITO = :deb, VR_CREDITO = :cre, N_DOC = :doc, "
                                 "CPARTI = :cparti, N_CONTA = :conta, ID_PLANO = :plano where ID = :id"));
        up.setParam(QStringLiteral("n"), after.nLance);
        up.setParam(QStringLiteral("datal"), QDateTime(after.date, QTime(0, 0)));
        up.setParam(QStringLiteral("loted"), after.loted);
        up.setParam(QStringLiteral("hist"), after.historico.trimmed().left(200));
        up.setParam(QStringLiteral("deb"), after.debit > 0 ? QVariant(after.debit) : QVariant());
        up.setParam(QStringLiteral("cre"), after.credit > 0 ? QVariant(after.credit) : QVariant());
        up.setParam(QStringLiteral("doc"), after.nDoc.trimmed().isEmpty() ? QVariant() : QVariant(after.nDoc.trimmed()));
        up.setParam(QStringLiteral("cparti"),
                    after.counterpart.trimmed().isEmpty() ? QVariant() : QVariant(after.counterpart.trimmed()));
        up.setParam(QStringLiteral("conta"), account.code);
        up.setParam(QStringLiteral("plano"), account.idPlano);
        up.setParam(QStringLiteral("id"), before.id);
        up.exec();
        if (counterpart >= 0) {
            Query other(m_ledger.database, m_ledger.transaction);
            other.setSql(QStringLiteral("update C_LANCAMENTOS set HISTORICO = :hist, CPARTI = :conta where ID = :id"));
            other.setParam(QStringLiteral("hist"), after.historico.trimmed().left(200));
            other.setParam(QStringLiteral("conta"), account.code);
            other.setParam(QStringLiteral("id"), view.at(counterpart).id);
            other.exec();
        }
        // The account and month the row left lose it too.
        TouchedMonths touched;
        touched.add(account.code, after.date.month());
        touched.add(before.account, before.date.month());
        MonthlyBalances(m_ledger).recompute(touched);
    });
    m_ledger.transaction->commitRetaining();
    return counterpart;
}

} // namespace kx::bookkeeping
