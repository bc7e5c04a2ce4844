#pragma once

#include "registers/TabelaCodigoForm.h"

class QLabel;
class QPushButton;

// The vacation days due by unjustified absences: shown, never changed here.
class TTF_Faltasi : public kx::registers::TabelaCodigoForm
{
    Q_OBJECT
public:
    explicit TTF_Faltasi(QWidget *parent = nullptr);
    QLabel *Label1 = nullptr;
    QPushButton *btnFec = nullptr;
};
