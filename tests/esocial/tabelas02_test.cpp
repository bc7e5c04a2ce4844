// The table events that only the 02 layouts have: job positions (S-1030),
// working schedules (S-1050) and work environments (S-1060).

#include "esocial/component/KdxeSocial.h"
#include "esocial/events/S1030.h"
#include "esocial/events/S1050.h"
#include "esocial/events/S1060.h"
#include "platform/sys/Clock.h"

#include "tests/esocial/apoio_esocial.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

using namespace kx::esocial;

namespace {

const char *const kAberturaTabelas02 = "<ideEvento><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>Kordex 1.0</verProc></ideEvento>"
                                       "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>";

class Tabelas02 : public ::testing::Test
{
protected:
    Tabelas02() : relogio(QDateTime(QDate(2024, 3, 18), QTime(14, 30, 0)))
    {
        comp.Configuracoes.Geral.VersaoDF = ve02_05_00;
    }

    template <class Evento>
    static Evento &prepara(Evento &e)
    {
        e.Sequencial = 1;
        e.ideEvento().procEmi = TProcEmi(0);
        e.ideEvento().verProc = QStringLiteral("Kordex 1.0");
        e.ideEmpregador().tpInsc = TTpInsc(0);
        e.ideEmpregador().nrInsc = QStringLiteral("12345678000190");
        return e;
    }

    // An accountant (CBO 252210) position.
    TEvtTabCargo &cargo()
    {
        TEvtTabCargo &e = prepara(cargos.Add().evtTabCargo);
        e.infoCargo().ideCargo().codCargo = QStringLiteral("CONT");
        e.infoCargo().ideCargo().iniValid = QStringLiteral("2020-01");
        e.infoCargo().dadosCargo().nmCargo = QStringLiteral("Contador");
        e.infoCargo().dadosCargo().codCBO = QStringLiteral("252210");
        return e;
    }

    // 08:00 to 17:00, 480 minutes of work.
    TEvtTabHorTur &horario()
    {
        TEvtTabHorTur &e = prepara(horarios.Add().evtTabHorTur);
        e.infoHorContratual().ideHorContratual().codHorContrat = QStringLiteral("H01");
        e.infoHorContratual().ideHorContratual().iniValid = QStringLiteral("2020-01");
        TDadosHorContratual &d = e.infoHorContratual().dadosHorContratual();
        d.hrEntr = QStringLiteral("0800");
        d.hrSaida = QStringLiteral("1700");
        d.durJornada = 480;
        d.perHorFlexivel = TSimNao(1);
        return e;
    }

    TEvtTabAmbiente &ambiente()
    {
        TEvtTabAmbiente &e = prepara(ambientes.Add().evtTabAmbiente);
        e.infoAmbiente().ideAmbiente().codAmb = QStringLiteral("ESC");
        e.infoAmbiente().ideAmbiente().iniValid = QStringLiteral("2020-01");
        TDadosAmbiente &d = e.infoAmbiente().dadosAmbiente();
        d.nmAmb = QStringLiteral("Escritorio");
        d.dscAmb = QStringLiteral("Sala administrativa");
        return e;
    }

    static int alertasCom(const TeSocialEvento &e, const QString &trecho)
    {
        int n = 0;
        for (const QString &a : e.Gerador.ListaDeAlertas)
            n += a.contains(trecho) ? 1 : 0;
        return n;
    }

    kx::clock::FixedClock relogio;
    TKdxeSocial comp;
    TS1030Collection cargos{&comp};
    TS1050Collection horarios{&comp};
    TS1060Collection ambientes{&comp};
};

TEST_F(Tabelas02, CargoComESemCargoPublico)
{
    TEvtTabCargo &simples = cargo();
    ASSERT_TRUE(simples.BuildXml());
    EXPECT_EQ(simples.Xml,
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                             "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtTabCargo/v02_05_00\">"
                             "<evtTabCargo Id=\"ID1123456780000002024031814300000001\">") +
                  QLatin1String(kAberturaTabelas02) +
                  QStringLiteral("<infoCargo><inclusao><ideCargo><codCargo>CONT</codCargo><iniValid>2020-01</iniValid>"
                                 "</ideCargo><dadosCargo><nmCargo>Contador</nmCargo><codCBO>252210</codCBO></dadosCargo>"
                                 "</inclusao></infoCargo></evtTabCargo></eSocial>"));

