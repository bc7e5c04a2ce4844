#pragma once

#include "registers/TabelaCodigoForm.h"

class TTF_Agente_Causador : public kx::registers::TabelaCodigoForm
{
    Q_OBJECT
public:
    explicit TTF_Agente_Causador(QWidget *parent = nullptr);
};
