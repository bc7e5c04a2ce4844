#pragma once

#include "bookkeeping/ChartListing.h"

#include <QDate>
#include <QString>

#include <vector>

namespace kx::report { class ReportDocument; }

// The A4 list of the company's normal standard descriptions: the company
// and the date on every page's header, one line per description.
namespace kx::chart {

struct ListedDescription
{
    QString code;   // COD_HIST
    QString debit;  // CONTAD
    QString credit; // CONTAC
    QString text;   // HISTORICO
};

struct DescriptionListingCompany
{
    ListingCompany company;
    QString telefones, fax, email;
};

// The company's normal (NNN) descriptions in code order.
std::vector<ListedDescription> loadListedDescriptions(const kx::bookkeeping::Ledger &ledger);
DescriptionListingCompany loadDescriptionListingCompany(const kx::bookkeeping::Ledger &ledger);

// Lays the listing down on new pages of the document.
void buildHistoricoListing(kx::report::ReportDocument &document, const DescriptionListingCompany &company,
                           const QDate &today, const std::vector<ListedDescription> &descriptions);

// The listing of the books' descriptions, dated today.
kx::report::ReportDocument historicoListing(const kx::bookkeeping::Ledger &ledger);

// Shows the listing's preview; a database failure is reported instead.
void previewHistoricoListing(const kx::bookkeeping::Ledger &ledger);

} // namespace kx::chart
