#include "esocial/returns/S5003.h"

#include "tests/esocial/apoio_retornos.h"

#include <gtest/gtest.h>

#include <memory>

using namespace kx::esocial;

// The totalisers' class names repeat: each test file reads one scope.
namespace teste_s5003 {

using namespace kx::esocial::s5003;
using kx::esocial::teste::errosNoSchema;
using kx::esocial::teste::retornoDeTeste;

namespace {

// The totaliser as the lot-processing return hands it: through the
// interface, to a wrapper held by shared ownership.
std::shared_ptr<IEventoeSocial> lido(const QString &xml)
{
    auto evento = std::make_shared<TS5003>();
    evento->SetXml(xml);
    return evento;
}

TEvtBasesFGTS &evt(const std::shared_ptr<IEventoeSocial> &e)
{
    return dynamic_cast<TS5003 *>(e->GetEventObject())->evtBasesFGTS;
}

// Layout 02.05: establishment and lotação in one group, the deposits apart.
const char *const kS5003v0205 = R"(<?xml version="1.0" encoding="UTF-8"?>
<eSocial xmlns="http://www.esocial.gov.br/schema/evt/evtBasesFGTS/v02_05_00"><evtBasesFGTS Id="ID1123456780000002021031512000000001">
<ideEvento><nrRecArqBase>1.1.0000000000000000077</nrRecArqBase><IndApuracao>2</IndApuracao><perApur>2021</perApur></ideEvento>
<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>
<ideTrabalhador><cpfTrab>11144477735</cpfTrab><nisTrab>12345678919</nisTrab></ideTrabalhador>
<infoFGTS><dtVenc>2021-04-07</dtVenc>
<ideEstabLot><tpInsc>1</tpInsc><nrInsc>12345678000195</nrInsc><codLotacao>LOT01</codLotacao>
<infoTrabFGTS><matricula>M1</matricula><codCateg>101</codCateg><dtAdm>2015-03-02</dtAdm><dtInicio>2015-03-03</dtInicio>
<infoBaseFGTS><basePerApur><tpValor>11</tpValor><indIncid>1</indIncid><remFGTS>2000.00</remFGTS></basePerApur><basePerApur><tpValor>12</tpValor><remFGTS>166.67</remFGTS></basePerApur></infoBaseFGTS>
</infoTrabFGTS>
</ideEstabLot>
<infoDpsFGTS><infoTrabDps><matricula>M1</matricula><codCateg>101</codCateg><dpsPerApur><tpDps>51</tpDps><dpsFGTS>160.00</dpsFGTS></dpsPerApur><dpsPerApur><tpDps>52</tpDps><dpsFGTS>13.33</dpsFGTS></dpsPerApur></infoTrabDps></infoDpsFGTS>
<infoDpsFGTS><infoTrabDps><matricula>M2</matricula><codCateg>103</codCateg><dpsPerApur><tpDps>51</tpDps><dpsFGTS>80.00</dpsFGTS></dpsPerApur></infoTrabDps></infoDpsFGTS>
</infoFGTS>
</evtBasesFGTS></eSocial>)";

} // namespace

