#include "reinf/model/ConversaoReinf.h"

#include <iterator>

namespace kx::reinf {

using kx::esocial::codigoNaPosicao;
using kx::esocial::posicaoDoCodigo;

namespace {

struct LinhaVersaoReinf {
    const char *texto;
    double numero; // the 2.x figures are the layout's own, not read from the text
};
constexpr LinhaVersaoReinf kVersoesReinfTabela[] = {
    {"1_03_00", 1.3}, {"1_03_02", 1.32}, {"1_04_00", 1.4}, {"1_05_00", 1.5},
    {"1_05_01", 1.51}, {"2_01_01", 2.21}, {"2_01_02", 2.22},
};
static_assert(std::size(kVersoesReinfTabela) == kVersoesReinf);

constexpr const char *kSchemasReinfTabela[] = {
    "evtInfoContribuinte", "evtFechamento", "evtTabProcesso", "evtTomadorServicos",
    "evtPrestadorServicos", "evtRecursoRecebidoAssociacao", "evtRecursoRepassadoAssociacao",
    "evtInfoProdRural", "evtAquisicaoProdRural", "evtInfoCPRB", "evtPgtosDivs", "evtReabreEvPer",
    "evtEspDesportivo", "evtTotalv1", "evtTotalConsolidv1", "evtExclusao", "Erro",
    "ConsultaLoteEventos", "EnvioLoteEventos", "evt1050TabLig", "evt4010PagtoBeneficiarioPF",
    "evt4020PagtoBeneficiarioPJ", "evt4040PagtoBenefNaoIdentificado", "evt4080RetencaoRecebimento",
    "evt4099FechamentoDirf", "evtTotal", "evtRet", "evtTotalConsolid", "evtRetConsolid",
};
static_assert(std::size(kSchemasReinfTabela) == kSchemasReinf);

struct LinhaEventoReinf {
    const char *codigo;
    const char *raiz;
    TReinfSchema schema;
};
constexpr LinhaEventoReinf kEventosReinfTabela[] = {
    {"R-1000", "evtInfoContri", schevtInfoContribuinte},
    {"R-2099", "evtFechaEvPer", schevtFechamento},
    {"R-1070", "evtTabProcesso", schevtTabProcesso},
    {"R-2010", "evtServTom", schevtTomadorServicos},
    {"R-2020", "evtServPrest", schevtPrestadorServicos},
    {"R-2030", "evtAssocDespRec", schevtRecursoRecebidoAssociacao},
    {"R-2040", "evtAssocDespRep", schevtRecursoRepassadoAssociacao},
    {"R-2050", "evtComProd", schevtInfoProdRural},
    {"R-2055", "evtAqProd", schevtAquisicaoProdRural},
    {"R-2060", "evtCPRB", schevtInfoCPRB},
    {"R-2070", "evtPgtosDivs", schevtPgtosDivs},
    {"R-2098", "evtReabreEvPer", schevtReabreEvPer},
    {"R-3010", "evtEspDesportivo", schevtEspDesportivo},
    {"R-5001", "evtTotal", schevtTotal},
    {"R-5011", "evtTotalContrib", schevtTotalConsolid},
    {"R-9000", "evtExclusao", schevtExclusao},
    {"R-1050", "evtTabLig", schevt1050TabLig},
    {"R-4010", "evtRetPF", schevt4010PagtoBeneficiarioPF},
    {"R-4020", "evtRetPJ", schevt4020PagtoBeneficiarioPJ},
    {"R-4040", "evtBenefNId", schevt4040PagtoBenefNaoIdentificado},
    {"R-4080", "evtRetRec", schevt4080RetencaoRecebimento},
    {"R-4099", "evtFech", schevt4099FechamentoDirf},
    {"R-9001", "evtTotal", schevtTotal},
    {"R-9005", "evtRet", schevtRet},
    {"R-9011", "evtTotalContrib", schevtTotalConsolid},
    {"R-9015", "evtRetConsolid", schevtRetConsolid},
};
static_assert(std::size(kEventosReinfTabela) == kTiposEventoReinf);

constexpr const char *kServicosReinf[] = {"EnviarLoteEventos", "ConsultarLoteEventos"};
constexpr TReinfSchema kSchemasServicoReinf[] = {schEnvioLoteEventos, schConsultaLoteEventos};

constexpr const char *kInscricaoReinf[] = {"1", "2", "3", "4"};
constexpr const char *kProcEmiReinf[] = {"0", "1", "2"};
constexpr const char *kRetificacaoReinf[] = {"1", "2"};
constexpr const char *kSimNaoReinf[] = {"S", "N"};
constexpr const char *kZeroUm[] = {"0", "1"};
constexpr const char *kZeroADois[] = {"0", "1", "2"};
constexpr const char *kZeroAQuatro[] = {"0", "1", "2", "3", "4"};
constexpr const char *kUmDois[] = {"1", "2"};
constexpr const char *kUmATres[] = {"1", "2", "3"};
constexpr const char *kUmACinco[] = {"1", "2", "3", "4", "5"};
constexpr const char *kClassTribReinf[] = {
    "00", "01", "02", "03", "04", "06", "07", "08", "09", "10",
    "11", "13", "14", "21", "22", "60", "70", "80", "85", "99",
};
static_assert(std::size(kClassTribReinf) == 20);

template <class Enumeracao>
Enumeracao lido(TabelaCodigos tabela, bool &ok, const QString &texto)
{
    return Enumeracao(posicaoDoCodigo(tabela, texto, ok));
}

bool dentro(int posicao, int tamanho) { return posicao >= 0 && posicao < tamanho; }

} // namespace

QString VersaoReinfParaTexto(TVersaoReinf versao)
{
    return dentro(versao, kVersoesReinf) ? QString::fromLatin1(kVersoesReinfTabela[versao].texto) : QString();
}

double VersaoReinfParaNumero(TVersaoReinf versao)
{
    return dentro(versao, kVersoesReinf) ? kVersoesReinfTabela[versao].numero : 0.0;
}

QString SchemaReinfParaTexto(TReinfSchema schema)
{
    return codigoNaPosicao(kSchemasReinfTabela, schema);
}

QString TipoEventoReinfParaTexto(TTipoEventoReinf tipo)
{
    return dentro(tipo, kTiposEventoReinf) ? QString::fromLatin1(kEventosReinfTabela[tipo].codigo) : QString();
}

QString TipoEventoReinfParaRaiz(TTipoEventoReinf tipo)
{
    return dentro(tipo, kTiposEventoReinf) ? QString::fromLatin1(kEventosReinfTabela[tipo].raiz) : QString();
}

TReinfSchema TipoEventoReinfParaSchema(TTipoEventoReinf tipo)
{
    return dentro(tipo, kTiposEventoReinf) ? kEventosReinfTabela[tipo].schema : schErro;
}

QString ServicoReinfParaTexto(TServicoReinf servico)
{
    return codigoNaPosicao(kServicosReinf, servico);
}

TReinfSchema ServicoReinfParaSchema(TServicoReinf servico)
{
    return dentro(servico, int(std::size(kSchemasServicoReinf))) ? kSchemasServicoReinf[servico] : schErro;
}

QString TipoInscricaoReinfParaTexto(TTipoInscricaoReinf valor) { return codigoNaPosicao(kInscricaoReinf, valor); }
QString ProcEmiParaTexto(TProcEmiReinf valor) { return codigoNaPosicao(kProcEmiReinf, valor); }
QString IndRetificacaoParaTexto(TIndRetificacao valor) { return codigoNaPosicao(kRetificacaoReinf, valor); }
QString SimNaoReinfParaTexto(TSimNaoReinf valor) { return codigoNaPosicao(kSimNaoReinf, valor); }
QString IndEscrituracaoParaTexto(TIndEscrituracao valor) { return codigoNaPosicao(kZeroUm, int(valor)); }
QString IndDesoneracaoParaTexto(TIndDesoneracao valor) { return codigoNaPosicao(kZeroUm, int(valor)); }
QString IndAcordoIsenMultaParaTexto(TIndAcordoIsenMulta valor) { return codigoNaPosicao(kZeroUm, int(valor)); }
QString IndSitPJParaTexto(TIndSitPJ valor) { return codigoNaPosicao(kZeroAQuatro, int(valor)); }
QString IndObraParaTexto(TIndObra valor) { return codigoNaPosicao(kZeroADois, int(valor)); }
QString IndCPRBParaTexto(TIndCPRB valor) { return codigoNaPosicao(kZeroUm, int(valor)); }
QString TipoProcessoReinfParaTexto(TTipoProcessoReinf valor) { return codigoNaPosicao(kUmDois, int(valor)); }
QString ClassTribParaTexto(TClassTrib valor) { return codigoNaPosicao(kClassTribReinf, int(valor)); }

TServicoReinf TextoParaServicoReinf(bool &ok, const QString &texto)
{
    return lido<TServicoReinf>(kServicosReinf, ok, texto);
}
TTipoInscricaoReinf TextoParaTipoInscricaoReinf(bool &ok, const QString &texto)
{
    return lido<TTipoInscricaoReinf>(kInscricaoReinf, ok, texto);
}
TIndExistInfo TextoParaIndExistInfo(bool &ok, const QString &texto) { return lido<TIndExistInfo>(kUmATres, ok, texto); }
TPerApurQui TextoParaPerApurQui(bool &ok, const QString &texto) { return lido<TPerApurQui>(kUmDois, ok, texto); }
TPerApurDec TextoParaPerApurDec(bool &ok, const QString &texto) { return lido<TPerApurDec>(kUmATres, ok, texto); }
TPerApurSem TextoParaPerApurSem(bool &ok, const QString &texto) { return lido<TPerApurSem>(kUmACinco, ok, texto); }
TIndFechRet TextoParaIndFechRet(bool &ok, const QString &texto) { return lido<TIndFechRet>(kZeroUm, ok, texto); }

TTipoEventoReinf TextoXMLParaTipoEventoReinf(bool &ok, const QString &xml)
{
    for (int i = 0; i < kTiposEventoReinf; ++i) {
        if (xml.contains(QLatin1Char('<') + QLatin1String(kEventosReinfTabela[i].raiz))) {
            ok = true;
            return TTipoEventoReinf(i);
        }
    }
    ok = false;
    return teR1000;
}

} // namespace kx::reinf
