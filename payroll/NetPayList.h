#pragma once

#include "payroll/PayrollSheetSelection.h"
#include "platform/print/TextPageLayout.h"

#include <functional>

namespace kx::print {
class TextPrintJob;
}

// What the company pays each person of the month, as the list it pays from
// and as the salary-credit file for its bank. Both take the net from the
// same walk over the result lines, rounded to the cent, so that the file
// credits what the list shows.
namespace kx::payroll::folha {

// The result-line types the list sums for a "TIPO" choice: the monthly ones,
// and the 13th salary's only when that is the choice.
QStringList tiposDoLiquido(int tipo);

// The person's net of the lines of `tipos`, to the cent. Informative items
// and lines whose item is missing count in nothing.
double liquidoDaPessoa(const PessoaFolha &p, const kx::payroll::recibo::TabelaItens &itens, const QStringList &tipos);

// One pass of the list or the file: the class of persons and the service
// taker (empty code for none).
struct PassoLiquido
{
    QString classe;
    TomadorFolha tomador;
    bool semTomador = false; // the lines of no taker
};

// The passes of a run. Without service takers: employees, then contributors
// when separated ("Mensal" and "Todos Acima" only). With them, `classeTomadores`
// for one pass of all or of the chosen taker, or one pass per taker and one
// of the lines of no taker, so that every line is in one pass.
QList<PassoLiquido> passosLiquido(const SelecaoFolha &s, const QList<TomadorFolha> &tomadores,
                                  const TomadorFolha &escolhido, const QString &classeTomadores);

struct OpcoesLiquido
{
    QString cp; // "MM/YYYY"
    int tipo = TodosAcima;
    int tomadores = TodosTomadores;
};

// The net-pay list on text printers: per pass a heading, one line per person
// with a net above zero and the pass total; the persons left out listed under
// it; with every service taker apart, a summary page of their totals.
class ListaLiquido
{
public:
    static constexpr int LinhasPagina = 88;
    static constexpr int Colunas = 96;
    static constexpr int Largura = 86; // of the heading texts, before the closing bar

    ListaLiquido(kx::print::TextPrintJob &job, const OpcoesLiquido &opcoes,
                 const kx::payroll::recibo::EmpresaContraCheque &empresa);

    // 88 lines of 96 columns at 12 characters per inch.
    static void preparaJob(kx::print::TextPrintJob &job);

    // One pass: on the job's first page, or on a new one after an earlier
    // pass. Returns the pass total, the sum of the nets printed.
    double Corpo(const QList<PessoaFolha> &pessoas, const kx::payroll::recibo::TabelaItens &itens,
                 const TomadorFolha &tomador);
    int passes() const { return m_passes; }

    // The summary page of the service takers' totals (only those above zero
    // are given) and their sum.
    void resumo(const QList<QPair<QString, double>> &totais);

private:
    void titulo();
    void cabecalhoResumo();
    void escreve(const QString &texto);
    QString moldura(const QString &texto) const;
    QString linhaPessoa(const PessoaFolha &p, double liquido) const;

    kx::print::TextPrintJob &m_job;
    kx::print::TextPageLayout m_pagina;
    OpcoesLiquido m_o;
    kx::payroll::recibo::EmpresaContraCheque m_empresa;
    TomadorFolha m_tomador;
    int m_passes = 0;
};

// A run of the list or the file on the form's choices: each pass read
// through `abre`, the progress over the service takers shown.
struct ExecucaoPassos
{
    SelecaoFolha selecao;
    QList<TomadorFolha> tomadores;
    TomadorFolha escolhido;
    std::function<QList<PessoaFolha>(const SelecaoFolha &)> abre;
    std::function<void(const TomadorFolha &, int percentual)> tomadorAtual;

    // The month's service takers and the selection read from the database.
    static ExecucaoPassos doBanco(Database *db, Transaction *tr, const SelecaoFolha &selecao);
    // One pass per service taker of the month.
    bool porTomador() const { return !tomadores.isEmpty() && selecao.tomadores == TodosTomadores; }
    // Each pass that read persons.
    void percorre(const QString &classeTomadores,
                  const std::function<void(const PassoLiquido &, const QList<PessoaFolha> &)> &passo) const;
};

// The list with its summary page of the service takers' totals.
void imprimeLiquido(const ExecucaoPassos &run, ListaLiquido &lista, const kx::payroll::recibo::TabelaItens &itens);

} // namespace kx::payroll::folha
