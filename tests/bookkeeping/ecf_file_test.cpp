#include "tests/bookkeeping/ecf_fixture.h"

#include "common/DateRoutines.h"
#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "taxes/DarfBases.h"
#include "taxes/ProtocoloDarf.h"
#include "tests/fiscal/efd_verificador.h"

#include <random>

namespace {

const QString EcfOrder = QStringLiteral("0CEJKLMNPQTUXY9");

EcfDarfCode darfCode(const char *description, const QByteArray &goods, const QByteArray &services, double withheld = 0)
{
    EcfDarfCode c;
    c.description = QString::fromUtf8(description);
    c.vtrim = QString::fromLatin1(goods);
    c.strim = QString::fromLatin1(services);
    c.pic = QStringLiteral(" 8,00");
    c.pis = QStringLiteral("32,00");
    c.withheld = withheld;
    return c;
}

} // namespace

TEST(EcfVersion, ByYear)
{
    const struct { int year; const char *version; } cases[] = {
        {2014, "0010"}, {2015, "0002"}, {2016, "0003"}, {2019, "0006"}, {2022, "0009"}, {2023, "0010"}, {2024, "0010"}};
    for (const auto &c : cases)
        EXPECT_EQ(ecfVersion(c.year), QLatin1String(c.version)) << c.year;
    EXPECT_EQ(ecfDefaultName(QStringLiteral("2024"), QStringLiteral(" ACME COMERCIO DE TECIDOS LTDA")),
              QStringLiteral("ECF2024_ACME COMERCIO D.TXT"));
}

TEST_F(EcfTest, FieldsOfTheTaxationRecordsByYear)
{
    // Fields counted with the record code.
    const struct { const char *year; int f0010, f0020; const char *tail0010; } cases[] = {
        {"2016", 15, 31, "|C||||N|N|"}, {"2017", 14, 34, "|C||||2|"}, {"2019", 14, 34, "|C||||2|"},
        {"2020", 13, 31, "|C||||2|"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.year);
        const QStringList lines = run(ecf(QString::fromLatin1(c.year)));
        EXPECT_EQ(record(lines, QStringLiteral("0010")).size(), c.f0010);
        EXPECT_EQ(record(lines, QStringLiteral("0020")).size(), c.f0020);
        EXPECT_TRUE(lines.at(2).endsWith(QLatin1String(c.tail0010))) << lines.at(2).toStdString();
        EXPECT_EQ(record(lines, QStringLiteral("0000")).at(2), ecfVersion(QString::fromLatin1(c.year).toInt()));
    }
}

TEST_F(EcfTest, FormOfAssessmentAndQuarters)
{
    EcfInputs in = ecf();
    in.regime = 1;
    entry(1, "31/12/2024", 1, "F12", "3.1.1.01.001", 10, 0);
    EXPECT_EQ(record(run(in), QStringLiteral("0010")).mid(3, 4),
              (QStringList{QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("01"), QStringLiteral("RRRR")}));
    for (const char *lot : {"F03", "F06", "F09"})
        entry(2, "31/03/2024", 2, lot, "3.1.1.01.001", 10, 0);
    entry(3, "31/12/2023", 3, "F06", "3.1.1.01.001", 10, 0); // another year
    EXPECT_EQ(record(run(in), QStringLiteral("0010")).at(4), QStringLiteral("T"));

    in.regime = 5;
    in.periodStart = QStringLiteral("01/04");
    in.periodEnd = QStringLiteral("30/09");
    const QStringList lines = run(in);
    EXPECT_EQ(record(lines, QStringLiteral("0010")).mid(3, 4),
              (QStringList{QStringLiteral("5"), QStringLiteral("T"), QStringLiteral("01"), QStringLiteral("0PP0")}));
    EXPECT_EQ(record(lines, QStringLiteral("0000")).mid(9, 2), (QStringList{QStringLiteral("01042024"), QStringLiteral("30092024")}));

    in.periodEnd = QStringLiteral("31/02");
    EXPECT_THROW(run(in), EConvertError);
}

// A period typed backwards stops the run with a message before anything of
// the file is written.
TEST_F(EcfTest, APeriodEndingBeforeItStartsWritesNothing)
{
    const QString editor = QDir(program.path()).filePath(QStringLiteral("Editor.txt"));
    QFile::remove(editor);
    EcfInputs in = ecf();
    in.periodStart = QStringLiteral("01/10");
    in.periodEnd = QStringLiteral("30/09");
    try {
        run(in);
        ADD_FAILURE() << "the run went on";
    } catch (const EConvertError &e) {
        EXPECT_STREQ(e.what(), "A data final do período (30/09/2024) é anterior à data inicial (01/10/2024).");
    }
    EXPECT_FALSE(QFile::exists(editor));
    in.periodEnd = QStringLiteral("01/10");
    EXPECT_NO_THROW(run(in)) << "one day is a period";
}

