#include <gtest/gtest.h>

#include "backup/BackupIndividual.h"
#include "backup/RestauracaoIndividual.h"
#include "common/DateRoutines.h"
#include "tests/backup/individual_fixture.h"
#include "tests/support/ScriptedDialogs.h"

using namespace kx::backup;
using individual_test::Individual;
using kx::ui::Button;

namespace fiscal_test {

using individual_test::daSecao;
using individual_test::linhaDe;
using individual_test::textos;
using individual_test::arquivoCom;
using individual_test::dia;

const SecaoIndividual &secaoFiscal(const char *nome)
{
    return individual_test::secaoDe(nome);
}

// A detail kind of a master section by its letter.
const SecaoIndividual &tipoDe(const char *secao, char letra)
{
    for (const SecaoIndividual *d : secaoFiscal(secao).detalhes)
        if (d->letra == QLatin1Char(letra))
            return *d;
    throw std::logic_error(secao);
}

// The value padded to its width and its blank, as the file places it.
QString f(const QString &valor, int largura)
{
    return valor.leftJustified(largura, QLatin1Char(' '), true) + QLatin1Char(' ');
}

const QString EntradaCab = QStringLiteral("F_Entrada").leftJustified(20);
const QString SaidaCab = QStringLiteral("F_Saida").leftJustified(18);
const QString InventarioCab = QStringLiteral("F_Inventario").leftJustified(20);

// Restoring into company 5 itself, the fiscal department: the company
// questions, then the answers given, then the department's message.
void noMesmoCodigo(kx::test::ScriptedDialogs &d, const QList<Button> &respostas)
{
    d.answer(Button::Yes).answer(Button::Yes);
    for (Button b : respostas)
        d.answer(b);
    d.answer(Button::Ok);
}

} // namespace fiscal_test

using namespace fiscal_test;

TEST(BackupIndividual, LinhasFiscaisNoComprimentoEColunasDoLayout)
{
    struct Caso
    {
        const SecaoIndividual *secao;
        int largura;
        QList<std::pair<QString, int>> inicios;
    };
    const QList<Caso> casos{
        {&secaoFiscal("F_Entrada"), 145,
         {{QStringLiteral("DATAE"), 3}, {QStringLiteral("NNF"), 33}, {QStringLiteral("COD_FOR"), 60},
          {QStringLiteral("CIF_FOB"), 125}, {QStringLiteral("OBS"), 127}}},
        {&tipoDe("F_Entrada", 'C'), 34, {{QStringLiteral("DATAV"), 12}, {QStringLiteral("VALOR"), 21}}},
        {&tipoDe("F_Entrada", 'D'), 113,
         {{QStringLiteral("COD_PRODUTO"), 7}, {QStringLiteral("QTD"), 22}, {QStringLiteral("VALOR"), 36},
          {QStringLiteral("DESCONTO"), 60}, {QStringLiteral("BCICMS"), 62}, {QStringLiteral("AL_ICMS"), 101}}},
        {&secaoFiscal("F_Saida"), 248,
         {{QStringLiteral("SNF"), 17}, {QStringLiteral("VALORC"), 34}, {QStringLiteral("CNPJ_RD"), 137},
          {QStringLiteral("DATAE_AC"), 188}, {QStringLiteral("BCIMP"), 230}, {QStringLiteral("COD_IR"), 244}}},
        {&tipoDe("F_Saida", 'F'), 34, {{QStringLiteral("VALOR"), 21}}},
        {&secaoFiscal("F_Fornecedor"), 572,
         {{QStringLiteral("RAZAO_SOCIAL"), 64}, {QStringLiteral("TELEFONES"), 279}, {QStringLiteral("CONTATO"), 326},
          {QStringLiteral("EMAIL"), 383}, {QStringLiteral("OBSERVACOES"), 472}}},
        {&secaoFiscal("F_Cliente"), 572,
         {{QStringLiteral("ATIVO"), 434}, {QStringLiteral("COD_SERVICO"), 436}, {QStringLiteral("DIA_COBRANCA"), 451},
          {QStringLiteral("DATA_CADASTRO"), 454}, {QStringLiteral("DATA_PRIM_COB"), 463}}},
        {&secaoFiscal("F_Inventario"), 116, {{QStringLiteral("COD_PROD"), 6}, {QStringLiteral("VALOR"), 77},
                                             {QStringLiteral("COD_POSSE"), 115}}},
        {&secaoFiscal("F_Produto"), 134, {{QStringLiteral("AL_ICMS"), 101}, {QStringLiteral("VALOR"), 121}}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.secao->nome.toStdString());
        EXPECT_EQ(c.secao->largura(), c.largura);
        EXPECT_EQ(linhaDe(*c.secao, {}).size(), c.largura);
        for (const auto &[coluna, inicio] : c.inicios)
            EXPECT_EQ(individual_test::inicioDoCampo(*c.secao, coluna), inicio) << coluna.toStdString();
    }
    // A breakdown row: 40 with its tax, 27 without.
    const SecaoIndividual &b = tipoDe("F_Entrada", 'B');
    EXPECT_EQ(linhaDe(b, {{QStringLiteral("ICM"), 170.0}}).size(), 40);
    EXPECT_EQ(linhaDe(b, {{QStringLiteral("ICM"), 0.0}}).size(), 27);
    EXPECT_EQ(linhaDe(b, {}).size(), 27);
    EXPECT_FALSE(secaoFiscal("F_Produto").detalhes.size());
    EXPECT_TRUE(tipoDe("F_Saida", 'G').soRestaura);
}

