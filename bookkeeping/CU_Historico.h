#pragma once

#include "bookkeeping/HistoricoImport.h"
#include "platform/ui/Form.h"
#include "registers/BarraRegistro.h"

#include <QStringList>

class QBoxLayout;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
namespace kx::ui { class DataEdit; class DataGrid; class DataRadioGroup; class MaskedEdit; }

// The company's standard entry descriptions, one tab per lot kind, with their
// payroll-item and CFOP links, the card that adds and edits them, the
// automatic standard imports when a kind is empty and the import page.
//
// Choosing a description (Tag 8): open DM->CS_Historico with your own
// selection, create the form, setTag(8), showModal(). The NNN tab then shows
// your selection as it is, without re-reading it; Enter in the list closes
// the form. Read the chosen description from CS_Historico's current row
// once showModal() returns (accepted or not, the row current at the close
// is the choice).
class TCF_Historico : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TCF_Historico(QWidget *parent = nullptr);

    // Lot kinds in tab order (tab index = position).
    static const QStringList Lotes;
    // The lot choices' texts, in the same order.
    static const QStringList LoteTextos;
    static constexpr int TabCadastro = 8;

    QTabWidget *PageControl1 = nullptr;
    QList<kx::ui::DataGrid *> Listas; // one list per lot kind, all over CS_Historico
    kx::ui::DataGrid *DBGrid1 = nullptr;  // the NNN list
    QList<kx::ui::DataGrid *> GradesCodch; // payroll links of PES, PDT, PCH
    QList<kx::ui::DataGrid *> GradesCfop;  // CFOP links of ENT, SAI
    QList<kx::registers::NavegadorRegistro> DBNavigator4; // PES, PDT, PCH
    QList<kx::registers::NavegadorRegistro> NavegadoresCfop; // ENT, SAI

    // Toolbar and search.
    QPushButton *btnNov = nullptr, *btnEdi = nullptr, *btnExc = nullptr, *btnPri = nullptr, *btnAnt = nullptr,
                *btnPro = nullptr, *btnUlt = nullptr, *btnFec = nullptr;
    QLineEdit *edtPes = nullptr;

    // The card.
    QWidget *TabSheet1 = nullptr;
    kx::ui::DataRadioGroup *DBRadioGroup1 = nullptr;
    kx::ui::DataEdit *edtCod_Hist = nullptr, *edtHistorico = nullptr, *edtDescricao = nullptr, *edtMliqfol = nullptr;
    kx::ui::MaskedEdit *edtConta_deb = nullptr, *edtConta_cre = nullptr, *edtConta_pen = nullptr;
    QLabel *lblConta_deb = nullptr, *lblConta_cre = nullptr, *lblConta_pen = nullptr;
    QLabel *lblDescricao = nullptr, *lblPrazo = nullptr, *lblPenultimo = nullptr, *lblMliqfol = nullptr,
           *lblNota = nullptr;
    QPushButton *Button1 = nullptr, *btn_planocontas = nullptr, *Button3 = nullptr;
    QPushButton *btnConfirma = nullptr, *btnDesiste = nullptr, *btnFecha = nullptr;

    // The import page.
    QWidget *TabImporta = nullptr;
    QButtonGroup *RadioGroup1 = nullptr; // the eight kinds, then "Todos"
    QButtonGroup *RadioGroup2 = nullptr; // "De outra empresa", "Padrão"
    QLineEdit *edtPesEmp = nullptr;
    QLabel *lblPesEmp = nullptr, *lblEmpresa = nullptr;
    QPushButton *SpeedButton1 = nullptr, *BitBtn2 = nullptr;
    QProgressBar *Gauge1 = nullptr;

    QString sLote = QStringLiteral("NNN"); // current lot kind
    int nAno = 0;                           // working year of the bookkeeping form
    int nGrauMax = 5;                       // highest grade of the chart
    int nTabAnterior = 0;                   // list tab the card returns to
    QString sContaD, sContaC, sContaR;      // accounts kept by the card
    int nEmpresaOrigem = 0;                 // company found by the search, 0 for none

    void FormShow();
    void FormClose();
    // Tab of a lot kind shown: re-reads its list, importing the defaults
    // when it is empty (PCH: rebuilt from the year's payroll).
    void TabShow(int index);
    void Atualiza_codch();
    void Atualiza_cfop();
    bool Importa();
    bool Importa_codch();
    bool Importa_cfop();

    void btnNovClick();
    void btnEdiClick();
    void btnExcClick();
    void btnPriClick();
    void btnAntClick();
    void btnProClick();
    void btnUltClick();
    void edtPesKeyPress();
    // Insert pressed on a payroll-link navigator.
    void DBNavigator4Click();

    void TabSheet1Show();
    void DBRadioGroup1Click();
    void edtConta_debExit();
    void edtConta_creExit();
    void edtConta_penExit();
    void Button1Click();
    void btn_planocontasClick();
    void Button3Click();
    void btnConfirmaClick();
    void btnDesisteClick();
    void btnFechaClick();

    void RadioGroup2Click();
    void edtPesEmpExit();
    void BitBtn2Click();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Conta { Debito, Credito, Prazo };

    static QPushButton *addButton(QWidget *parent, QBoxLayout *layout, const char *name, const char *caption);
    void buildCard();
    void buildImportPage();
    void reread(const QString &kind);
    void keepGridEdit();
    void linksFollowList();
    void toolbar(bool on);
    void moveButtons(bool towardsStart, bool towardsEnd);
    void showCard();
    void keepStoredAccounts();
    void showKeptAccounts();
    void cardLayout(const QString &kind);
    void contaKeyPress(kx::ui::MaskedEdit *edit, const QString &typed);
    void contaExit(Conta conta);
    void chooseWithButton(Conta conta);
    void keep(Conta conta, const QString &code, const QString &title);
    void leaveCard();

    bool m_shown = false;
    bool m_callerSelection = true; // Tag 8: CS_Historico still holds the caller's rows
    bool m_inExit = false;
    kx::historico::HistoricoImport importer() const;
    kx::chart::CopyDialogs importDialogs();
    QStringList standardTables() const;
};
