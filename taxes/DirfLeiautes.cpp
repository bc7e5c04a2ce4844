#include "taxes/DirfLeiautes.h"

#include <array>
#include <map>

namespace kx::taxes::dirf {

namespace leiautes_dirf {

// One row per base year, newest first; the columns in the order of the
// struct.
const std::array<LeiauteDirf, 11> Leiautes{{
    // ano  id         emp tel  pf   pj   ip  meses pis    b      c-g    pens  prev   op5    0561 bpf  rtirf  >0     rio  0588 pl   inf  cpf  socio
    {2023, "B3VH8RQ", 'A', 'A', 'A', 'A', 'A', 'A', false, true,  true,  'A', false, true,  'A', 'A', true,  true,  'S', 'A', 'A', 'A', 'A', 'A'},
    {2022, "ARNZRXP", 'A', 'A', 'A', 'A', 'A', 'A', false, true,  true,  'A', false, true,  'A', 'A', false, true,  'S', 'A', 'A', 'A', 'A', 'A'},
    {2021, "XJFSFHB", 'A', 'A', 'A', 'A', 'A', 'A', true,  true,  true,  '-', false, true,  'B', 'B', false, true,  'N', 'A', 'B', 'A', 'A', 'A'},
    {2020, "VR4QLM8", 'A', 'A', 'A', 'A', 'A', 'A', true,  true,  true,  '-', false, true,  'B', 'B', false, true,  'N', 'A', 'B', 'A', 'A', 'A'},
    {2019, "AT65HD8", 'A', 'A', 'B', 'A', 'A', 'A', true,  false, true,  '-', false, false, 'C', 'B', false, true,  'N', 'A', 'B', 'A', 'A', 'A'},
    {2018, "T17BS45", 'A', 'A', 'B', 'A', 'A', 'A', true,  false, false, '-', false, false, 'D', 'B', false, true,  '-', 'A', 'B', 'B', 'A', 'A'},
    {2017, "Q84FV63", 'A', 'A', 'B', 'A', 'A', 'A', true,  false, false, '-', false, false, 'D', 'B', false, true,  '-', 'A', 'B', 'B', 'A', 'A'},
    {2016, "P49VS72", 'B', 'A', 'C', 'B', 'B', 'B', true,  false, false, '-', false, false, 'E', 'C', true,  true,  '-', 'A', 'C', 'C', 'B', 'B'},
    {2015, "M1LB5V2", 'B', 'A', 'C', 'C', '-', 'B', true,  false, false, 'B', false, false, 'F', 'C', false, false, '-', 'B', '-', 'C', 'B', 'B'},
    {2014, "F8UCL6S", 'B', 'B', 'C', 'D', '-', 'B', true,  false, false, 'B', true,  false, 'F', 'C', false, false, '-', 'B', '-', '-', 'B', 'B'},
    {2013, "7C2DE7J", 'B', 'B', 'C', 'D', '-', 'B', true,  false, false, 'B', true,  false, 'F', 'C', false, false, '-', 'B', '-', '-', 'B', 'B'},
}};

} // namespace leiautes_dirf

using namespace leiautes_dirf;

const LeiauteDirf *leiauteDirf(const QString &ano)
{
    for (const LeiauteDirf &l : Leiautes)
        if (ano == QString::number(l.ano))
            return &l;
    return nullptr;
}

const LeiauteDirf &leiauteDirf(int ano)
{
    for (const LeiauteDirf &l : Leiautes)
        if (l.ano == ano)
            return l;
    return Leiautes.front();
}

const TabelaRegras &regras0561(const LeiauteDirf &l)
{
    static const std::map<int, TabelaRegras> tabelas = [] {
        std::map<int, TabelaRegras> t;
        for (const LeiauteDirf &x : Leiautes)
            t.emplace(x.ano, regrasDirf0561(Variante0561{x.indenizacoes, x.outrosIsentos, x.pensao, x.planoPrevidencia}));
        return t;
    }();
    return tabelas.at(l.ano);
}

} // namespace kx::taxes::dirf
