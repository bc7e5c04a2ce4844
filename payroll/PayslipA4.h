#pragma once

#include "payroll/PayslipText.h"
#include "platform/report/ReportDocument.h"

#include <QDate>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class Database;
class Dataset;
class Transaction;

// The A4 pay slip: two identical copies of the receipt on each page, the
// second 547 units below the first, with the company head, the employee,
// 19 item slots, notes, totals, net pay and the six bases. A slip whose
// lines do not fit goes on to further pages ("Continua..." /
// "Continuação..."); the totals and bases stand on its last page.
namespace kx::payroll::recibo {

inline constexpr int SlotsA4 = 19;
inline constexpr double SegundaViaA4 = 547; // the second copy, this much lower

// The working company as the A4 slip shows it.
struct EmpresaA4
{
    EmpresaContraCheque cadastro;
    QString inscricaoEstadual;
    QImage logotipo;

    // "end, num - compl - bairro - cidade/UF", each part trimmed.
    QString textoEndereco() const;
};
EmpresaA4 empresaA4DoCadastro(const Dataset &empresa);

// One item slot: a result line, or "Continua..." / "Continuação..." in the
// description.
struct SlotA4
{
    QString codigo, descricao, referencia, vencimento, desconto;
};

// The figures at the foot of the slip's last page.
struct RodapeA4
{
    QStringList notas;
    QString totalVencimentos, totalDescontos, liquido;
    QString bases[6]; // salary base, INSS, FGTS base, FGTS, IRRF base, bracket
};

// The head of both copies.
struct CabecalhoA4
{
    QString razaoSocial, endereco, cnpj, inscricao;
    QString rotuloTomador, tomador; // hidden when the text is empty
    QString mesReferencia;          // "Março/2024"
    QString empregado, mat, cbo, cargo, ctps, admissao;
    QImage logotipo;
    bool comLogo = false;
};

struct PaginaA4
{
    QList<SlotA4> vagas = QList<SlotA4>(SlotsA4);
    bool comRodape = false; // only the slip's last page
    RodapeA4 rodape;
};

// Amounts as the slip prints them: 1.234,56, at most 14 characters.
QString valorA4(double v);

// The lines in the slots: the first line of a slip or of a continuation
// page in slot 1 (2 after "Continuação..."), the next one slot lower, or
// two when the column changes. Slot 19 takes a line only on a slip of at
// most 18 lines, and only its last; any line that would pass it, blank slot
// included, goes on to a new page. A line whose item is missing prints its
// code and value in the deductions column.
QList<PaginaA4> distribuiLinhas(const QList<LinhaResultado> &linhas, const TabelaItens &itens);

// The bases, totals and IRRF bracket of one slip.
struct FigurasA4
{
    FigurasFolha figuras; // bases already less absences (and the 13th advance)
    double salarioBase = 0;
    double fgtsMes = 0;
    QString faixaIrrf = QStringLiteral("0,00");
    double baseFgts() const { return figuras.baseFgts > 0 ? figuras.baseFgts : 0; }
};
FigurasA4 figurasA4(const EmpregadoContraCheque &e, const QList<LinhaResultado> &linhas,
                    const QList<EntradaMes> &entradas, const TabelaItens &itens, const TabelaPisos &pisos,
                    double aliquotaFgtsMes);

// The notes block: bank account, agreement, birthday, the one-time notes.
QStringList notasA4(const EmpregadoContraCheque &e, const OpcoesContraCheque &o, const QDate &periodo);

// The service taker of the last input, or the cost centre when the company
// keeps its employees by sector; the caption goes with it.
void tomadorA4(CabecalhoA4 &c, const EmpresaA4 &empresa, const EmpregadoContraCheque &e,
               const QList<EntradaMes> &entradas);

CabecalhoA4 cabecalhoA4(const EmpresaA4 &empresa, const EmpregadoContraCheque &e, const QDate &periodo,
                        bool comLogo);

// One slip's pages, figures at the foot of the last.
QList<PaginaA4> paginasContraChequeA4(const EmpregadoContraCheque &e, const QList<LinhaResultado> &linhas,
                                      const QList<EntradaMes> &entradas, const TabelaItens &itens,
                                      const TabelaPisos &pisos, double aliquotaFgtsMes,
                                      const OpcoesContraCheque &o, const QDate &periodo);

// Draws one page: frames, fixed texts and fields of both copies, the cut
// line between them.
void desenhaPaginaA4(kx::report::ReportDocument &doc, const CabecalhoA4 &c, const PaginaA4 &p);

// The types of the result lines of a kind: "Mensal" takes "M", "P" and "S".
QStringList tiposA4(int tipo);
// One employee's result lines of the kind in the period, by type and item.
kx::data::ConsultaSql consultaLinhasA4(int empresa, const QString &mat, const QDate &inicio, const QDate &fim,
                                       int tipo);
// One employee's month inputs in the period, by item.
kx::data::ConsultaSql consultaEntradasA4(int empresa, const QString &mat, const QDate &inicio, const QDate &fim);

struct ParametrosA4
{
    int codEmpresa = 0;
    EmpresaA4 empresa;
    bool comLogo = false;
    int tipo = SemTipo;
    OpcoesContraCheque opcoes; // competencia: the first day of the competence
};

// The run: each employee's slip of the competence, or one employee's slips
// from the admission month to the competence, one per month with lines.
class ContraChequeA4
{
public:
    ContraChequeA4(Database *db, Transaction *tr, const ParametrosA4 &p);

    // The employee's slip of the month (first day given); false when he has
    // no line of the kind in it.
    bool imprime(const EmpregadoContraCheque &e, const QDate &mes);
    // Every month from the admission to the competence, `aCadaMes` after
    // each; slips printed.
    int imprimeDesdeAdmissao(const EmpregadoContraCheque &e, const std::function<void()> &aCadaMes = {});
    // The months from the admission's to the competence's, both included.
    int mesesDesdeAdmissao(const EmpregadoContraCheque &e) const;

    const kx::report::ReportDocument &documento() const { return m_doc; }
    // Employees with at least one slip, once each, in order.
    const QStringList &impressos() const { return m_impressos; }
    // Their notes as printed, in the same order.
    const QList<NotasImpressas> &notasImpressas() const { return m_notas; }
    // "mat - name: item code" of lines whose item is missing.
    const QStringList &itensAusentes() const { return m_ausentes; }

private:
    Database *m_db;
    Transaction *m_tr;
    ParametrosA4 m_p;
    TabelaItens m_itens;
    TabelaPisos m_pisos;
    kx::report::ReportDocument m_doc;
    QStringList m_impressos;
    QList<NotasImpressas> m_notas;
    QStringList m_ausentes;
};

} // namespace kx::payroll::recibo
