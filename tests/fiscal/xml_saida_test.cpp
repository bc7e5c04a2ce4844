#include "fiscal/FU_XML.h"
#include "fiscal/ImportaXmlSaida.h"
#include "tests/fiscal/fiscal_fixture.h"
#include "tests/fiscal/xml_fixture.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>

using kx::fiscal::GeraSitrSaida;
using kx::fiscal::ImportaXmlSaida;
using kx::fiscal::ItemSaida;
using kx::fiscal::LinhaSaida;
using kx::fiscal::ResultadoXml;
using SituacaoXml = ResultadoXml::Situacao;

namespace {

QStringList linhasVenda(const GeraSitrSaida &g)
{
    QStringList r;
    for (const LinhaSaida &l : g.linhas()) {
        QString t = QStringLiteral("%1|%2|%3").arg(l.st, l.cf).arg(double(l.vap) / 100.0, 0, 'f', 2);
        if (l.al)
            t += QStringLiteral("|%1|%2").arg(*l.al).arg(*l.icm, 0, 'f', 2);
        r << t;
    }
    return r;
}

// An item of a built sale.
struct ItemVenda
{
    QString cfop = QStringLiteral("5102");
    QString aliquota = QStringLiteral("18.00"); // pICMS
    QString base = QStringLiteral("10.00");     // vBC of the ICMS group
    QString codigo = QStringLiteral("P1");
    QString quantidade = QStringLiteral("1.0000");
    QString unitario = QStringLiteral("10.00");
};

// A sale of company 7 (CNPJ 44.555.666/0001-72) with the items, totals and
// recipient group given; extra goes inside infNFe after the totals, fim
// after NFe.
QByteArray venda(const QString &numero, const QList<ItemVenda> &itens, const QString &vnf, const QString &dest,
                 const QString &chave = QString(), const QString &extra = QString(), const QString &fim = QString(),
                 const QString &modelo = "55", const QString &data = "2024-03-10", const QString &emitente = "44555666000172")
{
    QString x = QStringLiteral("<?xml version=\"1.0\"?><nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\"><NFe><infNFe versao=\"4.00\" Id=\"NFe%1\"><ide>"
                               "<mod>%2</mod><nNF>%3</nNF><dhEmi>%4T10:00:00-03:00</dhEmi></ide>"
                               "<emit><CNPJ>%5</CNPJ><xNome>PADARIA</xNome><enderEmit><UF>SP</UF></enderEmit></emit>%6")
                    .arg(chave, modelo, numero, data, emitente, dest);
    for (int i = 0; i < itens.size(); ++i) {
        const ItemVenda &it = itens.at(i);
        x += QStringLiteral("<det nItem=\"%1\"><prod><cProd>%2</cProd><xProd>PRODUTO %1</xProd><CFOP>%3</CFOP>"
                            "<uCom>un</uCom><qCom>%4</qCom><vUnCom>%5</vUnCom></prod><imposto><ICMS><ICMS00>"
                            "<CST>00</CST><vBC>%6</vBC><pICMS>%7</pICMS></ICMS00></ICMS></imposto></det>")
                 .arg(i + 1)
                 .arg(it.codigo, it.cfop, it.quantidade, it.unitario, it.base, it.aliquota);
    }
    x += QStringLiteral("<total><ICMSTot><vDesc>0.00</vDesc><vNF>%1</vNF></ICMSTot></total>%2</infNFe></NFe>%3</nfeProc>")
             .arg(vnf, extra, fim);
    return x.toUtf8();
}

QString cpf(const QString &numero, const QString &nome, const QString &rua = "RUA A")
{
    return QStringLiteral("<dest><CPF>%1</CPF><xNome>%2</xNome><enderDest><xLgr>%3</xLgr><UF>SP</UF></enderDest></dest>")
        .arg(numero, nome.toHtmlEscaped(), rua);
}

const QString Maria = cpf("12345678901", "MARIA");

} // namespace

