#pragma once

#include "registers/BarraRegistro.h"

namespace kx::ui {
class DataEdit;
class DataGrid;
class DataMemo;
} // namespace kx::ui

// Functions and their activities, a chooser (Tag 1) of the employee register.
class TPF_Funcao : public kx::registers::FormRegistro
{
    Q_OBJECT
public:
    explicit TPF_Funcao(QWidget *parent = nullptr);
    ~TPF_Funcao() override;

    kx::ui::DataGrid *DBGrid1 = nullptr;
    kx::ui::DataEdit *edtFuncao = nullptr;
    kx::ui::DataMemo *memAtividade = nullptr;

protected:
    void FormShow() override;
    void aposCancelar() override;
};
