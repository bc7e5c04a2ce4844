#include "payroll/PayslipFigures.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kx::payroll::recibo;

namespace {

using ItensRecibo = kx::payroll::recibo::TabelaItens;
using EntradaRecibo = kx::payroll::recibo::EntradaMes;

ItemFolha itemFiguras(const QString &codch, const QString &rd, bool inss, bool ir, bool fgts,
                      const QString &gprov = {}, bool informativo = false)
{
    ItemFolha i;
    i.codch = codch;
    i.descricao = QStringLiteral("ITEM ") + codch;
    i.rd = rd;
    i.inss = inss;
    i.ir = ir;
    i.fgts = fgts;
    i.gprov = gprov;
    i.informativo = informativo;
    return i;
}

ItensRecibo itens()
{
    ItensRecibo t;
    t.insere(itemFiguras("001", "R", true, true, true, "SM"));
    t.insere(itemFiguras("002", "R", true, true, true, "SH"));
    t.insere(itemFiguras("050", "R", true, false, false, {}, true)); // informative earning, INSS only
    t.insere(itemFiguras("060", "D", false, true, false));            // deduction with IRRF incidence
    t.insere(itemFiguras("070", "D", true, true, true, "FA"));        // absences
    t.insere(itemFiguras("080", "D", false, false, true, "3D"));      // 13th-advance discount
    t.insere(itemFiguras("501", "D", false, false, false, "IN"));
    t.insere(itemFiguras("502", "D", false, false, false, "IA"));
    t.insere(itemFiguras("090", "X", false, false, false));           // neither R nor D: a deduction
    return t;
}

LinhaResultado linhaFiguras(const QString &codch, double valor)
{
    LinhaResultado l;
    l.mat = QStringLiteral("00001");
    l.codch = codch;
    l.valor = valor;
    return l;
}

bool centavos(double a, double b)
{
    return std::llround(a * 100) == std::llround(b * 100);
}

} // namespace

TEST(PayslipFiguresTest, FgtsDepositByCategoryRateAndHalfCents)
{
    const struct
    {
        const char *categoria;
        double base;
        double aliquota;
        double deposito;
    } casos[] = {
        {"103", 1000.00, 8, 20.00},    // the apprentice: 2 % whatever the month says
        {"101", 1000.00, 8, 80.00},
        {"101", 1000.00, 0, 80.00},    // no rate given: 8 %
        {"101", 1000.00, 8.5, 85.00},  // the month's rate when above 0
        {"101", 1000.0625, 8, 80.00},  // 8000,5 cents: the half goes to the even cent
        {"101", 1000.1875, 8, 80.02},  // 8001,5 cents
        {"101", 0, 8, 0},
    };
    for (const auto &c : casos)
        EXPECT_DOUBLE_EQ(depositoFgts(c.base, QString::fromLatin1(c.categoria), c.aliquota), c.deposito)
            << c.categoria << " " << c.base << " " << c.aliquota;
}

TEST(PayslipFiguresTest, TotalsAndSignedBases)
{
    const QList<LinhaResultado> linhas = {linhaFiguras("001", 2000), linhaFiguras("050", 100), linhaFiguras("060", 30),
                                          linhaFiguras("070", 50),   linhaFiguras("080", 40),  linhaFiguras("501", 150),
                                          linhaFiguras("502", 10),   linhaFiguras("090", 5)};
    const FigurasFolha f = calculaFiguras(linhas, itens(), QStringLiteral("101"));
    // The informative earning stays out of the earnings but raises the INSS base.
    EXPECT_TRUE(centavos(f.proventos, 2000));
    EXPECT_TRUE(centavos(f.descontos, 30 + 50 + 40 + 150 + 10 + 5));
    EXPECT_TRUE(centavos(f.liquido(), 2000 - 285));
    EXPECT_TRUE(centavos(f.baseInss, 2000 + 100 - 50));
    // The deduction with IRRF incidence lowers the IRRF base.
    EXPECT_TRUE(centavos(f.baseIrrf, 2000 - 30 - 50));
    EXPECT_TRUE(centavos(f.baseFgts, 2000 - 50 - 40));
    EXPECT_TRUE(centavos(f.faltas, 50));
    EXPECT_TRUE(centavos(f.desconto13, 40));
    EXPECT_TRUE(centavos(f.inssRetido, 160));
    EXPECT_TRUE(f.itensAusentes.isEmpty());
}

