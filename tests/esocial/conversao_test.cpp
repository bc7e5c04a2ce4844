#include "esocial/model/ConversaoeSocial.h"

#include <gtest/gtest.h>

#include <set>

using namespace kx::esocial;

namespace {

// Codes and ordinals as the layout lists them: the order is not numeric.
TEST(TipoEventoeSocial, CodigoDeCadaTipoNaOrdemDoLeiaute)
{
    struct Caso {
        TTipoEvento tipo;
        int ordinal;
        const char *codigo;
    };
    const Caso casos[] = {
        {teS1000, 0, "S-1000"},
        {teS2100, 11, "S-2100"},
        {teS1200, 12, "S-1200"},
        {teS2231, 46, "S-2231"},
        {teS5001, 55, "S-5001"},
        {teS8299, 64, "S-8299"},
        {teConsultaIdentEventos, 65, "S-CONSULTAIDENTEVENTOS"},
        {teRetornoProcessamentoLote, 72, "S-RETORNOPROCESSAMENTOLOTE"},
        {teInsApo, 73, "S-EVTINSAPO"},
        {teASO, 76, "S-EVTASO"},
        {teNaoIdentificado, 77, ""},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(int(c.tipo), c.ordinal) << c.codigo;
        EXPECT_EQ(TipoEventoParaTexto(c.tipo), QLatin1String(c.codigo));
    }
}

TEST(TipoEventoeSocial, TextoParaTipoIgnoraCaixaEDizQuandoNaoAcha)
{
    struct Caso {
        const char *texto;
        TTipoEvento tipo;
        bool achou;
    };
    const Caso casos[] = {
        {"S-2231", teS2231, true},
        {"s-2231", teS2231, true},
        {"s-evtaso", teASO, true},
        {"", teNaoIdentificado, true},
        {"X", teS1000, false},
        {"S-9999", teS1000, false},
        {" S-1000", teS1000, false},
    };
    for (const Caso &c : casos) {
        bool ok = !c.achou;
        EXPECT_EQ(TextoParaTipoEvento(ok, QString::fromLatin1(c.texto)), c.tipo) << c.texto;
        EXPECT_EQ(ok, c.achou) << c.texto;
    }
}

TEST(TipoEventoeSocial, TodoCodigoVaiEVoltaSemSeConfundirComOutro)
{
    std::set<QString> codigos;
    for (int i = 0; i < kTiposEvento; ++i) {
        const TTipoEvento tipo = TTipoEvento(i);
        const QString codigo = TipoEventoParaTexto(tipo);
        codigos.insert(codigo);
        bool ok = false;
        EXPECT_EQ(TextoParaTipoEvento(ok, codigo.toLower()), tipo) << codigo.toStdString();
        EXPECT_TRUE(ok);
        EXPECT_EQ(TipoEventoParaTexto(TextoParaTipoEvento(ok, codigo)), codigo);
        if (tipo != teNaoIdentificado)
            EXPECT_TRUE(codigo.startsWith(QLatin1String("S-")) && codigo.size() > 2) << i;
    }
    EXPECT_EQ(codigos.size(), std::size_t(kTiposEvento));
}

TEST(MatrizEventoseSocial, NomeDoEventoDependeDaVersao)
{
    struct Caso {
        TTipoEvento tipo;
        TVersaoeSocial versao;
        const char *nome;
    };
    const Caso casos[] = {
        {teS1030, veS01_02_00, ""},
        {teS1030, ve02_05_00, "evtTabCargo"},
        {teS5012, veS01_02_00, ""},
        {teS5012, ve02_05_00, "evtIRRF"},
        {teS1000, veS01_02_00, "evtInfoEmpregador"},
        {teS1000, veS01_01_00, "evtInfoEmpregador"},
        {teS1000, ve02_05_00, ""},
        {teS1207, veS01_00_00, "evtBenPrRP"},
        {teS1207, ve02_05_00, "evtCdBenPrRP"},
        {teS2221, veS01_00_00, "evtToxic"},
        {teS2221, veS01_02_00, ""},
        {teS2500, veS01_00_00, ""},
        {teS2500, veS01_02_00, "evtProcTrab"},
        {teS1298, veS01_02_00, "evtReabreEvPer"},
        {teS1000, ve02_04_01, ""},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(TipoEventoParaNomeEvento(c.tipo, c.versao), QLatin1String(c.nome)) << c.nome << " " << c.versao;
}

TEST(MatrizEventoseSocial, TemAsLinhasDeCadaVersaoSemTipoRepetido)
{
    int porVersao[kVersoeseSocial] = {};
    std::set<std::pair<int, int>> vistos;
    for (const TRecMatrixEventoInfo &linha : MatrizEventos()) {
        ++porVersao[linha.Versao];
        EXPECT_TRUE(vistos.insert({linha.Versao, linha.TipoEvento}).second)
            << linha.NomeEvento << " repete na versão " << linha.Versao;
    }
    EXPECT_EQ(porVersao[veS01_02_00], 44);
    EXPECT_EQ(porVersao[veS01_01_00], 44);
    EXPECT_EQ(porVersao[veS01_00_00], 59);
    EXPECT_EQ(porVersao[ve02_05_00], 14);
    EXPECT_EQ(porVersao[ve02_04_01] + porVersao[ve02_04_02], 0);
}

TEST(MatrizEventoseSocial, BuscaPorChaveDevolveALinhaOuAVazia)
{
    TRecMatrixEventoInfo achada = InfoEventoPorChave(chaveNomeEvento, QStringLiteral("evtTabEstab"), veS01_02_00);
    EXPECT_EQ(achada.TipoEvento, teS1005);
    EXPECT_EQ(achada.Versao, veS01_02_00);

    // Event names are compared with their letter case.
    TRecMatrixEventoInfo vazia = InfoEventoPorChave(chaveNomeEvento, QStringLiteral("evttabestab"), veS01_02_00);
    EXPECT_EQ(vazia.TipoEvento, teErro);
    EXPECT_EQ(vazia.Versao, veS01_00_00);
    EXPECT_STREQ(vazia.NomeEvento, "");

    EXPECT_EQ(InfoEventoPorChave(chaveNomeTipo, QStringLiteral("teS2250"), ve02_05_00).NomeEvento,
              QLatin1String("evtAvPrevio"));
}

// The kinds a layout version lacks: events of them are refused before they are built.
TEST(MatrizEventoseSocial, DizSeAVersaoTemOTipo)
{
    for (TTipoEvento tipo : {teS1030, teS1050, teS1060, teS1300, teS2250, teS2260}) {
        EXPECT_FALSE(TipoEventoExisteNaVersao(tipo, veS01_02_00)) << tipo;
        EXPECT_FALSE(TipoEventoExisteNaVersao(tipo, veS01_00_00)) << tipo;
        EXPECT_TRUE(TipoEventoExisteNaVersao(tipo, ve02_05_00)) << tipo;
    }
    EXPECT_TRUE(TipoEventoExisteNaVersao(teS1000, veS01_02_00));
    EXPECT_TRUE(TipoEventoExisteNaVersao(teS1200, veS01_00_00));
    EXPECT_FALSE(TipoEventoExisteNaVersao(teS2500, veS01_00_00));
    EXPECT_TRUE(TipoEventoExisteNaVersao(teS2500, veS01_01_00));
    // The 02 layouts' rows list only what S-1 dropped; S-1000 was in them too.
    EXPECT_TRUE(TipoEventoExisteNaVersao(teS1000, ve02_05_00));
    EXPECT_TRUE(TipoEventoExisteNaVersao(teS1000, ve02_04_01));
}

TEST(MatrizEventoseSocial, TipoTiradoDoXmlPeloUltimoId)
{
    const QString xml = QStringLiteral(
        "<?xml version=\"1.0\"?><eSocial xmlns=\"x\"><evtTabEstab Id=\"ID1123\"><ideEvento/></evtTabEstab>"
        "<Signature><Reference URI=\"#ID1123\"/></Signature></eSocial>");
    struct Caso {
        QString xml;
        TVersaoeSocial versao;
        TTipoEvento tipo;
        bool achou;
    };
    const Caso casos[] = {
        {xml, veS01_02_00, teS1005, true},
        {xml, ve02_05_00, teErro, true},
        {QStringLiteral("<eSocial><evtInfoEmpregador Id=\"A\"/><  evtTabRubrica  Id=\"B\"/></eSocial>"), veS01_02_00,
         teS1010, true},
        {QStringLiteral("<eSocial><evtTabEstab id=\"A\"/></eSocial>"), veS01_02_00, teNaoIdentificado, false},
        {QStringLiteral("<eSocial><evtTabEstab/></eSocial>"), veS01_02_00, teNaoIdentificado, false},
        {QStringLiteral("Id=\"A\""), veS01_02_00, teNaoIdentificado, false},
        {QStringLiteral("<Id=\"A\""), veS01_02_00, teNaoIdentificado, false},
        {QString(), veS01_02_00, teNaoIdentificado, false},
    };
    for (const Caso &c : casos) {
        bool ok = !c.achou;
        EXPECT_EQ(XmlParaTipoEvento(ok, c.xml, c.versao), c.tipo) << c.xml.toStdString();
        EXPECT_EQ(ok, c.achou) << c.xml.toStdString();
    }
}

TEST(SchemaeSocial, ArquivoDoSchemaPorTipoEVersao)
{
    struct Caso {
        TTipoEvento tipo;
        TVersaoeSocial versao;
        TeSocialSchema schema;
        const char *arquivo;
    };
    const Caso casos[] = {
        {teS1207, veS01_02_00, schevtBenPrRP, "evtBenPrRP"},
        {teS1207, ve02_05_00, schevtCdBenPrRP, "evtCdBenPrRP"},
        {teS1298, veS01_02_00, schevtReabreEvper, "evtReabreEvper"},
        {teS2221, veS01_00_00, schEvtToxic, "EvtToxic"},
        {teS2245, ve02_05_00, schEvtTreiCap, "EvtTreiCap"},
        {teS1000, veS01_02_00, schevtInfoEmpregador, "evtInfoEmpregador"},
        {teS3500, veS01_02_00, schevtExcProcTrab, "evtExcProcTrab"},
        {teS5001, veS01_02_00, schErro, "Erro"},
        {teS2100, veS01_00_00, schErro, "Erro"},
        {teEnvioLoteEventos, veS01_02_00, schErro, "Erro"},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(TipoEventoParaSchema(c.tipo, c.versao), c.schema) << c.arquivo;
        EXPECT_EQ(SchemaParaTexto(c.schema), QLatin1String(c.arquivo));
    }
    EXPECT_EQ(SchemaParaTexto(schEnvioLoteEventos), QLatin1String("EnvioLoteEventos"));
    EXPECT_EQ(SchemaParaTexto(schevtCdBenPrRP), QLatin1String("evtCdBenPrRP"));
    EXPECT_EQ(int(schevtCdBenPrRP), kSchemaseSocial - 1);
}

TEST(VersaoeSocial, TextoENumeroDeCadaVersao)
{
    struct Caso {
        TVersaoeSocial versao;
        const char *texto;
        double numero;
    };
    const Caso casos[] = {
        {ve02_04_01, "v02_04_01", 2.0401}, {ve02_04_02, "v02_04_02", 2.0402}, {ve02_05_00, "v02_05_00", 2.05},
        {veS01_00_00, "v_S_01_00_00", 10.0}, {veS01_01_00, "v_S_01_01_00", 10.1}, {veS01_02_00, "v_S_01_02_00", 10.2},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(VersaoeSocialParaTexto(c.versao), QLatin1String(c.texto));
        EXPECT_DOUBLE_EQ(VersaoeSocialParaNumero(c.versao), c.numero);
        EXPECT_EQ(TextoParaVersaoeSocial(QLatin1String(c.texto)), c.versao);
    }
}

TEST(VersaoeSocial, TextoQueNaoEVersaoLevantaComAMensagem)
{
    for (const char *texto : {"V_S_01_02_00", "S01_02_00", ""}) {
        try {
            TextoParaVersaoeSocial(QLatin1String(texto));
            ADD_FAILURE() << texto;
        } catch (const EKdxException &e) {
            EXPECT_EQ(e.mensagem(), QStringLiteral("Valor string inválido para TVersaoeSocial: ") + QLatin1String(texto));
        }
    }
}

TEST(ServicoeSocial, NomeESchemaDeCadaServico)
{
    struct Caso {
        TServicoeSocial servico;
        const char *nome;
        TeSocialSchema schema;
    };
    const Caso casos[] = {
        {seEnviarLoteEventos, "EnviarLoteEventos", schEnvioLoteEventos},
        {seConsultarLoteEventos, "ConsultarLoteEventos", schConsultaLoteEventos},
        {seConsultarIdentificadoresEventos, "ConsultarIdentificadoresEventos", schConsultaIdentEventos},
        {seDownloadEventos, "DownloadEventos", schDownloadEventos},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(ServicoeSocialParaTexto(c.servico), QLatin1String(c.nome));
        EXPECT_EQ(ServicoeSocialParaSchema(c.servico), c.schema);
        bool ok = false;
        EXPECT_EQ(TextoParaServicoeSocial(ok, QLatin1String(c.nome).toString().toUpper()), c.servico);
        EXPECT_TRUE(ok);
    }
    bool ok = true;
    EXPECT_EQ(TextoParaServicoeSocial(ok, QStringLiteral("Enviar")), seEnviarLoteEventos);
    EXPECT_FALSE(ok);
}

// Every code array holds exactly as many codes as its enumeration has values.
TEST(CodigoseSocial, CadaTabelaTemUmCodigoPorValor)
{
#define KX_TESTE_TAMANHO(Tipo, Valores)                                                           \
    EXPECT_EQ(int(codigos(Tipo{}).size()), kValores<Tipo>) << #Tipo;                              \
    EXPECT_EQ(kValores<Tipo>, Valores) << #Tipo;
    KX_ESOCIAL_ENUMERACOES(KX_TESTE_TAMANHO)
#undef KX_TESTE_TAMANHO
    // A handful counted again straight from the layout's lists.
    EXPECT_EQ(codigos(TCodIncIRRF{}).size(), 83u);
    EXPECT_EQ(codigos(TCodIncCP{}).size(), 28u);
    EXPECT_EQ(codigos(TCodMotAfast{}).size(), 33u);
    EXPECT_EQ(codigos(TClassTrib{}).size(), 20u);
}

TEST(CodigoseSocial, ValorParaCodigo)
{
    struct Caso {
        QString obtido;
        const char *esperado;
    };
    const Caso casos[] = {
        {TpInscricaoParaTexto(TTpInsc(0)), "1"},
        {TpInscricaoParaTexto(TTpInsc(5)), "6"},
        {IdeOCParaTexto(TIdeOC(5)), "9"},
        {IndOpcCPParaTexto(TIndOpcCP(2)), ""},
        {TpCaepfParaTexto(TTpCaepf(0)), ""},
        {IndSubstPatrObraParaTexto(TIndSubstPatrObra(0)), ""},
        {ClassTribParaTexto(TClassTrib(5)), "06"},
        {ClassTribParaTexto(TClassTrib(19)), "99"},
        {CodIncIRRFParaTexto(TCodIncIRRF(50)), "700"},
        {CodIncIRRFParaTexto(TCodIncIRRF(82)), "9083"},
        {CodIncCPParaTexto(TCodIncCP(27)), "98"},
        {CodMotAfastParaTexto(TCodMotAfast(32)), "38"},
        {ProcEmiParaTexto(TProcEmi(6)), "22"},
        {TpProvParaTexto(TTpProv(11)), "99"},
        {TpJornadaParaTexto(TTpJornada(7)), "9"},
        {SimNaoParaTexto(TSimNao(1)), "N"},
        {SimNaoFacultativoParaTexto(TSimNaoFacultativo(0)), ""},
        {CategoriaCnhParaTexto(TCategoriaCnh(8)), "AE"},
        {TpDepParaTexto(TTpDep(4)), "06"},
        {NatEstagioParaTexto(TNatEstagio(0)), "O"},
        {IndTpDeducaoParaTexto(TIndTpDeducao(5)), "7"},
        {NivEstagioParaTexto(TNivEstagio(4)), "8"},
        // Outside the list: no code rather than a read past its end.
        {TpInscricaoParaTexto(TTpInsc(6)), ""},
        {TpInscricaoParaTexto(TTpInsc(-1)), ""},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(c.obtido, QLatin1String(c.esperado)) << c.esperado;
}

TEST(CodigoseSocial, CodigoParaValor)
{
    struct Caso {
        int obtido;
        bool achou;
        int ordinal;
        bool achouEsperado;
        const char *caso;
    };
    bool a[16] = {};
    const Caso casos[] = {
        {int(TextoParaTpInscricao(a[0], QStringLiteral("4"))), a[0], 3, true, "tpInsc 4"},
        {int(TextoParaTpDep(a[1], QStringLiteral("05"))), a[1], 0, false, "tpDep 05"},
        {int(TextoParaTpDep(a[2], QString())), a[2], 11, true, "tpDep vazio"},
        {int(TextoParaClassTrib(a[3], QStringLiteral("99"))), a[3], 19, true, "classTrib 99"},
        {int(TextoParaSimNaoFacultativo(a[4], QString())), a[4], 0, true, "facultativo vazio"},
        {int(TextoParaSimNaoFacultativo(a[5], QStringLiteral("n"))), a[5], 2, true, "facultativo n"},
        {int(TextoParaTpInscricao(a[6], QString())), a[6], 0, false, "tpInsc vazio"},
        {int(TextoParaTpInscricao(a[7], QStringLiteral(" 4"))), a[7], 0, false, "tpInsc não aparado"},
        {int(TextoParaIndTpDeducao(a[8], QStringLiteral("7"))), a[8], 5, true, "indTpDeducao 7"},
        {int(TextoParaPercTransf(a[9], QStringLiteral("5"))), a[9], 4, true, "percTransf 5"},
        {int(TextoParaOrigem(a[10], QStringLiteral("3"))), a[10], 0, false, "origem 3"},
        {int(TextoParaAliqRat(a[11], QStringLiteral("3"))), a[11], 2, true, "aliqRat 3"},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(c.obtido, c.ordinal) << c.caso;
        EXPECT_EQ(c.achou, c.achouEsperado) << c.caso;
    }
}

TEST(CodigoseSocial, SimNaoEmBrancoENaoSemConsulta)
{
    bool ok = true;
    EXPECT_EQ(int(TextoParaSimNao(ok, QStringLiteral("   "))), 1);
    EXPECT_TRUE(ok); // untouched
    ok = false;
    EXPECT_EQ(int(TextoParaSimNao(ok, QString())), 1);
    EXPECT_FALSE(ok); // untouched
    EXPECT_EQ(int(TextoParaSimNao(ok, QStringLiteral("s"))), 0);
    EXPECT_TRUE(ok);
    EXPECT_EQ(int(TextoParaSimNao(ok, QStringLiteral("N"))), 1);
    EXPECT_TRUE(ok);
    EXPECT_EQ(int(TextoParaSimNao(ok, QStringLiteral("X"))), 0);
    EXPECT_FALSE(ok);
    EXPECT_EQ(int(TextoParaSimNao(ok, QStringLiteral(" S"))), 0);
    EXPECT_FALSE(ok);
}

TEST(CodigoseSocial, CategoriasSemVinculo)
{
    const int semVinculo[] = {201, 202, 304, 305, 308, 311, 313, 401, 410, 501, 701, 711, 712, 721,
                              722, 723, 731, 734, 738, 741, 751, 761, 771, 781, 901, 902, 903, 904};
    for (int c : semVinculo)
        EXPECT_TRUE(CategoriaSemVinculo(c)) << c;
    for (int c : {0, 101, 102, 103, 111, 301, 302, 303, 306, 309, 312, 410 + 1, 905, -201})
        EXPECT_FALSE(CategoriaSemVinculo(c)) << c;
}

} // namespace
