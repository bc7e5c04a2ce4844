#pragma once

#include "registers/TabelaCodigoForm.h"

class TTF_Codigo_Acidente : public kx::registers::TabelaCodigoForm
{
    Q_OBJECT
public:
    explicit TTF_Codigo_Acidente(QWidget *parent = nullptr);
};
