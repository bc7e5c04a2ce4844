#include "common/NumberFormat.h"
#include "fiscal/RegrasLancamento.h"

#include <gtest/gtest.h>

#include <random>

using namespace kx::fiscal;

TEST(RegrasLancamento, IcmsPropostoTruncaEConfirmadoArredonda)
{
    const struct { const char *st; double valor, aliquota, proposto, confirmado; } casos[] = {
        {"1700", 600.00, 17.00, 102.00, 102.00},
        {"1700", 10.55, 17.00, 1.79, 1.79}, // 179,35 fica 179
        {"1700", 10.57, 17.00, 1.79, 1.80}, // truncado 1,79; arredondado 1,80
        {"1200", 10.60, 12.00, 1.27, 1.27},
        {"0700", 0.50, 7.00, 0.03, 0.04},   // 3,5 vai ao par: 4
        {"1800", 0.25, 18.00, 0.04, 0.04},  // 4,5 vai ao par: 4
        {"DEV", 100.00, 0, 0, 0},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.st + std::string(" ") + std::to_string(c.valor));
        EXPECT_DOUBLE_EQ(icmsProposto(QString::fromLatin1(c.st), c.valor), c.proposto);
        if (c.aliquota > 0)
            EXPECT_DOUBLE_EQ(icmsDaAliquota(c.valor, c.aliquota), c.confirmado);
    }
}

TEST(RegrasLancamento, DiferencaAposCadaLinha)
{
    double dif = 1000.00;
    dif = diferencaApos(dif, 600.00);
    EXPECT_DOUBLE_EQ(dif, 400.00);
    dif = diferencaApos(dif, 400.00);
    EXPECT_DOUBLE_EQ(dif, 0.00);
    EXPECT_DOUBLE_EQ(diferencaApos(0.3, 0.1), 0.2); // sem resto binário
    EXPECT_DOUBLE_EQ(diferencaApos(100.00, 100.01), -0.01);
}

TEST(RegrasLancamento, AliquotaPropostaPeloCodigo)
{
    EXPECT_DOUBLE_EQ(aliquotaProposta("1700", true), 17.00);
    EXPECT_DOUBLE_EQ(aliquotaProposta("0700", false), 7.00);
    EXPECT_DOUBLE_EQ(aliquotaProposta("FRET", true), 7.00);
    EXPECT_DOUBLE_EQ(aliquotaProposta("FRET", false), 0);
    EXPECT_DOUBLE_EQ(aliquotaProposta("OU", true), 0);
    EXPECT_EQ(codigoDaSituacao("1700    |  Tributada 17%"), "1700");
    EXPECT_EQ(codigoDaSituacao("OU      |  Outras"), "OU");
}

TEST(RegrasLancamento, CfopPeloLadoDoDocumento)
{
    const struct { const char *cfop; bool entrada, valido; } casos[] = {
        {"1.102", true, true},  {"2.949", true, true},   {"5.102", true, false}, {"1.102", false, false},
        {"5.102", false, true}, {"6.108", false, true},  {"5102", false, false}, {"1102", true, false},
        {"5.10", false, false}, {" 5.102 ", false, true}, {"5.1A2", false, false}, {"", true, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.cfop);
        EXPECT_EQ(cfopValido(QString::fromLatin1(c.cfop), c.entrada), c.valido);
    }
}

TEST(RegrasLancamento, DiaDaData)
{
    EXPECT_EQ(erroDia(""), MsgDiaObrigatorio);
    EXPECT_EQ(erroDia("  "), MsgDiaObrigatorio);
    EXPECT_EQ(erroDia("0"), MsgDiaInvalido);
    EXPECT_EQ(erroDia("32"), MsgDiaInvalido);
    EXPECT_EQ(erroDia("x"), MsgDiaInvalido);
    EXPECT_TRUE(erroDia("1").isEmpty());
    EXPECT_TRUE(erroDia("31").isEmpty());
}

