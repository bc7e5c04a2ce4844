#pragma once

#include "common/Money.h"
#include "esocial/generation/EmpregadoreSocial.h"
#include "esocial/model/ConversaoeSocial.h"
#include "platform/ui/DialogService.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

class TDM;

namespace kx::esocial {

class TEstadoeSocial;
struct TRubricaCollection;

// The message, then the silent stop of the run.
[[noreturn]] void paraComAviso(const QString &texto, kx::ui::MessageKind tipo = kx::ui::MessageKind::Plain,
                               const QString &titulo = {});

// An employee as the payroll events read him.
struct EmpregadoFolha
{
    QString mat, empregado, cpf, pis, cctps, autoMatricula, agno, autoInfoComplCont, cbo, tipoContr, causa, aviso;
    int cat = 0;
    int diasAviso = 0;
    QDate demissao, dtAviso;
};

// The chosen employees of the working company, in registration order.
QList<EmpregadoFolha> empregadosDaSelecao(TDM &dm, int empresa, const QString &chaves);

// The employees a payroll builder declares: the chosen ones, and with an
// earlier month only those dismissed since its first day. Empties the
// unsent-rubric list and takes the keys.
struct SelecaoFolha
{
    std::optional<QDate> inicioAnterior;
    QList<EmpregadoFolha> empregados;
    QStringList matriculas;
};
SelecaoFolha selecionaEmpregados(TDM &dm, int empresa, TEstadoeSocial &estado, bool soDemitidosDesde = true);

// A stored payroll result line with what its item says of it.
struct LinhaResultado
{
    QString mat, tipo, codch, referencia, codTomador, gprov, rd;
    kx::Money valor;
    double perc = 0;
    bool gprovNulo = true; // no item, or an item without group
    QDate datap, gpsp;
    bool provento() const { return rd == QLatin1String("R"); }
};

// The result lines of the employees, by registration, type descending and
// item; `condicoes` adds the caller's own filters over alias p (lines) and t
// (items), its values bound with the rest.
QList<LinhaResultado> leLinhasResultado(TDM &dm, int empresa, const QStringList &matriculas, const QString &condicoes,
                                        const QVariantMap &valores, bool tipoDescendente = true);

// The lines read for several employees, by registration, in their order.
QHash<QString, QList<LinhaResultado>> porMatricula(const QList<LinhaResultado> &linhas);

// The quantity of a line as eSocial takes it: the number its reference
// starts with ("30,00" 30, "8,33" 8.33, "5/12" 5, "30%" 30); none without
// a digit.
std::optional<double> quantidadeDaReferencia(const QString &referencia);

// Whether rubric lines carry the income-tax indicator "0": from 07/2021 for
// the month, from 01/2021 for the 13th salary.
TIndApurIR indicadorApuracaoIR(const QDate &inicioCompetencia, bool decimoTerceiro);

// The exposure grade to harmful agents of the register's AGNO.
TGrauExp grauDeExposicao(const QString &agno);

// The registration sent for the worker; empty when none is sent (workers
// without bond other than 701-779 with AUTO_MATRICULA "S").
QString matriculaeSocial(const EmpregadoFolha &e);

// Employees (categories below 700) declare the exposure grade.
inline bool declaraExposicao(int cat) { return cat < 700; }

// Intermittent contract.
inline bool intermitente(const EmpregadoFolha &e) { return e.tipoContr == QLatin1String("4") || e.cat == 111; }

// The first day of the earlier month whose complementary termination is
// declared; none when the field is blank. A month that is no date is said
// and stops the run.
std::optional<QDate> inicioMesAnterior(const TEstadoeSocial &estado);

// The rubrics the company's accepted S-1010 events sent, read once.
class TRubricasEnviadas
{
public:
    TRubricasEnviadas(TDM &dm, int empresa);
    // The code as sent (with the branch suffix), compared whole.
    bool enviada(const QString &codRubr) const { return m_codigos.contains(codRubr.trimmed()); }

private:
    QSet<QString> m_codigos;
};

// Fills the rubric lines of the remuneration and termination events the
// same way: branch suffix, table "1", quantity, amount and income-tax
// indicator, and every rubric not yet sent noted for the end message.
class TRubricasDaFolha
{
public:
    TRubricasDaFolha(TDM &dm, int empresa, const QString &cpfCnpj, TEstadoeSocial &estado);
    void adiciona(TRubricaCollection &lista, const QString &codch, const QString &referencia, kx::Money valor);
    void adiciona(TRubricaCollection &lista, const LinhaResultado &linha)
    {
        adiciona(lista, linha.codch, linha.referencia, linha.valor);
    }

private:
    TRubricasEnviadas m_enviadas;
    QString m_cpfCnpj;
    TEstadoeSocial &m_estado;
    TIndApurIR m_indApurIR;
};

// "Rúbrica(s): … não foi(ram) enviada(s)" when any was noted; the events
// go on.
void avisaRubricasNaoEnviadas(const TEstadoeSocial &estado);

// The establishment and lotation of the rubric lines.
struct EstabelecimentoeSocial
{
    TTpInsc tpInsc{};
    QString nrInsc;
};

class TLotacaoFolha
{
public:
    TLotacaoFolha(TDM &dm, int empresa);
    // From the inscription of the company's last lotation.
    const EstabelecimentoeSocial &estabelecimento() const { return m_estab; }
    // The line's taker, else the company's own taker row; without one, the
    // message and the silent stop.
    QString codLotacao(const QString &codTomadorDaLinha) const;

private:
    EstabelecimentoeSocial m_estab;
    QString m_proprio; // empty when the company has no taker row of its own
    int m_empresa;
};

// The inscription type of a lotation's NRINSC as typed.
EstabelecimentoeSocial estabelecimentoDaInscricao(const QString &nrInsc);

// What the earlier-period block asks for each demonstrative.
struct AcordoAnterior
{
    QDate dtAcConv;
    TTpAcConv tpAcConv{};
};
// The two questions; an agreement date that is no date is said and stops
// the run.
AcordoAnterior perguntaAcordoAnterior(TEstadoeSocial &estado, const QString &empregado);
// "A" to "F" that letter, anything else "G".
TTpAcConv tipoDoInstrumento(const QString &resposta);
extern const char *const kDescricaoPeriodoAnterior;

// yyyy-MM of a date.
inline QString periodoDe(const QDate &d) { return d.toString(QStringLiteral("yyyy-MM")); }

} // namespace kx::esocial
