#include "taxes/RaisRegistros.h"

#include <gtest/gtest.h>

using namespace kx::taxes::rais;

namespace {

std::string s(const QString &t)
{
    return t.toStdString();
}

// Positions de..ate (from 1).
std::string pos(const QString &registro, int de, int ate)
{
    return s(registro.mid(de - 1, ate - de + 1));
}

Escritorio escritorio()
{
    Escritorio e;
    e.razaoSocial = QStringLiteral("ESCRITÓRIO CONTÁBIL");
    e.cpfCnpj = QStringLiteral("12.345.678/0001-95");
    e.contador = QStringLiteral("JOSÉ DA SILVA");
    e.cpfCnpjContador = QStringLiteral("123.456.789-09");
    e.telefones = QStringLiteral("(27) 3222-1111");
    e.email = QStringLiteral(" contato@escritorio.com.br ");
    return e;
}

Empresa empresa()
{
    Empresa e;
    e.codEmp = 7;
    e.razaoSocial = QStringLiteral("PADARIA BOM PÃO LTDA");
    e.cpfCnpj = QStringLiteral("11.222.333/0001-81");
    e.ativi = QStringLiteral("1091-1/02");
    e.natuj = QStringLiteral("206-2");
    e.codTrib = QStringLiteral("R");
    e.ativa = QStringLiteral("S");
    e.ponto = QStringLiteral("02");
    return e;
}

Empregado empregado()
{
    Empregado w;
    w.mat = QStringLiteral("00001");
    w.empregado = QStringLiteral("ANA LIMA");
    w.pis = QStringLiteral("123.45678.90-1");
    w.cpf = QStringLiteral("111.222.333-44");
    w.admissao = QDate(2020, 2, 1);
    w.datNas = QDate(1990, 5, 15);
    w.dfisico = QStringLiteral("2");
    return w;
}

DadosEmpregado dados(Leiaute l = Leiaute::Rais)
{
    DadosEmpregado d;
    d.sequencia = 3;
    d.identificacao = empresa().identificacao(l);
    d.ano = 2023;
    d.hoje = QDate(2024, 3, 5);
    d.salarioContratual = 1500;
    d.sindicais = camposSindicais(false, {}, {}, 0, 0);
    return d;
}

} // namespace

// Every record of both layouts keeps its width, even with every text empty.
TEST(RaisRecords, EveryRecordKeepsItsWidth)
{
    for (Leiaute l : {Leiaute::Rais, Leiaute::Generico}) {
        const int n = tamanhoRegistro(l);
        DadosResponsavel r;
        r.identificacao = QString(14, QLatin1Char('0'));
        EXPECT_EQ(registroResponsavel(l, {}, r).texto.size(), n);
        EXPECT_EQ(registroEstabelecimento(l, {}, {}).texto.size(), n);
        EXPECT_EQ(registroEmpregado(l, empregado(), {}, dados(l)).texto.size(), n);
        EXPECT_EQ(registroEncerramento(l, 1, {}, 0, 0).texto.size(), n);
    }
}

// A responsible document of 11, 12 or 14 characters has its kind; any other
// length leaves a blank and the record its width.
TEST(RaisRecords, ResponsibleDocumentKind)
{
    const struct
    {
        const char *cpfCnpj, *contador, *documento, *tipo;
    } casos[] = {
        {"12.345.678/0001-95", "123.456.789-09", "12345678000195", "1"},
        {"", "123.456.789-09", "00012345678909", "4"},
        {"  ", "12.345.67890/12", "00123456789012", "3"},
        {"123.456", "", "00000000123456", " "},
    };
    for (const auto &c : casos) {
        Escritorio e = escritorio();
        e.cpfCnpj = QLatin1String(c.cpfCnpj);
        e.cpfCnpjContador = QLatin1String(c.contador);
        DadosResponsavel d;
        d.identificacao = QStringLiteral("11222333000181");
        d.hoje = QDate(2024, 3, 5);
        const auto r = registroResponsavel(Leiaute::Rais, e, d);
        ASSERT_EQ(r.texto.size(), 584) << c.cpfCnpj;
        EXPECT_EQ(pos(r.texto, 25, 38), c.documento) << c.cpfCnpj;
        EXPECT_EQ(pos(r.texto, 39, 39), c.tipo) << c.cpfCnpj;
    }
}

