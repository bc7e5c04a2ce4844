#include "bookkeeping/ChartListing.h"

#include "common/TextRoutines.h"
#include "platform/db/Query.h"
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
    job.open();

    int highest = 0;
    for (const ListedAccount &a : accounts)
        highest = std::max(highest, a.grade);

    int page = firstPage;
    int line = 0;
    const QString title = Margin + QStringLiteral("LISTAGEM  DO PLANO DE CONTAS                             Ano: ")
                          + QString::number(year);
    auto pageNumber = [&] { return QStringLiteral("        Pag: ") + StrZero(QString::number(page), 4); };
    auto header = [&](bool first) {
        if (first) {
            job.print(3, 1, title + (digitalBook ? QString() : pageNumber()));
            job.print(5, 1, Margin + fit(company.razaoSocial, 60));
            QString cnpj = Margin + QStringLiteral("          CNPJ: ") + company.cpfCnpj;
            if (!company.inscricaoEstadual.isEmpty())
                cnpj += QStringLiteral("     INSC. ESTADUAL: ") + company.inscricaoEstadual;
            job.print(6, 1, cnpj);
            job.print(8, 1, Margin + QStringLiteral("Endereco: ") + company.endereco + QStringLiteral(", ")
                                + company.numero + QStringLiteral(" - ") + company.complemento
                                + QStringLiteral(" - "));
            job.print(9, 1, Margin + QString(10, QLatin1Char(' ')) + fit(company.bairro, 33) + QStringLiteral(" - ")
                                + fit(company.cidade, 23) + QStringLiteral(" - ") + fit(company.estado, 14)
                                + QStringLiteral(" - ") + fit(company.cep, 10));
            line = 9;
        } else {
            job.newPage();
            job.print(3, 1, title + pageNumber());
            job.print(4, 1, Margin + company.razaoSocial);
            line = 4;
        }
        line += 2;
        job.print(line++, 1, Margin + QStringLiteral("Conta                Título da Conta                                   "
                                                     "Cod.Reduzido"));
        job.print(line, 1, Margin + QString(84, QLatin1Char('-')));
        line += 2;
        ++page;
    };

    header(true);
    ListingCounts counts;
    for (const ListedAccount &a : accounts) {
        if (line > PageLines - 5)
            header(false);
        const bool analytic = a.grade >= highest;
        job.print(line, 1, Margin + a.code.left(20));
        job.print(line, 7 + (analytic ? 17 : 14) + a.grade, Margin + a.title.left(40));
        if (!a.reduz.trimmed().isEmpty())
            job.print(line, 79, a.reduz.left(6));
        ++line;
        ++(analytic ? counts.analytic : counts.synthetic);
    }
    // The totals are never split from one another across pages.
    if (line + 6 > PageLines)
        header(false);
    ++line;
    job.print(line++, 1, Margin + QString(84, QLatin1Char('=')));
    job.print(line++, 1, Margin + QStringLiteral("Total de Contas Analíticas ==> ") + QString::number(counts.analytic));
    job.print(line++, 1, Margin + QStringLiteral("Total de Contas Sintéticas ==> ") + QString::number(counts.synthetic));
    job.print(line++, 1, Margin + QStringLiteral("Total de Contas =============> ")
                             + QString::number(counts.analytic + counts.synthetic));
    job.print(line, 1, Margin + QString(84, QLatin1Char('=')));
    return counts;
}

} // namespace kx::chart
