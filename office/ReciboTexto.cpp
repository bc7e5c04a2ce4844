#include "office/ReciboTexto.h"

#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "platform/print/TextPrintJob.h"

#include <QStringList>

namespace kx::office {

using kx::payroll::documentos::dados;
using kx::payroll::documentos::imprimeQuadro;
using kx::payroll::documentos::LinhaMoldura;
using kx::payroll::documentos::linhaDeCorte;
using kx::payroll::documentos::Quadro;
using kx::payroll::documentos::regra;
using kx::payroll::documentos::separador;
using kx::payroll::documentos::vazia;

namespace {

// Framed text: from column 12 to 92, column 93 blank.
LinhaMoldura emMoldura(int linha, const QString &texto)
{
    return dados(linha, {{3, texto}}, 83);
}

QString literal(const QString &s)
{
    return QString(ReciboTexto::moldura.margem, QLatin1Char(' ')) + s;
}

QString parte(const QString &nome, int largura)
{
    return nome.trimmed().leftJustified(largura, QLatin1Char(' '), true);
}

// "FONTE PAGADORA: " and the like, the name in 36 and the document's kind
// by its length; empty for a length none has.
QString comDocumento(const QString &rotulo, const QString &nome, const QString &documento)
{
    const QString doc = documento.trimmed();
    QString tipo;
    if (doc.size() == 18)
        tipo = QStringLiteral(" CNPJ: ");
    else if (doc.size() == 16)
        tipo = QStringLiteral(" CEI: ");
    else if (doc.size() == 14)
        tipo = QStringLiteral(" CPF: ");
    else
        return QString();
    return rotulo + parte(nome, 36) + tipo + doc;
}

QString item(const ReciboImpresso::Linha &l)
{
    if (!(l.valor > 0))
        return QString(39, QLatin1Char(' '));
    return parte(l.descricao, 24) + valorRecibo(l.valor);
}

QStringList declaracao(bool autorizacao)
{
    const QString b = QStringLiteral(" ");
    const QString traco = QString(40, QLatin1Char('_'));
    const QString assinatura = QStringLiteral("ASSINATURA DO FAVORECIDO");
    if (autorizacao)
        return {QStringLiteral("Autorizo ao Sr(a)") + QString(64, QLatin1Char('_')),
                QStringLiteral("a receber a importância liquida discriminada nesta ordem de pagamento."), QString(),
                traco + b + traco, b.repeated(11) + QStringLiteral("Autorizado por") + b.repeated(24) + assinatura};
    return {QStringLiteral("Declaro ter recebido a importancia liquida discriminada neste recibo. Para  maior"),
            QStringLiteral("clareza e devidos fins de direito firmo o presente."), QString(), b.repeated(41) + traco,
            b.repeated(49) + assinatura};
}

} // namespace

QString valorRecibo(double valor)
{
    return AlinhaDir(FormatFloat(QStringLiteral(",0.00"), valor), 15);
}

Quadro ReciboTexto::quadro(const ReciboImpresso &r, bool autorizacao)
{
    Quadro q;
    q << regra(0)
      << emMoldura(1, r.titulo.trimmed() + QString(5, QLatin1Char(' ')) + r.numero.trimmed() + QString(33, QLatin1Char(' '))
                          + r.cp.left(7))
      << separador(2);
    const QString emitente = comDocumento(QStringLiteral("FONTE PAGADORA: "), r.nomeEmitente, r.inscEmitente);
    if (!emitente.isEmpty())
        q << emMoldura(3, emitente);
    q << emMoldura(4, QStringLiteral("ENDERECO: ") + r.enderecoEmitente.trimmed()) << vazia(5);
    QString favorecido = comDocumento(QStringLiteral("FAVORECIDO....: "), r.nomeFavorecido, r.inscFavorecido);
    if (favorecido.isEmpty())
        favorecido = QStringLiteral("FAVORECIDO....: ") + parte(r.nomeFavorecido, 36);
    q << emMoldura(6, favorecido) << emMoldura(7, QStringLiteral("ENDERECO: ") + r.enderecoFavorecido.trimmed());
    if (!r.pisNit.trimmed().isEmpty()) {
        QString t = QStringLiteral("No. INSC. INSS: ") + r.pisNit.trimmed();
        if (!r.dependentes.trimmed().isEmpty())
            t += QStringLiteral("    Qtd Depend: ") + parte(r.dependentes, 2) + QString(3, QLatin1Char(' '));
        q << emMoldura(8, t);
    } else {
        q << vazia(8);
    }
    q << dados(9, {{1, QStringLiteral("|---------------RENDIMENTOS---------------|-----------------DESCONTOS---------------|")}});
    for (int n = 0; n < 5; ++n)
        q << dados(10 + n, {{3, item(r.rendimentos[n])}, {43, QStringLiteral("|")}, {45, item(r.descontos[n])}});
    q << dados(15, {{28, QString(14, QLatin1Char('-'))}, {43, QStringLiteral("|")}, {70, QString(14, QLatin1Char('-'))}})
      << dados(16, {{2, QStringLiteral(" TOTAL REND. BRUTO R$")},
                    {27, valorRecibo(r.totalRendimentos)},
                    {42, QStringLiteral(" | TOT DE DESCONTO R$")},
                    {69, valorRecibo(r.totalDescontos)}})
      << separador(17)
      << emMoldura(18, QStringLiteral("Recebi a importancia liquida supra de R$ ") + valorRecibo(r.liquido))
      << emMoldura(19, QLatin1Char('(') + r.extenso.trimmed() + QLatin1Char(')')) << vazia(20)
      << emMoldura(21, r.referente.trimmed()) << separador(22);
    const QStringList linhas = declaracao(autorizacao);
    for (int i = 0; i < 5; ++i)
        q << emMoldura(23 + i, linhas.at(i));
    q << emMoldura(28, QString(10, QLatin1Char(' ')) + r.cidade.trimmed() + QLatin1Char('-') + r.estado.trimmed()
                           + QStringLiteral(", .../.../.....")) << regra(29);
    return q;
}

void ReciboTexto::escreve(kx::print::TextPrintJob &job, const ReciboImpresso &r, int vias)
{
    const bool epson = job.mode() == kx::print::PrinterMode::EpsonText;
    job.setLinesPerPage(epson ? 33 : 66);
    job.setColumns(96);
    job.setCharsPerInch(12);
    job.setLinesPerInch(6);
    job.setFoldAccents(true);
    job.open();
    int linha = 1;
    int par = 0;
    bool autorizacao = r.autorizacao;
    for (int via = 1; via <= vias; ++via) {
        ++par;
        // A copy that would run past the page starts the next one.
        if (linha + 29 > job.linesPerPage()) {
            job.newPage();
            linha = 1;
        }
        imprimeQuadro(job, moldura, quadro(r, autorizacao), linha);
        linha += 31;
        autorizacao = false;
        if (par == 1) {
            job.print(linha, 1, literal(linhaDeCorte(86))); // columns 10 to 95
            linha += 3;
            if (epson) {
                job.newPage();
                linha = 1;
            }
        } else if (par == 2 && !epson) {
            if (via < vias)
                job.newPage();
            linha = 1;
            par = 0;
        }
    }
}

} // namespace kx::office
