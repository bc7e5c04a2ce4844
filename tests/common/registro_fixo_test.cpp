#include "common/RegistroFixo.h"
#include "platform/sys/ProgramFolder.h"
#include "tests/support/DeliveryFiles.h"
#include "tests/support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

using kx::arquivo::Formato;
using kx::arquivo::Layout;

namespace {

std::string s(const QString &text)
{
    return text.toStdString();
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class EditorTxt : public ::testing::Test
{
protected:
    void SetUp() override { kx::sys::setProgramFolder(program.path()); }
    void TearDown() override { kx::sys::setProgramFolder(QString()); }
    QString editor() const { return QDir(program.path()).filePath(QStringLiteral("Editor.txt")); }
    QTemporaryDir program;
};

struct CasoDeLargura
{
    Formato formato;
    int largura;
    QVariant valor;
    const char *texto;
    bool cabe;
};

// Each value alone in a field of its width, followed by a literal.
void confere(std::initializer_list<CasoDeLargura> casos)
{
    for (const auto &c : casos) {
        const Layout l{{1, c.largura, c.formato, QStringLiteral("x")}, {c.largura + 1, 1, Formato::Fixo, QStringLiteral("|")}};
        const auto r = kx::arquivo::monta(l, {{QStringLiteral("x"), c.valor}}, c.largura + 1);
        EXPECT_EQ(r.cabe(), c.cabe) << c.texto;
        EXPECT_EQ(s(r.texto), std::string(c.texto) + "|");
    }
}

} // namespace

// Gaps, overlaps, literals of another width and missing values are faults of
// the table; values that don't fit are reported and the record keeps its width.
TEST(RegistroFixo, TableFaultsThrowAndValuesThatDontFitAreReported)
{
    const Layout gap{{1, 2, Formato::Fixo, QStringLiteral("AB")}, {4, 1, Formato::Brancos, {}}};
    const Layout overlap{{1, 2, Formato::Fixo, QStringLiteral("AB")}, {2, 2, Formato::Brancos, {}}};
    const Layout literal{{1, 3, Formato::Fixo, QStringLiteral("AB")}};
    const Layout missing{{1, 3, Formato::Zeros, QStringLiteral("x")}};
    for (const Layout *l : {&gap, &overlap, &literal, &missing})
        EXPECT_THROW(kx::arquivo::monta(*l, {}, 3), std::logic_error);
    EXPECT_THROW(kx::arquivo::monta({{1, 2, Formato::Brancos, {}}}, {}, 3), std::logic_error);

    const struct
    {
        Formato formato;
        QVariant valor;
        const char *texto;
        bool cabe;
    } cases[] = {
        {Formato::Zeros, QStringLiteral("42"), "00042", true},
        {Formato::Zeros, QStringLiteral("123456"), "12345", false},
        {Formato::ZerosCorta, QStringLiteral("1234567"), "12345", true},
        {Formato::Texto, QStringLiteral("São  J.|x"), "Sao J", true},
        {Formato::Esquerda, QStringLiteral("a\r\nb"), "a  b ", true},
        {Formato::Direita, QStringLiteral("123"), "  123", true},
        {Formato::Direita, QStringLiteral("123456"), "12345", false},
        {Formato::Valor, 1234.5, "23450", false},
        {Formato::Valor, 123.45, "12345", true},
        {Formato::Valor, 0.0, "00000", true},
        {Formato::Valor, -1.0, "00100", false},
        {Formato::Data, QDate(2024, 2, 29), "29022", false},
        {Formato::Data, QDate(), "00000", true},
    };
    for (const auto &c : cases) {
        const Layout l{{1, 5, c.formato, QStringLiteral("x")}, {6, 1, Formato::Fixo, QStringLiteral("|")}};
        const auto r = kx::arquivo::monta(l, {{QStringLiteral("x"), c.valor}}, 6);
        EXPECT_EQ(r.texto.size(), 6) << c.texto;
        EXPECT_EQ(r.cabe(), c.cabe) << c.texto;
        if (c.cabe)
            EXPECT_EQ(s(r.texto), std::string(c.texto) + "|");
        else
            EXPECT_EQ(r.naoCabem, QStringList{QStringLiteral("x")});
    }
}

// Editor.txt goes to the file chosen in the save dialog, replacing it once
// confirmed; a cancelled dialog leaves it in Editor.txt; a failed copy is shown.
TEST_F(EditorTxt, HandOverToTheChosenFile)
{
    kx::arquivo::gravaEditorTxt({QStringLiteral("ÁB"), QStringLiteral("C")});
    EXPECT_EQ(readAll(editor()), QByteArray("\xC1" "B\r\nC\r\n"));
    QTemporaryDir target;
    const QString chosen = QDir(target.path()).filePath(QStringLiteral("CB05030000042.REM"));
    QFile old(chosen);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("antigo");
    old.close();
    const QString missing = QDir(target.path()).filePath(QStringLiteral("nao/existe.REM"));
    {
        kx::test::ScriptedDialogs dialogs;
        dialogs.file(chosen).answer(kx::ui::Button::Yes).file(QString()).file(missing).answer(kx::ui::Button::Ok);
        EXPECT_EQ(s(kx::arquivo::entregaEditorTxt(QStringLiteral("CB05030000042.REM"))), s(chosen));
        EXPECT_EQ(readAll(chosen), readAll(editor()));
        EXPECT_EQ(kx::arquivo::entregaEditorTxt(QStringLiteral("X.REM")), QString());
        EXPECT_EQ(kx::arquivo::entregaEditorTxt(QStringLiteral("X.REM")), QString());
        ASSERT_EQ(dialogs.shown().size(), 5);
        EXPECT_EQ(s(dialogs.shown().at(0).value), "CB05030000042.REM");
        EXPECT_EQ(s(dialogs.shown().at(4).text), "Erro ao copiar arquivo Editor.TXT p/ " + s(missing));
    }
    EXPECT_EQ(readAll(editor()), QByteArray("\xC1" "B\r\nC\r\n"));
}

// Last month's file stays as it was when the user declines to replace it and
// when the copy fails half way (a full disk): byte for byte.
TEST_F(EditorTxt, ExistingFileKeptUntilConfirmedAndAfterAFailedCopy)
{
    kx::arquivo::gravaEditorTxt(QStringList(2000, QStringLiteral("LINHA DESTE MES")));
    QTemporaryDir target;
    const QString chosen = QDir(target.path()).filePath(QStringLiteral("GPS.TXT"));
    const QByteArray old("mes passado\r\n\xC1");
    ASSERT_TRUE(kx::test::writeBytes(chosen, old));
    {
        kx::test::ScriptedDialogs dialogs;
        dialogs.file(chosen).answer(kx::ui::Button::No);
        EXPECT_EQ(kx::arquivo::entregaEditorTxt(QStringLiteral("GPS.TXT")), QString());
        EXPECT_EQ(readAll(chosen), old);
        ASSERT_EQ(dialogs.shown().size(), 2);
        EXPECT_EQ(s(dialogs.shown().at(1).text), "O arquivo " + s(chosen) + " já existe. Deseja substituí-lo?");
    }
    {
        kx::test::ScriptedDialogs dialogs;
        dialogs.file(chosen).answer(kx::ui::Button::Yes).answer(kx::ui::Button::Ok);
        {
            kx::test::FileSizeLimit disk(4096);
            EXPECT_EQ(kx::arquivo::entregaEditorTxt(QStringLiteral("GPS.TXT")), QString());
        }
        EXPECT_EQ(readAll(chosen), old);
        ASSERT_EQ(dialogs.shown().size(), 3);
        EXPECT_EQ(s(dialogs.shown().at(2).text), "Erro ao copiar arquivo Editor.TXT p/ " + s(chosen));
    }
    EXPECT_EQ(QDir(target.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("GPS.TXT")});
}

// The kinds of the state files: numbers from normalised texts, the exempt
// registration, the series "1A", dates yyyymmdd and whole units worked out on
// the decimal value (rounded half to even, or cut).
TEST(RegistroFixo, StateFileKinds)
{
    confere({
        {Formato::Digitos, 14, QStringLiteral("123.456.789-01"), "00012345678901", true},
        {Formato::Digitos, 14, QString(), "00000000000000", true},
        {Formato::Digitos, 3, QStringLiteral("1234"), "123", false},
        {Formato::Numero, 6, QStringLiteral("123456789"), "456789", true},
        {Formato::Numero, 6, QStringLiteral("57"), "000057", true},
        {Formato::Inscricao, 14, QString(), "ISENTO        ", true},
        {Formato::Inscricao, 14, QStringLiteral(" ./- "), "ISENTO        ", true},
        {Formato::Inscricao, 14, QStringLiteral("110.042.490.114"), "110042490114  ", true},
        {Formato::Serie, 3, QStringLiteral("1A "), "1  ", true},
        {Formato::Serie, 3, QStringLiteral("U"), "U  ", true},
        {Formato::Serie, 3, QStringLiteral("1-B"), "1B ", true},
        {Formato::DataAmd, 8, QDate(2024, 3, 5), "20240305", true},
        {Formato::DataAmd, 8, QDate(), "00000000", true},
        {Formato::Centavos, 13, 1234.56, "0000000123456", true},
        {Formato::Centavos, 5, 1.15, "00115", true},
        {Formato::Centavos, 5, 0.125, "00012", true},
        {Formato::Centavos, 5, 0.375, "00038", true},
        {Formato::Centavos, 5, -0.0, "00000", true},
        {Formato::Centavos, 5, -2.0, "00200", false},
        {Formato::Centavos, 5, 1000.0, "10000", false},
        {Formato::CentavosCorta, 12, 1.235 * 3, "000000000370", true},
        {Formato::CentavosCorta, 5, 1.15 * 3, "00345", true},
        {Formato::Milesimos, 11, 2.5, "00000002500", true},
        {Formato::Milesimos, 5, 2.0005, "02000", true},
        {Formato::Milesimos, 5, 2.0015, "02002", true},
        {Formato::Milesimos, 5, 2.0016, "02002", true},
        {Formato::MilesimosCorta, 5, 2.0019, "02001", true},
        {Formato::Taxa, 4, 17.0, "1700", true},
        {Formato::Taxa, 4, 7.5, "0750", true},
    });
}

// A file whose last record must not be followed by a line break.
TEST_F(EditorTxt, LastRecordWithoutLineBreak)
{
    kx::arquivo::gravaEditorTxt({QStringLiteral("10"), QStringLiteral("90")}, false);
    EXPECT_EQ(readAll(editor()), QByteArray("10\r\n90"));
}

// The kinds of the FGTS return: exact texts, right alignment that cuts,
// full dates and the inscription pair.
TEST(RegistroFixo, FgtsReturnKinds)
{
    confere({
        {Formato::Exato, 2, QStringLiteral("04"), "04", true},
        {Formato::Exato, 2, QStringLiteral("4"), "4 ", false},
        {Formato::Exato, 2, QStringLiteral("123"), "12", false},
        {Formato::DireitaCorta, 5, QStringLiteral("12"), "   12", true},
        {Formato::DireitaCorta, 5, QStringLiteral("1234567"), "12345", true},
        {Formato::DataDma, 8, QDate(2024, 2, 9), "09022024", true},
        {Formato::DataDma, 8, QDate(), "        ", false},
        {Formato::Par, 15, QStringLiteral("20.000.000/0001-20"), "120000000000120", true},
        {Formato::Par, 15, QStringLiteral("12.345.67890/12"), "2  123456789012", true},
        {Formato::Par, 15, QStringLiteral("123.456.789-01"), "3   12345678901", true},
        {Formato::Par, 15, QStringLiteral("1234567890"), "               ", false},
        {Formato::ParCnpjCei, 15, QStringLiteral("123.456.789-01"), "               ", false},
        {Formato::ParCnpjCei, 15, QStringLiteral("123456789012"), "2  123456789012", true},
    });
    EXPECT_THROW(kx::arquivo::monta({{1, 14, Formato::Par, QStringLiteral("x")}}, {{QStringLiteral("x"), QString()}}, 14),
                 std::logic_error);
}
