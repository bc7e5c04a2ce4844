#pragma once

#include "platform/ui/Form.h"

#include <QHash>
#include <QVariant>

class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace kx::ui {
class DataComboBox;
class DataEdit;
class DataGrid;
class DataRadioGroup;
} // namespace kx::ui

namespace kx::registers {
class BarraRegistro;
}

// The office's labour unions and, under each, its salary floors.
class TTF_Sindicato : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TTF_Sindicato(QWidget *parent = nullptr);
    ~TTF_Sindicato() override;

    kx::registers::BarraRegistro *Barra = nullptr;
    QPushButton *btnNov = nullptr, *btnEdi = nullptr, *btnExc = nullptr, *btnCan = nullptr, *btnSal = nullptr;
    QPushButton *btnPri = nullptr, *btnAnt = nullptr, *btnPro = nullptr, *btnUlt = nullptr, *btnFec = nullptr;
    QTabWidget *PageControl1 = nullptr;
    QWidget *TabPesquisa = nullptr, *TabCadastro = nullptr;

    kx::ui::DataGrid *DBGrid1 = nullptr;
    kx::ui::DataEdit *edtCdSind = nullptr, *edtNomeSind = nullptr, *edtCodEnt = nullptr;
    // Every edit of the union, by column.
    QHash<QString, kx::ui::DataEdit *> Campos;
    kx::ui::DataComboBox *cmbEstado = nullptr;
    kx::ui::DataRadioGroup *rgTipoAdic = nullptr; // "Tipo de ATS"
    QGroupBox *gbFaixas1 = nullptr, *gbFaixas2 = nullptr;       // "Anos Inf   Sup     % "
    QGroupBox *gbSequencia1 = nullptr, *gbSequencia2 = nullptr; // "Sequência Anos / % "

    // "Pisos"
    QGroupBox *gbPisos = nullptr;
    kx::ui::DataGrid *DBGrid2 = nullptr;
    QToolButton *nbFirst = nullptr, *nbPrior = nullptr, *nbNext = nullptr, *nbLast = nullptr, *nbInsert = nullptr,
                *nbDelete = nullptr, *nbEdit = nullptr, *nbPost = nullptr, *nbCancel = nullptr, *nbRefresh = nullptr;

    void btnNovClick();
    void btnEdiClick();
    void btnExcClick();
    void btnCanClick();
    void btnSalClick();
    void btnPriClick();
    void btnAntClick();
    void btnProClick();
    void btnUltClick();
    void TabCadastroShow();
    void rgTipoAdicExit();
    // Enter in the floors grid: next column.
    void DBGrid2KeyEnter();
    // The floor's value was changed: its kind follows the value.
    void ValorPisoAlterado();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void abrePisos();
    void mostraGruposAts();
    void habilitaSalvar();
    void colunasPisos();
    bool m_mostrado = false;
    // The floor row and value the kind was last derived from.
    qint64 m_linhaPiso = -1;
    QVariant m_valorPiso;
};
