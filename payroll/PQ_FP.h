#pragma once

#include "payroll/PayrollSheet.h"
#include "platform/ui/Form.h"

#include <optional>

class Dataset;
class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace kx::ui {
class DataGrid;
class RadioGroup;
} // namespace kx::ui

namespace kx::payroll {

// The month's payroll sheet of the working company for the personnel form's
// competence: the kind of result lines, the service takers, employees apart
// from contributors or not, and the sheet on text printers.
class TPR_FP : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TPR_FP(QWidget *parent = nullptr);
    ~TPR_FP() override;

    kx::ui::RadioGroup *RadioGroup1 = nullptr; // "TIPO"
    kx::ui::RadioGroup *RadioGroup3 = nullptr; // "TOMADORES"
    QGroupBox *GroupBox1 = nullptr;            // "Escolha o Tomador"
    kx::ui::DataGrid *DBGrid3 = nullptr;
    kx::ui::RadioGroup *RadioGroup2 = nullptr; // separation
    QCheckBox *CheckBox2 = nullptr;            // 13th salary with "Todos Acima"
    kx::ui::RadioGroup *RadioGroup4 = nullptr; // "Opção de Impressão da Folha"
    QCheckBox *CheckBox1 = nullptr;            // signature
    QCheckBox *cbEnvia = nullptr;
    QCheckBox *CheckBox3 = nullptr;            // "Zerar Outras Entidades"
    QCheckBox *CheckBox4 = nullptr;            // "Não imprime CBO"
    QPushButton *BitBtn1 = nullptr;            // print
    QPushButton *BitBtn4 = nullptr;            // editor
    QPushButton *BtSair = nullptr;
    QProgressBar *Gauge1 = nullptr;
    QProgressBar *Gauge2 = nullptr;
    QLabel *Label1 = nullptr;

    Dataset *QTomProv = nullptr;

    // The period state; unset when the competence is not a month.
    std::optional<folha::PeriodoFolha> periodo;
    // The persons of the last AbreFolha.
    QList<folha::PessoaFolha> QFolha;

    void FormShow();
    // Reads the selection for the current options, Classe and service taker.
    void AbreFolha();
    void RadioGroup3Click();
    void BitBtn1Click();
    void BitBtn4Click();
    void BtSairClick();
    void FormClose();

    // The options as the selection and the sheet read them.
    folha::SelecaoFolha selecao() const;
    folha::OpcoesFolha opcoesFolha() const;
    folha::TomadorFolha tomadorEscolhido() const;

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    bool m_mostrado = false;
};

void registraFolhaPagamento();

} // namespace kx::payroll
