#include "common/DateRoutines.h"
#include "tests/support/TestPaths.h"
#include "common/DocumentValidation.h"
#include "common/TextRoutines.h"
#include "fiscal/LeituraXml.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace kx::fiscal;

namespace {

QString fixture(const char *nome)
{
    return (kx::test::fixturesDir() + QStringLiteral("/fiscal/xml/")) + QString::fromLatin1(nome);
}

DocumentoEletronico le(const char *nome)
{
    const DocumentoEletronico d = leArquivoXml(fixture(nome));
    EXPECT_TRUE(d.lido()) << nome << ": " << d.erro.toStdString();
    return d;
}

QList<int> numeros(const DocumentoEletronico &d)
{
    QList<int> n;
    for (const ItemXml &i : d.itens)
        n << i.numero;
    return n;
}

const QString chaveNfe = QStringLiteral("32240512345678000190550010000001231123456789");
const QString chaveNfce = QStringLiteral("32240598765432000110650020000045671987654321");
const QString chaveCte = QStringLiteral("32240511222333000181570010000078901000078905");

// A small NF-e number 123 with the billing group given.
QByteArray nfeComCobranca(const char *dups)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">"
                      "<infNFe Id=\"NFe") + chaveNfe.toLatin1() + "\" versao=\"4.00\"><ide><mod>55</mod><nNF>123</nNF>"
                      "</ide><cobr><fat><nFat>123</nFat></fat>" + dups + "</cobr></infNFe></NFe>";
}

} // namespace

// The same document written on one line, indented, with a namespace prefix
// or with a line of 300 characters is read the same, value for value.
TEST(LeituraXml, FormasDeEscreverOMesmoDocumentoLemIgual)
{
    const DocumentoEletronico base = le("nfe_indentada.xml");
    ASSERT_EQ(base.itens.size(), 2);
    for (const char *nome : {"nfe_uma_linha.xml", "nfe_prefixo.xml"}) {
        SCOPED_TRACE(nome);
        DocumentoEletronico d = le(nome);
        d.arquivo = base.arquivo;
        EXPECT_EQ(d.chave, base.chave);
        EXPECT_EQ(d.itens, base.itens);
        EXPECT_EQ(d.parcelas, base.parcelas);
        EXPECT_TRUE(d.documento == base.documento);
    }

    // Every value after the long line is still read.
    const DocumentoEletronico longo = le("nfe_xprod_longo.xml");
    const QString xProd = longo.itens.value(0).valor(QStringLiteral("xProd"));
    EXPECT_EQ(xProd.size(), 300);
    EXPECT_TRUE(xProd.startsWith(QStringLiteral("AÇÚCAR CRISTAL ORGÂNICO AÇÚCAR"))) << xProd.toStdString();
    ASSERT_EQ(longo.itens.size(), 2);
    EXPECT_EQ(longo.itens[1], base.itens[1]);
    EXPECT_EQ(longo.parcelas, base.parcelas);
    EXPECT_EQ(longo.total(), base.total());
    EXPECT_EQ(longo.valor(QStringLiteral("xMotivo")), QStringLiteral("Autorizado o uso da NF-e"));
}

