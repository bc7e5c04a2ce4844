#pragma once

#include "data/ConsultaSql.h"

#include <QDate>

namespace kx::registers {

// The brackets in force for a Simples Nacional code: begun by today and
// either without an end or ending on or after the last day of the month
// before the one 45 days ahead.
QDate limiteFaixasSN(const QDate &hoje);
kx::data::ConsultaSql consultaFaixasSN(const QString &codSn, const QDate &hoje);

} // namespace kx::registers
