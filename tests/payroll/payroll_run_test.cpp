#include "payroll/PayrollRun.h"

#include <QFile>

#include "platform/db/Dataset.h"
#include "tests/payroll/payroll_fixture.h"

using namespace kx::payroll;

namespace {

// Records the steps the run calls; writes one line per employee and can fail
// on one of them after writing it.
class PassosGravados : public PassosCalculo
{
public:
    QStringList chamados;
    QString falhaEm;

    bool disponivel(const QString &) const override { return true; }

    void registra(ExecucaoFolha &x, const char *passo)
    {
        const EstadoCalculo &e = x.estado();
        chamados << e.mat_atual + (e.tomador_atual.isEmpty() ? QString() : QLatin1Char('/') + e.tomador_atual)
                        + QLatin1Char(':') + QLatin1String(passo);
    }
    void adiantamento(ExecucaoFolha &x) override { registra(x, "adiantamento"); }
    void diferencaSalarial(ExecucaoFolha &x) override { registra(x, "diferenca"); }
    void linhasTransportadas(ExecucaoFolha &x) override { registra(x, "transportadas"); }
    void avaliacao(ExecucaoFolha &x) override { registra(x, "avaliacao"); }
    void decimoTerceiro(ExecucaoFolha &x) override { registra(x, "13"); }
    void ferias(ExecucaoFolha &x) override { registra(x, "ferias"); }
    void fechamento(ExecucaoFolha &x) override
    {
        registra(x, "fechamento");
        EstadoCalculo &e = x.estado();
        e.codch_linha = QStringLiteral("001");
        e.valor_linha = e.dias_trab * 10;
        e.ref_linha = QString::number(e.dias_trab) + QStringLiteral(" d");
        e.comp_linha.clear();
        x.escritor().escreveLinhaPreparada(e.tipo_calc);
        if (e.mat_atual == falhaEm)
            throw DbError(QStringLiteral("falha simulada"));
    }
};

class PayrollRunTest : public PayrollTest
{
protected:
    void SetUp() override
    {
        PayrollTest::SetUp();
        employee(QStringLiteral("00012"), QStringLiteral("JOSÉ DA SILVA"), QDate(2020, 2, 1));
        employee(QStringLiteral("00013"), QStringLiteral("MARIA SOUZA"), QDate(2024, 3, 10));
        employee(QStringLiteral("00014"), QStringLiteral("ANA LIMA"), QDate(2021, 1, 1), QDate(2024, 3, 20));
        insertItem("001", "SALARIO MENSAL", "SALARIO", "R", "SM");
        insertItem("020", "FALTAS", "FALTAS", "D", "FA", ", UN", ", 'D'");
        dm->PS_Ptrd->open();
        dm->TS_Caf->open();
        abreLista();
        p.cp = QStringLiteral("03/2024");
        p.pgtoMensal = QStringLiteral("05/04/2024");
        p.pgtoRescisao = QStringLiteral("29/03/2024");
        p.pgtoDecimo = QStringLiteral("20/03/2024");
        p.pgtoFerias = QStringLiteral("08/03/2024");
        p.fimFerias = QStringLiteral("30/03/2024");
        p.tipo = 0;
        p.modo = 0;
    }

    void abreLista()
    {
        kx::data::reabre(dm->PS_Folha, {QStringLiteral("select * from P_FOLHA where cod_emp = 7 order by MAT"), {}});
    }

    void linha(const QString &mat, const QString &tipo, const QString &codch = QStringLiteral("001"))
    {
        exec(QStringLiteral("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, CODCH, VALOR, DATAP, TIPO) values "
                            "(gen_id(GEN_P_PROVENTOS, 1), 7, :p0, :p1, 1, '2024-03-31', :p2)"),
             {mat, codch, tipo});
    }

    QString linhas()
    {
        return scalar("select list(MAT || TIPO || CODCH || '=' || cast(VALOR as integer), ' ') from "
                      "(select * from P_PROVENTOS order by MAT, TIPO, CODCH, VALOR)")
            .toString();
    }

