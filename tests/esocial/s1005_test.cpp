#include "esocial/component/KdxeSocial.h"
#include "tests/support/TestPaths.h"
#include "esocial/events/S1005.h"
#include "platform/sys/Clock.h"

#include "tests/esocial/apoio_esocial.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kx::esocial;

namespace {

class S1005 : public ::testing::Test
{
protected:
    S1005() : relogio(QDateTime(QDate(2024, 3, 18), QTime(14, 30, 0)))
    {
        comp.Configuracoes.Arquivos.setPathSchemas((kx::test::fixturesDir() + QStringLiteral("/esocial/schemas")));
    }

    // The head office, an accounting firm (CNAE 6920-6/01), RAT 2 % under a
    // judicial process and FAP 0,5.
    TEvtTabEstab &novo(TVersaoeSocial versao)
    {
        comp.Configuracoes.Geral.VersaoDF = versao;
        TEvtTabEstab &e = lista.Add().evtTabEstab;
        e.Sequencial = 1;
        e.ideEvento().procEmi = TProcEmi(0);
        e.ideEvento().verProc = QStringLiteral("Kordex 1.0");
        e.ideEmpregador().tpInsc = TTpInsc(0);
        e.ideEmpregador().nrInsc = QStringLiteral("12345678000190");
        TIdeEstab &ide = e.infoEstab().ideEstab();
        ide.tpInsc = TTpInsc(0);
        ide.nrInsc = QStringLiteral("12345678000190");
        ide.iniValid = QStringLiteral("2024-01");
        TDadosEstab &dados = e.infoEstab().dadosEstab();
        dados.cnaePrep = QStringLiteral("6920601");
        dados.aliqGilrat().aliqRat = TAliqRat(1);
        dados.aliqGilrat().fap = 0.5;
        return e;
    }

    QString xmlDe(TVersaoeSocial versao, const std::function<void(TEvtTabEstab &)> &ajusta)
    {
        TEvtTabEstab &e = novo(versao);
        ajusta(e);
        EXPECT_TRUE(e.BuildXml());
        return e.Xml;
    }

    static void processoRat(TEvtTabEstab &e)
    {
        TProcAdmJudRat &p = e.infoEstab().dadosEstab().aliqGilrat().procAdmJudRat();
        p.tpProc = TTpProc(0);
        p.nrProc = QStringLiteral("12345678901234567");
        p.codSusp = QStringLiteral("1");
    }

    kx::clock::FixedClock relogio;
    TKdxeSocial comp;
    TS1005Collection lista{&comp};
};

TEST_F(S1005, DocumentoDoLeiauteS12ConfereEPassaNoSchemaOficial)
{
    EXPECT_EQ(xmlDe(veS01_02_00, processoRat),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                             "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtTabEstab/v_S_01_02_00\">"
                             "<evtTabEstab Id=\"ID1123456780000002024031814300000001\">"
                             "<ideEvento><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>Kordex 1.0</verProc></ideEvento>"
                             "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
                             "<infoEstab><inclusao><ideEstab><tpInsc>1</tpInsc><nrInsc>12345678000190</nrInsc>"
                             "<iniValid>2024-01</iniValid></ideEstab>"
                             "<dadosEstab><cnaePrep>6920601</cnaePrep><aliqGilrat><aliqRat>2</aliqRat><fap>0.5000</fap>"
                             "<procAdmJudRat><tpProc>1</tpProc><nrProc>12345678901234567</nrProc><codSusp>1</codSusp>"
                             "</procAdmJudRat></aliqGilrat></dadosEstab>"
                             "</inclusao></infoEstab></evtTabEstab></eSocial>"));

    const kx::test::CertificadoTeste cert;
    teste::usaCertificado(comp, cert);
    struct Variante {
        const char *caso;
        std::function<void(TEvtTabEstab &)> ajusta;
    };
    const Variante variantes[] = {
        {"inclusão", processoRat},
        {"alteração com aprendizes e nova validade", [](TEvtTabEstab &e) {
             e.Operation = opAlteracao;
             e.infoEstab().dadosEstab().cnpjResp = QStringLiteral("11222333000181");
             e.infoEstab().dadosEstab().infoTrab().infoApr().nrProcJud = QStringLiteral("12345678901234567890");
             e.infoEstab().dadosEstab().infoTrab().infoPCD().nrProcJud = QStringLiteral("12345678901234567891");
             e.infoEstab().novaValidade().iniValid = QStringLiteral("2024-06");
         }},
        {"exclusão", [](TEvtTabEstab &e) { e.Operation = opExclusao; }},
    };
    for (const Variante &v : variantes) {
        TEvtTabEstab &ev = novo(veS01_02_00);
        v.ajusta(ev);
        teste::confereNoSchema(ev, QStringLiteral("evtTabEstab"), schevtTabEstab, v.caso);
    }
}

TEST_F(S1005, DocumentoDoLeiaute0205)
{
    const QString xml = xmlDe(ve02_05_00, [](TEvtTabEstab &e) {
        e.infoEstab().dadosEstab().cnpjResp = QStringLiteral("11222333000181");
        e.infoEstab().dadosEstab().aliqGilrat().aliqRatAjust = 1.0;
    });
    EXPECT_EQ(xml,
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                             "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtTabEstab/v02_05_00\">"
                             "<evtTabEstab Id=\"ID1123456780000002024031814300000001\">"
                             "<ideEvento><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>Kordex 1.0</verProc></ideEvento>"
                             "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
                             "<infoEstab><inclusao><ideEstab><tpInsc>1</tpInsc><nrInsc>12345678000190</nrInsc>"
                             "<iniValid>2024-01</iniValid></ideEstab>"
                             "<dadosEstab><cnaePrep>6920601</cnaePrep><aliqGilrat><aliqRat>2</aliqRat><fap>0.5000</fap>"
                             "<aliqRatAjust>1.0000</aliqRatAjust></aliqGilrat><infoTrab></infoTrab></dadosEstab>"
                             "</inclusao></infoEstab></evtTabEstab></eSocial>"));
}

