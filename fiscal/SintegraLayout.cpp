#include "fiscal/SintegraLayout.h"

#include <QHash>

#include <stdexcept>

namespace kx::fiscal::sintegra {

using kx::arquivo::Campo;
using kx::arquivo::Formato;
using kx::arquivo::Layout;

namespace {

Campo c(int inicio, int largura, Formato formato, const char *fonte = "")
{
    return {inicio, largura, formato, QString::fromLatin1(fonte)};
}

// Date and serial of the register, shared by the four 60 records.
Layout registro60(const char *subtipo, std::initializer_list<Campo> resto)
{
    Layout l{c(1, 3, Formato::Fixo, subtipo), c(4, 8, Formato::DataAmd, "DATA"),
             c(12, 20, Formato::Esquerda, "NUM_SERIE_ECF")};
    l.insert(l.end(), resto);
    return l;
}

const QHash<QString, Layout> &tabela()
{
    static const QHash<QString, Layout> t{
        {QStringLiteral("10"),
         {c(1, 2, Formato::Fixo, "10"), c(3, 14, Formato::Texto, "CPF_CNPJ"),
          c(17, 14, Formato::Inscricao, "INSCRICAO_ESTADUAL"), c(31, 35, Formato::Texto, "RAZAO_SOCIAL"),
          c(66, 30, Formato::Texto, "CIDADE"), c(96, 2, Formato::Texto, "ESTADO"),
          c(98, 10, Formato::Zeros, "TELEFONES"), c(108, 8, Formato::DataAmd, "DATA_INICIAL"),
          c(116, 8, Formato::DataAmd, "DATA_FINAL"), c(124, 1, Formato::Esquerda, "CONVENIO"),
          c(125, 1, Formato::Esquerda, "NATUREZA"), c(126, 1, Formato::Esquerda, "FINALIDADE")}},
        {QStringLiteral("11"),
         {c(1, 2, Formato::Fixo, "11"), c(3, 34, Formato::Texto, "ENDERECO"), c(37, 5, Formato::Zeros, "NUMERO"),
          c(42, 22, Formato::Esquerda, "COMPLEMENTO"), c(64, 15, Formato::Texto, "BAIRRO"),
          c(79, 8, Formato::Texto, "CEP"), c(87, 28, Formato::Texto, "CONTATO"),
          c(115, 12, Formato::Zeros, "TELEFONES")}},
        {QStringLiteral("50"),
         {c(1, 2, Formato::Fixo, "50"), c(3, 14, Formato::Digitos, "CPF_CNPJ"),
          c(17, 14, Formato::Inscricao, "INSCRICAO_ESTADUAL"), c(31, 8, Formato::DataAmd, "DATA"),
          c(39, 2, Formato::Texto, "UF"), c(41, 2, Formato::Esquerda, "COD_MODELO"), c(43, 3, Formato::Serie, "SNF"),
          c(46, 6, Formato::Numero, "NNF"), c(52, 4, Formato::Zeros, "CFOP"), c(56, 1, Formato::Fixo, "P"),
          c(57, 13, Formato::Centavos, "VALOR_CONTABIL"), c(70, 13, Formato::Centavos, "BASE_ICMS"),
          c(83, 13, Formato::Centavos, "ICMS"), c(96, 13, Formato::Centavos, "ISENTAS"),
          c(109, 13, Formato::Centavos, "OUTRAS"), c(122, 4, Formato::Taxa, "ALIQUOTA"),
          c(126, 1, Formato::Esquerda, "SITUACAO")}},
        {QStringLiteral("51"),
         {c(1, 2, Formato::Fixo, "51"), c(3, 14, Formato::Digitos, "CPF_CNPJ"),
          c(17, 14, Formato::Inscricao, "INSCRICAO_ESTADUAL"), c(31, 8, Formato::DataAmd, "DATA"),
          c(39, 2, Formato::Texto, "UF"), c(41, 3, Formato::Texto, "SNF"), c(44, 6, Formato::Numero, "NNF"),
          c(50, 4, Formato::Zeros, "CFOP"), c(54, 13, Formato::Centavos, "VALORC"),
          c(67, 13, Formato::Centavos, "IPI"), c(80, 13, Formato::Centavos, "ISIPI"),
          c(93, 13, Formato::Centavos, "OUIPI"), c(106, 20, Formato::Brancos),
          c(126, 1, Formato::Esquerda, "SITUACAO")}},
        {QStringLiteral("54"),
         {c(1, 2, Formato::Fixo, "54"), c(3, 14, Formato::Digitos, "CPF_CNPJ"),
          c(17, 2, Formato::Esquerda, "COD_MODELO"), c(19, 3, Formato::Serie, "SNF"), c(22, 6, Formato::Numero, "NNF"),
          c(28, 4, Formato::Zeros, "CFOP"), c(32, 3, Formato::Fixo, "000"), c(35, 3, Formato::Zeros, "ITEM"),
          c(38, 14, Formato::Texto, "COD_PRODUTO"), c(52, 11, Formato::MilesimosCorta, "QTD"),
          c(63, 12, Formato::CentavosCorta, "VALOR_PRODUTO"), c(75, 12, Formato::CentavosCorta, "DESCONTO"),
          c(87, 12, Formato::CentavosCorta, "BCICMS"), c(99, 12, Formato::CentavosCorta, "BCICMSR"),
          c(111, 12, Formato::CentavosCorta, "VALORIPI"), c(123, 4, Formato::Taxa, "AL_ICMS")}},
        {QStringLiteral("60M"),
         registro60("60M", {c(32, 3, Formato::Digitos, "SNF"), c(35, 2, Formato::Esquerda, "COD_MODELO"),
                            c(37, 6, Formato::Digitos, "ORDEMINI"), c(43, 6, Formato::Digitos, "ORDEMFIM"),
                            c(49, 6, Formato::Numero, "NNF"), c(55, 3, Formato::Digitos, "CRO"),
                            c(58, 16, Formato::Centavos, "VENDA_BRUTA"), c(74, 16, Formato::Centavos, "GRANDE_TOTAL"),
                            c(90, 37, Formato::Brancos)})},
        {QStringLiteral("60A"),
         registro60("60A", {c(32, 4, Formato::Esquerda, "ST"), c(36, 12, Formato::Centavos, "VAP"),
                            c(48, 79, Formato::Brancos)})},
        {QStringLiteral("60D"),
         registro60("60D", {c(32, 14, Formato::Texto, "COD_PRODUTO"), c(46, 13, Formato::MilesimosCorta, "QTD"),
                            c(59, 16, Formato::CentavosCorta, "VALOR"), c(75, 16, Formato::CentavosCorta, "BCICMS"),
                            c(91, 4, Formato::Texto, "SITR"), c(95, 13, Formato::CentavosCorta, "ICMS"),
                            c(108, 19, Formato::Brancos)})},
        {QStringLiteral("60I"),
         registro60("60I", {c(32, 2, Formato::Esquerda, "COD_MODELO"), c(34, 6, Formato::Digitos, "ORDEMINI"),
                            c(40, 3, Formato::Zeros, "ITEM"), c(43, 14, Formato::Texto, "COD_PRODUTO"),
                            c(57, 13, Formato::MilesimosCorta, "QTD"), c(70, 13, Formato::CentavosCorta, "VALOR"),
                            c(83, 12, Formato::CentavosCorta, "BCICMS"), c(95, 4, Formato::Texto, "SITR"),
                            c(99, 12, Formato::CentavosCorta, "ICMS"), c(111, 16, Formato::Brancos)})},
        {QStringLiteral("61"),
         {c(1, 2, Formato::Fixo, "61"), c(3, 14, Formato::Brancos), c(17, 14, Formato::Brancos),
          c(31, 8, Formato::DataAmd, "DATA"), c(39, 2, Formato::Esquerda, "COD_MODELO"),
          c(41, 3, Formato::Texto, "SNF"), c(44, 2, Formato::Texto, "SSNF"), c(46, 6, Formato::Numero, "NNF"),
          c(52, 6, Formato::Numero, "NNF"), c(58, 13, Formato::Centavos, "VALOR_CONTABIL"),
          c(71, 13, Formato::Centavos, "BASE_ICMS"), c(84, 12, Formato::Centavos, "ICMS"),
          c(96, 13, Formato::Centavos, "ISENTAS"), c(109, 13, Formato::Centavos, "OUTRAS"),
          c(122, 4, Formato::Taxa, "ALIQUOTA"), c(126, 1, Formato::Brancos)}},
        {QStringLiteral("70"),
         {c(1, 2, Formato::Fixo, "70"), c(3, 14, Formato::Digitos, "CPF_CNPJ"),
          c(17, 14, Formato::Inscricao, "INSCRICAO_ESTADUAL"), c(31, 8, Formato::DataAmd, "DATA"),
          c(39, 2, Formato::Texto, "ESTADO"), c(41, 2, Formato::Esquerda, "COD_MODELO"),
          c(43, 1, Formato::Texto, "SNF"), c(44, 2, Formato::Texto, "SSNF"), c(46, 6, Formato::Numero, "NNF"),
          c(52, 4, Formato::Zeros, "CFOP"), c(56, 13, Formato::Centavos, "VALORC"),
          c(69, 14, Formato::Centavos, "BASE_ICMS"), c(83, 14, Formato::Centavos, "ICMS"),
          c(97, 14, Formato::Centavos, "ISENTAS"), c(111, 14, Formato::Centavos, "OUTRAS"),
          c(125, 1, Formato::Esquerda, "CIF_FOB"), c(126, 1, Formato::Esquerda, "SITUACAO")}},
        {QStringLiteral("71"),
         {c(1, 2, Formato::Fixo, "71"), c(3, 14, Formato::Digitos, "CPF_CNPJ"),
          c(17, 14, Formato::Inscricao, "INSCRICAO_ESTADUAL"), c(31, 8, Formato::DataAmd, "DATA"),
          c(39, 2, Formato::Texto, "ESTADO"), c(41, 2, Formato::Esquerda, "COD_MODELO"),
          c(43, 1, Formato::Texto, "SNF"), c(44, 2, Formato::Texto, "SSNF"), c(46, 6, Formato::Numero, "NNF"),
          c(52, 2, Formato::Texto, "UF_RD"), c(54, 14, Formato::Digitos, "CNPJ_RD"),
          c(68, 14, Formato::Inscricao, "IE_RD"), c(82, 8, Formato::DataAmd, "DATAE_AC"),
          c(90, 2, Formato::Fixo, "01"), c(92, 3, Formato::Texto, "SNF_AC"), c(95, 6, Formato::Numero, "NNF_AC"),
          c(101, 14, Formato::Centavos, "VALORC_AC"), c(115, 12, Formato::Brancos)}},
        {QStringLiteral("74"),
         {c(1, 2, Formato::Fixo, "74"), c(3, 8, Formato::DataAmd, "DATA"), c(11, 14, Formato::Texto, "COD_PROD"),
          c(25, 13, Formato::Milesimos, "QUANTIDADE"), c(38, 13, Formato::Centavos, "VALOR"),
          c(51, 1, Formato::Fixo, "1"), c(52, 14, Formato::Fixo, "00000000000000"), c(66, 14, Formato::Brancos),
          c(80, 2, Formato::Texto, "ESTADO"), c(82, 45, Formato::Brancos)}},
        {QStringLiteral("75"),
         {c(1, 2, Formato::Fixo, "75"), c(3, 8, Formato::DataAmd, "DATA_INICIAL"),
          c(11, 8, Formato::DataAmd, "DATA_FINAL"), c(19, 14, Formato::Texto, "COD_PRODUTO"),
          c(33, 8, Formato::Texto, "COD_NCM"), c(41, 53, Formato::Texto, "DESCRICAO"),
          c(94, 6, Formato::Texto, "UNIDADE"), c(100, 5, Formato::Taxa, "AL_IPI"), c(105, 4, Formato::Taxa, "AL_ICMS"),
          c(109, 5, Formato::Taxa, "AL_RED_BC"), c(114, 13, Formato::Centavos, "BCICMS_ST")}},
        // The totals as ten-character pieces: the type and its count.
        {QStringLiteral("90"),
         {c(1, 2, Formato::Fixo, "90"), c(3, 14, Formato::Texto, "CPF_CNPJ"),
          c(17, 14, Formato::Inscricao, "INSCRICAO_ESTADUAL"), c(31, 95, Formato::Esquerda, "TOTAIS"),
          c(126, 1, Formato::Zeros, "REGISTROS_90")}},
    };
    return t;
}

// Type and count pieces a 90 record has room for.
constexpr int TotaisPor90 = 9;

} // namespace

const QStringList &tipos()
{
    static const QStringList t{"10", "11", "50", "51", "54", "60M", "60A", "60D", "60I", "61", "70", "71", "74", "75",
                               "90"};
    return t;
}

const QStringList &tiposTotalizados()
{
    static const QStringList t{"50", "51", "54", "60", "61", "70", "71", "74", "75"};
    return t;
}

const Layout &layout(const QString &tipo)
{
    const auto it = tabela().constFind(tipo);
    if (it == tabela().constEnd())
        throw std::out_of_range("registro Sintegra desconhecido: " + tipo.toStdString());
    return *it;
}

kx::arquivo::Registro registro(const QString &tipo, const kx::arquivo::Valores &valores)
{
    return kx::arquivo::monta(layout(tipo), valores, TamanhoRegistro);
}

QStringList registros90(const QString &cnpj, const QString &inscricao, const QList<QPair<QString, int>> &contagem,
                        int registrosAntes)
{
    QStringList pecas;
    for (const auto &[tipo, n] : contagem)
        pecas << tipo + QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0'));
    const int quantos = int(pecas.size()) / TotaisPor90 + 1; // "99" needs its own room too
    pecas << QStringLiteral("99") + QStringLiteral("%1").arg(registrosAntes + quantos, 8, 10, QLatin1Char('0'));
    QStringList r;
    for (int i = 0; i < quantos; ++i) {
        const kx::arquivo::Valores v{{QStringLiteral("CPF_CNPJ"), cnpj},
                                     {QStringLiteral("INSCRICAO_ESTADUAL"), inscricao},
                                     {QStringLiteral("TOTAIS"), pecas.mid(i * TotaisPor90, TotaisPor90).join(QString())},
                                     {QStringLiteral("REGISTROS_90"), QString::number(quantos)}};
        r << registro(QStringLiteral("90"), v).texto;
    }
    return r;
}

} // namespace kx::fiscal::sintegra
