#pragma once

#include "platform/ui/Form.h"

#include <QObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

class Dataset;
class TDM;
class QAbstractItemView;
class QFormLayout;
class QHBoxLayout;
class QToolButton;
class QKeyEvent;
class QLabel;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
class QWidget;

namespace kx::ui {
class DataEdit;
class DataGrid;
} // namespace kx::ui

namespace kx::registers {

// The 27 state abbreviations, "AC" to "TO".
const QStringList &siglasEstados();

// Shows only the named fields, in that order, with their titles (an empty
// title keeps the field's label), now and whenever the grid's dataset is
// opened again.
void colunasGrade(kx::ui::DataGrid *grade, const QList<QPair<QString, QString>> &colunas);

// The field's column of the grid is edited by choosing one of the items.
void listaEscolha(kx::ui::DataGrid *grade, const QString &campo, const QStringList &itens);

// The record navigator over a grid's dataset: first, prior, next, last,
// insert, delete (after "Elimina o registro corrente ?"), edit, post,
// cancel and, when asked, refresh, added to the layout. A refusal is shown
// and the row stays as it was. antes runs before each button's action.
struct NavegadorRegistro
{
    QToolButton *nbFirst = nullptr, *nbPrior = nullptr, *nbNext = nullptr, *nbLast = nullptr, *nbInsert = nullptr,
                *nbDelete = nullptr, *nbEdit = nullptr, *nbPost = nullptr, *nbCancel = nullptr, *nbRefresh = nullptr;
};
NavegadorRegistro navegadorRegistro(QWidget *pai, QHBoxLayout *layout, const std::function<Dataset *()> &dataset,
                                    bool atualizar = true, const std::function<void()> &antes = {});

// The save and the deletion of a register's second dataset (the other half
// of a two-list form), as FormRegistro does them for its own: the edits'
// text into the row, post and commit, a refusal shown with the failed-save
// message and the row left open; "Elimina o registro corrente ?" on a row
// there is, then, when pode agrees, delete and commit. True when it was done.
bool gravaRegistro(Dataset *dataset);
bool confirmaExclusao(Dataset *dataset);
bool removeRegistro(Dataset *dataset, const std::function<bool()> &pode = {});

// Runs acao once the grid has handled each mouse press and release and key
// press and release on it: the lists beside a grid follow the row under the
// cursor however it was reached.
void segueGrade(QAbstractItemView *grade, const std::function<void()> &acao);

// An edit bound to a field ("edt" and the column's name), at most largura
// pixels wide when one is given.
kx::ui::DataEdit *edicao(QWidget *pai, Dataset *dataset, const char *coluna, int largura = 0);

// The current row's column as trimmed text; empty when there is no row.
QString textoAtual(Dataset *dataset, const char *coluna);

// A labelled edit bound to a field of the dataset, added to the form layout.
kx::ui::DataEdit *campo(QFormLayout *layout, const QString &rotulo, Dataset *dataset, const QString &nome);

// The record editor's title panel, tool bar and "PESQUISA"/"CADASTRO" tabs
// shared by the small registers, with the button states they go through.
class BarraRegistro : public QObject
{
    Q_OBJECT
public:
    struct Opcoes
    {
        QString titulo;
        QString pesquisa = QStringLiteral("PESQUISA");
        QString cadastro = QStringLiteral("CADASTRO");
        bool movimentos = true;     // Primeiro, Anterior, Próximo, Último
        QStringList legendasMovimentos{QStringLiteral("Primeiro"), QStringLiteral("Anterior"),
                                       QStringLiteral("Próximo"), QStringLiteral("Último")};
        bool pesquisar = false;     // a "Pesquisar" button that does nothing
        bool gravaNaBarra = true;   // Cancelar and Salvar on the bar (else the form places them)
        bool abasEmBaixo = false;   // the tabs' titles below them
        bool mostraTitulo = true;   // the title panel above the buttons
    };
    BarraRegistro(QWidget *form, QVBoxLayout *layout, const Opcoes &opcoes);

    // The title and the buttons, hidden together by the registers that put
    // the bar away while a record is open.
    QWidget *PanelTopo = nullptr;
    QLabel *PanelTitulo = nullptr;
    QHBoxLayout *LayoutBotoes = nullptr;
    QPushButton *btnNov = nullptr, *btnEdi = nullptr, *btnExc = nullptr, *btnCan = nullptr, *btnSal = nullptr;
    QPushButton *btnPri = nullptr, *btnAnt = nullptr, *btnPro = nullptr, *btnUlt = nullptr;
    QPushButton *btnPsq = nullptr, *btnFec = nullptr;
    QTabWidget *PageControl1 = nullptr;
    QWidget *TabPesquisa = nullptr, *TabCadastro = nullptr;

