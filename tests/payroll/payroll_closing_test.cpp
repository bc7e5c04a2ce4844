#include "payroll/PayrollSheetClosing.h"
#include "payroll/PayrollSheetSummary.h"
#include "tests/payroll/payroll_items.h"

#include <gtest/gtest.h>

using namespace kx::payroll::folha;
using kx::payroll::recibo::ItemFolha;
using kx::payroll::recibo::LinhaResultado;

namespace {

const QString Cp = QStringLiteral("03/2024");

ItemFolha itemInss(const char *codch, const char *rd, const char *gprov, bool inss, bool fgts, bool ir = false)
{
    ItemFolha i = item(QLatin1String(codch), QLatin1String(codch), QLatin1String(rd), false, QLatin1String(gprov));
    i.inss = inss;
    i.fgts = fgts;
    i.ir = ir;
    return i;
}

const ItemFolha Salario = itemInss("001", "R", "SM", true, true, true);
const ItemFolha ProLabore = itemInss("600", "R", "OR", true, false, true);
const ItemFolha Inss = itemInss("501", "D", "IN", false, false);
const ItemFolha Faltas = itemInss("040", "D", "FA", true, true, true);
const ItemFolha Decimo = itemInss("013", "R", "13", true, true, true);
const ItemFolha Adiant13 = itemInss("350", "D", "3D", false, false);
const ItemFolha SalFamilia = itemInss("410", "R", "SF", false, false);
const ItemFolha Maternidade = itemInss("420", "R", "AM", false, false);

LinhaResultado linha(double valor, const char *tipo = "M")
{
    LinhaResultado l;
    l.valor = valor;
    l.tipo = QLatin1String(tipo);
    return l;
}

PessoaFechamento pessoa(const char *mat, const char *cat, const QDate &demissao = {}, const char *causa = "",
                        const char *agno = "", const char *valet = "")
{
    return {QLatin1String(mat), QLatin1String(cat), demissao, QLatin1String(causa), QLatin1String(agno),
            QLatin1String(valet)};
}

// FPAS 515: 20 % employer, 5,8 % third parties; FGTS 8 % plus 0,5 %;
// harmful agent 2 at 6 %; causes "01" (GRRF) and "02" (not).
TabelasFechamento tabelas()
{
    TabelasFechamento t;
    t.fpas = TabelasFechamento::Fpas{20, 5.8};
    t.alFgts = 8;
    t.adFgts = 0.5;
    t.ocorrencias.insert(2, 6);
    t.causas.insert(QStringLiteral("01"), {QStringLiteral("01"), QStringLiteral("I1")});
    t.causas.insert(QStringLiteral("02"), {QStringLiteral("01"), QStringLiteral("01")});
    t.causas.insert(QStringLiteral("03"), {QStringLiteral("  "), QStringLiteral("L ")});
    return t;
}

EmpresaFechamento empresa(const char *codTrib, const char *fpas = "515")
{
    EmpresaFechamento e;
    e.codTrib = QLatin1String(codTrib);
    e.fpas = QLatin1String(fpas);
    return e;
}

// Employees' INSS base 10.000,00 (one of them under harmful agent 2 for
// 1.000,00: RAT 60,00), partners' 5.000,00, 1.100,00 withheld.
void secao(FechamentoFolha &f)
{
    f.soma(linha(9000), Salario, pessoa("1", "101"));
    f.soma(linha(990), Inss, pessoa("1", "101"));
    f.soma(linha(1000), Salario, pessoa("2", "101", {}, "", "2"));
    f.soma(linha(110), Inss, pessoa("2", "101", {}, "", "2"));
    f.soma(linha(5000, "P"), ProLabore, pessoa("3", "722"));
}

} // namespace

