#include "bookkeeping/PostingAids.h"

#include "common/NumberFormat.h"
#include "data/LiteralSearch.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrintJob.h"

namespace kx::bookkeeping {

int fillInPoint(const QString &description)
{
    const QString text = description.trimmed();
    const int gap = int(text.indexOf(QLatin1String("  ")));
    const int at = gap >= 0 ? gap + 1 : int(text.size());
    return std::min(at, 199);
}

QString normalizedDescription(const QString &text)
{
    const QString source = text.trimmed().left(199);
    QString out;
    auto isGap = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\r') || c == QLatin1Char('\n'); };
    for (int i = 0; i < source.size(); ++i) {
        const QChar c = source.at(i);
        if (isGap(c) && i > 0 && isGap(source.at(i - 1)))
            continue;
        out += isGap(c) ? QLatin1Char(' ') : c;
    }
    return out.trimmed();
}

kx::data::ConsultaSql standardEntriesQuery(int company, const QString &text, StandardSearch how)
{
    kx::data::ConsultaSql query;
    query.params.insert(QStringLiteral("emp"), company);
    QString sql = QStringLiteral("select * from C_HISTORICO where COD_EMP = :emp and COD_LOTE = 'NNN' ");
    const QString t = text.trimmed();
    if (!t.isEmpty()) {
        bool descriptions = true;
        kx::data::SqlCondition code;
        if (how == StandardSearch::Description) {
            const bool hasDigit = std::any_of(t.cbegin(), t.cend(), [](QChar c) { return c.isDigit(); });
            descriptions = !(t.size() == 3 && hasDigit);
            code = kx::data::containsText(QStringLiteral("COD_HIST"), QStringLiteral("cod"), t);
        } else {
            code = kx::data::equalsText(QStringLiteral("upper(COD_HIST)"), QStringLiteral("cod"), t.toUpper());
        }
        sql += QStringLiteral("and (") + code.sql;
        query.params.insert(code.params);
        if (descriptions) {
            const kx::data::SqlCondition text = kx::data::containsText(QStringLiteral("HISTORICO"), QStringLiteral("hist"), t);
            sql += QStringLiteral(" or ") + text.sql;
            query.params.insert(text.params);
        }
        sql += QStringLiteral(") ");
    }
    query.sql = sql + QStringLiteral("order by COD_LOTE, COD_HIST");
    return query;
}

QList<StandardEntry> findStandardEntries(const Ledger &ledger, const QString &text, StandardSearch how)
{
    const kx::data::ConsultaSql query = standardEntriesQuery(ledger.company, text, how);
    Query q(ledger.database, ledger.transaction);
    q.setSql(query.sql);
    q.setParams(query.params);
    QList<StandardEntry> found;
    for (q.open(); !q.eof(); q.next())
        found << StandardEntry{q.asString(QStringLiteral("COD_HIST")).trimmed(),
                               q.asString(QStringLiteral("HISTORICO")).trimmed(),
                               q.asString(QStringLiteral("CONTAD")).trimmed(),
                               q.asString(QStringLiteral("CONTAC")).trimmed()};
    return found;
}

QString settlementLine(const QString &account, const QString &doc, const QDate &due, double value)
{
    return account.left(20).leftJustified(20) + QLatin1Char(' ') + doc.trimmed().leftJustified(8)
           + QLatin1Char(' ') + due.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("   ")
           + FormatFloat(QStringLiteral("###,###,##0.00"), value);
}

QList<Settlement> settlementsOf(const QString &lines)
{
    QList<Settlement> out;
    for (const QString &line : lines.split(QLatin1Char('\n'))) {
        if (line.trimmed().isEmpty())
            break;
        out << Settlement{line.left(20).trimmed(), line.mid(21, 8).trimmed()};
    }
    return out;
}

void writeEntrySheet(kx::print::TextPrintJob &job, const QString &office)
{
    job.setLinesPerPage(88);
    job.setColumns(96);
    job.setCharsPerInch(12);
    job.setLinesPerInch(8);
    job.open();
    constexpr int margin = 6; // five blanks before every line
    const QString rule(90, QLatin1Char('-'));
    job.print(2, margin, QStringLiteral("PLANILHA DE LANCAMENTOS") + QString(17, QLatin1Char(' ')) + office);
    job.print(4, margin, QStringLiteral("EMPRESA:_____________________________________   DATA:___/___/___   LOTE:______"));
    job.print(6, margin, rule);
    job.print(7, margin, QStringLiteral("|       |   CONTA    |    CONTA   |COD |                                    |            |"));
    job.print(8, margin, QStringLiteral("|_DATA__|___DEBITO___|___CREDITO__|HIS_|_____________HISTORICO______________|___VALOR____|"));
    for (int line = 9; line <= 83; ++line)
        job.print(line, margin,
                  line % 2 ? QStringLiteral("|   /   |            |            |    |                                    |            |")
                           : QStringLiteral("|-------|------------|------------|----|------------------------------------|------------|"));
    job.print(84, margin, rule);
}

QString entryAccountMask(const QString &flag, QChar key, const QString &current, const AccountMaskFlags &company)
{
    if (flag != QLatin1String("N"))
        return current;
    if (!(key >= QLatin1Char('0') && key <= QLatin1Char('9')))
        return {};
    auto yes = [](const QString &column) { return column == QLatin1String("S"); };
    return accountSearchMask(company.mascara, yes(company.mdvconta), yes(company.mcred), yes(company.mdvreduz));
}

} // namespace kx::bookkeeping
