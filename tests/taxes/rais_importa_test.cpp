#include "common/Win1252.h"
#include "platform/sys/ProgramFolder.h"
#include "taxes/ImportaRais.h"
#include "tests/data/dm_fixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>

using namespace kx::taxes::rais;

namespace {

// A record with its fields at their positions (from 1), blanks elsewhere.
QString registro(std::initializer_list<std::pair<int, QString>> campos, int tamanho = 460)
{
    QString l(tamanho, QLatin1Char(' '));
    for (const auto &[pos, texto] : campos)
        l.replace(pos - 1, texto.size(), texto);
    return l;
}

QString estabelecimento(const QString &inscricao, const QString &nome, const QString &ano, const QString &simples)
{
    return registro({{1, QStringLiteral("000002")},
                     {7, inscricao},
                     {23, QStringLiteral("1")},
                     {24, nome.leftJustified(40)},
                     {76, QStringLiteral("RUA DO PORTO")},
                     {116, QStringLiteral("12")},
                     {122, QStringLiteral("SALA 3")},
                     {143, QStringLiteral("CENTRO")},
                     {162, QStringLiteral("29100000")},
                     {177, QStringLiteral("VILA VELHA")},
                     {207, QStringLiteral("ES")},
                     {209, QStringLiteral("2733334444")},
                     {264, QStringLiteral("8121400")},
                     {271, QStringLiteral("2062")},
                     {298, ano},
                     {302, QStringLiteral("1")},
                     {303, simples}});
}

struct Vinculo
{
    QString mat, pis, nome, cpf, admissao = QStringLiteral("01022020"), salario = QStringLiteral("000150000");
    QString demissao, causa;
    QStringList meses; // January first, amounts in centavos
    QString decimo1, mes1, decimo2, mes2, fi, mf, sa;
    QString afastamento; // one slot: cause, start, end
};

QString vinculo(const Vinculo &v)
{
    QString l = registro({{3, v.mat},
                          {23, QStringLiteral("2")},
                          {24, v.pis},
                          {35, v.nome.leftJustified(52)},
                          {87, QStringLiteral("15051990")},
                          {95, QStringLiteral("10")},
                          {102, QStringLiteral("7")},
                          {103, v.cpf},
                          {114, QStringLiteral("01234567")},
                          {122, QStringLiteral("00010")},
                          {127, v.admissao},
                          {135, QStringLiteral("2")},
                          {137, v.salario},
                          {146, QStringLiteral("1")},
                          {147, QStringLiteral("44")},
                          {149, QStringLiteral("521110")},
                          {155, QStringLiteral("10")},
                          {157, v.causa},
                          {159, v.demissao},
                          {271, v.decimo1},
                          {280, v.mes1},
                          {282, v.decimo2},
                          {291, v.mes2},
                          {293, QStringLiteral("2")},
                          {294, QStringLiteral("2")},
                          {306, QStringLiteral("2")},
                          {307, v.afastamento},
                          {340, v.fi},
                          {378, v.mf},
                          {444, v.sa}});
    for (int m = 0; m < v.meses.size(); ++m)
        l.replace(163 + 9 * m - 1, 9, v.meses[m]);
    return l;
}

} // namespace