TEST(RegrasLancamento, SituacaoECfopPadrao)
{
    EXPECT_EQ(situacaoPadrao(true, true), "1700");
    EXPECT_EQ(situacaoPadrao(true, false), "0700");
    EXPECT_EQ(situacaoPadrao(false, true), "1700");
    EXPECT_EQ(situacaoPadrao(false, false), "1200");
    EXPECT_EQ(colunaCfopPadrao(true, false, false), "CFEF");
    EXPECT_EQ(colunaCfopPadrao(true, false, true), "CIEF");
    EXPECT_EQ(colunaCfopPadrao(true, true, false), "CFED");
    EXPECT_EQ(colunaCfopPadrao(true, true, true), "CIED");
    EXPECT_EQ(colunaCfopPadrao(false, false, false), "CFSF");
    EXPECT_EQ(colunaCfopPadrao(false, true, true), "CISD");
}

TEST(RegrasLancamento, ParcelasComVencimentos)
{
    const QList<Parcela> p = parcelas("1", 100.00, QDate(2024, 1, 10), 3, 30, 30);
    ASSERT_EQ(p.size(), 3);
    const struct { const char *dup; QDate venc; double valor; } esperado[] = {
        {"1-1", QDate(2024, 2, 9), 33.33}, {"1-2", QDate(2024, 3, 10), 33.33}, {"1-3", QDate(2024, 4, 9), 33.34}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(p[i].dup, QString::fromLatin1(esperado[i].dup));
        EXPECT_EQ(p[i].vencimento, esperado[i].venc);
        EXPECT_DOUBLE_EQ(p[i].valor, esperado[i].valor);
    }
    // The first due on the issue date: numbered from 0, the last absorbs the cents.
    const QList<Parcela> z = parcelas("1234", 100.00, QDate(2024, 1, 10), 3, 0, 30);
    ASSERT_EQ(z.size(), 3);
    EXPECT_EQ(z[0].dup, "1234-0");
    EXPECT_EQ(z[0].vencimento, QDate(2024, 1, 10));
    EXPECT_EQ(z[1].vencimento, QDate(2024, 2, 9));
    EXPECT_EQ(z[2].dup, "1234-2");
    EXPECT_EQ(z[2].vencimento, QDate(2024, 3, 10));
    EXPECT_DOUBLE_EQ(z[2].valor, 33.34);
    EXPECT_TRUE(parcelas("1", 100.00, QDate(2024, 1, 10), 0, 30, 30).isEmpty());
    // "Ambos": the part in term, 300 in three.
    for (const Parcela &x : parcelas("9", 300.00, QDate(2024, 1, 10), 3, 30, 30))
        EXPECT_DOUBLE_EQ(x.valor, 100.00);
}

TEST(RegrasLancamento, NomeDaParcelaGuardaONumeroDaParcela)
{
    EXPECT_EQ(nomeParcela("1234", 1), "1234-1");
    EXPECT_EQ(nomeParcela("123456789", 10), "56789-10");
    EXPECT_EQ(nomeParcela("123456789", 1), "456789-1");
    for (int k = 0; k < 100; ++k)
        EXPECT_LE(nomeParcela("999999999", k).size(), 8);
}

// Whatever the total and the count, the instalments add up to the total to the cent.
TEST(RegrasLancamento, ParcelasSomamOTotal)
{
    std::mt19937 gerador(31);
    std::uniform_int_distribution<int> centavos(1, 10'000'000);
    std::uniform_int_distribution<int> quantas(1, 36);
    for (int i = 0; i < 2000; ++i) {
        const double total = centavos(gerador) / 100.0;
        const int n = quantas(gerador);
        const QList<Parcela> p = parcelas("77", total, QDate(2024, 5, 31), n, i % 2 ? 30 : 0, 30);
        ASSERT_EQ(p.size(), n);
        qint64 soma = 0;
        for (const Parcela &x : p) {
            EXPECT_DOUBLE_EQ(x.valor, RoundHalfEven(x.valor));
            soma += qRound64(x.valor * 100);
        }
        ASSERT_EQ(soma, qRound64(total * 100)) << total << " em " << n;
    }
}

