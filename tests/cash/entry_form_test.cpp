#include "tests/cash/cash_form_fixture.h"

#include "platform/ui/DataControls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/MaskedEdit.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>

using kx::cash::CashView;
using kx::ui::Button;
using Kind = kx::ui::ScriptedDialogService::Kind;

namespace {

QVariant dateAt(int y, int m, int d)
{
    return QDate(y, m, d).startOfDay();
}

} // namespace

class CashEntryFormTest : public CashFormTest
{
protected:
    void SetUp() override
    {
        CashFormTest::SetUp();
        grant({QStringLiteral("7"), QStringLiteral("8")});
        // The choosers answer with the row their dataset is on.
        for (const char *chooser : {"TFF_Cliente", "TFF_Fornecedor", "TXF_PlanoConta", "TXF_Historico",
                                    "TfrmEmpresas", "TOF_CCusto"})
            kx::ui::ModuleRegistry::registra(QLatin1String(chooser),
                                             kx::ui::ModuleRegistry::SimpleOpener([this, chooser](QWidget *, int tag) {
                                                 opened << QStringLiteral("%1/%2").arg(QLatin1String(chooser)).arg(tag);
                                                 if (onChooser)
                                                     onChooser(QLatin1String(chooser));
                                             }));
    }

    void view(const char *letter)
    {
        exec(QStringLiteral("update O_EMPRESA set MFINANCEIRO = :p0 where COD_EMP = 7"), {QLatin1String(letter)});
        openCompany(Company);
    }

    void customer(int code, const QString &name, const QVariant &service = QVariant(),
                  const QVariant &registered = QVariant(), int company = 7)
    {
        exec(QStringLiteral("insert into F_CLIENTE (COD_EMP, COD_CLIENTE, RAZAO_SOCIAL, COD_SERVICO, DATA_CADASTRO, "
                            "DIA_COBRANCA) values (:p0, :p1, :p2, :p3, :p4, 20)"),
             {company, code, name, service, registered});
    }

    // A cash row of the company.
    void row(int id, const char *kind, const QVariant &due, const QVariant &paid, double value, int client)
    {
        exec(QStringLiteral("insert into X_CPR (ID_CPR, COD_EMP, COD_CONTA, COD_TIPO_LAN, VENCIMENTO, DATA_PAGAMENTO, "
                            "VALOR, VALOR_PAGO, COD_CLIENTE, NUM_CONTA) values (:p0, 7, '1.01.01', :p1, :p2, :p3, :p4, "
                            ":p5, :p6, 'CAIXA')"),
             {id, QLatin1String(kind), due, paid, value, paid.isNull() ? 0.0 : value, client});
    }

    QStringList opened;
    std::function<void(const QString &)> onChooser;
};

