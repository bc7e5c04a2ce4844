#pragma once

#include "registers/TabelaCodigoForm.h"

class TTF_Nac : public kx::registers::TabelaCodigoForm
{
    Q_OBJECT
public:
    explicit TTF_Nac(QWidget *parent = nullptr);
};
