#include "tests/cash/boleto_fixture.h"

#include <QGroupBox>

using namespace kx::cash;
using kx::ui::Button;

// The period opens on the current month: December to the 31st, a leap
// February to the 29th; a start other than the 1st ends its own month.
TEST_F(BoletoFormTest, PeriodOfTheCurrentMonth)
{
    const struct
    {
        QDate today;
        const char *start;
        const char *end;
    } cases[] = {{{2024, 12, 15}, "01/12/2024", "31/12/2024"}, {{2024, 2, 10}, "01/02/2024", "29/02/2024"},
                 {{2023, 2, 28}, "01/02/2023", "28/02/2023"}};
    for (const auto &c : cases) {
        kx::clock::FixedClock clock(c.today.startOfDay());
        kx::test::ScriptedDialogs dialogs;
        run(dialogs, [&](TXF_Boleto *f) {
            EXPECT_EQ(f->edtDatai->value(), QLatin1String(c.start));
            EXPECT_EQ(f->edtDataf->value(), QLatin1String(c.end));
            EXPECT_TRUE(f->edtDatai->hasFocus());
            EXPECT_FALSE(f->BitBtn6->isEnabled());
            EXPECT_FALSE(f->RadioGroup7->isVisible());
            // the receivables listed and the slips chosen are told apart
            auto *receber = f->findChild<QGroupBox *>(QStringLiteral("gbReceber"));
            auto *boletos = f->findChild<QGroupBox *>(QStringLiteral("gbBoletos"));
            ASSERT_TRUE(receber && boletos);
            EXPECT_NE(receber->title(), boletos->title());
        });
    }
    kx::test::ScriptedDialogs dialogs;
    run(dialogs, [&](TXF_Boleto *f) {
        leave(f, f->edtDatai, QStringLiteral("10/02/2023"));
        EXPECT_EQ(f->edtDatai->value(), QStringLiteral("10/02/2023"));
        EXPECT_EQ(f->edtDataf->value(), QStringLiteral("28/02/2023"));
        // The company's last bank and its accounts.
        EXPECT_EQ(dm->OS_Banco->value(QStringLiteral("COD_BANCO")).toString(), QStringLiteral("341"));
        EXPECT_EQ(dm->XS_CON->recordCount(), 1);
    });
}

