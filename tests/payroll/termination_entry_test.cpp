#include "payroll/CalculationSelector.h"
#include "payroll/NoticeDates.h"
#include "payroll/PayrollRun.h"
#include "payroll/TerminationEntry.h"
#include "platform/db/Dataset.h"
#include "tests/payroll/payroll_fixture.h"

using namespace kx::payroll;

// One rule for the notice days (Lei 12.506/2011): 30 + 3 per full year of
// the employee's own service, at most 90, from the law's start.
TEST(NoticeRuleTest, ThirtyAndThreePerYearUpToNinety)
{
    const struct
    {
        const char *nome, *aviso, *causa;
        QDate admissao, demissao;
        bool intermitente;
        int dias;
    } casos[] = {
        {"7 anos", "I", "01", QDate(2017, 3, 1), QDate(2024, 3, 15), false, 51},
        {"25 anos", "I", "01", QDate(1999, 3, 1), QDate(2024, 3, 15), false, 90},
        {"causa 10", "I", "10", QDate(1999, 3, 1), QDate(2024, 3, 15), false, 30},
        {"trabalhado causa 10", "T", "10", QDate(1999, 3, 1), QDate(2024, 3, 15), false, 0},
        {"antes da lei", "I", "01", QDate(2006, 9, 1), QDate(2011, 10, 5), false, 30},
        {"desde a lei", "I", "01", QDate(2006, 9, 1), QDate(2011, 10, 13), false, 45},
        {"intermitente mensal", "T", "01", QDate(2017, 3, 1), QDate(2024, 3, 15), true, 15 + 21},
        {"sem data", "I", "01", QDate(2017, 3, 1), QDate(), false, 30},
    };
    for (const auto &c : casos)
        EXPECT_EQ(diasDeAviso(QLatin1String(c.aviso), QLatin1String(c.causa), c.admissao, c.demissao, c.intermitente),
                  c.dias)
            << c.nome;
    EXPECT_TRUE(avisoIntermitente(QStringLiteral("4"), QStringLiteral("M")));
    EXPECT_FALSE(avisoIntermitente(QStringLiteral("4"), QStringLiteral("H")));
    EXPECT_FALSE(avisoIntermitente(QStringLiteral("1"), QStringLiteral("M")));
}

// A year of service is complete on its anniversary, not after 365 days:
// the leap days of the contract do not make a year early. The notice
// document asks the same rule.
TEST(NoticeRuleTest, FullYearsOverLeapYearsAndTheLawsStart)
{
    const struct
    {
        const char *nome;
        QDate admissao, demissao;
        int anos;      // anniversaries reached by the termination
        bool desdeLei; // terminated from 13/10/2011 on
    } casos[] = {
        {"um dia antes do 3º aniversário", QDate(2020, 2, 1), QDate(2023, 1, 31), 2, true}, // 1.095 days
        {"no 3º aniversário", QDate(2020, 2, 1), QDate(2023, 2, 1), 3, true},
        {"8 anos menos um dia", QDate(2016, 3, 1), QDate(2024, 2, 28), 7, true}, // 2.920 days
        {"29/02 de ano bissexto", QDate(2016, 3, 1), QDate(2024, 2, 29), 7, true},
        {"admitido em 29/02, 28/02 seguinte", QDate(2020, 2, 29), QDate(2021, 2, 28), 0, true},
        {"admitido em 29/02, 01/03 seguinte", QDate(2020, 2, 29), QDate(2021, 3, 1), 1, true},
        {"admitido em 29/02, 29/02 quatro anos depois", QDate(2020, 2, 29), QDate(2024, 2, 29), 4, true},
        {"véspera da lei", QDate(2001, 10, 13), QDate(2011, 10, 12), 9, false},
        {"início da lei", QDate(2001, 10, 13), QDate(2011, 10, 13), 10, true},
        {"34 anos", QDate(1990, 1, 2), QDate(2024, 1, 2), 34, true},
        {"demissão antes da admissão", QDate(2024, 1, 2), QDate(2023, 1, 2), 0, true},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(anosCompletos(c.admissao, c.demissao), c.anos) << c.nome;
        // Lei 12.506/2011: 30 days and 3 per full year, 60 at most on top.
        const int dias = 30 + (c.desdeLei ? 3 * std::min(c.anos, 20) : 0);
        EXPECT_EQ(diasDeAviso(QStringLiteral("I"), QStringLiteral("01"), c.admissao, c.demissao), dias) << c.nome;
        EXPECT_EQ(DatasAviso::diasAviso(c.admissao, c.demissao, QStringLiteral("01")), dias) << c.nome;
    }
    EXPECT_EQ(diasDeAviso(QStringLiteral("I"), QStringLiteral("01"), QDate(2020, 2, 1), QDate(2023, 1, 31)), 36);
    EXPECT_EQ(diasDeAviso(QStringLiteral("I"), QStringLiteral("01"), QDate(2016, 3, 1), QDate(2024, 2, 28)), 51);
}

