#pragma once

#include "registers/TabelaCodigoForm.h"

class TTF_CRINSS : public kx::registers::TabelaCodigoForm
{
    Q_OBJECT
public:
    explicit TTF_CRINSS(QWidget *parent = nullptr);
};