TEST_F(S1005, ElementosConformeOperacaoELeiaute)
{
    struct Caso {
        const char *caso;
        TVersaoeSocial versao;
        std::function<void(TEvtTabEstab &)> ajusta;
        QStringList presentes;
        QStringList ausentes;
    };
    const auto dados = [](TEvtTabEstab &e) -> TDadosEstab & { return e.infoEstab().dadosEstab(); };
    const Caso casos[] = {
        {"exclusão só com o estabelecimento", veS01_02_00, [](TEvtTabEstab &e) { e.Operation = opExclusao; },
         {"<exclusao><ideEstab><tpInsc>1</tpInsc><nrInsc>12345678000190</nrInsc><iniValid>2024-01</iniValid></ideEstab>"
          "</exclusao>"},
         {"<dadosEstab>"}},
        {"CAEPF não informado", veS01_02_00, [dados](TEvtTabEstab &e) { dados(e).infoCaepf(); }, {}, {"<infoCaepf>"}},
        {"CAEPF informado", veS01_02_00, [dados](TEvtTabEstab &e) { dados(e).infoCaepf().tpCaepf = TTpCaepf(2); },
         {"</aliqGilrat><infoCaepf><tpCaepf>2</tpCaepf></infoCaepf>"}, {}},
        {"obra não informada", veS01_02_00, [dados](TEvtTabEstab &e) { dados(e).infoObra(); }, {}, {"<infoObra>"}},
        {"obra informada", veS01_02_00, [dados](TEvtTabEstab &e) { dados(e).infoObra().indSubstPatrObra = TIndSubstPatrObra(1); },
         {"<infoObra><indSubstPatrObra>1</indSubstPatrObra></infoObra>"}, {}},
        {"sem aprendizes nem PCD no S-1.2", veS01_02_00, [](TEvtTabEstab &) {}, {}, {"<infoTrab>"}},
        {"sem aprendizes nem PCD no 02.05", ve02_05_00, [](TEvtTabEstab &) {}, {"<infoTrab></infoTrab>"}, {}},
        {"PCD sem processo no S-1.0", veS01_00_00, [dados](TEvtTabEstab &e) { dados(e).infoTrab().infoPCD(); }, {},
         {"<infoTrab>", "<infoPCD>"}},
        {"PCD sem processo no 02.05", ve02_05_00, [dados](TEvtTabEstab &e) { dados(e).infoTrab().infoPCD(); },
         {"<infoTrab><infoPCD></infoPCD></infoTrab>"}, {}},
        {"PCD com processo no S-1.0", veS01_00_00,
         [dados](TEvtTabEstab &e) { dados(e).infoTrab().infoPCD().nrProcJud = QStringLiteral("123"); },
         {"<infoTrab><infoPCD><nrProcJud>123</nrProcJud></infoPCD></infoTrab>"}, {}},
        {"aprendizes sem processo", veS01_02_00, [dados](TEvtTabEstab &e) { dados(e).infoTrab().infoApr(); },
         {"<infoTrab><infoApr></infoApr></infoTrab>"}, {}},
        {"CNPJ do responsável no S-1.0", veS01_00_00,
         [dados](TEvtTabEstab &e) { dados(e).cnpjResp = QStringLiteral("11222333000181"); },
         {"<cnaePrep>6920601</cnaePrep><cnpjResp>11222333000181</cnpjResp><aliqGilrat>"}, {}},
        {"CNPJ do responsável no 02.04", ve02_04_02,
         [dados](TEvtTabEstab &e) { dados(e).cnpjResp = QStringLiteral("11222333000181"); }, {}, {"<cnpjResp>"}},
        {"nova validade na alteração", veS01_02_00,
         [](TEvtTabEstab &e) {
             e.Operation = opAlteracao;
             e.infoEstab().novaValidade().iniValid = QStringLiteral("2024-06");
         },
         {"</dadosEstab><novaValidade><iniValid>2024-06</iniValid></novaValidade></alteracao>"}, {}},
        {"nova validade fora da alteração", veS01_02_00,
         [](TEvtTabEstab &e) { e.infoEstab().novaValidade().iniValid = QStringLiteral("2024-06"); }, {},
         {"<novaValidade>"}},
        {"FAP zero sem processo no S-1.2", veS01_02_00, [dados](TEvtTabEstab &e) { dados(e).aliqGilrat().fap = 0; }, {},
         {"<aliqGilrat>"}},
    };
    for (const Caso &c : casos) {
        const QString xml = xmlDe(c.versao, c.ajusta);
        teste::confereTrechos(xml, c.caso, c.presentes, c.ausentes);
    }
}

TEST_F(S1005, ExclusaoNaoCriaDadosDoEstabelecimento)
{
    comp.Configuracoes.Geral.VersaoDF = veS01_02_00;
    TEvtTabEstab &e = lista.Add().evtTabEstab;
    e.Operation = opExclusao;
    e.ideEmpregador().nrInsc = QStringLiteral("12345678000190");
    ASSERT_TRUE(e.BuildXml());
    EXPECT_FALSE(e.infoEstab().dadosEstab.exists());
    EXPECT_EQ(lista.Items(0).TipoEvento, teS1005);
    EXPECT_EQ(e.Owner(), &comp);
}

} // namespace
