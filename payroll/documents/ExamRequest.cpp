#include "payroll/documents/ExamRequest.h"

#include "common/NumberFormat.h"
#include "common/NumberWords.h"
#include "platform/print/TextPrintJob.h"

namespace kx::payroll::documentos {

std::optional<double> SolicitacaoExame::leValor(const QString &digitado, QString &erro)
{
    if (digitado.trimmed().isEmpty())
        return 0.0;
    double v = 0;
    if (!TryStrToFloat(digitado, v)) {
        erro = QStringLiteral("'%1' não é um valor válido.").arg(digitado.trimmed());
        return std::nullopt;
    }
    if (v < 0 || RoundHalfAway(v) > 999999.99) {
        erro = QStringLiteral("O valor entregue ao empregado deve estar entre 0,00 e 999.999,99.");
        return std::nullopt;
    }
    return RoundHalfAway(v);
}

void SolicitacaoExame::preparaPagina(kx::print::TextPrintJob &job) const
{
    DocumentoTexto::preparaPagina(job);
    job.setLinesPerPage(66);
    job.setLinesPerInch(6);
    job.setCharsPerInch(10);
}

int SolicitacaoExame::linhasDoValor(Quadro &q, int linha, const QString &inicio) const
{
    const int ultima = moldura.largura - 1;
    QString quantia, palavras;
    if (valor > 0) {
        quantia = textoValor(valor).trimmed();
        palavras = extensoImpresso(valor);
    } else {
        quantia = QString(6, QLatin1Char('_'));
        palavras = QString(22, QLatin1Char('_'));
    }
    const QString texto = inicio + quantia + QLatin1Char('(') + palavras + QLatin1Char(')');
    const int cabe = ultima - 4 + 1; // from box column 4
    if (texto.size() <= cabe) {
        q << dados(linha, {{4, texto}});
        return 1;
    }
    // The words break at the last blank that fits; the rest goes on the next line.
    const QString antes = inicio + quantia + QLatin1Char('(');
    const QString resto = palavras + QLatin1Char(')');
    const int espaco = cabe - antes.size();
    int corte = resto.lastIndexOf(QLatin1Char(' '), espaco);
    if (corte <= 0)
        corte = espaco;
    q << dados(linha, {{4, antes + resto.left(corte)}}) << dados(linha + 1, {{4, resto.mid(corte).trimmed()}});
    return 2;
}

Quadro SolicitacaoExame::quadro(const Ficha &empregado, const Ficha &empresa) const
{
    const QString razao = empresa.aparado(QStringLiteral("RAZAO_SOCIAL"));
    const QString localData =
        linhaLocalData(empresa.texto(QStringLiteral("CIDADE")), empresa.texto(QStringLiteral("ESTADO")), emissao);
    const QString assinatura(47, QLatin1Char('-'));
    Quadro q{regra(3),
             texto(4, 28, QStringLiteral("SOLICITACAO DE EXAME MEDICO")),
             texto(5, 28, QString(27, QLatin1Char('-'))),
             vazia(6),
             texto(7, 4, QStringLiteral("Att. Sr(a).:")),
             vazia(8),
             dados(9, {{4, QStringLiteral("Favor dirigir-se à clinica ") + clinica.trimmed()}}),
             dados(10, {{4, QStringLiteral("sito a ") + endereco.trimmed()}}),
             texto(11, 4, QStringLiteral("para realizacao de exame(s) medico conforme assinalado(s) abaixo:")),
             vazia(12)};
    const char *const marcas[] = {
        "|__| Admissional              |__| Demissional          |__| Periodico",
        "|__| Retorno ao Trabalho      |__| Mudanca de Funcao    |__| Pericia Medica",
        "|__| Sanidade                 |__| Doenca               |__| _____________________",
    };
    int linha = 13;
    for (const char *m : marcas) {
        q << texto(linha++, 4, QString::fromUtf8(m));
        q << vazia(linha++);
    }
    q << texto(19, 32, QStringLiteral("E X A M E S"));
    const char *const exames[] = {
        "|__| Exame Clinico e Atestado |__| Hemograma-Plaquetas  |__| Acido Hipúrico",
        "|__| Audiometria              |__| Tip. Sang. (GS+RH)   |__| Acido Metil Hipúrico",
        "|__| Optometria               |__| VDRL                 |__| Carboxi-Hemoglobina",
        "|__| Espirometria             |__| Glicose              |__| Colesterol + Frações",
        "|__| Rx-Torax                 |__| Urina-EAS            |__| _____________________",
        "|__| Rx-Coluna                |__| Fezes-Parasitologico |__| _____________________",
        "|__| Eletroencefalograma      |__| Triglicerideos       |__| _____________________",
    };
    linha = 20;
    for (const char *e : exames) {
        q << texto(linha++, 4, QString::fromUtf8(e));
        q << vazia(linha++);
    }
    // from here on a long amount's words push the lines down
    linha = 34;
    linha += linhasDoValor(q, linha, QStringLiteral("Em Anexo estamos entregando-lhe a quantia de R$"));
    q << texto(linha++, 4, QStringLiteral("para pagamento do(s) exame(s) acima assinalado(s)."))
      << dados(linha++, {{4, QStringLiteral("Favor solicitar o recibo em nome de: ") + razao}}) << vazia(linha++)
      << dados(linha++, {{23, localData}}) << vazia(linha++) << vazia(linha++) << texto(linha++, 25, assinatura)
      << dados(linha++, {{32, razao}}) << vazia(linha++)
      << texto(linha++, 31, QStringLiteral("DADOS PARA ATESTADO MEDICO"))
      << texto(linha++, 31, QString(26, QLatin1Char('-')))
      << dados(linha++, {{15, QStringLiteral("Empresa:")}, {24, razao}})
      << dados(linha++, {{14, QStringLiteral("CNPJ/CEI:")}, {24, empresa.aparado(QStringLiteral("CPF_CNPJ"))}})
      << dados(linha++, {{3, QStringLiteral("Nome do Funcionario:")}, {24, empregado.aparado(QStringLiteral("EMPREGADO"))}})
      << dados(linha++, {{16, QStringLiteral("Funcao:")}, {24, empregado.aparado(QStringLiteral("CARGO"))}})
      << texto(linha++, 2, QString(86, QLatin1Char('='))) << vazia(linha++)
      << dados(linha++, {{12, QStringLiteral("Declaro que recebi do(a)")}, {37, razao}}) << vazia(linha++)
      << vazia(linha++)
      << texto(linha++, 4, QStringLiteral("encaminhamento para realizacao de exame medico ___________________________________"));
    linha += linhasDoValor(q, linha, QStringLiteral("e a quantia de R$"));
    q << texto(linha++, 4, QStringLiteral("para pagamento do exame medico acima citado.")) << vazia(linha++)
      << dados(linha++, {{4, QStringLiteral("Ciente:")}, {12, localData}}) << vazia(linha++) << vazia(linha++)
      << texto(linha++, 25, assinatura) << dados(linha++, {{32, empregado.aparado(QStringLiteral("EMPREGADO"))}})
      << regra(linha);
    return q;
}

void SolicitacaoExame::escreveEmpregado(kx::print::TextPrintJob &job, const Ficha &empregado, const Ficha &empresa)
{
    const Quadro q = quadro(empregado, empresa);
    for (int via = 1; via <= vias; ++via) {
        if (!paginaEmBranco(job))
            job.newPage();
        imprimeQuadro(job, moldura, q, 0);
    }
}

} // namespace kx::payroll::documentos
