#include "esocial/component/KdxeSocial.h"
#include "esocial/events/S1200.h"

#include "tests/esocial/apoio_esocial.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kx::esocial;

namespace {

class S1200 : public teste::EventoDeTeste<TEvtRemun>
{
protected:
    S1200() : EventoDeTeste(QDateTime(QDate(2024, 4, 5), QTime(9, 15, 0))) {}

    static TRubricaCollectionItem &rubrica(TRubricaCollection &lista, const char *codigo, double valor)
    {
        TRubricaCollectionItem &r = lista.Add();
        r.codRubr = QLatin1String(codigo);
        r.ideTabRubr = QStringLiteral("TAB01");
        r.vrRubr = valor;
        return r;
    }

    // March 2024 of an employee (category 101): the month's salary of
    // 2.500,00 for 30 days less the social-security contribution of 203,82
    // (7,5% of 1.412,00 plus 9% of 1.088,00), and a second statement paying
    // 125,00 of January under the 2024 collective agreement.
    TEvtRemun &novo(TVersaoeSocial versao) override
    {
        comp.Configuracoes.Geral.VersaoDF = versao;
        TEvtRemun &e = lista.Add().evtRemun;
        e.Sequencial = 1;
        e.ideEvento().procEmi = TProcEmi(0);
        e.ideEvento().verProc = QStringLiteral("Kordex 1.0");
        e.ideEvento().indApuracao = TIndApuracao(0);
        e.ideEvento().perApur = QStringLiteral("2024-03");
        e.ideEmpregador().tpInsc = TTpInsc(0);
        e.ideEmpregador().nrInsc = QStringLiteral("12345678000190");
        e.ideTrabalhador().cpfTrab = QStringLiteral("12345678909");
        e.ideTrabalhador().nisTrab = QStringLiteral("12345678901");

        TDMDevCollectionItemS1200 &mes = e.dmDev().Add();
        mes.ideDmDev = QStringLiteral("FOLHA202403");
        mes.codCateg = 101;
        TIdeEstabLotCollectionItemS1200 &estab = mes.infoPerApur().ideEstabLot().Add();
        estab.tpInsc = TTpInsc(0);
        estab.nrInsc = QStringLiteral("12345678000190");
        estab.codLotacao = QStringLiteral("LOT01");
        TRemunPer1200CollectionItem &remun = estab.remunPerApur().Add();
        remun.matricula = QStringLiteral("000123");
        TRubricaCollectionItem &salario = rubrica(remun.itensRemun(), "1000", 2500);
        salario.qtdRubr = 30;
        salario.indApurIR = TIndApurIR(1);
        rubrica(remun.itensRemun(), "9201", 203.82);

        TDMDevCollectionItemS1200 &acordo = e.dmDev().Add();
        acordo.ideDmDev = QStringLiteral("ACORDO2024");
        acordo.codCateg = 101;
        TIdeADCCollectionItem &adc = acordo.infoPerAnt().ideADC().Add();
        adc.dtAcConv = QDate(2024, 2, 15);
        adc.tpAcConv = TTpAcConv(0);
        adc.compAcConv = QStringLiteral("2024-02");
        adc.dtEfAcConv = QDate(2024, 3, 1);
        adc.dsc = QStringLiteral("Reajuste da convencao coletiva 2024");
        adc.remunSuc = TSimNao(1);
        TIdePeriodoCollectionItem &periodo = adc.idePeriodo().Add();
        periodo.perRef = QStringLiteral("2024-01");
        TIdeEstabLotCollectionItemS1200 &estabAnt = periodo.ideEstabLot().Add();
        estabAnt.tpInsc = TTpInsc(0);
        estabAnt.nrInsc = QStringLiteral("12345678000190");
        estabAnt.codLotacao = QStringLiteral("LOT01");
        TRemunPer1200CollectionItem &remunAnt = estabAnt.remunPerAnt().Add();
        remunAnt.matricula = QStringLiteral("000123");
        rubrica(remunAnt.itensRemun(), "1050", 125);
        return e;
    }

