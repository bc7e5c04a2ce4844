#include "payroll/PayrollRun.h"
#include "payroll/ServiceTakerAllocation.h"
#include "platform/db/Query.h"
#include "tests/payroll/payroll_fixture.h"

using namespace kx::payroll;

namespace {

// Answers the questions in turn and records them.
struct Respostas
{
    QList<bool> respostas;
    QStringList feitas;
    Pergunta pergunta()
    {
        return [this](const QString &t) {
            feitas << t;
            return respostas.isEmpty() ? false : respostas.takeFirst();
        };
    }
};

LinhasDoTomador linhas(const char *tomadorSalario, bool temLinhas = true)
{
    if (!temLinhas)
        return {};
    if (!tomadorSalario)
        return {true, QStringLiteral("X"), false, {}};
    return {true, QString::fromLatin1(tomadorSalario), true, QString::fromLatin1(tomadorSalario)};
}

} // namespace

TEST(ServiceTakerTest, AllocationQuestionPaths)
{
    const struct
    {
        const char *nome;
        MesTomador mes;
        QList<bool> respostas;
        int perguntas;
        bool grava;
    } casos[] = {
        {"no salary line anywhere", {linhas(nullptr), linhas(nullptr, false)}, {}, 0, false},
        {"salary input without taker", {linhas(""), {}}, {}, 0, true},
        {"another taker, Yes", {linhas("B"), {}}, {true}, 1, true},
        {"another taker, No", {linhas("B"), {}}, {false}, 1, false},
        {"input on the chosen, results of another, Yes", {linhas("A"), linhas("B")}, {true}, 1, true},
        {"input on the chosen, results of another, No", {linhas("A"), linhas("B")}, {false}, 1, false},
        {"all on the chosen", {linhas("A"), linhas("A")}, {}, 0, false},
    };
    for (const auto &c : casos) {
        Respostas r{c.respostas, {}};
        const DecisaoTomador d = decideAlocacao(c.mes, QStringLiteral("A"), r.pergunta());
        EXPECT_EQ(r.feitas.size(), c.perguntas) << c.nome;
        EXPECT_EQ(d.grava, c.grava) << c.nome;
        if (d.grava)
            EXPECT_EQ(d.codigo, "A") << c.nome;
    }
}

TEST(ServiceTakerTest, ChangeFromTheListQuestionPaths)
{
    const QString trocar = PerguntaTrocarOuZerar;
    const struct
    {
        const char *nome;
        MesTomador mes;
        QList<bool> respostas;
        QStringList perguntas;
        bool grava;
        const char *codigo;
        bool avanca;
        bool escolheu;
    } casos[] = {
        {"No, then keep: nothing cleared", {linhas("B"), linhas("B")}, {false, false},
         {trocar, PerguntaConfirmaZerar}, false, "", false, false},
        {"No, then confirm: the month is cleared", {linhas("B"), {}}, {false, true},
         {trocar, PerguntaConfirmaZerar}, true, "", false, false},
        {"nothing in the month", {}, {true}, {trocar}, false, "", true, true},
        {"salary input without taker, no results", {linhas(""), {}}, {true}, {trocar}, true, "A", true, true},
        {"salary input without taker, calculated, No", {linhas(""), linhas("")}, {true, false},
         {trocar, "Já está calculado neste mês, quer colocar este tomador ?"}, false, "", false, true},
        {"input of another taker, Yes", {linhas("B"), {}}, {true, true}, {trocar, "Quer Trocar de Tomador ?"}, true,
         "A", true, true},
        {"input of another taker, calculated, No goes to the results", {linhas("B"), linhas("A")},
         {true, true, false, true, true},
         {trocar, "Quer Trocar de Tomador ?", "Já está calculado neste mês com outro tomador, quer mudar ?",
          "Quer Excluir este Tomador ?", "Já está calculado neste mês com outro tomador, quer limpar ?"},
         true, "", true, true},
        {"input on the chosen, remove", {linhas("A"), {}}, {true, true},
         {trocar, "Quer Excluir este Tomador da Movimentação/Proventos ?"}, true, "", true, true},
        {"input on the chosen, calculated, No stops", {linhas("A"), linhas("B")}, {true, true, false},
         {trocar, "Quer Excluir este Tomador da Movimentação/Proventos ?",
          "Já está calculado neste mês com outro tomador, quer deixar em branco na Movimentação/Proventos ?"},
         false, "", false, true},
    };
    for (const auto &c : casos) {
        Respostas r{c.respostas, {}};
        bool escolheu = false;
        const TrocaTomador t = decideTrocaTomador(
            c.mes,
            [&] {
                escolheu = true;
                return QStringLiteral("A");
            },
            r.pergunta());
        EXPECT_EQ(r.feitas, c.perguntas) << c.nome;
        EXPECT_EQ(t.decisao.grava, c.grava) << c.nome;
        EXPECT_EQ(t.decisao.codigo, QString::fromUtf8(c.codigo)) << c.nome;
        EXPECT_EQ(t.avanca, c.avanca) << c.nome;
        EXPECT_EQ(escolheu, c.escolheu) << c.nome;
    }
}

class ServiceTakerDbTest : public PayrollTest
{};

