#include "common/DateRoutines.h"
#include "common/NumberFormat.h"
#include "data/ConsultaSql.h"
#include "payroll/PayslipA4.h"
#include "platform/db/Dataset.h"
#include "tests/payroll/golden_text.h"
#include "tests/payroll/payroll_fixture.h"
#include "tests/payroll/payroll_items.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <utility>

using namespace kx::payroll::recibo;

namespace {

using ItensRecibo = kx::payroll::recibo::TabelaItens;
using EntradaRecibo = kx::payroll::recibo::EntradaMes;

LinhaResultado linha(const QString &codch, double valor, const QString &referencia = {})
{
    LinhaResultado l;
    l.mat = QStringLiteral("00001");
    l.tipo = QStringLiteral("M");
    l.codch = codch;
    l.valor = valor;
    l.referencia = referencia;
    return l;
}

// Items 101.. are earnings, 501.. deductions, all with every incidence.
ItensRecibo itensNumerados()
{
    ItensRecibo t;
    for (int i = 0; i < 60; ++i) {
        t.insere(item(QString::number(101 + i), QStringLiteral("PROVENTO %1").arg(i + 1), QStringLiteral("R"), true));
        t.insere(item(QString::number(501 + i), QStringLiteral("DESCONTO %1").arg(i + 1), QStringLiteral("D"), true));
    }
    return t;
}

// r earnings then d deductions, 100,00 + n each.
QList<LinhaResultado> linhasRD(int r, int d)
{
    QList<LinhaResultado> l;
    for (int i = 0; i < r; ++i)
        l << linha(QString::number(101 + i), 100 + i);
    for (int i = 0; i < d; ++i)
        l << linha(QString::number(501 + i), 10 + i);
    return l;
}

EmpregadoContraCheque empregado()
{
    EmpregadoContraCheque e;
    e.mat = QStringLiteral("00001");
    e.empregado = QStringLiteral("JOSE DA SILVA");
    e.cbo = QStringLiteral("521110");
    e.cargo = QStringLiteral("VENDEDOR");
    e.cat = QStringLiteral("101");
    e.admissao = QDate(2021, 1, 4);
    e.nascimento = QDate(1990, 8, 20);
    e.nctps = QStringLiteral(" 12345 ");
    e.sctps = QStringLiteral("001 ");
    e.ectps = QStringLiteral("SP");
    return e;
}

EmpresaA4 empresa()
{
    EmpresaA4 e;
    e.cadastro.razaoSocial = QStringLiteral("PADARIA SAO JOAO LTDA");
    e.cadastro.cpfCnpj = QStringLiteral("11.222.333/0001-81");
    e.cadastro.endereco = QStringLiteral("RUA DAS FLORES ");
    e.cadastro.numero = QStringLiteral("120");
    e.cadastro.complemento = QString();
    e.cadastro.bairro = QStringLiteral("CENTRO");
    e.cadastro.cidade = QStringLiteral("CAMPINAS");
    e.cadastro.estado = QStringLiteral("SP");
    e.inscricaoEstadual = QStringLiteral("244.555.666.777");
    return e;
}

// The items of the golden slips.
ItensRecibo itensDoMes()
{
    ItensRecibo t;
    t.insere(item("001", "SALARIO MENSAL", "R", true, "SM"));
    t.insere(item("110", "HORAS EXTRAS 50%", "R", true, "HE"));
    t.insere(item("150", "AJUDA DE CUSTO", "R", true, "OR", true));
    t.insere(item("300", "FALTAS", "D", true, "FA"));
    t.insere(item("501", "INSS", "D", false, "IN"));
    ItemFolha irrf = item("520", "IRRF", "D", false, "IR");
    t.insere(irrf);
    return t;
}

QList<LinhaResultado> linhasDoMes()
{
    return {linha("001", 3000, "30 d"), linha("110", 245.45, "10 h"), linha("150", 80, ""),
            linha("300", 100, "1 d"), linha("501", 282.29, "9%"), linha("520", 49.05, "7,5%")};
}

QList<EntradaRecibo> entradasDoMes(const QString &tomador = {})
{
    return {EntradaRecibo{QStringLiteral("00001"), QStringLiteral("001"), 3000, tomador}};
}

OpcoesContraCheque opcoes(const QDate &competencia)
{
    OpcoesContraCheque o;
    o.competencia = competencia;
    o.maniv = QStringLiteral("PARABENS, FELIZ ANIVERSARIO !");
    return o;
}

// The document of one employee's slip of the month.
kx::report::ReportDocument documento(const EmpresaA4 &emp, const EmpregadoContraCheque &e, const QDate &mes,
                                     const OpcoesContraCheque &o, bool comLogo = false,
                                     const QList<EntradaRecibo> &entradas = entradasDoMes())
{
    kx::report::ReportDocument doc;
    CabecalhoA4 c = cabecalhoA4(emp, e, mes, comLogo);
    tomadorA4(c, emp, e, entradas);
    for (const PaginaA4 &p : paginasContraChequeA4(e, linhasDoMes(), entradas, itensDoMes(), {}, 0, o, mes))
        desenhaPaginaA4(doc, c, p);
    return doc;
}

QStringList codigos(const PaginaA4 &p)
{
    QStringList c;
    for (const SlotA4 &s : p.vagas)
        c << (s.codigo.isEmpty() ? s.descricao : s.codigo);
    return c;
}

double numero(const QString &texto)
{
    double v = 0;
    if (!texto.isEmpty())
        EXPECT_TRUE(TryStrToFloat(texto, v)) << texto.toStdString();
    return v;
}

} // namespace

