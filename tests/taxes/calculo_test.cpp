#include "common/DateRoutines.h"
#include "common/NumberFormat.h"
#include "taxes/CalculoDarf.h"
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>

using namespace kx::taxes;

namespace {

// Records the order in which the blocks built elsewhere are reached and
// answers with what a test gives.
class BlocosGravados : public BlocosDarf
{
public:
    QStringList chamadas;
    double imposto = 0;
    Acumulacao acumulado{-1, false}; // valor < 0: the tax as it came
    Encargos encargos;

    void preparaAcumulado(const EntradaDarf &) override { chamadas << "preparaAcumulado"; }
    double folha(const EntradaDarf &, ResultadoDarf &) override { return anota("folha"); }
    double receitaBruta(const EntradaDarf &, ResultadoDarf &) override { return anota("receitaBruta"); }
    double simples(const EntradaDarf &, ResultadoDarf &) override { return anota("simples"); }
    Acumulacao acumula(const EntradaDarf &, double t, ResultadoDarf &) override
    {
        chamadas << QStringLiteral("acumula %1").arg(t, 0, 'f', 2);
        return acumulado.valor < 0 ? Acumulacao{t, acumulado.acimaDoMinimo} : acumulado;
    }
    Encargos atraso(const EntradaDarf &, double principal, ResultadoDarf &) override
    {
        chamadas << QStringLiteral("atraso %1").arg(principal, 0, 'f', 2);
        return encargos;
    }

private:
    double anota(const char *bloco)
    {
        chamadas << QLatin1String(bloco);
        return imposto;
    }
};

class Calculo : public ::testing::Test
{
protected:
    // A presumed-profit company paying monthly, commerce row 01 (8 % / 12 %)
    // and services row 02 (32 % / 32 %), March 2024.
    EntradaDarf entrada(const char *codigo, const char *descricao, double alCom, double alSer)
    {
        EntradaDarf e;
        e.cp = QStringLiteral("03/2024");
        e.empresa.COD_EMP = 20;
        e.empresa.COD_TRIB = QStringLiteral("P");
        e.empresa.CODIRPJM = QStringLiteral("01");
        e.empresa.CODIRPJS = QStringLiteral("02");
        e.empresa.RAZAO_SOCIAL = QStringLiteral("COMERCIAL VINTE");
        e.codigo = {QLatin1String(codigo), QLatin1String(descricao), alCom, alSer, 20};
        e.lp = {{QStringLiteral("01"), 8, 12}, {QStringLiteral("02"), 32, 32}};
        e.edtPic = QStringLiteral(" 8,00");
        e.edtCic = QStringLiteral("12,00");
        e.edtPis = QStringLiteral("32,00");
        e.edtCis = QStringLiteral("32,00");
        e.edtAlc = QStringLiteral("0,00");
        return e;
    }

    ResultadoDarf calcula(const EntradaDarf &e, double compras = 0)
    {
        CalculoDarf c(blocos, [&](const EntradaDarf &) {
            blocos.chamadas << "gravaBases";
            return compras;
        });
        return c.calcula(e);
    }

    static QString caixa(const ResultadoDarf &r, const char *nome)
    {
        return r.caixas.value(QLatin1String(nome), QStringLiteral("<não escrita>"));
    }
    static double moeda(const ResultadoDarf &r, const char *nome) { return r.moeda.value(QLatin1String(nome), -1); }

    kx::test::ScriptedDialogs dialogos;
    BlocosGravados blocos;
};

} // namespace

