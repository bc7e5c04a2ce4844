#include "esocial/returns/ConsultaIdentEvt.h"

#include "tests/esocial/apoio_retornos.h"

#include <gtest/gtest.h>

using namespace kx::esocial;
using kx::esocial::teste::errosNoSchema;

namespace {

const QString kNsConsulta = QStringLiteral("http://www.esocial.gov.br/schema/consulta/identificadores-eventos/");

// The service signs the request before sending it; a signature of the
// right shape stands in for that step before the schema sees it.
QString comAssinatura(QString xml)
{
    return xml.replace(QStringLiteral("</eSocial>"),
                       QStringLiteral("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
                                      "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>"
                                      "<SignatureMethod Algorithm=\"http://www.w3.org/2001/04/xmldsig-more#rsa-sha256\"/>"
                                      "<Reference URI=\"\"><DigestMethod Algorithm=\"http://www.w3.org/2001/04/xmlenc#sha256\"/>"
                                      "<DigestValue>AAAA</DigestValue></Reference></SignedInfo><SignatureValue>AAAA</SignatureValue>"
                                      "</Signature></eSocial>"));
}

QString identificadores(const QString &corpo)
{
    return QStringLiteral("<eSocial xmlns=\"http://www.esocial.gov.br/schema/consulta/identificadores-eventos/retorno/v1_0_0\">"
                          "<retornoConsultaIdentificadoresEvts>%1</retornoConsultaIdentificadoresEvts></eSocial>")
        .arg(corpo);
}

QString download(const QString &corpo)
{
    return QStringLiteral("<eSocial xmlns=\"http://www.esocial.gov.br/schema/download/solicitacao/retorno/v1_0_0\">"
                          "<download><status><cdResposta>201</cdResposta><descResposta>Sucesso.</descResposta></status>%1</download></eSocial>")
        .arg(corpo);
}

} // namespace

TEST(ConsultaIdentEvt, PedidoNasTresFormas)
{
    const QString empregador = QStringLiteral("<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678000195</nrInsc></ideEmpregador>");
    const struct {
        quint8 tipo;
        const char *caminho, *schema, *consulta;
    } casos[] = {
        {0, "empregador/v1_0_0", "ConsultaIdentificadoresEventosEmpregador-v1_0_0.xsd",
         "<consultaEvtsEmpregador><tpEvt>S-1200</tpEvt><perApur>2021-06</perApur></consultaEvtsEmpregador>"},
        {1, "tabela/v1_0_0", "ConsultaIdentificadoresEventosTabela-v1_0_0.xsd",
         "<consultaEvtsTabela><tpEvt>S-1010</tpEvt></consultaEvtsTabela>"},
        {2, "trabalhador/v1_0_0", "ConsultaIdentificadoresEventosTrabalhador-v1_0_0.xsd",
         "<consultaEvtsTrabalhador><cpfTrab>11144477735</cpfTrab><dtIni>2021-06-01T00:00:00</dtIni>"
         "<dtFim>2021-06-30T23:59:59</dtFim></consultaEvtsTrabalhador>"},
        {3, "empregador/v1_0_0", nullptr, ""},
    };
    for (const auto &c : casos) {
        TConsultaIdentEvt pedido;
        pedido.Namespace = kNsConsulta + QLatin1String(c.caminho);
        pedido.TipoConsulta = c.tipo;
        pedido.tpInsc = QStringLiteral("1");
        pedido.nrInsc = QStringLiteral("12345678000195");
        pedido.tpEvt = c.tipo == 0 ? teS1200 : teS1010;
        pedido.perApur = QStringLiteral("2021-06");
        pedido.cpfTrab = QStringLiteral("11144477735");
        if (c.tipo == 2) {
            pedido.dtIni = QDateTime(QDate(2021, 6, 1), QTime(0, 0));
            pedido.dtFim = QDateTime(QDate(2021, 6, 30), QTime(23, 59, 59));
        }
        EXPECT_TRUE(pedido.BuildXml()) << int(c.tipo) << pedido.Gerador.ListaDeAlertas.join(QLatin1Char('\n')).toStdString();
        const QString xml = pedido.Gerador.ArquivoFormatoXML;
        EXPECT_EQ(xml, QStringLiteral("<eSocial xmlns=\"%1\"><consultaIdentificadoresEvts>%2%3</consultaIdentificadoresEvts></eSocial>")
                           .arg(pedido.Namespace, empregador, QLatin1String(c.consulta)))
            << int(c.tipo);
        if (c.schema)
            EXPECT_EQ(errosNoSchema(comAssinatura(xml), QLatin1String(c.schema)), QStringList()) << int(c.tipo);

        // A second build gives the same document, not two.
        pedido.BuildXml();
        EXPECT_EQ(pedido.Gerador.ArquivoFormatoXML, xml);
    }

    // The employer by its CNPJ root is shorter than the layout's minimum:
    // the request is written, with the alert.
    TConsultaIdentEvt raiz;
    raiz.Namespace = kNsConsulta + QStringLiteral("empregador/v1_0_0");
    raiz.tpInsc = QStringLiteral("1");
    raiz.nrInsc = QStringLiteral("12345678");
    raiz.tpEvt = teS1200;
    raiz.perApur = QStringLiteral("2021-06");
    EXPECT_FALSE(raiz.BuildXml());
    EXPECT_EQ(raiz.Gerador.ListaDeAlertas.size(), 1);
    EXPECT_TRUE(raiz.Gerador.ArquivoFormatoXML.contains(QStringLiteral("<nrInsc>12345678</nrInsc>")));
}

