#pragma once

#include "bookkeeping/Ledger.h"

#include <QString>
#include <QStringList>

#include <array>

// The statement of retained earnings of a company's year beside the year
// before: nine lines, the two subtotals re-added from the others. Amounts
// are held as the currency edits hold them, the amount times 10000.
namespace kx::bookkeeping {

enum DlpaLine {
    DlpaOpening,       // "Saldo no início do Período"
    DlpaAdjustments,   // "(+) Ajustes de exercícios anteriores"
    DlpaAdjusted,      // "Saldo Ajustado" (line 1 + line 2)
    DlpaResult,        // "(+) Lucro Líquido / (-) Prejuízo Líquido"
    DlpaReserves,      // "(-) Transferências para Reservas de Lucros"
    DlpaDistributed,   // "(-) Lucros distribuidos e/ou a Disposição da Assembléia"
    DlpaCapital,       // "(-) Valor incorporado ao Capital Social"
    DlpaDividends,     // "(-) Dividendos"
    DlpaClosing,       // "Saldo no final do Período" (line 3 + lines 4 to 8)
    DlpaLines
};

using DlpaColumn = std::array<qint64, DlpaLines>;

struct DlpaFigures
{
    DlpaColumn year{};
    DlpaColumn previous{};
};

// The nine captions, on screen and in the report.
const QStringList &dlpaCaptions();

// An amount computed in floating point as a four-decimal value, ties to even.
qint64 dlpaAmount(double value);

// Lines 3 and 9 of both columns from the others ("calcula").
void addDlpa(DlpaFigures &figures);

class RetainedEarnings
{
public:
    explicit RetainedEarnings(const Ledger &ledger);

    // The equity accounts the result account is chosen from, each as code,
    // three blanks and title; `current` is the entry of the company's result
    // account (NATIVI) when listed, else the last one. `resultAccount` gets
    // the result account's code, also when NATIVI names an account outside
    // the list.
    QStringList accountList(int *current = nullptr, QString *resultAccount = nullptr) const;

    // The statement as the form opens it for the result account.
    DlpaFigures compute(const QString &account) const;

    // Another result account chosen: what depends on the account (lines 1
    // and 4 of both columns) is computed as on opening, the lines the user
    // may have typed stay, and the subtotals are re-added.
    DlpaFigures choose(const DlpaFigures &shown, const QString &account) const;

private:
    struct Account
    {
        QString code;
        QString title;
        int grade = 0;
    };
    std::vector<Account> chart() const;
    double opening(const QString &account, int year) const;
    double closingResult(const QString &account, int year) const;
    double movement(const QString &account, int year) const;
    void accountLines(DlpaFigures &f, const QString &account) const;

    Ledger m_ledger;
};

} // namespace kx::bookkeeping
