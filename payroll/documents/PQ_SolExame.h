#pragma once

#include "payroll/documents/DocumentForm.h"

class QLineEdit;

namespace kx::payroll {

// The medical-examination request of the marked employees.
class TPR_SolExame : public DocumentForm
{
    Q_OBJECT
public:
    explicit TPR_SolExame(QWidget *parent = nullptr);

    QLineEdit *edtQtdVias = nullptr, *edtClinica = nullptr, *edtEndereco = nullptr, *edtValor = nullptr;
    kx::ui::MaskedEdit *edtEmissao = nullptr;

protected:
    void FormShow() override;
    std::unique_ptr<documentos::DocumentoTexto> documento() override;
};

void registraSolicitacaoExame();

} // namespace kx::payroll
