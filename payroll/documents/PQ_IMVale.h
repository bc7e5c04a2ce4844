#pragma once

#include "payroll/documents/DocumentForm.h"

class QLineEdit;

namespace kx::ui {
class RadioGroup;
} // namespace kx::ui

namespace kx::payroll {

// The transport-voucher request or waiver of the marked employees.
class TPR_IMVale : public DocumentForm
{
    Q_OBJECT
public:
    explicit TPR_IMVale(QWidget *parent = nullptr);

    QLineEdit *edtQtdVias = nullptr;
    kx::ui::RadioGroup *RadioGroup1 = nullptr; // 0 request, 1 waiver
    kx::ui::MaskedEdit *edtDataini = nullptr;

protected:
    void FormShow() override;
    std::unique_ptr<documentos::DocumentoTexto> documento() override;
};

void registraValeTransporte();

} // namespace kx::payroll
