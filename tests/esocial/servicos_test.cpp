#include "esocial/component/KdxeSocial.h"
#include "platform/cert/CertificateStore.h"
#include "platform/sys/Clock.h"

#include "tests/esocial/apoio_esocial.h"
#include "tests/esocial/apoio_retornos.h"
#include "tests/esocial/eventos_exemplo.h"
#include "tests/platform/net/ServicoHttpsFalso.h"
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace kx::esocial;

namespace teste_servicos {

const QString kSoapLote = QStringLiteral(
    "<soap:Envelope  xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"  "
    "xmlns:v1=\"http://www.esocial.gov.br/schema/lote/eventos/envio/v1_1_1\"><soap:Body>");

// The government's eSocial services played on 127.0.0.1, named through a
// services file; the employer 12.345.678/0001-90 in restricted production.
class ServicoseSocial : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kxtest::iniciaServicoFalso(servidor, pasta.path(), cert.certificadoPem()))
            << servidor.log().toStdString();
        const QString host = QStringLiteral("https://127.0.0.1:%1").arg(servidor.port());
        ASSERT_TRUE(kxtest::writeFile(servicos(), QStringLiteral("[eSocial_H]\n"
                                                                 "EnviarLoteEventos=%1/h/envio\n"
                                                                 "ConsultarLoteEventos=%1/h/consulta\n"
                                                                 "ConsultarIdentificadoresEventos=%1/h/identificadores\n"
                                                                 "DownloadEventos=%1/h/download\n"
                                                                 "[eSocial_P]\n"
                                                                 "EnviarLoteEventos=%1/p/envio\n")
                                                      .arg(host)
                                                      .toUtf8()));
        TConfiguracoeseSocial &c = comp.Configuracoes;
        c.Geral.VersaoDF = veS01_02_00;
        c.Geral.IdEmpregador = teste::kCnpjExemplo;
        c.Geral.IdTransmissor = teste::kCnpjExemplo;
        c.Arquivos.setPathSchemas(kx::test::fixturesDir() + QStringLiteral("/esocial/schemas"));
        c.Arquivos.setPathSalvar(saida());
        c.Arquivos.setIniServicos(servicos());
        c.Arquivos.PatheSocial = pasta.filePath(QStringLiteral("eventos"));
        comp.CaFile = pasta.filePath(QStringLiteral("ca.pem"));
        kx::cert::LoadedCertificate carregado;
        QString erro;
        ASSERT_TRUE(kx::cert::openPkcs12(cert.pkcs12("senha-teste"), QStringLiteral("senha-teste"), &carregado, &erro))
            << erro.toStdString();
        comp.SSL.setCertificado(carregado);
        QObject::connect(&comp, &TKdxeSocial::OnStatusChange, [this] { estados.append(comp.Status()); });
        QObject::connect(&comp, &TKdxeSocial::OnTransmissaoEventos,
                         [this](const QString &, TeSocialEventos tipo) { mensagens.append(tipo); });
    }

    QString servicos() const { return pasta.filePath(QStringLiteral("servicos.ini")); }
    QString saida() const { return pasta.filePath(QStringLiteral("saida")); }
    QStringList salvos() const { return QDir(saida()).entryList(QDir::Files, QDir::Name); }

    void responde(int status, const QString &corpo, double espera = 0, const char *tipo = "text/xml")
    {
        ASSERT_TRUE(kxtest::respostaDoServicoFalso(pasta.path(), status, corpo, espera, tipo));
    }
    QJsonObject pedido() const { return kxtest::pedidoAoServicoFalso(pasta.path()); }

    // The employer's S-1000, signed.
    void umEvento()
    {
        teste::exemploEmpregador(comp.Eventos.Iniciais.S1000.Add().evtInfoEmpregador, 1);
        comp.Eventos.GenerateSignValidate();
    }

    QString falha(const std::function<void()> &chamada)
    {
        try {
            chamada();
        } catch (const EKdxException &e) {
            return e.mensagem();
        }
        return QString();
    }

    static QString respostaDoEnvio(const QString &retorno)
    {
        return QStringLiteral("<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
                              "<EnviarLoteEventosResponse xmlns=\"http://www.esocial.gov.br/servicos/empregador/lote/"
                              "eventos/envio/v1_1_0\"><EnviarLoteEventosResult>")
               + retorno + QStringLiteral("</EnviarLoteEventosResult></EnviarLoteEventosResponse></s:Body></s:Envelope>");
    }

    kx::clock::FixedClock relogio{QDateTime(QDate(2024, 3, 18), QTime(14, 30, 5))};
    QTemporaryDir pasta;
    kx::test::CertificadoTeste cert;
    kxtest::PythonServer servidor;
    TKdxeSocial comp;
    QList<TeSocialStatus> estados;
    QList<TeSocialEventos> mensagens;
};

