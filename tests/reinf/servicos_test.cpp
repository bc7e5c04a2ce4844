#include "tests/reinf/ServicoReinfFalso.h"

#include "common/KordexIni.h"
#include "tests/support/TestPaths.h"

#include <QFile>
#include <QSettings>

using namespace kx::reinf;
using kx::reinf::teste::ServicoReinfTeste;

namespace {

QString fixture(const char *arquivo)
{
    QFile f(kx::test::fixturesDir() + QStringLiteral("/reinf/") + QLatin1String(arquivo));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

const QString kEventoNoLote = QStringLiteral(
    "<Reinf xmlns=\"http://www.reinf.esocial.gov.br/schemas/evtInfoContribuinte/v2_01_02\">"
    "<evtInfoContri id=\"ID1123456780000002024030514070900001\"><ideEvento><tpAmb>2</tpAmb></ideEvento>"
    "<ideContri><nrInsc>Ação</nrInsc></ideContri></evtInfoContri></Reinf>");

const QString kSoapAbre = QStringLiteral(
    "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"  xmlns:v1=\"http://sped.teste/wsreinf/\">"
    "<soap:Body>");
const QString kSoapFecha = QStringLiteral("</soap:Body></soap:Envelope>");

QString semDeclaracao(QString xml)
{
    if (xml.startsWith(QLatin1String("<?xml")))
        xml = xml.mid(xml.indexOf(QLatin1String("?>")) + 2);
    return xml;
}

} // namespace

namespace kx::reinf::teste {

class EnvioReinf : public ServicoReinfTeste
{
protected:
    void SetUp() override
    {
        ServicoReinfTeste::SetUp();
        reinf.Events.EventLists.R1000.Add().evtInfoContri.XML = kEventoNoLote;
        reinf.OnStatusChange = [this] { estados.append(reinf.Status()); };
        reinf.OnTransmissaoEventos = [this](const QString &, TEventosReinf passo) { passos.append(passo); };
    }

    QString erroDoEnvio()
    {
        try {
            reinf.SendLot();
        } catch (const EKdxDFeException &e) {
            return e.mensagem();
        }
        return QString();
    }

    QList<int> estados;
    QList<TEventosReinf> passos;
};

} // namespace kx::reinf::teste

using kx::reinf::teste::EnvioReinf;

TEST_F(EnvioReinf, LoteV2PostadoComoXmlNuComCertificadoELido)
{
    responde(200, fixture("retorno-lote-2x-eventos.xml"));
    EXPECT_TRUE(reinf.SendLot());

    const QJsonObject p = pedido();
    EXPECT_EQ(p[QStringLiteral("metodo")].toString(), QStringLiteral("POST"));
    EXPECT_EQ(p[QStringLiteral("caminho")].toString(), QStringLiteral("/recepcao/lotes"));
    EXPECT_EQ(p[QStringLiteral("tipo")].toString(), QStringLiteral("application/xml"));
    EXPECT_EQ(p[QStringLiteral("titular")].toString(), QStringLiteral("EMPRESA TESTE LTDA:12345678000190"));
    EXPECT_EQ(p[QStringLiteral("corpo")].toString(),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                             "<Reinf xmlns=\"http://www.reinf.esocial.gov.br/schemas/envioLoteEventosAssincrono/v1_00_00\">"
                             "<envioLoteEventos><ideContribuinte><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideContribuinte>"
                             "<eventos><evento Id=\"ID1123456780000002024030514070900001\"> ")
                  + kEventoNoLote + QStringLiteral("</evento></eventos></envioLoteEventos></Reinf>"));

    const TEnvioLote &envio = reinf.Services.EnvioLote;
    EXPECT_EQ(envio.LotReturn->status.cdStatus, 2);
    ASSERT_EQ(envio.LotReturn->retornoEventos.Count(), 2);
    EXPECT_EQ(envio.LotReturn->retornoEventos.Items(1).evtRet.infoRecEv.nrRecArqBase, QStringLiteral("4.5.6"));
    EXPECT_TRUE(envio.ResponseXml.trimmed().startsWith(QLatin1String("<retornoLoteEventosAssincrono>")));
    EXPECT_EQ(estados, (QList<int>{1, 0}));
    EXPECT_EQ(passos, (QList<TEventosReinf>{erEnvioLote, erRetornoLote}));
    // The R-9005 of the second event is kept under the batch's name for returns.
    EXPECT_EQ(arquivosSalvos(), (QStringList{QStringLiteral("20240305140709-env-lot.xml"), QStringLiteral("20240305140709-rec.xml"),
                                             QStringLiteral("ID1123456780000002024030514070900010-R5001.xml"),
                                             QStringLiteral("ID1123456780000002024030514070900011-R5001.xml")}));
}

