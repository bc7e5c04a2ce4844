#pragma once

#include "platform/ui/Form.h"

#include <functional>

class QLabel;
class QToolButton;

namespace kx::ui {
class DataGrid;
}

// The cost centres of the working company (eSocial work environments), a
// grid edited in place. With Tag 1 it shows OS_Ccusto as the opener left it.
class TOF_CCusto : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TOF_CCusto(QWidget *parent = nullptr);
    ~TOF_CCusto() override;

    QLabel *Panel1 = nullptr;
    kx::ui::DataGrid *DBGrid1 = nullptr;
    // Navigator: first, prior, next, last, insert, delete, edit, post, cancel.
    QToolButton *nbFirst = nullptr, *nbPrior = nullptr, *nbNext = nullptr, *nbLast = nullptr, *nbInsert = nullptr,
                *nbDelete = nullptr, *nbEdit = nullptr, *nbPost = nullptr, *nbCancel = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    // A row being typed is posted and the list committed, so closing loses nothing.
    void done(int result) override;

private:
    void FormShow();
    void executa(const std::function<void()> &acao);
    bool m_mostrado = false;
};
