#include "esocial/events/S1030.h"

#include "esocial/events/EventoTabela.h"
#include "esocial/model/GrupoXml.h"

namespace kx::esocial {

namespace s1030 {

using kx::xml::fkDate;
using kx::xml::fkText;
using Ev = TEvtTabCargo;

const ElementoXml<Ev, TIdeCargo> kIdeCargo[] = {
    {"codCargo", fkText, 1, 30, 1, [](const Ev &, const TIdeCargo &r) -> QVariant { return r.codCargo; }},
    {"iniValid", fkText, 7, 7, 1, [](const Ev &, const TIdeCargo &r) -> QVariant { return r.iniValid; }},
    {"fimValid", fkText, 7, 7, 0, [](const Ev &, const TIdeCargo &r) -> QVariant { return r.fimValid; }},
};

const ElementoXml<Ev, TLeiCargo> kLeiCargo[] = {
    {"nrLei", fkText, 1, 12, 1, [](const Ev &, const TLeiCargo &r) -> QVariant { return r.nrLei; }},
    {"dtLei", fkDate, 10, 10, 1, [](const Ev &, const TLeiCargo &r) -> QVariant { return r.dtLei; }},
};

const ElementoXml<Ev, TCargoPublico> kCargoPublico[] = {
    {"acumCargo", fkText, 1, 1, 1, [](const Ev &, const TCargoPublico &r) -> QVariant { return AcumCargoParaTexto(r.acumCargo); }},
    {"contagemEsp", fkText, 1, 1, 1,
     [](const Ev &, const TCargoPublico &r) -> QVariant { return ContagemEspParaTexto(r.contagemEsp); }},
    {"dedicExcl", fkText, 1, 1, 1, [](const Ev &, const TCargoPublico &r) -> QVariant { return SimNaoParaTexto(r.dedicExcl); }},
    {"leiCargo", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, veS01_02_00,
     [](Ev &e, const TCargoPublico &r) { EscreveGrupo(e, QStringLiteral("leiCargo"), kLeiCargo, r.leiCargo()); }},
};

const ElementoXml<Ev, TDadosCargo> kDadosCargo[] = {
    {"nmCargo", fkText, 1, 100, 1, [](const Ev &, const TDadosCargo &r) -> QVariant { return r.nmCargo; }},
    {"codCBO", fkText, 1, 6, 1, [](const Ev &, const TDadosCargo &r) -> QVariant { return r.codCBO; }},
    {"cargoPublico", fkText, 0, 0, 0, nullptr, [](const Ev &, const TDadosCargo &r) { return r.HasCargoPublico(); },
     ve02_04_01, veS01_02_00,
     [](Ev &e, const TDadosCargo &r) { EscreveGrupo(e, QStringLiteral("cargoPublico"), kCargoPublico, r.cargoPublico.get()); }},
};

} // namespace s1030

bool TEvtTabCargo::BuildXml()
{
    return GerarEvento(teS1030, QStringLiteral("evtTabCargo"), ideEmpregador().nrInsc, [this] {
        EscreveEventoDeTabela(
            *this, Operation, ideEvento(), ideEmpregador(), QStringLiteral("infoCargo"),
            [this] { EscreveGrupo(*this, QStringLiteral("ideCargo"), s1030::kIdeCargo, infoCargo().ideCargo()); },
            [this] { EscreveGrupo(*this, QStringLiteral("dadosCargo"), s1030::kDadosCargo, infoCargo().dadosCargo()); },
            [this] { return NovaValidadeDe(infoCargo()); });
    });
}

} // namespace kx::esocial
