#include "common/NumberFormat.h"
#include "payroll/VacationReceipt.h"
#include "platform/print/TextPrintJob.h"
#include "tests/payroll/golden_text.h"
#include "tests/payroll/payroll_items.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <cmath>

using namespace kx::payroll::ferias;
using namespace kx::payroll::recibo;

namespace {

EmpresaContraCheque empresa()
{
    EmpresaContraCheque e;
    e.razaoSocial = QStringLiteral("PADARIA SAO JOAO LTDA");
    e.cpfCnpj = QStringLiteral("11.222.333/0001-81");
    e.endereco = QStringLiteral("RUA DAS FLORES");
    e.numero = QStringLiteral("120");
    e.bairro = QStringLiteral("CENTRO");
    e.cidade = QStringLiteral("CAMPINAS ");
    e.estado = QStringLiteral("SP");
    return e;
}

EmpregadoContraCheque empregado(const QString &cat = QStringLiteral("101"))
{
    EmpregadoContraCheque e;
    e.mat = QStringLiteral("00007");
    e.empregado = QStringLiteral("JOANA DE SOUZA");
    e.cbo = QStringLiteral("848305");
    e.cargo = QStringLiteral("PADEIRA");
    e.cat = cat;
    e.admissao = QDate(2021, 2, 1);
    e.nascimento = QDate(1988, 9, 20);
    e.nctps = QStringLiteral("12345 ");
    e.sctps = QStringLiteral("001");
    e.ectps = QStringLiteral("SP");
    return e;
}

TabelaItens itens()
{
    TabelaItens t;
    t.insere(item("001", "SALARIO MENSAL", "R", true, "SM"));
    t.insere(item("020", "FÉRIAS NORMAIS", "R", true, "FE"));
    t.insere(item("021", "MÉDIA DE HORAS EXTRAS FÉRIAS", "R", true, "FM"));
    t.insere(item("022", "1/3 CONSTITUCIONAL FÉRIAS", "R", true, "F3"));
    t.insere(item("030", "ABONO PECUNIÁRIO", "R", false, "AP"));
    t.insere(item("031", "1/3 ABONO PECUNIÁRIO", "R", false, "A1"));
    t.insere(item("040", "ADIANTAMENTO 13º SALÁRIO", "R", true, "13"));
    t.insere(item("160", "VALE CULTURA", "R", true, {}, true));
    t.insere(item("501", "INSS FÉRIAS", "D", false, "IN"));
    t.insere(item("502", "IRRF FÉRIAS", "D", false, "IR"));
    t.insere(item("520", "FALTAS", "D", false, "FA"));
    t.insere(item("650", "DESCONTO ADIANTAMENTO 13º", "D", false, "3D"));
    return t;
}

LinhaResultado linha(const QString &codch, double valor, const QString &ref = {}, const QString &comp = {})
{
    return LinhaResultado{QStringLiteral("00007"), QStringLiteral("F"), codch, valor, ref, comp, {}};
}

// Fifteen days with averages, the third, the 13th advance and its discount.
QList<LinhaResultado> linhasGolden()
{
    return {linha("020", 1500.00, "15,00", "15"), linha("021", 230.40, "15,00", "15"),
            linha("022", 576.80),                 linha("040", 750.00, "50,00"),
            linha("160", 100.00),                 linha("501", 213.13, "9,00"),
            linha("502", 45.67, "7,5%"),          linha("520", 100.00, "1,00"),
            linha("650", 750.00)};
}

QList<EntradaMes> entradas(const QString &tomador = {})
{
    return {EntradaMes{QStringLiteral("00007"), QStringLiteral("001"), 3000, tomador}};
}

OpcoesReciboFerias opcoes()
{
    OpcoesReciboFerias o;
    o.competencia = QDate(2025, 6, 1);
    o.periodo = {QDate(2025, 7, 7), QDate(2025, 7, 21), QDate(2024, 2, 1), QDate(2025, 1, 31), 0};
    o.aviso = QStringLiteral("06/06/2025");
    o.vias = 1;
    o.maniv = QStringLiteral("PARABENS!");
    return o;
}

kx::print::TextPrintJob imprime(const ReciboFerias &r, const OpcoesReciboFerias &o)
{
    kx::print::TextPrintJob job;
    ReciboFeriasTexto::preparaJob(job);
    ReciboFeriasTexto t(job, empresa(), o);
    t.escreve(r);
    return job;
}

qint64 centavosFerias(double v)
{
    return std::llround(v * 100);
}

// The amount of a printed item row, and its column.
double valorImpresso(const QString &row, bool &desconto)
{
    const QString venc = row.mid(5 + 57, 14).trimmed();
    const QString desc = row.mid(5 + 74, 14).trimmed();
    desconto = venc.isEmpty();
    QString t = desconto ? desc : venc;
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t.toDouble();
}

} // namespace

