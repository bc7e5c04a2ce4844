#include "taxes/SefipTrabalhador.h"

#include <gtest/gtest.h>

using namespace kx::taxes::sefip;
using EmpresaSefip = kx::taxes::sefip::Empresa;
using EscritorioSefip = kx::taxes::sefip::Escritorio;

namespace {

std::string stdTexto(const QString &t)
{
    return t.toStdString();
}

EscritorioSefip escritorioSefip()
{
    EscritorioSefip e;
    e.razaoSocial = QStringLiteral("ESCRITÓRIO CONTÁBIL");
    e.contador = QStringLiteral("JOSÉ DA SILVA");
    e.cpfCnpjContador = QStringLiteral("123.456.789-09");
    e.telefones = QStringLiteral("(27) 3222-1111");
    return e;
}

EmpresaSefip empresaSefip()
{
    EmpresaSefip e;
    e.codEmp = 7;
    e.razaoSocial = QStringLiteral("PADARIA BOM PÃO LTDA");
    e.cpfCnpj = QStringLiteral("11.222.333/0001-81");
    e.ativi = QStringLiteral("1091102");
    e.codTrib = QStringLiteral("R");
    e.codGps = QStringLiteral("2100");
    e.fpas = QStringLiteral("515");
    e.pat = 2;
    return e;
}

// Positions de..ate (from 1).
std::string posSefip(const QString &registro, int de, int ate)
{
    return stdTexto(registro.mid(de - 1, ate - de + 1));
}

OpcoesCabecalho cabecalho()
{
    OpcoesCabecalho o;
    o.codRecolhimento = QStringLiteral("115");
    o.cnpjFornecedor = QStringLiteral("11222333000181");
    return o;
}

} // namespace

TEST(SefipHeader, SenderIndicatorsAndModality)
{
    const Periodo marco = Periodo::de(QStringLiteral("03/2024"));
    auto r = registro00(cabecalho(), marco, 1, escritorioSefip(), empresaSefip());
    ASSERT_TRUE(r.cabe());
    ASSERT_EQ(r.texto.size(), 360);
    EXPECT_EQ(posSefip(r.texto, 54, 69), "13   12345678909") << "office without CEI/CNPJ: the accountant's CPF";
    EXPECT_EQ(posSefip(r.texto, 70, 99), "JOSE DA SILVA                 ");
    EXPECT_EQ(posSefip(r.texto, 220, 231), "  27 3222111");
    EXPECT_EQ(posSefip(r.texto, 292, 302), "2024031151 ");
    EXPECT_EQ(posSefip(r.texto, 327, 341), "111222333000181");

    // The name falls back on the office's own when no accountant is named.
    EscritorioSefip semContador = escritorioSefip();
    semContador.contador.clear();
    EXPECT_EQ(posSefip(registro00(cabecalho(), marco, 1, semContador, empresaSefip()).texto, 70, 88), "ESCRITORIO CONTABIL");

    // "&Estabelecimento": the company is the sender.
    OpcoesCabecalho estab = cabecalho();
    estab.responsavel = false;
    r = registro00(estab, marco, 1, escritorioSefip(), empresaSefip());
    EXPECT_EQ(posSefip(r.texto, 55, 69), "111222333000181");
    EXPECT_EQ(posSefip(r.texto, 70, 89), "PADARIA BOM PAO LTDA");

    const struct
    {
        const char *cp;
        bool inssNoPrazo;
        const char *indicador;
    } inss[] = {{"09/1998", true, "3"}, {"10/1998", true, "1"}, {"12/1997", true, "3"}, {"03/2024", false, "2"}};
    for (const auto &c : inss) {
        OpcoesCabecalho o = cabecalho();
        o.inssNoPrazo = c.inssNoPrazo;
        o.dataInss = QDate(2024, 4, 25);
        r = registro00(o, Periodo::de(QLatin1String(c.cp)), 1, escritorioSefip(), empresaSefip());
        EXPECT_EQ(posSefip(r.texto, 311, 311), c.indicador) << c.cp;
        EXPECT_EQ(posSefip(r.texto, 312, 319), c.inssNoPrazo ? "        " : "25042024") << c.cp;
    }

    // FGTS not on time with its date; late without a date does not fit.
    OpcoesCabecalho tarde = cabecalho();
    tarde.fgtsNoPrazo = false;
    EXPECT_EQ(registro00(tarde, marco, 1, escritorioSefip(), empresaSefip()).naoCabem,
              QStringList{QStringLiteral("data de pagamento do FGTS")});
    tarde.dataFgts = QDate(2024, 4, 20);
    r = registro00(tarde, marco, 1, escritorioSefip(), empresaSefip());
    EXPECT_EQ(posSefip(r.texto, 301, 310), "2 20042024");
    OpcoesCabecalho cod211 = cabecalho();
    cod211.codRecolhimento = QStringLiteral("211");
    EXPECT_EQ(posSefip(registro00(cod211, marco, 1, escritorioSefip(), empresaSefip()).texto, 298, 301), "211 ");

    const struct
    {
        int radio;
        Mes12 mes12;
        const char *cp;
        int passada;
        const char *fpas;
        const char *valor;
    } modalidades[] = {
        {0, Mes12::ComTreze, "03/2024", 1, "515", " "}, {0, Mes12::ComTreze, "03/2024", 2, "515", "1"},
        {0, Mes12::ComTreze, "03/2024", 2, "868", "9"}, {1, Mes12::ComTreze, "03/2024", 1, "515", "1"},
        {2, Mes12::ComTreze, "03/2024", 1, "515", "9"}, {0, Mes12::Comp13, "12/2024", 3, "515", "1"},
        {0, Mes12::SoTrezeFgts, "12/2024", 3, "515", " "}, {0, Mes12::SoTrezeFgts, "12/2024", 3, "868", "9"},
    };
    for (const auto &m : modalidades) {
        OpcoesCabecalho o = cabecalho();
        o.modalidade = m.radio;
        o.mes12 = m.mes12;
        EXPECT_EQ(stdTexto(modalidade(o, Periodo::de(QLatin1String(m.cp)), m.passada, QLatin1String(m.fpas))), m.valor)
            << m.radio << " " << m.cp << " " << m.passada << " " << m.fpas;
    }
}

