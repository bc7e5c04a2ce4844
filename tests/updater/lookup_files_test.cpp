#include "updater/lookup/LookupFiles.h"
#include "tests/support/TestPaths.h"

#include <QDate>
#include "tests/updater/UpdaterTestSupport.h"

#include <gtest/gtest.h>

using namespace kx::lookup;

namespace {

QString paddedLookup(const QString &name, const QString &rest)
{
    return name.leftJustified(20) + rest;
}

} // namespace

TEST(LookupStamps, NameAndStampByColumnsAndTheLastLineCounts)
{
    const QList<TableStamp> stamps = parseStamps({
        paddedLookup(QStringLiteral("T_CNAE"), QStringLiteral("2024.01   ")),
        paddedLookup(QStringLiteral("T_RACA"), QStringLiteral("")),
        paddedLookup(QStringLiteral("T_CNAE"), QStringLiteral("2024.02XXXXXX")), // columns 21-30 only
        QString(),
    });
    ASSERT_EQ(stamps.size(), 3);
    EXPECT_EQ(stamps[1].table, QStringLiteral("T_RACA"));
    EXPECT_EQ(stamps[1].stamp, QString());
    EXPECT_EQ(stampOf(stamps, QStringLiteral("T_CNAE")), QStringLiteral("2024.02XXX"));
    EXPECT_EQ(stampOf(stamps, QStringLiteral("T_NAC")), QString());
}

TEST(LookupLayout, HeaderSpecificationsAndTheirWorkFileText)
{
    const QList<ColumnSpec> specs = parseColumnSpecs(
        paddedLookup(QStringLiteral("T_X"), QStringLiteral("COD(001,005,N);DESCRICAO(007,060,C);INICIO(068,010,d)   ")));
    ASSERT_EQ(specs.size(), 3);
    EXPECT_EQ(specs[0].name, QStringLiteral("COD"));
    EXPECT_EQ(specs[0].start, 1);
    EXPECT_EQ(specs[0].length, 5);
    EXPECT_EQ(specs[0].type, QLatin1Char('N'));
    EXPECT_EQ(specs[1].name, QStringLiteral("DESCRICAO"));
    EXPECT_EQ(specs[1].start, 7);
    EXPECT_EQ(specs[1].length, 60);
    EXPECT_EQ(specs[2].type, QLatin1Char('D'));

    const QString work = columnSpecsText(specs);
    const QStringList lines = work.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[1], QStringLiteral("DESCRICAO").leftJustified(20) + QStringLiteral("7").leftJustified(10)
                            + QStringLiteral("60").leftJustified(10) + QStringLiteral("C").leftJustified(10));
}

TEST(LookupLayout, NonNumericStartOrLengthIsRefused)
{
    for (const QString &layout : {QStringLiteral("COD(0x1,005,N)"), QStringLiteral("COD(001,  a,N)")}) {
        SCOPED_TRACE(layout.toStdString());
        EXPECT_THROW(parseColumnSpecs(paddedLookup(QStringLiteral("T_X"), layout)), LookupError);
    }
}

TEST(LookupGenericSection, ValuesByPositionWithTypes)
{
    const LookupDataFile file({
        paddedLookup(QStringLiteral("T_OTHER"), QStringLiteral("A(001,002,C)")),
        QStringLiteral("zz"),
        QStringLiteral("*"),
        paddedLookup(QStringLiteral("T_X"), QStringLiteral("COD(001,005,N);NOME(007,030,C);DATA(038,010,D);TAXA(049,006,N)")),
        QStringLiteral("00012 Copo d'água                    31/12/2023 12.5"),
        QStringLiteral("7     Sem data"),
        QStringLiteral(""), // a blank line also ends the section
        QStringLiteral("99    depois do fim"),
    });
    const QList<LookupSection> sections = file.sectionsOf(QStringLiteral("T_X"));
    ASSERT_EQ(sections.size(), 1);
    const QList<LookupRow> &rows = sections[0].rows;
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].columns, QStringList({"COD", "NOME", "DATA", "TAXA"}));
    EXPECT_EQ(rows[0].values[0], QVariant(qlonglong(12)));
    EXPECT_EQ(rows[0].values[1].toString(), QStringLiteral("Copo d'água"));
    EXPECT_EQ(rows[0].values[2].toDate(), QDate(2023, 12, 31));
    EXPECT_DOUBLE_EQ(rows[0].values[3].toDouble(), 12.5);
    EXPECT_EQ(rows[0].line, 5);
    // empty values, and positions past the end of the row, are Null
    EXPECT_EQ(rows[1].values[1].toString(), QStringLiteral("Sem data"));
    EXPECT_TRUE(rows[1].values[2].isNull());
    EXPECT_TRUE(rows[1].values[3].isNull());
}

