#pragma once

#include "registers/TabelaCodigoForm.h"

class QLabel;

// The cost centres of the working company (eSocial work environments), a
// grid edited in place. With Tag 1 it shows OS_Ccusto as the opener left it.
// Closing posts a row being typed and commits, so nothing is lost.
class TOF_CCusto : public kx::registers::TabelaCodigoForm
{
    Q_OBJECT
public:
    explicit TOF_CCusto(QWidget *parent = nullptr);
    ~TOF_CCusto() override;

    QLabel *Panel1 = nullptr;

    void FormShow() override;
};
