#pragma once

#include "registers/BarraRegistro.h"

class QLabel;
class QLineEdit;

namespace kx::ui {
class DataEdit;
class DataGrid;
class MaskedEdit;
} // namespace kx::ui

// Job titles and their occupation codes. Tag 0 is the register; any other
// Tag the chooser over PS_Cargo as the caller selected it.
class TPF_Cargo : public kx::registers::FormRegistro
{
    Q_OBJECT
public:
    explicit TPF_Cargo(QWidget *parent = nullptr);
    ~TPF_Cargo() override;

    kx::ui::DataGrid *DBGrid1 = nullptr;
    QLineEdit *edtPes = nullptr;
    kx::ui::DataEdit *edtCargo = nullptr;
    kx::ui::MaskedEdit *edtPesCbo = nullptr; // "Digite o Código do Cbo ou QQ parte da descrição e tecle ENTER"
    QPushButton *btnCbo = nullptr;             // "..."
    QLabel *lblOcupacao = nullptr;

    bool btnSalClick() override;
    void edtPesExit();
    void edtPesCboChange();
    void edtPesCboEnter();
    void btnCboClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void FormShow() override;
    void iniciaEdicao(bool novo) override;
    void antesGravar() override;
    void aposCancelar() override;

private:
    void mostraOcupacao();
    void reabreCbos();
    // Whether the current row of TS_Cbo is the title's occupation (located
    // by Editar, found or chosen); a title nobody gave one keeps it empty.
    bool m_cboEscolhido = false;
};