// IRPJ: the presumed profit of commerce and services, the 10 % additional over
// 20.000,00 a month or 60.000,00 a quarter, the quarterly payer's months.
TEST_F(Calculo, IrpjOfPresumedProfitWithItsAdditional)
{
    const struct
    {
        const char *caso;
        const char *pmic;
        const char *cp;
        QList<std::tuple<ColunaBase, int, double>> bases;
        double imposto;
        bool label6;
        const char *label36;
        const char *label37;
        const char *vmes;
        const char *smes;
        const char *strim; // nullptr: not written
    } casos[] = {
        // 8 % of 100.000 + 32 % of 50.000 = 24.000: 1.200 + 2.400 + 400.
        {"mensal, março só", "N", "03/2024",
         {{VendasIrpj, 3, 100000}, {ServicosIrpj, 3, 50000}, {VendasIrpj, 2, 900000}, {ServicosIrpj, 1, 900000}},
         4000, false, "Atenção:Ad.IR(10%)fat>20.000,00", "4.000,00x10% = 400,00", "        100.000,00",
         "         50.000,00", nullptr},
        // Presumed profit 25.000,00 on services.
        {"lucro 25.000", "", "03/2024", {{ServicosIrpj, 3, 78125}}, 3750 + 500, false,
         "Atenção:Ad.IR(10%)fat>20.000,00", "5.000,00x10% = 500,00", "              0,00", "         78.125,00",
         nullptr},
        {"lucro 20.000 exato", "", "03/2024", {{ServicosIrpj, 3, 62500}}, 3000, false, "", "", "              0,00",
         "         62.500,00", nullptr},
        // Quarterly: 218.750 of services in April-June is 70.000 of profit.
        {"trimestral junho", "T", "06/2024",
         {{ServicosIrpj, 4, 72916.67}, {ServicosIrpj, 5, 72916.67}, {ServicosIrpj, 6, 72916.66}}, 10500 + 1000, true,
         "Atenção:Ad.IR(10%)fat>60.000,00", "10.000,00x10% = 1.000,00", "              0,00", "        218.750,00",
         "    218.750,00"},
        {"trimestral março", "S", "03/2024",
         {{VendasIrpj, 1, 10000}, {VendasIrpj, 2, 20000}, {VendasIrpj, 3, 30000}, {VendasIrpj, 4, 99999}}, 720,
         true, "", "", "         60.000,00", "              0,00", "          0,00"},
        {"trimestral abril", "T", "04/2024", {{VendasIrpj, 4, 500000}, {ServicosIrpj, 4, 500000}}, 0, false, "", "",
         "              0,00", "              0,00", nullptr},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        EntradaDarf e = entrada("2089", "IRPJ", 15, 15);
        e.cp = QLatin1String(c.cp);
        e.empresa.PMIC = QLatin1String(c.pmic);
        for (const auto &[coluna, mes, valor] : c.bases)
            e.caixas(coluna, mes) = valor;
        const ResultadoDarf r = calcula(e);
        EXPECT_DOUBLE_EQ(r.imposto, c.imposto);
        EXPECT_DOUBLE_EQ(moeda(r, "edtDepo"), c.imposto);
        EXPECT_DOUBLE_EQ(moeda(r, "edtTotal"), c.imposto);
        EXPECT_DOUBLE_EQ(moeda(r, "edtVira"), 0);
        ASSERT_TRUE(r.Label6.has_value());
        EXPECT_EQ(*r.Label6, c.label6);
        EXPECT_EQ(r.Label36Visivel, *c.label36 != 0);
        EXPECT_EQ(r.Label36, QString::fromUtf8(c.label36));
        EXPECT_EQ(r.Label37, QLatin1String(c.label37));
        EXPECT_EQ(caixa(r, "edtVMes"), QLatin1String(c.vmes));
        EXPECT_EQ(caixa(r, "edtSmes"), QLatin1String(c.smes));
        EXPECT_EQ(caixa(r, "edtStrim"), QString::fromUtf8(c.strim ? c.strim : "<não escrita>"));
        EXPECT_EQ(caixa(r, "edtAlc"), QStringLiteral("15,00"));
        EXPECT_EQ(caixa(r, "edtAls"), QStringLiteral("15,00"));
        EXPECT_TRUE(r.Panel6);
        EXPECT_EQ(caixa(r, "edtVenc"), QStringLiteral("%1").arg(vencimentoDoCodigo(competencia(e.cp).DataFim, 20)
                                                                     .toString(QStringLiteral("dd/MM/yyyy"))));
    }
}

