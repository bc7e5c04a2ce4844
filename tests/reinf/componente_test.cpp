#include "common/KordexIni.h"
#include "reinf/component/KdxReinf.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kx::reinf;

namespace {

// The hosts an office writes in kordex.ini; the tests make their own.
void hostsDeTeste(TKdxReinf &reinf)
{
    reinf.Enderecos.producao1 = QStringLiteral("https://p1.teste");
    reinf.Enderecos.homologacao1 = QStringLiteral("https://h1.teste");
    reinf.Enderecos.producao2 = QStringLiteral("https://p2.teste/");
    reinf.Enderecos.homologacao2 = QStringLiteral("https://h2.teste");
}

} // namespace

TEST(KdxReinf, EnderecoEVersaoDoServico)
{
    struct Caso {
        const char *caso;
        TVersaoReinf versao;
        TpAmb ambiente;
        int layout;
        const char *url;
        double versaoSaida;
    };
    // The figure asked is the configured layout's; 2.22 has no key of its
    // own, 2.10 is the highest below it; 1.51 falls to 1.40.
    const Caso casos[] = {
        {"2.22 produção, lote", v2_01_02, taProducao, 0, "https://p2.teste/recepcao/lotes", 2.22},
        {"2.22 produção restrita, consulta", v2_01_02, taHomologacao, 1, "https://h2.teste/consulta", 2.22},
        {"1.51 lote", v1_05_01, taProducao, 0, "https://p1.teste/WsREINF/RecepcaoLoteReinf.svc", 1.51},
        {"1.51 consulta", v1_05_01, taProducao, 1, "https://p1.teste/WsREINFConsultas/ConsultasReinf.svc", 1.51},
        {"1.32 exata", v1_03_02, taHomologacao, 1, "https://h1.teste/WsREINF/ConsultasReinf.svc", 1.32},
        {"1.30", v1_03_00, taProducao, 0, "https://p1.teste/RecepcaoLoteReinf.svc", 1.3},
    };
    for (const auto &c : casos) {
        TKdxReinf reinf;
        hostsDeTeste(reinf);
        reinf.Configuracoes.Geral.VersaoDF = c.versao;
        reinf.Configuracoes.WebServices.Ambiente = c.ambiente;
        double versao = VersaoReinfParaNumero(c.versao);
        QString url = QStringLiteral("sobra");
        reinf.ReadServiceParams(c.layout, versao, url);
        EXPECT_EQ(url, QLatin1String(c.url)) << c.caso;
        EXPECT_DOUBLE_EQ(versao, c.versaoSaida) << c.caso;
    }

    // Below every key, or without a host, there is no address at all.
    TKdxReinf reinf;
    hostsDeTeste(reinf);
    double antiga = 1.2;
    QString url = QStringLiteral("sobra");
    reinf.ReadServiceParams(0, antiga, url);
    EXPECT_TRUE(url.isEmpty()) << url.toStdString();
    EXPECT_DOUBLE_EQ(antiga, 1.3); // v1_03_00 after construction

    TKdxReinf semHost;
    semHost.Configuracoes.Geral.VersaoDF = v2_01_02;
    semHost.Configuracoes.WebServices.Ambiente = taProducao;
    double versao = 2.22;
    url = QStringLiteral("sobra");
    semHost.ReadServiceParams(0, versao, url);
    EXPECT_TRUE(url.isEmpty()) << url.toStdString();

    reinf.Configuracoes.Geral.VersaoDF = v2_01_01;
    EXPECT_EQ(reinf.ReadServiceVersion(0), QStringLiteral("2.21"));
}

