#pragma once

#include "payroll/CalculationState.h"
#include "payroll/MonthBlock.h"
#include "payroll/ResultLines.h"
#include "platform/db/Dataset.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QVector>

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>

class TDM;

// The payroll run: the calculation type chosen in the personnel form, the
// employees it reaches, and for each employee and service taker the loading
// of his rows, the removal of the earlier lines of the type, the worked days
// and the type's steps in their fixed order. Each employee is one unit of
// work: an error leaves his earlier results as they were and the run goes on
// with the next employee.
namespace kx::payroll {

// What the form's controls hold when the run starts.
struct ParametrosExecucao
{
    int tipo = -1;              // item of " TIPO "
    int periodoAdiantamento = 0; // item of " Período " (0 monthly, 1..4 weeks)
    bool decimoComplementar = false;
    bool adiantamento13Junto = false; // "Sim" in November's question
    int modo = 0;               // item of " Modo de Cálculo "
    bool baseAdiantamentoSalario = true;
    bool descontaAvisoSemAviso = true; // "Sim" to the notice question
    QString cp;
    QString pgtoMensal, pgtoRescisao, pgtoDecimo, pgtoFerias; // dd/mm/yyyy
    // The 13th-salary panel, for its step: the percentage as typed, the
    // averages item (0 detailed, 1 in one line, 2 none) and whether December's
    // averages are confirmed.
    QString percDecimo = QStringLiteral("50,00");
    int mediaDecimo = 1;
    bool confirmaMediaDecimo = false;
    // The vacation panel, dd/mm/yyyy as typed: enjoyment, acquisition period
    // and the days sold.
    QString inicioFerias, fimFerias, inicioPeriodo, fimPeriodo;
    QString diasVendidos = QStringLiteral("0");
    QString percAdiantamento = QStringLiteral("0"); // the advance's percentage as typed
    int formaCalculoAdiantamento = 0; // 0 worked days, 1 worked days - 15, 2 whole month
    int arredondamentoAdiantamento = 2; // 0 whole, 1 one decimal, 2 none
};

// The type letter of an item ("" for the items that run nothing).
QString tipoDoItem(const ParametrosExecucao &p);

// T, M or I; termination, vacation and complementary termination always
// calculate the current employee alone.
QString modoDoItem(int tipo, int modo);

// A typed value the run can't take: the run stops before any employee.
class ErroEntrada : public std::runtime_error
{
public:
    explicit ErroEntrada(const QString &m) : std::runtime_error(m.toStdString()), m_mensagem(m) {}
    QString mensagem() const { return m_mensagem; }

private:
    QString m_mensagem;
};

// A typed amount ("1.234,56" or "1234,56"); ErroEntrada when it is none.
double numeroDigitado(const QString &t);

// Holds the employee's register row in the shared transaction until its next
// commit: two desks calculating, or capturing the inputs of, the same employee
// at once would each write his lines beside the other's. ErroEntrada with
// MsgEmpregadoEmUso when another desk holds it; false when the employee is no
// longer registered (another desk removed him).
bool seguraEmpregado(TDM &dm, const QString &mat);
inline const QString MsgEmpregadoEmUso =
    QStringLiteral("O empregado %1 está em uso em outra estação (cálculo, captura de movimentação ou cadastro).\n"
                   "Tente de novo em instantes.");
inline const QString MsgEmpregadoExcluido =
    QStringLiteral("O empregado %1 foi excluído do cadastro em outra estação durante o cálculo; não foi calculado.");

class ExecucaoFolha;

// The steps of the calculation that follow the worked days. The run calls
// them in the type's order; each writes its lines through the run's writer.
class PassosCalculo
{
public:
    virtual ~PassosCalculo() = default;
    // Whether the steps of a type are there: the run starts nothing, and
    // removes no earlier line, for a type without them.
    virtual bool disponivel(const QString &tipoCalc) const
    {
        Q_UNUSED(tipoCalc);
        return false;
    }
    virtual void salarioDoMes(ExecucaoFolha &) {}
    virtual void adiantamento(ExecucaoFolha &) {}
    virtual void diferencaSalarial(ExecucaoFolha &) {}
    virtual void linhasTransportadas(ExecucaoFolha &) {}
    virtual void avaliacao(ExecucaoFolha &) {}
    virtual void fechamento(ExecucaoFolha &) {}
    virtual void decimoTerceiro(ExecucaoFolha &) {}
    virtual void ferias(ExecucaoFolha &) {}
};

struct FalhaEmpregado
{
    QString mat;
    QString mensagem;
};

// An employee whose month's inputs name items the item table does not have:
// the run leaves those inputs out and calculates the rest.
struct ItensAusentes
{
    QString mat, empregado;
    QStringList codigos;
};

// What the user is told after a run that left inputs out, one employee a line.
QString mensagemItensAusentes(const QVector<ItensAusentes> &ausentes);

class ExecucaoFolha
{
public:
    // An input box: true with the text on OK, false on Cancel.
    using Pergunta = std::function<bool(const QString &caption, const QString &prompt, QString &valor)>;

