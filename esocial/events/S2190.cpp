#include "esocial/events/S2190.h"

#include "esocial/model/GrupoXml.h"

namespace kx::esocial {

namespace s2190 {

using kx::xml::fkDate;
using kx::xml::fkDecimal2;
using kx::xml::fkInteger;
using kx::xml::fkText;
using Ev = TEvtAdmPrelim;

const ElementoXml<Ev, TinfoRegCTPS> kInfoRegCTPS[] = {
    {"CBOCargo", fkText, 6, 6, 1, [](const Ev &, const TinfoRegCTPS &r) -> QVariant { return r.CBOCargo; }},
    {"vrSalFx", fkDecimal2, 1, 14, 1, [](const Ev &, const TinfoRegCTPS &r) -> QVariant { return r.vrSalFx; }},
    {"undSalFixo", fkText, 1, 1, 1, [](const Ev &, const TinfoRegCTPS &r) -> QVariant { return UndSalFixoParaTexto(r.undSalFixo); }},
    {"tpContr", fkText, 1, 1, 1, [](const Ev &, const TinfoRegCTPS &r) -> QVariant { return TpContrParaTexto(r.tpContr); }},
    // An open-ended contract has no end date.
    {"dtTerm", fkDate, 10, 10, 0, [](const Ev &, const TinfoRegCTPS &r) -> QVariant { return r.dtTerm; }},
};

const ElementoXml<Ev, TInfoRegPrelim> kInfoRegPrelim[] = {
    {"cpfTrab", fkText, 11, 11, 1, [](const Ev &, const TInfoRegPrelim &r) -> QVariant { return r.cpfTrab; }},
    {"dtNascto", fkDate, 10, 10, 1, [](const Ev &, const TInfoRegPrelim &r) -> QVariant { return r.dtNascto; }},
    {"dtAdm", fkDate, 10, 10, 1, [](const Ev &, const TInfoRegPrelim &r) -> QVariant { return r.dtAdm; }},
    {"matricula", fkText, 1, 30, 1, [](const Ev &, const TInfoRegPrelim &r) -> QVariant { return r.matricula; }, nullptr,
     kDesdeS1},
    {"codCateg", fkInteger, 1, 3, 1, [](const Ev &, const TInfoRegPrelim &r) -> QVariant { return r.codCateg; }, nullptr,
     kDesdeS1},
    {"natAtividade", fkText, 1, 1, 1,
     [](const Ev &, const TInfoRegPrelim &r) -> QVariant { return NatAtividadeParaTexto(r.natAtividade); },
     [](const Ev &, const TInfoRegPrelim &r) { return int(r.natAtividade) != 0; }, kDesdeS1},
    {"infoRegCTPS", fkText, 0, 0, 0, nullptr,
     [](const Ev &, const TInfoRegPrelim &r) { return !r.infoRegCTPS().CBOCargo.isEmpty(); }, kDesdeS1, veS01_02_00,
     [](Ev &e, const TInfoRegPrelim &r) { EscreveGrupo(e, QStringLiteral("infoRegCTPS"), kInfoRegCTPS, r.infoRegCTPS()); }},
};

} // namespace s2190

bool TEvtAdmPrelim::BuildXml()
{
    return GerarEvento(teS2190, QStringLiteral("evtAdmPrelim"), ideEmpregador().nrInsc, [this] {
        // The 02 layouts had no rectification of a preliminary admission.
        if (LayoutVersion <= kAteS0205)
            WriteIdeEvento(ideEvento());
        else
            WriteIdeEvento2(ideEvento(), true, true, false);
        WriteIdeEmpregador(ideEmpregador());
        EscreveGrupo(*this, QStringLiteral("infoRegPrelim"), s2190::kInfoRegPrelim, infoRegPrelim());
    });
}

} // namespace kx::esocial
