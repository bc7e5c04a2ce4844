#include "tests/cash/condo_month_fixture.h"

using namespace kx::cash;

namespace {

void run(kx::test::Desk &desk, const QString &sql)
{
    Query q(desk.database.get(), desk.transaction.get());
    q.setSql(sql);
    q.exec();
}

} // namespace

// While another desk is carrying the month, this desk carries nothing and
// says so; once the other desk committed, opening finds the month carried.
TEST_F(CondoMonthTest, TwoDesksOpeningTheMonthCarryItOnce)
{
    apt(1, QStringLiteral("101"), 60);
    item(Jan, QStringLiteral("01"), QStringLiteral("CONDOMINIO"), QStringLiteral("R"), 1000, true, true);
    if (!throughServer())
        GTEST_SKIP() << "no Firebird server package";
    kx::test::Desk other(server->location(db.path()), server->password());
    run(other, QStringLiteral("insert into O_ACM_MES (COD_EMP, DATAA, MACM_CONDO) values (8, '2025-02-28', '*')"));
    run(other, QStringLiteral("insert into M_ORCAMENTO (ID, DATAL, COD_EMP, ITEM, DESCRICAO, OPCAOC, VALORT, FIXO) "
                              "values (gen_id(GEN_M_ORCAMENTO, 1), '2025-02-28', 8, '01', 'CONDOMINIO', 'R', 1000, 'S')"));

    CondominioMes::Abertura a = month(Feb).abre();
    EXPECT_EQ(a.conflito, MsgMesEmOutraEstacao);
    EXPECT_FALSE(a.carregado);
    EXPECT_TRUE(budget(Feb).isEmpty());

    other.transaction->commit();
    a = month(Feb).abre();
    EXPECT_TRUE(a.conflito.isEmpty());
    EXPECT_FALSE(a.carregado);
    EXPECT_EQ(budget(Feb), QStringList{"01"});

    // The other desk opening the month again carries nothing either.
    CondominioMes deOutra = month(Feb, other.database.get(), other.transaction.get());
    EXPECT_FALSE(deOutra.abre().carregado);
    other.transaction->commit();
    EXPECT_EQ(budget(Feb), QStringList{"01"});
    EXPECT_EQ(count(QStringLiteral("select count(*) from O_ACM_MES where COD_EMP = 8")), 1);
    other.letGo();
}

// While another desk is writing the month's items, copying another month's
// items writes nothing and says so; once that desk committed, the copy adds
// only the items the month lacks, so none is charged twice.
TEST_F(CondoMonthTest, TwoDesksCopyingIntoTheMonthCopyEachItemOnce)
{
    apt(1, QStringLiteral("101"), 60);
    const MesCondominio dec{QDate(2024, 12, 1), QDate(2024, 12, 31)};
    item(dec, QStringLiteral("01"), QStringLiteral("CONDOMINIO"), QStringLiteral("R"), 1000, true, true);
    item(dec, QStringLiteral("02"), QStringLiteral("LIMPEZA"), QStringLiteral("R"), 300, true, true);
    if (!throughServer())
        GTEST_SKIP() << "no Firebird server package";
    ASSERT_TRUE(month(Feb).abre().conflito.isEmpty());
    ASSERT_TRUE(budget(Feb).isEmpty());
    kx::test::Desk other(server->location(db.path()), server->password());
    run(other, QStringLiteral("update O_ACM_MES set MACM_CONDO = MACM_CONDO where COD_EMP = 8 and DATAA = '2025-02-28'"));
    run(other, QStringLiteral("insert into M_ORCAMENTO (ID, DATAL, COD_EMP, ITEM, DESCRICAO, OPCAOC, VALORT, FIXO) "
                              "values (gen_id(GEN_M_ORCAMENTO, 1), '2025-02-28', 8, '01', 'CONDOMINIO', 'R', 1000, 'S')"));

    CondominioMes::Copia c = month(Feb).copia(dec);
    EXPECT_EQ(c.conflito, MsgItensEmOutraEstacao);
    EXPECT_EQ(c.itensCopiados, 0);
    other.transaction->commit();
    EXPECT_EQ(budget(Feb), QStringList{"01"});

    c = month(Feb).copia(dec);
    EXPECT_TRUE(c.conflito.isEmpty());
    EXPECT_EQ(c.itensNaOrigem, 2);
    EXPECT_EQ(c.itensCopiados, 1);
    EXPECT_EQ(budget(Feb), (QStringList{"01", "02"}));
    other.letGo();
}

