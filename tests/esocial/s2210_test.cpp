#include "esocial/component/KdxeSocial.h"
#include "esocial/events/S2210.h"

#include "tests/esocial/apoio_esocial.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <functional>

using namespace kx::esocial;

namespace {

class S2210 : public teste::EventoDeTeste<TEvtCAT>
{
protected:
    S2210() : EventoDeTeste(QDateTime(QDate(2024, 4, 16), QTime(8, 30, 0)))
    {
        comp.Configuracoes.WebServices.Ambiente = taHomologacao;
    }

    // A cut on the left hand in the storeroom on 15/04/2024 at 10:30, after
    // two and a half hours of work, treated the same day with five days off.
    TEvtCAT &novo(TVersaoeSocial versao) override
    {
        comp.Configuracoes.Geral.VersaoDF = versao;
        TEvtCAT &e = lista.Add().evtCAT;
        teste::identificaVinculo(e, 101);
        TCat &c = e.cat();
        c.dtAcid = QDate(2024, 4, 15);
        c.tpAcid = QStringLiteral("1");
        c.hrAcid = QStringLiteral("1030");
        c.hrsTrabAntesAcid = QStringLiteral("0230");
        c.tpCat = TTpCat(0);
        c.indCatObito = TSimNao(1);
        c.indComunPolicia = TSimNao(1);
        c.codSitGeradora = 200004300;
        c.iniciatCAT = TIniciatCAT(0);
        c.ultDiaTrab = QDate(2024, 4, 15);
        c.houveAfast = TSimNao(0);
        TLocalAcidente &local = c.localAcidente();
        local.tpLocal = TTpLocal(0);
        local.dscLocal = QStringLiteral("Almoxarifado");
        local.codAmb = QStringLiteral("AMB01");
        local.tpLograd = QStringLiteral("R");
        local.dscLograd = QStringLiteral("das Flores");
        local.nrLograd = QStringLiteral("10");
        local.cep = QStringLiteral("29010000");
        local.codMunic = 3205309;
        local.uf = QStringLiteral("ES");
        local.ideLocalAcid().tpInsc = TTpInsc(0);
        local.ideLocalAcid().nrInsc = QStringLiteral("12345678000190");
        TParteAtingidaItem &parte = c.parteAtingida().Add();
        parte.codParteAting = 755030000;
        parte.lateralidade = TLateralidade(2);
        c.agenteCausador().Add().codAgntCausador = 302010300;
        TAtestado &at = c.atestado();
        at.codCNES = QStringLiteral("1234567");
        at.dtAtendimento = QDate(2024, 4, 15);
        at.hrAtendimento = QStringLiteral("1130");
        at.indInternacao = TSimNao(1);
        at.durTrat = 5;
        at.indAfast = TSimNao(0);
        at.dscLesao = 706050000;
        at.codCID = QStringLiteral("S610");
        at.emitente().nmEmit = QStringLiteral("Joao Souza");
        at.emitente().ideOC = TIdeOC(1);
        at.emitente().nrOC = QStringLiteral("12345");
        at.emitente().ufOC = QStringLiteral("ES");
        return e;
    }

    TS2210Collection lista{&comp};
};

QString documentoCAT(const char *versao, const QString &vinculo, const QString &codAmb, const QString &codCNES)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                          "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtCAT/")
        + QLatin1String(versao)
        + QStringLiteral("\"><evtCAT Id=\"ID1123456780000002024041608300000001\">"
                         "<ideEvento><indRetif>1</indRetif><tpAmb>2</tpAmb><procEmi>1</procEmi>"
                         "<verProc>Kordex 1.0</verProc></ideEvento>"
                         "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>")
        + vinculo
        + QStringLiteral("<cat><dtAcid>2024-04-15</dtAcid><tpAcid>1</tpAcid><hrAcid>1030</hrAcid>"
                         "<hrsTrabAntesAcid>0230</hrsTrabAntesAcid><tpCat>1</tpCat><indCatObito>N</indCatObito>"
                         "<indComunPolicia>N</indComunPolicia><codSitGeradora>200004300</codSitGeradora>"
                         "<iniciatCAT>1</iniciatCAT><ultDiaTrab>2024-04-15</ultDiaTrab><houveAfast>S</houveAfast>"
                         "<localAcidente><tpLocal>1</tpLocal><dscLocal>Almoxarifado</dscLocal>")
        + codAmb
        + QStringLiteral("<tpLograd>R</tpLograd><dscLograd>das Flores</dscLograd><nrLograd>10</nrLograd>"
                         "<cep>29010000</cep><codMunic>3205309</codMunic><uf>ES</uf>"
                         "<ideLocalAcid><tpInsc>1</tpInsc><nrInsc>12345678000190</nrInsc></ideLocalAcid></localAcidente>"
                         "<parteAtingida><codParteAting>755030000</codParteAting><lateralidade>2</lateralidade>"
                         "</parteAtingida><agenteCausador><codAgntCausador>302010300</codAgntCausador></agenteCausador>"
                         "<atestado>")
        + codCNES
        + QStringLiteral("<dtAtendimento>2024-04-15</dtAtendimento><hrAtendimento>1130</hrAtendimento>"
                         "<indInternacao>N</indInternacao><durTrat>5</durTrat><indAfast>S</indAfast>"
                         "<dscLesao>706050000</dscLesao><codCID>S610</codCID>"
                         "<emitente><nmEmit>Joao Souza</nmEmit><ideOC>1</ideOC><nrOC>12345</nrOC><ufOC>ES</ufOC></emitente>"
                         "</atestado></cat></evtCAT></eSocial>");
}

