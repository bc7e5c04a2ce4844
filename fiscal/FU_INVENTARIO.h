#pragma once

#include "platform/ui/Form.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace kx::ui {
class CurrencyEdit;
class DataGrid;
} // namespace kx::ui

inline const QString MsgAnoQuatro = QStringLiteral("Ano tem que conter quatro caracteres (XXXX) !");
inline const QString MsgProdutoNoPeriodo = QStringLiteral("Já Existe Produto Cadstrado neste período");

// The working company's yearly inventory over FS_Inventario: rows typed by
// hand, extracted from the year's documents or carried from the previous
// year, and the inventory register book.
class TFF_Inventario : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TFF_Inventario(QWidget *parent = nullptr);
    ~TFF_Inventario() override;

    QLineEdit *edtAno = nullptr;
    QPushButton *btnImprimir = nullptr, *btnEntradas = nullptr, *btnSaidas = nullptr, *btnJuntos = nullptr,
                *btnRecupera = nullptr, *btnFechar = nullptr;
    QGroupBox *GroupItem = nullptr;
    QLineEdit *edtProduto = nullptr, *edtObs = nullptr;
    QPushButton *btnProduto = nullptr, *btnIncluir = nullptr, *btnCancelar = nullptr;
    QLabel *lblProduto = nullptr, *lblSalvar = nullptr;
    kx::ui::CurrencyEdit *edtQtdEnt = nullptr, *edtQtdSai = nullptr, *edtValor = nullptr;
    kx::ui::DataGrid *DBGrid1 = nullptr;
    QPushButton *btnExcluirMarcados = nullptr, *btnExcluirTodos = nullptr;
    QLineEdit *edtPagina = nullptr, *edtVias = nullptr;
    QCheckBox *chkPdf = nullptr;
    QProgressBar *Gauge = nullptr;

    // The year typed, or 0 when it is no number (the message shown).
    int ano();
    void abreAno();
    void btnIncluirClick();
    void edtProdutoExit();
    void btnProdutoClick();
    void salvaItem();
    void btnCancelarClick();
    void btnEntradasClick();
    void btnSaidasClick();
    void btnRecuperaClick();
    void btnExcluirMarcadosClick();
    void btnExcluirTodosClick();
    void btnImprimirClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int result) override;

private:
    void escolheProduto();
    void liberaItem(bool on);
    void limpaItem();
    void reabreAno();
    void progresso(int feito, int total);
    int m_ano = 0;
};
