#include "cash/BoletoA4.h"
#include "cash/CalculaBol.h"
#include "common/RegistroFixo.h"
#include "common/TextRoutines.h"

#include <QDate>
#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace kx::cash;

namespace {

// The check digits as the banks publish them, written here apart from the
// routines the program uses.

int digit(QChar c)
{
    return c.unicode() - u'0';
}

// Weights 2 and 1 from the right; a two-digit product counts by its digits.
QString luhn(const QString &d)
{
    int sum = 0;
    int w = 2;
    for (int i = int(d.size()) - 1; i >= 0; --i) {
        const int p = digit(d[i]) * w;
        sum += p / 10 + p % 10;
        w = 3 - w;
    }
    return QString::number((10 - sum % 10) % 10);
}

// Weighted sum, weights from `from` up to `to` from the right, again and again.
int weighted(const QString &d, int from, int to)
{
    int sum = 0;
    int w = from;
    for (int i = int(d.size()) - 1; i >= 0; --i) {
        sum += digit(d[i]) * w;
        w = w == to ? from : w + 1;
    }
    return sum;
}

// The general check digit of a bar code: 11 - r, and 1 for 0, 10 and 11.
QString generalDigit(const QString &bar)
{
    const QString d43 = bar.left(4) + bar.mid(5);
    const int dv = 11 - weighted(d43, 2, 9) % 11;
    return QString::number(dv == 0 || dv == 10 || dv == 11 ? 1 : dv);
}

QString mod11OneFor01(const QString &d)
{
    const int r = weighted(d, 2, 9) % 11;
    return r <= 1 ? QStringLiteral("1") : QString::number(11 - r);
}

// Bradesco's: weights 2..7, "0" for remainder 0, "P" for remainder 1,
// otherwise 11 - r (remainder 10 gives 1).
QString bradescoDigit(const QString &d)
{
    const int r = weighted(d, 2, 7) % 11;
    return r == 0 ? QStringLiteral("0") : r == 1 ? QStringLiteral("P") : QString::number(11 - r);
}

// Caixa's: weights 2..9, 11 - r, and 0 when that is above 9.
QString caixaDigit(const QString &d)
{
    const int dv = 11 - weighted(d, 2, 9) % 11;
    return QString::number(dv > 9 ? 0 : dv);
}

// The three fields, the general digit and the factor and value, each field
// closed by its own Luhn digit.
void expectLineOf(const QString &bar, const QString &line)
{
    ASSERT_EQ(line.size(), 54) << line.toStdString();
    const QString free = bar.mid(19);
    const QString f1 = bar.left(4) + free.left(5);
    const QString f2 = free.mid(5, 10);
    const QString f3 = free.mid(15, 10);
    const QString expected = f1.left(5) + "." + f1.mid(5) + luhn(f1) + " " + f2.left(5) + "." + f2.mid(5) + luhn(f2)
                             + " " + f3.left(5) + "." + f3.mid(5) + luhn(f3) + " " + bar.mid(4, 1) + " "
                             + bar.mid(5, 14);
    EXPECT_EQ(line, expected);
}

// A 44-digit code of the bank with the receivable's factor and value, whose
// general digit verifies, and its digitable line.
void expectCodes(const CodigosBoleto &c, const QString &bank, const QString &factor, const QString &value,
                 const QString &free)
{
    ASSERT_EQ(c.barras.size(), 44) << c.barras.toStdString();
    EXPECT_EQ(c.barras.left(4), bank + "9");
    EXPECT_EQ(c.barras.mid(4, 1), generalDigit(c.barras));
    EXPECT_EQ(c.barras.mid(5, 4), factor);
    EXPECT_EQ(c.barras.mid(9, 10), value);
    EXPECT_EQ(c.barras.mid(19), free);
    EXPECT_TRUE(codigoBarrasValido(c.barras));
    expectLineOf(c.barras, c.linha);
}

CodigosBoleto codesOf(const QString &bank, const ContaBoleto &account, qint64 id, int company = 5,
                      const QDate &due = QDate(2024, 3, 20), double value = 1234.5)
{
    const auto rule = regraDoBanco(bank, account);
    EXPECT_NE(rule, nullptr) << bank.toStdString();
    if (!rule)
        return {};
    EXPECT_EQ(rule->recusaConta(account), QString()) << bank.toStdString();
    return rule->codigos({id, due, value}, account, company);
}

const QString Factor20240320 = QString::number(QDate(1997, 10, 7).daysTo(QDate(2024, 3, 20)));

} // namespace