TEST(RaisRecords, ResponsibleRecordFields)
{
    DadosResponsavel d;
    d.identificacao = QStringLiteral("00123456789012");
    d.municipio = QStringLiteral("3205309");
    d.hoje = QDate(2024, 3, 5);
    d.retificacao = true;
    Escritorio e = escritorio();
    e.dtResp = QDate(1970, 5, 20);
    const auto r = registroResponsavel(Leiaute::Rais, e, d);
    EXPECT_EQ(pos(r.texto, 1, 24), "000001001234567890120001");
    EXPECT_EQ(pos(r.texto, 40, 60), "ESCRITORIO CONTABIL  ");
    EXPECT_EQ(pos(r.texto, 174, 180), "3205309");
    EXPECT_EQ(pos(r.texto, 213, 223), "27032221111");
    EXPECT_EQ(pos(r.texto, 224, 240), "10503202405032024");
    EXPECT_EQ(pos(r.texto, 241, 266), "contato@escritorio.com.br ");
    EXPECT_EQ(pos(r.texto, 338, 392), std::string(24, ' ') + std::string("12345678909" "000000000000" "20051970"));

    d.retificacao = false;
    d.envioResponsavel = false;
    const auto g = registroResponsavel(Leiaute::Generico, e, d);
    ASSERT_EQ(g.texto.size(), 428);
    EXPECT_EQ(pos(g.texto, 24, 24), " ");
    EXPECT_EQ(pos(g.texto, 224, 232), "200000000");
    EXPECT_EQ(pos(g.texto, 338, 361), "G14" + std::string(17, ' ') + "0428");
    EXPECT_EQ(pos(g.texto, 362, 372), "12345678909");
    d.envioResponsavel = true;
    EXPECT_EQ(pos(registroResponsavel(Leiaute::Generico, e, d).texto, 24, 24), "X");
    EXPECT_EQ(pos(registroResponsavel(Leiaute::Rais, e, d).texto, 24, 24), "1");
}

// A CEI in CARTORIO identifies the establishment: "00" and the CEI in the
// yearly layout, two blanks and the CEI in the generic one; kind "3".
TEST(RaisRecords, CeiIdentification)
{
    Empresa e = empresa();
    EXPECT_EQ(s(e.identificacao(Leiaute::Rais)), "11222333000181");
    EXPECT_EQ(s(e.tipoInscricao()), "1");
    e.cartorio = QStringLiteral("12.345.67890/12");
    EXPECT_EQ(s(e.identificacao(Leiaute::Rais)), "00123456789012");
    EXPECT_EQ(s(e.identificacao(Leiaute::Generico)), "  123456789012");
    EXPECT_EQ(s(e.identificacaoPorDocumento()), "11222333000181");
    EXPECT_EQ(s(e.tipoInscricao()), "3");
    DadosEstabelecimento d;
    d.ano = 2023;
    EXPECT_EQ(pos(registroEstabelecimento(Leiaute::Rais, e, d).texto, 7, 20), "00123456789012");
    EXPECT_EQ(pos(registroEstabelecimento(Leiaute::Rais, e, d).texto, 282, 282), "3");
    EXPECT_EQ(pos(registroEstabelecimento(Leiaute::Generico, e, d).texto, 7, 20), "  123456789012");
    EXPECT_EQ(pos(registroEstabelecimento(Leiaute::Generico, e, d).texto, 220, 220), "3");
    e.cartorio = QStringLiteral("123");
    e.cpfCnpj = QStringLiteral("123.456.789-09");
    EXPECT_EQ(s(e.identificacao(Leiaute::Rais)), "00012345678909");
    EXPECT_EQ(s(e.tipoInscricao()), "4");
}

