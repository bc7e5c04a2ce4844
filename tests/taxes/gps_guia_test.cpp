#include "platform/print/TextPrintJob.h"
#include "platform/report/ReportDocument.h"
#include "taxes/GpsGuia.h"

#include "golden.h"

#include <QFile>

using namespace kx::taxes;

namespace {

GuiaGps exemplo()
{
    GuiaGps g;
    g.codigo = QStringLiteral("2100");
    g.competencia = QStringLiteral("03/2024");
    g.identificador = QStringLiteral("20.000.000/0001-20");
    g.cpfCnpj = g.identificador;
    g.nome = QStringLiteral("GUIA & FILHOS LTDA");
    g.fone = QStringLiteral("(19)3232-1234 (19)9999-8888");
    g.endereco = QStringLiteral("RUA DAS FLORES, 10-SALA 2");
    g.bairro = QStringLiteral("CENTRO");
    g.cidade = QStringLiteral("CAMPINAS");
    g.estado = QStringLiteral("SP");
    g.cep = QStringLiteral("13010-000");
    g.vencimento = QStringLiteral("19/04/2024");
    g.observacao = QStringLiteral("ACM  02");
    g.descricao7 = QStringLiteral("SENAR");
    g.campo6 = 1234.56;
    g.valor7 = 10;
    g.valor9 = 345.67;
    g.campo10 = 12.34;
    g.total = 1602.57;
    g.tomador = TomadorGuia::Marcado;
    g.codTomador = QStringLiteral("0001");
    g.razaoTomador = QStringLiteral("CONSTRUTORA ALFA");
    return g;
}

CamposGuia campos(double inss, double inssRet, double out1, double out2, double outEnt, double multa, double juros,
                  double compRest)
{
    CamposGuia c;
    c.vrInss = paraMoeda(inss);
    c.vrInssRet = paraMoeda(inssRet);
    c.outVr1 = paraMoeda(out1);
    c.outVr2 = paraMoeda(out2);
    c.outEnt = paraMoeda(outEnt);
    c.multa = paraMoeda(multa);
    c.juros = paraMoeda(juros);
    c.compRest = paraMoeda(compRest);
    return c;
}

} // namespace

TEST(GpsGuia, AvulsoEditorDrawsTwoSlipsAroundTheCutLine)
{
    kx::print::TextPrintJob job;
    escreveGpsAvulso(job, exemplo());
    EXPECT_EQ(job.pageCount(), 1);
    EXPECT_EQ(job.linesPerPage(), 66);
    EXPECT_EQ(job.columns(), 160);
    EXPECT_EQ(job.plainTextBytes(), goldenTaxes(QStringLiteral("gps_avulso.txt")));

    // The first slip ends at line 29, the cut stands at 33, the second slip
    // runs from 35 to 63 the same as the first.
    EXPECT_TRUE(job.lineText(1, 29).contains(QStringLiteral("CONSTRUTORA ALFA")));
    EXPECT_TRUE(job.lineText(1, 30).isEmpty());
    EXPECT_TRUE(job.lineText(1, 33).startsWith(QStringLiteral("  > - -")));
    EXPECT_TRUE(job.lineText(1, 34).isEmpty());
    for (int linha = 1; linha <= 29; ++linha)
        EXPECT_EQ(job.lineText(1, linha), job.lineText(1, linha + 34)) << linha;
    EXPECT_TRUE(job.lineText(1, 64).isEmpty());
    // Every frame line is the 132 characters after the margin.
    for (int linha = 5; linha <= 29; ++linha)
        EXPECT_EQ(job.lineText(1, linha).size(), 134) << linha;
}

