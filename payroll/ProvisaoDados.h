#pragma once

#include "payroll/ProvisaoRelatorio.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class Database;
class Transaction;

// The provision's reading of the database: the employee list, each one's
// vacation records, salary, averages and absences, the company's rate.
namespace kx::payroll::provisao {

struct EmpresaDados
{
    int codEmp = 0;
    QString razaoSocial;
    QString cnpj;
    QString cdsind;
    QString fpas;
    EmpresaProvisao regime;
};

struct EmpregadoLista
{
    QString mat;
    QString empregado;
    QString cargo;
    QString categoria;
    QDate admissao;
    QDate demissao;
    QString cdsind;
    QString cdpiso;
    double qtdSal = 0;
};

// The company's employees below category 700, not inactive, admitted by
// the month end and employed or dismissed from the first day on, in the
// personnel form's order (0 name, 1 registration, 2 job, 3 admission,
// 4 PIS, 5 as they come).
QList<EmpregadoLista> listaEmpregados(Database *db, Transaction *tr, int codEmp, const QDate &primeiroDia, int ordem);

QList<RegistroFerias> registrosFerias(Database *db, Transaction *tr, int codEmp, const QString &mat);

// Absence days of the employee's result lines dated in the range.
int faltasNoIntervalo(Database *db, Transaction *tr, int codEmp, const QString &mat, const QDate &inicio,
                      const QDate &fim);

double aliquotaInssDaEmpresa(Database *db, Transaction *tr, const EmpresaDados &e, const QDate &primeiroDia);

struct PedidoProvisao
{
    EmpresaDados empresa;
    QDate primeiroDia;
    Secoes secoes = Secoes::Geral;
    bool periodosAnteriores = false;
};

// Every employee of the list with both provisions. Result lines whose
// reference is no number are left out and named in `avisos`.
DadosRelatorio carregaProvisao(Database *db, Transaction *tr, const PedidoProvisao &p,
                               const QList<EmpregadoLista> &lista, QStringList &avisos);

} // namespace kx::payroll::provisao
