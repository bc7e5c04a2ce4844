#include "esocial/component/KdxeSocial.h"
#include "tests/support/TestPaths.h"
#include "esocial/events/S2190.h"
#include "platform/sys/Clock.h"

#include "tests/esocial/apoio_esocial.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kx::esocial;

namespace {

class S2190 : public ::testing::Test
{
protected:
    S2190() : relogio(QDateTime(QDate(2024, 3, 18), QTime(14, 30, 0)))
    {
        comp.Configuracoes.Arquivos.setPathSchemas((kx::test::fixturesDir() + QStringLiteral("/esocial/schemas")));
    }

    // An employee (category 101) admitted on 01/04/2024 as an accounting
    // assistant (CBO 413110) at 2.500,00 a month, open-ended contract.
    TEvtAdmPrelim &novo(TVersaoeSocial versao)
    {
        comp.Configuracoes.Geral.VersaoDF = versao;
        TEvtAdmPrelim &e = lista.Add().evtAdmPrelim;
        e.Sequencial = 1;
        e.ideEvento().procEmi = TProcEmi(0);
        e.ideEvento().verProc = QStringLiteral("Kordex 1.0");
        e.ideEmpregador().tpInsc = TTpInsc(0);
        e.ideEmpregador().nrInsc = QStringLiteral("12345678000190");
        TInfoRegPrelim &r = e.infoRegPrelim();
        r.cpfTrab = QStringLiteral("12345678909");
        r.dtNascto = QDate(1995, 7, 20);
        r.dtAdm = QDate(2024, 4, 1);
        r.matricula = QStringLiteral("000123");
        r.codCateg = 101;
        r.natAtividade = TNatAtividade(1);
        r.infoRegCTPS().CBOCargo = QStringLiteral("413110");
        r.infoRegCTPS().vrSalFx = 2500;
        r.infoRegCTPS().undSalFixo = TUndSalFixo(4);
        r.infoRegCTPS().tpContr = TTpContr(0);
        return e;
    }

    QString xmlDe(TVersaoeSocial versao, const std::function<void(TEvtAdmPrelim &)> &ajusta)
    {
        TEvtAdmPrelim &e = novo(versao);
        ajusta(e);
        EXPECT_TRUE(e.BuildXml());
        return e.Xml;
    }

    kx::clock::FixedClock relogio;
    TKdxeSocial comp;
    TS2190Collection lista{&comp};
};

const char *const kIdeAdmPrelim = "<evtAdmPrelim Id=\"ID1123456780000002024031814300000001\">";

TEST_F(S2190, DocumentoDoLeiauteS12ConfereEPassaNoSchemaOficial)
{
    EXPECT_EQ(xmlDe(veS01_02_00, [](TEvtAdmPrelim &) {}),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                             "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtAdmPrelim/v_S_01_02_00\">") +
                  QLatin1String(kIdeAdmPrelim) +
                  QStringLiteral("<ideEvento><indRetif>1</indRetif><tpAmb>2</tpAmb><procEmi>1</procEmi>"
                                 "<verProc>Kordex 1.0</verProc></ideEvento>"
                                 "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
                                 "<infoRegPrelim><cpfTrab>12345678909</cpfTrab><dtNascto>1995-07-20</dtNascto>"
                                 "<dtAdm>2024-04-01</dtAdm><matricula>000123</matricula><codCateg>101</codCateg>"
                                 "<natAtividade>1</natAtividade><infoRegCTPS><CBOCargo>413110</CBOCargo>"
                                 "<vrSalFx>2500.00</vrSalFx><undSalFixo>5</undSalFixo><tpContr>1</tpContr></infoRegCTPS>"
                                 "</infoRegPrelim></evtAdmPrelim></eSocial>"));

    const kx::test::CertificadoTeste cert;
    teste::usaCertificado(comp, cert);
    struct Variante {
        const char *caso;
        std::function<void(TEvtAdmPrelim &)> ajusta;
    };
    const Variante variantes[] = {
        {"admissão", [](TEvtAdmPrelim &) {}},
        {"retificação de contrato por prazo", [](TEvtAdmPrelim &e) {
             e.ideEvento().indRetif = TIndRetif(1);
             e.ideEvento().nrRecibo = QStringLiteral("1.1.1234567890123456789");
             e.infoRegPrelim().infoRegCTPS().tpContr = TTpContr(1);
             e.infoRegPrelim().infoRegCTPS().dtTerm = QDate(2024, 6, 29);
         }},
    };
    for (const Variante &v : variantes) {
        TEvtAdmPrelim &ev = novo(veS01_02_00);
        v.ajusta(ev);
        teste::confereNoSchema(ev, QStringLiteral("evtAdmPrelim"), schevtAdmPrelim, v.caso);
    }
}

TEST_F(S2190, DocumentoDoLeiaute0205SoComCpfENascimentoEAdmissao)
{
    EXPECT_EQ(xmlDe(ve02_05_00, [](TEvtAdmPrelim &e) { e.ideEvento().indRetif = TIndRetif(1); }),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                             "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtAdmPrelim/v02_05_00\">") +
                  QLatin1String(kIdeAdmPrelim) +
                  QStringLiteral("<ideEvento><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>Kordex 1.0</verProc></ideEvento>"
                                 "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
                                 "<infoRegPrelim><cpfTrab>12345678909</cpfTrab><dtNascto>1995-07-20</dtNascto>"
                                 "<dtAdm>2024-04-01</dtAdm></infoRegPrelim></evtAdmPrelim></eSocial>"));
}

TEST_F(S2190, ElementosConformeORegistro)
{
    struct Caso {
        const char *caso;
        std::function<void(TEvtAdmPrelim &)> ajusta;
        QStringList presentes;
        QStringList ausentes;
    };
    const Caso casos[] = {
        {"retificação com recibo",
         [](TEvtAdmPrelim &e) {
             e.ideEvento().indRetif = TIndRetif(1);
             e.ideEvento().nrRecibo = QStringLiteral("1.1.123");
         },
         {"<ideEvento><indRetif>2</indRetif><nrRecibo>1.1.123</nrRecibo><tpAmb>2</tpAmb>"}, {}},
        {"guia nunca", [](TEvtAdmPrelim &e) { e.ideEvento().indGuia = QStringLiteral("1"); }, {}, {"<indGuia>"}},
        {"CBO vazio com salário", [](TEvtAdmPrelim &e) { e.infoRegPrelim().infoRegCTPS().CBOCargo.clear(); },
         {"<natAtividade>1</natAtividade></infoRegPrelim>"}, {"<infoRegCTPS>", "<vrSalFx>"}},
        {"término zero", [](TEvtAdmPrelim &e) { e.infoRegPrelim().infoRegCTPS().dtTerm = QDate(1899, 12, 30); },
         {"<tpContr>1</tpContr></infoRegCTPS>"}, {"<dtTerm"}},
        {"término informado", [](TEvtAdmPrelim &e) { e.infoRegPrelim().infoRegCTPS().dtTerm = QDate(2024, 6, 29); },
         {"<tpContr>1</tpContr><dtTerm>2024-06-29</dtTerm></infoRegCTPS>"}, {}},
        {"natureza não informada", [](TEvtAdmPrelim &e) { e.infoRegPrelim().natAtividade = TNatAtividade(0); },
         {"<codCateg>101</codCateg><infoRegCTPS>"}, {"<natAtividade>"}},
    };
    for (const Caso &c : casos) {
        const QString xml = xmlDe(veS01_02_00, c.ajusta);
        teste::confereTrechos(xml, c.caso, c.presentes, c.ausentes);
    }
}

} // namespace
