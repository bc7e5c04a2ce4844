#include "platform/print/TextPrintJob.h"
#include "taxes/DirfComprovante.h"

#include <gtest/gtest.h>

using namespace kx::taxes::dirf;

namespace {

DadosComprovante dados()
{
    DadosComprovante d;
    d.ano = QStringLiteral("2023");
    d.fonte = {QStringLiteral("12.345.678/0001-90"), QStringLiteral("(11) 3456-7890"),
               QStringLiteral("EMPRESA TESTE LTDA"), QStringLiteral(" RUA DAS FLORES "), QStringLiteral("100"),
               QStringLiteral("SALA 2"), QStringLiteral("CENTRO"), QStringLiteral("SAO PAULO"), QStringLiteral("SP")};
    d.cpf = QStringLiteral("111.444.777-35");
    d.nome = QStringLiteral("MARIA SOUZA");
    d.rendimento = Rendimento::Assalariado;
    for (QString &c : d.caixas)
        c = QStringLiteral("              0,00");
    d.caixas[0] = QStringLiteral("36.000,00");
    d.caixas[1] = QStringLiteral(" 3.960,00");
    d.caixas[4] = QStringLiteral("1.234,56");
    d.caixas[11] = QStringLiteral("500,00");
    d.caixas[12] = QStringLiteral("3.000,00");
    d.descricao0407 = QStringLiteral("UNIMED PLANO DE SAUDE COLETIVO EMPRESARIAL NACIONAL,Lucros Distr.");
    d.complementares = QStringLiteral("PLANO DE SAUDE: UNIMED 12.345.678/0001-90 R$ 500,00");
    d.responsavel = QStringLiteral("JOSE DA SILVA");
    d.emissao = QStringLiteral("15/01/2024");
    return d;
}

QString margem(const char *texto)
{
    return QString(15, QLatin1Char(' ')) + QString::fromUtf8(texto);
}

} // namespace

// One statement on a page of 66 lines by 96 columns: the margin of 15
// blanks, the 64-character labels followed by the 15-character values, the
// description of 04.07 cut before its parenthesis, the responsible's name
// in 30 characters before the date.
TEST(DirfComprovante, OneStatementAsText)
{
    kx::print::TextPrintJob job;
    job.setLinesPerPage(66);
    job.setColumns(96);
    job.open();
    imprimeComprovante(job, 1, dados());
    const struct
    {
        int linha;
        const char *texto;
    } linhas[] = {
        {1, ""},
        {2, "MINISTERIO DA FAZENDA                     COMPROVANTE DE RENDIMENTOS PAGOS E DE"},
        {5, "ANO CALENDARIO: 2023"},
        {8, "   CNPJ: 12.345.678/0001-90     TELEFONE: (11) 3456-7890"},
        {10, "   ENDERECO: RUA DAS FLORES, 100 SALA 2"},
        {11, "             CENTRO - SAO PAULO - SP"},
        {14, "   CPF: 111.444.777-35"},
        {16, "   NATUREZA DO RENDIMENTO: RENDIMENTO DE TRABALHO ASSALARIADO"},
        {20, "   01- TOTAL DOS RENDIMENTOS (INCLUSIVE FERIAS)                       36.000,00"},
        {21, "   02- CONTRIBUICAO PREVIDENCIARIA OFICIAL                             3.960,00"},
        {22, "   03- CONTRIBUICAO PREVIDENCIARIA PRIVADA                                 0,00"},
        {24, "   05- IMPOSTO RETIDO NA FONTE                                         1.234,56"},
        {27, "   01- PARTE DOS PROVENTOS DE APOSENTADORIA, RESERVA, REFORMA"},
        {37, "   07- OUTROS(UNIMED PLANO DE SAUDE COLETIVO EMPRESARIAL NACION)         500,00"},
        {41, "   01- DECIMO TERCEIRO SALARIO                                         3.000,00"},
        {55, "   PLANO DE SAUDE: UNIMED 12.345.678/0001-90 R$ 500,00"},
        {56, "9- RESPONSAVEL PELAS INFORMACOES"},
        {57, "   NOME: JOSE DA SILVA                 15/01/2024  ____________________________"},
        {58, "                                                            ASSINATURA"},
        {59, ""},
    };
    for (const auto &l : linhas) {
        const QString esperado = *l.texto ? margem(l.texto) : QString();
        EXPECT_EQ(job.lineText(1, l.linha), esperado) << l.linha;
    }
    // Every line with a value: margin, label and value, 94 characters.
    for (const LinhaComprovante &l : leiauteComprovante())
        if (l.caixa >= 0)
            EXPECT_EQ(job.lineText(1, l.linha).size(), 94) << l.linha;
    EXPECT_EQ(job.lineText(1, 57).indexOf(QStringLiteral("15/01/2024")), 15 + 39);
}

// The pro-labore nature for the other income kinds; a name of 31 characters
// cut to 30; the statement placed below the line counter.
TEST(DirfComprovante, NatureNameAndPlace)
{
    DadosComprovante d = dados();
    d.rendimento = Rendimento::Ambos;
    d.responsavel = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ12345");
    kx::print::TextPrintJob job;
    job.setLinesPerPage(66);
    job.setColumns(96);
    job.open();
    imprimeComprovante(job, 3, d);
    EXPECT_EQ(job.lineText(1, 18),
              margem("   NATUREZA DO RENDIMENTO: RENDIMENTO DE PRO-LABORE E/OU DISTRIBUICAO DE LUCROS"));
    EXPECT_EQ(job.lineText(1, 59),
              margem("   NOME: ABCDEFGHIJKLMNOPQRSTUVWXYZ123415/01/2024  ____________________________"));
    EXPECT_EQ(job.lineText(1, 2), QString());
    EXPECT_EQ(linhaCorte().size(), 147);
    EXPECT_TRUE(linhaCorte().startsWith(QStringLiteral("        >- - -")));
    EXPECT_TRUE(linhaCorte().endsWith(QStringLiteral("- -<")));
}

// A box that holds no number names the box and prints nothing.
TEST(DirfComprovante, BoxWithoutNumber)
{
    DadosComprovante d = dados();
    d.caixas[11] = QStringLiteral("abc");
    kx::print::TextPrintJob job;
    job.open();
    try {
        imprimeComprovante(job, 1, d);
        ADD_FAILURE() << "printed";
    } catch (const CaixaInvalida &e) {
        EXPECT_EQ(e.caixa(), QStringLiteral("04.07"));
        EXPECT_EQ(e.mensagem(),
                  QStringLiteral("O quadro 04.07 não contém um valor válido.\r\nCorrija o valor e imprima novamente."));
    }
    EXPECT_EQ(job.plainText().trimmed(), QString());
}
