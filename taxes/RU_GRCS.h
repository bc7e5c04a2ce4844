#pragma once

#include "platform/ui/Form.h"
#include "taxes/ContribuicaoSindical.h"

#include <memory>

class Dataset;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace kx::ui {
class CurrencyEdit;
class DataGrid;
class MaskedEdit;
class RadioGroup;
} // namespace kx::ui

namespace kx::taxes {

struct GuiaGrcs;

// The urban union contribution slip of a company for a month: category,
// period, company, union and contribution list; the computed values, the
// adjustments and the A4 slip.
class TRF_GRCS : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TRF_GRCS(QWidget *parent = nullptr);
    ~TRF_GRCS() override;

    kx::ui::RadioGroup *RadioGroup1 = nullptr; // "Categoria"
    kx::ui::MaskedEdit *cp = nullptr;
    kx::ui::MaskedEdit *edtVenc = nullptr;
    kx::ui::CurrencyEdit *edtCap_Soc_Emp = nullptr, *edtCap_Soc_Est = nullptr, *edtRem_Cont = nullptr,
                         *edtValor_Doc = nullptr, *edtDesc = nullptr, *edtDed = nullptr, *edtMulta = nullptr,
                         *edtAcr = nullptr, *edtValor_Cob = nullptr;
    QLineEdit *edtNum_Emp_Cont = nullptr, *edtTot_Emp = nullptr;
    QWidget *capitais = nullptr;  // the capital fields with their labels
    QWidget *empregados = nullptr; // the three employee fields with their labels
    kx::ui::DataGrid *DBGrid1 = nullptr; // companies (the working company)
    kx::ui::DataGrid *DBGrid2 = nullptr; // the month's contribution list
    kx::ui::DataGrid *DBGrid3 = nullptr; // unions
    QPushButton *Button9 = nullptr;  // "Cadastro Sindicato"
    QPushButton *BitBtn4 = nullptr;  // "Imprimir"
    QPushButton *BitBtn2 = nullptr;  // "Fechar"
    QLabel *EnderNet = nullptr;

    Dataset *lista() const { return m_lista; }
    const CalculoGrcs &calculo() const { return *m_calculo; }

    void FormShow();
    void RadioGroup1Click();
    void cpExit();
    // The working company's union, then the computation.
    void empresaEscolhida();
    void DBGrid2CellClick();
    void Calcula();
    void recalculaCobrado();
    void Button9Click();
    void BitBtn4Click();
    void EnderNetClick();
    // The slip as the fields stand (the value charged recomputed).
    GuiaGrcs guia();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    CategoriaGrcs categoria() const;
    std::optional<LinhaListaGrcs> linhaLista() const;
    void limpaValores();

    Dataset *m_lista = nullptr;
    std::unique_ptr<CalculoGrcs> m_calculo;
    bool m_mostrado = false;
};

void registraContribuicaoSindical();

} // namespace kx::taxes
