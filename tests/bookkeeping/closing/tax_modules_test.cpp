#include "tests/taxes/gps_fixture.h"

#include "bookkeeping/closing/IntegrationRun.h"
#include "bookkeeping/closing/TaxSource.h"

using kx::integration::IntegrationRequest;
using kx::integration::IntegrationRun;

// The taxes department on the tax modules themselves: the social-security
// slip computed by the GPS service for the working company, which commits
// its own work while the month is imported; the PIS on the payroll by the
// DARF service, and an ICMS payer without documents in the month.
class TaxModulesTest : public GpsTest
{
protected:
    void SetUp() override
    {
        GpsTest::SetUp();
        openOn(dm->OS_Empresas, QStringLiteral("COD_EMP"), Empresa);
        exec(QStringLiteral("update O_EMPRESA set MICMS = 'S' where COD_EMP = :p0"), {Empresa});
        exec(QStringLiteral("update P_PTRD set RD = 'R' where CODCH = '001'"));
        exec(QStringLiteral("insert into T_CRDARF (COD_DARF, DESCRICAO, COD_TRIB, AL_SER) "
                            "values ('8301', 'PIS S/ FOLHA', 'R', 1)"));
        exec(QStringLiteral("insert into T_CRDARF (COD_DARF, DESCRICAO, COD_TRIB, AL_SER) "
                            "values ('8302', 'PIS S/ FOLHA', 'P', 1)")); // another regime
        const struct { const char *code, *text, *descricao, *debit, *credit; } taxes[] = {
            {"001", "INSS A RECOLHER", "INSS", "3.3.1.01.0001", "2.1.2.01.0001"},
            {"002", "FGTS A RECOLHER", "FGTS", "3.3.1.01.0002", "2.1.2.01.0002"},
            {"003", "ICMS A RECOLHER", "ICMS", "3.1.2.01.0001", "2.1.3.01.0001"},
            {"004", "PIS A RECOLHER", "PIS", "3.1.2.01.0003", "2.1.3.01.0006"},
        };
        for (const auto &t : taxes)
            exec(QStringLiteral("insert into C_HISTORICO (COD_EMP, COD_LOTE, COD_HIST, HISTORICO, DESCRICAO, CONTAD, "
                                "CONTAC) values (:p0, 'IMP', :p1, :p2, :p3, :p4, :p5)"),
                 {Empresa, QLatin1String(t.code), QLatin1String(t.text), QLatin1String(t.descricao),
                  QLatin1String(t.debit), QLatin1String(t.credit)});
    }
};

TEST_F(TaxModulesTest, TheSlipOfTheGpsServiceIsPostedWholeAndCommitted)
{
    folha(3, 3000, 258.82);
    IntegrationRequest r;
    r.ledger = {dm->DB_Main, dm->Tran_Main, Empresa, 2024};
    r.department = 6;
    r.firstMonth = r.lastMonth = 3;
    r.individual = true;
    r.chosenCompany = Empresa;
    r.user = User;
    EXPECT_EQ(IntegrationRun(r).run(), IntegrationRun::Outcome::Done);
    EXPECT_TRUE(dialogos.shown().isEmpty());

    onlyCommitted();
    Query q(dm->DB_Main, dm->Tran_Main);
    q.setSql(QStringLiteral("select N_LANCE, LOTED, N_CONTA, VR_DEBITO, VR_CREDITO, HISTORICO from C_LANCAMENTOS "
                            "where COD_EMP = :emp and LOTE = 'IMP' order by N_LANCE"));
    q.setParam(QStringLiteral("emp"), Empresa);
    QStringList rows;
    for (q.open(); !q.eof(); q.next())
        rows << QStringLiteral("%1/%2 %3 %4 %5 | %6")
                    .arg(q.asInteger(QStringLiteral("N_LANCE")))
                    .arg(q.asInteger(QStringLiteral("LOTED")))
                    .arg(q.asString(QStringLiteral("N_CONTA")).trimmed())
                    .arg(q.asDouble(QStringLiteral("VR_DEBITO")), 0, 'f', 2)
                    .arg(q.asDouble(QStringLiteral("VR_CREDITO")), 0, 'f', 2)
                    .arg(q.asString(QStringLiteral("HISTORICO")));
    EXPECT_EQ(rows.join(QLatin1Char('\n')).toStdString(),
              "1/1 3.3.1.01.0001 1092.82 0.00 | INSS A RECOLHER 03/2024\n"
              "2/1 2.1.2.01.0001 0.00 1092.82 | INSS A RECOLHER 03/2024\n"
              "3/1 3.3.1.01.0002 240.00 0.00 | FGTS A RECOLHER 03/2024\n"
              "4/1 2.1.2.01.0002 0.00 240.00 | FGTS A RECOLHER 03/2024\n"
              "5/1 3.1.2.01.0003 30.00 0.00 | PIS A RECOLHER 03/2024\n"
              "6/1 2.1.3.01.0006 0.00 30.00 | PIS A RECOLHER 03/2024");
    // The slip's own record of the month stays, as the GPS form leaves it.
    EXPECT_DOUBLE_EQ(acm("GPSA", QDate(2024, 3, 31)).toDouble(), 918.82);
}
