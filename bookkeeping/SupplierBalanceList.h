#pragma once

#include "bookkeeping/Ledger.h"

#include <QList>
#include <QString>

namespace kx::print {
class TextPrintJob;
}

// The list of supplier accounts with their balance at the end of the year,
// with the supplier's register data where the account's title names one.
namespace kx::bookkeeping {

struct PartyRecord
{
    QString name, cnpj, stateRegistration;
    QString address, number, complement, district, city, state, zip;
};

struct SupplierAccount
{
    QString code;
    QString title;
    bool hasBalanceRow = false;
    double balance = 0; // S_ATU_12, debit positive
};

// The first run of analytic accounts of group 2 in code order, with their
// December balance of the ledger's year.
QList<SupplierAccount> supplierAccounts(const Ledger &ledger, int highestGrade);

// The company's supplier register, by name.
QList<PartyRecord> readSuppliers(const Ledger &ledger);

struct SupplierListInput
{
    PartyRecord company;
    int year = 0;
    int copies = 1;
    QList<SupplierAccount> accounts;
    QList<PartyRecord> suppliers;
};

// Page geometry: 88 lines, 160 columns, 8 lpi, 20 cpi.
void setUpSupplierListJob(kx::print::TextPrintJob &job);

// Opens the job and places every copy, pages numbered on across copies.
void writeSupplierList(kx::print::TextPrintJob &job, const SupplierListInput &in);

// "Endereco: " and the address parts as the list prints them.
QString supplierAddressLine(const PartyRecord &p);

} // namespace kx::bookkeeping