TEST(LookupGenericSection, EveryHeaderOfTheTableStartsASection)
{
    const LookupDataFile file({
        paddedLookup(QStringLiteral("T_X"), QStringLiteral("COD(001,002,C)")),
        QStringLiteral("01"),
        QStringLiteral("02"),
        QStringLiteral("*"),
        paddedLookup(QStringLiteral("T_X"), QStringLiteral("COD(001,002,C)")),
        QStringLiteral("03"),
    });
    const QList<LookupSection> sections = file.sectionsOf(QStringLiteral("T_X"));
    ASSERT_EQ(sections.size(), 2);
    EXPECT_EQ(sections[0].rows.size(), 2);
    ASSERT_EQ(sections[1].rows.size(), 1);
    EXPECT_EQ(sections[1].rows[0].values[0].toString(), QStringLiteral("03"));
    EXPECT_TRUE(file.sectionsOf(QStringLiteral("T_Y")).isEmpty());
}

TEST(LookupGenericSection, BadValuesNameTheLine)
{
    struct Case { const char *row; const char *fragment; };
    const Case cases[] = {
        {"12,50     31/12/2023", "linha 2"},  // a number not in SQL form
        {"12        31/02/2023", "data inválida"},
        {"abc       01/01/2023", "número inválido"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.row);
        const LookupDataFile file({paddedLookup(QStringLiteral("T_X"), QStringLiteral("V(001,008,N);D(011,010,D)")),
                                   QString::fromUtf8(c.row)});
        try {
            file.sectionsOf(QStringLiteral("T_X"));
            ADD_FAILURE() << "no error";
        } catch (const LookupError &e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.fragment))) << e.message().toStdString();
        }
    }
}

TEST(LookupGenericSection, ColumnNamesMustBePlainIdentifiers)
{
    const LookupDataFile file({paddedLookup(QStringLiteral("T_X"), QStringLiteral("A B(001,002,C)")), QStringLiteral("01")});
    EXPECT_THROW(file.sectionsOf(QStringLiteral("T_X")), LookupError);
}

