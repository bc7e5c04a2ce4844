#pragma once

#include "bookkeeping/Ledger.h"
#include "platform/ui/Form.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace kx::ui {
class MaskedEdit;
}

namespace kx::bookkeeping {

// The general ledger's form, opened over the bookkeeping form: the account
// range is chosen through search edits and the chart chooser, and a
// LedgerBook run sends its pages to Editor.txt, the digital book's PDF and
// the preview. Closing it gives the bookkeeping form back its whole chart.
class TCR_Razao : public kx::ui::Form
{
    Q_OBJECT
public:
    // The books of the bookkeeping form beneath, and its highest grade.
    TCR_Razao(const Ledger &ledger, int highestGrade, QWidget *parent = nullptr);

    QLabel *lblTitulo = nullptr;
    QLabel *dir_pdf = nullptr; // hidden
    QLineEdit *edtTitulo = nullptr;
    QLineEdit *edtNumOrdem = nullptr;
    kx::ui::MaskedEdit *edtPeriodoi = nullptr;
    kx::ui::MaskedEdit *edtperiodof = nullptr;
    kx::ui::MaskedEdit *edtContai = nullptr;
    kx::ui::MaskedEdit *edtContaf = nullptr;
    QLabel *lblContai = nullptr;
    QLabel *lblTituloi = nullptr;
    QLabel *lblContaf = nullptr;
    QLabel *lblTitulof = nullptr;
    QGroupBox *RadioGroup1 = nullptr;
    QRadioButton *rbPeriodo = nullptr;
    QRadioButton *rbMesAMes = nullptr;
    QCheckBox *edtImprCParti = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QCheckBox *CheckBox2 = nullptr;
    QCheckBox *cb_arqdig = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QLineEdit *edtNPL = nullptr;
    kx::ui::MaskedEdit *edtDatapi = nullptr;
    QLineEdit *edtNPP = nullptr;
    QLineEdit *edtQvias = nullptr;
    QProgressBar *Gauge1 = nullptr;
    QPushButton *BitBtn3 = nullptr;
    QPushButton *btnFec = nullptr;

    // First display: the digital-book folder, the period of the book year
    // and the range from the first analytic account to the chart's last.
    void FormShow();
    // Leaving an account edit: the search, then the chooser; the account
    // chosen becomes that end of the range.
    void edtContaiExit();
    void edtContafExit();
    void BitBtn3Click();
    // The bookkeeping form's chart back, on its first analytic account.
    void FormClose();

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void chooseAccount(kx::ui::MaskedEdit *edit, QLabel *code, QLabel *title);
    void openWholeChart();
    void toFirstAnalytic();
    QString accountCodeMask() const;

    Ledger m_ledger;
    int m_highestGrade = 0;
    bool m_shown = false;
    bool m_closing = false;
    bool m_choosing = false;
};

// Puts the ledger into the module registry, opened over the bookkeeping form.
void registraRazao();

} // namespace kx::bookkeeping
