#pragma once

#include "data/ConsultaSql.h"

#include <QString>
#include <QVariant>

class QWidget;

namespace kx::registers {

// Every company of the register, active or not, that a search names (the
// code, or part of the name taken literally), by code; all of them for an
// empty search.
kx::data::ConsultaSql consultaPesquisaEmpresas(const QString &texto);

// The company a module asks for by a search: OS_Empresas is re-queried with
// the search; with nothing found the user is told so and the chooser lists
// every company; unless exactly one matched, the register is shown as the
// chooser (Tag 1). Returns the code of the company current afterwards, null
// when there is none; OS_Empresas keeps the list the choice was made from.
QVariant escolheEmpresa(QWidget *parent, const QString &texto);

} // namespace kx::registers
