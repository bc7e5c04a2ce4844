#include <gtest/gtest.h>

#include "backup/BackupIndividual.h"
#include "backup/RestauracaoIndividual.h"
#include "common/DateRoutines.h"
#include "common/TextRoutines.h"
#include "tests/backup/individual_fixture.h"
#include "tests/support/ScriptedDialogs.h"

using namespace kx::backup;
using individual_test::Individual;
using kx::ui::Button;

namespace pessoal_test {

using individual_test::daSecao;
using individual_test::linhaDe;
using individual_test::secaoDe;
using individual_test::textos;

const QString Pergunta = QStringLiteral(" não está vazio. Deseja eliminar os registros para permitir a importação ? ");

} // namespace pessoal_test

using namespace pessoal_test;

TEST(BackupIndividual, CadaLinhaTemOComprimentoDoSeuLayout)
{
    struct Caso
    {
        const char *secao;
        int largura;
        QList<std::pair<QString, int>> inicios; // 1-based first columns
    };
    const QList<Caso> casos{
        {"P_Folha", 1010,
         {{QStringLiteral("EMPREGADO"), 7}, {QStringLiteral("ADMISSAO"), 43}, {QStringLiteral("SB"), 357},
          {QStringLiteral("DCTPS"), 849}, {QStringLiteral("PIS_CADASTRO"), 920}, {QStringLiteral("ESCALA_HORAINI"), 1001},
          {QStringLiteral("LETRA"), 1007}, {QStringLiteral("PPP_BRPDH"), 1009}}},
        {"P_Movimentacao", 47, {{QStringLiteral("QTD"), 20}, {QStringLiteral("COD_TOMADOR"), 37}}},
        {"P_Proventos", 60, {{QStringLiteral("VALOR"), 35}, {QStringLiteral("COD_TOMADOR"), 50}}},
        {"P_Tomador", 215, {{QStringLiteral("CIDADE"), 182}, {QStringLiteral("CEP"), 206}}},
        {"P_Dependente", 153, {{QStringLiteral("DT_NASC"), 51}, {QStringLiteral("DT_BAIXA"), 145}}},
        {"P_Ferias", 45, {{QStringLiteral("DIASVENDIDOS"), 43}}},
        {"P_Afastamento", 30, {{QStringLiteral("AFF"), 22}}},
        {"P_Sbase", 77, {{QStringLiteral("VALOR"), 67}}},
        {"P_Eventos", 66, {{QStringLiteral("DESCRICAO"), 16}}},
        {"P_Ptrd", 93, {{QStringLiteral("PERALT"), 85}, {QStringLiteral("RUBRICA_ESOCIAL"), 87}, {QStringLiteral("VERBAS_INFO"), 92}}},
        {"O_Sind", 236, {{QStringLiteral("TELEFONES"), 214}, {QStringLiteral("CRSR"), 231}}},
        {"O_Piso", 40, {{QStringLiteral("VALOR"), 30}}},
        {"O_Socios", 74, {{QStringLiteral("INSC_INSS"), 63}}},
        {"O_Empresas", 528, {{QStringLiteral("COD_SN"), 522}}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.secao);
        const SecaoIndividual &s = secaoDe(c.secao);
        EXPECT_EQ(s.largura(), c.largura);
        EXPECT_EQ(linhaDe(c.secao, {}).size(), c.largura);
        for (const auto &[coluna, inicio] : c.inicios)
            EXPECT_EQ(individual_test::inicioDoCampo(s, coluna), inicio) << coluna.toStdString();
    }
}

