#pragma once

#include "platform/ui/Form.h"
#include "taxes/DirfArquivo.h"

#include <QHash>

class Dataset;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace kx::ui {
class CurrencyEdit;
class DataGrid;
class DataLabel;
class MaskedEdit;
class RadioGroup;
} // namespace kx::ui

// "Comprovante Rendimento Imposto de Renda - Pessoa Física (ANUAL)": the
// yearly income statement of each beneficiary and the DIRF of one company or
// of every company, for one base year. The lists and the values are
// kx::taxes::dirf's.
class TRF_DIRF : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TRF_DIRF(QWidget *parent = nullptr);
    ~TRF_DIRF() override;

    QLineEdit *cpa = nullptr;
    kx::ui::MaskedEdit *edtEmissao = nullptr, *edtCPFResp = nullptr;
    QLineEdit *edtResp_Inf = nullptr, *edtQvias = nullptr, *edtNRec = nullptr, *edtPes = nullptr,
              *edtPesEmp = nullptr;
    kx::ui::RadioGroup *RadioGroup1 = nullptr, *RadioGroup2 = nullptr, *RadioGroup3 = nullptr,
                       *RadioGroup4 = nullptr;
    kx::ui::CurrencyEdit *edtLimite = nullptr;
    QLabel *Label17 = nullptr, *Label35 = nullptr;
    QGroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBoxSocios = nullptr;
    kx::ui::DataLabel *lblCodEmp = nullptr, *lblRazao = nullptr;
    kx::ui::DataGrid *DBGrid2 = nullptr, *DBGrid3 = nullptr;
    QLineEdit *edt03_01 = nullptr, *edt03_02 = nullptr, *edt03_03 = nullptr, *edt03_04 = nullptr,
              *edt03_05 = nullptr, *edt04_01 = nullptr, *edt04_02 = nullptr, *edt04_03 = nullptr,
              *edt04_04 = nullptr, *edt04_05 = nullptr, *edt04_06 = nullptr, *edt04_07 = nullptr,
              *edt04_07e = nullptr, *edt05_01 = nullptr, *edt05_02 = nullptr, *edt05_03 = nullptr,
              *edt06_01 = nullptr, *edt06_02 = nullptr, *edt06_03 = nullptr, *edt06_04 = nullptr,
              *edt06_05 = nullptr, *edt06_06 = nullptr;
    QPlainTextEdit *edt07_01 = nullptr, *Memo1 = nullptr, *Memo3 = nullptr;
    QProgressBar *Gauge1 = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr, *BitBtn4 = nullptr,
                *BitBtn6 = nullptr;

    Dataset *QFolha = nullptr; // the beneficiary list

    // The base year's bounds as the last valid cpa left them.
    const kx::taxes::dirf::AnoBase &anoBase() const { return m_ano; }
    // The 21 boxes, 03.01 to 06.06, in order.
    QList<QLineEdit *> caixas() const;

    void FormShow();
    void cpaExit();
    void atualiza();
    void atualizaf();
    void RadioGroup1Click();
    void RadioGroup2Click();
    void RadioGroup3Click();
    void RadioGroup4Click();
    void edtPesExit();
    void edtPesEmpExit();
    void Calcula();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn6Click();
    void FormClose();

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void montaTela();
    // The bounds of the year typed; a text that is no year is told and
    // the bounds stay.
    bool leAno();
    kx::taxes::dirf::FiltroBeneficiarios filtro(bool grupo) const;
    // "&Todas Empresas": every company of the working-company list, which is
    // left on the company it stood on; "&Individual": the working company.
    QList<kx::taxes::dirf::EmpresaDirf> empresasDoPasseio() const;
    kx::taxes::dirf::Registro registroAtual() const;
    bool m_mostrado = false;

    kx::taxes::dirf::AnoBase m_ano;
};

QString msgSemProgramaDirf(const QString &ano);
QString msgSemLeiauteDirf(const QString &ano);
QString msgNenhumBeneficiario();
// Where the save dialog of the DIRF file starts: the folder of the official
// program of the base year when the installation has it, else the program
// folder.
QString pastaProgramaDirf(const kx::taxes::dirf::AnoBase &ano);

namespace kx::taxes {
void registraDirf();
} // namespace kx::taxes
