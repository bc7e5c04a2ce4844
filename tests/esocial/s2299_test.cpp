#include "esocial/component/KdxeSocial.h"
#include "esocial/events/S2299.h"

#include "tests/esocial/apoio_esocial.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kx::esocial;

namespace {

class S2299 : public teste::EventoDeTeste<TEvtDeslig>
{
protected:
    S2299() : EventoDeTeste(QDateTime(QDate(2024, 6, 4), QTime(17, 45, 0))) {}

    static void estabelecimento(TideEstabLotCollection &lista, const char *rubrica, double valor)
    {
        TideEstabLotItem &estab = lista.Add();
        estab.tpInsc = TTpInsc(0);
        estab.nrInsc = QStringLiteral("12345678000190");
        estab.codLotacao = QStringLiteral("LOT01");
        TRubricaCollectionItem &r = estab.detVerbas().Add();
        r.codRubr = QLatin1String(rubrica);
        r.ideTabRubr = QStringLiteral("TAB01");
        r.vrRubr = valor;
    }

    // A dismissal without cause (motive "02") on 31/05/2024 with the notice
    // paid and projected to 05/07/2024: one statement of the month's
    // termination items and one of the 13th salary.
    TEvtDeslig &novo(TVersaoeSocial versao) override
    {
        comp.Configuracoes.Geral.VersaoDF = versao;
        TEvtDeslig &e = lista.Add().evtDeslig;
        teste::identificaVinculo(e, 101);
        TInfoDeslig &d = e.infoDeslig();
        d.mtvDeslig = QStringLiteral("02");
        d.dtDeslig = QDate(2024, 5, 31);
        d.indPagtoAPI = TSimNao(0);
        d.dtProjFimAPI = QDate(2024, 7, 5);
        d.codCategTrab = 101;
        TDMDevCollectionItemS2299 &mes = d.verbasResc().dmDev().Add();
        mes.ideDmDev = QStringLiteral("RESC202405");
        estabelecimento(mes.infoPerApur().ideEstabLot(), "1000", 2500);
        TDMDevCollectionItemS2299 &decimo = d.verbasResc().dmDev().Add();
        decimo.ideDmDev = QStringLiteral("RESC13");
        estabelecimento(decimo.infoPerApur().ideEstabLot(), "5001", 1041.67);
        return e;
    }

    TS2299Collection lista{&comp};
};

QString documentoDeslig(const char *versao, const QString &vinculo, const QString &cumprimento)
{
    const auto demonstrativo = [](const char *id, const char *rubrica, const char *valor) {
        return QStringLiteral("<dmDev><ideDmDev>%1</ideDmDev><infoPerApur><ideEstabLot><tpInsc>1</tpInsc>"
                              "<nrInsc>12345678000190</nrInsc><codLotacao>LOT01</codLotacao><detVerbas><codRubr>%2</codRubr>"
                              "<ideTabRubr>TAB01</ideTabRubr><vrRubr>%3</vrRubr></detVerbas></ideEstabLot></infoPerApur></dmDev>")
            .arg(QLatin1String(id), QLatin1String(rubrica), QLatin1String(valor));
    };
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                          "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtDeslig/")
        + QLatin1String(versao)
        + QStringLiteral("\"><evtDeslig Id=\"ID1123456780000002024060417450000001\">"
                         "<ideEvento><indRetif>1</indRetif><tpAmb>2</tpAmb><procEmi>1</procEmi>"
                         "<verProc>Kordex 1.0</verProc></ideEvento>"
                         "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>")
        + vinculo
        + QStringLiteral("<infoDeslig><mtvDeslig>02</mtvDeslig><dtDeslig>2024-05-31</dtDeslig><indPagtoAPI>S</indPagtoAPI>"
                         "<dtProjFimAPI>2024-07-05</dtProjFimAPI><pensAlim>0</pensAlim>")
        + cumprimento + QStringLiteral("<verbasResc>") + demonstrativo("RESC202405", "1000", "2500.00")
        + demonstrativo("RESC13", "5001", "1041.67") + QStringLiteral("</verbasResc></infoDeslig></evtDeslig></eSocial>");
}