TEST(BackupIndividual, CamposDoPessoalLidosDeVolta)
{
    struct Caso
    {
        const char *nome;
        const char *secao;
        QVariantMap escrito;
        QString coluna;
        QVariant lido; // invalid: not assigned
    };
    const QString cinquenta = QStringLiteral("ANTONIO CARLOS DE OLIVEIRA FERNANDES DOS SANTOS JR");
    const QList<Caso> casos{
        {"nome de 50 volta com 35", "P_Folha", {{QStringLiteral("EMPREGADO"), cinquenta}}, QStringLiteral("EMPREGADO"),
         cinquenta.left(35)},
        {"SB 100 dá horista", "P_Folha", {{QStringLiteral("SB"), 100.0}}, QStringLiteral("COD_SALARIO"), QStringLiteral("H")},
        {"SB 100,01 dá mensalista", "P_Folha", {{QStringLiteral("SB"), 100.01}}, QStringLiteral("COD_HORARIO"),
         QStringLiteral("M")},
        {"sem SB horista", "P_Folha", {}, QStringLiteral("COD_SALARIO"), QStringLiteral("H")},
        {"código do salário do arquivo", "P_Folha", {{QStringLiteral("SB"), 50.0}, {QStringLiteral("COD_SALARIO"), QStringLiteral("M")}},
         QStringLiteral("COD_SALARIO"), QStringLiteral("M")},
        {"deficiência em branco", "P_Folha", {}, QStringLiteral("DFISICO"), QStringLiteral("2")},
        {"PPP em branco", "P_Folha", {}, QStringLiteral("PPP_BRPDH"), QStringLiteral("N")},
        {"CTPS com barras", "P_Folha", {{QStringLiteral("DCTPS"), QDateTime(QDate(2020, 3, 15), QTime(0, 0))}},
         QStringLiteral("DCTPS"), QDate(2020, 3, 15)},
        {"CTPS em branco", "P_Folha", {}, QStringLiteral("DCTPS"), QVariant()},
        {"cadastro do PIS", "P_Folha", {{QStringLiteral("PIS_CADASTRO"), QDateTime(QDate(2020, 3, 15), QTime(0, 0))}},
         QStringLiteral("PIS_CADASTRO"), QDate(2020, 3, 15)},
        {"letra de uma posição", "P_Folha", {{QStringLiteral("LETRA"), QStringLiteral("AB")}}, QStringLiteral("LETRA"),
         QStringLiteral("A")},
        {"dependente sem nome", "P_Dependente", {{QStringLiteral("DT_NASC"), QDateTime(QDate(2010, 3, 15), QTime(0, 0))}},
         QStringLiteral("NOME"), QStringLiteral("FULANO 15032010")},
        {"dependente sem nome nem nascimento", "P_Dependente", {}, QStringLiteral("NOME"), QStringLiteral("FULANO ")},
        {"dias vendidos", "P_Ferias", {{QStringLiteral("DIASVENDIDOS"), 10}}, QStringLiteral("DIASVENDIDOS"), QStringLiteral("10")},
        {"dias vendidos em branco", "P_Ferias", {}, QStringLiteral("DIASVENDIDOS"), QString()},
        {"afastamento sem volta", "P_Afastamento", {{QStringLiteral("AFI"), QDateTime(QDate(2024, 1, 8), QTime(0, 0))}},
         QStringLiteral("AFF"), QVariant()},
        {"salário de 1500", "P_Sbase", {{QStringLiteral("VALOR"), 1500.0}}, QStringLiteral("VALOR"), 1500.0},
        {"valor em branco", "P_Proventos", {}, QStringLiteral("VALOR"), QVariant()},
        {"tomador de 12 fica com 10", "P_Tomador", {{QStringLiteral("COD_TOMADOR"), QStringLiteral("ABCDEFGHIJKL")}},
         QStringLiteral("COD_TOMADOR"), QStringLiteral("ABCDEFGHIJ")},
        {"rubrica do eSocial", "P_Ptrd", {{QStringLiteral("RUBRICA_ESOCIAL"), QStringLiteral("1000")}},
         QStringLiteral("RUBRICA_ESOCIAL"), QStringLiteral("1000")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const SecaoIndividual &s = secaoDe(c.secao);
        const QString linha = linhaDe(c.secao, c.escrito);
        QVariantMap lido = leLinha(s, linha);
        if (s.padroes)
            s.padroes(lido, linha);
        EXPECT_EQ(lido.value(c.coluna), c.lido);
    }
    // The spans as the format fixes them.
    const QString folha = linhaDe("P_Folha", {{QStringLiteral("DCTPS"), QDateTime(QDate(2020, 3, 15), QTime(0, 0))},
                                              {QStringLiteral("PIS_CADASTRO"), QDate(2020, 3, 15)}});
    EXPECT_EQ(folha.mid(848, 10), QStringLiteral("15/03/2020"));
    EXPECT_EQ(folha.mid(919, 10), QStringLiteral("15032020  "));
    // Days sold read to the end of a line a little longer than the layout.
    QString ferias = linhaDe("P_Ferias", {});
    ferias.replace(42, 3, QStringLiteral("120"));
    EXPECT_EQ(leLinha(secaoDe("P_Ferias"), ferias).value(QStringLiteral("DIASVENDIDOS")), QStringLiteral("120"));
}

TEST(BackupIndividual, PercentualQueNaoCabeEListado)
{
    const LinhaIndividual l = escreveLinha(secaoDe("P_Ptrd"), [](const QString &c) {
        return c == QLatin1String("PERC") ? QVariant(8.33) : QVariant();
    });
    EXPECT_EQ(l.texto.mid(43, 3), QStringLiteral("8,3"));
    EXPECT_EQ(l.naoCabem, QStringList{QStringLiteral("PERC")});
    // A count of three digits keeps its first two, and is listed too.
    const LinhaIndividual f = escreveLinha(secaoDe("P_Ferias"), [](const QString &c) {
        return c == QLatin1String("DIASVENDIDOS") ? QVariant(120) : QVariant();
    });
    EXPECT_EQ(f.texto.mid(42, 3), QStringLiteral("12 "));
    EXPECT_EQ(f.naoCabem, QStringList{QStringLiteral("DIASVENDIDOS")});
}

TEST(BackupIndividual, SindicatosEPisosDeArquivosAntigos)
{
    QString sind = linhaDe("O_Sind", {{QStringLiteral("CDSIND"), QStringLiteral("01")},
                                      {QStringLiteral("CNPJENT"), QStringLiteral("12345678000195")},
                                      {QStringLiteral("CEP"), QStringLiteral("29000123")},
                                      {QStringLiteral("TELEFONES"), QStringLiteral("3221234")},
                                      {QStringLiteral("PEXP"), 12}});
    QVariantMap v = leLinha(secaoDe("O_Sind"), sind);
    EXPECT_EQ(v.value(QStringLiteral("CNPJENT")), QStringLiteral("12.345.678/0001-95"));
    EXPECT_EQ(v.value(QStringLiteral("CEP")), QStringLiteral("29000-123"));
    EXPECT_EQ(v.value(QStringLiteral("TELEFONES")), QStringLiteral("(27) 322-1234"));
    EXPECT_EQ(v.value(QStringLiteral("PEXP")), 12.0);
    EXPECT_FALSE(v.contains(QStringLiteral("CRSR")));
    v = leLinha(secaoDe("O_Sind"), linhaDe("O_Sind", {}));
    EXPECT_EQ(v.value(QStringLiteral("TELEFONES")), QStringLiteral("(27)    -    "));
}

TEST_F(Individual, FichaCompletaDoEmpregado)
{
    exec(QStringLiteral(
        "update P_FOLHA set EMPREGADO = 'JOSÉ DA SILVA', ADMISSAO = '2020-02-01', CARGO = 'PADEIRO', FUNCAO = 'FORNO', "
        "ENDERECO = 'RUA A', BAIRRO = 'CENTRO', CIDADE = 'VITÓRIA', UF = 'ES', CEP = '29000-000', FONE = '27 3222-1111', "
        "CDSIND = '01', CDPISO = '02', QTD_SAL = 1.5, MAE = 'ANA', SEXO = 'M', SB = 1500.5, CIVIL = 'CASADO', "
        "NCTPS = '1234567', SCTPS = '00012', ECTPS = 'ES', CPF = '123.456.789-01', CI = '1234567', PIS = '123.45678.90-1', "
        "DAT_NAS = '1990-05-17', AVISO = 'T', CBO = '848305', GI = '7', CAUSA = '11', DTAVISO = '2024-01-10', "
        "DEMISSAO = '2024-02-09', OBS1 = 'O1', OBS2 = 'O2', OBS3 = 'O3', EXP1 = 45, EXP2 = 90, MEDIA = 12.25, VALET = 'S', "
        "AGNO = '1', CAT = 1, CODA = '01', RACA = '2', FALTASI = 3, VINCULO = '10', KORDEX = '12345-6', DFISICO = '1', "
        "ISIND = 'N', IDEPE = 'S', ATIVO = 'S', NATURALI = 'SERRA', TITULO = '123456', CODNAC = '10', UFNAT = 'ES', "
        "MSIND = 'N', COD_TOMADOR = 'T1', COMPLEMENTO = 'AP 1', NUMERO = '100', TITULO_ZONA = '1', TITULO_SECAO = '22', "
        "TITULO_CIDADE = 'VILA VELHA', TITULO_EMISSAO = '2008-01-02', CCTPS = 'VITÓRIA', DCTPS = '2020-03-15', PAI = 'JOÃO', "
        "CI_EMISSAO = '2005-06-07', PIS_CADASTRO = '2020-03-15', PIS_AGENCIA = '0001', PIS_BANCO = 'CAIXA', "
        "CRESERVISTA = '998877', COD_SALARIO = 'M', COD_HORARIO = 'M', ESCALA_DATAINI = '2024-01-01', "
        "ESCALA_HORAINI = '08:00', LETRA = 'AB', PPP_BRPDH = 'S' where COD_EMP = 5"));
    EscritorIndividual escritor(*dm);
    QList<int> gauge;
    escritor.onGauge = [&](int v) { gauge << v; };
    QStringList mensagens;
    escritor.onDepartamentoFeito = [&](const QString &m) { mensagens << m; };
    const QStringList arquivo = escritor.escreve(1, QDate(2014, 1, 1), QDate(2024, 6, 30));
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("Back-up INDIVIDUAL do PESSOAL Realizada com Sucesso")});
    EXPECT_EQ(gauge, (QList<int>{100, 0}));
    const QStringList folha = daSecao(arquivo, QStringLiteral("P_Folha"));
    ASSERT_EQ(folha.size(), 1);
    const QString l = folha[0];
    ASSERT_EQ(l.size(), 1010);
    // (first column, text) as the layout places them.
    const QList<std::pair<int, QString>> campos{
        {1, QStringLiteral("00012 ")},           {7, QStringLiteral("JOSÉ DA SILVA")},   {43, QStringLiteral("01022020 ")},
        {52, QStringLiteral("PADEIRO ")},        {103, QStringLiteral("FORNO ")},        {154, QStringLiteral("RUA A ")},
        {205, QStringLiteral("CENTRO ")},        {226, QStringLiteral("VITÓRIA ")},      {247, QStringLiteral("ES ")},
        {250, QStringLiteral("29000-000 ")},     {260, QStringLiteral("27 3222-1111 ")}, {291, QStringLiteral("01 02 1,5    ")},
        {304, QStringLiteral("ANA ")},           {355, QStringLiteral("M 1500,5 ")},     {372, QStringLiteral("CASADO ")},
        {383, QStringLiteral("1234567 00012   ES 123.456.789-01 1234567       123.45678.90-1 17051990 T 848305  7 11 10012024 09022024 O1 ")},
        {529, QStringLiteral("O2 ")},            {570, QStringLiteral("O3 ")},
        {611, QStringLiteral("45  90  12,25        S 1 1   01 2 3  10 12345-6    1 N S S SERRA ")},
        {691, QStringLiteral("123456 ")},        {712, QStringLiteral("10 ES N T1 ")},    {731, QStringLiteral("AP 1 ")},
        {762, QStringLiteral("100    1   22   VILA VELHA ")},                            {809, QStringLiteral("02012008 VITÓRIA ")},
        {849, QStringLiteral("15/03/2020 JOÃO ")}, {911, QStringLiteral("07062005 15032020   0001 CAIXA ")},
        {957, QStringLiteral("998877 ")},        {988, QStringLiteral("M M 01012024 08:00 A S ")},
    };
    for (const auto &[col, texto] : campos)
        EXPECT_EQ(l.mid(col - 1, texto.size()), texto) << col;

    // Into another company and back: the same line.
    const QString copia = arquivoDe(QStringLiteral("BK005_Pessoal.TXT"), arquivo);
    exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL) values (12, 'OUTRA')"));
    kx::test::ScriptedDialogs d;
    d.answer(Button::No).input(QStringLiteral("12")).answer(Button::Yes);
    if (scalar(QStringLiteral("select count(*) from P_PTRD")).toInt() > 0)
        d.answer(Button::Yes);
    d.answer(Button::Ok);
    RestauracaoIndividual r(*dm);
    ASSERT_TRUE(r.restaura(copia, 2, 1, QDate(2024, 1, 1), QDate(2024, 12, 31)));
    EXPECT_EQ(daSecao(EscritorIndividual(*dm).escreve(1, QDate(2014, 1, 1), QDate(2024, 6, 30)), QStringLiteral("P_Folha")),
              QStringList{l});
    EXPECT_EQ(linhas(QStringLiteral("select EMPREGADO, LETRA, DCTPS, SINDICALIZADO from P_FOLHA where COD_EMP = 12")),
              QStringList{QStringLiteral("JOSÉ DA SILVA|A|15/03/2020|N")});
}