TEST(VacationReceiptTest, WindowNoticeDateAndDayCount)
{
    EXPECT_EQ(janelaFerias(QDate(2025, 2, 14)).inicio, QDate(2025, 2, 1));
    EXPECT_EQ(janelaFerias(QDate(2025, 2, 14)).fim, QDate(2025, 2, 28));
    EXPECT_EQ(janelaFerias(QDate(2024, 12, 31)).fim, QDate(2024, 12, 31));
    EXPECT_EQ(dataAvisoSugerida(QDate(2025, 7, 7)), QDate(2025, 6, 6));
    EXPECT_FALSE(avisoTardio(QDate(2025, 6, 6), QDate(2025, 7, 7)));
    EXPECT_FALSE(avisoTardio(QDate(2025, 6, 7), QDate(2025, 7, 7)));
    EXPECT_TRUE(avisoTardio(QDate(2025, 6, 8), QDate(2025, 7, 7)));
    const struct
    {
        const char *comp;
        int dias;
    } casos[] = {{"15", 15}, {" 5", 5}, {"1x", 1}, {"12/2025", 12}, {"x1", 0}, {"", 0}};
    for (const auto &c : casos)
        EXPECT_EQ(diasDoComp(QString::fromLatin1(c.comp)), c.dias) << c.comp;
}

TEST(VacationReceiptTest, FiguresOfTheGoldenVacation)
{
    const ReciboFerias r = reciboFerias(empregado(), linhasGolden(), entradas(), itens(), {}, 8);
    ASSERT_EQ(r.codigos.size(), 9);
    EXPECT_EQ(r.codigos.at(0).dias, 15);
    EXPECT_EQ(r.codigos.at(4).descricao, QStringLiteral("VALE CULTURA(Informativo)"));
    const FigurasFolha &f = r.figuras.figuras;
    EXPECT_EQ(centavosFerias(f.proventos), 305720);    // the informative item is out
    EXPECT_EQ(centavosFerias(f.descontos), 110880);
    EXPECT_EQ(centavosFerias(f.liquido()), 194840);
    EXPECT_EQ(centavosFerias(f.baseInss), 305720);     // informative in, absences out
    EXPECT_EQ(centavosFerias(r.figuras.baseFgts()), 230720); // absences and the 13th discount out
    EXPECT_EQ(centavosFerias(r.figuras.fgtsMes), 18458);     // 8 % of 2.307,20, to the cent
    EXPECT_EQ(centavosFerias(f.baseIrrf), 315720);
    EXPECT_EQ(centavosFerias(r.figuras.salarioBase), 300000);
    EXPECT_EQ(r.figuras.faixaIrrf, QStringLiteral("7,5"));
}

TEST(VacationReceiptTest, FgtsDepositByCategoryAndMonthRate)
{
    const struct
    {
        const char *cat;
        double aliquota;
        qint64 base, deposito;
    } casos[] = {
        {"101", 8, 230720, 18458}, {"101", 0, 230720, 18458}, {"101", 8.5, 230720, 19611},
        {"103", 8, 230720, 4614},  {"721", 8, 0, 0},          {"701", 8, 0, 0},
    };
    for (const auto &c : casos) {
        const ReciboFerias r = reciboFerias(empregado(QString::fromLatin1(c.cat)), linhasGolden(), entradas(), itens(),
                                            {}, c.aliquota);
        EXPECT_EQ(centavosFerias(r.figuras.baseFgts()), c.base) << c.cat;
        EXPECT_EQ(centavosFerias(r.figuras.fgtsMes), c.deposito) << c.cat << " " << c.aliquota;
    }
}

