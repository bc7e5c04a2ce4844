#pragma once

#include "registers/TabelaCodigoForm.h"

class TTF_Ocor : public kx::registers::TabelaCodigoForm
{
    Q_OBJECT
public:
    explicit TTF_Ocor(QWidget *parent = nullptr);
};
