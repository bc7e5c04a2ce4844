#include "esocial/events/S2299.h"

#include "esocial/model/GrupoXml.h"

#include <algorithm>
#include <iterator>

namespace kx::esocial {

namespace s2299 {

using kx::xml::fkDate;
using kx::xml::fkDecimal2;
using kx::xml::fkInteger;
using kx::xml::fkText;
using Ev = TEvtDeslig;

// ---- what each motive of dismissal writes ----

enum RegraDoMotivo : unsigned {
    rCertidaoDeObito = 1u << 0,     // nrCertObito (02 layouts)
    rProcessoTrabalhista = 1u << 1, // nrProcTrab
    rSemPDV = 1u << 2,              // no voluntary-dismissal plan
    rSucessao = 1u << 3,            // sucessaoVinc
    rSemVerbas = 1u << 4,           // no severance amounts
    rTransfTitular = 1u << 5,       // transfTit
    rMudancaCPF = 1u << 6,          // mudancaCPF
};
struct MotivoDeDesligamento {
    int motivo;
    unsigned regras;
};
// Transfers, successions and mergers move the bond with its amounts to
// another employer; deaths, retirements and the like have no PDV.
constexpr unsigned kTransferencia = rSemPDV | rSucessao | rSemVerbas;
const MotivoDeDesligamento kMotivos[] = {
    {9, rCertidaoDeObito},
    {10, rCertidaoDeObito | rSemPDV},
    {11, kTransferencia},
    {12, kTransferencia},
    {13, kTransferencia},
    {17, rProcessoTrabalhista},
    {25, rSucessao | rSemVerbas},
    {28, kTransferencia},
    {29, kTransferencia},
    {30, kTransferencia},
    {34, rSemPDV | rSemVerbas | rTransfTitular},
    {36, rSemPDV | rSemVerbas | rMudancaCPF},
    {37, rSemPDV},
    {40, rSemPDV},
    {43, rSemPDV},
    {44, rSemPDV},
};
// The voluntary plan and the succession read the motive as a number; the
// other rules compare the two-digit code itself.
constexpr unsigned kRegrasPeloNumero = rSemPDV | rSucessao;

bool motivoTem(const TInfoDeslig &r, unsigned regra)
{
    const int numero = r.mtvDeslig.toInt();
    const auto it = std::find_if(std::begin(kMotivos), std::end(kMotivos),
                                 [numero](const MotivoDeDesligamento &m) { return m.motivo == numero; });
    if (it == std::end(kMotivos) || !(it->regras & regra))
        return false;
    return (regra & kRegrasPeloNumero) || r.mtvDeslig == QStringLiteral("%1").arg(numero, 2, 10, QLatin1Char('0'));
}

// ---- the severance amounts ----

void escreveEstabLot(Ev &e, const TideEstabLotCollection &lista)
{
    e.WriteIdeEstabLot(lista);
}

using PE = TIdePeriodoItemS2299;
const ElementoXml<Ev, PE> kIdePeriodo[] = {
    {"perRef", fkText, 7, 7, 1, [](const Ev &, const PE &r) -> QVariant { return r.perRef; }},
    {"ideEstabLot", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, veS01_02_00,
     [](Ev &e, const PE &r) { escreveEstabLot(e, r.ideEstabLot()); }},
};

using ADC = TIdeADCItemS2299;
const ElementoXml<Ev, ADC> kIdeADC[] = {
    {"dtAcConv", fkDate, 10, 10, 0, [](const Ev &, const ADC &r) -> QVariant { return r.dtAcConv; }},
    {"tpAcConv", fkText, 1, 1, 1, [](const Ev &, const ADC &r) -> QVariant { return TpAcConvParaTexto(r.tpAcConv); }},
    // The S-1 instrument has neither its competence nor its effect date.
    {"compAcConv", fkText, 7, 7, 0, [](const Ev &, const ADC &r) -> QVariant { return r.compAcConv; }, nullptr, ve02_04_01,
     kAteS0205},
    {"dtEfAcConv", fkDate, 10, 10, 1, [](const Ev &, const ADC &r) -> QVariant { return r.dtEfAcConv; }, nullptr, ve02_04_01,
     kAteS0205},
    {"dsc", fkText, 1, 255, 1, [](const Ev &, const ADC &r) -> QVariant { return r.dsc; }},
    {"idePeriodo", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, veS01_02_00,
     [](Ev &e, const ADC &r) {
         EscreveLista(e, QStringLiteral("idePeriodo"), kIdePeriodo, r.idePeriodo(), 180,
                      QStringLiteral("Lista de Identificação de Periodos"));
     }},
};

const ElementoXml<Ev, TInfoTrabIntermCollectionItem> kInfoTrabInterm[] = {
    {"codConv", fkText, 1, 30, 1, [](const Ev &, const TInfoTrabIntermCollectionItem &r) -> QVariant { return r.codConv; }},
};

using DM = TDMDevCollectionItemS2299;
bool comRRA(const Ev &, const DM &r)
{
    return SimNaoFacultativoParaTexto(r.indRRA) == QLatin1String("S") && r.HasInfoRRA();
}
const ElementoXml<Ev, DM> kDmDev[] = {
    {"ideDmDev", fkText, 1, 30, 1, [](const Ev &, const DM &r) -> QVariant { return r.ideDmDev; }},
    {"indRRA", fkText, 1, 1, 1, [](const Ev &, const DM &) -> QVariant { return QStringLiteral("S"); }, comRRA, veS01_01_00},
    {"infoRRA", fkText, 0, 0, 0, nullptr, comRRA, veS01_01_00, veS01_02_00,
     [](Ev &e, const DM &r) { e.WriteInfoRRA(r.infoRRA.get()); }},
    {"infoPerApur", fkText, 0, 0, 0, nullptr, [](const Ev &, const DM &r) { return r.HasInfoPerApur(); }, ve02_04_01,
     veS01_02_00,
     [](Ev &e, const DM &r) {
         e.Gerador.WriteGroup(QStringLiteral("infoPerApur"));
         escreveEstabLot(e, r.infoPerApur.get().ideEstabLot());
         e.Gerador.WriteGroup(QStringLiteral("/infoPerApur"));
     }},
    {"infoPerAnt", fkText, 0, 0, 0, nullptr, [](const Ev &, const DM &r) { return r.HasInfoPerAnt(); }, ve02_04_01,
     veS01_02_00,
     [](Ev &e, const DM &r) {
         e.Gerador.WriteGroup(QStringLiteral("infoPerAnt"));
         EscreveLista(e, QStringLiteral("ideADC"), kIdeADC, r.infoPerAnt.get().ideADC(), 8,
                      QStringLiteral("Lista de Identificação de ADC"));
         e.Gerador.WriteGroup(QStringLiteral("/infoPerAnt"));
     }},
    {"infoTrabInterm", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, kAteS0205,
     [](Ev &e, const DM &r) {
         EscreveLista(e, QStringLiteral("infoTrabInterm"), kInfoTrabInterm, r.infoTrabInterm(), 99,
                      QStringLiteral("Lista de Trabalhos Intermitente"));
     }},
};

const ElementoXml<Ev, TProcCS> kProcCS[] = {
    {"nrProcJud", fkText, 1, 20, 1, [](const Ev &, const TProcCS &r) -> QVariant { return r.nrProcJud; }},
};

using VR = TVerbasRescS2299;
const ElementoXml<Ev, VR> kVerbasResc[] = {
    {"dmDev", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, veS01_02_00,
     [](Ev &e, const VR &r) { EscreveLista(e, QStringLiteral("dmDev"), kDmDev, r.dmDev(), 50, QStringLiteral("Lista de Demonstrativos")); }},
    {"procJudTrab", fkText, 0, 0, 0, nullptr, [](const Ev &, const VR &r) { return r.procJudTrab.exists(); }, ve02_04_01,
     veS01_02_00, [](Ev &e, const VR &r) { e.WriteProcJudTrab(r.procJudTrab.get(), true); }},
    {"infoMV", fkText, 0, 0, 0, nullptr, [](const Ev &, const VR &r) { return r.HasInfoMV(); }, ve02_04_01, veS01_02_00,
     [](Ev &e, const VR &r) { e.WriteInfoMV(r.infoMV.get()); }},
    {"procCS", fkText, 0, 0, 0, nullptr, [](const Ev &, const VR &r) { return !r.procCS().nrProcJud.trimmed().isEmpty(); },
     ve02_04_02, veS01_02_00, [](Ev &e, const VR &r) { EscreveGrupo(e, QStringLiteral("procCS"), kProcCS, r.procCS()); }},
};

// ---- the dismissal ----

const ElementoXml<Ev, TinfoIntermCollectionItem> kInfoInterm[] = {
    {"dia", fkInteger, 1, 2, 1, [](const Ev &, const TinfoIntermCollectionItem &r) -> QVariant { return r.dia; }},
};

// Up to 02.04.02 the successor is a CNPJ; 02.05 adds its kind; the S-1
// layouts name both as an inscription.
using SV = TSucessaoVinc2;
const ElementoXml<Ev, SV> kSucessaoVinc[] = {
    {"tpInscSuc", fkText, 1, 1, 1, [](const Ev &, const SV &r) -> QVariant { return TpInscricaoParaTexto(r.tpInsc); }, nullptr,
     ve02_05_00, ve02_05_00},
    {"cnpjSucessora", fkText, 14, 14, 1, [](const Ev &, const SV &r) -> QVariant { return r.nrInsc; }, nullptr, ve02_04_01,
     kAteS0205},
    {"tpInsc", fkText, 1, 1, 1, [](const Ev &, const SV &r) -> QVariant { return TpInscricaoParaTexto(r.tpInsc); }, nullptr,
     kDesdeS1},
    {"nrInsc", fkText, 14, 14, 1, [](const Ev &, const SV &r) -> QVariant { return r.nrInsc; }, nullptr, kDesdeS1},
};

const ElementoXml<Ev, TtransfTit> kTransfTit[] = {
    {"cpfSubstituto", fkText, 11, 11, 1, [](const Ev &, const TtransfTit &r) -> QVariant { return r.cpfSubstituto; }},
    {"dtNascto", fkDate, 10, 10, 1, [](const Ev &, const TtransfTit &r) -> QVariant { return r.dtNascto; }},
};

const ElementoXml<Ev, TRemunAposDeslig> kRemunAposDeslig[] = {
    {"indRemun", fkText, 1, 1, 1, [](const Ev &, const TRemunAposDeslig &r) -> QVariant { return IndRemunParaTexto(r.indRemun); }},
    {"dtFimRemun", fkDate, 10, 10, 1, [](const Ev &, const TRemunAposDeslig &r) -> QVariant { return r.dtFimRemun; }},
};

// 02.04.01 carried whether there was a loan, with a single contract.
const ElementoXml<Ev, TConsigFGTSItem> kConsigFGTS[] = {
    {"idConsig", fkText, 1, 1, 1, [](const Ev &, const TConsigFGTSItem &r) -> QVariant { return SimNaoParaTexto(r.idConsig); },
     nullptr, ve02_04_01, ve02_04_01},
    {"insConsig", fkText, 0, 5, 0, [](const Ev &, const TConsigFGTSItem &r) -> QVariant { return r.insConsig; }},
    {"nrContr", fkText, 0, 40, 0, [](const Ev &, const TConsigFGTSItem &r) -> QVariant { return r.nrContr; }},
};

void escreveConsigFGTS(Ev &e, const TConsigFGTSCollection &lista)
{
    if (e.LayoutVersion == ve02_04_01) {
        if (lista.Count() == 1)
            EscreveGrupo(e, QStringLiteral("consigFGTS"), kConsigFGTS, lista.Items(0));
        return;
    }
    EscreveLista(e, QStringLiteral("consigFGTS"), kConsigFGTS, lista, 99,
                 QStringLiteral("Informações sobre operação de crédito consignado com garantia de FGTS"));
}

using ID = TInfoDeslig;
const ElementoXml<Ev, ID> kInfoDeslig[] = {
    {"mtvDeslig", fkText, 1, 2, 1, [](const Ev &, const ID &r) -> QVariant { return r.mtvDeslig; }},
    {"dtDeslig", fkDate, 10, 10, 1, [](const Ev &, const ID &r) -> QVariant { return r.dtDeslig; }},
    {"dtAvPrv", fkDate, 10, 10, 0, [](const Ev &, const ID &r) -> QVariant { return r.dtAvPrv; },
     [](const Ev &, const ID &r) { return DataInformada(r.dtAvPrv); }, kDesdeS1},
    {"indPagtoAPI", fkText, 1, 1, 1, [](const Ev &, const ID &r) -> QVariant { return SimNaoParaTexto(r.indPagtoAPI); }},
    {"dtProjFimAPI", fkDate, 10, 10, 0, [](const Ev &, const ID &r) -> QVariant { return r.dtProjFimAPI; },
     [](const Ev &, const ID &r) { return SimNaoParaTexto(r.indPagtoAPI) == QLatin1String("S"); }},
    {"pensAlim", fkText, 1, 1, 1, [](const Ev &, const ID &r) -> QVariant { return QString::number(int(r.pensAlim)); },
     [](const Ev &, const ID &r) { return r.pensAlim != kPensAlimNaoInformada; }},
    {"percAliment", fkDecimal2, 1, 5, 0, [](const Ev &, const ID &r) -> QVariant { return r.percAliment; }},
    {"vrAlim", fkDecimal2, 1, 14, 0, [](const Ev &, const ID &r) -> QVariant { return r.vrAlim; }},
    {"nrCertObito", fkText, 1, 32, 0, [](const Ev &, const ID &r) -> QVariant { return r.nrCertObito; },
     [](const Ev &, const ID &r) { return motivoTem(r, rCertidaoDeObito); }, ve02_04_01, kAteS0205},
    {"nrProcTrab", fkText, 1, 20, 0, [](const Ev &, const ID &r) -> QVariant { return r.nrProcTrab; },
     [](const Ev &, const ID &r) { return motivoTem(r, rProcessoTrabalhista); }},
    {"indPDV", fkText, 1, 1, 1, [](const Ev &, const ID &) -> QVariant { return QStringLiteral("S"); },
     [](const Ev &, const ID &r) {
         return SimNaoFacultativoParaTexto(r.indPDV) == QLatin1String("S") && !motivoTem(r, rSemPDV);
     },
     veS01_02_00},
    {"indCumprParc", fkText, 1, 1, 1, [](const Ev &, const ID &r) -> QVariant { return IndCumprParcParaTexto(r.indCumprParc); },
     nullptr, ve02_04_01, kAteS0205},
    {"qtdDiasInterm", fkInteger, 1, 2, 1, [](const Ev &, const ID &r) -> QVariant { return r.qtdDiasInterm; },
     [](const Ev &, const ID &r) { return r.qtdDiasInterm >= 0 || r.codCategTrab == 111; }, ve02_04_01, kAteS0205},
    {"infoInterm", fkText, 0, 0, 0, nullptr, [](const Ev &, const ID &r) { return r.HasInfoInterm(); }, kDesdeS1, veS01_02_00,
     [](Ev &e, const ID &r) {
         EscreveLista(e, QStringLiteral("infoInterm"), kInfoInterm, r.infoInterm.get(), 31,
                      QStringLiteral("Informações relativas ao trabalho intermitente"));
     }},
    {"observacao", fkText, 1, 255, 0, [](const Ev &, const ID &r) -> QVariant { return r.observacao; }, nullptr, ve02_04_01,
     ve02_04_01},
    {"observacoes", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_02, veS01_02_00,
     [](Ev &e, const ID &r) { e.WriteObservacoes(r.observacoes()); }},
    {"sucessaoVinc", fkText, 0, 0, 0, nullptr,
     [](const Ev &, const ID &r) { return motivoTem(r, rSucessao) && !r.sucessaoVinc().nrInsc.isEmpty(); }, ve02_04_01,
     veS01_02_00, [](Ev &e, const ID &r) { EscreveGrupo(e, QStringLiteral("sucessaoVinc"), kSucessaoVinc, r.sucessaoVinc()); }},
    {"transfTit", fkText, 0, 0, 0, nullptr,
     [](const Ev &, const ID &r) { return motivoTem(r, rTransfTitular) && !r.transfTit().cpfSubstituto.isEmpty(); }, ve02_04_01,
     veS01_02_00, [](Ev &e, const ID &r) { EscreveGrupo(e, QStringLiteral("transfTit"), kTransfTit, r.transfTit()); }},
    {"mudancaCPF", fkText, 0, 0, 0, nullptr, [](const Ev &, const ID &r) { return motivoTem(r, rMudancaCPF); }, ve02_05_00,
     veS01_02_00, [](Ev &e, const ID &r) { e.WriteMudancaCPF3(r.mudancaCPF()); }},
    {"verbasResc", fkText, 0, 0, 0, nullptr,
     [](const Ev &, const ID &r) { return r.HasVerbasResc() && !motivoTem(r, rSemVerbas); }, ve02_04_01, veS01_02_00,
     [](Ev &e, const ID &r) { EscreveGrupo(e, QStringLiteral("verbasResc"), kVerbasResc, r.verbasResc.get()); }},
    {"quarentena", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, veS01_02_00,
     [](Ev &e, const ID &r) { e.WriteQuarentena(r.quarentena()); }},
    {"remunAposDeslig", fkText, 0, 0, 0, nullptr, [](const Ev &, const ID &r) { return int(r.remunAposDeslig().indRemun) != 0; },
     veS01_01_00, veS01_02_00,
     [](Ev &e, const ID &r) { EscreveGrupo(e, QStringLiteral("remunAposDeslig"), kRemunAposDeslig, r.remunAposDeslig()); }},
    {"consigFGTS", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, veS01_02_00,
     [](Ev &e, const ID &r) { escreveConsigFGTS(e, r.consigFGTS()); }},
};

} // namespace s2299

bool TEvtDeslig::BuildXml()
{
    return GerarEvento(teS2299, QStringLiteral("evtDeslig"), ideEmpregador().nrInsc, [this] {
        WriteIdeEvento2(ideEvento(), true, true, true);
        WriteIdeEmpregador(ideEmpregador());
        WriteIdeVinculo2(ideVinculo(), false);
        EscreveGrupo(*this, QStringLiteral("infoDeslig"), s2299::kInfoDeslig, infoDeslig());
    });
}

} // namespace kx::esocial
