#pragma once

#include "payroll/documents/DocumentForm.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace kx::report {
class ReportDocument;
} // namespace kx::report

namespace kx::ui {
class RadioGroup;
} // namespace kx::ui

namespace kx::payroll {

// The employment contracts of the marked employees: the type, the clauses
// the form prefills and the inputs of each type.
class TPR_ContratoExp : public DocumentForm
{
    Q_OBJECT
public:
    explicit TPR_ContratoExp(QWidget *parent = nullptr);
    ~TPR_ContratoExp() override;

    kx::ui::RadioGroup *RadioGroup1 = nullptr; // the contract type, 0 to 6
    QGroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox17 = nullptr;
    QLineEdit *edtMoradia = nullptr, *edtAlimentacao = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr;
    kx::ui::MaskedEdit *edtEncer_estagio = nullptr;
    QLineEdit *edtCurso = nullptr, *edtSetor = nullptr, *edtSupervisor = nullptr, *edtIE = nullptr;
    QPushButton *BitBtn2 = nullptr, *BitBtn3 = nullptr;
    QLabel *lblInstituicao = nullptr;
    QPlainTextEdit *MemoH = nullptr, *MemoOutra1 = nullptr, *MemoOutra2 = nullptr, *MemoOutra3 = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QLineEdit *edtQtdVias = nullptr;

    // Types 4 to 6 preview their A4 document for the current employee.
    void imprime() override;
    void RadioGroup1Click();
    void edtIEExit();
    void BitBtn2Click();

    // The last A4 document previewed, for the tests.
    const kx::report::ReportDocument *ultimoA4() const { return m_ultimoA4.get(); }

protected:
    void FormShow() override;
    std::unique_ptr<documentos::DocumentoTexto> documento() override;
    void done(int r) override;

private:
    std::unique_ptr<documentos::DocumentoTexto> safra();
    std::unique_ptr<documentos::DocumentoTexto> intermitente();
    void imprimeA4(int tipo);
    QStringList horarioDe(const documentos::Ficha &empregado, bool tempoParcial) const;
    void preencheMemoH(const QStringList &linhas);
    void mostraInstituicao();

    QString m_memoHPreenchido; // MemoH as the form last filled it
    std::unique_ptr<kx::report::ReportDocument> m_ultimoA4;
};

void registraContratoTrabalho();

} // namespace kx::payroll