TEST(VacationReceiptTest, SalaryFloorByUnionAndFloor)
{
    TabelaPisos pisos;
    pisos.insere(QStringLiteral("01"), QStringLiteral("A"), {QStringLiteral("M"), 2500});
    pisos.insere(QStringLiteral("02"), QStringLiteral("A"), {QStringLiteral("M"), 9999});
    EmpregadoContraCheque e = empregado();
    e.salario = {true, QStringLiteral("01"), QStringLiteral("A"), 0};
    EXPECT_EQ(centavosFerias(reciboFerias(e, linhasGolden(), entradas(), itens(), pisos, 8).figuras.salarioBase), 250000);
    e.salario.cdsind = QStringLiteral("03"); // a floor code of another union does not count
    EXPECT_EQ(centavosFerias(reciboFerias(e, linhasGolden(), entradas(), itens(), pisos, 8).figuras.salarioBase), 300000);
}

TEST(VacationReceiptTest, DeductionReferenceBlankedWhenLinesDiffer)
{
    const QList<CodigoFerias> c = agrupaCodigos(
        {linha("020", 1000, "10,00", "10"), linha("020", 500, "05,00", "5"), linha("501", 50, "7,50"),
         linha("501", 30, "9,00"), linha("", 99), linha("777", 12)},
        itens());
    ASSERT_EQ(c.size(), 3);
    EXPECT_EQ(c.at(0).dias, 15);
    EXPECT_EQ(c.at(0).referencia, QStringLiteral("10,00")); // an earning keeps its first
    EXPECT_EQ(centavosFerias(c.at(0).valor), 150000);
    EXPECT_TRUE(c.at(1).referencia.isEmpty());
    EXPECT_EQ(centavosFerias(c.at(1).valor), 8000);
    EXPECT_TRUE(c.at(2).semItem);
    EXPECT_TRUE(c.at(2).desconto);
}

TEST(VacationReceiptTest, TextCopyTogetherWithoutOptionalRows)
{
    const ReciboFerias r = reciboFerias(empregado(), linhasGolden(), entradas(), itens(), {}, 8);
    const kx::print::TextPrintJob job = imprime(r, opcoes());
    ASSERT_EQ(job.pageCount(), 1);
    // 64 rows: the last is the notice's closing rule, nothing below it.
    EXPECT_TRUE(job.lineText(1, 64).startsWith(QStringLiteral("     ==========")));
    EXPECT_TRUE(job.lineText(1, 65).trimmed().isEmpty());
    EXPECT_TRUE(job.lineText(1, 13).contains(QStringLiteral("FERIAS NORMAIS 15 d")));
    golden(job, QStringLiteral("ferias_juntos.txt"));
}

TEST(VacationReceiptTest, TextCopySeparateWithEveryOptionalRow)
{
    EmpregadoContraCheque e = empregado();
    e.nascimento = QDate(1988, 7, 3); // the month after the competence
    e.obs[0] = QStringLiteral("PRIMEIRA OBSERVACAO");
    e.obs[2] = QStringLiteral("TERCEIRA OBSERVACAO");
    const ReciboFerias r = reciboFerias(e, linhasGolden(), entradas(QStringLiteral("T01")), itens(), {}, 8,
                                        {{QStringLiteral("T01"), QStringLiteral("22.333.444/0001-55")}});
    OpcoesReciboFerias o = opcoes();
    o.juntos = false;
    o.periodo.faltas = 3;
    const auto faixa = [](int fai, int fas, double di12) {
        kx::payroll::FaixaFaltas f;
        f.fai = fai;
        f.fas = fas;
        f.di[11] = di12;
        return f;
    };
    o.faixasFaltas = {faixa(0, 5, 30), faixa(6, 14, 24)};
    o.covidRecibo = true;
    o.covidAviso = true;
    o.vias = 2;
    const kx::print::TextPrintJob job = imprime(r, o);
    // Two copies, each receipt and notice on pages of their own.
    ASSERT_EQ(job.pageCount(), 4);
    EXPECT_TRUE(job.lineText(3, 2).contains(QStringLiteral("RECIBO DE FERIAS")));
    EXPECT_TRUE(job.lineText(2, 2).contains(QStringLiteral("AVISO DE FERIAS")));
    golden(job, QStringLiteral("ferias_separados.txt"));
}

