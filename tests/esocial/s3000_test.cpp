#include "esocial/component/KdxeSocial.h"
#include "esocial/events/S3000.h"

#include "tests/esocial/apoio_esocial.h"

#include <gtest/gtest.h>

using namespace kx::esocial;

namespace {

class S3000 : public teste::EventoDeTeste<TEvtExclusao>
{
protected:
    S3000() : EventoDeTeste(QDateTime(QDate(2024, 4, 8), QTime(10, 5, 0))) {}

    // Takes back the March 2024 event of the sample employee by its receipt.
    TEvtExclusao &novo(TVersaoeSocial versao) override
    {
        comp.Configuracoes.Geral.VersaoDF = versao;
        TEvtExclusao &e = lista.Add().evtExclusao;
        e.Sequencial = 1;
        e.ideEvento().procEmi = TProcEmi(0);
        e.ideEvento().verProc = QStringLiteral("Kordex 1.0");
        e.ideEmpregador().tpInsc = TTpInsc(0);
        e.ideEmpregador().nrInsc = QStringLiteral("12345678000190");
        TInfoExclusao &info = e.infoExclusao();
        info.tpEvento = teS1200;
        info.nrRecEvt = QStringLiteral("1.1.0000000000000000001");
        info.ideTrabalhador().cpfTrab = QStringLiteral("12345678909");
        info.ideFolhaPagto().indApuracao = TIndApuracao(0);
        info.ideFolhaPagto().perApur = QStringLiteral("2024-03");
        return e;
    }

    TS3000Collection lista{&comp};
};

TEST_F(S3000, ExclusaoDeUmaRemuneracao)
{
    EXPECT_EQ(xmlDe(veS01_02_00, [](TEvtExclusao &) {}),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                             "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtExclusao/v_S_01_02_00\">"
                             "<evtExclusao Id=\"ID1123456780000002024040810050000001\">"
                             "<ideEvento><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>Kordex 1.0</verProc></ideEvento>"
                             "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
                             "<infoExclusao><tpEvento>S-1200</tpEvento><nrRecEvt>1.1.0000000000000000001</nrRecEvt>"
                             "<ideTrabalhador><cpfTrab>12345678909</cpfTrab></ideTrabalhador>"
                             "<ideFolhaPagto><indApuracao>1</indApuracao><perApur>2024-03</perApur></ideFolhaPagto>"
                             "</infoExclusao></evtExclusao></eSocial>"));
    EXPECT_TRUE(alertas.isEmpty()) << alertas.join(QLatin1Char('\n')).toStdString();

    const kx::test::CertificadoTeste cert;
    teste::usaCertificado(comp, cert);
    for (TTipoEvento tipo : {teS1200, teS1210, teS2299, teS1299}) {
        TEvtExclusao &e = novo(veS01_02_00);
        e.infoExclusao().tpEvento = tipo;
        teste::confereNoSchema(e, QStringLiteral("evtExclusao"), schevtExclusao, TipoEventoParaTexto(tipo).toUtf8().constData());
    }
}

// The excluded kind decides the worker and period groups.
TEST_F(S3000, GruposPeloTipoExcluido)
{
    const QString trabalhador = QStringLiteral("<ideTrabalhador><cpfTrab>12345678909</cpfTrab></ideTrabalhador>");
    const QString comApuracao =
        QStringLiteral("<ideFolhaPagto><indApuracao>1</indApuracao><perApur>2024-03</perApur></ideFolhaPagto>");
    const QString soPeriodo = QStringLiteral("<ideFolhaPagto><perApur>2024-03</perApur></ideFolhaPagto>");
    struct Caso {
        TTipoEvento tipo;
        QString grupos; // what follows nrRecEvt
    };
    const Caso casos[] = {
        {teS1200, trabalhador + comApuracao}, {teS1207, trabalhador + comApuracao}, {teS1210, trabalhador + soPeriodo},
        {teS1260, soPeriodo},                 {teS1300, comApuracao},               {teS1299, QString()},
        {teS1010, QString()},                 {teS2190, trabalhador},               {teS2299, trabalhador},
        {teS2420, trabalhador},               {teS8299, trabalhador},               {teS2500, QString()},
    };
    for (const Caso &c : casos) {
        const QString xml = xmlDe(veS01_02_00, [&c](TEvtExclusao &e) { e.infoExclusao().tpEvento = c.tipo; });
        const QString esperado = QStringLiteral("<tpEvento>") + TipoEventoParaTexto(c.tipo)
            + QStringLiteral("</tpEvento><nrRecEvt>1.1.0000000000000000001</nrRecEvt>") + c.grupos
            + QStringLiteral("</infoExclusao>");
        EXPECT_TRUE(xml.contains(esperado)) << TipoEventoParaTexto(c.tipo).toStdString() << "\n" << xml.toStdString();
    }

    // A period left empty writes no period group.
    EXPECT_FALSE(xmlDe(veS01_02_00, [](TEvtExclusao &e) { e.infoExclusao().ideFolhaPagto().perApur.clear(); })
                     .contains(QLatin1String("<ideFolhaPagto>")));
}

TEST_F(S3000, ReciboVazioAindaConstroi)
{
    const QString xml = xmlDe(veS01_02_00, [](TEvtExclusao &e) { e.infoExclusao().nrRecEvt.clear(); });
    EXPECT_TRUE(xml.contains(QLatin1String("<tpEvento>S-1200</tpEvento><nrRecEvt/><ideTrabalhador>"))) << xml.toStdString();
    ASSERT_EQ(alertas.size(), 1);
    EXPECT_TRUE(alertas.first().contains(QStringLiteral("Nenhum valor informado")));
}

} // namespace
