#pragma once

#include "bookkeeping/Ledger.h"
#include "bookkeeping/PendingDuplicateList.h"
#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;

namespace kx::bookkeeping {

// The pending duplicates over the bookkeeping form: the company's list, the
// search by customer or supplier, corrections, deletions and the report.
class TCR_DUP : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TCR_DUP(const Ledger &ledger, QWidget *parent = nullptr);

    QLineEdit *edtPesquisa = nullptr;
    QLabel *lblConta = nullptr;
    QTabWidget *PageControl1 = nullptr;
    QWidget *TabListagem = nullptr;
    QWidget *TabEdicao = nullptr;
    QTableWidget *DBGrid1 = nullptr;
    QLineEdit *edtDoc = nullptr;
    QLineEdit *edtDataV = nullptr;
    QLineEdit *edtConta = nullptr;
    QLineEdit *edtValor = nullptr;
    QPushButton *btnAlterar = nullptr;
    QPushButton *btnExcluir = nullptr;
    QPushButton *btnSalvar = nullptr;
    QPushButton *btnCancelar = nullptr;
    QSpinBox *edtMargem = nullptr;
    QPushButton *btnRelatorio = nullptr;
    QPushButton *btnSair = nullptr;
    QProgressBar *Gauge1 = nullptr;

    const QList<PendingDuplicate> &rows() const { return m_rows; }

    void FormShow();
    // Enter in the search edit; false when the focus stays there.
    bool pesquisa();
    void AlterarClick();
    void ExcluirClick();
    void SalvarClick();
    void CancelarClick();
    void RelatorioClick();
    void SairClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void list(const QString &account = QString());
    void toListPage();
    void listButtons();
    int currentIndex() const;

    Ledger m_ledger;
    QList<PendingDuplicate> m_rows;
    int m_editing = -1;
    bool m_shown = false;
};

// Puts the form into the module registry, opened over the bookkeeping form.
void registraDuplicatas();

} // namespace kx::bookkeeping