TEST_F(EcfTest, ExemptEntities)
{
    EcfInputs in = ecf();
    in.regime = 8;
    in.exemptType = QStringLiteral("02");
    in.exemptIrpj = QStringLiteral("A");
    in.exemptCsll = QStringLiteral("T");
    QStringList lines = run(in);
    EXPECT_EQ(lines.at(2), QStringLiteral("|0010||N|8|||||C|02|T|A||"));
    EXPECT_EQ(record(lines, QStringLiteral("0020")).at(1), QString());
    in.year = QStringLiteral("2014");
    EXPECT_EQ(record(run(in), QStringLiteral("0020")).at(1), QStringLiteral("N"));
    in.regime = 5;
    EXPECT_EQ(record(run(in), QStringLiteral("0020")).at(1), QStringLiteral("1"));
}

TEST_F(EcfTest, RegistrationRecord)
{
    exec(QStringLiteral("update O_EMPRESA set ENDERECO = :p0, NATUJ = '206-2', ATIVI = '4781-4/00', NUMERO = '12', "
                        "CEP = '29050-100', TELEFONES = '(27)3333-4444', EMAIL = null where COD_EMP = 7"),
         {QString(50, QLatin1Char('A'))});
    openCompany(Company);
    const QStringList lines = run(ecf());
    QStringList f = record(lines, QStringLiteral("0030"));
    EXPECT_EQ(f.at(1), QStringLiteral("2062"));
    EXPECT_EQ(f.at(2), QStringLiteral("4781400"));
    EXPECT_EQ(f.at(3), QString(49, QLatin1Char('A')) + QString(101, QLatin1Char(' ')));
    EXPECT_EQ(f.at(4), QStringLiteral("000012"));
    EXPECT_EQ(f.at(8), QStringLiteral("3205309")); // "VITORIA" is the accented row
    EXPECT_EQ(f.at(9), QStringLiteral("29050100"));
    EXPECT_EQ(f.at(10), QStringLiteral("2733334444     "));
    EXPECT_EQ(f.at(11), QStringLiteral("maria@contabil.com.br")) << "the parameters' e-mail";
    EXPECT_EQ(record(lines, QStringLiteral("0930"), 1).at(5), QStringLiteral("maria@contabil.com.br"));
    EXPECT_EQ(record(lines, QStringLiteral("0930"), 1).at(6), QStringLiteral("2733334444    "));
    setCompany(QStringLiteral("CIDADE"), QStringLiteral("NENHUMA"));
    EXPECT_EQ(record(run(ecf()), QStringLiteral("0030")).at(8), QString(7, QLatin1Char(' ')));
}

TEST_F(EcfTest, Signers)
{
    QStringList errors;
    EcfInputs in = ecf();
    QStringList lines = run(in, noQuarters(), &errors);
    EXPECT_EQ(record(lines, QStringLiteral("0930")),
              (QStringList{QStringLiteral("0930"), QStringLiteral("MARIA CONTADORA"), QStringLiteral("12345678909"),
                           QStringLiteral("900"), QStringLiteral("ES20251234"), QStringLiteral("maria@contabil.com.br"),
                           QStringLiteral("27999998888 27")}));
    EXPECT_EQ(record(lines, QStringLiteral("0930"), 1).mid(1, 4),
              (QStringList{QStringLiteral("ACME COMERCIO DE TECIDOS LTDA"), QStringLiteral("11222333000181"),
                           QStringLiteral("999"), QStringLiteral("Pessoa Jurídica (e-CNPJ)")}));
    EXPECT_TRUE(errors.isEmpty());

    in.eCnpj = QStringLiteral("111.444.777-35"); // JOAO, the first who signs
    lines = run(in);
    EXPECT_EQ(record(lines, QStringLiteral("0930"), 1),
              (QStringList{QStringLiteral("0930"), QStringLiteral("JOAO DA SILVA"), QStringLiteral("11144477735"),
                           QStringLiteral("205"), QStringLiteral("1234"), QStringLiteral("maria@contabil.com.br"),
                           QStringLiteral("27999998888 27")}));

    exec(QStringLiteral("update O_VARIAVEL set EMAIL = '', TELEFONES = null"));
    run(in, noQuarters(), &errors);
    const QString mail = QStringLiteral("E-mail Obrigatório - Cadastrar em Utilitários Parametros");
    const QString phone = QStringLiteral("Telefones Obrigatório - Cadastrar em Utilitários Parametros");
    EXPECT_EQ(errors, (QStringList{mail, phone, mail, phone}));
}

