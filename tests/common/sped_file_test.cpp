#include "common/SpedFile.h"
#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "platform/sys/ProgramFolder.h"
#include "tests/support/DeliveryFiles.h"
#include "tests/support/ScriptedDialogs.h"

#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <stdexcept>
#include <vector>

using kx::sped::Campo;
using kx::sped::Escritor;
using kx::sped::Forma;
using kx::sped::Registro;
using kx::sped::Valores;

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A writer over a buffer.
struct Buffer
{
    Buffer() { buffer.open(QIODevice::WriteOnly); }
    QBuffer buffer;
    Escritor escritor{buffer};
    QByteArray bytes() const { return buffer.data(); }
};

const Registro R0000{QStringLiteral("0000"),
                     {{QStringLiteral("LECD"), Forma::Literal},
                      {QStringLiteral("nome"), Forma::Aparado},
                      {QStringLiteral("ano"), Forma::Contagem,
                       [](const Valores &v) { return v.value(QStringLiteral("ano")).toInt() > 2018; }}}};
const Registro R0990{QStringLiteral("0990"), {{QString(), Forma::LinhasDoBloco}}};
const Registro RI001{QStringLiteral("I001"), {{QStringLiteral("0"), Forma::Literal}}};
const Registro RI030{QStringLiteral("I030"),
                     {{QStringLiteral("nome"), Forma::Aparado}, {QString(), Forma::LinhasDoArquivo}}};
const Registro RI990{QStringLiteral("I990"), {{QString(), Forma::LinhasDoBloco}}};
const Registro RJ800{QStringLiteral("J800"), {{QStringLiteral("010"), Forma::Literal}, {QString(), Forma::Literal}}};

} // namespace

TEST(SpedFile, ValueForms)
{
    const struct
    {
        Forma forma;
        QVariant valor;
        const char *texto;
    } cases[] = {
        {Forma::ValorPadrao, 1234.5, "1234,50"},
        {Forma::ValorPadrao, 1234567.891, "1234567,89"},
        {Forma::ValorPadrao, -0.5, "-0,50"},
        {Forma::ValorPadrao, 0.0, "0,00"},
        {Forma::ValorGeral, 1234.5, "1234,5"},
        {Forma::ValorGeral, 100.0, "100"},
        {Forma::ValorGeral, 1234567.25, "1234567,25"},
        {Forma::ValorGeral, -0.1, "-0,1"},
        {Forma::Data, QStringLiteral("31/12/2019"), "31122019"},
        {Forma::Data, QDate(2018, 1, 5), "05012018"},
        {Forma::Contagem, 32, "32"},
        {Forma::Normalizado, QStringLiteral(" 11.222.333/0001-81 "), "11222333000181"},
        {Forma::Aparado, QStringLiteral("  ACME  "), "ACME"},
        {Forma::ComoGravado, QStringLiteral("ES"), "ES"},
        {Forma::ComoGravado, QStringLiteral("  "), "  "},
        // Values never shift or break the line.
        {Forma::Aparado, QStringLiteral("A|B"), "A B"},
        {Forma::ComoGravado, QStringLiteral("LINHA 1\r\nLINHA 2\rX\nY"), "LINHA 1 LINHA 2 X Y"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.texto);
        Buffer b;
        b.escritor.escreve({QStringLiteral("X001"), {{QStringLiteral("v"), c.forma}}}, {{QStringLiteral("v"), c.valor}});
        EXPECT_EQ(b.bytes(), QByteArray("|X001|") + c.texto + "|\r\n");
    }
}

