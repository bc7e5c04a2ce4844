#pragma once

#include "registers/TabelaCodigoForm.h"

class TTF_Gri : public kx::registers::TabelaCodigoForm
{
    Q_OBJECT
public:
    explicit TTF_Gri(QWidget *parent = nullptr);
};
