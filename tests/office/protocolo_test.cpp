#include "office/ProtocoloEntrega.h"
#include "platform/print/TextPrintJob.h"

#include <gtest/gtest.h>

using kx::office::Protocolo;
using kx::office::ProtocoloEntrega;
using kx::print::TextPrintJob;

namespace {

const QString MargemProtocolo(9, QLatin1Char(' '));

Protocolo protocoloExemplo()
{
    Protocolo p;
    p.escritorio = QStringLiteral("ESCRITORIO EXATO");
    p.telefonesEscritorio = QStringLiteral("(27)3333-4444");
    p.empresa = QStringLiteral("PADARIA SAO JOAO LTDA");
    p.telefonesEmpresa = QStringLiteral("(27)9999-0000");
    p.endereco = QStringLiteral("AV BRASIL");
    p.numero = QStringLiteral("10");
    p.bairro = QStringLiteral("CENTRO");
    p.cidade = QStringLiteral("SERRA");
    p.estado = QStringLiteral("ES");
    const auto &padrao = kx::office::documentosPadrao();
    for (int i = 0; i < 12; ++i)
        p.documentos[i].descricao = QString::fromLatin1(padrao[i]);
    p.documentos[0] = {QStringLiteral("GPS"), QStringLiteral("03/2024"), QStringLiteral("1234,5"), QStringLiteral("19/04/2024")};
    p.documentos[1] = {QStringLiteral("FGTS"), QStringLiteral("03/2024"), QStringLiteral("80"), QStringLiteral("05/04/2024")};
    p.observacao = QStringLiteral("PAGAR NO BANCO");
    return p;
}

// A framed line: "|", the text from column 12 cut to 83 columns, "|".
QString caixaProtocolo(const QString &t)
{
    return MargemProtocolo + QLatin1Char('|') + t.leftJustified(83, QLatin1Char(' '), true) + QLatin1Char('|');
}

QStringList protocoloEsperado(const Protocolo &p, const QStringList &itens)
{
    QStringList l;
    const QString tracos = caixaProtocolo(QString(83, QLatin1Char('-')));
    const QString iguais = caixaProtocolo(QString(83, QLatin1Char('=')));
    l << MargemProtocolo + QString(85, QLatin1Char('='))
      << caixaProtocolo(QStringLiteral(" PROTOCOLO        ESCRITORIO EXATO        (27)3333-4444")) << tracos
      << caixaProtocolo(QStringLiteral("  Empresa: PADARIA SAO JOAO LTDA        (27)9999-0000"))
      << caixaProtocolo(QStringLiteral(" Endereco: AV BRASIL, 10 , CENTRO, SERRA-ES")) << tracos
      << MargemProtocolo + QStringLiteral("|           DISCRIMINACAO                         REF.     VALOR       VENC.        |")
      << MargemProtocolo + QStringLiteral("| ============================================  =======  ==========  ==========     |");
    l << itens;
    l << tracos << caixaProtocolo(QStringLiteral(" ") + p.observacao) << iguais
      << caixaProtocolo(QStringLiteral(" Declaro ter recebido os documentos discriminados neste protocolo."));
    for (int i = 0; i < 4; ++i)
        l << caixaProtocolo(QString());
    l << MargemProtocolo + QStringLiteral("| ")
             + (QStringLiteral("SERRA-ES, .../.../.....     ") + QString(57, QLatin1Char('-'))).leftJustified(81, QLatin1Char(' '), true)
             + QStringLiteral(" |")
      << caixaProtocolo(QString(52, QLatin1Char(' ')) + QStringLiteral("ASSINATURA")) << iguais;
    return l;
}

QString itemProtocolo(const char *desc, const char *ref, const char *valor, const char *venc)
{
    return MargemProtocolo + QStringLiteral("| ") + QString::fromLatin1(desc).leftJustified(44) + QStringLiteral("  ")
           + QString::fromLatin1(ref).leftJustified(7) + QStringLiteral("  ") + QString::fromLatin1(valor).rightJustified(10)
           + QStringLiteral("  ") + QString::fromLatin1(venc) + QStringLiteral("     |");
}

QStringList duasLinhas()
{
    QStringList itens{itemProtocolo("GPS", "03/2024", "1.234,50", "19/04/2024"), itemProtocolo("FGTS", "03/2024", "80,00", "05/04/2024")};
    for (int i = 0; i < 10; ++i)
        itens << caixaProtocolo(QString());
    return itens;
}

void confereProtocolo(const TextPrintJob &job, int pagina, int inicio, const QStringList &linhas)
{
    for (int i = 0; i < linhas.size(); ++i) {
        QString esperado = linhas.at(i);
        while (esperado.endsWith(QLatin1Char(' ')))
            esperado.chop(1);
        EXPECT_EQ(job.lineText(pagina, inicio + i).toStdString(), esperado.toStdString())
            << "page " << pagina << " line " << inicio + i;
    }
}

QString corteProtocolo()
{
    return MargemProtocolo + QLatin1Char('>') + QStringLiteral("- ").repeated(44) + QLatin1Char('<');
}

} // namespace