// 65 receivables in batches of 30; the batch 031 a 060 plus the marked
// fifth row are transferred, with the bank, account and payee columns, in
// list order; another workstation's slips stay.
TEST_F(BoletoFormTest, BatchesMarksAndTransfer)
{
    for (int i = 1; i <= 65; ++i)
        addCpr(1000 + i, QDate(2024, 3, 1).addDays(i % 31), 10 + i);
    exec(QStringLiteral("insert into X_BOL (VENCIMENTO, NUM_DOCUMENTO, NOSSO_NUM, COD_BANCO, NUM_AGENCIA, NUM_CONTA, "
                        "SACADO, RAZAO_SOCIAL, ESTACAO, ORDEM) values ('2024-03-01', '1', '1', '341', '1', '1', 'X', 'Y', "
                        "'DESK-B', 1)"));
    kx::test::ScriptedDialogs dialogs;
    run(dialogs, [&](TXF_Boleto *f) {
        leave(f, f->edtDataf);
        EXPECT_EQ(f->qtdBoletos, 65);
        EXPECT_TRUE(f->BitBtn6->isEnabled());
        EXPECT_TRUE(f->RadioGroup7->isVisible());
        EXPECT_EQ(batches(f), (QStringList{"001 a 030", "031 a 060", "061 a 065"}));
        EXPECT_EQ(f->RadioGroup7Items->checkedButton(), nullptr);
        EXPECT_FALSE(f->BitBtn4->isEnabled());
        EXPECT_FALSE(f->BitBtn3->isEnabled());
        for (int row = 0; row < 65; ++row)
            EXPECT_TRUE(codigoBarrasValido(dm->XS_CPR->valueAt(row, dm->XS_CPR->field("LINHA_DIG")->index()).toString()));

        QTest::mouseClick(f->RadioGroup7Items->button(1), Qt::LeftButton);
        f->DBGrid1->setMarked(4, true);
        const QString fifthDoc = dm->XS_CPR->valueAt(4, dm->XS_CPR->field("NUM_DOCUMENTO")->index()).toString();
        QTest::mouseClick(f->BitBtn6, Qt::LeftButton);
        EXPECT_TRUE(f->BitBtn4->isEnabled());
        EXPECT_TRUE(f->BitBtn3->isEnabled());
        EXPECT_EQ(f->IBQuery1->recordCount(), 31);
        f->IBQuery1->first();
        EXPECT_EQ(f->IBQuery1->field("NUM_DOCUMENTO")->asString(), fifthDoc);
        EXPECT_EQ(f->IBQuery1->field("ORDEM")->asInteger(), 5);
        f->IBQuery1->next();
        EXPECT_EQ(f->IBQuery1->field("ORDEM")->asInteger(), 31);
    });
    EXPECT_EQ(slips(), 31);
    EXPECT_EQ(slips(QStringLiteral("DESK-B")), 1);
    // The slip carries what the receivable, bank, account and company hold.
    Query q(dm->DB_Main, dm->Tran_Main);
    q.setSql(QStringLiteral("select b.*, c.LINHA_DIG as BAR, c.COD_BARRA as LINHA, c.NOSSO_NUM as NN from X_BOL b "
                            "join X_CPR c on c.NUM_DOCUMENTO = b.NUM_DOCUMENTO where b.ESTACAO = :e and b.ORDEM = 31"));
    q.setParam(QStringLiteral("e"), Desk);
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.asString("LINHA_DIG"), q.asString("BAR"));
    EXPECT_EQ(q.asString("LINHA_DIG").size(), 44);
    EXPECT_EQ(q.asString("COD_BARRA"), q.asString("LINHA"));
    EXPECT_EQ(q.asString("NOSSO_NUM"), q.asString("NN"));
    const struct
    {
        const char *column;
        const char *value;
    } columns[] = {{"COD_BANCO", "341"}, {"DV_BANCO", "7"}, {"NUM_AGENCIA", "1234"}, {"NUM_CONTA", "56789      "},
                   {"DV_CONTA", "0"}, {"CODIGOCARTEIRA", "109"}, {"ESPECIEDOCUMENTO", "DM"}, {"ACEITE", "N"},
                   {"CODIGOCEDENTE", "1234567"}, {"COMENT1", "NAO RECEBER APOS 30 DIAS"}, {"COMENT2", "MULTA DE 2%"},
                   {"SACADO", "PADARIA SÃO JOÃO LTDA"}, {"CPF_CNPJ_SAC", "12.345.678/0001-95"},
                   {"OBSREC", "REF. MARCO"}, {"RAZAO_SOCIAL", "MERCADO BOM PRECO"}, {"CIDADE", "BELO HORIZONTE"},
                   {"LOCAL_PAG1", "PAGAVEL EM QUALQUER BANCO"}, {"LOCAL_PAG2", "ATE O VENCIMENTO"}};
    for (const auto &c : columns)
        EXPECT_EQ(q.asString(QLatin1String(c.column)), QString::fromUtf8(c.value)) << c.column;
    EXPECT_EQ(q.asDate("EMISSAO"), QDate(2024, 2, 20));
}

// With no mark and no batch the transfer empties this workstation's slips
// and writes nothing.
TEST_F(BoletoFormTest, NoMarkAndNoBatchWritesNothing)
{
    for (int i = 1; i <= 3; ++i)
        addCpr(i, {2024, 3, 10}, 10);
    exec(QStringLiteral("insert into X_BOL (VENCIMENTO, NUM_DOCUMENTO, NOSSO_NUM, COD_BANCO, NUM_AGENCIA, NUM_CONTA, "
                        "SACADO, RAZAO_SOCIAL, ESTACAO, ORDEM) values ('2024-03-01', '1', '1', '341', '1', '1', 'X', 'Y', "
                        ":p0, 1)"),
         {Desk});
    kx::test::ScriptedDialogs dialogs;
    run(
        dialogs,
        [&](TXF_Boleto *f) {
            leave(f, f->edtDataf);
            EXPECT_EQ(batches(f), QStringList{"001 a 003"});
            QTest::mouseClick(f->BitBtn6, Qt::LeftButton);
            EXPECT_EQ(f->IBQuery1->recordCount(), 0);
            // Nothing to print, and the user is told.
            QTest::mouseClick(f->BitBtn4, Qt::LeftButton);
        },
        1);
    EXPECT_EQ(slips(), 0);
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.shown().at(1).text, QStringLiteral("Não há boletos transferidos para imprimir."));
}

