#include "esocial/component/KdxeSocial.h"
#include "esocial/events/S1210.h"

#include "tests/esocial/apoio_esocial.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kx::esocial;

namespace {

class S1210 : public teste::EventoDeTeste<TEvtPgtos>
{
protected:
    S1210() : EventoDeTeste(QDateTime(QDate(2024, 4, 5), QTime(9, 15, 0))) {}

    // The net pay of March 2024, 2.500,00 less 203,82 of social security,
    // paid on 05/04/2024; the 02 layouts' detail filled as well.
    TEvtPgtos &novo(TVersaoeSocial versao) override
    {
        comp.Configuracoes.Geral.VersaoDF = versao;
        TEvtPgtos &e = lista.Add().evtPgtos;
        e.Sequencial = 1;
        e.ideEvento().procEmi = TProcEmi(0);
        e.ideEvento().verProc = QStringLiteral("Kordex 1.0");
        e.ideEvento().indApuracao = TIndApuracao(0);
        e.ideEvento().perApur = QStringLiteral("2024-03");
        e.ideEmpregador().tpInsc = TTpInsc(0);
        e.ideEmpregador().nrInsc = QStringLiteral("12345678000190");
        e.ideBenef().cpfBenef = QStringLiteral("12345678909");
        e.ideBenef().deps().vrDedDep = 189.59;
        TInfoPgtoItem &p = e.ideBenef().infoPgto().Add();
        p.dtPgto = QDate(2024, 4, 5);
        p.tpPgto = TTpPgto(0);
        p.indResBr = TSimNao(0);
        p.perRef = QStringLiteral("2024-03");
        p.ideDmDev = QStringLiteral("FOLHA202403");
        p.vrLiq = 2296.18;
        TdetPgtoFlItem &fl = p.detPgtoFl().Add();
        fl.perRef = QStringLiteral("2024-03");
        fl.ideDmDev = QStringLiteral("FOLHA202403");
        fl.indPgtoTt = TSimNao(0);
        fl.vrLiq = 2296.18;
        return e;
    }

    TS1210Collection lista{&comp};
};

const char *const kEmpregadorPgtos = "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>";

TEST_F(S1210, PagamentoNosLeiautesS12E0205)
{
    EXPECT_EQ(xmlDe(veS01_02_00, [](TEvtPgtos &e) { e.ideBenef().infoPgto().Items(0).detPgtoAnt().Add().codCateg = 101; }),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                             "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtPgtos/v_S_01_02_00\">"
                             "<evtPgtos Id=\"ID1123456780000002024040509150000001\">"
                             "<ideEvento><indRetif>1</indRetif><perApur>2024-03</perApur><tpAmb>2</tpAmb><procEmi>1</procEmi>"
                             "<verProc>Kordex 1.0</verProc></ideEvento>")
                  + QLatin1String(kEmpregadorPgtos)
                  + QStringLiteral("<ideBenef><cpfBenef>12345678909</cpfBenef><infoPgto><dtPgto>2024-04-05</dtPgto>"
                                   "<tpPgto>1</tpPgto><perRef>2024-03</perRef><ideDmDev>FOLHA202403</ideDmDev>"
                                   "<vrLiq>2296.18</vrLiq></infoPgto></ideBenef></evtPgtos></eSocial>"));
    EXPECT_TRUE(alertas.isEmpty()) << alertas.join(QLatin1Char('\n')).toStdString();

    const QString xml02 = xmlDe(ve02_05_00, [](TEvtPgtos &e) { e.ideEvento().indGuia = QStringLiteral("1"); });
    EXPECT_TRUE(xml02.contains(
        QStringLiteral("<ideEvento><indRetif>1</indRetif><indApuracao>1</indApuracao><perApur>2024-03</perApur><tpAmb>2</tpAmb>")
        + QStringLiteral("<procEmi>1</procEmi><verProc>Kordex 1.0</verProc></ideEvento>") + QLatin1String(kEmpregadorPgtos)
        + QStringLiteral("<ideBenef><cpfBenef>12345678909</cpfBenef><deps><vrDedDep>189.59</vrDedDep></deps>"
                         "<infoPgto><dtPgto>2024-04-05</dtPgto><tpPgto>1</tpPgto><indResBr>S</indResBr>"
                         "<detPgtoFl><perRef>2024-03</perRef><ideDmDev>FOLHA202403</ideDmDev><indPgtoTt>S</indPgtoTt>"
                         "<vrLiq>2296.18</vrLiq></detPgtoFl></infoPgto></ideBenef></evtPgtos>")))
        << xml02.toStdString();

