#pragma once

#include "cash/CashState.h"
#include "cash/CashEntries.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <stdexcept>

class TDM;

namespace kx::cash {

// The running amount of the settlement page: leaving "Acréscimos :" or
// "Descontos :" proposes the running amount plus the additions minus the
// discounts; a typed "Valor Pago :" becomes the running amount.
class SettlementAmount
{
public:
    // The page opened on the marked rows' total.
    void start(double total);
    // "Valor Pago :" after leaving the additions or the discounts.
    double adjusted(double additions, double discounts) const;
    // "Valor Pago :" left with this value.
    void typed(double paid);
    double running() const { return m_running; }

private:
    double m_running = 0;
};

// What one marked row gets of a settlement, to the cent.
struct SettlementShare
{
    double paid = 0;      // VALOR_PAGO
    double settled = 0;   // VALOR of the settled row: its amount less what stays open
    double remainder = 0; // VALOR of the new open row; 0: none
};

// The paid value spread over the rows of these amounts: each row its own
// amount plus its share of the difference between the paid value and the
// total, pro rata to its amount (equal shares when the total is 0), in
// cents, the last row taking the cent left over. A row whose share falls
// short of its amount with its shares of the additions and discounts keeps
// the shortfall open (at most its amount).
QList<SettlementShare> spreadSettlement(const QList<double> &amounts, double paid, double additions, double discounts);

// What the settlement page hands over.
struct SettlementRequest
{
    QVariantList ids;  // ID_CPR of the marked rows, in list order
    QDate date;        // "Quitado em :"
    double paid = 0;   // "Valor Pago :"
    double additions = 0;
    double discounts = 0;
    QString account;   // the chart's current account; written only when it is a posting account
    QVariant especie;  // COD_ESPECIE of the kind picked, null for none
};

// One row as settled.
struct SettledRow
{
    QVariant id;
    SettlementShare share;
    QVariant remainderId; // the new open row, null without remainder
};

// A settlement refused before anything was written.
class SettlementRefused : public std::runtime_error
{
public:
    explicit SettlementRefused(const QString &message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

// Another desk settled, changed or deleted a marked row first, or holds it;
// nothing of the settlement was kept.
using SettlementConflict = EntryConflict;

// The settlement of open payables and receivables: the marked rows paid,
// the shortfalls kept open in new rows, a "Baixa CPR: " line per row in
// Kordex.log and the three sets of the touched cash accounts and the bank
// accounts rebuilt; all of it or nothing, then committed.
class BaixaTitulos
{
public:
    explicit BaixaTitulos(TDM &dm);

    static const QString Success;
    static const QString NoRight;
    static const QString InCashView;
    static const QString NothingMarked;
    static const QString BadDate;
    static const QString NothingPaid;
    static const QString Conflict;

    // Throws SettlementRefused (no right "8", the cash view, no row, a date
    // or value that can't be), SettlementConflict, or DbError when the
    // database or the log refuses; then nothing is kept.
    QList<SettledRow> settle(const CashState &state, int workingCompany, const SettlementRequest &request);

private:
    TDM &m_dm;
};

} // namespace kx::cash
