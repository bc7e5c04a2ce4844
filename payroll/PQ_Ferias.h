#pragma once

#include "payroll/VacationReceipt.h"
#include "platform/ui/Form.h"

#include <QStringList>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kx::ui {
class DataGrid;
class MaskedEdit;
class RadioGroup;
} // namespace kx::ui

namespace kx::payroll {

// The vacation receipt and notice of the personnel form's current and
// marked employees, all with the vacation row chosen in the grid: on
// dot-matrix printers or on an A4 page.
class TPR_Ferias : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TPR_Ferias(QWidget *parent = nullptr);
    ~TPR_Ferias() override;

    QLabel *lblMat = nullptr, *lblCargo = nullptr, *lblEmpregado = nullptr, *lblAdmissao = nullptr;
    kx::ui::DataGrid *DBGrid3 = nullptr;
    kx::ui::MaskedEdit *edtAviso = nullptr;
    QLineEdit *edtQtdVias = nullptr;
    kx::ui::RadioGroup *RadioGroup1 = nullptr; // receipt and notice together or apart
    kx::ui::RadioGroup *RadioGroup2 = nullptr; // sold days
    QCheckBox *CheckBox3 = nullptr;            // by payment date
    QCheckBox *cbEnvia = nullptr;
    QCheckBox *cbNota = nullptr;
    QLineEdit *edtNota = nullptr;
    QCheckBox *cbCovid19r = nullptr, *cbCovid19a = nullptr;
    QLineEdit *edtCovid19 = nullptr;
    QCheckBox *cbLogo = nullptr;
    QCheckBox *CheckBox1 = nullptr; // bank account
    QCheckBox *CheckBox2 = nullptr; // a partner signs
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BtSair = nullptr;

    void FormShow();
    void DBGrid3Exit();
    void BitBtn1Click();
    void BitBtn2Click();

    // The last A4 run, for the tests.
    const kx::report::ReportDocument &documento() const { return m_documento; }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Empregado
    {
        recibo::EmpregadoContraCheque dados;
        QList<recibo::LinhaResultado> linhas;
        QList<recibo::EntradaMes> entradas;
    };
    // The vacation row, the options and the employees of a run; false, after
    // the message, when there is nothing to print.
    bool prepara(ferias::OpcoesReciboFerias &o, QList<Empregado> &empregados);

    bool m_mostrado = false;
    kx::report::ReportDocument m_documento;
};

void registraReciboFerias();

} // namespace kx::payroll
