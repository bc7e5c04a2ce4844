#include "esocial/events/S2399.h"

#include "esocial/events/GruposSemVinculo.h"
#include "esocial/model/GrupoXml.h"

namespace kx::esocial {

namespace s2399 {

using kx::xml::fkDate;
using kx::xml::fkDecimal2;
using kx::xml::fkText;
using Ev = TEvtTSVTermino;

using DM = TDMDevCollectionItemS2399;
bool comRRA(const Ev &, const DM &r)
{
    return SimNaoFacultativoParaTexto(r.indRRA) == QLatin1String("S") && r.HasInfoRRA();
}
const ElementoXml<Ev, DM> kDmDev[] = {
    {"ideDmDev", fkText, 1, 30, 1, [](const Ev &, const DM &r) -> QVariant { return r.ideDmDev; }},
    {"indRRA", fkText, 1, 1, 1, [](const Ev &, const DM &) -> QVariant { return QStringLiteral("S"); }, comRRA, veS01_01_00},
    {"infoRRA", fkText, 0, 0, 0, nullptr, comRRA, veS01_01_00, veS01_02_00,
     [](Ev &e, const DM &r) { e.WriteInfoRRA(r.infoRRA.get()); }},
    {"ideEstabLot", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, veS01_02_00,
     [](Ev &e, const DM &r) { e.WriteIdeEstabLot(r.ideEstabLot()); }},
};

using VR = TVerbasRescS2399;
bool comProcessos(const VR &r)
{
    return r.procJudTrab.exists() && r.procJudTrab.get().Count() > 0;
}
const ElementoXml<Ev, VR> kVerbasResc[] = {
    {"dmDev", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, veS01_02_00,
     [](Ev &e, const VR &r) { EscreveLista(e, QStringLiteral("dmDev"), kDmDev, r.dmDev(), 99, QStringLiteral("Lista de Demonstrativos")); }},
    {"procJudTrab", fkText, 0, 0, 0, nullptr, [](const Ev &, const VR &r) { return comProcessos(r); }, ve02_04_01, veS01_02_00,
     [](Ev &e, const VR &r) { e.WriteProcJudTrab(r.procJudTrab.get(), true); }},
    {"infoMV", fkText, 0, 0, 0, nullptr, [](const Ev &, const VR &r) { return r.HasInfoMV(); }, ve02_04_01, veS01_02_00,
     [](Ev &e, const VR &r) { e.WriteInfoMV(r.infoMV.get()); }},
};

const ElementoXml<Ev, TRemunAposTerm> kRemunAposTerm[] = {
    {"indRemun", fkText, 1, 1, 1, [](const Ev &, const TRemunAposTerm &r) -> QVariant { return IndRemunParaTexto(r.indRemun); }},
    {"dtFimRemun", fkDate, 10, 10, 1, [](const Ev &, const TRemunAposTerm &r) -> QVariant { return r.dtFimRemun; }},
};

using IT = TInfoTSVTermino;
// Motive "07" is the end by a change of CPF: no amounts, the new CPF instead.
bool mudancaDeCpf(const IT &r)
{
    return r.mtvDesligTSV == QLatin1String("07");
}
// Only directors and the 2xx categories declare alimony, from 02.05 on.
bool comPensao(const Ev &e, const IT &)
{
    return CategoriaTem(e.ideTrabSemVinculo().codCateg, rcPensaoAlimenticia);
}
const ElementoXml<Ev, IT> kInfoTSVTermino[] = {
    {"dtTerm", fkDate, 10, 10, 1, [](const Ev &, const IT &r) -> QVariant { return r.dtTerm; }},
    {"mtvDesligTSV", fkText, 1, 2, 0, [](const Ev &, const IT &r) -> QVariant { return r.mtvDesligTSV; }},
    {"pensAlim", fkText, 1, 1, 1, [](const Ev &, const IT &r) -> QVariant { return QString::number(int(r.pensAlim)); },
     [](const Ev &e, const IT &r) { return comPensao(e, r) && r.pensAlim != kPensAlimNaoInformada; }, ve02_05_00},
    {"percAliment", fkDecimal2, 1, 5, 0, [](const Ev &, const IT &r) -> QVariant { return r.percAliment; }, comPensao, ve02_05_00},
    {"vrAlim", fkDecimal2, 1, 14, 0, [](const Ev &, const IT &r) -> QVariant { return r.vrAlim; }, comPensao, ve02_05_00},
    {"nrProcTrab", fkText, 1, 20, 0, [](const Ev &, const IT &r) -> QVariant { return r.nrProcTrab; }, comPensao, ve02_05_00},
    // The schema places the new CPF before the amounts; the motive lets only one of them in.
    {"mudancaCPF", fkText, 0, 0, 0, nullptr, [](const Ev &, const IT &r) { return mudancaDeCpf(r); }, ve02_05_00, veS01_02_00,
     [](Ev &e, const IT &r) { e.WriteMudancaCPF3(r.mudancaCPF()); }},
    {"verbasResc", fkText, 0, 0, 0, nullptr,
     [](const Ev &, const IT &r) {
         return !mudancaDeCpf(r) && (r.verbasResc().dmDev().Count() > 0 || comProcessos(r.verbasResc()));
     },
     ve02_04_01, veS01_02_00,
     [](Ev &e, const IT &r) { EscreveGrupo(e, QStringLiteral("verbasResc"), kVerbasResc, r.verbasResc()); }},
    {"quarentena", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, veS01_02_00,
     [](Ev &e, const IT &r) { e.WriteQuarentena(r.quarentena()); }},
    {"remunAposTerm", fkText, 0, 0, 0, nullptr, [](const Ev &, const IT &r) { return int(r.remunAposTerm().indRemun) != 0; },
     veS01_01_00, veS01_02_00,
     [](Ev &e, const IT &r) { EscreveGrupo(e, QStringLiteral("remunAposTerm"), kRemunAposTerm, r.remunAposTerm()); }},
};

} // namespace s2399

bool TEvtTSVTermino::BuildXml()
{
    return GerarEvento(teS2399, QStringLiteral("evtTSVTermino"), ideEmpregador().nrInsc, [this] {
        WriteIdeEvento2(ideEvento(), true, true, true);
        WriteIdeEmpregador(ideEmpregador());
        EscreveIdeTrabSemVinculo(*this, ideTrabSemVinculo());
        EscreveGrupo(*this, QStringLiteral("infoTSVTermino"), s2399::kInfoTSVTermino, infoTSVTermino());
    });
}

} // namespace kx::esocial
