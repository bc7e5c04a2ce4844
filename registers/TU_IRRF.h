#pragma once

#include "registers/TabelaCodigoForm.h"

class TPF_IRRF : public kx::registers::TabelaCodigoForm
{
    Q_OBJECT
public:
    explicit TPF_IRRF(QWidget *parent = nullptr);
};
