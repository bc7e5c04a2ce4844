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

// Registers the payroll events' builders in the form's builder table.
void registraConstrutoresFolha();

} // namespace kx::esocial
