#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

class Dataset;

namespace kx::registers {

// A select with its parameters; values never go into the text.
struct ConsultaSql
{
    QString sql;
    QVariantMap params;
};

// Closes the dataset, gives it the select and its values, and opens it.
void reabre(Dataset *dataset, const ConsultaSql &consulta);

// The company list of the register: activity filter (0 Ativas, 1 Inativas,
// 2 Ativas e Inativas), order item (0 code, 1 name, 2 CNPJ/CPF, 3 city and
// district) and the search box (a code when it starts with a digit, part of
// the name otherwise). A code that is not a whole number finds nothing.
// A user restricted to one company (restrita) finds only that one.
ConsultaSql consultaEmpresas(int atividade, int ordem, const QString &pesquisa,
                             const QVariant &restrita = QVariant());

// The partners and the cost centres of one company.
ConsultaSql consultaSocios(const QVariant &codEmp);
ConsultaSql consultaCCusto(const QVariant &codEmp);

} // namespace kx::registers

#include <QStyledItemDelegate>

namespace kx::registers {

// The company list draws an inactive company's whole row in red.
class CorEmpresaDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QColor corDoTexto(const QModelIndex &index) const;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};

} // namespace kx::registers