    TS1200Collection lista{&comp};
};

const char *const kRaizRemun = "<evtRemun Id=\"ID1123456780000002024040509150000001\">"
                               "<ideEvento><indRetif>1</indRetif><indApuracao>1</indApuracao><perApur>2024-03</perApur>"
                               "<tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>Kordex 1.0</verProc></ideEvento>"
                               "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>";

TEST_F(S1200, DoisDemonstrativosNosLeiautesS12E0205)
{
    const QString estab = QStringLiteral("<tpInsc>1</tpInsc><nrInsc>12345678000190</nrInsc><codLotacao>LOT01</codLotacao>");
    EXPECT_EQ(xmlDe(veS01_02_00, [](TEvtRemun &) {}),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                             "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtRemun/v_S_01_02_00\">")
                  + QLatin1String(kRaizRemun)
                  + QStringLiteral("<ideTrabalhador><cpfTrab>12345678909</cpfTrab></ideTrabalhador>"
                                   "<dmDev><ideDmDev>FOLHA202403</ideDmDev><codCateg>101</codCateg><infoPerApur><ideEstabLot>")
                  + estab
                  + QStringLiteral("<remunPerApur><matricula>000123</matricula>"
                                   "<itensRemun><codRubr>1000</codRubr><ideTabRubr>TAB01</ideTabRubr><qtdRubr>30.00</qtdRubr>"
                                   "<vrRubr>2500.00</vrRubr><indApurIR>0</indApurIR></itensRemun>"
                                   "<itensRemun><codRubr>9201</codRubr><ideTabRubr>TAB01</ideTabRubr><vrRubr>203.82</vrRubr>"
                                   "</itensRemun></remunPerApur></ideEstabLot></infoPerApur></dmDev>"
                                   "<dmDev><ideDmDev>ACORDO2024</ideDmDev><codCateg>101</codCateg><infoPerAnt><ideADC>"
                                   "<dtAcConv>2024-02-15</dtAcConv><tpAcConv>A</tpAcConv>"
                                   "<dsc>Reajuste da convencao coletiva 2024</dsc><remunSuc>N</remunSuc>"
                                   "<idePeriodo><perRef>2024-01</perRef><ideEstabLot>")
                  + estab
                  + QStringLiteral("<remunPerAnt><matricula>000123</matricula><itensRemun><codRubr>1050</codRubr>"
                                   "<ideTabRubr>TAB01</ideTabRubr><vrRubr>125.00</vrRubr></itensRemun></remunPerAnt>"
                                   "</ideEstabLot></idePeriodo></ideADC></infoPerAnt></dmDev></evtRemun></eSocial>"));
    EXPECT_TRUE(alertas.isEmpty()) << alertas.join(QLatin1Char('\n')).toStdString();