TEST(PayrollClosingTest, EmployerThirdPartiesFgtsAndGpsByCompany)
{
    const struct
    {
        const char *caso;
        EmpresaFechamento empresa;
        double fap;
        bool zerar;
        double empresaInss, outras, fgts, adicional, totalGps;
    } casos[] = {
        // 20 % of 10.000 + 20 % of 5.000 + RAT 60; 5,8 % of 10.000; FGTS 8,5 %.
        {"P", empresa("P"), 1, false, 3060, 580, 850, 50, 1100 + 3060 + 580},
        {"Y", empresa("Y"), 1, false, 0, 0, 800, 0, 1100},
        {"M", empresa("M"), 1, false, 450, 0, 850, 50, 1100 + 450},
        {"PAT 2, FAP 1,5", [] { auto e = empresa("P"); e.pat = 2; return e; }(), 1.5, false, 3360, 580, 850, 50,
         1100 + 3360 + 580},
        {"PAT 0", [] { auto e = empresa("R"); e.pat = 0; return e; }(), 1.5, false, 3060, 580, 850, 50, 4740},
        {"PER_DESFOL 100", [] { auto e = empresa("P"); e.perDesfol = 100; return e; }(), 1, false, 0, 580, 850, 50,
         1100 + 580},
        {"PER_DESFOL 99", [] { auto e = empresa("P"); e.perDesfol = 99; return e; }(), 1, false, 3060, 580, 850, 50,
         4740},
        {"CODGPS 2127", [] { auto e = empresa("P"); e.codGps = QStringLiteral("2127"); return e; }(), 1, false, 0, 0,
         850, 50, 1100},
        {"FPAS 604, P", empresa("P", "604"), 1, false, 0, 580, 800, 0, 1100 + 580},
        {"FPAS 604, C", empresa("C", "604"), 1, false, 3060, 580, 800, 0, 4740},
        {"FPAS 868", empresa("P", "868"), 1, false, 3060, 580, 800, 0, 4740},
        {"Zerar Outras Entidades", empresa("P"), 1, true, 3060, 0, 850, 50, 1100 + 3060},
        {"Zerar, Simples", empresa("Y"), 1, true, 0, 0, 800, 0, 1100},
        // Not qualified (presumed profit not set, no classification): nothing.
        {"sem regime", empresa(""), 1, false, 0, 0, 850, 50, 1100},
        {"condomínio", [] { auto e = empresa(""); e.condominio = true; return e; }(), 1, false, 3060, 580, 850, 50,
         4740},
        {"CNF1 99", [] { auto e = empresa(""); e.cnf1 = QStringLiteral("99"); return e; }(), 1, false, 3060, 580, 850,
         50, 4740},
    };
    for (const auto &c : casos) {
        FechamentoFolha f(c.empresa, tabelas(), Cp, c.fap, OpcoesFechamento::folhaTexto(c.zerar));
        secao(f);
        const FigurasFechamento r = f.fecha(0.0);
        EXPECT_DOUBLE_EQ(r.baseInssEmpregados, 10000) << c.caso;
        EXPECT_DOUBLE_EQ(r.baseInssAutonomos, 5000) << c.caso;
        EXPECT_DOUBLE_EQ(r.ratAgentes, 60) << c.caso;
        EXPECT_DOUBLE_EQ(r.segurados, 1100) << c.caso;
        EXPECT_DOUBLE_EQ(r.empresa, c.empresaInss) << c.caso;
        EXPECT_DOUBLE_EQ(r.outrasEntidades, c.outras) << c.caso;
        EXPECT_DOUBLE_EQ(r.fgtsRecolher, c.fgts) << c.caso;
        EXPECT_DOUBLE_EQ(r.adicionalFgts, c.adicional) << c.caso;
        EXPECT_DOUBLE_EQ(r.inssPagar, 1100 + c.empresaInss) << c.caso;
        EXPECT_DOUBLE_EQ(r.totalGps, c.totalGps) << c.caso;
    }
    // An FPAS missing from the table: 0 before the later rules, MEI still 3 %.
    TabelasFechamento semFpas = tabelas();
    semFpas.fpas.reset();
    for (const char *regime : {"P", "M"}) {
        FechamentoFolha f(empresa(regime), semFpas, Cp, 1, OpcoesFechamento::folhaTexto(false));
        secao(f);
        const FigurasFechamento r = f.fecha(0.0);
        EXPECT_DOUBLE_EQ(r.empresa, regime[0] == 'M' ? 450 : 0) << regime;
        EXPECT_DOUBLE_EQ(r.outrasEntidades, 0) << regime;
    }
}