TEST(PayslipFiguresTest, InformativeEarningRaisesInssBaseNotTheEarnings)
{
    const FigurasFolha sem = calculaFiguras({linhaFiguras("001", 1500)}, itens(), QStringLiteral("101"));
    const FigurasFolha com = calculaFiguras({linhaFiguras("001", 1500), linhaFiguras("050", 100)}, itens(), QStringLiteral("101"));
    EXPECT_TRUE(centavos(com.baseInss - sem.baseInss, 100));
    EXPECT_TRUE(centavos(com.proventos, sem.proventos));
    EXPECT_TRUE(centavos(com.liquido(), sem.liquido()));
}

TEST(PayslipFiguresTest, EachReportChoosesWhatLeavesWhichBase)
{
    const QList<LinhaResultado> linhas = {linhaFiguras("001", 1000), linhaFiguras("070", 100), linhaFiguras("080", 25)};
    const FigurasFolha cru = calculaFiguras(linhas, itens(), QStringLiteral("101"));
    OpcoesFiguras o;
    o.inssMenosFaltas = true;
    o.fgtsMenosFaltas = true;
    o.fgtsMenosDesconto13 = true;
    const FigurasFolha slip = calculaFiguras(linhas, itens(), QStringLiteral("101"), o);
    // Absences and the advance discount whose items bear the incidence are in
    // the signed sums already: the options take nothing more off.
    EXPECT_TRUE(centavos(cru.baseInss, 1000 - 100)) << cru.baseInss;
    EXPECT_TRUE(centavos(slip.baseInss, 1000 - 100)) << slip.baseInss;
    EXPECT_TRUE(centavos(slip.baseFgts, 1000 - 100 - 25)) << slip.baseFgts;
    EXPECT_TRUE(centavos(cru.baseIrrf, slip.baseIrrf));
    EXPECT_TRUE(centavos(cru.liquido(), slip.liquido()));
}

TEST(PayslipFiguresTest, AbsencesLeaveEachBaseOnceWithOrWithoutIncidence)
{
    ItensRecibo t = itens();
    t.insere(itemFiguras("071", "D", false, false, false, "FA")); // absences bearing nothing
    t.insere(itemFiguras("081", "D", false, false, false, "3D")); // advance discount bearing nothing
    OpcoesFiguras o;
    o.inssMenosFaltas = true;
    o.fgtsMenosFaltas = true;
    o.fgtsMenosDesconto13 = true;
    // Salary 1.328,69 less 94,13 of absences is a base of 1.234,56 either way;
    // FGTS at 8 % of it is 98,7648, 98,76.
    const struct
    {
        const char *caso;
        const char *faltas;
        const char *desconto13;
        double inss, fgts, irrf, deposito;
    } casos[] = {
        {"faltas com incidência", "070", "080", 1234.56, 1234.56 - 25, 1234.56, 96.76},
        {"faltas sem incidência", "071", "081", 1234.56, 1234.56 - 25, 1328.69, 96.76},
    };
    for (const auto &c : casos) {
        const QList<LinhaResultado> linhas = {linhaFiguras("001", 1328.69), linhaFiguras(QLatin1String(c.faltas), 94.13),
                                              linhaFiguras(QLatin1String(c.desconto13), 25)};
        const FigurasFolha f = calculaFiguras(linhas, t, QStringLiteral("101"), o);
        EXPECT_TRUE(centavos(f.baseInss, c.inss)) << c.caso << " " << f.baseInss;
        EXPECT_TRUE(centavos(f.baseFgts, c.fgts)) << c.caso << " " << f.baseFgts;
        EXPECT_TRUE(centavos(f.baseIrrf, c.irrf)) << c.caso << " " << f.baseIrrf;
        // 1.209,56 × 8 % = 96,7648
        EXPECT_DOUBLE_EQ(depositoFgts(f.baseFgts, QStringLiteral("101"), 8), c.deposito) << c.caso;
        EXPECT_TRUE(centavos(f.faltas, 94.13)) << c.caso;
    }
}

