#pragma once

#include "platform/ui/Form.h"

class QLineEdit;
class QPushButton;
class QTabWidget;

namespace kx::ui {
class DataGrid;
}

// "Reajuste de Salário": raises the month's salary inputs of the employees
// marked in the personnel form's list, by a percentage or to a fixed value.
class TPF_Ajuste : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TPF_Ajuste(QWidget *parent = nullptr);

    kx::ui::DataGrid *SMDBGrid1 = nullptr;
    QTabWidget *PageControl1 = nullptr;
    QWidget *TabPor = nullptr, *TabVal = nullptr;
    QLineEdit *edtPor = nullptr, *edtVal = nullptr;
    QPushButton *btnEfe = nullptr, *btnMarcar = nullptr, *btnDesmarcar = nullptr, *btnFechar = nullptr;
    // " Ordernar por ": the same button again reverses its order.
    QPushButton *btnEmp = nullptr, *btnCar = nullptr;

    void btnEfeClick();
    void ordena(bool porCargo);

private:
    bool m_empDesc = false, m_carDesc = false;
    int m_ordem = -1; // 0 by name, 1 by job, -1 as the list came
};