// Dismissed in the month for a cause with a withdrawal code and FGTS code
// "I…"/"L…": every FGTS line goes to the GRRF base and the absences stay on
// the INSS side only. Other causes, a missing one, or another month: not.
TEST(PayrollClosingTest, TerminationWithGrrfAndApprentice)
{
    const QDate marco(2024, 3, 15);
    const struct
    {
        const char *caso;
        PessoaFechamento p;
        double grrf, base, base13, faltaFgts, aprendiz, fgts, adicional;
    } casos[] = {
        {"GRRF", pessoa("1", "101", marco, "01"), 2000 + 100 + 500, 0, 0, 0, 0, 0, 0},
        {"código FGTS 01", pessoa("1", "101", marco, "02"), 0, 1800, 300, 100, 0, 178.5, 9},
        {"sem código de saque", pessoa("1", "101", marco, "03"), 0, 1800, 300, 100, 0, 178.5, 9},
        {"causa ausente", pessoa("1", "101", marco, "77"), 0, 1800, 300, 100, 0, 178.5, 9},
        {"outro mês", pessoa("1", "101", QDate(2024, 2, 29), "01"), 0, 1800, 300, 100, 0, 178.5, 9},
    };
    for (const auto &c : casos) {
        FechamentoFolha f(empresa("P"), tabelas(), Cp, 1, OpcoesFechamento::folhaTexto(false));
        f.soma(linha(2000), Salario, c.p);
        f.soma(linha(100), Faltas, c.p);
        f.soma(linha(500), Decimo, c.p);
        f.soma(linha(200), Adiant13, c.p);
        EXPECT_EQ(f.grrf(c.p), c.grrf > 0) << c.caso;
        const FigurasFechamento r = f.fecha(0.0);
        EXPECT_DOUBLE_EQ(r.baseFgtsGrrf, c.grrf) << c.caso;
        EXPECT_DOUBLE_EQ(r.baseFgts, c.base) << c.caso;
        EXPECT_DOUBLE_EQ(r.baseFgts13, c.base13) << c.caso;
        EXPECT_DOUBLE_EQ(r.faltaFgts, c.faltaFgts) << c.caso;
        EXPECT_DOUBLE_EQ(r.baseFgtsAprendiz, c.aprendiz) << c.caso;
        EXPECT_DOUBLE_EQ(r.fgtsRecolher, c.fgts) << c.caso;
        EXPECT_DOUBLE_EQ(r.adicionalFgts, c.adicional) << c.caso;
        // Absences leave the INSS base whoever they are of.
        EXPECT_DOUBLE_EQ(r.faltaInss, 100) << c.caso;
        EXPECT_DOUBLE_EQ(r.baseInssEmpregados, 2000 - 100 + 500 - 100) << c.caso;
    }
    // An apprentice pays 2 % of his own base, with no additional rate on it.
    FechamentoFolha f(empresa("P"), tabelas(), Cp, 1, OpcoesFechamento::folhaTexto(false));
    f.soma(linha(2000), Salario, pessoa("1", "101"));
    f.soma(linha(1000.3), Salario, pessoa("2", "103"));
    const FigurasFechamento r = f.fecha(0.0);
    EXPECT_DOUBLE_EQ(r.baseFgts, 2000);
    EXPECT_DOUBLE_EQ(r.baseFgtsAprendiz, 1000.3);
    EXPECT_DOUBLE_EQ(r.baseFgtsTotal(), 3000.3);
    EXPECT_DOUBLE_EQ(r.fgtsRecolher, 170 + 20.01);
    EXPECT_DOUBLE_EQ(r.adicionalFgts, 10);

    // Absences: an apprentice's come off his own base, a partner's off none.
    FechamentoFolha g(empresa("P"), tabelas(), Cp, 1, OpcoesFechamento::folhaTexto(false));
    g.soma(linha(1000), Salario, pessoa("2", "103"));
    g.soma(linha(100), Faltas, pessoa("2", "103"));
    g.soma(linha(50), Faltas, pessoa("3", "722"));
    const FigurasFechamento a = g.fecha(0.0);
    EXPECT_DOUBLE_EQ(a.faltaFgts, 100);
    EXPECT_DOUBLE_EQ(a.baseFgts, 0);
    EXPECT_DOUBLE_EQ(a.baseFgtsAprendiz, 1000 - 100 - 100);
    EXPECT_DOUBLE_EQ(a.fgtsRecolher, 16);
    EXPECT_DOUBLE_EQ(a.adicionalFgts, 0);
    EXPECT_DOUBLE_EQ(a.faltaInss, 150);
}

