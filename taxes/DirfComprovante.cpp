#include "taxes/DirfComprovante.h"

#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "platform/print/TextPrintJob.h"

#include <QHash>

namespace kx::taxes::dirf {

namespace comprovante_dirf {

// Fields of a line, in braces; {caixa} is the value of the line's box.
const std::vector<LinhaComprovante> Leiaute{
    {2, "MINISTERIO DA FAZENDA                     COMPROVANTE DE RENDIMENTOS PAGOS E DE"},
    {3, "SECRETARIA DA RECEITA FEDERAL             RETENCAO DE IMPOSTO DE RENDA NA FONTE"},
    {5, "ANO CALENDARIO: {ano}"},
    {7, "1- FONTE PAGADORA PESSOA JURIDICA OU PESSOA FISICA"},
    {8, "   CNPJ: {cnpj}     TELEFONE: {telefones}"},
    {9, "   RAZAO SOCIAL: {razao}"},
    {10, "   ENDERECO: {endereco}, {numero} {complemento}"},
    {11, "             {bairro} - {cidade} - {estado}"},
    {13, "2- PESSOA FISICA BENEFICIARIA DOS RENDIMENTOS"},
    {14, "   CPF: {cpf}"},
    {15, "   NOME COMPLETO: {nome}"},
    {16, "   NATUREZA DO RENDIMENTO: {natureza}"},
    {18, "3- RENDIMENTOS TRIBUTAVEIS, DEDUCOES E IMPOSTO                 VALORES EM REAIS"},
    {19, "   RETIDO NA FONTE"},
    {20, "   01- TOTAL DOS RENDIMENTOS (INCLUSIVE FERIAS)                 ", 0},
    {21, "   02- CONTRIBUICAO PREVIDENCIARIA OFICIAL                      ", 1},
    {22, "   03- CONTRIBUICAO PREVIDENCIARIA PRIVADA                      ", 2},
    {23, "   04- PENSAO JUDICIAL (INFORMAR O BENEFIARIO NO CAMPO 06)      ", 3},
    {24, "   05- IMPOSTO RETIDO NA FONTE                                  ", 4},
    {26, "4- RENDIMENTOS ISENTOS E NAO TRIBUTAVEIS                       VALORES EM REAIS"},
    {27, "   01- PARTE DOS PROVENTOS DE APOSENTADORIA, RESERVA, REFORMA   "},
    {28, "       E PENSAO(65 ANOS OU MAIS)                                ", 5},
    {29, "   02- DIARIAS E AJUDAS DE CUSTO                                ", 6},
    {30, "   03- PROVENTOS DE PENSAO, APOSENTADORIA OU REFORMA POR        "},
    {31, "       MOLESTIA GRAVE OU POR INVALIDEZ PERMANETE                ", 7},
    {32, "   04- LUCROS E DIVIDENDOS A PARTIR DE 1996,                    "},
    {33, "       (LUCRO REAL, PRESUMIDO OU ARBITRADO)                     ", 8},
    {34, "   05- VALORES PAGOS AO TITULAR OU SOCIOS,                      "},
    {35, "       (MICROEMPRESA E EMPRESA PEQUENO PORTE)                   ", 9},
    {36, "   06- INDENIZAÇÃO P/ RESCISÃO E POR ACIDENTE TRABALHO          ", 10},
    {37, "{outros})", 11},
    {39, "5- RENDIMENTOS SUJEITOS A TRIBUTACAO EXCLUSIVA(RENDIMENTO      VALORES EM REAIS"},
    {40, "   LIQUIDO)"},
    {41, "   01- DECIMO TERCEIRO SALARIO                                  ", 12},
    {42, "   02. IMPOSTO S/ A RENDA RETIDO NA FONTE SOBRE 13º SAL         ", 13},
    {43, "   03- OUTROS                                                   ", 14},
    {45, "6- RENDIMENTOS SUJEITOS A TRIBUTACAO EXCLUSIVA(RECEBIDOS ACUM) VALORES EM REAIS"},
    {46, "   01- TOTAL DOS RENDIMENTOS (INCLUSIVE FERIAS)                 ", 15},
    {47, "   02. EXCLUSÃO DESPESAS COM AÇÃO JUDICIAL                      ", 16},
    {48, "   03. DEDUÇÃO CONTRIBUIÇAO PREVIDÊNCIA OFICIAL                 ", 17},
    {49, "   04. DEDUÇÃO PENSAO ALIMENTICIA(INF. NO CAMPO 07)             ", 18},
    {50, "   05. IMPOSTO RETIDO NA FONTE                                  ", 19},
    {51, "   06. RENDIMENTOS ISENTOS PENSÃO/APOSENTADORIA/AFAST.          ", 20},
    {53, "7- INFORMACOES COMPLEMENTARES"},
    {55, "   {complementares}"},
    {56, "9- RESPONSAVEL PELAS INFORMACOES"},
    {57, "   NOME: {responsavel}{emissao}  ____________________________"},
    {58, "                                                            ASSINATURA"},
};

// A text widened with blanks and cut to its first n characters.
QString larguraFixa(const QString &texto, int n)
{
    return (texto + QString(n, QLatin1Char(' '))).left(n);
}

} // namespace comprovante_dirf

using namespace comprovante_dirf;

const std::vector<LinhaComprovante> &leiauteComprovante()
{
    return Leiaute;
}

CaixaInvalida::CaixaInvalida(const QString &caixa)
    : std::runtime_error(caixa.toStdString())
    , m_caixa(caixa)
{
}

QString CaixaInvalida::mensagem() const
{
    return QStringLiteral("O quadro ") + m_caixa
           + QStringLiteral(" não contém um valor válido.\r\nCorrija o valor e imprima novamente.");
}

QString nomeCaixa(int caixa)
{
    static const char *const nomes[NumCaixas] = {"03.01", "03.02", "03.03", "03.04", "03.05", "04.01", "04.02",
                                                 "04.03", "04.04", "04.05", "04.06", "04.07", "05.01", "05.02",
                                                 "05.03", "06.01", "06.02", "06.03", "06.04", "06.05", "06.06"};
    return caixa >= 0 && caixa < NumCaixas ? QLatin1String(nomes[caixa]) : QString();
}

QString campoValor(const QString &texto, int caixa)
{
    double valor = 0;
    if (!TryStrToFloat(TiraPontos(texto.trimmed()), valor))
        throw CaixaInvalida(nomeCaixa(caixa));
    return NumberField(valor, 13, 15);
}

QString linhaCorte()
{
    QStringList tracos;
    for (int i = 0; i < 69; ++i)
        tracos << QStringLiteral("-");
    return QString(8, QLatin1Char(' ')) + QLatin1Char('>') + tracos.join(QLatin1Char(' ')) + QLatin1Char('<');
}

void imprimeComprovante(kx::print::TextPrintJob &job, int linha, const DadosComprovante &d)
{
    std::array<QString, NumCaixas> valores;
    for (int i = 0; i < NumCaixas; ++i)
        valores[size_t(i)] = campoValor(d.caixas[size_t(i)], i);

    const FontePagadora &f = d.fonte;
    const QHash<QString, QString> campos{
        {QStringLiteral("ano"), d.ano},
        {QStringLiteral("cnpj"), f.cpfCnpj},
        {QStringLiteral("telefones"), f.telefones},
        {QStringLiteral("razao"), f.razaoSocial},
        {QStringLiteral("endereco"), f.endereco.trimmed()},
        {QStringLiteral("numero"), f.numero.trimmed()},
        {QStringLiteral("complemento"), f.complemento.trimmed()},
        {QStringLiteral("bairro"), f.bairro.trimmed()},
        {QStringLiteral("cidade"), f.cidade.trimmed()},
        {QStringLiteral("estado"), f.estado.trimmed()},
        {QStringLiteral("cpf"), d.cpf},
        {QStringLiteral("nome"), d.nome},
        {QStringLiteral("natureza"), d.rendimento == Rendimento::Assalariado
                                         ? QStringLiteral("RENDIMENTO DE TRABALHO ASSALARIADO")
                                         : QStringLiteral("RENDIMENTO DE PRO-LABORE E/OU DISTRIBUICAO DE LUCROS")},
        // The closing parenthesis always stands in the 64th column.
        {QStringLiteral("outros"), larguraFixa(QStringLiteral("   07- OUTROS(") + d.descricao0407.trimmed(), 63)},
        {QStringLiteral("complementares"), d.complementares},
        // The date always starts in the 40th column.
        {QStringLiteral("responsavel"), larguraFixa(d.responsavel, 30)},
        {QStringLiteral("emissao"), d.emissao},
    };
    const QString margem(MargemComprovante, QLatin1Char(' '));
    for (const LinhaComprovante &l : Leiaute) {
        QString texto = QString::fromUtf8(l.texto);
        for (qsizetype i = texto.indexOf(QLatin1Char('{')); i >= 0; i = texto.indexOf(QLatin1Char('{'), i)) {
            const qsizetype fim = texto.indexOf(QLatin1Char('}'), i);
            const QString valor = campos.value(texto.mid(i + 1, fim - i - 1));
            texto.replace(i, fim - i + 1, valor);
            i += valor.size();
        }
        if (l.caixa >= 0)
            texto += valores[size_t(l.caixa)];
        job.print(linha + l.linha - 1, 1, margem + texto);
    }
}

} // namespace kx::taxes::dirf
