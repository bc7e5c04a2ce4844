#include "esocial/component/KdxeSocial.h"
#include "tests/support/TestPaths.h"
#include "esocial/events/S1000.h"
#include "platform/sys/Clock.h"

#include "tests/esocial/apoio_esocial.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kx::esocial;

namespace {

const QString kSchemasS1000 = (kx::test::fixturesDir() + QStringLiteral("/esocial/schemas"));

class S1000 : public ::testing::Test
{
protected:
    S1000() : relogio(QDateTime(QDate(2024, 3, 18), QTime(14, 30, 0)))
    {
        comp.Configuracoes.Arquivos.setPathSchemas(kSchemasS1000);
    }

    // A legal entity's inclusion from January 2024, as the company register fills it.
    TevtInfoEmpregador &novo(TVersaoeSocial versao)
    {
        comp.Configuracoes.Geral.VersaoDF = versao;
        TevtInfoEmpregador &e = lista.Add().evtInfoEmpregador;
        e.Sequencial = 1;
        e.ideEvento().procEmi = TProcEmi(0);
        e.ideEvento().verProc = QStringLiteral("Kordex 1.0");
        e.ideEmpregador().tpInsc = TTpInsc(0);
        e.ideEmpregador().nrInsc = QStringLiteral("12.345.678/0001-90");
        e.infoEmpregador().idePeriodo().iniValid = QStringLiteral("2024-01");
        TInfoCadastro &c = e.infoEmpregador().infoCadastro();
        c.nmRazao = QStringLiteral("ESCRITORIO MODELO LTDA");
        c.natJurid = QStringLiteral("2062");
        c.classTrib = TClassTrib(19);      // "99"
        c.indCoop = TIndCoop(0);           // "0"
        c.indConstr = TIndConstr(0);       // "0"
        c.indDesFolha = TIndDesFolha(0);   // "0"
        c.indOptRegEletron = TIndOptRegEletron(1); // "1"
        c.indOpcCP = TIndOpcCP(2);         // not informed
        c.indPorte = TSimNao(1);           // "N"
        return e;
    }

    QString xmlDe(TVersaoeSocial versao, const std::function<void(TevtInfoEmpregador &)> &ajusta)
    {
        TevtInfoEmpregador &e = novo(versao);
        ajusta(e);
        EXPECT_TRUE(e.BuildXml());
        alertas = e.Gerador.ListaDeAlertas;
        return e.Xml;
    }

    kx::clock::FixedClock relogio;
    TKdxeSocial comp;
    TS1000Collection lista{&comp};
    QStringList alertas;
};

TEST_F(S1000, DocumentoDoLeiauteS12ConfereEPassaNoSchemaOficial)
{
    TevtInfoEmpregador &e = novo(veS01_02_00);
    ASSERT_TRUE(e.BuildXml());
    EXPECT_EQ(e.Xml,
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                             "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtInfoEmpregador/v_S_01_02_00\">"
                             "<evtInfoEmpregador Id=\"ID1123456780000002024031814300000001\">"
                             "<ideEvento><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>Kordex 1.0</verProc></ideEvento>"
                             "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
                             "<infoEmpregador><inclusao><idePeriodo><iniValid>2024-01</iniValid></idePeriodo>"
                             "<infoCadastro><classTrib>99</classTrib><indCoop>0</indCoop><indConstr>0</indConstr>"
                             "<indDesFolha>0</indDesFolha><indOptRegEletron>1</indOptRegEletron></infoCadastro>"
                             "</inclusao></infoEmpregador></evtInfoEmpregador></eSocial>"));
    EXPECT_TRUE(e.Gerador.ListaDeAlertas.isEmpty()) << e.Gerador.ListaDeAlertas.join(QLatin1Char('\n')).toStdString();

