#include "esocial/model/ConversaoeSocial.h"

#include <iterator>

namespace kx::esocial {

namespace {

struct NomeCodigoEvento {
    const char *nome;
    const char *codigo;
};

constexpr NomeCodigoEvento kEventos[] = {
    {"teS1000", "S-1000"},
    {"teS1005", "S-1005"},
    {"teS1010", "S-1010"},
    {"teS1020", "S-1020"},
    {"teS1030", "S-1030"},
    {"teS1035", "S-1035"},
    {"teS1040", "S-1040"},
    {"teS1050", "S-1050"},
    {"teS1060", "S-1060"},
    {"teS1070", "S-1070"},
    {"teS1080", "S-1080"},
    {"teS2100", "S-2100"},
    {"teS1200", "S-1200"},
    {"teS1202", "S-1202"},
    {"teS1207", "S-1207"},
    {"teS1210", "S-1210"},
    {"teS1220", "S-1220"},
    {"teS1250", "S-1250"},
    {"teS1260", "S-1260"},
    {"teS1270", "S-1270"},
    {"teS1280", "S-1280"},
    {"teS1295", "S-1295"},
    {"teS1298", "S-1298"},
    {"teS1299", "S-1299"},
    {"teS1300", "S-1300"},
    {"teS2190", "S-2190"},
    {"teS2200", "S-2200"},
    {"teS2205", "S-2205"},
    {"teS2206", "S-2206"},
    {"teS2210", "S-2210"},
    {"teS2220", "S-2220"},
    {"teS2230", "S-2230"},
    {"teS2240", "S-2240"},
    {"teS2245", "S-2245"},
    {"teS2250", "S-2250"},
    {"teS2260", "S-2260"},
    {"teS2298", "S-2298"},
    {"teS2299", "S-2299"},
    {"teS2300", "S-2300"},
    {"teS2305", "S-2305"},
    {"teS2306", "S-2306"},
    {"teS2399", "S-2399"},
    {"teS2400", "S-2400"},
    {"teS3000", "S-3000"},
    {"teS4000", "S-4000"},
    {"teS4999", "S-4999"},
    {"teS2231", "S-2231"},
    {"teS5002", "S-5002"},
    {"teS5003", "S-5003"},
    {"teS5011", "S-5011"},
    {"teS5012", "S-5012"},
    {"teS5013", "S-5013"},
    {"teS2221", "S-2221"},
    {"teS2405", "S-2405"},
    {"teS2410", "S-2410"},
    {"teS5001", "S-5001"},
    {"teS2416", "S-2416"},
    {"teS2418", "S-2418"},
    {"teS2420", "S-2420"},
    {"teS2500", "S-2500"},
    {"teS2501", "S-2501"},
    {"teS3500", "S-3500"},
    {"teS5501", "S-5501"},
    {"teS5503", "S-5503"},
    {"teS8299", "S-8299"},
    {"teConsultaIdentEventos", "S-CONSULTAIDENTEVENTOS"},
    {"teConsultaLoteEventos", "S-CONSULTALOTEEVENTOS"},
    {"teDownloadEventos", "S-DOWNLOADEVENTOS"},
    {"teEnvioLoteEventos", "S-ENVIOLOTEEVENTOS"},
    {"teErro", "S-ERRO"},
    {"teRetornoEnvioLoteEventos", "S-RETORNOENVIOLOTEEVENTOS"},
    {"teRetornoEvento", "S-RETORNOEVENTO"},
    {"teRetornoProcessamentoLote", "S-RETORNOPROCESSAMENTOLOTE"},
    {"teInsApo", "S-EVTINSAPO"},
    {"teAdesao", "S-EVTADESAO"},
    {"teCadInicial", "S-EVTCADINICIAL"},
    {"teASO", "S-EVTASO"},
    {"teNaoIdentificado", ""},
};
static_assert(std::size(kEventos) == kTiposEvento);

constexpr const char *kSchemas[] = {
    "schErro",
    "schConsultaLoteEventos",
    "schEnvioLoteEventos",
    "schevtAdesao",
    "schevtAdmissao",
    "schevtAdmPrelim",
    "schevtAfastTemp",
    "schevtAltCadastral",
    "schevtAltContratual",
    "schevtAqProd",
    "schevtAvPrevio",
    "schevtBasesTrab",
    "schevtCdBenefIn",
    "schevtCadInicial",
    "schevtCAT",
    "schevtBenPrRP",
    "schevtComProd",
    "schevtContratAvNP",
    "schevtContrSindPatr",
    "schevtConvInterm",
    "schevtCS",
    "schevtDeslig",
    "schevtExclusao",
    "schevtExpRisco",
    "schevtFechaEvPer",
    "schevtInfoComplPer",
    "schevtInfoEmpregador",
    "schevtInsApo",
    "schevtIrrf",
    "schevtIrrfBenef",
    "schevtMonit",
    "schevtPgtos",
    "schevtReabreEvper",
    "schevtReintegr",
    "schevtRemun",
    "schevtRmnRPPS",
    "schevtTabAmbiente",
    "schevtTabCargo",
    "schevtTabCarreira",
    "schevtTabEstab",
    "schevtTabFuncao",
    "schevtTabHorTur",
    "schevtTabLotacao",
    "schevtTabOperPort",
    "schevtTabProcesso",
    "schevtTabRubrica",
    "schevtTotConting",
    "schevtTSVAltContr",
    "schevtTSVInicio",
    "schevtTSVTermino",
    "schRetornoEnvioLoteEventos",
    "schRetornoEvento",
    "schRetornoProcessamentoLote",
    "schConsultaIdentEventos",
    "schDownloadEventos",
    "schEvtToxic",
    "schEvtTreiCap",
    "schevtCdBenefAlt",
    "schevtCdBenIn",
    "schevtCessao",
    "schevtCdBenAlt",
    "schevtReativBen",
    "schevtCdBenTerm",
    "schNaoIdentificado",
    "schevtProcTrab",
    "schevtContProc",
    "schevtInfoIR",
    "schevtExcProcTrab",
    "schevtCdBenPrRP",
};
static_assert(std::size(kSchemas) == kSchemaseSocial);

// Searched in this order: the newest layout first.
constexpr TRecMatrixEventoInfo kMatrizEventos[] = {
    {teS1000, veS01_02_00, "evtInfoEmpregador"},
    {teS1005, veS01_02_00, "evtTabEstab"},
    {teS1010, veS01_02_00, "evtTabRubrica"},
    {teS1020, veS01_02_00, "evtTabLotacao"},
    {teS1070, veS01_02_00, "evtTabProcesso"},
    {teS1200, veS01_02_00, "evtRemun"},
    {teS1202, veS01_02_00, "evtRmnRPPS"},
    {teS1207, veS01_02_00, "evtBenPrRP"},
    {teS1210, veS01_02_00, "evtPgtos"},
    {teS1260, veS01_02_00, "evtComProd"},
    {teS1270, veS01_02_00, "evtContratAvNP"},
    {teS1280, veS01_02_00, "evtInfoComplPer"},
    {teS1298, veS01_02_00, "evtReabreEvPer"},
    {teS1299, veS01_02_00, "evtFechaEvPer"},
    {teS2190, veS01_02_00, "evtAdmPrelim"},
    {teS2200, veS01_02_00, "evtAdmissao"},
    {teS2205, veS01_02_00, "evtAltCadastral"},
    {teS2206, veS01_02_00, "evtAltContratual"},
    {teS2210, veS01_02_00, "evtCAT"},
    {teS2220, veS01_02_00, "evtMonit"},
    {teS2230, veS01_02_00, "evtAfastTemp"},
    {teS2231, veS01_02_00, "evtCessao"},
    {teS2240, veS01_02_00, "evtExpRisco"},
    {teS2298, veS01_02_00, "evtReintegr"},
    {teS2299, veS01_02_00, "evtDeslig"},
    {teS2300, veS01_02_00, "evtTSVInicio"},
    {teS2306, veS01_02_00, "evtTSVAltContr"},
    {teS2399, veS01_02_00, "evtTSVTermino"},
    {teS2400, veS01_02_00, "evtCdBenefIn"},
    {teS2405, veS01_02_00, "evtCdBenefAlt"},
    {teS2410, veS01_02_00, "evtCdBenIn"},
    {teS2416, veS01_02_00, "evtCdBenAlt"},
    {teS2418, veS01_02_00, "evtReativBen"},
    {teS2420, veS01_02_00, "evtCdBenTerm"},
    {teS2500, veS01_02_00, "evtProcTrab"},
    {teS2501, veS01_02_00, "evtContProc"},
    {teS3000, veS01_02_00, "evtExclusao"},
    {teS3500, veS01_02_00, "evtExcProcTrab"},
    {teS5001, veS01_02_00, "evtBasesTrab"},
    {teS5002, veS01_02_00, "evtIrrfBenef"},
    {teS5003, veS01_02_00, "evtBasesFGTS"},
    {teS5011, veS01_02_00, "evtCS"},
    {teS5013, veS01_02_00, "evtFGTS"},
    {teS8299, veS01_02_00, "evtBaixa"},
    {teS1000, veS01_01_00, "evtInfoEmpregador"},
    {teS1005, veS01_01_00, "evtTabEstab"},
    {teS1010, veS01_01_00, "evtTabRubrica"},
    {teS1020, veS01_01_00, "evtTabLotacao"},
    {teS1070, veS01_01_00, "evtTabProcesso"},
    {teS1200, veS01_01_00, "evtRemun"},
    {teS1202, veS01_01_00, "evtRmnRPPS"},
    {teS1207, veS01_01_00, "evtBenPrRP"},
    {teS1210, veS01_01_00, "evtPgtos"},
    {teS1260, veS01_01_00, "evtComProd"},
    {teS1270, veS01_01_00, "evtContratAvNP"},
    {teS1280, veS01_01_00, "evtInfoComplPer"},
    {teS1298, veS01_01_00, "evtReabreEvPer"},
    {teS1299, veS01_01_00, "evtFechaEvPer"},
    {teS2190, veS01_01_00, "evtAdmPrelim"},
    {teS2200, veS01_01_00, "evtAdmissao"},
    {teS2205, veS01_01_00, "evtAltCadastral"},
    {teS2206, veS01_01_00, "evtAltContratual"},
    {teS2210, veS01_01_00, "evtCAT"},
    {teS2220, veS01_01_00, "evtMonit"},
    {teS2230, veS01_01_00, "evtAfastTemp"},
    {teS2231, veS01_01_00, "evtCessao"},
    {teS2240, veS01_01_00, "evtExpRisco"},
    {teS2298, veS01_01_00, "evtReintegr"},
    {teS2299, veS01_01_00, "evtDeslig"},
    {teS2300, veS01_01_00, "evtTSVInicio"},
    {teS2306, veS01_01_00, "evtTSVAltContr"},
    {teS2399, veS01_01_00, "evtTSVTermino"},
    {teS2400, veS01_01_00, "evtCdBenefIn"},
    {teS2405, veS01_01_00, "evtCdBenefAlt"},
    {teS2410, veS01_01_00, "evtCdBenIn"},
    {teS2416, veS01_01_00, "evtCdBenAlt"},
    {teS2418, veS01_01_00, "evtReativBen"},
    {teS2420, veS01_01_00, "evtCdBenTerm"},
    {teS2500, veS01_01_00, "evtProcTrab"},
    {teS2501, veS01_01_00, "evtContProc"},
    {teS3000, veS01_01_00, "evtExclusao"},
    {teS3500, veS01_01_00, "evtExcProcTrab"},
    {teS5001, veS01_01_00, "evtBasesTrab"},
    {teS5002, veS01_01_00, "evtIrrfBenef"},
    {teS5003, veS01_01_00, "evtBasesFGTS"},
    {teS5011, veS01_01_00, "evtCS"},
    {teS5013, veS01_01_00, "evtFGTS"},
    {teS8299, veS01_01_00, "evtBaixa"},
    {teS1000, veS01_00_00, "evtInfoEmpregador"},
    {teS1005, veS01_00_00, "evtTabEstab"},
    {teS1010, veS01_00_00, "evtTabRubrica"},
    {teS1020, veS01_00_00, "evtTabLotacao"},
    {teS1070, veS01_00_00, "evtTabProcesso"},
    {teS1200, veS01_00_00, "evtRemun"},
    {teS1202, veS01_00_00, "evtRmnRPPS"},
    {teS1207, veS01_00_00, "evtBenPrRP"},
    {teS1210, veS01_00_00, "evtPgtos"},
    {teS1220, veS01_00_00, "S-1220"},
    {teS1260, veS01_00_00, "evtComProd"},
    {teS1270, veS01_00_00, "evtContratAvNP"},
    {teS1280, veS01_00_00, "evtInfoComplPer"},
    {teS1298, veS01_00_00, "evtReabreEvPer"},
    {teS1299, veS01_00_00, "evtFechaEvPer"},
    {teS2100, veS01_00_00, "S-2100"},
    {teS2190, veS01_00_00, "evtAdmPrelim"},
    {teS2200, veS01_00_00, "evtAdmissao"},
    {teS2205, veS01_00_00, "evtAltCadastral"},
    {teS2206, veS01_00_00, "evtAltContratual"},
    {teS2210, veS01_00_00, "evtCAT"},
    {teS2220, veS01_00_00, "evtMonit"},
    {teS2221, veS01_00_00, "evtToxic"},
    {teS2230, veS01_00_00, "evtAfastTemp"},
    {teS2231, veS01_00_00, "evtCessao"},
    {teS2240, veS01_00_00, "evtExpRisco"},
    {teS2298, veS01_00_00, "evtReintegr"},
    {teS2299, veS01_00_00, "evtDeslig"},
    {teS2300, veS01_00_00, "evtTSVInicio"},
    {teS2305, veS01_00_00, "S-2305"},
    {teS2306, veS01_00_00, "evtTSVAltContr"},
    {teS2399, veS01_00_00, "evtTSVTermino"},
    {teS2400, veS01_00_00, "evtCdBenefIn"},
    {teS2405, veS01_00_00, "evtCdBenefAlt"},
    {teS2410, veS01_00_00, "evtCdBenIn"},
    {teS2416, veS01_00_00, "evtCdBenAlt"},
    {teS2418, veS01_00_00, "evtReativBen"},
    {teS2420, veS01_00_00, "evtCdBenTerm"},
    {teS3000, veS01_00_00, "evtExclusao"},
    {teS4000, veS01_00_00, "NI"},
    {teS4999, veS01_00_00, "NI"},
    {teS5001, veS01_00_00, "evtBasesTrab"},
    {teS5002, veS01_00_00, "evtIrrfBenef"},
    {teS5003, veS01_00_00, "evtBasesFGTS"},
    {teS5011, veS01_00_00, "evtCS"},
    {teS5013, veS01_00_00, "evtFGTS"},
    {teS8299, veS01_00_00, "evtBaixa"},
    {teASO, veS01_00_00, "evtASO"},
    {teAdesao, veS01_00_00, "evtAdesao"},
    {teCadInicial, veS01_00_00, "evtCadInicial"},
    {teConsultaIdentEventos, veS01_00_00, "evtConsultaIdentEventos"},
    {teConsultaLoteEventos, veS01_00_00, "evtConsultaLoteEventos"},
    {teDownloadEventos, veS01_00_00, "evtDownloadEventos"},
    {teEnvioLoteEventos, veS01_00_00, "evtEnvioLoteEventos"},
    {teErro, veS01_00_00, "evtErro"},
    {teInsApo, veS01_00_00, "evtInsApo"},
    {teRetornoEnvioLoteEventos, veS01_00_00, "evtRetornoEnvioLoteEventos"},
    {teRetornoEvento, veS01_00_00, "evtRetornoEvento"},
    {teRetornoProcessamentoLote, veS01_00_00, "evtRetornoProcessamentoLote"},
    {teS1030, ve02_05_00, "evtTabCargo"},
    {teS1035, ve02_05_00, "evtTabCarreira"},
    {teS1040, ve02_05_00, "evtTabFuncao"},
    {teS1050, ve02_05_00, "evtTabHorTur"},
    {teS1060, ve02_05_00, "evtTabAmbiente"},
    {teS1080, ve02_05_00, "evtTabOperPort"},
    {teS1207, ve02_05_00, "evtCdBenPrRP"},
    {teS1250, ve02_05_00, "evtAqProd"},
    {teS1295, ve02_05_00, "evtTotConting"},
    {teS1300, ve02_05_00, "evtContrSindPatr"},
    {teS2245, ve02_05_00, "evtTreiCap"},
    {teS2250, ve02_05_00, "evtAvPrevio"},
    {teS2260, ve02_05_00, "evtConvInterm"},
    {teS5012, ve02_05_00, "evtIRRF"},
};
static_assert(std::size(kMatrizEventos) == 161);

constexpr TRecMatrixEventoInfo kEventoNaoEncontrado{teErro, veS01_00_00, ""};

struct FormaVersao {
    const char *texto;
    double numero;
};
constexpr FormaVersao kVersoes[] = {
    {"v02_04_01", 2.0401}, {"v02_04_02", 2.0402}, {"v02_05_00", 2.05},
    {"v_S_01_00_00", 10.0}, {"v_S_01_01_00", 10.1}, {"v_S_01_02_00", 10.2},
};
static_assert(std::size(kVersoes) == kVersoeseSocial);

struct FormaServico {
    const char *nome;
    TeSocialSchema schema;
};
constexpr FormaServico kServicos[] = {
    {"EnviarLoteEventos", schEnvioLoteEventos},
    {"ConsultarLoteEventos", schConsultaLoteEventos},
    {"ConsultarIdentificadoresEventos", schConsultaIdentEventos},
    {"DownloadEventos", schDownloadEventos},
};
static_assert(std::size(kServicos) == kServicoseSocial);

template <class Tabela>
bool dentroDaTabela(const Tabela &tabela, int ordinal)
{
    return ordinal >= 0 && ordinal < int(std::size(tabela));
}

} // namespace

std::span<const TRecMatrixEventoInfo> MatrizEventos()
{
    return kMatrizEventos;
}

QString TipoEventoParaTexto(TTipoEvento tipo)
{
    return dentroDaTabela(kEventos, tipo) ? QString::fromLatin1(kEventos[tipo].codigo) : QString();
}

QString TipoEventoParaNome(TTipoEvento tipo)
{
    return dentroDaTabela(kEventos, tipo) ? QString::fromLatin1(kEventos[tipo].nome) : QString();
}

TTipoEvento TextoParaTipoEvento(bool &ok, const QString &texto)
{
    for (int i = 0; i < kTiposEvento; ++i) {
        if (texto.compare(QLatin1String(kEventos[i].codigo), Qt::CaseInsensitive) == 0) {
            ok = true;
            return TTipoEvento(i);
        }
    }
    ok = false;
    return TTipoEvento(0);
}

TeSocialSchema TipoEventoParaSchema(TTipoEvento tipo, TVersaoeSocial versao)
{
    switch (tipo) {
    case teS1000: return schevtInfoEmpregador;
    case teS1005: return schevtTabEstab;
    case teS1010: return schevtTabRubrica;
    case teS1020: return schevtTabLotacao;
    case teS1030: return schevtTabCargo;
    case teS1035: return schevtTabCarreira;
    case teS1040: return schevtTabFuncao;
    case teS1050: return schevtTabHorTur;
    case teS1060: return schevtTabAmbiente;
    case teS1070: return schevtTabProcesso;
    case teS1080: return schevtTabOperPort;
    case teS1200: return schevtRemun;
    case teS1202: return schevtRmnRPPS;
    case teS1207: return versao >= veS01_00_00 ? schevtBenPrRP : schevtCdBenPrRP;
    case teS1210: return schevtPgtos;
    case teS1220: return schevtInfoIR;
    case teS1250: return schevtAqProd;
    case teS1260: return schevtComProd;
    case teS1270: return schevtContratAvNP;
    case teS1280: return schevtInfoComplPer;
    case teS1295: return schevtTotConting;
    case teS1298: return schevtReabreEvper;
    case teS1299: return schevtFechaEvPer;
    case teS1300: return schevtContrSindPatr;
    case teS2190: return schevtAdmPrelim;
    case teS2200: return schevtAdmissao;
    case teS2205: return schevtAltCadastral;
    case teS2206: return schevtAltContratual;
    case teS2210: return schevtCAT;
    case teS2220: return schevtMonit;
    case teS2221: return schEvtToxic;
    case teS2230: return schevtAfastTemp;
    case teS2231: return schevtCessao;
    case teS2240: return schevtExpRisco;
    case teS2245: return schEvtTreiCap;
    case teS2250: return schevtAvPrevio;
    case teS2260: return schevtConvInterm;
    case teS2298: return schevtReintegr;
    case teS2299: return schevtDeslig;
    case teS2300: return schevtTSVInicio;
    case teS2306: return schevtTSVAltContr;
    case teS2399: return schevtTSVTermino;
    case teS2400: return schevtCdBenefIn;
    case teS2405: return schevtCdBenefAlt;
    case teS2410: return schevtCdBenIn;
    case teS2416: return schevtCdBenAlt;
    case teS2418: return schevtReativBen;
    case teS2420: return schevtCdBenTerm;
    case teS2500: return schevtProcTrab;
    case teS2501: return schevtContProc;
    case teS3000: return schevtExclusao;
    case teS3500: return schevtExcProcTrab;
    default: return schErro;
    }
}

QString SchemaParaTexto(TeSocialSchema schema)
{
    return dentroDaTabela(kSchemas, schema) ? QString::fromLatin1(kSchemas[schema]).mid(3) : QString();
}

TRecMatrixEventoInfo InfoEventoPorChave(TChaveEvento chave, const QString &texto, TVersaoeSocial versao)
{
    for (const TRecMatrixEventoInfo &linha : kMatrizEventos) {
        if (linha.Versao != versao)
            continue;
        const bool igual = chave == chaveNomeTipo
            ? texto == QLatin1String(kEventos[linha.TipoEvento].nome)
            : texto == QLatin1String(linha.NomeEvento);
        if (igual)
            return linha;
    }
    return kEventoNaoEncontrado;
}

QString TipoEventoParaNomeEvento(TTipoEvento tipo, TVersaoeSocial versao)
{
    return QString::fromLatin1(InfoEventoPorChave(chaveNomeTipo, TipoEventoParaNome(tipo), versao).NomeEvento);
}

bool TipoEventoExisteNaVersao(TTipoEvento tipo, TVersaoeSocial versao)
{
    // The 02 layouts' rows hold only the kinds the S-1 layouts dropped, so
    // they say nothing of the others.
    return versao < veS01_00_00 || !TipoEventoParaNomeEvento(tipo, versao).isEmpty();
}

TTipoEvento XmlParaTipoEvento(bool &ok, const QString &xml, TVersaoeSocial versao)
{
    ok = false;
    const qsizetype atributo = xml.lastIndexOf(QLatin1String("Id=\""));
    if (atributo < 0)
        return teNaoIdentificado;
    const qsizetype abertura = atributo > 0 ? xml.lastIndexOf(QLatin1Char('<'), atributo - 1) : -1;
    if (abertura < 0)
        return teNaoIdentificado;
    const QString nome = xml.mid(abertura + 1, atributo - abertura - 1).trimmed();
    if (nome.isEmpty())
        return teNaoIdentificado;
    ok = true;
    return InfoEventoPorChave(chaveNomeEvento, nome, versao).TipoEvento;
}

QString VersaoeSocialParaTexto(TVersaoeSocial versao)
{
    return dentroDaTabela(kVersoes, versao) ? QString::fromLatin1(kVersoes[versao].texto) : QString();
}

TVersaoeSocial TextoParaVersaoeSocial(const QString &texto)
{
    for (int i = 0; i < kVersoeseSocial; ++i) {
        if (texto == QLatin1String(kVersoes[i].texto))
            return TVersaoeSocial(i);
    }
    throw EKdxException(QStringLiteral("Valor string inválido para TVersaoeSocial: %1").arg(texto));
}

double VersaoeSocialParaNumero(TVersaoeSocial versao)
{
    return dentroDaTabela(kVersoes, versao) ? kVersoes[versao].numero : 0.0;
}

QString ServicoeSocialParaTexto(TServicoeSocial servico)
{
    return dentroDaTabela(kServicos, servico) ? QString::fromLatin1(kServicos[servico].nome) : QString();
}

TServicoeSocial TextoParaServicoeSocial(bool &ok, const QString &texto)
{
    for (int i = 0; i < kServicoseSocial; ++i) {
        if (texto.compare(QLatin1String(kServicos[i].nome), Qt::CaseInsensitive) == 0) {
            ok = true;
            return TServicoeSocial(i);
        }
    }
    ok = false;
    return TServicoeSocial(0);
}

TeSocialSchema ServicoeSocialParaSchema(TServicoeSocial servico)
{
    return dentroDaTabela(kServicos, servico) ? kServicos[servico].schema : schErro;
}

} // namespace kx::esocial
