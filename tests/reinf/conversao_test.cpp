#include "reinf/model/ConversaoReinf.h"

#include <gtest/gtest.h>

using namespace kx::reinf;

// Positions, texts and figures as the layout lists them.
TEST(ConversaoReinf, VersoesSchemasEServicos)
{
    struct CasoVersao { TVersaoReinf versao; const char *texto; double numero; };
    const CasoVersao versoes[] = {
        {v1_03_00, "1_03_00", 1.3}, {v1_03_02, "1_03_02", 1.32}, {v1_04_00, "1_04_00", 1.4},
        {v1_05_00, "1_05_00", 1.5}, {v1_05_01, "1_05_01", 1.51}, {v2_01_01, "2_01_01", 2.21},
        {v2_01_02, "2_01_02", 2.22},
    };
    for (const auto &c : versoes) {
        EXPECT_EQ(VersaoReinfParaTexto(c.versao), QLatin1String(c.texto));
        EXPECT_DOUBLE_EQ(VersaoReinfParaNumero(c.versao), c.numero) << c.texto;
    }
    EXPECT_EQ(VersaoReinfParaTexto(TVersaoReinf(7)), QString());
    EXPECT_DOUBLE_EQ(VersaoReinfParaNumero(TVersaoReinf(-1)), 0.0);

    struct CasoSchema { TReinfSchema schema; int posicao; const char *texto; };
    const CasoSchema schemas[] = {
        {schevtInfoContribuinte, 0, "evtInfoContribuinte"}, {schevtTotalv1, 13, "evtTotalv1"},
        {schErro, 16, "Erro"}, {schEnvioLoteEventos, 18, "EnvioLoteEventos"},
        {schevt1050TabLig, 19, "evt1050TabLig"}, {schevtRetConsolid, 28, "evtRetConsolid"},
    };
    for (const auto &c : schemas) {
        EXPECT_EQ(int(c.schema), c.posicao) << c.texto;
        EXPECT_EQ(SchemaReinfParaTexto(c.schema), QLatin1String(c.texto));
    }

    EXPECT_EQ(ServicoReinfParaTexto(srConsultarLoteEventos), QStringLiteral("ConsultarLoteEventos"));
    EXPECT_EQ(ServicoReinfParaSchema(srEnviarLoteEventos), schEnvioLoteEventos);
    EXPECT_EQ(ServicoReinfParaSchema(srConsultarLoteEventos), schConsultaLoteEventos);
    EXPECT_EQ(ServicoReinfParaSchema(TServicoReinf(2)), schErro);
    EXPECT_EQ(ServicoReinfParaTexto(TServicoReinf(2)), QString());
}

TEST(ConversaoReinf, TiposDeEvento)
{
    struct Caso { TTipoEventoReinf tipo; int posicao; const char *codigo; const char *raiz; TReinfSchema schema; };
    const Caso casos[] = {
        {teR1000, 0, "R-1000", "evtInfoContri", schevtInfoContribuinte},
        {teR2099, 1, "R-2099", "evtFechaEvPer", schevtFechamento},
        {teR2010, 3, "R-2010", "evtServTom", schevtTomadorServicos},
        {teR2020, 4, "R-2020", "evtServPrest", schevtPrestadorServicos},
        {teR2098, 11, "R-2098", "evtReabreEvPer", schevtReabreEvPer},
        {teR5001, 13, "R-5001", "evtTotal", schevtTotal},
        {teR5011, 14, "R-5011", "evtTotalContrib", schevtTotalConsolid},
        {teR1050, 16, "R-1050", "evtTabLig", schevt1050TabLig},
        {teR4099, 21, "R-4099", "evtFech", schevt4099FechamentoDirf},
        {teR9001, 22, "R-9001", "evtTotal", schevtTotal},
        {teR9005, 23, "R-9005", "evtRet", schevtRet},
        {teR9011, 24, "R-9011", "evtTotalContrib", schevtTotalConsolid},
        {teR9015, 25, "R-9015", "evtRetConsolid", schevtRetConsolid},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(int(c.tipo), c.posicao) << c.codigo;
        EXPECT_EQ(TipoEventoReinfParaTexto(c.tipo), QLatin1String(c.codigo));
        EXPECT_EQ(TipoEventoReinfParaRaiz(c.tipo), QLatin1String(c.raiz)) << c.codigo;
        EXPECT_EQ(TipoEventoReinfParaSchema(c.tipo), c.schema) << c.codigo;
    }
    EXPECT_EQ(TipoEventoReinfParaSchema(TTipoEventoReinf(26)), schErro);
}

