#pragma once

#include "bookkeeping/JournalBook.h"
#include "bookkeeping/Ledger.h"
#include "platform/ui/Form.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace kx::ui {
class MaskedEdit;
}

namespace kx::bookkeeping {

// The journal's form, opened over the bookkeeping form: its fields feed a
// JournalBook run whose pages go to Editor.txt, the digital book's PDF and
// the preview; the last page printed is kept in the company's DIARIO_PF.
class TCR_Diario : public kx::ui::Form
{
    Q_OBJECT
public:
    // The books of the bookkeeping form beneath: company and year.
    explicit TCR_Diario(const Ledger &ledger, QWidget *parent = nullptr);

    QLabel *lblTitulo = nullptr;
    QLabel *dir_pdf = nullptr; // hidden
    QLineEdit *edtNumOrdem = nullptr;
    kx::ui::MaskedEdit *edtPeriodoi = nullptr;
    kx::ui::MaskedEdit *edtPeriodof = nullptr;
    QLineEdit *edtNPL = nullptr;
    QLineEdit *edtNPP = nullptr;
    QLineEdit *edtQvias = nullptr;
    QLineEdit *edtQLP = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QCheckBox *CheckBox2 = nullptr;
    QCheckBox *cb_arqdig = nullptr;
    QProgressBar *Gauge1 = nullptr;
    QPushButton *BitBtn3 = nullptr;
    QPushButton *btnFec = nullptr;

    // First display: the digital-book folder, the order number and the
    // period of the book year. Later activations keep what was typed.
    void FormShow();
    void BitBtn3Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    Ledger m_ledger;
    bool m_shown = false;
};

// Puts the books into the module registry, opened over the bookkeeping form.
void registraLivros();

} // namespace kx::bookkeeping