// --- vagas -------------------------------------------------------------------

TEST(PayslipA4Slots, EighteenLinesWithOneChangeFillTheNineteenSlotsOfOnePage)
{
    const QList<PaginaA4> p = distribuiLinhas(linhasRD(10, 8), itensNumerados());
    ASSERT_EQ(p.size(), 1);
    QStringList esperado;
    for (int i = 0; i < 10; ++i)
        esperado << QString::number(101 + i);
    esperado << QString();
    for (int i = 0; i < 8; ++i)
        esperado << QString::number(501 + i);
    EXPECT_EQ(codigos(p.first()), esperado);
    EXPECT_EQ(p.first().vagas.at(18).desconto, QStringLiteral("17,00"));
    EXPECT_TRUE(p.first().vagas.at(10).vencimento.isEmpty() && p.first().vagas.at(10).desconto.isEmpty());
}

TEST(PayslipA4Slots, NineteenLinesGoOnToAContinuationPageWithTheTotalsThere)
{
    const QList<LinhaResultado> linhas = linhasRD(19, 0);
    const QList<PaginaA4> p =
        paginasContraChequeA4(empregado(), linhas, {}, itensNumerados(), {}, 0, opcoes(QDate(2024, 3, 1)),
                              QDate(2024, 3, 1));
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(p.at(0).vagas.at(17).codigo, QStringLiteral("118"));
    EXPECT_EQ(p.at(0).vagas.at(18).descricao, QStringLiteral("Continua..."));
    EXPECT_TRUE(p.at(0).vagas.at(18).codigo.isEmpty());
    EXPECT_FALSE(p.at(0).comRodape);
    EXPECT_EQ(p.at(1).vagas.at(0).descricao, QStringLiteral("Continuação..."));
    EXPECT_EQ(p.at(1).vagas.at(1).codigo, QStringLiteral("119"));
    EXPECT_EQ(p.at(1).vagas.at(1).vencimento, QStringLiteral("118,00"));
    for (int n = 2; n < SlotsA4; ++n)
        EXPECT_TRUE(p.at(1).vagas.at(n).codigo.isEmpty()) << n;
    EXPECT_TRUE(p.at(1).comRodape);
    // 100 + 101 + ... + 118: the 19th line once, in the total and the bases.
    EXPECT_EQ(p.at(1).rodape.totalVencimentos, QStringLiteral("2.071,00"));
    EXPECT_EQ(p.at(1).rodape.bases[1], QStringLiteral("2.071,00"));
    EXPECT_EQ(p.at(1).rodape.bases[4], QStringLiteral("2.071,00"));

    // On the page: the first page's foot stays empty, both copies alike.
    kx::report::ReportDocument doc;
    for (const PaginaA4 &pg : p)
        desenhaPaginaA4(doc, cabecalhoA4(empresa(), empregado(), QDate(2024, 3, 1), false), pg);
    EXPECT_FALSE(doc.pageTexts(1).contains(QStringLiteral("2.071,00")));
    EXPECT_EQ(doc.pageTexts(1).count(QStringLiteral("Continua...")), 2);
    EXPECT_EQ(doc.pageTexts(2).count(QStringLiteral("Continuação...")), 2);
    EXPECT_EQ(doc.pageTexts(2).count(QStringLiteral("2.071,00")), 2 * 5); // total, net, INSS, FGTS, IRRF
}

TEST(PayslipA4Slots, LinesThatWouldPassTheLastSlotGoOnInsteadOfBeingLost)
{
    const struct
    {
        int r, d;
        QList<int> slotsPorPagina; // lines placed on each page
    } casos[] = {
        {17, 1, {18}},     // 17 + blank + 1 = 19 vagas: fits
        {9, 9, {18}},      // 9 + blank + 9 = 19: fits
        {18, 0, {18}},
        {17, 2, {17, 2}},  // the 18th line would need slot 19 with a line after it
        {12, 12, {17, 7}}, // 24 lines
        {0, 40, {18, 17, 5}},
    };
    for (const auto &c : casos) {
        const QList<PaginaA4> p = distribuiLinhas(linhasRD(c.r, c.d), itensNumerados());
        QList<int> n;
        for (const PaginaA4 &pg : p) {
            int linhas = 0;
            for (const SlotA4 &s : pg.vagas)
                linhas += s.codigo.isEmpty() ? 0 : 1;
            n << linhas;
        }
        EXPECT_EQ(n, c.slotsPorPagina) << c.r << "+" << c.d;
    }
}