TEST_F(EcfTest, EmptyBlocksAndFrame)
{
    setCompany(QStringLiteral("COD_TRIB"), QStringLiteral("R"));
    EcfInputs in = ecf();
    in.regime = 1;
    const QStringList lines = run(in);
    EXPECT_EQ(verificaEfd(completed(), EcfOrder), QStringList());
    EXPECT_EQ(block(lines, QLatin1Char('P')), (QStringList{QStringLiteral("|P001|1|"), QStringLiteral("|P990|2|")}));
    EXPECT_EQ(block(lines, QLatin1Char('Q')), (QStringList{QStringLiteral("|Q001|1|"), QStringLiteral("|Q990|2|")}));
    EXPECT_EQ(lines.at(7), QStringLiteral("|0990|8|"));
    EXPECT_EQ(lines.at(8), QStringLiteral("|C001|1|"));
}

// Block P from a scripted DARF calculation: what its boxes show per code.
TEST_F(EcfTest, PresumedProfitQuarters)
{
    exec(QStringLiteral("update O_EMPRESA set CODIRPJM = '01', CODIRPJS = '02', PMIC = 'T' where COD_EMP = 7"));
    openCompany(Company);
    exec(QStringLiteral("insert into T_LP (COD_LP, DESCRICAO, ALBC, COD_DARF, ALBC_CSLL) values ('01', 'COMERCIO', 8, '2089', 12)"));
    exec(QStringLiteral("insert into T_LP (COD_LP, DESCRICAO, ALBC, COD_DARF, ALBC_CSLL) values ('02', 'SERVICOS', 32, '2089', 32)"));
    exec(QStringLiteral("insert into T_LP (COD_LP, DESCRICAO, ALBC, COD_DARF, ALBC_CSLL) values ('03', 'COMBUSTIVEL', 1.6, '2089', 12)"));
    QList<int> asked;
    const auto quarters = [&asked](QList<EcfDarfCode> codes) {
        return EcfQuarterSource([&asked, codes](int year, int h) {
            EXPECT_EQ(year, 2024);
            asked << h;
            return codes;
        });
    };
    const QList<EcfDarfCode> sales{darfCode("CSLL TRIMESTRAL", "      1.000,00", "        500,00"),
                                   darfCode("IRPJ TRIMESTRAL", "      1.000,00", "        500,00"),
                                   darfCode("IRPJ ADICIONAL", "      1.000,00", "        500,00"),
                                   darfCode("PIS", "      9.999,00", "        999,00")};
    EcfInputs in = ecf();
    QStringList lines = run(in, quarters(sales));
    EXPECT_EQ(asked, (QList<int>{3, 6, 9, 12}));
    QStringList p = block(lines, QLatin1Char('P'));
    ASSERT_EQ(p.size(), 2 + 4 * 7);
    EXPECT_EQ(p.mid(0, 8), (QStringList{
                               QStringLiteral("|P001|0|"),
                               QStringLiteral("|P030|01012024|31032024|T01|"),
                               QStringLiteral("|P200|4|Receita Bruta Sujeita ao Percentual de 8%|1000,00|"),
                               QStringLiteral("|P200|8|Receita Bruta Sujeita ao Percentual de 32%|500,00|"),
                               QStringLiteral("|P300|1|BASE DE CÁLCULO DO IMPOSTO SOBRE O LUCRO PRESUMIDO|240,00|"),
                               QStringLiteral("|P400|2|Receita Bruta Sujeita ao Percentual de 12%|1000,00|"),
                               QStringLiteral("|P400|4|Receita Bruta Sujeita ao Percentual de 32%|500,00|"),
                               QStringLiteral("|P500|1|BASE DE CÁLCULO DA CSLL|280,00|"),
                           }));
    EXPECT_EQ(p.at(8), QStringLiteral("|P030|01042024|30062024|T02|"));
    EXPECT_EQ(p.last(), QStringLiteral("|P990|30|"));
    // Block 9 lists the P records in the layout's order, not as first written.
    const int p200 = lines.indexOf(QStringLiteral("|9900|P200|8|"));
    EXPECT_GT(p200, 0);
    EXPECT_EQ(lines.at(p200 + 2), QStringLiteral("|9900|P400|8|"));
    EXPECT_EQ(verificaEfd(completed(), EcfOrder), QStringList());

    // Withheld tax, a rate of 1.6 and the quarters of shorter periods.
    exec(QStringLiteral("update O_EMPRESA set CODIRPJM = '03' where COD_EMP = 7"));
    openCompany(Company);
    const struct { const char *start, *end; QList<int> quarters; const char *first; } periods[] = {
        {"15/02", "31/12", {3, 6, 9, 12}, "|P030|15022024|31032024|T01|"},
        {"01/01", "15/05", {3}, "|P030|01012024|31032024|T01|"},
        {"01/01", "30/06", {3, 6}, "|P030|01012024|31032024|T01|"},
        {"01/08", "31/12", {9, 12}, "|P030|01082024|30092024|T03|"}};
    for (const auto &c : periods) {
        SCOPED_TRACE(c.start);
        asked.clear();
        in.periodStart = QString::fromLatin1(c.start);
        in.periodEnd = QString::fromLatin1(c.end);
        lines = run(in, quarters({darfCode("IRPJ", "      1.000,00", "   0,00", 15.5)}));
        EXPECT_EQ(asked, c.quarters);
        p = block(lines, QLatin1Char('P'));
        EXPECT_EQ(p.at(1), QLatin1String(c.first));
        EXPECT_EQ(p.at(2), QStringLiteral("|P200|2|Receita Bruta Sujeita ao Percentual de 1,6%|1000,00|"));
        EXPECT_EQ(p.at(3), QStringLiteral("|P300|1|BASE DE CÁLCULO DO IMPOSTO SOBRE O LUCRO PRESUMIDO|80,00|"));
        EXPECT_EQ(p.at(4), QStringLiteral("|P300|10|(-) Imposto de Renda Retido na Fonte|15,50|"));
    }
    // Initial boxes: the quarter has its dates only.
    in = ecf();
    in.periodEnd = QStringLiteral("31/03");
    lines = run(in, quarters({darfCode("IRPJ", "   0,00", "   0,00"), darfCode("CSLL", "", "")}));
    EXPECT_EQ(block(lines, QLatin1Char('P')),
              (QStringList{QStringLiteral("|P001|0|"), QStringLiteral("|P030|01012024|31032024|T01|"),
                           QStringLiteral("|P990|3|")}));

    in.regime = 1;
    EXPECT_EQ(block(run(in, quarters(sales)), QLatin1Char('P')),
              (QStringList{QStringLiteral("|P001|1|"), QStringLiteral("|P990|2|")}));
}

