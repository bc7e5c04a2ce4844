#pragma once

#include "registers/TabelaCodigoForm.h"

class TTF_Natureza_Lesao : public kx::registers::TabelaCodigoForm
{
    Q_OBJECT
public:
    explicit TTF_Natureza_Lesao(QWidget *parent = nullptr);
};
