#include "esocial/events/S3000.h"

#include "esocial/model/GrupoXml.h"

namespace kx::esocial {

namespace s3000 {

using kx::xml::fkText;
using Ev = TEvtExclusao;

enum class Periodo { nenhum, comApuracao, soPeriodo };

// The groups that name what the excluded kind was about.
struct GruposDaExclusao {
    bool trabalhador;
    Periodo periodo;
};

GruposDaExclusao gruposDe(TTipoEvento tipo)
{
    switch (tipo) {
    case teS1200:
    case teS1202:
    case teS1207:
        return {true, Periodo::comApuracao};
    case teS1210:
        return {true, Periodo::soPeriodo};
    case teS1220:
    case teS1250:
    case teS1260:
    case teS1270:
        return {false, Periodo::soPeriodo};
    case teS1280:
    case teS1300:
        return {false, Periodo::comApuracao};
    case teS8299:
        return {true, Periodo::nenhum};
    default:
        // The worker events, from S-2190 to S-2420 in the kinds' order.
        return {tipo >= teS2190 && tipo <= teS2420, Periodo::nenhum};
    }
}

using IE = TInfoExclusao;
const ElementoXml<Ev, IE> kInfoExclusao[] = {
    {"tpEvento", fkText, 1, 6, 1, [](const Ev &, const IE &r) -> QVariant { return TipoEventoParaTexto(r.tpEvento); }},
    {"nrRecEvt", fkText, 1, 40, 1, [](const Ev &, const IE &r) -> QVariant { return r.nrRecEvt; }},
    {"ideTrabalhador", fkText, 0, 0, 0, nullptr, [](const Ev &, const IE &r) { return gruposDe(r.tpEvento).trabalhador; },
     ve02_04_01, veS01_02_00, [](Ev &e, const IE &r) { e.WriteIdeTrabalhador(r.ideTrabalhador(), true); }},
    {"ideFolhaPagto", fkText, 0, 0, 0, nullptr,
     [](const Ev &, const IE &r) { return gruposDe(r.tpEvento).periodo == Periodo::comApuracao; }, ve02_04_01, veS01_02_00,
     [](Ev &e, const IE &r) { e.WriteIdeFolhaPagto(r.ideFolhaPagto()); }},
    {"ideFolhaPagto", fkText, 0, 0, 0, nullptr,
     [](const Ev &, const IE &r) { return gruposDe(r.tpEvento).periodo == Periodo::soPeriodo; }, ve02_04_01, veS01_02_00,
     [](Ev &e, const IE &r) { e.WriteIdeFolhaPagto2(r.ideFolhaPagto()); }},
};

} // namespace s3000

bool TEvtExclusao::BuildXml()
{
    return GerarEvento(teS3000, QStringLiteral("evtExclusao"), ideEmpregador().nrInsc, [this] {
        WriteIdeEvento(ideEvento());
        WriteIdeEmpregador(ideEmpregador());
        EscreveGrupo(*this, QStringLiteral("infoExclusao"), s3000::kInfoExclusao, infoExclusao());
    });
}

} // namespace kx::esocial
