#pragma once

#include "registers/RegistroEditorForm.h"

// The eSocial rubric natures that payroll items point to.
class TTF_RUBRICA : public kx::registers::RegistroEditorForm
{
    Q_OBJECT
public:
    explicit TTF_RUBRICA(QWidget *parent = nullptr);
    kx::ui::DataEdit *edtTitulo = nullptr;
    kx::ui::DataMemo *DBMemo1 = nullptr;
};