TEST(LeituraXml, ValoresLidosDeCadaDocumento)
{
    struct Caso
    {
        const char *arquivo;
        QString chave;
        const char *numero;
        TipoXml tipo;
        const char *modelo;
        const char *emissao;
        const char *emitente, *cep, *fone, *destinatario;
        QList<int> itens;
        const char *xProd1, *bcIcms1, *bcIpi1;
    };
    const Caso casos[] = {
        {"nfe_uma_linha.xml", chaveNfe, "123", TipoXml::NFe, "55", "10/05/2024", "12.345.678/0001-90", "29100-000",
         "(11)2222-3333", "123.456.789-01", {1, 2}, "AÇÚCAR CRISTAL", "35.00", "43.70"},
        {"nfe_indentada.xml", chaveNfe, "123", TipoXml::NFe, "55", "10/05/2024", "12.345.678/0001-90", "29100-000",
         "(11)2222-3333", "123.456.789-01", {1, 2}, "AÇÚCAR CRISTAL", "35.00", "43.70"},
        {"nfe_prefixo.xml", chaveNfe, "123", TipoXml::NFe, "55", "10/05/2024", "12.345.678/0001-90", "29100-000",
         "(11)2222-3333", "123.456.789-01", {1, 2}, "AÇÚCAR CRISTAL", "35.00", "43.70"},
        // Declared ISO-8859-1, the Id before the version, a Simples Nacional
        // item whose ICMS group has no base.
        {"nfce_latin1.xml", chaveNfce, "4567", TipoXml::NFCe, "65", "31/05/2024", "98.765.432/0001-10", "29010-120",
         "(27)3333-4444", "..-", {1}, "PÃO FRANCÊS", "", ""},
        {"cte_com_chcte.xml", chaveCte, "7890", TipoXml::CTe, "57", "10/05/2024", "11.222.333/0001-81", "29161-000",
         "(27)3210-5555", "44.555.666/0001-72", {}, "", "", ""},
        // Without the authorisation protocol the key still comes from the Id.
        {"cte_sem_chcte.xml", chaveCte, "7890", TipoXml::CTe, "57", "10/05/2024", "11.222.333/0001-81", "29161-000",
         "(27)3210-5555", "44.555.666/0001-72", {}, "", "", ""},
        {"nfe_itens_1_2_4.xml", chaveNfe, "123", TipoXml::NFe, "55", "10/05/2024", "12.345.678/0001-90", "29100-000",
         "(11)2222-3333", "123.456.789-01", {1, 2, 4}, "PRODUTO 1", "", "1.00"},
        {"nfe_itens_2_3_5.xml", chaveNfe, "123", TipoXml::NFe, "55", "10/05/2024", "12.345.678/0001-90", "29100-000",
         "(11)2222-3333", "123.456.789-01", {2, 3, 5}, "PRODUTO 2", "", "1.00"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.arquivo);
        const DocumentoEletronico d = le(c.arquivo);
        EXPECT_EQ(d.chave, c.chave);
        EXPECT_EQ(d.numero, QString::fromLatin1(c.numero));
        EXPECT_EQ(d.tipo, c.tipo);
        EXPECT_EQ(d.modelo, QString::fromLatin1(c.modelo));
        EXPECT_EQ(d.dataEmissao(), QString::fromLatin1(c.emissao));
        const GrupoXml emitente = d.emitente();
        EXPECT_EQ(cnpjOuCpf(emitente), QString::fromUtf8(c.emitente));
        EXPECT_EQ(formataCep(emitente.valor(QStringLiteral("CEP"))), QString::fromLatin1(c.cep));
        EXPECT_EQ(formataFone(emitente.valor(QStringLiteral("fone"))), QString::fromLatin1(c.fone));
        EXPECT_EQ(cnpjOuCpf(d.destinatario()), QString::fromLatin1(c.destinatario));
        EXPECT_EQ(numeros(d), c.itens);
        if (d.itens.isEmpty())
            continue;
        const ItemXml &primeiro = d.itens.first();
        EXPECT_EQ(primeiro.valor(QStringLiteral("xProd")), QString::fromUtf8(c.xProd1));
        EXPECT_EQ(primeiro.valor(QStringLiteral("BCICMS")), QString::fromLatin1(c.bcIcms1));
        EXPECT_EQ(primeiro.det.grupo(QStringLiteral("IPI")).valor(QStringLiteral("vBC")), QString::fromLatin1(c.bcIpi1));
    }
}

