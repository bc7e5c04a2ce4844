#include "esocial/component/KdxeSocial.h"
#include "esocial/events/S1300.h"

#include "tests/esocial/apoio_esocial.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace kx::esocial;

namespace {

class S1300 : public teste::EventoDeTeste<TEvtContrSindPatr>
{
protected:
    S1300() : EventoDeTeste(QDateTime(QDate(2020, 6, 5), QTime(11, 0, 0))) {}

    // May 2020, monthly, with no union yet.
    TEvtContrSindPatr &novo(TVersaoeSocial versao) override
    {
        comp.Configuracoes.Geral.VersaoDF = versao;
        TEvtContrSindPatr &e = lista.Add().evtContrSindPatr;
        teste::identificaPeriodo(e, "2020-05");
        return e;
    }

    static void sindicatos(TEvtContrSindPatr &e, int quantidade)
    {
        for (int i = 0; i < quantidade; ++i) {
            TContribSindItem &c = e.contribSind().Add();
            c.cnpjSindic = QStringLiteral("11222333000181");
            c.vlrContribSind = 150;
        }
    }

    TS1300Collection lista{&comp};
};

const QString kInicioContribuicao = QStringLiteral(
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
    "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtContrSindPatr/v02_05_00\">"
    "<evtContrSindPatr Id=\"ID1123456780000002020060511000000001\"><ideEvento><indRetif>1</indRetif>"
    "<indApuracao>1</indApuracao><perApur>2020-05</perApur><tpAmb>2</tpAmb><procEmi>1</procEmi>"
    "<verProc>Kordex 1.0</verProc></ideEvento><ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>");

TEST_F(S1300, ContribuicoesEmUmaListaSoDo0205)
{
    EXPECT_EQ(xmlDe(ve02_05_00, [](TEvtContrSindPatr &) {}),
              kInicioContribuicao + QStringLiteral("</evtContrSindPatr></eSocial>"));
    EXPECT_TRUE(alertas.isEmpty()) << alertas.join(QLatin1Char('\n')).toStdString();

    EXPECT_EQ(xmlDe(ve02_05_00,
                    [](TEvtContrSindPatr &e) {
                        sindicatos(e, 1);
                        TContribSindItem &semCnpj = e.contribSind().Add();
                        semCnpj.vlrContribSind = 80.5;
                    }),
              kInicioContribuicao
                  + QStringLiteral("<contribSind><cnpjSindic>11222333000181</cnpjSindic><vlrContribSind>150.00</vlrContribSind>"
                                   "</contribSind><contribSind><cnpjSindic/><vlrContribSind>80.50</vlrContribSind>"
                                   "</contribSind></evtContrSindPatr></eSocial>"));
    ASSERT_EQ(alertas.size(), 1) << alertas.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(alertas.first().contains(QStringLiteral("cnpjSindic")) && alertas.first().contains(QStringLiteral("Nenhum valor informado")))
        << alertas.first().toStdString();

    for (const int quantidade : {999, 1000}) {
        const QString xml = xmlDe(ve02_05_00, [quantidade](TEvtContrSindPatr &e) { sindicatos(e, quantidade); });
        EXPECT_EQ(xml.count(QStringLiteral("<contribSind><cnpjSindic>11222333000181</cnpjSindic>")), quantidade);
        EXPECT_EQ(alertas.size(), quantidade > 999 ? 1 : 0) << quantidade;
        if (quantidade > 999)
            EXPECT_TRUE(alertas.first().contains(QStringLiteral("Número de ocorrências maior que o máximo permitido - Máximo 999")))
                << alertas.first().toStdString();
    }
}

TEST_F(S1300, RecusadoNoLeiauteS12SemArquivo)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString arquivo = QDir(pasta.path()).filePath(QStringLiteral("S-1300.xml"));
    TEvtContrSindPatr &e = novo(veS01_02_00);
    sindicatos(e, 1);
    try {
        if (e.BuildXml())
            e.SaveToFile(arquivo);
        ADD_FAILURE() << "S-1300 construído no S-1.2";
    } catch (const EKdxException &erro) {
        EXPECT_EQ(erro.mensagem(), QStringLiteral("ID: ID1123456780000002020060511000000001\r\n O evento S-1300 não existe no "
                                                  "leiaute v_S_01_02_00."));
    }
    EXPECT_TRUE(e.Xml.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(arquivo));
}

} // namespace
