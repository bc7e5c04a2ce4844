#include "esocial/component/KdxeSocial.h"
#include "esocial/events/S2399.h"

#include "tests/esocial/apoio_esocial.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kx::esocial;

namespace {

class S2399 : public teste::EventoDeTeste<TEvtTSVTermino>
{
protected:
    S2399() : EventoDeTeste(QDateTime(QDate(2026, 3, 2), QTime(8, 5, 0))) {}

    // The director DIR001 (721) whose mandate ends on 28/02/2026 (motive
    // "02"), without alimony, with one statement of the month's pay.
    TEvtTSVTermino &novo(TVersaoeSocial versao) override
    {
        comp.Configuracoes.Geral.VersaoDF = versao;
        TEvtTSVTermino &e = lista.Add().evtTSVTermino;
        teste::identificaSemVinculo(e, "DIR001", 721);
        TInfoTSVTermino &t = e.infoTSVTermino();
        t.dtTerm = QDate(2026, 2, 28);
        t.mtvDesligTSV = QStringLiteral("02");
        TDMDevCollectionItemS2399 &dm = t.verbasResc().dmDev().New();
        dm.ideDmDev = QStringLiteral("TERM202602");
        TideEstabLotItem &estab = dm.ideEstabLot().Add();
        estab.tpInsc = TTpInsc(0);
        estab.nrInsc = QStringLiteral("12345678000190");
        estab.codLotacao = QStringLiteral("LOT01");
        TRubricaCollectionItem &r = estab.detVerbas().Add();
        r.codRubr = QStringLiteral("1000");
        r.ideTabRubr = QStringLiteral("TAB01");
        r.vrRubr = 8000;
        return e;
    }

    TS2399Collection lista{&comp};
};

QString documentoTermino(const char *versao, const QString &trabalhador)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                          "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtTSVTermino/")
        + QLatin1String(versao)
        + QStringLiteral("\"><evtTSVTermino Id=\"ID1123456780000002026030208050000001\">"
                         "<ideEvento><indRetif>1</indRetif><tpAmb>2</tpAmb><procEmi>1</procEmi>"
                         "<verProc>Kordex 1.0</verProc></ideEvento>"
                         "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>")
        + trabalhador
        + QStringLiteral("<infoTSVTermino><dtTerm>2026-02-28</dtTerm><mtvDesligTSV>02</mtvDesligTSV><pensAlim>0</pensAlim>"
                         "<verbasResc><dmDev><ideDmDev>TERM202602</ideDmDev><ideEstabLot><tpInsc>1</tpInsc>"
                         "<nrInsc>12345678000190</nrInsc><codLotacao>LOT01</codLotacao><detVerbas><codRubr>1000</codRubr>"
                         "<ideTabRubr>TAB01</ideTabRubr><vrRubr>8000.00</vrRubr></detVerbas></ideEstabLot></dmDev>"
                         "</verbasResc></infoTSVTermino></evtTSVTermino></eSocial>");
}

TEST_F(S2399, FimDoMandatoDoDiretorNosLeiautesS12E0205)
{
    EXPECT_EQ(xmlDe(veS01_02_00, [](TEvtTSVTermino &) {}),
              documentoTermino("v_S_01_02_00", QStringLiteral("<ideTrabSemVinculo><cpfTrab>12345678909</cpfTrab>"
                                                              "<matricula>DIR001</matricula></ideTrabSemVinculo>")));
    EXPECT_TRUE(alertas.isEmpty()) << alertas.join(QLatin1Char('\n')).toStdString();

    EXPECT_EQ(xmlDe(ve02_05_00, [](TEvtTSVTermino &) {}),
              documentoTermino("v02_05_00", QStringLiteral("<ideTrabSemVinculo><cpfTrab>12345678909</cpfTrab>"
                                                           "<nisTrab>12345678901</nisTrab><codCateg>721</codCateg>"
                                                           "</ideTrabSemVinculo>")));
    EXPECT_TRUE(alertas.isEmpty()) << alertas.join(QLatin1Char('\n')).toStdString();

    const kx::test::CertificadoTeste cert;
    teste::usaCertificado(comp, cert);
    TEvtTSVTermino &assinado = novo(veS01_02_00);
    assinado.ideEvento().indGuia = QStringLiteral("1");
    assinado.infoTSVTermino().pensAlim = TPensAlim(2);
    assinado.infoTSVTermino().percAliment = 30;
    assinado.infoTSVTermino().remunAposTerm().indRemun = TIndRemun(1);
    assinado.infoTSVTermino().remunAposTerm().dtFimRemun = QDate(2026, 3, 31);
    teste::confereNoSchema(assinado, QStringLiteral("evtTSVTermino"), schevtTSVTermino, "com pensão e remuneração após");
    EXPECT_TRUE(assinado.Xml.contains(QStringLiteral("<indGuia>1</indGuia>"))) << assinado.Xml.toStdString();
}

