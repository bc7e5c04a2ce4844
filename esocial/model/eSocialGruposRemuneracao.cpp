#include "esocial/model/GrupoXml.h"
#include "esocial/model/eSocialEvento.h"

namespace kx::esocial {

using kx::xml::fkDate;
using kx::xml::fkDecimal1;
using kx::xml::fkDecimal2;
using kx::xml::fkInteger;
using kx::xml::fkText;

// File-local names live in a named namespace: the library compiles in batches.
namespace gruposRem {

using Ev = TeSocialEvento;

struct ArgsIdeVinculo {
    const TIdeVinculo &r;
    bool withCodCateg;
    bool segundaForma; // matricula always, possibly empty
};
using AIV = ArgsIdeVinculo;

bool nisOpcionalNaCategoria(int codCateg)
{
    return codCateg == 901 || codCateg == 903 || codCateg == 904;
}

const ElementoXml<Ev, AIV> kIdeVinculo[] = {
    {"cpfTrab", fkText, 11, 11, 1, [](const Ev &, const AIV &a) -> QVariant { return a.r.cpfTrab; }},
    {"nisTrab", fkText, 1, 11, 0, [](const Ev &, const AIV &a) -> QVariant { return a.r.nisTrab; },
     [](const Ev &, const AIV &a) { return nisOpcionalNaCategoria(a.r.codCateg); }, ve02_04_01, kAteS0205},
    {"nisTrab", fkText, 1, 11, 1, [](const Ev &, const AIV &a) -> QVariant { return a.r.nisTrab; },
     [](const Ev &, const AIV &a) { return !nisOpcionalNaCategoria(a.r.codCateg); }, ve02_04_01, kAteS0205},
    {"matricula", fkText, 1, 30, 0, [](const Ev &, const AIV &a) -> QVariant { return a.r.matricula; },
     [](const Ev &, const AIV &a) { return !a.segundaForma && !CategoriaSemVinculo(a.r.codCateg); }},
    {"matricula", fkText, 0, 30, 0, [](const Ev &, const AIV &a) -> QVariant { return a.r.matricula; },
     [](const Ev &, const AIV &a) { return a.segundaForma; }},
    {"codCateg", fkInteger, 3, 3, 0, [](const Ev &, const AIV &a) -> QVariant { return a.r.codCateg; },
     [](const Ev &, const AIV &a) { return a.withCodCateg; }},
};

const ElementoXml<Ev, TIdeFolhaPagto> kIdeFolhaPagto[] = {
    {"indApuracao", fkText, 1, 1, 1,
     [](const Ev &, const TIdeFolhaPagto &r) -> QVariant { return IndApuracaoParaTexto(r.indApuracao); }},
    {"perApur", fkText, 7, 7, 1, [](const Ev &, const TIdeFolhaPagto &r) -> QVariant { return r.perApur; }},
};

using RI = TRubricaCollectionItem;
const ElementoXml<Ev, RI> kItensRemun[] = {
    {"codRubr", fkText, 1, 30, 1, [](const Ev &, const RI &r) -> QVariant { return r.codRubr; }},
    {"ideTabRubr", fkText, 1, 8, 1, [](const Ev &, const RI &r) -> QVariant { return r.ideTabRubr; }},
    {"qtdRubr", fkDecimal2, 1, 6, 0, [](const Ev &, const RI &r) -> QVariant { return r.qtdRubr; }},
    {"fatorRubr", fkDecimal2, 1, 5, 0, [](const Ev &, const RI &r) -> QVariant { return r.fatorRubr; }},
    {"vrUnit", fkDecimal2, 1, 14, 0, [](const Ev &, const RI &r) -> QVariant { return r.vrUnit; }, nullptr, ve02_04_01,
     kAteS0205},
    {"vrRubr", fkDecimal2, 1, 14, 1, [](const Ev &, const RI &r) -> QVariant { return r.vrRubr; }},
    {"indApurIR", fkText, 1, 1, 0, [](const Ev &, const RI &r) -> QVariant { return IndApurIRParaTexto(r.indApurIR); },
     [](const Ev &, const RI &r) { return int(r.indApurIR) != 0; }, kDesdeS1},
};

using EL = TideEstabLotItem;
const ElementoXml<Ev, EL> kIdeEstabLot[] = {
    {"tpInsc", fkInteger, 1, 1, 1, [](const Ev &, const EL &r) -> QVariant { return TpInscricaoParaTexto(r.tpInsc).toInt(); }},
    {"nrInsc", fkText, 1, 15, 1, [](const Ev &, const EL &r) -> QVariant { return r.nrInsc; }},
    {"codLotacao", fkText, 1, 30, 1, [](const Ev &, const EL &r) -> QVariant { return r.codLotacao; }},
    {"detVerbas", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, veS01_02_00,
     [](Ev &e, const EL &r) { e.WriteItensRemun(r.detVerbas(), QStringLiteral("detVerbas")); }},
    {"infoSaudeColet", fkText, 0, 0, 0, nullptr, [](const Ev &, const EL &r) { return r.HasInfoSaudeColet(); }, ve02_04_01,
     kAteS0205, [](Ev &e, const EL &r) { e.WriteInfoSaudeColet(r.infoSaudeColet.get()); }},
    {"infoAgNocivo", fkText, 0, 0, 0, nullptr, [](const Ev &, const EL &r) { return r.HasInfoAgNocivo(); }, ve02_04_01,
     veS01_02_00, [](Ev &e, const EL &r) { e.WriteInfoAgNocivo(r.infoAgNocivo.get()); }},
    {"infoSimples", fkText, 0, 0, 0, nullptr, [](const Ev &, const EL &r) { return r.HasInfoSimples(); }, ve02_04_01,
     veS01_02_00, [](Ev &e, const EL &r) { e.WriteInfoSimples(r.infoSimples.get()); }},
};

const ElementoXml<Ev, TInfoAgNocivo> kInfoAgNocivo[] = {
    {"grauExp", fkText, 1, 1, 1, [](const Ev &, const TInfoAgNocivo &r) -> QVariant { return GrauExpParaTexto(r.grauExp); }},
};

using DO = TDetOperCollectionItem;
const ElementoXml<Ev, DO> kDetOper[] = {
    {"cnpjOper", fkText, 14, 14, 1, [](const Ev &, const DO &r) -> QVariant { return r.cnpjOper; }},
    {"regANS", fkText, 1, 6, 1, [](const Ev &, const DO &r) -> QVariant { return r.regANS; }},
    {"vrPgTit", fkDecimal2, 1, 14, 1, [](const Ev &, const DO &r) -> QVariant { return r.vrPgTit; }},
    {"detPlano", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, veS01_02_00,
     [](Ev &e, const DO &r) { e.WriteDetPlano(r.detPlano()); }},
};

using DP = TDetPlanoCollectionItem;
const ElementoXml<Ev, DP> kDetPlano[] = {
    {"tpDep", fkText, 1, 2, 1, [](const Ev &, const DP &r) -> QVariant { return TpDepParaTexto(r.tpDep); }},
    {"cpfDep", fkText, 11, 11, 0, [](const Ev &, const DP &r) -> QVariant { return r.cpfDep; }},
    {"nmDep", fkText, 1, 70, 1, [](const Ev &, const DP &r) -> QVariant { return r.nmDep; }},
    {"dtNascto", fkDate, 10, 10, 1, [](const Ev &, const DP &r) -> QVariant { return r.dtNascto; }},
    {"vlrPgDep", fkDecimal2, 1, 14, 1, [](const Ev &, const DP &r) -> QVariant { return r.vlrPgDep; }},
};

using OE = TRemunOutrEmprCollectionItem;
const ElementoXml<Ev, OE> kRemunOutrEmpr[] = {
    {"tpInsc", fkText, 1, 1, 1, [](const Ev &, const OE &r) -> QVariant { return TpInscricaoParaTexto(r.tpInsc); }},
    {"nrInsc", fkText, 1, 15, 1, [](const Ev &, const OE &r) -> QVariant { return r.nrInsc; }},
    {"codCateg", fkInteger, 1, 3, 1, [](const Ev &, const OE &r) -> QVariant { return r.codCateg; }},
    {"vlrRemunOE", fkDecimal2, 1, 14, 1, [](const Ev &, const OE &r) -> QVariant { return r.vlrRemunOE; }},
};

const ElementoXml<Ev, TInfoMV> kInfoMV[] = {
    {"indMV", fkText, 1, 1, 1, [](const Ev &, const TInfoMV &r) -> QVariant { return IndMVParaTexto(r.indMV); }},
    {"remunOutrEmpr", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, veS01_02_00,
     [](Ev &e, const TInfoMV &r) { e.WriteRemunOutrEmpr(r.remunOutrEmpr()); }},
};

const ElementoXml<Ev, TinfoSimples> kInfoSimples[] = {
    {"indSimples", fkText, 1, 1, 1, [](const Ev &, const TinfoSimples &r) -> QVariant { return IndSimplesParaTexto(r.indSimples); }},
};

using PA = TPensaoAlimCollectionItem;
const ElementoXml<Ev, PA> kPenAlim[] = {
    {"cpfBenef", fkText, 11, 11, 1, [](const Ev &, const PA &r) -> QVariant { return r.cpfBenef; }},
    {"dtNasctoBenef", fkDate, 10, 10, 0, [](const Ev &, const PA &r) -> QVariant { return r.dtNasctoBenef; }},
    {"nmBenefic", fkText, 1, 70, 1, [](const Ev &, const PA &r) -> QVariant { return r.nmBenefic; }},
    {"vlrPensao", fkDecimal2, 1, 14, 1, [](const Ev &, const PA &r) -> QVariant { return r.vlrPensao; }},
};

struct ArgsProcJudTrab {
    const TProcJudTrabCollectionItem &r;
    bool withTpTrib;
};
using APJ = ArgsProcJudTrab;
const ElementoXml<Ev, APJ> kProcJudTrab[] = {
    {"tpTrib", fkText, 1, 1, 1, [](const Ev &, const APJ &a) -> QVariant { return TpTribParaTexto(a.r.tpTrib); },
     [](const Ev &, const APJ &a) { return a.withTpTrib; }},
    {"nrProcJud", fkText, 1, 20, 1, [](const Ev &, const APJ &a) -> QVariant { return a.r.nrProcJud; }},
    {"codSusp", fkText, 1, 14, 1, [](const Ev &, const APJ &a) -> QVariant { return a.r.codSusp; }},
};

struct ArgsEmitente {
    const TEmitente &r;
    TTipoEvento tipo;
};
using AE = ArgsEmitente;
const ElementoXml<Ev, AE> kEmitente[] = {
    {"nmEmit", fkText, 1, 70, 1, [](const Ev &, const AE &a) -> QVariant { return a.r.nmEmit; }},
    {"ideOC", fkText, 1, 1, 1, [](const Ev &, const AE &a) -> QVariant { return IdeOCParaTexto(a.r.ideOC); }},
    // The two events that carry the number spell its tag differently.
    {"nrOC", fkText, 1, 14, 1, [](const Ev &, const AE &a) -> QVariant { return a.r.nrOC; },
     [](const Ev &, const AE &a) { return a.tipo == teS2210; }},
    {"nrOc", fkText, 1, 14, 1, [](const Ev &, const AE &a) -> QVariant { return a.r.nrOC; },
     [](const Ev &, const AE &a) { return a.tipo == teS2230; }},
    {"ufOC", fkText, 2, 2, 0, [](const Ev &, const AE &a) -> QVariant { return a.r.ufOC; }},
};

const ElementoXml<Ev, TIdePais> kIdePais[] = {
    {"codPais", fkText, 1, 3, 1, [](const Ev &, const TIdePais &r) -> QVariant { return r.codPais; }},
    {"indNIF", fkText, 1, 1, 1, [](const Ev &, const TIdePais &r) -> QVariant { return IndNIFParaTexto(r.indNIF); }},
    {"nifBenef", fkText, 1, 20, 0, [](const Ev &, const TIdePais &r) -> QVariant { return r.nifBenef; }},
};

const ElementoXml<Ev, TInfoRRA> kInfoRRA[] = {
    {"tpProcRRA", fkText, 1, 1, 1, [](const Ev &, const TInfoRRA &r) -> QVariant { return TpProcRRAParaTexto(r.tpProcRRA); }},
    // The layout's process number has up to 20 characters.
    {"nrProcRRA", fkText, 1, 20, 0, [](const Ev &, const TInfoRRA &r) -> QVariant { return r.nrProcRRA; }},
    {"descRRA", fkText, 1, 50, 1, [](const Ev &, const TInfoRRA &r) -> QVariant { return r.descRRA; }},
    {"qtdMesesRRA", fkDecimal1, 1, 4, 1, [](const Ev &, const TInfoRRA &r) -> QVariant { return r.qtdMesesRRA; }},
    {"despProcJud", fkText, 0, 0, 0, nullptr, [](const Ev &, const TInfoRRA &r) { return r.HasDespProcJud(); }, ve02_04_01,
     veS01_02_00, [](Ev &e, const TInfoRRA &r) { e.WriteDespProcJud(r.despProcJud.get()); }},
    {"ideAdv", fkText, 0, 0, 0, nullptr, [](const Ev &, const TInfoRRA &r) { return r.HasIdeAdv(); }, ve02_04_01, veS01_02_00,
     [](Ev &e, const TInfoRRA &r) { e.WriteIdeAdv(r.ideAdv.get()); }},
};

const ElementoXml<Ev, TDespProcJud> kDespProcJud[] = {
    {"vlrDespCustas", fkDecimal2, 0, 14, 0, [](const Ev &, const TDespProcJud &r) -> QVariant { return r.vlrDespCustas; }},
    {"vlrDespAdvogados", fkDecimal2, 0, 14, 0, [](const Ev &, const TDespProcJud &r) -> QVariant { return r.vlrDespAdvogados; }},
};

using AD = TIdeAdvCollectionItem;
const ElementoXml<Ev, AD> kIdeAdv[] = {
    {"tpInsc", fkText, 1, 1, 1, [](const Ev &, const AD &r) -> QVariant { return TpInscricaoParaTexto(r.tpInsc); }},
    {"nrInsc", fkText, 14, 14, 1, [](const Ev &, const AD &r) -> QVariant { return r.nrInsc; }},
    {"vlrAdv", fkDecimal2, 1, 14, 1, [](const Ev &, const AD &r) -> QVariant { return r.vlrAdv; }},
};

} // namespace gruposRem

void TeSocialEvento::WriteIdeVinculo(const TIdeVinculo &ideVinculo, bool withCodCateg)
{
    EscreveGrupo(*this, QStringLiteral("ideVinculo"), gruposRem::kIdeVinculo,
                 gruposRem::ArgsIdeVinculo{ideVinculo, withCodCateg, false});
}

void TeSocialEvento::WriteIdeVinculo2(const TIdeVinculo &ideVinculo, bool withCodCateg)
{
    EscreveGrupo(*this, QStringLiteral("ideVinculo"), gruposRem::kIdeVinculo,
                 gruposRem::ArgsIdeVinculo{ideVinculo, withCodCateg, true});
}

void TeSocialEvento::WriteIdeFolhaPagto(const TIdeFolhaPagto &ideFolhaPagto)
{
    if (!ideFolhaPagto.perApur.isEmpty())
        EscreveGrupo(*this, QStringLiteral("ideFolhaPagto"), gruposRem::kIdeFolhaPagto, ideFolhaPagto);
}

void TeSocialEvento::WriteIdeFolhaPagto2(const TIdeFolhaPagto &ideFolhaPagto)
{
    if (ideFolhaPagto.perApur.isEmpty())
        return;
    Gerador.WriteGroup(QStringLiteral("ideFolhaPagto"));
    Gerador.WriteField(kx::xml::fkText, QString(), QStringLiteral("perApur"), 7, 7, 1, ideFolhaPagto.perApur);
    Gerador.WriteGroup(QStringLiteral("/ideFolhaPagto"));
}

void TeSocialEvento::WriteItensRemun(const TRubricaCollection &itens, const QString &tag)
{
    for (int i = 0; i < itens.Count(); ++i)
        EscreveGrupo(*this, tag, gruposRem::kItensRemun, itens.Items(i));
    AlertaOcorrencias(tag, QStringLiteral("Lista de ") + tag, itens.Count(), 200);
}

void TeSocialEvento::WriteIdeEstabLot(const TideEstabLotCollection &estabelecimentos)
{
    for (int i = 0; i < estabelecimentos.Count(); ++i)
        EscreveGrupo(*this, QStringLiteral("ideEstabLot"), gruposRem::kIdeEstabLot, estabelecimentos.Items(i));
    AlertaOcorrencias(QStringLiteral("ideEstabLot"), QStringLiteral("Lista de Identificação de Estabecimentos/Lotação"),
                      estabelecimentos.Count(), 24);
}

void TeSocialEvento::WriteInfoAgNocivo(const TInfoAgNocivo &infoAgNocivo)
{
    EscreveGrupo(*this, QStringLiteral("infoAgNocivo"), gruposRem::kInfoAgNocivo, infoAgNocivo);
}

void TeSocialEvento::WriteInfoSaudeColet(const TInfoSaudeColet &infoSaudeColet)
{
    Gerador.WriteGroup(QStringLiteral("infoSaudeColet"));
    WriteDetOper(infoSaudeColet.detOper());
    Gerador.WriteGroup(QStringLiteral("/infoSaudeColet"));
}

void TeSocialEvento::WriteDetOper(const TDetOperCollection &operadoras)
{
    for (int i = 0; i < operadoras.Count(); ++i)
        EscreveGrupo(*this, QStringLiteral("detOper"), gruposRem::kDetOper, operadoras.Items(i));
    AlertaOcorrencias(QStringLiteral("detOper"), QStringLiteral("Lista de Detalhamento de valores"), operadoras.Count());
}

void TeSocialEvento::WriteDetPlano(const TDetPlanoCollection &dependentes)
{
    for (int i = 0; i < dependentes.Count(); ++i)
        EscreveGrupo(*this, QStringLiteral("detPlano"), gruposRem::kDetPlano, dependentes.Items(i));
    AlertaOcorrencias(QStringLiteral("detPlano"), QStringLiteral("Lista de Informações do Dependentes"), dependentes.Count());
}

void TeSocialEvento::WriteRemunOutrEmpr(const TRemunOutrEmprCollection &outrosEmpregadores)
{
    for (int i = 0; i < outrosEmpregadores.Count(); ++i)
        if (outrosEmpregadores.Items(i).vlrRemunOE > 0)
            EscreveGrupo(*this, QStringLiteral("remunOutrEmpr"), gruposRem::kRemunOutrEmpr, outrosEmpregadores.Items(i));
    // The items without pay count for the limit all the same.
    AlertaOcorrencias(QStringLiteral("remunOutrEmpr"), QStringLiteral("Lista de Informações de Remuneração"),
                      outrosEmpregadores.Count(), 10);
}

void TeSocialEvento::WriteInfoMV(const TInfoMV &infoMV)
{
    if (int(infoMV.indMV) != kValores<TIndMV>)
        EscreveGrupo(*this, QStringLiteral("infoMV"), gruposRem::kInfoMV, infoMV);
}

void TeSocialEvento::WriteInfoSimples(const TinfoSimples &infoSimples)
{
    if (int(infoSimples.indSimples) != 0)
        EscreveGrupo(*this, QStringLiteral("infoSimples"), gruposRem::kInfoSimples, infoSimples);
}

void TeSocialEvento::WritePenAlim(const TPensaoAlimCollection &pensoes, const QString &tag)
{
    for (int i = 0; i < pensoes.Count(); ++i)
        EscreveGrupo(*this, tag, gruposRem::kPenAlim, pensoes.Items(i));
    AlertaOcorrencias(tag, QStringLiteral("Lista de ") + tag, pensoes.Count());
}

void TeSocialEvento::WriteProcJudTrab(const TProcJudTrabCollection &processos, bool withTpTrib)
{
    for (int i = 0; i < processos.Count(); ++i)
        EscreveGrupo(*this, QStringLiteral("procJudTrab"), gruposRem::kProcJudTrab,
                     gruposRem::ArgsProcJudTrab{processos.Items(i), withTpTrib});
    AlertaOcorrencias(QStringLiteral("procJudTrab"), QStringLiteral("Lista de Processos Judiciais"), processos.Count());
}

void TeSocialEvento::WriteEmitente(const TEmitente &emitente, TTipoEvento tipoEvento)
{
    EscreveGrupo(*this, QStringLiteral("emitente"), gruposRem::kEmitente, gruposRem::ArgsEmitente{emitente, tipoEvento});
}

void TeSocialEvento::WriteIdePais(const TIdePais &idePais)
{
    EscreveGrupo(*this, QStringLiteral("idePais"), gruposRem::kIdePais, idePais);
}

void TeSocialEvento::WriteInfoRRA(const TInfoRRA &infoRRA)
{
    EscreveGrupo(*this, QStringLiteral("infoRRA"), gruposRem::kInfoRRA, infoRRA);
}

void TeSocialEvento::WriteDespProcJud(const TDespProcJud &despProcJud)
{
    EscreveGrupo(*this, QStringLiteral("despProcJud"), gruposRem::kDespProcJud, despProcJud);
}

void TeSocialEvento::WriteIdeAdv(const TIdeAdvCollection &advogados)
{
    for (int i = 0; i < advogados.Count(); ++i)
        EscreveGrupo(*this, QStringLiteral("ideAdv"), gruposRem::kIdeAdv, advogados.Items(i));
    AlertaOcorrencias(QStringLiteral("ideAdv"), QStringLiteral("Identificação dos advogados"), advogados.Count());
}

} // namespace kx::esocial
