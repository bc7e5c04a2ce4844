#pragma once

#include "payroll/documents/DocumentForm.h"
#include "payroll/documents/EmployeeListing.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QGroupBox;
class QListWidget;

namespace kx::ui {
class RadioGroup;
} // namespace kx::ui

namespace kx::payroll {

// The employees of the selection and what the list reads of them, each in
// one query of the company.
QList<documentos::Ficha> empregadosDaLista(const documentos::SelecaoSql &s);
documentos::DadosListaFuncionarios dadosDaLista(int codEmp, const documentos::OpcoesListaFuncionarios &o);
// The company's distinct job titles.
QStringList cargosDaEmpresa(int codEmp);

// The employee list of the working company.
class TPR_LisFun : public DocumentForm
{
    Q_OBJECT
public:
    explicit TPR_LisFun(QWidget *parent = nullptr);

    kx::ui::RadioGroup *RadioGroup1 = nullptr; // 0 admitted/active, 1 dismissed, 2 on leave; none chosen
    QCheckBox *cbPeriodo = nullptr, *cbDemissao = nullptr;
    QLabel *lblPeriodo = nullptr, *lblA = nullptr;
    kx::ui::MaskedEdit *edtDatai = nullptr, *edtDataf = nullptr;
    kx::ui::RadioGroup *RadioGroup2 = nullptr; // vacations: 0 yes, 1 no
    kx::ui::RadioGroup *RadioGroup4 = nullptr; // 0 detailed, 1 short
    kx::ui::RadioGroup *RadioGroup3 = nullptr; // titles: 0 all, 1 the marked ones
    kx::ui::RadioGroup *RadioGroup5 = nullptr; // 0 every datum, 1 name and CPF
    QGroupBox *GroupBox1 = nullptr;
    QListWidget *DBGrid1 = nullptr;            // the job titles
    QLineEdit *edtQtdVias = nullptr;
    kx::ui::MaskedEdit *edtDataEmi = nullptr;

    void RadioGroup1Click();
    void RadioGroup3Click();
    void cbPeriodoClick();
    void edtDataiExit();

protected:
    void FormShow() override;
    std::unique_ptr<documentos::DocumentoTexto> documento() override;
    QList<documentos::Ficha> empregadosDaRodada() override { return m_empregados; }
    void depoisDaRodada() override;

private:
    void limpa();
    QList<documentos::Ficha> m_empregados;
};

void registraListaFuncionarios();

} // namespace kx::payroll
