#include "payroll/PppRecords.h"
#include "platform/db/Dataset.h"
#include "tests/payroll/payroll_fixture.h"

using namespace kx::payroll;

TEST(PppFunctionTest, NameOrNameWithItsCode)
{
    const struct
    {
        const char *digitado;
        bool altera;
        const char *funcao;
        bool registra;
    } casos[] = {
        {"MOTORISTA", true, "MOTORISTA", true},
        {"  MOTORISTA  ", true, "MOTORISTA", true},
        {"MOTORISTA 782510", true, "MOTORISTA", false},
        {"1234567", true, "", false},
        {"A", true, "A", true},
        {"7", true, "", false},
        {"", false, "", false},
        {"   ", false, "", false},
    };
    for (const auto &c : casos) {
        const FuncaoDigitada f = funcaoDigitada(QString::fromUtf8(c.digitado));
        EXPECT_EQ(f.altera, c.altera) << c.digitado;
        EXPECT_EQ(f.funcao, QString::fromUtf8(c.funcao)) << c.digitado;
        EXPECT_EQ(f.registra, c.registra) << c.digitado;
    }
}

class PppRecordsTest : public PayrollTest
{
protected:
    void SetUp() override
    {
        PayrollTest::SetUp();
        employee(Employee, "JOSE", QDate(2021, 5, 10));
        exec(QStringLiteral("update P_FOLHA set CARGO = 'PADEIRO', CBO = '848305', FUNCAO = 'FORNEIRO', AGNO = '4' "
                            "where MAT = :p0"),
             {Employee});
        openOn(dm->PS_Folha, QStringLiteral("MAT"), Employee);
        abrePpp(*dm);
    }
};

TEST_F(PppRecordsTest, FirstPeriodFromTheAdmissionLaterOnesToday)
{
    const QDate hoje(2024, 3, 5);
    dm->PS_Atribuicao->append();
    novaAtribuicao(*dm, hoje);
    EXPECT_EQ(dm->PS_Atribuicao->field("PERIODOI")->asDate(), QDate(2021, 5, 10));
    EXPECT_TRUE(dm->PS_Atribuicao->field("PERIODOF")->isNull());
    EXPECT_EQ(dm->PS_Atribuicao->value("CARGO").toString(), "PADEIRO");
    EXPECT_EQ(dm->PS_Atribuicao->value("CBO").toString(), "848305");
    EXPECT_EQ(dm->PS_Atribuicao->value("GFIP").toString(), "4");
    EXPECT_EQ(dm->PS_Atribuicao->value("SETOR").toString(), "") << "no input with a service taker";
    dm->PS_Atribuicao->post();

    dm->PS_Atribuicao->append();
    novaAtribuicao(*dm, hoje);
    EXPECT_EQ(dm->PS_Atribuicao->field("PERIODOI")->asDate(), hoje);
    EXPECT_EQ(dm->PS_Atribuicao->field("PERIODOF")->asDate(), hoje);
    dm->PS_Atribuicao->cancel();

    // a dismissed employee's period ends at the termination
    exec(QStringLiteral("update P_FOLHA set DEMISSAO = '2024-02-20' where MAT = :p0"), {Employee});
    dm->PS_Folha->refresh();
    dm->PS_Atribuicao->first();
    dm->PS_Atribuicao->edit();
    alteraAtribuicao(*dm);
    EXPECT_EQ(dm->PS_Atribuicao->field("PERIODOF")->asDate(), QDate(2024, 2, 20));
    dm->PS_Atribuicao->cancel();
}

TEST_F(PppRecordsTest, ExposureExamAndAgentDefaults)
{
    const QDate hoje(2024, 3, 5);
    exec(QStringLiteral("insert into P_AGENTES (DESCRICAO, GRUPO, INTENS_CONC) values ('RUIDO', 'FISICO', '')"));
    exec(QStringLiteral("insert into P_AGENTES (DESCRICAO, GRUPO, INTENS_CONC) values ('BENZENO', 'QUIMICO', "
                        "'Concentração')"));
    abrePpp(*dm);
    dm->PS_Exposicao->append();
    novaExposicao(*dm, hoje);
    EXPECT_EQ(dm->PS_Exposicao->value("CA_EPI").toString(), "NA");
    EXPECT_EQ(dm->PS_Exposicao->value("PE_EPC").toString(), "N");
    agenteEscolhido(*dm, QStringLiteral("RUIDO"));
    EXPECT_EQ(dm->PS_Exposicao->value("TIPO").toString().trimmed(), "FISICO");
    EXPECT_EQ(dm->PS_Exposicao->value("INTENS_CONC").toString(), "NA");
    agenteEscolhido(*dm, QStringLiteral("BENZENO"));
    EXPECT_EQ(dm->PS_Exposicao->value("INTENS_CONC").toString(), "Concentração");
    dm->PS_Exposicao->cancel();

    // the first exam is the admission's; later ones leave the type empty
    dm->PS_Exames->append();
    novoExame(*dm, hoje);
    EXPECT_EQ(dm->PS_Exames->value("TIPOEXAME").toString(), "A");
    EXPECT_EQ(dm->PS_Exames->value("RESULTADO").toString(), "N");
    dm->PS_Exames->setValue("NATUREZA", QStringLiteral("CLINICO"));
    dm->PS_Exames->setValue("COD_EXAME", QStringLiteral("AAAAAAAA123456789"));
    dm->PS_Exames->post();
    dm->PS_Exames->append();
    novoExame(*dm, hoje);
    EXPECT_TRUE(dm->PS_Exames->field("TIPOEXAME")->isNull());
    dm->PS_Exames->cancel();
}

TEST_F(PppRecordsTest, FunctionTypedIsStoredAndRegistered)
{
    gravaFuncao(*dm, QStringLiteral("MOTORISTA"));
    dm->Tran_Main->commitRetaining();
    EXPECT_EQ(scalar(QStringLiteral("select FUNCAO from P_FOLHA where MAT = :p0"), {Employee}).toString().trimmed(),
              "MOTORISTA");
    EXPECT_EQ(count(QStringLiteral("select count(*) from P_FUNCAO where FUNCAO = 'MOTORISTA'")), 1);
    gravaFuncao(*dm, QStringLiteral("MOTORISTA"));
    dm->Tran_Main->commitRetaining();
    EXPECT_EQ(count(QStringLiteral("select count(*) from P_FUNCAO")), 1) << "found, not added twice";

    gravaFuncao(*dm, QStringLiteral("VIGIA 517330"));
    dm->Tran_Main->commitRetaining();
    EXPECT_EQ(scalar(QStringLiteral("select FUNCAO from P_FOLHA where MAT = :p0"), {Employee}).toString().trimmed(),
              "VIGIA");
    EXPECT_EQ(count(QStringLiteral("select count(*) from P_FUNCAO")), 1);
}
