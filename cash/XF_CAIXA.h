#pragma once

#include "cash/BaixaTitulos.h"
#include "cash/CashBalances.h"
#include "cash/ReciboBaixa.h"
#include "cash/CashEntries.h"
#include "cash/CashState.h"
#include "cash/CashYearOpening.h"
#include "platform/ui/Form.h"

#include <QHash>
#include <QList>

#include <functional>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QAction;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTimer;
class QWidget;

namespace kx::ui {
class DataEdit;
class DataGrid;
class MaskedEdit;
}

// The cash module's form: one company (or the office itself) and one year at
// a time. The seeding and the year opening are CashYearOpening's; the pages
// read the shared state through XF_CAIXA while the form is open.
class TXF_CAIXA : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TXF_CAIXA(QWidget *parent = nullptr);
    ~TXF_CAIXA() override;

    kx::cash::CashState state;
    kx::cash::CashYearOpening opening;
    kx::cash::CashBalances balances;
    kx::cash::CashEntries entries;

    // Office mode, as the reports and the remittance form ask for it.
    bool ModoEscritorio() const { return state.officeMode != 0; }

    // Published routines.
    void AbrePlano();
    void AbreGrid();
    void AbreCPR();
    void atualiza();
    // The view's set of state.accountToRecompute for state.periodDate, and of
    // every bank account for the year.
    void atuaSaldo();
    void atuaCirculante();
    // The cash set of the current bank account from its own paid movements.
    void AtuaSaldoBanco();

    // Event handlers.
    void FormCreate();
    void FormShow();
    void FormClose();
    void cpaEnter();
    void cpaExit();
    void rdExibirClick();
    void TabCadShow();
    void Timer1Timer();
    void btnFecClick();
    void btnAtuPlaClick();
    // "&Importa": the import page, but for the office and a condominium.
    void SpeedButton13Click();
    // A key or a click in the chart grid: the list and the panel follow its account.
    void gridPlanoMoved();
    // The clicked bank account's year in the panel; with more than one bank
    // account the list shows only its rows.
    void DBGrid6CellClick();
    // "Saldo Geral (incluindo todas as contas)".
    void Button1Click();
    // "Imprimir Cheque" of the payables grid's pop-up menu.
    void ImprimirCheque1Click();

    // The view of rdExibir; choosing one that differs is a change of view.
    kx::cash::CashView view() const;
    void setView(kx::cash::CashView view);

    // Heading.
    QLineEdit *cpa = nullptr;
    QLabel *Label54 = nullptr;
    QLabel *lblGrupo = nullptr;
    QComboBox *cmbGrupo = nullptr;
    QPushButton *btnEscritorio = nullptr;

    // Tool bar.
    QPushButton *btnNov = nullptr;
    QPushButton *btnEdi = nullptr;
    QPushButton *btnExc = nullptr;
    QPushButton *btnBai = nullptr;
    QPushButton *btnAtuPla = nullptr;
    QPushButton *btnRel = nullptr;
    QPushButton *btnTab = nullptr;
    QPushButton *SpeedButton3 = nullptr;
    QPushButton *SpeedButton13 = nullptr;
    QPushButton *SpeedButton2 = nullptr;
    QPushButton *SpeedButton1 = nullptr;
    QPushButton *btnFec = nullptr;

    // Pages.
    QTabWidget *pgc_Caixa = nullptr;
    QWidget *TabPes = nullptr;
    QWidget *TabCad = nullptr;
    QWidget *TabBai = nullptr;
    QWidget *TabImpo = nullptr;

    // Search page.
    kx::ui::DataGrid *gridPlano = nullptr;
    QGroupBox *gbCaixa = nullptr;
    QGroupBox *gbReceber = nullptr;
    QGroupBox *gbPagar = nullptr;
    kx::ui::DataGrid *DBGrid1 = nullptr;
    kx::ui::DataGrid *DBGrid5 = nullptr;
    kx::ui::DataGrid *DBGrid4 = nullptr;
    QGroupBox *rdExibir = nullptr;
    QButtonGroup *rdExibirItems = nullptr;
    QLineEdit *edtPes = nullptr;
    kx::ui::DataGrid *DBGrid6 = nullptr;
    QPushButton *Button1 = nullptr;
    QList<QLabel *> saldoLabels; // edtS_ANT_01 ... edtS_ATU_12
    QMenu *PopupMenu1 = nullptr;   // of DBGrid5
    QAction *ImprimirCheque1 = nullptr;
    QGroupBox *gbBoleto = nullptr;

    // Entry page: what its layout shows or hides by view.
    QList<QWidget *> cadDocumento; // document number, issue, due date and value, with labels
    QLabel *lblContraparte = nullptr;
    QLineEdit *edtCno = nullptr;
    QPushButton *Button3 = nullptr;
    QLabel *lblCod = nullptr;
    QLabel *lblTitulo = nullptr;
    QLabel *lblCCusto = nullptr;
    QComboBox *cmbCCusto = nullptr;
    QPushButton *btnCCusto = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QLabel *Label21 = nullptr; // payment date
    QLabel *Label25 = nullptr; // paid value
    QLineEdit *edtReduz = nullptr;
    QPushButton *btn_planocontas = nullptr;
    QLabel *lblConta = nullptr; // code and title of the chart's current account
    QLineEdit *edtHisto = nullptr;
    QPushButton *btn_historico = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    kx::ui::DataGrid *DBGrid3 = nullptr; // "Destino"
    kx::ui::DataEdit *edtNum = nullptr;
    kx::ui::MaskedEdit *DBEdit3 = nullptr; // EMISSAO
    kx::ui::MaskedEdit *DBEdit1 = nullptr; // VENCIMENTO
    kx::ui::DataEdit *DBEdit2 = nullptr;
    kx::ui::MaskedEdit *DBEdit4 = nullptr; // DATA_PAGAMENTO
    kx::ui::DataEdit *DBEdit5 = nullptr;
    kx::ui::DataEdit *DBEdit6 = nullptr;
    kx::ui::DataEdit *DBEdit7 = nullptr;
    kx::ui::DataEdit *DBEdit8 = nullptr;
    QPushButton *btnConfirma = nullptr;
    QPushButton *btnDesiste = nullptr;
    QPushButton *Button2 = nullptr;
    // Set by "&Lançamento" and every save: leaving ComboBox1 appends a row.
    bool newEntry = false;

    // Entry page handlers.
    void btnNovClick();
    void btnEdiClick();
    void btnExcClick();
    void ComboBox1Exit();
    void edtReduzExit();
    void edtHistoExit();
    void Memo1Enter();
    void Memo1Exit();
    void edtCnoExit();
    void Button3Click();
    void btnConfirmaClick();
    void btnDesisteClick();
    void Button2Click();
    void btnCCustoClick();
    void btnCCustoiClick();
    void cmbGrupoClick();
    // Date edits: an empty one empties its date (and the paid value with
    // the payment date).
    void dateEditLeft(kx::ui::MaskedEdit *edit);

    // Search page, heading and keys.
    void edtPesExit();
    void btnEscritorioClick();
    void FormKeyDown(int key);

    // Settlement page.
    QLineEdit *edtReduzb = nullptr;
    QPushButton *Button6 = nullptr;
    kx::ui::MaskedEdit *edtQuitacao = nullptr;
    QLineEdit *edtAcrescimos = nullptr;
    QLineEdit *edtDescontos = nullptr;
    QLineEdit *edtValorPago = nullptr;
    QListWidget *ListBox1 = nullptr;
    QLabel *Label42 = nullptr;
    QComboBox *DBLookupComboBox15 = nullptr; // kind of receipt
    QPushButton *Button7 = nullptr;          // its register
    QPushButton *Button4 = nullptr;
    QPushButton *Button5 = nullptr;
    QPushButton *Button8 = nullptr;
    QPushButton *Button9 = nullptr;
    void edtReduzbExit();
    void btnBaiClick();
    void TabBaiShow();
    void edtAcrescimosExit();
    void edtValorPagoExit();
    void Button4Click();
    void Button8Click();
    void Button5Click();
    void Button9Click();

    // The company's slip parameters, on the search page.
    QPushButton *BitBtn6 = nullptr;
    void SpeedButton2Click();
    void BitBtn6Click();

    // Import page.
    QGroupBox *RadioGroup2 = nullptr;
    QButtonGroup *RadioGroup2Items = nullptr; // -1: no option chosen
    QComboBox *edtPerimp = nullptr;
    QLineEdit *edtMesi_imp = nullptr;
    QLineEdit *edtMesf_imp = nullptr;
    QLabel *lblCCustoi = nullptr;
    QComboBox *cmbCCustoi = nullptr;
    QPushButton *btnCCustoi = nullptr;
    QPushButton *btnConfimp = nullptr;
    QPushButton *BitBtn7 = nullptr;
    QPushButton *BitBtn5 = nullptr;
    kx::ui::DataGrid *DBGrid10 = nullptr;
    QLabel *Label53 = nullptr;
    QProgressBar *Gauge3 = nullptr;
    void TabImpoShow();
    void RadioGroup2Click();
    void edtPerimpClick();
    void edtMesi_impExit();
    void BitBtn7Click();
    void btnConfimpClick();

    // Pop-up panels.
    QWidget *PNRel = nullptr;
    QWidget *PNTab = nullptr;

    QTimer *Timer1 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildHeading();
    void buildToolBar();
    void buildSearchPage();
    void buildEntryPage();
    void buildSettlementPage();
    void bindDateEdit(kx::ui::MaskedEdit *edit, const QString &field);
    void showDateEdits();
    void entryPageOpen();
    void clearEntry();
    void accountSearch(const QString &text);
    void chooseCounterpart(bool payable, const QString &text, bool searched);
    void serviceCustomerValue();
    bool hasRight(const QString &routine) const;
    void rebuildCostCentres(QComboBox *list);
    void refreshTotals();
    // What leaving a box runs (its search, its date).
    QHash<QObject *, std::function<void()>> m_onLeave;
    QList<kx::ui::MaskedEdit *> m_dateEdits;
    void buildImportPage();
    void buildPanels();
    void setRights();
    void fillCostCentres();
    void reportProblems();
    int workingCompany() const;
    // Opened by the condominium form for a company that is a condominium.
    bool condominiumMode() const;
    // Runs a recomputation and commits it; a refusal is shown and nothing is kept.
    bool recompute(const std::function<void()> &work);
    void showBalances();
    void showPanel(const kx::cash::TwelveMonths &months);
    void buildSlipParameters();
    void TabBaiShowKinds();
    void leaveSettlement();
    // What the settlement page shows of the marked rows.
    QVariantList m_settlementIds;
    QList<kx::cash::ItemRecibo> m_settlementItems;
    bool m_settlementHead = false;
    kx::cash::ParteRecibo m_settlementCounterpart;
    kx::cash::SettlementAmount m_settlementAmount;
    bool m_shown = false;
    bool m_settingView = false;
    bool m_hasCostCentres = false;
};

// The open cash form, for the pages, the remittance form and the reports.
extern TXF_CAIXA *XF_CAIXA;

namespace kx::cash {
// Registers the cash form with the module registry (the main window's
// "Financeiro" opens it).
void registraCaixa();
} // namespace kx::cash
