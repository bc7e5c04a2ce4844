#pragma once

#include "esocial/component/KdxeSocial.h"
#include "esocial/generation/ConstrutoreSocial.h"
#include "esocial/generation/TrabalhadoreSocial.h"
#include "platform/db/DbError.h"
#include "tests/esocial/apoio_esocial.h"
#include "tests/esocial/generation/esocial_fixture.h"
#include "tests/support/ScriptedDialogs.h"

// The worker-event builders over company 7 (CNPJ 12.345.678/0001-95) and the
// employee "00012" JOSÉ DA SILVA, CPF 123.456.789-09, PIS 120.54321.98-7,
// admitted 01/02/2020, category 101; the component on the S-1.2 layout with
// the test schemas and certificate.
class ConstrutorTrabalhadorTest : public ESocialTest
{
protected:
    void SetUp() override
    {
        ESocialTest::SetUp();
        kx::esocial::registraConstrutoresDoTrabalhador();
        comp.Configuracoes.Geral.VersaoDF = kx::esocial::veS01_02_00;
        comp.Configuracoes.Arquivos.setPathSchemas(kx::test::fixturesDir() + QStringLiteral("/esocial/schemas"));
        kx::esocial::teste::usaCertificado(comp, cert);
        empregado(QStringLiteral("00012"), QStringLiteral("JOSÉ DA SILVA"), 101);
    }

    void empregado(const QString &mat, const QString &nome, int categoria)
    {
        exec(QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, ADMISSAO, CPF, PIS, CAT) values "
                            "(:p0, :p1, :p2, '2020-02-01', '123.456.789-09', '120.54321.98-7', :p3)"),
             {Company, mat, nome, categoria});
    }

    // Runs the builder on the competence for the keys given; false when the
    // run was stopped.
    bool gera(const QString &evento, const QString &competencia, const QString &chaves)
    {
        estado.defineCompetencia(competencia);
        estado.ChavesSelecionadas = chaves;
        kx::esocial::TGeracaoeSocial geracao{estado, comp, Company, QStringLiteral("12.345.678/0001-95"),
                                             QStringLiteral("PADARIA")};
        geracao.cpfCnpj = cpfCnpj;
        bool completo = true;
        try {
            EXPECT_TRUE(kx::esocial::executaConstrutor(evento, geracao));
        } catch (const Abort &) {
            completo = false;
        }
        processamento = geracao.processamento;
        return completo;
    }

    // The event's XML on a fixed sequence, once the official schema took it
    // signed.
    template <class Evento>
    QString xmlValido(Evento &e, int sequencia, const QString &elemento, kx::esocial::TeSocialSchema schema)
    {
        e.Sequencial = sequencia;
        EXPECT_TRUE(e.BuildXml());
        const QString xml = e.Xml;
        e.LoadXml(e.Sign(e.Xml, elemento));
        EXPECT_NO_THROW(e.Validate(schema)) << e.ValidationErrorFull.toStdString();
        return xml;
    }

    static void confereXml(const QString &obtido, const QString &esperado)
    {
        EXPECT_EQ(obtido.toStdString(), esperado.toStdString());
    }

    kx::esocial::TNaoPeriodicos &eventos() { return comp.Eventos.NaoPeriodicos; }

    QStringList mensagens() const
    {
        QStringList m;
        for (const auto &d : dialogs.shown())
            m << d.text;
        return m;
    }

    const kx::test::CertificadoTeste cert;
    kx::esocial::TKdxeSocial comp;
    kx::test::ScriptedDialogs dialogs;
    QString cpfCnpj = QStringLiteral("12.345.678/0001-95");
    QStringList processamento;
};
