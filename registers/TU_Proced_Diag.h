#pragma once

#include "registers/TabelaCodigoForm.h"

class TTF_Proced_Diag : public kx::registers::TabelaCodigoForm
{
    Q_OBJECT
public:
    explicit TTF_Proced_Diag(QWidget *parent = nullptr);
};