    QVector<FalhaEmpregado> roda(const QSet<QString> &marcados = {}, ExecucaoFolha::Pergunta pergunta = {})
    {
        if (!pergunta)
            pergunta = [this](const QString &, const QString &prompt, QString &valor) {
                perguntas << prompt;
                if (!respostas.isEmpty())
                    valor = respostas.takeFirst();
                return true;
            };
        ExecucaoFolha x(*dm, e, passos, pergunta);
        auto falhas = x.executa(p, marcados);
        cancelada = x.cancelada();
        return falhas;
    }

    EstadoCalculo e;
    PassosGravados passos;
    ParametrosExecucao p;
    QStringList perguntas, respostas;
    bool cancelada = false;
};

} // namespace

TEST(RunTypeTest, TypeLetterAndModeOfEachItem)
{
    const struct
    {
        int tipo, periodo;
        bool comp13;
        const char *letra;
    } casos[] = {{0, 0, false, "M"}, {1, 0, false, "R"}, {2, 0, false, "F"}, {3, 0, false, "D"}, {3, 0, true, "E"},
                 {4, 0, false, "A"}, {4, 1, false, "1"}, {4, 3, false, "3"}, {5, 0, false, "Q"}, {6, 0, false, "B"},
                 {7, 0, false, "T"}, {8, 0, false, "F"}, {9, 0, false, ""},  {10, 0, false, ""}};
    for (const auto &c : casos) {
        ParametrosExecucao p;
        p.tipo = c.tipo;
        p.periodoAdiantamento = c.periodo;
        p.decimoComplementar = c.comp13;
        EXPECT_EQ(tipoDoItem(p), QLatin1String(c.letra)) << c.tipo << "/" << c.periodo;
    }
    EXPECT_EQ(modoDoItem(0, 0), "T");
    EXPECT_EQ(modoDoItem(0, 1), "M");
    EXPECT_EQ(modoDoItem(0, 2), "I");
    EXPECT_EQ(modoDoItem(8, 0), "T"); // collective vacation follows the mode chosen
    for (int individual : {1, 2, 7})
        EXPECT_EQ(modoDoItem(individual, 0), "I");
}

TEST_F(PayrollRunTest, MonthlyRunOverEveryEmployeeSkipsTheDismissed)
{
    linha("00012", "M");
    linha("00012", "F");
    linha("00014", "M");
    ASSERT_TRUE(roda().isEmpty());
    EXPECT_EQ(passos.chamados.join(QLatin1Char(' ')),
              "00012:transportadas 00012:avaliacao 00012:fechamento "
              "00013:transportadas 00013:avaliacao 00013:fechamento");
    committedOnly();
    // worked days: 30, and 22 for the admission on the 10th; the dismissed keeps his line
    EXPECT_EQ(linhas(), "00012F001=1 00012M001=300 00013M001=220 00014M001=1");
    EXPECT_EQ(e.data_pagto, QDate(2024, 4, 5));
}

TEST_F(PayrollRunTest, TerminationRunReachesTheDismissedAlone)
{
    linha("00014", "M");
    linha("00014", " ", "441");
    dm->PS_Folha->locate(QStringLiteral("MAT"), QStringLiteral("00014"));
    p.tipo = 1;
    ASSERT_TRUE(roda().isEmpty());
    EXPECT_EQ(passos.chamados.join(QLatin1Char(' ')),
              "00014:transportadas 00014:avaliacao 00014:fechamento 00014:13 00014:ferias");
    committedOnly();
    EXPECT_EQ(linhas(), "00014R001=200");
    EXPECT_EQ(e.data_pagto, QDate(2024, 3, 29));
}

