#pragma once

#include "payroll/EmployeeRegister.h"
#include "payroll/RecordPages.h"

#include <QList>
#include <QWidget>

class Dataset;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TDM;

namespace kx::ui {
class MaskedEdit;
} // namespace kx::ui

namespace kx::payroll {

// The contents of the personnel form's register tab "CADASTRO": the edits
// and boxes over the employee's row, the searches that copy a job title, a
// function or an occupation into it, the schedule and floor displays and the
// dependants' box. The row itself is CadastroEmpregado's.
class AbaCadastro : public QWidget
{
    Q_OBJECT
public:
    AbaCadastro(TDM &dm, QWidget *parent);

    CadastroEmpregado cadastro;

    // The control bound to a column of P_FOLHA, its text and whether a
    // lookup box shows an entry of its table.
    QWidget *controle(const QString &coluna) const;
    QString texto(const QString &coluna) const;
    void defineTexto(const QString &coluna, const QString &texto);
    // A field shown or hidden with its caption.
    void mostraCampo(const QString &coluna, bool visivel);

    QLineEdit *edtPesCargo = nullptr, *edtPesFuncao = nullptr;
    kx::ui::MaskedEdit *edtPesCbo = nullptr;
    QLabel *lblCargo = nullptr, *lblFuncao = nullptr, *lblCbo = nullptr;
    QComboBox *cmbCCusto = nullptr;
    QLabel *lblCCusto = nullptr, *lblSetor = nullptr;
    QPushButton *btnCCusto = nullptr, *btnCargo = nullptr, *btnFuncao = nullptr, *btnCbo = nullptr;
    QGroupBox *gbSind = nullptr;
    QLabel *Label76 = nullptr;
    QGroupBox *GroupBox10 = nullptr; // " Dados de Demissão "
    QLabel *Panel59 = nullptr;       // the digital work card's help
    QLabel *lblJornada[7] = {}, *lblIntervalo[7] = {};
    PaginasRegistro *Dependentes = nullptr;
    QPushButton *btnSalCad = nullptr, *btnDesCad = nullptr, *btnEstagio = nullptr, *btnHorarios = nullptr;
    QWidget *Rodape = nullptr; // Salvar and Cancelar, placed by the tab below its scrolled fields

    // The lookup boxes' items read again from their tables.
    void preencheListas();
    // The row shown; the new-employee defaults after "&Novo".
    void carrega();
    // The typed values into the row (in insert or edit).
    void grava();
    // What the required-field checks read.
    CadastroDigitado digitado() const;
    // The control a failed check puts the focus on.
    QWidget *controleDe(CampoCadastro campo) const;

    // Displays that follow the row.
    void mostraCategoria();
    void mostraPiso();
    void mostraHorario(int dia);

    // Field exits.
    void edt_matExit();
    void cpfExit();
    void pisExit();
    void edtPesCargoExit();
    void edtPesFuncaoExit();
    void edtPesCboEnter();
    // The job title, function or occupation current in its dataset copied
    // into the row (after a search or a chooser).
    void copiaCargo();
    void copiaFuncao();
    void atribuiCbo();
    void preencheCentros();
    void preenchePisos();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // DM.PS_Folha's row, put in edit when browsing.
    Dataset *linhaEmEdicao();
    QWidget *grupo(QWidget *pai, const QString &titulo, const QList<CampoFicha> &campos);
    QList<FichaCampos *> m_fichas;
    TDM &m_dm;
};

// The internship tab "ESTÁGIO": the intern's columns of the employee row
// being registered; "Fechar" keeps what was typed in the row, which the
// register's save writes.
class AbaEstagio : public QWidget
{
    Q_OBJECT
public:
    AbaEstagio(TDM &dm, QWidget *parent);

    FichaCampos *ficha = nullptr;
    QPushButton *btnMuniEnsino = nullptr, *btnMuniAgente = nullptr, *btnFechar = nullptr;
    QLabel *lblMuniEnsino = nullptr, *lblMuniAgente = nullptr;

    void mostra();
    // The typed values into the row; false (with the message shown) when a
    // date or value does not read.
    bool fecha();

private:
    TDM &m_dm;
};

} // namespace kx::payroll