namespace pessoal_test {

using individual_test::arquivoCom;
using individual_test::dia;

} // namespace pessoal_test

TEST_F(Individual, LancamentosEResultadosDoPeriodo)
{
    exec(QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, ADMISSAO) values (5, '00013', 'ANA', '2020-01-01')"));
    auto mov = [&](int emp, const char *mat, const char *data, const char *codch) {
        exec(QStringLiteral("insert into P_MOVIMENTACAO (COD_ID, COD_EMP, MAT, DATAM, CODCH, QTD) "
                            "values (gen_id(GEN_P_MOVIMENTACAO, 1), :p0, :p1, :p2, :p3, 8)"),
             {emp, QString::fromLatin1(mat), QString::fromLatin1(data), QString::fromLatin1(codch)});
    };
    mov(5, "00012", "2020-03-31", "101");
    mov(5, "00012", "2020-03-01", "102");
    mov(5, "00012", "2020-04-01", "101");
    mov(5, "00099", "2020-03-15", "101"); // no register row
    mov(7, "00012", "2020-03-15", "101"); // another company
    const QStringList arquivo = EscritorIndividual(*dm).escreve(1, QDate(2020, 3, 1), QDate(2020, 3, 31));
    QStringList esperado;
    for (const char *d : {"01032020", "31032020"})
        esperado << QStringLiteral("00012 ") + QLatin1String(d) + (QLatin1String(d)[0] == QLatin1Char('0') ? QStringLiteral(" 102 ") : QStringLiteral(" 101 "))
                        + QStringLiteral("8").leftJustified(14) + QStringLiteral("   ") + QString(10, QLatin1Char(' ')) + QLatin1Char(' ');
    EXPECT_EQ(daSecao(arquivo, QStringLiteral("P_Movimentacao")), esperado);

    // A year of result lines in the file; March restored over March only.
    auto prov = [](const char *mat, QDate d, const char *codch, QVariant valor) {
        return linhaDe("P_Proventos", {{QStringLiteral("MAT"), QString::fromLatin1(mat)}, {QStringLiteral("DATAP"), d.startOfDay()},
                                       {QStringLiteral("CODCH"), QString::fromLatin1(codch)}, {QStringLiteral("TIPO"), QStringLiteral("M")},
                                       {QStringLiteral("VALOR"), valor}});
    };
    QStringList ano;
    for (int m = 1; m <= 12; ++m)
        ano << prov("00012", QDate(2020, m, 28), "101", 1000.0 + m);
    ano << prov("00013", QDate(2020, 3, 31), "102", QVariant());
    auto res = [&](int emp, const char *data, double valor) {
        exec(QStringLiteral("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, DATAP, CODCH, TIPO, VALOR) "
                            "values (gen_id(GEN_P_PROVENTOS, 1), :p0, '00012', :p1, '101', 'M', :p2)"),
             {emp, QString::fromLatin1(data), valor});
    };
    res(5, "2020-03-10", 1.0);  // replaced
    res(5, "2020-02-10", 2.0);  // another month: stays
    res(7, "2020-03-10", 3.0);  // another company: stays
    const QString copia = arquivoDe(QStringLiteral("BK005_Pessoal.TXT"), arquivoCom({{QStringLiteral("P_Proventos"), ano}}));
    for (int vez = 0; vez < 2; ++vez) {
        kx::test::ScriptedDialogs d;
        d.answer(Button::Yes).answer(Button::Yes).answer(Button::Yes).answer(Button::Ok);
        RestauracaoIndividual r(*dm);
        ASSERT_TRUE(r.restaura(copia, 2, 1, QDate(2020, 3, 1), QDate(2020, 3, 31)));
        EXPECT_EQ(textos(d).at(2), QStringLiteral("O arquivo P_Proventos") + Pergunta);
    }
    EXPECT_EQ(linhas(QStringLiteral("select COD_EMP, MAT, DATAP, VALOR from P_PROVENTOS order by COD_EMP, DATAP, MAT")),
              (QStringList{QStringLiteral("5|00012|10/02/2020|2"), QStringLiteral("5|00012|28/03/2020|1003"),
                           QStringLiteral("5|00013|31/03/2020|"), QStringLiteral("7|00012|10/03/2020|3")}));

    // No keeps the period's rows and adds none.
    kx::test::ScriptedDialogs d;
    d.answer(Button::Yes).answer(Button::Yes).answer(Button::No).answer(Button::Ok);
    RestauracaoIndividual r(*dm);
    ASSERT_TRUE(r.restaura(copia, 2, 1, QDate(2020, 1, 1), QDate(2020, 12, 31)));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from P_PROVENTOS where COD_EMP = 5")).toInt(), 3);
}

