#include "cash/CashList.h"

#include <QDate>
#include <QStringList>

namespace kx::cash {


QString counterpartSelect(const QString &table)
{
    QStringList columns;
    for (const char *c : {"cpf_cnpj", "razao_social", "endereco", "numero", "complemento", "bairro", "cidade",
                          "estado", "cep"})
        columns << table + QLatin1Char('.') + QLatin1String(c);
    // X_CPR has columns of these names too: the counterpart's come first,
    // so that the fields of these names show the counterpart.
    return QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(", X_CPR.* FROM X_CPR");
}

kx::data::ConsultaSql cashListQuery(const CashListFilter &f)
{
    // The counterpart table and how a movement joins it.
    QString table = QStringLiteral("F_cliente");
    QString on = QStringLiteral("X_CPR.cod_cliente = F_cliente.cod_cliente");
    const bool apartments = f.condominium && !f.officeMode && f.view != CashView::ContasPagar;
    if (f.view == CashView::ContasPagar) {
        table = QStringLiteral("F_fornecedor");
        on = QStringLiteral("X_CPR.cod_fornecedor = F_fornecedor.cod_fornecedor");
    } else if (apartments) {
        table = QStringLiteral("M_Apartamento");
        on = QStringLiteral("X_CPR.numapt = M_Apartamento.numapt");
    } else if (f.view == CashView::ContasReceber && f.officeMode) {
        table = QStringLiteral("O_Empresa");
        on = QStringLiteral("X_CPR.cod_cliente = O_Empresa.cod_emp");
    }
    const int cashCompany = f.officeMode ? COD_EMP_ESCRITORIO : f.company;
    kx::data::ConsultaSql q{QString(), {{QStringLiteral("emp"), cashCompany}}};
    if (table != QLatin1String("O_Empresa")) {
        // Payables of the office take the office's suppliers; the other lists
        // the working company's counterparts. The company is part of the join:
        // a movement whose counterpart is not registered (imported with code 0,
        // a payment without customer, a condominium expense without apartment)
        // still counts in the balances, so it is listed, with blank name.
        on += QStringLiteral(" AND %1.cod_emp = :empc").arg(table);
        q.params.insert(QStringLiteral("empc"), f.view == CashView::ContasPagar ? cashCompany : f.company);
    }
    QStringList lines{counterpartSelect(table), QStringLiteral("LEFT OUTER JOIN ") + table, QStringLiteral("ON ") + on,
                      QStringLiteral("WHERE X_CPR.cod_emp = :emp")};
    if (f.bankAccountCount > 1) {
        lines << QStringLiteral("AND X_CPR.NUM_CONTA = :banco");
        q.params.insert(QStringLiteral("banco"), f.bankAccount);
    }
    const bool searching = !f.searchText.trimmed().isEmpty();
    if (f.origin == QLatin1String("G") && !searching) {
        lines << QStringLiteral("AND X_CPR.cod_conta = :conta");
        q.params.insert(QStringLiteral("conta"), f.cashAccount);
    }
    if (f.view == CashView::Caixa) {
        // Payment dates are timestamps: the whole of 31 December counts.
        lines << QStringLiteral("AND X_CPR.DATA_PAGAMENTO >= :vini") << QStringLiteral("AND X_CPR.DATA_PAGAMENTO < :vfim");
        q.params.insert(QStringLiteral("vini"), QDate(f.year, 1, 1).startOfDay());
        q.params.insert(QStringLiteral("vfim"), QDate(f.year + 1, 1, 1).startOfDay());
    } else {
        lines << QStringLiteral("AND X_CPR.data_pagamento IS NULL")
              << (f.view == CashView::ContasPagar ? QStringLiteral("AND X_CPR.cod_tipo_lan = 'P'")
                                                  : QStringLiteral("AND X_CPR.cod_tipo_lan = 'R'"));
    }
    if (searching) {
        const auto narrow = [&](const QString &column, const QVariant &value) {
            lines << QStringLiteral("AND X_CPR.%1 = :parte").arg(column);
            q.params.insert(QStringLiteral("parte"), value);
        };
        if (f.view == CashView::ContasPagar) {
            if (!f.supplier.isNull())
                narrow(QStringLiteral("cod_fornecedor"), f.supplier);
        } else if (!f.customer.isNull() || (apartments && !f.apartment.isNull())) {
            if (apartments) {
                if (!f.apartment.isNull())
                    narrow(QStringLiteral("numapt"), f.apartment);
            } else if (f.view == CashView::ContasReceber && f.officeMode) {
                // The counterpart search of the office chooses a client company.
                narrow(QStringLiteral("cod_cliente"), f.company);
            } else {
                narrow(QStringLiteral("cod_cliente"), f.customer);
            }
        } else if (f.view == CashView::Caixa && !f.supplier.isNull()) {
            narrow(QStringLiteral("cod_fornecedor"), f.supplier);
        }
    }
    if (narrowsCostCentre(f.costCentre)) {
        lines << QStringLiteral("and X_CPR.cod_ccusto = :ccusto");
        q.params.insert(QStringLiteral("ccusto"), f.costCentre);
    }
    if (f.view == CashView::Caixa)
        lines << QStringLiteral("ORDER BY X_CPR.data_pagamento");
    else
        lines << QStringLiteral("ORDER BY X_CPR.vencimento, %1.razao_social").arg(table);
    q.sql = lines.join(QLatin1Char('\n'));
    return q;
}

} // namespace kx::cash