    const kx::test::CertificadoTeste cert;
    teste::usaCertificado(comp, cert);
    struct Variante {
        const char *caso;
        std::function<void(TevtInfoEmpregador &)> ajusta;
    };
    const Variante variantes[] = {
        {"inclusão", [](TevtInfoEmpregador &) {}},
        {"alteração com nova validade e isenção", [](TevtInfoEmpregador &v) {
             v.Operation = opAlteracao;
             v.infoEmpregador().novaValidade().iniValid = QStringLiteral("2024-06");
             TInfoCadastro &c = v.infoEmpregador().infoCadastro();
             c.classTrib = TClassTrib(6); // "07"
             c.indOpcCP = TIndOpcCP(1);
             c.indPorte = TSimNao(0);
             c.indTribFolhaPisCofins = TSimNaoFacultativo(1);
             c.dtTrans11096 = QDate(2024, 2, 1);
             c.dadosIsencao().ideMinLei = QStringLiteral("MEC");
             c.dadosIsencao().nrCertif = QStringLiteral("123");
             c.dadosIsencao().dtEmisCertif = QDate(2023, 1, 10);
             c.dadosIsencao().dtVencCertif = QDate(2026, 1, 9);
             c.infoOrgInternacional().indAcordoIsenMulta = TIndAcordoIsenMulta(1);
         }},
        {"exclusão", [](TevtInfoEmpregador &v) { v.Operation = opExclusao; }},
    };
    for (const Variante &v : variantes) {
        TevtInfoEmpregador &ev = novo(veS01_02_00);
        v.ajusta(ev);
        teste::confereNoSchema(ev, QStringLiteral("evtInfoEmpregador"), schevtInfoEmpregador, v.caso);
    }
}

// The 02.05 layout as it was: name, legal nature, contact and software houses.
TEST_F(S1000, DocumentoDoLeiaute0205)
{
    const QString xml = xmlDe(ve02_05_00, [](TevtInfoEmpregador &e) {
        TInfoCadastro &c = e.infoEmpregador().infoCadastro();
        c.contato().nmCtt = QStringLiteral("MARIA DA SILVA");
        c.contato().cpfCtt = QStringLiteral("12345678909");
        c.contato().foneFixo = QStringLiteral("2733334444");
        c.contato().email = QStringLiteral("contato@modelo.com.br");
        TSoftwareHouseCollectionItem &sh = c.softwareHouse().Add();
        sh.cnpjSoftHouse = QStringLiteral("11222333000181");
        sh.nmRazao = QStringLiteral("SISTEMAS LTDA");
        sh.nmCont = QStringLiteral("JOAO");
        sh.telefone = QStringLiteral("2732221111");
        c.cnpjEFR = QStringLiteral("11222333000181"); // an S-1 field: not in 02.05
    });
    EXPECT_EQ(xml,
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                             "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtInfoEmpregador/v02_05_00\">"
                             "<evtInfoEmpregador Id=\"ID1123456780000002024031814300000001\">"
                             "<ideEvento><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>Kordex 1.0</verProc></ideEvento>"
                             "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
                             "<infoEmpregador><inclusao><idePeriodo><iniValid>2024-01</iniValid></idePeriodo>"
                             "<infoCadastro><nmRazao>ESCRITORIO MODELO LTDA</nmRazao><classTrib>99</classTrib>"
                             "<natJurid>2062</natJurid><indCoop>0</indCoop><indConstr>0</indConstr>"
                             "<indDesFolha>0</indDesFolha><indOptRegEletron>1</indOptRegEletron>"
                             "<contato><nmCtt>MARIA DA SILVA</nmCtt><cpfCtt>12345678909</cpfCtt>"
                             "<foneFixo>2733334444</foneFixo><email>contato@modelo.com.br</email></contato>"
                             "<softwareHouse><cnpjSoftHouse>11222333000181</cnpjSoftHouse><nmRazao>SISTEMAS LTDA</nmRazao>"
                             "<nmCont>JOAO</nmCont><telefone>2732221111</telefone></softwareHouse>"
                             "</infoCadastro></inclusao></infoEmpregador></evtInfoEmpregador></eSocial>"));
}