TEST_F(Individual, ItensDaFolhaDeTodasAsEmpresas)
{
    exec(QStringLiteral("delete from P_PTRD"));
    auto item = [&](const char *codch, const char *descricao, const char *rubrica) {
        exec(QStringLiteral("insert into P_PTRD (CODCH, DESCRICAO, RUBRICA_ESOCIAL) values (:p0, :p1, :p2)"),
             {QString::fromLatin1(codch), QString::fromLatin1(descricao), QString::fromLatin1(rubrica)});
    };
    item("101", "SALARIO", "1000");
    item("900", "SO DA EMPRESA 7", "9000");
    const QStringList arquivo = EscritorIndividual(*dm).escreve(1, QDate(2014, 1, 1), QDate(2024, 6, 30));
    const QStringList itens = daSecao(arquivo, QStringLiteral("P_Ptrd"));
    ASSERT_EQ(itens.size(), 2);
    EXPECT_TRUE(itens[1].startsWith(QStringLiteral("900 SO DA EMPRESA 7")));

    // The file: 101 twice (the first wins) and a new 102; 900 not in it.
    QStringList secao{linhaDe("P_Ptrd", {{QStringLiteral("CODCH"), QStringLiteral("101")},
                                         {QStringLiteral("DESCRICAO"), QStringLiteral("SALARIO MENSAL")},
                                         {QStringLiteral("RUBRICA_ESOCIAL"), QStringLiteral("1000")},
                                         {QStringLiteral("VERBAS_INFO"), QStringLiteral("S")}}),
                      linhaDe("P_Ptrd", {{QStringLiteral("CODCH"), QStringLiteral("101")},
                                         {QStringLiteral("DESCRICAO"), QStringLiteral("REPETIDO")}}),
                      linhaDe("P_Ptrd", {{QStringLiteral("CODCH"), QStringLiteral("102")},
                                         {QStringLiteral("DESCRICAO"), QStringLiteral("HORAS")}})};
    const QString copia = arquivoDe(QStringLiteral("BK005_Pessoal.TXT"), arquivoCom({{QStringLiteral("P_Ptrd"), secao}}));

    {
        // The chart option with personnel leaves the items alone.
        kx::test::ScriptedDialogs d;
        d.answer(Button::Ok);
        RestauracaoIndividual r(*dm);
        ASSERT_TRUE(r.restaura(copia, 0, 1, QDate(2024, 1, 1), QDate(2024, 12, 31)));
        EXPECT_EQ(linhas(QStringLiteral("select CODCH, DESCRICAO from P_PTRD order by CODCH")),
                  (QStringList{QStringLiteral("101|SALARIO"), QStringLiteral("900|SO DA EMPRESA 7")}));
    }
    kx::test::ScriptedDialogs d;
    d.answer(Button::Yes).answer(Button::Yes).answer(Button::Yes).answer(Button::Ok);
    RestauracaoIndividual r(*dm);
    ASSERT_TRUE(r.restaura(copia, 2, 1, QDate(2024, 1, 1), QDate(2024, 12, 31)));
    EXPECT_EQ(textos(d).at(2), QStringLiteral("O arquivo P_Ptrd") + Pergunta);
    EXPECT_EQ(textos(d).size(), 4); // the repeated code raises nothing
    EXPECT_EQ(linhas(QStringLiteral("select CODCH, DESCRICAO, RUBRICA_ESOCIAL, VERBAS_INFO from P_PTRD order by CODCH")),
              (QStringList{QStringLiteral("101|SALARIO MENSAL|1000|S"), QStringLiteral("102|HORAS||"),
                           QStringLiteral("900|SO DA EMPRESA 7|9000|")}));
}

