#include "office/ReciboA4.h"
#include "office/ReciboTexto.h"
#include "platform/print/TextPrintJob.h"
#include "platform/report/ReportDocument.h"

#include <gtest/gtest.h>

using kx::office::ReciboImpresso;
using kx::office::ReciboTexto;
using kx::print::PrinterMode;
using kx::print::TextPrintJob;

namespace {

ReciboImpresso exemplo()
{
    ReciboImpresso r;
    r.titulo = QStringLiteral("RECIBO DE HONORARIOS CONTABEIS");
    r.numero = QStringLiteral("00007");
    r.cp = QStringLiteral("03/2024");
    r.nomeEmitente = QStringLiteral("PADARIA SAO JOAO LTDA");
    r.inscEmitente = QStringLiteral("22.333.444/0001-55");
    r.enderecoEmitente = QStringLiteral("AV BRASIL, 10 , CENTRO, SERRA, ES");
    r.nomeFavorecido = QStringLiteral("ANTONIO CONTADOR DE SOUZA FILHO E NETO DA SILVA");
    r.inscFavorecido = QStringLiteral("123.456.789-09");
    r.enderecoFavorecido = QStringLiteral("RUA DO CONTADOR, 100 , CENTRO, VITORIA, ES");
    r.pisNit = QStringLiteral("120.12345.67-8");
    r.dependentes = QStringLiteral("2");
    r.rendimentos[0] = {QStringLiteral("HONORARIO CONTABIL  "), 1000};
    r.rendimentos[1] = {QStringLiteral("SEM VALOR"), 0};
    r.descontos[0] = {QStringLiteral("INSS RETENCAO 11%"), 110};
    r.descontos[1] = {QString(), 12345.6};
    r.totalRendimentos = 1000;
    r.totalDescontos = 12455.6;
    r.liquido = -11455.6;
    r.extenso = QStringLiteral("Oitocentos e Noventa Reais");
    r.referente = QStringLiteral("Proveniente de Servicos Contabeis, com descontos exigidos em lei.          ");
    r.cidade = QStringLiteral("SERRA");
    r.estado = QStringLiteral("ES");
    return r;
}

const QString Margem(9, QLatin1Char(' '));

// Framed text from column 12 to 92.
QString emMoldura(const QString &t)
{
    return Margem + QStringLiteral("| ") + t.leftJustified(81, QLatin1Char(' '), true) + QStringLiteral(" |");
}

QString regra()
{
    return Margem + QString(85, QLatin1Char('='));
}

QString tracos()
{
    return Margem + QLatin1Char('|') + QString(83, QLatin1Char('-')) + QLatin1Char('|');
}

QString branca()
{
    return Margem + QLatin1Char('|') + QString(83, QLatin1Char(' ')) + QLatin1Char('|');
}

QString corte()
{
    QString s = QStringLiteral(">");
    for (int i = 0; i < 42; ++i)
        s += QStringLiteral("- ");
    return Margem + s + QLatin1Char('<');
}

// One copy as the layout prints it, line 0 first ("" where nothing is printed).
QStringList via(bool autorizacao)
{
    QStringList l;
    l << regra()
      << emMoldura(QStringLiteral("RECIBO DE HONORARIOS CONTABEIS     00007                                 03/2024"))
      << tracos()
      << emMoldura(QStringLiteral("FONTE PAGADORA: PADARIA SAO JOAO LTDA                CNPJ: 22.333.444/0001-55"))
      << emMoldura(QStringLiteral("ENDERECO: AV BRASIL, 10 , CENTRO, SERRA, ES")) << branca()
      << emMoldura(QStringLiteral("FAVORECIDO....: ANTONIO CONTADOR DE SOUZA FILHO E NE CPF: 123.456.789-09"))
      << emMoldura(QStringLiteral("ENDERECO: RUA DO CONTADOR, 100 , CENTRO, VITORIA, ES"))
      << emMoldura(QStringLiteral("No. INSC. INSS: 120.12345.67-8    Qtd Depend: 2"))
      << Margem + QStringLiteral("|---------------RENDIMENTOS---------------|-----------------DESCONTOS---------------|")
      << Margem + QStringLiteral("| HONORARIO CONTABIL             1.000,00 | INSS RETENCAO 11%                110,00 |")
      << Margem + QStringLiteral("|                                         |                               12.345,60 |");
    for (int i = 0; i < 3; ++i)
        l << Margem + QLatin1Char('|') + QString(41, QLatin1Char(' ')) + QLatin1Char('|') + QString(41, QLatin1Char(' '))
                 + QLatin1Char('|');
    l << Margem + QStringLiteral("|                          -------------- |                          -------------- |")
      << Margem + QStringLiteral("| TOTAL REND. BRUTO R$           1.000,00 | TOT DE DESCONTO R$            12.455,60 |")
      << tracos() << emMoldura(QStringLiteral("Recebi a importancia liquida supra de R$      -11.455,60"))
      << emMoldura(QStringLiteral("(Oitocentos e Noventa Reais)")) << branca()
      << emMoldura(QStringLiteral("Proveniente de Servicos Contabeis, com descontos exigidos em lei.")) << tracos();
    if (autorizacao)
        l << emMoldura(QStringLiteral("Autorizo ao Sr(a)________________________________________________________________"))
          << emMoldura(QStringLiteral("a receber a importancia liquida discriminada nesta ordem de pagamento."))
          << branca()
          << emMoldura(QStringLiteral("________________________________________ ________________________________________"))
          << emMoldura(QStringLiteral("           Autorizado por                        ASSINATURA DO FAVORECIDO"));
    else
        l << emMoldura(QStringLiteral("Declaro ter recebido a importancia liquida discriminada neste recibo. Para  maior"))
          << emMoldura(QStringLiteral("clareza e devidos fins de direito firmo o presente.")) << branca()
          << emMoldura(QStringLiteral("                                         ________________________________________"))
          << emMoldura(QStringLiteral("                                                 ASSINATURA DO FAVORECIDO"));
    l << emMoldura(QStringLiteral("          SERRA-ES, .../.../.....")) << regra();
    return l;
}

// The job's pages, line by line from 1.
QList<QStringList> paginas(const TextPrintJob &job)
{
    QList<QStringList> p;
    for (int pg = 1; pg <= job.pageCount(); ++pg) {
        QStringList linhas;
        for (int l = 1; l <= job.linesPerPage(); ++l)
            linhas << job.lineText(pg, l);
        p << linhas;
    }
    return p;
}

QString semFim(QString s)
{
    while (s.endsWith(QLatin1Char(' ')))
        s.chop(1);
    return s;
}

// The copy expected from `linha` on, and nothing else on the page's other lines.
void confere(const QStringList &pagina, const QList<QPair<int, QStringList>> &blocos, int linhaCorte = 0)
{
    QStringList esperado(pagina.size());
    for (const auto &[inicio, linhas] : blocos)
        for (int i = 0; i < linhas.size(); ++i)
            esperado[inicio - 1 + i] = semFim(linhas.at(i));
    if (linhaCorte > 0)
        esperado[linhaCorte - 1] = corte();
    for (int i = 0; i < pagina.size(); ++i)
        EXPECT_EQ(pagina.at(i).toStdString(), esperado.at(i).toStdString()) << "line " << i + 1;
}

TextPrintJob job(PrinterMode modo)
{
    TextPrintJob j;
    j.setMode(modo);
    return j;
}

} // namespace