// A new payable is numbered after its row with today as issue and due date;
// a new entry of the cash view is paid today; typed, saved without
// counterpart, its memo compacted by Enter, it counts in the month.
TEST_F(CashEntryFormTest, NewEntriesTheirDatesAndTheSave)
{
    view("P");
    exec(QStringLiteral("set generator GEN_X_CPR to 1519"));
    kx::test::ScriptedDialogs dialogs;
    run(0, dialogs, [&](TXF_CAIXA *f) {
        leaveYear(f, QStringLiteral("2024"));
        ASSERT_EQ(f->view(), CashView::ContasPagar);
        QTest::mouseClick(f->btnNov, Qt::LeftButton);
        EXPECT_EQ(f->pgc_Caixa->currentWidget(), f->TabCad);
        EXPECT_FALSE(f->TabPes->isEnabled());
        EXPECT_FALSE(f->btnNov->isEnabled());
        EXPECT_EQ(f->ComboBox1->currentText(), QStringLiteral("P"));
        f->ComboBox1Exit();
        Dataset *cpr = DM->XS_CPR;
        ASSERT_EQ(cpr->state(), Dataset::State::Insert);
        EXPECT_EQ(cpr->value(QStringLiteral("ID_CPR")).toInt(), 1520);
        EXPECT_EQ(cpr->value(QStringLiteral("NUM_DOCUMENTO")).toString().trimmed(), QStringLiteral("1520-1"));
        EXPECT_EQ(cpr->value(QStringLiteral("EMISSAO")).toDateTime().date(), QDate(2024, 3, 5));
        EXPECT_EQ(cpr->value(QStringLiteral("VENCIMENTO")).toDateTime().date(), QDate(2024, 3, 5));
        EXPECT_TRUE(cpr->value(QStringLiteral("DATA_PAGAMENTO")).isNull());
        EXPECT_EQ(f->DBEdit3->value(), QStringLiteral("05/03/2024"));
        QTest::mouseClick(f->btnDesiste, Qt::LeftButton);
        EXPECT_NE(cpr->state(), Dataset::State::Insert);
        QTest::mouseClick(f->Button2, Qt::LeftButton);
        EXPECT_EQ(f->pgc_Caixa->currentWidget(), f->TabPes);

        f->setView(CashView::Caixa);
        QTest::mouseClick(f->btnNov, Qt::LeftButton);
        f->ComboBox1->setCurrentText(QStringLiteral("R"));
        f->ComboBox1Exit();
        EXPECT_EQ(f->Label21->text(), QStringLiteral("Data Recebimento :"));
        EXPECT_EQ(cpr->value(QStringLiteral("DATA_PAGAMENTO")).toDateTime().date(), QDate(2024, 3, 5));
        EXPECT_TRUE(cpr->value(QStringLiteral("NUM_DOCUMENTO")).isNull());
        DM->XS_CHI->close(); // no history chosen: the memo keeps the account
        f->DBEdit5->setFocus();
        QTest::keyClicks(f->DBEdit5, QStringLiteral("75,5"));
        f->Memo1->setFocus();
        QApplication::processEvents();
        QTest::keyClicks(f->Memo1, QStringLiteral("VENDA   A VISTA ") + QString(240, QLatin1Char('X')));
        QTest::keyClick(f->Memo1, Qt::Key_Return);
        // Cut to 199, then the run of blanks kept as one.
        const QString compact = QStringLiteral("VENDA A VISTA ") + QString(183, QLatin1Char('X'));
        EXPECT_EQ(f->Memo1->toPlainText(), compact);
        EXPECT_FALSE(f->Memo1->hasFocus());
        QTest::mouseClick(f->btnConfirma, Qt::LeftButton);
        EXPECT_TRUE(f->Memo1->toPlainText().isEmpty());
        EXPECT_TRUE(f->newEntry);
    });
    onlyCommitted();
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CPR")), 1);
    EXPECT_EQ(scalar(QStringLiteral("select HISTORICO from X_CPR")).toString(),
              QStringLiteral("VENDA A VISTA ") + QString(183, QLatin1Char('X')));
    EXPECT_EQ(scalar(QStringLiteral("select COD_CLIENTE from X_CPR")).toInt(), 99999);
    EXPECT_EQ(scalar(QStringLiteral("select COD_TIPO_LAN || COD_CONTA || NUM_CONTA from X_CPR")).toString(),
              QStringLiteral("R1.01.01CAIXA"));
    EXPECT_EQ(scalar(QStringLiteral("select V_DEB_03 from X_CAX where COD_EMP = 7 and ANO = 2024 and "
                                    "COD_CONTA = '1.01.01'"))
                  .toDouble(),
              75.5);
    EXPECT_EQ(scalar(QStringLiteral("select V_DEB_03 from X_CON where COD_EMP = 7 and NUM_CONTA = 'CAIXA'"))
                  .toDouble(),
              75.5);
}

