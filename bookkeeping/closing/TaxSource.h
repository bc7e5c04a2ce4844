#pragma once

#include "bookkeeping/closing/IntegrationSource.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

#include <memory>

// The month's taxes ("Impostos", lot "IMP"): the social-security slip (INSS
// due, INSS withheld on service invoices, FGTS), the tax of each DARF code
// of the company's regime or the Simples Nacional DAS, the service tax and
// the ICMS, each a liability entry on the month's last day. The amounts are
// the tax modules' own; only the service tax is computed here.
namespace kx::integration {

// What the tax modules compute for one month, as the tax source asks them.
class TaxServices
{
public:
    virtual ~TaxServices() = default;

    struct Gps
    {
        double total = 0, fine = 0, interest = 0; // the slip's amount due, and what of it is late payment
        double withheld = 0;                      // INSS withheld on the company's service invoices
        double fgts = 0;
    };
    // The social-security slip of that company for the month.
    virtual Gps gps(int company, const QDate &month) = 0;

    struct Darf
    {
        QString code, description;
        double amount = 0; // the tax due after deductions; 0 when not computed
    };
    // The DARF codes of the working company's regime, in code order, each
    // with its tax of the month when `calculate` (a Simples Nacional company
    // pays the DAS in their place).
    virtual QList<Darf> darfs(const QDate &month, bool calculate) = 0;
    // The Simples Nacional DAS of the working company for the month on that
    // annex (the services calculation for "AX V", the sales one otherwise).
    virtual double das(const QString &annex, const QDate &month) = 0;

    // Whether the working company's fiscal books hold an entry or an exit
    // document in the period.
    virtual bool hasFiscalDocuments(const QDate &first, const QDate &last) = 0;
    // The ICMS to collect of the period, by the estimate or the normal
    // assessment; the assessment record keeps it.
    virtual double icms(bool estimate, const QDate &first, const QDate &last) = 0;
};

// The tax modules themselves, on the working company of the data module.
std::unique_ptr<TaxServices> moduleTaxServices();

class TaxSource : public IntegrationSource
{
public:
    TaxSource(); // on the tax modules
    explicit TaxSource(std::shared_ptr<TaxServices> services);

    void beforeMonth(const QList<IntegrationMonth> &passes) override;
    Outcome writeMonth(const IntegrationMonth &month, IntegrationWriter &writer) override;

    // A description key is found where a word of the upper-case DESCRICAO
    // begins: "ISS" in "ISS A RECOLHER", not in "INSS".
    static bool keyMatches(const QString &description, const QString &key);
    static QString notFoundMessage(const QString &tax);
    // A company that pays ISS without a rate in its register.
    static QString noIssRateMessage(int company, const QString &name, const QDate &month);

private:
    // What the modules gave for one company pass of a month.
    struct Figures
    {
        TaxServices::Gps gps;
        bool working = false; // the working company's own taxes were asked
        bool simples = false; // the DAS stands for the DARF codes
        QList<TaxServices::Darf> darfs;
        double das = 0;
        double iss = 0;
        double icms = 0;
    };
    Figures gather(const IntegrationMonth &month);

    std::shared_ptr<TaxServices> m_services;
    QHash<int, Figures> m_ready; // gathered before the month, by company
};

} // namespace kx::integration