    const QString guia = xmlDe(veS01_02_00, [](TEvtPgtos &e) { e.ideEvento().indGuia = QStringLiteral("1"); });
    EXPECT_TRUE(guia.contains(QLatin1String("<perApur>2024-03</perApur><indGuia>1</indGuia><tpAmb>")));
    EXPECT_FALSE(guia.contains(QLatin1String("indApuracao")));

    const kx::test::CertificadoTeste cert;
    teste::usaCertificado(comp, cert);
    TEvtPgtos &exterior = novo(veS01_02_00);
    TInfoPgtoItem &p = exterior.ideBenef().infoPgto().Items(0);
    p.paisResidExt = QStringLiteral("063");
    p.infoPgtoExt().indNIF = TIndNIF(0);
    p.infoPgtoExt().nifBenef = QStringLiteral("20123456789");
    p.infoPgtoExt().frmTribut = 10;
    p.infoPgtoExt().endExt().endDscLograd = QStringLiteral("Avenida Corrientes");
    p.infoPgtoExt().endExt().endCidade = QStringLiteral("Buenos Aires");
    TinfoIRComplem &ir = exterior.ideBenef().infoIRComplem();
    TinfoDepItem &dep = ir.infoDep().Add();
    dep.cpfDep = QStringLiteral("98765432100");
    dep.nome = QStringLiteral("Pedro da Silva");
    dep.depIRRF = TSimNaoFacultativo(1);
    dep.tpDep = TTpDep(2);
    TinfoIRCRItem &cr = ir.infoIRCR().Add();
    cr.tpCR = QStringLiteral("056107");
    TprevidComplItem &pc = cr.previdCompl().Add();
    pc.tpPrev = TTpPrev(1);
    pc.cnpjEntidPC = QStringLiteral("44555666000177");
    pc.vlrDedPC = 250;
    TplanSaudeItem &plano = ir.planSaude().Add();
    plano.cnpjOper = QStringLiteral("44555666000177");
    plano.regANS = 123456;
    plano.vlrSaudeTit = 180;
    teste::confereNoSchema(exterior, QStringLiteral("evtPgtos"), schevtPgtos, "residente no exterior com complemento do IR");
}

