#include "common/DocumentValidation.h"

#include "platform/ui/DialogService.h"

#include <QStringList>

#include <cstring>

#include <vector>

namespace {

bool isDigit(QChar ch)
{
    return ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
}

bool allDigits(const QString &text)
{
    for (QChar ch : text) {
        if (!isDigit(ch))
            return false;
    }
    return true;
}

int digitAt(const QString &text, int index)
{
    return text.at(index).unicode() - '0';
}

// 11 - (sum mod 11), 0 when that is 10 or 11.
int mod11Digit(int sum)
{
    const int k = 11 - sum % 11;
    return k >= 10 ? 0 : k;
}

// Weighted sum, weights running from the rightmost digit leftwards.
struct Weighted
{
    bool ok = true;
    int sum = 0;
};

Weighted weightedFromRight(const QString &digits, int lowest, int highest, bool descending = false)
{
    Weighted w;
    int weight = descending ? highest : lowest;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (!isDigit(digits.at(i)))
            return {false, 0};
        w.sum += digitAt(digits, int(i)) * weight;
        if (descending)
            weight = weight == lowest ? highest : weight - 1;
        else
            weight = weight == highest ? lowest : weight + 1;
    }
    return w;
}

// State-registration rules: see the layout used by ruleAccepts.
struct StateRules
{
    const char *state;
    std::vector<const char *> rules;
};

const std::vector<StateRules> &stateRules()
{
    static const std::vector<StateRules> table = {
        {"AC", {"1.09.0.E.11.01. .  .  .     01NNNNNNX.14.00", "2.13.0.E.11.02.E.11.01. 01NNNNNNNNNXY.13.14"}},
        {"AL", {"1.09.0.0.11.01. .  .  .     24BNNNNNX.14.00"}},
        {"AP", {"1.09.0.1.11.01. .  .  .     03NNNNNNX.14.00", "2.09.1.1.11.01. .  .  .     03NNNNNNX.14.00",
                "3.09.0.E.11.01. .  .  .     03NNNNNNX.14.00"}},
        {"AM", {"1.09.0.E.11.01. .  .  .     0CNNNNNNX.14.00"}},
        {"BA", {"1.08.0.E.10.02.E.10.03.      NNNNNNYX.14.13", "2.08.0.E.11.02.E.11.03.      NNNNNNYX.14.13"}},
        {"CE", {"1.09.0.E.11.01. .  .  .     0NNNNNNNX.14.13"}},
        {"DF", {"1.13.0.E.11.02.E.11.01. 07DNNNNNNNNXY.13.14"}},
        {"ES", {"1.09.0.E.11.01. .  .  .     0ENNNNNNX.14.00"}},
        {"GO", {"1.09.1.E.11.01. .  .  .     1FNNNNNNX.14.00", "2.09.0.E.11.01. .  .  .     1FNNNNNNX.14.00"}},
        {"MA", {"1.09.0.E.11.01. .  .  .     12NNNNNNX.14.00"}},
        {"MT", {"1.11.0.E.11.01. .  .  .   NNNNNNNNNNX.14.00"}},
        {"MS", {"1.09.0.E.11.01. .  .  .     28NNNNNNX.14.00"}},
        {"MG", {"1.13.0.2.10.10.E.11.11. NNNNNNNNNNNXY.13.14"}},
        {"PA", {"1.09.0.E.11.01. .  .  .     15NNNNNNX.14.00"}},
        {"PB", {"1.09.0.E.11.01. .  .  .     16NNNNNNX.14.00"}},
        {"PR", {"1.10.0.E.11.09.E.11.08.    NNNNNNNNXY.13.14"}},
        {"PE", {"1.14.1.E.11.07. .  .  .18ANNNNNNNNNNX.14.00"}},
        {"PI", {"1.09.0.E.11.01. .  .  .     19NNNNNNX.14.00"}},
        {"RJ", {"1.08.0.E.11.08. .  .  .      GNNNNNNX.14.00"}},
        {"RN", {"1.09.0.0.11.01. .  .  .     20HNNNNNX.14.00"}},
        {"RS", {"1.10.0.E.11.01. .  .  .    INNNNNNNNX.14.00"}},
        // The 14-digit form turns a result of 11 into 1, as the 9-digit one does.
        {"RO", {"1.09.1.E.11.04. .  .  .     ANNNNNNNX.14.00", "2.14.1.E.11.01. .  .  .NNNNNNNNNNNNNX.14.00"}},
        {"RR", {"1.09.0.D.09.05. .  .  .     24NNNNNNX.14.00"}},
        {"SC", {"1.09.0.E.11.01. .  .  .     NNNNNNNNX.14.00"}},
        {"SP", {"1.12.0.D.11.12.D.11.13.  NNNNNNNNXNNY.11.14", "2.12.0.D.11.12. .  .  .  NNNNNNNNXNNN.11.00"}},
        {"SE", {"1.09.0.E.11.01. .  .  .     NNNNNNNNX.14.00"}},
        {"TO", {"1.11.0.E.11.06. .  .  .   29JKNNNNNNX.14.00"}},
        {"CNPJ", {"1.14.0.E.11.21.E.11.22.NNNNNNNNNNNNXY.13.14"}},
        {"CPF", {"1.11.0.E.11.31.E.11.32.   NNNNNNNNNXY.13.14"}},
    };
    return table;
}

