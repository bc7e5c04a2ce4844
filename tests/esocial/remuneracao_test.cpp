#include "esocial/component/KdxeSocial.h"
#include "esocial/model/eSocialEvento.h"

#include "tests/esocial/apoio_esocial.h"

#include <gtest/gtest.h>

using namespace kx::esocial;

namespace {

using GruposRemuneracao = teste::EscritaDeGrupos;

TEST_F(GruposRemuneracao, VinculoPelaCategoria)
{
    struct Caso {
        const char *caso;
        TVersaoeSocial versao;
        int codCateg;
        bool segundaForma;
        const char *xml;
        int alertas;
    };
    const Caso casos[] = {
        {"sem vínculo em 02.05: NIS opcional, sem matrícula", ve02_05_00, 901, false,
         "<ideVinculo><cpfTrab>12345678909</cpfTrab><codCateg>901</codCateg></ideVinculo>", 0},
        {"empregado em 02.05: NIS exigido", ve02_05_00, 101, false,
         "<ideVinculo><cpfTrab>12345678909</cpfTrab><nisTrab/><matricula>000123</matricula><codCateg>101</codCateg>"
         "</ideVinculo>",
         1},
        {"sem vínculo no S-1", veS01_02_00, 901, false,
         "<ideVinculo><cpfTrab>12345678909</cpfTrab><codCateg>901</codCateg></ideVinculo>", 0},
        {"segunda forma sempre com matrícula", veS01_02_00, 901, true,
         "<ideVinculo><cpfTrab>12345678909</cpfTrab><matricula>000123</matricula><codCateg>901</codCateg></ideVinculo>", 0},
    };
    for (const Caso &c : casos) {
        TIdeVinculo v;
        v.cpfTrab = QStringLiteral("12345678909");
        v.matricula = QStringLiteral("000123");
        v.codCateg = c.codCateg;
        const QString xml = escreve(c.versao, [&](TeSocialEvento &e) {
            if (c.segundaForma)
                e.WriteIdeVinculo2(v, true);
            else
                e.WriteIdeVinculo(v, true);
        });
        EXPECT_EQ(xml, QLatin1String(c.xml)) << c.caso;
        EXPECT_EQ(alertas.size(), c.alertas) << c.caso << alertas.join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(GruposRemuneracao, ListasEscritasInteirasComOAlertaDoLimite)
{
    TideEstabLotCollection estabelecimentos;
    for (int i = 0; i < 25; ++i) {
        TideEstabLotItem &item = estabelecimentos.Add();
        item.nrInsc = QStringLiteral("12345678000190");
        item.codLotacao = QStringLiteral("LOT%1").arg(i);
    }
    estabelecimentos.Items(0).infoAgNocivo().grauExp = TGrauExp(0);
    estabelecimentos.Items(0).infoSimples().indSimples = TIndSimples(0);
    QString xml = escreve(veS01_02_00, [&](TeSocialEvento &e) { e.WriteIdeEstabLot(estabelecimentos); });
    EXPECT_EQ(xml.count(QLatin1String("<ideEstabLot>")), 25);
    EXPECT_TRUE(xml.startsWith(QLatin1String("<ideEstabLot><tpInsc>1</tpInsc><nrInsc>12345678000190</nrInsc>"
                                             "<codLotacao>LOT0</codLotacao><infoAgNocivo><grauExp>1</grauExp></infoAgNocivo>"
                                             "</ideEstabLot>")))
        << xml.left(300).toStdString();
    ASSERT_EQ(alertas.size(), 1);
    EXPECT_TRUE(alertas.first().contains(QStringLiteral("Máximo 24")));

    // Other employers: the ones without pay are left out but still count for the limit of 10.
    for (int quantidade : {10, 11}) {
        TRemunOutrEmprCollection outros;
        for (int i = 0; i < quantidade; ++i) {
            TRemunOutrEmprCollectionItem &o = outros.Add();
            o.nrInsc = QStringLiteral("99888777000166");
            o.codCateg = 101;
            o.vlrRemunOE = i % 3 == 0 ? 0 : 1000 + i;
        }
        xml = escreve(veS01_02_00, [&](TeSocialEvento &e) { e.WriteRemunOutrEmpr(outros); });
        EXPECT_EQ(xml.count(QLatin1String("<remunOutrEmpr>")), quantidade == 10 ? 6 : 7);
        EXPECT_FALSE(xml.contains(QLatin1String("<vlrRemunOE>0.00</vlrRemunOE>")));
        EXPECT_EQ(alertas.filter(QStringLiteral("Máximo 10")).size(), quantidade == 10 ? 0 : 1);
    }

    TRubricaCollection itens;
    for (int i = 0; i < 201; ++i) {
        TRubricaCollectionItem &r = itens.Add();
        r.codRubr = QStringLiteral("1000");
        r.ideTabRubr = QStringLiteral("TAB01");
        r.vrRubr = 10;
    }
    xml = escreve(veS01_02_00, [&](TeSocialEvento &e) { e.WriteItensRemun(itens, QStringLiteral("detVerbas")); });
    EXPECT_EQ(xml.count(QLatin1String("<detVerbas>")), 201);
    ASSERT_EQ(alertas.size(), 1);
    EXPECT_TRUE(alertas.first().contains(QStringLiteral("Máximo 200")));
    EXPECT_TRUE(alertas.first().contains(QStringLiteral("Lista de detVerbas")));
}

TEST_F(GruposRemuneracao, RubricaPorVersao)
{
    TRubricaCollection itens;
    TRubricaCollectionItem &r = itens.Add();
    r.codRubr = QStringLiteral("1000");
    r.ideTabRubr = QStringLiteral("TAB01");
    r.qtdRubr = 30;
    r.vrUnit = 83.33;
    r.vrRubr = 2500;
    r.indApurIR = TIndApurIR(1);
    EXPECT_EQ(escreve(ve02_05_00, [&](TeSocialEvento &e) { e.WriteItensRemun(itens, QStringLiteral("itensRemun")); }),
              QStringLiteral("<itensRemun><codRubr>1000</codRubr><ideTabRubr>TAB01</ideTabRubr><qtdRubr>30.00</qtdRubr>"
                             "<vrUnit>83.33</vrUnit><vrRubr>2500.00</vrRubr></itensRemun>"));
    EXPECT_EQ(escreve(veS01_00_00, [&](TeSocialEvento &e) { e.WriteItensRemun(itens, QStringLiteral("itensRemun")); }),
              QStringLiteral("<itensRemun><codRubr>1000</codRubr><ideTabRubr>TAB01</ideTabRubr><qtdRubr>30.00</qtdRubr>"
                             "<vrRubr>2500.00</vrRubr><indApurIR>0</indApurIR></itensRemun>"));
    r.indApurIR = TIndApurIR(0);
    EXPECT_FALSE(escreve(veS01_02_00, [&](TeSocialEvento &e) { e.WriteItensRemun(itens, QStringLiteral("itensRemun")); })
                     .contains(QLatin1String("indApurIR")));
}

TEST_F(GruposRemuneracao, EmitenteRRAEOutrosGrupos)
{
    TEmitente emitente;
    emitente.nmEmit = QStringLiteral("Dr. Joao");
    emitente.ideOC = TIdeOC(1);
    emitente.nrOC = QStringLiteral("12345");
    emitente.ufOC = QStringLiteral("ES");
    const QString inicio = QStringLiteral("<emitente><nmEmit>Dr. Joao</nmEmit><ideOC>1</ideOC>");
    EXPECT_EQ(escreve(veS01_02_00, [&](TeSocialEvento &e) { e.WriteEmitente(emitente, teS2240); }),
              inicio + QStringLiteral("<ufOC>ES</ufOC></emitente>"));
    EXPECT_EQ(escreve(veS01_02_00, [&](TeSocialEvento &e) { e.WriteEmitente(emitente, teS2210); }),
              inicio + QStringLiteral("<nrOC>12345</nrOC><ufOC>ES</ufOC></emitente>"));
    EXPECT_EQ(escreve(veS01_02_00, [&](TeSocialEvento &e) { e.WriteEmitente(emitente, teS2230); }),
              inicio + QStringLiteral("<nrOc>12345</nrOc><ufOC>ES</ufOC></emitente>"));

    // Accumulated income: its four fields alone while nobody asked for lawyers or expenses.
    TInfoRRA rra;
    rra.tpProcRRA = TTpProcRRA(1);
    rra.nrProcRRA = QStringLiteral("00012345620238080001");
    rra.descRRA = QStringLiteral("Diferencas salariais");
    rra.qtdMesesRRA = 12.5;
    EXPECT_EQ(escreve(veS01_02_00, [&](TeSocialEvento &e) { e.WriteInfoRRA(rra); }),
              QStringLiteral("<infoRRA><tpProcRRA>2</tpProcRRA><nrProcRRA>00012345620238080001</nrProcRRA>"
                             "<descRRA>Diferencas salariais</descRRA><qtdMesesRRA>12.5</qtdMesesRRA></infoRRA>"));
    // A process number of the layout's 20 characters is no fault.
    EXPECT_TRUE(alertas.isEmpty()) << alertas.join(QLatin1Char('\n')).toStdString();
    rra.despProcJud();
    TIdeAdvCollectionItem &adv = rra.ideAdv().Add();
    adv.tpInsc = TTpInsc(0);
    adv.nrInsc = QStringLiteral("11222333000181");
    adv.vlrAdv = 1500;
    EXPECT_TRUE(escreve(veS01_02_00, [&](TeSocialEvento &e) { e.WriteInfoRRA(rra); })
                    .endsWith(QLatin1String("<qtdMesesRRA>12.5</qtdMesesRRA><despProcJud></despProcJud><ideAdv><tpInsc>1</tpInsc>"
                                            "<nrInsc>11222333000181</nrInsc><vlrAdv>1500.00</vlrAdv></ideAdv></infoRRA>")));

    TInfoMV mv;
    mv.indMV = TIndMV(3);
    EXPECT_EQ(escreve(veS01_02_00, [&](TeSocialEvento &e) { e.WriteInfoMV(mv); }), QString());
    mv.indMV = TIndMV(2);
    EXPECT_EQ(escreve(veS01_02_00, [&](TeSocialEvento &e) { e.WriteInfoMV(mv); }),
              QStringLiteral("<infoMV><indMV>3</indMV></infoMV>"));

    TProcJudTrabCollection processos;
    TProcJudTrabCollectionItem &p = processos.New();
    p.tpTrib = TTpTrib(1);
    p.nrProcJud = QStringLiteral("12345");
    p.codSusp = QStringLiteral("1");
    EXPECT_EQ(escreve(veS01_02_00, [&](TeSocialEvento &e) {
                  e.WriteProcJudTrab(processos, true);
                  e.WriteProcJudTrab(processos, false);
              }),
              QStringLiteral("<procJudTrab><tpTrib>2</tpTrib><nrProcJud>12345</nrProcJud><codSusp>1</codSusp></procJudTrab>"
                             "<procJudTrab><nrProcJud>12345</nrProcJud><codSusp>1</codSusp></procJudTrab>"));

    TIdeFolhaPagto folha;
    EXPECT_EQ(escreve(veS01_02_00, [&](TeSocialEvento &e) {
                  e.WriteIdeFolhaPagto(folha);
                  e.WriteIdeFolhaPagto2(folha);
              }),
              QString());
    folha.perApur = QStringLiteral("2024-03");
    EXPECT_EQ(escreve(veS01_02_00, [&](TeSocialEvento &e) {
                  e.WriteIdeFolhaPagto(folha);
                  e.WriteIdeFolhaPagto2(folha);
              }),
              QStringLiteral("<ideFolhaPagto><indApuracao>1</indApuracao><perApur>2024-03</perApur></ideFolhaPagto>"
                             "<ideFolhaPagto><perApur>2024-03</perApur></ideFolhaPagto>"));

    TIdePais pais;
    pais.codPais = QStringLiteral("063");
    pais.indNIF = TIndNIF(0);
    pais.nifBenef = QStringLiteral("AB123");
    EXPECT_EQ(escreve(veS01_02_00, [&](TeSocialEvento &e) { e.WriteIdePais(pais); }),
              QStringLiteral("<idePais><codPais>063</codPais><indNIF>1</indNIF><nifBenef>AB123</nifBenef></idePais>"));

    TPensaoAlimCollection pensoes;
    TPensaoAlimCollectionItem &pa = pensoes.Add();
    pa.cpfBenef = QStringLiteral("98765432100");
    pa.nmBenefic = QStringLiteral("Pedro");
    pa.vlrPensao = 300;
    EXPECT_EQ(escreve(veS01_02_00, [&](TeSocialEvento &e) { e.WritePenAlim(pensoes, QStringLiteral("penAlim")); }),
              QStringLiteral("<penAlim><cpfBenef>98765432100</cpfBenef><nmBenefic>Pedro</nmBenefic>"
                             "<vlrPensao>300.00</vlrPensao></penAlim>"));

    TInfoSaudeColet saude;
    TDetOperCollectionItem &op = saude.detOper().Add();
    op.cnpjOper = QStringLiteral("44555666000177");
    op.regANS = QStringLiteral("123456");
    op.vrPgTit = 200;
    TDetPlanoCollectionItem &dp = op.detPlano().Add();
    dp.tpDep = TTpDep(2);
    dp.nmDep = QStringLiteral("Pedro");
    dp.dtNascto = QDate(2020, 1, 15);
    dp.vlrPgDep = 80;
    EXPECT_EQ(escreve(ve02_05_00, [&](TeSocialEvento &e) { e.WriteInfoSaudeColet(saude); }),
              QStringLiteral("<infoSaudeColet><detOper><cnpjOper>44555666000177</cnpjOper><regANS>123456</regANS>"
                             "<vrPgTit>200.00</vrPgTit><detPlano><tpDep>03</tpDep><nmDep>Pedro</nmDep>"
                             "<dtNascto>2020-01-15</dtNascto><vlrPgDep>80.00</vlrPgDep></detPlano></detOper></infoSaudeColet>"));
}

} // namespace
