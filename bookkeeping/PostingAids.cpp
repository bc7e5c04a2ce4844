#include "bookkeeping/PostingAids.h"

#include "common/NumberFormat.h"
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

QString accountSearchMask(const QString &mascara, bool checkDigit, bool byReduced, bool reducedCheckDigit)
{
    if (byReduced)
        return reducedCheckDigit ? QStringLiteral("9999-9") : QStringLiteral("999999");
    return mascara + (checkDigit ? QStringLiteral("-9") : QString());
}

ConsultaSql accountSearchQuery(int company, const QString &typed, bool byReduced)
{
    const QString t = typed.trimmed();
    QString condition;
    QVariant value = t;
    if (t.isEmpty() || !t.at(0).isDigit()) {
        condition = QStringLiteral("upper(TITULO) containing cast(:busca as varchar(210))");
        value = t.toUpper();
    } else if (!byReduced) {
        condition = QStringLiteral("N_CONTA = cast(:busca as varchar(210))");
    } else {
        condition = QStringLiteral("REDUZ = cast(:busca as varchar(210))");
        value = t.leftJustified(6, QLatin1Char(' '));
    }
    return {QStringLiteral("select * from C_PLANO where COD_EMP = :emp and ") + condition
                + QStringLiteral(" order by N_CONTA"),
            {{QStringLiteral("emp"), company}, {QStringLiteral("busca"), value}}};
}

ConsultaSql standardEntriesQuery(int company, const QString &text, StandardSearch how)
{
    ConsultaSql query;
    query.params.insert(QStringLiteral("emp"), company);
    QString sql = QStringLiteral("select * from C_HISTORICO where COD_EMP = :emp and COD_LOTE = 'NNN' ");
    const QString t = text.trimmed().toUpper();
    if (!t.isEmpty()) {
        bool descriptions = true;
        QString codeCondition = QStringLiteral("upper(COD_HIST) like cast(:cod as varchar(210))");
        QVariant codeValue = QLatin1Char('%') + t + QLatin1Char('%');
        if (how == StandardSearch::Description) {
            const bool hasDigit = std::any_of(t.cbegin(), t.cend(), [](QChar c) { return c.isDigit(); });
            descriptions = !(t.size() == 3 && hasDigit);
        } else {
            codeCondition = QStringLiteral("upper(COD_HIST) = cast(:cod as varchar(210))");
            codeValue = t;
        }
        sql += QStringLiteral("and (") + codeCondition
               + (descriptions ? QStringLiteral(" or upper(HISTORICO) like cast(:hist as varchar(210))") : QString())
               + QStringLiteral(") ");
        query.params.insert(QStringLiteral("cod"), codeValue);
        if (descriptions)
            query.params.insert(QStringLiteral("hist"), QLatin1Char('%') + t + QLatin1Char('%'));
    }
    query.sql = sql + QStringLiteral("order by COD_LOTE, COD_HIST");
    return query;
}

QList<StandardEntry> findStandardEntries(const Ledger &ledger, const QString &text, StandardSearch how)
{
    const ConsultaSql query = standardEntriesQuery(ledger.company, text, how);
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

} // namespace kx::bookkeeping
