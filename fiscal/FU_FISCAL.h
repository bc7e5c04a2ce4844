#pragma once

#include "platform/ui/Form.h"

#include "fiscal/DocumentoFiscal.h"
#include "fiscal/ServicoDocumento.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>

class Dataset;
class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QWidget;

namespace kx::ui {
class CurrencyEdit;
class DataEdit;
class DataGrid;
class DataLookupCombo;
class DataMemo;
class RadioGroup;
} // namespace kx::ui

// The fiscal books of the working company: the period, the lists of entry
// and exit documents with the breakdown of the current one, and the pages
// where documents are recorded. Other modules drive the open instance
// FF_FISCAL without showing it (Tag 1): they write the two period edits,
// call abreEntSai and walk the lists calling Atualiza_E and Atualiza_S.
class TFF_FISCAL : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TFF_FISCAL(QWidget *parent = nullptr);
    ~TFF_FISCAL() override;

    // Pages: 0 listing, 1 entry recording, 2 exit recording.
    QTabWidget *PageControl1 = nullptr;
    QWidget *TabPes = nullptr, *TabLan_Ent = nullptr, *TabLan_Sai = nullptr;

    QLineEdit *edtDatai = nullptr, *edtDataf = nullptr;
    kx::ui::RadioGroup *RadioGroup8 = nullptr; // ten-day periods of IPI taxpayers

    QGroupBox *GroupBox6 = nullptr, *GroupBox1 = nullptr;
    kx::ui::DataGrid *DBGrid1 = nullptr, *DBGrid7 = nullptr, *DBGrid8 = nullptr;
    kx::ui::DataGrid *DBGrid2 = nullptr, *DBGrid11 = nullptr, *DBGrid12 = nullptr;

    QPushButton *btnNov_Ent = nullptr, *btnEdi_Ent = nullptr, *btnExc_Ent = nullptr;
    QPushButton *btnNov_Sai = nullptr, *btnEdi_Sai = nullptr, *btnExc_Sai = nullptr;
    QPushButton *btnInv = nullptr, *btnSPED = nullptr, *btnSin = nullptr, *btnTab = nullptr, *btnRel = nullptr,
                *btnXML = nullptr;
    QPushButton *btnSal = nullptr, *btnCan = nullptr, *btnFec = nullptr;
    QMenu *menuTabelas = nullptr;

    // Recording pages: the lists filled when the form is shown.
    QComboBox *cmbAidf = nullptr, *smbAidf = nullptr, *cmbCfop = nullptr, *smbCfop = nullptr;
    QComboBox *cmbSitr = nullptr, *smbSitr = nullptr, *cmbFormaPag = nullptr, *smbFormaPag = nullptr;
    QComboBox *cmbCcustoe = nullptr, *cmbCcustos = nullptr;
    QGroupBox *GroupBox2 = nullptr;  // IPI of the entry
    QGroupBox *GroupBox5 = nullptr;  // fixed assets for CIAP
    QGroupBox *GroupBox17 = nullptr; // items of the entry
    QGroupBox *GroupBox11 = nullptr; // items of the exit
    QLineEdit *sdtBCImp = nullptr;   // base of the federal taxes of the exit

    // Entry page, in tab order.
    QLineEdit *edtNNF = nullptr, *edtDiaEnt = nullptr, *edtDatal = nullptr, *edtEmissao = nullptr;
    QLineEdit *edtFornecedor = nullptr;
    QPushButton *BitBtn3 = nullptr, *btnAidfe = nullptr, *btnSitre = nullptr;
    QLabel *lblFornecedor = nullptr;
    QComboBox *edtUF = nullptr;
    QLineEdit *edtValorc = nullptr, *edtValor = nullptr, *edtAl = nullptr, *edtICMS = nullptr, *edtDif = nullptr;
    QLineEdit *edtBC_IPI = nullptr, *edtIMP_IPI = nullptr, *edtIS_IPI = nullptr, *edtOU_IPI = nullptr;
    kx::ui::RadioGroup *radForma_pg = nullptr;
    QLabel *lblFormaPage = nullptr;
    QPushButton *btnFormaPage = nullptr;
    kx::ui::DataGrid *DBGrid5 = nullptr; // instalments of the entry
    QLineEdit *edtObs = nullptr;
    QLabel *lblCcustoe = nullptr;
    QPushButton *btnCcustoe = nullptr;
    kx::ui::RadioGroup *erdFrete = nullptr;
    QLineEdit *edtProde = nullptr;
    QPushButton *btnProde = nullptr;
    kx::ui::DataEdit *DBEdit9 = nullptr, *DBEdit2 = nullptr, *DBEdit3 = nullptr, *DBEdit4 = nullptr,
                     *DBEdit10 = nullptr, *DBEdit11 = nullptr, *DBEdit13 = nullptr, *DBEdit12 = nullptr;
    kx::ui::DataLookupCombo *cmbNatue = nullptr;
    kx::ui::DataGrid *DBGrid3 = nullptr, *DBGrid4 = nullptr; // lines and items of the entry
    QLineEdit *edtSalvar = nullptr;

    // Fixed assets of the entry ("Imobilizado / CIAP").
    QTabWidget *PageControlBem = nullptr;
    QWidget *TabBemLista = nullptr, *TabBemEdicao = nullptr;
    kx::ui::DataGrid *DBGridBem = nullptr;
    QPushButton *btnIncBem = nullptr, *btnAltBem = nullptr, *btnExcBem = nullptr, *btnSalBem = nullptr,
                *btnCanBem = nullptr;
    kx::ui::DataEdit *edtCodBem = nullptr, *edtDataBem = nullptr, *edtValorAqBem = nullptr,
                     *edtValorCredBem = nullptr;
    kx::ui::DataMemo *memDescBem = nullptr;

    // Exit page, in tab order.
    QLabel *lblNNF = nullptr, *lblNNFF = nullptr;
    QLineEdit *sdtNNF = nullptr, *sdtNNFF = nullptr, *sdtDiaEnt = nullptr, *sdtDatal = nullptr;
    QLineEdit *sdtCliente = nullptr;
    QPushButton *BitBtn1 = nullptr, *btnAidfs = nullptr, *btnSitrs = nullptr;
    QLabel *lblCliente = nullptr;
    QComboBox *sdtUF = nullptr;
    QLineEdit *sdtValorc = nullptr, *sdtValor = nullptr, *sdtAl = nullptr, *sdtICMS = nullptr, *sdtDif = nullptr;
    QGroupBox *GroupBox8 = nullptr; // IPI of the exit
    QLineEdit *sdtBC_IPI = nullptr, *sdtIMP_IPI = nullptr, *sdtIS_IPI = nullptr, *sdtOU_IPI = nullptr;
    kx::ui::RadioGroup *srdForma_pg = nullptr;
    QLabel *lblFormaPags = nullptr, *lblValorPrazo = nullptr;
    QPushButton *btnFormaPags = nullptr;
    QLineEdit *sdtValorPrazo = nullptr;
    kx::ui::DataGrid *DBGrid9 = nullptr; // instalments of the exit
    QCheckBox *scbSimples = nullptr, *scbPis = nullptr, *scbCofins = nullptr, *scbCSLL = nullptr,
              *scbIRPJ = nullptr;
    QGroupBox *GroupBox21 = nullptr; // ECF / PDV
    QLineEdit *sdtOrdemi = nullptr, *sdtOrdemf = nullptr, *sdtCRO = nullptr;
    QLineEdit *sdtObs = nullptr;
    QLabel *lblCcustos = nullptr;
    QPushButton *btnCcustos = nullptr;
    kx::ui::RadioGroup *srdFrete = nullptr;
    QGroupBox *GroupBox14 = nullptr; // the document covering the transported goods
    kx::ui::RadioGroup *RadioGroup5 = nullptr;
    QLineEdit *edt_cnpj_ac = nullptr, *edt_uf_ac = nullptr, *edt_ie_ac = nullptr, *edt_especie_ac = nullptr,
              *edt_serie_ac = nullptr, *edt_emissao_ac = nullptr, *edt_nf_ac = nullptr;
    kx::ui::CurrencyEdit *edt_valor_ac = nullptr;
    QLineEdit *edtProds = nullptr;
    QPushButton *btnProds = nullptr;
    kx::ui::DataEdit *DBEdit1 = nullptr, *DBEdit5 = nullptr, *DBEdit7 = nullptr, *DBEdit14 = nullptr,
                     *DBEdit6 = nullptr, *DBEdit15 = nullptr, *DBEdit16 = nullptr, *DBEdit8 = nullptr;
    kx::ui::DataLookupCombo *cmbNatus = nullptr;
    kx::ui::DataGrid *DBGrid10 = nullptr, *DBGrid6 = nullptr; // lines and items of the exit

    // Listing: search box, tools and the check's report.
    QGroupBox *gbPesquisa = nullptr;
    kx::ui::RadioGroup *rgEntSai = nullptr;
    QComboBox *cbTipo = nullptr;
    QLineEdit *edtPes = nullptr;
    QMenu *menuRelatorios = nullptr, *menuListas = nullptr, *menuItensSaida = nullptr;
    QPlainTextEdit *memVerifica = nullptr;

    // Published routines.
    void abreEntSai();
    void Atualiza_E();
    void Atualiza_S();
    void Atualiza_EV();
    void Atualiza_SV();
    bool VerificaBase(const QString &tipo);

    // Events.
    void FormShow();
    void edtDataiExit();
    void edtDatafExit();
    void FormClose();
    void btnFecClick();
    void Configura_BotoesClick();

    // Form state.
    QDate dataIni, dataFim;
    QString dataIniSQL, dataFimSQL;
    QString pastaSistema;
    QString novaEntrada = QStringLiteral("S"), novaSaida = QStringLiteral("S");
    double difEntrada = 0, difSaida = 0;
    int proxItemEntrada = 1, proxItemSaida = 1;
    QString produtoEscolhido = QStringLiteral("N");
    int codAidfEntrada = 0;

    // After the series or payment-form registers close.
    void preencheSeries();
    void preencheFormasPag();

    // Recording an entry.
    void btnNov_EntClick();
    void btnEdi_EntClick();
    void btnExc_EntClick();
    void cmbAidfExit();
    void edtNNFExit();
    void edtDiaEntExit();
    void edtFornecedorExit();
    void BitBtn3Click();
    void edtUFExit();
    void edtValorcExit();
    void cmbSitrExit();
    void cmbCfopExit();
    void edtValorExit();
    void edtAlExit();
    void edtICMSExit();
    void radForma_pgClick();
    void radForma_pgExit();
    void cmbFormaPagExit();
    void btnCcustoeClick();
    void edtProdeExit();
    void btnProdeClick();

    // Recording an exit.
    void btnNov_SaiClick();
    void btnEdi_SaiClick();
    void btnExc_SaiClick();
    void smbAidfExit();
    void sdtNNFExit();
    void sdtDiaEntExit();
    void sdtClienteExit();
    void BitBtn1Click();
    void sdtUFExit();
    void sdtValorcExit();
    void smbSitrExit();
    void smbCfopExit();
    void sdtValorExit();
    void sdtAlExit();
    void sdtICMSExit();
    void srdForma_pgClick();
    void srdForma_pgExit();
    void smbFormaPagExit();
    void sdtValorPrazoExit();
    void sdtOrdemfExit();
    void RadioGroup5Click();
    void edt_uf_acExit();
    void btnCcustosClick();
    void edtProdsExit();
    void btnProdsClick();

    // Saving and cancelling.
    void btnSalClick();
    void btnCanClick();

    // Fixed assets of the entry.
    void btnIncBemClick();
    void btnAltBemClick();
    void btnExcBemClick();
    void btnSalBemClick();
    void btnCanBemClick();

    // Tools of the listing.
    void pesquisa();
    void excluiTodasEntradas();
    void excluiTodasSaidas();
    void excluiInventario();
    void excluiProdutos();
    void excluiAidfDuplicadas();
    void verificaDiferenca();
    void totalBaseIcms();
    void mudaParaSimples();
    void RadioGroup8Click();

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

