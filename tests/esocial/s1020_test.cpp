#include "esocial/component/KdxeSocial.h"
#include "tests/support/TestPaths.h"
#include "esocial/events/S1020.h"
#include "platform/sys/Clock.h"

#include "tests/esocial/apoio_esocial.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kx::esocial;

namespace {

class S1020 : public ::testing::Test
{
protected:
    S1020() : relogio(QDateTime(QDate(2024, 3, 18), QTime(14, 30, 0)))
    {
        comp.Configuracoes.Arquivos.setPathSchemas((kx::test::fixturesDir() + QStringLiteral("/esocial/schemas")));
    }

    // The office's own lotação (type 01), FPAS 515 (services) with the
    // third-party code 0115.
    TevtTabLotacao &novo(TVersaoeSocial versao)
    {
        comp.Configuracoes.Geral.VersaoDF = versao;
        TevtTabLotacao &e = lista.Add().evtTabLotacao;
        e.Sequencial = 1;
        e.ideEvento().procEmi = TProcEmi(0);
        e.ideEvento().verProc = QStringLiteral("Kordex 1.0");
        e.ideEmpregador().tpInsc = TTpInsc(0);
        e.ideEmpregador().nrInsc = QStringLiteral("12345678000190");
        TIdeLotacao &ide = e.infoLotacao().ideLotacao();
        ide.codLotacao = QStringLiteral("LOT01");
        ide.iniValid = QStringLiteral("2024-01");
        TDadosLotacao &d = e.infoLotacao().dadosLotacao();
        d.tpLotacao = QStringLiteral("01");
        d.fpasLotacao().fpas = QStringLiteral("515");
        d.fpasLotacao().codTercs = QStringLiteral("0115");
        return e;
    }

    QString xmlDe(TVersaoeSocial versao, const std::function<void(TevtTabLotacao &)> &ajusta)
    {
        TevtTabLotacao &e = novo(versao);
        ajusta(e);
        EXPECT_TRUE(e.BuildXml());
        return e.Xml;
    }

    // A worksite of a contractor (type 04, CNO), with a third-party process,
    // the contracting party and the owner.
    static void obraDeTerceiro(TevtTabLotacao &e)
    {
        TDadosLotacao &d = e.infoLotacao().dadosLotacao();
        d.tpLotacao = QStringLiteral("04");
        d.tpInsc = TTpInsc(3);
        d.nrInsc = QStringLiteral("512345678901");
        d.fpasLotacao().codTercsSusp = QStringLiteral("0003");
        TProcJudTerceiroCollectionItem &p = d.fpasLotacao().infoProcJudTerceiros().procJudTerceiro().Add();
        p.codTerc = QStringLiteral("0003");
        p.nrProcJud = QStringLiteral("12345678901234567890");
        p.codSusp = QStringLiteral("12");
        d.infoEmprParcial().tpInscContrat = TTpInscContrat(0);
        d.infoEmprParcial().nrInscContrat = QStringLiteral("11222333000181");
        d.infoEmprParcial().tpInscProp = TTpInscProp(1);
        d.infoEmprParcial().nrInscProp = QStringLiteral("12345678909");
    }

    kx::clock::FixedClock relogio;
    TKdxeSocial comp;
    TS1020Collection lista{&comp};
};

TEST_F(S1020, DocumentoDoLeiauteS12ConfereEPassaNoSchemaOficial)
{
    EXPECT_EQ(xmlDe(veS01_02_00, obraDeTerceiro),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                             "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtTabLotacao/v_S_01_02_00\">"
                             "<evtTabLotacao Id=\"ID1123456780000002024031814300000001\">"
                             "<ideEvento><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>Kordex 1.0</verProc></ideEvento>"
                             "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
                             "<infoLotacao><inclusao><ideLotacao><codLotacao>LOT01</codLotacao>"
                             "<iniValid>2024-01</iniValid></ideLotacao>"
                             "<dadosLotacao><tpLotacao>04</tpLotacao><tpInsc>4</tpInsc><nrInsc>512345678901</nrInsc>"
                             "<fpasLotacao><fpas>515</fpas><codTercs>0115</codTercs><codTercsSusp>0003</codTercsSusp>"
                             "<infoProcJudTerceiros><procJudTerceiro><codTerc>0003</codTerc>"
                             "<nrProcJud>12345678901234567890</nrProcJud><codSusp>12</codSusp></procJudTerceiro>"
                             "</infoProcJudTerceiros></fpasLotacao>"
                             "<infoEmprParcial><tpInscContrat>1</tpInscContrat><nrInscContrat>11222333000181</nrInscContrat>"
                             "<tpInscProp>2</tpInscProp><nrInscProp>12345678909</nrInscProp></infoEmprParcial>"
                             "</dadosLotacao></inclusao></infoLotacao></evtTabLotacao></eSocial>"));

