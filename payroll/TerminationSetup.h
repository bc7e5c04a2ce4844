#pragma once

#include "payroll/PayslipFigures.h"

#include <QDate>
#include <QList>
#include <QString>

class Database;
class Transaction;

// The defaults of the termination form's inputs, without widgets: the
// quittance date, the net in words, the signer, the cause as printed, the
// previous month's remuneration, the twelfths and the alimony percentage.
// The documents and the Homolognet file read what the form shows.
namespace kx::payroll::rescisao {

// Quittance date: ten days after an indemnified notice's dismissal, 30 days
// after a worked notice's date, the dismissal itself otherwise; a weekend
// moves to the following Monday.
QDate dataQuitacao(const QDate &demissao, const QString &aviso, const QDate &dtaviso);

// The net in words from its text as shown ("1.234,56"); empty for an amount
// that does not read or that extenso refuses.
QString liquidoPorExtenso(const QString &liquido);

struct Socio
{
    QString nome, cargo;
    bool assina = false;
};
// Who signs for the company and as what: the last partner flagged to sign,
// else nobody as "SÓCIO GERENTE       ".
struct Signatario
{
    QString nome;
    QString qualificacao = QStringLiteral("SÓCIO GERENTE       ");
};
Signatario signatario(const QList<Socio> &socios);

// The cause's description followed by the kind of notice.
QString tipoDispensa(const QString &descricaoCausa, const QString &aviso, const QDate &dtaviso);

// The competence month's first and last day.
struct MesRescisao
{
    QDate primeiro, ultimo;
};
MesRescisao mesDe(const QDate &qualquerDia);

// The month's salary (the pay slips' salary base, an employee with a floor
// code taking the floor), else the last input's quantity, plus the average
// of variable pay.
struct EmpregadoSalario
{
    QString cdsind, cdpiso;
    double qtdSal = 0;
    double media = 0;
};
double remuneracaoAnterior(const EmpregadoSalario &empregado, const QList<recibo::EntradaMes> &entradas,
                           const recibo::TabelaItens &itens, const recibo::TabelaPisos &pisos);
// As the edit shows it: thousands dots, two decimals, right-aligned in 18;
// nothing above 0 keeps the design text.
QString textoRemuneracao(double valor);
inline const QString RemuneracaoVazia = QStringLiteral("                          0,00");

// Twelfths of a group ("R3" 13th salary, "FI" vacations): the numbers
// among the first two characters of each reference, added up, and their
// half ("0" below one, "1" for one, else the half truncated).
struct Avos
{
    int soma = 0;
    QString quantidade() const { return QString::number(soma); }
    QString maiores() const;
};
Avos avosDoGrupo(const QList<recibo::LinhaResultado> &linhas, const recibo::TabelaItens &itens,
                 const QString &grupo);

// The alimony percentage: the trimmed reference of the last line of group
// "PA" with one, else "0,00".
QString pensaoAlimenticia(const QList<recibo::LinhaResultado> &linhas, const recibo::TabelaItens &itens);

// The Homolognet rubric codes of the payroll items: an item without a code
// gets its fixed kind by group or description, else the next number of the
// employer's list (from 100).
QString rubricaFixa(const QString &gprov, const QString &descricao);
// Where the employer's list goes on from: the highest whole-number code in
// use, 99 when none reaches 100.
int inicioListaEmpregador(const QStringList &codigos);

// Gives every item without a code (null or at or below "000") its code in
// one savepoint, under a lock on those items so that two desks never hand
// out one number twice, and commits once. Returns how many items it coded.
int numeraRubricas(Database *db, Transaction *tr);

} // namespace kx::payroll::rescisao
