#include "reinf/returns/RetornoConsultaReinf.h"

#include "tests/support/TestPaths.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace kx::reinf;

namespace {

QString consultaReinf(const char *arquivo)
{
    QFile f(kx::test::fixturesDir() + QStringLiteral("/reinf/") + QLatin1String(arquivo));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

TEST(ConsultaReinf, ListaDeRecibos)
{
    TRetConsulta_R9011 r9011;
    TRetConsulta_R5011 r5011;
    TRetConsulta_R9015 r9015;
    r9011.Leitor.Arquivo = r5011.Leitor.Arquivo = r9015.Leitor.Arquivo = consultaReinf("consulta-recibos.xml");
    ASSERT_FALSE(r9011.Leitor.Arquivo.isEmpty());
    ASSERT_TRUE(r9011.ReadXml());
    ASSERT_TRUE(r5011.ReadXml());
    ASSERT_TRUE(r9015.ReadXml());
    EXPECT_EQ(r9011.XML, r9011.Leitor.Arquivo);

    const TEvtTotalContrib &t = r9011.evtTotalContrib;
    EXPECT_EQ(t.ideStatus.cdRetorno, QStringLiteral("0"));
    EXPECT_EQ(t.ideStatus.descRetorno, QStringLiteral("Consulta realizada"));
    ASSERT_EQ(t.ideStatus.regOcorrs.Count(), 2);
    EXPECT_EQ(t.ideStatus.regOcorrs.Items(1).tpOcorr, 1);
    EXPECT_EQ(t.ideStatus.regOcorrs.Items(1).dscResp, QStringLiteral("Segundo"));
    ASSERT_EQ(t.RetornoEventos.Count(), 3);
    const TRetornoEventosCollectionItem &primeiro = t.RetornoEventos.Items(0);
    EXPECT_EQ(primeiro.Id, QStringLiteral("ID1"));
    EXPECT_EQ(primeiro.iniValid, QStringLiteral("2024-01"));
    EXPECT_EQ(primeiro.dtHoraRecebimento, QStringLiteral("2024-03-05T14:07:09"));
    EXPECT_EQ(primeiro.nrRecibo, QStringLiteral("R1"));
    EXPECT_EQ(primeiro.cnpjLig, QStringLiteral("12345678000190"));
    EXPECT_EQ(primeiro.nrProc, QStringLiteral("0001"));
    EXPECT_EQ(t.RetornoEventos.Items(2).fimValid, QStringLiteral("2024-12"));
    EXPECT_TRUE(t.infoTotalContrib.nrRecArqBase.isEmpty());
    EXPECT_EQ(t.infoTotalContrib.RTom.Count(), 0);

    // R-5011 and R-9015 read the receipts without the links and processes.
    const TRetornoEventosCollectionItem &r5 = r5011.evtTotalContrib.RetornoEventos.Items(0);
    EXPECT_EQ(r5.nrRecibo, QStringLiteral("R1"));
    EXPECT_TRUE(r5.tpEntLig.isEmpty() && r5.cnpjLig.isEmpty() && r5.tpProc.isEmpty() && r5.nrProc.isEmpty());
    ASSERT_EQ(r9015.evtRetCons.RetornoEventos.Count(), 3);
    EXPECT_EQ(r9015.evtRetCons.RetornoEventos.Items(1).situacaoEvento, QStringLiteral("2"));
    EXPECT_TRUE(r9015.evtRetCons.RetornoEventos.Items(0).cnpjLig.isEmpty());
    EXPECT_EQ(r9015.evtRetCons.ideStatus.regOcorrs.Count(), 2);
}

TEST(ConsultaReinf, TotaisDoContribuintePelasDuasFormas)
{
    TRetConsulta_R9011 r9011;
    TRetConsulta_R5011 r5011;
    r9011.Leitor.Arquivo = r5011.Leitor.Arquivo = consultaReinf("consulta-r9011-totais.xml");
    ASSERT_TRUE(r9011.ReadXml());
    ASSERT_TRUE(r5011.ReadXml());

    const TEvtTotalContrib &t = r9011.evtTotalContrib;
    EXPECT_EQ(t.Id, QStringLiteral("ID9011"));
    EXPECT_EQ(t.ideEvento.perApur, QStringLiteral("2024-02"));
    EXPECT_EQ(t.infoRecEv.nrProtEntr, QStringLiteral("4.4.4"));
    EXPECT_EQ(t.infoRecEv.tpEv, QStringLiteral("2099"));
    const TInfoTotalContrib &info = t.infoTotalContrib;
    EXPECT_EQ(int(info.indExistInfo), 2);
    ASSERT_EQ(info.RTom.Count(), 2);
    ASSERT_EQ(info.RTom.Items(0).infoCRTom.Count(), 2);
    EXPECT_EQ(info.RTom.Items(1).infoCRTom.Count(), 0);
    EXPECT_DOUBLE_EQ(info.RTom.Items(0).infoCRTom.Items(1).VlrCRTom, 55.00);
    EXPECT_DOUBLE_EQ(info.RTom.Items(0).infoCRTom.Items(1).VlrCRTomSusp, 1.00);
    EXPECT_DOUBLE_EQ(info.RTom.Items(1).vlrTotalRetPrinc, 9.90);
    EXPECT_EQ(info.RTom.Items(1).cnpjPrestador, QStringLiteral("11222333000181"));
    ASSERT_EQ(info.RPrest.Count(), 1);
    EXPECT_EQ(info.RPrest.Items(0).tpInscTomador, insCNO);
    EXPECT_DOUBLE_EQ(info.RPrest.Items(0).vlrTotalBaseRet, 500.00);
    ASSERT_EQ(info.RCPRB.Count(), 1);
    EXPECT_EQ(info.RCPRB.Items(0).codRec, 298501);

    // Two of the three fields in which the readers differ (the receipts'
    // links are the third).
    const TInfoTotalContrib &info5 = r5011.evtTotalContrib.infoTotalContrib;
    EXPECT_EQ(info.identEscritDCTF, QStringLiteral("DCTF-1"));
    EXPECT_TRUE(info5.identEscritDCTF.isEmpty());
    EXPECT_TRUE(info.RTom.Items(0).cno.isEmpty());
    EXPECT_EQ(info5.RTom.Items(0).cno, QStringLiteral("123456789012"));
    EXPECT_EQ(info5.RTom.Count(), 2);
    EXPECT_EQ(info5.RTom.Items(0).infoCRTom.Count(), 2);
}

TEST(ConsultaReinf, RetencoesConsolidadas)
{
    TRetConsulta_R9015 r;
    r.Leitor.Arquivo = consultaReinf("consulta-r9015-totais.xml");
    ASSERT_TRUE(r.ReadXml());
    const TevtRetCons &e = r.evtRetCons;
    EXPECT_EQ(e.Id, QStringLiteral("ID9015"));
    EXPECT_EQ(e.infoRecEv.nrProtLote, QStringLiteral("6.6.6"));
    EXPECT_EQ(int(e.infoRecEv.fechRet), 1);
    EXPECT_EQ(e.infoCR_CNR.nrRecArqBase, QStringLiteral("5.5.5"));
    EXPECT_EQ(int(e.infoCR_CNR.indExistInfo), 0);
    EXPECT_EQ(e.infoCR_CNR.identEscritDCTF, QStringLiteral("D2"));
    ASSERT_EQ(e.infoCR_CNR.totApurMen.Count(), 1);
    const TtotApurConsCollectionItem &men = e.infoCR_CNR.totApurMen.Items(0);
    EXPECT_EQ(men.CR, QStringLiteral("561201"));
    EXPECT_DOUBLE_EQ(men.vlrCRInf, 30.00);
    EXPECT_DOUBLE_EQ(men.vlrCRDCTF, 29.00);
    EXPECT_EQ(men.natRend, QStringLiteral("13001"));
    ASSERT_EQ(e.infoCR_CNR.totApurQui.Count(), 1);
    EXPECT_EQ(e.infoCR_CNR.totApurQui.Items(0).perApur, QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(e.infoCR_CNR.totApurQui.Items(0).vlrCRInf, 1.50);

    // infoTotalCR takes only the code and the two DCTF amounts.
    ASSERT_EQ(e.infoTotalCR.totApurMen.Count(), 1);
    const TtotApurConsCollectionItem &total = e.infoTotalCR.totApurMen.Items(0);
    EXPECT_EQ(total.CR, QStringLiteral("116201"));
    EXPECT_DOUBLE_EQ(total.vlrCRDCTF, 165.00);
    EXPECT_DOUBLE_EQ(total.vlrCRSuspDCTF, 2.50);
    EXPECT_DOUBLE_EQ(total.vlrCRInf, 0);
    EXPECT_TRUE(total.natRend.isEmpty());
    EXPECT_EQ(e.infoTotalCR.totApurQui.Count(), 0);
}
