#include "payroll/PayrollSteps.h"
#include "platform/db/Dataset.h"
#include "tests/payroll/pass_bench.h"
#include "tests/payroll/payroll_fixture.h"

using namespace kx::payroll;

namespace {

// The run of the personnel form with the calculation steps, its tax
// routines recording their calls on the employee's bases.
class PayrollStepsTest : public PayrollTest
{
protected:
    void SetUp() override
    {
        PayrollTest::SetUp();
        employee(QStringLiteral("00012"), QStringLiteral("JOSÉ DA SILVA"), QDate(2020, 2, 1));
        employee(QStringLiteral("00013"), QStringLiteral("MARIA SOUZA"), QDate(2024, 3, 11));
        exec(QStringLiteral("update P_FOLHA set CAT = 101"));
        insertItem("001", "SALARIO MENSAL", "SALARIO", "R", "SM", ", UN, INSS, IR, FGTS, SAL", ", 'V', 'S', 'S', 'S', 'S'");
        insertItem("080", "ADIANTAMENTO", "ADIANT", "R", "AD", ", UN", ", 'V'");
        insertItem("110", "HORAS EXTRAS 50%", "HE50", "R", "HE", ", UN, PERC, INSS, ACMHE", ", '4', 50, 'S', 'N'");
        insertItem("050", "GRATIFICACAO", "GRATIF", "R", "GR", ", UN, INSS, ACMHE", ", 'V', 'S', 'S'");
        insertItem("314", "LICENCA REMUNERADA", "LICENCA", "R", "LR", ", UN, INSS", ", 'V', 'S'");
        insertItem("590", "DESC. ADIANTAMENTO", "DESCAD", "D", "DA", ", UN", ", 'V'");
        dm->PS_Ptrd->open();
        dm->TS_Caf->open();
        kx::data::reabre(dm->PS_Folha, {QStringLiteral("select * from P_FOLHA where cod_emp = 7 order by MAT"), {}});
        p.cp = QStringLiteral("03/2024");
        p.pgtoMensal = QStringLiteral("05/04/2024");
        p.tipo = 0;
        p.modo = 0;
        impostos.e = &e;
    }

    void entrada(const char *mat, const char *codch, double qtd)
    {
        exec(QStringLiteral("insert into P_MOVIMENTACAO (COD_ID, COD_EMP, MAT, CODCH, QTD, DATAM) values "
                            "(gen_id(GEN_P_MOVIMENTACAO, 1), 7, :p0, :p1, :p2, '2024-03-10')"),
             {QLatin1String(mat), QLatin1String(codch), qtd});
    }

    QString linhas()
    {
        return scalar("select list(MAT || TIPO || CODCH || '=' || cast(VALOR as numeric(15,2)) || '/' || coalesce(trim(REFERENCIA), ''), ' ') "
                      "from (select * from P_PROVENTOS order by MAT, TIPO, CODCH, VALOR)")
            .toString();
    }

    QVector<FalhaEmpregado> roda(RotinasImpostos *comImpostos)
    {
        PassosFolha passos(comImpostos);
        ExecucaoFolha x(*dm, e, passos, [this](const QString &, const QString &, QString &valor) {
            if (!respostas.isEmpty())
                valor = respostas.takeFirst();
            return true;
        });
        auto falhas = x.executa(p, {});
        indisponivel = x.indisponivel();
        return falhas;
    }

    EstadoCalculo e;
    Bancada::Impostos impostos;
    ParametrosExecucao p;
    QStringList respostas;
    bool indisponivel = false;
};

} // namespace