TEST_F(PayrollRunTest, StepsOfEachTypeInTheirOrder)
{
    exec(QStringLiteral("update P_FOLHA set CAT = 101 where MAT = '00012'"));
    dm->PS_Folha->refresh();
    const struct
    {
        int tipo, periodo;
        bool junto13;
        const char *cp, *passos;
    } casos[] = {
        {0, 0, true, "03/2024", "transportadas avaliacao fechamento"},
        {0, 0, true, "11/2024", "transportadas avaliacao fechamento 13"},
        {2, 0, false, "03/2024", "ferias"},
        {3, 0, false, "03/2024", "13"},
        {4, 0, false, "03/2024", "adiantamento"},
        {4, 2, false, "03/2024", "adiantamento"},
        {5, 0, false, "03/2024", "transportadas avaliacao fechamento"},
        {6, 0, false, "03/2024", "diferenca"},
    };
    for (const auto &c : casos) {
        passos.chamados.clear();
        p.tipo = c.tipo;
        p.periodoAdiantamento = c.periodo;
        p.adiantamento13Junto = c.junto13;
        p.cp = QLatin1String(c.cp);
        p.modo = 2;
        dm->PS_Folha->locate(QStringLiteral("MAT"), QStringLiteral("00012"));
        respostas = {QStringLiteral("15/03/2024")};
        ASSERT_TRUE(roda().isEmpty()) << c.tipo;
        EXPECT_EQ(passos.chamados.join(QLatin1Char(' ')).remove(QStringLiteral("00012:")), QLatin1String(c.passos))
            << c.tipo << " " << c.cp;
    }
    EXPECT_EQ(perguntas, QStringList{"Data de Pagamento do Adiantamento: "}); // the monthly advance's date only

    // an intermittent contract gets no 13th salary and no vacation in a termination without the parameter
    exec(QStringLiteral("update P_FOLHA set TIPO_CONTR = '4', DEMISSAO = '2024-03-20' where MAT = '00012'"));
    dm->PS_Folha->refresh();
    passos.chamados.clear();
    p.tipo = 1;
    p.cp = QStringLiteral("03/2024");
    roda();
    EXPECT_EQ(passos.chamados.join(QLatin1Char(' ')).remove(QStringLiteral("00012:")),
              "transportadas avaliacao fechamento");
}

TEST_F(PayrollRunTest, OneEmployeesFailureLeavesHisEarlierResultsWhole)
{
    linha("00012", "M");
    linha("00012", "S", "916");
    linha("00013", "M");
    passos.falhaEm = QStringLiteral("00012");
    const auto falhas = roda();
    ASSERT_EQ(falhas.size(), 1);
    EXPECT_EQ(falhas.first().mat, "00012");
    EXPECT_EQ(falhas.first().mensagem, "falha simulada");
    committedOnly();
    // his old lines stay, his new line is gone; the next employee was calculated
    EXPECT_EQ(linhas(), "00012M001=1 00012S916=1 00013M001=220");
    EXPECT_EQ(scalar("select count(*) from P_FOLHA").toInt(), 3);
    // and the log tells only the deletion that stayed
    EXPECT_EQ(logBytes(), kx::win1252::encode(QStringLiteral("Deletado código 001-SALARIO MENSAL/MATR: 00013/EMP: 7 no "
                                                             "dia 05/03/2024 14:30:00 \r\n")));
}

