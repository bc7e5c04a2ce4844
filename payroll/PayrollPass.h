#pragma once

#include "common/Money.h"
#include "payroll/CalculationState.h"
#include "payroll/PayrollRun.h"
#include "payroll/ResultLines.h"
#include "payroll/TabelaFaltas.h"
#include "payroll/WorkedDays.h"

#include <QDate>
#include <QHash>
#include <QMap>
#include <QString>
#include <QVector>

#include <functional>
#include <optional>

// What one pass of the payroll run (one employee, one service taker) knows
// of the employee, his union, the month and his inputs and lines, read once
// from the data module; the steps that value the month's inputs and close the
// month work on it and write their lines through it.
namespace kx::payroll {

// A payroll item as the calculation reads it.
struct ItemCalculo
{
    QString codch, descricao, un, gprov, rd, codchr, acmhe;
    QString fe13; // "V" the month's input enters the averages, "M" the past lines do
    double perc = 0;
    bool inss = false, ir = false, fgts = false, rsr = false, sban = false, sbsi = false, sal = false;
};

// The payroll items in code order.
class TabelaItens
{
public:
    void adiciona(const ItemCalculo &item)
    {
        if (!m_indice.contains(item.codch)) // the first of a code answers
            m_indice.insert(item.codch, m_itens.size());
        m_itens.append(item);
    }
    const ItemCalculo *item(const QString &codch) const;
    const ItemCalculo *primeiroDoGrupo(const QString &gprov) const;
    // The code of the first item of the group, or `semItem` when there is none.
    QString codigoDoGrupo(const QString &gprov, const QString &semItem = {}) const;
    const QVector<ItemCalculo> &itens() const { return m_itens; }

private:
    QVector<ItemCalculo> m_itens;
    QHash<QString, qsizetype> m_indice;
};

struct EntradaMes
{
    QString codch;
    double qtd = 0;
    QString acmhe; // evaluation order key
};

struct LinhaDoMes
{
    QString codch, tipo, referencia, comp;
    double valor = 0;
    QDate datap;
};

struct SindicatoCalculo
{
    double piso = 0, crsr = 0;
    QString tipoAdic;
    QDate dataLimite;
    // rules 1..6 at 0..5; rules 3 and 6 have no end year
    int fi[6] = {}, fs[6] = {};
    double p[6] = {};
};

struct PisoCalculo
{
    double valor = 0;
    QString tipopg; // "H" hourly, "M" monthly
};

struct EmpregadoCalculo
{
    QString mat, nome, msind, codSalario, cdsind, cdpiso, tipoContr, aviso, causa, isind;
    int cat = 0;
    double qtdSal = 0;
    QDate admissao, demissao;
    int diasAviso = 0;
    int exp1 = 0, exp2 = 0;

    bool contribuinte() const { return cat > 700 && cat < 780; }
};

struct IndicesMes
{
    double sm = 0, dum = 0, alfgts = 0, adfgts = 0, mufgts = 0;
};

// The parameters row and the company's settings the steps read.
struct ConfiguracaoFolha
{
    QString calSaldoSal, calFeriasProp, calsia, tcf; // O_VARIAVEL
    QString arred, fpas, mesDissidio;                // O_EMPRESA
    QString mediaProp;                               // O_VARIAVEL: averages over the months worked
    QString razaoSocial;                             // the company, for the reports
};

// What the advance panel and the termination panel hold.
struct OpcoesCalculo
{
    QString percAdiantamento = QStringLiteral("0"); // edtPercA
    int formaCalculo = 0;   // 0 worked days, 1 worked days - 15, 2 whole month
    int arredondamento = 2; // 0 whole, 1 one decimal, 2 none
    QString baseAdiantamento = QStringLiteral("S");
    bool descontaAvisoSemAviso = true; // "Sim" to the notice question
    QString descontaAviso = QStringLiteral("S");
    // The 13th-salary panel: the percentage as typed, the averages item (0
    // detailed, 1 in one line, 2 none), December's confirmation, the
    // complementary box; and the collective vacation item.
    QString percDecimo = QStringLiteral("50,00");
    int mediaDecimo = 1;
    bool confirmaMediaDecimo = false;
    bool decimoComplementar = false;
    bool coletivas = false;
    // The vacation panel as typed, dd/mm/yyyy: enjoyment and acquisition period.
    QString inicioFerias, fimFerias, inicioPeriodo, fimPeriodo;
};

// A past line that enters the averages, in item and date order.
struct ResultadoMedia
{
    QString codch, referencia;
    double valor = 0;
    QDate datap;
};

// An absence line (group FA) as the twelfths and the vacation count it.
struct LinhaFalta
{
    QString referencia, un, descricao;
    QDate datap;
};

// A vacation row: enjoyment, acquisition period and the days around them.
struct LinhaFerias
{
    QDate dfi, dff, pfi, pff;
    int diasVendidos = 0, faltas = 0, diasRemu = 0;
};




struct Passagem
{
    TabelaItens itens;
    EmpregadoCalculo emp;
    std::optional<SindicatoCalculo> sindicato;
    std::optional<PisoCalculo> piso;          // the union's floor the run stands on
    std::optional<PisoCalculo> pisoEmpregado; // the employee's own floor, when found
    IndicesMes im;
    ConfiguracaoFolha cfg;
    OpcoesCalculo opcoes;
    QString cp; // "mm/yyyy"
    QVector<EntradaMes> entradas;          // the month's inputs in code order
    QVector<LinhaDoMes> linhas;            // the month's lines left and written
    QVector<LinhaDoMes> licencasMesAnterior; // type " " lines of group LR, previous month, code order
    struct Complementar
    {
        double valor = 0;
        QDate datap;
        QString rd;
    };
    QVector<Complementar> complementares13; // type "E" lines of the year
    QVector<Complementar> decimos13;        // type "D" lines of the year
    // A termination's stored FGTS bases of the contract before the month, by
    // the month's first day: the signed lines whose item bears FGTS.
    QMap<QDate, double> basesFgts;
    QVector<Afastamento> afastamentos;      // in order of start
    QVector<LinhaFerias> ferias;            // latest period first
    QVector<FaixaFaltas> tabelaFaltas;      // T_FALTASI by its ranges
    std::optional<double> arredondamentoAnterior; // first WR line of the previous month
    QStringList causasAfastamento;         // AFICA of the leave rows, in order of start
    double diasRemunerados = 0;            // paid-leave days of the vacations starting in the month