TEST(PayrollClosingTest, WithheldInssRestitutionAndGpsTotal)
{
    // INSS to pay 600,00 (withheld only), third parties 58,00.
    TabelasFechamento t = tabelas();
    t.fpas = TabelasFechamento::Fpas{0, 5.8};
    const struct
    {
        double retido;
        double diferenca, restituicao, totalGps;
    } casos[] = {
        {0, 600, 0, 658},
        {100, 500, 0, 558},
        {600, 0, 0, 58},
        {1000, -400, 400, 58},
    };
    for (const auto &c : casos) {
        FechamentoFolha f(empresa("P"), t, Cp, 1, OpcoesFechamento::folhaTexto(false));
        f.soma(linha(1000), Salario, pessoa("1", "101"));
        f.soma(linha(600), Inss, pessoa("1", "101"));
        const FigurasFechamento r = f.fecha(c.retido);
        EXPECT_DOUBLE_EQ(r.inssPagar, 600);
        EXPECT_DOUBLE_EQ(r.outrasEntidades, 58);
        EXPECT_DOUBLE_EQ(r.inssMenosRetido, c.diferenca) << c.retido;
        EXPECT_DOUBLE_EQ(r.restituicao, c.restituicao) << c.retido;
        EXPECT_DOUBLE_EQ(r.totalGps, c.totalGps) << c.retido;
        // The A4 sheet gives the same restitution and GPS total.
        FechamentoFolha a4(empresa("P"), t, Cp, 1, OpcoesFechamento::folhaA4(false));
        a4.soma(linha(1000), Salario, pessoa("1", "101"));
        a4.soma(linha(600), Inss, pessoa("1", "101"));
        EXPECT_DOUBLE_EQ(a4.fecha(c.retido).restituicao, c.restituicao);
        EXPECT_DOUBLE_EQ(a4.fecha(c.retido).totalGps, c.totalGps);
    }
    // Family allowance and maternity are deducted.
    FechamentoFolha f(empresa("P"), t, Cp, 1, OpcoesFechamento::folhaTexto(false));
    f.soma(linha(600), Inss, pessoa("1", "101"));
    f.soma(linha(50), SalFamilia, pessoa("1", "101"));
    f.soma(linha(150), Maternidade, pessoa("1", "101"));
    EXPECT_DOUBLE_EQ(f.fecha(0.0).deducoes, 200);
    EXPECT_DOUBLE_EQ(f.fecha(0.0).inssPagar, 400);
}

// Which invoices count: the text sheet's of the section's taker among the
// takers of the month's lines; the A4 sheet's of the section's taker only.
TEST(PayrollClosingTest, WithheldInvoicesCounted)
{
    const QList<NotaRetida> notas = {{QStringLiteral("T1"), 1000}, {QStringLiteral("T2"), 300},
                                     {QStringLiteral("T1"), 0.5}, {QStringLiteral("T9"), 50}};
    const QSet<QString> doMes = {QStringLiteral("T1"), QStringLiteral("T2")};
    const struct
    {
        bool a4;
        const char *tomador;
        double retido;
    } casos[] = {{false, "T1", 1000.5}, {false, "T2", 300}, {false, "", 1300.5}, {false, "T9", 0},
                 {true, "T1", 1000.5},  {true, "", 0},      {true, "T9", 50}};
    for (const auto &c : casos) {
        FechamentoFolha f(empresa("P"), tabelas(), Cp, 1,
                          c.a4 ? OpcoesFechamento::folhaA4(false) : OpcoesFechamento::folhaTexto(false));
        EXPECT_DOUBLE_EQ(f.fecha(notas, QLatin1String(c.tomador), doMes).retidoNf, c.retido)
            << c.a4 << c.tomador;
    }
}

