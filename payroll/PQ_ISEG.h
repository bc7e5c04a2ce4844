#pragma once

#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kx::ui {
class DataGrid;
class RadioGroup;
} // namespace kx::ui

namespace kx::payroll {

// The unemployment insurance of the personnel form's current employee: the
// last three salaries and the months worked, the requirement file and the
// benefit file of a reduced-hours or suspension agreement, and the links to
// the employer portal.
class TPR_ISEG : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TPR_ISEG(QWidget *parent = nullptr);
    ~TPR_ISEG() override;

    QLabel *lblMat = nullptr, *lblCargo = nullptr, *lblEmpregado = nullptr, *lblAdmissao = nullptr;
    // The agreement and the bank account, as the register holds them.
    QLineEdit *edtTpAdesao = nullptr, *edtDataAcordo = nullptr, *edtPercReducao = nullptr, *edtMesesDuracao = nullptr;
    QLineEdit *edtBanco = nullptr, *edtagencia = nullptr, *edtConta = nullptr;
    kx::ui::RadioGroup *rgTipoConta = nullptr;
    kx::ui::DataGrid *DBGrid11 = nullptr;
    QLineEdit *edtMes_Ant = nullptr, *edtSal_Ant = nullptr, *edtMes_Pen = nullptr, *edtSal_Pen = nullptr,
              *edtMes_Ult = nullptr, *edtSal_Ult = nullptr, *edtQmt = nullptr;
    QPushButton *BitBtn6 = nullptr, *BitBtn8 = nullptr, *BitBtn7 = nullptr, *BtSair = nullptr;
    QLabel *Label18 = nullptr;

    void FormShow();
    void FormClose();
    void BitBtn6Click();
    void BitBtn8Click();
    void BitBtn7Click();
    void Label18Click();

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void reabreAfastamentos();
    void abreEndereco(const QString &endereco, const QString &chave);
    bool m_mostrado = false;
};

void registraSeguroDesemprego();

} // namespace kx::payroll
