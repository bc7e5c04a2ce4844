#include "bookkeeping/HistoricoImport.h"

#include "bookkeeping/CU_HistoricoCodes.h"
#include "bookkeeping/Savepoint.h"
#include "common/TextRoutines.h"
#include "data/TabTxtI.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <set>

namespace kx::historico {

namespace {

const QString StandardSalaries = QStringLiteral("2.1.2.01.001-8");
const QString FallbackSalaries = QStringLiteral("2.1.1.01.001-4");
const QString SalariesTitle = QStringLiteral("SALARIOS A PAGAR");
const QStringList PayrollKinds = {QStringLiteral("PES"), QStringLiteral("PDT"), QStringLiteral("PCH")};

QVariant orNull(const QVariant &value)
{
    return value.toString().trimmed().isEmpty() ? QVariant() : value;
}

// The payroll-link rows a kind works on leave out the other payroll kinds.
QString payrollCondition(const QString &kind)
{
    QStringList others;
    for (const QString &k : PayrollKinds)
        if (k != kind)
            others << QStringLiteral("and COD_LOTE <> '%1'").arg(k);
    return others.join(u' ');
}

} // namespace

HistoricoImport::HistoricoImport(Database *database, Transaction *transaction, int company, int user)
    : m_database(database)
    , m_transaction(transaction)
    , m_company(company)
    , m_user(user)
{
}

int HistoricoImport::descriptionCount(const QString &kind) const
{
    Query q(m_database, m_transaction);
    q.setSql(QStringLiteral("select count(*) from C_HISTORICO where COD_EMP = :emp and COD_LOTE = :kind"));
    q.setParam(QStringLiteral("emp"), m_company);
    q.setParam(QStringLiteral("kind"), kind);
    q.open();
    return q.value(0).toInt();
}

namespace {

std::unique_ptr<Query> ofCompany(Database *database, Transaction *transaction, const QString &verb,
                                 const QString &table, int company, const QString &kind, const QString &condition)
{
    auto q = std::make_unique<Query>(database, transaction);
    q->setSql(verb + QStringLiteral(" from %1 where COD_EMP = :emp ").arg(table) + condition);
    q->setParam(QStringLiteral("emp"), company);
    if (q->paramNames().contains(QStringLiteral("KIND")))
        q->setParam(QStringLiteral("kind"), kind);
    return q;
}

} // namespace

bool HistoricoImport::mayEmpty(const QString &table, const QString &fileName, const QString &kind,
                               const QString &condition, const CopyDialogs &dialogs)
{
    auto count = ofCompany(m_database, m_transaction, QStringLiteral("select count(*)"), table, m_company, kind,
                           condition);
    count->open();
    if (count->value(0).toInt() == 0)
        return true;
    return dialogs.confirm
           && dialogs.confirm(QStringLiteral("LOTE:") + kind + QStringLiteral("  O arquivo ") + fileName
                              + QStringLiteral(" não está vazio. Deseja eliminar os registros para permitir a "
                                               "importação ? "));
}

void HistoricoImport::empty(const QString &table, const QString &kind, const QString &condition)
{
    ofCompany(m_database, m_transaction, QStringLiteral("delete"), table, m_company, kind, condition)->exec();
}

QString HistoricoImport::salariesAccount() const
{
    Query q(m_database, m_transaction);
    q.setSql(QStringLiteral("select TITULO from C_PLANO where COD_EMP = :emp and N_CONTA = :conta"));
    q.setParam(QStringLiteral("emp"), m_company);
    q.setParam(QStringLiteral("conta"), StandardSalaries);
    q.open();
    if (!q.eof() && PreparaSefip(q.asString(QStringLiteral("TITULO"))).trimmed().toUpper() == SalariesTitle)
        return StandardSalaries;
    Query byTitle(m_database, m_transaction);
    byTitle.setSql(QStringLiteral("select N_CONTA from C_PLANO where COD_EMP = :emp and TITULO = :titulo "
                                  "order by N_CONTA"));
    byTitle.setParam(QStringLiteral("emp"), m_company);
    byTitle.setParam(QStringLiteral("titulo"), SalariesTitle);
    byTitle.open();
    return byTitle.eof() ? FallbackSalaries : byTitle.asString(QStringLiteral("N_CONTA")).trimmed();
}

bool HistoricoImport::importDescriptions(const QString &kind, const QStringList &fileLines,
                                         const CopyDialogs &dialogs)
{
    using namespace kx::tabtxt;
    const QString ofKind = QStringLiteral("and COD_LOTE = :kind");
    if (!mayEmpty(QStringLiteral("C_HISTORICO"), QStringLiteral("C_Historico"), kind, ofKind, dialogs))
        return false;
    const Layout *layout = layoutOf(QStringLiteral("C_Historico"));
    const bool payroll = PayrollKinds.contains(kind);
    const auto gauge = [&](int percent) {
        if (dialogs.progress)
            dialogs.progress(percent);
    };
    gauge(0);
    kx::bookkeeping::inSavepoint(m_database, m_transaction, QStringLiteral("KX_HIST"), [&] {
        empty(QStringLiteral("C_HISTORICO"), kind, ofKind);
        for (const QString &line :
             sectionLines(fileLines, QStringLiteral("C_Historico"), NameMatch::IgnoreCase, EndMark::FirstChar, gauge)) {
            if (field(line, 1, 3) != kind)
                continue;
            const QVariantMap in = parseRecord(line, *layout);
            auto account = [&](const char *column) {
                const QString code = in.value(QString::fromLatin1(column)).toString();
                return payroll && code == StandardSalaries ? QVariant(salariesAccount()) : orNull(code);
            };
            insertRow(m_database, m_transaction, QStringLiteral("C_HISTORICO"), m_company, m_user,
                      {{QStringLiteral("COD_LOTE"), in.value(QStringLiteral("cod_lote"))},
                       {QStringLiteral("COD_HIST"), in.value(QStringLiteral("cod_hist"))},
                       {QStringLiteral("HISTORICO"),
                        orNull(RemoveEspaco(RetiraEnter(in.value(QStringLiteral("historico")).toString())))},
                       {QStringLiteral("CONTAD"), account("contad")},
                       {QStringLiteral("CONTAC"), account("contac")},
                       {QStringLiteral("CONTAR"), orNull(in.value(QStringLiteral("contar")))},
                       {QStringLiteral("DESCRICAO"), orNull(in.value(QStringLiteral("descricao")))},
                       {QStringLiteral("MLIQFOL"), orNull(in.value(QStringLiteral("MLIQFOL")))}});
        }
    });
    m_transaction->commitRetaining();
    gauge(0);
    return true;
}

bool HistoricoImport::importPayrollLinks(const QString &kind, const QStringList &fileLines,
                                         const CopyDialogs &dialogs)
{
    using namespace kx::tabtxt;
    if (!mayEmpty(QStringLiteral("C_HISTORICO_CODCH"), QStringLiteral("C_Historico_codch"), kind,
                  payrollCondition(kind), dialogs))
        return false;
    kx::bookkeeping::inSavepoint(m_database, m_transaction, QStringLiteral("KX_HIST"), [&] {
        empty(QStringLiteral("C_HISTORICO_CODCH"), kind, payrollCondition(kind));
        for (const QString &line :
             sectionLines(fileLines, QStringLiteral("C_Historico_Codch"), NameMatch::IgnoreCase)) {
            if (field(line, 1, 3) != kind)
                continue;
            // A refused line is said and skipped; the others go in.
            try {
                insertRow(m_database, m_transaction, QStringLiteral("C_HISTORICO_CODCH"), m_company, m_user,
                          {{QStringLiteral("COD_LOTE"), field(line, 1, 3)},
                           {QStringLiteral("COD_HIST"), field(line, 5, 7)},
                           {QStringLiteral("CODCH"), field(line, 9, 11)}});
            } catch (const DbError &) {
                if (dialogs.error)
                    dialogs.error(kx::chart::lineError(line));
            }
        }
    });
    m_transaction->commitRetaining();
    return true;
}

bool HistoricoImport::importCfopLinks(const QString &kind, const QStringList &fileLines, const CopyDialogs &dialogs)
{
    using namespace kx::tabtxt;
    const QString ofKind = QStringLiteral("and COD_LOTE = :kind");
    if (!mayEmpty(QStringLiteral("C_HISTORICO_CFOP"), QStringLiteral("CS_Historico_cfop"), kind, ofKind, dialogs))
        return false;
    kx::bookkeeping::inSavepoint(m_database, m_transaction, QStringLiteral("KX_HIST"), [&] {
        empty(QStringLiteral("C_HISTORICO_CFOP"), kind, ofKind);
        for (const QString &line : sectionLines(fileLines, QStringLiteral("C_Historico_Cfop"), NameMatch::IgnoreCase))
            if (field(line, 1, 3) == kind)
                insertRow(m_database, m_transaction, QStringLiteral("C_HISTORICO_CFOP"), m_company, m_user,
                          {{QStringLiteral("COD_LOTE"), field(line, 1, 3)},
                           {QStringLiteral("COD_HIST"), field(line, 5, 7)},
                           {QStringLiteral("CFOP"), field(line, 9, 13)}});
    });
    m_transaction->commitRetaining();
    return true;
}

bool HistoricoImport::copyFromCompany(int source, const QString &kind, bool allKinds, const CopyDialogs &dialogs)
{
    // Emptying the company before reading the source would leave nothing to
    // copy back: a company is never its own source.
    if (source == m_company)
        return false;
    const QString ofKind = allKinds ? QString() : QStringLiteral("and COD_LOTE = :kind");
    if (!mayEmpty(QStringLiteral("C_HISTORICO"), QStringLiteral("C_Historico"), kind, ofKind, dialogs))
        return false;
    auto rows = [&](const QString &table, const QString &columns, const QString &condition, const QString &order) {
        Query q(m_database, m_transaction);
        q.setSql(QStringLiteral("select %1 from %2 where COD_EMP = :emp %3 order by %4")
                     .arg(columns, table, condition, order));
        q.setParam(QStringLiteral("emp"), source);
        if (q.paramNames().contains(QStringLiteral("KIND")))
            q.setParam(QStringLiteral("kind"), kind);
        std::vector<QVariantMap> out;
        for (q.open(); !q.eof(); q.next()) {
            QVariantMap row;
            for (const QString &column : columns.split(u','))
                row.insert(column, q.value(column));
            out.push_back(row);
        }
        return out;
    };
    auto copy = [&](const QString &table, const std::vector<QVariantMap> &from) {
        int done = 0;
        for (const QVariantMap &row : from) {
            insertRow(m_database, m_transaction, table, m_company, m_user, row);
            if (dialogs.progress)
                dialogs.progress(++done * 100 / int(from.size()));
        }
    };
    kx::bookkeeping::inSavepoint(m_database, m_transaction, QStringLiteral("KX_HIST"), [&] {
        empty(QStringLiteral("C_HISTORICO"), kind, ofKind);
        copy(QStringLiteral("C_HISTORICO"),
             rows(QStringLiteral("C_HISTORICO"),
                  QStringLiteral("COD_LOTE,COD_HIST,HISTORICO,CONTAD,CONTAC,CONTAR,DESCRICAO,MLIQFOL"), ofKind,
                  QStringLiteral("COD_LOTE, COD_HIST")));
    });
    m_transaction->commitRetaining();
    // The links of every kind are replaced as a whole: asked first.
    const struct { const char *table; const char *file; const char *columns; const char *order; bool wanted; } links[] = {
        {"C_HISTORICO_CFOP", "CS_Historico_cfop", "COD_LOTE,COD_HIST,CFOP", "CFOP",
         allKinds || kind == QLatin1String("ENT") || kind == QLatin1String("SAI")},
        {"C_HISTORICO_CODCH", "C_Historico_codch", "COD_LOTE,COD_HIST,CODCH", "CODCH",
         allKinds || PayrollKinds.contains(kind)},
    };
    for (const auto &l : links) {
        if (!l.wanted || !mayEmpty(QString::fromLatin1(l.table), QString::fromLatin1(l.file), kind, QString(), dialogs))
            continue;
        kx::bookkeeping::inSavepoint(m_database, m_transaction, QStringLiteral("KX_HIST"), [&] {
            empty(QString::fromLatin1(l.table), kind, QString());
            copy(QString::fromLatin1(l.table), rows(QString::fromLatin1(l.table), QString::fromLatin1(l.columns),
                                                    QString(), QString::fromLatin1(l.order)));
        });
        m_transaction->commitRetaining();
    }
    if (dialogs.progress)
        dialogs.progress(0);
    return true;
}

void HistoricoImport::rebuildPch(int year)
{
    std::vector<QString> existing;
    {
        Query q(m_database, m_transaction);
        q.setSql(QStringLiteral("select COD_HIST from C_HISTORICO where COD_EMP = :emp and COD_LOTE = 'PCH' "
                                "order by COD_HIST"));
        q.setParam(QStringLiteral("emp"), m_company);
        for (q.open(); !q.eof(); q.next())
            existing.push_back(q.asString(QStringLiteral("COD_HIST")));
    }
    std::vector<PaidItem> paid;
    {
        Query q(m_database, m_transaction);
        q.setSql(QStringLiteral("select distinct P_PTRD.CODCH, P_PTRD.DESCRICAO from P_PROVENTOS "
                                "inner join P_PTRD on P_PROVENTOS.CODCH = P_PTRD.CODCH "
                                "where P_PROVENTOS.COD_EMP = :emp and P_PROVENTOS.DATAP between :vmesi and :vmesf "
                                "order by P_PTRD.CODCH"));
        q.setParam(QStringLiteral("emp"), m_company);
        q.setParam(QStringLiteral("vmesi"), QDateTime(QDate(year, 1, 1), QTime(0, 0)));
        q.setParam(QStringLiteral("vmesf"), QDateTime(QDate(year, 12, 31), QTime(23, 59, 59)));
        for (q.open(); !q.eof(); q.next())
            paid.push_back({q.asString(QStringLiteral("CODCH")), q.asString(QStringLiteral("DESCRICAO"))});
    }
    const PchRebuild plan = planPchRebuild(existing, paid);
    kx::bookkeeping::inSavepoint(m_database, m_transaction, QStringLiteral("KX_HIST"), [&] {
        Query del(m_database, m_transaction);
        del.setSql(QStringLiteral("delete from C_HISTORICO_CODCH where COD_EMP = :emp and COD_LOTE = 'PCH'"));
        del.setParam(QStringLiteral("emp"), m_company);
        del.exec();
        // The link key leaves the lot kind out: a PES or PDT link of the same
        // pair already stands for it.
        std::set<QString> linked;
        Query held(m_database, m_transaction);
        held.setSql(QStringLiteral("select CODCH from C_HISTORICO_CODCH where COD_EMP = :emp and CODCH = COD_HIST"));
        held.setParam(QStringLiteral("emp"), m_company);
        for (held.open(); !held.eof(); held.next())
            linked.insert(held.asString(QStringLiteral("CODCH")).trimmed());
        for (const PchDescription &d : plan.descriptions)
            insertRow(m_database, m_transaction, QStringLiteral("C_HISTORICO"), m_company, m_user,
                      {{QStringLiteral("COD_LOTE"), QStringLiteral("PCH")}, {QStringLiteral("COD_HIST"), d.codHist},
                       {QStringLiteral("DESCRICAO"), d.descricao}, {QStringLiteral("HISTORICO"), d.historico}});
        for (const QString &code : plan.links)
            if (!linked.count(code))
                insertRow(m_database, m_transaction, QStringLiteral("C_HISTORICO_CODCH"), m_company, m_user,
                          {{QStringLiteral("COD_LOTE"), QStringLiteral("PCH")}, {QStringLiteral("COD_HIST"), code},
                           {QStringLiteral("CODCH"), code}});
    });
    m_transaction->commitRetaining();
}

} // namespace kx::historico
