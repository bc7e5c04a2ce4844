#pragma once

#include "payroll/documents/DocumentForm.h"

class QLineEdit;

namespace kx::payroll {

// The work card's delivery and return receipt of the marked employees.
class TPR_CTPS : public DocumentForm
{
    Q_OBJECT
public:
    explicit TPR_CTPS(QWidget *parent = nullptr);

    QLineEdit *edtQtdVias = nullptr;
    kx::ui::MaskedEdit *edtEmissao = nullptr;

protected:
    void FormShow() override;
    std::unique_ptr<documentos::DocumentoTexto> documento() override;
};

void registraReciboCtps();

} // namespace kx::payroll
