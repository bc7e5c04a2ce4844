#pragma once

#include "bookkeeping/TrialBalanceBook.h"

#include <QMap>
#include <QPair>
#include <QStringList>
#include <QVariantList>

#include <functional>

// An account of a chart whose stored balances chain month by month from the
// opening, as the bookkeeping keeps them; moves are (debit, credit) by month.
inline kx::bookkeeping::TrialAccount chained(const QString &code, int grade, const QString &title, double opening,
                                             const QMap<int, QPair<double, double>> &moves = {})
{
    kx::bookkeeping::TrialAccount a{code, title, grade};
    double balance = opening;
    for (int m = 0; m < 12; ++m) {
        a.sAnt[m] = balance;
        a.vDeb[m] = moves.value(m + 1).first;
        a.vCre[m] = moves.value(m + 1).second;
        balance += a.vDeb[m] - a.vCre[m];
        a.sAtu[m] = balance;
    }
    return a;
}

// Stores the account's figures as its balances row of the year, replacing
// the row there was; `exec` runs a statement with values :p0, :p1...
inline void storeBalances(const std::function<void(const QString &, const QVariantList &)> &exec,
                          const kx::bookkeeping::TrialAccount &a, int company, int year)
{
    exec(QStringLiteral("delete from C_PLANOAUX where COD_EMP = :p0 and N_CONTA = :p1 and ANO = :p2"),
         {company, a.code, year});
    QStringList cols, params;
    QVariantList values{company, a.code, year};
    for (int m = 0; m < 12; ++m) {
        const QString mm = QStringLiteral("%1").arg(m + 1, 2, 10, QLatin1Char('0'));
        for (const auto &[prefix, v] : {std::pair{"S_ANT_", a.sAnt[m]}, std::pair{"V_DEB_", a.vDeb[m]},
                                        std::pair{"V_CRE_", a.vCre[m]}, std::pair{"S_ATU_", a.sAtu[m]}}) {
            cols << QString::fromLatin1(prefix) + mm;
            params << QStringLiteral(":p%1").arg(values.size());
            values << v;
        }
    }
    // Column names come from the loop above.
    exec(QStringLiteral("insert into C_PLANOAUX (ID, COD_EMP, N_CONTA, ANO, ID_PLANO, %1) values "
                        "(gen_id(GEN_C_PLANOAUX, 1), :p0, :p1, :p2, 0, %2)")
             .arg(cols.join(QLatin1Char(',')), params.join(QLatin1Char(','))),
         values);
}