    const kx::test::CertificadoTeste cert;
    teste::usaCertificado(comp, cert);
    struct Variante {
        const char *caso;
        std::function<void(TevtTabLotacao &)> ajusta;
    };
    const Variante variantes[] = {
        {"obra de terceiro", obraDeTerceiro},
        {"operador portuário com nova validade", [](TevtTabLotacao &e) {
             e.Operation = opAlteracao;
             TDadosLotacao &d = e.infoLotacao().dadosLotacao();
             d.tpLotacao = QStringLiteral("08");
             d.tpInsc = TTpInsc(0);
             d.nrInsc = QStringLiteral("11222333000181");
             d.dadosOpPort().aliqRat = TAliqRat(2);
             d.dadosOpPort().fap = 0.5;
             e.infoLotacao().novaValidade().iniValid = QStringLiteral("2024-06");
         }},
        {"exclusão", [](TevtTabLotacao &e) { e.Operation = opExclusao; }},
    };
    for (const Variante &v : variantes) {
        TevtTabLotacao &ev = novo(veS01_02_00);
        v.ajusta(ev);
        teste::confereNoSchema(ev, QStringLiteral("evtTabLotacao"), schevtTabLotacao, v.caso);
    }
}

TEST_F(S1020, ElementosConformeTipoELeiaute)
{
    struct Caso {
        const char *caso;
        TVersaoeSocial versao;
        std::function<void(TevtTabLotacao &)> ajusta;
        QStringList presentes;
        QStringList ausentes;
    };
    const auto dados = [](TevtTabLotacao &e) -> TDadosLotacao & { return e.infoLotacao().dadosLotacao(); };
    const auto tipo = [dados](const char *codigo) {
        return [dados, codigo](TevtTabLotacao &e) {
            dados(e).tpLotacao = QLatin1String(codigo);
            dados(e).tpInsc = TTpInsc(0);
        };
    };
    const Caso casos[] = {
        {"tipo 01 sem inscrição", veS01_02_00, tipo("01"), {"<tpLotacao>01</tpLotacao><fpasLotacao>"}, {"<tpInsc>1</tpInsc><fpas"}},
        {"tipo 10 sem inscrição", veS01_02_00, tipo("10"), {"<tpLotacao>10</tpLotacao><fpasLotacao>"}, {}},
        {"tipo 02 com inscrição", veS01_02_00, tipo("02"), {"<tpLotacao>02</tpLotacao><tpInsc>1</tpInsc><fpasLotacao>"}, {}},
        {"tipo 09 com inscrição", ve02_05_00, tipo("09"), {"<tpLotacao>09</tpLotacao><tpInsc>1</tpInsc><fpasLotacao>"}, {}},
        {"sem processos de terceiros", veS01_02_00,
         [dados](TevtTabLotacao &e) { dados(e).fpasLotacao().infoProcJudTerceiros(); }, {}, {"<infoProcJudTerceiros>"}},
        {"FAP zero sem operador portuário", veS01_02_00,
         [dados](TevtTabLotacao &e) { dados(e).dadosOpPort().aliqRat = TAliqRat(1); }, {}, {"<dadosOpPort>"}},
        {"FAP 0,5 no S-1.0", veS01_00_00, [dados](TevtTabLotacao &e) { dados(e).dadosOpPort().fap = 0.5; },
         {"</fpasLotacao><dadosOpPort><aliqRat>1</aliqRat><fap>0.5000</fap></dadosOpPort></dadosLotacao>"}, {}},
        {"FAP 0,5 nunca no 02.05", ve02_05_00, [dados](TevtTabLotacao &e) { dados(e).dadosOpPort().fap = 0.5; }, {},
         {"<dadosOpPort>"}},
        {"proprietário sem contratante", veS01_02_00,
         [dados](TevtTabLotacao &e) { dados(e).infoEmprParcial().nrInscProp = QStringLiteral("12345678909"); }, {},
         {"<infoEmprParcial>"}},
        {"contratante sem proprietário no S-1.2", veS01_02_00,
         [dados](TevtTabLotacao &e) { dados(e).infoEmprParcial().nrInscContrat = QStringLiteral("11222333000181"); },
         {"<infoEmprParcial><tpInscContrat>1</tpInscContrat><nrInscContrat>11222333000181</nrInscContrat>"
          "</infoEmprParcial>"},
         {}},
        {"contratante sem proprietário no 02.05", ve02_05_00,
         [dados](TevtTabLotacao &e) { dados(e).infoEmprParcial().nrInscContrat = QStringLiteral("11222333000181"); },
         {"<nrInscContrat>11222333000181</nrInscContrat><tpInscProp>1</tpInscProp><nrInscProp/>"
          "</infoEmprParcial>"},
         {}},
        {"suspensão em branco do processo de terceiros", veS01_02_00,
         [dados](TevtTabLotacao &e) {
             TProcJudTerceiroCollectionItem &p = dados(e).fpasLotacao().infoProcJudTerceiros().procJudTerceiro().Add();
             p.codTerc = QStringLiteral("0003");
             p.nrProcJud = QStringLiteral("1");
             p.codSusp = QStringLiteral(" ");
         },
         {"<infoProcJudTerceiros><procJudTerceiro><codTerc>0003</codTerc><nrProcJud>1</nrProcJud></procJudTerceiro>"
          "</infoProcJudTerceiros>"},
         {}},
    };
    for (const Caso &c : casos) {
        const QString xml = xmlDe(c.versao, c.ajusta);
        teste::confereTrechos(xml, c.caso, c.presentes, c.ausentes);
    }
    EXPECT_EQ(xmlDe(veS01_02_00, tipo("01")).count(QStringLiteral("<tpInsc>")), 1); // the employer's only
}