    TEvtTabCargo &publico = cargo();
    TCargoPublico &c = publico.infoCargo().dadosCargo().cargoPublico();
    c.acumCargo = TAcumCargo(1);
    c.contagemEsp = TContagemEsp(0);
    c.dedicExcl = TSimNao(1);
    c.leiCargo().dtLei = QDate(1899, 12, 30);
    ASSERT_TRUE(publico.BuildXml());
    EXPECT_TRUE(publico.Xml.contains(
        QStringLiteral("<codCBO>252210</codCBO><cargoPublico><acumCargo>2</acumCargo><contagemEsp>1</contagemEsp>"
                       "<dedicExcl>N</dedicExcl><leiCargo><nrLei/><dtLei/></leiCargo></cargoPublico>"
                       "</dadosCargo>")))
        << publico.Xml.toStdString();
    EXPECT_EQ(alertasCom(publico, QStringLiteral("nrLei")), 1);
    EXPECT_EQ(alertasCom(publico, QStringLiteral("dtLei")), 1);
    EXPECT_EQ(alertasCom(publico, QStringLiteral("Nenhum valor informado")), 2);

    TEvtTabCargo &comLei = cargo();
    comLei.Operation = opAlteracao;
    comLei.infoCargo().dadosCargo().cargoPublico().leiCargo().nrLei = QStringLiteral("8112");
    comLei.infoCargo().dadosCargo().cargoPublico().leiCargo().dtLei = QDate(1990, 12, 11);
    comLei.infoCargo().novaValidade().iniValid = QStringLiteral("2024-06");
    ASSERT_TRUE(comLei.BuildXml());
    EXPECT_TRUE(comLei.Xml.contains(QStringLiteral("<leiCargo><nrLei>8112</nrLei><dtLei>1990-12-11</dtLei></leiCargo>"
                                                   "</cargoPublico></dadosCargo><novaValidade><iniValid>2024-06</iniValid>"
                                                   "</novaValidade></alteracao>")))
        << comLei.Xml.toStdString();
}

TEST_F(Tabelas02, HorarioContratual)
{
    TEvtTabHorTur &semIntervalo = horario();
    ASSERT_TRUE(semIntervalo.BuildXml());
    EXPECT_EQ(semIntervalo.Xml,
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                             "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtTabHorTur/v02_05_00\">"
                             "<evtTabHorTur Id=\"ID1123456780000002024031814300000001\">") +
                  QLatin1String(kAberturaTabelas02) +
                  QStringLiteral("<infoHorContratual><inclusao><ideHorContratual><codHorContrat>H01</codHorContrat>"
                                 "<iniValid>2020-01</iniValid></ideHorContratual><dadosHorContratual><hrEntr>0800</hrEntr>"
                                 "<hrSaida>1700</hrSaida><durJornada>480</durJornada><perHorFlexivel>N</perHorFlexivel>"
                                 "</dadosHorContratual></inclusao></infoHorContratual></evtTabHorTur></eSocial>"));

    // Breaks stay in the record only: the document is the same.
    TEvtTabHorTur &comIntervalo = horario();
    THorarioIntervaloCollectionItem &pausa = comIntervalo.infoHorContratual().dadosHorContratual().horarioIntervalo().Add();
    pausa.durInterv = 60;
    pausa.iniInterv = QStringLiteral("1200");
    pausa.termInterv = QStringLiteral("1300");
    ASSERT_TRUE(comIntervalo.BuildXml());
    EXPECT_EQ(comIntervalo.Xml, semIntervalo.Xml);

    TEvtTabHorTur &zero = horario();
    zero.infoHorContratual().dadosHorContratual().durJornada = 0;
    zero.infoHorContratual().dadosHorContratual().hrEntr = QStringLiteral("800");
    ASSERT_TRUE(zero.BuildXml());
    EXPECT_TRUE(zero.Xml.contains(QStringLiteral("<hrEntr>800</hrEntr><hrSaida>1700</hrSaida><durJornada>0</durJornada>")))
        << zero.Xml.toStdString();
    ASSERT_EQ(zero.Gerador.ListaDeAlertas.size(), 1) << zero.Gerador.ListaDeAlertas.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(zero.Gerador.ListaDeAlertas.first().contains(QStringLiteral("hrEntr")));
}

