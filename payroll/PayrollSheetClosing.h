#pragma once

#include "payroll/PayslipFigures.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

class Database;
class Dataset;
class Transaction;

// The closing figures of a payroll sheet: the section's bases fed one result
// line at a time, then the month's FGTS, the employer and third-party INSS,
// the INSS to pay, the GPS total and the payroll PIS that the office copies
// into the month's slips. No widgets and no database: the callers read the
// company, the code tables and the invoices and hand them over.
namespace kx::payroll::folha {

// What the figures read of the company (O_EMPRESA).
struct EmpresaFechamento
{
    QString codTrib; // "Y" Simples, "P", "R", "C", "M" MEI
    QString cnf1;
    QString fpas;
    QString codGps;
    bool condominio = false; // MCONDO "S"
    double pat = 0;          // RAT rate, per cent
    double perDesfol = 0;    // payroll relief, per cent
    bool pisFolha = false;   // RESUMO "Y"

    bool simples() const { return codTrib == QLatin1String("Y"); }
    // FGTS without the additional rate: Simples, FPAS 604 and 868.
    bool semAdicionalFgts() const;
    // The Simples companies whose employees of VALET "2…" keep the INSS
    // substituted (CNF1 "03…").
    bool substituiInss(const QString &valet) const;

    static EmpresaFechamento doCadastro(const Dataset &empresa);
};

// A termination cause (T_CAF).
struct CausaFechamento
{
    QString codSaque;
    QString cdFgts;
};

// The code-table rows and month rates the figures read.
struct TabelasFechamento
{
    QHash<QString, CausaFechamento> causas; // by COD_CAF
    QHash<int, double> ocorrencias;         // T_OCOR: PERC by COD_OCOR
    struct Fpas
    {
        double percEmp = 0;
        double percTerc = 0;
    };
    std::optional<Fpas> fpas; // the company's FPAS row, when T_FPAS has it
    double alFgts = 0;        // O_IM of the month; 0 when missing
    double adFgts = 0;
    bool aliquotasFgts = false; // the month's row has both rates
    struct Pis
    {
        QString descricao;
        double aliquota = 0; // AL_SER
    };
    std::optional<Pis> pis; // DARF code "8301"

    static TabelasFechamento carrega(Database *db, Transaction *tr, const EmpresaFechamento &empresa,
                                     const QDate &mes);
};

// What a result line's person brings to the figures.
struct PessoaFechamento
{
    QString mat;
    QString cat; // the register's category as text
    QDate demissao;
    QString causa, agno, valet;
};

// The two summaries (text sheet and A4 sheet) compute the same figures but
// for these points; every difference is here.
struct OpcoesFechamento
{
    // A4: every figure but the insured INSS base takes a line whatever its
    // sign; text: only lines above 0.
    bool qualquerSinal = false;
    // A4: the self-employed base compares the category as text ("700" < CAT
    // < "780"); text: as a number.
    bool autonomoComoTexto = false;
    // A4: the INSS absences leave out the employees of substituted INSS.
    bool faltaInssSemSubstituido = false;
    // GPS code "2127" zeroes the employer INSS and the third parties (A4:
    // only while employees and contributors are not separated).
    bool zeraGps2127 = true;
    // Text: "Zerar Outras Entidades" (not for Simples companies).
    bool zerarOutrasEntidades = false;
    // The INSS withheld above the INSS to pay is given back.
    bool restituicao = true;
    // Text: the withheld INSS counts only invoices of the service takers of
    // the month's result lines; A4: of the section's taker, none without one.
    bool retidoDosTomadoresDoMes = true;

    static OpcoesFechamento folhaTexto(bool zerarOutrasEntidades);
    static OpcoesFechamento folhaA4(bool separaCategorias);
};

struct FigurasFechamento
{
    // Section figures.
    double baseInssEmpregados = 0;
    double baseInssAutonomos = 0;
    double faltaInss = 0;
    double faltaFgts = 0;  // absences of employees without GRRF
    double faltaFgtsAprendiz = 0; // the apprentices' part of them
    double desconto13 = 0; // 13th advance ("3D") of persons without GRRF
    double baseFgts = 0;
    double baseFgts13 = 0;
    double baseFgtsAprendiz = 0;
    double baseFgtsGrrf = 0;
    double ratAgentes = 0;
    double segurados = 0;
    double salarioFamilia = 0;
    double maternidade = 0;
    double baseIrrf = 0;

    // Closing figures.
    double fgtsRecolher = 0;
    double adicionalFgts = 0;
    double empresa = 0;
    double outrasEntidades = 0;
    double deducoes = 0;
    double inssPagar = 0;
    double retidoNf = 0;
    double inssMenosRetido = 0; // INSS to pay less the withheld INSS
    double restituicao = 0;
    double totalGps = 0;
    double pis = 0; // payroll PIS, when the company pays it and "8301" exists

    double baseFgtsTotal() const { return baseFgts + baseFgts13 + baseFgtsAprendiz; }
    double baseInssTotal() const { return baseInssEmpregados + baseInssAutonomos; }
};

// An invoice with withheld INSS (O_SERVICO) of the month.
struct NotaRetida
{
    QString codTomador;
    double valorRti = 0;
};

// The month's invoices with withheld INSS issued by the company: TOM_PRE
// not "T".
QList<NotaRetida> notasRetidas(Database *db, Transaction *tr, int empresa, const QDate &inicio, const QDate &fim);

class FechamentoFolha
{
public:
    FechamentoFolha(const EmpresaFechamento &empresa, const TabelasFechamento &tabelas, const QString &cp,
                    double fatorFap, const OpcoesFechamento &opcoes);

    // The person dismissed in the month for a cause whose FGTS goes with the
    // termination (GRRF); a cause missing from the table is none.
    bool grrf(const PessoaFechamento &p) const;

    // Adds one result line; a line without item counts in nothing.
    void soma(const kx::payroll::recibo::LinhaResultado &linha, const kx::payroll::recibo::ItemFolha &item,
              const PessoaFechamento &pessoa);

    // The section figures as fed so far.
    const FigurasFechamento &secao() const { return m_f; }

    // The section figures closed: absences and the 13th advance taken off
    // the bases, then FGTS, INSS, GPS and PIS. `tomador` is the section's
    // service taker (empty for none, or when the sheet takes all takers
    // together); `tomadoresDoMes` the takers of the month's result lines.
    FigurasFechamento fecha(const QList<NotaRetida> &notas, const QString &tomador,
                            const QSet<QString> &tomadoresDoMes) const;
    FigurasFechamento fecha(double retidoNf) const;

    // Starts a new section.
    void zera() { m_f = {}; }

    // Registrations whose harmful-agent code (AGNO) is not a whole number:
    // their lines add no RAT.
    const QStringList &agnoInvalido() const { return m_agnoInvalido; }

private:
    bool empregado(const QString &cat) const;
    bool autonomo(const QString &cat) const;

    EmpresaFechamento m_empresa;
    TabelasFechamento m_tabelas;
    QString m_cp;
    double m_fatorFap = 1;
    OpcoesFechamento m_o;
    FigurasFechamento m_f;
    QStringList m_agnoInvalido;
};

} // namespace kx::payroll::folha