// A company name of 55 characters is cut to the 52 of SACADO, a portfolio
// of 7 to the 3 of CODIGOCARTEIRA.
TEST_F(BoletoFormTest, TextsAreCutToTheirColumns)
{
    const QString name = QStringLiteral("COMERCIO DE MATERIAIS DE CONSTRUCAO SAO JOSE DO RIO LTD");
    ASSERT_EQ(name.size(), 55);
    exec(QStringLiteral("update O_EMPRESA set RAZAO_SOCIAL = :p0, COD_BANCO = '104' where COD_EMP = 7"), {name});
    openCompany(Company);
    addAccount(Company, QStringLiteral("104"), QStringLiteral("0001"), QStringLiteral("1"), QStringLiteral("SR12345"),
               QStringLiteral("123456"));
    addCpr(1, {2024, 3, 10}, 10);
    kx::test::ScriptedDialogs dialogs;
    run(dialogs, [&](TXF_Boleto *f) {
        leave(f, f->edtDataf);
        f->DBGrid1->setMarked(0, true);
        QTest::mouseClick(f->BitBtn6, Qt::LeftButton);
    });
    EXPECT_EQ(scalar(QStringLiteral("select SACADO from X_BOL where ESTACAO = :p0"), {Desk}).toString(), name.left(52));
    EXPECT_EQ(scalar(QStringLiteral("select CODIGOCARTEIRA from X_BOL where ESTACAO = :p0"), {Desk}).toString(),
              QStringLiteral("SR1"));
}

// "Fechar" stores the bank chosen and the next opening starts on it; Esc
// closes without storing it.
TEST_F(BoletoFormTest, FecharStoresTheBankAndEscDoesNot)
{
    const auto chooseBrasil = [this](TXF_Boleto *f) {
        ASSERT_TRUE(dm->OS_Banco->locate(QStringLiteral("COD_BANCO"), QStringLiteral("001")));
        EXPECT_EQ(dm->XS_CON->recordCount(), 0);
        Q_UNUSED(f);
    };
    {
        kx::test::ScriptedDialogs dialogs;
        run(dialogs, [&](TXF_Boleto *f) {
            chooseBrasil(f);
            f->DBGrid1->setFocus();
            QTest::keyClick(f->DBGrid1, Qt::Key_Escape);
            EXPECT_FALSE(f->isVisible());
        });
    }
    EXPECT_EQ(scalar(QStringLiteral("select COD_BANCO from O_EMPRESA where COD_EMP = 7")).toString(), QStringLiteral("341"));
    EXPECT_FALSE(dm->OS_Banco->isOpen());
    {
        kx::test::ScriptedDialogs dialogs;
        run(dialogs, [&](TXF_Boleto *f) {
            chooseBrasil(f);
            QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
        });
    }
    onlyCommitted();
    EXPECT_EQ(scalar(QStringLiteral("select COD_BANCO from O_EMPRESA where COD_EMP = 7")).toString(), QStringLiteral("001"));
    openCompany(Company);
    kx::test::ScriptedDialogs dialogs;
    run(dialogs, [&](TXF_Boleto *) {
        EXPECT_EQ(dm->OS_Banco->value(QStringLiteral("COD_BANCO")).toString(), QStringLiteral("001"));
    });
}