// What the imports take from the indented NF-e and the CT-e, through the
// reader's groups and conversions.
TEST(LeituraXml, GruposEConversoesDeUmaNFeEDeUmCTe)
{
    const DocumentoEletronico nfe = le("nfe_indentada.xml");
    const GrupoXml emitente = nfe.emitente();
    EXPECT_EQ(emitente.valor(QStringLiteral("xNome")), QStringLiteral("JOSÉ & FILHOS COMÉRCIO LTDA"));
    EXPECT_EQ(emitente.valor(QStringLiteral("xMun")), QStringLiteral("VITÓRIA"));
    EXPECT_EQ(emitente.valor(QStringLiteral("IE")), QStringLiteral("081234567"));
    EXPECT_EQ(nfe.destinatario().valor(QStringLiteral("xNome")), QStringLiteral("MARIA DA CONCEIÇÃO"));
    EXPECT_EQ(formataFone(nfe.destinatario().valor(QStringLiteral("fone"))), QStringLiteral("(11)98765-4321"));
    EXPECT_EQ(DataXML(nfe.valor(QStringLiteral("dhSaiEnt"))), QStringLiteral("11/05/2024"));
    EXPECT_EQ(dataXml(nfe.valor(QStringLiteral("dhEmi"))), QDate(2024, 5, 10));
    // The first vBC of the totals is the ICMS base total.
    EXPECT_EQ(ValorVirgula(nfe.total().valor(QStringLiteral("vBC"))), 35.0);
    EXPECT_EQ(ValorVirgula(nfe.total().valor(QStringLiteral("vNF"))), 70.07);

    const ItemXml &acucar = nfe.itens.at(0);
    EXPECT_EQ(codigoProduto(acucar.valor(QStringLiteral("cProd"))), QStringLiteral("00000000000789"));
    EXPECT_EQ(cstItem(acucar.valor(QStringLiteral("CST"))), QStringLiteral("020"));
    EXPECT_EQ(unidadeItem(acucar.valor(QStringLiteral("uCom"))), QStringLiteral("UN"));
    EXPECT_EQ(ValorDecimais(acucar.valor(QStringLiteral("qCom"))), 10.0);
    EXPECT_EQ(ValorDecimais(acucar.valor(QStringLiteral("pICMS"))), 17.0);
    EXPECT_DOUBLE_EQ(valorUnitario(acucar.valor(QStringLiteral("vUnCom"))), 4.37);
    EXPECT_DOUBLE_EQ(ValorCentesimos(acucar.valor(QStringLiteral("BCICMS"))), 35.0);
    EXPECT_DOUBLE_EQ(ValorCentesimos(acucar.valor(QStringLiteral("vIPI"))), 4.37);
    const ItemXml &feijao = nfe.itens.at(1);
    EXPECT_EQ(cstItem(feijao.valor(QStringLiteral("CST"))), QStringLiteral("040"));
    EXPECT_EQ(ValorDecimais(feijao.valor(QStringLiteral("qCom"))), 10.5);
    EXPECT_EQ(ValorCentesimos(feijao.valor(QStringLiteral("BCICMS"))), 0.0); // not the IPI's 20.00
    EXPECT_DOUBLE_EQ(valorUnitario(feijao.valor(QStringLiteral("vUnCom"))), 1.9047619048);

    const QList<ParcelaXml> parcelas = {{QStringLiteral("001"), QStringLiteral("10/06/2024"), 35.04},
                                        {QStringLiteral("002"), QStringLiteral("10/07/2024"), 35.03}};
    EXPECT_EQ(nfe.parcelas, parcelas);

    const DocumentoEletronico cte = le("cte_com_chcte.xml");
    EXPECT_EQ(cte.emitente().valor(QStringLiteral("xNome")), QStringLiteral("TRANSPORTES SÃO JOÃO LTDA"));
    // Values of a CT-e read from the whole document take the first occurrence.
    EXPECT_EQ(cte.valor(QStringLiteral("xNome")), QStringLiteral("TRANSPORTES SÃO JOÃO LTDA"));
    EXPECT_EQ(cte.valor(QStringLiteral("UF")), QStringLiteral("ES"));
    EXPECT_EQ(ValorVirgula(cte.valoresPrestacao().valor(QStringLiteral("vTPrest"))), 1500.0);
    EXPECT_EQ(cte.valoresPrestacao().valor(QStringLiteral("xNome")), QStringLiteral("FRETE PESO"));
    EXPECT_EQ(ValorVirgula(cte.impostos().valor(QStringLiteral("vBC"))), 1500.0);
    EXPECT_EQ(ValorVirgula(cte.impostos().valor(QStringLiteral("pICMS"))), 12.0);
    EXPECT_EQ(ValorVirgula(cte.impostos().valor(QStringLiteral("vICMS"))), 180.0);
    EXPECT_EQ(cte.grupo(QStringList{QStringLiteral("receb"), QStringLiteral("dest")}).valor(QStringLiteral("xNome")),
              QStringLiteral("MERCADO PAULISTA LTDA"));
    EXPECT_EQ(cte.parcelas,
              QList<ParcelaXml>({{QStringLiteral("7890/1"), QStringLiteral("09/06/2024"), 1500.0}}));
}

