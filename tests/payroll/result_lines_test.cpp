#include "payroll/ResultLines.h"
#include "platform/db/Dataset.h"
#include "tests/payroll/payroll_fixture.h"

using namespace kx::payroll;

namespace {

class ResultLinesTest : public PayrollTest
{
protected:
    void SetUp() override
    {
        PayrollTest::SetUp();
        employee(Employee, QStringLiteral("JOSÉ DA SILVA"), QDate(2020, 2, 1));
        openOn(dm->PS_Folha, QStringLiteral("MAT"), Employee);
        insertItem("001", "SALARIO MENSAL", "SALARIO", "R", "SM");
        insertItem("501", "INSS", "INSS", "D", "IN");
        dm->PS_Ptrd->open();
        abreCalendario(e, QStringLiteral("02/2024"), 0);
        e.mat_atual = Employee;
        e.data_pagto = QDate(2024, 3, 5);
    }

    void linha(const QString &codch, const QVariant &tipo, const QString &tomador = {}, const QDate &datap = {})
    {
        exec(QStringLiteral("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, CODCH, VALOR, DATAP, TIPO, COD_TOMADOR) "
                            "values (gen_id(GEN_P_PROVENTOS, 1), :p0, :p1, :p2, 100, :p3, :p4, :p5)"),
             {Company, Employee, codch, datap.isValid() ? datap : QDate(2024, 2, 29), tipo,
              tomador.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(tomador)});
    }

    QString tipos()
    {
        QStringList t;
        Query q(dm->DB_Main, dm->Tran_Main);
        q.setSql(QStringLiteral("select coalesce(TIPO, '-') || '/' || CODCH || coalesce('/' || COD_TOMADOR, '') "
                                "from P_PROVENTOS order by 1"));
        for (q.open(); !q.eof(); q.next())
            t << q.value(0).toString();
        return t.join(QLatin1Char(' '));
    }

    EstadoCalculo e;
};

} // namespace

TEST(RemovalMatrixTest, WhichEarlierLinesARunRemoves)
{
    // line types down, run types across
    const QString runs[] = {"M", "R", "F", "D", "E", "A", "1", "Q", "B", "T"};
    const struct
    {
        QString linha;
        const char *removidas; // the runs that remove it
    } casos[] = {
        {"M", "MR"}, {"R", "R"}, {"F", "F"}, {"D", "D"}, {"E", "E"}, {"A", "A"}, {"1", "1"}, {"Q", "Q"},
        {"B", "B"}, {"T", "T"}, {"S", "MRFDEA1QBT"}, {"P", "MRFDEA1QBT"}, {" ", "RD"}, {"", "M"},
    };
    for (const auto &c : casos)
        for (const QString &run : runs)
            EXPECT_EQ(removeNaExecucao(c.linha, run), QString::fromLatin1(c.removidas).contains(run))
                << "linha '" << c.linha.toStdString() << "' execucao " << run.toStdString();
}