TEST_F(S1020, TipoDeLotacaoQueNaoENumeroPara)
{
    for (const char *tipo : {"", "AB"}) {
        TevtTabLotacao &e = novo(veS01_02_00);
        e.infoLotacao().dadosLotacao().tpLotacao = QLatin1String(tipo);
        e.Xml = QStringLiteral("<anterior/>");
        try {
            e.BuildXml();
            ADD_FAILURE() << "construiu com o tipo '" << tipo << "'";
        } catch (const EKdxException &erro) {
            EXPECT_TRUE(erro.mensagem().startsWith(QStringLiteral("ID: ID1123456780000002024031814300000001\r\n ")))
                << erro.mensagem().toStdString();
            EXPECT_TRUE(erro.mensagem().contains(QStringLiteral("LOT01"))) << erro.mensagem().toStdString();
        }
        EXPECT_EQ(e.Xml, QStringLiteral("<anterior/>"));
    }

    TevtTabLotacao &exclusao = novo(veS01_02_00);
    exclusao.Operation = opExclusao;
    exclusao.infoLotacao().dadosLotacao().tpLotacao.clear();
    EXPECT_TRUE(exclusao.BuildXml());
    EXPECT_TRUE(exclusao.Xml.contains(QStringLiteral("<exclusao><ideLotacao><codLotacao>LOT01</codLotacao>")));
}

TEST_F(S1020, ProcessosDeTerceirosAlemDe99)
{
    for (const int quantidade : {99, 100}) {
        TevtTabLotacao &e = novo(veS01_02_00);
        TProcJudTerceiroCollection &lista = e.infoLotacao().dadosLotacao().fpasLotacao().infoProcJudTerceiros().procJudTerceiro();
        for (int i = 0; i < quantidade; ++i) {
            TProcJudTerceiroCollectionItem &p = lista.Add();
            p.codTerc = QStringLiteral("0003");
            p.nrProcJud = QString::number(1000 + i);
        }
        ASSERT_TRUE(e.BuildXml());
        EXPECT_EQ(e.Xml.count(QStringLiteral("<procJudTerceiro>")), quantidade);
        int alertas = 0;
        for (const QString &a : e.Gerador.ListaDeAlertas)
            alertas += a.contains(QStringLiteral("Lista de Processos Judic. Terceiros")) ? 1 : 0;
        EXPECT_EQ(alertas, quantidade == 100 ? 1 : 0) << quantidade;
    }
}

} // namespace
