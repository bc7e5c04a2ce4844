#include "cash/CashSearch.h"

#include "data/LiteralSearch.h"
#include "data/UDados.h"
#include "platform/db/Query.h"

namespace kx::cash {

namespace {

using kx::data::ConsultaSql;
using kx::data::SqlCondition;

bool startsWithDigit(const QString &text)
{
    return !text.isEmpty() && text.at(0) >= QLatin1Char('0') && text.at(0) <= QLatin1Char('9');
}

// The select of a table for a company with the conditions that aren't empty.
ConsultaSql companyRows(const QString &select, int company, const QList<SqlCondition> &conditions,
                        const QString &order = QString())
{
    ConsultaSql q{select + QStringLiteral("\nwhere cod_emp = :emp"), {{QStringLiteral("emp"), company}}};
    for (const SqlCondition &condition : conditions) {
        if (condition.sql.isEmpty())
            continue;
        q.sql += QStringLiteral("\nand ") + condition.sql;
        q.params.insert(condition.params);
    }
    if (!order.isEmpty())
        q.sql += QLatin1Char('\n') + order;
    return q;
}

// Part of a text column, or, typed from a digit, part of a code column.
SqlCondition partOf(const QString &textColumn, const QString &codeColumn, const QString &typed)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return {};
    return kx::data::containsText(startsWithDigit(text) ? codeColumn : textColumn, QStringLiteral("pesquisa"), text);
}

} // namespace

ConsultaSql accountSearch(int cashCompany, const QString &text)
{
    return companyRows(QStringLiteral("select * from X_CAP"), cashCompany,
                       {partOf(QStringLiteral("descricao"), QStringLiteral("reduz"), text)},
                       QStringLiteral("ORDER BY cod_conta"));
}

ConsultaSql allAccounts(int cashCompany)
{
    return accountSearch(cashCompany, QString());
}

ConsultaSql historySearch(int cashCompany, const QString &text)
{
    return companyRows(QStringLiteral("select * from X_CHI"), cashCompany,
                       {{QStringLiteral("cod_lote = 'NNN'"), {}},
                        partOf(QStringLiteral("historico"), QStringLiteral("cod_hist"), text)},
                       QStringLiteral("ORDER BY cod_hist"));
}

ConsultaSql supplierSearch(int company, const QString &text)
{
    return companyRows(QStringLiteral("Select * from F_Fornecedor"), company,
                       {kx::data::codeOrName(QStringLiteral("cod_fornecedor"), QStringLiteral("razao_social"), text)});
}

ConsultaSql customerSearch(int company, const QString &text)
{
    return companyRows(QStringLiteral("Select * from F_Cliente"), company,
                       {kx::data::codeOrName(QStringLiteral("cod_cliente"), QStringLiteral("razao_social"), text)});
}

ConsultaSql customerSearchFor(TDM &dm, int company, const QString &text)
{
    if (const std::optional<double> amount = typedAmount(text)) {
        const std::optional<int> customer = customerOfAmount(dm, company, *amount);
        SqlCondition condition;
        if (customer)
            condition = {QStringLiteral("cod_cliente = :cliente"), {{QStringLiteral("cliente"), *customer}}};
        return companyRows(QStringLiteral("Select * from F_Cliente"), company, {condition});
    }
    return customerSearch(company, text);
}

ConsultaSql companySearch(const QString &text)
{
    ConsultaSql q{QStringLiteral("select * from O_Empresa"), {}};
    const SqlCondition condition = kx::data::companyCodeOrName(text);
    if (!condition.sql.isEmpty()) {
        q.sql += QStringLiteral("\nWhere ") + condition.sql;
        q.params = condition.params;
    }
    return q;
}

ConsultaSql apartmentSearch(int company, const QString &text, const QString &order)
{
    const QString t = text.trimmed();
    SqlCondition condition;
    if (!t.isEmpty())
        condition = startsWithDigit(t) ? kx::data::equalsText(QStringLiteral("numapt"), QStringLiteral("pesquisa"), t)
                                       : kx::data::containsText(QStringLiteral("razao_social"),
                                                                QStringLiteral("pesquisa"), t);
    return companyRows(QStringLiteral("SELECT * FROM M_Apartamento"), company, {condition}, order);
}

std::optional<double> typedAmount(const QString &text)
{
    QString t = text.trimmed();
    if (t.size() < 3 || t.at(t.size() - 3) != QLatin1Char(','))
        return std::nullopt;
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = t.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<int> customerOfAmount(TDM &dm, int company, double amount)
{
    Query q(dm.DB_Main, dm.Tran_Main);
    // Amounts are floating point: the same cents are the same amount.
    q.setSql(QStringLiteral("select first 1 COD_CLIENTE from X_CPR\n"
                            "where COD_EMP = :emp and VALOR between :menor and :maior and COD_CLIENTE is not null\n"
                            "order by VENCIMENTO desc nulls last, ID_CPR desc"));
    q.setParams({{QStringLiteral("emp"), company},
                 {QStringLiteral("menor"), amount - 0.005},
                 {QStringLiteral("maior"), amount + 0.005}});
    q.open();
    if (q.eof())
        return std::nullopt;
    return q.value(0).toInt();
}

std::optional<double> productValue(TDM &dm, int company, const QString &code)
{
    if (code.trimmed().isEmpty())
        return std::nullopt;
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QStringLiteral("select VALOR from F_PRODUTO where COD_EMP = :emp and COD_PRODUTO = :codigo"));
    q.setParams({{QStringLiteral("emp"), company}, {QStringLiteral("codigo"), code.trimmed()}});
    q.open();
    if (q.eof())
        return std::nullopt;
    return q.value(0).toDouble();
}

} // namespace kx::cash
