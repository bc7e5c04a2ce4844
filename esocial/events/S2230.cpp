#include "esocial/events/S2230.h"

#include "esocial/model/GrupoXml.h"

namespace kx::esocial {

namespace s2230 {

using kx::xml::fkDate;
using kx::xml::fkInteger;
using kx::xml::fkText;
using Ev = TEvtAfastTemp;

using AT = TinfoAtestadoItem;
const ElementoXml<Ev, AT> kInfoAtestado[] = {
    {"codCID", fkText, 1, 4, 0, [](const Ev &, const AT &r) -> QVariant { return r.codCID; }},
    {"qtdDiasAfast", fkInteger, 1, 3, 0, [](const Ev &, const AT &r) -> QVariant { return r.qtdDiasAfast; }},
    {"emitente", fkText, 0, 0, 0, nullptr, [](const Ev &, const AT &r) { return r.HasEmitente(); }, ve02_04_01, veS01_02_00,
     [](Ev &e, const AT &r) { e.WriteEmitente(r.emitente.get(), teS2230); }},
};

const ElementoXml<Ev, TperAquis> kPerAquis[] = {
    {"dtInicio", fkDate, 10, 10, 1, [](const Ev &, const TperAquis &r) -> QVariant { return r.dtInicio; }},
    {"dtFim", fkDate, 10, 10, 0, [](const Ev &, const TperAquis &r) -> QVariant { return r.dtFim; }},
};

const ElementoXml<Ev, TinfoMandElet> kInfoMandElet[] = {
    {"cnpjMandElet", fkText, 14, 14, 1, [](const Ev &, const TinfoMandElet &r) -> QVariant { return r.cnpjMandElet; }},
    {"indRemunCargo", fkText, 1, 1, 0, [](const Ev &, const TinfoMandElet &r) -> QVariant { return SimNaoParaTexto(r.indRemunCargo); }},
};

const ElementoXml<Ev, TinfoCessao> kInfoCessao[] = {
    {"cnpjCess", fkText, 14, 14, 1, [](const Ev &, const TinfoCessao &r) -> QVariant { return r.cnpjCess; }},
    {"infOnus", fkText, 1, 1, 1, [](const Ev &, const TinfoCessao &r) -> QVariant { return InfOnusParaTexto(r.infOnus); }},
};

const ElementoXml<Ev, TinfoMandSind> kInfoMandSind[] = {
    {"cnpjSind", fkText, 14, 14, 1, [](const Ev &, const TinfoMandSind &r) -> QVariant { return r.cnpjSind; }},
    {"infOnusRemun", fkText, 1, 1, 1,
     [](const Ev &, const TinfoMandSind &r) -> QVariant { return InfOnusRemunParaTexto(r.infOnusRemun); }},
};

using IA = TiniAfastamento;
QString motivo(const IA &r)
{
    return CodMotAfastParaTexto(r.codMotAfast);
}
// An accident or illness, of work or not: the two reasons that ask whether
// it repeats an earlier one and whether it was a traffic accident.
bool acidenteOuDoenca(const Ev &, const IA &r)
{
    return motivo(r) == QLatin1String("01") || motivo(r) == QLatin1String("03");
}
const ElementoXml<Ev, IA> kIniAfastamento[] = {
    {"dtIniAfast", fkDate, 10, 10, 1, [](const Ev &, const IA &r) -> QVariant { return r.dtIniAfast; }},
    {"codMotAfast", fkText, 1, 2, 1, [](const Ev &, const IA &r) -> QVariant { return motivo(r); }},
    {"infoMesmoMtv", fkText, 1, 1, 0, [](const Ev &, const IA &r) -> QVariant { return SimNaoParaTexto(r.infoMesmoMtv); },
     acidenteOuDoenca},
    {"tpAcidTransito", fkText, 1, 1, 0, [](const Ev &, const IA &r) -> QVariant { return TpAcidTransitoParaTexto(r.tpAcidTransito); },
     [](const Ev &e, const IA &r) { return acidenteOuDoenca(e, r) && int(r.tpAcidTransito) != 3; }},
    {"observacao", fkText, 1, 255, 0, [](const Ev &, const IA &r) -> QVariant { return r.observacao; }},
    {"perAquis", fkText, 0, 0, 0, nullptr, [](const Ev &, const IA &r) { return DataInformada(r.perAquis().dtInicio); }, kDesdeS1,
     veS01_02_00, [](Ev &e, const IA &r) { EscreveGrupo(e, QStringLiteral("perAquis"), kPerAquis, r.perAquis()); }},
    {"infoAtestado", fkText, 0, 0, 0, nullptr,
     [](const Ev &e, const IA &r) { return r.HasInfoAtestado() && (acidenteOuDoenca(e, r) || motivo(r) == QLatin1String("35")); },
     ve02_04_01, kAteS0205,
     [](Ev &e, const IA &r) {
         EscreveLista(e, QStringLiteral("infoAtestado"), kInfoAtestado, r.infoAtestado.get(), 9,
                      QStringLiteral("Lista de Informações de Atestados"));
     }},
    {"infoCessao", fkText, 0, 0, 0, nullptr, [](const Ev &, const IA &r) { return !r.infoCessao().cnpjCess.isEmpty(); },
     ve02_04_01, veS01_02_00, [](Ev &e, const IA &r) { EscreveGrupo(e, QStringLiteral("infoCessao"), kInfoCessao, r.infoCessao()); }},
    {"infoMandSind", fkText, 0, 0, 0, nullptr, [](const Ev &, const IA &r) { return !r.infoMandSind().cnpjSind.isEmpty(); },
     ve02_04_01, veS01_02_00,
     [](Ev &e, const IA &r) { EscreveGrupo(e, QStringLiteral("infoMandSind"), kInfoMandSind, r.infoMandSind()); }},
    // Last, where the official schema places it.
    {"infoMandElet", fkText, 0, 0, 0, nullptr, [](const Ev &, const IA &r) { return !r.infoMandElet().cnpjMandElet.isEmpty(); },
     kDesdeS1, veS01_02_00,
     [](Ev &e, const IA &r) { EscreveGrupo(e, QStringLiteral("infoMandElet"), kInfoMandElet, r.infoMandElet()); }},
};

const ElementoXml<Ev, TinfoRetif> kInfoRetif[] = {
    {"origRetif", fkInteger, 1, 1, 1, [](const Ev &, const TinfoRetif &r) -> QVariant { return r.origRetif; }},
    {"tpProc", fkText, 1, 1, 0, [](const Ev &, const TinfoRetif &r) -> QVariant { return TpProcParaTexto(r.tpProc); }},
    {"nrProc", fkText, 1, 20, 0, [](const Ev &, const TinfoRetif &r) -> QVariant { return r.nrProc; }},
};

const ElementoXml<Ev, TfimAfastamento> kFimAfastamento[] = {
    {"dtTermAfast", fkDate, 10, 10, 1, [](const Ev &, const TfimAfastamento &r) -> QVariant { return r.dtTermAfast; }},
};

// Each part only when its date, or the rectification's origin, is filled.
using IAf = TinfoAfastamento;
const ElementoXml<Ev, IAf> kInfoAfastamento[] = {
    {"iniAfastamento", fkText, 0, 0, 0, nullptr,
     [](const Ev &, const IAf &r) { return DataInformada(r.iniAfastamento().dtIniAfast); }, ve02_04_01, veS01_02_00,
     [](Ev &e, const IAf &r) { EscreveGrupo(e, QStringLiteral("iniAfastamento"), kIniAfastamento, r.iniAfastamento()); }},
    {"infoRetif", fkText, 0, 0, 0, nullptr, [](const Ev &, const IAf &r) { return r.infoRetif().origRetif > 0; }, ve02_04_01,
     veS01_02_00, [](Ev &e, const IAf &r) { EscreveGrupo(e, QStringLiteral("infoRetif"), kInfoRetif, r.infoRetif()); }},
    {"fimAfastamento", fkText, 0, 0, 0, nullptr,
     [](const Ev &, const IAf &r) { return DataInformada(r.fimAfastamento().dtTermAfast); }, ve02_04_01, veS01_02_00,
     [](Ev &e, const IAf &r) { EscreveGrupo(e, QStringLiteral("fimAfastamento"), kFimAfastamento, r.fimAfastamento()); }},
};

} // namespace s2230

bool TEvtAfastTemp::BuildXml()
{
    return GerarEvento(teS2230, QStringLiteral("evtAfastTemp"), ideEmpregador().nrInsc, [this] {
        WriteIdeEvento2(ideEvento(), true, true, false);
        WriteIdeEmpregador(ideEmpregador());
        WriteIdeVinculo2(ideVinculo(), true);
        EscreveGrupo(*this, QStringLiteral("infoAfastamento"), s2230::kInfoAfastamento, infoAfastamento());
    });
}

} // namespace kx::esocial
