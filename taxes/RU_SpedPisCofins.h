#pragma once

#include "platform/ui/Form.h"

class Dataset;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace kx::ui {
class DataGrid;
class MaskedEdit;
class RadioGroup;
} // namespace kx::ui

// "EFD - Contribuições (PIS e Cofins)": the monthly PIS/COFINS bookkeeping
// file of the working company. The file is kx::taxes::efdcontrib's.
class TRF_SpedPisCofins : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TRF_SpedPisCofins(QWidget *parent = nullptr);
    ~TRF_SpedPisCofins() override;

    Dataset *QEmpresas = nullptr; // the working company
    kx::ui::DataGrid *DBGrid1 = nullptr;
    kx::ui::MaskedEdit *edtDatai = nullptr, *edtDataf = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox3 = nullptr, *CheckBox4 = nullptr;
    kx::ui::RadioGroup *RadioGroup4 = nullptr;
    QLabel *Label17 = nullptr, *Label18 = nullptr;
    QLineEdit *edtNRec = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QProgressBar *Gauge1 = nullptr;
    QPushButton *BitBtn6 = nullptr, *BtSair = nullptr;

    void FormShow();
    // The end of the start date's month into the end date.
    void edtDataiKeyPress();
    void edtDatafExit();
    void DBGrid1CellClick();
    void RadioGroup4Click();
    // Ticks CheckBox4 when the period has neither exits nor services.
    void AbreSaiSer();
    void BitBtn6Click();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void montaTela();
    void abreEmpresa();
    bool m_mostrado = false;
};

namespace kx::taxes {
void registraEfdContribuicoes();
} // namespace kx::taxes
