#include "updater/SchemaUpdate.h"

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
    const bool hasTemp = !dry && m_catalog.column(table, temp).has_value();
    const auto setNull = [&](bool notNull) {
        exec(table, alter(table, QStringLiteral("ALTER COLUMN ") + name
                                     + (notNull ? QStringLiteral(" SET NOT NULL") : QStringLiteral(" DROP NOT NULL"))));
    };

    if (!dry && !hasTemp && current && current->type.type == wanted.type) {
        // the same type: only the nullability changes, in place
        if (current->type.notNull != wanted.notNull)
            setNull(wanted.notNull);
        return;
    }
    // The column goes through a temporary copy: add the copy, fill it, drop
    // the column, add it again with its new type, fill it back, drop the copy.
    // Each step looks at what is there, so an interrupted rebuild resumes
    // where it stopped. A column of the new type is never copied into the
    // temporary one: it may be the empty column added again.
    const bool oldType = dry || (current && current->type.type != wanted.type);
    if (!hasTemp) {
        exec(table, alter(table, QStringLiteral("ADD ") + temp + QLatin1Char(' ')
                                     + (current ? current->type.type : wanted.type)));
    }
    if (oldType)
        exec(table, QStringLiteral("UPDATE ") + table + QStringLiteral("\r\nSET ") + temp + QStringLiteral(" = ") + name);
    if (oldType)
        exec(table, alter(table, QStringLiteral("DROP ") + name));
    if (dry || oldType || !current) {
        // required only once it holds the data again
        static const QRegularExpression notNull(QStringLiteral("\\s+NOT\\s+NULL\\b"), QRegularExpression::CaseInsensitiveOption);
        exec(table, alter(table, QStringLiteral("ADD ") + QString(column.text).remove(notNull)));
    }
    exec(table, QStringLiteral("UPDATE ") + table + QStringLiteral("\r\nSET ") + name + QStringLiteral(" = ") + temp);
    if (wanted.notNull)
        setNull(true);
    exec(table, alter(table, QStringLiteral("DROP ") + temp));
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
