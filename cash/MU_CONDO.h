#pragma once

#include "cash/CondominioMes.h"
#include "cash/CondominioRegras.h"
#include "registers/BarraRegistro.h"

#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class Dataset;

namespace kx::ui {
class DataCheckBox;
class DataComboBox;
class DataEdit;
class DataGrid;
class DataLabel;
class DataLookupCombo;
class DataRadioGroup;
class MaskedEdit;
} // namespace kx::ui

// The condominium module: the working company is the building. Its units
// (M_APARTAMENTO through DM->MS_Apartamento) are registered on "CADASTRO";
// "PESQUISA" shows them beside the budget items of the open month
// (MS_Orcamento), the current unit's lines of the month (MS_Orca_Mes) and
// its open receivables (XS_CPR); the building's parameters are columns of
// the company's row. Tag 0 is the module; Tag 1 a chooser of a unit over
// MS_Apartamento as the caller left it, which Enter in the grid closes and
// whose closing touches nothing.
class TMF_CONDO : public kx::registers::FormRegistro
{
    Q_OBJECT
public:
    explicit TMF_CONDO(QWidget *parent = nullptr);
    ~TMF_CONDO() override;

    // Title panel and tool bar.
    kx::ui::MaskedEdit *edtMes = nullptr;
    QLabel *lblCodEmp = nullptr, *lblRazaoSocial = nullptr;
    QPushButton *btnFinanceiro = nullptr, *btnFracaoIdeal = nullptr, *btnParametros = nullptr;
    QPushButton *btnCalcular = nullptr, *btnImprLanc = nullptr, *btnCapItens = nullptr;
    QLineEdit *edtPesquisa = nullptr;

    // PESQUISA: units, budget items, the unit's lines and receivables.
    kx::ui::DataGrid *DBGrid1 = nullptr; // units
    QTabWidget *PageControl2 = nullptr;  // "Lista", "Edição"
    QWidget *TabLista = nullptr, *TabEdicao = nullptr;
    kx::ui::DataGrid *DBGrid2 = nullptr; // budget items
    QPushButton *btnIncluirItem = nullptr, *btnAlterarItem = nullptr, *btnExcluirItem = nullptr;
    kx::ui::DataEdit *edtITEM = nullptr, *edtVALORT = nullptr;
    QLabel *lblValor = nullptr;
    QLineEdit *edtTaxa = nullptr;
    kx::ui::DataRadioGroup *rgOpcao = nullptr;
    kx::ui::DataCheckBox *chkFixo = nullptr, *chkCompoeFr = nullptr;
    QPushButton *btnConfirma = nullptr, *btnDesiste = nullptr;
    kx::ui::DataGrid *DBGrid3 = nullptr; // the unit's lines of the month
    kx::ui::DataGrid *DBGrid4 = nullptr; // the unit's open receivables
    QLabel *lblContaReceita = nullptr;

    // "Contas a Receber": "Lista", "Edição" and "Baixa".
    QTabWidget *PageControlReceber = nullptr;
    QWidget *TabReceberLista = nullptr, *TabReceberEdicao = nullptr, *TabReceberBaixa = nullptr;
    QPushButton *btnIncluirRec = nullptr, *btnAlterarRec = nullptr, *btnExcluirRec = nullptr, *btnBaixa = nullptr;
    kx::ui::DataEdit *edtNUM_DOCUMENTO = nullptr;
    QPushButton *btnConfirmaRec = nullptr, *btnDesisteRec = nullptr;
    kx::ui::DataEdit *edtDATA_PAGAMENTO = nullptr, *edtVALOR_PAGO = nullptr;
    kx::ui::DataLookupCombo *cbEspecie = nullptr;
    QPushButton *btnEspecie = nullptr, *btnConfirmaBaixa = nullptr, *btnDesisteBaixa = nullptr;

    // "Lança Leitura Gás".
    QWidget *TabGas = nullptr;
    kx::ui::DataGrid *DBGridGasAtual = nullptr, *DBGridGasAnterior = nullptr;
    QPushButton *btnFecharGas = nullptr;
    Dataset *QGasAnterior = nullptr;

    // CADASTRO.
    kx::ui::DataEdit *edtNUMAPT = nullptr, *edtCOMPLEMENTO = nullptr, *edtCPF_CNPJ = nullptr;
    kx::ui::DataLookupCombo *cbFracao = nullptr;
    QPushButton *btnFracao = nullptr;
    QLabel *lblFracaoDescricao = nullptr, *lblFracaoCodigo = nullptr, *lblFracaoPerc = nullptr,
           *lblFracaoQtd = nullptr, *lblFracaoValor = nullptr;
    QComboBox *cbTipoInscricao = nullptr;
    QPushButton *btnFechar2 = nullptr;

    // The parameters panel.
    QGroupBox *PanelParametros = nullptr;
    kx::ui::DataEdit *edtTRF = nullptr;
    kx::ui::DataLookupCombo *cbContaReceita = nullptr, *cbContaReceitaDescricao = nullptr;
    QLineEdit *edtColunas = nullptr; // the budget sheet's column width, not stored
    QPushButton *btnSairGravar = nullptr;

    // The open month, once "Mes/Ano :" was left with one.
    const std::optional<kx::cash::MesCondominio> &mes() const { return m_mes; }

    // Published routines.
    void abreApartamento();
    void atualiza();

    // Handlers.
    void edtMesExit();
    void edtPesquisaExit();
    void edtNUMAPTExit();
    void cbTipoInscricaoChange();
    void edtCPF_CNPJExit();
    void btnFinanceiroClick();
    void btnCalcularClick();
    void btnImprLancClick();
    void DBGrid1EnterPress();
    void TabGasShow();
    void btnFecharGasClick();
    void btnIncluirRecClick();
    void btnAlterarRecClick();
    void btnExcluirRecClick();
    void btnConfirmaRecClick();
    void btnDesisteRecClick();
    void btnBaixaClick();
    void edtDATA_PAGAMENTOExit();
    void btnEspecieClick();
    void btnConfirmaBaixaClick();
    void btnDesisteBaixaClick();
    void btnCapItensClick();
    void btnFracaoIdealClick();
    void btnIncluirItemClick();
    void btnAlterarItemClick();
    void btnExcluirItemClick();
    void rgOpcaoClick();
    void btnConfirmaClick();
    void btnDesisteClick();
    void btnParametrosClick();
    void btnSairGravarClick();
    void btnFechar2Click();
    void FormClose();
    void done(int result) override;

protected:
    void FormShow() override;
    void novoRegistro() override;
    void iniciaEdicao(bool novo) override;
    void posta() override;
    void aposGravar() override;
    void aposCancelar() override;
    bool podeExcluir() override;
    void mostraPesquisa() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildTop();
    void buildSearchPage();
    void buildItems(QWidget *pai);
    void buildReceivables(QWidget *pai);
    void buildGasPage();
    void receberNaLista();
    void mostraReceber(QWidget *pagina);
    void buildRegisterPage();
    void buildParameters();
    void TabCadastroShow();
    void mascaraInscricao();
    void mostraContaReceita();
    void mostraValorOuTaxa(bool taxa);
    void itensNaLista();
    void abreMes();
    void mostraMes();
    kx::cash::CondominioMes condominioMes() const;
    QStringList apartamentosACalcular(bool todos);
    int empresa() const;

    std::optional<kx::cash::MesCondominio> m_mes;
    bool m_fechando = false;
};
