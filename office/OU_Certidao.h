#pragma once

#include "platform/ui/Form.h"

class Dataset;
class QComboBox;
class QPushButton;
class QTabWidget;

namespace kx::ui {
class DataEdit;
class DataGrid;
class MaskedEdit;
} // namespace kx::ui

namespace kx::office {

// The clients' tax-clearance certificates and their expiry, with the kinds
// of certificate and their validity.
class TOF_Certidao : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TOF_Certidao(QWidget *parent = nullptr);

    Dataset *IBQuery1 = nullptr;
    kx::ui::DataGrid *DBGrid4 = nullptr, *DBGrid2 = nullptr, *DBGrid3 = nullptr, *DBGrid1 = nullptr;
    QPushButton *BitBtn5 = nullptr;
    // The company's certificates.
    QTabWidget *pgCert = nullptr;
    QComboBox *DBLookupComboBox11 = nullptr;
    kx::ui::MaskedEdit *edtEmissao = nullptr;
    kx::ui::DataEdit *edtVenc = nullptr;
    QPushButton *btnCon_mov = nullptr, *btnDes_mov = nullptr, *btnInc_mov = nullptr, *btnAlt_mov = nullptr,
                *btnExc_mov = nullptr;
    // The kinds.
    QTabWidget *pgTipo = nullptr;
    kx::ui::DataEdit *DBEdit1 = nullptr, *DBEdit2 = nullptr;
    QPushButton *btnCon_tc = nullptr, *btnDes_tc = nullptr, *btnInc_tc = nullptr, *btnAlt_tc = nullptr,
                *btnExc_tc = nullptr;

    void FormShow();
    void DBGrid2CellClick();
    void btnInc_movClick();
    void btnAlt_movClick();
    void btnCon_movClick();
    void btnDes_movClick();
    void btnExc_movClick();
    void edtEmissaoExit();
    void btnInc_tcClick();
    void btnAlt_tcClick();
    void btnCon_tcClick();
    void btnDes_tcClick();
    void btnExc_tcClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void modoEdicao(QTabWidget *pagina, bool editando);
    void enchePrazos();
    bool m_mostrado = false;
    bool m_empresaEscolhida = false;
};

void registraCertidoes();

} // namespace kx::office