// A receivable for a customer of service "A" takes the product's value, 16
// less for one registered in 2004 or before.
TEST_F(CashEntryFormTest, TheServiceCustomersValue)
{
    view("R");
    exec(QStringLiteral("insert into F_PRODUTO (COD_EMP, COD_PRODUTO, VALOR) values (7, 'A', 100)"));
    customer(1, QStringLiteral("ANTIGO"), QStringLiteral("A"), dateAt(2004, 6, 15));
    customer(2, QStringLiteral("NOVO"), QStringLiteral("A"), dateAt(2005, 1, 1));
    customer(3, QStringLiteral("SEM DATA"), QStringLiteral("A"));
    customer(4, QStringLiteral("SEM SERVICO"), QVariant(), dateAt(2004, 6, 15));
    kx::test::ScriptedDialogs dialogs;
    run(0, dialogs, [&](TXF_CAIXA *f) {
        leaveYear(f, QStringLiteral("2024"));
        ASSERT_EQ(f->view(), CashView::ContasReceber);
        kx::data::reabre(DM->FS_Cliente, {QStringLiteral("select * from F_CLIENTE where COD_EMP = 7"), {}});
        const struct
        {
            int customer;
            QVariant value;
        } cases[] = {{1, 84.0}, {2, 100.0}, {3, 100.0}, {4, QVariant()}};
        for (const auto &c : cases) {
            ASSERT_TRUE(DM->FS_Cliente->locate(QStringLiteral("COD_CLIENTE"), c.customer));
            QTest::mouseClick(f->btnNov, Qt::LeftButton);
            EXPECT_EQ(f->ComboBox1->currentText(), QStringLiteral("R"));
            f->ComboBox1Exit();
            const QVariant value = DM->XS_CPR->value(QStringLiteral("VALOR"));
            EXPECT_EQ(value.isNull(), c.value.isNull()) << c.customer;
            EXPECT_EQ(value.toDouble(), c.value.toDouble()) << c.customer;
            QTest::mouseClick(f->btnDesiste, Qt::LeftButton);
            QTest::mouseClick(f->Button2, Qt::LeftButton);
        }
    });
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CPR")), 0);
}

// "I" asks and deletes the current row, a cancelled dialog keeps "I", "x"
// is "I"; "M" deletes the marked rows without a question; "T" asks once,
// with how many. Only the cash view logs, byte for byte.
TEST_F(CashEntryFormTest, TheDeletionAnswers)
{
    view("C");
    for (int i = 11; i <= 24; ++i)
        customer(i, QStringLiteral("CLIENTE %1").arg(i));
    for (int i = 1; i <= 3; ++i)
        row(i, "R", dateAt(2024, 3, i), dateAt(2024, 3, i), 10 * i, 10 + i);
    for (int i = 11; i <= 14; ++i)
        row(i, "R", dateAt(2024, 4, i), QVariant(QMetaType(QMetaType::QDateTime)), 10 * i, 10 + i);
    const auto ids = [this] {
        QStringList out;
        Query q(dm->DB_Main, dm->Tran_Main);
        q.setSql(QStringLiteral("select ID_CPR from X_CPR order by ID_CPR"));
        for (q.open(); !q.eof(); q.next())
            out << q.value(0).toString();
        return out.join(QLatin1Char(','));
    };
    kx::test::ScriptedDialogs dialogs;
    run(0, dialogs, [&](TXF_CAIXA *f) {
        leaveYear(f, QStringLiteral("2024"));
        ASSERT_EQ(DM->XS_CPR->recordCount(), 3);
        DM->XS_CPR->first();
        dialogs.input(QStringLiteral("I")).answer(Button::Yes);
        QTest::mouseClick(f->btnExc, Qt::LeftButton);
        EXPECT_EQ(ids(), QStringLiteral("2,3,11,12,13,14"));
        EXPECT_EQ(dialogs.shown().last().text, QStringLiteral("Elimina o registro corrente ?"));
        EXPECT_EQ(dialogs.shown().at(dialogs.shown().size() - 2).caption,
                  QStringLiteral("Marcados(M)/Individual(I)/Todos(T) ?: "));
        EXPECT_EQ(dialogs.shown().at(dialogs.shown().size() - 2).value, QStringLiteral("I"));

        dialogs.cancelInput().answer(Button::No);
        QTest::mouseClick(f->btnExc, Qt::LeftButton);
        EXPECT_EQ(ids(), QStringLiteral("2,3,11,12,13,14"));
        ASSERT_TRUE(DM->XS_CPR->locate(QStringLiteral("ID_CPR"), 3));
        dialogs.input(QStringLiteral("x")).answer(Button::Yes);
        QTest::mouseClick(f->btnExc, Qt::LeftButton);
        EXPECT_EQ(ids(), QStringLiteral("2,11,12,13,14"));

        f->setView(CashView::ContasReceber);
        ASSERT_EQ(DM->XS_CPR->recordCount(), 4);
        f->DBGrid4->setMarked(0, true);
        f->DBGrid4->setMarked(2, true);
        const int before = int(dialogs.shown().size());
        dialogs.input(QStringLiteral("m"));
        QTest::mouseClick(f->btnExc, Qt::LeftButton);
        EXPECT_EQ(ids(), QStringLiteral("2,12,14"));
        EXPECT_EQ(dialogs.shown().size(), before + 1); // the input alone

        dialogs.input(QStringLiteral("T")).answer(Button::No);
        QTest::mouseClick(f->btnExc, Qt::LeftButton);
        EXPECT_EQ(ids(), QStringLiteral("2,12,14"));
        EXPECT_EQ(dialogs.shown().last().text, QStringLiteral("Elimina os 2 registros da lista ?"));
        dialogs.input(QStringLiteral("T")).answer(Button::Yes);
        QTest::mouseClick(f->btnExc, Qt::LeftButton);
        EXPECT_EQ(ids(), QStringLiteral("2"));
    });
    EXPECT_EQ(logBytes(), QByteArrayLiteral("Deletado CPR: 11-01/03/2024 no dia 05/03/2024 14:30:00\r\n"
                                            "Deletado CPR: 13-03/03/2024 no dia 05/03/2024 14:30:00\r\n"));
}

