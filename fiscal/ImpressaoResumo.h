#pragma once

#include "fiscal/ResumoAnual.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

namespace kx::print {
class TextPageLayout;
class TextPrintJob;
} // namespace kx::print

// The annual summary "RESUMO ANUAL P/ DOT" of one company or of every
// company, a text report of 88 lines of 96 columns, and the revenue
// declaration the company signs for banks and lessors.
namespace kx::fiscal {

// The choices of the form the summary shows.
struct ParametrosResumo
{
    QString escritorio; // the accounting office's name
    QString ano;        // as typed
    double estoqueInicial = 0, estoqueFinal = 0;
    bool baseCalculo = false;
    // The DARF's run labels each month with its year, from this day's year.
    bool servico = false;
    QDate periodoIni;
};

// The job's page: 88 lines of 96 columns, 8 lines and 12 characters per
// inch, accents folded, preview.
void configuraResumo(kx::print::TextPrintJob &job);

// Prints the companies one after another, each from a new page of its own.
class ImpressaoResumo
{
public:
    explicit ImpressaoResumo(kx::print::TextPrintJob &job);
    ~ImpressaoResumo();

    void empresa(const EmpresaResumo &empresa, const FigurasAnuais &f, const QHash<QString, QString> &classes,
                 const ParametrosResumo &p);

    // A line as the summary frames it: 7 blanks of margin, the text in 87
    // characters, the closing character.
    static QString linha(const QString &texto, QChar fecho = QLatin1Char('|'));

private:
    void put(const QString &texto, QChar fecho = QLatin1Char('|'));
    void desdobra(const Desdobramento &d);

    std::unique_ptr<kx::print::TextPageLayout> m_layout;
    bool m_continua = false; // pages after a company's first carry the three header lines
    QString m_titulo;
};

// The accountant as the parameters row holds him.
struct Contador
{
    QString CONTADOR, QUALIFICACAO, NUM_CRC, ESTADO_CRC;
};

// The lines of the revenue declaration of a year (each without its line
// end), dated `hoje`.
QStringList declaracaoFaturamento(const EmpresaResumo &empresa, const FigurasAnuais &f, const QString &ano,
                                  const QList<SocioResumo> &socios, const Contador &contador, const QDate &hoje);

} // namespace kx::fiscal
