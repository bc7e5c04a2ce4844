#pragma once

#include "sales_invoice_fixture.h"

// The payroll of company 7 and its branch 9 on the purchase fixture's
// companies: the payroll accounts, the payroll items and the employees'
// result lines. Descriptions and maps are each test's own.
class PayrollIntegrationTest : public SalesInvoiceTest
{
protected:
    static constexpr int Summary = 0;        // " Departamento " item of "PES"
    static constexpr int Detailed = 1;       // of "PDT"
    static constexpr int ByItemCode = 2;     // of "PCH"
    static constexpr int PayrollPayments = 9; // of "PGF"

    static inline const QString Salarios = QStringLiteral("3.2.1.02.0001");
    static inline const QString ProLabore = QStringLiteral("3.2.1.02.0002");
    static inline const QString Honorarios = QStringLiteral("3.2.1.02.0003");
    static inline const QString SalariosPagar = QStringLiteral("2.1.2.01.0001");
    static inline const QString InssRecolher = QStringLiteral("2.1.2.01.0002");
    static inline const QString IrrfRecolher = QStringLiteral("2.1.2.01.0003");
    static inline const QString ProLaborePagar = QStringLiteral("2.1.2.01.0004");
    static inline const QString HonorariosPagar = QStringLiteral("2.1.2.01.0005");

    void SetUp() override
    {
        SalesInvoiceTest::SetUp();
        departmentItem = Summary;
        const struct { const char *code, *title, *reduz; } chart[] = {
            {"3.2.1.02.0001", "SALARIOS E ORDENADOS", "51"}, {"3.2.1.02.0002", "PRO-LABORE", "52"},
            {"3.2.1.02.0003", "HONORARIOS", "53"},           {"2.1.2.01.0001", "SALARIOS A PAGAR", "54"},
            {"2.1.2.01.0002", "INSS A RECOLHER", "55"},      {"2.1.2.01.0003", "IRRF A RECOLHER", "56"},
            {"2.1.2.01.0004", "PRO-LABORE A PAGAR", "57"},   {"2.1.2.01.0005", "HONORARIOS A PAGAR", "58"},
        };
        for (const auto &a : chart)
            addAccount(QString::fromLatin1(a.code), 5, QString::fromLatin1(a.title), QString::fromLatin1(a.reduz));
        exec(QStringLiteral("delete from P_PTRD"));
        const struct { const char *code, *rd, *name; } items[] = {
            {"001", "R", "SALARIO"},      {"002", "R", "HORAS EXTRAS"}, {"010", "R", "PRO-LABORE"},
            {"011", "R", "HONORARIOS"},   {"101", "D", "INSS"},         {"102", "D", "IRRF"},
            {"123", "R", "ADICIONAL NOTURNO"}, {"150", "D", "ADIANTAMENTO"},
        };
        for (const auto &i : items)
            exec(QStringLiteral("insert into P_PTRD (CODCH, RD, DESCRICAO) values (:p0, :p1, :p2)"),
                 {QString::fromLatin1(i.code), QString::fromLatin1(i.rd), QString::fromLatin1(i.name)});
    }

    // An employee; a null ATIVO is left empty.
    void employee(int company, const char *mat, int cat, const QDate &admission, const QDate &dismissal = {},
                  const QVariant &ativo = QStringLiteral("S"))
    {
        exec(QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, ADMISSAO, DEMISSAO, ATIVO, CAT) "
                            "values (:p0, :p1, 'FULANO', :p2, :p3, :p4, :p5)"),
             {company, QString::fromLatin1(mat), QDateTime(admission, QTime(0, 0)),
              dismissal.isValid() ? QVariant(QDateTime(dismissal, QTime(0, 0))) : QVariant(), ativo, cat});
    }

    // A result line of the payroll, paid on `paid` when given.
    void line(int company, const char *mat, const char *codch, double valor, const char *tipo, const QDate &date,
              const QDate &paid = {})
    {
        exec(QStringLiteral("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, CODCH, VALOR, TIPO, DATAP, GPSP) "
                            "values (:p0, :p1, :p2, :p3, :p4, :p5, :p6, :p7)"),
             {++m_ids, company, QString::fromLatin1(mat), QString::fromLatin1(codch), valor, QString::fromLatin1(tipo),
              QDateTime(date, QTime(0, 0)), paid.isValid() ? QVariant(QDateTime(paid, QTime(0, 0))) : QVariant()});
    }

    // A standard description of the lot with the item codes its map ties
    // to it; a null MLIQFOL is left empty.
    void payrollDescription(const char *lot, const char *code, const char *text, const QString &debit,
                            const QString &credit, const QVariant &mliqfol = {}, const QStringList &codes = {},
                            const QStringList &extrato = {})
    {
        exec(QStringLiteral("insert into C_HISTORICO (COD_EMP, COD_LOTE, COD_HIST, HISTORICO, CONTAD, CONTAC, MLIQFOL, "
                            "EXTRATO1, EXTRATO2, EXTRATO3, EXTRATO4) "
                            "values (:p0, :p1, :p2, :p3, :p4, :p5, :p6, :p7, :p8, :p9, :p10)"),
             {Company, QString::fromLatin1(lot), QString::fromLatin1(code), QString::fromLatin1(text), debit, credit,
              mliqfol, extrato.value(0), extrato.value(1), extrato.value(2), extrato.value(3)});
        for (const QString &codch : codes)
            exec(QStringLiteral("insert into C_HISTORICO_CODCH (COD_EMP, CODCH, COD_HIST, COD_LOTE) "
                                "values (:p0, :p1, :p2, :p3)"),
                 {Company, codch, QString::fromLatin1(code), QString::fromLatin1(lot)});
    }

    // The usual summary lot: earnings on expense accounts, deductions on
    // what is owed, and the three net pays.
    void summaryDescriptions(const char *lot = "PES")
    {
        payrollDescription(lot, "001", "SALARIOS DO MES", Salarios, QString(), {}, {"001", "002"});
        payrollDescription(lot, "002", "PRO-LABORE", ProLabore, QString(), {}, {"010"});
        payrollDescription(lot, "003", "HONORARIOS", Honorarios, QString(), {}, {"011"});
        payrollDescription(lot, "004", "INSS A RECOLHER", QString(), InssRecolher, {}, {"101"});
        payrollDescription(lot, "005", "IRRF A RECOLHER", QString(), IrrfRecolher, {}, {"102"});
        payrollDescription(lot, "006", "SALARIOS A PAGAR", QString(), SalariosPagar, QStringLiteral("E"));
        payrollDescription(lot, "007", "PRO-LABORE A PAGAR", QString(), ProLaborePagar, QStringLiteral("P"));
        payrollDescription(lot, "008", "HONORARIOS A PAGAR", QString(), HonorariosPagar, QStringLiteral("A"));
    }

    // Every row of the lot, after its day and month.
    QStringList lotRows(const QString &lot) { return journal(0, lot, true); }

    // Starts each case of a table afresh.
    void clearPayroll()
    {
        for (const char *table : {"C_LANCAMENTOS", "P_PROVENTOS", "P_FOLHA"})
            exec(QStringLiteral("delete from %1").arg(QLatin1String(table)));
    }
};
