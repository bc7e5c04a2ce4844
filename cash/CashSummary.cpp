#include "cash/CashSummary.h"

#include "cash/CashLists.h"
#include "cash/CashPrintLine.h"
#include "cash/CashTrialBalance.h"
#include "platform/db/Query.h"
#include "platform/print/TextPageLayout.h"
#include "platform/print/TextPrintJob.h"

#include <QHash>

namespace kx::cash {

namespace {

using kx::print::TextPageLayout;

constexpr int SummaryMargin = 12;

QString summaryMargin()
{
    return QString(SummaryMargin, QLatin1Char(' '));
}

QString amount14(qint64 cents)
{
    return cashListAmount(cents).rightJustified(14, QLatin1Char(' '));
}

QString amount16(qint64 cents)
{
    return cashListAmount(cents).rightJustified(16, QLatin1Char(' '));
}

QString fit(const QString &text, int width)
{
    return text.leftJustified(width, QLatin1Char(' '), true);
}

// "TEXT......" to 50, a blank and the amount.
QString dotted(const QString &text, qint64 cents)
{
    return summaryMargin() + text.leftJustified(50, QLatin1Char('.'), true) + QLatin1Char(' ') + amount14(cents);
}

// A listed receipt or payment: date and history, further slices of the
// history on the next lines, the amount on the last one.
void listingEntry(TextPageLayout &l, const CashTitle &t)
{
    const QString m = summaryMargin();
    l.place(1, m + QStringLiteral("| ") + t.paid.toString(QStringLiteral("dd/MM")) + QStringLiteral(" | "));
    l.place(SummaryMargin + 11, fit(t.history.mid(0, 38), 38) + QStringLiteral(" | "));
    for (int from : {38, 76, 114}) {
        const QString part = t.history.mid(from, 38);
        if (part.trimmed().isEmpty())
            continue;
        l.place(SummaryMargin + 52, QStringLiteral("             |"));
        l.skip();
        l.place(1, m + QStringLiteral("|       | ") + fit(part, 38) + QStringLiteral(" | "));
    }
    l.place(SummaryMargin + 52, amount14(toCents(t.paidValue)) + QStringLiteral(" |"));
    l.skip();
}

} // namespace

CashSummaryData loadCashSummary(Database *db, Transaction *tr, const CashReportContext &c, const QDate &from,
                                const QDate &to)
{
    CashSummaryData d;
    d.from = from;
    d.to = to;
    const CashCompany company = loadCashCompany(db, tr, c.company);
    d.companyName = company.razaoSocial.trimmed();
    d.cnpj = company.cpfCnpj.trimmed();
    d.condominium = c.condominium;
    const int cash = c.cashCompany();
    const QVariantMap period{{QStringLiteral("emp"), cash},
                             {QStringLiteral("de"), from.startOfDay()},
                             {QStringLiteral("ate"), to.addDays(1).startOfDay()}};
    const auto titles = [&](const QString &sql, const QVariantMap &params) {
        return readCashTitles(db, tr, {sql, params});
    };
    const QString columns = QStringLiteral("select ID_CPR, COD_CONTA, COD_TIPO_LAN, VENCIMENTO, DATA_PAGAMENTO, VALOR, "
                                           "VALOR_PAGO, NUMAPT, COD_CLIENTE, HISTORICO, NUM_DOCUMENTO from X_CPR "
                                           "where COD_EMP = :emp ");
    d.openDue = titles(columns + QStringLiteral("and VENCIMENTO >= :de and VENCIMENTO < :ate and DATA_PAGAMENTO is null "
                                                "order by COD_CONTA, ID_CPR"),
                       period);
    d.paid = titles(columns + QStringLiteral("and DATA_PAGAMENTO >= :de and DATA_PAGAMENTO < :ate "
                                             "order by COD_CONTA, DATA_PAGAMENTO, ID_CPR"),
                    period);
    d.receivablesDue = titles(columns + QStringLiteral("and VENCIMENTO >= :de and VENCIMENTO < :ate and DATA_PAGAMENTO is null "
                                                       "and COD_TIPO_LAN = 'R' order by ID_CPR"),
                              period);
    if (d.condominium) {
        QVariantMap own = period;
        own.insert(QStringLiteral("emp"), c.company);
        d.otherReceipts = titles(columns + QStringLiteral("and DATA_PAGAMENTO >= :de and DATA_PAGAMENTO < :ate and "
                                                          "COD_TIPO_LAN = 'R' and NUMAPT is null "
                                                          "order by DATA_PAGAMENTO, ID_CPR"),
                                 own);
        Query budget(db, tr);
        budget.setSql(QStringLiteral("select DESCRICAO, VALORT from M_ORCAMENTO where COD_EMP = :emp "
                                     "and DATAL >= :de and DATAL < :ate order by ITEM"));
        budget.setParams(own);
        for (budget.open(); !budget.eof(); budget.next())
            d.budget.append({budget.asString(QStringLiteral("DESCRICAO")).trimmed(), budget.asDouble(QStringLiteral("VALORT"))});
    }
    // Who owes each open item: its apartment in a condominium, else the
    // customer (or the company, for the office).
    Query owing(db, tr);
    owing.setSql(d.condominium
                     ? QStringLiteral("select NUMAPT as QUEM from X_CPR where COD_EMP = :emp and DATA_PAGAMENTO is null "
                                      "and NUMAPT is not null order by NUMAPT")
                     : QStringLiteral("select cast(COD_CLIENTE as varchar(12)) as QUEM from X_CPR where COD_EMP = :emp "
                                      "and DATA_PAGAMENTO is null and COD_CLIENTE is not null order by COD_CLIENTE"));
    owing.setParams({{QStringLiteral("emp"), cash}});
    for (owing.open(); !owing.eof(); owing.next())
        d.owing << owing.asString(QStringLiteral("QUEM")).trimmed();

    Query chart(db, tr);
    chart.setSql(QStringLiteral("select COD_CONTA, DESCRICAO from X_CAP where COD_EMP = :emp order by COD_CONTA"));
    chart.setParams({{QStringLiteral("emp"), cash}});
    for (chart.open(); !chart.eof(); chart.next())
        d.chart.append({chart.asString(QStringLiteral("COD_CONTA")), chart.asString(QStringLiteral("DESCRICAO"))});

    const QString mm = QStringLiteral("%1").arg(from.month(), 2, 10, QLatin1Char('0'));
    Query banks(db, tr);
    banks.setSql(QStringLiteral("select X_CON.NUM_AGENCIA, X_CON.NUM_CONTA, X_CON.DV_CONTA, O_BANCO.NOMEBANCO, S_ANT_%1 as A, "
                                "V_DEB_%1 as D, V_CRE_%1 as C, S_ATU_%1 as S from X_CON left join O_BANCO on "
                                "O_BANCO.COD_BANCO = X_CON.COD_BANCO where X_CON.COD_EMP = :emp order by X_CON.NUM_CONTA")
                     .arg(mm));
    banks.setParams({{QStringLiteral("emp"), cash}});
    for (banks.open(); !banks.eof(); banks.next())
        d.banks.append({bankAccountLabel(banks.asString(QStringLiteral("NUM_AGENCIA")),
                                         banks.asString(QStringLiteral("NOMEBANCO")),
                                         banks.asString(QStringLiteral("NUM_CONTA")),
                                         banks.asString(QStringLiteral("DV_CONTA"))),
                        banks.asDouble(QStringLiteral("A")), banks.asDouble(QStringLiteral("D")),
                        banks.asDouble(QStringLiteral("C")), banks.asDouble(QStringLiteral("S"))});
    return d;
}

void writeCashSummary(kx::print::TextPrintJob &job, const CashSummaryData &d)
{
    setUpCashJob(job, QStringLiteral("Resumo"));
    job.setColumns(136);
    job.setCharsPerInch(17);
    TextPageLayout l(job);
    l.setTopLine(7);
    const QString m = summaryMargin();
    const auto day = [](const QDate &date) { return date.toString(QStringLiteral("dd/MM/yyyy")); };
    l.setHeader([&](TextPageLayout &p) {
        p.job().print(2, 1, m + QStringLiteral("RESUMO") + QString(25, QLatin1Char(' ')) + QStringLiteral("Período:")
                                + day(d.from) + QStringLiteral(" a ") + day(d.to) + QString(8, QLatin1Char(' '))
                                + QStringLiteral("Emitido em:") + day(d.today));
        p.job().print(4, 1, m + (d.condominium ? QStringLiteral("CONDOMINIO: ") : QStringLiteral("EMPRESA: ")) + d.companyName
                                + QStringLiteral("         CNPJ/CPF: ") + d.cnpj);
        p.job().print(5, 1, m + QString(91, QLatin1Char('=')));
    });
    l.start();
    l.put(m + QStringLiteral("CONTAS A PAGAR/RECEBER ATE A DATA"));

    // 1: the open items due in the period by account, at what is due.
    QHash<QString, qint64> due;
    for (const CashTitle &t : d.openDue)
        if (t.value > 0)
            due[t.account] += toCents(t.value);
    for (qsizetype i = 0; i < d.chart.size();) {
        const QString first = d.chart.at(i).code.left(1);
        const QString title1 = d.chart.at(i).description;
        l.put(m + fit(title1, 45));
        qint64 total1 = 0;
        while (i < d.chart.size() && d.chart.at(i).code.left(1) == first) {
            const QString second = d.chart.at(i).code.left(4);
            const QString title2 = d.chart.at(i).description;
            qint64 total2 = 0, last = 0;
            bool titled = false;
            while (i < d.chart.size() && d.chart.at(i).code.left(4) == second) {
                const CashAccount &a = d.chart.at(i++);
                const auto found = due.constFind(a.code);
                last = 0;
                if (found != due.cend()) {
                    if (!titled)
                        l.put(m + fit(QStringLiteral("  ") + title2, 45));
                    titled = true;
                    last = *found;
                    l.place(SummaryMargin + 46, fit(m + QStringLiteral("    ") + a.description, 45));
                    l.place(SummaryMargin + 92, amount16(last));
                    l.skip();
                }
                total2 += last;
            }
            if (total2 != last) {
                l.put(m + QString(45, QLatin1Char(' ')) + QString(16, QLatin1Char('-')));
                l.place(1, m + (QStringLiteral("  ST ") + title2).left(45));
                l.place(SummaryMargin + 46, amount16(total2));
                l.skip();
                l.put(m + QString(61, QLatin1Char('-')));
            }
            total1 += total2;
        }
        l.put(m + QString(45, QLatin1Char(' ')) + QString(16, QLatin1Char('=')));
        l.place(1, m + (QStringLiteral("ST ") + title1).left(45));
        l.place(SummaryMargin + 46, amount16(total1));
        l.skip();
        l.put(m + QString(61, QLatin1Char('=')));
    }

    // 2 to 5: revenues.
    qint64 forecast = 0, received = 0, earlier = 0, other = 0;
    const auto counts = [&d](const CashTitle &t) { return !d.condominium || !t.apartment.isEmpty(); };
    for (const CashTitle &t : d.paid) {
        if (t.kind != QLatin1String("R"))
            continue;
        const bool inPeriod = t.due >= d.from && t.due <= d.to;
        if (inPeriod && !d.condominium)
            forecast += toCents(t.value);
        if (inPeriod && counts(t))
            received += toCents(t.paidValue);
        if (t.due < d.from && counts(t))
            earlier += toCents(t.paidValue);
    }
    l.skip(2);
    l.put(m + QStringLiteral("RECEITAS PREVISTAS NO MES"));
    l.put(m + QString(25, QLatin1Char('-')));
    if (d.condominium) {
        for (const SummaryBudgetItem &b : d.budget) {
            l.put(m + fit(b.description, 50) + QLatin1Char(' ') + amount14(toCents(b.value)));
            forecast += toCents(b.value);
        }
    }
    l.put(dotted(QStringLiteral("(+)TOTAL DE RECEITAS PREVISTAS NO MES"), forecast));
    l.skip();
    l.put(dotted(QStringLiteral("(-)RECEITAS PREVISTAS E NÃO RECEBIDAS NO MES"), forecast - received));
    l.skip();
    l.put(dotted(QStringLiteral("(=)RECEITAS PREVISTAS E RECEBIDAS NO MES"), received));
    l.put(m + QString(63, QLatin1Char('-')));
    if (d.condominium) {
        for (const CashTitle &t : d.otherReceipts)
            other += toCents(t.paidValue);
        if (other > 0) {
            l.skip();
            l.put(dotted(QStringLiteral("(+)OUTRAS RECEITAS RECEBIDAS NO MES"), other));
            l.put(m + QStringLiteral("LISTAGEM DE OUTRAS RECEITAS OCORRIDAS NO MES"));
            l.put(m + QString(65, QLatin1Char('-')));
            for (const CashTitle &t : d.otherReceipts)
                listingEntry(l, t);
            l.put(m + QString(65, QLatin1Char('-')));
        }
    }
    if (earlier > 0) {
        l.skip();
        l.put(dotted(QStringLiteral("(+)RECEITAS RECEBIDAS DE OUTROS MESES EM ATRASO"), earlier));
    }
    const qint64 revenue = received + other + earlier;
    if (revenue != received) {
        l.skip();
        l.put(dotted(QStringLiteral("(=)RECEITA TOTAL"), revenue));
    }

    // 6: payments.
    bool listed = false;
    for (const CashTitle &t : d.paid) {
        if (t.kind != QLatin1String("P"))
            continue;
        if (!listed) {
            l.skip();
            l.put(m + QStringLiteral("LISTAGEM DAS DESPESAS OCORRIDAS NO MES"));
            l.put(m + QString(65, QLatin1Char('-')));
            listed = true;
        }
        listingEntry(l, t);
    }
    l.skip(2);

    // 7: instalments owed, by runs of one counterpart.
    int one = 0, two = 0, more = 0;
    for (qsizetype i = 0; i < d.owing.size();) {
        qsizetype j = i;
        while (j < d.owing.size() && d.owing.at(j) == d.owing.at(i))
            ++j;
        const qsizetype run = j - i;
        (run == 1 ? one : run == 2 ? two : more)++;
        i = j;
    }
    const QString owe = QStringLiteral("Quantidade de parcelas devendo ");
    l.put(m + QString(48, QLatin1Char('-')));
    l.put((m + owe + QStringLiteral("          0 : 0 ")).leftJustified(93, QLatin1Char(' ')) + QLatin1Char('|'));
    l.skip();
    l.put(m + owe + QStringLiteral("          1 : ") + QString::number(one));
    l.skip();
    l.put(m + owe + QStringLiteral("          2 : ") + QString::number(two));
    l.put(m + owe + QStringLiteral("        >=3 : ") + QString::number(more));
    l.put(m + QString(48, QLatin1Char('-')));
    l.skip();

    // 8: what is to be received in the period, at what is due.
    qint64 toReceive = 0;
    for (const CashTitle &t : d.receivablesDue)
        if (t.value > 0)
            toReceive += toCents(t.value);
    if (toReceive > 0) {
        l.put(QStringLiteral("          |                                      ================                            |"));
        l.put((QStringLiteral("          | TOTAL DE RECEBIMENTO NO MES          ") + amount16(toReceive))
                  .leftJustified(93, QLatin1Char(' '))
              + QLatin1Char('|'));
        l.put(QString(10, QLatin1Char(' ')) + QString(84, QLatin1Char('=')));
    }
    l.skip();

    // 9: balances of the month, negatives shown and counted.
    const QString separator =
        m + QStringLiteral("|--------------------------------|--------------|-------------|-------------|-------------|");
    l.put(m + QStringLiteral("SALDOS"));
    l.put(m + QString(91, QLatin1Char('-')));
    l.put(m + QStringLiteral("| CONTA                          |   SALDO ANT. |     RECEITA |     DESPESA | SALDO ATUAL |"));
    l.put(separator);
    qint64 totals[4] = {0, 0, 0, 0};
    // Under the heading's columns, each ending at its bar.
    const auto cells = [&](const qint64 (&values)[4]) {
        QString out;
        for (int k = 0; k < 4; ++k) {
            const int width = k == 0 ? 15 : 14;
            out += (values[k] != 0 ? cashListAmount(values[k]) : QString()).rightJustified(width - 2, QLatin1Char(' '))
                   + QStringLiteral(" |");
        }
        l.place(SummaryMargin + 35, out);
    };
    for (const SummaryBank &b : d.banks) {
        const qint64 values[4] = {toCents(b.opening), toCents(b.in), toCents(b.out), toCents(b.closing)};
        l.place(1, m + QStringLiteral("| ") + fit(b.label, 30) + QStringLiteral(" |"));
        cells(values);
        l.skip();
        for (int k = 0; k < 4; ++k)
            totals[k] += values[k];
    }
    l.put(separator);
    l.place(1, m + QStringLiteral("| ") + fit(QStringLiteral("SALDO TOTAL"), 30) + QStringLiteral(" |"));
    cells(totals);
    l.skip();
    l.put(m + QString(91, QLatin1Char('-')));
}

} // namespace kx::cash
