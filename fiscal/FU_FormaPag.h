#pragma once

#include "registers/TabelaCodigoForm.h"

// The payment forms shared by all companies, edited in the grid over the
// dataset as the caller opened it; committed when the form closes.
class TFF_FormaPag : public kx::registers::TabelaCodigoForm
{
    Q_OBJECT
public:
    explicit TFF_FormaPag(QWidget *parent = nullptr);
    void FormShow() override;
};