// A bank without an account of the payee computes nothing and transfers
// nothing, and says why.
TEST_F(BoletoFormTest, ABankWithoutAccountIsRefused)
{
    addCpr(1, {2024, 3, 10}, 10);
    kx::test::ScriptedDialogs dialogs;
    run(
        dialogs,
        [&](TXF_Boleto *f) {
            ASSERT_TRUE(dm->OS_Banco->locate(QStringLiteral("COD_BANCO"), QStringLiteral("237")));
            leave(f, f->edtDataf);
            QTest::mouseClick(f->RadioGroup7Items->button(0), Qt::LeftButton);
            QTest::mouseClick(f->BitBtn6, Qt::LeftButton);
            EXPECT_FALSE(f->BitBtn4->isEnabled());
        },
        2);
    ASSERT_EQ(dialogs.shown().size(), 3); // the form, then the two messages
    EXPECT_TRUE(dialogs.shown().at(1).text.contains(QStringLiteral("não foram calculados")));
    EXPECT_TRUE(dialogs.shown().at(2).text.startsWith(QStringLiteral("O banco escolhido não tem conta cadastrada")));
    EXPECT_EQ(slips(), 0);
    EXPECT_TRUE(scalar(QStringLiteral("select LINHA_DIG from X_CPR where ID_CPR = 1")).isNull());
}

// The receivables that got no code are listed at the end of the run and
// left out of the transfer; a batch size that is no whole number above
// zero is refused.
TEST_F(BoletoFormTest, ReceivablesWithoutCodeAreListedAndNotTransferred)
{
    addCpr(1, {2024, 3, 10}, 10);
    addCpr(2, {2024, 3, 11}, 100000000);
    kx::test::ScriptedDialogs dialogs;
    run(
        dialogs,
        [&](TXF_Boleto *f) {
            leave(f, f->edtDataf); // refused: the amount does not fit
            EXPECT_EQ(batches(f), QStringList{"001 a 002"});
            f->DBGrid1->markAll();
            QTest::mouseClick(f->BitBtn6, Qt::LeftButton);
            EXPECT_EQ(f->IBQuery1->recordCount(), 0);
            exec(QStringLiteral("update X_CPR set VALOR = 20 where ID_CPR = 2"));
            f->edtQpv->setText(QStringLiteral("0"));
            leave(f, f->edtDataf);
            EXPECT_TRUE(batches(f).isEmpty());
            EXPECT_EQ(count(QStringLiteral("select count(*) from X_CPR where LINHA_DIG is not null")), 2);
        },
        3);
    ASSERT_EQ(dialogs.shown().size(), 4);
    EXPECT_TRUE(dialogs.shown().at(1).text.contains(QStringLiteral("99.999.999,99")));
    EXPECT_TRUE(dialogs.shown().at(2).text.startsWith(QStringLiteral("Sem código de barras deste banco e conta")));
    EXPECT_TRUE(dialogs.shown().at(2).text.contains(QStringLiteral("Doc. 00000001")));
    EXPECT_TRUE(dialogs.shown().at(3).text.startsWith(QStringLiteral("Qtd Boletos p/vez")));
}

// Office mode: the office's accounts and receivables, the office as payee
// and the client companies as payers.
TEST_F(BoletoFormTest, OfficeMode)
{
    exec(QStringLiteral("update O_VARIAVEL set CPF_CNPJ = '98.765.432/0001-10'"));
    exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, CPF_CNPJ) values (12, 'FARMACIA CENTRAL', '11.111.111/0001-11')"));
    addAccount(Office, QStringLiteral("341"), QStringLiteral("4321"), QStringLiteral("98765"), QStringLiteral("109"));
    addCpr(1, {2024, 3, 10}, 10);              // the company's own: not listed
    addCpr(2, {2024, 3, 10}, 300, Office, {}, 12);
    addCpr(3, {2024, 3, 11}, 300, Office, {}, 404); // a client company that does not exist
    TXF_CAIXA caixa;
    caixa.state.officeMode = 1;
    kx::test::ScriptedDialogs dialogs;
    run(dialogs, [&](TXF_Boleto *f) {
        EXPECT_EQ(f->pagador(), PagadorBoleto::Escritorio);
        ASSERT_EQ(dm->XS_CON->recordCount(), 1);
        EXPECT_EQ(dm->XS_CON->value(QStringLiteral("NUM_AGENCIA")).toString(), QStringLiteral("4321"));
        leave(f, f->edtDataf);
        EXPECT_EQ(dm->XS_CPR->recordCount(), 2);
        f->DBGrid1->markAll();
        QTest::mouseClick(f->BitBtn6, Qt::LeftButton);
    });
    EXPECT_EQ(slips(), 2);
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_BOL where ESTACAO = :p0 and SACADO = 'ESCRITORIO MODELO' "
                                   "and CPF_CNPJ_SAC = '98.765.432/0001-10'"),
                    {Desk}),
              2);
    EXPECT_EQ(scalar(QStringLiteral("select RAZAO_SOCIAL from X_BOL where ESTACAO = :p0 and ORDEM = 1"), {Desk}).toString(),
              QStringLiteral("FARMACIA CENTRAL"));
    EXPECT_EQ(scalar(QStringLiteral("select RAZAO_SOCIAL from X_BOL where ESTACAO = :p0 and ORDEM = 2"), {Desk}).toString(),
              QString());
}

