#pragma once

#include "payroll/documents/DocumentRun.h"
#include "payroll/documents/EmployeeListing.h"
#include "payroll/documents/WorkingHours.h"
#include "platform/report/ReportDocument.h"

#include <QDateTime>
#include <QHash>

#include <functional>
#include <optional>

// The employee register book: the front of the register sheet and the
// record card on A4, the back of the sheet as framed text. Built from the
// rows, without widgets.
namespace kx::payroll::documentos {

// The first and the last day of the competence month.
struct MesCompetencia
{
    QDate inicio, fim;
};
MesCompetencia mesDaCompetencia(const QDate &primeiroDia);

// The employees of the A4 documents: every one active in the month (a blank
// ATIVO counts as active), or the marked registrations. `ordem` is the
// personnel list's order (0 name, 1 MAT, 2 title, 3 admission, 4 CPF, 5
// none); the record card is always by MAT.
SelecaoSql selecaoLivro(int codEmp, const std::optional<QStringList> &marcadas, const MesCompetencia &mes, int ordem);
inline constexpr int OrdemFicha = 1;

// What the book prints of one employee besides his row.
struct DadosLivro
{
    QList<Ficha> ferias;           // newest acquisition period first
    QList<QList<Ficha>> faltasFerias; // the absences of each vacation's acquisition period
    QList<Ficha> salarios;         // P_SBASE by date
    QList<Ficha> afastamentos;     // by start
    QList<Ficha> contribuicoes;    // union-fee result lines ("SA", "SC") with the item's DESCRICAO
    QList<Ficha> faltas;           // absences from admission to the month's end
    QList<Ficha> dependentes;      // by birth date
};

// The code tables the book looks codes up in, DESCRICAO by code.
struct TabelasLivro
{
    QHash<QString, QString> causas, nacionalidades, escolaridades, racas;
    SemanaTrabalho::BuscaHorario horario;
};

// The back of the register sheet: one page per employee, a continuation
// page under the employee's heading when his lines pass the page.
class VersoRegistro : public DocumentoTexto
{
public:
    static constexpr Moldura moldura{4, 91};
    static constexpr int linhasPagina = 88;

    std::function<DadosLivro(const Ficha &empregado)> dados;
    QHash<QString, QString> causas;

    void escreveRodada(kx::print::TextPrintJob &job, const QList<Ficha> &empregados, const Ficha &empresa) override;
    void escreveEmpregado(kx::print::TextPrintJob &job, const Ficha &empregado, const Ficha &empresa) override;

    // The employee's lines as printed from column 1.
    static QStringList linhas(const Ficha &empregado, const DadosLivro &d, const QHash<QString, QString> &causas);
};

// The computed texts of the front of the sheet.
struct TextosFrente
{
    QString cargo, valorSalario, extensoSalario, unidade;
    QStringList textosHorario; // the six schedule texts
    QString entrada, saida, minutosIntervalo, inicioIntervalo, fimIntervalo;
    QString diaAdmissao, mesAdmissao, anoAdmissao, localData;
    QString nacionalidade, naturalidade, diaNascimento, mesNascimento, anoNascimento;
    QString escolaridade, pai, mae, residencia;
    QStringList dependentes; // the dependants and remarks box
};
TextosFrente textosFrente(const Ficha &empregado, const Ficha &empresa, const DadosLivro &d, const TabelasLivro &t);
// One page.
void frenteRegistro(kx::report::ReportDocument &doc, const Ficha &empregado, const Ficha &empresa, const DadosLivro &d,
                    const TabelasLivro &t);

// The record card's movements list, line by line.
QStringList movimentosFicha(const Ficha &empregado, const DadosLivro &d, const QHash<QString, QString> &causas,
                            bool faltasNasFerias);
// Entries two to a line, the first half on the left.
QStringList listaDuasColunas(const QList<Ficha> &lancamentos);
// The movement lines the card's first page holds below `dependentes` dependants.
int movimentosNaFicha(int dependentes);
// One page, two when the movements do not fit above the closing section.
void fichaRegistro(kx::report::ReportDocument &doc, const Ficha &empregado, const Ficha &empresa, const DadosLivro &d,
                   const TabelasLivro &t, bool faltasNasFerias, const QDateTime &agora);

} // namespace kx::payroll::documentos
