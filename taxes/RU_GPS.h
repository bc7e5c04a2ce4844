#pragma once

#include "platform/ui/Form.h"
#include "taxes/ProtocoloGps.h"

#include <QHash>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kx::ui {
class CurrencyEdit;
class DataGrid;
class MaskedEdit;
class RadioGroup;
}

// "GPS - Guia de Recolhimento da Previdência Social". The calculation is
// kx::taxes::ProtocoloGps, which the other modules may also drive without
// the window; the form hands it what the controls hold, runs the routine and
// shows what it left.
class TRF_GPS : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TRF_GPS(QWidget *parent = nullptr);
    ~TRF_GPS() override;

    kx::taxes::ProtocoloGps protocolo;

    void FormShow();
    void Atualiza_cr();
    void Pesquisa();
    void cpExit();
    void btnCalcularClick();
    void Calcula();
    void Calculad();
    void edtMultaExit();
    void edtJurosExit();
    void edtVrInssExit();
    void edtVencExit();

    void DBGrid2CellClick();
    void RadioGroup1Click();
    void RadioGroup2Click();
    void RadioGroup5Click();
    void SMDBGrid1ChangeSelection();
    void DBGrid5CellClick();
    void edtAvulsoEExit();
    void BitBtn4Click();
    void edtOutVr1Exit();
    void edtOutEntExit();
    void edtOutVr2Exit();
    void BitBtn1Click();
    void Label20Click();
    void Label31Click();

    // The controls.
    kx::ui::MaskedEdit *cp = nullptr;
    kx::ui::MaskedEdit *edtVenc = nullptr;
    QLineEdit *edtCodRec = nullptr, *edtObs = nullptr, *edtOutDesc1 = nullptr, *edtOutDesc2 = nullptr,
              *edtPmulta = nullptr, *edtPjuros = nullptr, *edtFgts = nullptr, *edtQtdEmp = nullptr, *Edit1 = nullptr,
              *edtPesEmp = nullptr, *edtAvulsoE = nullptr;
    QHash<QString, kx::ui::CurrencyEdit *> moeda; // by the edit's name
    kx::ui::RadioGroup *RadioGroup1 = nullptr, *RadioGroup2 = nullptr, *RadioGroup5 = nullptr, *rdTipoi = nullptr,
                       *Rd_calemp = nullptr;
    kx::ui::DataGrid *DBGrid1 = nullptr, *DBGrid2 = nullptr, *DBGrid3 = nullptr, *DBGrid4 = nullptr,
                     *DBGrid5 = nullptr, *DBGrid7 = nullptr, *SMDBGrid1 = nullptr;
    QGroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox4 = nullptr,
              *GroupBox5 = nullptr, *GroupBox6 = nullptr, *GroupBox7 = nullptr;
    QCheckBox *cbEnvia = nullptr;
    QPushButton *btnCalcular = nullptr, *BitBtn1 = nullptr, *BitBtn4 = nullptr, *BtSair = nullptr,
                *btnExcluiTomador = nullptr;
    QLabel *lblVenc = nullptr, *Label20 = nullptr, *Label31 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void montaTela();
    // The controls into the calculation, and back.
    void leTela();
    void mostraTela();
    void executa(const std::function<void()> &rotina);
    kx::taxes::TomadorGuia tomadorDaGuia() const;
    void enviaPorEmail(const QString &arquivo);

    QHash<QObject *, std::function<void()>> m_saidas; // what leaving a control runs
    bool m_mostrando = false;
};

// The one instance while the form exists.
extern TRF_GPS *RF_GPS;

namespace kx::taxes {
void registraGps();
}
