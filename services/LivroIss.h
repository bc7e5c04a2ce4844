#pragma once

#include "services/RelatoriosServico.h"

#include <QDate>
#include <QString>
#include <vector>

namespace kx::print {
class TextPrintJob;
}

// The service-tax book ("Livro de ISS"): a page per month with a line per
// day and the month's totals, optionally followed by the services broken down
// by the customers' state and city.
namespace kx::services {

struct NotaLivro
{
    QDate data;
    QString nota, notaf, obs;
    double valor = 0, vntis = 0, vmater = 0, issRetido = 0, valorbc = 0;
};

// A month of the book: its provided invoices by date and number.
struct MesLivro
{
    int mes = 1;
    std::vector<NotaLivro> notas;
};

// A provided invoice of the book's months for the breakdown; `semCliente`
// when its customer is not in the register (or it names none).
struct NotaDesdobramento
{
    bool semCliente = false;
    QString estado, cidade;
    double valor = 0, valorbc = 0, bcimp = 0, iss = 0, issRetido = 0, vntis = 0;
};

struct ParametrosLivro
{
    QString numeroOrdem = QStringLiteral("1");
    int vias = 1;
    int proximaPagina = 2;
    QString natureza = QStringLiteral("Prestação de Serviços");
    bool paginaSemMovimento = true;
    bool desdobramento = false;
    int ano = 0;
};

// Sets the job's page (66 lines of 160 columns, 20 characters per inch) and
// writes the book: every month given (in that order) for each copy, then the
// breakdown when asked for. Nothing is written (the job stays closed) when no
// page has anything to show.
void escreveLivroIss(kx::print::TextPrintJob &job, const ParametrosLivro &p, const EmpresaRelatorio &empresa,
                     double aliss, const std::vector<MesLivro> &meses,
                     const std::vector<NotaDesdobramento> &desdobramento);

// The ISS due on the month's base: at the company's rate (5 % when it has
// none), less the ISS the takers retained.
double issDevido(double base, double aliss, double retido);

} // namespace kx::services
