#include "platform/cert/SecretStore.h"
#include "reinf/events/FechamentoReinf.h"

#include "tests/reinf/ReinfTeste.h"

#include <QFile>
#include <QTemporaryDir>

using namespace kx::reinf;

namespace {

using FalhasDoEventoReinf = kx::reinf::teste::EventoReinfTeste;

} // namespace

TEST_F(FalhasDoEventoReinf, FalhaDoCorpoLevaOIdDoEvento)
{
    // A writer that hands a date field a text, as a bad caller would.
    class EventoComDataErrada : public TevtReabreEvPer
    {
    public:
        using TevtReabreEvPer::TevtReabreEvPer;
        bool GerarXML() override
        {
            return GerarEvento(QStringLiteral("evtReabreEvPer"), QStringLiteral("evtReabreEvPer"), ideContri, [this] {
                WriteIdeContri(ideContri, true);
                Gerador.WriteField(kx::xml::fkDate, QString(), QStringLiteral("dtEmissaoNF"), 10, 10, 1,
                                   QStringLiteral("31/02/2024"));
            });
        }
    };
    EventoComDataErrada e(&reinf);
    identifica(e, "2024-02");
    e.Sequencial = 4;
    try {
        e.GerarXML();
        FAIL() << "a date field given a text must stop the event";
    } catch (const kx::esocial::EKdxException &erro) {
        EXPECT_EQ(erro.mensagem(), QStringLiteral("ID: ID1123456780000002024030514070900004\r\n Tag <dtEmissaoNF>: o valor "
                                                  "\"31/02/2024\" não é uma data."));
    }
    EXPECT_EQ(e.Id, QStringLiteral("ID1123456780000002024030514070900004"));
    EXPECT_TRUE(e.XML.isEmpty());
}

TEST_F(FalhasDoEventoReinf, CertificadoDoArmazemPeloNumeroDeSerie)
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

    TKdxReinf outro;
    outro.Configuracoes.Geral.VersaoDF = v2_01_02;
    outro.Configuracoes.Certificados.NumeroSerie = QStringLiteral("99");
    QString erro;
    EXPECT_FALSE(outro.CarregarCertificado(armazem, &erro));
    EXPECT_FALSE(erro.isEmpty());
    TevtReabreEvPer semCertificado(&outro);
    identifica(semCertificado, "2024-02");
    ASSERT_TRUE(semCertificado.GerarXML());
    try {
        semCertificado.Sign(semCertificado.XML, QStringLiteral("evtReabreEvPer"));
        FAIL() << "nothing is signed without a certificate";
    } catch (const EKdxReinfException &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Certificado digital não informado ou não carregado."));
    }

    outro.Configuracoes.Certificados.NumeroSerie = QStringLiteral("10 92"); // 4242, as a person types it
    ASSERT_TRUE(outro.CarregarCertificado(armazem, &erro)) << erro.toStdString();
    TevtReabreEvPer evento(&outro);
    identifica(evento, "2024-02");
    ASSERT_TRUE(evento.GerarXML());
    EXPECT_EQ(kx::test::verificaAssinaturaXml(evento.Sign(evento.XML, QStringLiteral("evtReabreEvPer")).toUtf8(), cert),
              QString());
}
