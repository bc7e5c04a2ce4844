#pragma once

#include "fiscal/TabelaFiscalForm.h"

// The fiscal operation codes (CFOP), stored with their dot.
class TTF_Cfop : public TabelaFiscalForm
{
    Q_OBJECT
public:
    explicit TTF_Cfop(QWidget *parent = nullptr);
    void FormShow() override;
    kx::ui::DataMemo *DBMemo1 = nullptr;
};
