#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace kx::cash {

// Who pays and who receives, as the receipt names them.
struct ParteRecibo
{
    QString razaoSocial;
    QString cpfCnpj;
};

// A marked row as the receipt lists it.
struct ItemRecibo
{
    QString numDocumento;
    QDate vencimento;
    double valor = 0;
};

struct ReciboBaixa
{
    // The head is written only when the first marked row names a counterpart.
    bool cabecalho = false;
    ParteRecibo fontePagadora;
    ParteRecibo favorecido;
    QDate hoje; // the month of the head
    QList<ItemRecibo> itens;
    double valorPago = 0;
};

// "Fonte Pagadora" and "Favorecido" by view: in the payables the company
// pays the supplier; otherwise the counterpart pays the company.
void partesRecibo(ReciboBaixa &recibo, bool contasPagar, const ParteRecibo &contraparte, const ParteRecibo &empresa);

// The receipt's lines: every one but the first 94 characters.
QStringList linhasReciboBaixa(const ReciboBaixa &recibo);

// Rewrites Editor.txt in the program folder with the receipt (Windows-1252,
// CR LF); EInOutError when it can't be written.
void gravaReciboBaixa(const ReciboBaixa &recibo);

// A marked row's line of "Itens Selecionados".
QString linhaItemSelecionado(const ItemRecibo &item);

// An amount as the page and the receipt show it: thousands dot, decimal
// comma, two decimals, cut to 14 characters.
QString valorRecibo(double valor);

} // namespace kx::cash
