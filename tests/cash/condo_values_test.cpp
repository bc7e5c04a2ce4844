#include "cash/BaixaTitulos.h"
#include "tests/cash/condo_month_fixture.h"

using Kind = kx::ui::ScriptedDialogService::Kind;

namespace {

QList<Shown> asked(const kx::test::ScriptedDialogs &d)
{
    QList<Shown> out;
    for (const Shown &s : d.shown())
        if (s.kind != Kind::Form)
            out << s;
    return out;
}

} // namespace

// Enter in the unit grid asks the current item's value of the unit and
// moves on: typed, given up, refused (the list stays), blank (0) on the last
// unit, which the list keeps; a gas item asks the unit's reading.
TEST_F(CondoMonthTest, EnterTypesIndividualValuesAndReadingsUnitAfterUnit)
{
    apt(1, QStringLiteral("101"), 60);
    apt(2, QStringLiteral("102"), 40);
    apt(3, QStringLiteral("103"), 40);
    item(Feb, QStringLiteral("01"), QStringLiteral("AGUA"), QStringLiteral("I"), 0, false, false);
    item(Feb, QStringLiteral("02"), QStringLiteral("GAS"), QStringLiteral("L"), 0, false, false);
    line(Feb, QStringLiteral("102"), QStringLiteral("01"), QStringLiteral("AGUA"), 7.25);
    condo(0, [&](TMF_CONDO *f) {
        openMonth(f, QStringLiteral("02/2025"));
        clickRow(f->DBGrid2, QStringLiteral("DESCRICAO"), QStringLiteral("AGUA"));
        clickRow(f->DBGrid1, QStringLiteral("NUMAPT"), QStringLiteral("101"));
        dialogs.input(QStringLiteral("12,5")).cancelInput().input(QStringLiteral("abc")).answer(kx::ui::Button::Ok);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(f->DBGrid1, Qt::Key_Return);
        QList<Shown> s = asked(dialogs);
        ASSERT_EQ(s.size(), 4);
        EXPECT_EQ(s[0].caption, QStringLiteral("Condôminio: CONDOMINO 101 (101)"));
        EXPECT_EQ(s[0].text, QStringLiteral("Orçamento: AGUA,    Entre com o valor: "));
        EXPECT_EQ(s[0].value, QStringLiteral("0,00"));
        EXPECT_EQ(s[1].value, QStringLiteral("7,25"));
        EXPECT_EQ(s[3].text, QStringLiteral("'abc' não é um valor numérico válido."));
        EXPECT_EQ(DM->MS_Apartamento->value(QStringLiteral("NUMAPT")).toString(), QStringLiteral("103"));

        dialogs.input(QString());
        QTest::keyClick(f->DBGrid1, Qt::Key_Return);
        EXPECT_EQ(DM->MS_Apartamento->value(QStringLiteral("NUMAPT")).toString(), QStringLiteral("103"));

        clickRow(f->DBGrid2, QStringLiteral("DESCRICAO"), QStringLiteral("GAS"));
        clickRow(f->DBGrid1, QStringLiteral("NUMAPT"), QStringLiteral("102"));
        dialogs.input(QStringLiteral("14,25"));
        QTest::keyClick(f->DBGrid1, Qt::Key_Return);
        s = asked(dialogs);
        EXPECT_EQ(s.last().text, QStringLiteral("Leitura do Gás: GAS,    Entre com o valor: "));
        EXPECT_EQ(s.last().value, QStringLiteral("0,00"));
    });
    onlyCommitted();
    EXPECT_EQ(lines(QStringLiteral("101")), (Lines{{"01", 12.5}}));
    EXPECT_EQ(lines(QStringLiteral("102")), (Lines{{"01", 7.25}}));
    EXPECT_EQ(lines(QStringLiteral("103")), (Lines{{"01", 0}}));
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select VALOR from M_GAS_MES where NUMAPT = '102' and DATAL = '2025-02-28'"))
                         .toDouble(),
                     14.25);
}

