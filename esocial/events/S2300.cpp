#include "esocial/events/S2300.h"

#include "esocial/events/GruposSemVinculo.h"
#include "esocial/model/GrupoXml.h"

namespace kx::esocial {

namespace s2300 {

using kx::xml::fkDate;
using kx::xml::fkInteger;
using kx::xml::fkText;
using Ev = TEvtTSVInicio;

QString numeroDaCategoria(int codCateg)
{
    return QString::number(codCateg);
}

// The union leader's labour regime exists only for an origin bond of an
// employee (1xx) or a public servant (3xx).
bool origemComRegimeTrabalhista(int categOrig)
{
    return (categOrig >= 101 && categOrig <= 199) || (categOrig >= 301 && categOrig <= 399);
}

using DS = TinfoDirSindS2300;
const ElementoXml<Ev, DS> kInfoDirigenteSindical[] = {
    {"categOrig", fkText, 1, 3, 1, [](const Ev &, const DS &r) -> QVariant { return numeroDaCategoria(r.categOrig); }},
    {"cnpjOrigem", fkText, 14, 14, 0, [](const Ev &, const DS &r) -> QVariant { return r.nrInsc; }, nullptr, ve02_04_01,
     kAteS0205},
    {"tpInsc", fkText, 1, 1, 1, [](const Ev &, const DS &r) -> QVariant { return TpInscricaoParaTexto(r.tpInsc); },
     [](const Ev &, const DS &r) { return !r.nrInsc.isEmpty(); }, kDesdeS1},
    {"nrInsc", fkText, 14, 14, 1, [](const Ev &, const DS &r) -> QVariant { return r.nrInsc; },
     [](const Ev &, const DS &r) { return !r.nrInsc.isEmpty(); }, kDesdeS1},
    {"dtAdmOrig", fkDate, 10, 10, 0, [](const Ev &, const DS &r) -> QVariant { return r.dtAdmOrig; }},
    {"matricOrig", fkText, 1, 30, 0, [](const Ev &, const DS &r) -> QVariant { return r.matricOrig; }},
    {"tpRegTrab", fkText, 1, 1, 0, [](const Ev &, const DS &r) -> QVariant { return TpRegTrabParaTexto(r.tpRegTrab); },
     [](const Ev &, const DS &r) { return origemComRegimeTrabalhista(r.categOrig); }, kDesdeS1},
    {"tpRegPrev", fkText, 1, 1, 1, [](const Ev &, const DS &r) -> QVariant { return TpRegPrevParaTexto(r.tpRegPrev); },
     nullptr, kDesdeS1},
};

using TC = TinfoTrabCedidoS2300;
const ElementoXml<Ev, TC> kInfoTrabCedido[] = {
    {"categOrig", fkText, 1, 3, 1, [](const Ev &, const TC &r) -> QVariant { return numeroDaCategoria(r.categOrig); }},
    {"cnpjCednt", fkText, 14, 14, 1, [](const Ev &, const TC &r) -> QVariant { return r.cnpjCednt; }},
    {"matricCed", fkText, 1, 30, 1, [](const Ev &, const TC &r) -> QVariant { return r.matricCed; }},
    {"dtAdmCed", fkDate, 10, 10, 1, [](const Ev &, const TC &r) -> QVariant { return r.dtAdmCed; }},
    {"tpRegTrab", fkInteger, 1, 1, 1, [](const Ev &, const TC &r) -> QVariant { return TpRegTrabParaTexto(r.tpRegTrab); }},
    {"tpRegPrev", fkInteger, 1, 1, 1, [](const Ev &, const TC &r) -> QVariant { return TpRegPrevParaTexto(r.tpRegPrev); }},
    {"infOnus", fkText, 1, 1, 1, [](const Ev &, const TC &r) -> QVariant { return InfOnusParaTexto(r.infOnus); }, nullptr,
     ve02_04_01, kAteS0205},
};

using ME = TinfoMandEletS2300;
const ElementoXml<Ev, ME> kInfoMandElet[] = {
    {"categOrig", fkText, 0, 3, 1, [](const Ev &, const ME &r) -> QVariant { return numeroDaCategoria(r.categOrig); }},
    {"cnpjOrig", fkText, 14, 14, 1, [](const Ev &, const ME &r) -> QVariant { return r.cnpjOrig; }},
    {"matricOrig", fkText, 0, 30, 1, [](const Ev &, const ME &r) -> QVariant { return r.matricOrig; }},
    {"dtExercOrig", fkDate, 10, 10, 1, [](const Ev &, const ME &r) -> QVariant { return r.dtExercOrig; }},
    {"indRemunCargo", fkText, 1, 1, 0,
     [](const Ev &, const ME &r) -> QVariant { return SimNaoFacultativoParaTexto(r.indRemunCargo); }},
    {"tpRegTrab", fkText, 1, 1, 1, [](const Ev &, const ME &r) -> QVariant { return TpRegTrabParaTexto(r.tpRegTrab); }},
    {"tpRegPrev", fkText, 1, 1, 1, [](const Ev &, const ME &r) -> QVariant { return TpRegPrevParaTexto(r.tpRegPrev); }},
};

const ElementoXml<Ev, TFGTS> kFGTS[] = {
    {"opcFGTS", fkText, 1, 1, 1, [](const Ev &, const TFGTS &r) -> QVariant { return OpcFGTSParaTexto(r.opcFGTS); }, nullptr,
     ve02_04_01, kAteS0205},
    {"dtOpcFGTS", fkDate, 10, 10, 0, [](const Ev &, const TFGTS &r) -> QVariant { return r.dtOpcFGTS; }},
};

bool remuneracaoDoInicio(const TRemuneracao &r)
{
    // A pay of unit "7" (not applicable) is declared even without an amount.
    return r.vrSalFx > 0 || UndSalFixoParaTexto(r.undSalFixo) == QLatin1String("7");
}

using IT = TinfoTSVInicio;
const TinfoComplementaresS2300 &comp(const IT &r)
{
    return r.infoComplementares();
}
const ElementoXml<Ev, IT> kInfoComplementares[] = {
    {"cargoFuncao", fkText, 0, 0, 0, nullptr, [](const Ev &, const IT &r) { return CargoFuncaoInformado(comp(r).cargoFuncao()); },
     ve02_04_01, veS01_02_00, [](Ev &e, const IT &r) { EscreveCargoFuncaoSemVinculo(e, comp(r).cargoFuncao()); }},
    {"remuneracao", fkText, 0, 0, 0, nullptr, [](const Ev &, const IT &r) { return remuneracaoDoInicio(comp(r).remuneracao()); },
     ve02_04_01, veS01_02_00, [](Ev &e, const IT &r) { EscreveRemuneracaoSemVinculo(e, comp(r).remuneracao()); }},
    {"FGTS", fkText, 0, 0, 0, nullptr, [](const Ev &, const IT &r) { return DataInformada(comp(r).FGTS().dtOpcFGTS); },
     ve02_04_01, veS01_02_00,
     [](Ev &e, const IT &r) {
         EscreveGrupo(e, e.LayoutVersion <= kAteS0205 ? QStringLiteral("fgts") : QStringLiteral("FGTS"), kFGTS, comp(r).FGTS());
     }},
    {"infoDirigenteSindical", fkText, 0, 0, 0, nullptr,
     [](const Ev &, const IT &r) { return comp(r).infoDirigenteSindical().categOrig > 0; }, ve02_04_01, veS01_02_00,
     [](Ev &e, const IT &r) {
         EscreveGrupo(e, QStringLiteral("infoDirigenteSindical"), kInfoDirigenteSindical, comp(r).infoDirigenteSindical());
     }},
    {"infoTrabCedido", fkText, 0, 0, 0, nullptr,
     [](const Ev &, const IT &r) { return DataInformada(comp(r).infoTrabCedido().dtAdmCed); }, ve02_04_01, veS01_02_00,
     [](Ev &e, const IT &r) { EscreveGrupo(e, QStringLiteral("infoTrabCedido"), kInfoTrabCedido, comp(r).infoTrabCedido()); }},
    {"infoMandElet", fkText, 0, 0, 0, nullptr, [](const Ev &, const IT &r) { return CategoriaTem(r.codCateg, rcMandatoEletivo); },
     kDesdeS1, veS01_02_00,
     [](Ev &e, const IT &r) { EscreveGrupo(e, QStringLiteral("infoMandElet"), kInfoMandElet, comp(r).infoMandElet()); }},
    {"infoEstagiario", fkText, 0, 0, 0, nullptr,
     [](const Ev &, const IT &r) { return DataInformada(comp(r).infoEstagiario().dtPrevTerm); }, ve02_04_01, veS01_02_00,
     [](Ev &e, const IT &r) { EscreveInfoEstagiario(e, comp(r).infoEstagiario(), false); }},
    {"localTrabGeral", fkText, 0, 0, 0, nullptr, nullptr, veS01_02_00, veS01_02_00,
     [](Ev &e, const IT &r) { e.WriteLocalTrabGeral(comp(r).localTrabGeral()); }},
};

const ElementoXml<Ev, TTermino> kTermino[] = {
    {"dtTerm", fkDate, 10, 10, 1, [](const Ev &, const TTermino &r) -> QVariant { return r.dtTerm; }},
};

const ElementoXml<Ev, IT> kInfoTSVInicio[] = {
    {"cadIni", fkText, 1, 1, 1, [](const Ev &, const IT &r) -> QVariant { return SimNaoParaTexto(r.cadIni); }},
    {"matricula", fkText, 1, 30, 0, [](const Ev &, const IT &r) -> QVariant { return r.matricula; }, nullptr, kDesdeS1},
    {"codCateg", fkText, 0, 3, 1, [](const Ev &, const IT &r) -> QVariant { return numeroDaCategoria(r.codCateg); }},
    {"dtInicio", fkDate, 10, 10, 1, [](const Ev &, const IT &r) -> QVariant { return r.dtInicio; }},
    {"nrProcTrab", fkText, 1, 20, 0, [](const Ev &, const IT &r) -> QVariant { return r.nrProcTrab; }, nullptr, kDesdeS1},
    {"natAtividade", fkText, 1, 1, 0, [](const Ev &, const IT &r) -> QVariant { return NatAtividadeParaTexto(r.natAtividade); },
     [](const Ev &, const IT &r) { return !CategoriaTem(r.codCateg, rcSemNatAtividade) && int(r.natAtividade) != 0; }},
    {"infoComplementares", fkText, 0, 0, 0, nullptr,
     [](const Ev &e, const IT &r) { return ComplementaresDoInicio(e.LayoutVersion, comp(r)); }, ve02_04_01, veS01_02_00,
     [](Ev &e, const IT &r) { EscreveGrupo(e, QStringLiteral("infoComplementares"), kInfoComplementares, r); }},
    // An initial load has no earlier CPF.
    {"mudancaCPF", fkText, 0, 0, 0, nullptr,
     [](const Ev &, const IT &r) { return SimNaoParaTexto(r.cadIni) == QLatin1String("N"); }, ve02_04_01, veS01_02_00,
     [](Ev &e, const IT &r) { e.WriteMudancaCPF2(r.mudancaCPF()); }},
    {"afastamento", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, veS01_02_00,
     [](Ev &e, const IT &r) { e.WriteAfastamento(r.afastamento()); }},
    {"termino", fkText, 0, 0, 0, nullptr, [](const Ev &, const IT &r) { return DataInformada(r.termino().dtTerm); }, ve02_04_01,
     veS01_02_00, [](Ev &e, const IT &r) { EscreveGrupo(e, QStringLiteral("termino"), kTermino, r.termino()); }},
};

} // namespace s2300

bool ComplementaresDoInicio(TVersaoeSocial versao, const TinfoComplementaresS2300 &c)
{
    const TcargoFuncao &cargo = c.cargoFuncao();
    const bool comCargo = versao <= kAteS0205
        ? !cargo.codCargo.isEmpty()
        : !cargo.nmCargo.isEmpty() || !cargo.CBOCargo.isEmpty() || !cargo.nmFuncao.isEmpty() || !cargo.CBOFuncao.isEmpty();
    return comCargo || s2300::remuneracaoDoInicio(c.remuneracao()) || DataInformada(c.FGTS().dtOpcFGTS)
        || c.infoDirigenteSindical().categOrig > 0 || DataInformada(c.infoTrabCedido().dtAdmCed)
        || DataInformada(c.infoEstagiario().dtPrevTerm) || !c.localTrabGeral().nrInsc.isEmpty();
}

bool TEvtTSVInicio::BuildXml()
{
    return GerarEvento(teS2300, QStringLiteral("evtTSVInicio"), ideEmpregador().nrInsc, [this] {
        WriteIdeEvento2(ideEvento(), true, true, false);
        WriteIdeEmpregador(ideEmpregador());
        WriteTrabalhador(trabalhador(), infoTSVInicio().cadIni, QStringLiteral("trabalhador"), 3, infoTSVInicio().codCateg);
        EscreveGrupo(*this, QStringLiteral("infoTSVInicio"), s2300::kInfoTSVInicio, infoTSVInicio());
    });
}

} // namespace kx::esocial
