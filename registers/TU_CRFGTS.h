#pragma once

#include "registers/TabelaCodigoForm.h"

class TTF_CRFGTS : public kx::registers::TabelaCodigoForm
{
    Q_OBJECT
public:
    explicit TTF_CRFGTS(QWidget *parent = nullptr);
};
