#pragma once

#include "payroll/PayrollSheet.h"
#include "payroll/PayrollSheetClosing.h"

#include <QSet>

#include <optional>

class Dataset;

// The summary closing every payroll sheet on text printers: one line per
// payroll item, the net, the head count, the totals by type of result, and
// the month's FGTS, IRRF, payroll PIS and GPS figures.
namespace kx::payroll::folha {

// The summary's month: "13/" and the year for the 13th salary in any month.
QString mesDoResumo(const OpcoesFolha &o);

// A line's reference as the summary adds it: the digits and commas of its
// first nine characters, up to the first "."; nothing when it holds a "/",
// two commas or no number ("1.234,56" gives 1, "1/2" nothing).
std::optional<double> valorReferencia(const QString &referencia);

// What every summary of a print run reads once.
struct MesResumo
{
    QStringList codigos;           // the item codes of the company's month, in order
    QSet<QString> tomadoresLinhas; // the service takers of the month's result lines
    bool temTomadores = false;     // the month has service takers to choose from
    QList<NotaRetida> notas;
    QList<std::pair<QString, double>> irrf; // IRRF paid in the month, by type
    EmpresaFechamento empresa;
    TabelasFechamento tabelas;

    static MesResumo carrega(Database *db, Transaction *tr, int empresa, const Dataset &cadastro,
                             const PeriodoFolha &p, bool temTomadores);
};

class ResumoFolha
{
public:
    static constexpr int Largura = 97; // after the margin

    ResumoFolha(const MesResumo &mes, const PeriodoFolha &periodo, bool zerarOutrasEntidades);

    // The summary of the sheet in print, from the sheet's current line.
    void imprime(FolhaPagamentoTexto &folha);
    // The summary's page title and column header.
    void titulof(FolhaPagamentoTexto &folha);

    // The closing figures of the last summary printed.
    const FigurasFechamento &figuras() const { return m_figuras; }
    // Registrations whose harmful-agent code is not a whole number, over
    // every summary printed.
    const QStringList &agnoInvalido() const { return m_agnoInvalido; }

private:
    void escreve(FolhaPagamentoTexto &folha, const QString &texto);

    const MesResumo &m_mes;
    PeriodoFolha m_periodo;
    OpcoesFechamento m_opcoes;
    FigurasFechamento m_figuras;
    QStringList m_agnoInvalido;
};

} // namespace kx::payroll::folha
