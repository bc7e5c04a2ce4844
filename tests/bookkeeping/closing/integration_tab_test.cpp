#include "integration_fixture.h"

#include "bookkeeping/closing/IntegrationLots.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataGrid.h"
#include "tests/bookkeeping/contabil_fixture.h"

#include <QFile>
#include <QGroupBox>
#include <QListWidget>
#include <QTemporaryDir>
#include <QProgressBar>

using kx::integration::IntegrationRun;

// The import tab of the bookkeeping form, for company 7, head office of
// CNPJ 11.222.333/0001-81, on 10/04/2024.
class IntegrationTabTest : public ContabilFormTest
{
protected:
    void SetUp() override
    {
        ContabilFormTest::SetUp();
        m_summary = kx::integration::registerSource(QStringLiteral("PES"), {});
        kx::integration::registerSource(QStringLiteral("PES"), m_summary);
        kx::clock::setFixed(QDateTime(QDate(2024, 4, 10), QTime(9, 0)));
        exec(QStringLiteral("update O_EMPRESA set CPF_CNPJ = '11.222.333/0001-81', ATIVA = 'S' where COD_EMP = 7"));
        const struct { const char *lote, *hist, *debit, *credit; } descriptions[] = {
            {"PES", "001", "1.1.1.01.001", "3.1.1.01.001"},
            {"PES", "002", "  .  . -", "3.1.1.01.001"}, // nothing but punctuation: no account
            {"ENT", "001", "2.1.1.01.001", "9.9.9.99.999"}, // a credit outside the chart is not checked here
            {"ENT", "002", "1.1.1.01.999", "2.1.1.01.001"},
        };
        for (const auto &d : descriptions)
            exec(QStringLiteral("insert into C_HISTORICO (COD_EMP, COD_LOTE, COD_HIST, HISTORICO, CONTAD, CONTAC) "
                                "values (7, :p0, :p1, 'HISTORICO', :p2, :p3)"),
                 {QString::fromLatin1(d.lote), QString::fromLatin1(d.hist), QString::fromLatin1(d.debit),
                  QString::fromLatin1(d.credit)});
        openCompany(Company);
    }

    void TearDown() override
    {
        // The tests stand a fake in for the payroll summary: the real one back.
        kx::integration::registerSource(QStringLiteral("PES"), m_summary);
        ContabilFormTest::TearDown();
    }

    kx::integration::SourceFactory m_summary;

    TCF_CONTABIL &importTab()
    {
        TCF_CONTABIL &f = open();
        f.SpeedButton1->click();
        return f;
    }

    void choose(kx::ui::RadioGroup *group, int item)
    {
        group->setItemIndex(item);
        emit group->itemClicked(item);
    }

    int written(const QString &lote = QStringLiteral("PES"))
    {
        return scalar(QStringLiteral("select count(*) from C_LANCAMENTOS where COD_EMP = 7 and LOTE = :p0"), {lote})
            .toInt();
    }
};

