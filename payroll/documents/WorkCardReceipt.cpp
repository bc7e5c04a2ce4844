#include "payroll/documents/WorkCardReceipt.h"

#include "platform/print/TextPrintJob.h"

namespace kx::payroll::documentos {

void ReciboCtps::preparaPagina(kx::print::TextPrintJob &job) const
{
    DocumentoTexto::preparaPagina(job);
    job.setLinesPerPage(66);
}

Quadro ReciboCtps::quadro(const Ficha &empregado, const Ficha &empresa) const
{
    const QString razao = empresa.aparado(QStringLiteral("RAZAO_SOCIAL"));
    const QString nome = empregado.aparado(QStringLiteral("EMPREGADO"));
    const QString titulos =
        QStringLiteral("|---- CTPS No. ----+--- SERIE / UF ---+---------- NOME DO EMPREGADO -------------------|");
    const QString duplo(86, QLatin1Char('='));
    // The card's line closes with a blank before the "|".
    const LinhaMoldura carteira =
        dados(0,
              {{5, empregado.aparado(QStringLiteral("NCTPS")), 12},
               {20, QStringLiteral("|")},
               {25, empregado.aparado(QStringLiteral("SCTPS")) + QStringLiteral(" / ") + empregado.aparado(QStringLiteral("ECTPS")),
                10},
               {39, QStringLiteral("|")},
               {41, nome, 44}},
              86);
    const QList<Trecho> colunas{{20, QStringLiteral("|")}, {39, QStringLiteral("|")}};
    auto naLinha = [](LinhaMoldura l, int linha) {
        l.linha = linha;
        return l;
    };
    const QString assinatura(44, QLatin1Char('-'));
    Quadro q{regra(4),
             vazia(5),
             texto(6, 6, QStringLiteral("RECIBO DE ENTREGA DE CARTEIRA DE TRABALHO E PREVIDENCIA SOCIAL PARA ANOTACOES")),
             vazia(7),
             texto(8, 2, duplo),
             texto(9, 13, QStringLiteral("(ARTIGO 29 DA LEI 5.452 - CLT ALTERADO PELO DECRETO No. 229 DE 28/02/1967)")),
             vazia(10),
             texto(11, 1, titulos),
             vazia(12, colunas),
             naLinha(carteira, 13),
             separador(14),
             vazia(15),
             dados(16, {{3, QStringLiteral("Empresa: ") + razao}}),
             separador(17),
             texto(18, 10, QStringLiteral("Recebi a Carteira de Trabalho e  Previdencia  Social  acima,  para  anotacoes")),
             texto(19, 3, QStringLiteral("necessarias e que sera devolvida dentro de 48 horas, de acordo com a Lei em vigor.")),
             vazia(20),
             dados(21, {{9, linhaLocalData(empresa.texto(QStringLiteral("CIDADE")), empresa.texto(QStringLiteral("ESTADO")),
                                           emissao)}})};
    for (int l = 22; l <= 26; ++l)
        q << vazia(l);
    q << texto(27, 28, assinatura) << dados(28, {{28, razao}}) << vazia(29) << regra(30);
    q << regra(35) << vazia(36)
      << texto(37, 4, QStringLiteral("COMPROVANTE DE DEVOLUCAO DA CARTEIRA DE TRABALHO E PREVIDENCIA SOCIAL")) << vazia(38)
      << texto(39, 2, duplo) << vazia(40) << texto(41, 1, titulos) << vazia(42, colunas) << naLinha(carteira, 43)
      << separador(44) << vazia(45) << dados(46, {{3, QStringLiteral("Empresa: ") + razao + QLatin1Char(',')}})
      << separador(47)
      << texto(48, 10, QStringLiteral("Recebi a Devolucao da Carteira de Trabalho e Previdencia Social acima, com as"))
      << texto(49, 3, QStringLiteral("respectivas anotacoes.")) << vazia(50)
      << dados(51, {{9, empresa.aparado(QStringLiteral("CIDADE")) + QStringLiteral(" - ")
                            + empresa.texto(QStringLiteral("ESTADO")) + QStringLiteral(", ")
                            + QStringLiteral(" ____ de ______________________ de _______")}});
    for (int l = 52; l <= 56; ++l)
        q << vazia(l);
    q << texto(57, 28, assinatura) << dados(58, {{38, nome}}) << vazia(59) << regra(60);
    return q;
}

void ReciboCtps::escreveEmpregado(kx::print::TextPrintJob &job, const Ficha &empregado, const Ficha &empresa)
{
    const Quadro q = quadro(empregado, empresa);
    for (int via = 1; via <= vias; ++via) {
        imprimeQuadro(job, moldura, q, 0);
        job.newPage(); // every copy fills its page, the last one too
    }
}

} // namespace kx::payroll::documentos