TEST_F(S2299, DemissaoSemJustaCausaNosLeiautesS12E0205)
{
    EXPECT_EQ(xmlDe(veS01_02_00, [](TEvtDeslig &) {}),
              documentoDeslig("v_S_01_02_00",
                              QStringLiteral("<ideVinculo><cpfTrab>12345678909</cpfTrab><matricula>000123</matricula>"
                                             "</ideVinculo>"),
                              QString()));
    EXPECT_TRUE(alertas.isEmpty()) << alertas.join(QLatin1Char('\n')).toStdString();

    EXPECT_EQ(xmlDe(ve02_05_00, [](TEvtDeslig &) {}),
              documentoDeslig("v02_05_00",
                              QStringLiteral("<ideVinculo><cpfTrab>12345678909</cpfTrab><nisTrab>12345678901</nisTrab>"
                                             "<matricula>000123</matricula></ideVinculo>"),
                              QStringLiteral("<indCumprParc>0</indCumprParc>")));
    EXPECT_TRUE(alertas.isEmpty()) << alertas.join(QLatin1Char('\n')).toStdString();

    const kx::test::CertificadoTeste cert;
    teste::usaCertificado(comp, cert);
    TEvtDeslig &assinado = novo(veS01_02_00);
    assinado.infoDeslig().indPDV = TSimNaoFacultativo(1);
    assinado.infoDeslig().dtAvPrv = QDate(2024, 5, 31);
    assinado.infoDeslig().observacoes().Add().observacao = QStringLiteral("Aviso indenizado");
    TIdeADCItemS2299 &adc = assinado.infoDeslig().verbasResc().dmDev().Items(0).infoPerAnt().ideADC().Add();
    adc.dtAcConv = QDate(2024, 4, 10);
    adc.tpAcConv = TTpAcConv(0);
    adc.compAcConv = QStringLiteral("2024-04");
    adc.dtEfAcConv = QDate(2024, 5, 1);
    adc.dsc = QStringLiteral("Convencao coletiva 2024");
    TIdePeriodoItemS2299 &periodo = adc.idePeriodo().Add();
    periodo.perRef = QStringLiteral("2024-03");
    S2299::estabelecimento(periodo.ideEstabLot(), "1050", 80);
    assinado.infoDeslig().remunAposDeslig().indRemun = TIndRemun(1);
    assinado.infoDeslig().remunAposDeslig().dtFimRemun = QDate(2024, 6, 30);
    teste::confereNoSchema(assinado, QStringLiteral("evtDeslig"), schevtDeslig, "com PDV, aviso, acordo e remuneração após");
}

void motivo(TEvtDeslig &e, const char *codigo)
{
    e.infoDeslig().mtvDeslig = QLatin1String(codigo);
}

