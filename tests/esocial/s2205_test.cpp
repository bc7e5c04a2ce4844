#include "esocial/component/KdxeSocial.h"
#include "esocial/events/S2205.h"

#include "tests/esocial/apoio_esocial.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kx::esocial;

namespace {

class S2205 : public teste::EventoDeTeste<TEvtAltCadastral>
{
protected:
    S2205() : EventoDeTeste(QDateTime(QDate(2024, 3, 18), QTime(14, 30, 0))) {}

    // Maria married on 10/03/2024 and changed her address.
    TEvtAltCadastral &novo(TVersaoeSocial versao) override
    {
        comp.Configuracoes.Geral.VersaoDF = versao;
        TEvtAltCadastral &e = lista.Add().evtAltCadastral;
        e.Sequencial = 1;
        e.ideEvento().procEmi = TProcEmi(0);
        e.ideEvento().verProc = QStringLiteral("Kordex 1.0");
        e.ideEmpregador().tpInsc = TTpInsc(0);
        e.ideEmpregador().nrInsc = QStringLiteral("12345678000190");
        e.ideTrabalhador().cpfTrab = QStringLiteral("12345678909");
        e.dtAlteracao = QDate(2024, 3, 10);
        TTrabalhador &t = e.dadosTrabalhador();
        t.nisTrab = QStringLiteral("12345678901");
        t.nmTrab = QStringLiteral("Maria da Silva Souza");
        t.sexo = QStringLiteral("F");
        t.racaCor = 1;
        t.estCiv = 2;
        t.grauInstr = QStringLiteral("07");
        t.paisNac = QStringLiteral("105");
        t.nascimento().dtNascto = QDate(1995, 7, 20);
        t.nascimento().paisNascto = QStringLiteral("105");
        t.nascimento().paisNac = QStringLiteral("105");
        TBrasil &b = t.endereco().brasil();
        b.dscLograd = QStringLiteral("Av. Central");
        b.nrLograd = QStringLiteral("200");
        b.cep = QStringLiteral("29100000");
        b.codMunic = 3205200;
        b.uf = QStringLiteral("ES");
        TInfoDeficiencia &d = t.infoDeficiencia();
        for (TSimNao *def : {&d.defFisica, &d.defVisual, &d.defAuditiva, &d.defMental, &d.defIntelectual, &d.reabReadap})
            *def = TSimNao(1);
        t.aposentadoria().trabAposent = TSimNao(1);
        return e;
    }

    TS2205Collection lista{&comp};
};

TEST_F(S2205, AlteracaoCadastralS12ConfereEPassaNoSchemaOficial)
{
    EXPECT_EQ(xmlDe(veS01_02_00, [](TEvtAltCadastral &) {}),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                             "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtAltCadastral/v_S_01_02_00\">"
                             "<evtAltCadastral Id=\"ID1123456780000002024031814300000001\">"
                             "<ideEvento><indRetif>1</indRetif><tpAmb>2</tpAmb><procEmi>1</procEmi>"
                             "<verProc>Kordex 1.0</verProc></ideEvento>"
                             "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
                             "<ideTrabalhador><cpfTrab>12345678909</cpfTrab></ideTrabalhador>"
                             "<alteracao><dtAlteracao>2024-03-10</dtAlteracao>"
                             "<dadosTrabalhador><nmTrab>Maria da Silva Souza</nmTrab><sexo>F</sexo><racaCor>1</racaCor>"
                             "<estCiv>2</estCiv><grauInstr>07</grauInstr><paisNac>105</paisNac>"
                             "<endereco><brasil><dscLograd>Av. Central</dscLograd><nrLograd>200</nrLograd><cep>29100000</cep>"
                             "<codMunic>3205200</codMunic><uf>ES</uf></brasil></endereco><contato></contato>"
                             "</dadosTrabalhador></alteracao></evtAltCadastral></eSocial>"));
    EXPECT_TRUE(alertas.isEmpty()) << alertas.join(QLatin1Char('\n')).toStdString();