TEST(VacationReceiptTest, EveryCodePrintedAndSummedPastEleven)
{
    // Thirteen codes: the last two are in the rows and in every total.
    TabelaItens t = itens();
    QList<LinhaResultado> linhas = linhasGolden();
    for (const char *c : {"700", "701", "702", "703"}) {
        t.insere(item(c, QStringLiteral("EXTRA ") + c, "R", true));
        linhas << linha(c, 10.01);
    }
    std::sort(linhas.begin(), linhas.end(), [](const auto &a, const auto &b) { return a.codch < b.codch; });
    const ReciboFerias r = reciboFerias(empregado(), linhas, entradas(), t, {}, 8);
    ASSERT_EQ(r.codigos.size(), 13);
    const kx::print::TextPrintJob job = imprime(r, opcoes());
    const QString texto = job.plainText();
    for (const CodigoFerias &c : r.codigos)
        EXPECT_TRUE(texto.contains(QStringLiteral("| ") + c.codch + QStringLiteral(" | "))) << c.codch.toStdString();
    EXPECT_EQ(centavosFerias(r.figuras.figuras.proventos), 305720 + 4004);
    EXPECT_TRUE(texto.contains(FormatFloat(QStringLiteral("#,##0.00"), 3057.20 + 40.04)));
    // The copy is two rows longer: it fills the page.
    EXPECT_EQ(job.pageCount(), 1);
    EXPECT_TRUE(job.lineText(1, 66).startsWith(QStringLiteral("     ==========")));
}

TEST(VacationReceiptTest, NetIsPrintedEarningsLessDeductionsToTheCent)
{
    // Random codes and cents: the rows printed add up to the totals and net.
    QRandomGenerator rng(20250607);
    for (int rodada = 0; rodada < 40; ++rodada) {
        TabelaItens t;
        QList<LinhaResultado> linhas;
        const int n = 1 + int(rng.bounded(25));
        for (int i = 0; i < n; ++i) {
            const QString cod = QStringLiteral("%1").arg(100 + i * 7, 3, 10, QLatin1Char('0'));
            const bool desconto = rng.bounded(3) == 0;
            t.insere(item(cod, QStringLiteral("ITEM ") + cod, desconto ? "D" : "R", rng.bounded(2) == 0));
            for (int k = 0, lines = 1 + int(rng.bounded(3)); k < lines; ++k)
                linhas << linha(cod, double(rng.bounded(500000)) / 100);
        }
        const ReciboFerias r = reciboFerias(empregado(), linhas, entradas(), t, {}, 8);
        const kx::print::TextPrintJob job = imprime(r, opcoes());
        qint64 venc = 0, desc = 0;
        int impressos = 0;
        for (int p = 1; p <= job.pageCount(); ++p)
            for (int l = 1; l <= 66; ++l) {
                const QString row = job.lineText(p, l);
                if (row.size() < 95 || row.mid(5, 2) != QLatin1String("| ") || row.at(10) != QLatin1Char(' ')
                    || row.mid(11, 2) != QLatin1String("| ") || !row.at(7).isDigit())
                    continue;
                bool ehDesconto = false;
                const qint64 v = centavosFerias(valorImpresso(row, ehDesconto));
                (ehDesconto ? desc : venc) += v;
                ++impressos;
            }
        EXPECT_EQ(impressos, n);
        EXPECT_EQ(venc, centavosFerias(r.figuras.figuras.proventos));
        EXPECT_EQ(desc, centavosFerias(r.figuras.figuras.descontos));
        EXPECT_EQ(venc - desc, centavosFerias(r.figuras.figuras.liquido()));
    }
}