TEST(BoletoFactor, CountsFromTheBaseAndRestartsAtOneThousandOn22February2025)
{
    const struct
    {
        QDate due;
        const char *factor;
    } cases[] = {{{1997, 10, 7}, "0000"},  {{1997, 10, 8}, "0001"},  {{2025, 2, 21}, "9999"},
                 {{2025, 2, 22}, "1000"},  {{2025, 2, 23}, "1001"},  {{2024, 3, 20}, "9661"},
                 {QDate(2025, 2, 22).addDays(8999), "9999"},     {QDate(2025, 2, 22).addDays(9000), "1000"}};
    for (const auto &c : cases)
        EXPECT_EQ(fatorVencimento(c.due), QLatin1String(c.factor)) << c.due.toString().toStdString();
    EXPECT_EQ(fatorVencimento(QDate(1997, 10, 6)), QString());
    EXPECT_EQ(fatorVencimento(QDate()), QString());
}

TEST(BoletoValue, RoundsToCentsBeforeSplittingAndRefusesWhatDoesNotFit)
{
    const struct
    {
        double value;
        const char *piece;
    } cases[] = {{1234.5, "0000123450"}, {0.07, "0000000007"}, {0.995, "0000000100"},
                 {1234.999, "0000123500"}, {0, "0000000000"}, {99999999.99, "9999999999"}, {0.125, "0000000013"},
                 {2.675, "0000000268"}, {10.005, "0000001001"}};
    for (const auto &c : cases)
        EXPECT_EQ(valorBoleto(c.value), QLatin1String(c.piece)) << c.value;
    EXPECT_EQ(valorBoleto(100000000.0), QString());
    EXPECT_EQ(valorBoleto(99999999.995), QString());
    EXPECT_EQ(valorBoleto(-1), QString());
}

// The bank collects the bar code's amount: it is the one printed on the slip
// and written to the remittance file, to the cent, half cents included.
TEST(BoletoValue, BarCodePrintedSlipAndRemittanceFileAgreeToTheCent)
{
    const kx::arquivo::Layout campo{{1, 13, kx::arquivo::Formato::Valor, QStringLiteral("v")}};
    QRandomGenerator rng(20241214);
    for (int i = 0; i < 5000; ++i) {
        // Thousandths, a tenth of them at a half cent.
        const qint64 milesimos = qint64(rng.bounded(100000000)) * 10 + (i % 10 == 0 ? 5 : rng.bounded(10));
        const double v = double(milesimos) / 1000;
        const QString barra = valorBoleto(v);
        ASSERT_EQ(barra.size(), 10) << v;
        EXPECT_EQ(barra, StrZero(SoNumeros(valorNoBoleto(v)), 10)) << v;
        EXPECT_EQ(barra, kx::arquivo::monta(campo, {{QStringLiteral("v"), v}}, 13).texto.right(10)) << v;
    }
}

// Itaú: "6", the company, the key's last four digits; the digit over agency,
// account, portfolio and our-number. Keys 10,000 apart get one our-number.
TEST(BoletoBanks, Itau)
{
    const ContaBoleto account{"1234", "56789", "0", "109", ""};
    const CodigosBoleto c = codesOf("341", account, 123456);
    const QString dac = luhn("1234" "56789" "109" "60053456");
    EXPECT_EQ(c.nossoNum, "60053456-" + dac);
    expectCodes(c, "341", Factor20240320, "0000123450", "109" "60053456" + dac + "1234" "56789" "0" "000");
    EXPECT_EQ(codesOf("341", account, 133456).nossoNum, c.nossoNum);
    EXPECT_EQ(codesOf("341", {" 12", "89 ", "7", "1", ""}, 7, 12).nossoNum.left(8), "60120007");
}