// The tax of the sales part takes the box edtPic; the additional, the table's
// presumption. The hospital option presumes 8 % (IRPJ) and 12 % (CSLL) of
// services and shows it.
TEST_F(Calculo, TheBoxesPercentagesAndTheHospitalOption)
{
    EntradaDarf e = entrada("2089", "IRPJ", 15, 15);
    e.edtPic = QStringLiteral("10,00");
    e.caixas(VendasIrpj, 3) = 250000; // table: 20.000 of profit, box: 25.000
    ResultadoDarf r = calcula(e);
    EXPECT_DOUBLE_EQ(r.imposto, 3750);
    EXPECT_FALSE(r.Label36Visivel);

    e = entrada("2089", "IRPJ", 15, 15);
    e.empresa.MAINV = QStringLiteral("S");
    e.caixas(ServicosIrpj, 3) = 100000;
    r = calcula(e);
    EXPECT_EQ(caixa(r, "edtPis"), QStringLiteral(" 8,00"));
    EXPECT_DOUBLE_EQ(r.imposto, 1200);

    e = entrada("2372", "CSLL", 9, 9);
    e.empresa.MAINV = QStringLiteral("S");
    e.caixas(VendasCsll, 3) = 10000;
    e.caixas(ServicosCsll, 3) = 100000;
    r = calcula(e);
    EXPECT_EQ(caixa(r, "edtCis"), QStringLiteral("12,00"));
    EXPECT_DOUBLE_EQ(r.imposto, 108 + 1080); // 12 % of 10.000 and 12 % of 100.000, at 9 %
    EXPECT_EQ(caixa(r, "edtVMes"), QStringLiteral("         10.000,00"));
    EXPECT_EQ(caixa(r, "edtSmes"), QStringLiteral("        100.000,00"));
}

// The withheld amount deducted from the tax: the 4,65 % shares of PIS, COFINS
// and CSLL and the IRPJ withheld, snapped to the tax within 0,03, and never
// more than the tax.
TEST_F(Calculo, WithheldSharesSnapToTheTaxAndNeverExceedIt)
{
    const struct
    {
        const char *caso;
        const char *codigo;
        const char *descricao;
        ColunaBase base;
        double aliquota;
        double retido; // A, or W for IRPJ
        double imposto;
        double vira;
        double total;
    } casos[] = {
        {"PIS parcela 65,00", "8109", "PIS", ServicosPis, 0.65, 465, 65.00, 65.00, 0},
        {"PIS imposto 65,01", "8109", "PIS", ServicosPis, 0.6501, 465, 65.01, 65.01, 0},
        {"PIS imposto 65,03 não encosta", "8109", "PIS", ServicosPis, 0.6503, 465, 65.03, 65.00, 0.03},
        {"PIS imposto 60,00: no máximo o imposto", "8109", "PIS", ServicosPis, 0.60, 465, 60.00, 60.00, 0},
        {"COFINS", "2172", "COFINS", ServicosCofins, 3, 465, 300.00, 300.00, 0},
        {"COFINS com saldo", "2172", "COFINS", ServicosCofins, 3.5, 465, 350.00, 300.00, 50},
        {"CSLL", "2372", "CSLL", ServicosCsll, 3.125, 465, 100.00, 100.00, 0}, // 32 % of 10.000 at 3,125 %
        {"CONTRIBUICAO como CSLL", "2372", "CONTRIBUICAO SOCIAL", ServicosCsll, 3.125, 465, 100.00, 100.00, 0},
        {"IRPJ retido 99,98", "2089", "IRPJ", ServicosIrpj, 3.125, 99.98, 100.00, 100.00, 0},
        {"IRPJ retido 40", "2089", "IRPJ", ServicosIrpj, 3.125, 40, 100.00, 40, 60},
        {"IRPJ retido maior", "2089", "IRPJ", ServicosIrpj, 3.125, 130, 100.00, 100.00, 0},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        EntradaDarf e = entrada(c.codigo, c.descricao, 0, c.aliquota);
        e.caixas(c.base, 3) = 10000;
        e.caixas(c.base == ServicosIrpj ? ServicosIrRetido : ServicosRetAntecipado, 3) = c.retido;
        e.edtVira = 999; // what the box showed before: replaced
        const ResultadoDarf r = calcula(e);
        EXPECT_DOUBLE_EQ(r.imposto, c.imposto);
        EXPECT_DOUBLE_EQ(moeda(r, "edtVira"), c.vira);
        EXPECT_NEAR(moeda(r, "edtTotal"), c.total, 1e-9);
    }
}

