#include "cash/CashLists.h"

#include "cash/CashList.h"
#include "cash/CashPrintLine.h"
#include "common/NumberFormat.h"
#include "data/CalcFields.h"
#include "platform/report/BandedReport.h"
#include "platform/report/ReportDocument.h"

namespace kx::cash {

namespace {

using kx::report::Band;
using kx::report::BandType;
using kx::report::ReportDocument;
using kx::report::ReportFont;
using kx::report::TextAlign;

QString listAmount(qint64 cents)
{
    return cashListAmount(cents);
}

QString day(const QDate &d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

ReportFont plainFont()
{
    return cashListFont();
}

ReportFont boldFont()
{
    return cashListFont(true);
}

QString joinedParts(const QStringList &parts)
{
    QStringList filled;
    for (const QString &p : parts)
        if (!p.trimmed().isEmpty())
            filled << p.trimmed();
    return filled.join(QStringLiteral(" - "));
}

} // namespace

ReportFont cashListFont(bool bold, int height)
{
    ReportFont f;
    f.height = height;
    f.bold = bold;
    return f;
}

QString cashListAmount(qint64 cents)
{
    return FormatFloat(QStringLiteral("#,##0.00"), fromCents(cents));
}

double addCashListHeading(kx::report::BandedReport &report, const CashCompany &company, const QString &title,
                          const QDate &today, const QString &costCentre, bool logo)
{
    constexpr double Height = 102;
    Band &header = report.addBand(BandType::Header, Height, QStringLiteral("cabecalho"));
    const double width = report.bodyWidth();
    // The cost centre's label and text stay empty when no centre narrows.
    const QString centre = narrowsCostCentre(costCentre) ? QStringLiteral("Centro de Custo: ") + costCentre.trimmed()
                                                         : QString();
    header.draw = [&report, company, title, today, centre, width, logo](ReportDocument &d) {
        if (logo && !company.logo.isNull())
            d.image(QRectF(0, 0, 70, 70), company.logo);
        ReportFont big;
        big.height = 14;
        big.bold = true;
        const ReportFont plain = plainFont();
        d.text(80, 0, title, big);
        d.text(width, 0, QStringLiteral("Data: ") + day(today), plain, TextAlign::Right);
        d.text(width, 16, QStringLiteral("Pág: ") + QString::number(report.pageNumber()), plain, TextAlign::Right);
        d.text(80, 22, company.razaoSocial.trimmed(), boldFont());
        d.text(80, 38, QStringLiteral("CPF/CNPJ: ") + company.cpfCnpj.trimmed(), plain);
        d.text(80, 52,
               joinedParts({company.endereco, company.numero, company.complemento, company.bairro, company.cidade,
                            company.estado, company.cep}),
               plain);
        d.text(80, 66, QStringLiteral("Tel.: ") + company.telefones.trimmed(), plain);
        d.text(300, 66, QStringLiteral("Fax.: ") + company.fax.trimmed(), plain);
        d.text(480, 66, QStringLiteral("E-Mail.: ") + company.email.trimmed(), plain);
        if (!centre.isEmpty())
            d.text(80, 80, centre, plain);
        d.line(QPointF(0, Height - 4), QPointF(width, Height - 4), 1.5);
    };
    return Height;
}

QString cashListTitle(CashListKind kind)
{
    switch (kind) {
    case CashListKind::ReceivedByKind:
        return QStringLiteral("CONTAS RECEBIDAS P/ TIPO DE RECEBIMENTO");
    case CashListKind::PaidByKind:
        return QStringLiteral("CONTAS  PAGAS P/ TIPO DE PAGAMENTO");
    case CashListKind::IndividualReceived:
        return QStringLiteral("CONTAS RECEBIDAS");
    case CashListKind::IndividualPaid:
        return QStringLiteral("CONTAS PAGAS");
    }
    return {};
}

LateCharges lateCharges(const CashTitle &title, const CashCompany &company, const QDate &today)
{
    kx::data::CprInput in;
    in.tipoLanc = title.kind;
    in.valor = title.value;
    in.vencimento = title.due.isValid() ? QVariant(title.due) : QVariant();
    in.multaPerc = company.multa;
    in.jurosPerc = company.juros;
    in.moraPerc = company.moraDiaria;
    const kx::data::CprCharges c = kx::data::cprCharges(in, today);
    LateCharges out;
    out.days = c.dmora;
    out.value = toCents(title.value);
    out.hasFine = !c.multa.isNull();
    out.hasInterest = !c.juros.isNull();
    out.hasArrears = !c.mora.isNull();
    out.fine = out.hasFine ? toCents(c.multa.toDouble()) : 0;
    out.interest = out.hasInterest ? toCents(c.juros.toDouble()) : 0;
    out.arrears = out.hasArrears ? toCents(c.mora.toDouble()) : 0;
    return out;
}

void buildCashList(ReportDocument &document, const CashListOptions &o, const QList<CashTitle> &titles)
{
    using namespace kx::report;
    CountSource rows(int(titles.size()));
    BandedReport report(document);
    const double width = report.bodyWidth();
    const ReportFont plain = plainFont();
    const ReportFont bold = boldFont();
    addCashListHeading(report, o.company, cashListTitle(o.kind), o.today, o.costCentre);
    report.setMaster(&rows);
    const auto current = [&]() -> const CashTitle & { return titles.at(rows.index()); };
    const bool paid = o.kind == CashListKind::PaidByKind || o.kind == CashListKind::IndividualPaid;

    // Running figures: a footer prints after the master moved on.
    int printed = 0;
    qint64 runningValue = 0, runningTotal = 0;
    qint64 groupValue = 0, groupTotal = 0, dateValue = 0;
    QString groupName;

    if (o.kind == CashListKind::ReceivedByKind || o.kind == CashListKind::PaidByKind) {
        // Received titles list what was paid in; paid ones the amount due.
        const auto amountOf = [paid](const CashTitle &t) { return toCents(paid ? t.value : t.paidValue); };
        Band &columns = report.addBand(BandType::ColumnHeader, 20, QStringLiteral("colunas"));
        columns.draw = [&](ReportDocument &d) {
            d.text(0, 2, QStringLiteral("Data Pag."), bold);
            d.text(70, 2, QStringLiteral("N.º Tit"), bold);
            if (!paid)
                d.text(130, 2, QStringLiteral("Nosso Número"), bold);
            d.text(230, 2, QStringLiteral("Cód."), bold);
            d.text(270, 2, paid ? QStringLiteral("Fornecedor") : QStringLiteral("Cliente"), bold);
            d.text(470, 2, QStringLiteral("Histórico"), bold);
            d.text(width, 2, QStringLiteral("Valor"), bold, TextAlign::Right);
            d.line(QPointF(0, 17), QPointF(width, 17));
        };
        ReportGroup &kinds = report.addGroup([&] { return QVariant(current().especie); });
        Band &kindHeader = kinds.addHeader(18, QStringLiteral("especie"));
        kindHeader.newPageBefore = paid;
        kindHeader.beforePrint = [&](Band &) {
            groupValue = 0;
            groupName = current().especieName;
            return true;
        };
        kindHeader.draw = [&](ReportDocument &d) {
            d.text(0, 2, QStringLiteral("Espécie : ") + QString::number(current().especie) + QStringLiteral("_")
                             + current().especieName,
                   bold);
        };
        if (paid) {
            ReportGroup &dates = report.addGroup([&] { return QVariant(current().paid); });
            dates.addHeader(0, QStringLiteral("data")).beforePrint = [&](Band &) {
                dateValue = 0;
                return true;
            };
            dates.addFooter(16, QStringLiteral("subtotalData")).draw = [&](ReportDocument &d) {
                d.text(470, 1, QStringLiteral("S-T p/ Data Pag.."), plain);
                d.text(width, 1, listAmount(dateValue), plain, TextAlign::Right);
            };
        }
        Band &detail = report.addBand(BandType::Detail, 15, QStringLiteral("titulo"));
        detail.beforePrint = [&](Band &) {
            const qint64 a = amountOf(current());
            ++printed;
            runningValue += a;
            groupValue += a;
            dateValue += a;
            return true;
        };
        detail.draw = [&](ReportDocument &d) {
            const CashTitle &t = current();
            d.text(0, 1, day(t.paid), bold);
            d.text(70, 1, t.document.trimmed(), plain);
            if (!paid)
                d.text(130, 1, t.nossoNum.trimmed(), plain);
            d.text(230, 1, QString::number(paid ? t.supplier : t.customer), plain);
            d.text(270, 1, t.counterpartName.left(30), plain);
            d.text(470, 1, t.history.trimmed().left(30), plain);
            d.text(width, 1, listAmount(amountOf(t)), plain, TextAlign::Right);
        };
        kinds.addFooter(22, QStringLiteral("subtotalEspecie")).draw = [&](ReportDocument &d) {
            d.line(QPointF(0, 2), QPointF(width, 2), 1, true);
            d.text(270, 5, QStringLiteral("S-T p/Espécie_") + groupName, bold);
            d.text(width, 5, listAmount(groupValue), bold, TextAlign::Right);
        };
        report.addBand(BandType::Summary, 24, QStringLiteral("total")).draw = [&](ReportDocument &d) {
            d.line(QPointF(0, 2), QPointF(width, 2), 1.5);
            d.text(0, 6, QStringLiteral("Total Geral"), bold);
            d.text(230, 6, QString::number(printed), bold, TextAlign::Right);
            d.text(240, 6, QStringLiteral("Título ( s )"), bold);
            d.text(520, 6, QStringLiteral("R$ "), bold);
            d.text(width, 6, listAmount(runningValue), bold, TextAlign::Right);
        };
    } else {
        const double cols[] = {0, 70, 150, 290, 340, 420, 500, 580};
        Band &columns = report.addBand(BandType::ColumnHeader, 20, QStringLiteral("colunas"));
        columns.draw = [&, cols](ReportDocument &d) {
            d.text(cols[0], 2, QStringLiteral("N.º Tit"), bold);
            d.text(cols[1], 2, QStringLiteral("Cód."), bold);
            d.text(cols[2], 2, QStringLiteral("Data de Vencimento"), bold);
            d.text(cols[3] + 60, 2, QStringLiteral("Valor Titulo"), bold, TextAlign::Right);
            d.text(cols[4], 2, QStringLiteral("Dias"), bold, TextAlign::Right);
            d.text(cols[5], 2, QStringLiteral("MORA"), bold, TextAlign::Right);
            d.text(cols[6], 2, QStringLiteral("JUROS"), bold, TextAlign::Right);
            d.text(cols[7], 2, QStringLiteral("MULTA"), bold, TextAlign::Right);
            d.text(width, 2, QStringLiteral("Total "), bold, TextAlign::Right);
            d.line(QPointF(0, 17), QPointF(width, 17));
        };
        ReportGroup &people = report.addGroup([&] { return QVariant(paid ? current().supplier : current().customer); });
        Band &personHeader = people.addHeader(18, QStringLiteral("contraparte"));
        personHeader.beforePrint = [&](Band &) {
            groupValue = 0;
            groupTotal = 0;
            return true;
        };
        personHeader.draw = [&](ReportDocument &d) { d.text(0, 2, current().counterpartName, bold); };
        Band &detail = report.addBand(BandType::Detail, 28, QStringLiteral("titulo"));
        LateCharges charges;
        detail.beforePrint = [&](Band &) {
            charges = lateCharges(current(), o.company, o.today);
            ++printed;
            runningValue += charges.value;
            runningTotal += charges.total();
            groupValue += charges.value;
            groupTotal += charges.total();
            return true;
        };
        detail.draw = [&, cols](ReportDocument &d) {
            const CashTitle &t = current();
            d.text(cols[0], 1, t.document.trimmed(), plain);
            d.text(cols[1], 1, QString::number(paid ? t.supplier : t.customer), plain);
            d.text(cols[1], 14, t.nossoNum.trimmed(), plain);
            d.text(cols[2], 1, day(t.due), plain);
            d.text(cols[3] + 60, 1, listAmount(charges.value), plain, TextAlign::Right);
            if (charges.days.isValid())
                d.text(cols[4], 1, QString::number(charges.days.toInt()), plain, TextAlign::Right);
            if (charges.hasArrears)
                d.text(cols[5], 1, listAmount(charges.arrears), plain, TextAlign::Right);
            if (charges.hasInterest)
                d.text(cols[6], 1, listAmount(charges.interest), plain, TextAlign::Right);
            if (charges.hasFine)
                d.text(cols[7], 1, listAmount(charges.fine), plain, TextAlign::Right);
            d.text(width, 1, listAmount(charges.total()), plain, TextAlign::Right);
        };
        people.addFooter(22, QStringLiteral("subtotal")).draw = [&, cols](ReportDocument &d) {
            d.line(QPointF(0, 2), QPointF(width, 2), 1, true);
            d.text(cols[0], 5, QStringLiteral("Sub - Total"), bold);
            d.text(cols[2], 5, QString::number(printed) + QStringLiteral(" Título ( s )"), bold);
            d.text(cols[3] - 50, 5, QStringLiteral("R$ "), bold);
            d.text(cols[3] + 60, 5, listAmount(groupValue), bold, TextAlign::Right);
            d.text(width, 5, listAmount(groupTotal), bold, TextAlign::Right);
        };
        report.addBand(BandType::Footer, 24, QStringLiteral("rodape")).draw = [&, cols](ReportDocument &d) {
            d.line(QPointF(0, 2), QPointF(width, 2), 1.5);
            d.text(cols[0], 6, QStringLiteral("Total Geral"), bold);
            d.text(cols[2], 6, QString::number(printed) + QStringLiteral(" Título ( s )"), bold);
            d.text(cols[3] - 50, 6, QStringLiteral("R$ "), bold);
            d.text(cols[3] + 60, 6, listAmount(runningValue), bold, TextAlign::Right);
            d.text(width, 6, listAmount(runningTotal), bold, TextAlign::Right);
        };
    }
    report.run();
}

} // namespace kx::cash
