#include "esocial/model/GrupoXml.h"
#include "esocial/model/eSocialEvento.h"

namespace kx::esocial {

using kx::xml::fkDate;
using kx::xml::fkDecimal2;
using kx::xml::fkInteger;
using kx::xml::fkText;

// File-local names live in a named namespace: the library compiles in batches.
namespace gruposVinc {

using Ev = TeSocialEvento;

struct ArgsVinculo {
    const TVinculo &r;
    int tipoEvento;
};
using AV = ArgsVinculo;

// A contract change (type 3) carries only the social-security regime.
bool naoEhAlteracaoContratual(const Ev &, const AV &a)
{
    return a.tipoEvento != 3;
}
bool admissaoOuCadastral(const Ev &, const AV &a)
{
    return a.tipoEvento == 1 || a.tipoEvento == 2;
}

const ElementoXml<Ev, AV> kVinculo[] = {
    {"matricula", fkText, 1, 30, 1, [](const Ev &, const AV &a) -> QVariant { return a.r.matricula; },
     naoEhAlteracaoContratual},
    {"tpRegTrab", fkText, 1, 1, 1, [](const Ev &, const AV &a) -> QVariant { return TpRegTrabParaTexto(a.r.tpRegTrab); },
     naoEhAlteracaoContratual},
    {"tpRegPrev", fkText, 1, 1, 1, [](const Ev &, const AV &a) -> QVariant { return TpRegPrevParaTexto(a.r.tpRegPrev); }},
    {"nrRecInfPrelim", fkText, 0, 40, 0, [](const Ev &, const AV &a) -> QVariant { return a.r.nrRecInfPrelim; },
     [](const Ev &, const AV &a) { return a.tipoEvento == 2 && !a.r.nrRecInfPrelim.isEmpty(); }, ve02_04_01, kAteS0205},
    {"cadIni", fkText, 1, 1, 1, [](const Ev &, const AV &a) -> QVariant { return SimNaoParaTexto(a.r.cadIni); },
     naoEhAlteracaoContratual},
    {"infoRegimeTrab", fkText, 0, 0, 0, nullptr, naoEhAlteracaoContratual, ve02_04_01, veS01_02_00,
     [](Ev &e, const AV &a) { e.WriteInfoRegimeTrab(a.r.infoRegimeTrab()); }},
    {"infoContrato", fkText, 0, 0, 0, nullptr, naoEhAlteracaoContratual, ve02_04_01, veS01_02_00,
     [](Ev &e, const AV &a) { e.WriteInfoContrato(a.r.infoContrato(), a.tipoEvento, a.r.infoRegimeTrab()); }},
    {"sucessaoVinc", fkText, 0, 0, 0, nullptr, naoEhAlteracaoContratual, ve02_04_01, veS01_02_00,
     [](Ev &e, const AV &a) { e.WriteSucessaoVinc(a.r.sucessaoVinc()); }},
    {"transfDom", fkText, 0, 0, 0, nullptr, naoEhAlteracaoContratual, ve02_04_01, veS01_02_00,
     [](Ev &e, const AV &a) { e.WriteTransfDom(a.r.transfDom()); }},
    {"mudancaCPF", fkText, 0, 0, 0, nullptr, [](const Ev &, const AV &a) { return a.tipoEvento == 2; }, ve02_04_01,
     veS01_02_00, [](Ev &e, const AV &a) { e.WriteMudancaCPF(a.r.mudancaCPF()); }},
    {"afastamento", fkText, 0, 0, 0, nullptr, admissaoOuCadastral, ve02_04_01, veS01_02_00,
     [](Ev &e, const AV &a) { e.WriteAfastamento(a.r.afastamento()); }},
    {"desligamento", fkText, 0, 0, 0, nullptr, admissaoOuCadastral, ve02_04_01, veS01_02_00,
     [](Ev &e, const AV &a) { e.WriteDesligamento(a.r.desligamento()); }},
    {"cessao", fkText, 0, 0, 0, nullptr, admissaoOuCadastral, ve02_05_00, veS01_02_00,
     [](Ev &e, const AV &a) { e.WriteCessao(a.r.cessao()); }},
};

using CL = TInfoCeletista;
const ElementoXml<Ev, CL> kInfoCeletista[] = {
    {"dtAdm", fkDate, 10, 10, 1, [](const Ev &, const CL &r) -> QVariant { return r.dtAdm; }},
    {"tpAdmissao", fkText, 1, 1, 1, [](const Ev &, const CL &r) -> QVariant { return TpAdmissaoParaTexto(r.tpAdmissao); }},
    {"indAdmissao", fkText, 1, 1, 1, [](const Ev &, const CL &r) -> QVariant { return IndAdmissaoParaTexto(r.indAdmissao); }},
    {"nrProcTrab", fkText, 1, 20, 0, [](const Ev &, const CL &r) -> QVariant { return r.nrProcTrab; }, nullptr, kDesdeS1},
    {"tpRegJor", fkText, 1, 1, 1, [](const Ev &, const CL &r) -> QVariant { return TpRegJorParaTexto(r.tpRegJor); }},
    {"natAtividade", fkText, 1, 1, 1, [](const Ev &, const CL &r) -> QVariant { return NatAtividadeParaTexto(r.natAtividade); }},
    // The month of the category's base date.
    {"dtBase", fkInteger, 1, 2, 1, [](const Ev &, const CL &r) -> QVariant { return r.dtBase; },
     [](const Ev &, const CL &r) { return r.dtBase >= 1 && r.dtBase <= 12; }},
    {"cnpjSindCategProf", fkText, 14, 14, 1, [](const Ev &, const CL &r) -> QVariant { return r.cnpjSindCategProf; }},
    {"matAnotJud", fkText, 1, 30, 1, [](const Ev &, const CL &r) -> QVariant { return r.matAnotJud; },
     [](const Ev &, const CL &r) { return !r.matAnotJud.isEmpty(); }, veS01_02_00},
    {"FGTS", fkText, 0, 0, 0, nullptr, [](const Ev &, const CL &r) { return DataInformada(r.FGTS().dtOpcFGTS); },
     ve02_04_01, veS01_02_00, [](Ev &e, const CL &r) { e.WriteFGTS(r.FGTS()); }},
    {"trabTemporario", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, veS01_02_00,
     [](Ev &e, const CL &r) { e.WriteTrabTemporario(r.trabTemporario()); }},
    {"aprend", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, veS01_02_00, [](Ev &e, const CL &r) { e.WriteAprend(r.aprend()); }},
};

using ES = TInfoEstatutario;
const ElementoXml<Ev, ES> kInfoEstatutario[] = {
    {"indProvim", fkText, 1, 1, 1, [](const Ev &, const ES &r) -> QVariant { return IndProvimParaTexto(r.indProvim); },
     nullptr, ve02_04_01, kAteS0205},
    {"tpProv", fkText, 1, 2, 1, [](const Ev &, const ES &r) -> QVariant { return TpProvParaTexto(r.tpProv); }},
    {"dtExercicio", fkDate, 10, 10, 1, [](const Ev &, const ES &r) -> QVariant { return r.dtExercicio; }, nullptr, kDesdeS1},
    {"dtNomeacao", fkDate, 10, 10, 1, [](const Ev &, const ES &r) -> QVariant { return r.dtNomeacao; }, nullptr,
     ve02_04_01, kAteS0205},
    {"dtPosse", fkDate, 10, 10, 0, [](const Ev &, const ES &r) -> QVariant { return r.dtPosse; }, nullptr, ve02_04_01,
     kAteS0205},
    {"dtExercicio", fkDate, 10, 10, 0, [](const Ev &, const ES &r) -> QVariant { return r.dtExercicio; }, nullptr,
     ve02_04_01, kAteS0205},
    {"tpPlanRP", fkText, 0, 1, 0, [](const Ev &, const ES &r) -> QVariant { return TpPlanRPParaTexto(r.tpPlanRP); },
     [](const Ev &, const ES &r) { return int(r.tpPlanRP) >= 0; }},
    {"indTetoRGPS", fkText, 0, 1, 0, [](const Ev &, const ES &r) -> QVariant { return SimNaoFacultativoParaTexto(r.indTetoRGPS); },
     [](const Ev &, const ES &r) { return int(r.indTetoRGPS) != 0; }, kDesdeS1},
    {"indAbonoPerm", fkText, 0, 1, 0, [](const Ev &, const ES &r) -> QVariant { return SimNaoFacultativoParaTexto(r.indAbonoPerm); },
     [](const Ev &, const ES &r) { return int(r.indAbonoPerm) != 0; }, kDesdeS1},
    {"dtIniAbono", fkDate, 10, 10, 1, [](const Ev &, const ES &r) -> QVariant { return r.dtIniAbono; },
     [](const Ev &, const ES &r) { return int(r.indAbonoPerm) != 0 && DataInformada(r.dtIniAbono); }, kDesdeS1},
    {"infoDecJud", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, kAteS0205,
     [](Ev &e, const ES &r) { e.WriteInfoDecJud(r.infoDecJud()); }},
};

const ElementoXml<Ev, TInfoDecJud> kInfoDecJud[] = {
    {"nrProcJud", fkText, 1, 20, 1, [](const Ev &, const TInfoDecJud &r) -> QVariant { return r.nrProcJud; }},
};

const ElementoXml<Ev, TFGTS> kFGTS[] = {
    {"opcFGTS", fkText, 1, 1, 1, [](const Ev &, const TFGTS &r) -> QVariant { return OpcFGTSParaTexto(r.opcFGTS); }, nullptr,
     ve02_04_01, kAteS0205},
    {"dtOpcFGTS", fkDate, 0, 10, 0, [](const Ev &, const TFGTS &r) -> QVariant { return r.dtOpcFGTS; }},
};

using TT = TTrabTemporario;
const ElementoXml<Ev, TT> kTrabTemporario[] = {
    {"hipLeg", fkInteger, 1, 1, 1, [](const Ev &, const TT &r) -> QVariant { return r.hipLeg; }},
    {"justContr", fkText, 1, 999, 1, [](const Ev &, const TT &r) -> QVariant { return r.justContr; }},
    {"ideEstabVinc", fkText, 0, 0, 0, nullptr, nullptr, kDesdeS1, veS01_02_00,
     [](Ev &e, const TT &r) { e.WriteIdeEstabVinc(r.ideEstabVinc()); }},
    {"ideTomadorServ", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, kAteS0205,
     [](Ev &e, const TT &r) { e.WriteIdeTomadorServ(r.ideTomadorServ()); }},
    {"ideTrabSubstituido", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, veS01_02_00,
     [](Ev &e, const TT &r) { e.WriteIdeTrabSubstituido(r.ideTrabSubstituido()); }},
};

template <class Registro>
const ElementoXml<Ev, Registro> kInscricaoVinc[] = {
    {"tpInsc", fkText, 1, 1, 1, [](const Ev &, const Registro &r) -> QVariant { return TpInscricaoParaTexto(r.tpInsc); }},
    {"nrInsc", fkText, 1, 15, 1, [](const Ev &, const Registro &r) -> QVariant { return r.nrInsc; }},
};

const ElementoXml<Ev, TIdeTrabSubstituidoCollectionItem> kIdeTrabSubstituido[] = {
    {"cpfTrabSubst", fkText, 11, 11, 1,
     [](const Ev &, const TIdeTrabSubstituidoCollectionItem &r) -> QVariant { return r.cpfTrabSubst; }},
};

const ElementoXml<Ev, TAprend> kAprend[] = {
    {"indAprend", fkText, 1, 1, 1, [](const Ev &, const TAprend &r) -> QVariant { return IndAprendParaTexto(r.indAprend); },
     nullptr, veS01_02_00},
    {"cnpjEntQual", fkText, 0, 15, 0, [](const Ev &, const TAprend &r) -> QVariant { return r.cnpjEntQual; }, nullptr,
     veS01_02_00},
    {"tpInsc", fkText, 1, 1, 1, [](const Ev &, const TAprend &r) -> QVariant { return TpInscricaoParaTexto(r.tpInsc); }},
    {"nrInsc", fkText, 1, 15, 1, [](const Ev &, const TAprend &r) -> QVariant { return r.nrInsc; }},
    {"cnpjPrat", fkText, 0, 15, 0, [](const Ev &, const TAprend &r) -> QVariant { return r.cnpjPrat; }, nullptr, veS01_02_00},
};

struct ArgsContrato {
    const TInfoContrato &r;
    int tipoEvento;
    const TInfoRegimeTrab &regime;
};
using AC = ArgsContrato;

const ElementoXml<Ev, AC> kInfoContrato[] = {
    {"nmCargo", fkText, 0, 100, 0, [](const Ev &, const AC &a) -> QVariant { return a.r.nmCargo; }, nullptr, kDesdeS1},
    {"CBOCargo", fkText, 0, 6, 0, [](const Ev &, const AC &a) -> QVariant { return a.r.CBOCargo; }, nullptr, kDesdeS1},
    {"dtIngrCargo", fkDate, 0, 10, 0, [](const Ev &, const AC &a) -> QVariant { return a.r.dtIngrCargo; }, nullptr, kDesdeS1},
    {"nmFuncao", fkText, 0, 100, 0, [](const Ev &, const AC &a) -> QVariant { return a.r.nmFuncao; }, nullptr, kDesdeS1},
    {"CBOFuncao", fkText, 0, 6, 0, [](const Ev &, const AC &a) -> QVariant { return a.r.CBOFuncao; }, nullptr, kDesdeS1},
    {"acumCargo", fkText, 0, 1, 0, [](const Ev &, const AC &a) -> QVariant { return SimNaoFacultativoParaTexto(a.r.acumCargo); },
     nullptr, kDesdeS1},
    {"codCargo", fkText, 0, 30, 0, [](const Ev &, const AC &a) -> QVariant { return a.r.codCargo; }, nullptr, ve02_04_01,
     kAteS0205},
    {"codFuncao", fkText, 0, 30, 0, [](const Ev &, const AC &a) -> QVariant { return a.r.codFuncao; }, nullptr, ve02_04_01,
     kAteS0205},
    {"codCateg", fkInteger, 1, 3, 1, [](const Ev &, const AC &a) -> QVariant { return a.r.codCateg; }},
    {"codCarreira", fkText, 0, 30, 0, [](const Ev &, const AC &a) -> QVariant { return a.r.codCarreira; }, nullptr,
     ve02_04_01, kAteS0205},
    {"dtIngrCarr", fkDate, 0, 10, 0, [](const Ev &, const AC &a) -> QVariant { return a.r.dtIngrCarr; }, nullptr,
     ve02_04_01, kAteS0205},
    // Pay given by the task alone (code 7) has no fixed amount.
    {"remuneracao", fkText, 0, 0, 0, nullptr,
     [](const Ev &, const AC &a) {
         return a.r.remuneracao().vrSalFx > 0 || UndSalFixoParaTexto(a.r.remuneracao().undSalFixo) == QLatin1String("7");
     },
     ve02_04_01, veS01_02_00, [](Ev &e, const AC &a) { e.WriteRemuneracao(a.r.remuneracao()); }},
    {"duracao", fkText, 0, 0, 0, nullptr,
     [](const Ev &, const AC &a) { return int(a.r.duracao().tpContr) != kValores<TTpContr>; }, ve02_04_01, veS01_02_00,
     [](Ev &e, const AC &a) { e.WriteDuracao(a.r.duracao(), a.tipoEvento); }},
    {"localTrabalho", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, veS01_02_00,
     [](Ev &e, const AC &a) { e.WriteLocalTrabalho(a.r.localTrabalho()); }},
    // Only a CLT worker on a weekly schedule with fixed hours declares them.
    {"horContratual", fkText, 0, 0, 0, nullptr,
     [](const Ev &, const AC &a) {
         const TInfoCeletista &clt = a.regime.infoCeletista();
         return !clt.cnpjSindCategProf.isEmpty() && TpRegJorParaTexto(clt.tpRegJor) == QLatin1String("1");
     },
     ve02_04_01, veS01_02_00, [](Ev &e, const AC &a) { e.WriteHorContratual(a.r.horContratual()); }},
    {"filiacaoSindical", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, kAteS0205,
     [](Ev &e, const AC &a) { e.WriteFiliacaoSindical(a.r.filiacaoSindical()); }},
    {"alvaraJudicial", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, veS01_02_00,
     [](Ev &e, const AC &a) { e.WriteAlvaraJudicial(a.r.alvaraJudicial()); }},
    {"observacoes", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, veS01_02_00,
     [](Ev &e, const AC &a) { e.WriteObservacoes(a.r.observacoes()); }},
    {"treiCap", fkText, 0, 0, 0, nullptr, [](const Ev &, const AC &a) { return a.r.HasTreiCap(); }, kDesdeS1, veS01_02_00,
     [](Ev &e, const AC &a) { e.WriteTreiCap(a.r.treiCap.get()); }},
};

bool salarioVariavel(const TRemuneracao &r)
{
    const QString und = UndSalFixoParaTexto(r.undSalFixo);
    return und == QLatin1String("6") || und == QLatin1String("7");
}

const ElementoXml<Ev, TRemuneracao> kRemuneracao[] = {
    {"vrSalFx", fkDecimal2, 1, 14, 1, [](const Ev &, const TRemuneracao &r) -> QVariant { return r.vrSalFx; }},
    {"undSalFixo", fkText, 1, 1, 1, [](const Ev &, const TRemuneracao &r) -> QVariant { return UndSalFixoParaTexto(r.undSalFixo); }},
    {"dscSalVar", fkText, 0, 255, 0, [](const Ev &, const TRemuneracao &r) -> QVariant { return r.dscSalVar; },
     [](const Ev &, const TRemuneracao &r) { return salarioVariavel(r); }},
};

struct ArgsDuracao {
    const TDuracao &r;
    int tipoEvento;
};
using ADu = ArgsDuracao;
bool contratoAPrazo(const ADu &a)
{
    const QString tp = TpContrParaTexto(a.r.tpContr);
    return tp == QLatin1String("2") || tp == QLatin1String("3");
}
const ElementoXml<Ev, ADu> kDuracao[] = {
    {"tpContr", fkText, 1, 1, 1, [](const Ev &, const ADu &a) -> QVariant { return TpContrParaTexto(a.r.tpContr); }},
    {"dtTerm", fkDate, 10, 10, 0, [](const Ev &, const ADu &a) -> QVariant { return a.r.dtTerm; }},
    {"clauAssec", fkText, 1, 1, 0, [](const Ev &, const ADu &a) -> QVariant { return SimNaoParaTexto(a.r.clauAssec); },
     [](const Ev &, const ADu &a) { return contratoAPrazo(a) && (a.tipoEvento == 1 || a.tipoEvento == 2); }},
    {"objDet", fkText, 1, 255, 1, [](const Ev &, const ADu &a) -> QVariant { return a.r.objDet; },
     [](const Ev &, const ADu &a) { return TpContrParaTexto(a.r.tpContr) == QLatin1String("3"); }},
};

const ElementoXml<Ev, TFiliacaoSindicalItem> kFiliacaoSindical[] = {
    {"cnpjSindTrab", fkText, 1, 14, 1, [](const Ev &, const TFiliacaoSindicalItem &r) -> QVariant { return r.cnpjSindTrab; }},
};

const ElementoXml<Ev, TAlvaraJudicial> kAlvaraJudicial[] = {
    {"nrProcJud", fkText, 1, 20, 1, [](const Ev &, const TAlvaraJudicial &r) -> QVariant { return r.nrProcJud; }},
};

const ElementoXml<Ev, TObservacoesCollectionItem> kObservacoes[] = {
    {"observacao", fkText, 1, 255, 1, [](const Ev &, const TObservacoesCollectionItem &r) -> QVariant { return r.observacao; }},
};

const ElementoXml<Ev, TtreiCapCollectionItem> kTreiCap[] = {
    {"codTreiCap", fkInteger, 4, 4, 1, [](const Ev &, const TtreiCapCollectionItem &r) -> QVariant { return r.codTreiCap; }},
};

// The training codes the layout knows.
bool treinamentoDaTabela(int codigo)
{
    return codigo == 1006 || codigo == 1207 || (codigo >= 3701 && codigo <= 3719);
}

// ---- workplace, hours and the bond's situations ----

const ElementoXml<Ev, TLocalTrabGeral> kLocalTrabGeral[] = {
    {"tpInsc", fkText, 1, 1, 1, [](const Ev &, const TLocalTrabGeral &r) -> QVariant { return TpInscricaoParaTexto(r.tpInsc); }},
    {"nrInsc", fkText, 1, 15, 1, [](const Ev &, const TLocalTrabGeral &r) -> QVariant { return r.nrInsc; }},
    {"descComp", fkText, 0, 80, 0, [](const Ev &, const TLocalTrabGeral &r) -> QVariant { return r.descComp; }},
};

// The domestic and the intermittent workplaces; the intermittent one names
// its complement complem.
template <bool intermitente>
const ElementoXml<Ev, TBrasil> kLocalEndereco[] = {
    {"tpLograd", fkText, 1, 4, 1, [](const Ev &, const TBrasil &r) -> QVariant { return r.tpLograd; }},
    {"dscLograd", fkText, 1, 80, 1, [](const Ev &, const TBrasil &r) -> QVariant { return r.dscLograd; }},
    {"nrLograd", fkText, 1, 10, 1, [](const Ev &, const TBrasil &r) -> QVariant { return r.nrLograd; }},
    {intermitente ? "complem" : "complemento", fkText, 0, 30, 0,
     [](const Ev &, const TBrasil &r) -> QVariant { return r.complemento; }},
    {"bairro", fkText, 0, 60, 0, [](const Ev &, const TBrasil &r) -> QVariant { return r.bairro; }},
    {"cep", fkText, 1, 8, 1, [](const Ev &, const TBrasil &r) -> QVariant { return r.cep; }},
    {"codMunic", fkInteger, 7, 7, 1, [](const Ev &, const TBrasil &r) -> QVariant { return r.codMunic; }},
    {"uf", fkText, 2, 2, 1, [](const Ev &, const TBrasil &r) -> QVariant { return r.uf; }},
};

const ElementoXml<Ev, TLocalTrabalho> kLocalTrabalho[] = {
    {"localTrabGeral", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, veS01_02_00,
     [](Ev &e, const TLocalTrabalho &r) { e.WriteLocalTrabGeral(r.localTrabGeral()); }},
    {"localTempDom", fkText, 0, 0, 0, nullptr, nullptr, kDesdeS1, veS01_02_00,
     [](Ev &e, const TLocalTrabalho &r) { e.WriteLocalTempDom(r.localTempDom()); }},
    {"localTrabDom", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, kAteS0205,
     [](Ev &e, const TLocalTrabalho &r) { e.WriteLocalTrabDom(r.localTrabDom()); }},
};

using HC = THorContratual;
QString tpJornada(const HC &r)
{
    return TpJornadaParaTexto(r.tpJornada);
}

// A kind of working day the layout lacks is written all the same; the
// office sees the warning and decides.
void avisaJornadaForaDaVersao(Ev &e, const QString &tipo)
{
    QString aviso;
    if (e.LayoutVersion <= kAteS0205 && tipo >= QLatin1String("4") && tipo <= QLatin1String("7"))
        aviso = QStringLiteral("Atenção! Tipo de Jornada não existe na versão ve02_05_00");
    else if (e.LayoutVersion >= kDesdeS1 && tipo == QLatin1String("1"))
        aviso = QStringLiteral("Atenção! Tipo de Jornada não existe na versão veS01_00_00");
    e.Gerador.AddAlert(QString(), QStringLiteral("tpJornada"), QString(), aviso);
}
const ElementoXml<Ev, HC> kHorContratual[] = {
    {"qtdHrsSem", fkDecimal2, 0, 4, 0, [](const Ev &, const HC &r) -> QVariant { return r.qtdHrsSem; }},
    {"tpJornada", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, veS01_02_00,
     [](Ev &e, const HC &r) { avisaJornadaForaDaVersao(e, tpJornada(r)); }},
    {"tpJornada", fkText, 1, 1, 1, [](const Ev &, const HC &r) -> QVariant { return tpJornada(r); }},
    {"dscTpJorn", fkText, 0, 100, 0, [](const Ev &, const HC &r) -> QVariant { return r.dscTpJorn; },
     [](const Ev &, const HC &r) { return tpJornada(r) == QLatin1String("9"); }, ve02_04_01, kAteS0205},
    {"tmpParc", fkText, 1, 1, 1, [](const Ev &, const HC &r) -> QVariant { return TmpParcParaTexto(r.tmpParc); }},
    {"horNoturno", fkText, 0, 1, 0, [](const Ev &, const HC &r) -> QVariant { return SimNaoParaTexto(r.horNoturno); },
     nullptr, kDesdeS1},
    {"dscJorn", fkText, 0, 999, 0, [](const Ev &, const HC &r) -> QVariant { return r.dscJorn; }, nullptr, kDesdeS1},
    {"horario", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, kAteS0205,
     [](Ev &e, const HC &r) { e.WriteHorario(r.horario()); }},
};

const ElementoXml<Ev, THorarioCollectionItem> kHorario[] = {
    {"dia", fkText, 1, 1, 1, [](const Ev &, const THorarioCollectionItem &r) -> QVariant { return DiaParaTexto(r.dia); }},
    {"codHorContrat", fkText, 1, 30, 1, [](const Ev &, const THorarioCollectionItem &r) -> QVariant { return r.codHorContrat; }},
};

using SV = TSucessaoVinc;
const ElementoXml<Ev, SV> kSucessaoVinc[] = {
    {"tpInsc", fkText, 1, 1, 1, [](const Ev &, const SV &r) -> QVariant { return TpInscricaoParaTexto(r.tpInsc); }, nullptr,
     kDesdeS1},
    {"nrInsc", fkText, 14, 14, 1, [](const Ev &, const SV &r) -> QVariant { return r.nrInsc; }, nullptr, kDesdeS1},
    {"tpInscAnt", fkText, 1, 1, 1, [](const Ev &, const SV &r) -> QVariant { return TpInscricaoParaTexto(r.tpInsc); },
     nullptr, ve02_04_01, kAteS0205},
    {"cnpjEmpregAnt", fkText, 14, 14, 1, [](const Ev &, const SV &r) -> QVariant { return r.nrInsc; }, nullptr, ve02_04_01,
     kAteS0205},
    {"matricAnt", fkText, 0, 30, 0, [](const Ev &, const SV &r) -> QVariant { return r.matricAnt; }},
    {"dtTransf", fkDate, 10, 10, 1, [](const Ev &, const SV &r) -> QVariant { return r.dtTransf; }},
    {"observacao", fkText, 0, 255, 0, [](const Ev &, const SV &r) -> QVariant { return r.observacao; }},
};

const ElementoXml<Ev, TtransfDom> kTransfDom[] = {
    {"cpfSubstituido", fkText, 11, 11, 1, [](const Ev &, const TtransfDom &r) -> QVariant { return r.cpfSubstituido; }},
    {"matricAnt", fkText, 0, 30, 0, [](const Ev &, const TtransfDom &r) -> QVariant { return r.matricAnt; }},
    {"dtTransf", fkDate, 10, 10, 1, [](const Ev &, const TtransfDom &r) -> QVariant { return r.dtTransf; }},
};

const ElementoXml<Ev, TAfastamento> kAfastamento[] = {
    {"dtIniAfast", fkDate, 10, 10, 1, [](const Ev &, const TAfastamento &r) -> QVariant { return r.dtIniAfast; }},
    // The codes have two characters against the writer's size of one: the
    // size alert is expected and the code goes out whole.
    {"codMotAfast", fkText, 1, 1, 1, [](const Ev &, const TAfastamento &r) -> QVariant { return CodMotAfastParaTexto(r.codMotAfast); }},
};

const ElementoXml<Ev, TDesligamento> kDesligamento[] = {
    {"dtDeslig", fkDate, 10, 10, 1, [](const Ev &, const TDesligamento &r) -> QVariant { return r.dtDeslig; }},
};

const ElementoXml<Ev, Tcessao> kCessao[] = {
    {"dtIniCessao", fkDate, 10, 10, 1, [](const Ev &, const Tcessao &r) -> QVariant { return r.dtIniCessao; }},
};

const ElementoXml<Ev, TQuarentena> kQuarentena[] = {
    {"dtFimQuar", fkDate, 10, 10, 1, [](const Ev &, const TQuarentena &r) -> QVariant { return r.dtFimQuar; }},
};

} // namespace gruposVinc

void TeSocialEvento::WriteVinculo(const TVinculo &vinculo, int tipoEvento)
{
    EscreveGrupo(*this, QStringLiteral("vinculo"), gruposVinc::kVinculo, gruposVinc::ArgsVinculo{vinculo, tipoEvento});
}

void TeSocialEvento::WriteInfoRegimeTrab(const TInfoRegimeTrab &infoRegimeTrab)
{
    Gerador.WriteGroup(QStringLiteral("infoRegimeTrab"));
    WriteInfoCeletista(infoRegimeTrab.infoCeletista());
    WriteInfoEstatutario(infoRegimeTrab.infoEstatutario());
    Gerador.WriteGroup(QStringLiteral("/infoRegimeTrab"));
}

void TeSocialEvento::WriteInfoCeletista(const TInfoCeletista &infoCeletista)
{
    if (!infoCeletista.cnpjSindCategProf.isEmpty())
        EscreveGrupo(*this, QStringLiteral("infoCeletista"), gruposVinc::kInfoCeletista, infoCeletista);
}

void TeSocialEvento::WriteInfoEstatutario(const TInfoEstatutario &infoEstatutario)
{
    // The 02.05 layout already dates the bond by the entry into office.
    const bool porNomeacao = DataInformada(infoEstatutario.dtNomeacao) && LayoutVersion <= kAteS0205;
    const bool porExercicio = DataInformada(infoEstatutario.dtExercicio) && LayoutVersion >= ve02_05_00;
    if (porNomeacao || porExercicio)
        EscreveGrupo(*this, QStringLiteral("infoEstatutario"), gruposVinc::kInfoEstatutario, infoEstatutario);
}

void TeSocialEvento::WriteInfoDecJud(const TInfoDecJud &infoDecJud)
{
    if (!infoDecJud.nrProcJud.isEmpty())
        EscreveGrupo(*this, QStringLiteral("infoDecJud"), gruposVinc::kInfoDecJud, infoDecJud);
}

void TeSocialEvento::WriteFGTS(const TFGTS &fgts)
{
    EscreveGrupo(*this, QStringLiteral("FGTS"), gruposVinc::kFGTS, fgts);
}

void TeSocialEvento::WriteTrabTemporario(const TTrabTemporario &trabTemporario)
{
    if (trabTemporario.hipLeg > 0)
        EscreveGrupo(*this, QStringLiteral("trabTemporario"), gruposVinc::kTrabTemporario, trabTemporario);
}

void TeSocialEvento::WriteIdeEstabVinc(const TIdeEstabVinc &ideEstabVinc)
{
    if (!ideEstabVinc.nrInsc.isEmpty())
        EscreveGrupo(*this, QStringLiteral("ideEstabVinc"), gruposVinc::kInscricaoVinc<TIdeEstabVinc>, ideEstabVinc);
}

void TeSocialEvento::WriteIdeTomadorServ(const TIdeTomadorServ &ideTomadorServ)
{
    if (LayoutVersion >= kDesdeS1) {
        WriteIdeEstabVinc(ideTomadorServ.ideEstabVinc());
        return;
    }
    Gerador.WriteGroup(QStringLiteral("ideTomadorServ"));
    EscreveElementos<TeSocialEvento, TIdeTomadorServ>(*this, Gerador, LayoutVersion,
                                                      gruposVinc::kInscricaoVinc<TIdeTomadorServ>, ideTomadorServ);
    WriteIdeEstabVinc(ideTomadorServ.ideEstabVinc());
    Gerador.WriteGroup(QStringLiteral("/ideTomadorServ"));
}

void TeSocialEvento::WriteIdeTrabSubstituido(const TIdeTrabSubstituidoCollection &substituidos)
{
    for (int i = 0; i < substituidos.Count(); ++i)
        EscreveGrupo(*this, QStringLiteral("ideTrabSubstituido"), gruposVinc::kIdeTrabSubstituido, substituidos.Items(i));
    AlertaOcorrencias(QStringLiteral("ideTrabSubstituido"), QStringLiteral("Lista de Trabalhadores Substituido"),
                      substituidos.Count(), 9);
}

void TeSocialEvento::WriteAprend(const TAprend &aprend)
{
    if (!aprend.nrInsc.isEmpty())
        EscreveGrupo(*this, QStringLiteral("aprend"), gruposVinc::kAprend, aprend);
}

void TeSocialEvento::WriteInfoContrato(const TInfoContrato &infoContrato, int tipoEvento, const TInfoRegimeTrab &regime)
{
    EscreveGrupo(*this, QStringLiteral("infoContrato"), gruposVinc::kInfoContrato,
                 gruposVinc::ArgsContrato{infoContrato, tipoEvento, regime});
}

void TeSocialEvento::WriteRemuneracao(const TRemuneracao &remuneracao)
{
    EscreveGrupo(*this, QStringLiteral("remuneracao"), gruposVinc::kRemuneracao, remuneracao);
}

void TeSocialEvento::WriteDuracao(const TDuracao &duracao, int tipoEvento)
{
    EscreveGrupo(*this, QStringLiteral("duracao"), gruposVinc::kDuracao, gruposVinc::ArgsDuracao{duracao, tipoEvento});
}

void TeSocialEvento::WriteFiliacaoSindical(const TFiliacaoSindical &filiacoes)
{
    for (int i = 0; i < filiacoes.Count(); ++i)
        EscreveGrupo(*this, QStringLiteral("filiacaoSindical"), gruposVinc::kFiliacaoSindical, filiacoes.Items(i));
    AlertaOcorrencias(QStringLiteral("filiacaoSindical"), QStringLiteral("Lista de Filiação Sindical"), filiacoes.Count(), 2);
}

void TeSocialEvento::WriteAlvaraJudicial(const TAlvaraJudicial &alvara)
{
    if (!alvara.nrProcJud.isEmpty())
        EscreveGrupo(*this, QStringLiteral("alvaraJudicial"), gruposVinc::kAlvaraJudicial, alvara);
}

void TeSocialEvento::WriteObservacoes(const TObservacoesCollection &observacoes)
{
    for (int i = 0; i < observacoes.Count(); ++i)
        EscreveGrupo(*this, QStringLiteral("observacoes"), gruposVinc::kObservacoes, observacoes.Items(i));
    AlertaOcorrencias(QStringLiteral("observacoes"), QStringLiteral("Lista de Observações"), observacoes.Count());
}

void TeSocialEvento::WriteTreiCap(const TtreiCapCollection &treinamentos)
{
    for (int i = 0; i < treinamentos.Count(); ++i)
        if (gruposVinc::treinamentoDaTabela(treinamentos.Items(i).codTreiCap))
            EscreveGrupo(*this, QStringLiteral("treiCap"), gruposVinc::kTreiCap, treinamentos.Items(i));
    AlertaOcorrencias(QStringLiteral("treiCap"),
                      QStringLiteral("Treinamentos, capacitações, exercícios simulados, autorizações ou outras anotações"),
                      treinamentos.Count());
}

void TeSocialEvento::WriteLocalTrabalho(const TLocalTrabalho &localTrabalho)
{
    EscreveGrupo(*this, QStringLiteral("localTrabalho"), gruposVinc::kLocalTrabalho, localTrabalho);
}

void TeSocialEvento::WriteLocalTrabGeral(const TLocalTrabGeral &localTrabGeral)
{
    if (!localTrabGeral.nrInsc.isEmpty())
        EscreveGrupo(*this, QStringLiteral("localTrabGeral"), gruposVinc::kLocalTrabGeral, localTrabGeral);
}

void TeSocialEvento::WriteLocalTrabDom(const TLocalTrabDom &localTrabDom)
{
    if (!localTrabDom.tpLograd.isEmpty())
        EscreveGrupo(*this, QStringLiteral("localTrabDom"), gruposVinc::kLocalEndereco<false>,
                     static_cast<const TBrasil &>(localTrabDom));
}

void TeSocialEvento::WriteLocalTempDom(const TLocalTempDom &localTempDom)
{
    if (!localTempDom.tpLograd.isEmpty())
        EscreveGrupo(*this, QStringLiteral("localTempDom"), gruposVinc::kLocalEndereco<false>,
                     static_cast<const TBrasil &>(localTempDom));
}

void TeSocialEvento::WriteLocalTrabInterm(const TBrasil &local)
{
    if (!local.tpLograd.isEmpty())
        EscreveGrupo(*this, QStringLiteral("localTrabInterm"), gruposVinc::kLocalEndereco<true>, local);
}

void TeSocialEvento::WriteHorContratual(const THorContratual &horContratual)
{
    EscreveGrupo(*this, QStringLiteral("horContratual"), gruposVinc::kHorContratual, horContratual);
}

void TeSocialEvento::WriteHorario(const THorarioCollection &horarios)
{
    for (int i = 0; i < horarios.Count(); ++i)
        EscreveGrupo(*this, QStringLiteral("horario"), gruposVinc::kHorario, horarios.Items(i));
    AlertaOcorrencias(QStringLiteral("horario"), QStringLiteral("Lista de Diárias do Horário Contatual"), horarios.Count());
}

void TeSocialEvento::WriteSucessaoVinc(const TSucessaoVinc &sucessao)
{
    if (!sucessao.nrInsc.isEmpty())
        EscreveGrupo(*this, QStringLiteral("sucessaoVinc"), gruposVinc::kSucessaoVinc, sucessao);
}

void TeSocialEvento::WriteTransfDom(const TtransfDom &transfDom)
{
    if (!transfDom.cpfSubstituido.isEmpty())
        EscreveGrupo(*this, QStringLiteral("transfDom"), gruposVinc::kTransfDom, transfDom);
}

void TeSocialEvento::WriteAfastamento(const TAfastamento &afastamento)
{
    if (DataInformada(afastamento.dtIniAfast))
        EscreveGrupo(*this, QStringLiteral("afastamento"), gruposVinc::kAfastamento, afastamento);
}

void TeSocialEvento::WriteDesligamento(const TDesligamento &desligamento)
{
    if (DataInformada(desligamento.dtDeslig))
        EscreveGrupo(*this, QStringLiteral("desligamento"), gruposVinc::kDesligamento, desligamento);
}

void TeSocialEvento::WriteCessao(const Tcessao &cessao)
{
    if (DataInformada(cessao.dtIniCessao))
        EscreveGrupo(*this, QStringLiteral("cessao"), gruposVinc::kCessao, cessao);
}

void TeSocialEvento::WriteQuarentena(const TQuarentena &quarentena)
{
    // The quarantine left the layout with veS01_01_00.
    if (LayoutVersion <= veS01_00_00 && DataInformada(quarentena.dtFimQuar))
        EscreveGrupo(*this, QStringLiteral("quarentena"), gruposVinc::kQuarentena, quarentena);
}

} // namespace kx::esocial
