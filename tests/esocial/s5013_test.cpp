#include "esocial/returns/S5013.h"

#include "tests/esocial/apoio_retornos.h"

#include <gtest/gtest.h>

using namespace kx::esocial;

// The totalisers' class names repeat: each test file reads one scope.
namespace teste_s5013 {

using namespace kx::esocial::s5013;
using kx::esocial::teste::errosNoSchema;
using kx::esocial::teste::retornoDeTeste;

namespace {

QString s5013S12()
{
    return retornoDeTeste(QStringLiteral("S5013-S1.2.xml"));
}

const char *const kS5013v0205 = R"(<eSocial xmlns="http://www.esocial.gov.br/schema/evt/evtFGTS/v02_05_00"><evtFGTS Id="ID1123456780000002021031512000000003">
<ideEvento><indApuracao>2</indApuracao><perApur>2021-02</perApur></ideEvento>
<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>
<infoFGTS><nrRecArqBase>1.1.0000000000000000055</nrRecArqBase><indExistInfo>2</indExistInfo>
<infoBaseFGTS><basePerApur><tpValor>11</tpValor><indIncid>1</indIncid><baseFGTS>8000.00</baseFGTS></basePerApur><basePerApur><tpValor>12</tpValor><baseFGTS>666.67</baseFGTS></basePerApur></infoBaseFGTS>
<infoDpsFGTS><dpsPerApur><tpDps>51</tpDps><vrFGTS>640.00</vrFGTS></dpsPerApur><dpsPerApur><tpDps>52</tpDps><vrFGTS>53.33</vrFGTS></dpsPerApur></infoDpsFGTS>
</infoFGTS></evtFGTS></eSocial>)";

} // namespace

TEST(S5013, LotacoesComBasesEPeriodosAnteriores)
{
    const QString xml = s5013S12();
    ASSERT_EQ(errosNoSchema(xml, QStringLiteral("evtFGTS-v_S_01_02_00.xsd")), QStringList());
    TS5013 s;
    s.SetXml(xml);
    const TEvtFGTS &e = s.evtFGTS;
    EXPECT_EQ(s.GetEventType(), teS5013);
    EXPECT_TRUE(e.ErroLeitura.isEmpty());
    EXPECT_EQ(e.Versao, veS01_02_00);
    EXPECT_EQ(IndApuracaoParaTexto(e.ideEvento.indApuracao), QStringLiteral("1"));
    EXPECT_EQ(e.ideEvento.perApur, QStringLiteral("2024-02"));
    EXPECT_EQ(e.infoFGTS.nrRecArqBase, QStringLiteral("1.1.0000000000987654321"));
    EXPECT_EQ(e.infoFGTS.indExistInfo, 1);
    EXPECT_FALSE(e.infoFGTS.infoBaseFGTS.exists());
    EXPECT_FALSE(e.infoFGTS.infoDpsFGTS.exists());

    const TIdeEstabCollection &estabs = e.infoFGTS.ideEstab.get();
    ASSERT_EQ(estabs.Count(), 1);
    const TIdeLotacaoCollection &lotacoes = estabs.Items(0).ideLotacao.get();
    ASSERT_EQ(lotacoes.Count(), 2);
    for (int i = 0; i < 2; ++i) {
        const TInfoBaseFGTS &base = lotacoes.Items(i).infoBaseFGTS.get();
        EXPECT_EQ(base.basePerApur.get().Count(), 2) << i;
        ASSERT_EQ(base.infoBasePerAntE.get().Count(), 1) << i;
        EXPECT_EQ(base.infoBasePerAntE.get().Items(0).basePerAntE.get().Count(), 3) << i;
    }
    // Type 01 names no inscription; 03 does.
    EXPECT_TRUE(lotacoes.Items(0).nrInsc.isEmpty());
    EXPECT_EQ(TpInscricaoParaTexto(lotacoes.Items(1).tpInsc), QStringLiteral("4"));
    EXPECT_EQ(lotacoes.Items(1).nrInsc, QStringLiteral("123456789012"));

    const TBasePerApurCollectionItem &b = lotacoes.Items(0).infoBaseFGTS.get().basePerApur.get().Items(0);
    EXPECT_EQ(b.tpValor, 11);
    EXPECT_EQ(b.indIncid, 1);
    EXPECT_EQ(b.baseFGTS.dezMilesimos, 12345600);
    EXPECT_EQ(b.vrFGTS.dezMilesimos, 987600);
    const TInfoBasePerAntECollectionItem &ant = lotacoes.Items(0).infoBaseFGTS.get().infoBasePerAntE.get().Items(0);
    EXPECT_EQ(ant.perRef, QStringLiteral("2023-10"));
    EXPECT_EQ(ant.tpAcConv, QStringLiteral("E"));
    EXPECT_EQ(ant.basePerAntE.get().Items(2).tpValorE, 17);
    EXPECT_EQ(ant.basePerAntE.get().Items(2).indIncidE, 9);
    EXPECT_EQ(ant.basePerAntE.get().Items(2).baseFGTSE.dezMilesimos, 300300);
    EXPECT_EQ(ant.basePerAntE.get().Items(2).vrFGTSE.dezMilesimos, 24000);
    EXPECT_EQ(ant.basePerAntE.get().Items(1).vrFGTSE.dezMilesimos, 0);
}