    // Browsing: Novo on; Editar, Excluir and the moves on unless the list is
    // empty; Cancelar and Salvar off; PESQUISA active, CADASTRO disabled.
    void navegacao(bool vazio);
    // Entry or edit: everything off but Cancelar (and Salvar when asked);
    // CADASTRO active, PESQUISA disabled.
    void edicao(bool salvar);
    // After a move: Primeiro and Último switch off their own side and on the
    // other; Anterior and Próximo switch their side off at the end reached
    // and the other side on.
    enum class Passo { Primeiro, Anterior, Proximo, Ultimo };
    void movimento(Passo passo, Dataset *dataset);
    void ligaMovimentos(bool on);
    // A database error becomes a message; false when the action failed.
    static bool executa(const std::function<void()> &acao);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_form;
};

// A small register over one dataset of the data module: the bar above, and
// the Novo, Editar, Salvar, Cancelar, Excluir, moves and Fechar flow they
// share. Each register adds its own steps through the hooks.
class FormRegistro : public kx::ui::Form
{
    Q_OBJECT
public:
    FormRegistro(const QString &objeto, const BarraRegistro::Opcoes &opcoes, Dataset *TDM::*tabela,
                 QWidget *parent = nullptr);
    FormRegistro(const QString &objeto, const BarraRegistro::Opcoes &opcoes, std::function<Dataset *()> tabela,
                 QWidget *parent = nullptr);
    ~FormRegistro() override;

    BarraRegistro *Barra = nullptr;
    QPushButton *btnNov = nullptr, *btnEdi = nullptr, *btnExc = nullptr, *btnCan = nullptr, *btnSal = nullptr;
    QPushButton *btnPri = nullptr, *btnAnt = nullptr, *btnPro = nullptr, *btnUlt = nullptr, *btnPsq = nullptr,
                *btnFec = nullptr;
    QTabWidget *PageControl1 = nullptr;
    QWidget *TabPesquisa = nullptr, *TabCadastro = nullptr;

    // For the registers that place Salvar and Cancelar themselves: below the
    // record's fields, Salvar, Cancelar and a "&Fechar" that goes back to the
    // search tab; returns that Fechar.
    QPushButton *botoesCadastro(QVBoxLayout *cadastro);

    virtual void btnNovClick();
    virtual void btnEdiClick();
    virtual void btnExcClick();
    virtual void btnCanClick();
    // True when the record was saved.
    virtual bool btnSalClick();
    void btnPriClick();
    void btnAntClick();
    void btnProClick();
    void btnUltClick();
    // Back to the list first when a row is open, then closes; the row is
    // neither posted nor cancelled.
    void btnFecClick();
    // Closes the form as a chooser does (Enter or a double-click on a grid);
    // a row being entered or edited is not left without asking.
    void fechaEscolha();

    Dataset *tabela() const;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // Enter while the form itself has the focus (no control of its own)
    // closes it as Fechar does; Enter in a field still moves on.
    void fechaComEnter(bool on) { m_fechaComEnter = on; }
    // Once, when the form is first shown.
    virtual void FormShow() = 0;

    // Novo's new row (appended).
    virtual void novoRegistro();
    // After Novo or Editar has opened the row and the bar is in entry mode.
    virtual void iniciaEdicao(bool novo) { Q_UNUSED(novo) }
    // Inside Salvar, after the edits are written and before the post; a rule
    // that refuses the save shows its message and throws Abort.
    virtual void antesGravar() {}
    // Inside Salvar: the post (a register that moves other rows together
    // with the record's own wraps it).
    virtual void posta();
    // Inside Salvar, after the commit.
    virtual void aposGravar() {}
    // Inside Cancelar, after the cancel (the registers that reopen their list).
    virtual void aposCancelar() {}
    // Inside Excluir, after the question: false keeps the row.
    virtual bool podeExcluir() { return true; }
    // After a move.
    virtual void aposMovimento() {}
    // Browsing again (after opening, Salvar, Cancelar, Excluir).
    virtual void mostraPesquisa();

    // Takes the edits' text into the row, posts and commits; a refusal shows
    // the failed-save message and leaves the row open. False when it failed.
    bool grava();

    // Where Novo and Editar put the focus.
    QWidget *focoNovo = nullptr;
    QWidget *focoEdicao = nullptr;

private:
    void move(void (Dataset::*acao)(), BarraRegistro::Passo passo);
    std::function<Dataset *()> m_tabela;
    bool m_mostrado = false;
    bool m_fechaComEnter = false;
};

} // namespace kx::registers
