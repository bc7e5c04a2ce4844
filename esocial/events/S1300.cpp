#include "esocial/events/S1300.h"

#include "esocial/model/GrupoXml.h"

namespace kx::esocial {

namespace s1300 {

using kx::xml::fkDecimal2;
using kx::xml::fkText;
using Ev = TEvtContrSindPatr;

const ElementoXml<Ev, TContribSindItem> kContribSind[] = {
    {"cnpjSindic", fkText, 14, 14, 1, [](const Ev &, const TContribSindItem &r) -> QVariant { return r.cnpjSindic; }},
    {"vlrContribSind", fkDecimal2, 1, 14, 1,
     [](const Ev &, const TContribSindItem &r) -> QVariant { return r.vlrContribSind; }},
};

} // namespace s1300

bool TEvtContrSindPatr::BuildXml()
{
    return GerarEvento(teS1300, QStringLiteral("evtContrSindPatr"), ideEmpregador().nrInsc, [this] {
        WriteIdeEvento3(ideEvento(), true, true, true);
        WriteIdeEmpregador(ideEmpregador());
        EscreveLista(*this, QStringLiteral("contribSind"), s1300::kContribSind, contribSind(), 999,
                     QStringLiteral("Lista de Contribuição Sindical"));
    });
}

} // namespace kx::esocial
