#pragma once

#include "registers/TabelaCodigoForm.h"

class QComboBox;

// The occupations. Tag 0 shows the whole table by description and closes it
// on exit; Tag 1 shows it in the chosen order; any other Tag shows the
// caller's selection untouched. Enter in the grid closes on the chosen row.
class TTF_Cbo : public kx::registers::TabelaCodigoForm
{
    Q_OBJECT
public:
    explicit TTF_Cbo(QWidget *parent = nullptr);

    QComboBox *RadioGroup1 = nullptr; // "ORDEM (Descrição ou CBO)"

    void FormShow() override;
    void RadioGroup1Click();
};