// A company not marked to pay quarterly has quarters without revenue: each
// is listed, never passed as zero revenue in silence.
TEST_F(EcfTest, PresumedProfitWithoutQuarterlyPayment)
{
    exec(QStringLiteral("update O_EMPRESA set PMIC = 'N' where COD_EMP = 7"));
    openCompany(Company);
    EcfInputs in = ecf();
    in.periodEnd = QStringLiteral("30/06");
    QStringList errors;
    run(in, noQuarters(), &errors);
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors.at(0).startsWith(QLatin1String("T01 - Lucro Presumido sem pagamento trimestral")));
    EXPECT_TRUE(errors.at(1).startsWith(QLatin1String("T02 - ")));
}

TEST_F(EcfTest, CashBook)
{
    exec(QStringLiteral("update C_PLANOAUX set S_ANT_01 = 1500 where COD_EMP = 7 and N_CONTA = '1.1.1.01.001'"));
    entry(1, "05/01/2024", 1, "", "1.1.1.01.001", 200, 0, QStringLiteral("VENDA"));
    entry(2, "05/01/2024", 1, "", "3.1.1.01.001", 0, 200, QStringLiteral("VENDA"));
    entry(3, "06/01/2024", 2, "", "1.1.1.01.001", 0, 50.5, QStringLiteral("TARIFA\r\nBANCARIA"));
    entry(4, "07/01/2024", 3, "", "1.1.1.01.001", 0, 0.25, QStringLiteral("  "));
    entry(5, "08/01/2024", 4, "", "1.1.1.01.001", 10, 0, QStringLiteral("ULTIMO"));
    entry(6, "02/01/2025", 5, "", "1.1.1.01.001", 999, 0, QStringLiteral("OUTRO ANO"));
    EcfInputs in = ecf();
    in.bookkeepingType = QStringLiteral("L");
    QStringList errors;
    QStringList lines = run(in, noQuarters(), &errors);
    EXPECT_EQ(block(lines, QLatin1Char('Q')),
              (QStringList{QStringLiteral("|Q001|0|"), QStringLiteral("|Q100|01012024||SALDO ANTERIOR|1500|0|1500|"),
                           QStringLiteral("|Q100|05012024|1|VENDA|200|0|1700|"),
                           QStringLiteral("|Q100|06012024|3|TARIFA BANCARIA|0|50,5|1649,5|"),
                           QStringLiteral("|Q100|07012024|4||0|0,25|1649,25|"),
                           QStringLiteral("|Q100|08012024|5|ULTIMO|10|0|1659,25|"), QStringLiteral("|Q990|7|")}));
    EXPECT_EQ(errors, QStringList{QStringLiteral("1.1.1.01.001 - 07012024 - 4 - Lançamento com histórico em branco")});
    EXPECT_TRUE(lines.contains(QStringLiteral("|9900|Q100|5|")));
    EXPECT_EQ(verificaEfd(completed(), EcfOrder), QStringList());

    // The balances follow from the lines, to the cent.
    double balance = 0;
    for (const QString &l : block(lines, QLatin1Char('Q')).mid(1, 5)) {
        const QStringList f = l.split(QLatin1Char('|'));
        balance = RoundHalfEven(balance + StrToFloatDef(f.at(5), 0) - StrToFloatDef(f.at(6), 0), 2);
        EXPECT_EQ(kx::sped::valorGeral(balance), f.at(7)) << l.toStdString();
    }

    exec(QStringLiteral("update C_PLANOAUX set S_ANT_01 = -300 where COD_EMP = 7 and N_CONTA = '1.1.1.01.001'"));
    in.periodEnd = QStringLiteral("05/01");
    EXPECT_EQ(block(run(in), QLatin1Char('Q')).mid(1, 2),
              (QStringList{QStringLiteral("|Q100|01012024||SALDO ANTERIOR|0|0|0|"),
                           QStringLiteral("|Q100|05012024|1|VENDA|200|0|200|")}));

    in.cashBookFromBooks = false;
    EXPECT_EQ(block(run(in), QLatin1Char('Q')).size(), 2);
    in.cashBookFromBooks = true;
    in.bookkeepingType = QStringLiteral("C");
    lines = run(in);
    EXPECT_EQ(block(lines, QLatin1Char('Q')), (QStringList{QStringLiteral("|Q001|1|"), QStringLiteral("|Q990|2|")}));
    EXPECT_FALSE(lines.join(QString()).contains(QLatin1String("|9900|Q100|")));
}

