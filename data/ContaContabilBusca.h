#pragma once

#include "data/ConsultaSql.h"

#include <QString>

// The search edits that name an account of a company's bookkeeping chart
// (C_PLANO), used by the bookkeeping and by the cash chart's links.
namespace kx::data {

// The mask an account search edit takes from a digit typed into it: the
// company's code mask (with "-9" for check digits), or the reduced code's
// when entries are posted by reduced code. Any other key takes no mask.
QString accountSearchMask(const QString &mascara, bool checkDigit, bool byReduced, bool reducedCheckDigit);

// The company's accounts an account search edit names, by code: the titles
// containing a text that does not begin with a digit, else the code, or the
// reduced code (padded to six) when the company posts by reduced code.
kx::data::ConsultaSql accountSearchQuery(int company, const QString &typed, bool byReduced);

} // namespace kx::data