TEST(GpsGuia, AvulsoEditorCutsLongTexts)
{
    GuiaGps g = exemplo();
    g.nome = QString(70, QLatin1Char('N'));
    g.endereco = QString(70, QLatin1Char('E'));
    g.descricao7 = QString(40, QLatin1Char('D'));
    g.vencimento = QString(80, QLatin1Char('X'));
    g.observacao = QString(80, QLatin1Char('O'));
    g.identificador = QString(30, QLatin1Char('9'));
    g.tomador = TomadorGuia::NaoMarcado;
    kx::print::TextPrintJob job;
    escreveGpsAvulso(job, g);
    for (int linha = 5; linha <= 29; ++linha)
        EXPECT_EQ(job.lineText(1, linha).size(), 134) << linha;
    EXPECT_EQ(job.lineText(1, 12).count(QLatin1Char('N')), 62);
    EXPECT_EQ(job.lineText(1, 13).count(QLatin1Char('E')), 62);
    EXPECT_EQ(job.lineText(1, 15).count(QLatin1Char('D')), 32);
    EXPECT_EQ(job.lineText(1, 25).count(QLatin1Char('X')), 67 - 20);
    EXPECT_EQ(job.lineText(1, 27).count(QLatin1Char('O')), 67);
    // The identifier stops where the line reaches 130 characters.
    EXPECT_EQ(job.lineText(1, 11).count(QLatin1Char('9')), 130 - 112);
    // An unmarked service taker leaves the blank frame lines.
    EXPECT_FALSE(job.plainText().contains(QStringLiteral("Tomador")));
    EXPECT_EQ(job.lineText(1, 28), QStringLiteral("  |") + QString(69, QLatin1Char(' ')) + QLatin1Char('|') +
                                        QString(60, QLatin1Char(' ')) + QLatin1Char('|'));
}

TEST(GpsGuia, ContinuoPlacesValuesInColumns68To85)
{
    kx::print::TextPrintJob job;
    escreveGpsContinuo(job, exemplo());
    EXPECT_EQ(job.linesPerPage(), 24);
    EXPECT_EQ(job.columns(), 96);
    EXPECT_EQ(job.plainTextBytes(), goldenTaxes(QStringLiteral("gps_continuo.txt")));
    EXPECT_EQ(job.lineText(1, 7).mid(67, 18), QStringLiteral("          1.234,56"));
    EXPECT_EQ(job.lineText(1, 11).mid(67, 18), QStringLiteral("              0,00"));
    EXPECT_EQ(job.lineText(1, 17).mid(67), QStringLiteral("          1.602,57"));
    EXPECT_EQ(job.lineText(1, 20).mid(33), QStringLiteral("Tomador : 0001"));

    // Without a marked service taker neither its name nor its code is printed.
    for (TomadorGuia t : {TomadorGuia::NaoMarcado, TomadorGuia::Nenhum}) {
        GuiaGps g = exemplo();
        g.tomador = t;
        g.nome = QString(120, QLatin1Char('N'));
        kx::print::TextPrintJob outro;
        escreveGpsContinuo(outro, g);
        EXPECT_TRUE(outro.lineText(1, 12).isEmpty());
        EXPECT_TRUE(outro.lineText(1, 20).isEmpty());
        EXPECT_TRUE(outro.lineText(1, 18).startsWith(QString(33, QLatin1Char(' ')) + QStringLiteral("VENC: 19/04/2024")));
        // Nothing runs past the form's 96 columns.
        EXPECT_EQ(outro.lineText(1, 8).size(), 96);
    }
}

