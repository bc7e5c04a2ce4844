#include "esocial/component/KdxeSocial.h"
#include "esocial/events/S2240.h"

#include "tests/esocial/apoio_esocial.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <functional>

using namespace kx::esocial;

namespace {

class S2240 : public teste::EventoDeTeste<TEvtExpRisco>
{
protected:
    S2240() : EventoDeTeste(QDateTime(QDate(2024, 1, 10), QTime(15, 0, 0))) {}

    // A press operator exposed from 02/01/2024 to a noise of 88,5
    // against a limit of 85, with hearing protectors that work.
    TEvtExpRisco &novo(TVersaoeSocial versao) override
    {
        comp.Configuracoes.Geral.VersaoDF = versao;
        TEvtExpRisco &e = lista.Add().evtExpRisco;
        teste::identificaVinculo(e, 101);
        TinfoExpRisco &info = e.infoExpRisco();
        info.dtIniCondicao = QDate(2024, 1, 2);
        TInfoAmbCollectionItem &amb = info.infoAmb().Add();
        amb.codAmb = QStringLiteral("AMB01");
        amb.localAmb = TLocalAmb(0);
        amb.dscSetor = QStringLiteral("Producao");
        amb.tpInsc = TTpInsc(0);
        amb.nrInsc = QStringLiteral("12345678000190");
        info.infoAtiv().dscAtivDes = QStringLiteral("Opera a prensa hidraulica");
        TAgNocCollectionItem &ruido = info.agNoc().Add();
        ruido.codAgNoc = QStringLiteral("02.01.001");
        ruido.tpAval = TTpAval(0);
        ruido.intConc = 88.5;
        ruido.limTol = 85;
        ruido.unMed = 4;
        ruido.tecMedicao = QStringLiteral("NHO 01");
        TEpcEpi &protecao = ruido.epcEpi();
        protecao.utilizEPC = TUtilizEPC(2);
        protecao.eficEpc = TSimNao(0);
        protecao.utilizEPI = TUtilizEPI(2);
        protecao.eficEpi = TSimNaoFacultativo(1);
        TEpiCollectionItem &protetor = protecao.epi().Add();
        protetor.caEPI = QStringLiteral("12345");
        protetor.docAval = QStringLiteral("CA 12345");
        TEpiCompl &respostas = protecao.epiCompl();
        for (TSimNaoFacultativo *resposta : {&respostas.medProtecao, &respostas.condFuncto, &respostas.usoInint, &respostas.przValid,
                                             &respostas.periodicTroca, &respostas.higienizacao})
            *resposta = TSimNaoFacultativo(1);
        responsavel(info, 1);
        return e;
    }

    static void responsavel(TinfoExpRisco &info, int quantos)
    {
        for (int i = 0; i < quantos; ++i) {
            TRespRegCollectionItem &r = info.respReg().Add();
            r.cpfResp = QStringLiteral("11122233344");
            r.nisResp = QStringLiteral("12345678901");
            r.nmResp = QStringLiteral("Carlos Lima");
            r.ideOC = TIdeOC(1);
            r.nrOC = QStringLiteral("12345");
            r.ufOC = QStringLiteral("ES");
        }
    }

    TS2240Collection lista{&comp};
};

QString documentoExpRisco(const char *versao, const QString &vinculo, const QString &ambiente, const QString &epi,
                          const QString &responsavel)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                          "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtExpRisco/")
        + QLatin1String(versao)
        + QStringLiteral("\"><evtExpRisco Id=\"ID1123456780000002024011015000000001\">"
                         "<ideEvento><indRetif>1</indRetif><tpAmb>2</tpAmb><procEmi>1</procEmi>"
                         "<verProc>Kordex 1.0</verProc></ideEvento>"
                         "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>")
        + vinculo + QStringLiteral("<infoExpRisco><dtIniCondicao>2024-01-02</dtIniCondicao><infoAmb>") + ambiente
        + QStringLiteral("</infoAmb><infoAtiv><dscAtivDes>Opera a prensa hidraulica</dscAtivDes></infoAtiv>"
                         "<agNoc><codAgNoc>02.01.001</codAgNoc><tpAval>1</tpAval><intConc>88.5000</intConc>"
                         "<limTol>85.0000</limTol><unMed>4</unMed><tecMedicao>NHO 01</tecMedicao>"
                         "<epcEpi><utilizEPC>2</utilizEPC><eficEpc>S</eficEpc><utilizEPI>2</utilizEPI><eficEpi>S</eficEpi>")
        + epi + QStringLiteral("</epcEpi></agNoc><respReg><cpfResp>11122233344</cpfResp>") + responsavel
        + QStringLiteral("<ideOC>1</ideOC><nrOC>12345</nrOC><ufOC>ES</ufOC></respReg></infoExpRisco></evtExpRisco></eSocial>");
}

