#include "reinf/component/LoteReinf.h"

#include "tests/reinf/ReinfTeste.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace kx::reinf;

namespace kx::reinf::teste {

class ContainerReinf : public kx::reinf::teste::EventoReinfTeste
{
protected:
    void SetUp() override
    {
        EventoReinfTeste::SetUp();
        reinf.Configuracoes.Geral.IdContribuinte = QStringLiteral("12345678000190");
        reinf.Configuracoes.Arquivos.setPathSalvar(pasta.path());
    }

    // One R-1000 and two R-2010, the R-2010 added first.
    void tresEventos()
    {
        for (int i = 0; i < 2; ++i) {
            TevtServTom &e = reinf.Events.EventLists.R2010.Add().evtServTom;
            identifica(e, "2024-02");
            e.Sequencial = 10 + i;
            e.infoServTom.ideEstabObra.nrInscEstab = QStringLiteral("12345678000190");
            e.infoServTom.ideEstabObra.idePrestServ.cnpjPrestador = i == 0 ? QStringLiteral("98765432000198")
                                                                           : QStringLiteral("11222333000181");
            TnfsCollectionItem &nf = e.infoServTom.ideEstabObra.idePrestServ.nfs.Add();
            nf.serie = QStringLiteral("1");
            nf.numDocto = QString::number(101 + i);
            nf.dtEmissaoNF = QDate(2024, 2, 10);
            nf.vlrBruto = 1000;
            nf.infoTpServ.Add().tpServico = QStringLiteral("100000003");
        }
        TevtInfoContri &r1000 = reinf.Events.EventLists.R1000.Add().evtInfoContri;
        identifica(r1000);
        r1000.Sequencial = 1;
        r1000.infoContri.idePeriodo.iniValid = QStringLiteral("2024-01");
        r1000.infoContri.infoCadastro().contato.nmCtt = QStringLiteral("Maria Souza");
        r1000.infoContri.infoCadastro().contato.cpfCtt = QStringLiteral("12345678909");
    }