const QString kRetornoAceito = QStringLiteral(
    "<eSocial xmlns=\"http://www.esocial.gov.br/schema/lote/eventos/envio/retornoEnvio/v1_1_0\">"
    "<retornoEnvioLoteEventos><ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
    "<ideTransmissor><tpInsc>1</tpInsc><nrInsc>12345678000190</nrInsc></ideTransmissor>"
    "<status><cdResposta>201</cdResposta><descResposta>Lote Recebido com Sucesso.</descResposta></status>"
    "<dadosRecepcaoLote><dhRecepcao>2024-03-18T14:30:07</dhRecepcao><versaoAplicativoRecepcao>1.1.0"
    "</versaoAplicativoRecepcao><protocoloEnvio>1.2.202403.0000000000000012345</protocoloEnvio></dadosRecepcaoLote>"
    "</retornoEnvioLoteEventos></eSocial>");

TEST_F(ServicoseSocial, EnvioDoLotePorInteiroEArquivosDoMesmoSegundo)
{
    umEvento();
    responde(200, respostaDoEnvio(kRetornoAceito.toHtmlEscaped()));
    ASSERT_TRUE(comp.SendLot(1));

    const QJsonObject p = pedido();
    const QByteArray lote = comp.WebServices.EnvioLote.Lote.Xml;
    ASSERT_FALSE(lote.isEmpty());
    EXPECT_EQ(p[QStringLiteral("caminho")].toString(), QStringLiteral("/h/envio"));
    EXPECT_EQ(p[QStringLiteral("tipo")].toString(), QStringLiteral("text/xml"));
    EXPECT_EQ(p[QStringLiteral("acao")].toString(),
              QStringLiteral("\"http://www.esocial.gov.br/servicos/empregador/lote/eventos/envio/v1_1_0/"
                             "ServicoEnviarLoteEventos/EnviarLoteEventos\""));
    EXPECT_EQ(p[QStringLiteral("titular")].toString(), QStringLiteral("EMPRESA TESTE LTDA:12345678000190"));
    EXPECT_EQ(p[QStringLiteral("corpo")].toString(),
              kSoapLote + QStringLiteral("<v1:EnviarLoteEventos><v1:loteEventos>") + QString::fromUtf8(lote)
                  + QStringLiteral("</v1:loteEventos></v1:EnviarLoteEventos></soap:Body></soap:Envelope>"));
    EXPECT_EQ(comp.WebServices.EnvioLote.ResultXml, kRetornoAceito);
    EXPECT_EQ(comp.WebServices.EnvioLote.RetEnvioLote->status.cdResposta, 201);
    EXPECT_EQ(comp.WebServices.EnvioLote.RetEnvioLote->dadosRecepcaoLote.protocoloEnvio,
              QStringLiteral("1.2.202403.0000000000000012345"));
    EXPECT_EQ(comp.WebServices.EnvioLote.LogText(),
              QStringLiteral("Versão Layout: v_S_01_02_00 \r\nAmbiente: 2 \r\nVersão Aplicativo: 1.1.0 \r\n"
                             "Status Código: 201 \r\nStatus Descrição: Lote Recebido com Sucesso. \r\n"
                             "Recebimento: 18/03/2024 14:30:07 \r\n"));

    // yymmddhhnnss; a second send in the same second keeps the first pair.
    comp.Eventos.ClearAll();
    umEvento();
    responde(200, respostaDoEnvio(kRetornoAceito.toHtmlEscaped()));
    ASSERT_TRUE(comp.SendLot(1));
    EXPECT_EQ(salvos(), (QStringList{QStringLiteral("240318143005-1-env-lot.xml"), QStringLiteral("240318143005-1-rec.xml"),
                                     QStringLiteral("240318143005-env-lot.xml"), QStringLiteral("240318143005-rec.xml")}));
    EXPECT_EQ(kxtest::readFile(saida() + QStringLiteral("/240318143005-rec.xml")),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + kRetornoAceito.toUtf8());
    EXPECT_EQ(kxtest::readFile(saida() + QStringLiteral("/240318143005-env-lot.xml")),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + lote);

    EXPECT_EQ(estados, (QList<TeSocialStatus>{ssSendingLot, ssIdle, ssSendingLot, ssIdle}));
    EXPECT_EQ(mensagens, (QList<TeSocialEventos>{eseEnvioLote, eseRetornoLote, eseEnvioLote, eseRetornoLote}));
}

