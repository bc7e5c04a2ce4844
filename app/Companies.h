#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

class TDM;

namespace kx::app {

// A select over O_EMPRESA with its parameters.
struct ConsultaEmpresas
{
    QString sql;
    QVariantMap params;
};

// The search box: a text that starts with a digit is a company code (no
// company when it is not a number), any other text a part of the name; only
// active companies, in the office's chosen order.
ConsultaEmpresas consultaPesquisa(const QString &texto, const QVariant &ordemEmpresa);
// One active company by its code.
ConsultaEmpresas consultaEmpresa(const QVariant &codEmp);
ConsultaEmpresas consultaAtivas();

// Closes OS_Empresas, gives it the select and opens it on the first row.
void reconsultaEmpresas(TDM &dm, const ConsultaEmpresas &consulta);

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
