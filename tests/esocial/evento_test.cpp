#include "common/KordexIni.h"
#include "tests/support/TestPaths.h"
#include "esocial/component/KdxeSocial.h"
#include "esocial/model/eSocialEvento.h"
#include "platform/cert/SecretStore.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ProgramFolder.h"

#include "tests/esocial/apoio_esocial.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>

using namespace kx::esocial;
using kx::xml::fkText;

namespace {

const QDateTime kMomento(QDate(2021, 3, 5), QTime(14, 7, 9));
const QString kSchemas = (kx::test::fixturesDir() + QStringLiteral("/esocial/schemas"));

// An employer-information event of the least content the layout takes: the
// exclusion of a validity period. The S-1000 writer proper builds on the
// same base; here only the base is under test.
class EventoTeste : public TeSocialEvento
{
public:
    using TeSocialEvento::TeSocialEvento;
    TTipoEvento tipo = teS1000;
    QString nome = QStringLiteral("evtInfoEmpregador");
    QString nrInsc = QStringLiteral("12345678000190");
    QString tpInsc = QStringLiteral("1");
    QString verProc = QStringLiteral("Kordex 1.0");

    bool BuildXml() override
    {
        return GerarEvento(tipo, nome, nrInsc, [this] {
            Gerador.WriteGroup(QStringLiteral("ideEvento"));
            Gerador.WriteField(fkText, QString(), QStringLiteral("tpAmb"), 1, 1, 1, QStringLiteral("2"));
            Gerador.WriteField(fkText, QString(), QStringLiteral("procEmi"), 1, 1, 1, QStringLiteral("1"));
            Gerador.WriteField(fkText, QString(), QStringLiteral("verProc"), 1, 20, 1, verProc);
            Gerador.WriteGroup(QStringLiteral("/ideEvento"));
            Gerador.WriteGroup(QStringLiteral("ideEmpregador"));
            Gerador.WriteField(fkText, QString(), QStringLiteral("tpInsc"), 1, 1, 1, tpInsc);
            Gerador.WriteField(fkText, QString(), QStringLiteral("nrInsc"), 8, 8, 1, nrInsc.left(8));
            Gerador.WriteGroup(QStringLiteral("/ideEmpregador"));
            Gerador.WriteGroup(QStringLiteral("infoEmpregador"));
            Gerador.WriteGroup(QStringLiteral("exclusao"));
            Gerador.WriteGroup(QStringLiteral("idePeriodo"));
            Gerador.WriteField(fkText, QString(), QStringLiteral("iniValid"), 7, 7, 1, QStringLiteral("2024-01"));
            Gerador.WriteGroup(QStringLiteral("/idePeriodo"));
            Gerador.WriteGroup(QStringLiteral("/exclusao"));
            Gerador.WriteGroup(QStringLiteral("/infoEmpregador"));
        });
    }
};

class EventoeSocial : public ::testing::Test
{
protected:
    EventoeSocial() : relogio(kMomento)
    {
        comp.Configuracoes.Geral.VersaoDF = veS01_02_00;
        comp.Configuracoes.Arquivos.setPathSchemas(kSchemas);
        teste::usaCertificado(comp, cert);
    }

