#include "contabil_fixture.h"

#include "bookkeeping/CU_Historico.h"

#include "platform/ui/DataGrid.h"
#include "tests/support/Desk.h"

#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

// The lot tab driven as a user does it: keys and clicks through the event loop.
class LotKeyboardTest : public ContabilFormTest
{
protected:
    TCF_CONTABIL &shown()
    {
        form = std::make_unique<TCF_CONTABIL>();
        form->show();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        EXPECT_TRUE(form->cpa->hasFocus());
        QTest::keyClick(form->cpa, Qt::Key_Tab); // the year is accepted as the field is left
        EXPECT_TRUE(form->btnLan->isEnabled());
        return *form;
    }

    static void typeInto(QWidget *w, const QString &text)
    {
        w->setFocus();
        QTest::keyClicks(w, text);
    }

    // Date, debit and credit typed (digits: the edits take the code mask) and
    // left with Tab; the value field then gets the focus.
    static void typeAccounts(TCF_CONTABIL &f, const QString &debit, const QString &credit)
    {
        QTest::keyClick(f.edtDatal, Qt::Key_Tab);
        typeInto(f.edtConta_deb, debit);
        QTest::keyClick(f.edtConta_deb, Qt::Key_Tab);
        EXPECT_TRUE(f.edtConta_cre->hasFocus());
        QTest::keyClicks(f.edtConta_cre, credit);
        QTest::keyClick(f.edtConta_cre, Qt::Key_Tab);
        f.edtValor->setFocus();
        f.edtValor->selectAll();
    }

    static QWidget *focused() { return QApplication::focusWidget(); }
};

TEST_F(LotKeyboardTest, ATypedValueIsPostedWhateverLeavesTheFieldAndEnterThenSavesTheBalancedLot)
{
    kx::test::ScriptedDialogs dialogs;
    TCF_CONTABIL &f = shown();
    QTest::mouseClick(f.btnLan, Qt::LeftButton);
    // A fresh form opens the lot on the working date, with no date box.
    EXPECT_EQ(f.edtDatal->text(), QStringLiteral("15/03"));
    EXPECT_TRUE(f.edtDatal->hasFocus());
    EXPECT_TRUE(dialogs.shown().isEmpty());

    enum class Leave { Tab, Enter, Click };
    const struct { Leave leave; const char *name; } cases[] = {
        {Leave::Tab, "Tab"}, {Leave::Enter, "Enter"}, {Leave::Click, "click"}};
    int saved = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(f.edtDatal->hasFocus());
        typeAccounts(f, QStringLiteral("11101001"), QStringLiteral("31101001"));
        QTest::keyClicks(f.edtValor, QStringLiteral("250,00"));
        switch (c.leave) {
        case Leave::Tab:
            QTest::keyClick(f.edtValor, Qt::Key_Tab);
            break;
        case Leave::Enter:
            QTest::keyClick(f.edtValor, Qt::Key_Return);
            break;
        case Leave::Click:
            QTest::mouseClick(f.edtDOC->isVisible() ? static_cast<QWidget *>(f.edtDOC) : f.edtLote->isVisible()
                                  ? static_cast<QWidget *>(f.edtLote) : f.cmbCcustod->isVisible()
                                  ? static_cast<QWidget *>(f.cmbCcustod) : f.edtHisto,
                              Qt::LeftButton);
            break;
        }
        ASSERT_NE(f.lote(), nullptr);
        ASSERT_EQ(f.lote()->rows().size(), 2);
        EXPECT_DOUBLE_EQ(f.lote()->rows()[0].debit, 250.0);
        EXPECT_DOUBLE_EQ(f.lote()->rows()[1].credit, 250.0);
        EXPECT_EQ(f.edtValor->text(), QStringLiteral("0,00"));
        // Balanced: Enter lands on "Salvar", never on "Cancelar".
        EXPECT_EQ(focused(), f.btnConfirma) << (focused() ? focused()->objectName().toStdString() : "none");
        QTest::keyClick(focused(), Qt::Key_Return);
        ++saved;
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_LANCAMENTOS where COD_EMP = 7")).toInt(), 2 * saved);
        EXPECT_EQ(scalar(QStringLiteral("select sum(VR_DEBITO) from C_LANCAMENTOS where COD_EMP = 7")).toDouble(),
                  250.0 * saved);
    }
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(LotKeyboardTest, ARefusedValueIsSaidAndKept)
{
    kx::test::ScriptedDialogs dialogs;
    TCF_CONTABIL &f = shown();
    f.btnLanClick();

    // No account to take it: said, and the amount stays for the account to be given.
    QTest::keyClick(f.edtDatal, Qt::Key_Tab);
    f.Memo1->setPlainText(QStringLiteral("VENDA A VISTA"));
    f.edtValor->setFocus();
    f.edtValor->selectAll();
    QTest::keyClicks(f.edtValor, QStringLiteral("250,00"));
    dialogs.answer(Button::Ok);
    QTest::keyClick(f.edtValor, Qt::Key_Tab);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Informe a conta de débito e/ou a conta de crédito antes do valor."));
    EXPECT_TRUE(f.lote()->rows().isEmpty());
    EXPECT_DOUBLE_EQ(f.edtValor->amount(), 250.0);
    EXPECT_EQ(f.Memo1->toPlainText(), QStringLiteral("VENDA A VISTA"));
    EXPECT_TRUE(f.edtConta_deb->hasFocus());

    // A synthetic account: the grade message, nothing appended. (Typed as
    // this chart stores it, without the code mask.)
    f.sMascDeb = QStringLiteral("X");
    QTest::keyClicks(f.edtConta_deb, QStringLiteral("1.1.1.01"));
    QTest::keyClick(f.edtConta_deb, Qt::Key_Tab);
    f.edtValor->setFocus();
    f.edtValor->selectAll();
    QTest::keyClicks(f.edtValor, QStringLiteral("90"));
    dialogs.answer(Button::Ok);
    QTest::keyClick(f.edtValor, Qt::Key_Tab);
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.shown()[1].text, kx::bookkeeping::LotPosting::invalidDebitMessage());
    EXPECT_TRUE(f.lote()->rows().isEmpty());
}

