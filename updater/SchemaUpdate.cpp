#include "updater/SchemaUpdate.h"

#include "platform/db/DbError.h"
#include "updater/UpdaterError.h"

#include "common/Win1252.h"
#include "data/ScriptInstaller.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

using namespace kx::schema;

namespace {

const QString kHorario = QStringLiteral("P_HORARIO");
const QString kHorarioKey = QStringLiteral("PK_P_HORARIO");

QString alter(const QString &table, const QString &action)
{
    return QStringLiteral("ALTER TABLE ") + table + QStringLiteral("\r\n") + action;
}

bool isPrimaryKey(const TableElement &constraint)
{
    return constraint.normalized.contains(QLatin1String("PRIMARY KEY"), Qt::CaseInsensitive);
}

bool containsText(const QList<TableElement> &elements, const QString &normalized)
{
    for (const TableElement &e : elements) {
        if (e.normalized == normalized)
            return true;
    }
    return false;
}

} // namespace

SchemaUpdate::SchemaUpdate(Database *database, Transaction *transaction, const QString &programFolder)
    : m_database(database)
    , m_transaction(transaction)
    , m_folder(programFolder)
    , m_catalog(database, transaction)
{
}

bool SchemaUpdate::isWithheld(const QString &table)
{
    return table.compare(QLatin1String("C_PLANOAUX"), Qt::CaseInsensitive) == 0;
}