TEST(ReciboTextoTest, TwoCopiesOnAGraphicPrinterShareOneSheetWithTheCutLine)
{
    TextPrintJob j = job(PrinterMode::Graphic);
    ReciboTexto::escreve(j, exemplo(), 2);
    EXPECT_EQ(j.linesPerPage(), 66);
    EXPECT_EQ(j.columns(), 96);
    EXPECT_TRUE(j.foldAccents());
    const auto p = paginas(j);
    ASSERT_EQ(p.size(), 1);
    confere(p[0], {{1, via(false)}, {35, via(false)}}, 32);
}

TEST(ReciboTextoTest, AnAuthorisationGoesOnTheFirstCopyOnly)
{
    ReciboImpresso r = exemplo();
    r.autorizacao = true;
    TextPrintJob j = job(PrinterMode::Graphic);
    ReciboTexto::escreve(j, r, 2);
    const auto p = paginas(j);
    ASSERT_EQ(p.size(), 1);
    confere(p[0], {{1, via(true)}, {35, via(false)}}, 32);
}

TEST(ReciboTextoTest, FourCopiesTakeTwoSheetsAndEpsonPagesOneCopyEach)
{
    TextPrintJob grafica = job(PrinterMode::Graphic);
    ReciboTexto::escreve(grafica, exemplo(), 4);
    auto p = paginas(grafica);
    ASSERT_EQ(p.size(), 2);
    for (const QStringList &pagina : p)
        confere(pagina, {{1, via(false)}, {35, via(false)}}, 32);

    TextPrintJob epson = job(PrinterMode::EpsonText);
    ReciboTexto::escreve(epson, exemplo(), 2);
    EXPECT_EQ(epson.linesPerPage(), 33);
    p = paginas(epson);
    ASSERT_EQ(p.size(), 2);
    confere(p[0], {{1, via(false)}}, 32);
    confere(p[1], {{1, via(false)}});

    // A third copy would run past the 33 lines: it opens a page of its own.
    TextPrintJob tres = job(PrinterMode::EpsonText);
    ReciboTexto::escreve(tres, exemplo(), 3);
    p = paginas(tres);
    ASSERT_EQ(p.size(), 3);
    confere(p[2], {{1, via(false)}});

    TextPrintJob nenhuma = job(PrinterMode::Graphic);
    ReciboTexto::escreve(nenhuma, exemplo(), 0);
    EXPECT_TRUE(nenhuma.isOpen());
    EXPECT_TRUE(nenhuma.lineText(1, 1).isEmpty());
}

