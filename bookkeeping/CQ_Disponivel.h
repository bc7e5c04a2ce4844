#pragma once

#include "bookkeeping/Ledger.h"
#include "platform/ui/Form.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace kx::ui {
class RadioGroup;
}

namespace kx::bookkeeping {

// The cash-and-banks summary's form over the bookkeeping form: the months and
// the signature; the summary itself is CashBanksSummary.
class TCR_Disponivel : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TCR_Disponivel(const Ledger &ledger, QWidget *parent = nullptr);

    QLineEdit *edtContaDis = nullptr; // the group account, not editable
    kx::ui::RadioGroup *RadioGroup1 = nullptr; // "Mês Inicio", index = month - 1
    kx::ui::RadioGroup *RadioGroup2 = nullptr; // "Mês Fim"
    QCheckBox *CheckBox1 = nullptr;
    QPushButton *BitBtn3 = nullptr;
    QPushButton *BitBtn2 = nullptr;

    void FormShow();
    void BitBtn3Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    Ledger m_ledger;
    QString m_group;
    bool m_shown = false;
};

// Puts the form into the module registry, opened over the bookkeeping form.
void registraDisponivel();

} // namespace kx::bookkeeping
