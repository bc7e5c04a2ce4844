#pragma once

#include "registers/TabelaCodigoForm.h"

class TPF_INSS : public kx::registers::TabelaCodigoForm
{
    Q_OBJECT
public:
    explicit TPF_INSS(QWidget *parent = nullptr);
};