const char *weightTable(int code)
{
    switch (code) {
    case 1: case 22: return "06.05.04.03.02.09.08.07.06.05.04.03.02.00";
    case 2: case 21: return "05.04.03.02.09.08.07.06.05.04.03.02.00.00";
    case 3: return "06.05.04.03.02.09.08.07.06.05.04.03.00.02";
    case 4: return "00.00.00.00.00.00.00.00.06.05.04.03.02.00";
    case 5: return "00.00.00.00.00.01.02.03.04.05.06.07.08.00";
    case 6: return "00.00.00.09.08.00.00.07.06.05.04.03.02.00";
    case 7: return "05.04.03.02.01.09.08.07.06.05.04.03.02.00";
    case 8: return "08.07.06.05.04.03.02.07.06.05.04.03.02.00";
    case 9: return "07.06.05.04.03.02.07.06.05.04.03.02.00.00";
    case 10: return "00.01.02.01.01.02.01.02.01.02.01.02.00.00";
    case 11: return "00.03.02.11.10.09.08.07.06.05.04.03.02.00";
    case 12: return "00.00.01.03.04.05.06.07.08.10.00.00.00.00";
    case 13: return "00.00.03.02.10.09.08.07.06.05.04.03.02.00";
    case 31: return "00.00.00.10.09.08.07.06.05.04.03.02.00.00";
    case 32: return "00.00.00.11.10.09.08.07.06.05.04.03.02.00";
    default: return nullptr;
    }
}

bool patternAccepts(QChar pattern, QChar ch)
{
    const char p = char(pattern.unicode());
    if (p == ' ')
        return ch == QLatin1Char(' ');
    if (!isDigit(ch))
        return false;
    const char c = char(ch.unicode());
    auto in = [c](const char *set) { return std::strchr(set, c) != nullptr; };
    switch (p) {
    case 'N': case 'X': case 'Y': return true;
    case 'A': return c != '0';
    case 'B': return in("03578");
    case 'C': return in("47");
    case 'D': return in("34");
    case 'E': return in("08");
    case 'F': return in("015");
    case 'G': return in("1789");
    case 'H': return in("0123");
    case 'I': return in("01234");
    case 'J': return in("09");
    case 'K': return in("1239");
    default: return p >= '0' && p <= '9' && c == p;
    }
}