// The amounts of every line are the shared number routines' texts, to the
// digit: halves, the 15-digit reading, the exponent range at both ends.
TEST(SpedFile, AmountsAsTheNumberRoutinesWriteThem)
{
    std::vector<double> values{0.0, -0.0, 0.005, 0.015, 0.125, 1.005, 2.675, 9.995, 99.995, -0.004999, -0.005,
                               1234.5, 0.1 + 0.2, 1e-4, 1.5e-5, 1e-300, 4.9e-324, std::ldexp(1.0, -22),
                               999999999999999.0, 1e15, 1.2345e16, -1e300, 123456789012.345,
                               std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity()};
    std::mt19937_64 random(20241214);
    for (int i = 0; i < 20000; ++i) {
        const double cents = double(std::int64_t(random() % 2000000000000ULL) - 1000000000000LL);
        values.push_back(cents / 100);
        values.push_back(cents / 1000 + 0.0005); // a half at the third decimal
        values.push_back(std::ldexp(double(random() % 100000), int(random() % 80) - 60));
    }
    for (const double v : values) {
        SCOPED_TRACE(QString::number(v, 'g', 17).toStdString());
        EXPECT_EQ(kx::sped::valorPadrao(v), TiraPontos(FormatFloat(QStringLiteral("0.00"), v)).trimmed());
        EXPECT_EQ(kx::sped::valorGeral(v), TiraPontos(FloatToStr(v)).trimmed());
    }
}

TEST(SpedFile, ValuesByName)
{
    Valores v{{QStringLiteral("a"), 1}, {QStringLiteral("b"), 2}, {QStringLiteral("a"), 3}};
    v.insert({{QStringLiteral("c"), QStringLiteral("x")}, {QStringLiteral("b"), 4}});
    EXPECT_EQ(v.value(QStringLiteral("a")).toInt(), 3) << "the later value of a name holds";
    EXPECT_EQ(v.value(QStringLiteral("b")).toInt(), 4);
    EXPECT_EQ(v.value(QStringLiteral("c")).toString(), QStringLiteral("x"));
    EXPECT_FALSE(v.value(QStringLiteral("d")).isValid());
    EXPECT_FALSE(v.contains(QStringLiteral("d")));
    Buffer b;
    b.escritor.escreve({QStringLiteral("X002"),
                        {{QStringLiteral("c"), Forma::Aparado}, {QStringLiteral("a"), Forma::Contagem},
                         {QStringLiteral("c"), Forma::ComoGravado}}},
                       v);
    EXPECT_EQ(b.bytes(), QByteArray("|X002|x|3|x|\r\n")) << "any order, a name twice";
}

TEST(SpedFile, LinesInWindows1252CountedByRecordAndBlock)
{
    Buffer b;
    Escritor &e = b.escritor;
    e.escreve(R0000, {{QStringLiteral("nome"), QStringLiteral(" DIÁRIO ")}, {QStringLiteral("ano"), 2018}});
    e.escreve(R0000, {{QStringLiteral("nome"), QString()}, {QStringLiteral("ano"), 2019}});
    e.escreve(R0990);
    e.escreve(RI001);
    e.escreve(RI990);
    EXPECT_EQ(b.bytes(), QByteArray("|0000|LECD|DI\xC1RIO|\r\n"
                                    "|0000|LECD||2019|\r\n"
                                    "|0990|3|\r\n"
                                    "|I001|0|\r\n"
                                    "|I990|2|\r\n"));
    EXPECT_EQ(e.linhas(), 5);
    EXPECT_EQ(e.linhas(QStringLiteral("0000")), 2);
    EXPECT_EQ(e.linhas(QStringLiteral("J001")), 0);
    EXPECT_EQ(e.linhasDoBloco(QLatin1Char('0')), 3);
    EXPECT_EQ(e.registros(), QStringList({QStringLiteral("0000"), QStringLiteral("0990"), QStringLiteral("I001"),
                                          QStringLiteral("I990")}));
    EXPECT_THROW(e.escreve(R0000, {{QStringLiteral("ano"), 1}}), std::logic_error) << "a value the table names";
}

