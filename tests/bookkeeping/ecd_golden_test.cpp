#include "tests/bookkeeping/ecd_fixture.h"
#include "tests/support/TestPaths.h"

#include "bookkeeping/EcdBlocoJ.h"
#include "bookkeeping/EcdResultBalances.h"
#include "bookkeeping/ReferentialAllocation.h"
#include "tests/fiscal/efd_verificador.h"

#include <QLocale>
#include <QMap>

using namespace kx::bookkeeping;

namespace {

struct ChartLine
{
    const char *account;
    int grade;
    const char *title;
    const char *referential;
};

// A small trading company of a three-grade chart.
const ChartLine smallChart[] = {
    {"1", 1, "ATIVO", ""},
    {"1.1", 2, "ATIVO CIRCULANTE", ""},
    {"1.1.01", 3, "CAIXA", "1.01.01.01.01"},
    {"1.1.02", 3, "BANCO CONTA MOVIMENTO", "1.01.01.02.01"},
    {"2", 1, "PASSIVO", ""},
    {"2.1", 2, "PASSIVO CIRCULANTE", ""},
    {"2.1.01", 3, "FORNECEDORES", "2.01.01.03.01"}, // never moved: no balance row
    {"2.3", 2, "PATRIMONIO LIQUIDO", ""},
    {"2.3.01", 3, "CAPITAL SOCIAL", "2.03.01.01.01"},
    {"2.3.02", 3, "LUCROS ACUMULADOS", "2.03.04.01.01"},
    {"3", 1, "RECEITAS", ""},
    {"3.1", 2, "RECEITA BRUTA", ""},
    {"3.1.01", 3, "VENDAS DE MERCADORIAS", "3.01.01.01.01.01"},
    {"4", 1, "CUSTOS E DESPESAS", ""},
    {"4.1", 2, "DESPESAS OPERACIONAIS", ""},
    {"4.1.01", 3, "ALUGUEIS", "3.02.01.01.01.01"},
};

} // namespace

// The fourth quarter of 2018: a sale, a rent, a deposit (manual lots, with
// no lot code) and the F12 closing into retained earnings, with the monthly
// balance rows they leave.
class EcdGoldenTest : public EcdTest
{
protected:
    void SetUp() override
    {
        EcdTest::SetUp();
        for (const char *table : {"C_LANCAMENTOS", "C_PLANOAUX", "C_PLANO"})
            exec(QStringLiteral("delete from %1 where COD_EMP = 7").arg(QLatin1String(table)));
        for (const ChartLine &c : smallChart) {
            account(QString::fromLatin1(c.account), c.grade, QString::fromLatin1(c.title));
            if (*c.referential)
                exec(QStringLiteral("update C_PLANO set COD_CTA_REF = :p0 where COD_EMP = 7 and N_CONTA = :p1"),
                     {QString::fromLatin1(c.referential), QString::fromLatin1(c.account)});
        }
        for (const char *synthetic : {"1", "1.1", "2", "2.1", "2.3", "3", "3.1", "4", "4.1"})
            balanceRow(QString::fromLatin1(synthetic), {}, 2018);
        const auto month = [](const char *column, int mm) {
            return QStringLiteral("%1_%2").arg(QLatin1String(column)).arg(mm, 2, 10, QLatin1Char('0'));
        };
        // Start, debits, credits and end of October to December.
        const struct { const char *account; double rows[3][4]; double beforeClosing; } balances[] = {
            {"1.1.01", {{1000, 500, 0, 1500}, {1500, 0, 200, 1300}, {1300, 0, 300, 1000}}, 0},
            {"1.1.02", {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 300, 0, 300}}, 0},
            {"2.3.01", {{-1000, 0, 0, -1000}, {-1000, 0, 0, -1000}, {-1000, 0, 0, -1000}}, 0},
            {"2.3.02", {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 300, -300}}, 0},
            {"3.1.01", {{0, 0, 500, -500}, {-500, 0, 0, -500}, {-500, 500, 0, 0}}, -500},
            {"4.1.01", {{0, 0, 0, 0}, {0, 200, 0, 200}, {200, 0, 200, 0}}, 200},
        };
        for (const auto &b : balances) {
            QList<QPair<QString, double>> values;
            for (int m = 0; m < 3; ++m) {
                values << qMakePair(month("S_ANT", 10 + m), b.rows[m][0]) << qMakePair(month("V_DEB", 10 + m), b.rows[m][1])
                       << qMakePair(month("V_CRE", 10 + m), b.rows[m][2]) << qMakePair(month("S_ATU", 10 + m), b.rows[m][3]);
            }
            values << qMakePair(QStringLiteral("X_ATU_12"), b.beforeClosing);
            balanceRow(QString::fromLatin1(b.account), values, 2018);
        }
        entry(1, "05/10/2018", 1, "", "1.1.01", 500, 0, QStringLiteral("VENDA A VISTA NF 101"));
        entry(2, "05/10/2018", 1, "", "3.1.01", 0, 500, QStringLiteral("VENDA A VISTA NF 101"));
        entry(3, "10/11/2018", 3, "", "4.1.01", 200, 0, QStringLiteral("ALUGUEL DE OUTUBRO"));
        entry(4, "10/11/2018", 3, "", "1.1.01", 0, 200, QStringLiteral("ALUGUEL DE OUTUBRO"));
        entry(5, "20/12/2018", 5, "", "1.1.02", 300, 0, QStringLiteral("DEPÓSITO\r\nEM DINHEIRO"));
        entry(6, "20/12/2018", 5, "", "1.1.01", 0, 300, QStringLiteral("DEPÓSITO\r\nEM DINHEIRO"));
        entry(7, "31/12/2018", 7, "F12", "3.1.01", 500, 0, QStringLiteral("ENCERRAMENTO DO EXERCÍCIO"));
        entry(8, "31/12/2018", 7, "F12", "4.1.01", 0, 200, QStringLiteral("ENCERRAMENTO DO EXERCÍCIO"));
        entry(9, "31/12/2018", 7, "F12", "2.3.02", 0, 300, QStringLiteral("ENCERRAMENTO DO EXERCÍCIO"));

        allocation = std::make_unique<ReferentialAllocation>(AllocationScreen::Sped, dm.get());
        AllocationContext c;
        c.company = Company;
        c.year = 2018;
        c.highestGrade = 3;
        c.taxRegime = QStringLiteral("P");
        allocation->setContext(c);
        allocation->setMode(ReferentialAllocation::ContasComMovimento);
        allocation->open();
    }

    QStringList book(EcdGeneration g, QStringList *errors)
    {
        EcdInputs in = inputs(QStringLiteral("2018"));
        in.periodStart = QStringLiteral("01/10/2018");
        in.referentialChart = QStringLiteral("1");
        EcdBookkeeping b = EcdTest::book(QStringLiteral("2018"));
        b.highestGrade = QStringLiteral("3");
        b.highestGradeHeld = 3;
        EcdSections sections;
        sections.blockI = writeEcdBlockI;
        sections.blockJ = writeEcdBlockJ;
        return write(g, in, b, errors, allocation->accounts(), sections);
    }

    std::unique_ptr<ReferentialAllocation> allocation;
};

