#include "tests/cash/registers_fixture.h"

#include "cash/CadastrosCaixa.h"
#include "cash/CashRegisters.h"
#include "cash/LigacaoContabil.h"
#include "cash/OU_Banco.h"
#include "data/LiteralSearch.h"
#include "platform/db/DbError.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/MaskedEdit.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

class BankRegisterTest : public CashRegistersTest
{
protected:
    void SetUp() override
    {
        CashRegistersTest::SetUp();
        exec(QStringLiteral("insert into O_BANCO (COD_BANCO, NOMEBANCO, NUM_BANCO) values ('341', 'ITAU', '001')"));
        exec(QStringLiteral("insert into O_BANCO (COD_BANCO, NOMEBANCO, NUM_BANCO) values ('021', 'BANESTES', '002')"));
        kx::cash::registraCadastrosCaixa();
    }

    void bankAccount(int emp, const QString &bank, const QString &agency, const QString &number,
                     const QString &contav = {}, const QString &titulov = {})
    {
        exec(QStringLiteral("insert into X_CON (COD_EMP, COD_BANCO, NUM_AGENCIA, NUM_CONTA, CONTAV_IMP, TITULOV_IMP) "
                            "values (:p0, :p1, :p2, :p3, :p4, :p5)"),
             {emp, bank, agency, number, contav.isEmpty() ? QVariant() : QVariant(contav),
              titulov.isEmpty() ? QVariant() : QVariant(titulov)});
    }

    // Opens the register as its callers do, through the module registry.
    void open(int tag, const std::function<void(TOF_Banco *)> &steps, const QVariantMap &values = {})
    {
        bool ran = false;
        dialogs.form(QStringLiteral("TOF_Banco"), [&](QDialog *d) {
            auto *f = qobject_cast<TOF_Banco *>(d);
            ASSERT_NE(f, nullptr);
            f->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(f));
            steps(f);
            ran = true;
            if (f->isVisible())
                QTest::mouseClick(f->btnFec, Qt::LeftButton);
        });
        EXPECT_TRUE(kx::ui::ModuleRegistry::abre(QStringLiteral("TOF_Banco"), QStringLiteral("Bancos"), nullptr, tag,
                                                 values));
        EXPECT_TRUE(ran);
    }

    static void selectBank(TOF_Banco *f, const QString &code)
    {
        ASSERT_TRUE(DM->OS_Banco->locate(QStringLiteral("COD_BANCO"), code));
        QApplication::processEvents();
        EXPECT_EQ(f->DBGrid2->dataset(), DM->XS_CON);
    }

    kx::ui::DataEdit *edit(TOF_Banco *f, const char *column)
    {
        auto *e = f->findChild<kx::ui::DataEdit *>(QStringLiteral("edt") + QLatin1String(column));
        EXPECT_NE(e, nullptr) << column;
        return e;
    }

    kx::test::ScriptedDialogs dialogs;
};

