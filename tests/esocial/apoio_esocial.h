#pragma once

// What the event tests share: the test certificate in the component, the
// signed event checked by the official schema, and pieces looked for in a
// document.

#include "esocial/component/KdxeSocial.h"
#include "esocial/model/eSocialEvento.h"
#include "platform/sys/Clock.h"

#include "tests/support/CertificadoTeste.h"
#include "tests/support/TestPaths.h"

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

// An event test on a fixed clock with the official schemas: novo gives a new
// event of the test's list, xmlDe builds it as the test adjusts it.
template <class Evento>
class EventoDeTeste : public ::testing::Test
{
protected:
    explicit EventoDeTeste(const QDateTime &momento) : relogio(momento)
    {
        comp.Configuracoes.Arquivos.setPathSchemas(kx::test::fixturesDir() + QStringLiteral("/esocial/schemas"));
    }

    virtual Evento &novo(TVersaoeSocial versao) = 0;

    QString xmlDe(TVersaoeSocial versao, const std::function<void(Evento &)> &ajusta)
    {
        Evento &e = novo(versao);
        ajusta(e);
        EXPECT_TRUE(e.BuildXml());
        alertas = e.Gerador.ListaDeAlertas;
        return e.Xml;
    }

    kx::clock::FixedClock relogio;
    TKdxeSocial comp;
    QStringList alertas;
};

// The event's identification and the bond of the sample employee (CPF
// 123.456.789-09, registration 000123) of the employer 12.345.678/0001-90.
template <class Evento>
void identificaVinculo(Evento &e, int codCateg)
{
    e.Sequencial = 1;
    e.ideEvento().procEmi = TProcEmi(0);
    e.ideEvento().verProc = QStringLiteral("Kordex 1.0");
    e.ideEmpregador().tpInsc = TTpInsc(0);
    e.ideEmpregador().nrInsc = QStringLiteral("12345678000190");
    e.ideVinculo().cpfTrab = QStringLiteral("12345678909");
    e.ideVinculo().nisTrab = QStringLiteral("12345678901");
    e.ideVinculo().matricula = QStringLiteral("000123");
    e.ideVinculo().codCateg = codCateg;
}

// The same for a worker without a bond (CPF 123.456.789-09) of the same
// employer.
template <class Evento>
void identificaSemVinculo(Evento &e, const char *matricula, int codCateg)
{
    e.Sequencial = 1;
    e.ideEvento().procEmi = TProcEmi(0);
    e.ideEvento().verProc = QStringLiteral("Kordex 1.0");
    e.ideEmpregador().tpInsc = TTpInsc(0);
    e.ideEmpregador().nrInsc = QStringLiteral("12345678000190");
    e.ideTrabSemVinculo().cpfTrab = QStringLiteral("12345678909");
    e.ideTrabSemVinculo().nisTrab = QStringLiteral("12345678901");
    e.ideTrabSemVinculo().matricula = QLatin1String(matricula);
    e.ideTrabSemVinculo().codCateg = codCateg;
}

// A periodic event of the same employer for a monthly period.
template <class Evento>
void identificaPeriodo(Evento &e, const char *perApur)
{
    e.Sequencial = 1;
    e.ideEvento().indApuracao = TIndApuracao(0);
    e.ideEvento().perApur = QLatin1String(perApur);
    e.ideEvento().procEmi = TProcEmi(0);
    e.ideEvento().verProc = QStringLiteral("Kordex 1.0");
    e.ideEmpregador().tpInsc = TTpInsc(0);
    e.ideEmpregador().nrInsc = QStringLiteral("12345678000190");
}

} // namespace kx::esocial::teste
