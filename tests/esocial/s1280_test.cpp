#include "esocial/component/KdxeSocial.h"
#include "esocial/events/S1280.h"

#include "tests/esocial/apoio_esocial.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kx::esocial;

namespace {

class S1280 : public teste::EventoDeTeste<TEvtInfoComplPer>
{
protected:
    S1280() : EventoDeTeste(QDateTime(QDate(2024, 6, 7), QTime(16, 20, 0))) {}

    // May 2024, monthly, with no group asked for.
    TEvtInfoComplPer &novo(TVersaoeSocial versao) override
    {
        comp.Configuracoes.Geral.VersaoDF = versao;
        TEvtInfoComplPer &e = lista.Add().evtInfoComplPer;
        teste::identificaPeriodo(e, "2024-05");
        return e;
    }

    TS1280Collection lista{&comp};
};

// The four groups asked for last to first: whole substitution of the
// contribution, one port operator, the concurrent-activity factors and the
// transfer percentage of Lei 11.096/2005.
void quatroGruposDoUltimoAoPrimeiro(TEvtInfoComplPer &e)
{
    e.infoPercTransf11096().percTransf = 3;
    e.infoAtivConcom().fatorMes = 45.5;
    e.infoAtivConcom().fator13 = 40;
    e.infoSubstPatrOpPort().Add().codLotacao = QStringLiteral("OPERADOR-PORTUARIO-00000000001");
    e.infoSubstPatr().indSubstPatr = TIndSubstPatr(1);
}

TEST_F(S1280, GruposNaOrdemDoLeiauteNoS12)
{
    EXPECT_EQ(xmlDe(veS01_02_00, quatroGruposDoUltimoAoPrimeiro),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                             "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtInfoComplPer/v_S_01_02_00\">"
                             "<evtInfoComplPer Id=\"ID1123456780000002024060716200000001\"><ideEvento><indRetif>1</indRetif>"
                             "<indApuracao>1</indApuracao><perApur>2024-05</perApur><tpAmb>2</tpAmb><procEmi>1</procEmi>"
                             "<verProc>Kordex 1.0</verProc></ideEvento>"
                             "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
                             "<infoSubstPatr><indSubstPatr>1</indSubstPatr><percRedContrib>0.00</percRedContrib></infoSubstPatr>"
                             "<infoSubstPatrOpPort><codLotacao>OPERADOR-PORTUARIO-00000000001</codLotacao></infoSubstPatrOpPort>"
                             "<infoAtivConcom><fatorMes>45.50</fatorMes><fator13>40.00</fator13></infoAtivConcom>"
                             "<infoPercTransf11096><percTransf>3</percTransf></infoPercTransf11096>"
                             "</evtInfoComplPer></eSocial>"));
    EXPECT_TRUE(alertas.isEmpty()) << alertas.join(QLatin1Char('\n')).toStdString();

    const kx::test::CertificadoTeste cert;
    teste::usaCertificado(comp, cert);
    TEvtInfoComplPer &assinado = novo(veS01_02_00);
    quatroGruposDoUltimoAoPrimeiro(assinado);
    teste::confereNoSchema(assinado, QStringLiteral("evtInfoComplPer"), schevtInfoComplPer, "quatro grupos");
}

TEST_F(S1280, GruposConformeOCaso)
{
    const auto substituicao = [](int indicador) {
        return [indicador](TEvtInfoComplPer &e) {
            e.infoSubstPatr().indSubstPatr = TIndSubstPatr(indicador);
            e.infoSubstPatr().percRedContrib = 25;
        };
    };
    const auto transferencia = [](int percentual) {
        return [percentual](TEvtInfoComplPer &e) { e.infoPercTransf11096().percTransf = percentual; };
    };
    const auto operador = [](const char *lotacao) {
        return [lotacao](TEvtInfoComplPer &e) {
            TInfoSubstPatrOpPortItem &op = e.infoSubstPatrOpPort().Add();
            op.cnpjOpPortuario = QStringLiteral("99888777000166");
            op.codLotacao = QLatin1String(lotacao);
        };
    };
    struct Caso {
        const char *caso;
        TVersaoeSocial versao;
        std::function<void(TEvtInfoComplPer &)> ajusta;
        QStringList presentes;
        QStringList ausentes;
        int alertas;
    };
    const Caso casos[] = {
        {"substituição não informada", veS01_02_00, substituicao(0), {"</ideEmpregador></evtInfoComplPer>"},
         {"<infoSubstPatr>", "<percRedContrib>"}, 0},
        {"substituição parcial", veS01_02_00, substituicao(2),
         {"<infoSubstPatr><indSubstPatr>2</indSubstPatr><percRedContrib>25.00</percRedContrib></infoSubstPatr>"}, {}, 0},
        {"transferência zero", veS01_02_00, transferencia(0), {"</ideEmpregador></evtInfoComplPer>"}, {"<infoPercTransf11096>"}, 0},
        {"transferência em 02.05", ve02_05_00, transferencia(2), {"</ideEmpregador></evtInfoComplPer>"},
         {"<infoPercTransf11096>"}, 0},
        {"lotação curta no S-1.2", veS01_02_00, operador("LOT01"),
         {"<infoSubstPatrOpPort><codLotacao>LOT01</codLotacao></infoSubstPatrOpPort>"}, {"<cnpjOpPortuario>"}, 1},
        {"operador pelo CNPJ em 02.05", ve02_05_00, operador("LOT01"),
         {"<infoSubstPatrOpPort><cnpjOpPortuario>99888777000166</cnpjOpPortuario></infoSubstPatrOpPort>"}, {"<codLotacao>"}, 0},
    };
    for (const Caso &c : casos) {
        teste::confereTrechos(xmlDe(c.versao, c.ajusta), c.caso, c.presentes, c.ausentes);
        EXPECT_EQ(alertas.size(), c.alertas) << c.caso << ": " << alertas.join(QLatin1Char('\n')).toStdString();
        if (c.alertas > 0)
            EXPECT_TRUE(alertas.first().contains(QStringLiteral("codLotacao"))
                        && alertas.first().contains(QStringLiteral("Tamanho menor que o mínimo permitido")))
                << alertas.first().toStdString();
    }
}

} // namespace