// Any run of earnings and deductions: every line once, in order, none past
// slot 19, and the printed amounts add up to the totals to the cent.
TEST(PayslipA4Slots, EveryLineOnceAndTheColumnsAddUpToTheTotals)
{
    QRandomGenerator rnd(83);
    const ItensRecibo itens = itensNumerados();
    for (int caso = 0; caso < 300; ++caso) {
        QList<LinhaResultado> linhas;
        const int n = rnd.bounded(1, 61);
        for (int i = 0; i < n; ++i) {
            const bool desconto = rnd.bounded(3) == 0;
            linhas << linha(QString::number((desconto ? 501 : 101) + i), rnd.bounded(1, 500000) / 100.0);
        }
        const QList<PaginaA4> p =
            paginasContraChequeA4(empregado(), linhas, {}, itens, {}, 0, opcoes(QDate(2024, 3, 1)), QDate(2024, 3, 1));
        QStringList vistos;
        double venc = 0, desc = 0;
        for (int pg = 0; pg < p.size(); ++pg) {
            EXPECT_EQ(p.at(pg).comRodape, pg == p.size() - 1);
            for (int s = 0; s < SlotsA4; ++s) {
                const SlotA4 &slot = p.at(pg).vagas.at(s);
                if (slot.codigo.isEmpty())
                    continue;
                if (s == SlotsA4 - 1)
                    EXPECT_TRUE(n <= 18 && slot.codigo == linhas.last().codch) << caso;
                vistos << slot.codigo;
                venc += numero(slot.vencimento);
                desc += numero(slot.desconto);
            }
        }
        QStringList todos;
        for (const LinhaResultado &l : linhas)
            todos << l.codch;
        ASSERT_EQ(vistos, todos) << caso;
        const RodapeA4 &r = p.last().rodape;
        EXPECT_EQ(valorA4(venc), r.totalVencimentos) << caso;
        EXPECT_EQ(valorA4(desc), r.totalDescontos) << caso;
        EXPECT_EQ(valorA4(numero(r.totalVencimentos) - numero(r.totalDescontos)), r.liquido) << caso;
    }
}

TEST(PayslipA4Slots, LineOfAMissingItemShowsCodeAndValueOnly)
{
    const QList<LinhaResultado> linhas = {linha("101", 1000), linha("999", 45), linha("501", 80)};
    const QList<PaginaA4> p =
        paginasContraChequeA4(empregado(), linhas, {}, itensNumerados(), {}, 0, opcoes(QDate(2024, 3, 1)),
                              QDate(2024, 3, 1));
    const SlotA4 &s = p.first().vagas.at(2); // a blank slot before it: a deduction's column
    EXPECT_EQ(s.codigo, QStringLiteral("999"));
    EXPECT_TRUE(s.descricao.isEmpty());
    EXPECT_EQ(s.desconto, QStringLiteral("45,00"));
    EXPECT_EQ(p.first().vagas.at(3).codigo, QStringLiteral("501"));
    EXPECT_EQ(p.first().rodape.totalDescontos, QStringLiteral("80,00"));
    EXPECT_EQ(p.first().rodape.liquido, QStringLiteral("920,00"));
    EXPECT_EQ(p.first().rodape.bases[1], QStringLiteral("920,00"));
}

// --- figures -----------------------------------------------------------------

TEST(PayslipA4Figures, InformativeItemShownButOutOfTheNet)
{
    const QList<PaginaA4> p = paginasContraChequeA4(empregado(), linhasDoMes(), entradasDoMes(), itensDoMes(), {}, 0,
                                                    opcoes(QDate(2024, 3, 1)), QDate(2024, 3, 1));
    ASSERT_EQ(p.size(), 1);
    EXPECT_EQ(p.first().vagas.at(2).descricao, QStringLiteral("AJUDA DE CUSTO (Informativo)"));
    EXPECT_EQ(p.first().vagas.at(2).vencimento, QStringLiteral("80,00"));
    const RodapeA4 &r = p.first().rodape;
    EXPECT_EQ(r.totalVencimentos, QStringLiteral("3.245,45"));
    EXPECT_EQ(r.totalDescontos, QStringLiteral("431,34"));
    EXPECT_EQ(r.liquido, QStringLiteral("2.814,11"));
    // Salary base; INSS and FGTS less the absences (informative counted);
    // IRRF base signed; bracket from the IRRF line.
    EXPECT_EQ(r.bases[0], QStringLiteral("3.000,00"));
    // 3000 + 245,45 + 80 (informative) - 100 (absences, signed, once)
    EXPECT_EQ(r.bases[1], QStringLiteral("3.225,45"));
    EXPECT_EQ(r.bases[2], QStringLiteral("3.225,45"));
    EXPECT_EQ(r.bases[3], QStringLiteral("258,04")); // ALFGTS 0: 8 %
    EXPECT_EQ(r.bases[4], QStringLiteral("3.225,45"));
    EXPECT_EQ(r.bases[5], QStringLiteral("7,5"));
}

