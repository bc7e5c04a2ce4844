#include "contabil_fixture.h"

#include "bookkeeping/CQ_Diario.h"
#include "platform/ui/ModuleRegistry.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QProgressBar>
#include <QTest>

using kx::bookkeeping::TCR_Diario;
using Kind = kx::ui::ScriptedDialogService::Kind;

// The journal's form over the data module: company 7 founded in 2022 with
// the default mask, entries in January and February 2024.
class JournalFormTest : public ContabilFormTest
{
protected:
    void SetUp() override
    {
        ContabilFormTest::SetUp();
        exec(QStringLiteral("update O_EMPRESA set DATAF = :p0, MASCARA = '9.9.9.99.999', CPF_CNPJ = '11.222.333/0001-81', "
                            "DIARIO_PF = 7 where COD_EMP = 7"),
             {QDateTime(QDate(2022, 3, 1), QTime(0, 0))});
        side(7, QDate(2024, 1, 5), 1, QStringLiteral("1.1.1.01.001"), 100, 0, QStringLiteral("VENDA JANEIRO"));
        side(7, QDate(2024, 1, 5), 1, QStringLiteral("3.1.1.01.001"), 0, 100, QStringLiteral("VENDA JANEIRO"));
        side(7, QDate(2024, 2, 10), 2, QStringLiteral("1.1.1.01.001"), 40, 0, QStringLiteral("VENDA FEVEREIRO"));
        side(7, QDate(2024, 2, 10), 2, QStringLiteral("3.1.1.01.001"), 0, 40, QStringLiteral("VENDA FEVEREIRO"));
        openCompany(Company);
    }

    void side(int company, const QDate &date, int nLance, const QString &account, double debit, double credit,
              const QString &history)
    {
        exec(QStringLiteral("insert into C_LANCAMENTOS (ID, COD_EMP, DATAL, N_CONTA, VR_DEBITO, VR_CREDITO, N_LANCE, "
                            "HISTORICO, ID_PLANO) values (gen_id(GEN_C_LANCA, 1), :p0, :p1, :p2, :p3, :p4, :p5, :p6, 0)"),
             {company, QDateTime(date, QTime(0, 0)), account, debit, credit, nLance, history});
    }

    std::unique_ptr<TCR_Diario> journal(int company = Company)
    {
        return shown<TCR_Diario>(kx::bookkeeping::Ledger{dm->DB_Main, dm->Tran_Main, company, 2024});
    }

    int storedLastPage() { return scalar(QStringLiteral("select DIARIO_PF from O_EMPRESA where COD_EMP = 7")).toInt(); }
};

TEST_F(JournalFormTest, ShownWithOrderNumberFolderAndTheBookYear)
{
    kx::test::ScriptedDialogs dialogs;
    auto f = journal();
    EXPECT_EQ(f->edtNumOrdem->text(), QStringLiteral("3"));
    EXPECT_EQ(f->edtPeriodoi->text(), QStringLiteral("01/01/2024"));
    EXPECT_EQ(f->edtPeriodof->text(), QStringLiteral("31/12/2024"));
    EXPECT_EQ(f->dir_pdf->text(), QDir(program.path()).filePath(QStringLiteral("LDIGITAL/00007/2024")));
    EXPECT_FALSE(f->dir_pdf->isVisible());
    EXPECT_EQ(f->edtNPL->text(), QStringLiteral("1"));
    EXPECT_EQ(f->edtNPP->text(), QStringLiteral("2"));
    EXPECT_EQ(f->edtQvias->text(), QStringLiteral("1"));
    EXPECT_EQ(f->edtQLP->text(), QStringLiteral("82"));
    EXPECT_TRUE(f->CheckBox1->isChecked());
    EXPECT_FALSE(f->CheckBox2->isChecked());
    EXPECT_FALSE(f->cb_arqdig->isChecked());
    EXPECT_EQ(f->lblTitulo->text(), QStringLiteral("Impressão do Diário"));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Diário"));
    EXPECT_EQ(f->BitBtn3->text(), QStringLiteral("&Gerar Relatório"));
    EXPECT_EQ(f->btnFec->text(), QStringLiteral("&Fechar"));
    EXPECT_EQ(QApplication::focusWidget(), f->edtNumOrdem);
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(JournalFormTest, WithoutFoundationDateWarnsAndOrderNumberIsZero)
{
    exec(QStringLiteral("update O_EMPRESA set DATAF = null where COD_EMP = 7"));
    openCompany(Company);
    kx::test::ScriptedDialogs dialogs;
    dialogs.answer(Button::Ok);
    auto f = journal();
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].messageKind, kx::ui::MessageKind::Warning);
    EXPECT_EQ(dialogs.shown()[0].text, kx::bookkeeping::MsgOrdemSemFundacao);
    EXPECT_EQ(f->edtNumOrdem->text(), QStringLiteral("0"));
}

