#include "data/ConsultaSql.h"
#include "payroll/MonthInputs.h"
#include "payroll/PayrollRun.h"
#include "platform/db/Dataset.h"
#include "tests/payroll/payroll_fixture.h"

using namespace kx::payroll;

TEST(MonthInputsTest, QuantityPromptByItem)
{
    const struct
    {
        const char *un, *gprov;
        bool editando;
        const char *prompt;
    } casos[] = {
        {"V", "SM", false, "Digite o Salario:"},   {"V", "OR", false, "  Digite o Valor:"},
        {"H", "SH", false, "Qtd Horas Trabal:"},   {"H", "OR", false, "Quantidade Horas:"},
        {"D", "OR", false, " Quantidade Dias:"},   {"F", "OR", false, " Quantidade Dias:"},
        {"4", "OR", false, "QTD Horas(hh:mm):"},   {"5", "OR", false, "QTD Horas(hh:mm):"},
        {"J", "OR", false, "QTD Horas(hh:mm):"},   {"3", "HE", false, "Percentual(%)...:"},
        {"3", "HE", true, "QTD Horas(hh:mm):"},    {"3", "OR", true, "Percentual(%)...:"},
        {"8", "OR", false, "QTD Horas(hh,mm):"},   {"9", "OR", false, "QTD Horas(hh,mm):"},
        {"1", "OR", false, "Percentual(%)...:"},   {"", "", false, "Percentual(%)...:"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(promptQuantidade(c.un, c.gprov, c.editando), QString::fromLatin1(c.prompt))
            << c.un << "/" << c.gprov << "/" << c.editando;
    for (const char *u : {"0", "1", "2", "3", "6", "7", "B", "S"})
        EXPECT_TRUE(unidadeComQuantidadePadrao(u)) << u;
    for (const char *u : {"V", "H", "D", "F", "4", "9", ""})
        EXPECT_FALSE(unidadeComQuantidadePadrao(u)) << u;
}

TEST(MonthInputsTest, TypedQuantity)
{
    EXPECT_EQ(semPontos("1.234,56"), "1234,56");
    EXPECT_EQ(quantidadeDigitada("2,5", "D"), 2.0);
    EXPECT_EQ(quantidadeDigitada("2,5", "H"), 2.5);
    EXPECT_DOUBLE_EQ(*quantidadeDigitada("1.234,56", "V"), 1234.56);
    EXPECT_FALSE(quantidadeDigitada("abc", "V").has_value());
}

TEST(MonthInputsTest, FloorQuantity)
{
    const auto mensal = quantidadePeloPiso("100", true, "02", "M", 1800);
    ASSERT_TRUE(mensal);
    EXPECT_EQ(mensal->prompt, "Qtd. Sal. (Piso):");
    EXPECT_EQ(mensal->qtd, 1);
    EXPECT_FALSE(mensal->mostraPiso);
    const auto hora = quantidadePeloPiso("102", true, "02", "H", 9.5);
    ASSERT_TRUE(hora);
    EXPECT_EQ(hora->prompt, "Qtd. Horas(Piso):");
    EXPECT_EQ(hora->qtd, 220);
    EXPECT_TRUE(hora->mostraPiso);
    EXPECT_FALSE(quantidadePeloPiso("110", true, "02", "M", 1800));
    EXPECT_FALSE(quantidadePeloPiso("100", false, "02", "M", 1800));
    EXPECT_FALSE(quantidadePeloPiso("100", true, " ", "M", 1800));
    EXPECT_FALSE(quantidadePeloPiso("100", true, "02", "M", 0));
}

TEST(MonthInputsTest, LineValue)
{
    const struct
    {
        const char *texto;
        ValorLinha esperado;
        double valor;
    } casos[] = {{"0", ValorLinha::Ok, 0},           {"1.234,56", ValorLinha::Ok, 1234.56},
                 {"-1", ValorLinha::Negativo, -1},   {"-0,01", ValorLinha::Negativo, -0.01},
                 {"  ", ValorLinha::Vazio, 0},       {"12a", ValorLinha::Invalido, 0}};
    for (const auto &c : casos) {
        double v = 99;
        EXPECT_EQ(leValorLinha(c.texto, v), c.esperado) << c.texto;
        EXPECT_DOUBLE_EQ(v, c.valor) << c.texto;
    }
}

TEST(MonthInputsTest, ReadjustedQuantityToTheCent)
{
    EXPECT_DOUBLE_EQ(quantidadeReajustada(1500, {true, 10.5}), 1657.50);
    EXPECT_DOUBLE_EQ(quantidadeReajustada(1234.57, {true, 3.33}), 1275.68); // 1275,681181
    EXPECT_DOUBLE_EQ(quantidadeReajustada(1000.01, {true, 0.05}), 1000.51); // 1000,510005
    EXPECT_DOUBLE_EQ(quantidadeReajustada(1500, {true, 0}), 1500);
    EXPECT_DOUBLE_EQ(quantidadeReajustada(1500, {false, 1600}), 1600);
}

class MonthInputsDbTest : public PayrollTest
{
protected:
    const QDate fimMes{2026, 3, 31};

    void SetUp() override
    {
        PayrollTest::SetUp();
        insertItem("100", "SALARIO MENSAL", "SALARIO", "R", "SM");
        insertItem("101", "SALARIO BASE", "SALBASE", "R", "SM");
        insertItem("110", "HORAS EXTRAS 50%", "HE50", "R", "HE");
        insertItem("201", "ADIANTAMENTO", "ADIANT", "D", "AD");
        employee("00012", "JOSE DA SILVA", QDate(2020, 1, 2));
        employee("00013", "MARIA SOUZA", QDate(2021, 1, 2));
        employee("00014", "PEDRO LIMA", QDate(2022, 1, 2));
    }

    void input(const QString &mat, const QString &codch, const QVariant &qtd, const QString &fixo, const QDate &d,
               const QString &tomador = {})
    {
        exec("insert into P_MOVIMENTACAO (COD_ID, COD_EMP, MAT, CODCH, QTD, FIXO, DATAM, COD_TOMADOR) values "
             "(gen_id(GEN_P_MOVIMENTACAO, 1), :p0, :p1, :p2, :p3, :p4, :p5, :p6)",
             {Company, mat, codch, qtd, fixo, QDateTime(d, QTime()),
              tomador.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(tomador)});
    }

    QStringList month(const QString &mat, const QDate &fim)
    {
        Query q(dm->DB_Main, dm->Tran_Main);
        q.setSql("select CODCH, QTD, FIXO, COD_TOMADOR from P_MOVIMENTACAO where COD_EMP = :e and MAT = :m and "
                 "DATAM >= :i and DATAM <= :f order by CODCH, QTD");
        q.setParams({{"e", Company}, {"m", mat}, {"i", QDateTime(QDate(fim.year(), fim.month(), 1), QTime())},
                     {"f", QDateTime(fim, QTime(23, 59))}});
        QStringList r;
        for (q.open(); !q.eof(); q.next())
            r << QStringLiteral("%1=%2%3%4").arg(q.value(0).toString().trimmed(), q.value(1).toString(),
                                                 q.value(2).toString(), q.value(3).toString().trimmed());
        return r;
    }
};

TEST_F(MonthInputsDbTest, CaptureAsksBeforeReplacingTypedInputs)
{
    const QDate fev(2026, 2, 28);
    input("00012", "100", 1500, "S", fev, "T1");
    input("00012", "110", 10, "N", fev);
    input("00013", "100", 2000, "S", fev);
    input("00012", "201", 300, "N", fimMes); // typed by hand in the competence month
    input("00014", "201", 50, "N", fimMes);  // no source rows: always kept

    QStringList perguntados;
    const Captura c{QDate(2026, 2, 1), fimMes, true, {"00012", "00013", "00014"}};
    // "No": nothing typed is lost; the employee without inputs gets them.
    ResultadoCaptura r = capturaMovimentacao(*dm, c, [&](const QStringList &m) {
        perguntados = m;
        return false;
    });
    committedOnly();
    EXPECT_EQ(perguntados, QStringList{"00012"});
    EXPECT_EQ(r.mantidos, QStringList{"00012"});
    EXPECT_EQ(month("00012", fimMes), QStringList{"201=300N"});
    EXPECT_EQ(month("00013", fimMes), QStringList{"100=2000S"});
    EXPECT_EQ(month("00014", fimMes), QStringList{"201=50N"});

    // "Yes": replaced, fixed only; then without the check box, all.
    r = capturaMovimentacao(*dm, c, [](const QStringList &) { return true; });
    committedOnly();
    EXPECT_EQ(r.substituidos, (QStringList{"00012", "00013"}));
    EXPECT_EQ(month("00012", fimMes), QStringList{"100=1500ST1"});
    EXPECT_EQ(month("00013", fimMes), QStringList{"100=2000S"});
    Captura todos = c;
    todos.soFixos = false;
    todos.matriculas = {"00012"};
    capturaMovimentacao(*dm, todos, [](const QStringList &) { return true; });
    committedOnly();
    EXPECT_EQ(month("00012", fimMes), (QStringList{"100=1500ST1", "110=10N"}));
    EXPECT_EQ(month("00012", fev).size(), 2) << "the source month is untouched";
}

// Two desks capturing the same month at once: the second is told while the
// first has not committed, and each source row arrives once.
TEST_F(MonthInputsDbTest, TwoDesksCapturingTheSameMonthCopyItOnce)
{
    if (!shareThroughServer())
        GTEST_SKIP() << "no Firebird server package";
    committedOnly();
    const QDate fev(2026, 2, 28);
    input("00012", "100", 1500, "S", fev);
    input("00013", "100", 2000, "S", fev);
    input("00013", "201", 300, "N", fimMes); // typed: this desk is asked about it
    auto outra = deskModule(*server, db.path());
    const Captura c{QDate(2026, 2, 1), fimMes, true, {"00012", "00013"}};

    ResultadoCaptura daOutra;
    const ResultadoCaptura r = capturaMovimentacao(*dm, c, [&](const QStringList &) {
        daOutra = capturaMovimentacao(*outra, c, [](const QStringList &) { return true; });
        return true;
    });
    EXPECT_EQ(daOutra.recusa, MsgEmpregadoEmUso.arg(QStringLiteral("00012")));
    EXPECT_EQ(daOutra.copiadas, 0);
    EXPECT_TRUE(r.recusa.isEmpty());
    EXPECT_EQ(r.copiadas, 2);
    committedOnly();
    EXPECT_EQ(month("00012", fimMes), QStringList{"100=1500S"});
    EXPECT_EQ(month("00013", fimMes), QStringList{"100=2000S"});

    // once this desk is done, the other captures again over the same month
    outra->Tran_Main->commitRetaining();
    daOutra = capturaMovimentacao(*outra, c, [](const QStringList &) { return true; });
    EXPECT_TRUE(daOutra.recusa.isEmpty());
    committedOnly();
    EXPECT_EQ(month("00012", fimMes), QStringList{"100=1500S"});
    EXPECT_EQ(month("00013", fimMes), QStringList{"100=2000S"});
}

// A capture that fails half-way (another desk holds an input it replaces)
// leaves nothing of it for the next commit to keep.
TEST_F(MonthInputsDbTest, FailedCaptureLeavesNothingHalfDone)
{
    if (!shareThroughServer())
        GTEST_SKIP() << "no Firebird server package";
    committedOnly();
    const QDate fev(2026, 2, 28);
    input("00012", "100", 1500, "S", fev);
    input("00013", "100", 2000, "S", fev);
    input("00013", "201", 300, "N", fimMes);
    auto desk = holdElsewhere(QStringLiteral("update P_MOVIMENTACAO set QTD = 301 where MAT = '00013' and CODCH = '201'"));

    const Captura c{QDate(2026, 2, 1), fimMes, true, {"00012", "00013"}};
    EXPECT_THROW(capturaMovimentacao(*dm, c, [](const QStringList &) { return true; }), DbError);
    dm->Tran_Main->commitRetaining(); // what any later save of this desk does
    EXPECT_TRUE(month("00012", fimMes).isEmpty());
    desk->transaction->rollback();
    committedOnly();
    EXPECT_EQ(month("00013", fimMes), QStringList{"201=300N"});
}

TEST_F(MonthInputsDbTest, HandLineValues)
{
    kx::data::reabre(dm->PS_Folha, {"select * from P_FOLHA where cod_emp = :emp order by mat", {{"emp", Company}}});
    dm->PS_Ptrd->open();
    ASSERT_TRUE(dm->PS_Ptrd->locate("CODCH", "201"));
    kx::data::reabre(dm->PS_Prov, {"select * from P_PROVENTOS where cod_emp = :emp", {{"emp", Company}}});

    dm->PS_Prov->append();
    dm->PS_Prov->setValue("TIPO", "A");
    EXPECT_EQ(confirmaLinha(*dm, "-1", fimMes), ValorLinha::Negativo);
    EXPECT_EQ(dm->PS_Prov->state(), Dataset::State::Insert) << "refused, not dropped";
    EXPECT_EQ(confirmaLinha(*dm, "abc", fimMes), ValorLinha::Invalido);
    EXPECT_EQ(dm->PS_Prov->state(), Dataset::State::Insert);
    EXPECT_EQ(confirmaLinha(*dm, "0", fimMes), ValorLinha::Ok);
    committedOnly();
    EXPECT_EQ(count("select count(*) from P_PROVENTOS where MAT = '00012' and CODCH = '201' and VALOR = 0 "
                    "and TIPO = 'A' and DATAP = '2026-03-31'"),
              1);

    kx::data::reabre(dm->PS_Folha, {"select * from P_FOLHA where cod_emp = :emp order by mat", {{"emp", Company}}});
    dm->PS_Ptrd->open();
    kx::data::reabre(dm->PS_Prov, {"select * from P_PROVENTOS where cod_emp = :emp", {{"emp", Company}}});
    dm->PS_Prov->append();
    EXPECT_EQ(confirmaLinha(*dm, " ", fimMes), ValorLinha::Vazio);
    EXPECT_EQ(dm->PS_Prov->state(), Dataset::State::Browse);
    dm->PS_Prov->first();
    dm->PS_Prov->edit();
    EXPECT_EQ(confirmaLinha(*dm, "1.250,75", fimMes), ValorLinha::Ok);
    committedOnly();
    EXPECT_EQ(count("select count(*) from P_PROVENTOS"), 1);
    EXPECT_DOUBLE_EQ(scalar("select VALOR from P_PROVENTOS").toDouble(), 1250.75);
}

TEST_F(MonthInputsDbTest, ReadjustmentChangesSalaryInputsOfTheChosen)
{
    input("00012", "100", 1500, "S", fimMes);
    input("00012", "101", 200, "S", fimMes);
    input("00012", "110", 10, "N", fimMes);
    input("00012", "100", QVariant(QMetaType(QMetaType::Double)), "S", fimMes);
    input("00013", "100", 2000, "S", fimMes);
    input("00012", "100", 1400, "S", QDate(2026, 2, 28));

    EXPECT_EQ(efetuaReajuste(*dm, {}, QDate(2026, 3, 1), fimMes, {true, 10.5}), 0);
    EXPECT_EQ(efetuaReajuste(*dm, {"00012"}, QDate(2026, 3, 1), fimMes, {true, 10.5}), 2);
    committedOnly();
    EXPECT_EQ(month("00012", fimMes), (QStringList{"100=S", "100=1657.5S", "101=221S", "110=10N"}));
    EXPECT_EQ(month("00013", fimMes), QStringList{"100=2000S"});
    EXPECT_EQ(month("00012", QDate(2026, 2, 28)), QStringList{"100=1400S"});

    EXPECT_EQ(efetuaReajuste(*dm, {"00012", "00013"}, QDate(2026, 3, 1), fimMes, {false, 1600}), 3);
    committedOnly();
    EXPECT_EQ(month("00013", fimMes), QStringList{"100=1600S"});
}

// A readjustment that meets an input held at another desk changes no one:
// run again, it raises everyone once.
TEST_F(MonthInputsDbTest, ReadjustmentHeldAtAnotherDeskChangesNoOne)
{
    if (!shareThroughServer())
        GTEST_SKIP() << "no Firebird server package";
    committedOnly();
    input("00012", "100", 1500, "S", fimMes);
    input("00013", "100", 2000, "S", fimMes);
    auto desk = holdElsewhere(QStringLiteral("update P_MOVIMENTACAO set QTD = 2100 where MAT = '00013'"));

    try {
        efetuaReajuste(*dm, {"00012", "00013"}, QDate(2026, 3, 1), fimMes, {true, 10});
        ADD_FAILURE() << "the held input was not reported";
    } catch (const ErroEntrada &e) {
        EXPECT_EQ(e.mensagem(), MsgReajusteEmUso.arg(QStringLiteral("00013")));
    }
    dm->Tran_Main->commitRetaining(); // what any later save of this desk does
    desk->transaction->rollback();
    committedOnly();
    EXPECT_EQ(month("00012", fimMes), QStringList{"100=1500S"});

    EXPECT_EQ(efetuaReajuste(*dm, {"00012", "00013"}, QDate(2026, 3, 1), fimMes, {true, 10}), 2);
    committedOnly();
    EXPECT_EQ(month("00012", fimMes), QStringList{"100=1650S"});
    EXPECT_EQ(month("00013", fimMes), QStringList{"100=2200S"});
}