TEST_F(S2299, DesligamentoConformeMotivoEVersao)
{
    const auto sucessor = [](const char *codigo, const char *cnpj) {
        return [codigo, cnpj](TEvtDeslig &e) {
            motivo(e, codigo);
            e.infoDeslig().sucessaoVinc().tpInsc = TTpInsc(0);
            e.infoDeslig().sucessaoVinc().nrInsc = QLatin1String(cnpj);
        };
    };
    const auto pdv = [](const char *codigo, int indPDV) {
        return [codigo, indPDV](TEvtDeslig &e) {
            motivo(e, codigo);
            e.infoDeslig().indPDV = TSimNaoFacultativo(indPDV);
        };
    };
    struct Caso {
        const char *caso;
        TVersaoeSocial versao;
        std::function<void(TEvtDeslig &)> ajusta;
        QStringList presentes;
        QStringList ausentes;
    };
    const Caso casos[] = {
        {"verbas do motivo 02", veS01_02_00, [](TEvtDeslig &) {}, {"<verbasResc>"}, {}},
        {"verbas nunca com o motivo 11", veS01_02_00, [](TEvtDeslig &e) { motivo(e, "11"); }, {}, {"<verbasResc>"}},
        {"verbas nunca com o motivo 36", veS01_02_00, [](TEvtDeslig &e) { motivo(e, "36"); }, {}, {"<verbasResc>"}},
        {"motivo 11 sem sucessor", veS01_02_00, sucessor("11", ""), {}, {"<sucessaoVinc>"}},
        {"motivo 12 com sucessor no S-1", veS01_02_00, sucessor("12", "99888777000166"),
         {"<sucessaoVinc><tpInsc>1</tpInsc><nrInsc>99888777000166</nrInsc></sucessaoVinc></infoDeslig>"}, {"<verbasResc>"}},
        {"motivo 12 com sucessor em 02.05", ve02_05_00, sucessor("12", "99888777000166"),
         {"<sucessaoVinc><tpInscSuc>1</tpInscSuc><cnpjSucessora>99888777000166</cnpjSucessora></sucessaoVinc>"}, {}},
        {"motivo 12 com sucessor em 02.04.02", ve02_04_02, sucessor("12", "99888777000166"),
         {"<sucessaoVinc><cnpjSucessora>99888777000166</cnpjSucessora></sucessaoVinc>"}, {"<tpInscSuc>"}},
        {"sucessor de motivo sem sucessão", veS01_02_00, sucessor("02", "99888777000166"), {}, {"<sucessaoVinc>"}},
        {"PDV com o motivo 02 no S-1.2", veS01_02_00, pdv("02", 1),
         {"<pensAlim>0</pensAlim><indPDV>S</indPDV><verbasResc>"}, {}},
        {"PDV no S-1.1", veS01_01_00, pdv("02", 1), {}, {"<indPDV>"}},
        {"PDV com o motivo 43", veS01_02_00, pdv("43", 1), {}, {"<indPDV>"}},
        {"PDV \"N\"", veS01_02_00, pdv("02", 2), {}, {"<indPDV>"}},
        {"intermitente sem dias em 02.05", ve02_05_00,
         [](TEvtDeslig &e) { e.infoDeslig().codCategTrab = 111; },
         {"<indCumprParc>0</indCumprParc><qtdDiasInterm>-1</qtdDiasInterm>"}, {}},
        {"outra categoria sem dias em 02.05", ve02_05_00, [](TEvtDeslig &) {}, {}, {"<qtdDiasInterm>"}},
        {"observação única em 02.04.01", ve02_04_01,
         [](TEvtDeslig &e) {
             e.infoDeslig().observacao = QStringLiteral("Unica");
             e.infoDeslig().observacoes().Add().observacao = QStringLiteral("Da lista");
         },
         {"<indCumprParc>0</indCumprParc><observacao>Unica</observacao><verbasResc>"}, {"<observacoes>", "Da lista"}},
        {"lista de observações depois", ve02_04_02,
         [](TEvtDeslig &e) {
             e.infoDeslig().observacao = QStringLiteral("Unica");
             e.infoDeslig().observacoes().Add().observacao = QStringLiteral("Da lista");
         },
         {"<observacoes><observacao>Da lista</observacao></observacoes><verbasResc>"}, {"Unica"}},
        {"pensão não informada", veS01_02_00, [](TEvtDeslig &e) { e.infoDeslig().pensAlim = kPensAlimNaoInformada; }, {},
         {"<pensAlim>"}},
        {"aviso prévio sem data", veS01_00_00, [](TEvtDeslig &e) { e.infoDeslig().dtAvPrv = QDate(1899, 12, 30); }, {},
         {"<dtAvPrv>"}},
        {"aviso prévio no S-1", veS01_00_00, [](TEvtDeslig &e) { e.infoDeslig().dtAvPrv = QDate(2024, 5, 2); },
         {"<dtDeslig>2024-05-31</dtDeslig><dtAvPrv>2024-05-02</dtAvPrv><indPagtoAPI>"}, {}},
        {"aviso prévio nunca em 02.05", ve02_05_00, [](TEvtDeslig &e) { e.infoDeslig().dtAvPrv = QDate(2024, 5, 2); }, {},
         {"<dtAvPrv>"}},
    };
    for (const Caso &c : casos)
        teste::confereTrechos(xmlDe(c.versao, c.ajusta), c.caso, c.presentes, c.ausentes);

    // A severance group never asked for is never written.
    TS2299Collection outra(&comp);
    comp.Configuracoes.Geral.VersaoDF = veS01_02_00;
    TEvtDeslig &semPedido = outra.Add().evtDeslig;
    teste::identificaVinculo(semPedido, 101);
    motivo(semPedido, "02");
    ASSERT_TRUE(semPedido.BuildXml());
    EXPECT_FALSE(semPedido.infoDeslig().HasVerbasResc());
    EXPECT_FALSE(semPedido.Xml.contains(QLatin1String("<verbasResc>")));
}

