#pragma once

#include "bookkeeping/Ledger.h"
#include "bookkeeping/closing/RetainedEarnings.h"
#include "platform/ui/Form.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kx::ui {
class CurrencyEdit;
class MaskedEdit;
}

// The statement of retained earnings of the bookkeeping form's year beside
// the year before: computed on opening, every line but the subtotals open to
// correction, the subtotals re-added on leaving an amount; "&Gerar
// Relatório" shows the A4 report. Nothing is saved.
class TCF_DLPA : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TCF_DLPA(const kx::bookkeeping::Ledger &ledger, QWidget *parent = nullptr);

    // The year's and the previous year's edits, line by line (vl_si, vl1,
    // vl_sa, vl2 .. vl6, vl_sf and their vp twins).
    std::array<kx::ui::CurrencyEdit *, kx::bookkeeping::DlpaLines> vl{}, vp{};
    std::array<QLabel *, kx::bookkeeping::DlpaLines> captions{};
    QComboBox *edtContaRes = nullptr;
    kx::ui::MaskedEdit *edtDatae = nullptr;
    QLineEdit *edtNPP = nullptr;
    QLabel *Label_ano_atu = nullptr, *Label_ano_ant = nullptr;
    QPushButton *BitBtn3 = nullptr, *btnFec = nullptr;

    void FormShow();
    void calcula();
    void edtContaResClick();
    void BitBtn3Click();

    // The amounts as the edits hold them.
    kx::bookkeeping::DlpaFigures shown() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showFigures(const kx::bookkeeping::DlpaFigures &figures);

    kx::bookkeeping::Ledger m_ledger;
    bool m_shown = false;
};
