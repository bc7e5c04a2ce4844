#pragma once

#include "payroll/CalculationState.h"
#include "payroll/EmployeeReload.h"
#include "payroll/PayrollRun.h"
#include "platform/ui/Form.h"

#include <QColor>
#include <QDate>
#include <QString>
#include <QStringList>

class Dataset;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QTimer;
class QVBoxLayout;
class QToolButton;
class QWidget;

namespace kx::ui {
class DataGrid;
class MaskedEdit;
class RadioGroup;
} // namespace kx::ui

namespace kx::payroll {
class AbaCadastro;
class AbaEstagio;
class PaginasMovimento;
class PaginasProventos;
class AbaAfastamento;
class AbaFerias;
class AbaPpp;
class AbaSST;
} // namespace kx::payroll

// The personnel module: the employees of the working company for a
// competence month, the home of the payroll calculation and the payroll
// context that the payroll forms of other modules read while it is open
// (through the one instance PESSOAL). The work without widgets lives in
// PersonnelOpening, StandardPayrollItems, EmployeeList and EmployeeReload.
class TPESSOAL : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TPESSOAL(QWidget *parent = nullptr);
    ~TPESSOAL() override;

    // --- the payroll context, read by other forms -------------------------
    QWidget *Panel10 = nullptr; // title bar " PESSOAL"
    kx::ui::MaskedEdit *cp = nullptr;
    QLabel *lblEnc = nullptr;
    QLabel *lblEmpresa = nullptr;
    kx::ui::DataGrid *DBGrid1 = nullptr;
    kx::ui::RadioGroup *RadioGroup8 = nullptr; // list filter
    kx::ui::RadioGroup *RadioGroup9 = nullptr; // list order
    QCheckBox *CheckBox_RMA = nullptr;
    QLineEdit *edt_rma = nullptr;
    kx::ui::MaskedEdit *cp_infperant = nullptr;
    QLabel *edtLiqM = nullptr, *edtLiqF = nullptr, *edtLiqR = nullptr, *edtLiqT = nullptr, *edtLiqD = nullptr,
           *edtLiqE = nullptr;
    double vFap = 1.0;
    QString dtIniMes, dtFimMes, dtIniMesAnt, dtFimMesAnt, dtFimRma;
    QDate dIniMes, dFimMes;
    double vTotProv = 0, vTotDesc = 0, vTotInssIr = 0, vLiquido = 0, vProvMenosInssIr = 0;
    double vSalario = 0, vSalarioMes = 0, vBaseAcmhe = 0, vBaseSban = 0, vBaseSbsi = 0;

    // --- tabs --------------------------------------------------------------
    QTabWidget *PageControl1 = nullptr;
    QWidget *TabPes = nullptr, *TabCad = nullptr, *TabEventos = nullptr, *TabPPP = nullptr, *TabAcidente = nullptr,
            *TabSaude = nullptr, *TabAfastamento = nullptr, *TabRisco = nullptr, *TabPeri = nullptr,
            *TabEstagio = nullptr;

    // --- tool bar of the PESQUISA tab --------------------------------------
    QWidget *BARRA = nullptr;
    QPushButton *btnNov = nullptr, *btnEdi = nullptr, *btnExc = nullptr, *SpeedButton1 = nullptr,
                *btnFec = nullptr, *btnTab = nullptr, *btnRel = nullptr, *btnObs = nullptr, *btnPPP = nullptr,
                *btneSocial = nullptr;
    QPushButton *btnS2206 = nullptr, *btnS2210 = nullptr, *btnS2220 = nullptr, *btnS2230 = nullptr,
                *btnS2240 = nullptr, *btnS2241 = nullptr;
    QMenu *MenuTabelas = nullptr, *MenuRelatorios = nullptr;
    QLineEdit *edtPes = nullptr;
    QFrame *Bevel2 = nullptr;
    QLabel *Label42 = nullptr;

    // --- month inputs and result lines --------------------------------------
    QGroupBox *GroupBox2 = nullptr; // " Movimentação "
    kx::ui::DataGrid *DBGrid2 = nullptr;
    QWidget *Panel58 = nullptr;
    QLabel *Label76 = nullptr, *Label78 = nullptr;
    QGroupBox *GroupBoxProv = nullptr; // " Proventos "
    kx::ui::DataGrid *DBGrid4 = nullptr;
    QWidget *Panel4 = nullptr;
    QPushButton *btnInc_prov = nullptr, *btnAlt_prov = nullptr, *btnExc_prov = nullptr, *btnExr_prov = nullptr;
    QLabel *PanelDemitido = nullptr;

    // --- calculation panels ------------------------------------------------
    QGroupBox *GroupBox6 = nullptr; // " > OPÇÕES PARA CALCULO < "
    kx::ui::RadioGroup *RadioGroup1 = nullptr, *RadioGroup7 = nullptr;
    kx::ui::MaskedEdit *edtPgtoM = nullptr;
    QGroupBox *GroupBox7 = nullptr; // 13th salary
    QPushButton *btnInf = nullptr, *SpeedButton54 = nullptr, *btnCan13 = nullptr;
    QLabel *Label92 = nullptr; // November's question
    kx::ui::RadioGroup *rad_vtipo13 = nullptr, *rad_vcdmedia = nullptr, *rad_mediaa = nullptr;
    QComboBox *edtPerc13 = nullptr;
    QCheckBox *cb13Comp = nullptr;
    kx::ui::MaskedEdit *edtPgtoD = nullptr;
    QGroupBox *GroupBox8 = nullptr; // advance
    QPushButton *SpeedButton51 = nullptr, *btnCanAdi = nullptr;
    QLineEdit *edtPercA = nullptr;
    kx::ui::RadioGroup *RadioGroup2 = nullptr, *rad_vformc = nullptr, *rad_vincad = nullptr, *RadioGroup6 = nullptr;
    QGroupBox *GroupBox22 = nullptr; // termination
    kx::ui::RadioGroup *DBRadioGroup10 = nullptr;
    kx::ui::MaskedEdit *DBEdit83 = nullptr, *DBEdit84 = nullptr, *edtPgtoR = nullptr;
    kx::ui::DataGrid *T_Caf = nullptr;
    QGroupBox *GroupBox25 = nullptr; // vacations
    kx::ui::MaskedEdit *edDfi = nullptr, *edDff = nullptr, *edPfi = nullptr, *edPff = nullptr, *edtPgtoF = nullptr;
    QLineEdit *edDiasVend = nullptr;
    QLabel *Label68 = nullptr, *Label72 = nullptr, *DBText24 = nullptr, *DBText25 = nullptr, *Label162 = nullptr;
    QGroupBox *GroupBox27 = nullptr; // acquisition period
    kx::ui::DataGrid *DBGrid7 = nullptr;
    QPushButton *btnConfirmaFer = nullptr, *SpeedButton61 = nullptr;
    int nDiasAviso = 0;

    // The termination panel's entry (PU_PESSOAL_Rescisao.cpp).
    QLineEdit *DBEdit40 = nullptr; // notice days
    kx::ui::RadioGroup *RadioGroup10 = nullptr;
    QWidget *Panel35 = nullptr;
    QPushButton *btnConfirmaRes = nullptr, *btnCancelaRes = nullptr;
    void carregaRescisao();
    void DBRadioGroup10Click();
    void DBRadioGroup10Exit();
    void DBEdit83KeyDown();
    void DBEdit83Exit();
    void DBEdit84KeyDown();
    void DBEdit84Exit();
    void DBEdit40KeyDown();
    void btnConfirmaResClick();
    void btnCancelaResClick();
    void btnExr_provClick();

    // The vacation panel's entry (PU_PESSOAL_Ferias.cpp).
    void edDfiExit();
    void edDffExit();
    void edPfiExit();
    void edPffExit();
    void edDiasVendExit();
    void btnConfirmaFerClick();
    QLabel *Dias_gozo = nullptr, *dias_periodo = nullptr;
    // "Confira neste link uma explicação, clicando aqui".
    QLabel *lblLinkFerias = nullptr;
    void abreExplicacaoFerias();

    // The register tab and its internship tab (PU_PESSOAL_Cadastro.cpp).
    kx::payroll::AbaCadastro *abaCadastro = nullptr;
    kx::payroll::AbaEstagio *abaEstagio = nullptr;
    QString sModoCad; // "N" a new employee, "E" the current one edited
    // The month's inputs and the result lines typed by hand.
    kx::payroll::PaginasMovimento *PageControl2 = nullptr;
    kx::payroll::PaginasProventos *PageControl3 = nullptr;
    void btnNovClick();
    void btnEdiClick();
    void TabCadShow();
    // Leaving an admission-related date: the year check and the union-day box.
    void confereAnoAdmissao(const QString &admissao);
    bool pagaDiaSindicalNoAno() const;
    void btnSalCadClick();
    void btnDesCadClick();

    // The record tabs of the employee.
    kx::payroll::AbaFerias *abaFerias = nullptr;
    kx::payroll::AbaAfastamento *abaAfastamento = nullptr;
    // S-2210, S-2220, S-2240, S-2241 on TabAcidente, TabSaude, TabRisco, TabPeri.
    kx::payroll::AbaSST *abaSST[4] = {};
    kx::payroll::AbaPpp *abaPpp = nullptr;
    // Back to PESQUISA from a record tab, the employee reloaded.
    void fechaAbaRegistro();

    // --- pay-slip observations ---------------------------------------------
    QGroupBox *GroupBox21 = nullptr;
    QCheckBox *chkRepete = nullptr;
    QLineEdit *edtObs[4] = {};
    QPushButton *btnAplicaMarcados = nullptr, *btnAplicaTodos = nullptr, *btnFechaObs = nullptr;

    // Birthday list.
    QGroupBox *PanelAniversario = nullptr;
    QCheckBox *chkMes[12] = {};
    QCheckBox *chkTodosMeses = nullptr;
    QPushButton *btnImprimeAniv = nullptr, *btnFechaAniv = nullptr;
    void mostraAniversariantes();
    void mostraMedias();
    void imprimeAniversariantes();

    // Record navigation of the "FERIAS/SB(2206)/EVENTOS" tab.
    QPushButton *btnPrimeiro = nullptr, *btnAnterior = nullptr, *btnProximo = nullptr, *btnUltimo = nullptr;
    void navega(int passo); // -2 first, -1 prior, 1 next, 2 last

    QTimer *Timer1 = nullptr;
    int nPisca = 0;

    // --- routines ----------------------------------------------------------
    void FormShow();
    void FormClose();
    void btnFecClick();
    void cpExit();
    void Timer1Timer();
    void abrefolha();
    void atualiza();
    void atualiza_ficha();
    // The calculation is the payroll engine's; the panels call it. Its
    // working values live in `estado` while the form is open.
    void Calcular();
    // What the panels hold for the run.
    kx::payroll::ParametrosExecucao parametrosDoPainel() const;
    void cal_vdtr();
    kx::payroll::EstadoCalculo estado;

    void RadioGroup8Click();
    void RadioGroup9Click();
    void RadioGroup1Click();
    void edtPesExit();
    void DBGrid1CellClick();
    void TabPesShow();
    void SpeedButton1Click();
    void btnTabClick();
    void btnRelClick();
    void btneSocialClick();
    void btnObsClick();
    void btnExcClick();
    // Enter on the list: the month's service taker; false when not handled.
    bool DBGrid1KeyPress();
    // The list's context menu: the month's service taker.
    QAction *AlocarTomador = nullptr, *ExcluirTomador = nullptr;
    void AlocarTomadorClick();
    void ExcluirTomadorClick();
    // The month's taker written; false, after the message, when another desk
    // holds the employee.
    bool gravaTomador(const QString &mat, const QString &codigo);
    void btnExc_provClick();
    void aplicaObservacoes(bool todos);
    void T_CafCellClick();
    bool T_CafExit();
    void btnInfClick();

    // The month's state after the month opening or the eSocial form.
    void mostraEstadoMes();

    // The tabs the first show hides the tool bar of.
    bool tabPesVista() const { return !sTabPesVista.isEmpty(); }
    bool mesEncerrado() const { return m_mesEncerrado; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void done(int result) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void montaTitulo();
    void montaPesquisa();
    void montaBarra(QWidget *parent);
    void montaMenus();
    void montaPaineis(QWidget *parent);
    void montaObservacoes(QWidget *parent);
    void montaNavegacao();
    void montaAniversariantes(QWidget *parent);
    void montaRescisao();
    void montaFerias();
    void montaRegistros();
    void montaCadastro();
    void montaMovimento(QVBoxLayout *movimento, QVBoxLayout *proventos);
    void abreCadastro(bool novo);
    void fechaCadastro();
    QWidget *novaAba(const char *name, const QString &caption);
    void habilitaBarra(bool on);
    void aplicaDireitos();
    bool temDireitoAlteracao() const;
    void guardaMatricula();
    void voltaAoEmpregado();
    void abreRelatorio(const QString &key, const QString &caption, int depois);
    void limpaTotais();
    void excluiConfirmado(Dataset *ds);

    QString sTabPesVista;
    QStringList m_matriculasTomador; // the employees of the chosen service taker
    QColor m_corCp = Qt::darkBlue;
    bool m_mostrado = false;
    bool m_abrindoMes = false;
    bool m_mesEncerrado = false;
    bool m_temTomadores = false;
    bool m_fechado = false;
    QString m_tabtxti;
    // The employee this desk last opened for editing or left the list on;
    // the list comes back to him before the one the company row keeps.
    QString m_matriculaLembrada;
    // The vacation panel between its events.
    bool m_feriasEncontrada = false;
    QDate m_fimAquisitivo;
};

// The one instance while the form is open.
extern TPESSOAL *PESSOAL;

// The first day of the personnel form's competence; of today's month when the
// form is not open or its box holds no month. The reports opened from it read
// their month here.
QDate competenciaPessoal();

namespace kx::payroll {

void registraPessoal();

// Why the eSocial form can't open for the company, empty when it can; and
// whether the office's certificate will be used.
struct ChecagemESocial
{
    QString recusa;
    bool usaCertificadoContador = false;
};
ChecagemESocial checaESocial(const QString &cpfCnpj, bool pastaSchemas, const QString &serieEmpresa,
                             const QString &serieParametros);

} // namespace kx::payroll
