// The year's purchases, sales, services and federal-tax base of a company,
// its split by state, the headcount, the pro-labore, the closing's expenses,
// the goods account and the breakdown by state.

#include "fiscal/ResumoAnual.h"
#include "tests/fiscal/resumo_anual_fixture.h"

using namespace kx::fiscal;

namespace {

const QHash<QString, QString> Classes = {
    {"1700", "TR"}, {"FRET", "TR"}, {"ISEN", "IS"}, {"OUTR", "OU"}};

DocumentoLivro nota(int mes, const QString &enf, const QString &uf, double valorc, QList<LinhaLivro> linhas,
                    double bcimp = 0)
{
    return {QDate(2024, mes, 10), "1", valorc, std::move(linhas), enf, uf, bcimp};
}

} // namespace

// --- without a database --------------------------------------------------

TEST(FigurasAnuais, EachDocumentAddsByItsKindSituationCfopAndState)
{
    const OpcoesResumo contabil{false, true};
    const OpcoesResumo base{true, true};
    const OpcoesResumo semCt{false, false};
    struct Esperado
    {
        double compras, vendas, base, comprasEstado, comprasOutros, vendasEstado, vendasOutros, servicos;
    };
    struct Caso
    {
        const char *nome;
        QList<DocumentoLivro> entradas, saidas;
        QList<ServicoResumo> servicos;
        OpcoesResumo opcoes;
        Esperado e;
    };
    const QList<Caso> casos = {
        {"entrada CT nada soma, valor contabil",
         {nota(3, "CTE", "SP", 100, {{"1700", "1.352", 100, 12}})}, {}, {}, contabil, {0, 0, 0, 0, 0, 0, 0, 0}},
        {"entrada ct (minusculas) nada soma, base",
         {nota(3, "cte", "SP", 100, {{"1700", "1.352", 100, 12}})}, {}, {}, base, {0, 0, 0, 0, 0, 0, 0, 0}},
        {"saida CT com CheckBox1 soma as vendas e a base",
         {}, {nota(4, "CTRC", "SP", 200, {{"1700", "5.352", 200, 24}}, 200)}, {}, contabil,
         {0, 200, 200, 0, 0, 200, 0, 0}},
        {"saida CT sem CheckBox1 so soma a base",
         {}, {nota(4, "CTRC", "SP", 200, {{"1700", "5.352", 200, 24}}, 200)}, {}, semCt,
         {0, 0, 200, 0, 0, 0, 0, 0}},
        {"CFOP 1.551 e 2.556 fora da base das entradas",
         {nota(5, "NF", "SP", 450, {{"1700", "1.551", 300, 51}, {"1700", "2.556", 50, 0}, {"1700", "1.102", 100, 17}})},
         {}, {}, base, {100, 0, 0, 100, 0, 0, 0, 0}},
        {"CFOP x.55x no valor contabil conta",
         {nota(5, "NF", "MG", 50, {{"1700", "2.556", 50, 0}})}, {}, {}, contabil, {50, 0, 0, 0, 50, 0, 0, 0}},
        {"CFOP 5.551 fora da base das saidas",
         {}, {nota(6, "NF", "SP", 400, {{"1700", "5.551", 300, 51}, {"1700", "5.102", 100, 17}})}, {}, base,
         {0, 100, 0, 0, 0, 100, 0, 0}},
        {"frete fora da base das saidas",
         {}, {nota(7, "NF", "SP", 100, {{"FRET", "5.102", 40, 0}, {"1700", "5.102", 60, 10}})}, {}, base,
         {0, 60, 0, 0, 0, 60, 0, 0}},
        {"frete conta na base das entradas",
         {nota(7, "NF", "SP", 100, {{"FRET", "1.102", 40, 0}, {"1700", "1.102", 60, 10}})}, {}, {}, base,
         {100, 0, 0, 100, 0, 0, 0, 0}},
        {"isentas, outras e situacao desconhecida fora da base",
         {nota(8, "NF", "SP", 90, {{"ISEN", "1.102", 30, 0}, {"OUTR", "1.102", 30, 0}, {"XXXX", "1.102", 30, 5}})},
         {}, {}, base, {0, 0, 0, 0, 0, 0, 0, 0}},
        {"negativos contam 0",
         {nota(9, "NF", "SP", -10, {{"1700", "1.102", -10, -2}})},
         {nota(9, "NF", "SP", -5, {{"1700", "5.102", -5, -1}}, -3)},
         {{QDate(2024, 9, 1), -1, -2, -3}}, contabil, {0, 0, 0, 0, 0, 0, 0, 0}},
        {"negativos contam 0 na base",
         {nota(9, "NF", "SP", -10, {{"1700", "1.102", -10, -2}})},
         {nota(9, "NF", "SP", -5, {{"1700", "5.102", -5, -1}}, -3)},
         {{QDate(2024, 9, 1), -1, -2, -3}}, base, {0, 0, 0, 0, 0, 0, 0, 0}},
        {"UF vazia vai para outros estados",
         {nota(10, "NF", "", 70, {})}, {nota(10, "NF", "", 30, {})}, {}, contabil, {70, 30, 0, 0, 70, 0, 30, 0}},
        {"servicos pelo valor, base do imposto pelo BCIMP",
         {}, {}, {{QDate(2024, 11, 5), 500, 400, 450}}, contabil, {0, 0, 450, 0, 0, 0, 0, 500}},
        {"servicos pela base de calculo",
         {}, {}, {{QDate(2024, 11, 5), 500, 400, 450}}, base, {0, 0, 450, 0, 0, 0, 0, 400}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        FigurasAnuais f;
        somaDocumentos(f, QStringLiteral("SP "), c.entradas, c.saidas, c.servicos, Classes, c.opcoes);
        EXPECT_DOUBLE_EQ(f.totalCompras, c.e.compras);
        EXPECT_DOUBLE_EQ(f.totalVendas, c.e.vendas);
        EXPECT_DOUBLE_EQ(f.totalBase, c.e.base);
        EXPECT_DOUBLE_EQ(f.comprasEstado, c.e.comprasEstado);
        EXPECT_DOUBLE_EQ(f.comprasOutros, c.e.comprasOutros);
        EXPECT_DOUBLE_EQ(f.vendasEstado, c.e.vendasEstado);
        EXPECT_DOUBLE_EQ(f.vendasOutros, c.e.vendasOutros);
        EXPECT_DOUBLE_EQ(f.totalServicos, c.e.servicos);
        EXPECT_DOUBLE_EQ(f.totalVendasServicos, c.e.vendas + c.e.servicos);
    }
}

TEST(FigurasAnuais, MonthsAddUpToTheTotalsAndACompanyWithoutAStateHasNoneOfItsOwn)
{
    FigurasAnuais f;
    somaDocumentos(f, QString(),
                   {nota(1, "NF", "SP", 10, {}), nota(1, "NF", "ES", 5, {}), nota(12, "NF", "SP", 2.5, {})},
                   {nota(2, "NF", "SP", 100, {}, 90), nota(12, "NF", "RJ", 1, {}, 1)},
                   {{QDate(2024, 2, 28), 7, 0, 7}}, Classes, {});
    EXPECT_DOUBLE_EQ(f.compras[1], 15);
    EXPECT_DOUBLE_EQ(f.compras[12], 2.5);
    EXPECT_DOUBLE_EQ(f.vendas[2], 100);
    EXPECT_DOUBLE_EQ(f.servicos[2], 7);
    EXPECT_DOUBLE_EQ(f.base[2], 97);
    EXPECT_DOUBLE_EQ(f.base[12], 1);
    EXPECT_DOUBLE_EQ(f.vendasServicos(2), 107);
    for (int m : {3, 4, 5, 6, 7, 8, 9, 10, 11})
        EXPECT_EQ(f.compras[size_t(m)] + f.vendas[size_t(m)] + f.servicos[size_t(m)] + f.base[size_t(m)], 0) << m;
    EXPECT_DOUBLE_EQ(f.totalCompras, 17.5);
    EXPECT_DOUBLE_EQ(f.totalVendasServicos, 108);
    EXPECT_DOUBLE_EQ(f.comprasEstado + f.vendasEstado, 0);
    EXPECT_DOUBLE_EQ(f.comprasOutros, 17.5);
    EXPECT_DOUBLE_EQ(f.vendasOutros, 101);
}

TEST(FigurasAnuais, NoMovementUnlessPurchasesOrRevenue)
{
    FigurasAnuais soServicos;
    somaDocumentos(soServicos, "SP", {}, {}, {{QDate(2024, 5, 1), 10, 0, 0}}, Classes, {});
    EXPECT_FALSE(soServicos.semMovimento());
    EXPECT_FALSE(soServicos.temMercadorias());

    // Only the base of a transport document left out of sales.
    FigurasAnuais soBase;
    somaDocumentos(soBase, "SP", {}, {nota(5, "CTRC", "SP", 80, {}, 80)}, {}, Classes, {false, false});
    EXPECT_DOUBLE_EQ(soBase.totalBase, 80);
    EXPECT_TRUE(soBase.semMovimento());

    FigurasAnuais compras;
    somaDocumentos(compras, "SP", {nota(5, "NF", "SP", 1, {})}, {}, {}, Classes, {});
    EXPECT_FALSE(compras.semMovimento());
    EXPECT_TRUE(compras.temMercadorias());
}

TEST(ContaMercadorias, SubtotalsResultAndCostOfGoodsSold)
{
    FigurasAnuais f;
    f.comprasEstado = 500;
    f.comprasOutros = 250;
    f.vendasEstado = 900;
    f.vendasOutros = 100;
    const ContaMercadorias c = contaMercadorias(f, 1000, 300);
    EXPECT_DOUBLE_EQ(c.subtotalA, 1750);
    EXPECT_DOUBLE_EQ(c.subtotalB, 1300);
    EXPECT_DOUBLE_EQ(c.resultado, -450);
    EXPECT_DOUBLE_EQ(c.custo, 1450);
}

TEST(Desdobramento, RunsOfTheSameStateWithTheirColumnsAndTotal)
{
    const QList<DocumentoLivro> entradas = {
        nota(1, "NF", "ES", 100, {{"1700", "1.102", 60, 10.2}, {"FRET", "1.353", 10, 1.2}, {"ISEN", "1.102", 20, 0},
                                  {"OUTR", "1.102", 5, 0}, {"1700", "1.556", 5, 0.85}}),
        nota(2, "CTE", "ES", -3, {{"XXXX", "1.102", 9, 9}, {"1700", "1.102", -1, 5}}),
        nota(3, "NF", "SP", 40, {{"1700", "2.102", 40, -4}}),
        nota(4, "NF", "ES", 7, {{"ISEN", "1.551", 7, 0}}),
    };
    const Desdobramento e = desdobramento(true, entradas, Classes);
    ASSERT_EQ(e.linhas.size(), 3);
    EXPECT_EQ(e.linhas[0].uf, "ES");
    EXPECT_DOUBLE_EQ(e.linhas[0].valorContabil, 100);
    EXPECT_DOUBLE_EQ(e.linhas[0].base, 60);
    EXPECT_DOUBLE_EQ(e.linhas[0].imposto, 11.4);
    EXPECT_DOUBLE_EQ(e.linhas[0].isentas, 20);
    EXPECT_DOUBLE_EQ(e.linhas[0].outras, 10);
    EXPECT_EQ(e.linhas[1].uf, "SP");
    EXPECT_DOUBLE_EQ(e.linhas[1].base, 40);
    EXPECT_DOUBLE_EQ(e.linhas[1].imposto, 0);
    EXPECT_EQ(e.linhas[2].uf, "ES");
    EXPECT_DOUBLE_EQ(e.linhas[2].isentas, 7);
    EXPECT_DOUBLE_EQ(e.total.valorContabil, 147);
    EXPECT_DOUBLE_EQ(e.total.base, 100);
    EXPECT_DOUBLE_EQ(e.total.isentas, 27);
    EXPECT_DOUBLE_EQ(e.total.outras, 10);

    // Exits: freight and x.55x CFOPs in the base, a negative value counts.
    const QList<DocumentoLivro> saidas = {
        nota(1, "NF", "SP", 100, {{"FRET", "5.102", 40, 4}, {"1700", "5.551", 60, 10}}),
        nota(2, "CTRC", "SP", -20, {{"OUTR", "5.352", 20, 0}}),
    };
    const Desdobramento s = desdobramento(false, saidas, Classes);
    ASSERT_EQ(s.linhas.size(), 1);
    EXPECT_DOUBLE_EQ(s.linhas[0].valorContabil, 80);
    EXPECT_DOUBLE_EQ(s.linhas[0].base, 100);
    EXPECT_DOUBLE_EQ(s.linhas[0].imposto, 14);
    EXPECT_DOUBLE_EQ(s.linhas[0].outras, 20);
}

// --- on the database -------------------------------------------------------

TEST_F(ResumoAnualTest, HeadcountAtTheStartAndTheEndOfTheYear)
{
    // The fixture's employee has no ATIVO mark: never counted.
    empregado("00101", QDate(2023, 5, 1), {}, "S");             // both
    empregado("00102", QDate(2022, 1, 1), QDate(2024, 12, 31), "S"); // start only
    empregado("00103", QDate(2024, 3, 1), {}, "S");             // end only
    empregado("00104", QDate(2021, 1, 1), {}, "N");             // inactive
    empregado("00105", QDate(2021, 1, 1), QDate(2023, 12, 31), "S"); // gone before the year
    empregado("00106", QDate(2023, 12, 31), {}, "S");           // admitted on the day: both
    empregado("00107", QDate(2024, 6, 1), QDate(2024, 10, 10), "S"); // within the year: neither
    empregado("00108", QDate(2024, 1, 10), {}, "S");            // end only
    empregado("00109", QDate(2020, 1, 1), {}, "S", Company + 1); // another company

    ResumoAnual r(dm->DB_Main, dm->Tran_Main);
    const FigurasAnuais f = r.calcula(empresaResumo(dm->DB_Main, dm->Tran_Main, Company), PeriodoResumo::doAno(2024), {});
    EXPECT_EQ(f.empregadosInicio, 3);
    EXPECT_EQ(f.empregadosFim, 4);
}

TEST_F(ResumoAnualTest, ProLaboreOfThePartnersAndExpensesOfTheYearEndClosing)
{
    exec("insert into P_PTRD (CODCH, RD, DESCRICAO) values ('050', 'R', 'PRO-LABORE')");
    exec("insert into P_PTRD (CODCH, RD, DESCRICAO) values ('100', 'R', 'SALARIO')");
    exec("insert into P_PTRD (CODCH, RD, DESCRICAO) values ('051', 'D', 'PRO-LABORE')");
    provento("050", QDate(2024, 3, 31), 1000, "P");
    provento("050", QDate(2024, 4, 30), -50, "P");
    provento("050", QDate(2024, 5, 31), 500, "M");
    provento("100", QDate(2024, 5, 31), 2000, "P");
    provento("051", QDate(2024, 5, 31), 80, "P");
    provento("050", QDate(2023, 12, 31), 700, "P");
    provento("050", QDate(2024, 12, 31), 300, "P");
    provento("050", QDate(2024, 12, 31), 900, "P", Company + 1);

    lancamento("F12", QDate(2024, 12, 31), "3.1.01", 800);
    lancamento("F12", QDate(2024, 12, 31), "3.2", 200.5);
    lancamento("F12", QDate(2024, 12, 31), "3.3", -5);
    lancamento("F12", QDate(2024, 12, 31), "3.4", QVariant());
    lancamento("F12", QDate(2024, 12, 31), "4.1", 100);
    lancamento("F12", QDate(2024, 12, 31), "2.1", 100);
    lancamento("F11", QDate(2024, 11, 30), "3.1.01", 100);
    lancamento("F12", QDate(2023, 12, 31), "3.1.01", 100);

    ResumoAnual r(dm->DB_Main, dm->Tran_Main);
    EXPECT_DOUBLE_EQ(r.proLabore(Company, 2024), 1300);
    EXPECT_DOUBLE_EQ(r.despesas(Company, 2024), 1000.5);
    EXPECT_DOUBLE_EQ(r.despesas(Company, 2025), 0);
}

TEST_F(ResumoAnualTest, TheYearFromTheBooksAndTheServiceInvoices)
{
    sitr("1700", "TR");
    sitr("FRET", "TR");
    documento(true, QDate(2024, 1, 15), "NF", "SP", 500, {{"1700", "1.102", 500, 85}});
    documento(true, QDate(2024, 2, 15), "NF", "MG", 250, {{"1700", "2.102", 250, 30}});
    documento(true, QDate(2024, 2, 20), "CTE", "SP", 40, {{"1700", "1.352", 40, 4.8}});
    documento(true, QDate(2024, 3, 1), "NF", "SP", QVariant(), {});
    documento(true, QDate(2023, 12, 31), "NF", "SP", 999, {});
    documento(false, QDate(2024, 3, 10), "NF", "SP", 900, {{"1700", "5.102", 900, 153}}, 900);
    documento(false, QDate(2024, 5, 10), "NF", "RJ", 100, {{"FRET", "6.102", 100, 12}}, 100);
    documento(false, QDate(2024, 5, 11), "CTRC", "SP", 60, {{"1700", "5.352", 60, 7.2}}, 60);
    documento(false, QDate(2025, 1, 2), "NF", "SP", 999, {}, 999);
    servico(QDate(2024, 3, 20), 300, 250, 280, "P");
    servico(QDate(2024, 6, 20), 200, 200, 200, QVariant());
    servico(QDate(2024, 6, 21), 700, 700, 700, "T");

    ResumoAnual r(dm->DB_Main, dm->Tran_Main);
    const EmpresaResumo emp = empresaResumo(dm->DB_Main, dm->Tran_Main, Company);
    EXPECT_EQ(emp.ESTADO, "SP");

    FigurasAnuais f = r.calcula(emp, PeriodoResumo::doAno(2024), {false, false});
    EXPECT_DOUBLE_EQ(f.compras[1], 500);
    EXPECT_DOUBLE_EQ(f.compras[2], 250);
    EXPECT_DOUBLE_EQ(f.compras[3], 0);
    EXPECT_DOUBLE_EQ(f.comprasEstado, 500);
    EXPECT_DOUBLE_EQ(f.comprasOutros, 250);
    EXPECT_DOUBLE_EQ(f.vendas[3], 900);
    EXPECT_DOUBLE_EQ(f.vendas[5], 100);
    EXPECT_DOUBLE_EQ(f.base[5], 160);
    EXPECT_DOUBLE_EQ(f.servicos[3], 300);
    EXPECT_DOUBLE_EQ(f.servicos[6], 200);
    EXPECT_DOUBLE_EQ(f.base[3], 1180);
    EXPECT_DOUBLE_EQ(f.totalVendasServicos, 1500);
    EXPECT_DOUBLE_EQ(f.totalBase, 1540);
    // Exits by state for the breakdown: RJ before SP.
    ASSERT_EQ(f.saidas.size(), 3);
    EXPECT_EQ(f.saidas[0].uf, "RJ");
    ASSERT_EQ(f.entradas.size(), 4);
    EXPECT_EQ(f.entradas[0].uf, "MG");

    f = r.calcula(emp, PeriodoResumo::doAno(2024), {true, true});
    EXPECT_DOUBLE_EQ(f.totalCompras, 750);
    EXPECT_DOUBLE_EQ(f.vendas[5], 60); // the freight row out, the transport document in
    EXPECT_DOUBLE_EQ(f.servicos[3], 250);
}

TEST_F(ResumoAnualTest, TheDarfsRunReadsItsOwnYearUpToItsMonth)
{
    sitr("1700", "TR");
    documento(false, QDate(2025, 2, 10), "NF", "SP", 100, {}, 100);
    documento(false, QDate(2025, 1, 10), "NF", "RJ", 30, {}, 30);
    documento(false, QDate(2025, 3, 31), "NF", "SP", 20, {}, 20);
    documento(false, QDate(2025, 4, 1), "NF", "SP", 50, {}, 50);
    documento(false, QDate(2024, 12, 31), "NF", "SP", 70, {}, 70);
    servico(QDate(2025, 5, 2), 10, 10, 10, "P");
    empregado("00101", QDate(2024, 6, 1), {}, "S");
    empregado("00102", QDate(2025, 2, 1), {}, "S");
    exec("insert into P_PTRD (CODCH, RD, DESCRICAO) values ('050', 'R', 'PRO-LABORE')");
    provento("050", QDate(2025, 1, 31), 1500, "P");
    provento("050", QDate(2024, 1, 31), 999, "P");

    const PeriodoResumo p = PeriodoResumo::daDarf(QDate(2025, 1, 1), QDate(2025, 3, 31));
    EXPECT_EQ(p.ano, 2025);
    ResumoAnual r(dm->DB_Main, dm->Tran_Main);
    const FigurasAnuais f = r.calcula(empresaResumo(dm->DB_Main, dm->Tran_Main, Company), p, {});
    EXPECT_DOUBLE_EQ(f.vendas[1], 30);
    EXPECT_DOUBLE_EQ(f.vendas[2], 100);
    EXPECT_DOUBLE_EQ(f.vendas[3], 20);
    for (int m = 4; m <= 12; ++m)
        EXPECT_EQ(f.vendas[size_t(m)] + f.servicos[size_t(m)] + f.base[size_t(m)], 0) << m;
    EXPECT_EQ(f.empregadosInicio, 1);
    EXPECT_EQ(f.empregadosFim, 2);
    EXPECT_DOUBLE_EQ(f.proLabore, 1500);
    // Exits by date: the states in the order of the days.
    ASSERT_EQ(f.saidas.size(), 3);
    EXPECT_EQ(f.saidas[0].uf, "RJ");
    EXPECT_EQ(f.saidas[1].uf, "SP");
}