TEST(ProtocoloTest, OnlyTheLinesWithADueDateArePrintedAndTheRestStayFramed)
{
    TextPrintJob job;
    ProtocoloEntrega::escreve(job, protocoloExemplo(), 1);
    EXPECT_EQ(job.linesPerPage(), 88);
    ASSERT_EQ(job.pageCount(), 1);
    confereProtocolo(job, 1, 1, protocoloEsperado(protocoloExemplo(), duasLinhas()));
    for (int l = 32; l <= 88; ++l)
        EXPECT_TRUE(job.lineText(1, l).isEmpty()) << l;
    // the right border stays at column 94 whatever the name
    Protocolo longo = protocoloExemplo();
    longo.empresa = QString(120, QLatin1Char('N'));
    longo.cidade = QString(60, QLatin1Char('C'));
    TextPrintJob j2;
    ProtocoloEntrega::escreve(j2, longo, 1);
    for (int l = 1; l <= 31; ++l) {
        const QString t = j2.lineText(1, l);
        EXPECT_EQ(t.size(), 94) << l;
    }
}

TEST(ProtocoloTest, AmountsOfZeroNegativeOrNoNumberAreLeftBlankAndLargeOnesWhole)
{
    const struct
    {
        const char *digitado;
        const char *impresso;
    } casos[] = {{"0,00", ""}, {"0", ""}, {"-5,00", ""}, {"", ""}, {"abc", ""}, {"12,5", "12,50"},
                 {"1234567,89", "1.234.567,89"}};
    for (const auto &c : casos)
        EXPECT_EQ(ProtocoloEntrega::valorImpresso(QLatin1String(c.digitado)), QLatin1String(c.impresso)) << c.digitado;
    Protocolo p = protocoloExemplo();
    p.documentos[0].valor = QStringLiteral("1234567,89");
    TextPrintJob job;
    ProtocoloEntrega::escreve(job, p, 1);
    EXPECT_TRUE(job.lineText(1, 9).contains(QStringLiteral("03/2024 1.234.567,89 19/04/2024     |")));
    EXPECT_EQ(job.lineText(1, 9).size(), 94);
}

TEST(ProtocoloTest, CopiesTwoToAPageWithTheCutLineOnlyForTwoOrFour)
{
    const QStringList um = protocoloEsperado(protocoloExemplo(), duasLinhas());
    TextPrintJob dois;
    ProtocoloEntrega::escreve(dois, protocoloExemplo(), 2);
    ASSERT_EQ(dois.pageCount(), 1);
    confereProtocolo(dois, 1, 1, um);
    EXPECT_EQ(dois.lineText(1, 44), corteProtocolo());
    confereProtocolo(dois, 1, 46, um);

    TextPrintJob tres;
    ProtocoloEntrega::escreve(tres, protocoloExemplo(), 3);
    ASSERT_EQ(tres.pageCount(), 2);
    EXPECT_TRUE(tres.lineText(1, 44).isEmpty());
    confereProtocolo(tres, 1, 47, um);
    confereProtocolo(tres, 2, 1, um);

    TextPrintJob quatro;
    ProtocoloEntrega::escreve(quatro, protocoloExemplo(), 4);
    ASSERT_EQ(quatro.pageCount(), 2);
    EXPECT_EQ(quatro.lineText(2, 44), corteProtocolo());

    TextPrintJob nenhum;
    ProtocoloEntrega::escreve(nenhum, protocoloExemplo(), 0);
    EXPECT_TRUE(nenhum.lineText(1, 1).isEmpty());
}
