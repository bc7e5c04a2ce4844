#include "bookkeeping/ChartMaintenance.h"

#include "bookkeeping/ChartAccountCodes.h"
#include "bookkeeping/ChartTools.h"
#include "bookkeeping/MonthlyBalances.h"
#include "bookkeeping/Savepoint.h"
#include "data/DeletionLog.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/sys/Clock.h"

namespace kx::chart {

using kx::bookkeeping::Ledger;
using kx::bookkeeping::MonthlyBalances;

namespace {

// Runs one statement with the company and the named values.
qint64 run(const Ledger &ledger, const QString &sql, const QVariantMap &values = {})
{
    Query q(ledger.database, ledger.transaction);
    q.setSql(sql);
    if (q.paramNames().contains(QStringLiteral("EMP")))
        q.setParam(QStringLiteral("emp"), ledger.company);
    for (auto it = values.begin(); it != values.end(); ++it)
        q.setParam(it.key(), it.value());
    q.exec();
    return q.rowsAffected();
}

QVariant first(const Ledger &ledger, const QString &sql, const QVariantMap &values)
{
    Query q(ledger.database, ledger.transaction);
    q.setSql(sql);
    q.setParam(QStringLiteral("emp"), ledger.company);
    for (auto it = values.begin(); it != values.end(); ++it)
        q.setParam(it.key(), it.value());
    q.open();
    return q.eof() ? QVariant() : q.value(0);
}

QVariant orNull(const QString &text)
{
    return text.trimmed().isEmpty() ? QVariant() : QVariant(text);
}

void carryCodeOver(const Ledger &ledger, const QString &from, const QString &to)
{
    const QVariantMap codes{{QStringLiteral("old"), from}, {QStringLiteral("new"), to}};
    if (first(ledger, QStringLiteral("select count(*) from C_PLANOAUX where COD_EMP = :emp and N_CONTA = :new"),
              {{QStringLiteral("new"), to}}).toInt() > 0)
        throw DbError(QStringLiteral("Já existem saldos gravados na conta ") + to
                      + QStringLiteral(", o código não foi alterado."));
    // Every row that names the account follows it; the chart row itself is
    // rewritten by the caller.
    for (const CodeColumn &col : codeColumns()) {
        if (qstrcmp(col.table, "C_PLANO") == 0)
            continue;
        run(ledger, QStringLiteral("update %1 set %2 = :new where COD_EMP = :emp and %2 = :old")
                        .arg(QString::fromLatin1(col.table), QString::fromLatin1(col.column)),
            codes);
    }
}

// Holds the account's row for this desk and checks that another desk has
// not changed what the dialog read; a missing row is left to the caller.
void holdAsRead(const Ledger &ledger, const QString &code, const AccountSave::AsRead &asRead)
{
    if (!kx::bookkeeping::holdRow(ledger.database, ledger.transaction,
                                  QStringLiteral("update C_PLANO set N_CONTA = N_CONTA where COD_EMP = :emp "
                                                 "and N_CONTA = :conta"),
                                  {{QStringLiteral("emp"), ledger.company}, {QStringLiteral("conta"), code}}))
        return;
    Query now(ledger.database, ledger.transaction);
    now.setSql(QStringLiteral("select TITULO, REDUZ, GRAU from C_PLANO where COD_EMP = :emp and N_CONTA = :conta"));
    now.setParam(QStringLiteral("emp"), ledger.company);
    now.setParam(QStringLiteral("conta"), code);
    now.open();
    kx::bookkeeping::BalanceRow row;
    const double opening = MonthlyBalances(ledger).read(code, row) ? row.sAnt[0] : 0.0;
    if (now.asString(QStringLiteral("TITULO")).trimmed() != asRead.title.trimmed()
        || now.asString(QStringLiteral("REDUZ")).trimmed() != asRead.reduz.trimmed()
        || now.asInteger(QStringLiteral("GRAU")) != asRead.grade
        || !kx::bookkeeping::sameAmount(opening, asRead.opening))
        throw RecordConflict(RecordConflict::Kind::Changed);
}

} // namespace

ChartMaintenance::ChartMaintenance(const Ledger &ledger)
    : m_ledger(ledger)
{
}

void ChartMaintenance::save(const AccountSave &account)
{
    const QString code = account.code.trimmed().isEmpty() ? account.oldCode : account.code;
    const QString reduz = account.reduz.trimmed().isEmpty() ? QStringLiteral("    ") : account.reduz;
    try {
        kx::bookkeeping::inSavepoint(m_ledger.database, m_ledger.transaction, QStringLiteral("KX_PLANO"), [&] {
            const QVariant user = account.user ? QVariant(account.user) : QVariant();
            if (account.inclusion) {
                run(m_ledger, QStringLiteral("insert into C_PLANO (COD_EMP, N_CONTA, TITULO, REDUZ, GRAU, ID_PLANO, "
                                             "COD_USUARIO) values (:emp, :conta, :titulo, :reduz, :grau, "
                                             "gen_id(GEN_C_PLANO, 1), :usuario)"),
                    {{QStringLiteral("conta"), code}, {QStringLiteral("titulo"), orNull(account.title)},
                     {QStringLiteral("reduz"), reduz}, {QStringLiteral("grau"), account.grade},
                     {QStringLiteral("usuario"), user}});
            } else {
                if (account.asRead)
                    holdAsRead(m_ledger, account.oldCode.trimmed(), *account.asRead);
                if (account.oldCode.trimmed() != code.trimmed())
                    carryCodeOver(m_ledger, account.oldCode.trimmed(), code.trimmed());
                const qint64 changed = run(
                    m_ledger,
                    QStringLiteral("update C_PLANO set N_CONTA = :conta, TITULO = coalesce(:titulo, TITULO), "
                                   "REDUZ = :reduz, GRAU = :grau, COD_USUARIO = :usuario "
                                   "where COD_EMP = :emp and N_CONTA = :old"),
                    {{QStringLiteral("conta"), code}, {QStringLiteral("titulo"), orNull(account.title)},
                     {QStringLiteral("reduz"), reduz}, {QStringLiteral("grau"), account.grade},
                     {QStringLiteral("usuario"), user}, {QStringLiteral("old"), account.oldCode.trimmed()}});
                if (changed == 0)
                    throw DbError(QStringLiteral("A conta ") + account.oldCode.trimmed()
                                  + QStringLiteral(" não existe mais no plano de contas."));
            }
            const QVariantMap row{{QStringLiteral("conta"), code}, {QStringLiteral("ano"), m_ledger.year}};
            const bool exists = first(m_ledger, QStringLiteral("select count(*) from C_PLANOAUX where COD_EMP = :emp "
                                                               "and N_CONTA = :conta and ANO = :ano"), row).toInt() > 0;
            if (!exists)
                run(m_ledger, QStringLiteral("insert into C_PLANOAUX (ID, COD_EMP, N_CONTA, ANO, ID_PLANO, S_ANT_01) "
                                             "select gen_id(GEN_C_PLANOAUX, 1), COD_EMP, N_CONTA, :ano, ID_PLANO, 0 "
                                             "from C_PLANO where COD_EMP = :emp and N_CONTA = :conta"),
                    row);
            if (account.opening)
                run(m_ledger, QStringLiteral("update C_PLANOAUX set S_ANT_01 = :saldo where COD_EMP = :emp and "
                                             "N_CONTA = :conta and ANO = :ano"),
                    {{QStringLiteral("conta"), code}, {QStringLiteral("ano"), m_ledger.year},
                     {QStringLiteral("saldo"), kx::bookkeeping::roundCents(*account.opening)}});
            MonthlyBalances(m_ledger).recompute(code.trimmed(), MonthlyBalances::wholeYear());
        });
    } catch (const DbError &e) {
        // Another desk may have taken the code since the dialog checked it.
        if (e.isDuplicateKey(ReducedCodeIndex))
            throw DbError(reducedCodeTakenMessage());
        throw;
    }
    m_ledger.transaction->commitRetaining();
}

int ChartMaintenance::entryCount(const QString &code) const
{
    return first(m_ledger, QStringLiteral("select count(*) from C_LANCAMENTOS where COD_EMP = :emp and "
                                          "N_CONTA = :conta"),
                 {{QStringLiteral("conta"), code.trimmed()}})
        .toInt();
}

void ChartMaintenance::transferEntries(const QString &code, const QString &target)
{
    const QVariantMap codes{{QStringLiteral("old"), code.trimmed()}, {QStringLiteral("new"), target.trimmed()}};
    kx::bookkeeping::inSavepoint(m_ledger.database, m_ledger.transaction, QStringLiteral("KX_PLANO"), [&] {
        run(m_ledger, QStringLiteral("update C_LANCAMENTOS set N_CONTA = :new, ID_PLANO = coalesce((select "
                                     "ID_PLANO from C_PLANO where COD_EMP = :emp and N_CONTA = :new), ID_PLANO) "
                                     "where COD_EMP = :emp and N_CONTA = :old"),
            codes);
        run(m_ledger, QStringLiteral("update C_LANCAMENTOS set CPARTI = :new where COD_EMP = :emp and CPARTI = :old"),
            codes);
        run(m_ledger, QStringLiteral("update C_CONC set N_CONTA = :new where COD_EMP = :emp and N_CONTA = :old"),
            codes);
    });
    m_ledger.transaction->commitRetaining();
}

void ChartMaintenance::deleteAccount(const QString &code, bool withEntries, const QString &logPath)
{
    const QString account = code.trimmed();
    if (!withEntries && entryCount(account) > 0)
        throw DbError(QStringLiteral("Existe lançamento nesta conta ") + account
                      + QStringLiteral(", a conta não foi eliminada."));
    QStringList logLines;
    kx::bookkeeping::inSavepoint(m_ledger.database, m_ledger.transaction, QStringLiteral("KX_PLANO"), [&] {
        Query entries(m_ledger.database, m_ledger.transaction);
        entries.setSql(QStringLiteral("select ID, VR_DEBITO, VR_CREDITO, HISTORICO from C_LANCAMENTOS "
                                      "where COD_EMP = :emp and N_CONTA = :conta order by DATAL, N_LANCE"));
        entries.setParam(QStringLiteral("emp"), m_ledger.company);
        entries.setParam(QStringLiteral("conta"), account);
        const QDateTime now = kx::clock::now();
        for (entries.open(); !entries.eof(); entries.next()) {
            const QVariantMap id{{QStringLiteral("conta"), account}, {QStringLiteral("id"), entries.value(QStringLiteral("ID"))}};
            run(m_ledger, QStringLiteral("delete from C_CONC where COD_EMP = :emp and N_CONTA = :conta and "
                                         "ID_LANCA = :id"), id);
            // Amounts as stored: a zero side is logged as "0", an empty one as nothing.
            logLines << kx::data::finishedLogLine(
                kx::data::journalEntryDeletedLine(account, entries.value(QStringLiteral("VR_DEBITO")),
                                                  entries.value(QStringLiteral("VR_CREDITO")),
                                                  entries.asString(QStringLiteral("HISTORICO")).trimmed(),
                                                  QString::number(m_ledger.company), now),
                QStringLiteral("S"));
            run(m_ledger, QStringLiteral("delete from C_LANCAMENTOS where ID = :id"),
                {{QStringLiteral("id"), entries.value(QStringLiteral("ID"))}});
        }
        entries.close();
        const QVariantMap key{{QStringLiteral("conta"), account}};
        run(m_ledger, QStringLiteral("delete from C_PLANOAUX where COD_EMP = :emp and N_CONTA = :conta"), key);
        run(m_ledger, QStringLiteral("delete from C_PLANO where COD_EMP = :emp and N_CONTA = :conta"), key);
    });
    m_ledger.transaction->commitRetaining();
    kx::data::appendCommittedLogLines(logPath, logLines);
}

} // namespace kx::chart
