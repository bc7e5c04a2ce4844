#pragma once

#include "platform/ui/Form.h"

class QLineEdit;
class QPushButton;
class QTabWidget;

namespace kx::ui {
class DataEdit;
class DataGrid;
class DataRadioGroup;
class RadioGroup;
} // namespace kx::ui

namespace kx::registers {
class BarraRegistro;
}

// The establishments and works of the working company.
class TOF_Lotacao : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TOF_Lotacao(QWidget *parent = nullptr);
    ~TOF_Lotacao() override;

    kx::registers::BarraRegistro *Barra = nullptr;
    QPushButton *btnNov = nullptr, *btnEdi = nullptr, *btnExc = nullptr, *btnCan = nullptr, *btnSal = nullptr,
                *btnFec = nullptr;
    QTabWidget *PageControl1 = nullptr;
    QWidget *TabPesquisa = nullptr, *TabCadastro = nullptr;

    kx::ui::DataGrid *DBGrid1 = nullptr;
    kx::ui::DataEdit *edtCodLotacao = nullptr, *edtNrInsc = nullptr;
    kx::ui::RadioGroup *rgTipoInscricao = nullptr; // "Tipo de Inscrição da Lotação"
    kx::ui::DataRadioGroup *rgTpInsc = nullptr;    // "Tipo de CAEPF:"

    void btnNovClick();
    void btnEdiClick();
    void btnExcClick();
    void btnCanClick();
    void btnSalClick();
    void btnFecClick();
    void rgTipoInscricaoClick(int item);
    void edtNrInscChange();
    void edtNrInscExit();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormShow();
    void colunas();
    void aplicaMascara(int item);
    bool m_mostrado = false;
};
