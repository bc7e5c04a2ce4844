#pragma once

#include "bookkeeping/Ledger.h"

#include <QString>

#include <vector>

namespace kx::print { class TextPrintJob; }

// The printed listing of the company's chart: 88 lines of 96 columns a page,
// the company on the first page's header, one line per account and the
// counts of analytic and synthetic accounts at the end.
namespace kx::chart {

struct ListedAccount
{
    QString code;   // N_CONTA
    QString title;  // TITULO
    QString reduz;  // REDUZ
    int grade = 0;  // GRAU
};

struct ListingCompany
{
    QString razaoSocial, cpfCnpj, inscricaoEstadual;
    QString endereco, numero, complemento, bairro, cidade, estado, cep;
};

struct ListingCounts
{
    int analytic = 0;
    int synthetic = 0;
};

// The company's accounts in listing order: by title, or by code.
std::vector<ListedAccount> loadListedAccounts(const kx::bookkeeping::Ledger &ledger, bool byTitle);
ListingCompany loadListingCompany(const kx::bookkeeping::Ledger &ledger);

// Places the listing on a fresh job. `firstPage` is the number of the first
// page; `digitalBook` leaves that first page without its number.
ListingCounts writeChartListing(kx::print::TextPrintJob &job, const ListingCompany &company, int year,
                                const std::vector<ListedAccount> &accounts, int firstPage, bool digitalBook);

} // namespace kx::chart
