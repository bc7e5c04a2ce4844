#include "esocial/component/KdxeSocial.h"
#include "esocial/events/S1298.h"
#include "esocial/events/S1299.h"

#include "tests/esocial/apoio_esocial.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kx::esocial;

namespace {

const char *const kIdFechamento = "ID1123456780000002024061108300000001";

class S1299 : public teste::EventoDeTeste<TEvtFechaEvPer>
{
protected:
    S1299() : EventoDeTeste(QDateTime(QDate(2024, 6, 11), QTime(8, 30, 0))) {}

    // The closing of May 2024 by Ana Souza, with infoFech as created.
    TEvtFechaEvPer &novo(TVersaoeSocial versao) override
    {
        comp.Configuracoes.Geral.VersaoDF = versao;
        TEvtFechaEvPer &e = lista.Add().evtFechaEvPer;
        teste::identificaPeriodo(e, "2024-05");
        e.ideRespInf().nmResp = QStringLiteral("Ana Souza");
        e.ideRespInf().cpfResp = QStringLiteral("11144477735");
        e.ideRespInf().telefone = QStringLiteral("2733334444");
        e.ideRespInf().email = QStringLiteral("ana@exemplo.com.br");
        return e;
    }

    // Remuneration and payments sent, nothing else; the DCTFWeb goes out
    // on closing.
    static void folhaEPagamentos(TEvtFechaEvPer &e)
    {
        TInfoFech &f = e.infoFech();
        f.evtAqProd = TSimNao(1);
        f.evtComProd = TSimNao(1);
        f.evtContratAvNP = TSimNao(1);
        f.evtInfoComplPer = TSimNao(1);
        f.transDCTFWeb = TSimNaoFacultativo(1);
    }

    TS1299Collection lista{&comp};
};

QString documentoFechamento(const char *versao, const QString &corpo)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                          "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtFechaEvPer/")
        + QLatin1String(versao) + QStringLiteral("\"><evtFechaEvPer Id=\"") + QLatin1String(kIdFechamento)
        + QStringLiteral("\"><ideEvento><indApuracao>1</indApuracao><perApur>2024-05</perApur><tpAmb>2</tpAmb>"
                         "<procEmi>1</procEmi><verProc>Kordex 1.0</verProc></ideEvento>"
                         "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>")
        + corpo + QStringLiteral("</evtFechaEvPer></eSocial>");
}

TEST_F(S1299, FechamentoNosLeiautesS12E0205)
{
    EXPECT_EQ(xmlDe(veS01_02_00, folhaEPagamentos),
              documentoFechamento("v_S_01_02_00",
                                  QStringLiteral("<infoFech><evtRemun>S</evtRemun><evtPgtos>S</evtPgtos><evtComProd>N</evtComProd>"
                                                 "<evtContratAvNP>N</evtContratAvNP><evtInfoComplPer>N</evtInfoComplPer>"
                                                 "<transDCTFWeb>S</transDCTFWeb></infoFech>")));
    EXPECT_TRUE(alertas.isEmpty()) << alertas.join(QLatin1Char('\n')).toStdString();

    EXPECT_EQ(xmlDe(ve02_05_00, folhaEPagamentos),
              documentoFechamento("v02_05_00",
                                  QStringLiteral("<ideRespInf><nmResp>Ana Souza</nmResp><cpfResp>11144477735</cpfResp>"
                                                 "<telefone>2733334444</telefone><email>ana@exemplo.com.br</email></ideRespInf>"
                                                 "<infoFech><evtRemun>S</evtRemun><evtAqProd>N</evtAqProd><evtComProd>N</evtComProd>"
                                                 "<evtContratAvNP>N</evtContratAvNP><evtInfoComplPer>N</evtInfoComplPer>"
                                                 "</infoFech>")));
    EXPECT_TRUE(alertas.isEmpty()) << alertas.join(QLatin1Char('\n')).toStdString();

    const kx::test::CertificadoTeste cert;
    teste::usaCertificado(comp, cert);
    TEvtFechaEvPer &assinado = novo(veS01_02_00);
    folhaEPagamentos(assinado);
    assinado.ideEvento().perApur = QStringLiteral("2021-06");
    assinado.infoFech().indExcApur1250 = TSimNaoFacultativo(1);
    assinado.infoFech().naoValid = TSimNaoFacultativo(1);
    teste::confereNoSchema(assinado, QStringLiteral("evtFechaEvPer"), schevtFechaEvPer, "junho de 2021 sem S-1250");
    EXPECT_TRUE(assinado.Xml.contains(QStringLiteral(
        "<evtInfoComplPer>N</evtInfoComplPer><indExcApur1250>S</indExcApur1250><transDCTFWeb>S</transDCTFWeb>"
        "<naoValid>S</naoValid></infoFech>")))
        << assinado.Xml.toStdString();
}