TEST(NoticeRuleTest, WorkedNoticeEnd)
{
    const QDate aviso(2024, 3, 1);
    EXPECT_EQ(demissaoPeloAviso(aviso, TipoAviso::Trabalhado, 12, false), QDate(2024, 3, 30));
    EXPECT_EQ(demissaoPeloAviso(aviso, TipoAviso::Trabalhado, 12, true), QDate(2024, 4, 11));
    EXPECT_EQ(demissaoPeloAviso(aviso, TipoAviso::Indenizado, 42, true), aviso);
    EXPECT_EQ(demissaoPeloAviso(aviso, TipoAviso::Descontado, 42, true), aviso);
    EXPECT_FALSE(demissaoPeloAviso(QDate(), TipoAviso::Trabalhado, 12, true).isValid());
}

TEST(NoticeRuleTest, PaymentDateProposal)
{
    const QDate setembro(2024, 9, 30);
    const struct
    {
        QDate demissao;
        int dias;
        QDate esperada;
    } casos[] = {
        {QDate(2024, 9, 20), 10, QDate(2024, 9, 30)}, // the notice handlers: a Monday
        {QDate(2024, 9, 20), 9, QDate(2024, 9, 27)},  // leaving the date: Sunday 29 back to Friday
        {QDate(2024, 9, 12), 10, QDate(2024, 9, 20)}, // Sunday 22
        {QDate(2024, 9, 18), 10, QDate(2024, 9, 27)}, // Saturday 28
        {QDate(2024, 9, 25), 10, QDate(2024, 9, 30)}, // October: the month's last day
        {QDate(2024, 9, 13), 1, QDate(2024, 9, 13)},  // Saturday 14 back to Friday
    };
    for (const auto &c : casos)
        EXPECT_EQ(propostaPagamentoRescisao(c.demissao, c.dias, setembro), c.esperada) << c.demissao.toString().toStdString();
    // the same month of another year is another month
    EXPECT_EQ(propostaPagamentoRescisao(QDate(2023, 9, 20), 10, setembro), QDate(2024, 9, 30));
}

TEST(NoticeRuleTest, TerminationDateAgainstTheCompetence)
{
    const QDate fim(2024, 3, 31), admissao(2020, 1, 10);
    EXPECT_EQ(checaDemissao(QDate(), admissao, fim), ChecagemDemissao::Vazia);
    EXPECT_EQ(checaDemissao(QDate(2024, 3, 15), admissao, fim), ChecagemDemissao::Valida);
    EXPECT_EQ(checaDemissao(QDate(2023, 3, 15), admissao, fim), ChecagemDemissao::OutroMes);
    EXPECT_EQ(checaDemissao(QDate(2024, 4, 1), admissao, fim), ChecagemDemissao::OutroMes);
    EXPECT_EQ(checaDemissao(QDate(2024, 3, 5), QDate(2024, 3, 10), fim), ChecagemDemissao::AntesDaAdmissao);
    EXPECT_EQ(perguntaMesRescisao(QDate(2024, 4, 2)),
              "O mês de rescisão não corresponde ao mês de Cálculo.\r\nDeseja mudar o mês no Pessoal para 04 e "
              "calcular novamente ?");
}

class TerminationEntryTest : public PayrollTest
{
protected:
    void SetUp() override
    {
        PayrollTest::SetUp();
        employee(Employee, "JOSE", QDate(2017, 3, 1));
        openOn(dm->PS_Folha, QStringLiteral("MAT"), Employee);
    }

    QVariant folha(const char *coluna)
    {
        return scalar(QStringLiteral("select %1 from P_FOLHA where MAT = :p0").arg(QLatin1String(coluna)), {Employee});
    }

