#pragma once

#include "platform/ui/Form.h"

class Dataset;
class QCheckBox;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace kx::ui {
class DataGrid;
class MaskedEdit;
class RadioGroup;
} // namespace kx::ui

namespace kx::payroll {

// The list of the employees who had the payroll item chosen in a period of
// months, every employee of the personnel form's list or only the marked.
class TPR_ContEmp : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TPR_ContEmp(QWidget *parent = nullptr);

    kx::ui::DataGrid *DBGrid1 = nullptr; // the items
    kx::ui::MaskedEdit *cpi = nullptr, *cpf = nullptr;
    QLineEdit *edtQtdVias = nullptr;
    kx::ui::RadioGroup *RadioGroup1 = nullptr; // " Modo de Impressão "
    QCheckBox *cbEnvia = nullptr;
    QProgressBar *Gauge1 = nullptr;
    QPushButton *BitBtn1 = nullptr; // "&Visualisar Relatório"
    QPushButton *BitBtn2 = nullptr; // "&Gerar no Editor de Texto"
    QPushButton *BtSair = nullptr;
    Dataset *itens = nullptr;

    void FormShow();
    void BitBtn1Click();
    void BitBtn2Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool m_mostrado = false;
};

void registraListaContribuicao();

} // namespace kx::payroll