    EXPECT_EQ(xmlDe(ve02_05_00, [](TEvtRemun &) {}),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                             "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtRemun/v02_05_00\">")
                  + QLatin1String(kRaizRemun)
                  + QStringLiteral("<ideTrabalhador><cpfTrab>12345678909</cpfTrab><nisTrab>12345678901</nisTrab></ideTrabalhador>"
                                   "<dmDev><ideDmDev>FOLHA202403</ideDmDev><codCateg>101</codCateg><infoPerApur><ideEstabLot>")
                  + estab
                  + QStringLiteral("<remunPerApur><matricula>000123</matricula>"
                                   "<itensRemun><codRubr>1000</codRubr><ideTabRubr>TAB01</ideTabRubr><qtdRubr>30.00</qtdRubr>"
                                   "<vrRubr>2500.00</vrRubr></itensRemun>"
                                   "<itensRemun><codRubr>9201</codRubr><ideTabRubr>TAB01</ideTabRubr><vrRubr>203.82</vrRubr>"
                                   "</itensRemun></remunPerApur></ideEstabLot></infoPerApur></dmDev>"
                                   "<dmDev><ideDmDev>ACORDO2024</ideDmDev><codCateg>101</codCateg><infoPerAnt><ideADC>"
                                   "<dtAcConv>2024-02-15</dtAcConv><tpAcConv>A</tpAcConv><compAcConv>2024-02</compAcConv>"
                                   "<dtEfAcConv>2024-03-01</dtEfAcConv>"
                                   "<dsc>Reajuste da convencao coletiva 2024</dsc><remunSuc>N</remunSuc>"
                                   "<idePeriodo><perRef>2024-01</perRef><ideEstabLot>")
                  + estab
                  + QStringLiteral("<remunPerAnt><matricula>000123</matricula><itensRemun><codRubr>1050</codRubr>"
                                   "<ideTabRubr>TAB01</ideTabRubr><vrRubr>125.00</vrRubr></itensRemun></remunPerAnt>"
                                   "</ideEstabLot></idePeriodo></ideADC></infoPerAnt></dmDev></evtRemun></eSocial>"));
    EXPECT_TRUE(alertas.isEmpty()) << alertas.join(QLatin1Char('\n')).toStdString();

    const kx::test::CertificadoTeste cert;
    teste::usaCertificado(comp, cert);
    TEvtRemun &assinado = novo(veS01_02_00);
    TInfoComplem &complem = assinado.ideTrabalhador().infoComplem();
    complem.nmTrab = QStringLiteral("Maria da Silva");
    complem.dtNascto = QDate(1995, 7, 20);
    TSucessaoVincRemun &suc = complem.sucessaoVinc();
    suc.tpInsc = TTpInsc(1);
    suc.nrInsc = QStringLiteral("98765432100");
    suc.dtAdm = QDate(2020, 2, 3);
    assinado.ideTrabalhador().infoInterm().Add().dia = 4;
    assinado.dmDev().Items(0).infoComplCont().codCBO = QStringLiteral("413110");
    teste::confereNoSchema(assinado, QStringLiteral("evtRemun"), schevtRemun, "remuneração com sucessão de pessoa física");
}