// Office CEI/CNPJ of other lengths: type "3", the text cut to a CPF's places;
// shorter than a CPF it does not fit.
TEST(SefipHeader, OfficeInscriptionOfOtherLengths)
{
    const Periodo p = Periodo::de(QStringLiteral("03/2024"));
    EscritorioSefip e = escritorioSefip();
    e.ceiCnpjVal = QStringLiteral("1234567890123");
    EXPECT_EQ(posSefip(registro00(cabecalho(), p, 1, e, empresaSefip()).texto, 55, 69), "3   12345678901");
    e.ceiCnpjVal = QStringLiteral("123.456.789.012");
    EXPECT_EQ(posSefip(registro00(cabecalho(), p, 1, e, empresaSefip()).texto, 55, 69), "2  123456789012");
    e.ceiCnpjVal = QStringLiteral("12345");
    EXPECT_FALSE(registro00(cabecalho(), p, 1, e, empresaSefip()).cabe());
}

TEST(SefipCompanyRecord, TableOfTheCompanyFields)
{
    SomasEmpresa somas;
    somas.salFamilia = 62.04;
    somas.salMaternidade = 1412;
    auto r10 = [&](const EmpresaSefip &e, const char *cp, Mes12 m = Mes12::ComTreze, const char *cod = "115",
                   bool tomadores = false) {
        const auto r = registro10(e, Periodo::de(QLatin1String(cp)), m, QLatin1String(cod), somas, tomadores);
        EXPECT_TRUE(r.cabe()) << stdTexto(r.naoCabem.join(QLatin1Char(',')));
        EXPECT_EQ(r.texto.size(), 360);
        return r.texto;
    };
    QString r = r10(empresaSefip(), "03/2024");
    EXPECT_EQ(posSefip(r, 1, 17), "10111222333000181");
    EXPECT_EQ(posSefip(r, 207, 234), "1091102P2001515    2100     ");
    EXPECT_EQ(posSefip(r, 235, 264), "000000000006204000000000141200");

    EXPECT_EQ(posSefip(r10(empresaSefip(), "11/2008"), 214, 214), "N");
    EXPECT_EQ(posSefip(r10(empresaSefip(), "12/2008"), 214, 214), "P");
    EXPECT_EQ(posSefip(r10(empresaSefip(), "12/2024", Mes12::Comp13), 214, 214), "N");
    EXPECT_EQ(posSefip(r10(empresaSefip(), "08/2003"), 250, 264), "000000000000000");
    EXPECT_EQ(posSefip(r10(empresaSefip(), "09/2003"), 250, 264), "000000000141200");
    EXPECT_EQ(posSefip(r10(empresaSefip(), "03/2024", Mes12::ComTreze, "115", true), 235, 249), "000000000000000")
        << "family allowance goes to the takers";
    EXPECT_EQ(posSefip(r10(empresaSefip(), "03/2024", Mes12::ComTreze, "155"), 226, 229), "    ");
    EXPECT_EQ(posSefip(r10(empresaSefip(), "09/1998"), 222, 229), "        ");

    EmpresaSefip filantropica = empresaSefip();
    filantropica.fpas = QStringLiteral("639");
    EXPECT_EQ(posSefip(r10(filantropica, "03/2024"), 219, 234), "639    210010000");

    EmpresaSefip simples = empresaSefip();
    simples.codTrib = QStringLiteral("Y");
    simples.codGps.clear();
    simples.codTer = QStringLiteral("0115");
    r = r10(simples, "03/2024");
    EXPECT_EQ(posSefip(r, 215, 229), "0002515    2003");

    EmpresaSefip anexoIV = simples;
    anexoIV.codSn = QStringLiteral("AX IV ");
    anexoIV.sat = QStringLiteral("S");
    anexoIV.codGps = QStringLiteral("2100");
    anexoIV.pat = 1.5;
    EXPECT_EQ(posSefip(r10(anexoIV, "03/2024"), 215, 229), "150151500002100");

    EmpresaSefip mei = empresaSefip();
    mei.codTrib = QStringLiteral("M");
    mei.codTer = QStringLiteral("0115");
    EXPECT_EQ(posSefip(r10(mei, "03/2024"), 222, 225), "0000");
    EmpresaSefip rural = empresaSefip();
    rural.fpas = QStringLiteral("868");
    EXPECT_EQ(posSefip(r10(rural, "03/2024"), 215, 216), "00");

    // Faults of the register don't fit.
    EmpresaSefip ruim = empresaSefip();
    ruim.codGps.clear();
    ruim.pat = 0.5;
    ruim.cpfCnpj = QStringLiteral("123");
    const auto recusado = registro10(ruim, Periodo::de(QStringLiteral("03/2024")), Mes12::ComTreze,
                                     QStringLiteral("115"), somas, false);
    EXPECT_EQ(recusado.naoCabem, (QStringList{QStringLiteral("inscrição da empresa"), QStringLiteral("alíquota RAT"),
                                              QStringLiteral("código de pagamento da GPS")}));
    SomasEmpresa negativa;
    negativa.salFamilia = -1;
    EXPECT_FALSE(registro10(empresaSefip(), Periodo::de(QStringLiteral("03/2024")), Mes12::ComTreze, QStringLiteral("115"),
                            negativa, false)
                     .cabe());
}