TEST(PayslipA4Figures, FgtsRateBracketAndFloor)
{
    ItensRecibo itens;
    itens.insere(item("001", "SALARIO", "R", true, "SM"));
    itens.insere(item("520", "IRRF", "D", false, "IR"));
    TabelaPisos pisos;
    pisos.insere(QStringLiteral("1"), QStringLiteral("1"), {QStringLiteral("M"), 1500});
    pisos.insere(QStringLiteral("2"), QStringLiteral("1"), {QStringLiteral("M"), 1800});
    pisos.insere(QStringLiteral("2"), QStringLiteral("2"), {QStringLiteral("H"), 10});
    const struct
    {
        const char *cat;
        double aliquota;
        const char *referenciaIr;
        const char *sindicato, *piso;
        double fgts, salario;
        const char *faixa;
    } casos[] = {
        {"101", 0, "27,5%", "", "", 98.77, 1234.57, "27,5"},   // ALFGTS 0: 8 %
        {"103", 8, "", "", "", 24.69, 1234.57, "0,00"},        // apprentice: 2 %
        {"101", 8.5, "7,5%", "2", "1", 104.94, 1800, "7,5"},   // the other union's floor
        {"101", 0, "15%", "2", "2", 98.77, 2200, "15"},        // hourly floor without hours
        {"701", 8, "", "", "", 0, 1234.57, "0,00"},            // contributor: no FGTS
    };
    for (const auto &c : casos) {
        EmpregadoContraCheque e = empregado();
        e.cat = QString::fromLatin1(c.cat);
        e.salario.msind = *c.sindicato != 0;
        e.salario.cdsind = QString::fromLatin1(c.sindicato);
        e.salario.cdpiso = QString::fromLatin1(c.piso);
        QList<LinhaResultado> linhas = {linha("001", 1234.57)};
        if (*c.referenciaIr)
            linhas << linha("520", 10, QString::fromLatin1(c.referenciaIr));
        const FigurasA4 f = figurasA4(e, linhas, {EntradaRecibo{e.mat, "001", 1234.57, {}}}, itens, pisos, c.aliquota);
        EXPECT_EQ(valorA4(f.fgtsMes), valorA4(c.fgts)) << c.cat << " " << c.aliquota;
        EXPECT_EQ(valorA4(f.salarioBase), valorA4(c.salario)) << c.sindicato << c.piso;
        EXPECT_EQ(f.faixaIrrf, QString::fromLatin1(c.faixa));
    }
}

// The A4 slip and the dot-matrix slip print the same figures of a month.
TEST(PayslipA4Figures, SameFiguresAsTheDotMatrixSlip)
{
    MesContraCheque mes;
    mes.itens = itensDoMes();
    mes.pisos.insere(QStringLiteral("3"), QStringLiteral("1"), {QStringLiteral("M"), 2100});
    mes.aliquotaFgts = 8;
    EmpregadoContraCheque e = empregado();
    e.salario = {true, QStringLiteral("3"), QStringLiteral("1"), 0};
    mes.linhas.insert(e.mat, linhasDoMes());
    mes.entradas.insert(e.mat, entradasDoMes());
    const DadosContraCheque d = dadosContraCheque(e, mes);
    const RodapeA4 r = paginasContraChequeA4(e, linhasDoMes(), entradasDoMes(), mes.itens, mes.pisos, 8,
                                             opcoes(QDate(2024, 3, 1)), QDate(2024, 3, 1))
                           .last()
                           .rodape;
    EXPECT_EQ(r.totalVencimentos, valorA4(d.figuras.proventos));
    EXPECT_EQ(r.totalDescontos, valorA4(d.figuras.descontos));
    EXPECT_EQ(r.liquido, valorA4(d.figuras.liquido()));
    EXPECT_EQ(r.bases[0], valorA4(d.salarioBase));
    EXPECT_EQ(r.bases[0], QStringLiteral("2.100,00"));
    EXPECT_EQ(r.bases[1], valorA4(d.figuras.baseInss));
    EXPECT_EQ(r.bases[2], valorA4(d.figuras.baseFgts));
    EXPECT_EQ(r.bases[3], valorA4(d.deposito));
    EXPECT_EQ(r.bases[4], valorA4(d.figuras.baseIrrf));
}

// --- notes and head ----------------------------------------------------------