// The bank page: a new bank with its slip positions, saved and committed;
// the account page of bank "021" hides the check digit, any other shows it.
TEST_F(BankRegisterTest, BanksAndTheCheckDigitOfBank021)
{
    open(0, [&](TOF_Banco *f) {
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Cadastro de Banco e Contas"));
        EXPECT_EQ(f->PageControl1->currentIndex(), 0);
        EXPECT_FALSE(f->PageControl1->isTabEnabled(1));
        EXPECT_EQ(f->GrauMaximo, 5);
        QTest::mouseClick(f->btnNov_banco, Qt::LeftButton);
        EXPECT_EQ(f->PageControl1->currentIndex(), 1);
        EXPECT_FALSE(f->PageControl1->isTabEnabled(0));
        EXPECT_FALSE(f->btnNov_conta->isEnabled());
        type(edit(f, "COD_BANCO"), QStringLiteral("237"));
        type(edit(f, "NOMEBANCO"), QStringLiteral("BRADESCO"));
        type(edit(f, "BD01_VALOR"), QStringLiteral("71"));
        QTest::mouseClick(f->btnSal_banco, Qt::LeftButton);
        EXPECT_EQ(f->PageControl1->currentIndex(), 0);
        EXPECT_TRUE(f->btnNov_conta->isEnabled());

        for (const auto &[bank, shown] : {std::pair{"021", false}, std::pair{"341", true}}) {
            selectBank(f, QLatin1String(bank));
            QTest::mouseClick(f->btnNov_conta, Qt::LeftButton);
            EXPECT_EQ(f->PageControl1->currentIndex(), 2) << bank;
            EXPECT_EQ(f->lblCodBancoConta->text(), QLatin1String(bank));
            EXPECT_EQ(f->edtDV_CONTA->isVisible(), shown) << bank;
            EXPECT_EQ(f->lblTracoDv->isVisible(), shown) << bank;
            EXPECT_EQ(DM->XS_CON->value(QStringLiteral("ACEITE")).toString(), QStringLiteral("N"));
            QTest::mouseClick(f->btnCan_conta, Qt::LeftButton);
            EXPECT_EQ(f->PageControl1->currentIndex(), 0);
            EXPECT_FALSE(f->PageControl1->isTabEnabled(2));
        }
    });
    onlyCommitted();
    EXPECT_EQ(scalar(QStringLiteral("select BD01_VALOR from O_BANCO where COD_BANCO = '237'")).toInt(), 71);
    EXPECT_EQ(scalar(QStringLiteral("select COD_USUARIO from O_BANCO where COD_BANCO = '237'")).toInt(), User);
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CON")), 0);
}

// A branch beginning with a digit takes the bank of the grid; one beginning
// with a letter keeps the account's own code ("CAIXA" stays "CAI"); an empty
// branch is refused with the save message and the row stays open.
TEST_F(BankRegisterTest, BranchDecidesTheBankCode)
{
    bankAccount(Company, QStringLiteral("CAI"), QStringLiteral("CAIX"), QStringLiteral("CAIXA"));
    open(0, [&](TOF_Banco *f) {
        selectBank(f, QStringLiteral("341"));
        QTest::mouseClick(f->btnNov_conta, Qt::LeftButton);
        type(edit(f, "NUM_CONTA"), QStringLiteral("12345"));
        dialogs.answer(Button::Ok);
        QTest::mouseClick(f->btnSal_conta, Qt::LeftButton);
        EXPECT_EQ(texts(dialogs).last(), QStringLiteral("Houve erro na gravação, favor verifique os dados\re tente novamente"));
        EXPECT_EQ(f->PageControl1->currentIndex(), 2);
        EXPECT_EQ(DM->XS_CON->state(), Dataset::State::Insert);
        type(f->edtNUM_AGENCIA, QStringLiteral("0123"));
        type(edit(f, "COD_CEDENTE"), QStringLiteral("998877"));
        type(edit(f, "COD_EMPRESA_BANCO"), QStringLiteral("4455"));
        QTest::mouseClick(f->btnSal_conta, Qt::LeftButton);
        EXPECT_EQ(f->PageControl1->currentIndex(), 0);

        // The cash account, edited while Itaú is the bank of the grid.
        kx::data::reabre(DM->XS_CON, {QStringLiteral("select * from X_CON where NUM_CONTA = 'CAIXA'"), {}});
        QTest::mouseClick(f->btnEdi_conta, Qt::LeftButton);
        type(edit(f, "NOMEAGENCIA"), QStringLiteral("CAIXA DA EMPRESA"));
        QTest::mouseClick(f->btnSal_conta, Qt::LeftButton);
    });
    onlyCommitted();
    Query q(dm->DB_Main, dm->Tran_Main);
    q.setSql(QStringLiteral("select COD_BANCO, COD_EMP, CODIGOCEDENTE, COD_EMPRESA_BANCO, ACEITE from X_CON "
                            "where NUM_CONTA = '12345'"));
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("341"));
    EXPECT_EQ(q.value(1).toInt(), Company);
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("998877"));
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("4455"));
    EXPECT_EQ(q.value(4).toString(), QStringLiteral("N"));
    q.close();
    EXPECT_EQ(scalar(QStringLiteral("select COD_BANCO from X_CON where NUM_CONTA = 'CAIXA'")).toString(),
              QStringLiteral("CAI"));
    EXPECT_EQ(scalar(QStringLiteral("select NOMEAGENCIA from X_CON where NUM_CONTA = 'CAIXA'")).toString(),
              QStringLiteral("CAIXA DA EMPRESA"));
}

