#include "esocial/returns/S5501.h"

#include "tests/esocial/apoio_retornos.h"

#include <gtest/gtest.h>

using namespace kx::esocial;

// The totalisers' class names repeat: each test file reads one scope.
namespace teste_s5501 {

using namespace kx::esocial::s5501;
using kx::esocial::teste::errosNoSchema;
using kx::esocial::teste::retornoDeTeste;

namespace {

QString s5501S12()
{
    return retornoDeTeste(QStringLiteral("S5501-S1.2.xml"));
}

QString semGrupo(QString xml, const QString &tag)
{
    for (qsizetype ini; (ini = xml.indexOf(QLatin1Char('<') + tag + QLatin1Char('>'))) >= 0;) {
        const QString fecha = QStringLiteral("</") + tag + QLatin1Char('>');
        xml.remove(ini, xml.indexOf(fecha, ini) + fecha.size() - ini);
    }
    return xml;
}

} // namespace

// Any namespace, or none, reads the same; the version is never looked at.
TEST(S5501, TributosPorPeriodoEImpostoDoProcesso)
{
    const QString xml = s5501S12();
    ASSERT_EQ(errosNoSchema(xml, QStringLiteral("evtTribProcTrab-v_S_01_02_00.xsd")), QStringList());
    const QString textos[] = {
        xml,
        QString(xml).replace(QStringLiteral("v_S_01_02_00"), QStringLiteral("v_S_01_03_00")),
        QString(xml).replace(QStringLiteral(" xmlns=\"http://www.esocial.gov.br/schema/evt/evtTribProcTrab/v_S_01_02_00\""), QString()),
    };
    for (const QString &t : textos) {
        TS5501 s;
        s.evtTribProcTrab.Leitor.Arquivo = t;
        EXPECT_TRUE(s.evtTribProcTrab.ReadXml());
        const TEvtTribProcTrab &e = s.evtTribProcTrab;
        EXPECT_EQ(s.GetEventType(), teS5501);
        EXPECT_EQ(e.Versao, ve02_04_01);
        EXPECT_EQ(e.ideEvento.nrRecArqBase, QStringLiteral("1.2.0000000000666777888"));
        EXPECT_EQ(e.ideEmpregador.nrInsc, QStringLiteral("12345678"));
        EXPECT_EQ(e.ideProc.nrProcTrab, QStringLiteral("00012345620235010001"));
        EXPECT_EQ(e.ideProc.perApur, QStringLiteral("2024-01"));
        const TInfoTributosCollection &trib = e.ideProc.infoTributos.get();
        ASSERT_EQ(trib.Count(), 2);
        EXPECT_EQ(trib.Items(0).perRef, QStringLiteral("2022-01"));
        ASSERT_EQ(trib.Items(0).infoCRContrib.get().Count(), 2);
        EXPECT_EQ(trib.Items(0).infoCRContrib.get().Items(1).tpCR, QStringLiteral("116451"));
        EXPECT_DOUBLE_EQ(trib.Items(0).infoCRContrib.get().Items(1).vrCR, 40.00);
        ASSERT_EQ(trib.Items(1).infoCRContrib.get().Count(), 1);
        EXPECT_DOUBLE_EQ(trib.Items(1).infoCRContrib.get().Items(0).vrCR, 310.00);
        ASSERT_EQ(e.ideProc.infoCRIRRF.get().Count(), 1);
        EXPECT_EQ(e.ideProc.infoCRIRRF.get().Items(0).tpCR, QStringLiteral("593656"));
        EXPECT_DOUBLE_EQ(e.ideProc.infoCRIRRF.get().Items(0).vrCR, 150.00);
    }
}

TEST(S5501, GruposAusentes)
{
    TS5501 semListas;
    semListas.SetXml(semGrupo(semGrupo(s5501S12(), QStringLiteral("infoTributos")), QStringLiteral("infoCRIRRF")));
    EXPECT_TRUE(semListas.GetErroLeitura().isEmpty());
    EXPECT_EQ(semListas.evtTribProcTrab.ideProc.perApur, QStringLiteral("2024-01"));
    EXPECT_FALSE(semListas.evtTribProcTrab.ideProc.HasInfoTributos());
    EXPECT_FALSE(semListas.evtTribProcTrab.ideProc.HasInfoCRIRRF());

    TS5501 semProcesso;
    semProcesso.SetXml(semGrupo(s5501S12(), QStringLiteral("ideProc")));
    EXPECT_TRUE(semProcesso.GetErroLeitura().isEmpty());
    EXPECT_EQ(semProcesso.evtTribProcTrab.ideEvento.nrRecArqBase, QStringLiteral("1.2.0000000000666777888"));
    EXPECT_EQ(semProcesso.evtTribProcTrab.ideEmpregador.nrInsc, QStringLiteral("12345678"));
    EXPECT_TRUE(semProcesso.evtTribProcTrab.ideProc.nrProcTrab.isEmpty());
    EXPECT_FALSE(semProcesso.evtTribProcTrab.ideProc.HasInfoTributos());
}

} // namespace teste_s5501
