#pragma once

#include "payroll/PayrollSheet.h"
#include "platform/ui/Form.h"

#include <optional>

class Dataset;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace kx::ui {
class DataGrid;
class MaskedEdit;
class RadioGroup;
} // namespace kx::ui

namespace kx::payroll::folha {
struct ExecucaoPassos;
}

namespace kx::print {
class TextPrintJob;
}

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
    QPushButton *BitBtn2 = nullptr;            // net-pay list
    QPushButton *BitBtn3 = nullptr;            // the bank panel
    QPushButton *BtSair = nullptr;
    QProgressBar *Gauge1 = nullptr;
    QProgressBar *Gauge2 = nullptr;
    QLabel *Label1 = nullptr;

    // "Gerar p/ Banco": the bank and the company's account, the remittance
    // type, the payment form, the credit date and the file name.
    QGroupBox *GroupBox19 = nullptr;
    kx::ui::DataGrid *DBGrid2 = nullptr; // banks
    QPushButton *Button1 = nullptr;      // "...Bancos"
    kx::ui::DataGrid *DBGrid1 = nullptr; // the company's accounts at the bank
    QLineEdit *DBEdit5 = nullptr;        // the company's code, shown only
    kx::ui::RadioGroup *rd_tipor = nullptr;
    kx::ui::RadioGroup *rd_formapg = nullptr;
    QLineEdit *Edit4 = nullptr;
    kx::ui::MaskedEdit *edtDataCredito = nullptr;
    QPushButton *btnGerar = nullptr;
    QPushButton *BitBtn12 = nullptr;
    QPushButton *btnCanDSP = nullptr;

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
    void BitBtn2Click();
    void BitBtn3Click();
    void Button1Click();
    void btnGerarClick();
    void BitBtn12Click();
    void btnCanDSPClick();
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
    QGroupBox *painelBanco();
    // The passes' run on the current choices, keeping QFolha and the progress.
    folha::ExecucaoPassos execucao(const folha::SelecaoFolha &s);
    // Editor.txt and the preview of a report; false when it can't be saved.
    bool mostra(kx::print::TextPrintJob &job);
    // The working company's accounts at the bank in the grid.
    void reabreContas();

    bool m_mostrado = false;
};

void registraFolhaPagamento();

} // namespace kx::payroll