// Each generation's whole book, byte for byte; then what every book must
// hold whatever the generation: entries that balance, balances that chain,
// and counts that close.
TEST_F(EcdGoldenTest, AQuarterWithItsClosingByGeneration)
{
    const struct { EcdGeneration g; const char *file; int i050; } cases[] = {
        {EcdGeneration::Ecd2014, "ECD_TRIMESTRE_2014.TXT", 16}, // the whole chart
        {EcdGeneration::Ecd2015, "ECD_TRIMESTRE_2015.TXT", 15},
        {EcdGeneration::Ecd2018, "ECD_TRIMESTRE_2018.TXT", 15},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        QStringList errors;
        const QStringList lines = book(c.g, &errors);
        EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
        const QByteArray golden = readAll((kx::test::fixturesDir() + QStringLiteral("/bookkeeping/")) + QLatin1String(c.file));
        ASSERT_FALSE(golden.isEmpty());
        EXPECT_EQ(completed(), golden);

        EXPECT_EQ(count(lines, QStringLiteral("I050")), c.i050);
        EXPECT_EQ(count(lines, QStringLiteral("I150")), 3);
        EXPECT_EQ(count(lines, QStringLiteral("I200")), 4);
        EXPECT_EQ(count(lines, QStringLiteral("I250")), 9);
        EXPECT_EQ(count(lines, QStringLiteral("I350")), 1);
        EXPECT_EQ(count(lines, QStringLiteral("I355")), 2);

        // Every entry's lines add up to its amount on both sides.
        const auto amount = [](const QString &text) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(text); };
        double entryTotal = 0, debits = 0, credits = 0;
        const auto closeEntry = [&] {
            EXPECT_DOUBLE_EQ(debits, entryTotal);
            EXPECT_DOUBLE_EQ(credits, entryTotal);
        };
        bool open = false;
        for (const QString &l : lines) {
            const QStringList f = l.mid(1, l.size() - 2).split(QLatin1Char('|'));
            if (f.at(0) == QLatin1String("I200")) {
                if (open)
                    closeEntry();
                open = true;
                entryTotal = amount(f.at(3));
                debits = credits = 0;
            } else if (f.at(0) == QLatin1String("I250")) {
                (f.at(4) == QLatin1String("D") ? debits : credits) += amount(f.at(3));
            }
        }
        closeEntry();

        // Each account's final balance of a month is the next month's start.
        QMap<QString, QPair<QString, QString>> lastEnd;
        for (const QString &l : lines) {
            const QStringList f = l.mid(1, l.size() - 2).split(QLatin1Char('|'));
            if (f.at(0) != QLatin1String("I155"))
                continue;
            if (lastEnd.contains(f.at(1)))
                EXPECT_EQ(qMakePair(f.at(3), f.at(4)), lastEnd.value(f.at(1))) << l.toStdString();
            lastEnd.insert(f.at(1), qMakePair(f.at(7), f.at(8)));
        }

        // The frame every SPED file shares: blocks in order, each closed by
        // its count, one 9900 per record, 9990 and 9999.
        EXPECT_EQ(verificaEfd(completed(), QStringLiteral("0IJ9")), QStringList());
    }
}
