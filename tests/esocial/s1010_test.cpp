#include "esocial/component/KdxeSocial.h"
#include "tests/support/TestPaths.h"
#include "esocial/events/S1010.h"
#include "platform/sys/Clock.h"

#include "tests/esocial/apoio_esocial.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kx::esocial;

namespace {

// The position of a code in its layout list, so the cases read as codes.
template <class Tipo>
Tipo codigoRubrica(QString (*paraTexto)(Tipo), const char *codigo)
{
    for (int i = 0; i < kValores<Tipo>; ++i)
        if (paraTexto(Tipo(i)) == QLatin1String(codigo))
            return Tipo(i);
    ADD_FAILURE() << "código " << codigo;
    return Tipo(0);
}

class S1010 : public ::testing::Test
{
protected:
    S1010() : relogio(QDateTime(QDate(2024, 3, 18), QTime(14, 30, 0)))
    {
        comp.Configuracoes.Arquivos.setPathSchemas((kx::test::fixturesDir() + QStringLiteral("/esocial/schemas")));
    }

    // The salary rubric: nature 1000 (salary), an earning, normal monthly
    // base for the INSS (11), monthly income-tax base (11) and FGTS (11).
    TEvtTabRubrica &novo(TVersaoeSocial versao)
    {
        comp.Configuracoes.Geral.VersaoDF = versao;
        TEvtTabRubrica &e = lista.Add().evtTabRubrica;
        e.Sequencial = 1;
        e.ideEvento().procEmi = TProcEmi(0);
        e.ideEvento().verProc = QStringLiteral("Kordex 1.0");
        e.ideEmpregador().tpInsc = TTpInsc(0);
        e.ideEmpregador().nrInsc = QStringLiteral("12345678000190");
        TIdeRubrica &ide = e.infoRubrica().ideRubrica();
        ide.codRubr = QStringLiteral("0001");
        ide.ideTabRubr = QStringLiteral("KDX");
        ide.iniValid = QStringLiteral("2024-01");
        TDadosRubrica &d = e.infoRubrica().dadosRubrica();
        d.dscRubr = QStringLiteral("Salario mensal");
        d.natRubr = 1000;
        d.tpRubr = TTpRubr(0);
        d.codIncCP = codigoRubrica(CodIncCPParaTexto, "11");
        d.codIncIRRF = codigoRubrica(CodIncIRRFParaTexto, "11");
        d.codIncFGTS = codigoRubrica(CodIncFGTSParaTexto, "11");
        return e;
    }

    QString xmlDe(TVersaoeSocial versao, const std::function<void(TEvtTabRubrica &)> &ajusta)
    {
        TEvtTabRubrica &e = novo(versao);
        ajusta(e);
        EXPECT_TRUE(e.BuildXml());
        return e.Xml;
    }

    // A CP process with its suspension, an IRRF one, an FGTS one without
    // code (the S-1 layouts keep only its number) and a union one.
    static void comProcessos(TEvtTabRubrica &e)
    {
        TDadosRubrica &d = e.infoRubrica().dadosRubrica();
        TIdeProcessoCPCollectionItem &cp = d.ideProcessoCP().Add();
        cp.tpProc = TTpProc(1);
        cp.nrProc = QStringLiteral("12345678901234567890");
        cp.extDecisao = TExtDecisao(0);
        cp.codSusp = QStringLiteral("77");
        TProcesso &ir = d.ideProcessoIRRF().Add();
        ir.nrProc = QStringLiteral("11111111111111111111");
        ir.codSusp = QStringLiteral("5");
        d.ideProcessoFGTS().Add().nrProc = QStringLiteral("22222222222222222222");
        d.ideProcessoSIND().Add().nrProc = QStringLiteral("33333333333333333333");
    }

