#include "updater/lookup/LookupFiles.h"

#include "data/ScriptInstaller.h"

#include <QDate>
#include <QRegularExpression>

namespace kx::lookup {

namespace {

constexpr int kNameWidth = 20;
constexpr int kStampWidth = 10;
constexpr int kLayoutEnd = 599;

QString at(const QString &line, int index)
{
    return index < line.size() ? QString(line.at(index)) : QString();
}

bool isBlank(const QString &line)
{
    return line.trimmed().isEmpty();
}

QString rowError(const QString &table, int line, const QString &what)
{
    return QStringLiteral("Tabela %1, linha %2 do arquivo TabTxtD.txt: %3").arg(table).arg(line).arg(what);
}

QVariant numberValue(const QString &raw, bool *ok)
{
    static const QRegularExpression integer(QStringLiteral("^[-+]?\\d+$"));
    static const QRegularExpression decimal(QStringLiteral("^[-+]?(\\d+\\.?\\d*|\\.\\d+)$"));
    *ok = true;
    if (integer.match(raw).hasMatch()) {
        const qlonglong v = raw.toLongLong(ok);
        if (*ok)
            return v;
    }
    if (decimal.match(raw).hasMatch())
        return raw.toDouble(ok);
    *ok = false;
    return {};
}

} // namespace

QStringList readTextLines(const QString &path)
{
    try {
        return ScriptInstaller::readScript(path);
    } catch (const ScriptError &e) {
        throw LookupError(e.message());
    }
}

QList<TableStamp> parseStamps(const QStringList &lines)
{
    QList<TableStamp> stamps;
    for (const QString &line : lines) {
        const QString table = line.left(kNameWidth).trimmed();
        if (table.isEmpty())
            continue;
        stamps.append({table, line.mid(kNameWidth, kStampWidth).trimmed()});
    }
    return stamps;
}

QList<TableStamp> readStamps(const QString &path)
{
    return parseStamps(readTextLines(path));
}

QString stampOf(const QList<TableStamp> &stamps, const QString &table)
{
    QString stamp;
    for (const TableStamp &s : stamps) {
        if (s.table == table)
            stamp = s.stamp;
    }
    return stamp;
}

QString sectionName(const QString &line)
{
    return line.left(kNameWidth).trimmed();
}

bool isPlainIdentifier(const QString &name)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]{0,62}$"));
    return re.match(name).hasMatch();
}

QList<ColumnSpec> parseColumnSpecs(const QString &headerLine)
{
    const QString header = headerLine.trimmed();
    const int end = qMin<int>(header.size(), kLayoutEnd);
    QList<ColumnSpec> specs;
    QString name;
    for (int i = kNameWidth; i < end; ++i) {
        const QChar c = header.at(i);
        if (c == QLatin1Char(';')) {
            name.clear();
        } else if (c == QLatin1Char('(')) {
            // "(sss,lll,t)": three digits, separator, three digits, separator, letter, closing
            const QString start = header.mid(i + 1, 3);
            const QString length = header.mid(i + 5, 3);
            bool okStart = false, okLength = false;
            ColumnSpec column;
            column.name = name.trimmed();
            column.start = start.toInt(&okStart);
            column.length = length.toInt(&okLength);
            if (!okStart || !okLength || column.start < 1 || column.length < 0)
                throw LookupError(QStringLiteral("Layout inválido na coluna %1 do cabeçalho da tabela %2")
                                      .arg(column.name, sectionName(headerLine)));
            column.type = header.mid(i + 9, 1).isEmpty() ? QChar(QLatin1Char('C')) : header.at(i + 9).toUpper();
            specs.append(column);
            name.clear();
            i += 10; // past the closing character
        } else {
            name.append(c);
        }
    }
    return specs;
}

QString columnSpecsText(const QList<ColumnSpec> &specs)
{
    QString text;
    for (const ColumnSpec &s : specs) {
        text += s.name.left(kNameWidth).leftJustified(kNameWidth)
                + QString::number(s.start).leftJustified(10)
                + QString::number(s.length).leftJustified(10)
                + QString(s.type).leftJustified(10) + QStringLiteral("\r\n");
    }
    return text;
}

SectionFormat formatOf(const QString &table)
{
    const QString t = table.toUpper();
    if (t == QLatin1String("T_CNAE"))
        return SectionFormat::Cnae;
    if (t == QLatin1String("T_RUBRICA"))
        return SectionFormat::Rubrica;
    return SectionFormat::Generic;
}

QStringList mergeKeyOf(const QString &table)
{
    if (table.toUpper() == QLatin1String("O_IM"))
        return {QStringLiteral("ANO"), QStringLiteral("MES")};
    return {};
}

QStringList appendKeyOf(const QString &table)
{
    if (table.toUpper() == QLatin1String("T_AIDF"))
        return {QStringLiteral("ESPECIE"), QStringLiteral("SERIE")};
    return {};
}

QString numberedKeyOf(const QString &table)
{
    return table.toUpper() == QLatin1String("T_AIDF") ? QStringLiteral("COD_AIDF") : QString();
}

LookupDataFile LookupDataFile::read(const QString &path)
{
    return LookupDataFile(readTextLines(path));
}

QList<LookupSection> LookupDataFile::sectionsOf(const QString &table) const
{
    QList<LookupSection> sections;
    int i = 0;
    while (i < m_lines.size()) {
        if (sectionName(m_lines.at(i)) != table) {
            ++i;
            continue;
        }
        switch (formatOf(table)) {
        case SectionFormat::Cnae:
            sections.append(readCnae(table, i));
            break;
        case SectionFormat::Rubrica:
            sections.append(readRubrica(table, i));
            break;
        case SectionFormat::Generic:
            sections.append(readGeneric(table, i));
            break;
        }
    }
    return sections;
}