TEST_F(IntegrationTabTest, TheTabStartsWithoutSourceAndShowsTheCompanyScopeOnlyForAGroup)
{
    kx::test::ScriptedDialogs dialogs;
    TCF_CONTABIL &f = importTab();
    EXPECT_EQ(f.PageControl1->currentWidget(), f.TabImp);
    EXPECT_EQ(f.PageControl1->tabText(f.PageControl1->indexOf(f.TabImp)), QStringLiteral("IMPORTAÇÃO"));
    EXPECT_EQ(f.RadioGroup2->items(), kx::integration::departmentCaptions());
    EXPECT_EQ(f.RadioGroup2->itemIndex(), -1);
    EXPECT_EQ(dm->CS_Historico->recordCount(), 0);
    EXPECT_TRUE(f.RadioGroup3->isHidden());
    EXPECT_TRUE(f.BitBtn5->isHidden());
    EXPECT_FALSE(f.btnConfimp->isEnabled());
    EXPECT_TRUE(f.edtMesi_imp->isHidden());

    // A branch of the same CNPJ root makes a group; an inactive one or
    // another root does not count.
    exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, CPF_CNPJ, ATIVA) values "
                        "(9, 'FILIAL', '11.222.333/0002-62', 'N')"));
    exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, CPF_CNPJ, ATIVA) values "
                        "(10, 'OUTRA', '55.222.333/0001-00', 'S')"));
    f.BitBtn7->click();
    f.SpeedButton1->click();
    EXPECT_TRUE(f.RadioGroup3->isHidden());
    exec(QStringLiteral("update O_EMPRESA set ATIVA = 'S' where COD_EMP = 9"));
    f.BitBtn7->click();
    f.SpeedButton1->click();
    EXPECT_FALSE(f.RadioGroup3->isHidden());
    EXPECT_EQ(f.RadioGroup3->itemIndex(), 0);
    EXPECT_EQ(f.QF->recordCount(), 2);
    EXPECT_EQ(f.QF->value(QStringLiteral("COD_EMP")).toInt(), 7);
}

TEST_F(IntegrationTabTest, ThePeriodFillsTheMonthsAndLeavingTheFirstCopiesItForMensal)
{
    kx::test::ScriptedDialogs dialogs;
    TCF_CONTABIL &f = importTab();
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    // Out of the year edit first: leaving it runs its own step.
    f.DBGrid10->setFocus();
    QCoreApplication::processEvents();

    choose(f.edtPerimp, 0);
    EXPECT_TRUE(f.btnConfimp->isEnabled());
    EXPECT_FALSE(f.edtMesi_imp->isHidden());
    EXPECT_EQ(f.edtMesi_imp->text(), QStringLiteral("03")); // 30 days before 10/04
    EXPECT_EQ(f.edtMesf_imp->text(), QStringLiteral("03"));
    EXPECT_TRUE(f.btnConfimp->hasFocus());

    f.edtMesi_imp->setFocus();
    f.edtMesi_imp->selectAll();
    QTest::keyClicks(f.edtMesi_imp, QStringLiteral("07"));
    QTest::keyClick(f.edtMesi_imp, Qt::Key_Return); // Enter moves on, and leaving copies
    QCoreApplication::processEvents();
    EXPECT_EQ(f.edtMesf_imp->text(), QStringLiteral("07"));

    choose(f.edtPerimp, 1);
    EXPECT_EQ(f.edtMesi_imp->text(), QStringLiteral("01"));
    EXPECT_EQ(f.edtMesf_imp->text(), QStringLiteral("12"));
    f.edtMesi_imp->setFocus();
    f.edtMesf_imp->setFocus();
    EXPECT_EQ(f.edtMesf_imp->text(), QStringLiteral("12")) << "\"Anual\" keeps its last month";
}

TEST_F(IntegrationTabTest, ChoosingASourceListsItsDescriptionsAndWarnsOfADebitAccountOutsideTheChart)
{
    kx::test::ScriptedDialogs dialogs;
    TCF_CONTABIL &f = importTab();

    choose(f.RadioGroup2, 0);
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_EQ(dm->CS_Historico->recordCount(), 2);
    EXPECT_FALSE(f.BitBtn5->isHidden());
    EXPECT_TRUE(f.GroupBox26->isHidden());

    dialogs.answer(Button::Ok);
    choose(f.RadioGroup2, 3);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].text,
              QStringLiteral("Existe conta relacionada abaixo(Historico) que não está relacionada no Plano de Contas, "
                             "Acerte antes de importar"));
    EXPECT_EQ(f.RadioGroup2->itemIndex(), 3);
    EXPECT_EQ(dm->CS_Historico->recordCount(), 2);

    // "Extrato" shows the statement files; "Pagto Folha" reads the same
    // descriptions (NNN, none here) and tells how its payments are read.
    choose(f.RadioGroup2, 8);
    EXPECT_FALSE(f.GroupBox26->isHidden());
    EXPECT_TRUE(f.Label55->isHidden()) << "no remote server configured";
    dialogs.answer(Button::Ok);
    choose(f.RadioGroup2, 9);
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_TRUE(dialogs.shown()[1].text.startsWith(
        QStringLiteral("A importação dos pagamentos será de acordo com as datas de pagamentos nos proventos da folha")));
    EXPECT_EQ(dm->CS_Historico->recordCount(), 0);
}