TEST_F(Tabelas02, AmbienteDeTrabalho)
{
    TEvtTabAmbiente &novo = ambiente();
    ASSERT_TRUE(novo.BuildXml());
    EXPECT_EQ(novo.Xml,
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                             "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtTabAmbiente/v02_05_00\">"
                             "<evtTabAmbiente Id=\"ID1123456780000002024031814300000001\">") +
                  QLatin1String(kAberturaTabelas02) +
                  QStringLiteral("<infoAmbiente><inclusao><ideAmbiente><codAmb>ESC</codAmb><iniValid>2020-01</iniValid>"
                                 "</ideAmbiente><dadosAmbiente><nmAmb>Escritorio</nmAmb><dscAmb>Sala administrativa</dscAmb>"
                                 "<localAmb>1</localAmb><tpInsc>1</tpInsc></dadosAmbiente></inclusao></infoAmbiente>"
                                 "</evtTabAmbiente></eSocial>"));
    EXPECT_TRUE(novo.Gerador.ListaDeAlertas.isEmpty());

    for (const int tamanho : {8000, 8001}) {
        TEvtTabAmbiente &e = ambiente();
        e.infoAmbiente().dadosAmbiente().dscAmb = QString(tamanho, QLatin1Char('a'));
        e.infoAmbiente().dadosAmbiente().nrInsc = QStringLiteral("12345678000190");
        e.infoAmbiente().dadosAmbiente().codLotacao = QStringLiteral("LOT01");
        ASSERT_TRUE(e.BuildXml());
        EXPECT_TRUE(e.Xml.contains(QStringLiteral("<tpInsc>1</tpInsc><nrInsc>12345678000190</nrInsc>"
                                                  "<codLotacao>LOT01</codLotacao></dadosAmbiente>")));
        EXPECT_EQ(alertasCom(e, QStringLiteral("dscAmb")), tamanho > 8000 ? 1 : 0) << tamanho;
    }
}

// Under the S-1 layouts none of the three exists: the build stops naming
// the kind and the version, and nothing reaches a file.
TEST_F(Tabelas02, RecusadosNosLeiautesS1)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    struct Caso {
        const char *evento;
        std::function<TeSocialEvento &()> cria;
    };
    const Caso casos[] = {
        {"S-1030", [this]() -> TeSocialEvento & { return cargo(); }},
        {"S-1050", [this]() -> TeSocialEvento & { return horario(); }},
        {"S-1060", [this]() -> TeSocialEvento & { return ambiente(); }},
    };
    for (const Caso &c : casos) {
        comp.Configuracoes.Geral.VersaoDF = veS01_02_00;
        TeSocialEvento &e = c.cria();
        const QString arquivo = QDir(pasta.path()).filePath(QLatin1String(c.evento) + QStringLiteral(".xml"));
        try {
            if (e.BuildXml())
                e.SaveToFile(arquivo);
            ADD_FAILURE() << c.evento << " construído no S-1.2";
        } catch (const EKdxException &erro) {
            EXPECT_EQ(erro.mensagem(), QStringLiteral("ID: ID1123456780000002024031814300000001\r\n O evento ") +
                                           QLatin1String(c.evento) +
                                           QStringLiteral(" não existe no leiaute v_S_01_02_00."));
        }
        EXPECT_TRUE(e.Xml.isEmpty()) << c.evento;
        EXPECT_FALSE(QFile::exists(arquivo)) << c.evento;
    }
}

} // namespace