// A condominium lists its units' receivables by unit number and shows the unit.
TEST_F(BoletoFormTest, CondominiumListsByUnit)
{
    openCompany(Condo);
    addAccount(Condo, QStringLiteral("341"), QStringLiteral("1111"), QStringLiteral("22222"), QStringLiteral("109"));
    exec(QStringLiteral("update O_EMPRESA set COD_BANCO = '341' where COD_EMP = 8"));
    openCompany(Condo);
    for (const auto &[id, apt, name] : {std::tuple{1, "201", "ANA"}, std::tuple{2, "101", "BRUNO"}})
        exec(QStringLiteral("insert into M_APARTAMENTO (ID, NUMAPT, COD_EMP, RAZAO_SOCIAL) values (:p0, :p1, 8, :p2)"),
             {id, QString::fromLatin1(apt), QString::fromLatin1(name)});
    addCpr(1, {2024, 3, 5}, 500, Condo, QStringLiteral("201"));
    addCpr(2, {2024, 3, 20}, 500, Condo, QStringLiteral("101"));
    addCpr(3, {2024, 3, 20}, 500, Condo, QStringLiteral("999")); // no such unit: not listed
    kx::test::ScriptedDialogs dialogs;
    run(dialogs, [&](TXF_Boleto *f) {
        EXPECT_EQ(f->pagador(), PagadorBoleto::Condominio);
        leave(f, f->edtDataf);
        ASSERT_EQ(dm->XS_CPR->recordCount(), 2);
        dm->XS_CPR->first();
        EXPECT_EQ(dm->XS_CPR->value(QStringLiteral("NUMAPT")).toString(), QStringLiteral("101"));
        EXPECT_EQ(dm->XS_CPR->value(QStringLiteral("RAZAO_SOCIAL")).toString(), QStringLiteral("BRUNO"));
        EXPECT_GE(f->DBGrid1->datasetModel()->columnOfField(QStringLiteral("NUMAPT")), 0);
        f->DBGrid1->markAll();
        QTest::mouseClick(f->BitBtn6, Qt::LeftButton);
    });
    EXPECT_EQ(scalar(QStringLiteral("select RAZAO_SOCIAL from X_BOL where ESTACAO = :p0 and ORDEM = 1"), {Desk}).toString(),
              QStringLiteral("BRUNO"));
    EXPECT_EQ(scalar(QStringLiteral("select SACADO from X_BOL where ESTACAO = :p0 and ORDEM = 1"), {Desk}).toString(),
              QStringLiteral("CONDOMINIO ED. SOL"));
}