TEST(PayslipA4Notes, AgreementNoteWhileTheAgreementRuns)
{
    EmpregadoContraCheque e = empregado();
    e.tpadesao = QStringLiteral("1");
    e.dataAcordo = QDate(2020, 11, 10);
    e.diasAcordo = 60;
    e.percReducao = 25;
    const QString nota = QStringLiteral("Tipo de Acordo(B.E.M.Covid19): Redução de carga horária - Data "
                                        "acordo:10/11/2020 - Dias de Duração:60 - Percentual de Redução:25%");
    for (const auto &[mes, tem] : {std::pair{QDate(2020, 12, 1), true}, std::pair{QDate(2021, 1, 1), true},
                                   std::pair{QDate(2021, 2, 1), false}})
        EXPECT_EQ(notasA4(e, opcoes(mes), mes), tem ? QStringList{nota} : QStringList{}) << mes.month();
    e.tpadesao = QStringLiteral("0");
    EXPECT_EQ(notasA4(e, opcoes(QDate(2021, 1, 1)), QDate(2021, 1, 1)),
              QStringList{QStringLiteral("Tipo de Acordo(B.E.M.Covid19): Suspensão - Data acordo:10/11/2020 - "
                                         "Dias de Duração:60")});
    e.tpadesao = QStringLiteral("2");
    EXPECT_TRUE(notasA4(e, opcoes(QDate(2021, 1, 1)), QDate(2021, 1, 1)).isEmpty());

    // The pages of the three months.
    e.tpadesao = QStringLiteral("1");
    kx::report::ReportDocument doc;
    for (const QDate &mes : {QDate(2020, 12, 1), QDate(2021, 1, 1), QDate(2021, 2, 1)}) {
        CabecalhoA4 c = cabecalhoA4(empresa(), e, mes, false);
        tomadorA4(c, empresa(), e, entradasDoMes());
        desenhaPaginaA4(doc, c,
                        paginasContraChequeA4(e, linhasDoMes(), entradasDoMes(), itensDoMes(), {}, 0, opcoes(mes), mes)
                            .last());
    }
    goldenTexto(doc.dump(), QStringLiteral("a4_acordo.dump"));
}

TEST(PayslipA4Notes, OrderOfTheNotesAndTheBirthdayMonth)
{
    EmpregadoContraCheque e = empregado();
    e.conta = QStringLiteral(" 12345-6 ");
    e.agencia = QStringLiteral("0001 ");
    e.banco = QStringLiteral("341");
    e.obs[1] = QStringLiteral("  FERIAS EM JULHO ");
    e.obs[3] = QStringLiteral("TRAZER ATESTADO");
    e.nascimento = QDate(1990, 6, 9);
    OpcoesContraCheque o = opcoes(QDate(2024, 5, 1));
    o.imprimeConta = true;
    EXPECT_EQ(notasA4(e, o, QDate(2024, 5, 1)),
              (QStringList{QStringLiteral("Conta Bancária: 341 - 0001 / 12345-6"),
                           QStringLiteral("Especialmente no dia: 09/06, PARABENS, FELIZ ANIVERSARIO !"),
                           QStringLiteral("FERIAS EM JULHO"), QStringLiteral("TRAZER ATESTADO")}));
    // Same month: the May-born only; no message text, no line.
    o.aniversarioMesAnterior = false;
    o.imprimeConta = false;
    EXPECT_EQ(notasA4(e, o, QDate(2024, 5, 1)).size(), 2);
    e.nascimento = QDate(1985, 5, 30);
    EXPECT_EQ(notasA4(e, o, QDate(2024, 5, 1)).first(),
              QStringLiteral("Especialmente no dia: 30/05, PARABENS, FELIZ ANIVERSARIO !"));
    // The test follows the competence, not the slip's month.
    EXPECT_EQ(notasA4(e, o, QDate(2022, 1, 1)).size(), 3);
    o.maniv.clear();
    EXPECT_EQ(notasA4(e, o, QDate(2024, 5, 1)).size(), 2);
}

TEST(PayslipA4Head, ServiceTakerOrSector)
{
    EmpresaA4 porSetor = empresa();
    porSetor.cadastro.codrec = QStringLiteral("115");
    porSetor.cadastro.marcaCcusto = QStringLiteral("S");
    EmpregadoContraCheque comCentro = empregado();
    comCentro.codCcusto = QStringLiteral(" 12 ");
    const QList<EntradaRecibo> comTomador = {EntradaRecibo{"00001", "001", 1, "T1"}, EntradaRecibo{"00001", "110", 1, "T9"}};
    const struct
    {
        EmpresaA4 empresa;
        EmpregadoContraCheque e;
        QList<EntradaRecibo> entradas;
        const char *rotulo, *texto;
    } casos[] = {
        {empresa(), empregado(), comTomador, "TOMADOR :", "T9"}, // the last input's
        {empresa(), empregado(), {}, "TOMADOR :", ""},
        {porSetor, comCentro, comTomador, "  SETOR :", "12"},
        {porSetor, empregado(), comTomador, "  SETOR :", "T9"},
        {porSetor, empregado(), {}, "  SETOR :", ""},
        {empresa(), comCentro, comTomador, "TOMADOR :", "T9"},
    };
    for (const auto &c : casos) {
        CabecalhoA4 h;
        tomadorA4(h, c.empresa, c.e, c.entradas);
        EXPECT_EQ(h.rotuloTomador, QString::fromLatin1(c.rotulo));
        EXPECT_EQ(h.tomador, QString::fromLatin1(c.texto));
        kx::report::ReportDocument doc;
        desenhaPaginaA4(doc, h, PaginaA4{});
        EXPECT_EQ(doc.pageTexts(1).count(QString::fromLatin1(c.rotulo)), *c.texto ? 2 : 0);
    }
}

