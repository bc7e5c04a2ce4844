#pragma once

#include "data/ConsultaSql.h"

#include <QString>
#include <QVariant>

class TDM;

namespace kx::app {

// The search box: the company code, or part of the name taken literally;
// only active companies, in the office's chosen order.
kx::data::ConsultaSql consultaPesquisa(const QString &texto, const QVariant &ordemEmpresa);
// One active company by its code.
kx::data::ConsultaSql consultaEmpresa(const QVariant &codEmp);
kx::data::ConsultaSql consultaAtivas();

// Closes OS_Empresas, gives it the select and opens it on the first row.
void reconsultaEmpresas(TDM &dm, const kx::data::ConsultaSql &consulta);

// The per-company settings kept up to date at every start, over the rows of
// OS_Empresas as they stand: the 20% contribution flag, the eSocial group and
// tax classification.
void ajustaEmpresas(TDM &dm);
// Annex codes written by older versions as a digit, and the payroll
// PIS/COFINS indicator.
void ajustaAnexos(TDM &dm);

// OS_Socios on the partners of a company.
void abreSocios(TDM &dm, const QVariant &codEmp);

} // namespace kx::app