// The bookkeeping links: editing keeps the stored ones, a new account starts
// empty; a title search is case-free; with reduced codes "12" is searched as
// "12" and four blanks; an account below the highest grade is refused and
// the earlier choice stays; "..." takes any grade.
TEST_F(BankRegisterTest, BookkeepingLinks)
{
    bankAccount(Company, QStringLiteral("341"), QStringLiteral("0001"), QStringLiteral("111"), QStringLiteral("1.1.02"),
                QStringLiteral("BANCOS"));
    bookAccount(Company, QStringLiteral("1.1"), QStringLiteral("CIRCULANTE"), 2);
    bookAccount(Company, QStringLiteral("1.1.02"), QStringLiteral("BANCOS"), 3, QStringLiteral("12    "));
    bookAccount(Company, QStringLiteral("2.1.05"), QStringLiteral("Fornecedores Diversos"), 3, QStringLiteral("125   "));
    open(0, [&](TOF_Banco *f) {
        EXPECT_EQ(f->GrauMaximo, 3);
        selectBank(f, QStringLiteral("341"));
        ASSERT_EQ(DM->XS_CON->recordCount(), 1);
        QTest::mouseClick(f->btnEdi_conta, Qt::LeftButton);
        EXPECT_EQ(f->contaVista->titulo->text(), QStringLiteral("BANCOS"));
        EXPECT_EQ(f->contaPrazo->titulo->text(), QStringLiteral("..."));
        chooser(QStringLiteral("2.1.05"));
        leave(f->contaPrazo->edit, QStringLiteral("FORNEC"));
        EXPECT_EQ(DM->CS_Plano->recordCount(), 3); // the whole chart again
        EXPECT_EQ(f->contaPrazo->titulo->text(), QStringLiteral("Fornecedores Diversos"));
        // A group chosen after a search that found none of the highest grade:
        // refused, the earlier choice stays.
        chooser(QStringLiteral("1.1"));
        dialogs.answer(Button::Ok).answer(Button::Ok);
        leave(f->contaPrazo->edit, QStringLiteral("circ"));
        EXPECT_EQ(texts(dialogs).mid(texts(dialogs).size() - 2),
                  (QStringList{kx::data::MsgNadaEncontrado,
                               QStringLiteral("Só pode fazer escolher conta de maior grau, escolha outra conta e "
                                              "depois retorne.")}));
        EXPECT_EQ(f->contaPrazo->conta(), QStringLiteral("2.1.05"));
        f->contaPrazo->edit->clear();
        QTest::mouseClick(f->btnSal_conta, Qt::LeftButton);

        QTest::mouseClick(f->btnNov_conta, Qt::LeftButton);
        EXPECT_EQ(f->contaVista->titulo->text(), QStringLiteral("..."));
        EXPECT_EQ(f->contaPrazo->titulo->text(), QStringLiteral("..."));
        type(f->edtNUM_AGENCIA, QStringLiteral("0002"));
        type(edit(f, "NUM_CONTA"), QStringLiteral("222"));
        // "..." takes the group the chooser ends on.
        chooser(QStringLiteral("1.1"));
        QTest::mouseClick(f->contaPrazo->botao, Qt::LeftButton);
        EXPECT_EQ(f->contaPrazo->conta(), QStringLiteral("1.1"));
        QTest::mouseClick(f->btnSal_conta, Qt::LeftButton);

        // Reduced codes: the chooser is shown on the rows searched.
        exec(QStringLiteral("update O_EMPRESA set MCRED = 'S' where COD_EMP = 7"));
        DM->OS_Empresas->refresh();
        QTest::mouseClick(f->btnEdi_conta, Qt::LeftButton);
        QList<int> shown;
        chooser(QString(), &shown);
        leave(f->contaVista->edit, QStringLiteral("12"));
        EXPECT_EQ(shown, QList<int>{1});
        EXPECT_EQ(f->contaVista->conta(), QStringLiteral("1.1.02"));
        QTest::mouseClick(f->btnCan_conta, Qt::LeftButton);
    });
    onlyCommitted();
    Query q(dm->DB_Main, dm->Tran_Main);
    q.setSql(QStringLiteral("select NUM_CONTA, CONTAV_IMP, TITULOV_IMP, CONTAP_IMP, TITULOP_IMP from X_CON "
                            "order by NUM_CONTA"));
    q.open();
    EXPECT_EQ(q.value(0).toString().trimmed(), QStringLiteral("111"));
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("1.1.02"));
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("BANCOS"));
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("2.1.05"));
    EXPECT_EQ(q.value(4).toString(), QStringLiteral("Fornecedores Diversos"));
    q.next();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.value(0).toString().trimmed(), QStringLiteral("222"));
    EXPECT_TRUE(q.value(1).toString().isEmpty());
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("1.1"));
}