// Position 302 by the tax regime, 303 "1" for the company in the Simples
// Nacional and "2" for any other.
TEST(RaisRecords, TaxRegimeAndSimplesIndicator)
{
    const struct
    {
        const char *codTrib, *p302, *p303;
    } casos[] = {{"Y", "2", "1"}, {"R", "2", "2"}, {"P", "2", "2"}, {"N", "3", "2"}, {"S", "1", "2"}, {"", "2", "2"}};
    for (const auto &c : casos) {
        Empresa e = empresa();
        e.codTrib = QLatin1String(c.codTrib);
        DadosEstabelecimento d;
        d.ano = 2023;
        const auto r = registroEstabelecimento(Leiaute::Rais, e, d);
        EXPECT_EQ(pos(r.texto, 302, 303), std::string(c.p302) + c.p303) << c.codTrib;
    }
}

TEST(RaisRecords, EstablishmentFields)
{
    Empresa e = empresa();
    e.email = QString();
    e.mesDissidio = QVariant();
    e.deati = QDate(2023, 8, 31);
    e.sindicalizada = QStringLiteral("S");
    DadosEstabelecimento d;
    d.ano = 2023;
    d.socios = 2;
    d.emailEscritorio = QStringLiteral("contato@escritorio.com.br");
    d.sindicatoPatronal = QStringLiteral("33444555000166");
    d.contribuicaoSindical = 560;
    const auto r = registroEstabelecimento(Leiaute::Rais, e, d);
    EXPECT_EQ(pos(r.texto, 220, 245), "contato@escritorio.com.br ");
    EXPECT_EQ(pos(r.texto, 265, 283), "10911022062000211" "10");
    EXPECT_EQ(pos(r.texto, 298, 301), "2023");
    EXPECT_EQ(pos(r.texto, 335, 343), "131082023");
    EXPECT_EQ(pos(r.texto, 344, 357), "33444555000166");
    EXPECT_EQ(pos(r.texto, 367, 389), "33444555000166000056000");
    EXPECT_EQ(pos(r.texto, 436, 437), "12");
    EXPECT_EQ(pos(r.texto, 452, 454), "102");
    e.ponto = QStringLiteral("00");
    EXPECT_EQ(pos(registroEstabelecimento(Leiaute::Rais, e, d).texto, 453, 454), "01");
    d.semEmpregados = true;
    EXPECT_EQ(pos(registroEstabelecimento(Leiaute::Rais, e, d).texto, 453, 454), "00");
    EXPECT_EQ(pos(registroEstabelecimento(Leiaute::Rais, e, d).texto, 283, 283), "1");
    const auto g = registroEstabelecimento(Leiaute::Generico, e, d);
    EXPECT_EQ(pos(g.texto, 220, 252), "1100000000000000" "2023X310820232062");
}

// The 13th-salary advance of November comes off the December 13th salary.
TEST(RaisSums, ThirteenthAdvanceAndSalary)
{
    SomasEmpregado s;
    s.somaLinha({QDate(2023, 11, 15), QStringLiteral("3R"), false, true, QStringLiteral("A"), 500});
    s.somaLinha({QDate(2023, 12, 15), QStringLiteral("13"), true, true, QStringLiteral("D"), 1000});
    s.somaLinha({QDate(2023, 12, 15), QStringLiteral("SM"), true, true, QStringLiteral("D"), 0.5}); // 13th too
    s.somaLinha({QDate(2023, 12, 15), QStringLiteral("SM"), true, true, QStringLiteral("N"), 1500});
    EXPECT_TRUE(s.fecha().isEmpty());
    EXPECT_EQ(s.mesAdiantamento13, 11);
    EXPECT_EQ(s.mes13, 12);
    const auto r = registroEmpregado(Leiaute::Rais, empregado(), s, dados());
    EXPECT_EQ(pos(r.texto, 262, 270), "000150000");
    EXPECT_EQ(pos(r.texto, 271, 292), "00005000011" "00005005012");
    const auto g = registroEmpregado(Leiaute::Generico, empregado(), s, dados(Leiaute::Generico));
    EXPECT_EQ(pos(g.texto, 303, 330), "00000005000011" "00000005005012");

    SomasEmpregado sem;
    sem.somaLinha({QDate(2023, 11, 15), QStringLiteral("3R"), false, true, QStringLiteral("A"), 500});
    sem.fecha();
    EXPECT_EQ(pos(registroEmpregado(Leiaute::Rais, empregado(), sem, dados()).texto, 271, 292),
              "00005000011" "00000000000");
}

