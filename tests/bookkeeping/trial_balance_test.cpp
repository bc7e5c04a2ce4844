#include "bk_fixture.h"
#include "property_seed.h"
#include "report_golden.h"
#include "trial_fixture.h"

#include "bookkeeping/TrialBalanceBook.h"
#include "common/TextRoutines.h"
#include "platform/print/TextPrintJob.h"

#include <QRegularExpression>

#include <cmath>

using namespace kx::bookkeeping;
using kx::print::TextPrintJob;

namespace {

QString spaces(int n)
{
    return QString(n, QLatin1Char(' '));
}

const QString Margin = spaces(17);

// The lines of a page, from 1, trailing blanks removed.
QStringList pageLines(const TextPrintJob &job, int index)
{
    QStringList lines;
    for (int l = 1; l <= job.linesPerPage(); ++l)
        lines << job.lineText(index, l);
    return lines;
}

QStringList allLines(const TextPrintJob &job)
{
    QStringList lines;
    for (int p = 1; p <= job.pageCount(); ++p)
        lines << pageLines(job, p);
    return lines;
}

// The four amounts of a printed line in cents, balances signed by their
// marks; false when the line carries none.
struct Printed
{
    qint64 opening = 0, debit = 0, credit = 0, closing = 0;
    bool operator==(const Printed &o) const
    {
        return opening == o.opening && debit == o.debit && credit == o.credit && closing == o.closing;
    }
};

qint64 cents(const QString &text)
{
    QString t = text.trimmed();
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return std::llround(t.toDouble() * 100);
}

bool amountsOf(const QString &line, Printed &out)
{
    static const QRegularExpression number(QStringLiteral("^ *[0-9.]+,[0-9][0-9]$"));
    if (line.size() < 132)
        return false;
    for (int at : {74, 95, 114})
        if (!number.match(line.mid(at, 18)).hasMatch())
            return false;
    const QString openingMark = line.mid(92, 3).trimmed();
    const QString closingMark = line.mid(151, 2).trimmed();
    out.opening = cents(line.mid(74, 18)) * (openingMark == QLatin1String("C") ? -1 : 1);
    out.debit = cents(line.mid(95, 18));
    out.credit = cents(line.mid(114, 18));
    out.closing = cents(line.mid(133, 18)) * (closingMark == QLatin1String("C") ? -1 : 1);
    return true;
}

Printed toCents(double opening, double debit, double credit, double closing)
{
    return {std::llround(opening * 100), std::llround(debit * 100), std::llround(credit * 100),
            std::llround(closing * 100)};
}

std::ostream &operator<<(std::ostream &os, const Printed &p)
{
    return os << p.opening << '/' << p.debit << '/' << p.credit << '/' << p.closing;
}

// A group's title line as printed, up to its title.
QString titled(const QString &code, const QString &title)
{
    return Margin + AlinhaEsq(code, 20) + QLatin1Char(' ') + title;
}

// The four amounts from the opening column on.
QString amounts(const QString &opening, const char *openingMark, const QString &debit, const QString &credit,
                const QString &closing, const char *closingMark)
{
    return opening.rightJustified(18) + QString::fromLatin1(openingMark) + debit.rightJustified(18)
           + QLatin1Char(' ') + credit.rightJustified(18) + QLatin1Char(' ') + closing.rightJustified(18)
           + QString::fromLatin1(closingMark);
}

PartyRecord padaria()
{
    return {QStringLiteral("PADARIA PÃO QUENTE LTDA"), QStringLiteral("11.222.333/0001-81"),
            QStringLiteral("123.456.789"),             QStringLiteral("RUA DAS FLORES"),
            QStringLiteral("100"),                     QStringLiteral("SALA 2"),
            QStringLiteral("CENTRO"),                  QStringLiteral("VITORIA"),
            QStringLiteral("ES"),                      QStringLiteral("29000-000")};
}

TrialBalanceOptions optionsFor(int maxGrade, int breakGrade)
{
    TrialBalanceOptions o;
    o.year = 2024;
    o.maxGrade = maxGrade;
    o.breakGrade = breakGrade;
    o.breakText = breakGradeList(maxGrade).at(maxGrade - breakGrade);
    return o;
}

} // namespace

