#include "platform/sys/Clock.h"
#include "reinf/component/KdxReinf.h"
#include "reinf/model/ReinfEvento.h"

#include "tests/reinf/ReinfTeste.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>

using namespace kx::reinf;

using EventoReinf = kx::reinf::teste::EventoReinfTeste;

namespace {

const QDateTime kMomentoReinf(QDate(2024, 3, 5), QTime(14, 7, 9));

// The reopening of a period: the smallest event, built from the shared
// groups alone.
class EventoReabertura : public TReinfEvento
{
public:
    using TReinfEvento::TReinfEvento;
    TIdeEvento2 ideEvento;
    TideContri ideContri;
    bool comIndRetif = false;

    bool GerarXML() override
    {
        return GerarEvento(QStringLiteral("evtReabreEvPer"), QStringLiteral("evtReabreEvPer"), ideContri, [this] {
            WriteIdeEvento2(ideEvento, true, comIndRetif);
            WriteIdeContri(ideContri, true);
        });
    }
};

void preencheReabertura(EventoReabertura &e)
{
    e.ideEvento.perApur = QStringLiteral("2024-02");
    e.ideEvento.procEmi = pe1;
    e.ideEvento.verProc = QStringLiteral("Kordex São João");
    e.ideContri.tpInsc = insCNPJ;
    e.ideContri.nrInsc = QStringLiteral("12.345.678/0001-90");
}

} // namespace

TEST_F(EventoReinf, IdDoEvento)
{
    const kx::clock::FixedClock relogio(kMomentoReinf);
    struct Caso {
        TContribuinte contribuinte;
        TTipoInscricaoReinf tpInsc;
        const char *documento;
        int sequencia;
        const char *id;
    };
    // "ID", type, 14 digits (the CNPJ root for a legal entity, else the whole
    // document, zeros on the right), yyyyMMddHHmmss, 5 digits of sequence.
    const Caso casos[] = {
        {tcPessoaJuridica, insCNPJ, "12.345.678/0001-90", 7, "ID1123456780000002024030514070900007"},
        {tcPessoaJuridica, insCNPJ, "12345678000190", 7, "ID1123456780000002024030514070900007"},
        {tcPessoaFisica, insCPF, "12345678909", 1, "ID2123456789090002024030514070900001"},
        {tcPessoaJuridica, insCNPJ, "12345678000190", 123456, "ID1123456780000002024030514070923456"},
        {tcOrgaoPublico, insCNPJ, "12345678000190", 3, "ID1123456780001902024030514070900003"},
    };
    for (const auto &c : casos) {
        reinf.Configuracoes.Geral.TipoContribuinte = c.contribuinte;
        TReinfEvento evento(&reinf);
        EXPECT_EQ(evento.MakeEventId(QLatin1String(c.documento), c.sequencia, c.tpInsc, kx::clock::now()),
                  QLatin1String(c.id)) << c.documento << " " << c.sequencia;
    }

    reinf.Configuracoes.Geral.TipoContribuinte = tcPessoaJuridica;
    TReinfEvento mantido(&reinf);
    mantido.Id = QStringLiteral("ID9999999999999999999999999999999999");
    EXPECT_EQ(mantido.MakeEventId(QStringLiteral("12345678000190"), 1, insCNPJ, kMomentoReinf), mantido.Id);
    TReinfEvento curto(&reinf);
    curto.Id = QStringLiteral("ID999999999999999999999999999999999");
    EXPECT_EQ(curto.MakeEventId(QStringLiteral("12345678000190"), 1, insCNPJ, kMomentoReinf),
              QStringLiteral("ID1123456780000002024030514070900001"));

    // One R-2010 per provider in the same second: every id differs.
    std::set<QString> ids;
    for (int i = 0; i < 300; ++i) {
        EventoReabertura e(&reinf);
        preencheReabertura(e);
        e.ideContri.nrInsc = QStringLiteral("98765432000155");
        ASSERT_TRUE(e.GerarXML());
        ASSERT_EQ(e.Id.size(), 36);
        ids.insert(e.Id);
    }
    EXPECT_EQ(ids.size(), 300u);
}

