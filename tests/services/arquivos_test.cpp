#include "services/ArquivosServico.h"
#include "empresa_teste.h"

#include <gtest/gtest.h>

using namespace kx::services;

namespace {

EmpresaArquivo empresa()
{
    EmpresaArquivo e = empresaArquivoTeste();
    e.ativi = QStringLiteral("692060");
    e.codServ = QStringLiteral("171");
    e.cidade = QStringLiteral("SERRA");
    e.codMunip = QStringLiteral("56944");
    e.codMunir = QStringLiteral("3205002");
    return e;
}

ClienteArquivo cliente(const QString &doc = QStringLiteral("11.222.333/0001-44"))
{
    ClienteArquivo c;
    c.existe = true;
    c.cpfCnpj = doc;
    c.razaoSocial = QStringLiteral("ABACAXI COMÉRCIO LTDA");
    c.cep = QStringLiteral("29160-000");
    c.endereco = QStringLiteral("AV. BRASIL");
    c.numero = QStringLiteral("100");
    c.complemento = QStringLiteral("LOJA 1");
    c.bairro = QStringLiteral("JARDIM");
    c.cidade = QStringLiteral("SERRA");
    c.estado = QStringLiteral("ES");
    c.email = QStringLiteral("compras@abacaxi.com.br");
    c.inscricaoEstadual = QStringLiteral("081234567");
    c.inscricaoMunicipal = QStringLiteral("998877");
    return c;
}

NotaArquivo nota(const QString &numero, double valor, int itens = 1)
{
    NotaArquivo n;
    n.id = numero.toInt();
    n.nota = numero;
    n.data = QDate(2024, 3, 5);
    n.codCliente = 1;
    n.cliente = cliente();
    n.valor = valor;
    n.valorbc = valor;
    n.iss = valor * 0.02;
    n.obs = QStringLiteral("SERVIÇO DE MARÇO");
    for (int i = 1; i <= itens; ++i) {
        ItemArquivo it;
        it.item = i;
        it.codProduto = QStringLiteral("P01");
        it.produtoExiste = true;
        it.descricao = QStringLiteral("HONORÁRIOS CONTÁBEIS");
        it.unidade = QStringLiteral("UN");
        it.quantidade = 1.5;
        it.valorUnitario = 10.25;
        it.subTotal = 15.38;
        n.itens.push_back(it);
    }
    return n;
}

// Positions from 1, as the layouts count them.
QString pos(const QString &linha, int de, int ate)
{
    return linha.mid(de - 1, ate - de + 1);
}

QStringList campos(const QString &linha)
{
    EXPECT_TRUE(linha.endsWith(QLatin1Char('|'))) << linha.toStdString();
    QStringList c = linha.split(QLatin1Char('|'));
    c.removeLast();
    return c;
}

// --- fixed-width RPS ---------------------------------------------------------

TEST(RpsPms, MesSemNotasDaCabecalhoETrailer)
{
    const Arquivo a = rpsPms(empresa(), {});
    ASSERT_TRUE(a.ok()) << a.erro.toStdString();
    ASSERT_EQ(a.linhas.size(), 2);
    EXPECT_EQ(a.linhas[0], QStringLiteral("01") + QStringLiteral("12345678000190") + QStringLiteral("00012345")
                               + QStringLiteral("02") + QString(124, QLatin1Char(' ')));
    EXPECT_EQ(a.linhas[1], QStringLiteral("90000") + QString(42, QLatin1Char('0')) + QString(53, QLatin1Char(' ')));
}

TEST(RpsPms, RegistrosTemSuasLargurasECampos)
{
    NotaArquivo n = nota(QStringLiteral("345"), 1000, 2);
    n.issRetido = 20;
    n.valord = 15;
    n.valorRti = 110;
    n.vmater = 100;
    n.parcelas = {{QDate(2024, 4, 5), 500}, {QDate(2024, 5, 5), 500}};
    const Arquivo a = rpsPms(empresa(), {n});
    ASSERT_TRUE(a.ok()) << a.erro.toStdString();
    ASSERT_EQ(a.linhas.size(), 7);
    const int larguras[] = {150, 1109, 488, 488, 33, 33, 100};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(a.linhas[i].size(), larguras[i]) << i;

    const QString r = a.linhas[1];
    EXPECT_EQ(pos(r, 1, 18), QStringLiteral("100000001000003451"));
    EXPECT_EQ(pos(r, 19, 26), QStringLiteral("05032024"));
    EXPECT_EQ(pos(r, 27, 37), QStringLiteral("69206017100"));
    EXPECT_EQ(pos(r, 38, 51), QStringLiteral("11222333000144"));
    EXPECT_EQ(pos(r, 52, 151).trimmed(), QStringLiteral("ABACAXI COMÉRCIO LTDA"));
    EXPECT_EQ(pos(r, 152, 159), QStringLiteral("29160000"));
    EXPECT_EQ(pos(r, 372, 471).trimmed(), QStringLiteral("AV. BRASIL"));
    EXPECT_EQ(pos(r, 552, 553), QStringLiteral("NS"));
    EXPECT_EQ(pos(r, 554, 567), QStringLiteral("00000000100000"));
    EXPECT_EQ(pos(r, 568, 581), QStringLiteral("00000000010000"));
    EXPECT_EQ(pos(r, 596, 600), QStringLiteral("00500"));
    EXPECT_EQ(pos(r, 643, 656), QStringLiteral("00000000001500"));
    EXPECT_EQ(pos(r, 657, 670), QStringLiteral("00000000011000"));
    EXPECT_EQ(pos(r, 685, 693), QStringLiteral("00000345F"));
    EXPECT_EQ(pos(r, 694, 948), QStringLiteral("SERVIÇO DE MARÇO").leftJustified(255));
    EXPECT_EQ(pos(r, 949, 957), QStringLiteral("05032024J"));
    EXPECT_EQ(pos(r, 978, 1109), QString(132, QLatin1Char(' ')));

    const QString item = a.linhas[3];
    EXPECT_EQ(pos(item, 1, 17), QStringLiteral("20000034500000002"));
    EXPECT_EQ(pos(item, 18, 33), QStringLiteral("00000000015000UN"));
    EXPECT_EQ(pos(item, 34, 61), QStringLiteral("0000000000102500000000001538"));
    EXPECT_EQ(pos(item, 62, 316), QStringLiteral("HONORÁRIOS CONTÁBEIS").leftJustified(255));
    EXPECT_EQ(pos(item, 317, 488), QString(172, QLatin1Char(' ')));
    EXPECT_EQ(a.linhas[5], QStringLiteral("3000003450205052024") + QStringLiteral("00000000050000"));
    EXPECT_EQ(pos(a.linhas[6], 1, 47),
              QStringLiteral("90001") + QStringLiteral("00000000100000") + QStringLiteral("00000000010000")
                  + QStringLiteral("00000000002000"));
}

TEST(RpsPms, ValoresArredondamParaOCentavoPar)
{
    const struct
    {
        double valor;
        const char *campo;
    } casos[] = {{0.125, "00000000000012"}, {0.375, "00000000000038"}, {0.135, "00000000000014"},
                 {1234.565, "00000000123456"}, {0.0, "00000000000000"}};
    for (const auto &c : casos) {
        NotaArquivo n = nota(QStringLiteral("1"), c.valor);
        n.iss = 0;
        const Arquivo a = rpsPms(empresa(), {n});
        ASSERT_TRUE(a.ok()) << a.erro.toStdString();
        EXPECT_EQ(pos(a.linhas[1], 554, 567), QLatin1String(c.campo)) << c.valor;
        EXPECT_EQ(pos(a.linhas.last(), 6, 19), QLatin1String(c.campo)) << c.valor;
    }
}

TEST(RpsPms, PessoaDoClientePeloDocumento)
{
    const struct
    {
        const char *doc, *pessoa, *campo;
    } casos[] = {{"11.222.333/0001-44", "J", "11222333000144"},
                 {"123.456.789-01", "F", "00012345678901"},
                 {"12345", "O", "00000000012345"},
                 {"", "O", "00000000000000"}};
    for (const auto &c : casos) {
        NotaArquivo n = nota(QStringLiteral("1"), 10);
        n.cliente.cpfCnpj = QLatin1String(c.doc);
        const Arquivo a = rpsPms(empresa(), {n});
        ASSERT_TRUE(a.ok());
        EXPECT_EQ(pos(a.linhas[1], 957, 957), QLatin1String(c.pessoa)) << c.doc;
        EXPECT_EQ(pos(a.linhas[1], 38, 51), QLatin1String(c.campo)) << c.doc;
    }
}

TEST(RpsPms, EmpresaComCpfETipoDois)
{
    EmpresaArquivo e = empresa();
    e.cpfCnpj = QStringLiteral("123.456.789-01");
    const Arquivo a = rpsPms(e, {});
    ASSERT_TRUE(a.ok());
    EXPECT_EQ(pos(a.linhas[0], 1, 16), QStringLiteral("0200012345678901"));

    e.cpfCnpj = QStringLiteral("1234");
    const Arquivo b = rpsPms(e, {});
    EXPECT_FALSE(b.ok());
    EXPECT_TRUE(b.linhas.isEmpty());
}

TEST(RpsPms, NotasTomadasESemClienteFicamForaENaoDeslocamORegistro)
{
    NotaArquivo tomada = nota(QStringLiteral("10"), 50);
    tomada.tomada = true;
    NotaArquivo semCodigo = nota(QStringLiteral("11"), 60);
    semCodigo.codCliente = 0;
    semCodigo.cliente = {};
    NotaArquivo foraDoCadastro = nota(QStringLiteral("12"), 70);
    foraDoCadastro.cliente = {};
    const NotaArquivo boa = nota(QStringLiteral("13"), 80);
    const Arquivo a = rpsPms(empresa(), {tomada, semCodigo, foraDoCadastro, boa});
    ASSERT_TRUE(a.ok());
    EXPECT_EQ(a.semCliente, (QStringList{QStringLiteral("11"), QStringLiteral("12")}));
    ASSERT_EQ(a.linhas.size(), 4);
    EXPECT_EQ(pos(a.linhas[1], 10, 17), QStringLiteral("00000013"));
    EXPECT_EQ(a.linhas[1].size(), 1109);
    EXPECT_EQ(pos(a.linhas[3], 1, 19), QStringLiteral("9000100000000008000"));
    EXPECT_TRUE(avisoSemCliente(a.semCliente).contains(QStringLiteral("11, 12")));
    EXPECT_TRUE(avisoSemCliente({}).isEmpty());
}

TEST(RpsPms, NumeroOuValorMaiorQueOCampoERecusado)
{
    NotaArquivo longa = nota(QStringLiteral("123456789"), 10);
    Arquivo a = rpsPms(empresa(), {nota(QStringLiteral("1"), 5), longa});
    EXPECT_FALSE(a.ok());
    EXPECT_TRUE(a.erro.contains(QStringLiteral("A nota 123456789"))) << a.erro.toStdString();
    EXPECT_TRUE(a.erro.contains(QStringLiteral("número da nota"))) << a.erro.toStdString();

    NotaArquivo grande = nota(QStringLiteral("2"), 1e13);
    a = rpsPms(empresa(), {grande});
    EXPECT_FALSE(a.ok());
    EXPECT_TRUE(a.erro.contains(QStringLiteral("valor"))) << a.erro.toStdString();

    NotaArquivo negativa = nota(QStringLiteral("3"), -5);
    EXPECT_FALSE(rpsPms(empresa(), {negativa}).ok());

    EmpresaArquivo e = empresa();
    e.inscricaoMunicipal = QStringLiteral("123456789");
    a = rpsPms(e, {});
    EXPECT_FALSE(a.ok());
    EXPECT_TRUE(a.erro.contains(QStringLiteral("Inscrição Municipal"))) << a.erro.toStdString();
}

TEST(RpsPms, NotaSemItemParaOArquivoDepoisDoSeuRegistro)
{
    const Arquivo a = rpsPms(empresa(), {nota(QStringLiteral("1"), 5), nota(QStringLiteral("2"), 6, 0),
                                         nota(QStringLiteral("3"), 7)});
    EXPECT_EQ(a.erro, QStringLiteral("Não tem item do produto lançado da nota:2  Acerte e retorne"));
    ASSERT_EQ(a.linhas.size(), 4);
    EXPECT_EQ(pos(a.linhas[3], 10, 17), QStringLiteral("00000002"));
}

// --- pipe-delimited RPS ---------------------------------------------------------

TEST(RpsPipe, CabecalhoNotasEItens)
{
    NotaArquivo um = nota(QStringLiteral("101"), 100);
    um.itens[0].quantidade = 3;
    um.issRetido = 2;
    NotaArquivo dois = nota(QStringLiteral("102"), 250.5, 2);
    NotaArquivo zero = nota(QStringLiteral("103"), 0);
    zero.cliente.cpfCnpj = QStringLiteral("123.456.789-01");
    const Arquivo a = rpsPipe(empresa(), {um, dois, zero}, 3, QStringLiteral("2024"));
    ASSERT_TRUE(a.ok());
    ASSERT_EQ(a.linhas.size(), 1 + 3 + 4);
    EXPECT_EQ(a.linhas[0], QStringLiteral("RPS|12345|3|2024|3|350,50|2,00|0,00|348,50|Eletrônica|56944|0,00|350,50|"));
    const QStringList t2 = campos(a.linhas[1]);
    ASSERT_EQ(t2.size(), 21);
    EXPECT_EQ(t2.mid(0, 8), (QStringList{"T2", "101", "05/03/2024", "ABACAXI COMÉRCIO LTDA", "Jurídica",
                                        "11222333000144", "", ""}));
    EXPECT_EQ(t2.mid(8, 13), (QStringList{"AV. BRASIL, 100 - JARDIM", "SERRA", "ES", "29160000",
                                         "compras@abacaxi.com.br", "100,00", "2,00", "0,00", "98,00", "1", "0,00",
                                         "100,00", "SERVIÇO DE MARÇO"}));
    EXPECT_EQ(campos(a.linhas[3]).mid(4, 3), (QStringList{"Física", "", "12345678901"}));
    // One item stands for the invoice; several keep their own values.
    EXPECT_EQ(a.linhas[4], QStringLiteral("T3|101|1|3|UN|HONORÁRIOS CONTÁBEIS|100,00|100,00|"));
    EXPECT_EQ(a.linhas[5], QStringLiteral("T3|102|1|1,5|UN|HONORÁRIOS CONTÁBEIS|10,25|15,38|"));
    EXPECT_EQ(a.linhas[7], QStringLiteral("T3|103|1|1,5|UN|HONORÁRIOS CONTÁBEIS|0,00|0,00|"));
}

TEST(RpsPipe, RegrasDeVitoria)
{
    EmpresaArquivo fora = empresa();
    fora.inscMunicipalVitoria = QStringLiteral("55.66-7");
    EXPECT_TRUE(rpsPipe(fora, {}, 1, QStringLiteral("2024")).linhas[0].startsWith(QStringLiteral("RPS|55667|1|")));
    EmpresaArquivo dentro = fora;
    dentro.cidade = QStringLiteral("Vitória");
    EXPECT_TRUE(rpsPipe(dentro, {}, 1, QStringLiteral("2024")).linhas[0].startsWith(QStringLiteral("RPS|12345|1|")));

    NotaArquivo juridica = nota(QStringLiteral("1"), 10);
    juridica.cliente.cidade = QStringLiteral("VITÓRIA");
    NotaArquivo fisica = juridica;
    fisica.cliente.cpfCnpj = QStringLiteral("123.456.789-01");
    NotaArquivo semInscricao = juridica;
    semInscricao.cliente.inscricaoMunicipal.clear();
    const Arquivo a = rpsPipe(fora, {juridica, fisica, semInscricao}, 1, QStringLiteral("2024"));
    EXPECT_EQ(campos(a.linhas[1]).mid(4, 4), (QStringList{"Jurídica", "", "", "998877"}));
    EXPECT_EQ(campos(a.linhas[2]).mid(4, 4), (QStringList{"Física", "", "", ""}));
    EXPECT_EQ(campos(a.linhas[3]).mid(4, 4), (QStringList{"Jurídica", "11222333000144", "", ""}));
}

TEST(RpsPipe, TomadasESemClienteFicamForaESemItemPara)
{
    NotaArquivo tomada = nota(QStringLiteral("1"), 10);
    tomada.tomada = true;
    NotaArquivo semCliente = nota(QStringLiteral("2"), 10);
    semCliente.codCliente = 0;
    NotaArquivo barra = nota(QStringLiteral("3"), 10, 0);
    barra.cliente.razaoSocial = QStringLiteral("A|B\r\nC");
    const Arquivo a = rpsPipe(empresa(), {tomada, semCliente, barra}, 1, QStringLiteral("2024"));
    EXPECT_EQ(a.semCliente, QStringList{QStringLiteral("2")});
    EXPECT_EQ(campos(a.linhas[0])[4], QStringLiteral("1"));
    EXPECT_EQ(campos(a.linhas[1])[3], QStringLiteral("A B  C"));
    EXPECT_EQ(a.erro, QStringLiteral("Não tem item do produto lançado da nota:3  Acerte e retorne"));
}

// --- DSP -------------------------------------------------------------------

TEST(Dsp, MesSemNotas)
{
    const Arquivo a = dsp(empresa(), {}, 3, QStringLiteral("2010"), {});
    ASSERT_EQ(a.linhas.size(), 1);
    EXPECT_EQ(a.linhas[0], QStringLiteral("DSP|12345|3|2010|0|0,00|0,00|0,00|56944|"));
}

TEST(Dsp, NotasClientesEVitoria)
{
    EmpresaArquivo e = empresa();
    e.inscMunicipalVitoria = QStringLiteral("777");
    e.ativi = QStringLiteral("6920-6/01");
    NotaArquivo cnpj = nota(QStringLiteral("1"), 1234.56);
    cnpj.issRetido = 24.69;
    NotaArquivo cpf = nota(QStringLiteral("2"), 0);
    cpf.cliente.cpfCnpj = QStringLiteral("123.456.789-01");
    NotaArquivo vitoria = nota(QStringLiteral("3"), 100);
    vitoria.cliente.cidade = QStringLiteral("Vitoria");
    NotaArquivo semCliente = nota(QStringLiteral("4"), 10);
    semCliente.codCliente = 0;
    NotaArquivo tomada = nota(QStringLiteral("5"), 999);
    tomada.tomada = true;
    const Aidf aidf{QStringLiteral("2009/123"), QDate(2009, 6, 1)};
    const Arquivo a = dsp(e, {cnpj, cpf, vitoria, semCliente, tomada}, 3, QStringLiteral("2010"), aidf);
    ASSERT_EQ(a.linhas.size(), 5);
    EXPECT_EQ(a.linhas[0], QStringLiteral("DSP|777|3|2010|4|1344,56|1344,56|24,69|56944|"));
    EXPECT_EQ(a.linhas[1],
              QStringLiteral("1|2009123|2009|05/03/2024|Normal|6920601|1234,56|1234,56|Jurídica|24,69||11222333000144|"));
    EXPECT_EQ(a.linhas[2], QStringLiteral("2|2009123|2009|05/03/2024|Cancelado|6920601|0,00|0,00|Física|0,00|||"));
    EXPECT_EQ(campos(a.linhas[3]).mid(8), (QStringList{"Jurídica", "0,00", "998877", ""}));
    EXPECT_EQ(campos(a.linhas[4]).mid(8), (QStringList{"Física", "0,00", "", ""}));

    e.cidade = QStringLiteral("VITÓRIA");
    EXPECT_TRUE(dsp(e, {}, 3, QStringLiteral("2010"), aidf).linhas[0].startsWith(QStringLiteral("DSP|12345|")));
}

// --- DMED ------------------------------------------------------------------

DeclaracaoDmed declaracao()
{
    DeclaracaoDmed d;
    d.anoReferencia = QStringLiteral("2020");
    d.anoCalendario = QStringLiteral("2019");
    d.responsavel = {QStringLiteral("123.456.789-01"), QStringLiteral("JOSÉ DA SILVA"),
                     QStringLiteral("(27) 3222-1111"), QStringLiteral(" contador@escritorio.com.br ")};
    d.cpfCnpjEmpresa = QStringLiteral("12.345.678/0001-90");
    d.razaoSocialEmpresa = QStringLiteral("CLÍNICA SÃO JOSÉ LTDA");
    d.cpfSocio = QStringLiteral("987.654.321-00");
    return d;
}

TEST(Dmed, ArquivoMinimoTemCincoLinhas)
{
    const Arquivo a = dmed(declaracao(), {});
    ASSERT_TRUE(a.ok());
    const QStringList esperado{
        QStringLiteral("Dmed|2020|2019|N||S5830B|"),
        QStringLiteral("RESPO|12345678901|JOSE DA SILVA|27|32221111|||contador@escritorio.com.br|"),
        QStringLiteral("DECPJ|12345678000190|") + QStringLiteral("CLINICA SAO JOSE LTDA").leftJustified(150)
            + QStringLiteral("|1|||98765432100|N|||"),
        QStringLiteral("PSS|"),
        QStringLiteral("FIMDmed|")};
    EXPECT_EQ(a.linhas, esperado);
}

TEST(Dmed, SomaPorDocumentoEmCentavosEGuardaOCnpj)
{
    const std::vector<NotaDmed> notas{{QStringLiteral("111.222.333-44"), QStringLiteral("MARIA\r\nSOUZA"), 100.0},
                                      {QStringLiteral("111.222.333-44"), QStringLiteral("OUTRO NOME"), 50.5},
                                      {QStringLiteral("11.222.333/0001-44"), QStringLiteral("EMPRESA X"), 10.125},
                                      {QString(), QStringLiteral("SEM DOC"), -1.0}};
    const Arquivo a = dmed(declaracao(), notas);
    ASSERT_EQ(a.linhas.size(), 8);
    EXPECT_EQ(a.linhas[4], QStringLiteral("RPPSS|11122233344|MARIA SOUZA|15050|"));
    EXPECT_EQ(a.linhas[5], QStringLiteral("RPPSS|11222333000144|EMPRESA X|1012|"));
    EXPECT_EQ(a.linhas[6], QStringLiteral("RPPSS||SEM DOC|-100|"));
}

TEST(Dmed, LayoutEmTodoAnoECpfDoResponsavelObrigatorio)
{
    for (const char *ano : {"2019", "2020", "2025"}) {
        DeclaracaoDmed d = declaracao();
        d.anoReferencia = QLatin1String(ano);
        EXPECT_TRUE(dmed(d, {}).linhas[0].endsWith(QStringLiteral("|N||S5830B|"))) << ano;
    }
    for (const char *cpf : {"", "123.456.789", "12.345.678/0001-90"}) {
        DeclaracaoDmed d = declaracao();
        d.responsavel.cpf = QLatin1String(cpf);
        const Arquivo a = dmed(d, {});
        EXPECT_EQ(a.erro, QStringLiteral("IMPORTANTE !!\r\nFalta cadastrar o CPF do responsável no Parametros !!\r\n"
                                         "Acerte e retorne"));
        EXPECT_TRUE(a.linhas.isEmpty());
    }
    EXPECT_EQ(nomeArquivoDmed(2019, QStringLiteral(" CLÍNICA S/A SAÚDE E VIDA")),
              QStringLiteral("DMED2019_CLÍNICA S_A SAÚ.TXT"));
}

} // namespace