// Company 7's chart of five grades with its balances of 2024: two grade-1
// groups with values, accounts whose four values are 0, a negative closing,
// an account without a balances row, and a last grade-1 group of zeros.
// Company 8 and the year 2023 hold rows that must never show.
class TrialBalanceTest : public BooksTest
{
protected:
    void SetUp() override
    {
        BooksTest::SetUp();
        exec(QStringLiteral("delete from C_PLANO where COD_EMP = :p0"), {Company});
        const struct { const char *code; int grade; const char *title; } chart[] = {
            {"1", 1, "ATIVO"},
            {"1.1", 2, "ATIVO CIRCULANTE"},
            {"1.1.1", 3, "DISPONIVEL"},
            {"1.1.1.01", 4, "CAIXA E BANCOS"},
            {"1.1.1.01.001", 5, "CAIXA GERAL"},
            {"1.1.1.01.002", 5, "BANCO DO BRASIL"},
            {"1.1.1.01.003", 5, "BANCO SEM SALDOS"},
            {"1.1.2", 3, "CLIENTES"},
            {"1.1.2.01", 4, "DUPLICATAS A RECEBER"},
            {"1.1.2.01.001", 5, "CLIENTE ALFA COMERCIO DE ALIMENTOS E CIA"},
            {"1.2", 2, "ATIVO NAO CIRCULANTE"},
            {"1.2.1", 3, "IMOBILIZADO"},
            {"1.2.1.01", 4, "BENS EM USO"},
            {"1.2.1.01.001", 5, "MOVEIS E UTENSILIOS"},
            {"1.2.1.01.002", 5, "VEICULOS"},
            {"2", 1, "PASSIVO"},
            {"2.1", 2, "PASSIVO CIRCULANTE"},
            {"2.1.1", 3, "OBRIGACOES"},
            {"2.1.1.01", 4, "FORNECEDORES"},
            {"2.1.1.01.001", 5, "FORNECEDOR BETA"},
            {"2.1.1.01.002", 5, "FORNECEDOR GAMA"},
            {"3", 1, "RECEITAS"},
            {"3.1", 2, "RECEITA BRUTA"},
            {"3.1.1", 3, "VENDAS"},
            {"3.1.1.01", 4, "MERCADORIAS"},
            {"3.1.1.01.001", 5, "VENDAS A VISTA"},
        };
        for (const auto &a : chart) {
            const QString code = QString::fromLatin1(a.code);
            addAccount(code, a.grade, QString::fromLatin1(a.title));
            if (code != QLatin1String("1.1.1.01.003"))
                store(chained(code, a.grade, QString(), 0));
        }
        store(chained(QStringLiteral("1.1.1.01.001"), 5, {}, 1000, {{1, {500, 200}}, {2, {300, 0}}}));
        store(chained(QStringLiteral("1.1.2.01.001"), 5, {}, 0, {{3, {2000, 0}}, {4, {0, 500}}}));
        store(chained(QStringLiteral("1.2.1.01.002"), 5, {}, 45000.5));
        store(chained(QStringLiteral("2.1.1.01.001"), 5, {}, -800, {{1, {300, 0}}, {2, {0, 1200}}}));
        store(chained(QStringLiteral("2.1.1.01.002"), 5, {}, -1234567.89, {{6, {0, 10.1}}}));
        // What the selection must leave out: another company, another year.
        exec(QStringLiteral("insert into C_PLANO (COD_EMP, N_CONTA, GRAU, TITULO, ID_PLANO) "
                            "values (8, '1.1.1.01.004', 5, 'CONTA DE OUTRA EMPRESA', gen_id(GEN_C_PLANO, 1))"));
        store(chained(QStringLiteral("1.1.1.01.004"), 5, {}, 777), 8);
        store(chained(QStringLiteral("1.1.1.01.002"), 5, {}, 999), Company, Year - 1);
    }

    void store(const TrialAccount &a, int company = Company, int year = Year)
    {
        storeBalances([this](const QString &sql, const QVariantList &values) { exec(sql, values); }, a, company,
                      year);
    }

    void run(TextPrintJob &job, const TrialBalanceOptions &o)
    {
        TrialBalanceBook book(padaria(), o);
        book.write(job, readTrialAccounts(ledger));
    }

    // The content of a run: every line of every page.
    QStringList lines(const TrialBalanceOptions &o)
    {
        TextPrintJob job;
        run(job, o);
        return allLines(job);
    }

    static int find(const QStringList &lines, const QString &start, int from = 0)
    {
        for (int i = from; i < lines.size(); ++i)
            if (lines[i].startsWith(start))
                return i;
        return -1;
    }
};