TEST_F(JournalFormTest, TypedPeriodOutlivesThePreviewAndTheLastPageIsStored)
{
    kx::test::ScriptedDialogs dialogs;
    dialogs.preview().preview();
    auto f = journal();
    f->edtPeriodoi->setValue(QStringLiteral("01/02/2024"));
    f->edtNPP->setText(QStringLiteral("12"));
    QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
    // Back from the preview the form is active again with what was typed.
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    QCoreApplication::processEvents();
    EXPECT_EQ(f->edtPeriodoi->text(), QStringLiteral("01/02/2024"));
    const QByteArray first = editor();
    EXPECT_TRUE(first.contains("VENDA FEVEREIRO"));
    EXPECT_FALSE(first.contains("VENDA JANEIRO"));
    EXPECT_TRUE(first.contains("Pagina: 0012"));
    EXPECT_EQ(f->Gauge1->value(), 0);
    onlyCommitted();
    EXPECT_EQ(storedLastPage(), 12);
    openCompany(Company);

    // A second run prints the same typed period.
    QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
    EXPECT_EQ(editor(), first);
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.shown()[1].kind, Kind::Preview);
    EXPECT_FALSE(QFileInfo::exists(QDir(f->dir_pdf->text()).filePath(QStringLiteral("DI.PDF"))));
}

TEST_F(JournalFormTest, DigitalFileWritesThePdfIntoTheCompanyFolder)
{
    exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, MASCARA, DATAF) values (12, 'DOZE LTDA', "
                        "'9.9.9.99.999', :p0)"),
         {QDateTime(QDate(2024, 1, 1), QTime(0, 0))});
    side(12, QDate(2024, 3, 1), 1, QStringLiteral("1.1.1.01.001"), 5, 0, QStringLiteral("DOZE"));
    openCompany(12);
    kx::test::ScriptedDialogs dialogs;
    dialogs.preview().answer(Button::Ok); // the account is not in company 12's chart
    auto f = journal(12);
    EXPECT_EQ(f->edtNumOrdem->text(), QStringLiteral("1"));
    f->cb_arqdig->setChecked(true);
    QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
    const QString pdf = program.filePath(QStringLiteral("LDIGITAL/00012/2024/DI.PDF"));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << pdf.toStdString();
    EXPECT_TRUE(file.read(5).startsWith("%PDF"));
    EXPECT_TRUE(editor().contains("D I A R I O    No. 001"));
    EXPECT_FALSE(editor().contains("Pagina"));
}

TEST_F(JournalFormTest, EntriesWithoutAccountAreListedAfterThePreview)
{
    side(7, QDate(2024, 2, 11), 9, QStringLiteral("9.9.9.99.999"), 1, 0, QStringLiteral("SEM CONTA"));
    side(7, QDate(2024, 2, 11), 9, QStringLiteral("1.1.1.01.001"), 0, 1, QStringLiteral("SEM CONTA"));
    kx::test::ScriptedDialogs dialogs;
    dialogs.preview().answer(Button::Ok);
    auto f = journal();
    QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.shown()[0].kind, Kind::Preview);
    EXPECT_EQ(dialogs.shown()[1].text,
              QStringLiteral("Lançamentos impressos sem conta no plano de contas da empresa:\r\n9"));
    EXPECT_TRUE(editor().contains("SEM CONTA"));
    EXPECT_EQ(storedLastPage(), 3);
}

TEST_F(JournalFormTest, FieldsThatDoNotConvertStopTheRunAndStoreNothing)
{
    const struct { QLineEdit *TCR_Diario::*field; const char *text; const char *message; } cases[] = {
        {&TCR_Diario::edtQvias, "x", "'x' não é um número inteiro válido."},
        {&TCR_Diario::edtNPP, "", "'' não é um número inteiro válido."},
        {&TCR_Diario::edtNumOrdem, "1a", "'1a' não é um número inteiro válido."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        kx::test::ScriptedDialogs dialogs;
        dialogs.answer(Button::Ok);
        auto f = journal();
        (f.get()->*c.field)->setText(QString::fromUtf8(c.text));
        QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
        ASSERT_EQ(dialogs.shown().size(), 1);
        EXPECT_EQ(dialogs.shown()[0].text, QString::fromUtf8(c.message));
    }
    {
        kx::test::ScriptedDialogs dialogs;
        dialogs.answer(Button::Ok).answer(Button::Ok);
        auto f = journal();
        f->edtPeriodof->setValue(QStringLiteral("31/13/2024"));
        QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
        f->edtPeriodof->setValue(QStringLiteral("31/12/2024"));
        f->edtQLP->setText(QStringLiteral("200"));
        QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
        ASSERT_EQ(dialogs.shown().size(), 2);
        EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("'31/13/2024' não é uma data válida"));
        EXPECT_EQ(dialogs.shown()[1].text, QStringLiteral("Quantidade de Linhas por Página deve estar entre 12 e 88."));
    }
    EXPECT_EQ(storedLastPage(), 7);
    EXPECT_TRUE(editor().isEmpty());
}