TEST_F(EcfTest, Partners)
{
    exec(QStringLiteral("update O_SOCIOS set PERC_CAPITAL = 60 where COD_SOCIO = 1"));
    exec(QStringLiteral("update O_SOCIOS set PERC_CAPITAL = 33.33, CPF = '123' where COD_SOCIO = 2"));
    exec(QStringLiteral("update O_EMPRESA set DATAF = '2010-03-15' where COD_EMP = 7"));
    exec(QStringLiteral("insert into P_PTRD (CODCH, GPROV) values ('001', 'SM')"));
    exec(QStringLiteral("insert into P_PTRD (CODCH, GPROV) values ('002', 'IA')"));
    exec(QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, ADMISSAO, CPF, CAT) values "
                        "(7, '00001', 'JOSE', '2010-03-15', '529.982.247-25', 11)"));
    const struct { int id; const char *codch; const char *date; const char *tipo; double value; } pay[] = {
        {1, "001", "2024-01-31", "P", 1412}, {2, "001", "2024-02-29", "P", 1412.5}, {3, "002", "2024-02-29", "P", 155.32},
        {4, "001", "2023-12-31", "P", 999}, {5, "001", "2024-03-31", "M", 999}};
    for (const auto &p : pay)
        exec(QStringLiteral("insert into P_PROVENTOS (COD_EMP, MAT, CODCH, VALOR, COD_ID, DATAP, TIPO) values "
                            "(7, '00001', :p0, :p1, :p2, :p3, :p4)"),
             {QString::fromLatin1(p.codch), p.value, p.id, QDateTime::fromString(QString::fromLatin1(p.date), Qt::ISODate),
              QString::fromLatin1(p.tipo)});
    openCompany(Company);
    QStringList errors;
    QStringList lines = run(ecf(), noQuarters(), &errors);
    QStringList y = block(lines, QLatin1Char('Y'));
    ASSERT_EQ(y.size(), 5);
    EXPECT_EQ(y.at(1), QStringLiteral("|Y600|15032010||105|PF|52998224725|JOSE NAO ASSINA|02|60|60|||2824,50||||155,32|"));
    EXPECT_EQ(y.at(2), QStringLiteral("|Y600|15032010||105|PF|123|JOAO DA SILVA|10|33,33|33,33|||0,00||||0,00|"));
    EXPECT_EQ(y.at(3), QStringLiteral("|Y600|15032010||105|PF|39053344705|ANA SEGUNDA|10|||||0,00||||0,00|"));
    EXPECT_EQ(y.at(4), QStringLiteral("|Y990|5|"));
    EXPECT_EQ(errors, QStringList{QStringLiteral("JOAO DA SILVA - CPF do sócio inválido")});

    setCompany(QStringLiteral("NATUJ"), QStringLiteral(" 213-5 "));
    y = block(run(ecf()), QLatin1Char('Y'));
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(y.at(i).split(QLatin1Char('|')).at(8), QStringLiteral("09"));

    exec(QStringLiteral("delete from O_SOCIOS where COD_SOCIO = 3"));
    EcfInputs in = ecf();
    in.regime = 9;
    lines = run(in);
    EXPECT_EQ(block(lines, QLatin1Char('Y')),
              (QStringList{QStringLiteral("|Y001|0|"), QStringLiteral("|Y612|52998224725|JOSE NAO ASSINA|10|2824,50|0|155,32|"),
                           QStringLiteral("|Y612|123|JOAO DA SILVA|10|0,00|0|0,00|"), QStringLiteral("|Y990|4|")}));
    EXPECT_TRUE(lines.contains(QStringLiteral("|9900|Y612|2|")));
    EXPECT_FALSE(lines.join(QString()).contains(QLatin1String("|9900|Y600|")));
}