TEST(RegrasLancamento, BaseFederalDaSaida)
{
    const struct { const char *st; bool parametro; int reducoes; } casos[] = {
        {"DEV", false, 1}, {"dev", false, 1}, {"DES", false, 1}, {"CAN1", false, 1}, {"FRET", false, 0},
        {"FRET", true, 1}, {"1700", true, 0}, {"OU", true, 0},   {"F", true, 1},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.st);
        EXPECT_EQ(reducoesBaseFederal(QString::fromLatin1(c.st), c.parametro), c.reducoes);
    }
    // A Simples exit of 500 with a DEV line of 100: the base goes to 400.
    EXPECT_DOUBLE_EQ(RoundHalfEven(500.00 - reducoesBaseFederal("DEV", false) * 100.00), 400.00);
}

TEST(RegrasLancamento, ImpostosFederaisEmLetras)
{
    EXPECT_EQ(codIr({.simples = true}), "S");
    EXPECT_EQ(codIr({.pis = true, .cofins = true, .csll = true, .irpj = true}), "PCLI");
    EXPECT_EQ(codIr({}), "");
    const ImpostosFederais pc = impostosDoCodIr("PC");
    EXPECT_TRUE(pc.pis);
    EXPECT_TRUE(pc.cofins);
    EXPECT_FALSE(pc.simples || pc.csll || pc.irpj);
    EXPECT_TRUE(impostosDoCodIr("  I").irpj);
}

TEST(RegrasLancamento, ProximoNumeroDaSaida)
{
    EXPECT_EQ(proximoNumero(true, false, "150", ""), "151");
    EXPECT_EQ(proximoNumero(true, true, "150", "175"), "176");
    EXPECT_EQ(proximoNumero(true, true, "150", ""), "");
    EXPECT_EQ(proximoNumero(false, false, "150", ""), "");
    EXPECT_EQ(proximoNumero(true, false, "000150", ""), "151");
    EXPECT_EQ(proximoNumero(true, false, "A15", ""), "");
}

TEST(RegrasLancamento, InicioDoDecendio)
{
    EXPECT_EQ(inicioDecendio(QDate(2024, 3, 5), 3), QDate(2024, 2, 21));
    EXPECT_EQ(inicioDecendio(QDate(2024, 3, 5), 2), QDate(2024, 2, 11));
    EXPECT_EQ(inicioDecendio(QDate(2024, 3, 5), 1), QDate(2024, 2, 1));
    EXPECT_EQ(inicioDecendio(QDate(2024, 3, 20), 0), QDate(2024, 3, 1));
    EXPECT_EQ(inicioDecendio(QDate(2024, 1, 8), 3), QDate(2023, 12, 21));
}

TEST(RegrasLancamento, CodigoDoBem)
{
    EXPECT_EQ(codigoBem("05", "03/2024", 12), "05/03-0012");
    EXPECT_EQ(codigoBem("5", "03/2024", 1), "05/03-0001");
    EXPECT_EQ(codigoBem("05", "03/2024", 9999), "05/03-9999");
    EXPECT_EQ(codigoBem("05", "03/2024", 12345), "0503-12345");
    EXPECT_LE(codigoBem("05", "03/2024", 1234567).size(), 10);
}

TEST(RegrasLancamento, Frete)
{
    EXPECT_TRUE(especieTransporte("CTRC"));
    EXPECT_TRUE(especieTransporte(" DACT 1 "));
    EXPECT_TRUE(especieTransporte("CTE"));
    EXPECT_FALSE(especieTransporte("NF"));
    EXPECT_FALSE(especieTransporte("NFE"));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(indiceFrete(cifFob(i)), i);
    EXPECT_EQ(cifFob(0), "1");
    EXPECT_EQ(cifFob(1), "2");
    EXPECT_EQ(cifFob(2), "0");
}