    kx::clock::FixedClock relogio;
    TKdxeSocial comp;
    TS1010Collection lista{&comp};
};

const char *const kCabecalhoS1010 = "<evtTabRubrica Id=\"ID1123456780000002024031814300000001\">"
                                   "<ideEvento><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>Kordex 1.0</verProc></ideEvento>"
                                   "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>";

TEST_F(S1010, DocumentoDoLeiauteS12ConfereEPassaNoSchemaOficial)
{
    EXPECT_EQ(xmlDe(veS01_02_00, comProcessos),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                             "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtTabRubrica/v_S_01_02_00\">") +
                  QLatin1String(kCabecalhoS1010) +
                  QStringLiteral("<infoRubrica><inclusao><ideRubrica><codRubr>0001</codRubr><ideTabRubr>KDX</ideTabRubr>"
                                 "<iniValid>2024-01</iniValid></ideRubrica>"
                                 "<dadosRubrica><dscRubr>Salario mensal</dscRubr><natRubr>1000</natRubr><tpRubr>1</tpRubr>"
                                 "<codIncCP>11</codIncCP><codIncIRRF>11</codIncIRRF><codIncFGTS>11</codIncFGTS>"
                                 "<ideProcessoCP><tpProc>2</tpProc><nrProc>12345678901234567890</nrProc>"
                                 "<extDecisao>1</extDecisao><codSusp>77</codSusp></ideProcessoCP>"
                                 "<ideProcessoIRRF><nrProc>11111111111111111111</nrProc><codSusp>5</codSusp></ideProcessoIRRF>"
                                 "<ideProcessoFGTS><nrProc>22222222222222222222</nrProc></ideProcessoFGTS>"
                                 "</dadosRubrica></inclusao></infoRubrica></evtTabRubrica></eSocial>"));

    const kx::test::CertificadoTeste cert;
    teste::usaCertificado(comp, cert);
    struct Variante {
        const char *caso;
        std::function<void(TEvtTabRubrica &)> ajusta;
    };
    const Variante variantes[] = {
        {"inclusão com processos", comProcessos},
        {"alteração com regime próprio, teto e nova validade", [](TEvtTabRubrica &e) {
             e.Operation = opAlteracao;
             TDadosRubrica &d = e.infoRubrica().dadosRubrica();
             d.codIncCPRP = codigoRubrica(CodIncCPRPParaTexto, "11");
             d.tetoRemun = TSimNaoFacultativo(1);
             d.codIncIRRF = codigoRubrica(CodIncIRRFParaTexto, "9011");
             d.observacao = QStringLiteral("Reajuste do acordo coletivo");
             e.infoRubrica().novaValidade().iniValid = QStringLiteral("2024-06");
         }},
        {"exclusão", [](TEvtTabRubrica &e) { e.Operation = opExclusao; }},
    };
    for (const Variante &v : variantes) {
        TEvtTabRubrica &ev = novo(veS01_02_00);
        v.ajusta(ev);
        teste::confereNoSchema(ev, QStringLiteral("evtTabRubrica"), schevtTabRubrica, v.caso);
    }
}

TEST_F(S1010, DocumentoDoLeiaute0205)
{
    const QString xml = xmlDe(ve02_05_00, [](TEvtTabRubrica &e) {
        comProcessos(e);
        TDadosRubrica &d = e.infoRubrica().dadosRubrica();
        d.codIncCPRP = codigoRubrica(CodIncCPRPParaTexto, "11");
        d.tetoRemun = TSimNaoFacultativo(1);
        d.codIncIRRF = codigoRubrica(CodIncIRRFParaTexto, "00");
    });
    EXPECT_EQ(xml,
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                             "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtTabRubrica/v02_05_00\">") +
                  QLatin1String(kCabecalhoS1010) +
                  QStringLiteral("<infoRubrica><inclusao><ideRubrica><codRubr>0001</codRubr><ideTabRubr>KDX</ideTabRubr>"
                                 "<iniValid>2024-01</iniValid></ideRubrica>"
                                 "<dadosRubrica><dscRubr>Salario mensal</dscRubr><natRubr>1000</natRubr><tpRubr>1</tpRubr>"
                                 "<codIncCP>11</codIncCP><codIncIRRF>00</codIncIRRF><codIncFGTS>11</codIncFGTS>"
                                 "<ideProcessoCP><tpProc>2</tpProc><nrProc>12345678901234567890</nrProc>"
                                 "<extDecisao>1</extDecisao><codSusp>77</codSusp></ideProcessoCP>"
                                 "<ideProcessoIRRF><nrProc>11111111111111111111</nrProc><codSusp>5</codSusp></ideProcessoIRRF>"
                                 "<ideProcessoFGTS><nrProc>22222222222222222222</nrProc></ideProcessoFGTS>"
                                 "<ideProcessoSIND><nrProc>33333333333333333333</nrProc></ideProcessoSIND>"
                                 "</dadosRubrica></inclusao></infoRubrica></evtTabRubrica></eSocial>"));
}

