#include "esocial/returns/S5012.h"

#include "tests/esocial/apoio_retornos.h"

#include <gtest/gtest.h>

using namespace kx::esocial;

// The totalisers' class names repeat: each test file reads one scope.
namespace teste_s5012 {

using namespace kx::esocial::s5012;
using kx::esocial::teste::errosNoSchema;
using kx::esocial::teste::retornoDeTeste;

TEST(S5012, ImpostoPorMesEPorDiaDoLeiauteS12)
{
    const QString xml = retornoDeTeste(QStringLiteral("S5012-S1.2.xml"));
    ASSERT_EQ(errosNoSchema(xml, QStringLiteral("evtIrrf-v_S_01_02_00.xsd")), QStringList());
    TS5012 s;
    s.SetXml(xml);
    const TEvtIrrf &e = s.evtIrrf;
    EXPECT_TRUE(s.GetErroLeitura().isEmpty());
    EXPECT_EQ(s.GetEventType(), teS5012);
    EXPECT_EQ(e.Versao, veS01_02_00);
    EXPECT_EQ(e.ideEvento.perApur, QStringLiteral("2024-02"));
    EXPECT_EQ(e.infoIRRF.nrRecArqBase, QStringLiteral("1.2.0000000000444555666"));
    EXPECT_EQ(e.infoIRRF.indExistInfo, 1);
    ASSERT_EQ(e.infoIRRF.infoCRMen.get().Count(), 2);
    EXPECT_EQ(e.infoIRRF.infoCRMen.get().Items(1).CRMen, QStringLiteral("058806"));
    EXPECT_DOUBLE_EQ(e.infoIRRF.infoCRMen.get().Items(0).vrCRMen, 1520.33);
    const TInfoCRDiaCollection &dia = e.infoIRRF.infoCRDia.get();
    ASSERT_EQ(dia.Count(), 3);
    const int dias[] = {7, 15, 28};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(dia.Items(i).perApurDia, dias[i]);
        EXPECT_DOUBLE_EQ(dia.Items(i).vrCRDia, 10.0 * (i + 1));
    }
    EXPECT_EQ(e.infoIRRF.infoCRContrib.Count(), 0);
}

// One text holding every list, read by each layout.
TEST(S5012, ListasEValoresSuspensosConformeOLeiaute)
{
    const QString modelo = QStringLiteral(
        "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtIrrf/%1\"><evtIrrf Id=\"ID1\">"
        "<ideEvento><perApur>2023-05</perApur></ideEvento>"
        "<infoIRRF><nrRecArqBase>1.1.0000000000000000011</nrRecArqBase><indExistInfo>1</indExistInfo>"
        "<infoCRContrib><tpCR>056107</tpCR><vrCR>10.00</vrCR></infoCRContrib>"
        "<infoCRContrib><tpCR>058806</tpCR><vrCR>20.00</vrCR></infoCRContrib>"
        "<infoCRMen><CRMen>056107</CRMen><vrCRMen>30.00</vrCRMen><vrCRMenSusp>3.00</vrCRMenSusp></infoCRMen>"
        "<infoCRMen><CRMen>058806</CRMen><vrCRMen>40.00</vrCRMen><vrCRMenSusp>4.00</vrCRMenSusp></infoCRMen>"
        "<infoCRDia><perApurDia>07</perApurDia><CRDia>047301</CRDia><vrCRDia>5.00</vrCRDia><vrCRDiaSusp>0.50</vrCRDiaSusp></infoCRDia>"
        "</infoIRRF></evtIrrf></eSocial>");
    const struct {
        const char *texto;
        TVersaoeSocial versao;
        int contrib;
        bool porMesEDia;
        double suspMes, suspDia;
    } casos[] = {
        {"v02_05_00", ve02_05_00, 2, false, 0, 0},
        {"v_S_01_00_00", veS01_00_00, 0, false, 0, 0},
        {"v_S_01_01_00", veS01_01_00, 0, true, 3.00, 0.50},
        {"v_S_01_02_00", veS01_02_00, 0, true, 0, 0},
    };
    for (const auto &c : casos) {
        TS5012 s;
        s.evtIrrf.Leitor.Arquivo = modelo.arg(QLatin1String(c.texto));
        EXPECT_TRUE(s.evtIrrf.ReadXml()) << c.texto;
        const TInfoIRRF &i = s.evtIrrf.infoIRRF;
        EXPECT_EQ(s.evtIrrf.Versao, c.versao);
        EXPECT_EQ(i.nrRecArqBase, QStringLiteral("1.1.0000000000000000011")) << c.texto;
        ASSERT_EQ(i.infoCRContrib.Count(), c.contrib) << c.texto;
        if (c.contrib)
            EXPECT_DOUBLE_EQ(i.infoCRContrib.Items(1).vrCR, 20.00);
        ASSERT_EQ(i.HasInfoCRMen(), c.porMesEDia) << c.texto;
        ASSERT_EQ(i.HasInfoCRDia(), c.porMesEDia) << c.texto;
        if (!c.porMesEDia)
            continue;
        ASSERT_EQ(i.infoCRMen.get().Count(), 2);
        EXPECT_DOUBLE_EQ(i.infoCRMen.get().Items(1).vrCRMen, 40.00);
        EXPECT_DOUBLE_EQ(i.infoCRMen.get().Items(0).vrCRMenSusp, c.suspMes) << c.texto;
        EXPECT_EQ(i.infoCRDia.get().Items(0).perApurDia, 7);
        EXPECT_DOUBLE_EQ(i.infoCRDia.get().Items(0).vrCRDiaSusp, c.suspDia) << c.texto;
    }
}

} // namespace teste_s5012
