#include "bookkeeping/CashBalanceReport.h"

#include "common/DateRoutines.h"
#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "platform/print/TextPageLayout.h"

namespace kx::bookkeeping {

namespace {

const QString Margin = QString(7, QLatin1Char(' '));

QString framed(const QString &text)
{
    return Margin + text.leftJustified(85, QLatin1Char(' '), true) + QStringLiteral(" |");
}

QString rule()
{
    return Margin + QString(87, QLatin1Char('='));
}

QString amount(double value)
{
    return NumberField(value, 16, 18);
}

QString folded(const QString &text)
{
    return TiraAcentos(text).trimmed();
}

} // namespace

void setUpCashBalanceJob(kx::print::TextPrintJob &job, kx::print::PrinterMode mode)
{
    job.setMode(mode);
    job.setLinesPerPage(mode == kx::print::PrinterMode::EpsonText ? 33 : 66);
    job.setColumns(96);
    job.setCharsPerInch(12);
    job.setFoldAccents(true);
}

void writeCashBalance(kx::print::TextPrintJob &job, const CashBalanceInput &in)
{
    const bool epson = job.mode() == kx::print::PrinterMode::EpsonText;
    kx::print::TextPageLayout layout(job);
    layout.start();
    auto put = [&](const QString &text) { layout.put(text); };
    const BalanceRow &b = in.balances;
    for (int copy = 1; copy <= 2; ++copy) {
        put(rule());
        put(framed(QStringLiteral("| SALDO CONTABIL DO CAIXA         Ano: ") + QString::number(in.year)));
        put(rule());
        put(framed(QStringLiteral("| Empresa: ") + in.companyName.leftJustified(36, QLatin1Char(' '), true)
                   + QStringLiteral(" CNPJ: ") + in.cnpj.trimmed()));
        put(framed(QStringLiteral("| ENDERECO: ") + folded(in.address) + QStringLiteral(", ") + folded(in.number)
                   + QLatin1Char(' ') + folded(in.complement) + QStringLiteral(", ") + folded(in.district)
                   + QStringLiteral(", ") + folded(in.city) + QStringLiteral(", ") + folded(in.state)));
        put(framed(QStringLiteral("| ")));
        put(framed(QStringLiteral("| Mes      Saldo Anterior              Debito             Credito       Saldo Atual")));
        for (int m = 0; m < 12; ++m) {
            layout.place(1, Margin + QStringLiteral("| ") + StrZero(QString::number(m + 1), 2) + QStringLiteral(" - "));
            layout.place(15, amount(std::abs(b.sAnt[m])));
            layout.place(33, b.sAnt[m] > 0 ? QStringLiteral(" D") : QStringLiteral(" C"));
            layout.place(35, amount(b.vDeb[m]) + QLatin1Char(' '));
            layout.place(55, amount(b.vCre[m]) + QLatin1Char(' '));
            layout.place(73, amount(std::abs(b.sAtu[m])));
            layout.place(91, b.sAtu[m] > 0 ? QStringLiteral(" D |") : QStringLiteral(" C |"));
            layout.skip();
        }
        put(rule());
        put(framed(QStringLiteral("| Ciente ")));
        put(framed(QStringLiteral("| ")));
        put(framed(QStringLiteral("| ")));
        put(framed(QStringLiteral("| ") + QString(10, QLatin1Char(' ')) + in.city.trimmed() + QStringLiteral(" - ")
                   + in.state.trimmed() + QStringLiteral(", ") + in.today.toString(QStringLiteral("dd"))
                   + QStringLiteral(" de ") + MostraMes(in.today) + QStringLiteral(" de ")
                   + in.today.toString(QStringLiteral("yyyy"))));
        put(framed(QStringLiteral("| ")));
        put(framed(QStringLiteral("| ")));
        put(framed(QStringLiteral("|                      ________________________________________")));
        put(framed(QStringLiteral("|                                    ASSINATURA")));
        put(rule());
        layout.skip(2);
        if (copy == 1) {
            layout.setLine(33);
            put(Margin + QStringLiteral(">- - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - <"));
            layout.setLine(36);
        }
        // The sheet ends after the last copy; no blank page is fed after it.
        if (epson && copy == 1)
            layout.newPage();
    }
}

} // namespace kx::bookkeeping
