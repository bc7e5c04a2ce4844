#pragma once

#include "registers/TabelaCodigoForm.h"

class TTF_Coda : public kx::registers::TabelaCodigoForm
{
    Q_OBJECT
public:
    explicit TTF_Coda(QWidget *parent = nullptr);
};