TEST(GpsGuia, A4SlipShowsTwoCopiesAndLeavesZeroBoxesEmpty)
{
    GuiaGps g = exemplo();
    g.competencia = competenciaImpressa(QStringLiteral("12/2024"), DecimoTerceiro);
    kx::report::ReportDocument doc;
    escreveGpsA4(doc, g);
    ASSERT_EQ(doc.pageCount(), 1);
    const QStringList textos = doc.pageTexts(1);
    EXPECT_EQ(textos.count(QStringLiteral("13/2024")), 2);
    EXPECT_EQ(textos.count(QStringLiteral("GUIA & FILHOS LTDA")), 2);
    EXPECT_EQ(textos.count(QStringLiteral("7 - SENAR")), 2);
    EXPECT_EQ(textos.count(QStringLiteral("      1.234,56")), 2); // field 6
    EXPECT_EQ(textos.count(QStringLiteral("         10,00")), 2); // field 7
    EXPECT_EQ(textos.count(QStringLiteral("        345,67")), 2); // field 9
    EXPECT_EQ(textos.count(QStringLiteral("         12,34")), 2); // field 10
    EXPECT_EQ(textos.count(QStringLiteral("      1.602,57")), 2); // field 11
    const QString dump = doc.pageDump(1);
    EXPECT_TRUE(dump.contains(QStringLiteral("13/2024"))) << dump.toStdString();

    // Fields 7, 8 and 10 of 0 leave their boxes empty; field 9 of 0 shows.
    g.valor7 = 0;
    g.campo10 = 0;
    kx::report::ReportDocument zeros;
    escreveGpsA4(zeros, g);
    const QStringList vazios = zeros.pageTexts(1);
    EXPECT_EQ(vazios.count(QStringLiteral("         10,00")), 0);
    EXPECT_EQ(vazios.count(QStringLiteral("         12,34")), 0);
    EXPECT_EQ(vazios.count(QStringLiteral("          0,00")), 0);
    EXPECT_EQ(vazios.count(QStringLiteral("        345,67")), 2);
    g.valor9 = 0;
    kx::report::ReportDocument semOutras;
    escreveGpsA4(semOutras, g);
    EXPECT_EQ(semOutras.pageTexts(1).count(QStringLiteral("          0,00")), 2);
}

TEST(GpsGuia, CompetencePrinted)
{
    EXPECT_EQ(competenciaImpressa(QStringLiteral("12/2024"), DecimoTerceiro), QStringLiteral("13/2024"));
    EXPECT_EQ(competenciaImpressa(QStringLiteral("12/2024"), Normal), QStringLiteral("12/2024"));
    EXPECT_EQ(competenciaImpressa(QStringLiteral("11/2024"), DecimoTerceiro), QStringLiteral("11/2024"));
}

