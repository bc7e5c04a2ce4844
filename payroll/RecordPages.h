#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTabWidget>

#include <functional>

class Dataset;
class QFormLayout;
class QLabel;
class QLayout;
class QPushButton;
class QVBoxLayout;

namespace kx::ui {
class DataGrid;
} // namespace kx::ui

// The list-and-edit page pair of the personnel form's record tabs, and the
// edit page's fields filled from and written to the dataset's row.
namespace kx::payroll {

// The control's exit (the focus leaving it, not to a dialog or another
// window) and its Enter key run the step; Enter still moves on afterwards.
void aoSair(QWidget *controle, std::function<void()> passo);
void aoEnter(QWidget *controle, std::function<void()> passo);

// Runs a save step. A database error or a value that does not read shows
// the save-error message (with the other desk's change when that was the
// cause) and gives false; what was typed stays for correction.
bool gravaComAviso(const std::function<void()> &passo);

// A record tab's contents scroll inside it: the form keeps to the screen.
void emRolagem(QLayout *layout, QWidget *conteudo);

// One field of an edit page: its column, caption and kind; a choice stores
// the value of the item chosen (value, caption), a mark "S" or "N".
struct CampoFicha
{
    enum Tipo { Texto, Data, Hora, Inteiro, Numero, Escolha, Marca, Memo, Leitura, Mascarado };
    QString coluna;
    QString rotulo;
    Tipo tipo = Texto;
    QList<QPair<QString, QString>> itens = {};
    int tamanho = 0; // the column's width for texts
    QString mascara = {};
};

// The fields of an edit page, built in a form layout.
class FichaCampos
{
public:
    FichaCampos(QFormLayout *layout, const QList<CampoFicha> &campos);

    // The row's values shown.
    void carrega(Dataset *ds);
    // The shown values into the row (in edit or insert); a date, time or
    // number that does not read raises EConvertError, the row left as far as
    // it got.
    void grava(Dataset *ds) const;
    QWidget *controle(const QString &coluna) const;
    // A choice's items replaced (a code table read again).
    void defineItens(const QString &coluna, const QList<QPair<QString, QString>> &itens);
    void defineTexto(const QString &coluna, const QString &texto);
    QString texto(const QString &coluna) const;
    // Whether a choice shows one of its items.
    bool escolhido(const QString &coluna) const;
    // A "..." button beside a field (a code table's form), and a label
    // after it for what the code names.
    void mostraLinha(const QString &coluna, bool visivel);
    QPushButton *botaoAoLado(const QString &coluna, QLabel **rotulo = nullptr);

private:
    QFormLayout *m_layout = nullptr;
    struct Item
    {
        CampoFicha campo;
        QWidget *controle;
    };
    QList<Item> m_itens;
};

// "Listagem" (the grid and Incluir, Alterar, Excluir) and "Edição" (the
// fields and the save and abandon buttons): only one page enabled at a time.
// Save posts and commits retaining and returns to the list, or shows the
// save-error message and stays; abandon cancels and reopens; delete asks
// first. Include is always on, alter and delete only when the list has rows.
class PaginasRegistro : public QTabWidget
{
    Q_OBJECT
public:
    struct Legendas
    {
        QString incluir = QStringLiteral("I&ncluir");
        QString alterar = QStringLiteral("A&lterar");
        QString excluir = QStringLiteral("Excl&uir");
        QString salvar = QStringLiteral("&Confirma");
        QString desistir = QStringLiteral("&Desiste");
    };
    PaginasRegistro(QWidget *pai, Dataset *dataset, const QList<QPair<QString, QString>> &colunas,
                    const Legendas &legendas);
    PaginasRegistro(QWidget *pai, Dataset *dataset, const QList<QPair<QString, QString>> &colunas)
        : PaginasRegistro(pai, dataset, colunas, Legendas{})
    {
    }

    Dataset *dataset() const { return m_dataset; }
    kx::ui::DataGrid *grade = nullptr;
    QWidget *Listagem = nullptr, *Edicao = nullptr;
    QVBoxLayout *layoutListagem = nullptr;
    QFormLayout *campos = nullptr;
    QPushButton *btnInc = nullptr, *btnAlt = nullptr, *btnExc = nullptr, *btnSal = nullptr, *btnCan = nullptr;
    // The edit page's fields, when the page uses the shared ones.
    FichaCampos *ficha = nullptr;
    void usaFicha(const QList<CampoFicha> &campos);

    // Steps of each tab: after the append, after the edit; before the save
    // (false stops it, the tab having said why); the save itself (default:
    // the fields into the row, post, commit retaining); after the save.
    std::function<void()> aoIncluir, aoAlterar, aposSalvar;
    std::function<bool()> antesDeSalvar;
    std::function<void()> grava;

    void incluir();
    void alterar();
    bool salvar();
    void desistir();
    void excluir();
    // The list page with the buttons by the end-of-list rule.
    void listagem();

private:
    void edicao();
    Dataset *m_dataset;
};

} // namespace kx::payroll
