#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// The Simples Nacional amount of one month (the DAS) from the revenue, the
// payroll and the annex bands, with the working as the DAS form shows it.
// No widgets and no database: the DAS protocol reads the figures and hands
// them in.
namespace kx::taxes {

// A row of T_AL_SN: one revenue band of an annex, with its validity.
struct FaixaSimples
{
    QString COD_SN;
    QDate PERIODOI;
    QDate PERIODOF; // null: still in force
    double RI = 0;
    double RS = 0;
    double AL = 0; // nominal rate, percent
    double PD = 0; // amount to deduct
};

// A row applies to the month from its first to its last day when it started
// by the first day and ends on the last day or later, or has no end.
bool faixaVigente(const FaixaSimples &f, const QDate &inicio, const QDate &fim);

// The rows of an annex in force in the month, by their highest revenue.
QList<FaixaSimples> faixasDoAnexo(const QList<FaixaSimples> &faixas, const QString &anexo, const QDate &inicio,
                                  const QDate &fim);

// The band of a twelve-month revenue: the first whose limits hold it, else
// the last (a revenue above the table); null when the annex has no rows.
const FaixaSimples *faixaDaReceita(const QList<FaixaSimples> &faixas, double receita);

// The effective rate in percent: (RBT12 x AL - PD) / RBT12; without revenue
// in the twelve months, the band's nominal rate.
double aliquotaEfetiva(double rbt12, const FaixaSimples &faixa);

// The twelve-month gross revenue RBT12 (LC 123/2006, art. 18, §§ 1 and 2,
// as amended by LC 155/2016) of a company and month: the sum of the twelve
// months before it; a company with fewer months of activity takes their
// average times 12; in its first month, the month's own revenue times 12. The
// revenue is the company's whole: sales, industry and services together.

// Months of activity before the month: the month of the start counts whole;
// 0 in the month of the start (or before it), at most 12.
int mesesDeAtividade(const QDate &inicioAtividade, const QDate &mes);

// A monthly figure (revenue or payroll) over twelve months by the rule above:
// anteriores are the twelve months before, oldest first.
double dozeMeses(const QList<double> &anteriores, double doMes, int mesesAtividade);

struct Rbt12
{
    QList<double> meses;     // the company's gross revenue of the twelve months before, oldest first
    double doMes = 0;        // the month's own gross revenue
    int mesesAtividade = 12; // months of activity before the month, at most 12
    double valor = 0;        // RBT12

    bool proporcional() const { return mesesAtividade < 12; }
};
Rbt12 calculaRbt12(const QList<double> &meses, double doMes, int mesesAtividade);

// The working line of an RBT12 taken from fewer than twelve months.
QString linhaRbt12(const Rbt12 &r);

// Above 3.600.000,00 the ICMS and the ISS are paid outside the DAS (art.
// 13-A); above 4.800.000,00 the company exceeds the Simples limit (art. 3º,
// II) and the amount shown is still the last band's.
inline constexpr double SublimiteIcmsIss = 3600000.0;
inline constexpr double LimiteSimples = 4800000.0;
QStringList avisosDeLimite(double rbt12);

// The factor r moves a company only between annexes III and V (LC 123/2006,
// art. 18, §§ 5-J and 5-M): 28 % or more is annex III, less is annex V. Any
// other annex stays as it is.
QString anexoPeloFatorR(const QString &anexo, double r);
inline constexpr double FatorRMinimo = 0.28;

// The annexes worked by the services calculation when a company is clicked.
bool anexoDeServicos(const QString &anexo);

// Amounts of the services working ("###,###,##0.00") and of the commerce
// working (cut to 14 characters, right-aligned in 14).
QString valorServico(double valor);
QString valorComercio(double valor);

// One month of the twelve-month window of the services calculation. The
// payroll of the factor r is the gross pay, the employer's social-security
// contribution (CPP) and the FGTS (LC 123/2006, art. 18, § 24); the
// employees' share the slip also collects is already inside the gross.
struct MesDas
{
    QDate mes; // its first day
    double faturamento = 0; // the company's gross revenue
    double folha = 0;       // gross payroll
    double cpp = 0;         // the employer's contribution
    double fgts = 0;
    double total() const { return folha + cpp + fgts; }
};

// What a calculation gives: the annex it ended on, the amount and the lines
// of the working.
struct ApuracaoDas
{
    QString Anexo;
    double ValorDAS = 0;
    QStringList linhas;
};

struct EntradaServico
{
    QString cp;                // "MM/YYYY"
    QString Anexo;             // as the caller set it
    QList<MesDas> meses;       // the twelve months before the period, oldest first
    MesDas periodo;            // the period month's own figures (a first month of activity)
    double receitaMes = 0;     // the period month's revenue of services
    Rbt12 rbt12;               // the company's
    QList<FaixaSimples> faixas; // the bands in force in the period, any annex
    QDate inicio, fim;         // the period month
};
ApuracaoDas apuraServico(const EntradaServico &e);

struct EntradaComercio
{
    QString cp;
    QString Anexo;
    bool vendas = false;       // the sales branch applies (ICMS, annex I or II)
    bool servicos = false;     // the services branch applies (ISS, annex III, IV or VI)
    std::array<double, 12> meses{}; // the table of the year up to the period
    double base = 0;           // the period month's base
    Rbt12 rbt12;               // the company's
    QList<FaixaSimples> faixas;
    QDate inicio, fim;
};
ApuracaoDas apuraComercio(const EntradaComercio &e);

// The line added after a main and a secondary annex.
QString linhaTotalSimples(double total);

} // namespace kx::taxes