// Whole files byte for byte: the bare frame, and a presumed-profit company
// with its cash book and two partners.
TEST_F(EcfTest, GoldenFiles)
{
    exec(QStringLiteral("update O_EMPRESA set NATUJ = '206-2', ATIVI = '4781-4/00', ENDERECO = 'RUA DAS FLORES', "
                        "NUMERO = '120', COMPLEMENTO = 'SALA 2', BAIRRO = 'CENTRO', CEP = '29050-100', "
                        "TELEFONES = '(27)3333-4444', EMAIL = 'acme@acme.com.br', DATAF = '2015-06-01', "
                        "CODIRPJM = '01', CODIRPJS = '02', PMIC = 'T' where COD_EMP = 7"));
    exec(QStringLiteral("delete from O_SOCIOS where COD_EMP = 7"));
    openCompany(Company);
    EcfInputs in = ecf();
    in.regime = 1;
    QStringList lines = run(in);
    EXPECT_EQ(count(lines, QStringLiteral("9900")), 37);
    EXPECT_EQ(lines.at(lines.size() - 2), QStringLiteral("|9990|40|"));
    EXPECT_EQ(lines.last(), QStringLiteral("|9999|74|"));
    expectEcfGolden(QStringLiteral("ECF_SEM_MOVIMENTO.TXT"));

    exec(QStringLiteral("insert into T_LP (COD_LP, DESCRICAO, ALBC, COD_DARF, ALBC_CSLL) values ('01', 'COMERCIO', 8, '2089', 12)"));
    exec(QStringLiteral("insert into T_LP (COD_LP, DESCRICAO, ALBC, COD_DARF, ALBC_CSLL) values ('02', 'SERVICOS', 32, '2089', 32)"));
    partner(1, QStringLiteral("JOSÉ DA SILVA"), QStringLiteral("529.982.247-25"), QStringLiteral("S"));
    partner(2, QStringLiteral("MARIA SOUZA"), QStringLiteral("111.444.777-35"), QStringLiteral("N"));
    exec(QStringLiteral("update O_SOCIOS set PERC_CAPITAL = 50 where COD_EMP = 7"));
    exec(QStringLiteral("update C_PLANOAUX set S_ANT_01 = 1500 where COD_EMP = 7 and N_CONTA = '1.1.1.01.001'"));
    entry(1, "05/01/2024", 1, "", "1.1.1.01.001", 200, 0, QStringLiteral("VENDA"));
    entry(2, "10/04/2024", 2, "", "1.1.1.01.001", 0, 80.4, QStringLiteral("PAGTO FORNECEDOR"));
    in.regime = 5;
    in.bookkeepingType = QStringLiteral("L");
    in.revenueCriterion = QStringLiteral("1");
    in.periodEnd = QStringLiteral("30/06");
    lines = run(in, [](int, int h) {
        return QList<EcfDarfCode>{darfCode("CSLL", h == 3 ? "      1.000,00" : "      2.500,75", "        500,00"),
                                  darfCode("IRPJ", h == 3 ? "      1.000,00" : "      2.500,75", "        500,00",
                                           h == 6 ? 7.5 : 0)};
    });
    expectEcfGolden(QStringLiteral("ECF_PRESUMIDO_CAIXA.TXT"));
    EXPECT_EQ(verificaEfd(completed(), EcfOrder), QStringList());
}