namespace {

EmpresaA4 empresaA4()
{
    EmpresaA4 e;
    e.cadastro = empresa();
    e.inscricaoEstadual = QStringLiteral("123.456.789.110");
    return e;
}

// The texts of a page from the slot area's top to its bottom, by slot.
QStringList slot(const kx::report::ReportDocument &doc, int pagina, int n)
{
    QStringList t;
    const double y = 196 + (n - 1) * 14;
    for (const kx::report::ReportElement &el : doc.page(pagina).elements)
        if (el.kind == kx::report::ReportElement::Text && qAbs(el.rect.top() - y) < 0.5 && !el.text.isEmpty())
            t << el.text;
    return t;
}

bool temTexto(const kx::report::ReportDocument &doc, int pagina, const QString &texto)
{
    return doc.pageTexts(pagina).contains(texto);
}

} // namespace

TEST(VacationReceiptA4Test, OnePageWithReceiptAndNotice)
{
    const ReciboFerias r = reciboFerias(empregado(), linhasGolden(), entradas(), itens(), {}, 8);
    kx::report::ReportDocument doc;
    desenhaReciboFeriasA4(doc, empresaA4(), r, entradas(), opcoes());
    ASSERT_EQ(doc.pageCount(), 1);
    // Earnings from slot 1, an empty slot, then the deductions.
    EXPECT_EQ(slot(doc, 1, 1), (QStringList{"020", "FÉRIAS NORMAIS", "15,00", "1.500,00"}));
    EXPECT_EQ(slot(doc, 1, 5), (QStringList{"160", "VALE CULTURA(Informativo)", "0,00"}));
    EXPECT_TRUE(slot(doc, 1, 6).isEmpty());
    // The INSS rate is blanked; the IRRF bracket is a figure.
    EXPECT_EQ(slot(doc, 1, 7), (QStringList{"501", "INSS FÉRIAS", "213,13"}));
    EXPECT_TRUE(temTexto(doc, 1, QStringLiteral("7,5")));
    for (const char *v : {"3.057,20", "1.108,80", "1.948,40", "3.000,00", "2.307,20", "184,58", "3.157,20"})
        EXPECT_TRUE(temTexto(doc, 1, QString::fromLatin1(v))) << v;
    EXPECT_TRUE(temTexto(doc, 1, QStringLiteral("CAMPINAS - SP, 06/06/2025")));
    EXPECT_TRUE(temTexto(doc, 1, QStringLiteral("Comunicação a(o) Sr.(a) JOANA DE SOUZA")));
    EXPECT_TRUE(temTexto(doc, 1, QStringLiteral("PADARIA SAO JOAO LTDA")));
    EXPECT_FALSE(temTexto(doc, 1, QStringLiteral("TOMADOR :")));
}

TEST(VacationReceiptA4Test, NineteenSlotsAndMoreGoOnToAContinuationPage)
{
    TabelaItens t = itens();
    QList<LinhaResultado> linhas = linhasGolden();
    // 15 earnings and 4 deductions: 20 slots with the empty one.
    for (int i = 0; i < 10; ++i) {
        const QString c = QStringLiteral("1%1").arg(70 + i);
        t.insere(item(c, QStringLiteral("EXTRA ") + c, "R", true));
        linhas << linha(c, 1.00);
    }
    std::sort(linhas.begin(), linhas.end(), [](const auto &a, const auto &b) { return a.codch < b.codch; });
    const ReciboFerias r = reciboFerias(empregado(), linhas, entradas(), t, {}, 8);
    ASSERT_EQ(r.codigos.size(), 19);
    kx::report::ReportDocument doc;
    desenhaReciboFeriasA4(doc, empresaA4(), r, entradas(), opcoes());
    ASSERT_EQ(doc.pageCount(), 2);
    EXPECT_EQ(slot(doc, 1, 19), QStringList{"Continua..."});
    EXPECT_EQ(slot(doc, 2, 1), QStringList{"Continuação..."});
    // No code lost: each one once over both pages.
    QStringList codigos;
    for (int p = 1; p <= 2; ++p)
        for (int s = 1; s <= 19; ++s)
            if (const QStringList x = slot(doc, p, s); !x.isEmpty() && x.first().size() == 3)
                codigos << x.first();
    QStringList esperado;
    for (const CodigoFerias &c : r.codigos)
        esperado << c.codch;
    EXPECT_EQ(codigos, esperado);
    // Totals of every code on the last page only.
    EXPECT_FALSE(temTexto(doc, 1, QStringLiteral("3.067,20")));
    EXPECT_TRUE(temTexto(doc, 2, QStringLiteral("3.067,20")));
}

