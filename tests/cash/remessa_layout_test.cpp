#include "cash/Remessa.h"
#include "tests/support/TestPaths.h"
#include "common/RegistroFixo.h"
#include "platform/sys/ProgramFolder.h"
#include "tests/support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace kx::cash;

namespace {

std::string s(const QString &text)
{
    return text.toStdString();
}

// The characters from position `first` (from 1), `width` of them.
QString at(const QString &record, int first, int width)
{
    return record.mid(first - 1, width);
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A bakery in the working company seat, its account, two ticked receivables
// (a company and a person paying) and one left unticked.
struct Cenario
{
    DadosRemessa dados;
    QList<TituloRemessa> titulos;

    explicit Cenario(const QString &banco)
    {
        dados.conta = {QStringLiteral("1234"), QStringLiteral("12345678   "), QStringLiteral("9"), QStringLiteral("9"),
                       QStringLiteral("654321"), QStringLiteral("4567890")};
        dados.empresa = {QStringLiteral("PADARIA JOIA"), QStringLiteral("12.345.678/0001-95"), 2.5, 0.33,
                         QStringLiteral("NAO RECEBER APOS 30 DIAS"), QStringLiteral("MULTA DE 2%")};
        dados.hoje = QDate(2024, 3, 5);
        dados.sequencia = 42;
        const QHash<QString, QStringList> nossos{
            {QStringLiteral("021"), {QStringLiteral("61110005-45"), QStringLiteral("61110006-21")}},
            {QStringLiteral("237"), {QStringLiteral("0900000001234-P"), QStringLiteral("0900000001235-7")}},
            {QStringLiteral("104"), {QStringLiteral("14900000000001234-5"), QStringLiteral("14900000000001235-3")}}};
        TituloRemessa a;
        a.marcado = true;
        a.nossoNum = nossos[banco].at(0);
        a.numDocumento = QStringLiteral("00000123");
        a.obsrec = QStringLiteral("REF. MARCO/2024");
        a.vencimento = QDate(2024, 3, 10);
        a.emissao = QDate(2024, 2, 20);
        a.valor = 1234.5;
        a.pagador = {QStringLiteral("11.222.333/0001-81"), QStringLiteral("MERCADO BOM PREÇO LTDA"),
                     QStringLiteral("RUA DAS FLORES"), QStringLiteral("120"), QStringLiteral("CENTRO"),
                     QStringLiteral("BELO HORIZONTE"), QStringLiteral("MG"), QStringLiteral("30110-000")};
        TituloRemessa b;
        b.marcado = true;
        b.nossoNum = nossos[banco].at(1);
        b.numDocumento = QStringLiteral("45");
        b.vencimento = QDate(2024, 3, 31);
        b.emissao = QDate(2024, 3, 1);
        b.valor = 89.9;
        b.pagador = {QStringLiteral("123.456.789-09"), QStringLiteral("JOSÉ DA SILVA"), QStringLiteral("AV. BRASIL"),
                     QString(), QStringLiteral("SAVASSI"), QStringLiteral("CONTAGEM"), QStringLiteral("MG"),
                     QStringLiteral("32000-100")};
        TituloRemessa c = a;
        c.marcado = false;
        c.valor = 10;
        titulos = {a, c, b};
    }

    ArquivoRemessa monta(const QString &banco) const { return montaRemessa(*layoutRemessa(banco), dados, titulos); }
    // The first detail of a file with only the first receivable.
    QString detalhe(const QString &banco) const
    {
        const ArquivoRemessa a = montaRemessa(*layoutRemessa(banco), dados, {titulos.at(0)});
        EXPECT_EQ(a.gerados, 1) << s(a.recusados.join(QLatin1Char('\n')));
        return a.registros.value(1);
    }
};

class RemessaLayout : public ::testing::Test
{
protected:
    void SetUp() override { kx::sys::setProgramFolder(program.path()); }
    void TearDown() override { kx::sys::setProgramFolder(QString()); }
    QString editor() const { return QDir(program.path()).filePath(QStringLiteral("Editor.txt")); }
    QTemporaryDir program;
};

} // namespace

// Each bank's file of one header, two details (the unticked receivable left
// out) and the trailer, byte for byte, CR LF after every 400 characters.
TEST_F(RemessaLayout, GoldenFilesOfTheThreeBanks)
{
    const struct
    {
        const char *banco;
        bool teste;
        const char *golden;
    } cases[] = {{"021", false, "banestes.rem"},
                 {"237", false, "bradesco.rem"},
                 {"104", false, "caixa.rem"},
                 {"104", true, "caixa_teste.rem"}};
    for (const auto &c : cases) {
        Cenario cen{QLatin1String(c.banco)};
        cen.dados.teste = c.teste;
        const ArquivoRemessa a = cen.monta(QLatin1String(c.banco));
        EXPECT_EQ(a.gerados, 2) << c.golden;
        EXPECT_EQ(a.naoGerados, 1) << c.golden;
        EXPECT_TRUE(a.recusados.isEmpty()) << s(a.recusados.join(QLatin1Char('\n')));
        EXPECT_DOUBLE_EQ(a.total, 1324.4);
        kx::arquivo::gravaEditorTxt(a.registros);
        const QByteArray got = readAll(editor());
        const QByteArray want = readAll((kx::test::sourceDir() + QStringLiteral("/tests/cash/golden/")) + QLatin1String(c.golden));
        ASSERT_EQ(want.size(), 4 * 402) << c.golden;
        EXPECT_EQ(got, want) << c.golden;
        for (const QByteArray &line : got.split('\n'))
            if (!line.isEmpty())
                EXPECT_EQ(line.size(), 401) << c.golden; // 400 and the CR
    }
}

// The edge cases of the three layouts, at their positions.
TEST(RemessaCampos, EdgeCasesAtTheirPositions)
{
    const struct
    {
        const char *banco;
        std::function<void(Cenario &)> muda;
        int registro; // 0 header, 1 detail
        int inicio;
        int largura;
        const char *esperado;
    } cases[] = {
        {"021", {}, 0, 47, 30, "PADARIA JOIA                  "},
        {"021", {}, 0, 59, 18, "                  "},
        {"021", {}, 1, 63, 10, "6111000545"},
        {"021", {}, 1, 93, 15, "211222333000181"},
        {"021", [](Cenario &c) { c.titulos[0].pagador.cpfCnpj = QStringLiteral("123.456.789-09"); }, 1, 93, 15,
         "100012345678909"},
        {"021", [](Cenario &c) { c.titulos[0].pagador.cpfCnpj = QStringLiteral("123.456.789-09"); }, 1, 219, 16,
         "0100012345678909"},
        {"021", [](Cenario &c) { c.titulos[0].pagador.numero.clear(); }, 1, 275, 40,
         "RUA DAS FLORES                          "},
        {"237", {}, 1, 21, 17, "00090123412345679"},
        {"237", {}, 1, 71, 12, "00000001234P"},
        {"237", [](Cenario &c) { c.dados.empresa.moraDiaria = 0; }, 1, 161, 13, "0000000000000"},
        {"237", [](Cenario &c) { c.dados.empresa.moraDiaria = -1; }, 1, 161, 13, "0000000000000"},
        {"237", [](Cenario &c) { c.titulos[0].pagador.cpfCnpj = QStringLiteral("123.456.789-09"); }, 1, 219, 16,
         "0100012345678909"},
        // An unformatted CNPJ is still a CNPJ.
        {"237", [](Cenario &c) { c.titulos[0].pagador.cpfCnpj = QStringLiteral("11222333000181"); }, 1, 219, 16,
         "0211222333000181"},
        {"237", {}, 0, 109, 9, "MX0000042"},
        {"104", [](Cenario &c) { c.titulos[0].nossoNum = QStringLiteral("14900000000001234-x"); }, 1, 57, 17,
         "14900000000001234"},
        {"104", [](Cenario &c) { c.titulos[0].obsrec.clear(); }, 1, 77, 30, "                              "},
        {"104", {}, 1, 1, 17, "10212345678000195"},
        // A company with a CPF: "01", three blanks and the 11 digits.
        {"104", [](Cenario &c) { c.dados.empresa.cpfCnpj = QStringLiteral("123.456.789-09"); }, 1, 1, 17,
         "101   12345678909"},
        {"104", [](Cenario &c) { c.dados.empresa.cpfCnpj = QStringLiteral("123.456.789-09"); }, 0, 390, 5, "00042"},
    };
    for (const auto &c : cases) {
        Cenario cen{QLatin1String(c.banco)};
        if (c.muda)
            c.muda(cen);
        const QString record = c.registro == 0 ? cen.monta(QLatin1String(c.banco)).registros.at(0)
                                               : cen.detalhe(QLatin1String(c.banco));
        ASSERT_EQ(record.size(), TamanhoRegistro) << c.banco << " " << c.inicio;
        EXPECT_EQ(s(at(record, c.inicio, c.largura)), c.esperado) << c.banco << " " << c.inicio;
    }
}

// Test mode of bank "104" changes positions 3-9 of the header only.
TEST(RemessaCampos, CaixaTestModeChangesTheHeaderLiteralOnly)
{
    Cenario cen(QStringLiteral("104"));
    const ArquivoRemessa normal = cen.monta(QStringLiteral("104"));
    cen.dados.teste = true;
    const ArquivoRemessa teste = cen.monta(QStringLiteral("104"));
    ASSERT_EQ(normal.registros.size(), teste.registros.size());
    EXPECT_EQ(s(at(teste.registros.at(0), 3, 7)), "REM.TST");
    EXPECT_EQ(s(at(normal.registros.at(0), 3, 7)), "REMESSA");
    QString a = normal.registros.join(QString());
    QString b = teste.registros.join(QString());
    a.replace(2, 7, QStringLiteral("*******"));
    b.replace(2, 7, QStringLiteral("*******"));
    EXPECT_EQ(a, b);
}

// Amounts and payers that can't be written leave their receivable out and
// listed; the other records keep numbering without gaps.
TEST(RemessaCampos, WhatDoesNotFitIsNotGeneratedAndListed)
{
    const struct
    {
        const char *banco;
        std::function<void(Cenario &)> muda;
        const char *motivo;
    } cases[] = {
        {"021", [](Cenario &c) { c.titulos[0].valor = 150000000.0; }, "não cabe no arquivo: valor"},
        {"021", [](Cenario &c) { c.titulos[0].valor = 100000000.0; }, "não cabe no arquivo: valor"},
        {"021", [](Cenario &c) { c.titulos[0].pagador.cpfCnpj = QStringLiteral("123"); }, "CPF/CNPJ do pagador inválido"},
        {"237", [](Cenario &c) { c.titulos[0].valor = 100000000000.0; }, "não cabe no arquivo: valor"},
        {"237", [](Cenario &c) { c.titulos[0].pagador.cpfCnpj.clear(); }, "CPF/CNPJ do pagador inválido"},
        {"237", [](Cenario &c) { c.titulos[0].nossoNum = QStringLiteral("0912345"); }, "nosso número fora do padrão"},
        {"104", [](Cenario &c) { c.titulos[0].valor = 123456789012.0; }, "não cabe no arquivo: valor"},
        {"104", [](Cenario &c) { c.titulos[0].valor = -5; }, "não cabe no arquivo: valor"},
        // An our-number of collection without registration is not the one registered.
        {"104", [](Cenario &c) { c.titulos[0].nossoNum = QStringLiteral("24900000000001234-5"); }, "nosso número fora do padrão"},
        // A Caixa our-number fits Bradesco's field but is no Bradesco slip.
        {"237", [](Cenario &c) {
             c.titulos[0].nossoNum = QStringLiteral("24900000000001234-5");
             c.titulos[0].barras = QStringLiteral("10491") + QString(39, QLatin1Char('0'));
         }, "código do boleto calculado para o banco 104"},
        {"104", [](Cenario &c) { c.titulos[0].barras = QStringLiteral("237") + QString(41, QLatin1Char('1')); },
         "código do boleto calculado para o banco 237"},
    };
    for (const auto &c : cases) {
        Cenario cen{QLatin1String(c.banco)};
        c.muda(cen);
        const ArquivoRemessa a = cen.monta(QLatin1String(c.banco));
        EXPECT_EQ(a.gerados, 1) << c.motivo;
        EXPECT_EQ(a.naoGerados, 2) << c.motivo;
        EXPECT_DOUBLE_EQ(a.total, 89.9) << c.motivo;
        ASSERT_EQ(a.recusados.size(), 1) << c.motivo;
        EXPECT_TRUE(a.recusados.at(0).startsWith(QStringLiteral("Doc. 00000123, venc. 10/03/2024, "))) << s(a.recusados.at(0));
        EXPECT_TRUE(a.recusados.at(0).contains(QString::fromUtf8(c.motivo))) << s(a.recusados.at(0));
        ASSERT_EQ(a.registros.size(), 3);
        for (const QString &r : a.registros)
            EXPECT_EQ(r.size(), TamanhoRegistro);
        EXPECT_EQ(s(at(a.registros.at(1), 395, 6)), "000002");
        EXPECT_EQ(s(at(a.registros.at(2), 395, 6)), "000003");
    }
    // A bar code of the file's own bank goes.
    for (const char *banco : {"021", "237", "104"}) {
        Cenario cen{QLatin1String(banco)};
        cen.titulos[0].barras = QLatin1String(banco) + QString(41, QLatin1Char('1'));
        EXPECT_EQ(cen.monta(QLatin1String(banco)).gerados, 2) << banco;
    }
    // A fine too wide for its field leaves every receivable out.
    Cenario fine(QStringLiteral("021"));
    fine.dados.empresa.multa = 10000000.0;
    const ArquivoRemessa semMulta = fine.monta(QStringLiteral("021"));
    EXPECT_EQ(semMulta.gerados, 0);
    ASSERT_EQ(semMulta.recusados.size(), 2);
    EXPECT_TRUE(semMulta.recusados.at(1).endsWith(QStringLiteral("não cabe no arquivo: multa")));
    EXPECT_EQ(semMulta.registros.size(), 2);
    // The largest amounts that fit.
    Cenario cen(QStringLiteral("021"));
    cen.titulos[0].valor = 99999999.99;
    EXPECT_EQ(s(at(cen.detalhe(QStringLiteral("021")), 130, 10)), "9999999999");
    Cenario big(QStringLiteral("237"));
    big.titulos[0].valor = 99999999999.99;
    EXPECT_EQ(s(at(big.detalhe(QStringLiteral("237")), 127, 13)), "9999999999999");
}

// Nothing ticked: header and trailer 000002; a ticked row without our-number
// is counted and listed, not written.
TEST(RemessaCampos, NothingTickedAndTickedWithoutOurNumber)
{
    for (const char *banco : {"021", "237", "104"}) {
        Cenario cen{QLatin1String(banco)};
        for (TituloRemessa &t : cen.titulos)
            t.marcado = false;
        ArquivoRemessa a = cen.monta(QLatin1String(banco));
        ASSERT_EQ(a.registros.size(), 2) << banco;
        EXPECT_EQ(s(a.registros.at(1)), "9" + std::string(393, ' ') + "000002");
        EXPECT_EQ(a.gerados, 0);
        EXPECT_EQ(a.naoGerados, 3);
        EXPECT_TRUE(a.recusados.isEmpty());
        EXPECT_EQ(s(mensagemConclusao(a)), "Geração concluída!\r\n\r\nTotal de títulos gerados: 0\r\n"
                                           "Total de títulos NÃO gerados: 3\r\nValor total dos títulos gerados: 0,00");

        cen.titulos[2].marcado = true;
        cen.titulos[2].nossoNum = QStringLiteral("  ");
        a = cen.monta(QLatin1String(banco));
        EXPECT_EQ(a.registros.size(), 2);
        EXPECT_EQ(a.naoGerados, 3);
        ASSERT_EQ(a.recusados.size(), 1);
        EXPECT_TRUE(a.recusados.at(0).endsWith(QStringLiteral(": sem nosso número")));
    }
    Cenario cen(QStringLiteral("237"));
    cen.titulos[0].valor = 1234567.8;
    EXPECT_TRUE(mensagemConclusao(cen.monta(QStringLiteral("237")))
                    .endsWith(QStringLiteral("Valor total dos títulos gerados: 1.234.657,70")));
}

TEST(RemessaCampos, FileNamesAndNoWriterForOtherBanks)
{
    DadosRemessa d;
    d.sequencia = 42;
    const QDateTime agora(QDate(2024, 3, 5), QTime(9, 30));
    EXPECT_EQ(s(layoutRemessa(QStringLiteral("237"))->nomeArquivo(d, agora)), "CB05030000042.REM");
    EXPECT_EQ(s(layoutRemessa(QStringLiteral("021"))->nomeArquivo(d, agora)), "CB05030000042.REM");
    EXPECT_EQ(s(layoutRemessa(QStringLiteral("104"))->nomeArquivo(d, agora)), "E05000042.REM");
    d.teste = true;
    EXPECT_EQ(s(layoutRemessa(QStringLiteral("021"))->nomeArquivo(d, agora)), "CB05030000042.TST");
    EXPECT_EQ(s(layoutRemessa(QStringLiteral("104"))->nomeArquivo(d, agora)), "E05000042.REM");
    for (const char *other : {"341", "001", "", "2370"})
        EXPECT_EQ(layoutRemessa(QLatin1String(other)), nullptr) << other;
}

// A file number wider than Caixa's five header digits writes no file.
TEST(RemessaCampos, HeaderThatDoesNotFitWritesNothing)
{
    Cenario cen(QStringLiteral("104"));
    cen.dados.sequencia = 100000;
    const ArquivoRemessa a = cen.monta(QStringLiteral("104"));
    EXPECT_TRUE(a.registros.isEmpty());
    EXPECT_EQ(s(a.recusaHeader), "não cabe no arquivo: número do arquivo");
    cen.dados.sequencia = 99999;
    EXPECT_EQ(cen.monta(QStringLiteral("104")).registros.size(), 4);
}
