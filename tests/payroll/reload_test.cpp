#include "payroll/EmployeeReload.h"
#include "platform/db/Dataset.h"
#include "tests/payroll/payroll_fixture.h"

#include <QHash>

using namespace kx::payroll;

namespace {

// Items: 001 salary (SM), 002 hourly salary (SH), 101 earning, 501 INSS,
// 601 deduction, 441 informative earning.
BuscaItem items()
{
    static const QHash<QString, ItemFolha> table = {
        {"001", {"R", "SM", false}}, {"002", {"R", "SH", false}}, {"101", {"R", "OR", false}},
        {"501", {"D", "IN", false}}, {"551", {"D", "IR", false}}, {"601", {"D", "OD", false}},
        {"441", {"R", "OR", true}}};
    return [](const QString &codch) -> std::optional<ItemFolha> {
        const auto it = table.constFind(codch);
        return it == table.cend() ? std::nullopt : std::optional<ItemFolha>(*it);
    };
}

} // namespace

TEST(MonthTotalsTest, TotalsAndNetGroups)
{
    const std::vector<LinhaResultado> lines = {
        {"001", "M", 2000.00}, {"101", "P", 300.00},  {"501", "M", 180.00},  {"551", "M", 20.00},
        {"601", "F", 50.00},   {"001", "F", 1000.00}, {"101", "A", 400.00},  {"601", "A", 40.00},
        {"101", "Q", 10.00},   {"441", "M", 160.00},  {"999", "M", 77.00},   {"101", "M", 0.0},
        {"601", "M", -5.00},   {"001", "R", 900.00},  {"501", "T", 30.00},   {"001", " ", 1.00},
    };
    const TotaisMes t = totaisDoMes(lines, items());
    EXPECT_DOUBLE_EQ(t.vTotProv, 2000 + 300 + 1000 + 10 + 900 + 1);
    EXPECT_DOUBLE_EQ(t.vTotDesc, 180 + 20 + 50 + 40 + 30);
    EXPECT_DOUBLE_EQ(t.vTotInssIr, 180 + 20 + 30);
    EXPECT_DOUBLE_EQ(t.vLiquido, t.vTotProv - t.vTotDesc);
    EXPECT_DOUBLE_EQ(t.vProvMenosInssIr, t.vTotProv - t.vTotInssIr);
    const QString expected[GruposLiquido] = {"2.100,00", "950,00", "900,00", "-30,00", "0,00", "0,00"};
    for (int g = 0; g < GruposLiquido; ++g)
        EXPECT_EQ(textoLiquido(t.liquido(g)), expected[g]) << g;
}

TEST(MonthTotalsTest, NoLinesGiveZeros)
{
    const TotaisMes t = totaisDoMes({}, items());
    EXPECT_EQ(t.vTotProv + t.vTotDesc + t.vTotInssIr + t.vLiquido + t.vProvMenosInssIr, 0.0);
    EXPECT_EQ(textoLiquido(t.liquido(0)), "0,00");
}

TEST(MonthSalaryTest, SalaryOfTheMonth)
{
    const struct
    {
        const char *name;
        std::vector<Entrada> inputs;
        Empregado employee;
        std::optional<PisoSalarial> floor;
        double salario, salarioMes, bases;
    } cases[] = {
        {"quantity of the salary input", {{"001", 1412.0}, {"101", 50.0}}, {"", 0}, std::nullopt, 1412, 1412, 1412},
        {"hourly floor without hours", {{"002", 1.0}}, {"01", 0}, PisoSalarial{"H", 8.50}, 8.50 * 220, 8.50 * 220, 0},
        {"hourly floor with hours", {{"002", 1.0}}, {"01", 180}, PisoSalarial{"H", 10.0}, 1800, 1800, 0},
        {"monthly floor", {{"001", 1000.0}}, {"01", 0}, PisoSalarial{"M", 1650.0}, 1650, 1650, 1650},
        {"floor without value", {{"001", 1000.0}}, {"01", 0}, PisoSalarial{"M", 0}, 1000, 1000, 1000},
        {"floor code, no union", {{"001", 1000.0}}, {"01", 0}, std::nullopt, 1000, 1000, 1000},
        {"no salary input: the last input", {{"101", 50.0}, {"601", 70.0}}, {"", 0}, std::nullopt, 70, 0, 70},
        {"salary input not positive", {{"001", 0.0}, {"101", -1.0}}, {"", 0}, std::nullopt, 0, 0, 0},
    };
    for (const auto &c : cases) {
        const SalarioMes s = salarioDoMes(c.inputs, items(), c.employee, c.floor);
        EXPECT_DOUBLE_EQ(s.vSalario, c.salario) << c.name;
        EXPECT_DOUBLE_EQ(s.vSalarioMes, c.salarioMes) << c.name;
        EXPECT_DOUBLE_EQ(s.vBaseAcmhe, c.bases) << c.name;
        EXPECT_DOUBLE_EQ(s.vBaseSban, c.bases) << c.name;
        EXPECT_DOUBLE_EQ(s.vBaseSbsi, c.bases) << c.name;
    }
}

