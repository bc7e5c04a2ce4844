#include "office/ProtocoloEntrega.h"

#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "platform/print/TextPrintJob.h"

namespace kx::office {

using kx::payroll::documentos::dados;
using kx::payroll::documentos::imprimeQuadro;
using kx::payroll::documentos::linhaDeCorte;
using kx::payroll::documentos::Quadro;
using kx::payroll::documentos::regra;
using kx::payroll::documentos::separador;
using kx::payroll::documentos::vazia;

namespace {

QString cortado(const QString &s, int n)
{
    return s.leftJustified(n, QLatin1Char(' '), true);
}

} // namespace

const std::array<const char *, 12> &documentosPadrao()
{
    static const std::array<const char *, 12> d{"GPS", "FGTS", "SIMPLES", "ISS", "ICMS", "PIS", "COFINS", "IRPJ",
                                                "CONTRIBUICAO SOCIAL", "CONTRIBUICAO SINDICAL", "", ""};
    return d;
}

QString ProtocoloEntrega::valorImpresso(const QString &valor)
{
    const QString t = valor.trimmed();
    double v = 0;
    if (t.isEmpty() || t == QLatin1String("0,00") || !TryStrToFloat(t, v) || !(v > 0))
        return QString();
    return FormatFloat(QStringLiteral("#,##0.00"), v);
}

Quadro ProtocoloEntrega::quadro(const Protocolo &p)
{
    const QString b = QStringLiteral(" ");
    Quadro q;
    q << regra(0)
      << dados(1, {{2, QStringLiteral(" PROTOCOLO        ") + p.escritorio + b.repeated(8) + p.telefonesEscritorio}}, 83)
      << separador(2)
      << dados(3, {{2, QStringLiteral("  Empresa: ") + p.empresa.trimmed() + b.repeated(8) + p.telefonesEmpresa}})
      << dados(4, {{2, QStringLiteral(" Endereco: ") + p.endereco.trimmed() + QStringLiteral(", ") + p.numero.trimmed() + b
                           + p.complemento.trimmed() + QStringLiteral(", ") + p.bairro.trimmed() + QStringLiteral(", ")
                           + p.cidade.trimmed() + QLatin1Char('-') + p.estado.trimmed()}})
      << separador(5)
      << dados(6, {{2, QStringLiteral("           DISCRIMINACAO                         REF.     VALOR       VENC.")}})
      << dados(7, {{2, QStringLiteral(" ============================================  =======  ==========  ==========")}});
    for (int i = 0; i < 12; ++i) {
        const DocumentoProtocolo &d = p.documentos[i];
        const int linha = 8 + i;
        if (d.vencimento.trimmed().remove(QLatin1Char('/')).trimmed().isEmpty()) {
            q << vazia(linha);
            continue;
        }
        const QString ref = d.referencia.trimmed().isEmpty() ? QStringLiteral("/") : d.referencia.trimmed();
        const QString valor = valorImpresso(d.valor);
        // Right-aligned in columns 67 to 76; a longer amount is never cut:
        // it starts at column 66, one blank after the reference.
        const int inicioValor = valor.size() <= 10 ? 58 : 57;
        q << dados(linha, {{3, cortado(d.descricao.trimmed(), 44)},
                           {49, cortado(ref, 7)},
                           {inicioValor, valor.size() <= 10 ? valor.rightJustified(10) : valor},
                           {70, d.vencimento}});
    }
    q << separador(20) << dados(21, {{3, p.observacao}}) << dados(22, {{2, QString(83, QLatin1Char('='))}})
      << dados(23, {{2, QStringLiteral(" Declaro ter recebido os documentos discriminados neste protocolo.")}}, 83);
    for (int i = 24; i <= 27; ++i)
        q << vazia(i);
    q << dados(28, {{3, p.cidade.trimmed() + QLatin1Char('-') + p.estado.trimmed() + QStringLiteral(", .../.../.....")
                            + b.repeated(5) + QString(57, QLatin1Char('-'))}},
               83)
      << dados(29, {{54, QStringLiteral("ASSINATURA")}}, 83) << dados(30, {{2, QString(83, QLatin1Char('='))}});
    return q;
}

void ProtocoloEntrega::escreve(kx::print::TextPrintJob &job, const Protocolo &p, int vias)
{
    job.setLinesPerPage(88);
    job.setColumns(96);
    job.setLinesPerInch(8);
    job.setCharsPerInch(12);
    job.setFoldAccents(true);
    job.open();
    const Quadro q = quadro(p);
    int linha = 1;
    bool segundo = false;
    for (int via = 1; via <= vias; ++via) {
        if (linha + 30 > job.linesPerPage()) {
            job.newPage();
            linha = 1;
            segundo = false;
        }
        imprimeQuadro(job, moldura, q, linha);
        linha += 31;
        if (!segundo) {
            linha = std::max(linha, 44);
            if (vias == 2 || vias == 4) {
                job.print(linha, 1, QString(moldura.margem, QLatin1Char(' ')) + linhaDeCorte(90));
                linha += 2;
            } else {
                linha += 3;
            }
            segundo = true;
        } else if (via < vias) {
            job.newPage();
            linha = 1;
            segundo = false;
        }
    }
}

} // namespace kx::office
