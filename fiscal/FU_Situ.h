#pragma once

#include "fiscal/TabelaFiscalForm.h"

// The tax-situation codes of products (CST).
class TFF_Situ : public TabelaFiscalForm
{
    Q_OBJECT
public:
    explicit TFF_Situ(QWidget *parent = nullptr);
    kx::ui::DataEdit *edtDescricao = nullptr;
};
