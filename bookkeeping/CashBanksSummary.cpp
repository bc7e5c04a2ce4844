#include "bookkeeping/CashBanksSummary.h"

#include "common/DateRoutines.h"
#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/print/TextPageLayout.h"
#include "platform/print/TextPrintJob.h"

#include <QDateTime>

#include <cmath>

namespace kx::bookkeeping {

namespace {

const QString IndentCashBanks = QStringLiteral("     ");
constexpr int AmountColumnCashBanks = 56;
constexpr int PreviousColumnCashBanks = 41;
constexpr int CurrentColumnCashBanks = 58;
// A section's accounts start a new page past this line.
constexpr int LastSectionLine = 61;

QString amountText(double value, int precision, int width)
{
    return FloatToStrF(value, FloatFormat::Number, precision, 2).left(width).rightJustified(width);
}

QString moneyCashBanks(double value)
{
    return amountText(value, 16, 18);
}

QString balance(double value)
{
    return amountText(value, 14, 16);
}

// Per account of the section, its rows against each counterpart; the net
// with cash and banks: credits less debits for receipts, debits less
// credits for payments, so that a reversal takes back what it reverses.
CashBanksSection readSection(const Ledger &ledger, const QString &accounts, const QString &groupPrefix,
                             const QDate &from, const QDate &to, bool receipts)
{
    Query q(ledger.database, ledger.transaction);
    q.setSql(QStringLiteral("select L.N_CONTA, L.CPARTI, sum(L.VR_DEBITO) as TOT_DEBITO, sum(L.VR_CREDITO) as TOT_CREDITO, "
                            "max(P.TITULO) as TITULO from C_LANCAMENTOS L left outer join C_PLANO P on "
                            "P.COD_EMP = L.COD_EMP and P.N_CONTA = L.N_CONTA where L.COD_EMP = :emp and "
                            "L.DATAL >= :de and L.DATAL < :ate and ")
             + accounts + QStringLiteral(" group by L.N_CONTA, L.CPARTI order by L.N_CONTA, L.CPARTI"));
    q.setParam(QStringLiteral("emp"), ledger.company);
    q.setParam(QStringLiteral("de"), QDateTime(from, QTime(0, 0)));
    q.setParam(QStringLiteral("ate"), QDateTime(to.addDays(1), QTime(0, 0)));
    q.open();
    CashBanksSection section;
    QString account;
    CashBanksAmount current;
    auto flush = [&] {
        if (!account.isNull() && roundCents(current.amount) > 0)
            section.accounts << current;
    };
    for (; !q.eof(); q.next()) {
        section.present = true;
        const QString code = q.asString(QStringLiteral("N_CONTA"));
        if (code != account) {
            flush();
            account = code;
            current = {q.asString(QStringLiteral("TITULO")), 0};
        }
        if (q.asString(QStringLiteral("CPARTI")).left(5).trimmed() != groupPrefix)
            continue;
        const double debit = amount(q.value(QStringLiteral("TOT_DEBITO")));
        const double credit = amount(q.value(QStringLiteral("TOT_CREDITO")));
        current.amount += receipts ? credit - debit : debit - credit;
    }
    flush();
    for (CashBanksAmount &a : section.accounts)
        a.amount = roundCents(a.amount);
    return section;
}

// The accounts under the first account of the grade above the last whose
// title holds `word`, up to the next account of that grade.
QList<CashBanksBalance> readBalances(const Ledger &ledger, const QString &word, int grade, int first, int last)
{
    // Month columns come from the month numbers alone.
    const QString previous = QStringLiteral("S_ANT_%1").arg(first, 2, 10, QLatin1Char('0'));
    const QString current = QStringLiteral("S_ATU_%1").arg(last, 2, 10, QLatin1Char('0'));
    Query q(ledger.database, ledger.transaction);
    q.setSql(QStringLiteral("select P.N_CONTA, P.TITULO, P.GRAU, A.ID, A.") + previous + QStringLiteral(" as ANTERIOR, A.")
             + current
             + QStringLiteral(" as ATUAL from C_PLANO P left outer join C_PLANOAUX A on A.COD_EMP = P.COD_EMP "
                              "and A.N_CONTA = P.N_CONTA and A.ANO = :ano where P.COD_EMP = :emp order by P.N_CONTA"));
    q.setParam(QStringLiteral("emp"), ledger.company);
    q.setParam(QStringLiteral("ano"), ledger.year);
    q.open();
    QList<CashBanksBalance> rows;
    bool inGroup = false;
    for (; !q.eof(); q.next()) {
        const int accountGrade = q.asInteger(QStringLiteral("GRAU"));
        const QString title = q.asString(QStringLiteral("TITULO"));
        if (!inGroup) {
            inGroup = accountGrade == grade - 1 && title.toUpper().contains(word);
            continue;
        }
        // The next group's own balance would count its accounts twice.
        if (accountGrade <= grade - 1)
            break;
        if (q.isNull(QStringLiteral("ID")))
            continue;
        const double before = roundCents(amount(q.value(QStringLiteral("ANTERIOR"))));
        const double after = roundCents(amount(q.value(QStringLiteral("ATUAL"))));
        if (before != 0 || after != 0)
            rows << CashBanksBalance{title, before, after};
    }
    return rows;
}

} // namespace

ChartAccountRef cashBanksGroup(const Ledger &ledger)
{
    Query q(ledger.database, ledger.transaction);
    q.setSql(QStringLiteral("select first 1 N_CONTA, TITULO from C_PLANO where COD_EMP = :emp and GRAU = 3 "
                            "order by N_CONTA"));
    q.setParam(QStringLiteral("emp"), ledger.company);
    q.open();
    if (q.eof())
        return {};
    return {q.asString(QStringLiteral("N_CONTA")).trimmed(), q.asString(QStringLiteral("TITULO"))};
}

CashBanksFigures readCashBanks(const Ledger &ledger, const QString &group, int first, int last)
{
    const QDate from(ledger.year, first, 1);
    const QDate to = QDate(ledger.year, last, 1).addMonths(1).addDays(-1);
    const QString prefix = group.left(5).trimmed();
    CashBanksFigures f;
    f.receipts = readSection(ledger, QStringLiteral("L.N_CONTA >= '4'"), prefix, from, to, true);
    // Accounts beginning with 1 never print: cash and banks themselves among them.
    f.payments = readSection(ledger, QStringLiteral("L.N_CONTA > '2' and L.N_CONTA < '4'"), prefix, from, to, false);
    const int grade = highestGrade(ledger);
    f.cash = readBalances(ledger, QStringLiteral("CAIXA"), grade, first, last);
    f.banks = readBalances(ledger, QStringLiteral("BANCO"), grade, first, last);
    return f;
}

void setUpCashBanksJob(kx::print::TextPrintJob &job)
{
    job.setLinesPerPage(66);
    job.setLinesPerInch(6);
    job.setColumns(96);
    job.setCharsPerInch(12);
    job.setFoldAccents(true);
}

void writeCashBanksSummary(kx::print::TextPrintJob &job, const CashBanksInput &in)
{
    const QString firstName = MostraMes(QDate(in.year, in.firstMonth, 15)).trimmed();
    const QString months = in.firstMonth != in.lastMonth
                               ? firstName + QStringLiteral(" a ") + MostraMes(QDate(in.year, in.lastMonth, 15))
                               : firstName;
    const QString title = IndentCashBanks + QStringLiteral("BALANCETE (CAIXA E BANCOS)                  ") + months
                          + QStringLiteral("/") + QString::number(in.year);
    const QString rule = IndentCashBanks + QString(90, QLatin1Char('-'));
    kx::print::TextPageLayout layout(job);
    layout.setTopLine(2);
    layout.setHeader([&](kx::print::TextPageLayout &) {
        const PartyRecord &c = in.company;
        layout.put(title);
        layout.skip();
        if (layout.firstPage()) {
            layout.put(IndentCashBanks + c.name.leftJustified(58, QLatin1Char(' '), true) + QStringLiteral("        CNPJ: ") + c.cnpj);
            layout.put(IndentCashBanks + supplierAddressLine(c));
        } else {
            layout.put(IndentCashBanks + c.name.leftJustified(58, QLatin1Char(' '), true));
        }
        layout.put(rule);
    });
    layout.start();

    auto section = [&](const CashBanksSection &s, const QString &name, const QString &total) {
        if (!s.present)
            return 0.0;
        layout.put(IndentCashBanks + name);
        layout.put(IndentCashBanks + QString(name.size(), QLatin1Char('=')));
        double sum = 0;
        for (const CashBanksAmount &a : s.accounts) {
            layout.newPageIfPast(LastSectionLine);
            layout.place(1, IndentCashBanks + QStringLiteral(".") + a.title.leftJustified(49, QLatin1Char(' '), true));
            layout.place(AmountColumnCashBanks, moneyCashBanks(a.amount));
            layout.skip();
            sum += a.amount;
        }
        sum = roundCents(sum);
        layout.place(AmountColumnCashBanks, QString(18, QLatin1Char('-')));
        layout.skip();
        layout.place(1, IndentCashBanks + total);
        layout.place(AmountColumnCashBanks, moneyCashBanks(sum));
        layout.skip();
        return sum;
    };
    const double receipts = section(in.figures.receipts, QStringLiteral("RECEITAS"), QStringLiteral("TOTAL DE RECEITAS"));
    const double payments = section(in.figures.payments, QStringLiteral("DESPESAS"), QStringLiteral("TOTAL DE DESPESAS"));

    layout.skip();
    layout.place(AmountColumnCashBanks, QString(18, QLatin1Char('=')));
    layout.skip();
    const double result = roundCents(receipts - payments);
    layout.place(1, IndentCashBanks + QStringLiteral("SALDO (RECEITAS-DESPESAS)"));
    const QString resultText = result > 0 ? moneyCashBanks(result)
                                          : (QStringLiteral("(") + FloatToStrF(std::abs(result), FloatFormat::Number, 16, 2)
                                             + QStringLiteral(")"))
                                                .rightJustified(18);
    job.print(layout.line(), AmountColumnCashBanks, resultText, false, kx::print::Ink::Red);
    layout.skip(3);

    layout.place(35, QStringLiteral("        SALDO ANTERIOR      SALDO ATUAL"));
    layout.skip();
    double previousTotal = 0, currentTotal = 0;
    for (const QList<CashBanksBalance> *group : {&in.figures.cash, &in.figures.banks}) {
        for (const CashBanksBalance &b : *group) {
            layout.place(1, IndentCashBanks + QStringLiteral(".") + b.title.leftJustified(35, QLatin1Char(' '), true));
            // An overdrawn account prints and counts with its minus sign.
            if (b.previous != 0)
                layout.place(PreviousColumnCashBanks, balance(b.previous));
            if (b.current != 0)
                layout.place(CurrentColumnCashBanks, balance(b.current));
            previousTotal += b.previous;
            currentTotal += b.current;
            layout.skip();
        }
    }
    previousTotal = roundCents(previousTotal);
    currentTotal = roundCents(currentTotal);
    layout.place(35, QStringLiteral("        --------------   --------------"));
    layout.skip();
    layout.place(PreviousColumnCashBanks, balance(previousTotal));
    layout.place(CurrentColumnCashBanks, balance(currentTotal));
    layout.skip();
    const double change = roundCents(currentTotal - previousTotal);
    layout.place(1, change > 0 ? IndentCashBanks + QStringLiteral("Houve aumento no saldo(Caixa+Bancos) de    ") + balance(change)
                               : IndentCashBanks + QStringLiteral("Houve diminuição no saldo(Caixa+Bancos) de ")
                                     + balance(std::abs(change)));
    layout.skip(5);

    const auto signer = std::find_if(in.partners.cbegin(), in.partners.cend(), [](const Signer &s) { return s.signs; });
    if (signer == in.partners.cend())
        return;
    const QString line40(40, QLatin1Char('-'));
    if (in.withAccountant) {
        const Accountant &a = in.accountant;
        auto pair = [&](const QString &left, const QString &right) {
            layout.put(IndentCashBanks + Centraliza(left, 40) + QStringLiteral("  ") + Centraliza(right, 40));
        };
        pair(line40, line40);
        pair(signer->name, a.name);
        pair(signer->position, a.qualification.trimmed() + QStringLiteral("  N° CRC: ") + a.crc.trimmed()
                                   + QStringLiteral("-") + a.crcState.trimmed());
        pair(QStringLiteral("CPF: ") + signer->cpf, QStringLiteral("CPF: ") + a.cpf);
    } else {
        for (const QString &text : {line40, signer->name, signer->position, QStringLiteral("CPF: ") + signer->cpf})
            layout.put(IndentCashBanks + Centraliza(text, 80));
    }
}

} // namespace kx::bookkeeping
