#include "esocial/events/S1200.h"

#include "esocial/model/GrupoXml.h"

namespace kx::esocial {

namespace s1200 {

using kx::xml::fkDate;
using kx::xml::fkInteger;
using kx::xml::fkText;
using Ev = TEvtRemun;

bool pessoaFisica(TTpInsc tpInsc)
{
    return TpInscricaoParaTexto(tpInsc) == QLatin1String("2");
}

using SV = TSucessaoVincRemun;
const ElementoXml<Ev, SV> kSucessaoVinc[] = {
    {"tpInsc", fkInteger, 1, 1, 1, [](const Ev &, const SV &r) -> QVariant { return TpInscricaoParaTexto(r.tpInsc).toInt(); },
     nullptr, kDesdeS1},
    // A previous employer that is a person has a CPF of 11 digits, not a CNPJ of 14.
    {"nrInsc", fkText, 11, 11, 1, [](const Ev &, const SV &r) -> QVariant { return r.nrInsc; },
     [](const Ev &, const SV &r) { return pessoaFisica(r.tpInsc); }, kDesdeS1},
    {"nrInsc", fkText, 14, 14, 1, [](const Ev &, const SV &r) -> QVariant { return r.nrInsc; },
     [](const Ev &, const SV &r) { return !pessoaFisica(r.tpInsc); }, kDesdeS1},
    {"tpInscAnt", fkInteger, 1, 1, 1,
     [](const Ev &, const SV &r) -> QVariant { return TpInscricaoParaTexto(r.tpInsc).toInt(); }, nullptr, ve02_05_00,
     ve02_05_00},
    {"cnpjEmpregAnt", fkText, 14, 14, 1, [](const Ev &, const SV &r) -> QVariant { return r.nrInsc; }, nullptr, ve02_04_01,
     kAteS0205},
    {"matricAnt", fkText, 1, 30, 0, [](const Ev &, const SV &r) -> QVariant { return r.matricAnt; }},
    {"dtAdm", fkDate, 10, 10, 1, [](const Ev &, const SV &r) -> QVariant { return r.dtAdm; }},
    {"observacao", fkText, 1, 255, 0, [](const Ev &, const SV &r) -> QVariant { return r.observacao; }},
};

const ElementoXml<Ev, TInfoComplem> kInfoComplem[] = {
    {"nmTrab", fkText, 1, 70, 1, [](const Ev &, const TInfoComplem &r) -> QVariant { return r.nmTrab; }},
    {"dtNascto", fkDate, 10, 10, 1, [](const Ev &, const TInfoComplem &r) -> QVariant { return r.dtNascto; }},
    {"codCBO", fkText, 1, 6, 1, [](const Ev &, const TInfoComplem &r) -> QVariant { return r.codCBO; }, nullptr, ve02_04_01,
     ve02_04_01},
    {"natAtividade", fkText, 1, 1, 0,
     [](const Ev &, const TInfoComplem &r) -> QVariant { return NatAtividadeParaTexto(r.natAtividade); },
     [](const Ev &, const TInfoComplem &r) { return int(r.natAtividade) != 0; }, ve02_04_01, ve02_04_01},
    {"qtdDiasTrab", fkInteger, 1, 2, 0, [](const Ev &, const TInfoComplem &r) -> QVariant { return r.qtdDiasTrab; }, nullptr,
     ve02_04_01, ve02_04_01},
    {"sucessaoVinc", fkText, 0, 0, 0, nullptr, [](const Ev &, const TInfoComplem &r) { return r.HasSucessaoVinc(); },
     ve02_04_01, veS01_02_00,
     [](Ev &e, const TInfoComplem &r) { EscreveGrupo(e, QStringLiteral("sucessaoVinc"), kSucessaoVinc, r.sucessaoVinc.get()); }},
};

void escreveInfoInterm(Ev &e, const TinfoIntermCollection &lista)
{
    if (lista.Count() == 0)
        return;
    if (e.LayoutVersion <= kAteS0205) {
        // The 02 layouts had one count of days for the month.
        e.Gerador.WriteGroup(QStringLiteral("infoInterm"));
        e.Gerador.WriteField(fkInteger, QString(), QStringLiteral("qtdDiasInterm"), 1, 2, 1, lista.Items(0).qtdDiasInterm);
        e.Gerador.WriteGroup(QStringLiteral("/infoInterm"));
    } else {
        for (int i = 0; i < lista.Count(); ++i) {
            e.Gerador.WriteGroup(QStringLiteral("infoInterm"));
            e.Gerador.WriteField(fkInteger, QString(), QStringLiteral("dia"), 1, 2, 1, lista.Items(i).dia);
            e.Gerador.WriteGroup(QStringLiteral("/infoInterm"));
        }
    }
    e.AlertaOcorrencias(QStringLiteral("infoInterm"), QStringLiteral("Informações relativas ao trabalho intermitente"),
                        lista.Count(), 31);
}

using IT = TeS1200IdeTrabalhador;
const ElementoXml<Ev, IT> kIdeTrabalhador[] = {
    {"cpfTrab", fkText, 11, 11, 1, [](const Ev &, const IT &r) -> QVariant { return r.cpfTrab; }},
    {"nisTrab", fkText, 1, 11, 0, [](const Ev &, const IT &r) -> QVariant { return r.nisTrab; }, nullptr, ve02_04_01,
     kAteS0205},
    {"infoMV", fkText, 0, 0, 0, nullptr, [](const Ev &, const IT &r) { return r.HasInfoMV(); }, ve02_04_01, veS01_02_00,
     [](Ev &e, const IT &r) { e.WriteInfoMV(r.infoMV.get()); }},
    {"infoComplem", fkText, 0, 0, 0, nullptr, [](const Ev &, const IT &r) { return r.HasInfoComplem(); }, ve02_04_01,
     veS01_02_00, [](Ev &e, const IT &r) { EscreveGrupo(e, QStringLiteral("infoComplem"), kInfoComplem, r.infoComplem.get()); }},
    {"procJudTrab", fkText, 0, 0, 0, nullptr, [](const Ev &, const IT &r) { return r.HasProcJudTrab(); }, ve02_04_01,
     veS01_02_00, [](Ev &e, const IT &r) { e.WriteProcJudTrab(r.procJudTrab.get(), true); }},
    // The month's intermittent days came with ve02_04_02.
    {"infoInterm", fkText, 0, 0, 0, nullptr, [](const Ev &, const IT &r) { return r.HasInfoInterm(); }, ve02_04_02,
     veS01_02_00, [](Ev &e, const IT &r) { escreveInfoInterm(e, r.infoInterm.get()); }},
};

const ElementoXml<Ev, TInfoTrabIntermCollectionItem> kInfoTrabInterm[] = {
    {"codConv", fkText, 1, 30, 1, [](const Ev &, const TInfoTrabIntermCollectionItem &r) -> QVariant { return r.codConv; }},
};

void escreveInfoTrabInterm(Ev &e, const TInfoTrabIntermCollection &lista)
{
    for (int i = 0; i < lista.Count(); ++i)
        EscreveGrupo(e, QStringLiteral("infoTrabInterm"), kInfoTrabInterm, lista.Items(i));
    e.AlertaOcorrencias(QStringLiteral("infoTrabInterm"), QStringLiteral("Lista de Informações de Convocação"), lista.Count());
}

struct ArgsRemunPer {
    const TRemunPer1200CollectionItem &r;
    bool doPeriodo; // remunPerApur rather than remunPerAnt
};
using ARP = ArgsRemunPer;
const ElementoXml<Ev, ARP> kRemunPer[] = {
    {"matricula", fkText, 1, 30, 0, [](const Ev &, const ARP &a) -> QVariant { return a.r.matricula; }},
    {"indSimples", fkText, 1, 1, 0, [](const Ev &, const ARP &a) -> QVariant { return IndSimplesParaTexto(a.r.indSimples); },
     [](const Ev &, const ARP &a) { return int(a.r.indSimples) != 0; }},
    {"itensRemun", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, veS01_02_00,
     [](Ev &e, const ARP &a) { e.WriteItensRemun(a.r.itensRemun(), QStringLiteral("itensRemun")); }},
    {"infoSaudeColet", fkText, 0, 0, 0, nullptr, [](const Ev &, const ARP &a) { return a.doPeriodo && a.r.HasInfoSaudeColet(); },
     ve02_04_01, kAteS0205, [](Ev &e, const ARP &a) { e.WriteInfoSaudeColet(a.r.infoSaudeColet.get()); }},
    {"infoAgNocivo", fkText, 0, 0, 0, nullptr, [](const Ev &, const ARP &a) { return a.r.HasInfoAgNocivo(); }, ve02_04_01,
     veS01_02_00, [](Ev &e, const ARP &a) { e.WriteInfoAgNocivo(a.r.infoAgNocivo.get()); }},
    {"infoTrabInterm", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, kAteS0205,
     [](Ev &e, const ARP &a) { escreveInfoTrabInterm(e, a.r.infoTrabInterm()); }},
};

void escreveRemunPer(Ev &e, const TRemunPer1200Collection &lista, const QString &tag)
{
    for (int i = 0; i < lista.Count(); ++i)
        EscreveGrupo(e, tag, kRemunPer, ArgsRemunPer{lista.Items(i), tag == QLatin1String("remunPerApur")});
    e.AlertaOcorrencias(tag, QStringLiteral("Lista de ") + tag, lista.Count(), 8);
}

struct ArgsEstabLot {
    const TIdeEstabLotCollectionItemS1200 &r;
    bool doPeriodo; // under infoPerApur rather than idePeriodo
};
using AEL = ArgsEstabLot;
const ElementoXml<Ev, AEL> kIdeEstabLot[] = {
    {"tpInsc", fkInteger, 1, 1, 1, [](const Ev &, const AEL &a) -> QVariant { return TpInscricaoParaTexto(a.r.tpInsc).toInt(); }},
    {"nrInsc", fkText, 1, 15, 1, [](const Ev &, const AEL &a) -> QVariant { return a.r.nrInsc; }},
    {"codLotacao", fkText, 1, 30, 1, [](const Ev &, const AEL &a) -> QVariant { return a.r.codLotacao; }},
    {"qtdDiasAv", fkInteger, 1, 2, 0, [](const Ev &, const AEL &a) -> QVariant { return a.r.qtdDiasAv; },
     [](const Ev &, const AEL &a) { return a.doPeriodo; }},
    {"remunPerApur", fkText, 0, 0, 0, nullptr, [](const Ev &, const AEL &a) { return a.doPeriodo; }, ve02_04_01, veS01_02_00,
     [](Ev &e, const AEL &a) { escreveRemunPer(e, a.r.remunPerApur(), QStringLiteral("remunPerApur")); }},
    {"remunPerAnt", fkText, 0, 0, 0, nullptr, [](const Ev &, const AEL &a) { return !a.doPeriodo; }, ve02_04_01, veS01_02_00,
     [](Ev &e, const AEL &a) { escreveRemunPer(e, a.r.remunPerAnt(), QStringLiteral("remunPerAnt")); }},
};

void escreveIdeEstabLot(Ev &e, const TIdeEstabLotCollectionS1200 &lista, bool doPeriodo)
{
    for (int i = 0; i < lista.Count(); ++i)
        EscreveGrupo(e, QStringLiteral("ideEstabLot"), kIdeEstabLot, ArgsEstabLot{lista.Items(i), doPeriodo});
    if (doPeriodo)
        e.AlertaOcorrencias(QStringLiteral("ideEstabLot"), QStringLiteral("Lista de Estabelecimentos/Locação"), lista.Count(), 500);
    else
        e.AlertaOcorrencias(QStringLiteral("ideEstabLot"), QStringLiteral("Lista de Estabelecimento/Lotação"), lista.Count());
}

const ElementoXml<Ev, TIdePeriodoCollectionItem> kIdePeriodo[] = {
    {"perRef", fkText, 7, 7, 1, [](const Ev &, const TIdePeriodoCollectionItem &r) -> QVariant { return r.perRef; }},
    {"ideEstabLot", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, veS01_02_00,
     [](Ev &e, const TIdePeriodoCollectionItem &r) { escreveIdeEstabLot(e, r.ideEstabLot(), false); }},
};

using ADC = TIdeADCCollectionItem;
const ElementoXml<Ev, ADC> kIdeADC[] = {
    {"dtAcConv", fkDate, 10, 10, 0, [](const Ev &, const ADC &r) -> QVariant { return r.dtAcConv; }},
    {"tpAcConv", fkText, 1, 1, 1, [](const Ev &, const ADC &r) -> QVariant { return TpAcConvParaTexto(r.tpAcConv); }},
    {"compAcConv", fkText, 7, 7, 0, [](const Ev &, const ADC &r) -> QVariant { return r.compAcConv; }, nullptr, ve02_04_01,
     kAteS0205},
    {"dtEfAcConv", fkDate, 10, 10, 0, [](const Ev &, const ADC &r) -> QVariant { return r.dtEfAcConv; }, nullptr, ve02_04_01,
     kAteS0205},
    {"dsc", fkText, 1, 255, 1, [](const Ev &, const ADC &r) -> QVariant { return r.dsc; }},
    {"remunSuc", fkText, 1, 1, 1, [](const Ev &, const ADC &r) -> QVariant { return SimNaoParaTexto(r.remunSuc); }},
    {"idePeriodo", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, veS01_02_00,
     [](Ev &e, const ADC &r) {
         const TIdePeriodoCollection &periodos = r.idePeriodo();
         for (int i = 0; i < periodos.Count(); ++i)
             EscreveGrupo(e, QStringLiteral("idePeriodo"), kIdePeriodo, periodos.Items(i));
         e.AlertaOcorrencias(QStringLiteral("idePeriodo"), QStringLiteral("Lista de Periodos"), periodos.Count(), 180);
     }},
};

const ElementoXml<Ev, TInfoComplCont> kInfoComplCont[] = {
    {"codCBO", fkText, 1, 6, 1, [](const Ev &, const TInfoComplCont &r) -> QVariant { return r.codCBO; }},
    {"natAtividade", fkText, 1, 1, 0,
     [](const Ev &, const TInfoComplCont &r) -> QVariant { return NatAtividadeParaTexto(r.natAtividade); },
     [](const Ev &, const TInfoComplCont &r) { return int(r.natAtividade) != 0; }},
    {"qtdDiasTrab", fkInteger, 1, 2, 0, [](const Ev &, const TInfoComplCont &r) -> QVariant { return r.qtdDiasTrab; }},
};

using DM = TDMDevCollectionItemS1200;
// Accumulated income only when the statement says so and describes it.
bool comRRA(const Ev &, const DM &r)
{
    return SimNaoFacultativoParaTexto(r.indRRA) == QLatin1String("S") && r.HasInfoRRA();
}
const ElementoXml<Ev, DM> kDmDev[] = {
    {"ideDmDev", fkText, 1, 30, 1, [](const Ev &, const DM &r) -> QVariant { return r.ideDmDev; }},
    {"codCateg", fkInteger, 1, 3, 1, [](const Ev &, const DM &r) -> QVariant { return r.codCateg; }},
    {"indRRA", fkText, 1, 1, 1, [](const Ev &, const DM &r) -> QVariant { return SimNaoFacultativoParaTexto(r.indRRA); },
     comRRA, veS01_01_00},
    {"infoRRA", fkText, 0, 0, 0, nullptr, comRRA, veS01_01_00, veS01_02_00,
     [](Ev &e, const DM &r) { e.WriteInfoRRA(r.infoRRA.get()); }},
    {"infoPerApur", fkText, 0, 0, 0, nullptr, [](const Ev &, const DM &r) { return r.HasInfoPerApur(); }, ve02_04_01,
     veS01_02_00,
     [](Ev &e, const DM &r) {
         e.Gerador.WriteGroup(QStringLiteral("infoPerApur"));
         escreveIdeEstabLot(e, r.infoPerApur.get().ideEstabLot(), true);
         e.Gerador.WriteGroup(QStringLiteral("/infoPerApur"));
     }},
    // Earlier periods only when an instrument pays them.
    {"infoPerAnt", fkText, 0, 0, 0, nullptr,
     [](const Ev &, const DM &r) { return r.HasInfoPerAnt() && r.infoPerAnt.get().ideADC().Count() > 0; }, ve02_04_01,
     veS01_02_00,
     [](Ev &e, const DM &r) {
         const TIdeADCCollection &instrumentos = r.infoPerAnt.get().ideADC();
         e.Gerador.WriteGroup(QStringLiteral("infoPerAnt"));
         for (int i = 0; i < instrumentos.Count(); ++i)
             EscreveGrupo(e, QStringLiteral("ideADC"), kIdeADC, instrumentos.Items(i));
         e.AlertaOcorrencias(QStringLiteral("ideADC"), QStringLiteral("Lista de Identificação de Instrumentos"),
                             instrumentos.Count(), 8);
         e.Gerador.WriteGroup(QStringLiteral("/infoPerAnt"));
     }},
    {"infoTrabInterm", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, ve02_04_01,
     [](Ev &e, const DM &r) { escreveInfoTrabInterm(e, r.infoTrabInterm()); }},
    {"infoComplCont", fkText, 0, 0, 0, nullptr, [](const Ev &, const DM &r) { return r.HasInfoComplCont(); }, ve02_04_02,
     veS01_02_00,
     [](Ev &e, const DM &r) { EscreveGrupo(e, QStringLiteral("infoComplCont"), kInfoComplCont, r.infoComplCont.get()); }},
};

} // namespace s1200

bool TEvtRemun::BuildXml()
{
    return GerarEvento(teS1200, QStringLiteral("evtRemun"), ideEmpregador().nrInsc, [this] {
        WriteIdeEvento3(ideEvento(), true, true, true);
        WriteIdeEmpregador(ideEmpregador());
        EscreveGrupo(*this, QStringLiteral("ideTrabalhador"), s1200::kIdeTrabalhador, ideTrabalhador());
        const TDMDevCollectionS1200 &demonstrativos = dmDev();
        for (int i = 0; i < demonstrativos.Count(); ++i)
            EscreveGrupo(*this, QStringLiteral("dmDev"), s1200::kDmDev, demonstrativos.Items(i));
        AlertaOcorrencias(QStringLiteral("dmDev"), QStringLiteral("Lista de Demostrativo de Valores"), demonstrativos.Count(),
                          999);
    });
}

} // namespace kx::esocial
