#pragma once

#include "registers/TabelaCodigoForm.h"

class TPF_Natureza : public kx::registers::TabelaCodigoForm
{
    Q_OBJECT
public:
    explicit TPF_Natureza(QWidget *parent = nullptr);
};
