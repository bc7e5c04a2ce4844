#pragma once

// What the event tests share: the test certificate in the component, the
// signed event checked by the official schema, and pieces looked for in a
// document.

#include "esocial/component/KdxeSocial.h"
#include "esocial/model/eSocialEvento.h"

#include "tests/support/CertificadoTeste.h"

#include <gtest/gtest.h>

#include <functional>

namespace kx::esocial::teste {

inline void usaCertificado(TKdxeSocial &comp, const kx::test::CertificadoTeste &cert)
{
    kx::cert::LoadedCertificate carregado;
    carregado.key = cert.chave;
    carregado.certificate = cert.certificado;
    comp.SSL.setCertificado(carregado);
}

// Builds, signs and validates; the schema's complaint shows on failure.
inline void confereNoSchema(TeSocialEvento &evento, const QString &elemento, TeSocialSchema schema, const char *caso)
{
    ASSERT_TRUE(evento.BuildXml()) << caso;
    evento.LoadXml(evento.Sign(evento.Xml, elemento));
    EXPECT_NO_THROW(evento.Validate(schema)) << caso << evento.ValidationErrorFull.toStdString();
}

inline void confereTrechos(const QString &xml, const char *caso, const QStringList &presentes, const QStringList &ausentes)
{
    for (const QString &p : presentes)
        EXPECT_TRUE(xml.contains(p)) << caso << ": falta " << p.toStdString() << "\n" << xml.toStdString();
    for (const QString &a : ausentes)
        EXPECT_FALSE(xml.contains(a)) << caso << ": sobra " << a.toStdString() << "\n" << xml.toStdString();
}

// A bare event that writes the groups a test asks for, and their alerts.
class EscritaDeGrupos : public ::testing::Test
{
protected:
    QString escreve(TVersaoeSocial versao, const std::function<void(TeSocialEvento &)> &escrita)
    {
        TeSocialEvento evento(&comp);
        evento.LayoutVersion = versao;
        escrita(evento);
        alertas = evento.Gerador.ListaDeAlertas;
        return evento.Gerador.ArquivoFormatoXML;
    }

    TKdxeSocial comp;
    QStringList alertas;
};

} // namespace kx::esocial::teste