// An attached document runs over several physical lines and counts as one.
TEST(SpedFile, AttachedTextCountsAsOneLine)
{
    Buffer b;
    b.escritor.escreveAnexo(RJ800, {}, {QStringLiteral("{\\rtf1 a|b"), QStringLiteral("}")}, QStringLiteral("J800FIM"));
    b.escritor.escreveAnexo(RJ800, {}, {}, QStringLiteral("J800FIM"));
    b.escritor.escreve(RI030, {{QStringLiteral("nome"), QStringLiteral("X")}});
    EXPECT_EQ(b.bytes(), QByteArray("|J800|010||{\\rtf1 a|b\r\n}\r\n|J800FIM|\r\n"
                                    "|J800|010|||J800FIM|\r\n"
                                    "|I030|X|#|\r\n"));
    EXPECT_EQ(b.escritor.linhas(), 3);
    EXPECT_EQ(b.escritor.linhas(QStringLiteral("J800")), 2);
    ASSERT_EQ(b.escritor.marcadores().size(), 1);
    EXPECT_EQ(b.escritor.marcadores().at(0).linhaFisica, 4) << "the physical line, past the documents";
    EXPECT_EQ(b.escritor.marcadores().at(0).campo, 3);
}

TEST(SpedFile, Block9FromTheCounts)
{
    Buffer b;
    Escritor &e = b.escritor;
    e.escreve(R0000, {{QStringLiteral("nome"), QStringLiteral("A")}, {QStringLiteral("ano"), 0}});
    e.escreve(R0990);
    e.escreve(RI001);
    e.escreve(RI030, {{QStringLiteral("nome"), QStringLiteral("A")}});
    e.escreve(RI030, {{QStringLiteral("nome"), QStringLiteral("B")}});
    e.escreve(RI990);
    e.fechaBloco9();
    EXPECT_EQ(b.bytes().split('\n').mid(6).join('\n'),
              QByteArray("|9001|0|\r\n"
                         "|9900|0000|1|\r\n"
                         "|9900|0990|1|\r\n"
                         "|9900|I001|1|\r\n"
                         "|9900|I030|2|\r\n"
                         "|9900|I990|1|\r\n"
                         "|9900|9001|1|\r\n"
                         "|9900|9900|9|\r\n"
                         "|9900|9990|1|\r\n"
                         "|9900|9999|1|\r\n"
                         "|9990|12|\r\n"
                         "|9999|18|\r\n"));
    EXPECT_EQ(e.linhas(), 18);
    EXPECT_EQ(b.bytes().count('\n'), 18);
}

// The 9900 lines in the order a file's layout lists its records (the others
// after them, as first written), the count of 9900 itself after 9990 and 9999.
TEST(SpedFile, Block9InTheGivenOrder)
{
    Buffer b;
    Escritor &e = b.escritor;
    e.escreve(RI001);
    e.escreve(RI990);
    e.escreve(RI030, {{QStringLiteral("nome"), QStringLiteral("A")}});
    e.escreve(R0990);
    e.fechaBloco9({QStringLiteral("I001"), QStringLiteral("I030"), QStringLiteral("J001"), QStringLiteral("I990"),
                   QStringLiteral("I030")},
                  Escritor::Conta9900::Depois);
    EXPECT_EQ(b.bytes().split('\n').mid(4).join('\n'),
              QByteArray("|9001|0|\r\n"
                         "|9900|I001|1|\r\n"
                         "|9900|I030|1|\r\n"
                         "|9900|I990|1|\r\n"
                         "|9900|0990|1|\r\n"
                         "|9900|9001|1|\r\n"
                         "|9900|9990|1|\r\n"
                         "|9900|9999|1|\r\n"
                         "|9900|9900|8|\r\n"
                         "|9990|11|\r\n"
                         "|9999|15|\r\n"));
}

// Amounts through the field's own pattern.
TEST(SpedFile, AmountThroughItsPattern)
{
    const struct
    {
        const char *mascara;
        double valor;
        const char *texto;
    } cases[] = {
        {"0.000", 2.5, "2,500"},
        {"0.000000", 1.0 / 3, "0,333333"},
        {"###,###0.00", 1234.5, "1.234,50"},
        {"###,###0.00", 18, "18,00"},
    };
    for (const auto &c : cases) {
        Buffer b;
        Campo campo{QStringLiteral("v"), Forma::Mascara};
        campo.mascara = QString::fromLatin1(c.mascara);
        b.escritor.escreve({QStringLiteral("X001"), {campo}}, {{QStringLiteral("v"), c.valor}});
        EXPECT_EQ(b.bytes(), QByteArray("|X001|") + c.texto + "|\r\n") << c.mascara;
    }
}

