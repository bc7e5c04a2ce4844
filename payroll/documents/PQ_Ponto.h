#pragma once

#include "payroll/documents/DocumentForm.h"

class QCheckBox;
class QLineEdit;

namespace kx::ui {
class RadioGroup;
} // namespace kx::ui

namespace kx::payroll {

// The company's column title and day-row mask of the time sheet, as stored.
struct MascaraPonto
{
    QString titulo, mascara;
};
// Read; a company that has none gets the defaults stored first.
MascaraPonto leMascaraPonto(int codEmp);
void gravaMascaraPonto(int codEmp, const MascaraPonto &m);
// The first work place of the employee's inputs in the month, by item code.
QString localDeTrabalhoNoMes(int codEmp, const QString &mat, const QDate &competencia);

// The time sheets of the personnel list's employees for a period.
class TPR_Ponto : public DocumentForm
{
    Q_OBJECT
public:
    explicit TPR_Ponto(QWidget *parent = nullptr);

    kx::ui::RadioGroup *RadioGroup1 = nullptr; // 0 every employee, 1 the marked ones
    QCheckBox *CheckBox1 = nullptr;            // weekend rows filled
    kx::ui::MaskedEdit *edtDatai = nullptr, *edtDataf = nullptr;
    QLineEdit *Edit3 = nullptr;                // month word
    kx::ui::RadioGroup *RadioGroup2 = nullptr; // 0 fixed rows, 1 the typed title and mask
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr;

    void imprime() override;
    void edtDataiExit();
    void edtDatafExit();

protected:
    void FormShow() override;
    std::unique_ptr<documentos::DocumentoTexto> documento() override;
    QList<documentos::Ficha> empregadosDaRodada() override;
    void done(int r) override;

private:
    void gravaMascara();
};

void registraPonto();

} // namespace kx::payroll
