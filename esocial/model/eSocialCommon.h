#pragma once

#include "esocial/model/ConversaoeSocial.h"
#include "esocial/model/ListaeSocial.h"

#include <QDate>
#include <QString>

// The groups that many events share. Fields bear the names of the elements
// they feed; an empty text, a zero number or a null date is "not informed".
// Sub-records are either created with their owner (TOwned) or on the first
// call of their getter (TOnFirstUse, with its Has test).
namespace kx::esocial {

// ---- identification and processes ----

struct TInscricao {
    TTpInsc tpInsc{};
    QString nrInsc;
};

struct TIdeEmpregador : TInscricao {
    bool InscricaoCompleta = false;
};

struct TIdeTransmissor : TIdeEmpregador {};

struct TIdeEstabVinc : TInscricao {};

struct TIdeTomadorServ : TInscricao {
    TOwned<TIdeEstabVinc> ideEstabVinc;
};

struct TAprend : TInscricao {
    TIndAprend indAprend{};
    QString cnpjEntQual;
    QString cnpjPrat;
};

struct TIdeEvento {
    TProcEmi procEmi{};
    QString verProc;
};

struct TIdeEvento2 : TIdeEvento {
    TIndRetif indRetif{};
    QString nrRecibo;
    QString indGuia;
};

struct TIdeEvento3 : TIdeEvento2 {
    TIndApuracao indApuracao{};
    QString perApur;
};

struct TIdeEvento4 : TIdeEvento {
    TIndApuracao indApuracao{};
    QString perApur;
    QString indGuia;
};

struct TIdeEvento5 {
    QString nrRecArqBase;
    TIndApuracao indApuracao{};
    QString perApur;
};

struct TIdePeriodo {
    QString iniValid;
    QString fimValid;
};

struct TIdeFolhaPagto {
    TIndApuracao indApuracao{};
    QString perApur;
};

struct TProcesso {
    QString nrProc;
    QString codSusp;
};

struct TProcAdmJudFap : TProcesso {
    TTpProc tpProc{};
};

struct TProcAdmJudRat : TProcesso {
    TTpProc tpProc{};
};

struct TAliqGilRat {
    TAliqRat aliqRat{};
    double fap = 0;
    double aliqRatAjust = 0;
    TOnFirstUse<TProcAdmJudRat> procAdmJudRat;
    TOnFirstUse<TProcAdmJudFap> procAdmJudFap;
    bool HasProcAdmJudRat() const { return procAdmJudRat.exists(); }
    bool HasProcAdmJudFap() const { return procAdmJudFap.exists(); }
};

struct TIdeRespInf {
    QString nmResp;
    QString cpfResp;
    QString telefone;
    QString email;
};

struct TIdePais {
    QString codPais;
    TIndNIF indNIF{};
    QString nifBenef;
};

struct TEmitente {
    QString nmEmit;
    TIdeOC ideOC{};
    QString nrOC;
    QString ufOC;
};

// ---- the worker ----

struct TideTrabalhador {
    QString cpfTrab;
};

struct TideTrabalhador2 : TideTrabalhador {
    QString nisTrab;
};

struct TProcJudTrabCollectionItem {
    TTpTrib tpTrib{};
    QString nrProcJud;
    QString codSusp;
};
struct TProcJudTrabCollection : TRecordList<TProcJudTrabCollectionItem> {};

struct TideTrabalhador3 : TideTrabalhador {
    TOwned<TProcJudTrabCollection> procJudTrab;
};

struct TideTrabSemVinc : TideTrabalhador2 {
    int codCateg = 0;
    QString matricula;
};

struct TIdeVinculo {
    QString cpfTrab;
    QString nisTrab;
    QString matricula;
    int codCateg = 0;
};

struct TNascimento {
    QDate dtNascto;
    int codMunic = 0;
    QString uf;
    QString paisNascto;
    QString paisNac;
    QString nmMae;
    QString nmPai;
};

struct TCTPS {
    QString nrCtps;
    QString serieCtps;
    QString ufCtps;
};

struct TRIC {
    QString nrRic;
    QString orgaoEmissor;
    QDate dtExped;
};

struct TRG {
    QString nrRg;
    QString orgaoEmissor;
    QDate dtExped;
};

struct TRNE {
    QString nrRne;
    QString orgaoEmissor;
    QDate dtExped;
};

struct TOC {
    QString nrOc;
    QString orgaoEmissor;
    QDate dtExped;
    QDate dtValid;
};

struct TCNH {
    QString nrRegCnh;
    QDate dtExped;
    QString ufCnh;
    QDate dtValid;
    QDate dtPriHab;
    TCategoriaCnh categoriaCnh{};
};

struct TDocumentos {
    TOwned<TCTPS> CTPS;
    TOwned<TRIC> RIC;
    TOwned<TRG> RG;
    TOwned<TRNE> RNE;
    TOwned<TOC> OC;
    TOwned<TCNH> CNH;
};

struct TBrasil {
    QString tpLograd;
    QString dscLograd;
    QString nrLograd;
    QString complemento;
    QString bairro;
    QString cep;
    int codMunic = 0;
    QString uf;
};

struct TExterior {
    QString paisResid;
    QString dscLograd;
    QString nrLograd;
    QString complemento;
    QString bairro;
    QString nmCid;
    QString codPostal;
};

struct TEndereco {
    TOwned<TBrasil> brasil;
    TOwned<TExterior> exterior;
};

struct TEndExt {
    QString dscLograd;
    QString nrLograd;
    QString complem;
    QString bairro;
    QString nmCid;
    QString codPostal;
};

// A beneficiary's foreign address from veS01_01_00 on.
struct TEndExtV110 {
    QString endDscLograd;
    QString endNrLograd;
    QString endComplem;
    QString endBairro;
    QString endCidade;
    QString endEstado;
    QString endCodPostal;
    QString telef;
};

// The domestic workplaces have the shape of a Brazilian address.
struct TLocalTrabDom : TBrasil {};
struct TLocalTempDom : TBrasil {};

struct TTrabEstrangeiro {
    QDate dtChegada;
    TClassTrabEstrang classTrabEstrang{};
    QString casadoBr;
    QString filhosBr;
};

struct TtrabImig {
    TTmpResid tmpResid{};
    TCondIng condIng{};
};

struct TInfoDeficiencia {
    TSimNao defVisual{};
    TSimNao defMental{};
    TSimNao defIntelectual{};
    TSimNao defAuditiva{};
    TSimNao defFisica{};
    TSimNao reabReadap{};
    TSimNaoFacultativo infoCota{};
    QString observacao;
};

struct TAposentadoria {
    TSimNao trabAposent{};
};

struct TContatoTrabalhador {
    QString fonePrinc;
    QString foneAlternat;
    QString emailPrinc;
    QString emailAlternat;
};

// The employer's contact of the employer information event.
struct TContato {
    QString nmCtt;
    QString cpfCtt;
    QString foneFixo;
    QString foneCel;
    QString email;
};

struct TDependenteCollectionItem {
    TTpDep tpDep{};
    QString nmDep;
    QDate dtNascto;
    QString cpfDep;
    TSimNao depIRRF{};
    TSimNao depSF{};
    QString sexoDep;
    TSimNao incTrab{}; // written as incTrab or incFisMen, by layout
    QString descrDep;
};
struct TDependenteCollection : TRecordList<TDependenteCollectionItem> {};

struct TTrabalhador {
    QString cpfTrab;
    QString nisTrab;
    QString nmTrab;
    QString sexo;
    int racaCor = 0;
    int estCiv = 0; // written only from 1 to 5
    QString grauInstr;
    QString nmSoc;
    TSimNao indPriEmpr{};
    QString paisNac;
    TOwned<TNascimento> nascimento;
    TOwned<TDocumentos> documentos;
    TOwned<TEndereco> endereco;
    TOwned<TTrabEstrangeiro> trabEstrangeiro;
    TOwned<TInfoDeficiencia> infoDeficiencia;
    TOwned<TDependenteCollection> dependente;
    TOwned<TAposentadoria> aposentadoria;
    TOwned<TContatoTrabalhador> contato;
    TOwned<TtrabImig> trabImig;
};

struct TMudancaCPF {
    QString cpfAnt;
    QString matricAnt;
    QDate dtAltCPF;
    QString observacao;
};

struct TMudancaCPF2 {
    QString cpfAnt;
    QDate dtAltCPF;
    QString observacao;
    QString matricAnt;
};

struct TMudancaCPF3 {
    QString novoCPF;
};

// The alimony of an end of bond or activity: the first four values are
// written by their position; the fifth is "not informed".
enum class TPensAlim : int {};
inline constexpr TPensAlim kPensAlimNaoInformada{4};

// ---- the employment bond and its contract ----

struct TFGTS {
    TOpcFGTS opcFGTS{};
    QDate dtOpcFGTS;
};

struct TIdeTrabSubstituidoCollectionItem {
    QString cpfTrabSubst;
};
struct TIdeTrabSubstituidoCollection : TRecordList<TIdeTrabSubstituidoCollectionItem> {};

struct TTrabTemporario {
    int hipLeg = 0; // 0: no temporary work
    QString justContr;
    QString justProrr;
    TOwned<TIdeEstabVinc> ideEstabVinc;
    TOwned<TIdeTomadorServ> ideTomadorServ;
    TOwned<TIdeTrabSubstituidoCollection> ideTrabSubstituido;
};

struct TInfoCeletista {
    QDate dtAdm;
    TTpAdmissao tpAdmissao{};
    TIndAdmissao indAdmissao{};
    QString nrProcTrab;
    TTpRegJor tpRegJor{};
    TNatAtividade natAtividade{};
    int dtBase = 0; // the month
    QString cnpjSindCategProf;
    TOwned<TFGTS> FGTS;
    TOwned<TTrabTemporario> trabTemporario;
    TOwned<TAprend> aprend;
    QString matAnotJud;
};

struct TInfoDecJud {
    QString nrProcJud;
};

struct TInfoEstatutario {
    TIndProvim indProvim{};
    TTpProv tpProv{};
    QDate dtNomeacao;
    QDate dtPosse;
    QDate dtExercicio;
    TTpPlanRP tpPlanRP{};
    TOwned<TInfoDecJud> infoDecJud;
    TSimNaoFacultativo indTetoRGPS{};
    TSimNaoFacultativo indAbonoPerm{};
    QDate dtIniAbono;
};

struct TInfoRegimeTrab {
    TOwned<TInfoCeletista> infoCeletista;
    TOwned<TInfoEstatutario> infoEstatutario;
};

struct TcargoFuncao {
    QString codCargo;
    QString codFuncao;
    QString nmCargo;
    QString CBOCargo;
    QString nmFuncao;
    QString CBOFuncao;
};

struct TRemuneracao {
    double vrSalFx = 0;
    TUndSalFixo undSalFixo{};
    QString dscSalVar;
};

struct TinfoRegCTPS {
    QString CBOCargo;
    double vrSalFx = 0;
    TUndSalFixo undSalFixo{};
    TTpContr tpContr{};
    QDate dtTerm;
};

struct TDuracao {
    TTpContr tpContr{};
    QDate dtTerm;
    TSimNao clauAssec{};
    QString objDet;
};

struct TLocalTrabGeral {
    TTpInsc tpInsc{};
    QString nrInsc;
    QString descComp;
};

struct TLocalTrabalho {
    TOwned<TLocalTrabGeral> localTrabGeral;
    TOwned<TLocalTrabDom> localTrabDom;
    TOwned<TLocalTempDom> localTempDom;
};

struct THorarioCollectionItem {
    TDia dia{};
    QString codHorContrat;
};
struct THorarioCollection : TRecordList<THorarioCollectionItem> {};

// The breaks of a working-hours entry.
struct THorarioIntervaloCollectionItem {
    int durInterv = 0;
    QString iniInterv;
    QString termInterv;
};
struct THorarioIntervaloCollection : TRecordList<THorarioIntervaloCollectionItem> {};

struct THorContratual {
    double qtdHrsSem = 0;
    TTpJornada tpJornada{};
    QString dscTpJorn;
    TTmpParc tmpParc{};
    TOwned<THorarioCollection> horario;
    QString dscJorn;
    TSimNao horNoturno{};
};

struct TDescAtividadeCollectionItem {
    QString descAtivDesemp;
};
struct TDescAtividadeCollection : TKdxObjectList<TDescAtividadeCollectionItem> {};

struct TInfoAtivDesemp {
    TOwned<TDescAtividadeCollection> descAtividade;
};

struct TFiliacaoSindicalItem {
    QString cnpjSindTrab;
};
struct TFiliacaoSindical : TRecordList<TFiliacaoSindicalItem> {};

struct TAlvaraJudicial {
    QString nrProcJud;
};

struct TObservacoesCollectionItem {
    QString observacao;
};
struct TObservacoesCollection : TRecordList<TObservacoesCollectionItem> {};

struct TtreiCapCollectionItem {
    int codTreiCap = 0;
};
struct TtreiCapCollection : TRecordList<TtreiCapCollectionItem> {};

struct TInfoContrato {
    QString codCargo;
    QString codFuncao;
    QString codCarreira;
    QDate dtIngrCarr;
    QString nmCargo;
    QString CBOCargo;
    QDate dtIngrCargo;
    QString nmFuncao;
    QString CBOFuncao;
    TSimNaoFacultativo acumCargo{};
    int codCateg = 0;
    TOwned<TRemuneracao> remuneracao;
    TOwned<TDuracao> duracao;
    TOwned<TLocalTrabalho> localTrabalho;
    TOwned<THorContratual> horContratual;
    TOwned<TInfoAtivDesemp> infoAtivDesemp;
    TOwned<TFiliacaoSindical> filiacaoSindical;
    TOwned<TAlvaraJudicial> alvaraJudicial;
    TOwned<TObservacoesCollection> observacoes;
    TOnFirstUse<TtreiCapCollection> treiCap;
    bool HasTreiCap() const { return treiCap.exists(); }
};

// Up to ve02_05_00 the first two are written as tpInscAnt and cnpjEmpregAnt.
struct TSucessaoVinc {
    TTpInsc tpInsc{};
    QString nrInsc;
    QString matricAnt;
    QDate dtTransf;
    QString observacao;
};

struct TSucessaoVinc2 {
    QString nrInsc;
    TTpInsc tpInsc{};
};

struct TtransfDom {
    QString cpfSubstituido;
    QString matricAnt;
    QDate dtTransf;
};

struct TAfastamento {
    QDate dtIniAfast;
    TCodMotAfast codMotAfast{};
};

struct TDesligamento {
    QDate dtDeslig;
};

struct Tcessao {
    QDate dtIniCessao;
};

struct TQuarentena {
    QDate dtFimQuar;
};

struct TVinculo {
    QString matricula;
    TTpRegTrab tpRegTrab{};
    TTpRegPrev tpRegPrev{};
    QString nrRecInfPrelim;
    TSimNao cadIni{};
    TOwned<TInfoRegimeTrab> infoRegimeTrab;
    TOwned<TInfoContrato> infoContrato;
    TOwned<TSucessaoVinc> sucessaoVinc;
    TOwned<TtransfDom> transfDom;
    TOwned<TAfastamento> afastamento;
    TOwned<TDesligamento> desligamento;
    TOwned<TMudancaCPF> mudancaCPF;
    TOwned<Tcessao> cessao;
};

struct TinstEnsino {
    QString cnpjInstEnsino;
    QString nmRazao;
    QString dscLograd;
    QString nrLograd;
    QString bairro;
    QString cep;
    int codMunic = 0;
    QString uf;
};

struct TageIntegracao {
    QString cnpjAgntInteg;
    QString nmRazao;
    QString dscLograd;
    QString nrLograd;
    QString bairro;
    QString cep;
    int codMunic = 0;
    QString uf;
};

struct TsupervisorEstagio {
    QString cpfSupervisor;
    QString nmSuperv;
};

struct TinfoEstagiario {
    TNatEstagio natEstagio{};
    TNivEstagio nivEstagio{};
    QString areaAtuacao;
    QString nrApol;
    double vlrBolsa = 0;
    QDate dtPrevTerm;
    TOwned<TinstEnsino> instEnsino;
    TOwned<TageIntegracao> ageIntegracao;
    TOwned<TsupervisorEstagio> supervisorEstagio;
};

// ---- remuneration and payments ----

struct TRubricaCollectionItem {
    QString codRubr;
    QString ideTabRubr;
    double qtdRubr = 0;
    double fatorRubr = 0;
    double vrUnit = 0;
    double vrRubr = 0;
    TIndApurIR indApurIR{};
};
struct TRubricaCollection : TRecordList<TRubricaCollectionItem> {};

struct TDetPlanoCollectionItem {
    TTpDep tpDep{};
    QString cpfDep;
    QDate dtNascto;
    QString nmDep;
    double vlrPgDep = 0;
};
struct TDetPlanoCollection : TRecordList<TDetPlanoCollectionItem> {};

struct TDetOperCollectionItem {
    QString cnpjOper;
    QString regANS;
    double vrPgTit = 0;
    TOwned<TDetPlanoCollection> detPlano;
};
struct TDetOperCollection : TRecordList<TDetOperCollectionItem> {};

struct TInfoSaudeColet {
    TOwned<TDetOperCollection> detOper;
};

struct TInfoAgNocivo {
    TGrauExp grauExp{};
};

struct TinfoSimples {
    TIndSimples indSimples{};
};

struct TideEstabLotItem {
    TTpInsc tpInsc{};
    QString nrInsc;
    QString codLotacao;
    TOwned<TRubricaCollection> detVerbas;
    TOnFirstUse<TInfoSaudeColet> infoSaudeColet;
    TOnFirstUse<TInfoAgNocivo> infoAgNocivo;
    TOnFirstUse<TinfoSimples> infoSimples;
    bool HasInfoSaudeColet() const { return infoSaudeColet.exists(); }
    bool HasInfoAgNocivo() const { return infoAgNocivo.exists(); }
    bool HasInfoSimples() const { return infoSimples.exists(); }
};
struct TideEstabLotCollection : TRecordList<TideEstabLotItem> {};

// The base of the remuneration items of the worker remuneration event.
struct TRemunPerCollectionItem {
    virtual ~TRemunPerCollectionItem() = default;
    QString matricula;
    TOwned<TRubricaCollection> itensRemun;
    TOnFirstUse<TInfoSaudeColet> infoSaudeColet;
    bool HasInfoSaudeColet() const { return infoSaudeColet.exists(); }
};

struct TRemunOutrEmprCollectionItem {
    TTpInsc tpInsc{};
    QString nrInsc;
    int codCateg = 0;
    double vlrRemunOE = 0;
};
struct TRemunOutrEmprCollection : TRecordList<TRemunOutrEmprCollectionItem> {};

struct TInfoMV {
    TIndMV indMV{};
    TOwned<TRemunOutrEmprCollection> remunOutrEmpr;
};

struct TPensaoAlimCollectionItem {
    QString cpfBenef;
    QDate dtNasctoBenef;
    QString nmBenefic;
    double vlrPensao = 0;
};
struct TPensaoAlimCollection : TRecordList<TPensaoAlimCollectionItem> {};

// The days an intermittent worker worked in the month.
struct TinfoIntermCollectionItem {
    quint8 qtdDiasInterm = 0; // the 02 layouts
    quint8 dia = 0;           // the S-1 layouts: a day of the month
};
struct TinfoIntermCollection : TRecordList<TinfoIntermCollectionItem> {};

// The calls of an intermittent worker.
struct TInfoTrabIntermCollectionItem {
    QString codConv;
};
struct TInfoTrabIntermCollection : TRecordList<TInfoTrabIntermCollectionItem> {};

// The base of the severance amounts of the dismissal and end-of-contract events.
struct TVerbasResc {
    virtual ~TVerbasResc() = default;
    TOnFirstUse<TProcJudTrabCollection> procJudTrab;
    TOnFirstUse<TInfoMV> infoMV;
    bool HasInfoMV() const { return infoMV.exists(); }
};

struct TDespProcJud {
    double vlrDespCustas = 0;
    double vlrDespAdvogados = 0;
};

struct TIdeAdvCollectionItem {
    TTpInsc tpInsc{};
    QString nrInsc;
    double vlrAdv = 0;
};
struct TIdeAdvCollection : TRecordList<TIdeAdvCollectionItem> {};

struct TInfoRRA {
    TTpProcRRA tpProcRRA{};
    QString nrProcRRA;
    QString descRRA;
    double qtdMesesRRA = 0; // one decimal place
    TOnFirstUse<TDespProcJud> despProcJud;
    TOnFirstUse<TIdeAdvCollection> ideAdv;
    bool HasDespProcJud() const { return despProcJud.exists(); }
    bool HasIdeAdv() const { return ideAdv.exists(); }
};

} // namespace kx::esocial