TEST_F(ServiceTakerDbTest, ReadsTheMonthAndWritesEveryRow)
{
    insertItem("100", "SALARIO MENSAL", "SALARIO", "R", "SM");
    insertItem("110", "HORAS EXTRAS 50%", "HE50", "R", "HE");
    employee("00012", "JOSE DA SILVA", QDate(2020, 1, 2));
    const QDateTime mar(QDate(2026, 3, 31), QTime()), fev(QDate(2026, 2, 28), QTime());
    const char *ins = "insert into P_MOVIMENTACAO (COD_ID, COD_EMP, MAT, CODCH, QTD, DATAM, COD_TOMADOR) values "
                      "(gen_id(GEN_P_MOVIMENTACAO, 1), :p0, '00012', :p1, 1, :p2, :p3)";
    exec(ins, {Company, "110", mar, "A"});
    exec(ins, {Company, "100", mar, "B"});
    exec(ins, {Company, "100", fev, "B"});
    exec("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, CODCH, VALOR, DATAP, TIPO, COD_TOMADOR) values "
         "(gen_id(GEN_P_PROVENTOS, 1), :p0, '00012', '100', 1500, :p1, 'M', 'C')",
         {Company, mar});
    const MesTomador m = leMesTomador(*dm, "00012", QDate(2026, 3, 1), QDate(2026, 3, 31));
    EXPECT_EQ(m.entradas.primeiro, "A");
    EXPECT_TRUE(m.entradas.temSalario);
    EXPECT_EQ(m.entradas.tomadorSalario, "B");
    EXPECT_EQ(m.resultados.tomadorSalario, "C");

    gravaTomadorDoMes(*dm, "00012", QDate(2026, 3, 1), QDate(2026, 3, 31), " ");
    committedOnly();
    EXPECT_EQ(count("select count(*) from P_MOVIMENTACAO where COD_TOMADOR is null"), 2);
    EXPECT_EQ(count("select count(*) from P_PROVENTOS where COD_TOMADOR is null"), 1);
    EXPECT_EQ(count("select count(*) from P_MOVIMENTACAO where COD_TOMADOR = 'B'"), 1) << "another month kept";
    gravaTomadorDoMes(*dm, "00012", QDate(2026, 3, 1), QDate(2026, 3, 31), "D");
    committedOnly();
    EXPECT_EQ(count("select count(*) from P_MOVIMENTACAO where COD_TOMADOR = 'D'"), 2);
    EXPECT_EQ(count("select count(*) from P_PROVENTOS where COD_TOMADOR = 'D'"), 1);
}

// Another desk holding one of the employee's lines (calculating him): the
// taker changes on neither his inputs nor his lines.
TEST_F(ServiceTakerDbTest, AnotherDeskHoldingTheEmployeeChangesNothing)
{
    if (!shareThroughServer())
        GTEST_SKIP() << "no Firebird server package";
    committedOnly();
    insertItem("100", "SALARIO MENSAL", "SALARIO", "R", "SM");
    employee("00012", "JOSE DA SILVA", QDate(2020, 1, 2));
    const QDateTime mar(QDate(2026, 3, 31), QTime());
    exec("insert into P_MOVIMENTACAO (COD_ID, COD_EMP, MAT, CODCH, QTD, DATAM, COD_TOMADOR) values "
         "(gen_id(GEN_P_MOVIMENTACAO, 1), :p0, '00012', '100', 1, :p1, 'A')",
         {Company, mar});
    exec("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, CODCH, VALOR, DATAP, TIPO, COD_TOMADOR) values "
         "(gen_id(GEN_P_PROVENTOS, 1), :p0, '00012', '100', 1500, :p1, 'M', 'A')",
         {Company, mar});
    const struct
    {
        const char *nome, *trava;
    } casos[] = {
        {"a line", "update P_PROVENTOS set VALOR = 1600 where MAT = '00012'"},
        {"the employee", "select MAT from P_FOLHA where MAT = '00012' with lock"},
    };
    for (const auto &c : casos) {
        auto desk = holdElsewhere(QString::fromLatin1(c.trava));
        try {
            gravaTomadorDoMes(*dm, "00012", QDate(2026, 3, 1), QDate(2026, 3, 31), "B");
            ADD_FAILURE() << c.nome << ": the desk holding it was not reported";
        } catch (const ErroEntrada &e) {
            EXPECT_EQ(e.mensagem(), MsgEmpregadoEmUso.arg(QStringLiteral("00012"))) << c.nome;
        }
        dm->Tran_Main->commitRetaining(); // what any later save of this desk does
        desk->transaction->rollback();
        EXPECT_EQ(committed("select COD_TOMADOR from P_MOVIMENTACAO").toString(), "A") << c.nome;
        EXPECT_EQ(committed("select COD_TOMADOR from P_PROVENTOS").toString(), "A") << c.nome;
    }
    gravaTomadorDoMes(*dm, "00012", QDate(2026, 3, 1), QDate(2026, 3, 31), "B");
    EXPECT_EQ(committed("select COD_TOMADOR from P_MOVIMENTACAO").toString(), "B");
    EXPECT_EQ(committed("select COD_TOMADOR from P_PROVENTOS").toString(), "B");
}
