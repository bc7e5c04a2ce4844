#include "esocial/events/S2240.h"

#include "esocial/model/GrupoXml.h"

namespace kx::esocial {

namespace s2240 {

using kx::xml::fkDate;
using kx::xml::fkDecimal4;
using kx::xml::fkInteger;
using kx::xml::fkText;
using Ev = TEvtExpRisco;

// The end of a condition is declared for conditions begun from this day on.
const QDate kInicioFimCondicao(2022, 1, 16);
// The agent code of "no harmful agent", and the one a court may rule on.
const QLatin1String kAusenciaDeAgente("09.01.001");
const QLatin1String kAgenteComProcesso("05.01.001");

const ElementoXml<Ev, TInfoAmbCollectionItem> kInfoAmb[] = {
    {"localAmb", fkText, 1, 1, 1, [](const Ev &, const TInfoAmbCollectionItem &r) -> QVariant { return LocalAmbParaTexto(r.localAmb); },
     nullptr, kDesdeS1},
    {"dscSetor", fkText, 1, 100, 1, [](const Ev &, const TInfoAmbCollectionItem &r) -> QVariant { return r.dscSetor; }, nullptr,
     kDesdeS1},
    {"tpInsc", fkText, 1, 1, 1,
     [](const Ev &, const TInfoAmbCollectionItem &r) -> QVariant { return TpInscricaoParaTexto(r.tpInsc); }, nullptr, kDesdeS1},
    {"nrInsc", fkText, 12, 14, 1, [](const Ev &, const TInfoAmbCollectionItem &r) -> QVariant { return r.nrInsc; }, nullptr,
     kDesdeS1},
    {"codAmb", fkText, 1, 30, 1, [](const Ev &, const TInfoAmbCollectionItem &r) -> QVariant { return r.codAmb; }, nullptr,
     ve02_04_01, kAteS0205},
};

const ElementoXml<Ev, TInfoAtiv> kInfoAtiv[] = {
    {"dscAtivDes", fkText, 1, 999, 1, [](const Ev &, const TInfoAtiv &r) -> QVariant { return r.dscAtivDes; }},
};

template <TSimNao TEpiCollectionItem::*campo>
QVariant respostaEpi(const Ev &, const TEpiCollectionItem &r)
{
    return SimNaoParaTexto(r.*campo);
}
using EP = TEpiCollectionItem;
const ElementoXml<Ev, EP> kEpi[] = {
    {"docAval", fkText, 1, 255, 0, [](const Ev &, const EP &r) -> QVariant { return r.docAval; }, nullptr, kDesdeS1},
    {"caEPI", fkText, 1, 20, 0, [](const Ev &, const EP &r) -> QVariant { return r.caEPI; }, nullptr, ve02_04_01, kAteS0205},
    // The S-1.2 equipment has no description: the official schema refuses it.
    {"dscEPI", fkText, 1, 999, 0, [](const Ev &, const EP &r) -> QVariant { return r.dscEPI; }, nullptr, ve02_04_01,
     veS01_01_00},
    {"medProtecao", fkText, 1, 1, 1, respostaEpi<&EP::medProtecao>, nullptr, ve02_04_01, kAteS0205},
    {"condFuncto", fkText, 1, 1, 1, respostaEpi<&EP::condFuncto>, nullptr, ve02_04_01, kAteS0205},
    {"usoInint", fkText, 1, 1, 1, respostaEpi<&EP::usoInint>, nullptr, ve02_04_01, kAteS0205},
    {"przValid", fkText, 1, 1, 1, respostaEpi<&EP::przValid>, nullptr, ve02_04_01, kAteS0205},
    {"periodicTroca", fkText, 1, 1, 1, respostaEpi<&EP::periodicTroca>, nullptr, ve02_04_01, kAteS0205},
    {"higienizacao", fkText, 1, 1, 1, respostaEpi<&EP::higienizacao>, nullptr, ve02_04_01, kAteS0205},
};

template <TSimNaoFacultativo TEpiCompl::*campo>
QVariant respostaCompl(const Ev &, const TEpiCompl &r)
{
    return SimNaoFacultativoParaTexto(r.*campo);
}
const ElementoXml<Ev, TEpiCompl> kEpiCompl[] = {
    {"medProtecao", fkText, 1, 1, 0, respostaCompl<&TEpiCompl::medProtecao>},
    {"condFuncto", fkText, 1, 1, 0, respostaCompl<&TEpiCompl::condFuncto>},
    {"usoInint", fkText, 1, 1, 0, respostaCompl<&TEpiCompl::usoInint>},
    {"przValid", fkText, 1, 1, 0, respostaCompl<&TEpiCompl::przValid>},
    {"periodicTroca", fkText, 1, 1, 0, respostaCompl<&TEpiCompl::periodicTroca>},
    {"higienizacao", fkText, 1, 1, 0, respostaCompl<&TEpiCompl::higienizacao>},
};

// Code "2": the equipment is used.
bool epiUtilizado(const TEpcEpi &r)
{
    return UtilizEPIParaTexto(r.utilizEPI) == QLatin1String("2");
}
const ElementoXml<Ev, TEpcEpi> kEpcEpi[] = {
    {"utilizEPC", fkInteger, 1, 1, 1, [](const Ev &, const TEpcEpi &r) -> QVariant { return UtilizEPCParaTexto(r.utilizEPC).toInt(); }},
    {"eficEpc", fkText, 1, 1, 1, [](const Ev &, const TEpcEpi &r) -> QVariant { return SimNaoParaTexto(r.eficEpc); },
     [](const Ev &, const TEpcEpi &r) { return UtilizEPCParaTexto(r.utilizEPC) == QLatin1String("2"); }},
    {"utilizEPI", fkInteger, 1, 1, 1, [](const Ev &, const TEpcEpi &r) -> QVariant { return UtilizEPIParaTexto(r.utilizEPI).toInt(); }},
    {"eficEpi", fkText, 1, 1, 0, [](const Ev &, const TEpcEpi &r) -> QVariant { return SimNaoFacultativoParaTexto(r.eficEpi); },
     [](const Ev &, const TEpcEpi &r) { return epiUtilizado(r); }},
    {"epi", fkText, 0, 0, 0, nullptr, [](const Ev &, const TEpcEpi &r) { return r.HasEpi(); }, ve02_04_01, veS01_02_00,
     [](Ev &e, const TEpcEpi &r) { EscreveLista(e, QStringLiteral("epi"), kEpi, r.epi.get(), 50, QStringLiteral("Lista de EPI")); }},
    {"epiCompl", fkText, 0, 0, 0, nullptr, [](const Ev &, const TEpcEpi &r) { return r.HasEpi() && epiUtilizado(r); }, kDesdeS1,
     veS01_02_00, [](Ev &e, const TEpcEpi &r) { EscreveGrupo(e, QStringLiteral("epiCompl"), kEpiCompl, r.epiCompl()); }},
};

using AN = TAgNocCollectionItem;
bool haAgente(const Ev &, const AN &r)
{
    return r.codAgNoc != kAusenciaDeAgente;
}
const ElementoXml<Ev, AN> kAgNoc[] = {
    {"codAgNoc", fkText, 1, 10, 1, [](const Ev &, const AN &r) -> QVariant { return r.codAgNoc; }},
    {"dscAgNoc", fkText, 1, 100, 0, [](const Ev &, const AN &r) -> QVariant { return r.dscAgNoc; }},
    {"tpAval", fkText, 1, 1, 1, [](const Ev &, const AN &r) -> QVariant { return TpAvalParaTexto(r.tpAval); }, haAgente},
    {"intConc", fkDecimal4, 1, 10, 0, [](const Ev &, const AN &r) -> QVariant { return r.intConc; }},
    {"limTol", fkDecimal4, 1, 10, 0, [](const Ev &, const AN &r) -> QVariant { return r.limTol; }},
    {"unMed", fkInteger, 1, 2, 0, [](const Ev &, const AN &r) -> QVariant { return r.unMed; }},
    {"tecMedicao", fkText, 1, 40, 0, [](const Ev &, const AN &r) -> QVariant { return r.tecMedicao; }},
    {"nrProcJud", fkText, 20, 20, 1, [](const Ev &, const AN &r) -> QVariant { return r.nrProcJud; },
     [](const Ev &, const AN &r) { return r.codAgNoc == kAgenteComProcesso && !r.nrProcJud.isEmpty(); }, veS01_02_00},
    {"epcEpi", fkText, 0, 0, 0, nullptr, haAgente, ve02_04_01, veS01_02_00,
     [](Ev &e, const AN &r) { EscreveGrupo(e, QStringLiteral("epcEpi"), kEpcEpi, r.epcEpi()); }},
};

using RR = TRespRegCollectionItem;
bool comConselho(const Ev &, const RR &r)
{
    return int(r.ideOC) != 0;
}
const ElementoXml<Ev, RR> kRespReg[] = {
    {"cpfResp", fkText, 1, 11, 1, [](const Ev &, const RR &r) -> QVariant { return r.cpfResp; }},
    {"nisResp", fkText, 1, 11, 1, [](const Ev &, const RR &r) -> QVariant { return r.nisResp; }, nullptr, ve02_04_01, kAteS0205},
    {"nmResp", fkText, 1, 70, 1, [](const Ev &, const RR &r) -> QVariant { return r.nmResp; }, nullptr, ve02_04_01, kAteS0205},
    {"ideOC", fkText, 1, 1, 1, [](const Ev &, const RR &r) -> QVariant { return IdeOCParaTexto(r.ideOC); }, comConselho},
    {"dscOC", fkText, 1, 20, 1, [](const Ev &, const RR &r) -> QVariant { return r.dscOC; },
     [](const Ev &, const RR &r) { return IdeOCParaTexto(r.ideOC) == QLatin1String("9"); }},
    {"nrOC", fkText, 1, 14, 1, [](const Ev &, const RR &r) -> QVariant { return r.nrOC; }, comConselho},
    {"ufOC", fkText, 2, 2, 0, [](const Ev &, const RR &r) -> QVariant { return r.ufOC; }, comConselho},
};

const ElementoXml<Ev, TObs> kObs[] = {
    {"metErg", fkText, 1, 999, 0, [](const Ev &, const TObs &r) -> QVariant { return r.metErg; }, nullptr, ve02_04_01, kAteS0205},
    {"obsCompl", fkText, 1, 999, 0, [](const Ev &, const TObs &r) -> QVariant { return r.obsCompl; }},
};

bool comObservacao(const Ev &e, const TObs &r)
{
    return !r.obsCompl.isEmpty() || (e.LayoutVersion <= kAteS0205 && !r.metErg.isEmpty());
}

using IE = TinfoExpRisco;
const ElementoXml<Ev, IE> kInfoExpRisco[] = {
    {"dtIniCondicao", fkDate, 10, 10, 1, [](const Ev &, const IE &r) -> QVariant { return r.dtIniCondicao; }},
    {"dtFimCondicao", fkDate, 10, 10, 1, [](const Ev &, const IE &r) -> QVariant { return r.dtFimCondicao; },
     [](const Ev &, const IE &r) { return r.dtIniCondicao >= kInicioFimCondicao && DataInformada(r.dtFimCondicao); }},
    {"infoAmb", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, veS01_02_00,
     [](Ev &e, const IE &r) {
         EscreveLista(e, QStringLiteral("infoAmb"), kInfoAmb, r.infoAmb(), 99, QStringLiteral("Lista de Informações Ambientais"));
     }},
    {"infoAtiv", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, veS01_02_00,
     [](Ev &e, const IE &r) { EscreveGrupo(e, QStringLiteral("infoAtiv"), kInfoAtiv, r.infoAtiv()); }},
    {"agNoc", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, veS01_02_00,
     [](Ev &e, const IE &r) {
         EscreveLista(e, QStringLiteral("agNoc"), kAgNoc, r.agNoc(), 999, QStringLiteral("Lista de Fatores de Riscos"));
     }},
    {"respReg", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, veS01_02_00,
     [](Ev &e, const IE &r) {
         EscreveLista(e, QStringLiteral("respReg"), kRespReg, r.respReg(), 9,
                      QStringLiteral("Lista de Responsáveis pelo registro"));
     }},
    {"obs", fkText, 0, 0, 0, nullptr, [](const Ev &e, const IE &r) { return comObservacao(e, r.obs()); }, ve02_04_01,
     veS01_02_00, [](Ev &e, const IE &r) { EscreveGrupo(e, QStringLiteral("obs"), kObs, r.obs()); }},
};

} // namespace s2240

bool TEvtExpRisco::BuildXml()
{
    return GerarEvento(teS2240, QStringLiteral("evtExpRisco"), ideEmpregador().nrInsc, [this] {
        WriteIdeEvento2(ideEvento(), true, true, false);
        WriteIdeEmpregador(ideEmpregador());
        WriteIdeVinculo2(ideVinculo(), true);
        EscreveGrupo(*this, QStringLiteral("infoExpRisco"), s2240::kInfoExpRisco, infoExpRisco());
    });
}

} // namespace kx::esocial
