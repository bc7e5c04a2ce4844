#include "tests/support/ScriptedDialogs.h"
#include "tests/taxes/golden.h"
#include "tests/taxes/manad_fixture.h"

#include <QFile>

using namespace kx::taxes::manad;

namespace {

// The company of the golden files: a chart of four groups, one cost centre,
// three balance rows (one of an account gone from the chart), entries of
// January, and two employees of January to March 2024, one with a child,
// with monthly, vacation and termination runs.
class ManadArquivo : public ManadTest
{
protected:
    void SetUp() override
    {
        ManadTest::SetUp();
        conta("1", 1, "ATIVO");
        conta("1.1", 2, "ATIVO CIRCULANTE");
        conta("1.1.1", 3, "DISPONIVEL");
        conta("1.1.1.01", 4, "CAIXA");
        conta("1.1.2", 3, "CLIENTES");
        conta("1.1.2.01", 4, "CLIENTES DIVERSOS");
        conta("2", 1, "PASSIVO");
        conta("2.1", 2, "PATRIMONIO LIQUIDO");
        conta("2.1.1.01", 4, "CAPITAL SOCIAL");
        conta("3", 1, "DESPESAS");
        conta("3.1.1.01", 4, "SALARIOS");
        conta("4", 1, "RECEITAS");
        conta("4.1.1.01", 4, "VENDAS");
        exec(QStringLiteral("insert into O_CCUSTO (COD_EMP, COD_CCUSTO, DESCRICAO) values (:p0, '001', "
                            "'ADMINISTRATIVO')"),
             {Company});
        saldo(2024, "1.1.1.01", {{QStringLiteral("S_ANT_01"), 1000.0}, {QStringLiteral("V_DEB_01"), 1500.0},
                                 {QStringLiteral("V_CRE_01"), 499.5}, {QStringLiteral("S_ATU_01"), 2000.5}});
        saldo(2024, "3.1.1.01", {{QStringLiteral("V_DEB_01"), 800.0}, {QStringLiteral("S_ATU_01"), 800.0},
                                 {QStringLiteral("X_ATU_03"), 800.0}});
        saldo(2024, "4.1.1.01", {{QStringLiteral("V_CRE_01"), 1500.0}, {QStringLiteral("S_ATU_01"), -1500.0},
                                 {QStringLiteral("X_ATU_03"), -1500.5}});
        saldo(2024, "9.9", {{QStringLiteral("S_ATU_01"), 5.0}, {QStringLiteral("X_ATU_03"), 5.0}});
        saldo(2023, "1.1.1.01", {{QStringLiteral("S_ATU_01"), 7.0}});
        lancamento(QDate(2024, 1, 10), "1.1.1.01", 1, "4.1.1.01", 1500, 0, "001", "VENDA A VISTA\nNF 123", "001");
        lancamento(QDate(2024, 1, 10), "4.1.1.01", 1, "1.1.1.01", 0, 1500, "001", "VENDA A VISTA", "001");
        lancamento(QDate(2024, 1, 31), "3.1.1.01", 2, "3.1.1.01", 800, 0, "F01", "FOLHA DE JANEIRO");
        lancamento(QDate(2024, 1, 31), "1.1.1.01", 2, "3.1.1.01", 0, 0);
        lancamento(QDate(2024, 4, 1), "1.1.1.01", 3, "4.1.1.01", 10, 0);

        empregado({"00001", "JOÃO DA SILVA", "123.456.789-09", 101, QDate(2020, 2, 1), {}, "S", "120.12345.67-8",
                   QDate(1985, 5, 15), "411010", "1", "AUXILIAR ADMINISTRATIVO"});
        empregado({"00002", "MARIA SOUZA", "987.654.321-00", 5, QDate(2023, 3, 1), QDate(2024, 2, 15), nullptr, "",
                   QDate(1990, 8, 20), "", "", "VENDEDORA"});
        empregado({"00003", "PEDRO ANTIGO", "111.444.777-35", 101, QDate(2019, 1, 1), QDate(2023, 12, 31)});
        empregado({"00004", "ANA INATIVA", "222.333.444-05", 101, QDate(2019, 1, 1), {}, "N"});
        empregado({"00005", "FUTURO", "333.444.555-06", 101, QDate(2024, 4, 1)});
        dependente("00001", "LUCAS DA SILVA", QDate(2010, 3, 3));
        tomador("1", "OBRA CENTRO", "12.345.67890/12");
        item("001", "SALARIO", "", "R", "S", "S");
        item("002", "FERIAS", "F1", "R", "S", "S");
        item("003", "1/3 FERIAS", "F2", "R", "S", "S");
        item("010", "INSS", "IN", "D", "N", "N");
        item("020", "SALARIO FAMILIA", "SF", "R", "N", "N");
        item("099", "", "", "R", "N", "N");
        historico("001", "PES", "3.1.1.01", "1.1.1.01");
        historico("002", "PES", "", "2.1.1.01");
        historico("003", "CON", "1.1.1.01", "");
        mapa("001", "001");
        mapa("010", "002");
        mapa("020", "003");

        resultado("00001", QDate(2024, 1, 15), "M", "001", 3000, "1");
        resultado("00001", QDate(2024, 1, 15), "M", "010", 264, "1");
        resultado("00001", QDate(2024, 1, 15), "A", "001", 1200, "1");
        resultado("00001", QDate(2024, 1, 15), "1", "001", 300, "1");
        resultado("00001", QDate(2024, 3, 15), "F", "001", 500, "1");
        resultado("00001", QDate(2024, 3, 15), "F", "002", 2000, "1");
        resultado("00001", QDate(2024, 3, 15), "F", "003", 666.67, "1");
        resultado("00001", QDate(2024, 3, 15), "F", "010", 220, "1");
        resultado("00001", QDate(2024, 3, 15), "M", "001", 1500, "1");
        resultado("00001", QDate(2024, 3, 15), "M", "010", 120, "1");
        resultado("00001", QDate(2024, 3, 15), "M", "020", 62.04, "1");
        resultado("00001", QDate(2024, 4, 15), "M", "001", 3000, "1");
        resultado("00002", QDate(2024, 1, 15), "M", "001", 1800);
        resultado("00002", QDate(2024, 1, 15), "M", "010", 144);
        resultado("00002", QDate(2024, 2, 15), "R", "001", 750);
        resultado("00002", QDate(2024, 2, 15), "R", "010", 60);
        resultado("00003", QDate(2024, 1, 15), "M", "001", 999);
    }
};

} // namespace