TEST_F(EventoReinf, GruposComuns)
{
    const kx::clock::FixedClock relogio(kMomentoReinf);
    struct Caso {
        const char *caso;
        TContribuinte contribuinte;
        TTipoInscricaoReinf tpInsc;
        const char *documento;
        TIndRetificacao indRetif;
        bool comIndRetif;
        const char *trecho;
    };
    const Caso casos[] = {
        {"CNPJ raiz", tcPessoaJuridica, insCNPJ, "12.345.678/0001-90", irOriginal, false,
         "<ideEvento><perApur>2024-02</perApur><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>Kordex Sao Joao</verProc>"
         "</ideEvento><ideContri><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideContri>"},
        {"CPF", tcPessoaJuridica, insCPF, "123.456.789-09", irOriginal, false,
         "<ideContri><tpInsc>2</tpInsc><nrInsc>12345678909</nrInsc></ideContri>"},
        {"órgão público", tcOrgaoPublico, insCNPJ, "12345678000190", irOriginal, false,
         "<ideContri><tpInsc>1</tpInsc><nrInsc>12345678000190</nrInsc></ideContri>"},
        {"retificação", tcPessoaJuridica, insCNPJ, "12345678000190", irRetificacao, true,
         "<ideEvento><indRetif>2</indRetif><nrRecibo>1.2.3</nrRecibo><perApur>2024-02</perApur>"},
        {"original", tcPessoaJuridica, insCNPJ, "12345678000190", irOriginal, true,
         "<ideEvento><indRetif>1</indRetif><perApur>2024-02</perApur>"},
    };
    for (const auto &c : casos) {
        reinf.Configuracoes.Geral.TipoContribuinte = c.contribuinte;
        EventoReabertura e(&reinf);
        preencheReabertura(e);
        e.ideContri.tpInsc = c.tpInsc;
        e.ideContri.nrInsc = QLatin1String(c.documento);
        e.ideEvento.indRetif = c.indRetif;
        e.ideEvento.nrRecibo = QStringLiteral("1.2.3");
        e.comIndRetif = c.comIndRetif;
        ASSERT_TRUE(e.GerarXML()) << c.caso;
        EXPECT_TRUE(e.XML.contains(QLatin1String(c.trecho))) << c.caso << "\n" << e.XML.toStdString();
        EXPECT_EQ(c.indRetif == irOriginal, !e.XML.contains(QStringLiteral("nrRecibo"))) << c.caso;
    }

    reinf.Configuracoes.Geral.TipoContribuinte = tcPessoaJuridica;
    EventoReabertura e(&reinf);
    preencheReabertura(e);
    e.Sequencial = 7;
    e.ideContri.infoComplContri.natJur = QStringLiteral("2062");
    ASSERT_TRUE(e.GerarXML());
    EXPECT_TRUE(e.XML.startsWith(QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Reinf xmlns=\"http://www.reinf.esocial.gov.br/schemas/"
        "evtReabreEvPer/v2_01_02\"><evtReabreEvPer id=\"ID1123456780000002024030514070900007\">")))
        << e.XML.toStdString();
    EXPECT_TRUE(e.XML.contains(QStringLiteral("<infoComplContri><natJur>2062</natJur></infoComplContri></ideContri>")));
    EXPECT_TRUE(e.XML.endsWith(QStringLiteral("</evtReabreEvPer></Reinf>")));
    reinf.Configuracoes.WebServices.Ambiente = taProducao;
    EventoReabertura producao(&reinf);
    preencheReabertura(producao);
    ASSERT_TRUE(producao.GerarXML());
    EXPECT_TRUE(producao.XML.contains(QStringLiteral("<tpAmb>1</tpAmb>")));

    // Validity: an empty end is left out, an empty start is written empty
    // with an alert.
    TReinfEvento periodo(&reinf);
    periodo.WriteIdePeriodo(TidePeriodo{QString(), QString()}, QStringLiteral("idePeriodo"));
    EXPECT_EQ(periodo.Gerador.ArquivoFormatoXML, QStringLiteral("<idePeriodo><iniValid/></idePeriodo>"));
    ASSERT_EQ(periodo.Gerador.ListaDeAlertas.size(), 1);
    EXPECT_TRUE(periodo.Gerador.ListaDeAlertas.first().contains(QStringLiteral("Nenhum valor informado")));
    TReinfEvento operacao(&reinf);
    operacao.WriteOperacaoAbre(opAlteracao);
    operacao.WriteOperacaoFecha(opAlteracao);
    operacao.WriteOperacaoAbre(TOperacaoReinf(7));
    operacao.WriteOperacaoFecha(opExclusao);
    EXPECT_EQ(operacao.Gerador.ArquivoFormatoXML, QStringLiteral("<alteracao></alteracao><inclusao></exclusao>"));

    // v1_05_01 takes the namespaces and schema files of 2_01_02.
    reinf.Configuracoes.Geral.VersaoDF = v1_05_01;
    EXPECT_EQ(TReinfEvento(&reinf).VersaoTexto(), QStringLiteral("2_01_02"));
    reinf.Configuracoes.Geral.VersaoDF = v2_01_01;
    EXPECT_EQ(TReinfEvento(&reinf).VersaoTexto(), QStringLiteral("2_01_01"));
}

