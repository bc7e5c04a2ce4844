#pragma once

#include "services/ArquivosServico.h"
#include "services/LivroIss.h"

// What the municipal and federal files read from the database: the working
// company, the municipalities, the invoices of a period with their items,
// instalments and customers.
namespace kx::services {

struct Municipio
{
    bool achado = false;
    QString codMunip, codMunir;
};

// The first municipality whose state and name hold the ones given (accents
// folded, any case).
Municipio municipio(const QString &uf, const QString &cidade);

// The working company of the data module, with its municipality's codes.
EmpresaArquivo empresaArquivo();

// The company's invoices dated from `inicio` to `fim`, taken and provided,
// in the list's order (0 date and number, 1 number, 2 customer); each with its
// items (and their products' descriptions), instalments and customer (whose
// municipality's federal code is looked up when `municipioCliente`).
std::vector<NotaArquivo> notasDoPeriodo(int codEmp, const QDate &inicio, const QDate &fim, int ordem,
                                        bool municipioCliente = false);

// The DMED's invoices of the calendar year: the provided ones that name a
// customer of the company, in order of the customer's document.
std::vector<NotaDmed> notasDmed(int codEmp, int ano);

// The CPF of the partner who answers for the company: the first partner
// (by code) who signs, else the first with a CPF.
QString cpfSocioResponsavel(int codEmp);

// The book's month: the company's provided invoices, by date and number.
std::vector<NotaLivro> notasLivro(int codEmp, const QDate &inicio, const QDate &fim);

// The provided invoices of the months given (first and last days) for the
// breakdown, in order of the customer's state and city; invoices whose
// customer is not in the register, or that name none, come marked.
std::vector<NotaDesdobramento> notasDesdobramento(int codEmp, const std::vector<std::pair<QDate, QDate>> &meses);

} // namespace kx::services