// Without routine 7 the office button says so and the form closes; with it
// the heading shows the office and the year field waits.
TEST_F(CashEntryFormTest, TheOfficeButtonNeedsRoutine7)
{
    grant({QStringLiteral("8")});
    kx::test::ScriptedDialogs dialogs;
    bool closed = false;
    dialogs.form(QStringLiteral("TXF_CAIXA"), [&](QDialog *d) {
        auto *f = qobject_cast<TXF_CAIXA *>(d);
        ASSERT_NE(f, nullptr);
        dialogs.answer(Button::Ok);
        QTest::mouseClick(f->btnEscritorio, Qt::LeftButton);
        QApplication::processEvents();
        closed = !f->isVisible();
        if (!closed)
            f->reject();
    });
    EXPECT_TRUE(kx::ui::ModuleRegistry::abre(QStringLiteral("TXF_CAIXA"), QStringLiteral("Financeiro"), nullptr, 0));
    EXPECT_TRUE(closed);
    const auto said = *std::find_if(dialogs.shown().cbegin(), dialogs.shown().cend(),
                                    [](const auto &shown) { return shown.kind == Kind::Message; });
    EXPECT_EQ(said.messageKind, kx::ui::MessageKind::Plain);
    EXPECT_EQ(said.text, QStringLiteral("Este usuário não está permitido entrar no Financeiro do Escritório Contabil"));
    EXPECT_EQ(XF_CAIXA, nullptr);

    grant({QStringLiteral("7")});
    kx::test::ScriptedDialogs allowed;
    run(0, allowed, [&](TXF_CAIXA *f) {
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
        QTest::mouseClick(f->btnEscritorio, Qt::LeftButton);
        EXPECT_EQ(f->state.officeMode, 1);
        EXPECT_EQ(f->Label54->text(), QStringLiteral("ESCRITORIO MODELO"));
        EXPECT_EQ(f->state.blinkCount, 0);
        EXPECT_TRUE(f->cpa->hasFocus());
    });
}

