#include "bookkeeping/HistoricoListing.h"

#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/report/BandedReport.h"
#include "platform/report/ReportDocument.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DialogService.h"

namespace kx::chart {

namespace {
using kx::report::ReportDocument;

// Column lefts, in 1/96 inch from the left margin: the accounts take up to
// 22 characters, the text up to 40.
constexpr double CodeX = 0;
constexpr double DebitX = 50;
constexpr double CreditX = 210;
constexpr double TextX = 370;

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

void buildHistoricoListing(ReportDocument &document, const DescriptionListingCompany &company, const QDate &today,
                           const std::vector<ListedDescription> &descriptions)
{
    using namespace kx::report;
    CountSource rows(int(descriptions.size()));
    BandedReport report(document);
    const double width = report.bodyWidth();
    const ListingCompany &c = company.company;

    ReportFont title;
    title.height = 16;
    title.bold = true;
    ReportFont name;
    name.bold = true;
    ReportFont plain;
    plain.height = 10;
    ReportFont caption = plain;
    caption.bold = true;

    Band &header = report.addBand(BandType::Header, 122, QStringLiteral("cabecalho"));
    header.draw = [&](ReportDocument &d) {
        d.text(0, 0, QStringLiteral("LISTA  DE HISTORICOS"), title);
        d.text(width, 0, QStringLiteral("Data: ") + today.toString(QStringLiteral("dd/MM/yyyy")), plain,
               TextAlign::Right);
        d.text(width, 16, QStringLiteral("Pág: ") + QString::number(report.pageNumber()), plain, TextAlign::Right);
        d.text(0, 30, c.razaoSocial, name);
        d.text(0, 48, joined({c.endereco + (c.numero.trimmed().isEmpty() ? QString() : QStringLiteral(", ") + c.numero),
                              c.complemento, c.bairro},
                             QStringLiteral(" - ")),
               plain);
        d.text(0, 62, joined({c.cidade, c.estado, c.cep}, QStringLiteral(" - ")), plain);
        d.text(0, 76, QStringLiteral("Tel.: ") + company.telefones, plain);
        d.text(240, 76, QStringLiteral("Fax.: ") + company.fax, plain);
        d.text(440, 76, QStringLiteral("E-Mail.: ") + company.email, plain);
        d.text(0, 90, QStringLiteral("CPF/CNPJ: ") + c.cpfCnpj, plain);
        d.line(QPointF(0, 112), QPointF(width, 112), 1.5);
    };

    Band &columns = report.addBand(BandType::ColumnHeader, 22, QStringLiteral("colunas"));
    columns.draw = [&](ReportDocument &d) {
        d.text(CodeX, 2, QStringLiteral("C.Hist."), caption);
        d.text(DebitX, 2, QStringLiteral("Conta Déb."), caption);
        d.text(CreditX, 2, QStringLiteral("Conta Créd."), caption);
        d.text(TextX, 2, QStringLiteral("Descrição"), caption);
        d.line(QPointF(0, 18), QPointF(width, 18));
    };

    report.setMaster(&rows);
    Band &detail = report.addBand(BandType::Detail, 15, QStringLiteral("historico"));
    detail.draw = [&](ReportDocument &d) {
        const ListedDescription &h = descriptions.at(rows.index());
        d.text(CodeX, 1, h.code, plain);
        d.text(DebitX, 1, h.debit, plain);
        d.text(CreditX, 1, h.credit, plain);
        d.text(TextX, 1, h.text, plain);
    };

    report.run();
}

ReportDocument historicoListing(const kx::bookkeeping::Ledger &ledger)
{
    ReportDocument document;
    buildHistoricoListing(document, loadDescriptionListingCompany(ledger), kx::clock::today(),
                          loadListedDescriptions(ledger));
    return document;
}

void previewHistoricoListing(const kx::bookkeeping::Ledger &ledger)
{
    try {
        historicoListing(ledger).preview(QStringLiteral("Lista de Históricos"));
    } catch (const DbError &e) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Error, e.message());
    }
}

} // namespace kx::chart
