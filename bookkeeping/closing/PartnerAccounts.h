#pragma once

#include "bookkeeping/Ledger.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <map>

// The accounts of suppliers and customers that the fiscal and service
// sources of the integration credit or debit: found under the control
// account of a standard description by their title, or created there with
// the next code of the group and a reduced code.
namespace kx::integration {

// How a kind of partner is named and how its new accounts get their reduced
// code under the group scheme.
struct PartnerKind
{
    QString table;      // F_FORNECEDOR
    QString codeColumn; // COD_FORNECEDOR
    QString anyone;     // the name of a blank or unknown partner
    // Group scheme: the lead digit, how many digits follow it, and whether
    // separators are taken out of the stored reduced codes before their
    // digits 2 to 5 are read.
    QChar groupLead;
    int groupDigits = 3;
    bool groupStripsSeparators = true;
    int groupRead = 4; // how many characters from the second are read
};

extern const PartnerKind Suppliers;
extern const PartnerKind Customers;        // of the sales
extern const PartnerKind ServiceCustomers; // of the services: a shorter group number

// The partner's name as texts and account titles carry it: the trade name,
// else the legal name, letters a to z upper-cased, at most 35 characters;
// the kind's `anyone` for a blank code or one the register does not hold.
// Each code is read once.
class PartnerNames
{
public:
    PartnerNames(const kx::bookkeeping::Ledger &ledger, const PartnerKind &kind, int company);
    QString name(const QVariant &code);

    static QString asTitle(const QString &tradeName, const QString &legalName);

private:
    kx::bookkeeping::Ledger m_ledger;
    PartnerKind m_kind;
    int m_company = 0;
    QHash<int, QString> m_names;
};

// The working company's chart settings that new accounts follow.
struct ChartRules
{
    QString mask;              // MASCARA, trimmed
    int width = 49;            // of the mask's last segment
    bool checkDigit = false;   // MDVCONTA "S"
    bool reducedCheckDigit = false; // MDVREDUZ "S"
    bool groupReduced = false; // MDVREDUZ "S" or SEQREDUZ "N"
    int highestGrade = 5;

    static ChartRules read(const kx::bookkeeping::Ledger &ledger, int maskWidth);
};

class PartnerAccounts
{
public:
    struct Account
    {
        QString code; // N_CONTA, trimmed
        QString title;
        int grade = 0;
        QString reduz; // as stored
    };

    // What a lookup gives: the account, or the message that stops the
    // document (a code or reduced code that cannot be numbered on).
    struct Result
    {
        QString code;
        bool created = false;
        QString error;
        bool ok() const { return error.isEmpty(); }
    };

    // `user` stamps COD_USUARIO of the new accounts (0 for none).
    PartnerAccounts(const kx::bookkeeping::Ledger &ledger, const ChartRules &rules, const PartnerKind &kind,
                    int user = 0);

    // The chart's account of that code; nullptr when there is none.
    const Account *find(const QString &code) const;
    bool analytic(const QString &code) const;

    // The partner's account under the control account: the first account
    // of the group, in code order, titled with the name and of the highest
    // grade; else a new one after the group's last account. The control
    // account must exist.
    Result partnerAccount(const QString &control, const QString &name);

    // The account, created with the title when the chart does not hold it.
    Result ensure(const QString &code, const QString &title);

    // The code after the group's last account `last` (the control account
    // itself when the group is empty); empty with `error` set when its
    // sequence part is not a number.
    static QString nextCode(const QString &last, const ChartRules &rules, QString *error);

    // How often a new account is tried again while another desk holds the
    // same code or reduced code.
    void setRetry(int attempts, int delayMs)
    {
        m_attempts = attempts;
        m_delayMs = delayMs;
    }

private:
    void load();
    QString lastUnder(const QString &control, const QString &name, QString *match) const;
    QString reducedCode(const QString &code, QString *error) const;
    bool insert(const Account &account, int *attempt);

    kx::bookkeeping::Ledger m_ledger;
    ChartRules m_rules;
    PartnerKind m_kind;
    std::map<QString, Account> m_chart; // by trimmed code, in code order
    QHash<QString, QString> m_found;    // control and name → the partner's account
    int m_user = 0;
    int m_attempts = 50;
    int m_delayMs = 100;
};

} // namespace kx::integration