TEST_F(TrialBalanceTest, GoldenPagesForEachBreakGradeWithAndWithoutPageAfterGroup)
{
    const struct { int grade; bool skip; int copies; const char *golden; } cases[] = {
        {5, false, 1, "trial_analitico.txt"},
        {5, true, 1, "trial_analitico_salta.txt"},
        {2, false, 1, "trial_grau2.txt"},
        {2, true, 1, "trial_grau2_salta.txt"},
        {1, false, 1, "trial_grau1.txt"},
        {1, true, 1, "trial_grau1_salta.txt"},
        {5, false, 2, "trial_analitico_duas_vias.txt"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.golden);
        TrialBalanceOptions o = optionsFor(5, c.grade);
        o.pageAfterGroup = c.skip;
        o.copies = c.copies;
        o.firstPage = c.copies == 2 ? 41 : 2;
        TextPrintJob job;
        run(job, o);
        expectMatchesGolden(job.plainTextBytes(), QString::fromLatin1(c.golden));
    }
}

TEST_F(TrialBalanceTest, AnalyticPagesShowTitlesAccountsMarksAndTotals)
{
    TextPrintJob job;
    run(job, optionsFor(5, 5));
    ASSERT_EQ(job.pageCount(), 2);
    const QStringList l = allLines(job);
    EXPECT_EQ(l[1], Margin + QStringLiteral("PADARIA PAO QUENTE LTDA") + spaces(17)
                        + QStringLiteral("         Balancete Analitico Grau: 5          Janeiro a Dezembro de 2024")
                        + spaces(5) + QStringLiteral("       Pagina: 0002"));
    EXPECT_EQ(l[2], spaces(38) + QStringLiteral("CNPJ: 11.222.333/0001-81       INSC. ESTADUAL: 123.456.789"));
    EXPECT_TRUE(l[3].startsWith(Margin + QStringLiteral("Endereco: RUA DAS FLORES, 100 - SALA 2 - CENTRO")));
    EXPECT_EQ(l[4], Margin + QString(136, QLatin1Char('-')));
    EXPECT_EQ(l[5], Margin + QStringLiteral("-----C O N T A------ -----------T I T U L O------------- "
                                            "---SALDO ANTERIOR--- ----D E B I T O--- ---C R E D I T O-- "
                                            "----SALDO ATUAL-----"));
    EXPECT_TRUE(l[6].isEmpty() && l[7].isEmpty());
    // Titles of grades 1 to 4 from line 9, then the first account with values.
    EXPECT_EQ(l[8], titled(QStringLiteral("1"), QStringLiteral("ATIVO")));
    EXPECT_EQ(l[11], titled(QStringLiteral("1.1.1.01"), QStringLiteral("CAIXA E BANCOS")));
    EXPECT_EQ(l[12], titled(QStringLiteral("1.1.1.01.001"), AlinhaEsq(QStringLiteral("CAIXA GERAL"), 36))
                         + amounts(QStringLiteral("1.000,00"), " D ", QStringLiteral("800,00"),
                                   QStringLiteral("200,00"), QStringLiteral("1.600,00"), " D"));
    // The zero accounts print nothing; the one without a balances row neither.
    const QString plain = job.plainText();
    for (const char *absent : {"BANCO DO BRASIL", "BANCO SEM SALDOS", "MOVEIS E UTENSILIOS", "RECEITAS",
                               "VENDAS A VISTA", "CONTA DE OUTRA EMPRESA", "999,00", "777,00"})
        EXPECT_FALSE(plain.contains(QString::fromLatin1(absent))) << absent;
    // A zero opening leaves three blanks; the title is cut to 36.
    const int alfa = find(l, Margin + QStringLiteral("1.1.2.01.001"));
    ASSERT_GT(alfa, 0);
    EXPECT_EQ(l[alfa].mid(38, 36), QStringLiteral("CLIENTE ALFA COMERCIO DE ALIMENTOS E"));
    EXPECT_EQ(l[alfa].mid(74), amounts(QStringLiteral("0,00"), "   ", QStringLiteral("2.000,00"),
                                       QStringLiteral("500,00"), QStringLiteral("1.500,00"), " D"));
    // A negative closing prints its absolute value and " C".
    const int beta = find(l, Margin + QStringLiteral("2.1.1.01.001"));
    ASSERT_GT(beta, 0);
    EXPECT_EQ(l[beta].mid(74), amounts(QStringLiteral("800,00"), " C ", QStringLiteral("300,00"),
                                       QStringLiteral("1.200,00"), QStringLiteral("1.700,00"), " C"));
    // The titles of the second grade-2 group wait for VEICULOS.
    const int veiculos = find(l, Margin + QStringLiteral("1.2.1.01.002"));
    EXPECT_EQ(l[veiculos - 3], titled(QStringLiteral("1.2"), QStringLiteral("ATIVO NAO CIRCULANTE")));
    // A total: its label, a rule of "-" below grade 2, of "=" for grades 1 and 2.
    const int caixas = find(l, Margin + QStringLiteral("TOTAL DE CAIXA E BANCOS"));
    EXPECT_EQ(caixas, 14);
    EXPECT_EQ(l[caixas].mid(74), amounts(QStringLiteral("1.000,00"), " D ", QStringLiteral("800,00"),
                                         QStringLiteral("200,00"), QStringLiteral("1.600,00"), " D"));
    EXPECT_EQ(l[caixas + 1], Margin + QString(136, QLatin1Char('-')));
    const int circulante = find(l, Margin + QStringLiteral("TOTAL DE ATIVO CIRCULANTE"));
    EXPECT_EQ(l[circulante + 1], Margin + QString(136, QLatin1Char('=')));
    // The groups of grades 4, 3 and 2 close before the level-1 total, in that
    // order, the last two on the next page.
    const int fornecedores = find(l, Margin + QStringLiteral("TOTAL DE FORNECEDORES"));
    const int obrigacoes = find(l, Margin + QStringLiteral("TOTAL DE OBRIGACOES"));
    const int passivoCirculante = find(l, Margin + QStringLiteral("TOTAL DE PASSIVO CIRCULANTE"));
    const int passivo = find(l, Margin + QStringLiteral("T O T A L   D E   PASSIVO"));
    EXPECT_TRUE(0 < fornecedores && fornecedores < obrigacoes && obrigacoes < 88);
    EXPECT_EQ(passivoCirculante, 88 + 7);
    EXPECT_EQ(passivo, passivoCirculante + 5);
    EXPECT_EQ(l[passivo].mid(17, 57), AlinhaEsq(QStringLiteral("T O T A L   D E   PASSIVO"), 57));
    EXPECT_EQ(l[passivo].mid(74), amounts(QStringLiteral("1.235.367,89"), " C ", QStringLiteral("300,00"),
                                          QStringLiteral("1.210,10"), QStringLiteral("1.236.277,99"), " C"));
    EXPECT_EQ(l[passivo + 1], Margin + QString(136, QLatin1Char('=')));
    // The zero group RECEITAS has no total; the grand total follows PASSIVO's.
    const int grand = find(l, Margin + QStringLiteral("T O T A L   G E R A L"));
    EXPECT_EQ(grand, passivo + 7);
    EXPECT_EQ(l[grand].mid(17, 57), AlinhaEsq(QStringLiteral("T O T A L   G E R A L"), 57));
    EXPECT_EQ(l[grand].mid(74), amounts(QStringLiteral("1.189.367,39"), " C ", QStringLiteral("3.100,00"),
                                        QStringLiteral("1.910,10"), QStringLiteral("1.188.177,49"), " C"));
    EXPECT_EQ(l[grand - 1], Margin + QString(136, QLatin1Char('=')));
    EXPECT_EQ(l[grand + 1], Margin + QString(136, QLatin1Char('=')));
    // The later page: the title line, the rule and the headings.
    EXPECT_TRUE(l[88 + 1].endsWith(QStringLiteral("Janeiro a Dezembro de 2024  Pagina: 0003")));
    EXPECT_EQ(l[88 + 3], l[5]);
}

