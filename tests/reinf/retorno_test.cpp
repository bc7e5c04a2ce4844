#include "reinf/returns/RetornoLoteReinf.h"

#include "tests/support/TestPaths.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace kx::reinf;

namespace {

QString respostaReinf(const char *arquivo)
{
    QFile f(kx::test::fixturesDir() + QStringLiteral("/reinf/") + QLatin1String(arquivo));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

TEST(RetornoLoteReinf, Lote1xComTresOcorrencias)
{
    TRetEnvioLote r;
    r.Leitor.Arquivo = respostaReinf("retorno-lote-1x-ocorrencias.xml");
    ASSERT_FALSE(r.Leitor.Arquivo.isEmpty());
    EXPECT_TRUE(r.ReadXml());
    EXPECT_EQ(r.Id, QStringLiteral("ID1234"));
    EXPECT_EQ(r.ideTransmissor.IdTransmissor, QStringLiteral("12345678000190"));
    EXPECT_EQ(r.status.cdStatus, 1);
    EXPECT_EQ(r.status.descRetorno, QStringLiteral("Lote com erros"));
    ASSERT_EQ(r.status.ocorrencias.Count(), 3);
    const struct { int tipo; const char *local; int codigo; const char *descricao; } esperadas[] = {
        {1, "/Reinf/evento[1]", 101, "Primeiro erro"}, {2, "/Reinf/evento[2]", 202, "Aviso & nota"}, {1, "/Reinf/evento[3]", 303, "Terceiro"},
    };
    for (int i = 0; i < 3; ++i) {
        const TOcorrenciasCollectionItem &o = r.status.ocorrencias.Items(i);
        EXPECT_EQ(o.tipo, esperadas[i].tipo);
        EXPECT_EQ(o.localizacaoErroAviso, QLatin1String(esperadas[i].local));
        EXPECT_EQ(o.codigo, esperadas[i].codigo);
        EXPECT_EQ(o.descricao, QString::fromUtf8(esperadas[i].descricao));
    }
    EXPECT_EQ(r.retornoEventos.Count(), 0);
}

TEST(RetornoLoteReinf, Lote2xSoRecebidoECodigoInvalido)
{
    TRetEnvioLote r;
    r.Leitor.Arquivo = respostaReinf("retorno-lote-2x-recebido.xml");
    EXPECT_TRUE(r.ReadXml());
    EXPECT_EQ(r.ideContribuinte.tpInsc, insCNPJ);
    EXPECT_EQ(r.ideContribuinte.nrInsc, QStringLiteral("12345678"));
    EXPECT_EQ(r.status.cdStatus, 1);
    EXPECT_EQ(r.status.descRetorno, QStringLiteral("Lote recebido com sucesso."));
    ASSERT_EQ(r.status.ocorrencias.Count(), 1);
    EXPECT_EQ(r.status.ocorrencias.Items(0).codigo, 7);
    EXPECT_EQ(r.status.ocorrencias.Items(0).tipo, 2);
    EXPECT_EQ(r.status.ocorrencias.Items(0).localizacaoErroAviso, QStringLiteral("/Reinf"));
    EXPECT_EQ(r.dadosRecepcaoLote.dhRecepcao, QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    EXPECT_EQ(r.dadosRecepcaoLote.versaoAplicativoRecepcao, QStringLiteral("2.1.2"));
    EXPECT_EQ(r.dadosRecepcaoLote.protocoloEnvio, QStringLiteral("2.202403.1234567"));
    EXPECT_EQ(r.retornoEventos.Count(), 0);

    // A status code that is no number stops the reading where it stands.
    TRetEnvioLote invalido;
    invalido.Leitor.Arquivo = respostaReinf("retorno-lote-2x-codigo-invalido.xml");
    EXPECT_FALSE(invalido.ReadXml());
    EXPECT_EQ(invalido.ideContribuinte.tpInsc, insCPF);
    EXPECT_EQ(invalido.ideContribuinte.nrInsc, QStringLiteral("12345678909"));
    EXPECT_TRUE(invalido.status.descRetorno.isEmpty());
    EXPECT_TRUE(invalido.dadosRecepcaoLote.protocoloEnvio.isEmpty());

    // Without either root nothing is read, and that is no failure.
    TRetEnvioLote vazio;
    vazio.Leitor.Arquivo = QStringLiteral("<html>erro 502</html>");
    EXPECT_TRUE(vazio.ReadXml());
    EXPECT_EQ(vazio.status.cdStatus, 0);
}

TEST(RetornoLoteReinf, EventosComTotaisERetorno)
{
    TRetEnvioLote r;
    r.Leitor.Arquivo = respostaReinf("retorno-lote-2x-eventos.xml");
    EXPECT_TRUE(r.ReadXml());
    EXPECT_EQ(r.status.cdStatus, 2);
    ASSERT_EQ(r.retornoEventos.Count(), 2);

    const TeventoCollectionItem &total = r.retornoEventos.Items(0);
    EXPECT_EQ(total.Id, QStringLiteral("ID1123456780000002024030514070900010"));
    EXPECT_TRUE(total.XML.trimmed().startsWith(QStringLiteral("<Reinf xmlns=\"http://www.reinf.esocial.gov.br/schemas/evt5001")));
    EXPECT_TRUE(total.XML.trimmed().endsWith(QStringLiteral("</Reinf>")));
    const TEvtTotal &t = total.evtTotal;
    EXPECT_EQ(t.Id, QStringLiteral("ID5001"));
    EXPECT_EQ(t.ideEvento.perApur, QStringLiteral("2024-02"));
    EXPECT_EQ(t.ideContri.nrInsc, QStringLiteral("12345678"));
    EXPECT_EQ(t.ideStatus.descRetorno, QStringLiteral("SUCESSO"));
    ASSERT_EQ(t.ideStatus.regOcorrs.Count(), 1);
    EXPECT_EQ(t.ideStatus.regOcorrs.Items(0).tpOcorr, 2);
    EXPECT_EQ(t.ideStatus.regOcorrs.Items(0).codResp, QStringLiteral("MS1"));
    EXPECT_EQ(t.infoRecEv.nrProtEntr, QStringLiteral("9.8.7"));
    EXPECT_EQ(t.infoRecEv.dhProcess, QDateTime(QDate(2024, 3, 5), QTime(14, 8)));
    EXPECT_FALSE(t.infoRecEv.dhRecepcao.isValid());
    EXPECT_EQ(t.infoRecEv.hash, QStringLiteral("abc="));
    EXPECT_EQ(t.infoTotal.nrRecArqBase, QStringLiteral("1.2.3"));
    // Two providers: the first is kept. Comma and point read alike; absent is 0.
    EXPECT_EQ(t.infoTotal.RTom.cnpjPrestador, QStringLiteral("98765432000198"));
    EXPECT_DOUBLE_EQ(t.infoTotal.RTom.vlrTotalBaseRet, 1500.50);
    EXPECT_DOUBLE_EQ(t.infoTotal.RTom.vlrTotalRetPrinc, 165.06);
    EXPECT_DOUBLE_EQ(t.infoTotal.RTom.vlrTotalRetAdic, 0);
    ASSERT_EQ(t.infoTotal.RTom.infoCRTom.Count(), 1);
    EXPECT_EQ(t.infoTotal.RTom.infoCRTom.Items(0).CRTom, QStringLiteral("116201"));
    EXPECT_DOUBLE_EQ(t.infoTotal.RTom.infoCRTom.Items(0).VlrCRTom, 165.06);
    ASSERT_EQ(t.infoTotal.RComl.Count(), 2);
    EXPECT_DOUBLE_EQ(t.infoTotal.RComl.Items(0).vlrCPApur, t.infoTotal.RComl.Items(1).vlrCPApur);
    EXPECT_DOUBLE_EQ(t.infoTotal.RComl.Items(1).vlrCPApur, 1500.50);
    EXPECT_EQ(t.infoTotal.RComl.Items(1).CRComl, QStringLiteral("B"));
    EXPECT_TRUE(t.infoTotal.RPrest.nrInscTomador.isEmpty());
    EXPECT_TRUE(total.evtRet.Id.isEmpty());

    // An evtRet fills only the event's R-9005 return.
    const TeventoCollectionItem &ret = r.retornoEventos.Items(1);
    EXPECT_EQ(ret.Id, QStringLiteral("ID1123456780000002024030514070900011"));
    EXPECT_EQ(ret.evtRet.Id, QStringLiteral("ID9005"));
    EXPECT_EQ(ret.evtRet.infoRecEv.nrProtLote, QStringLiteral("7.7.7"));
    EXPECT_EQ(ret.evtRet.ideStatus.descRetorno, QStringLiteral("SUCESSO"));
    EXPECT_TRUE(ret.evtTotal.Id.isEmpty());
    EXPECT_TRUE(ret.evtTotal.infoTotal.nrRecArqBase.isEmpty());
}

TEST(RetornoLoteReinf, IdDoEventoComoOLeiauteNomeia)
{
    // The layout's attribute is Id; the returned R-9001 inside has its own
    // lower-case id, which is not the sent event's.
    TRetEnvioLote r;
    r.Leitor.Arquivo = QStringLiteral(
        "<Reinf><retornoLoteEventosAssincrono><status><cdResposta>2</cdResposta></status><retornoEventos>"
        "<evento Id=\"ID1112223330000002024030514070900001\"><retornoEvento><Reinf><evtTotal id=\"IDR1\">"
        "<ideRecRetorno><ideStatus><cdRetorno>0</cdRetorno><descRetorno>SUCESSO</descRetorno></ideStatus>"
        "</ideRecRetorno><infoRecEv><nrRecArqBase>1.1.1</nrRecArqBase></infoRecEv></evtTotal></Reinf>"
        "</retornoEvento></evento></retornoEventos></retornoLoteEventosAssincrono></Reinf>");
    EXPECT_TRUE(r.ReadXml());
    ASSERT_EQ(r.retornoEventos.Count(), 1);
    EXPECT_EQ(r.retornoEventos.Items(0).Id, QStringLiteral("ID1112223330000002024030514070900001"));
    EXPECT_EQ(r.retornoEventos.Items(0).evtTotal.Id, QStringLiteral("IDR1"));
    EXPECT_EQ(r.retornoEventos.Items(0).evtTotal.infoRecEv.nrRecArqBase, QStringLiteral("1.1.1"));
}

TEST(RetornoR9005, PeriodosECodigos)
{
    TevtRet r;
    r.Leitor.Arquivo = respostaReinf("retorno-r9005-periodos.xml");
    EXPECT_TRUE(r.ReadXml());
    EXPECT_EQ(r.XML, r.Leitor.Arquivo);
    EXPECT_EQ(r.Id, QStringLiteral("ID9005A"));
    EXPECT_EQ(r.infoRecEv.dhRecepcao, QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    const TideEstab &e = r.infoTotal.ideEstab;
    EXPECT_EQ(e.nrInsc, QStringLiteral("12345678000190"));
    EXPECT_EQ(e.nmBenef, QStringLiteral("Prestadora"));
    ASSERT_EQ(e.totApurMen.Count(), 2);
    EXPECT_EQ(e.totApurMen.Items(0).CR, QStringLiteral("116201"));
    EXPECT_EQ(e.totApurMen.Items(0).natRend, QStringLiteral("17001"));
    EXPECT_DOUBLE_EQ(e.totApurMen.Items(0).vlrBaseCR, 1500.50);
    // Found directly in the item or under its totApurTribMen.
    EXPECT_DOUBLE_EQ(e.totApurMen.Items(0).totApurTrib.vlrCRInf, 165.06);
    EXPECT_DOUBLE_EQ(e.totApurMen.Items(1).totApurTrib.vlrCRInf, 30.00);
    EXPECT_DOUBLE_EQ(e.totApurMen.Items(1).totApurTrib.vlrCRCalc, 30.00);
    ASSERT_EQ(e.totApurQui.Count(), 2);
    EXPECT_EQ(int(e.totApurQui.Items(0).perApurQui), 1);
    EXPECT_EQ(int(e.totApurQui.Items(1).perApurQui), 0);
    EXPECT_EQ(e.totApurDec.Count(), 0);
    EXPECT_EQ(e.totApurSem.Count(), 0);
    ASSERT_EQ(e.totApurDia.Count(), 1);
    EXPECT_EQ(e.totApurDia.Items(0).perApurDia, QStringLiteral("15"));
    EXPECT_DOUBLE_EQ(e.totApurDia.Items(0).totApurTrib.vlrCRSuspCalc, 0.47);

    TevtRet semEstab;
    semEstab.Leitor.Arquivo = QStringLiteral("<evtRet id=\"X\"><infoTotal><nrRecArqBase>1</nrRecArqBase></infoTotal></evtRet>");
    EXPECT_TRUE(semEstab.ReadXml());
    EXPECT_EQ(semEstab.infoTotal.nrRecArqBase, QStringLiteral("1"));
    EXPECT_EQ(semEstab.infoTotal.ideEstab.totApurMen.Count() + semEstab.infoTotal.ideEstab.totApurDia.Count(), 0);

    // A date that is no date ends the reading, keeping what came before.
    TevtRet dataRuim;
    dataRuim.Leitor.Arquivo = QStringLiteral("<evtRet id=\"Y\"><infoRecEv><nrRecArqBase>9</nrRecArqBase>"
                                             "<dhProcess>ontem</dhProcess></infoRecEv></evtRet>");
    EXPECT_FALSE(dataRuim.ReadXml());
    EXPECT_EQ(dataRuim.Id, QStringLiteral("Y"));
}
