#include "bookkeeping/BookFrame.h"

#include "platform/print/TextPageLayout.h"
#include "platform/print/TextPrintJob.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace kx::bookkeeping;

TEST(BookOrderNumber, CountsTheYearsFromTheFoundationToTheBookYear)
{
    const struct { QDate foundation; int year; int number; bool missing; } cases[] = {
        {QDate(2024, 5, 10), 2024, 1, false},
        {QDate(2022, 12, 31), 2024, 3, false},
        {QDate(1990, 1, 1), 2024, 35, false},
        {QDate(2025, 1, 1), 2024, 0, false},
        {QDate(), 2024, 0, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.foundation.toString().toStdString());
        const OrderNumber n = bookOrderNumber(c.foundation, c.year);
        EXPECT_EQ(n.number, c.number);
        EXPECT_EQ(n.foundationMissing, c.missing);
    }
    EXPECT_EQ(orderNumberText(QStringLiteral("1")), QStringLiteral("001"));
    EXPECT_EQ(orderNumberText(QStringLiteral(" 12 ")), QStringLiteral("012"));
    EXPECT_EQ(orderNumberText(QStringLiteral("1234")), QStringLiteral("1234"));
}

TEST(BookFields, PeriodOfTheYearAndTypedFieldsThatDoNotConvert)
{
    const BookPeriod p = bookYearPeriod(2024);
    EXPECT_EQ(p.first, QStringLiteral("01/01/2024"));
    EXPECT_EQ(p.last, QStringLiteral("31/12/2024"));
    EXPECT_EQ(bookDate(QStringLiteral("29/02/2024")), QDate(2024, 2, 29));
    EXPECT_EQ(bookInteger(QStringLiteral(" 82 ")), 82);
    EXPECT_EQ(bookInteger(QStringLiteral("  "), 1), 1);
    try {
        bookDate(QStringLiteral("31/02/2024"));
        ADD_FAILURE() << "a date that does not exist was taken";
    } catch (const BookFieldError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("'31/02/2024' não é uma data válida"));
    }
    try {
        bookInteger(QStringLiteral("8a"));
        ADD_FAILURE() << "a number with a letter was taken";
    } catch (const BookFieldError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("'8a' não é um número inteiro válido."));
    }
    EXPECT_THROW(bookInteger(QString()), BookFieldError);
}

TEST(BookAmount, TwoDecimalsWithCommaAndDotsRightAlignedInTheColumn)
{
    const struct { double value; int width; const char *text; } cases[] = {
        {1234567.89, 18, "      1.234.567,89"},
        {250.5, 18, "            250,50"},
        {0, 18, "              0,00"},
        {0.125, 10, "      0,12"}, // half to the even cent
        {0.135, 10, "      0,14"},
        {-5, 10, "     -5,00"},
        {0.1 + 0.2, 10, "      0,30"}, // an unrounded sum prints its cents
    };
    for (const auto &c : cases)
        EXPECT_EQ(bookAmount(c.value, c.width), QString::fromLatin1(c.text)) << c.value;
}

namespace {

QString words(const QStringList &lines)
{
    return lines.join(QLatin1Char(' ')).simplified();
}

} // namespace

