#include "esocial/events/S2260.h"

#include "esocial/model/GrupoXml.h"

namespace kx::esocial {

namespace s2260 {

using kx::xml::fkDate;
using kx::xml::fkText;
using Ev = TEvtConvInterm;

const ElementoXml<Ev, Tjornada> kJornada[] = {
    {"codHorContrat", fkText, 1, 30, 0, [](const Ev &, const Tjornada &r) -> QVariant { return r.codHorContrat; }},
    {"dscJornada", fkText, 1, 999, 0, [](const Ev &, const Tjornada &r) -> QVariant { return r.dscJornada; }},
};

const ElementoXml<Ev, TlocalTrab> kLocalTrab[] = {
    {"indLocal", fkText, 1, 1, 1, [](const Ev &, const TlocalTrab &r) -> QVariant { return r.indLocal; }},
    {"localTrabInterm", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, veS01_02_00,
     [](Ev &e, const TlocalTrab &r) { e.WriteLocalTrabInterm(r.localTrabInterm()); }},
};

using CI = TInfoConvInterm;
const ElementoXml<Ev, CI> kInfoConvInterm[] = {
    {"codConv", fkText, 1, 30, 1, [](const Ev &, const CI &r) -> QVariant { return r.codConv; }},
    {"dtInicio", fkDate, 10, 10, 1, [](const Ev &, const CI &r) -> QVariant { return r.dtInicio; }},
    {"dtFim", fkDate, 10, 10, 1, [](const Ev &, const CI &r) -> QVariant { return r.dtFim; }},
    {"dtPrevPgto", fkDate, 10, 10, 1, [](const Ev &, const CI &r) -> QVariant { return r.dtPrevPgto; }, nullptr, ve02_04_02},
    {"jornada", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, veS01_02_00,
     [](Ev &e, const CI &r) { EscreveGrupo(e, QStringLiteral("jornada"), kJornada, r.jornada()); }},
    {"localTrab", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, veS01_02_00,
     [](Ev &e, const CI &r) { EscreveGrupo(e, QStringLiteral("localTrab"), kLocalTrab, r.localTrab()); }},
};

} // namespace s2260

bool TEvtConvInterm::BuildXml()
{
    return GerarEvento(teS2260, QStringLiteral("evtConvInterm"), ideEmpregador().nrInsc, [this] {
        WriteIdeEvento2(ideEvento(), true, true, false);
        WriteIdeEmpregador(ideEmpregador());
        WriteIdeVinculo2(ideVinculo(), true);
        EscreveGrupo(*this, QStringLiteral("infoConvInterm"), s2260::kInfoConvInterm, infoConvInterm());
    });
}

} // namespace kx::esocial
