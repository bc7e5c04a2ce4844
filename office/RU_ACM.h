#pragma once

#include "platform/ui/Form.h"

class Dataset;
class QPushButton;
class QToolButton;

namespace kx::ui {
class DataGrid;
class RadioGroup;
} // namespace kx::ui

namespace kx::office {

// The accumulated monthly values (tax amounts carried to a later month):
// the companies on the left, the months of the one clicked on the right,
// newest first, to be corrected in place.
class TRF_ACM : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TRF_ACM(QWidget *parent = nullptr);
    ~TRF_ACM() override;

    Dataset *IBQuery1 = nullptr;
    kx::ui::RadioGroup *RadioGroup2 = nullptr;
    kx::ui::DataGrid *DBGrid1 = nullptr, *DBGrid7 = nullptr;
    QToolButton *nbEdit = nullptr, *nbPost = nullptr;
    QPushButton *BtSair = nullptr;

    void FormShow();
    void AbreEmpresa();
    void AbreAcm();
    void RadioGroup2Click();
    void DBGrid1CellClick();

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    bool m_mostrado = false;
};

void registraAcumulados();

} // namespace kx::office