// A bank with accounts and an account named by movements are not deleted;
// the others are, after the question.
TEST_F(BankRegisterTest, DeletionsAreGuarded)
{
    bankAccount(Condo, QStringLiteral("341"), QStringLiteral("0001"), QStringLiteral("111"));
    bankAccount(Company, QStringLiteral("021"), QStringLiteral("0001"), QStringLiteral("222"));
    bankAccount(Company, QStringLiteral("021"), QStringLiteral("0001"), QStringLiteral("333"));
    exec(QStringLiteral("insert into X_CPR (ID_CPR, COD_EMP, COD_CONTA, COD_TIPO_LAN, VALOR, NUM_CONTA) "
                        "values (1, 7, '1.01.01', 'R', 10, '222')"));
    open(0, [&](TOF_Banco *f) {
        // Another company's account keeps Itaú.
        selectBank(f, QStringLiteral("341"));
        EXPECT_EQ(DM->XS_CON->recordCount(), 0);
        dialogs.answer(Button::Yes).answer(Button::Ok);
        QTest::mouseClick(f->btnExc_banco, Qt::LeftButton);
        EXPECT_EQ(texts(dialogs).last(), TOF_Banco::MsgBancoComContas);

        selectBank(f, QStringLiteral("021"));
        ASSERT_EQ(DM->XS_CON->recordCount(), 2);
        ASSERT_TRUE(DM->XS_CON->locate(QStringLiteral("NUM_CONTA"), QStringLiteral("222")));
        dialogs.answer(Button::Yes).answer(Button::Ok);
        QTest::mouseClick(f->btnExc_conta, Qt::LeftButton);
        EXPECT_EQ(texts(dialogs).last(), kx::cash::MsgContaComMovimento);
        ASSERT_TRUE(DM->XS_CON->locate(QStringLiteral("NUM_CONTA"), QStringLiteral("333")));
        dialogs.answer(Button::No);
        QTest::mouseClick(f->btnExc_conta, Qt::LeftButton);
        EXPECT_EQ(DM->XS_CON->recordCount(), 2);
        dialogs.answer(Button::Yes);
        QTest::mouseClick(f->btnExc_conta, Qt::LeftButton);
        EXPECT_EQ(DM->XS_CON->recordCount(), 1);
    });
    onlyCommitted();
    EXPECT_EQ(count(QStringLiteral("select count(*) from O_BANCO where COD_BANCO = '341'")), 1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CON where NUM_CONTA = '222'")), 1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CON where NUM_CONTA = '333'")), 0);
}