TEST(BackupIndividual, LinhasDasNotasLidasDeVolta)
{
    struct Caso
    {
        const char *nome;
        const SecaoIndividual *secao;
        QVariantMap escrito;
        QVariantMap lido; // the columns checked; an invalid value: not assigned
    };
    const SecaoIndividual &b = tipoDe("F_Entrada", 'B');
    const SecaoIndividual &e = tipoDe("F_Saida", 'E');
    const QVariant nada;
    const QList<Caso> casos{
        {"ICM 0", &b,
         {{QStringLiteral("ST"), QStringLiteral("1700")}, {QStringLiteral("CF"), QStringLiteral("1.102")},
          {QStringLiteral("VAP"), 500.0}, {QStringLiteral("ICM"), 0.0}},
         {{QStringLiteral("ST"), QStringLiteral("1700")}, {QStringLiteral("CF"), QStringLiteral("1.102")},
          {QStringLiteral("VAP"), 500.0}, {QStringLiteral("AL"), nada}, {QStringLiteral("ICM"), nada}}},
        {"1700 com imposto", &b,
         {{QStringLiteral("ST"), QStringLiteral("1700")}, {QStringLiteral("CF"), QStringLiteral("1.102")},
          {QStringLiteral("VAP"), 1000.0}, {QStringLiteral("ICM"), 170.0}},
         {{QStringLiteral("CF"), QStringLiteral("1.102")}, {QStringLiteral("AL"), 17.0}, {QStringLiteral("ICM"), 170.0}}},
        {"IS com imposto", &e,
         {{QStringLiteral("ST"), QStringLiteral("IS")}, {QStringLiteral("CF"), QStringLiteral("5.102")},
          {QStringLiteral("VAP"), 80.0}, {QStringLiteral("ICM"), 10.0}},
         {{QStringLiteral("ST"), QStringLiteral("IS  ")}, {QStringLiteral("VAP"), 80.0}, {QStringLiteral("AL"), nada},
          {QStringLiteral("ICM"), nada}}},
        {"VAP 0", &b,
         {{QStringLiteral("ST"), QStringLiteral("OU")}, {QStringLiteral("VAP"), 0.0}},
         {{QStringLiteral("VAP"), nada}}},
        {"série 001 da saída", &secaoFiscal("F_Saida"),
         {{QStringLiteral("DATAS"), dia(2024, 3, 1)}, {QStringLiteral("SNF"), QStringLiteral("001")}},
         {{QStringLiteral("SNF"), QStringLiteral("01")}}},
        {"série 1 da saída", &secaoFiscal("F_Saida"),
         {{QStringLiteral("DATAS"), dia(2024, 3, 1)}, {QStringLiteral("SNF"), QStringLiteral("1")}},
         {{QStringLiteral("SNF"), QStringLiteral("1")}}},
        {"série 001 da entrada", &secaoFiscal("F_Entrada"),
         {{QStringLiteral("DATAE"), dia(2024, 3, 1)}, {QStringLiteral("SNF"), QStringLiteral("001")}},
         {{QStringLiteral("SNF"), QStringLiteral("001")}}},
        {"base federal em branco", &secaoFiscal("F_Saida"),
         {{QStringLiteral("DATAS"), dia(2024, 3, 1)}, {QStringLiteral("VALORC"), 250.5}},
         {{QStringLiteral("BCIMP"), 250.5}}},
        {"base e valor em branco", &secaoFiscal("F_Saida"), {{QStringLiteral("DATAS"), dia(2024, 3, 1)}},
         {{QStringLiteral("BCIMP"), nada}}},
        {"CNPJ do transporte", &secaoFiscal("F_Saida"),
         {{QStringLiteral("DATAS"), dia(2024, 3, 1)}, {QStringLiteral("CNPJ_RD"), QStringLiteral("12.345.678/0001-95")}},
         {{QStringLiteral("CNPJ_RD"), QStringLiteral("12345678000195")}}},
        {"COD_IR de 5", &secaoFiscal("F_Saida"),
         {{QStringLiteral("DATAS"), dia(2024, 3, 1)}, {QStringLiteral("COD_IR"), QStringLiteral("PCLIX")}},
         {{QStringLiteral("COD_IR"), QStringLiteral("PCLI")}}},
        {"fornecedor da entrada", &secaoFiscal("F_Entrada"),
         {{QStringLiteral("DATAE"), dia(2024, 3, 1)}, {QStringLiteral("COD_FOR"), 27}},
         {{QStringLiteral("COD_FOR"), 27.0}}},
        {"parcela de 585,25", &tipoDe("F_Entrada", 'C'),
         {{QStringLiteral("DUP"), QStringLiteral("1/2")}, {QStringLiteral("DATAV"), dia(2024, 4, 5)},
          {QStringLiteral("VALOR"), 585.25}},
         {{QStringLiteral("DUP"), QStringLiteral("1/2     ")}, {QStringLiteral("DATAV"), QDate(2024, 4, 5)},
          {QStringLiteral("VALOR"), 585.25}}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const QString linha = linhaDe(*c.secao, c.escrito);
        QVariantMap lido = leLinha(*c.secao, linha);
        if (c.secao->padroes)
            c.secao->padroes(lido, linha);
        for (auto it = c.lido.cbegin(); it != c.lido.cend(); ++it)
            EXPECT_EQ(lido.value(it.key()), it.value()) << it.key().toStdString();
    }
    // ICM 0: the letter, the situation, the CFOP without its dot, the amount, two blanks.
    EXPECT_EQ(linhaDe(b, {{QStringLiteral("ST"), QStringLiteral("1700")}, {QStringLiteral("CF"), QStringLiteral("1.102")},
                              {QStringLiteral("VAP"), 500.0}, {QStringLiteral("ICM"), 0.0}}).toStdString(),
              "B 1700 1102 500            ");

    // Instalments: a blank number or date is passed over; a blank amount fails.
    const SecaoIndividual &c = tipoDe("F_Entrada", 'C');
    const SecaoIndividual &fatu = tipoDe("F_Saida", 'F');
    const QDate d(2024, 1, 1);
    const QString semNumero = linhaDe(c, {{QStringLiteral("DATAV"), dia(2024, 4, 5)}, {QStringLiteral("VALOR"), 1.0}});
    const QString semData = linhaDe(c, {{QStringLiteral("DUP"), QStringLiteral("1")}, {QStringLiteral("VALOR"), 1.0}});
    const QString semValor = linhaDe(c, {{QStringLiteral("DUP"), QStringLiteral("1")}, {QStringLiteral("DATAV"), dia(2024, 4, 5)}});
    QString zeros = semData;
    zeros.replace(11, 8, QStringLiteral("00000000"));
    EXPECT_TRUE(c.passa(semNumero, d, d));
    EXPECT_TRUE(c.passa(semData, d, d));
    EXPECT_TRUE(c.passa(zeros, d, d));
    EXPECT_FALSE(c.passa(semValor, d, d));
    EXPECT_THROW(leLinha(c, semValor), EConvertError);
    // An exit's instalment without a date is not passed over: it fails.
    EXPECT_FALSE(fatu.passa(semData, d, d));
    EXPECT_TRUE(fatu.passa(zeros, d, d));
    QVariantMap semVencimento = leLinha(fatu, semData);
    EXPECT_THROW(fatu.padroes(semVencimento, semData), EConvertError);
}

TEST_F(Individual, NotasDoMesIdaEVolta)
{
    exec(QStringLiteral("insert into F_ENTRADA (ID_ENTRADA, COD_EMP, DATAE, DATAD, ENF, SNF, NNF, VALORC, UF, COD_FOR, "
                        "CIF_FOB, OBS) values (9001, 5, '2024-03-05', '2024-03-04', 'NF', '001', '123', 1170, 'SP', 27, "
                        "'C', 'PRIMEIRA')"));
    exec(QStringLiteral("insert into F_ENTRADA (ID_ENTRADA, COD_EMP, DATAE, ENF, SNF, NNF, VALORC, BCIPI, ICIPI) "
                        "values (9002, 5, '2024-03-20', 'NF', '1', '124', 99.9, 99.9, 9.99)"));
    exec(QStringLiteral("insert into F_ENTRADA (ID_ENTRADA, COD_EMP, DATAE, ENF, SNF, NNF) "
                        "values (9003, 5, '2024-04-01', 'NF', '1', '125')")); // outside the period
    exec(QStringLiteral("insert into F_ENTRADA_SITR (ID, COD_EMP, ID_ENTRADA, ST, CF, VAP, AL, ICM) "
                        "values (9101, 5, 9001, '1700', '1.102', 1000, 17, 170)"));
    exec(QStringLiteral("insert into F_ENTRADA_SITR (ID, COD_EMP, ID_ENTRADA, ST, CF, VAP, ICM) "
                        "values (9102, 5, 9001, 'IS', '1.102', 170, 0)"));
    exec(QStringLiteral("insert into F_ENTRADA_DUPL (ID, COD_EMP, ID_ENTRADA, DUP, DATAV, VALOR) "
                        "values (9201, 5, 9001, '123/1', '2024-04-05', 585)"));
    exec(QStringLiteral("insert into F_ENTRADA_DUPL (ID, COD_EMP, ID_ENTRADA, DUP, DATAV, VALOR) "
                        "values (9202, 5, 9001, '123/2', '2024-05-05', 585)"));
    exec(QStringLiteral("insert into F_SAIDA (ID_SAIDA, COD_EMP, DATAS, ENF, SNF, NNF, VALORC, UF, COD_CLI, CNPJ_RD, "
                        "IE_RD, UF_RD, CRO, DATAE_AC, ENF_AC, SNF_AC, NNF_AC, VALORC_AC, BCIMP, COD_IR) values "
                        "(9301, 5, '2024-03-10', 'NF', '1', '77', 500, 'ES', 3, '12345678000195', '123.456', "
                        "'MG', '001', '2024-03-09', 'CTE', '1', '555', 50, 500, 'PCLIX')"));
    exec(QStringLiteral("insert into F_SAIDA_SITR (ID, COD_EMP, ID_SAIDA, ST, CF, VAP, ICM) "
                        "values (9401, 5, 9301, '1200', '5.102', 500, 60)"));
    exec(QStringLiteral("insert into F_SAIDA_FATU (ID, COD_EMP, ID_SAIDA, DUP, DATAV, VALOR) "
                        "values (9501, 5, 9301, '77/1', '2024-04-10', 500)"));
    exec(QStringLiteral("insert into F_SAIDA (ID_SAIDA, COD_EMP, DATAS, ENF, SNF, NNF) "
                        "values (9302, 7, '2024-03-10', 'NF', '1', '78')")); // another company

    QStringList mensagens;
    EscritorIndividual escritor(*dm);
    escritor.onDepartamentoFeito = [&](const QString &m) { mensagens << m; };
    const QStringList arquivo = escritor.escreve(2, QDate(2024, 3, 1), QDate(2024, 3, 31));
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("Back-up INDIVIDUAL do FISCAL Realizada com Sucesso")});
    const QString brancos13 = f(QString(), 13);
    const QStringList entradas{
        QStringLiteral("A ") + f(QStringLiteral("05032024"), 8) + f(QStringLiteral("04032024"), 8) + f(QStringLiteral("NF"), 4)
            + f(QStringLiteral("001"), 3) + f(QString(), 2) + f(QStringLiteral("123"), 9) + f(QStringLiteral("1170"), 13)
            + f(QStringLiteral("SP"), 2) + f(QStringLiteral("27"), 8) + brancos13 + brancos13 + brancos13 + brancos13
            + f(QStringLiteral("C"), 1) + f(QStringLiteral("PRIMEIRA"), 18),
        QStringLiteral("B 1700 1102 ") + f(QStringLiteral("1000"), 13) + f(QStringLiteral("170"), 13),
        QStringLiteral("B IS   1102 ") + f(QStringLiteral("170"), 13) + QLatin1Char(' '),
        QStringLiteral("C ") + f(QStringLiteral("123/1"), 8) + f(QStringLiteral("05042024"), 8) + f(QStringLiteral("585"), 13),
        QStringLiteral("C ") + f(QStringLiteral("123/2"), 8) + f(QStringLiteral("05052024"), 8) + f(QStringLiteral("585"), 13),
        QStringLiteral("A ") + f(QStringLiteral("20032024"), 8) + f(QString(), 8) + f(QStringLiteral("NF"), 4)
            + f(QStringLiteral("1"), 3) + f(QString(), 2) + f(QStringLiteral("124"), 9) + f(QStringLiteral("99,9"), 13)
            + f(QString(), 2) + f(QString(), 8) + f(QStringLiteral("99,9"), 13) + f(QStringLiteral("9,99"), 13) + brancos13
            + brancos13 + f(QString(), 1) + f(QString(), 18),
    };
    EXPECT_EQ(daSecao(arquivo, EntradaCab).join(QLatin1Char('\n')).toStdString(), entradas.join(QLatin1Char('\n')).toStdString());
    const QStringList saidas{
        QStringLiteral("D ") + f(QStringLiteral("10032024"), 8) + f(QStringLiteral("NF"), 4) + f(QStringLiteral("1"), 3)
            + f(QString(), 2) + f(QStringLiteral("77"), 9) + f(QStringLiteral("500"), 13) + f(QStringLiteral("ES"), 2)
            + f(QStringLiteral("3"), 8) + brancos13 + brancos13 + brancos13 + brancos13 + f(QString(), 1) + f(QString(), 18)
            + f(QStringLiteral("12345678000195"), 14) + f(QStringLiteral("123456"), 14) + f(QStringLiteral("MG"), 2)
            + f(QString(), 6) + f(QString(), 6) + f(QStringLiteral("001"), 3) + f(QStringLiteral("09032024"), 8)
            + f(QStringLiteral("CTE"), 4) + f(QStringLiteral("1"), 3) + f(QStringLiteral("555"), 9)
            + f(QStringLiteral("50"), 13) + f(QStringLiteral("500"), 13) + f(QStringLiteral("PCLI"), 4),
        QStringLiteral("E 1200 5102 ") + f(QStringLiteral("500"), 13) + f(QStringLiteral("60"), 13),
        QStringLiteral("F ") + f(QStringLiteral("77/1"), 8) + f(QStringLiteral("10042024"), 8) + f(QStringLiteral("500"), 13),
    };
    EXPECT_EQ(daSecao(arquivo, SaidaCab), saidas);
    for (const QString &l : entradas + saidas) {
        const int esperado = l[0] == QLatin1Char('A') ? 145 : l[0] == QLatin1Char('D') ? 248
                             : l.startsWith(QLatin1String("B IS")) ? 27 : l[0] == QLatin1Char('B') || l[0] == QLatin1Char('E') ? 40 : 34;
        EXPECT_EQ(l.size(), esperado) << l.toStdString();
    }
    // The fiscal sections in their order; no supplier, customer or inventory rows.
    const int e = arquivo.indexOf(EntradaCab);
    ASSERT_GE(e, 3);
    EXPECT_EQ(arquivo.mid(e - 3, 3), (QStringList{QStringLiteral("*"), QStringLiteral("*"), QStringLiteral("*")}));
    EXPECT_EQ(arquivo.mid(e + 7, 2), (QStringList{QStringLiteral("*"), SaidaCab}));

    // Into company 12 and back: the same sections.
    const QString copia = arquivoDe(QStringLiteral("BK005_Fiscal.TXT"), arquivo);
    exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL) values (12, 'OUTRA')"));
    kx::test::ScriptedDialogs d;
    d.answer(Button::No).input(QStringLiteral("12")).answer(Button::Yes).answer(Button::Ok);
    RestauracaoIndividual r(*dm);
    ASSERT_TRUE(r.restaura(copia, 2, 2, QDate(2024, 3, 1), QDate(2024, 3, 31)));
    EXPECT_EQ(textos(d).last(), QStringLiteral("Importaçao do FISCAL Realizada com Sucesso"));
    const QStringList volta = EscritorIndividual(*dm).escreve(2, QDate(2024, 3, 1), QDate(2024, 3, 31));
    EXPECT_EQ(daSecao(volta, EntradaCab), entradas);
    EXPECT_EQ(daSecao(volta, SaidaCab), saidas);
    EXPECT_EQ(linhas(QStringLiteral("select s.ST, s.CF, s.AL, s.ICM, s.COD_USUARIO from F_ENTRADA_SITR s join F_ENTRADA e "
                                    "on e.ID_ENTRADA = s.ID_ENTRADA where e.COD_EMP = 12 and s.COD_EMP = 12 order by s.ST")),
              (QStringList{QStringLiteral("1700|1.102|17|170|3"), QStringLiteral("IS|1.102|||3")}));
    EXPECT_EQ(linhas(QStringLiteral("select SNF, CNPJ_RD, BCIMP, COD_IR from F_SAIDA where COD_EMP = 12")),
              QStringList{QStringLiteral("1|12345678000195|500|PCLI")});
}