void SchemaUpdate::writeWorkFile(const QString &name, const QStringList &lines)
{
    QFile file(QDir(m_folder).filePath(name));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(kx::win1252::encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
}

void SchemaUpdate::exec(const QString &table, const QString &statement)
{
    m_generated << statement << QString();
    writeWorkFile(StatementsWorkFile, m_generated);
    if (isWithheld(table))
        return;
    Query query(m_database, m_transaction);
    query.setSql(statement);
    query.exec();
    query.close();
    m_transaction->commitRetaining();
    m_executed << statement;
}

void SchemaUpdate::run(const QStringList &newScript, const std::optional<QStringList> &oldScript)
{
    m_executed.clear();
    m_warnings.clear();
    m_generated.clear();
    m_createdGenerators.clear();
    const QList<TableBlock> tables = parseTableBlocks(newScript);
    QList<TableBlock> oldTables;
    if (oldScript)
        oldTables = parseTableBlocks(*oldScript);

    int next = 0;
    for (int i = 0; i < newScript.size(); ++i) {
        if (m_progress)
            m_progress(i, newScript.size());
        if (tableHeaderName(newScript.at(i)).isEmpty() || next >= tables.size())
            continue;
        const TableBlock &block = tables.at(next++);
        QStringList work = block.lines;
        work[0] = work[0].left(52);
        writeWorkFile(TableWorkFile, work);
        updateTable(block, oldScript ? findTable(oldTables, block.name) : nullptr);
        i += int(block.lines.size()) - 1;
    }

    for (const QStringList &blockLines : ScriptInstaller::splitBlocks(newScript)) {
        QStringList statement;
        for (const QString &line : blockLines) {
            if (!ScriptInstaller::isBlank(line))
                statement << line;
        }
        if (!statement.isEmpty() && tableHeaderName(statement.first()).isEmpty())
            runOtherBlock(statement.join(QStringLiteral("\r\n")));
    }
    if (m_progress)
        m_progress(newScript.size(), newScript.size());
}

void SchemaUpdate::updateTable(const TableBlock &block, const TableBlock *old)
{
    const QString &table = block.name;
    if (!m_catalog.tableExists(table)) {
        exec(table, block.createStatement());
        return;
    }
    if (old)
        writeWorkFile(OldTableWorkFile, old->lines.mid(2, old->lines.size() - 3));

    if (table == kHorario && block.column(QStringLiteral("LETRA")))
        repairHorario(table);

    const bool dry = isWithheld(table);
    for (const TableElement &column : block.columns()) {
        if (table == kHorario && column.name == QLatin1String("LETRA"))
            continue; // widened by the repair whatever the line says
        const std::optional<DbColumn> current = m_catalog.column(table, column.name);
        const QString temp = column.name + QLatin1Char('1');
        if (!dry && !block.column(temp) && m_catalog.column(table, temp)) {
            rebuildColumn(table, column, current); // left half-way by an earlier run
            continue;
        }
        if (!current) {
            addColumn(table, column);
            continue;
        }
        const TableElement *before = old ? old->column(column.name) : nullptr;
        const bool changed = before ? before->normalized != column.normalized
                                    : columnTypeOf(column) != current->type;
        if (changed && (dry || columnTypeOf(column) != current->type))
            rebuildColumn(table, column, current);
    }
    updateConstraints(block, old);
}

void SchemaUpdate::repairHorario(const QString &table)
{
    const std::optional<DbColumn> letra = m_catalog.column(table, QStringLiteral("LETRA"));
    if (!letra || letra->type.type != QLatin1String("CHAR(1)"))
        return;
    if (m_catalog.constraintExists(table, kHorarioKey))
        exec(table, QStringLiteral("alter table P_HORARIO\r\ndrop constraint PK_P_HORARIO;"));
    exec(table, QStringLiteral("alter table P_HORARIO\r\nalter LETRA type CHAR(2);"));
    exec(table, QStringLiteral("alter table P_HORARIO\r\nadd CONSTRAINT PK_P_HORARIO PRIMARY KEY (LETRA);"));
}

void SchemaUpdate::addColumn(const QString &table, const TableElement &column)
{
    exec(table, alter(table, QStringLiteral("ADD ") + column.text));
}

void SchemaUpdate::rebuildColumn(const QString &table, const TableElement &column,
                                 const std::optional<DbColumn> &current)
{
    const bool dry = isWithheld(table);
    const QString name = column.name;
    const QString temp = name + QLatin1Char('1');
    const ColumnType wanted = columnTypeOf(column);
    const std::optional<DbColumn> tempColumn = dry ? std::nullopt : m_catalog.column(table, temp);
    const auto setNull = [&](bool notNull) {
        exec(table, alter(table, QStringLiteral("ALTER COLUMN ") + name
                                     + (notNull ? QStringLiteral(" SET NOT NULL") : QStringLiteral(" DROP NOT NULL"))));
    };

    if (!dry && !tempColumn && current && current->type.type == wanted.type) {
        // the same type: only the nullability changes, in place
        if (current->type.notNull != wanted.notNull)
            setNull(wanted.notNull);
        return;
    }
    // The values go first into a temporary column of the new type while the
    // column itself stays as it is: a value the new type cannot hold stops the
    // update there with nothing lost. Only a checked copy lets the column be
    // dropped, added again with its new type and filled back. Each step looks
    // at what is there, so an interrupted rebuild resumes where it stopped.
    const bool oldColumn = dry || (current && current->type.type != wanted.type);
    bool hasTemp = tempColumn.has_value();
    if (hasTemp && oldColumn && tempColumn->type.type != wanted.type) {
        // a copy of the old type left by an earlier run: the column still holds the values
        exec(table, alter(table, QStringLiteral("DROP ") + temp));
        hasTemp = false;
    }
    if (!hasTemp)
        exec(table, alter(table, QStringLiteral("ADD ") + temp + QLatin1Char(' ') + wanted.type));
    if (oldColumn) {
        copyColumn(table, name, temp, wanted.type, name);
        exec(table, alter(table, QStringLiteral("DROP ") + name));
    }
    if (dry || oldColumn || !current) {
        // required only once it holds the data again
        static const QRegularExpression notNull(QStringLiteral("\\s+NOT\\s+NULL\\b"), QRegularExpression::CaseInsensitiveOption);
        exec(table, alter(table, QStringLiteral("ADD ") + QString(column.text).remove(notNull)));
    }
    copyColumn(table, temp, name, wanted.type, name);
    if (wanted.notNull)
        setNull(true);
    exec(table, alter(table, QStringLiteral("DROP ") + temp));
}

// Copies a column's values into another and checks that every value arrived.
// A value that does not fit stops the run naming the table, the column and
// how many rows must be corrected.
void SchemaUpdate::copyColumn(const QString &table, const QString &from, const QString &to, const QString &type,
                              const QString &column)
{
    const bool dry = isWithheld(table);
    const auto refuse = [&](const QString &why) {
        throw kx::updater::UpdaterError(
            QStringLiteral("A coluna %1 da tabela %2 não pôde ser convertida para %3: %4 registro(s) com valores que "
                           "não cabem no novo tipo. Nenhum dado foi perdido; corrija esses valores e execute a "
                           "atualização novamente.\r\n%5")
                .arg(column, table, type)
                .arg(unfitRows(table, from, type))
                .arg(why));
    };
    try {
        exec(table, QStringLiteral("UPDATE ") + table + QStringLiteral("\r\nSET ") + to + QStringLiteral(" = ") + from);
    } catch (const DbError &e) {
        m_transaction->rollbackRetaining();
        refuse(e.message());
    }
    if (dry)
        return;
    Query check(m_database, m_transaction);
    check.setSql(QStringLiteral("select count(*) from ") + table + QStringLiteral(" where ") + from
                 + QStringLiteral(" is not null and ") + to + QStringLiteral(" is null"));
    check.open();
    const int lost = check.value(0).toInt();
    check.close();
    if (lost > 0)
        refuse(QStringLiteral("%1 valor(es) não foram copiados.").arg(lost));
}

// Rows whose value is longer than a text type allows; for other types every
// row that holds a value is counted, since any of them may be the one.
int SchemaUpdate::unfitRows(const QString &table, const QString &column, const QString &type)
{
    static const QRegularExpression text(QStringLiteral("^(?:VAR)?CHAR\\((\\d+)\\)"), QRegularExpression::CaseInsensitiveOption);
    const auto m = text.match(type);
    Query q(m_database, m_transaction);
    q.setSql(QStringLiteral("select count(*) from ") + table + QStringLiteral(" where ") + column
             + (m.hasMatch() ? QStringLiteral(" is not null and char_length(trim(trailing from ") + column
                                   + QStringLiteral(")) > ") + m.captured(1)
                             : QStringLiteral(" is not null")));
    try {
        q.open();
        return q.value(0).toInt();
    } catch (const DbError &) {
        return 0;
    }
}

void SchemaUpdate::updateConstraints(const TableBlock &block, const TableBlock *old)
{
    const QString &table = block.name;
    const bool dry = isWithheld(table);
    const QList<TableElement> wanted = block.constraints();
    QList<TableElement> added;
    for (const TableElement &c : wanted) {
        const bool changed = old && !containsText(old->constraints(), c.normalized);
        if (changed || (!dry && !m_catalog.constraintExists(table, c.name)))
            added << c;
    }
    if (added.isEmpty())
        return;
    if (old) {
        for (const TableElement &c : old->constraints()) {
            if (!containsText(wanted, c.normalized) && (dry || m_catalog.constraintExists(table, c.name)))
                exec(table, alter(table, QStringLiteral("DROP CONSTRAINT ") + c.name));
        }
    }
    for (const TableElement &c : added) {
        if (!dry && isPrimaryKey(c)) {
            const QString key = m_catalog.primaryKeyName(table);
            if (!key.isEmpty() && key.compare(c.name, Qt::CaseInsensitive) != 0)
                exec(table, alter(table, QStringLiteral("DROP CONSTRAINT ") + key));
        }
        if (dry || !m_catalog.constraintExists(table, c.name))
            exec(table, alter(table, QStringLiteral("ADD ") + c.text));
    }
}

void SchemaUpdate::runOtherBlock(const QString &statement)
{
    static const QRegularExpression generator(QStringLiteral("^CREATE\\s+(?:GENERATOR|SEQUENCE)\\s+(\\w+)"),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression index(
        QStringLiteral("^CREATE\\s+(?:UNIQUE\\s+)?(?:(?:ASC|ASCENDING|DESC|DESCENDING)\\s+)?INDEX\\s+(\\w+)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression constraint(QStringLiteral("^ALTER\\s+TABLE\\s+(\\w+)\\s+ADD\\s+CONSTRAINT\\s+(\\w+)"),
                                               QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression setGenerator(
        QStringLiteral("^(?:SET\\s+GENERATOR|ALTER\\s+SEQUENCE|ALTER\\s+GENERATOR)\\s+(\\w+)"),
        QRegularExpression::CaseInsensitiveOption);

    const QString text = statement.trimmed();
    if (const auto m = generator.match(text); m.hasMatch()) {
        if (!m_catalog.generatorExists(m.captured(1))) {
            exec(QString(), text);
            m_createdGenerators << m.captured(1).toUpper();
        }
    } else if (const auto m = index.match(text); m.hasMatch()) {
        if (!m_catalog.indexExists(m.captured(1)) && !heldBackByDuplicates(text))
            exec(QString(), text);
    } else if (const auto m = constraint.match(text); m.hasMatch()) {
        if (!m_catalog.constraintExists(m.captured(1), m.captured(2)))
            exec(m.captured(1), text);
    } else if (const auto m = setGenerator.match(text); m.hasMatch()) {
        // a generator already in use keeps its value
        if (m_createdGenerators.contains(m.captured(1).toUpper()))
            exec(QString(), text);
    }
}

// A unique index cannot be built over rows that already repeat its key; the
// rows stay as they are, the index is left for a later run and the repeated
// keys are reported so that the office can correct them.
bool SchemaUpdate::heldBackByDuplicates(const QString &statement)
{
    static const QRegularExpression unique(
        QStringLiteral("^CREATE\\s+UNIQUE\\s+(?:(?:ASC|ASCENDING|DESC|DESCENDING)\\s+)?INDEX\\s+(\\w+)\\s+ON\\s+(\\w+)\\s*"
                       "(?:COMPUTED\\s+BY\\s*\\((.*)\\)|\\((.*)\\))\\s*;?$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const auto m = unique.match(statement);
    if (!m.hasMatch())
        return false;
    const QString index = m.captured(1).toUpper(), table = m.captured(2).toUpper();
    QStringList key;
    QString notNull;
    if (!m.captured(3).isEmpty()) {
        key << QLatin1Char('(') + m.captured(3) + QLatin1Char(')');
    } else {
        for (const QString &column : m.captured(4).split(QLatin1Char(',')))
            key << column.trimmed();
    }
    QStringList conditions;
    for (const QString &k : std::as_const(key))
        conditions << k + QStringLiteral(" is not null");
    // Rows with an empty key part never collide.
    Query q(m_database, m_transaction);
    q.setSql(QStringLiteral("select ") + key.join(QStringLiteral(", ")) + QStringLiteral(", count(*) from ") + table
             + QStringLiteral(" where ") + conditions.join(QStringLiteral(" and ")) + QStringLiteral(" group by ")
             + key.join(QStringLiteral(", ")) + QStringLiteral(" having count(*) > 1"));
    QStringList repeated;
    int total = 0;
    for (q.open(); !q.eof(); q.next()) {
        ++total;
        if (repeated.size() >= 10)
            continue;
        QStringList values;
        for (int i = 0; i < key.size(); ++i)
            values << q.value(i).toString().trimmed();
        repeated << QStringLiteral("%1 (%2 vezes)").arg(values.join(QLatin1Char('/'))).arg(q.value(key.size()).toInt());
    }
    q.close();
    if (total == 0)
        return false;
    if (total > repeated.size())
        repeated << QStringLiteral("e mais %1").arg(total - repeated.size());
    m_warnings << QStringLiteral("O índice %1 da tabela %2 não foi criado: há valores repetidos (%3). "
                                 "Corrija-os e execute a atualização novamente.")
                      .arg(index, table, repeated.join(QStringLiteral(", ")));
    return true;
}
