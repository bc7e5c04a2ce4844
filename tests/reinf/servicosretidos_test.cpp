#include "reinf/events/ServicosRetidos.h"

#include "tests/reinf/ReinfTeste.h"

using namespace kx::reinf;

namespace kx::reinf::teste {

class ServicosRetidosReinf : public kx::reinf::teste::EventoReinfTeste
{
protected:
    // Two invoices of one kind of service with 11% retained: 1000,00 and
    // 500,00 retain 110,00 and 55,00.
    static void duasNotas(TServicosRetidos &s)
    {
        struct Nota { const char *numero; QDate emissao; double bruto; double retencao; };
        const Nota notas[] = {{"101", QDate(2024, 2, 10), 1000.00, 110.00}, {"102", QDate(2024, 2, 20), 500.00, 55.00}};
        for (const Nota &n : notas) {
            TnfsCollectionItem &nf = s.nfs.Add();
            nf.serie = QStringLiteral("1");
            nf.numDocto = QLatin1String(n.numero);
            nf.dtEmissaoNF = n.emissao;
            nf.vlrBruto = n.bruto;
            TinfoTpServCollectionItem &tp = nf.infoTpServ.Add();
            tp.tpServico = QStringLiteral("100000003");
            tp.vlrBaseRet = n.bruto;
            tp.vlrRetencao = n.retencao;
        }
        s.vlrTotalBruto = 1500.00;
        s.vlrTotalBaseRet = 1500.00;
        s.vlrTotalRetPrinc = 165.00;
    }

    void tomador(TevtServTom &e)
    {
        identifica(e, "2024-02");
        TideEstabObra &estab = e.infoServTom.ideEstabObra;
        estab.tpInscEstab = insCNPJ;
        estab.nrInscEstab = QStringLiteral("12345678000190");
        estab.idePrestServ.cnpjPrestador = QStringLiteral("98765432000198");
    }

    void prestador(TevtServPrest &e)
    {
        identifica(e, "2024-02");
        TideEstabPrest &estab = e.infoServPrest.ideEstabPrest;
        estab.tpInscEstabPrest = insCNPJ;
        estab.nrInscEstabPrest = QStringLiteral("12345678000190");
        estab.ideTomador.tpInscTomador = insCNO;
        estab.ideTomador.nrInscTomador = QStringLiteral("123456789012");
        estab.ideTomador.indObra = TIndObra(1);
    }
};

} // namespace kx::reinf::teste

using kx::reinf::teste::ServicosRetidosReinf;

namespace {

const char *const kDuasNotas =
    "<nfs><serie>1</serie><numDocto>101</numDocto><dtEmissaoNF>2024-02-10</dtEmissaoNF><vlrBruto>1000,00</vlrBruto>"
    "<infoTpServ><tpServico>100000003</tpServico><vlrBaseRet>1000,00</vlrBaseRet><vlrRetencao>110,00</vlrRetencao></infoTpServ></nfs>"
    "<nfs><serie>1</serie><numDocto>102</numDocto><dtEmissaoNF>2024-02-20</dtEmissaoNF><vlrBruto>500,00</vlrBruto>"
    "<infoTpServ><tpServico>100000003</tpServico><vlrBaseRet>500,00</vlrBaseRet><vlrRetencao>55,00</vlrRetencao></infoTpServ></nfs>";

const char *const kIdeEvento =
    "<ideEvento><indRetif>1</indRetif><perApur>2024-02</perApur><tpAmb>2</tpAmb><procEmi>1</procEmi>"
    "<verProc>Kordex 1.0</verProc></ideEvento><ideContri><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideContri>";

} // namespace

