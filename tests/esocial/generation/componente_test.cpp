#include "esocial/component/KdxeSocial.h"
#include "esocial/generation/ComponenteeSocial.h"
#include "esocial/generation/ConstrutoreSocial.h"
#include "esocial/model/eSocialEvento.h"
#include "platform/cert/CertificateStore.h"
#include "platform/cert/SecretStore.h"
#include "tests/support/CertificadoTeste.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kx::esocial;

TEST(ComponenteeSocial, ConfiguracaoDoFormularioComOAmbienteDaEmpresa)
{
    QTemporaryDir programa;
    const struct
    {
        QVariant ambiente;
        TpAmb esperado;
        const char *rotulo;
    } casos[] = {
        {QVariant(1), taProducao, "Ambiente: Produção"},
        {QVariant(2), taHomologacao, "Ambiente: Produção restrita"},
        {QVariant(), taHomologacao, "Ambiente: Produção restrita"},
        {QVariant(QStringLiteral(" 1 ")), taProducao, "Ambiente: Produção"},
        {QVariant(0), taHomologacao, "Ambiente: Produção restrita"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.rotulo);
        EXPECT_EQ(ambienteDaEmpresa(c.ambiente), c.esperado);
        EXPECT_EQ(textoAmbiente(ambienteDaEmpresa(c.ambiente)), QString::fromUtf8(c.rotulo));
    }

    for (const auto &[documento, tipo] : {std::pair{"12.345.678/0001-95", tePessoaJuridica},
                                          std::pair{"123.456.789-09", tePessoaFisica}}) {
        TConfiguracoeseSocial c;
        configuraComponente(c, programa.path(), QLatin1String(documento), taHomologacao);
        EXPECT_EQ(c.Geral.VersaoDF, veS01_02_00);
        EXPECT_EQ(c.Geral.TipoEmpregador, tipo);
        EXPECT_EQ(c.Geral.FormatoAlerta, "TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.");
        EXPECT_TRUE(c.Arquivos.SepararPorCNPJ);
        EXPECT_TRUE(c.Arquivos.SepararPorMes);
        EXPECT_EQ(QDir::cleanPath(c.Arquivos.PatheSocial), QDir(programa.path()).filePath(QStringLiteral("eSocial")));
        EXPECT_EQ(QDir::cleanPath(c.Arquivos.PathSchemas()),
                  QDir(programa.path()).filePath(QStringLiteral("eSocial/Schemas")));
        EXPECT_EQ(QDir::cleanPath(c.Arquivos.PathSalvar()), QDir(programa.path()).filePath(QStringLiteral("eSocial/Logs")));
        EXPECT_EQ(c.WebServices.Ambiente, taHomologacao);
        EXPECT_EQ(TpAmbToStr(c.WebServices.Ambiente), "2");
        EXPECT_EQ(c.WebServices.UF, "SP");
        EXPECT_EQ(c.WebServices.AguardarConsultaRet, 0);
        EXPECT_EQ(c.WebServices.QuebradeLinha, "|");
        // The files of a month go to a folder of the employer and the month.
        const QString pasta = c.Arquivos.GetPatheSocial(QStringLiteral("12345678000195"),
                                                        QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
        EXPECT_TRUE(QDir::cleanPath(pasta).endsWith(QStringLiteral("eSocial/12345678000195/202403"))) << pasta.toStdString();
    }
}

TEST(ComponenteeSocial, CertificadoDaEmpresaSenaoDosParametros)
{
    QStringList consultados;
    const auto titular = [&consultados](const QString &serie) {
        consultados << serie;
        return QStringLiteral("11.222.333/0001-81");
    };
    const QString documento = QStringLiteral("12.345.678/0001-95");

    // The company's own serial: it signs and the company transmits.
    EscolhaCertificado e = escolheCertificado(QStringLiteral(" 4A 3F "), QStringLiteral("99"), documento, titular);
    EXPECT_EQ(e.origem, EscolhaCertificado::Empresa);
    EXPECT_EQ(e.numeroSerie, "4A 3F");
    EXPECT_EQ(e.idEmpregador, "12345678000195");
    EXPECT_EQ(e.idTransmissor, "12345678000195");
    EXPECT_EQ(e.lblCertificadoEmp, std::optional<QString>(QStringLiteral("Certificado Empresa: 4A 3F")));
    EXPECT_FALSE(e.lblCertificadoPar);
    EXPECT_FALSE(e.lblCertificadoNao);
    EXPECT_TRUE(consultados.isEmpty());

    // Only the parameters' serial: the office's certificate, the holder transmits.
    e = escolheCertificado(QString(), QStringLiteral("99"), documento, titular);
    EXPECT_EQ(e.origem, EscolhaCertificado::Parametros);
    EXPECT_EQ(e.numeroSerie, "99");
    EXPECT_EQ(e.idEmpregador, "12345678000195");
    EXPECT_EQ(e.idTransmissor, "11222333000181");
    EXPECT_EQ(e.lblCertificadoPar, std::optional<QString>(QStringLiteral("Certificado Parâmetros: 99")));
    EXPECT_EQ(e.lblCertificadoNao, std::optional<QString>(QString()));
    EXPECT_FALSE(e.lblCertificadoEmp);
    EXPECT_EQ(consultados, QStringList{QStringLiteral("99")});

    // Neither: said, and the component keeps no certificate.
    e = escolheCertificado(QStringLiteral("  "), QString(), documento, titular);
    EXPECT_EQ(e.origem, EscolhaCertificado::Nenhum);
    EXPECT_EQ(e.lblCertificadoNao, std::optional<QString>(QStringLiteral("O certificado é obrigatório para envio")));
    TConfiguracoeseSocial c;
    c.Certificados.NumeroSerie = QStringLiteral("antigo");
    aplicaCertificado(c, e);
    EXPECT_EQ(c.Certificados.NumeroSerie, "antigo");
    aplicaCertificado(c, escolheCertificado(QString(), QStringLiteral("99"), documento, titular));
    EXPECT_EQ(c.Certificados.NumeroSerie, "99");
    EXPECT_EQ(c.Geral.IdTransmissor, "11222333000181");
    EXPECT_EQ(c.Geral.IdEmpregador, "12345678000195");
}

// The transmitter of the office's certificate is read from the certificate itself.
TEST(ComponenteeSocial, TitularDoCertificadoDoArmazem)
{
    QTemporaryDir pasta;
    const kx::test::CertificadoTeste cert("ESCRITORIO CONTABIL LTDA:11222333000181");
    const QString arquivo = pasta.filePath(QStringLiteral("escritorio.pfx"));
    QFile pfx(arquivo);
    ASSERT_TRUE(pfx.open(QIODevice::WriteOnly));
    pfx.write(cert.pkcs12("segredo"));
    pfx.close();
    kx::cert::SecretStore segredos(pasta.filePath(QStringLiteral("segredos.json")));
    kx::cert::CertificateStore loja(pasta.path(), &segredos);
    ASSERT_TRUE(loja.unlock(arquivo, QStringLiteral("segredo")));

    EXPECT_EQ(cnpjDoCertificado(loja, QStringLiteral("10 92")), "11222333000181"); // serial 4242
    EXPECT_EQ(cnpjDoCertificado(loja, QStringLiteral("77")), QString());
    const EscolhaCertificado e = escolheCertificado(
        QString(), QStringLiteral("1092"), QStringLiteral("12.345.678/0001-95"),
        [&loja](const QString &serie) { return cnpjDoCertificado(loja, serie); });
    EXPECT_EQ(e.idTransmissor, "11222333000181");
}

// Every builder leaves the sequence to the component's counter: two events of
// one employer in one second never share an id.
TEST(ConstrutoreSocial, SequenciaDoIdPeloContadorDoComponente)
{
    TKdxeSocial componente;
    TeSocialEvento a(&componente), b(&componente);
    a.Sequencial = 12345;
    b.Sequencial = 12345;
    preencheEventoComum(a);
    preencheEventoComum(b);
    const QDateTime momento(QDate(2024, 3, 15), QTime(14, 30, 5));
    const QString idA = a.MakeEventId(QStringLiteral("12345678000195"), a.Sequencial, momento);
    const QString idB = b.MakeEventId(QStringLiteral("12345678000195"), b.Sequencial, momento);
    EXPECT_EQ(idA.size(), 36);
    EXPECT_NE(idA, idB);
    const QString prefixo = QStringLiteral("ID1") + QStringLiteral("12345678000000") + QStringLiteral("20240315143005");
    EXPECT_TRUE(idA.startsWith(prefixo)) << idA.toStdString();
    EXPECT_TRUE(idB.startsWith(prefixo)) << idB.toStdString();
}