TEST(BoletoBatches, LabelsAndBounds)
{
    EXPECT_EQ(lotesBoleto(30, 65), (QStringList{"001 a 030", "031 a 060", "061 a 065"}));
    EXPECT_EQ(lotesBoleto(30, 60), (QStringList{"001 a 030", "031 a 060"}));
    EXPECT_EQ(lotesBoleto(1, 2), (QStringList{"001 a 001", "002 a 002"}));
    EXPECT_TRUE(lotesBoleto(30, 0).isEmpty());
    EXPECT_TRUE(lotesBoleto(0, 10).isEmpty());
    EXPECT_TRUE(lotesBoleto(-5, 10).isEmpty());
    EXPECT_EQ(lotesBoleto(500, 1200).last(), QStringLiteral("1001 a 1200"));
    EXPECT_EQ(loteDoTexto(QStringLiteral("031 a 060")).primeiro, 31);
    EXPECT_EQ(loteDoTexto(QStringLiteral("031 a 060")).ultimo, 60);
    EXPECT_EQ(loteDoTexto(QStringLiteral("1001 a 1200")).ultimo, 1200);
    EXPECT_FALSE(loteDoTexto(QString()).contem(1));
    EXPECT_TRUE(loteDoTexto(QStringLiteral("031 a 060")).contem(60));
    EXPECT_FALSE(loteDoTexto(QStringLiteral("031 a 060")).contem(61));
    EXPECT_EQ(ultimoDiaDoMes({2024, 2, 10}), QDate(2024, 2, 29));
    EXPECT_EQ(ultimoDiaDoMes({2100, 2, 1}), QDate(2100, 2, 28));
    EXPECT_EQ(ultimoDiaDoMes({2024, 12, 31}), QDate(2024, 12, 31));
}

// Two desks: each transfer replaces only the slips of its own workstation,
// also when the other desk's are committed in between.
TEST_F(BoletoFormTest, TwoWorkstationsKeepTheirOwnSlips)
{
    if (!throughServer())
        GTEST_SKIP() << "no Firebird server package";
    openCompany(Company);
    addCpr(1, {2024, 3, 10}, 10);
    addCpr(2, {2024, 3, 11}, 20);
    kx::data::reabre(dm->XS_CPR, selecaoBoletos(PagadorBoleto::Cliente, Company, {2024, 3, 1}, {2024, 3, 31}));
    CalculaBol(*dm).executa(*dm->XS_CPR, QStringLiteral("341"), {"1234", "56789", "0", "109", ""}, Company);
    kx::data::reabre(dm->XS_CPR, selecaoBoletos(PagadorBoleto::Cliente, Company, {2024, 3, 1}, {2024, 3, 31}));
    CabecalhoBoleto cab;
    cab.codBanco = QStringLiteral("341");
    cab.conta = {"1234", "56789", "0", "109", ""};
    cab.codEmp = Company;
    cab.sacado = QStringLiteral("PADARIA");

    kx::test::Desk other(server->location(db.path()), server->password());
    Query q(other.database.get(), other.transaction.get());
    q.setSql(QStringLiteral("insert into X_BOL (VENCIMENTO, NUM_DOCUMENTO, NOSSO_NUM, COD_BANCO, NUM_AGENCIA, NUM_CONTA, "
                            "SACADO, RAZAO_SOCIAL, ESTACAO, ORDEM) values ('2024-03-01', '9', '9', '341', '1', '1', 'X', "
                            "'Y', 'DESK-B', 1)"));
    q.exec();
    other.transaction->commit();

    TransfereBoletos mine(*dm, Desk);
    EXPECT_TRUE(mine.executa(*dm->XS_CPR, {1, 2}, cab).isEmpty());
    dm->Tran_Main->commitRetaining();
    EXPECT_TRUE(mine.executa(*dm->XS_CPR, {2}, cab).isEmpty());
    dm->Tran_Main->commitRetaining();

    other.transaction->start();
    Query seen(other.database.get(), other.transaction.get());
    seen.setSql(QStringLiteral("select count(*) from X_BOL where ESTACAO = 'DESK-B'"));
    seen.open();
    EXPECT_EQ(seen.value(0).toInt(), 1);
    seen.close();
    seen.setSql(QStringLiteral("select count(*) from X_BOL where ESTACAO = 'DESK-A'"));
    seen.open();
    EXPECT_EQ(seen.value(0).toInt(), 1);
    seen.close();
    other.letGo();
}

