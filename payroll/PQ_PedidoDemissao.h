#pragma once

#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kx::ui {
class MaskedEdit;
class RadioGroup;
} // namespace kx::ui

namespace kx::payroll {

// The resignation letter of the employees marked in the personnel form's
// list (the current one at least): a text report, kept in Editor.txt.
class TPR_PedidoDemissao : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TPR_PedidoDemissao(QWidget *parent = nullptr);
    ~TPR_PedidoDemissao() override;

    QLabel *lblMat = nullptr, *lblCargo = nullptr, *lblEmpregado = nullptr, *lblAdmissao = nullptr;
    kx::ui::MaskedEdit *edtDataAviso = nullptr, *edtFinalAviso = nullptr;
    kx::ui::RadioGroup *RadioGroup1 = nullptr; // "Tipo de Aviso"
    QLineEdit *edtQtdVias = nullptr;
    QPushButton *BitBtn1 = nullptr, *btnVis = nullptr, *BtSair = nullptr;

    void FormShow();
    // Leaving the type proposes the end of the worked notice.
    void RadioGroup1Exit();
    void BitBtn1Click();
    void btnVisClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool m_mostrado = false;
};

void registraPedidoDemissao();

} // namespace kx::payroll
