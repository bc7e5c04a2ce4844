#pragma once

#include "fiscal/ImpressaoResumo.h"
#include "fiscal/ResumoAnual.h"
#include "platform/ui/Form.h"

class Dataset;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace kx::ui {
class CurrencyEdit;
class DataGrid;
class MaskedEdit;
class RadioGroup;
} // namespace kx::ui

// "Resumo Anual para IR / DOT / Faturamento": a company's year of purchases,
// sales and services month by month, printed as the annual summary or the
// revenue declaration, or written as the DOT file.
class TRF_FATANO : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TRF_FATANO(QWidget *parent = nullptr);
    ~TRF_FATANO() override;

    QLineEdit *cpa = nullptr;                  // "Ano :"
    kx::ui::RadioGroup *RadioGroup1 = nullptr; // "Utiliza para DOT"
    kx::ui::RadioGroup *RadioGroup2 = nullptr; // " Listar "
    kx::ui::RadioGroup *RadioGroup6 = nullptr; // "Formas de Apresentação"
    QCheckBox *CheckBox1 = nullptr;
    kx::ui::CurrencyEdit *edtEstoquei = nullptr, *edtEstoquef = nullptr;
    kx::ui::DataGrid *DBGrid1 = nullptr;
    QGroupBox *GroupBox5 = nullptr; // the months
    QLabel *c[13] = {}, *v[13] = {}, *s[13] = {}, *t[13] = {}, *i[13] = {}; // c01..c13 as c[0]..c[12]
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr;
    kx::ui::CurrencyEdit *hhfCurrencyEdit1 = nullptr, *hhfCurrencyEdit2 = nullptr;
    QLineEdit *edtObs = nullptr;
    QLabel *Label11 = nullptr;
    QLabel *dir_pdf = nullptr;
    QProgressBar *Gauge1 = nullptr;
    QGroupBox *GroupBox2 = nullptr; // " Período para apuração da Folha "
    kx::ui::MaskedEdit *edtDatai = nullptr, *edtDataf = nullptr;
    QPushButton *BitBtn1 = nullptr;    // "&Imprimir / Resumo DOT"
    QPushButton *BitBtn2 = nullptr;    // "&Imprimir / Declaração de Faturamento"
    QPushButton *btnGeraDOT = nullptr; // "Gera DOT"
    QPushButton *BtSair = nullptr;     // "&Fechar"

    // The companies of the grid.
    Dataset *IBQuery1 = nullptr;

    // Published routines.
    void FormShow();
    void Atualiza();
    void RadioGroup2Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void btnGeraDOTClick();

    const kx::fiscal::FigurasAnuais &figuras() const { return m_figuras; }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void montaTela();
    void reabreEmpresas();
    void mostraMeses();
    int ano() const; // the year typed; EConvertError when it is none
    kx::fiscal::OpcoesResumo opcoes() const;
    kx::fiscal::ParametrosResumo parametros() const;

    bool m_mostrado = false;
    kx::fiscal::FigurasAnuais m_figuras;
};

namespace kx::fiscal {
// Puts the form in the module registry; with Tag 1 and the values
// "CodEmpServico", "PeriodoIni" and "PeriodoFim" it prints the DARF's summary
// without a window.
void registraFaturamentoAnual();
} // namespace kx::fiscal
