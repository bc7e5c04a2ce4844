#pragma once

#include "platform/ui/Form.h"
#include "taxes/ProtocoloDas.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kx::ui {
class DataGrid;
class MaskedEdit;
} // namespace kx::ui

// The DAS of the Simples Nacional companies: type the period, click a
// company, read and print the working, go to the Simples Nacional portal.
// The work is done by kx::taxes::ProtocoloDas, which the DARF form drives
// without this form.
class TRF_DAS : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TRF_DAS(QWidget *parent = nullptr);
    ~TRF_DAS() override;

    kx::taxes::ProtocoloDas protocolo;

    kx::ui::MaskedEdit *cp = nullptr;
    kx::ui::DataGrid *DBGrid1 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QPushButton *Calcula_Servico = nullptr, *Calcula_Comercio = nullptr; // hidden, clicked by code
    QPushButton *BitBtnImprimir = nullptr; // "&Imprimir"
    QPushButton *BitBtnPortal1 = nullptr;  // "Acessar Portal DAS 1"
    QPushButton *BitBtnPortal2 = nullptr;  // "Acessar Portal DAS 2"
    QPushButton *BitBtnCnpj = nullptr, *BitBtnCpf = nullptr, *BitBtnAcesso = nullptr;
    QPushButton *BtSair = nullptr;
    QLineEdit *edtCnpj = nullptr, *edtCpfResp = nullptr, *edtCodAcesso = nullptr; // hidden copy values

    void FormShow();
    void DBGrid1CellClick();
    void ImprimirClick();
    void Portal2Click();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void montaTela();
    void mostraMemo();
    void copia(QLineEdit *campo);
};

// The one instance while the form is open.
extern TRF_DAS *RF_DAS;

namespace kx::taxes {
void registraDas();
} // namespace kx::taxes