class ReloadTest : public PayrollTest
{
protected:
    void SetUp() override
    {
        PayrollTest::SetUp();
        insertItem("001", "SALARIO", "SAL", "R", "SM");
        insertItem("101", "GRATIFICACAO", "GRAT", "R", "OR");
        insertItem("501", "INSS", "INSS", "D", "IN");
        insertItem("441", "FGTS DEPOSITO", "FGTS DP", "R", "OR", ", VERBAS_INFO", ", 'S'");
        exec(QStringLiteral("insert into P_TOMADOR (COD_EMP, COD_TOMADOR, RAZAO_SOCIAL) values (7, 'OBRA1', 'OBRA')"));
        exec(QStringLiteral("insert into O_SIND (CDSIND, NOMESIND) values ('01', 'COMERCIARIOS')"));
        exec(QStringLiteral("insert into O_SIND (CDSIND, NOMESIND) values ('02', 'PADEIROS')"));
        exec(QStringLiteral("insert into O_PISO (CDSIND, CDPISO, DESCR, VALOR, TIPOPG) values ('01', '01', 'BALCAO', "
                            "1650, 'M')"));
        exec(QStringLiteral("insert into O_PISO (CDSIND, CDPISO, DESCR, VALOR, TIPOPG) values ('01', '02', 'HORISTA', "
                            "9.5, 'H')"));
        employee("00012", "FABIO", QDate(2021, 5, 10));
        auto mov = [&](int id, const char *date, const char *codch, double qtd, const QVariant &tomador) {
            exec(QStringLiteral("insert into P_MOVIMENTACAO (COD_ID, COD_EMP, MAT, DATAM, CODCH, QTD, COD_TOMADOR) "
                                "values (:p0, 7, '00012', :p1, :p2, :p3, :p4)"),
                 {id, QString::fromLatin1(date), QString::fromLatin1(codch), qtd, tomador});
        };
        mov(1, "2024-03-31", "001", 2000, QStringLiteral("OBRA1"));
        mov(2, "2024-03-31", "101", 100, QVariant(QMetaType(QMetaType::QString)));
        mov(3, "2024-02-29", "001", 1900, QStringLiteral("OBRA1"));
        auto prov = [&](int id, const char *date, const char *codch, double valor, const char *tipo) {
            exec(QStringLiteral("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, DATAP, CODCH, VALOR, TIPO) "
                                "values (:p0, 7, '00012', :p1, :p2, :p3, :p4)"),
                 {id, QString::fromLatin1(date), QString::fromLatin1(codch), valor, QString::fromLatin1(tipo)});
        };
        prov(1, "2024-03-31", "001", 2000, "M");
        prov(2, "2024-03-31", "501", 160, "M");
        prov(3, "2024-03-31", "441", 160, "M");
        prov(4, "2024-02-29", "101", 500, "T");
        prov(5, "2024-02-29", "001", 1900, "M");
        dm->PS_Tomador->open();
        dm->PS_Ptrd->open();
        dm->OS_Sind->open();
        openOn(dm->PS_Folha, QStringLiteral("MAT"), QStringLiteral("00012"));
    }

    Recarga reload(bool previous = false)
    {
        PeriodoRecarga p;
        p.iniMes = QDate(2024, 3, 1);
        p.fimMes = QDate(2024, 3, 31);
        p.rescisaoAnterior = previous;
        return recarregaEmpregado(*dm, p);
    }
};

TEST_F(ReloadTest, ReloadReadsTheMonthAndWritesNothing)
{
    const Recarga r = reload();
    EXPECT_EQ(dm->PS_Mov->recordCount(), 2);
    EXPECT_EQ(dm->PS_Prov->recordCount(), 3);
    EXPECT_DOUBLE_EQ(r.totais.vTotProv, 2000);
    EXPECT_DOUBLE_EQ(r.totais.vTotDesc, 160);
    EXPECT_DOUBLE_EQ(r.totais.vTotInssIr, 160);
    EXPECT_EQ(textoLiquido(r.totais.liquido(0)), "1.840,00");
    EXPECT_DOUBLE_EQ(r.salario.vSalario, 2000);
    EXPECT_DOUBLE_EQ(r.salario.vSalarioMes, 2000);
    // The input without a service taker stays as it was, and nothing waits to be committed.
    dm->Tran_Main->rollback();
    dm->Tran_Main->start();
    EXPECT_TRUE(scalar(QStringLiteral("select COD_TOMADOR from P_MOVIMENTACAO where COD_ID = 2")).isNull());
}

TEST_F(ReloadTest, PreviousComplementaryTerminationShows)
{
    const Recarga r = reload(true);
    EXPECT_EQ(dm->PS_Prov->recordCount(), 4);
    EXPECT_EQ(textoLiquido(r.totais.liquido(3)), "500,00");
    EXPECT_DOUBLE_EQ(r.totais.vTotProv, 2500);
}

TEST_F(ReloadTest, UnionFloorCaptionsAndSalary)
{
    exec(QStringLiteral("update P_FOLHA set CDSIND = '01', CDPISO = '02', MSIND = 'S' where MAT = '00012'"));
    dm->PS_Folha->refresh();
    Recarga r = reload();
    EXPECT_DOUBLE_EQ(r.salario.vSalario, 9.5 * 220);
    EXPECT_DOUBLE_EQ(r.salario.vBaseAcmhe, 0);
    EXPECT_TRUE(r.label78Visivel);
    EXPECT_EQ(r.label78, "COMERCIARIOS => 02 - HORISTA -         9,50 p/ H");

    exec(QStringLiteral("update P_FOLHA set CDSIND = NULL, CDPISO = NULL, MSIND = 'N' where MAT = '00012'"));
    dm->PS_Folha->refresh();
    r = reload();
    EXPECT_FALSE(r.label78Visivel);
    EXPECT_TRUE(r.label76.isEmpty());
    EXPECT_TRUE(r.label78.isEmpty());
}