public:
    // What the form's fields and grids do with their events: exit steps,
    // Enter in the save edit and the search, the lists' moves.
    bool filtraCampo(QObject *watched, QEvent *event);

private:

private:
    void montaTela();
    void montaTabelas();
    void montaRelatorios();
    // The reports that depend on the company's CIAP and small-company switches.
    void habilitaRelatorios();
    void montaEntrada();
    void montaSaida();
    void montaBens(QWidget *pai);
    void montaPesquisa(QWidget *pai);
    void montaMenusListas();
    // Runs handler when the field is left for another control of the form.
    void aoSair(QWidget *campo, void (TFF_FISCAL::*handler)());
    void volta(QWidget *campo);
    void iniciaPagina(int pagina);
    static QString tituloPagina(int pagina);
    void limpaEntrada(bool situacao);
    void limpaSaida(bool tudo);
    void mostraPrazoEntrada(bool prazo);
    void mostraPrazoSaida(int condicao);
    void proximaLinha(bool entrada);
    void fimDasLinhas(bool entrada);
    void escolheParceiro(bool fornecedor, const QString &texto);
    void abreParceiro(bool fornecedor, const QVariant &codigo);
    void escolheProduto(bool entrada);
    void geraParcelas(bool entrada);
    void reabreNaturezas();
    // Makes the series of the list's item current; false when it is none.
    bool posicionaSerie(const QString &item);
    // The header's columns as the page holds them.
    QVariantMap cabecalhoDigitado(bool entrada);
    bool salvaDocumento(bool entrada);
    void mostraResultado(bool entrada, const kx::fiscal::ResultadoGravacao &r);
    void focaCampo(bool entrada, kx::fiscal::CampoDocumento campo);
    // A document typed on the page being left: asks whether to drop it, and
    // drops it on Yes. False keeps the page (and the form) open.
    bool deixaDocumento();
    // In an edit, the line under the cursor of the lines grid in the
    // situation, CFOP, value, rate and ICMS fields.
    void mostraLinhaAtual(bool entrada);
    void concluiSalvar(bool entrada);
    void desfazDocumento(bool entrada);
    void excluiCorrente(bool entrada);
    // The controls and state of the entry or of the exit page, for the
    // steps both pages share.
    struct Pagina
    {
        bool entrada;
        QComboBox *sitr, *cfop, *uf;
        QLineEdit *valor, *al, *icms, *dif;
        QComboBox *centro;
        QLineEdit *produto;
        double *diferenca;
        QString *nova;
        kx::fiscal::RegistroDocumento *registro;
        Dataset *cabecalho, *linhas;
        QString chave;
    };
    Pagina pagina(bool entrada);
    void propoeSituacao(const Pagina &p);
    void propoeCfop(const Pagina &p);
    bool confereCfop(const Pagina &p);
    // Leaving the accounting value: its checks, the difference, and the
    // header of a new document written.
    void valorContabil(bool entrada);
    void valorDaLinha(const Pagina &p);
    void aliquotaDaLinha(const Pagina &p);
    void icmsDaLinha(const Pagina &p);
    void escolheCentro(const Pagina &p);
    void produtoDoBotao(const Pagina &p);
    bool mesmoEstado(const QString &uf) const;
    // A column of the parameters row, trimmed.
    QString variavel(const QString &coluna) const;
    // The item keys of the products boxes (Enter in BC ICMS, leaving QTD, CFOP, VR IPI).
    bool teclaItem(QObject *watched, QEvent *event);
    void abreTabela(const QString &chave, const QString &texto, int tag);
    QString empresa(const QString &coluna) const;
    void abreFilhos(const QString &tabela, const QString &chave, const QVariant &id, const QString &ordem,
                    Dataset *ds);
    void atualiza(Dataset *documentos, const QString &chave, void (TFF_FISCAL::*carrega)(const QVariant &));
    void carregaEntrada(const QVariant &id);
    void carregaSaida(const QVariant &id);

    QString m_brancos;
    bool m_mostrado = false;
    // Watches the fields (the form itself also sees every key of the program).
    QObject *m_campos = nullptr;
    QHash<QObject *, void (TFF_FISCAL::*)()> m_saidas;
    // Set while a button moves the focus itself: the fields it leaves run no exit step.
    bool m_semSaidas = false;
    std::unique_ptr<kx::fiscal::RegistroDocumento> m_registroEntrada, m_registroSaida;
    std::unique_ptr<kx::fiscal::ServicoDocumento> m_servicoEntrada, m_servicoSaida;
    // CFOPs the user confirmed against the participant's state, per page,
    // as CFOP and UF: asked once for the document.
    QSet<QString> m_cfopConfirmado[2];
};

// The open fiscal form, while one exists.
extern TFF_FISCAL *FF_FISCAL;

namespace kx::fiscal {
// Puts the fiscal forms in the module registry.
void registraFiscal();
} // namespace kx::fiscal