TEST_F(PayrollStepsTest, MonthlyRunValuesEveryEmployeesInputs)
{
    entrada("00012", "001", 2200);
    entrada("00012", "110", 2.30);
    entrada("00012", "050", 440);
    entrada("00013", "001", 3000);
    exec(QStringLiteral("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, CODCH, VALOR, DATAP, TIPO) values "
                        "(gen_id(GEN_P_PROVENTOS, 1), 7, '00012', '080', 800, '2024-03-31', 'A')"));
    ASSERT_TRUE(roda(&impostos).isEmpty());
    committedOnly();
    // overtime on 2200 + 440: 12,00 an hour, 2h30 at 50 %; the advance paid is discounted
    EXPECT_EQ(linhas(), "00012A080=800.00/ 00012M001=2200.00/30 d 00012M050=440.00/ 00012M110=45.00/2,3 "
                        "00012M590=800.00/ 00013M001=2100.00/21 d");
    // the order of evaluation stays on the inputs
    EXPECT_EQ(scalar("select list(CODCH || ACMHE, ' ') from (select * from P_MOVIMENTACAO where MAT = '00012' "
                     "order by CODCH)")
                  .toString(),
              "001V 050S 110N");
    EXPECT_EQ(impostos.chamadas.filter(QStringLiteral("cal_inss")).size(), 2);
}

TEST_F(PayrollStepsTest, AdvanceOfEveryEmployeeAndATerminationWithItsThirteenthAndVacation)
{
    entrada("00012", "001", 1234.56);
    entrada("00013", "001", 3000);
    p.tipo = 4;
    p.percAdiantamento = QStringLiteral("40");
    p.arredondamentoAdiantamento = 0;
    respostas = {QStringLiteral("15/03/2024")};
    ASSERT_TRUE(roda(nullptr).isEmpty());
    EXPECT_FALSE(indisponivel);
    // admitted on the 11th: 21 days of 3000, 40 %
    EXPECT_EQ(linhas(), "00012A080=494.00/40% 00013A080=840.00/40%");

    // a termination on the 26th: the month, its 13th and its vacation
    insertItem("301", "13 SALARIO RESCISAO", "13RESC", "R", "R3", ", UN, INSS", ", 'V', 'S'");
    insertItem("302", "FERIAS INDENIZADAS", "FERIND", "R", "FI", ", UN", ", 'V'");
    insertItem("303", "1/3 FERIAS INDENIZADAS", "TERCOI", "R", "F2", ", UN", ", 'V'");
    exec(QStringLiteral("update P_FOLHA set DEMISSAO = '2024-03-26', CAUSA = '11' where MAT = '00013'"));
    kx::data::reabre(dm->PS_Folha, {QStringLiteral("select * from P_FOLHA where cod_emp = 7 order by MAT"), {}});
    ASSERT_TRUE(dm->PS_Folha->locate(QStringLiteral("MAT"), QStringLiteral("00013")));
    p.tipo = 1;
    p.pgtoRescisao = QStringLiteral("05/04/2024");
    ASSERT_TRUE(roda(nullptr).isEmpty());
    EXPECT_FALSE(indisponivel);
    committedOnly();
    // admitted on 11/03 and dismissed on 26/03: 16 days of 3000, and one
    // twelfth of 13th and of vacation
    EXPECT_EQ(scalar("select list(TIPO || CODCH || '=' || cast(VALOR as numeric(15,2)) || '/' || "
                     "coalesce(trim(REFERENCIA), ''), ' ') from (select * from P_PROVENTOS where MAT = '00013' "
                     "and TIPO = 'R' and CODCH in ('001', '301', '302', '303') order by CODCH)")
                  .toString()
                  .toStdString(),
              "R001=1600.00/16 d R301=250.00/1/12 R302=250.00/1/12 R303=83.33/1/3");
}

TEST_F(PayrollStepsTest, PreviousMonthsLeaveLineIsCarried)
{
    entrada("00012", "001", 3000);
    exec(QStringLiteral("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, CODCH, VALOR, DATAP, TIPO, REFERENCIA) values "
                        "(gen_id(GEN_P_PROVENTOS, 1), 7, '00012', '314', 300, '2024-02-29', ' ', '3 d')"));
    p.modo = 2;
    ASSERT_TRUE(roda(&impostos).isEmpty());
    committedOnly();
    EXPECT_EQ(linhas(), "00012 314=300.00/3 d 00012M001=3000.00/30 d 00012M314=300.00/3 d");
}
