#pragma once

#include "payroll/PayslipData.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class Dataset;

namespace kx::print {
class TextPrintJob;
}

// The pay slips on dot-matrix printers: data only, on the pre-printed
// continuous forms at the positions of a maker's layout (O_TIPOCH), or the
// boxed loose slip, two per page. An employee whose lines do not fit one
// form or slip goes on to as many as they need; the totals cover every line.
namespace kx::payroll::recibo {

// A maker's layout of continuous forms; lines and columns from 1.
struct ModeloContinuo
{
    QString codigo;
    QString fabricante;
    int linhaInicial = 1;
    int pulaAposMes = 0;
    int pulaAposAdm = 0;
    int qtdLinhasCorpo = 1;
    int pulaAposCorpo = 0;
    int pulaFinal = 0;
    int colInicio = 1;
    int colRef = 1;
    int colVenc = 1;
    int colDesc = 1;
};

// The makers the table starts with, in this order.
const QList<ModeloContinuo> &modelosPadrao();
ModeloContinuo modeloDoCadastro(const Dataset &tipoCh);
// Appends the shipped makers to an empty layouts table; true when it did.
bool semeiaModelos(Database *db, Transaction *tr);
// Why a layout does not fit the 33 × 96 form, empty when it fits.
QString modeloForaDaPagina(const ModeloContinuo &m);

struct OpcoesContraCheque
{
    QDate competencia;              // first day of the month
    QString enderecoCh = QStringLiteral("N"); // "N", "S" or "C"
    QString maniv;                  // the birthday message
    bool aniversarioMesAnterior = true;
    bool imprimeConta = false;
    int vias = 2;                   // loose slips
    int margem = 4;
};

// Whether the birthday message goes on the slip of one born on that date.
bool aniversarioNoMes(const QDate &nascimento, const OpcoesContraCheque &o);
// Whether the birth month is the message's month, message or not.
bool mesDoAniversario(const QDate &nascimento, const OpcoesContraCheque &o);
// Whether the working-time agreement still runs in the month: it ends, its
// date plus its days, in that month or later.
bool acordoVigente(const EmpregadoContraCheque &e, const QDate &mes);
// The working-time agreement note of the month, empty when none.
QString notaAcordo(const EmpregadoContraCheque &e, const QDate &competencia);
// "Conta Bancária: bank - branch / account".
QString contaBancaria(const EmpregadoContraCheque &e);
// How a line whose item is missing is named after a run.
QString itemAusente(const EmpregadoContraCheque &e, const QString &codigo);

// A body line of the slip: a result line or the blank that separates the
// earnings from the deductions.
struct LinhaCorpo
{
    bool separador = false;
    QString codch;
    QString descricao; // description, complement and "(Informativo)"
    QString referencia;
    double valor = 0;
    bool desconto = false;
};
// The body in print order. A line whose item is missing is printed with its
// code and value as a deduction outside every total.
QList<LinhaCorpo> linhasCorpo(const QList<LinhaResultado> &linhas, const TabelaItens &itens);

// One employee's slip, with the figures of all his lines.
struct DadosContraCheque
{
    EmpregadoContraCheque empregado;
    QList<LinhaCorpo> corpo;
    FigurasFolha figuras;
    double salarioBase = 0;
    double deposito = 0;
    QString tomador;
    QString cnpjTomador;
};
DadosContraCheque dadosContraCheque(const EmpregadoContraCheque &e, const MesContraCheque &mes);

class ContraChequeContinuo
{
public:
    ContraChequeContinuo(kx::print::TextPrintJob &job, const ModeloContinuo &modelo, const EmpresaContraCheque &empresa,
                         const OpcoesContraCheque &opcoes);
    // 33 lines of 96 columns at 12 characters and 6 lines per inch.
    static void preparaJob(kx::print::TextPrintJob &job);
    // The employee's forms, each on a page of its own.
    void escreve(const DadosContraCheque &d);

private:
    void cabecalho(const DadosContraCheque &d);
    void rodape(const DadosContraCheque &d, int t);
    void novaForma();

    kx::print::TextPrintJob &m_job;
    ModeloContinuo m_m;
    EmpresaContraCheque m_empresa;
    OpcoesContraCheque m_o;
    int m_formas = 0;
};

class ContraChequeAvulso
{
public:
    ContraChequeAvulso(kx::print::TextPrintJob &job, const ModeloContinuo &modelo, const EmpresaContraCheque &empresa,
                       const OpcoesContraCheque &opcoes);
    // 88 lines of 96 columns at 12 characters and 8 lines per inch.
    static void preparaJob(kx::print::TextPrintJob &job);
    // Every copy of the employee's slips.
    void escreve(const DadosContraCheque &d);

private:
    void slip(const DadosContraCheque &d, int primeira, int ultima, bool continua, bool ultimaParte);
    void posiciona();
    void linha(const QString &texto);

    kx::print::TextPrintJob &m_job;
    ModeloContinuo m_m;
    EmpresaContraCheque m_empresa;
    OpcoesContraCheque m_o;
    QString m_margem;
    int m_linha = 1;
    int m_slipsNaPagina = 0;
};

} // namespace kx::payroll::recibo
