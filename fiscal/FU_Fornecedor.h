#pragma once

#include "fiscal/CadastroParceiroForm.h"

// The working company's suppliers over FS_Fornecedor. Tag 0 is the register;
// Tag 1 the chooser: the row current when it closes is the choice.
class TFF_Fornecedor : public CadastroParceiroForm
{
    Q_OBJECT
public:
    explicit TFF_Fornecedor(QWidget *parent = nullptr);

    void AbreFornecedor() { Abre(); }

protected:
    void FormShow() override;
};
