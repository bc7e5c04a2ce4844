#pragma once

#include "cash/CondominioRegras.h"

#include <QList>
#include <QString>


class Database;
class Transaction;

namespace kx::print {
class TextPageLayout;
class TextPrintJob;
}

// The budget sheet of a condominium's month: one row per unit of the list,
// one column per budget item (five for gas by reading) holding the unit's
// line, the unit's total, and the items' totals over every unit of the
// building. Laid out on a text job of 88 lines by 160 columns.
namespace kx::cash {

class PlanilhaOrcamentaria
{
public:
    struct Apartamento
    {
        QString numapt;
        QString razaoSocial;
    };

    // largura: the characters of every value column.
    PlanilhaOrcamentaria(Database *database, Transaction *transaction, int empresa, const MesCondominio &mes,
                         int largura);

    // The job's page, pitch and title for the sheet.
    static void configura(kx::print::TextPrintJob &job);

    // The heading, lines 2 to 6 of the first page.
    void titulo(kx::print::TextPageLayout &layout) const;
    // The whole sheet, for the units in list order; rows going past line 85
    // continue on the next page from line 4.
    void escreve(kx::print::TextPrintJob &job, const QList<Apartamento> &apartamentos) const;

private:
    struct Item
    {
        QString descricao;
        bool gas = false;
    };
    struct Linha
    {
        QString descricao;
        double valor = 0;
    };

    int colunasDoItem(const Item &i) const { return i.gas ? 5 : 1; }
    QString celula(const QString &texto) const;
    QString valor(double v, int decimais) const;
    // Places the cells from the item columns on, one column step apart.
    void celulas(kx::print::TextPageLayout &layout, const QStringList &textos) const;

    Database *m_db;
    Transaction *m_tr;
    int m_empresa;
    MesCondominio m_mes;
    int m_largura;
    QList<Item> m_itens;
    QString m_razaoSocial, m_cnpj;
    double m_coeficiente = 0;
};

} // namespace kx::cash
