#include "esocial/events/S2306.h"

#include "esocial/events/GruposSemVinculo.h"
#include "esocial/model/GrupoXml.h"

namespace kx::esocial {

namespace s2306 {

using kx::xml::fkDate;
using kx::xml::fkInteger;
using kx::xml::fkText;
using Ev = TEvtTSVAltContr;

const ElementoXml<Ev, TinfoMandEletS2306> kInfoMandElet[] = {
    {"indRemunCargo", fkText, 1, 1, 0,
     [](const Ev &, const TinfoMandEletS2306 &r) -> QVariant { return SimNaoFacultativoParaTexto(r.indRemunCargo); }},
    {"tpRegPrev", fkText, 1, 1, 1,
     [](const Ev &, const TinfoMandEletS2306 &r) -> QVariant { return TpRegPrevParaTexto(r.tpRegPrev); }},
};

const ElementoXml<Ev, TinfoDirSindS2306> kInfoDirigenteSindical[] = {
    {"tpRegPrev", fkText, 1, 1, 1,
     [](const Ev &, const TinfoDirSindS2306 &r) -> QVariant { return TpRegPrevFacultativoParaTexto(r.tpRegPrev); }},
};

const ElementoXml<Ev, TinfoTrabCedidoS2306> kInfoTrabCedido[] = {
    {"tpRegPrev", fkInteger, 1, 1, 1,
     [](const Ev &, const TinfoTrabCedidoS2306 &r) -> QVariant { return TpRegPrevFacultativoParaTexto(r.tpRegPrev); }},
};

// The official S-1.2 schema orders the union and lending groups before the
// mandate.
using IC = TinfoComplementaresS2306;
const ElementoXml<Ev, IC> kInfoComplementares[] = {
    {"cargoFuncao", fkText, 0, 0, 0, nullptr, [](const Ev &, const IC &r) { return CargoFuncaoInformado(r.cargoFuncao()); },
     ve02_04_01, veS01_02_00, [](Ev &e, const IC &r) { EscreveCargoFuncaoSemVinculo(e, r.cargoFuncao()); }},
    {"remuneracao", fkText, 0, 0, 0, nullptr, [](const Ev &, const IC &r) { return r.remuneracao().vrSalFx > 0; }, ve02_04_01,
     veS01_02_00, [](Ev &e, const IC &r) { EscreveRemuneracaoSemVinculo(e, r.remuneracao()); }},
    {"infoDirigenteSindical", fkText, 0, 0, 0, nullptr,
     [](const Ev &, const IC &r) { return int(r.infoDirigenteSindical().tpRegPrev) != 0; }, kDesdeS1, veS01_02_00,
     [](Ev &e, const IC &r) {
         EscreveGrupo(e, QStringLiteral("infoDirigenteSindical"), kInfoDirigenteSindical, r.infoDirigenteSindical());
     }},
    {"infoTrabCedido", fkText, 0, 0, 0, nullptr, [](const Ev &, const IC &r) { return int(r.infoTrabCedido().tpRegPrev) != 0; },
     kDesdeS1, veS01_02_00,
     [](Ev &e, const IC &r) { EscreveGrupo(e, QStringLiteral("infoTrabCedido"), kInfoTrabCedido, r.infoTrabCedido()); }},
    {"infoMandElet", fkText, 0, 0, 0, nullptr, [](const Ev &, const IC &r) { return int(r.infoMandElet().indRemunCargo) != 0; },
     kDesdeS1, veS01_02_00,
     [](Ev &e, const IC &r) { EscreveGrupo(e, QStringLiteral("infoMandElet"), kInfoMandElet, r.infoMandElet()); }},
    {"infoEstagiario", fkText, 0, 0, 0, nullptr, [](const Ev &, const IC &r) { return DataInformada(r.infoEstagiario().dtPrevTerm); },
     ve02_04_01, veS01_02_00, [](Ev &e, const IC &r) { EscreveInfoEstagiario(e, r.infoEstagiario(), true); }},
    {"localTrabGeral", fkText, 0, 0, 0, nullptr, nullptr, veS01_02_00, veS01_02_00,
     [](Ev &e, const IC &r) { e.WriteLocalTrabGeral(r.localTrabGeral()); }},
};

using IA = TinfoTSVAlteracao;
const ElementoXml<Ev, IA> kInfoTSVAlteracao[] = {
    {"dtAlteracao", fkDate, 10, 10, 1, [](const Ev &, const IA &r) -> QVariant { return r.dtAlteracao; }},
    {"natAtividade", fkText, 1, 1, 0, [](const Ev &, const IA &r) -> QVariant { return NatAtividadeParaTexto(r.natAtividade); },
     [](const Ev &e, const IA &r) {
         return !CategoriaTem(e.ideTrabSemVinculo().codCateg, rcSemNatAtividade) && int(r.natAtividade) != 0;
     }},
    {"infoComplementares", fkText, 0, 0, 0, nullptr,
     [](const Ev &, const IA &r) { return ComplementaresDaAlteracao(r.infoComplementares()); }, ve02_04_01, veS01_02_00,
     [](Ev &e, const IA &r) {
         EscreveGrupo(e, QStringLiteral("infoComplementares"), kInfoComplementares, r.infoComplementares());
     }},
};

} // namespace s2306

bool ComplementaresDaAlteracao(const TinfoComplementaresS2306 &c)
{
    return !c.cargoFuncao().codCargo.isEmpty() || c.remuneracao().vrSalFx > 0 || DataInformada(c.infoEstagiario().dtPrevTerm)
        || !c.localTrabGeral().nrInsc.isEmpty();
}

bool TEvtTSVAltContr::BuildXml()
{
    return GerarEvento(teS2306, QStringLiteral("evtTSVAltContr"), ideEmpregador().nrInsc, [this] {
        WriteIdeEvento2(ideEvento(), true, true, false);
        WriteIdeEmpregador(ideEmpregador());
        EscreveIdeTrabSemVinculo(*this, ideTrabSemVinculo());
        EscreveGrupo(*this, QStringLiteral("infoTSVAlteracao"), s2306::kInfoTSVAlteracao, infoTSVAlteracao());
    });
}

} // namespace kx::esocial
