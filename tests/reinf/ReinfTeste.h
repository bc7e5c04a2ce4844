#pragma once

#include "platform/sys/Clock.h"
#include "reinf/component/KdxReinf.h"
#include "reinf/model/ReinfEvento.h"

#include "tests/support/CertificadoTeste.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

namespace kx::reinf::teste {

inline const QString kSchemasDosEventos = kx::test::fixturesDir() + QStringLiteral("/reinf/schemas/");
inline const QString kDeclaracaoReinf = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

// An event of a legal entity under layout 2.1.2 in restricted production,
// made at a fixed moment with sequence 1, signed with a certificate the
// test makes.
class EventoReinfTeste : public ::testing::Test
{
protected:
    void SetUp() override
    {
        reinf.Configuracoes.Geral.VersaoDF = v2_01_02;
        reinf.Configuracoes.WebServices.Ambiente = taHomologacao;
        reinf.Configuracoes.Arquivos.setPathSchemas(kSchemasDosEventos);
        kx::cert::LoadedCertificate carregado;
        carregado.key = cert.chave;
        carregado.certificate = cert.certificado;
        reinf.SSL.setCertificado(carregado);
    }

    template <class Evento>
    void identifica(Evento &e)
    {
        e.Sequencial = 1;
        e.ideEvento.procEmi = pe1;
        e.ideEvento.verProc = QStringLiteral("Kordex 1.0");
        e.ideContri.tpInsc = insCNPJ;
        e.ideContri.nrInsc = QStringLiteral("12345678000190");
    }

    template <class Evento>
    void identifica(Evento &e, const char *periodo)
    {
        identifica(e);
        e.ideEvento.perApur = QLatin1String(periodo);
    }

    // Signed as the container does, then checked by the official schema.
    void confereSchema(TReinfEvento &e, const QString &elemento, TReinfSchema schema)
    {
        e.LoadXml(e.Sign(e.XML, elemento));
        EXPECT_NO_THROW(e.Validate(schema)) << e.MensagemValidacaoCompleta.toStdString();
        EXPECT_EQ(kx::test::verificaAssinaturaXml(e.XML.toUtf8(), cert), QString());
    }

    static QString alertas(const TReinfEvento &e) { return e.Gerador.ListaDeAlertas.join(QLatin1Char('\n')); }

    kx::test::CertificadoTeste cert;
    TKdxReinf reinf;
    kx::clock::FixedClock relogio{QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))};
};

} // namespace kx::reinf::teste
