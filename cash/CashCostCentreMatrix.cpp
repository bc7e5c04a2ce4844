#include "cash/CashCostCentreMatrix.h"

#include "cash/CashLists.h"
#include "cash/CashPrintLine.h"
#include "cash/CashReportData.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrintJob.h"

#include <QHash>

#include <algorithm>

namespace kx::cash {

namespace {

constexpr int MatrixAmountWidth = 10;
constexpr int MatrixBlockColumns = 30;
constexpr int MatrixFirstRow = 10;

enum class ColumnKind { CostCentre, Subtotal, Total };

QString matrixChars(const QString &code, int from, int count)
{
    return code.mid(from - 1, count);
}

bool hasSecondLevel(const QString &code)
{
    return !matrixChars(code, 3, 2).trimmed().isEmpty();
}

bool hasThirdLevel(const QString &code)
{
    return !matrixChars(code, 6, 2).trimmed().isEmpty();
}

ColumnKind kindOf(const MatrixColumn &c)
{
    if (hasThirdLevel(c.code))
        return ColumnKind::CostCentre;
    return hasSecondLevel(c.code) ? ColumnKind::Subtotal : ColumnKind::Total;
}

QString padded(const QString &text, int width)
{
    return text.leftJustified(width, QLatin1Char(' '), true);
}

QString matrixAmount(qint64 cents)
{
    return cashListAmount(cents).rightJustified(MatrixAmountWidth, QLatin1Char(' ')) + QStringLiteral(" | ");
}

QString blankCell()
{
    return QString(MatrixAmountWidth, QLatin1Char(' ')) + QStringLiteral(" | ");
}

QString repeated(QChar c, int n)
{
    return QString(n, c);
}

// One row: its label and a cell per column.
struct MatrixRow
{
    QString label;
    QStringList cells;
};

struct ColumnSums
{
    qint64 subtotal = 0, total = 0, balance = 0;
};

} // namespace

CostCentreMatrixData loadCostCentreMatrix(Database *db, Transaction *tr, const CashReportContext &c, const QDate &from,
                                          const QDate &to, bool yearly)
{
    CostCentreMatrixData d;
    d.from = from;
    d.to = to;
    const CashCompany company = loadCashCompany(db, tr, c.company);
    d.companyName = company.razaoSocial.trimmed();
    d.cnpj = company.cpfCnpj.trimmed();
    const int cash = c.cashCompany();

    Query items(db, tr);
    QString sql = QStringLiteral("select COD_CONTA, COD_CCUSTO, COD_TIPO_LAN, VALOR from X_CPR where COD_EMP = :emp "
                                 "and DATA_PAGAMENTO is null ");
    QVariantMap params{{QStringLiteral("emp"), cash}};
    if (yearly) {
        sql += QStringLiteral("and VENCIMENTO >= :de and VENCIMENTO < :ate ");
        params.insert(QStringLiteral("de"), from.startOfDay());
        params.insert(QStringLiteral("ate"), to.addDays(1).startOfDay());
    }
    items.setSql(sql + QStringLiteral("order by COD_CONTA, COD_CCUSTO"));
    items.setParams(params);
    for (items.open(); !items.eof(); items.next()) {
        const QVariant centre = items.value(QStringLiteral("COD_CCUSTO"));
        d.items.append({items.asString(QStringLiteral("COD_CONTA")),
                        centre.isNull() ? QVariant() : QVariant(centre.toString()),
                        items.asString(QStringLiteral("COD_TIPO_LAN")).trimmed(), items.asDouble(QStringLiteral("VALOR"))});
    }

    Query chart(db, tr);
    chart.setSql(QStringLiteral("select COD_CONTA, DESCRICAO, COD_IMP_NOTA from X_CAP where COD_EMP = :emp "
                                "order by COD_CONTA"));
    chart.setParams({{QStringLiteral("emp"), cash}});
    for (chart.open(); !chart.eof(); chart.next())
        d.chart.append({chart.asString(QStringLiteral("COD_CONTA")), chart.asString(QStringLiteral("DESCRICAO")),
                        chart.asString(QStringLiteral("COD_IMP_NOTA")).trimmed() == QLatin1String("TOTALIZA")});

    Query centres(db, tr);
    centres.setSql(QStringLiteral("select COD_CCUSTO, DESCRICAO from O_CCUSTO where COD_EMP = :emp order by COD_CCUSTO"));
    centres.setParams({{QStringLiteral("emp"), cash}});
    for (centres.open(); !centres.eof(); centres.next())
        d.costCentres.append({centres.asString(QStringLiteral("COD_CCUSTO")), centres.asString(QStringLiteral("DESCRICAO"))});
    return d;
}

QList<MatrixColumn> matrixColumns(const CostCentreMatrixData &d)
{
    QHash<QString, QString> headings;
    for (const MatrixCostCentre &c : d.costCentres)
        headings.insert(c.code, c.heading);
    // The items' cost centres in code order, once each (none: no column).
    QStringList codes;
    for (const MatrixItem &i : d.items)
        if (!i.costCentre.isNull())
            codes << i.costCentre.toString();
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());