TEST_F(ServicosRetidosReinf, TomadorPorInteiro)
{
    TR2010Collection lista(&reinf);
    TR2010CollectionItem &item = lista.New();
    EXPECT_EQ(item.TipoEvento, teR2010);
    TevtServTom &e = item.evtServTom;
    tomador(e);
    duasNotas(e.infoServTom.ideEstabObra.idePrestServ);
    ASSERT_TRUE(e.GerarXML());
    EXPECT_EQ(e.XML, kx::reinf::teste::kDeclaracaoReinf
        + QStringLiteral("<Reinf xmlns=\"http://www.reinf.esocial.gov.br/schemas/evtTomadorServicos/v2_01_02\">"
                         "<evtServTom id=\"ID1123456780000002024030514070900001\">")
        + QLatin1String(kIdeEvento)
        + QStringLiteral("<infoServTom><ideEstabObra><tpInscEstab>1</tpInscEstab><nrInscEstab>12345678000190</nrInscEstab>"
                         "<indObra>0</indObra><idePrestServ><cnpjPrestador>98765432000198</cnpjPrestador>"
                         "<vlrTotalBruto>1500,00</vlrTotalBruto><vlrTotalBaseRet>1500,00</vlrTotalBaseRet>"
                         "<vlrTotalRetPrinc>165,00</vlrTotalRetPrinc><indCPRB>0</indCPRB>")
        + QLatin1String(kDuasNotas)
        + QStringLiteral("</idePrestServ></ideEstabObra></infoServTom></evtServTom></Reinf>"));
    EXPECT_TRUE(e.Gerador.ListaDeAlertas.isEmpty()) << alertas(e).toStdString();
    confereSchema(e, QStringLiteral("evtServTom"), schevtTomadorServicos);
}

TEST_F(ServicosRetidosReinf, PrestadorPorInteiro)
{
    TR2020Collection lista(&reinf);
    TR2020CollectionItem &item = lista.Add();
    EXPECT_EQ(item.TipoEvento, teR2020);
    TevtServPrest &e = item.evtServPrest;
    prestador(e);
    duasNotas(e.infoServPrest.ideEstabPrest.ideTomador);
    ASSERT_TRUE(e.GerarXML());
    EXPECT_EQ(e.XML, kx::reinf::teste::kDeclaracaoReinf
        + QStringLiteral("<Reinf xmlns=\"http://www.reinf.esocial.gov.br/schemas/evtPrestadorServicos/v2_01_02\">"
                         "<evtServPrest id=\"ID1123456780000002024030514070900001\">")
        + QLatin1String(kIdeEvento)
        + QStringLiteral("<infoServPrest><ideEstabPrest><tpInscEstabPrest>1</tpInscEstabPrest>"
                         "<nrInscEstabPrest>12345678000190</nrInscEstabPrest><ideTomador><tpInscTomador>4</tpInscTomador>"
                         "<nrInscTomador>123456789012</nrInscTomador><indObra>1</indObra>"
                         "<vlrTotalBruto>1500,00</vlrTotalBruto><vlrTotalBaseRet>1500,00</vlrTotalBaseRet>"
                         "<vlrTotalRetPrinc>165,00</vlrTotalRetPrinc>")
        + QLatin1String(kDuasNotas)
        + QStringLiteral("</ideTomador></ideEstabPrest></infoServPrest></evtServPrest></Reinf>"));
    EXPECT_TRUE(e.Gerador.ListaDeAlertas.isEmpty()) << alertas(e).toStdString();
    confereSchema(e, QStringLiteral("evtServPrest"), schevtPrestadorServicos);
}

