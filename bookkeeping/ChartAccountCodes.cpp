#include "bookkeeping/ChartAccountCodes.h"

#include "common/DocumentValidation.h"
#include "common/TextRoutines.h"

namespace kx::chart {

namespace {

QString trimRight(QString text)
{
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

// The code without its "-digit" tail.
QString withoutCheckDigit(const QString &code)
{
    const qsizetype dash = code.indexOf(QLatin1Char('-'));
    return dash < 0 ? code : code.left(dash);
}

QString digitsOf(const QString &text)
{
    QString out;
    for (QChar c : text)
        if (c.isDigit())
            out += c;
    return out;
}

} // namespace

QString maskedText(const QString &typed, const QString &mask)
{
    QString out = mask;
    for (QChar &c : out)
        if (c != QLatin1Char('.'))
            c = QLatin1Char(' ');
    const QString code = withoutCheckDigit(typed.trimmed());
    if (code.contains(QLatin1Char('.'))) {
        const QStringList parts = code.split(QLatin1Char('.'));
        const QStringList widths = mask.split(QLatin1Char('.'));
        int pos = 0;
        for (int i = 0; i < widths.size(); ++i) {
            const QString part = i < parts.size() ? parts.at(i).trimmed() : QString();
            for (int j = 0; j < widths.at(i).size() && j < part.size(); ++j)
                out[pos + j] = part.at(j);
            pos += widths.at(i).size() + 1;
        }
        return out;
    }
    const QString digits = digitsOf(code);
    int d = 0;
    for (qsizetype i = 0; i < out.size() && d < digits.size(); ++i)
        if (mask.at(i) != QLatin1Char('.'))
            out[i] = digits.at(d++);
    return out;
}

QString storedCode(const QString &typed, const QString &mask)
{
    return trimRight(maskedText(typed, mask));
}

int codeGrade(const QString &code, const QString &mask)
{
    const QString text = withoutCheckDigit(code).trimmed();
    int grade = 0;
    for (qsizetype i = 1; i < text.size() && i < 49; ++i) {
        const QChar before = text.at(i - 1);
        if (text.at(i) == QLatin1Char('.') && before != QLatin1Char('.') && before != QLatin1Char(' '))
            ++grade;
    }
    if (text.size() == mask.size())
        ++grade;
    return grade;
}

bool isFullLength(const QString &code, const QString &mask)
{
    return withoutCheckDigit(code).trimmed().size() == mask.size();
}

QString displayCode(const QString &typed, const CodeSettings &settings)
{
    const QString code = storedCode(typed, settings.mask);
    if (isFullLength(code, settings.mask) && settings.checkDigit)
        return code + QLatin1Char('-') + Modulo11(digitsOf(code));
    return code;
}

QString transferTarget(const QString &code, const QString &mask)
{
    const QString cut = code.trimmed().left(mask.size());
    return cut + QLatin1Char('-') + Modulo11(digitsOf(cut));
}

QString editDigits(const QString &stored, bool highestGrade, const CodeSettings &settings)
{
    QString digits = digitsOf(stored);
    if (settings.checkDigit && highestGrade && stored.contains(QLatin1Char('-')))
        digits.chop(1);
    return digits;
}

QString MissingParent::message() const
{
    return QStringLiteral("Não foi encontrado grau anterior: %1, conta: %2, Cadastre e depois retorne.")
        .arg(level)
        .arg(prefix);
}

std::optional<MissingParent> missingParent(const QString &typed, const QString &mask,
                                           const std::function<bool(const QString &)> &exists)
{
    const QString text = storedCode(typed, mask);
    const int grade = codeGrade(text, mask);
    QString collected;
    int level = 0;
    for (QChar c : text) {
        if (c == QLatin1Char(' '))
            break;
        if (c == QLatin1Char('.')) {
            ++level;
            if (level >= grade)
                break;
            const QString prefix = storedCode(collected, mask);
            if (!exists(prefix))
                return MissingParent{level, prefix};
        }
        collected += c;
    }
    return std::nullopt;
}

QString proposeReducedCode(const QString &typedCode, const std::vector<ChartAccount> &chart,
                           int highestGrade, const CodeSettings &settings)
{
    if (!settings.reducedCheckDigit && !settings.groupNumbering) {
        int highest = 0;
        for (const ChartAccount &a : chart) {
            const QString reduz = a.reduz.trimmed();
            if (a.grade != highestGrade || reduz.isEmpty())
                continue;
            if (a.reduz.size() > 4 && a.reduz.at(4) == QLatin1Char('-'))
                continue;
            highest = std::max(highest, reduz.toInt());
        }
        return QString::number(highest + 1);
    }
    const QString code = typedCode.trimmed();
    if (code.isEmpty())
        return {};
    const QChar group = code.front();
    int highest = 0;
    for (const ChartAccount &a : chart) {
        const QString account = a.code.trimmed();
        if (account.isEmpty() || account.front() != group || a.grade != highestGrade)
            continue;
        highest = std::max(highest, a.reduz.trimmed().mid(1, 3).toInt());
    }
    return QString(group) + StrZero(QString::number(highest + 1), 3);
}

QString reducedCodeTakenMessage()
{
    return QStringLiteral("Já existe Código Reduzido com este número, digite outro número");
}

QString reducedDisplay(const QString &typed, const CodeSettings &settings)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return {};
    if (!settings.reducedCheckDigit)
        return AlinhaEsq(QString::number(text.toInt()), 6);
    const QString four = text.left(4);
    return four + QLatin1Char('-') + Modulo11(four);
}

bool reducedCodeTaken(const QString &display, const QString &codeDisplay,
                      const std::vector<ChartAccount> &chart)
{
    const QString wanted = display.trimmed();
    if (wanted.isEmpty())
        return false;
    const QString own = codeDisplay.trimmed().chopped(codeDisplay.trimmed().isEmpty() ? 0 : 1);
    for (const ChartAccount &a : chart) {
        if (a.reduz.trimmed() != wanted)
            continue;
        const QString other = a.code.trimmed();
        if (other.chopped(other.isEmpty() ? 0 : 1) != own)
            return true;
    }
    return false;
}

QString nextCode(const QString &code, const QString &mask)
{
    const QString text = withoutCheckDigit(code).trimmed();
    if (text.size() < mask.size())
        return {};
    const int last = text.right(3).toInt();
    return text.left(text.size() - 3) + StrZero(QString::number(last + 1), 3);
}

OpeningBalance openingBalance(double typed, BalanceSide side, bool balanceShown)
{
    if (!balanceShown)
        return {0, {}};
    // A credit balance typed with its sign stays a credit balance.
    if (typed <= 0)
        return {typed, {}};
    switch (side) {
    case BalanceSide::Debit:
        return {typed, {}};
    case BalanceSide::Credit:
        return {-typed, {}};
    case BalanceSide::None:
        break;
    }
    return {0, QStringLiteral("É obrigatório escolher o tipo")};
}

bool takesOpeningBalance(const QString &code, int grade, int highestGrade)
{
    const QString text = code.trimmed();
    return grade == highestGrade && !text.isEmpty() && text.front() < QLatin1Char('3');
}

} // namespace kx::chart
