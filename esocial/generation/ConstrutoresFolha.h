#pragma once

#include "esocial/generation/ConstrutoreSocial.h"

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

// Registers the payroll events' builders in the form's builder table.
void registraConstrutoresFolha();

} // namespace kx::esocial
