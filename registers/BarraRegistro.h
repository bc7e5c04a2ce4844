#pragma once

#include <QObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

class Dataset;
class QFormLayout;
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
// title keeps the field's name).
void colunasGrade(kx::ui::DataGrid *grade, const QList<QPair<QString, QString>> &colunas);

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
        bool pesquisar = false;     // a "Pesquisar" button that does nothing
        bool gravaNaBarra = true;   // Cancelar and Salvar on the bar (else the form places them)
    };
    BarraRegistro(QWidget *form, QVBoxLayout *layout, const Opcoes &opcoes);

    QLabel *PanelTitulo = nullptr;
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
    // After a move: the buttons towards an end that was reached go off.
    void movimento(Dataset *dataset);
    void ligaMovimentos(bool on);
    // The four moves walk the dataset the function gives.
    void conectaMovimentos(const std::function<Dataset *()> &dataset);

    // A database error becomes a message; false when the action failed.
    static bool executa(const std::function<void()> &acao);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_form;
};

} // namespace kx::registers
