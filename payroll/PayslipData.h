#pragma once

#include "data/ConsultaSql.h"
#include "payroll/PayslipFigures.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

class Database;
class Dataset;
class Query;
class Transaction;

// What the pay slips read of the month: the employee list of a kind of slip,
// the service takers with results, the result lines, inputs and floors.
namespace kx::payroll::recibo {

// The kinds of slip in the order the form offers them; -1 is none chosen.
enum TipoContraCheque {
    SemTipo = -1,
    Mensal = 0,
    ProLaboreAutonomo,
    DecimoTerceiro,
    Adiantamento,
    Quinzenal,
    DiferencaSalarial,
    DecimoTerceiroComplementar,
    Afastamento
};

// The result type (P_PROVENTOS.TIPO) of a kind; empty for none.
QString letraTipo(int tipo);

struct SelecaoContraCheque
{
    int empresa = 0;
    QDate inicio; // first and last day of the competence month
    QDate fim;
    int tipo = SemTipo;
    bool separa = true;     // employees apart from contributors
    QString tomador;        // a service taker, or empty for all
    bool ordemMatricula = false;
};

// The category condition of a kind: employees below "700", contributors
// above it, nothing for the kinds "Mensal"/"Pró-Labore" when not separated
// or when no kind is chosen.
QString clausulaCategoria(int tipo, bool separa);

// The employees admitted by the month's end, not dismissed before its first
// day, with a result line dated in the month; one row per employee.
kx::data::ConsultaSql consultaFolha(const SelecaoContraCheque &s);
// The active service takers with result lines in the month and their count
// of employees.
kx::data::ConsultaSql consultaTomadores(int empresa, const QDate &inicio, const QDate &fim);
// The month's result lines of the kind (and taker), by employee, type, item.
kx::data::ConsultaSql consultaResultados(const SelecaoContraCheque &s);
// The month's inputs, by employee and item.
kx::data::ConsultaSql consultaEntradas(int empresa, const QDate &inicio, const QDate &fim);

// The employee as a slip prints him (a row of the employee list).
struct EmpregadoContraCheque
{
    QString mat, empregado, cbo, cargo, cat;
    QDate admissao, nascimento;
    QString obs[4];
    SalarioEmpregado salario;
    QString nctps, sctps, ectps, codCcusto;
    QString conta, agencia, banco; // KORDEX, PIS_AGENCIA, PIS_BANCO
    QString tpadesao;
    QDate dataAcordo;
    int percReducao = 0;
    int diasAcordo = 0; // MESES_DURACAO holds days

    bool temObservacao() const;
};
EmpregadoContraCheque empregadoDaLista(const Dataset &lista);

// The working company's columns the slips print.
struct EmpresaContraCheque
{
    QString razaoSocial, cpfCnpj;
    QString endereco, numero, complemento, bairro, cidade, estado;
    QString codrec, marcaCcusto;

    // Address parts trimmed: "end, num compl - bairro - cidade-UF."
    QString textoEndereco() const;
    bool porSetor() const; // the taker line shows the cost centre instead
};
EmpresaContraCheque empresaDoCadastro(const Dataset &empresa);

// The month's data of a run, grouped by employee.
struct MesContraCheque
{
    QHash<QString, QList<LinhaResultado>> linhas;
    QHash<QString, QList<EntradaMes>> entradas;
    QHash<QString, QString> cnpjTomador; // active takers' CEI_CNPJ by code
    TabelaItens itens;
    TabelaPisos pisos;
    double aliquotaFgts = 0; // ALFGTS of the month

    bool vazio() const { return linhas.isEmpty(); }
    // The first input of the employee with a service taker, empty if none.
    QString tomadorDe(const QString &mat) const;
};
MesContraCheque carregaMes(Database *db, Transaction *tr, const SelecaoContraCheque &s);
// The current row of a query over P_PROVENTOS or P_MOVIMENTACAO.
LinhaResultado linhaDaConsulta(const Query &q);
EntradaMes entradaDaConsulta(const Query &q);
// The month's inputs by employee, and the month's FGTS rate (0 when none).
QHash<QString, QList<EntradaMes>> carregaEntradas(Database *db, Transaction *tr, int empresa, const QDate &inicio,
                                                   const QDate &fim);
double aliquotaFgtsDoMes(Database *db, Transaction *tr, const QDate &mes);

// The one-time notes of an employee as a slip printed them.
struct NotasImpressas
{
    QString mat;
    QString obs[4];
};
NotasImpressas notasImpressas(const EmpregadoContraCheque &e);

// Empties the one-time notes of the employees given, except those whose
// notes repeat (PPP_BRPDH "S") and those whose notes another desk changed
// after the slip printed them (the new ones are still to be printed); the
// caller commits. Returns how many rows.
int esvaziaObservacoes(Database *db, Transaction *tr, int empresa, const QList<NotasImpressas> &impressas);

} // namespace kx::payroll::recibo
