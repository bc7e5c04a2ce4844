#pragma once

#include "bookkeeping/Ledger.h"
#include "bookkeeping/closing/CashFlowLayout.h"
#include "platform/ui/Form.h"

#include <QPair>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTabWidget;

namespace kx::ui {
class MaskedEdit;
}

// "DFC - Demonstração do Fluxo de Caixa (Método Indireto)": the company's
// layout of groups and items, the standard layout, the result account, and
// the statement of the bookkeeping form's year.
class TCF_DFC : public kx::ui::Form
{
    Q_OBJECT
public:
    // Searches the chart for the typed text and lets the user choose: the
    // chosen account's code and title, nothing when none was taken.
    using AccountChooser = std::function<std::optional<QPair<QString, QString>>(const QString &text)>;

    TCF_DFC(const kx::bookkeeping::Ledger &ledger, int maxGrade, AccountChooser chooser, QWidget *parent = nullptr);

    void FormShow();
    void AbreGrupo();
    void AbreItem();
    void btnIncGClick();
    void btnAltGClick();
    void btnExcGClick();
    void btnInc_dfcClick();
    void btnAlt_dfcClick();
    void btnExc_dfcClick();
    void edtConta_dfcExit();
    void Button1Click();
    void btnCon_dfcClick();
    void btnDes_dfcClick();
    void BitBtn1Click();
    void edtContaResExit();
    void BitBtn3Click();

    QTableWidget *DBGrid3 = nullptr; // the groups
    QTableWidget *DBGrid2 = nullptr; // the items of the current group
    QPushButton *btnIncG = nullptr, *btnAltG = nullptr, *btnExcG = nullptr, *SpeedButton1 = nullptr,
                *SpeedButton2 = nullptr;
    QGroupBox *GroupBox2 = nullptr;
    QTabWidget *paginas = nullptr; // "Listagem" and "Edição"
    QPushButton *btnInc_dfc = nullptr, *btnAlt_dfc = nullptr, *btnExc_dfc = nullptr;
    QLineEdit *edtItem = nullptr, *edtTitulo_Item = nullptr;
    kx::ui::MaskedEdit *edtConta_dfc = nullptr;
    QPushButton *Button1 = nullptr, *btnCon_dfc = nullptr, *btnDes_dfc = nullptr;
    QLabel *LD = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn3 = nullptr, *btnFec = nullptr;
    QComboBox *edtContaRes = nullptr;
    kx::ui::MaskedEdit *edtDatai = nullptr, *edtDataf = nullptr, *edtDatae = nullptr;
    QLineEdit *edtPagina = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QPlainTextEdit *Memo2 = nullptr;

    // The group and item rows as listed.
    const std::vector<kx::cashflow::DfcRow> &grupos() const { return m_grupos; }
    const std::vector<kx::cashflow::DfcRow> &itens() const { return m_itens; }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int grupoAtual() const;
    void modoEdicao(bool editando);
    void toma(const std::optional<QPair<QString, QString>> &conta);
    kx::cashflow::AccountEntry entradaConta() const;

    kx::bookkeeping::Ledger m_ledger;
    int m_maxGrade;
    AccountChooser m_chooser;
    kx::cashflow::CashFlowLayout m_layout;
    std::vector<kx::cashflow::DfcRow> m_grupos, m_itens;
    int m_editando = -1; // the item's row id in edit, 0 for a new one
    std::optional<kx::cashflow::DfcRow> m_lido; // the item in edit as it was read
    QString m_conta;     // the chosen account
    bool m_shown = false;
};

namespace kx::bookkeeping {
void registraFluxoCaixa();
}