TEST_F(S1299, FechamentoConformeOLeiaute)
{
    const auto nada = [](TEvtFechaEvPer &) {};
    const auto semMovimento = [](bool pagamentos) {
        return [pagamentos](TEvtFechaEvPer &e) {
            TInfoFech &f = e.infoFech();
            for (TSimNao *flag : {&f.evtRemun, &f.evtPgtos, &f.evtAqProd, &f.evtComProd, &f.evtContratAvNP, &f.evtInfoComplPer})
                *flag = TSimNao(1);
            if (pagamentos)
                f.evtPgtos = TSimNao(0);
            f.compSemMovto = QStringLiteral("2020-05");
        };
    };
    const auto exclusao1250 = [](const char *perApur, int indApuracao, int indicador) {
        return [perApur, indApuracao, indicador](TEvtFechaEvPer &e) {
            e.ideEvento().perApur = QLatin1String(perApur);
            e.ideEvento().indApuracao = TIndApuracao(indApuracao);
            e.infoFech().indExcApur1250 = TSimNaoFacultativo(indicador);
        };
    };
    const auto indicadoresS1 = [](int dctfWeb, int naoValid) {
        return [dctfWeb, naoValid](TEvtFechaEvPer &e) {
            e.infoFech().transDCTFWeb = TSimNaoFacultativo(dctfWeb);
            e.infoFech().naoValid = TSimNaoFacultativo(naoValid);
        };
    };
    const QString todos02 = QStringLiteral("<infoFech><evtRemun>S</evtRemun><evtAqProd>S</evtAqProd><evtComProd>S</evtComProd>"
                                           "<evtContratAvNP>S</evtContratAvNP><evtInfoComplPer>S</evtInfoComplPer></infoFech>");
    struct Caso {
        const char *caso;
        TVersaoeSocial versao;
        std::function<void(TEvtFechaEvPer &)> ajusta;
        QStringList presentes;
        QStringList ausentes;
    };
    const Caso casos[] = {
        {"novo em 02.04.02", ve02_04_02, nada, {QStringLiteral("</ideRespInf>") + todos02}, {"<compSemMovto>"}},
        {"novo em 02.05", ve02_05_00, nada, {QStringLiteral("</ideRespInf>") + todos02}, {"<compSemMovto>"}},
        {"novo no S-1.0", veS01_00_00, nada,
         {"</ideEmpregador><infoFech><evtRemun>S</evtRemun><evtComProd>S</evtComProd><evtContratAvNP>S</evtContratAvNP>"
          "<evtInfoComplPer>S</evtInfoComplPer></infoFech>"},
         {"<ideRespInf>", "<evtPgtos>"}},
        {"novo no S-1.1", veS01_01_00, nada,
         {"</ideEmpregador><infoFech><evtRemun>S</evtRemun><evtPgtos>S</evtPgtos><evtComProd>S</evtComProd>"
          "<evtContratAvNP>S</evtContratAvNP><evtInfoComplPer>S</evtInfoComplPer></infoFech>"},
         {"<ideRespInf>"}},
        {"novo no S-1.2", veS01_02_00, nada,
         {"</ideEmpregador><infoFech><evtRemun>S</evtRemun><evtPgtos>S</evtPgtos><evtComProd>S</evtComProd>"
          "<evtContratAvNP>S</evtContratAvNP><evtInfoComplPer>S</evtInfoComplPer></infoFech>"},
         {"<ideRespInf>", "<evtAqProd>"}},
        {"mês sem movimento em 02.05", ve02_05_00, semMovimento(false),
         {"<evtInfoComplPer>N</evtInfoComplPer><compSemMovto>2020-05</compSemMovto></infoFech>"}, {}},
        {"pagamentos enviados em 02.05", ve02_05_00, semMovimento(true), {"<evtInfoComplPer>N</evtInfoComplPer></infoFech>"},
         {"<compSemMovto>", "<evtPgtos>"}},
        {"mês sem movimento no S-1.2", veS01_02_00, semMovimento(false), {"<evtInfoComplPer>N</evtInfoComplPer></infoFech>"},
         {"<compSemMovto>"}},
        {"1250 em junho de 2021", ve02_05_00, exclusao1250("2021-06", 0, 2),
         {"<evtInfoComplPer>S</evtInfoComplPer><indExcApur1250>N</indExcApur1250></infoFech>"}, {}},
        {"1250 em julho de 2021", ve02_05_00, exclusao1250("2021-07", 0, 2), {}, {"<indExcApur1250>"}},
        {"1250 em dezembro de 2020", ve02_05_00, exclusao1250("2020-12", 0, 1), {"<indExcApur1250>S</indExcApur1250>"}, {}},
        {"1250 no décimo terceiro", ve02_05_00, exclusao1250("2021", 1, 2), {}, {"<indExcApur1250>"}},
        {"1250 em 02.04.02", ve02_04_02, exclusao1250("2021-06", 0, 2), {}, {"<indExcApur1250>"}},
        {"1250 não informado", ve02_05_00, exclusao1250("2021-06", 0, 0), {}, {"<indExcApur1250>"}},
        // The S-1 layouts know only "S".
        {"1250 N no S-1.2", veS01_02_00, exclusao1250("2021-06", 0, 2), {}, {"<indExcApur1250>"}},
        {"1250 S no S-1.2", veS01_02_00, exclusao1250("2021-06", 0, 1), {"<indExcApur1250>S</indExcApur1250>"}, {}},
        {"indicadores N no S-1.2", veS01_02_00, indicadoresS1(2, 2), {}, {"<transDCTFWeb>", "<naoValid>"}},
        {"indicadores S no S-1.2", veS01_02_00, indicadoresS1(1, 1),
         {"<evtInfoComplPer>S</evtInfoComplPer><transDCTFWeb>S</transDCTFWeb><naoValid>S</naoValid></infoFech>"}, {}},
        {"indicadores em 02.05", ve02_05_00, indicadoresS1(1, 1), {}, {"<transDCTFWeb>", "<naoValid>"}},
    };
    for (const Caso &c : casos)
        teste::confereTrechos(xmlDe(c.versao, c.ajusta), c.caso, c.presentes, c.ausentes);
}

