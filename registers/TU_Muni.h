#pragma once

#include "registers/TabelaCodigoForm.h"

class TTF_Muni : public kx::registers::TabelaCodigoForm
{
    Q_OBJECT
public:
    explicit TTF_Muni(QWidget *parent = nullptr);
};