// The instalment's number when the file gives none: the document number and
// the count, glued when nDup is there but empty, with a hyphen when missing.
// The order of the three values inside dup does not matter.
TEST(LeituraXml, ParcelasENumerosQueFaltam)
{
    struct Caso
    {
        const char *dups;
        QList<ParcelaXml> parcelas;
    };
    const Caso casos[] = {
        {"<dup><dVenc>2024-06-10</dVenc><nDup>001</nDup><vDup>35.04</vDup></dup>"
         "<dup><nDup></nDup><dVenc>2024-07-10</dVenc><vDup>35.03</vDup></dup>",
         {{"001", "10/06/2024", 35.04}, {"1232", "10/07/2024", 35.03}}},
        {"<dup><nDup>001</nDup><dVenc>2024-06-10</dVenc><vDup>35.04</vDup></dup>"
         "<dup><dVenc>2024-07-10</dVenc><vDup>35.03</vDup></dup>",
         {{"001", "10/06/2024", 35.04}, {"123-2", "10/07/2024", 35.03}}},
        // A self-closed number and a dup without date or amount.
        {"<dup><nDup/><vDup>10.00</vDup></dup><dup><nDup>X</nDup></dup>",
         {{"1231", "", 10.0}, {"X", "", std::nullopt}}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.dups);
        const DocumentoEletronico d = leDocumentoXml(nfeComCobranca(c.dups));
        ASSERT_TRUE(d.lido()) << d.erro.toStdString();
        EXPECT_EQ(d.parcelas, c.parcelas);
    }
}

TEST(LeituraXml, RegrasDosValores)
{
    const struct { const char *texto; double valor; } centesimos[] = {
        {"87.40", 87.40}, {"", 0.0}, {"0", 0.0}, {"0.05", 0.05}, {"100", 100.0}, {"1234567.89", 1234567.89},
        // A third decimal is rounded as written, half away from zero.
        {"1.005", 1.01}, {"-1.005", -1.01}};
    for (const auto &c : centesimos)
        EXPECT_DOUBLE_EQ(ValorCentesimos(QString::fromLatin1(c.texto)), c.valor) << c.texto;

    const struct { const char *texto; std::optional<double> valor; } decimais[] = {
        {"2.5", 2.5}, {"18.0000", 18.0}, {"18", 18.0}, {"18.00", 18.0}, {"1.23456", std::nullopt}, {"10", 10.0},
        {"10.5", 10.5}, {"1.2345", 1.2345}, {"", 0.0}, {"4.5", 4.5}};
    for (const auto &c : decimais)
        EXPECT_EQ(ValorDecimais(QString::fromLatin1(c.texto)), c.valor) << c.texto;

    EXPECT_EQ(ValorVirgula(QStringLiteral("1234.56")), 1234.56);
    EXPECT_EQ(ValorVirgula(QStringLiteral(" 0.00 ")), 0.0);
    EXPECT_EQ(ValorVirgula(QString()), std::nullopt);
    EXPECT_DOUBLE_EQ(valorUnitario(QStringLiteral("0.1234567891")), 0.1234567891);
    EXPECT_EQ(valorUnitario(QString()), 0.0);

    for (const char *errado : {"12,50", "R$ 5", "1.2.3x", "abc"}) {
        const QString t = QString::fromLatin1(errado);
        EXPECT_THROW(ValorVirgula(t), EConvertError) << errado;
        EXPECT_THROW(ValorCentesimos(t), EConvertError) << errado;
        EXPECT_THROW(valorUnitario(t), EConvertError) << errado;
    }
    EXPECT_THROW(ValorDecimais(QStringLiteral("abc")), EConvertError);
}

