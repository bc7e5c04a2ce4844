#pragma once

#include <QDate>
#include <QStringList>
#include <QTabWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TDM;

namespace kx::ui {
class DataGrid;
class MaskedEdit;
class RadioGroup;
} // namespace kx::ui

namespace kx::payroll {

// DM.PS_Ptrd on the items whose code or description holds the text typed
// (taken literally), or on every item for an empty text.
void pesquisaItens(TDM &dm, const QString &texto);

// What the month's pages read from the personnel form.
struct ContextoPessoal
{
    std::function<QDate()> fimMes;
    std::function<void()> atualiza;
    std::function<bool()> temTomadores;
    // The hand lines' buttons are off while the month is closed.
    std::function<bool()> mesAberto;
};

// The item search of an edit page: typing re-queries the items and shows the
// grid, Up and Down move in it, Enter or a click picks the item.
class PesquisaItem : public QObject
{
    Q_OBJECT
public:
    PesquisaItem(TDM &dm, QLineEdit *edit, kx::ui::DataGrid *grade);
    std::function<void(bool clique)> aoEscolher;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void pesquisa();
    TDM &m_dm;
    QLineEdit *m_edit;
    kx::ui::DataGrid *m_grade;
};

// " Movimentação ": the month's inputs of the current employee, the edit
// page and the capture of another month's inputs.
class PaginasMovimento : public QTabWidget
{
    Q_OBJECT
public:
    PaginasMovimento(TDM &dm, ContextoPessoal contexto, kx::ui::DataGrid *lista, QWidget *parent);

    QWidget *TabLis_mov = nullptr, *TabEdi_mov = nullptr, *TabSheet4 = nullptr;
    QPushButton *btnInc_mov = nullptr, *btnAlt_mov = nullptr, *btnExc_mov = nullptr, *btnCaptura = nullptr;
    QLineEdit *edtCodch = nullptr;
    QPushButton *BitBtn5 = nullptr;
    kx::ui::DataGrid *GridMov = nullptr;
    QLabel *lblItem = nullptr, *edtMov = nullptr, *Memo4 = nullptr;
    QLineEdit *DBEdit14 = nullptr;
    kx::ui::RadioGroup *DBRadioGroup4 = nullptr;
    QComboBox *DBLookupComboBox11 = nullptr;
    QPushButton *btnCon_mov = nullptr, *btnDes_mov = nullptr;
    kx::ui::MaskedEdit *cp_cap = nullptr;
    kx::ui::RadioGroup *rd_cap = nullptr;
    QCheckBox *cb_cap_fixo = nullptr;
    QPushButton *btnCon_cap = nullptr, *btnDes_cap = nullptr;
    // The floor caption under the list (the form's Label78).
    QLabel *Label78 = nullptr;
    // The employees to capture for "Marcados" (the current one included).
    std::function<QStringList()> marcados;
    std::function<QStringList()> todos;

    void btnInc_movClick();
    void btnAlt_movClick();
    void btnExc_movClick();
    void pegaItem(bool clique);
    void DBEdit14Exit();
    void btnCon_movClick();
    void btnDes_movClick();
    void TabSheet4Show();
    void btnCon_capClick();
    void listagem();

private:
    void edicao();
    void mostraPrompt(bool editando);
    TDM &m_dm;
    ContextoPessoal m_ctx;
    PesquisaItem *m_busca = nullptr;
};

// " Proventos ": the result lines typed by hand, on the form's list and
// buttons.
class PaginasProventos : public QTabWidget
{
    Q_OBJECT
public:
    PaginasProventos(TDM &dm, ContextoPessoal contexto, kx::ui::DataGrid *lista, QWidget *parent);

    QWidget *TabLis_prov = nullptr, *TabEdi_prov = nullptr;
    QLineEdit *edtCodchp = nullptr;
    QPushButton *BitBtn1 = nullptr;
    kx::ui::DataGrid *GridProv = nullptr;
    QLabel *lblItem = nullptr;
    QLineEdit *DBEdit1 = nullptr, *DBEdit3 = nullptr, *DBEdit2 = nullptr;
    kx::ui::MaskedEdit *DBEdit175 = nullptr;
    kx::ui::RadioGroup *DBRadioGroup6 = nullptr;
    QPushButton *btnCon_prov = nullptr, *btnDes_prov = nullptr;
    // The form's four buttons, disabled while a line is edited.
    QList<QPushButton *> botoes;

    void btnInc_provClick();
    void btnAlt_provClick();
    void DBRadioGroup6Click();
    void btnCon_provClick();
    void btnDes_provClick();
    void listagem();

private:
    void edicao();
    void mostraItem(bool mostra);
    TDM &m_dm;
    ContextoPessoal m_ctx;
};

} // namespace kx::payroll
