#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>

class Database;
class Transaction;

// The revenue bases of the year on which a month's federal taxes are
// computed: exits and provided services of January to the competence month,
// split by the tax letters of each document.
namespace kx::taxes {

// The twelve columns of the DARF form's grids, in the order of their boxes.
enum ColunaBase {
    VendasSimples,
    VendasCofins,
    VendasPis,
    VendasCsll,
    VendasIrpj,
    ServicosSimples,
    ServicosCofins,
    ServicosPis,
    ServicosCsll,
    ServicosIrpj,
    ServicosIrRetido,     // "IRPJ-RF"
    ServicosRetAntecipado, // "Imp.Rec.Ant."
    NumColunasBase
};

// The boxes' prefix of each column ("vs" .. "sa"); box "vs03" is March of
// sales Simples.
QString prefixoColuna(ColunaBase coluna);
// "vs01".."sa12", column by column.
const QStringList &caixasBase();
QString nomeCaixa(ColunaBase coluna, int mes);

// Twelve months of twelve columns; month 1 to 12.
class BaseMes
{
public:
    double &operator()(ColunaBase coluna, int mes) { return m_v[coluna][mes - 1]; }
    double operator()(ColunaBase coluna, int mes) const { return m_v[coluna][mes - 1]; }
    void zera() { m_v = {}; }

private:
    std::array<std::array<double, 12>, NumColunasBase> m_v{};
};

// One exit document into the month m: its base goes to every tax whose
// letter COD_IR holds; a transport document ("CTRC") carrying Simples counts
// as a service. A zero base adds nothing.
void acumulaSaida(BaseMes &base, int mes, const QString &enf, double bcimp, const QString &codIr);
// One provided service: the withheld amounts always, the base by letter.
void acumulaServico(BaseMes &base, int mes, double bcimp, double valord, double valorIra, const QString &codIr);

// A competence "MM/YYYY" and its dates. The SQL texts are month-first, as
// the other modules' callers read them.
struct Competencia
{
    int mes = 0;
    int ano = 0;
    QDate DataIni;
    QDate DataFim;
    QString IniMesSQL;
    QString FimMesSQL;
    QString IniAnoSQL;
};
// Raises EConvertError when the text is no month of a year.
Competencia competencia(const QString &cp);

// The last day of a date's month: its first day + 45 days, less the day of
// that date.
QDate ultimoDiaDoMes(const QDate &data);
// Saturday and Sunday move to the Monday after.
QDate foraDoFimDeSemana(const QDate &data);
// DVC days after the last day of the month (the last day itself when DVC is
// not positive), off the weekend.
QDate vencimentoDoCodigo(const QDate &dataFim, int dvc);
// The same with the days the weekend moved it (0, 1 from a Sunday, 2 from a
// Saturday): a due date the user corrects teaches the code its due day.
struct VencimentoDarf
{
    QDate data;
    int deslocamento = 0;
};
VencimentoDarf vencimentoDarf(const QDate &dataFim, int dvc);
// The due day learned from a typed due date: its day of the month, less the
// weekend's days when the computed date was a Monday.
int diaDeVencimento(const VencimentoDarf &calculado, const QDate &digitado);
// The default competence of a day: the month of the date 22 days before.
QString competenciaPadrao(const QDate &hoje);
// The due date proposed before a code is chosen: two days after the last day
// of the competence month, off the weekend.
QDate vencimentoProvisorio(const QString &cp);

// A base in its box: thousands dots, two decimals, right-aligned in 14
// characters; a larger amount is shown whole.
QString textoBase(double valor);
// A presumption percentage: two decimals right-aligned in 5 characters.
QString textoPercentual(double valor);
// An amount as the edits show it once left: "###,###,##0.00".
QString textoValor(double valor);
// An amount in whole cents, rounded half to even: amounts are compared so,
// never as they come out of a product.
qint64 emCentavos(double valor);

// A box read back: the dots removed, the decimal comma converted. Raises
// EConvertError with the platform's message when that is no number.
double leCaixa(const QString &texto);

// What the bases of a group of companies add up to.
struct BasesDoAno
{
    BaseMes base;
    double VendasMes = 0;   // exits of the competence month, whatever their letters
    double ServicosMes = 0; // provided services of the competence month
    QString TemServico = QStringLiteral("N");
    int mesUltimaSaida = 0; // month of the last exit read, across the group
};

// Adds one company's exits and provided services of the year up to the end
// of the competence month, then decides TemServico from the month of the last
// exit read. Reads each table once, front to back, only the columns needed.
void acumulaEmpresa(Database *db, Transaction *tr, int codEmp, const Competencia &comp, BasesDoAno &bases);

} // namespace kx::taxes
