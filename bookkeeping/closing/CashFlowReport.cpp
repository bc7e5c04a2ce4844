#include "bookkeeping/closing/CashFlowReport.h"

#include "common/DateRoutines.h"
#include "common/TextRoutines.h"
#include "platform/report/ArialFont.h"
#include "platform/report/BandedReport.h"

namespace kx::cashflow {

using namespace kx::report;

namespace {

const QString Credit = QStringLiteral("Kordex - Sistema Contábil");

ReportFont font(int height = 11, bool bold = false)
{
    return arial(height, bold);
}

} // namespace

QStringList signatureMemo(const CashFlowPage &page)
{
    const QString blanks8(8, u' ');
    QStringList lines;
    lines << (blanks8 + page.city.trimmed() + QStringLiteral(" - ") + page.state.trimmed() + QStringLiteral(", ")
              + page.issued.toString(QStringLiteral("dd")) + QStringLiteral(" de ") + MostraMes(page.issued).trimmed()
              + QStringLiteral(" de ") + page.issued.toString(QStringLiteral("yyyy")) + QString(104, u' '))
                 .left(99);
    lines << QString() << QString() << QString();
    bool first = true;
    for (const kx::bookkeeping::Signer &p : page.partners) {
        if (!p.signs)
            continue;
        const auto &a = page.accountant;
        if (first) {
            lines << blanks8 + Replica(u'-', 48) + QString(14, u' ') + Replica(u'-', 48);
            lines << Centraliza(p.name, 40) + QStringLiteral("  ") + Centraliza(a.name, 40);
            lines << Centraliza(p.position, 60) + QStringLiteral("  ")
                         + Centraliza(a.qualification.trimmed() + QStringLiteral("  N° CRC: ") + a.crc.trimmed()
                                          + QLatin1Char('-') + a.crcState.trimmed(),
                                      40);
            lines << Centraliza(QStringLiteral("CPF: ") + p.cpf, 60) + QStringLiteral("  ")
                         + Centraliza(QStringLiteral("CPF: ") + a.cpf, 40);
        } else {
            lines << blanks8 + Replica(u'-', 48);
            lines << Centraliza(p.name, 40);
            lines << Centraliza(p.position, 60);
            lines << Centraliza(QStringLiteral("CPF: ") + p.cpf, 60);
        }
        if (!p.ci.trimmed().isEmpty())
            lines << Centraliza(QStringLiteral("CI: ") + p.ci, 60);
        first = false;
    }
    lines << QString() << QString() << QString();
    return lines;
}

void printCashFlow(ReportDocument &document, const CashFlowFigures &figures, const CashFlowPage &page)
{
    BandedReport report(document);
    const double width = report.bodyWidth();
    const double yearX = width, previousX = width - 110;
    const bool both = figures.comparative;

    Band &header = report.addBand(BandType::Header, 80, QStringLiteral("RLBand1"));
    header.draw = [=](ReportDocument &d) {
        d.box(QRectF(0, 0, width, 76));
        d.text(width / 2, 4, QStringLiteral("Fluxo de Caixa pelo Método Indireto"), font(13, true), TextAlign::Center);
        d.text(4, 22, QStringLiteral("Empresa: ") + page.company, font());
        d.text(4, 38, QStringLiteral("CNPJ: ") + page.cnpj, font());
        d.text(4, 56, page.periodFrom + QStringLiteral(" a ") + page.periodTo, font());
        d.text(width - 4, 22, QStringLiteral("Página: ") + page.page, font(), TextAlign::Right);
        if (both) {
            d.text(previousX - 4, 56, QString::number(figures.year - 1), font(11, true), TextAlign::Right);
            d.text(yearX - 4, 56, QString::number(figures.year), font(11, true), TextAlign::Right);
        }
    };

    CountSource groups(int(figures.groups.size()));
    report.setMaster(&groups);
    Band &title = report.addBand(BandType::Detail, 22, QStringLiteral("RLBand2"));
    title.draw = [&](ReportDocument &d) {
        d.text(4, 4, figures.groups[size_t(groups.index())].title, font(11, true));
        d.line(QPointF(0, 20), QPointF(width, 20));
    };

    CountSource items(0);
    SubDetail &sub = report.addSubDetail(&items);
    sub.beforePrint = [&] {
        items.setCount(int(figures.groups[size_t(groups.index())].items.size()));
        return true;
    };
    Band &item = sub.addDetail(18, QStringLiteral("RLBand3"));
    item.draw = [&](ReportDocument &d) {
        const StatementItem &i = figures.groups[size_t(groups.index())].items[size_t(items.index())];
        d.text(12, 2, i.title, font());
        d.text(yearX - 4, 2, CashFlowStatement::amount(i.value), font(), TextAlign::Right);
        if (both)
            d.text(previousX - 4, 2, CashFlowStatement::amount(i.previous), font(), TextAlign::Right);
    };
    Band &total = sub.addFooter(24, QStringLiteral("RLBand6"));
    total.draw = [&](ReportDocument &d) {
        const StatementGroup &g = figures.groups[size_t(groups.index())];
        d.text(4, 4, QStringLiteral("(=) Caixa gerado pelas ") + g.title, font(11, true));
        d.text(yearX - 4, 4, CashFlowStatement::amount(g.total), font(11, true), TextAlign::Right);
        if (both)
            d.text(previousX - 4, 4, CashFlowStatement::amount(g.previousTotal), font(11, true), TextAlign::Right);
    };

    QStringList memo;
    Band &summary = report.addBand(BandType::Summary, 66, QStringLiteral("RLBand5"));
    summary.beforePrint = [&](Band &) {
        memo = signatureMemo(page);
        return true;
    };
    summary.draw = [&](ReportDocument &d) {
        d.box(QRectF(0, 0, width, 62));
        const struct { QString caption; double value, previous; } rows[] = {
            {CashFlowStatement::netCaption(figures.net), figures.net, figures.previousNet},
            {QStringLiteral("Caixa e Equivalente de Caixa no Início do Período"), figures.cashStart,
             figures.previousStart},
            {QStringLiteral("Caixa e Equivalente de Caixa no Fim do Período"), figures.cashEnd, figures.previousEnd}};
        for (int r = 0; r < 3; ++r) {
            const double y = 4 + r * 19;
            d.text(4, y, rows[r].caption, font(11, true));
            d.text(yearX - 4, y, CashFlowStatement::amount(rows[r].value), font(11, true), TextAlign::Right);
            if (both)
                d.text(previousX - 4, y, CashFlowStatement::amount(rows[r].previous), font(11, true),
                       TextAlign::Right);
            if (r > 0)
                d.line(QPointF(0, y - 2), QPointF(width, y - 2));
        }
    };

    Band &footer = report.addBand(BandType::Footer, 250, QStringLiteral("RLBand4"));
    footer.draw = [&](ReportDocument &d) {
        ReportFont mono = font(9);
        mono.family = QStringLiteral("DejaVu Sans Mono"); // the signature columns line up
        d.memo(QRectF(0, 0, width, 230), memo, mono);
        d.text(width / 2, 236, Credit, font(8), TextAlign::Center);
    };
    report.run();
}

} // namespace kx::cashflow