    kx::clock::FixedClock relogio;
    kx::test::CertificadoTeste cert;
    TKdxeSocial comp;
};

TEST_F(EventoeSocial, IdDoEventoDoEmpregadorDoMomentoEDaSequencia)
{
    struct Caso {
        const char *caso;
        TEmpregador tipo;
        const char *inscricao;
        int sequencia;
        const char *id;
    };
    // ID, 1 for a CNPJ (8 or 14 digits) or 2, 14 digits of the employer, yyyymmddhhmmss, 5 digits.
    const Caso casos[] = {
        {"CNPJ completo", tePessoaJuridica, "12345678000190", 1, "ID1123456780000002021030514070900001"},
        {"CNPJ formatado", tePessoaJuridica, "12.345.678/0001-90", 1, "ID1123456780000002021030514070900001"},
        {"raiz do CNPJ", tePessoaJuridica, "12345678", 2, "ID1123456780000002021030514070900002"},
        {"órgão público", teOrgaoPublico, "98765432000198", 3, "ID1987654320000002021030514070900003"},
        {"CPF", tePessoaFisica, "12345678909", 1, "ID2123456789090002021030514070900001"},
        {"CPF formatado", tePessoaFisica, "123.456.789-09", 4, "ID2123456789090002021030514070900004"},
        {"órgão federal pelo CNPJ", teOrgaoPublicoExecutivoFederal, "00394460000141", 5,
         "ID1003944600001412021030514070900005"},
        {"sequência de seis dígitos", tePessoaJuridica, "12345678000190", 123456, "ID1123456780000002021030514070923456"},
    };
    for (const Caso &c : casos) {
        comp.Configuracoes.Geral.TipoEmpregador = c.tipo;
        EventoTeste evento(&comp);
        EXPECT_EQ(evento.MakeEventId(QLatin1String(c.inscricao), c.sequencia, kMomento), QLatin1String(c.id)) << c.caso;
    }

    EventoTeste feito(&comp);
    feito.Id = QStringLiteral("ID1999999990000002020010101010100077");
    EXPECT_EQ(feito.MakeEventId(QStringLiteral("12345678000190"), 1, kMomento), feito.Id);
    feito.Id = QStringLiteral("ID1999");
    EXPECT_EQ(feito.MakeEventId(QStringLiteral("12345678000190"), 1, kMomento),
              QStringLiteral("ID1123456780000002021030514070900001"));
}

// Two events of one employer in one second must not share an Id.
TEST_F(EventoeSocial, SemSequenciaInformadaOsIdsDeUmSegundoNaoSeRepetem)
{
    comp.Configuracoes.Geral.IdEmpregador = QStringLiteral("11222333000181");
    std::set<QString> ids;
    EventoTeste dado(&comp);
    dado.nrInsc = QStringLiteral("11222333000181");
    dado.Sequencial = 1;
    ASSERT_TRUE(dado.BuildXml());
    ids.insert(dado.Id);
    // A random draw of 0-99998 would repeat within 2000 events all but surely.
    for (int i = 0; i < 2000; ++i) {
        EventoTeste evento(&comp);
        evento.nrInsc = QStringLiteral("11222333000181");
        ASSERT_TRUE(evento.BuildXml());
        EXPECT_TRUE(evento.Id.startsWith(QStringLiteral("ID111222333000000") + QStringLiteral("20210305140709")));
        ids.insert(evento.Id);
    }
    EXPECT_EQ(ids.size(), 2001u);
    // The caller's sequence still wins.
    EventoTeste escolhido(&comp);
    escolhido.Sequencial = 42;
    ASSERT_TRUE(escolhido.BuildXml());
    EXPECT_TRUE(escolhido.Id.endsWith(QStringLiteral("00042")));
}

TEST_F(EventoeSocial, CabecalhoComDeclaracaoENamespaceDoEventoNaVersao)
{
    EventoTeste evento(&comp);
    evento.WriteHeader(QStringLiteral("evtAdmissao"));
    EXPECT_EQ(evento.Gerador.ArquivoFormatoXML,
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                             "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtAdmissao/v_S_01_02_00\">"));
    EXPECT_EQ(comp.SSL.NameSpaceURI, QStringLiteral("http://www.esocial.gov.br/schema/evt/evtAdmissao/v_S_01_02_00"));

    evento.Sequencial = 1;
    ASSERT_TRUE(evento.BuildXml());
    EXPECT_EQ(evento.Xml,
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                             "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtInfoEmpregador/v_S_01_02_00\">"
                             "<evtInfoEmpregador Id=\"ID1123456780000002021030514070900001\">"
                             "<ideEvento><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>Kordex 1.0</verProc></ideEvento>"
                             "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
                             "<infoEmpregador><exclusao><idePeriodo><iniValid>2024-01</iniValid></idePeriodo></exclusao>"
                             "</infoEmpregador></evtInfoEmpregador></eSocial>"));
    // A second build writes the document again, not a second one behind it.
    const QString primeiro = evento.Xml;
    ASSERT_TRUE(evento.BuildXml());
    EXPECT_EQ(evento.Xml, primeiro);
}

