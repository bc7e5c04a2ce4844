#pragma once

#include "registers/TabelaCodigoForm.h"

class TTF_Motivos_Afast : public kx::registers::TabelaCodigoForm
{
    Q_OBJECT
public:
    explicit TTF_Motivos_Afast(QWidget *parent = nullptr);
};