TEST(SefipCompanyRecord, CeiInTheRegistryComesFirst)
{
    EmpresaSefip e = empresaSefip();
    e.cartorio = QStringLiteral("12.345.67890/12");
    EXPECT_EQ(posSefip(registro12(e, 10).texto, 1, 17), "122  123456789012");
    EXPECT_EQ(posSefip(registro12(e, 10).texto, 54, 68), "000000000001000");
    e.cartorio = QStringLiteral("JUNTA 123");
    EXPECT_EQ(posSefip(registro12(e, 0).texto, 3, 17), "111222333000181");
    EXPECT_EQ(registro90().size(), 360);
    EXPECT_EQ(stdTexto(registro90().left(54)), "90" + std::string(51, '9') + " ");
}

namespace {

// A worker of company 7 with its tables; lines and leaves as the test says.
struct Caso
{
    EmpresaSefip emp = empresaSefip();
    QHash<QString, ItemFolha> itens{
        {QStringLiteral("001"), {QStringLiteral("S"), QStringLiteral("S"), QStringLiteral("P"), QStringLiteral("SA")}},
        {QStringLiteral("020"), {QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("D"), QStringLiteral("FA")}},
        {QStringLiteral("3R1"), {QStringLiteral("N"), QStringLiteral("S"), QStringLiteral("P"), QStringLiteral("3R")}},
        {QStringLiteral("3D1"), {QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("D"), QStringLiteral("3D")}},
        {QStringLiteral("050"), {QStringLiteral("N"), QStringLiteral("S"), QStringLiteral("P"), QStringLiteral("HE")}},
        {QStringLiteral("013"), {QStringLiteral("S"), QStringLiteral("S"), QStringLiteral("P"), QStringLiteral("13")}},
    };
    TabelaMotivos motivos;
    QHash<int, QVariant> categorias{{101, 1}, {701, 13}};
    DadosTrabalhador d;

