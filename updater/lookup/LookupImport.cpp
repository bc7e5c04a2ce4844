#include "updater/lookup/LookupImport.h"

#include "common/Win1252.h"
#include "data/TabTxtI.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/sys/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <optional>

namespace kx::lookup {

namespace {

QString insertStatement(const QString &table, const QStringList &columns, const QStringList &mergeKey)
{
    QStringList markers;
    for (int i = 0; i < columns.size(); ++i)
        markers << QStringLiteral(":p%1").arg(i);
    const QString values = QStringLiteral(" (") + columns.join(QLatin1Char(',')) + QStringLiteral(") VALUES(")
                           + markers.join(QLatin1Char(',')) + QLatin1Char(')');
    if (mergeKey.isEmpty())
        return QStringLiteral("INSERT INTO ") + table + values;
    return QStringLiteral("UPDATE OR INSERT INTO ") + table + values + QStringLiteral(" MATCHING (")
           + mergeKey.join(QLatin1Char(',')) + QLatin1Char(')');
}

// A catalogue row appended unless a row with the same key values is there,
// numbered after the highest number.
void appendIfMissing(Database *database, Transaction *transaction, const QString &table, const QStringList &key,
                     const LookupRow &row)
{
    QStringList conditions;
    QVariantMap params;
    for (const QString &column : key) {
        const int i = int(row.columns.indexOf(column));
        const QVariant value = i >= 0 ? row.values.at(i) : QVariant();
        conditions << QStringLiteral("TRIM(%1) = :%1").arg(column);
        params.insert(column, value.isNull() ? QString() : value.toString().trimmed());
    }
    Query there(database, transaction);
    there.setSql(QStringLiteral("SELECT COUNT(*) FROM ") + table + QStringLiteral(" WHERE ")
                 + conditions.join(QStringLiteral(" AND ")));
    there.setParams(params);
    there.open();
    if (there.value(0).toInt() > 0)
        return;
    const QString numbered = numberedKeyOf(table);
    QStringList columns{numbered}, markers{QStringLiteral("(SELECT COALESCE(MAX(%1), 0) + 1 FROM %2)").arg(numbered, table)};
    Query insert(database, transaction);
    for (int i = 0; i < row.columns.size(); ++i) {
        if (row.columns.at(i).compare(numbered, Qt::CaseInsensitive) == 0)
            continue;
        columns << row.columns.at(i);
        markers << QStringLiteral(":p%1").arg(i);
    }
    insert.setSql(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + columns.join(QLatin1Char(','))
                  + QStringLiteral(") VALUES (") + markers.join(QLatin1Char(',')) + QLatin1Char(')'));
    for (int i = 0; i < row.columns.size(); ++i)
        if (row.columns.at(i).compare(numbered, Qt::CaseInsensitive) != 0)
            insert.setParam(QStringLiteral("p%1").arg(i), row.values.at(i));
    insert.exec();
}

} // namespace

void replaceTable(Database *database, const QString &table, const QList<LookupSection> &sections)
{
    if (!isPlainIdentifier(table))
        throw LookupError(QStringLiteral("Nome de tabela inválido \"%1\" no arquivo de tabelas").arg(table));
    const QStringList mergeKey = mergeKeyOf(table);
    const QStringList appendKey = appendKeyOf(table);
    Transaction transaction(database);
    transaction.start();
    const LookupRow *current = nullptr;
    try {
        if (!appendKey.isEmpty()) {
            for (const LookupSection &section : sections)
                for (const LookupRow &row : section.rows) {
                    current = &row;
                    appendIfMissing(database, &transaction, table, appendKey, row);
                }
            current = nullptr;
            transaction.commit();
            return;
        }
        for (const LookupSection &section : sections) {
            if (mergeKey.isEmpty()) {
                Query empty(database, &transaction);
                empty.setSql(QStringLiteral("DELETE FROM ") + table);
                empty.exec();
            }
            QString sql;
            std::optional<Query> insert;
            for (const LookupRow &row : section.rows) {
                current = &row;
                const QString wanted = insertStatement(table, row.columns, mergeKey);
                if (!insert || wanted != sql) {
                    sql = wanted;
                    insert.emplace(database, &transaction);
                    insert->setSql(sql);
                }
                for (int i = 0; i < row.values.size(); ++i)
                    insert->setParam(QStringLiteral("p%1").arg(i), row.values.at(i));
                insert->exec();
            }
            current = nullptr;
        }
        transaction.commit();
    } catch (const DbError &e) {
        transaction.rollback();
        // A row of the table another desk has changed and not yet saved.
        if (e.isLockConflict())
            throw DbError(QStringLiteral("A tabela %1 não foi atualizada: ela está sendo alterada em outra estação. "
                                         "Feche a tabela nas outras estações e tente novamente.")
                              .arg(table),
                          e.sqlCode(), e.gdsCodes());
        if (!current)
            throw;
        throw DbError(QStringLiteral("Tabela %1, linha %2 do arquivo TabTxtD.txt: %3")
                          .arg(table)
                          .arg(current->line)
                          .arg(e.message()),
                      e.sqlCode(), e.gdsCodes());
    }
}

QStringList addMissingPayrollItems(Database *database, const QString &tabtxtiPath)
{
    namespace t = kx::tabtxt;
    std::vector<QVariantMap> items;
    try {
        const t::Layout *layout = t::layoutOf(QStringLiteral("P_Ptrd"));
        for (const t::Section &s : t::scan(t::readLines(tabtxtiPath), {QStringLiteral("P_Ptrd")}, t::NameMatch::IgnoreCase))
            for (const QString &line : s.lines)
                if (!line.trimmed().isEmpty())
                    items.push_back(t::parseRecord(line, *layout));
    } catch (const t::TabTxtError &e) {
        throw LookupError(QStringLiteral("Itens da folha do arquivo %1: %2").arg(tabtxtiPath, QString::fromStdString(e.what())));
    }
    QStringList added;
    if (items.empty())
        return added;
    Transaction transaction(database);
    transaction.start();
    try {
        QSet<QString> present;
        Query codes(database, &transaction);
        codes.setSql(QStringLiteral("SELECT CODCH FROM P_PTRD"));
        for (codes.open(); !codes.eof(); codes.next())
            present.insert(codes.value(0).toString().trimmed());
        for (const QVariantMap &item : items) {
            const QString code = item.value(QStringLiteral("codch")).toString().trimmed();
            if (present.contains(code))
                continue;
            QStringList columns, markers;
            for (auto it = item.cbegin(); it != item.cend(); ++it) {
                columns << it.key().toUpper();
                markers << QStringLiteral(":p%1").arg(markers.size());
            }
            Query insert(database, &transaction);
            insert.setSql(QStringLiteral("INSERT INTO P_PTRD (") + columns.join(QLatin1Char(',')) + QStringLiteral(") VALUES (")
                          + markers.join(QLatin1Char(',')) + QLatin1Char(')'));
            int i = 0;
            for (auto it = item.cbegin(); it != item.cend(); ++it)
                insert.setParam(QStringLiteral("p%1").arg(i++), it.value());
            insert.exec();
            present.insert(code);
            added << code;
        }
        transaction.commit();
    } catch (const DbError &) {
        transaction.rollback();
        throw;
    }
    return added;
}

LookupImport::LookupImport(Database *database, const QString &programFolder)
    : m_database(database)
    , m_folder(programFolder)
{
}

QString LookupImport::path(const QString &name) const
{
    // the names come in several spellings; the file is found whatever its case
    const QString found = sys::ProgramLocator({m_folder}).find(name);
    return found.isEmpty() ? QDir(m_folder).filePath(name) : found;
}

void LookupImport::run(Scope scope)
{
    m_reloaded.clear();
    const QList<TableStamp> shipped = readStamps(path(ShippedStamps));
    QList<TableStamp> applied;
    if (scope == Scope::ChangedStamps && QFile::exists(path(AppliedStamps)))
        applied = readStamps(path(AppliedStamps));

    const int maximum = int(shipped.size()) + 10;
    if (m_progress)
        m_progress(0, maximum);
    std::optional<LookupDataFile> data;
    for (int i = 0; i < shipped.size(); ++i) {
        if (m_progress)
            m_progress(i + 1, maximum);
        const TableStamp &table = shipped.at(i);
        if (scope == Scope::ChangedStamps && table.stamp == stampOf(applied, table.table))
            continue;
        if (!data)
            data = LookupDataFile::read(path(DataFile));
        const QList<LookupSection> sections = data->sectionsOf(table.table);
        if (sections.isEmpty())
            continue;
        if (m_status)
            m_status(table.table + QStringLiteral(" (Copiando Arquivos, Aguarde...)"));
        for (const LookupSection &section : sections) {
            if (formatOf(table.table) != SectionFormat::Generic)
                continue;
            QFile layout(path(LayoutWorkFile));
            if (layout.open(QIODevice::WriteOnly | QIODevice::Truncate))
                layout.write(win1252::encode(columnSpecsText(section.specs)));
        }
        replaceTable(m_database, table.table, sections);
        m_reloaded << table.table;
    }
    const QString standard = path(StandardTables);
    if (QFile::exists(standard)) {
        if (m_status)
            m_status(QStringLiteral("P_PTRD (Copiando Arquivos, Aguarde...)"));
        addMissingPayrollItems(m_database, standard);
    }
    if (m_progress)
        m_progress(maximum, maximum);
}

} // namespace kx::lookup