// Each line goes to every sum whose rule it matches.
TEST(RaisSums, LinesByGroup)
{
    const struct
    {
        const char *gprov;
        bool rais, provento;
        const char *tipo;
        double mes, aviso, ferias, multa, anual, mensalidades;
    } casos[] = {
        {"SM", true, true, "N", 100, 0, 0, 0, 0, 0},
        {"SM", false, true, "N", 0, 0, 0, 0, 0, 0},
        {"SM", true, false, "N", 0, 0, 0, 0, 0, 0},
        {"FA", false, false, "N", -100, 0, 0, 0, 0, 0},
        {"AI", true, true, "R", 0, 100, 0, 0, 0, 0},
        {"KR", true, true, "R", 0, 100, 0, 0, 0, 0},
        {"FI", true, true, "R", 0, 0, 100, 0, 0, 0},
        {"F2", true, true, "N", 0, 0, 0, 0, 0, 0},
        {"MF", true, true, "R", 0, 0, 0, 100, 0, 0},
        {"SA", false, false, "N", 0, 0, 0, 0, 100, 0},
        {"SD", false, false, "N", 0, 0, 0, 0, 0, 100},
        {"SC", true, true, "N", 100, 0, 0, 0, 0, 100},
    };
    for (const auto &c : casos) {
        SomasEmpregado s;
        s.somaLinha({QDate(2023, 4, 15), QLatin1String(c.gprov), c.rais, c.provento, QLatin1String(c.tipo), 100});
        EXPECT_DOUBLE_EQ(s.remuneracao[3], c.mes) << c.gprov;
        EXPECT_DOUBLE_EQ(s.avisoIndenizado, c.aviso) << c.gprov;
        EXPECT_DOUBLE_EQ(s.feriasIndenizadas, c.ferias) << c.gprov;
        EXPECT_DOUBLE_EQ(s.multaFgts, c.multa) << c.gprov;
        EXPECT_DOUBLE_EQ(s.contribuicaoAnual, c.anual) << c.gprov;
        EXPECT_DOUBLE_EQ(s.mensalidades, c.mensalidades) << c.gprov;
    }
}

// Absences above the month's earnings: no number has room for the sign, so
// the month is written as zero and named for the inconsistency list.
TEST(RaisSums, NegativeMonthIsWrittenAsZero)
{
    SomasEmpregado somas;
    somas.somaLinha({QDate(2023, 4, 15), QStringLiteral("SM"), true, true, QStringLiteral("N"), 500});
    somas.somaLinha({QDate(2023, 4, 15), QStringLiteral("FA"), false, false, QStringLiteral("N"), 600});
    somas.somaLinha({QDate(2023, 5, 15), QStringLiteral("SM"), true, true, QStringLiteral("N"), 500});
    somas.somaLinha({QDate(2023, 5, 15), QStringLiteral("FA"), false, false, QStringLiteral("N"), 500});
    EXPECT_TRUE(somas.somaHoraExtra(QDate(2023, 4, 30), 10));
    EXPECT_EQ(somas.fecha(), QList<int>{4});
    const auto r = registroEmpregado(Leiaute::Rais, empregado(), somas, dados());
    ASSERT_TRUE(r.cabe()) << s(r.naoCabem.join(QLatin1Char(',')));
    EXPECT_EQ(pos(r.texto, 190, 207), "000000000000000000");
    EXPECT_EQ(pos(r.texto, 512, 517), "000000") << "no overtime in a month without remuneration";
}

