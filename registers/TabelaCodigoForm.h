#pragma once

#include "platform/ui/DataGrid.h"
#include "platform/ui/Form.h"

#include <QList>

#include <functional>

class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace kx::registers {

// What a code-table form does with its dataset when shown and closed.
struct TabelaCodigo
{
    QString objeto;       // object name of the form
    QString titulo;
    std::function<Dataset *()> dataset;
    QList<QPair<QString, QString>> colunas; // field, title (empty: the field name)
    QString selecao;      // re-opened with this select on show (empty: as the opener left it)
    bool reabreSoComTag0 = false;
    bool commitAoFechar = true;
    bool fechaComTag0 = false;
    bool enterFecha = false;
    bool navegador = true;
    QList<QPair<QString, QString>> mascaras;  // field, edit mask
    QList<QPair<QString, QString>> formatos;  // field, display format
};

// The description of a plain member of the family, by its class name.
TabelaCodigo tabelaCodigo(const QString &classe);

// The family of small code-table forms: the registers' navigator and a grid
// edited in place over one data-module dataset, committed when the form closes.
class TabelaCodigoForm : public kx::ui::Form
{
    Q_OBJECT
public:
    TabelaCodigoForm(const TabelaCodigo &tabela, QWidget *parent = nullptr);
    ~TabelaCodigoForm() override;

    Dataset *tabela() const { return m_tabela.dataset(); }

    kx::ui::DataGrid *DBGrid1 = nullptr;
    // The chooser's buttons: the current row is the choice the opener reads.
    QPushButton *btnEscolher = nullptr, *btnFechar = nullptr;
    QToolButton *nbFirst = nullptr, *nbPrior = nullptr, *nbNext = nullptr, *nbLast = nullptr, *nbInsert = nullptr,
                *nbDelete = nullptr, *nbEdit = nullptr, *nbPost = nullptr, *nbCancel = nullptr;

    virtual void FormShow();
    void FormClose();
    // Keeps what was typed in the row and closes on it; a refused row keeps
    // the form open.
    void escolhe();

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    // Runs a database action, showing a refusal as the platform's error.
    bool executa(const std::function<void()> &acao);
    void reabre(const QString &selecao);
    void aplicaColunas();
    QVBoxLayout *layoutPrincipal() const { return m_layout; }
    virtual void navegadorUsado() {}
    // Ten rows and every column in view, within the screen.
    void dimensiona();
    void focaPrimeiraColuna();

    TabelaCodigo m_tabela;

private:
    QVBoxLayout *m_layout = nullptr;
    bool m_mostrado = false;
};

} // namespace kx::registers
