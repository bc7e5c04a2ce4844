#include "bookkeeping/EcdResultBalances.h"

#include "bookkeeping/EcdChart.h"
#include "bookkeeping/EcdEntries.h"

#include "common/DateRoutines.h"
#include "common/TextRoutines.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"

#include <cmath>

namespace kx::bookkeeping {

using kx::sped::Forma;
using kx::sped::Registro;

namespace {

using ecd::lit;
using ecd::val;

const Registro RI350{QStringLiteral("I350"), {val("DT_RES", Forma::Data)}};
const Registro RI355{QStringLiteral("I355"),
                     {val("COD_CTA", Forma::Aparado), lit(""), val("VL_CTA"), val("IND_DC")}};

void writeLine(EcdRun &run, const QString &account, double value, const QString &indicator)
{
    run.writer().escreve(RI355, {{QStringLiteral("COD_CTA"), account},
                                 {QStringLiteral("VL_CTA"), kx::sped::valorGeral(value)},
                                 {QStringLiteral("IND_DC"), indicator}});
}

void writeGroup(EcdRun &run, const std::vector<EcdResultRow> &rows, int heading)
{
    for (const EcdResultLine &line : ecdGroupLines(rows, heading, run.chartHighestGrade()))
        writeLine(run, line.account, line.value, line.indicator);
}

bool isGroupHeading(const EcdResultRow &row)
{
    return PreparaSefip(row.account).trimmed().size() == 1;
}

} // namespace

EcdClosingPass ecdClosingPass(EcdGeneration generation, int month, const QDate &endOfActivity, int startYear)
{
    if (generation == EcdGeneration::Ecd2014 || month == 12)
        return EcdClosingPass::Final;
    if (generation == EcdGeneration::Ecd2018 && endOfActivity.isValid() && endOfActivity.month() == month
        && endOfActivity.year() == startYear)
        return EcdClosingPass::Final;
    return EcdClosingPass::Monthly;
}

std::vector<EcdResultLine> ecdGroupLines(const std::vector<EcdResultRow> &rows, int heading, int highestGrade)
{
    std::vector<EcdResultLine> lines;
    if (heading < 0)
        return lines;
    const int digit = TiraPontos(rows[heading].account).trimmed().toInt();
    for (size_t i = heading; i < rows.size(); ++i) {
        const QString &account = rows[i].account;
        if (account.isEmpty() || account.at(0).digitValue() != digit)
            break;
        const double value = rows[i].grade == highestGrade ? rows[i].beforeClosing : 0;
        if (value != 0)
            lines.push_back({account, std::abs(value), value < 0 ? QStringLiteral("C") : QStringLiteral("D")});
    }
    return lines;
}

int ecdGroupHeading(const std::vector<EcdResultRow> &rows, const QString &titleStart)
{
    for (size_t i = 0; i < rows.size(); ++i)
        if (isGroupHeading(rows[i]) && rows[i].title.toUpper().startsWith(titleStart))
            return int(i);
    return -1;
}

int ecdRevenueGroup(const std::vector<EcdResultRow> &rows)
{
    return ecdGroupHeading(rows, QStringLiteral("REC"));
}

int ecdExpenseGroup(const std::vector<EcdResultRow> &rows)
{
    for (size_t i = 0; i < rows.size(); ++i) {
        const QString title = rows[i].title.toUpper();
        if (isGroupHeading(rows[i]) && (title.left(3) == QLatin1String("DES") || title.mid(9, 3) == QLatin1String("DES")))
            return int(i);
    }
    return -1;
}

void writeEcdResultBalances(EcdRun &run)
{
    const EcdGeneration g = run.generation();
    const QString form = run.inputs().bookForm;
    if (g != EcdGeneration::Ecd2014 && form != QLatin1String("G") && form != QLatin1String("R")
        && form != QLatin1String("B"))
        return;
    const int emp = run.bookkeeping().company;
    const QDate start = ecd::periodDate(run.inputs().periodStart), end = ecd::periodDate(run.inputs().periodEnd);
    Dataset *companies = run.dm()->OS_Empresas;
    const QDate endOfActivity = companies->field(QStringLiteral("DEATI"))->asDateTime().date();
    const EcdClosingDays &days = run.closingDays();
    const QDate *lotFirst = days.first, *lotLast = days.last;

    run.progress(0, 12);
    for (int month = 1; month <= 12; ++month) {
        run.progress(month, 12);
        if (!lotFirst[month].isValid())
            continue;
        const QString lot = EcdClosingDays::lot(month);
        const QString firstDay = QStringLiteral("01/%1/%2").arg(month, 2, 10, QLatin1Char('0')).arg(end.year());
        run.writer().escreve(RI350, {{QStringLiteral("DT_RES"), UltimoDia(firstDay) + firstDay.mid(2)}});

        if (ecdClosingPass(g, month, endOfActivity, start.year()) == EcdClosingPass::Monthly) {
            // A credit in the closing lot zeroed a debit balance, and the other way round.
            Query lines(run.dm()->DB_Main, run.dm()->Tran_Main);
            lines.setSql(QStringLiteral("select N_CONTA, VR_CREDITO, VR_DEBITO from C_LANCAMENTOS where COD_EMP = :emp "
                                        "and DATAL >= :di and DATAL < :df and LOTE = :lote and N_CONTA >= '3' "
                                        "order by DATAL, LOTED, N_LANCE"));
            lines.setParam(QStringLiteral("emp"), emp);
            // Only the lot's days, read the same way, so that rows of one
            // entry keep the order the whole period gives them.
            lines.setParam(QStringLiteral("di"), lotFirst[month].startOfDay());
            lines.setParam(QStringLiteral("df"), lotLast[month].addDays(1).startOfDay());
            lines.setParam(QStringLiteral("lote"), lot);
            for (lines.open(); !lines.eof(); lines.next()) {
                const double credit = lines.asDouble(QStringLiteral("VR_CREDITO"));
                if (credit > 0)
                    writeLine(run, lines.asString(QStringLiteral("N_CONTA")).trimmed(), credit, QStringLiteral("D"));
                else
                    writeLine(run, lines.asString(QStringLiteral("N_CONTA")).trimmed(),
                              lines.asDouble(QStringLiteral("VR_DEBITO")), QStringLiteral("C"));
            }
            continue;
        }

        // The month's balances before the closing; an account without its
        // year's balance row still counts for finding the groups.
        Query accounts(run.dm()->DB_Main, run.dm()->Tran_Main);
        accounts.setSql(QStringLiteral("select p.N_CONTA, p.TITULO, p.GRAU, a.X_ATU_%1 as X_ATU from C_PLANO p "
                                       "left join C_PLANOAUX a on a.COD_EMP = p.COD_EMP and a.N_CONTA = p.N_CONTA "
                                       "and a.ANO = :ano where p.COD_EMP = :emp order by p.N_CONTA")
                            .arg(month, 2, 10, QLatin1Char('0')));
        accounts.setParam(QStringLiteral("ano"), end.year());
        accounts.setParam(QStringLiteral("emp"), emp);
        std::vector<EcdResultRow> rows;
        for (accounts.open(); !accounts.eof(); accounts.next())
            rows.push_back({accounts.asString(QStringLiteral("N_CONTA")).trimmed(),
                            accounts.asString(QStringLiteral("TITULO")), accounts.asInteger(QStringLiteral("GRAU")),
                            accounts.asDouble(QStringLiteral("X_ATU"))});
        writeGroup(run, rows, ecdRevenueGroup(rows));
        writeGroup(run, rows, ecdExpenseGroup(rows));
    }
}

void writeEcdBlockI(EcdRun &run)
{
    writeEcdChartAndBalances(run);
    writeEcdEntries(run);
    writeEcdResultBalances(run);
}

} // namespace kx::bookkeeping