TEST(S5003, TotalizadorDoLeiauteS12PorEstabelecimentoLotacaoEContrato)
{
    const QString xml = retornoDeTeste(QStringLiteral("S5003-S1.2.xml"));
    ASSERT_FALSE(xml.isEmpty());
    ASSERT_EQ(errosNoSchema(xml, QStringLiteral("evtBasesFGTS-v_S_01_02_00.xsd")), QStringList());

    const auto evento = lido(xml);
    const TEvtBasesFGTS &e = evt(evento);
    EXPECT_EQ(evento->GetEventType(), teS5003);
    EXPECT_TRUE(evento->GetErroLeitura().isEmpty());
    EXPECT_EQ(evento->GetXml(), xml);
    EXPECT_EQ(e.Versao, veS01_02_00);
    EXPECT_EQ(e.Id, QStringLiteral("ID1123456780000002024031512000000001"));
    EXPECT_EQ(e.ideEvento.nrRecArqBase, QStringLiteral("1.1.0000000000123456789"));
    EXPECT_EQ(IndApuracaoParaTexto(e.ideEvento.indApuracao), QStringLiteral("1"));
    EXPECT_EQ(e.ideEvento.perApur, QStringLiteral("2024-02"));
    EXPECT_EQ(TpInscricaoParaTexto(e.ideEmpregador.tpInsc), QStringLiteral("1"));
    EXPECT_EQ(e.ideEmpregador.nrInsc, QStringLiteral("12345678"));
    EXPECT_EQ(e.ideTrabalhador.cpfTrab, QStringLiteral("11144477735"));
    EXPECT_EQ(e.infoFGTS.dtVenc, QDate(2024, 3, 20));
    EXPECT_FALSE(e.infoFGTS.ideEstabLot.exists());
    EXPECT_FALSE(e.infoFGTS.infoDpsFGTS.exists());

    // Two establishments, two lotações each, one contract in each lotação.
    ASSERT_TRUE(e.infoFGTS.ideEstab.exists());
    const TIdeEstabCollection &estabs = e.infoFGTS.ideEstab.get();
    ASSERT_EQ(estabs.Count(), 2);
    EXPECT_EQ(estabs.Items(0).nrInsc, QStringLiteral("12345678000195"));
    EXPECT_EQ(TpInscricaoParaTexto(estabs.Items(1).tpInsc), QStringLiteral("3"));

    // The inscription of the lotação is read for types 02 to 09 only.
    const struct {
        int estab, lotacao;
        const char *codLotacao, *tpLotacao, *tpInsc, *nrInsc, *matricula;
    } lotacoes[] = {
        {0, 0, "LOT01", "01", "1", "", "MAT-001"},
        {0, 1, "LOT02", "02", "4", "123456789012", "MAT-002"},
        {1, 0, "LOT09", "09", "2", "11144477735", "MAT-009"},
        {1, 1, "LOT10", "10", "1", "", ""},
    };
    for (const auto &c : lotacoes) {
        ASSERT_EQ(estabs.Items(c.estab).ideLotacao.get().Count(), 2) << c.codLotacao;
        const TideLotacaoCollectionItem &l = estabs.Items(c.estab).ideLotacao.get().Items(c.lotacao);
        EXPECT_EQ(l.codLotacao, QLatin1String(c.codLotacao));
        EXPECT_EQ(l.tpLotacao, QLatin1String(c.tpLotacao));
        EXPECT_EQ(TpInscricaoParaTexto(l.tpInsc), QLatin1String(c.tpInsc)) << c.codLotacao;
        EXPECT_EQ(l.nrInsc, QLatin1String(c.nrInsc)) << c.codLotacao;
        ASSERT_EQ(l.infoTrabFGTS.get().Count(), 1) << c.codLotacao;
        EXPECT_EQ(l.infoTrabFGTS.get().Items(0).matricula, QLatin1String(c.matricula));
    }

    // The first contract, whole.
    const TInfoTrabFGTSCollectionItem &c1 = estabs.Items(0).ideLotacao.get().Items(0).infoTrabFGTS.get().Items(0);
    EXPECT_EQ(c1.codCateg, 101);
    EXPECT_EQ(c1.categOrig, 103);
    EXPECT_EQ(TpRegTrabParaTexto(c1.tpRegTrab), QStringLiteral("1"));
    EXPECT_EQ(SimNaoFacultativoParaTexto(c1.remunSuc), QStringLiteral("S"));
    EXPECT_EQ(c1.dtDeslig, QDate(2024, 2, 28));
    EXPECT_EQ(c1.mtvDeslig, QStringLiteral("02"));
    EXPECT_EQ(TpInscricaoParaTexto(c1.sucessaoVinc().tpInsc), QStringLiteral("1"));
    EXPECT_EQ(c1.sucessaoVinc().nrInsc, QStringLiteral("99888777000166"));
    EXPECT_EQ(c1.sucessaoVinc().matricAnt, QStringLiteral("ANT-9"));
    EXPECT_EQ(c1.sucessaoVinc().dtAdm, QDate(2019, 5, 2));
    EXPECT_EQ(c1.procCS().nrProcJud, QStringLiteral("00077778880235010004"));

    const TBasePerApurCollection &bases = c1.infoBaseFGTS().basePerApur.get();
    ASSERT_EQ(bases.Count(), 2);
    EXPECT_EQ(bases.Items(0).tpValor, 11);
    EXPECT_EQ(bases.Items(0).indIncid, 1);
    EXPECT_DOUBLE_EQ(bases.Items(0).remFGTS, 3500.00);
    EXPECT_DOUBLE_EQ(bases.Items(0).dpsFGTS, 280.00);
    const TdetRubrSuspCollection &susp = bases.Items(0).detRubrSusp.get();
    ASSERT_EQ(susp.Count(), 1);
    EXPECT_EQ(susp.Items(0).codRubr, QStringLiteral("R100"));
    EXPECT_EQ(susp.Items(0).ideTabRubr, QStringLiteral("TAB1"));
    EXPECT_DOUBLE_EQ(susp.Items(0).vrRubr, 150.25);
    ASSERT_EQ(susp.Items(0).ideProcessoFGTS.get().Count(), 2);
    EXPECT_EQ(susp.Items(0).ideProcessoFGTS.get().Items(1).nrProc, QStringLiteral("00033334440235010002"));
    EXPECT_EQ(bases.Items(1).indIncid, 9);
    EXPECT_DOUBLE_EQ(bases.Items(1).remFGTS, 1234.56);
    EXPECT_DOUBLE_EQ(bases.Items(1).dpsFGTS, 0);
    EXPECT_FALSE(bases.Items(1).detRubrSusp.exists());

    const TinfoBasePerAntECollection &anteriores = c1.infoBaseFGTS().infoBasePerAntE.get();
    ASSERT_EQ(anteriores.Count(), 1);
    EXPECT_EQ(anteriores.Items(0).perRef, QStringLiteral("2023-11"));
    EXPECT_EQ(anteriores.Items(0).tpAcConv, QStringLiteral("E"));
    const TBasePerAntECollection &basesE = anteriores.Items(0).basePerAntE.get();
    ASSERT_EQ(basesE.Count(), 2);
    EXPECT_EQ(basesE.Items(0).tpValorE, 13);
    EXPECT_DOUBLE_EQ(basesE.Items(0).remFGTSE, 200.10);
    EXPECT_DOUBLE_EQ(basesE.Items(0).dpsFGTSE, 16.01);
    EXPECT_EQ(basesE.Items(1).detRubrSusp.get().Items(0).ideProcessoFGTS.get().Items(0).nrProc,
              QStringLiteral("00055556660235010003"));

    // A contract without bases: remunSuc at the empty code, no lists made.
    const TInfoTrabFGTSCollectionItem &c2 = estabs.Items(0).ideLotacao.get().Items(1).infoTrabFGTS.get().Items(0);
    EXPECT_EQ(SimNaoFacultativoParaTexto(c2.remunSuc), QString());
    EXPECT_FALSE(c2.infoBaseFGTS().basePerApur.exists());
    EXPECT_FALSE(c2.infoBaseFGTS().infoBasePerAntE.exists());

    // The process of a contract without bases is the government's answer too.
    const TInfoTrabFGTSCollectionItem &c9 = estabs.Items(1).ideLotacao.get().Items(0).infoTrabFGTS.get().Items(0);
    EXPECT_EQ(c9.procCS().nrProcJud, QStringLiteral("00099990000235010005"));

    const TInfoTrabFGTSCollectionItem &tsv = estabs.Items(1).ideLotacao.get().Items(1).infoTrabFGTS.get().Items(0);
    EXPECT_EQ(tsv.codCateg, 721);
    EXPECT_EQ(tsv.dtTerm, QDate(2024, 2, 10));
    EXPECT_EQ(tsv.mtvDesligTSV, QStringLiteral("01"));
}

