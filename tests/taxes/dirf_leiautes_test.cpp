#include "taxes/DirfArquivo.h"
#include "taxes/DirfLeiautes.h"
#include "tests/taxes/dirf_fixture.h"
#include "tests/taxes/golden.h"

#include <QBuffer>

using namespace kx::taxes::dirf;

namespace {

// One company for any base year: its people admitted three years before,
// its lines in the year. A branch with one employee of its own.
class DirfLeiautes : public DirfTest
{
protected:
    void SetUp() override
    {
        DirfTest::SetUp();
        empresa(1, "12.345.678/0001-90", "EMPRESA TESTE LTDA");
        empresa(2, "12.345.678/0002-71", "FILIAL TESTE");
        socio(1, 1, "PEDRO SOCIO", "987.654.321-00", "S");
        item("001", "SM", "S", "R", "SALARIO");
        itensDoExemplo();
        item("ME1", "ME", "N", "D", "FARMACIA");
    }

    // The company's people and lines of the year, in place of any before.
    void empresaDoAno(int ano)
    {
        for (const char *tabela : {"P_PROVENTOS", "P_DEPENDENTE", "P_FOLHA", "O_IM"})
            exec(QStringLiteral("delete from ") + QLatin1String(tabela));
        const QDate admissao(ano - 3, 1, 1);
        exec(QStringLiteral("insert into O_IM (ANO, MES, VDIR) values (:p0, 12, 189.59)"), {ano});
        // Taxable income without tax.
        empregado({1, "00001", "MARIA SOUZA", "111.444.777-35", admissao});
        for (int mes = 1; mes <= 3; ++mes)
            linha(1, "00001", "001", 2000, mes, "N", ano);
        // Dependants, income, INSS, tax and a pharmacy discount in March.
        empregado({1, "00002", "BRUNO ALVES", "222.333.444-05", admissao});
        dependente(1, "00002", "BIA ALVES", "333.444.555-06");
        dependente(1, "00002", "BETO ALVES", "444.555.666-07");
        linha(1, "00002", "001", 3000, 3, "N", ano);
        linha(1, "00002", "IN1", 330, 3, "N", ano);
        linha(1, "00002", "IR1", 45.67, 3, "N", ano);
        linha(1, "00002", "ME1", 25, 3, "N", ano);
        // Alimony with a dependant, a plan, profits.
        empregado({1, "00003", "CARLA DIAS", "333.444.555-06", admissao});
        dependente(1, "00003", "CAIO DIAS", "555.666.777-08");
        linha(1, "00003", "001", 2500, 1, "N", ano);
        linha(1, "00003", "PA1", 500, 1, "N", ano);
        linha(1, "00003", "PA1", 250, 12, "D", ano);
        linha(1, "00003", "PS1", 200.5, 1, "N", ano);
        linha(1, "00003", "PS1", 150, 12, "D", ano);
        linha(1, "00003", "LD1", 1000, 2, "N", ano);
        // Dismissed in April with an indemnity; a plan without CNPJ.
        empregado({1, "00004", "DIEGO LIMA", "444.555.666-07", admissao, QDate(ano, 4, 20)});
        linha(1, "00004", "001", 1800, 4, "R", ano);
        linha(1, "00004", "AI1", 1800, 4, "R", ano);
        linha(1, "00004", "PS1", 100, 4, "N", ano);
        linha(1, "00004", "PS9", 80, 4, "N", ano);
        // A partner with profits.
        empregado({1, "00005", "PEDRO SOCIO", "987.654.321-00", admissao, {}, 722});
        linha(1, "00005", "PL1", 5000, 6, "N", ano);
        linha(1, "00005", "IA1", 550, 6, "N", ano);
        linha(1, "00005", "LD1", 20000, 6, "N", ano);
        // The branch's own employee.
        empregado({2, "00001", "ELISA MOTA", "666.777.888-09", admissao});
        linha(2, "00001", "001", 1500, 5, "N", ano);
        exec(QStringLiteral("update P_FOLHA set PIS = '1' || MAT"));
    }

    OpcoesDirf opcoes(int ano)
    {
        OpcoesDirf o;
        o.ano = *AnoBase::de(QString::number(ano));
        o.rendimento = Rendimento::Ambos;
        o.inclusao = Inclusao::Todos;
        o.limite = 30639.90;
        o.cpfResponsavel = QStringLiteral("123.456.789-09");
        o.nomeResponsavel = QStringLiteral("JOSÉ DA SILVA");
        o.caixa0407 = QStringLiteral("150,00");
        o.caixa0407e = QStringLiteral("BOLSA ESTUDO");
        return o;
    }