QString processamento()
{
    QFile f(kx::test::fixturesDir() + QStringLiteral("/esocial/returns/RetornoProcessamentoLote.xml"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QString respostaDaConsulta(const QString &retorno)
{
    return QStringLiteral("<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
                          "<ConsultarLoteEventosResponse><ConsultarLoteEventosResult>")
           + retorno.toHtmlEscaped()
           + QStringLiteral("</ConsultarLoteEventosResult></ConsultarLoteEventosResponse></s:Body></s:Envelope>");
}

TEST_F(ServicoseSocial, ConsultaDoLotePeloProtocolo)
{
    // Two events, the first with two totalisers.
    responde(200, respostaDaConsulta(processamento()));
    // With Visualizar on, the log of the answer is shown through the dialogs.
    comp.Configuracoes.WebServices.Visualizar = true;
    kx::test::ScriptedDialogs dialogos;
    kx::ui::DialogService *anterior = kx::ui::setDialogService(&dialogos);
    dialogos.answer(kx::ui::Button::Ok);
    const bool consultou = comp.QueryLot(QStringLiteral("1.2.202403.0000000000000012345"));
    kx::ui::setDialogService(anterior);
    ASSERT_TRUE(consultou);
    ASSERT_EQ(dialogos.shown().size(), 1);
    EXPECT_EQ(dialogos.shown().at(0).text,
              QStringLiteral("Versão Layout: v_S_01_02_00 \r\nAmbiente: 2 \r\nVersão Aplicativo: 1.5.0 \r\n"
                             "Status Código: 201 \r\nStatus Descrição: Lote processado com sucesso. \r\n"
                             "Recebimento: 15/03/2024 12:00:05 \r\n"));
    const QJsonObject p = pedido();
    EXPECT_EQ(p[QStringLiteral("caminho")].toString(), QStringLiteral("/h/consulta"));
    EXPECT_EQ(p[QStringLiteral("acao")].toString(),
              QStringLiteral("\"http://www.esocial.gov.br/servicos/empregador/lote/eventos/envio/consulta/"
                             "retornoProcessamento/v1_1_0/ServicoConsultarLoteEventos/ConsultarLoteEventos\""));
    const QString pedidoDaConsulta = QStringLiteral(
        "<eSocial xmlns=\"http://www.esocial.gov.br/schema/lote/eventos/envio/consulta/retornoProcessamento/v1_0_0\">"
        "<consultaLoteEventos><protocoloEnvio>1.2.202403.0000000000000012345</protocoloEnvio></consultaLoteEventos>"
        "</eSocial>");
    EXPECT_EQ(p[QStringLiteral("corpo")].toString(),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + kSoapLote
                  + QStringLiteral("<v1:ConsultarLoteEventos><v1:loteEventos>") + pedidoDaConsulta
                  + QStringLiteral("</v1:loteEventos></v1:ConsultarLoteEventos></soap:Body></soap:Envelope>"));
    EXPECT_TRUE(comp.WebServices.ConsultaLote.ResultXml.contains(
        QLatin1String("<protocoloEnvio>1.2.202403.0000000000000012345</protocoloEnvio>")));
    EXPECT_EQ(comp.WebServices.ConsultaLote.RetConsultaLote->status.cdResposta, 201);
    ASSERT_EQ(comp.WebServices.ConsultaLote.RetConsultaLote->retornoEventos.Count(), 2);
    const QString id = QStringLiteral("ID1123456780000002024031512000000001");
    EXPECT_EQ(salvos(), (QStringList{QStringLiteral("20240318143005-ped-sit.xml"), QStringLiteral("20240318143005-sit.xml"),
                                     id + QStringLiteral("-S5002.xml"), id + QStringLiteral("-S5011.xml")}));
    EXPECT_EQ(estados, (QList<TeSocialStatus>{ssQueryingLot, ssIdle}));

    // With the returned files' setting off, no totaliser is written.
    QDir(saida()).removeRecursively();
    comp.Configuracoes.Arquivos.Salvar = false;
    comp.Configuracoes.WebServices.Visualizar = false;
    responde(200, respostaDaConsulta(processamento()));
    ASSERT_TRUE(comp.QueryLot(QStringLiteral("1.2.202403.0000000000000012345")));
    EXPECT_EQ(salvos(), (QStringList{QStringLiteral("20240318143005-ped-sit.xml"), QStringLiteral("20240318143005-sit.xml")}));

    // An answer whose result is no lot return fails with the reader's reason.
    responde(200, respostaDaConsulta(QStringLiteral("<html>fora do ar</html>")));
    const QString erro = falha([&] { comp.QueryLot(QStringLiteral("1")); });
    EXPECT_TRUE(erro.startsWith(QStringLiteral("\r\nA resposta do eSocial não pôde ser lida (HTTP 200): ")))
        << erro.toStdString();
    EXPECT_GT(erro.size(), 60);
}

TEST_F(ServicoseSocial, FalhasTerminamOciosasComOAvisoCerto)
{
    const QString servico = QStringLiteral("WebService:  http://www.esocial.gov.br/servicos/empregador/lote/eventos/"
                                           "envio/v1_1_0/ServicoEnviarLoteEventos/EnviarLoteEventos\r\n"
                                           "- Inativo ou Inoperante tente novamente.\r\n");
    const QString enviado = QStringLiteral("O pedido já tinha sido enviado quando a comunicação falhou");
    struct Caso {
        const char *nome;
        std::function<void()> prepara;
        QString inicio;    // the message starts so
        QString contem;    // and holds this
        bool chegou;       // the service saw the request
    };
    const Caso casos[] = {
        {"serviços sem a seção", [&] { kxtest::writeFile(servicos(), "[eSocial_P]\nEnviarLoteEventos=https://127.0.0.1:1/\n"); },
         QStringLiteral("URL não definida para: TEnvioLote"), QString(), false},
        {"resposta depois do tempo", [&] {
             comp.Configuracoes.WebServices.TimeOut = 1000;
             // curl measures the silence over its last seconds, the upload included.
             responde(200, respostaDoEnvio(kRetornoAceito.toHtmlEscaped()), 12);
         },
         servico, enviado, true},
        {"página HTML", [&] { responde(200, QStringLiteral("<html><body>Servi&ccedil;o indispon&iacute;vel</body></html>"), 0, "text/html"); },
         servico + QStringLiteral("A resposta do eSocial não pôde ser lida (HTTP 200)"),
         QStringLiteral("<html><body>Servi&ccedil;o indispon&iacute;vel</body></html>"), true},
        {"falha HTTP", [&] { responde(500, QStringLiteral("<s:Envelope><s:Body><s:Fault>falhou</s:Fault></s:Body></s:Envelope>")); },
         servico + QStringLiteral("Erro Interno: 0\r\nErro HTTP: 500\r\n"), QStringLiteral("<s:Fault>falhou</s:Fault>"), true},
        {"porta fechada", [&] {
             kxtest::writeFile(servicos(), QStringLiteral("[eSocial_H]\nEnviarLoteEventos=https://127.0.0.1:%1/\n")
                                               .arg(kxtest::freeLoopbackPort()).toUtf8());
         },
         servico, QString(), false},
    };
    const QByteArray lista = kxtest::readFile(servicos());
    for (const Caso &c : casos) {
        kxtest::writeFile(servicos(), lista);
        comp.Configuracoes.WebServices.TimeOut = 60000;
        responde(200, respostaDoEnvio(kRetornoAceito.toHtmlEscaped()));
        c.prepara();
        TKdxeSocial outro; // the services list is read once per component
        outro.Configuracoes = comp.Configuracoes;
        outro.CaFile = comp.CaFile;
        outro.SSL.setCertificado(comp.SSL.Certificado());
        int mudancas = 0;
        QObject::connect(&outro, &TKdxeSocial::OnStatusChange, [&] { ++mudancas; });
        teste::exemploEmpregador(outro.Eventos.Iniciais.S1000.Add().evtInfoEmpregador, 1);
        outro.Eventos.GenerateSignValidate();
        const QString erro = falha([&] { outro.SendLot(1); });
        EXPECT_TRUE(erro.startsWith(c.inicio)) << c.nome << ": " << erro.toStdString();
        EXPECT_TRUE(erro.contains(c.contem)) << c.nome << ": " << erro.toStdString();
        if (c.contem != enviado)
            EXPECT_FALSE(erro.contains(enviado)) << c.nome;
        EXPECT_EQ(!pedido().isEmpty(), c.chegou) << c.nome;
        EXPECT_EQ(outro.Status(), ssIdle) << c.nome;
        EXPECT_EQ(mudancas, 2) << c.nome;
    }

    // An expired certificate sends nothing.
    kxtest::writeFile(servicos(), lista);
    comp.Configuracoes.WebServices.TimeOut = 60000;
    responde(200, respostaDoEnvio(kRetornoAceito.toHtmlEscaped()));
    const QDateTime validade = comp.SSL.Certificado().info.validTo;
    kx::clock::FixedClock depois(validade.addDays(1));
    teste::exemploEmpregador(comp.Eventos.Iniciais.S1000.Add().evtInfoEmpregador, 1);
    comp.Eventos.GenerateSignValidate();
    EXPECT_EQ(falha([&] { comp.SendLot(1); }),
              servico + QStringLiteral("Data de Validade do Certificado já expirou: ")
                  + validade.toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_TRUE(pedido().isEmpty());
    EXPECT_EQ(comp.Status(), ssIdle);
}

TEST_F(ServicoseSocial, LoteRecusadoNaoSaiDaMesa)
{
    // A group that is not the events', 51 events, and a lot the schema
    // refuses with schema errors not to be shown: nothing is posted.
    umEvento();
    responde(200, respostaDoEnvio(kRetornoAceito.toHtmlEscaped()));
    EXPECT_TRUE(falha([&] { comp.SendLot(2); }).startsWith(QStringLiteral("O lote do grupo 2")));
    EXPECT_TRUE(pedido().isEmpty());

    comp.Eventos.ClearAll();
    for (int i = 1; i <= 51; ++i)
        teste::exemploRemuneracao(comp.Eventos.Periodicos.S1200.Add().evtRemun, i, QStringLiteral("12345678909"),
                                  QString::number(i), 1);
    comp.Eventos.Generate();
    EXPECT_EQ(falha([&] { comp.SendLot(3); }), QStringLiteral("O lote tem 51 eventos e o eSocial aceita no máximo 50 por lote."));
    EXPECT_TRUE(pedido().isEmpty());

    comp.Eventos.ClearAll();
    umEvento();
    comp.Configuracoes.Geral.ExibirErroSchema = false;
    comp.Configuracoes.Geral.IdEmpregador = QStringLiteral("123");
    EXPECT_TRUE(falha([&] { comp.SendLot(1); }).startsWith(QStringLiteral("Houve erro na validação do Lote: ")));
    EXPECT_TRUE(pedido().isEmpty());
    EXPECT_TRUE(salvos().isEmpty());
    EXPECT_EQ(comp.Status(), ssIdle);
}

TEST_F(ServicoseSocial, AmbienteDosEnderecos)
{
    // A fresh component: restricted production, from the built-in list.
    TKdxeSocial novo;
    double versao = 0;
    QString url;
    novo.GetURL(seEnviarLoteEventos, versao, url);
    EXPECT_EQ(url, QStringLiteral("https://webservices.producaorestrita.esocial.gov.br/servicos/empregador/"
                                  "enviarloteeventos/WsEnviarLoteEventos.svc"));
    EXPECT_DOUBLE_EQ(versao, 10.1);
    EXPECT_EQ(TpAmbToStr(novo.Configuracoes.WebServices.Ambiente), QStringLiteral("2"));
    const struct {
        TServicoeSocial servico;
        const char *caminho;
    } caminhos[] = {
        {seConsultarLoteEventos, "/servicos/empregador/consultarloteeventos/WsConsultarLoteEventos.svc"},
        {seConsultarIdentificadoresEventos, "/servicos/empregador/dwlcirurgico/WsConsultarIdentificadoresEventos.svc"},
        {seDownloadEventos, "/servicos/empregador/dwlcirurgico/WsSolicitarDownloadEventos.svc"},
    };
    for (const auto &c : caminhos) {
        novo.GetURL(c.servico, versao, url);
        EXPECT_EQ(url, QStringLiteral("https://webservices.producaorestrita.esocial.gov.br") + QLatin1String(c.caminho));
    }

    // Production only when chosen.
    TKdxeSocial producao;
    producao.Configuracoes.WebServices.Ambiente = taProducao;
    producao.GetURL(seEnviarLoteEventos, versao, url);
    EXPECT_EQ(url, QStringLiteral("https://webservices.envio.esocial.gov.br/servicos/empregador/enviarloteeventos/"
                                  "WsEnviarLoteEventos.svc"));

    // A services file replaces the list; the settings' text replaces both.
    comp.GetURL(seEnviarLoteEventos, versao, url);
    EXPECT_EQ(url, QStringLiteral("https://127.0.0.1:%1/h/envio").arg(servidor.port()));
    EXPECT_DOUBLE_EQ(versao, 10.2);
    TKdxeSocial params;
    params.Configuracoes.Arquivos.setIniServicos(servicos());
    params.Configuracoes.WebServices.Params = QStringLiteral("[eSocial_H]\nEnviarLoteEventos=https://127.0.0.1:9/x\n");
    params.GetURL(seEnviarLoteEventos, versao, url);
    EXPECT_EQ(url, QStringLiteral("https://127.0.0.1:9/x"));
    params.GetURL(seConsultarLoteEventos, versao, url);
    EXPECT_EQ(url, QString());
}

TEST_F(ServicoseSocial, DownloadAssinadoEValidado)
{
    TDownloadEventos &d = comp.WebServices.DownloadEventos;
    responde(200, QStringLiteral("<s:Envelope><s:Body><SolicitarDownloadEventosResponse><SolicitarDownloadEventosResult>"
                                 "<eSocial><download><status><cdResposta>201</cdResposta><descResposta>ok</descResposta>"
                                 "</status></download></eSocial></SolicitarDownloadEventosResult>"
                                 "</SolicitarDownloadEventosResponse></s:Body></s:Envelope>"));
    d.Empregador = teste::kCnpjExemplo;
    d.IdDownload = QStringLiteral("ID1123456780000002024031814300000001");
    d.nrRec = QStringLiteral("1.1.0000000000000000001");
    ASSERT_TRUE(d.Execute());
    EXPECT_EQ(d.Empregador, QStringLiteral("12345678"));
    const QString corpo = pedido()[QStringLiteral("corpo")].toString();
    const QString solicitacao = ConteudoDoElemento(corpo, QStringLiteral("solicitacao"));
    EXPECT_TRUE(solicitacao.startsWith(QStringLiteral(
        "<eSocial xmlns=\"http://www.esocial.gov.br/schema/download/solicitacao/id/v1_0_0\"><download><ideEmpregador>"
        "<tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador><solicDownloadEvtsPorId>"
        "<id>ID1123456780000002024031814300000001</id></solicDownloadEvtsPorId></download><Signature")))
        << solicitacao.toStdString();
    EXPECT_FALSE(solicitacao.contains(QLatin1String("nrRec")));
    EXPECT_EQ(kx::test::verificaAssinaturaXml(solicitacao.toUtf8(), cert), QString());
    EXPECT_EQ(pedido()[QStringLiteral("acao")].toString(),
              QStringLiteral("\"http://www.esocial.gov.br/servicos/empregador/download/solicitacao/v1_0_0/"
                             "ServicoSolicitarDownloadEventos/SolicitarDownloadEventos\""));
    EXPECT_TRUE(corpo.contains(QLatin1String("<soap:Body><v1:SolicitarDownloadEventos><v1:solicitacao><eSocial")));

    // By receipt with a CPF: type 2 and the whole number. Each file of the
    // answer is saved under its receipt, else its Id.
    const QString evento = QStringLiteral(
        "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtAdmissao/v_S_01_02_00\"><evtAdmissao Id=\"ID1\"/></eSocial>");
    const QString recibo = QStringLiteral(
        "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/retornoEvento/v1_2_1\"><retornoEvento Id=\"R1\"/></eSocial>");
    const QString retorno =
        QStringLiteral("<eSocial xmlns=\"http://www.esocial.gov.br/schema/download/solicitacao/retorno/v1_0_0\"><download>"
                       "<status><cdResposta>201</cdResposta><descResposta>Solicitação processada.</descResposta></status>"
                       "<retornoSolicDownloadEvts><arquivos>"
                       "<arquivo><status><cdResposta>201</cdResposta><descResposta>ok</descResposta></status>"
                       "<evt Id=\"ID1123456780000002024031512000000001\">%1</evt>"
                       "<rec nrRec=\"1.1.0000000000000000001\">%2</rec></arquivo>"
                       "<arquivo><status><cdResposta>201</cdResposta><descResposta>ok</descResposta></status>"
                       "<evt Id=\"ID1123456780000002024031512000000002\">%1</evt></arquivo>"
                       "</arquivos></retornoSolicDownloadEvts></download></eSocial>")
            .arg(evento, recibo);
    ASSERT_EQ(teste::errosNoSchema(retorno, QStringLiteral("RetornoSolicitacaoDownloadEventos-v1_0_0.xsd")), QStringList());
    responde(200, QStringLiteral("<SolicitarDownloadEventosResult>") + retorno.toHtmlEscaped()
                      + QStringLiteral("</SolicitarDownloadEventosResult>"));
    d.Clear();
    d.Empregador = QStringLiteral("12345678909");
    d.IdDownload.clear();
    ASSERT_TRUE(d.Execute());
    EXPECT_TRUE(pedido()[QStringLiteral("corpo")].toString().contains(QLatin1String(
        "/schema/download/solicitacao/nrRecibo/v1_0_0\"><download><ideEmpregador><tpInsc>2</tpInsc>"
        "<nrInsc>12345678909</nrInsc></ideEmpregador><solicDownloadEventosPorNrRecibo>"
        "<nrRec>1.1.0000000000000000001</nrRec></solicDownloadEventosPorNrRecibo>")));
    ASSERT_EQ(d.RetDownloadEvt->arquivos.Count(), 2);
    EXPECT_EQ(salvos(), (QStringList{QStringLiteral("1.1.0000000000000000001-down.xml"),
                                     QStringLiteral("20240318143005-1-dow.xml"), QStringLiteral("20240318143005-1-ped-dow.xml"),
                                     QStringLiteral("20240318143005-dow.xml"), QStringLiteral("20240318143005-ped-dow.xml"),
                                     QStringLiteral("ID1123456780000002024031512000000002-down.xml")}));
    const QByteArray declaracao = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    EXPECT_EQ(kxtest::readFile(saida() + QStringLiteral("/1.1.0000000000000000001-down.xml")), declaracao + recibo.toUtf8());
    EXPECT_EQ(kxtest::readFile(saida() + QStringLiteral("/ID1123456780000002024031512000000002-down.xml")),
              declaracao + evento.toUtf8());
    EXPECT_EQ(d.LogText(), QStringLiteral("Versão Layout: v_S_01_02_00 \r\nAmbiente: 2 \r\nStatus Código: 201 \r\n"
                                          "Status Descrição: Solicitação processada. \r\n"));

    // An answer that is no download return fails with the reader's reason.
    responde(200, QStringLiteral("<SolicitarDownloadEventosResult>&lt;html&gt;fora do ar&lt;/html&gt;"
                                 "</SolicitarDownloadEventosResult>"));
    const QString ilegivel = falha([&] { d.Execute(); });
    EXPECT_TRUE(ilegivel.contains(QStringLiteral("Elemento raiz download não encontrado."))) << ilegivel.toStdString();
    EXPECT_TRUE(ilegivel.contains(QLatin1String("&lt;html&gt;fora do ar"))) << ilegivel.toStdString();

    // A request the schema refuses is never posted.
    responde(200, QString());
    d.Empregador = QStringLiteral("123");
    EXPECT_FALSE(falha([&] { d.Execute(); }).isEmpty());
    EXPECT_TRUE(pedido().isEmpty());
    EXPECT_EQ(comp.Status(), ssIdle);
}

QString respostaDeIdentificadores(const QString &retorno)
{
    return QStringLiteral("<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
                          "<ConsultarIdentificadoresEventosResponse><ConsultarIdentificadoresEventosResult>")
           + retorno.toHtmlEscaped()
           + QStringLiteral("</ConsultarIdentificadoresEventosResult></ConsultarIdentificadoresEventosResponse>"
                            "</s:Body></s:Envelope>");
}

TEST_F(ServicoseSocial, ConsultaDeIdentificadoresUmArquivoPorIdentificador)
{
    const QStringList ids = {QStringLiteral("ID1123456780000002024020510000000001"),
                             QStringLiteral("ID1123456780000002024020510000000002"),
                             QStringLiteral("ID1123456780000002024020510000000003")};
    QString lista;
    for (int i = 0; i < ids.size(); ++i)
        lista += QStringLiteral("<identificadorEvt><id>%1</id><nrRec>1.1.000000000000000000%2</nrRec></identificadorEvt>")
                     .arg(ids[i])
                     .arg(i + 1);
    const QString retorno = QStringLiteral(
        "<eSocial xmlns=\"http://www.esocial.gov.br/schema/consulta/identificadores-eventos/retorno/v1_0_0\">"
        "<retornoConsultaIdentificadoresEvts><status><cdResposta>201</cdResposta>"
        "<descResposta>Consulta realizada.</descResposta></status><retornoIdentificadoresEvts>"
        "<qtdeTotEvtsConsulta>3</qtdeTotEvtsConsulta><dhUltimoEvtRetornado>2024-02-05T10:00:00</dhUltimoEvtRetornado>"
        "<identificadoresEvts>%1</identificadoresEvts></retornoIdentificadoresEvts>"
        "</retornoConsultaIdentificadoresEvts></eSocial>")
                                .arg(lista);
    ASSERT_EQ(teste::errosNoSchema(retorno, QStringLiteral("RetornoConsultaIdentificadoresEventos-v1_0_0.xsd")),
              QStringList());

    // The employer's S-1200 of February 2024, the employer by its CNPJ.
    TConsultaIdentEventos &c = comp.WebServices.ConsultaIdentEventos;
    c.TipoConsulta = 0;
    c.Empregador = teste::kCnpjExemplo;
    c.tpEvt = teS1200;
    c.perApur = QDate(2024, 2, 1);
    responde(200, respostaDeIdentificadores(retorno));
    ASSERT_TRUE(c.Execute());

    const QJsonObject p = pedido();
    EXPECT_EQ(p[QStringLiteral("caminho")].toString(), QStringLiteral("/h/identificadores"));
    EXPECT_EQ(p[QStringLiteral("acao")].toString(),
              QStringLiteral("\"http://www.esocial.gov.br/servicos/empregador/consulta/identificadores-eventos/v1_0_0/"
                             "ServicoConsultarIdentificadoresEventos/ConsultarIdentificadoresEventos\""));
    const QString corpo = p[QStringLiteral("corpo")].toString();
    EXPECT_TRUE(corpo.startsWith(QStringLiteral(
        "<soap:Envelope  xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"  xmlns:v1=\"http://www.esocial.gov.br/"
        "servicos/empregador/consulta/identificadores-eventos/v1_0_0\"><soap:Body><v1:ConsultarIdentificadoresEventos>"
        "<v1:consultaEventos><eSocial xmlns=\"http://www.esocial.gov.br/schema/consulta/identificadores-eventos/"
        "empregador/v1_0_0\"><consultaIdentificadoresEvts><ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc>"
        "</ideEmpregador><consultaEvtsEmpregador><tpEvt>S-1200</tpEvt><perApur>2024-02</perApur>"
        "</consultaEvtsEmpregador></consultaIdentificadoresEvts><Signature")))
        << corpo.toStdString();
    EXPECT_TRUE(corpo.endsWith(QStringLiteral("</Signature></eSocial></v1:consultaEventos>"
                                              "</v1:ConsultarIdentificadoresEventos></soap:Body></soap:Envelope>")));
    const QString consulta = ConteudoDoElemento(corpo, QStringLiteral("consultaEventos"));
    EXPECT_EQ(kx::test::verificaAssinaturaXml(consulta.toUtf8(), cert), QString());
    EXPECT_EQ(teste::errosNoSchema(consulta, QStringLiteral("ConsultaIdentificadoresEventosEmpregador-v1_0_0.xsd")),
              QStringList());

    EXPECT_EQ(c.ResultXml, retorno);
    ASSERT_EQ(c.RetConsultaIdentEvt->retornoIdentificadoresEvts.Count(), 3);
    EXPECT_EQ(c.RetConsultaIdentEvt->retornoIdentificadoresEvts.Items(2).nrRec, QStringLiteral("1.1.0000000000000000003"));
    EXPECT_EQ(c.LogText(), QStringLiteral("Versão Layout: v_S_01_02_00 \r\nAmbiente: 2 \r\nStatus Código: 201 \r\n"
                                          "Status Descrição: Consulta realizada. \r\n"));
    // Three identifiers: the whole answer three times, under the kind,
    // employer and period joined after the first dash.
    const QString prefixo = QStringLiteral("S-1200-12345678000190-02-2024-20240318143005");
    const QString fim = QStringLiteral("-S-12001234567800019002-2024.xml");
    EXPECT_EQ(salvos(), (QStringList{ids[0] + fim, ids[1] + fim, ids[2] + fim, prefixo + QStringLiteral("-con.xml"),
                                     prefixo + QStringLiteral("-ped-con.xml")}));
    for (const QString &id : ids)
        EXPECT_EQ(kxtest::readFile(saida() + QLatin1Char('/') + id + fim),
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + retorno.toUtf8());
    EXPECT_EQ(estados, (QList<TeSocialStatus>{ssQueryingIdentifiers, ssIdle}));
    EXPECT_EQ(mensagens, (QList<TeSocialEventos>{eseEnvioConsultaIdentEvt, eseRetornoConsultaIdentEvt}));

    // A worker's events with the employer's CPF: type 2, the whole number,
    // both dates; with the returned files' setting off, no identifier file.
    QDir(saida()).removeRecursively();
    comp.Configuracoes.Arquivos.Salvar = false;
    c.TipoConsulta = 2;
    c.Empregador = QStringLiteral("12345678909");
    c.tpEvt = teS2200;
    c.perApur = QDate();
    c.cpfTrab = QStringLiteral("11144477735");
    c.dtIni = QDateTime(QDate(2024, 2, 1), QTime(0, 0));
    c.dtFim = QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59));
    responde(200, respostaDeIdentificadores(retorno));
    ASSERT_TRUE(c.Execute());
    const QString doTrabalhador = ConteudoDoElemento(pedido()[QStringLiteral("corpo")].toString(), QStringLiteral("consultaEventos"));
    EXPECT_TRUE(doTrabalhador.startsWith(QStringLiteral(
        "<eSocial xmlns=\"http://www.esocial.gov.br/schema/consulta/identificadores-eventos/trabalhador/v1_0_0\">"
        "<consultaIdentificadoresEvts><ideEmpregador><tpInsc>2</tpInsc><nrInsc>12345678909</nrInsc></ideEmpregador>"
        "<consultaEvtsTrabalhador><cpfTrab>11144477735</cpfTrab><dtIni>2024-02-01T00:00:00</dtIni>"
        "<dtFim>2024-02-29T23:59:59</dtFim></consultaEvtsTrabalhador></consultaIdentificadoresEvts><Signature")))
        << doTrabalhador.toStdString();
    EXPECT_EQ(teste::errosNoSchema(doTrabalhador, QStringLiteral("ConsultaIdentificadoresEventosTrabalhador-v1_0_0.xsd")),
              QStringList());
    EXPECT_EQ(salvos(), (QStringList{QStringLiteral("S-2200-12345678909--20240318143005-con.xml"),
                                     QStringLiteral("S-2200-12345678909--20240318143005-ped-con.xml")}));

    // A request the schema refuses is never posted; an answer that is no
    // identifier return fails with the reader's reason.
    c.cpfTrab = QStringLiteral("111");
    responde(200, respostaDeIdentificadores(retorno));
    EXPECT_FALSE(falha([&] { c.Execute(); }).isEmpty());
    EXPECT_TRUE(pedido().isEmpty());
    c.cpfTrab = QStringLiteral("11144477735");
    responde(200, respostaDeIdentificadores(QStringLiteral("<html>fora do ar</html>")));
    const QString ilegivel = falha([&] { c.Execute(); });
    EXPECT_TRUE(ilegivel.contains(QStringLiteral("Elemento raiz retornoConsultaIdentificadoresEvts não encontrado.")))
        << ilegivel.toStdString();
    EXPECT_EQ(comp.Status(), ssIdle);
}

} // namespace teste_servicos