TEST_F(S2210, ComunicacaoNosLeiautesS12E0205)
{
    EXPECT_EQ(xmlDe(veS01_02_00, [](TEvtCAT &) {}),
              documentoCAT("v_S_01_02_00",
                           QStringLiteral("<ideVinculo><cpfTrab>12345678909</cpfTrab><matricula>000123</matricula>"
                                          "<codCateg>101</codCateg></ideVinculo>"),
                           QString(), QString()));
    EXPECT_TRUE(alertas.isEmpty()) << alertas.join(QLatin1Char('\n')).toStdString();

    EXPECT_EQ(xmlDe(ve02_05_00, [](TEvtCAT &) {}),
              documentoCAT("v02_05_00",
                           QStringLiteral("<ideVinculo><cpfTrab>12345678909</cpfTrab><nisTrab>12345678901</nisTrab>"
                                          "<matricula>000123</matricula><codCateg>101</codCateg></ideVinculo>"),
                           QStringLiteral("<codAmb>AMB01</codAmb>"), QStringLiteral("<codCNES>1234567</codCNES>")));
    EXPECT_TRUE(alertas.isEmpty()) << alertas.join(QLatin1Char('\n')).toStdString();

    const kx::test::CertificadoTeste cert;
    teste::usaCertificado(comp, cert);
    TEvtCAT &reaberta = novo(veS01_02_00);
    reaberta.cat().tpCat = TTpCat(1);
    reaberta.cat().catOrigem().nrRecCatOrig = QStringLiteral("1.1.0000000000000000001");
    reaberta.cat().agenteCausador().Add().codAgntCausador = 302010600;
    teste::confereNoSchema(reaberta, QStringLiteral("evtCAT"), schevtCAT, "CAT de reabertura com dois agentes");
}

void agentes(TEvtCAT &e, int quantos)
{
    for (int i = 1; i < quantos; ++i)
        e.cat().agenteCausador().Add().codAgntCausador = 302010300 + i;
}

void partes(TEvtCAT &e, int quantas)
{
    for (int i = 1; i < quantas; ++i)
        e.cat().parteAtingida().Add().codParteAting = 755030000 + i;
}

