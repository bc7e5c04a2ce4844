#include "common/TextRoutines.h"
#include "common/TextoSemCorte.h"
#include "common/Win1252.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

// Builds a text from code page bytes, as the files hold it.
QString cp(const QByteArray &bytes)
{
    return kx::win1252::decode(bytes);
}

struct FillCase
{
    const char *name;
    QString (*routine)(const QString &, int);
    QString text;
    int n;
    QString expected;
};

class FillTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillTest, GivesTheExpectedText)
{
    const FillCase &c = GetParam();
    EXPECT_EQ(c.routine(c.text, c.n), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Alignment, FillTest,
    ::testing::Values(
        FillCase{"StrZero pads", StrZero, "123", 5, "00123"},
        FillCase{"StrZero never cuts", StrZero, "12345", 4, "12345"},
        FillCase{"StrZero of empty", StrZero, "", 3, "000"},
        FillCase{"StrZero zero width", StrZero, "7", 0, "7"},
        FillCase{"Right shorter text", Right, "abc", 5, "abc"},
        FillCase{"Right last two", Right, "abcxyz", 2, "yz"},
        FillCase{"Right negative", Right, "abc", -1, ""},
        FillCase{"AlinhaEsq pads", AlinhaEsq, "ab", 5, "ab   "},
        FillCase{"AlinhaEsq cuts", AlinhaEsq, "abcxyz", 3, "abc"},
        FillCase{"AlinhaEsq negative", AlinhaEsq, "abc", -2, ""},
        FillCase{"AlinhaDir pads", AlinhaDir, "ab", 5, "   ab"},
        FillCase{"AlinhaDir keeps the left part", AlinhaDir, "abcxyz", 3, "abc"},
        FillCase{"AlinhaDir negative", AlinhaDir, "abc", -5, ""},
        FillCase{"AlinhaDirB twenty of five", AlinhaDirB, "abcde", 25, QString(15, ' ') + "abcde"},
        FillCase{"AlinhaDirB cut", AlinhaDirB, "abcxyz", 10, "abcx"},
        FillCase{"AlinhaDirB nothing left", AlinhaDirB, "abcxyz", 6, ""},
        FillCase{"AlinhaDirB negative", AlinhaDirB, "abc", -9, ""},
        FillCase{"Centraliza odd rest to the right", Centraliza, "ab", 7, "  ab   "},
        FillCase{"Centraliza even", Centraliza, "ab", 6, "  ab  "},
        FillCase{"Centraliza cuts", Centraliza, "abcdef", 4, "abcd"},
        FillCase{"JustificaTexto seven", JustificaTexto, "a b c", 7, "a  b  c"},
        FillCase{"JustificaTexto eight", JustificaTexto, "a b c", 8, "a   b  c"},
        FillCase{"JustificaTexto ten", JustificaTexto, "a b c", 10, "a    b   c"},
        FillCase{"JustificaTexto cuts", JustificaTexto, "abc def", 3, "abc"},
        FillCase{"JustificaTexto no blank", JustificaTexto, "abcdef", 10, "abcdef"},
        FillCase{"JustificaTexto blank out of reach", JustificaTexto, QString(120, 'x') + " y", 130,
                 QString(120, 'x') + " y"}),
    [](const auto &info) { return std::to_string(info.index); });

TEST(FillRoutines, RepeatCharacters)
{
    EXPECT_EQ(Replica('=', 4), "====");
    EXPECT_EQ(Replica('=', 0), "");
    EXPECT_EQ(Replica('=', -3), "");
    EXPECT_EQ(Espacos(3), "   ");
    EXPECT_EQ(Espacos(-1), "");
    EXPECT_EQ(Brancos(2), "  ");
}

TEST(FillRoutines, EspacaLetras)
{
    EXPECT_EQ(EspacaLetras("ABC"), "A B C");
    EXPECT_EQ(EspacaLetras("A"), "A");
    EXPECT_EQ(EspacaLetras(""), "");
}

TEST(FillRoutines, JustificaTextoWidensAWholeLine)
{
    const QString line = "O contador abaixo assinado declara que os livros foram conferidos";
    const QString out = JustificaTexto(line, 80);
    EXPECT_EQ(out.size(), 80);
    EXPECT_EQ(QString(out).simplified(), line); // only blanks were added
    EXPECT_TRUE(out.startsWith("O  ")); // the first gaps grow first
}

struct CleanCase
{
    QString (*routine)(const QString &);
    QString text;
    QString expected;
};

class CleanTest : public ::testing::TestWithParam<CleanCase> {};

TEST_P(CleanTest, GivesTheExpectedText)
{
    const CleanCase &c = GetParam();
    EXPECT_EQ(c.routine(c.text), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cleaning, CleanTest,
    ::testing::Values(
        CleanCase{SoNumeros, "12.345.678/0001-95", "12345678000195"},
        CleanCase{SoNumeros, "", ""},
        CleanCase{SoDigitos, "a1b2c3", "123"},
        CleanCase{TiraPontos, "1.234.567,89", "1234567,89"},
        CleanCase{RemovePontos, "...a..", "a"},
        CleanCase{TiraEspacos, " a b  c ", "abc"},
        CleanCase{RemoveEspaco, "a  b     c ", "a b c "},
        CleanCase{RemoveEspaco, "   ", " "},
        CleanCase{TiraVirgulaHifen, "1,2-3", "123"},
        CleanCase{PontoParaVirgula, "1.5.", "1,5,"},
        CleanCase{VirgulaParaPonto, "1,5,", "1.5."},
        CleanCase{TiraZerosEsq, "", ""},
        CleanCase{TiraZerosEsq, "000", "0"},
        CleanCase{TiraZerosEsq, "0012 ", "12"},
        CleanCase{TiraZerosEsq, " 0 0120\t", "120"},
        CleanCase{TiraZerosEsq, "   ", ""},
        CleanCase{RetiraEnter, "a\r\nb\nc\r\td", "a b c  d"},
        CleanCase{RetiraEnter1, "a\r\nb\nc\r", "a b\nc\r"},
        CleanCase{RetiraEnter2, "a\r\nb\n", "a\r b "},
        CleanCase{RetiraEnter3, "a\r\nb\r", "a \nb "}));

struct FoldCase
{
    QString (*routine)(const QString &);
    QByteArray in;
    QByteArray out;
};

class FoldTest : public ::testing::TestWithParam<FoldCase> {};

TEST_P(FoldTest, FoldsByCode)
{
    const FoldCase &c = GetParam();
    EXPECT_EQ(kx::win1252::encode(c.routine(cp(c.in))), c.out) << c.in.toHex().constData();
}

INSTANTIATE_TEST_SUITE_P(
    Folding, FoldTest,
    ::testing::Values(
        // A\xC7\xC3O = AÇÃO
        FoldCase{TiraAcentos, "A\xC7\xC3O; A|B", "ACAO  A B"},
        FoldCase{TiraAcentos, "\xC0\xC1\xC2\xC3\xC7\xC9\xCA\xCD\xD3\xD4\xD5\xDA", "AAAACEEIOOOU"},
        FoldCase{TiraAcentos, "\xE0\xE1\xE2\xE3\xE7\xE9\xEA\xED\xF3\xF4\xF5\xFA", "aaaaceeiooou"},
        // È Ì Ò Ù Ü Ñ and their small letters are not in the fold
        FoldCase{TiraAcentos, "\xC8\xCC\xD2\xD9\xDC\xD1\xE8\xF1", "\xC8\xCC\xD2\xD9\xDC\xD1\xE8\xF1"},
        FoldCase{TiraAcentos, "$1&2<3=4>5\x83\x87\x93\xBA!", "12345!"},
        FoldCase{TiraAcentos, "N\xAA 1\xB0", "N\xAA 1\xB0"},
        FoldCase{PreparaSefip, "JOS\xC9  DA   SILVA - ME.", "JOSE DA SILVA ME"},
        FoldCase{PreparaSefip, "12.345.678/0001-95", "12345678000195"},
        FoldCase{PreparaSefip, "  /  /    ", ""},
        FoldCase{PreparaSefip, "   .   .   -  ", ""},
        FoldCase{PreparaSefip, "\t RUA (A) N\xBA 5, AP* 3: \xAA\xB0 \r\n", "RUA A N 5 AP 3"},
        FoldCase{PreparaSefip, "A|B;C$D&E<F=G>H\x83\x87\x93", "A BCDEFGH"},
        FoldCase{PreparaSefip, "", ""},
        FoldCase{TiraAcentos, "", ""}));

TEST(PreparaSefip, KeepsAtMost49Characters)
{
    const QString long60 = QString(60, 'A');
    EXPECT_EQ(PreparaSefip(long60), QString(49, 'A'));
    // blanks collapsed inside the first 49 make the result shorter
    const QString spaced = QString(20, 'A') + QString(10, ' ') + QString(30, 'B');
    EXPECT_EQ(PreparaSefip(spaced), QString(20, 'A') + ' ' + QString(19, 'B'));
    // the line break inside passes (only the ends are trimmed)
    EXPECT_EQ(PreparaSefip("A\nB"), "A\nB");
}

TEST(PreparaSefip, TheUncutCleaningKeepsLongTexts)
{
    const QString long75 = QString(75, 'A');
    EXPECT_EQ(PreparaSefipSemCorte(long75), long75);
    EXPECT_EQ(PreparaSefipSemCorte(QStringLiteral(" José  da Silva-Filho. ") + QString(50, 'B')),
              QStringLiteral("Jose da SilvaFilho ") + QString(50, 'B'));
    EXPECT_EQ(PreparaSefipSemCorte(QString(20, 'A') + QString(10, ' ') + QString(30, 'B')),
              QString(20, 'A') + ' ' + QString(30, 'B'));
}

TEST(TextoImpressora, FoldsOnlyForPrintersWithoutAccents)
{
    const QString text = cp("A\xC7\xC3O N\xAA 1\xB0 \xC8");
    for (int rdi : {0, 1, 3}) {
        EXPECT_EQ(kx::win1252::encode(TextoImpressora(text, rdi)), QByteArray("ACAO Na 1o \xC8")) << rdi;
    }
    for (int rdi : {4, 9})
        EXPECT_EQ(TextoImpressora(text, rdi), text) << rdi;
}

TEST(TextoImpressora, ReadsTheInstalledSetting)
{
    const QString text = cp("\xC3");
    int setting = 5;
    setPrinterSettingProvider([&setting] { return setting; });
    EXPECT_EQ(TextoImpressora(text), text);
    setting = 2;
    EXPECT_EQ(TextoImpressora(text), "A");
    setPrinterSettingProvider({});
    EXPECT_EQ(TextoImpressora(text), "A");
}

TEST(ImprimeEm, WritesLinesBlanksAndNeverMovesBack)
{
    QBuffer buffer;
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    int current = 3;
    ImprimeEm(5, 10, current, buffer, "VALOR");
    EXPECT_EQ(current, 5);
    EXPECT_EQ(buffer.data(), QByteArray("\r\r\n\r\n") + QByteArray(9, ' ') + "VALOR");

    buffer.buffer().clear();
    buffer.seek(0);
    ImprimeEm(5, 40, current, buffer, "X");
    EXPECT_EQ(buffer.data(), QByteArray("\r") + QByteArray(39, ' ') + "X");

    buffer.buffer().clear();
    buffer.seek(0);
    ImprimeEm(2, 1, current, buffer, cp("\xC7"));
    EXPECT_EQ(current, 5);
    EXPECT_EQ(buffer.data(), QByteArray("\r\xC7"));

    buffer.buffer().clear();
    buffer.seek(0);
    ImprimeEm(6, -4, current, buffer, "Z");
    EXPECT_EQ(buffer.data(), QByteArray("\r\r\nZ"));
    EXPECT_EQ(current, 6);
}

TEST(ImprimeEm, RaisesWhenTheFileRefusesTheWrite)
{
    QBuffer closed; // never opened: every write fails
    int current = 1;
    EXPECT_THROW(ImprimeEm(1, 1, current, closed, "X"), EInOutError);
}

} // namespace