TEST(S5003, Leiaute0205TemEstabelecimentoLotacaoEDepositos)
{
    const auto evento = lido(QString::fromUtf8(kS5003v0205));
    const TEvtBasesFGTS &e = evt(evento);
    EXPECT_TRUE(evento->GetErroLeitura().isEmpty());
    EXPECT_EQ(e.Versao, ve02_05_00);
    EXPECT_EQ(IndApuracaoParaTexto(e.ideEvento.indApuracao), QStringLiteral("2"));
    EXPECT_EQ(e.ideEvento.perApur, QStringLiteral("2021"));
    EXPECT_EQ(e.ideTrabalhador.nisTrab, QStringLiteral("12345678919"));
    EXPECT_FALSE(e.infoFGTS.ideEstab.exists());

    const TIdeEstabLot2Collection &estabLot = e.infoFGTS.ideEstabLot.get();
    ASSERT_EQ(estabLot.Count(), 1);
    EXPECT_EQ(estabLot.Items(0).codLotacao, QStringLiteral("LOT01"));
    const TInfoTrabFGTSCollectionItem &c = estabLot.Items(0).infoTrabFGTS.get().Items(0);
    EXPECT_EQ(c.dtAdm, QDate(2015, 3, 2));
    EXPECT_EQ(c.dtInicio, QDate(2015, 3, 3));
    const TBasePerApurCollection &bases = c.infoBaseFGTS().basePerApur.get();
    ASSERT_EQ(bases.Count(), 2);
    EXPECT_EQ(bases.Items(0).tpValor, 11);
    EXPECT_DOUBLE_EQ(bases.Items(0).remFGTS, 2000.00);
    EXPECT_EQ(bases.Items(0).indIncid, 0); // not a 02.05 value
    EXPECT_DOUBLE_EQ(bases.Items(1).remFGTS, 166.67);

    // Both deposit groups feed the one list, in document order.
    const TInfoTrabDpsCollection &dps = e.infoFGTS.infoDpsFGTS.get().infoTrabDps.get();
    ASSERT_EQ(dps.Count(), 2);
    EXPECT_EQ(dps.Items(0).matricula, QStringLiteral("M1"));
    ASSERT_EQ(dps.Items(0).dpsPerApur.get().Count(), 2);
    EXPECT_EQ(dps.Items(0).dpsPerApur.get().Items(1).tpDps, 52);
    EXPECT_DOUBLE_EQ(dps.Items(0).dpsPerApur.get().Items(1).dpsFGTS, 13.33);
    EXPECT_EQ(dps.Items(1).codCateg, 103);
    EXPECT_DOUBLE_EQ(dps.Items(1).dpsPerApur.get().Items(0).dpsFGTS, 80.00);
}

