#include "bookkeeping/HistoricoListing.h"

#include "bookkeeping/TextReportOutput.h"
#include "common/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrintJob.h"
#include "platform/sys/Clock.h"

namespace kx::chart {

namespace {
constexpr int PageLines = 88;
constexpr int PageColumns = 96;
constexpr int CodeColumn = 1;
constexpr int DebitColumn = 9;
constexpr int CreditColumn = 32;
constexpr int TextColumn = 55;
// Lines left free at the foot of each page.
constexpr int FootLines = 4;

QString joined(const QStringList &parts, const QString &separator)
{
    QStringList filled;
    for (const QString &p : parts)
        if (!p.trimmed().isEmpty())
            filled << p.trimmed();
    return filled.join(separator);
}
} // namespace

std::vector<ListedDescription> loadListedDescriptions(const kx::bookkeeping::Ledger &ledger)
{
    Query q(ledger.database, ledger.transaction);
    q.setSql(QStringLiteral("select COD_HIST, CONTAD, CONTAC, HISTORICO from C_HISTORICO "
                            "where COD_EMP = :emp and COD_LOTE = 'NNN' order by COD_HIST"));
    q.setParam(QStringLiteral("emp"), ledger.company);
    std::vector<ListedDescription> rows;
    for (q.open(); !q.eof(); q.next())
        rows.push_back({q.asString(QStringLiteral("COD_HIST")).trimmed(), q.asString(QStringLiteral("CONTAD")).trimmed(),
                        q.asString(QStringLiteral("CONTAC")).trimmed(),
                        q.asString(QStringLiteral("HISTORICO")).trimmed()});
    return rows;
}

DescriptionListingCompany loadDescriptionListingCompany(const kx::bookkeeping::Ledger &ledger)
{
    DescriptionListingCompany c;
    c.company = loadListingCompany(ledger);
    Query q(ledger.database, ledger.transaction);
    q.setSql(QStringLiteral("select TELEFONES, FAX, EMAIL from O_EMPRESA where COD_EMP = :emp"));
    q.setParam(QStringLiteral("emp"), ledger.company);
    q.open();
    if (!q.eof()) {
        c.telefones = q.asString(QStringLiteral("TELEFONES")).trimmed();
        c.fax = q.asString(QStringLiteral("FAX")).trimmed();
        c.email = q.asString(QStringLiteral("EMAIL")).trimmed();
    }
    return c;
}

void writeHistoricoListing(kx::print::TextPrintJob &job, const DescriptionListingCompany &company,
                           const QDate &today, const std::vector<ListedDescription> &descriptions)
{
    job.setLinesPerPage(PageLines);
    job.setColumns(PageColumns);
    job.open();

    const ListingCompany &c = company.company;
    int page = 0;
    int line = 0;
    auto header = [&] {
        if (page > 0)
            job.newPage();
        ++page;
        job.print(2, 1, QStringLiteral("LISTA  DE HISTORICOS"));
        job.print(2, 61, QStringLiteral("Data: ") + today.toString(QStringLiteral("dd/MM/yyyy")));
        job.print(2, 83, QStringLiteral("Pág: ") + StrZero(QString::number(page), 4));
        job.print(4, 1, c.razaoSocial.left(PageColumns));
        job.print(5, 1, joined({c.endereco + (c.numero.isEmpty() ? QString() : QStringLiteral(", ") + c.numero),
                                c.complemento, c.bairro},
                               QStringLiteral(" - "))
                            .left(PageColumns));
        job.print(6, 1, joined({c.cidade, c.estado, c.cep}, QStringLiteral(" - ")).left(PageColumns));
        job.print(7, 1, (QStringLiteral("Tel.: ") + company.telefones + QStringLiteral("   Fax.: ") + company.fax
                         + QStringLiteral("   E-Mail.: ") + company.email)
                            .left(PageColumns));
        job.print(8, 1, QStringLiteral("CPF/CNPJ: ") + c.cpfCnpj);
        job.print(10, CodeColumn, QStringLiteral("C.Hist."));
        job.print(10, DebitColumn, QStringLiteral("Conta Déb."));
        job.print(10, CreditColumn, QStringLiteral("Conta Créd."));
        job.print(10, TextColumn, QStringLiteral("Descrição"));
        job.print(11, 1, QString(PageColumns - 1, QLatin1Char('-')));
        line = 12;
    };

    header();
    for (const ListedDescription &d : descriptions) {
        if (line > PageLines - FootLines)
            header();
        job.print(line, CodeColumn, d.code.left(3));
        job.print(line, DebitColumn, d.debit.left(22));
        job.print(line, CreditColumn, d.credit.left(22));
        job.print(line, TextColumn, d.text.left(40));
        ++line;
    }
}

void previewHistoricoListing(const kx::bookkeeping::Ledger &ledger)
{
    kx::bookkeeping::previewTextReport(QStringLiteral("Lista de Históricos"), [&](kx::print::TextPrintJob &job) {
        job.setFoldAccents(TextoImpressora(QStringLiteral("Í")) != QLatin1String("Í"));
        writeHistoricoListing(job, loadDescriptionListingCompany(ledger), kx::clock::today(),
                              loadListedDescriptions(ledger));
    });
}

} // namespace kx::chart
