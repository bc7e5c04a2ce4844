#include "esocial/component/KdxeSocial.h"
#include "esocial/events/S2220.h"

#include "tests/esocial/apoio_esocial.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kx::esocial;

namespace {

class S2220 : public teste::EventoDeTeste<TevtMonit>
{
protected:
    S2220() : EventoDeTeste(QDateTime(QDate(2024, 6, 3), QTime(8, 0, 0))) {}

    // A periodic examination on 28/05/2024, fit for work, with an
    // audiometry as the procedure.
    TevtMonit &novo(TVersaoeSocial versao) override
    {
        comp.Configuracoes.Geral.VersaoDF = versao;
        TevtMonit &e = lista.Add().evtMonit;
        teste::identificaVinculo(e, 101);
        TexMedOcup &ex = e.exMedOcup();
        ex.tpExameOcup = TTpExameOcup(1); // periodic
        TAso &aso = ex.aso();
        aso.dtAso = QDate(2024, 5, 28);
        aso.resAso = TResAso(0);
        TExameCollectionItem &exame = aso.exame().Add();
        exame.dtExm = QDate(2024, 5, 27);
        exame.procRealizado = QStringLiteral("0281");
        exame.ordExame = TOrdExame(1);
        exame.indResult = TIndResult(0);
        aso.medico().nmMed = QStringLiteral("Joao Souza");
        aso.medico().nrCRM = QStringLiteral("12345");
        aso.medico().ufCRM = QStringLiteral("ES");
        ex.respMonit().nmResp = QStringLiteral("Ana Lima");
        ex.respMonit().nrCRM = QStringLiteral("54321");
        ex.respMonit().ufCRM = QStringLiteral("ES");
        return e;
    }

    TS2220Collection lista{&comp};
};

TEST_F(S2220, ExameNoLeiauteS12)
{
    EXPECT_EQ(xmlDe(veS01_02_00, [](TevtMonit &) {}),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                             "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtMonit/v_S_01_02_00\">"
                             "<evtMonit Id=\"ID1123456780000002024060308000000001\">"
                             "<ideEvento><indRetif>1</indRetif><tpAmb>2</tpAmb><procEmi>1</procEmi>"
                             "<verProc>Kordex 1.0</verProc></ideEvento>"
                             "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
                             "<ideVinculo><cpfTrab>12345678909</cpfTrab><matricula>000123</matricula>"
                             "<codCateg>101</codCateg></ideVinculo>"
                             "<exMedOcup><tpExameOcup>1</tpExameOcup><aso><dtAso>2024-05-28</dtAso><resAso>1</resAso>"
                             "<exame><dtExm>2024-05-27</dtExm><procRealizado>0281</procRealizado><ordExame>2</ordExame>"
                             "<indResult>1</indResult></exame>"
                             "<medico><nmMed>Joao Souza</nmMed><nrCRM>12345</nrCRM><ufCRM>ES</ufCRM></medico></aso>"
                             "<respMonit><nmResp>Ana Lima</nmResp><nrCRM>54321</nrCRM><ufCRM>ES</ufCRM></respMonit>"
                             "</exMedOcup></evtMonit></eSocial>"));
    EXPECT_TRUE(alertas.isEmpty()) << alertas.join(QLatin1Char('\n')).toStdString();

    const kx::test::CertificadoTeste cert;
    teste::usaCertificado(comp, cert);
    TevtMonit &semCrm = novo(veS01_02_00);
    semCrm.exMedOcup().aso().medico().nrCRM.clear();
    semCrm.exMedOcup().aso().medico().ufCRM.clear();
    semCrm.exMedOcup().aso().exame().Add().procRealizado = QStringLiteral("0295");
    semCrm.exMedOcup().aso().exame().Items(1).dtExm = QDate(2024, 5, 27);
    teste::confereNoSchema(semCrm, QStringLiteral("evtMonit"), schevtMonit, "médico sem CRM e exame sem ordem");
}