    static QByteArray le(const QString &arquivo)
    {
        QFile f(arquivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir pasta;
};

} // namespace kx::reinf::teste

using kx::reinf::teste::ContainerReinf;

namespace {

const char *const kIdR1000 = "ID1123456780000002024030514070900001";
const char *const kIdR2010a = "ID1123456780000002024030514070900010";
const char *const kIdR2010b = "ID1123456780000002024030514070900011";

} // namespace

TEST_F(ContainerReinf, OrdemArquivosELote)
{
    tresEventos();
    EXPECT_EQ(reinf.Events.EventLists.Count(), 3);
    reinf.Events.GenerateSignValidate();
    reinf.Events.SaveAll();

    const QString base = QDir(pasta.path()).filePath(QStringLiteral("%1-%2-%3"));
    const struct { TTipoEventoReinf tipo; const char *id; const char *codigo; int posicao; } gerados[] = {
        {teR1000, kIdR1000, "R-1000", 0}, {teR2010, kIdR2010a, "R-2010", 0}, {teR2010, kIdR2010b, "R-2010", 1},
    };
    ASSERT_EQ(reinf.Events.Generated.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        const TGeradosCollectionItem &g = reinf.Events.Generated.Items(i);
        const QString digitos = QLatin1String(gerados[i].id).mid(2);
        EXPECT_EQ(g.EventKind, gerados[i].tipo);
        EXPECT_EQ(g.EventDigits, digitos);
        EXPECT_EQ(g.FileName, base.arg(digitos, QLatin1String(gerados[i].codigo)).arg(gerados[i].posicao));
        EXPECT_EQ(le(g.FileName + QStringLiteral(".xml")), g.XmlText.toUtf8() + "\r\n");
        EXPECT_EQ(kx::test::verificaAssinaturaXml(g.XmlText.toUtf8(), cert), QString()) << g.FileName.toStdString();
    }

    // A second save of one event leaves one file noted.
    reinf.Events.EventLists.R1000.Clear();
    reinf.Events.EventLists.R2010.Clear();
    TevtFechaEvPer &fecha = reinf.Events.EventLists.R2099.Add().evtFechaEvPer;
    identifica(fecha, "2024-02");
    fecha.Sequencial = 5;
    reinf.Events.GenerateSignValidate();
    reinf.Events.SaveAll();
    ASSERT_EQ(reinf.Events.Generated.Count(), 1);
    EXPECT_EQ(reinf.Events.Generated.Items(0).EventKind, teR2099);
    reinf.Events.ClearAll();
    EXPECT_EQ(reinf.Events.EventLists.Count(), 0);
    EXPECT_EQ(reinf.Events.Generated.Count(), 0);
}

TEST_F(ContainerReinf, LotePorInteiroECadaAssinaturaValeDentroDele)
{
    tresEventos();
    reinf.Events.GenerateSignValidate();
    TLoteEventos lote(&reinf);
    lote.BuildLotXml();
    ASSERT_EQ(lote.Count(), 3);
    QByteArray esperado = "<Reinf xmlns=\"http://www.reinf.esocial.gov.br/schemas/envioLoteEventosAssincrono/v1_00_00\">"
                          "<envioLoteEventos><ideContribuinte><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideContribuinte>"
                          "<eventos>";
    const TReinfEvento *eventos[] = {&reinf.Events.EventLists.R1000.Items(0).evtInfoContri,
                                     &reinf.Events.EventLists.R2010.Items(0).evtServTom,
                                     &reinf.Events.EventLists.R2010.Items(1).evtServTom};
    const char *ids[] = {kIdR1000, kIdR2010a, kIdR2010b};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(lote.Items(i).EventId(), QLatin1String(ids[i]));
        esperado += "<evento Id=\"" + QByteArray(ids[i]) + "\"> " + eventos[i]->XML.toUtf8() + "</evento>";
    }
    esperado += "</eventos></envioLoteEventos></Reinf>";
    EXPECT_EQ(lote.XmlText, esperado);

