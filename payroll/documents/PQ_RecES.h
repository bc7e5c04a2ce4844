#pragma once

#include "payroll/documents/DocumentForm.h"

class QLineEdit;

namespace kx::payroll {

// The safety-equipment receipt of the marked employees.
class TPR_RecES : public DocumentForm
{
    Q_OBJECT
public:
    explicit TPR_RecES(QWidget *parent = nullptr);

    QLineEdit *edtQtdVias = nullptr;

protected:
    void FormShow() override;
    std::unique_ptr<documentos::DocumentoTexto> documento() override;
};

void registraReciboEquipamento();

} // namespace kx::payroll
