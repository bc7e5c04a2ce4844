#include "bookkeeping/ChartCopy.h"

#include "bookkeeping/ChartAccountCodes.h"
#include "bookkeeping/Savepoint.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <algorithm>
#include <set>

namespace kx::chart {

namespace {

const QString SaveFailed = QStringLiteral("Houve erro na gravação, favor verifique os dados.");
constexpr int TemplateRowsForGauge = 382;

const QStringList PlanoColumns = {QStringLiteral("N_CONTA"), QStringLiteral("TITULO"), QStringLiteral("REDUZ"),
                                  QStringLiteral("GRAU")};
const QStringList HistoricoColumns = {QStringLiteral("COD_LOTE"), QStringLiteral("COD_HIST"),
                                      QStringLiteral("CONTAD"), QStringLiteral("CONTAC"),
                                      QStringLiteral("DESCRICAO"), QStringLiteral("HISTORICO"),
                                      QStringLiteral("MLIQFOL"), QStringLiteral("CONTAR")};
const QStringList CodchColumns = {QStringLiteral("COD_LOTE"), QStringLiteral("CODCH"), QStringLiteral("COD_HIST")};
const QStringList CfopColumns = {QStringLiteral("COD_LOTE"), QStringLiteral("COD_HIST"), QStringLiteral("CFOP")};
const QStringList DrItensColumns = {QStringLiteral("CODEM"), QStringLiteral("TITULO"), QStringLiteral("BUSCA")};
const QStringList DrContasColumns = {QStringLiteral("CODEM"), QStringLiteral("R_CONTA")};

// Target table of each template section (names as the file may write them).
QString tableOfSection(const QString &section)
{
    return section.toUpper();
}

void report(const CopyDialogs &dialogs, const QString &message)
{
    if (dialogs.error)
        dialogs.error(message);
}

void progress(const CopyDialogs &dialogs, int done, int total)
{
    if (dialogs.progress)
        dialogs.progress(total > 0 ? std::min(100, done * 100 / total) : 0);
}

} // namespace

void insertRow(Database *database, Transaction *transaction, const QString &table, int company, int user,
               const QVariantMap &row)
{
    QStringList columns{QStringLiteral("COD_EMP")}, values{QStringLiteral(":COD_EMP")};
    if (table != QLatin1String("C_PLANOAUX")) {
        columns << QStringLiteral("COD_USUARIO");
        values << QStringLiteral(":COD_USUARIO");
    }
    for (auto it = row.begin(); it != row.end(); ++it) {
        if (it.key().startsWith(u'_'))
            continue;
        columns << it.key().toUpper();
        values << QLatin1Char(':') + it.key().toUpper();
    }
    if (table == QLatin1String("C_PLANO")) {
        columns << QStringLiteral("ID_PLANO");
        values << QStringLiteral("gen_id(GEN_C_PLANO, 1)");
    } else if (table == QLatin1String("C_PLANOAUX")) {
        columns << QStringLiteral("ID") << QStringLiteral("ID_PLANO");
        values << QStringLiteral("gen_id(GEN_C_PLANOAUX, 1)")
               << QStringLiteral("coalesce((select ID_PLANO from C_PLANO where COD_EMP = :COD_EMP and "
                                 "N_CONTA = :N_CONTA), 0)");
    }
    Query q(database, transaction);
    q.setSql(QStringLiteral("insert into %1 (%2) values (%3)").arg(table, columns.join(u','), values.join(u',')));
    q.setParam(QStringLiteral("COD_EMP"), company);
    if (q.paramNames().contains(QStringLiteral("COD_USUARIO")))
        q.setParam(QStringLiteral("COD_USUARIO"), user ? QVariant(user) : QVariant());
    for (auto it = row.begin(); it != row.end(); ++it)
        if (!it.key().startsWith(u'_'))
            q.setParam(it.key(), it.value());
    try {
        q.exec();
    } catch (const DbError &e) {
        if (!e.isDuplicateKey(ReducedCodeIndex))
            throw;
        auto value = [&row](const char *column) {
            for (auto it = row.begin(); it != row.end(); ++it)
                if (it.key().compare(QLatin1String(column), Qt::CaseInsensitive) == 0)
                    return it.value().toString().trimmed();
            return QString();
        };
        throw DbError(QStringLiteral("O código reduzido %1 da conta %2 já pertence a outra conta desta empresa.")
                          .arg(value("REDUZ"), value("N_CONTA")));
    }
}

ChartCopy::ChartCopy(Database *database, Transaction *transaction, int targetCompany, int user)
    : m_database(database)
    , m_transaction(transaction)
    , m_target(targetCompany)
    , m_user(user)
{
}

QString ChartCopy::noSourceChartMessage()
{
    return QStringLiteral("A empresa de ORIGEM não possui Plano de Contas. Escolha outra empresa !");
}

ChartMask ChartCopy::templateMask()
{
    return {QStringLiteral("9.9.9.99.999"), QStringLiteral("S"), QStringLiteral("N")};
}

ChartMask ChartCopy::maskOf(int company) const
{
    Query q(m_database, m_transaction);
    q.setSql(QStringLiteral("select MASCARA, MDVCONTA, MDVREDUZ from O_EMPRESA where COD_EMP = :emp"));
    q.setParam(QStringLiteral("emp"), company);
    q.open();
    if (q.eof())
        return {};
    return {q.asString(QStringLiteral("MASCARA")).trimmed(), q.asString(QStringLiteral("MDVCONTA")).trimmed(),
            q.asString(QStringLiteral("MDVREDUZ")).trimmed()};
}

int ChartCopy::count(const QString &table, int company, const QString &condition) const
{
    Query q(m_database, m_transaction);
    q.setSql(QStringLiteral("select count(*) from %1 where COD_EMP = :emp %2").arg(table, condition));
    q.setParam(QStringLiteral("emp"), company);
    q.open();
    return q.value(0).toInt();
}

void ChartCopy::setMask(const ChartMask &mask)
{
    Query q(m_database, m_transaction);
    q.setSql(QStringLiteral("update O_EMPRESA set MASCARA = :mascara, MDVCONTA = :mdvconta, MDVREDUZ = :mdvreduz "
                            "where COD_EMP = :emp"));
    q.setParam(QStringLiteral("mascara"), mask.mascara);
    q.setParam(QStringLiteral("mdvconta"), mask.mdvConta);
    q.setParam(QStringLiteral("mdvreduz"), mask.mdvReduz);
    q.setParam(QStringLiteral("emp"), m_target);
    q.exec();
}

std::vector<QVariantMap> ChartCopy::rowsOf(const QString &table, const QStringList &columns, int company,
                                           const QString &order) const
{
    Query q(m_database, m_transaction);
    q.setSql(QStringLiteral("select %1 from %2 where COD_EMP = :emp order by %3").arg(columns.join(u','), table, order));
    q.setParam(QStringLiteral("emp"), company);
    std::vector<QVariantMap> rows;
    for (q.open(); !q.eof(); q.next()) {
        QVariantMap row;
        for (const QString &column : columns)
            row.insert(column, q.value(column));
        rows.push_back(row);
    }
    return rows;
}

void ChartCopy::appendRows(const QString &table, const std::vector<QVariantMap> &rows, const CopyDialogs &dialogs,
                           bool goOnAfterError)
{
    int done = 0;
    for (const QVariantMap &row : rows) {
        try {
            insertRow(m_database, m_transaction, table, m_target, m_user, row);
        } catch (const DbError &) {
            if (!goOnAfterError)
                throw;
            report(dialogs, row.value(QStringLiteral("_linha")).isNull()
                                ? SaveFailed
                                : lineError(row.value(QStringLiteral("_linha")).toString()));
        }
        progress(dialogs, ++done, int(rows.size()));
    }
}

void ChartCopy::replaceOrKeep(const QString &table, const QString &question, const CopyDialogs &dialogs)
{
    if (count(table, m_target) > 0 && dialogs.confirm && dialogs.confirm(question)) {
        Query q(m_database, m_transaction);
        q.setSql(QStringLiteral("delete from %1 where COD_EMP = :emp").arg(table));
        q.setParam(QStringLiteral("emp"), m_target);
        q.exec();
    }
}

int ChartCopy::copyMissingAccounts(int source, const CopyDialogs &dialogs)
{
    const auto sourceChart = rowsOf(QStringLiteral("C_PLANO"), PlanoColumns, source, QStringLiteral("N_CONTA"));
    if (sourceChart.empty())
        throw DbError(noSourceChartMessage());
    std::vector<QString> held;
    for (const QVariantMap &row : rowsOf(QStringLiteral("C_PLANO"), {QStringLiteral("N_CONTA")}, m_target,
                                         QStringLiteral("N_CONTA")))
        held.push_back(row.value(QStringLiteral("N_CONTA")).toString());
    // missingAccounts() reads lower-case template keys.
    std::vector<QVariantMap> keyed;
    for (const QVariantMap &row : sourceChart)
        keyed.push_back({{QStringLiteral("n_conta"), row.value(QStringLiteral("N_CONTA"))},
                         {QStringLiteral("titulo"), row.value(QStringLiteral("TITULO"))},
                         {QStringLiteral("reduz"), row.value(QStringLiteral("REDUZ"))},
                         {QStringLiteral("grau"), row.value(QStringLiteral("GRAU"))}});
    const auto missing = missingAccounts(keyed, held);
    kx::bookkeeping::inSavepoint(m_database, m_transaction, QStringLiteral("KX_COPIA"),
                                 [&] { appendRows(QStringLiteral("C_PLANO"), missing, dialogs, false); });
    m_transaction->commitRetaining();
    return int(missing.size());
}

void ChartCopy::copyWholeChart(int source, const CopyDialogs &dialogs)
{
    const auto chart = rowsOf(QStringLiteral("C_PLANO"), PlanoColumns, source, QStringLiteral("N_CONTA"));
    if (chart.empty())
        throw DbError(noSourceChartMessage());
    kx::bookkeeping::inSavepoint(m_database, m_transaction, QStringLiteral("KX_COPIA"), [&] {
        setMask(maskOf(source));
        appendRows(QStringLiteral("C_PLANO"), chart, dialogs, false);

        replaceOrKeep(QStringLiteral("C_HISTORICO"),
                      QStringLiteral("Já existe Históricos cadastrados. Deseja eliminar todo o histórico para importar ?"),
                      dialogs);
        std::vector<QVariantMap> descriptions;
        for (const QVariantMap &row : rowsOf(QStringLiteral("C_HISTORICO"), HistoricoColumns, source,
                                             QStringLiteral("COD_HIST")))
            if (!row.value(QStringLiteral("HISTORICO")).toString().trimmed().isEmpty())
                descriptions.push_back(row);
        appendRows(QStringLiteral("C_HISTORICO"), descriptions, dialogs, true);

        const struct { const char *table; const QStringList *columns; const char *order; const char *question; } maps[] = {
            {"C_HISTORICO_CODCH", &CodchColumns, "CODCH",
             "Já existe Códigos de CH cadastrados. Deseja eliminar todo o registro para importar ?"},
            {"C_HISTORICO_CFOP", &CfopColumns, "CFOP",
             "Já existe CFOPs cadastrados. Deseja eliminar todo o registro para importar ?"},
            {"C_DR_ITENS", &DrItensColumns, "CODEM",
             "Já existe Itens da Demonstração de Resultados cadastrados. Deseja eliminar todo o registro para importar ?"},
            {"C_DR_CONTAS", &DrContasColumns, "CODEM, R_CONTA",
             "Já existe Contas da Demonstração de Resultados cadastradas. Deseja eliminar todo o registro para importar ?"},
        };
        for (const auto &m : maps) {
            const QString table = QString::fromLatin1(m.table);
            replaceOrKeep(table, QString::fromUtf8(m.question), dialogs);
            appendRows(table, rowsOf(table, *m.columns, source, QString::fromLatin1(m.order)), dialogs, false);
        }
    });
    m_transaction->commitRetaining();
    progress(dialogs, 0, 0);
}

void ChartCopy::copyDescriptions(int source, bool missingOnly, const CopyDialogs &dialogs)
{
    kx::bookkeeping::inSavepoint(m_database, m_transaction, QStringLiteral("KX_COPIA"), [&] {
        if (!missingOnly)
            replaceOrKeep(QStringLiteral("C_HISTORICO"),
                          QStringLiteral("Já existe Históricos cadastrados. Deseja eliminar todo o histórico para "
                                         "importar ?"),
                          dialogs);
        std::set<QString> held;
        for (const QVariantMap &row : rowsOf(QStringLiteral("C_HISTORICO"), {QStringLiteral("COD_HIST")}, m_target,
                                             QStringLiteral("COD_HIST")))
            held.insert(row.value(QStringLiteral("COD_HIST")).toString().trimmed());
        std::vector<QVariantMap> descriptions;
        for (const QVariantMap &row : rowsOf(QStringLiteral("C_HISTORICO"), HistoricoColumns, source,
                                             QStringLiteral("COD_HIST")))
            if (!row.value(QStringLiteral("HISTORICO")).toString().trimmed().isEmpty()
                && !(missingOnly && held.count(row.value(QStringLiteral("COD_HIST")).toString().trimmed())))
                descriptions.push_back(row);
        appendRows(QStringLiteral("C_HISTORICO"), descriptions, dialogs, true);

        Query del(m_database, m_transaction);
        del.setSql(QStringLiteral("delete from C_HISTORICO_CODCH where COD_EMP = :emp"));
        del.setParam(QStringLiteral("emp"), m_target);
        del.exec();
        appendRows(QStringLiteral("C_HISTORICO_CODCH"),
                   rowsOf(QStringLiteral("C_HISTORICO_CODCH"), CodchColumns, source, QStringLiteral("CODCH")), dialogs,
                   false);
    });
    m_transaction->commitRetaining();
    progress(dialogs, 0, 0);
}

void ChartCopy::importTemplate(const TemplateContents &contents, const CopyDialogs &dialogs)
{
    setMask(templateMask());
    m_transaction->commitRetaining();
    for (size_t i = 0; i < contents.sections.size(); ++i) {
        const auto &[name, rows] = contents.sections[i];
        const QString table = tableOfSection(name);
        progress(dialogs, 0, 0);
        if (count(table, m_target) > 0) {
            if (!dialogs.confirm
                || !dialogs.confirm(QStringLiteral("O arquivo ") + name
                                    + QStringLiteral(" não está vazio. Deseja eliminar os registros para permitir a "
                                                     "importação ? ")))
                continue;
            Query del(m_database, m_transaction);
            del.setSql(QStringLiteral("delete from %1 where COD_EMP = :emp").arg(table));
            del.setParam(QStringLiteral("emp"), m_target);
            del.exec();
            m_transaction->commitRetaining();
        }
        if (i < contents.sectionErrors.size())
            for (const QString &message : contents.sectionErrors[i])
                report(dialogs, message);
        std::vector<QVariantMap> keyed = rows;
        if (i < contents.sourceLines.size())
            for (size_t r = 0; r < keyed.size() && r < size_t(contents.sourceLines[i].size()); ++r)
                keyed[r].insert(QStringLiteral("_linha"), contents.sourceLines[i].at(int(r)));
        // The income-statement rows stop the import at the first failure.
        const bool goOn = !table.startsWith(QLatin1String("C_DR_"));
        CopyDialogs gauge = dialogs;
        int done = 0;
        gauge.progress = [&](int) { progress(dialogs, ++done, TemplateRowsForGauge); };
        appendRows(table, keyed, gauge, goOn);
        m_transaction->commitRetaining();
    }
}

} // namespace kx::chart