// The search page's counterpart search: a name with an apostrophe, an
// amount (the company's own rows only, latest due first), a code in the
// payables; nothing found warns and still opens the chooser.
TEST_F(CashEntryFormTest, TheCounterpartSearch)
{
    view("R");
    customer(21, QStringLiteral("D'AVILA COMERCIO"));
    customer(22, QStringLiteral("BAR DO ZE"));
    customer(23, QStringLiteral("OUTRA LOJA"));
    customer(22, QStringLiteral("DE OUTRA EMPRESA"), QVariant(), QVariant(), 9);
    exec(QStringLiteral("insert into F_FORNECEDOR (COD_EMP, COD_FORNECEDOR, RAZAO_SOCIAL, ESTADO, COD_USUARIO) "
                        "values (7, 15, 'ATACADO', 'MG', 3)"));
    exec(QStringLiteral("insert into F_FORNECEDOR (COD_EMP, COD_FORNECEDOR, RAZAO_SOCIAL, ESTADO, COD_USUARIO) "
                        "values (7, 150, 'DISTRIBUIDORA', 'MG', 3)"));
    row(31, "R", dateAt(2024, 1, 10), QVariant(QMetaType(QMetaType::QDateTime)), 150, 21);
    row(32, "R", dateAt(2024, 2, 10), QVariant(QMetaType(QMetaType::QDateTime)), 150, 22);
    exec(QStringLiteral("insert into X_CPR (ID_CPR, COD_EMP, COD_TIPO_LAN, VENCIMENTO, VALOR, COD_CLIENTE) "
                        "values (33, 9, 'R', :p0, 150, 23)"),
         {dateAt(2024, 12, 31)});
    QStringList listed;
    onChooser = [&](const QString &) {
        Dataset *ds = opened.last().startsWith(QLatin1String("TFF_Fornecedor")) ? DM->FS_Fornecedor : DM->FS_Cliente;
        const QString column = opened.last().startsWith(QLatin1String("TFF_Fornecedor")) ? QStringLiteral("COD_FORNECEDOR")
                                                                                        : QStringLiteral("COD_CLIENTE");
        QList<int> codes;
        for (ds->first(); !ds->eof(); ds->next())
            codes << ds->value(column).toInt();
        std::sort(codes.begin(), codes.end());
        QStringList texts;
        for (int c : codes)
            texts << QString::number(c);
        listed << texts.join(QLatin1Char(','));
        ds->first();
    };
    kx::test::ScriptedDialogs dialogs;
    run(0, dialogs, [&](TXF_CAIXA *f) {
        leaveYear(f, QStringLiteral("2024"));
        // Typed and left with Tab, as the user does.
        f->edtPes->setFocus();
        QApplication::processEvents();
        QTest::keyClicks(f->edtPes, QStringLiteral("d'avila"));
        QTest::keyClick(f->edtPes, Qt::Key_Tab);
        QApplication::processEvents();
        ASSERT_EQ(listed.size(), 1) << opened.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(listed.last(), QStringLiteral("21"));
        EXPECT_EQ(opened.last(), QStringLiteral("TFF_Cliente/1"));
        // The list follows the chosen customer.
        EXPECT_EQ(DM->XS_CPR->recordCount(), 1);

        f->edtPes->setText(QStringLiteral("150,00"));
        f->edtPesExit();
        EXPECT_EQ(listed.last(), QStringLiteral("22"));
        f->edtPes->setText(QStringLiteral("999,99"));
        f->edtPesExit();
        EXPECT_EQ(listed.last(), QStringLiteral("21,22,23,99999"));

        dialogs.answer(Button::Ok);
        f->edtPes->setText(QStringLiteral("ninguem"));
        f->edtPesExit();
        EXPECT_EQ(listed.last(), QString());
        EXPECT_EQ(dialogs.shown().last().text, QStringLiteral("Nada foi encontrado para esta condição de pesquisa."));
        EXPECT_EQ(opened.size(), 4);

        f->edtPes->clear();
        f->edtPesExit();
        EXPECT_EQ(opened.size(), 4);

        f->setView(CashView::ContasPagar);
        f->edtPes->setText(QStringLiteral("15"));
        f->edtPesExit();
        EXPECT_EQ(opened.last(), QStringLiteral("TFF_Fornecedor/1"));
        EXPECT_EQ(listed.last(), QStringLiteral("15"));
        f->edtPes->clear();
    });
}