TEST_F(TrialBalanceTest, SyntheticGradesPrintOneLinePerGroup)
{
    {
        SCOPED_TRACE("grade 2");
        const QStringList l = lines(optionsFor(5, 2));
        // Each grade-1 group: its title, one line per grade-2 group with
        // values, the total and its rule of "=".
        EXPECT_EQ(l[8], titled(QStringLiteral("1"), QStringLiteral("ATIVO")));
        EXPECT_EQ(l[9], titled(QStringLiteral("1.1"), AlinhaEsq(QStringLiteral("ATIVO CIRCULANTE"), 36))
                            + amounts(QStringLiteral("1.000,00"), " D ", QStringLiteral("2.800,00"),
                                      QStringLiteral("700,00"), QStringLiteral("3.100,00"), " D"));
        EXPECT_TRUE(l[10].isEmpty());
        EXPECT_TRUE(l[11].startsWith(titled(QStringLiteral("1.2"), QStringLiteral("ATIVO NAO CIRCULANTE"))));
        EXPECT_EQ(l[14].left(74), Margin + AlinhaEsq(QStringLiteral("T O T A L   D E   ATIVO"), 57));
        EXPECT_EQ(l[14].mid(74), amounts(QStringLiteral("46.000,50"), " D ", QStringLiteral("2.800,00"),
                                         QStringLiteral("700,00"), QStringLiteral("48.100,50"), " D"));
        EXPECT_EQ(l[15], Margin + QString(136, QLatin1Char('=')));
        EXPECT_EQ(find(l, titled(QStringLiteral("2"), QStringLiteral("PASSIVO"))), 19);
        EXPECT_EQ(find(l, Margin + QStringLiteral("TOTAL DE")), -1);
        EXPECT_EQ(find(l, Margin + QStringLiteral("1.1.1")), -1);
        EXPECT_EQ(find(l, Margin + QStringLiteral("3 ")), -1);
    }
    {
        SCOPED_TRACE("grade 1");
        const QStringList l = lines(optionsFor(5, 1));
        EXPECT_TRUE(l[1].contains(QStringLiteral("Balancete Sintetico Grau: 1          Janeiro a Dezembro")));
        EXPECT_EQ(l[8], titled(QStringLiteral("1"), AlinhaEsq(QStringLiteral("ATIVO"), 36))
                            + amounts(QStringLiteral("46.000,50"), " D ", QStringLiteral("2.800,00"),
                                      QStringLiteral("700,00"), QStringLiteral("48.100,50"), " D"));
        EXPECT_TRUE(l[11].startsWith(titled(QStringLiteral("2"), QStringLiteral("PASSIVO"))));
        EXPECT_EQ(l[16].left(74), Margin + AlinhaEsq(QStringLiteral("T O T A L   G E R A L"), 57));
        Printed passivo, grand;
        ASSERT_TRUE(amountsOf(l[11], passivo));
        ASSERT_TRUE(amountsOf(l[16], grand));
        EXPECT_EQ(passivo, toCents(-1235367.89, 300, 1210.1, -1236277.99));
        EXPECT_EQ(grand, toCents(-1189367.39, 3100, 1910.1, -1188177.49));
        EXPECT_EQ(find(l, Margin + QStringLiteral("T O T A L   D E")), -1);
    }
}

