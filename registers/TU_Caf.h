#pragma once

#include "registers/TabelaCodigoForm.h"

class QLabel;

// The leave and termination causes: a chooser first (read-only grid, Enter
// closes on the chosen cause); any navigator button makes it editable.
class TTF_Caf : public kx::registers::TabelaCodigoForm
{
    Q_OBJECT
public:
    explicit TTF_Caf(QWidget *parent = nullptr);
    QLabel *Label1 = nullptr;

    void FormShow() override;

protected:
    void navegadorUsado() override;
};