TEST_F(Individual, NotaQueFalhaNaoLevaSeusDetalhesAOutra)
{
    const SecaoIndividual &a = secaoFiscal("F_Entrada");
    auto entrada = [&](const char *nnf, const QVariant &valor) {
        return linhaDe(a, {{QStringLiteral("DATAE"), dia(2024, 3, 5)}, {QStringLiteral("ENF"), QStringLiteral("NF")},
                               {QStringLiteral("SNF"), QStringLiteral("1")}, {QStringLiteral("NNF"), QString::fromLatin1(nnf)},
                               {QStringLiteral("VALORC"), valor}});
    };
    QString falha = entrada("1", 10.0);
    falha.replace(42, 4, QStringLiteral("DEZ "));
    const QString b1 = linhaDe(tipoDe("F_Entrada", 'B'), {{QStringLiteral("ST"), QStringLiteral("1700")},
                                                              {QStringLiteral("CF"), QStringLiteral("1.102")},
                                                              {QStringLiteral("VAP"), 10.0}});
    const QString c1 = linhaDe(tipoDe("F_Entrada", 'C'), {{QStringLiteral("DUP"), QStringLiteral("1/1")},
                                                              {QStringLiteral("DATAV"), dia(2024, 4, 5)},
                                                              {QStringLiteral("VALOR"), 10.0}});
    QString item = QStringLiteral("D ") + f(QStringLiteral("1"), 3) + f(QStringLiteral("ABC"), 14) + f(QStringLiteral("2"), 13)
                   + f(QStringLiteral("15,5"), 12) + QString(11, QLatin1Char(' ')) + f(QStringLiteral("0"), 1)
                   + f(QStringLiteral("31"), 12) + f(QStringLiteral("0"), 12) + f(QStringLiteral("0"), 12)
                   + f(QStringLiteral("18"), 12);
    const QString b2 = linhaDe(tipoDe("F_Entrada", 'B'), {{QStringLiteral("ST"), QStringLiteral("OU")},
                                                              {QStringLiteral("CF"), QStringLiteral("1.949")},
                                                              {QStringLiteral("VAP"), 20.0}});
    const SecaoIndividual &dd = secaoFiscal("F_Saida");
    const QString saida = linhaDe(dd, {{QStringLiteral("DATAS"), dia(2024, 3, 6)}, {QStringLiteral("ENF"), QStringLiteral("NF")},
                                           {QStringLiteral("SNF"), QStringLiteral("1")}, {QStringLiteral("NNF"), QStringLiteral("9")}});
    const QString fSemData = linhaDe(tipoDe("F_Saida", 'F'), {{QStringLiteral("DUP"), QStringLiteral("9/1")},
                                                                  {QStringLiteral("VALOR"), 5.0}});
    const QString copia = arquivoDe(QStringLiteral("BK005_Fiscal.TXT"),
                                    arquivoCom({{EntradaCab, {falha, b1, c1, entrada("2", 20.0), b2, item}},
                                                {SaidaCab, {saida, fSemData}}}));
    kx::test::ScriptedDialogs d;
    noMesmoCodigo(d, {Button::Ok, Button::Ok, Button::Ok});
    RestauracaoIndividual r(*dm);
    ASSERT_TRUE(r.restaura(copia, 2, 2, QDate(2024, 3, 1), QDate(2024, 3, 31)));
    const QStringList t = textos(d);
    ASSERT_EQ(t.size(), 6);
    EXPECT_EQ(t[2], QStringLiteral("Houve erro na gravação, favor verifique os dados\rLinha: 1 e tente novamente\r") + falha);
    EXPECT_EQ(t[3], QStringLiteral("Linhas de uma nota que não foi gravada, não importadas:\r") + b1 + QLatin1Char('\r') + c1);
    EXPECT_EQ(t[4], QStringLiteral("Houve erro na gravação na SAIDA_FATU, favor verifique os dados\rLinha: 2 e tente novamente\r")
                        + fSemData);
    EXPECT_EQ(linhas(QStringLiteral("select e.NNF, s.ST, s.CF, s.VAP from F_ENTRADA e join F_ENTRADA_SITR s "
                                    "on s.ID_ENTRADA = e.ID_ENTRADA where e.COD_EMP = 5")),
              QStringList{QStringLiteral("2|OU|1.949|20")});
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from F_ENTRADA_DUPL")).toInt(), 0);
    EXPECT_EQ(linhas(QStringLiteral("select e.NNF, p.ITEM, p.COD_PRODUTO, p.QTD, p.VALOR, p.DESCONTO, p.BCICMS, p.AL_ICMS, "
                                    "p.COD_EMP from F_ENTRADA e join F_ENTRADA_PRODUTOS p on p.ID_ENTRADA = e.ID_ENTRADA")),
              QStringList{QStringLiteral("2|1|ABC|2|15.5|0|31|18|5")});
    EXPECT_EQ(scalar(QStringLiteral("select octet_length(COD_PRODUTO) from F_ENTRADA_PRODUTOS")).toInt(), 14);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from F_SAIDA_FATU")).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from F_SAIDA where COD_EMP = 5")).toInt(), 1);
}