TEST(BoletoBanks, BanestesAndSantanderTakeTheKeyPlus61110000)
{
    for (const QString bank : {"291", "353"}) {
        const ContaBoleto account{"0123", "45678", "9", "001", ""};
        const CodigosBoleto c = codesOf(bank, account, 5);
        const QString dv = mod11OneFor01("61110005");
        EXPECT_EQ(c.nossoNum, "61110005-" + dv);
        expectCodes(c, bank, Factor20240320, "0000123450", "001" "61110005" + dv + "0123" "45678" "9" "000");
    }
}

// Registered collection: the our-number starts "14" as the remittance file
// registers it, and the free field's first constant is "1".
TEST(BoletoBanks, CaixaWithBeneficiaryCode)
{
    const ContaBoleto account{"", "", "", "", "123456"};
    const struct
    {
        qint64 key;
        const char *free15; // the our-number after "14"
    } cases[] = {{1234, "900000000001234"}, {1, "900000000000001"}, {2600000, "900000002600000"}};
    for (const auto &k : cases) {
        SCOPED_TRACE(k.key);
        const QString free15 = QLatin1String(k.free15);
        const CodigosBoleto c = codesOf("104", account, k.key, 5, {2025, 3, 1}, 0.07);
        EXPECT_EQ(c.nossoNum, "14" + free15 + "-" + caixaDigit("14" + free15));
        const QString body = "123456" + caixaDigit("123456") + free15.left(3) + "1" + free15.mid(3, 3) + "4" + free15.mid(6);
        ASSERT_EQ(body.size(), 24);
        expectCodes(c, "104", "1007", "0000000007", body + caixaDigit(body));
    }
    // A seven-digit code is not cut to six.
    EXPECT_TRUE(regraDoBanco("104", {"", "", "", "", "1234567"})->recusaConta({"", "", "", "", "1234567"})
                    .startsWith(QStringLiteral("Código do cedente")));
    EXPECT_EQ(regraDoBanco("104", {"", "", "", "", "  "}), nullptr);
    EXPECT_EQ(regraDoBanco("104", {"", "", "", "", "-."}), nullptr);
}

// The agreement's length chooses the layout whose our-number has 17
// digits: every key fits, 99.999 and beyond.
TEST(BoletoBanks, BancoDoBrasil)
{
    const struct
    {
        const char *agreement;
        qint64 key;
        const char *ourNumber;
        const char *free;
    } cases[] = {
        // Six digits: agreement, the payee's free our-number, service 21.
        {"123456", 1, "00000000000000001", "123456" "00000000000000001" "21"},
        {"123456", 99999, "00000000000099999", "123456" "00000000000099999" "21"},
        {"123456", 2600000, "00000000002600000", "123456" "00000000002600000" "21"},
        {"012345", 7, "00000000000000007", "012345" "00000000000000007" "21"},
        {"12345", 7, "00000000000000007", "012345" "00000000000000007" "21"},
        // Seven digits: six zeros, agreement and ten digits of the key, portfolio.
        {"1234567", 1, "12345670000000001", "000000" "12345670000000001" "18"},
        {"1234567", 99999, "12345670000099999", "000000" "12345670000099999" "18"},
        {"1234567", 2600000, "12345670002600000", "000000" "12345670002600000" "18"},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(std::string(k.agreement) + " " + std::to_string(k.key));
        const ContaBoleto account{"1234", "12345", "", "18", QLatin1String(k.agreement)};
        const CodigosBoleto c = codesOf("001", account, k.key);
        EXPECT_EQ(c.nossoNum, QLatin1String(k.ourNumber));
        expectCodes(c, "001", Factor20240320, "0000123450", QLatin1String(k.free));
    }
    const ContaBoleto eight{"1234", "12345", "", "18", "12345678"};
    EXPECT_TRUE(regraDoBanco("001", eight)->recusaConta(eight).startsWith(QStringLiteral("Convênio")));
}