TEST_F(S2299, VerbasRescisoriasConformeOCaso)
{
    const auto rra = [](TEvtDeslig &e, bool comGrupo) {
        TDMDevCollectionItemS2299 &d = e.infoDeslig().verbasResc().dmDev().Items(0);
        d.indRRA = TSimNaoFacultativo(1);
        if (comGrupo) {
            d.infoRRA().tpProcRRA = TTpProcRRA(0);
            d.infoRRA().descRRA = QStringLiteral("Diferencas");
            d.infoRRA().qtdMesesRRA = 3;
        }
    };
    const auto acordo = [](TEvtDeslig &e, QDate efeito) {
        TIdeADCItemS2299 &adc = e.infoDeslig().verbasResc().dmDev().Items(1).infoPerAnt().ideADC().Add();
        adc.tpAcConv = TTpAcConv(0);
        adc.dtEfAcConv = efeito;
        adc.dsc = QStringLiteral("Acordo");
    };
    struct Caso {
        const char *caso;
        TVersaoeSocial versao;
        std::function<void(TEvtDeslig &)> ajusta;
        QStringList presentes;
        QStringList ausentes;
        int alertas;
    };
    const Caso casos[] = {
        {"demonstrativo só com a identificação no S-1", veS01_02_00,
         [](TEvtDeslig &e) { e.infoDeslig().verbasResc().dmDev().Add().ideDmDev = QStringLiteral("VAZIO"); },
         {"<dmDev><ideDmDev>VAZIO</ideDmDev></dmDev></verbasResc>"}, {}, 0},
        {"demonstrativo com convocações em 02.05", ve02_05_00,
         [](TEvtDeslig &e) {
             TDMDevCollectionItemS2299 &d = e.infoDeslig().verbasResc().dmDev().Add();
             d.ideDmDev = QStringLiteral("VAZIO");
             d.infoTrabInterm().New().codConv = QStringLiteral("CONV1");
         },
         {"<dmDev><ideDmDev>VAZIO</ideDmDev><infoTrabInterm><codConv>CONV1</codConv></infoTrabInterm></dmDev>"}, {}, 0},
        {"convocações nunca no S-1", veS01_02_00,
         [](TEvtDeslig &e) { e.infoDeslig().verbasResc().dmDev().Items(0).infoTrabInterm().New().codConv = QStringLiteral("C"); },
         {}, {"<infoTrabInterm>"}, 0},
        {"RRA sem o grupo", veS01_02_00, [rra](TEvtDeslig &e) { rra(e, false); }, {}, {"<indRRA>", "<infoRRA>"}, 0},
        {"RRA no S-1.0", veS01_00_00, [rra](TEvtDeslig &e) { rra(e, true); }, {}, {"<indRRA>", "<infoRRA>"}, 0},
        {"RRA no S-1.1", veS01_01_00, [rra](TEvtDeslig &e) { rra(e, true); },
         {"<ideDmDev>RESC202405</ideDmDev><indRRA>S</indRRA><infoRRA><tpProcRRA>1</tpProcRRA><descRRA>Diferencas</descRRA>"
          "<qtdMesesRRA>3.0</qtdMesesRRA></infoRRA><infoPerApur>"},
         {}, 0},
        {"processo da contribuição em branco", veS01_02_00,
         [](TEvtDeslig &e) { e.infoDeslig().verbasResc().procCS().nrProcJud = QStringLiteral("   "); }, {}, {"<procCS>"}, 0},
        {"processo da contribuição", veS01_02_00,
         [](TEvtDeslig &e) { e.infoDeslig().verbasResc().procCS().nrProcJud = QStringLiteral("00012345620234050001"); },
         {"</dmDev><procCS><nrProcJud>00012345620234050001</nrProcJud></procCS></verbasResc>"}, {}, 0},
        {"processo da contribuição nunca em 02.04.01", ve02_04_01,
         [](TEvtDeslig &e) { e.infoDeslig().verbasResc().procCS().nrProcJud = QStringLiteral("00012345620234050001"); }, {},
         {"<procCS>"}, 0},
        {"efeito do acordo em 02.05", ve02_05_00, [acordo](TEvtDeslig &e) { acordo(e, QDate(2024, 5, 1)); },
         {"<ideADC><tpAcConv>A</tpAcConv><dtEfAcConv>2024-05-01</dtEfAcConv><dsc>Acordo</dsc></ideADC>"}, {}, 0},
        {"efeito do acordo vazio em 02.05", ve02_05_00, [acordo](TEvtDeslig &e) { acordo(e, QDate()); },
         {"<ideADC><tpAcConv>A</tpAcConv><dtEfAcConv/><dsc>Acordo</dsc></ideADC>"}, {}, 1},
        {"efeito do acordo nunca no S-1", veS01_00_00, [acordo](TEvtDeslig &e) { acordo(e, QDate(2024, 5, 1)); },
         {"<ideADC><tpAcConv>A</tpAcConv><dsc>Acordo</dsc></ideADC>"}, {"<dtEfAcConv>"}, 0},
        {"processos e outros vínculos", veS01_02_00,
         [](TEvtDeslig &e) {
             TProcJudTrabCollectionItem &p = e.infoDeslig().verbasResc().procJudTrab().New();
             p.tpTrib = TTpTrib(0);
             p.nrProcJud = QStringLiteral("00012345620234050001");
             p.codSusp = QStringLiteral("1");
             e.infoDeslig().verbasResc().infoMV().indMV = TIndMV(0);
         },
         {"</dmDev><procJudTrab><tpTrib>1</tpTrib><nrProcJud>00012345620234050001</nrProcJud><codSusp>1</codSusp>"
          "</procJudTrab><infoMV><indMV>1</indMV></infoMV></verbasResc>"},
         {}, 0},
    };
    for (const Caso &c : casos) {
        teste::confereTrechos(xmlDe(c.versao, c.ajusta), c.caso, c.presentes, c.ausentes);
        EXPECT_EQ(alertas.size(), c.alertas) << c.caso << alertas.join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(S2299, QuinquagesimoPrimeiroDemonstrativoEscritoComAlerta)
{
    for (int total : {50, 51}) {
        const QString xml = xmlDe(veS01_02_00, [total](TEvtDeslig &e) {
            for (int i = 3; i <= total; ++i)
                e.infoDeslig().verbasResc().dmDev().Add().ideDmDev = QStringLiteral("D%1").arg(i);
        });
        EXPECT_EQ(xml.count(QLatin1String("<dmDev>")), total);
        ASSERT_EQ(alertas.size(), total == 51 ? 1 : 0) << total;
        if (total == 51) {
            EXPECT_TRUE(alertas.first().contains(QStringLiteral("Máximo 50")));
            EXPECT_TRUE(alertas.first().contains(QStringLiteral("Lista de Demonstrativos")));
        }
    }
}

} // namespace