TEST_F(S1210, GruposDoPagamentoConformeOLeiaute)
{
    struct Caso {
        const char *caso;
        TVersaoeSocial versao;
        std::function<void(TEvtPgtos &)> ajusta;
        QStringList presentes;
        QStringList ausentes;
    };
    const auto pais = [](const char *paisResid, const char *perApur, bool comInfo = true) {
        return [=](TEvtPgtos &e) {
            e.ideEvento().perApur = QLatin1String(perApur);
            TInfoPgtoItem &p = e.ideBenef().infoPgto().Items(0);
            p.paisResidExt = QLatin1String(paisResid);
            if (comInfo) {
                p.infoPgtoExt().indNIF = TIndNIF(2);
                p.infoPgtoExt().frmTribut = 10;
            }
        };
    };
    const Caso casos[] = {
        {"S-1 sem os detalhes de 02", veS01_00_00,
         [](TEvtPgtos &e) {
             TInfoPgtoItem &p = e.ideBenef().infoPgto().Items(0);
             p.detPgtoBenPr().perRef = QStringLiteral("2024-03");
             p.detPgtoFer().Add().codCateg = 101;
             p.indResBr = TSimNao(1);
         },
         {"<vrLiq>2296.18</vrLiq></infoPgto>"},
         {"<indResBr>", "<detPgtoFl>", "<detPgtoBenPr>", "<detPgtoFer>", "<idePgtoExt>", "<deps>"}},
        {"02.05 sem os campos do S-1", ve02_05_00, [](TEvtPgtos &) {},
         {"<infoPgto><dtPgto>2024-04-05</dtPgto><tpPgto>1</tpPgto><indResBr>S</indResBr><detPgtoFl><perRef>2024-03</perRef>"
          "<ideDmDev>FOLHA202403</ideDmDev><indPgtoTt>S</indPgtoTt><vrLiq>2296.18</vrLiq></detPgtoFl></infoPgto>"},
         {"<idePgtoExt>"}},
        {"tipo 5 sem detPgtoFl", ve02_05_00, [](TEvtPgtos &e) { e.ideBenef().infoPgto().Items(0).tpPgto = TTpPgto(4); },
         {"<tpPgto>5</tpPgto><indResBr>S</indResBr></infoPgto>"}, {"<detPgtoFl>"}},
        {"residente no exterior em 02.05, mesmo vazio", ve02_05_00,
         [](TEvtPgtos &e) { e.ideBenef().infoPgto().Items(0).indResBr = TSimNao(1); },
         {"</detPgtoFl><idePgtoExt><idePais><codPais/><indNIF>1</indNIF></idePais><endExt><dscLograd/><nmCid/></endExt>"
          "</idePgtoExt></infoPgto>"},
         {}},
        {"país 105", veS01_02_00, pais("105", "2024-03"), {}, {"<paisResidExt>", "<infoPgtoExt>"}},
        {"país vazio", veS01_02_00, pais("", "2024-03"), {}, {"<paisResidExt>", "<infoPgtoExt>"}},
        {"país 106 em 02/2023", veS01_02_00, pais("106", "2023-02"), {}, {"<paisResidExt>", "<infoPgtoExt>"}},
        {"país 106 em 03/2023", veS01_01_00, pais("106", "2023-03"),
         {"<vrLiq>2296.18</vrLiq><paisResidExt>106</paisResidExt><infoPgtoExt><indNIF>3</indNIF><frmTribut>10</frmTribut>"
          "</infoPgtoExt></infoPgto>"},
         {"<endExt>"}},
        {"país abaixo de 105 (Argentina)", veS01_02_00, pais("063", "2024-03"),
         {"<vrLiq>2296.18</vrLiq><paisResidExt>063</paisResidExt><infoPgtoExt>"}, {}},
        {"país 106 sem infoPgtoExt", veS01_02_00, pais("106", "2024-03", false),
         {"<paisResidExt>106</paisResidExt></infoPgto>"}, {"<infoPgtoExt>"}},
        {"país antes de S-1.1", veS01_00_00, pais("106", "2024-03"), {}, {"<paisResidExt>", "<infoPgtoExt>"}},
        {"endereço no exterior sem logradouro", veS01_02_00,
         [&](TEvtPgtos &e) {
             pais("106", "2024-03")(e);
             TEndExtV110 &end = e.ideBenef().infoPgto().Items(0).infoPgtoExt().endExt();
             end.endCidade = QStringLiteral("Lisboa");
             end.endCodPostal = QStringLiteral("1100-053");
         },
         {"<frmTribut>10</frmTribut></infoPgtoExt>"}, {"<endExt>", "Lisboa"}},
        {"complemento do IR antes de S-1.2", veS01_01_00,
         [](TEvtPgtos &e) { e.ideBenef().infoIRComplem().infoDep().Add().cpfDep = QStringLiteral("98765432100"); }, {},
         {"<infoIRComplem>"}},
    };
    for (const Caso &c : casos) {
        const QString xml = xmlDe(c.versao, c.ajusta);
        teste::confereTrechos(xml, c.caso, c.presentes, c.ausentes);
    }

    // A period that is no month stops the writing when the country rule needs it.
    TEvtPgtos &ruim = novo(veS01_02_00);
    pais("106", "2024/3x")(ruim);
    try {
        ruim.BuildXml();
        ADD_FAILURE() << "período inválido aceito";
    } catch (const std::exception &erro) {
        EXPECT_TRUE(QString::fromUtf8(erro.what()).startsWith(QStringLiteral("ID: ID112345678")));
        EXPECT_TRUE(QString::fromUtf8(erro.what()).contains(QStringLiteral("2024/3x")));
    }
}