TEST_F(EventoeSocial, TipoQueAVersaoNaoTemERecusadoAntesDeAssinar)
{
    EventoTeste evento(&comp);
    evento.Sequencial = 9;
    evento.Xml = QStringLiteral("<anterior/>");
    evento.tipo = teS1030;
    try {
        evento.BuildXml();
        FAIL() << "construiu um S-1030 no leiaute S-1.2";
    } catch (const EKdxException &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("ID: ID1123456780000002021030514070900009\r\n"
                                               " O evento S-1030 não existe no leiaute v_S_01_02_00."));
    }
    EXPECT_EQ(evento.Xml, QStringLiteral("<anterior/>"));

    comp.Configuracoes.Geral.VersaoDF = ve02_05_00;
    EventoTeste antigo(&comp);
    antigo.tipo = teS1030;
    antigo.nome = QStringLiteral("evtTabCargo");
    EXPECT_TRUE(antigo.BuildXml());
    EXPECT_TRUE(antigo.Xml.contains(QStringLiteral("<evtTabCargo Id=\"")));
}

TEST_F(EventoeSocial, ComponenteAusenteERecusado)
{
    try {
        EventoTeste evento(nullptr);
        FAIL();
    } catch (const EKdxException &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Parâmetro AOwner precisa ser do tipo TKdxeSocial."));
    }
}