TEST(ConversaoReinf, TabelasDeCodigos)
{
    EXPECT_EQ(TipoInscricaoReinfParaTexto(insCNO), QStringLiteral("4"));
    EXPECT_EQ(ProcEmiParaTexto(pe0), QStringLiteral("0"));
    EXPECT_EQ(IndRetificacaoParaTexto(irRetificacao), QStringLiteral("2"));
    EXPECT_EQ(SimNaoReinfParaTexto(snNao), QStringLiteral("N"));
    EXPECT_EQ(IndEscrituracaoParaTexto(TIndEscrituracao(1)), QStringLiteral("1"));
    EXPECT_EQ(IndDesoneracaoParaTexto(TIndDesoneracao(0)), QStringLiteral("0"));
    EXPECT_EQ(IndAcordoIsenMultaParaTexto(TIndAcordoIsenMulta(1)), QStringLiteral("1"));
    EXPECT_EQ(IndSitPJParaTexto(TIndSitPJ(4)), QStringLiteral("4"));
    EXPECT_EQ(IndObraParaTexto(TIndObra(2)), QStringLiteral("2"));
    EXPECT_EQ(IndCPRBParaTexto(TIndCPRB(0)), QStringLiteral("0"));
    EXPECT_EQ(TipoProcessoReinfParaTexto(TTipoProcessoReinf(0)), QStringLiteral("1"));
    EXPECT_EQ(IndSitPJParaTexto(TIndSitPJ(5)), QString());

    // The classification codes skip numbers: position and code are not one.
    struct Classe { int posicao; const char *codigo; };
    const Classe classes[] = {{0, "00"}, {4, "04"}, {5, "06"}, {11, "13"}, {13, "21"}, {15, "60"}, {19, "99"}, {20, ""}};
    for (const auto &c : classes)
        EXPECT_EQ(ClassTribParaTexto(TClassTrib(c.posicao)), QLatin1String(c.codigo)) << c.posicao;
}

TEST(ConversaoReinf, TextoParaValor)
{
    struct Caso { const char *funcao; const char *texto; int posicao; bool ok; };
    const auto le = [](const char *funcao, const QString &t, bool &ok) -> int {
        const QByteArray f(funcao);
        if (f == "servico") return int(TextoParaServicoReinf(ok, t));
        if (f == "inscricao") return int(TextoParaTipoInscricaoReinf(ok, t));
        if (f == "existInfo") return int(TextoParaIndExistInfo(ok, t));
        if (f == "quinzena") return int(TextoParaPerApurQui(ok, t));
        if (f == "decendio") return int(TextoParaPerApurDec(ok, t));
        if (f == "semana") return int(TextoParaPerApurSem(ok, t));
        return int(TextoParaIndFechRet(ok, t));
    };
    const Caso casos[] = {
        {"servico", "enviarloteeventos", 0, true},
        {"servico", "CONSULTARLOTEEVENTOS", 1, true},
        {"servico", "ConsultarEventos", 0, false},
        {"inscricao", "4", 3, true},
        {"inscricao", "5", 0, false},
        {"inscricao", "", 0, false},
        {"existInfo", "3", 2, true},
        {"quinzena", "2", 1, true},
        {"quinzena", "3", 0, false},
        {"decendio", "3", 2, true},
        {"semana", "5", 4, true},
        {"semana", "0", 0, false},
        {"fechRet", "1", 1, true},
        {"fechRet", "2", 0, false},
    };
    for (const auto &c : casos) {
        bool ok = !c.ok; // the flag is set either way
        EXPECT_EQ(le(c.funcao, QString::fromLatin1(c.texto), ok), c.posicao) << c.funcao << " " << c.texto;
        EXPECT_EQ(ok, c.ok) << c.funcao << " " << c.texto;
    }
}

TEST(ConversaoReinf, TipoDoEventoPeloXml)
{
    struct Caso { const char *xml; TTipoEventoReinf tipo; bool ok; };
    const Caso casos[] = {
        {"<Reinf><semEvento/></Reinf>", teR1000, false},
        {"", teR1000, false},
        {R"(<Reinf xmlns="x"><evtRet id="ID1123">)", teR9005, true},
        // "<evtTotal" is found in it first: R-5011 and R-9011 never come back.
        {"<Reinf><evtTotalContrib id=\"ID1\">", teR5001, true},
        {"<Reinf><evtTotal id=\"ID1\">", teR5001, true},
        // Tried at position 1, before the shorter evtFech of R-4099.
        {"<Reinf><evtFechaEvPer id=\"ID1\">", teR2099, true},
        {"<Reinf><evtFech id=\"ID1\">", teR4099, true},
        {"<Reinf><evtServPrest id=\"ID1\">", teR2020, true},
        {"<Reinf><evtRetConsolid id=\"ID1\">", teR9005, true},
        // Plain substring search: letter case counts.
        {"<Reinf><EVTSERVTOM>", teR1000, false},
    };
    for (const auto &c : casos) {
        bool ok = !c.ok;
        EXPECT_EQ(TextoXMLParaTipoEventoReinf(ok, QString::fromLatin1(c.xml)), c.tipo) << c.xml;
        EXPECT_EQ(ok, c.ok) << c.xml;
    }
}
