#include "payroll/documents/DocumentRun.h"

#include "platform/print/TextPrintJob.h"

namespace kx::payroll::documentos {

void DocumentoTexto::preparaPagina(kx::print::TextPrintJob &job) const
{
    job.setLinesPerPage(88);
    job.setColumns(96);
    job.setLinesPerInch(8);
    job.setCharsPerInch(12);
    job.setFoldAccents(true);
}

void DocumentoTexto::escreveRodada(kx::print::TextPrintJob &job, const QList<Ficha> &empregados,
                                   const Ficha &empresa)
{
    escreveDocumentos(job, *this, empregados, empresa);
}

void escreveDocumentos(kx::print::TextPrintJob &job, DocumentoTexto &doc, const QList<Ficha> &empregados,
                       const Ficha &empresa)
{
    bool primeiro = true;
    for (const Ficha &empregado : empregados) {
        if (!primeiro && !paginaEmBranco(job))
            job.newPage();
        primeiro = false;
        doc.escreveEmpregado(job, empregado, empresa);
    }
}

void acrescentaPaginas(const kx::print::TextPrintJob &de, kx::print::TextPrintJob &para)
{
    if (de.pageCount() == 1 && paginaEmBranco(de))
        return;
    for (int p = 1; p <= de.pageCount(); ++p) {
        if (!paginaEmBranco(para))
            para.newPage();
        for (int linha = 1; linha <= de.linesPerPage(); ++linha) {
            const QString t = de.lineText(p, linha);
            if (!t.isEmpty())
                para.print(linha, 1, t);
        }
    }
}

PosicaoVia posicaoDaVia(int via, int primeiraLinha, int passo)
{
    const bool segunda = via % 2 == 0;
    return {segunda ? primeiraLinha + passo : primeiraLinha, !segunda && via > 1};
}

void imprimeVias(kx::print::TextPrintJob &job, const Moldura &m, const Quadro &q, int vias, const DuasPorPagina &d)
{
    for (int via = 1; via <= vias; ++via) {
        const PosicaoVia p = posicaoDaVia(via, d.primeiraLinha, d.passo);
        if (p.novaPagina)
            job.newPage();
        imprimeQuadro(job, m, q, p.inicio);
        if (via % 2 == 1 && via < vias)
            job.print(d.linhaCorte, 1, QString(m.margem, QLatin1Char(' ')) + linhaDeCorte(d.larguraCorte));
    }
}

} // namespace kx::payroll::documentos
