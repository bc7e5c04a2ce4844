#include "cash/CashFlowLists.h"

#include "cash/CashList.h"
#include "cash/CashLists.h"
#include "cash/CashPrintLine.h"
#include "data/UDados.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/report/BandedReport.h"
#include "platform/report/ReportDocument.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DialogService.h"

namespace kx::cash {

namespace {

using kx::report::Band;
using kx::report::BandType;
using kx::report::ReportDocument;
using kx::report::ReportFont;
using kx::report::TextAlign;

} // namespace

kx::data::ConsultaSql cashFlowQuery(const CashReportContext &c)
{
    QString receivableName, join;
    if (c.officeMode) {
        receivableName = QStringLiteral("O_EMPRESA.RAZAO_SOCIAL");
        join = QStringLiteral("left join O_EMPRESA on O_EMPRESA.COD_EMP = X_CPR.COD_CLIENTE ");
    } else if (c.condominium) {
        receivableName = QStringLiteral("M_APARTAMENTO.RAZAO_SOCIAL");
        join = QStringLiteral("left join M_APARTAMENTO on M_APARTAMENTO.NUMAPT = X_CPR.NUMAPT "
                              "and M_APARTAMENTO.COD_EMP = :emp ");
    } else {
        receivableName = QStringLiteral("F_CLIENTE.RAZAO_SOCIAL");
        join = QStringLiteral("left join F_CLIENTE on F_CLIENTE.COD_CLIENTE = X_CPR.COD_CLIENTE "
                              "and F_CLIENTE.COD_EMP = :emp ");
    }
    kx::data::ConsultaSql q;
    q.sql = QStringLiteral("select X_CPR.ID_CPR, X_CPR.COD_TIPO_LAN, X_CPR.VENCIMENTO, X_CPR.NUM_DOCUMENTO, "
                           "X_CPR.HISTORICO, X_CPR.VALOR, X_CPR.COD_CLIENTE, X_CPR.COD_FORNECEDOR, X_CPR.NUMAPT, "
                           "case when X_CPR.COD_TIPO_LAN = 'P' then F_FORNECEDOR.RAZAO_SOCIAL else ")
            + receivableName + QStringLiteral(" end as CONTRAPARTE from X_CPR ") + join
            + QStringLiteral("left join F_FORNECEDOR on F_FORNECEDOR.COD_FORNECEDOR = X_CPR.COD_FORNECEDOR "
                             "and F_FORNECEDOR.COD_EMP = :emp "
                             "where X_CPR.COD_EMP = :cash and X_CPR.DATA_PAGAMENTO is null ");
    q.params = {{QStringLiteral("cash"), c.cashCompany()}, {QStringLiteral("emp"), c.company}};
    if (narrowsCostCentre(c.costCentre)) {
        q.sql += QStringLiteral("and X_CPR.COD_CCUSTO = :ccusto ");
        q.params.insert(QStringLiteral("ccusto"), c.costCentre.trimmed());
    }
    q.sql += QStringLiteral("order by X_CPR.VENCIMENTO, X_CPR.NUM_DOCUMENTO, X_CPR.ID_CPR");
    return q;
}

QList<CashTitle> loadCashFlow(Database *db, Transaction *tr, const CashReportContext &context)
{
    return readCashTitles(db, tr, cashFlowQuery(context));
}

void buildCashFlow(ReportDocument &document, const CashCompany &company, const QDate &today,
                   const QList<CashTitle> &titles)
{
    using namespace kx::report;
    // An empty flow prints nothing.
    if (titles.isEmpty())
        return;
    CountSource rows(int(titles.size()));
    BandedReport report(document);
    const double width = report.bodyWidth();
    const double payX = 520, receiveX = 620;
    addCashListHeading(report, company, QStringLiteral("FLUXO DE CAIXA"), today, QString());
    report.setMaster(&rows);
    const auto current = [&]() -> const CashTitle & { return titles.at(rows.index()); };
    const auto payable = [](const CashTitle &t) { return t.kind == QLatin1String("P"); };

    qint64 dayPay = 0, dayReceive = 0, totalPay = 0, totalReceive = 0;
    QDate day;
    Band &columns = report.addBand(BandType::ColumnHeader, 20, QStringLiteral("colunas"));
    columns.draw = [&](ReportDocument &d) {
        const ReportFont bold = cashListFont(true);
        d.text(0, 2, QStringLiteral("Doc."), bold);
        d.text(70, 2, QStringLiteral("Cliente/Fornecedor"), bold);
        d.text(260, 2, QStringLiteral("Histórico"), bold);
        d.text(payX, 2, QStringLiteral("Valor a Pag."), bold, TextAlign::Right);
        d.text(receiveX, 2, QStringLiteral("Valor a Rec."), bold, TextAlign::Right);
        d.text(width, 2, QStringLiteral("Disponível"), bold, TextAlign::Right);
        d.line(QPointF(0, 17), QPointF(width, 17));
    };
    kx::report::ReportGroup &days = report.addGroup([&] { return QVariant(current().due); });
    Band &dayHeader = days.addHeader(18, QStringLiteral("vencimento"));
    dayHeader.beforePrint = [&](Band &) {
        day = current().due;
        return true;
    };
    dayHeader.draw = [&](ReportDocument &d) {
        d.text(0, 2, QStringLiteral("Data de Vencimento: ") + day.toString(QStringLiteral("dd/MM/yyyy")), cashListFont(true));
    };
    Band &detail = report.addBand(BandType::Detail, 15, QStringLiteral("titulo"));
    detail.beforePrint = [&](Band &) {
        const qint64 v = toCents(current().value);
        if (payable(current())) {
            dayPay += v;
            totalPay += v;
        } else {
            dayReceive += v;
            totalReceive += v;
        }
        return true;
    };
    detail.draw = [&](ReportDocument &d) {
        const CashTitle &t = current();
        const ReportFont plain = cashListFont();
        const qint64 v = toCents(t.value);
        d.text(0, 1, t.document.trimmed(), plain);
        d.text(70, 1, t.counterpartName.left(30), plain);
        d.text(260, 1, t.history.trimmed().left(36), plain);
        if (v > 0)
            d.text(payable(t) ? payX : receiveX, 1, cashListAmount(v), plain, TextAlign::Right);
        d.text(width, 1, cashListAmount(totalReceive - totalPay), cashListFont(true), TextAlign::Right);
    };
    days.addFooter(22, QStringLiteral("totalDia")).draw = [&](ReportDocument &d) {
        const ReportFont bold = cashListFont(true);
        d.text(260, 2, QStringLiteral("Total do Dia --->"), bold);
        d.text(payX, 2, cashListAmount(dayPay), bold, TextAlign::Right);
        d.text(receiveX, 2, cashListAmount(dayReceive), bold, TextAlign::Right);
        d.line(QPointF(0, 19), QPointF(width, 19), 1, true);
        dayPay = 0;
        dayReceive = 0;
    };
    report.addBand(BandType::Footer, 22, QStringLiteral("rodape")).draw = [&](ReportDocument &d) {
        const ReportFont bold = cashListFont(true);
        d.line(QPointF(0, 2), QPointF(width, 2), 1.5);
        d.text(260, 5, QStringLiteral("Total Geral --->"), bold);
        d.text(payX, 5, cashListAmount(totalPay), bold, TextAlign::Right);
        d.text(receiveX, 5, cashListAmount(totalReceive), bold, TextAlign::Right);
        d.text(width, 5, cashListAmount(totalReceive - totalPay), bold, TextAlign::Right);
    };
    report.run();
}

QList<CashHistoryRow> loadCashHistories(Database *db, Transaction *tr, int cashCompany)
{
    Query q(db, tr);
    q.setSql(QStringLiteral("select COD_HIST, HISTORICO, RP from X_CHI where COD_EMP = :emp and COD_LOTE = 'NNN' "
                            "order by COD_CONTA, COD_HIST"));
    q.setParam(QStringLiteral("emp"), cashCompany);
    QList<CashHistoryRow> rows;
    for (q.open(); !q.eof(); q.next())
        rows.append({q.asString(QStringLiteral("COD_HIST")), q.asString(QStringLiteral("HISTORICO")),
                     q.asString(QStringLiteral("RP"))});
    return rows;
}

QList<CashChartRow> loadCashChart(Database *db, Transaction *tr, int cashCompany)
{
    Query q(db, tr);
    q.setSql(QStringLiteral("select REDUZ, COD_CONTA, DESCRICAO, COD_IMP_NOTA from X_CAP where COD_EMP = :emp "
                            "order by COD_CONTA"));
    q.setParam(QStringLiteral("emp"), cashCompany);
    QList<CashChartRow> rows;
    for (q.open(); !q.eof(); q.next())
        rows.append({q.asString(QStringLiteral("REDUZ")), q.asString(QStringLiteral("COD_CONTA")),
                     q.asString(QStringLiteral("DESCRICAO")), q.asString(QStringLiteral("COD_IMP_NOTA")).trimmed()});
    return rows;
}

namespace {

// A list of rows of texts under a column header; nothing for no rows.
void buildPlainList(ReportDocument &document, const CashCompany &company, const QDate &today, const QString &title,
                    const QList<QPair<double, QString>> &columns, const QList<QStringList> &rows)
{
    using namespace kx::report;
    if (rows.isEmpty())
        return;
    CountSource source(int(rows.size()));
    BandedReport report(document);
    const double width = report.bodyWidth();
    addCashListHeading(report, company, title, today, QString(), false);
    report.setMaster(&source);
    report.addBand(BandType::ColumnHeader, 20, QStringLiteral("colunas")).draw = [&](ReportDocument &d) {
        for (const auto &[x, caption] : columns)
            d.text(x, 2, caption, cashListFont(true));
        d.line(QPointF(0, 17), QPointF(width, 17));
    };
    report.addBand(BandType::Detail, 15, QStringLiteral("linha")).draw = [&](ReportDocument &d) {
        const QStringList &row = rows.at(source.index());
        for (int i = 0; i < row.size() && i < columns.size(); ++i)
            d.text(columns.at(i).first, 1, row.at(i).trimmed(), cashListFont());
    };
    report.run();
}

} // namespace

void buildCashHistoryList(ReportDocument &document, const CashCompany &company, const QDate &today,
                          const QList<CashHistoryRow> &rows)
{
    QList<QStringList> texts;
    for (const CashHistoryRow &r : rows)
        texts.append({r.code, r.text, r.kind});
    buildPlainList(document, company, today, QStringLiteral("LISTA  DE HISTORICOS DO FINANCEIRO"),
                   {{0, QStringLiteral("C.Hist.")}, {70, QStringLiteral("Descrição")},
                    {400, QStringLiteral("Pagamento/Recebimento")}},
                   texts);
}

void buildCashChartList(ReportDocument &document, const CashCompany &company, const QDate &today,
                        const QList<CashChartRow> &rows)
{
    QList<QStringList> texts;
    for (const CashChartRow &r : rows)
        texts.append({r.reduced, r.code, r.description, r.imported});
    buildPlainList(document, company, today, QStringLiteral("LISTAGEM  DO PLANO DE CONTAS DO FINANCEIRO"),
                   {{0, QStringLiteral("Cd.Reduz.")}, {70, QStringLiteral("Conta")}, {150, QStringLiteral("Descrição")},
                    {560, QStringLiteral("Importa")}},
                   texts);
}

namespace {

void previewCashReport(const QString &caption, const std::function<void(ReportDocument &, const CashReportContext &,
                                                                        const CashCompany &)> &build)
{
    try {
        const CashReportContext context = currentCashReportContext();
        const CashCompany company = loadCashCompany(DM->DB_Main, DM->Tran_Main, context.company);
        ReportDocument document;
        build(document, context, company);
        // An empty report has no page to show.
        if (document.pageCount() > 0)
            document.preview(caption);
    } catch (const DbError &e) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Error, e.message());
    }
}

} // namespace

void previewCashFlow()
{
    previewCashReport(QStringLiteral("Fluxo de Caixa"), [](ReportDocument &d, const CashReportContext &c,
                                                           const CashCompany &company) {
        buildCashFlow(d, company, kx::clock::today(), loadCashFlow(DM->DB_Main, DM->Tran_Main, c));
    });
}

void previewCashHistories()
{
    previewCashReport(QStringLiteral("Lista de Históricos"), [](ReportDocument &d, const CashReportContext &c,
                                                                const CashCompany &company) {
        buildCashHistoryList(d, company, kx::clock::today(), loadCashHistories(DM->DB_Main, DM->Tran_Main, c.cashCompany()));
    });
}

void previewCashChart()
{
    previewCashReport(QStringLiteral("Lista do Plano de Contas"), [](ReportDocument &d, const CashReportContext &c,
                                                                     const CashCompany &company) {
        buildCashChartList(d, company, kx::clock::today(), loadCashChart(DM->DB_Main, DM->Tran_Main, c.cashCompany()));
    });
}

} // namespace kx::cash