TEST(RaisImportaFormatos, StoredFormats)
{
    EXPECT_EQ(formataInscricao(QStringLiteral("12345678901000")), QStringLiteral("123.456.789-01")); // 18-20 "000"
    EXPECT_EQ(formataInscricao(QStringLiteral("51234567890100")), QStringLiteral("51.234.56789/01")); // 19-20 "00"
    EXPECT_EQ(formataInscricao(QStringLiteral("11222333000181")), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(formataCep(QStringLiteral("29100000")), QStringLiteral("29100-000"));
    EXPECT_EQ(formataTelefone(QStringLiteral("2733334444")), QStringLiteral("(27)3333-4444"));
    EXPECT_EQ(formataCnae(QStringLiteral("4711301")), QStringLiteral("4711-3/01"));
    EXPECT_EQ(formataNatuj(QStringLiteral("2062")), QStringLiteral("206-2"));
    EXPECT_EQ(formataPis(QStringLiteral("12345678901")), QStringLiteral("123.45678.90-1"));
    EXPECT_EQ(formataCpf(QStringLiteral("11122233344")), QStringLiteral("111.222.333-44"));
    EXPECT_EQ(formataCbo(QStringLiteral("521110")), QStringLiteral("5211-10"));
}

class RaisImportaTest : public DmTest
{
protected:
    void SetUp() override
    {
        DmTest::SetUp();
        openContext();
        for (const auto &[codch, grupo] : {std::pair{"FI1", "FI"}, {"FI0", "FI"}, {"MF1", "MF"}, {"SA1", "SA"}})
            exec(QStringLiteral("insert into P_PTRD (CODCH, GPROV, DESCRICAO) values (:p0, :p1, :p0)"),
                 {QLatin1String(codch), QLatin1String(grupo)});
    }

    ResumoImportacao importa(const QStringList &linhas)
    {
        ImportaRais i(*dm);
        return i.importa(linhas);
    }

    QList<QVariantList> linhas(const QString &sql, const QVariantList &valores = {})
    {
        Query q(dm->DB_Main, dm->Tran_Main);
        q.setSql(sql);
        for (int i = 0; i < valores.size(); ++i)
            q.setParam(QStringLiteral("p%1").arg(i), valores[i]);
        QList<QVariantList> r;
        for (q.open(); !q.eof(); q.next()) {
            QVariantList l;
            for (int c = 0; c < q.fieldCount(); ++c)
                l << q.value(c);
            r << l;
        }
        return r;
    }

    int empresaDe(const QString &cnpj)
    {
        return scalar(QStringLiteral("select COD_EMP from O_EMPRESA where CPF_CNPJ = :p0"), {cnpj}).toInt();
    }
};

TEST_F(RaisImportaTest, TwoEstablishmentsAndTheirBonds)
{
    // The CEI company is already a client, under another name: reused unchanged.
    exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, CPF_CNPJ, ATIVA, CODGPS) "
                        "values (50, 'OBRA SOL', '51.234.56789/01', 'S', '2208')"));
    exec(QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, ADMISSAO, PIS) values "
                        "(50, '0009', 'JOÃO JÁ REGISTRADO', '2019-01-01', '333.33333.33-3')"));
    QStringList meses;
    for (int m = 1; m <= 12; ++m)
        meses << QStringLiteral("000150000");
    meses[5] = QStringLiteral("000000000"); // no remuneration in June
    const QStringList arquivo{
        registro({{23, QStringLiteral("0")}}),
        estabelecimento(QStringLiteral("11222333000181"), QStringLiteral("LIMPEZA BOA VISTA LTDA"), QStringLiteral("2023"),
                        QStringLiteral("1")),
        vinculo({.mat = QStringLiteral("0001"), .pis = QStringLiteral("11111111111"), .nome = QStringLiteral("ANA LIMA"),
                 .cpf = QStringLiteral("11122233344"), .meses = meses, .decimo1 = QStringLiteral("000075000"),
                 .mes1 = QStringLiteral("00"), .decimo2 = QStringLiteral("000075000"), .mes2 = QStringLiteral("12"),
                 .afastamento = QStringLiteral("P110022002")}),
        vinculo({.mat = QStringLiteral("0002"), .pis = QStringLiteral("22222222222"),
                 .nome = QStringLiteral("MARIA D'ÁVILA"), .cpf = QStringLiteral("22233344455"),
                 .demissao = QStringLiteral("1503"), .causa = QStringLiteral("11"),
                 .meses = {QStringLiteral("000150000"), QStringLiteral("000150000"), QStringLiteral("000075000")},
                 .fi = QStringLiteral("00100000"), .mf = QStringLiteral("00050000"), .sa = QStringLiteral("00020000")}),
        vinculo({.mat = QStringLiteral("0003"), .pis = QStringLiteral("44444444444"), .nome = QStringLiteral("JOSÉ SEM SALÁRIO"),
                 .cpf = QStringLiteral("33344455566"), .salario = QStringLiteral("         "),
                 .meses = {QStringLiteral("000132010")}}),
        vinculo({.mat = QStringLiteral("0004"), .pis = QStringLiteral("55555555555"), .nome = QStringLiteral("PEDRO ZERADO"),
                 .cpf = QStringLiteral("44455566677"), .salario = QStringLiteral("000000000"),
                 .meses = {QStringLiteral("000100000")}}),
        vinculo({.mat = QStringLiteral("0005"), .pis = QStringLiteral("66666666666"), .nome = QStringLiteral("SEM ADMISSÃO"),
                 .cpf = QStringLiteral("55566677788"), .admissao = QStringLiteral("01010000")}),
        QStringLiteral("*** linha de controle"),
        estabelecimento(QStringLiteral("51234567890100"), QStringLiteral("OBRA DO EDIFICIO SOL"), QStringLiteral("2024"),
                        QStringLiteral("2")),
        vinculo({.mat = QStringLiteral("0001"), .pis = QStringLiteral("33333333333"), .nome = QStringLiteral("JOÃO OUTRO NOME"),
                 .cpf = QStringLiteral("66677788899"), .meses = meses}),
        vinculo({.mat = QStringLiteral("0002"), .pis = QStringLiteral("77777777777"), .nome = QStringLiteral("LUCAS BISSEXTO"),
                 .cpf = QStringLiteral("77788899900"),
                 .meses = {QStringLiteral("000100000"), QStringLiteral("000100000")}}),
    };
    const ResumoImportacao r = importa(arquivo);
    ASSERT_EQ(r.empresasCriadas.size(), 1) << r.texto().toStdString();
    EXPECT_EQ(r.empresasEncontradas, QStringList{QStringLiteral("50 - OBRA SOL")});
    EXPECT_EQ(r.empregadosCriados, 5);
    ASSERT_EQ(r.ignorados.size(), 2) << r.texto().toStdString();
    EXPECT_TRUE(r.ignorados[0].contains(QStringLiteral("sem ano de admissão")));
    EXPECT_TRUE(r.ignorados[1].contains(QStringLiteral("já cadastrado (PIS, matrícula 0009)")));

    // The new company, Simples indicator "1".
    const int nova = empresaDe(QStringLiteral("11.222.333/0001-81"));
    ASSERT_GT(nova, 50);
    EXPECT_EQ(linhas(QStringLiteral("select RAZAO_SOCIAL, CEP, TELEFONES, ATIVI, NATUJ, PORTE, TEMPS, CODGPS, MMEPES, "
                                    "PMIC, CODREC, MASCARA, ATIVA from O_EMPRESA where COD_EMP = :p0"),
                     {nova})
                  .value(0),
              (QVariantList{QStringLiteral("LIMPEZA BOA VISTA LTDA                  "), QStringLiteral("29100-000"),
                            QStringLiteral("(27)3333-4444"), QStringLiteral("8121-4/00"), QStringLiteral("206-2"),
                            QStringLiteral("S"), QStringLiteral("2"), QStringLiteral("2003"), QStringLiteral("S"), QVariant(),
                            QStringLiteral("115"), QStringLiteral("9.9.9.99.999   "), QStringLiteral("S")}));
    // The CEI company was not touched.
    EXPECT_EQ(scalar(QStringLiteral("select CODGPS from O_EMPRESA where COD_EMP = 50")).toString(), QStringLiteral("2208"));

    // Employees: the fixed values, the union of cleaning companies (CNAE 81).
    const auto ana = linhas(QStringLiteral("select PIS, CPF, ADMISSAO, SB, CBO, CODA, CAT, ECTPS, CDSIND, SINDICALIZADO, "
                                           "COD_SALARIO from P_FOLHA where COD_EMP = :p0 and MAT = '0001'"),
                            {nova});
    ASSERT_EQ(ana.size(), 1);
    EXPECT_EQ(ana[0][0].toString(), QStringLiteral("111.11111.11-1"));
    EXPECT_EQ(ana[0][1].toString(), QStringLiteral("111.222.333-44"));
    EXPECT_EQ(ana[0][2].toDateTime().date(), QDate(2020, 2, 1));
    EXPECT_DOUBLE_EQ(ana[0][3].toDouble(), 1500);
    EXPECT_EQ(ana[0][4].toString().trimmed(), QStringLiteral("5211-10"));
    EXPECT_EQ(ana[0][5].toString(), QStringLiteral("20"));
    EXPECT_EQ(ana[0][6].toInt(), 1);
    EXPECT_EQ(ana[0][7].toString(), QStringLiteral("ES"));
    EXPECT_EQ(ana[0][8].toString().trimmed(), QStringLiteral("SL"));
    EXPECT_EQ(ana[0][9].toString(), QStringLiteral("S"));
    EXPECT_EQ(ana[0][10].toString(), QStringLiteral("M"));

    // Leaves, salary inputs and results.
    EXPECT_EQ(linhas(QStringLiteral("select AFICA, AFI, AFF from P_AFASTAMENTO where COD_EMP = :p0"), {nova}),
              (QList<QVariantList>{{QStringLiteral("P1"), QDateTime(QDate(2023, 2, 10), QTime(0, 0)),
                                    QDateTime(QDate(2023, 2, 20), QTime(0, 0))}}));
    EXPECT_EQ(linhas(QStringLiteral("select MAT, CODCH, QTD, FIXO, DATAM from P_MOVIMENTACAO where COD_EMP = :p0 "
                                    "order by MAT"),
                     {nova}),
              (QList<QVariantList>{
                  {QStringLiteral("0001 "), QStringLiteral("100"), 1500.0, QStringLiteral("S"), QDateTime(QDate(2023, 1, 31), QTime(0, 0))},
                  {QStringLiteral("0002 "), QStringLiteral("100"), 1500.0, QStringLiteral("S"), QDateTime(QDate(2023, 1, 31), QTime(0, 0))},
                  // Blank contractual salary: January's remuneration; zeros give no input.
                  {QStringLiteral("0003 "), QStringLiteral("100"), 1320.10, QStringLiteral("S"), QDateTime(QDate(2023, 1, 31), QTime(0, 0))}}));
    const auto resultadosAna = linhas(QStringLiteral("select CODCH, TIPO, VALOR, DATAP from P_PROVENTOS where COD_EMP = :p0 "
                                                     "and MAT = '0001' order by DATAP, CODCH"),
                                      {nova});
    ASSERT_EQ(resultadosAna.size(), 13); // eleven months, both instalments
    EXPECT_EQ(resultadosAna[1][3].toDateTime().date(), QDate(2023, 2, 28));
    EXPECT_EQ(resultadosAna[10], (QVariantList{QStringLiteral("256"), QStringLiteral("D"), 750.0,
                                               QDateTime(QDate(2023, 11, 30), QTime(0, 0))}));
    EXPECT_EQ(resultadosAna[12], (QVariantList{QStringLiteral("250"), QStringLiteral("D"), 750.0,
                                               QDateTime(QDate(2023, 12, 31), QTime(0, 0))}));
    const auto resultadosMaria = linhas(QStringLiteral("select CODCH, TIPO, VALOR, DATAP from P_PROVENTOS where "
                                                       "COD_EMP = :p0 and MAT = '0002' and CODCH <> '100' order by CODCH"),
                                        {nova});
    EXPECT_EQ(resultadosMaria,
              (QList<QVariantList>{{QStringLiteral("FI0"), QStringLiteral("R"), 1000.0, QDateTime(QDate(2023, 3, 31), QTime(0, 0))},
                                   {QStringLiteral("MF1"), QStringLiteral(" "), 500.0, QDateTime(QDate(2023, 3, 31), QTime(0, 0))},
                                   {QStringLiteral("SA1"), QStringLiteral(" "), 200.0, QDateTime(QDate(2023, 3, 31), QTime(0, 0))}}));
    EXPECT_EQ(scalar(QStringLiteral("select DEMISSAO from P_FOLHA where COD_EMP = :p0 and MAT = '0002'"), {nova})
                  .toDateTime()
                  .date(),
              QDate(2023, 3, 15));
    // February of a leap base year ends on the 29th.
    EXPECT_EQ(scalar(QStringLiteral("select max(DATAP) from P_PROVENTOS where COD_EMP = 50 and MAT = '0002'")).toDateTime().date(),
              QDate(2024, 2, 29));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from P_PROVENTOS where COD_EMP = 50 and MAT = '0001'")).toInt(), 0);
}

