#include "fiscal/FU_XML.h"
#include "fiscal/ImportaXmlEntrada.h"
#include "tests/fiscal/fiscal_fixture.h"
#include "tests/fiscal/xml_fixture.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>

using kx::fiscal::CfopExiste;
using kx::fiscal::DiscriminacaoEntrada;
using kx::fiscal::ImportaXmlEntrada;
using kx::fiscal::ItemEntrada;
using kx::fiscal::LinhaEntrada;
using kx::fiscal::ResultadoXml;
using SituacaoXml = ResultadoXml::Situacao;

namespace {

CfopExiste tabela(const QStringList &cfops)
{
    return [cfops](const QString &c) { return cfops.contains(c); };
}

// An item of a built NF-e.
struct Item
{
    QString cfop = QStringLiteral("5102");
    QString aliquota;  // pICMS
    QString base;      // vBC of the ICMS group
    QString ipi;       // vIPI
    QString codigo = QStringLiteral("P1");
    QString quantidade = QStringLiteral("1.0000");
};

// An NF-e of company 7 (CNPJ 44.555.666/0001-72) from a supplier of São
// Paulo, with the items and totals given.
QByteArray nfe(const QString &numero, const QList<Item> &itens, const QString &vnf, const QString &vdesc = "0.00",
               const QString &dest = "44555666000172", const QString &chave = QString(),
               const QString &dhSaiEnt = "2024-03-05T08:00:00-03:00", const QString &totalExtra = QString())
{
    QString x = QStringLiteral("<?xml version=\"1.0\"?><nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\"><NFe><infNFe versao=\"4.00\" Id=\"NFe%1\"><ide>"
                               "<mod>55</mod><nNF>%2</nNF><dhEmi>2024-03-04T10:00:00-03:00</dhEmi>")
                    .arg(chave, numero);
    if (!dhSaiEnt.isEmpty())
        x += QStringLiteral("<dhSaiEnt>%1</dhSaiEnt>").arg(dhSaiEnt);
    x += QStringLiteral("</ide><emit><CNPJ>61222333000144</CNPJ><xNome>ATACADO PAULISTA LTDA</xNome><enderEmit>"
                        "<xMun>SÃO PAULO</xMun><UF>SP</UF></enderEmit><IE>110042490114</IE></emit>"
                        "<dest><CNPJ>%1</CNPJ><xNome>PADARIA</xNome></dest>")
             .arg(dest);
    for (int i = 0; i < itens.size(); ++i) {
        const Item &it = itens.at(i);
        x += QStringLiteral("<det nItem=\"%1\"><prod><cProd>%2</cProd><xProd>PRODUTO %1</xProd><NCM>19059090</NCM>"
                            "<CFOP>%3</CFOP><uCom>un</uCom><qCom>%4</qCom><vUnCom>1.00</vUnCom><vProd>1.00</vProd>"
                            "</prod><imposto><ICMS><ICMS00><CST>00</CST>")
                 .arg(i + 1)
                 .arg(it.codigo.toHtmlEscaped(), it.cfop, it.quantidade);
        if (!it.base.isEmpty())
            x += QStringLiteral("<vBC>%1</vBC>").arg(it.base);
        if (!it.aliquota.isEmpty())
            x += QStringLiteral("<pICMS>%1</pICMS>").arg(it.aliquota);
        x += QStringLiteral("</ICMS00></ICMS>");
        if (!it.ipi.isEmpty())
            x += QStringLiteral("<IPI><IPITrib><CST>50</CST><vBC>9.99</vBC><vIPI>%1</vIPI></IPITrib></IPI>").arg(it.ipi);
        x += QStringLiteral("</imposto></det>");
    }
    x += QStringLiteral("<total><ICMSTot>%1<vDesc>%2</vDesc><vNF>%3</vNF></ICMSTot></total></infNFe></NFe></nfeProc>")
             .arg(totalExtra, vdesc, vnf);
    return x.toUtf8();
}

QString linha(const LinhaEntrada &l)
{
    QString t = QStringLiteral("%1|%2|%3").arg(l.st, l.cf).arg(double(l.vap) / 100.0, 0, 'f', 2);
    if (l.icm)
        t += QStringLiteral("|%1").arg(*l.icm, 0, 'f', 2);
    return t;
}

QStringList linhas(const DiscriminacaoEntrada &d)
{
    QStringList r;
    for (const LinhaEntrada &l : d.linhas)
        r << linha(l);
    return r;
}

} // namespace

