#pragma once

#include "payroll/documents/FramedPage.h"
#include "platform/report/ReportDocument.h"

#include <QHash>
#include <QSet>

#include <functional>
#include <optional>

namespace kx::print {
class TextPrintJob;
} // namespace kx::print

// The employee labels: on continuous stock one to three across, and on A4
// sheets of six the work-card admission label and the contract label.
// Built from the rows, without widgets.
namespace kx::payroll::documentos {

// The amount in words as the labels print it: without the leading " e ";
// an amount extenso cannot write gives none, its message shown once for
// the whole print.
class ExtensoDaRodada
{
public:
    QString operator()(double valor);

private:
    bool m_avisado = false;
};

// "R$ amount (words) por mês." or "... por hora."; none without a salary
// or a salary kind; an amount without words goes without parentheses.
std::optional<QString> remuneracaoEtiqueta(const Ficha &empregado, ExtensoDaRodada &extenso);

// The activity description as the establishment box holds it.
QString estabelecimentoEtiqueta(const QString &descricaoCnae);

struct HorarioEtiqueta
{
    QString entrada, saida, intervalo; // HENT, HSAI, HINT
};

// The labels on continuous stock: one page is one row of labels.
class EtiquetasMatriciais
{
public:
    static constexpr int linhasPagina = 8;
    static constexpr int larguraSlot = 59; // a label's text stops before the next slot

    int colunas = 1;   // labels across: 1 to 3
    QString competencia; // MM/YYYY
    std::function<std::optional<HorarioEtiqueta>(const QString &letra)> horario;
    QSet<QString> letrasEscala; // P_ESCALA's letters, of any company

    static int larguraPagina(int colunas); // 53, 106 or 160
    static int colunaDoSlot(int slot);     // 1, 60 or 120

    void preparaPagina(kx::print::TextPrintJob &job) const;
    void escreve(kx::print::TextPrintJob &job, const QList<Ficha> &empregados, const Ficha &empresa) const;
    // The label's six lines at slot column `c`: line and column of each text.
    struct Texto
    {
        int linha, coluna;
        QString texto;
        bool negrito = false;
    };
    QList<Texto> etiqueta(const Ficha &empregado, const Ficha &empresa, int c) const;
};

// The work-card labels six to an A4 page. `memo`: the typed remuneration,
// which replaces the employee's when it is not blank.
struct EntradaEtiquetaCtps
{
    QString estabelecimento;
    QString memo;
};
void etiquetasCtps(kx::report::ReportDocument &doc, const QList<Ficha> &empregados, const Ficha &empresa,
                   const EntradaEtiquetaCtps &e, ExtensoDaRodada &extenso);

// The contract label's title and text; none (for the message) when a
// prorogation has no first term to count from.
struct TextoContrato
{
    QString titulo;
    QStringList linhas;
};
std::optional<TextoContrato> textoEtiquetaContrato(const Ficha &empregado);
// The message for an employee whose contract label cannot be made.
QString mensagemProrrogacaoSemPrazo(const Ficha &empregado);
// The contract labels six to an A4 page; the employees without a label are
// left out (their messages are the caller's).
void etiquetasContrato(kx::report::ReportDocument &doc, const QList<Ficha> &empregados, const Ficha &empresa);

// The cell origins of an A4 label sheet, cells 1 to 6.
QPointF celulaEtiqueta(int celula, bool contrato);

} // namespace kx::payroll::documentos