    QByteArray arquivo(GeracaoDirf &g, const EmpresaDirf &e)
    {
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        g.escreve(e, b);
        return b.data();
    }

    QByteArray arquivo(const OpcoesDirf &o, const EmpresaDirf &e = Empresa1)
    {
        GeracaoDirf g(dm->DB_Main, dm->Tran_Main, o);
        return arquivo(g, e);
    }

    // The file's lines that begin with the record given.
    static QList<QByteArray> registros(const QByteArray &a, const char *codigo)
    {
        QList<QByteArray> r;
        for (const QByteArray &l : a.split('\n'))
            if (l.startsWith(QByteArray(codigo) + '|'))
                r << l.trimmed();
        return r;
    }

    // The records of the file in order, one letter code each.
    static QByteArrayList ordem(const QByteArray &a)
    {
        QByteArrayList r;
        for (const QByteArray &l : a.split('\n'))
            if (!l.trimmed().isEmpty())
                r << l.left(l.indexOf('|'));
        return r;
    }

    static inline const EmpresaDirf Empresa1{1, QStringLiteral("12.345.678/0001-90"), QStringLiteral("EMPRESA TESTE LTDA")};
};

QString golden(int ano)
{
    return QStringLiteral("dirf_leiaute_%1.txt").arg(ano);
}

} // namespace

// The base year text picks its layout exactly; each year's header carries
// its layout's identifier.
TEST_F(DirfLeiautes, HeadersOfEveryYear)
{
    const struct
    {
        int ano;
        const char *identificador;
    } anos[] = {{2023, "B3VH8RQ"}, {2022, "ARNZRXP"}, {2021, "XJFSFHB"}, {2020, "VR4QLM8"},
                {2019, "AT65HD8"}, {2018, "T17BS45"}, {2017, "Q84FV63"}, {2016, "P49VS72"},
                {2015, "M1LB5V2"}, {2014, "F8UCL6S"}, {2013, "7C2DE7J"}};
    for (const auto &a : anos) {
        const QString texto = QString::number(a.ano);
        ASSERT_NE(leiauteDirf(texto), nullptr) << a.ano;
        EXPECT_EQ(leiauteDirf(texto)->ano, a.ano);
        EXPECT_TRUE(arquivo(opcoes(a.ano)).startsWith(
            QStringLiteral("Dirf|%1|%2|N||%3|\r\n").arg(a.ano + 1).arg(a.ano).arg(QLatin1String(a.identificador)).toLatin1()))
            << a.ano;
    }
    for (const char *recusado : {" 2023", "23", "2012", "2024", "2023 "})
        EXPECT_EQ(leiauteDirf(QLatin1String(recusado)), nullptr) << recusado;
}

// The same company generated for every base year, each file against its
// hand-checked golden.
TEST_F(DirfLeiautes, OneCompanyInEveryYearsLayout)
{
    for (int ano = 2013; ano <= 2023; ++ano) {
        SCOPED_TRACE(ano);
        empresaDoAno(ano);
        EXPECT_EQ(arquivo(opcoes(ano)), goldenTaxes(golden(ano)));
    }
}

// Years whose settings agree have goldens that differ in the header only;
// 2022 adds to 2023 only the RTIRF of the beneficiaries without tax.
TEST_F(DirfLeiautes, GoldensDifferOnlyWhereTheTableSays)
{
    const auto semCabecalho = [](const QByteArray &a) { return a.mid(a.indexOf('\n') + 1); };
    const auto mesmasRegras = [](const LeiauteDirf &x, const LeiauteDirf &y) {
        LeiauteDirf a = x, b = y;
        a.ano = b.ano = 0;
        a.identificador = b.identificador = nullptr;
        return a == b;
    };
    int iguais = 0;
    for (int ano = 2013; ano < 2023; ++ano) {
        if (!mesmasRegras(leiauteDirf(ano), leiauteDirf(ano + 1)))
            continue;
        ++iguais;
        EXPECT_EQ(semCabecalho(goldenTaxes(golden(ano))), semCabecalho(goldenTaxes(golden(ano + 1)))) << ano;
    }
    EXPECT_EQ(iguais, 3); // 2013-2014, 2017-2018, 2020-2021

    LeiauteDirf a = leiauteDirf(2022), b = leiauteDirf(2023);
    a.rtirfSoComValor = b.rtirfSoComValor;
    ASSERT_TRUE(mesmasRegras(a, b));
    QByteArray sem2022;
    for (const QByteArray &l : semCabecalho(goldenTaxes(golden(2022))).split('\n'))
        if (!l.isEmpty() && !l.startsWith("RTIRF|0|0|0|0|0|0|0|0|0|0|0|0|0|"))
            sem2022 += l + '\n';
    EXPECT_EQ(sem2022, semCabecalho(goldenTaxes(golden(2023))));
}

