#pragma once

#include "registers/BarraRegistro.h"

#include <QList>

#include <functional>

class Dataset;
class QLabel;
class QWidget;
class QFormLayout;

namespace kx::ui {
class DataGrid;
class DataEdit;
class DataMemo;
} // namespace kx::ui

namespace kx::registers {

// The register shared by the rubric, CNAE and monthly-indices forms: a list
// tab over the whole dataset, re-selected on show, and a register tab of
// labelled edits; a new row is saved only once it has a code.
class RegistroEditorForm : public FormRegistro
{
    Q_OBJECT
public:
    struct Coluna
    {
        QString campo;
        QString titulo;
    };

    // gravaNaBarra false: Cancelar and Salvar are left for the form to place.
    RegistroEditorForm(const QString &objeto, const QString &titulo, std::function<Dataset *()> dataset,
                       QWidget *parent = nullptr, bool gravaNaBarra = true);
    ~RegistroEditorForm() override;

    QLabel *Panel2 = nullptr; // title bar
    QWidget *TabPes = nullptr, *TabCad = nullptr;
    kx::ui::DataGrid *DBGrid1 = nullptr;
    kx::ui::DataEdit *edtCod = nullptr;

    void FormShow() override;
    // With Tag 0 the dataset is closed; otherwise the caller goes on reading it.
    virtual void FormClose();
    // Salvar follows the code while a row is open.
    virtual void edtCodChange();
    void Panel2DblClick();

protected:
    void done(int result) override;
    void iniciaEdicao(bool novo) override;

    // Set up by each member.
    void defineSelecao(const QString &selecao) { m_selecao = selecao; }
    void defineColunas(const QList<Coluna> &colunas) { m_colunas = colunas; }
    kx::ui::DataEdit *adicionaEdit(const QString &rotulo, const QString &campo);
    kx::ui::DataMemo *adicionaMemo(const QString &rotulo, const QString &campo);

    void reabre();
    // The grid over the dataset as it stands, with the member's columns.
    void mostraGrade();
    QFormLayout *layoutCadastro() const { return m_cadastro; }

private:
    QString m_selecao;
    QList<Coluna> m_colunas;
    QFormLayout *m_cadastro = nullptr;
};

} // namespace kx::registers