TEST(PayslipFiguresTest, ContributorsAndCategory700HaveNoFgtsBase)
{
    const QList<LinhaResultado> linhas = {linhaFiguras("001", 1000)};
    const struct
    {
        const char *categoria;
        double base;
    } casos[] = {{"101", 1000}, {"103", 1000}, {"699", 1000}, {"700", 0}, {"701", 0}, {"722", 0}, {"", 0}};
    for (const auto &c : casos)
        EXPECT_TRUE(centavos(calculaFiguras(linhas, itens(), QString::fromLatin1(c.categoria)).baseFgts, c.base))
            << c.categoria;
    EXPECT_TRUE(categoriaContribuinte(QStringLiteral("701")));
    EXPECT_FALSE(categoriaContribuinte(QStringLiteral("700")));
    EXPECT_FALSE(categoriaEmpregado(QStringLiteral("700")));
}

TEST(PayslipFiguresTest, LineWithoutItemIsNamedAndCountsNowhere)
{
    const FigurasFolha f =
        calculaFiguras({linhaFiguras("001", 1000), linhaFiguras("999", 77), linhaFiguras("", 3)}, itens(), QStringLiteral("101"));
    EXPECT_EQ(f.itensAusentes, (QStringList{"999", ""}));
    EXPECT_TRUE(centavos(f.proventos, 1000));
    EXPECT_TRUE(centavos(f.descontos, 0));
    EXPECT_TRUE(centavos(f.baseInss, 1000));
}

TEST(PayslipFiguresTest, SalaryBaseFromInputsAndFloors)
{
    TabelaPisos pisos;
    pisos.insere(QStringLiteral("01"), QStringLiteral("01"), {QStringLiteral("H"), 10.00});
    pisos.insere(QStringLiteral("01"), QStringLiteral("02"), {QStringLiteral("M"), 1800.00});
    pisos.insere(QStringLiteral("01"), QStringLiteral("03"), {QStringLiteral("M"), 0});
    const auto entrada = [](const QString &codch, double qtd) { return EntradaRecibo{QStringLiteral("00001"), codch, qtd, {}}; };
    const auto empregado = [](bool msind, const QString &piso, double qtdSal) {
        return SalarioEmpregado{msind, QStringLiteral("01"), piso, qtdSal};
    };
    const struct
    {
        const char *caso;
        SalarioEmpregado empregado;
        QList<EntradaRecibo> entradas;
        double base;
    } casos[] = {
        {"hourly floor without hours", empregado(true, "01", 0), {entrada("001", 1500)}, 2200.00},
        {"hourly floor with hours", empregado(true, "01", 180), {entrada("001", 1500)}, 1800.00},
        {"monthly floor", empregado(true, "02", 0), {entrada("002", 9)}, 1800.00},
        {"monthly floor of 0 keeps the base", empregado(true, "03", 0), {entrada("001", 1500)}, 0},
        {"floor missing: the input", empregado(true, "09", 0), {entrada("001", 1500)}, 1500.00},
        {"not by the floor: the input", empregado(false, "02", 0), {entrada("001", 1500)}, 1500.00},
        {"last qualifying input wins", empregado(false, "", 0),
         {entrada("001", 1500), entrada("002", 12.5), entrada("060", 99), entrada("001", 0)}, 12.50},
        {"no salary input", empregado(false, "", 0), {entrada("060", 99)}, 0},
    };
    for (const auto &c : casos)
        EXPECT_TRUE(centavos(salarioBase(c.empregado, c.entradas, itens(), pisos), c.base)) << c.caso;
}
