#include "bookkeeping/TrialBalanceBook.h"

#include "common/DateRoutines.h"
#include "common/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/print/TextPageLayout.h"
#include "platform/print/TextPrintJob.h"

#include <QDate>

#include <cmath>

namespace kx::bookkeeping {

namespace {

const QString MarginTrial = QString(17, QLatin1Char(' '));
constexpr int CodeWidthTrial = 20;
constexpr int AmountWidthTrial = 18;
constexpr int RuleWidthTrial = 136;
constexpr int PageLinesTrial = 82;

const QString Analitico = QStringLiteral("Analítico Grau: ");
const QString Sintetico = QStringLiteral("Sintético Grau: ");

enum ColumnTrial { ContaTrial, TituloTrial, Anterior, DebitoTrial, CreditoTrial, Atual, TituloGrupo, Rotulo };

// Account lines, title lines, total lines and the grand total share the
// columns; the headings stand over the amounts with their marks.
const ColumnTable &trialColumns()
{
    using A = Align;
    static const ColumnTable columns = {
        {18, CodeWidthTrial, A::Left, QStringLiteral("-----C O N T A------")},
        {39, 36, A::Left, QStringLiteral("-----------T I T U L O-------------")},
        {75, AmountWidthTrial + 3, A::Left, QStringLiteral("---SALDO ANTERIOR---")},
        {96, AmountWidthTrial + 1, A::Left, QStringLiteral("----D E B I T O---")},
        {115, AmountWidthTrial + 1, A::Left, QStringLiteral("---C R E D I T O--")},
        {134, AmountWidthTrial + 2, A::Left, QStringLiteral("----SALDO ATUAL-----")},
        {39, 39, A::Left, QString()}, // a group's title
        {18, 57, A::Left, QString()}, // a total's label, blanks up to the opening
    };
    return columns;
}

// What the totals of the levels differ in.
struct TotalRule
{
    const char *prefix;
    char rule;
    int finalAdvance;
    int pageLimit; // a new page when the line is past it
};

const TotalRule &totalRule(int level)
{
    static const TotalRule rules[] = {
        {"T O T A L   D E   ", '=', 3, PageLinesTrial - 5},
        {"TOTAL DE ", '=', 2, PageLinesTrial - 8},
        {"TOTAL DE ", '-', 1, PageLinesTrial - 8},
    };
    return rules[std::min(level, 3) - 1];
}

QString mmTrial(int month)
{
    return StrZero(QString::number(month), 2);
}

QString monthName(int month, int year)
{
    return MostraMes(QDate(year, month, 15));
}

QString balanceMark(double value, const QString &debit, const QString &credit, const QString &zero)
{
    return value > 0 ? debit : value < 0 ? credit : zero;
}

} // namespace

QVector<TrialAccount> readTrialAccounts(const Ledger &ledger)
{
    Query q(ledger.database, ledger.transaction);
    q.setSql(TrialBalanceBook::selectionSql());
    q.setParams(TrialBalanceBook::selectionParams(ledger));
    q.open();
    QVector<TrialAccount> accounts;
    for (; !q.eof(); q.next()) {
        TrialAccount a;
        a.code = q.asString(QStringLiteral("N_CONTA"));
        a.title = q.asString(QStringLiteral("TITULO"));
        a.grade = q.asInteger(QStringLiteral("GRAU"));
        for (int m = 0; m < 12; ++m) {
            a.sAnt[m] = amount(q.value(QStringLiteral("S_ANT_") + mmTrial(m + 1)));
            a.vDeb[m] = amount(q.value(QStringLiteral("V_DEB_") + mmTrial(m + 1)));
            a.vCre[m] = amount(q.value(QStringLiteral("V_CRE_") + mmTrial(m + 1)));
            a.sAtu[m] = amount(q.value(QStringLiteral("S_ATU_") + mmTrial(m + 1)));
        }
        accounts << a;
    }
    return accounts;
}

QString TrialBalanceBook::selectionSql()
{
    QStringList figures;
    for (const char *p : {"S_ANT_", "V_DEB_", "V_CRE_", "S_ATU_"})
        for (int m = 1; m <= 12; ++m)
            figures << QStringLiteral("A.") + QString::fromLatin1(p) + mmTrial(m);
    return QStringLiteral("select P.N_CONTA, P.TITULO, P.GRAU, ") + figures.join(QStringLiteral(", "))
           + QStringLiteral(" from C_PLANO P inner join C_PLANOAUX A on A.N_CONTA = P.N_CONTA "
                            "where P.COD_EMP = :emp and A.COD_EMP = :emp and A.ANO = :vanoc order by P.N_CONTA");
}

QVariantMap TrialBalanceBook::selectionParams(const Ledger &ledger)
{
    return {{QStringLiteral("emp"), ledger.company}, {QStringLiteral("vanoc"), ledger.year}};
}

QStringList breakGradeList(int maxGrade)
{
    QStringList list{Analitico + QString::number(maxGrade)};
    for (int g = maxGrade - 1; g >= 1; --g)
        list << Sintetico + QString::number(g);
    return list;
}

int breakGradeOf(const QString &listText)
{
    return listText.mid(16, 2).trimmed().toInt();
}

QString monthsProblem(int firstMonth, int lastMonth)
{
    if (firstMonth < 1 || firstMonth > 12)
        return QStringLiteral("Mês Inicial deve ser de 01 a 12.");
    if (lastMonth < 1 || lastMonth > 12)
        return QStringLiteral("Mês Final deve ser de 01 a 12.");
    if (firstMonth > lastMonth)
        return QStringLiteral("Mês Inicial não pode ser maior que o Mês Final.");
    return QString();
}

QString trialPeriodWording(bool accumulated, int firstMonth, int lastMonth, int year)
{
    QString wording = monthName(firstMonth, year);
    if (accumulated)
        wording += QStringLiteral(" a ") + monthName(lastMonth, year);
    return wording + QStringLiteral(" de ") + QString::number(year);
}

void TrialBalanceBook::Sums::add(const Sums &s)
{
    opening += s.opening;
    debit += s.debit;
    credit += s.credit;
    closing += s.closing;
}

TrialBalanceBook::TrialBalanceBook(PartyRecord company, TrialBalanceOptions options)
    : m_company(std::move(company))
    , m_options(std::move(options))
    , m_columns(trialColumns())
{
}

TrialBalanceBook::~TrialBalanceBook() = default;

void TrialBalanceBook::write(kx::print::TextPrintJob &job, const QVector<TrialAccount> &accounts)
{
    const TrialBalanceOptions &o = m_options;
    // A month out of the year names no stored column, and months running
    // backwards sum nothing: either would print a book of zeros.
    const QString months = monthsProblem(o.firstMonth, o.lastMonth);
    if (!months.isEmpty())
        throw kx::print::PrintError(months);
    if (o.maxGrade < 1 || o.maxGrade > MaxChartGrade || o.breakGrade < 1 || o.breakGrade > o.maxGrade)
        throw kx::print::PrintError(QStringLiteral("Nivel de quebra por grau deve ser de 1 a %1.").arg(o.maxGrade));
    if (o.copies < 1)
        throw kx::print::PrintError(QStringLiteral("Quantidade de Vias deve ser pelo menos 1."));
    setUpBookJob(job);
    m_period = trialPeriodWording(o.accumulated, o.firstMonth, o.lastMonth, o.year);
    m_layout = std::make_unique<kx::print::TextPageLayout>(job);
    m_layout->setTopLine(2);
    m_layout->setFirstPage(o.firstPage);
    m_layout->setHeader([this](kx::print::TextPageLayout &layout) { CB_BALANCETE(layout); });
    for (int copy = 0; copy < o.copies; ++copy)
        writeCopy(copy == 0, accounts);
    m_layout.reset();
}

void TrialBalanceBook::CB_BALANCETE(kx::print::TextPageLayout &layout)
{
    const TrialBalanceOptions &o = m_options;
    const QString level = o.breakText.trimmed();
    if (layout.firstPage()) {
        QString title = MarginTrial + AlinhaEsq(m_company.name, 40) + QStringLiteral("         Balancete ") + level
                        + QStringLiteral("          ") + AlinhaEsq(m_period, 31);
        if (!o.digitalFile)
            title += QStringLiteral("       Pagina: ") + layout.pageNumber(4);
        layout.put(title);
        layout.put(QStringLiteral("                                      CNPJ: ") + m_company.cnpj
                   + QStringLiteral("       INSC. ESTADUAL: ") + m_company.stateRegistration);
        layout.put(bookAddressLine(MarginTrial, m_company));
    } else {
        // The period is never cut: the year must stand whole on every page.
        QString title = MarginTrial + AlinhaEsq(m_company.name, 45) + QStringLiteral("         Balancete ") + level
                        + QStringLiteral("      ") + m_period;
        if (!o.digitalFile)
            title += (o.accumulated ? QStringLiteral("  Pagina: ") : QStringLiteral("            Pagina: "))
                     + layout.pageNumber(4);
        layout.put(title);
    }
    layout.put(MarginTrial + Replica(QLatin1Char('-'), RuleWidthTrial));
    placeHeadings(layout, m_columns);
    layout.skip(3);
}

void TrialBalanceBook::writeCopy(bool firstCopy, const QVector<TrialAccount> &accounts)
{
    kx::print::TextPageLayout &layout = *m_layout;
    if (firstCopy)
        layout.start();
    else
        layout.startCopy();
    m_grand = Sums();
    m_levels = {};
    m_titleLine = 0;
    m_titleAwaitsTotal = false;
    int previousGrade = 0;
    int done = 0;
    for (const TrialAccount &row : accounts) {
        if (row.grade > m_options.maxGrade)
            break;
        if (m_progress && !accounts.isEmpty())
            m_progress(done * 100 / int(accounts.size()));
        ++done;
        if (row.grade != previousGrade)
            closeGroups(row.grade);
        // A group's title is not parted from the amounts that go on its line.
        if (layout.line() > PageLinesTrial - 5 && !m_titleAwaitsTotal)
            layout.newPage();
        account(row);
        previousGrade = row.grade;
    }
    closeGroups(1);
    grandTotal();
}

void TrialBalanceBook::account(const TrialAccount &row)
{
    kx::print::TextPageLayout &layout = *m_layout;
    const int g = row.grade;
    const int n = m_options.breakGrade;
    const int m = m_options.maxGrade;
    if (g >= 1 && ((g <= n && n < m) || (g < n && n == m))) {
        Level &l = level(g);
        l.code = row.code;
        l.title = row.title;
        l.pending = true;
    }
    if (g != m)
        return;
    Sums values;
    const int mi = m_options.firstMonth - 1;
    const int mf = m_options.lastMonth - 1;
    values.opening = row.sAnt[mi];
    for (int month = mi; month <= mf; ++month) {
        if (row.vDeb[month] > 0)
            values.debit += row.vDeb[month];
        if (row.vCre[month] > 0)
            values.credit += row.vCre[month];
    }
    values.closing = row.sAtu[mf];
    if (!values.isZero()) {
        m_grand.add(values);
        for (int k = 1; k <= MaxChartGrade; ++k) {
            Level &l = level(k);
            if (!l.pending)
                continue;
            placeInColumn(layout, m_columns[ContaTrial], l.code);
            placeInColumn(layout, m_columns[TituloGrupo], l.title);
            m_titleLine = n == k ? layout.line() : layout.line() + 1;
            if (n == k)
                m_titleAwaitsTotal = true;
            l.pending = false;
            layout.skip();
        }
        if (n == m) {
            placeInColumn(layout, m_columns[ContaTrial], row.code);
            placeInColumn(layout, m_columns[TituloTrial], row.title);
            printSums(values);
            layout.skip();
        }
    }
    for (Level &l : m_levels)
        l.sums.add(values);
}

void TrialBalanceBook::closeGroups(int downTo)
{
    for (int k = m_options.maxGrade - 1; k >= std::max(downTo, 1); --k)
        if (!level(k).sums.isZero())
            Total(k);
    if (downTo <= m_options.breakGrade)
        m_titleAwaitsTotal = false;
}

void TrialBalanceBook::Total(int k)
{
    kx::print::TextPageLayout &layout = *m_layout;
    const TotalRule &rule = totalRule(k);
    const int n = m_options.breakGrade;
    Level &l = level(k);
    if (!l.title.trimmed().isEmpty()) {
        if (n <= k) {
            layout.setLine(m_titleLine);
        } else {
            layout.skip();
            placeInColumn(layout, m_columns[Rotulo],
                          AlinhaEsq(QString::fromLatin1(rule.prefix) + l.title, 37));
        }
        printSums(l.sums);
        if (n > k) {
            layout.skip();
            printRule(QLatin1Char(rule.rule));
            layout.skip();
        }
        layout.skip(rule.finalAdvance);
    }
    l.sums = Sums();
    if (k == 1 && m_options.pageAfterGroup)
        layout.newPage();
    else
        layout.newPageIfPast(rule.pageLimit);
}

void TrialBalanceBook::printSums(const Sums &sums)
{
    kx::print::TextPageLayout &layout = *m_layout;
    const QString blank3 = QStringLiteral("   ");
    placeInColumn(layout, m_columns[Anterior],
                  bookAmount(std::fabs(sums.opening), AmountWidthTrial)
                      + balanceMark(sums.opening, QStringLiteral(" D "), QStringLiteral(" C "), blank3));
    placeInColumn(layout, m_columns[DebitoTrial], bookAmount(sums.debit, AmountWidthTrial));
    placeInColumn(layout, m_columns[CreditoTrial], bookAmount(sums.credit, AmountWidthTrial));
    placeInColumn(layout, m_columns[Atual],
                  bookAmount(std::fabs(sums.closing), AmountWidthTrial)
                      + balanceMark(sums.closing, QStringLiteral(" D"), QStringLiteral(" C"), QString()));
}

void TrialBalanceBook::printRule(QChar character)
{
    m_layout->place(1, MarginTrial + Replica(character, RuleWidthTrial));
}

void TrialBalanceBook::grandTotal()
{
    kx::print::TextPageLayout &layout = *m_layout;
    layout.skip();
    printRule(QLatin1Char('='));
    layout.skip();
    placeInColumn(layout, m_columns[Rotulo], AlinhaEsq(QStringLiteral("T O T A L   G E R A L "), 37));
    printSums(m_grand);
    layout.skip();
    printRule(QLatin1Char('='));
    layout.skip(4);
}

} // namespace kx::bookkeeping