TEST_F(Individual, FichasDosEmpregadosSobOsNumerosDoArquivo)
{
    exec(QStringLiteral("insert into P_DEPENDENTE (COD_EMP, MAT, NOME) values (5, '00012', 'ANTIGO')"));
    const QList<std::pair<QString, QStringList>> secoes{
        {QStringLiteral("P_Folha"), {linhaDe("P_Folha", {{QStringLiteral("MAT"), QStringLiteral("00012")},
                                                         {QStringLiteral("EMPREGADO"), QStringLiteral("OUTRO NOME")},
                                                         {QStringLiteral("ADMISSAO"), dia(2021, 1, 4)}})}},
        {QStringLiteral("P_Tomador"), {linhaDe("P_Tomador", {{QStringLiteral("COD_TOMADOR"), QStringLiteral("ABCDEFGHIJKL")},
                                                             {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("OBRA")}})}},
        {QStringLiteral("P_Dependente"),
         {linhaDe("P_Dependente", {{QStringLiteral("MAT"), QStringLiteral("00012")}, {QStringLiteral("DT_NASC"), dia(2010, 3, 15)}}),
          linhaDe("P_Dependente", {{QStringLiteral("MAT"), QStringLiteral("00012")}})}},
        {QStringLiteral("P_Ferias"),
         {linhaDe("P_Ferias", {{QStringLiteral("MAT"), QStringLiteral("00012")}, {QStringLiteral("DFI"), dia(2023, 7, 1)},
                               {QStringLiteral("DIASVENDIDOS"), 10}}),
          linhaDe("P_Ferias", {{QStringLiteral("MAT"), QStringLiteral("00012")}, {QStringLiteral("DFI"), dia(2024, 7, 1)}})}},
        {QStringLiteral("P_Afastamento"),
         {linhaDe("P_Afastamento", {{QStringLiteral("MAT"), QStringLiteral("00012")}, {QStringLiteral("AFICA"), QStringLiteral("P1")},
                                    {QStringLiteral("AFI"), dia(2024, 1, 8)}})}},
        {QStringLiteral("P_Sbase"),
         {linhaDe("P_Sbase", {{QStringLiteral("MAT"), QStringLiteral("00012")}, {QStringLiteral("DATA"), dia(2024, 1, 1)},
                              {QStringLiteral("VALOR"), 1500.0}})}},
        {QStringLiteral("P_Eventos"),
         {linhaDe("P_Eventos", {{QStringLiteral("MAT"), QStringLiteral("00012")}, {QStringLiteral("DATA"), dia(2024, 2, 1)},
                                {QStringLiteral("DESCRICAO"), QStringLiteral("PROMOVIDO")}})}},
    };
    const QString copia = arquivoDe(QStringLiteral("BK005_Pessoal.TXT"), arquivoCom(secoes));
    kx::test::ScriptedDialogs d;
    // No to the employees; Yes to the dependants already there.
    d.answer(Button::Yes).answer(Button::Yes).answer(Button::No).answer(Button::Yes).answer(Button::Ok);
    RestauracaoIndividual r(*dm);
    ASSERT_TRUE(r.restaura(copia, 2, 1, QDate(2024, 1, 1), QDate(2024, 12, 31)));
    EXPECT_EQ(textos(d).at(2), QStringLiteral("O arquivo P_Folha") + Pergunta);
    EXPECT_EQ(textos(d).at(3), QStringLiteral("O arquivo P_Dependente") + Pergunta);
    EXPECT_EQ(linhas(QStringLiteral("select EMPREGADO from P_FOLHA where COD_EMP = 5")), QStringList{QStringLiteral("JOSÉ DA SILVA")});
    EXPECT_EQ(linhas(QStringLiteral("select MAT, NOME from P_DEPENDENTE order by NOME")),
              (QStringList{QStringLiteral("00012|FULANO"), QStringLiteral("00012|FULANO 15032010")}));
    EXPECT_EQ(linhas(QStringLiteral("select MAT, DFI, DIASVENDIDOS, COD_EMP, COD_USUARIO from P_FERIAS order by DFI")),
              (QStringList{QStringLiteral("00012|01/07/2023|10|5|3"), QStringLiteral("00012|01/07/2024||5|3")}));
    EXPECT_EQ(linhas(QStringLiteral("select MAT, AFICA, AFI, AFF from P_AFASTAMENTO")),
              QStringList{QStringLiteral("00012|P1|08/01/2024|")});
    EXPECT_EQ(linhas(QStringLiteral("select MAT, DATA, VALOR, DESCRICAO from P_SBASE")),
              QStringList{QStringLiteral("00012|01/01/2024|1500|")});
    EXPECT_EQ(linhas(QStringLiteral("select MAT, DATA, DESCRICAO from P_EVENTOS")),
              QStringList{QStringLiteral("00012|01/02/2024|PROMOVIDO")});
    EXPECT_EQ(linhas(QStringLiteral("select COD_EMP, COD_TOMADOR, RAZAO_SOCIAL from P_TOMADOR")),
              QStringList{QStringLiteral("5|ABCDEFGHIJ|OBRA")});
}

