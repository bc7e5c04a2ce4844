#pragma once

#include "fiscal/ApuracaoIcms.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

#include <array>

class Database;
class Dataset;
class Transaction;

// A company's year of purchases, sales, services and federal-tax base, month
// by month, with the split between its own state and the others, the
// headcount at the start and the end of the year, the partners' pro-labore
// and the expenses of the year-end closing: what the annual summary, the
// revenue declaration and the DOT file are made of.
namespace kx::fiscal {

// The company columns the summary reads.
struct EmpresaResumo
{
    int COD_EMP = 0;
    QString RAZAO_SOCIAL, COD_TRIB, MICMS, MISS, ESTADO, TELEFONES, ENDERECO, NUMERO, COMPLEMENTO, BAIRRO, CIDADE,
        CPF_CNPJ, INSCRICAO_ESTADUAL;
    static EmpresaResumo de(Dataset *empresa);
};

struct SocioResumo
{
    QString NOME_SOCIO, CPF, CARGO, ASSINA;
    double PERC_CAPITAL = 0;
};

// The documents read: the year of `ano`, or, for the DARF's summary, from
// the first day of its year up to the end of its month.
struct PeriodoResumo
{
    int ano = 0;
    QDate inicio, fim;
    bool servico = false; // the DARF's run: exits by date, months labelled with their year

    static PeriodoResumo doAno(int ano);
    // The headcount, pro-labore and expenses are those of the DARF's own
    // year, so that they never mix with another year's months.
    static PeriodoResumo daDarf(const QDate &inicio, const QDate &fim);
};

struct OpcoesResumo
{
    bool baseCalculo = false; // the taxed ICMS base instead of the accounting value
    bool incluiCt = true;     // transport documents count in sales
};

// The amount a document adds to the months and to the state split, and
// (exits) to the federal-tax base.
double valorEntrada(const DocumentoLivro &nota, const QHash<QString, QString> &classes, const OpcoesResumo &opcoes);
double valorSaida(const DocumentoLivro &nota, const QHash<QString, QString> &classes, const OpcoesResumo &opcoes);

// A service invoice as the summary reads it (taken services are never read).
struct ServicoResumo
{
    QDate data;
    double valor = 0, valorbc = 0, bcimp = 0;
};

using Meses = std::array<double, 13>; // months 1 to 12; index 0 unused

struct FigurasAnuais
{
    Meses compras{}, vendas{}, servicos{}, base{};
    double totalCompras = 0, totalVendas = 0, totalServicos = 0, totalVendasServicos = 0, totalBase = 0;
    double comprasEstado = 0, comprasOutros = 0, vendasEstado = 0, vendasOutros = 0;
    int empregadosInicio = 0, empregadosFim = 0;
    double proLabore = 0, despesas = 0;
    // The documents as read (exits by state, or by date for the DARF), for
    // the breakdown by state.
    QList<DocumentoLivro> entradas, saidas;
    QList<SocioResumo> socios;

    // The sales plus services of a month.
    double vendasServicos(int mes) const { return vendas[size_t(mes)] + servicos[size_t(mes)]; }
    // "Sem Movimento neste ano": no purchases and no sales nor services.
    bool semMovimento() const { return !(totalCompras > 0) && !(totalVendasServicos > 0); }
    // The goods account and the breakdown by state are printed.
    bool temMercadorias() const { return totalCompras > 0 || totalVendas > 0; }
};

// Adds the documents and services to the months, the state split and the
// totals of f. estado: the company's state.
void somaDocumentos(FigurasAnuais &f, const QString &estado, const QList<DocumentoLivro> &entradas,
                    const QList<DocumentoLivro> &saidas, const QList<ServicoResumo> &servicos,
                    const QHash<QString, QString> &classes, const OpcoesResumo &opcoes);

// The goods account the state's declaration asks for.
struct ContaMercadorias
{
    double subtotalA = 0; // initial stock + purchases
    double subtotalB = 0; // final stock + sales
    double resultado = 0; // B - A
    double custo = 0;     // initial stock + purchases - final stock
};
ContaMercadorias contaMercadorias(const FigurasAnuais &f, double estoqueInicial, double estoqueFinal);

// One line of the breakdown by state: a run of consecutive documents of the
// same state.
struct LinhaEstado
{
    QString uf;
    double valorContabil = 0, base = 0, imposto = 0, isentas = 0, outras = 0;
};
struct Desdobramento
{
    QList<LinhaEstado> linhas;
    LinhaEstado total;
};
// Every document counts, transport documents included. Entries leave the
// freight situations and the x.55x CFOPs out of the taxed base; exits take
// every taxed line and any accounting value that is not 0.
Desdobramento desdobramento(bool entrada, const QList<DocumentoLivro> &notas, const QHash<QString, QString> &classes);

// Reads a company's year.
class ResumoAnual
{
public:
    ResumoAnual(Database *db, Transaction *tr);

    FigurasAnuais calcula(const EmpresaResumo &empresa, const PeriodoResumo &periodo, const OpcoesResumo &opcoes);

    // The parts, each on its own.
    // Employees admitted by the day, not terminated by then and not marked
    // inactive (an empty mark does not count either).
    int empregados(int codEmp, const QDate &dia);
    double proLabore(int codEmp, int ano);
    // The credits of the year-end closing to the result accounts ("3...").
    double despesas(int codEmp, int ano);
    QList<SocioResumo> socios(int codEmp);
    QList<ServicoResumo> servicos(int codEmp, const QDate &inicio, const QDate &fim);

private:
    // The sum of a year's query over :emp, :ini and :depois (0 when nothing).
    double somaDoAno(const QString &sql, int codEmp, int ano);

    Database *m_db;
    Transaction *m_tr;
};

// The company row of O_EMPRESA.
EmpresaResumo empresaResumo(Database *db, Transaction *tr, int codEmp);

} // namespace kx::fiscal