TEST(WrapHistory, LinesOfTheWidthCutAtBlanksWidenedAndStopped)
{
    const QString forty = QStringLiteral("PAGAMENTO DA DUPLICATA 123 DO FORNECEDOR"); // 40
    ASSERT_EQ(forty.size(), 40);
    const QString fortyOne = forty + QStringLiteral("X");
    const QString word45(45, QLatin1Char('A'));
    const QString thirtyFive = QStringLiteral("VENDA A VISTA CONFORME NOTA FISCAL.");
    ASSERT_EQ(thirtyFive.size(), 35);
    const QString x40(40, QLatin1Char('X'));

    const struct { const char *name; QString history; QStringList lines; } cases[] = {
        {"exactly the width", forty, {forty}},
        {"one more character", fortyOne,
         {QStringLiteral("PAGAMENTO DA DUPLICATA 123 DO"), QStringLiteral("FORNECEDORX")}},
        {"one long word", word45, {QString(40, QLatin1Char('A')), QStringLiteral("AAAAA")}},
        {"short line widened", thirtyFive, {QStringLiteral("VENDA  A  VISTA  CONFORME  NOTA  FISCAL.")}},
        {"thirty characters stay", QStringLiteral("RECEBIMENTO DE CLIENTE DIVERSO"),
         {QStringLiteral("RECEBIMENTO DE CLIENTE DIVERSO")}},
        {"empty", QString(), {}},
        {"blanks only", QStringLiteral("    "), {}},
        {"a line equal to the one before ends it", x40 + x40 + QStringLiteral(" FIM"), {x40}},
        {"trimmed and folded", QStringLiteral("  Pagamento de água  "), {QStringLiteral("Pagamento de agua")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList expected;
        for (const QString &l : c.lines)
            expected << l.leftJustified(40);
        const QStringList lines = wrapHistory(c.history, 40);
        EXPECT_EQ(lines, expected);
        for (const QString &l : lines)
            EXPECT_EQ(l.size(), 40);
    }
    // The ledger's wider column widens lines from 32 characters.
    EXPECT_EQ(wrapHistory(QStringLiteral("RECEBIMENTO DE CLIENTE DIVERSOS"), 42).first().trimmed().size(), 31);
    EXPECT_EQ(wrapHistory(QStringLiteral("RECEBIMENTO DE CLIENTE DIVERSOS E"), 42).first().trimmed().size(), 42);
}

TEST(WrapHistory, EveryWordPrintedOnceInOrderUpToThirtyLines)
{
    QStringList all;
    for (int i = 1; i <= 60; ++i)
        all << QStringLiteral("PALAVRA%1").arg(i) << (i % 3 ? QStringLiteral("E") : QStringLiteral("DE"));
    const QString history = all.join(QLatin1Char(' '));
    for (int width : {40, 42}) {
        SCOPED_TRACE(width);
        const QStringList lines = wrapHistory(history, width);
        ASSERT_LT(lines.size(), 30);
        EXPECT_EQ(words(lines), history);
    }
    // A history longer than thirty lines stops at the thirtieth.
    QStringList longer;
    for (int i = 1; i <= 400; ++i)
        longer << QStringLiteral("W%1").arg(i);
    const QStringList lines = wrapHistory(longer.join(QLatin1Char(' ')), 40);
    ASSERT_EQ(lines.size(), MaxHistoryLines);
    EXPECT_TRUE(longer.join(QLatin1Char(' ')).startsWith(words(lines)));
    // A run of blanks before a long word loses nothing.
    const QString gap = QStringLiteral("ABC") + QString(38, QLatin1Char(' ')) + QString(45, QLatin1Char('Z'));
    EXPECT_EQ(words(wrapHistory(gap, 40)), QStringLiteral("ABC ") + QString(39, QLatin1Char('Z'))
                                               + QStringLiteral(" ") + QString(6, QLatin1Char('Z')));
}

TEST(BookCompanyBlock, CnpjLineWithStateRegistrationAndAddressLine)
{
    PartyRecord c{QStringLiteral("PADARIA LTDA"), QStringLiteral("11.222.333/0001-81"), QStringLiteral("   "),
                  QStringLiteral(" RUA DAS FLORES "), QStringLiteral("100"), QStringLiteral("SALA 2"),
                  QStringLiteral("CENTRO HISTORICO DA CIDADE DE VITORIA DO ESPIRITO SANTO"), QStringLiteral("VITORIA"),
                  QStringLiteral("ES"), QStringLiteral("29000-000")};
    const QString margin(12, QLatin1Char(' '));
    EXPECT_EQ(bookCnpjLine(margin, c), margin + QString(28, QLatin1Char(' ')) + QStringLiteral("CNPJ: 11.222.333/0001-81"));
    c.stateRegistration = QStringLiteral("123.456.789");
    EXPECT_EQ(bookCnpjLine(margin, c), margin + QString(28, QLatin1Char(' ')) + QStringLiteral("CNPJ: 11.222.333/0001-81")
                                           + QString(21, QLatin1Char(' ')) + QStringLiteral("INSCRICAO ESTADUAL: 123.456.789"));
    EXPECT_EQ(bookAddressLine(margin, c),
              margin + QStringLiteral("Endereco: RUA DAS FLORES, 100 - SALA 2 - CENTRO HISTORICO DA CIDADE DE VIT - "
                                      "VITORIA - ES - 29000-000"));
}

TEST(BookColumns, TextsFitTheirColumnAndHeadingsStandOverThem)
{
    const ColumnTable columns = {{3, 4, Align::Right, QStringLiteral("NUM")},
                                 {8, 6, Align::Left, QStringLiteral("NOME")},
                                 {15, 0, Align::Left, QStringLiteral("SEM")}};
    EXPECT_EQ(columns[0].fit(QStringLiteral("7")), QStringLiteral("   7"));
    EXPECT_EQ(columns[0].fit(QStringLiteral("123456")), QStringLiteral("1234"));
    EXPECT_EQ(columns[1].fit(QStringLiteral("ANA")), QStringLiteral("ANA   "));
    kx::print::TextPrintJob job;
    job.setColumns(30);
    job.setLinesPerPage(5);
    kx::print::TextPageLayout layout(job);
    layout.start();
    placeHeadings(layout, columns);
    layout.skip();
    placeInColumn(layout, columns[0], QStringLiteral("42"));
    placeInColumn(layout, columns[1], QStringLiteral("MARIA DA SILVA"));
    placeInColumn(layout, columns[2], QStringLiteral("NADA"));
    EXPECT_EQ(job.lineText(1, 1), QStringLiteral("   NUM NOME"));
    EXPECT_EQ(job.lineText(1, 2), QStringLiteral("    42 MARIA"));
}

TEST(BookJob, PageOfEightyEightLinesOfOneHundredSixtyColumns)
{
    kx::print::TextPrintJob job;
    setUpBookJob(job);
    EXPECT_EQ(job.linesPerPage(), 88);
    EXPECT_EQ(job.columns(), 160);
    EXPECT_EQ(job.charsPerInch(), 20);
    EXPECT_EQ(job.linesPerInch(), 8);
    EXPECT_EQ(job.copies(), 1);
    EXPECT_TRUE(job.foldAccents());
    job.open();
    job.print(1, 160, QStringLiteral("X"));
    EXPECT_THROW(job.print(1, 161, QStringLiteral("X")), kx::print::PrintError);
}
