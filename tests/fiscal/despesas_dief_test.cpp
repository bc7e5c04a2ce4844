// The expense and tax figures of the state declaration: the expense record
// of the month and the month before, the payroll by category, the DARF codes
// of a regime and the municipal service tax.

#include "fiscal/DespesasDief.h"
#include "tests/fiscal/fiscal_fixture.h"

using namespace kx::fiscal;

TEST(DatasDief, MonthEndAndThePreviousMonth)
{
    const DatasDief d = DatasDief::de(QDate(2024, 3, 1));
    EXPECT_EQ(d.fimMes, QDate(2024, 3, 31));
    EXPECT_EQ(d.inicioAnterior, QDate(2024, 2, 1));
    EXPECT_EQ(d.fimAnterior, QDate(2024, 2, 29));
    const DatasDief jan = DatasDief::de(QDate(2024, 1, 1));
    EXPECT_EQ(jan.inicioAnterior, QDate(2023, 12, 1));
    EXPECT_EQ(jan.fimAnterior, QDate(2023, 12, 31));
}

TEST(DespesasMes, TheLastPositiveValueWinsAndTheMonthBeforeFillsTheZeros)
{
    DespesasMes um, dois, zero;
    um.AGUA = 50;
    dois.AGUA = 70;
    DespesasMes d;
    aplicaMes(d, {um, dois});
    EXPECT_DOUBLE_EQ(d.AGUA, 70);
    d = {};
    aplicaMes(d, {um, zero});
    EXPECT_DOUBLE_EQ(d.AGUA, 50);

    DespesasMes anterior, outro;
    anterior.AGUA = 40;
    anterior.LUZ = 12;
    outro.LUZ = 99; // LUZ is no longer 0 when this row comes
    d = {};
    d.FONE = 8;
    aplicaAnterior(d, {anterior, outro});
    EXPECT_DOUBLE_EQ(d.AGUA, 40);
    EXPECT_DOUBLE_EQ(d.LUZ, 12);
    EXPECT_DOUBLE_EQ(d.FONE, 8);
}

TEST(SomaFolha, ContributorsAreOwnersPayTheRestIsThePayrollAdvancesAreLeftOut)
{
    const SomaFolha s = somaFolha({
        {722, "M", "R", 3000.0},
        {101, "M", "R", 1500.0},
        {101, "A", "R", 600.0}, // advance
        {722, "1", "R", 100.0}, // weekly advance
        {101, "", "R", 70.0},   // blank type
        {101, "M", "D", 200.0}, // a discount
        {701, "P", "R", 500.0},
        {779, "P", "R", 1.0},
        {780, "M", "R", 10.0},  // neither employee nor contributor: payroll
        {700, "M", "R", 20.0},
    });
    EXPECT_DOUBLE_EQ(s.proLabore, 3501.0);
    EXPECT_DOUBLE_EQ(s.folha, 1530.0);
}

TEST(IssDoMes, TheCompanyRateOrFivePerCent)
{
    EXPECT_DOUBLE_EQ(issDoMes(1000.0, 2.0), 20.0);
    EXPECT_DOUBLE_EQ(issDoMes(1000.0, QVariant()), 50.0);
    EXPECT_DOUBLE_EQ(issDoMes(1000.0, 0.0), 50.0);
    EXPECT_DOUBLE_EQ(issDoMes(0.0, 2.0), 0.0);
}

class DespesasTest : public FiscalTest
{
protected:
    void acm(const QDate &data, const QVariantMap &valores)
    {
        QStringList cols{"COD_EMP", "DATAA"}, params{":p0", ":p1"};
        QVariantList vals{Company, QDateTime(data, QTime(0, 0))};
        for (auto it = valores.cbegin(); it != valores.cend(); ++it) {
            cols << it.key();
            params << QStringLiteral(":p%1").arg(vals.size());
            vals << it.value();
        }
        exec(QStringLiteral("insert into O_ACM_MES (%1) values (%2)").arg(cols.join(','), params.join(',')), vals);
    }

    void trabalhador(const QString &mat, int cat, const QDate &admissao, const QDate &demissao = {})
    {
        exec("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, ADMISSAO, DEMISSAO, CAT) values (:p0, :p1, 'X', :p2, :p3, :p4)",
             {Company, mat, QDateTime(admissao, QTime(0, 0)),
              demissao.isValid() ? QVariant(QDateTime(demissao, QTime(0, 0))) : QVariant(), cat});
    }

