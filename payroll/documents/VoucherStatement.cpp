#include "payroll/documents/VoucherStatement.h"

namespace kx::payroll::documentos {

Quadro DeclaracaoValeTransporte::quadro(const Ficha &empregado, const Ficha &empresa) const
{
    auto e = [&empresa](const char *c) { return empresa.aparado(QLatin1String(c)); };
    auto f = [&empregado](const char *c) { return empregado.aparado(QLatin1String(c)); };
    Quadro q{regra(0),
             dispensa ? texto(1, 17, QStringLiteral("DECLARAÇÃO DE NÃO BENEFICIÁRIO DO VALE TRANSPORTE"))
                      : texto(1, 18, QStringLiteral("CADASTRAMENTO PARA CONCESSÃO DE VALE TRANSPORTE")),
             texto(2, 2, QString(79, QLatin1Char('='))),
             dados(3, {{3, empresa.texto(QStringLiteral("RAZAO_SOCIAL"))}}),
             dados(4, {{45, QStringLiteral("CNPJ/CEI: ") + empresa.texto(QStringLiteral("CPF_CNPJ"))}}),
             dados(5, {{3, QStringLiteral("Endereço: ") + e("ENDERECO") + QStringLiteral(", ") + e("NUMERO")
                               + QLatin1Char(' ') + e("COMPLEMENTO") + QStringLiteral(", ") + e("BAIRRO")
                               + QStringLiteral(", ") + e("CIDADE") + QStringLiteral(" - ") + e("ESTADO")}}),
             separador(6),
             dados(7, {{3, QStringLiteral("Empregado:")},
                       {14, empregado.texto(QStringLiteral("EMPREGADO")), 45},
                       {59, QStringLiteral(" Mat: ") + f("MAT")}}),
             vazia(8)};
    int t = 9;
    const QString codigo = empregado.texto(QStringLiteral("COD_TOMADOR"));
    if (!codigo.trimmed().isEmpty()) {
        const Ficha tom = tomador ? tomador(codigo) : Ficha();
        q << dados(t++, {{3, QStringLiteral("Tomador(Setor).: ") + tom.texto(QStringLiteral("COD_TOMADOR"))
                                 + QStringLiteral("     CNPJ/CEI do Tomador: ") + tom.texto(QStringLiteral("CEI_CNPJ"))}});
    }
    q << dados(t, {{3, QStringLiteral("Data de Admissão: ")
                           + empregado.data(QStringLiteral("ADMISSAO")).toString(QStringLiteral("dd/MM/yyyy"))
                           + QStringLiteral("              Cargo: ") + empregado.texto(QStringLiteral("CARGO"))}})
      << dados(t + 1, {{3, QStringLiteral("Carteira de Trabalho No.: ") + f("NCTPS") + QLatin1Char('/') + f("SCTPS")
                               + QLatin1Char('-') + f("ECTPS")}})
      << dados(t + 2, {{3, QStringLiteral("Endereço: ") + empregado.texto(QStringLiteral("ENDERECO")) + QLatin1Char(',')
                               + empregado.texto(QStringLiteral("BAIRRO")) + QLatin1Char(',')
                               + empregado.texto(QStringLiteral("CIDADE")) + QLatin1Char('-')
                               + empregado.texto(QStringLiteral("UF"))}})
      << separador(t + 3);
    int v;
    if (!dispensa) {
        q << texto(t + 4, 8, QStringLiteral("Requeiro a concessão do benefício do Vale-Transporte conforme o previsto"))
          << texto(t + 5, 3, QStringLiteral("na alinea \"a\" do artigo 2o. da Lei n. 7418/85."))
          << texto(t + 6, 8, QStringLiteral("Comprometo-me a  utilização  deste  benefício  exclusivamente  aos  meus"))
          << texto(t + 7, 3, QStringLiteral("deslocamentos residência-trabalho e vice-versa,sujeitando-se  as  penalidades"))
          << texto(t + 8, 3, QStringLiteral("da lei.")) << vazia(t + 9)
          << dados(t + 10, {{3, QStringLiteral("Data de Início do Benefício: ") + dataDigitada.trimmed()}});
        v = t + 10;
    } else {
        q << texto(t + 4, 8, QStringLiteral("Declaro, para os devidos fins, que nao desejo usufruir dos benefícios do"))
          << texto(t + 5, 3, QStringLiteral("Vale-Transporte, instituido pela Lei n. 7418/85 e alterações da  Lei 7619/87,"))
          << texto(t + 6, 3, QStringLiteral("conforme motivo(s) abaixo  assinalado(s),  comprometendo-me  a  comunicar  a"))
          << texto(t + 7, 3, QStringLiteral("empresa se houver, no futuro, qualquer modificacao nas razões que determinam"))
          << texto(t + 8, 3, QStringLiteral("esta minha decisão.")) << vazia(t + 9)
          << texto(t + 10, 3, QStringLiteral("MOTIVO(S) DESTA DECLARACAO"))
          << texto(t + 11, 3, QStringLiteral("|_| 01 - Residência próxima ao local de trabalho"))
          << texto(t + 12, 3, QStringLiteral("|_| 02 - Meio de transporte próprio"))
          << texto(t + 13, 3, QStringLiteral("|_| 03 - Custo de transporte inferior a 6% do salário base"))
          << texto(t + 14, 3, QStringLiteral("|_| 04 - Outros, especificar:"));
        v = t + 14;
    }
    q << separador(v + 1) << vazia(v + 2) << vazia(v + 3)
      << dados(v + 4,
               {{3, e("CIDADE") + QStringLiteral(" - ") + e("ESTADO") + QStringLiteral(", ") + dataDigitada
                        + QString(17, QLatin1Char(' ')) + QString(39, QLatin1Char('_'))}},
               79)
      << texto(v + 5, 51, QStringLiteral("ASSINATURA DO EMPREGADO")) << regra(v + 6);
    return q;
}

void DeclaracaoValeTransporte::escreveEmpregado(kx::print::TextPrintJob &job, const Ficha &empregado,
                                                const Ficha &empresa)
{
    imprimeVias(job, moldura, quadro(empregado, empresa), vias, {primeiraLinha, passo, 45, moldura.largura - 1});
}

} // namespace kx::payroll::documentos