class SpedHandOver : public ::testing::Test
{
protected:
    void SetUp() override
    {
        kx::sys::setProgramFolder(program.path());
        kx::sped::Entrega::setUltimaPasta(target.path());
    }
    void TearDown() override { kx::sys::setProgramFolder(QString()); }
    QString file(const QString &name) const { return QDir(program.path()).filePath(name); }
    QTemporaryDir program, target;
};

// Editor.txt keeps the placeholders; Editor2.txt beside it has the file's
// line count in the placeholder fields only.
TEST_F(SpedHandOver, CompletionFillsOnlyThePlaceholderFields)
{
    {
        kx::sped::Entrega entrega;
        entrega.escritor().escreve(RI001);
        entrega.escritor().escreve(RI030, {{QStringLiteral("nome"), QStringLiteral("ACME #2 LTDA")}});
        entrega.escritor().escreve(RI990);
        entrega.conclui();
    }
    EXPECT_EQ(readAll(file(QStringLiteral("Editor.txt"))), QByteArray("|I001|0|\r\n|I030|ACME #2 LTDA|#|\r\n|I990|3|\r\n"));
    EXPECT_EQ(readAll(file(QStringLiteral("Editor2.txt"))),
              QByteArray("|I001|0|\r\n|I030|ACME #2 LTDA|3|\r\n|I990|3|\r\n"));
}

// Every line of the copy ends in CR LF, whatever the line it copies ended in.
TEST_F(SpedHandOver, CompletedCopyEndsEveryLineInCrLf)
{
    QFile source(file(QStringLiteral("origem.txt")));
    ASSERT_TRUE(source.open(QIODevice::WriteOnly));
    source.write("|A|\r\n|B|\n|C|#|\r\n|D|\r\r\n|E|#|\n|F|");
    source.close();
    kx::sped::completaCopia(source.fileName(), file(QStringLiteral("copia.txt")), {{2, 2}, {4, 2}}, 6);
    EXPECT_EQ(readAll(file(QStringLiteral("copia.txt"))), QByteArray("|A|\r\n|B|\r\n|C|6|\r\n|D|\r\r\n|E|6|\r\n|F|\r\n"));
}

