#pragma once

#include "cash/OpenTitlesList.h"
#include "platform/ui/Form.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Lista de Contas a Receber": the open receivables by due date, by cost
// centre, by counterpart, and the collection letter of the last list, with
// the late charges of what is overdue.
class TXR_ContasReceber : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TXR_ContasReceber(QWidget *parent = nullptr);

    QRadioButton *rbTodos = nullptr;
    QRadioButton *rbPeriodo = nullptr;
    QLineEdit *edtDatai = nullptr;
    QLineEdit *edtDataf = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QLabel *Label3 = nullptr;
    QLineEdit *edtPes = nullptr;
    QLabel *DBText1 = nullptr;
    QLabel *DBText2 = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *Button3 = nullptr;
    QPushButton *Button4 = nullptr;
    QPushButton *Button6 = nullptr;
    QPushButton *Button5 = nullptr;
    QRadioButton *rbRelTodos = nullptr;      // RadioGroup2 "Todos"
    QRadioButton *rbRelVencimento = nullptr; // "Vencimento"
    QRadioButton *rbRelPagamento = nullptr;  // "Pagamento"
    QPushButton *Button1 = nullptr;
    QPushButton *BtnFechar = nullptr;

    void RadioGroup1Click();
    void edtDataiExit();
    void edtPesExit();
    void showList(kx::cash::OpenListKind kind);
    // The individual contract of the chosen customer.
    void Button5Click();
    // The statement of the chosen customer.
    void Button1Click();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    kx::cash::OpenListFilter m_last; // the list run last, for the letter
    QVariant m_counterpart;          // the counterpart chosen by the search
};
