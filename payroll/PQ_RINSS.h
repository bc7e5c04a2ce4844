#pragma once

#include "platform/ui/Form.h"

#include <QDate>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kx::ui {
class MaskedEdit;
}

namespace kx::payroll {

class PaineisLancamento;

// The statement of INSS contribution salaries of the personnel form's
// current employee over a period of months, with the hand entry of the
// period's result lines and of the salary history.
class TPR_RINSS : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TPR_RINSS(QWidget *parent = nullptr);

    kx::ui::MaskedEdit *cpi = nullptr; // "Período Inicial :"
    kx::ui::MaskedEdit *cpf = nullptr; // "Final  :"
    QLineEdit *coluna = nullptr;       // "Largura da Coluna :"
    QPushButton *BitBtn1 = nullptr;    // "&Gerar no Editor / Visualisar"
    QPushButton *BtSair = nullptr;
    PaineisLancamento *paineis = nullptr;
    QLabel *lblMat = nullptr, *lblCargo = nullptr, *lblEmpregado = nullptr, *lblAdmissao = nullptr;

    void FormShow();
    // Loads the period's lines; false, after the message, when a month does not read.
    bool cpfExit();
    void BitBtn1Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool m_mostrado = false;
    QDate m_inicio, m_fim;
};

void registraRelacaoInss();

} // namespace kx::payroll
