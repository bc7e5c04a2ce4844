#include "esocial/component/KdxeSocial.h"
#include "esocial/events/S2250.h"
#include "esocial/events/S2260.h"

#include "tests/esocial/apoio_esocial.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace kx::esocial;

namespace {

class S2250 : public teste::EventoDeTeste<TEvtAvPrevio>
{
protected:
    S2250() : EventoDeTeste(QDateTime(QDate(2021, 3, 1), QTime(9, 0, 0))) {}

    // A notice given on 01/03/2021 for a dismissal on 31/03/2021.
    TEvtAvPrevio &novo(TVersaoeSocial versao) override
    {
        comp.Configuracoes.Geral.VersaoDF = versao;
        TEvtAvPrevio &e = lista.Add().evtAvPrevio;
        teste::identificaVinculo(e, 111);
        e.infoAvPrevio().detAvPrevio().dtAvPrv = QDate(2021, 3, 1);
        e.infoAvPrevio().detAvPrevio().dtPrevDeslig = QDate(2021, 3, 31);
        return e;
    }

    TS2250Collection lista{&comp};
};

TEST_F(S2250, AvisoECancelamentoEm0205)
{
    EXPECT_EQ(xmlDe(ve02_05_00,
                    [](TEvtAvPrevio &e) {
                        e.infoAvPrevio().cancAvPrevio().dtCancAvPrv = QDate(2021, 3, 5);
                        e.infoAvPrevio().cancAvPrevio().observacao = QStringLiteral("Acordo entre as partes");
                    }),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                             "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtAvPrevio/v02_05_00\">"
                             "<evtAvPrevio Id=\"ID1123456780000002021030109000000001\">"
                             "<ideEvento><indRetif>1</indRetif><tpAmb>2</tpAmb><procEmi>1</procEmi>"
                             "<verProc>Kordex 1.0</verProc></ideEvento>"
                             "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
                             "<ideVinculo><cpfTrab>12345678909</cpfTrab><nisTrab>12345678901</nisTrab>"
                             "<matricula>000123</matricula><codCateg>111</codCateg></ideVinculo>"
                             "<infoAvPrevio><detAvPrevio><dtAvPrv>2021-03-01</dtAvPrv><dtPrevDeslig>2021-03-31</dtPrevDeslig>"
                             "</detAvPrevio><cancAvPrevio><dtCancAvPrv>2021-03-05</dtCancAvPrv>"
                             "<observacao>Acordo entre as partes</observacao></cancAvPrevio></infoAvPrevio>"
                             "</evtAvPrevio></eSocial>"));
    EXPECT_TRUE(alertas.isEmpty()) << alertas.join(QLatin1Char('\n')).toStdString();

    EXPECT_TRUE(xmlDe(ve02_05_00, [](TEvtAvPrevio &e) { e.infoAvPrevio().detAvPrevio().dtAvPrv = QDate(1899, 12, 30); })
                    .contains(QStringLiteral("</ideVinculo><infoAvPrevio></infoAvPrevio></evtAvPrevio>")));
    EXPECT_TRUE(alertas.isEmpty());

    EXPECT_TRUE(xmlDe(ve02_05_00, [](TEvtAvPrevio &e) { e.infoAvPrevio().detAvPrevio().dtPrevDeslig = QDate(); })
                    .contains(QStringLiteral("<dtAvPrv>2021-03-01</dtAvPrv><dtPrevDeslig/></detAvPrevio>")));
    ASSERT_EQ(alertas.size(), 1);
    EXPECT_TRUE(alertas.first().contains(QStringLiteral("Nenhum valor informado")));
}

class S2260 : public teste::EventoDeTeste<TEvtConvInterm>
{
protected:
    S2260() : EventoDeTeste(QDateTime(QDate(2021, 3, 1), QTime(9, 0, 0))) {}

    // A call for 08/03 to 12/03/2021, paid on 05/04, at the employer's own place.
    TEvtConvInterm &novo(TVersaoeSocial versao) override
    {
        comp.Configuracoes.Geral.VersaoDF = versao;
        TEvtConvInterm &e = lista.Add().evtConvInterm;
        teste::identificaVinculo(e, 111);
        TInfoConvInterm &c = e.infoConvInterm();
        c.codConv = QStringLiteral("CONV2021-03");
        c.dtInicio = QDate(2021, 3, 8);
        c.dtFim = QDate(2021, 3, 12);
        c.dtPrevPgto = QDate(2021, 4, 5);
        c.jornada().codHorContrat = QStringLiteral("H1");
        c.localTrab().indLocal = QStringLiteral("1");
        return e;
    }

    TS2260Collection lista{&comp};
};