TEST_F(ServicosRetidosReinf, TotaisNotasEProcessos)
{
    // No invoices: the totals and indCPRB only; a zero optional total is
    // left out, a zero required one written as 0,00.
    TevtServTom semNotas(&reinf);
    tomador(semNotas);
    semNotas.infoServTom.ideEstabObra.idePrestServ.vlrTotalBruto = 1500.5;
    semNotas.infoServTom.ideEstabObra.idePrestServ.vlrTotalNRetPrinc = 2.675;
    semNotas.infoServTom.ideEstabObra.idePrestServ.indCPRB = TIndCPRB(1);
    ASSERT_TRUE(semNotas.GerarXML());
    EXPECT_TRUE(semNotas.XML.contains(QStringLiteral(
        "<cnpjPrestador>98765432000198</cnpjPrestador><vlrTotalBruto>1500,50</vlrTotalBruto><vlrTotalBaseRet>0,00</vlrTotalBaseRet>"
        "<vlrTotalRetPrinc>0,00</vlrTotalRetPrinc><vlrTotalNRetPrinc>2,68</vlrTotalNRetPrinc><indCPRB>1</indCPRB></idePrestServ>")))
        << semNotas.XML.toStdString();
    EXPECT_FALSE(semNotas.XML.contains(QStringLiteral("vlrTotalRetAdic")));

    // Ten kinds of service and a long remark: all written, with alerts.
    TevtServTom e(&reinf);
    tomador(e);
    TidePrestServ &prest = e.infoServTom.ideEstabObra.idePrestServ;
    TnfsCollectionItem &nf = prest.nfs.Add();
    nf.serie = QStringLiteral("1");
    nf.numDocto = QStringLiteral("7");
    nf.obs = QString(256, QLatin1Char('x'));
    for (int i = 0; i < 10; ++i)
        nf.infoTpServ.Add().tpServico = QStringLiteral("10000000%1").arg(i);
    prest.vlrTotalBruto = 1234567890123.45;
    TinfoProcRetPrCollectionItem &pr = prest.infoProcRetPr.Add();
    pr.tpProcRetPrinc = TTipoProcessoReinf(1);
    pr.nrProcRetPrinc = QStringLiteral("0001234");
    pr.valorPrinc = 10;
    TinfoProcRetAdCollectionItem &ad = prest.infoProcRetAd.Add();
    ad.nrProcRetAdic = QStringLiteral("0005678");
    ad.codSuspAdic = 42;
    ad.valorAdic = 3.5;
    ASSERT_TRUE(e.GerarXML());
    const QString a = alertas(e);
    EXPECT_EQ(e.XML.count(QStringLiteral("<infoTpServ>")), 10);
    EXPECT_TRUE(e.XML.contains(QStringLiteral("<obs>") + QString(256, QLatin1Char('x')) + QStringLiteral("</obs>")));
    EXPECT_TRUE(e.XML.contains(QStringLiteral("<dtEmissaoNF/><vlrBruto>0,00</vlrBruto>")));
    EXPECT_TRUE(e.XML.contains(QStringLiteral("<vlrTotalBruto>1234567890123,45</vlrTotalBruto>")));
    EXPECT_TRUE(e.XML.contains(QStringLiteral(
        "</nfs><infoProcRetPr><tpProcRetPrinc>2</tpProcRetPrinc><nrProcRetPrinc>0001234</nrProcRetPrinc>"
        "<valorPrinc>10,00</valorPrinc></infoProcRetPr><infoProcRetAd><tpProcRetAdic>1</tpProcRetAdic>"
        "<nrProcRetAdic>0005678</nrProcRetAdic><codSuspAdic>42</codSuspAdic><valorAdic>3,50</valorAdic></infoProcRetAd>"
        "</idePrestServ>"))) << e.XML.toStdString();
    EXPECT_TRUE(a.contains(QStringLiteral("/vlrTotalBruto() - Tamanho maior que o máximo permitido [1234567890123.45]"))) << a.toStdString();
    EXPECT_TRUE(a.contains(QStringLiteral("/obs() - Tamanho maior que o máximo permitido [")));
    EXPECT_TRUE(a.contains(QStringLiteral("/dtEmissaoNF() - Nenhum valor informado")));
    EXPECT_TRUE(a.contains(QStringLiteral("/infoTpServ(Lista de Informações sobre os tipos de serviços) - "
                                          "Número de ocorrências maior que o máximo permitido - Máximo 9.")))
        << a.toStdString();
    EXPECT_EQ(a.count(QStringLiteral("Número de ocorrências")), 1);
}