TEST_F(RaisImportaTest, ANameContainingAnotherIsNotTheSameCompanyAndBadFieldsSkipTheirRecord)
{
    exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, CPF_CNPJ, ATIVA) "
                        "values (60, 'ABC COMERCIO LTDA', '99.888.777/0001-66', 'S')"));
    const ResumoImportacao r = importa(
        {estabelecimento(QStringLiteral("11222333000181"), QStringLiteral("ABC LTDA"), QStringLiteral("2023"), QStringLiteral("2")),
         vinculo({.mat = QStringLiteral("0001"), .pis = QStringLiteral("11111111111"), .nome = QStringLiteral("ANA"),
                  .cpf = QStringLiteral("11122233344"), .decimo2 = QStringLiteral("000075000"), .mes2 = QStringLiteral("00")}),
         vinculo({.mat = QStringLiteral("0002"), .pis = QStringLiteral("22222222222"), .nome = QStringLiteral("ANA PAULA"),
                  .cpf = QStringLiteral("22233344455")}),
         vinculo({.mat = QStringLiteral("0002"), .pis = QStringLiteral("88888888888"), .nome = QStringLiteral("MARIANA"),
                  .cpf = QStringLiteral("88899900011")})});
    ASSERT_EQ(r.empresasCriadas.size(), 1);
    const int nova = empresaDe(QStringLiteral("11.222.333/0001-81"));
    EXPECT_NE(nova, 60);
    EXPECT_EQ(linhas(QStringLiteral("select TEMPS, CODGPS, MMEPES, PMIC from O_EMPRESA where COD_EMP = :p0"), {nova}).value(0),
              (QVariantList{QStringLiteral("1"), QStringLiteral("2100"), QStringLiteral("N"), QStringLiteral("T")}));
    // "ANA" is skipped for its final instalment in month 00, not for her name;
    // "ANA PAULA" is imported; "MARIANA" reuses a registration number.
    EXPECT_EQ(r.empregadosCriados, 1);
    ASSERT_EQ(r.ignorados.size(), 2) << r.texto().toStdString();
    EXPECT_TRUE(r.ignorados[0].startsWith(QStringLiteral("Linha 2: mês de parcela final do 13º inválido")))
        << r.ignorados[0].toStdString();
    EXPECT_TRUE(r.ignorados[1].startsWith(QStringLiteral("Linha 4: MARIANA não gravado")));
    EXPECT_EQ(linhas(QStringLiteral("select trim(EMPREGADO) from P_FOLHA where COD_EMP = :p0"), {nova}),
              (QList<QVariantList>{{QStringLiteral("ANA PAULA")}}));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from P_PROVENTOS where COD_EMP = :p0"), {nova}).toInt(), 0);
}

