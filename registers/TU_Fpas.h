#pragma once

#include "registers/TabelaCodigoForm.h"

class TTF_FPAS : public kx::registers::TabelaCodigoForm
{
    Q_OBJECT
public:
    explicit TTF_FPAS(QWidget *parent = nullptr);
};