TEST_F(EnvioReinf, LoteV2RespostasDeErroNuncaSaoSucesso)
{
    // A refusal that carries a Reinf document is read as the Part's answer.
    responde(400, fixture("retorno-lote-2x-recebido.xml"));
    EXPECT_EQ(erroDoEnvio(), QString());
    EXPECT_EQ(reinf.Services.EnvioLote.LotReturn->dadosRecepcaoLote.protocoloEnvio, QStringLiteral("2.202403.1234567"));
    EXPECT_EQ(reinf.Services.EnvioLote.HttpStatus, 400);

    const QString pagina = QStringLiteral("<html><body><h1>502 Bad Gateway</h1>") + QString(600, QLatin1Char('x'))
                           + QStringLiteral("</body></html>");
    const struct { int status; QString corpo; const char *contem; } casos[] = {
        {502, pagina, "HTTP 502"},
        {200, QStringLiteral("<html><body>manutenção</body></html>"), "HTTP 200"},
        {200, QString(), "HTTP 200"},
        {200, QStringLiteral("<Reinf><retornoLoteEventosAssincrono>sem fim"), "HTTP 200"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.corpo.left(40).toStdString());
        estados.clear();
        responde(c.status, c.corpo, 0, "text/html");
        const QString erro = erroDoEnvio();
        EXPECT_TRUE(erro.startsWith(QStringLiteral("WebService: http://sped.teste/wsreinf/RecepcaoLoteReinf/ReceberLoteEventos\r\n"
                                                   "- Inativo ou Inoperante tente novamente.\r\n")))
            << erro.toStdString();
        EXPECT_TRUE(erro.contains(QLatin1String(c.contem))) << erro.toStdString();
        EXPECT_TRUE(erro.contains(c.corpo.left(500)));
        EXPECT_FALSE(erro.contains(c.corpo.left(501)) && c.corpo.size() > 500);
        EXPECT_EQ(estados, (QList<int>{1, 0}));
    }

    // Nothing listens: the failure is the connection's, status back to idle.
    estados.clear();
    const QString fechado = QStringLiteral("https://127.0.0.1:%1").arg(kxtest::freeLoopbackPort());
    reinf.Enderecos.homologacao2 = fechado;
    const QString erro = erroDoEnvio();
    EXPECT_TRUE(erro.contains(QStringLiteral("Não foi possível conectar ao servidor"))) << erro.toStdString();
    EXPECT_EQ(estados, (QList<int>{1, 0}));
    EXPECT_EQ(reinf.Status(), 0);
}

TEST_F(EnvioReinf, TempoDeEsperaDoKordexIni)
{
    // 60 s unless kordex.ini says otherwise.
    EXPECT_EQ(TConfiguracoesReinf().WebServices.TimeOut, 60000);
    const kx::KordexIni ini(pasta.filePath(QStringLiteral("kordex.ini")));
    TKdxReinf semChave;
    semChave.CarregarEnderecos(ini);
    EXPECT_EQ(semChave.Configuracoes.WebServices.TimeOut, 60000);
    QSettings(ini.path(), QSettings::IniFormat).setValue(QStringLiteral("Reinf/TempoEsperaSegundos"), 3);
    const QString host2 = reinf.Enderecos.homologacao2;
    const QString espaco = reinf.Enderecos.namespaceServico;
    reinf.CarregarEnderecos(ini);
    EXPECT_EQ(reinf.Configuracoes.WebServices.TimeOut, 3000);
    reinf.Enderecos.homologacao2 = host2;
    reinf.Enderecos.namespaceServico = espaco;

    // An answer slower than the old 5 s... within the configured wait is read.
    responde(200, fixture("retorno-lote-2x-recebido.xml"), 1.5);
    EXPECT_EQ(erroDoEnvio(), QString());
    EXPECT_EQ(reinf.Services.EnvioLote.LotReturn->dadosRecepcaoLote.protocoloEnvio, QStringLiteral("2.202403.1234567"));

    // ...and one past it is a failure, never an empty success.
    reinf.Configuracoes.WebServices.TimeOut = 1000;
    responde(200, fixture("retorno-lote-2x-recebido.xml"), 4);
    const QString erro = erroDoEnvio();
    EXPECT_TRUE(erro.contains(QStringLiteral("Tempo de espera esgotado"))) << erro.toStdString();
}

