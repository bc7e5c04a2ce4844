#pragma once

#include "data/ConsultaSql.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QVariantMap>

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

// The per-company settings kept up to date at every start: the 20% contribution
// flag, the eSocial group and tax classification; and the annex codes written
// by older versions as a digit, with the payroll PIS/COFINS indicator. Judged
// over the rows of OS_Empresas as they stand when made, in one read, and
// written together: one update per company, in a few statements.
class AjustesDasEmpresas
{
public:
    explicit AjustesDasEmpresas(TDM &dm);

    // Writes the settings of every company read, and the annex codes of
    // those in anexosSo (every one read when null); then OS_Empresas is read
    // again and stands on its first row.
    void grava(const QSet<int> *anexosSo = nullptr);

private:
    struct Linha
    {
        QVariant cod;
        QVariantMap ajustes, anexos, lidos;
    };
    TDM &m_dm;
    QList<Linha> m_linhas;
};

// OS_Socios on the partners of a company.
void abreSocios(TDM &dm, const QVariant &codEmp);

} // namespace kx::app