    ExecucaoFolha(TDM &dm, EstadoCalculo &estado, PassosCalculo &passos, Pergunta pergunta);

    // Runs over PS_Folha (the form's list) from its current row; `marcados`
    // are the registration numbers marked in the list. Returns the employees
    // whose work failed; throws ErroEntrada for a bad typed date. See
    // cancelada() and indisponivel() for a run that did nothing.
    QVector<FalhaEmpregado> executa(const ParametrosExecucao &p, const QSet<QString> &marcados);

    // An input box for a step; Cancel undoes the employee's work and stops the run.
    void pergunta(const QString &caption, const QString &prompt, QString &valor);
    // An input box whose Cancel keeps the proposed text.
    void confirma(const QString &caption, const QString &prompt, QString &valor);
    const ParametrosExecucao &parametros() const { return m_parametros; }

    // How many employees the run holds and reads at once (1 to BlocoDoMes::Tamanho).
    void setEmpregadosPorBloco(int n) { m_porBloco = qBound(1, n, BlocoDoMes::Tamanho); }

    bool cancelada() const { return m_cancelada; }
    // The inputs the last run left out, in the order the employees were reached.
    const QVector<ItensAusentes> &itensAusentes() const { return m_ausentes; }
    // The type chosen has no steps yet: nothing was done.
    bool indisponivel() const { return m_indisponivel; }
    // A read of a table the run does not change (the payroll items, the
    // month's indices and tax tables), done once per run and kept under its
    // key; the next run reads again and sees what changed meanwhile. Outside
    // a run (a step called by itself) every call reads.
    template <class T, class Le> T lidaUmaVez(const QString &chave, Le le)
    {
        if (!m_emExecucao)
            return le();
        auto it = m_lidas.find(chave);
        if (it == m_lidas.end())
            it = m_lidas.emplace(chave, std::any(T(le()))).first;
        return std::any_cast<const T &>(it->second);
    }

    // The current employee's lines of the previous month and the year, with
    // their items, as his block read them; nullptr when his turn reads them
    // itself (a run of one employee, a month split between service takers).
    const QVector<LinhaComItem> *linhasPassadasLidas() const;
    // Whether the current turn's datasets hold what its block read; PS_Prov
    // then holds the employee's lines of the month as they stand.
    bool vezDoBloco() const { return m_doBloco; }

    EstadoCalculo &estado() { return m_e; }
    EscritorLinhas &escritor() { return m_escritor; }
    TDM &dm() { return m_dm; }

    // Working values of one run, for the steps.
    bool adiant13_junto = false;
    QString base_adiantamento; // "S" salary, "G" salary and additions
    QString desconta_aviso;
    QString ultimo_codch_mov;
    bool tem_faltas = false;

private:
    struct Vez
    {
        Dataset::Bookmark marca;
        QString mat;
    };
    void calculaBloco(const ParametrosExecucao &p, const QVector<Vez> &vezes, QVector<FalhaEmpregado> &falhas);
    QList<QVariantList> doTomador(const LinhasPorEmpregado &t, const QString &mat) const;
    void normaliza();
    bool salta(const ParametrosExecucao &p, const QSet<QString> &marcados) const;
    QStringList tomadoresDoMes();
    void passagem(const ParametrosExecucao &p);
    void passagensDoMesDividido(const ParametrosExecucao &p, const QStringList &tomadores);
    QString chaveResposta(const QString &caption, const QString &prompt) const;
    bool respondida(const QString &caption, const QString &prompt, QString &valor) const;
    void guardaResposta(const QString &caption, const QString &prompt, const QString &valor);
    void carregaFilhos(const QString &mat);
    void pisoDoSindicato();
    void abreMovimento();
    void contaFaltas();
    void notaItensAusentes();
    void executaPassos();

    TDM &m_dm;
    EstadoCalculo &m_e;
    PassosCalculo &m_passos;
    Pergunta m_pergunta;
    ParametrosExecucao m_parametros;
    EscritorLinhas m_escritor;
    bool m_cancelada = false;
    bool m_indisponivel = false;
    QVector<ItensAusentes> m_ausentes;
    std::optional<QSet<QString>> m_codigosItens; // of P_PTRD, read once per run
    bool m_emExecucao = false;
    std::map<QString, std::any> m_lidas;
    QHash<QString, QString> m_respostas; // of the employee's questions, while his month is split
    BlocoDoMes m_bloco;
    int m_porBloco = BlocoDoMes::Tamanho;
    bool m_doBloco = false; // the current employee's turn reads from m_bloco
};

} // namespace kx::payroll