// A negative amount is no amount of a lot: said, nothing appended, and the
// amount and both accounts kept to be mended.
TEST_F(LotKeyboardTest, ANegativeValueIsSaidAndKept)
{
    kx::test::ScriptedDialogs dialogs;
    TCF_CONTABIL &f = shown();
    f.btnLanClick();
    typeAccounts(f, QStringLiteral("11101001"), QStringLiteral("31101001"));
    QTest::keyClicks(f.edtValor, QStringLiteral("-250,00"));
    ASSERT_DOUBLE_EQ(f.edtValor->amount(), -250.0);
    dialogs.answer(Button::Ok);
    QTest::keyClick(f.edtValor, Qt::Key_Tab);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].text,
              QStringLiteral("O valor do lançamento deve ser maior que zero: informe-o sem sinal de menos."));
    ASSERT_NE(f.lote(), nullptr);
    EXPECT_TRUE(f.lote()->rows().isEmpty());
    EXPECT_DOUBLE_EQ(f.edtValor->amount(), -250.0);
    EXPECT_TRUE(f.edtValor->hasFocus());
    // Mended, it goes in on the accounts kept.
    f.edtValor->selectAll();
    QTest::keyClicks(f.edtValor, QStringLiteral("250,00"));
    QTest::keyClick(f.edtValor, Qt::Key_Tab);
    ASSERT_EQ(f.lote()->rows().size(), 2);
    EXPECT_DOUBLE_EQ(f.lote()->rows()[0].debit, 250.0);
    EXPECT_EQ(dialogs.shown().size(), 1);
}

