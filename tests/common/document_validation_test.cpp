#include "common/DocumentValidation.h"

#include "tests/common/FakeDialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <vector>

// The check-digit rules as the tax authorities publish them, written here
// independently of the validators under test.
namespace {

using Digits = std::vector<int>;

int weightedSum(const Digits &d, const Digits &weights)
{
    int s = 0;
    for (size_t i = 0; i < weights.size(); ++i)
        s += d[i] * weights[i];
    return s;
}

// The usual modulo-11 digit: remainders 0 and 1 give 0.
int usualDigit(int sum)
{
    const int r = sum % 11;
    return r < 2 ? 0 : 11 - r;
}

QString text(const Digits &d)
{
    QString out;
    for (int v : d)
        out += QChar('0' + v);
    return out;
}

Digits randomDigits(std::mt19937 &rng, int count)
{
    std::uniform_int_distribution<int> digit(0, 9);
    Digits d;
    for (int i = 0; i < count; ++i)
        d.push_back(digit(rng));
    return d;
}

Digits concat(Digits a, const Digits &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

bool digitsOf(const QString &t, Digits &d)
{
    for (QChar c : t) {
        if (c.unicode() < '0' || c.unicode() > '9')
            return false;
        d.push_back(c.unicode() - '0');
    }
    return true;
}

// The CNPJ pair of digits of the first 12 values.
std::pair<int, int> cnpjDigits(const Digits &v)
{
    const int d1 = usualDigit(weightedSum(v, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
    return {d1, usualDigit(weightedSum(v, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3}) + 2 * d1)};
}

bool publicCpf(const QString &t)
{
    if (t.size() != 11)
        return false;
    Digits d;
    if (!digitsOf(t, d))
        return false;
    const int d1 = usualDigit(weightedSum(d, {10, 9, 8, 7, 6, 5, 4, 3, 2}));
    const int d2 = usualDigit(weightedSum(d, {11, 10, 9, 8, 7, 6, 5, 4, 3}) + 2 * d1);
    return d[9] == d1 && d[10] == d2 && t.count(t.at(0)) != t.size();
}

bool publicCnpj(const QString &t)
{
    if (t.size() != 14)
        return false;
    Digits v;
    for (int i = 0; i < 14; ++i) {
        const ushort c = t.at(i).unicode();
        const bool digit = c >= '0' && c <= '9';
        const bool letter = c >= 'A' && c <= 'Z';
        if (!(digit || (letter && i < 12)))
            return false;
        v.push_back(int(c) - 48);
    }
    const auto [d1, d2] = cnpjDigits(v);
    return v[12] == d1 && v[13] == d2 && t.count(t.at(0)) != t.size();
}

bool publicPis(const QString &t)
{
    if (t.size() != 11)
        return false;
    Digits d;
    if (!digitsOf(t, d))
        return false;
    return d[10] == usualDigit(weightedSum(d, {3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
}

// CAEPF: the CNPJ digits of the first 12, plus 12 as a two-digit number.
bool publicCaepf(const QString &t)
{
    if (t.size() != 14)
        return false;
    Digits d;
    if (!digitsOf(t, d))
        return false;
    const auto [d1, d2] = cnpjDigits(d);
    const int expected = (10 * d1 + d2 + 12) % 100;
    return 10 * d[12] + d[13] == expected;
}

QString randomDocument(std::mt19937 &rng, int length, bool letters)
{
    static const QString pool = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::uniform_int_distribution<int> pick(0, letters ? int(pool.size()) - 1 : 9);
    QString out;
    for (int i = 0; i < length; ++i)
        out += pool.at(pick(rng));
    return out;
}

// Makes a random base valid by the rule (so the sample holds many valid ones).
template<typename Valid>
QString withGoodDigits(QString t, int first, int count, Valid valid)
{
    for (int a = 0; a < 100; ++a) {
        QString c = t;
        c[first] = QChar('0' + a / 10);
        if (count == 2)
            c[first + 1] = QChar('0' + a % 10);
        else if (a >= 10)
            break;
        else
            c[first] = QChar('0' + a);
        if (valid(c))
            return c;
    }
    return t;
}

} // namespace

TEST(DocumentValidators, AgreeWithThePublicRulesOnRandomNumbers)
{
    FakeDialogs dialogs;
    std::mt19937 rng(4242);
    int validCpf = 0, validCnpj = 0, validPis = 0, validCaepf = 0, validAlpha = 0;
    for (int i = 0; i < 20000; ++i) {
        QString cpf = randomDocument(rng, 11, false);
        if (i % 2)
            cpf = withGoodDigits(cpf, 9, 2, publicCpf);
        ASSERT_EQ(ValidaCPF(cpf), publicCpf(cpf)) << cpf.toStdString();
        ASSERT_EQ(ValidaIE(cpf, "CPF"), publicCpf(cpf)) << cpf.toStdString();
        validCpf += publicCpf(cpf);

        QString cnpj = randomDocument(rng, 14, false);
        if (i % 2)
            cnpj = withGoodDigits(cnpj, 12, 2, publicCnpj);
        ASSERT_EQ(ValidaCNPJ(cnpj), publicCnpj(cnpj)) << cnpj.toStdString();
        ASSERT_EQ(ValidaIE(cnpj, "CNPJ"), publicCnpj(cnpj)) << cnpj.toStdString();
        validCnpj += publicCnpj(cnpj);

        QString alpha = randomDocument(rng, 12, true) + randomDocument(rng, 2, false);
        if (i % 2)
            alpha = withGoodDigits(alpha, 12, 2, publicCnpj);
        ASSERT_EQ(ValidaCNPJ(alpha), publicCnpj(alpha)) << alpha.toStdString();
        validAlpha += publicCnpj(alpha);

        QString caepf = randomDocument(rng, 14, false);
        if (i % 2)
            caepf = withGoodDigits(caepf, 12, 2, publicCaepf);
        ASSERT_EQ(ValidaCNPJ14(caepf), publicCaepf(caepf)) << caepf.toStdString();
        validCaepf += publicCaepf(caepf);

        QString pis = randomDocument(rng, 11, false);
        if (i % 2)
            pis = withGoodDigits(pis, 10, 1, publicPis);
        ASSERT_EQ(ValidaPIS(pis), publicPis(pis)) << pis.toStdString();
        validPis += publicPis(pis);
    }
    // The sample holds plenty of both kinds.
    for (int count : {validCpf, validCnpj, validPis, validCaepf, validAlpha}) {
        EXPECT_GT(count, 9000);
        EXPECT_LT(count, 12000);
    }
}

TEST(DocumentValidators, RefuseMalformedTextsWithoutFailing)
{
    FakeDialogs dialogs;
    const QStringList bad = {"", " ", "5299822472", "529982247250", "529.982.247-25", "5299822472a",
                             "ABCDEFGHIJK", QString(11, QChar(0x0663)), QString(1000, '9')};
    for (const QString &t : bad) {
        EXPECT_FALSE(ValidaCPF(t)) << t.toStdString();
        EXPECT_FALSE(ValidaPIS(t)) << t.toStdString();
    }
    const QStringList badCnpj = {"", "1122233300018", "112223330001811", "11.222.333/0001-81",
                                 "11222333000I8A", "abcdefghijkl00", "            00", QString(14, QChar(0x00C9))};
    for (const QString &t : badCnpj) {
        EXPECT_FALSE(ValidaCNPJ(t)) << t.toStdString();
        EXPECT_FALSE(ValidaCNPJ14(t)) << t.toStdString();
    }
}

TEST(DocumentValidators, KnownNumbers)
{
    FakeDialogs dialogs;
    EXPECT_TRUE(ValidaCPF("52998224725"));
    EXPECT_FALSE(ValidaCPF("52998224726"));
    EXPECT_TRUE(ValidaCNPJ("11222333000181"));
    EXPECT_FALSE(ValidaCNPJ("11222333000182"));
    // alphanumeric CNPJ: letters count as their code minus 48
    EXPECT_TRUE(ValidaCNPJ("12ABC34501DE35"));
    EXPECT_FALSE(ValidaCNPJ("12abc34501de35"));
    // a CNPJ whose digits are right for the CNPJ rule is not a CAEPF
    EXPECT_FALSE(ValidaCNPJ14("11222333000181"));
    EXPECT_TRUE(ValidaCNPJ14("11222333000193"));
}

TEST(DocumentValidators, RefuseNumbersOfOneRepeatedDigit)
{
    for (char digit = '0'; digit <= '9'; ++digit) {
        const QString cpf(11, QLatin1Char(digit)), cnpj(14, QLatin1Char(digit));
        EXPECT_FALSE(ValidaCPF(cpf)) << cpf.toStdString();
        EXPECT_FALSE(ValidaIE(cpf, "CPF")) << cpf.toStdString();
        EXPECT_FALSE(ValidaCNPJ(cnpj)) << cnpj.toStdString();
        EXPECT_FALSE(ValidaIE(cnpj, "CNPJ")) << cnpj.toStdString();
    }
    EXPECT_FALSE(ValidaIE("111.111.111-11", "CPF"));
    EXPECT_FALSE(ValidaIE("00.000.000/0000-00", "CNPJ"));
}

TEST(ValidaPIS, ShowsTheMessageOnlyForAFilledInvalidNumber)
{
    FakeDialogs dialogs;
    EXPECT_TRUE(ValidaPIS("12056412545"));
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_FALSE(ValidaPIS("   "));
    EXPECT_FALSE(ValidaPIS(""));
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_FALSE(ValidaPIS("12056412546"));
    EXPECT_FALSE(ValidaPIS("1205641254X"));
    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_EQ(dialogs.messages[0].kind, kx::ui::MessageKind::Error);
    EXPECT_EQ(dialogs.messages[0].text, "Valor informado não é válido!");
    EXPECT_EQ(dialogs.messages[0].caption, "Atenção!");
}

// ---- State registrations --------------------------------------------------

namespace {

int pick(std::mt19937 &rng, std::initializer_list<int> values)
{
    std::uniform_int_distribution<size_t> i(0, values.size() - 1);
    return *(values.begin() + i(rng));
}

// One form of a state's registration.
struct StateCase
{
    const char *state;
    std::function<Digits(std::mt19937 &)> make; // a valid number by the public rule
    int checkIndex;                            // a check digit to spoil
};

int number(const Digits &d)
{
    int n = 0;
    for (int v : d)
        n = n * 10 + v;
    return n;
}

// Modulus 10 as BA writes it: a remainder of 0 gives 0.
int tenDigit(int sum)
{
    return sum % 10 == 0 ? 0 : 10 - sum % 10;
}

// BA computes the last digit first; `mod10` chooses the modulus.
Digits bahia(const Digits &d, bool mod10)
{
    const size_t n = d.size();
    Digits down; // n+1 down to 2
    for (size_t i = 0; i < n; ++i)
        down.push_back(int(n + 1 - i));
    auto digit = [mod10](int s) { return mod10 ? tenDigit(s) : usualDigit(s); };
    const int second = digit(weightedSum(d, down));
    Digits up = down;
    for (int &w : up)
        ++w;
    up.push_back(2);
    const int first = digit(weightedSum(concat(d, {second}), up));
    return concat(d, {first, second});
}

int dv11to0(int sum) // 11 - r, with 10 and 11 giving 0
{
    const int d = 11 - sum % 11;
    return d >= 10 ? 0 : d;
}

Digits nineToTwo(const Digits &d) // weights 9..2 over 8 digits, then the usual digit
{
    return concat(d, {usualDigit(weightedSum(d, {9, 8, 7, 6, 5, 4, 3, 2}))});
}

const std::vector<StateCase> &stateCases()
{
    static const std::vector<StateCase> cases = {
        {"AC", [](std::mt19937 &r) {
             Digits d = concat({0, 1}, randomDigits(r, 9));
             d.push_back(dv11to0(weightedSum(d, {4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})));
             d.push_back(dv11to0(weightedSum(d, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})));
             return d;
         }, 11},
        {"AL", [](std::mt19937 &r) {
             Digits d = concat({2, 4, pick(r, {0, 3, 5, 7, 8})}, randomDigits(r, 5));
             const int v = weightedSum(d, {9, 8, 7, 6, 5, 4, 3, 2}) * 10 % 11;
             return concat(d, {v == 10 ? 0 : v});
         }, 8},
        {"AP", [](std::mt19937 &r) {
             // ranges of the state: p and d by the number without its digit
             Digits d;
             int n = 0;
             do {
                 d = concat({0, 3}, randomDigits(r, 6));
                 n = number(d);
             } while (n < 3000001);
             int p = 0, dd = 0;
             if (n >= 3000001 && n <= 3017000) {
                 p = 5;
             } else if (n >= 3017001 && n <= 3019022) {
                 p = 9;
                 dd = 1;
             }
             const int v = 11 - (p + weightedSum(d, {9, 8, 7, 6, 5, 4, 3, 2})) % 11;
             return concat(d, {v == 10 ? 0 : v == 11 ? dd : v});
         }, 8},
        {"AM", [](std::mt19937 &r) {
             Digits d;
             int s = 0;
             do { // any prefix; a sum below 11 gives 11 - sum
                 d = randomDigits(r, 8);
                 s = weightedSum(d, {9, 8, 7, 6, 5, 4, 3, 2});
             } while (s < 2);
             return concat(d, {s < 11 ? 11 - s : usualDigit(s)});
         }, 8},
        // the first digit chooses the modulus
        {"BA", [](std::mt19937 &r) {
             const Digits d = randomDigits(r, 6);
             return bahia(d, d[0] <= 5 || d[0] == 8);
         }, 7},
        // nine digits: the second digit chooses it
        {"BA", [](std::mt19937 &r) {
             const Digits d = randomDigits(r, 7);
             return bahia(d, d[1] <= 5 || d[1] == 8);
         }, 8},
        {"CE", [](std::mt19937 &r) {
             Digits d = randomDigits(r, 8);
             return concat(d, {dv11to0(weightedSum(d, {9, 8, 7, 6, 5, 4, 3, 2}))});
         }, 8},
        {"DF", [](std::mt19937 &r) {
             Digits d = randomDigits(r, 11);
             d.push_back(dv11to0(weightedSum(d, {4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})));
             d.push_back(dv11to0(weightedSum(d, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})));
             return d;
         }, 12},
        {"ES", [](std::mt19937 &r) { return nineToTwo(randomDigits(r, 8)); }, 8},
        {"GO", [](std::mt19937 &r) {
             // Half the sample in the range where a remainder of 1 gives 1.
             const Digits d = r() % 2 ? concat({1, 0, 1, 1}, randomDigits(r, 4))
                                      : concat({1, pick(r, {0, 1, 5})}, randomDigits(r, 6));
             const int n = number(d);
             const int rem = weightedSum(d, {9, 8, 7, 6, 5, 4, 3, 2}) % 11;
             const int one = n >= 10103105 && n <= 10119997 ? 1 : 0;
             return concat(d, {rem == 0 ? 0 : rem == 1 ? one : 11 - rem});
         }, 8},
        {"MA", [](std::mt19937 &r) { return nineToTwo(concat({1, 2}, randomDigits(r, 6))); }, 8},
        {"MT", [](std::mt19937 &r) {
             Digits d = randomDigits(r, 10);
             return concat(d, {usualDigit(weightedSum(d, {3, 2, 9, 8, 7, 6, 5, 4, 3, 2}))});
         }, 10},
        {"MS", [](std::mt19937 &r) {
             Digits d = concat({2, 8}, randomDigits(r, 6));
             const int rem = weightedSum(d, {9, 8, 7, 6, 5, 4, 3, 2}) % 11;
             const int t = rem == 0 ? 0 : 11 - rem;
             return concat(d, {t > 9 ? 0 : t});
         }, 8},
        {"MG", [](std::mt19937 &r) {
             Digits d = randomDigits(r, 11);
             // first digit: a zero after the municipality, weights 1 and 2, digits of the products
             Digits withZero = {d[0], d[1], d[2], 0};
             withZero.insert(withZero.end(), d.begin() + 3, d.end());
             int sum = 0;
             for (size_t i = 0; i < withZero.size(); ++i) {
                 const int product = withZero[i] * (i % 2 == 0 ? 1 : 2);
                 sum += product / 10 + product % 10;
             }
             const int first = (10 - sum % 10) % 10;
             d.push_back(first);
             d.push_back(usualDigit(weightedSum(d, {3, 2, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2})));
             return d;
         }, 11},
        {"PA", [](std::mt19937 &r) { return nineToTwo(concat({1, 5}, randomDigits(r, 6))); }, 8},
        {"PB", [](std::mt19937 &r) {
             Digits d = concat({1, 6}, randomDigits(r, 6));
             return concat(d, {dv11to0(weightedSum(d, {9, 8, 7, 6, 5, 4, 3, 2}))});
         }, 8},
        {"PR", [](std::mt19937 &r) {
             Digits d = randomDigits(r, 8);
             d.push_back(usualDigit(weightedSum(d, {3, 2, 7, 6, 5, 4, 3, 2})));
             d.push_back(usualDigit(weightedSum(d, {4, 3, 2, 7, 6, 5, 4, 3, 2})));
             return d;
         }, 8},
        // the current nine digits: seven and two check digits
        {"PE", [](std::mt19937 &r) {
             Digits d = randomDigits(r, 7);
             d.push_back(usualDigit(weightedSum(d, {8, 7, 6, 5, 4, 3, 2})));
             d.push_back(usualDigit(weightedSum(d, {9, 8, 7, 6, 5, 4, 3, 2})));
             return d;
         }, 7},
        {"PE", [](std::mt19937 &r) {
             std::uniform_int_distribution<int> nonZero(1, 9);
             Digits d = concat({1, 8, nonZero(r)}, randomDigits(r, 10));
             int v = 11 - weightedSum(d, {5, 4, 3, 2, 1, 9, 8, 7, 6, 5, 4, 3, 2}) % 11;
             return concat(d, {v > 9 ? v - 10 : v});
         }, 13},
        {"PI", [](std::mt19937 &r) {
             Digits d = concat({1, 9}, randomDigits(r, 6));
             return concat(d, {dv11to0(weightedSum(d, {9, 8, 7, 6, 5, 4, 3, 2}))});
         }, 8},
        {"RJ", [](std::mt19937 &r) {
             Digits d = randomDigits(r, 7);
             return concat(d, {usualDigit(weightedSum(d, {2, 7, 6, 5, 4, 3, 2}))});
         }, 7},
        {"RN", [](std::mt19937 &r) {
             Digits d = concat({2, 0, pick(r, {0, 1, 2, 3})}, randomDigits(r, 5));
             const int v = weightedSum(d, {9, 8, 7, 6, 5, 4, 3, 2}) * 10 % 11;
             return concat(d, {v == 10 ? 0 : v});
         }, 8},
        {"RN", [](std::mt19937 &r) {
             Digits d = concat({2, 0}, randomDigits(r, 7));
             const int v = weightedSum(d, {10, 9, 8, 7, 6, 5, 4, 3, 2}) * 10 % 11;
             return concat(d, {v == 10 ? 0 : v});
         }, 9},
        {"RS", [](std::mt19937 &r) {
             Digits d = concat({pick(r, {0, 1, 2, 3, 4})}, randomDigits(r, 8));
             return concat(d, {dv11to0(weightedSum(d, {2, 9, 8, 7, 6, 5, 4, 3, 2}))});
         }, 9},
        {"RO", [](std::mt19937 &r) {
             Digits d = randomDigits(r, 13);
             const int v = 11 - weightedSum(d, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}) % 11;
             return concat(d, {v > 9 ? v - 10 : v});
         }, 13},
        {"RR", [](std::mt19937 &r) {
             Digits d = concat({2, 4}, randomDigits(r, 6));
             return concat(d, {weightedSum(d, {1, 2, 3, 4, 5, 6, 7, 8}) % 9});
         }, 8},
        {"SC", [](std::mt19937 &r) { return nineToTwo(randomDigits(r, 8)); }, 8},
        {"SP", [](std::mt19937 &r) {
             Digits d = randomDigits(r, 8);
             d.push_back(weightedSum(d, {1, 3, 4, 5, 6, 7, 8, 10}) % 11 % 10);
             d = concat(d, randomDigits(r, 2));
             d.push_back(weightedSum(d, {3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2}) % 11 % 10);
             return d;
         }, 11},
        {"SE", [](std::mt19937 &r) {
             Digits d = randomDigits(r, 8);
             return concat(d, {dv11to0(weightedSum(d, {9, 8, 7, 6, 5, 4, 3, 2}))});
         }, 8},
        {"TO", [](std::mt19937 &r) { return nineToTwo(randomDigits(r, 8)); }, 8},
        {"TO", [](std::mt19937 &r) {
             static const Digits kinds[] = {{0, 1}, {0, 2}, {0, 3}, {9, 9}};
             std::uniform_int_distribution<int> k(0, 3);
             Digits d = concat(concat({2, 9}, kinds[k(r)]), randomDigits(r, 6));
             Digits counted = {d[0], d[1]};
             counted.insert(counted.end(), d.begin() + 4, d.end());
             return concat(d, {usualDigit(weightedSum(counted, {9, 8, 7, 6, 5, 4, 3, 2}))});
         }, 10},
    };
    return cases;
}

} // namespace

TEST(ValidaIE, AcceptsNumbersBuiltByEachStatesPublicRule)
{
    std::mt19937 rng(1234);
    for (const StateCase &c : stateCases()) {
        for (int i = 0; i < 300; ++i) {
            const Digits valid = c.make(rng);
            const QString number = text(valid);
            ASSERT_TRUE(ValidaIE(number, c.state)) << c.state << " " << number.toStdString();

            // Any other digit in the check position is refused.
            for (int other = 0; other <= 9; ++other) {
                if (other == valid[c.checkIndex])
                    continue;
                Digits spoiled = valid;
                spoiled[c.checkIndex] = other;
                ASSERT_FALSE(ValidaIE(text(spoiled), c.state)) << c.state << " " << text(spoiled).toStdString();
            }
        }
    }
}

TEST(ValidaIE, PunctuationLengthAndExemption)
{
    std::mt19937 rng(99);
    std::multimap<QString, qsizetype> lengths; // a state's forms by length
    for (const StateCase &c : stateCases())
        lengths.emplace(c.state, c.make(rng).size());
    auto isFormLength = [&lengths](const char *state, qsizetype length) {
        const auto [from, to] = lengths.equal_range(state);
        return std::any_of(from, to, [length](const auto &entry) { return entry.second == length; });
    };
    for (const StateCase &c : stateCases()) {
        const QString number = text(c.make(rng));
        const QString masked = MascaraIE(number, c.state);
        EXPECT_TRUE(ValidaIE(masked, c.state)) << c.state << " " << masked.toStdString();
        EXPECT_TRUE(ValidaIE(" " + number + "/", c.state)) << c.state;
        // a digit more or less makes no number of this state, unless another form has that length
        if (!isFormLength(c.state, number.size() + 1))
            EXPECT_FALSE(ValidaIE(number + "0", c.state)) << c.state;
        if (!isFormLength(c.state, number.size() - 1))
            EXPECT_FALSE(ValidaIE(number.left(number.size() - 1), c.state)) << c.state;
        EXPECT_TRUE(ValidaIE("  ISENTO ", c.state)) << c.state;
        EXPECT_FALSE(ValidaIE("isento", c.state)) << c.state;
        EXPECT_FALSE(ValidaIE("", c.state)) << c.state;
        EXPECT_FALSE(ValidaIE(number, "XX")) << c.state;
    }
    EXPECT_TRUE(ValidaIE("ISENTO", "XX"));
}

TEST(ValidaIE, PrefixesAndLengthsOfTheRules)
{
    // AC: nine digits only by the old rule, thirteen by the new, ten by none
    EXPECT_TRUE(ValidaIE("010000003", "AC"));   // 01 + 000000 + digit
    EXPECT_FALSE(ValidaIE("020000003", "AC"));  // must begin with 01
    EXPECT_FALSE(ValidaIE("0100000000", "AC"));
    // SP: the second check digit is required of industry and trade; the
    // rural producer's form, with one, begins with P
    EXPECT_TRUE(ValidaIE("110042490114", "SP"));
    EXPECT_FALSE(ValidaIE("110042490110", "SP"));
    EXPECT_FALSE(ValidaIE("110042491114", "SP"));
    EXPECT_TRUE(ValidaIE("P-01100424.3/002", "SP"));
    EXPECT_TRUE(ValidaIE("p011004243002", "SP"));
    EXPECT_FALSE(ValidaIE("011004243002", "SP"));
    EXPECT_FALSE(ValidaIE("P-01100424.4/002", "SP"));
    // AL: the third digit is a kind of company
    EXPECT_FALSE(ValidaIE("241000003", "AL"));
}

// Each state and form: numbers known valid (published examples, or built by
// the state's rule) and numbers the state never issues.
TEST(ValidaIE, EachStatesFormsTodayValidAndInvalid)
{
    struct Case
    {
        const char *state;
        const char *form;
        std::vector<const char *> valid;
        std::vector<const char *> invalid;
    } cases[] = {
        {"AC", "13 digits", {"01.004.823/001-12"}, {"01.004.823/001-13", "02.004.823/001-12"}},
        {"AL", "9 digits", {"240000048"}, {"240000049", "241000048"}},
        {"AP", "03000001-03017000: p=5, d=0", {"03.012.345-9", "030000020"}, {"030000025", "030123458"}},
        {"AP", "03017001-03019022: p=9, d=1", {"030180009", "030170071"}, {"030180002", "030180007", "030170070"}},
        {"AP", "from 03019023: p=0, d=0", {"030190231", "030500001"}, {"030190236", "030000000"}},
        {"AM", "9 digits, any prefix", {"04.145.871-0", "13.123.456-0"}, {"04.145.871-1"}},
        {"BA", "8 digits, modulus 10 by the first digit", {"123456-63"}, {"123456-10", "123456-64"}},
        {"BA", "8 digits, modulus 11 by the first digit", {"612345-57"}, {"612345-18"}},
        {"BA", "9 digits, modulus 10 by the second digit", {"1000003-06", "1612345-00"}, {"1000003-08"}},
        {"BA", "9 digits, modulus 11 by the second digit", {"0612345-57"}, {"0612345-18", "0612345-56"}},
        {"CE", "9 digits", {"06000001-5", "98765432-2"}, {"06000001-6"}},
        {"DF", "13 digits, any prefix", {"07300001001-09", "08123456789-52"}, {"07300001001-08"}},
        {"ES", "9 digits", {"999.999.99-0", "123.456.78-9"}, {"999.999.99-1"}},
        {"GO", "remainder 1 within 10103105-10119997 gives 1",
         {"10.103.105-1"}, {"10.103.105-0"}},
        {"GO", "remainder 1 elsewhere gives 0, remainder 0 gives 0",
         {"10.987.654-7", "10.120.003-0", "10.103.113-0"}, {"10.120.003-1", "10.103.113-1", "12.987.654-7"}},
        {"MA", "9 digits", {"12000038-5"}, {"12000038-6", "13000038-5"}},
        {"MT", "11 digits", {"0013000001-9"}, {"0013000001-8"}},
        {"MS", "9 digits", {"28312345-1"}, {"28312345-2"}},
        {"MG", "13 digits", {"062.307.904/0081"}, {"062.307.904/0082", "062.307.904/0091"}},
        {"PA", "9 digits", {"15-999999-5"}, {"15-999999-4", "16-999999-5"}},
        {"PB", "9 digits", {"16000001-7"}, {"16000001-8"}},
        {"PR", "10 digits", {"123.45678-50"}, {"123.45678-51", "123.45678-40"}},
        {"PE", "9 digits, two check digits", {"0321418-40", "1234567-97"}, {"0321418-41", "0321418-30"}},
        {"PE", "14 digits", {"18.1.001.0000004-9"}, {"18.1.001.0000004-8", "18.0.001.0000004-9"}},
        {"PI", "9 digits", {"19.301.656-7"}, {"19.301.656-8"}},
        {"RJ", "8 digits, any first digit", {"99.999.99-3", "23.456.78-8"}, {"99.999.99-4"}},
        {"RN", "9 digits", {"20.040.040-1"}, {"20.040.040-2", "20.440.040-1"}},
        {"RN", "10 digits", {"20.0.040.040-0", "2012345670"}, {"20.0.040.040-1"}},
        {"RS", "10 digits", {"224/3658792"}, {"224/3658793"}},
        {"RO", "9 digits", {"101.62521-3"}, {"101.62521-4"}},
        {"RO", "14 digits", {"0000000062521-3"}, {"0000000062521-4"}},
        {"RR", "9 digits", {"24006628-1"}, {"24006628-2"}},
        {"SC", "9 digits", {"251.040.852"}, {"251.040.853"}},
        {"SP", "12 digits", {"110.042.490.114"}, {"110.042.490.115"}},
        {"SP", "rural producer", {"P-01100424.3/002"}, {"P-01100424.2/002", "P-11100424.3/002"}},
        {"SE", "9 digits", {"27123456-3"}, {"27123456-4"}},
        {"TO", "9 digits", {"29022783-6"}, {"29022783-5"}},
        {"TO", "11 digits, kinds 01, 02, 03 and 99",
         {"29010227836", "29020227836", "29030227836", "29990227836"},
         {"29090227836", "29910227836", "29000227836", "29040227836", "29010227835"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.state) + " " + c.form);
        for (const char *number : c.valid)
            EXPECT_TRUE(ValidaIE(number, c.state)) << number;
        for (const char *number : c.invalid)
            EXPECT_FALSE(ValidaIE(number, c.state)) << number;
    }
}

TEST(MascaraIE, FormatsByTheStatesMask)
{
    struct Case
    {
        const char *registration;
        const char *state;
        const char *expected;
    } cases[] = {
        {"123456789", "ES", "123.456.78-9"},
        {"0100482300112", "AC", "01.004.823/001-12"},
        {"110042490114", "SP", "110.042.490.114"},
        {"0623079040081", "MG", "062.307.904/0081"},
        {"18100100000049", "PE", "18.1.001.0000004-9"},
        {"12345678", "BA", "123456-78"},
        {"99999999999999999999", "RS", "999/99999999999"},
        {"99999999999999999999", "TO", "999999999999999"},
        {"123456789", "XX", "1234"},
        {"12", "ES", "12..-"},
        {"", "SC", ".."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MascaraIE(c.registration, c.state), c.expected) << c.state << " " << c.registration;
}

TEST(MascaraIE, EveryStatesFormWithTheFourExtraPlaces)
{
    // Twenty characters fill the state's mask and the four places after it.
    const struct
    {
        const char *state;
        const char *expected;
    } cases[] = {
        {"AC", "12.345.678/901-234567"},
        {"AL", "12.345.678-90123"},
        {"AM", "12.345.678-90123"},
        {"AP", "1234567890123"},
        {"BA", "123456-789012"},
        {"CE", "12345678-90123"},
        {"DF", "12345678901-234567"},
        {"ES", "123.456.78-90123"},
        {"GO", "12.345.678-90123"},
        {"MA", "1234567890123"},
        {"MG", "123.456.789/01234567"},
        {"MS", "1234567890123"},
        {"MT", "12.345.678-90123"},
        {"PA", "12-345678-90123"},
        {"PB", "12345678-90123"},
        {"PE", "12.3.456.7890123-45678"},
        {"PI", "1234567890123"},
        {"PR", "12345678-901234"},
        {"RJ", "12.345.67-89012"},
        {"RN", "12.345.678-90123"},
        {"RO", "123.456789-01234"},
        {"RR", "12345678-90123"},
        {"RS", "123/45678901234"},
        {"SC", "123.456.7890123"},
        {"SE", "123456789-01234"},
        {"SP", "123.456.789.0123456"},
        {"TO", "123456789012345"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MascaraIE("12345678901234567890", c.state), c.expected) << c.state;
}

TEST(CheckDigits, Modulo10)
{
    struct Case
    {
        QString digits;
        const char *expected;
    } cases[] = {
        {"261533", "4"},
        {"0", "0"},
        {"", "0"},
        {"5", "9"},        // 10 -> 1 -> 1000 - 1
        {"49" + QString("99").repeated(55), "3"}, // the sum 1003 passes 1000
    };
    for (const Case &c : cases)
        EXPECT_EQ(Modulo10(c.digits), c.expected) << c.digits.toStdString();
    EXPECT_EQ(Modulo10("12a"), "");
}

TEST(CheckDigits, Modulo11Family)
{
    struct Case
    {
        const char *digits;
        const char *m11, *b, *inv, *zero, *um, *p7;
    } cases[] = {
        // sum 0: the small-sum rules give 11 (weights 2..7: remainder 0 is 0)
        {"0", "1", "1", "1", "11", "11", "0"},
        {"00000", "1", "1", "1", "11", "11", "0"},
        // sum 2 (weight 2 on the last digit)
        {"1", "9", "9", "2", "9", "9", "9"},
        // sum 10
        {"5", "1", "1", "1", "1", "1", "1"},
        // remainder 1 above ten
        {"6", "0", "1", "1", "0", "1", "P"},
        // remainder 0 above ten
        {"28", "1", "1", "1", "0", "1", "0"},
        // remainder 10 under weights 2..7
        {"19", "1", "1", "1", "1", "1", "1"},
        {"12345", "5", "5", "6", "5", "5", "5"},
        {"987654321", "6", "6", "5", "6", "6", "1"},
        {"1234567", "9", "9", "2", "9", "9", "4"},
        {"8", "6", "6", "5", "6", "6", "6"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.digits);
        EXPECT_EQ(Modulo11(c.digits), c.m11);
        EXPECT_EQ(Modulo11B(c.digits), c.b);
        EXPECT_EQ(Modulo11Inv(c.digits), c.inv);
        EXPECT_EQ(Modulo11Zero(c.digits), c.zero);
        EXPECT_EQ(Modulo11Um(c.digits), c.um);
        EXPECT_EQ(Modulo11P7(c.digits), c.p7);
    }
    for (auto routine : {Modulo11, Modulo11B, Modulo11Inv, Modulo11Zero, Modulo11Um, Modulo11P7})
        EXPECT_EQ(routine("12 3"), "");
}