TEST_F(S1200, GruposConformeAVersao)
{
    const auto comIntermitente = [](TEvtRemun &e) {
        TinfoIntermCollection &dias = e.ideTrabalhador().infoInterm();
        for (quint8 d : {4, 11, 18}) {
            TinfoIntermCollectionItem &i = dias.Add();
            i.qtdDiasInterm = quint8(d + 1);
            i.dia = d;
        }
    };
    const auto comComplementos = [](TEvtRemun &e) {
        TInfoComplem &c = e.ideTrabalhador().infoComplem();
        c.nmTrab = QStringLiteral("Maria");
        c.dtNascto = QDate(1995, 7, 20);
        c.codCBO = QStringLiteral("413110");
        c.natAtividade = TNatAtividade(1);
        c.qtdDiasTrab = 22;
        TDMDevCollectionItemS1200 &d = e.dmDev().Items(0);
        d.infoTrabInterm().Add().codConv = QStringLiteral("CONV1");
        d.infoComplCont().codCBO = QStringLiteral("413110");
        d.infoComplCont().natAtividade = TNatAtividade(0);
    };
    const auto comSucessao = [](TEvtRemun &e) {
        TSucessaoVincRemun &s = e.ideTrabalhador().infoComplem().sucessaoVinc();
        s.tpInsc = TTpInsc(0);
        s.nrInsc = QStringLiteral("99888777000166");
        s.dtAdm = QDate(2020, 2, 3);
    };
    const auto comRRA = [](const char *indRRA) {
        return [indRRA](TEvtRemun &e) {
            TDMDevCollectionItemS1200 &d = e.dmDev().Items(0);
            bool ok = true;
            d.indRRA = TextoParaSimNaoFacultativo(ok, QLatin1String(indRRA));
            d.infoRRA().tpProcRRA = TTpProcRRA(0);
            d.infoRRA().descRRA = QStringLiteral("Diferencas");
            d.infoRRA().qtdMesesRRA = 3;
        };
    };
    struct Caso {
        const char *caso;
        TVersaoeSocial versao;
        std::function<void(TEvtRemun &)> ajusta;
        QStringList presentes;
        QStringList ausentes;
    };
    const Caso casos[] = {
        {"02.04.01: convocação no demonstrativo e complementos no trabalhador", ve02_04_01, comComplementos,
         {"<dtNascto>1995-07-20</dtNascto><codCBO>413110</codCBO><natAtividade>1</natAtividade><qtdDiasTrab>22</qtdDiasTrab>"
          "</infoComplem>",
          "</infoPerApur><infoTrabInterm><codConv>CONV1</codConv></infoTrabInterm></dmDev>"},
         {"<infoComplCont>"}},
        {"02.04.02: complementos no contrato", ve02_04_02, comComplementos,
         {"<infoComplem><nmTrab>Maria</nmTrab><dtNascto>1995-07-20</dtNascto></infoComplem>",
          "</infoPerApur><infoComplCont><codCBO>413110</codCBO></infoComplCont></dmDev>"},
         {"<dmDev><ideDmDev>FOLHA202403</ideDmDev><codCateg>101</codCateg><infoTrabInterm>", "<qtdDiasTrab>"}},
        {"sucessão 02.04.01", ve02_04_01, comSucessao,
         {"<sucessaoVinc><cnpjEmpregAnt>99888777000166</cnpjEmpregAnt><dtAdm>2020-02-03</dtAdm></sucessaoVinc>"}, {}},
        {"sucessão 02.04.02", ve02_04_02, comSucessao, {"<sucessaoVinc><cnpjEmpregAnt>99888777000166</cnpjEmpregAnt><dtAdm>"},
         {"<tpInscAnt>"}},
        {"sucessão 02.05", ve02_05_00, comSucessao,
         {"<sucessaoVinc><tpInscAnt>1</tpInscAnt><cnpjEmpregAnt>99888777000166</cnpjEmpregAnt><dtAdm>"}, {}},
        {"sucessão S-1", veS01_00_00, comSucessao,
         {"<sucessaoVinc><tpInsc>1</tpInsc><nrInsc>99888777000166</nrInsc><dtAdm>"}, {"cnpjEmpregAnt", "tpInscAnt"}},
        {"instrumento ausente", veS01_02_00,
         [](TEvtRemun &e) { e.dmDev().Items(0).infoPerAnt(); }, {"</infoPerApur></dmDev>"}, {}},
        {"dias intermitentes: nada em 02.04.01", ve02_04_01, comIntermitente, {}, {"<infoInterm>"}},
        {"dias intermitentes: o primeiro em 02.05", ve02_05_00, comIntermitente,
         {"</nisTrab><infoInterm><qtdDiasInterm>5</qtdDiasInterm></infoInterm></ideTrabalhador>"}, {"<dia>"}},
        {"dias intermitentes: um por dia no S-1", veS01_02_00, comIntermitente,
         {"<infoInterm><dia>4</dia></infoInterm><infoInterm><dia>11</dia></infoInterm><infoInterm><dia>18</dia></infoInterm>"
          "</ideTrabalhador>"},
         {"<qtdDiasInterm>"}},
        {"RRA \"N\"", veS01_02_00, comRRA("N"), {}, {"<indRRA>", "<infoRRA>"}},
        {"RRA antes de S-1.1", veS01_00_00, comRRA("S"), {}, {"<indRRA>", "<infoRRA>"}},
        {"RRA \"S\"", veS01_01_00, comRRA("S"),
         {"<codCateg>101</codCateg><indRRA>S</indRRA><infoRRA><tpProcRRA>1</tpProcRRA><descRRA>Diferencas</descRRA>"
          "<qtdMesesRRA>3.0</qtdMesesRRA></infoRRA><infoPerApur>"},
         {}},
        {"plano de saúde do período anterior nunca", ve02_05_00,
         [](TEvtRemun &e) {
             TIdeEstabLotCollectionItemS1200 &anterior =
                 e.dmDev().Items(1).infoPerAnt().ideADC().Items(0).idePeriodo().Items(0).ideEstabLot().Items(0);
             anterior.remunPerAnt().Items(0).infoSaudeColet().detOper().Add().cnpjOper = QStringLiteral("44555666000177");
         },
         {}, {"<infoSaudeColet>"}},
        {"plano de saúde do período em 02.05", ve02_05_00,
         [](TEvtRemun &e) {
             TIdeEstabLotCollectionItemS1200 &estab = e.dmDev().Items(0).infoPerApur().ideEstabLot().Items(0);
             estab.remunPerApur().Items(0).infoSaudeColet();
             estab.remunPerApur().Items(0).indSimples = TIndSimples(0);
         },
         {"</itensRemun><infoSaudeColet></infoSaudeColet></remunPerApur>"}, {"<indSimples>"}},
    };
    for (const Caso &c : casos) {
        const QString xml = xmlDe(c.versao, c.ajusta);
        teste::confereTrechos(xml, c.caso, c.presentes, c.ausentes);
    }
}