TEST_F(Individual, RestauracaoDeUmMesSoSubstituiEsseMes)
{
    auto nota = [&](int id, const char *data, const char *nnf) {
        exec(QStringLiteral("insert into F_ENTRADA (ID_ENTRADA, COD_EMP, DATAE, ENF, SNF, NNF) values (:p0, 5, :p1, 'NF', '1', :p2)"),
             {id, QString::fromLatin1(data), QString::fromLatin1(nnf)});
        exec(QStringLiteral("insert into F_ENTRADA_DUPL (ID, COD_EMP, ID_ENTRADA, DUP, DATAV, VALOR) values (:p0, 5, :p1, '1', :p2, 1)"),
             {id + 100, id, QString::fromLatin1(data)});
    };
    nota(9001, "2024-02-10", "FEV");
    nota(9002, "2024-03-10", "MAR");
    const SecaoIndividual &a = secaoFiscal("F_Entrada");
    auto entrada = [&](QVariant data, const char *nnf) {
        return linhaDe(a, {{QStringLiteral("DATAE"), data}, {QStringLiteral("ENF"), QStringLiteral("NF")},
                               {QStringLiteral("SNF"), QStringLiteral("1")}, {QStringLiteral("NNF"), QString::fromLatin1(nnf)}});
    };
    const QString dupl = linhaDe(tipoDe("F_Entrada", 'C'), {{QStringLiteral("DUP"), QStringLiteral("2")},
                                                                {QStringLiteral("DATAV"), dia(2024, 5, 1)},
                                                                {QStringLiteral("VALOR"), 2.0}});
    const QString copia = arquivoDe(QStringLiteral("BK005_Fiscal.TXT"),
                                    arquivoCom({{EntradaCab, {entrada(dia(2024, 1, 15), "JAN"), dupl,
                                                              entrada(dia(2024, 3, 15), "MAR2"), dupl,
                                                              entrada(dia(2024, 4, 15), "ABR"), dupl}}}));
    {
        // No keeps the month's invoices and imports none.
        kx::test::ScriptedDialogs d;
        noMesmoCodigo(d, {Button::No});
        RestauracaoIndividual r(*dm);
        ASSERT_TRUE(r.restaura(copia, 2, 2, QDate(2024, 3, 1), QDate(2024, 3, 31)));
        EXPECT_EQ(textos(d).at(2), QStringLiteral("O arquivo F_Entrada não está vazio. Deseja eliminar os registros para permitir a importação ? "));
        EXPECT_EQ(linhas(QStringLiteral("select NNF from F_ENTRADA order by DATAE")),
                  (QStringList{QStringLiteral("FEV"), QStringLiteral("MAR")}));
    }
    kx::test::ScriptedDialogs d;
    noMesmoCodigo(d, {Button::Yes});
    RestauracaoIndividual r(*dm);
    ASSERT_TRUE(r.restaura(copia, 2, 2, QDate(2024, 3, 1), QDate(2024, 3, 31)));
    EXPECT_EQ(linhas(QStringLiteral("select e.NNF, d.DUP, d.VALOR from F_ENTRADA e left join F_ENTRADA_DUPL d "
                                    "on d.ID_ENTRADA = e.ID_ENTRADA order by e.DATAE")),
              (QStringList{QStringLiteral("FEV|1|1"), QStringLiteral("MAR2|2|2")}));
    // The replaced invoice's instalment went with it.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from F_ENTRADA_DUPL")).toInt(), 2);
}