TEST_F(S1210, DetalhesDoPagamentoNosLeiautes02)
{
    const auto detalhes = [](TEvtPgtos &e) {
        TInfoPgtoItem &p = e.ideBenef().infoPgto().Items(0);
        TRubricaComPensaoItem &tot = p.detPgtoFl().Items(0).retPgtoTot().Add();
        tot.matricula = QStringLiteral("000123");
        tot.codRubr = QStringLiteral("1000");
        tot.ideTabRubr = QStringLiteral("TAB01");
        tot.vrRubr = 2500;
        TPensaoAlimCollectionItem &pensao = tot.penAlim().Add();
        pensao.cpfBenef = QStringLiteral("98765432100");
        pensao.nmBenefic = QStringLiteral("Pedro");
        pensao.vlrPensao = 300;
        TDetPgtoBenPr &benef = p.detPgtoBenPr();
        benef.perRef = QStringLiteral("2024-03");
        benef.ideDmDev = QStringLiteral("BEN01");
        benef.indPgtoTt = TSimNao(0);
        benef.vrLiq = 100;
        TDetPgtoFerItem &ferias = p.detPgtoFer().Add();
        ferias.codCateg = 101;
        ferias.matricula = QStringLiteral("000123");
        ferias.dtIniGoz = QDate(2024, 3, 4);
        ferias.qtDias = 30;
        ferias.vrLiq = 3000;
        TRubricaComPensaoItem &rubFer = ferias.detRubrFer().Add();
        rubFer.codRubr = QStringLiteral("1020");
        rubFer.ideTabRubr = QStringLiteral("TAB01");
        rubFer.vrRubr = 3333.33;
        TDetPgtoAntItem &ant = p.detPgtoAnt().Add();
        ant.codCateg = 101;
        TInfoPgtoAntItem &base = ant.infoPgtoAnt().Add();
        base.tpBcIRRF = TCodIncIRRF(2);
        base.vrBcIRRF = 1200;
    };
    const QString corpo =
        QStringLiteral("<detPgtoFl><perRef>2024-03</perRef><ideDmDev>FOLHA202403</ideDmDev><indPgtoTt>S</indPgtoTt>"
                       "<vrLiq>2296.18</vrLiq><retPgtoTot>%1<codRubr>1000</codRubr><ideTabRubr>TAB01</ideTabRubr>"
                       "<vrRubr>2500.00</vrRubr><penAlim><cpfBenef>98765432100</cpfBenef><nmBenefic>Pedro</nmBenefic>"
                       "<vlrPensao>300.00</vlrPensao></penAlim></retPgtoTot></detPgtoFl>"
                       "<detPgtoBenPr><perRef>2024-03</perRef><ideDmDev>BEN01</ideDmDev><indPgtoTt>S</indPgtoTt>"
                       "<vrLiq>100.00</vrLiq></detPgtoBenPr>"
                       "<detPgtoFer><codCateg>101</codCateg>%1<dtIniGoz>2024-03-04</dtIniGoz><qtDias>30</qtDias>"
                       "<vrLiq>3000.00</vrLiq><detRubrFer><codRubr>1020</codRubr><ideTabRubr>TAB01</ideTabRubr>"
                       "<vrRubr>3333.33</vrRubr></detRubrFer></detPgtoFer>"
                       "<detPgtoAnt><codCateg>101</codCateg><infoPgtoAnt><tpBcIRRF>09</tpBcIRRF><vrBcIRRF>1200.00</vrBcIRRF>"
                       "</infoPgtoAnt></detPgtoAnt></infoPgto>");
    // The registration of the rubric and holiday lines came with ve02_04_02.
    EXPECT_TRUE(xmlDe(ve02_05_00, detalhes).contains(corpo.arg(QLatin1String("<matricula>000123</matricula>"))));
    EXPECT_TRUE(alertas.isEmpty()) << alertas.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(xmlDe(ve02_04_01, detalhes).contains(corpo.arg(QString())));
}