    Caso()
    {
        motivos.insere(QStringLiteral("01"), {QStringLiteral("I1"), QStringLiteral("01")});
        motivos.insere(QStringLiteral("02"), {QStringLiteral("I5"), QString()});
        motivos.insere(QStringLiteral("P1"), {QStringLiteral("P1"), QString()});
        motivos.insere(QStringLiteral("RT"), {QStringLiteral("Z5"), QString()});
        d.w.mat = QStringLiteral("00001");
        d.w.empregado = QStringLiteral("JOÃO PEREIRA");
        d.w.pis = QStringLiteral("123.45678.90-1");
        d.w.admissao = QDate(2020, 2, 1);
        d.w.datNas = QDate(1990, 5, 15);
        d.w.cat = 101;
        d.w.nctps = QStringLiteral("1234567");
        d.w.sctps = QStringLiteral("00012");
        d.w.cbo = QStringLiteral("7841-05");
    }

    void linha(const char *codch, double valor, const char *tipo = "N")
    {
        d.linhas.push_back({QLatin1String(codch), valor, QLatin1String(tipo)});
    }

    BlocoTrabalhador bloco(const char *cp, bool comp13 = false, const Tomador *t = nullptr)
    {
        ContextoTrabalhador c{&emp, t, Periodo::de(QLatin1String(cp)), comp13, &itens, &motivos, &categorias};
        const BlocoTrabalhador b = blocoTrabalhador(c, d);
        for (const QString &r : b.registros)
            EXPECT_EQ(r.size(), 360) << stdTexto(r.left(2));
        return b;
    }
};

} // namespace

TEST(SefipWorkerRecord, RemunerationFields)
{
    Caso c;
    c.linha("001", 2000);
    c.linha("020", 100);
    auto b = c.bloco("03/2024");
    ASSERT_EQ(b.registros.size(), 1);
    const QString r = b.registros[0];
    EXPECT_EQ(posSefip(r, 1, 53), "30111222333000181               12345678901010220200" "1");
    EXPECT_EQ(posSefip(r, 124, 167), "      00001123456700012010220201505199007841");
    EXPECT_EQ(posSefip(r, 168, 197), "000000000190000000000000000000");
    EXPECT_EQ(posSefip(r, 198, 261), "  " "  " + std::string(15, '0') + std::string(45, '0'));

    // An earning of FGTS without INSS counts only on a line of a worker on leave.
    Caso he;
    he.linha("001", 1000);
    he.linha("050", 300);
    EXPECT_EQ(posSefip(he.bloco("03/2024").registros[0], 168, 182), "000000000100000");
    Caso heAfastado;
    heAfastado.linha("001", 1000);
    heAfastado.linha("050", 300, "S");
    EXPECT_EQ(posSefip(heAfastado.bloco("03/2024").registros[0], 168, 182), "000000000130000");

    // The 13th advance less its deduction: nothing of the 13th.
    Caso treze;
    treze.linha("001", 2000);
    treze.linha("3R1", 1000);
    treze.linha("3D1", 1000);
    EXPECT_EQ(posSefip(treze.bloco("06/2024").registros[0], 168, 197), "000000000200000000000000000000");
}