TEST(RaisSums, ContractSalary)
{
    const Piso mensal{QStringLiteral("M"), 1800};
    const Piso horista{QStringLiteral("H"), 7};
    const Piso zerado{QStringLiteral("M"), 0};
    const struct
    {
        const char *caso;
        std::optional<double> entrada;
        const char *cdpiso;
        std::optional<Piso> piso;
        double qtdSal, sb;
        std::optional<double> minimo;
        double esperado;
    } casos[] = {
        {"first input", 1500, "", {}, 0, 0, 1320, 1500},
        {"monthly floor", 1500, "01", mensal, 0, 0, 1320, 1800},
        {"hourly floor without hours", 1500, "01", horista, 0, 0, 1320, 1540},
        {"hourly floor with hours", 1500, "01", horista, 200, 0, 1320, 1400},
        {"floor code not found", 1500, "09", {}, 0, 0, {}, 0},
        {"floor of zero", 1500, "01", zerado, 0, 0, {}, 0},
        {"base salary wins", 1500, "01", mensal, 0, 2500, 1320, 2500},
        {"no input, base salary", {}, "", {}, 0, 2000, 1320, 2000},
        {"below the minimum", 1000, "", {}, 0, 0, 1320, 1320},
        {"no minimum known", 1000, "", {}, 0, 0, {}, 1000},
        {"input of zero", 0, "", {}, 0, 0, 1320, 1320},
    };
    for (const auto &c : casos)
        EXPECT_DOUBLE_EQ(SomasEmpregado::salarioContratual(c.entrada, QLatin1String(c.cdpiso), c.piso, c.qtdSal, c.sb,
                                                           c.minimo),
                         c.esperado)
            << c.caso;
}

TEST(RaisSums, OvertimeHours)
{
    SomasEmpregado s;
    s.remuneracao[5] = 1000;
    EXPECT_TRUE(s.somaHoraExtra(QDate(2023, 6, 30), 1200.7));
    EXPECT_TRUE(s.somaHoraExtra(QDate(2023, 7, 31), 5));
    EXPECT_FALSE(s.somaHoraExtra(QDate(2023, 8, 31), 0));
    EXPECT_EQ(s.horasDoMes(6), 999);
    EXPECT_EQ(s.horasDoMes(7), 0) << "July has no remuneration";
    const auto r = registroEmpregado(Leiaute::Rais, empregado(), s, dados());
    EXPECT_EQ(pos(r.texto, 518, 523), "999000");
}

// The leave slots: the year's part of each leave, by start.
TEST(RaisSums, LeaveSlots)
{
    const struct
    {
        const char *caso;
        QDate afi, aff;
        const char *vaga;
        int dias;
    } casos[] = {
        {"from the year before", QDate(2022, 11, 10), QDate(2023, 2, 20), "4001012002", 50},
        {"inside the year", QDate(2023, 3, 1), QDate(2023, 3, 31), "4001033103", 30},
        {"still open", QDate(2023, 10, 1), QDate(), "4001103112", 91},
        {"open since before", QDate(2022, 5, 1), QDate(), "4001013112", 364},
        {"into the next year", QDate(2023, 12, 1), QDate(2024, 1, 31), "4001123112", 30},
        {"starting after the year", QDate(2024, 2, 1), QDate(), "0000000000", 0},
    };
    for (const auto &c : casos) {
        SomasEmpregado somas;
        somas.afastamentos({{c.afi, c.aff, QStringLiteral("40")}}, 2023);
        EXPECT_EQ(s(somas.textoAfastamentos()), std::string(c.vaga) + std::string(20, '0')) << c.caso;
        EXPECT_EQ(somas.diasAfastamento, c.dias) << c.caso;
    }
    SomasEmpregado quatro;
    const QList<Afastamento> lista{{QDate(2023, 1, 2), QDate(2023, 1, 12), QStringLiteral("40")},
                                   {QDate(2023, 3, 1), QDate(2023, 3, 11), QStringLiteral("40")},
                                   {QDate(2023, 5, 1), QDate(2023, 5, 11), QStringLiteral("10")},
                                   {QDate(2023, 7, 1), QDate(2023, 7, 11), QStringLiteral("40")}};
    quatro.afastamentos(lista, 2023);
    EXPECT_EQ(s(quatro.textoAfastamentos()), "400201120140010311031001051105");
    EXPECT_EQ(quatro.diasAfastamento, 30);
    const auto r = registroEmpregado(Leiaute::Rais, empregado(), quatro, dados());
    EXPECT_EQ(pos(r.texto, 307, 339), "400201120140010311031001051105030");
}