TEST_F(PayrollRunTest, CancelledInputBoxCancelsTheRun)
{
    linha("00012", "A");
    linha("00012", "T");
    auto cancela = [this](const QString &, const QString &prompt, QString &) {
        perguntas << prompt;
        return false;
    };
    p.tipo = 4;
    EXPECT_TRUE(roda({}, cancela).isEmpty());
    EXPECT_TRUE(cancelada);
    EXPECT_TRUE(passos.chamados.isEmpty());

    p.tipo = 7;
    dm->PS_Folha->locate(QStringLiteral("MAT"), QStringLiteral("00012"));
    EXPECT_TRUE(roda({}, cancela).isEmpty());
    EXPECT_TRUE(cancelada);
    EXPECT_EQ(perguntas.last(), "Entre com o valor da diferença do Salário Base:");
    committedOnly();
    EXPECT_EQ(linhas(), "00012A001=1 00012T001=1");
    abreLista();
    dm->PS_Ptrd->open();
    dm->TS_Caf->open();

    // confirmed, the complementary termination takes the difference and the date typed
    respostas = {QStringLiteral("150,50"), QStringLiteral("28/03/2024")};
    dm->PS_Folha->locate(QStringLiteral("MAT"), QStringLiteral("00012"));
    EXPECT_TRUE(roda().isEmpty());
    EXPECT_FALSE(cancelada);
    EXPECT_DOUBLE_EQ(e.salario_resc_compl, 150.50);
    EXPECT_EQ(e.data_pagto, QDate(2024, 3, 28));
}

TEST_F(PayrollRunTest, ATypeWithoutItsStepsTouchesNothing)
{
    linha("00012", "M");
    PassosCalculo nenhum;
    ExecucaoFolha x(*dm, e, nenhum, [](const QString &, const QString &, QString &) { return true; });
    EXPECT_TRUE(x.executa(p, {}).isEmpty());
    EXPECT_TRUE(x.indisponivel());
    committedOnly();
    EXPECT_EQ(linhas(), "00012M001=1");
}

// November's monthly run with the 13th's advance needs the 13th-salary step:
// without it nothing is touched; answering "Não" runs the month alone.
TEST_F(PayrollRunTest, NovembersAdvanceOfThe13thWaitsForItsStep)
{
    struct SemDecimo : PassosGravados
    {
        bool disponivel(const QString &t) const override { return t != QLatin1String("D"); }
    } semDecimo;
    exec(QStringLiteral("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, CODCH, VALOR, DATAP, TIPO) values "
                        "(gen_id(GEN_P_PROVENTOS, 1), 7, '00012', '001', 1, '2024-11-30', 'M')"));
    p.cp = QStringLiteral("11/2024");
    p.pgtoMensal = QStringLiteral("05/12/2024");
    p.modo = 2;
    dm->PS_Folha->locate(QStringLiteral("MAT"), QStringLiteral("00012"));
    const auto calcula = [&](bool junto) {
        p.adiantamento13Junto = junto;
        ExecucaoFolha x(*dm, e, semDecimo, [](const QString &, const QString &, QString &) { return true; });
        x.executa(p, {});
        return x.indisponivel();
    };
    EXPECT_TRUE(calcula(true));
    EXPECT_TRUE(semDecimo.chamados.isEmpty());
    committedOnly();
    EXPECT_EQ(linhas(), "00012M001=1");

    abreLista();
    dm->PS_Folha->locate(QStringLiteral("MAT"), QStringLiteral("00012"));
    EXPECT_FALSE(calcula(false));
    EXPECT_EQ(semDecimo.chamados.join(QLatin1Char(' ')).remove(QStringLiteral("00012:")),
              "transportadas avaliacao fechamento");
}

TEST_F(PayrollRunTest, BadTypedDateStopsBeforeAnyEmployee)
{
    linha("00012", "M");
    p.pgtoMensal = QStringLiteral("  /  /    ");
    EXPECT_THROW(roda(), ErroEntrada);
    EXPECT_TRUE(passos.chamados.isEmpty());
    EXPECT_EQ(linhas(), "00012M001=1");
}

