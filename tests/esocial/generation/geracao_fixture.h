#pragma once

#include "esocial/component/KdxeSocial.h"
#include "esocial/generation/ConstrutoreSocial.h"
#include "tests/esocial/apoio_esocial.h"
#include "tests/esocial/generation/esocial_fixture.h"
#include "tests/support/ScriptedDialogs.h"

// An event builder run on the working company as the form runs it, the
// component on layout S-1.2 in restricted production with the official
// schemas; the first operation (inclusion) chosen.
class ConstrutorTeste : public ESocialTest
{
protected:
    void SetUp() override
    {
        ESocialTest::SetUp();
        comp.Configuracoes.Geral.VersaoDF = kx::esocial::veS01_02_00;
        comp.Configuracoes.WebServices.Ambiente = kx::esocial::taHomologacao;
        comp.Configuracoes.Arquivos.setPathSchemas(kx::test::fixturesDir() + QStringLiteral("/esocial/schemas"));
        estado.Operacao = 0;
    }

    void roda(kx::esocial::TConstrutoreSocial &construtor, const char *evento, const QString &chaves, int empresa,
              const QString &cpfCnpj)
    {
        estado.ChavesSelecionadas = chaves;
        estado.iniciaConstrutor(QLatin1String(evento), kx::esocial::grupoDoConstrutor(QLatin1String(evento)));
        kx::esocial::TGeracaoeSocial g{estado, comp, empresa, cpfCnpj, QStringLiteral("PADARIA")};
        construtor.gera(g);
    }

    // The event as written with sequence 1 on the fixed clock.
    template <class Evento>
    QString xmlDe(Evento &e)
    {
        e.Sequencial = 1;
        EXPECT_TRUE(e.BuildXml());
        return e.Xml;
    }

    // Signed with the test certificate (usaCertificado first) and checked
    // by the official schema.
    template <class Evento>
    void valida(Evento &e, const QString &elemento, kx::esocial::TeSocialSchema schema, const char *caso)
    {
        e.Sequencial = 1;
        kx::esocial::teste::confereNoSchema(e, elemento, schema, caso);
    }

    kx::test::ScriptedDialogs dialogos;
    kx::esocial::TKdxeSocial comp;
};
