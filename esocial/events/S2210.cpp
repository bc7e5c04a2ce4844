#include "esocial/events/S2210.h"

#include "esocial/model/GrupoXml.h"

namespace kx::esocial {

namespace s2210 {

using kx::xml::fkDate;
using kx::xml::fkInteger;
using kx::xml::fkText;
using Ev = TEvtCAT;

// The last day worked and the leave are asked for accidents from these days
// on, a year earlier in the restricted production environment.
const QDate kUltDiaTrabProducao(2023, 1, 16);
const QDate kUltDiaTrabProducaoRestrita(2022, 1, 16);

bool comUltimoDiaTrabalhado(const Ev &e, const TCat &r)
{
    const QString ambiente = e.TpAmb();
    return (ambiente == QLatin1String("1") && r.dtAcid >= kUltDiaTrabProducao)
        || (ambiente == QLatin1String("2") && r.dtAcid >= kUltDiaTrabProducaoRestrita);
}

const ElementoXml<Ev, TideLocalAcid> kIdeLocalAcid[] = {
    {"tpInsc", fkText, 1, 1, 1, [](const Ev &, const TideLocalAcid &r) -> QVariant { return TpInscricaoParaTexto(r.tpInsc); }},
    {"nrInsc", fkText, 1, 15, 1, [](const Ev &, const TideLocalAcid &r) -> QVariant { return r.nrInsc; }},
};

using LA = TLocalAcidente;
const ElementoXml<Ev, LA> kLocalAcidente[] = {
    {"tpLocal", fkText, 1, 1, 1, [](const Ev &, const LA &r) -> QVariant { return TpLocalParaTexto(r.tpLocal); }},
    {"dscLocal", fkText, 1, 80, 0, [](const Ev &, const LA &r) -> QVariant { return r.dscLocal; }},
    {"codAmb", fkText, 1, 30, 0, [](const Ev &, const LA &r) -> QVariant { return r.codAmb; }, nullptr, ve02_04_01, kAteS0205},
    {"tpLograd", fkText, 1, 4, 0, [](const Ev &, const LA &r) -> QVariant { return r.tpLograd; }},
    {"dscLograd", fkText, 1, 100, 0, [](const Ev &, const LA &r) -> QVariant { return r.dscLograd; }},
    {"nrLograd", fkText, 1, 10, 0, [](const Ev &, const LA &r) -> QVariant { return r.nrLograd; }},
    {"complemento", fkText, 1, 30, 0, [](const Ev &, const LA &r) -> QVariant { return r.complemento; }},
    {"bairro", fkText, 1, 90, 0, [](const Ev &, const LA &r) -> QVariant { return r.bairro; }},
    {"cep", fkText, 1, 8, 0, [](const Ev &, const LA &r) -> QVariant { return r.cep; }},
    {"codMunic", fkInteger, 7, 7, 0, [](const Ev &, const LA &r) -> QVariant { return r.codMunic; }},
    {"uf", fkText, 2, 2, 0, [](const Ev &, const LA &r) -> QVariant { return r.uf; }},
    {"pais", fkText, 1, 3, 0, [](const Ev &, const LA &r) -> QVariant { return r.pais; }},
    {"codPostal", fkText, 1, 12, 0, [](const Ev &, const LA &r) -> QVariant { return r.codPostal; }},
    {"ideLocalAcid", fkText, 0, 0, 0, nullptr, [](const Ev &, const LA &r) { return !r.ideLocalAcid().nrInsc.isEmpty(); },
     ve02_04_01, veS01_02_00,
     [](Ev &e, const LA &r) { EscreveGrupo(e, QStringLiteral("ideLocalAcid"), kIdeLocalAcid, r.ideLocalAcid()); }},
};

const ElementoXml<Ev, TParteAtingidaItem> kParteAtingida[] = {
    {"codParteAting", fkInteger, 1, 9, 1, [](const Ev &, const TParteAtingidaItem &r) -> QVariant { return r.codParteAting; }},
    {"lateralidade", fkText, 1, 1, 1,
     [](const Ev &, const TParteAtingidaItem &r) -> QVariant { return LateralidadeParaTexto(r.lateralidade); }},
};

const ElementoXml<Ev, TAgenteCausadorItem> kAgenteCausador[] = {
    {"codAgntCausador", fkInteger, 1, 9, 1,
     [](const Ev &, const TAgenteCausadorItem &r) -> QVariant { return r.codAgntCausador; }},
};

// The S-1 layouts take one causing agent, the first.
void escreveAgentes(Ev &e, const TAgenteCausadorCollection &agentes)
{
    if (e.LayoutVersion >= kDesdeS1 && agentes.Count() > 0) {
        EscreveGrupo(e, QStringLiteral("agenteCausador"), kAgenteCausador, agentes.Items(0));
        return;
    }
    EscreveLista(e, QStringLiteral("agenteCausador"), kAgenteCausador, agentes, 99,
                 QStringLiteral("Lista de Agentes Causadores"));
}

using AT = TAtestado;
const ElementoXml<Ev, AT> kAtestado[] = {
    {"codCNES", fkText, 1, 7, 0, [](const Ev &, const AT &r) -> QVariant { return r.codCNES; }, nullptr, ve02_04_01, kAteS0205},
    {"dtAtendimento", fkDate, 10, 10, 1, [](const Ev &, const AT &r) -> QVariant { return r.dtAtendimento; }},
    {"hrAtendimento", fkText, 4, 4, 1, [](const Ev &, const AT &r) -> QVariant { return r.hrAtendimento; }},
    {"indInternacao", fkText, 1, 1, 1, [](const Ev &, const AT &r) -> QVariant { return SimNaoParaTexto(r.indInternacao); }},
    {"durTrat", fkInteger, 1, 4, 1, [](const Ev &, const AT &r) -> QVariant { return r.durTrat; }},
    {"indAfast", fkText, 1, 1, 1, [](const Ev &, const AT &r) -> QVariant { return SimNaoParaTexto(r.indAfast); }},
    {"dscLesao", fkInteger, 1, 9, 0, [](const Ev &, const AT &r) -> QVariant { return r.dscLesao; }},
    {"dscCompLesao", fkText, 1, 200, 0, [](const Ev &, const AT &r) -> QVariant { return r.dscCompLesao; }},
    {"diagProvavel", fkText, 1, 100, 0, [](const Ev &, const AT &r) -> QVariant { return r.diagProvavel; }},
    {"codCID", fkText, 1, 4, 1, [](const Ev &, const AT &r) -> QVariant { return r.codCID; }},
    {"observacao", fkText, 1, 255, 0, [](const Ev &, const AT &r) -> QVariant { return r.observacao; }},
    {"emitente", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, veS01_02_00,
     [](Ev &e, const AT &r) { e.WriteEmitente(r.emitente(), teS2210); }},
};

const ElementoXml<Ev, TCatOrigem> kCatOrigem[] = {
    {"nrRecCatOrig", fkText, 1, 40, 1, [](const Ev &, const TCatOrigem &r) -> QVariant { return r.nrRecCatOrig; }},
};

const ElementoXml<Ev, TCat> kCat[] = {
    {"dtAcid", fkDate, 10, 10, 1, [](const Ev &, const TCat &r) -> QVariant { return r.dtAcid; }},
    {"tpAcid", fkText, 1, 6, 1, [](const Ev &, const TCat &r) -> QVariant { return r.tpAcid; }},
    {"hrAcid", fkText, 4, 4, 0, [](const Ev &, const TCat &r) -> QVariant { return r.hrAcid; }},
    {"hrsTrabAntesAcid", fkText, 4, 4, 0, [](const Ev &, const TCat &r) -> QVariant { return r.hrsTrabAntesAcid; }},
    {"tpCat", fkText, 1, 1, 1, [](const Ev &, const TCat &r) -> QVariant { return TpCatParaTexto(r.tpCat); }},
    {"indCatObito", fkText, 1, 1, 1, [](const Ev &, const TCat &r) -> QVariant { return SimNaoParaTexto(r.indCatObito); }},
    {"dtObito", fkDate, 10, 10, 0, [](const Ev &, const TCat &r) -> QVariant { return r.dtObito; }},
    {"indComunPolicia", fkText, 1, 1, 1, [](const Ev &, const TCat &r) -> QVariant { return SimNaoParaTexto(r.indComunPolicia); }},
    {"codSitGeradora", fkInteger, 1, 9, 1, [](const Ev &, const TCat &r) -> QVariant { return r.codSitGeradora; }},
    {"iniciatCAT", fkText, 1, 1, 1, [](const Ev &, const TCat &r) -> QVariant { return IniciatCATParaTexto(r.iniciatCAT); }},
    {"obsCAT", fkText, 1, 255, 0, [](const Ev &, const TCat &r) -> QVariant { return r.obsCAT; }},
    {"ultDiaTrab", fkDate, 10, 10, 1, [](const Ev &, const TCat &r) -> QVariant { return r.ultDiaTrab; }, comUltimoDiaTrabalhado},
    {"houveAfast", fkText, 1, 1, 1, [](const Ev &, const TCat &r) -> QVariant { return SimNaoParaTexto(r.houveAfast); },
     comUltimoDiaTrabalhado},
    {"localAcidente", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, veS01_02_00,
     [](Ev &e, const TCat &r) { EscreveGrupo(e, QStringLiteral("localAcidente"), kLocalAcidente, r.localAcidente()); }},
    {"parteAtingida", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, veS01_02_00,
     [](Ev &e, const TCat &r) {
         EscreveLista(e, QStringLiteral("parteAtingida"), kParteAtingida, r.parteAtingida(), 99,
                      QStringLiteral("Lista de Partes Atingidas"));
     }},
    {"agenteCausador", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, veS01_02_00,
     [](Ev &e, const TCat &r) { escreveAgentes(e, r.agenteCausador()); }},
    {"atestado", fkText, 0, 0, 0, nullptr, [](const Ev &, const TCat &r) { return DataInformada(r.atestado().dtAtendimento); },
     ve02_04_01, veS01_02_00, [](Ev &e, const TCat &r) { EscreveGrupo(e, QStringLiteral("atestado"), kAtestado, r.atestado()); }},
    {"catOrigem", fkText, 0, 0, 0, nullptr, [](const Ev &, const TCat &r) { return !r.catOrigem().nrRecCatOrig.isEmpty(); },
     ve02_04_01, veS01_02_00, [](Ev &e, const TCat &r) { EscreveGrupo(e, QStringLiteral("catOrigem"), kCatOrigem, r.catOrigem()); }},
};

} // namespace s2210

bool TEvtCAT::BuildXml()
{
    return GerarEvento(teS2210, QStringLiteral("evtCAT"), ideEmpregador().nrInsc, [this] {
        WriteIdeEvento2(ideEvento(), true, true, false);
        WriteIdeEmpregador(ideEmpregador());
        WriteIdeVinculo2(ideVinculo(), true);
        EscreveGrupo(*this, QStringLiteral("cat"), s2210::kCat, cat());
    });
}

} // namespace kx::esocial