    // Each event cut out of the batch still carries a valid signature.
    qsizetype de = 0;
    for (int i = 0; i < 3; ++i) {
        const qsizetype inicio = lote.XmlText.indexOf("<Reinf xmlns=\"http://www.reinf.esocial.gov.br/schemas/evt", de);
        const qsizetype fim = lote.XmlText.indexOf("</Reinf>", inicio) + 8;
        ASSERT_GT(inicio, 0);
        EXPECT_EQ(kx::test::verificaAssinaturaXml(lote.XmlText.mid(inicio, fim - inicio), cert), QString()) << i;
        de = fim;
    }
}

TEST_F(ContainerReinf, FormasDoLotePorVersaoEContribuinte)
{
    TLoteEventos lote(&reinf);
    lote.BuildLotXml();
    EXPECT_EQ(lote.Count(), 0);
    EXPECT_EQ(lote.XmlText, QByteArray("<Reinf xmlns=\"http://www.reinf.esocial.gov.br/schemas/envioLoteEventosAssincrono/v1_00_00\">"
                                       "<envioLoteEventos><ideContribuinte><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc>"
                                       "</ideContribuinte><eventos></eventos></envioLoteEventos></Reinf>"));

    reinf.Configuracoes.Geral.IdContribuinte = QStringLiteral("12345678909");
    lote.BuildLotXml();
    EXPECT_TRUE(lote.XmlText.contains("<ideContribuinte><tpInsc>2</tpInsc><nrInsc>12345678909</nrInsc></ideContribuinte>"));

    reinf.Configuracoes.Geral.VersaoDF = v1_05_01;
    TevtReabreEvPer &e = reinf.Events.EventLists.R2098.Add().evtReabreEvPer;
    identifica(e, "2024-02");
    ASSERT_TRUE(e.GerarXML());
    lote.BuildLotXml();
    EXPECT_EQ(lote.XmlText, "<Reinf xmlns=\"http://www.reinf.esocial.gov.br/schemas/envioLoteEventos/v1_05_01\"><loteEventos>"
                            "<evento id=\"ID1123456780000002024030514070900001\"> "
                            + e.XML.mid(kx::reinf::teste::kDeclaracaoReinf.size()).toUtf8()
                            + "</evento></loteEventos></Reinf>");
}

TEST_F(ContainerReinf, DocumentosDeUmTexto)
{
    TLoteEventos lote(&reinf);
    EXPECT_FALSE(lote.AddFromText(QStringLiteral("nada aqui")));
    EXPECT_TRUE(lote.AddFromText(QStringLiteral("<Reinf><a id=\"ID1\"/></Reinf>  <Reinf><b/></Reinf> sobra")));
    ASSERT_EQ(lote.Count(), 2);
    EXPECT_EQ(lote.Items(0).XmlText, QStringLiteral("<Reinf><a id=\"ID1\"/></Reinf>"));
    EXPECT_EQ(lote.Items(1).XmlText, QStringLiteral("<Reinf><b/></Reinf>"));
    EXPECT_EQ(lote.Items(0).EventId(), QStringLiteral("ID1"));
    EXPECT_EQ(lote.Items(1).EventId(), QString());
}

TEST_F(ContainerReinf, FalhaParaOPassoSemTirarNada)
{
    tresEventos();
    // The second event in order lacks its period: the schema refuses it.
    reinf.Events.EventLists.R2010.Items(0).evtServTom.ideEvento.perApur.clear();
    reinf.Events.GenerateXml();
    reinf.Events.SignXml();
    EXPECT_THROW(reinf.Events.ValidateXml(), EKdxReinfException);
    EXPECT_EQ(reinf.Events.EventLists.Count(), 3);
    // The first was checked; the third never was.
    EXPECT_TRUE(reinf.Events.EventLists.R1000.Items(0).evtInfoContri.MensagemValidacao.isEmpty());
    EXPECT_FALSE(reinf.Events.EventLists.R2010.Items(0).evtServTom.MensagemValidacao.isEmpty());

    reinf.Events.EventLists.R2010.Items(1).evtServTom.Id.clear();
    reinf.Configuracoes.Geral.SSLCryptLib = cryNone;
    EXPECT_THROW(reinf.Events.SignXml(), EKdxReinfException);
    EXPECT_EQ(reinf.Events.EventLists.Count(), 3);
}

TEST_F(ContainerReinf, EventoAcentuadoAssinadoValeDentroDoLote)
{
    // A signed text from outside the writer may keep its accents; the batch
    // encodes once, so its signature still holds inside.
    TevtReabreEvPer &e = reinf.Events.EventLists.R2098.Add().evtReabreEvPer;
    identifica(e, "2024-02");
    ASSERT_TRUE(e.GerarXML());
    const QString acentuado = QString(e.XML).replace(QStringLiteral("Kordex 1.0"), QStringLiteral("Kordex São João"));
    e.LoadXml(e.Sign(acentuado, QStringLiteral("evtReabreEvPer")));
    ASSERT_TRUE(e.XML.contains(QStringLiteral("São João")));
    TLoteEventos lote(&reinf);
    lote.BuildLotXml();
    ASSERT_TRUE(lote.XmlText.contains("Kordex S\xc3\xa3o Jo\xc3\xa3o"));
    const qsizetype inicio = lote.XmlText.indexOf("<Reinf xmlns=\"http://www.reinf.esocial.gov.br/schemas/evtReabreEvPer");
    const qsizetype fim = lote.XmlText.indexOf("</Reinf>", inicio) + 8;
    ASSERT_GT(inicio, 0);
    EXPECT_EQ(kx::test::verificaAssinaturaXml(lote.XmlText.mid(inicio, fim - inicio), cert), QString());
}