TEST(RegrasLancamento, VerificacaoDeValorELinhas)
{
    // 100,00 against 99,99 differs by whole units; 100,40 against 100,10 does not.
    const Verificacao a = verifica(100.00, {{"1700", 99.99}}, false, false);
    EXPECT_TRUE(a.difere());
    EXPECT_EQ(a.valorc, 100);
    EXPECT_EQ(a.soma, 99);
    EXPECT_EQ(linhaVerificacao("ENT CORRIGIDO ", QDate(2024, 3, 1), "NF", "10", a),
              "ENT CORRIGIDO 01/03/2024 NF 10 100     99     1");
    EXPECT_FALSE(verifica(100.40, {{"1700", 100.10}}, false, false).difere());
    // An exit: DEV 30 and TR 70 leave a federal base of 70.
    const Verificacao s = verifica(100.00, {{"DEV", 30.00}, {"1700", 70.00}}, true, false);
    EXPECT_FALSE(s.difere());
    EXPECT_DOUBLE_EQ(s.excluido, 30.00);
    EXPECT_DOUBLE_EQ(verifica(100.00, {{"FRET", 10.00}, {"1700", 90.00}}, true, true).excluido, 10.00);
    EXPECT_DOUBLE_EQ(verifica(100.00, {{"FRET", 10.00}, {"1700", 90.00}}, true, false).excluido, 0.00);
}

// Every group digit on both sides: an entry takes 1 (in the state), 2 (from
// another state) and 3 (from abroad); an exit 5, 6 and 7. Groups 1/5 and 2/6
// are questioned against the participant's state, foreign ones never.
TEST(RegrasLancamento, CfopPorGrupoELadoDoEstado)
{
    const struct
    {
        char grupo;
        bool entrada, saida;       // accepted on that side
        bool foraSeOutroEstado;    // questioned for a participant of another state
        bool foraSeMesmoEstado;    // questioned for one of the company's state
    } grupos[] = {
        {'0', false, false, false, false}, {'1', true, false, true, false},  {'2', true, false, false, true},
        {'3', true, false, false, false},  {'4', false, false, false, false}, {'5', false, true, true, false},
        {'6', false, true, false, true},   {'7', false, true, false, false},  {'8', false, false, false, false},
        {'9', false, false, false, false},
    };
    for (const auto &g : grupos) {
        const QString cfop = QLatin1Char(g.grupo) + QStringLiteral(".102");
        SCOPED_TRACE(cfop.toStdString());
        EXPECT_EQ(cfopValido(cfop, true), g.entrada);
        EXPECT_EQ(cfopValido(cfop, false), g.saida);
        EXPECT_EQ(cfopForaDoEstado(cfop, false), g.foraSeOutroEstado);
        EXPECT_EQ(cfopForaDoEstado(cfop, true), g.foraSeMesmoEstado);
    }
}

// A day the month of the page does not have is refused like one past 31.
TEST(RegrasLancamento, DiaQueOMesNaoTem)
{
    const struct { const char *dia, *mesAno; QString erro; } casos[] = {
        {"30", "02/2024", MsgDiaInvalido}, {"29", "02/2024", QString()}, {"29", "02/2023", MsgDiaInvalido},
        {"31", "04/2024", MsgDiaInvalido}, {"30", "04/2024", QString()}, {"31", "03/2024", QString()},
        {"", "02/2024", MsgDiaObrigatorio}, {"31", "  /    ", QString()},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.dia) + " " + c.mesAno);
        EXPECT_EQ(erroDia(QString::fromLatin1(c.dia), QString::fromLatin1(c.mesAno)), c.erro);
    }
}

// Lines short of the value or past it: the message says by how much.
TEST(RegrasLancamento, DiferencaEntreLinhasEValorContabil)
{
    const struct { double valorc, soma; QString mensagem; } casos[] = {
        {95.00, 90.00, MsgDiferenca + "\nFalta lançar: 5,00"},
        {85.00, 90.00, MsgLinhasExcedem + "\nExcesso: 5,00"},
        {1500.10, 0.10, MsgDiferenca + "\nFalta lançar: 1.500,00"},
        {100.00, 99.999, QString()}, // the same to the cent
        {0.30, 0.1 + 0.2, QString()},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.valorc);
        EXPECT_EQ(mensagemDiferenca(c.valorc, c.soma), c.mensagem);
    }
}
