#pragma once

#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// "Razão": the ledger of the cash accounts of a code range over a period.
class TXR_Razao : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TXR_Razao(QWidget *parent = nullptr);

    QLineEdit *edtNumOrdem = nullptr;
    QLineEdit *edtNPL = nullptr;
    QLineEdit *edtNPP = nullptr;
    QLineEdit *edtQvias = nullptr;
    QLineEdit *edtPeriodoi = nullptr;
    QLineEdit *edtperiodof = nullptr;
    QLineEdit *edtDatapi = nullptr;
    QLineEdit *edtContai = nullptr;
    QLineEdit *edtContaf = nullptr;
    QLabel *lblContai = nullptr;
    QLabel *lblDescricaoi = nullptr;
    QLabel *lblContaf = nullptr;
    QLabel *lblDescricaof = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QPushButton *BitBtn3 = nullptr;
    QPushButton *BitBtn2 = nullptr;

    void FormShow();
    void BitBtn3Click();
    // A search typed in an account box: the chooser over the matches.
    void contaExit(QLineEdit *box);
    // The whole year of the cash form in the period boxes.
    void wholeYear();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int result) override;
};