TEST_F(S1010, ElementosConformeOperacaoELeiaute)
{
    struct Caso {
        const char *caso;
        TVersaoeSocial versao;
        std::function<void(TEvtTabRubrica &)> ajusta;
        QStringList presentes;
        QStringList ausentes;
    };
    const auto dados = [](TEvtTabRubrica &e) -> TDadosRubrica & { return e.infoRubrica().dadosRubrica(); };
    const Caso casos[] = {
        {"exclusão com dados e nova validade preenchidos", veS01_02_00,
         [](TEvtTabRubrica &e) {
             e.Operation = opExclusao;
             e.infoRubrica().novaValidade().iniValid = QStringLiteral("2024-06");
         },
         {"<infoRubrica><exclusao><ideRubrica><codRubr>0001</codRubr><ideTabRubr>KDX</ideTabRubr>"
          "<iniValid>2024-01</iniValid></ideRubrica></exclusao></infoRubrica>"},
         {"<dadosRubrica>", "<novaValidade>"}},
        {"alteração sem nova validade", veS01_02_00, [](TEvtTabRubrica &e) { e.Operation = opAlteracao; },
         {"</dadosRubrica></alteracao>"}, {"<novaValidade>"}},
        {"alteração com nova validade", veS01_02_00,
         [](TEvtTabRubrica &e) {
             e.Operation = opAlteracao;
             e.infoRubrica().novaValidade().iniValid = QStringLiteral("2024-06");
         },
         {"</dadosRubrica><novaValidade><iniValid>2024-06</iniValid></novaValidade></alteracao>"}, {}},
        {"inclusão nunca com nova validade", veS01_02_00,
         [](TEvtTabRubrica &e) { e.infoRubrica().novaValidade().iniValid = QStringLiteral("2024-06"); }, {},
         {"<novaValidade>"}},
        {"IRRF 00 como número no S-1.0", veS01_00_00,
         [dados](TEvtTabRubrica &e) { dados(e).codIncIRRF = codigoRubrica(CodIncIRRFParaTexto, "00"); },
         {"<codIncIRRF>0</codIncIRRF>"}, {}},
        {"IRRF 9011 como número no S-1.2", veS01_02_00,
         [dados](TEvtTabRubrica &e) { dados(e).codIncIRRF = codigoRubrica(CodIncIRRFParaTexto, "9011"); },
         {"<codIncIRRF>9011</codIncIRRF>"}, {}},
        {"IRRF 09 como número no S-1.2", veS01_02_00,
         [dados](TEvtTabRubrica &e) { dados(e).codIncIRRF = codigoRubrica(CodIncIRRFParaTexto, "09"); },
         {"<codIncIRRF>9</codIncIRRF>"}, {}},
        {"IRRF 00 como código no 02.04", ve02_04_02,
         [dados](TEvtTabRubrica &e) { dados(e).codIncIRRF = codigoRubrica(CodIncIRRFParaTexto, "00"); },
         {"<codIncIRRF>00</codIncIRRF>"}, {}},
        {"regime próprio e teto não informados", veS01_02_00, [](TEvtTabRubrica &) {}, {},
         {"<codIncCPRP>", "<tetoRemun>"}},
        {"regime próprio e teto informados no S-1.2", veS01_02_00,
         [dados](TEvtTabRubrica &e) {
             dados(e).codIncCPRP = codigoRubrica(CodIncCPRPParaTexto, "00");
             dados(e).tetoRemun = TSimNaoFacultativo(2);
         },
         {"<codIncFGTS>11</codIncFGTS><codIncCPRP>00</codIncCPRP><tetoRemun>N</tetoRemun></dadosRubrica>"}, {}},
        {"regime próprio e teto nunca no 02.05", ve02_05_00,
         [dados](TEvtTabRubrica &e) {
             dados(e).codIncCPRP = codigoRubrica(CodIncCPRPParaTexto, "11");
             dados(e).tetoRemun = TSimNaoFacultativo(1);
         },
         {}, {"<codIncCPRP>", "<tetoRemun>"}},
        {"tabela vazia no 02.05", ve02_05_00,
         [](TEvtTabRubrica &e) { e.infoRubrica().ideRubrica().ideTabRubr.clear(); },
         {"<codRubr>0001</codRubr><iniValid>2024-01</iniValid>"}, {"<ideTabRubr>"}},
        {"tabela vazia no S-1.0", veS01_00_00,
         [](TEvtTabRubrica &e) { e.infoRubrica().ideRubrica().ideTabRubr.clear(); },
         {"<codRubr>0001</codRubr><ideTabRubr/><iniValid>2024-01</iniValid>"}, {}},
        {"suspensão vazia do processo de CP no 02.05", ve02_05_00,
         [dados](TEvtTabRubrica &e) {
             TIdeProcessoCPCollectionItem &p = dados(e).ideProcessoCP().Add();
             p.nrProc = QStringLiteral("123");
             p.codSusp = QStringLiteral("  ");
         },
         {"<ideProcessoCP><tpProc>1</tpProc><nrProc>123</nrProc><extDecisao>1</extDecisao></ideProcessoCP>"}, {}},
        {"processo sindical só no 02.x", veS01_02_00,
         [dados](TEvtTabRubrica &e) { dados(e).ideProcessoSIND().Add().nrProc = QStringLiteral("333"); }, {},
         {"<ideProcessoSIND>"}},
    };
    for (const Caso &c : casos) {
        const QString xml = xmlDe(c.versao, c.ajusta);
        teste::confereTrechos(xml, c.caso, c.presentes, c.ausentes);
    }
}

