#pragma once

#include "platform/ui/Form.h"

#include <QHash>

class QLineEdit;
class QPushButton;
class QTabWidget;

namespace kx::ui {
class DataComboBox;
class DataEdit;
class DataGrid;
class DataMemo;
class DataRadioGroup;
class RadioGroup;
} // namespace kx::ui

namespace kx::registers {
class BarraRegistro;
}

// Payees and issuers of the office's documents. Callers open it as a
// chooser (Tag 1); the row of OS_Avulso current when it closes is the choice.
class TOF_Avulso : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TOF_Avulso(QWidget *parent = nullptr);
    ~TOF_Avulso() override;

    kx::registers::BarraRegistro *Barra = nullptr;
    QPushButton *btnNov = nullptr, *btnEdi = nullptr, *btnExc = nullptr, *btnCan = nullptr, *btnSal = nullptr;
    QPushButton *btnPri = nullptr, *btnAnt = nullptr, *btnPro = nullptr, *btnUlt = nullptr, *btnPsq = nullptr,
                *btnFec = nullptr;
    QTabWidget *PageControl1 = nullptr;
    QWidget *TabPesquisa = nullptr, *TabCadastro = nullptr;

    QLineEdit *edtPes = nullptr;
    kx::ui::DataGrid *DBGrid1 = nullptr;
    // Every edit of the payee, by column.
    QHash<QString, kx::ui::DataEdit *> Campos;
    kx::ui::DataEdit *edtRazao = nullptr, *edtFantasia = nullptr, *edtCpfCnpj = nullptr, *edtInscEstadual = nullptr,
                     *edtPisNit = nullptr;
    kx::ui::RadioGroup *rgTipoInscricao = nullptr; // "Tipo de Inscrição:"
    kx::ui::DataComboBox *cmbEstado = nullptr;
    kx::ui::DataMemo *memObservacoes = nullptr;
    kx::ui::DataRadioGroup *rgDescInss = nullptr;

    void btnNovClick();
    void btnEdiClick();
    void btnExcClick();
    void btnCanClick();
    void btnSalClick();
    void edtPesExit();
    void rgTipoInscricaoClick(int item);
    void rgTipoInscricaoExit();
    void edtCpfCnpjExit();
    void cmbEstadoExit();
    void edtInscEstadualExit();
    void edtPisNitEnter();
    void edtPisNitExit();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int result) override;

private:
    void FormShow();
    void colunas();
    void aposLista();
    void mascara(const QString &campo, const QString &mascara);
    bool m_mostrado = false;
};
