#include "platform/print/TextPageLayout.h"
#include "tests/support/TestPaths.h"
#include "platform/print/TextPrintJob.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace kx::print;

namespace {

struct Item
{
    const char *name;
    int quantity;
};

QString itemLine(const QString &name, int quantity)
{
    return name.leftJustified(19) + QString::number(quantity).rightJustified(5);
}

// The fixture report: pages of 8 lines, a two-line header from line 2 with
// the page number, one item a line, the total kept with its rule.
void writeStock(TextPrintJob &job, const QList<Item> &items, int firstPage)
{
    job.setLinesPerPage(8);
    job.setColumns(30);
    TextPageLayout layout(job);
    layout.setTopLine(2);
    layout.setFirstPage(firstPage);
    layout.setHeader([](TextPageLayout &page) {
        page.put(QStringLiteral("ESTOQUE        Pag: ") + page.pageNumber());
        page.put(QString(24, QLatin1Char('-')));
    });
    layout.start();
    int total = 0;
    for (const Item &item : items) {
        layout.place(1, QString::fromLatin1(item.name));
        layout.place(20, QString::number(item.quantity).rightJustified(5));
        layout.skip();
        total += item.quantity;
    }
    layout.keepTogether(2);
    layout.put(QString(24, QLatin1Char('=')));
    layout.put(itemLine(QStringLiteral("Total"), total));
}

const QList<Item> Stock = {{"Arroz", 12}, {"Acucar", 30}, {"Cafe", 5}, {"Sal", 2},
                           {"Oleo", 14},  {"Farinha", 9}, {"Milho", 8}};

} // namespace

TEST(TextPageLayout, TwoPageReportMatchesGoldenFile)
{
    TextPrintJob job;
    writeStock(job, Stock, 7);
    QFile golden((kx::test::fixturesDir() + QStringLiteral("/print/layout_two_pages.txt")));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(job.plainTextBytes(), golden.readAll());
    EXPECT_EQ(job.pageCount(), 2);
}

// Where the total goes: on the page of the last item while the counter after
// its two lines is still on the page, otherwise on a new page under the header.
TEST(TextPageLayout, TotalsAreKeptTogether)
{
    const struct { int items; int pages; int ruleLine; } cases[] = {
        {2, 1, 6}, // the counter ends on the last line
        {3, 2, 4}, // it would end past it
        {5, 2, 4}, // the page is full
        {6, 2, 5},
    };
    for (const auto &c : cases) {
        TextPrintJob job;
        writeStock(job, Stock.mid(0, c.items), 1);
        ASSERT_EQ(job.pageCount(), c.pages) << c.items;
        EXPECT_EQ(job.lineText(c.pages, c.ruleLine), QString(24, QLatin1Char('='))) << c.items;
        EXPECT_TRUE(job.lineText(c.pages, c.ruleLine + 1).startsWith(QStringLiteral("Total"))) << c.items;
        EXPECT_EQ(job.lineText(c.pages, 2), QStringLiteral("ESTOQUE        Pag: 000%1").arg(c.pages)) << c.items;
    }
}

TEST(TextPageLayout, LimitsAndBreaks)
{
    TextPrintJob job;
    job.setLinesPerPage(10);
    TextPageLayout layout(job);
    layout.setLastLine(8);
    EXPECT_EQ(layout.lastLine(), 8);
    // Asking for a page before start() starts the report.
    layout.newPage();
    EXPECT_TRUE(job.isOpen());
    EXPECT_EQ(job.pageCount(), 1);
    EXPECT_EQ(layout.page(), 1);
    EXPECT_TRUE(layout.firstPage());

    layout.setLine(6);
    EXPECT_FALSE(layout.newPageIfPast(6));
    layout.skip();
    EXPECT_TRUE(layout.newPageIfPast(6));
    EXPECT_EQ(layout.line(), 1);
    EXPECT_EQ(layout.page(), 2);
    EXPECT_FALSE(layout.firstPage());

    // A line placed on the last line stays; one past it opens a page.
    layout.setLine(8);
    layout.put(QStringLiteral("oito"));
    EXPECT_EQ(job.pageCount(), 2);
    layout.put(QStringLiteral("nove"));
    EXPECT_EQ(job.pageCount(), 3);
    EXPECT_EQ(job.lineText(2, 8), QStringLiteral("oito"));
    EXPECT_EQ(job.lineText(3, 1), QStringLiteral("nove"));
    EXPECT_EQ(layout.line(), 2);
}

TEST(TextPageLayout, PageNumbersAreZeroFilledAndNeverCut)
{
    const struct { int page; int digits; const char *text; } cases[] = {
        {1, 4, "0001"}, {57, 4, "0057"}, {12345, 4, "12345"}, {3, 2, "03"}, {0, 4, "0000"},
    };
    for (const auto &c : cases) {
        TextPrintJob job;
        TextPageLayout layout(job);
        layout.setFirstPage(c.page);
        layout.start();
        EXPECT_EQ(layout.pageNumber(c.digits), QString::fromLatin1(c.text)) << c.page;
    }
}

// A header as long as the page is never broken into a page of its own.
TEST(TextPageLayout, HeaderIsNotBrokenByTheLastLine)
{
    TextPrintJob job;
    job.setLinesPerPage(4);
    TextPageLayout layout(job);
    layout.setLastLine(2);
    layout.setHeader([](TextPageLayout &page) {
        page.put(QStringLiteral("a"));
        page.put(QStringLiteral("b"));
        page.put(QStringLiteral("c"));
    });
    layout.start();
    EXPECT_EQ(job.pageCount(), 1);
    EXPECT_EQ(job.lineText(1, 3), QStringLiteral("c"));
    layout.put(QStringLiteral("d"));
    EXPECT_EQ(job.pageCount(), 2);
    EXPECT_EQ(job.lineText(2, 4), QStringLiteral("d"));
}

TEST(TextPageLayout, EachCopyStartsANewPageNumberedFromTheFirstUnderTheFirstPageHeader)
{
    TextPrintJob job;
    job.setLinesPerPage(8);
    job.setColumns(30);
    TextPageLayout layout(job);
    layout.setTopLine(2);
    layout.setFirstPage(3);
    layout.setHeader([](TextPageLayout &page) {
        page.put((page.firstPage() ? QStringLiteral("PRIMEIRA ") : QStringLiteral("SEGUINTE ")) + page.pageNumber());
    });
    layout.start();
    layout.put(QStringLiteral("a"));
    layout.newPage();
    layout.startCopy();
    layout.put(QStringLiteral("b"));

    ASSERT_EQ(job.pageCount(), 3);
    EXPECT_EQ(job.lineText(1, 2), QStringLiteral("PRIMEIRA 0003"));
    EXPECT_EQ(job.lineText(2, 2), QStringLiteral("SEGUINTE 0004"));
    EXPECT_EQ(job.lineText(3, 2), QStringLiteral("PRIMEIRA 0003"));
    EXPECT_EQ(job.lineText(3, 3), QStringLiteral("b"));
    EXPECT_EQ(layout.page(), 3);
}
