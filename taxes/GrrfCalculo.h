#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class Database;
class Transaction;

// The amounts of the FGTS termination collection: the FGTS bases of the
// termination month and of an indemnified notice read from the stored
// payroll results, the deposits on them, the termination fine and the FGTS
// balance it was computed on, and the adjusted column. Every amount is
// rounded to the cent, a half to the even cent.
namespace kx::taxes::grrf {

// The month of the termination date, first and last day.
struct Periodo
{
    QDate ini, fim;
};
Periodo periodoRescisao(const QDate &demissao);

// A stored result line with its item's group and FGTS incidence.
struct LinhaProvento
{
    QString gprov;
    QString fgts;
    double valor = 0;
};

// " Tipo de Rescisão ": "&Complementar" reads only the complementary
// termination lines; "&Normal" the termination and older lines, and in
// December (the personnel form's competence) the 13th salary's too.
struct Selecao
{
    bool complementar = false;
    bool dezembro = false;
};

QList<LinhaProvento> leProventos(Database *db, Transaction *tr, int codEmp, const QString &mat, const Selecao &s,
                                 const Periodo &p);

struct Somas
{
    double baseMes = 0;   // the absences already taken off
    double baseAviso = 0;
    double faltas = 0;
    double multa = 0;
};
Somas soma(const QList<LinhaProvento> &linhas, bool avisoIndenizado);

// The additional contribution on the deposit: outside the Simples Nacional
// and the FPAS 604 and 868.
bool comAdicional(const QString &codTrib, const QString &fpas);

struct Indices
{
    double alfgts = 0, adfgts = 0;
};
double taxaDeposito(const Indices &i, bool adicional);

// Percent of the balance the fine is: 40, 20 for the reduced fine of
// movement "I2" and for the agreement "I5" from 11/11/2017, nothing for "I3";
// plus the 10 of the social contribution for dismissals before 2020 by
// companies that pay it. A cause without a row takes the 40.
double taxaMulta(const QString &codTrib, const QString &fpas, const std::optional<QString> &cdFgts,
                 const QDate &demissao);

double aoCentavo(double valor);
double deposito(double base, double taxa);
// The balance the fine was computed on, and the fine of a balance: one the
// inverse of the other to the cent. A fine rate of zero gives zero.
double saldoDaMulta(double multa, double taxa);
double multaDoSaldo(double saldo, double taxa);
// The deposit on the month before the termination, at the month's rate
// alone (8 % when the indices have none); none for a value not above zero.
std::optional<double> depositoMesAnterior(double remuneracao, double alfgts);

struct Carga
{
    double baseMes = 0, depositoMes = 0, baseAviso = 0, depositoAviso = 0, multa = 0, saldo = 0;
};
Carga carrega(const Somas &s, double taxaDeposito, double taxaMulta);

// "&Calcular": the deposit column raised by the index on the month and
// indemnity deposits (times the fixed factor when it is filled and above
// zero; nothing when it is blank), and the fine by the index on the balance.
struct Deposito
{
    double anterior = 0, mes = 0, aviso = 0, multa = 0;
};
struct Indice
{
    double coj = 0, com = 0, fator = 0;
    bool fatorEmBranco = false;
};
Deposito ajusta(const Deposito &original, double saldo, const Indice &i);

// The amount as the form shows it: two decimals, decimal comma, no thousands.
QString texto(double valor);
// A typed amount (with or without thousands dots); none when it is not a number.
std::optional<double> valor(const QString &texto);

} // namespace kx::taxes::grrf
