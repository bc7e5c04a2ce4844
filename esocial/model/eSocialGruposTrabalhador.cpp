#include "esocial/model/GrupoXml.h"
#include "esocial/model/eSocialEvento.h"

namespace kx::esocial {

using kx::xml::fkDate;
using kx::xml::fkInteger;
using kx::xml::fkText;

// File-local names live in a named namespace: the library compiles in batches.
namespace gruposTrab {

using Ev = TeSocialEvento;

bool ehSim(TSimNao valor)
{
    return SimNaoParaTexto(valor) == QLatin1String("S");
}

struct ArgsTrabalhador {
    const TTrabalhador &r;
    TSimNao cadIni;
    bool dadosTrabalhador; // tag dadosTrabalhador rather than trabalhador
    int tipoEvento;
    int codCateg;
};
using AT = ArgsTrabalhador;

// Workers without a bond of these categories may lack a NIS.
bool nisOpcional(const AT &a)
{
    return a.codCateg == 901 || a.codCateg == 903 || a.codCateg == 904;
}

const ElementoXml<Ev, AT> kTrabalhador[] = {
    {"cpfTrab", fkText, 11, 11, 1, [](const Ev &, const AT &a) -> QVariant { return a.r.cpfTrab; },
     [](const Ev &, const AT &a) { return !a.dadosTrabalhador; }},
    {"nisTrab", fkText, 1, 11, 0, [](const Ev &, const AT &a) -> QVariant { return a.r.nisTrab; },
     [](const Ev &, const AT &a) { return nisOpcional(a); }, ve02_04_01, kAteS0205},
    {"nisTrab", fkText, 1, 11, 1, [](const Ev &, const AT &a) -> QVariant { return a.r.nisTrab; },
     [](const Ev &, const AT &a) { return !nisOpcional(a); }, ve02_04_01, kAteS0205},
    {"nmTrab", fkText, 1, 70, 1, [](const Ev &, const AT &a) -> QVariant { return a.r.nmTrab; }},
    {"sexo", fkText, 1, 1, 1, [](const Ev &, const AT &a) -> QVariant { return a.r.sexo; }},
    {"racaCor", fkInteger, 1, 1, 1, [](const Ev &, const AT &a) -> QVariant { return a.r.racaCor; }},
    {"estCiv", fkInteger, 1, 1, 0, [](const Ev &, const AT &a) -> QVariant { return a.r.estCiv; },
     [](const Ev &, const AT &a) { return a.r.estCiv >= 1 && a.r.estCiv <= 5; }},
    {"grauInstr", fkText, 2, 2, 1, [](const Ev &, const AT &a) -> QVariant { return a.r.grauInstr; }},
    // Only an admission asks whether it is the first job, and not on the initial load.
    {"indPriEmpr", fkText, 1, 1, 0, [](const Ev &, const AT &a) -> QVariant { return SimNaoParaTexto(a.r.indPriEmpr); },
     [](const Ev &, const AT &a) { return a.tipoEvento == 2 && !ehSim(a.cadIni); }, ve02_04_01, kAteS0205},
    {"nmSoc", fkText, 1, 70, 0, [](const Ev &, const AT &a) -> QVariant { return a.r.nmSoc; }},
    {"nascimento", fkText, 0, 0, 0, nullptr,
     [](const Ev &e, const AT &a) {
         return !a.dadosTrabalhador || e.LayoutVersion == ve02_04_02 || e.LayoutVersion == ve02_05_00;
     },
     ve02_04_01, veS01_02_00, [](Ev &e, const AT &a) { e.WriteNascimento(a.r.nascimento(), QStringLiteral("nascimento")); }},
    {"paisNac", fkText, 1, 3, 1, [](const Ev &, const AT &a) -> QVariant { return a.r.paisNac; },
     [](const Ev &, const AT &a) { return a.dadosTrabalhador; }, kDesdeS1},
    {"documentos", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, kAteS0205,
     [](Ev &e, const AT &a) { e.WriteDocumentos(a.r.documentos()); }},
    {"endereco", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, veS01_02_00,
     [](Ev &e, const AT &a) { e.WriteEndereco(a.r.endereco()); }},
    {"trabImig", fkText, 0, 0, 0, nullptr, nullptr, kDesdeS1, veS01_02_00,
     [](Ev &e, const AT &a) { e.WriteTrabImig(a.r.trabImig()); }},
    {"trabEstrangeiro", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, kAteS0205,
     [](Ev &e, const AT &a) { e.WriteTrabEstrangeiro(a.r.trabEstrangeiro()); }},
    {"infoDeficiencia", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, veS01_02_00,
     [](Ev &e, const AT &a) { e.WriteInfoDeficiencia(a.r.infoDeficiencia(), a.tipoEvento); }},
    {"dependente", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, veS01_02_00,
     [](Ev &e, const AT &a) { e.WriteDependente(a.r.dependente()); }},
    {"aposentadoria", fkText, 0, 0, 0, nullptr, [](const Ev &, const AT &a) { return a.tipoEvento != 3; }, ve02_04_01,
     kAteS0205, [](Ev &e, const AT &a) { e.WriteAposentadoria(a.r.aposentadoria()); }},
    {"contato", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, veS01_02_00,
     [](Ev &e, const AT &a) { e.WriteContato(a.r.contato()); }},
};

const ElementoXml<Ev, TNascimento> kNascimento[] = {
    {"dtNascto", fkDate, 10, 10, 1, [](const Ev &, const TNascimento &r) -> QVariant { return r.dtNascto; }},
    {"codMunic", fkInteger, 1, 7, 0, [](const Ev &, const TNascimento &r) -> QVariant { return r.codMunic; }, nullptr,
     ve02_04_01, kAteS0205},
    {"uf", fkText, 2, 2, 0, [](const Ev &, const TNascimento &r) -> QVariant { return r.uf; }, nullptr, ve02_04_01,
     kAteS0205},
    {"paisNascto", fkText, 1, 3, 1, [](const Ev &, const TNascimento &r) -> QVariant { return r.paisNascto; }},
    {"paisNac", fkText, 1, 3, 1, [](const Ev &, const TNascimento &r) -> QVariant { return r.paisNac; }},
    {"nmMae", fkText, 1, 70, 0, [](const Ev &, const TNascimento &r) -> QVariant { return r.nmMae; }, nullptr,
     ve02_04_01, kAteS0205},
    {"nmPai", fkText, 1, 70, 0, [](const Ev &, const TNascimento &r) -> QVariant { return r.nmPai; }, nullptr,
     ve02_04_01, kAteS0205},
};

const ElementoXml<Ev, TCTPS> kCTPS[] = {
    {"nrCtps", fkText, 1, 11, 1, [](const Ev &, const TCTPS &r) -> QVariant { return r.nrCtps; }},
    {"serieCtps", fkText, 1, 5, 1, [](const Ev &, const TCTPS &r) -> QVariant { return r.serieCtps; }},
    {"ufCtps", fkText, 2, 2, 1, [](const Ev &, const TCTPS &r) -> QVariant { return r.ufCtps; }},
};

const ElementoXml<Ev, TRIC> kRIC[] = {
    {"nrRic", fkText, 1, 14, 1, [](const Ev &, const TRIC &r) -> QVariant { return r.nrRic; }},
    {"orgaoEmissor", fkText, 1, 20, 1, [](const Ev &, const TRIC &r) -> QVariant { return r.orgaoEmissor; }},
    {"dtExped", fkDate, 10, 10, 0, [](const Ev &, const TRIC &r) -> QVariant { return r.dtExped; }},
};

const ElementoXml<Ev, TRG> kRG[] = {
    {"nrRg", fkText, 1, 14, 1, [](const Ev &, const TRG &r) -> QVariant { return r.nrRg; }},
    {"orgaoEmissor", fkText, 1, 20, 1, [](const Ev &, const TRG &r) -> QVariant { return r.orgaoEmissor; }},
    {"dtExped", fkDate, 10, 10, 0, [](const Ev &, const TRG &r) -> QVariant { return r.dtExped; }},
};

const ElementoXml<Ev, TRNE> kRNE[] = {
    {"nrRne", fkText, 1, 14, 1, [](const Ev &, const TRNE &r) -> QVariant { return r.nrRne; }},
    {"orgaoEmissor", fkText, 1, 20, 1, [](const Ev &, const TRNE &r) -> QVariant { return r.orgaoEmissor; }},
    {"dtExped", fkDate, 10, 10, 0, [](const Ev &, const TRNE &r) -> QVariant { return r.dtExped; }},
};

const ElementoXml<Ev, TOC> kOC[] = {
    {"nrOc", fkText, 1, 14, 1, [](const Ev &, const TOC &r) -> QVariant { return r.nrOc; }},
    {"orgaoEmissor", fkText, 1, 20, 1, [](const Ev &, const TOC &r) -> QVariant { return r.orgaoEmissor; }},
    {"dtExped", fkDate, 10, 10, 0, [](const Ev &, const TOC &r) -> QVariant { return r.dtExped; }},
    {"dtValid", fkDate, 10, 10, 0, [](const Ev &, const TOC &r) -> QVariant { return r.dtValid; }},
};

const ElementoXml<Ev, TCNH> kCNH[] = {
    {"nrRegCnh", fkText, 1, 12, 1, [](const Ev &, const TCNH &r) -> QVariant { return r.nrRegCnh; }},
    {"dtExped", fkDate, 10, 10, 0, [](const Ev &, const TCNH &r) -> QVariant { return r.dtExped; }},
    {"ufCnh", fkText, 2, 2, 1, [](const Ev &, const TCNH &r) -> QVariant { return r.ufCnh; }},
    {"dtValid", fkDate, 10, 10, 1, [](const Ev &, const TCNH &r) -> QVariant { return r.dtValid; }},
    {"dtPriHab", fkDate, 10, 10, 0, [](const Ev &, const TCNH &r) -> QVariant { return r.dtPriHab; }},
    {"categoriaCnh", fkText, 1, 2, 1, [](const Ev &, const TCNH &r) -> QVariant { return CategoriaCnhParaTexto(r.categoriaCnh); }},
};

const ElementoXml<Ev, TContatoTrabalhador> kContato[] = {
    {"fonePrinc", fkText, 0, 13, 0, [](const Ev &, const TContatoTrabalhador &r) -> QVariant { return r.fonePrinc; }},
    {"foneAlternat", fkText, 0, 13, 0, [](const Ev &, const TContatoTrabalhador &r) -> QVariant { return r.foneAlternat; },
     nullptr, ve02_04_01, kAteS0205},
    {"emailPrinc", fkText, 0, 60, 0, [](const Ev &, const TContatoTrabalhador &r) -> QVariant { return r.emailPrinc; }},
    {"emailAlternat", fkText, 0, 60, 0, [](const Ev &, const TContatoTrabalhador &r) -> QVariant { return r.emailAlternat; },
     nullptr, ve02_04_01, kAteS0205},
};

const ElementoXml<Ev, TMudancaCPF> kMudancaCPF[] = {
    {"cpfAnt", fkText, 11, 11, 1, [](const Ev &, const TMudancaCPF &r) -> QVariant { return r.cpfAnt; }},
    {"matricAnt", fkText, 1, 11, 1, [](const Ev &, const TMudancaCPF &r) -> QVariant { return r.matricAnt; }},
    {"dtAltCPF", fkDate, 10, 10, 1, [](const Ev &, const TMudancaCPF &r) -> QVariant { return r.dtAltCPF; }},
    {"observacao", fkText, 1, 11, 0, [](const Ev &, const TMudancaCPF &r) -> QVariant { return r.observacao; }},
};

const ElementoXml<Ev, TMudancaCPF2> kMudancaCPF2[] = {
    {"cpfAnt", fkText, 11, 11, 1, [](const Ev &, const TMudancaCPF2 &r) -> QVariant { return r.cpfAnt; }},
    {"matricAnt", fkText, 30, 30, 0, [](const Ev &, const TMudancaCPF2 &r) -> QVariant { return r.matricAnt; },
     [](const Ev &, const TMudancaCPF2 &r) { return !r.matricAnt.isEmpty(); }, kDesdeS1},
    {"dtAltCPF", fkDate, 10, 10, 1, [](const Ev &, const TMudancaCPF2 &r) -> QVariant { return r.dtAltCPF; }},
    {"observacao", fkText, 1, 11, 0, [](const Ev &, const TMudancaCPF2 &r) -> QVariant { return r.observacao; }},
};

const ElementoXml<Ev, TMudancaCPF3> kMudancaCPF3[] = {
    {"novoCPF", fkText, 11, 11, 1, [](const Ev &, const TMudancaCPF3 &r) -> QVariant { return r.novoCPF; }},
};

const ElementoXml<Ev, TideTrabalhador> kIdeTrabalhador[] = {
    {"cpfTrab", fkText, 11, 11, 1, [](const Ev &, const TideTrabalhador &r) -> QVariant { return r.cpfTrab; }},
};

const ElementoXml<Ev, TBrasil> kBrasil[] = {
    {"tpLograd", fkText, 1, 4, 0, [](const Ev &, const TBrasil &r) -> QVariant { return r.tpLograd; }},
    {"dscLograd", fkText, 1, 80, 1, [](const Ev &, const TBrasil &r) -> QVariant { return r.dscLograd; }},
    {"nrLograd", fkText, 1, 10, 1, [](const Ev &, const TBrasil &r) -> QVariant { return r.nrLograd; }},
    {"complemento", fkText, 1, 30, 0, [](const Ev &, const TBrasil &r) -> QVariant { return r.complemento; }},
    {"bairro", fkText, 1, 60, 0, [](const Ev &, const TBrasil &r) -> QVariant { return r.bairro; }},
    {"cep", fkText, 1, 8, 1, [](const Ev &, const TBrasil &r) -> QVariant { return r.cep; }},
    {"codMunic", fkInteger, 7, 7, 1, [](const Ev &, const TBrasil &r) -> QVariant { return r.codMunic; }},
    {"uf", fkText, 2, 2, 1, [](const Ev &, const TBrasil &r) -> QVariant { return r.uf; }},
};

const ElementoXml<Ev, TEndExt> kEndExt[] = {
    {"dscLograd", fkText, 1, 80, 1, [](const Ev &, const TEndExt &r) -> QVariant { return r.dscLograd; }},
    {"nrLograd", fkText, 1, 10, 0, [](const Ev &, const TEndExt &r) -> QVariant { return r.nrLograd; }},
    {"complem", fkText, 1, 30, 0, [](const Ev &, const TEndExt &r) -> QVariant { return r.complem; }},
    {"bairro", fkText, 1, 60, 0, [](const Ev &, const TEndExt &r) -> QVariant { return r.bairro; }},
    {"nmCid", fkText, 1, 50, 1, [](const Ev &, const TEndExt &r) -> QVariant { return r.nmCid; }},
    {"codPostal", fkText, 1, 12, 0, [](const Ev &, const TEndExt &r) -> QVariant { return r.codPostal; }},
};

const ElementoXml<Ev, TTrabEstrangeiro> kTrabEstrangeiro[] = {
    {"dtChegada", fkDate, 10, 10, 1, [](const Ev &, const TTrabEstrangeiro &r) -> QVariant { return r.dtChegada; }},
    {"classTrabEstrang", fkText, 1, 2, 1,
     [](const Ev &, const TTrabEstrangeiro &r) -> QVariant { return ClassTrabEstrangParaTexto(r.classTrabEstrang); }},
    {"casadoBr", fkText, 1, 1, 1, [](const Ev &, const TTrabEstrangeiro &r) -> QVariant { return r.casadoBr; }},
    {"filhosBr", fkText, 1, 1, 1, [](const Ev &, const TTrabEstrangeiro &r) -> QVariant { return r.filhosBr; }},
};

const ElementoXml<Ev, TtrabImig> kTrabImig[] = {
    {"tmpResid", fkText, 1, 1, 0, [](const Ev &, const TtrabImig &r) -> QVariant { return TmpResidParaTexto(r.tmpResid); }},
    {"condIng", fkText, 1, 1, 1, [](const Ev &, const TtrabImig &r) -> QVariant { return CondIngParaTexto(r.condIng); }},
};

struct ArgsDeficiencia {
    const TInfoDeficiencia &r;
    int tipoEvento;
};
using AD = ArgsDeficiencia;
const ElementoXml<Ev, AD> kInfoDeficiencia[] = {
    {"defFisica", fkText, 1, 1, 1, [](const Ev &, const AD &a) -> QVariant { return SimNaoParaTexto(a.r.defFisica); }},
    {"defVisual", fkText, 1, 1, 1, [](const Ev &, const AD &a) -> QVariant { return SimNaoParaTexto(a.r.defVisual); }},
    {"defAuditiva", fkText, 1, 1, 1, [](const Ev &, const AD &a) -> QVariant { return SimNaoParaTexto(a.r.defAuditiva); }},
    {"defMental", fkText, 1, 1, 1, [](const Ev &, const AD &a) -> QVariant { return SimNaoParaTexto(a.r.defMental); }},
    {"defIntelectual", fkText, 1, 1, 1,
     [](const Ev &, const AD &a) -> QVariant { return SimNaoParaTexto(a.r.defIntelectual); }},
    {"reabReadap", fkText, 1, 1, 1, [](const Ev &, const AD &a) -> QVariant { return SimNaoParaTexto(a.r.reabReadap); }},
    // A worker without a bond fills no disabled-worker quota.
    {"infoCota", fkText, 1, 1, 1, [](const Ev &, const AD &a) -> QVariant { return SimNaoFacultativoParaTexto(a.r.infoCota); },
     [](const Ev &, const AD &a) { return a.tipoEvento != 3 && int(a.r.infoCota) != 0; }},
    {"observacao", fkText, 1, 255, 0, [](const Ev &, const AD &a) -> QVariant { return a.r.observacao; }},
};

using DI = TDependenteCollectionItem;
const ElementoXml<Ev, DI> kDependente[] = {
    {"tpDep", fkText, 1, 2, 1, [](const Ev &, const DI &r) -> QVariant { return TpDepParaTexto(r.tpDep); }},
    {"nmDep", fkText, 1, 70, 1, [](const Ev &, const DI &r) -> QVariant { return r.nmDep; }},
    {"dtNascto", fkDate, 10, 10, 1, [](const Ev &, const DI &r) -> QVariant { return r.dtNascto; }},
    {"cpfDep", fkText, 11, 11, 0, [](const Ev &, const DI &r) -> QVariant { return r.cpfDep; }},
    {"sexoDep", fkText, 1, 1, 0, [](const Ev &, const DI &r) -> QVariant { return r.sexoDep; },
     [](const Ev &, const DI &r) { return r.sexoDep == QLatin1String("F") || r.sexoDep == QLatin1String("M"); },
     ve02_05_00, ve02_05_00},
    {"depIRRF", fkText, 1, 1, 1, [](const Ev &, const DI &r) -> QVariant { return SimNaoParaTexto(r.depIRRF); }},
    {"depSF", fkText, 1, 1, 1, [](const Ev &, const DI &r) -> QVariant { return SimNaoParaTexto(r.depSF); }},
    {"incTrab", fkText, 1, 1, 1, [](const Ev &, const DI &r) -> QVariant { return SimNaoParaTexto(r.incTrab); }},
    {"descrDep", fkText, 0, 100, 0, [](const Ev &, const DI &r) -> QVariant { return r.descrDep; }, nullptr, veS01_02_00},
};

const ElementoXml<Ev, TAposentadoria> kAposentadoria[] = {
    {"trabAposent", fkText, 1, 1, 1, [](const Ev &, const TAposentadoria &r) -> QVariant { return SimNaoParaTexto(r.trabAposent); }},
};

} // namespace gruposTrab

void TeSocialEvento::WriteTrabalhador(const TTrabalhador &trabalhador, TSimNao cadIni, const QString &tag,
                                      int tipoEvento, int codCateg)
{
    const gruposTrab::ArgsTrabalhador args{trabalhador, cadIni, tag == QLatin1String("dadosTrabalhador"), tipoEvento,
                                           codCateg};
    EscreveGrupo(*this, tag, gruposTrab::kTrabalhador, args);
}

void TeSocialEvento::WriteNascimento(const TNascimento &nascimento, const QString &tag)
{
    EscreveGrupo(*this, tag, gruposTrab::kNascimento, nascimento);
}

void TeSocialEvento::WriteDocumentos(const TDocumentos &documentos)
{
    if (documentos.CTPS().nrCtps.isEmpty() && documentos.RIC().nrRic.isEmpty() && documentos.RG().nrRg.isEmpty()
        && documentos.RNE().nrRne.isEmpty() && documentos.OC().nrOc.isEmpty() && documentos.CNH().nrRegCnh.isEmpty())
        return;
    Gerador.WriteGroup(QStringLiteral("documentos"));
    WriteCTPS(documentos.CTPS());
    WriteRIC(documentos.RIC());
    WriteRG(documentos.RG());
    WriteRNE(documentos.RNE());
    WriteOC(documentos.OC());
    WriteCNH(documentos.CNH());
    Gerador.WriteGroup(QStringLiteral("/documentos"));
}

void TeSocialEvento::WriteCTPS(const TCTPS &ctps)
{
    if (!ctps.nrCtps.isEmpty())
        EscreveGrupo(*this, QStringLiteral("CTPS"), gruposTrab::kCTPS, ctps);
}

void TeSocialEvento::WriteRIC(const TRIC &ric)
{
    if (!ric.nrRic.isEmpty())
        EscreveGrupo(*this, QStringLiteral("RIC"), gruposTrab::kRIC, ric);
}

void TeSocialEvento::WriteRG(const TRG &rg)
{
    if (!rg.nrRg.isEmpty())
        EscreveGrupo(*this, QStringLiteral("RG"), gruposTrab::kRG, rg);
}

void TeSocialEvento::WriteRNE(const TRNE &rne)
{
    if (!rne.nrRne.isEmpty())
        EscreveGrupo(*this, QStringLiteral("RNE"), gruposTrab::kRNE, rne);
}

void TeSocialEvento::WriteOC(const TOC &oc)
{
    if (!oc.nrOc.isEmpty())
        EscreveGrupo(*this, QStringLiteral("OC"), gruposTrab::kOC, oc);
}

void TeSocialEvento::WriteCNH(const TCNH &cnh)
{
    if (!cnh.nrRegCnh.isEmpty())
        EscreveGrupo(*this, QStringLiteral("CNH"), gruposTrab::kCNH, cnh);
}

void TeSocialEvento::WriteContato(const TContatoTrabalhador &contato)
{
    EscreveGrupo(*this, QStringLiteral("contato"), gruposTrab::kContato, contato);
}

void TeSocialEvento::WriteMudancaCPF(const TMudancaCPF &mudanca)
{
    if (LayoutVersion >= ve02_05_00 && !mudanca.cpfAnt.isEmpty())
        EscreveGrupo(*this, QStringLiteral("mudancaCPF"), gruposTrab::kMudancaCPF, mudanca);
}

void TeSocialEvento::WriteMudancaCPF2(const TMudancaCPF2 &mudanca)
{
    if (LayoutVersion >= ve02_05_00 && !mudanca.cpfAnt.isEmpty())
        EscreveGrupo(*this, QStringLiteral("mudancaCPF"), gruposTrab::kMudancaCPF2, mudanca);
}

void TeSocialEvento::WriteMudancaCPF3(const TMudancaCPF3 &mudanca)
{
    if (LayoutVersion >= ve02_05_00 && !mudanca.novoCPF.isEmpty())
        EscreveGrupo(*this, QStringLiteral("mudancaCPF"), gruposTrab::kMudancaCPF3, mudanca);
}

void TeSocialEvento::WriteIdeTrabalhador(const TideTrabalhador &ideTrabalhador, bool withGroup)
{
    if (withGroup)
        EscreveGrupo(*this, QStringLiteral("ideTrabalhador"), gruposTrab::kIdeTrabalhador, ideTrabalhador);
    else
        EscreveElementos<TeSocialEvento, TideTrabalhador>(*this, Gerador, LayoutVersion, gruposTrab::kIdeTrabalhador,
                                                          ideTrabalhador);
}

void TeSocialEvento::WriteEndereco(const TEndereco &endereco)
{
    // The worker's address is always written as a Brazilian one.
    Gerador.WriteGroup(QStringLiteral("endereco"));
    WriteBrasil(endereco.brasil(), QStringLiteral("brasil"));
    Gerador.WriteGroup(QStringLiteral("/endereco"));
}

void TeSocialEvento::WriteBrasil(const TBrasil &brasil, const QString &tag)
{
    EscreveGrupo(*this, tag, gruposTrab::kBrasil, brasil);
}

void TeSocialEvento::WriteEndExt(const TEndExt &endExt)
{
    EscreveGrupo(*this, QStringLiteral("endExt"), gruposTrab::kEndExt, endExt);
}

void TeSocialEvento::WriteTrabEstrangeiro(const TTrabEstrangeiro &trabEstrangeiro)
{
    if (DataInformada(trabEstrangeiro.dtChegada))
        EscreveGrupo(*this, QStringLiteral("trabEstrangeiro"), gruposTrab::kTrabEstrangeiro, trabEstrangeiro);
}

void TeSocialEvento::WriteTrabImig(const TtrabImig &trabImig)
{
    if (int(trabImig.condIng) != 0)
        EscreveGrupo(*this, QStringLiteral("trabImig"), gruposTrab::kTrabImig, trabImig);
}

void TeSocialEvento::WriteInfoDeficiencia(const TInfoDeficiencia &infoDeficiencia, int tipoEvento)
{
    using gruposTrab::ehSim;
    if (!ehSim(infoDeficiencia.defFisica) && !ehSim(infoDeficiencia.defVisual) && !ehSim(infoDeficiencia.defAuditiva)
        && !ehSim(infoDeficiencia.defMental) && !ehSim(infoDeficiencia.defIntelectual)
        && !ehSim(infoDeficiencia.reabReadap))
        return;
    EscreveGrupo(*this, QStringLiteral("infoDeficiencia"), gruposTrab::kInfoDeficiencia,
                 gruposTrab::ArgsDeficiencia{infoDeficiencia, tipoEvento});
}

void TeSocialEvento::WriteDependente(const TDependenteCollection &dependentes)
{
    for (int i = 0; i < dependentes.Count(); ++i)
        EscreveGrupo(*this, QStringLiteral("dependente"), gruposTrab::kDependente, dependentes.Items(i));
    AlertaOcorrencias(QStringLiteral("dependente"), QStringLiteral("Lista de Dependentes"), dependentes.Count());
}

void TeSocialEvento::WriteAposentadoria(const TAposentadoria &aposentadoria)
{
    if (gruposTrab::ehSim(aposentadoria.trabAposent))
        EscreveGrupo(*this, QStringLiteral("aposentadoria"), gruposTrab::kAposentadoria, aposentadoria);
}

} // namespace kx::esocial