// The text sheet counts only lines above 0 (the insured base aside), the
// self-employed by number, everybody's absences; the A4 sheet otherwise.
TEST(PayrollClosingTest, TextAndA4SheetsDifferOnlyInTheirOptions)
{
    EmpresaFechamento simples = empresa("Y");
    simples.cnf1 = QStringLiteral("03");
    for (const bool a4 : {false, true}) {
        FechamentoFolha f(simples, tabelas(), Cp, 1,
                          a4 ? OpcoesFechamento::folhaA4(true) : OpcoesFechamento::folhaTexto(false));
        f.soma(linha(-30), Salario, pessoa("1", "101"));          // FGTS -30 on A4 only
        f.soma(linha(40), Faltas, pessoa("2", "101", {}, "", "", "2")); // substituted INSS
        f.soma(linha(-20), ProLabore, pessoa("3", "722"));
        f.soma(linha(700), ProLabore, pessoa("4", "71"));         // "700" < "71" < "780" as texts
        const FigurasFechamento r = f.secao();
        EXPECT_DOUBLE_EQ(r.baseInssEmpregados, 0) << a4;          // substituted, deduction of -30 none
        EXPECT_DOUBLE_EQ(r.baseFgts, a4 ? -30 - 40 : -40) << a4;
        EXPECT_DOUBLE_EQ(r.faltaInss, a4 ? 0 : 40) << a4;
        EXPECT_DOUBLE_EQ(r.baseInssAutonomos, a4 ? -20 + 700 : 0) << a4;
        EXPECT_DOUBLE_EQ(r.baseIrrf, a4 ? -30 + 40 - 20 + 700 : 40 + 700) << a4;
    }
    // GPS code 2127 with employees and contributors separated: A4 computes.
    EmpresaFechamento gps = empresa("P");
    gps.codGps = QStringLiteral("2127");
    for (const bool separa : {false, true}) {
        FechamentoFolha f(gps, tabelas(), Cp, 1, OpcoesFechamento::folhaA4(separa));
        secao(f);
        EXPECT_DOUBLE_EQ(f.fecha(0.0).empresa, separa ? 3060 : 0) << separa;
    }
}

TEST(PayrollClosingTest, HarmfulAgentCodeThatIsNoNumberAddsNoRatAndIsNamed)
{
    FechamentoFolha f(empresa("P"), tabelas(), Cp, 1, OpcoesFechamento::folhaTexto(false));
    f.soma(linha(1000), Salario, pessoa("00007", "101", {}, "", "X"));
    f.soma(linha(500), Salario, pessoa("00007", "101", {}, "", "X"));
    f.soma(linha(1000), Salario, pessoa("00008", "101", {}, "", "0"));
    f.soma(linha(1000), Salario, pessoa("00009", "101", {}, "", "5")); // no such agent
    f.soma(linha(100), Inss, pessoa("00010", "101", {}, "", "2"));     // not INSS-incident
    EXPECT_DOUBLE_EQ(f.secao().ratAgentes, 0);
    EXPECT_EQ(f.agnoInvalido(), QStringList{QStringLiteral("00007")});
}

TEST(PayrollClosingTest, PayrollPisOnBothInssBases)
{
    TabelasFechamento t = tabelas();
    t.pis = TabelasFechamento::Pis{QStringLiteral("PIS FOLHA"), 1};
    for (const bool paga : {true, false}) {
        EmpresaFechamento e = empresa("C");
        e.pisFolha = paga;
        FechamentoFolha f(e, t, Cp, 1, OpcoesFechamento::folhaTexto(false));
        f.soma(linha(6000), Salario, pessoa("1", "101"));
        f.soma(linha(4000.49), ProLabore, pessoa("2", "701"));
        EXPECT_DOUBLE_EQ(f.fecha(0.0).pis, paga ? 100 : 0);
    }
}

TEST(PayrollClosingTest, ReferenceTotals)
{
    const struct
    {
        const char *ref;
        std::optional<double> valor;
    } casos[] = {
        {"30", 30},      {"8,5", 8.5},        {"30D", 30},  {"7,5%", 7.5}, {"1.234,56", 1},
        {"1/2", {}},     {"12/12", {}},       {"1,2,3", {}}, {",", {}},     {"", {}},
        {"  ", {}},      {"ABC", {}},         {"123456789012", 123456789}, {" 10H", 10},
    };
    for (const auto &c : casos) {
        const auto v = valorReferencia(QLatin1String(c.ref));
        ASSERT_EQ(v.has_value(), c.valor.has_value()) << c.ref;
        if (v)
            EXPECT_DOUBLE_EQ(*v, *c.valor) << c.ref;
    }
    EXPECT_DOUBLE_EQ(*valorReferencia(QStringLiteral("30")) + *valorReferencia(QStringLiteral("8,5")), 38.5);
}
