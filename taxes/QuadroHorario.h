#pragma once

#include <QDate>
#include <QHash>
#include <QString>

#include <array>
#include <optional>
#include <vector>

class Database;
class Transaction;

namespace kx::print {
class TextPrintJob;
}

namespace kx::taxes {

// A row of the working-hour table.
struct HorarioTrabalho
{
    QString hent, hsai; // entry and exit
    QString ient, isai; // break
};

using TabelaHorarios = QHash<QString, HorarioTrabalho>; // by LETRA, trimmed

// A run of weekdays (0 Monday .. 6 Sunday) on one working schedule.
struct TrechoHorario
{
    int inicio = 0;
    int fim = -1; // -1: the run lasts until Sunday
    HorarioTrabalho horario;
};

// The runs an employee's board lines show, one line each, from the working-hour
// letters of Monday to Sunday. Nothing when Monday's letter is not in the table.
// A day whose letter is not in the table continues the run; days on a schedule
// without times show no line and end the run before them.
std::vector<TrechoHorario> trechosHorario(const std::array<QString, 7> &letras, const TabelaHorarios &tabela);

struct EmpresaQuadro
{
    QString razaoSocial, cpfCnpj, endereco, numero, complemento, bairro, cidade, estado, ativi;
};

struct EmpregadoQuadro
{
    QString empregado, mat, cargo, nctps, sctps, ectps;
    std::array<QString, 7> letras; // LETRA, LETRA2 .. LETRA7
};

struct TomadorQuadro
{
    QString codTomador, razaoSocial, ceiCnpj;
};

struct QuadroEmpresa
{
    EmpresaQuadro empresa;
    std::vector<EmpregadoQuadro> empregados; // in the board's order
    std::optional<TomadorQuadro> tomador;    // the service taker named under the heading
};

struct RodapeQuadro
{
    std::array<QString, 3> observacoes;
    QString dataEmissao; // dd/MM/yyyy as typed
    QString mesEmissao;  // the issue month's name
};

// The working-hour table.
TabelaHorarios carregaHorarios(Database *db, Transaction *tr);

// The employees of a company's board for the month from `inicio` to `fim`, by
// name: everybody not marked inactive, below category 700, admitted by the end
// of the month and not dismissed before it. With `soComMovimento`, nobody when
// nobody was admitted or dismissed in the month.
std::vector<EmpregadoQuadro> empregadosQuadro(Database *db, Transaction *tr, int codEmp, const QDate &inicio,
                                              const QDate &fim, bool soComMovimento);

// The board's page: 66 lines of 160 columns at 20 characters per inch,
// graphic mode, accents removed, preview.
void configuraQuadro(kx::print::TextPrintJob &job);

// The board of each company with employees, from a new page each, on an open
// job of 66 lines of 160 columns. False when no company has employees: the
// job is then left unopened.
bool escreveQuadroHorario(kx::print::TextPrintJob &job, const std::vector<QuadroEmpresa> &empresas,
                          const TabelaHorarios &horarios, const RodapeQuadro &rodape);

} // namespace kx::taxes
