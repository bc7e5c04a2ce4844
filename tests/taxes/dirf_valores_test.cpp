#include "taxes/DirfValores.h"
#include "tests/taxes/dirf_fixture.h"

#include <QRandomGenerator>

using namespace kx::taxes::dirf;

namespace {

LinhaResultado l(const char *gprov, double valor, const char *ir = "S", const char *tipo = "N", const char *rd = "R",
                 const char *codch = "001", const char *descricao = "", int mes = 3)
{
    LinhaResultado x;
    x.gprov = QLatin1String(gprov);
    x.valor = valor;
    x.ir = QLatin1String(ir);
    x.tipo = QLatin1String(tipo);
    x.rd = QLatin1String(rd);
    x.codch = QLatin1String(codch);
    x.descricao = QString::fromUtf8(descricao);
    x.datap = QDate(2023, mes, 15);
    return x;
}

Valores classifica(const TabelaRegras &t, const QList<LinhaResultado> &linhas)
{
    Classificador c(t);
    for (const LinhaResultado &x : linhas)
        c.soma(x);
    return c.valores();
}

constexpr const char *Zero = "              0,00";

} // namespace

// The statement's boxes, by the class, type and flags of each line.
TEST(DirfComprovante, BoxesByRule)
{
    const struct
    {
        const char *caso;
        QList<LinhaResultado> linhas;
        QList<std::pair<Alvo, const char *>> caixas; // the others show zero
        const char *outros;
    } casos[] = {
        {"sem linhas", {}, {}, ""},
        {"tributável", {l("SM", 1234.56)}, {{Alvo::Caixa03_01, "          1.234,56"}}, ""},
        {"código 275 tributável", {l("SM", 100, "S", "N", "R", "275")}, {{Alvo::Caixa03_01, "            100,00"}}, ""},
        {"13º: INSS, pensão e IRRF",
         {l("IN", 90, "N", "D", "D"), l("PA", 200, "N", "D", "D"), l("IR", 15, "N", "D", "D")},
         {{Alvo::Caixa03_02, "             90,00"},
          {Alvo::Caixa03_04, "            200,00"},
          {Alvo::Caixa05_02, "             15,00"}},
         ""},
        {"IRRF do mês", {l("IR", 15, "N", "N", "D")}, {{Alvo::Caixa03_05, "             15,00"}}, ""},
        {"3R e 13 fora do 13º", {l("3R", 500), l("13", 700)}, {}, ""},
        {"13 tributável no 13º", {l("13", 700, "S", "D")}, {{Alvo::Caixa05_01, "            700,00"}}, ""},
        {"R3 e DI", {l("R3", 10, "N"), l("DI", 20, "N")}, {{Alvo::Caixa05_01, "             30,00"}}, ""},
        {"aposentadoria isenta", {l("AX", 5, "N"), l("XX", 1000, "N")},
         {{Alvo::Caixa04_01, "          1.005,00"}}, ""},
        {"isentos que não são aposentadoria", {l("HE", 5, "N"), l("FX", 5, "N"), l("MF", 5, "N")}, {}, ""},
        {"indenização da rescisão", {l("AI", 3000, "N", "R")},
         {{Alvo::Caixa04_06, "          3.000,00"}}, ""},
        {"plano e depois lucros",
         {l("PS", 100, "N", "N", "D", "P01", "PLANO X"), l("PS", 50, "N", "N", "D", "P02", "PLANO Y"),
          l("LD", 1000, "N", "N", "R")},
         {{Alvo::Caixa04_07, "          1.150,00"}},
         " PLANO X,Lucros Distr."},
        {"lucros e depois plano",
         {l("LD", 1000, "N", "N", "R"), l("PS", 100, "N", "N", "D", "P01", "PLANO X")},
         {{Alvo::Caixa04_07, "          1.100,00"}},
         "Lucros Distr. PLANO X"},
        {"abono, salário-família e outros",
         {l("A1", 10, "N"), l("SF", 20, "N"), l("OR", 30, "N", "N", "R", "099", "AJUDA"), l("OR", 40, "S")},
         {{Alvo::Caixa04_07, "             60,00"}, {Alvo::Caixa03_01, "             40,00"}},
         "Ab.Pecuniário,Salario Familia,AJUDA"},
        {"04.07 em zero", {l("PS", 0, "N", "N", "D", "P01", "PLANO X")}, {}, ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        const Valores v = classifica(regrasComprovante(), c.linhas);
        for (int i = 0; i < NumCaixas; ++i) {
            QString esperado = QLatin1String(Zero);
            for (const auto &[alvo, texto] : c.caixas)
                if (alvo == Alvo(i))
                    esperado = QString::fromUtf8(texto);
            EXPECT_EQ(textoCaixa(v[Alvo(i)].total()), esperado) << "caixa " << i;
        }
        EXPECT_EQ(textoOutros(v), QString::fromUtf8(c.outros));
    }
}

// For random lines, each value lands where the rules that take the line say,
// in the line's month or the 13th, and every accumulator's months and 13th
// add up to the lines it took.
TEST(DirfComprovante, EveryLineLandsWhereItsRulesSay)
{
    static const char *const classes[] = {"SM", "13", "3R", "R3", "LD", "DI", "IN", "IA", "PA", "IR", "PS",
                                          "AP", "A1", "SF", "OR", "HE", "FX", "ME", "AI", ""};
    static const char *const tipos[] = {"N", "D", "R", "A", ""};
    static const char *const sn[] = {"S", "N", ""};
    static const char *const rd[] = {"R", "D", ""};
    static const char *const codigos[] = {"001", "275", "500"};
    QRandomGenerator gerador(20231231);
    const auto sorteia = [&](auto &lista) { return lista[gerador.bounded(int(std::size(lista)))]; };
    for (const TabelaRegras *tabela : {&regrasComprovante(), &regrasDirf0561(), &regrasDirf0588()}) {
        QList<LinhaResultado> linhas;
        std::array<double, NumAlvos> tomado{};
        for (int n = 0; n < 400; ++n) {
            LinhaResultado x = l(sorteia(classes), gerador.bounded(100000) / 100.0, sorteia(sn), sorteia(tipos),
                                 sorteia(rd), sorteia(codigos), "D", 1 + gerador.bounded(12));
            linhas << x;
            // The line alone: each target gets its value once per rule that
            // names it and takes the line, in its column.
            const Valores so = classifica(*tabela, {x});
            std::array<int, NumAlvos> meses{}, decimos{};
            bool exclusiva = false;
            for (const Regra &r : *tabela) {
                if ((r.exclusiva && exclusiva) || !r.condicao(x))
                    continue;
                exclusiva = exclusiva || r.exclusiva;
                (r.coluna == Coluna::Decimo ? decimos : meses)[size_t(r.alvo)] += 1;
            }
            for (int a = 0; a < NumAlvos; ++a) {
                EXPECT_DOUBLE_EQ(so[Alvo(a)].meses[size_t(x.datap.month() - 1)], meses[size_t(a)] * x.valor);
                EXPECT_DOUBLE_EQ(so[Alvo(a)].decimo, decimos[size_t(a)] * x.valor);
                EXPECT_DOUBLE_EQ(so[Alvo(a)].total(), (meses[size_t(a)] + decimos[size_t(a)]) * x.valor);
                tomado[size_t(a)] += so[Alvo(a)].total();
            }
        }
        const Valores todos = classifica(*tabela, linhas);
        for (int a = 0; a < NumAlvos; ++a)
            EXPECT_NEAR(todos[Alvo(a)].total(), tomado[size_t(a)], 1e-6) << a;
    }
}

namespace {

class DirfValores : public DirfTest
{
protected:
    void SetUp() override
    {
        DirfTest::SetUp();
        empresa(1, "12.345.678/0001-90", "MATRIZ LTDA");
        empresa(2, "12.345.678/0002-71", "FILIAL LTDA");
        item("001", "SM", "S", "R", "SALARIO");
        item("275", "SM", "S", "R", "GRATIFICACAO");
        item("R31", "R3", "N", "R", "13 RESCISAO");
        item("DI1", "DI", "N", "R", "DIFERENCA 13");
        item("IN1", "IN", "N", "D", "INSS");
        item("IA1", "IA", "N", "D", "INSS AUTONOMO");
        item("IR1", "IR", "N", "D", "IRRF");
        item("LD1", "LD", "N", "R", "LUCROS");
        item("PL1", "SM", "S", "R", "PRO-LABORE");
        item("PS1", "PS", "N", "D", "PLANO A", "11.111.111/0001-11", "OPERADORA A", "123456");
        item("PS2", "PS", "N", "D", "PLANO B", "22.222.222/0001-22", "OPERADORA B", "654321");
    }

    ValoresDirf valores(Inclusao i = Inclusao::Todos, double limite = 30639.90)
    {
        return ValoresDirf(dm->DB_Main, dm->Tran_Main, {*AnoBase::de(QStringLiteral("2023")), i, limite});
    }

    QList<Registro> lista(bool grupo = true)
    {
        FiltroBeneficiarios f;
        f.codEmp = 1;
        f.cpfCnpj = QStringLiteral("12.345.678/0001-90");
        f.grupo = grupo;
        f.ano = *AnoBase::de(QStringLiteral("2023"));
        return leRegistros(dm->DB_Main, dm->Tran_Main, f);
    }
};

} // namespace

// One person in the head office and a branch is one beneficiary: the lines
// of both add up, months and category from the first row, dependants from
// the last.
TEST_F(DirfValores, RegistrationsOfOneCpfAddUp)
{
    empregado({1, "00001", "MARIA SOUZA", "111.444.777-35", QDate(2023, 3, 1), {}, 101});
    empregado({2, "00007", "MARIA SOUZA", "111.444.777-35", QDate(2020, 1, 1), {}, 102});
    dependente(2, "00007", "JOAO SOUZA", "529.982.247-25");
    dependente(2, "00007", "ANA SOUZA", "123.456.789-09");
    linha(1, "00001", "001", 1000, 4);
    linha(2, "00007", "001", 500.25, 4);
    linha(2, "00007", "001", 500, 1);
    linha(1, "00001", "275", 300, 6);
    linha(2, "00007", "R31", 40, 2);
    linha(2, "00007", "DI1", 60, 9);
    linha(1, "00001", "IN1", 80, 12, "D");
    linha(1, "00001", "IA1", 11, 5, "D");
    linha(1, "00001", "IN1", 90, 4);
    linha(1, "00001", "IR1", 12.5, 4);
    linha(1, "00001", "001", 999, 4, "N", 2022); // another year

    auto v = valores();
    const QList<Beneficiario> b = v.beneficiarios0561(lista());
    ASSERT_EQ(b.size(), 1);
    EXPECT_EQ(b[0].codCat, 101);
    EXPECT_EQ(b[0].mesesTrab, 10);
    EXPECT_EQ(b[0].numDep, 2);
    EXPECT_EQ(b[0].ultimo.codEmp, 2);
    const Valores &x = b[0].valores;
    EXPECT_DOUBLE_EQ(x[Alvo::RendTrib].meses[3], 1500.25);
    EXPECT_DOUBLE_EQ(x[Alvo::RendTrib].meses[0], 500);
    EXPECT_DOUBLE_EQ(x[Alvo::RendTrib].decimo, 400); // 275, R3 and DI, whatever their month
    EXPECT_DOUBLE_EQ(x[Alvo::RendTrib].somaMeses(), 2000.25);
    EXPECT_DOUBLE_EQ(x[Alvo::PrevOficial].decimo, 80);
    EXPECT_DOUBLE_EQ(x[Alvo::PrevOficial].meses[4], 11);
    EXPECT_DOUBLE_EQ(x[Alvo::PrevOficial].meses[3], 90);
    EXPECT_DOUBLE_EQ(b[0].irrf(), 12.5);
    EXPECT_TRUE(b[0].escrito);
}

// Who enters the return, by the option of "Beneficiário" and the limit
// prorated by the months worked.
TEST_F(DirfValores, InclusionByOptionAndProratedLimit)
{
    const double limite = 30639.90;
    const struct
    {
        Inclusao opcao;
        int meses;
        double rendimentos, irrf;
        bool entra;
    } casos[] = {
        {Inclusao::Limite, 6, 15319.95, 0, true},   // half the limit
        {Inclusao::Limite, 6, 15319.94, 0, false},
        {Inclusao::Limite, 12, 30639.90, 0, true},
        {Inclusao::IrrfOuLimite, 6, 15319.94, 0, false},
        {Inclusao::IrrfOuLimite, 6, 15319.94, 0.01, true},
        {Inclusao::ComIrrf, 12, 99999, 0, false},
        {Inclusao::ComIrrf, 12, 0, 1, true},
        {Inclusao::Todos, 12, 0, 0, true},
        {Inclusao::Individual, 12, 0, 0, true},
    };
    for (const auto &c : casos)
        EXPECT_EQ(inclui(c.opcao, limite, c.meses, c.rendimentos, c.irrf), c.entra)
            << int(c.opcao) << " " << c.rendimentos;

    const struct
    {
        QDate admissao, demissao;
        int meses;
    } meses[] = {
        {QDate(2020, 1, 1), {}, 12},
        {QDate(2023, 7, 3), {}, 6},
        {QDate(2020, 1, 1), QDate(2023, 9, 30), 9},
        {QDate(2023, 3, 1), QDate(2023, 9, 30), 7},
        {QDate(2020, 1, 1), QDate(2024, 2, 1), 12},
    };
    for (const auto &m : meses)
        EXPECT_EQ(mesesTrabalhados0561(m.admissao, m.demissao, 2023), m.meses) << m.admissao.toString().toStdString();
    EXPECT_EQ(mesesTrabalhados0588(QDate()), 12);
    EXPECT_EQ(mesesTrabalhados0588(QDate(2023, 4, 30)), 4);

    // Admitted in July with half the limit: in under option 4, out under
    // option 5 one cent below it without tax.
    empregado({1, "00001", "JULHO", "111.444.777-35", QDate(2023, 7, 3)});
    for (int mes = 7; mes <= 12; ++mes)
        linha(1, "00001", "001", mes == 12 ? 2553.30 : 2553.33, mes);
    auto v4 = valores(Inclusao::Limite, limite);
    auto b = v4.beneficiarios0561(lista());
    ASSERT_EQ(b.size(), 1);
    EXPECT_EQ(b[0].mesesTrab, 6);
    EXPECT_NEAR(b[0].rendimentos(), 15319.95, 1e-9);
    EXPECT_TRUE(b[0].escrito);
    exec(QStringLiteral("update P_PROVENTOS set VALOR = 2553.29 where extract(month from DATAP) = 12"));
    auto v5 = valores(Inclusao::IrrfOuLimite, limite);
    b = v5.beneficiarios0561(lista());
    EXPECT_FALSE(b[0].escrito);
}

// Partners with profits always enter the 0588 block; category 700 enters no
// block; a person without CPF is a beneficiary of his own, marked.
TEST_F(DirfValores, PartnersCategory700AndMissingCpf)
{
    empregado({1, "00001", "SOCIO", "529.982.247-25", QDate(2020, 1, 1), QDate(2023, 4, 30), 722});
    empregado({1, "00002", "CATEGORIA 700", "123.456.789-09", QDate(2020, 1, 1), {}, 700});
    empregado({1, "00003", "SEM CPF A", "", QDate(2020, 1, 1)});
    empregado({1, "00004", "SEM CPF B", nullptr, QDate(2020, 1, 1)});
    linha(1, "00001", "LD1", 5000, 3);
    linha(1, "00001", "PL1", 1000, 3);
    linha(1, "00001", "IA1", 110, 3);
    linha(1, "00001", "IR1", 7, 3);
    linha(1, "00002", "001", 1000, 3);
    linha(1, "00003", "001", 100, 3);
    linha(1, "00004", "001", 200, 3);

    auto v = valores(Inclusao::ComIrrf);
    const QList<Registro> l = lista();
    const QList<Beneficiario> a = v.beneficiarios0561(l);
    ASSERT_EQ(a.size(), 4);
    EXPECT_TRUE(a[0].semCpf);
    EXPECT_TRUE(a[1].semCpf);
    EXPECT_DOUBLE_EQ(a[0].rendimentos() + a[1].rendimentos(), 300);
    EXPECT_NE(a[0].rendimentos(), a[1].rendimentos());
    for (const Beneficiario &x : a)
        EXPECT_FALSE(x.escrito && x.codCat >= 700) << x.nome.toStdString();

    auto todos = valores(Inclusao::Todos);
    const QList<Beneficiario> s = todos.beneficiarios0588(l);
    int escritos = 0;
    for (const Beneficiario &x : s) {
        if (!x.escrito)
            continue;
        ++escritos;
        EXPECT_EQ(x.nome, QStringLiteral("SOCIO"));
        EXPECT_EQ(x.mesesTrab, 4);
        EXPECT_DOUBLE_EQ(x.lucros(), 5000);
        EXPECT_DOUBLE_EQ(x.rendimentos(), 1000);
        EXPECT_DOUBLE_EQ(x.valores[Alvo::PrevOficial].meses[2], 110);
        EXPECT_DOUBLE_EQ(x.irrf(), 7);
    }
    EXPECT_EQ(escritos, 1);
    // Without tax, under "2-Todos que tiveram IRRF", the profits still write him.
    exec(QStringLiteral("delete from P_PROVENTOS where CODCH = 'IR1'"));
    for (const Beneficiario &x : v.beneficiarios0588(l))
        EXPECT_EQ(x.escrito, x.nome == QStringLiteral("SOCIO")) << x.nome.toStdString();
}

// Plan holders run by operator and person; a plan line of another operator
// counts for that operator's holder only.
TEST_F(DirfValores, HealthPlanHolders)
{
    empregado({1, "00001", "TITULAR UM", "111.444.777-35", QDate(2020, 1, 1)});
    empregado({1, "00002", "TITULAR DOIS", "529.982.247-25", QDate(2023, 7, 1)});
    dependente(1, "00001", "FILHO", "123.456.789-09");
    linha(1, "00001", "PS1", 100, 1);
    linha(1, "00001", "PS1", 100, 2);
    linha(1, "00001", "PS2", 30, 2);
    linha(1, "00002", "PS1", 50, 8);
    linha(1, "00001", "001", 3000, 1);
    linha(1, "00002", "001", 100, 8);
    auto v = valores(Inclusao::IrrfOuLimite);
    const QList<TitularPlano> t = v.titularesPlano(1);
    ASSERT_EQ(t.size(), 3);
    EXPECT_EQ(t[0].cnpjPs, QStringLiteral("11.111.111/0001-11"));
    EXPECT_EQ(t[0].nome, QStringLiteral("TITULAR UM"));
    EXPECT_DOUBLE_EQ(t[0].totPlano, 200);
    EXPECT_EQ(t[0].razaoSocialPs, QStringLiteral("OPERADORA A"));
    EXPECT_EQ(t[0].ansPs, QStringLiteral("123456"));
    EXPECT_EQ(t[1].nome, QStringLiteral("TITULAR DOIS"));
    EXPECT_DOUBLE_EQ(t[1].totPlano, 50);
    EXPECT_FALSE(t[1].decisao); // 100,00 in six months, far below half the limit
    EXPECT_EQ(t[2].cnpjPs, QStringLiteral("22.222.222/0001-22"));
    EXPECT_DOUBLE_EQ(t[2].totPlano, 30);
    EXPECT_TRUE(v.temPlano(lista()));
    const auto dep = v.primeiroDependente(1, QStringLiteral("00001"));
    ASSERT_TRUE(dep);
    EXPECT_EQ(dep->nome, QStringLiteral("FILHO"));
}

// Discounts of class "ME" for the complementary information, per
// registration; the deduction per dependant of December.
TEST_F(DirfValores, DiscountsAndDependantDeduction)
{
    item("ME1", "ME", "N", "D", "FARMACIA");
    item("ME2", "ME", "N", "D", "ODONTO");
    empregado({1, "00001", "UM", "111.444.777-35", QDate(2020, 1, 1)});
    linha(1, "00001", "ME1", 10.10, 1);
    linha(1, "00001", "ME2", 20.20, 2);
    linha(1, "00001", "IR1", 1, 2);
    auto v = valores(Inclusao::ComIrrf);
    const QList<Descontos> d = v.descontos(lista());
    ASSERT_EQ(d.size(), 1);
    EXPECT_NEAR(d[0].totDescontos, 30.30, 1e-9);
    EXPECT_EQ(d[0].descDescontos, QStringLiteral("ODONTO"));
    EXPECT_TRUE(d[0].decisao);

    EXPECT_DOUBLE_EQ(v.deducaoDep(), 0);
    exec(QStringLiteral("insert into O_IM (ANO, MES, VDIR) values (2023, 12, 189.59)"));
    exec(QStringLiteral("insert into O_IM (ANO, MES, VDIR) values (2023, 11, 100)"));
    EXPECT_DOUBLE_EQ(v.deducaoDep(), 189.59);
}