// One slip worked out by hand, digit by digit: Bradesco, agency 1234,
// portfolio 09, account 1234567, key 7, due 20/03/2024 (factor 9661), 1.234,50.
TEST(BoletoBanks, BradescoSlipWorkedOutByHand)
{
    const CodigosBoleto c = codesOf("237", {"1234", "1234567", "", "09", ""}, 7);
    EXPECT_EQ(c.barras, QStringLiteral("23799966100001234501234090000000000712345670"));
    EXPECT_EQ(c.linha, QStringLiteral("23791.23405 90000.000001 07123.456704 9 96610000123450"));
    EXPECT_EQ(c.nossoNum, QStringLiteral("0900000000007-0"));
}

// The digit is over the portfolio and the eleven digits, for every
// portfolio: remainders 0, 1 ("P") and 10 (1) with portfolios 06 and 09.
TEST(BoletoBanks, BradescoOurNumberDigitOverPortfolioAndNumber)
{
    for (const QString portfolio : {"06", "09"}) {
        for (const int remainder : {0, 1, 10}) {
            SCOPED_TRACE((portfolio + " r" + QString::number(remainder)).toStdString());
            qint64 key = 1;
            while (weighted(portfolio + QString::number(key).rightJustified(11, '0'), 2, 7) % 11 != remainder)
                ++key;
            const QString nn = QString::number(key).rightJustified(11, '0');
            const QString expected = remainder == 0 ? "0" : remainder == 1 ? "P" : "1";
            ASSERT_EQ(bradescoDigit(portfolio + nn), expected);
            const ContaBoleto account{"1234", "1234567", "", portfolio, ""};
            const CodigosBoleto c = codesOf("237", account, key);
            EXPECT_EQ(c.nossoNum, portfolio + nn + "-" + expected);
            expectCodes(c, "237", Factor20240320, "0000123450", "1234" + portfolio + nn + "1234567" "0");
        }
    }
    // Key 1 of portfolio 09: 9 x 7 + 1 x 2 = 65, remainder 10, digit 1.
    EXPECT_EQ(codesOf("237", {"1234", "1234567", "", "09", ""}, 1).nossoNum, "0900000000001-1");
    // Portfolio 06, key 1: 6 x 7 + 1 x 2 = 44, remainder 0.
    EXPECT_EQ(codesOf("237", {"1234", "1234567", "", "06", ""}, 1).nossoNum, "0600000000001-0");
    // A portfolio stored as "9" is portfolio 09.
    const CodigosBoleto stored9 = codesOf("237", {"1234", "1234567", "", "9", ""}, 1);
    const CodigosBoleto stored09 = codesOf("237", {"1234", "1234567", "", "09", ""}, 1);
    EXPECT_EQ(stored9.nossoNum, stored09.nossoNum);
    EXPECT_EQ(stored9.barras, stored09.barras);
}

// Banestes through the ASBACE key.
TEST(BoletoBanks, AsbaceKey)
{
    const auto ourDigits = [](const QString &nn) {
        const auto dv = [](int sum) {
            const int r = sum % 11;
            return r <= 1 ? 0 : 11 - r;
        };
        const int d1 = dv(weighted(nn, 2, 9));
        int sum = d1 * 2;
        for (int i = 0; i < 8; ++i)
            sum += digit(nn[7 - i]) * (3 + i);
        return QString::number(d1) + QString::number(dv(sum));
    };
    const auto key = [](const QString &body) {
        QString k = body + luhn(body);
        for (;;) {
            const int r = weighted(k, 2, 7) % 11;
            if (r != 1)
                return k + QString::number(r == 0 ? 0 : 11 - r);
            k[23] = QChar(u'0' + (digit(k[23]) + 1) % 10);
        }
    };
    for (const qint64 id : {qint64(5), qint64(123), qint64(38889999)}) {
        const QString nn = QString::number(id + 61110000);
        const CodigosBoleto c = codesOf("021", {"", "12.345", "", "", ""}, id);
        EXPECT_EQ(c.nossoNum, nn + "-" + ourDigits(nn));
        const QString asbace = key(nn + "000" "00012345" "2021");
        ASSERT_EQ(asbace.size(), 25);
        expectCodes(c, "021", Factor20240320, "0000123450", asbace);
    }
    EXPECT_EQ(codesOf("021", {"", "1", "", "", ""}, 5).nossoNum.left(9), "61110005-");
    // From key 38890000 the our-number has nine digits and the key 26.
    const CodigosBoleto longer = codesOf("021", {"", "1", "", "", ""}, 38890000);
    EXPECT_EQ(longer.barras.size(), 45);
    EXPECT_FALSE(codigoBarrasValido(longer.barras));
    EXPECT_EQ(regraDoBanco("021", {})->motivoInvalido(longer), "Erro na Chave ASBACE");
    EXPECT_EQ(regraDoBanco("341", {})->motivoInvalido(longer), "código de barras inválido");
}

