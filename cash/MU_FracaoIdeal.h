#pragma once

#include "registers/BarraRegistro.h"

class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QTabWidget;

namespace kx::ui {
class DataEdit;
class DataGrid;
} // namespace kx::ui

// The ideal fractions of the working condominium (M_FRACAOIDEAL through
// DM->MS_FracaoIdeal) and, beside them, the expense lines of the fraction
// under the cursor (M_RATEIO through DM->MS_Rateio). Each half browses or
// edits on its own; the fraction half is the register's own, the expense
// half has its three buttons, tabs, Salvar and Cancelar. Nothing is written
// on closing.
class TMF_FracaoIdeal : public kx::registers::FormRegistro
{
    Q_OBJECT
public:
    explicit TMF_FracaoIdeal(QWidget *parent = nullptr);
    ~TMF_FracaoIdeal() override;

    QPushButton *btnNovDespesa = nullptr, *btnEdiDespesa = nullptr, *btnExcDespesa = nullptr;
    QPushButton *btnSalDespesa = nullptr, *btnCanDespesa = nullptr;
    QGroupBox *GroupBoxFracao = nullptr, *GroupBoxDespesa = nullptr;
    QTabWidget *PageControl2 = nullptr;
    QWidget *TabPesquisa2 = nullptr, *TabCadastro2 = nullptr;
    kx::ui::DataGrid *DBGrid1 = nullptr; // fractions
    kx::ui::DataGrid *DBGrid2 = nullptr; // expense lines
    kx::ui::DataEdit *edtCOD_FRACAO = nullptr;
    kx::ui::DataEdit *edtFracaoDespesa = nullptr; // the line's fraction, not editable
    kx::ui::DataEdit *edtCOD_RATEIO = nullptr;

    // The expense lines of the fraction current in the list.
    void Atualiza();
    void btnNovDespesaClick();
    void btnEdiDespesaClick();
    void btnExcDespesaClick();
    bool btnSalDespesaClick();
    void btnCanDespesaClick();

protected:
    void FormShow() override;
    void aposCancelar() override;
    bool podeExcluir() override;

private:
    void buildFractionHalf(QHBoxLayout *metades);
    void buildExpenseHalf(QHBoxLayout *metades);
    void abreFracoes();
    void editandoDespesa();
    void navegandoDespesas();
};
