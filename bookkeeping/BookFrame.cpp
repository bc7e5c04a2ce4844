#include "bookkeeping/BookFrame.h"

#include "bookkeeping/CU_CONTABIL_Comum.h"
#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "platform/print/TextPageLayout.h"
#include "platform/print/TextPrintJob.h"

#include <QDir>

namespace kx::bookkeeping {

OrderNumber bookOrderNumber(const QDate &foundation, int bookYear)
{
    if (!foundation.isValid())
        return {0, true};
    const int first = foundation.year();
    return {bookYear >= first ? bookYear - first + 1 : 0, false};
}

QString orderNumberText(const QString &typed)
{
    return StrZero(typed.trimmed(), 3);
}

BookPeriod bookYearPeriod(int year)
{
    return {QDate(year, 1, 1).toString(QStringLiteral("dd/MM/yyyy")),
            QDate(year, 12, 31).toString(QStringLiteral("dd/MM/yyyy"))};
}

QDate bookDate(const QString &text)
{
    const QDate date = QDate::fromString(text.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!date.isValid())
        throw BookFieldError(QStringLiteral("'%1' não é uma data válida").arg(text.trimmed()));
    return date;
}

int bookInteger(const QString &text, std::optional<int> blank)
{
    const QString t = text.trimmed();
    if (t.isEmpty() && blank)
        return *blank;
    bool ok = false;
    const int value = t.toInt(&ok);
    if (!ok)
        throw BookFieldError(contabil::notAnInteger(t));
    return value;
}

QString bookAmount(double value, int width)
{
    return NumberField(RoundHalfEven(value, 2), width - 2, width);
}

QStringList wrapHistory(const QString &history, int width)
{
    const QString text = TextoImpressora(history).trimmed();
    const QChar blank = QLatin1Char(' ');
    const double widen = width / 2.0 + width / 4.0;
    QStringList lines;
    QString previous;
    bool first = true;
    qsizetype pos = 0;
    while (lines.size() < MaxHistoryLines) {
        const QString candidate = text.mid(pos, width);
        if (candidate.isEmpty())
            break;
        QString line = candidate;
        pos += candidate.size();
        if (!text.mid(pos, 20).trimmed().isEmpty()) {
            // A blank that opens the candidate would leave an empty line and
            // lose the rest of the history: such a candidate stays whole.
            const qsizetype cut = candidate.lastIndexOf(blank);
            if (cut > 0) {
                line = candidate.left(cut);
                pos += cut + 1 - candidate.size();
            }
        }
        if (line.size() > widen && line.contains(blank))
            line = JustificaTexto(line, width);
        if (!first && line == previous)
            break;
        first = false;
        previous = line;
        // A line of blanks would print over the line before it.
        if (!line.trimmed().isEmpty())
            lines << AlinhaEsq(line, width);
    }
    return lines;
}

QString bookCnpjLine(const QString &margin, const PartyRecord &company)
{
    QString line = margin + QStringLiteral("                            CNPJ: ") + company.cnpj;
    if (!company.stateRegistration.trimmed().isEmpty())
        line += QStringLiteral("                     INSCRICAO ESTADUAL: ") + company.stateRegistration;
    return line;
}

QString bookAddressLine(const QString &margin, const PartyRecord &company)
{
    return margin + supplierAddressLine(company);
}

QString BookColumn::fit(const QString &text) const
{
    return align == Align::Left ? AlinhaEsq(text, width) : AlinhaDir(text, width);
}

void placeInColumn(kx::print::TextPageLayout &layout, const BookColumn &column, const QString &text)
{
    if (column.width > 0)
        layout.place(column.column, column.fit(text));
}

void placeHistory(kx::print::TextPageLayout &layout, const BookColumn &column, const QString &history)
{
    const QStringList lines = wrapHistory(history, column.width);
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0)
            layout.skip();
        placeInColumn(layout, column, lines.at(i));
    }
}

void placeHeadings(kx::print::TextPageLayout &layout, const ColumnTable &columns)
{
    for (const BookColumn &column : columns)
        if (!column.heading.isEmpty())
            placeInColumn(layout, column, column.heading);
}

void setUpBookJob(kx::print::TextPrintJob &job)
{
    job.setLinesPerPage(88);
    job.setColumns(160);
    job.setLinesPerInch(8);
    job.setCharsPerInch(20);
    job.setCopies(1);
    job.setFoldAccents(true);
}

std::unique_ptr<kx::print::TextPageLayout> bookLayout(kx::print::TextPrintJob &job, int firstPage,
                                                      std::function<void(kx::print::TextPageLayout &)> header)
{
    auto layout = std::make_unique<kx::print::TextPageLayout>(job);
    layout->setTopLine(2);
    layout->setFirstPage(firstPage);
    layout->setHeader(std::move(header));
    return layout;
}

void saveBookPdf(const kx::print::TextPrintJob &job, const QString &folder, const QString &fileName)
{
    QDir().mkpath(folder);
    job.savePdf(QDir(folder).filePath(fileName));
}

} // namespace kx::bookkeeping
