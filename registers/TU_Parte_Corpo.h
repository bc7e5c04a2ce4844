#pragma once

#include "registers/TabelaCodigoForm.h"

class TTF_Parte_Corpo : public kx::registers::TabelaCodigoForm
{
    Q_OBJECT
public:
    explicit TTF_Parte_Corpo(QWidget *parent = nullptr);
};