TEST_F(TrialBalanceTest, MonthsChooseTheStoredColumns)
{
    // Debits and credits of the months are summed only when positive.
    TrialAccount a = chained(QStringLiteral("9.1"), 2, QStringLiteral("CONTA"), 100,
                             {{1, {10, 1}}, {3, {20, 2}}, {5, {40, 4}}, {12, {80, 8}}});
    a.vDeb[3] = -7;
    a.vCre[2] = -9;
    const QVector<TrialAccount> rows{{QStringLiteral("9"), QStringLiteral("GRUPO"), 1}, a};
    const struct { int first, last; Printed expected; } cases[] = {
        {1, 12, toCents(100, 150, 13, 235)},
        {3, 5, toCents(109, 60, 4, 163)},
        {12, 12, toCents(163, 80, 8, 235)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.first);
        TrialBalanceOptions o = optionsFor(2, 2);
        o.firstMonth = c.first;
        o.lastMonth = c.last;
        TextPrintJob job;
        TrialBalanceBook(padaria(), o).write(job, rows);
        Printed p;
        ASSERT_TRUE(amountsOf(job.lineText(1, 10), p)) << job.lineText(1, 10).toStdString();
        EXPECT_EQ(p, c.expected);
    }
}

TEST_F(TrialBalanceTest, PeriodWordingAndBreakGradeList)
{
    EXPECT_EQ(trialPeriodWording(true, 1, 12, 2024), QStringLiteral("Janeiro a Dezembro de 2024"));
    EXPECT_EQ(trialPeriodWording(false, 4, 4, 2024), QStringLiteral("Abril de 2024"));
    EXPECT_EQ(breakGradeList(5), (QStringList{QStringLiteral("Analítico Grau: 5"), QStringLiteral("Sintético Grau: 4"),
                                              QStringLiteral("Sintético Grau: 3"), QStringLiteral("Sintético Grau: 2"),
                                              QStringLiteral("Sintético Grau: 1")}));
    EXPECT_EQ(breakGradeOf(QStringLiteral("Analítico Grau: 5")), 5);
    EXPECT_EQ(breakGradeOf(QStringLiteral("Sintético Grau: 2")), 2);
}