    // Working values of the pass beyond the shared state.
    double base_dsr = 0;
    double dias_reducao_aplic = 0;
    double valor_hora_piso = 0;
    double horas_salario = 0;
    double valor_dsr_piso = 0;
    double valor_arred = 0;

    // Where the lines go, how a question is asked and a message shown.
    std::function<void(const LinhaProvento &)> grava;
    std::function<bool(const QString &caption, const QString &prompt, QString &valor)> pergunta;
    std::function<void(const QString &)> aviso;
    bool modoMarcados = false; // modo_calc "M"

    // Reads the past lines of the averages between two days.
    std::function<QVector<ResultadoMedia>(const QDate &, const QDate &)> resultadosParaMedia;
    // Reads the absence lines dated between two days (unit D only when asked).
    std::function<QVector<LinhaFalta>(const QDate &, const QDate &, bool soDias)> faltas;
    // An input box whose Cancel keeps the proposed text.
    std::function<void(const QString &caption, const QString &prompt, QString &valor)> confirma;
    // Keeps the confirmed average on the employee's row.
    std::function<void(double)> gravaMedia;
    // Writes a vacation row; dfiAnterior names the row edited (null: the row
    // of the same first day, or a new one).
    std::function<void(const LinhaFerias &, const QDate &dfiAnterior)> gravaFerias;
    // Keeps the absence count on the employee's row.
    std::function<void(int)> gravaFaltasFicha;
    // What the averages wrote for the screen and for the report.
    QStringList memoMedias, relatorioMedias;
};

// Money to cents, ties to even: the shared rounding.
using kx::centavos;
// x ÷ 30 × days, to cents.
double proporcional(double x, double dias);
// a ÷ b, 0 when b is 0.
double divide(double a, double b);
// Hours written as hours.minutes at an hourly rate.
double valorHorasMinutos(double q, double taxa);
// The percentage as a reference: two decimals when it has a fraction, else
// its whole part, then "%".
QString textoPercentual(double p);
// A number in the shortest general form.
QString textoNumero(double v);
QString textoDias(double dias);
bool grupoSalario(const QString &gprov);
// Whether the text is one of the letters.
bool umDe(const QString &t, std::initializer_list<const char *> letras);
QDate ultimoDoMes(const QDate &d);

// Writes a line for the pass: rounded to cents, appended to its lines.
void gravaLinha(EstadoCalculo &e, Passagem &p, const QString &codch, double valor, const QString &ref,
                const QString &comp, const QString &tipo);
// The same dated and paid on other days than the month's.
void gravaLinhaDatada(Passagem &p, const QString &codch, double valor, const QString &ref, const QString &comp,
                      const QString &tipo, const QDate &datap, const QDate &gpsp);
// Tells the user that a line of the group was not written for want of an
// item of that group in the register.
void avisaSemItem(Passagem &p, const QString &gprov, double valor);
// The type of an evaluated line: "P" for contributors, else the run's.
QString tipoAvaliado(const EstadoCalculo &e, const Passagem &p);
// Adds v to the tax bases by the item's flags (INSS, IR, FGTS).
void somaBasesImpostos(EstadoCalculo &e, const ItemCalculo *item, double v);

} // namespace kx::payroll
