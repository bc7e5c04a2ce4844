#pragma once

#include "payroll/PayrollSheetA4.h"
#include "platform/report/ReportDocument.h"
#include "platform/ui/Form.h"

#include <optional>

class QCheckBox;
class QPushButton;

namespace kx::ui {
class RadioGroup;
}

namespace kx::payroll {

// The month's payroll sheet of the working company on A4, for the personnel
// form's competence: the kind of result lines, the withheld INSS of the
// section's taker or of every taker, the signature box, one section per
// taker or per taker and category.
class TPR_FP2 : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TPR_FP2(QWidget *parent = nullptr);

    kx::ui::RadioGroup *RadioGroup1 = nullptr; // " Tipo de Folha "
    kx::ui::RadioGroup *RadioGroup3 = nullptr; // " TOMADORES "
    QCheckBox *CheckBox2 = nullptr;            // 13th salary with "Todos Acima"
    QCheckBox *cbAssinatura = nullptr;
    QCheckBox *cbSeparaCAT = nullptr;
    QPushButton *btnGerar = nullptr;
    QPushButton *BitBtn2 = nullptr; // "Fechar"

    // Taken when the form is shown; unset when the competence is not a month.
    std::optional<folha::PeriodoFolha> periodo;

    void FormShow();
    void btnGerarClick();
    folha::OpcoesFolhaA4 opcoes() const;

    // The last report built.
    const kx::report::ReportDocument &documento() const { return m_documento; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    kx::report::ReportDocument m_documento;
    QDate m_demissaoMinima;
    bool m_mostrado = false;
};

void registraFolhaA4();

} // namespace kx::payroll
