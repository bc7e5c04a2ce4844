#pragma once

#include "data/ConsultaSql.h"
#include "data/LiteralSearch.h"

#include <QString>
#include <QVariant>

namespace kx::registers {

// The company list of the register: activity filter (0 Ativas, 1 Inativas,
// 2 Ativas e Inativas), order item (0 code, 1 name, 2 CNPJ/CPF, 3 city and
// district) and the search box (a code, or part of the name taken
// literally). A user restricted to one company (restrita) finds only that one.
kx::data::ConsultaSql consultaEmpresas(int atividade, int ordem, const QString &pesquisa,
                             const QVariant &restrita = QVariant());

// The company lists of the other modules' searches. A typed search ignores
// the extra condition (a regime filter); an order outside 0..3 leaves the
// list unsorted, as the parameters row's ORDEM_EMPRESA says.
struct FiltroEmpresas
{
    int atividade = 0; // 0 Ativas, 1 Inativas, 2 Ativas e Inativas
    int ordem = 0;
    QString pesquisa;
    QVariant restrita;
    kx::data::SqlCondition semPesquisa;
};
kx::data::ConsultaSql consultaEmpresas(const FiltroEmpresas &filtro);

// The partners and the cost centres of one company.
kx::data::ConsultaSql consultaSocios(const QVariant &codEmp);
kx::data::ConsultaSql consultaCCusto(const QVariant &codEmp);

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
