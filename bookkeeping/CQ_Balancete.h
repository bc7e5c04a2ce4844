#pragma once

#include "bookkeeping/Ledger.h"
#include "bookkeeping/TrialBalanceBook.h"
#include "platform/ui/Form.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace kx::ui {
class RadioGroup;
}

namespace kx::bookkeeping {

// The trial balance's form, opened over the bookkeeping form: its fields
// feed a TrialBalanceBook run over the whole chart whose pages go to
// Editor.txt, the digital book's PDF and the preview.
class TCR_Balancete : public kx::ui::Form
{
    Q_OBJECT
public:
    // The books of the bookkeeping form beneath and the grade of its
    // analytic accounts.
    TCR_Balancete(const Ledger &ledger, int maxGrade, QWidget *parent = nullptr);

    QLabel *lblTitulo = nullptr;
    QLabel *dir_pdf = nullptr; // hidden
    QLineEdit *edtMesi = nullptr;
    QLineEdit *edtmesf = nullptr;
    kx::ui::RadioGroup *edtPeriodo = nullptr; // 0 "Mensal", 1 "Acumulado"
    QComboBox *edtNivel = nullptr;
    QCheckBox *edtSpg = nullptr;
    QLineEdit *edtNPP = nullptr;
    QLineEdit *edtQvias = nullptr;
    QCheckBox *cb_arqdig = nullptr;
    QProgressBar *Gauge1 = nullptr;
    QPushButton *BitBtn3 = nullptr;
    QPushButton *btnFec = nullptr;

    // First display: the digital-book folder, the break grades of the chart
    // and the months of the whole year. Later activations keep what was typed.
    void FormShow();
    void edtPeriodoExit();
    void BitBtn3Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    Ledger m_ledger;
    int m_maxGrade = 5;
    bool m_shown = false;
};

// Puts the trial balance into the module registry, opened over the
// bookkeeping form.
void registraBalancete();

} // namespace kx::bookkeeping
