#pragma once

#include "registers/TabelaCodigoForm.h"

class TTF_Cat : public kx::registers::TabelaCodigoForm
{
    Q_OBJECT
public:
    explicit TTF_Cat(QWidget *parent = nullptr);
};
