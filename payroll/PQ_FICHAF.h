#pragma once

#include "payroll/PeriodForm.h"

namespace kx::ui {
class RadioGroup;
}

namespace kx::payroll {

// The financial record card of the personnel form's current employee over a
// period of months, written to the text editor.
class TPR_FICHAF : public FormularioPeriodo
{
    Q_OBJECT
public:
    explicit TPR_FICHAF(QWidget *parent = nullptr);

    kx::ui::RadioGroup *RadioGroup9 = nullptr; // "  Forma de Ordenar"
    void BitBtn1Click();

protected:
    void abreProv() override;
};

void registraFichaFinanceira();

} // namespace kx::payroll
