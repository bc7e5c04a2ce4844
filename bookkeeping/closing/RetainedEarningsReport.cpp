#include "bookkeeping/closing/RetainedEarningsReport.h"

#include "common/NumberFormat.h"
#include "platform/report/ArialFont.h"
#include "platform/report/BandedReport.h"

namespace kx::bookkeeping {

using namespace kx::report;

namespace {

ReportFont font(bool bold = false, int height = 11)
{
    return arial(height, bold);
}

} // namespace

QString dlpaText(qint64 value)
{
    return FormatFloat(QStringLiteral("#,##0.00;(#,##0.00)"), double(value) / 10000.0);
}

void printRetainedEarnings(ReportDocument &document, const DlpaFigures &figures, int year,
                           const kx::cashflow::CashFlowPage &page)
{
    BandedReport report(document);
    const double width = report.bodyWidth();
    const double yearX = width - 134, previousX = width - 4; // the year on the left

    Band &header = report.addBand(BandType::Header, 80, QStringLiteral("RLBand7"));
    header.draw = [=](ReportDocument &d) {
        d.box(QRectF(0, 0, width, 76));
        d.text(width / 2, 4, QStringLiteral("DLPA - Demonstração de Lucros e/ou Prejuízos"), font(true, 13),
               TextAlign::Center);
        d.text(4, 22, QStringLiteral("Empresa: ") + page.company, font());
        d.text(4, 38, QStringLiteral("CNPJ: ") + page.cnpj, font());
        d.text(width - 4, 22, QStringLiteral("Página: ") + page.page + QLatin1Char(' '), font(), TextAlign::Right);
        d.text(yearX, 56, QString::number(year), font(true), TextAlign::Right);
        d.text(previousX, 56, QString::number(year - 1), font(true), TextAlign::Right);
    };

    QStringList memo;
    Band &summary = report.addBand(BandType::Summary, 9 * 20 + 8, QStringLiteral("RLBand12"));
    summary.beforePrint = [&](Band &) {
        memo = kx::cashflow::signatureMemo(page);
        return true;
    };
    summary.draw = [&](ReportDocument &d) {
        d.box(QRectF(0, 0, width, 9 * 20 + 4));
        const QStringList &captions = dlpaCaptions();
        for (int l = 0; l < DlpaLines; ++l) {
            const bool bold = l == DlpaOpening || l == DlpaAdjusted || l == DlpaClosing;
            const double y = 4 + l * 20;
            d.text(4, y, captions[l], font(bold));
            d.text(yearX, y, dlpaText(figures.year[size_t(l)]), font(bold), TextAlign::Right);
            d.text(previousX, y, dlpaText(figures.previous[size_t(l)]), font(bold), TextAlign::Right);
        }
    };

    Band &footer = report.addBand(BandType::Footer, 250, QStringLiteral("RLBand11"));
    footer.draw = [&](ReportDocument &d) {
        ReportFont mono = font(false, 9);
        mono.family = QStringLiteral("DejaVu Sans Mono"); // the signature columns line up
        d.memo(QRectF(0, 0, width, 246), memo, mono);
    };
    report.run();
}

} // namespace kx::bookkeeping