// The account search by part of the reduced code or of the title, the
// dates that empty, the cost-centre register that gives the whole list back,
// the settlement page's search and F10.
TEST_F(CashEntryFormTest, SearchesDatesCostCentresAndKeys)
{
    view("C");
    exec(QStringLiteral("insert into O_CCUSTO (COD_EMP, COD_CCUSTO, DESCRICAO) values (7, '01', 'LOJA')"));
    kx::ui::ModuleRegistry::registra(QStringLiteral("TCalculatorForm"),
                                     kx::ui::ModuleRegistry::SimpleOpener([this](QWidget *, int tag) {
                                         opened << QStringLiteral("TCalculatorForm/%1").arg(tag);
                                     }));
    QStringList accounts;
    onChooser = [&](const QString &chooser) {
        if (chooser != QLatin1String("TXF_PlanoConta"))
            return;
        QStringList codes;
        for (DM->XS_CAP->first(); !DM->XS_CAP->eof(); DM->XS_CAP->next())
            codes << DM->XS_CAP->value(QStringLiteral("COD_CONTA")).toString().trimmed();
        accounts << codes.join(QLatin1Char(','));
        DM->XS_CAP->last();
    };
    kx::test::ScriptedDialogs dialogs;
    run(0, dialogs, [&](TXF_CAIXA *f) {
        leaveYear(f, QStringLiteral("2024"));
        exec(QStringLiteral("update X_CAP set REDUZ = '0012' where COD_EMP = 7 and COD_CONTA = '2.01.02'"));
        exec(QStringLiteral("update X_CAP set REDUZ = '0120' where COD_EMP = 7 and COD_CONTA = '1.01.03'"));
        QTest::mouseClick(f->btnNov, Qt::LeftButton);
        f->ComboBox1Exit();
        ASSERT_EQ(DM->XS_CPR->state(), Dataset::State::Insert);

        f->edtReduz->setText(QStringLiteral("12"));
        f->edtReduzExit();
        f->edtReduz->setText(QStringLiteral("despesas"));
        f->edtReduzExit();
        dialogs.answer(Button::Ok);
        f->edtReduz->setText(QStringLiteral("zzz"));
        f->edtReduzExit();
        ASSERT_EQ(accounts.size(), 3);
        EXPECT_EQ(accounts.at(0), QStringLiteral("1.01.03,2.01.02"));
        EXPECT_EQ(accounts.at(1), QStringLiteral("2.01.,2.01.06,2.01.07"));
        EXPECT_EQ(accounts.at(2).count(QLatin1Char(',')), 13);
        EXPECT_EQ(dialogs.shown().last().text, QStringLiteral("Nada foi encontrado para esta condição de pesquisa."));
        EXPECT_EQ(opened.last(), QStringLiteral("TXF_PlanoConta/1"));
        EXPECT_TRUE(f->lblConta->text().startsWith(QLatin1String("2.01.07"))) << f->lblConta->text().toStdString();

        // A payment date typed, then emptied: the paid value goes too.
        DM->XS_CPR->setValue(QStringLiteral("VALOR_PAGO"), 20.0);
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
        f->DBEdit4->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(f->DBEdit4->hasFocus());
        QTest::keyClick(f->DBEdit4, Qt::Key_Home);
        QTest::keyClicks(f->DBEdit4, QStringLiteral("10032024"));
        QTest::keyClick(f->DBEdit4, Qt::Key_Tab);
        EXPECT_EQ(DM->XS_CPR->value(QStringLiteral("DATA_PAGAMENTO")).toDateTime().date(), QDate(2024, 3, 10));
        EXPECT_EQ(DM->XS_CPR->value(QStringLiteral("VALOR_PAGO")).toDouble(), 20.0);
        f->DBEdit4->setValue(QString());
        f->dateEditLeft(f->DBEdit4);
        EXPECT_TRUE(DM->XS_CPR->value(QStringLiteral("DATA_PAGAMENTO")).isNull());
        EXPECT_TRUE(DM->XS_CPR->value(QStringLiteral("VALOR_PAGO")).isNull());

        ASSERT_FALSE(f->cmbCCusto->isHidden());
        f->cmbCCusto->setCurrentText(QStringLiteral("01"));
        QTest::mouseClick(f->btnCCusto, Qt::LeftButton);
        EXPECT_EQ(opened.last(), QStringLiteral("TOF_CCusto/1"));
        EXPECT_EQ(f->cmbCCusto->count(), 2);
        EXPECT_EQ(f->cmbCCusto->currentText(), QStringLiteral(" TODOS CENTRO DE CUSTOS"));
        QTest::mouseClick(f->btnDesiste, Qt::LeftButton);
        QTest::mouseClick(f->Button2, Qt::LeftButton);

        f->edtReduzb->setText(QStringLiteral("bancarias"));
        f->edtReduzbExit();
        EXPECT_EQ(accounts.last(), QStringLiteral("2.01.06"));

        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
        QTest::keyClick(f, Qt::Key_F10);
        EXPECT_EQ(opened.last(), QStringLiteral("TCalculatorForm/0"));
    });
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CPR")), 0);
}