TEST_F(S2220, GruposConformeOCaso)
{
    const auto semCrm = [](TevtMonit &e) {
        e.exMedOcup().aso().medico().nrCRM.clear();
        e.exMedOcup().aso().medico().ufCRM.clear();
    };
    const auto respSemCrm = [](TevtMonit &e) { e.exMedOcup().respMonit().nrCRM = QStringLiteral("  "); };
    struct Caso {
        const char *caso;
        TVersaoeSocial versao;
        std::function<void(TevtMonit &)> ajusta;
        QStringList presentes;
        QStringList ausentes;
        int alertas;
    };
    const Caso casos[] = {
        {"exame novo sem ordem nem resultado", veS01_02_00,
         [](TevtMonit &e) {
             TExameCollectionItem &x = e.exMedOcup().aso().exame().Add();
             x.dtExm = QDate(2024, 5, 27);
             x.procRealizado = QStringLiteral("0295");
         },
         {"<exame><dtExm>2024-05-27</dtExm><procRealizado>0295</procRealizado></exame><medico>"}, {}, 0},
        {"resultado do ASO não informado", veS01_02_00,
         [](TevtMonit &e) { e.exMedOcup().aso().resAso = TResAso(kValores<TResAso>); },
         {"<aso><dtAso>2024-05-28</dtAso><exame>"}, {"<resAso>"}, 0},
        {"médico sem CRM no S-1.2", veS01_02_00, semCrm, {"<medico><nmMed>Joao Souza</nmMed></medico>"}, {}, 0},
        {"médico sem CRM no S-1.1", veS01_01_00, semCrm,
         {"<medico><nmMed>Joao Souza</nmMed><nrCRM/><ufCRM/></medico>"}, {}, 2},
        {"médico com CPF e NIS em 02.05", ve02_05_00,
         [](TevtMonit &e) {
             e.exMedOcup().aso().medico().cpfMed = QStringLiteral("11122233344");
             e.exMedOcup().aso().medico().nisMed = QStringLiteral(" ");
         },
         {"<medico><cpfMed>11122233344</cpfMed><nmMed>Joao Souza</nmMed>"}, {"<nisMed>"}, 0},
        {"responsável sem CRM fora no S-1", veS01_00_00, respSemCrm, {"</aso></exMedOcup>"}, {"<respMonit>"}, 0},
        {"responsável sem nome fora no S-1", veS01_02_00,
         [](TevtMonit &e) { e.exMedOcup().respMonit().nmResp.clear(); }, {}, {"<respMonit>"}, 0},
        {"responsável sem UF fora no S-1", veS01_02_00,
         [](TevtMonit &e) { e.exMedOcup().respMonit().ufCRM.clear(); }, {}, {"<respMonit>"}, 0},
        {"responsável sempre em 02.05", ve02_05_00, respSemCrm,
         {"</aso><respMonit><nmResp>Ana Lima</nmResp><nrCRM/><ufCRM>ES</ufCRM></respMonit></exMedOcup>"}, {}, 1},
        {"sem procedimentos", veS01_02_00, [](TevtMonit &e) { e.exMedOcup().aso().exame().Clear(); },
         {"<aso><dtAso>2024-05-28</dtAso><resAso>1</resAso><medico><nmMed>Joao Souza</nmMed><nrCRM>12345</nrCRM>"
          "<ufCRM>ES</ufCRM></medico></aso>"},
         {"<exame>"}, 0},
    };
    for (const Caso &c : casos) {
        teste::confereTrechos(xmlDe(c.versao, c.ajusta), c.caso, c.presentes, c.ausentes);
        EXPECT_EQ(alertas.size(), c.alertas) << c.caso << alertas.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(alertas.filter(QStringLiteral("Nenhum valor informado")).size(), c.alertas) << c.caso;
    }
}

TEST_F(S2220, CentesimoExameEscritoComAlerta)
{
    for (int total : {99, 100}) {
        const QString xml = xmlDe(veS01_02_00, [total](TevtMonit &e) {
            for (int i = 1; i < total; ++i) {
                TExameCollectionItem &x = e.exMedOcup().aso().exame().Add();
                x.dtExm = QDate(2024, 5, 27);
                x.procRealizado = QStringLiteral("0295");
            }
        });
        EXPECT_EQ(xml.count(QLatin1String("<exame>")), total);
        EXPECT_EQ(alertas.filter(QStringLiteral("Máximo 99")).size(), total == 100 ? 1 : 0) << total;
    }
}

} // namespace