// Block P through the DARF calculation itself: the quarter's revenue of
// the books is what the DARF form computes its IRPJ and CSLL on.
TEST_F(EcfTest, OneQuarterEqualsTheDarfBases)
{
    exec(QStringLiteral("update O_EMPRESA set COD_TRIB = 'P', ATIVA = 'S', CNPJ1 = '11.222.333', CNPJ2 = '0001', "
                        "CODIRPJM = '01', CODIRPJS = '02', PMIC = 'T' where COD_EMP = 7"));
    openCompany(Company);
    exec(QStringLiteral("insert into T_CRDARF (COD_DARF, DESCRICAO, DVC, COD_TRIB, AL_COM, AL_SER) values "
                        "('2089', 'IRPJ', 30, 'P', 15, 15)"));
    exec(QStringLiteral("insert into T_CRDARF (COD_DARF, DESCRICAO, DVC, COD_TRIB, AL_COM, AL_SER) values "
                        "('2372', 'CSLL', 30, 'P', 9, 9)"));
    exec(QStringLiteral("insert into T_LP (COD_LP, DESCRICAO, ALBC, ALBC_CSLL, COD_DARF) values ('01', 'COMERCIO', 8, 12, '2089')"));
    exec(QStringLiteral("insert into T_LP (COD_LP, DESCRICAO, ALBC, ALBC_CSLL, COD_DARF) values ('02', 'SERVICOS', 32, 32, '2089')"));
    const struct { int day, month; double base; } sales[] = {{10, 1, 1000.10}, {15, 2, 2000.25}, {31, 3, 3000}, {1, 4, 777}};
    int id = 1;
    for (const auto &s : sales)
        exec(QStringLiteral("insert into F_SAIDA (ID_SAIDA, COD_EMP, ENF, SNF, NNF, DATAS, BCIMP, COD_IR, VALORC) "
                            "values (:p0, 7, 'NF', '1', :p1, :p2, :p3, 'PCLI', :p3)"),
             {id, QString::number(id), QDateTime(QDate(2024, s.month, s.day), QTime(10, 0)), s.base}), ++id;
    exec(QStringLiteral("insert into O_SERVICO (ID_SERVICO, COD_EMP, NOTA, DATA, TOM_PRE, BCIMP, COD_IR, VALOR, VALORD, "
                        "VALOR_IRA) values (1, 7, 1, :p0, 'P', 500, 'PCLI', 500, 0, 0)"),
         {QDateTime(QDate(2024, 2, 20), QTime(0, 0))});

    // The DARF form's own bases of the quarter.
    QHash<QString, QString> shown;
    {
        kx::taxes::ProtocoloDarf darf(*dm);
        darf.Tag = 1;
        darf.Mostra();
        darf.cp = QStringLiteral("03/2024");
        darf.Pesquisa();
        for (dm->TS_CRDarf->first(); !dm->TS_CRDarf->eof(); dm->TS_CRDarf->next()) {
            darf.Atualiza();
            darf.Calcula();
            const QString code = dm->TS_CRDarf->field(QStringLiteral("COD_DARF"))->asString().trimmed();
            shown.insert(code + QStringLiteral("V"), darf.caixa(QStringLiteral("edtVtrim")).trimmed());
            shown.insert(code + QStringLiteral("S"), darf.caixa(QStringLiteral("edtStrim")).trimmed());
        }
    }
    EXPECT_EQ(shown.value(QStringLiteral("2089V")), QStringLiteral("6.000,35"));
    EXPECT_EQ(shown.value(QStringLiteral("2089S")), QStringLiteral("500,00"));

    EcfInputs in = ecf();
    in.periodEnd = QStringLiteral("31/03");
    QStringList errors;
    EcfRun r(dm.get(), in);
    r.onError = [&errors](const QString &line) { errors << line; };
    r.write();
    const QStringList lines = kx::win1252::decode(completed()).split(QStringLiteral("\r\n"));
    const auto amount = [&shown](const char *key) { return TiraPontos(shown.value(QLatin1String(key))); };
    EXPECT_EQ(block(lines, QLatin1Char('P')),
              (QStringList{QStringLiteral("|P001|0|"), QStringLiteral("|P030|01012024|31032024|T01|"),
                           QStringLiteral("|P200|4|Receita Bruta Sujeita ao Percentual de 8%|") + amount("2089V") + QStringLiteral("|"),
                           QStringLiteral("|P200|8|Receita Bruta Sujeita ao Percentual de 32%|") + amount("2089S") + QStringLiteral("|"),
                           QStringLiteral("|P300|1|BASE DE CÁLCULO DO IMPOSTO SOBRE O LUCRO PRESUMIDO|640,03|"),
                           QStringLiteral("|P400|2|Receita Bruta Sujeita ao Percentual de 12%|") + amount("2372V") + QStringLiteral("|"),
                           QStringLiteral("|P400|4|Receita Bruta Sujeita ao Percentual de 32%|") + amount("2372S") + QStringLiteral("|"),
                           QStringLiteral("|P500|1|BASE DE CÁLCULO DA CSLL|880,04|"), QStringLiteral("|P990|9|")}));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();

    // A "CON" code, for which the calculation forms no bases, reports the
    // quarter's own CSLL revenue, not the IRPJ's (April's sale is not in it).
    exec(QStringLiteral("update T_CRDARF set COD_DARF = '2484', DESCRICAO = 'CONTRIBUICAO SOCIAL' where COD_DARF = '2372'"));
    exec(QStringLiteral("insert into F_SAIDA (ID_SAIDA, COD_EMP, ENF, SNF, NNF, DATAS, BCIMP, COD_IR, VALORC) "
                        "values (9, 7, 'NF', '1', '9', :p0, 100, 'L', 100)"),
         {QDateTime(QDate(2024, 3, 5), QTime(0, 0))});
    EcfRun con(dm.get(), in);
    con.write();
    const QStringList p = block(kx::win1252::decode(completed()).split(QStringLiteral("\r\n")), QLatin1Char('P'));
    ASSERT_EQ(p.size(), 9);
    EXPECT_EQ(p.at(5), QStringLiteral("|P400|2|Receita Bruta Sujeita ao Percentual de 12%|6100,35|"));
    EXPECT_EQ(p.at(6), QStringLiteral("|P400|4|Receita Bruta Sujeita ao Percentual de 32%|500,00|"));
    EXPECT_EQ(p.at(7), QStringLiteral("|P500|1|BASE DE CÁLCULO DA CSLL|892,04|"));
    EXPECT_EQ(p.at(2), QStringLiteral("|P200|4|Receita Bruta Sujeita ao Percentual de 8%|6000,35|"));
}

