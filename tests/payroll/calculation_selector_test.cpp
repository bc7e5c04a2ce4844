#include "payroll/CalculationSelector.h"
#include "payroll/PayrollRun.h"
#include "platform/db/Dataset.h"
#include "tests/payroll/payroll_fixture.h"

using namespace kx::payroll;

namespace {

class SelectorTest : public PayrollTest
{
protected:
    void SetUp() override
    {
        PayrollTest::SetUp();
        employee(Employee, QStringLiteral("JOSÉ DA SILVA"), QDate(2017, 3, 1));
        openOn(dm->PS_Folha, QStringLiteral("MAT"), Employee);
        abreCalendario(e, QStringLiteral("03/2024"), 0);
        e.data_pagto = QDate(2024, 4, 5);
    }

    bool transfere(const QString &resposta, bool confirma = true)
    {
        return transfereSemRescisao(*dm, e, [&](const QString &caption, const QString &prompt, QString &valor) {
            perguntas << caption + QLatin1Char('|') + prompt + QLatin1Char('|') + valor;
            if (confirma)
                valor = resposta;
            return confirma;
        });
    }

    QString folha(const QString &colunas)
    {
        return scalar(QStringLiteral("select %1 from P_FOLHA where MAT = '00012'").arg(colunas)).toString();
    }

    EstadoCalculo e;
    QStringList perguntas;
};

} // namespace

TEST(NoticeDaysTest, IndemnifiedNoticeAndYearsOfService)
{
    const struct
    {
        const char *aviso, *causa;
        QDate admissao, demissao;
        int dias;
    } casos[] = {
        {"I", "11", QDate(2017, 3, 1), QDate(2024, 3, 15), 30 + 21},  // 7 full years
        {"I", "11", QDate(1999, 3, 1), QDate(2024, 3, 15), 30 + 60},  // 25 years: at most 60
        {"T", "11", QDate(2017, 3, 1), QDate(2024, 3, 15), 21},
        {"I", "10", QDate(2017, 3, 1), QDate(2024, 3, 15), 30},       // a cause "10" adds nothing
        {"I", "10 ", QDate(2017, 3, 1), QDate(2024, 3, 15), 30},
        {" ", "11", QDate(2024, 1, 2), QDate(2024, 3, 15), 0},
    };
    for (const auto &c : casos)
        EXPECT_EQ(diasDeAviso(QLatin1String(c.aviso), QLatin1String(c.causa), c.admissao, c.demissao), c.dias)
            << c.aviso << c.causa << c.admissao.toString().toStdString();
}

TEST_F(SelectorTest, TerminationPanelSetsTheNoticeOfTheMonthsDismissal)
{
    exec(QStringLiteral("update P_FOLHA set DEMISSAO = '2024-03-15', AVISO = 'I', CAUSA = '11' where MAT = '00012'"));
    dm->PS_Folha->refresh();
    preparaRescisao(*dm, e);
    committedOnly();
    EXPECT_EQ(folha("DIAS_AVISO"), "51");
    EXPECT_EQ(scalar("select DATA_LEMBRETE from O_VARIAVEL").toDate(), QDate(2024, 3, 4));

    // no dismissal yet: today's notice date, no notice days
    exec(QStringLiteral("update P_FOLHA set DEMISSAO = null, DTAVISO = null, DIAS_AVISO = 9 where MAT = '00012'"));
    openOn(dm->PS_Folha, QStringLiteral("MAT"), Employee);
    preparaRescisao(*dm, e);
    committedOnly();
    EXPECT_EQ(scalar("select DTAVISO from P_FOLHA").toDate(), QDate(2024, 3, 5));
    EXPECT_EQ(folha("DIAS_AVISO"), "0");
}

TEST_F(SelectorTest, TransferWritesTheCauseTheDatesAndItsLine)
{
    insertItem("916", "AFAST.LICENCA SEM REM", "AFAST", "D", "AB");
    insertItem("915", "TRANSFERENCIA", "TRANSF", "D", "AB");
    EXPECT_TRUE(transfere(QStringLiteral("20/03/2024")));
    EXPECT_EQ(perguntas, QStringList{"JOSÉ DA SILVA|Data da Transferencia: |05/03/2024"});
    committedOnly();
    EXPECT_EQ(folha("CAUSA || '|' || DTAVISO || '|' || DEMISSAO"), "23|2024-03-20 00:00:00.0000|2024-03-20 00:00:00.0000");
    EXPECT_EQ(scalar("select CODCH || TIPO || cast(VALOR as integer) || '|' || DATAP || '|' || GPSP || '|' || "
                     "coalesce(COD_TOMADOR, '-') from P_PROVENTOS")
                  .toString(),
              "915S0|2024-03-31 00:00:00.0000|2024-04-05 00:00:00.0000|-");
}

TEST_F(SelectorTest, TransferCancelledOrAfterAnAgreementLeave)
{
    exec(QStringLiteral("update P_FOLHA set CAUSA = '11', DEMISSAO = '2024-03-15' where MAT = '00012'"));
    openOn(dm->PS_Folha, QStringLiteral("MAT"), Employee);
    EXPECT_FALSE(transfere({}, false)); // Cancel: nothing changes
    committedOnly();
    EXPECT_EQ(folha("CAUSA"), "11");
    EXPECT_EQ(scalar("select count(*) from P_PROVENTOS").toInt(), 0);

    // the latest leave is a suspension agreement's: no line; a blank date clears both dates
    exec(QStringLiteral("insert into P_AFASTAMENTO (COD_EMP, MAT, AFI, AFICA) values (7, '00012', '2020-01-10', '03')"));
    exec(QStringLiteral("insert into P_AFASTAMENTO (COD_EMP, MAT, AFI, AFICA) values (7, '00012', '2020-05-01', '81')"));
    openOn(dm->PS_Folha, QStringLiteral("MAT"), Employee);
    EXPECT_TRUE(transfere(QStringLiteral("  /  /    ")));
    committedOnly();
    EXPECT_EQ(folha("CAUSA"), "23");
    EXPECT_EQ(scalar("select count(*) from P_FOLHA where DEMISSAO is null and DTAVISO is null").toInt(), 1);
    EXPECT_EQ(scalar("select count(*) from P_PROVENTOS").toInt(), 0);

    // without an item of group AB the line takes 916
    exec(QStringLiteral("delete from P_AFASTAMENTO"));
    openOn(dm->PS_Folha, QStringLiteral("MAT"), Employee);
    EXPECT_TRUE(transfere(QStringLiteral("01/04/2024")));
    committedOnly();
    EXPECT_EQ(scalar("select CODCH || TIPO from P_PROVENTOS").toString(), "916S");
    openOn(dm->PS_Folha, QStringLiteral("MAT"), Employee);
    EXPECT_THROW(transfere(QStringLiteral("31/02/2024")), ErroEntrada);
}
