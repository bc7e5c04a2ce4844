#pragma once

#include "payroll/PeriodForm.h"

namespace kx::payroll {

// The statement of INSS contribution salaries of the personnel form's
// current employee over a period of months.
class TPR_RINSS : public FormularioPeriodo
{
    Q_OBJECT
public:
    explicit TPR_RINSS(QWidget *parent = nullptr);
    void BitBtn1Click();

protected:
    void abreProv() override;
};

void registraRelacaoInss();

} // namespace kx::payroll
