#pragma once

#include "platform/ui/Form.h"

#include <QDate>

class Dataset;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace kx::ui {
class DataGrid;
class MaskedEdit;
class RadioGroup;
} // namespace kx::ui

// "Geração do Arquivo MANAD": the MANAD file of the company chosen in the
// grid for a period, the validation program, its download page and the
// repair of the payroll lines' dates. The file and the repair are
// kx::taxes::manad's.
class TRF_SVA : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TRF_SVA(QWidget *parent = nullptr);
    ~TRF_SVA() override;

    QLabel *Panel2 = nullptr;
    kx::ui::MaskedEdit *edtDatai = nullptr, *edtDataf = nullptr;
    kx::ui::RadioGroup *RadioGroup4 = nullptr, *RadioGroup2 = nullptr, *RadioGroup3 = nullptr;
    kx::ui::DataGrid *DBGrid1 = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr, *BtSair = nullptr;
    QLabel *EnderNet = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QProgressBar *Gauge1 = nullptr;

    Dataset *IBQuery1 = nullptr; // the companies

    void FormShow();
    void FormClose();
    void edtDataiExit();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void EnderNetClick();

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void montaTela();
    // The period of the edits; a start after the end is told and refused.
    bool lePeriodo(QDate &inicio, QDate &fim);
    // The five files of the working company's exits, one save dialog each.
    void geraSaidas(const QDate &inicio, const QDate &fim);
    bool m_mostrado = false;
};

QString msgSemProgramaSva();
QString msgPeriodoInvertido();

namespace kx::taxes {
void registraManad();
} // namespace kx::taxes
