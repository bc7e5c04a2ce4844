#pragma once

#include "platform/ui/Form.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class TDM;

// The login dialog: the user picks a logon and types the password. Its
// outcome is the current row of OS_Usuario.
class TFrmLogin : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TFrmLogin(QWidget *parent = nullptr);

    QComboBox *DBLookupComboBox1 = nullptr;
    QLineEdit *edtSenha = nullptr;
    QPushButton *Button1 = nullptr; // OK
    QPushButton *Button2 = nullptr; // Cancela

    // Set to 1 when the dialog is left without OK or Cancela (Alt+F4).
    quint8 loginAbortado = 0;
    // Set when Cancela asked the program to end (Tag 0).
    bool encerrarPrograma = false;

    // Repeated wrong passwords lock the OK button for this long, doubled at
    // each further failure (16 s at most).
    static int atrasoBaseMs;
    int falhas() const { return m_falhas; }

    void Button1Click();
    void Button2Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void reject() override;

private:
    void FormShow();
    void escolheLogon(int index);
    void recusa();
    int indiceDoLogon(const QString &logon) const;

    int m_falhas = 0;
    bool m_decidido = false;
};