TEST_F(LotKeyboardTest, EscAndTheToolbarOverflowCloseTheFormAskingAboutATypedLot)
{
    kx::test::ScriptedDialogs dialogs;
    TCF_CONTABIL &f = shown();
    f.resize(500, f.height()); // the toolbar no longer fits
    QCoreApplication::processEvents();
    auto *bar = f.findChild<QToolBar *>(QStringLiteral("ToolBar1"));
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(f.btnFec->isHidden());
    auto *arrow = bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
    ASSERT_NE(arrow, nullptr);
    ASSERT_TRUE(arrow->isVisible());
    // The arrow opens a menu of the buttons that did not fit.
    auto openMenu = [&]() -> QMenu * {
        QTest::mousePress(arrow, Qt::LeftButton);
        return qobject_cast<QMenu *>(QApplication::activePopupWidget());
    };
    auto find = [](QMenu *menu, const QString &text) -> QAction * {
        for (QAction *a : menu->actions())
            if (a->text() == text)
                return a;
        return nullptr;
    };
    QMenu *menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_NE(find(menu, QStringLiteral("Lalur")), nullptr);
    ASSERT_NE(find(menu, QStringLiteral("&Fechar")), nullptr);
    EXPECT_TRUE(find(menu, QStringLiteral("&Fechar"))->isEnabled());
    EXPECT_EQ(find(menu, QStringLiteral("&Plano")), nullptr); // it is on the toolbar
    menu->close();

    // A lot being typed: Esc asks; "No" drops it and the form closes.
    f.btnLanClick();
    typeAccounts(f, QStringLiteral("11101001"), QStringLiteral("31101001"));
    QTest::keyClicks(f.edtValor, QStringLiteral("10"));
    QTest::keyClick(f.edtValor, Qt::Key_Tab);
    ASSERT_EQ(f.lote()->rows().size(), 2);
    dialogs.answer(Button::Yes);
    QTest::keyClick(focused(), Qt::Key_Escape);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("O lote em digitação ainda não foi salvo. Deseja salvá-lo agora ?"));
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_LANCAMENTOS where COD_EMP = 7")).toInt(), 2);

    // The overflow menu's "Fechar" closes as the button does.
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    menu = openMenu();
    ASSERT_NE(menu, nullptr);
    QAction *close = find(menu, QStringLiteral("&Fechar"));
    ASSERT_NE(close, nullptr);
    close->trigger();
    menu->close();
    EXPECT_FALSE(f.isVisible());
}