TEST(BoletoBanks, WithoutARule)
{
    // "389": its free field is not known here, so it gets no codes.
    for (const QString bank : {"756", "999", "", "389"})
        EXPECT_EQ(regraDoBanco(bank, {"1234", "12345", "1", "109", "123456"}), nullptr) << bank.toStdString();
}

TEST(BoletoBanks, CodeCheck)
{
    const CodigosBoleto c = codesOf("341", {"1234", "56789", "0", "109", ""}, 1);
    ASSERT_TRUE(codigoBarrasValido(c.barras));
    QString wrong = c.barras;
    wrong[4] = QChar(u'0' + (digit(wrong[4]) + 1) % 10);
    EXPECT_FALSE(codigoBarrasValido(wrong));
    EXPECT_FALSE(codigoBarrasValido(c.barras.left(43) + "X"));
    EXPECT_FALSE(codigoBarrasValido(c.barras + "0"));
    EXPECT_FALSE(codigoBarrasValido(QString()));
}

// Pieces that are not numeric or do not fit are refused before anything is built.
TEST(BoletoBanks, AccountPiecesThatDoNotFitAreRefused)
{
    const struct
    {
        const char *bank;
        ContaBoleto account;
        const char *refused; // the piece named in the message, or "" when accepted
    } cases[] = {
        {"341", {"1234", "56789", "0", "109", ""}, ""},
        {"341", {"1234", "567890", "0", "109", ""}, "Conta"},
        {"341", {"12A4", "56789", "0", "109", ""}, "Agência"},
        {"341", {"1234", "56789", "X", "109", ""}, "Dígito da conta"},
        {"341", {"1234", "56789", "0", "1090", ""}, "Carteira"},
        {"291", {"1234", "5678-9", "0", "1", ""}, "Conta"},
        {"001", {"1234", "12345", "", "18", "123456"}, ""},
        {"001", {"1234", "1234-5", "", "18", "123456"}, "Conta"},
        {"001", {"1234", "123456789", "", "18", "123456"}, "Conta"},
        {"001", {"1234", "12345", "", "118", "123456"}, "Carteira"},
        {"001", {"1234", "12345", "", "18", "12A456"}, "Convênio"},
        {"001", {"1234", "12345", "", "18", "1234567"}, ""},
        {"001", {"1234", "12345", "", "18", "12345678"}, "Convênio"},
        {"237", {"1234", "1234567", "", "09", ""}, ""},
        {"237", {"1234", "12345678", "", "09", ""}, "Conta"},
        {"237", {"1234", "1234567", "", "109", ""}, "Carteira"},
        {"104", {"", "", "", "", "12345"}, "Código do cedente"},
        {"104", {"", "", "", "", "12A456"}, "Código do cedente"},
        {"021", {"", "12.345.678", "", "", ""}, ""},
        {"021", {"", "123456789", "", "", ""}, "Conta"},
        {"021", {"", "12345B", "", "", ""}, "Conta"},
    };
    for (const auto &c : cases) {
        const auto rule = regraDoBanco(QLatin1String(c.bank), c.account);
        ASSERT_NE(rule, nullptr) << c.bank;
        const QString message = rule->recusaConta(c.account);
        if (!*c.refused)
            EXPECT_EQ(message, QString()) << c.bank << " " << c.account.conta.toStdString();
        else
            EXPECT_TRUE(message.startsWith(QString::fromUtf8(c.refused) + " \"")) << message.toStdString();
    }
}
