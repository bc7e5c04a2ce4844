#pragma once

#include "registers/BarraRegistro.h"
#include "platform/ui/Form.h"

class QPushButton;

namespace kx::ui {
class DataGrid;
class RadioGroup;
} // namespace kx::ui

namespace kx::office {

// The office's phone book: the whole book in an editable grid, by name or
// by place, and its list in the editor.
class TOF_Agenda : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TOF_Agenda(QWidget *parent = nullptr);

    kx::ui::DataGrid *DBGrid1 = nullptr;
    kx::registers::NavegadorRegistro DBNavigator1;
    kx::ui::RadioGroup *RadioGroup1 = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr;

    void FormShow();
    void RadioGroup1Click();
    void BitBtn1Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void abre();
    bool m_mostrado = false;
};

void registraAgenda();

} // namespace kx::office
