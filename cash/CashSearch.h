#pragma once

#include "data/ConsultaSql.h"

#include <QString>

#include <optional>

class TDM;

// The searches of the cash form, as selects for the datasets the choosers
// show: a code, or part of a name or description taken literally.
namespace kx::cash {

// Cash accounts of the company (99999 for the office): part of the
// description, or, typed from a digit, part of the reduced code.
kx::data::ConsultaSql accountSearch(int cashCompany, const QString &text);
kx::data::ConsultaSql allAccounts(int cashCompany);

// Standard descriptions of the cash module (batch "NNN"): part of the text,
// or, typed from a digit, part of the code; every one for an empty text.
kx::data::ConsultaSql historySearch(int cashCompany, const QString &text);

// Suppliers or customers of a company by code or part of the name.
kx::data::ConsultaSql supplierSearch(int company, const QString &text);
kx::data::ConsultaSql customerSearch(int company, const QString &text);
// Customers of a company: the one of a typed amount, or by code or name.
kx::data::ConsultaSql customerSearchFor(TDM &dm, int company, const QString &text);
// Every company, active or not, by code or part of the name.
kx::data::ConsultaSql companySearch(const QString &text);
// Apartments of a condominium by number (as text) or part of the owner's name.
kx::data::ConsultaSql apartmentSearch(int company, const QString &text, const QString &order = QString());

// An amount with two decimals after a comma ("150,00", "1.234,56"); nothing
// for any other text.
std::optional<double> typedAmount(const QString &text);

// The customer of the company's latest due row of that amount.
std::optional<int> customerOfAmount(TDM &dm, int company, double amount);

// The value of the company's product of that code, when there is one.
std::optional<double> productValue(TDM &dm, int company, const QString &code);

} // namespace kx::cash