// --- pages -------------------------------------------------------------------

TEST(PayslipA4Pages, PlainSlip)
{
    const kx::report::ReportDocument doc = documento(empresa(), empregado(), QDate(2024, 3, 1), opcoes(QDate(2024, 3, 1)));
    ASSERT_EQ(doc.pageCount(), 1);
    const QStringList t = doc.pageTexts(1);
    for (const char *texto : {"Março/2024", "RUA DAS FLORES, 120 -  - CENTRO - CAMPINAS/SP", "12345/001-SP",
                              "04/01/2021", "Recibo de Pagamento de Salário", "SALARIO MENSAL", "2.814,11"})
        EXPECT_EQ(t.count(QString::fromUtf8(texto)), 2) << texto;
    EXPECT_EQ(t.count(QStringLiteral("TOMADOR :")), 0);
    EXPECT_TRUE(doc.pageDump(1).contains(QStringLiteral("box 57,566 718x500")));
    goldenTexto(doc.dump(), QStringLiteral("a4_simples.dump"));
}

TEST(PayslipA4Pages, SlipWithLogoMovesTheCompanyTexts)
{
    EmpresaA4 e = empresa();
    e.logotipo = QImage(40, 30, QImage::Format_RGB32);
    e.logotipo.fill(Qt::blue);
    const kx::report::ReportDocument doc =
        documento(e, empregado(), QDate(2024, 3, 1), opcoes(QDate(2024, 3, 1)), true);
    const QString dump = doc.pageDump(1);
    EXPECT_TRUE(dump.contains(QStringLiteral("image 58,20 66x60")));
    EXPECT_TRUE(dump.contains(QStringLiteral("image 58,567 66x60")));
    EXPECT_TRUE(dump.contains(QStringLiteral("text 193,26 left \"PADARIA SAO JOAO LTDA\"")));
    EXPECT_TRUE(dump.contains(QStringLiteral("text 134,573 left bold \"Empresa :\"")));
    // Without the option: no logo, texts at their places.
    const QString sem = documento(e, empregado(), QDate(2024, 3, 1), opcoes(QDate(2024, 3, 1))).pageDump(1);
    EXPECT_FALSE(sem.contains(QStringLiteral("image 58,20")));
    EXPECT_TRUE(sem.contains(QStringLiteral("text 124,26 left \"PADARIA SAO JOAO LTDA\"")));
    goldenTexto(doc.dump(), QStringLiteral("a4_logo.dump"));
}

TEST(PayslipA4Pages, SectorOfACompanyKeptByCostCentre)
{
    EmpresaA4 emp = empresa();
    emp.cadastro.codrec = QStringLiteral("115");
    emp.cadastro.marcaCcusto = QStringLiteral("S");
    EmpregadoContraCheque e = empregado();
    e.codCcusto = QStringLiteral("12");
    const kx::report::ReportDocument doc =
        documento(emp, e, QDate(2024, 3, 1), opcoes(QDate(2024, 3, 1)), false, entradasDoMes(QStringLiteral("T1")));
    const QString dump = doc.pageDump(1);
    EXPECT_TRUE(dump.contains(QStringLiteral("text 370,60 left bold \"  SETOR :\"")));
    EXPECT_TRUE(dump.contains(QStringLiteral("text 435,607 left \"12\"")));
    goldenTexto(doc.dump(), QStringLiteral("a4_setor.dump"));
}

TEST(PayslipA4Pages, BirthdayOptionWithCompetenceMay2024)
{
    const QDate maio(2024, 5, 1);
    kx::report::ReportDocument doc;
    for (const QDate &nascimento : {QDate(1990, 6, 9), QDate(1991, 5, 9)}) {
        EmpregadoContraCheque e = empregado();
        e.nascimento = nascimento;
        CabecalhoA4 c = cabecalhoA4(empresa(), e, maio, false);
        desenhaPaginaA4(doc, c,
                        paginasContraChequeA4(e, linhasDoMes(), {}, itensDoMes(), {}, 0, opcoes(maio), maio).last());
    }
    EXPECT_TRUE(doc.pageDump(1).contains(QStringLiteral("Especialmente no dia: 09/06, PARABENS")));
    EXPECT_FALSE(doc.pageDump(2).contains(QStringLiteral("Especialmente")));
    goldenTexto(doc.dump(), QStringLiteral("a4_aniversario.dump"));
}

