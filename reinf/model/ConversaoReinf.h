#pragma once

#include "esocial/model/ConversaoeSocial.h"

#include <QString>

// The code tables of EFD-Reinf and their texts. Each enumeration has one
// table, in the layout's order, from which both directions are read; from
// text, letter case is ignored and no match gives position 0 with ok false.
namespace kx::reinf {

using kx::esocial::TabelaCodigos;

enum TVersaoReinf { v1_03_00, v1_03_02, v1_04_00, v1_05_00, v1_05_01, v2_01_01, v2_01_02 };
inline constexpr int kVersoesReinf = 7;

enum TContribuinte { tcPessoaJuridica, tcOrgaoPublico, tcPessoaFisica };

// The step a transmission notice reports; never written as text.
enum TEventosReinf { erEnvioLote, erRetornoLote, erEnvioConsulta, erRetornoConsulta };

enum TReinfSchema {
    schevtInfoContribuinte, schevtFechamento, schevtTabProcesso, schevtTomadorServicos,
    schevtPrestadorServicos, schevtRecursoRecebidoAssociacao, schevtRecursoRepassadoAssociacao,
    schevtInfoProdRural, schevtAquisicaoProdRural, schevtInfoCPRB, schevtPgtosDivs, schevtReabreEvPer,
    schevtEspDesportivo, schevtTotalv1, schevtTotalConsolidv1, schevtExclusao, schErro,
    schConsultaLoteEventos, schEnvioLoteEventos, schevt1050TabLig, schevt4010PagtoBeneficiarioPF,
    schevt4020PagtoBeneficiarioPJ, schevt4040PagtoBenefNaoIdentificado, schevt4080RetencaoRecebimento,
    schevt4099FechamentoDirf, schevtTotal, schevtRet, schevtTotalConsolid, schevtRetConsolid,
};
inline constexpr int kSchemasReinf = 29;

enum TTipoEventoReinf {
    teR1000, teR2099, teR1070, teR2010, teR2020, teR2030, teR2040, teR2050, teR2055, teR2060,
    teR2070, teR2098, teR3010, teR5001, teR5011, teR9000, teR1050, teR4010, teR4020, teR4040,
    teR4080, teR4099, teR9001, teR9005, teR9011, teR9015,
};
inline constexpr int kTiposEventoReinf = 26;

enum TServicoReinf { srEnviarLoteEventos, srConsultarLoteEventos };

enum TTipoInscricaoReinf { insCNPJ, insCPF, insCAEPF, insCNO };
enum TProcEmiReinf { pe0, pe1, pe2 };
enum TIndRetificacao { irOriginal, irRetificacao };
enum TSimNaoReinf { snSim, snNao };

// The code lists without value names of their own: the ordinal is the
// position in the list (TClassTrib(5) is "06").
enum class TIndEscrituracao : int {};
enum class TIndDesoneracao : int {};
enum class TIndAcordoIsenMulta : int {};
enum class TIndSitPJ : int {};
enum class TIndObra : int {};
enum class TIndCPRB : int {};
enum class TTipoProcessoReinf : int {};
enum class TClassTrib : int {};
enum class TIndExistInfo : int {};
enum class TPerApurQui : int {};
enum class TPerApurDec : int {};
enum class TPerApurSem : int {};
enum class TIndFechRet : int {};

QString VersaoReinfParaTexto(TVersaoReinf versao);
double VersaoReinfParaNumero(TVersaoReinf versao);
QString SchemaReinfParaTexto(TReinfSchema schema);
QString TipoEventoReinfParaTexto(TTipoEventoReinf tipo);
QString TipoEventoReinfParaRaiz(TTipoEventoReinf tipo);
TReinfSchema TipoEventoReinfParaSchema(TTipoEventoReinf tipo);
QString ServicoReinfParaTexto(TServicoReinf servico);
TReinfSchema ServicoReinfParaSchema(TServicoReinf servico);

QString TipoInscricaoReinfParaTexto(TTipoInscricaoReinf valor);
QString ProcEmiParaTexto(TProcEmiReinf valor);
QString IndRetificacaoParaTexto(TIndRetificacao valor);
QString SimNaoReinfParaTexto(TSimNaoReinf valor);
QString IndEscrituracaoParaTexto(TIndEscrituracao valor);
QString IndDesoneracaoParaTexto(TIndDesoneracao valor);
QString IndAcordoIsenMultaParaTexto(TIndAcordoIsenMulta valor);
QString IndSitPJParaTexto(TIndSitPJ valor);
QString IndObraParaTexto(TIndObra valor);
QString IndCPRBParaTexto(TIndCPRB valor);
QString TipoProcessoReinfParaTexto(TTipoProcessoReinf valor);
QString ClassTribParaTexto(TClassTrib valor);

TServicoReinf TextoParaServicoReinf(bool &ok, const QString &texto);
TTipoInscricaoReinf TextoParaTipoInscricaoReinf(bool &ok, const QString &texto);
TIndExistInfo TextoParaIndExistInfo(bool &ok, const QString &texto);
TPerApurQui TextoParaPerApurQui(bool &ok, const QString &texto);
TPerApurDec TextoParaPerApurDec(bool &ok, const QString &texto);
TPerApurSem TextoParaPerApurSem(bool &ok, const QString &texto);
TIndFechRet TextoParaIndFechRet(bool &ok, const QString &texto);

// The first kind of the table whose root element ("<" and its name) the
// text holds, by plain substring; teR1000 with ok false when none. Root
// names repeat and begin one another, so the table order decides: an
// evtTotalContrib text is teR5001.
TTipoEventoReinf TextoXMLParaTipoEventoReinf(bool &ok, const QString &xml);

} // namespace kx::reinf
