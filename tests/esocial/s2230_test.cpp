#include "esocial/component/KdxeSocial.h"
#include "esocial/events/S2230.h"

#include "tests/esocial/apoio_esocial.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kx::esocial;

namespace {

class S2230 : public teste::EventoDeTeste<TEvtAfastTemp>
{
protected:
    S2230() : EventoDeTeste(QDateTime(QDate(2024, 7, 1), QTime(11, 20, 0))) {}

    // A leave for illness (reason "03") from 10/06/2024, not yet ended.
    TEvtAfastTemp &novo(TVersaoeSocial versao) override
    {
        comp.Configuracoes.Geral.VersaoDF = versao;
        TEvtAfastTemp &e = lista.Add().evtAfastTemp;
        teste::identificaVinculo(e, 101);
        TiniAfastamento &ini = e.infoAfastamento().iniAfastamento();
        ini.dtIniAfast = QDate(2024, 6, 10);
        ini.codMotAfast = TCodMotAfast(1); // "03"
        ini.infoMesmoMtv = TSimNao(1);
        return e;
    }

    TS2230Collection lista{&comp};
};

const QDate kSemData(1899, 12, 30);

void motivo(TEvtAfastTemp &e, int ordinal)
{
    e.infoAfastamento().iniAfastamento().codMotAfast = TCodMotAfast(ordinal);
}

void atestados(TEvtAfastTemp &e, int quantos)
{
    for (int i = 0; i < quantos; ++i) {
        TinfoAtestadoItem &a = e.infoAfastamento().iniAfastamento().infoAtestado().Add();
        a.codCID = QStringLiteral("J11");
        a.qtdDiasAfast = 15;
    }
}

TEST_F(S2230, PartesDoAfastamentoConformeOCaso)
{
    const QString ini = QStringLiteral("<iniAfastamento><dtIniAfast>2024-06-10</dtIniAfast><codMotAfast>03</codMotAfast>");
    struct Caso {
        const char *caso;
        TVersaoeSocial versao;
        std::function<void(TEvtAfastTemp &)> ajusta;
        QStringList presentes;
        QStringList ausentes;
        int alertas;
    };
    const Caso casos[] = {
        {"só o término", veS01_02_00,
         [](TEvtAfastTemp &e) {
             e.infoAfastamento().iniAfastamento().dtIniAfast = kSemData;
             e.infoAfastamento().fimAfastamento().dtTermAfast = QDate(2024, 6, 30);
         },
         {"<infoAfastamento><fimAfastamento><dtTermAfast>2024-06-30</dtTermAfast></fimAfastamento></infoAfastamento>"},
         {"<iniAfastamento>"}, 0},
        {"início e término", veS01_02_00,
         [](TEvtAfastTemp &e) { e.infoAfastamento().fimAfastamento().dtTermAfast = QDate(2024, 6, 30); },
         {"<infoAfastamento>" + ini + "<infoMesmoMtv>N</infoMesmoMtv><tpAcidTransito>1</tpAcidTransito></iniAfastamento>"
                                      "<fimAfastamento><dtTermAfast>2024-06-30</dtTermAfast></fimAfastamento></infoAfastamento>"},
         {}, 0},
        {"nenhuma data nem retificação", veS01_02_00,
         [](TEvtAfastTemp &e) { e.infoAfastamento().iniAfastamento().dtIniAfast = QDate(); },
         {"<infoAfastamento></infoAfastamento>"}, {}, 0},
        {"retificação de origem", ve02_05_00,
         [](TEvtAfastTemp &e) {
             e.infoAfastamento().iniAfastamento().dtIniAfast = QDate();
             e.infoAfastamento().infoRetif().origRetif = 2;
             e.infoAfastamento().infoRetif().tpProc = TTpProc(1);
             e.infoAfastamento().infoRetif().nrProc = QStringLiteral("0001234");
         },
         {"<infoAfastamento><infoRetif><origRetif>2</origRetif><tpProc>2</tpProc><nrProc>0001234</nrProc></infoRetif>"
          "</infoAfastamento>"},
         {}, 0},
        {"acidente com trânsito por omissão", veS01_02_00, [](TEvtAfastTemp &e) { motivo(e, 0); },
         {"<codMotAfast>01</codMotAfast><infoMesmoMtv>N</infoMesmoMtv><tpAcidTransito>1</tpAcidTransito>"}, {}, 0},
        {"acidente sem trânsito informado", veS01_02_00,
         [](TEvtAfastTemp &e) {
             motivo(e, 0);
             e.infoAfastamento().iniAfastamento().tpAcidTransito = TTpAcidTransito(3);
         },
         {"<codMotAfast>01</codMotAfast><infoMesmoMtv>N</infoMesmoMtv></iniAfastamento>"}, {"<tpAcidTransito>"}, 0},
        {"motivo 15 em 02.05", ve02_05_00,
         [](TEvtAfastTemp &e) {
             motivo(e, 11);
             atestados(e, 1);
         },
         {"<codMotAfast>15</codMotAfast></iniAfastamento>"}, {"<infoMesmoMtv>", "<tpAcidTransito>", "<infoAtestado>"}, 0},
        {"nove atestados", ve02_05_00, [](TEvtAfastTemp &e) { atestados(e, 9); },
         {"<tpAcidTransito>1</tpAcidTransito><infoAtestado><codCID>J11</codCID><qtdDiasAfast>15</qtdDiasAfast></infoAtestado>"},
         {}, 0},
        {"atestados nunca no S-1", veS01_02_00, [](TEvtAfastTemp &e) { atestados(e, 2); }, {}, {"<infoAtestado>"}, 0},
        {"atestado do motivo 35 com emitente", ve02_05_00,
         [](TEvtAfastTemp &e) {
             motivo(e, 30);
             atestados(e, 1);
             TEmitente &emissor = e.infoAfastamento().iniAfastamento().infoAtestado().Items(0).emitente();
             emissor.nmEmit = QStringLiteral("Joao Souza");
             emissor.ideOC = TIdeOC(1);
             emissor.nrOC = QStringLiteral("12345");
             emissor.ufOC = QStringLiteral("ES");
         },
         {"<codMotAfast>35</codMotAfast><infoAtestado><codCID>J11</codCID><qtdDiasAfast>15</qtdDiasAfast>"
          "<emitente><nmEmit>Joao Souza</nmEmit><ideOC>1</ideOC><nrOc>12345</nrOc><ufOC>ES</ufOC></emitente></infoAtestado>"},
         {"<infoMesmoMtv>"}, 0},
        {"período aquisitivo sem fim", veS01_00_00,
         [](TEvtAfastTemp &e) {
             motivo(e, 11);
             e.infoAfastamento().iniAfastamento().perAquis().dtInicio = QDate(2023, 3, 1);
             e.infoAfastamento().iniAfastamento().perAquis().dtFim = kSemData;
         },
         {"<perAquis><dtInicio>2023-03-01</dtInicio></perAquis></iniAfastamento>"}, {"<dtFim>"}, 0},
        {"período aquisitivo nunca em 02.05", ve02_05_00,
         [](TEvtAfastTemp &e) { e.infoAfastamento().iniAfastamento().perAquis().dtInicio = QDate(2023, 3, 1); }, {},
         {"<perAquis>"}, 0},
    };
    for (const Caso &c : casos) {
        teste::confereTrechos(xmlDe(c.versao, c.ajusta), c.caso, c.presentes, c.ausentes);
        EXPECT_EQ(alertas.size(), c.alertas) << c.caso << alertas.join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(S2230, DecimoAtestadoEscritoComAlerta)
{
    for (int total : {9, 10}) {
        const QString xml = xmlDe(ve02_05_00, [total](TEvtAfastTemp &e) { atestados(e, total); });
        EXPECT_EQ(xml.count(QLatin1String("<infoAtestado>")), total);
        ASSERT_EQ(alertas.size(), total == 10 ? 1 : 0) << total;
        if (total == 10) {
            EXPECT_TRUE(alertas.first().contains(QStringLiteral("Máximo 9")));
            EXPECT_TRUE(alertas.first().contains(QStringLiteral("Lista de Informações de Atestados")));
        }
    }
}

// The office's mandate and assignment groups go where the official schema
// has them, after the union mandate.
TEST_F(S2230, AssinadoPassaNoSchemaOficialS12)
{
    const kx::test::CertificadoTeste cert;
    teste::usaCertificado(comp, cert);
    TEvtAfastTemp &e = novo(veS01_02_00);
    TiniAfastamento &ini = e.infoAfastamento().iniAfastamento();
    ini.observacao = QStringLiteral("Atestado de 15 dias");
    ini.perAquis().dtInicio = QDate(2023, 3, 1);
    ini.perAquis().dtFim = QDate(2024, 2, 29);
    ini.infoCessao().cnpjCess = QStringLiteral("44555666000177");
    ini.infoMandSind().cnpjSind = QStringLiteral("11222333000181");
    ini.infoMandElet().cnpjMandElet = QStringLiteral("99888777000166");
    e.infoAfastamento().fimAfastamento().dtTermAfast = QDate(2024, 6, 24);
    teste::confereNoSchema(e, QStringLiteral("evtAfastTemp"), schevtAfastTemp, "afastamento com todos os grupos");
    EXPECT_TRUE(e.Xml.contains(QStringLiteral("</infoMandSind><infoMandElet><cnpjMandElet>99888777000166</cnpjMandElet>"
                                              "<indRemunCargo>S</indRemunCargo></infoMandElet></iniAfastamento>")))
        << e.Xml.toStdString();
}

} // namespace
