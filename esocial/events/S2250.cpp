#include "esocial/events/S2250.h"

#include "esocial/model/GrupoXml.h"

namespace kx::esocial {

namespace s2250 {

using kx::xml::fkDate;
using kx::xml::fkText;
using Ev = TEvtAvPrevio;

const ElementoXml<Ev, TDetAvPrevio> kDetAvPrevio[] = {
    {"dtAvPrv", fkDate, 10, 10, 1, [](const Ev &, const TDetAvPrevio &r) -> QVariant { return r.dtAvPrv; }},
    {"dtPrevDeslig", fkDate, 10, 10, 1, [](const Ev &, const TDetAvPrevio &r) -> QVariant { return r.dtPrevDeslig; }},
    {"observacao", fkText, 1, 255, 0, [](const Ev &, const TDetAvPrevio &r) -> QVariant { return r.observacao; }},
};

const ElementoXml<Ev, TCancAvPrevio> kCancAvPrevio[] = {
    {"dtCancAvPrv", fkDate, 10, 10, 1, [](const Ev &, const TCancAvPrevio &r) -> QVariant { return r.dtCancAvPrv; }},
    {"observacao", fkText, 1, 255, 0, [](const Ev &, const TCancAvPrevio &r) -> QVariant { return r.observacao; }},
};

const ElementoXml<Ev, TInfoAvPrevio> kInfoAvPrevio[] = {
    {"detAvPrevio", fkText, 0, 0, 0, nullptr,
     [](const Ev &, const TInfoAvPrevio &r) { return DataInformada(r.detAvPrevio().dtAvPrv); }, ve02_04_01, veS01_02_00,
     [](Ev &e, const TInfoAvPrevio &r) { EscreveGrupo(e, QStringLiteral("detAvPrevio"), kDetAvPrevio, r.detAvPrevio()); }},
    {"cancAvPrevio", fkText, 0, 0, 0, nullptr,
     [](const Ev &, const TInfoAvPrevio &r) { return DataInformada(r.cancAvPrevio().dtCancAvPrv); }, ve02_04_01, veS01_02_00,
     [](Ev &e, const TInfoAvPrevio &r) { EscreveGrupo(e, QStringLiteral("cancAvPrevio"), kCancAvPrevio, r.cancAvPrevio()); }},
};

} // namespace s2250

bool TEvtAvPrevio::BuildXml()
{
    return GerarEvento(teS2250, QStringLiteral("evtAvPrevio"), ideEmpregador().nrInsc, [this] {
        WriteIdeEvento2(ideEvento(), true, true, false);
        WriteIdeEmpregador(ideEmpregador());
        WriteIdeVinculo2(ideVinculo(), true);
        EscreveGrupo(*this, QStringLiteral("infoAvPrevio"), s2250::kInfoAvPrevio, infoAvPrevio());
    });
}

} // namespace kx::esocial