TEST_F(S1210, ComplementoDoImpostoDeRenda)
{
    const auto complemento = [&](const std::function<void(TinfoIRComplem &)> &ajusta) {
        const QString xml = xmlDe(veS01_02_00, [&](TEvtPgtos &e) { ajusta(e.ideBenef().infoIRComplem()); });
        const qsizetype inicio = xml.indexOf(QLatin1String("</infoPgto>")) + 11;
        return xml.mid(inicio, xml.indexOf(QLatin1String("</ideBenef>")) - inicio);
    };
    EXPECT_EQ(complemento([](TinfoIRComplem &ir) { ir.dtLaudo = QDate(2024, 1, 10); }), QString());
    EXPECT_EQ(complemento([](TinfoIRComplem &ir) {
                  ir.dtLaudo = QDate(2024, 1, 10);
                  ir.infoDep();
              }),
              QStringLiteral("<infoIRComplem><dtLaudo>2024-01-10</dtLaudo></infoIRComplem>"));
    EXPECT_EQ(complemento([](TinfoIRComplem &ir) {
                  TinfoDepItem &d = ir.infoDep().Add();
                  d.cpfDep = QStringLiteral("98765432100");
                  d.depIRRF = TSimNaoFacultativo(2);
                  TinfoIRCRItem &cr = ir.infoIRCR().Add();
                  cr.tpCR = QStringLiteral("056107");
                  TinfoProcRetItem &proc = cr.infoProcRet().Add();
                  proc.tpProcRet = TTpProcRet(0);
                  proc.nrProcRet = QStringLiteral("12345678901234567");
                  proc.codSusp = QStringLiteral("A1");
                  TprevidComplItem &pc = cr.previdCompl().Add();
                  pc.tpPrev = TTpPrev(0);
                  pc.cnpjEntidPC = QStringLiteral("44555666000177");
                  pc.vlrDedPC = 250;
                  TplanSaudeItem &plano = ir.planSaude().Add();
                  plano.cnpjOper = QStringLiteral("44555666000177");
                  plano.vlrSaudeTit = 180;
                  TInfoReembMedItem &reemb = ir.infoReembMed().Add();
                  reemb.indOrgReemb = QStringLiteral("1");
                  TdetReembItem &tit = reemb.detReembTit().Add();
                  tit.tpInsc = 1;
                  tit.nrInsc = QStringLiteral("11222333000181");
                  tit.vlrReemb = 90;
              }),
              QStringLiteral("<infoIRComplem><infoDep><cpfDep>98765432100</cpfDep></infoDep>"
                             "<infoIRCR><tpCR>056107</tpCR><previdCompl><tpPrev>1</tpPrev><cnpjEntidPC>44555666000177</cnpjEntidPC>"
                             "<vlrDedPC>250.00</vlrDedPC></previdCompl><infoProcRet><tpProcRet>1</tpProcRet>"
                             "<nrProcRet>12345678901234567</nrProcRet></infoProcRet></infoIRCR>"
                             "<planSaude><cnpjOper>44555666000177</cnpjOper><vlrSaudeTit>180.00</vlrSaudeTit></planSaude>"
                             "<infoReembMed><indOrgReemb>1</indOrgReemb><detReembTit><tpInsc>1</tpInsc>"
                             "<nrInsc>11222333000181</nrInsc><vlrReemb>90.00</vlrReemb></detReembTit></infoReembMed>"
                             "</infoIRComplem>"));
    // A pension fund's CNPJ of 14 digits is what the layout asks for.
    EXPECT_TRUE(alertas.isEmpty()) << alertas.join(QLatin1Char('\n')).toStdString();

    const QString suspensa = complemento([](TinfoIRComplem &ir) {
        TinfoProcRetItem &proc = ir.infoIRCR().Add().infoProcRet().Add();
        proc.nrProcRet = QStringLiteral("12345678901234567");
        TdedSuspItem &ded = proc.infoValores().Add().dedSusp().Add();
        ded.indTpDeducao = TIndTpDeducao(2);
        ded.cnpjEntidPC = QStringLiteral("44555666000177");
        ded.vlrPatrocFunp = 40;
    });
    EXPECT_TRUE(suspensa.contains(QLatin1String("<infoValores><indApuracao>1</indApuracao><dedSusp><indTpDeducao>3</indTpDeducao>"
                                                "<cnpjEntidPC>44555666000177</cnpjEntidPC><vlrPatrocFunp>40.00</vlrPatrocFunp>"
                                                "</dedSusp></infoValores>")))
        << suspensa.toStdString();
    EXPECT_TRUE(alertas.filter(QLatin1String("cnpjEntidPC")).isEmpty()) << alertas.join(QLatin1Char('\n')).toStdString();

    EXPECT_EQ(complemento([](TinfoIRComplem &ir) {
                  TinfoDepItem &d = ir.infoDep().Add();
                  d.cpfDep = QStringLiteral("98765432100");
                  d.dtNascto = QDate(2020, 1, 15);
                  d.depIRRF = TSimNaoFacultativo(1);
                  d.tpDep = TTpDep(2);
              }),
              QStringLiteral("<infoIRComplem><infoDep><cpfDep>98765432100</cpfDep><dtNascto>2020-01-15</dtNascto>"
                             "<depIRRF>S</depIRRF><tpDep>03</tpDep></infoDep></infoIRComplem>"));
}

} // namespace