TEST_F(RaisImportaTest, TheMainWindowsCompanyListIsGivenBack)
{
    exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, ATIVA) values (8, 'OUTRA', 'S')"));
    kx::data::reabre(dm->OS_Empresas, {QStringLiteral("select * from O_EMPRESA where COD_EMP >= :c order by COD_EMP"),
                                       {{QStringLiteral("c"), Company}}});
    dm->OS_Empresas->locate(QStringLiteral("COD_EMP"), 8);
    importa({estabelecimento(QStringLiteral("11222333000181"), QStringLiteral("NOVA"), QStringLiteral("2023"),
                             QStringLiteral("2")),
             vinculo({.mat = QStringLiteral("0001"), .pis = QStringLiteral("11111111111"), .nome = QStringLiteral("ANA"),
                      .cpf = QStringLiteral("11122233344")})});
    EXPECT_EQ(dm->OS_Empresas->param(QStringLiteral("c")).toInt(), Company);
    EXPECT_EQ(dm->OS_Empresas->value(QStringLiteral("COD_EMP")).toInt(), 8);
    EXPECT_EQ(dm->OS_Empresas->recordCount(), 3); // the new one is there too
}

TEST_F(RaisImportaTest, FromTheFileChosenToTheSummary)
{
    const QString caminho = QDir(kx::sys::programFolder()).filePath(QStringLiteral("RAIS2023.txt"));
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kx::win1252::encode(
        estabelecimento(QStringLiteral("11222333000181"), QStringLiteral("NOVA"), QStringLiteral("2023"), QStringLiteral("2")) +
        QStringLiteral("\r\n") +
        vinculo({.mat = QStringLiteral("0001"), .pis = QStringLiteral("11111111111"), .nome = QStringLiteral("JOÃO"),
                 .cpf = QStringLiteral("11122233344")}) +
        QStringLiteral("\r\n")));
    f.close();
    kx::test::ScriptedDialogs dialogos;
    dialogos.file(caminho).answer(kx::ui::Button::Ok);
    importaRaisInterativo(nullptr);
    ASSERT_EQ(dialogos.shown().size(), 2);
    EXPECT_EQ(dialogos.shown()[0].text, QStringLiteral("Arquivos da RAIS (R*.txt)|R*.txt"));
    EXPECT_TRUE(dialogos.shown()[1].text.contains(QStringLiteral("Empregados incluídos: 1")));
    EXPECT_EQ(scalar(QStringLiteral("select EMPREGADO from P_FOLHA where MAT = '0001'")).toString().trimmed(),
              QStringLiteral("JOÃO"));
    // Cancelling the choice imports nothing and says nothing.
    dialogos.file(QString());
    importaRaisInterativo(nullptr);
    EXPECT_EQ(dialogos.shown().size(), 3);
}
