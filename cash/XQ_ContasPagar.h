#pragma once

#include "cash/OpenTitlesList.h"
#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Lista de Contas a Pagar": the open payables by due date, by cost centre,
// by supplier, or of one supplier.
class TXR_ContasPagar : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TXR_ContasPagar(QWidget *parent = nullptr);

    QRadioButton *rbTodos = nullptr;   // RadioGroup1 "Todos"
    QRadioButton *rbPeriodo = nullptr; // RadioGroup1 "Especificar o período"
    QLabel *Label1 = nullptr;
    QLineEdit *edtDatai = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *edtDataf = nullptr;
    QPushButton *Button1 = nullptr;
    QLabel *Label3 = nullptr;
    QLineEdit *edtPes = nullptr;
    QLabel *DBText1 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *DBText2 = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *Button3 = nullptr;
    QPushButton *Button4 = nullptr;
    QPushButton *BtnFechar = nullptr;

    void FormShow();
    void RadioGroup1Click();
    void edtDataiExit();
    void Button1Click();
    void edtPesExit();
    // The list of that kind in a preview.
    void showList(kx::cash::OpenListKind kind, const QVariant &supplier = {});

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showSearch(bool on);
};