TEST(PayslipA4Pages, PdfOfTheSlips)
{
    const kx::report::ReportDocument doc = documento(empresa(), empregado(), QDate(2024, 3, 1), opcoes(QDate(2024, 3, 1)));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("CONTRACHEQUE.PDF"));
    doc.savePdf(pdf, QStringLiteral("Contracheque"));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5).startsWith("%PDF-"));
    // Something is drawn in both halves of the page.
    const QImage img = doc.pageImage(1, 48);
    const auto escuros = [&img](int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < img.width(); ++x)
                n += qGray(img.pixel(x, y)) < 128;
        return n;
    };
    EXPECT_GT(escuros(0, img.height() / 2), 500);
    EXPECT_GT(escuros(img.height() / 2, img.height()), 500);
}

// --- the run on the database ---------------------------------------------------

class PayslipA4RunTest : public PayrollTest
{
protected:
    void SetUp() override
    {
        PayrollTest::SetUp();
        insertItem(QStringLiteral("001"), QStringLiteral("SALARIO MENSAL"), QStringLiteral("SALARIO"),
                   QStringLiteral("R"), QStringLiteral("SM"), QStringLiteral(", INSS, IR, FGTS"),
                   QStringLiteral(", 'S', 'S', 'S'"));
        insertItem(QStringLiteral("050"), QStringLiteral("PRO-LABORE"), QStringLiteral("PROLAB"), QStringLiteral("R"),
                   QStringLiteral("PL"), QStringLiteral(", INSS"), QStringLiteral(", 'S'"));
        insertItem(QStringLiteral("314"), QStringLiteral("AUXILIO DOENCA"), QStringLiteral("AUXDOE"),
                   QStringLiteral("R"), QStringLiteral("AO"));
        insertItem(QStringLiteral("501"), QStringLiteral("INSS"), QStringLiteral("INSS"), QStringLiteral("D"),
                   QStringLiteral("IN"));
        employee(QStringLiteral("00001"), QStringLiteral("JOSE DA SILVA"), QDate(2021, 1, 11));
        exec(QStringLiteral("update P_FOLHA set CAT = 101, MSIND = 'S', CDSIND = 2, CDPISO = 1"));
        exec(QStringLiteral("insert into O_PISO (CDSIND, CDPISO, TIPOPG, VALOR) values (1, 1, 'M', 1500)"));
        exec(QStringLiteral("insert into O_PISO (CDSIND, CDPISO, TIPOPG, VALOR) values (2, 1, 'M', 1800)"));
    }

    void provento(const QString &tipo, const QDate &data, const QString &codch, double valor)
    {
        exec(QStringLiteral("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, CODCH, VALOR, DATAP, TIPO) "
                            "values (:p0, :p1, '00001', :p2, :p3, :p4, :p5)"),
             {++m_id, Company, codch, valor, data, tipo});
    }

    void entrada(const QDate &data, const QString &codch, double qtd)
    {
        exec(QStringLiteral("insert into P_MOVIMENTACAO (COD_ID, COD_EMP, MAT, DATAM, CODCH, QTD) "
                            "values (:p0, :p1, '00001', :p2, :p3, :p4)"),
             {++m_id, Company, data, codch, qtd});
    }

    EmpregadoContraCheque empregadoDoCadastro()
    {
        Dataset q(dm->DB_Main, dm->Tran_Main);
        kx::data::reabre(&q, {QStringLiteral("select * from P_FOLHA where MAT = '00001'"), {}});
        return empregadoDaLista(q);
    }

    ParametrosA4 parametros(int tipo, const QDate &competencia)
    {
        ParametrosA4 p;
        p.codEmpresa = Company;
        p.empresa = empresaA4DoCadastro(*dm->OS_Empresas);
        p.tipo = tipo;
        p.opcoes = opcoes(competencia);
        return p;
    }

    int m_id = 0;
};

