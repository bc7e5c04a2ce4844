#include "esocial/returns/S5001.h"

#include "tests/esocial/apoio_retornos.h"

#include <gtest/gtest.h>

using namespace kx::esocial;

// The totalisers' class names repeat: each test file reads one scope.
namespace teste_s5001 {

using namespace kx::esocial::s5001;
using kx::esocial::teste::errosNoSchema;
using kx::esocial::teste::retornoDeTeste;

namespace {

QString s5001S12()
{
    return retornoDeTeste(QStringLiteral("S5001-S1.2.xml"));
}

} // namespace

TEST(S5001, ContratosDoTrabalhadorComBasesTerceirosEPeriodosAnteriores)
{
    const QString xml = s5001S12();
    ASSERT_EQ(errosNoSchema(xml, QStringLiteral("evtBasesTrab-v_S_01_02_00.xsd")), QStringList());
    TS5001 s;
    s.evtBasesTrab.Leitor.Arquivo = xml;
    EXPECT_TRUE(s.evtBasesTrab.ReadXml());
    const TEvtBasesTrab &e = s.evtBasesTrab;
    EXPECT_EQ(s.GetEventType(), teS5001);
    EXPECT_EQ(e.Id, QStringLiteral("ID1123456780000002024031512000000006"));
    EXPECT_EQ(e.ideEvento.nrRecArqBase, QStringLiteral("1.1.0000000000222333444"));
    EXPECT_EQ(IndApuracaoParaTexto(e.ideEvento.indApuracao), QStringLiteral("1"));
    EXPECT_EQ(e.ideTrabalhador.cpfTrab, QStringLiteral("11144477735"));
    ASSERT_EQ(e.ideTrabalhador.procJudTrab().Count(), 1);
    EXPECT_EQ(e.ideTrabalhador.procJudTrab().Items(0).codSusp, QStringLiteral("1234"));
    ASSERT_EQ(e.infoCpCalc.Count(), 1);
    EXPECT_EQ(e.infoCpCalc.Items(0).tpCR, QStringLiteral("108201"));
    EXPECT_DOUBLE_EQ(e.infoCpCalc.Items(0).vrDescSeg, 385.00);
    EXPECT_EQ(ClassTribParaTexto(e.infoCp.classTrib), QStringLiteral("99"));

    ASSERT_EQ(e.infoCp.ideEstabLot.Count(), 1);
    const TIdeEstabLotCollectionItem &el = e.infoCp.ideEstabLot.Items(0);
    EXPECT_EQ(el.codLotacao, QStringLiteral("ADM"));
    ASSERT_EQ(el.infoCategIncid.Count(), 2);
    const TInfoCategIncidCollectionItem &c1 = el.infoCategIncid.Items(0);
    EXPECT_EQ(c1.matricula, QStringLiteral("MAT-1"));
    EXPECT_EQ(IndSimplesParaTexto(c1.indSimples), QStringLiteral("1"));
    ASSERT_EQ(c1.infoBaseCS.Count(), 3);
    const struct {
        int ind13, tpValor;
        double valor;
    } bases[] = {{0, 11, 3500.00}, {0, 21, 385.00}, {1, 11, 291.67}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(c1.infoBaseCS.Items(i).ind13, bases[i].ind13) << i;
        EXPECT_EQ(c1.infoBaseCS.Items(i).tpValor, bases[i].tpValor) << i;
        EXPECT_DOUBLE_EQ(c1.infoBaseCS.Items(i).valor, bases[i].valor) << i;
    }
    ASSERT_EQ(c1.calcTerc.Count(), 1);
    EXPECT_EQ(c1.calcTerc.Items(0).tpCR, 121802);
    EXPECT_DOUBLE_EQ(c1.calcTerc.Items(0).vrDescTerc, 90.00);
    ASSERT_EQ(c1.infoPerRef.Count(), 1);
    ASSERT_TRUE(c1.infoPerRef.Items(0).HasDetInfoPerRef());
    const TDetInfoPerRefCollection &det = c1.infoPerRef.Items(0).detInfoPerRef.get();
    ASSERT_EQ(det.Count(), 2);
    EXPECT_EQ(det.Items(1).ind13, 1);
    EXPECT_EQ(det.Items(1).tpVrPerRef, 12);
    EXPECT_DOUBLE_EQ(det.Items(1).vrPerRef, 20.83);

    const TInfoCategIncidCollectionItem &c2 = el.infoCategIncid.Items(1);
    EXPECT_EQ(c2.codCateg, 103);
    EXPECT_EQ(int(c2.indSimples), 0);
    EXPECT_EQ(c2.infoBaseCS.Count(), 1);
    EXPECT_EQ(c2.calcTerc.Count(), 0);
    EXPECT_EQ(c2.infoPerRef.Count(), 0);
}

TEST(S5001, CasosDosGrupos)
{
    // Only the worker's contribution: a complete reading.
    QString xml = s5001S12();
    xml.remove(xml.indexOf(QStringLiteral("<infoCp>")), xml.indexOf(QStringLiteral("</infoCp>")) + 9 - xml.indexOf(QStringLiteral("<infoCp>")));
    xml.replace(QStringLiteral("</infoCpCalc>"), QStringLiteral("</infoCpCalc><infoCpCalc><tpCR>108202</tpCR><vrCpSeg>1.00</vrCpSeg><vrDescSeg>2.00</vrDescSeg></infoCpCalc>"));
    TS5001 semBases;
    semBases.evtBasesTrab.Leitor.Arquivo = xml;
    EXPECT_TRUE(semBases.evtBasesTrab.ReadXml());
    ASSERT_EQ(semBases.evtBasesTrab.infoCpCalc.Count(), 2);
    EXPECT_EQ(semBases.evtBasesTrab.infoCpCalc.Items(1).tpCR, QStringLiteral("108202"));
    EXPECT_EQ(int(semBases.evtBasesTrab.infoCp.classTrib), 0);
    EXPECT_EQ(semBases.evtBasesTrab.infoCp.ideEstabLot.Count(), 0);

    // A reference period without its details makes no list.
    QString semDetalhe = s5001S12();
    const qsizetype ini = semDetalhe.indexOf(QStringLiteral("<detInfoPerRef>"));
    semDetalhe.remove(ini, semDetalhe.indexOf(QStringLiteral("</infoPerRef>")) - ini);
    TS5001 periodo;
    periodo.SetXml(semDetalhe);
    const TInfoPerRefCollectionItem &p = periodo.evtBasesTrab.infoCp.ideEstabLot.Items(0).infoCategIncid.Items(0).infoPerRef.Items(0);
    EXPECT_EQ(p.perRef, QStringLiteral("2023-12"));
    EXPECT_FALSE(p.HasDetInfoPerRef());

    // A code of other entities with leading zeros is the number.
    TS5001 terceiros;
    terceiros.SetXml(s5001S12().replace(QStringLiteral("<tpCR>121802</tpCR>"), QStringLiteral("<tpCR>0001</tpCR>")));
    EXPECT_EQ(terceiros.evtBasesTrab.infoCp.ideEstabLot.Items(0).infoCategIncid.Items(0).calcTerc.Items(0).tpCR, 1);
}

// No version is looked for: every namespace, or none, reads the same.
TEST(S5001, QualquerVersaoLeOMesmo)
{
    const QString xml = s5001S12();
    const QString ns = QStringLiteral(" xmlns=\"http://www.esocial.gov.br/schema/evt/evtBasesTrab/v_S_01_02_00\"");
    const QString textos[] = {
        xml,
        QString(xml).replace(QStringLiteral("v_S_01_02_00"), QStringLiteral("v02_05_00")),
        QString(xml).replace(QStringLiteral("v_S_01_02_00"), QStringLiteral("v_S_01_03_00")),
        QString(xml).replace(ns, QString()),
    };
    for (const QString &t : textos) {
        TS5001 s;
        s.SetXml(t);
        EXPECT_TRUE(s.GetErroLeitura().isEmpty()) << s.GetErroLeitura().toStdString();
        EXPECT_EQ(s.evtBasesTrab.ideTrabalhador.cpfTrab, QStringLiteral("11144477735"));
        ASSERT_EQ(s.evtBasesTrab.infoCp.ideEstabLot.Count(), 1);
        EXPECT_EQ(s.evtBasesTrab.infoCp.ideEstabLot.Items(0).infoCategIncid.Count(), 2);
    }
}

} // namespace teste_s5001