// The company of the accounts: the one the opener names (the office's in
// office mode), the working company with Tag 2 whatever is named. Closing
// leaves XS_CON with every account of that company by number.
TEST_F(BankRegisterTest, CompanyOfTheAccountsAndTheListLeftOnClosing)
{
    bankAccount(Company, QStringLiteral("341"), QStringLiteral("0001"), QStringLiteral("900"));
    bankAccount(Company, QStringLiteral("021"), QStringLiteral("0001"), QStringLiteral("100"));
    bankAccount(Company, QStringLiteral("CAI"), QStringLiteral("CAIX"), QStringLiteral("CAIXA"));
    bankAccount(Office, QStringLiteral("341"), QStringLiteral("0009"), QStringLiteral("555"));
    open(0, [&](TOF_Banco *f) {
        EXPECT_EQ(f->empresaContas(), Office);
        selectBank(f, QStringLiteral("341"));
        ASSERT_EQ(DM->XS_CON->recordCount(), 1);
        EXPECT_EQ(DM->XS_CON->value(QStringLiteral("NUM_CONTA")).toString().trimmed(), QStringLiteral("555"));
        QTest::mouseClick(f->btnNov_conta, Qt::LeftButton);
        type(f->edtNUM_AGENCIA, QStringLiteral("0010"));
        type(edit(f, "NUM_CONTA"), QStringLiteral("556"));
        QTest::mouseClick(f->btnSal_conta, Qt::LeftButton);
    }, {{QStringLiteral("empresaContas"), Office}});
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CON where COD_EMP = :p0 and NUM_CONTA = '556'"), {Office}),
              1);
    QStringList numbers;
    for (DM->XS_CON->first(); !DM->XS_CON->eof(); DM->XS_CON->next())
        numbers << DM->XS_CON->value(QStringLiteral("NUM_CONTA")).toString().trimmed();
    EXPECT_EQ(numbers, (QStringList{QStringLiteral("555"), QStringLiteral("556")}));

    open(2, [&](TOF_Banco *f) { EXPECT_EQ(f->empresaContas(), Company); }, {{QStringLiteral("empresaContas"), Office}});
    numbers.clear();
    for (DM->XS_CON->first(); !DM->XS_CON->eof(); DM->XS_CON->next())
        numbers << DM->XS_CON->value(QStringLiteral("NUM_CONTA")).toString().trimmed();
    EXPECT_EQ(numbers, (QStringList{QStringLiteral("100"), QStringLiteral("900"), QStringLiteral("CAIXA")}));
}

// Opened by the payroll sheet before any cash form, the register seeds the
// banks of the standard-tables file.
TEST_F(BankRegisterTest, PayrollSheetOpeningSeedsTheBanks)
{
    exec(QStringLiteral("delete from O_BANCO"));
    open(2, [&](TOF_Banco *f) {
        EXPECT_GT(DM->OS_Banco->recordCount(), 0);
        EXPECT_EQ(f->DBGrid1->dataset(), DM->OS_Banco);
    });
    EXPECT_GT(count(QStringLiteral("select count(*) from O_BANCO")), 0);
}

// The cash form's "Banco/Conta" passes the company it works on.
TEST_F(BankRegisterTest, CashFormPassesItsCompany)
{
    TXF_CAIXA caixa;
    caixa.state.officeMode = 1;
    QPushButton *button = nullptr;
    for (QPushButton *b : caixa.PNTab->findChildren<QPushButton *>())
        if (b->text() == QLatin1String("Banco/Conta"))
            button = b;
    ASSERT_NE(button, nullptr);
    int company = -1;
    dialogs.form(QStringLiteral("TOF_Banco"), [&](QDialog *d) {
        company = static_cast<TOF_Banco *>(d)->empresaContas();
        d->reject();
    });
    button->click();
    EXPECT_EQ(company, Office);
}