TEST(RaisRecords, DisabilityAndEmployeeFallbacks)
{
    const struct
    {
        const char *dfisico, *p294, *p295;
    } casos[] = {{"1", "1", "1"}, {"2", "2", "0"}, {"", "2", "0"}, {"3", "2", "3"}};
    for (const auto &c : casos) {
        Empregado w = empregado();
        w.dfisico = QLatin1String(c.dfisico);
        const auto r = registroEmpregado(Leiaute::Rais, w, {}, dados());
        EXPECT_EQ(pos(r.texto, 294, 295), std::string(c.p294) + c.p295) << c.dfisico;
        const auto g = registroEmpregado(Leiaute::Generico, w, {}, dados(Leiaute::Generico));
        EXPECT_EQ(pos(g.texto, 343, 344), std::string(c.p294) + c.p295) << c.dfisico;
    }
    Empregado w = empregado();
    w.datNas = QDate();
    w.pis.clear();
    w.cpf.clear();
    w.coda = QStringLiteral("10");
    w.vinculo = QStringLiteral("55");
    w.codSalario = QStringLiteral("H");
    w.nctps = QStringLiteral(" 123456789 ");
    w.sctps = QStringLiteral("001234");
    w.tipoContr = QStringLiteral("4");
    const auto r = registroEmpregado(Leiaute::Rais, w, {}, dados());
    EXPECT_EQ(pos(r.texto, 24, 34), std::string(11, ' '));
    EXPECT_EQ(pos(r.texto, 87, 102), "05032024" "10" "0000" "00");
    EXPECT_EQ(pos(r.texto, 103, 136), "00000000000" "23456789" "01234" "01022020" "01");
    EXPECT_EQ(pos(r.texto, 137, 156), "000150000" "5" "44" "      " "55");
    EXPECT_EQ(pos(r.texto, 293, 306), "8" "20" "2" "000000000" "1");
    EXPECT_EQ(pos(r.texto, 539, 543), "22221");
}

// Dismissed in the base year with a cause: its RAIS code and the day and
// month; the code as found, blank-filled, when the cause has none.
TEST(RaisRecords, Termination)
{
    Empregado w = empregado();
    w.demissao = QDate(2023, 3, 10);
    w.causa = QStringLiteral("01");
    DadosEmpregado d = dados();
    d.codigoRaisDesligamento = QStringLiteral("11");
    EXPECT_EQ(pos(registroEmpregado(Leiaute::Rais, w, {}, d).texto, 157, 162), "111003");
    d.codigoRaisDesligamento.clear();
    EXPECT_EQ(pos(registroEmpregado(Leiaute::Rais, w, {}, d).texto, 157, 162), "  1003");
    w.demissao = QDate(2024, 1, 10);
    EXPECT_EQ(pos(registroEmpregado(Leiaute::Rais, w, {}, d).texto, 157, 162), "000000");
}

