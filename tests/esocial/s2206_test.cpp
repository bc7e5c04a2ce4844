#include "esocial/component/KdxeSocial.h"
#include "esocial/events/S2206.h"

#include "tests/esocial/apoio_esocial.h"
#include "tests/esocial/exemplo_admissao.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kx::esocial;

namespace {

class S2206 : public teste::EventoDeTeste<TEvtAltContratual>
{
protected:
    S2206() : EventoDeTeste(QDateTime(QDate(2024, 5, 10), QTime(10, 0, 0))) {}

    // An assistant promoted to analyst on 01/05/2024, paid 3.500,00 a month,
    // same hours and workplace.
    TEvtAltContratual &novo(TVersaoeSocial versao) override
    {
        comp.Configuracoes.Geral.VersaoDF = versao;
        TEvtAltContratual &e = lista.Add().evtAltContratual;
        teste::identificaVinculo(e, 101);

        TAltContratual &alt = e.altContratual();
        alt.dtAlteracao = QDate(2024, 5, 1);
        alt.dscAlt = QStringLiteral("Promocao a analista");
        alt.vinculo().tpRegPrev = TTpRegPrev(0);
        TInfoCeletista &clt = alt.infoRegimeTrab().infoCeletista();
        clt.tpRegJor = TTpRegJor(0);
        clt.natAtividade = TNatAtividade(1);
        clt.dtBase = 5;
        clt.cnpjSindCategProf = QStringLiteral("11222333000181");
        TInfoContratoS2206 &c = alt.infoContrato();
        teste::exemploContrato(c);
        c.nmCargo = QStringLiteral("Analista contabil");
        c.CBOCargo = QStringLiteral("252210");
        c.codCargo = QStringLiteral("ANL");
        c.remuneracao().vrSalFx = 3500;
        return e;
    }

    TS2206Collection lista{&comp};
};

const char *const kRaizAltContratual = "<evtAltContratual Id=\"ID1123456780000002024051010000000001\">"
                                       "<ideEvento><indRetif>1</indRetif><tpAmb>2</tpAmb><procEmi>1</procEmi>"
                                       "<verProc>Kordex 1.0</verProc></ideEvento>"
                                       "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>";
const char *const kCeletista = "<infoRegimeTrab><infoCeletista><tpRegJor>1</tpRegJor><natAtividade>1</natAtividade>"
                               "<dtBase>05</dtBase><cnpjSindCategProf>11222333000181</cnpjSindCategProf></infoCeletista>"
                               "</infoRegimeTrab>";
const char *const kPagaELocal = "<remuneracao><vrSalFx>3500.00</vrSalFx><undSalFixo>5</undSalFixo></remuneracao>"
                                "<duracao><tpContr>1</tpContr></duracao>"
                                "<localTrabalho><localTrabGeral><tpInsc>1</tpInsc><nrInsc>12345678000190</nrInsc>"
                                "</localTrabGeral></localTrabalho>";

TEST_F(S2206, AlteracaoNosLeiautesS12E0205)
{
    EXPECT_EQ(xmlDe(veS01_02_00, [](TEvtAltContratual &) {}),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                             "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtAltContratual/v_S_01_02_00\">")
                  + QLatin1String(kRaizAltContratual)
                  + QStringLiteral("<ideVinculo><cpfTrab>12345678909</cpfTrab><matricula>000123</matricula></ideVinculo>"
                                   "<altContratual><dtAlteracao>2024-05-01</dtAlteracao><dscAlt>Promocao a analista</dscAlt>"
                                   "<vinculo><tpRegPrev>1</tpRegPrev>")
                  + QLatin1String(kCeletista)
                  + QStringLiteral("<infoContrato><nmCargo>Analista contabil</nmCargo><CBOCargo>252210</CBOCargo>"
                                   "<codCateg>101</codCateg>")
                  + QLatin1String(kPagaELocal)
                  + QStringLiteral("<horContratual><qtdHrsSem>44.00</qtdHrsSem><tpJornada>2</tpJornada><tmpParc>0</tmpParc>"
                                   "<horNoturno>N</horNoturno><dscJorn>Segunda a sexta, 8h as 17h</dscJorn></horContratual>"
                                   "</infoContrato></vinculo></altContratual></evtAltContratual></eSocial>"));
    EXPECT_TRUE(alertas.isEmpty()) << alertas.join(QLatin1Char('\n')).toStdString();

