#pragma once

#include "fiscal/ImpressaoResumo.h"
#include "fiscal/ResumoAnual.h"

#include <QDate>

class TDM;

namespace kx::print {
class TextPrintJob;
}

namespace kx::fiscal {

// The office's name and the tax situations' classes, read once for a run of
// summaries.
struct ContextoResumo
{
    QString escritorio;
    QHash<QString, QString> classes;
    static ContextoResumo de(TDM &dm);
};

// Figures and the summary's pages of one company, as the form and the DARF's
// run both print them.
void imprimeEmpresa(ImpressaoResumo &impressao, TDM &dm, const ContextoResumo &contexto, const EmpresaResumo &empresa,
                    const PeriodoResumo &periodo, const OpcoesResumo &opcoes, ParametrosResumo parametros);

// The annual summary of a company for the DARF form, without a window: the
// months from 1 January up to the end of the DARF's month, labelled with
// their year, and the headcount, pro-labore and expenses of that year.
class ProtocoloFaturamento
{
public:
    explicit ProtocoloFaturamento(TDM &dm);

    // The summary's pages on an open or new job.
    void escreve(kx::print::TextPrintJob &job, int codEmp, const QDate &periodoIni, const QDate &periodoFim);
    // The summary through the default printer's mode and the preview.
    void imprime(int codEmp, const QDate &periodoIni, const QDate &periodoFim);

private:
    TDM &m_dm;
};

} // namespace kx::fiscal
