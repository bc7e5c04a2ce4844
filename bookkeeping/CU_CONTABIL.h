#pragma once

#include "bookkeeping/Ledger.h"
#include "platform/ui/Form.h"

#include <QDate>
#include <array>
#include <memory>

class Dataset;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
namespace kx::ui { class CurrencyEdit; class DataGrid; class MaskedEdit; }
namespace kx::bookkeeping { class LotPosting; struct LotRow; }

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
    // Chart tab: account dialog, account deletion and chart listing.
    QGroupBox *GroupBox1 = nullptr, *RadioGroup1 = nullptr;
    QLineEdit *edt_Conta = nullptr, *edt_contan = nullptr, *edt_titulo = nullptr, *edt_reduz = nullptr,
              *edt_reduzn = nullptr, *edtSalAnt = nullptr;
    QRadioButton *rbDevedor = nullptr, *rbCredor = nullptr;
    QPushButton *btnSal_pla = nullptr, *btnCan_pla = nullptr;
    QCheckBox *cb_arqdig = nullptr;
    QString sDialogo = QStringLiteral("S"); // 'N' while a save runs
    QString sModoConta;                     // 'I' inclusion, 'A' alteration
    int nGrauCod = 0;
    QString sContaRetorno, sReduzProposto;
    void btnNovClick();
    void btnEdiClick();
    void edt_ContaExit();
    void edt_reduzExit();
    void edtSalAntExit();
    void RadioGroup1Exit();
    void btnSal_plaClick();
    void btnCan_plaClick();
    void btnExcClick();
    void SpeedButton5Click();

    // Lot tab.
    kx::ui::MaskedEdit *edtDatal = nullptr;
    QGroupBox *gbLanc = nullptr, *gbLote = nullptr;
    QLineEdit *edtLancPad = nullptr, *edtLote = nullptr, *edtConta_deb = nullptr, *edtConta_cre = nullptr,
              *edtHisto = nullptr, *edtDOC = nullptr;
    QPushButton *Button1 = nullptr;
    QLabel *lblTitulod = nullptr, *lblTituloc = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    kx::ui::CurrencyEdit *edtValor = nullptr;
    QTableWidget *DBGrid5 = nullptr;  // rows of the lot being typed
    QTableWidget *DBGrid15 = nullptr; // rows saved since "&Lança"
    QPushButton *btnConfirma = nullptr, *btnDesiste = nullptr;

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

    // Published routines.
    void AbrePlano();
    void Verifica_Enc();
    void atualiza();
    void lancavazio();
    void abreLote();
    // Recomputes the balance of sContaSaldo for the month of dDataSaldo
    // (the whole year for 12/12/1961).
    void atuaSaldo();

    // Handlers.
    void FormShow();
    void cpaExit();
    void FormClose();
    void btnLanClick();
    void TabLanShow();
    void edtDatalExit();
    void edtConta_debExit();
    void edtConta_creExit();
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
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildHeader();
    void buildChartTab();
    void buildAccountDialog();
    void resetAccountDialog();
    bool deleteOneAccount(const QString &code, bool askFirst);
    void buildLotTab();
    void buildConsultationTab();
    void buildClosingTab();
    void buildDepreciationTab();
    void setModuleButtons(bool enabled);
    void onExit(QWidget *widget, void (TCF_CONTABIL::*handler)());
    QVariant company(const QString &column) const;
    void setCompany(const QString &column, const QVariant &value);
    bool accountExit(QLineEdit *field, bool debitSide);
    void showLotRows();
    void clearEntry();
    QDate lotDate(bool *ok) const;
    bool yearClosed();

    QHash<QObject *, void (TCF_CONTABIL::*)()> m_exits;
    std::unique_ptr<kx::bookkeeping::LotPosting> m_lot;
    QString m_debit, m_credit;
    bool m_shown = false;
};

extern TCF_CONTABIL *CF_CONTABIL;

namespace kx::bookkeeping {
// Adds the bookkeeping form to the main window's module registry.
void registraContabil();
} // namespace kx::bookkeeping
