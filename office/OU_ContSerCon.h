#pragma once

#include "office/ContratoServicos.h"
#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kx::ui {
class MaskedEdit;
} // namespace kx::ui

namespace kx::office {

// The contract of accounting services with the working company.
class TOF_ContSerCon : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TOF_ContSerCon(QWidget *parent = nullptr);

    QLabel *lblEmpresa = nullptr;
    QLineEdit *edtHono = nullptr, *edtExtenso = nullptr, *edtTestemunha1 = nullptr, *edtTestemunha2 = nullptr;
    kx::ui::MaskedEdit *edtData = nullptr;
    QPlainTextEdit *edtClausula = nullptr;
    QPushButton *BitBtn1 = nullptr, *BtSair = nullptr;

    void FormShow();
    void edtHonoChange();
    // False when the date or the fee is refused (with its message).
    bool contrato(ContratoServicos &c) const;
    void BitBtn1Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool m_mostrado = false;
};

void registraContrato();

} // namespace kx::office
