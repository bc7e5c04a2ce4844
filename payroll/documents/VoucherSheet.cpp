#include "payroll/documents/VoucherSheet.h"

#include "common/DateRoutines.h"
#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "platform/print/TextPrintJob.h"

namespace kx::payroll::documentos {

namespace {

QString margemVales()
{
    return QString(ReciboVales::moldura.margem, QLatin1Char(' '));
}

QString sublinhado(int n)
{
    return QString(n, QLatin1Char('_'));
}

} // namespace

bool ReciboVales::listado(const Ficha &empregado) const
{
    if (empregado.valor(QStringLiteral("CAT")) >= 700)
        return false;
    return todos || comLancamento.contains(empregado.aparado(QStringLiteral("MAT")));
}

std::optional<QString> ReciboVales::passagemInvalida() const
{
    if (tipo != ValeTransporte || semanal)
        return std::nullopt;
    for (const QString &p : passagens) {
        double v = 0;
        if (!TryStrToFloat(p, v))
            return QStringLiteral("'%1' não é um valor numérico válido.").arg(p.trimmed());
    }
    return std::nullopt;
}

QString ReciboVales::celula(const QString &passagem) const
{
    double v = 0;
    if (TryStrToFloat(passagem, v) && v > 0)
        return passagem.trimmed() + QLatin1Char('|');
    return QStringLiteral("    |");
}

void ReciboVales::cabecalho(kx::print::TextPrintJob &job, const Ficha &empresa) const
{
    auto e = [&empresa](const char *c) { return empresa.aparado(QLatin1String(c)); };
    const QString titulo = tipo == ValeTransporte ? QStringLiteral("  CONTROLE DE ENTREGA DE VALE TRANSPORTE")
                                                  : QStringLiteral("  CONTROLE DE ENTREGA DE CESTA BÁSICA");
    const QDate meio(competencia.year(), competencia.month(), 15);
    const Quadro q{regra(0, QLatin1Char('-')),
                   dados(1, {{2, titulo}, {54, MostraMes(meio) + QLatin1Char('/') + meio.toString(QStringLiteral("yyyy"))}}),
                   regra(2, QLatin1Char('-')),
                   dados(3, {{2, QStringLiteral("  Empresa: ") + empresa.texto(QStringLiteral("RAZAO_SOCIAL"))
                                     + QStringLiteral("       CNPJ/CEI: ") + empresa.texto(QStringLiteral("CPF_CNPJ"))}}),
                   dados(4, {{2, QStringLiteral(" Endereco: ") + e("ENDERECO") + QStringLiteral(", ") + e("NUMERO")
                                     + QLatin1Char(' ') + e("COMPLEMENTO") + QStringLiteral(", ") + e("BAIRRO")
                                     + QStringLiteral(", ") + e("CIDADE") + QStringLiteral(", ") + e("ESTADO")}}),
                   regra(5, QLatin1Char('=')),
                   regra(8, QLatin1Char('-'))};
    imprimeQuadro(job, moldura, q, 2);
    const QString nome = margemVales() + QStringLiteral("-------NOME DO FUNCIONARIO---------- ");
    if (tipo == CestaBasica) {
        job.print(9, 1, nome + QStringLiteral("| ASSINATURA"));
        return;
    }
    job.print(8, 45, semanal ? QStringLiteral("VALOR ==QTD P/ SEMANA==") : QStringLiteral("----QTD VALES P/ MES----"));
    job.print(9, 1, nome);
    if (semanal) {
        job.print(9, 45, QStringLiteral("|PASS.|| 1a| 2a| 3a| 4a|"));
    } else {
        job.print(9, 45, QStringLiteral("||"));
        job.print(9, 47, celula(passagens.value(0)));
        job.print(9, 52, celula(passagens.value(1)));
        job.print(9, 57, celula(passagens.value(2)));
        job.print(9, 62, QStringLiteral("|DIAS |"));
    }
    job.print(9, 69, QStringLiteral(" ASSINATURA"));
}

void ReciboVales::escreveEmpregado(kx::print::TextPrintJob &job, const Ficha &empregado, const Ficha &empresa)
{
    // A page opens only for an entry, never for its heading alone.
    if (m_linha > ultimaEntrada) {
        job.newPage();
        cabecalho(job, empresa);
        m_linha = 11;
    }
    const int k = m_linha;
    job.print(k + 1, 1, margemVales() + empregado.texto(QStringLiteral("EMPREGADO")).leftJustified(37, QLatin1Char(' '), true));
    if (tipo == CestaBasica) {
        job.print(k, 45, QLatin1Char('|') + QString(23, QLatin1Char(' ')));
        job.print(k + 1, 45, QStringLiteral("| ") + sublinhado(22));
    } else if (semanal) {
        job.print(k, 45, QStringLiteral("|     ||   |   |   |   |"));
        job.print(k + 1, 45, QStringLiteral("|_____||___|___|___|___|"));
    } else {
        job.print(k, 45, QStringLiteral("||    |    |    ||     |"));
        job.print(k + 1, 45, QStringLiteral("||____|____|____|       "));
        job.print(k + 1, 62, QStringLiteral("|  ") + StrZero(dias.trimmed(), 2) + QStringLiteral(" |"));
    }
    job.print(k + 1, 69, sublinhado(25));
    m_linha = k + 2;
    ++m_contados;
}

void ReciboVales::escreveRodada(kx::print::TextPrintJob &job, const QList<Ficha> &empregados, const Ficha &empresa)
{
    m_contados = 0;
    cabecalho(job, empresa);
    m_linha = 11;
    for (const Ficha &empregado : empregados)
        if (listado(empregado))
            escreveEmpregado(job, empregado, empresa);
    // The footer stays whole, under the heading of a new page if need be.
    if (m_linha + 6 > job.linesPerPage()) {
        job.newPage();
        cabecalho(job, empresa);
        m_linha = 11;
    }
    const QString m = margemVales();
    job.print(m_linha + 1, 1, m + QString::number(m_contados) + QStringLiteral(" Funcionarios"));
    job.print(m_linha + 2, 1, m + QStringLiteral("OBSERVACOES:") + sublinhado(74));
    job.print(m_linha + 4, 1, m + sublinhado(86));
    job.print(m_linha + 6, 1, m + QStringLiteral("EXECUTADO POR:") + sublinhado(30) + QStringLiteral("   VISTO:") + sublinhado(33));
}

} // namespace kx::payroll::documentos
