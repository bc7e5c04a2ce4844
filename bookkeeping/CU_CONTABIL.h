#pragma once

#include "bookkeeping/ChartMaintenance.h"
#include "bookkeeping/Ledger.h"
#include "bookkeeping/MonthlyBalances.h"
#include "platform/ui/Form.h"

#include <QDate>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class Dataset;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QProgressBar;
class QTimer;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
namespace kx::ui { class CurrencyEdit; class DataCheckBox; class DataGrid; class MaskedEdit; class RadioGroup; }
namespace kx::chart { struct CodeChange; }
namespace kx::bookkeeping { struct StatementPrint; class LotPosting; struct LotRow; struct ViewEntry; }

namespace kx::ui { class DataEdit; class DataMemo; class RadioGroup; class DataLookupCombo; }
namespace kx::bookkeeping::lalur { struct LalurEntry; }
namespace kx::print { class TextPrintJob; }
namespace kx::bookkeeping { struct DepreciableAccount; struct SignatureInput; struct AccountMaskFlags; }

// The bookkeeping window of the working company: the chart and its balances,
// the posting of lots and the consultation of posted entries of one year.
// Other forms read its published edits and call its published routines
// through the one instance CF_CONTABIL.
class TCF_CONTABIL : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TCF_CONTABIL(QWidget *parent = nullptr);
    ~TCF_CONTABIL() override;

    // Published edits.
    QLineEdit *cpa = nullptr;
    QLineEdit *edtGraumx = nullptr;
    QLabel *lblEnc = nullptr;
    QLabel *lblEmpresa = nullptr;

    // Module buttons.
    QPushButton *btnPla = nullptr, *btnLan = nullptr, *btnCon = nullptr, *btnNov = nullptr, *btnEdi = nullptr,
                *btnExc = nullptr, *SpeedButton2 = nullptr, *SpeedButton8 = nullptr, *btnRel = nullptr,
                *btnAtuPla = nullptr, *btnDep = nullptr, *SpeedButton1 = nullptr, *SpeedButton3 = nullptr,
                *SpeedButton10 = nullptr, *btnFec = nullptr;

    QTabWidget *PageControl1 = nullptr;
    QWidget *TabPla = nullptr, *TabLan = nullptr, *TabCon = nullptr, *TabFec = nullptr, *TabDep = nullptr;

    // Chart tab.
    kx::ui::DataGrid *DBGrid1 = nullptr;
    kx::ui::DataGrid *DBGrid3 = nullptr;
    Dataset *QLanca = nullptr;
    std::array<QLabel *, 12> edtS_ANT{}, edtV_DEB{}, edtV_CRE{}, edtS_ATU{}, lblX_ANT{}, lblX_ATU{};
    // Chart tab: balance tools, month labels and the chart tools' menu.
    std::array<QLabel *, 12> lblMes{}; // Label1 … Label19, "01-" … "12-"
    QMenu *PopupMenu1 = nullptr;
    QWidget *Panel21 = nullptr;
    QProgressBar *Gauge5 = nullptr;
    QTimer *Timer1 = nullptr;
    void AtualizarSaldoContaSelecionada1Click();
    void AtualizarSaldoContasMarcadas1Click();
    void RecuperarSaldoContaSelecionada1Click();
    void AtualizarRecuperarSaldoContaSelecionada1Click();
    void ZerarSaldoAnteriordetodasascontas1Click();
    void AcertaContas1Click();
    void Atualizarcontascnovosdigitosverificadores1Click();
    void Acrescentar1dgitonograu5XXXpXXXXdamascarapadro1Click();
    void ReordenaFornecedores1Click();
    void AtualizarPlanodeContascomaLei11638eMp4491Click();
    void IncluirNoCirculantenoPlanodeConstasparapartidopolitico1Click();
    void LabelMesClick(int month);
    void DBGrid1CellClick();
    void TabPlaHide();
    void cpaClick();
    void Timer1Timer();
    void FormDblClick();
    // Chart tab: account dialog, account deletion and chart listing.
    QGroupBox *GroupBox1 = nullptr, *RadioGroup1 = nullptr;
    QLineEdit *edt_Conta = nullptr, *edt_contan = nullptr, *edt_titulo = nullptr, *edt_reduz = nullptr,
              *edt_reduzn = nullptr, *edtSalAnt = nullptr;
    QRadioButton *rbDevedor = nullptr, *rbCredor = nullptr;
    QPushButton *btnSal_pla = nullptr, *btnCan_pla = nullptr;
    QString sDialogo = QStringLiteral("S"); // 'N' while a save runs
    QString sModoConta;                     // 'I' inclusion, 'A' alteration
    int nGrauCod = 0;
    QString sContaRetorno, sReduzProposto;
    std::optional<kx::chart::AccountSave::AsRead> m_accountRead; // the account as "Alterar" read it
    void btnNovClick();
    void btnEdiClick();
    void edt_ContaExit();
    void edt_reduzExit();
    void edtSalAntExit();
    void RadioGroup1Exit();
    void btnSal_plaClick();
    void btnCan_plaClick();
    bool backToPostingSide();
    void refuseReducedCode();
    void btnExcClick();
    void SpeedButton5Click();
    // Chart tab: tab shown, toolbar buttons.
    QString sSaldoDesatualizado = QStringLiteral("N"); // 'S': lots were deleted or imported since the last rebuild
    void TabPlaShow();
    void btnPlaClick();
    void SpeedButton8Click();
    void SpeedButton2Click();
    // The company's normal standard descriptions, modally.
    void showStandardDescriptions();
    // Chart tab: chart and description import panels.
    QGroupBox *PanelImpPlano = nullptr, *PanelImpHist = nullptr;
    kx::ui::RadioGroup *RadioGroup6 = nullptr; // " Tipo de Importação "
    kx::ui::RadioGroup *RadioGroup8 = nullptr; // " Tipos de Planos "
    QGroupBox *GroupBoxOrigem = nullptr, *GroupBoxOrigem2 = nullptr;
    QLineEdit *edtPesEmpr = nullptr, *edtPesEmpr2 = nullptr;
    QLabel *lblOrigem = nullptr, *lblOrigem2 = nullptr, *lblDestino = nullptr;
    QCheckBox *chkSoFaltantes = nullptr, *chkSoFaltantes2 = nullptr;
    QProgressBar *GaugeImp = nullptr, *GaugeImp2 = nullptr;
    QPushButton *Button8 = nullptr, *Button9 = nullptr, *Button10 = nullptr, *Button11 = nullptr,
                *Imp_Arquivo = nullptr;
    int nEmpDestino = 0, nEmpOrigem = 0;
    QString sMascaraOrigem, sMdvContaOrigem, sMdvReduzOrigem;
    QString sArqPadrao;                    // full path of the chosen template
    QString sPadraoEscolhido = QStringLiteral("N");
    void ImportaodeContas1Click();
    void ImportaodeHistricos1Click();
    void showTemplatePanel();
    void RadioGroup6Click();
    void RadioGroup8Click();
    void edtPesEmprKeyPress(QChar key);
    void edtPesEmpr2KeyPress(QChar key);
    void Button8Click();
    void Button9Click();
    void Button10Click();
    void Button11Click();
    void Imp_ArquivoClick();
    // The template import behind Imp_ArquivoClick; false when it stopped.
    bool importaPadrao();
    // The origin search of both panels; false when no origin was chosen.
    bool searchOrigin(QLineEdit *search, QLabel *originLabel);

    // Lot tab.
    kx::ui::MaskedEdit *edtDatal = nullptr;
    QGroupBox *gbLanc = nullptr, *gbLote = nullptr;
    QLineEdit *edtLancPad = nullptr, *edtLote = nullptr, *edtHisto = nullptr, *edtDOC = nullptr;
    // A digit typed while the edit's flag is "N" gives it the company's code
    // mask, any other key takes the mask off (a title search).
    kx::ui::MaskedEdit *edtConta_deb = nullptr, *edtConta_cre = nullptr;
    QString sMascDeb, sMascCre; // the debit and credit edits' flags
    QPushButton *Button1 = nullptr;
    QLabel *lblTitulod = nullptr, *lblTituloc = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    kx::ui::CurrencyEdit *edtValor = nullptr;
    QTableWidget *DBGrid5 = nullptr;  // rows of the lot being typed
    QTableWidget *DBGrid15 = nullptr; // rows saved since "&Lança"
    QPushButton *btnConfirma = nullptr, *btnDesiste = nullptr;
    // Lot tab aids: pending duplicates, cost centres, posting options.
    QGroupBox *GroupBox20 = nullptr, *GroupBox14 = nullptr;
    kx::ui::DataGrid *DBGrid14 = nullptr;
    QPlainTextEdit *Memo4 = nullptr; // duplicates picked for payment
    QComboBox *cmbCcustod = nullptr, *cmbCcustoc = nullptr;
    QPushButton *btnCcustod = nullptr, *btnCcustoc = nullptr, *Button6 = nullptr;
    kx::ui::DataCheckBox *chkMLPAD = nullptr, *chkMLOTE = nullptr, *chkMCRED = nullptr, *chkATU_LAN = nullptr;
    void edtHistoExit();
    void edtLancPadExit();
    void Memo1KeyPress();
    void DBGrid14KeyDown();
    void Button6Click();
    void btnCcustodClick();
    void btnCcustocClick();
    void fillCostCentres();
    void PlanilhadeLanamentos1Click();
    QPushButton *Button2 = nullptr, *btn_planocontas = nullptr, *btn_historico = nullptr;
    void Button2Click();
    void btn_planocontasClick();
    void btn_historicoClick();

    // Consultation tab.
    QComboBox *cmbLote = nullptr;
    kx::ui::MaskedEdit *edtPeriodoi = nullptr, *edtperiodof = nullptr;
    QLineEdit *edtValori = nullptr, *edtValorf = nullptr, *edtContai = nullptr, *edtContaf = nullptr;
    QLabel *lblContai = nullptr, *lblTituloi = nullptr, *lblContaf = nullptr, *lblTitulof = nullptr;
    QLabel *edtTGD = nullptr, *edtTGC = nullptr, *edtTGDif = nullptr;
    kx::ui::DataGrid *DBGrid2 = nullptr;
    kx::ui::DataGrid *DBGrid4 = nullptr;
    Dataset *QLote = nullptr;
    QPushButton *btnAlt_Lanc = nullptr, *btnExc_Lanc = nullptr, *SpeedButton60 = nullptr;
    QTabWidget *PageControl3 = nullptr;
    QLineEdit *DBEdit11 = nullptr, *DBEdit8 = nullptr, *DBEdit12 = nullptr, *DBEdit1 = nullptr, *DBEdit2 = nullptr,
              *DBEdit6 = nullptr, *edtContaa = nullptr;
    QPlainTextEdit *DBMemo1 = nullptr;
    QPushButton *Button3 = nullptr, *Button4 = nullptr;
    QLabel *Label91 = nullptr; // "Final:" of the date search
    QComboBox *DBLookupComboBox1 = nullptr; // CPARTI of the row being edited
    QLabel *DBText1 = nullptr, *DBText2 = nullptr, *lblDOCa = nullptr;
    QPushButton *Button7 = nullptr;
    void TabEdi_LancShow();
    void edtContaaExit();
    void Button7Click();
    // Consultation tools, function keys and balance carry.
    void edtContaiExit();
    void edtContafExit();
    void DBGrid2DblClick();
    void DBGrid2KeyPress();
    void Label91DblClick();
    void FormKeyDown(int key);
    void ArredondarDizimaClick();
    void DBGrid2Exit();
    void SpeedButton3Click();
    // Searches the chart as the account edits do and lets the user choose;
    // the chosen code, empty when none.
    QString chooseAccount(const QString &text, bool maskFallback);
    // The chart rows the account searches of the tabs list and choose from,
    // kept apart from the chart list the tabs work on.
    Dataset *chartSearch();
    // Opens the chooser over the search result.
    void showChooser(int tag);

    // Closing tab.
    QTabWidget *PageControl4 = nullptr;
    QWidget *TabSheet3 = nullptr, *TabSheet4 = nullptr;
    kx::ui::RadioGroup *RadioGroup9 = nullptr;
    QLineEdit *edtMesi = nullptr, *edtmesf = nullptr, *DBEdit49 = nullptr, *edtNPP = nullptr, *edtQvias = nullptr,
              *edtNPPB = nullptr, *edtQviasB = nullptr, *Edit4 = nullptr, *Edit5 = nullptr, *Edit2 = nullptr;
    QComboBox *edtContaRes = nullptr;
    kx::ui::DataGrid *DBGrid16 = nullptr, *DBGrid7 = nullptr, *DBGrid8 = nullptr, *DBGrid6 = nullptr;
    Dataset *QFF = nullptr, *IBQuery2 = nullptr, *QAntP = nullptr;
    QCheckBox *edtImprCParti = nullptr, *CheckBox1 = nullptr, *CheckBox8 = nullptr, *CheckBox2 = nullptr,
              *CheckBox3 = nullptr, *CheckBox7 = nullptr, *CheckBox6 = nullptr, *cb_arqdig = nullptr;
    QPlainTextEdit *MemoINF = nullptr, *Memo5 = nullptr, *Memo6 = nullptr;
    QLabel *Label_dem = nullptr, *Label_bal = nullptr, *lbl_naoc1 = nullptr, *lbl_naoc2 = nullptr, *dir_pdf = nullptr;
    QPushButton *BitBtn10 = nullptr, *BitBtn8 = nullptr, *btn_naoc = nullptr, *btnFechaDR = nullptr;
    QProgressBar *Gauge6 = nullptr;
    void TabSheet3Show();
    void TabSheet4Show();
    void TabFechaHide();
    void RadioGroup9Click();
    void RadioGroup9Exit();
    void DBGrid16CellClick();
    void BitBtn10Click();
    void Label_demClick();
    void DBGrid7CellClick();
    void DBNavigator1Delete();
    void BitBtn8Click();
    void atualiza_DR();
    void btnFechaDRClick();
    // Closing of the period and the income statement.
    QPushButton *btnEnc = nullptr, *btnConfirmaEnc = nullptr, *btnDesisteEnc = nullptr, *btnConfDR = nullptr,
                *btnAcrescenta = nullptr, *btnRetira = nullptr;
    QGroupBox *GroupBox10 = nullptr;
    QPlainTextEdit *edtHistorico = nullptr;
    QProgressBar *Gauge1 = nullptr;
    QString sLoteEnc; // the lot "Encerra o Exercício" prepared
    void btnEncClick();
    void btnConfirmaEncClick();
    void btnDesisteEncClick();
    void btnConfDRClick();
    void btnAcrescentaClick();
    void btnRetiraClick();
    // The signature options of the sheet, the company's partners and the accountant.
    kx::bookkeeping::SignatureInput signatureInput();
    // The comparative income statement and the balance sheets.
    QPushButton *btnComp = nullptr, *btnConfirmaEnci = nullptr, *btnCompB = nullptr;
    void btnCompClick();
    void btnConfirmaEnciClick();
    void btnCompBClick();
    // Closing state read by the statements and the letter.
    int nGrauPenultimo = 4;
    QString sGrupoReceita, sGrupoDespesa, sIniAnoAnt, sFimAnoAnt, sSocioAssina, sFiltraItem;
    QDate dtIniAnoAnt, dtFimAnoAnt, dtFimPeriodo;
    int nLivroDiario = 1;
    int nPagina = 0, nLinha = 0;
    QString sMargem, sBrancos, sMesInicial, sMesFinal;

    // Report menu.
    QMenu *MenuRelatorios = nullptr;
    void SaldodeCaixa1Click();
    void AlocaodoPlanodeContasReceitaFederal1Click();

    // Import tab "IMPORTAÇÃO" (TabSheet2): the integration of the other modules.
    QWidget *TabImp = nullptr;
    kx::ui::RadioGroup *RadioGroup2 = nullptr, *RadioGroup3 = nullptr, *edtPerimp = nullptr;
    QLineEdit *edtMesi_imp = nullptr, *edtMesf_imp = nullptr;
    QLabel *lblMesi_imp = nullptr, *lblMesf_imp = nullptr, *Label53 = nullptr;
    QProgressBar *Gauge3 = nullptr;
    kx::ui::DataGrid *DBGrid12 = nullptr; // over QF
    kx::ui::DataGrid *DBGrid10 = nullptr; // the chosen source's standard descriptions
    kx::ui::DataCheckBox *DBCheckBox1 = nullptr;
    QGroupBox *GroupBox26 = nullptr, *GroupBox27 = nullptr;
    QLineEdit *DirectoryListBox1 = nullptr;
    QListWidget *FileListBox1 = nullptr;
    QLabel *Label55 = nullptr;
    QPushButton *BitBtn7 = nullptr, *BitBtn5 = nullptr, *btnConfimp = nullptr;
    Dataset *QF = nullptr; // the working company's group: head office and branches
    void SpeedButton1Click();
    void TabSheet2Show();
    void RadioGroup2Click();
    void edtPerimpClick();
    void edtMesi_impExit();
    void edtMesf_impExit();
    void btnConfimpClick();
    void BitBtn7Click();
    void BitBtn5Click();
    void RadioGroup3Click();
    void DBCheckBox1Exit();
    void Label55Click();

    // Depreciation tab.
    kx::ui::DataGrid *DBGrid9 = nullptr;  // asset accounts, rows marked with Ctrl+click
    kx::ui::DataGrid *DBGrid11 = nullptr; // assets of the account
    QTabWidget *pagecontrol8 = nullptr;
    QWidget *tsListagemBem = nullptr, *tsEdicaoBem = nullptr, *tsBaixaBem = nullptr;
    kx::ui::DataEdit *DBEditCodBem = nullptr, *DBEditDataAqs = nullptr, *DBEditValorAqs = nullptr,
                     *DBEditIniDep = nullptr, *DBEdit9 = nullptr, *DBEditValorBaixa = nullptr, *DBEdit41 = nullptr;
    kx::ui::DataMemo *DBMemo2 = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QPushButton *btnInc_bem = nullptr, *btnBai_bem = nullptr, *btnExc_bem = nullptr, *btnAlt_bem = nullptr,
                *btnDef_bem = nullptr, *btnSal_bem = nullptr, *btnCan_bem = nullptr, *btn_conf_baixa = nullptr,
                *btn_desi_baixa = nullptr, *Button5 = nullptr, *Button12 = nullptr, *BitBtn3 = nullptr,
                *BitBtn2 = nullptr, *BitBtn4 = nullptr, *BitBtn1 = nullptr, *BitBtn6 = nullptr;
    kx::ui::RadioGroup *RadioGroup7 = nullptr;
    QLineEdit *edtMesi_dep = nullptr, *edtMesf_dep = nullptr;
    kx::ui::MaskedEdit *edt_contad_dep = nullptr;
    QLabel *Label65 = nullptr;
    QPlainTextEdit *Memo2 = nullptr;
    QProgressBar *Gauge2 = nullptr;
    void btnDepClick();
    void TabSheet1Show();
    void BitBtn3Click();
    void DBGrid9CellClick();
    void Atualiza_bem();
    void btnInc_bemClick();
    void btnAlt_bemClick();
    void btnSal_bemClick();
    void btnCan_bemClick();
    void btnExc_bemClick();
    void btnBai_bemClick();
    void DBEdit9Exit();
    void btn_conf_baixaClick();
    void btn_desi_baixaClick();
    void btnDef_bemClick();
    void DBGrid11CellClick();
    void Button12Click();
    void ComboBox1Exit();
    void Button5Click();
    void BitBtn2Click();
    void BitBtn4Click();
    void edt_contad_depKeyPress(QChar key);
    void edt_contad_depExit();
    void BitBtn1Click();
    void BitBtn6Click();

    // LALUR tab: the company's LALUR entries of the year, its chart and book.
    QWidget *TabLalur = nullptr;
    QTabWidget *PageControlLalur = nullptr;
    QWidget *tsListagemLalur = nullptr, *tsEdicaoLalur = nullptr;
    kx::ui::DataGrid *DBGridLalur = nullptr;
    QPushButton *btnIncLalur = nullptr, *btnAltLalur = nullptr, *btnExcLalur = nullptr, *btnImpLalur = nullptr,
                *btnPlanoLalur = nullptr, *btnFecLalur = nullptr, *btnConfLalur = nullptr, *btnDesLalur = nullptr,
                *btnHistLalur = nullptr;
    kx::ui::MaskedEdit *edtDataLalur = nullptr;
    kx::ui::DataLookupCombo *cbContaA = nullptr, *cbContaBDb = nullptr, *cbContaBCr = nullptr;
    QLabel *lblTituloA = nullptr, *lblTituloBD = nullptr, *lblTituloBC = nullptr;
    QLineEdit *edtHistLalur = nullptr, *edtNLanceLalur = nullptr;
    QPlainTextEdit *memHistLalur = nullptr;
    kx::ui::CurrencyEdit *edtValorLalur = nullptr;
    // False when the tab could not be opened (and said why).
    bool SpeedButton10Click();
    void btnIncLalurClick();
    void btnAltLalurClick();
    bool btnConfLalurClick();
    void btnDesLalurClick();
    void btnExcLalurClick();
    void btnImpLalurClick();
    void btnPlanoLalurClick();
    void btnFecLalurClick();
    void btnHistLalurClick();
    void edtHistLalurExit();
    void memHistLalurEnter();

    // Published routines.
    void AbrePlano();
    void Verifica_Enc();
    void atualiza();
    void lancavazio();
    void abreLote();
    // Recomputes the balance of sContaSaldo for the month of dDataSaldo
    // (the whole year for 12/12/1961), and commits.
    void atuaSaldo();
    // What sEncerra says the balances keep of a closing.
    kx::bookkeeping::MonthlyBalances::Closing closingFlag() const;

    // Handlers.
    void FormShow();
    void cpaExit();
    void FormClose();
    void btnLanClick();
    void TabLanShow();
    void edtDatalExit();
    void edtConta_debExit();
    void edtConta_creExit();
    void edtConta_debKeyPress(QChar key);
    void edtConta_creKeyPress(QChar key);
    void Button1Click();
    void edtValorExit();
    void btnConfirmaClick();
    void btnDesisteClick();
    void btnAtuPlaClick();
    void btnConClick();
    void btnAlt_LancClick();
    void Button3Click();
    void Button4Click();
    void btnExc_LancClick();

    // Form state.
    QString sPastaPrograma;
    QString sAbaAtual;   // view mode: P, L, C, E, F or blank
    QString sLote;       // 'I' while a lot is typed
    QString sAbreVazio;  // 'S': the lot tab starts from an empty view
    QString sLado;       // posting side: N, D, C
    QString sOperacao;   // operation marker: D, C or blank
    QString sEncerra;    // closing flag: N, S, X
    int nAno = 0;
    QDate dAnoi, dAnof;
    QString sLoteCon;    // lot code of the consultation
    QDate dDiaCon;       // day of the consultation's lot/day
    int nPisca = 0;
    int nGrauMax = 5;
    QDate dDataSaldo;    // input of atuaSaldo
    QString sContaSaldo; // input of atuaSaldo
    int nMesFinal = 0;   // final month of a closing, with sEncerra 'S'

    kx::bookkeeping::Ledger ledger() const;
    QString contaDebito() const { return m_debit; }
    QString contaCredito() const { return m_credit; }
    kx::bookkeeping::LotPosting *lote() const { return m_lot.get(); }

    static QString closedYearWarning(const QString &what);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildHeader();
    void buildChartTab();
    // Chart tab: balance tools and chart tools.
    void buildChartTools();
    void buildChartImportPanels();
    // The whole year's balances rebuilt, with the renumbering offer.
    void rebuildYear();
    void buildAccountDialog();
    void resetAccountDialog();
    bool deleteOneAccount(const QString &code, bool askFirst);
    // Re-reads the chart and the year's balances; AbrePlano also offers a
    // template when the chart is empty.
    void openChart(bool offerTemplate);
    void offerBalanceRebuild();
    QString contaAtual() const;
    void AbrePlanoAux();
    bool paraContasMarcadas(const std::function<void(const QString &account)> &work);
    bool aplicaCodigos(const std::vector<kx::chart::CodeChange> &changes, const QString &newMask = {});
    bool m_chartTabShown = false;
    void buildLotTab();
    void buildConsultationTab();
    void buildClosingTab();
    // "Encerra o Exercício" with its group, and the allocation buttons.
    QWidget *buildYearEndClosing(QWidget *parent);
    QWidget *buildAllocationButtons(QWidget *parent);
    void buildDepreciationTab();
    // Depreciation tab.
    enum class AssetPage { List, Edit, WriteOff };
    void setAssetPage(AssetPage page);
    QList<kx::bookkeeping::DepreciableAccount> depreciationRows();
    int depreciationUser() const;
    void buildReportMenu();
    void buildImportTab();
    void buildLalurTab();
    void setLalurPage(bool editing);
    std::unique_ptr<kx::bookkeeping::lalur::LalurEntry> m_lalurRead; // the entry Alterar opened; null for a new one
    // Consultation tools.
    // Both fill the search list (chartSearch()), never the tabs' chart list.
    bool searchChart(const QString &text, bool maskFallback);
    void openWholeChart();
    void deleteLotDay(const QList<kx::bookkeeping::ViewEntry> &rows, const QString &lote);
    void transferEntries();
    void showEditAccount();
    // Lot tab aids.
    void pendingDuplicates(const QString &account);
    bool takeStandardAccount(const QString &account, bool debitSide);
    QList<QWidget *> m_costCentreWidgets;
    std::unique_ptr<kx::bookkeeping::ViewEntry> m_beforeEdit; // the row as it was when "Edição" opened
    void setModuleButtons(bool enabled);
    void onExit(QWidget *widget, void (TCF_CONTABIL::*handler)());
    QVariant company(const QString &column) const;
    kx::bookkeeping::AccountMaskFlags accountMaskFlags() const;
    void setCompany(const QString &column, const QVariant &value);
    // What the statements of the closing sheet share: the copies, first page
    // and months typed (false after the message when one is not a number),
    // the two warnings, the print state of the company and the period.
    struct StatementOptions
    {
        int firstPage = 2, copies = 1, firstMonth = 1, finalMonth = 12;
    };
    bool statementOptions(QLineEdit *page, QLineEdit *copies, StatementOptions &options);
    void statementWarnings();
    void fillStatement(kx::bookkeeping::StatementPrint &p, const StatementOptions &options);
    QString chosenClosingLot() const;
    // The PDF of the digital book, when the sheet asks for it.
    std::function<void(kx::print::TextPrintJob &)> digitalBookCopy(const QString &file) const;
    void printIncomeStatement(bool comparative);
    void printBalanceSheet(bool comparative);
    bool accountExit(QLineEdit *field, bool debitSide);
    // CONF_ATU := 'N'; false when another desk holds the company's row.
    bool markBalancesOutdated();
    void showLotRows();
    void clearEntry();
    QDate lotDate(bool *ok) const;
    bool yearClosed();

    std::unique_ptr<kx::bookkeeping::LotPosting> m_lot;
    QString m_debit, m_credit;
    bool m_valueTyped = false;
    // Asks whether a lot being typed is saved or dropped; false when its save failed.
    bool settleTypedLot();
    bool m_shown = false;
    Dataset *m_chartSearch = nullptr;
};

extern TCF_CONTABIL *CF_CONTABIL;

namespace kx::bookkeeping {
// Adds the bookkeeping form to the main window's module registry.
void registraContabil();
} // namespace kx::bookkeeping
