#include "cash/OpenTitlesList.h"

#include "cash/CashList.h"
#include "cash/CashLists.h"
#include "cash/CashPrintLine.h"
#include "platform/report/BandedReport.h"
#include "platform/report/ReportDocument.h"
#include "data/UDados.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DialogService.h"

namespace kx::cash {

namespace {

using kx::report::Band;
using kx::report::BandType;
using kx::report::ReportDocument;
using kx::report::ReportFont;
using kx::report::TextAlign;

// Right edges of the amount columns: value, days, arrears, interest, fine;
// the total at the body's right edge.
constexpr double AmountRight[] = {430, 460, 520, 580, 640};

// Sums of a group, of the whole list.
struct PaySums
{
    int count = 0;
    qint64 value = 0, total = 0;
    void add(const LateCharges &c)
    {
        ++count;
        value += c.value;
        total += c.total();
    }
};

} // namespace

kx::data::ConsultaSql openTitlesQuery(const CashReportContext &c, const OpenListFilter &f)
{
    // The counterpart table, the column it is joined on and the condition of
    // its company, which goes into the join: a title without its row is
    // still owed.
    QString table, join, key;
    if (c.officeMode) {
        table = QStringLiteral("O_EMPRESA");
        key = f.receivables ? QStringLiteral("X_CPR.COD_CLIENTE") : QStringLiteral("X_CPR.COD_FORNECEDOR");
        join = QStringLiteral("left join O_EMPRESA on O_EMPRESA.COD_EMP = ") + key + QLatin1Char(' ');
    } else if (!f.receivables) {
        table = QStringLiteral("F_FORNECEDOR");
        key = QStringLiteral("X_CPR.COD_FORNECEDOR");
        join = QStringLiteral("left join F_FORNECEDOR on F_FORNECEDOR.COD_FORNECEDOR = X_CPR.COD_FORNECEDOR "
                              "and F_FORNECEDOR.COD_EMP = :emp ");
    } else if (c.condominium) {
        table = QStringLiteral("M_APARTAMENTO");
        key = QStringLiteral("X_CPR.NUMAPT");
        join = QStringLiteral("left join M_APARTAMENTO on M_APARTAMENTO.NUMAPT = X_CPR.NUMAPT "
                              "and M_APARTAMENTO.COD_EMP = :emp ");
    } else {
        table = QStringLiteral("F_CLIENTE");
        key = QStringLiteral("X_CPR.COD_CLIENTE");
        join = QStringLiteral("left join F_CLIENTE on F_CLIENTE.COD_CLIENTE = X_CPR.COD_CLIENTE "
                              "and F_CLIENTE.COD_EMP = :emp ");
    }
    kx::data::ConsultaSql q;
    q.sql = QStringLiteral("select X_CPR.ID_CPR, X_CPR.COD_TIPO_LAN, X_CPR.VENCIMENTO, X_CPR.NUM_DOCUMENTO, "
                           "X_CPR.NOSSO_NUM, X_CPR.HISTORICO, X_CPR.VALOR, X_CPR.COD_FORNECEDOR, X_CPR.COD_CCUSTO, ")
            + table + QStringLiteral(".RAZAO_SOCIAL as CONTRAPARTE, X_CPR.COD_CLIENTE, X_CPR.NUMAPT, ") + table
            + QStringLiteral(".CPF_CNPJ as CONTRAPARTE_DOC, coalesce(") + table + QStringLiteral(".ENDERECO, '') || ', ' || ")
            + QStringLiteral("coalesce(") + table + QStringLiteral(".NUMERO, '') || ' - ' || coalesce(") + table
            + QStringLiteral(".COMPLEMENTO, '') as CONTRAPARTE_END, ") + table
            + QStringLiteral(".BAIRRO as CONTRAPARTE_BAIRRO, ") + table
            + QStringLiteral(".CIDADE as CONTRAPARTE_CIDADE, ") + table + QStringLiteral(".ESTADO as CONTRAPARTE_UF, ")
            + table + QStringLiteral(".CEP as CONTRAPARTE_CEP, O_CCUSTO.DESCRICAO as CUSTO ")
            + (table == QLatin1String("F_CLIENTE")
                   ? QStringLiteral(", F_CLIENTE.COD_SERVICO as SERVICO, trim(coalesce(F_CLIENTE.CONTATO, '')) || ' / ' || "
                                    "trim(coalesce(F_CLIENTE.TELEFONE, '')) as CONTATO ")
                   : QString())
            + QStringLiteral("from X_CPR ") + join;
    q.sql += QStringLiteral("left join O_CCUSTO on O_CCUSTO.COD_EMP = X_CPR.COD_EMP and O_CCUSTO.COD_CCUSTO = "
                            "X_CPR.COD_CCUSTO where X_CPR.COD_EMP = :cash and X_CPR.DATA_PAGAMENTO is null "
                            "and X_CPR.COD_TIPO_LAN = :tipo ");
    q.params = {{QStringLiteral("cash"), c.cashCompany()},
                {QStringLiteral("tipo"), f.receivables ? QStringLiteral("R") : QStringLiteral("P")}};
    if (join.contains(QLatin1String(":emp")))
        q.params.insert(QStringLiteral("emp"), c.company);
    if (table == QLatin1String("F_CLIENTE") && !f.includeInactive)
        q.sql += QStringLiteral("and coalesce(F_CLIENTE.ATIVO, 'S') = 'S' ");
    if (f.period) {
        q.sql += QStringLiteral("and X_CPR.VENCIMENTO >= :de and X_CPR.VENCIMENTO < :ate ");
        q.params.insert(QStringLiteral("de"), f.from.startOfDay());
        q.params.insert(QStringLiteral("ate"), f.to.addDays(1).startOfDay());
    }
    if (f.counterpart.isValid()) {
        q.sql += QStringLiteral("and ") + key + QStringLiteral(" = :contra ");
        q.params.insert(QStringLiteral("contra"), table == QLatin1String("M_APARTAMENTO")
                                                      ? QVariant(f.counterpart.toString().trimmed())
                                                      : f.counterpart);
    }
    if (narrowsCostCentre(c.costCentre)) {
        q.sql += QStringLiteral("and X_CPR.COD_CCUSTO = :ccusto ");
        q.params.insert(QStringLiteral("ccusto"), c.costCentre.trimmed());
    }
    switch (f.kind) {
    case OpenListKind::ByCounterpart:
    case OpenListKind::Individual:
    case OpenListKind::Letter:
        q.sql += QStringLiteral("order by 10, ") + key + QStringLiteral(", X_CPR.VENCIMENTO, X_CPR.ID_CPR");
        break;
    case OpenListKind::ByCostCentre:
        q.sql += QStringLiteral("order by X_CPR.COD_CCUSTO, X_CPR.VENCIMENTO, X_CPR.ID_CPR");
        break;
    case OpenListKind::ByDueDate:
        q.sql += QStringLiteral("order by X_CPR.VENCIMENTO, X_CPR.ID_CPR");
        break;
    }
    return q;
}

QList<CashTitle> loadOpenTitles(Database *db, Transaction *tr, const CashReportContext &context,
                              const OpenListFilter &filter)
{
    return readCashTitles(db, tr, openTitlesQuery(context, filter));
}

QDate defaultPayablesStart(const QDate &today, int year)
{
    return QDate(year, today.addDays(12).month(), 1);
}

void buildOpenTitlesList(ReportDocument &document, const OpenListOptions &o, const QList<CashTitle> &titles)
{
    using namespace kx::report;
    CountSource rows(int(titles.size()));
    BandedReport report(document);
    const double width = report.bodyWidth();
    addCashListHeading(report, o.company, o.receivables ? QStringLiteral("CONTAS A RECEBER") : QStringLiteral("CONTAS A PAGAR"),
                       o.today, o.costCentre);
    const QString who = o.receivables ? QStringLiteral("Cliente") : QStringLiteral("Fornecedor");
    // The counterpart's code: the supplier of a payable, the customer (or
    // apartment) of a receivable.
    const auto codeOf = [&o](const CashTitle &t) {
        if (!o.receivables)
            return QString::number(t.supplier);
        return t.apartment.isEmpty() ? QString::number(t.customer) : t.apartment;
    };
    report.setMaster(&rows);
    const auto current = [&]() -> const CashTitle & { return titles.at(rows.index()); };
    const ReportFont plain = cashListFont();
    const ReportFont bold = cashListFont(true);
    const ReportFont small = cashListFont(false, 8);
    const OpenListKind kind = o.kind;

    LateCharges charges;
    PaySums all, outer, inner;
    QString outerName;

    const auto amounts = [&, width](ReportDocument &d, double y, const LateCharges &c, const ReportFont &font) {
        d.text(AmountRight[0], y, cashListAmount(c.value), font, TextAlign::Right);
        // "###": no digit for the due date itself.
        if (c.days.toInt() > 0)
            d.text(AmountRight[1], y, QString::number(c.days.toInt()), font, TextAlign::Right);
        if (c.hasArrears)
            d.text(AmountRight[2], y, cashListAmount(c.arrears), font, TextAlign::Right);
        if (c.hasInterest)
            d.text(AmountRight[3], y, cashListAmount(c.interest), font, TextAlign::Right);
        if (c.hasFine)
            d.text(AmountRight[4], y, cashListAmount(c.fine), font, TextAlign::Right);
        d.text(width, y, cashListAmount(c.total()), font, TextAlign::Right);
    };
    const auto sums = [&, width](ReportDocument &d, double y, const PaySums &s, const ReportFont &font) {
        d.text(AmountRight[0], y, cashListAmount(s.value), font, TextAlign::Right);
        d.text(width, y, cashListAmount(s.total), font, TextAlign::Right);
    };
    const auto countLine = [&](ReportDocument &d, double y, const QString &label, const PaySums &s) {
        d.text(0, y, label, bold);
        d.text(150, y, QString::number(all.count) + QStringLiteral(" Título ( s )"), bold);
        d.text(300, y, QStringLiteral("R$ "), bold);
        sums(d, y, s, bold);
    };

    // Columns named by each list before the amounts.
    QList<QPair<double, QString>> lead;
    switch (kind) {
    case OpenListKind::ByDueDate:
        lead = {{0, QStringLiteral("Vencimento")}, {70, QStringLiteral("NºDoc")}, {130, QStringLiteral("Cód.")},
                {170, who}};
        break;
    case OpenListKind::ByCostCentre:
        lead = {{0, QStringLiteral("N.º Tit")}, {70, QStringLiteral("Cód.")}, {110, who}};
        break;
    case OpenListKind::ByCounterpart:
        lead = {{0, QStringLiteral("N.º Tit")}, {70, QStringLiteral("Nosso Número")},
                {200, QStringLiteral("Data de Vencimento")}};
        break;
    case OpenListKind::Individual:
    case OpenListKind::Letter:
        lead = {{0, QStringLiteral("N.º Tit")}, {70, QStringLiteral("Cód.")}, {200, QStringLiteral("Data de Vencimento")}};
        break;
    }
    const bool letter = kind == OpenListKind::Letter;
    const bool titleColumn = kind == OpenListKind::ByCounterpart || kind == OpenListKind::Individual || letter;
    report.addBand(BandType::ColumnHeader, 20, QStringLiteral("colunas")).draw = [&, lead, titleColumn,
                                                                                  width](ReportDocument &d) {
        for (const auto &[x, caption] : lead)
            d.text(x, 2, caption, bold);
        d.text(AmountRight[0], 2, titleColumn ? QStringLiteral("Valor Titulo") : QStringLiteral("Valor"), bold,
               TextAlign::Right);
        d.text(AmountRight[1], 2, QStringLiteral("Dias"), bold, TextAlign::Right);
        // The receivables by due date name the charges in lower case.
        const bool lower = o.receivables && kind == OpenListKind::ByDueDate;
        d.text(AmountRight[2], 2, lower ? QStringLiteral("Mora") : QStringLiteral("MORA"), bold, TextAlign::Right);
        d.text(AmountRight[3], 2, lower ? QStringLiteral("Juros") : QStringLiteral("JUROS"), bold, TextAlign::Right);
        d.text(AmountRight[4], 2, lower ? QStringLiteral("Multa") : QStringLiteral("MULTA"), bold, TextAlign::Right);
        d.text(width, 2, QStringLiteral("Total "), bold, TextAlign::Right);
        d.line(QPointF(0, 17), QPointF(width, 17));
    };

    // Groups.
    if (kind == OpenListKind::ByDueDate) {
        ReportGroup &days = report.addGroup([&] { return QVariant(current().due); });
        days.addHeader(0).beforePrint = [&](Band &) {
            outer = {};
            return true;
        };
        days.addFooter(18, QStringLiteral("totalDia")).draw = [&](ReportDocument &d) {
            d.text(170, 2, QStringLiteral("Total do Dia --->"), bold);
            sums(d, 2, outer, bold);
        };
    } else if (kind == OpenListKind::ByCostCentre) {
        ReportGroup &centres = report.addGroup([&] { return QVariant(current().costCentre); });
        Band &centre = centres.addHeader(18, QStringLiteral("centro"));
        centre.newPageBefore = true;
        centre.beforePrint = [&](Band &) {
            outer = {};
            outerName = current().costCentre;
            return true;
        };
        centre.draw = [&](ReportDocument &d) {
            d.text(0, 2, QStringLiteral("Centro de Custo: ") + current().costCentre + QStringLiteral("_")
                             + current().costCentreName,
                   bold);
        };
        ReportGroup &days = report.addGroup([&] { return QVariant(current().due); });
        Band &day = days.addHeader(16, QStringLiteral("vencimento"));
        day.beforePrint = [&](Band &) {
            inner = {};
            return true;
        };
        day.draw = [&](ReportDocument &d) {
            d.text(0, 1, QStringLiteral("Vencimento: ") + current().due.toString(QStringLiteral("dd/MM/yyyy")), bold);
        };
        days.addFooter(20, QStringLiteral("subtotalVenc")).draw = [&, width](ReportDocument &d) {
            d.line(QPointF(0, 2), QPointF(width, 2), 1, true);
            d.text(170, 4, QStringLiteral("S-T p/ Venc."), plain);
            sums(d, 4, inner, plain);
        };
        centres.addFooter(20, QStringLiteral("subtotalCentro")).draw = [&, width](ReportDocument &d) {
            d.line(QPointF(0, 2), QPointF(width, 2), 1, true);
            d.text(170, 4, QStringLiteral("S-T p/C.Custo"), plain);
            sums(d, 4, outer, plain);
        };
    } else {
        ReportGroup &people = report.addGroup([&] { return QVariant(codeOf(current())); });
        const bool full = kind == OpenListKind::ByCounterpart;
        Band &person = people.addHeader(full ? 44 : letter ? 46 : 18, QStringLiteral("contraparte"));
        person.beforePrint = [&](Band &) {
            outer = {};
            return true;
        };
        person.draw = [&, full](ReportDocument &d) {
            const CashTitle &t = current();
            if (letter) {
                d.text(0, 2, QStringLiteral("A/C ao ILmo(a) Sr(a) : ") + t.counterpartName, bold);
                d.text(0, 16,
                       QStringLiteral("Prezado cliente e amigo venho por meio desta comunicar - lhe que consta em nossos "
                                      "arquivos os seguintes débitos"),
                       plain);
                d.text(0, 30, QStringLiteral("citados, abaixo :"), plain);
                return;
            }
            if (!full) {
                d.text(0, 2, t.counterpartName, bold);
                return;
            }
            d.text(0, 2, codeOf(t), small);
            d.text(50, 2, t.counterpartName, cashListFont(true, 8));
            d.text(50, 14, t.counterpartAddress, small);
            d.text(50, 26, t.counterpartDocument, small);
        };
        people.addFooter(22, QStringLiteral("subtotal")).draw = [&, width](ReportDocument &d) {
            d.line(QPointF(0, 2), QPointF(width, 2), 1, true);
            countLine(d, 5, QStringLiteral("Sub - Total"), outer);
        };
    }

    const bool twoLines = kind == OpenListKind::ByCostCentre || kind == OpenListKind::Individual || letter;
    Band &detail = report.addBand(BandType::Detail, twoLines ? 28 : 15, QStringLiteral("titulo"));
    detail.beforePrint = [&](Band &) {
        charges = lateCharges(current(), o.company, o.today);
        all.add(charges);
        outer.add(charges);
        inner.add(charges);
        return true;
    };
    detail.draw = [&](ReportDocument &d) {
        const CashTitle &t = current();
        const QString code = codeOf(t);
        const QString date = t.due.toString(QStringLiteral("dd/MM/yyyy"));
        switch (kind) {
        case OpenListKind::ByDueDate:
            d.text(0, 1, date, bold);
            d.text(70, 1, t.document.trimmed(), plain);
            d.text(130, 1, code, plain);
            d.text(170, 1, t.counterpartName.left(28), plain);
            amounts(d, 1, charges, plain);
            break;
        case OpenListKind::ByCostCentre:
            d.text(0, 1, t.document.trimmed(), plain);
            d.text(70, 1, code, plain);
            d.text(110, 1, t.counterpartName.left(30), plain);
            amounts(d, 1, charges, plain);
            d.text(70, 14, t.history.trimmed(), plain);
            break;
        case OpenListKind::ByCounterpart:
            d.text(0, 1, t.document.trimmed(), small);
            d.text(70, 1, t.nossoNum.trimmed(), small);
            d.text(200, 1, date, small);
            amounts(d, 1, charges, small);
            break;
        case OpenListKind::Individual:
        case OpenListKind::Letter:
            d.text(0, 1, t.document.trimmed(), plain);
            d.text(70, 1, code, plain);
            d.text(70, 14, t.nossoNum.trimmed(), plain);
            d.text(200, 1, date, plain);
            amounts(d, 1, charges, plain);
            break;
        }
    };

    if (kind == OpenListKind::ByDueDate || kind == OpenListKind::ByCostCentre) {
        report.addBand(BandType::Summary, 24, QStringLiteral("total")).draw = [&, width](ReportDocument &d) {
            d.line(QPointF(0, 2), QPointF(width, 2), 1.5);
            countLine(d, 6, QStringLiteral("Total Geral"), all);
        };
    } else if (kind == OpenListKind::Individual || letter) {
        report.addBand(BandType::Footer, 90, QStringLiteral("rodape")).draw = [&, width](ReportDocument &d) {
            d.line(QPointF(0, 2), QPointF(width, 2), 1.5);
            countLine(d, 6, QStringLiteral("Total Geral"), all);
            d.text(0, 28,
                   QStringLiteral("Se o seu débito já  houver sido quitado anteriormente favor desconsiderar este aviso "
                                  "obrigado por sua atenção."),
                   cashListFont(false, 9));
            d.text(width / 2, 58, QStringLiteral("_________________________________"), plain, TextAlign::Center);
            d.text(width / 2, 72, QStringLiteral("GERENTE"), plain, TextAlign::Center);
        };
    }
    report.run();
}

void previewOpenTitles(const OpenListFilter &f)
{
    using kx::ui::dialogs;
    using kx::ui::MessageKind;
    if (f.period && (!f.from.isValid() || !f.to.isValid())) {
        dialogs().message(MessageKind::Warning, QStringLiteral("Informe o período com datas válidas (dd/mm/aaaa)."));
        return;
    }
    try {
        const CashReportContext context = currentCashReportContext();
        OpenListOptions o;
        o.receivables = f.receivables;
        o.kind = f.kind;
        o.company = loadCashCompany(DM->DB_Main, DM->Tran_Main, context.company);
        o.costCentre = context.costCentre;
        o.today = kx::clock::today();
        kx::report::ReportDocument document;
        buildOpenTitlesList(document, o, loadOpenTitles(DM->DB_Main, DM->Tran_Main, context, f));
        document.preview(f.receivables ? QStringLiteral("CONTAS A RECEBER") : QStringLiteral("CONTAS A PAGAR"));
    } catch (const DbError &e) {
        dialogs().message(MessageKind::Error, e.message());
    }
}

QString planValueText(double value, const QString &service, const QString &previous)
{
    const QString s = service.leftJustified(14, QLatin1Char(' '));
    qint64 cents = 0;
    if (s.mid(1, 1).trimmed().isEmpty()) {
        cents = toCents(value) - toCents(value * 10 / 100);
    } else if (s.at(0) == QLatin1Char('A')) {
        cents = toCents(value) - 3700;
    } else if (s.at(0) == QLatin1Char('B')) {
        cents = toCents(value) - 2500;
    } else {
        return previous;
    }
    // As wide as the amount: a million is never cut.
    return cashListAmount(cents).rightJustified(10, QLatin1Char(' ')) + QStringLiteral("   ") + s.left(5);
}

void buildPerClientReport(ReportDocument &document, const CashCompany &company, const QList<CashTitle> &titles)
{
    using namespace kx::report;
    CountSource rows(int(titles.size()));
    BandedReport report(document);
    const double width = report.bodyWidth();
    const ReportFont plain = cashListFont();
    const ReportFont bold = cashListFont(true);
    report.setMaster(&rows);
    const auto current = [&]() -> const CashTitle & { return titles.at(rows.index()); };
    report.addBand(BandType::Header, 40, QStringLiteral("cabecalho")).draw = [&, width](ReportDocument &d) {
        d.text(0, 0, QStringLiteral("Contas a Receber"), cashListFont(true, 14));
        d.text(width, 0, QString::number(report.pageNumber()), plain, TextAlign::Right);
        d.text(0, 20, company.razaoSocial.trimmed() + QStringLiteral("  ") + company.cpfCnpj.trimmed(), bold);
    };
    report.addBand(BandType::ColumnHeader, 18, QStringLiteral("colunas")).draw = [&](ReportDocument &d) {
        d.text(0, 2,
               QStringLiteral("N.º Tit        Nosso Numero                     Venc.           Valor      Val.c/Desc     Plano"),
               bold);
    };
    QString plan;
    ReportGroup &clients = report.addGroup([&] { return QVariant(current().customer); });
    Band &client = clients.addHeader(32, QStringLiteral("cliente"));
    client.beforePrint = [&](Band &) {
        // The plan of the customer's first title stands for all of them.
        plan = planValueText(current().value, current().service, plan);
        return true;
    };
    client.draw = [&](ReportDocument &d) {
        const CashTitle &t = current();
        d.text(0, 2, QString::number(t.customer), plain);
        d.text(50, 2, t.counterpartName, bold);
        d.text(400, 2, t.counterpartDocument, plain);
        d.text(50, 16, t.counterpartAddress + QStringLiteral("  ") + t.contact, plain);
    };
    report.addBand(BandType::Detail, 15, QStringLiteral("titulo")).draw = [&](ReportDocument &d) {
        const CashTitle &t = current();
        d.text(0, 1, t.document.trimmed(), plain);
        d.text(90, 1, t.nossoNum.trimmed(), plain);
        d.text(300, 1, t.due.toString(QStringLiteral("dd/MM/yyyy")), plain);
        d.text(460, 1, cashListAmount(toCents(t.value)), plain, TextAlign::Right);
        d.text(480, 1, plan, plain);
    };
    report.run();
}

kx::data::ConsultaSql contractTitlesQuery(const CashReportContext &c, int customer)
{
    kx::data::ConsultaSql q;
    q.sql = QStringLiteral("select X_CPR.ID_CPR, X_CPR.COD_TIPO_LAN, X_CPR.VENCIMENTO, X_CPR.NUM_DOCUMENTO, X_CPR.VALOR, "
                           "X_CPR.COD_CLIENTE, X_CPR.OBSREC, F_CLIENTE.RAZAO_SOCIAL as CONTRAPARTE, "
                           "F_CLIENTE.CPF_CNPJ as CONTRAPARTE_DOC from X_CPR "
                           "join F_CLIENTE on F_CLIENTE.COD_CLIENTE = X_CPR.COD_CLIENTE and F_CLIENTE.COD_EMP = :emp "
                           "where X_CPR.COD_EMP = :emp and X_CPR.COD_CLIENTE = :cliente "
                           "and X_CPR.DATA_PAGAMENTO is null and X_CPR.COD_TIPO_LAN = 'R' and F_CLIENTE.ATIVO = 'S' "
                           "order by X_CPR.VENCIMENTO, X_CPR.ID_CPR");
    q.params = {{QStringLiteral("emp"), c.company}, {QStringLiteral("cliente"), customer}};
    return q;
}

kx::data::ConsultaSql contractProductQuery(int company, const QString &obsrec)
{
    kx::data::ConsultaSql q;
    q.sql = QStringLiteral("select DESCRICAO from F_PRODUTO where COD_EMP = :emp ");
    q.params = {{QStringLiteral("emp"), company}};
    // The note padded to the code's 14 characters: "contains" within a
    // fixed-width code is the same code.
    const QString code = obsrec.trimmed().leftJustified(14, QLatin1Char(' '), true).toUpper().trimmed();
    if (!code.isEmpty()) {
        q.sql += QStringLiteral("and upper(COD_PRODUTO) = :codigo ");
        q.params.insert(QStringLiteral("codigo"), code);
    }
    q.sql += QStringLiteral("order by COD_PRODUTO");
    return q;
}

CustomerContract loadCustomerContract(Database *db, Transaction *tr, const CashReportContext &context, int customer)
{
    CustomerContract out;
    out.titles = readCashTitles(db, tr, contractTitlesQuery(context, customer));
    Query who(db, tr);
    who.setSql(QStringLiteral("select RAZAO_SOCIAL, CPF_CNPJ from F_CLIENTE where COD_EMP = :emp and COD_CLIENTE = :cliente"));
    who.setParams({{QStringLiteral("emp"), context.company}, {QStringLiteral("cliente"), customer}});
    who.open();
    if (!who.eof()) {
        out.customerName = who.asString(QStringLiteral("RAZAO_SOCIAL")).trimmed();
        out.customerDocument = who.asString(QStringLiteral("CPF_CNPJ")).trimmed();
    }
    const kx::data::ConsultaSql product =
        contractProductQuery(context.company, out.titles.isEmpty() ? QString() : out.titles.first().obsrec);
    Query route(db, tr);
    route.setSql(product.sql);
    route.setParams(product.params);
    route.open();
    if (!route.eof())
        out.route = route.asString(QStringLiteral("DESCRICAO")).trimmed();
    return out;
}

void buildCustomerContract(ReportDocument &document, const CashCompany &company, const CustomerContract &contract)
{
    using namespace kx::report;
    CountSource rows(int(contract.titles.size()));
    BandedReport report(document);
    const double width = report.bodyWidth();
    const ReportFont plain = cashListFont();
    const ReportFont bold = cashListFont(true);
    report.setMaster(&rows);
    const auto current = [&]() -> const CashTitle & { return contract.titles.at(rows.index()); };
    qint64 total = 0;
    for (const CashTitle &t : contract.titles)
        total += toCents(t.value);

    report.addBand(BandType::Header, 150, QStringLiteral("cabecalho")).draw = [&, width](ReportDocument &d) {
        if (!company.logo.isNull())
            d.image(QRectF(0, 0, 70, 70), company.logo);
        d.text(80, 0, QStringLiteral("PACOTE DE VIAGENS"), cashListFont(true, 14));
        d.text(80, 22, company.razaoSocial.trimmed(), bold);
        d.text(80, 38, company.cpfCnpj.trimmed(), bold);
        d.text(0, 78, QStringLiteral("Sr(a) : ") + contract.customerName, bold);
        d.text(0, 94, QStringLiteral("Relação de débitos, conforme descrito abaixo:"), plain);
        d.text(0, 112, QStringLiteral("Roteiro :"), bold);
        d.memo(QRectF(60, 112, width - 60, 36), {contract.route}, plain, TextAlign::Justify);
    };
    report.addBand(BandType::ColumnHeader, 18, QStringLiteral("colunas")).draw = [&, width](ReportDocument &d) {
        d.text(0, 2, QStringLiteral("N.º Título"), bold);
        d.text(150, 2, QStringLiteral("Vencimento"), bold);
        d.text(350, 2, QStringLiteral("Valor"), bold, TextAlign::Right);
        d.line(QPointF(0, 16), QPointF(width, 16));
    };
    report.addGroup([&] { return QVariant(current().customer); });
    report.addBand(BandType::Detail, 15, QStringLiteral("titulo")).draw = [&](ReportDocument &d) {
        const CashTitle &t = current();
        d.text(0, 1, t.document.trimmed(), plain);
        d.text(150, 1, t.due.toString(QStringLiteral("dd/MM/yyyy")), plain);
        d.text(350, 1, cashListAmount(toCents(t.value)), plain, TextAlign::Right);
    };
    report.addBand(BandType::Summary, 190, QStringLiteral("fechamento")).draw = [&, width](ReportDocument &d) {
        d.line(QPointF(0, 2), QPointF(width, 2));
        d.text(0, 6, QStringLiteral("Total"), bold);
        // The whole sum: an amount is never cut.
        d.text(350, 6, cashListAmount(total), bold, TextAlign::Right);
        d.memo(QRectF(0, 30, width, 30),
               {QStringLiteral("De acordo com a prestação de serviços relacionados neste contrato, o CONTRATANTE pagará "
                               "a CONTRATADA  os valores acima descritos ")},
               plain, TextAlign::Justify);
        d.text(0, 84, QStringLiteral("______________________________________________________"), plain);
        d.text(0, 98, QStringLiteral("CONTRATANTE: ") + contract.customerName, plain);
        d.text(0, 112, QStringLiteral("CPF : ") + contract.customerDocument, plain);
        d.text(0, 144, QStringLiteral("______________________________________________________"), plain);
        d.text(0, 158, QStringLiteral("CONTRATADA : ") + company.razaoSocial.trimmed(), plain);
        d.text(0, 172, QStringLiteral("CNPJ : ") + company.cpfCnpj.trimmed(), plain);
    };
    report.run();
}

DuePeriod defaultReceivablesPeriod(const QDate &today)
{
    const QDate start = today.addDays(-360);
    return {QDate(start.year(), start.month(), 1), QDate(today.year(), today.month(), 1).addDays(-1)};
}

QString checkStatementSearch(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return QStringLiteral("Escolha o cliente e depois retorne");
    if (!t.at(0).isDigit())
        return QStringLiteral("O código do cliente precisa ser numérico");
    return {};
}

kx::data::ConsultaSql statementQuery(const CashReportContext &c, const StatementFilter &f)
{
    kx::data::ConsultaSql q;
    q.sql = QStringLiteral("select ID_CPR, NUM_DOCUMENTO, VENCIMENTO, VALOR, DATA_PAGAMENTO, VALOR_PAGO from X_CPR "
                           "where COD_EMP = :cash and COD_CLIENTE = :cliente and COD_TIPO_LAN = 'R' ");
    q.params = {{QStringLiteral("cash"), c.cashCompany()}, {QStringLiteral("cliente"), f.customer}};
    if (f.period) {
        q.params.insert(QStringLiteral("de"), f.from.startOfDay());
        q.params.insert(QStringLiteral("ate"), f.to.addDays(1).startOfDay());
        const QString due = QStringLiteral("(VENCIMENTO >= :de and VENCIMENTO < :ate)");
        const QString paid = QStringLiteral("(DATA_PAGAMENTO >= :de and DATA_PAGAMENTO < :ate)");
        switch (f.kind) {
        case StatementKind::All:
            q.sql += QStringLiteral("and (") + due + QStringLiteral(" or ") + paid + QStringLiteral(") ");
            break;
        case StatementKind::Due:
            q.sql += QStringLiteral("and ") + due + QLatin1Char(' ');
            break;
        case StatementKind::Paid:
            q.sql += QStringLiteral("and ") + paid + QLatin1Char(' ');
            break;
        }
    }
    q.sql += f.kind == StatementKind::Paid ? QStringLiteral("order by DATA_PAGAMENTO, ID_CPR")
                                           : QStringLiteral("order by VENCIMENTO, ID_CPR");
    return q;
}

QList<CashTitle> loadStatement(Database *db, Transaction *tr, const CashReportContext &context,
                               const StatementFilter &filter)
{
    return readCashTitles(db, tr, statementQuery(context, filter));
}

void buildStatement(ReportDocument &document, StatementKind kind, const QString &periodText, const QString &customer,
                    const QList<CashTitle> &titles)
{
    using namespace kx::report;
    CountSource rows(int(titles.size()));
    BandedReport report(document);
    const double width = report.bodyWidth();
    const ReportFont plain = cashListFont();
    const ReportFont bold = cashListFont(true);
    report.setMaster(&rows);
    const auto current = [&]() -> const CashTitle & { return titles.at(rows.index()); };
    const QString title = kind == StatementKind::All ? QStringLiteral("Relação de Contas a Pagar e Receber no período:")
                          : kind == StatementKind::Due ? QStringLiteral("Relação de Contas a Receber no período:")
                                                       : QStringLiteral("Relação de Contas Pagas no período:");
    const auto day = [](const QDate &d) { return d.toString(QStringLiteral("dd/MM/yyyy")); };
    report.addBand(BandType::Header, 64, QStringLiteral("cabecalho")).draw = [&](ReportDocument &d) {
        d.text(0, 0, title, cashListFont(true, 14));
        d.text(0, 20, periodText, plain);
        d.text(0, 34, customer, bold);
        if (kind == StatementKind::Paid) {
            d.text(0, 50, QStringLiteral("N.º Tit"), bold);
            d.text(100, 50, QStringLiteral("Data Pagamento"), bold);
            d.text(300, 50, QStringLiteral("Valor Pago"), bold, TextAlign::Right);
            return;
        }
        d.text(0, 50, QStringLiteral("N.º Tit"), bold);
        d.text(100, 50, QStringLiteral("Vencimento"), bold);
        d.text(300, 50, QStringLiteral("Valor Titulo"), bold, TextAlign::Right);
        if (kind == StatementKind::All) {
            d.text(340, 50, QStringLiteral("Data Pagamento"), bold);
            d.text(540, 50, QStringLiteral("Valor Pago"), bold, TextAlign::Right);
            d.text(width, 50, QStringLiteral("Saldo a pagar"), bold, TextAlign::Right);
        }
    };
    qint64 value = 0, paid = 0;
    Band &detail = report.addBand(BandType::Detail, 15, QStringLiteral("titulo"));
    detail.beforePrint = [&](Band &) {
        value += toCents(current().value);
        paid += toCents(current().paidValue);
        return true;
    };
    detail.draw = [&](ReportDocument &d) {
        const CashTitle &t = current();
        d.text(0, 1, t.document.trimmed(), plain);
        if (kind == StatementKind::Paid) {
            d.text(100, 1, day(t.paid), plain);
            d.text(300, 1, cashListAmount(toCents(t.paidValue)), plain, TextAlign::Right);
            return;
        }
        d.text(100, 1, day(t.due), plain);
        d.text(300, 1, cashListAmount(toCents(t.value)), plain, TextAlign::Right);
        if (kind == StatementKind::All) {
            d.text(340, 1, day(t.paid), plain);
            if (t.paid.isValid())
                d.text(540, 1, cashListAmount(toCents(t.paidValue)), plain, TextAlign::Right);
        }
    };
    report.addBand(BandType::Summary, 22, QStringLiteral("total")).draw = [&, width](ReportDocument &d) {
        d.line(QPointF(0, 2), QPointF(width, 2));
        d.text(0, 5, QStringLiteral("Total"), bold);
        if (kind == StatementKind::Paid) {
            d.text(300, 5, cashListAmount(paid), bold, TextAlign::Right);
            return;
        }
        d.text(300, 5, cashListAmount(value), bold, TextAlign::Right);
        if (kind == StatementKind::All) {
            d.text(540, 5, cashListAmount(paid), bold, TextAlign::Right);
            d.text(width, 5, cashListAmount(value - paid), bold, TextAlign::Right);
        }
    };
    report.run();
}

} // namespace kx::cash