// Two desks typing the same new bank: the second save is refused with the
// save message and its row stays to be corrected; the first one's is kept.
TEST_F(BankRegisterTest, TwoDesksAddingTheSameBank)
{
    if (!throughServer())
        GTEST_SKIP() << "sem servidor Firebird";
    openCompany(Company);
    openOn(dm->OS_Usuario, QStringLiteral("COD_USUARIO"), User);
    auto other = deskModule(*server, db.path());
    open(0, [&](TOF_Banco *f) {
        QTest::mouseClick(f->btnNov_banco, Qt::LeftButton);
        type(edit(f, "COD_BANCO"), QStringLiteral("104"));
        type(edit(f, "NOMEBANCO"), QStringLiteral("CAIXA ECONOMICA"));
        Query insert(other->DB_Main, other->Tran_Main);
        insert.setSql(QStringLiteral("insert into O_BANCO (COD_BANCO, NOMEBANCO) values ('104', 'CEF OUTRA MESA')"));
        insert.exec();
        other->Tran_Main->commitRetaining();
        dialogs.answer(Button::Ok);
        QTest::mouseClick(f->btnSal_banco, Qt::LeftButton);
        EXPECT_EQ(texts(dialogs).last(), QStringLiteral("Houve erro na gravação, favor verifique os dados\re tente novamente"));
        EXPECT_EQ(f->PageControl1->currentIndex(), 1);
        EXPECT_EQ(DM->OS_Banco->state(), Dataset::State::Insert);
        type(edit(f, "COD_BANCO"), QStringLiteral("105"));
        QTest::mouseClick(f->btnSal_banco, Qt::LeftButton);
        EXPECT_EQ(f->PageControl1->currentIndex(), 0);
    });
    EXPECT_EQ(scalar(QStringLiteral("select NOMEBANCO from O_BANCO where COD_BANCO = '104'")).toString(),
              QStringLiteral("CEF OUTRA MESA"));
    EXPECT_EQ(scalar(QStringLiteral("select NOMEBANCO from O_BANCO where COD_BANCO = '105'")).toString(),
              QStringLiteral("CAIXA ECONOMICA"));
}

// The logo: a click loads a picture only while the bank page is open; a file
// that is no picture is refused; cancelling the file dialog keeps the old one.
TEST_F(BankRegisterTest, LogoIsLoadedFromAPictureFile)
{
    const QString picture = QDir(program.path()).filePath(QStringLiteral("Itau.bmp"));
    const QString text = QDir(program.path()).filePath(QStringLiteral("TABTXTI.TXT"));
    open(0, [&](TOF_Banco *f) {
        selectBank(f, QStringLiteral("341"));
        QTest::mouseClick(f->DBImage1, Qt::LeftButton); // bank page closed: nothing asked
        EXPECT_EQ(DM->OS_Banco->state(), Dataset::State::Browse);
        QTest::mouseClick(f->btnEdi_banco, Qt::LeftButton);
        dialogs.file(text).answer(Button::Ok);
        QTest::mouseClick(f->DBImage1, Qt::LeftButton);
        EXPECT_TRUE(DM->OS_Banco->value(QStringLiteral("LOGOTIPO")).toByteArray().isEmpty());
        dialogs.file(picture);
        QTest::mouseClick(f->DBImage1, Qt::LeftButton);
        EXPECT_FALSE(f->DBImage1->pixmap().isNull());
        dialogs.file(QString());
        QTest::mouseClick(f->DBImage1, Qt::LeftButton);
        QTest::mouseClick(f->btnSal_banco, Qt::LeftButton);
        EXPECT_EQ(f->PageControl1->currentIndex(), 0);
    });
    QFile file(picture);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(scalar(QStringLiteral("select LOGOTIPO from O_BANCO where COD_BANCO = '341'")).toByteArray(), file.readAll());
    EXPECT_EQ(texts(dialogs).filter(QStringLiteral("não é uma imagem")).size(), 1); // the text file
}