    EXPECT_EQ(xmlDe(ve02_05_00, [](TEvtAltContratual &) {}),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                             "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtAltContratual/v02_05_00\">")
                  + QLatin1String(kRaizAltContratual)
                  + QStringLiteral("<ideVinculo><cpfTrab>12345678909</cpfTrab><nisTrab>12345678901</nisTrab>"
                                   "<matricula>000123</matricula></ideVinculo>"
                                   "<altContratual><dtAlteracao>2024-05-01</dtAlteracao><dscAlt>Promocao a analista</dscAlt>"
                                   "<vinculo><tpRegPrev>1</tpRegPrev></vinculo>")
                  + QLatin1String(kCeletista)
                  + QStringLiteral("<infoContrato><codCargo>ANL</codCargo><codCateg>101</codCateg>")
                  + QLatin1String(kPagaELocal)
                  + QStringLiteral("<horContratual><qtdHrsSem>44.00</qtdHrsSem><tpJornada>2</tpJornada><tmpParc>0</tmpParc>"
                                   "<horario><dia>1</dia><codHorContrat>H1</codHorContrat></horario></horContratual>"
                                   "<filiacaoSindical><cnpjSindTrab>11222333000181</cnpjSindTrab></filiacaoSindical>"
                                   "</infoContrato></altContratual></evtAltContratual></eSocial>"));
    EXPECT_TRUE(alertas.isEmpty()) << alertas.join(QLatin1Char('\n')).toStdString();
}

void estatutario(TEvtAltContratual &e, int tpRegPrev)
{
    TAltContratual &alt = e.altContratual();
    alt.vinculo().tpRegPrev = TTpRegPrev(tpRegPrev);
    alt.infoRegimeTrab().infoCeletista().cnpjSindCategProf.clear();
    TInfoEstatutario &est = alt.infoRegimeTrab().infoEstatutario();
    est.tpPlanRP = TTpPlanRP(0);
    est.indTetoRGPS = TSimNaoFacultativo(1);
}