namespace {

// The records a beneficiary's BPFDEC heads, up to the next one or the
// block's end.
QList<QByteArray> doBeneficiario(const QByteArray &a, const char *cpf)
{
    QList<QByteArray> r;
    bool dentro = false;
    for (const QByteArray &l : a.split('\n')) {
        const QByteArray t = l.trimmed();
        if (t.startsWith("BPFDEC|"))
            dentro = t.startsWith(QByteArray("BPFDEC|") + cpf + '|');
        else if (!t.startsWith("RT") && !t.startsWith("RI") && !t.startsWith("INFP"))
            dentro = false;
        if (dentro)
            r << t;
    }
    return r;
}

// The blocks of a file in order: declarant, 0561, 0588, plans, INF.
QByteArrayList blocos(const QByteArray &a)
{
    QByteArrayList r;
    for (const QByteArray &l : a.split('\n')) {
        QByteArray b;
        if (l.startsWith("DECPJ|") || l.startsWith("DECPF|"))
            b = "declarante";
        else if (l.startsWith("IDREC|"))
            b = l.mid(6, 4);
        else if (l.startsWith("PSE|"))
            b = "planos";
        else if (l.startsWith("INF|"))
            b = "INF";
        if (!b.isEmpty() && (r.isEmpty() || r.last() != b))
            r << b;
    }
    return r;
}

} // namespace

// MARIA has income and no tax: her records by base year.
TEST_F(DirfLeiautes, RecordsOfABeneficiaryWithoutTax)
{
    const QByteArray zeros = "RTIRF|0|0|0|0|0|0|0|0|0|0|0|0|0|";
    const QByteArray rtrt = "RTRT|200000|200000|200000|0|0|0|0|0|0|0|0|0|0|";
    const QByteArray bolsa = "RIO|15000|BOLSA ESTUDO|";
    const QByteArray todos[] = {"BPFDEC|11144477735|MARIA SOUZA||", rtrt,
                                "RTPO|0|0|0|0|0|0|0|0|0|0|0|0|0|", "RTPP|0|0|0|0|0|0|0|0|0|0|0|0|0|",
                                // RTDP: "0" in the months with income, the others and the 13th empty.
                                "RTDP|0|0|0|||||||||||", "RTPA|0|0|0|0|0|0|0|0|0|0|0|0||", zeros, bolsa};
    const struct
    {
        int ano;
        QList<QByteArray> registros;
    } casos[] = {
        {2023, {"BPFDEC|11144477735|MARIA SOUZA||N|N|", rtrt}},
        {2022, {"BPFDEC|11144477735|MARIA SOUZA||N|N|", rtrt, zeros}},
        {2019, {"BPFDEC|11144477735|MARIA SOUZA||N|N|", rtrt, zeros}},
        {2018, {"BPFDEC|11144477735|MARIA SOUZA||N|N|", rtrt, zeros, bolsa}},
        {2017, {"BPFDEC|11144477735|MARIA SOUZA||N|N|", rtrt, zeros, bolsa}},
        {2016, {"BPFDEC|11144477735|MARIA SOUZA||", rtrt, bolsa}},
        {2015, QList<QByteArray>(std::begin(todos), std::end(todos))},
        {2013, QList<QByteArray>(std::begin(todos), std::end(todos))},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.ano);
        empresaDoAno(c.ano);
        EXPECT_EQ(doBeneficiario(arquivo(opcoes(c.ano)), "11144477735"), c.registros);
    }
}

