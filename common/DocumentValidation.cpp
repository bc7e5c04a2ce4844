#include "common/DocumentValidation.h"

#include "platform/ui/DialogService.h"

#include <QRegularExpression>
#include <QStringList>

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

// 000.000.000-00, 111.111.111-11 and the like pass the check digits but are
// never issued.
bool allSame(const QString &text)
{
    return text.count(text.at(0)) == text.size();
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

// State registrations. Each row is one form a state issues: the digits it
// takes (a pattern over the digits alone) and its check digits. A number is
// valid when any row of its state accepts it.

// How the weighted sum S of a check digit becomes the digit's value v.
enum class Method
{
    Complement, // v = m - S mod m
    Remainder,  // v = S mod m
    TenTimes,   // v = 10·S mod m
    DigitSum,   // products above 9 count the sum of their digits, then m - S mod m
};

struct CheckDigit
{
    int position = 0;             // in the registration's digits, from 1; 0 for none
    const char *weights = nullptr; // one weight per digit, dot-separated
    Method method = Method::Complement;
    int modulus = 11;
    int ten = 0;    // the digit for v = 10
    int eleven = 0; // the digit for v = 11
    int add = 0;    // added to S first
};

struct RegistrationForm
{
    const char *state;
    const char *pattern; // the digits, as a regular expression
    CheckDigit first;
    CheckDigit second;
    // When both are given, the number formed by the digits before the first
    // check digit must lie between them.
    qint64 from = 0;
    qint64 to = 0;
    // A letter the registration must begin with (SP's rural producers).
    char letter = 0;
};

constexpr Method Complement = Method::Complement;
constexpr Method Remainder = Method::Remainder;
constexpr Method TenTimes = Method::TenTimes;
constexpr Method DigitSum = Method::DigitSum;

// Weights 9 down to 2 over the first eight digits, the usual rule.
constexpr const char *NineToTwo = "9.8.7.6.5.4.3.2.0";

const std::vector<RegistrationForm> &registrationForms()
{
    static const std::vector<RegistrationForm> forms = {
        // SEFAZ-AC: the old nine digits and the current thirteen, both from 01.
        {"AC", "01\\d{7}", {9, NineToTwo}, {}},
        {"AC", "01\\d{11}", {12, "4.3.2.9.8.7.6.5.4.3.2.0.0"}, {13, "5.4.3.2.9.8.7.6.5.4.3.2.0"}},
        // SEFAZ-AL: 24, the kind of company (0, 3, 5, 7 or 8), ten times the sum.
        {"AL", "24[03578]\\d{6}", {9, NineToTwo, TenTimes}, {}},
        // SEFAZ-AP: p and d by the range of the number without its digit.
        {"AP", "03\\d{7}", {9, NineToTwo, Complement, 11, 0, 0, 5}, {}, 3000001, 3017000},
        {"AP", "03\\d{7}", {9, NineToTwo, Complement, 11, 0, 1, 9}, {}, 3017001, 3019022},
        {"AP", "03\\d{7}", {9, NineToTwo, Complement, 11, 0, 0, 0}, {}, 3019023, 3999999},
        // SEFAZ-AM: nine digits; the state publishes no prefix.
        {"AM", "\\d{9}", {9, NineToTwo}, {}},
        // SEFAZ-BA, eight digits: the first digit chooses modulus 10 (0-5, 8)
        // or 11 (6, 7, 9); the last digit is computed first and weighs in the other.
        {"BA", "[0-58]\\d{7}", {8, "7.6.5.4.3.2.0.0", Complement, 10}, {7, "8.7.6.5.4.3.0.2", Complement, 10}},
        {"BA", "[679]\\d{7}", {8, "7.6.5.4.3.2.0.0"}, {7, "8.7.6.5.4.3.0.2"}},
        // SEFAZ-BA, nine digits: the second digit chooses the modulus likewise.
        {"BA", "\\d[0-58]\\d{7}", {9, "8.7.6.5.4.3.2.0.0", Complement, 10}, {8, "9.8.7.6.5.4.3.0.2", Complement, 10}},
        {"BA", "\\d[679]\\d{7}", {9, "8.7.6.5.4.3.2.0.0"}, {8, "9.8.7.6.5.4.3.0.2"}},
        // SEFAZ-CE: eight digits and one check digit.
        {"CE", "\\d{9}", {9, NineToTwo}, {}},
        // SEFAZ-DF (Receita do DF): thirteen digits, two check digits; no published prefix.
        {"DF", "\\d{13}", {12, "4.3.2.9.8.7.6.5.4.3.2.0.0"}, {13, "5.4.3.2.9.8.7.6.5.4.3.2.0"}},
        // SEFAZ-ES: eight digits and one check digit.
        {"ES", "\\d{9}", {9, NineToTwo}, {}},
        // SEFAZ-GO: 10, 11 or 15; remainder 0 gives 0, remainder 1 gives 1
        // only between 10103105 and 10119997, else 0.
        {"GO", "1[015]\\d{7}", {9, NineToTwo, Complement, 11, 0, 0}, {}, 0, 10103104},
        {"GO", "1[015]\\d{7}", {9, NineToTwo, Complement, 11, 1, 0}, {}, 10103105, 10119997},
        {"GO", "1[015]\\d{7}", {9, NineToTwo, Complement, 11, 0, 0}, {}, 10119998, 99999999},
        // SEFAZ-MA: 12 and seven digits.
        {"MA", "12\\d{7}", {9, NineToTwo}, {}},
        // SEFAZ-MT: ten digits and one check digit.
        {"MT", "\\d{11}", {11, "3.2.9.8.7.6.5.4.3.2.0"}, {}},
        // SEFAZ-MS: 28 and seven digits.
        {"MS", "28\\d{7}", {9, NineToTwo}, {}},
        // SEF-MG: the first check digit over the number with a zero after the
        // municipality, weights 1 and 2, digits of the products added.
        {"MG", "\\d{13}", {12, "1.2.1.1.2.1.2.1.2.1.2.0.0", DigitSum, 10}, {13, "3.2.11.10.9.8.7.6.5.4.3.2.0"}},
        // SEFA-PA: 15 and seven digits.
        {"PA", "15\\d{7}", {9, NineToTwo}, {}},
        // SER-PB: 16 and seven digits.
        {"PB", "16\\d{7}", {9, NineToTwo}, {}},
        // SEFA-PR: eight digits and two check digits.
        {"PR", "\\d{10}", {9, "3.2.7.6.5.4.3.2.0.0"}, {10, "4.3.2.7.6.5.4.3.2.0"}},
        // SEFAZ-PE: the current nine digits (seven and two check digits), and
        // the old fourteen of CACEPE, where 10 and 11 give 0 and 1.
        {"PE", "\\d{9}", {8, "8.7.6.5.4.3.2.0.0"}, {9, "9.8.7.6.5.4.3.2.0"}},
        {"PE", "18[1-9]\\d{11}", {14, "5.4.3.2.1.9.8.7.6.5.4.3.2.0", Complement, 11, 0, 1}, {}},
        // SEFAZ-PI: 19 and seven digits.
        {"PI", "19\\d{7}", {9, NineToTwo}, {}},
        // SEFAZ-RJ: seven digits and one check digit; no published prefix.
        {"RJ", "\\d{8}", {8, "2.7.6.5.4.3.2.0"}, {}},
        // SET-RN: 20 and the kind (0-3) in nine digits, or 20 and eight in ten;
        // ten times the sum.
        {"RN", "20[0-3]\\d{6}", {9, NineToTwo, TenTimes}, {}},
        {"RN", "20\\d{8}", {10, "10.9.8.7.6.5.4.3.2.0", TenTimes}, {}},
        // SEFAZ-RS: the municipality (001-499) and six digits.
        {"RS", "[0-4]\\d{9}", {10, "2.9.8.7.6.5.4.3.2.0"}, {}},
        // SEFIN-RO: the old nine digits (municipality, five digits, check
        // digit over those five) and the current fourteen; 10 and 11 give 0 and 1.
        {"RO", "[1-9]\\d{8}", {9, "0.0.0.6.5.4.3.2.0", Complement, 11, 0, 1}, {}},
        {"RO", "\\d{14}", {14, "6.5.4.3.2.9.8.7.6.5.4.3.2.0", Complement, 11, 0, 1}, {}},
        // SEFAZ-RR: 24, seven digits, weights 1 to 8, modulus 9.
        {"RR", "24\\d{7}", {9, "1.2.3.4.5.6.7.8.0", Remainder, 9}, {}},
        // SEF-SC: eight digits and one check digit.
        {"SC", "\\d{9}", {9, NineToTwo}, {}},
        // SEFAZ-SP: industry and trade, digits 9 and 12 the last figure of the
        // remainder; rural producers, P and twelve digits with digit 9 only.
        {"SP", "\\d{12}", {9, "1.3.4.5.6.7.8.10.0.0.0.0", Remainder, 11}, {12, "3.2.10.9.8.7.6.5.4.3.2.0", Remainder, 11}},
        {"SP", "0\\d{11}", {9, "1.3.4.5.6.7.8.10.0.0.0.0", Remainder, 11}, {}, 0, 0, 'P'},
        // SEFAZ-SE: eight digits and one check digit.
        {"SE", "\\d{9}", {9, NineToTwo}, {}},
        // SEFAZ-TO: the current nine digits, and the old eleven with 29 and the
        // kind 01, 02, 03 or 99, which the check digit skips.
        {"TO", "\\d{9}", {9, NineToTwo}, {}},
        {"TO", "29(0[123]|99)\\d{7}", {11, "9.8.0.0.7.6.5.4.3.2.0"}, {}},
    };
    return forms;
}

bool checkDigitHolds(const CheckDigit &check, const QString &digits)
{
    const QStringList weights = QString::fromLatin1(check.weights).split(QLatin1Char('.'));
    if (weights.size() != digits.size())
        return false;
    int s = check.add;
    for (int i = 0; i < weights.size(); ++i) {
        const int product = digitAt(digits, i) * weights.at(i).toInt();
        s += check.method == Method::DigitSum && product > 9 ? product - 9 : product;
    }
    const int m = check.modulus;
    const int v = check.method == Method::Remainder ? s % m
                  : check.method == Method::TenTimes ? 10 * s % m
                                                      : m - s % m;
    const int digit = v < 10 ? v : v == 10 ? check.ten : check.eleven;
    return digitAt(digits, check.position - 1) == digit;
}

// The patterns of registrationForms(), in the same order.
const std::vector<QRegularExpression> &formPatterns()
{
    static const std::vector<QRegularExpression> patterns = [] {
        std::vector<QRegularExpression> out;
        for (const RegistrationForm &form : registrationForms())
            out.emplace_back(QRegularExpression::anchoredPattern(QString::fromLatin1(form.pattern)));
        return out;
    }();
    return patterns;
}

bool formAccepts(const RegistrationForm &form, const QRegularExpression &pattern, const QString &registration,
                 const QString &digits)
{
    if (form.letter && !registration.trimmed().startsWith(QLatin1Char(form.letter), Qt::CaseInsensitive))
        return false;
    if (!pattern.match(digits).hasMatch())
        return false;
    if (form.from || form.to) {
        const qint64 base = digits.left(form.first.position - 1).toLongLong();
        if (base < form.from || base > form.to)
            return false;
    }
    for (const CheckDigit &check : {form.first, form.second}) {
        if (check.position > 0 && !checkDigitHolds(check, digits))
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
    if (text.size() != 11 || !allDigits(text) || allSame(text))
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
    if (text.size() != 14 || !isDigit(text.at(12)) || !isDigit(text.at(13)) || allSame(text))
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
    if (state == QLatin1String("CNPJ"))
        return ValidaCNPJ(digits);
    if (state == QLatin1String("CPF"))
        return ValidaCPF(digits);
    const std::vector<RegistrationForm> &forms = registrationForms();
    for (size_t i = 0; i < forms.size(); ++i) {
        if (state == QLatin1String(forms[i].state) && formAccepts(forms[i], formPatterns()[i], registration, digits))
            return true;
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
    // Bradesco's our-number digit: remainder 1 is written "P", remainder 10
    // gives 1 like any other 11 - r, whatever the size of the sum.
    return moduloWith(digits, 2, 7, false, [](const Weighted &w) {
        const int r = w.sum % 11;
        return r == 0 ? QStringLiteral("0") : r == 1 ? QStringLiteral("P") : QString::number(11 - r);
    });
}

