#pragma once

#include "payroll/ProvisaoCalculo.h"

#include <QDate>
#include <QList>
#include <QString>

namespace kx::print {
class TextPrintJob;
}

// The text report of the provision: the vacation schedule, the vacation
// provision and the 13th-salary provision, on pages of 88 lines and 160
// columns.
namespace kx::payroll::provisao {

struct RegistroFerias
{
    QDate pfi, pff, dfi, dff;
};

struct EmpregadoRelatorio
{
    QString mat;
    QString empregado;
    QString cargo;
    QDate admissao;
    QDate demissao;
    QList<RegistroFerias> ferias; // latest first
    ResultadoFerias provisaoFerias;
    double salario13 = 0; // salary with additions
    int meses13 = 0;
    double total13 = 0;
    double inss13 = 0;
    double fgts13 = 0;
};

enum class Secoes { Ferias = 0, Decimo = 1, Geral = 2 };

struct DadosRelatorio
{
    int codEmp = 0;
    QString razaoSocial;
    QString cnpj;
    QDate primeiroDia; // of the competence month
    Secoes secoes = Secoes::Geral;
    bool periodosAnteriores = false;
    double aliquotaInss = 0;
    QList<EmpregadoRelatorio> empregados; // in the list's order
};

// What the provision reads of one employee once the figures are gathered.
struct EmpregadoBase
{
    QString mat;
    QString empregado;
    QString cargo;
    QString categoria;
    QDate admissao;
    QDate demissao;
    QList<RegistroFerias> ferias; // latest first
    double salarioAdicionais = 0;
    int faltasPeriodo = 0; // absence days of the current acquisition period
};

// The figures of the month and the company every employee shares.
struct ContextoProvisao
{
    QDate primeiroDia;
    double aliquotaInss = 0;
    double aliquotaFgts = 0; // the month's rate
    QList<FaixaFaltas> tabelaFaltas;
};

// The day after the latest recorded period, or the admission.
QDate inicioPeriodoAtual(const EmpregadoBase &b);

// Both provisions of one employee with their charges.
EmpregadoRelatorio montaEmpregado(const EmpregadoBase &b, const ContextoProvisao &c);

// Writes the chosen sections into the job, which it sets up and opens.
void escreveProvisao(kx::print::TextPrintJob &job, const DadosRelatorio &d);

} // namespace kx::payroll::provisao
