#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <stdexcept>

namespace kx::print {
class TextPrintJob;
} // namespace kx::print

// The printed summary of a generated state declaration: the debit and
// credit of the period (normal regime) or the estimate, the month's
// expenses, and the CFOP groups of the summary text with subtotals by first
// digit and totals of the entries and of the exits.
namespace kx::fiscal {

struct GrupoResumo
{
    QString codigo; // 1.100
    double valores[5] = {}; // accounting value, base, ICMS, exempt, other
};

// What the generation's summary text holds.
struct ResumoGerado
{
    QString empresa, inscricao, referencia;
    QList<GrupoResumo> grupos;
};
// Its lines as written (each without its line end).
ResumoGerado leResumoGerado(const QStringList &linhas);

struct DadosResumoDief
{
    bool debitoCredito = true; // the normal regime; else the estimate
    QHash<QString, QVariant> rap;
    QString estimativa[10]; // the estimate fields as typed, in the summary's order
    QString os1, oe1;
    double aRecolher = 0;
    double despesas[9] = {};
    QString od1, od2;
    double vod1 = 0, vod2 = 0;
};

// An estimate field that is not a number.
class CampoNaoNumerico : public std::runtime_error
{
public:
    explicit CampoNaoNumerico(const QString &texto);
};

// 88 lines of 160 columns, 8 lines and 17 characters per inch, accents
// folded, preview.
void configuraResumoDief(kx::print::TextPrintJob &job);

// Prints the summary into the job (opened here).
void imprimeResumoDief(kx::print::TextPrintJob &job, const ResumoGerado &resumo, const DadosResumoDief &dados);

} // namespace kx::fiscal
