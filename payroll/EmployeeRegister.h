#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

class TDM;

// The register of one employee of the personnel form (the CADASTRO tab) and
// the dependants' box of the same tab, without widgets: DM.PS_Folha's row
// in insert or edit state while the tab is open, DM.PS_Depe the employee's
// dependants.
namespace kx::payroll {

inline const QString MsgErroGravacao = QStringLiteral("Houve erro na gravação, favor verifique os dados\re tente novamente");

// The controls the required-field checks put the focus on, in check order.
enum class CampoCadastro {
    Nenhum,
    Matricula,
    Nome,
    Nascimento,
    Admissao,
    Admissional,
    Vinculo,
    Categoria,
    Cbo,
    Nacionalidade,
    GrauInstrucao,
    Raca,
    Ocorrencia,
    Sexo,
    TipoSalario,
    Demissao,
};

// What the tab shows when "&Salvar" is pressed: the texts of the edits and
// whether each lookup box shows an entry of its table.
struct CadastroDigitado
{
    QString matricula, nome, nascimento, admissao;
    bool admissional = false, vinculo = false, categoria = false, cbo = false, nacionalidade = false,
         grauInstrucao = false, raca = false, ocorrencia = false;
    bool sexo = false, tipoSalario = false;
    QString pis;
    QString demissao;
};

struct FaltaCadastro
{
    CampoCadastro campo = CampoCadastro::Nenhum;
    QString mensagem;
    bool informacao = false; // shown in the "Informação" box
    bool faltou() const { return campo != CampoCadastro::Nenhum; }
};

// The first required field missing, in the order the tab checks them; then
// a termination date typed before the admission date.
FaltaCadastro faltaNoCadastro(const CadastroDigitado &c);

inline const QString MsgAnoAdmissao =
    QStringLiteral("IMPORTANTE !!\r\nO ano de admissão é superior o ano em curso\r\nConfirme e acerte a data de "
                   "admissão ou a data de seu computador");
// Whether the year of an admission date typed "dd/mm/yyyy" lies after the
// year of the competence "mm/yyyy"; a blank or partial date is not.
bool admissaoAposCompetencia(const QString &admissao, const QString &competencia);

// The notice about a PIS not typed (the save goes on); empty when typed.
QString avisoPis(const CadastroDigitado &c);

// The item of the first fixed salary input of a new month by category and
// salary kind; empty for categories that have none (800 and above).
QString itemSalarioInicial(const QString &categoria, const QString &codSalario);

// Contributors that are not employees: categories after "700" and before
// "780", compared as text.
bool contribuinteNaoEmpregado(const QString &categoria);

// The name of another employee of the working company holding the
// registration number; empty when none.
QString outroComMatricula(TDM &dm, const QString &mat, const QString &empregado);

// The occupation search of the register: TS_Cbo re-queried by code (a text
// starting with a digit) or by description; returns how many were found.
int pesquisaCbo(TDM &dm, const QString &texto);
bool cboExiste(TDM &dm, const QString &codigo);
// The job title's own occupation follows the one given to its employee.
void atribuiCboAoCargo(TDM &dm, const QString &cargo, const QString &codigo);
QString nomeMunicipio(TDM &dm, const QString &codigo);

struct GravacaoCadastro
{
    bool usaPiso = true;     // "Usa Piso Sindicato? " shows "Sim"
    QString centroCusto;     // cmbCCusto's text
    QDate fimMes;            // the competence month's last day
};

// One registration (new or edit) from its opening to "&Salvar" or
// "&Cancelar". Dependants included while a new employee is registered
// belong to that registration: a cancel removes them, a save moves them to
// the registration number saved.
class CadastroEmpregado
{
public:
    explicit CadastroEmpregado(TDM &dm) : m_dm(dm) {}
    TDM &dm() const { return m_dm; }

    // "&Novo": appends the row with the register's defaults.
    void novo();
    // "E&ditar": puts the row in edit with the eSocial flags read as "N"
    // where not "S". The company row is left alone.
    void edita();
    bool novoEmpregado() const { return m_novo; }

    // Steps after the checks: the row saved and committed, then the first
    // fixed salary input of the month when the employee has none. A
    // database error (a registration number taken at another desk) is
    // thrown with the row still open for correction.
    void salva(const GravacaoCadastro &g);
    void cancela();

    // The dependants' box.
    void incluiDependente(const QString &matriculaDigitada);
    void alteraDependente();
    void salvaDependente(); // throws DbError, the row stays open
    void cancelaDependente();
    void excluiDependente();
    // DM.PS_Depe on the dependants of the registration number typed.
    void acompanhaMatricula(const QString &mat) { reabreDependentes(mat); }

private:
    void reabreDependentes(const QString &mat);

    TDM &m_dm;
    bool m_novo = false;
    struct DependenteNovo
    {
        QString mat, nome;
    };
    QList<DependenteNovo> m_dependentesNovos;
};

// The first fixed salary input of the month for the employee when it has no
// input in the month; true when one was written. The employee's row is
// locked first, so two desks saving the same employee write one input.
bool lancaSalarioInicial(TDM &dm, const QString &mat, const QDate &fimMes);

} // namespace kx::payroll
