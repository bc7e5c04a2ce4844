#pragma once

#include "registers/TabelaCodigoForm.h"

// The working company's natures of operation, edited in the grid; a company
// without any receives the usual six. What is posted here is committed when
// the form closes.
class TFF_Natu : public kx::registers::TabelaCodigoForm
{
    Q_OBJECT
public:
    explicit TFF_Natu(QWidget *parent = nullptr);
    void FormShow() override;
};