TEST_F(S1000, ExclusaoSoComOPeriodo)
{
    TevtInfoEmpregador &e = lista.Add().evtInfoEmpregador;
    comp.Configuracoes.Geral.VersaoDF = veS01_02_00;
    e.Operation = opExclusao;
    e.ideEmpregador().nrInsc = QStringLiteral("12345678000190");
    e.infoEmpregador().idePeriodo().iniValid = QStringLiteral("2024-01");
    ASSERT_TRUE(e.BuildXml());
    const QString infoEmpregador = e.Xml.mid(e.Xml.indexOf(QStringLiteral("<infoEmpregador>")));
    EXPECT_TRUE(infoEmpregador.startsWith(QStringLiteral(
        "<infoEmpregador><exclusao><idePeriodo><iniValid>2024-01</iniValid></idePeriodo></exclusao></infoEmpregador>")));
    EXPECT_TRUE(e.Xml.contains(QStringLiteral("<ideEvento>")) && e.Xml.contains(QStringLiteral("<ideEmpregador>")));
    EXPECT_FALSE(e.infoEmpregador().infoCadastro.exists());
}

// Which elements each layout and each employer write.
TEST_F(S1000, ElementosConformeLeiauteEEmpregador)
{
    struct Caso {
        const char *caso;
        TVersaoeSocial versao;
        std::function<void(TevtInfoEmpregador &)> ajusta;
        QStringList presentes;
        QStringList ausentes;
        TEmpregador tipo = tePessoaJuridica;
    };
    const auto cadastro = [](TevtInfoEmpregador &e) -> TInfoCadastro & { return e.infoEmpregador().infoCadastro(); };
    const auto classTrib = [cadastro](int ordinal, int opcCP) {
        return [cadastro, ordinal, opcCP](TevtInfoEmpregador &e) {
            cadastro(e).classTrib = TClassTrib(ordinal);
            cadastro(e).indOpcCP = TIndOpcCP(opcCP);
        };
    };
    const Caso casos[] = {
        {"classTrib 00 pelo aplicativo do governo", veS01_02_00,
         [cadastro](TevtInfoEmpregador &e) {
             cadastro(e).classTrib = TClassTrib(0);
             e.ideEvento().procEmi = TProcEmi(4); // "8"
         },
         {}, {"<infoCadastro>"}},
        {"classTrib 00 pelo sistema do empregador", veS01_02_00,
         [cadastro](TevtInfoEmpregador &e) { cadastro(e).classTrib = TClassTrib(0); },
         {"<infoCadastro><classTrib>00</classTrib>"}, {}},
        {"classTrib 00 e procEmi 8 no leiaute S-1.1", veS01_01_00,
         [cadastro](TevtInfoEmpregador &e) {
             cadastro(e).classTrib = TClassTrib(0);
             e.ideEvento().procEmi = TProcEmi(4);
         },
         {"<infoCadastro><classTrib>00</classTrib>"}, {}},
        {"empregador pessoa física", ve02_05_00,
         [cadastro](TevtInfoEmpregador &e) {
             e.ideEmpregador().tpInsc = TTpInsc(1);
             e.ideEmpregador().nrInsc = QStringLiteral("12345678909");
             cadastro(e).indEntEd = TSimNaoFacultativo(1);
         },
         {"<nrInsc>12345678909</nrInsc>", "<indDesFolha>"}, {"<natJurid>", "<indCoop>", "<indConstr>", "<indEntEd>"},
         tePessoaFisica},
        {"pessoa jurídica com entidade educativa", ve02_05_00,
         [cadastro](TevtInfoEmpregador &e) { cadastro(e).indEntEd = TSimNaoFacultativo(2); },
         {"<natJurid>2062</natJurid><indCoop>0</indCoop><indConstr>0</indConstr>", "<indEntEd>N</indEntEd>"}, {}},
        {"opção da CPRB em 07", veS01_02_00, classTrib(6, 0), {"<classTrib>07</classTrib>", "<indOpcCP>1</indOpcCP>"}, {}},
        {"opção da CPRB em 08", veS01_02_00, classTrib(7, 1), {"<indOpcCP>2</indOpcCP>"}, {}},
        {"opção da CPRB em 21", veS01_02_00, classTrib(13, 0), {"<classTrib>21</classTrib>", "<indOpcCP>1</indOpcCP>"}, {}},
        {"opção da CPRB fora de 07, 08 e 21", veS01_02_00, classTrib(1, 0), {"<classTrib>01</classTrib>"}, {"<indOpcCP>"}},
        {"opção da CPRB não informada", veS01_02_00, classTrib(6, 2), {}, {"<indOpcCP>"}},
        {"opção da CPRB antes da 02.05", ve02_04_02, classTrib(6, 0), {}, {"<indOpcCP>"}},
        {"porte S", veS01_02_00, [cadastro](TevtInfoEmpregador &e) { cadastro(e).indPorte = TSimNao(0); },
         {"<indDesFolha>0</indDesFolha><indPorte>S</indPorte><indOptRegEletron>"}, {}},
        {"porte N", veS01_02_00, [cadastro](TevtInfoEmpregador &e) { cadastro(e).indPorte = TSimNao(1); }, {}, {"<indPorte>"}},
        {"porte S em classTrib 22", veS01_02_00,
         [cadastro](TevtInfoEmpregador &e) {
             cadastro(e).indPorte = TSimNao(0);
             cadastro(e).classTrib = TClassTrib(14);
         },
         {"<classTrib>22</classTrib>"}, {"<indPorte>"}},
        {"PIS/COFINS sobre a folha S no S-1.1", veS01_01_00,
         [cadastro](TevtInfoEmpregador &e) { cadastro(e).indTribFolhaPisCofins = TSimNaoFacultativo(1); },
         {"<indOptRegEletron>1</indOptRegEletron><indTribFolhaPisCofins>S</indTribFolhaPisCofins>"}, {}},
        {"PIS/COFINS sobre a folha S no S-1.0", veS01_00_00,
         [cadastro](TevtInfoEmpregador &e) { cadastro(e).indTribFolhaPisCofins = TSimNaoFacultativo(1); }, {},
         {"<indTribFolhaPisCofins>"}},
        {"PIS/COFINS sobre a folha N", veS01_02_00,
         [cadastro](TevtInfoEmpregador &e) { cadastro(e).indTribFolhaPisCofins = TSimNaoFacultativo(2); }, {},
         {"<indTribFolhaPisCofins>"}},
        {"campos antigos fora do S-1.0", veS01_00_00,
         [cadastro](TevtInfoEmpregador &e) {
             cadastro(e).contato().nmCtt = QStringLiteral("MARIA");
             cadastro(e).nrRegEtt = QStringLiteral("123");
             cadastro(e).indEtt = TSimNaoFacultativo(1);
             cadastro(e).softwareHouse().Add().nmRazao = QStringLiteral("X");
             cadastro(e).infoOP().nrSiafi = QStringLiteral("123456");
         },
         {"<classTrib>99</classTrib>"},
         {"<nmRazao>", "<natJurid>", "<contato>", "<nrRegEtt>", "<indEtt>", "<softwareHouse>", "<infoOP>"}},
        {"órgão público no 02.05", ve02_05_00,
         [cadastro](TevtInfoEmpregador &e) {
             cadastro(e).infoOP().nrSiafi = QStringLiteral("123456");
             cadastro(e).infoOP().infoEnte().nmEnte = QStringLiteral("MUNICIPIO");
             cadastro(e).infoOP().infoEnte().uf = QStringLiteral("ES");
             cadastro(e).infoOP().infoEnte().vrSubteto = 41650.92;
         },
         {"<infoOP><nrSiafi>123456</nrSiafi><infoEnte><nmEnte>MUNICIPIO</nmEnte><uf>ES</uf><indRPPS>S</indRPPS>"
          "<vrSubteto>41650.92</vrSubteto></infoEnte></infoOP>"},
         {"<infoEFR>"}, teOrgaoPublico},
        {"alteração sem nova validade", veS01_02_00, [](TevtInfoEmpregador &e) { e.Operation = opAlteracao; },
         {"<alteracao><idePeriodo>"}, {"<novaValidade>"}},
        {"nova validade só na alteração", veS01_02_00,
         [](TevtInfoEmpregador &e) { e.infoEmpregador().novaValidade().iniValid = QStringLiteral("2024-06"); }, {},
         {"<novaValidade>"}},
        {"nova validade depois do cadastro", veS01_02_00,
         [](TevtInfoEmpregador &e) {
             e.Operation = opAlteracao;
             e.infoEmpregador().novaValidade().iniValid = QStringLiteral("2024-06");
         },
         {"</infoCadastro><novaValidade><iniValid>2024-06</iniValid></novaValidade></alteracao>"}, {}},
    };
    for (const Caso &c : casos) {
        const QString xml = xmlDe(c.versao, [&](TevtInfoEmpregador &e) {
            comp.Configuracoes.Geral.TipoEmpregador = c.tipo;
            c.ajusta(e);
        });
        teste::confereTrechos(xml, c.caso, c.presentes, c.ausentes);
    }
}

