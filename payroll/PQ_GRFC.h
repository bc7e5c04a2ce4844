#pragma once

#include "platform/ui/Form.h"
#include "taxes/GrrfArquivo.h"
#include "taxes/GrrfCalculo.h"

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kx::ui {
class MaskedEdit;
class RadioGroup;
} // namespace kx::ui

namespace kx::payroll {

// The FGTS termination collection of the personnel form's current employee:
// the FGTS bases and deposits of the termination month and of an
// indemnified notice, the fine and the FGTS balance, the adjustment indices,
// the GRRF file and the connectivity client that sends it.
class TPR_GRFC : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TPR_GRFC(QWidget *parent = nullptr);
    ~TPR_GRFC() override;

    QLabel *lblMat = nullptr, *lblCargo = nullptr, *lblEmpregado = nullptr, *lblAdmissao = nullptr;
    QLineEdit *Edit1 = nullptr;
    QLineEdit *edtRant = nullptr, *edtSant = nullptr, *edtAant = nullptr;
    QLineEdit *edtRmes = nullptr, *edtSmes = nullptr, *edtAmes = nullptr;
    QLineEdit *edtRIden = nullptr, *edtSIden = nullptr, *edtAIden = nullptr;
    QLineEdit *edtMulta = nullptr, *edtAmulta = nullptr;
    QLineEdit *edtSaldo = nullptr;
    QLineEdit *edtTRem = nullptr, *edtTSatu = nullptr, *edtTAtual = nullptr;
    QLineEdit *edtCoj = nullptr, *edtCom = nullptr, *edtFator = nullptr;
    QLabel *lblFator = nullptr;
    kx::ui::RadioGroup *RadioGroup1 = nullptr, *RadioGroup9 = nullptr, *RadioGroup2 = nullptr;
    kx::ui::MaskedEdit *edtDataGRRF = nullptr;
    QPushButton *BitBtn2 = nullptr, *BitBtn4 = nullptr, *BitBtn6 = nullptr, *BtSair = nullptr;

    void FormShow();
    void atualiza();
    void edtRantExit();
    void edtRmesExit();
    void edtRIdenExit();
    void edtSaldoExit();
    void BitBtn2Click();
    void BitBtn4Click();
    void BitBtn6Click();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::optional<double> valorDe(QLineEdit *e);
    void totais();
    void totaisDaColuna();
    bool lido(QLineEdit *e, double &v);

    bool m_mostrado = false;
    int m_codEmp = 0;
    QString m_mat;
    kx::taxes::grrf::Cadastro m_cadastro;
    kx::taxes::grrf::Periodo m_periodo;
    double m_alfgts = 0, m_taxaDeposito = 0, m_taxaMulta = 0;
};

void registraGrrf();

} // namespace kx::payroll