// Two desks saving an item of one code in the month: while the other desk
// holds its item unsaved, this desk is told to wait; once it is committed,
// the code is refused as taken.
TEST_F(CondoMonthTest, TwoDesksCannotSaveOneItemCodeTwice)
{
    if (!throughServer())
        GTEST_SKIP() << "no Firebird server package";
    ASSERT_TRUE(month(Feb).abre().conflito.isEmpty());
    kx::test::Desk other(server->location(db.path()), server->password());
    CondominioMes deOutra = month(Feb, other.database.get(), other.transaction.get());
    ASSERT_TRUE(deOutra.recusaItem(QStringLiteral("05"), QVariant()).isEmpty());
    run(other, QStringLiteral("insert into M_ORCAMENTO (ID, DATAL, COD_EMP, ITEM, DESCRICAO, OPCAOC, VALORT, FIXO) "
                              "values (gen_id(GEN_M_ORCAMENTO, 1), '2025-02-28', 8, '05', 'OBRAS', 'R', 900, 'S')"));

    EXPECT_EQ(month(Feb).recusaItem(QStringLiteral("05"), QVariant()), MsgItensEmOutraEstacao);
    other.transaction->commit();
    EXPECT_EQ(month(Feb).recusaItem(QStringLiteral("05"), QVariant()), msgItemRepetido(QStringLiteral("05")));
    // The refusal held nothing: the other desk saves its next item.
    EXPECT_TRUE(deOutra.recusaItem(QStringLiteral("06"), QVariant()).isEmpty());
    other.transaction->commit();
    EXPECT_TRUE(month(Feb).recusaItem(QStringLiteral("07"), QVariant()).isEmpty());
    dm->Tran_Main->commitRetaining();
    other.letGo();
}

// Two desks typing one unit's individual value: a line the other desk wrote
// after this desk listed the unit's lines is changed, not doubled (the unit
// would pay both); while the other desk holds a unit, this desk is told and
// writes nothing for it.
TEST_F(CondoMonthTest, TwoDesksTypingOneUnitsValueLeaveOneLine)
{
    apt(1, QStringLiteral("101"), 60);
    apt(2, QStringLiteral("102"), 40);
    item(Feb, QStringLiteral("01"), QStringLiteral("AGUA"), QStringLiteral("I"), 0, false, false);
    if (!throughServer())
        GTEST_SKIP() << "no Firebird server package";
    openCompany(Condo);
    openOn(dm->OS_Usuario, QStringLiteral("COD_USUARIO"), User);
    kx::test::Desk other(server->location(db.path()), server->password());
    condo(0, [&](TMF_CONDO *f) {
        openMonth(f, QStringLiteral("02/2025"));
        clickRow(f->DBGrid2, QStringLiteral("DESCRICAO"), QStringLiteral("AGUA"));
        clickRow(f->DBGrid1, QStringLiteral("NUMAPT"), QStringLiteral("101"));
        run(other, QStringLiteral("insert into M_ORCA_MES (ID, DATAL, COD_EMP, NUMAPT, ITEM, DESCRICAO, VALOR) values "
                                  "(gen_id(GEN_M_ORCA_MES, 1), '2025-02-28', 8, '101', '01', 'AGUA', 12.5)"));
        other.transaction->commit();
        dialogs.input(QStringLiteral("20,00"));
        QTest::keyClick(f->DBGrid1, Qt::Key_Return);
        ASSERT_EQ(DM->MS_Apartamento->value(QStringLiteral("NUMAPT")).toString().trimmed(), QStringLiteral("102"));

        run(other, QStringLiteral("update M_APARTAMENTO set RAZAO_SOCIAL = RAZAO_SOCIAL where COD_EMP = 8 and "
                                  "NUMAPT = '102'"));
        dialogs.input(QStringLiteral("7,00")).answer(kx::ui::Button::Ok);
        QTest::keyClick(f->DBGrid1, Qt::Key_Return);
        EXPECT_EQ(dialogs.shown().last().text, msgApartamentoOcupado(QStringLiteral("102")));
        other.transaction->commit();
    });
    EXPECT_EQ(count(QStringLiteral("select count(*) from M_ORCA_MES where NUMAPT = '101'")), 1);
    EXPECT_EQ(lines(QStringLiteral("101")), (Lines{{"01", 20}}));
    EXPECT_EQ(count(QStringLiteral("select count(*) from M_ORCA_MES where NUMAPT = '102'")), 0);
    other.letGo();
}