// Inputs naming items the table lacks are told per employee, once each; every
// employee is still calculated.
TEST_F(PayrollRunTest, InputsWithoutTheirItemAreToldAndTheRestIsCalculated)
{
    const struct
    {
        const char *mat, *codch;
    } entradas[] = {{"00012", "100"}, {"00012", "001"}, {"00012", "150"}, {"00012", "100"}, {"00013", "001"}};
    for (const auto &m : entradas)
        exec(QStringLiteral("insert into P_MOVIMENTACAO (COD_ID, COD_EMP, MAT, CODCH, QTD, DATAM) values "
                            "(gen_id(GEN_P_MOVIMENTACAO, 1), 7, :p0, :p1, 1000, '2024-03-15')"),
             {QLatin1String(m.mat), QLatin1String(m.codch)});
    ExecucaoFolha x(*dm, e, passos, {});
    ASSERT_TRUE(x.executa(p, {}).isEmpty());
    ASSERT_EQ(x.itensAusentes().size(), 1);
    EXPECT_EQ(x.itensAusentes().first().mat, "00012");
    EXPECT_EQ(x.itensAusentes().first().codigos, (QStringList{"100", "150"}));
    EXPECT_EQ(passos.chamados.filter(QStringLiteral("fechamento")).join(QLatin1Char(' ')),
              "00012:fechamento 00013:fechamento");
    const QString msg = mensagemItensAusentes(x.itensAusentes());
    EXPECT_TRUE(msg.contains(QStringLiteral("00012 JOSÉ DA SILVA: 100, 150"))) << msg.toStdString();

    // with the items there, nothing is told
    insertItem("100", "SALARIO MENSAL", "SALARIO", "R", "SM");
    insertItem("150", "HORAS EXTRAS", "HE", "R", "HE");
    abreLista();
    ExecucaoFolha y(*dm, e, passos, {});
    y.executa(p, {});
    EXPECT_TRUE(y.itensAusentes().isEmpty());
}

TEST_F(PayrollRunTest, OnePassPerActiveServiceTakerAndMarkedEmployees)
{
    exec(QStringLiteral("insert into P_TOMADOR (COD_EMP, COD_TOMADOR, RAZAO_SOCIAL, ATIVO) values (7, 'T01', 'TOMADOR T01', 'S')"));
    exec(QStringLiteral("insert into P_TOMADOR (COD_EMP, COD_TOMADOR, RAZAO_SOCIAL, ATIVO) values (7, 'T02', 'TOMADOR T02', 'S')"));
    exec(QStringLiteral("insert into P_TOMADOR (COD_EMP, COD_TOMADOR, RAZAO_SOCIAL, ATIVO) values (7, 'T03', 'TOMADOR T03', 'N')"));
    for (const char *t : {"T02", "T01", "T03"})
        exec(QStringLiteral("insert into P_MOVIMENTACAO (COD_ID, COD_EMP, MAT, CODCH, QTD, DATAM, COD_TOMADOR) values "
                            "(gen_id(GEN_P_MOVIMENTACAO, 1), 7, '00013', '001', 1000, '2024-03-15', :p0)"),
             {QLatin1String(t)});
    exec(QStringLiteral("insert into P_MOVIMENTACAO (COD_ID, COD_EMP, MAT, CODCH, QTD, DATAM) values "
                        "(gen_id(GEN_P_MOVIMENTACAO, 1), 7, '00013', '020', 2, '2024-03-15')"));
    p.modo = 1; // the marked ones, and the current employee always
    dm->PS_Folha->locate(QStringLiteral("MAT"), QStringLiteral("00012"));
    ASSERT_TRUE(roda({QStringLiteral("00013")}).isEmpty());
    EXPECT_EQ(passos.chamados.filter(QStringLiteral("fechamento")).join(QLatin1Char(' ')),
              "00012:fechamento 00013/T01:fechamento 00013/T02:fechamento");
    committedOnly();
    EXPECT_EQ(scalar("select list(COD_TOMADOR) from (select * from P_PROVENTOS where MAT = '00013' order by 1)").toString(),
              "T01,T02");

    // nothing marked: the current employee alone
    abreLista();
    dm->PS_Ptrd->open();
    passos.chamados.clear();
    dm->PS_Folha->locate(QStringLiteral("MAT"), QStringLiteral("00013"));
    ASSERT_TRUE(roda().isEmpty());
    EXPECT_EQ(passos.chamados.filter(QStringLiteral("fechamento")).join(QLatin1Char(' ')),
              "00013/T01:fechamento 00013/T02:fechamento");
}