TEST(SefipWorkerRecord, ContributorsAndRegistration)
{
    Caso autonomo;
    autonomo.d.w.cat = 701;
    autonomo.d.w.admissao = QDate();
    autonomo.linha("001", 1500);
    const auto b = autonomo.bloco("03/2024");
    ASSERT_EQ(b.registros.size(), 1) << stdTexto(b.recusa);
    EXPECT_EQ(posSefip(b.registros[0], 44, 53), "        13");
    EXPECT_EQ(posSefip(b.registros[0], 124, 162), std::string(39, ' '));

    Caso rural;
    rural.emp.fpas = QStringLiteral("868");
    rural.linha("001", 1500);
    EXPECT_EQ(posSefip(rural.bloco("03/2024").registros[0], 124, 134), std::string(11, ' '));

    Caso ocorrencia;
    ocorrencia.d.w.agno = QStringLiteral("4");
    ocorrencia.linha("001", 1500);
    EXPECT_EQ(posSefip(ocorrencia.bloco("03/2024").registros[0], 198, 201), "  04");

    Tomador t;
    t.ceiCnpj = QStringLiteral("12.345.67890/12");
    Caso doTomador;
    doTomador.linha("001", 1500);
    EXPECT_EQ(posSefip(doTomador.bloco("03/2024", false, &t).registros[0], 18, 32), "2  123456789012");
}

// A leave from 10/02 to 20/03/2024: February gives the departure dated the
// day before it began; March the departure and the return.
TEST(SefipWorkerRecord, LeaveMovements)
{
    Caso c;
    c.linha("001", 1000);
    c.d.afastamentos = {{QDate(2024, 2, 10), QDate(2024, 3, 20), QStringLiteral("P1"), QStringLiteral("RT")}};
    auto b = c.bloco("02/2024");
    ASSERT_EQ(b.registros.size(), 2) << stdTexto(b.recusa);
    EXPECT_EQ(posSefip(b.registros[1], 1, 2), "32");
    EXPECT_EQ(posSefip(b.registros[1], 33, 53), "123456789010102202001");
    EXPECT_EQ(posSefip(b.registros[1], 124, 135), "P109022024  ");

    b = c.bloco("03/2024");
    ASSERT_EQ(b.registros.size(), 3);
    EXPECT_EQ(posSefip(b.registros[1], 124, 134), "P109022024 ");
    EXPECT_EQ(posSefip(b.registros[2], 124, 134), "Z520032024 ");

    // A return of a reduced-hours agreement gives no movement.
    c.d.afastamentos[0].affca = QStringLiteral("91");
    EXPECT_EQ(c.bloco("03/2024").registros.size(), 1);

    // Started in January without end: the departure again in March.
    Caso aberto;
    aberto.linha("001", 1000);
    aberto.d.afastamentos = {{QDate(2024, 1, 15), QDate(), QStringLiteral("P1"), QString()}};
    b = aberto.bloco("03/2024");
    ASSERT_EQ(b.registros.size(), 2);
    EXPECT_EQ(posSefip(b.registros[1], 124, 133), "P114012024");

    // Over the whole month, ending on its last day: one departure, one return.
    Caso mesInteiro;
    mesInteiro.linha("001", 1000);
    mesInteiro.d.afastamentos = {{QDate(2024, 2, 1), QDate(2024, 3, 31), QStringLiteral("P1"), QStringLiteral("RT")}};
    b = mesInteiro.bloco("03/2024");
    ASSERT_EQ(b.registros.size(), 3);
    EXPECT_EQ(posSefip(b.registros[1], 124, 133), "P131012024");
    EXPECT_EQ(posSefip(b.registros[2], 124, 133), "Z531032024");

    // Comp 13: no movement at all.
    Caso comp13;
    comp13.linha("013", 3000, "D");
    comp13.d.afastamentos = {{QDate(2024, 12, 10), QDate(), QStringLiteral("P1"), QString()}};
    comp13.d.w.demissao = QDate(2024, 12, 5);
    comp13.d.w.causa = QStringLiteral("01");
    EXPECT_EQ(comp13.bloco("12/2024", true).registros.size(), 1);
}