// Two desks calculating the month leave one open receivable per unit; a unit
// the other desk holds stops this desk's run there, and a run once it let go
// finishes the month.
TEST_F(CondoMonthTest, TwoDesksCalculatingLeaveOneOpenReceivablePerUnit)
{
    apt(1, QStringLiteral("101"), 60);
    apt(2, QStringLiteral("102"), 40);
    item(Feb, QStringLiteral("01"), QStringLiteral("CONDOMINIO"), QStringLiteral("R"), 500, true, true);
    if (!throughServer())
        GTEST_SKIP() << "no Firebird server package";
    const QStringList both{QStringLiteral("101"), QStringLiteral("102")};
    kx::test::Desk other(server->location(db.path()), server->password());

    EXPECT_EQ(calculate(both, QDate(2025, 3, 10)).calculados, both);
    const CondominioMes::Resultado deOutra =
        month(Feb, other.database.get(), other.transaction.get()).calcula(request(both, QDate(2025, 3, 10)));
    EXPECT_EQ(deOutra.calculados, both);
    other.transaction->commit();
    EXPECT_EQ(open(QStringLiteral("101")), QList<double>{250});
    EXPECT_EQ(open(QStringLiteral("102")), QList<double>{250});
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CPR")), 2);
    EXPECT_EQ(count(QStringLiteral("select count(*) from M_ORCA_MES")), 2);

    run(other, QStringLiteral("update M_APARTAMENTO set RAZAO_SOCIAL = 'OUTRA MESA' where NUMAPT = '102'"));
    const CondominioMes::Resultado r = calculate(both, QDate(2025, 3, 10));
    EXPECT_EQ(r.calculados, QStringList{"101"});
    EXPECT_EQ(r.erro, msgApartamentoEmOutraEstacao(QStringLiteral("102")));
    EXPECT_EQ(open(QStringLiteral("102")), QList<double>{250});
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CPR")), 2);

    other.letGo();
    EXPECT_EQ(calculate(both, QDate(2025, 3, 10)).calculados, both);
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CPR where DATA_PAGAMENTO is null")), 2);
    EXPECT_EQ(count(QStringLiteral("select count(*) from M_ORCA_MES")), 2);
}

// Two desks showing the gas page at once give each unit one reading row: a
// unit the other desk is still writing is left to it.
TEST_F(CondoMonthTest, TwoDesksShowingTheGasPageMakeOneReadingPerUnit)
{
    apt(1, QStringLiteral("101"), 60);
    apt(2, QStringLiteral("102"), 40);
    item(Feb, QStringLiteral("01"), QStringLiteral("GAS"), QStringLiteral("L"), 0, false, false);
    if (!throughServer())
        GTEST_SKIP() << "no Firebird server package";
    const QStringList both{QStringLiteral("101"), QStringLiteral("102")};
    kx::test::Desk other(server->location(db.path()), server->password());
    // The other desk halfway through unit 101.
    CondominioMes deOutra = month(Feb, other.database.get(), other.transaction.get());
    {
        Query trava(other.database.get(), other.transaction.get());
        trava.setSql(QStringLiteral("select ID from M_APARTAMENTO where NUMAPT = '101' with lock"));
        trava.open();
    }
    run(other, QStringLiteral("insert into M_GAS_MES (ID, DATAL, COD_EMP, NUMAPT) "
                              "values (gen_id(GEN_M_GAS_MES, 1), '2025-02-28', 8, '101')"));

    CondominioMes esta = month(Feb);
    esta.setEspera(1, 0);
    EXPECT_EQ(esta.criaLeituras(both), 1);
    other.transaction->commit();
    EXPECT_EQ(deOutra.criaLeituras(both), 0);
    other.transaction->commit();
    EXPECT_EQ(count(QStringLiteral("select count(*) from M_GAS_MES where NUMAPT = '101'")), 1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from M_GAS_MES where NUMAPT = '102'")), 1);
    other.letGo();
}