// A split month is calculated again until the whole month's figures settle:
// each question is asked once, the earlier lines' deletion logged once, and
// only the last round's lines stay.
TEST_F(PayrollRunTest, ASplitMonthCalculatedAgainAsksOnceAndKeepsTheLastRound)
{
    for (const char *t : {"T01", "T02"}) {
        exec(QStringLiteral("insert into P_TOMADOR (COD_EMP, COD_TOMADOR, RAZAO_SOCIAL, ATIVO) values (7, :p0, :p0, 'S')"),
             {QLatin1String(t)});
        exec(QStringLiteral("insert into P_MOVIMENTACAO (COD_ID, COD_EMP, MAT, CODCH, QTD, DATAM, COD_TOMADOR) values "
                            "(gen_id(GEN_P_MOVIMENTACAO, 1), 7, '00012', '001', 1000, '2024-03-15', :p0)"),
             {QLatin1String(t)});
    }
    exec(QStringLiteral("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, CODCH, VALOR, DATAP, TIPO, COD_TOMADOR) values "
                        "(gen_id(GEN_P_PROVENTOS, 1), 7, '00012', '020', 1, '2024-03-31', 'M', 'T01')"));
    dm->ExclusaoConfirmada = QStringLiteral("N");

    // the figures move in the first two rounds, as the taxes' do
    struct PassosPerguntando : PassosGravados
    {
        void fechamento(ExecucaoFolha &x) override
        {
            PassosGravados::fechamento(x);
            EstadoCalculo &e = x.estado();
            QString v = QStringLiteral("0");
            x.pergunta(QStringLiteral("Confirme"), QStringLiteral("Valor:"), v);
            e.codch_linha = QStringLiteral("020");
            e.valor_linha = v.toDouble();
            x.escritor().escreveLinhaPreparada(e.tipo_calc);
            MesDividido &m = e.mes_dividido;
            m.doTomador(e.tomador_atual).baseInss = m.anterior.isEmpty() ? 1 : m.anterior.size() + 1;
        }
    } perguntando;
    respostas = {QStringLiteral("7"), QStringLiteral("9")};
    p.modo = 2;
    dm->PS_Folha->locate(QStringLiteral("MAT"), QStringLiteral("00012"));
    ExecucaoFolha x(*dm, e, perguntando, [this](const QString &, const QString &prompt, QString &valor) {
        perguntas << prompt;
        valor = respostas.takeFirst();
        return true;
    });
    ASSERT_TRUE(x.executa(p, {}).isEmpty());

    EXPECT_EQ(perguntando.chamados.filter(QStringLiteral("fechamento")).size(), 6); // three rounds
    EXPECT_EQ(perguntas, QStringList({QStringLiteral("Valor:"), QStringLiteral("Valor:")}));
    committedOnly();
    EXPECT_EQ(scalar("select list(COD_TOMADOR || CODCH || '=' || cast(VALOR as integer), ' ') from "
                     "(select * from P_PROVENTOS where MAT = '00012' order by COD_TOMADOR, CODCH)")
                  .toString(),
              "T01001=300 T01020=7 T02001=300 T02020=9");
    QFile log(dm->logFilePath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(log.readAll()).count(QStringLiteral("Deletado")), 1);
    EXPECT_FALSE(e.mes_dividido.ativo);
}