TEST_F(EnvioReinf, LoteV1EmEnvelopeSoap)
{
    reinf.Configuracoes.Geral.VersaoDF = v1_05_01;
    const QString retorno = semDeclaracao(fixture("retorno-lote-1x-ocorrencias.xml"));
    responde(200, kSoapAbre + QStringLiteral("<ReceberLoteEventosResponse xmlns=\"http://sped.teste/wsreinf/\">"
                                             "<ReceberLoteEventosResult>") + retorno
                      + QStringLiteral("</ReceberLoteEventosResult></ReceberLoteEventosResponse>") + kSoapFecha);
    EXPECT_EQ(erroDoEnvio(), QString());

    const QJsonObject p = pedido();
    EXPECT_EQ(p[QStringLiteral("caminho")].toString(), QStringLiteral("/v1/WsREINF/RecepcaoLoteReinf.svc"));
    EXPECT_EQ(p[QStringLiteral("tipo")].toString(), QStringLiteral("text/xml"));
    EXPECT_EQ(p[QStringLiteral("acao")].toString(), QStringLiteral("\"http://sped.teste/wsreinf/RecepcaoLoteReinf/ReceberLoteEventos\""));
    EXPECT_EQ(p[QStringLiteral("corpo")].toString(),
              kSoapAbre + QStringLiteral("<v1:ReceberLoteEventos><v1:loteEventos>"
                                         "<Reinf xmlns=\"http://www.reinf.esocial.gov.br/schemas/envioLoteEventos/v1_05_01\"><loteEventos>"
                                         "<evento id=\"ID1123456780000002024030514070900001\"> ")
                  + kEventoNoLote + QStringLiteral("</evento></loteEventos></Reinf></v1:loteEventos></v1:ReceberLoteEventos>") + kSoapFecha);
    EXPECT_EQ(reinf.Services.EnvioLote.LotReturn->Id, QStringLiteral("ID1234"));
    EXPECT_EQ(reinf.Services.EnvioLote.LotReturn->status.ocorrencias.Count(), 3);

    // With SOAP a fault status fails with the status and the answer.
    responde(500, kSoapAbre + QStringLiteral("<soap:Fault>falhou</soap:Fault>") + kSoapFecha, 0, "text/xml");
    const QString erro = erroDoEnvio();
    EXPECT_TRUE(erro.contains(QStringLiteral("Erro Interno: 0\r\nErro HTTP: 500\r\nURL: https://127.0.0.1:")));
    EXPECT_TRUE(erro.contains(QStringLiteral("<soap:Fault>falhou</soap:Fault>")));
}

TEST_F(EnvioReinf, SemHostOuCertificadoNadaEnviado)
{
    responde(200, fixture("retorno-lote-2x-recebido.xml"));
    reinf.Enderecos.homologacao2.clear();
    EXPECT_EQ(erroDoEnvio(), QStringLiteral("URL não definida para: TEnvioLote"));
    EXPECT_TRUE(pedido().isEmpty());
    EXPECT_TRUE(estados.isEmpty());

    // An expired certificate goes nowhere either.
    reinf.Enderecos.homologacao2 = QStringLiteral("https://127.0.0.1:%1").arg(servidor.port());
    const QDateTime fim = reinf.SSL.Certificado().info.validTo;
    {
        kx::clock::FixedClock depois(fim.addDays(1));
        EXPECT_EQ(erroDoEnvio(), QStringLiteral("WebService: http://sped.teste/wsreinf/RecepcaoLoteReinf/ReceberLoteEventos\r\n"
                                                "- Inativo ou Inoperante tente novamente.\r\n"
                                                "Data de Validade do Certificado já expirou: ")
                                     + fim.toString(QStringLiteral("dd/MM/yyyy")));
    }
    EXPECT_TRUE(pedido().isEmpty());

    // A log hook that takes the messages leaves the answer to the caller.
    reinf.Enderecos.homologacao2.clear();
    QStringList linhas;
    reinf.OnGerarLog = [&](const QString &linha, bool &tratado) {
        linhas.append(linha);
        tratado = true;
    };
    reinf.Services.EnvioLote.Reset();
    EXPECT_FALSE(reinf.Services.EnvioLote.Execute());
    EXPECT_TRUE(linhas.contains(QStringLiteral("Inicio TEnvioLote")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("ERRO: URL não definida para: TEnvioLote")));
}

