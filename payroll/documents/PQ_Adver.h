#pragma once

#include "payroll/documents/DocumentForm.h"

class QLineEdit;

namespace kx::payroll {

// The warning and suspension letter of the marked employees.
class TPR_Adver : public DocumentForm
{
    Q_OBJECT
public:
    explicit TPR_Adver(QWidget *parent = nullptr);

    QLineEdit *edtOcor1 = nullptr, *edtOcor2 = nullptr, *edtOcor3 = nullptr;
    kx::ui::MaskedEdit *edtConData = nullptr;

protected:
    void FormShow() override;
    std::unique_ptr<documentos::DocumentoTexto> documento() override;
};

void registraAdvertencia();

} // namespace kx::payroll