TEST_F(Individual, MatriculaRepetidaMostraALinhaEAsSeguintesEntram)
{
    auto empregado = [](const char *mat, const char *nome) {
        return linhaDe("P_Folha", {{QStringLiteral("MAT"), QString::fromLatin1(mat)},
                                   {QStringLiteral("EMPREGADO"), QString::fromLatin1(nome)},
                                   {QStringLiteral("ADMISSAO"), dia(2021, 1, 4)}});
    };
    const QString repetida = empregado("00001", "REPETIDO");
    const QString copia = arquivoDe(QStringLiteral("BK005_Pessoal.TXT"),
                                    arquivoCom({{QStringLiteral("P_FOLHA        "),
                                                 {empregado("00001", "PRIMEIRO"), repetida, empregado("00002", "SEGUNDO")}}}));
    kx::test::ScriptedDialogs d;
    d.answer(Button::Yes).answer(Button::Yes).answer(Button::Yes).answer(Button::Ok).answer(Button::Ok);
    RestauracaoIndividual r(*dm);
    ASSERT_TRUE(r.restaura(copia, 2, 1, QDate(2024, 1, 1), QDate(2024, 12, 31)));
    EXPECT_EQ(textos(d).at(3), QStringLiteral("Houve erro na gravação, favor verifique os dados\rLinha: 2 e tente novamente\r") + repetida);
    EXPECT_EQ(linhas(QStringLiteral("select MAT, EMPREGADO, DFISICO, COD_SALARIO, PPP_BRPDH from P_FOLHA where COD_EMP = 5 order by MAT")),
              (QStringList{QStringLiteral("00001|PRIMEIRO|2|H|N"), QStringLiteral("00002|SEGUNDO|2|H|N")}));
    // The replaced employee is in the deletion log.
    EXPECT_TRUE(QString::fromLatin1(logBytes()).contains(QStringLiteral("Deletado empregado 00012-JOS")));
}