// Positions (1-based) in a 43-character rule: 3-4 length, 6 parameter,
// 8/10-11/13-14 and 16/18-19/21-22 method, modulus and weights of each check
// digit, 24-37 the pattern, 39-40 and 42-43 the check-digit positions.
bool ruleAccepts(const QString &rule, const QString &digits)
{
    auto field = [&rule](int from, int length) { return rule.mid(from - 1, length); };
    bool ok = false;
    const int length = field(3, 2).toInt(&ok);
    if (!ok || digits.size() != length)
        return false;
    const int p = field(6, 1).toInt(&ok);
    if (!ok)
        return false;

    const QString blankPadded = QString(14 - digits.size(), QLatin1Char(' ')) + digits;
    const QString pattern = field(24, 14);
    for (int i = 0; i < 14; ++i) {
        if (!patternAccepts(pattern.at(i), blankPadded.at(i)))
            return false;
    }

    const QString zeroPadded = QString(14 - digits.size(), QLatin1Char('0')) + digits;
    struct Check
    {
        int methodAt, modulusAt, weightsAt, positionAt;
    };
    for (const Check check : {Check{8, 10, 13, 39}, Check{16, 18, 21, 42}}) {
        const QString weightCode = field(check.weightsAt, 2);
        if (weightCode.trimmed().isEmpty())
            continue;
        const char *weights = weightTable(weightCode.toInt());
        const int m = field(check.modulusAt, 2).toInt(&ok);
        const int position = field(check.positionAt, 2).toInt();
        if (!weights || !ok || m <= 0 || position < 1 || position > 14)
            return false;
        const QStringList w = QString::fromLatin1(weights).split(QLatin1Char('.'));
        int s = 0;
        int r = 0;
        for (int i = 0; i < 14; ++i) {
            const int product = digitAt(zeroPadded, i) * w.at(i).toInt();
            s += product;
            r += product > 9 ? product - 9 : product;
        }
        const char method = char(field(check.methodAt, 1).at(0).unicode());
        int v = -1;
        if (method == 'A' || method == '2')
            s = r;
        if (method == 'B' || method == '0')
            s = 10 * s;
        if (method == 'C' || method == '1')
            s = s + 4 * p + 5;
        if (method == 'D' || method == '0')
            v = s % m;
        if (method == 'E' || method == '1' || method == '2')
            v = m - s % m;
        if (v < 0)
            return false;
        const int digit = v < 10 ? v : (v == 10 ? 0 : p);
        if (blankPadded.at(position - 1) != QChar(u'0' + digit))
            return false;
    }
    return true;
}

const char *displayMask(const QString &state)
{
    static const struct
    {
        const char *states;
        const char *mask;
    } masks[] = {
        {"AC", "**.***.***/***-**"},
        {"AL AM GO MT RN", "**.***.***-*"},
        {"AP MA MS PI", "*********"},
        {"BA", "******-**"},
        {"CE PB RR", "********-*"},
        {"DF", "***********-**"},
        {"ES", "***.***.**-*"},
        {"MG", "***.***.***/****"},
        {"PA", "**-******-*"},
        {"PR", "********-**"},
        {"PE", "**.*.***.*******-*"},
        {"RJ", "**.***.**-*"},
        {"RS", "***/*******"},
        {"RO", "***.******-*"},
        {"SC", "***.***.***"},
        {"SP", "***.***.***.***"},
        {"SE", "*********-*"},
        {"TO", "***********"},
    };
    if (state.size() != 2)
        return nullptr;
    for (const auto &entry : masks) {
        if (QString::fromLatin1(entry.states).split(QLatin1Char(' ')).contains(state))
            return entry.mask;
    }
    return nullptr;
}

// Value of a CNPJ character: its code minus 48, so digits keep their value
// and the letters of the alphanumeric CNPJ count 17 (A) to 42 (Z).
int cnpjValue(QChar ch)
{
    if (isDigit(ch) || (ch >= QLatin1Char('A') && ch <= QLatin1Char('Z')))
        return ch.unicode() - 48;
    return -1;
}

using Rule = QString (*)(const Weighted &);

QString moduloWith(const QString &digits, int lowest, int highest, bool descending, Rule rule)
{
    const Weighted w = weightedFromRight(digits, lowest, highest, descending);
    return w.ok ? rule(w) : QString();
}

// 11 - r, or the given digit for the remainders 0 and 1.
QString elevenMinus(int sum, const char *lowDigit)
{
    const int r = sum % 11;
    return r <= 1 ? QString::fromLatin1(lowDigit) : QString::number(11 - r);
}

} // namespace

bool ValidaCPF(const QString &text)
{
    if (text.size() != 11 || !allDigits(text))
        return false;
    int s1 = 0;
    for (int i = 0; i < 9; ++i)
        s1 += (10 - i) * digitAt(text, i);
    const int k1 = mod11Digit(s1);
    int s2 = 0;
    for (int i = 0; i < 9; ++i)
        s2 += (11 - i) * digitAt(text, i);
    s2 += 2 * k1;
    const int k2 = mod11Digit(s2);
    return digitAt(text, 9) == k1 && digitAt(text, 10) == k2;
}

bool ValidaCNPJ(const QString &text)
{
    if (text.size() != 14 || !isDigit(text.at(12)) || !isDigit(text.at(13)))
        return false;
    static const int w1[12] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    static const int w2[12] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3};
    int s1 = 0;
    int s2 = 0;
    for (int i = 0; i < 12; ++i) {
        const int v = cnpjValue(text.at(i));
        if (v < 0)
            return false;
        s1 += w1[i] * v;
        s2 += w2[i] * v;
    }
    const int k1 = mod11Digit(s1);
    const int k2 = mod11Digit(s2 + 2 * k1);
    return digitAt(text, 12) == k1 && digitAt(text, 13) == k2;
}