    void provento(const QString &mat, const QString &codch, const QString &tipo, double valor, const QDate &data)
    {
        exec("insert into P_PROVENTOS (COD_EMP, MAT, CODCH, VALOR, COD_ID, DATAP, TIPO) "
             "values (:p0, :p1, :p2, :p3, gen_id(GEN_P_PROVENTOS, 1), :p4, :p5)",
             {Company, mat, codch, valor, QDateTime(data, QTime(10, 30)), tipo});
    }

    const DatasDief marco = DatasDief::de(QDate(2024, 3, 1));
};

TEST_F(DespesasTest, ExpensesOfTheMonthOrOfTheMonthBeforeAreWrittenOnClosing)
{
    acm(QDate(2024, 3, 5), {{"AGUA", 50.0}, {"LUZ", 80.0}});
    acm(QDate(2024, 3, 20), {{"AGUA", 70.0}, {"LUZ", 0.0}});
    acm(QDate(2024, 2, 29), {{"FONE", 40.0}, {"AGUA", 1.0}});
    DespesasDief dief(*dm);
    QDateTime linha;
    DespesasMes lidos;
    const DespesasMes d = dief.despesas(Company, marco, &linha, &lidos);
    EXPECT_DOUBLE_EQ(d.AGUA, 70);
    EXPECT_DOUBLE_EQ(d.LUZ, 80);
    EXPECT_DOUBLE_EQ(d.FONE, 40);
    EXPECT_EQ(linha, QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    EXPECT_DOUBLE_EQ(lidos.AGUA, 50);
    EXPECT_DOUBLE_EQ(lidos.FONE, 0);

    dief.grava(Company, linha, lidos, d);
    onlyCommitted();
    EXPECT_DOUBLE_EQ(scalar("select FONE from O_ACM_MES where COD_EMP = :p0 and DATAA = '2024-03-05'", {Company}).toDouble(), 40);
    EXPECT_DOUBLE_EQ(scalar("select AGUA from O_ACM_MES where COD_EMP = :p0 and DATAA = '2024-03-05'", {Company}).toDouble(), 70);
    // The later row of the month is left as it was.
    EXPECT_DOUBLE_EQ(scalar("select LUZ from O_ACM_MES where COD_EMP = :p0 and DATAA = '2024-03-20'", {Company}).toDouble(), 0);
}

// Another desk types the month's water and rent while the declaration is
// open: closing it carries the month before's figures only into the
// columns still as they were read, so the other desk's values stay.
TEST_F(DespesasTest, ClosingKeepsWhatAnotherDeskTypedMeanwhile)
{
    if (!FirebirdServer::available())
        GTEST_SKIP() << "no Firebird server package";
    acm(QDate(2024, 3, 31), {{"FONE", 10.0}});
    acm(QDate(2024, 2, 29), {{"AGUA", 40.0}, {"LUZ", 12.0}, {"ALUGUEL", 900.0}});
    FirebirdServer server;
    QString path;
    ASSERT_TRUE(noServidor(server, path));
    auto a = mesa(server, path);
    auto b = mesa(server, path);

    DespesasDief dief(*a);
    QDateTime linha;
    DespesasMes lidos;
    const DespesasMes d = dief.despesas(Company, marco, &linha, &lidos);
    EXPECT_DOUBLE_EQ(d.AGUA, 40);
    a->Tran_Main->commitRetaining();

    Query outra(b->DB_Main, b->Tran_Main);
    outra.setSql("update O_ACM_MES set AGUA = 55, ALUGUEL = 300 where COD_EMP = 7 and DATAA = '2024-03-31'");
    outra.exec();
    b->Tran_Main->commitRetaining();

    dief.grava(Company, linha, lidos, d);
    Query q(b->DB_Main, b->Tran_Main);
    q.setSql("select AGUA, LUZ, FONE, ALUGUEL from O_ACM_MES where COD_EMP = 7 and DATAA = '2024-03-31'");
    q.open();
    EXPECT_EQ((QList<double>{q.value(0).toDouble(), q.value(1).toDouble(), q.value(2).toDouble(),
                             q.value(3).toDouble()}),
              (QList<double>{55, 12, 10, 300}));
}

TEST_F(DespesasTest, MonthsWithoutAnExpenseRowGetOneOnTheirLastDay)
{
    DespesasDief dief(*dm);
    QDateTime linha;
    const DespesasMes d = dief.despesas(Company, marco, &linha);
    EXPECT_DOUBLE_EQ(d.AGUA + d.LUZ + d.FONE + d.ALUGUEL + d.ESTOQUE, 0);
    EXPECT_EQ(linha, QDateTime(QDate(2024, 3, 31), QTime(0, 0)));
    onlyCommitted();
    EXPECT_EQ(scalar("select list(extract(day from DATAA) || '/' || extract(month from DATAA), ',') from "
                     "(select DATAA from O_ACM_MES where COD_EMP = :p0 order by DATAA)",
                     {Company})
                  .toString(),
              "29/2,31/3");
}

TEST_F(DespesasTest, PayrollByCategoryOfTheWorkersOfTheMonth)
{
    exec("insert into P_PTRD (CODCH, RD) values ('100', 'R')");
    exec("insert into P_PTRD (CODCH, RD) values ('900', 'D')");
    trabalhador("00101", 722, QDate(2020, 1, 1));
    trabalhador("00102", 101, QDate(2020, 1, 1));
    trabalhador("00103", 101, QDate(2020, 1, 1), QDate(2024, 3, 10)); // dismissed on the 10th: in
    trabalhador("00104", 101, QDate(2020, 1, 1), QDate(2024, 2, 20)); // dismissed before: out
    trabalhador("00105", 101, QDate(2024, 4, 1));                     // admitted after: out
    provento("00101", "100", "P", 3000.0, QDate(2024, 3, 31));
    provento("00102", "100", "M", 1500.0, QDate(2024, 3, 31));
    provento("00102", "100", "A", 600.0, QDate(2024, 3, 15));
    provento("00102", "900", "M", 90.0, QDate(2024, 3, 31));
    provento("00102", "777", "M", 80.0, QDate(2024, 3, 31)); // item not in the table
    provento("00102", "100", "M", 1400.0, QDate(2024, 2, 29)); // another month
    provento("00103", "100", "R", 700.0, QDate(2024, 3, 10));
    provento("00104", "100", "M", 500.0, QDate(2024, 3, 31));
    provento("00105", "100", "M", 400.0, QDate(2024, 3, 31));

    const SomaFolha s = DespesasDief(*dm).folha(Company, marco);
    EXPECT_DOUBLE_EQ(s.proLabore, 3000.0);
    EXPECT_DOUBLE_EQ(s.folha, 2200.0);
}

TEST_F(DespesasTest, DarfCodesOfTheRegimeAndTheCommonOnes)
{
    for (const char *linha : {"('1001', 'P')", "('1002', 'X')", "('1003', 'Y')", "('1004', 'R')"})
        exec(QStringLiteral("insert into T_CRDARF (COD_DARF, COD_TRIB) values %1").arg(linha));
    EXPECT_EQ(codigosDarf(dm->DB_Main, dm->Tran_Main, "P"), QStringList({"1001", "1002"}));
    EXPECT_EQ(codigosDarf(dm->DB_Main, dm->Tran_Main, "R"), QStringList({"1002", "1004"}));
    EXPECT_EQ(codigosDarf(dm->DB_Main, dm->Tran_Main, "Y"), QStringList({"1003"}));
}

TEST_F(DespesasTest, ServiceTaxOnTheInvoicesProvidedInTheMonth)
{
    auto nota = [&](const QDateTime &data, double bc, const QVariant &tomPre) {
        exec("insert into O_SERVICO (ID_SERVICO, COD_EMP, DATA, VALORBC, TOM_PRE) "
             "values (gen_id(GEN_O_SERVICO, 1), :p0, :p1, :p2, :p3)",
             {Company, data, bc, tomPre});
    };
    nota(QDateTime(QDate(2024, 3, 4), QTime(0, 0)), 600.0, "P");
    nota(QDateTime(QDate(2024, 3, 31), QTime(16, 0)), 400.0, QVariant()); // late on the last day
    nota(QDateTime(QDate(2024, 3, 8), QTime(0, 0)), 900.0, "T");        // taken: out
    nota(QDateTime(QDate(2024, 4, 1), QTime(0, 0)), 900.0, "P");        // next month: out
    DespesasDief dief(*dm);
    EmpresaDief e{Company, "P", "S", 2.0};
    EXPECT_DOUBLE_EQ(dief.municipais(e, marco), 20.0);
    e.ALISS = QVariant();
    EXPECT_DOUBLE_EQ(dief.municipais(e, marco), 50.0);
    e.MISS = "N";
    EXPECT_DOUBLE_EQ(dief.municipais(e, marco), 0.0);
}
