#include "bookkeeping/LalurChart.h"

#include "data/Savepoint.h"
#include "data/TabTxtI.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

namespace kx::bookkeeping::lalur {

const QString LalurChart::CodeTaken =
    QStringLiteral("Esta conta já existe no plano de contas do LALUR desta empresa.");
const QString LalurChart::ChangedElsewhere =
    QStringLiteral("A conta foi alterada ou excluída em outro terminal desde que foi aberta; "
                   "cancele e abra-a de novo.");

CodeKind codeKind(const QString &conta)
{
    const QString code = conta.leftJustified(7, QLatin1Char(' '));
    if (code.mid(2, 2).trimmed().isEmpty())
        return CodeKind::Group;
    if (code.mid(5, 2).trimmed().isEmpty())
        return CodeKind::Subgroup;
    return CodeKind::Account;
}

std::vector<ChartAccount> standardChart(const QStringList &fileLines)
{
    const tabtxt::Layout *layout = tabtxt::layoutOf(QStringLiteral("C_PLANOL"));
    std::vector<ChartAccount> rows;
    bool inSection = false;
    bool titleNext = true; // the first line of the file may be a title too
    for (int i = 0; i < fileLines.size(); ++i) {
        const QString &line = fileLines.at(i);
        if (line.startsWith(QLatin1Char('*'))) {
            inSection = false;
            titleNext = true;
            continue;
        }
        if (titleNext) {
            titleNext = false;
            inSection = line.left(20).trimmed() == QLatin1String("C_PLANOL");
            continue;
        }
        if (!inSection)
            continue;
        try {
            const QVariantMap record = tabtxt::parseRecord(line, *layout);
            ChartAccount a;
            a.conta = record.value(QStringLiteral("conta")).toString();
            a.grau = record.value(QStringLiteral("grau")).toInt();
            a.titulo = record.value(QStringLiteral("titulo")).toString();
            if (a.conta.isEmpty())
                throw tabtxt::TabTxtError("conta em branco");
            rows.push_back(a);
        } catch (const tabtxt::TabTxtError &e) {
            throw LalurError(QStringLiteral("Linha %1 do arquivo TABTXTI.TXT (seção C_PLANOL) inválida: %2. "
                                            "O plano de contas do LALUR não foi carregado.")
                                 .arg(i + 1)
                                 .arg(QString::fromUtf8(e.what())));
        }
    }
    return rows;
}

namespace {

QVariant orNull(const QString &text)
{
    return text.trimmed().isEmpty() ? QVariant() : QVariant(text);
}

} // namespace

LalurChart::LalurChart(const Ledger &ledger)
    : m_ledger(ledger)
{
}

int LalurChart::accountCount() const
{
    Query q(m_ledger.database, m_ledger.transaction);
    q.setSql(QStringLiteral("select count(*) from C_PLANOL where COD_EMP = :emp"));
    q.setParam(QStringLiteral("emp"), m_ledger.company);
    q.open();
    return q.value(0).toInt();
}

int LalurChart::loadStandardWhenEmpty(const QStringList &fileLines, int user)
{
    if (accountCount() > 0)
        return 0;
    const std::vector<ChartAccount> rows = standardChart(fileLines);
    if (rows.empty())
        return 0;
    try {
        kx::data::inSavepoint(m_ledger.database, m_ledger.transaction, QStringLiteral("KX_PLANOL"), [&] {
            for (const ChartAccount &a : rows)
                insert(a, user);
        });
    } catch (const LalurError &) {
        // Another desk loaded the chart first (or the file repeats a code):
        // what is there stays, nothing of this load is kept.
        return 0;
    }
    m_ledger.transaction->commitRetaining();
    return int(rows.size());
}

void LalurChart::insert(const ChartAccount &account, int user)
{
    Query q(m_ledger.database, m_ledger.transaction);
    q.setSql(QStringLiteral("insert into C_PLANOL (COD_EMP, CONTA, TITULO, GRAU, SD_ANT, COD_USUARIO) "
                            "values (:emp, :conta, :titulo, :grau, :sd, :usuario)"));
    q.setParam(QStringLiteral("emp"), m_ledger.company);
    q.setParam(QStringLiteral("conta"), account.conta);
    q.setParam(QStringLiteral("titulo"), orNull(account.titulo));
    q.setParam(QStringLiteral("grau"), account.grau);
    q.setParam(QStringLiteral("sd"), account.sdAnt);
    q.setParam(QStringLiteral("usuario"), user ? QVariant(user) : QVariant());
    try {
        q.exec();
    } catch (const DbError &e) {
        if (e.isDuplicateKey())
            throw LalurError(CodeTaken);
        throw;
    }
}

void LalurChart::update(const ChartAccount &account, const ChartAccount &asRead)
{
    Query q(m_ledger.database, m_ledger.transaction);
    // The old values guard the row: a change another desk committed since
    // it was read leaves nothing to update.
    q.setSql(QStringLiteral("update C_PLANOL set CONTA = :conta, TITULO = :titulo, GRAU = :grau, SD_ANT = :sd "
                            "where COD_EMP = :emp and CONTA = :old and TITULO is not distinct from :oldTitulo "
                            "and GRAU = :oldGrau and SD_ANT is not distinct from :oldSd"));
    q.setParam(QStringLiteral("emp"), m_ledger.company);
    q.setParam(QStringLiteral("conta"), account.conta);
    q.setParam(QStringLiteral("titulo"), orNull(account.titulo));
    q.setParam(QStringLiteral("grau"), account.grau);
    q.setParam(QStringLiteral("sd"), account.sdAnt);
    q.setParam(QStringLiteral("old"), asRead.conta);
    q.setParam(QStringLiteral("oldTitulo"), orNull(asRead.titulo));
    q.setParam(QStringLiteral("oldGrau"), asRead.grau);
    q.setParam(QStringLiteral("oldSd"), asRead.sdAnt);
    try {
        q.exec();
        if (q.rowsAffected() == 0)
            throw LalurError(ChangedElsewhere);
    } catch (const DbError &e) {
        if (e.isDuplicateKey())
            throw LalurError(CodeTaken);
        if (e.isLockConflict())
            throw LalurError(ChangedElsewhere);
        throw;
    }
    m_ledger.transaction->commitRetaining();
}

void LalurChart::remove(const QString &conta)
{
    Query q(m_ledger.database, m_ledger.transaction);
    q.setSql(QStringLiteral("delete from C_PLANOL where COD_EMP = :emp and CONTA = :conta"));
    q.setParam(QStringLiteral("emp"), m_ledger.company);
    q.setParam(QStringLiteral("conta"), conta);
    q.exec();
    m_ledger.transaction->commitRetaining();
}

} // namespace kx::bookkeeping::lalur
