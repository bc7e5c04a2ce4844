#pragma once

#include "cash/CashState.h"
#include "data/ConsultaSql.h"

#include <QVariant>

namespace kx::cash {

// The first entry of the cost-centre lists, which narrows nothing.
inline const QString AllCostCentres = QStringLiteral(" TODOS CENTRO DE CUSTOS");

// A cost centre that narrows: neither empty nor the first entry.
inline bool narrowsCostCentre(const QString &costCentre)
{
    return !costCentre.isEmpty() && costCentre != AllCostCentres;
}

// What the list of the search page is limited by.
struct CashListFilter
{
    CashView view = CashView::Caixa;
    bool officeMode = false;
    bool condominium = false; // opened by the condominium form for a condominium
    int company = 0;          // the working company
    int year = 0;
    QString cashAccount;      // the chart's current account
    QString origin = QStringLiteral("G"); // "G": the chart grid asked; "E": not
    QString bankAccount;      // the bank-account grid's current account
    int bankAccountCount = 0; // counted by a click in the bank-account grid, else 0
    QString searchText;
    // The counterpart lists' current rows after a search; null when a list has none.
    QVariant customer, supplier, apartment;
    QString costCentre; // " TODOS CENTRO DE CUSTOS" or empty: every cost centre
};

// The select of the list: the year's cash entries, or the open payables or
// receivables of every due date, with the counterpart's name and address.
kx::data::ConsultaSql cashListQuery(const CashListFilter &filter);

// "SELECT ", the counterpart table's name and address columns (cpf_cnpj,
// razao_social ... cep), ", X_CPR.* FROM X_CPR".
QString counterpartSelect(const QString &table);

} // namespace kx::cash