TEST_F(LotKeyboardTest, TheDescriptionChooserClosedWithFecharOrEscChoosesNothing)
{
    exec(QStringLiteral("insert into C_HISTORICO (COD_EMP, COD_LOTE, COD_HIST, HISTORICO) values (7, 'NNN', '001', 'ALUGUEL PAGO')"));
    exec(QStringLiteral("insert into C_HISTORICO (COD_EMP, COD_LOTE, COD_HIST, HISTORICO) values (7, 'NNN', '002', 'ALUGUEL RECEBIDO')"));
    kx::test::ScriptedDialogs dialogs;
    TCF_CONTABIL &f = shown();
    f.btnLanClick();
    const struct { const char *name; std::function<void(TCF_Historico *)> close; } cases[] = {
        {"Fechar", [](TCF_Historico *c) { c->btnFec->click(); }},
        {"Esc", [](TCF_Historico *c) { QTest::keyClick(c, Qt::Key_Escape); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        f.Memo1->setPlainText(QStringLiteral("COMO ESTAVA"));
        dialogs.form(QStringLiteral("TCF_Historico"), [&](QDialog *d) { c.close(static_cast<TCF_Historico *>(d)); });
        typeInto(f.edtHisto, QStringLiteral("ALUGUEL"));
        QTest::keyClick(f.edtHisto, Qt::Key_Tab);
        EXPECT_EQ(f.Memo1->toPlainText(), QStringLiteral("COMO ESTAVA"));
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    }
    // Enter on the chosen row takes it.
    dialogs.form(QStringLiteral("TCF_Historico"), [](QDialog *d) {
        auto *c = static_cast<TCF_Historico *>(d);
        c->DBGrid1->setFocus();
        QTest::keyClick(c->DBGrid1, Qt::Key_Return);
    });
    typeInto(f.edtHisto, QStringLiteral("ALUGUEL"));
    QTest::keyClick(f.edtHisto, Qt::Key_Tab);
    EXPECT_TRUE(f.Memo1->toPlainText().startsWith(QStringLiteral("ALUGUEL PAGO"))) << f.Memo1->toPlainText().toStdString();
}

TEST_F(LotKeyboardTest, TheBalancePanelFollowsTheChosenAccountAndBlankTabsAreHidden)
{
    exec(QStringLiteral("insert into C_PLANOAUX (ID, COD_EMP, N_CONTA, ANO, ID_PLANO, V_DEB_03, S_ATU_03) values "
                        "(gen_id(GEN_C_PLANOAUX, 1), 7, '1.1.1.01.001', 2024, 0, 250, 250)"));
    exec(QStringLiteral("insert into C_LANCAMENTOS (ID, COD_EMP, DATAL, N_CONTA, VR_DEBITO, N_LANCE, LOTED, ID_PLANO) "
                        "values (gen_id(GEN_C_LANCA, 1), 7, '2024-03-10', '1.1.1.01.001', 250, 1, 1, 0)"));
    kx::test::ScriptedDialogs dialogs;
    TCF_CONTABIL &f = shown();
    // Only the chart tab has a caption before a lot or a consultation is opened.
    for (QWidget *tab : {f.TabLan, f.TabCon})
        EXPECT_FALSE(f.PageControl1->isTabVisible(f.PageControl1->indexOf(tab)));
    EXPECT_TRUE(f.PageControl1->isTabVisible(f.PageControl1->indexOf(f.TabPla)));

    auto choose = [&](const QString &account) {
        const int row = dm->CS_Plano->locate(QStringLiteral("N_CONTA"), account) ? dm->CS_Plano->recNo() - 1 : -1;
        ASSERT_GE(row, 0) << account.toStdString();
        const QRect cell = f.DBGrid1->visualRect(f.DBGrid1->model()->index(row, 0));
        QTest::mouseClick(f.DBGrid1->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        EXPECT_EQ(dm->CS_Plano->field(QStringLiteral("N_CONTA"))->asString().trimmed(), account);
    };
    choose(QStringLiteral("1.1.1.01.001"));
    EXPECT_EQ(f.edtV_DEB[2]->text().trimmed(), QStringLiteral("250,00"));
    EXPECT_EQ(f.edtS_ATU[2]->text().trimmed(), QStringLiteral("250,00"));
    EXPECT_EQ(f.lblX_ATU[2]->text(), QStringLiteral("D"));
    // The account's entries show their amounts with two places.
    auto *entries = f.DBGrid3->datasetModel();
    ASSERT_EQ(entries->rowCount(), 1);
    EXPECT_EQ(entries->data(entries->index(0, entries->columnOfField(QStringLiteral("VR_DEBITO")))).toString(),
              QStringLiteral("250,00"));
    // The headings stand over their columns.
    const QLabel *debit = nullptr;
    for (QLabel *l : f.edtV_DEB[0]->parentWidget()->findChildren<QLabel *>())
        if (l->text() == QStringLiteral("Débito"))
            debit = l;
    ASSERT_NE(debit, nullptr);
    EXPECT_EQ(debit->geometry().right(), f.edtV_DEB[0]->geometry().right());

    choose(QStringLiteral("2.1.1.01.001")); // no balance row this year
    EXPECT_EQ(f.edtV_DEB[2]->text().trimmed(), QStringLiteral("0,00"));
    EXPECT_EQ(f.edtS_ATU[2]->text().trimmed(), QStringLiteral("0,00"));
    EXPECT_TRUE(f.lblX_ATU[2]->text().isEmpty());

    f.btnLanClick();
    EXPECT_TRUE(f.PageControl1->isTabVisible(f.PageControl1->indexOf(f.TabLan)));
    EXPECT_EQ(f.PageControl1->currentWidget(), f.TabLan);
}

TEST_F(LotKeyboardTest, EmptyingAnAccountFieldDropsItsAccountAndName)
{
    kx::test::ScriptedDialogs dialogs;
    TCF_CONTABIL &f = shown();
    f.btnLanClick();
    QTest::keyClick(f.edtDatal, Qt::Key_Tab);
    typeInto(f.edtConta_deb, QStringLiteral("11101001"));
    QTest::keyClick(f.edtConta_deb, Qt::Key_Tab);
    EXPECT_TRUE(f.lblTitulod->text().contains(QStringLiteral("CAIXA")));
    f.edtConta_deb->setFocus();
    f.edtConta_deb->selectAll();
    QTest::keyClick(f.edtConta_deb, Qt::Key_Delete);
    QTest::keyClick(f.edtConta_deb, Qt::Key_Tab);
    EXPECT_EQ(f.lblTitulod->text(), QStringLiteral("..."));
    // The value then posts a credit-only row, not a debit on the emptied account.
    typeInto(f.edtConta_cre, QStringLiteral("31101001"));
    QTest::keyClick(f.edtConta_cre, Qt::Key_Tab);
    f.edtValor->setFocus();
    f.edtValor->selectAll();
    QTest::keyClicks(f.edtValor, QStringLiteral("40"));
    QTest::keyClick(f.edtValor, Qt::Key_Tab);
    ASSERT_EQ(f.lote()->rows().size(), 1);
    EXPECT_EQ(f.lote()->rows()[0].account, QStringLiteral("3.1.1.01.001"));
    EXPECT_DOUBLE_EQ(f.lote()->rows()[0].credit, 40.0);
}

// The window's close box asks about a typed lot as "Fechar" does: a save
// that fails keeps the window open with the lot, "No" drops it (logged).
TEST_F(LotKeyboardTest, ClosingTheWindowWithATypedLotAsks)
{
    kx::test::ScriptedDialogs dialogs;
    TCF_CONTABIL &f = shown();
    f.btnLanClick();
    typeAccounts(f, QStringLiteral("11101001"), QStringLiteral("31101001"));
    QTest::keyClicks(f.edtValor, QStringLiteral("25"));
    QTest::keyClick(f.edtValor, Qt::Key_Tab);
    ASSERT_EQ(f.lote()->rows().size(), 2);
    f.lote()->setRetry(2, 10);

    {
        // Another desk is saving a lot of the company: this save can't get through.
        kx::test::Desk desk(db.path());
        Query hold(desk.database.get(), desk.transaction.get());
        hold.setSql(QStringLiteral("update O_EMPRESA set MACON = MACON where COD_EMP = 7"));
        hold.exec();
        dialogs.answer(Button::Yes).answer(Button::Ok); // save it; the save's error
        EXPECT_FALSE(f.close());
    }
    ASSERT_GE(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("O lote em digitação ainda não foi salvo. Deseja salvá-lo agora ?"));
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.lote()->rows().size(), 2);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_LANCAMENTOS where COD_EMP = 7")).toInt(), 0);

    dialogs.answer(Button::No);
    EXPECT_TRUE(f.close());
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_LANCAMENTOS where COD_EMP = 7")).toInt(), 0);
    QFile log(dm->logFilePath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll().count("\r\n"), 2);
}

// The account edits take the company's code mask from a typed digit and lose
// it with a letter, while their flag says the account is typed afresh.
TEST_F(LotKeyboardTest, AccountEditsTakeTheCodeMaskFromADigitAndLoseItWithALetter)
{
    exec(QStringLiteral("update O_EMPRESA set MASCARA = '9.9.9.99.999', MDVCONTA = 'S', MCRED = 'N', "
                        "MDVREDUZ = 'S' where COD_EMP = 7"));
    openCompany(Company);
    kx::test::ScriptedDialogs dialogs;
    TCF_CONTABIL &f = shown();
    QTest::mouseClick(f.btnLan, Qt::LeftButton);
    EXPECT_EQ(f.sMascDeb, QStringLiteral("N"));
    EXPECT_EQ(f.sMascCre, QStringLiteral("N"));
    f.edtConta_deb->setFocus();
    QTest::keyClick(f.edtConta_deb, Qt::Key_1);
    EXPECT_EQ(f.edtConta_deb->editMask(), QStringLiteral("9.9.9.99.999-9"));
    EXPECT_EQ(f.edtConta_deb->value().left(1), QStringLiteral("1")); // the key itself went in
    QTest::keyClick(f.edtConta_deb, Qt::Key_Backspace);
    QTest::keyClicks(f.edtConta_deb, QStringLiteral("C"));
    EXPECT_TRUE(f.edtConta_deb->editMask().isEmpty());
    EXPECT_EQ(f.edtConta_deb->text().right(1), QStringLiteral("C"));

    // A flag other than "N": no key changes the mask.
    f.sMascDeb = QStringLiteral("S");
    f.edtConta_deb->clear();
    QTest::keyClick(f.edtConta_deb, Qt::Key_2);
    EXPECT_TRUE(f.edtConta_deb->editMask().isEmpty());
    f.edtConta_deb->clear(); // left empty: no account search

    // The credit edit under its own flag, by reduced code with its digit.
    exec(QStringLiteral("update O_EMPRESA set MCRED = 'S' where COD_EMP = 7"));
    dm->OS_Empresas->refresh();
    f.edtConta_cre->setFocus();
    QTest::keyClick(f.edtConta_cre, Qt::Key_5);
    EXPECT_EQ(f.edtConta_cre->editMask(), QStringLiteral("9999-9"));
    EXPECT_EQ(f.edtConta_deb->editMask(), QString());
    f.edtConta_cre->clear(); // left empty: no account search
}
