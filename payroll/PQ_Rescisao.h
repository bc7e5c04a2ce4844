#pragma once

#include "payroll/TerminationData.h"
#include "payroll/TerminationPrint.h"
#include "platform/ui/Form.h"

#include <QDate>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kx::ui {
class MaskedEdit;
class RadioGroup;
} // namespace kx::ui

namespace kx::payroll {

// The termination documents of the personnel form's current employee: the
// inputs they print, with their defaults from the stored results and the
// registers, and the buttons that print the statement, the homologation
// and quittance terms and the homologation summary.
class TPR_Rescisao : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TPR_Rescisao(QWidget *parent = nullptr);
    ~TPR_Rescisao() override;

    kx::ui::RadioGroup *RadioGroup1 = nullptr; // " Tipo de Rescisão "
    kx::ui::MaskedEdit *edtDataQuitacao = nullptr;
    QLineEdit *edtLiquido = nullptr, *edtExtenso = nullptr;
    QLineEdit *edtPrepo = nullptr, *edtQualif = nullptr, *edtTipoDisp = nullptr, *edtMaiorRem = nullptr;
    QLineEdit *edt28 = nullptr, *edt29 = nullptr;
    kx::ui::RadioGroup *RadioGroup5 = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr, *cbEnvia = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr;
    QLabel *lblMat = nullptr, *lblEmpregado = nullptr, *lblCargo = nullptr, *lblAdmissao = nullptr,
           *lblDemissao = nullptr;
    QPushButton *BitBtn2 = nullptr, *BitBtn4 = nullptr, *BitBtn5 = nullptr, *BitBtn1 = nullptr, *BitBtn3 = nullptr,
                *BitBtn7 = nullptr, *BtSair = nullptr;

    void FormShow();
    void FormClose();
    void BitBtn2Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn1Click();
    // The Homolognet file of the employee, saved where the user confirms.
    void BitBtn3Click();
    void BitBtn7Click();
    void BtSairClick();

    // The month the last print set (the Homolognet file reads it).
    QDate primeiroDiaMes() const { return m_mes.primeiro; }
    QDate ultimoDiaMes() const { return m_mes.ultimo; }
    // The statement's last filling, for the companions and the tests.
    const rescisao::ModeloTrct &modelo() const { return m_modelo; }
    const rescisao::CabecalhoRescisao &cabecalhoImpresso() const { return m_cabecalho; }
    const QStringList &memoHomologacao() const { return m_memo1; }
    const QString &memoQuitacao() const { return m_memo6; }

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The personnel form's competence; today's month without one.
    QDate competencia() const;
    rescisao::MesRescisao mesImpresso() const;
    rescisao::EntradasCabecalho entradas(bool comSindicato) const;
    // The homologation term's union checks; false stops the print.
    bool checaSindicatoHomologacao(rescisao::CabecalhoRescisao &c);

    int m_empresa = 0;
    QString m_mat;
    rescisao::Cadastros m_cadastros;
    rescisao::MesRescisao m_mes;
    rescisao::ModeloTrct m_modelo;
    rescisao::CabecalhoRescisao m_cabecalho;
    QStringList m_memo1;
    QString m_memo6;
    bool m_mostrado = false;
};

void registraRescisao();

} // namespace kx::payroll