TEST_F(EventoeSocial, AssinaturaConfereEVoltaDoArquivoComAcento)
{
    comp.Configuracoes.Geral.RetirarAcentos = false;
    EventoTeste evento(&comp);
    evento.Sequencial = 1;
    evento.verProc = QStringLiteral("Kordex São João");
    ASSERT_TRUE(evento.BuildXml());
    ASSERT_TRUE(evento.Xml.contains(QStringLiteral("Kordex São João")));

    const QString assinado = evento.Sign(evento.Xml, QStringLiteral("evtInfoEmpregador"));
    // The declaration goes: the lot takes the event as it is.
    EXPECT_TRUE(assinado.startsWith(QStringLiteral("<eSocial xmlns=")));
    EXPECT_FALSE(assinado.contains(QStringLiteral("<?xml")));
    EXPECT_TRUE(evento.SignedXml.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>")));
    EXPECT_EQ(evento.SignerInput, evento.SignedXml);
    EXPECT_TRUE(assinado.contains(QStringLiteral("</evtInfoEmpregador><Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">")));
    EXPECT_EQ(kx::test::verificaAssinaturaXml(assinado.toUtf8(), cert), QString());

    QByteArray mudado = assinado.toUtf8();
    mudado.replace("2024-01", "2024-02");
    EXPECT_FALSE(kx::test::verificaAssinaturaXml(mudado, cert).isEmpty());

    // Loading a signed text keeps it and its Id; saving writes it in UTF-8
    // lines ending in CR LF, under the .xml extension.
    EventoTeste carregado(&comp);
    carregado.Id = QStringLiteral("ID-anterior");
    carregado.LoadXml(assinado);
    EXPECT_EQ(carregado.Xml, assinado);
    EXPECT_EQ(carregado.Id, QStringLiteral("ID-anterior"));
    QTemporaryDir pasta;
    carregado.SaveToFile(pasta.filePath(QStringLiteral("evento.txt")));
    QFile arquivo(pasta.filePath(QStringLiteral("evento.xml")));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QByteArray lido = arquivo.readAll();
    EXPECT_EQ(lido, assinado.toUtf8() + "\r\n");
    EXPECT_TRUE(lido.contains("Kordex S\xc3\xa3o Jo\xc3\xa3o"));
    EXPECT_EQ(kx::test::verificaAssinaturaXml(lido, cert), QString());
}

TEST_F(EventoeSocial, CertificadoDoArmazemPeloNumeroDeSerie)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("empresa.pfx"));
    QFile pfx(arquivo);
    ASSERT_TRUE(pfx.open(QIODevice::WriteOnly));
    pfx.write(cert.pkcs12("segredo"));
    pfx.close();
    kx::cert::SecretStore segredos(pasta.filePath(QStringLiteral("segredos.json")));
    kx::cert::CertificateStore armazem(pasta.path(), &segredos);
    ASSERT_TRUE(armazem.unlock(arquivo, QStringLiteral("segredo")));

    TKdxeSocial outro;
    outro.Configuracoes.Geral.VersaoDF = veS01_02_00;
    outro.Configuracoes.Certificados.NumeroSerie = QStringLiteral("99");
    QString erro;
    EXPECT_FALSE(outro.CarregarCertificado(armazem, &erro));
    EXPECT_FALSE(erro.isEmpty());
    EXPECT_FALSE(outro.SSL.TemCertificado());

    outro.Configuracoes.Certificados.NumeroSerie = QStringLiteral("10 92"); // 4242, as a person types it
    ASSERT_TRUE(outro.CarregarCertificado(armazem, &erro)) << erro.toStdString();
    EventoTeste evento(&outro);
    ASSERT_TRUE(evento.BuildXml());
    EXPECT_EQ(kx::test::verificaAssinaturaXml(evento.Sign(evento.Xml, QStringLiteral("evtInfoEmpregador")).toUtf8(), cert),
              QString());
}

TEST(DeclaracaoXml, SaiSoNasDuasFormasDoAssinador)
{
    EXPECT_EQ(RemoverDeclaracaoXml(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?><a/>")),
              QStringLiteral("<a/>"));
    EXPECT_EQ(RemoverDeclaracaoXml(QStringLiteral("<?xml version=\"1.0\"?><a/><?xml version=\"1.0\"?><b/>")),
              QStringLiteral("<a/><b/>"));
    EXPECT_EQ(RemoverDeclaracaoXml(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><a/>")),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><a/>"));
}

TEST_F(EventoeSocial, TextoSemAssinaturaCarregadoEAssinadoEValidado)
{
    EventoTeste evento(&comp);
    evento.Sequencial = 3;
    ASSERT_TRUE(evento.BuildXml());
    EventoTeste carregado(&comp);
    carregado.LoadXml(evento.Xml);
    EXPECT_EQ(carregado.Id, QStringLiteral("ID1123456780000002021030514070900003"));
    EXPECT_TRUE(carregado.Xml.startsWith(QStringLiteral("<eSocial")));
    EXPECT_EQ(kx::test::verificaAssinaturaXml(carregado.Xml.toUtf8(), cert), QString());
}

TEST_F(EventoeSocial, BibliotecaDeAssinaturaQueOSistemaNaoTem)
{
    struct Caso {
        TSSLCryptLib cripto;
        TSSLXmlSignLib assinador;
        const char *mensagem;
    };
    const Caso casos[] = {
        {cryNone, xsXmlSec,
         "Necessário DigestMethod Algorithm SHA256. use cryOpenSSL ou cryWinCrypt na propriedade SSLCryptLib."},
        {cryOpenSSL, xsNone,
         "Necessário DigestMethod Algorithm SHA256. use xsXmlSec ou xsLibXml2 na propriedade SSLXmlSignLib."},
    };
    for (const Caso &c : casos) {
        comp.Configuracoes.Geral.SSLCryptLib = c.cripto;
        comp.Configuracoes.Geral.SSLXmlSignLib = c.assinador;
        EventoTeste evento(&comp);
        ASSERT_TRUE(evento.BuildXml());
        try {
            evento.Sign(evento.Xml, QStringLiteral("evtInfoEmpregador"));
            ADD_FAILURE() << c.mensagem;
        } catch (const EKdxeSocialException &e) {
            EXPECT_EQ(e.mensagem(), QString::fromUtf8(c.mensagem));
        }
        EXPECT_TRUE(evento.SignedXml.isEmpty());
    }
}

TEST_F(EventoeSocial, ValidacaoPeloSchemaOficial)
{
    EventoTeste valido(&comp);
    ASSERT_TRUE(valido.BuildXml());
    valido.Sign(valido.Xml, QStringLiteral("evtInfoEmpregador"));
    EXPECT_NO_THROW(valido.Validate(schevtInfoEmpregador));
    EXPECT_TRUE(valido.ValidationError.isEmpty());

    const QString curta = QStringLiteral("Falha na validação dos dados do evento: evtInfoEmpregador-v_S_01_02_00\r\n");
    for (bool completa : {false, true}) {
        comp.Configuracoes.Geral.ExibirErroSchema = completa;
        EventoTeste quebrado(&comp);
        quebrado.tpInsc = QStringLiteral("9"); // no such inscription type
        ASSERT_TRUE(quebrado.BuildXml());
        quebrado.Sign(quebrado.Xml, QStringLiteral("evtInfoEmpregador"));
        try {
            quebrado.Validate(schevtInfoEmpregador);
            ADD_FAILURE() << "tpInsc 9 passou";
        } catch (const EKdxeSocialException &e) {
            EXPECT_EQ(quebrado.ValidationError, curta);
            EXPECT_TRUE(quebrado.ValidationErrorFull.startsWith(curta + QStringLiteral("\r\n")));
            EXPECT_TRUE(quebrado.ValidationErrorFull.contains(QStringLiteral("tpInsc")))
                << quebrado.ValidationErrorFull.toStdString();
            EXPECT_EQ(e.mensagem(), completa ? quebrado.ValidationErrorFull : curta);
        }
    }

    // Before signing, the event text itself is checked: the layout wants the signature.
    comp.Configuracoes.Geral.ExibirErroSchema = true;
    EventoTeste semAssinatura(&comp);
    ASSERT_TRUE(semAssinatura.BuildXml());
    EXPECT_THROW(semAssinatura.Validate(schevtInfoEmpregador), EKdxeSocialException);
    EXPECT_TRUE(semAssinatura.ValidationErrorFull.contains(QStringLiteral("Signature")))
        << semAssinatura.ValidationErrorFull.toStdString();
}

TEST(ConfiguracoeseSocial, ValoresDeUmComponenteNovo)
{
    TConfiguracoeseSocial config;
    EXPECT_EQ(config.Geral.VersaoDF, veS01_01_00);
    EXPECT_EQ(config.Geral.TipoEmpregador, tePessoaJuridica);
    EXPECT_EQ(config.WebServices.Ambiente, taHomologacao);
    EXPECT_EQ(TpAmbToStr(config.WebServices.Ambiente), QStringLiteral("2"));
    EXPECT_EQ(TpAmbToStr(taProducao), QStringLiteral("1"));
    EXPECT_EQ(config.WebServices.TimeOut, 60000); // a 50-event lot takes the government a while
    EXPECT_TRUE(config.Geral.Salvar);
    EXPECT_TRUE(config.Geral.ExibirErroSchema);
    EXPECT_TRUE(config.Geral.RetirarAcentos);
    EXPECT_TRUE(config.Geral.RetirarEspacos);
    EXPECT_FALSE(config.Geral.IdentarXML);
    EXPECT_TRUE(config.Arquivos.Salvar);
    EXPECT_FALSE(config.Arquivos.SepararPorCNPJ || config.Arquivos.SepararPorMes || config.Arquivos.AdicionarLiteral);
}

TEST(ConfiguracoeseSocial, PastasDoProgramaQuandoNaoInformadas)
{
    QTemporaryDir programa;
    kx::sys::setProgramFolder(programa.path());
    TConfiguracoeseSocial config;
    const QString base = kx::sys::programFolder();
    EXPECT_EQ(config.Arquivos.PathSalvar(), base + QStringLiteral("Docs/"));
    EXPECT_EQ(config.Arquivos.PathSchemas(), base + QStringLiteral("Schemas/"));
    EXPECT_EQ(config.Arquivos.IniServicos(), base + QStringLiteral("KdxeSocialServicos.ini"));
    const QString docs = config.Arquivos.GetPatheSocial(QStringLiteral("12345678000190"), kMomento);
    EXPECT_EQ(docs, base + QStringLiteral("Docs"));
    EXPECT_TRUE(QDir(docs).exists());
    config.Arquivos.setPathSchemas(QStringLiteral("/x/esquemas"));
    EXPECT_EQ(config.Arquivos.PathSchemas(), QStringLiteral("/x/esquemas/"));
    kx::sys::setProgramFolder(QString());
}

TEST(ConfiguracoeseSocial, PastaDatadaDoEmpregador)
{
    QTemporaryDir raiz;
    const QDateTime marco(QDate(2024, 3, 18), QTime(9, 0));
    struct Caso {
        const char *caso;
        bool cnpj, ano, mes, dia, literal;
        const char *resto;
    };
    const Caso casos[] = {
        {"CNPJ e mês", true, false, true, false, false, "/12345678000190/202403"},
        {"nada separado", false, false, false, false, false, ""},
        {"ano, mês e dia", false, true, true, true, false, "/2024/03/18"},
        {"CNPJ, ano e literal", true, true, false, false, true, "/12345678000190/2024/eSocial"},
    };
    for (const Caso &c : casos) {
        TConfiguracoeseSocial config;
        config.Arquivos.PatheSocial = raiz.path() + QStringLiteral("/eventos/");
        config.Arquivos.SepararPorCNPJ = c.cnpj;
        config.Arquivos.SepararPorAno = c.ano;
        config.Arquivos.SepararPorMes = c.mes;
        config.Arquivos.SepararPorDia = c.dia;
        config.Arquivos.AdicionarLiteral = c.literal;
        const QString pasta = config.Arquivos.GetPatheSocial(QStringLiteral("12.345.678/0001-90"), marco);
        EXPECT_EQ(pasta, raiz.path() + QStringLiteral("/eventos") + QLatin1String(c.resto)) << c.caso;
        EXPECT_TRUE(QDir(pasta).exists()) << c.caso;
    }
}

TEST(ConfiguracoeseSocial, ChavesNoKordexIni)
{
    QTemporaryDir pasta;
    const kx::KordexIni ini(pasta.filePath(QStringLiteral("kordex.ini")));
    TConfiguracoeseSocial gravada;
    gravada.Geral.VersaoDF = veS01_02_00;
    gravada.Geral.TipoEmpregador = tePessoaFisica;
    gravada.Geral.IdEmpregador = QStringLiteral("12345678909");
    gravada.Geral.IdTransmissor = QStringLiteral("11222333000181");
    gravada.Arquivos.EmissaoPatheSocial = true;
    gravada.Arquivos.PatheSocial = QStringLiteral("/dados/eSocial");
    gravada.SaveToIni(ini);

    QFile arquivo(ini.path());
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QByteArray texto = arquivo.readAll();
    EXPECT_TRUE(texto.contains("[eSocial]"));
    EXPECT_TRUE(texto.contains("VersaoDF=5"));
    EXPECT_TRUE(texto.contains("TipoEmpregador=2"));

    TConfiguracoeseSocial lida;
    lida.LoadFromIni(ini);
    EXPECT_EQ(lida.Geral.VersaoDF, veS01_02_00);
    EXPECT_EQ(lida.Geral.TipoEmpregador, tePessoaFisica);
    EXPECT_EQ(lida.Geral.IdEmpregador, QStringLiteral("12345678909"));
    EXPECT_EQ(lida.Geral.IdTransmissor, QStringLiteral("11222333000181"));
    EXPECT_TRUE(lida.Arquivos.EmissaoPatheSocial);
    EXPECT_EQ(lida.Arquivos.PatheSocial, QStringLiteral("/dados/eSocial"));

    // A file without the section keeps what the settings hold.
    TConfiguracoeseSocial vazia;
    vazia.Geral.IdEmpregador = QStringLiteral("999");
    vazia.LoadFromIni(kx::KordexIni(pasta.filePath(QStringLiteral("outro.ini"))));
    EXPECT_EQ(vazia.Geral.IdEmpregador, QStringLiteral("999"));
    EXPECT_EQ(vazia.Geral.VersaoDF, veS01_01_00);
}

} // namespace
