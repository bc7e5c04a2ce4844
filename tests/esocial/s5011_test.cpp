#include "esocial/returns/S5011.h"

#include "tests/esocial/apoio_retornos.h"

#include <gtest/gtest.h>

using namespace kx::esocial;

// The totalisers' class names repeat: each test file reads one scope.
namespace teste_s5011 {

using namespace kx::esocial::s5011;
using kx::esocial::teste::errosNoSchema;
using kx::esocial::teste::retornoDeTeste;

namespace {

QString s5011S12()
{
    return retornoDeTeste(QStringLiteral("S5011-S1.2.xml"));
}

// The totaliser of a changed text, read through its wrapper.
struct Lido {
    explicit Lido(const QString &xml) { s.SetXml(xml); }
    TS5011 s;
    TEvtCS &e = s.evtCS;
    TideLotacaoCollectionItem &lotacao(int i) { return e.infoCS.ideEstab.Items(0).ideLotacao.Items(i); }
};

} // namespace

TEST(S5011, EstabelecimentoComLotacoesEBasesDoLeiauteS12)
{
    const QString xml = s5011S12();
    ASSERT_EQ(errosNoSchema(xml, QStringLiteral("evtCS-v_S_01_02_00.xsd")), QStringList());
    Lido l(xml);
    const TEvtCS &e = l.e;
    EXPECT_TRUE(l.s.GetErroLeitura().isEmpty());
    EXPECT_EQ(l.s.GetEventType(), teS5011);
    EXPECT_EQ(e.Versao, veS01_02_00);
    EXPECT_EQ(e.Id, QStringLiteral("ID1123456780000002024031512000000004"));
    EXPECT_EQ(IndApuracaoParaTexto(e.ideEvento.indApuracao), QStringLiteral("1"));
    EXPECT_EQ(e.ideEvento.perApur, QStringLiteral("2024-02"));
    EXPECT_EQ(e.infoCS.nrRecArqBase, QStringLiteral("1.1.0000000000555444333"));
    EXPECT_EQ(e.infoCS.indExistInfo, 1);
    EXPECT_DOUBLE_EQ(e.infoCS.infoCPSeg.vrDescCP, 1100.50);
    EXPECT_EQ(e.infoCS.infoContrib.classTrib, QStringLiteral("99"));
    const TInfoPJ &pj = e.infoCS.infoContrib.infoPJ;
    EXPECT_EQ(pj.indConstr, 1);
    EXPECT_EQ(pj.indSubstPatr, 2);
    EXPECT_DOUBLE_EQ(pj.percRedContrib, 12.5);
    EXPECT_EQ(codigoNaPosicao(codigos(TPercTransf{}), int(pj.percTransf)), QStringLiteral("5"));
    EXPECT_DOUBLE_EQ(pj.infoAtConc.fatorMes, 62.5);
    EXPECT_DOUBLE_EQ(pj.infoAtConc.fator13, 37.5);

    ASSERT_EQ(e.infoCS.ideEstab.Count(), 1);
    const TideEstabCollectionItem &es = e.infoCS.ideEstab.Items(0);
    EXPECT_EQ(es.nrInsc, QStringLiteral("12345678000195"));
    // The table asks for "AliqRat"; the document writes aliqRat.
    EXPECT_EQ(AliqRatParaTexto(es.infoEstab.aliqRat), QStringLiteral("3"));
    EXPECT_DOUBLE_EQ(es.infoEstab.fap, 1.2345);
    EXPECT_DOUBLE_EQ(es.infoEstab.aliqRatAjust, 3.7035);
    EXPECT_EQ(es.infoEstab.cnaePrep, QStringLiteral("4120400"));
    EXPECT_EQ(es.infoEstab.infoComplObra.indSubstPatrObra, 2);

    ASSERT_EQ(es.ideLotacao.Count(), 2);
    const TideLotacaoCollectionItem &obra = es.ideLotacao.Items(0);
    EXPECT_EQ(obra.fpas, 507);
    EXPECT_EQ(obra.codTercsSusp, QStringLiteral("0003"));
    ASSERT_EQ(obra.infoTercSusp.Count(), 2);
    EXPECT_EQ(obra.infoTercSusp.Items(1).codTerc, QStringLiteral("0002"));
    EXPECT_EQ(obra.infoEmprParcial.nrInscContrat, QStringLiteral("44555666000177"));
    EXPECT_EQ(obra.infoEmprParcial.tpInscProp, 2);
    EXPECT_EQ(obra.infoEmprParcial.cnoObra, QStringLiteral("123456789012"));
    EXPECT_TRUE(obra.cnoObra.isEmpty());
    EXPECT_EQ(AliqRatParaTexto(obra.dadosOpPort.aliqRat), QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(obra.dadosOpPort.fap, 0.5);
    EXPECT_DOUBLE_EQ(obra.basesAvNPort.vrBcCp13, 13.00);
    EXPECT_DOUBLE_EQ(obra.basesAvNPort.vrDescCP, 0); // a 02.05 value
    ASSERT_EQ(obra.infoSubstPatrOpPort.Count(), 1);
    EXPECT_EQ(obra.basesRemun.Count(), 0);

    // Three categories, each with its bases, the VA values included.
    const TbasesremunCollection &remun = es.ideLotacao.Items(1).basesRemun;
    ASSERT_EQ(remun.Count(), 3);
    const int categorias[] = {101, 103, 701};
    for (int i = 0; i < 3; ++i) {
        const TbasesCp &cp = remun.Items(i).basesCp;
        const double centena = 100.0 * (i + 1);
        EXPECT_EQ(remun.Items(i).codCateg, categorias[i]);
        EXPECT_DOUBLE_EQ(cp.vrBcCp00VA, centena + 0.01) << i;
        EXPECT_DOUBLE_EQ(cp.vrBcCp15VA, centena + 0.02) << i;
        EXPECT_DOUBLE_EQ(cp.vrBcCp20VA, centena + 0.03) << i;
        EXPECT_DOUBLE_EQ(cp.vrBcCp25VA, centena + 0.04) << i;
        EXPECT_DOUBLE_EQ(cp.vrSuspBcCp00VA, centena + 0.05) << i;
        EXPECT_DOUBLE_EQ(cp.vrSuspBcCp15VA, centena + 0.06) << i;
        EXPECT_DOUBLE_EQ(cp.vrSuspBcCp20VA, centena + 0.07) << i;
        EXPECT_DOUBLE_EQ(cp.vrSuspBcCp25VA, centena + 0.08) << i;
    }
    EXPECT_DOUBLE_EQ(remun.Items(0).basesCp.vrBcCp00, 5000.00);
    EXPECT_DOUBLE_EQ(remun.Items(0).basesCp.vrSalFam, 62.04);
    EXPECT_EQ(remun.Items(2).indIncid, 2);
    EXPECT_DOUBLE_EQ(remun.Items(2).basesCp.vrCalcSest, 16.00);
    EXPECT_DOUBLE_EQ(remun.Items(2).basesCp.vrDescSenat, 10.00);
    EXPECT_DOUBLE_EQ(remun.Items(2).basesCp.vrSalMat, 1412.00);

    // The rural purchases, each value in its own member.
    ASSERT_EQ(es.basesAquis.Count(), 1);
    const TbasesAquisCollectionItem &aq = es.basesAquis.Items(0);
    const double aquis[] = {aq.vrCPDescPR, aq.vrCPNRet,    aq.vrRatNRet,   aq.vrSenarNRet, aq.vrCPCalcPR,
                            aq.vrRatDescPR, aq.vrRatCalcPR, aq.vrSenarDesc, aq.vrSenarCalc};
    for (int i = 0; i < 9; ++i)
        EXPECT_DOUBLE_EQ(aquis[i], 1.01 + 0.01 * i) << i;
    EXPECT_DOUBLE_EQ(aq.vlrAquis, 1000.00);
    EXPECT_EQ(aq.indAquis, 1);
    ASSERT_EQ(es.basesComerc.Count(), 1);
    EXPECT_DOUBLE_EQ(es.basesComerc.Items(0).vrBcComPr, 8000.00);
    EXPECT_DOUBLE_EQ(es.basesComerc.Items(0).vrSenarSusp, 3.00);
    ASSERT_EQ(es.infoCREstab.Count(), 1);
    EXPECT_EQ(es.infoCREstab.Items(0).tpCR, QStringLiteral("166201"));
    EXPECT_DOUBLE_EQ(es.infoCREstab.Items(0).vrSuspCR, 5.00);

    ASSERT_EQ(e.infoCS.infoCRContrib.Count(), 2);
    EXPECT_EQ(e.infoCS.infoCRContrib.Items(0).tpCR, QStringLiteral("108201"));
    EXPECT_DOUBLE_EQ(e.infoCS.infoCRContrib.Items(0).vrCR, 2500.10);
    EXPECT_DOUBLE_EQ(e.infoCS.infoCRContrib.Items(1).vrCRSusp, 10.00);
}

TEST(S5011, Leiaute0205SemValoresVAComCnoDaLotacao)
{
    QString xml = s5011S12().replace(QStringLiteral("v_S_01_02_00"), QStringLiteral("v02_05_00"));
    xml.replace(QStringLiteral("<vrDescCP>1.10</vrDescCP>"), QStringLiteral("<vrDescCP>1.10</vrDescCP><vrBcFgts>33.00</vrBcFgts>"));
    Lido l(xml);
    EXPECT_TRUE(l.s.GetErroLeitura().isEmpty());
    EXPECT_EQ(l.e.Versao, ve02_05_00);
    const TbasesCp &cp = l.lotacao(1).basesRemun.Items(2).basesCp;
    for (double va : {cp.vrBcCp00VA, cp.vrBcCp15VA, cp.vrBcCp20VA, cp.vrBcCp25VA, cp.vrSuspBcCp00VA, cp.vrSuspBcCp15VA,
                      cp.vrSuspBcCp20VA, cp.vrSuspBcCp25VA})
        EXPECT_DOUBLE_EQ(va, 0);
    EXPECT_DOUBLE_EQ(cp.vrBcCp00, 3000.00);
    EXPECT_DOUBLE_EQ(l.lotacao(0).basesAvNPort.vrBcFgts, 33.00);
    EXPECT_DOUBLE_EQ(l.lotacao(0).basesAvNPort.vrDescCP, 1.10);
    EXPECT_EQ(l.lotacao(0).cnoObra, QStringLiteral("123456789012"));
    EXPECT_TRUE(l.lotacao(0).infoEmprParcial.cnoObra.isEmpty());
    EXPECT_EQ(l.lotacao(0).infoEmprParcial.nrInscProp, QStringLiteral("11144477735"));
    // Without infoEmprParcial there is no CNO to find.
    EXPECT_TRUE(l.lotacao(1).cnoObra.isEmpty());
}

TEST(S5011, CasosDosGrupos)
{
    // Four places in fatorMes, two in fator13.
    Lido fator(s5011S12().replace(QStringLiteral("<fatorMes>62.50</fatorMes>"), QStringLiteral("<fatorMes>1.2345</fatorMes>")));
    EXPECT_DOUBLE_EQ(fator.e.infoCS.infoContrib.infoPJ.infoAtConc.fatorMes, 1.2345);

    // A rate code outside the table is its first value.
    Lido rat(s5011S12().replace(QStringLiteral("<aliqRat>3</aliqRat>"), QStringLiteral("<aliqRat>5</aliqRat>")));
    EXPECT_EQ(int(rat.e.infoCS.ideEstab.Items(0).infoEstab.aliqRat), 0);
    EXPECT_DOUBLE_EQ(rat.e.infoCS.ideEstab.Items(0).infoEstab.fap, 1.2345);

    // infoPJ counts only inside infoContrib.
    QString semContrib = s5011S12().replace(QStringLiteral("<infoContrib><classTrib>99</classTrib>"), QString());
    semContrib.replace(QStringLiteral("</infoPJ>\n</infoContrib>"), QStringLiteral("</infoPJ>"));
    Lido contrib(semContrib);
    EXPECT_TRUE(contrib.s.GetErroLeitura().isEmpty());
    EXPECT_TRUE(contrib.e.infoCS.infoContrib.classTrib.isEmpty());
    EXPECT_EQ(contrib.e.infoCS.infoContrib.infoPJ.indConstr, 0);
    EXPECT_DOUBLE_EQ(contrib.e.infoCS.infoContrib.infoPJ.infoAtConc.fatorMes, 0);
    EXPECT_EQ(contrib.e.infoCS.ideEstab.Count(), 1);

    // A category without its bases keeps what it has.
    QString xml = s5011S12();
    const qsizetype ini = xml.indexOf(QStringLiteral("<basesCp>"));
    xml.remove(ini, xml.indexOf(QStringLiteral("</basesCp>")) + 10 - ini);
    Lido semBases(xml);
    const TbasesremunCollectionItem &r = semBases.lotacao(1).basesRemun.Items(0);
    EXPECT_EQ(r.indIncid, 1);
    EXPECT_EQ(r.codCateg, 101);
    EXPECT_DOUBLE_EQ(r.basesCp.vrBcCp00, 0);
    EXPECT_DOUBLE_EQ(r.basesCp.vrSalFam, 0);
    EXPECT_DOUBLE_EQ(semBases.lotacao(1).basesRemun.Items(1).basesCp.vrBcCp00, 1412.00);

    // A namespace of another layout family is no version.
    Lido desconhecido(s5011S12().replace(QStringLiteral("v_S_01_02_00"), QStringLiteral("v_S_01_03_00")));
    EXPECT_TRUE(desconhecido.s.GetErroLeitura().contains(QStringLiteral("v_S_01_03_00")));
    EXPECT_EQ(desconhecido.e.infoCS.ideEstab.Count(), 0);
}

} // namespace teste_s5011