// The breakdown by situation and CFOP, the header totals, the discount and
// the remainder on the fallback ".949".
TEST(XmlSaidaDiscriminacao, Exemplos)
{
    const struct
    {
        const char *nome;
        QList<ItemSaida> itens;
        bool cancelada;
        qint64 desconto;
        std::optional<qint64> total;
        QStringList linhas;
        qint64 bcimp;
    } casos[] = {
        {"mesma aliquota e CFOP", {{18, "5.102", 10000}, {18, "5.102", 5050}}, false, 0, 15050,
         {"1800|5.102|150.50|18|27.09"}, 15050},
        {"duas aliquotas", {{12, "5.102", 10000}, {18, "5.102", 5000}}, false, 0, 15000,
         {"1200|5.102|100.00|12|12.00", "1800|5.102|50.00|18|9.00"}, 15000},
        {"sem aliquota", {{0, "5.405", 1000}, {0, "5.102", 500}, {4.5, "6.102", 200}}, false, 0, 1700,
         {"F   |5.405|10.00", "N   |5.102|5.00", "0450|6.102|2.00|4.5|0.09"}, 1700},
        {"resto", {{18, "5.102", 100000}}, false, 0, 105000, {"1800|5.102|1000.00|18|180.00", "N   |5.949|50.00"},
         105000},
        {"resto somado a linha N", {{0, "5.949", 1000}}, false, 0, 1500, {"N   |5.949|15.00"}, 1500},
        {"desconto", {{18, "5.102", 10000}}, false, 2000, 8000, {"1800|5.102|100.00|18|18.00", "DESC|5.949|20.00"},
         8000},
        {"sem vNF", {{18, "6.102", 10000}}, false, 0, std::nullopt, {"1800|6.102|100.00|18|18.00"}, 10000},
        {"cancelada", {{18, "6.102", 10000}, {18, "6.102", 5000}, {0, "6.405", 100}}, true, 0, 15100,
         {"CANC|6.949|100.00", "CANC|6.949|50.00", "CANC|6.949|1.00"}, 0},
    };
    for (const auto &c : casos) {
        const GeraSitrSaida g(c.itens, c.cancelada, c.desconto, c.total);
        EXPECT_EQ(linhasVenda(g), c.linhas) << c.nome;
        EXPECT_EQ(g.bcimp(), c.bcimp) << c.nome;
    }
}

// No ICMS base: quantity times unit value, rounded half to even; a rate
// the four characters can't hold has no code.
TEST(XmlSaidaDiscriminacao, ValorESituacaoDoItem)
{
    EXPECT_EQ(ItemSaida::valorDe(0, 1, 0.125), 12);
    EXPECT_EQ(ItemSaida::valorDe(0, 1, 0.375), 38);
    EXPECT_EQ(ItemSaida::valorDe(0, 3, 0.125), 38);
    EXPECT_EQ(ItemSaida::valorDe(12.345, 9, 9), 1234);
    const struct
    {
        double aliquota;
        const char *cfop;
        std::optional<QString> st;
    } casos[] = {{18, "5.102", "1800"}, {4.5, "5.102", "0450"}, {0.18, "5.102", "0018"}, {0, "5.405", "F   "},
                 {0, "5.102", "N   "}, {4.625, "5.102", std::nullopt}, {100, "5.102", std::nullopt},
                 {99.99, "5.102", "9999"}, {-1, "5.102", std::nullopt}};
    for (const auto &c : casos)
        EXPECT_EQ(GeraSitrSaida::situacao(c.aliquota, QString::fromLatin1(c.cfop)), c.st) << c.aliquota;
}

// Whatever the items, discount and total, the lines add up to the
// accounting value to the cent; a remainder brings them to vNF.
TEST(XmlSaidaDiscriminacao, LinhasSomamOValorContabil)
{
    QRandomGenerator gerador(97);
    const double aliquotas[] = {0, 4, 4.5, 7, 12, 17, 18, 25};
    const QString cfops[] = {"5.102", "6.102", "5.405", "5.949"};
    for (int caso = 0; caso < 3000; ++caso) {
        QList<ItemSaida> itens;
        qint64 soma = 0;
        const int n = gerador.bounded(0, 9);
        for (int i = 0; i < n; ++i) {
            const double quantidade = gerador.bounded(1, 2000) / 100.0, unitario = gerador.bounded(1, 100000) / 1000.0;
            ItemSaida it{aliquotas[gerador.bounded(8)], cfops[gerador.bounded(4)],
                         ItemSaida::valorDe(gerador.bounded(3) == 0 ? gerador.bounded(0, 500000) / 100.0 : 0, quantidade,
                                            unitario)};
            soma += it.valor;
            itens << it;
        }
        const qint64 desconto = gerador.bounded(4) == 0 ? gerador.bounded(1, 5000) : 0;
        const std::optional<qint64> total =
            gerador.bounded(10) == 0 ? std::nullopt : std::optional<qint64>(std::max<qint64>(0, soma + gerador.bounded(-20000, 20000)));
        const bool cancelada = gerador.bounded(6) == 0;
        const GeraSitrSaida g(itens, cancelada, desconto, total);
        qint64 linhas = 0;
        for (const LinhaSaida &l : g.linhas()) {
            ASSERT_GT(l.vap, 0) << caso;
            ASSERT_EQ(l.st == QLatin1String("CANC"), cancelada) << caso;
            ASSERT_TRUE(!cancelada || !l.icm) << caso;
            linhas += l.vap;
        }
        ASSERT_EQ(linhas, g.valorc()) << caso;
        if (total && soma > 0 && soma < *total)
            ASSERT_EQ(linhas, *total + desconto) << caso;
        else
            ASSERT_EQ(linhas, soma + desconto) << caso;
    }
}

// The cleaned name of a customer or a freight service.
TEST(XmlSaidaCliente, NomeLimpo)
{
    EXPECT_EQ(kx::fiscal::nomeLimpo(QStringLiteral("ALFA & BETA LTDA.")), QStringLiteral("ALFA BETA LTDA"));
    EXPECT_EQ(kx::fiscal::nomeLimpo(QStringLiteral("  JOSÉ\r\nDA  SILVA\n(ME) ")), QStringLiteral("JOSE DA SILVA ME"));
    EXPECT_EQ(kx::fiscal::nomeLimpo(QStringLiteral("&.-")), QString());
}

