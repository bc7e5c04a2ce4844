#pragma once

#include "registers/TabelaCodigoForm.h"

class TPF_Agentes : public kx::registers::TabelaCodigoForm
{
    Q_OBJECT
public:
    explicit TPF_Agentes(QWidget *parent = nullptr);
};
