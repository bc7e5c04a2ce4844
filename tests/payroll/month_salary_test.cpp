#include "payroll/MonthSalary.h"
#include "tests/payroll/pass_bench.h"

using namespace kx::payroll;

namespace {

// An employee with a monthly salary input and the advance item.
Bancada adiantamento(double salario, const char *tipo = "A")
{
    Bancada b("03/2024", tipo);
    b.item("001", "V", "SM", "R", "inss ir fgts sal");
    b.item("080", "V", "AD", "R");
    b.entrada("001", salario);
    salarioDaPassagem(b.e, b.p);
    return b;
}

} // namespace

TEST(AdvanceTest, PercentageDaysWeeksAndRounding)
{
    const struct
    {
        const char *nome, *tipo;
        double salario, dias;
        const char *perc;
        int forma, arredonda;
        const char *linha;
    } casos[] = {
        {"40% sem arredondar", "A", 1234.56, 30, "40", 0, 2, "080=493.82 40%||A"},
        {"40% inteiro", "A", 1234.56, 30, "40", 0, 0, "080=494.00 40%||A"},
        {"40% uma casa", "A", 1234.56, 30, "40", 0, 1, "080=493.80 40%||A"},
        {"terceira semana", "3", 3000, 30, "40", 0, 2, "080=630.00 40%|3.SEM|3"},
        {"primeira semana em 20 dias", "1", 3000, 20, "10", 0, 2, "080=630.00 10%|1.SEM|1"},
        {"dias trabalhados", "A", 3000, 20, "50", 0, 2, "080=1000.00 50%||A"},
        {"dias trabalhados - 15", "A", 3000, 20, "50", 1, 2, "080=250.00 50%||A"},
        {"mes todo", "A", 3000, 20, "50", 2, 2, "080=1500.00 50%||A"},
    };
    for (const auto &c : casos) {
        Bancada b = adiantamento(c.salario, c.tipo);
        b.e.dias_trab = c.dias;
        b.p.opcoes.percAdiantamento = QLatin1String(c.perc);
        b.p.opcoes.formaCalculo = c.forma;
        b.p.opcoes.arredondamento = c.arredonda;
        calculaAdiantamento(b.e, b.p);
        EXPECT_EQ(b.linhas(), QStringList{QLatin1String(c.linha)}) << c.nome;
    }
}

TEST(AdvanceTest, NoneForContributorsDismissedOrWithoutAdvanceItem)
{
    Bancada contribuinte = adiantamento(3000);
    contribuinte.p.emp.cat = 701;
    contribuinte.p.opcoes.percAdiantamento = QStringLiteral("40");
    calculaAdiantamento(contribuinte.e, contribuinte.p);
    EXPECT_TRUE(contribuinte.gravadas.isEmpty());

    Bancada demitido = adiantamento(3000);
    demitido.p.emp.demissao = QDate(2024, 3, 12);
    demitido.p.opcoes.percAdiantamento = QStringLiteral("40");
    calculaAdiantamento(demitido.e, demitido.p);
    EXPECT_TRUE(demitido.gravadas.isEmpty());

    Bancada semItem("03/2024", "A");
    semItem.item("001", "V", "SM");
    semItem.entrada("001", 3000);
    salarioDaPassagem(semItem.e, semItem.p);
    semItem.p.opcoes.percAdiantamento = QStringLiteral("40");
    semItem.e.codch_linha = QStringLiteral("999");
    calculaAdiantamento(semItem.e, semItem.p);
    EXPECT_TRUE(semItem.gravadas.isEmpty());
}

TEST(AdvanceTest, SalaryAndAdditionsCountTheSalaryOnce)
{
    Bancada b = adiantamento(3000);
    b.item("020", "1", "", "R", "sal");
    b.entrada("020", 10); // 10 % of the salary: 300,00
    b.p.opcoes.baseAdiantamento = QStringLiteral("G");
    b.p.opcoes.percAdiantamento = QStringLiteral("40");
    calculaAdiantamento(b.e, b.p);
    // 40 % of 3000 + 300, not of 6000 + 300
    EXPECT_EQ(b.linhas(), QStringList{QStringLiteral("080=1320.00 40%||A")});
}

TEST(AdvanceTest, MarkedEmployeesConfirmTheValue)
{
    Bancada b = adiantamento(1234.56);
    b.p.opcoes.percAdiantamento = QStringLiteral("40");
    b.p.modoMarcados = true;
    QString proposto;
    b.p.pergunta = [&proposto](const QString &caption, const QString &prompt, QString &valor) {
        EXPECT_EQ(caption, "Confirme o Valor do Adiantamento");
        EXPECT_EQ(prompt, "Valor: ");
        proposto = valor;
        valor = QStringLiteral("500,004");
        return true;
    };
    calculaAdiantamento(b.e, b.p);
    EXPECT_EQ(proposto, "493,82");
    EXPECT_EQ(b.linhas(), QStringList{QStringLiteral("080=500.00 40%||A")});
}

