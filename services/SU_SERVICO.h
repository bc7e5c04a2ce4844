#pragma once

#include "platform/ui/Form.h"
#include "services/ArquivosServico.h"
#include "services/RelatoriosServico.h"
#include "services/ServicoGravacao.h"

#include <QDate>
#include <QString>
#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QWidget;

namespace kx::ui {
class CurrencyEdit;
class DataComboBox;
class DataEdit;
class DataGrid;
class RadioGroup;
} // namespace kx::ui

// The service invoices of the working company: the period's list, the entry
// of one invoice with its items, instalments and receivables, and the
// reports and copy reached from it. The entry holds the invoice until
// "&Salvar" writes it whole (kx::services::gravaNota).
class TSS_SERVICO : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TSS_SERVICO(QWidget *parent = nullptr);
    ~TSS_SERVICO() override;

    // Title and period.
    QLabel *lblEmpresa = nullptr;
    QLineEdit *edtDatai = nullptr, *edtDataf = nullptr;

    // Tool bar and its panels.
    QPushButton *btnNov_Ser = nullptr, *btnEdi_Ser = nullptr, *btnRel = nullptr, *btnTab = nullptr,
                *btnFec = nullptr, *btnExc_Ser = nullptr, *btnCap = nullptr, *btnXML = nullptr,
                *SpeedButton8 = nullptr, *btnDMED = nullptr;
    QFrame *PNRel = nullptr, *PNTab = nullptr;
    QPushButton *btnLivro = nullptr, *btnRel2 = nullptr, *SpeedButton4 = nullptr, *btnTermo = nullptr,
                *SpeedButton5 = nullptr;
    QPushButton *btnTabTomador = nullptr, *btnTabFormaPag = nullptr, *btnTabClientes = nullptr,
                *btnTabProdutos = nullptr;

    QTabWidget *PageControl1 = nullptr;
    QWidget *TabPes = nullptr, *TabLan_Ser = nullptr;

    // Listing.
    kx::ui::DataGrid *DBGrid1 = nullptr, *DBGrid2 = nullptr;
    QGroupBox *GroupBox9 = nullptr;
    kx::ui::RadioGroup *RadioGroup9 = nullptr;

    // Entry.
    QLabel *lblNNF = nullptr, *lblNNFF = nullptr;
    QLineEdit *sdtNNF = nullptr, *sdtNNFF = nullptr, *sdtDiaEnt = nullptr, *sdtDatal = nullptr,
              *sdtCliente = nullptr, *sdtObs = nullptr;
    QLabel *lblCliente = nullptr;
    QPushButton *BitBtn1 = nullptr;
    kx::ui::CurrencyEdit *sdtValorc = nullptr, *sdtVntis = nullptr, *sdtVmater = nullptr, *sdtBc = nullptr,
                         *sdtAl = nullptr, *sdtISS = nullptr, *sdtISSR = nullptr, *sdtVrti = nullptr,
                         *sdtAlirrf = nullptr, *sdtVdir = nullptr, *sdtAlira = nullptr, *sdtVirant = nullptr,
                         *sdtVBCimp = nullptr;
    QList<QWidget *> federais; // the IRRF and Lei 10.833 edits and labels, hidden in Simples Nacional
    QPushButton *btnSal_Ser = nullptr, *btnCan_Ser = nullptr, *btnFec_Ser = nullptr;
    QCheckBox *sdtSimples = nullptr, *sdtPis = nullptr, *sdtCofins = nullptr, *sdtCSLL = nullptr, *sdtIRPJ = nullptr;
    QGroupBox *GroupBoxTomador = nullptr;
    kx::ui::DataGrid *DBGridTomador = nullptr;
    kx::ui::RadioGroup *srdForma_pg = nullptr;
    QLabel *lblFormaPag = nullptr;
    QComboBox *smbFormaPag = nullptr;
    QPushButton *BitBtn6 = nullptr, *BitBtn2 = nullptr;
    QGroupBox *GroupBoxFaturas = nullptr;
    QTableWidget *DBGridFaturas = nullptr;
    QGroupBox *GroupBoxIndices = nullptr;
    kx::ui::CurrencyEdit *edtAliss = nullptr, *edtIrrfs = nullptr, *edtDedbc = nullptr, *edtAlimpfr = nullptr;
    QPushButton *Button6 = nullptr;
    QLabel *lblCcustos = nullptr;
    QComboBox *cmbCcustos = nullptr;
    QPushButton *btnCcustos = nullptr;
    QGroupBox *GroupBoxItens = nullptr;
    QLineEdit *edtProds = nullptr;
    QPushButton *BitBtn4 = nullptr, *btnExcItem = nullptr;
    QLabel *lblProduto = nullptr;
    kx::ui::CurrencyEdit *sdt_qtd = nullptr, *sdt_vunit = nullptr;
    QTableWidget *DBGridItens = nullptr;
    QComboBox *cmbTpServico = nullptr;
    kx::ui::RadioGroup *RadioGroup2 = nullptr, *RadioGroup3 = nullptr;

    // Receivables box.
    QGroupBox *GroupBox8 = nullptr;
    QTabWidget *PageControl2 = nullptr;
    QWidget *TabLis_cr = nullptr, *TabEdi_cr = nullptr, *TabBai_cr = nullptr;
    kx::ui::DataGrid *DBGrid_cr = nullptr;
    QPushButton *btnInc_cr = nullptr, *btnAlt_cr = nullptr, *btnExc_cr = nullptr, *btnBai_cr = nullptr;
    kx::ui::DataEdit *edtNumDoc_cr = nullptr, *edtEmissao_cr = nullptr, *edtVencimento_cr = nullptr,
                     *edtValor_cr = nullptr, *edtDataPag_cr = nullptr, *edtValorPago_cr = nullptr;
    kx::ui::DataComboBox *cmbEspecie_cr = nullptr;
    QPushButton *btnCon_cr = nullptr, *btnDes_cr = nullptr, *btnConBai_cr = nullptr, *btnDesBai_cr = nullptr,
                *btnEspecie_cr = nullptr;
    QLabel *lblContaReceita = nullptr;

    // The municipal-files panel "Gerar arquivo RPS p/ Prefeituras".
    QGroupBox *GroupBox19 = nullptr;
    kx::ui::DataEdit *DBEdit7 = nullptr, *DBEdit8 = nullptr, *DBEdit9 = nullptr, *DBEdit10 = nullptr;
    QLabel *lblInscVitoria = nullptr, *EnderNet = nullptr, *Label22 = nullptr;
    QPushButton *Button1 = nullptr, *BitBtn7 = nullptr, *BitBtn5 = nullptr, *btnGerar = nullptr, *BitBtn3 = nullptr,
                *BitBtn12 = nullptr, *btnCanDSP = nullptr;
    QLineEdit *edtPeriodoi = nullptr, *edtPeriodof = nullptr;
    kx::ui::RadioGroup *RadioGroup1 = nullptr;

    // Published routines. With `soPrestadas` the list leaves out the services
    // the company took.
    void abreServico(bool soPrestadas = false);
    void Atualiza_S();

    // Events.
    void FormShow();
    void edtDataiExit();
    void edtDatafExit();
    void btnNov_SerClick();
    void btnEdi_SerClick();
    void btnExc_SerClick();
    void btnFec_SerClick();
    void btnSal_SerClick();
    void btnCan_SerClick();
    void btnCapClick();
    void sdtNNFExit();
    bool sdtDiaEntExit();
    void sdtClienteExit();
    void sdtValorcExit();
    void sdtVntisExit();
    void sdtAlExit();
    void sdtVrtiExit();
    void sdtAlirrfExit();
    void sdtAliraExit();
    void smbFormaPagExit();
    void edtProdsEnter();
    void sdt_vunitExit();
    void Button6Click();
    void btnRel2Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void FormClose();

    // Municipal files and DMED.
    void SpeedButton8Click();
    void Button1Click();
    void RadioGroup1Click();
    void BitBtn7Click();
    void BitBtn5Click();
    void btnGerarClick();
    void BitBtn3Click();
    void BitBtn12Click();
    void btnCanDSPClick();
    void EnderNetClick();
    void Label22Click();
    void btnDMEDClick();

    // Receivables box.
    void btnInc_crClick();
    void btnAlt_crClick();
    void btnExc_crClick();
    void btnBai_crClick();
    void btnCon_crClick();
    void btnDes_crClick();
    void btnConBai_crClick();
    void btnDesBai_crClick();

    // Form state.
    bool modoNovo = true; // "S" new, "N" edit
    QDate dataIni, dataFim;
    kx::services::NotaServico nota;
    int clienteEscolhido = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    void montaTela();
    QWidget *montaLancamento();
    QWidget *montaReceber();
    QWidget *montaArquivos();
    // A file of the panel's month: the company's municipality checked, the
    // list moved to the month, the lines written by `escreve` offered as
    // `nome`. False when nothing was written.
    using EscreveMes = std::function<kx::services::Arquivo(
        const kx::services::EmpresaArquivo &, const std::vector<kx::services::NotaArquivo> &, int mes,
        const QString &ano)>;
    bool arquivoDoMes(const EscreveMes &escreve, const QString &nome);
    void mostraListagem();
    void mostraLancamento();
    void layoutTributacao();
    void limpaEntrada();
    void escolheCliente(const QString &texto);
    void mostraCliente();
    void mostraItens();
    void mostraParcelas();
    void leParcelas();
    void preencheNota();
    // The boxes of the invoice's amounts and the columns they go to.
    struct QuantiaDaNota
    {
        kx::ui::CurrencyEdit *edit;
        const char *coluna;
    };
    QList<QuantiaDaNota> quantiasDaNota() const;
    void carregaNaTela();
    void abreReceber();
    void paginaReceber(int pagina);
    void imprime(const std::function<void(kx::print::TextPrintJob &)> &escreve, bool nota);
    std::vector<kx::services::LinhaServico> linhasDaLista();
    static kx::services::Clientes clientesDaEmpresa();
    bool empresaEmSimples() const;

    bool m_mostrado = false;
    void voltaPara(QWidget *campo);
    bool dataDigitada(QLineEdit *campo);

    bool m_fechando = false;
    bool m_voltando = false;
    QString m_produto, m_unidade;
};

namespace kx::services {
// The service form into the module registry.
void registraServicos();
} // namespace kx::services
