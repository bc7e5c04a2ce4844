#pragma once

#include "registers/TabelaCodigoForm.h"

class TTF_Natuj : public kx::registers::TabelaCodigoForm
{
    Q_OBJECT
public:
    explicit TTF_Natuj(QWidget *parent = nullptr);
};