TEST_F(EnvioReinf, ArquivosSeguemAsChaves)
{
    reinf.Configuracoes.Geral.Salvar = false;
    reinf.Configuracoes.WebServices.Salvar = true;
    responde(200, fixture("retorno-lote-2x-eventos.xml"));
    reinf.SendLot();
    EXPECT_EQ(arquivosSalvos(), (QStringList{QStringLiteral("20240305140709-env-lot-soap.xml"), QStringLiteral("20240305140709-rec-soap.xml"),
                                             QStringLiteral("ID1123456780000002024030514070900010-R5001.xml"),
                                             QStringLiteral("ID1123456780000002024030514070900011-R5001.xml")}));
    QFile envelope(saida() + QStringLiteral("/20240305140709-env-lot-soap.xml"));
    ASSERT_TRUE(envelope.open(QIODevice::ReadOnly));
    EXPECT_EQ(envelope.readAll(), pedido()[QStringLiteral("corpo")].toString().toUtf8());
    QFile resposta(saida() + QStringLiteral("/20240305140709-rec-soap.xml"));
    ASSERT_TRUE(resposta.open(QIODevice::ReadOnly));
    EXPECT_EQ(resposta.readAll(), fixture("retorno-lote-2x-eventos.xml").toUtf8());

    QDir(saida()).removeRecursively();
    reinf.Configuracoes.Arquivos.Salvar = false;
    reinf.Configuracoes.WebServices.Salvar = false;
    reinf.SendLot();
    EXPECT_TRUE(arquivosSalvos().isEmpty());
}

namespace {

// A 2.x consultation answer with one event of each kind of return.
QString consultaComQuatroRetornos()
{
    const QString r9005 = semDeclaracao(fixture("retorno-r9005-periodos.xml"));
    return QStringLiteral("<Reinf xmlns=\"http://www.reinf.esocial.gov.br/schemas/retornoLoteEventosAssincrono/v1_00_00\">"
                          "<retornoLoteEventosAssincrono><status><cdResposta>2</cdResposta><descResposta>ok</descResposta></status>"
                          "<retornoEventos><evento id=\"IDA\">")
           + fixture("consulta-r9015-totais.xml") + QStringLiteral("</evento><evento id=\"IDB\">")
           + fixture("consulta-r9011-totais.xml") + QStringLiteral("</evento><evento id=\"IDC\">") + r9005
           + QStringLiteral("</evento><evento id=\"IDD\"><Reinf><evtTotal id=\"X\"></evtTotal></Reinf></evento>"
                            "</retornoEventos></retornoLoteEventosAssincrono></Reinf>");
}

} // namespace