TEST_F(S1000, ContatoVazioNo0204ComSeusAlertas)
{
    const QString xml = xmlDe(ve02_04_01, [](TevtInfoEmpregador &) {});
    EXPECT_TRUE(xml.contains(QStringLiteral("<indOptRegEletron>1</indOptRegEletron><contato><nmCtt/><cpfCtt/></contato>")))
        << xml.toStdString();
    EXPECT_EQ(alertas.filter(QStringLiteral("Nenhum valor informado")).size(), 2) << alertas.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(alertas.filter(QStringLiteral("nmCtt")).size(), 1);
    EXPECT_EQ(alertas.filter(QStringLiteral("cpfCtt")).size(), 1);

    // From 02.05 on an unnamed contact is left out.
    EXPECT_FALSE(xmlDe(ve02_05_00, [](TevtInfoEmpregador &) {}).contains(QStringLiteral("<contato>")));
}

TEST_F(S1000, CemSoftwareHousesSaoEscritasComUmAlerta)
{
    const QString xml = xmlDe(ve02_05_00, [](TevtInfoEmpregador &e) {
        TSoftwareHouseCollection &lista = e.infoEmpregador().infoCadastro().softwareHouse();
        for (int i = 0; i < 100; ++i) {
            TSoftwareHouseCollectionItem &sh = lista.Add();
            sh.cnpjSoftHouse = QStringLiteral("11222333000181");
            sh.nmRazao = QStringLiteral("SISTEMAS %1").arg(i);
            sh.nmCont = QStringLiteral("JOAO");
            sh.telefone = QStringLiteral("2732221111");
        }
    });
    EXPECT_EQ(xml.count(QStringLiteral("<softwareHouse>")), 100);
    EXPECT_TRUE(xml.contains(QStringLiteral("<nmRazao>SISTEMAS 99</nmRazao>")));
    const QStringList limite = alertas.filter(QStringLiteral("Máximo 99"));
    ASSERT_EQ(limite.size(), 1) << alertas.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(limite.first().contains(QStringLiteral("Lista de Software House")));
    EXPECT_TRUE(limite.first().contains(QStringLiteral("softwareHouse")));
}

TEST_F(S1000, ListaEntregaOComponenteACadaEvento)
{
    TS1000CollectionItem &a = lista.Add();
    TS1000CollectionItem &b = lista.New();
    EXPECT_EQ(a.TipoEvento, teS1000);
    EXPECT_EQ(a.evtInfoEmpregador.Owner(), &comp);
    EXPECT_EQ(&lista.Items(1), &b);
    EXPECT_EQ(a.evtInfoEmpregador.Operation, opInclusao);
    EXPECT_FALSE(a.evtInfoEmpregador.infoEmpregador().HasNovaValidade());
    EXPECT_FALSE(a.evtInfoEmpregador.infoEmpregador().infoCadastro().HasDadosIsencao());
}

} // namespace