TEST_F(S2206, RegimeEContratoConformeOCaso)
{
    struct Caso {
        const char *caso;
        TVersaoeSocial versao;
        std::function<void(TEvtAltContratual &)> ajusta;
        QStringList presentes;
        QStringList ausentes;
    };
    const Caso casos[] = {
        {"estatutário no regime próprio", veS01_02_00, [](TEvtAltContratual &e) { estatutario(e, 1); },
         {"<vinculo><tpRegPrev>2</tpRegPrev><infoRegimeTrab><infoEstatutario><tpPlanRP>0</tpPlanRP>"
          "<indTetoRGPS>S</indTetoRGPS></infoEstatutario></infoRegimeTrab><infoContrato>"},
         {"<infoCeletista>", "<remuneracao>", "<duracao>", "<horContratual>"}},
        {"estatutário em 02.05: sem teto", ve02_05_00, [](TEvtAltContratual &e) { estatutario(e, 1); },
         {"</vinculo><infoRegimeTrab><infoEstatutario><tpPlanRP>0</tpPlanRP></infoEstatutario></infoRegimeTrab>"},
         {"<indTetoRGPS>", "<remuneracao>"}},
        {"sem sindicato no regime geral", veS01_02_00, [](TEvtAltContratual &e) { estatutario(e, 0); },
         {"<infoRegimeTrab></infoRegimeTrab>"}, {"<infoEstatutario>", "<remuneracao>", "<duracao>", "<horContratual>"}},
        {"celetista em outro regime de jornada", veS01_02_00,
         [](TEvtAltContratual &e) { e.altContratual().infoRegimeTrab().infoCeletista().tpRegJor = TTpRegJor(1); },
         {"<tpRegJor>2</tpRegJor>", "<remuneracao>", "<duracao>"}, {"<horContratual>"}},
        {"data-base de um dígito", veS01_02_00,
         [](TEvtAltContratual &e) { e.altContratual().infoRegimeTrab().infoCeletista().dtBase = 3; }, {"<dtBase>03</dtBase>"},
         {}},
        {"sem data-base", veS01_02_00,
         [](TEvtAltContratual &e) { e.altContratual().infoRegimeTrab().infoCeletista().dtBase = 0; }, {}, {"<dtBase>"}},
        {"prorrogação do temporário", veS01_02_00,
         [](TEvtAltContratual &e) {
             e.altContratual().infoRegimeTrab().infoCeletista().trabTemporario().justProrr = QStringLiteral("Demanda");
         },
         {"</cnpjSindCategProf><trabTemporario><justProrr>Demanda</justProrr></trabTemporario></infoCeletista>"}, {}},
        {"motivo do servidor em 02.05", ve02_05_00,
         [](TEvtAltContratual &e) {
             e.altContratual().infoContrato().observacoes().Add().observacao = QStringLiteral("Portaria 12");
             e.altContratual().infoContrato().servPubl().mtvAlter = TMtvAlter(3);
         },
         {"<observacoes><observacao>Portaria 12</observacao></observacoes><servPubl><mtvAlter>9</mtvAlter></servPubl>"
          "</infoContrato>"},
         {}},
        {"sem motivo do servidor no S-1.2", veS01_02_00,
         [](TEvtAltContratual &e) { e.altContratual().infoContrato().servPubl().mtvAlter = TMtvAlter(3); }, {}, {"<servPubl>"}},
        {"data de efeito e ingresso no cargo no S-1.1", veS01_01_00,
         [](TEvtAltContratual &e) {
             e.altContratual().dtEf = QDate(2024, 5, 2);
             e.altContratual().infoContrato().dtIngrCargo = QDate(2024, 5, 1);
         },
         {"<dtAlteracao>2024-05-01</dtAlteracao><dtEf>2024-05-02</dtEf>",
          "<CBOCargo>252210</CBOCargo><dtIngrCargo>2024-05-01</dtIngrCargo>"},
         {}},
        {"ingresso no cargo fora do S-1.2", veS01_02_00,
         [](TEvtAltContratual &e) { e.altContratual().infoContrato().dtIngrCargo = QDate(2024, 5, 1); }, {}, {"<dtIngrCargo>"}},
        {"treinamentos no S-1", veS01_02_00,
         [](TEvtAltContratual &e) { e.altContratual().infoContrato().treiCap().Add().codTreiCap = 1006; },
         {"</horContratual><treiCap><codTreiCap>1006</codTreiCap></treiCap></infoContrato>"}, {}},
    };
    for (const Caso &c : casos)
        teste::confereTrechos(xmlDe(c.versao, c.ajusta), c.caso, c.presentes, c.ausentes);
}

TEST_F(S2206, AssinadoPassaNoSchemaOficialS12)
{
    const kx::test::CertificadoTeste cert;
    teste::usaCertificado(comp, cert);
    struct Variante {
        const char *caso;
        std::function<void(TEvtAltContratual &)> ajusta;
    };
    const Variante variantes[] = {
        {"celetista", [](TEvtAltContratual &e) {
             e.altContratual().dtEf = QDate(2024, 5, 2);
             e.altContratual().infoRegimeTrab().infoCeletista().trabTemporario().justProrr = QStringLiteral("Demanda");
             e.altContratual().infoContrato().observacoes().Add().observacao = QStringLiteral("Promocao");
             e.altContratual().infoContrato().treiCap().Add().codTreiCap = 1006;
         }},
        {"estatutário", [](TEvtAltContratual &e) {
             estatutario(e, 1);
             e.altContratual().infoRegimeTrab().infoEstatutario().indAbonoPerm = TSimNaoFacultativo(2);
             e.altContratual().infoContrato().codCateg = 301;
         }},
    };
    for (const Variante &v : variantes) {
        TEvtAltContratual &e = novo(veS01_02_00);
        v.ajusta(e);
        teste::confereNoSchema(e, QStringLiteral("evtAltContratual"), schevtAltContratual, v.caso);
    }
}

} // namespace