// A cancellation is the file's: a protocol of cancellation or a registered
// cancellation event of the document, not a reason text.
TEST(XmlSaidaCancelamento, PeloProtocoloOuEvento)
{
    const QString chave = QStringLiteral("35240344555666000172550010000000011000000011");
    const QString evento = QStringLiteral(
        "<procEventoNFe><evento><infEvento><tpEvento>110111</tpEvento><chNFe>%1</chNFe></infEvento></evento>"
        "<retEvento><infEvento><cStat>%2</cStat><xMotivo>Evento registrado</xMotivo><chNFe>%1</chNFe>"
        "<tpEvento>%3</tpEvento></infEvento></retEvento></procEventoNFe>");
    const struct
    {
        const char *nome;
        QString fim;
        bool cancelada;
    } casos[] = {
        {"autorizada", "<protNFe><infProt><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe>",
         false},
        {"motivo CANC sem cancelamento", "<protNFe><infProt><cStat>100</cStat><xMotivo>CANCELAR</xMotivo></infProt></protNFe>",
         false},
        {"protocolo 101", "<protNFe><infProt><cStat>101</cStat></infProt></protNFe>", true},
        {"protocolo 151", "<protNFe><infProt><cStat>151</cStat></infProt></protNFe>", true},
        {"evento registrado", evento.arg(chave, "135", "110111"), true},
        {"evento recusado", evento.arg(chave, "573", "110111"), false},
        {"carta de correção", evento.arg(chave, "135", "110110"), false},
        {"evento de outra nota", evento.arg(QString(chave).replace(40, 1, QLatin1Char('9')), "135", "110111"), false},
    };
    for (const auto &c : casos) {
        const auto doc = kx::fiscal::leDocumentoXml(venda("1", {ItemVenda{}}, "10.00", Maria, chave, QString(), c.fim));
        EXPECT_EQ(kx::fiscal::documentoCancelado(doc), c.cancelada) << c.nome;
    }
}

namespace {

class XmlSaida : public XmlTest
{
protected:
    void SetUp() override
    {
        XmlTest::SetUp();
        exec(QStringLiteral("insert into F_NATU (COD_EMP, COD_NATU, DESCRICAO, CFOP) "
                            "values (:p0, 8, 'VENDAS', '5.101, 5.102')"),
             {Company});
        exec(QStringLiteral("insert into F_NATU (COD_EMP, COD_NATU, DESCRICAO, CFOP) "
                            "values (:p0, 9, 'VENDAS ST', '5.405')"),
             {Company});
    }

