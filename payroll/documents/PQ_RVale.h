#pragma once

#include "payroll/documents/DocumentForm.h"

#include <QDate>
#include <QSet>

class QGroupBox;
class QLineEdit;

namespace kx::ui {
class RadioGroup;
} // namespace kx::ui

namespace kx::payroll {

// MAT of the company's employees with an input of a payroll item of the
// group ("VT", "CB") dated in the month.
QSet<QString> comLancamentoDoGrupo(int codEmp, const QString &grupo, const QDate &competencia);

// The month's voucher or food-basket delivery sheet of the personnel list.
class TPR_RVale : public DocumentForm
{
    Q_OBJECT
public:
    explicit TPR_RVale(QWidget *parent = nullptr);

    kx::ui::RadioGroup *RadioGroup3 = nullptr; // 0 transport voucher, 1 food basket
    QGroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr;
    kx::ui::RadioGroup *RadioGroup2 = nullptr; // voucher: 0 those with the input, 1 all
    kx::ui::RadioGroup *RadioGroup1 = nullptr; // 0 monthly, 1 weekly
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *edtDias = nullptr;
    kx::ui::RadioGroup *RadioGroup4 = nullptr; // basket: 0 those with the input, 1 all
    QPushButton *BitBtn2 = nullptr;            // the saved text in the editor

    void RadioGroup3Click();
    void BitBtn2Click();

protected:
    void FormShow() override;
    std::unique_ptr<documentos::DocumentoTexto> documento() override;
    QList<documentos::Ficha> empregadosDaRodada() override;
    void depoisDaRodada() override;

private:
    QDate m_competencia;
};

void registraReciboVales();

} // namespace kx::payroll
