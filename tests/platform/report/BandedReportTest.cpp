#include "platform/report/BandedReport.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kx::report;

namespace {

// A band that writes one text at its top left.
void label(Band &band, std::function<QString()> text)
{
    band.draw = [text](ReportDocument &doc) { doc.text(0, 0, text()); };
}

QStringList lines(const char *joined)
{
    return QString::fromUtf8(joined).split(QLatin1Char('|'));
}

} // namespace

// Page of 1123 with margins of 38 and a footer of 30: the footer stands at
// 1055, where the body ends.
// Page 1 starts its body at 128 (header 40, title 30, column header 20), so
// the group header, three items of 150 and the group totals leave no room for
// the sixth item; page 2 starts at 98 (no title).
TEST(BandedReport, BandOrderAcrossPagesWithGroups)
{
    const QStringList group = lines("A|A|A|B|B|B|B");
    CountSource rows(group.size());
    ReportDocument doc;
    BandedReport report(doc);
    report.setMaster(&rows);

    label(report.addBand(BandType::Header, 40), [&] { return QStringLiteral("Cabeçalho pág %1").arg(report.pageNumber()); });
    label(report.addBand(BandType::Title, 30), [] { return QStringLiteral("Título"); });
    label(report.addBand(BandType::ColumnHeader, 20), [] { return QStringLiteral("Colunas"); });
    label(report.addBand(BandType::Detail, 150), [&] { return QStringLiteral("Item %1").arg(rows.index()); });
    label(report.addBand(BandType::Summary, 30), [] { return QStringLiteral("Resumo"); });
    label(report.addBand(BandType::Footer, 30), [&] { return QStringLiteral("Rodapé pág %1").arg(report.pageNumber()); });

    QString open;
    ReportGroup &g = report.addGroup([&] { return group.at(rows.index()); });
    Band &gh = g.addHeader(20);
    gh.beforePrint = [&](Band &) { open = group.at(rows.index()); return true; };
    label(gh, [&] { return QStringLiteral("Grupo ") + open; });
    label(g.addFooter(20), [&] { return QStringLiteral("Total ") + open; });

    report.run();

    ASSERT_EQ(doc.pageCount(), 2);
    EXPECT_EQ(doc.pageTexts(1), lines("Cabeçalho pág 1|Título|Colunas|Grupo A|Item 0|Item 1|Item 2|Total A|"
                                      "Grupo B|Item 3|Item 4|Rodapé pág 1"));
    EXPECT_EQ(doc.pageTexts(2), lines("Cabeçalho pág 2|Colunas|Item 5|Item 6|Total B|Resumo|Rodapé pág 2"));
    const QString page2 = doc.pageDump(2);
    EXPECT_TRUE(page2.contains(QStringLiteral("text 38,98 left \"Item 5\""))) << page2.toStdString();
    EXPECT_TRUE(page2.contains(QStringLiteral("text 38,1055 left \"Rodapé pág 2\""))) << page2.toStdString();
    EXPECT_TRUE(doc.pageDump(1).contains(QStringLiteral("text 38,788 left \"Item 4\"")));
}

TEST(BandedReport, NestedGroupsCloseInnerBeforeOuter)
{
    const QStringList outer = lines("1|1|2");
    const QStringList inner = lines("x|y|y");
    CountSource rows(outer.size());
    ReportDocument doc;
    BandedReport report(doc);
    report.setMaster(&rows);
    QString o, i;
    ReportGroup &go = report.addGroup([&] { return outer.at(rows.index()); });
    ReportGroup &gi = report.addGroup([&] { return outer.at(rows.index()) + inner.at(rows.index()); });
    Band &ho = go.addHeader(10);
    ho.beforePrint = [&](Band &) { o = outer.at(rows.index()); return true; };
    label(ho, [&] { return QStringLiteral("H") + o; });
    Band &hi = gi.addHeader(10);
    hi.beforePrint = [&](Band &) { i = inner.at(rows.index()); return true; };
    label(hi, [&] { return QStringLiteral("h") + i; });
    label(gi.addFooter(10), [&] { return QStringLiteral("f") + i; });
    label(go.addFooter(10), [&] { return QStringLiteral("F") + o; });
    label(report.addBand(BandType::Detail, 10), [&] { return QString::number(rows.index()); });

    report.run();
    EXPECT_EQ(doc.pageTexts(1), lines("H1|hx|0|fx|hy|1|fy|F1|H2|hy|2|fy|F2"));
}

