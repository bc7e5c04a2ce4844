#include "bookkeeping/LalurEntries.h"

#include "bookkeeping/PostingAids.h"
#include "data/LiteralSearch.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <QDateTime>

namespace kx::bookkeeping::lalur {

const QString LalurEntries::SaveFailed =
    QStringLiteral("Houve erro na gravação, favor verifique os dados\re tente novamente");
const QString LalurEntries::ChangedElsewhere =
    QStringLiteral("O lançamento foi alterado ou excluído em outro terminal desde que foi aberto; "
                   "desista e abra-o de novo.");

namespace {

constexpr int DescriptionLimit = 199;

QVariant orNullLalur(const QString &text)
{
    return text.trimmed().isEmpty() ? QVariant() : QVariant(text.trimmed());
}

QString storedLalur(const QVariant &v)
{
    return v.isNull() ? QString() : v.toString().trimmed();
}

} // namespace

LalurEntry applyInput(const LalurEntry &base, const EntryInput &input)
{
    LalurEntry e = base;
    const QStringList parts = input.dayMonth.split(QLatin1Char('/'));
    bool dayOk = false, monthOk = false;
    const int day = parts.value(0).trimmed().toInt(&dayOk);
    const int month = parts.value(1).trimmed().toInt(&monthOk);
    const QDate date(input.year, monthOk ? month : 0, dayOk ? day : 0);
    if (parts.size() != 2 || !date.isValid())
        throw LalurError(LalurEntries::SaveFailed);
    e.data = date;
    e.valor = input.valor;
    e.historico = input.historico.trimmed();
    const QString number = input.number.trimmed();
    if (!number.isEmpty()) {
        bool ok = false;
        const int n = number.toInt(&ok);
        if (!ok)
            throw LalurError(LalurEntries::SaveFailed);
        if (n > 0)
            e.nLance = n;
    }
    return e;
}

int descriptionCaret(const QString &memo)
{
    const QString text = memo.trimmed();
    if (text.contains(QLatin1String("  ")))
        return fillInPoint(text);
    return std::min(int(text.size()) + 1, DescriptionLimit);
}

QString withDescription(const QString &memo, const QString &description)
{
    const QString line = description + QLatin1Char(' ');
    return memo.isEmpty() ? line : memo + QLatin1Char('\n') + line;
}

kx::data::ConsultaSql standardDescriptions(int company, const QString &typed)
{
    kx::data::ConsultaSql query;
    query.params.insert(QStringLiteral("emp"), company);
    QString sql = QStringLiteral("select * from C_HISTORICO where COD_EMP = :emp and COD_LOTE = 'NNN' ");
    const QString text = typed.trimmed();
    if (!text.isEmpty()) {
        const kx::data::SqlCondition code = kx::data::containsText(QStringLiteral("COD_HIST"), QStringLiteral("cod"), text);
        query.params.insert(code.params);
        if (text.at(0).isDigit()) {
            sql += QStringLiteral("and ") + code.sql + QLatin1Char(' ');
        } else {
            const kx::data::SqlCondition words =
                kx::data::containsText(QStringLiteral("HISTORICO"), QStringLiteral("hist"), text);
            query.params.insert(words.params);
            sql += QStringLiteral("and (") + words.sql + QStringLiteral(" or ") + code.sql + QStringLiteral(") ");
        }
    }
    query.sql = sql + QStringLiteral("order by COD_LOTE, COD_HIST");
    return query;
}

kx::data::ConsultaSql chartQuery(int company)
{
    return {QStringLiteral("SELECT * FROM C_Planol where cod_emp = :emp ORDER BY conta"),
            {{QStringLiteral("emp"), company}}};
}

kx::data::ConsultaSql entriesQuery(int company, int year)
{
    return {QStringLiteral("SELECT * FROM C_Lancal where cod_emp = :emp AND datal >= :ini AND datal <= :fim "
                           "ORDER BY datal, id"),
            {{QStringLiteral("emp"), company},
             {QStringLiteral("ini"), QDateTime(QDate(year, 1, 1), QTime(0, 0))},
             {QStringLiteral("fim"), QDateTime(QDate(year, 12, 31), QTime(23, 59, 59))}}};
}

LalurEntries::LalurEntries(const Ledger &ledger)
    : m_ledger(ledger)
{
}

int LalurEntries::insert(const LalurEntry &entry, int user)
{
    Query id(m_ledger.database, m_ledger.transaction);
    id.setSql(QStringLiteral("select gen_id(GEN_C_LANCAL, 1) from RDB$DATABASE"));
    id.open();
    const int newId = id.value(0).toInt();
    id.close();
    Query q(m_ledger.database, m_ledger.transaction);
    q.setSql(QStringLiteral("insert into C_LANCAL (ID, COD_EMP, DATAL, CONTA_LALUR_A, CONTA_LALUR_B_DB, "
                            "CONTA_LALUR_B_CR, N_LANCE, HISTORICO, VALOR, COD_USUARIO) values (:id, :emp, :datal, "
                            ":a, :bd, :bc, :nlance, :hist, :valor, :usuario)"));
    q.setParam(QStringLiteral("id"), newId);
    q.setParam(QStringLiteral("emp"), m_ledger.company);
    q.setParam(QStringLiteral("datal"), QDateTime(entry.data, QTime(0, 0)));
    q.setParam(QStringLiteral("a"), orNullLalur(entry.contaA));
    q.setParam(QStringLiteral("bd"), orNullLalur(entry.contaBDb));
    q.setParam(QStringLiteral("bc"), orNullLalur(entry.contaBCr));
    q.setParam(QStringLiteral("nlance"), entry.nLance);
    q.setParam(QStringLiteral("hist"), orNullLalur(entry.historico));
    q.setParam(QStringLiteral("valor"), entry.valor);
    q.setParam(QStringLiteral("usuario"), user ? QVariant(user) : QVariant());
    q.exec();
    m_ledger.transaction->commitRetaining();
    return newId;
}

void LalurEntries::update(const LalurEntry &entry, const LalurEntry &asRead)
{
    Query q(m_ledger.database, m_ledger.transaction);
    // Every column read guards the row: a change committed by another desk
    // since leaves nothing to update.
    q.setSql(QStringLiteral(
        "update C_LANCAL set DATAL = :datal, CONTA_LALUR_A = :a, CONTA_LALUR_B_DB = :bd, CONTA_LALUR_B_CR = :bc, "
        "N_LANCE = :nlance, HISTORICO = :hist, VALOR = :valor where ID = :id and COD_EMP = :emp "
        "and DATAL = :oDatal and coalesce(trim(CONTA_LALUR_A), '') = :oA "
        "and coalesce(trim(CONTA_LALUR_B_DB), '') = :oBd and coalesce(trim(CONTA_LALUR_B_CR), '') = :oBc "
        "and N_LANCE is not distinct from :oNlance and coalesce(trim(HISTORICO), '') = :oHist "
        "and VALOR is not distinct from :oValor"));
    q.setParam(QStringLiteral("id"), asRead.id);
    q.setParam(QStringLiteral("emp"), m_ledger.company);
    q.setParam(QStringLiteral("datal"), QDateTime(entry.data, QTime(0, 0)));
    q.setParam(QStringLiteral("a"), orNullLalur(entry.contaA));
    q.setParam(QStringLiteral("bd"), orNullLalur(entry.contaBDb));
    q.setParam(QStringLiteral("bc"), orNullLalur(entry.contaBCr));
    q.setParam(QStringLiteral("nlance"), entry.nLance);
    q.setParam(QStringLiteral("hist"), orNullLalur(entry.historico));
    q.setParam(QStringLiteral("valor"), entry.valor);
    q.setParam(QStringLiteral("oDatal"), QDateTime(asRead.data, QTime(0, 0)));
    q.setParam(QStringLiteral("oA"), asRead.contaA.trimmed());
    q.setParam(QStringLiteral("oBd"), asRead.contaBDb.trimmed());
    q.setParam(QStringLiteral("oBc"), asRead.contaBCr.trimmed());
    q.setParam(QStringLiteral("oNlance"), asRead.nLance);
    q.setParam(QStringLiteral("oHist"), asRead.historico.trimmed());
    q.setParam(QStringLiteral("oValor"), asRead.valor);
    try {
        q.exec();
    } catch (const DbError &e) {
        if (e.isLockConflict())
            throw LalurError(ChangedElsewhere);
        throw;
    }
    if (q.rowsAffected() == 0)
        throw LalurError(ChangedElsewhere);
    m_ledger.transaction->commitRetaining();
}

void LalurEntries::remove(int id)
{
    Query q(m_ledger.database, m_ledger.transaction);
    q.setSql(QStringLiteral("delete from C_LANCAL where ID = :id and COD_EMP = :emp"));
    q.setParam(QStringLiteral("id"), id);
    q.setParam(QStringLiteral("emp"), m_ledger.company);
    q.exec();
    m_ledger.transaction->commitRetaining();
}

LalurEntry LalurEntries::read(int id) const
{
    Query q(m_ledger.database, m_ledger.transaction);
    q.setSql(QStringLiteral("select * from C_LANCAL where ID = :id and COD_EMP = :emp"));
    q.setParam(QStringLiteral("id"), id);
    q.setParam(QStringLiteral("emp"), m_ledger.company);
    q.open();
    LalurEntry e;
    if (q.eof())
        return e;
    e.id = q.value(QStringLiteral("ID")).toInt();
    e.data = q.value(QStringLiteral("DATAL")).toDateTime().date();
    e.contaA = storedLalur(q.value(QStringLiteral("CONTA_LALUR_A")));
    e.contaBDb = storedLalur(q.value(QStringLiteral("CONTA_LALUR_B_DB")));
    e.contaBCr = storedLalur(q.value(QStringLiteral("CONTA_LALUR_B_CR")));
    e.nLance = q.value(QStringLiteral("N_LANCE"));
    e.historico = storedLalur(q.value(QStringLiteral("HISTORICO")));
    const QVariant v = q.value(QStringLiteral("VALOR"));
    e.valor = v.isNull() ? 0.0 : v.toDouble();
    return e;
}

} // namespace kx::bookkeeping::lalur
