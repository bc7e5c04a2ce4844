#include "esocial/events/S1050.h"

#include "esocial/events/EventoTabela.h"
#include "esocial/model/GrupoXml.h"

namespace kx::esocial {

namespace s1050 {

using kx::xml::fkText;
using Ev = TEvtTabHorTur;

const ElementoXml<Ev, TideHorContratual> kIdeHorContratual[] = {
    {"codHorContrat", fkText, 1, 30, 1, [](const Ev &, const TideHorContratual &r) -> QVariant { return r.codHorContrat; }},
    {"iniValid", fkText, 7, 7, 1, [](const Ev &, const TideHorContratual &r) -> QVariant { return r.iniValid; }},
    {"fimValid", fkText, 7, 7, 0, [](const Ev &, const TideHorContratual &r) -> QVariant { return r.fimValid; }},
};

const ElementoXml<Ev, TDadosHorContratual> kDadosHorContratual[] = {
    {"hrEntr", fkText, 4, 4, 1, [](const Ev &, const TDadosHorContratual &r) -> QVariant { return r.hrEntr; }},
    {"hrSaida", fkText, 4, 4, 1, [](const Ev &, const TDadosHorContratual &r) -> QVariant { return r.hrSaida; }},
    // A text, so a day of 0 minutes is written and not taken for empty.
    {"durJornada", fkText, 1, 4, 1,
     [](const Ev &, const TDadosHorContratual &r) -> QVariant { return QString::number(r.durJornada); }},
    {"perHorFlexivel", fkText, 1, 1, 1,
     [](const Ev &, const TDadosHorContratual &r) -> QVariant { return SimNaoParaTexto(r.perHorFlexivel); }},
};

} // namespace s1050

bool TEvtTabHorTur::BuildXml()
{
    return GerarEvento(teS1050, QStringLiteral("evtTabHorTur"), ideEmpregador().nrInsc, [this] {
        EscreveEventoDeTabela(
            *this, Operation, ideEvento(), ideEmpregador(), QStringLiteral("infoHorContratual"),
            [this] {
                EscreveGrupo(*this, QStringLiteral("ideHorContratual"), s1050::kIdeHorContratual,
                             infoHorContratual().ideHorContratual());
            },
            [this] {
                EscreveGrupo(*this, QStringLiteral("dadosHorContratual"), s1050::kDadosHorContratual,
                             infoHorContratual().dadosHorContratual());
            },
            [this] { return NovaValidadeDe(infoHorContratual()); });
    });
}

} // namespace kx::esocial
