#include "esocial/events/S1280.h"

#include "esocial/model/GrupoXml.h"

namespace kx::esocial {

namespace s1280 {

using kx::xml::fkDecimal2;
using kx::xml::fkText;
using Ev = TEvtInfoComplPer;

const ElementoXml<Ev, TInfoSubstPatr> kInfoSubstPatr[] = {
    {"indSubstPatr", fkText, 1, 1, 1,
     [](const Ev &, const TInfoSubstPatr &r) -> QVariant { return IndSubstPatrParaTexto(r.indSubstPatr); }},
    {"percRedContrib", fkDecimal2, 1, 5, 1, [](const Ev &, const TInfoSubstPatr &r) -> QVariant { return r.percRedContrib; }},
};

using OP = TInfoSubstPatrOpPortItem;
const ElementoXml<Ev, OP> kInfoSubstPatrOpPort[] = {
    {"cnpjOpPortuario", fkText, 14, 14, 1, [](const Ev &, const OP &r) -> QVariant { return r.cnpjOpPortuario; }, nullptr,
     ve02_04_01, kAteS0205},
    {"codLotacao", fkText, 30, 30, 1, [](const Ev &, const OP &r) -> QVariant { return r.codLotacao; }, nullptr, kDesdeS1},
};

const ElementoXml<Ev, TInfoAtivConcom> kInfoAtivConcom[] = {
    {"fatorMes", fkDecimal2, 1, 5, 1, [](const Ev &, const TInfoAtivConcom &r) -> QVariant { return r.fatorMes; }},
    {"fator13", fkDecimal2, 1, 5, 1, [](const Ev &, const TInfoAtivConcom &r) -> QVariant { return r.fator13; }},
};

const ElementoXml<Ev, TinfoPercTransf11096> kInfoPercTransf11096[] = {
    {"percTransf", fkText, 1, 1, 1,
     [](const Ev &, const TinfoPercTransf11096 &r) -> QVariant { return QString::number(r.percTransf); }},
};

// The groups of the event itself, in the layout's order whatever the order
// they were created in.
const ElementoXml<Ev, Ev> kGrupos[] = {
    {"infoSubstPatr", fkText, 0, 0, 0, nullptr,
     [](const Ev &, const Ev &e) { return e.HasInfoSubstPatr() && int(e.infoSubstPatr.get().indSubstPatr) != 0; }, ve02_04_01,
     veS01_02_00, [](Ev &e, const Ev &) { EscreveGrupo(e, QStringLiteral("infoSubstPatr"), kInfoSubstPatr, e.infoSubstPatr()); }},
    {"infoSubstPatrOpPort", fkText, 0, 0, 0, nullptr, [](const Ev &, const Ev &e) { return e.HasInfoSubstPatrOpPort(); },
     ve02_04_01, veS01_02_00,
     [](Ev &e, const Ev &) {
         EscreveLista(e, QStringLiteral("infoSubstPatrOpPort"), kInfoSubstPatrOpPort, e.infoSubstPatrOpPort(), 9999,
                      QStringLiteral("Lista de Operadores Portuarios"));
     }},
    {"infoAtivConcom", fkText, 0, 0, 0, nullptr, [](const Ev &, const Ev &e) { return e.HasInfoAtivConcom(); }, ve02_04_01,
     veS01_02_00, [](Ev &e, const Ev &) { EscreveGrupo(e, QStringLiteral("infoAtivConcom"), kInfoAtivConcom, e.infoAtivConcom()); }},
    {"infoPercTransf11096", fkText, 0, 0, 0, nullptr,
     [](const Ev &, const Ev &e) { return e.HasInfoPercTransf11096() && e.infoPercTransf11096.get().percTransf > 0; }, kDesdeS1,
     veS01_02_00,
     [](Ev &e, const Ev &) {
         EscreveGrupo(e, QStringLiteral("infoPercTransf11096"), kInfoPercTransf11096, e.infoPercTransf11096());
     }},
};

} // namespace s1280

bool TEvtInfoComplPer::BuildXml()
{
    return GerarEvento(teS1280, QStringLiteral("evtInfoComplPer"), ideEmpregador().nrInsc, [this] {
        WriteIdeEvento3(ideEvento(), true, true, true);
        WriteIdeEmpregador(ideEmpregador());
        EscreveElementos<TEvtInfoComplPer, TEvtInfoComplPer>(*this, Gerador, LayoutVersion, s1280::kGrupos, *this);
    });
}

} // namespace kx::esocial
