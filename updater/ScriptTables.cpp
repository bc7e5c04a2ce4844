#include "updater/ScriptTables.h"

#include <QRegularExpression>

namespace kx::schema {

namespace {

constexpr int kHeaderWidth = 52;

QString collapseBlanks(const QString &text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    static const QRegularExpression insideParens(QStringLiteral("\\(\\s*([^)]*?)\\s*\\)"));
    QString t = text.simplified();
    // "CHAR(     1)" and "NUMERIC(10, 2)" are spelled alike once the blanks
    // inside parentheses are gone.
    QString out;
    int last = 0;
    auto it = insideParens.globalMatch(t);
    while (it.hasNext()) {
        const auto m = it.next();
        out += t.mid(last, m.capturedStart() - last);
        QString inner = m.captured(1);
        inner.remove(blanks);
        out += QLatin1Char('(') + inner + QLatin1Char(')');
        last = m.capturedEnd();
    }
    out += t.mid(last);
    return out;
}

QString withoutEndingComma(const QString &trimmed)
{
    return trimmed.endsWith(QLatin1Char(',')) ? trimmed.left(trimmed.size() - 1).trimmed() : trimmed;
}

} // namespace

QString firstWord(const QString &text)
{
    const QString t = text.trimmed();
    const int blank = t.indexOf(QLatin1Char(' '));
    return blank < 0 ? t : t.left(blank);
}

QString tableHeaderName(const QString &line)
{
    if (line.startsWith(QLatin1String("CREATE TABLE")))
        return line.mid(13, 50).trimmed().section(QLatin1Char(' '), 0, 0).toUpper();
    if (line.startsWith(QLatin1String("RECREATE TABLE")))
        return line.mid(15, 50).trimmed().section(QLatin1Char(' '), 0, 0).toUpper();
    return {};
}

TableElement parseElement(const QString &line)
{
    TableElement e;
    e.text = withoutEndingComma(line.trimmed());
    e.normalized = collapseBlanks(e.text);
    if (e.text.startsWith(QLatin1String("CONSTRAINT"), Qt::CaseInsensitive)) {
        e.kind = TableElement::Kind::Constraint;
        e.name = e.text.section(QLatin1Char(' '), 1, 1, QString::SectionSkipEmpty).toUpper();
    } else {
        e.kind = TableElement::Kind::Column;
        e.name = firstWord(e.text).toUpper();
    }
    return e;
}

QList<TableBlock> parseTableBlocks(const QStringList &scriptLines)
{
    QList<TableBlock> tables;
    for (int i = 0; i < scriptLines.size(); ++i) {
        const QString name = tableHeaderName(scriptLines.at(i));
        if (name.isEmpty())
            continue;
        TableBlock block;
        block.name = name;
        block.lines << scriptLines.at(i);
        int j = i + 1;
        for (; j < scriptLines.size(); ++j) {
            const QString &line = scriptLines.at(j);
            block.lines << line;
            if (line.startsWith(QLatin1String(");")))
                break;
            // the second line opens the element list
            if (j > i + 1 && !line.trimmed().isEmpty())
                block.elements << parseElement(line);
        }
        tables << block;
        i = j;
    }
    return tables;
}

namespace {

// Unbalanced parentheses or an open quote: the statement was cut short.
bool isComplete(const QStringList &statement)
{
    int depth = 0;
    bool quoted = false;
    for (const QString &line : statement) {
        for (const QChar c : line) {
            if (c == QLatin1Char('\''))
                quoted = !quoted;
            else if (!quoted && c == QLatin1Char('('))
                ++depth;
            else if (!quoted && c == QLatin1Char(')') && --depth < 0)
                return false;
        }
    }
    return depth == 0 && !quoted;
}

QString statementFault(const QStringList &statement, int firstLine)
{
    const QString name = tableHeaderName(statement.first());
    if (!name.isEmpty() && !statement.last().startsWith(QLatin1String(");")))
        return QStringLiteral("a tabela %1 (linha %2) não termina com \");\"").arg(name).arg(firstLine);
    if (!isComplete(statement))
        return QStringLiteral("a instrução da linha %1 está incompleta: %2").arg(firstLine).arg(statement.first().trimmed().left(60));
    return {};
}

} // namespace

QString scriptFault(const QStringList &scriptLines)
{
    bool hasText = false;
    bool hasTable = false;
    QStringList statement;
    int first = 0;
    for (int i = 0; i <= scriptLines.size(); ++i) {
        const QString line = i < scriptLines.size() ? scriptLines.at(i) : QString();
        for (const QChar c : line) {
            if (c.unicode() < 0x20 && c != QLatin1Char('\t'))
                return QStringLiteral("não é um arquivo de texto (caractere de controle na linha %1)").arg(i + 1);
        }
        if (!line.trimmed().isEmpty()) {
            if (statement.isEmpty())
                first = i + 1;
            statement << line;
            hasText = true;
            hasTable = hasTable || !tableHeaderName(line).isEmpty();
            continue;
        }
        if (!statement.isEmpty()) {
            if (const QString fault = statementFault(statement, first); !fault.isEmpty())
                return fault;
            statement.clear();
        }
    }
    if (!hasText)
        return QStringLiteral("está vazio");
    if (!hasTable)
        return QStringLiteral("não cria nenhuma tabela");
    return {};
}

QStringList tablesMissingFrom(const QList<TableBlock> &tables, const QStringList &existingTables)
{
    QStringList missing;
    for (const QString &t : existingTables) {
        if (!findTable(tables, t))
            missing << t.trimmed().toUpper();
    }
    return missing;
}

const TableBlock *findTable(const QList<TableBlock> &tables, const QString &name)
{
    const QString wanted = name.toUpper();
    for (const TableBlock &t : tables) {
        if (t.name == wanted)
            return &t;
    }
    return nullptr;
}

QList<TableElement> TableBlock::columns() const
{
    QList<TableElement> out;
    for (const TableElement &e : elements) {
        if (e.kind == TableElement::Kind::Column)
            out << e;
    }
    return out;
}

QList<TableElement> TableBlock::constraints() const
{
    QList<TableElement> out;
    for (const TableElement &e : elements) {
        if (e.kind == TableElement::Kind::Constraint)
            out << e;
    }
    return out;
}

const TableElement *TableBlock::column(const QString &name) const
{
    const QString wanted = name.toUpper();
    for (const TableElement &e : elements) {
        if (e.kind == TableElement::Kind::Column && e.name == wanted)
            return &e;
    }
    return nullptr;
}

QString TableBlock::createStatement() const
{
    QStringList out = lines;
    if (!out.isEmpty())
        out[0] = out[0].left(kHeaderWidth);
    return out.join(QStringLiteral("\r\n"));
}

QString normalizeType(const QString &typeText)
{
    QString t = collapseBlanks(typeText).toUpper();
    static const QRegularExpression segment(QStringLiteral("\\s*SEGMENT SIZE \\d+"));
    t.remove(segment);
    if (t == QLatin1String("INT"))
        return QStringLiteral("INTEGER");
    if (t.startsWith(QLatin1String("CHARACTER VARYING")))
        t = QStringLiteral("VARCHAR") + t.mid(17);
    else if (t.startsWith(QLatin1String("CHARACTER")))
        t = QStringLiteral("CHAR") + t.mid(9);
    if (t == QLatin1String("CHAR"))
        return QStringLiteral("CHAR(1)");
    static const QRegularExpression exact(QStringLiteral("^(NUMERIC|DECIMAL)\\((\\d+)\\)$"));
    const auto m = exact.match(t);
    if (m.hasMatch())
        return m.captured(1) + QLatin1Char('(') + m.captured(2) + QStringLiteral(",0)");
    if (t == QLatin1String("BLOB") || t == QLatin1String("BLOB SUB_TYPE BINARY"))
        return QStringLiteral("BLOB SUB_TYPE 0");
    if (t == QLatin1String("BLOB SUB_TYPE TEXT"))
        return QStringLiteral("BLOB SUB_TYPE 1");
    return t;
}

ColumnType columnTypeOf(const TableElement &column)
{
    QString rest = column.normalized.mid(firstWord(column.normalized).size()).trimmed();
    const QString upper = rest.toUpper();
    static const QStringList clauses = {QStringLiteral(" CHARACTER SET "), QStringLiteral(" NOT NULL"),
                                        QStringLiteral(" DEFAULT "), QStringLiteral(" COLLATE "),
                                        QStringLiteral(" CHECK"), QStringLiteral(" PRIMARY KEY"),
                                        QStringLiteral(" UNIQUE"), QStringLiteral(" REFERENCES ")};
    int cut = upper.size();
    for (const QString &c : clauses) {
        const int at = (QLatin1Char(' ') + upper).indexOf(c);
        if (at >= 0 && at < cut)
            cut = at;
    }
    ColumnType type;
    type.type = normalizeType(rest.left(cut));
    type.notNull = upper.contains(QLatin1String("NOT NULL"));
    return type;
}

} // namespace kx::schema