// Two desks calculating the same employee at once: the one that comes while
// the other's lines are not yet written is told, and his month's lines are
// written once.
TEST_F(PayrollRunTest, TwoDesksCalculatingOneEmployeeWriteHisLinesOnce)
{
    if (!shareThroughServer())
        GTEST_SKIP() << "no Firebird server package";
    committedOnly();
    exec(QStringLiteral("update P_FOLHA set TIPO_CONTR = '1'")); // nothing for the run to tidy in the register
    dm->PS_Ptrd->open();
    dm->TS_Caf->open();
    abreLista();
    auto outra = deskModule(*server, db.path());
    outra->OS_Variavel->open();
    outra->PS_Ptrd->open();
    outra->TS_Caf->open();
    kx::data::reabre(outra->PS_Folha, {QStringLiteral("select * from P_FOLHA where cod_emp = 7 order by MAT"), {}});
    ASSERT_TRUE(outra->PS_Folha->locate(QStringLiteral("MAT"), QStringLiteral("00012")));
    ASSERT_TRUE(dm->PS_Folha->locate(QStringLiteral("MAT"), QStringLiteral("00012")));
    p.modo = 2; // the current employee alone

    struct PassosDaOutra : PassosGravados
    {
        std::function<void()> noMeio;
        void fechamento(ExecucaoFolha &x) override
        {
            PassosGravados::fechamento(x);
            if (noMeio)
                std::exchange(noMeio, {})();
        }
    } daOutra;
    QVector<FalhaEmpregado> falhasAqui;
    daOutra.noMeio = [&] { falhasAqui = roda(); };
    EstadoCalculo estadoOutra;
    ExecucaoFolha x(*outra, estadoOutra, daOutra, [](const QString &, const QString &, QString &) { return true; });
    EXPECT_TRUE(x.executa(p, {}).isEmpty());

    EXPECT_EQ(committed(QStringLiteral("select count(*) from P_PROVENTOS where MAT = '00012'")).toInt(), 1);
    ASSERT_EQ(falhasAqui.size(), 1);
    EXPECT_EQ(falhasAqui.first().mat, "00012");
    EXPECT_EQ(falhasAqui.first().mensagem, MsgEmpregadoEmUso.arg(QStringLiteral("00012")));

    // once the other desk is done, this one calculates him again over its lines
    abreLista();
    dm->PS_Folha->locate(QStringLiteral("MAT"), QStringLiteral("00012"));
    EXPECT_TRUE(roda().isEmpty());
    EXPECT_EQ(committed(QStringLiteral("select count(*) from P_PROVENTOS where MAT = '00012'")).toInt(), 1);
}