TEST(GpsGuia, PaymentCodeOfASlipForOtherEntitiesAlone)
{
    struct Caso
    {
        double total, outEnt;
        const char *documento, *antes, *depois;
    } casos[] = {
        {300, 300, "20.000.000/0001-20", "2100", "2119"},
        {300, 300, "12.345.678901/12", "2100", "2216"}, // a CEI of 16 characters
        {300, 300, "123.456.789-01", "2100", "2100"},
        {300.01, 300, "20.000.000/0001-20", "2100", "2100"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(codigoOutrasEntidades(paraMoeda(c.total), paraMoeda(c.outEnt), QLatin1String(c.documento),
                                        QLatin1String(c.antes)),
                  QLatin1String(c.depois))
            << c.documento;
}

TEST(GpsGuia, TotalsWhenAValueIsLeft)
{
    EmpresaGps empresa;
    empresa.codGps = QStringLiteral("2208");
    // Field 9 with a negative total and other entities: those alone, under 2119.
    const TotalCodigo negativo = totalCampo9(campos(100, -50, 10, 20, 30, 1, 2, 100), empresa);
    EXPECT_EQ(negativo.codigo, QStringLiteral("2119"));
    EXPECT_EQ(negativo.total, paraMoeda(63));
    // A non-negative total keeps the company's code, or 2003/2100 without one.
    const TotalCodigo positivo = totalCampo9(campos(100, 100, 10, 20, 30, 1, 2, 50), empresa);
    EXPECT_EQ(positivo.codigo, QStringLiteral("2208"));
    EXPECT_EQ(positivo.total, paraMoeda(113));
    empresa.codGps.clear();
    empresa.codTrib = QStringLiteral("Y");
    EXPECT_EQ(totalCampo9(campos(100, 100, 0, 0, 0, 0, 0, 0), empresa).codigo, QStringLiteral("2003"));
    empresa.codTrib = QStringLiteral("R");
    EXPECT_EQ(totalCampo9(campos(100, 100, 0, 0, 0, 0, 0, 0), empresa).codigo, QStringLiteral("2100"));
    // A negative total without other entities keeps the company's code.
    EXPECT_EQ(totalCampo9(campos(100, -50, 0, 0, 0, 0, 0, 0), empresa).codigo, QStringLiteral("2100"));

    // The INSS after retention is counted once, whether or not the retention changed it.
    EXPECT_EQ(totalCampo7(campos(1000, 800, 10, 20, 30, 1, 2, 50)), paraMoeda(813));
    EXPECT_EQ(totalCampo7(campos(800, 800, 10, 20, 30, 1, 2, 50)), paraMoeda(813));
    // Field 8 and the INSS after retention leave by the same rule (the slip's
    // boxes add up: GpsTest.AnyValueLeftKeepsTheSlipsBoxesAddingUpToItsTotal).
    // Fields 6 and 10.
    EXPECT_DOUBLE_EQ(campo6(campos(1000, 800, 0, 0, 0, 1.25, 2.5, 50.5)), 749.5);
    EXPECT_DOUBLE_EQ(campo10(campos(1000, 800, 0, 0, 0, 1.25, 2.5, 50.5)), 3.75);
}

TEST(GpsGuia, OnePersonOfTheEmployeeRegister)
{
    const QHash<QString, ItemGps> itens{{QStringLiteral("001"), {QStringLiteral("S"), QStringLiteral("S"), QStringLiteral("SA")}},
                                        {QStringLiteral("501"), {QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("IN")}},
                                        {QStringLiteral("502"), {QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("IA")}}};
    const QList<LinhaPessoa> linhas{{QStringLiteral("001"), 2000, QStringLiteral("N")},
                                    {QStringLiteral("001"), 500, QStringLiteral("D")}, // 13th salary: no base
                                    {QStringLiteral("501"), 220, QStringLiteral("N")},
                                    {QStringLiteral("502"), 5.5, QStringLiteral("N")},
                                    {QStringLiteral("999"), 700, QStringLiteral("N")}}; // no such item
    EmpresaGps empresa;
    const TaxasFpas fpas{true, 20, 5.8};
    struct Caso
    {
        const char *cat;
        double base;
    } casos[] = {{"701", 2000}, {"779", 2000}, {"780", 0}, {"700", 0}, {"101", 0}};
    for (const Caso &c : casos) {
        const CalculoPessoa p = calculaPessoa(linhas, itens, QLatin1String(c.cat), empresa, fpas, true);
        EXPECT_TRUE(p.temLinhas);
        EXPECT_DOUBLE_EQ(p.baseAutonomos, c.base) << c.cat;
        EXPECT_DOUBLE_EQ(p.segurado, 225.5) << c.cat; // IN and IA whatever the category
        EXPECT_DOUBLE_EQ(p.parteEmpresa, c.base * 0.2) << c.cat;
    }
    // Without the employer's part, without the FPAS, or with the payroll exonerated.
    EXPECT_DOUBLE_EQ(calculaPessoa(linhas, itens, QStringLiteral("701"), empresa, fpas, false).parteEmpresa, 0);
    EXPECT_DOUBLE_EQ(calculaPessoa(linhas, itens, QStringLiteral("701"), empresa, {}, true).parteEmpresa, 0);
    empresa.perDesfol = 100;
    EXPECT_DOUBLE_EQ(calculaPessoa(linhas, itens, QStringLiteral("701"), empresa, fpas, true).parteEmpresa, 0);
    EXPECT_FALSE(calculaPessoa({}, itens, QStringLiteral("701"), empresa, fpas, true).temLinhas);
}
