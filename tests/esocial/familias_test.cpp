#include "esocial/component/KdxeSocial.h"
#include "esocial/component/LoteEventoseSocial.h"
#include "platform/sys/Clock.h"

#include "tests/esocial/apoio_esocial.h"
#include "tests/esocial/eventos_exemplo.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

using namespace kx::esocial;

namespace teste_familias {

const QDateTime kMomento(QDate(2024, 3, 18), QTime(14, 30, 0));

// "ID", CNPJ type, the root padded to 14, the moment and the sequence.
QString idDoExemplo(int sequencial)
{
    return QStringLiteral("ID1") + QStringLiteral("12345678").leftJustified(14, QLatin1Char('0'))
           + kMomento.toString(QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral("%1").arg(sequencial, 5, 10, QLatin1Char('0'));
}

QByteArray conteudo(const QString &arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The employer 12.345.678/0001-90 transmitting itself, restricted
// production, the official schemas, event files under a temporary folder.
class FamiliaseSocial : public ::testing::Test
{
protected:
    FamiliaseSocial() : relogio(kMomento)
    {
        TConfiguracoeseSocial &c = comp.Configuracoes;
        c.Geral.VersaoDF = veS01_02_00;
        c.Geral.IdEmpregador = teste::kCnpjExemplo;
        c.Geral.IdTransmissor = teste::kCnpjExemplo;
        c.Arquivos.setPathSchemas(kx::test::fixturesDir() + QStringLiteral("/esocial/schemas"));
        c.Arquivos.PatheSocial = pasta.path() + QStringLiteral("/eSocial");
        teste::usaCertificado(comp, cert);
    }

    TEventos &eventos() { return comp.Eventos; }

    // One event of each family, added from the last family to the first.
    void quatroEventos()
    {
        teste::exemploRemuneracao(eventos().Periodicos.S1200.Add().evtRemun, 4, QStringLiteral("12345678909"),
                                  QStringLiteral("000123"), 2);
        teste::exemploAdmissao(eventos().NaoPeriodicos.S2200.Add().evtAdmissao, 3);
        teste::exemploRubrica(eventos().Tabelas.S1010.Add().evtTabRubrica, 2);
        teste::exemploEmpregador(eventos().Iniciais.S1000.Add().evtInfoEmpregador, 1);
    }

    QString pastaDatada() const { return pasta.path() + QStringLiteral("/eSocial/12345678000190/202403"); }

    // The text between "<evento Id=...> " and "</evento>" of the n-th entry.
    static QByteArray eventoDoLote(const QByteArray &lote, int n)
    {
        qsizetype de = 0;
        for (int i = 0; i <= n; ++i) {
            de = lote.indexOf("<evento Id=", de);
            if (de < 0)
                return QByteArray();
            de = lote.indexOf("> ", de) + 2;
        }
        return lote.mid(de, lote.indexOf("</evento>", de) - de);
    }

    kx::clock::FixedClock relogio;
    QTemporaryDir pasta;
    kx::test::CertificadoTeste cert;
    TKdxeSocial comp;
};

TEST_F(FamiliaseSocial, SemEventosNadaAconteceMasAPastaDatadaExiste)
{
    comp.Configuracoes.Arquivos.SepararPorCNPJ = true;
    comp.Configuracoes.Arquivos.SepararPorMes = true;
    comp.Configuracoes.Geral.IdEmpregador = QStringLiteral("12.345.678/0001-90");
    EXPECT_NO_THROW(eventos().GenerateSignValidate());
    EXPECT_NO_THROW(eventos().SaveAll());
    EXPECT_TRUE(QFileInfo(pastaDatada()).isDir());
    EXPECT_EQ(eventos().Gerados.Count(), 0);
    EXPECT_TRUE(QDir(pastaDatada()).entryList(QDir::Files).isEmpty());
    for (TFamiliaeSocial *f : eventos().Familias())
        EXPECT_EQ(f->Count(), 0);
}

TEST_F(FamiliaseSocial, ArquivosELoteNaOrdemDasFamilias)
{
    quatroEventos();
    EXPECT_EQ(eventos().Iniciais.Count() + eventos().Tabelas.Count() + eventos().NaoPeriodicos.Count()
                  + eventos().Periodicos.Count(),
              4);
    eventos().GenerateSignValidate();
    eventos().SaveAll();

    const struct {
        TTipoEvento tipo;
        const char *codigo;
        int sequencial;
    } esperados[] = {{teS1000, "S-1000", 1}, {teS1010, "S-1010", 2}, {teS2200, "S-2200", 3}, {teS1200, "S-1200", 4}};
    ASSERT_EQ(eventos().Gerados.Count(), 4);
    for (int i = 0; i < 4; ++i) {
        const TGeradosCollectionItem &g = eventos().Gerados.Items(i);
        const QString digitos = idDoExemplo(esperados[i].sequencial).mid(2);
        EXPECT_EQ(g.TipoEvento, esperados[i].tipo) << i;
        EXPECT_EQ(g.IdDigitos, digitos);
        EXPECT_EQ(g.NomeArquivo, pasta.path() + QStringLiteral("/eSocial/") + digitos + QLatin1Char('-')
                                     + QLatin1String(esperados[i].codigo) + QStringLiteral("-0"));
        EXPECT_EQ(conteudo(g.NomeArquivo + QStringLiteral(".xml")), g.Xml.toUtf8() + "\r\n");
        EXPECT_EQ(kx::test::verificaAssinaturaXml(g.Xml.toUtf8(), cert), QString()) << esperados[i].codigo;
    }

    // The lot collects them in the same order.
    TLoteEventos lote(&comp);
    lote.CollectEvents();
    ASSERT_EQ(lote.Count(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(lote.Items(i).TipoEvento, esperados[i].tipo) << i;
        EXPECT_EQ(lote.Items(i).EventId(), idDoExemplo(esperados[i].sequencial));
    }
}

TEST_F(FamiliaseSocial, DoisEventosDeUmIdDiferemPelaPosicao)
{
    for (int i = 0; i < 2; ++i) {
        TEvtAdmissao &e = eventos().NaoPeriodicos.S2200.Add().evtAdmissao;
        teste::exemploAdmissao(e, 7);
        e.Id = idDoExemplo(7);
    }
    eventos().GenerateSignValidate();
    eventos().SaveAll();
    const QString base = pasta.path() + QStringLiteral("/eSocial/") + idDoExemplo(7).mid(2) + QStringLiteral("-S-2200-");
    ASSERT_EQ(eventos().Gerados.Count(), 2);
    EXPECT_EQ(eventos().Gerados.Items(0).NomeArquivo, base + QLatin1Char('0'));
    EXPECT_EQ(eventos().Gerados.Items(1).NomeArquivo, base + QLatin1Char('1'));
    EXPECT_TRUE(QFile::exists(base + QStringLiteral("0.xml")));
    EXPECT_TRUE(QFile::exists(base + QStringLiteral("1.xml")));
}

TEST_F(FamiliaseSocial, FalhaDeSchemaParaOPassoNoTerceiroEvento)
{
    // Five in order: S-1000, S-1010, S-2200 with a CPF of three digits, and
    // two S-1200 just as wrong; only the third may be checked and refused.
    quatroEventos();
    eventos().NaoPeriodicos.S2200.Items(0).evtAdmissao.trabalhador().cpfTrab = QStringLiteral("123");
    eventos().Periodicos.S1200.Items(0).evtRemun.ideTrabalhador().cpfTrab = QStringLiteral("1");
    teste::exemploRemuneracao(eventos().Periodicos.S1200.Add().evtRemun, 5, QStringLiteral("2"), QStringLiteral("9"), 1);
    eventos().Generate();
    eventos().Sign();
    try {
        eventos().Validate();
        FAIL() << "o terceiro evento passou no schema";
    } catch (const EKdxeSocialException &e) {
        EXPECT_TRUE(e.mensagem().startsWith(
            QStringLiteral("Falha na validação dos dados do evento: evtAdmissao-v_S_01_02_00\r\n\r\n")))
            << e.mensagem().toStdString();
    }
    EXPECT_TRUE(eventos().Iniciais.S1000.Items(0).evtInfoEmpregador.ValidationError.isEmpty());
    EXPECT_TRUE(eventos().Tabelas.S1010.Items(0).evtTabRubrica.ValidationError.isEmpty());
    EXPECT_TRUE(eventos().Tabelas.S1010.Items(0).evtTabRubrica.Xml.contains(QLatin1String("<Signature")));
    EXPECT_FALSE(eventos().NaoPeriodicos.S2200.Items(0).evtAdmissao.ValidationError.isEmpty());
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(eventos().Periodicos.S1200.Items(i).evtRemun.ValidationError.isEmpty()) << i;

    // Saving stops at the first file it cannot write (a folder holds the
    // first S-1200's name), with what came before it noted.
    ASSERT_TRUE(QDir().mkpath(pasta.path() + QStringLiteral("/eSocial/") + idDoExemplo(4).mid(2)
                              + QStringLiteral("-S-1200-0.xml")));
    EXPECT_THROW(eventos().SaveAll(), EKdxeSocialException);
    EXPECT_EQ(eventos().Gerados.Count(), 3);
    EXPECT_EQ(eventos().Gerados.Items(2).TipoEvento, teS2200);
}

TEST_F(FamiliaseSocial, SalvarDuasVezesEDepoisLimpar)
{
    quatroEventos();
    eventos().GenerateSignValidate();
    eventos().SaveAll();
    ASSERT_EQ(eventos().Gerados.Count(), 4);
    const QString primeiraAdmissao = eventos().Gerados.Items(2).NomeArquivo + QStringLiteral(".xml");

    eventos().NaoPeriodicos.S2200.Clear();
    eventos().Periodicos.S1200.Clear();
    eventos().SaveAll();
    ASSERT_EQ(eventos().Gerados.Count(), 2);
    EXPECT_EQ(eventos().Gerados.Items(0).TipoEvento, teS1000);
    EXPECT_EQ(eventos().Gerados.Items(1).TipoEvento, teS1010);
    EXPECT_TRUE(QFile::exists(primeiraAdmissao));

    const QString rubrica = eventos().Gerados.Items(1).NomeArquivo + QStringLiteral(".xml");
    eventos().ClearAll();
    EXPECT_EQ(eventos().Gerados.Count(), 0);
    for (TFamiliaeSocial *f : eventos().Familias())
        EXPECT_EQ(f->Count(), 0);
    EXPECT_TRUE(QFile::exists(primeiraAdmissao));
    EXPECT_TRUE(QFile::exists(rubrica));
}

TEST_F(FamiliaseSocial, MembrosCobremCadaTipoUmaVezNaOrdemDasFamilias)
{
    // The table walks the families in order and names each kind once, its
    // root and schema those the layout gives the kind.
    int familiaAnterior = famIniciais;
    QSet<int> tipos;
    for (const TMembroFamilia &m : MembrosDasFamilias()) {
        EXPECT_GE(int(m.Familia), familiaAnterior) << TipoEventoParaTexto(m.TipoEvento).toStdString();
        familiaAnterior = m.Familia;
        EXPECT_FALSE(tipos.contains(m.TipoEvento)) << TipoEventoParaTexto(m.TipoEvento).toStdString();
        tipos.insert(m.TipoEvento);
        // The kinds the S-1 layouts dropped by the last 02 layout.
        const TVersaoeSocial versao = TipoEventoExisteNaVersao(m.TipoEvento, veS01_02_00) ? veS01_02_00 : ve02_05_00;
        EXPECT_EQ(QLatin1String(m.Raiz), TipoEventoParaNomeEvento(m.TipoEvento, versao));
        EXPECT_EQ(m.Schema, TipoEventoParaSchema(m.TipoEvento, versao));
    }
    const struct {
        TTipoEvento tipo;
        int grupo;
    } grupos[] = {{teS1000, 1}, {teS1005, 1}, {teS1010, 1}, {teS1060, 1}, {teS2190, 2}, {teS2299, 2}, {teS2300, 2}, {teS2306, 2}, {teS2399, 2},
                  {teS3000, 2}, {teS1200, 3}, {teS1210, 3}, {teS1280, 3}, {teS1298, 3}, {teS1299, 3}, {teS1300, 3}, {teS1035, 0}, {teS5001, 0}, {teNaoIdentificado, 0}};
    for (const auto &g : grupos)
        EXPECT_EQ(GrupoDoTipoEvento(g.tipo), g.grupo) << TipoEventoParaTexto(g.tipo).toStdString();
}

// ---- lot ----

class LoteEventoseSocial : public FamiliaseSocial
{
protected:
    // The S-1000 signed and in its list.
    const TevtInfoEmpregador &umEmpregador()
    {
        TevtInfoEmpregador &e = eventos().Iniciais.S1000.Add().evtInfoEmpregador;
        teste::exemploEmpregador(e, 1);
        eventos().GenerateSignValidate();
        return e;
    }

    QByteArray lote(quint8 grupo)
    {
        TLoteEventos l(&comp);
        l.IdentificaPelasConfiguracoes(comp.Configuracoes.Geral);
        l.BuildLotXml(grupo);
        return l.Xml;
    }

    static QString refusa(const std::function<void()> &passo)
    {
        try {
            passo();
        } catch (const EKdxeSocialException &e) {
            return e.mensagem();
        }
        return QString();
    }
};

TEST_F(LoteEventoseSocial, DocumentoPorInteiroConformeOEmpregador)
{
    const TevtInfoEmpregador &e = umEmpregador();
    ASSERT_TRUE(e.Xml.startsWith(QLatin1String("<eSocial xmlns=")));
    const QByteArray evento = "<evento Id=\"" + idDoExemplo(1).toLatin1() + "\"> " + e.Xml.toUtf8() + "</evento>";
    comp.Configuracoes.Geral.IdTransmissor = QStringLiteral("12345678909");

    // The root of a private company's CNPJ; the whole number of a federal
    // body and of a person; the transmitter always whole.
    const struct {
        TEmpregador tipo;
        const char *documento;
        const char *ideEmpregador;
    } casos[] = {
        {tePessoaJuridica, "12345678000190", "<tpInsc>1</tpInsc><nrInsc>12345678</nrInsc>"},
        {teOrgaoPublicoExecutivoFederal, "12345678000190", "<tpInsc>1</tpInsc><nrInsc>12345678000190</nrInsc>"},
        {teOrgaoPublicoJudiciarioFederal, "12.345.678/0001-90", "<tpInsc>1</tpInsc><nrInsc>12345678000190</nrInsc>"},
        {teOrgaoPublico, "12345678000190", "<tpInsc>1</tpInsc><nrInsc>12345678</nrInsc>"},
        {tePessoaFisica, "98765432100", "<tpInsc>2</tpInsc><nrInsc>98765432100</nrInsc>"},
        {tePessoaJuridica, "98765432100", "<tpInsc>1</tpInsc><nrInsc>98765432</nrInsc>"},
    };
    for (const auto &c : casos) {
        comp.Configuracoes.Geral.TipoEmpregador = c.tipo;
        comp.Configuracoes.Geral.IdEmpregador = QLatin1String(c.documento);
        QByteArray obtido;
        ASSERT_NO_THROW(obtido = lote(1)) << c.documento;
        EXPECT_EQ(obtido, "<eSocial xmlns=\"http://www.esocial.gov.br/schema/lote/eventos/envio/v1_1_1\">"
                          "<envioLoteEventos grupo=\"1\"><ideEmpregador>"
                              + QByteArray(c.ideEmpregador)
                              + "</ideEmpregador><ideTransmissor><tpInsc>2</tpInsc><nrInsc>12345678909</nrInsc>"
                                "</ideTransmissor><eventos>"
                              + evento + "</eventos></envioLoteEventos></eSocial>")
            << c.documento;
    }
}

TEST_F(LoteEventoseSocial, DoisDocumentosNumTextoESemId)
{
    const TevtInfoEmpregador &e = umEmpregador();
    const QString primeiro = e.Xml;
    TevtInfoEmpregador outro(&comp);
    teste::exemploEmpregador(outro, 2);
    ASSERT_TRUE(outro.BuildXml());
    const QString segundo = outro.Sign(outro.Xml, QStringLiteral("evtInfoEmpregador"));

    // Two documents in the text of one event, blanks between them and a
    // tail after the last.
    eventos().Iniciais.S1000.Items(0).evtInfoEmpregador.Xml = primeiro + QStringLiteral("\r\n  ") + segundo + QStringLiteral("\r\nresto");
    TLoteEventos l(&comp);
    l.IdentificaPelasConfiguracoes(comp.Configuracoes.Geral);
    ASSERT_NO_THROW(l.BuildLotXml(1));
    ASSERT_EQ(l.Count(), 2);
    EXPECT_EQ(l.Items(0).EventId(), idDoExemplo(1));
    EXPECT_EQ(l.Items(1).EventId(), idDoExemplo(2));
    EXPECT_EQ(l.Items(1).Xml, segundo);
    EXPECT_EQ(l.Xml.count("<evento Id=\"ID"), 2);
    EXPECT_EQ(l.Xml.count("\"> <eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtInfoEmpregador/"), 2);
    EXPECT_FALSE(l.Xml.contains("resto"));
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(kx::test::verificaAssinaturaXml(eventoDoLote(l.Xml, i), cert), QString()) << i;

    // A document without Id goes in with an empty one, which the lot schema
    // refuses whether or not schema errors are to be shown.
    comp.Configuracoes.Geral.ExibirErroSchema = false;
    eventos().Iniciais.S1000.Items(0).evtInfoEmpregador.Xml = QStringLiteral("<eSocial><nada/></eSocial>");
    const QString erro = refusa([&] { l.BuildLotXml(1); });
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Houve erro na validação do Lote: "))) << erro.toStdString();
    EXPECT_GT(erro.size(), QStringLiteral("Houve erro na validação do Lote: ").size());
    EXPECT_TRUE(l.Xml.contains("<eventos><evento Id=\"\"> <eSocial><nada/></eSocial></evento></eventos>"))
        << l.Xml.toStdString();
}

TEST_F(LoteEventoseSocial, AcentosDoEventoAssinadoSobrevivemAoLote)
{
    comp.Configuracoes.Geral.RetirarAcentos = false;
    TEvtAdmissao &e = eventos().NaoPeriodicos.S2200.Add().evtAdmissao;
    teste::exemploAdmissao(e, 1);
    e.trabalhador().nmTrab = QStringLiteral("JOÃO DA CONCEIÇÃO");
    eventos().GenerateSignValidate();
    ASSERT_TRUE(e.Xml.contains(QStringLiteral("<nmTrab>JOÃO DA CONCEIÇÃO</nmTrab>")));

    const QByteArray l = lote(2);
    const QByteArray dentro = eventoDoLote(l, 0);
    EXPECT_EQ(dentro, e.Xml.toUtf8());
    EXPECT_TRUE(dentro.contains("JO\xC3\x83O DA CONCEI\xC3\x87\xC3\x83O"));
    EXPECT_EQ(kx::test::verificaAssinaturaXml(dentro, cert), QString());
}

TEST_F(LoteEventoseSocial, LotesRecusadosAntesDeEscritos)
{
    // Group 2 holding an initial event beside a non-periodic one.
    umEmpregador();
    teste::exemploAdmissao(eventos().NaoPeriodicos.S2200.Add().evtAdmissao, 2);
    eventos().Generate();
    TLoteEventos l(&comp);
    l.IdentificaPelasConfiguracoes(comp.Configuracoes.Geral);
    EXPECT_EQ(refusa([&] { l.BuildLotXml(2); }),
              QStringLiteral("O lote do grupo 2 (eventos não periódicos) tem 1 de 2 eventos de outro grupo: S-1000."));
    EXPECT_TRUE(l.Xml.isEmpty());
    EXPECT_EQ(refusa([&] { l.BuildLotXml(3); }),
              QStringLiteral("O lote do grupo 3 (eventos periódicos) tem 2 de 2 eventos de outro grupo: S-1000, S-2200."));

    // Nothing generated is nothing to send.
    eventos().ClearAll();
    teste::exemploAdmissao(eventos().NaoPeriodicos.S2200.Add().evtAdmissao, 3);
    EXPECT_EQ(refusa([&] { l.BuildLotXml(2); }),
              QStringLiteral("O lote do grupo 2 (eventos não periódicos) não tem nenhum evento."));

    // Fifty pass, fifty-one do not.
    eventos().ClearAll();
    for (int i = 1; i <= 51; ++i)
        teste::exemploRemuneracao(eventos().Periodicos.S1200.Add().evtRemun, i, QStringLiteral("12345678909"),
                                  QString::number(i), 1);
    eventos().Generate();
    EXPECT_EQ(refusa([&] { l.BuildLotXml(3); }),
              QStringLiteral("O lote tem 51 eventos e o eSocial aceita no máximo 50 por lote."));
    EXPECT_TRUE(l.Xml.isEmpty());
    eventos().Periodicos.S1200.Items(50).evtRemun.Xml.clear();
    const QString cinquenta = refusa([&] { l.BuildLotXml(3); });
    EXPECT_EQ(cinquenta, QString()) << cinquenta.toStdString();
    EXPECT_EQ(l.Count(), 50);
}

// Many events go as several lots, each taking its part in family order.
TEST_F(LoteEventoseSocial, ParteDosEventosNumLote)
{
    for (int i = 1; i <= 5; ++i)
        teste::exemploRemuneracao(eventos().Periodicos.S1200.Add().evtRemun, i, QStringLiteral("12345678909"),
                                  QString::number(i), 1);
    eventos().Generate();
    TLoteEventos l(&comp);
    l.IdentificaPelasConfiguracoes(comp.Configuracoes.Geral);
    const struct {
        int inicio, quantidade;
        QList<int> sequencias;
    } casos[] = {{0, -1, {1, 2, 3, 4, 5}}, {0, 2, {1, 2}}, {2, 2, {3, 4}}, {4, 2, {5}}, {3, -1, {4, 5}}};
    for (const auto &c : casos) {
        l.Inicio = c.inicio;
        l.Quantidade = c.quantidade;
        ASSERT_NO_THROW(l.BuildLotXml(3)) << c.inicio;
        QList<int> obtidas;
        for (int i = 0; i < l.Count(); ++i)
            obtidas << l.Items(i).EventId().right(5).toInt();
        EXPECT_EQ(obtidas, c.sequencias) << c.inicio << " " << c.quantidade;
    }
    l.Inicio = 5;
    EXPECT_EQ(refusa([&] { l.BuildLotXml(3); }),
              QStringLiteral("O lote do grupo 3 (eventos periódicos) não tem nenhum evento."));
}

} // namespace teste_familias