    const kx::test::CertificadoTeste cert;
    teste::usaCertificado(comp, cert);
    TEvtAltCadastral &retificacao = novo(veS01_02_00);
    retificacao.ideEvento().indRetif = TIndRetif(1);
    retificacao.ideEvento().nrRecibo = QStringLiteral("1.1.1234567890123456789");
    TDependenteCollectionItem &dep = retificacao.dadosTrabalhador().dependente().Add();
    dep.tpDep = TTpDep(0);
    dep.nmDep = QStringLiteral("Joao Souza");
    dep.dtNascto = QDate(1990, 2, 3);
    dep.depIRRF = TSimNao(0);
    dep.depSF = TSimNao(1);
    dep.incTrab = TSimNao(1);
    teste::confereNoSchema(retificacao, QStringLiteral("evtAltCadastral"), schevtAltCadastral, "retificação com cônjuge");
}

TEST_F(S2205, NoLeiaute0205ComNascimentoEDocumentos)
{
    const QString xml = xmlDe(ve02_05_00, [](TEvtAltCadastral &e) {
        e.dadosTrabalhador().documentos().RG().nrRg = QStringLiteral("1234567");
        e.dadosTrabalhador().documentos().RG().orgaoEmissor = QStringLiteral("SSP/ES");
    });
    EXPECT_TRUE(xml.contains(QLatin1String(
        "<ideTrabalhador><cpfTrab>12345678909</cpfTrab></ideTrabalhador><alteracao><dtAlteracao>2024-03-10</dtAlteracao>"
        "<dadosTrabalhador><nisTrab>12345678901</nisTrab><nmTrab>Maria da Silva Souza</nmTrab><sexo>F</sexo>"
        "<racaCor>1</racaCor><estCiv>2</estCiv><grauInstr>07</grauInstr><nascimento><dtNascto>1995-07-20</dtNascto>"
        "<paisNascto>105</paisNascto><paisNac>105</paisNac></nascimento><documentos><RG><nrRg>1234567</nrRg>"
        "<orgaoEmissor>SSP/ES</orgaoEmissor></RG></documentos><endereco>")))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains(QLatin1String("</endereco><contato></contato></dadosTrabalhador></alteracao>")));
}

TEST_F(S2205, DataDaAlteracaoNisEOperacao)
{
    const QString semData = xmlDe(veS01_02_00, [](TEvtAltCadastral &e) { e.dtAlteracao = QDate(); });
    EXPECT_TRUE(semData.contains(QLatin1String("<alteracao><dtAlteracao/><dadosTrabalhador>")));
    ASSERT_EQ(alertas.size(), 1);
    EXPECT_TRUE(alertas.first().contains(QLatin1String("dtAlteracao")));
    EXPECT_TRUE(alertas.first().contains(QLatin1String("Nenhum valor informado")));

    // Only workers without a bond of these categories may lack the NIS in the 02 layouts.
    for (int categoria : {901, 903, 904}) {
        const QString xml = xmlDe(ve02_05_00, [&](TEvtAltCadastral &e) {
            e.CodCategoria = categoria;
            e.dadosTrabalhador().nisTrab.clear();
        });
        EXPECT_TRUE(xml.contains(QLatin1String("<dadosTrabalhador><nmTrab>"))) << categoria;
        EXPECT_TRUE(alertas.isEmpty()) << categoria;
    }
    const QString obrigatorio = xmlDe(ve02_05_00, [](TEvtAltCadastral &e) { e.dadosTrabalhador().nisTrab.clear(); });
    EXPECT_TRUE(obrigatorio.contains(QLatin1String("<dadosTrabalhador><nisTrab/><nmTrab>")));
    ASSERT_EQ(alertas.size(), 1);
    EXPECT_TRUE(alertas.first().contains(QLatin1String("nisTrab")));

    // Always a change, whatever the record holds; never the first-job question.
    for (TVersaoeSocial versao : {ve02_04_01, ve02_05_00, veS01_02_00}) {
        const QString xml = xmlDe(versao, [](TEvtAltCadastral &) {});
        EXPECT_EQ(xml.count(QLatin1String("<alteracao>")), 1) << versao;
        EXPECT_FALSE(xml.contains(QLatin1String("<inclusao>")) || xml.contains(QLatin1String("<exclusao>")));
        EXPECT_FALSE(xml.contains(QLatin1String("indPriEmpr")));
    }
}

} // namespace
