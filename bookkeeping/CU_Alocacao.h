#pragma once

#include "bookkeeping/AllocationScreen.h"
#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kx::ui {
class DataGrid;
}

// The allocation of the working company's accounts to the referential
// chart, on its own: the FCONT opens it when an account lacks its
// referential account.
class TCF_Alocacao : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TCF_Alocacao(QWidget *parent = nullptr);

    kx::ui::DataGrid *DBGrid4 = nullptr, *DBGrid1 = nullptr;
    QPushButton *BitBtn4 = nullptr, *Button3 = nullptr, *Button4 = nullptr, *Button5 = nullptr, *BitBtn1 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QLabel *lblAtencao = nullptr;

    // Published routine: both lists, the account list nine rows after the
    // remembered account.
    void Abregrid();
    kx::bookkeeping::ReferentialAllocation *alocacao() const { return m_allocation; }

    void FormShow();

protected:
    void showEvent(QShowEvent *event) override;

private:
    kx::bookkeeping::ReferentialAllocation *m_allocation = nullptr;
    bool m_shown = false;
};
