#include "platform/xml/EsquemaXml.h"
#include "tests/support/TestPaths.h"
#include "services/LoteAbrasf.h"
#include "empresa_teste.h"

#include <QXmlStreamReader>
#include <gtest/gtest.h>

using namespace kx::services;

namespace {

const QString Esquema = (kx::test::fixturesDir() + QStringLiteral("/abrasf/2.01/nfse_v2-01.xsd"));

EmpresaArquivo empresaLote()
{
    EmpresaArquivo e = empresaArquivoTeste();
    e.ativi = QStringLiteral("6920-6/01");
    e.codServ = QStringLiteral("17.01");
    e.cidade = QStringLiteral("VITORIA");
    e.codMunir = QStringLiteral("3205309");
    e.codTrib = QStringLiteral("L");
    return e;
}

NotaArquivo notaLote(const QString &numero, double valor, const QString &doc = QStringLiteral("11.222.333/0001-44"))
{
    NotaArquivo n;
    n.nota = numero;
    n.data = QDate(2024, 3, 5);
    n.codCliente = 1;
    n.valor = valor;
    n.iss = valor * 0.02;
    n.cliente.existe = true;
    n.cliente.cpfCnpj = doc;
    n.cliente.razaoSocial = QStringLiteral("ABACAXI & CIA. COMÉRCIO");
    n.cliente.endereco = QStringLiteral("AV. BRASIL");
    n.cliente.numero = QStringLiteral("100");
    n.cliente.cep = QStringLiteral("29160-000");
    n.cliente.bairro = QStringLiteral("JARDIM");
    n.cliente.cidade = QStringLiteral("SERRA");
    n.cliente.estado = QStringLiteral("ES");
    n.cliente.codMunir = QStringLiteral("3205002");
    ItemArquivo i;
    i.item = 1;
    i.produtoExiste = true;
    i.descricao = QStringLiteral("HONORÁRIOS CONTÁBEIS");
    n.itens.push_back(i);
    return n;
}

// Each element's path (names joined by "/", from the root's child) and text,
// in document order.
QList<QPair<QString, QString>> elementos(const QByteArray &xml)
{
    QList<QPair<QString, QString>> r;
    QXmlStreamReader x(xml);
    QStringList pilha;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            EXPECT_EQ(x.namespaceUri(), QStringLiteral("http://www.abrasf.org.br/nfse.xsd"));
            pilha << x.name().toString();
            r.append({pilha.mid(1).join(QLatin1Char('/')), QString()});
        } else if (x.isCharacters() && !x.isWhitespace()) {
            r.last().second += x.text();
        } else if (x.isEndElement()) {
            pilha.removeLast();
        }
    }
    EXPECT_FALSE(x.hasError()) << x.errorString().toStdString();
    return r;
}

QStringList valores(const QByteArray &xml, const QString &caminho)
{
    QStringList v;
    for (const auto &e : elementos(xml))
        if (e.first == caminho)
            v << e.second;
    return v;
}

const QString Inf = QStringLiteral("LoteRps/ListaRps/Rps/InfDeclaracaoPrestacaoServico/");