TEST_F(S2240, CondicoesNosLeiautesS12E0205)
{
    EXPECT_EQ(xmlDe(veS01_02_00, [](TEvtExpRisco &) {}),
              documentoExpRisco("v_S_01_02_00",
                                QStringLiteral("<ideVinculo><cpfTrab>12345678909</cpfTrab><matricula>000123</matricula>"
                                               "<codCateg>101</codCateg></ideVinculo>"),
                                QStringLiteral("<localAmb>1</localAmb><dscSetor>Producao</dscSetor><tpInsc>1</tpInsc>"
                                               "<nrInsc>12345678000190</nrInsc>"),
                                QStringLiteral("<epi><docAval>CA 12345</docAval></epi><epiCompl><medProtecao>S</medProtecao>"
                                               "<condFuncto>S</condFuncto><usoInint>S</usoInint><przValid>S</przValid>"
                                               "<periodicTroca>S</periodicTroca><higienizacao>S</higienizacao></epiCompl>"),
                                QString()));
    EXPECT_TRUE(alertas.isEmpty()) << alertas.join(QLatin1Char('\n')).toStdString();

    EXPECT_EQ(xmlDe(ve02_05_00, [](TEvtExpRisco &) {}),
              documentoExpRisco("v02_05_00",
                                QStringLiteral("<ideVinculo><cpfTrab>12345678909</cpfTrab><nisTrab>12345678901</nisTrab>"
                                               "<matricula>000123</matricula><codCateg>101</codCateg></ideVinculo>"),
                                QStringLiteral("<codAmb>AMB01</codAmb>"),
                                QStringLiteral("<epi><caEPI>12345</caEPI><medProtecao>S</medProtecao><condFuncto>S</condFuncto>"
                                               "<usoInint>S</usoInint><przValid>S</przValid><periodicTroca>S</periodicTroca>"
                                               "<higienizacao>S</higienizacao></epi>"),
                                QStringLiteral("<nisResp>12345678901</nisResp><nmResp>Carlos Lima</nmResp>")));
    EXPECT_TRUE(alertas.isEmpty()) << alertas.join(QLatin1Char('\n')).toStdString();

    const kx::test::CertificadoTeste cert;
    teste::usaCertificado(comp, cert);
    TEvtExpRisco &assinado = novo(veS01_02_00);
    assinado.infoExpRisco().dtFimCondicao = QDate(2024, 6, 30);
    TAgNocCollectionItem &quimico = assinado.infoExpRisco().agNoc().Add();
    quimico.codAgNoc = QStringLiteral("05.01.001");
    quimico.dscAgNoc = QStringLiteral("Agente com decisao judicial");
    quimico.tpAval = TTpAval(1);
    quimico.nrProcJud = QStringLiteral("00012345620234050001");
    assinado.infoExpRisco().obs().obsCompl = QStringLiteral("Laudo de 2023");
    teste::confereNoSchema(assinado, QStringLiteral("evtExpRisco"), schevtExpRisco, "condição com fim e processo");
}

