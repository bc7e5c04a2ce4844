#pragma once

#include "platform/ui/Form.h"
#include "taxes/SefipConsolidacao.h"
#include "taxes/SefipGeracao.h"

#include <memory>

class Dataset;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace kx::ui {
class DataGrid;
class MaskedEdit;
class RadioGroup;
} // namespace kx::ui

// "SEFIP - FGTS": choose an FGTS code, mark companies, set the period and the
// options and generate. The run is kx::taxes::sefip::GeracaoSefip; the files
// it leaves are read back and consolidated by ConsolidacaoSefip.
class TRF_Sefip : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TRF_Sefip(QWidget *parent = nullptr);
    ~TRF_Sefip() override;

    kx::ui::DataGrid *DBGrid1 = nullptr; // FGTS codes
    kx::ui::RadioGroup *RadioGroup9 = nullptr, *RadioGroup2 = nullptr, *RadioGroup3 = nullptr,
                       *RadioGroup4 = nullptr, *RadioGroup8 = nullptr, *RadioGroup5 = nullptr,
                       *RadioGroup7 = nullptr, *RadioGroup1 = nullptr;
    kx::ui::MaskedEdit *edtDataFGTS = nullptr, *edtDataINSS = nullptr, *cp = nullptr;
    QLabel *Label2 = nullptr, *Label3 = nullptr, *Label31 = nullptr;
    QLineEdit *edt_vdir = nullptr; // the recording folder
    QLineEdit *edtPesEmp = nullptr;
    kx::ui::DataGrid *DBGrid2 = nullptr; // companies
    QCheckBox *cbEmpregado = nullptr;
    QGroupBox *GroupBox2 = nullptr, *GroupBox1 = nullptr;
    QTableWidget *DBGrid4 = nullptr; // employees, marked by their check box
    QTableWidget *DBGrid3 = nullptr; // service takers
    kx::ui::DataGrid *DBGrid5 = nullptr; // compensation of the last twelve months
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BtSair = nullptr;
    QProgressBar *GaugeTomador = nullptr, *GaugeEmpregado = nullptr, *GaugeEmpresa = nullptr;
    QLabel *LabelTomador = nullptr;

    Dataset *IBQuery1 = nullptr; // the company list

    kx::taxes::sefip::DatasPeriodo datas;
    QString ModoEmpregados = QStringLiteral("T");
    kx::taxes::sefip::ConsolidacaoSefip consolidacao;

    void FormShow();
    void AbreEmpresa();
    void Pesquisa();
    void cpExit();
    void DBGrid2CellClick();
    void DBGrid2ChangeSelection();
    void RadioGroup4Click();
    void cbEmpregadoClick();
    void BitBtn1Click();
    void BitBtn2Click();
    void Label31Click();

    // What the controls choose, for the run.
    kx::taxes::sefip::OpcoesGeracao opcoes();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void montaTela();
    void listaEmpresas(const QString &pesquisa);
    void abreTomador();
    // The company under the cursor: period, compensation rows (when asked),
    // FGTS code and service takers.
    void empresaEscolhida(bool compensacao);
    void mostraTomadores(bool temLinhas);
    int empresaCorrente() const;

    bool m_posicionando = false;
    std::unique_ptr<kx::taxes::sefip::GeracaoSefip> m_geracao;
    QList<kx::taxes::sefip::Tomador> m_tomadores;
};

// The official program looked for in the installation's program folders.
extern const QString ProgramaSefip;
extern const QString MsgSemProgramaSefip;

namespace kx::taxes {
void registraSefip();
} // namespace kx::taxes
