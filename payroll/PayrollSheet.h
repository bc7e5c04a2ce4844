#pragma once

#include "payroll/PayrollSheetSelection.h"
#include "platform/print/TextPageLayout.h"

#include <functional>

namespace kx::print {
class TextPrintJob;
}

// The month's payroll sheet on text printers: per sheet a list of names with
// one line per person, a block per person with every result line, then the
// closing summary; one sheet per class of persons and per service taker.
namespace kx::payroll::folha {

// "Opção de Impressão da Folha".
enum OpcaoImpressao { Geral = 0, ListaNomesResumo, SoResumo };

struct OpcoesFolha
{
    QString cp;          // "MM/YYYY"
    int tipo = TodosAcima;
    int opcao = Geral;
    bool assinatura = false; // "Marque p/ Imprimir Folha com Assinatura"
    bool semCbo = false;     // "Não imprime CBO"
};

// A person's figures on the sheet. The list and the block share them; the
// block prints its INSS and IRRF bases.
struct FigurasPessoa
{
    double salarioBase = 0;
    kx::payroll::recibo::FigurasFolha figuras; // FGTS base less absences and 13th advance
    double deposito = 0;                       // FGTS deposit, to the cent
    double baseInssBloco = 0;                  // INSS base less absences
    double baseIrrfBloco = 0;                  // IRRF base less INSS withheld, never below 0
};
FigurasPessoa figurasPessoa(const PessoaFolha &p, const MesFolha &mes);

// An amount with thousands dots and two decimals in `largura` characters,
// blanks on the left; without the dots when it would not fit, and "*"
// filling the column when even that would not.
QString valorColuna(double valor, int largura);

// The sheet's frames: a text padded or cut to `largura` with a closing bar,
// and a rule of dashes between bars.
QString moldura(const QString &texto, int largura);
QString traco(int largura);

// The month as the titles show it: cp, or "13/" and the year for the 13th
// salary printed in December.
QString mesDoTitulo(const OpcoesFolha &o);

class FolhaPagamentoTexto
{
public:
    static constexpr int Margem = 4;
    static constexpr int LinhasPagina = 88;
    static constexpr int LarguraLista = 130; // after the margin
    static constexpr int LarguraBloco = 90;

    using Resumo = std::function<void(FolhaPagamentoTexto &)>;
    using Progresso = std::function<void(int percentual)>;

    FolhaPagamentoTexto(kx::print::TextPrintJob &job, const OpcoesFolha &opcoes,
                        const kx::payroll::recibo::EmpresaContraCheque &empresa);

    // 88 lines of 160 columns at 20 characters and 8 lines per inch.
    static void preparaJob(kx::print::TextPrintJob &job);

    // The summary that closes every sheet; none until one is given.
    void setResumo(Resumo resumo) { m_resumo = std::move(resumo); }
    void setProgresso(Progresso progresso) { m_progresso = std::move(progresso); }

    // Opens the job on its first page.
    void abre();
    // One sheet of the persons given, for the service taker (empty code for
    // none). The job's first sheet starts on its first page, every other one
    // on a page of its own.
    void Corpo(const QList<PessoaFolha> &pessoas, const MesFolha &mes, const TomadorFolha &tomador);
    int folhas() const { return m_folhas; }

    // The titles, from the current line.
    void tituloi();
    void titulom(const PessoaFolha &p);

    // For the summary: the page, the sheet in print and the widths.
    kx::print::TextPageLayout &pagina() { return m_pagina; }
    const OpcoesFolha &opcoes() const { return m_o; }
    const kx::payroll::recibo::EmpresaContraCheque &empresa() const { return m_empresa; }
    const QList<PessoaFolha> &pessoas() const { return *m_pessoas; }
    // The persons' figures, in the order of pessoas().
    const QList<FigurasPessoa> &figuras() const { return m_figuras; }
    const MesFolha &mes() const { return *m_mes; }
    const TomadorFolha &tomador() const { return m_tomador; }
    // The progress bar's percentage.
    void percentual(int p);
    // Writes after the margin on the current line and moves to the next.
    void escreve(const QString &texto);
    // The title line, the month and page part at `largura` characters.
    QString linhaTitulo(int largura) const;

private:
    void lista();
    void blocos();
    void progresso(int feitas);
    void novaPagina();

    kx::print::TextPrintJob &m_job;
    kx::print::TextPageLayout m_pagina;
    OpcoesFolha m_o;
    kx::payroll::recibo::EmpresaContraCheque m_empresa;
    Resumo m_resumo;
    Progresso m_progresso;
    const QList<PessoaFolha> *m_pessoas = nullptr;
    const MesFolha *m_mes = nullptr;
    QList<FigurasPessoa> m_figuras;
    TomadorFolha m_tomador;
    int m_folhas = 0;
    int m_linhasFolha = 0;
};

// The sheets of a print run, by class and service taker: the employees'
// sheets, then the contributors' when separated; with "Todos" service takers
// one sheet per taker. A sheet without rows is not printed.
struct ImpressaoFolha
{
    SelecaoFolha selecao;             // the class is set by the run
    QList<TomadorFolha> tomadores;    // of the month
    TomadorFolha escolhido;           // the grid's current one, for "Individual"
    std::function<QList<PessoaFolha>(const SelecaoFolha &)> abre;
    std::function<void(const TomadorFolha &, int percentual)> tomadorAtual;

    // The month's service takers and the selection read from the database.
    static ImpressaoFolha doBanco(Database *db, Transaction *tr, const SelecaoFolha &selecao);
    void executa(FolhaPagamentoTexto &folha, const MesFolha &mes) const;
};

} // namespace kx::payroll::folha
