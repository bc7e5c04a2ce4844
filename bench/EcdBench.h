#pragma once

// The digital journal's large company for the benchmarks: company 7 with a
// chart of 2952 accounts (four groups, three synthetic levels, 15 grade-4
// accounts and 48 analytic ones under each) and every account's balance row
// of 2024; and the run of the form's choices over it.

#include "bookkeeping/EcdFile.h"
#include "bookkeeping/ReferentialAllocation.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"

#include <QString>
#include <memory>
#include <vector>

namespace bench {

struct EcdAccount
{
    QString code;
    int grade;
};

inline std::vector<EcdAccount> ecdChart()
{
    std::vector<EcdAccount> out;
    for (int g = 1; g <= 4; ++g) {
        const QString top = QString::number(g);
        out.push_back({top, 1});
        out.push_back({top + QStringLiteral(".1"), 2});
        out.push_back({top + QStringLiteral(".1.1"), 3});
        for (int k = 1; k <= 15; ++k) {
            const QString four = top + QStringLiteral(".1.1.%1").arg(k, 2, 10, QLatin1Char('0'));
            out.push_back({four, 4});
            for (int a = 1; a <= 48; ++a)
                out.push_back({four + QStringLiteral(".%1").arg(a, 3, 10, QLatin1Char('0')), 5});
        }
    }
    return out;
}

// The company, its chart and the year's balance rows, the analytic accounts
// moving every month. Returns the analytic accounts in chart order.
inline std::vector<QString> seedEcdCompany(TDM &dm)
{
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, CPF_CNPJ, ESTADO, CIDADE) "
                            "values (7, 'BENCH', '11.222.333/0001-81', 'ES', 'VITORIA')"));
    q.exec();
    const std::vector<EcdAccount> accounts = ecdChart();
    std::vector<QString> analytic;
    q.setSql(QStringLiteral("insert into C_PLANO (COD_EMP, N_CONTA, GRAU, TITULO, ID_PLANO, COD_CTA_REF) "
                            "values (7, :c, :g, :t, :id, :r)"));
    int id = 0;
    for (const EcdAccount &a : accounts) {
        q.setParam(QStringLiteral("c"), a.code);
        q.setParam(QStringLiteral("g"), a.grade);
        q.setParam(QStringLiteral("t"), QStringLiteral("CONTA %1 DO PLANO").arg(a.code));
        q.setParam(QStringLiteral("id"), ++id);
        q.setParam(QStringLiteral("r"), a.grade == 5 ? QStringLiteral("1.01.01.01.01") : QString());
        q.exec();
        if (a.grade == 5)
            analytic.push_back(a.code);
    }
    QStringList columns, params;
    for (int m = 1; m <= 12; ++m)
        for (const char *c : {"S_ANT", "V_DEB", "V_CRE", "S_ATU", "X_ATU"}) {
            columns << QStringLiteral("%1_%2").arg(QLatin1String(c)).arg(m, 2, 10, QLatin1Char('0'));
            params << QStringLiteral(":") + columns.last();
        }
    q.setSql(QStringLiteral("insert into C_PLANOAUX (ID, COD_EMP, N_CONTA, ANO, ID_PLANO, %1) values (:id, 7, :c, 2024, :id, %2)")
                 .arg(columns.join(QStringLiteral(", ")), params.join(QStringLiteral(", "))));
    id = 0;
    for (const EcdAccount &a : accounts) {
        q.setParam(QStringLiteral("id"), ++id);
        q.setParam(QStringLiteral("c"), a.code);
        double balance = a.grade == 5 ? 100.0 * (id % 17) : 0;
        for (int m = 1; m <= 12; ++m) {
            const double debit = a.grade == 5 ? 10.0 * (id % 7) + m : 0, credit = a.grade == 5 ? 5.0 * (id % 5) : 0;
            const QString mm = QStringLiteral("_%1").arg(m, 2, 10, QLatin1Char('0'));
            q.setParam(QStringLiteral("S_ANT") + mm, balance);
            q.setParam(QStringLiteral("V_DEB") + mm, debit);
            q.setParam(QStringLiteral("V_CRE") + mm, credit);
            balance += debit - credit;
            q.setParam(QStringLiteral("S_ATU") + mm, balance);
            q.setParam(QStringLiteral("X_ATU") + mm, balance);
        }
        q.exec();
    }
    return analytic;
}

// The ECD form's choices for 2024 of company 7 (original book, form G,
// layout from 2018), with the allocation tab's list of accounts that moved.
struct EcdBenchRun
{
    std::unique_ptr<kx::bookkeeping::ReferentialAllocation> allocation;
    kx::bookkeeping::EcdInputs inputs;
    kx::bookkeeping::EcdBookkeeping book;

    explicit EcdBenchRun(TDM *dm)
    {
        using namespace kx::bookkeeping;
        dm->OS_Empresas->open();
        dm->OS_Empresas->locate(QStringLiteral("COD_EMP"), 7);
        allocation = std::make_unique<ReferentialAllocation>(AllocationScreen::Sped, dm);
        AllocationContext context;
        context.company = 7;
        context.year = 2024;
        context.highestGrade = 5;
        context.taxRegime = QStringLiteral("P");
        allocation->setContext(context);
        allocation->setMode(ReferentialAllocation::ContasComMovimento);
        allocation->open();
        inputs.periodStart = QStringLiteral("01/01/2024");
        inputs.periodEnd = QStringLiteral("31/12/2024");
        inputs.orderNumber = QStringLiteral("1");
        inputs.eCnpj = QStringLiteral("11.222.333/0001-81");
        inputs.referentialChart = QStringLiteral("2");
        book.company = 7;
        book.year = QStringLiteral("2024");
        book.highestGrade = QStringLiteral("5");
    }
};

} // namespace bench