TEST_F(EnvioReinf, ConsultarV2PorGet)
{
    TConsultar &c = reinf.Services.Consultar;
    c.Protocol = QStringLiteral("2.202403.1234567");
    responde(200, consultaComQuatroRetornos());
    ASSERT_TRUE(c.Execute());
    QJsonObject p = pedido();
    EXPECT_EQ(p[QStringLiteral("metodo")].toString(), QStringLiteral("GET"));
    EXPECT_EQ(p[QStringLiteral("caminho")].toString(), QStringLiteral("/consulta/lotes/2.202403.1234567"));
    EXPECT_EQ(p[QStringLiteral("corpo")].toString(), QString());
    EXPECT_EQ(p[QStringLiteral("titular")].toString(), QStringLiteral("EMPRESA TESTE LTDA:12345678000190"));
    EXPECT_EQ(c.LotReturn->retornoEventos.Count(), 4);
    EXPECT_EQ(c.R9015Return->evtRetCons.Id, QStringLiteral("ID9015"));
    EXPECT_EQ(c.R9011Return->evtTotalContrib.infoTotalContrib.identEscritDCTF, QStringLiteral("DCTF-1"));
    EXPECT_EQ(arquivosSalvos(), (QStringList{QStringLiteral("2.202403.1234567-ped-sit.xml"), QStringLiteral("2.202403.1234567-sit.xml"),
                                             QStringLiteral("IDA-R9015.xml"), QStringLiteral("IDB-R9011.xml"),
                                             QStringLiteral("IDC-R9005.xml"), QStringLiteral("IDD-R9001.xml")}));
    EXPECT_EQ(estados, (QList<int>{2, 0}));

    c.Protocol.clear();
    ASSERT_TRUE(c.Execute());
    EXPECT_EQ(pedido()[QStringLiteral("caminho")].toString(), QStringLiteral("/consulta/lotes/"));

    // A proxy's page instead of the answer is a failure with its status.
    responde(404, QStringLiteral("<html>Not Found</html>"), 0, "text/html");
    try {
        c.Execute();
        ADD_FAILURE() << "a page without the answer was taken as one";
    } catch (const EKdxDFeException &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("\r\nA resposta do servidor não trouxe o retorno esperado (HTTP 404):\r\n<html>Not Found</html>"));
    }
}

TEST_F(EnvioReinf, ConsultarV1PorVersao)
{
    const struct {
        TVersaoReinf versao;
        const char *documento;
        const char *campos;
        const char *operacao;
    } casos[] = {
        {v1_05_01, "12345678000190", "<v1:tpInsc>1</v1:tpInsc><v1:nrInsc>12345678</v1:nrInsc>", "ConsultaResultadoFechamento2099"},
        {v1_05_00, "12345678909",
         "<v1:tipoInscricaoContribuinte>2</v1:tipoInscricaoContribuinte><v1:numeroInscricaoContribuinte>12345678909</v1:numeroInscricaoContribuinte>",
         "ConsultaInformacoesConsolidadas"},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.operacao);
        QDir(saida()).removeRecursively();
        reinf.Configuracoes.Geral.VersaoDF = k.versao;
        reinf.Configuracoes.Geral.IdContribuinte = QLatin1String(k.documento);
        const QString op = QLatin1String(k.operacao);
        const QString resultado = k.versao == v1_05_01 ? op + QStringLiteral("Response") : op + QStringLiteral("Result");
        responde(200, kSoapAbre + QLatin1Char('<') + resultado + QLatin1Char('>') + fixture("consulta-r9011-totais.xml")
                          + QStringLiteral("</") + resultado + QLatin1Char('>') + kSoapFecha, 0, "text/xml");
        TConsultar &c = reinf.Services.Consultar;
        c.Protocol = QStringLiteral("1.2.3");
        ASSERT_TRUE(c.Execute());
        const QJsonObject p = pedido();
        EXPECT_EQ(p[QStringLiteral("metodo")].toString(), QStringLiteral("POST"));
        EXPECT_EQ(p[QStringLiteral("caminho")].toString(), QStringLiteral("/v1/WsREINFConsultas/ConsultasReinf.svc"));
        EXPECT_EQ(p[QStringLiteral("acao")].toString(), QStringLiteral("\"http://sped.teste/wsreinf/ConsultasReinf/") + op + QLatin1Char('"'));
        EXPECT_EQ(p[QStringLiteral("corpo")].toString(),
                  kSoapAbre + QStringLiteral("<v1:") + op + QLatin1Char('>') + QLatin1String(k.campos)
                      + QStringLiteral("<v1:numeroProtocoloFechamento>1.2.3</v1:numeroProtocoloFechamento></v1:") + op
                      + QLatin1Char('>') + kSoapFecha);
        EXPECT_EQ(c.R5011Return->evtTotalContrib.Id, QStringLiteral("ID9011"));
        EXPECT_TRUE(arquivosSalvos().contains(QStringLiteral("ID9011-R5011.xml")));
    }
}

