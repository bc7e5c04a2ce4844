#pragma once

#include "sales_invoice_fixture.h"

// The cash module of company 7 and its branch 9 on the sales fixture's
// companies and chart: the cash chart with its bookkeeping links, the bank
// accounts and the payables and receivables.
class CashIntegrationTest : public SalesInvoiceTest
{
protected:
    static constexpr int CashItem = 7; // " Departamento " item of "FIN"

    void SetUp() override
    {
        SalesInvoiceTest::SetUp();
        departmentItem = CashItem;
    }

    void cashAccount(int company, const char *code, const char *descricao, const QString &vista, const QString &prazo)
    {
        exec(QStringLiteral("insert into X_CAP (COD_EMP, COD_CONTA, ID_CAP, DESCRICAO, CONTAV_IMP, CONTAP_IMP) "
                            "values (:p0, :p1, :p2, :p3, :p4, :p5)"),
             {company, QString::fromLatin1(code), ++m_ids, QString::fromLatin1(descricao), vista, prazo});
    }

    void bank(int company, const char *number, const QString &link, const char *agency = "1234")
    {
        exec(QStringLiteral("insert into X_CON (COD_EMP, COD_BANCO, NUM_AGENCIA, NUM_CONTA, CONTAV_IMP) "
                            "values (:p0, '001', :p1, :p2, :p3)"),
             {company, QString::fromLatin1(agency), QString::fromLatin1(number), link});
    }

    // A payable or receivable; open while `paid` is null.
    void item(int company, const char *account, const char *bankAccount, const QDate &due, double value,
              const char *historico, const QDate &paid = {}, double valuePaid = 0)
    {
        exec(QStringLiteral("insert into X_CPR (ID_CPR, COD_EMP, COD_CONTA, NUM_CONTA, VENCIMENTO, VALOR, HISTORICO, "
                            "DATA_PAGAMENTO, VALOR_PAGO) values (:p0, :p1, :p2, :p3, :p4, :p5, :p6, :p7, :p8)"),
             {++m_ids, company, QString::fromLatin1(account), QString::fromLatin1(bankAccount),
              QDateTime(due, QTime(0, 0)), value, QString::fromUtf8(historico),
              paid.isValid() ? QVariant(QDateTime(paid, QTime(0, 0))) : QVariant(),
              paid.isValid() ? QVariant(valuePaid) : QVariant()});
    }
};