// Money adds up: the quarters' revenue lines sum to the year's revenue of
// the books, to the cent, whatever the amounts.
TEST_F(EcfTest, QuarterRevenueSumsToTheYear)
{
    exec(QStringLiteral("update O_EMPRESA set CODIRPJM = '01', CODIRPJS = '02' where COD_EMP = 7"));
    openCompany(Company);
    exec(QStringLiteral("insert into T_LP (COD_LP, DESCRICAO, ALBC, COD_DARF, ALBC_CSLL) values ('01', 'COMERCIO', 8, '2089', 12)"));
    exec(QStringLiteral("insert into T_LP (COD_LP, DESCRICAO, ALBC, COD_DARF, ALBC_CSLL) values ('02', 'SERVICOS', 32, '2089', 32)"));
    std::mt19937 random(20240331);
    std::uniform_int_distribution<qint64> cents(0, 99'999'999);
    for (int round = 0; round < 20; ++round) {
        std::array<qint64, 4> goods{}, services{};
        qint64 yearGoods = 0, yearServices = 0;
        for (int q = 0; q < 4; ++q) {
            goods[q] = cents(random);
            services[q] = cents(random) / (q + 1);
            yearGoods += goods[q];
            yearServices += services[q];
        }
        const auto text = [](qint64 c) { return kx::taxes::textoBase(c / 100.0); };
        const QStringList lines = run(ecf(), [&](int, int h) {
            const int q = h / 3 - 1;
            return QList<EcfDarfCode>{darfCode("IRPJ", text(goods[q]).toLatin1(), text(services[q]).toLatin1()),
                                      darfCode("CSLL", text(goods[q]).toLatin1(), text(services[q]).toLatin1())};
        });
        QHash<QString, qint64> sums;
        for (const QString &l : lines) {
            const QStringList f = l.split(QLatin1Char('|'));
            if (f.at(1) == QLatin1String("P200") || f.at(1) == QLatin1String("P400"))
                sums[f.at(1) + f.at(2)] += kx::taxes::emCentavos(StrToFloatDef(f.at(4), -1));
        }
        EXPECT_EQ(sums.value(QStringLiteral("P2004")), yearGoods);
        EXPECT_EQ(sums.value(QStringLiteral("P2008")), yearServices);
        EXPECT_EQ(sums.value(QStringLiteral("P4002")), yearGoods);
        EXPECT_EQ(sums.value(QStringLiteral("P4004")), yearServices);
    }
}

// A block says it has data only when it carries records past its opening:
// a company without partners and a presumed-profit period in which no
// quarter ends give an empty block Y and P.
TEST_F(EcfTest, EmptyBlocksCarryIndicatorOne)
{
    const QStringList empty{QStringLiteral("|Y001|1|"), QStringLiteral("|Y990|2|")};
    exec(QStringLiteral("delete from O_SOCIOS where COD_EMP = 7"));
    QStringList lines = run(ecf());
    EXPECT_EQ(block(lines, QLatin1Char('Y')), empty);
    EXPECT_EQ(verificaEfd(completed(), EcfOrder), QStringList());

    EcfInputs in = ecf();
    in.periodEnd = QStringLiteral("15/02");
    lines = run(in, EcfQuarterSource([](int, int) { return QList<EcfDarfCode>{darfCode("IRPJ", "1.000,00", "")}; }));
    EXPECT_EQ(block(lines, QLatin1Char('P')), (QStringList{QStringLiteral("|P001|1|"), QStringLiteral("|P990|2|")}));
    EXPECT_EQ(verificaEfd(completed(), EcfOrder), QStringList());
}
