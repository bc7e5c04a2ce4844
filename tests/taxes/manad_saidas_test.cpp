#include "taxes/SaidasDigitais.h"
#include "tests/taxes/manad_fixture.h"

#include <QBuffer>

using namespace kx::taxes::manad;

namespace {

// March 2024 of company 7: a sale with discount, freight and IPI to a
// company, a cancelled sale to a person with a CPF, and one in April.
class ManadSaidas : public ManadTest
{
protected:
    void SetUp() override
    {
        ManadTest::SetUp();
        cliente(1, "CLIENTE UM LTDA", "44.555.666/0001-77", "123.456.789");
        cliente(2, "JOSE DA SILVA", "123.456.789-09", "ISENTO");
        exec(QStringLiteral("insert into F_AIDF (COD_AIDF, COD_EMP, ESPECIE, SERIE, COD_MODELO) values (1, :p0, 'NF', '1', '01')"),
             {Company});
        exec(QStringLiteral("insert into F_PRODUTO (COD_EMP, COD_PRODUTO, DESCRICAO, COD_NCM, UNIDADE) values "
                            "(:p0, 'P1', 'PRODUTO UM', '12345678', 'un')"),
             {Company});
        saida(1, QDate(2024, 3, 5), "NF", "1", "123", 1, 1150);
        sitr(1, "DESC", 50);
        sitr(1, "FRET", 30);
        sitr(1, "IPI", 70);
        sitr(1, "000", 1000);
        produto(1, 1, "P1", 2, 500, 50, 70, 18, 1000);
        saida(2, QDate(2024, 3, 10), "NF", "1", "124", 2, 300.005);
        sitr(2, "CANC", 300);
        produto(2, 1, "P2", 3, 100, 0, 0, 0, 0);
        saida(3, QDate(2024, 4, 1), "NF", "1", "125", 1, 10);
    }

    void cliente(int cod, const char *nome, const char *doc, const char *ie)
    {
        exec(QStringLiteral("insert into F_CLIENTE (COD_EMP, COD_CLIENTE, RAZAO_SOCIAL, CPF_CNPJ, INSCRICAO_ESTADUAL, "
                            "ENDERECO, NUMERO, COMPLEMENTO, BAIRRO, CIDADE, ESTADO, CEP) values (:p0, :p1, :p2, :p3, "
                            ":p4, 'RUA A', '10', 'LOJA 1', 'CENTRO', 'VITORIA', 'ES', '29000-000')"),
             {Company, cod, QLatin1String(nome), QLatin1String(doc), QLatin1String(ie)});
    }
    void saida(int id, const QDate &d, const char *enf, const char *snf, const char *nnf, QVariant cli, double valor)
    {
        exec(QStringLiteral("insert into F_SAIDA (ID_SAIDA, COD_EMP, DATAS, ENF, SNF, NNF, COD_CLI, VALORC) values "
                            "(:p0, :p1, :p2, :p3, :p4, :p5, :p6, :p7)"),
             {id, Company, QDateTime(d, QTime(0, 0)), QLatin1String(enf), QLatin1String(snf), QLatin1String(nnf), cli,
              valor});
    }
    void sitr(int id, const char *st, double vap)
    {
        exec(QStringLiteral("insert into F_SAIDA_SITR (ID, COD_EMP, ID_SAIDA, ST, CF, VAP) values ((select "
                            "coalesce(max(ID), 0) + 1 from F_SAIDA_SITR), :p0, :p1, :p2, '5102', :p3)"),
             {Company, id, QLatin1String(st), vap});
    }
    void produto(int id, int item, const char *cod, double qtd, double valor, double desconto, double ipi,
                 double aliquota, double base)
    {
        exec(QStringLiteral("insert into F_SAIDA_PRODUTOS (ID, COD_EMP, ID_SAIDA, ITEM, COD_PRODUTO, QTD, VALOR, "
                            "DESCONTO, VALORIPI, AL_ICMS, BCICMS) values ((select coalesce(max(ID), 0) + 1 from "
                            "F_SAIDA_PRODUTOS), :p0, :p1, :p2, :p3, :p4, :p5, :p6, :p7, :p8, :p9)"),
             {Company, id, item, QLatin1String(cod), qtd, valor, desconto, ipi, aliquota, base});
    }

    SaidasDigitais saidas(const QDate &inicio = QDate(2024, 3, 1), const QDate &fim = QDate(2024, 3, 31))
    {
        return SaidasDigitais(dm->DB_Main, dm->Tran_Main, {Company, QStringLiteral("11.222.333/0001-81")}, inicio, fim);
    }
};

QString b(int n)
{
    return QString(n, QLatin1Char(' '));
}

QString z(int n)
{
    return QString(n, QLatin1Char('0'));
}

} // namespace

