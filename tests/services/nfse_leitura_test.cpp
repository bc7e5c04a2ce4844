#include "services/LeituraNfse.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace kx::services;

namespace {

QByteArray fixtureLeitura(const char *nome)
{
    QFile f((kx::test::fixturesDir() + QStringLiteral("/services/nfse/")) + QLatin1String(nome));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
    return f.readAll();
}

// One note of the layout whose service amount is the text given.
QByteArray notaCom(LayoutNfse layout, const QString &valor)
{
    QString x;
    switch (layout) {
    case LayoutNfse::Abrasf204:
        x = QStringLiteral("<CompNfse><Nfse><InfNfse><Numero>1</Numero><DataEmissao>2025-01-02</DataEmissao>"
                           "<Servico><Valores><ValorServicos>%1</ValorServicos><ValorInss>%1</ValorInss>"
                           "</Valores></Servico></InfNfse></Nfse></CompNfse>");
        break;
    case LayoutNfse::Pmv:
        x = QStringLiteral("<Nfse><Numero>1</Numero><DataEmissao>2025-01-02</DataEmissao><Servico>"
                           "<ValorServicos>%1</ValorServicos><ValorInss>%1</ValorInss></Servico></Nfse>");
        break;
    case LayoutNfse::Aracruz:
        x = QStringLiteral("<Nfse><Numero>1</Numero><DataEmissao>2025-01-02</DataEmissao><Valores>"
                           "<ValorServicos>%1</ValorServicos><ValorInss>%1</ValorInss></Valores></Nfse>");
        break;
    case LayoutNfse::Pmc:
        x = QStringLiteral("<NOTA_FISCAL><NumeroNota>1</NumeroNota><DataEmissao>2025-01-02</DataEmissao>"
                           "<BaseCalculo>%1</BaseCalculo><Inss>%1</Inss><ITENS><ValorUnitario>%1</ValorUnitario>"
                           "</ITENS></NOTA_FISCAL>");
        break;
    }
    return x.arg(valor).toUtf8();
}

// Every layout reads its amounts as decimal numbers with the point.
TEST(LeituraNfse, ValoresSaoNumerosDecimaisEmTodosOsLayouts)
{
    struct Caso
    {
        const char *texto;
        double esperado;
        bool valido;
    };
    const Caso casos[] = {{"1500.5", 1500.50, true}, {"1500", 1500.00, true},   {"1500.50", 1500.50, true},
                          {" 0.05 ", 0.05, true},    {"", 0.0, true},           {"1.500,00", 0.0, false},
                          {"12abc", 0.0, false},     {"1e5", 0.0, false},       {"-500.00", 0.0, false}};
    for (LayoutNfse layout : {LayoutNfse::Abrasf204, LayoutNfse::Pmv, LayoutNfse::Aracruz, LayoutNfse::Pmc})
        for (const Caso &c : casos) {
            const LeituraNfse l = leNfse(notaCom(layout, QString::fromUtf8(c.texto)), layout);
            ASSERT_TRUE(l.erro.isEmpty()) << l.erro.toStdString();
            ASSERT_EQ(l.notas.size(), 1) << int(layout);
            const NotaNfse &n = l.notas.first();
            EXPECT_EQ(n.erro.isEmpty(), c.valido) << int(layout) << " " << c.texto;
            EXPECT_DOUBLE_EQ(n.valor, c.esperado) << int(layout) << " " << c.texto;
            EXPECT_DOUBLE_EQ(n.bcImp, c.esperado) << int(layout) << " " << c.texto;
            EXPECT_DOUBLE_EQ(n.valorRti, c.esperado) << int(layout) << " " << c.texto;
            EXPECT_DOUBLE_EQ(n.valorItem, c.esperado) << int(layout) << " " << c.texto;
        }
}

TEST(LeituraNfse, Abrasf204LeTomadorComoClienteEValoresDoBloco)
{
    const LeituraNfse l = leNfse(fixtureLeitura("abrasf_duas.xml"), LayoutNfse::Abrasf204);
    ASSERT_TRUE(l.erro.isEmpty());
    ASSERT_EQ(l.notas.size(), 2);
    const NotaNfse &a = l.notas[0];
    EXPECT_EQ(a.numero, QStringLiteral("101"));
    EXPECT_EQ(a.data.left(10), QStringLiteral("2025-01-10"));
    EXPECT_FALSE(a.cancelada);
    EXPECT_DOUBLE_EQ(a.valor, 1500.5);
    EXPECT_DOUBLE_EQ(a.valorBc, 1400.0);
    EXPECT_DOUBLE_EQ(a.vmater.toDouble(), 100.0);
    EXPECT_DOUBLE_EQ(a.valorIra, 15 + 9.75 + 45);
    EXPECT_DOUBLE_EQ(a.valord, 22.5);
    EXPECT_DOUBLE_EQ(a.valorRti, 165.06);
    EXPECT_EQ(a.documentoPrestador, QStringLiteral("12345678000190"));
    EXPECT_EQ(a.cliente.documento, QStringLiteral("12.345.999/0001-55"));
    EXPECT_EQ(a.cliente.nome, QStringLiteral("Mercantil Souza Ltda"));
    EXPECT_EQ(a.cliente.endereco, QStringLiteral("Av. Brasil")); // the street, not the address block
    EXPECT_EQ(a.cliente.numero, QStringLiteral("250"));
    EXPECT_EQ(a.tomador.numero, QString());
    EXPECT_EQ(a.cliente.codMunicipio, QStringLiteral("3205002"));
    EXPECT_EQ(a.descricao, QStringLiteral("Reforma \"especial\" da caixa d'agua"));

    const NotaNfse &b = l.notas[1];
    EXPECT_EQ(b.cliente.documento, QStringLiteral("987.654.321-00"));
    EXPECT_DOUBLE_EQ(b.valorBc, 0.0); // no ValorServico element
    EXPECT_EQ(b.codServico, QStringLiteral("Diversos 102"));
    EXPECT_TRUE(b.descricao.isEmpty());
}

// The number is the note's own: without it the number of an address or of
// the receipt inside the note is never taken for it.
TEST(LeituraNfse, NotaSemOProprioNumeroFicaSemNumero)
{
    for (LayoutNfse layout : {LayoutNfse::Abrasf204, LayoutNfse::Pmv}) {
        QByteArray x = fixtureLeitura("abrasf_duas.xml");
        x.replace("<Numero>101</Numero>", "");
        x.replace("<InfDeclaracaoPrestacaoServico Id=\"rps55\">",
                  "<InfDeclaracaoPrestacaoServico Id=\"rps55\"><Rps><IdentificacaoRps><Numero>55</Numero>"
                  "</IdentificacaoRps></Rps>");
        const LeituraNfse l = leNfse(x, layout);
        ASSERT_EQ(l.notas.size(), 2);
        EXPECT_TRUE(l.notas[0].numero.isEmpty()) << l.notas[0].numero.toStdString();
        EXPECT_EQ(l.notas[0].data.left(10), QStringLiteral("2025-01-10"));
        EXPECT_EQ(l.notas[1].numero, QStringLiteral("102"));
    }
}

// Prefixed namespaces on one line read as the indented file does.
TEST(LeituraNfse, UmaLinhaComPrefixoLeComoIndentado)
{
    const LeituraNfse l = leNfse(fixtureLeitura("abrasf_cancelada.xml"), LayoutNfse::Abrasf204);
    ASSERT_TRUE(l.erro.isEmpty());
    ASSERT_EQ(l.notas.size(), 1);
    EXPECT_EQ(l.notas[0].numero, QStringLiteral("103"));
    EXPECT_TRUE(l.notas[0].cancelada);
    EXPECT_DOUBLE_EQ(l.notas[0].valor, 0.0);
    EXPECT_DOUBLE_EQ(l.notas[0].valorRti, 0.0);
    EXPECT_GT(l.texto.count(QLatin1Char('\n')), 10); // one element a line for the form
}

TEST(LeituraNfse, ArquivoTruncadoOuQuebradoEhRecusado)
{
    for (const QByteArray &conteudo : {fixtureLeitura("abrasf_truncado.xml"), QByteArray("<Nfse><Numero>1</Nfse>"),
                                       QByteArray(), QByteArray("texto qualquer")}) {
        const LeituraNfse l = leNfse(conteudo, LayoutNfse::Abrasf204);
        EXPECT_FALSE(l.erro.isEmpty()) << conteudo.left(40).toStdString();
        EXPECT_TRUE(l.notas.isEmpty());
    }
}

TEST(LeituraNfse, PmcIgnoraTimbreEFormataDocumentoPeloTamanho)
{
    const LeituraNfse l = leNfse(fixtureLeitura("pmc_duas.xml"), LayoutNfse::Pmc);
    ASSERT_EQ(l.notas.size(), 2);
    EXPECT_EQ(l.notas[0].numero, QStringLiteral("501"));
    EXPECT_DOUBLE_EQ(l.notas[0].valor, 1500.5);
    EXPECT_DOUBLE_EQ(l.notas[0].issRetido.toDouble(), 12.0);
    EXPECT_FALSE(l.notas[0].vmater.isValid());
    EXPECT_DOUBLE_EQ(l.notas[0].valorIra, 3.25);
    EXPECT_EQ(l.notas[0].cliente.documento, QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(l.notas[0].cliente.cidade, QStringLiteral("Cariacica"));
    EXPECT_EQ(l.notas[0].codServico, QStringLiteral("Manutencao pre"));
    EXPECT_EQ(l.notas[1].cliente.documento, QStringLiteral("987.654.321-00"));
    EXPECT_DOUBLE_EQ(l.notas[1].valorRti, 0.0);
}

TEST(LeituraNfse, AracruzIndicaCnpjOuCpf)
{
    const LeituraNfse l = leNfse(fixtureLeitura("aracruz_duas.xml"), LayoutNfse::Aracruz);
    ASSERT_EQ(l.notas.size(), 2);
    EXPECT_EQ(l.notas[0].tomador.documento, QStringLiteral("33.444.555/0001-66"));
    EXPECT_EQ(l.notas[0].tomador.nome, QStringLiteral("Comercio Acao Ltda"));
    EXPECT_EQ(l.notas[0].tomador.numero, QStringLiteral("12"));
    EXPECT_EQ(l.notas[0].tomador.cidade, QStringLiteral("Aracruz"));
    EXPECT_EQ(l.notas[1].tomador.documento, QStringLiteral("987.654.321-00"));
}

TEST(LeituraNfse, PmvCortaDescricaoNoBrancoDuplo)
{
    const LeituraNfse l = leNfse(fixtureLeitura("pmv_duas.xml"), LayoutNfse::Pmv);
    ASSERT_EQ(l.notas.size(), 2);
    EXPECT_EQ(l.notas[0].descricao, QStringLiteral("Assessoria tecnica"));
    EXPECT_EQ(l.notas[0].codServico, QStringLiteral("Assessoria tec"));
    EXPECT_TRUE(l.notas[0].tomador.cidade.isEmpty());
    EXPECT_EQ(l.notas[1].tomador.documento, QStringLiteral("987.654.321-00"));
}

// A file of one layout holds no note of another.
TEST(LeituraNfse, LayoutTrocadoNaoLeNotas)
{
    EXPECT_TRUE(leNfse(fixtureLeitura("pmc_duas.xml"), LayoutNfse::Abrasf204).notas.isEmpty());
    EXPECT_TRUE(leNfse(fixtureLeitura("abrasf_duas.xml"), LayoutNfse::Pmc).notas.isEmpty());
}

} // namespace
