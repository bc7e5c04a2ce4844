#include "reinf/events/FechamentoReinf.h"

#include "reinf/model/GrupoReinf.h"

namespace kx::reinf {

namespace fechamento {

using kx::esocial::EscreveGrupo;
using kx::xml::fkText;
using Ev = TevtFechaEvPer;

const ElementoReinf<Ev, TideRespInf> kIdeRespInf[] = {
    {"nmResp", fkText, 1, 70, 1, [](const Ev &, const TideRespInf &r) -> QVariant { return r.nmResp; }},
    {"cpfResp", fkText, 11, 11, 1, [](const Ev &, const TideRespInf &r) -> QVariant { return r.cpfResp; }},
    {"telefone", fkText, 1, 13, 0, [](const Ev &, const TideRespInf &r) -> QVariant { return r.telefone; }},
    {"email", fkText, 1, 60, 0, [](const Ev &, const TideRespInf &r) -> QVariant { return r.email; }},
};

// Payments and the first month without movement belong to the layouts up to
// 1.5 and the periods up to 2018-10; compared as text, an empty period
// counts as not after it.
bool comPagamentos(const Ev &e, const TinfoFech &)
{
    return e.ideEvento.perApur <= QLatin1String("2018-10") && e.VersaoDF <= v1_05_00;
}

QVariant sn(TSimNaoReinf v)
{
    return SimNaoReinfParaTexto(v);
}

using If = TinfoFech;
const ElementoReinf<Ev, If> kInfoFech[] = {
    {"evtServTm", fkText, 1, 1, 1, [](const Ev &, const If &r) { return sn(r.evtServTm); }},
    {"evtServPr", fkText, 1, 1, 1, [](const Ev &, const If &r) { return sn(r.evtServPr); }},
    {"evtAssDespRec", fkText, 1, 1, 1, [](const Ev &, const If &r) { return sn(r.evtAssDespRec); }},
    {"evtAssDespRep", fkText, 1, 1, 1, [](const Ev &, const If &r) { return sn(r.evtAssDespRep); }},
    {"evtComProd", fkText, 1, 1, 1, [](const Ev &, const If &r) { return sn(r.evtComProd); }},
    {"evtCPRB", fkText, 1, 1, 1, [](const Ev &, const If &r) { return sn(r.evtCPRB); }},
    {"evtAquis", fkText, 1, 1, 1, [](const Ev &, const If &r) { return sn(r.evtAquis); }, nullptr, v1_05_00},
    {"evtPgtos", fkText, 1, 1, 1, [](const Ev &, const If &r) { return sn(r.evtPgtos); }, comPagamentos},
    {"compSemMovto", fkText, 1, 7, 0, [](const Ev &, const If &r) -> QVariant { return r.compSemMovto; }, comPagamentos},
};

} // namespace fechamento

bool TevtReabreEvPer::GerarXML()
{
    return GerarEvento(QStringLiteral("evtReabreEvPer"), QStringLiteral("evtReabreEvPer"), ideContri, [this] {
        WriteIdeEvento2(ideEvento, true, false);
        WriteIdeContri(ideContri, true);
    });
}

bool TevtFechaEvPer::GerarXML()
{
    return GerarEvento(QStringLiteral("evtFechamento"), QStringLiteral("evtFechaEvPer"), ideContri, [this] {
        WriteIdeEvento2(ideEvento, true, false);
        WriteIdeContri(ideContri, true);
        if (!ideRespInf.nmResp.isEmpty() && !ideRespInf.cpfResp.isEmpty())
            fechamento::EscreveGrupo(*this, QStringLiteral("ideRespInf"), fechamento::kIdeRespInf, ideRespInf);
        fechamento::EscreveGrupo(*this, QStringLiteral("infoFech"), fechamento::kInfoFech, infoFech);
    });
}

} // namespace kx::reinf
