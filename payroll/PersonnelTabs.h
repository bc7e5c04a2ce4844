#pragma once

#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TDM;

namespace kx::ui {
class MaskedEdit;
class RadioGroup;
} // namespace kx::ui

namespace kx::payroll {

class PaginasRegistro;

// The contents of the personnel form's tab "FERIAS/SB(2206)/EVENTOS": the
// vacation periods, the salary-base history, the events and the notes on
// the leaves that moved to their own tab.
class AbaFerias : public QWidget
{
    Q_OBJECT
public:
    AbaFerias(TDM &dm, QWidget *parent);

    PaginasRegistro *Ferias = nullptr, *SalarioBase = nullptr, *Eventos = nullptr;
    // The vacation's edit page.
    kx::ui::MaskedEdit *edtPfi = nullptr, *edtPff = nullptr, *edtDfi = nullptr, *edtDff = nullptr;
    QLineEdit *edtDiasVend = nullptr, *edtFaltas = nullptr, *edtRemu = nullptr, *edtEnviou = nullptr;
    QPushButton *btnInc_fer = nullptr, *btnAlt_fer = nullptr, *btnExc_fer = nullptr, *btnSal_fer = nullptr,
                *btnCan_fer = nullptr;
    // The salary-base and event pages.
    QComboBox *cmbDescSB = nullptr, *cmbDescEV = nullptr;
    QLineEdit *edtPesCargoSB = nullptr, *edtPesFuncaoSB = nullptr;
    QPushButton *btnCargoSB = nullptr, *btnFuncaoSB = nullptr;
    QLabel *lblCargoSB = nullptr, *lblFuncaoSB = nullptr;
    QPushButton *btnFecAfas = nullptr;

    // The tab's own reload: the button states by the end-of-list rule.
    void mostra();

    void edtDiasVendExit();
    void edtFaltasExit();
    void edtPesCargoSBExit();
    void edtPesFuncaoSBExit();

private:
    void montaFerias(QWidget *pai);
    void montaSalario(QWidget *pai);
    void montaEventos(QWidget *pai);
    TDM &m_dm;
};

// The contents of the tab "AFASTAMENTO(2230)": the employee's leaves.
class AbaAfastamento : public QWidget
{
    Q_OBJECT
public:
    AbaAfastamento(TDM &dm, QWidget *parent);

    PaginasRegistro *Afastamentos = nullptr;
    QPushButton *btnFec_Afastamento = nullptr;
    QPushButton *btnAcordo = nullptr;

    void mostra();
    // The agreement of the current leave: the signing date asked, then the
    // preview.
    void imprimeAcordo();

private:
    TDM &m_dm;
};

// One of the occupational health and safety tabs (S-2210, S-2220, S-2240,
// S-2241): the employee's records of its table under a list-and-edit pair,
// and "Fechar".
class AbaSST : public QWidget
{
    Q_OBJECT
public:
    enum class Evento { Acidente, Saude, AgenteNocivo, Periculosidade };
    AbaSST(TDM &dm, Evento evento, QWidget *parent);

    Evento evento() const { return m_evento; }
    PaginasRegistro *Registros = nullptr;
    QPushButton *btnFechar = nullptr;
    // The caption the tab takes when shown.
    QString legenda() const;
    void mostra();

private:
    void preencheListas();
    TDM &m_dm;
    Evento m_evento;
};

// The PPP tab: the employee's lotação periods, exposures and exams, the
// company's responsibles, the form-only CAT entries and protection checks,
// the employee's function and the observations; "&Imprimir" previews the
// two-page document.
class AbaPpp : public QWidget
{
    Q_OBJECT
public:
    AbaPpp(TDM &dm, QWidget *parent);

    QLabel *lblEmpregado = nullptr;
    PaginasRegistro *Atribuicao = nullptr, *Exposicao = nullptr, *RespAmb = nullptr, *Exames = nullptr,
                    *RespBio = nullptr;
    QCheckBox *chkRequisito[5] = {};
    kx::ui::MaskedEdit *edtDataCat[4] = {};
    QLineEdit *edtNumeroCat[4] = {};
    QComboBox *cmbFuncao = nullptr;
    QPushButton *btnFuncao = nullptr;
    kx::ui::RadioGroup *rgBrPdh = nullptr;
    QPushButton *btnImprimir = nullptr, *btnFechar = nullptr;
    QPlainTextEdit *memoObs = nullptr;

    // Showing the tab: the lists re-queried, the memo and the function loaded.
    void mostra();
    void cmbFuncaoExit();
    void imprime();
    // "&Fechar": the observations kept in the employee's row.
    void fecha();

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void preencheListas();
    TDM &m_dm;
};

} // namespace kx::payroll