// A payable typed with a chosen history and supplier: the memo takes the
// history and the chart its account; the supplier keeps the account; edited
// from 300,00 to 250,00 the month holds 250,00.
TEST_F(CashEntryFormTest, HistoryCounterpartAndAnEdit)
{
    view("P");
    exec(QStringLiteral("insert into F_FORNECEDOR (COD_EMP, COD_FORNECEDOR, RAZAO_SOCIAL, ESTADO, COD_USUARIO) "
                        "values (7, 15, 'ATACADO', 'MG', 3)"));
    const auto monthTotal = [this] {
        return scalar(QStringLiteral("select PV_CRE_03 from X_CAX where COD_EMP = 7 and ANO = 2024 and "
                                     "COD_CONTA = '2.01.04'"))
            .toDouble();
    };
    onChooser = [&](const QString &chooser) {
        if (chooser == QLatin1String("TXF_Historico"))
            ASSERT_TRUE(DM->XS_CHI->locate(QStringLiteral("COD_HIST"), QStringLiteral("900")));
    };
    kx::test::ScriptedDialogs dialogs;
    run(0, dialogs, [&](TXF_CAIXA *f) {
        leaveYear(f, QStringLiteral("2024"));
        exec(QStringLiteral("insert into X_CHI (COD_HIST, COD_EMP, COD_LOTE, HISTORICO, RP, COD_CONTA) "
                            "values ('900', 7, 'NNN', 'ALUGUEL DA LOJA', 'P', '2.01.04')"));
        QTest::mouseClick(f->btnNov, Qt::LeftButton);
        f->ComboBox1Exit();
        f->edtHisto->setText(QStringLiteral("alug"));
        f->edtHistoExit();
        EXPECT_EQ(opened.last(), QStringLiteral("TXF_Historico/5"));
        EXPECT_EQ(f->Memo1->toPlainText(), QStringLiteral("ALUGUEL DA LOJA "));
        EXPECT_TRUE(f->edtHisto->text().isEmpty());
        EXPECT_EQ(DM->XS_CAP->value(QStringLiteral("COD_CONTA")).toString().trimmed(), QStringLiteral("2.01.04"));

        f->edtCno->setText(QStringLiteral("15"));
        f->edtCnoExit();
        EXPECT_EQ(opened.last(), QStringLiteral("TFF_Fornecedor/1"));
        EXPECT_EQ(f->lblCod->text(), QStringLiteral("15"));
        EXPECT_EQ(f->lblTitulo->text(), QStringLiteral("ATACADO"));
        DM->XS_CPR->setValue(QStringLiteral("VALOR"), 300.0);
        QTest::mouseClick(f->btnConfirma, Qt::LeftButton);
        EXPECT_EQ(monthTotal(), 300);
        QTest::mouseClick(f->Button2, Qt::LeftButton);

        ASSERT_TRUE(DM->XS_CPR->locate(QStringLiteral("COD_FORNECEDOR"), 15));
        QTest::mouseClick(f->btnEdi, Qt::LeftButton);
        EXPECT_EQ(f->pgc_Caixa->currentWidget(), f->TabCad);
        EXPECT_FALSE(f->newEntry);
        // The supplier, not the generic customer every payable names.
        EXPECT_EQ(f->lblTitulo->text(), QStringLiteral("ATACADO"));
        EXPECT_EQ(f->ComboBox1->currentText(), QStringLiteral("P"));
        EXPECT_EQ(f->Memo1->toPlainText(), QStringLiteral("ALUGUEL DA LOJA "));
        EXPECT_EQ(DM->XS_CPR->state(), Dataset::State::Edit);
        DM->XS_CPR->setValue(QStringLiteral("VALOR"), 250.0);
        QTest::mouseClick(f->btnConfirma, Qt::LeftButton);
        EXPECT_EQ(monthTotal(), 250);
        QTest::mouseClick(f->Button2, Qt::LeftButton);
    });
    onlyCommitted();
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CPR")), 1);
    EXPECT_EQ(scalar(QStringLiteral("select COD_CONTA || '/' || HISTORICO || '/' || COD_FORNECEDOR || '/' || "
                                    "COD_CLIENTE from X_CPR"))
                  .toString(),
              QStringLiteral("2.01.04/ALUGUEL DA LOJA/15/99999"));
    EXPECT_EQ(scalar(QStringLiteral("select VALOR from X_CPR")).toDouble(), 250);
    EXPECT_EQ(scalar(QStringLiteral("select COD_CONTA from F_FORNECEDOR where COD_EMP = 7 and COD_FORNECEDOR = 15"))
                  .toString(),
              QStringLiteral("2.01.04"));
    EXPECT_EQ(monthTotal(), 250);
}