    ResultadoXml importa(const QString &arquivo)
    {
        ImportaXmlSaida i(*dm);
        return i.importa(arquivo);
    }
};

// The fixture sale: the customer of a CPF with its cleaned name, the
// products by the 14-character rule, the items as issued, a line per
// situation and CFOP with the remainder, the nature of the last item that
// has one, three instalments; all committed.
TEST_F(XmlSaida, VendaComClienteItensLinhasEParcelas)
{
    const ResultadoXml r = importa(fixture("saida_nfe_venda.xml"));
    ASSERT_EQ(r.situacao, SituacaoXml::Lancado) << r.mensagem.toStdString();
    EXPECT_TRUE(r.avisos.isEmpty());
    soOConfirmado();

    EXPECT_EQ(linhasDe("select NNF, ENF, SNF, SSNF, DATAS, COD_IR, CHAVE, COD_CLI, UF, VALORC, BCIMP, BCIPI, IDIPI, "
                       "COD_NATU, OBS, CIF_FOB, COD_USUARIO from F_SAIDA where COD_EMP = :p0",
                       {Company}),
              QStringList({"1234|NFE|1||10/03/2024|PCLI|35240344555666000172550010000012341000012345|1|SP|160.88|"
                           "160.88|||9|||3"}));
    EXPECT_EQ(linhasDe("select COD_CLIENTE, CPF_CNPJ, RAZAO_SOCIAL, ENDERECO, NUMERO, BAIRRO, CIDADE, ESTADO, CEP, "
                       "TELEFONE, INSCRICAO_ESTADUAL, ATIVO from F_CLIENTE where COD_EMP = :p0",
                       {Company}),
              QStringList({"1|123.456.789-01|Maria da Conceicao Souza|RUA DAS FLORES|12|CENTRO|CAMPINAS|SP|13010-000|"
                           "(19)3233-4455|ISENTO|S"}));
    EXPECT_EQ(linhasDe("select COD_PRODUTO, DESCRICAO, COD_NCM, UNIDADE, VALOR, COD_SITU from F_PRODUTO "
                       "where COD_EMP = :p0 order by COD_PRODUTO",
                       {Company}),
              QStringList({"DEFGHIJKLMNOPQ|FARINHA DE TRIGO 1KG|11010010|PCT|50.00|000", "P2|FERMENTO|21021090|UN|50.50|000",
                           "P3|BALA|17049020|UN|0.13|060"}));
    EXPECT_EQ(linhasDe("select ITEM, COD_PRODUTO, COD_CFOP, QTD, VALOR, AL_ICMS, BCICMS, BCICMSR, DESCONTO, VALORIPI "
                       "from F_SAIDA_PRODUTOS where COD_EMP = :p0 order by ITEM",
                       {Company}),
              QStringList({"1.00|DEFGHIJKLMNOPQ|5.102|2.00|50.00|18.00|100.00|0.00|0.00|",
                           "2.00|P2|5.102|1.00|50.50|18.00|50.50|0.00|0.00|", "3.00|P3|5.405|3.00|0.13|0.00|0.00|0.00|0.00|"}));
    EXPECT_EQ(linhasDe("select ST, CF, VAP, AL, ICM, COD_USUARIO from F_SAIDA_SITR where COD_EMP = :p0 order by ID",
                       {Company}),
              QStringList({"1800|5.102|150.50|18.00|27.09|3", "F|5.405|0.38|||3", "N|5.949|10.00|||3"}));
    EXPECT_EQ(linhasDe("select DUP, DATAV, VALOR from F_SAIDA_FATU where COD_EMP = :p0 order by ID", {Company}),
              QStringList({"001|10/04/2024|53.62", "002|10/05/2024|53.63", "003|10/06/2024|53.63"}));
    EXPECT_DOUBLE_EQ(scalar("select sum(VAP) from F_SAIDA_SITR").toDouble(), scalar("select VALORC from F_SAIDA").toDouble());
}

// The customer: a CPF found again by its digits and brought up to date; the
// name cleaned; an NFC-e to an unidentified consumer has no customer, not
// the register's current row; a recipient without a name is recorded as
// "Clientes Diversos" and told.
TEST_F(XmlSaida, Clientes)
{
    ASSERT_EQ(importa(grava("a.xml", venda("1", {ItemVenda{}}, "10.00", cpf("12345678901", "ALFA & BETA LTDA.")))).situacao,
              SituacaoXml::Lancado);
    EXPECT_EQ(linhasDe("select CPF_CNPJ, RAZAO_SOCIAL, ENDERECO from F_CLIENTE"),
              QStringList({"123.456.789-01|ALFA BETA LTDA|RUA A"}));
    exec(QStringLiteral("update F_CLIENTE set CPF_CNPJ = '12345678901'"));
    ASSERT_EQ(importa(grava("b.xml", venda("2", {ItemVenda{}}, "10.00", cpf("12345678901", "ALFA E BETA", "RUA NOVA"))))
                  .situacao,
              SituacaoXml::Lancado);
    EXPECT_EQ(linhasDe("select COD_CLIENTE, CPF_CNPJ, RAZAO_SOCIAL, ENDERECO from F_CLIENTE"),
              QStringList({"1|12345678901|ALFA E BETA|RUA NOVA"}));

    const ResultadoXml semNome = importa(grava("c.xml", venda("3", {ItemVenda{}}, "10.00", cpf("98765432100", "&."))));
    EXPECT_EQ(semNome.avisos,
              QStringList({"Razão Social em branco(importado como Clientes Diversos): c.xml"}));
    EXPECT_EQ(linhasDe("select RAZAO_SOCIAL, CPF_CNPJ from F_CLIENTE where COD_CLIENTE = 2"),
              QStringList({"Clientes Diversos|987.654.321-00"}));

    // The register left on customer 2 by the last file.
    const ResultadoXml consumidor = importa(grava("d.xml", venda("4", {ItemVenda{}}, "10.00", QString(), QString(), QString(),
                                                                 QString(), "65")));
    ASSERT_EQ(consumidor.situacao, SituacaoXml::Lancado);
    EXPECT_TRUE(consumidor.avisos.isEmpty());
    EXPECT_EQ(linhasDe("select NNF, ENF, COD_CLI, UF from F_SAIDA order by NNF"),
              QStringList({"1|NFE|1|SP", "2|NFE|1|SP", "3|NFE|2|SP", "4|NFC||"}));
    EXPECT_EQ(contagem("F_CLIENTE"), 2);
}

// The same document is recorded once: two names of one file, the key under
// another date; a number that only begins like a recorded one, another kind
// or another key are other documents; the fiscal form's month plays no part.
TEST_F(XmlSaida, Duplicadas)
{
    const QString chave = QStringLiteral("35240344555666000172550010000001231000001236");
    const QByteArray x = venda("123", {ItemVenda{}}, "10.00", Maria, chave);
    ASSERT_EQ(importa(grava("a.xml", x)).situacao, SituacaoXml::Lancado);
    const ResultadoXml copia = importa(grava("copia de a.xml", x));
    EXPECT_EQ(copia.situacao, SituacaoXml::JaLancado);
    EXPECT_EQ(copia.mensagem, QStringLiteral("Nota já lançada -> Saida..: 10/03/2024 Nota: NFE 1 123"));
    QByteArray outraData = x;
    outraData.replace("2024-03-10", "2024-04-02");
    EXPECT_EQ(importa(grava("b.xml", outraData)).mensagem, copia.mensagem);

    // Typed by hand, without a key, in February.
    documento(false, QDate(2024, 2, 20), QStringLiteral("55"), 10);
    exec(QStringLiteral("update F_SAIDA set ENF = 'NFE', SNF = '1' where NNF = '55'"));
    const ResultadoXml digitada = importa(grava("c.xml", venda("55", {ItemVenda{}}, "10.00", Maria,
                                                               "35240244555666000172550010000000551000000553", QString(),
                                                               QString(), "55", "2024-02-20")));
    EXPECT_EQ(digitada.mensagem, QStringLiteral("Nota já lançada -> Saida..: 20/02/2024 Nota: NFE 1 55"));

    const struct
    {
        const char *nome;
        QByteArray x;
    } novas[] = {
        {"12 com 123 lançada", venda("12", {ItemVenda{}}, "10.00", Maria)},
        {"NFC-e 123", venda("123", {ItemVenda{}}, "10.00", Maria, QString(), QString(), QString(), "65")},
        {"outra chave", venda("123", {ItemVenda{}}, "10.00", Maria, "35240344555666000172550020000001231000001230")},
    };
    for (const auto &n : novas)
        EXPECT_EQ(importa(grava(QString::fromLatin1(n.nome) + ".xml", n.x)).situacao, SituacaoXml::Lancado) << n.nome;
    soOConfirmado();
    EXPECT_EQ(linhasDe("select ENF, NNF from F_SAIDA where CHAVE is not null or NNF <> '55' order by ID_SAIDA"),
              QStringList({"NFE|123", "NFE|12", "NFC|123", "NFE|123"}));
}

// Instalments only for a sale on credit; rates written any way give one
// rate; a rate the situation code can't hold refuses the document.
TEST_F(XmlSaida, ParcelasEAliquotas)
{
    const QString cobr = QStringLiteral("<cobr><dup><nDup>001</nDup><dVenc>2024-04-10</dVenc><vDup>10.00</vDup></dup>"
                                        "<dup><nDup>002</nDup><vDup>10.00</vDup></dup><dup><vDup>10.00</vDup></dup></cobr>");
    const struct
    {
        const char *indPag;
        int parcelas;
    } pagamentos[] = {{"<pag><detPag><indPag>1</indPag></detPag></pag>", 3},
                      {"<pag><detPag><indPag>0</indPag></detPag></pag>", 0},
                      {"", 0}};
    int n = 1;
    for (const auto &p : pagamentos) {
        const ResultadoXml r =
            importa(grava(QStringLiteral("p%1.xml").arg(n), venda(QString::number(n), {ItemVenda{}}, "30.00", Maria, QString(),
                                                                   cobr + QString::fromLatin1(p.indPag))));
        ASSERT_EQ(r.situacao, SituacaoXml::Lancado);
        EXPECT_EQ(scalar("select count(*) from F_SAIDA_FATU where ID_SAIDA = :p0", {r.id}).toInt(), p.parcelas)
            << p.indPag;
        ++n;
    }
    EXPECT_EQ(linhasDe("select DUP, DATAV, VALOR from F_SAIDA_FATU order by ID"),
              QStringList({"001|10/04/2024|10.00", "002||10.00", "1-3||10.00"}));

    ItemVenda a, b, c, d;
    a.aliquota = "18", b.aliquota = "18.00", c.aliquota = "18.0000", d.aliquota = "4.5";
    const ResultadoXml r = importa(grava("aliq.xml", venda("10", {a, b, c, d}, "40.00", Maria)));
    ASSERT_EQ(r.situacao, SituacaoXml::Lancado);
    EXPECT_EQ(linhasDe("select AL_ICMS from F_SAIDA_PRODUTOS where ID_SAIDA = :p0 order by ITEM", {r.id}),
              QStringList({"18.00", "18.00", "18.00", "4.50"}));
    EXPECT_EQ(linhasDe("select ST, VAP, AL, ICM from F_SAIDA_SITR where ID_SAIDA = :p0 order by ID", {r.id}),
              QStringList({"1800|30.00|18.00|5.40", "0450|10.00|4.50|0.45"}));

    const int saidas = contagem("F_SAIDA"), produtos = contagem("F_PRODUTO");
    for (const char *aliquota : {"4.625", "100.00", "12.34567"}) {
        ItemVenda e;
        e.aliquota = QString::fromLatin1(aliquota);
        e.codigo = QStringLiteral("NOVO");
        const ResultadoXml recusada = importa(grava("recusada.xml", venda("11", {ItemVenda{}, e}, "20.00", Maria)));
        EXPECT_EQ(recusada.situacao, SituacaoXml::Recusado) << aliquota;
        EXPECT_EQ(recusada.mensagem,
                  QStringLiteral("Não foi importado(Alíquota de ICMS inválida: %1): recusada.xml").arg(aliquota));
    }
    soOConfirmado();
    EXPECT_EQ(contagem("F_SAIDA"), saidas);
    EXPECT_EQ(contagem("F_PRODUTO"), produtos);
}

// A cancelled sale of three items: three "CANC" lines on the side's ".949"
// with no ICMS, "Cancelada", and no revenue base.
TEST_F(XmlSaida, VendaCancelada)
{
    ItemVenda a, b, c;
    a.cfop = b.cfop = "6102";
    c.cfop = "6405";
    c.aliquota = "0.00";
    const QString chave = QStringLiteral("35240344555666000172550010000000071000000070");
    const ResultadoXml r = importa(
        grava("canc.xml", venda("7", {a, b, c}, "30.00", Maria, chave, QString(),
                                "<protNFe><infProt><cStat>101</cStat><xMotivo>Cancelamento de NF-e homologado</xMotivo>"
                                "</infProt></protNFe>")));
    ASSERT_EQ(r.situacao, SituacaoXml::Lancado) << r.mensagem.toStdString();
    EXPECT_EQ(linhasDe("select ST, CF, VAP, AL, ICM from F_SAIDA_SITR where ID_SAIDA = :p0 order by ID", {r.id}),
              QStringList({"CANC|6.949|10.00||", "CANC|6.949|10.00||", "CANC|6.949|10.00||"}));
    EXPECT_EQ(linhasDe("select OBS, VALORC, BCIMP from F_SAIDA where ID_SAIDA = :p0", {r.id}),
              QStringList({"Cancelada|30.00|0.00"}));
}

// Only the company's own documents are its exits; files without a date or
// a number, or that are not XML (with the parser's reason, line and column),
// are listed; an empty one is skipped quietly.
TEST_F(XmlSaida, ArquivosNaoLancados)
{
    const struct
    {
        const char *arquivo;
        QByteArray conteudo;
        SituacaoXml situacao;
        const char *mensagem;
    } casos[] = {
        {"alheia.xml", venda("1", {ItemVenda{}}, "10.00", Maria, QString(), QString(), QString(), "55", "2024-03-10",
                             "61222333000144"),
         SituacaoXml::OutroEmitente, "Não foi importado(Não emitido pela empresa): alheia.xml"},
        {"compra.xml", leArquivo(fixture("entrada_nfe_compra.xml")), SituacaoXml::OutroEmitente,
         "Não foi importado(Não emitido pela empresa): compra.xml"},
        {"sem data.xml", "<nfeProc><infNFe><ide><nNF>5</nNF></ide></infNFe></nfeProc>", SituacaoXml::NaoFiscal,
         "Não foi importado(Sem dados): sem data.xml"},
        {"sem numero.xml", "<nfeProc><infNFe><ide><dhEmi>2024-03-01</dhEmi></ide></infNFe></nfeProc>",
         SituacaoXml::NaoFiscal, "Não foi importado(Sem dados): sem numero.xml"},
        {"texto.xml", "isto não é XML <", SituacaoXml::NaoFiscal, "Não foi importado(Arquivo XML com erro (linha 1, coluna 1: Start tag expected, '<' not found)): texto.xml"},
        {"vazio.xml", " \r\n", SituacaoXml::Vazio, ""},
    };
    for (const auto &c : casos) {
        const ResultadoXml r = importa(grava(QString::fromUtf8(c.arquivo), c.conteudo));
        EXPECT_EQ(r.situacao, c.situacao) << c.arquivo;
        EXPECT_EQ(r.mensagem, QString::fromUtf8(c.mensagem)) << c.arquivo;
    }
    EXPECT_EQ(contagem("F_SAIDA"), 0);
}

// A freight service the company provided: the receiver or recipient as
// customer without the phone, the component's name as the service, the
// interstate CFOP, the line without ICMS and the instalment.
TEST_F(XmlSaida, ConhecimentoDeTransporte)
{
    const ResultadoXml r = importa(fixture("saida_cte_frete.xml"));
    ASSERT_EQ(r.situacao, SituacaoXml::Lancado) << r.mensagem.toStdString();
    soOConfirmado();
    EXPECT_EQ(linhasDe("select NNF, ENF, SNF, DATAS, CIF_FOB, COD_IR, COD_CLI, UF, VALORC, BCIMP, COD_NATU, CHAVE "
                       "from F_SAIDA"),
              QStringList({"777|CTE|1|15/03/2024|2|PCLI|1|RJ|180.00|180.00||35240344555666000172570010000007771000007770"}));
    EXPECT_EQ(linhasDe("select CPF_CNPJ, RAZAO_SOCIAL, CIDADE, ESTADO, TELEFONE from F_CLIENTE"),
              QStringList({"33.444.555/0001-66|MERCADO CARIOCA SA|RIO DE JANEIRO|RJ|"}));
    EXPECT_EQ(linhasDe("select COD_PRODUTO, DESCRICAO, UNIDADE, VALOR, COD_SITU from F_PRODUTO"),
              QStringList({"FRETE PESO|FRETE PESO|UN|180.00|000"}));
    EXPECT_EQ(linhasDe("select ITEM, COD_PRODUTO, COD_CFOP, QTD, VALOR, AL_ICMS, BCICMS from F_SAIDA_PRODUTOS"),
              QStringList({"1.00|FRETE PESO|6.353|1.00|180.00|12.00|180.00"}));
    EXPECT_EQ(linhasDe("select ST, CF, VAP, AL, ICM from F_SAIDA_SITR"), QStringList({"N|6.353|180.00|12.00|0.00"}));
    EXPECT_EQ(linhasDe("select DUP, DATAV, VALOR from F_SAIDA_FATU"), QStringList({"777/1|15/04/2024|180.00"}));

    // Without component names nor a recipient's number: the standard
    // service and no customer, told; the same state gives 5.353 and ICMS "TR".
    QByteArray x = leArquivo(fixture("saida_cte_frete.xml"));
    x.replace("<nCT>777</nCT>", "<nCT>778</nCT>").replace("0000007771000007770", "0000007781000007780");
    x.replace("<xNome>FRETE PESO</xNome>", "").replace("<xNome>PEDAGIO</xNome>", "");
    x.replace("<CNPJ>33444555000166</CNPJ>", "").replace("<UF>RJ</UF>", "<UF>SP</UF>");
    x.replace("<vICMS>0.00</vICMS>", "<vICMS>21.60</vICMS>").replace("<forPag>1</forPag>", "<forPag>0</forPag>");
    const ResultadoXml s = importa(grava("cte2.xml", x));
    ASSERT_EQ(s.situacao, SituacaoXml::Lancado);
    EXPECT_EQ(s.avisos, QStringList({"CNPJ ou CPF em branco(Não foi importado dados do cliente): cte2.xml"}));
    EXPECT_EQ(linhasDe("select CIF_FOB, COD_CLI, UF from F_SAIDA where ID_SAIDA = :p0", {s.id}), QStringList({"1||SP"}));
    EXPECT_EQ(linhasDe("select COD_PRODUTO, DESCRICAO from F_PRODUTO where COD_PRODUTO = '99999'"),
              QStringList({"99999|PRESTAÇÃO DE SERVIÇO DE TRANSPORTE"}));
    EXPECT_EQ(linhasDe("select ST, CF, ICM from F_SAIDA_SITR where ID_SAIDA = :p0", {s.id}),
              QStringList({"TR|5.353|21.60"}));
    EXPECT_EQ(scalar("select count(*) from F_SAIDA_FATU where ID_SAIDA = :p0", {s.id}).toInt(), 0);
    EXPECT_EQ(importa(fixture("saida_cte_frete.xml")).mensagem,
              QStringLiteral("Nota já lançada -> Saida..: 15/03/2024 Nota: CTE 1 777"));
}

// Two desks on the office server: an exit imported by both, or twice, is
// recorded once; new customers get distinct codes; while one desk holds the
// company's recording the other waits and then records nothing.
TEST_F(XmlSaida, DuasMesas)
{
    if (!FirebirdServer::available())
        GTEST_SKIP() << "sem servidor Firebird";
    FirebirdServer servidor;
    QString caminho;
    ASSERT_TRUE(noServidor(servidor, caminho));
    auto mesa1 = mesa(servidor, caminho);
    auto mesa2 = mesa(servidor, caminho);
    const QString a = fixture("saida_nfe_venda.xml");
    const QString b = grava("b.xml", venda("20", {ItemVenda{}}, "10.00", cpf("11122233344", "JOAO")));
    const QString c = grava("c.xml", venda("21", {ItemVenda{}}, "10.00", cpf("55566677788", "ANA")));

    ImportaXmlSaida i1(*mesa1), i2(*mesa2);
    EXPECT_EQ(i1.importa(a).situacao, SituacaoXml::Lancado);
    const ResultadoXml repetida = i2.importa(a);
    EXPECT_EQ(repetida.situacao, SituacaoXml::JaLancado) << repetida.mensagem.toStdString();
    EXPECT_EQ(i1.importa(a).situacao, SituacaoXml::JaLancado);
    EXPECT_EQ(i2.importa(b).situacao, SituacaoXml::Lancado);
    EXPECT_EQ(i1.importa(c).situacao, SituacaoXml::Lancado);

    comEmpresaTravada(servidor, caminho, [&] {
        i2.tentativas(3, 50);
        const ResultadoXml esperou = i2.importa(fixture("saida_cte_frete.xml"));
        EXPECT_EQ(esperou.situacao, SituacaoXml::Erro);
        EXPECT_TRUE(esperou.mensagem.startsWith(QStringLiteral("Erro ao lançar-> Arquivo: saida_cte_frete.xml")));
    });
    EXPECT_EQ(i2.importa(fixture("saida_cte_frete.xml")).situacao, SituacaoXml::Lancado);
    EXPECT_EQ(i1.importa(fixture("saida_cte_frete.xml")).situacao, SituacaoXml::JaLancado);

    EXPECT_EQ(naMesa(servidor, caminho, "select count(*), count(distinct NNF) from F_SAIDA where COD_EMP = 7"),
              QList<int>({4, 4}));
    EXPECT_EQ(naMesa(servidor, caminho,
                     "select count(*), count(distinct COD_CLIENTE), count(distinct CPF_CNPJ) from F_CLIENTE "
                     "where COD_EMP = 7"),
              QList<int>({4, 4, 4}));
    EXPECT_EQ(naMesa(servidor, caminho, "select count(*) from F_SAIDA_SITR where COD_EMP = 7"), QList<int>({3 + 1 + 1 + 1}));
}

class XmlSaidaForm : public XmlSaida
{
protected:
    QString saida() const { return program.path() + QStringLiteral("/NFE_XML/00007/2024_03/Saida"); }

