#include "cash/CashTrialBalance.h"

#include "cash/CashLists.h"
#include "cash/CashList.h"
#include "cash/CashPrintLine.h"
#include "common/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/print/TextPageLayout.h"
#include "platform/print/TextPrintJob.h"

#include <QMap>

namespace kx::cash {

namespace {

using kx::print::Ink;
using kx::print::TextPageLayout;

constexpr int TrialMargin = 17;
constexpr int TrialLabel = 45;
// Amounts end in column 78: plain ones 16 wide from margin + 46, those in
// parentheses 18 wide from margin + 44.
constexpr int TrialAmountColumn = TrialMargin + 46;
constexpr int TrialParenColumn = TrialMargin + 44;
constexpr int TrialMovementLimit = 56;
constexpr int TrialTotalLimit = 51;

QString trialMargin()
{
    return QString(TrialMargin, QLatin1Char(' '));
}

QString trialDay(const QDate &d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

class TrialWriter
{
public:
    explicit TrialWriter(TextPageLayout &layout) : m_layout(layout) {}

    // A label behind the margin, cut to the label width; the line stays.
    void label(const QString &text) { m_layout.place(1, trialMargin() + text.left(TrialLabel)); }
    void plain(qint64 cents)
    {
        m_layout.place(TrialAmountColumn, cashListAmount(cents).rightJustified(16, QLatin1Char(' ')));
    }
    void parenthesised(qint64 cents)
    {
        const QString text = QLatin1Char('(') + cashListAmount(cents < 0 ? -cents : cents) + QLatin1Char(')');
        m_layout.place(TrialParenColumn, QString());
        m_layout.job().print(m_layout.line(), TrialParenColumn, text.rightJustified(18, QLatin1Char(' ')), false,
                             Ink::Red);
    }
    // Above 0 plain, else in parentheses.
    void signedAmount(qint64 cents)
    {
        if (cents > 0)
            plain(cents);
        else
            parenthesised(cents);
    }
    void next() { m_layout.skip(); }
    void valueRule(QChar c)
    {
        m_layout.put(trialMargin() + QString(45, QLatin1Char(' ')) + QString(16, c));
    }
    void fullRule(QChar c) { m_layout.put(trialMargin() + QString(61, c)); }

private:
    TextPageLayout &m_layout;
};

// The opening or closing balances: the section's title before the first
// account with a balance, one line per account (empty without one), and a
// subtotal when more than one was printed. Returns the subtotal.
qint64 balanceSection(TrialWriter &w, const TrialBalanceData &d, const QString &title, bool closing)
{
    qint64 subtotal = 0, last = 0;
    bool first = true;
    for (const TrialBankAccount &b : d.banks) {
        const qint64 balance = toCents(closing ? b.closing : b.opening);
        if (balance != 0) {
            if (first) {
                w.label(title);
                w.next();
                first = false;
            }
            w.label(b.label);
            // An overdraft is shown and counted as such.
            if (balance > 0)
                w.plain(balance);
            else
                w.parenthesised(balance);
            subtotal += balance;
            last = balance;
        }
        w.next();
    }
    if (last != subtotal) {
        w.valueRule(QLatin1Char('-'));
        w.label(QStringLiteral("  ST SALDO"));
        w.signedAmount(subtotal);
        w.next();
        w.fullRule(QLatin1Char('-'));
    }
    return subtotal;
}

} // namespace

QString bankAccountLabel(const QString &agency, const QString &bankName, const QString &account, const QString &digit)
{
    if (agency.isEmpty() || !agency.at(0).isDigit())
        return QStringLiteral("CAIXA");
    return (bankName.trimmed() + QLatin1Char(' ') + agency + QLatin1Char('/') + account + QLatin1Char('-') + digit)
        .left(TrialLabel);
}

QDate trialBalanceStart(const QDate &today, int year)
{
    const QDate lastOfPrevious = today.addDays(-today.day());
    return QDate(year, lastOfPrevious.month(), 1);
}

TrialBalanceData loadTrialBalance(Database *db, Transaction *tr, const CashReportContext &c, const QDate &from,
                                  const QDate &to)
{
    TrialBalanceData d;
    d.from = from;
    d.to = to;
    const CashCompany company = loadCashCompany(db, tr, c.company);
    d.companyName = company.razaoSocial.trimmed();
    d.cnpj = company.cpfCnpj.trimmed();
    const int cash = c.cashCompany();

    const QString opening = QStringLiteral("S_ANT_%1").arg(from.month(), 2, 10, QLatin1Char('0'));
    const QString closing = QStringLiteral("S_ATU_%1").arg(to.month(), 2, 10, QLatin1Char('0'));
    Query banks(db, tr);
    banks.setSql(QStringLiteral("select X_CON.NUM_AGENCIA, X_CON.NUM_CONTA, X_CON.DV_CONTA, O_BANCO.NOMEBANCO, X_CON.")
                 + opening + QStringLiteral(" as ABERTURA, X_CON.") + closing
                 + QStringLiteral(" as FECHAMENTO from X_CON left join O_BANCO on O_BANCO.COD_BANCO = X_CON.COD_BANCO "
                                  "where X_CON.COD_EMP = :emp order by X_CON.NUM_CONTA"));
    banks.setParams({{QStringLiteral("emp"), cash}});
    for (banks.open(); !banks.eof(); banks.next())
        d.banks.append({bankAccountLabel(banks.asString(QStringLiteral("NUM_AGENCIA")),
                                         banks.asString(QStringLiteral("NOMEBANCO")),
                                         banks.asString(QStringLiteral("NUM_CONTA")),
                                         banks.asString(QStringLiteral("DV_CONTA"))),
                        banks.asDouble(QStringLiteral("ABERTURA")), banks.asDouble(QStringLiteral("FECHAMENTO"))});

    Query chart(db, tr);
    chart.setSql(QStringLiteral("select COD_CONTA, DESCRICAO from X_CAP where COD_EMP = :emp order by COD_CONTA"));
    chart.setParams({{QStringLiteral("emp"), cash}});
    for (chart.open(); !chart.eof(); chart.next())
        d.chart.append({chart.asString(QStringLiteral("COD_CONTA")), chart.asString(QStringLiteral("DESCRICAO"))});

    Query paid(db, tr);
    QString sql = QStringLiteral("select COD_CONTA, COD_TIPO_LAN, VALOR_PAGO from X_CPR where COD_EMP = :emp "
                                 "and DATA_PAGAMENTO >= :de and DATA_PAGAMENTO < :ate and VALOR_PAGO > 0 ");
    QVariantMap params{{QStringLiteral("emp"), cash},
                       {QStringLiteral("de"), from.startOfDay()},
                       {QStringLiteral("ate"), to.addDays(1).startOfDay()}};
    if (narrowsCostCentre(c.costCentre)) {
        sql += QStringLiteral("and COD_CCUSTO = :ccusto ");
        params.insert(QStringLiteral("ccusto"), c.costCentre.trimmed());
    }
    paid.setSql(sql + QStringLiteral("order by COD_CONTA"));
    paid.setParams(params);
    for (paid.open(); !paid.eof(); paid.next())
        d.movements.append({paid.asString(QStringLiteral("COD_CONTA")),
                            paid.asString(QStringLiteral("COD_TIPO_LAN")).trimmed(),
                            paid.asDouble(QStringLiteral("VALOR_PAGO"))});

    Query partners(db, tr);
    partners.setSql(QStringLiteral("select NOME_SOCIO, CARGO from O_SOCIOS where COD_EMP = :emp and ASSINA = 'S' "
                                   "order by COD_SOCIO"));
    partners.setParams({{QStringLiteral("emp"), c.company}});
    for (partners.open(); !partners.eof(); partners.next())
        d.partners.append({partners.asString(QStringLiteral("NOME_SOCIO")).trimmed(),
                           partners.asString(QStringLiteral("CARGO")).trimmed()});

    Query office(db, tr);
    office.setSql(QStringLiteral("select first 1 CONTADOR, QUALIFICACAO, NUM_CRC, ESTADO_CRC from O_VARIAVEL"));
    office.open();
    if (!office.eof()) {
        d.accountant = office.asString(QStringLiteral("CONTADOR")).trimmed();
        d.accountantLine = office.asString(QStringLiteral("QUALIFICACAO")).trimmed() + QStringLiteral("  N° CRC: ")
                           + office.asString(QStringLiteral("NUM_CRC")).trimmed() + QLatin1Char('-')
                           + office.asString(QStringLiteral("ESTADO_CRC")).trimmed();
    }
    d.condominium = c.condominium;
    return d;
}

void writeTrialBalance(kx::print::TextPrintJob &job, const TrialBalanceData &d)
{
    setUpCashJob(job, QStringLiteral("Balancete"));
    TextPageLayout layout(job);
    layout.setTopLine(9);
    layout.setHeader([&d](TextPageLayout &l) {
        const QString m = trialMargin();
        l.job().print(2, 1, m + QStringLiteral("BALANCETE DEMONSTRATIVO      Período: ") + trialDay(d.from)
                                + QStringLiteral(" a ") + trialDay(d.to));
        l.job().print(3, 1, m + QStringLiteral("                             Emitido em: ") + trialDay(d.today));
        l.job().print(5, 1, m + (d.condominium ? QStringLiteral("CONDOMINIO: ") : QStringLiteral("EMPRESA...: "))
                                + d.companyName);
        l.job().print(6, 1, m + QStringLiteral("CNPJ......: ") + d.cnpj);
        l.job().print(7, 1, m + QString(61, QLatin1Char('=')));
    });
    layout.start(10);
    TrialWriter w(layout);

    const qint64 openingTotal = balanceSection(w, d, QStringLiteral("SALDO INICIAL"), false);

    // The period's titles by account.
    QMap<QString, QList<const TrialMovement *>> byAccount;
    for (const TrialMovement &m : d.movements)
        byAccount[m.account].append(&m);
    qint64 received = 0, paid = 0;
    for (qsizetype i = 0; i < d.chart.size();) {
        const QString first = d.chart.at(i).code.left(1);
        const QString firstTitle = d.chart.at(i).description;
        bool firstPrinted = false;
        qint64 firstSum = 0;
        while (i < d.chart.size() && d.chart.at(i).code.left(1) == first) {
            const QString second = d.chart.at(i).code.left(4);
            const QString secondTitle = d.chart.at(i).description;
            bool secondPrinted = false;
            qint64 secondSum = 0, value = 0;
            while (i < d.chart.size() && d.chart.at(i).code.left(4) == second) {
                const CashAccount &a = d.chart.at(i++);
                value = 0;
                const auto moved = byAccount.constFind(a.code);
                if (moved != byAccount.cend()) {
                    if (!firstPrinted) {
                        w.label(firstTitle);
                        w.next();
                        firstPrinted = true;
                    }
                    if (!secondPrinted) {
                        w.label(QStringLiteral("  ") + secondTitle);
                        w.next();
                        secondPrinted = true;
                    }
                    w.label(QStringLiteral("    ") + a.description);
                    for (const TrialMovement *m : *moved) {
                        const qint64 cents = toCents(m->paid);
                        if (m->kind == QLatin1String("R")) {
                            value += cents;
                            received += cents;
                        } else if (m->kind == QLatin1String("P")) {
                            value -= cents;
                            paid += cents;
                        }
                    }
                    // Accounts of group 2 show payments as positive.
                    if (a.code.startsWith(QLatin1Char('2')))
                        value = -value;
                    w.signedAmount(value);
                    w.next();
                }
                layout.newPageIfPast(TrialMovementLimit);
                secondSum += value;
            }
            if (value != secondSum) {
                w.valueRule(QLatin1Char('-'));
                w.label(QStringLiteral("  ST ") + secondTitle);
                w.plain(secondSum);
                w.next();
                w.fullRule(QLatin1Char('-'));
            }
            firstSum += secondSum;
        }
        if (firstSum > 0) {
            w.valueRule(QLatin1Char('='));
            w.label(QStringLiteral("ST ") + firstTitle);
            w.plain(firstSum);
            w.next();
            w.fullRule(QLatin1Char('='));
        }
        layout.newPageIfPast(TrialMovementLimit);
    }

    balanceSection(w, d, QStringLiteral("SALDO FINAL EM ") + trialDay(d.to), true);

    w.next();
    w.valueRule(QLatin1Char('='));
    w.label(QStringLiteral("TOTAL GERAL"));
    w.signedAmount(openingTotal + received - paid);
    w.next();
    w.fullRule(QLatin1Char('='));
    layout.newPageIfPast(TrialTotalLimit);
    layout.skip(5);

    const QString m = trialMargin();
    const QString dashes(40, QLatin1Char('-'));
    for (const TrialSignatory &p : d.partners) {
        layout.put(m + dashes);
        layout.put(m + Centraliza(p.name, 40));
        layout.put(m + Centraliza(p.role, 40));
        layout.skip();
    }
    layout.put(m + dashes);
    layout.put(m + Centraliza(d.accountant, 40));
    layout.put(m + Centraliza(d.accountantLine, 40));
}

} // namespace kx::cash
