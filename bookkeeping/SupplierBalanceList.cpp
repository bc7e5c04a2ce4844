#include "bookkeeping/SupplierBalanceList.h"

#include "common/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/print/TextPageLayout.h"
#include "platform/print/TextPrintJob.h"

namespace kx::bookkeeping {

namespace {

const QString MarginSuppliers = QString(11, QLatin1Char(' '));
constexpr int LastListLine = 84;

PartyRecord partyFrom(const Query &q)
{
    auto v = [&q](const char *c) { return q.asString(QString::fromLatin1(c)); };
    return {v("RAZAO_SOCIAL"), v("CPF_CNPJ"), v("INSCRICAO_ESTADUAL"), v("ENDERECO"), v("NUMERO"),
            v("COMPLEMENTO"), v("BAIRRO"), v("CIDADE"), v("ESTADO"), v("CEP")};
}

} // namespace

QList<SupplierAccount> supplierAccounts(const Ledger &ledger, int highestGrade)
{
    Query q(ledger.database, ledger.transaction);
    q.setSql(QStringLiteral("select P.N_CONTA, P.TITULO, P.GRAU, A.ID, A.S_ATU_12 from C_PLANO P "
                            "left outer join C_PLANOAUX A on A.COD_EMP = P.COD_EMP and A.N_CONTA = P.N_CONTA "
                            "and A.ANO = :ano where P.COD_EMP = :emp order by P.N_CONTA"));
    q.setParam(QStringLiteral("emp"), ledger.company);
    q.setParam(QStringLiteral("ano"), ledger.year);
    q.open();
    QList<SupplierAccount> run;
    bool inRun = false;
    for (; !q.eof(); q.next()) {
        const int grade = q.asInteger(QStringLiteral("GRAU"));
        const QString code = q.asString(QStringLiteral("N_CONTA")).trimmed();
        if (!inRun) {
            inRun = grade == highestGrade && code.startsWith(QLatin1Char('2'));
            if (!inRun)
                continue;
        } else if (grade != highestGrade || !code.startsWith(QLatin1Char('2'))) {
            // A chart without synthetic accounts between the groups must not
            // run on into the results.
            break;
        }
        run << SupplierAccount{code, q.asString(QStringLiteral("TITULO")), !q.isNull(QStringLiteral("ID")),
                               amount(q.value(QStringLiteral("S_ATU_12")))};
    }
    return run;
}

QList<PartyRecord> readSuppliers(const Ledger &ledger)
{
    Query q(ledger.database, ledger.transaction);
    q.setSql(QStringLiteral("select * from F_FORNECEDOR where cod_emp = :emp order by razao_social"));
    q.setParam(QStringLiteral("emp"), ledger.company);
    q.open();
    QList<PartyRecord> list;
    for (; !q.eof(); q.next())
        list << partyFrom(q);
    return list;
}

QString supplierAddressLine(const PartyRecord &p)
{
    auto cut = [](const QString &text, int n) { return text.left(n).trimmed(); };
    return QStringLiteral("Endereco: ") + p.address.trimmed() + QStringLiteral(", ") + p.number.trimmed()
           + QStringLiteral(" - ") + p.complement.trimmed() + QStringLiteral(" - ") + cut(p.district, 33)
           + QStringLiteral(" - ") + cut(p.city, 23) + QStringLiteral(" - ") + cut(p.state, 14)
           + QStringLiteral(" - ") + cut(p.zip, 10);
}

void setUpSupplierListJob(kx::print::TextPrintJob &job)
{
    job.setLinesPerPage(88);
    job.setLinesPerInch(8);
    job.setColumns(160);
    job.setCharsPerInch(20);
}

void writeSupplierList(kx::print::TextPrintJob &job, const SupplierListInput &in)
{
    kx::print::TextPageLayout layout(job);
    layout.setTopLine(2);
    layout.setHeader([&](kx::print::TextPageLayout &) {
        const PartyRecord &c = in.company;
        layout.put(MarginSuppliers + c.name.leftJustified(50, QLatin1Char(' '), true)
                   + QStringLiteral("         LISTA DE FORNECEDORE COM SALDO         Ano: ") + QString::number(in.year)
                   + QStringLiteral("         Pagina: ") + layout.pageNumber());
        QString ids = QStringLiteral("                            CNPJ: ") + c.cnpj;
        if (!c.stateRegistration.trimmed().isEmpty())
            ids += QStringLiteral("                     INSCRICAO ESTADUAL: ") + c.stateRegistration;
        layout.put(MarginSuppliers + ids);
        layout.put(MarginSuppliers + supplierAddressLine(c));
        layout.put(MarginSuppliers + QString(128, QLatin1Char('=')));
        layout.put(MarginSuppliers + QStringLiteral("RAZÃO SOCIAL / ENDEREÇO") + QString(97, QLatin1Char(' ')) + QStringLiteral("SALDO"));
        layout.put(MarginSuppliers + QString(128, QLatin1Char('-')));
    });
    for (int copy = 1; copy <= in.copies; ++copy) {
        // Each copy starts on a page of its own; the pages are numbered on.
        layout.newPage();
        for (const SupplierAccount &account : in.accounts) {
            if (!account.hasBalanceRow)
                continue;
            layout.newPageIfPast(LastListLine);
            if (roundCents(account.balance) == 0)
                continue;
            const QString title = account.title.trimmed().toUpper();
            const auto supplier = std::find_if(in.suppliers.cbegin(), in.suppliers.cend(),
                                               [&](const PartyRecord &s) { return s.name.trimmed() == title; });
            if (supplier != in.suppliers.cend()) {
                layout.put((MarginSuppliers + supplier->name.leftJustified(40, QLatin1Char(' '), true)
                            + QStringLiteral("     CNPJ: ") + supplier->cnpj + QStringLiteral("     INSCRICAO ESTADUAL: ")
                            + supplier->stateRegistration)
                               .left(117));
                layout.place(1, (MarginSuppliers + supplierAddressLine(*supplier)).left(117));
            } else {
                layout.place(1, MarginSuppliers + account.title);
            }
            layout.place(120, NumberField(std::abs(account.balance), 15, 20).trimmed().rightJustified(18)
                                  + (account.balance > 0 ? QStringLiteral(" D") : QStringLiteral(" C")));
            layout.skip(2);
        }
    }
    if (!layout.started())
        job.open();
}

} // namespace kx::bookkeeping
