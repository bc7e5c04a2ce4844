#pragma once

#include "payroll/NoticeDocument.h"
#include "platform/ui/Form.h"

#include <QDate>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kx::ui {
class MaskedEdit;
class RadioGroup;
} // namespace kx::ui

namespace kx::payroll {

// The employer's notice of dismissal of the personnel form's current
// employee: the dates proposed, where the settlement takes place, the A4
// page with two copies and the notice stored on the employee.
class TPR_AvisoPrevio : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TPR_AvisoPrevio(QWidget *parent = nullptr);
    ~TPR_AvisoPrevio() override;

    QLabel *lblMat = nullptr, *lblCargo = nullptr, *lblEmpregado = nullptr, *lblAdmissao = nullptr;
    kx::ui::RadioGroup *RadioGroup1 = nullptr; // " Tipo de Aviso "
    QGroupBox *GroupBox1 = nullptr;            // "Datas do Aviso"
    kx::ui::MaskedEdit *edtDataAviso = nullptr, *edtDataInicioAviso = nullptr, *edtFinalAviso = nullptr,
                       *edtDataAcerto = nullptr;
    QLineEdit *edtQtdDias = nullptr;
    QLineEdit *edtSindicato = nullptr, *edtLocal = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BtSair1 = nullptr;

    void FormShow();
    // Recomputes start, end, settlement and days from the notice date and
    // the type; false, with the form as it was, when the date does not read.
    bool geradata();
    void RadioGroup1Click();
    void edtFinalAvisoExit();
    void BitBtn1Click();
    void BitBtn2Click();

    // The last page previewed, for the tests.
    const kx::report::ReportDocument &documento() const { return m_documento; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    ItemAviso item() const;
    // The box's date; nothing, after the message, when it does not read.
    std::optional<QDate> dataDe(kx::ui::MaskedEdit *e, bool vaziaValida);

    QDate m_admissao, m_demissao;
    QString m_causa, m_empregado;
    bool m_anoAviso = false;
    bool m_mostrado = false;
    kx::report::ReportDocument m_documento;
};

void registraAvisoPrevio();

} // namespace kx::payroll
