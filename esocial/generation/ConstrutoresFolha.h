#pragma once

#include "esocial/generation/ConstrutoreSocial.h"
#include "esocial/generation/FolhaeSocial.h"

namespace kx::esocial {

// S-1200: each chosen employee's stored result lines of the competence, one
// demonstrative per calculation type; with an earlier month filled in, the
// complementary termination of those dismissed since then as remuneration
// of that earlier period.
class TConstrutorS1200 : public TConstrutoreSocial
{
public:
    void gera(TGeracaoeSocial &geracao) override;
};

// S-2299: each chosen employee's dismissal with its termination lines (or,
// with an earlier month, its complementary termination lines).
class TConstrutorS2299 : public TConstrutoreSocial
{
public:
    void gera(TGeracaoeSocial &geracao) override;
};

// A payment of S-1210: the demonstrative it settles and its net.
struct PagamentoFolha
{
    QString ideDmDev;
    QDate dtPgto;
    int tpPgto = 1; // 1 remuneration, 2 termination
    QString perRef;
    kx::Money liquido;
};

// The complementary termination paid in the competence, with the origin the
// user gave it.
struct ComplementarPaga
{
    QList<LinhaResultado> linhas;
    QDate demissao;
    int tpPgto = 1;
};

// An employee's payments of the lines paid in the competence: vacation, each
// monthly demonstrative (the 13th salary on its own in December), the
// termination and the complementary termination; only nets above zero.
QList<PagamentoFolha> pagamentosDoEmpregado(const QList<LinhaResultado> &linhas, bool dezembro,
                                            const std::optional<ComplementarPaga> &complementar);

// S-1210: what each chosen employee was paid in the competence.
class TConstrutorS1210 : public TConstrutoreSocial
{
public:
    void gera(TGeracaoeSocial &geracao) override;
};

// S-1299: the closing of the periodic events; the payroll month is closed
// when the government accepts it, if the office confirmed it.
class TConstrutorS1299 : public TConstrutoreSocial
{
public:
    void gera(TGeracaoeSocial &geracao) override;
};

// S-1298: the reopening; the payroll month opens again when the government
// accepts it, if the office asked for it.
class TConstrutorS1298 : public TConstrutoreSocial
{
public:
    void gera(TGeracaoeSocial &geracao) override;
};

// What choosing S-1299 ticks: "Tem Remun?" when the company or a branch (same
// first ten characters of the document) has active employees' lines of the
// competence, "Tem Pagto?" when they were paid in it and the company's
// regime and group declare payments from that month. Nothing without
// movement; no payment for the 13th salary.
struct PreVerificacaoFechamento
{
    bool temRemun = false;
    bool temPagto = false;
};
PreVerificacaoFechamento preVerificaFechamento(TDM &dm, int empresa, const TEstadoeSocial &estado);

// The month's flag the accepted closing or reopening asked for: the
// competence's row (made on its last day when missing) gets it.
void aplicaFolhaDoRecibo(TDM &dm, int empresa, const TEstadoeSocial &estado);

// The revenue that splits a concurrent-activities company's contribution:
// sales less their cancelled amounts plus services rendered, and the
// services of Annex IV.
struct ReceitasAtividadeConcomitante
{
    kx::Money anexoIV, total;
    // The whole part of Annex IV over the total, in percent; 0 without
    // revenue.
    int fatorProposto() const;
};
ReceitasAtividadeConcomitante receitasDoPeriodo(TDM &dm, int empresa, const QDate &inicio, const QDate &fim);

// S-1280: the payroll exoneration and the concurrent-activities factor.
class TConstrutorS1280 : public TConstrutoreSocial
{
public:
    void gera(TGeracaoeSocial &geracao) override;
};

// Registers the payroll events' builders in the form's builder table.
void registraConstrutoresFolha();

} // namespace kx::esocial