// The base during a leave of accident or illness motive while on leave.
TEST(SefipWorkerRecord, BaseDuringLeave)
{
    Caso c;
    c.motivos.insere(QStringLiteral("O1"), {QStringLiteral("O1"), QString()});
    c.linha("001", 800);
    c.d.afastamentos = {{QDate(2024, 1, 10), QDate(), QStringLiteral("O1"), QString()}};
    const auto b = c.bloco("03/2024");
    ASSERT_FALSE(b.registros.isEmpty()) << stdTexto(b.recusa);
    EXPECT_EQ(posSefip(b.registros[0], 217, 231), "000000000080000");
}

// A dismissal in the month: the motive's FGTS code, "I5" written "I2", the
// withdrawal flag when the motive has a withdrawal code.
TEST(SefipWorkerRecord, DismissalMovement)
{
    Caso c;
    c.linha("001", 1000);
    c.d.w.demissao = QDate(2024, 5, 10);
    c.d.w.causa = QStringLiteral("01");
    auto b = c.bloco("05/2024");
    ASSERT_EQ(b.registros.size(), 2);
    EXPECT_EQ(posSefip(b.registros[1], 124, 135), "I110052024S ");

    c.d.w.causa = QStringLiteral("02");
    b = c.bloco("05/2024");
    ASSERT_EQ(b.registros.size(), 2);
    EXPECT_EQ(posSefip(b.registros[1], 124, 134), "I210052024 ");

    // 13th-salary lines of a worker dismissed in the month: its base at 232-246.
    c.linha("013", 500);
    b = c.bloco("05/2024");
    EXPECT_EQ(posSefip(b.registros[0], 232, 246), "000000000050000");
}

// What would not give 360 characters leaves the worker out with the reason.
TEST(SefipWorkerRecord, Refusals)
{
    const struct
    {
        const char *nome;
        std::function<void(Caso &)> altera;
        const char *recusa;
    } casos[] = {
        {"categoria", [](Caso &c) { c.d.w.cat = 102; }, "categoria 102 sem cadastro"},
        {"nascimento", [](Caso &c) { c.d.w.datNas = QDate(); }, "data de nascimento"},
        {"admissão", [](Caso &c) { c.d.w.admissao = QDate(); }, "data de admissão, data de opção"},
        {"PIS", [](Caso &c) { c.d.w.pis = QStringLiteral("123456789012"); }, "PIS"},
        {"negativo",
         [](Caso &c) {
             c.linha("3D1", 500);
         },
         "remuneração do 13º"},
        {"desligamento",
         [](Caso &c) {
             c.d.w.demissao = QDate(2024, 3, 5);
             c.d.w.causa = QStringLiteral("07");
         },
         "motivo de desligamento \"07\" sem cadastro"},
        {"afastamento",
         [](Caso &c) { c.d.afastamentos = {{QDate(2024, 3, 5), QDate(), QStringLiteral("X9"), QString()}}; },
         "motivo de afastamento \"X9\" sem cadastro"},
    };
    for (const auto &caso : casos) {
        Caso c;
        c.linha("001", 1000);
        caso.altera(c);
        const auto b = c.bloco("03/2024");
        EXPECT_TRUE(b.registros.isEmpty()) << caso.nome;
        EXPECT_EQ(stdTexto(b.recusa), caso.recusa) << caso.nome;
    }
}