// In 2018 every beneficiary written, of either block, gets the form's box.
// From 2016 back each company, a branch too, declares its own employees; in
// 2017 the branch's employees go with the head office and the branch has
// no file.
TEST_F(DirfLeiautes, BoxRioAndTheCompaniesOfEachYear)
{
    empresaDoAno(2018);
    const QByteArray a = arquivo(opcoes(2018));
    EXPECT_EQ(registros(a, "RIO").count("RIO|15000|BOLSA ESTUDO|"), 6);
    EXPECT_EQ(registros(a, "BPFDEC").size(), 6);

    const EmpresaDirf filial{2, QStringLiteral("12.345.678/0002-71"), QStringLiteral("FILIAL TESTE")};
    for (int ano : {2017, 2016, 2013}) {
        SCOPED_TRACE(ano);
        empresaDoAno(ano);
        const bool propria = ano <= 2016;
        EXPECT_EQ(arquivo(opcoes(ano)).contains("ELISA MOTA"), !propria);
        GeracaoDirf g(dm->DB_Main, dm->Tran_Main, opcoes(ano));
        QStringList entregues;
        g.entrega = [&](const EmpresaDirf &e, const QString &) {
            QFile f(kx::sys::programFile(QStringLiteral("Editor.txt")));
            EXPECT_TRUE(f.open(QIODevice::ReadOnly));
            const QList<QByteArray> nomes = registros(f.readAll(), "BPFDEC");
            entregues << e.razaoSocial + QLatin1Char(':') + QString::number(nomes.size());
        };
        g.pergunta = [](const QString &) { return Resposta::Nao; };
        EXPECT_TRUE(g.executa({Empresa1, filial}));
        const QStringList esperados = propria ? QStringList{QStringLiteral("EMPRESA TESTE LTDA:5"),
                                                            QStringLiteral("FILIAL TESTE:1")}
                                              : QStringList{QStringLiteral("EMPRESA TESTE LTDA:6")};
        EXPECT_EQ(entregues, esperados);
    }
}