TEST_F(ServicosRetidosReinf, LimitesDasListas)
{
    TevtServPrest e(&reinf);
    prestador(e);
    TideTomador &tom = e.infoServPrest.ideEstabPrest.ideTomador;
    for (int i = 0; i < 1000; ++i)
        tom.nfs.Add().numDocto = QString::number(i + 1);
    for (int i = 0; i < 51; ++i) {
        tom.infoProcRetPr.Add().nrProcRetPrinc = QString::number(i + 1);
        tom.infoProcRetAd.Add().nrProcRetAdic = QString::number(i + 1);
    }
    ASSERT_TRUE(e.GerarXML());
    EXPECT_EQ(e.XML.count(QStringLiteral("<nfs>")), 1000);
    EXPECT_EQ(e.XML.count(QStringLiteral("<infoProcRetPr>")), 51);
    EXPECT_EQ(e.XML.count(QStringLiteral("<infoProcRetAd>")), 51);
    const QString a = alertas(e);
    EXPECT_TRUE(a.contains(QStringLiteral("/nfs(Lista de Notas Fiscais) - Número de ocorrências maior que o máximo permitido - Máximo 999.")));
    EXPECT_TRUE(a.contains(QStringLiteral("/infoProcRetPr(Lista de Processos) - Número de ocorrências maior que o máximo permitido - Máximo 50.")));
    EXPECT_TRUE(a.contains(QStringLiteral("/infoProcRetAd(Lista de Processos) - Número de ocorrências maior que o máximo permitido - Máximo 50.")));
    EXPECT_EQ(a.count(QStringLiteral("Número de ocorrências")), 3);
}

TEST_F(ServicosRetidosReinf, DiferencasEntreTomadorEPrestador)
{
    // A rectifying event names the receipt between indRetif and perApur.
    TevtServTom tom(&reinf);
    tomador(tom);
    tom.ideEvento.indRetif = irRetificacao;
    tom.ideEvento.nrRecibo = QStringLiteral("1.2.3");
    ASSERT_TRUE(tom.GerarXML());
    EXPECT_TRUE(tom.XML.contains(QStringLiteral("<ideEvento><indRetif>2</indRetif><nrRecibo>1.2.3</nrRecibo><perApur>2024-02</perApur>")));

    TevtServPrest prest(&reinf);
    prestador(prest);
    prest.ideEvento.indRetif = irRetificacao;
    prest.ideEvento.nrRecibo = QStringLiteral("4.5.6");
    ASSERT_TRUE(prest.GerarXML());
    EXPECT_TRUE(prest.XML.contains(QStringLiteral("<indRetif>2</indRetif><nrRecibo>4.5.6</nrRecibo><perApur>")));
    EXPECT_FALSE(prest.XML.contains(QStringLiteral("indCPRB")));
    EXPECT_FALSE(prest.XML.contains(QStringLiteral("tpInscEstab>")));
    EXPECT_TRUE(prest.XML.contains(QStringLiteral("<nrInscEstabPrest>12345678000190</nrInscEstabPrest><ideTomador>")));

    // The rates of 15, 20 and 25 years are gone from the layouts of 2.1.
    for (TVersaoReinf versao : {v1_05_00, v2_01_02}) {
        reinf.Configuracoes.Geral.VersaoDF = versao;
        TevtServTom e(&reinf);
        tomador(e);
        TinfoTpServCollectionItem &tp = e.infoServTom.ideEstabObra.idePrestServ.nfs.Add().infoTpServ.Add();
        tp.vlrServicos15 = 10;
        tp.vlrServicos25 = 30;
        tp.vlrAdicional = 5;
        ASSERT_TRUE(e.GerarXML());
        EXPECT_EQ(e.XML.contains(QStringLiteral("<vlrServicos15>10,00</vlrServicos15><vlrServicos25>30,00</vlrServicos25><vlrAdicional>5,00")),
                  versao == v1_05_00) << e.XML.toStdString();
        EXPECT_TRUE(e.XML.contains(QStringLiteral("<vlrAdicional>5,00</vlrAdicional>")));
    }
}