// The values are fixed-point to the ten-thousandth: what the text gives,
// rounded once, a half to the even place.
TEST(S5013, ValoresComQuatroCasas)
{
    const struct {
        const char *texto;
        qint64 dezMilesimos;
    } casos[] = {
        {"1234.56", 12345600}, {"0.12346", 1235}, {"0.12344", 1234}, {"0.12345", 1234},
        {"0.12355", 1236},     {"7", 70000},      {"1.234,56", 12345600},
    };
    for (const auto &c : casos) {
        TS5013 s;
        s.SetXml(s5013S12().replace(QStringLiteral("<baseFGTS>1234.56</baseFGTS>"),
                                    QStringLiteral("<baseFGTS>%1</baseFGTS>").arg(QLatin1String(c.texto))));
        EXPECT_EQ(s.evtFGTS.infoFGTS.ideEstab.get().Items(0).ideLotacao.get().Items(0).infoBaseFGTS.get().basePerApur.get()
                      .Items(0).baseFGTS.dezMilesimos,
                  c.dezMilesimos)
            << c.texto;
    }
    EXPECT_DOUBLE_EQ(TCurrency{12345600}.valor(), 1234.56);
}

// The layout allows 180 earlier periods per lotação: each is kept.
TEST(S5013, CadaPeriodoAnteriorDaLotacao)
{
    const QString segundo = QStringLiteral("<infoBasePerAntE><perRef>2023-11</perRef><tpAcConv>I</tpAcConv>"
                                           "<basePerAntE><tpValorE>25</tpValorE><indIncidE>1</indIncidE>"
                                           "<baseFGTSE>44.00</baseFGTSE></basePerAntE></infoBasePerAntE>");
    QString xml = s5013S12();
    xml.insert(xml.indexOf(QStringLiteral("</infoBaseFGTS>")), segundo);
    ASSERT_EQ(errosNoSchema(xml, QStringLiteral("evtFGTS-v_S_01_02_00.xsd")), QStringList());
    TS5013 s;
    s.SetXml(xml);
    const TInfoBasePerAntECollection &anteriores =
        s.evtFGTS.infoFGTS.ideEstab.get().Items(0).ideLotacao.get().Items(0).infoBaseFGTS.get().infoBasePerAntE.get();
    ASSERT_EQ(anteriores.Count(), 2);
    EXPECT_EQ(anteriores.Items(0).basePerAntE.get().Count(), 3);
    EXPECT_EQ(anteriores.Items(1).perRef, QStringLiteral("2023-11"));
    ASSERT_EQ(anteriores.Items(1).basePerAntE.get().Count(), 1);
    EXPECT_EQ(anteriores.Items(1).basePerAntE.get().Items(0).baseFGTSE.dezMilesimos, 440000);
}

TEST(S5013, LotacaoSemTipoParaALeituraComOQueVeioAntes)
{
    TS5013 t;
    t.evtFGTS.Leitor.Arquivo = s5013S12().replace(QStringLiteral("<tpLotacao>03</tpLotacao>"), QString());
    EXPECT_FALSE(t.evtFGTS.ReadXml());
    EXPECT_EQ(t.GetErroLeitura(), QStringLiteral("Tag <TPLOTACAO> com conteúdo inválido. "));
    const TIdeLotacaoCollection &lotacoes = t.evtFGTS.infoFGTS.ideEstab.get().Items(0).ideLotacao.get();
    ASSERT_EQ(lotacoes.Count(), 2);
    EXPECT_EQ(lotacoes.Items(0).infoBaseFGTS.get().basePerApur.get().Count(), 2);
    EXPECT_EQ(lotacoes.Items(1).codLotacao, QStringLiteral("LOT02"));
    EXPECT_FALSE(lotacoes.Items(1).infoBaseFGTS.exists());
}

TEST(S5013, Leiaute0205TemBasesEDepositosDoEmpregador)
{
    TS5013 s;
    s.SetXml(QString::fromUtf8(kS5013v0205));
    const TEvtFGTS &e = s.evtFGTS;
    EXPECT_TRUE(e.ErroLeitura.isEmpty());
    EXPECT_EQ(e.Versao, ve02_05_00);
    EXPECT_EQ(int(e.ideEvento.indApuracao), 0); // not a 02.05 field
    EXPECT_EQ(e.ideEvento.perApur, QStringLiteral("2021-02"));
    EXPECT_EQ(e.infoFGTS.indExistInfo, 2);
    EXPECT_FALSE(e.infoFGTS.ideEstab.exists());
    const TBasePerApurCollection &bases = e.infoFGTS.infoBaseFGTS.get().basePerApur.get();
    ASSERT_EQ(bases.Count(), 2);
    EXPECT_EQ(bases.Items(0).indIncid, 0);
    EXPECT_EQ(bases.Items(1).baseFGTS.dezMilesimos, 6666700);
    const TDpsPerApurCollection &dps = e.infoFGTS.infoDpsFGTS.get().dpsPerApur.get();
    ASSERT_EQ(dps.Count(), 2);
    EXPECT_EQ(dps.Items(1).tpDps, 52);
    EXPECT_EQ(dps.Items(1).vrFGTS.dezMilesimos, 533300);
}

} // namespace teste_s5013