// PIS and COFINS: each part rounded to cents, ties to the even cent.
TEST_F(Calculo, PisAndCofinsRoundEachPartHalfToEven)
{
    const struct
    {
        const char *descricao;
        ColunaBase venda, servico;
        double vendas, servicos, alCom, alSer, imposto;
    } casos[] = {
        {"PIS", VendasPis, ServicosPis, 1002.50, 0, 1, 1, 10.02},    // 10,025 to 10,02
        {"PIS", VendasPis, ServicosPis, 1003.50, 0, 1, 1, 10.04},    // 10,035 to 10,04
        {"PIS", VendasPis, ServicosPis, 1002.50, 1002.50, 1, 1, 20.04},
        {"COFINS", VendasCofins, ServicosCofins, 10000, 20000, 3, 7.6, 300 + 1520},
        {"COF NAO CUMULATIVA", VendasCofins, ServicosCofins, 333.33, 0, 7.6, 0, 25.33},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.descricao)).arg(c.vendas).toStdString());
        EntradaDarf e = entrada("8109", c.descricao, c.alCom, c.alSer);
        e.caixas(c.venda, 3) = c.vendas;
        e.caixas(c.servico, 3) = c.servicos;
        e.caixas(c.venda, 2) = 5000; // other months count nowhere
        const ResultadoDarf r = calcula(e);
        EXPECT_DOUBLE_EQ(r.imposto, c.imposto);
        EXPECT_EQ(caixa(r, "edtVMes"), textoMes(c.vendas));
        EXPECT_EQ(caixa(r, "edtSmes"), textoMes(c.servicos));
        EXPECT_EQ(caixa(r, "edtAlc"), textoPercentual(c.alCom));
        EXPECT_EQ(caixa(r, "edtAls"), textoPercentual(c.alSer));
        EXPECT_FALSE(r.Panel6);
    }
}

// A missing presumed-profit code is reported, in service use too, and its
// part of the tax is 0.
TEST_F(Calculo, AMissingPresumedProfitCodeIsReportedAndCountsZero)
{
    for (int tag : {0, 1}) {
        SCOPED_TRACE(tag);
        EntradaDarf e = entrada("2089", "IRPJ", 15, 15);
        e.Tag = tag;
        e.empresa.MICMS = QStringLiteral("S");
        e.empresa.MISS = QStringLiteral("S");
        e.empresa.CODIRPJM = QStringLiteral("  ");
        e.empresa.RAZAO_SOCIAL = QStringLiteral("ÁVILA & CIA.");
        e.caixas(VendasIrpj, 3) = 100000;
        e.caixas(ServicosIrpj, 3) = 10000;
        const int antes = int(dialogos.shown().size());
        dialogos.answer(kx::ui::Button::Ok);
        const ResultadoDarf r = calcula(e);
        ASSERT_EQ(dialogos.shown().size(), antes + 1);
        EXPECT_EQ(dialogos.shown().last().text,
                  QStringLiteral("No cadastro de empresas é necessário cadastrar Código do Lucro Presumido na aba "
                                 "fiscal\r\n Razão Social:AVILA CIA\r\n\r\nVá no cadastro da empresa e corrija\r\n"
                                 "E calcule novamente"));
        EXPECT_DOUBLE_EQ(r.imposto, 480); // the services part alone
        EXPECT_EQ(caixa(r, "edtAlc"), QStringLiteral("<não escrita>"));
    }
    // Both activities missing: said twice; a PIS code says nothing.
    EntradaDarf e = entrada("2372", "CSLL", 9, 9);
    e.empresa.MICMS = e.empresa.MISS = QStringLiteral("S");
    e.empresa.CODIRPJM = e.empresa.CODIRPJS = QString();
    dialogos.answer(kx::ui::Button::Ok).answer(kx::ui::Button::Ok);
    EXPECT_DOUBLE_EQ(calcula(e).imposto, 0);
    e.codigo.DESCRICAO = QStringLiteral("PIS");
    const int antes = int(dialogos.shown().size());
    calcula(e);
    EXPECT_EQ(dialogos.shown().size(), antes);
}

