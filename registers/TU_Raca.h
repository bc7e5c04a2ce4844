#pragma once

#include "registers/TabelaCodigoForm.h"

class TTF_Raca : public kx::registers::TabelaCodigoForm
{
    Q_OBJECT
public:
    explicit TTF_Raca(QWidget *parent = nullptr);
};
