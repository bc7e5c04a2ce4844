#pragma once

#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace kx::ui {
class DataEdit;
class DataGrid;
class MaskedEdit;
} // namespace kx::ui

namespace kx::registers {
class BarraRegistro;
}

// Job titles and their occupation codes. Tag 0 is the register; any other
// Tag the chooser over PS_Cargo as the caller selected it.
class TPF_Cargo : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TPF_Cargo(QWidget *parent = nullptr);
    ~TPF_Cargo() override;

    kx::registers::BarraRegistro *Barra = nullptr;
    QPushButton *btnNov = nullptr, *btnEdi = nullptr, *btnExc = nullptr, *btnCan = nullptr, *btnSal = nullptr;
    QPushButton *btnPri = nullptr, *btnAnt = nullptr, *btnPro = nullptr, *btnUlt = nullptr, *btnFec = nullptr;
    QTabWidget *PageControl1 = nullptr;
    QWidget *TabPesquisa = nullptr, *TabCadastro = nullptr;

    kx::ui::DataGrid *DBGrid1 = nullptr;
    QLineEdit *edtPes = nullptr;
    kx::ui::DataEdit *edtCargo = nullptr;
    kx::ui::MaskedEdit *edtPesCbo = nullptr; // "Digite o Código do Cbo ou QQ parte da descrição e tecle ENTER"
    QPushButton *btnCbo = nullptr;             // "..."
    QLabel *lblOcupacao = nullptr;

    void btnNovClick();
    void btnEdiClick();
    void btnExcClick();
    void btnCanClick();
    void btnSalClick();
    void edtPesExit();
    void edtPesCboChange();
    void edtPesCboEnter();
    void btnCboClick();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormShow();
    void colunas();
    void mostraOcupacao();
    void reabreCbos();
    // Whether the current row of TS_Cbo is the title's occupation (located
    // by Editar, found or chosen); a title nobody gave one keeps it empty.
    bool m_cboEscolhido = false;
    bool m_mostrado = false;
};