TEST(VacationReceiptA4Test, TwoEmployeesEachFromTheirOwnFirstLine)
{
    TabelaItens t = itens();
    QList<LinhaResultado> muitas = linhasGolden();
    for (int i = 0; i < 12; ++i) {
        const QString c = QStringLiteral("1%1").arg(70 + i);
        t.insere(item(c, QStringLiteral("EXTRA ") + c, "R", true));
        muitas << linha(c, 1.00);
    }
    std::sort(muitas.begin(), muitas.end(), [](const auto &a, const auto &b) { return a.codch < b.codch; });
    EmpregadoContraCheque outro = empregado();
    outro.mat = QStringLiteral("00008");
    outro.empregado = QStringLiteral("CARLOS LIMA");
    kx::report::ReportDocument doc;
    desenhaReciboFeriasA4(doc, empresaA4(), reciboFerias(empregado(), muitas, entradas(), t, {}, 8), entradas(),
                          opcoes());
    ASSERT_EQ(doc.pageCount(), 2);
    desenhaReciboFeriasA4(doc, empresaA4(), reciboFerias(outro, linhasGolden(), entradas(), t, {}, 8), entradas(),
                          opcoes());
    ASSERT_EQ(doc.pageCount(), 3);
    EXPECT_EQ(slot(doc, 3, 1).value(0), QStringLiteral("020"));
    EXPECT_TRUE(temTexto(doc, 3, QStringLiteral("CARLOS LIMA")));
}

TEST(VacationReceiptA4Test, SectorInsteadOfTakerAndTheNotes)
{
    EmpresaA4 e = empresaA4();
    e.cadastro.codrec = QStringLiteral("115");
    e.cadastro.marcaCcusto = QStringLiteral("S");
    EmpregadoContraCheque emp = empregado();
    emp.codCcusto = QStringLiteral("CC-07");
    emp.conta = QStringLiteral("12345-6");
    emp.agencia = QStringLiteral("0001");
    emp.banco = QStringLiteral("001");
    emp.nascimento = QDate(1990, 7, 15);
    emp.obs[1] = QStringLiteral(" PAGAR NA SEXTA ");
    OpcoesReciboFerias o = opcoes();
    o.imprimeConta = true;
    const ReciboFerias r = reciboFerias(emp, linhasGolden(), entradas(QStringLiteral("T01")), itens(), {}, 8);
    kx::report::ReportDocument doc;
    desenhaReciboFeriasA4(doc, e, r, entradas(QStringLiteral("T01")), o);
    EXPECT_TRUE(temTexto(doc, 1, QStringLiteral("  SETOR :")));
    EXPECT_TRUE(temTexto(doc, 1, QStringLiteral("CC-07")));
    EXPECT_EQ(notasFerias(emp, o), (QStringList{"Conta Bancária: 001 - 0001 / 12345-6",
                                                "Especialmente no dia: 15/07, PARABENS!", "PAGAR NA SEXTA"}));
    o.imprimeConta = false;
    emp.conta.clear();
    EXPECT_EQ(notasFerias(emp, o).size(), 2);
}

TEST(VacationReceiptA4Test, PagePinned)
{
    EmpregadoContraCheque e = empregado();
    e.obs[0] = QStringLiteral("FERIAS COLETIVAS DE JULHO");
    OpcoesReciboFerias o = opcoes();
    o.covidRecibo = true;
    o.covidAviso = true;
    const ReciboFerias r = reciboFerias(e, linhasGolden(), entradas(QStringLiteral("T01")), itens(), {}, 8);
    kx::report::ReportDocument doc;
    desenhaReciboFeriasA4(doc, empresaA4(), r, entradas(QStringLiteral("T01")), o);
    if (qEnvironmentVariableIsSet("KORDEX_FERIAS_PNG"))
        doc.pageImage(1, 96).save(qEnvironmentVariable("KORDEX_FERIAS_PNG"));
    goldenTexto(doc.dump(), QStringLiteral("ferias_a4.dump"));
}
