#pragma once

#include "platform/ui/Form.h"
#include "taxes/RaisGeracao.h"

class Dataset;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTimer;

namespace kx::ui {
class DataGrid;
class RadioGroup;
} // namespace kx::ui

// "Geração do Arquivo da RAIS": the yearly declaration of bonds and
// remunerations of the active companies, in the yearly program's layout or
// the generic one, and the ministry's programs started from here. The run is
// kx::taxes::rais::GeracaoRais.
class TRF_RAIS : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TRF_RAIS(QWidget *parent = nullptr);

    QLineEdit *cpa = nullptr;
    kx::ui::RadioGroup *RadioGroup1 = nullptr, *RadioGroup2 = nullptr, *RadioGroup4 = nullptr,
                       *RadioGroup3 = nullptr;
    kx::ui::DataGrid *DBGrid1 = nullptr;
    QLabel *Label3 = nullptr, *Label1 = nullptr;
    QComboBox *DriveComboBox1 = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *btnGenerico = nullptr, *BitBtn3 = nullptr,
                *BtSair = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QProgressBar *Gauge1 = nullptr, *Gauge2 = nullptr;
    QTimer *Timer1 = nullptr;

    Dataset *IBQuery1 = nullptr; // the active companies

    void FormShow();
    void RadioGroup1Click();
    void Timer1Timer();
    void BitBtn1Click();
    void btnGenericoClick();
    void BitBtn2Click();
    void BitBtn3Click();

    // What the controls choose, for the run.
    kx::taxes::rais::OpcoesRais opcoes();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void montaTela();
    void listaEmpresas();
    void gera(kx::taxes::rais::Leiaute l);
    void iniciaPrograma(const QString &arquivo, const QString &mensagem);
};

// The year a declaration is made for, on a date: until about the end of
// April, the year before.
QString anoBaseRais(const QDate &hoje);

extern const QString MsgSemProgramaRaisGenerico;
QString msgSemProgramaRais(const QString &ano);

namespace kx::taxes {
void registraRais();
} // namespace kx::taxes