// Showing the gas page makes a reading row of the month for every unit, once,
// when the budget has a gas item; the previous month's readings show beside.
TEST_F(CondoMonthTest, GasPageCreatesOneReadingPerUnitOnce)
{
    apt(1, QStringLiteral("101"), 60);
    apt(2, QStringLiteral("102"), 40);
    reading(Jan, QStringLiteral("101"), 10);
    reading(Feb, QStringLiteral("102"), 3);
    condo(0, [&](TMF_CONDO *f) {
        openMonth(f, QStringLiteral("02/2025"));
        f->PageControl1->setCurrentWidget(f->TabGas);
        QApplication::processEvents();
        EXPECT_EQ(DM->MS_Gas_Mes->recordCount(), 1);
        EXPECT_EQ(f->QGasAnterior->recordCount(), 1);
        click(f->btnFecharGas);
        EXPECT_EQ(f->PageControl1->currentWidget(), f->TabPesquisa);
    });
    item(Feb, QStringLiteral("02"), QStringLiteral("GAS"), QStringLiteral("L"), 0, false, false);
    condo(0, [&](TMF_CONDO *f) {
        openMonth(f, QStringLiteral("02/2025"));
        for (int vez = 0; vez < 2; ++vez) {
            f->PageControl1->setCurrentWidget(f->TabGas);
            QApplication::processEvents();
            EXPECT_EQ(DM->MS_Gas_Mes->recordCount(), 2);
            click(f->btnFecharGas);
        }
    });
    onlyCommitted();
    EXPECT_EQ(count(QStringLiteral("select count(*) from M_GAS_MES where DATAL = '2025-02-28'")), 2);
    EXPECT_EQ(count(QStringLiteral("select count(*) from M_GAS_MES where DATAL = '2025-02-28' and NUMAPT = '102' "
                                   "and VALOR = 3")),
              1);
}

// A receivable typed with Incluir belongs to the unit; the settlement
// proposes today and the full value and commits; clearing the date leaves
// the receivable open.
TEST_F(CondoMonthTest, ReceivablesTypedAndSettled)
{
    kx::clock::FixedClock clock(QDateTime(QDate(2025, 3, 12), QTime(9, 0)));
    apt(1, QStringLiteral("101"), 60);
    receivable(500, QStringLiteral("101"), false);
    condo(0, [&](TMF_CONDO *f) {
        openMonth(f, QStringLiteral("02/2025"));
        EXPECT_EQ(f->PageControlReceber->currentWidget(), f->TabReceberLista);
        click(f->btnIncluirRec);
        EXPECT_EQ(f->PageControlReceber->currentWidget(), f->TabReceberEdicao);
        EXPECT_FALSE(f->PageControlReceber->isTabEnabled(0));
        type(f->edtNUM_DOCUMENTO, QStringLiteral("A-77"));
        type(f->findChild<QLineEdit *>(QStringLiteral("edtVENCIMENTO")), QStringLiteral("20/03/2025"));
        type(f->findChild<QLineEdit *>(QStringLiteral("edtVALOR")), QStringLiteral("88,10"));
        click(f->btnConfirmaRec);
        EXPECT_EQ(f->PageControlReceber->currentWidget(), f->TabReceberLista);
        f->atualiza();
        ASSERT_EQ(DM->XS_CPR->recordCount(), 2);

        // The one of 10/12/2026 stands last.
        DM->XS_CPR->first();
        click(f->btnBaixa);
        EXPECT_EQ(f->PageControlReceber->currentWidget(), f->TabReceberBaixa);
        EXPECT_EQ(DM->XS_CPR->value(QStringLiteral("DATA_PAGAMENTO")).toDate(), QDate(2025, 3, 12));
        EXPECT_DOUBLE_EQ(DM->XS_CPR->value(QStringLiteral("VALOR_PAGO")).toDouble(), 88.10);
        click(f->btnConfirmaBaixa);
        EXPECT_EQ(DM->XS_CPR->recordCount(), 1);

        click(f->btnBaixa);
        leave(f->edtDATA_PAGAMENTO, QString());
        EXPECT_TRUE(DM->XS_CPR->value(QStringLiteral("VALOR_PAGO")).isNull());
        click(f->btnConfirmaBaixa);
        EXPECT_EQ(DM->XS_CPR->recordCount(), 1);
    });
    onlyCommitted();
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CPR where NUMAPT = '101' and COD_TIPO_LAN = 'R' "
                                   "and NUM_DOCUMENTO = 'A-77' and DATA_PAGAMENTO = '2025-03-12' and VALOR_PAGO = 88.1 "
                                   "and NUM_CONTA = 'CAIXA'")),
              1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CPR where ID_CPR = 500 and DATA_PAGAMENTO is null "
                                   "and VALOR_PAGO is null")),
              1);
}

