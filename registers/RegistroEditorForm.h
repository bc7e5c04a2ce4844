#pragma once

#include "platform/ui/Form.h"

#include <QList>

#include <functional>

class Dataset;
class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;
class QFormLayout;

namespace kx::ui {
class DataGrid;
class DataEdit;
class DataMemo;
} // namespace kx::ui

namespace kx::registers {

// The record editor shared by the rubric, CNAE and monthly-indices forms: a
// toolbar, a list tab over the whole dataset and a register tab with the
// edits of the current row.
class RegistroEditorForm : public kx::ui::Form
{
    Q_OBJECT
public:
    struct Coluna
    {
        QString campo;
        QString titulo;
    };

    RegistroEditorForm(const QString &objeto, const QString &titulo, std::function<Dataset *()> dataset,
                       QWidget *parent = nullptr);
    ~RegistroEditorForm() override;

    Dataset *tabela() const { return m_dataset(); }

    QLabel *Panel2 = nullptr; // title bar
    QPushButton *btnNov = nullptr, *btnEdi = nullptr, *btnExc = nullptr, *btnCan = nullptr, *btnSal = nullptr,
                *btnPri = nullptr, *btnAnt = nullptr, *btnPro = nullptr, *btnUlt = nullptr, *btnFec = nullptr;
    QTabWidget *PageControl1 = nullptr;
    QWidget *TabPes = nullptr, *TabCad = nullptr;
    kx::ui::DataGrid *DBGrid1 = nullptr;
    kx::ui::DataEdit *edtCod = nullptr;

    virtual void FormShow();
    virtual void FormClose();
    virtual void btnNovClick();
    void btnEdiClick();
    void btnExcClick();
    virtual void btnCanClick();
    virtual void btnSalClick();
    void btnPriClick();
    void btnAntClick();
    void btnProClick();
    void btnUltClick();
    void btnFecClick() { accept(); }
    virtual void edtCodChange();
    void Panel2DblClick();

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // Set up by each member.
    void defineSelecao(const QString &selecao) { m_selecao = selecao; }
    void defineColunas(const QList<Coluna> &colunas) { m_colunas = colunas; }
    kx::ui::DataEdit *adicionaEdit(const QString &rotulo, const QString &campo);
    kx::ui::DataMemo *adicionaMemo(const QString &rotulo, const QString &campo);
    QWidget *barra() const { return m_barra; }

    void reabre();
    void aplicaColunas();
    // Browsing: the record buttons as after a save, or only "&Novo" when empty.
    void modoNavegacao();
    void modoEdicao(bool salvar);
    void moveBotoes(bool inicio, bool fim);
    bool executa(const std::function<void()> &acao);
    void focaCodigo();

private:
    std::function<Dataset *()> m_dataset;
    QString m_selecao;
    QList<Coluna> m_colunas;
    QFormLayout *m_cadastro = nullptr;
    QWidget *m_barra = nullptr;
    bool m_mostrado = false;
};

} // namespace kx::registers
