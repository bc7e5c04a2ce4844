#pragma once

#include <QDate>
#include <QString>

class TDM;

// The vacation periods of an employee (P_FERIAS through PS_Ferias, latest
// acquisition period first) without widgets: the list of the vacation tab
// and the vacation-calculation panel that records the period being paid.
namespace kx::payroll {

inline const QString MsgDiasVendidos =
    QStringLiteral("Não é permitido vender mais de 10 dias, de acordo com a legislação");
inline const QString MsgPeriodoExcede = QStringLiteral("Período excede aos dias de Gozo");
QString mensagemMesFerias(const QString &textoInicio);

// At most 10 days may be sold.
constexpr int MaxDiasVendidos = 10;

inline const QString MsgGozoInvertido = QStringLiteral("O Gozo Final não pode ser anterior ao Gozo Inicial");
inline const QString MsgDiasVendidosInvalidos =
    QStringLiteral("Dias Vend. deve ser um número inteiro de 0 a 10");

// Why the panel's period cannot be paid as typed (an enjoyment ending before
// it starts, sold days that are no whole number up to the legal ten), or
// empty when it can.
QString faltaNoPeriodoFerias(const QDate &inicioGozo, const QDate &fimGozo, const QString &diasVendidos);

// The acquisition end that n days of enjoyment need from its start: a
// whole year for 30 days, then the legal proportions (20 days: 241 days
// added, 15: 181, 10: 120), otherwise 12 days per day of enjoyment.
QDate fimAquisitivo(const QDate &inicio, int diasGozo);

// The panel's payment date: the vacation's payment date moved off a
// weekend (a start on Monday or Tuesday is paid the Friday before).
QDate pagamentoPainelFerias(const QDate &inicioGozo);

// Whole days from the first to the last date, both counted.
int diasCorridos(const QDate &inicio, const QDate &fim);

// The period as the tab or the panel holds it; a null date is no date.
struct PeriodoFerias
{
    QDate pfi, pff, dfi, dff;
    int diasVendidos = 0;
    int faltas = 0;
    int diasRemu = 0;
    QString enviou;
};

// What the panel proposes when the enjoyment start is left.
struct PropostaFerias
{
    bool encontrada = false; // the start matched a recorded period (left current)
    QDate pfi;               // acquisition start
    QDate dff;               // a 30-day enjoyment
    QDate pagamento;
    bool outroMes = false;   // the start is not in the competence month
};

class LancamentoFerias
{
public:
    explicit LancamentoFerias(TDM &dm) : m_dm(dm) {}

    // The panel's proposal for a typed enjoyment start.
    PropostaFerias propoe(const QDate &inicioGozo, const QDate &fimMes, bool coletivas);

    // The panel's record of the period paid: a contributor (category 700 or
    // more) and collective vacations record nothing. The period matched by
    // its enjoyment start is completed, else a new one is added; days sold
    // only when more than 0. Throws what the database refuses, with nothing
    // left pending; the caller calculates only after a record that held.
    // True when a row was written.
    bool registraPagamento(const PeriodoFerias &p, bool encontrada, bool coletivas);

    // The tab's list: Incluir appends, Alterar edits and gives the row,
    // Confirma writes every value and commits (throws, the row stays open),
    // Desiste cancels and reopens, Excluir deletes and commits.
    void inclui();
    PeriodoFerias altera();
    void confirma(const PeriodoFerias &p);
    void desiste();
    void exclui();
    bool vazio() const;

private:
    void grava(const PeriodoFerias &p, bool todos);
    TDM &m_dm;
};

} // namespace kx::payroll
