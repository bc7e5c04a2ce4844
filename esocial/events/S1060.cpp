#include "esocial/events/S1060.h"

#include "esocial/events/EventoTabela.h"
#include "esocial/model/GrupoXml.h"

namespace kx::esocial {

namespace s1060 {

using kx::xml::fkText;
using Ev = TEvtTabAmbiente;

const ElementoXml<Ev, TIdeAmbiente> kIdeAmbiente[] = {
    {"codAmb", fkText, 1, 30, 1, [](const Ev &, const TIdeAmbiente &r) -> QVariant { return r.codAmb; }},
    {"iniValid", fkText, 7, 7, 1, [](const Ev &, const TIdeAmbiente &r) -> QVariant { return r.iniValid; }},
    {"fimValid", fkText, 7, 7, 0, [](const Ev &, const TIdeAmbiente &r) -> QVariant { return r.fimValid; }},
};

const ElementoXml<Ev, TDadosAmbiente> kDadosAmbiente[] = {
    {"nmAmb", fkText, 1, 100, 1, [](const Ev &, const TDadosAmbiente &r) -> QVariant { return r.nmAmb; }},
    {"dscAmb", fkText, 1, 8000, 1, [](const Ev &, const TDadosAmbiente &r) -> QVariant { return r.dscAmb; }},
    {"localAmb", fkText, 1, 1, 1, [](const Ev &, const TDadosAmbiente &r) -> QVariant { return LocalAmbParaTexto(r.localAmb); }},
    {"tpInsc", fkText, 1, 1, 0, [](const Ev &, const TDadosAmbiente &r) -> QVariant { return TpInscricaoParaTexto(r.tpInsc); }},
    {"nrInsc", fkText, 1, 15, 0, [](const Ev &, const TDadosAmbiente &r) -> QVariant { return r.nrInsc; }},
    {"codLotacao", fkText, 1, 30, 0, [](const Ev &, const TDadosAmbiente &r) -> QVariant { return r.codLotacao; }},
};

} // namespace s1060

bool TEvtTabAmbiente::BuildXml()
{
    return GerarEvento(teS1060, QStringLiteral("evtTabAmbiente"), ideEmpregador().nrInsc, [this] {
        EscreveEventoDeTabela(
            *this, Operation, ideEvento(), ideEmpregador(), QStringLiteral("infoAmbiente"),
            [this] { EscreveGrupo(*this, QStringLiteral("ideAmbiente"), s1060::kIdeAmbiente, infoAmbiente().ideAmbiente()); },
            [this] { EscreveGrupo(*this, QStringLiteral("dadosAmbiente"), s1060::kDadosAmbiente, infoAmbiente().dadosAmbiente()); },
            [this] { return NovaValidadeDe(infoAmbiente()); });
    });
}

} // namespace kx::esocial
