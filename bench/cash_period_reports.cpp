// The cash trial balance, the open items by account and cost centre and the
// cash summary of a year with 60,000 titles, 200 cash accounts and 40 cost
// centres, against one bare aggregate per report of the same titles.
// Run by hand: bench_cash_period_reports <database template> [repeats].
#include "BenchDatabase.h"
#include "Compare.h"

#include "cash/CashCostCentreMatrix.h"
#include "cash/CashReportContext.h"
#include "cash/CashSummary.h"
#include "cash/CashTrialBalance.h"
#include "data/UDados.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/print/TextPrintJob.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Three levels coded "1.  .  ", "1.01.  ", "1.01.01".
QString levelCode(int first, int second = 0, int third = 0)
{
    return QStringLiteral("%1.%2.%3")
        .arg(first)
        .arg(second ? QStringLiteral("%1").arg(second, 2, 10, QLatin1Char('0')) : QStringLiteral("  "))
        .arg(third ? QStringLiteral("%1").arg(third, 2, 10, QLatin1Char('0')) : QStringLiteral("  "));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const std::unique_ptr<TDM> dm = bench::openCopy(argc, argv, dir);
    if (!dm)
        return 2;
    const int company = 7, titles = 60000;
    bench::exec(*dm, QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, CPF_CNPJ) "
                                    "values (7, 'CONDOMINIO BENCH', '12.345.678/0001-95')"));

    // 200 cash accounts of the third level under two first-level groups of
    // five second-level groups each.
    Query cap(dm->DB_Main, dm->Tran_Main);
    cap.setSql(QStringLiteral("insert into X_CAP (COD_EMP, COD_CONTA, ID_CAP, DESCRICAO, COD_IMP_NOTA) "
                              "values (:e, :c, :id, :d, :t)"));
    QStringList accounts;
    int idCap = 0;
    const auto account = [&](const QString &code, const QString &description, bool totals) {
        cap.setParams({{QStringLiteral("e"), company},
                       {QStringLiteral("c"), code},
                       {QStringLiteral("id"), ++idCap},
                       {QStringLiteral("d"), description},
                       {QStringLiteral("t"), totals ? QVariant(QStringLiteral("TOTALIZA")) : QVariant()}});
        cap.exec();
    };
    for (int a = 1; a <= 2; ++a) {
        account(levelCode(a), a == 1 ? QStringLiteral("RECEITAS") : QStringLiteral("DESPESAS"), false);
        for (int b = 1; b <= 5; ++b) {
            account(levelCode(a, b), QStringLiteral("GRUPO %1.%2").arg(a).arg(b), false);
            for (int c = 1; c <= 20; ++c) {
                accounts << levelCode(a, b, c);
                account(accounts.last(), QStringLiteral("CONTA %1").arg(accounts.last()), c == 20);
            }
        }
    }

    // 40 cost centres of the third level, two first-level and four
    // second-level groups each.
    Query cc(dm->DB_Main, dm->Tran_Main);
    cc.setSql(QStringLiteral("insert into O_CCUSTO (COD_EMP, COD_CCUSTO, DESCRICAO) values (:e, :c, :d)"));
    QStringList centres;
    const auto centre = [&](const QString &code) {
        cc.setParams({{QStringLiteral("e"), company}, {QStringLiteral("c"), code}, {QStringLiteral("d"), QStringLiteral("CC ") + code}});
        cc.exec();
    };
    for (int a = 1; a <= 2; ++a) {
        centre(levelCode(a));
        for (int b = 1; b <= 4; ++b) {
            centre(levelCode(a, b));
            for (int c = 1; c <= 5; ++c) {
                centres << levelCode(a, b, c);
                centre(centres.last());
            }
        }
    }

    // The cash and four bank accounts with a year of balances, one overdrawn.
    Query con(dm->DB_Main, dm->Tran_Main);
    con.setSql(QStringLiteral("insert into X_CON (COD_BANCO, NUM_AGENCIA, NUM_CONTA, DV_CONTA, COD_EMP, S_ANT_01, "
                              "V_DEB_01, V_CRE_01, S_ATU_01, S_ATU_12) values (:b, :a, :n, '0', :e, :s, 100, 50, :f, :f)"));
    for (int k = 0; k < 5; ++k) {
        con.setParams({{QStringLiteral("b"), k ? QStringLiteral("001") : QStringLiteral("000")},
                       {QStringLiteral("a"), k ? QStringLiteral("%1").arg(1000 + k) : QStringLiteral("CAIX")},
                       {QStringLiteral("n"), QStringLiteral("%1").arg(k + 1)},
                       {QStringLiteral("e"), company},
                       {QStringLiteral("s"), k == 4 ? -300.0 : 1000.0 * (k + 1)},
                       {QStringLiteral("f"), k == 4 ? -250.0 : 1000.0 * (k + 1) + 50}});
        con.exec();
    }

    // Two titles in three paid in the year, the rest open; one in 41 without
    // a cost centre.
    Query ins(dm->DB_Main, dm->Tran_Main);
    ins.setSql(QStringLiteral("insert into X_CPR (ID_CPR, COD_EMP, COD_CONTA, COD_CCUSTO, COD_TIPO_LAN, VENCIMENTO, "
                              "DATA_PAGAMENTO, VALOR, VALOR_PAGO, COD_CLIENTE, HISTORICO, NUM_DOCUMENTO) values (:id, :e, "
                              ":c, :cc, :k, :v, :p, :valor, :pago, :cli, :h, :doc)"));
    for (int i = 1; i <= titles; ++i) {
        const QDateTime due(QDate(2024, 1, 1).addDays(i % 366), QTime(0, 0));
        const bool paid = i % 3 != 0;
        const double value = 10 + (i % 9000) / 100.0;
        ins.setParams({{QStringLiteral("id"), i},
                       {QStringLiteral("e"), company},
                       {QStringLiteral("c"), accounts.at(i % accounts.size())},
                       {QStringLiteral("cc"), i % 41 == 0 ? QVariant() : QVariant(centres.at(i % 41 % centres.size()))},
                       {QStringLiteral("k"), i % 2 ? QStringLiteral("R") : QStringLiteral("P")},
                       {QStringLiteral("v"), due},
                       {QStringLiteral("p"), paid ? QVariant(due) : QVariant()},
                       {QStringLiteral("valor"), value},
                       {QStringLiteral("pago"), paid ? value : 0.0},
                       {QStringLiteral("cli"), 1 + i % 500},
                       {QStringLiteral("h"), QStringLiteral("TITULO %1 DO ANO COM UM HISTORICO DE TAMANHO MEDIO").arg(i)},
                       {QStringLiteral("doc"), QString::number(i)}});
        ins.exec();
    }
    dm->Tran_Main->commitRetaining();

    using namespace kx::cash;
    CashReportContext context;
    context.company = company;
    context.year = 2024;
    const QDate from(2024, 1, 1), to(2024, 12, 31);
    const int repeats = argc > 2 ? atoi(argv[2]) : 5;
    int pages = 0;
    const auto reports = [&] {
        pages = 0;
        kx::print::TextPrintJob trial;
        writeTrialBalance(trial, loadTrialBalance(dm->DB_Main, dm->Tran_Main, context, from, to));
        kx::print::TextPrintJob matrix;
        writeCostCentreMatrix(matrix, loadCostCentreMatrix(dm->DB_Main, dm->Tran_Main, context, from, to, true));
        kx::print::TextPrintJob summary;
        writeCashSummary(summary, loadCashSummary(dm->DB_Main, dm->Tran_Main, context, from, to));
        pages = trial.pageCount() + matrix.pageCount() + summary.pageCount();
    };
    // Each report's titles summed by what it groups them by.
    const QStringList aggregates{
        QStringLiteral("select COD_CONTA, COD_TIPO_LAN, count(*), sum(VALOR_PAGO) from X_CPR where COD_EMP = 7 and "
                       "DATA_PAGAMENTO >= '2024-01-01' and DATA_PAGAMENTO < '2025-01-01' group by 1, 2"),
        QStringLiteral("select COD_CONTA, COD_CCUSTO, COD_TIPO_LAN, count(*), sum(VALOR) from X_CPR where COD_EMP = 7 and "
                       "DATA_PAGAMENTO is null and VENCIMENTO >= '2024-01-01' and VENCIMENTO < '2025-01-01' "
                       "group by 1, 2, 3"),
        QStringLiteral("select COD_CONTA, COD_TIPO_LAN, count(*), sum(VALOR), sum(VALOR_PAGO) from X_CPR where COD_EMP = 7 "
                       "and ((DATA_PAGAMENTO is null and VENCIMENTO >= '2024-01-01' and VENCIMENTO < '2025-01-01') or "
                       "(DATA_PAGAMENTO >= '2024-01-01' and DATA_PAGAMENTO < '2025-01-01')) group by 1, 2")};
    qint64 rows = 0;
    bench::compare("Trial balance, matrix by cost centre and summary of a year, 60000 titles", "the three reports",
                   reports, "three bare aggregates of the same titles",
                   [&] {
                       rows = 0;
                       for (const QString &sql : aggregates) {
                           Query q(dm->DB_Main, dm->Tran_Main);
                           q.setSql(sql);
                           for (q.open(); !q.eof(); q.next())
                               rows += q.value(sql.contains(QLatin1String("COD_CCUSTO, COD_TIPO_LAN")) ? 3 : 2).toLongLong();
                       }
                   },
                   repeats);
    std::printf("  (%lld titles aggregated over the three reports, %d pages printed)\n", rows, pages);

    // Each report against its own aggregate, to show where the time goes.
    const auto bare = [&](const QString &sql) {
        return [&dm, sql] {
            Query q(dm->DB_Main, dm->Tran_Main);
            q.setSql(sql);
            for (q.open(); !q.eof(); q.next())
                ;
        };
    };
    const auto alone = [&](const char *title, const char *name, const std::function<void(kx::print::TextPrintJob &)> &write,
                           int aggregate) {
        bench::compare(title, name,
                       [&] {
                           kx::print::TextPrintJob job;
                           write(job);
                           pages = job.pageCount();
                       },
                       "its bare aggregate", bare(aggregates.at(aggregate)), repeats);
        std::printf("  (%d pages)\n", pages);
    };
    alone("  trial balance", "loadTrialBalance + write", [&](kx::print::TextPrintJob &job) {
        writeTrialBalance(job, loadTrialBalance(dm->DB_Main, dm->Tran_Main, context, from, to));
    }, 0);
    alone("  matrix by cost centre", "loadCostCentreMatrix + write", [&](kx::print::TextPrintJob &job) {
        writeCostCentreMatrix(job, loadCostCentreMatrix(dm->DB_Main, dm->Tran_Main, context, from, to, true));
    }, 1);
    alone("  summary", "loadCashSummary + write", [&](kx::print::TextPrintJob &job) {
        writeCashSummary(job, loadCashSummary(dm->DB_Main, dm->Tran_Main, context, from, to));
    }, 2);
    return 0;
}