TEST(RetornoConsultaIdentEvt, IdentificadoresDaConsulta)
{
    QString lista;
    for (int i = 1; i <= 50; ++i)
        lista += QStringLiteral("<identificadorEvt><id>ID%1</id><nrRec>1.1.%2</nrRec></identificadorEvt>")
                     .arg(QString::number(i).rightJustified(34, QLatin1Char('0')))
                     .arg(i);
    TRetConsultaIdentEvt r;
    r.Leitor.Arquivo = identificadores(
        QStringLiteral("<status><cdResposta>201</cdResposta><descResposta>Consulta realizada.</descResposta></status>"
                       "<retornoIdentificadoresEvts><qtdeTotEvtsConsulta>120</qtdeTotEvtsConsulta>"
                       "<dhUltimoEvtRetornado>2021-06-30T10:00:00</dhUltimoEvtRetornado>"
                       "<identificadoresEvts>%1</identificadoresEvts></retornoIdentificadoresEvts>")
            .arg(lista));
    ASSERT_EQ(errosNoSchema(r.Leitor.Arquivo, QStringLiteral("RetornoConsultaIdentificadoresEventos-v1_0_0.xsd")), QStringList());
    EXPECT_TRUE(r.ReadXml());
    EXPECT_EQ(r.status.cdResposta, 201);
    ASSERT_EQ(r.retornoIdentificadoresEvts.Count(), 50);
    EXPECT_EQ(r.retornoIdentificadoresEvts.qtdeTotEvtsConsulta, 120);
    EXPECT_EQ(r.retornoIdentificadoresEvts.dhUltimoEvtRetornado, QDate(2021, 6, 30));
    EXPECT_EQ(r.retornoIdentificadoresEvts.Items(0).nrRec, QStringLiteral("1.1.1"));
    EXPECT_EQ(r.retornoIdentificadoresEvts.Items(49).id, QStringLiteral("ID0000000000000000000000000000000050"));

    // A refused consultation: its status, no list.
    TRetConsultaIdentEvt recusada;
    recusada.Leitor.Arquivo = identificadores(QStringLiteral(
        "<status><cdResposta>401</cdResposta><descResposta>Consulta incorreta.</descResposta></status>"));
    EXPECT_TRUE(recusada.ReadXml());
    EXPECT_EQ(recusada.status.cdResposta, 401);
    EXPECT_EQ(recusada.status.descResposta, QStringLiteral("Consulta incorreta."));
    EXPECT_EQ(recusada.retornoIdentificadoresEvts.Count(), 0);

    TRetConsultaIdentEvt falha;
    falha.Leitor.Arquivo = QStringLiteral("<html><body>502 Bad Gateway</body></html>");
    EXPECT_FALSE(falha.ReadXml());
    EXPECT_EQ(falha.ErroLeitura, QStringLiteral("Elemento raiz retornoConsultaIdentificadoresEvts não encontrado."));
}

TEST(RetornoDownloadEvt, ArquivosDoDownload)
{
    const QString evento = QStringLiteral("<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtAdmissao/v_S_01_02_00\"><evtAdmissao Id=\"ID1\"/></eSocial>");
    const QString recibo = QStringLiteral("<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/retornoEvento/v1_2_1\"><retornoEvento Id=\"R1\"/></eSocial>");
    TRetDownloadEvt r;
    r.Leitor.Arquivo = download(QStringLiteral(
        "<retornoSolicDownloadEvts><arquivos>"
        "<arquivo><status><cdResposta>201</cdResposta><descResposta>ok</descResposta></status>"
        "<evt Id=\"ID1123456780000002021031512000000001\">%1</evt><rec nrRec=\"1.1.0000000000000000001\">%2</rec></arquivo>"
        "<arquivo><status><cdResposta>202</cdResposta><descResposta>so o evento</descResposta></status>"
        "<evt Id=\"ID1123456780000002021031512000000002\">%1</evt></arquivo>"
        "</arquivos></retornoSolicDownloadEvts>")
                                   .arg(evento, recibo));
    ASSERT_EQ(errosNoSchema(r.Leitor.Arquivo, QStringLiteral("RetornoSolicitacaoDownloadEventos-v1_0_0.xsd")), QStringList());
    EXPECT_TRUE(r.ReadXml());
    EXPECT_EQ(r.status.cdResposta, 201);
    ASSERT_EQ(r.arquivos.Count(), 2);
    const TArquivoCollectionItem &a = r.arquivos.Items(0);
    EXPECT_EQ(a.status.cdResposta, 201);
    EXPECT_EQ(a.Id, QStringLiteral("ID1123456780000002021031512000000001"));
    EXPECT_EQ(a.nrRec, QStringLiteral("1.1.0000000000000000001"));
    EXPECT_EQ(a.XML, recibo);
    const TArquivoCollectionItem &b = r.arquivos.Items(1);
    EXPECT_EQ(b.status.descResposta, QStringLiteral("so o evento"));
    EXPECT_TRUE(b.nrRec.isEmpty());
    EXPECT_EQ(b.XML, evento);

    TRetDownloadEvt vazio;
    vazio.Leitor.Arquivo = download(QString());
    EXPECT_TRUE(vazio.ReadXml());
    EXPECT_EQ(vazio.status.cdResposta, 201);
    EXPECT_EQ(vazio.arquivos.Count(), 0);
}
