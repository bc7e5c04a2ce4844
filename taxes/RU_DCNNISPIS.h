#pragma once

#include "platform/ui/Form.h"
#include "taxes/BancoNisPis.h"

class Dataset;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTabWidget;
class QWidget;

namespace kx::ui {
class DataGrid;
class MaskedEdit;
} // namespace kx::ui

// Workers without a PIS registered with the bank's NIS register: the batch
// of the marked ones, and the bank's return read back into the employees.
class TRF_DCNNISPIS : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TRF_DCNNISPIS(QWidget *parent = nullptr);
    ~TRF_DCNNISPIS() override;

    void FormShow();
    void RadioGroup1Click();
    void DBGrid1CellClick();
    void BitBtn1Click();
    void BitBtn3Click();
    void BitBtn2Click();
    void TabSheet1Show();
    void TabSheet2Show();

    kx::ui::MaskedEdit *edtNIS = nullptr;
    kx::ui::MaskedEdit *edtCPF = nullptr;
    QLineEdit *edtNomeArq = nullptr;
    QRadioButton *rbTodas = nullptr;       // RadioGroup1
    QRadioButton *rbIndividual = nullptr;
    QRadioButton *rbMarcados = nullptr;    // RadioGroup2
    QRadioButton *rbTodosEmpregados = nullptr;
    QRadioButton *rbOriginal = nullptr;    // RadioGroup3
    QRadioButton *rbRetificadora = nullptr;
    kx::ui::DataGrid *DBGrid1 = nullptr;   // companies
    kx::ui::DataGrid *SMDBGrid1 = nullptr; // workers without PIS
    QTableWidget *SMDBGrid2 = nullptr;     // the return
    QPlainTextEdit *MemoErros = nullptr;
    QProgressBar *Gauge1 = nullptr;
    QTabWidget *PageControl1 = nullptr;
    QPushButton *BitBtn1 = nullptr;
    QPushButton *BitBtn2 = nullptr;
    QPushButton *BitBtn3 = nullptr;
    QPushButton *BtSair = nullptr;
    QLabel *Label31 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;

    Dataset *IBQuery1 = nullptr; // companies
    Dataset *IBQuery5 = nullptr; // workers
    // TRetorno: the rows read from the return, marks included.
    QList<kx::taxes::nispis::LinhaRetorno> TRetorno;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QList<kx::taxes::nispis::LinhaTrabalhador> linhasListadas();
    void mostraRetorno();
    void abrePagina(const QString &endereco);
    bool m_shown = false;
};

namespace kx::taxes {
// Registers the NIS/PIS registration form (the reports menu opens it).
void registraNisPis();
} // namespace kx::taxes
