#include "esocial/generation/ArquivosGerados.h"
#include "esocial/generation/ExecucaoeSocial.h"
#include "tests/esocial/generation/esocial_fixture.h"
#include "tests/esocial/generation/servico_roteirizado.h"

#include <stdexcept>

using namespace kx::esocial;


// Company 7 sends three S-1010 rubrics on 15/03/2024 at 14:30:05.
class EnvioLoteTest : public ESocialTest
{
protected:
    void SetUp() override
    {
        ESocialTest::SetUp();
        estado.EventoAtual = QStringLiteral("S-1010");
        estado.Operacao = 0;
        estado.ChavesSelecionadas = QStringLiteral("100;150;501;");
        for (int i = 0; i < 3; ++i)
            linhas << escreveLinhaArquivo({nomeArquivoEvento(id(i + 1), QStringLiteral("S-1010"), i),
                                           QString::fromLatin1(codigos[i]), QString::fromLatin1(codigos[i])});
        servico.envio = {201, QStringLiteral("Lote Recebido com Sucesso."), {}, QStringLiteral("1.2.202403.0000001")};
    }

    ResultadoEnvio envia()
    {
        ResultadoEnvio r = TEnvioLoteeSocial(*dm, estado, Company).envia(servico, 1, linhas, kx::clock::now());
        soConfirmado();
        return r;
    }

    QString lote()
    {
        return scalar(QStringLiteral("select PROTOCOLO || '|' || OCORRENCIA || '|' || coalesce(HASH, '') || '|' || "
                                    "OPERACAO from P_EVENTO_ESOCIAL"))
            .toString();
    }
    int recibos() { return scalar(QStringLiteral("select count(*) from P_ENVIO_ESOCIAL")).toInt(); }

    static constexpr const char *codigos[] = {"100", "150", "501"};
    QStringList linhas;
    ServicoRoteirizado servico;
};

TEST_F(EnvioLoteTest, RecusadoUmaLinhaEUmAvisoPorOcorrencia)
{
    servico.envio = {401, QStringLiteral("Lote Incorreto"),
                     {{QStringLiteral("401"), QStringLiteral("Schema inválido"), QStringLiteral("1"), QStringLiteral("/a")},
                      {QStringLiteral("402"), QStringLiteral("Certificado"), QStringLiteral("1"), QStringLiteral("/b")}},
                     {}};
    const ResultadoEnvio r = envia();
    EXPECT_FALSE(r.aceito);
    EXPECT_EQ(r.mensagens, (QStringList{"Falha no envio do Evento!", "Falha no envio do Evento!"}));
    EXPECT_EQ(servico.chamadas, QStringList{"envia 1"}) << "a refused batch is not consulted";
    EXPECT_EQ(r.dados.mid(0, 4), (QStringList{"", "Código Retorno: 401", "Mensagem: Lote Incorreto", " Ocorrencia 0"}));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from P_EVENTO_ESOCIAL where PROTOCOLO = '0' and DADOS = "
                                    "'100;150;501;'")).toInt(),
              2);

    servico.envio.ocorrencias.clear();
    EXPECT_TRUE(envia().mensagens.isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from P_EVENTO_ESOCIAL")).toInt(), 2) << "no occurrence, no row";
}

TEST_F(EnvioLoteTest, AceitoAindaEmProcessamento)
{
    servico.resposta.cdResposta = 101;
    const ResultadoEnvio r = envia();
    EXPECT_TRUE(r.aceito);
    EXPECT_EQ(servico.chamadas, (QStringList{"envia 1", "consulta 1.2.202403.0000001"}));
    EXPECT_EQ(lote(), "1.2.202403.0000001|Em processamento|20240315143005-env-lot.xml|0");
    EXPECT_EQ(scalar(QStringLiteral("select DADOS from P_EVENTO_ESOCIAL")).toString(), linhas.join(QStringLiteral("\r\n")));
    EXPECT_EQ(recibos(), 0);
}

