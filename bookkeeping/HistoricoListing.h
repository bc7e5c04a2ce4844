#pragma once

#include "bookkeeping/ChartListing.h"

#include <QDate>
#include <QString>

#include <vector>

namespace kx::print { class TextPrintJob; }

// The printed list of the company's normal standard descriptions: the
// company and the date on every page's header, one line per description.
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

void writeHistoricoListing(kx::print::TextPrintJob &job, const DescriptionListingCompany &company,
                           const QDate &today, const std::vector<ListedDescription> &descriptions);

// Reads the books' descriptions and shows the listing's preview.
void previewHistoricoListing(const kx::bookkeeping::Ledger &ledger);

} // namespace kx::chart
