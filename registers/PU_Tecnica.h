#pragma once

#include "registers/TabelaCodigoForm.h"

class TPF_Tecnica : public kx::registers::TabelaCodigoForm
{
    Q_OBJECT
public:
    explicit TPF_Tecnica(QWidget *parent = nullptr);
};