TEST_F(S2399, TerminoConformeOCaso)
{
    const auto novoCpf = [](TEvtTSVTermino &e) {
        e.infoTSVTermino().mtvDesligTSV = QStringLiteral("07");
        e.infoTSVTermino().mudancaCPF().novoCPF = QStringLiteral("98765432100");
    };
    const auto pensao = [](int codCateg) {
        return [codCateg](TEvtTSVTermino &e) {
            e.ideTrabSemVinculo().codCateg = codCateg;
            TInfoTSVTermino &t = e.infoTSVTermino();
            t.pensAlim = TPensAlim(1);
            t.percAliment = 20;
            t.vrAlim = 1600;
            t.nrProcTrab = QStringLiteral("00012345620265170001");
        };
    };
    const auto semVerbas = [](TEvtTSVTermino &e) { e.infoTSVTermino().verbasResc().dmDev().Clear(); };
    const auto soProcesso = [](TEvtTSVTermino &e) {
        e.infoTSVTermino().verbasResc().dmDev().Clear();
        TProcJudTrabCollectionItem &p = e.infoTSVTermino().verbasResc().procJudTrab().Add();
        p.tpTrib = TTpTrib(0);
        p.nrProcJud = QStringLiteral("00012345620265170001");
        p.codSusp = QStringLiteral("1");
    };
    const auto remuneracaoApos = [](TEvtTSVTermino &e) {
        e.infoTSVTermino().remunAposTerm().indRemun = TIndRemun(1);
        e.infoTSVTermino().remunAposTerm().dtFimRemun = QDate(2026, 3, 31);
    };
    struct Caso {
        const char *caso;
        TVersaoeSocial versao;
        std::function<void(TEvtTSVTermino &)> ajusta;
        QStringList presentes;
        QStringList ausentes;
    };
    const Caso casos[] = {
        {"motivo 07 em 02.05", ve02_05_00, novoCpf,
         {"<pensAlim>0</pensAlim><mudancaCPF><novoCPF>98765432100</novoCPF></mudancaCPF></infoTSVTermino>"}, {"<verbasResc>"}},
        {"motivo 07 no S-1.2", veS01_02_00, novoCpf, {"<mudancaCPF><novoCPF>98765432100</novoCPF></mudancaCPF>"}, {"<verbasResc>"}},
        {"motivo 07 em 02.04.02", ve02_04_02, novoCpf, {"<mtvDesligTSV>07</mtvDesligTSV></infoTSVTermino>"},
         {"<verbasResc>", "<mudancaCPF>"}},
        {"categoria 701 sem pensão", veS01_02_00, pensao(701), {"<mtvDesligTSV>02</mtvDesligTSV><verbasResc>"},
         {"<pensAlim>", "<percAliment>", "<vrAlim>", "<nrProcTrab>"}},
        {"categoria 721 em 02.04.02 sem pensão", ve02_04_02, pensao(721), {"<mtvDesligTSV>02</mtvDesligTSV><verbasResc>"},
         {"<pensAlim>", "<percAliment>", "<vrAlim>", "<nrProcTrab>"}},
        {"categoria 721 em 02.05 com pensão", ve02_05_00, pensao(721),
         {"<pensAlim>1</pensAlim><percAliment>20.00</percAliment><vrAlim>1600.00</vrAlim>"
          "<nrProcTrab>00012345620265170001</nrProcTrab><verbasResc>"},
         {}},
        {"verbas sem demonstrativos nem processos", veS01_02_00, semVerbas,
         {"<pensAlim>0</pensAlim></infoTSVTermino>"}, {"<verbasResc>"}},
        {"verbas só com processo", veS01_02_00, soProcesso,
         {"<verbasResc><procJudTrab><tpTrib>1</tpTrib><nrProcJud>00012345620265170001</nrProcJud><codSusp>1</codSusp></procJudTrab></verbasResc>"}, {}},
        {"remuneração após no S-1.0", veS01_00_00, remuneracaoApos, {}, {"<remunAposTerm>"}},
        {"remuneração após no S-1.2", veS01_02_00, remuneracaoApos,
         {"</verbasResc><remunAposTerm><indRemun>1</indRemun><dtFimRemun>2026-03-31</dtFimRemun></remunAposTerm>"}, {}},
    };
    for (const Caso &c : casos)
        teste::confereTrechos(xmlDe(c.versao, c.ajusta), c.caso, c.presentes, c.ausentes);
}

} // namespace
