#pragma once

#include "registers/RegistroEditorForm.h"

// The activity codes. The company register opens it with Tag 1 and keeps
// reading the list after it closes.
class TTF_CNAE : public kx::registers::RegistroEditorForm
{
    Q_OBJECT
public:
    explicit TTF_CNAE(QWidget *parent = nullptr);
    kx::ui::DataMemo *DBMemo1 = nullptr;
    kx::ui::DataEdit *edtGrisco = nullptr;
};