TEST(SalaryDifferenceTest, LineOfThisEmployeeAndItsInss)
{
    Bancada b("03/2024", "B");
    b.item("070", "V", "DS", "R", "inss ir fgts rsr");
    QStringList respostas = {QStringLiteral("150,00")};
    b.p.pergunta = [&respostas](const QString &caption, const QString &prompt, QString &valor) {
        EXPECT_EQ(caption, "DIFERENÇA SALARIAL ");
        EXPECT_EQ(prompt, "JOSE DA SILVA  Entre com o Valor: ");
        EXPECT_TRUE(valor.isEmpty());
        valor = respostas.takeFirst();
        return true;
    };
    // what the previous employee's line left must not reach this one
    b.e.ref_linha = QStringLiteral("30 d");
    b.e.comp_linha = QStringLiteral("13SAL");
    b.e.base_inss = 999;
    calculaDiferencaSalarial(b.e, b.p, b.impostos);
    EXPECT_EQ(b.linhas(), QStringList{QStringLiteral("070=150.00 ||B")});
    EXPECT_DOUBLE_EQ(b.e.base_inss, 150);
    EXPECT_DOUBLE_EQ(b.e.base_ir, 150);
    EXPECT_DOUBLE_EQ(b.p.base_dsr, 150);
    EXPECT_EQ(b.impostos.chamadas, QStringList{QStringLiteral("cal_inss[]")});

    Bancada zero("03/2024", "B");
    zero.item("070", "V", "DS", "R", "inss");
    zero.p.pergunta = [](const QString &, const QString &, QString &valor) {
        valor = QStringLiteral("0");
        return true;
    };
    calculaDiferencaSalarial(zero.e, zero.p, zero.impostos);
    EXPECT_TRUE(zero.gravadas.isEmpty());
    EXPECT_TRUE(zero.impostos.chamadas.isEmpty());

    Bancada vazio("03/2024", "B");
    vazio.item("070", "V", "DS", "R", "inss");
    vazio.p.pergunta = [](const QString &, const QString &, QString &) { return true; };
    EXPECT_THROW(calculaDiferencaSalarial(vazio.e, vazio.p, vazio.impostos), ErroEntrada);
    EXPECT_TRUE(vazio.gravadas.isEmpty());
}

TEST(CarriedLinesTest, FirstLeaveLineOfThePreviousMonthAndDecembersComplement)
{
    Bancada b("01/2025", "M");
    b.item("251", "V", "OR", "R", "inss ir fgts rsr");
    b.item("314", "V", "LR", "R", "inss fgts sban");
    b.p.licencasMesAnterior = {{QStringLiteral("312"), QStringLiteral(" "), QStringLiteral("2 d"), {}, 50, {}},
                               {QStringLiteral("314"), QStringLiteral(" "), QStringLiteral("3 d"), QStringLiteral("X"), 120, {}},
                               {QStringLiteral("314"), QStringLiteral(" "), QStringLiteral("4 d"), {}, 400, {}}};
    b.p.complementares13 = {{300, QDate(2025, 12, 20), QStringLiteral("R")},
                            {40, QDate(2025, 12, 20), QStringLiteral("D")},
                            {999, QDate(2025, 11, 30), QStringLiteral("R")}};
    linhasTransportadas(b.e, b.p);
    EXPECT_EQ(b.linhas(), (QStringList{QStringLiteral("314=120.00 3 d|X|M"), QStringLiteral("251=260.00 ||M")}));
    EXPECT_DOUBLE_EQ(b.e.base_inss, 380);
    EXPECT_DOUBLE_EQ(b.e.base_inss_13, 260);
    EXPECT_DOUBLE_EQ(b.e.base_ir, 260);
    EXPECT_DOUBLE_EQ(b.e.base_an, 120);
    EXPECT_DOUBLE_EQ(b.p.base_dsr, 260);

    Bancada nada("01/2025", "M");
    nada.item("251", "V", "OR", "R", "inss");
    nada.p.complementares13 = {{100, QDate(2025, 12, 20), QStringLiteral("R")},
                               {100, QDate(2025, 12, 20), QStringLiteral("D")}};
    linhasTransportadas(nada.e, nada.p);
    EXPECT_TRUE(nada.gravadas.isEmpty());
}

TEST(CarriedLinesTest, EvaluationOrderPutsSalaryFirst)
{
    Bancada b;
    b.item("001", "V", "SM");
    b.item("110", "4", "HE", "R", "", 50);
    b.item("120", "V", "", "R", "acmhe");
    b.p.entradas = {{QStringLiteral("001"), 1, {}}, {QStringLiteral("110"), 1, {}}, {QStringLiteral("120"), 1, {}},
                    {QStringLiteral("999"), 1, QStringLiteral("X")}};
    ordemDeAvaliacao(b.p);
    QStringList chaves;
    for (const auto &m : b.p.entradas)
        chaves << m.acmhe;
    EXPECT_EQ(chaves, (QStringList{"V", "N", "S", "X"}));
}