TEST(BandedReport, SubDetailsHiddenBandsForcedBreaksAndHeightFromTheHook)
{
    const int itemCounts[] = {2, 0};
    CountSource orders(2);
    CountSource items(0);
    ReportDocument doc;
    BandedReport report(doc);
    report.setMaster(&orders);

    Band &order = report.addBand(BandType::Detail, 20);
    order.beforePrint = [&](Band &b) {
        if (orders.index() == 1)
            report.newPage();
        b.height = orders.index() == 0 ? 100 : 20;
        return true;
    };
    label(order, [&] { return QStringLiteral("Pedido %1").arg(orders.index()); });
    Band &hidden = report.addBand(BandType::Detail, 20);
    hidden.beforePrint = [](Band &) { return false; };
    label(hidden, [] { return QStringLiteral("Oculto"); });

    SubDetail &sub = report.addSubDetail(&items);
    sub.beforePrint = [&] { items.setCount(itemCounts[orders.index()]); return true; };
    label(sub.addHeader(15), [] { return QStringLiteral("Itens"); });
    label(sub.addDetail(15), [&] { return QStringLiteral("item %1.%2").arg(orders.index()).arg(items.index()); });
    label(sub.addFooter(15), [&] { return QStringLiteral("Qtd %1").arg(itemCounts[orders.index()]); });

    Band &summary = report.addBand(BandType::Summary, 30);
    summary.newPageBefore = true;
    label(summary, [] { return QStringLiteral("Resumo"); });

    report.run();
    ASSERT_EQ(doc.pageCount(), 3);
    EXPECT_EQ(doc.pageTexts(1), lines("Pedido 0|Itens|item 0.0|item 0.1|Qtd 2"));
    EXPECT_EQ(doc.pageTexts(2), lines("Pedido 1|Itens|Qtd 0"));
    EXPECT_EQ(doc.pageTexts(3), lines("Resumo"));
    // The order band grew to 100 in its hook, so the sub-report starts below it.
    EXPECT_TRUE(doc.pageDump(1).contains(QStringLiteral("text 38,138 left \"Itens\""))) << doc.pageDump(1).toStdString();
}

TEST(BandedReport, WithoutMasterOrRecordsTheFrameStillPrints)
{
    ReportDocument doc;
    BandedReport once(doc);
    label(once.addBand(BandType::Detail, 20), [] { return QStringLiteral("única"); });
    label(once.addBand(BandType::Summary, 20), [] { return QStringLiteral("fim"); });
    once.run();
    EXPECT_EQ(doc.pageTexts(1), lines("única|fim"));

    CountSource none(0);
    ReportDocument empty;
    BandedReport report(empty);
    report.setMaster(&none);
    label(report.addBand(BandType::Header, 20), [] { return QStringLiteral("Cabeçalho"); });
    label(report.addBand(BandType::Detail, 20), [] { return QStringLiteral("linha"); });
    label(report.addGroup([] { return QVariant(1); }).addFooter(20), [] { return QStringLiteral("total"); });
    label(report.addBand(BandType::Summary, 20), [] { return QStringLiteral("0 registro(s)"); });
    report.run();
    ASSERT_EQ(empty.pageCount(), 1);
    EXPECT_EQ(empty.pageTexts(1), lines("Cabeçalho|0 registro(s)"));
}

TEST(BandedReport, TwoPagePdfCarriesAccentedText)
{
    CountSource rows(30);
    ReportDocument doc;
    BandedReport report(doc);
    report.setMaster(&rows);
    ReportFont bold;
    bold.bold = true;
    bold.height = 16;
    Band &header = report.addBand(BandType::Header, 40);
    header.draw = [&](ReportDocument &d) {
        d.text(0, 0, QStringLiteral("Relação de Funcionários"), bold);
        d.text(report.bodyWidth(), 0, QStringLiteral("Página %1").arg(report.pageNumber()), {}, TextAlign::Right);
        d.line(QPointF(0, 30), QPointF(report.bodyWidth(), 30));
    };
    label(report.addBand(BandType::Detail, 40), [&] { return QStringLiteral("João da Conceição nº %1").arg(rows.index()); });
    label(report.addBand(BandType::Summary, 40), [] { return QStringLiteral("Resumo: São José"); });
    report.run();
    ASSERT_EQ(doc.pageCount(), 2);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("relatorio.pdf"));
    doc.savePdf(pdf, QStringLiteral("Relação"));
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    const QStringList pages = text.split(QLatin1Char('\f'));
    ASSERT_GE(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Relação de Funcionários"))) << text.toStdString();
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Página 1")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("João da Conceição nº 0")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Página 2")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("João da Conceição nº 29")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Resumo: São José")));

    EXPECT_THROW(doc.savePdf(dir.filePath(QStringLiteral("no/such/dir/x.pdf"))), ReportError);
    EXPECT_THROW(ReportDocument().savePdf(dir.filePath(QStringLiteral("vazio.pdf"))), ReportError);
}