    void linha(const char *codch, const char *tipo, const QDate &datap, double valor, const QVariant &ref = {})
    {
        exec(QStringLiteral("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, DATAP, TIPO, CODCH, VALOR, REFERENCIA) "
                            "values ((select coalesce(max(COD_ID), 0) + 1 from P_PROVENTOS), :p0, :p1, :p2, :p3, :p4, "
                            ":p5, :p6)"),
             {Company, Employee, datap, QLatin1String(tipo), QLatin1String(codch), valor,
              ref.isValid() ? ref : QVariant(QMetaType(QMetaType::QString))});
    }

    QStringList linhas()
    {
        Query q(dm->DB_Main, dm->Tran_Main);
        q.setSql(QStringLiteral("select CODCH, TIPO, DATAP from P_PROVENTOS order by DATAP, CODCH, TIPO"));
        QStringList r;
        for (q.open(); !q.eof(); q.next())
            r << q.asString(QStringLiteral("CODCH")).trimmed() + QLatin1Char('/') + q.asString(QStringLiteral("TIPO"))
                     + QLatin1Char('/') + q.asDate(QStringLiteral("DATAP")).toString(QStringLiteral("MM"));
        return r;
    }
};

TEST_F(TerminationEntryTest, NoticeStoredWithTheEmployeesOwnYears)
{
    LancamentoRescisao r(*dm);
    // the termination date still empty: the years count up to the notice
    const int dias = r.diasAviso(TipoAviso::Indenizado, QDate(2024, 3, 15), {});
    EXPECT_EQ(dias, 51);
    r.gravaAviso({TipoAviso::Indenizado, QDate(2024, 3, 15), dias, true});
    committedOnly();
    EXPECT_EQ(folha("DIAS_AVISO").toInt(), 51);
    EXPECT_EQ(folha("AVISO").toString(), "I");
    EXPECT_EQ(folha("DEMISSAO").toDate(), QDate(2024, 3, 15));

    // a worked notice with the extra days worked too
    exec(QStringLiteral("update O_VARIAVEL set ANO_AVISO = 'S'"));
    dm->OS_Variavel->refresh();
    openOn(dm->PS_Folha, QStringLiteral("MAT"), Employee);
    LancamentoRescisao t(*dm);
    const int extra = t.diasAviso(TipoAviso::Trabalhado, QDate(2024, 3, 1), {});
    EXPECT_EQ(extra, 21);
    t.gravaAviso({TipoAviso::Trabalhado, QDate(2024, 3, 1), extra, true});
    committedOnly();
    EXPECT_EQ(folha("DEMISSAO").toDate(), QDate(2024, 3, 1).addDays(29 + 21));
    EXPECT_EQ(folha("AVISO").toString(), "T");
}

// Undoing a termination takes the month's termination lines and the
// transfer's mark, never a leave line of the same item nor other months'.
TEST_F(TerminationEntryTest, UndoingRemovesOnlyWhatTheTerminationWrote)
{
    insertItem("916", "AFAST.LICENCA SEM REM", "AFAST", "D", "AB");
    exec(QStringLiteral("update P_FOLHA set DTAVISO = '2024-03-01', DEMISSAO = '2024-03-15', AVISO = 'I', "
                        "CAUSA = '01', DIAS_AVISO = 51 where MAT = :p0"),
         {Employee});
    dm->PS_Folha->refresh();
    const QDate fim(2024, 3, 31);
    linha("001", "R", fim, 1500);
    linha("441", " ", fim, 600, QStringLiteral("40 %"));
    linha("916", "S", fim, 0);                       // the transfer's mark
    linha("916", "S", fim, 200, QStringLiteral("3 d")); // a leave's line
    linha("001", "M", fim, 3000);
    linha("001", "R", QDate(2024, 2, 29), 1400);

    const int excluidas = LancamentoRescisao(*dm).excluiRescisao(QDate(2024, 3, 1), fim);
    committedOnly();
    EXPECT_EQ(excluidas, 3);
    EXPECT_EQ(linhas(), (QStringList{"001/R/02", "001/M/03", "916/S/03"}));
    EXPECT_EQ(scalar(QStringLiteral("select REFERENCIA from P_PROVENTOS where CODCH = '916'")).toString().trimmed(),
              "3 d");
    EXPECT_TRUE(folha("DEMISSAO").isNull());
    EXPECT_TRUE(folha("DTAVISO").isNull());
    EXPECT_TRUE(folha("AVISO").isNull());
    EXPECT_EQ(folha("CAUSA").toString().trimmed(), "");
    EXPECT_EQ(folha("DIAS_AVISO").toInt(), 51);
}