TEST_F(TrialBalanceTest, MonthsOutOfTheYearOrBackwardsAreRefusedBeforeTheJobOpens)
{
    const struct { int first, last; const char *message; } cases[] = {
        {1, 13, "Mês Final deve ser de 01 a 12."},
        {0, 12, "Mês Inicial deve ser de 01 a 12."},
        {5, 3, "Mês Inicial não pode ser maior que o Mês Final."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(monthsProblem(c.first, c.last), QString::fromUtf8(c.message));
        TrialBalanceOptions o = optionsFor(5, 5);
        o.firstMonth = c.first;
        o.lastMonth = c.last;
        TextPrintJob job;
        try {
            run(job, o);
            ADD_FAILURE() << "not refused";
        } catch (const kx::print::PrintError &e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
        }
        EXPECT_FALSE(job.isOpen());
        EXPECT_EQ(job.pageCount(), 0);
    }
    EXPECT_TRUE(monthsProblem(4, 4).isEmpty());
}

TEST_F(TrialBalanceTest, DigitalFileAndLaterPagesKeepTheWholePeriod)
{
    TrialBalanceOptions o = optionsFor(5, 5);
    o.pageAfterGroup = true;
    o.accumulated = false;
    o.firstMonth = o.lastMonth = 2;
    TextPrintJob job;
    run(job, o);
    ASSERT_EQ(job.pageCount(), 3);
    EXPECT_TRUE(job.lineText(1, 2).contains(QStringLiteral("Analitico Grau: 5          Fevereiro de 2024")));
    // Later pages: a wider name, the period whole, the page after twelve blanks.
    EXPECT_EQ(job.lineText(2, 2), spaces(17) + QStringLiteral("PADARIA PAO QUENTE LTDA") + spaces(22)
                                      + QStringLiteral("         Balancete Analitico Grau: 5      Fevereiro de 2024")
                                      + QStringLiteral("            Pagina: 0003"));
    EXPECT_EQ(job.lineText(2, 3), spaces(17) + QString(136, QLatin1Char('-')));
    EXPECT_TRUE(job.lineText(2, 4).contains(QStringLiteral("-----C O N T A------")));
    EXPECT_TRUE(job.lineText(2, 7).startsWith(spaces(17) + QStringLiteral("2 ")));
    // February alone: CAIXA's opening is January's close.
    Printed p;
    ASSERT_TRUE(amountsOf(job.lineText(1, 13), p));
    EXPECT_EQ(p, toCents(1300, 300, 0, 1600));
    // The grand total on a page of its own after the last level-1 total.
    EXPECT_TRUE(job.lineText(3, 9).contains(QStringLiteral("T O T A L   G E R A L")));

    o.digitalFile = true;
    TextPrintJob pdf;
    run(pdf, o);
    ASSERT_EQ(pdf.pageCount(), 3);
    for (int page = 1; page <= 3; ++page)
        EXPECT_FALSE(pdf.lineText(page, 2).contains(QStringLiteral("Pagina"))) << page;
    EXPECT_TRUE(pdf.lineText(2, 2).endsWith(QStringLiteral("Fevereiro de 2024")));
}

// Many grade-2 groups run over pages: a group's amounts always stand on its
// own title line, also when the title fell on the page's last lines.
TEST(TrialBalancePages, GroupAmountsStayOnTheTitleLineAcrossPages)
{
    for (int groups = 20; groups <= 60; ++groups) {
        SCOPED_TRACE(groups);
        QVector<TrialAccount> rows;
        for (int g1 = 1; g1 <= 3; ++g1) {
            rows << TrialAccount{QString::number(g1), QStringLiteral("GRUPO %1").arg(g1), 1};
            for (int g2 = 1; g2 <= (g1 == 1 ? 3 : groups); ++g2) {
                const QString code = QStringLiteral("%1.%2").arg(g1).arg(g2, 2, 10, QLatin1Char('0'));
                rows << TrialAccount{code, QStringLiteral("SUBGRUPO %1").arg(code), 2};
                rows << chained(code + QStringLiteral(".001"), 3, QStringLiteral("CONTA"), 0, {{1, {g2, 0}}});
                rows << chained(code + QStringLiteral(".002"), 3, QStringLiteral("OUTRA"), 0, {{2, {0, 1}}});
            }
        }
        TextPrintJob job;
        TrialBalanceBook(padaria(), optionsFor(3, 2)).write(job, rows);
        int subgroups = 0;
        for (const QString &line : allLines(job)) {
            if (line.size() <= 17 || line.at(17) == QLatin1Char('-'))
                continue;
            const bool title = line.mid(17, 8).contains(QLatin1Char('.'));
            Printed p;
            const bool amounts = amountsOf(line, p);
            if (title) {
                ++subgroups;
                EXPECT_TRUE(amounts) << line.toStdString();
            } else if (amounts) {
                // Any other line with amounts is labelled.
                EXPECT_FALSE(line.mid(17, 20).trimmed().isEmpty()) << line.toStdString();
            }
        }
        EXPECT_EQ(subgroups, 3 + 2 * groups);
    }
}

// Over random charts and balances, for every break grade: the grand total
// is the sum of the level-1 totals, and both are the sums of the accounts.
TEST(TrialBalanceProperty, GrandTotalIsTheSumOfTheLevelOneTotals)
{
    std::mt19937 rng(propertySeed());
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int round = 0; round < 40; ++round) {
        const int maxGrade = pick(2, 8);
        QVector<TrialAccount> rows;
        Printed expected;
        // A chart of nested groups, each grade under the one before.
        std::function<void(const QString &, int)> group = [&](const QString &code, int grade) {
            if (grade == maxGrade) {
                TrialAccount a;
                if (pick(0, 3) == 0) {
                    a = chained(code, grade, QStringLiteral("ZERO"), 0);
                } else {
                    QMap<int, QPair<double, double>> moves;
                    for (int n = pick(0, 4); n > 0; --n)
                        moves[pick(1, 12)] = {pick(0, 5000000) / 100.0, pick(0, 5000000) / 100.0};
                    a = chained(code, grade, QStringLiteral("CONTA"), pick(-9000000, 9000000) / 100.0, moves);
                }
                rows << a;
                double deb = 0, cre = 0;
                for (int m = 0; m < 12; ++m) {
                    deb += a.vDeb[m];
                    cre += a.vCre[m];
                }
                const Printed p = toCents(a.sAnt[0], deb, cre, a.sAtu[11]);
                expected.opening += p.opening;
                expected.debit += p.debit;
                expected.credit += p.credit;
                expected.closing += p.closing;
                return;
            }
            rows << TrialAccount{code, QStringLiteral("GRUPO %1").arg(code), grade};
            for (int n = pick(1, grade == 1 ? 3 : 2); n > 0; --n)
                group(code + QStringLiteral(".%1").arg(n), grade + 1);
        };
        for (int n = pick(1, 4); n > 0; --n)
            group(QString::number(n), 1);

        for (int breakGrade = 1; breakGrade <= maxGrade; ++breakGrade) {
            SCOPED_TRACE(QStringLiteral("round %1 M %2 N %3").arg(round).arg(maxGrade).arg(breakGrade).toStdString());
            TrialBalanceOptions o = optionsFor(maxGrade, breakGrade);
            o.pageAfterGroup = pick(0, 1);
            TextPrintJob job;
            TrialBalanceBook(padaria(), o).write(job, rows);
            Printed levelOne, grand;
            int grandLines = 0;
            for (const QString &line : allLines(job)) {
                Printed p;
                if (!amountsOf(line, p))
                    continue;
                const QString label = line.mid(17, 20);
                if (line.mid(17).startsWith(QLatin1String("T O T A L   G E R A L"))) {
                    grand = p;
                    ++grandLines;
                    continue;
                }
                const bool isLevelOne = breakGrade == 1 ? !label.trimmed().contains(QLatin1Char('.'))
                                                        : label.startsWith(QLatin1String("T O T A L   D E   "));
                if (isLevelOne) {
                    levelOne.opening += p.opening;
                    levelOne.debit += p.debit;
                    levelOne.credit += p.credit;
                    levelOne.closing += p.closing;
                }
            }
            EXPECT_EQ(grandLines, 1);
            EXPECT_EQ(grand, levelOne);
            EXPECT_EQ(grand, expected);
        }
    }
}
