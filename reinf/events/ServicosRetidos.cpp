#include "reinf/events/ServicosRetidos.h"

#include "reinf/model/GrupoReinf.h"

namespace kx::reinf {

namespace servicosretidos {

using kx::esocial::EscreveGrupo;
using kx::esocial::EscreveLista;
using kx::xml::fkDate;
using kx::xml::fkDecimal2;
using kx::xml::fkInteger;
using kx::xml::fkText;
using Ev = TReinfEvento;

// R-2010 and R-2020 in one view: the taxpayer's establishment and the
// counterpart, the provider of services taken or the taker of services
// provided, with the totals both share.
struct Servicos {
    bool tomados; // R-2010
    TTipoInscricaoReinf tpInscEstab;
    QString nrInscEstab;
    TIndObra indObra;
    QString cnpjPrestador;
    TIndCPRB indCPRB;
    TTipoInscricaoReinf tpInscTomador;
    QString nrInscTomador;
    const TServicosRetidos &totais;
};

bool tomados(const Ev &, const Servicos &s) { return s.tomados; }
bool prestados(const Ev &, const Servicos &s) { return !s.tomados; }

using Tp = TinfoTpServCollectionItem;
const ElementoReinf<Ev, Tp> kInfoTpServ[] = {
    {"tpServico", fkText, 1, 9, 1, [](const Ev &, const Tp &r) -> QVariant { return r.tpServico; }},
    {"vlrBaseRet", fkDecimal2, 1, 14, 1, [](const Ev &, const Tp &r) { return ValorReinf(r.vlrBaseRet); }},
    {"vlrRetencao", fkDecimal2, 1, 14, 1, [](const Ev &, const Tp &r) { return ValorReinf(r.vlrRetencao); }},
    {"vlrRetSub", fkDecimal2, 1, 14, 0, [](const Ev &, const Tp &r) { return ValorReinf(r.vlrRetSub); }},
    {"vlrNRetPrinc", fkDecimal2, 1, 14, 0, [](const Ev &, const Tp &r) { return ValorReinf(r.vlrNRetPrinc); }},
    // Gone from the layouts whose files are those of 2.1.
    {"vlrServicos15", fkDecimal2, 1, 14, 0, [](const Ev &, const Tp &r) { return ValorReinf(r.vlrServicos15); },
     nullptr, v1_03_00, v1_05_00},
    {"vlrServicos20", fkDecimal2, 1, 14, 0, [](const Ev &, const Tp &r) { return ValorReinf(r.vlrServicos20); },
     nullptr, v1_03_00, v1_05_00},
    {"vlrServicos25", fkDecimal2, 1, 14, 0, [](const Ev &, const Tp &r) { return ValorReinf(r.vlrServicos25); },
     nullptr, v1_03_00, v1_05_00},
    {"vlrAdicional", fkDecimal2, 1, 14, 0, [](const Ev &, const Tp &r) { return ValorReinf(r.vlrAdicional); }},
    {"vlrNRetAdic", fkDecimal2, 1, 14, 0, [](const Ev &, const Tp &r) { return ValorReinf(r.vlrNRetAdic); }},
};

using Nf = TnfsCollectionItem;
const ElementoReinf<Ev, Nf> kNfs[] = {
    {"serie", fkText, 1, 5, 1, [](const Ev &, const Nf &r) -> QVariant { return r.serie; }},
    {"numDocto", fkText, 1, 15, 1, [](const Ev &, const Nf &r) -> QVariant { return r.numDocto; }},
    {"dtEmissaoNF", fkDate, 10, 10, 1, [](const Ev &, const Nf &r) -> QVariant { return r.dtEmissaoNF; }},
    {"vlrBruto", fkDecimal2, 1, 14, 1, [](const Ev &, const Nf &r) { return ValorReinf(r.vlrBruto); }},
    {"obs", fkText, 1, 255, 0, [](const Ev &, const Nf &r) -> QVariant { return r.obs; }},
    {"infoTpServ", fkText, 0, 0, 0, nullptr, nullptr, v1_03_00, v2_01_02,
     [](Ev &e, const Nf &r) {
         EscreveLista(e, QStringLiteral("infoTpServ"), kInfoTpServ, r.infoTpServ, 9,
                      QStringLiteral("Lista de Informações sobre os tipos de serviços"));
     }},
};

using Pr = TinfoProcRetPrCollectionItem;
const ElementoReinf<Ev, Pr> kProcRetPr[] = {
    {"tpProcRetPrinc", fkText, 1, 1, 1, [](const Ev &, const Pr &r) -> QVariant { return TipoProcessoReinfParaTexto(r.tpProcRetPrinc); }},
    {"nrProcRetPrinc", fkText, 1, 21, 1, [](const Ev &, const Pr &r) -> QVariant { return r.nrProcRetPrinc; }},
    {"codSuspPrinc", fkInteger, 1, 14, 0, [](const Ev &, const Pr &r) -> QVariant { return r.codSuspPrinc; }},
    {"valorPrinc", fkDecimal2, 1, 14, 1, [](const Ev &, const Pr &r) { return ValorReinf(r.valorPrinc); }},
};

using Ad = TinfoProcRetAdCollectionItem;
const ElementoReinf<Ev, Ad> kProcRetAd[] = {
    {"tpProcRetAdic", fkText, 1, 1, 1, [](const Ev &, const Ad &r) -> QVariant { return TipoProcessoReinfParaTexto(r.tpProcRetAdic); }},
    {"nrProcRetAdic", fkText, 1, 21, 1, [](const Ev &, const Ad &r) -> QVariant { return r.nrProcRetAdic; }},
    {"codSuspAdic", fkInteger, 1, 14, 0, [](const Ev &, const Ad &r) -> QVariant { return r.codSuspAdic; }},
    {"valorAdic", fkDecimal2, 1, 14, 1, [](const Ev &, const Ad &r) { return ValorReinf(r.valorAdic); }},
};

constexpr TVersaoReinf kPrimeira = v1_03_00;
constexpr TVersaoReinf kUltima = v2_01_02;

// The counterpart: idePrestServ of R-2010, ideTomador of R-2020. The
// totals are written in the layout's order, not the record's.
const ElementoReinf<Ev, Servicos> kContraparte[] = {
    {"cnpjPrestador", fkText, 14, 14, 1, [](const Ev &, const Servicos &s) -> QVariant { return s.cnpjPrestador; }, tomados},
    {"tpInscTomador", fkText, 1, 1, 1,
     [](const Ev &, const Servicos &s) -> QVariant { return TipoInscricaoReinfParaTexto(s.tpInscTomador); }, prestados},
    {"nrInscTomador", fkText, 1, 14, 1, [](const Ev &, const Servicos &s) -> QVariant { return s.nrInscTomador; }, prestados},
    {"indObra", fkText, 1, 1, 1, [](const Ev &, const Servicos &s) -> QVariant { return IndObraParaTexto(s.indObra); }, prestados},
    {"vlrTotalBruto", fkDecimal2, 1, 14, 1, [](const Ev &, const Servicos &s) { return ValorReinf(s.totais.vlrTotalBruto); }},
    {"vlrTotalBaseRet", fkDecimal2, 1, 14, 1, [](const Ev &, const Servicos &s) { return ValorReinf(s.totais.vlrTotalBaseRet); }},
    {"vlrTotalRetPrinc", fkDecimal2, 1, 14, 1, [](const Ev &, const Servicos &s) { return ValorReinf(s.totais.vlrTotalRetPrinc); }},
    {"vlrTotalRetAdic", fkDecimal2, 1, 14, 0, [](const Ev &, const Servicos &s) { return ValorReinf(s.totais.vlrTotalRetAdic); }},
    {"vlrTotalNRetPrinc", fkDecimal2, 1, 14, 0, [](const Ev &, const Servicos &s) { return ValorReinf(s.totais.vlrTotalNRetPrinc); }},
    {"vlrTotalNRetAdic", fkDecimal2, 1, 14, 0, [](const Ev &, const Servicos &s) { return ValorReinf(s.totais.vlrTotalNRetAdic); }},
    {"indCPRB", fkText, 1, 1, 1, [](const Ev &, const Servicos &s) -> QVariant { return IndCPRBParaTexto(s.indCPRB); }, tomados},
    {"nfs", fkText, 0, 0, 0, nullptr, nullptr, kPrimeira, kUltima,
     [](Ev &e, const Servicos &s) {
         EscreveLista(e, QStringLiteral("nfs"), kNfs, s.totais.nfs, 999, QStringLiteral("Lista de Notas Fiscais"));
     }},
    {"infoProcRetPr", fkText, 0, 0, 0, nullptr, nullptr, kPrimeira, kUltima,
     [](Ev &e, const Servicos &s) {
         EscreveLista(e, QStringLiteral("infoProcRetPr"), kProcRetPr, s.totais.infoProcRetPr, 50,
                      QStringLiteral("Lista de Processos"));
     }},
    {"infoProcRetAd", fkText, 0, 0, 0, nullptr, nullptr, kPrimeira, kUltima,
     [](Ev &e, const Servicos &s) {
         EscreveLista(e, QStringLiteral("infoProcRetAd"), kProcRetAd, s.totais.infoProcRetAd, 50,
                      QStringLiteral("Lista de Processos"));
     }},
};

// The establishment: ideEstabObra of R-2010, ideEstabPrest of R-2020.
const ElementoReinf<Ev, Servicos> kEstabelecimento[] = {
    {"tpInscEstab", fkText, 1, 1, 1,
     [](const Ev &, const Servicos &s) -> QVariant { return TipoInscricaoReinfParaTexto(s.tpInscEstab); }, tomados},
    {"nrInscEstab", fkText, 1, 14, 1, [](const Ev &, const Servicos &s) -> QVariant { return s.nrInscEstab; }, tomados},
    {"indObra", fkText, 1, 1, 1, [](const Ev &, const Servicos &s) -> QVariant { return IndObraParaTexto(s.indObra); }, tomados},
    {"tpInscEstabPrest", fkText, 1, 1, 1,
     [](const Ev &, const Servicos &s) -> QVariant { return TipoInscricaoReinfParaTexto(s.tpInscEstab); }, prestados},
    {"nrInscEstabPrest", fkText, 1, 14, 1, [](const Ev &, const Servicos &s) -> QVariant { return s.nrInscEstab; }, prestados},
    {"idePrestServ", fkText, 0, 0, 0, nullptr, nullptr, kPrimeira, kUltima,
     [](Ev &e, const Servicos &s) {
         EscreveGrupo(e, s.tomados ? QStringLiteral("idePrestServ") : QStringLiteral("ideTomador"), kContraparte, s);
     }},
};

void escreve(Ev &e, const Servicos &s)
{
    const QString info = s.tomados ? QStringLiteral("infoServTom") : QStringLiteral("infoServPrest");
    e.Gerador.WriteGroup(info);
    EscreveGrupo(e, s.tomados ? QStringLiteral("ideEstabObra") : QStringLiteral("ideEstabPrest"), kEstabelecimento, s);
    e.Gerador.WriteGroup(QLatin1Char('/') + info);
}

} // namespace servicosretidos

bool TevtServTom::GerarXML()
{
    return GerarEvento(QStringLiteral("evtTomadorServicos"), QStringLiteral("evtServTom"), ideContri, [this] {
        WriteIdeEvento2(ideEvento, true, true);
        WriteIdeContri(ideContri, true);
        const TideEstabObra &estab = infoServTom.ideEstabObra;
        const TidePrestServ &prest = estab.idePrestServ;
        servicosretidos::escreve(*this, {true, estab.tpInscEstab, estab.nrInscEstab, estab.indObra, prest.cnpjPrestador,
                                         prest.indCPRB, insCNPJ, QString(), prest});
    });
}

bool TevtServPrest::GerarXML()
{
    return GerarEvento(QStringLiteral("evtPrestadorServicos"), QStringLiteral("evtServPrest"), ideContri, [this] {
        WriteIdeEvento2(ideEvento, true, true);
        WriteIdeContri(ideContri, true);
        const TideEstabPrest &estab = infoServPrest.ideEstabPrest;
        const TideTomador &tom = estab.ideTomador;
        servicosretidos::escreve(*this, {false, estab.tpInscEstabPrest, estab.nrInscEstabPrest, tom.indObra, QString(),
                                         TIndCPRB{}, tom.tpInscTomador, tom.nrInscTomador, tom});
    });
}

} // namespace kx::reinf
