#pragma once

#include "registers/TabelaCodigoForm.h"

class TTF_Vinc : public kx::registers::TabelaCodigoForm
{
    Q_OBJECT
public:
    explicit TTF_Vinc(QWidget *parent = nullptr);
};