TEST_F(S2210, GruposConformeOCaso)
{
    struct Caso {
        const char *caso;
        TVersaoeSocial versao;
        std::function<void(TEvtCAT &)> ajusta;
        QStringList presentes;
        QStringList ausentes;
        int agentes;
        int partes;
        int alertas;
    };
    const Caso casos[] = {
        {"atendimento sem data", veS01_02_00, [](TEvtCAT &e) { e.cat().atestado().dtAtendimento = QDate(); },
         {"</agenteCausador></cat>"}, {"<atestado>", "<codCID>"}, 1, 1, 0},
        {"atendimento na data zero", ve02_05_00,
         [](TEvtCAT &e) { e.cat().atestado().dtAtendimento = QDate(1899, 12, 30); }, {}, {"<atestado>"}, 1, 1, 0},
        {"três agentes no S-1.2", veS01_02_00, [](TEvtCAT &e) { agentes(e, 3); },
         {"<agenteCausador><codAgntCausador>302010300</codAgntCausador></agenteCausador><atestado>"}, {}, 1, 1, 0},
        {"três agentes em 02.05", ve02_05_00, [](TEvtCAT &e) { agentes(e, 3); },
         {"<agenteCausador><codAgntCausador>302010302</codAgntCausador></agenteCausador><atestado>"}, {}, 3, 1, 0},
        {"cem agentes em 02.05", ve02_05_00, [](TEvtCAT &e) { agentes(e, 100); }, {}, {}, 100, 1, 1},
        {"cem agentes no S-1.2", veS01_02_00, [](TEvtCAT &e) { agentes(e, 100); }, {}, {}, 1, 1, 0},
        {"99 partes", veS01_02_00, [](TEvtCAT &e) { partes(e, 99); }, {}, {}, 1, 99, 0},
        {"100 partes", veS01_02_00, [](TEvtCAT &e) { partes(e, 100); }, {}, {}, 1, 100, 1},
        {"sem CAT de origem", veS01_02_00, [](TEvtCAT &e) { e.cat().catOrigem().nrRecCatOrig.clear(); }, {},
         {"<catOrigem>"}, 1, 1, 0},
        {"CAT de origem", veS01_02_00,
         [](TEvtCAT &e) { e.cat().catOrigem().nrRecCatOrig = QStringLiteral("1.1.0000000000000000001"); },
         {"</atestado><catOrigem><nrRecCatOrig>1.1.0000000000000000001</nrRecCatOrig></catOrigem></cat>"}, {}, 1, 1, 0},
        {"local sem inscrição", veS01_02_00, [](TEvtCAT &e) { e.cat().localAcidente().ideLocalAcid().nrInsc.clear(); },
         {"<uf>ES</uf></localAcidente>"}, {"<ideLocalAcid>"}, 1, 1, 0},
    };
    for (const Caso &c : casos) {
        const QString xml = xmlDe(c.versao, c.ajusta);
        teste::confereTrechos(xml, c.caso, c.presentes, c.ausentes);
        EXPECT_EQ(xml.count(QLatin1String("<agenteCausador>")), c.agentes) << c.caso;
        EXPECT_EQ(xml.count(QLatin1String("<parteAtingida>")), c.partes) << c.caso;
        EXPECT_EQ(alertas.filter(QStringLiteral("Máximo 99")).size(), c.alertas) << c.caso;
        EXPECT_EQ(alertas.size(), c.alertas) << c.caso << alertas.join(QLatin1Char('\n')).toStdString();
    }
}

// The day the last-day-worked rule starts, in each environment, whatever the
// machine's date format.
TEST_F(S2210, UltimoDiaTrabalhadoPeloAmbienteEPelaData)
{
    struct Caso {
        TpAmb ambiente;
        QDate acidente;
        bool escreve;
    };
    const Caso casos[] = {
        {taProducao, QDate(2023, 1, 15), false},   {taProducao, QDate(2023, 1, 16), true},
        {taProducao, QDate(2022, 1, 16), false},   {taHomologacao, QDate(2022, 1, 16), true},
        {taHomologacao, QDate(2022, 1, 15), false}, {taHomologacao, QDate(2023, 1, 15), true},
    };
    const QLocale anterior;
    for (const char *localidade : {"en_US", "pt_BR"}) {
        QLocale::setDefault(QLocale(QLatin1String(localidade)));
        for (const Caso &c : casos) {
            comp.Configuracoes.WebServices.Ambiente = c.ambiente;
            const QString xml = xmlDe(veS01_02_00, [&c](TEvtCAT &e) { e.cat().dtAcid = c.acidente; });
            const QString caso = QStringLiteral("%1 ambiente %2 acidente %3")
                                     .arg(QLatin1String(localidade), TpAmbToStr(c.ambiente), c.acidente.toString(Qt::ISODate));
            EXPECT_EQ(xml.contains(QLatin1String("<ultDiaTrab>2024-04-15</ultDiaTrab><houveAfast>S</houveAfast>")), c.escreve)
                << caso.toStdString();
            EXPECT_EQ(xml.contains(QLatin1String("<houveAfast>")), c.escreve) << caso.toStdString();
        }
    }
    QLocale::setDefault(anterior);
}

TEST_F(S2210, FalhaDentroDaConstrucaoLevaOId)
{
    TEvtCAT &e = novo(veS01_02_00);
    comp.Configuracoes.Geral.VersaoDF = TVersaoeSocial(kVersoeseSocial);
    try {
        e.BuildXml();
        FAIL() << "construiu num leiaute que não existe";
    } catch (const EKdxException &erro) {
        EXPECT_EQ(erro.mensagem(), QStringLiteral("ID: ID1123456780000002024041608300000001\r\n O evento S-2210 não existe no leiaute ."));
    }
}

} // namespace
