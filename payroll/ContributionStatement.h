#pragma once

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>

namespace kx::print {
class TextPrintJob;
}

class TDM;

// The statement of INSS contribution salaries of one employee: month by
// month the salary broken down by the items that enter the INSS base, the
// INSS withheld and the absences, then the salary increases, the signature
// area and the warning on false declarations.
namespace kx::payroll::inss {

inline const QString MsgLarguraExcedida = QStringLiteral(
    "Os valores não cabem na largura da página (coluna 148).\nInforme um período com menos meses.");

struct ItemRelacao
{
    QString codch;
    QString descr;
    QString gprov; // "IN", "IA", "FA" or another group
};

struct LinhaRelacao
{
    QDate datap;
    QString codch;
    QString gprov;
    double valor = 0;
};

struct SalarioHistorico
{
    QDate data;
    QString descricao;
    double valor = 0;
};

struct CabecalhoRelacao
{
    QString empresa, cnpj, rua, numero, complemento, bairro, cidade, estado;
    QString tomador, cnpjTomador; // empty code: no service-taker line
    QString mat, empregado, cbo, funcao, nctps, sctps, ectps, pis;
    QDate admissao, demissao;
};

struct DadosRelacao
{
    CabecalhoRelacao cabecalho;
    // The items with INSS incidence the period's lines carry, in code order.
    QList<ItemRelacao> itens;
    // The period's lines as loaded (items with INSS incidence, INSS lines).
    QList<LinhaRelacao> linhas;
    // Each month's absences (first day of the month), of every line type.
    QMap<QDate, double> faltas;
    QList<SalarioHistorico> historico;
};

// One month of the statement, as printed.
struct MesRelacao
{
    QDate mes; // first day
    QList<double> valores; // per item column
    double total = 0;
    double inss = 0;
    double faltas = 0;
};

// The figures of the statement, worked out once: what the month lines, the
// total line and the column width print.
struct QuadroRelacao
{
    QList<ItemRelacao> colunas; // the items of the columns (not IN nor IA)
    QList<MesRelacao> meses;
    QList<double> totaisItem;
    double totalGeral = 0;
    int largura = 0; // c: at least the one asked, wide enough for every amount
};

// The amount as the statement writes it: thousands dots, decimal comma.
QString valorRelacao(double valor);

// `largura` is the width typed; fewer than 11 item columns take 8.
QuadroRelacao montaQuadro(const DadosRelacao &dados, int largura);

// Whether the columns of that width fit before the right border.
bool cabeNaPagina(const QuadroRelacao &quadro);

// 88 lines of 160 columns at 20 characters per inch, no accents.
void preparaJob(kx::print::TextPrintJob &job);

// The statement on the job, set up by preparaJob. The quadro must fit.
void imprimeRelacao(kx::print::TextPrintJob &job, const DadosRelacao &dados, const QuadroRelacao &quadro);

// The company of OS_Empresas, the employee of PS_Folha and the service taker.
CabecalhoRelacao carregaCabecalho(TDM &dm);

// The period's data of the current employee of PS_Folha, the company of
// OS_Empresas and the service taker of PS_Tomador; the history as PS_SBASE
// holds it.
DadosRelacao carregaRelacao(TDM &dm, const QDate &inicio, const QDate &fim);

} // namespace kx::payroll::inss