// A copy of more than a megabyte: the count goes into marked lines wherever
// they fall, the one the first megabyte ends inside too, and no line is
// lost, doubled or joined.
TEST_F(SpedHandOver, CompletedCopyOfALargeFile)
{
    QByteArray source, expected;
    QList<kx::sped::Escritor::Marcador> marks;
    int straddling = -1;
    for (int n = 0; source.size() < 1300000; ++n) {
        const QByteArray number = QByteArray::number(n);
        const auto line = [&](const char *amount) {
            return "|I250|" + number + "|" + amount + "|D|||HISTORICO DA LINHA " + number + "||";
        };
        // Now and then a line ending in LF alone.
        const QByteArray end = n % 5000 == 7 ? QByteArray("\n") : QByteArray("\r\n");
        const qsizetype megabyte = 1 << 20;
        const bool crossing = source.size() < megabyte && source.size() + line("#").size() + end.size() > megabyte;
        if (crossing)
            straddling = n;
        const bool marked = crossing || n % 9973 == 5;
        const QByteArray text = line(marked ? "#" : "12,34");
        source += text + end;
        QByteArray copy = text;
        if (marked) {
            marks.append({n, 3});
            copy.replace("|#|", "|123456|");
        }
        expected += copy + "\r\n";
    }
    ASSERT_GT(straddling, 0);
    QFile f(file(QStringLiteral("grande.txt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(source + "|9999|fim sem quebra|");
    f.close();
    expected += "|9999|fim sem quebra|\r\n";
    kx::sped::completaCopia(f.fileName(), file(QStringLiteral("grande2.txt")), marks, 123456);
    const QByteArray copy = readAll(file(QStringLiteral("grande2.txt")));
    EXPECT_EQ(copy.size(), expected.size());
    EXPECT_TRUE(copy == expected) << "first difference at byte "
                                  << std::mismatch(copy.begin(), copy.end(), expected.begin(), expected.end()).first
            - copy.begin();
    EXPECT_TRUE(copy.contains("|I250|" + QByteArray::number(straddling) + "|123456|D|"));
}

TEST_F(SpedHandOver, SaveInTheLastFolderCancelAndFailure)
{
    {
        kx::sped::Entrega entrega;
        entrega.escritor().escreve(RI030, {{QStringLiteral("nome"), QStringLiteral("A")}});
        entrega.conclui();
    }
    const QString chosen = QDir(target.path()).filePath(QStringLiteral("ECD.TXT"));
    QFile old(chosen);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("antigo antigo");
    old.close();
    const QString missing = QDir(target.path()).filePath(QStringLiteral("nao/existe.TXT"));
    kx::test::ScriptedDialogs dialogs;
    dialogs.file(chosen).answer(kx::ui::Button::Yes).file(QString()).file(missing).answer(kx::ui::Button::Ok);
    EXPECT_EQ(kx::sped::Entrega::salva(QStringLiteral("ECD.TXT")), chosen);
    EXPECT_EQ(readAll(chosen), QByteArray("|I030|A|1|\r\n")) << "the completed copy, replacing the file";
    EXPECT_EQ(kx::sped::Entrega::salva(QStringLiteral("OUTRO.TXT")), QString());
    EXPECT_FALSE(QFile::exists(QDir(target.path()).filePath(QStringLiteral("OUTRO.TXT"))));
    EXPECT_EQ(kx::sped::Entrega::salva(QStringLiteral("OUTRO.TXT")), QString());
    ASSERT_EQ(dialogs.shown().size(), 5);
    EXPECT_EQ(dialogs.shown().at(0).value, QDir(target.path()).filePath(QStringLiteral("ECD.TXT")));
    EXPECT_EQ(dialogs.shown().at(2).value, QDir(target.path()).filePath(QStringLiteral("OUTRO.TXT")))
        << "the folder of the last save";
    EXPECT_EQ(dialogs.shown().at(4).text, QStringLiteral("Erro ao copiar arquivo Editor.TXT p/ ") + missing);
}

// Last year's book stays as it was when the user declines to replace it and
// when the copy fails half way (a full disk): byte for byte.
TEST_F(SpedHandOver, ExistingFileKeptUntilConfirmedAndAfterAFailedCopy)
{
    {
        kx::sped::Entrega entrega;
        for (int i = 0; i < 500; ++i)
            entrega.escritor().escreve(RI030, {{QStringLiteral("nome"), QStringLiteral("EMPRESA DESTE ANO")}});
        entrega.conclui();
    }
    const QString chosen = QDir(target.path()).filePath(QStringLiteral("ECD.TXT"));
    const QByteArray old("|I030|ANO PASSADO|1|\r\n");
    ASSERT_TRUE(kx::test::writeBytes(chosen, old));
    kx::test::ScriptedDialogs dialogs;
    dialogs.file(chosen).answer(kx::ui::Button::No);
    EXPECT_EQ(kx::sped::Entrega::salva(QStringLiteral("ECD.TXT")), QString());
    EXPECT_EQ(readAll(chosen), old);
    dialogs.file(chosen).answer(kx::ui::Button::Yes).answer(kx::ui::Button::Ok);
    {
        kx::test::FileSizeLimit disk(4096);
        EXPECT_EQ(kx::sped::Entrega::salva(QStringLiteral("ECD.TXT")), QString());
    }
    EXPECT_EQ(readAll(chosen), old);
    ASSERT_EQ(dialogs.shown().size(), 5);
    EXPECT_EQ(dialogs.shown().at(1).text, QStringLiteral("O arquivo %1 já existe. Deseja substituí-lo?").arg(chosen));
    EXPECT_EQ(dialogs.shown().at(4).text, QStringLiteral("Erro ao copiar arquivo Editor.TXT p/ ") + chosen);
    EXPECT_EQ(QDir(target.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("ECD.TXT")});
}

TEST_F(SpedHandOver, SavingOntoTheCompletedCopyKeepsIt)
{
    {
        kx::sped::Entrega entrega;
        entrega.escritor().escreve(RI001);
        entrega.conclui();
    }
    kx::test::ScriptedDialogs dialogs;
    dialogs.file(file(QStringLiteral("Editor2.txt")));
    EXPECT_EQ(kx::sped::Entrega::salva(QStringLiteral("A.TXT")), file(QStringLiteral("Editor2.txt")));
    EXPECT_EQ(readAll(file(QStringLiteral("Editor2.txt"))), QByteArray("|I001|0|\r\n"));
}

TEST_F(SpedHandOver, UnwritableFolderRaises)
{
    kx::sys::setProgramFolder(QDir(program.path()).filePath(QStringLiteral("nao/existe/")));
    EXPECT_THROW(kx::sped::Entrega(), EInOutError);
}

// Records with bars only after each field, the code included, and amounts
// in cents, a half cent to the even one; no value leaves the field empty.
TEST(SpedFile, BarsAfterEachFieldAndAmountsInCents)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    Escritor e(buffer, kx::sped::Moldura::SoDepois);
    const Registro r{QStringLiteral("RTRT"),
                     {{QStringLiteral("a"), Forma::Centavos},
                      {QStringLiteral("b"), Forma::Centavos},
                      {QStringLiteral("c"), Forma::Centavos},
                      {QStringLiteral("d"), Forma::Centavos},
                      {QStringLiteral("e"), Forma::Centavos},
                      {QStringLiteral("f"), Forma::Centavos},
                      {QStringLiteral("nome"), Forma::Normalizado}}};
    e.escreve(r, {{QStringLiteral("a"), 2000.0},
                  {QStringLiteral("b"), 0.125},
                  {QStringLiteral("c"), 0.135},
                  {QStringLiteral("d"), QVariant()},
                  {QStringLiteral("e"), 0.0},
                  {QStringLiteral("f"), -1.005},
                  {QStringLiteral("nome"), QStringLiteral("Lucros Distr.")}});
    e.escreve({QStringLiteral("FIMDirf"), {}});
    EXPECT_EQ(buffer.data(), QByteArray("RTRT|200000|12|14||0|-100|Lucros Distr|\r\nFIMDirf|\r\n"));
}

// Bars only between the code and the fields: an empty field is two bars
// together, an empty last field leaves the bar that opens it; block 9 keeps
// its counts in this frame too, and no line can wait for the file's count.
TEST(SpedFile, BarsOnlyBetweenFields)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    Escritor e(buffer, kx::sped::Moldura::Entre);
    const Registro r{QStringLiteral("0000"),
                     {{QStringLiteral("nome"), Forma::Aparado},
                      {QString(), Forma::Literal},
                      {QStringLiteral("dt"), Forma::Data},
                      {QStringLiteral("v"), Forma::ValorGeral},
                      {QString(), Forma::Literal}}};
    e.escreve(r, {{QStringLiteral("nome"), QStringLiteral(" A|B ")},
                  {QStringLiteral("dt"), QDate(2023, 1, 2)},
                  {QStringLiteral("v"), -1500.5}});
    e.escreve({QStringLiteral("0990"), {{QString(), Forma::LinhasDoBloco}}});
    e.fechaBloco9();
    EXPECT_EQ(buffer.data(), QByteArray("0000|A B||02012023|-1500,5|\r\n0990|2\r\n"
                                        "9001|0\r\n9900|0000|1\r\n9900|0990|1\r\n9900|9001|1\r\n"
                                        "9900|9900|6\r\n9900|9990|1\r\n9900|9999|1\r\n9990|9\r\n9999|11\r\n"));
    EXPECT_THROW(e.escreve({QStringLiteral("9999"), {{QString(), Forma::LinhasDoArquivo}}}), std::logic_error);
}