TEST_F(PayslipA4RunTest, MonthlySlipListsItsMThenPThenSLinesWithBlankSlots)
{
    const QDate d(2024, 3, 31);
    provento(QStringLiteral("S"), d, QStringLiteral("314"), 300);
    provento(QStringLiteral("P"), d, QStringLiteral("501"), 20);
    provento(QStringLiteral("M"), d, QStringLiteral("501"), 110);
    provento(QStringLiteral("P"), d, QStringLiteral("050"), 200);
    provento(QStringLiteral("M"), d, QStringLiteral("001"), 1000);
    provento(QStringLiteral("A"), d, QStringLiteral("001"), 400); // another kind
    ContraChequeA4 run(dm->DB_Main, dm->Tran_Main, parametros(kx::payroll::recibo::Mensal, QDate(2024, 3, 1)));
    ASSERT_TRUE(run.imprime(empregadoDoCadastro(), QDate(2024, 3, 1)));
    ASSERT_EQ(run.documento().pageCount(), 1);
    const QString dump = run.documento().pageDump(1);
    const auto slot = [&dump](int n, const QString &codigo) {
        return dump.contains(QStringLiteral("text 65,%1 left \"%2\"").arg(142 + 14 * (n - 1)).arg(codigo));
    };
    // M: 001, blank, 501; blank; P: 050, blank, 501; blank; S: 314.
    EXPECT_TRUE(slot(1, "001"));
    EXPECT_TRUE(slot(3, "501"));
    EXPECT_TRUE(slot(5, "050"));
    EXPECT_TRUE(slot(7, "501"));
    EXPECT_TRUE(slot(9, "314"));
    EXPECT_EQ(run.documento().pageTexts(1).count(QStringLiteral("1.370,00")), 2); // 1000 + 200 + 300 - 130
    EXPECT_EQ(run.impressos(), QStringList{"00001"});

    ContraChequeA4 adiantamento(dm->DB_Main, dm->Tran_Main, parametros(kx::payroll::recibo::Adiantamento, QDate(2024, 3, 1)));
    ASSERT_TRUE(adiantamento.imprime(empregadoDoCadastro(), QDate(2024, 3, 1)));
    EXPECT_TRUE(adiantamento.documento().pageTexts(1).contains(QStringLiteral("400,00")));
    ContraChequeA4 decimo(dm->DB_Main, dm->Tran_Main, parametros(kx::payroll::recibo::DecimoTerceiro, QDate(2024, 3, 1)));
    EXPECT_FALSE(decimo.imprime(empregadoDoCadastro(), QDate(2024, 3, 1)));
    EXPECT_EQ(decimo.documento().pageCount(), 0);
    EXPECT_TRUE(decimo.impressos().isEmpty());
}

TEST_F(PayslipA4RunTest, FloorOfTheEmployeesOwnUnionAndTheMonthsFgtsRate)
{
    provento(QStringLiteral("M"), QDate(2024, 3, 31), QStringLiteral("001"), 1234.57);
    entrada(QDate(2024, 3, 1), QStringLiteral("001"), 1234.57);
    exec(QStringLiteral("insert into O_IM (MES, ANO, ALFGTS) values (3, 2024, 0)"));
    ContraChequeA4 run(dm->DB_Main, dm->Tran_Main, parametros(kx::payroll::recibo::Mensal, QDate(2024, 3, 1)));
    ASSERT_TRUE(run.imprime(empregadoDoCadastro(), QDate(2024, 3, 1)));
    const QString dump = run.documento().pageDump(1);
    EXPECT_TRUE(dump.contains(QStringLiteral("text 148,499 right bold \"1.800,00\""))) << dump.toStdString();
    EXPECT_TRUE(dump.contains(QStringLiteral("text 480,499 right bold \"98,77\"")));
}

TEST_F(PayslipA4RunTest, EveryMonthSinceAdmissionWithLinesOnce)
{
    // Lines in every month from 01/2021 to 12/2023 but 06/2022; a line of
    // 01/2024, after the competence.
    for (QDate m(2021, 1, 1); m <= QDate(2024, 1, 1); m = m.addMonths(1))
        if (m != QDate(2022, 6, 1))
            provento(QStringLiteral("M"), m.addDays(27), QStringLiteral("001"), 1000 + m.month());
    ContraChequeA4 run(dm->DB_Main, dm->Tran_Main, parametros(kx::payroll::recibo::Mensal, QDate(2023, 12, 1)));
    const EmpregadoContraCheque e = empregadoDoCadastro();
    EXPECT_EQ(run.mesesDesdeAdmissao(e), 36);
    int meses = 0;
    EXPECT_EQ(run.imprimeDesdeAdmissao(e, [&meses] { ++meses; }), 35);
    EXPECT_EQ(meses, 36);
    ASSERT_EQ(run.documento().pageCount(), 35);
    QStringList esperado;
    for (QDate m(2021, 1, 1); m <= QDate(2023, 12, 1); m = m.addMonths(1))
        if (m != QDate(2022, 6, 1))
            esperado << MostraMes(m) + QLatin1Char('/') + QString::number(m.year());
    QStringList vistos;
    for (int p = 1; p <= run.documento().pageCount(); ++p) {
        const QStringList t = run.documento().pageTexts(p);
        for (const QString &s : esperado)
            if (t.count(s) == 2)
                vistos << s;
    }
    EXPECT_EQ(vistos, esperado);
    // Each slip its own month's amount: March 2023 has 1.003,00.
    EXPECT_TRUE(run.documento().pageTexts(26).contains(QStringLiteral("1.003,00")));
    EXPECT_EQ(run.impressos(), QStringList{"00001"});
}