// Undoing a termination while another desk holds the employee (calculating
// him) or one of his termination lines changes nothing, and leaves no
// register in edit for the next move through the list to save.
TEST_F(TerminationEntryTest, UndoingWhileAnotherDeskHoldsTheEmployeeChangesNothing)
{
    if (!shareThroughServer())
        GTEST_SKIP() << "no Firebird server package";
    committedOnly();
    exec(QStringLiteral("update P_FOLHA set DTAVISO = '2024-03-01', DEMISSAO = '2024-03-15', AVISO = 'I', "
                        "CAUSA = '01' where MAT = :p0"),
         {Employee});
    openOn(dm->PS_Folha, QStringLiteral("MAT"), Employee);
    const QDate fim(2024, 3, 31);
    linha("001", "R", fim, 1500);
    linha("441", " ", fim, 600, QStringLiteral("40 %"));
    const struct
    {
        const char *nome, *trava;
    } casos[] = {
        {"the employee", "select MAT from P_FOLHA where MAT = '00012' with lock"},
        {"a line", "update P_PROVENTOS set VALOR = 601 where CODCH = '441'"},
    };
    for (const auto &c : casos) {
        auto desk = holdElsewhere(QString::fromLatin1(c.trava));
        try {
            LancamentoRescisao(*dm).excluiRescisao(QDate(2024, 3, 1), fim);
            ADD_FAILURE() << c.nome << ": the desk holding it was not reported";
        } catch (const ErroEntrada &e) {
            EXPECT_EQ(e.mensagem(), MsgEmpregadoEmUso.arg(Employee)) << c.nome;
        }
        EXPECT_EQ(dm->PS_Folha->state(), Dataset::State::Browse) << c.nome;
        EXPECT_EQ(dm->PS_Folha->field(QStringLiteral("DEMISSAO"))->asDate(), QDate(2024, 3, 15)) << c.nome;
        dm->Tran_Main->commitRetaining(); // what any later save of this desk does
        desk->transaction->rollback();
        EXPECT_EQ(committed(QStringLiteral("select DEMISSAO from P_FOLHA")).toDate(), QDate(2024, 3, 15)) << c.nome;
        EXPECT_EQ(committed(QStringLiteral("select count(*) from P_PROVENTOS")).toInt(), 2) << c.nome;
        EXPECT_FALSE(logBytes().contains("Deletado")) << c.nome;
    }
    EXPECT_EQ(LancamentoRescisao(*dm).excluiRescisao(QDate(2024, 3, 1), fim), 2);
    EXPECT_TRUE(committed(QStringLiteral("select DEMISSAO from P_FOLHA")).isNull());
    EXPECT_EQ(committed(QStringLiteral("select count(*) from P_PROVENTOS")).toInt(), 0);
}

TEST_F(TerminationEntryTest, LongEnjoymentsAreFoundNotDeleted)
{
    exec(QStringLiteral("insert into P_FERIAS (COD_EMP, MAT, DFI, DFF) values (:p0, :p1, '2023-01-02', '2023-03-10')"),
         {Company, Employee});
    exec(QStringLiteral("insert into P_FERIAS (COD_EMP, MAT, DFI, DFF) values (:p0, :p1, '2023-06-01', '2023-07-20')"),
         {Company, Employee});
    exec(QStringLiteral("insert into P_FERIAS (COD_EMP, MAT, DFI, DFF) values (:p0, :p1, '2022-06-01', '2022-06-30')"),
         {Company, Employee});
    exec(QStringLiteral("insert into P_FERIAS (COD_EMP, MAT, DFI) values (:p0, :p1, '2021-06-01')"),
         {Company, Employee});
    kx::data::reabre(dm->PS_Ferias, {QStringLiteral("select * from P_FERIAS where cod_emp = :e and mat = :m "
                                                    "order by pfi desc, dfi desc"),
                                     {{"e", Company}, {"m", Employee}}});
    LancamentoRescisao r(*dm);
    const QList<FeriasLonga> longas = r.feriasLongas();
    ASSERT_EQ(longas.size(), 2);
    EXPECT_EQ(count(QStringLiteral("select count(*) from P_FERIAS")), 4) << "finding them deletes nothing";
    r.excluiFerias(longas);
    committedOnly();
    EXPECT_EQ(count(QStringLiteral("select count(*) from P_FERIAS")), 2);
    EXPECT_EQ(count(QStringLiteral("select count(*) from P_FERIAS where DFI = '2022-06-01'")), 1);
}