// The issuer's exit CFOP becomes the receiver's entry CFOP; a candidate
// missing from the CFOP table falls back to the side's ".949".
TEST(XmlEntradaCfop, TabelaDeConversao)
{
    const CfopExiste existe = tabela({"1.102", "1.101", "2.102", "1.403", "1.405", "2.403", "1.910", "1.111",
                                      "1.552"});
    const struct
    {
        const char *item;
        bool mipi;
        const char *entrada;
    } casos[] = {
        {"5102", false, "1.102"}, {"5101", false, "1.102"}, {"5101", true, "1.101"}, {"6101", false, "2.102"},
        {"5405", false, "1.403"}, {"5403", false, "1.403"}, {"5405", true, "1.405"}, {"6404", false, "2.403"},
        {"5910", false, "1.910"}, {"5411", false, "1.111"}, {"5551", false, "1.552"}, {"7101", false, "2.102"},
        {"1102", false, "2.102"}, {"5949", false, "1.949"}, {"6910", false, "2.949"}, {"6102", true, "2.102"},
        {"6922", true, "2.949"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(kx::fiscal::cfopEntrada(QString::fromLatin1(c.item), c.mipi, existe), QString::fromLatin1(c.entrada))
            << c.item << " mipi " << c.mipi;
    // The "40" case is taken without the table.
    EXPECT_EQ(kx::fiscal::cfopEntrada(QStringLiteral("5403"), false, tabela({})), QStringLiteral("1.403"));
}

// The breakdown of the examples: ICMS lines by rate and CFOP, the
// remainder, the IPI, items without a rate. The discount is already out of
// the total (vNF) and gets no line: the lines add up to the total.
TEST(XmlEntradaDiscriminacao, Exemplos)
{
    const CfopExiste existe = tabela({"1.102", "1.101", "1.949"});
    const QList<ItemEntrada> tres = {{18, "1.102", 10000, 0}, {12, "1.102", 20000, 0}, {18, "1.102", 5000, 0}};
    const struct
    {
        const char *nome;
        QList<ItemEntrada> itens;
        qint64 total;
        QStringList linhas;
        qint64 valorc;
    } casos[] = {
        {"bases iguais ao total", tres, 35000, {"1200|1.102|200.00|24.00", "1800|1.102|150.00|27.00"}, 35000},
        {"frete fora das bases", tres, 38000,
         {"1200|1.102|200.00|24.00", "1800|1.102|150.00|27.00", "N   |1.949|30.00"}, 38000},
        {"IPI", {{0, "1.101", 0, 500}, {0, "1.101", 0, 300}}, 800, {"IPI |1.949|8.00"}, 800},
        // 100,00 of goods less 5,00 of discount.
        {"simples sem aliquota", {{0, "1.102", 0, 0}}, 9500, {"N   |1.102|95.00"}, 9500},
        {"aliquota sem base", {{17, "1.102", 0, 0}}, 2500, {"N   |1.102|25.00"}, 2500},
        {"cfop fora da tabela", {{7, "1.556", 4000, 0}}, 4000, {"0700|1.949|40.00|2.80"}, 4000},
        {"IPI e substituicao", {{18, "1.102", 100000, 10000}, {0, "1.403", 0, 0}}, 128000,
         {"1800|1.102|1000.00|180.00", "IPI |1.949|100.00", "N   |1.949|180.00"}, 128000},
    };
    for (const auto &c : casos) {
        const DiscriminacaoEntrada d = kx::fiscal::discriminaEntrada(c.itens, QStringLiteral("1"), c.total, existe);
        EXPECT_EQ(linhas(d), c.linhas) << c.nome;
        EXPECT_EQ(d.valorc, c.valorc) << c.nome;
    }
}

// Whatever the items, the lines add up to the document total to the cent
// when the bases and the IPI don't pass it; when they do, the lines are the
// bases and the IPI alone.
TEST(XmlEntradaDiscriminacao, LinhasSomamOValorContabil)
{
    QRandomGenerator gerador(96);
    const CfopExiste existe = tabela({"1.102", "2.102", "1.403"});
    const double aliquotas[] = {0, 4, 7, 12, 17, 18, 25};
    const QString cfops[] = {"1.102", "2.102", "1.403", "1.556"};
    for (int caso = 0; caso < 2000; ++caso) {
        QList<ItemEntrada> itens;
        qint64 bases = 0;
        const int n = gerador.bounded(1, 9);
        for (int i = 0; i < n; ++i) {
            ItemEntrada it{aliquotas[gerador.bounded(7)], cfops[gerador.bounded(4)], gerador.bounded(0, 500000),
                           gerador.bounded(3) == 0 ? gerador.bounded(0, 9000) : 0};
            bases += it.base + it.ipi;
            itens << it;
        }
        const qint64 total = std::max<qint64>(0, bases + gerador.bounded(-20000, 20000));
        const DiscriminacaoEntrada d = kx::fiscal::discriminaEntrada(itens, QStringLiteral("1"), total, existe);
        qint64 soma = 0;
        bool resto = false;
        for (const LinhaEntrada &l : d.linhas) {
            EXPECT_GT(l.vap, 0) << caso;
            soma += l.vap;
            resto = resto || l.st == QLatin1String("N   ");
        }
        ASSERT_EQ(soma, d.valorc) << caso;
        if (resto)
            ASSERT_EQ(d.valorc, total) << caso;
        else
            ASSERT_GE(d.valorc, total) << caso;
    }
}

namespace {

// Company 7 of São Paulo, CNPJ 44.555.666/0001-72, with the CFOPs of the
// examples and a nature of operation for purchases from other states.
class XmlEntrada : public XmlTest
{
protected:
    void SetUp() override
    {
        XmlTest::SetUp();
        for (const char *c : {"1.101", "1.102", "1.949", "2.102", "2.949", "1.353", "2.353"})
            exec(QStringLiteral("insert into T_CFOP (COD_CFOP, DESCRICAO) values (:p0, 'X')"), {QString::fromLatin1(c)});
        exec(QStringLiteral("insert into F_NATU (COD_EMP, COD_NATU, DESCRICAO, CFOP) "
                            "values (:p0, 4, 'COMPRAS DE OUTROS ESTADOS', '2.102, 2.403')"),
             {Company});
        exec(QStringLiteral("insert into F_NATU (COD_EMP, COD_NATU, DESCRICAO, CFOP) "
                            "values (:p0, 5, 'FRETES', '1.353,2.353')"),
             {Company});
    }

    ResultadoXml importa(const QString &arquivo)
    {
        ImportaXmlEntrada i(*dm);
        return i.importa(arquivo);
    }

};

// A purchase from another state: the supplier created from the emitter, the
// products and items, a line per rate and CFOP, the remainder on the side's
// ".949", the nature of operation and the instalments, all committed.
TEST_F(XmlEntrada, NotaDeCompraComFornecedorItensLinhasEParcelas)
{
    const ResultadoXml r = importa(fixture("entrada_nfe_compra.xml"));
    ASSERT_EQ(r.situacao, SituacaoXml::Lancado) << r.mensagem.toStdString();
    soOConfirmado();

    EXPECT_EQ(linhasDe("select NNF, ENF, SNF, SSNF, DATAD, DATAE, CHAVE, UF, VALORC, BCIPI, CIF_FOB, COD_NATU, COD_USUARIO "
                       "from F_ENTRADA where COD_EMP = :p0",
                       {Company}),
              QStringList({"456|NFE|1||04/03/2024|05/03/2024|32240512345678000190550010000004561987654321|ES|181.50|||4|3"}));
    EXPECT_EQ(linhasDe("select f.COD_FORNECEDOR, f.CPF_CNPJ, f.RAZAO_SOCIAL, f.ENDERECO, f.NUMERO, f.BAIRRO, f.CIDADE, "
                       "f.ESTADO, f.CEP, f.TELEFONES, f.INSCRICAO_ESTADUAL, f.ATIVO from F_FORNECEDOR f "
                       "join F_ENTRADA e on e.COD_FOR = f.COD_FORNECEDOR and e.COD_EMP = f.COD_EMP"),
              QStringList({"1|12.345.678/0001-90|JOSÉ & FILHOS COMÉRCIO LTDA|RUA DAS GAIVOTAS|100|PRAIA DO CANTO|"
                           "VITÓRIA|ES|29100-000|(27)3222-3333|081234567|S"}));
    EXPECT_EQ(linhasDe("select COD_PRODUTO, DESCRICAO, COD_NCM, UNIDADE, VALOR, COD_SITU from F_PRODUTO "
                       "where COD_EMP = :p0 order by COD_PRODUTO",
                       {Company}),
              QStringList({"FERM-1|FERMENTO BIOLÓGICO|21021090|CX|50.00|000",
                           "MARG-500|MARGARINA 500G|15171000|UN|27.50|060",
                           "TRIGO-50|FARINHA DE TRIGO 50KG|11010010|SC|100.00|000"}));
    EXPECT_EQ(linhasDe("select ITEM, COD_PRODUTO, COD_CFOP, QTD, VALOR, AL_ICMS, BCICMS, FRETE, VALORIPI "
                       "from F_ENTRADA_PRODUTOS where COD_EMP = :p0 order by ITEM",
                       {Company}),
              QStringList({"1.00|TRIGO-50|2.102|2.00|50.00|12.00|100.00|0.00|0.00",
                           "2.00|FERM-1|2.102|5.00|10.00|12.00|50.00|4.00|0.00",
                           "3.00|MARG-500|2.403|10.50|2.62|0.00|0.00|0.00|0.00"}));
    // Each item keeps its origin and CST.
    EXPECT_EQ(linhasDe("select SITR from F_ENTRADA_PRODUTOS where COD_EMP = :p0 order by ITEM", {Company}),
              QStringList({"000", "000", "060"}));
    EXPECT_EQ(linhasDe("select ST, CF, VAP, AL, ICM from F_ENTRADA_SITR where COD_EMP = :p0 order by ID", {Company}),
              QStringList({"1200|2.102|150.00|12.00|18.00", "N|2.949|31.50||"}));
    EXPECT_EQ(linhasDe("select DUP, DATAV, VALOR from F_ENTRADA_DUPL where COD_EMP = :p0 order by ID", {Company}),
              QStringList({"001|04/04/2024|90.75", "002|04/05/2024|90.75"}));
    EXPECT_EQ(scalar("select sum(VAP) from F_ENTRADA_SITR").toDouble(), scalar("select VALORC from F_ENTRADA").toDouble());
}

// A company keeping IPI books: the items' IPI becomes the "IPI " line on
// ".949", the IPI base and credit come from the totals.
TEST_F(XmlEntrada, IpiDaEmpresaContribuinte)
{
    chave(QStringLiteral("MIPI"), QStringLiteral("S"));
    const QString a = grava("ipi.xml", nfe("77", {{"5101", "", "", "5.00"}, {"5101", "", "", "3.00"}}, "108.00", "0.00",
                                            "44555666000172", QString(), "2024-03-05",
                                            "<vBC>0.00</vBC><vIPI>8.00</vIPI>"));
    ASSERT_EQ(importa(a).situacao, SituacaoXml::Lancado);
    EXPECT_EQ(linhasDe("select COD_CFOP, VALORIPI from F_ENTRADA_PRODUTOS order by ITEM"),
              QStringList({"1.101|5.00", "1.101|3.00"}));
    EXPECT_EQ(linhasDe("select ST, CF, VAP from F_ENTRADA_SITR order by ID"),
              QStringList({"IPI|1.949|8.00", "N|1.949|100.00"}));
    EXPECT_EQ(linhasDe("select BCIPI, ICIPI, VALORC from F_ENTRADA"), QStringList({"0.00|8.00|108.00"}));
}

// A second run writes nothing and lists every document; the same NF-e with
// another entry date is found by its access key.
TEST_F(XmlEntrada, SegundaImportacaoListaJaLancadas)
{
    const QString chaveNfe = QStringLiteral("35240361222333000144550010000000881000000881");
    const QString a = grava("a.xml", nfe("88", {{"5102", "18.00", "100.00"}}, "100.00", "0.00", "44555666000172", chaveNfe));
    const QString b = grava("b.xml", nfe("88", {{"5102", "18.00", "100.00"}}, "100.00", "0.00", "44555666000172", chaveNfe,
                                          "2024-03-20T08:00:00-03:00"));
    ASSERT_EQ(importa(a).situacao, SituacaoXml::Lancado);
    ASSERT_EQ(importa(fixture("entrada_cte_frete.xml")).situacao, SituacaoXml::Lancado);
    const int linhasAntes = contagem("F_ENTRADA_SITR");

    const ResultadoXml r1 = importa(a), r2 = importa(b), r3 = importa(fixture("entrada_cte_frete.xml"));
    EXPECT_EQ(r1.situacao, SituacaoXml::JaLancado);
    EXPECT_EQ(r1.mensagem, QStringLiteral("Nota já lançada-> Entrada: 05/03/2024 Nota: NFE 1 88"));
    EXPECT_EQ(r2.mensagem, QStringLiteral("Nota já lançada-> Entrada: 05/03/2024 Nota: NFE 1 88"));
    EXPECT_EQ(r3.mensagem, QStringLiteral("Nota já lançada-> Entrada: 06/03/2024 Nota: CTE 1 321"));
    soOConfirmado();
    EXPECT_EQ(contagem("F_ENTRADA"), 2);
    EXPECT_EQ(contagem("F_ENTRADA_SITR"), linhasAntes);
    EXPECT_EQ(contagem("F_FORNECEDOR"), 2);
}

// Nothing of the file reaches SQL text; an existing product keeps what the
// register alone holds; another company's invoice is skipped; a failing
// item undoes its whole document and the next one is recorded.
TEST_F(XmlEntrada, Seguranca)
{
    exec(QStringLiteral("insert into F_PRODUTO (COD_EMP, COD_PRODUTO, DESCRICAO, UNIDADE, CL_FISC, AL_ICMS, AL_IPI, "
                        "AL_RED_BC, BCICMS_ST, COD_USUARIO) values (:p0, 'P1', 'ANTIGO', 'CX', '1905.90', 18, 5, 10, 7.5, 1)"),
         {Company});
    exec(QStringLiteral("insert into F_PRODUTO (COD_EMP, COD_PRODUTO, DESCRICAO, COD_USUARIO) values (:p0, 'OUTRO', 'FICA', 1)"),
         {Company});

    const QString injetado = grava("inj.xml", nfe("1", {{"5102", "18.00", "10.00", "", "X' OR '1'='1"},
                                                        {"5102", "18.00", "10.00", "", "P1"}},
                                                  "20.00"));
    ASSERT_EQ(importa(injetado).situacao, SituacaoXml::Lancado);
    EXPECT_EQ(linhasDe("select COD_PRODUTO, DESCRICAO, UNIDADE, CL_FISC, AL_ICMS, AL_IPI, AL_RED_BC, BCICMS_ST "
                       "from F_PRODUTO where COD_EMP = :p0 order by COD_PRODUTO",
                       {Company}),
              QStringList({"OUTRO|FICA||||||", "P1|PRODUTO 2|UN|1905.90|18|5|10.00|7.50",
                           "X' OR '1'='1|PRODUTO 1|UN|||||"}));

    const ResultadoXml outra = importa(grava("outra.xml", nfe("2", {{"5102", "18.00", "10.00"}}, "10.00", "0.00",
                                                              "11111111000191")));
    EXPECT_EQ(outra.situacao, SituacaoXml::OutroDestinatario);
    EXPECT_EQ(outra.mensagem, QStringLiteral("Documento não destinado à empresa-> Arquivo: outra.xml"));

    // The third item's quantity is not a number.
    const ResultadoXml falha = importa(grava("falha.xml", nfe("3", {{"5102", "18.00", "10.00", "", "N1"},
                                                                    {"5102", "18.00", "10.00", "", "N2"},
                                                                    {"5102", "18.00", "10.00", "", "N3", "1,5"}},
                                                              "30.00")));
    EXPECT_EQ(falha.situacao, SituacaoXml::Erro);
    EXPECT_TRUE(falha.mensagem.startsWith(QStringLiteral("Erro ao lançar-> Arquivo: falha.xml"))) << falha.mensagem.toStdString();
    ASSERT_EQ(importa(grava("depois.xml", nfe("4", {{"5102", "18.00", "10.00", "", "N4"}}, "10.00"))).situacao,
              SituacaoXml::Lancado);
    soOConfirmado();
    EXPECT_EQ(linhasDe("select NNF from F_ENTRADA where COD_EMP = :p0 order by NNF", {Company}), QStringList({"1", "4"}));
    EXPECT_EQ(scalar("select count(*) from F_PRODUTO where COD_PRODUTO in ('N1', 'N2', 'N3')").toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from F_ENTRADA_PRODUTOS").toInt(), 3);
    EXPECT_EQ(scalar("select count(*) from F_FORNECEDOR").toInt(), 1);
}

// The supplier is found by the digits of its CPF/CNPJ, whatever punctuation
// the register holds; an existing supplier is not changed.
TEST_F(XmlEntrada, FornecedorPelosDigitos)
{
    exec(QStringLiteral("insert into F_FORNECEDOR (COD_EMP, COD_FORNECEDOR, RAZAO_SOCIAL, CPF_CNPJ, ESTADO, COD_USUARIO) "
                        "values (:p0, 12, 'ATACADO CADASTRADO', '61222333000144', 'SP', 1)"),
         {Company});
    exec(QStringLiteral("insert into F_FORNECEDOR (COD_EMP, COD_FORNECEDOR, RAZAO_SOCIAL, CPF_CNPJ, ESTADO, COD_USUARIO) "
                        "values (:p0, 5, 'OUTRO', '961222333000144', 'RJ', 1)"),
         {Company});
    ASSERT_EQ(importa(grava("a.xml", nfe("5", {{"5102", "18.00", "10.00"}}, "10.00"))).situacao, SituacaoXml::Lancado);
    EXPECT_EQ(linhasDe("select COD_FOR, UF from F_ENTRADA"), QStringList({"12|SP"}));
    EXPECT_EQ(linhasDe("select RAZAO_SOCIAL from F_FORNECEDOR where COD_FORNECEDOR = 12"),
              QStringList({"ATACADO CADASTRADO"}));
    EXPECT_EQ(contagem("F_FORNECEDOR"), 2);
}

// Without an entry date the issue date is the entry's; a quantity of five
// decimals is left blank; two items of one code leave the second's values
// in the register; an instalment number is cut to its eight characters.
TEST_F(XmlEntrada, CasosDoItemEDaData)
{
    QByteArray x = nfe("21", {{"5102", "18.00", "10.00", "", "DUP", "1.23456"}, {"5102", "18.00", "5.00", "", "DUP"}},
                       "15.00", "0.00", "44555666000172", QString(), QString());
    x.replace("</total>", "</total><cobr><dup><nDup>ABCDEFGHIJ</nDup><vDup>15.00</vDup></dup></cobr>");
    const ResultadoXml r = importa(grava("casos.xml", x));
    ASSERT_EQ(r.situacao, SituacaoXml::Lancado) << r.mensagem.toStdString();
    EXPECT_EQ(linhasDe("select DATAD, DATAE, VALORC from F_ENTRADA"), QStringList({"04/03/2024|04/03/2024|15.00"}));
    EXPECT_EQ(linhasDe("select ITEM, COD_PRODUTO, QTD from F_ENTRADA_PRODUTOS order by ITEM"),
              QStringList({"1.00|DUP|", "2.00|DUP|1.00"}));
    EXPECT_EQ(linhasDe("select DESCRICAO from F_PRODUTO"), QStringList({"PRODUTO 2"}));
    EXPECT_EQ(linhasDe("select DUP, DATAV, VALOR from F_ENTRADA_DUPL"), QStringList({"ABCDEFGH||15.00"}));
    EXPECT_EQ(importa(grava("casos2.xml", x)).mensagem, QStringLiteral("Nota já lançada-> Entrada: 04/03/2024 Nota: NFE 1 21"));
}

// The customer side of the registers, which the exits use: found by the
// digits, created with its phone and the company's flags, and brought up to
// date only with what the file carries.
TEST_F(XmlEntrada, ClienteDoArquivo)
{
    kx::fiscal::CadastrosXml cadastros(*dm);
    kx::fiscal::ParceiroXml p;
    p.documento = QStringLiteral("123.456.789-01");
    p.razao = QStringLiteral("MARIA DA CONCEIÇÃO");
    p.endereco = QString(45, QLatin1Char('A'));
    p.uf = QStringLiteral("RJ");
    p.fone = QStringLiteral("(11)98765-4321");
    const kx::fiscal::Parceiro novo = cadastros.cliente(p, true);
    EXPECT_EQ(novo.codigo.toInt(), 1);
    EXPECT_EQ(novo.estado, QStringLiteral("RJ"));
    EXPECT_EQ(linhasDe("select CPF_CNPJ, RAZAO_SOCIAL, char_length(ENDERECO), TELEFONE, ATIVO, SPED from F_CLIENTE"),
              QStringList({"123.456.789-01|MARIA DA CONCEIÇÃO|40|(11)98765-4321|S|N"}));

    exec(QStringLiteral("update F_CLIENTE set CPF_CNPJ = '12345678901', CIDADE = 'SANTOS'"));
    kx::fiscal::ParceiroXml outra = p;
    outra.razao = QStringLiteral("MARIA C. SILVA");
    outra.endereco.clear();
    EXPECT_EQ(cadastros.cliente(outra, false).codigo.toInt(), 1);
    EXPECT_EQ(linhasDe("select RAZAO_SOCIAL from F_CLIENTE"), QStringList({"MARIA DA CONCEIÇÃO"}));
    EXPECT_EQ(cadastros.cliente(outra, true).codigo.toInt(), 1);
    EXPECT_EQ(linhasDe("select CPF_CNPJ, RAZAO_SOCIAL, char_length(ENDERECO), CIDADE from F_CLIENTE"),
              QStringList({"12345678901|MARIA C. SILVA|40|SANTOS"}));

    kx::fiscal::ParceiroXml semNome;
    semNome.documento = QStringLiteral("98.765.432/0001-98");
    EXPECT_EQ(cadastros.cliente(semNome, true).codigo.toInt(), 2);
    EXPECT_EQ(linhasDe("select RAZAO_SOCIAL, ESTADO from F_CLIENTE where COD_CLIENTE = 2"),
              QStringList({"Clientes Diversos|"}));
    EXPECT_TRUE(cadastros.cliente(kx::fiscal::ParceiroXml{}, true).codigo.isNull());
}

// Freight bills: the payment indicator gives the freight terms and the
// instalments, the carrier's state the CFOP, the ICMS the situation.
TEST_F(XmlEntrada, ConhecimentoDeFrete)
{
    const QByteArray base = leArquivo(fixture("entrada_cte_frete.xml"));
    ASSERT_FALSE(base.isEmpty());
    const struct
    {
        const char *nome;
        QByteArray de, para;
        const char *entrada, *linha;
        int parcelas;
    } casos[] = {
        {"a pagar de outro estado", "", "", "321|CTE|06/03/2024|06/03/2024|2|ES|250.00|5", "TR|2.353|250.00|12.00|30.00",
         1},
        {"pago", "<forPag>1</forPag>", "<forPag>0</forPag>", "322|CTE|06/03/2024|06/03/2024|1|ES|250.00|5",
         "TR|2.353|250.00|12.00|30.00", 0},
        {"sem forPag, mesmo estado, sem ICMS", "<forPag>1</forPag>", "", "323|CTE|06/03/2024|06/03/2024||SP|250.00|5",
         "N|1.353|250.00|12.00|0.00", 0},
    };
    int n = 321;
    for (const auto &c : casos) {
        QByteArray x = base;
        if (!c.de.isEmpty())
            x.replace(c.de, c.para);
        x.replace("<nCT>321</nCT>", "<nCT>" + QByteArray::number(n) + "</nCT>");
        x.replace("000003217", "00000" + QByteArray::number(n) + "9");
        if (n == 323) {
            x.replace("<UF>ES</UF>", "<UF>SP</UF>");
            x.replace("<CNPJ>11222333000181</CNPJ>", "<CNPJ>55111222000133</CNPJ>");
            x.replace("<vICMS>30.00</vICMS>", "<vICMS>0.00</vICMS>");
        }
        const ResultadoXml r = importa(grava(QStringLiteral("cte%1.xml").arg(n), x));
        ASSERT_EQ(r.situacao, SituacaoXml::Lancado) << c.nome << r.mensagem.toStdString();
        EXPECT_EQ(linhasDe("select NNF, ENF, DATAD, DATAE, CIF_FOB, UF, VALORC, COD_NATU from F_ENTRADA "
                           "where ID_ENTRADA = :p0",
                           {r.id}),
                  QStringList({QString::fromLatin1(c.entrada)}))
            << c.nome;
        EXPECT_EQ(linhasDe("select ST, CF, VAP, AL, ICM from F_ENTRADA_SITR where ID_ENTRADA = :p0", {r.id}),
                  QStringList({QString::fromLatin1(c.linha)}))
            << c.nome;
        EXPECT_EQ(scalar("select count(*) from F_ENTRADA_DUPL where ID_ENTRADA = :p0", {r.id}).toInt(), c.parcelas)
            << c.nome;
        ++n;
    }
    // The taker given in full is not the supplier: the carrier is.
    EXPECT_EQ(linhasDe("select distinct f.RAZAO_SOCIAL from F_FORNECEDOR f order by 1"),
              QStringList({"TRANSPORTES SÃO JOÃO LTDA"}));
    EXPECT_EQ(linhasDe("select DUP, DATAV, VALOR from F_ENTRADA_DUPL"), QStringList({"321/1|05/04/2024|250.00"}));

    // A freight bill the company is no party to.
    QByteArray alheio = base;
    alheio.replace("<CNPJ>44555666000172</CNPJ>", "<CNPJ>11111111000191</CNPJ>");
    EXPECT_EQ(importa(grava("alheio.xml", alheio)).situacao, SituacaoXml::OutroDestinatario);
}

// Two desks on the office server: the second finds what the first recorded,
// new suppliers get distinct codes, and while one desk holds the company's
// recording the other waits and then records nothing.
TEST_F(XmlEntrada, DuasMesas)
{
    if (!FirebirdServer::available())
        GTEST_SKIP() << "sem servidor Firebird";
    FirebirdServer servidor;
    QString caminho;
    ASSERT_TRUE(noServidor(servidor, caminho));
    auto mesa1 = mesa(servidor, caminho);
    auto mesa2 = mesa(servidor, caminho);
    const QString a = grava("a.xml", nfe("10", {{"5102", "18.00", "10.00"}}, "10.00"));
    QByteArray outraFornecedora = nfe("11", {{"5102", "18.00", "10.00"}}, "10.00");
    outraFornecedora.replace("61222333000144", "72333444000155");
    const QString b = grava("b.xml", outraFornecedora);

    ImportaXmlEntrada i1(*mesa1), i2(*mesa2);
    EXPECT_EQ(i1.importa(a).situacao, SituacaoXml::Lancado);
    const ResultadoXml repetida = i2.importa(a);
    EXPECT_EQ(repetida.situacao, SituacaoXml::JaLancado) << repetida.mensagem.toStdString();
    EXPECT_EQ(i2.importa(b).situacao, SituacaoXml::Lancado);
    EXPECT_EQ(i1.importa(fixture("entrada_cte_frete.xml")).situacao, SituacaoXml::Lancado);

    comEmpresaTravada(servidor, caminho, [&] {
        i2.tentativas(3, 50);
        const ResultadoXml esperou = i2.importa(fixture("entrada_nfe_compra.xml"));
        EXPECT_EQ(esperou.situacao, SituacaoXml::Erro);
        EXPECT_TRUE(esperou.mensagem.startsWith(QStringLiteral("Erro ao lançar-> Arquivo: entrada_nfe_compra.xml")));
    });
    EXPECT_EQ(i2.importa(fixture("entrada_nfe_compra.xml")).situacao, SituacaoXml::Lancado);

    // A document that fails lets go of the company at once.
    const QString falha = grava("falha.xml", nfe("12", {{"5102", "18.00", "10.00", "", "Z1", "x"}}, "10.00"));
    EXPECT_EQ(i2.importa(falha).situacao, SituacaoXml::Erro);
    i1.tentativas(1, 0);
    EXPECT_EQ(i1.importa(grava("c.xml", nfe("13", {{"5102", "18.00", "10.00"}}, "10.00"))).situacao,
              SituacaoXml::Lancado);

    EXPECT_EQ(naMesa(servidor, caminho, "select count(*), count(distinct NNF) from F_ENTRADA where COD_EMP = 7"),
              QList<int>({5, 5}));
    EXPECT_EQ(naMesa(servidor, caminho,
                     "select count(*), count(distinct COD_FORNECEDOR), count(distinct CPF_CNPJ) from F_FORNECEDOR "
                     "where COD_EMP = 7"),
              QList<int>({4, 4, 4}));
}

// A file that is not recorded says why: the parser's reason with its line
// and column, a file with more text in one place than the parser holds
// apart, a namespace that is not the NF-e's, an instalment whose amount is
// no number; nothing of any is written.
TEST_F(XmlEntrada, MotivoDoArquivoNaoLancado)
{
    const QByteArray valida = nfe("31", {{"5102", "18.00", "10.00"}}, "10.00");
    const qsizetype meio = valida.indexOf("<emit>");
    const qsizetype fim = valida.indexOf("</infNFe>");
    const struct
    {
        const char *arquivo;
        QByteArray conteudo;
        const char *inicio, *fim;
    } casos[] = {
        {"cortado.xml", valida.left(meio + 20), "Arquivo XML com erro (linha 1, coluna ", ")-> Arquivo: cortado.xml"},
        {"grande.xml", valida.left(meio) + "<!--" + QByteArray(11'000'000, 'x') + "-->" + valida.mid(meio),
         "Arquivo grande demais para a leitura de XML (linha 1", ")-> Arquivo: grande.xml"},
        {"alheio.xml", QByteArray(valida).replace("http://www.portalfiscal.inf.br/nfe", "http://www.exemplo.com.br/nfe"),
         "Arquivo não é NF-e nem CT-e", "-> Arquivo: alheio.xml"},
        {"parcela.xml", valida.left(fim) + "<cobr><dup><nDup>1</nDup><vDup>10,00</vDup></dup></cobr>" + valida.mid(fim),
         "Arquivo XML com erro (parcela 1: '10,00'", ")-> Arquivo: parcela.xml"},
    };
    for (const auto &c : casos) {
        const ResultadoXml r = importa(grava(QString::fromLatin1(c.arquivo), c.conteudo));
        EXPECT_EQ(r.situacao, SituacaoXml::NaoFiscal) << c.arquivo;
        EXPECT_TRUE(r.mensagem.startsWith(QString::fromUtf8(c.inicio))) << r.mensagem.toStdString();
        EXPECT_TRUE(r.mensagem.endsWith(QString::fromUtf8(c.fim))) << r.mensagem.toStdString();
    }
    EXPECT_EQ(contagem("F_ENTRADA"), 0);
    EXPECT_EQ(importa(grava("valida.xml", valida)).situacao, SituacaoXml::Lancado);
}

class XmlEntradaForm : public XmlEntrada
{
protected:
    QString entrada() const { return program.path() + QStringLiteral("/NFE_XML/00007/2024_03/Entrada"); }

    void mostraForm(const std::function<void(TFF_XML *)> &acao) { mostraFormXml(dialogos, acao); }
};

// "Lança Entrada(s)" over the month's folder: each file recorded or listed
// in the memo, the gauge back to zero; an empty folder is told.
TEST_F(XmlEntradaForm, LancaEntradasDaPasta)
{
    QDir().mkpath(entrada());
    QFile::copy(fixture("entrada_nfe_compra.xml"), entrada() + QStringLiteral("/1_compra.xml"));
    QFile::copy(fixture("entrada_cte_frete.xml"), entrada() + QStringLiteral("/2_frete.xml"));
    QFile::copy(fixture("nfe_indentada.xml"), entrada() + QStringLiteral("/3_alheia.xml"));
    QFile lixo(entrada() + QStringLiteral("/4_lixo.xml"));
    ASSERT_TRUE(lixo.open(QIODevice::WriteOnly));
    lixo.write("<nada/>");
    lixo.close();

    mostraForm([&](TFF_XML *f) {
        ASSERT_EQ(f->FileListBox1->count(), 4);
        QTest::mouseClick(f->btnLan_Ent, Qt::LeftButton);
        EXPECT_EQ(f->Memo4->toPlainText(), QStringLiteral("Documento não destinado à empresa-> Arquivo: 3_alheia.xml\n"
                                                          "Arquivo não é NF-e nem CT-e-> Arquivo: 4_lixo.xml"));
        EXPECT_EQ(f->Gauge1->value(), 0);
        EXPECT_EQ(f->Gauge1->maximum(), 4);
        EXPECT_EQ(f->FileListBox1->currentRow(), 3);

        QTest::mouseClick(f->btnLan_Ent, Qt::LeftButton);
        EXPECT_EQ(f->Memo4->toPlainText(), QStringLiteral("Nota já lançada-> Entrada: 05/03/2024 Nota: NFE 1 456\n"
                                                          "Nota já lançada-> Entrada: 06/03/2024 Nota: CTE 1 321\n"
                                                          "Documento não destinado à empresa-> Arquivo: 3_alheia.xml\n"
                                                          "Arquivo não é NF-e nem CT-e-> Arquivo: 4_lixo.xml"));
    });
    soOConfirmado();
    EXPECT_EQ(linhasDe("select ENF, NNF from F_ENTRADA order by ID_ENTRADA"), QStringList({"NFE|456", "CTE|321"}));

    QDir(entrada()).removeRecursively();
    QDir().mkpath(entrada());
    mostraForm([&](TFF_XML *f) {
        dialogos.answer(kx::ui::Button::Ok);
        QTest::mouseClick(f->btnLan_Ent, Qt::LeftButton);
        EXPECT_EQ(dialogos.shown().last().text, QStringLiteral("Nenhum arquivo adicinado"));
        EXPECT_TRUE(f->Memo4->toPlainText().isEmpty());
    });
}

// A file already recorded under its access key is refused before it is
// read: its copy, cut after the key so that it would not even parse, is
// listed as recorded.
TEST_F(XmlEntradaForm, ChaveJaLancadaAntesDeLer)
{
    QDir().mkpath(entrada());
    QFile::copy(fixture("entrada_nfe_compra.xml"), entrada() + QStringLiteral("/1_compra.xml"));
    mostraForm([&](TFF_XML *f) { QTest::mouseClick(f->btnLan_Ent, Qt::LeftButton); });
    QFile compra(fixture("entrada_nfe_compra.xml"));
    ASSERT_TRUE(compra.open(QIODevice::ReadOnly));
    const QByteArray inteiro = compra.readAll();
    QFile copia(entrada() + QStringLiteral("/2_copia.xml"));
    ASSERT_TRUE(copia.open(QIODevice::WriteOnly));
    copia.write(inteiro.left(inteiro.indexOf("<ide>")));
    copia.close();
    QFile::remove(entrada() + QStringLiteral("/1_compra.xml"));

    mostraForm([&](TFF_XML *f) {
        QTest::mouseClick(f->btnLan_Ent, Qt::LeftButton);
        EXPECT_EQ(f->Memo4->toPlainText(), QStringLiteral("Nota já lançada-> Entrada: 05/03/2024 Nota: NFE 1 456"));
    });
    EXPECT_EQ(contagem("F_ENTRADA"), 1);
}

// A large file is read on a worker: the window keeps handling events while
// it is read, "Cancelar" stops the run before anything of it is written,
// and the form is usable again afterwards.
TEST_F(XmlEntradaForm, LeituraEmSegundoPlanoECancelamento)
{
    QDir().mkpath(entrada());
    QFile compra(fixture("entrada_nfe_compra.xml"));
    ASSERT_TRUE(compra.open(QIODevice::ReadOnly));
    QByteArray grande = compra.readAll();
    // Many items' worth of blanks, below the parser's limit, so that the
    // reading takes a while.
    const qsizetype det = grande.indexOf("<det ");
    for (int i = 0; i < 8; ++i)
        grande.insert(det, QByteArray(9'000'000, ' ') + "<!-- -->");
    QFile arquivo(entrada() + QStringLiteral("/1_grande.xml"));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(grande);
    arquivo.close();
    QFile::copy(fixture("entrada_cte_frete.xml"), entrada() + QStringLiteral("/2_frete.xml"));

    mostraForm([&](TFF_XML *f) {
        bool durante = false;
        QTimer::singleShot(0, f, [&] {
            // The run is under way and the window answers.
            durante = f->btnCancela->isEnabled() && !f->btnLan_Ent->isEnabled() && f->Gauge1->value() == 1;
            QTest::mouseClick(f->btnCancela, Qt::LeftButton);
        });
        QTest::mouseClick(f->btnLan_Ent, Qt::LeftButton);
        EXPECT_TRUE(durante);
        EXPECT_EQ(f->Memo4->toPlainText(), QStringLiteral("Importação cancelada pelo usuário."));
        EXPECT_TRUE(f->btnLan_Ent->isEnabled());
        EXPECT_FALSE(f->btnCancela->isEnabled());
        EXPECT_EQ(f->Gauge1->value(), 0);
    });
    EXPECT_EQ(contagem("F_ENTRADA"), 0);

    // Not cancelled, the same files are recorded.
    mostraForm([&](TFF_XML *f) {
        QTest::mouseClick(f->btnLan_Ent, Qt::LeftButton);
        EXPECT_TRUE(f->Memo4->toPlainText().isEmpty()) << f->Memo4->toPlainText().toStdString();
    });
    EXPECT_EQ(linhasDe("select ENF, NNF from F_ENTRADA order by ID_ENTRADA"), QStringList({"NFE|456", "CTE|321"}));
}

} // namespace