TEST_F(EnvioReinf, ConsultarAvisaSchemasIndisponiveis)
{
    const QString ocorrencia = QStringLiteral(
        "<regOcorrs><codResp>MS0030</codResp><dscResp>O XML está em desconformidade com o esquema XSD. O namespace "
        "informado no documento XML não é um namespace reconhecido</dscResp></regOcorrs>");
    const QString resposta = QStringLiteral(
        "<Reinf><retornoLoteEventosAssincrono><status><cdResposta>3</cdResposta></status><retornoEventos><evento id=\"IDX\">"
        "<Reinf><evtTotalContrib id=\"IDX\"><ideRecRetorno><ideStatus><cdRetorno>1</cdRetorno>")
                             + ocorrencia
                             + QStringLiteral("</ideStatus></ideRecRetorno></evtTotalContrib></Reinf></evento>"
                                              "</retornoEventos></retornoLoteEventosAssincrono></Reinf>");
    const QString aviso = QStringLiteral("Atenção: Os schemas da versão 2_01_02 ainda não estão diponíveis ou foram "
                                         "descontinuados do ambiente utilizado");
    TConsultar &c = reinf.Services.Consultar;

    reinf.Configuracoes.Geral.ExibirErroSchema = false;
    responde(200, resposta);
    try {
        c.Execute();
        ADD_FAILURE() << "the schema answer was not raised";
    } catch (const EKdxDFeException &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("\r\n") + aviso);
    }

    // Shown instead, through the hook the form sets, when asked to.
    reinf.Configuracoes.Geral.ExibirErroSchema = true;
    reinf.Configuracoes.WebServices.Visualizar = true;
    QStringList exibidas;
    reinf.OnExibirMensagem = [&](const QString &texto) { exibidas.append(texto); };
    EXPECT_TRUE(c.Execute());
    EXPECT_TRUE(exibidas.contains(aviso));

    // Three of the four texts are an ordinary answer.
    exibidas.clear();
    responde(200, QString(resposta).remove(QStringLiteral("<codResp>MS0030</codResp>")));
    EXPECT_TRUE(c.Execute());
    EXPECT_FALSE(exibidas.contains(aviso));
}

TEST_F(EnvioReinf, ConsultarReciboEvento)
{
    TConsultarReciboEvento &c = reinf.Services.ConsultarReciboEvento;
    c.EventType = teR2099;
    c.EventNumber = QStringLiteral("2099");
    c.perApur = QStringLiteral("2024-02");
    responde(200, fixture("consulta-recibos.xml"));
    ASSERT_TRUE(c.Execute());
    EXPECT_EQ(pedido()[QStringLiteral("metodo")].toString(), QStringLiteral("GET"));
    EXPECT_EQ(pedido()[QStringLiteral("caminho")].toString(), QStringLiteral("/consulta/reciboevento/R2099/1/12345678/2024-02"));
    EXPECT_EQ(c.R9011Return->evtTotalContrib.RetornoEventos.Count(), 3);
    EXPECT_EQ(arquivosSalvos(), (QStringList{QStringLiteral("2024-02-R2099-con.xml"), QStringLiteral("2024-02-R2099-ped-con.xml")}));

    reinf.Configuracoes.Geral.VersaoDF = v1_05_01;
    reinf.Configuracoes.Geral.IdentarXML = false;
    responde(200, kSoapAbre + QStringLiteral("<ConsultaReciboEvento2099Response><ConsultaReciboEvento2099Result>")
                      + fixture("consulta-r9011-totais.xml")
                      + QStringLiteral("</ConsultaReciboEvento2099Result></ConsultaReciboEvento2099Response>") + kSoapFecha);
    ASSERT_TRUE(c.Execute());
    const QJsonObject p = pedido();
    EXPECT_EQ(p[QStringLiteral("acao")].toString(), QStringLiteral("\"http://sped.teste/wsreinf/ConsultasReinf/ConsultaReciboEvento2099\""));
    EXPECT_EQ(p[QStringLiteral("corpo")].toString(),
              kSoapAbre + QStringLiteral("<v1:ConsultaReciboEvento2099><v1:tipoEvento>2099</v1:tipoEvento><v1:tpInsc>1</v1:tpInsc>"
                                         "<v1:nrInsc>12345678</v1:nrInsc><v1:perApur>2024-02</v1:perApur>"
                                         "</v1:ConsultaReciboEvento2099>") + kSoapFecha);
    EXPECT_EQ(c.R5011Return->evtTotalContrib.Id, QStringLiteral("ID9011"));
}
