#pragma once

#include "payroll/PayslipFigures.h"
#include "payroll/TerminationSetup.h"
#include "payroll/TrctPlacement.h"

#include <QDate>
#include <QList>
#include <QString>

class Database;
class Dataset;
class Transaction;

// What the termination documents read of the registers and the stored
// results of one employee, read once by parameterised queries.
namespace kx::payroll::rescisao {

struct EmpresaRescisao
{
    int codEmp = 0;
    QString razaoSocial, cpfCnpj, cartorio, endereco, numero, complemento, bairro, cidade, estado, cep, ativi,
        codrec;
};

struct EmpregadoRescisao
{
    QString mat, nome, pis, cpf, mae, cargo;
    QString endereco, numero, complemento, bairro, cidade, uf, cep;
    QString nctps, sctps, ectps;
    QDate nascimento, admissao, demissao, dtaviso;
    QString aviso, causa, tipoContrato, cat, sindicalizado, cdsind, cdpiso;
    int diasAviso = 0;
    double qtdSal = 0, media = 0;
};

struct CausaRescisao
{
    bool achada = false;
    QString descricao, codsaque, cdFgts2;
};

struct SindicatoRescisao
{
    bool achado = false;
    QString codent, cnpjent, noment;
};

struct CategoriaRescisao
{
    bool achada = false;
    int codCatAnt = 0;
    QString descricao;
};

struct Cadastros
{
    EmpresaRescisao empresa;
    EmpregadoRescisao empregado;
    CausaRescisao causa;
    SindicatoRescisao sindicato;
    CategoriaRescisao categoria;
    QString tomador;          // field 09
    QString periodoVencidas;  // the newest vacation row: "pfi a pff"
    QList<Socio> socios;
};

Cadastros leCadastros(Database *db, Transaction *tr, int codEmp, const QString &mat);

// The employee's result lines of a month, every type (the form's set-up),
// and his inputs of the month.
QList<recibo::LinhaResultado> linhasDoMes(Database *db, Transaction *tr, int codEmp, const QString &mat,
                                          const MesRescisao &mes);
QList<recibo::EntradaMes> entradasDoMes(Database *db, Transaction *tr, int codEmp, const QString &mat,
                                        const MesRescisao &mes);

// The termination lines of the month ("R", or "T" for a complementary
// termination) with their items, in item order.
QList<LinhaTrct> linhasRescisao(Database *db, Transaction *tr, int codEmp, const QString &mat,
                                const MesRescisao &mes, bool complementar);

// The parameters row's remembered dismissal-date choice (0 when never
// stored or not a choice), and its storing on that row (commits).
int escolhaDataAfastamento(Dataset *variavel);
void gravaEscolhaDataAfastamento(Dataset *variavel, Transaction *tr, int escolha);

} // namespace kx::payroll::rescisao