TEST_F(S2240, GruposConformeOCaso)
{
    const auto agente = [](const char *codigo, const char *processo) {
        return [codigo, processo](TEvtExpRisco &e) {
            TAgNocCollectionItem &a = e.infoExpRisco().agNoc().Items(0);
            a.codAgNoc = QLatin1String(codigo);
            a.dscAgNoc = QStringLiteral("Descricao");
            a.nrProcJud = QLatin1String(processo);
        };
    };
    const auto semListaDeEpi = [](TEvtExpRisco &e) {
        TEpcEpi &nova = e.infoExpRisco().agNoc().Add().epcEpi();
        e.infoExpRisco().agNoc().Items(1).codAgNoc = QStringLiteral("01.01.001");
        nova.utilizEPI = TUtilizEPI(2);
        nova.epiCompl().medProtecao = TSimNaoFacultativo(1);
    };
    const auto listaDeEpiVazia = [semListaDeEpi](TEvtExpRisco &e) {
        semListaDeEpi(e);
        e.infoExpRisco().agNoc().Items(1).epcEpi().epi();
    };
    const auto fim = [](QDate inicio) {
        return [inicio](TEvtExpRisco &e) {
            e.infoExpRisco().dtIniCondicao = inicio;
            e.infoExpRisco().dtFimCondicao = QDate(2022, 6, 30);
        };
    };
    const QString segundoAgente = QStringLiteral("<codAgNoc>01.01.001</codAgNoc><tpAval>1</tpAval><epcEpi><utilizEPC>0</utilizEPC>"
                                                 "<utilizEPI>2</utilizEPI>");
    struct Caso {
        const char *caso;
        TVersaoeSocial versao;
        std::function<void(TEvtExpRisco &)> ajusta;
        QStringList presentes;
        QStringList ausentes;
    };
    const Caso casos[] = {
        {"ausência de agente", veS01_02_00, agente("09.01.001", ""),
         {"<agNoc><codAgNoc>09.01.001</codAgNoc><dscAgNoc>Descricao</dscAgNoc><intConc>88.5000</intConc>"
          "<limTol>85.0000</limTol><unMed>4</unMed><tecMedicao>NHO 01</tecMedicao></agNoc>"},
         {"<tpAval>", "<epcEpi>"}},
        {"processo do agente 05.01.001 no S-1.2", veS01_02_00, agente("05.01.001", "00012345620234050001"),
         {"<tecMedicao>NHO 01</tecMedicao><nrProcJud>00012345620234050001</nrProcJud><epcEpi>"}, {}},
        {"processo nunca no S-1.1", veS01_01_00, agente("05.01.001", "00012345620234050001"), {}, {"<nrProcJud>"}},
        {"processo só do agente 05.01.001", veS01_02_00, agente("02.01.001", "00012345620234050001"), {}, {"<nrProcJud>"}},
        {"processo vazio", veS01_02_00, agente("05.01.001", ""), {}, {"<nrProcJud>"}},
        {"lista de EPI nunca pedida", veS01_02_00, semListaDeEpi, {segundoAgente + "</epcEpi></agNoc>"}, {}},
        {"lista de EPI pedida e vazia", veS01_00_00, listaDeEpiVazia,
         {segundoAgente + "<epiCompl><medProtecao>S</medProtecao></epiCompl></epcEpi></agNoc>"}, {}},
        {"lista de EPI vazia em 02.05", ve02_05_00, listaDeEpiVazia, {segundoAgente + "</epcEpi></agNoc>"}, {"<epiCompl>"}},
        {"EPI não utilizado", veS01_02_00,
         [](TEvtExpRisco &e) { e.infoExpRisco().agNoc().Items(0).epcEpi().utilizEPI = TUtilizEPI(1); },
         {"<utilizEPI>1</utilizEPI><epi><docAval>CA 12345</docAval></epi></epcEpi>"}, {"<epiCompl>", "<eficEpi>"}},
        {"descrição do EPI até o S-1.1", veS01_01_00,
         [](TEvtExpRisco &e) { e.infoExpRisco().agNoc().Items(0).epcEpi().epi().Items(0).dscEPI = QStringLiteral("Protetor"); },
         {"<epi><docAval>CA 12345</docAval><dscEPI>Protetor</dscEPI></epi>"}, {}},
        {"descrição do EPI fora do S-1.2", veS01_02_00,
         [](TEvtExpRisco &e) { e.infoExpRisco().agNoc().Items(0).epcEpi().epi().Items(0).dscEPI = QStringLiteral("Protetor"); },
         {}, {"<dscEPI>"}},
        {"início em 15/01/2022", veS01_02_00, fim(QDate(2022, 1, 15)), {"<dtIniCondicao>2022-01-15</dtIniCondicao><infoAmb>"},
         {"<dtFimCondicao>"}},
        {"início em 16/01/2022", veS01_02_00, fim(QDate(2022, 1, 16)),
         {"<dtIniCondicao>2022-01-16</dtIniCondicao><dtFimCondicao>2022-06-30</dtFimCondicao><infoAmb>"}, {}},
        {"fim na data zero", veS01_02_00, [](TEvtExpRisco &e) { e.infoExpRisco().dtFimCondicao = QDate(1899, 12, 30); }, {},
         {"<dtFimCondicao>"}},
        {"só a metodologia no S-1.0", veS01_00_00, [](TEvtExpRisco &e) { e.infoExpRisco().obs().metErg = QStringLiteral("NR-17"); },
         {}, {"<obs>", "<metErg>"}},
        {"só a metodologia em 02.05", ve02_05_00, [](TEvtExpRisco &e) { e.infoExpRisco().obs().metErg = QStringLiteral("NR-17"); },
         {"</respReg><obs><metErg>NR-17</metErg></obs></infoExpRisco>"}, {}},
        {"observação no S-1.0", veS01_00_00,
         [](TEvtExpRisco &e) {
             e.infoExpRisco().obs().metErg = QStringLiteral("NR-17");
             e.infoExpRisco().obs().obsCompl = QStringLiteral("Laudo");
         },
         {"</respReg><obs><obsCompl>Laudo</obsCompl></obs></infoExpRisco>"}, {"<metErg>"}},
        {"responsável sem conselho", veS01_02_00,
         [](TEvtExpRisco &e) { e.infoExpRisco().respReg().Items(0).ideOC = TIdeOC(0); },
         {"<respReg><cpfResp>11122233344</cpfResp></respReg>"}, {"<ideOC>", "<nrOC>", "<ufOC>"}},
        {"outro conselho", veS01_02_00,
         [](TEvtExpRisco &e) {
             e.infoExpRisco().respReg().Items(0).ideOC = TIdeOC(5);
             e.infoExpRisco().respReg().Items(0).dscOC = QStringLiteral("CRQ");
         },
         {"<respReg><cpfResp>11122233344</cpfResp><ideOC>9</ideOC><dscOC>CRQ</dscOC><nrOC>12345</nrOC>"}, {}},
    };
    for (const Caso &c : casos) {
        teste::confereTrechos(xmlDe(c.versao, c.ajusta), c.caso, c.presentes, c.ausentes);
        EXPECT_TRUE(alertas.isEmpty()) << c.caso << alertas.join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(S2240, DecimoResponsavelEscritoComAlerta)
{
    for (int total : {9, 10}) {
        const QString xml = xmlDe(veS01_02_00, [total](TEvtExpRisco &e) { responsavel(e.infoExpRisco(), total - 1); });
        EXPECT_EQ(xml.count(QLatin1String("<respReg>")), total);
        ASSERT_EQ(alertas.size(), total == 10 ? 1 : 0) << total;
        if (total == 10) {
            EXPECT_TRUE(alertas.first().contains(QStringLiteral("Máximo 9")));
            EXPECT_TRUE(alertas.first().contains(QStringLiteral("Lista de Responsáveis pelo registro")));
        }
    }
}

// The first day of the end-date rule is a date, not a text read in the
// machine's format.
TEST_F(S2240, FimDaCondicaoIgualEmQualquerLocalidade)
{
    const QLocale anterior;
    for (const char *localidade : {"en_US", "pt_BR"}) {
        QLocale::setDefault(QLocale(QLatin1String(localidade)));
        for (const QDate &inicio : {QDate(2022, 1, 15), QDate(2022, 1, 16), QDate(2022, 12, 1)}) {
            const QString xml = xmlDe(veS01_02_00, [&inicio](TEvtExpRisco &e) {
                e.infoExpRisco().dtIniCondicao = inicio;
                e.infoExpRisco().dtFimCondicao = QDate(2023, 1, 31);
            });
            EXPECT_EQ(xml.contains(QLatin1String("<dtFimCondicao>2023-01-31</dtFimCondicao>")), inicio >= QDate(2022, 1, 16))
                << localidade << " " << inicio.toString(Qt::ISODate).toStdString();
        }
    }
    QLocale::setDefault(anterior);
}

} // namespace
