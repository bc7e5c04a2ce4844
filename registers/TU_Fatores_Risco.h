#pragma once

#include "registers/TabelaCodigoForm.h"

class TTF_Fatores_Risco : public kx::registers::TabelaCodigoForm
{
    Q_OBJECT
public:
    explicit TTF_Fatores_Risco(QWidget *parent = nullptr);
};