TEST_F(S2260, ConvocacaoConformeAVersao)
{
    struct Caso {
        const char *caso;
        TVersaoeSocial versao;
        std::function<void(TEvtConvInterm &)> ajusta;
        QStringList presentes;
        QStringList ausentes;
        int alertas;
    };
    const Caso casos[] = {
        {"02.04.01 sem previsão de pagamento", ve02_04_01, [](TEvtConvInterm &) {},
         {"<infoConvInterm><codConv>CONV2021-03</codConv><dtInicio>2021-03-08</dtInicio><dtFim>2021-03-12</dtFim>"
          "<jornada><codHorContrat>H1</codHorContrat></jornada><localTrab><indLocal>1</indLocal></localTrab>"
          "</infoConvInterm>"},
         {"<dtPrevPgto>"}, 0},
        {"02.04.02 com previsão", ve02_04_02, [](TEvtConvInterm &) {},
         {"<dtFim>2021-03-12</dtFim><dtPrevPgto>2021-04-05</dtPrevPgto><jornada>"}, {}, 0},
        {"02.05 com previsão", ve02_05_00, [](TEvtConvInterm &) {}, {"<dtPrevPgto>2021-04-05</dtPrevPgto>"}, {}, 0},
        {"previsão em branco", ve02_05_00, [](TEvtConvInterm &e) { e.infoConvInterm().dtPrevPgto = QDate(); },
         {"<dtFim>2021-03-12</dtFim><dtPrevPgto/><jornada>"}, {}, 1},
        {"previsão em branco em 02.04.02", ve02_04_02, [](TEvtConvInterm &e) { e.infoConvInterm().dtPrevPgto = QDate(); },
         {"<dtFim>2021-03-12</dtFim><dtPrevPgto/><jornada>"}, {}, 1},
        {"jornada vazia", ve02_05_00, [](TEvtConvInterm &e) { e.infoConvInterm().jornada().codHorContrat.clear(); },
         {"<jornada></jornada>"}, {}, 0},
        {"local sem indicador", ve02_05_00, [](TEvtConvInterm &e) { e.infoConvInterm().localTrab().indLocal.clear(); },
         {"<localTrab><indLocal/></localTrab>"}, {}, 1},
        {"local do intermitente", ve02_05_00,
         [](TEvtConvInterm &e) {
             TBrasil &l = e.infoConvInterm().localTrab().localTrabInterm();
             e.infoConvInterm().localTrab().indLocal = QStringLiteral("2");
             l.tpLograd = QStringLiteral("R");
             l.dscLograd = QStringLiteral("das Flores");
             l.nrLograd = QStringLiteral("10");
             l.complemento = QStringLiteral("Sala 2");
             l.cep = QStringLiteral("29010000");
             l.codMunic = 3205309;
             l.uf = QStringLiteral("ES");
         },
         {"<localTrab><indLocal>2</indLocal><localTrabInterm><tpLograd>R</tpLograd><dscLograd>das Flores</dscLograd>"
          "<nrLograd>10</nrLograd><complem>Sala 2</complem><cep>29010000</cep><codMunic>3205309</codMunic><uf>ES</uf>"
          "</localTrabInterm></localTrab>"},
         {}, 0},
    };
    for (const Caso &c : casos) {
        teste::confereTrechos(xmlDe(c.versao, c.ajusta), c.caso, c.presentes, c.ausentes);
        EXPECT_EQ(alertas.size(), c.alertas) << c.caso << alertas.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(alertas.filter(QStringLiteral("Nenhum valor informado")).size(), c.alertas) << c.caso;
    }
}

// The S-1 layouts have neither event: the build stops naming the kind and
// the version, the document keeps what it had, and nothing reaches a file.
TEST(AvisoEConvocacao, RecusadosNosLeiautesS1)
{
    TKdxeSocial comp;
    comp.Configuracoes.Geral.VersaoDF = veS01_02_00;
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    TS2250Collection avisos(&comp);
    TS2260Collection convocacoes(&comp);
    TEvtAvPrevio &aviso = avisos.Add().evtAvPrevio;
    TEvtConvInterm &convocacao = convocacoes.Add().evtConvInterm;
    teste::identificaVinculo(aviso, 111);
    teste::identificaVinculo(convocacao, 111);
    aviso.infoAvPrevio().detAvPrevio().dtAvPrv = QDate(2021, 3, 1);
    convocacao.infoConvInterm().codConv = QStringLiteral("C1");
    struct Caso {
        const char *tipo;
        TeSocialEvento &evento;
    };
    const Caso casos[] = {{"S-2250", aviso}, {"S-2260", convocacao}};
    for (const Caso &c : casos) {
        const QString arquivo = QDir(pasta.path()).filePath(QLatin1String(c.tipo) + QStringLiteral(".xml"));
        try {
            if (c.evento.BuildXml())
                c.evento.SaveToFile(arquivo);
            ADD_FAILURE() << "construiu um " << c.tipo << " no leiaute S-1.2";
        } catch (const EKdxException &e) {
            EXPECT_TRUE(e.mensagem().startsWith(QStringLiteral("ID: ID11234567800000")));
            EXPECT_TRUE(e.mensagem().endsWith(QStringLiteral("\r\n O evento %1 não existe no leiaute v_S_01_02_00.")
                                                  .arg(QLatin1String(c.tipo))))
                << e.mensagem().toStdString();
        }
        EXPECT_TRUE(c.evento.Xml.isEmpty()) << c.tipo;
        EXPECT_FALSE(QFile::exists(arquivo)) << c.tipo;
    }
}

} // namespace