TEST_F(EventoReinf, AssinaValidaCarregaEGrava)
{
    const kx::clock::FixedClock relogio(kMomentoReinf);
    EventoReabertura e(&reinf);
    preencheReabertura(e);
    e.ideEvento.verProc = QStringLiteral("Kordex São João");
    reinf.Configuracoes.Geral.IdentarXML = false;
    ASSERT_TRUE(e.GerarXML());
    // Accents are taken out by the writer's normalisation; put one back to
    // see the UTF-8 reach the signer once.
    const QString comAcento = QString(e.XML).replace(QStringLiteral("Kordex Sao Joao"), QStringLiteral("Kordex Ação"));

    const QString assinado = e.Sign(comAcento, QStringLiteral("evtReabreEvPer"));
    EXPECT_TRUE(assinado.startsWith(QStringLiteral("<Reinf xmlns=")));
    EXPECT_FALSE(assinado.contains(QStringLiteral("<?xml")));
    EXPECT_TRUE(e.TextoAssinado.startsWith(QStringLiteral("<?xml")));
    EXPECT_TRUE(assinado.contains(QStringLiteral("<Reference URI=\"#") + e.Id + QLatin1Char('"')));
    EXPECT_EQ(kx::test::verificaAssinaturaXml(assinado.toUtf8(), cert), QString());
    QByteArray mudado = assinado.toUtf8();
    mudado.replace("2024-02", "2024-03");
    EXPECT_FALSE(kx::test::verificaAssinaturaXml(mudado, cert).isEmpty());

    EXPECT_NO_THROW(e.Validate(schevtReabreEvPer)) << e.MensagemValidacaoCompleta.toStdString();

    // The wrong schema: the short message alone, or with the validator's.
    reinf.Configuracoes.Geral.ExibirErroSchema = false;
    try {
        e.Validate(schevtInfoContribuinte);
        ADD_FAILURE() << "aceito";
    } catch (const EKdxReinfException &erro) {
        EXPECT_EQ(erro.mensagem(), QStringLiteral("Falha na validação dos dados do evento: evtInfoContribuinte-v2_01_02\r\n"));
    }
    reinf.Configuracoes.Geral.ExibirErroSchema = true;
    try {
        e.Validate(schevtInfoContribuinte);
        ADD_FAILURE() << "aceito";
    } catch (const EKdxReinfException &erro) {
        EXPECT_TRUE(erro.mensagem().startsWith(e.MensagemValidacao + QStringLiteral("\r\n")));
        EXPECT_GT(erro.mensagem().size(), e.MensagemValidacao.size() + 2);
    }

    // Loading: an unsigned text is signed, its id read and checked; a signed
    // one is kept as it is.
    EventoReabertura carregado(&reinf);
    carregado.LoadXml(e.XML);
    EXPECT_EQ(carregado.Id, e.Id);
    EXPECT_TRUE(carregado.XML.contains(QStringLiteral("<Signature")));
    EXPECT_EQ(kx::test::verificaAssinaturaXml(carregado.XML.toUtf8(), cert), QString());
    EventoReabertura deNovo(&reinf);
    deNovo.Id = QStringLiteral("anterior");
    deNovo.LoadXml(assinado);
    EXPECT_EQ(deNovo.XML, assinado);
    EXPECT_EQ(deNovo.Id, QStringLiteral("anterior"));
    EXPECT_TRUE(deNovo.TextoAssinado.isEmpty());

    QTemporaryDir pasta;
    QFile antigo(pasta.filePath(QStringLiteral("x.xml")));
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write(QByteArray(5000, 'z'));
    antigo.close();
    deNovo.SaveToFile(pasta.filePath(QStringLiteral("x.txt")));
    QFile gravado(pasta.filePath(QStringLiteral("x.xml")));
    ASSERT_TRUE(gravado.open(QIODevice::ReadOnly));
    const QByteArray bytes = gravado.readAll();
    EXPECT_EQ(bytes, assinado.toUtf8() + "\r\n");
    EXPECT_TRUE(bytes.contains("Kordex A\xc3\xa7\xc3\xa3o"));
    EXPECT_EQ(kx::test::verificaAssinaturaXml(bytes, cert), QString());
}

TEST_F(EventoReinf, RecusasDoEvento)
{
    try {
        TReinfEvento semComponente(nullptr);
        ADD_FAILURE() << "criado";
    } catch (const kx::esocial::EKdxException &erro) {
        EXPECT_EQ(erro.mensagem(), QStringLiteral("Parâmetro AKdxReinf precisa ser do tipo TKdxReinf."));
    }

    struct Caso { TSSLCryptLib cripto; TSSLXmlSignLib assinador; const char *mensagem; };
    const Caso casos[] = {
        {cryNone, xsLibXml2, "Necessário DigestMethod Algorithm SHA256. use cryOpenSSL ou cryWinCrypt na propriedade SSLCryptLib."},
        {cryWinCrypt, xsNone, "Necessário DigestMethod Algorithm SHA256. use xsXmlSec ou xsLibXml2 na propriedade SSLXmlSignLib."},
        {cryWinCrypt, xsLibXml2, ""},
    };
    EventoReabertura e(&reinf);
    preencheReabertura(e);
    ASSERT_TRUE(e.GerarXML());
    for (const auto &c : casos) {
        reinf.Configuracoes.Geral.SSLCryptLib = c.cripto;
        reinf.Configuracoes.Geral.SSLXmlSignLib = c.assinador;
        QString mensagem;
        try {
            e.Sign(e.XML, QStringLiteral("evtReabreEvPer"));
        } catch (const EKdxReinfException &erro) {
            mensagem = erro.mensagem();
        }
        EXPECT_EQ(mensagem, QString::fromUtf8(c.mensagem));
    }
}
