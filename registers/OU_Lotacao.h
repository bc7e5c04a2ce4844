#pragma once

#include "registers/BarraRegistro.h"

namespace kx::ui {
class DataEdit;
class DataGrid;
class DataRadioGroup;
class RadioGroup;
} // namespace kx::ui

// The establishments and works of the working company.
class TOF_Lotacao : public kx::registers::FormRegistro
{
    Q_OBJECT
public:
    explicit TOF_Lotacao(QWidget *parent = nullptr);
    ~TOF_Lotacao() override;

    kx::ui::DataGrid *DBGrid1 = nullptr;
    kx::ui::DataEdit *edtCodLotacao = nullptr, *edtNrInsc = nullptr;
    kx::ui::RadioGroup *rgTipoInscricao = nullptr; // "Tipo de Inscrição da Lotação"
    kx::ui::DataRadioGroup *rgTpInsc = nullptr;    // "Tipo de CAEPF:"

    void rgTipoInscricaoClick(int item);
    void edtNrInscChange();
    void edtNrInscExit();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void FormShow() override;
    void iniciaEdicao(bool novo) override;

private:
    void aplicaMascara(int item);
    void limpaInscricao();
};
