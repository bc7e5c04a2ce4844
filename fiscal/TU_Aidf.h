#pragma once

#include "fiscal/TabelaFiscalForm.h"

// The catalogue of fiscal document kinds. With Tag 0 it reads the whole
// catalogue and closes it on leaving; with Tag 1 (from the company series
// register) it works on the catalogue as the caller holds it, rows and
// position, and leaves it so.
class TTF_Aidf : public TabelaFiscalForm
{
    Q_OBJECT
public:
    explicit TTF_Aidf(QWidget *parent = nullptr);
    kx::ui::DataEdit *edtDescricao = nullptr, *edtSerie = nullptr, *edtModelo = nullptr, *edtRegistro = nullptr;

    void FormShow() override;
    void FormClose() override;

protected:
    void mostraPesquisa() override;
    void iniciaEdicao(bool novo) override;
};