TEST_F(Individual, DataDaNotaIlegivelDesfazASecao)
{
    exec(QStringLiteral("insert into F_ENTRADA (ID_ENTRADA, COD_EMP, DATAE, ENF, SNF, NNF) values (9001, 5, '2024-03-10', 'NF', '1', 'VELHA')"));
    const SecaoIndividual &a = secaoFiscal("F_Entrada");
    const QString boa = linhaDe(a, {{QStringLiteral("DATAE"), dia(2024, 3, 15)}, {QStringLiteral("ENF"), QStringLiteral("NF")},
                                        {QStringLiteral("SNF"), QStringLiteral("1")}, {QStringLiteral("NNF"), QStringLiteral("NOVA")}});
    QString ruim = boa;
    ruim.replace(2, 8, QStringLiteral("        "));
    const QString copia = arquivoDe(QStringLiteral("BK005_Fiscal.TXT"), arquivoCom({{EntradaCab, {boa, ruim}}}));
    kx::test::ScriptedDialogs d;
    d.answer(Button::Yes).answer(Button::Yes).answer(Button::Yes);
    RestauracaoIndividual r(*dm);
    EXPECT_THROW(r.restaura(copia, 2, 2, QDate(2024, 3, 1), QDate(2024, 3, 31)), EConvertError);
    dm->Tran_Main->commitRetaining();
    EXPECT_EQ(linhas(QStringLiteral("select NNF from F_ENTRADA")), QStringList{QStringLiteral("VELHA")});
}