TEST_F(S1200, SucessorPessoaFisicaSemAlertaDeTamanho)
{
    for (int tpInsc : {0, 1}) {
        const QString xml = xmlDe(veS01_02_00, [&](TEvtRemun &e) {
            TInfoComplem &c = e.ideTrabalhador().infoComplem();
            c.nmTrab = QStringLiteral("Maria");
            c.dtNascto = QDate(1995, 7, 20);
            TSucessaoVincRemun &s = c.sucessaoVinc();
            s.tpInsc = TTpInsc(tpInsc);
            s.nrInsc = tpInsc == 0 ? QStringLiteral("99888777000166") : QStringLiteral("98765432100");
            s.dtAdm = QDate(2020, 2, 3);
        });
        EXPECT_TRUE(xml.contains(QStringLiteral("<sucessaoVinc><tpInsc>%1</tpInsc>").arg(tpInsc + 1)));
        EXPECT_TRUE(alertas.isEmpty()) << tpInsc << alertas.join(QLatin1Char('\n')).toStdString();
    }
    // A CPF given as a legal entity's number is still pointed out.
    xmlDe(veS01_02_00, [](TEvtRemun &e) {
        TInfoComplem &c = e.ideTrabalhador().infoComplem();
        c.nmTrab = QStringLiteral("Maria");
        c.dtNascto = QDate(1995, 7, 20);
        c.sucessaoVinc().nrInsc = QStringLiteral("98765432100");
        c.sucessaoVinc().dtAdm = QDate(2020, 2, 3);
    });
    EXPECT_EQ(alertas.filter(QStringLiteral("Tamanho menor que o mínimo permitido [98765432100]")).size(), 1);
}

TEST_F(S1200, NonoRemunPerApurEscritoComAlerta)
{
    const QString xml = xmlDe(veS01_02_00, [](TEvtRemun &e) {
        TRemunPer1200Collection &remun = e.dmDev().Items(0).infoPerApur().ideEstabLot().Items(0).remunPerApur();
        for (int i = 2; i <= 9; ++i) {
            TRemunPer1200CollectionItem &r = remun.Add();
            r.matricula = QStringLiteral("00012%1").arg(i);
            rubrica(r.itensRemun(), "1000", 100);
        }
    });
    EXPECT_EQ(xml.count(QLatin1String("<remunPerApur>")), 9);
    EXPECT_TRUE(xml.contains(QLatin1String("<remunPerApur><matricula>000129</matricula>")));
    ASSERT_EQ(alertas.size(), 1);
    EXPECT_TRUE(alertas.first().contains(QStringLiteral("Máximo 8")));
    EXPECT_TRUE(alertas.first().contains(QLatin1String("Lista de remunPerApur")));
}

} // namespace
