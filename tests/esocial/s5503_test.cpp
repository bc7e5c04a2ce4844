#include "esocial/returns/S5503.h"

#include "tests/esocial/apoio_retornos.h"

#include <gtest/gtest.h>

using namespace kx::esocial;

// The totalisers' class names repeat: each test file reads one scope.
namespace teste_s5503 {

using namespace kx::esocial::s5503;
using kx::esocial::teste::errosNoSchema;
using kx::esocial::teste::retornoDeTeste;

namespace {

QString s5503S12()
{
    return retornoDeTeste(QStringLiteral("S5503-S1.2.xml"));
}

} // namespace

TEST(S5503, ContratosComEstabelecimentoEPeriodosDeReferencia)
{
    const QString xml = s5503S12();
    ASSERT_EQ(errosNoSchema(xml, QStringLiteral("evtFGTSProcTrab-v_S_01_02_00.xsd")), QStringList());
    TS5503 s;
    s.SetXml(xml);
    const TevtFGTSProcTrab &e = s.evtFGTSProcTrab;
    EXPECT_TRUE(s.GetErroLeitura().isEmpty());
    EXPECT_EQ(s.GetEventType(), teS5503);
    EXPECT_EQ(e.Versao, veS01_02_00);
    EXPECT_EQ(e.ideEvento.nrRecArqBase, QStringLiteral("1.2.0000000000111222333"));
    EXPECT_EQ(e.ideEvento.perApur, QStringLiteral("2024-01"));
    EXPECT_EQ(codigoNaPosicao(codigos(TOrigem{}), int(e.ideProc.origem)), QStringLiteral("2"));
    EXPECT_EQ(e.ideProc.nrProcTrab, QStringLiteral("00012345620235010001"));
    EXPECT_EQ(e.ideTrabalhador.cpfTrab, QStringLiteral("11144477735"));

    ASSERT_EQ(e.infoTrabFGTS.Count(), 2);
    const struct {
        const char *matricula;
        int codCateg, categOrig;
        double totalFGTS;
        const char *tpInsc, *nrInsc, *primeiroPerRef;
    } contratos[] = {
        {"MAT-1", 101, 0, 1520.40, "1", "12345678000195", "2022-01"},
        {"MAT-2", 103, 101, 99.99, "4", "123456789012", "2023-04"},
    };
    for (int i = 0; i < 2; ++i) {
        const TinfoTrabFGTSCollectionItem &c = e.infoTrabFGTS.Items(i);
        EXPECT_EQ(c.matricula, QLatin1String(contratos[i].matricula));
        EXPECT_EQ(c.codCateg, contratos[i].codCateg);
        EXPECT_EQ(c.categOrig, contratos[i].categOrig);
        EXPECT_DOUBLE_EQ(c.infoFGTSProcTrab.totalFGTS, contratos[i].totalFGTS);
        EXPECT_EQ(TpInscricaoParaTexto(c.infoFGTSProcTrab.ideEstab.tpInsc), QLatin1String(contratos[i].tpInsc));
        EXPECT_EQ(c.infoFGTSProcTrab.ideEstab.nrInsc, QLatin1String(contratos[i].nrInsc));
        ASSERT_EQ(c.infoFGTSProcTrab.ideEstab.basePerRef.Count(), 3) << i;
        EXPECT_EQ(c.infoFGTSProcTrab.ideEstab.basePerRef.Items(0).perRef, QLatin1String(contratos[i].primeiroPerRef));
    }
    const TbasePerRefCollectionItem &b = e.infoTrabFGTS.Items(0).infoFGTSProcTrab.ideEstab.basePerRef.Items(0);
    EXPECT_EQ(b.codCateg, 101);
    EXPECT_EQ(b.tpValorProcTrab, 71);
    const double valores[] = {b.remFGTSProcTrab, b.dpsFGTSProcTrab, b.remFGTSSefip, b.dpsFGTSSefip, b.remFGTSDecAnt, b.dpsFGTSDecAnt};
    const double esperados[] = {3000.00, 240.00, 2500.00, 200.00, 100.00, 8.00};
    for (int i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(valores[i], esperados[i]) << i;
    EXPECT_EQ(e.infoTrabFGTS.Items(0).infoFGTSProcTrab.ideEstab.basePerRef.Items(1).tpValorProcTrab, 72);
    EXPECT_DOUBLE_EQ(e.infoTrabFGTS.Items(1).infoFGTSProcTrab.ideEstab.basePerRef.Items(2).dpsFGTSDecAnt, 0.24);
}

TEST(S5503, ContratoSemFgtsDoProcessoFicaComSuaIdentificacao)
{
    QString xml = s5503S12();
    const qsizetype ini = xml.indexOf(QStringLiteral("<infoFGTSProcTrab><totalFGTS>99.99"));
    xml.remove(ini, xml.indexOf(QStringLiteral("</infoFGTSProcTrab>"), ini) + 19 - ini);
    TS5503 s;
    s.SetXml(xml);
    ASSERT_EQ(s.evtFGTSProcTrab.infoTrabFGTS.Count(), 2);
    const TinfoTrabFGTSCollectionItem &c = s.evtFGTSProcTrab.infoTrabFGTS.Items(1);
    EXPECT_EQ(c.matricula, QStringLiteral("MAT-2"));
    EXPECT_EQ(c.codCateg, 103);
    EXPECT_EQ(c.categOrig, 101);
    EXPECT_DOUBLE_EQ(c.infoFGTSProcTrab.totalFGTS, 0);
    EXPECT_EQ(c.infoFGTSProcTrab.ideEstab.basePerRef.Count(), 0);
    EXPECT_TRUE(c.infoFGTSProcTrab.ideEstab.nrInsc.isEmpty());
}

TEST(S5503, OrigemForaDaTabelaEAPrimeira)
{
    const struct {
        const char *ideProc;
        const char *origem;
    } casos[] = {
        {"<ideProc><origem>1</origem>", "1"},
        {"<ideProc><origem>2</origem>", "2"},
        {"<ideProc><origem>3</origem>", "1"},
        {"<ideProc>", "1"},
    };
    for (const auto &c : casos) {
        TS5503 s;
        s.SetXml(s5503S12().replace(QStringLiteral("<ideProc><origem>2</origem>"), QLatin1String(c.ideProc)));
        EXPECT_EQ(codigoNaPosicao(codigos(TOrigem{}), int(s.evtFGTSProcTrab.ideProc.origem)), QLatin1String(c.origem))
            << c.ideProc;
        EXPECT_EQ(s.evtFGTSProcTrab.ideProc.nrProcTrab, QStringLiteral("00012345620235010001")) << c.ideProc;
    }
}

} // namespace teste_s5503