TEST_F(Individual, EmpresaSemEmpregadosNaoTocaOsDoDestino)
{
    exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL) values (8, 'SEM NINGUEM')"));
    dm->OS_Empresas->refresh();
    ASSERT_TRUE(dm->OS_Empresas->locate(QStringLiteral("COD_EMP"), 8));
    const QStringList arquivo = EscritorIndividual(*dm).escreve(1, QDate(2014, 1, 1), QDate(2024, 6, 30));
    EXPECT_FALSE(arquivo.contains(QStringLiteral("P_Folha")));
    EXPECT_EQ(arquivo.mid(4, 3), (QStringList{QStringLiteral("*"), QStringLiteral("*"), QStringLiteral("*")}));
    const QString copia = arquivoDe(QStringLiteral("BK008_Pessoal.TXT"), arquivo);
    kx::test::ScriptedDialogs d;
    d.answer(Button::No).input(QStringLiteral("5")).answer(Button::Yes);
    if (scalar(QStringLiteral("select count(*) from P_PTRD")).toInt() > 0)
        d.answer(Button::No);
    d.answer(Button::Ok);
    RestauracaoIndividual r(*dm);
    ASSERT_TRUE(r.restaura(copia, 2, 1, QDate(2024, 1, 1), QDate(2024, 12, 31)));
    EXPECT_EQ(linhas(QStringLiteral("select MAT from P_FOLHA where COD_EMP = 5")), QStringList{QStringLiteral("00012")});
}

TEST_F(Individual, UmaParadaNoMeioDosResultadosDeixaOsDoDestino)
{
    exec(QStringLiteral("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, DATAP, CODCH, TIPO, VALOR) "
                        "values (gen_id(GEN_P_PROVENTOS, 1), 5, '00012', '2024-03-10', '101', 'M', 7)"));
    QStringList linhasProv;
    for (int i = 0; i < 3; ++i)
        linhasProv << linhaDe("P_Proventos", {{QStringLiteral("MAT"), QStringLiteral("00012")},
                                              {QStringLiteral("DATAP"), dia(2024, 3, 28)},
                                              {QStringLiteral("CODCH"), QStringLiteral("10%1").arg(i)}});
    const QString copia = arquivoDe(QStringLiteral("BK005_Pessoal.TXT"), arquivoCom({{QStringLiteral("P_Proventos"), linhasProv}}));
    kx::test::ScriptedDialogs d;
    d.answer(Button::Yes).answer(Button::Yes).answer(Button::Yes);
    RestauracaoIndividual r(*dm);
    bool secao = false;
    int chamadas = 0;
    r.onGauge = [&](int v) {
        if (v == 0)
            secao = !d.shown().isEmpty() && d.shown().last().text.startsWith(QStringLiteral("O arquivo P_Proventos"));
        else if (secao && ++chamadas == 2)
            throw EInOutError("falha de leitura");
    };
    EXPECT_THROW(r.restaura(copia, 2, 1, QDate(2024, 1, 1), QDate(2024, 12, 31)), EInOutError);
    dm->Tran_Main->commitRetaining();
    EXPECT_EQ(linhas(QStringLiteral("select CODCH, VALOR from P_PROVENTOS")), QStringList{QStringLiteral("101|7")});
    EXPECT_FALSE(QString::fromLatin1(logBytes()).contains(QStringLiteral("Deletado código")));
}