TEST(LookupCnaeSection, RowsParsedByTheirOwnFormat)
{
    const LookupDataFile file({
        paddedLookup(QStringLiteral("T_CNAE"), QStringLiteral("COD_CNAE(001,010,C)")),
        QStringLiteral("Seção A - agricultura"),
        QStringLiteral("01.11-3/01 Cultivo de arroz       604 3 3,00 N"),
        QStringLiteral("01.11-3/01 Cultivo de arroz (repetido)  604 3 3,00 N"),
        QStringLiteral("41.20-4/00 Construção de edifícios 0 a  507 2   2,50   S"),
        QStringLiteral(""), // a blank line does not end this section
        QStringLiteral("69.20-6/01 Atividades de contabilidade  515 1 1,00 S"),
        QStringLiteral("*"),
        QStringLiteral("99.99-9/99 fora da seção  515 1 1,00 S"),
    });
    const QList<LookupSection> sections = file.sectionsOf(QStringLiteral("T_CNAE"));
    ASSERT_EQ(sections.size(), 1);
    const QList<LookupRow> &rows = sections[0].rows;
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].columns, QStringList({"COD_CNAE", "DESCRICAO", "GRISCO", "RAT", "FPAS", "SIMPLES"}));
    EXPECT_EQ(rows[0].values[0].toString(), QStringLiteral("0111-3/01"));
    EXPECT_EQ(rows[0].values[1].toString(), QStringLiteral("Cultivo de arroz"));
    EXPECT_EQ(rows[0].values[2].toInt(), 3);
    EXPECT_DOUBLE_EQ(rows[0].values[3].toDouble(), 3.0);
    EXPECT_EQ(rows[0].values[4].toLongLong(), 604);
    EXPECT_EQ(rows[0].values[5].toString(), QStringLiteral("N"));
    // a "0" does not end the description
    EXPECT_EQ(rows[1].values[1].toString(), QStringLiteral("Construção de edifícios 0 a"));
    EXPECT_EQ(rows[1].values[2].toInt(), 2);
    EXPECT_DOUBLE_EQ(rows[1].values[3].toDouble(), 2.5);
    EXPECT_EQ(rows[1].values[5].toString(), QStringLiteral("S"));
    EXPECT_EQ(rows[2].values[0].toString(), QStringLiteral("6920-6/01"));
}

TEST(LookupCnaeSection, MissingRiskFiguresAreRefused)
{
    const LookupDataFile file({paddedLookup(QStringLiteral("T_CNAE"), QString()),
                               QStringLiteral("01.11-3/01 Cultivo de arroz")});
    EXPECT_THROW(file.sectionsOf(QStringLiteral("T_CNAE")), LookupError);
}

TEST(LookupRubricaSection, ThreeLinesPerEntryUntilStar)
{
    const LookupDataFile file({
        paddedLookup(QStringLiteral("T_RUBRICA"), QString()),
        QStringLiteral("1000 "),
        QStringLiteral("  Salário, vencimento, soldo"),
        QStringLiteral("Remuneração do trabalhador's"),
        QStringLiteral("9201"),
        QStringLiteral("Contribuição previdenciária"),
        QStringLiteral(""),
        QStringLiteral("*"),
    });
    const QList<LookupSection> sections = file.sectionsOf(QStringLiteral("T_RUBRICA"));
    ASSERT_EQ(sections.size(), 1);
    const QList<LookupRow> &rows = sections[0].rows;
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].columns, QStringList({"RUBRICA_ESOCIAL", "TITULO", "DESCRICAO"}));
    EXPECT_EQ(rows[0].values, QVariantList({QStringLiteral("1000"), QStringLiteral("Salário, vencimento, soldo"),
                                            QStringLiteral("Remuneração do trabalhador's")}));
    EXPECT_EQ(rows[1].values[2].toString(), QString());
}

TEST(LookupShippedFiles, EveryListedTableHasAReadableSection)
{
    const QString folder = (kx::test::sourceDir() + QStringLiteral("/updater/files/"));
    const QList<TableStamp> stamps = readStamps(folder + QStringLiteral("TabTxtV.txt"));
    const LookupDataFile data = LookupDataFile::read(folder + QStringLiteral("TabTxtD.txt"));
    ASSERT_FALSE(stamps.isEmpty());
    QStringList tables;
    for (const TableStamp &s : stamps) {
        SCOPED_TRACE(s.table.toStdString());
        tables << s.table;
        EXPECT_FALSE(s.stamp.isEmpty());
        const QList<LookupSection> sections = data.sectionsOf(s.table);
        ASSERT_EQ(sections.size(), 1);
        // the income-tax reduction has had one validity so far
        EXPECT_GE(sections[0].rows.size(), s.table == QLatin1String("T_IRRF_REDUCAO") ? 1 : 5);
    }
    EXPECT_TRUE(tables.contains(QStringLiteral("T_CNAE")));
    EXPECT_TRUE(tables.contains(QStringLiteral("T_RUBRICA")));
}
