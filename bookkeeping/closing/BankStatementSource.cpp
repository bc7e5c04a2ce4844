#include "bookkeeping/closing/BankStatementSource.h"

#include "common/TextRoutines.h"
#include "common/Win1252.h"
#include "platform/db/Query.h"
#include "platform/ui/DialogService.h"

#include <QFile>
#include <QRegularExpression>

namespace kx::integration {

using kx::bookkeeping::Ledger;

namespace {

constexpr int SearchWidth = 49; // the first characters where a date or the text is looked for

bool digit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

StatementLine::StatementLine(const QString &raw)
    : m_text(normalise(raw))
{
}

QString StatementLine::normalise(const QString &raw)
{
    QString line = RemovePontos(raw);
    line = RemoveEspaco(RetiraEnter(line.trimmed()));
    line = RemoveEspaco(RetiraEnter1(line.trimmed()));
    line = RemoveEspaco(RetiraEnter2(line.trimmed()));
    line = RemoveEspaco(RetiraEnter3(line.trimmed()));
    return line.trimmed();
}

bool StatementLine::ofMonth(int month, int year) const
{
    return m_text.mid(3, 2) == twoDigits(month) && m_text.mid(6, 4) == QString::number(year);
}

bool StatementLine::mentionsMonth(int month, int year) const
{
    for (int i = 0; i < SearchWidth && i + 3 < m_text.size(); ++i)
        if (m_text[i] == QLatin1Char('/') && m_text[i + 3] == QLatin1Char('/')
            && m_text.mid(i + 1, 2) == twoDigits(month) && m_text.mid(i + 4, 4) == QString::number(year))
            return true;
    return false;
}

int StatementLine::dateSlash() const
{
    for (int i = 0; i < SearchWidth && i + 3 < m_text.size(); ++i)
        if (m_text[i] == QLatin1Char('/') && m_text[i + 3] == QLatin1Char('/'))
            return i;
    return -1;
}

QString StatementLine::dateText() const
{
    const int slash = dateSlash();
    return slash < 2 ? QString() : m_text.mid(slash - 2, 10);
}

QDate StatementLine::date() const
{
    static const QRegularExpression shape(QStringLiteral("^\\d\\d/\\d\\d/\\d\\d\\d\\d$"));
    const QString text = dateText();
    if (!shape.match(text).hasMatch())
        return {};
    return QDate(text.mid(6, 4).toInt(), text.mid(3, 2).toInt(), text.left(2).toInt());
}

bool StatementLine::separatorMode() const
{
    const int comma = int(m_text.indexOf(QLatin1Char(',')));
    const int semicolon = int(m_text.indexOf(QLatin1Char(';')));
    return semicolon >= 0 && (comma < 0 || semicolon < comma);
}

StatementLine::Amount StatementLine::amount() const
{
    static const QRegularExpression decimals(QStringLiteral("\\d,\\d\\d(?!\\d)"));
    static const QRegularExpression number(QStringLiteral("^-?\\d+,\\d\\d$"));
    Amount amount;
    const QRegularExpressionMatch m = decimals.match(m_text);
    if (!m.hasMatch())
        return amount;
    amount.found = true;
    const int comma = int(m.capturedStart()) + 1;
    int start = comma;
    while (start > 0 && m_text[start - 1] != QLatin1Char(' ') && m_text[start - 1] != QLatin1Char(';'))
        --start;
    amount.text = m_text.mid(start, comma + 3 - start);
    if (number.match(amount.text).hasMatch()) {
        amount.valid = true;
        amount.value = QString(amount.text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    }
    return amount;
}

QString StatementLine::piece() const
{
    for (int i = 0; i < SearchWidth && i < m_text.size(); ++i) {
        const QChar c = m_text[i];
        const QChar next = i + 1 < m_text.size() ? m_text[i + 1] : QChar();
        if (c == QLatin1Char(' ') || digit(c) || c == QLatin1Char(',') || c == QLatin1Char('/')
            || (c == QLatin1Char('R') && next == QLatin1Char('$')) || next == QLatin1Char(' '))
            continue;
        const QString text = m_text.mid(i, 50).trimmed();
        return separatorMode() ? text.section(QLatin1Char(';'), 1, 1).trimmed() : text;
    }
    return QString();
}

int StatementLine::match(const QList<KeywordDescription> &descriptions) const
{
    const QString upper = m_text.toUpper();
    for (int i = 0; i < descriptions.size(); ++i)
        for (const QString &keyword : descriptions[i].keywords)
            if (!keyword.isEmpty() && upper.contains(keyword))
                return i;
    return -1;
}

BankStatementSource::BankStatementSource(const QString &file)
    : m_file(file.trimmed())
{
}

QString BankStatementSource::unreadableMessage(const QString &file)
{
    return QStringLiteral("Não foi possível ler o arquivo de extrato %1.").arg(file);
}

QString BankStatementSource::leftOutMessage(const QDate &last, const QStringList &lines)
{
    return QStringLiteral("Linhas do extrato de %1 não lançadas: o histórico da palavra não tem as duas contas no "
                          "Plano de Contas, ou a data ou o valor da linha não é válido. Acerte e importe o mês "
                          "novamente.\r\n")
               .arg(last.toString(QStringLiteral("MM/yyyy")))
           + lines.join(QStringLiteral("\r\n"));
}

QString BankStatementSource::refusal(const Ledger &)
{
    m_lines.clear();
    m_handled = 0;
    if (m_file.isEmpty())
        return QString(); // no file chosen: nothing to post, nothing to say
    QFile file(m_file);
    if (!file.open(QIODevice::ReadOnly))
        return unreadableMessage(m_file);
    const QString text = kx::win1252::decode(file.readAll());
    for (const QString &raw : text.split(QLatin1Char('\n')))
        m_lines.append(StatementLine(raw));
    return QString();
}

int BankStatementSource::firstLineOf(int month, int year) const
{
    for (int i = 0; i < m_lines.size(); ++i)
        if (m_lines[i].mentionsMonth(month, year))
            return i;
    return -1;
}

IntegrationSource::Outcome BankStatementSource::checkMonth(const IntegrationMonth &month)
{
    // A month the file does not hold keeps what was posted for it.
    return firstLineOf(month.month, month.ledger.year) < 0 ? Outcome::SkipMonth : Outcome::Done;
}

void BankStatementSource::beforeMonth(const QList<IntegrationMonth> &passes)
{
    // One statement, one posting: the working company's pass reads it, or
    // the chosen company's in a run of another one.
    m_reader = passes.isEmpty() ? 0 : passes.first().company.code;
    for (const IntegrationMonth &pass : passes)
        if (pass.workingCompany())
            m_reader = pass.company.code;
}

QList<KeywordDescription> BankStatementSource::keywordDescriptions(const Ledger &ledger)
{
    Query q(ledger.database, ledger.transaction);
    q.setSql(QStringLiteral("select * from C_HISTORICO where COD_EMP = :emp and COD_LOTE = 'NNN' order by COD_HIST"));
    q.setParam(QStringLiteral("emp"), ledger.company);
    QList<KeywordDescription> descriptions;
    for (q.open(); !q.eof(); q.next()) {
        KeywordDescription d;
        d.code = q.asString(QStringLiteral("COD_HIST"));
        for (const char *field : {"EXTRATO1", "EXTRATO2", "EXTRATO3", "EXTRATO4"})
            d.keywords << q.asString(QString::fromLatin1(field)).trimmed();
        d.debit = q.asString(QStringLiteral("CONTAD")).trimmed();
        d.credit = q.asString(QStringLiteral("CONTAC")).trimmed();
        d.historico = q.asString(QStringLiteral("HISTORICO")).trimmed();
        descriptions << d;
    }
    return descriptions;
}

IntegrationSource::Outcome BankStatementSource::writeMonth(const IntegrationMonth &month, IntegrationWriter &writer)
{
    const int year = month.ledger.year;
    const int first = firstLineOf(month.month, year);
    if (month.company.code != m_reader || first < 0)
        return Outcome::Done;
    const QList<KeywordDescription> descriptions = keywordDescriptions(month.ledger);
    const QString period = month.last.toString(QStringLiteral("MM/yyyy"));
    const bool branch = !month.company.branchMark().isEmpty();
    QStringList leftOut;
    for (int i = first; i < m_lines.size(); ++i) {
        writer.progress(std::min(++m_handled, int(m_lines.size())), int(m_lines.size()));
        const StatementLine &line = m_lines[i];
        if (!line.ofMonth(month.month, year))
            continue;
        const int found = line.match(descriptions);
        if (found < 0)
            continue;
        const KeywordDescription &d = descriptions[found];
        const StatementLine::Amount amount = line.amount();
        if (!amount.found || (amount.valid && amount.value <= 0))
            continue; // no amount, or money the other way: not this description's
        const QString t = line.piece();
        const QDate date = line.date();
        if (!amount.valid || !date.isValid() || d.debit.isEmpty() || d.credit.isEmpty()
            || !writer.chart().contains(d.debit) || !writer.chart().contains(d.credit)) {
            leftOut << QStringLiteral("%1 %2 %3").arg(line.dateText(), t, amount.text);
            continue;
        }
        writer.startLot();
        IntegrationRow row;
        row.date = date;
        const QString tail = t + QLatin1Char(' ') + period;
        row.historico = d.historico + (branch ? QStringLiteral(" ") : QStringLiteral("  ")) + tail;
        writer.write(row, d.debit, d.credit, amount.value, 0);
        row.historico = d.historico + QStringLiteral("  ") + tail;
        writer.write(row, d.credit, d.debit, 0, amount.value);
    }
    if (!leftOut.isEmpty())
        kx::ui::dialogs().message(kx::ui::MessageKind::Warning, leftOutMessage(month.last, leftOut));
    return Outcome::Done;
}

} // namespace kx::integration
