#include "bookkeeping/ChartListing.h"

#include "platform/db/Query.h"
#include "platform/print/TextPageLayout.h"
#include "platform/print/TextPrintJob.h"

#include <algorithm>

namespace kx::chart {

namespace {
constexpr int PageLines = 88;
constexpr int PageColumns = 96;
const QString Margin(7, QLatin1Char(' '));

QString fit(const QString &text, int width)
{
    return text.trimmed().leftJustified(width, QLatin1Char(' '), true);
}
} // namespace

std::vector<ListedAccount> loadListedAccounts(const kx::bookkeeping::Ledger &ledger, bool byTitle)
{
    Query q(ledger.database, ledger.transaction);
    q.setSql(QStringLiteral("select N_CONTA, TITULO, REDUZ, GRAU from C_PLANO where COD_EMP = :emp order by ")
             + (byTitle ? QStringLiteral("TITULO, N_CONTA") : QStringLiteral("N_CONTA")));
    q.setParam(QStringLiteral("emp"), ledger.company);
    std::vector<ListedAccount> accounts;
    for (q.open(); !q.eof(); q.next())
        accounts.push_back({q.asString(QStringLiteral("N_CONTA")), q.asString(QStringLiteral("TITULO")),
                            q.asString(QStringLiteral("REDUZ")), q.asInteger(QStringLiteral("GRAU"))});
    return accounts;
}

ListingCompany loadListingCompany(const kx::bookkeeping::Ledger &ledger)
{
    Query q(ledger.database, ledger.transaction);
    q.setSql(QStringLiteral("select RAZAO_SOCIAL, CPF_CNPJ, INSCRICAO_ESTADUAL, ENDERECO, NUMERO, COMPLEMENTO, "
                            "BAIRRO, CIDADE, ESTADO, CEP from O_EMPRESA where COD_EMP = :emp"));
    q.setParam(QStringLiteral("emp"), ledger.company);
    q.open();
    ListingCompany c;
    if (q.eof())
        return c;
    auto text = [&](const char *column) { return q.asString(QString::fromLatin1(column)).trimmed(); };
    c.razaoSocial = text("RAZAO_SOCIAL");
    c.cpfCnpj = text("CPF_CNPJ");
    c.inscricaoEstadual = text("INSCRICAO_ESTADUAL");
    c.endereco = text("ENDERECO");
    c.numero = text("NUMERO");
    c.complemento = text("COMPLEMENTO");
    c.bairro = text("BAIRRO");
    c.cidade = text("CIDADE");
    c.estado = text("ESTADO");
    c.cep = text("CEP");
    return c;
}

ListingCounts writeChartListing(kx::print::TextPrintJob &job, const ListingCompany &company, int year,
                                const std::vector<ListedAccount> &accounts, int firstPage, bool digitalBook)
{
    job.setLinesPerPage(PageLines);
    job.setColumns(PageColumns);

    int highest = 0;
    for (const ListedAccount &a : accounts)
        highest = std::max(highest, a.grade);

    kx::print::TextPageLayout layout(job);
    layout.setTopLine(3);
    layout.setFirstPage(firstPage);
    const QString title = Margin + QStringLiteral("LISTAGEM  DO PLANO DE CONTAS                             Ano: ")
                          + QString::number(year);
    const QString pageNumber = QStringLiteral("        Pag: ");
    layout.setHeader([&](kx::print::TextPageLayout &page) {
        if (page.firstPage()) {
            page.put(title + (digitalBook ? QString() : pageNumber + page.pageNumber()));
            page.skip();
            page.put(Margin + fit(company.razaoSocial, 60));
            QString cnpj = Margin + QStringLiteral("          CNPJ: ") + company.cpfCnpj;
            if (!company.inscricaoEstadual.isEmpty())
                cnpj += QStringLiteral("     INSC. ESTADUAL: ") + company.inscricaoEstadual;
            page.put(cnpj);
            page.skip();
            page.put(Margin + QStringLiteral("Endereco: ") + company.endereco + QStringLiteral(", ") + company.numero
                     + QStringLiteral(" - ") + company.complemento + QStringLiteral(" - "));
            page.put(Margin + QString(10, QLatin1Char(' ')) + fit(company.bairro, 33) + QStringLiteral(" - ")
                     + fit(company.cidade, 23) + QStringLiteral(" - ") + fit(company.estado, 14)
                     + QStringLiteral(" - ") + fit(company.cep, 10));
        } else {
            page.put(title + pageNumber + page.pageNumber());
            page.put(Margin + company.razaoSocial);
        }
        page.skip();
        page.put(Margin + QStringLiteral("Conta                Título da Conta                                   "
                                         "Cod.Reduzido"));
        page.put(Margin + QString(84, QLatin1Char('-')));
        page.skip();
    });

    layout.start();
    ListingCounts counts;
    for (const ListedAccount &a : accounts) {
        layout.newPageIfPast(PageLines - 5);
        const bool analytic = a.grade >= highest;
        layout.place(1, Margin + a.code.left(20));
        layout.place(7 + (analytic ? 17 : 14) + a.grade, Margin + a.title.left(40));
        if (!a.reduz.trimmed().isEmpty())
            layout.place(79, a.reduz.left(6));
        layout.skip();
        ++(analytic ? counts.analytic : counts.synthetic);
    }
    // The totals are never split from one another across pages.
    layout.keepTogether(6);
    layout.skip();
    layout.put(Margin + QString(84, QLatin1Char('=')));
    layout.put(Margin + QStringLiteral("Total de Contas Analíticas ==> ") + QString::number(counts.analytic));
    layout.put(Margin + QStringLiteral("Total de Contas Sintéticas ==> ") + QString::number(counts.synthetic));
    layout.put(Margin + QStringLiteral("Total de Contas =============> ")
               + QString::number(counts.analytic + counts.synthetic));
    layout.put(Margin + QString(84, QLatin1Char('=')));
    return counts;
}

} // namespace kx::chart