TEST(ReciboTextoTest, DocumentsByTheirLengthAndNamesCutAt36)
{
    const struct
    {
        const char *documento;
        const char *emitente;  // "" when the row stays unprinted
        const char *favorecido;
    } casos[] = {
        {"22.333.444/0001-55", "FONTE PAGADORA: PADARIA                              CNPJ: 22.333.444/0001-55",
         "FAVORECIDO....: FULANO                               CNPJ: 22.333.444/0001-55"},
        {"12.345.67890/12", "", "FAVORECIDO....: FULANO"},
        {"12.345.67890/123", "FONTE PAGADORA: PADARIA                              CEI: 12.345.67890/123",
         "FAVORECIDO....: FULANO                               CEI: 12.345.67890/123"},
        {"123.456.789-09", "FONTE PAGADORA: PADARIA                              CPF: 123.456.789-09",
         "FAVORECIDO....: FULANO                               CPF: 123.456.789-09"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.documento);
        ReciboImpresso r = exemplo();
        r.nomeEmitente = QStringLiteral("PADARIA");
        r.nomeFavorecido = QStringLiteral("FULANO");
        r.inscEmitente = r.inscFavorecido = QLatin1String(c.documento);
        TextPrintJob j = job(PrinterMode::Graphic);
        ReciboTexto::escreve(j, r, 1);
        const QString emitente = QLatin1String(c.emitente);
        EXPECT_EQ(j.lineText(1, 4), emitente.isEmpty() ? QString() : emMoldura(emitente));
        EXPECT_EQ(j.lineText(1, 7), emMoldura(QLatin1String(c.favorecido)));
    }
    // a text longer than the frame is cut at column 92
    ReciboImpresso r = exemplo();
    r.referente = QString(100, QLatin1Char('x'));
    TextPrintJob j = job(PrinterMode::Graphic);
    ReciboTexto::escreve(j, r, 1);
    EXPECT_EQ(j.lineText(1, 22), Margem + QStringLiteral("| ") + QString(81, QLatin1Char('x')) + QStringLiteral(" |"));
}

TEST(ReciboA4Test, TheSheetCarriesTheNumberTheItemsAndTheOfficesPlace)
{
    kx::office::Timbre t;
    t.escritorio = QStringLiteral("ESCRITORIO EXATO");
    t.contador = QStringLiteral("Antonio Contador");
    t.registro = QStringLiteral("CRC-ES 012345");
    t.cidade = QStringLiteral("VITORIA");
    t.estado = QStringLiteral("ES");
    kx::office::ReciboFolha f;
    f.numero = 7;
    f.data = QDate(2024, 3, 5);
    f.pagador = {QStringLiteral("PADARIA"), QStringLiteral("AV BRASIL, 10"), QStringLiteral("CENTRO - SERRA - ES")};
    f.itens = {{QStringLiteral("HONORARIO"), QStringLiteral("1.000,00"), false},
               {QStringLiteral("SEM VALOR"), QStringLiteral("0,00"), false},
               {QStringLiteral("INSS RETENCAO 11%"), QStringLiteral("110,00"), true}};
    f.totalRendimentos = QStringLiteral("1.000,00");
    f.totalDescontos = QStringLiteral("110,00");
    f.liquido = QStringLiteral("890,00");
    kx::report::ReportDocument doc;
    kx::office::ReciboA4::monta(doc, t, f);
    ASSERT_EQ(doc.pageCount(), 1);
    const QStringList textos = doc.pageTexts(1);
    for (const char *esperado : {"ESCRITORIO EXATO", "ANTONIO CONTADOR", "RECIBO", "00007", "PADARIA", "HONORARIO",
                                 "1.000,00", "0,00", "INSS RETENCAO 11%", "110,00", "890,00",
                                 "VITORIA/ES, 05 de Março de 2024", "Antonio Contador - CRC-ES 012345"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(esperado))) << esperado;
    f.numero = 123456;
    kx::report::ReportDocument seis;
    kx::office::ReciboA4::monta(seis, t, f);
    EXPECT_TRUE(seis.pageTexts(1).contains(QStringLiteral("123456")));
}
