#pragma once

#include "bookkeeping/AllocationScreen.h"
#include "bookkeeping/EcdFile.h"
#include "bookkeeping/EcdOpening.h"
#include "platform/ui/Form.h"

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTextEdit;

namespace kx::ui {
class DataGrid;
class MaskedEdit;
class RadioGroup;
}

// The ECD form of the working company, over the bookkeeping form's year:
// the inputs of the digital journal and its notes, the allocation of the
// accounts to the referential chart, and guidance.
class TCF_SPED : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TCF_SPED(QWidget *parent = nullptr);
    ~TCF_SPED() override;

    QTabWidget *PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr;

    // "Gerar ECD (Sped Contabil)".
    kx::ui::MaskedEdit *edtDatai = nullptr, *edtDataf = nullptr, *edt_eCNPJ = nullptr;
    QLineEdit *edtNumOrdem = nullptr, *edtHash = nullptr, *Edit1 = nullptr, *Edit3 = nullptr, *edtHashP = nullptr;
    QLabel *lblHash = nullptr, *lblEdit1 = nullptr, *lblEdit3 = nullptr, *lblScpNota = nullptr, *lblHashP = nullptr;
    kx::ui::RadioGroup *RadioGroup1 = nullptr, *RadioGroup2 = nullptr, *RadioGroup6 = nullptr, *RadioGroup4 = nullptr,
                       *RadioGroup3 = nullptr, *RadioGroup8 = nullptr, *RadioGroup5 = nullptr, *RadioGroup9 = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QTextEdit *RichEdit1 = nullptr, *RichEdit2 = nullptr;
    QPushButton *BitBtn8 = nullptr, *BitBtn7 = nullptr, *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BtSair = nullptr;
    QPlainTextEdit *MemoErros = nullptr, *Memo5 = nullptr, *Memo3 = nullptr, *Memo6 = nullptr;
    QProgressBar *Gauge1 = nullptr;
    // The document from an RTF template: its values and buttons are not shown.
    QLineEdit *EdTitulo = nullptr, *EdUsuario = nullptr, *EdEMail = nullptr, *EdDataContato = nullptr,
              *EdArquivoBase = nullptr, *EdPastaSaida = nullptr;
    QPushButton *BtnProcurarArquivoBase = nullptr, *BtnProcurarPastaSaida = nullptr, *BtnGerar = nullptr;

    // "Alocação do Plano de Contas - Receita Federal".
    kx::ui::RadioGroup *RadioGroup7 = nullptr; // "Forma de Alocar"
    kx::ui::DataGrid *DBGrid4 = nullptr, *DBGrid1 = nullptr;
    QPushButton *BitBtn4 = nullptr, *Button3 = nullptr, *Button4 = nullptr, *Button5 = nullptr, *BitBtn5 = nullptr;
    QLineEdit *Edit2 = nullptr;

    // "Observações".
    QPlainTextEdit *Memo1 = nullptr, *Memo2 = nullptr, *Memo4 = nullptr;
    kx::ui::RadioGroup *RadioGroup10 = nullptr;

    // Published routine: the lists of the allocation tab by the mode of
    // RadioGroup7, the account list nine rows after the remembered account.
    void AbrePlano();
    kx::bookkeeping::ReferentialAllocation *alocacao() const { return m_allocation; }

    void FormShow();
    void edtDataiExit();
    void edtDatafExit();
    void RadioGroup4Click();
    void RadioGroup3Click();
    void RadioGroup8Click();
    void RadioGroup7Click();
    void TabSheet2Show();
    void BitBtn2Click();
    void BtSairClick();
    // The three generations of the digital journal.
    void BitBtn8Click();
    void BitBtn7Click();
    void BitBtn1Click();
    void BtnProcurarArquivoBaseClick();
    void BtnProcurarPastaSaidaClick();
    // Writes the template's document into the output folder; file and date
    // errors end it as raised.
    void BtnGerarClick();
    kx::bookkeeping::EcdDocumentValues documentValues() const;

    // The tab's inputs as the run takes them.
    kx::bookkeeping::EcdInputs ecdInputs() const;
    // The parts of the book written between the opening and closing records.
    kx::bookkeeping::EcdSections ecdSections;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildEcdTab();
    void buildAllocationTab();
    void buildGuidanceTab();
    kx::bookkeeping::EcdCompany company() const;
    void onExit(QWidget *edit, void (TCF_SPED::*handler)());
    void generate(kx::bookkeeping::EcdGeneration generation);
    // A period date that is no real day is refused with a message and keeps
    // the focus; nothing is looked for or made with it.
    bool confereData(kx::ui::MaskedEdit *edit);

    kx::bookkeeping::ReferentialAllocation *m_allocation = nullptr;
    std::unique_ptr<kx::bookkeeping::EcdNotes> m_notes;
    QString m_loadedNotes; // what the last exit of the end date added to RichEdit1
    QDate m_notesRow;
    bool m_shown = false;
    bool m_dying = false;
    bool m_refocusing = false;
};


extern TCF_SPED *CF_SPED;

namespace kx::bookkeeping {
// Starts the government's validator of a SPED file from the folders the
// installation lists, waiting for it; else shows the missing message.
void runSpedValidator(const QString &program, const QString &missing);
// Puts the ECD form into the module registry, opened over the bookkeeping form.
void registraSped();
} // namespace kx::bookkeeping