// The five files of March byte for byte, the widths worked out from the
// layout: 264 characters a participant, 424 a document line.
TEST_F(ManadSaidas, FiveFilesOfThePeriod)
{
    SaidasDigitais s = saidas();
    const QString endereco = QStringLiteral("RUA A10LOJA 1").leftJustified(60);
    const QString resto = QStringLiteral("CENTRO") + b(14) + QStringLiteral("VITORIA") + b(13) + QStringLiteral("ES")
        + b(20) + QStringLiteral("29000000");
    EXPECT_EQ(s.participantes(),
              (QStringList{QStringLiteral("0103202411222333000181") + QStringLiteral("44555666000177")
                               + QStringLiteral("123456789") + b(5) + b(14)
                               + QStringLiteral("CLIENTE UM LTDA").leftJustified(70) + endereco + resto,
                           QStringLiteral("0103202411222333000181") + QStringLiteral("12345678909") + b(3)
                               + QStringLiteral("ISENTO") + b(8) + b(14)
                               + QStringLiteral("JOSE DA SILVA").leftJustified(70) + endereco + resto}));
    for (const QString &l : s.participantes())
        EXPECT_EQ(l.size(), 264);
    EXPECT_EQ(s.naturezas(), QStringList{QStringLiteral("01032024001   ") + QStringLiteral("Venda").leftJustified(45)});
    EXPECT_EQ(s.produtos(), (QStringList{QStringLiteral("01032024P1") + b(18) + QStringLiteral("PRODUTO UM") + b(35),
                                         QStringLiteral("01032024P2") + b(18) + b(45)}));

    // valorc 1150 less 50 + 30 + 70 is 1000,00; 300,005 is 30000 cents, the half to the even one.
    const QString fixos = z(17) + QLatin1Char('|') + z(17) + QLatin1Char('|');
    const QString meio = z(17);
    const auto documento = [&](const char *num, const char *dt, const QString &doc, qint64 merc, qint64 desc,
                               qint64 frete, qint64 ipi, qint64 total, const char *canc) {
        const auto c = [](qint64 v) { return QString::number(v).rightJustified(17, QLatin1Char('0')); };
        return QStringLiteral("S011    ") + QLatin1String(num) + QLatin1String(dt) + doc.leftJustified(14)
            + QLatin1String(dt) + c(merc) + c(desc) + c(frete) + fixos + c(ipi) + meio + c(total)
            + QStringLiteral("Rodoviario") + b(41) + z(34) + b(18) + QLatin1String(canc) + QLatin1Char('|') + b(103)
            + z(17) + b(14);
    };
    const QStringList docs = s.documentos();
    EXPECT_EQ(docs, (QStringList{documento("000000123", "05032024", QStringLiteral("44555666000177"), 100000, 5000, 3000,
                                           7000, 115000, "N"),
                                 documento("000000124", "10032024", QStringLiteral("12345678909"), 30000, 0, 0, 0,
                                           30000, "S")}));
    for (const QString &l : docs)
        EXPECT_EQ(l.size(), 424);

    QBuffer itens;
    itens.open(QIODevice::WriteOnly);
    s.itens(itens);
    EXPECT_EQ(itens.data(), QByteArray("S|01|1    |000000123|05032024|1|P1|PRODUTO UM||001|12345678|2|UN|500|1000|50|"
                                       "|||70||1|18|1000|180|||N||\r\n"
                                       "S|01|1    |000000124|10032024|1|P2|||001||3||100|300|0||||0||3||||||N||\r\n"));
    EXPECT_EQ(s.avisos(), QStringList{QStringLiteral("Produto P2 não cadastrado")});
}

// A period without exits: nothing but the natures line.
TEST_F(ManadSaidas, EmptyPeriod)
{
    SaidasDigitais s = saidas(QDate(2024, 5, 1), QDate(2024, 5, 31));
    EXPECT_TRUE(s.participantes().isEmpty());
    EXPECT_EQ(s.naturezas().size(), 1);
    EXPECT_TRUE(s.produtos().isEmpty());
    EXPECT_TRUE(s.documentos().isEmpty());
    QBuffer itens;
    itens.open(QIODevice::WriteOnly);
    s.itens(itens);
    EXPECT_TRUE(itens.data().isEmpty());
}

// A customer without a document is warned of once per exit, but not on a
// fiscal-printer exit nor on an "NF" exit of series "D".
TEST_F(ManadSaidas, CustomerWithoutDocument)
{
    cliente(3, "SEM DOCUMENTO", "", "");
    saida(11, QDate(2024, 3, 20), "ECF", "1", "1", 3, 10);
    saida(12, QDate(2024, 3, 20), "NFVC", "D", "2", 3, 10);
    saida(13, QDate(2024, 3, 21), "NF", "1", "3", 3, 10);
    saida(14, QDate(2024, 3, 22), "NF", "2", "4", 3, 10);
    saida(15, QDate(2024, 3, 23), "NF", "1", "5", QVariant(), 10);
    SaidasDigitais s = saidas();
    const QStringList docs = s.documentos();
    EXPECT_EQ(s.avisos(), (QStringList{QStringLiteral("O Cliente SEM DOCUMENTO não possui CNPJ"),
                                       QStringLiteral("O Cliente SEM DOCUMENTO não possui CNPJ")}));
    ASSERT_EQ(docs.size(), 7);
    for (const QString &l : docs)
        EXPECT_EQ(l.size(), 424) << l.toStdString();
    EXPECT_EQ(docs.last().mid(1, 7), QStringLiteral("011    "));
    EXPECT_EQ(docs.at(5).mid(1, 7), QStringLiteral("  2    ")) << "a series without a model keeps its columns";
}
