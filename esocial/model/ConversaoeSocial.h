#pragma once

#include <QString>

#include <span>
#include <stdexcept>

// The vocabulary of eSocial: event kinds, layout versions, schema names, web
// services, and the closed lists of codes that the events write and the
// returns read back. Free functions without state.
namespace kx::esocial {

// A text that a conversion does not accept.
class EKdxException : public std::runtime_error
{
public:
    explicit EKdxException(const QString &mensagem)
        : std::runtime_error(mensagem.toStdString()), m_mensagem(mensagem) {}
    QString mensagem() const { return m_mensagem; }

private:
    QString m_mensagem;
};

// The order is the layout's own, not numeric: stored ordinals rely on it.
enum TTipoEvento {
    teS1000, teS1005, teS1010, teS1020, teS1030, teS1035, teS1040, teS1050, teS1060, teS1070,
    teS1080, teS2100, teS1200, teS1202, teS1207, teS1210, teS1220, teS1250, teS1260, teS1270,
    teS1280, teS1295, teS1298, teS1299, teS1300, teS2190, teS2200, teS2205, teS2206, teS2210,
    teS2220, teS2230, teS2240, teS2245, teS2250, teS2260, teS2298, teS2299, teS2300, teS2305,
    teS2306, teS2399, teS2400, teS3000, teS4000, teS4999, teS2231, teS5002, teS5003, teS5011,
    teS5012, teS5013, teS2221, teS2405, teS2410, teS5001, teS2416, teS2418, teS2420, teS2500,
    teS2501, teS3500, teS5501, teS5503, teS8299, teConsultaIdentEventos, teConsultaLoteEventos,
    teDownloadEventos, teEnvioLoteEventos, teErro, teRetornoEnvioLoteEventos, teRetornoEvento,
    teRetornoProcessamentoLote, teInsApo, teAdesao, teCadInicial, teASO, teNaoIdentificado,
};
inline constexpr int kTiposEvento = 78;

enum TVersaoeSocial { ve02_04_01, ve02_04_02, ve02_05_00, veS01_00_00, veS01_01_00, veS01_02_00 };
inline constexpr int kVersoeseSocial = 6;

// A schema's file name is its value name without "sch": the letter case of
// each name is part of the file name.
enum TeSocialSchema {
    schErro, schConsultaLoteEventos, schEnvioLoteEventos, schevtAdesao, schevtAdmissao,
    schevtAdmPrelim, schevtAfastTemp, schevtAltCadastral, schevtAltContratual, schevtAqProd,
    schevtAvPrevio, schevtBasesTrab, schevtCdBenefIn, schevtCadInicial, schevtCAT, schevtBenPrRP,
    schevtComProd, schevtContratAvNP, schevtContrSindPatr, schevtConvInterm, schevtCS, schevtDeslig,
    schevtExclusao, schevtExpRisco, schevtFechaEvPer, schevtInfoComplPer, schevtInfoEmpregador,
    schevtInsApo, schevtIrrf, schevtIrrfBenef, schevtMonit, schevtPgtos, schevtReabreEvper,
    schevtReintegr, schevtRemun, schevtRmnRPPS, schevtTabAmbiente, schevtTabCargo,
    schevtTabCarreira, schevtTabEstab, schevtTabFuncao, schevtTabHorTur, schevtTabLotacao,
    schevtTabOperPort, schevtTabProcesso, schevtTabRubrica, schevtTotConting, schevtTSVAltContr,
    schevtTSVInicio, schevtTSVTermino, schRetornoEnvioLoteEventos, schRetornoEvento,
    schRetornoProcessamentoLote, schConsultaIdentEventos, schDownloadEventos, schEvtToxic,
    schEvtTreiCap, schevtCdBenefAlt, schevtCdBenIn, schevtCessao, schevtCdBenAlt, schevtReativBen,
    schevtCdBenTerm, schNaoIdentificado, schevtProcTrab, schevtContProc, schevtInfoIR,
    schevtExcProcTrab, schevtCdBenPrRP,
};
inline constexpr int kSchemaseSocial = 69;

enum TServicoeSocial {
    seEnviarLoteEventos, seConsultarLoteEventos, seConsultarIdentificadoresEventos, seDownloadEventos,
};
inline constexpr int kServicoseSocial = 4;

enum TEmpregador {
    tePessoaJuridica, teOrgaoPublico, tePessoaFisica, teOrgaoPublicoExecutivoFederal,
    teOrgaoPublicoLegislativoFederal, teOrgaoPublicoJudiciarioFederal, teOrgaoPublicoAutonomoFederal,
};

enum TeSocialEventos {
    eseEnvioLote, eseRetornoLote, eseEnvioConsulta, eseRetornoConsulta, eseEnvioConsultaIdentEvt,
    eseRetornoConsultaIdentEvt, eseEnvioDownloadEvt, eseRetornoDownloadEvt,
};

// One row of the event table: the root element of a kind in one layout version.
struct TRecMatrixEventoInfo {
    TTipoEvento TipoEvento;
    TVersaoeSocial Versao;
    const char *NomeEvento;
};

enum TChaveEvento { chaveNomeTipo, chaveNomeEvento };

// The event table, in the order it is searched.
std::span<const TRecMatrixEventoInfo> MatrizEventos();

QString TipoEventoParaTexto(TTipoEvento tipo);
TTipoEvento TextoParaTipoEvento(bool &ok, const QString &texto);
// The value name ("teS1000"); the event table is keyed by it.
QString TipoEventoParaNome(TTipoEvento tipo);
TeSocialSchema TipoEventoParaSchema(TTipoEvento tipo, TVersaoeSocial versao);
QString SchemaParaTexto(TeSocialSchema schema);
QString TipoEventoParaNomeEvento(TTipoEvento tipo, TVersaoeSocial versao);
TTipoEvento XmlParaTipoEvento(bool &ok, const QString &xml, TVersaoeSocial versao);
TRecMatrixEventoInfo InfoEventoPorChave(TChaveEvento chave, const QString &texto, TVersaoeSocial versao);
// Whether the layout version has the kind: an S-1 layout has the kinds of
// its rows; the 02 layouts take every kind. Events of a kind the configured
// layout lacks are refused before they are built.
bool TipoEventoExisteNaVersao(TTipoEvento tipo, TVersaoeSocial versao);

QString VersaoeSocialParaTexto(TVersaoeSocial versao);
// EKdxException for a text that is none of the six (letter case counts).
TVersaoeSocial TextoParaVersaoeSocial(const QString &texto);
double VersaoeSocialParaNumero(TVersaoeSocial versao);

QString ServicoeSocialParaTexto(TServicoeSocial servico);
TServicoeSocial TextoParaServicoeSocial(bool &ok, const QString &texto);
TeSocialSchema ServicoeSocialParaSchema(TServicoeSocial servico);

// ---------------------------------------------------------------------------
// Closed lists of codes. Each enumeration is an ordinal over its code list
// (a value is named by its code: TTpInsc(0) is "1"); an empty code is "not
// informed" and leaves an optional element out.
//
// From text, letter case is ignored and the first equal code wins; no match
// clears ok and gives ordinal 0. ok is an out flag rather than an optional
// because TextoParaSimNao leaves it untouched for a blank text.

using TabelaCodigos = std::span<const char *const>;

QString codigoNaPosicao(TabelaCodigos codigos, int ordinal);
int posicaoDoCodigo(TabelaCodigos codigos, const QString &texto, bool &ok);

// How many values an enumeration has.
template <class Enumeracao>
inline constexpr int kValores = 0;

#define KX_ESOCIAL_CODIGOS(Tipo, Valores)                                                          \
    enum class Tipo : int {};                                                                      \
    template <>                                                                                    \
    inline constexpr int kValores<Tipo> = Valores;                                                 \
    TabelaCodigos codigos(Tipo);

#define KX_ESOCIAL_PARA_TEXTO(Tipo, Nome)                                                          \
    inline QString Nome##ParaTexto(Tipo valor) { return codigoNaPosicao(codigos(Tipo{}), int(valor)); }

#define KX_ESOCIAL_DE_TEXTO(Tipo, Nome)                                                            \
    KX_ESOCIAL_PARA_TEXTO(Tipo, Nome)                                                              \
    inline Tipo TextoPara##Nome(bool &ok, const QString &texto)                                    \
    {                                                                                              \
        return Tipo(posicaoDoCodigo(codigos(Tipo{}), texto, ok));                                  \
    }

// The number of values of each enumeration, counted from the layout's lists;
// the code arrays are checked against it.
#define KX_ESOCIAL_ENUMERACOES(X) \
    X(TProcEmi, 7) \
    X(TTpInsc, 6) \
    X(TTpPlanRP, 4) \
    X(TTpRegTrab, 2) \
    X(TTpRegPrev, 3) \
    X(TTpRegPrevFacultativo, 4) \
    X(TIndAdmissao, 3) \
    X(TTpRegJor, 4) \
    X(TOpcFGTS, 2) \
    X(TIndProvim, 2) \
    X(TTpProv, 12) \
    X(TUndSalFixo, 7) \
    X(TTpContr, 3) \
    X(TTpJornada, 8) \
    X(TDia, 8) \
    X(TTpExameOcup, 6) \
    X(TResAso, 2) \
    X(TOrdExame, 2) \
    X(TIndResult, 4) \
    X(TTpCat, 3) \
    X(TIniciatCAT, 3) \
    X(TLateralidade, 4) \
    X(TIdeOC, 6) \
    X(TIndSubstPatr, 3) \
    X(TSimNao, 2) \
    X(TSimNaoFacultativo, 3) \
    X(TIndCoop, 4) \
    X(TIndConstr, 2) \
    X(TIndDesFolha, 2) \
    X(TIndOptRegEletron, 2) \
    X(TIndOpcCP, 3) \
    X(TAliqRat, 3) \
    X(TTpProc, 4) \
    X(TIndAcordoIsenMulta, 2) \
    X(TCodIncCP, 28) \
    X(TTpLocal, 7) \
    X(TCodIncIRRF, 83) \
    X(TCodIncFGTS, 7) \
    X(TCodIncCPRP, 8) \
    X(TExtDecisao, 2) \
    X(TTpInscContrat, 2) \
    X(TTpInscProp, 2) \
    X(TIndSubstPatrObra, 3) \
    X(TIndRetif, 2) \
    X(TIndApuracao, 2) \
    X(TIndMV, 3) \
    X(TIndSimples, 4) \
    X(TNatAtividade, 3) \
    X(TTpTrib, 4) \
    X(TIndApurIR, 3) \
    X(TGrauExp, 4) \
    X(TTpAdmissao, 7) \
    X(TIndNIF, 3) \
    X(TTpProcRRA, 2) \
    X(TTpProcRet, 2) \
    X(TCategoriaCnh, 9) \
    X(TClassTrabEstrang, 13) \
    X(TTpDep, 12) \
    X(TTpRubr, 4) \
    X(TAcumCargo, 4) \
    X(TContagemEsp, 4) \
    X(TUtilizEPC, 3) \
    X(TUtilizEPI, 3) \
    X(TLocalAmb, 3) \
    X(TTpAcConv, 7) \
    X(TNatEstagio, 2) \
    X(TTpCaepf, 4) \
    X(TTpPgto, 5) \
    X(TNivEstagio, 6) \
    X(TMtvAlter, 4) \
    X(TIndCumprParc, 5) \
    X(TTmpParc, 4) \
    X(TClassTrib, 20) \
    X(TTpAcidTransito, 4) \
    X(TCodMotAfast, 33) \
    X(TInfOnus, 3) \
    X(TInfOnusRemun, 3) \
    X(TTpAval, 2) \
    X(TTmpResid, 3) \
    X(TCondIng, 8) \
    X(TIndRemun, 4) \
    X(TPercTransf, 5) \
    X(TOrigem, 2) \
    X(TTpPrev, 3) \
    X(TIndAprend, 2) \
    X(TIndTpDeducao, 6)

KX_ESOCIAL_ENUMERACOES(KX_ESOCIAL_CODIGOS)

KX_ESOCIAL_PARA_TEXTO(TProcEmi, ProcEmi)
KX_ESOCIAL_DE_TEXTO(TTpInsc, TpInscricao)
KX_ESOCIAL_PARA_TEXTO(TTpPlanRP, TpPlanRP)
KX_ESOCIAL_DE_TEXTO(TTpRegTrab, TpRegTrab)
KX_ESOCIAL_PARA_TEXTO(TTpRegPrev, TpRegPrev)
KX_ESOCIAL_PARA_TEXTO(TTpRegPrevFacultativo, TpRegPrevFacultativo)
KX_ESOCIAL_PARA_TEXTO(TIndAdmissao, IndAdmissao)
KX_ESOCIAL_DE_TEXTO(TTpRegJor, TpRegJor)
KX_ESOCIAL_PARA_TEXTO(TOpcFGTS, OpcFGTS)
KX_ESOCIAL_PARA_TEXTO(TIndProvim, IndProvim)
KX_ESOCIAL_PARA_TEXTO(TTpProv, TpProv)
KX_ESOCIAL_DE_TEXTO(TUndSalFixo, UndSalFixo)
KX_ESOCIAL_DE_TEXTO(TTpContr, TpContr)
KX_ESOCIAL_DE_TEXTO(TTpJornada, TpJornada)
KX_ESOCIAL_DE_TEXTO(TDia, Dia)
KX_ESOCIAL_PARA_TEXTO(TTpExameOcup, TpExameOcup)
KX_ESOCIAL_PARA_TEXTO(TResAso, ResAso)
KX_ESOCIAL_PARA_TEXTO(TOrdExame, OrdExame)
KX_ESOCIAL_PARA_TEXTO(TIndResult, IndResult)
KX_ESOCIAL_PARA_TEXTO(TTpCat, TpCat)
KX_ESOCIAL_PARA_TEXTO(TIniciatCAT, IniciatCAT)
KX_ESOCIAL_PARA_TEXTO(TLateralidade, Lateralidade)
KX_ESOCIAL_PARA_TEXTO(TIdeOC, IdeOC)
KX_ESOCIAL_PARA_TEXTO(TIndSubstPatr, IndSubstPatr)
KX_ESOCIAL_PARA_TEXTO(TSimNao, SimNao)
KX_ESOCIAL_DE_TEXTO(TSimNaoFacultativo, SimNaoFacultativo)
KX_ESOCIAL_PARA_TEXTO(TIndCoop, IndCoop)
KX_ESOCIAL_PARA_TEXTO(TIndConstr, IndConstr)
KX_ESOCIAL_PARA_TEXTO(TIndDesFolha, IndDesFolha)
KX_ESOCIAL_PARA_TEXTO(TIndOptRegEletron, IndOptRegEletron)
KX_ESOCIAL_PARA_TEXTO(TIndOpcCP, IndOpcCP)
KX_ESOCIAL_DE_TEXTO(TAliqRat, AliqRat)
KX_ESOCIAL_PARA_TEXTO(TTpProc, TpProc)
KX_ESOCIAL_PARA_TEXTO(TIndAcordoIsenMulta, IndAcordoIsenMulta)
KX_ESOCIAL_PARA_TEXTO(TCodIncCP, CodIncCP)
KX_ESOCIAL_PARA_TEXTO(TTpLocal, TpLocal)
KX_ESOCIAL_PARA_TEXTO(TCodIncIRRF, CodIncIRRF)
KX_ESOCIAL_PARA_TEXTO(TCodIncFGTS, CodIncFGTS)
KX_ESOCIAL_PARA_TEXTO(TCodIncCPRP, CodIncCPRP)
KX_ESOCIAL_PARA_TEXTO(TExtDecisao, ExtDecisao)
KX_ESOCIAL_PARA_TEXTO(TTpInscContrat, TpInscContrat)
KX_ESOCIAL_PARA_TEXTO(TTpInscProp, TpInscProp)
KX_ESOCIAL_PARA_TEXTO(TIndSubstPatrObra, IndSubstPatrObra)
KX_ESOCIAL_PARA_TEXTO(TIndRetif, IndRetif)
KX_ESOCIAL_DE_TEXTO(TIndApuracao, IndApuracao)
KX_ESOCIAL_PARA_TEXTO(TIndMV, IndMV)
KX_ESOCIAL_DE_TEXTO(TIndSimples, IndSimples)
KX_ESOCIAL_PARA_TEXTO(TNatAtividade, NatAtividade)
KX_ESOCIAL_PARA_TEXTO(TTpTrib, TpTrib)
KX_ESOCIAL_PARA_TEXTO(TIndApurIR, IndApurIR)
KX_ESOCIAL_PARA_TEXTO(TGrauExp, GrauExp)
KX_ESOCIAL_PARA_TEXTO(TTpAdmissao, TpAdmissao)
KX_ESOCIAL_DE_TEXTO(TIndNIF, IndNIF)
KX_ESOCIAL_DE_TEXTO(TTpProcRRA, TpProcRRA)
KX_ESOCIAL_DE_TEXTO(TTpProcRet, TpProcRet)
KX_ESOCIAL_PARA_TEXTO(TCategoriaCnh, CategoriaCnh)
KX_ESOCIAL_PARA_TEXTO(TClassTrabEstrang, ClassTrabEstrang)
KX_ESOCIAL_DE_TEXTO(TTpDep, TpDep)
KX_ESOCIAL_PARA_TEXTO(TTpRubr, TpRubr)
KX_ESOCIAL_PARA_TEXTO(TAcumCargo, AcumCargo)
KX_ESOCIAL_PARA_TEXTO(TContagemEsp, ContagemEsp)
KX_ESOCIAL_PARA_TEXTO(TUtilizEPC, UtilizEPC)
KX_ESOCIAL_PARA_TEXTO(TUtilizEPI, UtilizEPI)
KX_ESOCIAL_PARA_TEXTO(TLocalAmb, LocalAmb)
KX_ESOCIAL_PARA_TEXTO(TTpAcConv, TpAcConv)
KX_ESOCIAL_PARA_TEXTO(TNatEstagio, NatEstagio)
KX_ESOCIAL_PARA_TEXTO(TTpCaepf, TpCaepf)
KX_ESOCIAL_PARA_TEXTO(TTpPgto, TpPgto)
KX_ESOCIAL_PARA_TEXTO(TNivEstagio, NivEstagio)
KX_ESOCIAL_PARA_TEXTO(TMtvAlter, MtvAlter)
KX_ESOCIAL_PARA_TEXTO(TIndCumprParc, IndCumprParc)
KX_ESOCIAL_DE_TEXTO(TTmpParc, TmpParc)
KX_ESOCIAL_DE_TEXTO(TClassTrib, ClassTrib)
KX_ESOCIAL_PARA_TEXTO(TTpAcidTransito, TpAcidTransito)
KX_ESOCIAL_PARA_TEXTO(TCodMotAfast, CodMotAfast)
KX_ESOCIAL_PARA_TEXTO(TInfOnus, InfOnus)
KX_ESOCIAL_PARA_TEXTO(TInfOnusRemun, InfOnusRemun)
KX_ESOCIAL_PARA_TEXTO(TTpAval, TpAval)
KX_ESOCIAL_PARA_TEXTO(TTmpResid, TmpResid)
KX_ESOCIAL_PARA_TEXTO(TCondIng, CondIng)
KX_ESOCIAL_PARA_TEXTO(TIndRemun, IndRemun)
KX_ESOCIAL_DE_TEXTO(TTpPrev, TpPrev)
KX_ESOCIAL_PARA_TEXTO(TIndAprend, IndAprend)
KX_ESOCIAL_DE_TEXTO(TIndTpDeducao, IndTpDeducao)

// Read only: returns carry them, no event writes them.
inline TPercTransf TextoParaPercTransf(bool &ok, const QString &texto)
{
    return TPercTransf(posicaoDoCodigo(codigos(TPercTransf{}), texto, ok));
}
inline TOrigem TextoParaOrigem(bool &ok, const QString &texto)
{
    return TOrigem(posicaoDoCodigo(codigos(TOrigem{}), texto, ok));
}

// A blank text is "N" without a lookup, leaving ok as it was.
TSimNao TextoParaSimNao(bool &ok, const QString &texto);

// What a worker category decides in the events, from one table of the
// categories.
enum RegraCategoria : unsigned {
    rcSemVinculo = 1u << 0,        // no employment bond: no registration number in the bond group
    rcSemNatAtividade = 1u << 1,   // directors, elected officials and the like: no urban/rural nature
    rcPensaoAlimenticia = 1u << 2, // its end of activity may carry alimony
    rcMandatoEletivo = 1u << 3,    // an elected mandate, with its origin data
};
bool CategoriaTem(int codCateg, unsigned regra);

// A worker category without an employment bond (the bond group then carries
// no registration number).
inline bool CategoriaSemVinculo(int codCateg)
{
    return CategoriaTem(codCateg, rcSemVinculo);
}

} // namespace kx::esocial