bool ValidaCNPJ14(const QString &text)
{
    if (text.size() != 14 || !allDigits(text))
        return false;
    int u = 0;
    int w = 0;
    for (int i = 0; i < 12; ++i) {
        const int d = digitAt(text, i);
        u += (i < 4 ? 6 + i : (i - 4) % 8 + 2) * d;
        w += (i < 5 ? 5 + i : (i - 5) % 8 + 2) * d;
    }
    u %= 11;
    if (u == 10)
        u = 0;
    w = (w + 9 * u) % 11;
    if (w == 10)
        w = 0;
    int t = 10 * u + w + 12;
    if (t > 99)
        t -= 100;
    return t == 10 * digitAt(text, 12) + digitAt(text, 13);
}

bool ValidaPIS(const QString &text)
{
    if (text.trimmed().isEmpty())
        return false;
    bool valid = false;
    if (text.size() == 11 && allDigits(text)) {
        static const int weights[10] = {3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
        int s = 0;
        for (int i = 0; i < 10; ++i)
            s += weights[i] * digitAt(text, i);
        const int r = s % 11;
        valid = (r > 1 ? 11 - r : 0) == digitAt(text, 10);
    }
    if (!valid)
        kx::ui::dialogs().message(kx::ui::MessageKind::Error, QStringLiteral("Valor informado não é válido!"),
                                  QStringLiteral("Atenção!"));
    return valid;
}

bool ValidaIE(const QString &registration, const QString &state)
{
    if (registration.trimmed() == QLatin1String("ISENTO"))
        return true;
    QString digits;
    const QString head = registration.left(30);
    for (QChar ch : head) {
        if (isDigit(ch))
            digits += ch;
    }
    for (const auto &entry : stateRules()) {
        if (state != QLatin1String(entry.state))
            continue;
        for (const char *rule : entry.rules) {
            if (ruleAccepts(QString::fromLatin1(rule), digits))
                return true;
        }
    }
    return false;
}

QString MascaraIE(const QString &registration, const QString &state)
{
    const char *mask = displayMask(state);
    if (!mask)
        return registration.left(4);
    const QString full = QString::fromLatin1(mask) + QStringLiteral("****");
    QString out;
    qsizetype next = 0;
    for (QChar ch : full) {
        if (ch == QLatin1Char('*')) {
            if (next < registration.size())
                out += registration.at(next);
            ++next;
        } else {
            out += ch;
        }
    }
    return out.trimmed();
}

QString Modulo10(const QString &digits)
{
    int s = 0;
    int weight = 2;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (!isDigit(digits.at(i)))
            return QString();
        int product = digitAt(digits, int(i)) * weight;
        if (product > 9)
            product -= 9;
        s += product;
        weight = weight == 2 ? 1 : 2;
    }
    return QString::number(1000 - s).right(1);
}

QString Modulo11(const QString &digits)
{
    return moduloWith(digits, 2, 9, false, [](const Weighted &w) {
        const int r = w.sum % 11;
        return r == 1 ? QStringLiteral("0") : r == 0 ? QStringLiteral("1") : QString::number(11 - r);
    });
}

QString Modulo11B(const QString &digits)
{
    return moduloWith(digits, 2, 9, false, [](const Weighted &w) { return elevenMinus(w.sum, "1"); });
}

QString Modulo11Inv(const QString &digits)
{
    return moduloWith(digits, 2, 9, true, [](const Weighted &w) { return elevenMinus(w.sum, "1"); });
}

QString Modulo11Zero(const QString &digits)
{
    return moduloWith(digits, 2, 9, false, [](const Weighted &w) {
        return w.sum <= 10 ? QString::number(11 - w.sum) : elevenMinus(w.sum, "0");
    });
}

QString Modulo11Um(const QString &digits)
{
    return moduloWith(digits, 2, 9, false, [](const Weighted &w) {
        return w.sum <= 10 ? QString::number(11 - w.sum) : elevenMinus(w.sum, "1");
    });
}

QString Modulo11P7(const QString &digits)
{
    return moduloWith(digits, 2, 7, false, [](const Weighted &w) {
        if (w.sum <= 10)
            return QString::number(11 - w.sum);
        const int r = w.sum % 11;
        if (r == 0)
            return QStringLiteral("0");
        return r == 1 || r == 10 ? QStringLiteral("99") : QString::number(11 - r);
    });
}
