#pragma once

#include "registers/TabelaCodigoForm.h"

// The kinds of receipt (O_ESPECIE through DM->OS_Especie): one list for the
// whole office, edited in its grid; closing posts a row still open and
// commits whatever was done.
class TOF_Especie : public kx::registers::TabelaCodigoForm
{
    Q_OBJECT
public:
    explicit TOF_Especie(QWidget *parent = nullptr);
    ~TOF_Especie() override;

    void FormShow() override;
};