// The three files of the company, byte for byte: accounting, payroll and both.
TEST_F(ManadArquivo, GoldenFilesOfTheThreeOptions)
{
    const struct
    {
        Blocos blocos;
        const char *golden;
    } casos[] = {{Blocos::Contabil, "manad_contabil.txt"},
                 {Blocos::Pessoal, "manad_pessoal.txt"},
                 {Blocos::Ambos, "manad_ambos.txt"}};
    for (const auto &c : casos) {
        QStringList avisos;
        EXPECT_EQ(arquivo(opcoes(c.blocos), &avisos), goldenTaxes(QLatin1String(c.golden))) << c.golden;
        if (c.blocos == Blocos::Ambos)
            EXPECT_EQ(avisos, QStringList{QStringLiteral("K200 não gerado: o item 020 aponta o histórico 003, que "
                                                         "não está entre os históricos do lote PES.")});
        else
            EXPECT_TRUE(avisos.isEmpty()) << c.golden;
    }
}

// A missing taker stops the run with the warning; Editor.txt is not touched
// by a half file. A complete run replaces it.
TEST_F(ManadArquivo, MissingTakerWritesNoFile)
{
    const QString editor = kx::sys::programFile(QStringLiteral("Editor.txt"));
    {
        QFile f(editor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("ANTERIOR\r\n");
    }
    resultado("00002", QDate(2024, 3, 15), "M", "001", 10, "77");
    GeracaoManad g(dm->DB_Main, dm->Tran_Main, opcoes(Blocos::Pessoal));
    kx::test::ScriptedDialogs dialogos;
    dialogos.answer(kx::ui::Button::Ok);
    EXPECT_FALSE(g.geraEditorTxt());
    ASSERT_EQ(dialogos.shown().size(), 1);
    EXPECT_EQ(dialogos.shown().at(0).messageKind, kx::ui::MessageKind::Warning);
    EXPECT_EQ(dialogos.shown().at(0).text,
              QStringLiteral("Não foi encontrado o tomador: 77\rna tabela de tomadores.\r\rCadastre,retorne e gere "
                             "novamente\r\rPois, sem este tomador,\ros dados não fecharão com a folha de pagamento."));
    QFile f(editor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("ANTERIOR\r\n"));
    f.close();
    EXPECT_EQ(QDir(kx::sys::programFolder()).entryList(QDir::Files).filter(QStringLiteral("Editor")),
              QStringList{QStringLiteral("Editor.txt")})
        << "no temporary file left behind";

    tomador("77", "OBRA NOVA", "");
    EXPECT_TRUE(g.geraEditorTxt());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray escrito = f.readAll();
    EXPECT_TRUE(escrito.startsWith("0000|EMPRESA MODELO LTDA|"));
    EXPECT_TRUE(escrito.contains("\r\nK250|11222333000181|1|77|00002|032024|20032024|||VENDEDORA|0|0|10|10\r\n"));
}

// Four accounts, no cost centre, two balance rows, two entries and one
// balance before closing: the counts of blocks I and 9 close.
TEST_F(ManadTest, AccountingCountsClose)
{
    conta("1", 1, "ATIVO");
    conta("1.01", 2, "CAIXA");
    conta("3", 1, "DESPESAS");
    conta("3.01", 2, "ALUGUEL");
    saldo(2024, "1.01", {{QStringLiteral("S_ATU_01"), -100.0}});
    saldo(2024, "3.01", {{QStringLiteral("S_ATU_01"), 100.0}, {QStringLiteral("X_ATU_03"), 100.0}});
    lancamento(QDate(2024, 1, 5), "3.01", 1, "1.01", 100, 0);
    lancamento(QDate(2024, 1, 5), "1.01", 1, "3.01", 0, 100);
    const QByteArray a = arquivo(opcoes(Blocos::Contabil));
    // I001, I005, 4 I050, 24 I150, 2 I200, 1 I250 and I990 itself.
    EXPECT_EQ(linhas(a, "I990"), QList<QByteArray>{"I990|34"});
    EXPECT_EQ(linhas(a, "I250"), QList<QByteArray>{"I250|31032024|3.01|100|D"});
    // 9900 of the 13 registers written, of 9900, 9990 and 9999.
    EXPECT_TRUE(a.contains("\r\n9900|9900|16\r\n9900|9990|1\r\n9900|9999|1\r\n9990|19\r\n9999|58\r\n"));
    EXPECT_TRUE(a.endsWith("9999|58\r\n"));
    EXPECT_EQ(a.count("\r\n"), 58);
    EXPECT_TRUE(linhas(a, "K001").isEmpty());
}

// The payroll block of a company without employees in the period.
TEST_F(ManadTest, PayrollWithoutEmployees)
{
    empregado({"00001", "ANTIGO", "123.456.789-09", 101, QDate(2020, 1, 1), QDate(2023, 12, 31)});
    const QByteArray a = arquivo(opcoes(Blocos::Pessoal));
    EXPECT_TRUE(a.contains("\r\n0990|5\r\nK001|1\r\nK990|2\r\n9001|0\r\n"));
    EXPECT_TRUE(a.contains("\r\n9900|K001|1\r\n9900|K990|1\r\n9900|9001|1\r\n"));
    EXPECT_TRUE(a.endsWith("9999|21\r\n"));
    EXPECT_EQ(a.count("\r\n"), 21);
    EXPECT_TRUE(linhas(a, "I001").isEmpty());
}

// The company's document by its length, the natures by the title of the
// account "3", heading accounts ("." or "-") without balances or entries,
// and the balance's value and side.
TEST_F(ManadTest, CompanyDocumentNaturesAndBalances)
{
    const struct
    {
        const char *documento;
        const char *campos; // fields 3 to 5 of 0000
    } documentos[] = {{"11.222.333/0001-81", "|11222333000181|||"},
                      {"123.456.789-09", "||12345678909||"},
                      {"12.345.67890/12", "|||123456789012|"},
                      {"", "||||"}};
    for (const auto &d : documentos) {
        empresa(d.documento);
        const QByteArray z = linhas(arquivo(opcoes(Blocos::Contabil)), "0000").value(0);
        EXPECT_TRUE(z.startsWith(QByteArray("0000|EMPRESA MODELO LTDA") + d.campos + "|ES|")) << z.constData();
    }

    const struct
    {
        const char *titulo3; // nullptr: no account "3"
        const char *nat3;
        const char *nat4;
    } naturezas[] = {{"DESPESAS", "4", "5"}, {"Despesas Operacionais", "4", "5"}, {"RECEITAS", "5", "4"},
                     {nullptr, "5", "4"}};
    for (const auto &n : naturezas) {
        exec(QStringLiteral("delete from C_PLANO"));
        if (n.titulo3)
            conta("3", 1, n.titulo3);
        conta("3.01", 2, "CONTA DO GRUPO 3");
        conta("4.01", 2, "CONTA DO GRUPO 4");
        conta("5.01", 2, "OUTRA");
        conta("2.01", 2, "Patrimônio Social");
        const QList<QByteArray> i050 = linhas(arquivo(opcoes(Blocos::Contabil)), "I050");
        const auto natureza = [&i050](const char *c) {
            for (const QByteArray &l : i050)
                if (l.split('|').value(5) == c)
                    return l.split('|').value(2);
            return QByteArray("?");
        };
        EXPECT_EQ(natureza("3.01"), n.nat3) << (n.titulo3 ? n.titulo3 : "sem conta 3");
        EXPECT_EQ(natureza("4.01"), n.nat4) << (n.titulo3 ? n.titulo3 : "sem conta 3");
        EXPECT_EQ(natureza("5.01"), "9");
        EXPECT_EQ(natureza("2.01"), "3");
    }

    exec(QStringLiteral("delete from C_PLANO"));
    conta("3", 1, "DESPESAS");
    conta("3.01.", 2, "TITULO COM PONTO");
    conta("3.02-", 2, "TITULO COM TRACO");
    conta("3.03", 2, "ANALITICA");
    for (const char *c : {"3.01.", "3.02-", "3.03"}) {
        saldo(2024, c, {{QStringLiteral("S_ATU_01"), 10.0}, {QStringLiteral("X_ATU_03"), 10.0}});
        lancamento(QDate(2024, 2, 1), c, 1, "", 10, 0);
    }
    const QByteArray a = arquivo(opcoes(Blocos::Contabil));
    EXPECT_EQ(linhas(a, "I050").size(), 4);
    for (const char *registro : {"I150", "I200", "I250"})
        for (const QByteArray &l : linhas(a, registro))
            EXPECT_EQ(l.split('|').value(registro == QByteArray("I150") ? 1 : 2), "3.03") << l.constData();
    EXPECT_EQ(linhas(a, "I150").size(), 12);
    EXPECT_EQ(linhas(a, "I200").size(), 1);
    EXPECT_EQ(linhas(a, "I250").size(), 1);

    const struct
    {
        double valor;
        const char *texto;
    } saldos[] = {{0, "0|D"}, {1500, "1500|D"}, {-1500.5, "1500,5|C"}, {0.1, "0,1|D"}, {-0.01, "0,01|C"}};
    for (const auto &s : saldos) {
        exec(QStringLiteral("delete from C_PLANOAUX"));
        saldo(2024, "3.03", {{QStringLiteral("X_ATU_03"), s.valor}});
        EXPECT_EQ(linhas(arquivo(opcoes(Blocos::Contabil)), "I250"),
                  QList<QByteArray>{QByteArray("I250|31032024|3.03|") + s.texto});
    }
}

// Masters and items of the payroll block: the 13th-salary class of the
// termination in a monthly run makes a 13th-salary master while its item
// keeps the run's kind; a master repeating the previous one's keys is the
// 13th's complement; bases add every earning (130,005 to the even cent),
// items only the positive lines of one key (150,005 likewise).
TEST_F(ManadTest, PayrollMastersAndItems)
{
    empregado({"00001", "JOSE", "123.456.789-09", 101, QDate(2020, 1, 1)});
    item("001", "SALARIO", "", "R", "S", "S");
    item("005", "13 RESCISAO", "R3", "R", "S", "S");
    item("006", "ADIANT 13", "3R", "R", "S", "S");
    item("007", "INSS RETIDO", "IA", "D", "N", "N");
    item("008", "OUTRO", "AM", "R", "N", "S");
    resultado("00001", QDate(2024, 1, 15), "M", "005", 100.005);
    resultado("00001", QDate(2024, 1, 15), "M", "005", 50);
    resultado("00001", QDate(2024, 1, 15), "M", "005", -20);
    resultado("00001", QDate(2024, 2, 15), "M", "006", 10);
    resultado("00001", QDate(2024, 2, 15), "D", "006", 700);
    resultado("00001", QDate(2024, 2, 15), "D", "007", 70);
    resultado("00001", QDate(2024, 3, 15), "P", "008", 30);
    const QByteArray a = arquivo(opcoes(Blocos::Pessoal));
    const QByteArray c = "K250|11222333000181|";
    EXPECT_EQ(linhas(a, "K250"),
              (QList<QByteArray>{c + "2||00001|012024|20012024||||0|0|130|130",
                                 c + "2||00001|022024|20022024||||0|0|700|700",
                                 c + "5||00001|022024|20022024||||0|0|10|10",
                                 c + "1||00001|032024|20032024||||0|0|30|0"}));
    const QByteArray k = "K300|11222333000181|";
    EXPECT_EQ(linhas(a, "K300"), (QList<QByteArray>{k + "1||00001|012024|005|150|P|2|1",
                                                    k + "2||00001|022024|006|700|P|2|8",
                                                    k + "2||00001|022024|007|70|D|3|3",
                                                    k + "2||00001|022024|006|10|P|2|1",
                                                    k + "1||00001|032024|008|30|P|1|5"}));
}

TEST(ManadRegras, DependantUnder14ByTheCalendar)
{
    const struct
    {
        QDate nascimento, referencia;
        bool menor;
    } casos[] = {{QDate(2010, 3, 3), QDate(2024, 3, 1), true},  {QDate(2010, 3, 1), QDate(2024, 3, 1), false},
                 {QDate(2010, 3, 2), QDate(2024, 3, 1), true},  {QDate(2010, 2, 28), QDate(2024, 3, 1), false},
                 {QDate(2020, 1, 1), QDate(2024, 3, 1), true},  {QDate(), QDate(2024, 3, 1), false}};
    for (const auto &c : casos)
        EXPECT_EQ(dependenteMenorDe14(c.nascimento, c.referencia), c.menor) << c.nascimento.toString().toStdString();
    EXPECT_EQ(nomeArquivoManad(QStringLiteral("31/12/2023")), QStringLiteral("MANAD2023.TXT"));
}