TEST(LeituraXml, FormatosDeDatasDocumentosECodigos)
{
    const struct { QString obtido; const char *esperado; } casos[] = {
        {DataXML(QStringLiteral("2024-05-10T08:15:00-03:00")), "10/05/2024"},
        {DataXML(QStringLiteral("2024-05-10")), "10/05/2024"},
        {DataXML(QString()), ""},
        {mascaraCnpj(QStringLiteral("12345678000190")), "12.345.678/0001-90"},
        {mascaraCpf(QStringLiteral("12345678901")), "123.456.789-01"},
        {formataCep(QStringLiteral("29100000")), "29100-000"},
        {formataCep(QString()), "-"},
        {formataFone(QStringLiteral("1122223333")), "(11)2222-3333"},
        {formataFone(QStringLiteral("27999998888")), "(27)99999-8888"},
        {formataFone(QString()), "()-"},
        {codigoProduto(QStringLiteral("  ABCDEFGHIJ1234567890 ")), "GHIJ1234567890"},
        {codigoProduto(QStringLiteral("ABC     123456789")), "123456789"},
        {codigoProduto(QStringLiteral(" 7 ")), "7"},
        {cstItem(QStringLiteral("00")), "000"},
        {unidadeItem(QStringLiteral("kg")), "KG"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(c.obtido, QString::fromLatin1(c.esperado));
}

// The key is the Id's 44 digits, else the protocol's; anything else is none.
TEST(LeituraXml, ChaveDeAcesso)
{
    const QByteArray ch = chaveNfe.toLatin1();
    const struct { QByteArray xml; QString chave; } casos[] = {
        {"<NFe><infNFe Id=\"NFe" + ch + "\" versao=\"4.00\"><ide><nNF>1</nNF></ide></infNFe></NFe>", chaveNfe},
        {"<nfeProc><NFe><infNFe versao=\"4.00\" Id=\"NFe123\"/></NFe><protNFe><infProt><chNFe>" + ch
             + "</chNFe></infProt></protNFe></nfeProc>",
         chaveNfe},
        {"<cteProc><CTe><infCte versao=\"3.00\"/></CTe><protCTe><infProt><chCTe>" + ch
             + "</chCTe></infProt></protCTe></cteProc>",
         chaveNfe},
        {"<NFe><infNFe versao=\"4.00\"><ide><nNF>1</nNF></ide></infNFe></NFe>", QString()},
    };
    for (const auto &c : casos) {
        const DocumentoEletronico d = leDocumentoXml(c.xml);
        ASSERT_TRUE(d.lido()) << d.erro.toStdString();
        EXPECT_EQ(d.chave, c.chave) << c.xml.constData();
    }
}

// A damaged file is said to be so; a file of another kind gives empty
// values; a missing one raises the file error.
TEST(LeituraXml, ArquivosQueNaoSaoDocumentosFiscais)
{
    const DocumentoEletronico quebrado = leDocumentoXml("<NFe><infNFe><ide><nNF>1</nNF></ide></NFe>", QStringLiteral("a.xml"));
    EXPECT_FALSE(quebrado.lido());
    EXPECT_TRUE(quebrado.erro.contains(QStringLiteral("linha 1"))) << quebrado.erro.toStdString();
    EXPECT_EQ(quebrado.arquivo, QStringLiteral("a.xml"));
    EXPECT_TRUE(quebrado.numero.isEmpty());
    EXPECT_FALSE(leDocumentoXml(QByteArray()).lido());

    const DocumentoEletronico outro = leDocumentoXml("<Nfse><Numero>5</Numero><Valor>10.00</Valor></Nfse>");
    ASSERT_TRUE(outro.lido());
    EXPECT_EQ(outro.tipo, TipoXml::Desconhecido);
    EXPECT_TRUE(outro.numero.isEmpty());
    EXPECT_TRUE(outro.chave.isEmpty());
    EXPECT_TRUE(outro.itens.isEmpty());
    EXPECT_TRUE(outro.emitente().vazio());
    EXPECT_TRUE(outro.emitente().valor(QStringLiteral("CNPJ")).isEmpty());
    EXPECT_EQ(outro.valor(QStringLiteral("Valor")), QStringLiteral("10.00"));

    EXPECT_THROW(leArquivoXml(fixture("nao_existe.xml")), EInOutError);
}

// A file that can't be read says why: a cut file the parser's line and
// column, an NF-e with more in one place than the parser holds that it is
// too large, an instalment whose amount is no number which one, never an
// exception. What the parser does read is read, however large.
TEST(LeituraXml, MotivoDeUmArquivoQueNaoSeLe)
{
    QFile f(fixture("nfe_indentada.xml"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray inteiro = f.readAll();
    const qsizetype nfe = inteiro.indexOf("<NFe>");
    const qsizetype fim = inteiro.indexOf("</infNFe>");
    ASSERT_GT(nfe, 0);
    ASSERT_GT(fim, nfe);
    const struct
    {
        const char *caso;
        QByteArray conteudo;
        const char *inicio; // how the reason begins
        bool grandeDemais;
    } casos[] = {
        {"cortado", inteiro.left(inteiro.size() / 2), "linha ", false},
        // More than the 10 MB the parser holds in one attribute or comment.
        {"atributo", inteiro.left(fim) + "<infAdic><infCpl n=\"" + QByteArray(11'000'000, 'x') + "\"/></infAdic>"
                         + inteiro.mid(fim),
         "linha ", true},
        {"comentario", inteiro.left(nfe) + "<!--" + QByteArray(11'000'000, 'x') + "-->" + inteiro.mid(nfe), "linha ", true},
        {"parcela", nfeComCobranca("<dup><nDup>001</nDup><vDup>35.04</vDup></dup><dup><nDup>002</nDup><vDup>35,03</vDup></dup>"),
         "parcela 2: '35,03'", false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        DocumentoEletronico d;
        ASSERT_NO_THROW(d = leDocumentoXml(c.conteudo, QStringLiteral("x.xml")));
        EXPECT_FALSE(d.lido());
        EXPECT_TRUE(d.erro.startsWith(QLatin1String(c.inicio))) << d.erro.toStdString();
        EXPECT_EQ(d.grandeDemais, c.grandeDemais) << d.erro.toStdString();
        EXPECT_TRUE(d.parcelas.isEmpty());
    }
    // The cut file's reason is the parser's, with its line and column.
    const DocumentoEletronico cortado = leDocumentoXml(inteiro.left(inteiro.size() / 2));
    EXPECT_TRUE(cortado.erro.contains(QStringLiteral(", coluna "))) << cortado.erro.toStdString();
    // Padded with 11 MB of blanks between its tags, or of text in one tag,
    // the NF-e is what the parser reads, and is read as it is.
    const DocumentoEletronico original = leDocumentoXml(inteiro);
    for (const QByteArray &acolchoado :
         {inteiro.left(nfe) + QByteArray(11'000'000, ' ') + inteiro.mid(nfe),
          inteiro.left(fim) + "<infAdic><infCpl>" + QByteArray(11'000'000, 'x') + "</infCpl></infAdic>" + inteiro.mid(fim)}) {
        const DocumentoEletronico d = leDocumentoXml(acolchoado);
        ASSERT_TRUE(d.lido()) << d.erro.toStdString();
        EXPECT_FALSE(d.grandeDemais);
        EXPECT_EQ(d.tipo, TipoXml::NFe);
        EXPECT_EQ(d.chave, original.chave);
        EXPECT_EQ(d.itens.size(), original.itens.size());
    }
}

// Only the NF-e and CT-e namespaces make a fiscal document: the same file in
// another namespace, or without one, reads but is of no known kind.
TEST(LeituraXml, SoOsEspacosDeNomesDaNFeEDoCTe)
{
    QFile nfe(fixture("nfe_uma_linha.xml")), cte(fixture("cte_com_chcte.xml"));
    ASSERT_TRUE(nfe.open(QIODevice::ReadOnly));
    ASSERT_TRUE(cte.open(QIODevice::ReadOnly));
    const QByteArray n = nfe.readAll(), c = cte.readAll();
    const QByteArray espacoNFe = "xmlns=\"http://www.portalfiscal.inf.br/nfe\"";
    const QByteArray espacoCTe = "xmlns=\"http://www.portalfiscal.inf.br/cte\"";
    ASSERT_TRUE(n.contains(espacoNFe));
    ASSERT_TRUE(c.contains(espacoCTe));
    const struct
    {
        const char *caso;
        QByteArray conteudo;
        TipoXml tipo;
    } casos[] = {
        {"NF-e", n, TipoXml::NFe},
        {"CT-e", c, TipoXml::CTe},
        {"NF-e alheia", QByteArray(n).replace(espacoNFe, "xmlns=\"http://www.exemplo.com.br/nfe\""), TipoXml::Desconhecido},
        {"NF-e sem espaco", QByteArray(n).replace(espacoNFe, ""), TipoXml::Desconhecido},
        {"CT-e no espaco da NF-e", QByteArray(c).replace(espacoCTe, espacoNFe), TipoXml::Desconhecido},
    };
    for (const auto &k : casos) {
        const DocumentoEletronico d = leDocumentoXml(k.conteudo);
        ASSERT_TRUE(d.lido()) << k.caso << ": " << d.erro.toStdString();
        EXPECT_EQ(d.tipo, k.tipo) << k.caso;
    }
}

// The key of the Id is found in the bytes, before anything is parsed.
TEST(LeituraXml, ChaveSemLerOArquivo)
{
    const struct
    {
        QByteArray xml;
        QString chave;
    } casos[] = {
        {nfeComCobranca(""), chaveNfe},
        {"<NFe><infNFe versao=\"4.00\" Id=\"NFe" + chaveNfe.toLatin1() + "\">", chaveNfe},
        {"<CTe><infCte Id='CTe" + chaveCte.toLatin1() + "' versao='3.00'>", chaveCte},
        {"<NFe><infNFe Id=\"NFe123\">", QString()},
        {"<NFe><infNFe Id=\"NFe" + chaveNfe.toLatin1() + "9\">", QString()},
        {"nada", QString()},
    };
    for (const auto &c : casos)
        EXPECT_EQ(chaveSemLer(c.xml), c.chave) << c.xml.constData();
}