// A reading that stops keeps why, so an unread totaliser is not taken for
// one of zeros.
TEST(S5003, LeituraQueParaGuardaOMotivo)
{
    const QString xml = retornoDeTeste(QStringLiteral("S5003-S1.2.xml"));

    // A newer layout than this system knows.
    const auto novo = lido(QString(xml).replace(QStringLiteral("v_S_01_02_00"), QStringLiteral("v_S_01_03_00")));
    EXPECT_TRUE(novo->GetErroLeitura().contains(QStringLiteral("v_S_01_03_00"))) << novo->GetErroLeitura().toStdString();
    EXPECT_TRUE(evt(novo).ideEvento.perApur.isEmpty());
    EXPECT_FALSE(evt(novo).infoFGTS.ideEstab.exists());
    EXPECT_FALSE(evt(novo).ReadXml());

    // No namespace path at all.
    const auto semCaminho = lido(QString(xml).replace(QStringLiteral("/evt/evtBasesFGTS/"), QStringLiteral("/evt/")));
    EXPECT_FALSE(semCaminho->GetErroLeitura().isEmpty());
    EXPECT_TRUE(evt(semCaminho).Id.isEmpty());

    // A date that is none: what came before stays, the rest is not read.
    const auto dataRuim = lido(QString(xml).replace(QStringLiteral("2024-03-20"), QStringLiteral("2024-13-20")));
    EXPECT_TRUE(dataRuim->GetErroLeitura().contains(QStringLiteral("DTVENC"))) << dataRuim->GetErroLeitura().toStdString();
    EXPECT_EQ(evt(dataRuim).ideTrabalhador.cpfTrab, QStringLiteral("11144477735"));
    EXPECT_FALSE(evt(dataRuim).infoFGTS.ideEstab.exists());

    // A foreign text: no root, the version already known.
    TS5003 fault;
    fault.SetXml(QStringLiteral("<soap:Fault xmlns=\"http://www.esocial.gov.br/schema/evt/evtBasesFGTS/v_S_01_02_00\">"
                                "<faultstring>erro</faultstring></soap:Fault>"));
    EXPECT_EQ(fault.GetErroLeitura(), QStringLiteral("Elemento raiz evtBasesFGTS não encontrado."));
    EXPECT_EQ(fault.evtBasesFGTS.Versao, veS01_02_00);

    // A later reading that succeeds clears the message.
    fault.SetXml(xml);
    EXPECT_TRUE(fault.GetErroLeitura().isEmpty());
    EXPECT_EQ(fault.evtBasesFGTS.infoFGTS.ideEstab.get().Count(), 2);
}

TEST(S5003, OMesmoTextoELidoUmaVezEOutroSeAcrescenta)
{
    const QString xml = retornoDeTeste(QStringLiteral("S5003-S1.2.xml"));
    TS5003 s;
    IEventoeSocial &i = s;
    EXPECT_EQ(i.GetEventObject(), &s);

    // An empty text equals the new object's: nothing is read.
    i.SetXml(QString());
    EXPECT_TRUE(s.evtBasesFGTS.Id.isEmpty());
    EXPECT_TRUE(i.GetErroLeitura().isEmpty());

    i.SetXml(xml);
    i.SetXml(xml);
    EXPECT_EQ(s.evtBasesFGTS.infoFGTS.ideEstab.get().Count(), 2);

    // Another text adds its establishments after the first ones.
    const QString outro = QString(xml).replace(QStringLiteral("12345678000195"), QStringLiteral("55666777000108"));
    i.SetXml(outro);
    ASSERT_EQ(s.evtBasesFGTS.infoFGTS.ideEstab.get().Count(), 4);
    EXPECT_EQ(s.evtBasesFGTS.infoFGTS.ideEstab.get().Items(0).nrInsc, QStringLiteral("12345678000195"));
    EXPECT_EQ(s.evtBasesFGTS.infoFGTS.ideEstab.get().Items(2).nrInsc, QStringLiteral("55666777000108"));
    EXPECT_EQ(i.GetXml(), outro);
}

} // namespace teste_s5003