// The cash form's "Boletos" opens the bank-slip form with Tag 0.
TEST_F(BoletoFormTest, TheCashFormsBoletosButtonOpensIt)
{
    TXF_CAIXA caixa;
    kx::test::ScriptedDialogs dialogs;
    int tag = -1;
    dialogs.form(QStringLiteral("TXF_Boleto"), [&](QDialog *d) {
        tag = qobject_cast<TXF_Boleto *>(d)->Tag();
        d->close();
    });
    caixa.SpeedButton3->click();
    EXPECT_EQ(tag, 0);
    EXPECT_FALSE(dm->OS_Banco->isOpen());
}

// The transfer takes a receivable only with the code of the bank and
// account chosen for its due date and amount: a code computed for another
// account, or before the amount changed, would pay elsewhere or wrongly.
TEST_F(BoletoFormTest, TransferTakesOnlyCodesOfTheChosenAccount)
{
    addAccount(Company, QStringLiteral("341"), QStringLiteral("4321"), QStringLiteral("11111"), QStringLiteral("109"));
    addCpr(1, {2024, 3, 10}, 10);
    addCpr(2, {2024, 3, 11}, 20);
    kx::test::ScriptedDialogs dialogs;
    run(
        dialogs,
        [&](TXF_Boleto *f) {
            ASSERT_EQ(dm->XS_CON->value(QStringLiteral("NUM_AGENCIA")).toString(), QStringLiteral("1234"));
            leave(f, f->edtDataf);
            ASSERT_TRUE(dm->XS_CON->locate(QStringLiteral("NUM_AGENCIA"), QStringLiteral("4321")));
            f->DBGrid1->markAll();
            QTest::mouseClick(f->BitBtn6, Qt::LeftButton);
            EXPECT_EQ(f->IBQuery1->recordCount(), 0);

            ASSERT_TRUE(dm->XS_CON->locate(QStringLiteral("NUM_AGENCIA"), QStringLiteral("1234")));
            exec(QStringLiteral("update X_CPR set VALOR = 25 where ID_CPR = 2"));
            dm->XS_CPR->refresh();
            f->DBGrid1->markAll();
            QTest::mouseClick(f->BitBtn6, Qt::LeftButton);
            ASSERT_EQ(f->IBQuery1->recordCount(), 1);
            EXPECT_EQ(f->IBQuery1->field(QStringLiteral("NUM_DOCUMENTO"))->asString(), QStringLiteral("00000001"));
        },
        2);
    ASSERT_EQ(dialogs.shown().size(), 3);
    EXPECT_TRUE(dialogs.shown().at(1).text.contains(QStringLiteral("Doc. 00000001")));
    EXPECT_TRUE(dialogs.shown().at(1).text.contains(QStringLiteral("Doc. 00000002")));
    EXPECT_FALSE(dialogs.shown().at(2).text.contains(QStringLiteral("Doc. 00000001")));
    EXPECT_TRUE(dialogs.shown().at(2).text.contains(QStringLiteral("Doc. 00000002")));
}

// A bank without a rule (here "104" without a beneficiary code) computes
// nothing: the receivables are listed at the end of the run.
TEST_F(BoletoFormTest, ReceivablesLeftWithoutCodeAreListedAtTheEnd)
{
    addAccount(Company, QStringLiteral("104"), QStringLiteral("0001"), QStringLiteral("1"), QStringLiteral("1"));
    addCpr(1, {2024, 3, 10}, 10);
    kx::test::ScriptedDialogs dialogs;
    run(
        dialogs,
        [&](TXF_Boleto *f) {
            ASSERT_TRUE(dm->OS_Banco->locate(QStringLiteral("COD_BANCO"), QStringLiteral("104")));
            ASSERT_EQ(dm->XS_CON->recordCount(), 1);
            leave(f, f->edtDataf);
            EXPECT_EQ(f->qtdBoletos, 1);
        },
        1);
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.shown().at(1).text,
              QStringLiteral("Os títulos abaixo ficaram sem código de barras novo:\n"
                             "Doc. 00000001, vencimento 10/03/2024, valor 10,00: banco 104 sem cálculo de código de barras"));
    EXPECT_TRUE(scalar(QStringLiteral("select LINHA_DIG from X_CPR where ID_CPR = 1")).isNull());
}
