#pragma once

#include "platform/report/ReportDocument.h"
#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kx::ui {
class MaskedEdit;
} // namespace kx::ui

namespace kx::payroll {

// The letter of proxy for the current employee's homologation, an A4 page.
class TPR_Preposto : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TPR_Preposto(QWidget *parent = nullptr);

    QLabel *lblMat = nullptr, *lblCargo = nullptr, *lblEmpregado = nullptr, *lblAdmissao = nullptr;
    QLineEdit *edtNome = nullptr, *edtCI = nullptr, *edtAssina = nullptr;
    kx::ui::MaskedEdit *edtCPF = nullptr, *edtDataini = nullptr;
    QPushButton *BitBtn1 = nullptr, *BtSair = nullptr;

    void FormShow();
    void BitBtn1Click();

    // The last letter shown, for the tests.
    const kx::report::ReportDocument &documento() const { return m_documento; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    kx::report::ReportDocument m_documento;
};

void registraCartaPreposto();

} // namespace kx::payroll