TEST_F(S1299, PeriodoForaDoFormatoFalhaComONomeDoResponsavel)
{
    struct Caso {
        TVersaoeSocial versao;
        const char *perApur;
        int indicador;
    };
    const Caso casos[] = {{ve02_05_00, "2021", 2}, {veS01_02_00, "2021", 1}, {ve02_05_00, "2021-13", 1}, {ve02_05_00, "21-06", 1}};
    for (const Caso &c : casos) {
        TEvtFechaEvPer &e = novo(c.versao);
        e.ideEvento().perApur = QLatin1String(c.perApur);
        e.infoFech().indExcApur1250 = TSimNaoFacultativo(c.indicador);
        try {
            e.BuildXml();
            ADD_FAILURE() << c.perApur << " aceito";
        } catch (const EKdxException &erro) {
            EXPECT_EQ(erro.mensagem(), QStringLiteral("ID: ") + QLatin1String(kIdFechamento)
                                           + QStringLiteral("\r\nNome Resp.: Ana Souza\r\n O período de apuração \"")
                                           + QLatin1String(c.perApur) + QStringLiteral("\" não está no formato AAAA-MM."));
        }
        EXPECT_TRUE(e.Xml.isEmpty()) << c.perApur;
    }
}

TEST_F(S1299, PeriodosAteJunho2021PeloAnoEMes)
{
    EXPECT_TRUE(PeriodoAteJunho2021(QStringLiteral("2021-06")));
    EXPECT_TRUE(PeriodoAteJunho2021(QStringLiteral("2019-12")));
    EXPECT_FALSE(PeriodoAteJunho2021(QStringLiteral("2021-07")));
    EXPECT_FALSE(PeriodoAteJunho2021(QStringLiteral("2022-01")));
    EXPECT_THROW(PeriodoAteJunho2021(QStringLiteral("2021")), EKdxException);
}

class S1298 : public teste::EventoDeTeste<TEvtReabreEvPer>
{
protected:
    S1298() : EventoDeTeste(QDateTime(QDate(2024, 6, 11), QTime(8, 30, 0))) {}

    TEvtReabreEvPer &novo(TVersaoeSocial versao) override
    {
        comp.Configuracoes.Geral.VersaoDF = versao;
        TEvtReabreEvPer &e = lista.Add().evtReabreEvPer;
        teste::identificaPeriodo(e, "2024-05");
        return e;
    }

    TS1298Collection lista{&comp};
};

TEST_F(S1298, ReaberturaSoIdentificaOPeriodoEOEmpregador)
{
    for (const auto &[versao, texto] : {std::pair{veS01_02_00, "v_S_01_02_00"}, std::pair{ve02_05_00, "v02_05_00"}}) {
        EXPECT_EQ(xmlDe(versao, [](TEvtReabreEvPer &) {}),
                  QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                                 "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtReabreEvPer/")
                      + QLatin1String(texto)
                      + QStringLiteral("\"><evtReabreEvPer Id=\"ID1123456780000002024061108300000001\"><ideEvento>"
                                       "<indApuracao>1</indApuracao><perApur>2024-05</perApur><tpAmb>2</tpAmb>"
                                       "<procEmi>1</procEmi><verProc>Kordex 1.0</verProc></ideEvento>"
                                       "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
                                       "</evtReabreEvPer></eSocial>"));
        EXPECT_TRUE(alertas.isEmpty()) << alertas.join(QLatin1Char('\n')).toStdString();
    }
    const kx::test::CertificadoTeste cert;
    teste::usaCertificado(comp, cert);
    teste::confereNoSchema(novo(veS01_02_00), QStringLiteral("evtReabreEvPer"), schevtReabreEvper, "reabertura");
}

} // namespace
