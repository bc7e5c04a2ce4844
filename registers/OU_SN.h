#pragma once

#include "platform/ui/Form.h"

class QPushButton;

namespace kx::ui {
class DataGrid;
}

// Simples Nacional classifications and the brackets in force for the
// company's main code; a click on a classification stores it as the main
// (Tag 1) or secondary (Tag 2) code of the company being edited.
class TOF_SN : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TOF_SN(QWidget *parent = nullptr);

    kx::ui::DataGrid *DBGrid1 = nullptr; // classifications
    kx::ui::DataGrid *DBGrid2 = nullptr; // brackets
    QPushButton *btnSair = nullptr;

    void DBGrid1CellClick();
    void btnSairClick();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void abreFaixas();
    bool m_mostrado = false;
};
