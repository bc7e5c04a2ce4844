#pragma once

#include "registers/TabelaCodigoForm.h"

class TTF_TAXADEP : public kx::registers::TabelaCodigoForm
{
    Q_OBJECT
public:
    explicit TTF_TAXADEP(QWidget *parent = nullptr);
};
