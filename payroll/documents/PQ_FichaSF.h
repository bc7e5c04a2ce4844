#pragma once

#include "payroll/documents/DocumentForm.h"

#include <QHash>

class QLineEdit;

namespace kx::ui {
class RadioGroup;
} // namespace kx::ui

namespace kx::payroll {

// The company's dependants by MAT, in birth order, read at once.
QHash<QString, QList<documentos::Ficha>> dependentesDaEmpresa(int codEmp);

// The family-allowance record and term of the chosen employees.
class TPR_FichaSF : public DocumentForm
{
    Q_OBJECT
public:
    explicit TPR_FichaSF(QWidget *parent = nullptr);

    kx::ui::RadioGroup *RadioGroup1 = nullptr; // 0 the marked ones, 1 every employee with dependants
    QLineEdit *edtQtdVias = nullptr;
    kx::ui::MaskedEdit *edtDataEmi = nullptr;
    QPushButton *BitBtn2 = nullptr; // the term

    void BitBtn1Click();
    void BitBtn2Click();

protected:
    void FormShow() override;
    std::unique_ptr<documentos::DocumentoTexto> documento() override;
    QList<documentos::Ficha> empregadosDaRodada() override;

private:
    bool m_termo = false;
    QHash<QString, QList<documentos::Ficha>> m_dependentes;
};

void registraFichaSalarioFamilia();

} // namespace kx::payroll