// The run holds a block of employees, reads their month at once and
// calculates each from it: another desk's change made before an employee's
// block is read is in his lines, a desk wanting an employee of the block
// being calculated is told he is in use, and an employee removed or added
// meanwhile is reported or left out, never calculated from a stale read.
TEST_F(PayrollRunTest, AnotherDesksChangesDuringTheRunAreSeenOrReported)
{
    if (!shareThroughServer())
        GTEST_SKIP() << "no Firebird server package";
    committedOnly();
    exec(QStringLiteral("update P_FOLHA set TIPO_CONTR = '1'"));
    employee(QStringLiteral("00015"), QStringLiteral("PEDRO ALVES"), QDate(2022, 1, 1));
    employee(QStringLiteral("00016"), QStringLiteral("RITA GOMES"), QDate(2022, 1, 1));
    exec(QStringLiteral("update P_FOLHA set TIPO_CONTR = '1'"));
    auto falta = [this](const char *mat, int dias) {
        exec(QStringLiteral("insert into P_MOVIMENTACAO (COD_ID, COD_EMP, MAT, CODCH, QTD, DATAM) values "
                            "(gen_id(GEN_P_MOVIMENTACAO, 1), 7, :p0, '020', :p1, '2024-03-15')"),
             {QString::fromLatin1(mat), dias});
    };
    for (const char *mat : {"00012", "00013", "00015", "00016"})
        falta(mat, 2);
    dm->PS_Ptrd->open();
    dm->TS_Caf->open();
    abreLista();
    auto outra = deskModule(*server, db.path());

    // writes the month's absence days it finds as the employee's line
    struct PassosQueLeem : PassosGravados
    {
        std::function<void(const QString &)> naVez;
        void fechamento(ExecucaoFolha &x) override
        {
            EstadoCalculo &e = x.estado();
            if (naVez)
                naVez(e.mat_atual);
            double dias = 0;
            Dataset *mov = x.dm().PS_Mov;
            for (mov->first(); !mov->eof(); mov->next())
                dias += mov->field(QStringLiteral("QTD"))->asDouble();
            e.codch_linha = QStringLiteral("020");
            e.valor_linha = dias;
            e.ref_linha.clear();
            e.comp_linha.clear();
            x.escritor().escreveLinhaPreparada(e.tipo_calc);
        }
    } lendo;
    QString emUso;
    lendo.naVez = [&](const QString &mat) {
        if (mat != QLatin1String("00012"))
            return;
        // 00013 shares the block of 00012: held until the block is done
        try {
            seguraEmpregado(*outra, QStringLiteral("00013"));
        } catch (const ErroEntrada &erro) {
            emUso = erro.mensagem();
        }
        outra->Tran_Main->rollbackRetaining();
        // the next block is read after these
        execElsewhere(QStringLiteral("update P_MOVIMENTACAO set QTD = 5 where MAT = '00015'"));
        execElsewhere(QStringLiteral("delete from P_MOVIMENTACAO where MAT = '00016'"));
        execElsewhere(QStringLiteral("delete from P_FOLHA where MAT = '00016'"));
        execElsewhere(QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, ADMISSAO, TIPO_CONTR) "
                                     "values (7, '00017', 'NOVO', '2022-01-01', '1')"));
    };
    ExecucaoFolha x(*dm, e, lendo, [](const QString &, const QString &, QString &) { return true; });
    x.setEmpregadosPorBloco(2);
    const QVector<FalhaEmpregado> falhas = x.executa(p, {});

    EXPECT_EQ(emUso, MsgEmpregadoEmUso.arg(QStringLiteral("00013")));
    ASSERT_EQ(falhas.size(), 1);
    EXPECT_EQ(falhas.first().mat, "00016");
    EXPECT_EQ(falhas.first().mensagem, MsgEmpregadoExcluido.arg(QStringLiteral("00016")));
    EXPECT_EQ(committed(QStringLiteral("select list(MAT || '=' || cast(VALOR as integer), ' ') from "
                                       "(select * from P_PROVENTOS order by MAT)"))
                  .toString(),
              "00012=2 00013=2 00015=5");
    // the block's employees are let go with its commit
    EXPECT_NO_THROW(seguraEmpregado(*outra, QStringLiteral("00013")));
}

// The run holds a block's employees at once; one that another desk holds
// is told in use by himself, and the rest of his block is calculated and let
// go with its commit.
TEST_F(PayrollRunTest, AnEmployeeHeldElsewhereIsToldAndTheRestOfHisBlockIsCalculated)
{
    if (!shareThroughServer())
        GTEST_SKIP() << "no Firebird server package";
    committedOnly();
    employee(QStringLiteral("00015"), QStringLiteral("PEDRO ALVES"), QDate(2022, 1, 1));
    exec(QStringLiteral("update P_FOLHA set TIPO_CONTR = '1'"));
    dm->PS_Ptrd->open();
    dm->TS_Caf->open();
    abreLista();
    auto outra = deskModule(*server, db.path());
    ASSERT_TRUE(seguraEmpregado(*outra, QStringLiteral("00013")));

    const QVector<FalhaEmpregado> falhas = roda();
    ASSERT_EQ(falhas.size(), 1);
    EXPECT_EQ(falhas.first().mat, "00013");
    EXPECT_EQ(falhas.first().mensagem, MsgEmpregadoEmUso.arg(QStringLiteral("00013")));
    EXPECT_EQ(committed(QStringLiteral("select list(MAT, ' ') from (select MAT from P_PROVENTOS order by MAT)"))
                  .toString(),
              "00012 00015");
    outra->Tran_Main->rollbackRetaining();
    for (const char *mat : {"00012", "00015"})
        EXPECT_NO_THROW(seguraEmpregado(*outra, QLatin1String(mat))) << mat;
}