// A settlement with a payment date must receive something: a paid value
// cleared, zero or negative is refused and the receivable stays open and in
// the settlement, where the amount can be typed.
TEST_F(CondoMonthTest, SettlementWithoutPaidValueIsRefused)
{
    kx::clock::FixedClock clock(QDateTime(QDate(2025, 3, 12), QTime(9, 0)));
    apt(1, QStringLiteral("101"), 60);
    receivable(500, QStringLiteral("101"), false);
    condo(0, [&](TMF_CONDO *f) {
        openMonth(f, QStringLiteral("02/2025"));
        click(f->btnBaixa);
        for (const char *typed : {"", "0,00", "-5,00"}) {
            const int before = int(dialogs.shown().size());
            dialogs.answer(kx::ui::Button::Ok);
            type(f->edtVALOR_PAGO, QString::fromLatin1(typed));
            click(f->btnConfirmaBaixa);
            ASSERT_EQ(dialogs.shown().size(), before + 1) << typed;
            EXPECT_EQ(dialogs.shown().last().text, kx::cash::BaixaTitulos::NothingPaid) << typed;
            EXPECT_EQ(f->PageControlReceber->currentWidget(), f->TabReceberBaixa) << typed;
            EXPECT_EQ(count(QStringLiteral("select count(*) from X_CPR where ID_CPR = 500 and DATA_PAGAMENTO is null")),
                      1)
                << typed;
        }
        type(f->edtVALOR_PAGO, QStringLiteral("350,00"));
        click(f->btnConfirmaBaixa);
        EXPECT_EQ(f->PageControlReceber->currentWidget(), f->TabReceberLista);
    });
    onlyCommitted();
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CPR where ID_CPR = 500 and DATA_PAGAMENTO = '2025-03-12' "
                                   "and VALOR_PAGO = 350")),
              1);
}

// In the readings grid Enter moves to the next unit's reading; Delete asks
// and drops the current one.
TEST_F(CondoMonthTest, GasGridEnterMovesOnAndDeleteAsks)
{
    apt(1, QStringLiteral("101"), 60);
    apt(2, QStringLiteral("102"), 40);
    item(Feb, QStringLiteral("02"), QStringLiteral("GAS"), QStringLiteral("L"), 0, false, false);
    condo(0, [&](TMF_CONDO *f) {
        openMonth(f, QStringLiteral("02/2025"));
        f->PageControl1->setCurrentWidget(f->TabGas);
        QApplication::processEvents();
        Dataset *gas = DM->MS_Gas_Mes;
        EXPECT_EQ(gas->recNo(), 1);
        QTest::keyClick(f->DBGridGasAtual, Qt::Key_Return);
        EXPECT_EQ(gas->recNo(), 2);
        EXPECT_EQ(gas->value(QStringLiteral("NUMAPT")).toString(), QStringLiteral("102"));
        dialogs.answer(kx::ui::Button::No).answer(kx::ui::Button::Yes);
        QTest::keyClick(f->DBGridGasAtual, Qt::Key_Delete);
        EXPECT_EQ(gas->recordCount(), 2);
        QTest::keyClick(f->DBGridGasAtual, Qt::Key_Delete);
        EXPECT_EQ(texts(dialogs).last(), QStringLiteral("Elimina o registro corrente ?"));
        EXPECT_EQ(gas->recordCount(), 1);
    });
    onlyCommitted();
    EXPECT_EQ(count(QStringLiteral("select count(*) from M_GAS_MES where NUMAPT = '102'")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from M_GAS_MES where NUMAPT = '101'")), 1);
}

// A search that shows one unit charges it the share it has among all the
// building's units.
TEST_F(CondoMonthTest, SearchShowingOneUnitKeepsItsShare)
{
    apt(1, QStringLiteral("101"), 50);
    apt(2, QStringLiteral("102"), 30);
    apt(3, QStringLiteral("103"), 20);
    item(Feb, QStringLiteral("01"), QStringLiteral("CONDOMINIO"), QStringLiteral("R"), 100, true, true);
    item(Feb, QStringLiteral("02"), QStringLiteral("OBRAS"), QStringLiteral("M"), 100, true, true);
    condo(0, [&](TMF_CONDO *f) {
        openMonth(f, QStringLiteral("02/2025"));
        leave(f->edtPesquisa, QStringLiteral("CONDOMINO 103"));
        ASSERT_EQ(DM->MS_Apartamento->recordCount(), 1);
        dialogs.input(QStringLiteral("T"));
        click(f->btnCalcular);
    });
    EXPECT_EQ(lines(QStringLiteral("103")), (Lines{{"01", 33.33}, {"02", 20}}));
    EXPECT_TRUE(lines(QStringLiteral("101")).isEmpty());
}
