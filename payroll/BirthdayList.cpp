#include "payroll/BirthdayList.h"

#include "common/DateRoutines.h"
#include "platform/print/TextPageLayout.h"
#include "platform/print/TextPrintJob.h"

namespace kx::payroll {

void escreveAniversariantes(kx::print::TextPrintJob &job, const QString &razaoSocial,
                            const std::vector<Aniversariante> &empregados, const QSet<int> &meses)
{
    job.setLinesPerPage(66);
    job.setColumns(80);
    job.setLinesPerInch(6);
    job.setCharsPerInch(10);
    job.setFoldAccents(true);
    kx::print::TextPageLayout page(job);
    // Every text goes out after one blank.
    auto place = [&page](int column, const QString &text, bool bold = false) {
        page.place(column, QLatin1Char(' ') + text, bold);
    };
    page.setHeader([&](kx::print::TextPageLayout &p) {
        p.setLine(2);
        place(1, QStringLiteral("ANIVERSARIANTES"), true);
        p.setLine(4);
        place(1, razaoSocial.left(45));
        p.setLine(5);
        place(1, QString(45, QLatin1Char('-')));
        p.setLine(6);
    });
    page.start();
    for (int mes = 1; mes <= 12; ++mes) {
        if (!meses.contains(mes))
            continue;
        bool titulo = false;
        for (const Aniversariante &a : empregados) {
            if (a.nascimento.month() != mes)
                continue;
            if (!titulo) {
                titulo = true;
                page.skip();
                place(1, MostraMes(QDate(2000, mes, 1)).left(12), true);
                page.skip();
                place(1, QStringLiteral("============"), true);
                page.skip();
            }
            page.newPageIfPast(61);
            place(1, QStringLiteral("%1").arg(a.nascimento.day(), 2, 10, QLatin1Char('0')), true);
            place(7, QStringLiteral(" - ") + a.nome.left(40));
            page.skip();
        }
    }
}

} // namespace kx::payroll
