#pragma once

#include "tests/platform/net/ServicoHttpsFalso.h"
#include "tests/reinf/ReinfTeste.h"

#include "platform/cert/CertificateStore.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace kx::reinf::teste {

class ServicoReinfTeste : public EventoReinfTeste
{
protected:
    void SetUp() override
    {
        EventoReinfTeste::SetUp();
        ASSERT_TRUE(kxtest::iniciaServicoFalso(servidor, pasta.path(), cert.certificadoPem()))
            << servidor.log().toStdString();
        const QString host = QStringLiteral("https://127.0.0.1:%1").arg(servidor.port());
        reinf.Enderecos.producao1 = reinf.Enderecos.homologacao1 = host + QStringLiteral("/v1");
        reinf.Enderecos.producao2 = reinf.Enderecos.homologacao2 = host;
        reinf.Enderecos.namespaceServico = QStringLiteral("http://sped.teste/wsreinf/");
        reinf.CaFile = pasta.filePath(QStringLiteral("ca.pem"));
        reinf.Configuracoes.Geral.IdContribuinte = QStringLiteral("12345678000190");
        reinf.Configuracoes.Arquivos.setPathSalvar(saida());

        // The certificate as the store hands it: the bundle and its password.
        kx::cert::LoadedCertificate carregado;
        QString erro;
        ASSERT_TRUE(kx::cert::openPkcs12(cert.pkcs12("senha-teste"), QStringLiteral("senha-teste"), &carregado, &erro))
            << erro.toStdString();
        reinf.SSL.setCertificado(carregado);
    }

    QString saida() const { return pasta.filePath(QStringLiteral("saida")); }
    QStringList arquivosSalvos() const
    {
        QStringList nomes = QDir(saida()).entryList(QDir::Files, QDir::Name);
        return nomes;
    }

    void responde(int status, const QString &corpo, double esperaSegundos = 0, const char *tipo = "application/xml")
    {
        ASSERT_TRUE(kxtest::respostaDoServicoFalso(pasta.path(), status, corpo, esperaSegundos, tipo));
    }

    // The last request the service saw; empty when none arrived.
    QJsonObject pedido() const { return kxtest::pedidoAoServicoFalso(pasta.path()); }

    QTemporaryDir pasta;
    kxtest::PythonServer servidor;
};

} // namespace kx::reinf::teste
