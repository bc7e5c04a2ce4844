#include "esocial/generation/ExecucaoeSocial.h"
#include "esocial/returns/RetornoLote.h"
#include "tests/support/TestPaths.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace kx::esocial;

TEST(ExecucaoeSocial, SelecaoObrigatoriaECancelada)
{
    const struct
    {
        QStringList escolhidos;
        const char *chaves;
        bool erro;
        QStringList mensagens;
        bool reabre, esvazia;
    } casos[] = {
        {{"S-2200"}, "", true, {"Para evento S-2200 é obrigatório selecionar pelo menos um Empregado!"}, false, false},
        {{"S-1010"}, "", true, {"Para evento S-1010 é obrigatório selecionar pelo menos um Provento!"}, true, false},
        {{"S-2200", "S-2300"},
         "",
         true,
         {"Para evento S-2200 é obrigatório selecionar pelo menos um Empregado!",
          "Para evento S-2300 é obrigatório selecionar pelo menos um Empregado!"},
         false,
         false},
        {{"S-2200"}, "00012;", false, {}, false, false},
        {{"S-1000"}, "", false, {}, false, false},   // needs no selection
        {{"S-2206"}, "", false, {}, false, false},   // its builder sends none
        {{"S-2190"}, "cancelar", true, {}, false, true}, // a cancelled dialog stops silently
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.escolhidos.join(QLatin1Char(',')).toStdString() + " " + c.chaves);
        const VerificacaoSelecao v = verificaSelecao(c.escolhidos, QLatin1String(c.chaves));
        EXPECT_EQ(v.temErro, c.erro);
        EXPECT_EQ(v.mensagens, c.mensagens);
        EXPECT_EQ(v.reabreRubricas, c.reabre);
        EXPECT_EQ(v.esvaziaChaves, c.esvazia);
    }
}

TEST(ExecucaoeSocial, ParadasEPerguntasDaExecucao)
{
    EXPECT_EQ(paradaDoPagamento(QStringLiteral("S-1210"), true),
              "Não é necessário enviar pagamento de 13º salário, apenas Remuneração(S-1200)");
    EXPECT_TRUE(paradaDoPagamento(QStringLiteral("S-1210"), false).isEmpty());
    EXPECT_TRUE(paradaDoPagamento(QStringLiteral("S-1200"), true).isEmpty());
    EXPECT_EQ(confirmacaoDoEnvio(QStringLiteral("S-2190")), "Confirma o envio do evento S-2190 ?");
    EXPECT_EQ(confirmacaoDoEnvio(QStringLiteral("S-2306")), "Confirma o envio do evento S-2306 ?");
    EXPECT_TRUE(confirmacaoDoEnvio(QStringLiteral("S-2300")).isEmpty());
    EXPECT_EQ(linhasDeProgresso().size(), 5);
    EXPECT_EQ(linhasDeProgresso().first(), " - Selecionando eventos marcados");
    EXPECT_EQ(linhasOcorrencias({{QStringLiteral("401"), QStringLiteral("Lote inválido"), QStringLiteral("1"),
                                  QStringLiteral("/eSocial")}}),
              (QStringList{" Ocorrencia 0", "   Código.....: 401", "   Descrição..: Lote inválido",
                           "   Tipo.......: 1", "   Localização: /eSocial"}));
}

TEST(ExecucaoeSocial, LotesDeNoMaximoCinquenta)
{
    using Partes = QList<std::pair<int, int>>;
    EXPECT_EQ(partesDoLote(120), (Partes{{0, 50}, {50, 50}, {100, 20}}));
    EXPECT_EQ(partesDoLote(50), (Partes{{0, 50}}));
    EXPECT_EQ(partesDoLote(51), (Partes{{0, 50}, {50, 1}}));
    EXPECT_EQ(partesDoLote(3), (Partes{{0, 3}}));
    EXPECT_TRUE(partesDoLote(0).isEmpty());
}

// The answers as the readers give them: each processed event by the id it
// was sent with, with its receipt; a refused one without.
TEST(ExecucaoeSocial, RespostasDosLeitores)
{
    QFile arquivo(kx::test::fixturesDir() + QStringLiteral("/esocial/returns/RetornoProcessamentoLote.xml"));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    TRetConsultaLote consulta;
    consulta.Leitor.Arquivo = QString::fromUtf8(arquivo.readAll());
    consulta.ReadXml();
    const RespostaConsultaLote r = respostaDaConsulta(consulta);
    EXPECT_EQ(r.cdResposta, 201);
    ASSERT_GE(r.eventos.size(), 2);
    EXPECT_EQ(r.eventos[0].id, "ID1123456780000002024031512000000001");
    EXPECT_EQ(r.eventos[0].nrRecibo, "1.2.0000000000123456789");
    EXPECT_EQ(r.eventos[1].id, "ID1123456780000002024031512000000002");
    EXPECT_TRUE(r.eventos[1].nrRecibo.isEmpty());

    TRetEnvioLote envio;
    envio.status.cdResposta = 401;
    envio.status.descResposta = QStringLiteral("Lote incorreto.");
    TOcorrenciasCollectionItem &o = envio.status.ocorrencias.New();
    o.codigo = 402;
    o.descricao = QStringLiteral("Certificado inválido");
    o.tipo = 1;
    o.localizacao = QStringLiteral("/eSocial");
    const RespostaEnvioLote e = respostaDoEnvio(envio);
    EXPECT_EQ(e.cdResposta, 401);
    ASSERT_EQ(e.ocorrencias.size(), 1);
    EXPECT_EQ(e.ocorrencias[0].codigo, "402");
    EXPECT_EQ(e.ocorrencias[0].tipo, "1");
    EXPECT_EQ(linhasOcorrencias(e.ocorrencias)[1], "   Código.....: 402");
}