LookupSection LookupDataFile::readGeneric(const QString &table, int &index) const
{
    LookupSection section{table, index + 1, parseColumnSpecs(m_lines.at(index)), {}};
    const QList<ColumnSpec> &specs = section.specs;
    if (specs.isEmpty())
        throw LookupError(QStringLiteral("O cabeçalho da tabela %1 não descreve nenhuma coluna").arg(table));
    QStringList columns;
    for (const ColumnSpec &s : specs) {
        if (!isPlainIdentifier(s.name))
            throw LookupError(QStringLiteral("Nome de coluna inválido \"%1\" no cabeçalho da tabela %2").arg(s.name, table));
        columns << s.name;
    }
    for (++index; index < m_lines.size(); ++index) {
        const QString &line = m_lines.at(index);
        if (line.startsWith(QLatin1Char('*')) || isBlank(line))
            break;
        LookupRow row{columns, {}, index + 1};
        for (const ColumnSpec &s : specs) {
            const QString raw = line.mid(s.start - 1, s.length).trimmed();
            if (raw.isEmpty()) {
                row.values << QVariant();
            } else if (s.type == QLatin1Char('N')) {
                bool ok = false;
                const QVariant v = numberValue(raw, &ok);
                if (!ok)
                    throw LookupError(rowError(table, index + 1, QStringLiteral("número inválido \"%1\" na coluna %2").arg(raw, s.name)));
                row.values << v;
            } else if (s.type == QLatin1Char('D')) {
                const QDate d = QDate::fromString(raw, QStringLiteral("dd/MM/yyyy"));
                if (!d.isValid())
                    throw LookupError(rowError(table, index + 1, QStringLiteral("data inválida \"%1\" na coluna %2").arg(raw, s.name)));
                row.values << d;
            } else {
                row.values << raw;
            }
        }
        section.rows.append(row);
    }
    return section;
}

LookupSection LookupDataFile::readCnae(const QString &table, int &index) const
{
    static const QStringList columns = {QStringLiteral("COD_CNAE"), QStringLiteral("DESCRICAO"), QStringLiteral("GRISCO"),
                                        QStringLiteral("RAT"), QStringLiteral("FPAS"), QStringLiteral("SIMPLES")};
    LookupSection section{table, index + 1, {}, {}};
    QString previousCode;
    for (++index; index < m_lines.size(); ++index) {
        const QString &line = m_lines.at(index);
        if (line.startsWith(QLatin1Char('*')))
            break;
        if (line.isEmpty() || !line.at(0).isDigit())
            continue;
        const int n = line.size();
        const int blank = line.indexOf(QLatin1Char(' '));
        QString code = blank < 0 ? line : line.left(blank);
        code.remove(QLatin1Char('.'));
        if (code == previousCode)
            continue;
        previousCode = code;

        int p = 11; // the description starts in column 12
        while (p < n && !(line.at(p) >= QLatin1Char('1') && line.at(p) <= QLatin1Char('9')))
            ++p;
        const QString description = line.mid(11, p - 11).trimmed();
        int e = p;
        while (e < n && line.at(e) != QLatin1Char(' '))
            ++e;
        QString fpas;
        for (QChar c : line.mid(p, e - p)) {
            if (c.isDigit())
                fpas += c;
        }
        int g = e;
        while (g < n && !line.at(g).isDigit())
            ++g;
        const QString grisco = at(line, g);
        int r = g + 1;
        while (r < n && line.at(r) == QLatin1Char(' '))
            ++r;
        int re = r;
        while (re < n && line.at(re) != QLatin1Char(' '))
            ++re;
        const QString rat = line.mid(r, re - r).replace(QLatin1Char(','), QLatin1Char('.'));
        int s = re;
        while (s < n && line.at(s) == QLatin1Char(' '))
            ++s;
        const QString simples = at(line, s);

        bool okFpas = false, okGrisco = false, okRat = false;
        const qlonglong fpasValue = fpas.toLongLong(&okFpas);
        const int griscoValue = grisco.toInt(&okGrisco);
        const double ratValue = rat.toDouble(&okRat);
        if (!okFpas || !okGrisco || !okRat)
            throw LookupError(rowError(table, index + 1, QStringLiteral("FPAS, grau de risco ou RAT ausente ou inválido")));
        section.rows.append({columns,
                             {code, description, griscoValue, ratValue, fpasValue,
                              simples.isEmpty() ? QVariant() : QVariant(simples)},
                             index + 1});
    }
    return section;
}

LookupSection LookupDataFile::readRubrica(const QString &table, int &index) const
{
    static const QStringList columns = {QStringLiteral("RUBRICA_ESOCIAL"), QStringLiteral("TITULO"),
                                        QStringLiteral("DESCRICAO")};
    LookupSection section{table, index + 1, {}, {}};
    ++index;
    while (index < m_lines.size()) {
        const QString &first = m_lines.at(index);
        if (first.startsWith(QLatin1Char('*')))
            break;
        const int line = index + 1;
        QVariantList values;
        for (int k = 0; k < 3; ++k, ++index)
            values << (index < m_lines.size() ? m_lines.at(index).trimmed() : QString());
        section.rows.append({columns, values, line});
    }
    return section;
}

} // namespace kx::lookup