// The button runs the chosen source over the months typed, then shows the
// chart, whose tab asks for the balances because the run left them pending.
TEST_F(IntegrationTabTest, ConfirmingRunsTheSourceAndLeavesTheBalancesPending)
{
    kx::test::ScriptedDialogs dialogs;
    QList<FakeSource::Call> calls;
    kx::integration::registerSource(QStringLiteral("PES"), [&calls] {
        return std::make_unique<FakeSource>(&calls, QStringLiteral("1.1.1.01.001"), QStringLiteral("3.1.1.01.001"));
    });
    TCF_CONTABIL &f = importTab();
    choose(f.RadioGroup2, 0);
    choose(f.edtPerimp, 1);
    f.edtMesi_imp->setText(QStringLiteral("05"));
    f.edtMesf_imp->setText(QStringLiteral("04"));
    dialogs.answer(Button::No); // the chart tab's balance question
    f.btnConfimp->click();
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_EQ(f.PageControl1->currentWidget(), f.TabPla);
    ASSERT_EQ(dialogs.shown().size(), 1) << "a period without months still leaves the balances pending";
    EXPECT_TRUE(dialogs.shown()[0].text.startsWith(QStringLiteral("Foi feito exclusão de lotes ou Importação")));

    f.SpeedButton1->click();
    choose(f.RadioGroup2, 0);
    choose(f.edtPerimp, 1);
    f.edtMesf_imp->setText(QStringLiteral("2"));
    dialogs.answer(Button::No);
    f.btnConfimp->click();
    EXPECT_EQ(calls.size(), 2);
    EXPECT_EQ(written(), 4);
    EXPECT_EQ(f.Label53->text(), QStringLiteral(" Mês : 02"));
    EXPECT_EQ(f.Gauge3->value(), 0);
    EXPECT_EQ(f.sSaldoDesatualizado, QStringLiteral("N"));
    EXPECT_EQ(dialogs.shown().size(), 2);

    // A month that makes no date stops before anything is written.
    f.SpeedButton1->click();
    choose(f.RadioGroup2, 0);
    choose(f.edtPerimp, 1);
    f.edtMesf_imp->setText(QStringLiteral("13"));
    dialogs.answer(Button::Ok);
    f.btnConfimp->click();
    EXPECT_EQ(dialogs.shown().last().text, QStringLiteral("'01/13/2024' não é uma data válida"));
    EXPECT_EQ(calls.size(), 2);
    EXPECT_EQ(f.PageControl1->currentWidget(), f.TabImp);
}

TEST_F(IntegrationTabTest, AClosedYearIsRefusedWithTheMessageOfThePosting)
{
    kx::test::ScriptedDialogs dialogs;
    kx::integration::registerSource(QStringLiteral("PES"), [] {
        return std::make_unique<FakeSource>(nullptr, QStringLiteral("1.1.1.01.001"), QStringLiteral("3.1.1.01.001"));
    });
    exec(QStringLiteral("insert into C_LANCAMENTOS (ID, COD_EMP, DATAL, N_CONTA, VR_DEBITO, N_LANCE, LOTED, LOTE, "
                        "ID_PLANO) values (gen_id(GEN_C_LANCA, 1), 7, '2024-12-31', '3.1.1.01.001', 1, 1, 1, 'F12', 0)"));
    TCF_CONTABIL &f = importTab();
    choose(f.RadioGroup2, 0);
    choose(f.edtPerimp, 1);
    dialogs.answer(Button::Ok);
    f.btnConfimp->click();
    EXPECT_EQ(dialogs.shown().last().text, TCF_CONTABIL::closedYearWarning(QStringLiteral("importar lançamento(s)")));
    EXPECT_EQ(written(), 0);
}

