#pragma once

#include "payroll/PayrollSheetSummary.h"

#include <QString>
#include <QStringList>

namespace kx::report {
class ReportDocument;
}

// The month's payroll sheet on A4: one section per service taker (or per
// taker and category), each with its title, the list of its persons, a
// block per person with his lines and figures, then on a page of its own
// the section's summary by item and its FGTS, INSS and GPS figures, which
// each taker pays apart.
namespace kx::payroll::folha {

struct OpcoesFolhaA4
{
    QString cp;              // "MM/YYYY"
    int tipo = TodosAcima;
    int tomadores = TodosTomadores; // "Geral Todos Tomadores": every invoice's withheld INSS
    bool decimoNoTodos = false;     // "Todos Acima" keeps the 13th salary in months 10 to 12
    bool assinatura = false;        // "Imprimir folha com assinatura"
    bool separaCategoria = false;   // "Separa empregados por Categoria"
    QDate demissaoMinima;           // the earliest dismissal taken; the month's first day when null
    double fatorFap = 1;
};

// A person's figures in his block.
struct FigurasPessoaA4
{
    double salarioBase = 0;
    double proventos = 0;
    double descontos = 0;
    double baseInss = 0; // less absences
    double baseFgts = 0; // less absences and the 13th advance
    double deposito = 0;
    double baseIrrf = 0; // less the insured INSS
    double liquido() const { return proventos - descontos; }
};
FigurasPessoaA4 figurasPessoaA4(const PessoaFolha &p, const MesFolha &mes);

// One line of a section's summary: an item and the total of its lines.
struct LinhaResumoA4
{
    QString codch;
    QString descricao; // the code itself when the item is missing
    double total = 0;
    bool rendimento = true;
    bool inss = false, fgts = false, irrf = false;
    bool ausente = false; // no such item
};

struct SecaoFolhaA4
{
    QString tomador;      // the section's service-taker code, empty for none
    QString cat;          // with the category separation
    QString textoTomador; // "Tomador: (code) name ... CNPJ: ..."; empty without a taker
    QList<PessoaFolha> pessoas; // with the section's lines only, by name
    QList<FigurasPessoaA4> figuras;
    QList<LinhaResumoA4> resumo; // by item code
    double proventos = 0;        // of the items that are not informative
    double descontos = 0;
    FigurasFechamento fechamento;
    double liquido() const { return proventos - descontos; }
};

// "Tomador: (" code ") " name, ten blanks, the kind of the registration
// by its digits ("CNPJ:" or "CAEPF:" for 14 by the company's own, "CPF:"
// for 11, "CNO:" otherwise) and the registration as stored.
QString textoTomadorA4(const TomadorFolha &t, const QString &cnpjEmpresa);

// The sections of the selected persons: one per service taker of their
// lines, and per category when separated, by code. A section without taker
// takes the lines of every taker (of its category).
QList<SecaoFolhaA4> secoesFolhaA4(const QList<PessoaFolha> &pessoas, bool separaCategoria);

// What the run reads besides the persons.
struct DadosFolhaA4
{
    MesFolha mes;
    MesResumo resumo;
    QList<TomadorFolha> tomadores; // of the month's lines
    kx::payroll::recibo::EmpresaContraCheque empresa;
};

// Each section's persons' figures, summary and closing figures; the codes of
// the lines whose item is missing go to `ausentes`, once each.
void calculaSecoesA4(QList<SecaoFolhaA4> &secoes, const DadosFolhaA4 &dados, const OpcoesFolhaA4 &o,
                     QStringList *ausentes = nullptr);

// The selection of the sheet as the text sheet makes it, every class and
// taker together.
SelecaoFolha selecaoFolhaA4(int empresa, const OpcoesFolhaA4 &o);

// The run: the month read, the sections built and figured.
struct FolhaA4
{
    DadosFolhaA4 dados;
    QList<SecaoFolhaA4> secoes;
    QStringList itensAusentes;

    static FolhaA4 carrega(Database *db, Transaction *tr, int empresa, const Dataset &cadastro,
                           const OpcoesFolhaA4 &o);
};

// The sections laid on A4 pages by the banded report.
void desenhaFolhaA4(kx::report::ReportDocument &doc, const FolhaA4 &folha, const OpcoesFolhaA4 &o);

} // namespace kx::payroll::folha
