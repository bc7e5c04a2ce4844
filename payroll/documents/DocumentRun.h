#pragma once

#include "payroll/documents/FramedPage.h"

#include <QList>
#include <QString>

namespace kx::print {
class TextPrintJob;
} // namespace kx::print

namespace kx::payroll::documentos {

// One personnel document printed as framed text: its page and what it prints
// for one employee (all the copies).
class DocumentoTexto
{
public:
    virtual ~DocumentoTexto() = default;

    // 88 lines of 96 columns at 8 lines and 12 characters per inch, accents
    // folded; a document with another page says so.
    virtual void preparaPagina(kx::print::TextPrintJob &job) const;
    // From the job's current page on.
    virtual void escreveEmpregado(kx::print::TextPrintJob &job, const Ficha &empregado, const Ficha &empresa) = 0;
    // Each employee in a print job and preview of his own.
    virtual bool jobPorEmpregado() const { return false; }
    // The whole run on one job: by default each employee after the first on
    // a page of his own; a sheet of all the employees lays them out itself.
    virtual void escreveRodada(kx::print::TextPrintJob &job, const QList<Ficha> &empregados, const Ficha &empresa);
};

// The pages of `de` after those of `para` (from a page of their own), as
// text: a job with a single blank page adds nothing.
void acrescentaPaginas(const kx::print::TextPrintJob &de, kx::print::TextPrintJob &para);

// The employees in order, each after the first on a page of its own. The job
// is open.
void escreveDocumentos(kx::print::TextPrintJob &job, DocumentoTexto &doc, const QList<Ficha> &empregados,
                       const Ficha &empresa);

// Copies of a document whose copies go two to a page with the cut line
// between: the first line of copy `via` (from 1) and whether it opens a page.
struct PosicaoVia
{
    int inicio = 0;
    bool novaPagina = false;
};
PosicaoVia posicaoDaVia(int via, int primeiraLinha, int passo);

// The copies of one employee two to a page: the second `passo` lines below
// the first, with the cut line of `larguraCorte` columns on `linhaCorte`
// when a second copy follows; the third opens a new page, and so on.
struct DuasPorPagina
{
    int primeiraLinha = 2;
    int passo = 0;
    int linhaCorte = 0;
    int larguraCorte = 0;
};
void imprimeVias(kx::print::TextPrintJob &job, const Moldura &m, const Quadro &q, int vias, const DuasPorPagina &d);

} // namespace kx::payroll::documentos