    void mostraForm(const std::function<void(TFF_XML *)> &acao) { mostraFormXml(dialogos, acao); }
};

// "Lança Saida(s)" over the month's exit folder: each file recorded or
// listed in the memo with an empty line after it, earlier lines kept, the
// gauge back to zero; an empty folder is told.
TEST_F(XmlSaidaForm, LancaSaidasDaPasta)
{
    QDir().mkpath(saida());
    QFile::copy(fixture("saida_nfe_venda.xml"), saida() + QStringLiteral("/1_venda.xml"));
    QFile::copy(fixture("saida_cte_frete.xml"), saida() + QStringLiteral("/2_frete.xml"));
    QFile::copy(fixture("entrada_nfe_compra.xml"), saida() + QStringLiteral("/3_compra.xml"));
    QFile vazio(saida() + QStringLiteral("/4_vazio.xml"));
    ASSERT_TRUE(vazio.open(QIODevice::WriteOnly));
    vazio.close();

    mostraForm([&](TFF_XML *f) {
        ASSERT_EQ(f->FileListBox2->count(), 4);
        QTest::mouseClick(f->btnLan_Sai, Qt::LeftButton);
        EXPECT_EQ(f->Memo4->toPlainText(), QStringLiteral("Não foi importado(Não emitido pela empresa): 3_compra.xml\n"));
        EXPECT_EQ(f->Gauge1->value(), 0);
        EXPECT_EQ(f->Gauge1->maximum(), 4);
        EXPECT_EQ(f->FileListBox2->currentRow(), 3);

        QTest::mouseClick(f->btnLan_Sai, Qt::LeftButton);
        EXPECT_EQ(f->Memo4->toPlainText(),
                  QStringLiteral("Não foi importado(Não emitido pela empresa): 3_compra.xml\n\n\n"
                                 "Nota já lançada -> Saida..: 10/03/2024 Nota: NFE 1 1234\n\n"
                                 "Nota já lançada -> Saida..: 15/03/2024 Nota: CTE 1 777\n\n"
                                 "Não foi importado(Não emitido pela empresa): 3_compra.xml\n"));
    });
    soOConfirmado();
    EXPECT_EQ(linhasDe("select ENF, NNF from F_SAIDA order by ID_SAIDA"), QStringList({"NFE|1234", "CTE|777"}));

    QDir(saida()).removeRecursively();
    QDir().mkpath(saida());
    mostraForm([&](TFF_XML *f) {
        dialogos.answer(kx::ui::Button::Ok);
        QTest::mouseClick(f->btnLan_Sai, Qt::LeftButton);
        EXPECT_EQ(dialogos.shown().last().text, QStringLiteral("Nenhum arquivo adicinado"));
    });
}

// A Simples Nacional company keeping IPI books: the exit's revenue code and
// IPI totals, the items' IPI; a product already registered is left as it is.
TEST_F(XmlSaida, EmpresaDoSimplesComIpi)
{
    chave(QStringLiteral("COD_TRIB"), QStringLiteral("Y"));
    chave(QStringLiteral("MIPI"), QStringLiteral("S"));
    exec(QStringLiteral("insert into F_PRODUTO (COD_EMP, COD_PRODUTO, DESCRICAO, VALOR, COD_USUARIO) "
                        "values (:p0, 'P2', 'CADASTRADO', 1, 1)"),
         {Company});
    QByteArray x = leArquivo(fixture("saida_nfe_venda.xml"));
    x.replace("<vIPI>0.00</vIPI>", "<vIPI>7.50</vIPI>");
    const ResultadoXml r = importa(grava("ipi.xml", x));
    ASSERT_EQ(r.situacao, SituacaoXml::Lancado) << r.mensagem.toStdString();
    EXPECT_EQ(linhasDe("select COD_IR, BCIPI, IDIPI, VALORC from F_SAIDA"), QStringList({"S|150.50|7.50|160.88"}));
    EXPECT_EQ(linhasDe("select VALORIPI from F_SAIDA_PRODUTOS order by ITEM"), QStringList({"0.00", "0.00", "0.00"}));
    EXPECT_EQ(linhasDe("select DESCRICAO, VALOR from F_PRODUTO where COD_PRODUTO = 'P2'"),
              QStringList({"CADASTRADO|1.00"}));
}

} // namespace