    QList<MatrixColumn> columns;
    QString title1, title2, title3; // a code not found keeps the last heading of its level
    for (qsizetype i = 0; i < codes.size();) {
        const QString first = codes.at(i).left(1);
        title1 = headings.value(first + QStringLiteral(".  .  "), title1);
        int seconds = 0;
        while (i < codes.size() && codes.at(i).left(1) == first) {
            const QString second = codes.at(i).left(4);
            title2 = headings.value(second + QStringLiteral(".  "), title2);
            ++seconds;
            int distinct = 0;
            while (i < codes.size() && codes.at(i).left(4) == second) {
                const QString &code = codes.at(i++);
                title3 = headings.value(code, title3);
                ++distinct;
                if (hasThirdLevel(code))
                    columns.append({code, title3});
            }
            if (hasSecondLevel(second) && distinct > 1)
                columns.append({second + QLatin1Char('.'), QStringLiteral("ST ") + title2});
        }
        if (!first.trimmed().isEmpty() && seconds > 1)
            columns.append({first + QStringLiteral(".  ."), QStringLiteral("TOT ") + title1});
    }
    return columns;
}

void writeCostCentreMatrix(kx::print::TextPrintJob &job, const CostCentreMatrixData &d)
{
    const QList<MatrixColumn> columns = matrixColumns(d);
    const int count = int(columns.size());
    QHash<QString, QString> descriptions;
    for (const MatrixAccount &a : d.chart)
        descriptions.insert(a.code, a.description);

    QList<ColumnSums> sums(count);
    QList<MatrixRow> rows;
    const auto fixedRow = [&](const QString &label, const QString &cell) {
        rows.append({label, QStringList(count, cell)});
    };
    const auto cellsOf = [&](auto value) {
        QStringList cells;
        for (int c = 0; c < count; ++c)
            cells << value(c);
        return cells;
    };
    const QString titleCell = repeated(QLatin1Char(' '), MatrixAmountWidth + 2) + QLatin1Char('|');
    const QString dashCell = repeated(QLatin1Char('-'), MatrixAmountWidth + 2) + QLatin1Char('|');
    const QString ruleCell = repeated(QLatin1Char('-'), MatrixAmountWidth + 2) + QLatin1Char('-');

    QString title1, title2;
    for (qsizetype i = 0; i < d.items.size();) {
        const QString first = d.items.at(i).account.left(1);
        if (const auto f = descriptions.constFind(first + QStringLiteral(".  .  ")); f != descriptions.cend()) {
            title1 = *f;
            fixedRow(QStringLiteral("| ") + padded(title1, 30) + QStringLiteral("  |"), titleCell);
        }
        while (i < d.items.size() && d.items.at(i).account.left(1) == first) {
            const QString second = d.items.at(i).account.left(4);
            if (const auto f = descriptions.constFind(second + QStringLiteral(".  ")); f != descriptions.cend()) {
                title2 = *f;
                fixedRow(QStringLiteral("|  ") + padded(title2, 30) + QStringLiteral(" |"), titleCell);
            }
            while (i < d.items.size() && d.items.at(i).account.left(4) == second) {
                const QString account = d.items.at(i).account;
                // The account's items by cost centre; those without one.
                QHash<QString, std::pair<qint64, qint64>> byCentre;
                qint64 withoutCentre = 0;
                for (; i < d.items.size() && d.items.at(i).account == account; ++i) {
                    const MatrixItem &item = d.items.at(i);
                    const qint64 cents = toCents(item.value);
                    const qint64 sign = item.kind == QLatin1String("R") ? 1 : item.kind == QLatin1String("P") ? -1 : 0;
                    if (item.costCentre.isNull()) {
                        withoutCentre += cents;
                        continue;
                    }
                    auto &s = byCentre[item.costCentre.toString()];
                    s.first += cents;
                    s.second += sign * cents;
                }
                MatrixRow row;
                row.label = QStringLiteral("|   ") + padded(descriptions.value(account), 30) + QStringLiteral("| ");
                if (!descriptions.contains(account))
                    row.label = QString(row.label.size(), QLatin1Char(' '));
                if (count == 0) {
                    // No cost-centre column: the account's items without one.
                    row.cells << (withoutCentre > 0 ? matrixAmount(withoutCentre) : blankCell());
                    rows.append(row);
                    continue;
                }
                qint64 level1 = 0, level1Signed = 0, level2 = 0, level2Signed = 0;
                QString previous = QStringLiteral(" .  ");
                for (int c = 0; c < count; ++c) {
                    const MatrixColumn &col = columns.at(c);
                    if (col.code.left(1) != previous.left(1))
                        level1 = level1Signed = 0;
                    if (col.code.left(4) != previous.left(4))
                        level2 = level2Signed = 0;
                    previous = col.code;
                    QString cell = blankCell();
                    switch (kindOf(col)) {
                    case ColumnKind::CostCentre: {
                        const auto s = byCentre.value(col.code);
                        level1 += s.first;
                        level1Signed += s.second;
                        level2 += s.first;
                        level2Signed += s.second;
                        if (s.first > 0) {
                            cell = matrixAmount(s.first);
                            sums[c].subtotal += s.first;
                            sums[c].total += s.first;
                            sums[c].balance += s.second;
                        }
                        break;
                    }
                    case ColumnKind::Subtotal:
                        if (level1 > 0 || level2 > 0) {
                            cell = matrixAmount(level2);
                            sums[c].subtotal += level2;
                            sums[c].total += level2;
                            sums[c].balance += level2Signed;
                            level2 = level2Signed = 0;
                        }
                        break;
                    case ColumnKind::Total:
                        if (level1 > 0 || level2 > 0) {
                            cell = matrixAmount(level1);
                            sums[c].subtotal += level1;
                            sums[c].total += level1;
                            sums[c].balance += level1Signed;
                            level1 = level1Signed = 0;
                        }
                        break;
                    }
                    row.cells << cell;
                }
                rows.append(row);
            }
            if (hasSecondLevel(second)) {
                fixedRow(QStringLiteral("|") + repeated(QLatin1Char(' '), 33) + QStringLiteral("| "),
                         repeated(QLatin1Char('-'), MatrixAmountWidth) + QStringLiteral(" | "));
                rows.append({QStringLiteral("|  ST ") + padded(title2, 28) + QStringLiteral("| "), cellsOf([&](int c) {
                                 return sums[c].subtotal > 0 ? matrixAmount(sums[c].subtotal) : blankCell();
                             })});
                for (ColumnSums &s : sums)
                    s.subtotal = 0;
                fixedRow(QStringLiteral("|") + repeated(QLatin1Char(' '), 33) + QStringLiteral("|"), titleCell);
            }
        }
        if (!first.trimmed().isEmpty()) {
            fixedRow(QStringLiteral("|---------------------------------|"), dashCell);
            rows.append({QStringLiteral("| TOT ") + padded(title1, 28) + QStringLiteral("| "), cellsOf([&](int c) {
                             return sums[c].total > 0 ? matrixAmount(sums[c].total) : blankCell();
                         })});
            for (ColumnSums &s : sums)
                s.total = 0;
            fixedRow(repeated(QLatin1Char('-'), 35), ruleCell);
            for (const MatrixAccount &a : d.chart) {
                if (!a.totals || !a.code.startsWith(first))
                    continue;
                fixedRow(QStringLiteral("|") + repeated(QLatin1Char(' '), 33) + QStringLiteral("| "),
                         repeated(QLatin1Char('='), MatrixAmountWidth) + QStringLiteral(" | "));
                rows.append({QStringLiteral("|   ") + padded(a.description, 30) + QStringLiteral("| "),
                             cellsOf([&](int c) { return matrixAmount(sums[c].balance); })});
                fixedRow(repeated(QLatin1Char('-'), 35), ruleCell);
            }
        }
    }

    // Blocks of at most 30 columns; without columns, one block.
    const auto day = [](const QDate &date) { return date.toString(QStringLiteral("dd/MM/yyyy")); };
    QList<QPair<int, int>> blocks;
    for (int c = 0; c < count; c += MatrixBlockColumns)
        blocks.append({c, std::min(MatrixBlockColumns, count - c)});
    if (blocks.isEmpty())
        blocks.append({0, count == 0 ? 1 : 0});
    const auto cellsText = [&](const QStringList &cells, const QPair<int, int> &block) {
        return cells.mid(block.first, block.second).join(QString());
    };
    const auto headingCells = [&](const QPair<int, int> &block, int which) {
        QString out;
        for (int c = block.first; c < block.first + block.second && c < count; ++c)
            out += which == 7 ? ruleCell
                   : which == 8 ? padded(columns.at(c).heading, MatrixAmountWidth + 2) + QLatin1Char('|')
                                : dashCell;
        return out;
    };
    const QString line2 = QStringLiteral("BALANCETE DE CONTAS A PAGAR/RECEBER") + repeated(QLatin1Char(' '), 52)
                          + QStringLiteral("DATA: ") + day(d.today);
    const QString line4 = repeated(QLatin1Char(' '), 36) + QStringLiteral("Período de Vencimento: ") + day(d.from)
                          + QStringLiteral(" a ") + day(d.to);
    const QString line5 = QStringLiteral("       EMPRESA: ") + d.companyName + QStringLiteral("         CNPJ/CPF: ")
                          + d.cnpj;
    int width = int(std::max({line2.size(), line4.size(), line5.size()}));
    for (const auto &block : blocks) {
        width = std::max(width, int(35 + headingCells(block, 7).size()));
        for (const MatrixRow &r : rows)
            width = std::max(width, int(r.label.size() + cellsText(r.cells, block).size()));
    }
    setUpCashJob(job, QStringLiteral("A Pagar/ A Receber p/ C.Custo"));
    job.setColumns(std::max(width, CashPageColumns));
    job.open();
    bool firstPage = true;
    for (const auto &block : blocks) {
        int line = job.linesPerPage() + 1;
        const auto heading = [&] {
            if (!firstPage)
                job.newPage();
            firstPage = false;
            job.print(2, 1, line2);
            job.print(4, 1, line4);
            job.print(5, 1, line5);
            job.print(7, 1, repeated(QLatin1Char('-'), 35) + headingCells(block, 7));
            job.print(8, 1, QStringLiteral("|") + repeated(QLatin1Char(' '), 33) + QStringLiteral("|") + headingCells(block, 8));
            job.print(9, 1, QStringLiteral("|---------------------------------|") + headingCells(block, 9));
            line = MatrixFirstRow;
        };
        heading();
        for (const MatrixRow &r : rows) {
            if (line > job.linesPerPage())
                heading();
            job.print(line++, 1, r.label + cellsText(r.cells, block));
        }
    }
}

} // namespace kx::cash
