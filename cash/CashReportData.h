#pragma once

#include "data/ConsultaSql.h"

#include <QDate>
#include <QHash>
#include <QImage>
#include <QList>
#include <QString>
#include <QVariant>

class Database;
class Transaction;

// What the cash reports read: the heading's company, the titles of a period
// and the balances of the cash accounts, each through its own select.
namespace kx::cash {

struct CashCompany
{
    int code = 0;
    QString razaoSocial, cpfCnpj, inscricaoEstadual;
    QString endereco, numero, complemento, bairro, cidade, estado, cep;
    QString telefones, fax, email;
    QImage logo;
    // Rates of overdue receivables.
    double multa = 0, juros = 0, moraDiaria = 0;
};

CashCompany loadCashCompany(Database *db, Transaction *tr, int company);

// Whose the counterparts of the titles are.
enum class CounterpartKind { Customer, Supplier, Company, Apartment };

struct CashTitle
{
    int id = 0;
    QString kind; // COD_TIPO_LAN
    QDate due, paid;
    QString document, nossoNum, history;
    double value = 0, paidValue = 0;
    int customer = 0, supplier = 0, especie = 0;
    QString especieName;
    QString counterpartName; // by the list's counterpart kind
    QString counterpartDocument, counterpartAddress;
    QString costCentreName;
    QString service, contact; // the customer's COD_SERVICO; contact and phone
    QString apartment;
    QString account, costCentre;
    QString obsrec; // what the title notes, as the product of a contract
};

// Which titles a report lists.
struct CashTitleFilter
{
    enum class List { Book, ReceivedByKind, PaidByKind, IndividualReceived, IndividualPaid };
    List list = List::Book;
    bool officeMode = false;
    bool condominium = false;
    int company = 0;       // the working company
    QDate from, to;        // payment dates, both days included
    QString costCentre;    // " TODOS CENTRO DE CUSTOS" or empty: every one
    QString account;       // one cash account; empty: every one
    // A range of cash accounts (the ledger), listed account by account.
    QString firstAccount, lastAccount;
    // The chosen counterpart of an individual list: its code (a customer,
    // supplier or company) or apartment number.
    QVariant counterpart;

    int cashCompany() const;
    // The counterpart the list names: suppliers for paid titles, companies in
    // office mode, apartments of a condominium, customers otherwise.
    CounterpartKind counterpartKind() const;
};

kx::data::ConsultaSql cashTitlesQuery(const CashTitleFilter &filter);
QList<CashTitle> loadCashTitles(Database *db, Transaction *tr, const CashTitleFilter &filter);
// The titles of a select of X_CPR rows; columns it leaves out stay empty.
QList<CashTitle> readCashTitles(Database *db, Transaction *tr, const kx::data::ConsultaSql &sql);

struct CashAccount
{
    QString code;
    QString description;
};

// The cash chart's rows from one code to another, in code order.
QList<CashAccount> loadCashAccounts(Database *db, Transaction *tr, int cashCompany, const QString &first,
                                    const QString &last);

// The opening balance of each cash account of the year for the month
// (S_ANT_mm of its row); an account without a row has none.
QHash<QString, double> openingBalances(Database *db, Transaction *tr, int cashCompany, int year, int month);

} // namespace kx::cash