// A purchase invoice whose CFOP no description holds stops the run with its
// guidance; the department is to be chosen again, and the chart is shown.
TEST_F(IntegrationTabTest, AStoppedRunClearsTheDepartmentAndShowsTheChart)
{
    kx::test::ScriptedDialogs dialogs;
    exec(QStringLiteral("insert into F_ENTRADA (COD_EMP, ID_ENTRADA, ENF, SNF, NNF, DATAE) "
                        "values (7, 1, 'NF', '1', '55', '2024-03-05')"));
    exec(QStringLiteral("insert into F_ENTRADA_SITR (COD_EMP, ID, ID_ENTRADA, ST, CF, VAP) "
                        "values (7, 2, 1, '1700', '1.102', 10)"));
    TCF_CONTABIL &f = importTab();
    dialogs.answer(Button::Ok); // a debit account outside the chart
    choose(f.RadioGroup2, 3);
    choose(f.edtPerimp, 0);
    dialogs.answer(Button::Ok).answer(Button::No); // the guidance, then the chart tab's balance question
    f.btnConfimp->click();
    ASSERT_EQ(dialogs.shown().size(), 3);
    EXPECT_TRUE(dialogs.shown()[1].text.startsWith(
        QStringLiteral("A importação foi interrompida, pois não existe CFOP: 1.102\r\n")));
    EXPECT_EQ(f.RadioGroup2->itemIndex(), -1);
    EXPECT_EQ(f.PageControl1->currentWidget(), f.TabPla);
    EXPECT_EQ(written(QStringLiteral("ENT")), 0);
}

// "Extrato" posts the statement file chosen in the tab's file list; with
// none chosen it posts nothing and says nothing of its own.
TEST_F(IntegrationTabTest, TheStatementChosenInTheFileListIsPosted)
{
    kx::test::ScriptedDialogs dialogs;
    exec(QStringLiteral("insert into C_HISTORICO (COD_EMP, COD_LOTE, COD_HIST, HISTORICO, CONTAD, CONTAC, EXTRATO1) "
                        "values (7, 'NNN', '001', 'TARIFA', '3.1.1.01.001', '1.1.1.01.001', 'TARIFA')"));
    QTemporaryDir folder;
    for (const char *name : {"a_vazio.txt", "b_marco.txt"}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        if (QByteArray(name) == "b_marco.txt")
            file.write("05/03/2024 TARIFA BANCARIA 12,50 D\r\n");
    }
    TCF_CONTABIL &f = importTab();
    auto confirm = [&](int row) {
        f.SpeedButton1->click();
        choose(f.RadioGroup2, 8);
        f.DirectoryListBox1->setText(folder.path());
        emit f.DirectoryListBox1->editingFinished();
        ASSERT_EQ(f.FileListBox1->count(), 2);
        f.FileListBox1->setCurrentRow(row);
        choose(f.edtPerimp, 0);
        f.edtMesi_imp->setText(QStringLiteral("03"));
        f.edtMesf_imp->setText(QStringLiteral("03"));
        dialogs.answer(Button::No); // the chart tab's balance question
        f.btnConfimp->click();
    };
    confirm(-1);
    EXPECT_EQ(written(QStringLiteral("EXT")), 0);
    confirm(0);
    EXPECT_EQ(written(QStringLiteral("EXT")), 0);
    confirm(1);
    EXPECT_EQ(written(QStringLiteral("EXT")), 2);
    EXPECT_EQ(scalar(QStringLiteral("select HISTORICO from C_LANCAMENTOS where LOTE = 'EXT' and VR_DEBITO = 12.5")).toString(),
              QStringLiteral("TARIFA  TARIFA BANCARIA 12,50 D 03/2024"));
    EXPECT_EQ(dialogs.shown().size(), 3);
}
