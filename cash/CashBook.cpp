#include "cash/CashBook.h"

#include "cash/CashPrintLine.h"
#include "common/DateRoutines.h"
#include "common/TextRoutines.h"
#include "platform/print/TextPageLayout.h"
#include "platform/print/TextPrintJob.h"

namespace kx::cash {

namespace {

QString companyLine(const CashCompany &c)
{
    return (QString::number(c.code) + QStringLiteral(" - ") + c.razaoSocial).leftJustified(58, QLatin1Char(' '), true);
}

} // namespace

QString cashCompanyAddressLine(const CashCompany &c)
{
    return QStringLiteral("Endereco: ") + c.endereco.trimmed() + QStringLiteral(", ") + c.numero.trimmed()
           + QStringLiteral(" - ") + c.complemento.trimmed() + QStringLiteral(" - ") + c.bairro.left(33).trimmed()
           + QStringLiteral(" - ") + c.cidade.left(23).trimmed() + QStringLiteral(" - ") + c.estado.left(14).trimmed()
           + QStringLiteral(" - ") + c.cep.left(10).trimmed();
}

QString cashCompanyTaxLine(const CashCompany &c)
{
    return QStringLiteral("                         CNPJ: ") + c.cpfCnpj + QStringLiteral("       INSC. ESTADUAL: ")
           + c.inscricaoEstadual;
}

QString cashCompanyNameLine(const CashCompany &c)
{
    return companyLine(c);
}

bool typedWholeNumber(const QString &text)
{
    bool ok = false;
    return text.trimmed().toInt(&ok) > 0 && ok;
}

QString checkCopiesAndPage(const QString &copies, const QString &firstPage)
{
    if (!typedWholeNumber(copies))
        return QStringLiteral("A quantidade de vias precisa ser um número inteiro maior que zero.");
    if (!typedWholeNumber(firstPage))
        return QStringLiteral("O número da próxima página precisa ser um número inteiro maior que zero.");
    return {};
}

QString checkCashBookInput(const CashBookInput &input)
{
    if (input.orderNumber.trimmed().isEmpty())
        return QStringLiteral("Informe o número de ordem do livro.");
    return checkCopiesAndPage(input.copies, input.firstPage);
}

CashBook::CashBook(CashBookOptions options, MonthTitles titles)
    : m_options(std::move(options)), m_titles(std::move(titles))
{
}

void CashBook::write(kx::print::TextPrintJob &job) const
{
    using kx::print::TextPageLayout;
    const CashBookOptions &o = m_options;
    setUpCashJob(job, QStringLiteral("Boletim de Caixa"));
    job.open();
    TextPageLayout layout(job);
    layout.setFirstPage(o.firstPage);
    CashPrintWriter w(layout);
    const qint64 yearOpening = toCents(o.opening);
    CashPrintWriter::Totals totals;
    QString monthName;

    layout.setHeader([&](TextPageLayout &l) {
        const bool first = l.firstPage();
        w.textAt(2, QStringLiteral("BOLETIM DE CAIXA    No. ") + StrZero(o.orderNumber.trimmed(), 3) + QString(16, QLatin1Char(' '))
                        + (monthName + QLatin1Char('/') + QString::number(o.year)).leftJustified(15, QLatin1Char(' '), true)
                        + (first ? QStringLiteral("               Pagina: ") : QStringLiteral("                 Pagina: "))
                        + l.pageNumber(4));
        w.textAt(4, companyLine(o.company));
        if (first) {
            w.textAt(5, cashCompanyTaxLine(o.company));
            w.textAt(6, cashCompanyAddressLine(o.company));
            w.textAt(7, cashRule());
            l.setLine(8);
        } else {
            w.textAt(5, cashRule());
            l.setLine(6);
        }
        // The month's opening balance on every page of the month.
        if (totals.opening != 0) {
            w.text(QStringLiteral("SALDO ANTERIOR"));
            w.balance(totals.opening);
            l.skip();
            w.rule();
            l.skip();
        }
        w.text(QStringLiteral("DD/MM HISTORICO                                    ENTRADA         SAIDA         SALDO    "));
        l.skip();
        w.text(QStringLiteral("===== ======================================== ------------- ------------- ---------------"));
        l.skip();
    });

    for (int copy = 0; copy < o.copies; ++copy) {
        totals = {};
        totals.opening = yearOpening;
        bool copyStarted = false;
        // A month starts a page: the first one of a copy under the long heading.
        const auto heading = [&] {
            if (copyStarted)
                layout.newPage();
            else if (copy == 0)
                layout.start();
            else
                layout.startCopy();
            copyStarted = true;
        };
        for (int month = 1; month <= 12; ++month) {
            if (!o.months.at(month - 1))
                continue;
            totals.entries = 0;
            totals.exits = 0;
            monthName = MostraMes(QDate(o.year, month, 15));
            const QList<CashTitle> titles = m_titles(month);
            if (titles.isEmpty()) {
                if (!o.printEmptyMonths)
                    continue;
                heading();
                w.text(QString(30, QLatin1Char(' ')) + QStringLiteral("S E M   M O V I M E N T O"));
                layout.skip(2);
                w.text(QStringLiteral("SALDO ATUAL                                     "));
                w.balance(totals.opening);
                layout.skip();
                w.rule();
                layout.skip();
                continue;
            }
            heading();
            for (const CashTitle &t : titles) {
                layout.newPageIfPast(CashPageLines - 5);
                w.entry(t.paid, t.history, t.kind, toCents(t.paidValue), totals);
            }
            if (totals.entries > 0 || totals.exits > 0) {
                w.totalsBlock(totals);
                totals.opening = totals.balance();
            }
        }
    }
}

} // namespace kx::cash