// The generic layout writes amounts in 12 positions: 1.234,56 is 123456.
TEST(RaisRecords, GenericAmountsInTwelve)
{
    SomasEmpregado s;
    s.remuneracao[0] = 1234.56;
    s.remuneracao[1] = 0.125; // a half cent goes to the even cent
    s.avisoIndenizado = 10;
    const auto g = registroEmpregado(Leiaute::Generico, empregado(), s, dados(Leiaute::Generico));
    ASSERT_EQ(g.texto.size(), 428);
    EXPECT_EQ(pos(g.texto, 95, 106), "11122233344 ");
    EXPECT_EQ(pos(g.texto, 130, 141), "000000150000");
    EXPECT_EQ(pos(g.texto, 159, 182), "000000123456" "000000000012");
    EXPECT_EQ(pos(g.texto, 331, 342), "000000001000");
    const auto r = registroEmpregado(Leiaute::Rais, empregado(), s, dados());
    EXPECT_EQ(pos(r.texto, 163, 180), "000123456" "000000012");
}

// The union columns of an employee: dues with his union's CNPJ, the year's
// contribution with the company's workers' union or else his own.
TEST(RaisSums, UnionFields)
{
    const QString a = QStringLiteral("33444555000166"), b = QStringLiteral("44555666000177"), z(14, QLatin1Char('0'));
    const struct
    {
        const char *caso;
        bool sindicalizado;
        CnpjSindicato empregado, empresa;
        double dues, anual;
        QString cnpj1;
        double v1;
        QString cnpj3;
        double v3;
    } casos[] = {
        {"not a member", false, a, b, 10, 20, z, 0, z, 0},
        {"member", true, a, b, 10, 20, a, 10, b, 20},
        {"no dues", true, a, b, 0, 20, z, 0, b, 20},
        {"company's union unknown", true, a, {}, 10, 20, a, 10, a, 20},
        {"no union found", true, {}, {}, 10, 20, z, 10, z, 0},
    };
    for (const auto &c : casos) {
        const CamposSindicais f = camposSindicais(c.sindicalizado, c.empregado, c.empresa, c.dues, c.anual);
        EXPECT_EQ(f.cnpjAssociativa, c.cnpj1) << c.caso;
        EXPECT_DOUBLE_EQ(f.mensalidades, c.v1) << c.caso;
        EXPECT_EQ(f.cnpjSindical, c.cnpj3) << c.caso;
        EXPECT_DOUBLE_EQ(f.contribuicao, c.v3) << c.caso;
    }
}

// The layout reads its own record back by field name.
TEST(RaisRecords, LayoutReadsTheRecordBack)
{
    const auto r = registroEncerramento(Leiaute::Rais, 9, QStringLiteral("11222333000181"), 2, 6);
    const auto campos = kx::arquivo::separa(layoutEncerramento(Leiaute::Rais), r.texto);
    EXPECT_EQ(campos.value(QStringLiteral("sequência")), QStringLiteral("000009"));
    EXPECT_EQ(campos.value(QStringLiteral("identificação")), QStringLiteral("11222333000181"));
    EXPECT_EQ(campos.value(QStringLiteral("estabelecimentos")), QStringLiteral("000002"));
    EXPECT_EQ(campos.value(QStringLiteral("empregados")), QStringLiteral("000006"));
    EXPECT_EQ(pos(r.texto, 21, 23), "009");
}

// A text that does not fit is cut so the record keeps its width, and named.
TEST(RaisRecords, FieldTooLongKeepsTheWidth)
{
    Empresa e = empresa();
    e.numero = QStringLiteral("1234567");
    DadosEstabelecimento d;
    d.ano = 2023;
    const auto r = registroEstabelecimento(Leiaute::Rais, e, d);
    EXPECT_EQ(r.texto.size(), 584);
    EXPECT_EQ(r.naoCabem, QStringList{QStringLiteral("número")});
}