TEST_F(S1010, AlertasDeTabelaVaziaEDeListasAlemDe99)
{
    const QString maximo = QStringLiteral("Número de ocorrências maior que o máximo permitido - Máximo 99");
    const auto alertasDe = [](const TEvtTabRubrica &e, const QString &trecho) {
        int n = 0;
        for (const QString &a : e.Gerador.ListaDeAlertas)
            n += a.contains(trecho) ? 1 : 0;
        return n;
    };

    TEvtTabRubrica &vazia = novo(veS01_02_00);
    vazia.infoRubrica().ideRubrica().ideTabRubr.clear();
    ASSERT_TRUE(vazia.BuildXml());
    EXPECT_EQ(alertasDe(vazia, QStringLiteral("ideTabRubr")), 1);
    EXPECT_EQ(alertasDe(vazia, QStringLiteral("Nenhum valor informado")), 1);

    struct Caso {
        const char *tag;
        int quantidade;
        int alertas;
    };
    const Caso casos[] = {{"ideProcessoCP", 99, 0},   {"ideProcessoCP", 100, 1},   {"ideProcessoIRRF", 99, 0},
                          {"ideProcessoIRRF", 100, 1}, {"ideProcessoFGTS", 100, 1}, {"ideProcessoSIND", 100, 1}};
    for (const Caso &c : casos) {
        TEvtTabRubrica &e = novo(ve02_05_00);
        TDadosRubrica &d = e.infoRubrica().dadosRubrica();
        const QString tag = QLatin1String(c.tag);
        for (int i = 0; i < c.quantidade; ++i) {
            const QString nr = QString::number(10000000 + i);
            if (tag == QLatin1String("ideProcessoCP"))
                d.ideProcessoCP().Add().nrProc = nr;
            else if (tag == QLatin1String("ideProcessoIRRF"))
                d.ideProcessoIRRF().Add().nrProc = nr;
            else if (tag == QLatin1String("ideProcessoFGTS"))
                d.ideProcessoFGTS().Add().nrProc = nr;
            else
                d.ideProcessoSIND().Add().nrProc = nr;
        }
        ASSERT_TRUE(e.BuildXml());
        EXPECT_EQ(e.Xml.count(QStringLiteral("<") + tag + QStringLiteral(">")), c.quantidade) << c.tag;
        EXPECT_EQ(alertasDe(e, maximo), c.alertas) << c.tag << " " << c.quantidade;
        const QString descricao = tag == QLatin1String("ideProcessoCP") ? QStringLiteral("Lista de Processos")
                                                                          : QStringLiteral("Lista de Processos: ") + tag;
        EXPECT_EQ(alertasDe(e, descricao), c.alertas) << c.tag;
    }
}

TEST_F(S1010, ConstrucaoCriaOsGruposQueEscreveEExclusaoNao)
{
    TEvtTabRubrica &vazio = lista.Add().evtTabRubrica;
    vazio.Operation = opExclusao;
    vazio.ideEmpregador().nrInsc = QStringLiteral("12345678000190");
    ASSERT_TRUE(vazio.BuildXml());
    EXPECT_FALSE(vazio.infoRubrica().dadosRubrica.exists());

    TEvtTabRubrica &s1 = novo(veS01_02_00);
    ASSERT_TRUE(s1.BuildXml());
    EXPECT_TRUE(s1.infoRubrica().dadosRubrica().ideProcessoIRRF.exists());
    EXPECT_TRUE(s1.infoRubrica().dadosRubrica().ideProcessoFGTS.exists());
    EXPECT_FALSE(s1.infoRubrica().dadosRubrica().HasIdeProcessoCP());
    EXPECT_EQ(lista.Items(0).TipoEvento, teS1010);
    EXPECT_EQ(s1.Owner(), &comp);
}

} // namespace
