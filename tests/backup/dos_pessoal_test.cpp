#include <gtest/gtest.h>

#include "backup/ImportacaoDos.h"
#include "common/DateRoutines.h"
#include "tests/backup/individual_fixture.h"
#include "tests/support/ScriptedDialogs.h"

namespace dos_pessoal_test {

using namespace kx::backup::dos;
using individual_test::Individual;
using individual_test::textos;
using kx::ui::Button;

// A line of blanks with the texts placed at their first positions (from 1).
QString linhaCom(int tamanho, const QList<std::pair<int, QString>> &textos)
{
    QString l(tamanho, QLatin1Char(' '));
    for (const auto &[p, t] : textos) {
        if (l.size() < p - 1 + t.size())
            l = l.leftJustified(p - 1 + t.size(), QLatin1Char(' '));
        l.replace(p - 1, t.size(), t);
    }
    return l;
}

// An employee line that reads: registration, name, admission, salary, category.
QString empregado(const QString &mat, const QString &nome, const QList<std::pair<int, QString>> &mais = {}, int tamanho = 2975)
{
    QList<std::pair<int, QString>> t{{4, mat}, {17, nome}, {73, QStringLiteral("01022020")},
                                     {130, QStringLiteral("000000000150000")}, {145, QStringLiteral("022000")},
                                     {2677, QStringLiteral("101")}};
    t << mais;
    return linhaCom(tamanho, t);
}

const QString Sucesso = QStringLiteral("Importação realizada com sucesso !");


TEST(DosPessoal01, CamposDaLinha)
{
    struct Caso
    {
        const char *nome;
        QList<std::pair<int, QString>> textos;
        QString coluna;
        QVariant esperado; // invalid: the column is left unset
    };
    const QDateTime abril(QDate(2024, 4, 1), QTime(0, 0));
    const QList<Caso> casos{
        {"P dá 10", {{81, QStringLiteral("P")}}, QStringLiteral("CODA"), QStringLiteral("10")},
        {"R dá 20", {{81, QStringLiteral("R")}}, QStringLiteral("CODA"), QStringLiteral("20")},
        {"CODA em branco", {}, QStringLiteral("CODA"), {}},
        {"demissão sem dia: causa", {{92, QStringLiteral("  052024")}, {104, QStringLiteral("01042024")}}, QStringLiteral("CAUSA"), QStringLiteral("05")},
        {"demissão sem dia: sem data", {{92, QStringLiteral("  052024")}}, QStringLiteral("DEMISSAO"), {}},
        {"demissão sem dia: aviso lido", {{92, QStringLiteral("  052024")}, {104, QStringLiteral("01042024")}}, QStringLiteral("DTAVISO"), abril},
        {"demissão completa", {{92, QStringLiteral("15052024")}}, QStringLiteral("DEMISSAO"), QDateTime(QDate(2024, 5, 15), QTime(0, 0))},
        {"sem demissão: sem aviso", {{104, QStringLiteral("01042024")}}, QStringLiteral("DTAVISO"), {}},
        {"sem demissão: sem causa", {{104, QStringLiteral("01042024")}}, QStringLiteral("CAUSA"), {}},
        {"F D", {{584, QStringLiteral("FD")}}, QStringLiteral("CIVIL"), QStringLiteral("Divorciada")},
        {"M C", {{584, QStringLiteral("MC")}}, QStringLiteral("CIVIL"), QStringLiteral("Casado")},
        {"M X", {{584, QStringLiteral("MX")}}, QStringLiteral("CIVIL"), {}},
        {"X S sem sexo", {{584, QStringLiteral("XS")}}, QStringLiteral("SEXO"), {}},
        {"X S sem civil", {{584, QStringLiteral("XS")}}, QStringLiteral("CIVIL"), {}},
        {"F dá 2", {{584, QStringLiteral("F")}}, QStringLiteral("SEXO"), QStringLiteral("2")},
        {"vínculo 1", {{453, QStringLiteral("1")}}, QStringLiteral("VINCULO"), QStringLiteral("10")},
        {"vínculo em branco", {}, QStringLiteral("VINCULO"), QStringLiteral(" 0")},
        {"salário 950", {{130, QStringLiteral("            950")}}, QStringLiteral("SB"), 9.5},
        {"salário 9,50", {{130, QStringLiteral("           9,50")}}, QStringLiteral("SB"), 9.5},
        {"salário 9.50", {{130, QStringLiteral("000000000009.50")}}, QStringLiteral("SB"), 9.5},
        {"horas 220,00", {{145, QStringLiteral("220,00")}}, QStringLiteral("QTD_SAL"), 220.0},
        {"telefone", {{677, QStringLiteral(" 3221234 ")}}, QStringLiteral("FONE"), QStringLiteral("(27)3221234")},
        {"PIS pontuado", {{454, QStringLiteral("12345678901")}}, QStringLiteral("PIS"), QStringLiteral("123.45678.90-1")},
        {"PIS em branco", {}, QStringLiteral("PIS"), QStringLiteral("   .     .  - ")},
        {"CPF pontuado", {{465, QStringLiteral("12345678909")}}, QStringLiteral("CPF"), QStringLiteral("123.456.789-09")},
        {"CEP", {{669, QStringLiteral("29000123")}}, QStringLiteral("CEP"), QStringLiteral("29000-123")},
        {"CI cortada a 13", {{499, QStringLiteral("  1234567890ABCDEF")}}, QStringLiteral("CI"), QStringLiteral("1234567890ABC")},
        {"categoria inteira", {}, QStringLiteral("CAT"), 101},
        {"nome de D'Ávila", {{17, QStringLiteral("ANA D'ÁVILA   ")}}, QStringLiteral("EMPREGADO"), QStringLiteral("ANA D'ÁVILA")},
        {"MAT não aparada", {{4, QStringLiteral(" 12  ")}}, QStringLiteral("MAT"), QStringLiteral(" 12  ")},
        {"nascimento sem dia", {{566, QStringLiteral("  031990")}}, QStringLiteral("DAT_NAS"), {}},
        {"AGNO além do fim da linha", {}, QStringLiteral("AGNO"), {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Lines of 2974 positions: AGNO (2975) lies past the end.
        const QVariantMap v = leCampos(layoutPessoal01(), empregado(QStringLiteral("00001"), QStringLiteral("FULANO"), c.textos, 2974));
        if (!c.esperado.isValid())
            EXPECT_FALSE(v.value(c.coluna).isValid()) << v.value(c.coluna).toString().toStdString();
        else if (c.esperado.typeId() == QMetaType::Double)
            EXPECT_DOUBLE_EQ(v.value(c.coluna).toDouble(), c.esperado.toDouble());
        else
            EXPECT_EQ(v.value(c.coluna), c.esperado);
    }
}

TEST(DosPessoal01, CamposQueNaoSeLeemFalham)
{
    // A line that ends before the category, a bad admission, a blank salary.
    for (const QString &l : {empregado(QStringLiteral("00001"), QStringLiteral("A")).left(2676),
                             empregado(QStringLiteral("00001"), QStringLiteral("A"), {{73, QStringLiteral("31022020")}}),
                             empregado(QStringLiteral("00001"), QStringLiteral("A"), {{130, QString(15, QLatin1Char(' '))}})})
        EXPECT_THROW(leCampos(layoutPessoal01(), l), EConvertError);
}

TEST_F(Individual, Pessoal01SubstituiOsEmpregadosEAfastamentos)
{
    exec(QStringLiteral("insert into P_AFASTAMENTO (COD_EMP, MAT, AFI, AFICA) values (5, '00012', '2023-01-01', 'P1')"));
    exec(QStringLiteral("insert into P_AFASTAMENTO (COD_EMP, MAT, AFI, AFICA) values (7, '00012', '2023-01-01', 'P1')"));
    const QString arquivo = arquivoDe(
        QStringLiteral("PESSOAL.TXT"),
        {empregado(QStringLiteral("00031"), QStringLiteral("ANA D'ÁVILA"), {{1412, QStringLiteral("10032024")}}),
         empregado(QStringLiteral("00007"), QStringLiteral("BRUNO"))});
    kx::test::ScriptedDialogs d;
    d.answer(Button::Ok);
    ImportacaoDos imp(*dm);
    ASSERT_TRUE(imp.pessoal01(arquivo));
    EXPECT_EQ(textos(d), QStringList{Sucesso});
    EXPECT_EQ(linhas(QStringLiteral("select MAT, EMPREGADO, SB, QTD_SAL, ATIVO, MSIND, COD_SALARIO, PPP_BRPDH, CAL_INSS_DIF, "
                                    "COD_USUARIO from P_FOLHA where COD_EMP = 5 order by MAT")),
              (QStringList{QStringLiteral("00007|BRUNO|1500|220|S|N|M|N|N|3"),
                           QStringLiteral("00031|ANA D'ÁVILA|1500|220|S|N|M|N|N|3")}));
    EXPECT_EQ(linhas(QStringLiteral("select COD_EMP, MAT, AFI, AFICA from P_AFASTAMENTO order by COD_EMP")),
              (QStringList{QStringLiteral("5|00031|10/03/2024|51"), QStringLiteral("7|00012|01/01/2023|P1")}));
    QFile log(QDir(program.path()).filePath(QStringLiteral("Kordex.log")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromLatin1(log.readAll()).contains(QStringLiteral("Deletado empregado 00012")));
}

TEST_F(Individual, Pessoal01QueFalhaDeixaOCadastroIntacto)
{
    struct Caso
    {
        const char *nome;
        QStringList linhas;
        QString linhaDaMensagem;
    };
    const QList<Caso> casos{
        // Read before anything is deleted.
        {"linha que acaba antes da categoria",
         {empregado(QStringLiteral("00031"), QStringLiteral("ANA")), empregado(QStringLiteral("00032"), QStringLiteral("RUI")).left(2600)},
         QStringLiteral("Linha 2")},
        // Refused by the database after the emptying: undone with it.
        {"matrícula repetida",
         {empregado(QStringLiteral("00031"), QStringLiteral("ANA")), empregado(QStringLiteral("00031"), QStringLiteral("RUI"))},
         QStringLiteral("Linha 2")},
        {"afastamento sem dia",
         {empregado(QStringLiteral("00031"), QStringLiteral("ANA"), {{1412, QStringLiteral("  032024")}})},
         QStringLiteral("Linha 1")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const QString arquivo = arquivoDe(QStringLiteral("PESSOAL.TXT"), c.linhas);
        kx::test::ScriptedDialogs d;
        d.answer(Button::Ok);
        ImportacaoDos imp(*dm);
        EXPECT_FALSE(imp.pessoal01(arquivo));
        ASSERT_EQ(textos(d).size(), 1);
        EXPECT_TRUE(textos(d).at(0).endsWith(c.linhaDaMensagem)) << textos(d).at(0).toStdString();
        dm->Tran_Main->commitRetaining(); // nothing left pending either
        EXPECT_EQ(linhas(QStringLiteral("select MAT, EMPREGADO from P_FOLHA where COD_EMP = 5")),
                  QStringList{QStringLiteral("00012|JOSÉ DA SILVA")});
        EXPECT_TRUE(linhas(QStringLiteral("select MAT from P_AFASTAMENTO")).isEmpty());
    }
}

TEST_F(Individual, Pessoal01ArquivoVazioEsvaziaOCadastro)
{
    const QString vazio = arquivo(QStringLiteral("VAZIO.TXT"), QByteArray());
    kx::test::ScriptedDialogs d;
    d.answer(Button::Ok);
    ImportacaoDos imp(*dm);
    ASSERT_TRUE(imp.pessoal01(vazio));
    EXPECT_EQ(textos(d), QStringList{Sucesso});
    EXPECT_TRUE(linhas(QStringLiteral("select MAT from P_FOLHA where COD_EMP = 5")).isEmpty());
}

TEST_F(Individual, Pessoal01SemArquivoNaoTocaNoCadastro)
{
    kx::test::ScriptedDialogs d;
    d.answer(Button::Ok);
    ImportacaoDos imp(*dm);
    EXPECT_FALSE(imp.pessoal01(QDir(program.path()).filePath(QStringLiteral("NAOEXISTE.TXT"))));
    EXPECT_EQ(linhas(QStringLiteral("select MAT from P_FOLHA where COD_EMP = 5")), QStringList{QStringLiteral("00012")});
}

} // namespace dos_pessoal_test