TEST_F(Individual, SindicatosEPisosDoArquivoAntigo)
{
    exec(QStringLiteral("insert into O_SIND (CDSIND, NOMESIND) values ('09', 'VELHO')"));
    const QString sind = linhaDe("O_Sind", {{QStringLiteral("CDSIND"), QStringLiteral("01")},
                                            {QStringLiteral("NOMESIND"), QStringLiteral("PANIFICADORES")},
                                            {QStringLiteral("TELEFONES"), QStringLiteral("3221234")}});
    auto piso = [](const char *sind, const char *cod, QVariant valor) {
        return linhaDe("O_Piso", {{QStringLiteral("CDSIND"), QString::fromLatin1(sind)}, {QStringLiteral("CDPISO"), QString::fromLatin1(cod)},
                                  {QStringLiteral("DESCR"), QStringLiteral("PISO")}, {QStringLiteral("VALOR"), valor}});
    };
    const QString copia = arquivoDe(QStringLiteral("BK005.TXT"),
                                    arquivoCom({{QStringLiteral("O_Sind"), {sind}},
                                                {QStringLiteral("O_Piso"), {piso("01", "01", 1412.0), piso("01", "02", 0.0),
                                                                            piso("77", "01", 10.0), piso("01", "  ", 10.0)}}}));
    // The company sections alone: No, the code, Yes; Yes empties the office's unions.
    kx::test::ScriptedDialogs d;
    d.answer(Button::No).input(QStringLiteral("5")).answer(Button::Yes).answer(Button::Yes);
    RestauracaoIndividual r(*dm);
    ASSERT_TRUE(r.restaura(copia, 2, 7, QDate(2024, 1, 1), QDate(2024, 12, 31)));
    EXPECT_EQ(textos(d).last(), QStringLiteral("O arquivo O_Sind") + Pergunta);
    EXPECT_EQ(linhas(QStringLiteral("select CDSIND, NOMESIND, TELEFONES, COD_USUARIO from O_SIND")),
              QStringList{QStringLiteral("01|PANIFICADORES|(27) 322-1234|3")});
    EXPECT_EQ(linhas(QStringLiteral("select CDSIND, CDPISO, DESCR, VALOR from O_PISO order by CDPISO")),
              (QStringList{QStringLiteral("01|01|PISO|1412"), QStringLiteral("01|02|PISO|")}));
}

TEST_F(Individual, PlanoDeOutraEmpresaPedeConfirmacaoEPlano)
{
    const QString semPlano = arquivoDe(QStringLiteral("BK005_Contabil.TXT"), arquivoCom({}));
    {
        kx::test::ScriptedDialogs d;
        d.answer(Button::No).answer(Button::Ok);
        RestauracaoIndividual r(*dm);
        std::optional<RestauracaoIndividual::Foco> foco;
        r.onFoco = [&](RestauracaoIndividual::Foco f) { foco = f; };
        EXPECT_FALSE(r.restaura(semPlano, 1, 3, QDate(2024, 1, 1), QDate(2024, 12, 31)));
        EXPECT_EQ(textos(d), (QStringList{QStringLiteral("Confirme a importação para empresa: 5 - PADARIA SÃO JOÃO LTDA"),
                                          QStringLiteral("Escolha a empresa e depois retorne")}));
        EXPECT_EQ(foco, RestauracaoIndividual::Foco::Empresa);
    }
    kx::test::ScriptedDialogs d;
    d.answer(Button::Yes).answer(Button::Ok);
    RestauracaoIndividual r(*dm);
    EXPECT_FALSE(r.restaura(semPlano, 1, 3, QDate(2024, 1, 1), QDate(2024, 12, 31)));
    EXPECT_EQ(textos(d).last(), QStringLiteral("Esta empresa não possui plano de contas,\rEscolha um outro arquivo que tem plano de contas e depois retorne"));

    // A chart header followed by a row is a chart.
    const QString comPlano = arquivoDe(QStringLiteral("BK005_Contabil.TXT"),
                                       arquivoCom({{QStringLiteral("C_Plano"), {linhaDe("C_Plano", {{QStringLiteral("N_CONTA"), QStringLiteral("1")},
                                                                                   {QStringLiteral("TITULO"), QStringLiteral("ATIVO")},
                                                                                   {QStringLiteral("GRAU"), 1}})}}}));
    kx::test::ScriptedDialogs d2;
    d2.answer(Button::Yes).answer(Button::Ok);
    RestauracaoIndividual r2(*dm);
    EXPECT_TRUE(r2.restaura(comPlano, 1, 3, QDate(2024, 1, 1), QDate(2024, 12, 31)));
    EXPECT_EQ(textos(d2).last(), QStringLiteral("Importaçao do CONTABIL Realizada com Sucesso"));
}
