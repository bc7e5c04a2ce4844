#pragma once

#include "bookkeeping/closing/PayrollSource.h"

// The payroll's payments into the books ("Pagto Folha (A,D,F,M,P,R)", lot
// "PGF"): for each standard description naming a kind of payroll
// calculation, the net of the lines of that kind paid in the month.
namespace kx::integration {

class PayrollPaymentSource : public IntegrationSource
{
public:
    PayrollPaymentSource();
    ~PayrollPaymentSource() override;

    Outcome checkMonth(const IntegrationMonth &month) override;
    Outcome writeMonth(const IntegrationMonth &month, IntegrationWriter &writer) override;

    // The calculation type that the EXTRATO fields name: the last of "A",
    // "D", "F", "M", "P" and "R" standing in one of them; empty for none.
    static QString namedType(const QStringList &extrato);

    // Earnings less deductions of the lines, each rounded to cents and of
    // any sign; the lines of an item the item table lacks are left out.
    static double netPaid(const QList<PayrollLine> &lines, const PayrollItems &items);

private:
    QList<PayrollDescription> descriptions(const kx::bookkeeping::Ledger &ledger);

    std::unique_ptr<PayrollItems> m_items;
    std::unique_ptr<ChartIndex> m_chart;
};

} // namespace kx::integration