// The blocks in each year's order; 2016's plans without any operator CNPJ
// still open with PSE; without salaried income 2016 has no plans nor INF.
TEST_F(DirfLeiautes, BlockOrderAndThePlansOf2016)
{
    const struct
    {
        int ano;
        QByteArrayList blocos;
    } casos[] = {
        {2023, {"declarante", "0561", "0588", "planos", "INF"}},
        {2017, {"declarante", "0561", "0588", "planos", "INF"}},
        {2016, {"declarante", "0561", "planos", "INF", "0588"}},
        {2015, {"declarante", "0561", "INF", "0588"}},
        {2014, {"declarante", "0561", "0588"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.ano);
        empresaDoAno(c.ano);
        EXPECT_EQ(blocos(arquivo(opcoes(c.ano))), c.blocos);
    }
    // Only the plan without CNPJ is left.
    empresaDoAno(2016);
    exec(QStringLiteral("delete from P_PROVENTOS where CODCH = 'PS1'"));
    const QByteArray a = arquivo(opcoes(2016));
    EXPECT_EQ(registros(a, "PSE"), QList<QByteArray>{"PSE|"});
    EXPECT_TRUE(registros(a, "OPSE").isEmpty());
    EXPECT_TRUE(registros(a, "TPSE").isEmpty());
    OpcoesDirf autonomos = opcoes(2016);
    autonomos.rendimento = Rendimento::Autonomo;
    EXPECT_EQ(blocos(arquivo(autonomos)), (QByteArrayList{"declarante", "0588"}));
}

// From 2021 back a registration without PIS finds no lines: declared with
// nothing, and listed so that the office can fill it in.
TEST_F(DirfLeiautes, RegistrationWithoutPis)
{
    for (int ano : {2022, 2021}) {
        SCOPED_TRACE(ano);
        empresaDoAno(ano);
        exec(QStringLiteral("update P_FOLHA set PIS = null where MAT = '00002' and COD_EMP = 1"));
        GeracaoDirf g(dm->DB_Main, dm->Tran_Main, opcoes(ano));
        const QList<QByteArray> bruno = doBeneficiario(arquivo(g, Empresa1), "22233344405");
        ASSERT_FALSE(bruno.isEmpty());
        QStringList semPis;
        for (const QString &l : g.inconsistencias())
            if (l.startsWith(QStringLiteral("PIS")))
                semPis << l;
        if (ano == 2022) {
            EXPECT_TRUE(bruno.contains("RTIRF|0|0|4567|0|0|0|0|0|0|0|0|0|0|"));
            EXPECT_TRUE(semPis.isEmpty());
        } else {
            // His dependants' deduction stands in no month: he had no income.
            EXPECT_EQ(bruno, (QList<QByteArray>{"BPFDEC|22233344405|BRUNO ALVES||N|N|", "RTDP|" + QByteArray(13, '|'),
                                                "RTIRF|0|0|0|0|0|0|0|0|0|0|0|0|0|"}));
            EXPECT_EQ(semPis, QStringList{QStringLiteral("PIS do empregado BRUNO ALVES não está preenchido: declarado "
                                                         "sem rendimentos. Empresa: EMPRESA TESTE LTDA")});
        }
    }
}

// A person as declarant by the year's variant; the phone of 2014 and 2013
// always in nine digits.
TEST_F(DirfLeiautes, PersonDeclarantAndPhone)
{
    empresa(3, "529.982.247-25", "JOÃO DA PADARIA");
    const EmpresaDirf pessoa{3, QStringLiteral("529.982.247-25"), QStringLiteral("JOÃO DA PADARIA")};
    const struct
    {
        int ano;
        const char *decpf;
    } casos[] = {
        {2023, "DECPF|52998224725|JOAO DA PADARIA|N|N|N|N|N|||N|||||"},
        {2019, "DECPF|52998224725|JOAO DA PADARIA|N|N|N|N|N|||"},
        {2016, "DECPF|52998224725|JOAO DA PADARIA|N|N|N|N|||"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(registros(arquivo(opcoes(c.ano), pessoa), "DECPF"), QList<QByteArray>{c.decpf}) << c.ano;

    const struct
    {
        const char *telefones, *a, *b;
    } fones[] = {
        {"(11) 3456-7890", "34567890", "034567890"},
        {"(11) 98765-4321", "987654321", "987654321"},
        {"", "00000000", "000000000"},
    };
    for (const auto &f : fones) {
        EXPECT_EQ(telefoneDirf(QLatin1String(f.telefones), 'A').second, QLatin1String(f.a)) << f.telefones;
        EXPECT_EQ(telefoneDirf(QLatin1String(f.telefones), 'B').second, QLatin1String(f.b)) << f.telefones;
    }
    EXPECT_TRUE(arquivo(opcoes(2014)).contains("RESPO|12345678909|JOSE DA SILVA|11|034567890|||"));
    EXPECT_TRUE(arquivo(opcoes(2015)).contains("RESPO|12345678909|JOSE DA SILVA|11|34567890|||"));
}

// From 2016 back a "Sim" ends the run: who stopped it is told.
TEST_F(DirfLeiautes, TheEarlierLayoutsTellWhoStoppedTheRun)
{
    empresaDoAno(2016);
    empresa(3, "98.765.432/0001-98", "SEM SOCIO LTDA");
    const EmpresaDirf semSocio{3, QStringLiteral("98.765.432/0001-98"), QStringLiteral("SEM SOCIO LTDA")};
    for (int ano : {2016, 2017}) {
        SCOPED_TRACE(ano);
        GeracaoDirf g(dm->DB_Main, dm->Tran_Main, opcoes(ano));
        QStringList avisos, entregues;
        g.pergunta = [](const QString &) { return Resposta::Sim; };
        g.aviso = [&](const QString &t) { avisos << t; };
        g.entrega = [&](const EmpresaDirf &e, const QString &) { entregues << e.razaoSocial; };
        EXPECT_EQ(g.executa({semSocio, Empresa1}), ano == 2017);
        if (ano == 2016) {
            EXPECT_EQ(avisos, QStringList{QStringLiteral("Geração da DIRF interrompida para cadastrar o sócio que "
                                                         "assina pela empresa SEM SOCIO LTDA.")});
            EXPECT_TRUE(entregues.isEmpty());
        } else {
            EXPECT_TRUE(avisos.isEmpty());
            EXPECT_EQ(entregues, QStringList{QStringLiteral("EMPRESA TESTE LTDA")});
        }
    }
    empregado({1, "00009", "SEM DOCUMENTO", nullptr, QDate(2013, 1, 1)});
    linha(1, "00009", "001", 500, 1, "N", 2016);
    GeracaoDirf g(dm->DB_Main, dm->Tran_Main, opcoes(2016));
    QStringList avisos;
    g.pergunta = [](const QString &) { return Resposta::Sim; };
    g.aviso = [&](const QString &t) { avisos << t; };
    EXPECT_FALSE(g.executa({Empresa1}));
    EXPECT_EQ(avisos, QStringList{QStringLiteral("Geração da DIRF interrompida para acertar o CPF de SEM "
                                                 "DOCUMENTO.\r\nEmpresa: EMPRESA TESTE LTDA")});
}