// A period that runs backwards or leaves the book year stops the run: no
// empty book printed, no page counter moved.
TEST_F(JournalFormTest, APeriodBackwardsOrOutOfTheYearStopsTheRun)
{
    const struct { const char *first, *last, *message; } cases[] = {
        {"01/03/2024", "28/02/2024", "A data final do período é anterior à data inicial."},
        {"01/01/2023", "31/12/2023", "O período deve estar dentro do ano de 2024."},
        {"01/12/2024", "31/01/2025", "O período deve estar dentro do ano de 2024."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.first);
        kx::test::ScriptedDialogs dialogs;
        dialogs.answer(Button::Ok);
        auto f = journal();
        f->edtPeriodoi->setValue(QString::fromLatin1(c.first));
        f->edtPeriodof->setValue(QString::fromLatin1(c.last));
        QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
        ASSERT_EQ(dialogs.shown().size(), 1);
        EXPECT_EQ(dialogs.shown()[0].text, QString::fromUtf8(c.message));
    }
    EXPECT_EQ(storedLastPage(), 7);
    EXPECT_TRUE(editor().isEmpty());
    // One day is a period.
    kx::test::ScriptedDialogs dialogs;
    dialogs.preview();
    auto f = journal();
    f->edtPeriodoi->setValue(QStringLiteral("05/01/2024"));
    f->edtPeriodof->setValue(QStringLiteral("05/01/2024"));
    QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
    EXPECT_TRUE(editor().contains("VENDA JANEIRO"));
    EXPECT_FALSE(editor().contains("VENDA FEVEREIRO"));
}

TEST_F(JournalFormTest, MenuItemWarnsOfStaleBalancesThenOpensTheJournalOnTheFormsYear)
{
    exec(QStringLiteral("update O_EMPRESA set ATU_LAN = 'N', CONF_ATU = 'N' where COD_EMP = 7"));
    openCompany(Company);
    kx::test::ScriptedDialogs dialogs;
    TCF_CONTABIL &f = open(QStringLiteral("2023"));
    kx::bookkeeping::registraLivros();
    QString period, order;
    dialogs.answer(Button::Ok).form(QStringLiteral("TCR_Diario"), [&](QDialog *d) {
        auto *journal = qobject_cast<TCR_Diario *>(d);
        ASSERT_NE(journal, nullptr);
        period = journal->edtPeriodoi->text() + QLatin1Char('-') + journal->edtPeriodof->text();
        order = journal->edtNumOrdem->text();
        d->done(QDialog::Rejected);
    });
    f.MenuRelatorios->findChild<QAction *>(QStringLiteral("TCR_Diario"))->trigger();
    kx::ui::ModuleRegistry::limpa();
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_TRUE(dialogs.shown()[0].text.startsWith(QStringLiteral("Está escolhido a opção de não atualizar o saldo")));
    EXPECT_EQ(dialogs.shown()[1].kind, Kind::Form);
    EXPECT_EQ(period, QStringLiteral("01/01/2023-31/12/2023"));
    EXPECT_EQ(order, QStringLiteral("2"));
}

TEST_F(JournalFormTest, EnterMovesToTheNextField)
{
    kx::test::ScriptedDialogs dialogs;
    auto f = journal();
    f->edtNumOrdem->setFocus();
    QTest::keyClick(f->edtNumOrdem, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f->edtPeriodoi);
    f->edtNPP->setFocus();
    QTest::keyClick(f->edtNPP, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f->edtQvias);
}

// Two desks on the office's server: the last page goes in beside what the
// other desk saved in the company's row; when the other desk printed the
// journal in between, the user is told and the other desk's page stays.
TEST_F(JournalFormTest, LastPageBesideAnotherDesksChangeOfTheCompany)
{
    if (!shareThroughServer())
        GTEST_SKIP() << "no Firebird server on this machine";
    openCompany(Company);
    kx::test::ScriptedDialogs dialogs;
    dialogs.preview().preview().answer(Button::Ok);
    auto f = journal();
    execElsewhere(QStringLiteral("update O_EMPRESA set LOCALREG = 'JUNTA COMERCIAL' where COD_EMP = 7"));
    QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
    EXPECT_EQ(committed(QStringLiteral("select DIARIO_PF from O_EMPRESA where COD_EMP = 7")).toInt(), 3);
    EXPECT_EQ(committed(QStringLiteral("select LOCALREG from O_EMPRESA where COD_EMP = 7")).toString(),
              QStringLiteral("JUNTA COMERCIAL"));

    execElsewhere(QStringLiteral("update O_EMPRESA set DIARIO_PF = 90 where COD_EMP = 7"));
    f->edtNPP->setText(QStringLiteral("5"));
    QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
    ASSERT_EQ(dialogs.shown().size(), 3);
    EXPECT_TRUE(dialogs.shown()[2].text.contains(QStringLiteral("alterado por outro usuário")))
        << dialogs.shown()[2].text.toStdString();
    EXPECT_EQ(committed(QStringLiteral("select DIARIO_PF from O_EMPRESA where COD_EMP = 7")).toInt(), 90);
}
