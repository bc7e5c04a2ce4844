#pragma once

#include "platform/ui/Form.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

// "Impressão do BALANCETE do Financeiro": the period of the cash trial
// balance.
class TXR_Balancete : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TXR_Balancete(QWidget *parent = nullptr);

    QRadioButton *rbMensal = nullptr; // RadioGroup1 "Mensal"
    QRadioButton *rbAnual = nullptr;  // RadioGroup1 "Anual"
    QLineEdit *edtDatai = nullptr;
    QLineEdit *edtDataf = nullptr;
    QPushButton *Button5 = nullptr;
    QPushButton *Button3 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *BtnFechar = nullptr;

    void FormShow();
    // Leaving the choice of "Mensal" or "Anual" sets the period.
    void RadioGroup1Exit();
    void edtDataiExit();
    void Button5Click();
    // The open payables and receivables by cost centre.
    void Button3Click();
    // The summary of the period.
    void Button1Click();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString monthStart() const;
    // The period typed, or a warning and false.
    bool period(QDate &from, QDate &to);
};