TEST(LoteAbrasf, LoteDeUmaEmpresaValidaNoEsquema)
{
    NotaArquivo retida = notaLote(QStringLiteral("101"), 12345.5);
    retida.issRetido = 246.91;
    retida.valord = 185.18;
    retida.valorRti = 1358.01;
    retida.vmater = 100;
    retida.bcimp = 1000;
    retida.codIr = QStringLiteral("SPCLI");
    retida.valorIra = 46.50;
    NotaArquivo cpf = notaLote(QStringLiteral("102"), 0.01, QStringLiteral("123.456.789-01"));
    NotaArquivo semProduto = notaLote(QStringLiteral("103"), 0);
    semProduto.itens.clear();
    semProduto.cliente.cidade = QStringLiteral("LUGAR NENHUM");
    semProduto.cliente.codMunir.clear();
    semProduto.cliente.cpfCnpj.clear();
    const LoteRps lote = loteAbrasf(empresaLote(), {retida, cpf, semProduto}, QDate(2024, 3, 31));
    ASSERT_TRUE(lote.xml.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<EnviarLoteRpsEnvio "
                                    "xmlns=\"http://www.abrasf.org.br/nfse.xsd\" "
                                    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                                    "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n  <LoteRps Id=\"1\" "
                                    "versao=\"2.01\">\n    <NumeroLote>20240331</NumeroLote>"))
        << lote.xml.left(400).toStdString();
    const QStringList erros = kx::xml::validaEsquema(Esquema, lote.xml);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();

    EXPECT_EQ(lote.quantidade, 3);
    EXPECT_EQ(valores(lote.xml, QStringLiteral("LoteRps/QuantidadeRps")), QStringList{QStringLiteral("3")});
    EXPECT_EQ(valores(lote.xml, QStringLiteral("LoteRps/CpfCnpj/Cnpj")), QStringList{QStringLiteral("12345678000190")});
    EXPECT_EQ(valores(lote.xml, Inf + QStringLiteral("Rps/Status")),
              (QStringList{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(valores(lote.xml, Inf + QStringLiteral("Competencia")).first(), QStringLiteral("2024-03-01"));
    EXPECT_EQ(valores(lote.xml, Inf + QStringLiteral("Rps/DataEmissao")).first(), QStringLiteral("2024-03-05"));

    // The values of the first invoice, in the layout's order.
    QStringList v;
    for (const auto &e : elementos(lote.xml))
        if (e.first.startsWith(Inf + QStringLiteral("Servico/Valores/")))
            v << e.first.mid(Inf.size() + 16) + QLatin1Char('=') + e.second;
    EXPECT_EQ(v.mid(0, 12),
              (QStringList{"ValorServicos=12345.50", "ValorDeducoes=100.00", "ValorPis=6.50", "ValorCofins=30.00",
                           "ValorInss=1358.01", "ValorIr=185.18", "ValorCsll=10.00", "OutrasRetencoes=0.00",
                           "ValorIss=246.91", "Aliquota=2.00", "DescontoIncondicionado=0.00",
                           "DescontoCondicionado=0.00"}));
    EXPECT_EQ(v.mid(12, 3), (QStringList{"ValorServicos=0.01", "ValorDeducoes=0.00", "ValorPis=0.00"}));

    EXPECT_EQ(valores(lote.xml, Inf + QStringLiteral("Servico/IssRetido")),
              (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("2")}));
    EXPECT_EQ(valores(lote.xml, Inf + QStringLiteral("Servico/CodigoCnae")).first(), QStringLiteral("6920601"));
    EXPECT_EQ(valores(lote.xml, Inf + QStringLiteral("Servico/ItemListaServico")).first(), QStringLiteral("17.01"));
    EXPECT_EQ(valores(lote.xml, Inf + QStringLiteral("Servico/Discriminacao")),
              (QStringList{QStringLiteral("HONORÁRIOS CONTÁBEIS"), QStringLiteral("HONORÁRIOS CONTÁBEIS"),
                           QStringLiteral("Serviço Prestado")}));
    EXPECT_EQ(valores(lote.xml, Inf + QStringLiteral("Servico/MunicipioIncidencia")).first(),
              QStringLiteral("3205309"));
    EXPECT_EQ(valores(lote.xml, Inf + QStringLiteral("Tomador/IdentificacaoTomador/CpfCnpj/Cnpj")),
              QStringList{QStringLiteral("11222333000144")});
    EXPECT_EQ(valores(lote.xml, Inf + QStringLiteral("Tomador/IdentificacaoTomador/CpfCnpj/Cpf")),
              QStringList{QStringLiteral("12345678901")});
    EXPECT_EQ(valores(lote.xml, Inf + QStringLiteral("Tomador/RazaoSocial")).first(),
              QStringLiteral("ABACAXI CIA COMERCIO"));
    EXPECT_EQ(valores(lote.xml, Inf + QStringLiteral("Tomador/Endereco/Endereco")).first(),
              QStringLiteral("AV BRASIL, 100 -  29160000 - JARDIM - SERRA/ES"));
    // Empty optional elements are left out: the schema refuses them empty.
    EXPECT_EQ(valores(lote.xml, Inf + QStringLiteral("Tomador/Endereco/CodigoMunicipio")).size(), 2);
    EXPECT_EQ(valores(lote.xml, Inf + QStringLiteral("OptanteSimplesNacional")).first(), QStringLiteral("2"));
    EXPECT_EQ(valores(lote.xml, Inf + QStringLiteral("IncentivoFiscal")).first(), QStringLiteral("2"));
}

// PIS, COFINS and CSLL are the shares of what the invoice says was withheld
// (VALOR_IRA), whatever its letters: the law's own shares when it is what
// 0,65 %, 3 % and 1 % give on the value, else 0,65 : 3 : 1 of it.
TEST(LoteAbrasf, RetencoesFederaisSaoAsDoQueFoiRetido)
{
    const struct
    {
        double valor, retido;
        const char *codIr;
        const char *pis, *cofins, *csll;
    } casos[] = {{2345.67, 109.08, "PCLI", "15.25", "70.37", "23.46"},
                 {12345.50, 574.07, "", "80.25", "370.36", "123.46"},
                 {1000, 40, "SI", "5.59", "25.81", "8.60"},
                 {215.05, 0, "PCL", "0.00", "0.00", "0.00"}};
    std::vector<NotaArquivo> notas;
    for (const auto &c : casos) {
        NotaArquivo n = notaLote(QString::number(notas.size() + 1), c.valor);
        n.iss = 0;
        n.valorIra = c.retido;
        n.bcimp = c.valor;
        n.codIr = QLatin1String(c.codIr);
        notas.push_back(n);
    }
    const LoteRps lote = loteAbrasf(empresaLote(), notas, QDate(2024, 3, 31));
    const QStringList erros = kx::xml::validaEsquema(Esquema, lote.xml);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
    const QString v = Inf + QStringLiteral("Servico/Valores/");
    const QStringList pis = valores(lote.xml, v + QStringLiteral("ValorPis")),
                      cofins = valores(lote.xml, v + QStringLiteral("ValorCofins")),
                      csll = valores(lote.xml, v + QStringLiteral("ValorCsll"));
    ASSERT_EQ(pis.size(), int(std::size(casos)));
    for (int i = 0; i < int(std::size(casos)); ++i) {
        SCOPED_TRACE(casos[i].valor);
        EXPECT_EQ(pis[i], QLatin1String(casos[i].pis));
        EXPECT_EQ(cofins[i], QLatin1String(casos[i].cofins));
        EXPECT_EQ(csll[i], QLatin1String(casos[i].csll));
    }
}

// A description longer than the layout's 2.000 characters goes into the
// batch cut there, so that the batch is still taken.
TEST(LoteAbrasf, DescricaoLongaCortadaNosDoisMil)
{
    NotaArquivo n = notaLote(QStringLiteral("1"), 100);
    const QString longa = QStringLiteral("MANUTENCAO PREDIAL ").repeated(132).left(2500);
    n.itens.front().descricao = longa;
    const std::vector<NotaArquivo> notas{n};
    const LoteRps lote = loteAbrasf(empresaLote(), notas, QDate(2024, 3, 31));
    const QStringList erros = kx::xml::validaEsquema(Esquema, lote.xml);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(valores(lote.xml, Inf + QStringLiteral("Servico/Discriminacao")),
              QStringList{longa.left(2000).trimmed()});
}

TEST(LoteAbrasf, TomadasESemClienteFicamForaEOptanteDoSimples)
{
    NotaArquivo tomada = notaLote(QStringLiteral("1"), 10);
    tomada.tomada = true;
    NotaArquivo semCliente = notaLote(QStringLiteral("2"), 10);
    semCliente.codCliente = 0;
    NotaArquivo foraDoCadastro = notaLote(QStringLiteral("3"), 10);
    foraDoCadastro.cliente = {};
    NotaArquivo negativa = notaLote(QStringLiteral("4"), -12.5);
    negativa.iss = 0;
    EmpresaArquivo e = empresaLote();
    e.codTrib = QStringLiteral("Y");
    e.inscricaoMunicipal.clear();
    e.ativi.clear();
    const LoteRps lote = loteAbrasf(e, {tomada, semCliente, foraDoCadastro, negativa}, QDate(2024, 3, 31));
    EXPECT_EQ(lote.semCliente, (QStringList{QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_EQ(valores(lote.xml, QStringLiteral("LoteRps/QuantidadeRps")), QStringList{QStringLiteral("1")});
    EXPECT_EQ(valores(lote.xml, Inf + QStringLiteral("Rps/IdentificacaoRps/Numero")), QStringList{QStringLiteral("4")});
    EXPECT_EQ(valores(lote.xml, Inf + QStringLiteral("Servico/Valores/ValorServicos")),
              QStringList{QStringLiteral("-12.50")});
    EXPECT_EQ(valores(lote.xml, Inf + QStringLiteral("Rps/Status")), QStringList{QStringLiteral("2")});
    EXPECT_EQ(valores(lote.xml, Inf + QStringLiteral("OptanteSimplesNacional")), QStringList{QStringLiteral("1")});
    EXPECT_TRUE(valores(lote.xml, QStringLiteral("LoteRps/InscricaoMunicipal")).isEmpty());
    EXPECT_TRUE(valores(lote.xml, Inf + QStringLiteral("Prestador/InscricaoMunicipal")).isEmpty());
    EXPECT_TRUE(valores(lote.xml, Inf + QStringLiteral("Servico/CodigoCnae")).isEmpty());
    // The schema takes no negative amount: the minus sign is kept as written
    // and the batch is refused for that value alone.
    const QStringList erros = kx::xml::validaEsquema(Esquema, lote.xml);
    ASSERT_EQ(erros.size(), 1) << erros.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(erros.first().contains(QStringLiteral("ValorServicos"))) << erros.first().toStdString();
}

TEST(LoteAbrasf, PeriodoSemNotasDaLoteVazioQueOEsquemaRecusa)
{
    const LoteRps lote = loteAbrasf(empresaLote(), {}, QDate(2024, 2, 29));
    EXPECT_EQ(lote.quantidade, 0);
    EXPECT_EQ(valores(lote.xml, QStringLiteral("LoteRps/QuantidadeRps")), QStringList{QStringLiteral("0")});
    EXPECT_EQ(valores(lote.xml, QStringLiteral("LoteRps/ListaRps")), QStringList{QString()});
    const QStringList erros = kx::xml::validaEsquema(Esquema, lote.xml);
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros.first().contains(QStringLiteral("ListaRps"))) << erros.first().toStdString();
}

TEST(LoteAbrasf, NomeDoArquivo)
{
    EXPECT_EQ(nomeArquivoLote(QStringLiteral(" PADARIA S/A SÃO JOÃO"), QStringLiteral("31/03/2024")),
              QStringLiteral("PADARIA S_A S_31032024.xml"));
    EXPECT_EQ(nomeArquivoLote(QStringLiteral("A:B"), QStringLiteral("29/02/2024")), QStringLiteral("A_B_29022024.xml"));
}

} // namespace