TEST_F(ResultLinesTest, WriterStampsTheLineAndCutsLongTexts)
{
    EscritorLinhas w(*dm, e);
    w.abreLinhasDoMes(e.mes_fim);
    e.codch_linha = QStringLiteral("001");
    e.valor_linha = 1412.0;
    e.ref_linha = QStringLiteral("30 d");
    e.comp_linha = QStringLiteral("13SAL  ");
    w.escreveLinhaPreparada(QStringLiteral("D"));
    e.tomador_atual = QStringLiteral("T01");
    w.escreve({QStringLiteral("501"), 99.5, QStringLiteral("123456789"), QStringLiteral("FERIAS "),
               QStringLiteral("M"), QDate(2024, 2, 29), QDate(2024, 3, 8)});
    committedOnly(); // each line was committed on its own

    Query q(dm->DB_Main, dm->Tran_Main);
    q.setSql(QStringLiteral("select COD_ID, COD_EMP, COD_USUARIO, MAT, DATAP, GPSP, TIPO, CODCH, COMP, REFERENCIA, "
                            "VALOR, COD_TOMADOR from P_PROVENTOS order by COD_ID"));
    q.open();
    ASSERT_FALSE(q.eof());
    const int primeiro = q.value(0).toInt();
    EXPECT_GT(primeiro, 0);
    EXPECT_EQ(q.value(1).toInt(), Company);
    EXPECT_EQ(q.value(2).toInt(), User);
    EXPECT_EQ(q.value(3).toString(), Employee);
    EXPECT_EQ(q.value(4).toDateTime(), QDateTime(QDate(2024, 2, 29), QTime(0, 0)));
    EXPECT_EQ(q.value(5).toDateTime(), QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    EXPECT_EQ(q.value(6).toString(), "D");
    EXPECT_EQ(q.value(7).toString(), "001");
    EXPECT_EQ(q.value(8).toString(), "13SAL ");
    EXPECT_EQ(q.value(9).toString(), "30 d ");
    EXPECT_DOUBLE_EQ(q.value(10).toDouble(), 1412.0);
    EXPECT_TRUE(q.value(11).isNull());
    ASSERT_TRUE(q.next());
    EXPECT_GT(q.value(0).toInt(), primeiro);
    EXPECT_EQ(q.value(5).toDateTime(), QDateTime(QDate(2024, 3, 8), QTime(0, 0)));
    EXPECT_EQ(q.value(8).toString(), "FERIAS");
    EXPECT_EQ(q.value(9).toString(), "12345");
    EXPECT_EQ(q.value(11).toString(), "T01");
}

TEST_F(ResultLinesTest, RemovalByTypeLogsEachDeletionByteForByte)
{
    for (const QVariant &tipo : {QVariant(QStringLiteral("M")), QVariant(QStringLiteral("R")), QVariant(QStringLiteral("S")),
                                 QVariant(QStringLiteral("P")), QVariant(QStringLiteral(" ")),
                                 QVariant(QMetaType(QMetaType::QString)), QVariant(QStringLiteral("A"))})
        linha(QStringLiteral("001"), tipo);
    linha(QStringLiteral("501"), QStringLiteral("M"), QStringLiteral("T01"));
    linha(QStringLiteral("001"), QStringLiteral("M"), {}, QDate(2024, 3, 31)); // another month
    dm->ExclusaoConfirmada = QStringLiteral("N");

    EscritorLinhas w(*dm, e);
    e.tipo_calc = QStringLiteral("M");
    w.abreLinhasDoMes(e.mes_fim);
    EXPECT_EQ(w.removeLinhasAnteriores(), 5);
    committedOnly();
    EXPECT_EQ(tipos(), " /001 A/001 M/001 R/001");

    const QByteArray um = kx::win1252::encode(
        QStringLiteral("Deletado código 001-SALARIO MENSAL/MATR: 00012/EMP: 7 no dia 05/03/2024 14:30:00 \r\n"));
    const QByteArray inss = kx::win1252::encode(
        QStringLiteral("Deletado código 501-INSS/MATR: 00012/EMP: 7 no dia 05/03/2024 14:30:00 \r\n"));
    QFile log(dm->logFilePath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // in the order the lines are read: by type (no type first), then item
    EXPECT_EQ(log.readAll(), um + um + inss + um + um);
}

TEST_F(ResultLinesTest, AServiceTakersPassReachesOnlyItsLines)
{
    linha(QStringLiteral("001"), QStringLiteral("M"), QStringLiteral("T01"));
    linha(QStringLiteral("001"), QStringLiteral("M"), QStringLiteral("T02"));
    linha(QStringLiteral("001"), QStringLiteral("M"));
    EscritorLinhas w(*dm, e);
    e.tipo_calc = QStringLiteral("M");
    e.tomador_atual = QStringLiteral("T01");
    w.abreLinhasDoMes(e.mes_fim);
    EXPECT_EQ(w.removeLinhasAnteriores(), 1);
    EXPECT_EQ(tipos(), "M/001 M/001/T02");

    // without a service taker the pass reads every line of the month
    e.tomador_atual.clear();
    w.abreLinhasDoMes(e.mes_fim);
    EXPECT_EQ(w.removeLinhasAnteriores(), 2);
    EXPECT_EQ(tipos(), "");
}