// The dispatch: which block each code and description reaches, in the order
// of the steps, and what service use leaves out.
TEST_F(Calculo, TheStepsRunInOrderAndServiceUseAsksNothing)
{
    const struct
    {
        const char *caso;
        const char *codigo;
        const char *descricao;
        const char *trib;
        int tag;
        QStringList chamadas;
    } casos[] = {
        {"PIS da folha", "8301", "PIS FOLHA", "P", 0,
         {"gravaBases", "preparaAcumulado", "folha", "acumula 7.00", "atraso 7.00"}},
        {"IR retido", "0561", "IRRF", "P", 0, {"gravaBases", "preparaAcumulado", "folha", "acumula 7.00", "atraso 7.00"}},
        {"IR retido 0588", "0588", "IRRF", "P", 1, {"gravaBases", "preparaAcumulado", "folha"}},
        {"receita bruta", "2985", "CONTR PREV RECEITA", "P", 0,
         {"gravaBases", "preparaAcumulado", "receitaBruta", "acumula 7.00", "atraso 7.00"}},
        {"Simples", "6106", "SIMPLES", "Y", 0,
         {"gravaBases", "preparaAcumulado", "simples", "acumula 7.00", "atraso 7.00"}},
        {"Simples, IRPJ", "2089", "IRPJ", "Y", 0,
         {"gravaBases", "preparaAcumulado", "simples", "acumula 7.00", "atraso 7.00"}},
        {"nenhum bloco", "1234", "TAXA QUALQUER", "P", 0,
         {"gravaBases", "preparaAcumulado", "acumula 0.00", "atraso 0.00"}},
        {"serviço", "2089", "IRPJ", "P", 1, {"gravaBases", "preparaAcumulado"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        blocos = BlocosGravados();
        blocos.imposto = 7;
        blocos.acumulado = {-1, true};
        blocos.encargos = {1.5, 0.25};
        EntradaDarf e = entrada(c.codigo, c.descricao, 1, 1);
        e.Tag = c.tag;
        e.empresa.COD_TRIB = QLatin1String(c.trib);
        e.edtVira = 2; // kept by the payroll codes
        e.edtAlc = QStringLiteral("abc"); // read by no code here
        const ResultadoDarf r = calcula(e);
        EXPECT_EQ(blocos.chamadas, c.chamadas);
        const bool folha = c.chamadas.contains(QStringLiteral("folha"));
        const double imposto = c.chamadas.size() > 2 && c.chamadas[2] != QLatin1String("acumula 0.00") ? 7 : 0;
        const double vira = folha ? 2 : 0;
        const double encargos = c.tag == 1 ? 0 : 1.75;
        EXPECT_DOUBLE_EQ(r.imposto, imposto);
        EXPECT_DOUBLE_EQ(moeda(r, "edtTotal"), imposto - vira + encargos);
        EXPECT_EQ(r.moeda.contains(QStringLiteral("edtVira")), !folha);
        EXPECT_EQ(r.Label6.has_value(), !folha);
        EXPECT_EQ(r.focoVenc, c.tag != 1);
        EXPECT_FALSE(r.Label36Visivel);
    }
}

// The blocks not built yet give no tax and leave the amount as computed.
TEST_F(Calculo, BlocksNotBuiltYetGiveNothing)
{
    BlocosNaoConstruidos nenhum;
    for (const char *codigo : {"8301", "0561", "2985"}) {
        EntradaDarf e = entrada(codigo, codigo[0] == '2' ? "CONTR PREV" : "PIS", 1, 1);
        e.caixas(VendasPis, 3) = 1000;
        CalculoDarf c(nenhum, {});
        EXPECT_DOUBLE_EQ(c.calcula(e).imposto, 0) << codigo;
    }
    EntradaDarf e = entrada("8109", "PIS", 1, 1);
    e.caixas(VendasPis, 3) = 1000;
    CalculoDarf c(nenhum, {});
    const ResultadoDarf r = c.calcula(e);
    EXPECT_DOUBLE_EQ(r.imposto, 10);
    EXPECT_DOUBLE_EQ(moeda(r, "edtTotal"), 10);
}

// A real-profit company deducts the purchases at the rate shown; the
// deduction does not make the slip negative.
TEST_F(Calculo, RealProfitDeductsThePurchasesAtTheRateShown)
{
    const struct
    {
        double vendas, compras;
        const char *alcAntes;
        double imposto, deducao;
    } casos[] = {
        {100000, 10000, "0,00", 1650 - 165, 165}, // the block writes 1,65 into edtAlc
        {0, 10000, "0,00", 0, 165},
        {100000, 0, "0,00", 1650, -1},
    };
    for (const auto &c : casos) {
        EntradaDarf e = entrada("6912", "PIS NAO CUMULATIVO", 1.65, 1.65);
        e.empresa.COD_TRIB = QStringLiteral("R");
        e.edtAlc = QLatin1String(c.alcAntes);
        e.caixas(VendasPis, 3) = c.vendas;
        const ResultadoDarf r = calcula(e, c.compras);
        EXPECT_DOUBLE_EQ(r.imposto, c.imposto);
        EXPECT_DOUBLE_EQ(moeda(r, "edtDed_Real"), c.deducao);
        EXPECT_DOUBLE_EQ(moeda(r, "edtCompras"), c.compras > 0 ? c.compras : -1);
        EXPECT_DOUBLE_EQ(moeda(r, "edtTotal"), c.imposto);
    }
    // A code whose block writes no rate takes the box as it shows.
    EntradaDarf e = entrada("1234", "OUTRA", 0, 0);
    e.empresa.COD_TRIB = QStringLiteral("R");
    e.edtAlc = QStringLiteral("2,00");
    blocos.acumulado = {500, false};
    const ResultadoDarf r = calcula(e, 1000);
    EXPECT_DOUBLE_EQ(moeda(r, "edtDed_Real"), 20);
    EXPECT_DOUBLE_EQ(r.imposto, 480);
}

TEST_F(Calculo, ANonNumericBoxStopsTheCalculation)
{
    EntradaDarf e = entrada("2089", "IRPJ", 15, 15);
    e.edtPic = QStringLiteral("oito");
    e.caixas(VendasIrpj, 3) = 1000;
    EXPECT_THROW(calcula(e), EConvertError);
    EXPECT_EQ(blocos.chamadas, (QStringList{"gravaBases", "preparaAcumulado"}));
    blocos.chamadas.clear();
    e = entrada("2089", "IRPJ", 15, 15);
    e.cp = QStringLiteral("13/2024");
    EXPECT_THROW(calcula(e), EConvertError);
    EXPECT_FALSE(blocos.chamadas.contains(QStringLiteral("gravaBases")));
}

// The 4,65 % withheld is shared by PIS, COFINS and CSLL as 0,65, 3 and 1 of
// 4,65: the three shares add up to what was withheld, to the cent, and none
// is more than a cent from its exact part.
TEST(ParcelasRetidasTest, AddUpToWhatWasWithheld)
{
    quint32 semente = 4650;
    for (int i = 0; i < 20000; ++i) {
        semente = semente * 1103515245u + 12345u;
        const qint64 centavos = i < 3 ? std::array<qint64, 3>{100000, 465000, 1}[i] : qint64((semente >> 4) % 5000000);
        const double retido = centavos / 100.0;
        const ParcelasRetidas p = parcelasRetidas(retido);
        SCOPED_TRACE(retido);
        ASSERT_EQ(emCentavos(p.pis) + emCentavos(p.cofins) + emCentavos(p.csll), centavos);
        EXPECT_LE(std::fabs(p.pis - retido * 0.65 / 4.65), 0.0051);
        EXPECT_LE(std::fabs(p.cofins - retido * 3 / 4.65), 0.0101);
        EXPECT_LE(std::fabs(p.csll - retido / 4.65), 0.0051);
    }
    // 1.000,00 withheld: 139,78 + 645,17 + 215,05.
    const ParcelasRetidas mil = parcelasRetidas(1000);
    EXPECT_EQ(emCentavos(mil.pis), 13978);
    EXPECT_EQ(emCentavos(mil.cofins), 64517);
    EXPECT_EQ(emCentavos(mil.csll), 21505);
}

// Whatever was withheld, the slip of PIS, COFINS or CSLL is never negative:
// the advance deducted is at most the tax, and the tax itself when it is
// less than 0,03 away.
TEST_F(Calculo, TheAdvanceDeductedNeverExceedsTheTax)
{
    const struct
    {
        const char *descricao;
        ColunaBase base;
        double ParcelasRetidas::*parcela;
    } impostos[] = {{"PIS", ServicosPis, &ParcelasRetidas::pis},
                    {"COFINS", ServicosCofins, &ParcelasRetidas::cofins},
                    {"CSLL", ServicosCsll, &ParcelasRetidas::csll}};
    quint32 semente = 12345;
    auto sorteia = [&](int ate) {
        semente = semente * 1103515245u + 12345u;
        return int((semente >> 8) % quint32(ate));
    };
    int encostados = 0, limitados = 0;
    for (const auto &imp : impostos)
        for (int i = 0; i < 400; ++i) {
            const double servicos = sorteia(2000000) / 100.0;
            const double aliquota = 0.1 + sorteia(500) / 100.0;
            const double retido = sorteia(200000) / 100.0;
            EntradaDarf e = entrada("1000", imp.descricao, 0, aliquota);
            e.caixas(imp.base, 3) = servicos;
            e.caixas(ServicosRetAntecipado, 3) = retido;
            const ResultadoDarf r = calcula(e);
            const double vira = moeda(r, "edtVira");
            const double parcela = parcelasRetidas(retido).*imp.parcela;
            SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4").arg(QLatin1String(imp.descricao)).arg(servicos).arg(aliquota)
                             .arg(retido).toStdString());
            ASSERT_LE(emCentavos(vira), emCentavos(r.imposto));
            ASSERT_GE(emCentavos(moeda(r, "edtTotal")), 0);
            if (retido > 0 && std::llabs(emCentavos(parcela) - emCentavos(r.imposto)) < 3) {
                ASSERT_EQ(emCentavos(vira), emCentavos(r.imposto));
                ++encostados;
            } else if (parcela > r.imposto) {
                ASSERT_EQ(emCentavos(vira), emCentavos(r.imposto));
                ++limitados;
            } else {
                ASSERT_EQ(emCentavos(vira), emCentavos(parcela));
            }
        }
    EXPECT_GT(limitados, 0);
    EXPECT_GT(encostados + limitados, 0);
}
