#pragma once

#include "platform/ui/Form.h"

class QPushButton;
class QTabWidget;

namespace kx::ui {
class DataEdit;
class DataGrid;
class DataMemo;
} // namespace kx::ui

namespace kx::registers {
class BarraRegistro;
}

// Functions and their activities, a chooser (Tag 1) of the employee register.
class TPF_Funcao : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TPF_Funcao(QWidget *parent = nullptr);
    ~TPF_Funcao() override;

    kx::registers::BarraRegistro *Barra = nullptr;
    QPushButton *btnNov = nullptr, *btnEdi = nullptr, *btnExc = nullptr, *btnCan = nullptr, *btnSal = nullptr;
    QPushButton *btnPri = nullptr, *btnAnt = nullptr, *btnPro = nullptr, *btnUlt = nullptr, *btnFec = nullptr;
    QTabWidget *PageControl1 = nullptr;
    QWidget *TabPesquisa = nullptr, *TabCadastro = nullptr;
    kx::ui::DataGrid *DBGrid1 = nullptr;
    kx::ui::DataEdit *edtFuncao = nullptr;
    kx::ui::DataMemo *memAtividade = nullptr;

    void btnNovClick();
    void btnEdiClick();
    void btnExcClick();
    void btnCanClick();
    void btnSalClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    bool m_mostrado = false;
};
