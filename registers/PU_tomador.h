#pragma once

#include "platform/ui/Form.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace kx::ui {
class DataCheckBox;
class DataComboBox;
class DataEdit;
class DataGrid;
class RadioGroup;
} // namespace kx::ui

namespace kx::registers {
class BarraRegistro;
}

// The service takers (lotations) of the working company. Tag 0 is the
// register; Tag 1 the chooser, over PS_Tomador as the caller left it.
class TPF_tomador : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TPF_tomador(QWidget *parent = nullptr);
    ~TPF_tomador() override;

    kx::registers::BarraRegistro *Barra = nullptr;
    QPushButton *btnNov = nullptr, *btnEdi = nullptr, *btnExc = nullptr, *btnCan = nullptr, *btnSal = nullptr;
    QPushButton *btnPri = nullptr, *btnAnt = nullptr, *btnPro = nullptr, *btnUlt = nullptr, *btnPsq = nullptr,
                *btnFec = nullptr;
    QTabWidget *PageControl1 = nullptr;
    QWidget *TabPesquisa = nullptr, *TabCadastro = nullptr;

    kx::ui::DataGrid *DBGrid1 = nullptr;
    kx::ui::RadioGroup *rgOrdem = nullptr;

    kx::ui::DataEdit *edtCodTomador = nullptr, *edtRazao = nullptr, *edtEndereco = nullptr, *edtNumero = nullptr,
                     *edtComplemento = nullptr, *edtBairro = nullptr, *edtCidade = nullptr, *edtCep = nullptr,
                     *edtCodRecFgts = nullptr, *edtCodchRsr = nullptr, *edtCodchRsr1 = nullptr;
    kx::ui::DataComboBox *cmbUF = nullptr;
    kx::ui::DataCheckBox *chkAtivo = nullptr;
    kx::ui::RadioGroup *rgTipoInscricao = nullptr; // "Tipo Inscrição"
    kx::ui::DataEdit *edtCeiCnpj = nullptr;
    QLabel *lblCeiCnpj = nullptr;
    QComboBox *cmbTpLotacao = nullptr;
    kx::ui::RadioGroup *rgTipoContrat = nullptr, *rgTipoProp = nullptr;
    kx::ui::DataEdit *edtNrInscContrat = nullptr, *edtNrInscProp = nullptr;

    void btnNovClick();
    void btnEdiClick();
    void btnExcClick();
    void btnCanClick();
    void btnSalClick();
    void btnFecClick();
    void rgOrdemClick(int item);
    void rgTipoInscricaoClick(int item);
    void cmbTpLotacaoExit();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int result) override;

private:
    void FormShow();
    void mostraPesquisa();
    void colunas();
    void habilitaSalvar();
    void mostraTextoLotacao();
    void inscricaoAlterada(kx::ui::DataEdit *edit);
    void inscricaoSaida(kx::ui::DataEdit *edit, kx::ui::RadioGroup *tipo);
    void mascaraContratante(kx::ui::DataEdit *edit, kx::ui::RadioGroup *tipo);
    bool m_mostrado = false;
};
