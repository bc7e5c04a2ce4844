#pragma once

#include "bookkeeping/closing/IntegrationSource.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// The payroll into the books: the month's result lines summed by the
// standard descriptions of the lot ("PES" summary, "PDT" detailed, "PCH" by
// item code), through the map of payroll items to descriptions the user
// keeps per lot; descriptions marked in MLIQFOL post the net pay of a group
// of workers instead.
namespace kx::integration {

// A payroll result line as the payroll sources read it.
struct PayrollLine
{
    QString codch;    // item code, trimmed
    int category = 0; // worker category of the employee (P_FOLHA.CAT)
    double value = 0; // VALOR
    QString tipo;     // calculation type
    QDate paid;       // GPSP
};

// A payroll item: whether it is an earning ("R") and its name.
struct PayrollItem
{
    bool earning = false;
    QString description;
};
using PayrollItems = QHash<QString, PayrollItem>; // by item code, trimmed

// A standard description of a payroll lot.
struct PayrollDescription
{
    QString code;          // COD_HIST, trimmed
    QString text;          // HISTORICO as stored
    QString debit, credit; // CONTAD, CONTAC, trimmed
    QString netGroup;      // MLIQFOL, trimmed: blank for an ordinary description
    QStringList codes;     // the item codes tied to the description code, in order
    QStringList extrato;   // EXTRATO1 to EXTRATO4, trimmed
};

// The worker groups of the net pay: employees, directors (722) and the
// self-employed (701).
enum PayrollGroup { Others, Directors, SelfEmployed, PayrollGroups };
PayrollGroup payrollGroup(int category);

// The six month totals: earnings and deductions of each group.
struct PayrollTotals
{
    double earnings[PayrollGroups] = {};
    double deductions[PayrollGroups] = {};
    double net(PayrollGroup g) const { return earnings[g] - deductions[g]; }
};

// What a lot of the month posts: each description's amount rounded to cents
// (in the order of the descriptions; it posts only when above 0) and the
// totals as the walk left them.
struct PayrollAmounts
{
    QList<double> amounts;
    PayrollTotals totals;
    int processed = 0; // lines walked, once per description tying their code
};

// The walk of the descriptions over the month's lines (ordered by item
// code). The totals carry from one description to the next, so a net-pay or
// INSS description sees what the descriptions before it classified.
PayrollAmounts payrollAmounts(const QString &lote, const QList<PayrollDescription> &descriptions,
                              const QList<PayrollLine> &lines, const PayrollItems &items,
                              const std::function<void(int processed)> &progress = {});

class PayrollSource : public IntegrationSource
{
public:
    PayrollSource();
    ~PayrollSource() override;

    Outcome checkMonth(const IntegrationMonth &month) override;
    Outcome writeMonth(const IntegrationMonth &month, IntegrationWriter &writer) override;

    // The guidance for item codes of the month that no description of the
    // lot ties; the item's name is given when only one code is missing.
    static QString unmappedMessage(const QString &lote, const QStringList &codes, const PayrollItems &items);
    static QString accountsMessage(const QStringList &codes);

private:
    struct Prepared;
    std::shared_ptr<Prepared> prepare(const IntegrationMonth &month);
    bool check(const IntegrationMonth &month, const Prepared &prepared);

    std::unique_ptr<PayrollItems> m_items;
    std::unique_ptr<ChartIndex> m_chart;
    QMap<int, std::shared_ptr<Prepared>> m_months; // by company, for the month being run
    int m_month = 0;
};

// Reads what both payroll sources share.
PayrollItems readPayrollItems(const kx::bookkeeping::Ledger &ledger);
// The working company's descriptions of the lot in the given order, each
// with the item codes tied to its code.
QList<PayrollDescription> readPayrollDescriptions(const kx::bookkeeping::Ledger &ledger, const QString &descriptionsLot,
                                                  bool byNetGroup);
// The trimmed accounts of the descriptions that the chart lacks, a blank
// one named by its description when `blankToo` (rows on no account).
QStringList payrollAccountsMissing(const QList<PayrollDescription> &descriptions, ChartIndex &chart, bool blankToo);

} // namespace kx::integration
