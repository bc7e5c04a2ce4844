#include "esocial/events/S2206.h"

#include "esocial/model/GrupoXml.h"

namespace kx::esocial {

namespace s2206 {

using kx::xml::fkDate;
using kx::xml::fkInteger;
using kx::xml::fkText;
using Ev = TEvtAltContratual;

const ElementoXml<Ev, TAltContratual> kAltContratual[] = {
    {"dtAlteracao", fkDate, 10, 10, 1, [](const Ev &, const TAltContratual &r) -> QVariant { return r.dtAlteracao; }},
    {"dtEf", fkDate, 10, 10, 0, [](const Ev &, const TAltContratual &r) -> QVariant { return r.dtEf; }},
    {"dscAlt", fkText, 1, 150, 0, [](const Ev &, const TAltContratual &r) -> QVariant { return r.dscAlt; }},
};

const ElementoXml<Ev, TTrabTemporario> kTrabTemporario[] = {
    {"justProrr", fkText, 1, 999, 1, [](const Ev &, const TTrabTemporario &r) -> QVariant { return r.justProrr; }},
};

using CL = TInfoCeletista;
const ElementoXml<Ev, CL> kInfoCeletista[] = {
    {"tpRegJor", fkText, 1, 1, 1, [](const Ev &, const CL &r) -> QVariant { return TpRegJorParaTexto(r.tpRegJor); }},
    {"natAtividade", fkText, 1, 1, 1, [](const Ev &, const CL &r) -> QVariant { return NatAtividadeParaTexto(r.natAtividade); }},
    // The month of the category's base date, in two digits.
    {"dtBase", fkText, 1, 2, 0,
     [](const Ev &, const CL &r) -> QVariant { return QStringLiteral("%1").arg(r.dtBase, 2, 10, QLatin1Char('0')); },
     [](const Ev &, const CL &r) { return r.dtBase > 0; }},
    {"cnpjSindCategProf", fkText, 14, 14, 1, [](const Ev &, const CL &r) -> QVariant { return r.cnpjSindCategProf; }},
    {"trabTemporario", fkText, 0, 0, 0, nullptr, [](const Ev &, const CL &r) { return !r.trabTemporario().justProrr.isEmpty(); },
     ve02_04_01, veS01_02_00,
     [](Ev &e, const CL &r) { EscreveGrupo(e, QStringLiteral("trabTemporario"), kTrabTemporario, r.trabTemporario()); }},
    {"aprend", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, veS01_02_00, [](Ev &e, const CL &r) { e.WriteAprend(r.aprend()); }},
};

using ES = TInfoEstatutario;
bool informado(TSimNaoFacultativo valor)
{
    return !SimNaoFacultativoParaTexto(valor).isEmpty();
}
const ElementoXml<Ev, ES> kInfoEstatutario[] = {
    {"tpPlanRP", fkInteger, 1, 1, 1, [](const Ev &, const ES &r) -> QVariant { return TpPlanRPParaTexto(r.tpPlanRP).toInt(); }},
    {"indTetoRGPS", fkText, 0, 1, 0, [](const Ev &, const ES &r) -> QVariant { return SimNaoFacultativoParaTexto(r.indTetoRGPS); },
     [](const Ev &, const ES &r) { return informado(r.indTetoRGPS); }, kDesdeS1},
    {"indAbonoPerm", fkText, 0, 1, 0,
     [](const Ev &, const ES &r) -> QVariant { return SimNaoFacultativoParaTexto(r.indAbonoPerm); },
     [](const Ev &, const ES &r) { return informado(r.indAbonoPerm); }, kDesdeS1},
};

const ElementoXml<Ev, TServPubl> kServPubl[] = {
    {"mtvAlter", fkInteger, 1, 1, 1, [](const Ev &, const TServPubl &r) -> QVariant { return MtvAlterParaTexto(r.mtvAlter).toInt(); }},
};

struct ArgsContrato {
    const TInfoContratoS2206 &r;
    const TInfoCeletista &clt;
};
using AC = ArgsContrato;
// Pay, duration and hours belong to a CLT worker, the one with a union category.
bool celetista(const Ev &, const AC &a)
{
    return !a.clt.cnpjSindCategProf.isEmpty();
}
const ElementoXml<Ev, AC> kInfoContrato[] = {
    {"nmCargo", fkText, 0, 100, 0, [](const Ev &, const AC &a) -> QVariant { return a.r.nmCargo; }, nullptr, kDesdeS1},
    {"CBOCargo", fkText, 0, 6, 0, [](const Ev &, const AC &a) -> QVariant { return a.r.CBOCargo; }, nullptr, kDesdeS1},
    // The S-1.2 contract change has neither the entry into the position nor
    // the public servant's reason: the official schema refuses both.
    {"dtIngrCargo", fkDate, 0, 10, 0, [](const Ev &, const AC &a) -> QVariant { return a.r.dtIngrCargo; }, nullptr, kDesdeS1,
     veS01_01_00},
    {"nmFuncao", fkText, 0, 100, 0, [](const Ev &, const AC &a) -> QVariant { return a.r.nmFuncao; }, nullptr, kDesdeS1},
    {"CBOFuncao", fkText, 0, 6, 0, [](const Ev &, const AC &a) -> QVariant { return a.r.CBOFuncao; }, nullptr, kDesdeS1},
    {"acumCargo", fkText, 0, 1, 0, [](const Ev &, const AC &a) -> QVariant { return SimNaoFacultativoParaTexto(a.r.acumCargo); },
     nullptr, kDesdeS1},
    {"codCargo", fkText, 1, 30, 0, [](const Ev &, const AC &a) -> QVariant { return a.r.codCargo; }, nullptr, ve02_04_01,
     kAteS0205},
    {"codFuncao", fkText, 1, 30, 0, [](const Ev &, const AC &a) -> QVariant { return a.r.codFuncao; }, nullptr, ve02_04_01,
     kAteS0205},
    {"codCateg", fkInteger, 1, 3, 1, [](const Ev &, const AC &a) -> QVariant { return a.r.codCateg; }},
    {"codCarreira", fkText, 1, 30, 0, [](const Ev &, const AC &a) -> QVariant { return a.r.codCarreira; }, nullptr,
     ve02_04_01, kAteS0205},
    {"dtIngrCarr", fkDate, 10, 10, 0, [](const Ev &, const AC &a) -> QVariant { return a.r.dtIngrCarr; }, nullptr, ve02_04_01,
     kAteS0205},
    {"remuneracao", fkText, 0, 0, 0, nullptr, celetista, ve02_04_01, veS01_02_00,
     [](Ev &e, const AC &a) { e.WriteRemuneracao(a.r.remuneracao()); }},
    {"duracao", fkText, 0, 0, 0, nullptr, celetista, ve02_04_01, veS01_02_00,
     [](Ev &e, const AC &a) { e.WriteDuracao(a.r.duracao(), 3); }},
    {"localTrabalho", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, veS01_02_00,
     [](Ev &e, const AC &a) { e.WriteLocalTrabalho(a.r.localTrabalho()); }},
    // Fixed hours only on the weekly schedule, the first regime.
    {"horContratual", fkText, 0, 0, 0, nullptr,
     [](const Ev &e, const AC &a) { return celetista(e, a) && TpRegJorParaTexto(a.clt.tpRegJor) == QLatin1String("1"); },
     ve02_04_01, veS01_02_00, [](Ev &e, const AC &a) { e.WriteHorContratual(a.r.horContratual()); }},
    {"filiacaoSindical", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, kAteS0205,
     [](Ev &e, const AC &a) { e.WriteFiliacaoSindical(a.r.filiacaoSindical()); }},
    {"alvaraJudicial", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, veS01_02_00,
     [](Ev &e, const AC &a) { e.WriteAlvaraJudicial(a.r.alvaraJudicial()); }},
    {"observacoes", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, veS01_02_00,
     [](Ev &e, const AC &a) { e.WriteObservacoes(a.r.observacoes()); }},
    {"servPubl", fkText, 0, 0, 0, nullptr, [](const Ev &, const AC &a) { return a.r.HasServPubl(); }, ve02_04_01, veS01_01_00,
     [](Ev &e, const AC &a) { EscreveGrupo(e, QStringLiteral("servPubl"), kServPubl, a.r.servPubl.get()); }},
    {"treiCap", fkText, 0, 0, 0, nullptr, [](const Ev &, const AC &a) { return a.r.HasTreiCap(); }, kDesdeS1, veS01_02_00,
     [](Ev &e, const AC &a) { e.WriteTreiCap(a.r.treiCap.get()); }},
};

} // namespace s2206

bool TEvtAltContratual::BuildXml()
{
    return GerarEvento(teS2206, QStringLiteral("evtAltContratual"), ideEmpregador().nrInsc, [this] {
        WriteIdeEvento2(ideEvento(), true, true, false);
        WriteIdeEmpregador(ideEmpregador());
        WriteIdeVinculo(ideVinculo(), false);
        WriteAltContratual();
    });
}

// The S-1 layouts nest the regime and the contract inside vinculo; the 02
// layouts close vinculo after the social-security regime.
void TEvtAltContratual::WriteAltContratual()
{
    const TAltContratual &alt = altContratual();
    const bool aninhado = LayoutVersion >= kDesdeS1;
    Gerador.WriteGroup(QStringLiteral("altContratual"));
    EscreveElementos<TEvtAltContratual, TAltContratual>(*this, Gerador, LayoutVersion, s2206::kAltContratual, alt);
    if (aninhado) {
        Gerador.WriteGroup(QStringLiteral("vinculo"));
        Gerador.WriteField(kx::xml::fkText, QString(), QStringLiteral("tpRegPrev"), 1, 1, 1,
                           TpRegPrevParaTexto(alt.vinculo().tpRegPrev));
    } else {
        WriteVinculo(alt.vinculo(), 3);
    }

    const TInfoCeletista &clt = alt.infoRegimeTrab().infoCeletista();
    Gerador.WriteGroup(QStringLiteral("infoRegimeTrab"));
    if (!clt.cnpjSindCategProf.isEmpty())
        EscreveGrupo(*this, QStringLiteral("infoCeletista"), s2206::kInfoCeletista, clt);
    else if (TpRegPrevParaTexto(alt.vinculo().tpRegPrev) == QLatin1String("2"))
        EscreveGrupo(*this, QStringLiteral("infoEstatutario"), s2206::kInfoEstatutario, alt.infoRegimeTrab().infoEstatutario());
    Gerador.WriteGroup(QStringLiteral("/infoRegimeTrab"));

    EscreveGrupo(*this, QStringLiteral("infoContrato"), s2206::kInfoContrato, s2206::ArgsContrato{alt.infoContrato(), clt});
    if (aninhado)
        Gerador.WriteGroup(QStringLiteral("/vinculo"));
    Gerador.WriteGroup(QStringLiteral("/altContratual"));
}

} // namespace kx::esocial
