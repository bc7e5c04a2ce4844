#pragma once

#include "registers/TabelaCodigoForm.h"

class TTF_Cdepe : public kx::registers::TabelaCodigoForm
{
    Q_OBJECT
public:
    explicit TTF_Cdepe(QWidget *parent = nullptr);
};