TEST_F(EnvioLoteTest, ProcessadoComDoisRecibosEUmErro)
{
    servico.resposta = {201, QStringLiteral("Lote processado"), {},
                        {{id(1), QStringLiteral("R1")}, {id(2), QString()}, {id(3), QStringLiteral("R3")}}};
    const ResultadoEnvio r = envia();
    EXPECT_EQ(r.ocorrencia, "Sucessos(2) - Erros(1)");
    EXPECT_EQ(estado.QtdSucessos, 2);
    EXPECT_EQ(estado.QtdErros, 1);
    EXPECT_EQ(lote(), "1.2.202403.0000001|Sucessos(2) - Erros(1)|20240315143005-env-lot.xml|0");
    EXPECT_EQ(recibos(), 2);
}

// The service gone after accepting: the protocol is kept, to be consulted later.
TEST_F(EnvioLoteTest, ConsultaQueFalhaGuardaOProtocolo)
{
    servico.consultaFalha = true;
    const ResultadoEnvio r = envia();
    EXPECT_EQ(r.mensagens, QStringList{"Tempo esgotado na consulta"});
    EXPECT_EQ(lote(), "1.2.202403.0000001|Em processamento|20240315143005-env-lot.xml|0");
    EXPECT_EQ(recibos(), 0);

    // Nothing is recorded when the batch never reached the service.
    servico.envioFalha = true;
    EXPECT_THROW(envia(), std::runtime_error);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from P_EVENTO_ESOCIAL")).toInt(), 1);
}

// Consulted later: the receipts of that consultation alone, the batch file
// name kept; a row without protocol or a refusal changes nothing.
TEST_F(EnvioLoteTest, ConsultaDoProtocoloDepois)
{
    servico.consultaFalha = true;
    envia();
    servico.consultaFalha = false;
    estado.QtdSucessos = 7; // left by an earlier run
    servico.resposta = {202, QStringLiteral("Lote processado"), {},
                        {{id(1), QStringLiteral("R1")}, {id(2), QStringLiteral("R2")}, {id(3), QString()}}};
    TEnvioLoteeSocial envio(*dm, estado, Company);

    ResultadoEnvio r = envio.consulta(servico, QStringLiteral(" "), kEmProcessamento, QString());
    EXPECT_EQ(r.mensagens, QStringList{"Não existe Protocolo para o evento selecionado!"});

    servico.resposta.cdResposta = 301;
    servico.resposta.ocorrencias = {{QStringLiteral("301"), QStringLiteral("Protocolo desconhecido"), QStringLiteral("1"), {}}};
    r = envio.consulta(servico, QStringLiteral("1.2.202403.0000001"), kEmProcessamento, linhas.join(QStringLiteral("\r\n")));
    EXPECT_EQ(r.dados.mid(1, 3), (QStringList{"Código Retorno: 301", "Mensagem: Lote processado", " Ocorrencia 0"}));
    soConfirmado();
    EXPECT_EQ(lote(), "1.2.202403.0000001|Em processamento|20240315143005-env-lot.xml|0");

    servico.resposta.cdResposta = 202;
    r = envio.consulta(servico, QStringLiteral("1.2.202403.0000001"), kEmProcessamento, linhas.join(QStringLiteral("\r\n")));
    EXPECT_EQ(r.ocorrencia, "Sucessos(2) - Erros(1)");
    EXPECT_EQ(estado.QtdSucessos, 2);
    soConfirmado();
    EXPECT_EQ(lote(), "1.2.202403.0000001|Sucessos(2) - Erros(1)|20240315143005-env-lot.xml|0");
    EXPECT_EQ(recibos(), 2);

    // A batch already recorded is not recorded again.
    r = envio.consulta(servico, QStringLiteral("1.2.202403.0000001"), QStringLiteral("Sucessos(2) - Erros(1)"),
                       linhas.join(QStringLiteral("\r\n")));
    EXPECT_EQ(r.sucessos, 0);
    EXPECT_EQ(r.ocorrencia, "Sucessos(2) - Erros(1)");
    soConfirmado();
    EXPECT_EQ(recibos(), 2);
}
