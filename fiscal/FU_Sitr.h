#pragma once

#include "fiscal/TabelaFiscalForm.h"

namespace kx::ui {
class DataRadioGroup;
class DataLookupCombo;
} // namespace kx::ui

// The tax situations of the book lines with the CFOPs their lines take.
class TFF_Sitr : public TabelaFiscalForm
{
    Q_OBJECT
public:
    explicit TFF_Sitr(QWidget *parent = nullptr);
    kx::ui::DataEdit *edtDescricao = nullptr;
    kx::ui::DataRadioGroup *rgOp = nullptr;
    // CFED, CFEF, CFSD, CFSF, CIED, CIEF, CISD, CISF.
    QList<kx::ui::DataLookupCombo *> cfops;
};