TEST_F(Individual, FornecedoresClientesEInventarioIdaEVolta)
{
    exec(QStringLiteral("insert into F_FORNECEDOR (COD_EMP, COD_FORNECEDOR, RAZAO_SOCIAL, ESTADO, COD_USUARIO, ATIVO, "
                        "CPF_CNPJ, CONTATO) values (5, 27, 'ATACADO DO PORTO', 'ES', 3, 'N', '12.345.678/0001-95', 'PEDRO')"));
    exec(QStringLiteral("insert into F_FORNECEDOR (COD_EMP, COD_FORNECEDOR, RAZAO_SOCIAL, ESTADO, COD_USUARIO) "
                        "values (5, 28, '  ', 'ES', 3)")); // nameless: left out
    exec(QStringLiteral("insert into F_CLIENTE (COD_EMP, COD_CLIENTE, RAZAO_SOCIAL, ESTADO, ATIVO, COD_SERVICO, "
                        "DIA_COBRANCA, DATA_PRIM_COB, OBSERVACOES) values (5, 3, 'MERCADO BOM', 'ES', 'S', ' 1401 ', 5, "
                        "'2024-02-01', '  VIP  ')"));
    exec(QStringLiteral("insert into F_INVENTARIO (COD_EMP, ANO, COD_PROD, QTD_ATU, VALOR) values (5, 2021, 'P01', 2.5, 10)"));
    exec(QStringLiteral("insert into F_INVENTARIO (COD_EMP, ANO, COD_PROD, QTD_ATU, VALOR) values (5, 2020, 'P02', 1, 1)"));
    const QStringList arquivo = EscritorIndividual(*dm).escreve(2, QDate(2020, 1, 1), QDate(2021, 12, 31));
    const QStringList fornecedores = daSecao(arquivo, QStringLiteral("F_Fornecedor"));
    ASSERT_EQ(fornecedores.size(), 1);
    const QString forn = fornecedores[0];
    EXPECT_EQ(forn.left(9), QStringLiteral("27       "));
    EXPECT_EQ(forn.mid(309, 15), QString(15, QLatin1Char(' ')));
    EXPECT_EQ(forn.mid(433, 38), QString(38, QLatin1Char(' ')));
    const QStringList clientes = daSecao(arquivo, QStringLiteral("F_Cliente"));
    ASSERT_EQ(clientes.size(), 1);
    const QString cli = clientes[0];
    EXPECT_EQ(cli.mid(309, 15), QString(15, QLatin1Char(' ')));
    EXPECT_EQ(cli.mid(433, 38), f(QStringLiteral("S"), 1) + f(QStringLiteral("1401"), 14) + f(QStringLiteral("5"), 2)
                                    + f(QString(), 8) + f(QStringLiteral("01022024"), 8));
    EXPECT_EQ(cli.mid(471), f(QStringLiteral("VIP"), 100));
    const QStringList inventario = daSecao(arquivo, InventarioCab);
    ASSERT_EQ(inventario.size(), 2);
    EXPECT_EQ(inventario[1].left(20), QStringLiteral("2021 P01            "));

    // Into the same company, whose registers differ; a 2021 restore.
    exec(QStringLiteral("insert into F_FORNECEDOR (COD_EMP, COD_FORNECEDOR, RAZAO_SOCIAL, ESTADO, COD_USUARIO) "
                        "values (5, 40, 'OUTRO', 'SP', 3)"));
    exec(QStringLiteral("insert into F_INVENTARIO (COD_EMP, ANO, COD_PROD, QTD_ATU) values (5, 2021, 'X', 7)"));
    exec(QStringLiteral("update F_INVENTARIO set QTD_ATU = 9 where ANO = 2020"));
    QStringList comDiversos = arquivo;
    QString semNome = linhaDe(secaoFiscal("F_Cliente"), {{QStringLiteral("COD_CLIENTE"), 8}});
    comDiversos.insert(comDiversos.indexOf(QStringLiteral("F_Cliente")) + 1, semNome);
    comDiversos.insert(comDiversos.indexOf(QStringLiteral("F_Cliente")) + 1, QString());
    const QString copia = arquivoDe(QStringLiteral("BK005_Fiscal.TXT"), comDiversos);
    kx::test::ScriptedDialogs d;
    // Yes to the partners the file brings too.
    noMesmoCodigo(d, {Button::Yes, Button::Yes, Button::Yes, Button::Yes});
    RestauracaoIndividual r(*dm);
    ASSERT_TRUE(r.restaura(copia, 2, 2, QDate(2021, 1, 1), QDate(2021, 12, 31)));
    const QStringList t = textos(d);
    EXPECT_EQ(t.mid(3, 3), (QStringList{
                               QStringLiteral("O arquivo FORNECEDORES não está vazio. Deseja eliminar os registros para permitir a importação ? "),
                               QStringLiteral("O arquivo Clientes não está vazio. Deseja eliminar os registros para permitir a importação ? "),
                               QStringLiteral("O arquivo Inventario não está vazio. Deseja eliminar os registros para permitir a importação ? ")}));
    EXPECT_EQ(linhas(QStringLiteral("select COD_FORNECEDOR, RAZAO_SOCIAL, ATIVO, CPF_CNPJ, CONTATO from F_FORNECEDOR "
                                    "where COD_EMP = 5 order by 1")),
              QStringList{QStringLiteral("27|ATACADO DO PORTO|S|12.345.678/0001-95|PEDRO")});
    EXPECT_EQ(linhas(QStringLiteral("select COD_CLIENTE, RAZAO_SOCIAL, ESTADO, COD_SERVICO, DIA_COBRANCA, DATA_CADASTRO, "
                                    "DATA_PRIM_COB, OBSERVACOES, SPED from F_CLIENTE where COD_EMP = 5 order by 1")).join(QLatin1Char('\n')).toStdString(),
              (QStringList{QStringLiteral("3|MERCADO BOM|ES|1401|5||2024-02-01|VIP|N"),
                           QStringLiteral("8|Clientes Diversos|XX||||||N")}).join(QLatin1Char('\n')).toStdString());
    // 2021 replaced, 2020 kept as it was and not added again.
    EXPECT_EQ(linhas(QStringLiteral("select ANO, COD_PROD, QTD_ATU, octet_length(COD_PROD) from F_INVENTARIO "
                                    "where COD_EMP = 5 order by ANO, COD_PROD")),
              (QStringList{QStringLiteral("2020|P02|9|3"), QStringLiteral("2021|P01|2.5|14")}));
}