TEST(KdxReinf, TabelaDeServicosTemAsDuasSecoes)
{
    // Both environments carry the same eight paths.
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("servicos.ini"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(TabelaServicosReinf().toLatin1());
    f.close();
    QSettings lida(arquivo, QSettings::IniFormat);
    for (const char *secao : {"Reinf_H", "Reinf_P"}) {
        lida.beginGroup(QLatin1String(secao));
        EXPECT_EQ(lida.childKeys().size(), 8) << secao;
        EXPECT_EQ(lida.value(QStringLiteral("EnviarLoteEventos_2.10")).toString(), QStringLiteral("/recepcao/lotes"));
        EXPECT_EQ(lida.value(QStringLiteral("ConsultarLoteEventos_1.40")).toString(),
                  QStringLiteral("/WsREINFConsultas/ConsultasReinf.svc"));
        lida.endGroup();
    }
}

TEST(KdxReinf, SchemasVersoesENomes)
{
    struct Servico { const char *servico; const char *schema; };
    const Servico servicos[] = {
        {"EnviarLoteEventos", "EnvioLoteEventos"}, {"enviarloteeventos", "EnvioLoteEventos"},
        {"ConsultarLoteEventos", "ConsultaLoteEventos"}, {"ConsultarRecibo", ""}, {"", ""},
    };
    for (const auto &c : servicos)
        EXPECT_EQ(TKdxReinf::SchemaForService(QLatin1String(c.servico)), QLatin1String(c.schema)) << c.servico;

    struct ParaTexto { double numero; const char *texto; };
    const ParaTexto paraTexto[] = {{1.3, "1_3_0"}, {2.22, "2_2_2"}, {1.51, "1_5_1"}, {0, ""}, {-1, ""}};
    for (const auto &c : paraTexto)
        EXPECT_EQ(TKdxReinf::VersionToText(c.numero), QLatin1String(c.texto)) << c.numero;

    struct ParaNumero { const char *texto; double numero; };
    const ParaNumero paraNumero[] = {{"1_3_0", 1.3}, {"2_2", 2.2}, {"2_2_2", 2.22}, {"1_3_2_9", 1.32}, {"", 0}, {"x_y", 0}};
    for (const auto &c : paraNumero)
        EXPECT_DOUBLE_EQ(TKdxReinf::TextToVersion(QLatin1String(c.texto)), c.numero) << c.texto;

    TKdxReinf reinf;
    EXPECT_EQ(TKdxReinf::ModelName(), QStringLiteral("Reinf"));
    reinf.Enderecos.namespaceServico = QStringLiteral("http://sped.teste/wsreinf/");
    EXPECT_EQ(reinf.NamespaceUri(), QStringLiteral("http://sped.teste/wsreinf/RecepcaoLoteReinf"));
}

TEST(KdxReinf, StatusAvisaSoNaMudanca)
{
    TKdxReinf reinf;
    int avisos = 0;
    reinf.OnStatusChange = [&avisos] { ++avisos; };
    reinf.SetStatus(1);
    reinf.SetStatus(1);
    EXPECT_EQ(avisos, 1);
    EXPECT_EQ(reinf.Status(), 1);
    reinf.SetStatus(0);
    EXPECT_EQ(avisos, 2);

    TKdxReinf semGancho; // no hook: the status still moves
    semGancho.SetStatus(2);
    EXPECT_EQ(semGancho.Status(), 2);
}

TEST(ConfiguracoesReinf, ValoresIniciaisEDoFormulario)
{
    const TConfiguracoesReinf nova;
    EXPECT_EQ(nova.Geral.VersaoDF, v1_03_00);
    EXPECT_EQ(nova.Geral.TipoContribuinte, tcPessoaJuridica);
    EXPECT_TRUE(nova.Geral.IdContribuinte.isEmpty());
    EXPECT_FALSE(nova.Arquivos.EmissaoPathReinf);
    EXPECT_TRUE(nova.Arquivos.PathReinf.isEmpty());
    EXPECT_TRUE(nova.Geral.ExibirErroSchema);

    const TConfiguracoesReinf f = TConfiguracoesReinf::DoFormulario();
    EXPECT_EQ(f.Geral.VersaoDF, v2_01_02);
    EXPECT_EQ(f.Geral.SSLLib, libWinCrypt);
    EXPECT_EQ(f.Geral.SSLCryptLib, cryWinCrypt);
    EXPECT_EQ(f.Geral.SSLHttpLib, httpWinHttp);
    EXPECT_EQ(f.Geral.SSLXmlSignLib, xsLibXml2);
    EXPECT_TRUE(f.Geral.IdentarXML);
    EXPECT_EQ(f.Geral.FormatoAlerta, QStringLiteral("TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%."));
    EXPECT_TRUE(f.Arquivos.SepararPorCNPJ);
    EXPECT_TRUE(f.Arquivos.SepararPorMes);
    EXPECT_EQ(f.WebServices.UF, QStringLiteral("ES"));
    EXPECT_EQ(f.WebServices.AguardarConsultaRet, 0);
    EXPECT_EQ(f.WebServices.QuebradeLinha, QStringLiteral("|"));
    EXPECT_TRUE(f.Geral.Salvar);
    EXPECT_FALSE(f.WebServices.Salvar);
    EXPECT_FALSE(f.WebServices.Visualizar);
}

TEST(ConfiguracoesReinf, PastaDoContribuinte)
{
    QTemporaryDir raiz;
    TConfiguracoesReinf c = TConfiguracoesReinf::DoFormulario();
    c.Arquivos.PathReinf = raiz.path() + QStringLiteral("/reinf/");
    const QString pasta = c.Arquivos.PathForContributor(QStringLiteral("12.345.678/0001-90"), QDate(2024, 3, 5));
    EXPECT_EQ(pasta, raiz.path() + QStringLiteral("/reinf/12345678000190/202403"));
    EXPECT_TRUE(QDir(pasta).exists());

    c.Arquivos.PathReinf.clear();
    c.Arquivos.setPathSalvar(raiz.path() + QStringLiteral("/docs"));
    c.Arquivos.AdicionarLiteral = true;
    EXPECT_EQ(c.Arquivos.PathForContributor(QStringLiteral("12345678909"), QDate(2024, 12, 31)),
              raiz.path() + QStringLiteral("/docs/12345678909/202412/Reinf"));
}

TEST(ConfiguracoesReinf, SecaoReinfNoKordexIni)
{
    QTemporaryDir pasta;
    const kx::KordexIni ini(pasta.filePath(QStringLiteral("kordex.ini")));
    TConfiguracoesReinf gravada;
    gravada.Geral.VersaoDF = v2_01_01;
    gravada.Geral.TipoContribuinte = tcPessoaFisica;
    gravada.Geral.IdContribuinte = QStringLiteral("12345678909");
    gravada.Geral.IdTransmissor = QStringLiteral("11222333000181");
    gravada.Arquivos.EmissaoPathReinf = true;
    gravada.Arquivos.PathReinf = QStringLiteral("/dados/Reinf");
    gravada.SaveToIni(ini);

    QFile arquivo(ini.path());
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QByteArray texto = arquivo.readAll();
    EXPECT_TRUE(texto.contains("[Reinf]"));
    EXPECT_TRUE(texto.contains("VersaoDF=5")); // ordinal of v2_01_01
    EXPECT_TRUE(texto.contains("TipoContribuinte=2"));
    EXPECT_TRUE(texto.contains("IdContribuinte=12345678909"));
    EXPECT_FALSE(texto.contains("[eSocial]"));

    TConfiguracoesReinf lida;
    lida.LoadFromIni(ini);
    EXPECT_EQ(lida.Geral.VersaoDF, v2_01_01);
    EXPECT_EQ(lida.Geral.TipoContribuinte, tcPessoaFisica);
    EXPECT_EQ(lida.Geral.IdContribuinte, QStringLiteral("12345678909"));
    EXPECT_EQ(lida.Geral.IdTransmissor, QStringLiteral("11222333000181"));
    EXPECT_TRUE(lida.Arquivos.EmissaoPathReinf);
    EXPECT_EQ(lida.Arquivos.PathReinf, QStringLiteral("/dados/Reinf"));

    // Missing keys keep what the settings hold; a bad ordinal too.
    QTemporaryDir outra;
    const kx::KordexIni parcial(outra.filePath(QStringLiteral("kordex.ini")));
    {
        QSettings s(parcial.path(), QSettings::IniFormat);
        s.setValue(QStringLiteral("Reinf/IdTransmissor"), QStringLiteral("99888777000166"));
        s.setValue(QStringLiteral("Reinf/VersaoDF"), 9);
    }
    TConfiguracoesReinf atual;
    atual.Geral.VersaoDF = v1_05_01;
    atual.Geral.IdContribuinte = QStringLiteral("999");
    atual.Arquivos.PathReinf = QStringLiteral("/mantida");
    atual.LoadFromIni(parcial);
    EXPECT_EQ(atual.Geral.IdTransmissor, QStringLiteral("99888777000166"));
    EXPECT_EQ(atual.Geral.IdContribuinte, QStringLiteral("999"));
    EXPECT_EQ(atual.Geral.VersaoDF, v1_05_01);
    EXPECT_EQ(atual.Arquivos.PathReinf, QStringLiteral("/mantida"));
}

TEST(KdxReinf, HostsVemDoKordexIni)
{
    QTemporaryDir pasta;
    const kx::KordexIni ini(pasta.filePath(QStringLiteral("kordex.ini")));
    TKdxReinf vazio;
    vazio.CarregarEnderecos(ini);
    EXPECT_TRUE(vazio.Enderecos.producao2.isEmpty()); // no built-in host
    EXPECT_EQ(vazio.Enderecos.tentativasConsulta, 4);
    EXPECT_EQ(vazio.Enderecos.intervaloConsultaSegundos, 5);
    {
        QSettings s(ini.path(), QSettings::IniFormat);
        s.setValue(QStringLiteral("Reinf/HostProducao2"), QStringLiteral(" https://p2.ini "));
        s.setValue(QStringLiteral("Reinf/HostHomologacao1"), QStringLiteral("https://h1.ini"));
        s.setValue(QStringLiteral("Reinf/NamespaceServico"), QStringLiteral("http://ns.ini/"));
        s.setValue(QStringLiteral("Reinf/TentativasConsulta"), 7);
        s.setValue(QStringLiteral("Reinf/IntervaloConsultaSegundos"), 0);
    }
    TKdxReinf reinf;
    reinf.CarregarEnderecos(ini);
    reinf.Configuracoes.Geral.VersaoDF = v2_01_02;
    reinf.Configuracoes.WebServices.Ambiente = taProducao;
    double versao = 2.22;
    QString url;
    reinf.ReadServiceParams(0, versao, url);
    EXPECT_EQ(url, QStringLiteral("https://p2.ini/recepcao/lotes"));
    EXPECT_EQ(reinf.Enderecos.homologacao1, QStringLiteral("https://h1.ini"));
    EXPECT_EQ(reinf.NamespaceUri(), QStringLiteral("http://ns.ini/RecepcaoLoteReinf"));
    EXPECT_EQ(reinf.Enderecos.tentativasConsulta, 7);
    EXPECT_EQ(reinf.Enderecos.intervaloConsultaSegundos, 0);
}
