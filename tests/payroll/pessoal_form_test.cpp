#include "payroll/MonthInputs.h"
#include "payroll/PF_Ajuste.h"
#include "payroll/PU_PESSOAL.h"
#include "payroll/PayrollRun.h"
#include "payroll/TerminationEntry.h"
#include "platform/sys/Clock.h"
#include "payroll/StandardPayrollItems.h"
#include "platform/db/Dataset.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "tests/payroll/payroll_fixture.h"
#include "tests/support/ScriptedDialogs.h"
#include "common/Win1252.h"
#include "platform/sys/ProgramFolder.h"

#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using kx::ui::Button;
using kx::ui::ModuleRegistry;

class PessoalFormTest : public PayrollTest
{
protected:
    void SetUp() override
    {
        PayrollTest::SetUp();
        writeFile(standardFile());
        employee("00001", "ANA", QDate(2020, 1, 1));
        employee("00012", "FABIO", QDate(2021, 5, 10));
        rights({QStringLiteral("1"), QStringLiteral("2")});
    }

    void TearDown() override
    {
        form.reset();
        ModuleRegistry::limpa();
        PayrollTest::TearDown();
    }

    // The form shown and active, the competence typed by keys and left.
    bool mesDigitado(const QString &teclas)
    {
        form = std::make_unique<TPESSOAL>();
        form->show();
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form.get()))
            return false;
        form->cp->setFocus();
        form->cp->selectAll();
        QTest::keyClicks(form->cp, teclas);
        QTest::keyClick(form->cp, Qt::Key_Tab);
        return true;
    }

    // The form shown on March 2024, as the user leaves the competence.
    TPESSOAL &open(const QString &competence = QStringLiteral("03/2024"))
    {
        form = std::make_unique<TPESSOAL>();
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        form->cp->setText(competence);
        form->cpExit();
        return *form;
    }

    kx::test::ScriptedDialogs dialogs;
    std::unique_ptr<TPESSOAL> form;
};

TEST_F(PessoalFormTest, OpeningShowsTheCompanyAndOpensItsMonth)
{
    form = std::make_unique<TPESSOAL>();
    EXPECT_EQ(PESSOAL, form.get());
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    EXPECT_EQ(form->cp->text(), "02/2024"); // the 5th of March
    EXPECT_DOUBLE_EQ(form->vFap, 1.0);
    // the month is open without a key pressed: its state told, its employees listed
    EXPECT_EQ(form->lblEnc->text(), "Em Aberto");
    EXPECT_EQ(form->dtIniMes, "02/01/2024");
    ASSERT_TRUE(dm->PS_Folha->isOpen());
    EXPECT_EQ(dm->PS_Folha->recordCount(), 2);
    EXPECT_TRUE(form->btnRel->isEnabled());
    EXPECT_TRUE(form->btnTab->isEnabled());
    EXPECT_GT(count(QStringLiteral("select count(*) from P_PTRD")), 20);

    // Letters never reach the competence; the blinking restarts on a change.
    form->cp->setFocus();
    form->cp->selectAll();
    form->nPisca = 500;
    QTest::keyClicks(form->cp, QStringLiteral("a0b4x2025"));
    EXPECT_EQ(form->cp->text(), "04/2025");
    EXPECT_EQ(form->nPisca, 0);
}

// After a restart the form shows the month it was closed on, open, with its
// employees.
TEST_F(PessoalFormTest, ARestartShowsTheStoredMonthOpenWithItsEmployees)
{
    exec(QStringLiteral("update O_EMPRESA set DIAS_CULTO = '01/2024' where COD_EMP = 7"));
    dm->OS_Empresas->refresh();
    form = std::make_unique<TPESSOAL>();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    EXPECT_EQ(form->cp->text(), "01/2024");
    EXPECT_EQ(form->lblEnc->text(), "Em Aberto");
    EXPECT_EQ(form->dtFimMes, "01/31/2024");
    ASSERT_TRUE(dm->PS_Folha->isOpen());
    EXPECT_EQ(dm->PS_Folha->recordCount(), 2);
    EXPECT_EQ(form->DBGrid1->model()->rowCount(), 2);
}

TEST_F(PessoalFormTest, MainWindowOpensTheFormThroughTheRegistry)
{
    kx::payroll::registraPessoal();
    QString competence;
    dialogs.form(QStringLiteral("TPESSOAL"), [&competence](QDialog *d) {
        auto *f = qobject_cast<TPESSOAL *>(d);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(PESSOAL, f);
        competence = f->cp->text();
        f->cp->setText(QStringLiteral("01/2024"));
        f->reject();
    });
    EXPECT_TRUE(ModuleRegistry::abre(QStringLiteral("TPESSOAL"), QStringLiteral("Pessoal"), nullptr));
    EXPECT_EQ(competence, "02/2024");
    EXPECT_EQ(PESSOAL, nullptr);
    EXPECT_FALSE(dm->PS_Ptrd->isOpen());
    committedOnly();
    EXPECT_EQ(scalar(QStringLiteral("select DIAS_CULTO from O_EMPRESA where COD_EMP = 7")).toString().trimmed(),
              "01/2024");
}

TEST_F(PessoalFormTest, LeavingTheCompetenceOpensTheMonth)
{
    ASSERT_TRUE(mesDigitado(QStringLiteral("032024")));
    EXPECT_EQ(form->nPisca, 1001);
    EXPECT_EQ(form->dtIniMes, "03/01/2024");
    EXPECT_EQ(form->dtFimMes, "03/31/2024");
    EXPECT_EQ(form->dtFimMesAnt, "02/29/2024");
    EXPECT_EQ(form->lblEnc->text(), "Em Aberto");
    EXPECT_EQ(dm->PS_Folha->recordCount(), 2);
    EXPECT_TRUE(form->btnRel->isEnabled());
}

TEST_F(PessoalFormTest, ToolBarFollowsTheRightToAlter)
{
    for (const QStringList &r : {QStringList{"1"}, QStringList{"1", "2"}}) {
        rights(r);
        TPESSOAL &f = open();
        const bool altera = r.contains(QStringLiteral("2"));
        for (QPushButton *b : {f.btnNov, f.btnEdi, f.btnExc, f.SpeedButton1, f.btnObs})
            EXPECT_EQ(b->isEnabled(), altera) << b->objectName().toStdString() << " " << r.join(',').toStdString();
        for (QPushButton *b : {f.btnTab, f.btnRel, f.btneSocial})
            EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
        EXPECT_EQ(f.Panel58->isEnabled(), altera);
        EXPECT_EQ(f.Panel4->isEnabled(), altera);
        EXPECT_EQ(f.btnRel->menu()->actions().size(), 30);
        form.reset();
    }
}

TEST_F(PessoalFormTest, ClosedMonthTakesNoCalculation)
{
    exec(QStringLiteral("insert into O_ACM_MES (COD_EMP, DATAA, FECHA_FOLHA) values (7, '2024-03-31', '*')"));
    TPESSOAL &f = open();
    EXPECT_EQ(f.lblEnc->text(), "Encerrado");
    EXPECT_FALSE(f.SpeedButton1->isEnabled());
    for (QPushButton *b : {f.btnInc_prov, f.btnAlt_prov, f.btnExc_prov, f.btnExr_prov})
        EXPECT_FALSE(b->isEnabled());
    form.reset();

    TPESSOAL &g = open(QStringLiteral("04/2024"));
    EXPECT_EQ(g.lblEnc->text(), "Em Aberto");
    EXPECT_TRUE(g.SpeedButton1->isEnabled());
    QTest::mouseClick(g.SpeedButton1, Qt::LeftButton);
    EXPECT_TRUE(g.GroupBox6->isVisible());
    EXPECT_EQ(g.RadioGroup1->itemIndex(), -1);
    QTest::mouseClick(g.SpeedButton1, Qt::LeftButton);
    EXPECT_FALSE(g.GroupBox6->isVisible());
}

// The eSocial button hands the eSocial form the competence, the month of an
// earlier complementary termination and the payroll's state.
TEST_F(PessoalFormTest, ESocialButtonOpensTheFormOnTheCompetence)
{
    exec(QStringLiteral("update O_EMPRESA set NUM_SERIE = '4A3F' where COD_EMP = 7"));
    dm->OS_Empresas->refresh();
    ASSERT_TRUE(QDir(program.path()).mkpath(QStringLiteral("eSocial/Schemas")));
    exec(QStringLiteral("insert into O_ACM_MES (COD_EMP, DATAA, FECHA_FOLHA) values (7, '2024-03-31', '*')"));
    TPESSOAL &f = open();
    f.cp_infperant->setText(QStringLiteral("11/2023"));
    QVariantMap recebido;
    ModuleRegistry::registra(QStringLiteral("TPF_eSocial"),
                             [&recebido](QWidget *, int, const QVariantMap &v) { recebido = v; });
    QTest::mouseClick(f.btneSocial, Qt::LeftButton);
    EXPECT_EQ(recebido.value(QStringLiteral("cp")).toString(), "03/2024");
    EXPECT_EQ(recebido.value(QStringLiteral("cp_infperant")).toString(), "11/2023");
    EXPECT_TRUE(recebido.value(QStringLiteral("encerrado")).toBool());
}

TEST_F(PessoalFormTest, StandardCodeHeldByAnotherItemShowsTheMessageAndTheRegister)
{
    kx::payroll::StandardPayrollItems(*dm, tabtxti()).executa();
    exec(QStringLiteral("update P_PTRD set DESCR = 'GRATIF' where CODCH = '251'"));
    int shown = 0;
    ModuleRegistry::registra(QStringLiteral("TTF_Ptrd"), [&shown](QWidget *, int) { ++shown; });
    dialogs.answer(Button::Ok);
    open();
    ASSERT_FALSE(dialogs.shown().isEmpty());
    EXPECT_EQ(dialogs.shown().first().text, kx::payroll::mensagemCodigoOcupado(QStringLiteral("251")));
    EXPECT_TRUE(dialogs.shown().first().text.startsWith(QStringLiteral("O codch 251, já existe com outra descrição\r\n")));
    EXPECT_EQ(shown, 1);
}

// The opened month starts from the list's first employee; reopening the
// list returns to the stored one.
TEST_F(PessoalFormTest, ListReturnsToTheStoredEmployeeAndClosingKeepsTheState)
{
    exec(QStringLiteral("update O_EMPRESA set MAT = '00012' where COD_EMP = 7"));
    dm->OS_Empresas->refresh();
    TPESSOAL &f = open();
    EXPECT_EQ(dm->PS_Folha->recordCount(), 2);
    EXPECT_EQ(dm->PS_Folha->field(QStringLiteral("MAT"))->asString(), "00001");
    EXPECT_TRUE(f.cp->styleSheet().contains(QStringLiteral("color: navy"))) << f.cp->styleSheet().toStdString();
    EXPECT_EQ(f.edtLiqM->text(), "0,00");
    f.RadioGroup9Click();
    EXPECT_EQ(dm->PS_Folha->field(QStringLiteral("MAT"))->asString(), "00012");

    f.RadioGroup9->setItemIndex(1);
    dm->PS_Folha->first();
    f.btnFecClick();
    onlyCommitted();
    EXPECT_EQ(scalar(QStringLiteral("select MAT || '|' || DIAS_CULTO from O_EMPRESA where COD_EMP = 7")).toString(),
              "00001|03/2024");
    EXPECT_EQ(scalar(QStringLiteral("select ORDEM_PESSOAL from O_VARIAVEL")).toInt(), 1);
}

TEST_F(PessoalFormTest, ReportItemsOpenThroughTheRegistryAndReturnToTheEmployee)
{
    TPESSOAL &f = open();
    dm->PS_Folha->locate(QStringLiteral("MAT"), QStringLiteral("00012"));
    QString seen;
    ModuleRegistry::registra(QStringLiteral("TPR_Rescisao"), [&seen](QWidget *, int) {
        seen = DM->OS_Empresas->field(QStringLiteral("MAT"))->asString();
        DM->PS_Folha->first(); // a report walks the list
    });
    emit f.btnRel->menu()->aboutToShow();
    QAction *item = f.btnRel->menu()->findChild<QAction *>(QStringLiteral("TPR_Rescisao"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "04 - Rescisão");
    item->trigger();
    EXPECT_EQ(seen, "00012");
    EXPECT_EQ(dm->PS_Folha->field(QStringLiteral("MAT"))->asString(), "00012");
}

// The averages item of the reports menu: the statement of the current
// employee in the editor, nothing written to the results.
TEST_F(PessoalFormTest, AveragesItemShowsTheEmployeesStatementInTheEditor)
{
    insertItem(QStringLiteral("160"), QStringLiteral("COMISSOES"), QStringLiteral("COMISS"), QStringLiteral("R"),
               QStringLiteral("CO"), QStringLiteral(", UN, FE13"), QStringLiteral(", 'V', 'M'"));
    exec(QStringLiteral("insert into P_MOVIMENTACAO (COD_ID, COD_EMP, MAT, CODCH, QTD, DATAM) values "
                        "(gen_id(GEN_P_MOVIMENTACAO, 1), 7, '00001', '001', 3000, '2024-03-10')"));
    exec(QStringLiteral("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, CODCH, VALOR, DATAP, TIPO) values "
                        "(gen_id(GEN_P_PROVENTOS, 1), 7, '00001', '160', 1200, '2023-10-31', 'M')"));
    TPESSOAL &f = open();
    dm->PS_Folha->locate(QStringLiteral("MAT"), QStringLiteral("00001"));
    int tag = -1;
    QString relatorio;
    ModuleRegistry::registra(QStringLiteral("TFEditor"), [&](QWidget *, int t) {
        tag = t;
        QFile arquivo(kx::sys::programFile(QStringLiteral("Editor.txt")));
        if (arquivo.open(QIODevice::ReadOnly))
            relatorio = kx::win1252::decode(arquivo.readAll());
        DM->PS_Folha->last();
    });
    emit f.btnRel->menu()->aboutToShow();
    QAction *item = f.btnRel->menu()->findChild<QAction *>(QStringLiteral("N09MdiasparaFriase13Salrio1Click"));
    ASSERT_NE(item, nullptr);
    item->trigger();
    EXPECT_EQ(tag, 1);
    EXPECT_TRUE(relatorio.startsWith(QStringLiteral("      MEDIAS INCIDENTES NA REMUNERAÇÃO ")));
    EXPECT_TRUE(relatorio.contains(QStringLiteral("      Empregado: ANA\r\n")));
    // 1200 over twelve months
    EXPECT_TRUE(relatorio.contains(QStringLiteral("      MEDIA TOTAL                100,00\r\n"))) << relatorio.toStdString();
    EXPECT_EQ(count(QStringLiteral("select count(*) from P_PROVENTOS")), 1);
    EXPECT_EQ(dm->PS_Folha->field(QStringLiteral("MAT"))->asString(), "00001");
}

TEST_F(PessoalFormTest, PayslipObservationsOnMarkedOrAllEmployees)
{
    TPESSOAL &f = open();
    dm->PS_Folha->locate(QStringLiteral("MAT"), QStringLiteral("00012"));
    QTest::mouseClick(f.btnObs, Qt::LeftButton);
    ASSERT_TRUE(f.GroupBox21->isVisible());
    f.edtObs[0]->setText(QStringLiteral("  FERIAS EM JULHO  "));
    QTest::mouseClick(f.btnAplicaMarcados, Qt::LeftButton);
    onlyCommitted();
    EXPECT_EQ(scalar(QStringLiteral("select OBS1 || '|' || PPP_BRPDH from P_FOLHA where MAT = '00012'")).toString(),
              "FERIAS EM JULHO|N");
    EXPECT_TRUE(scalar(QStringLiteral("select OBS1 from P_FOLHA where MAT = '00001'")).isNull());
}

TEST_F(PessoalFormTest, ChosenCauseSetsTheDismissalFromTheNotice)
{
    exec(QStringLiteral("insert into T_CAF (COD_CAF, DESCRICAO) values ('10', 'DISPENSA SEM JUSTA CAUSA')"));
    exec(QStringLiteral("insert into T_CAF (COD_CAF, DESCRICAO) values ('20', NULL)"));
    exec(QStringLiteral("update P_FOLHA set DTAVISO = '2024-03-01', AVISO = 'T', DIAS_AVISO = 33 where MAT = '00012'"));
    TPESSOAL &f = open();
    dm->PS_Folha->locate(QStringLiteral("MAT"), QStringLiteral("00012"));
    f.nDiasAviso = 30;
    ASSERT_TRUE(dm->TS_Caf->locate(QStringLiteral("COD_CAF"), QStringLiteral("10")));
    f.T_CafCellClick();
    // the panel's one rule: a worked notice with a cause "10" has no days of its own
    EXPECT_EQ(f.nDiasAviso, 0);
    committedOnly();
    EXPECT_EQ(scalar(QStringLiteral("select DEMISSAO from P_FOLHA where MAT = '00012'")).toDate(), QDate(2024, 3, 30));
    EXPECT_EQ(scalar(QStringLiteral("select DIAS_AVISO from P_FOLHA where MAT = '00012'")).toInt(), 0);

    // A cause without a description is refused on leaving the grid.
    dm->TS_Caf->open();
    ASSERT_TRUE(dm->TS_Caf->locate(QStringLiteral("COD_CAF"), QStringLiteral("20")));
    dialogs.answer(Button::Ok);
    EXPECT_FALSE(f.T_CafExit());
    EXPECT_EQ(dialogs.shown().last().text, "Este código não é válido, escolha um código válido para Rescisão");
}

TEST_F(PessoalFormTest, RecordNavigationSetsItsButtons)
{
    TPESSOAL &f = open();
    f.btnUltimo->click();
    EXPECT_EQ(dm->PS_Folha->recNo(), 2);
    EXPECT_FALSE(f.btnProximo->isEnabled());
    EXPECT_FALSE(f.btnUltimo->isEnabled());
    EXPECT_TRUE(f.btnPrimeiro->isEnabled());
    f.btnAnterior->click();
    EXPECT_EQ(dm->PS_Folha->recNo(), 1);
    f.btnPrimeiro->click();
    EXPECT_FALSE(f.btnPrimeiro->isEnabled());
    EXPECT_FALSE(f.btnAnterior->isEnabled());
    EXPECT_TRUE(f.btnProximo->isEnabled());
    EXPECT_TRUE(dm->PS_Ferias->isOpen());
}

TEST(CalculationPanelsTest, TerminationPaymentDateAndCause)
{
    using kx::payroll::propostaPagamentoRescisao;
    const struct
    {
        QDate demissao;
        bool indenizado;
        QDate expected;
    } cases[] = {
        {QDate(2023, 3, 20), true, QDate(2023, 3, 30)},
        {QDate(2024, 3, 20), true, QDate(2024, 3, 29)}, // 30/03/2024 is a Saturday
        {QDate(2023, 3, 25), true, QDate(2023, 3, 31)},
        {QDate(2024, 3, 25), true, QDate(2024, 3, 29)}, // 31/03/2024 is a Sunday
        {QDate(2023, 3, 15), false, QDate(2023, 3, 16)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(propostaPagamentoRescisao(c.demissao, c.indenizado ? 10 : 1, QDate(c.demissao.year(), 3, 31)),
                  c.expected)
            << c.demissao.toString().toStdString();
    using kx::payroll::TipoAviso;
    EXPECT_EQ(kx::payroll::demissaoPeloAviso(QDate(2024, 3, 1), TipoAviso::Trabalhado, 30, false), QDate(2024, 3, 30));
    EXPECT_EQ(kx::payroll::demissaoPeloAviso(QDate(2024, 3, 1), TipoAviso::Indenizado, 30, false), QDate(2024, 3, 1));
}

TEST(ESocialCheckTest, CompanyPrerequisites)
{
    using kx::payroll::checaESocial;
    EXPECT_TRUE(checaESocial(QStringLiteral("12.345.67/890-12"), true, QStringLiteral("1"), {})
                    .recusa.startsWith(QStringLiteral("Não é perimitido Gerar E-Social p/ CEI")));
    EXPECT_TRUE(checaESocial(QStringLiteral("11.222.333/0001-81"), false, QStringLiteral("1"), {})
                    .recusa.startsWith(QStringLiteral("Não foi encontrado a pasta de Schemas")));
    EXPECT_TRUE(checaESocial(QStringLiteral("123.456.789-09"), true, {}, QStringLiteral("  "))
                    .recusa.startsWith(QStringLiteral("Não existe certificado digital escolhido")));
    const auto contador = checaESocial(QStringLiteral("11.222.333/0001-81"), true, {}, QStringLiteral("ABC"));
    EXPECT_TRUE(contador.recusa.isEmpty());
    EXPECT_TRUE(contador.usaCertificadoContador);
    const auto propria = checaESocial(QStringLiteral("11.222.333/0001-81"), true, QStringLiteral("XYZ"), {});
    EXPECT_TRUE(propria.recusa.isEmpty());
    EXPECT_FALSE(propria.usaCertificadoContador);
}

TEST_F(PessoalFormTest, DeletingAnEmployeeAsksTwiceAndLogsTheConfirmation)
{
    TPESSOAL &f = open();
    ASSERT_TRUE(dm->PS_Folha->locate(QStringLiteral("MAT"), QStringLiteral("00012")));
    // A No to either question changes nothing and writes no log line.
    dialogs.answer(Button::No);
    QTest::mouseClick(f.btnExc, Qt::LeftButton);
    dialogs.answer(Button::Yes).answer(Button::No);
    QTest::mouseClick(f.btnExc, Qt::LeftButton);
    EXPECT_EQ(count(QStringLiteral("select count(*) from P_FOLHA")), 2);
    EXPECT_TRUE(logBytes().isEmpty());

    dialogs.answer(Button::Yes).answer(Button::Yes);
    QTest::mouseClick(f.btnExc, Qt::LeftButton);
    onlyCommitted();
    EXPECT_EQ(count(QStringLiteral("select count(*) from P_FOLHA where MAT = '00012'")), 0);
    EXPECT_TRUE(logBytes().contains(" (confirmado pelo usu")) << logBytes().toStdString();
    EXPECT_EQ(dm->ExclusaoConfirmada, "N");
    EXPECT_TRUE(f.btnNov->isEnabled());
    EXPECT_TRUE(f.btnExc->isEnabled()); // one employee left
}

TEST_F(PessoalFormTest, DeletingAResultLineAsksOnce)
{
    exec(QStringLiteral("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, CODCH, VALOR, DATAP, TIPO, GPSP) values "
                        "(gen_id(GEN_P_PROVENTOS, 1), 7, '00012', '001', 1500, '2024-03-31', 'M', '2024-04-05')"));
    TPESSOAL &f = open();
    ASSERT_TRUE(dm->PS_Folha->locate(QStringLiteral("MAT"), QStringLiteral("00012")));
    f.atualiza();
    ASSERT_EQ(dm->PS_Prov->recordCount(), 1);
    dialogs.answer(Button::No);
    QTest::mouseClick(f.btnExc_prov, Qt::LeftButton);
    EXPECT_EQ(count(QStringLiteral("select count(*) from P_PROVENTOS")), 1);
    dialogs.answer(Button::Yes);
    QTest::mouseClick(f.btnExc_prov, Qt::LeftButton);
    onlyCommitted();
    EXPECT_EQ(count(QStringLiteral("select count(*) from P_PROVENTOS")), 0);
    EXPECT_TRUE(logBytes().contains(" (confirmado pelo usu")) << logBytes().toStdString();
    EXPECT_EQ(dm->ExclusaoConfirmada, "N");
}

// Enter on the list: Yes and a taker allocate the month and move on; a No
// alone clears nothing.
TEST_F(PessoalFormTest, EnterOnTheListChangesTheMonthsServiceTaker)
{
    exec(QStringLiteral("insert into P_TOMADOR (COD_EMP, COD_TOMADOR, RAZAO_SOCIAL, ATIVO) values (7, 'A', 'OBRA A', 'S')"));
    exec(QStringLiteral("insert into P_TOMADOR (COD_EMP, COD_TOMADOR, RAZAO_SOCIAL, ATIVO) values (7, 'B', 'OBRA B', 'S')"));
    exec(QStringLiteral("insert into P_MOVIMENTACAO (COD_ID, COD_EMP, MAT, CODCH, QTD, DATAM) values "
                        "(gen_id(GEN_P_MOVIMENTACAO, 1), 7, '00001', '001', 1500, '2024-03-31')"));
    exec(QStringLiteral("insert into P_MOVIMENTACAO (COD_ID, COD_EMP, MAT, CODCH, QTD, DATAM, COD_TOMADOR) values "
                        "(gen_id(GEN_P_MOVIMENTACAO, 1), 7, '00012', '001', 1800, '2024-03-31', 'B')"));
    int escolhas = 0;
    ModuleRegistry::registra(QStringLiteral("TPF_tomador"), [&escolhas](QWidget *, int tag) {
        EXPECT_EQ(tag, 1);
        ++escolhas;
        DM->PS_Tomador->locate(QStringLiteral("COD_TOMADOR"), QStringLiteral("A"));
    });
    TPESSOAL &f = open();
    ASSERT_TRUE(dm->PS_Tomador->isOpen());
    ASSERT_TRUE(dm->PS_Folha->locate(QStringLiteral("MAT"), QStringLiteral("00001")));
    f.DBGrid1->setFocus();
    dialogs.answer(Button::Yes);
    QTest::keyClick(f.DBGrid1, Qt::Key_Return);
    EXPECT_EQ(escolhas, 1);
    EXPECT_EQ(scalar(QStringLiteral("select COD_TOMADOR from P_MOVIMENTACAO where MAT = '00001'")).toString(), "A");
    EXPECT_EQ(dm->PS_Folha->field(QStringLiteral("MAT"))->asString(), "00012");

    // "No" and then No again: the month keeps its taker, the list stays.
    dialogs.answer(Button::No).answer(Button::No);
    QTest::keyClick(f.DBGrid1, Qt::Key_Return);
    EXPECT_EQ(escolhas, 1);
    EXPECT_EQ(scalar(QStringLiteral("select COD_TOMADOR from P_MOVIMENTACAO where MAT = '00012'")).toString(), "B");
    EXPECT_EQ(dm->PS_Folha->field(QStringLiteral("MAT"))->asString(), "00012");
    // Confirmed, the month is cleared and committed.
    dialogs.answer(Button::No).answer(Button::Yes);
    QTest::keyClick(f.DBGrid1, Qt::Key_Return);
    onlyCommitted();
    EXPECT_TRUE(scalar(QStringLiteral("select COD_TOMADOR from P_MOVIMENTACAO where MAT = '00012'")).isNull());
}

TEST_F(PessoalFormTest, ContextMenuAllocatesAndClearsTheMonthsServiceTaker)
{
    {
        TPESSOAL &f = open();
        EXPECT_FALSE(f.AlocarTomador->isVisible()) << "no active taker";
        form.reset();
    }
    exec(QStringLiteral("insert into P_TOMADOR (COD_EMP, COD_TOMADOR, RAZAO_SOCIAL, ATIVO) values (7, 'A', 'OBRA A', 'S')"));
    exec(QStringLiteral("insert into P_MOVIMENTACAO (COD_ID, COD_EMP, MAT, CODCH, QTD, DATAM) values "
                        "(gen_id(GEN_P_MOVIMENTACAO, 1), 7, '00001', '001', 1500, '2024-03-31')"));
    exec(QStringLiteral("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, CODCH, VALOR, DATAP, TIPO, GPSP) values "
                        "(gen_id(GEN_P_PROVENTOS, 1), 7, '00001', '001', 1500, '2024-03-31', 'M', '2024-04-05')"));
    ModuleRegistry::registra(QStringLiteral("TPF_tomador"), [](QWidget *, int) {
        DM->PS_Tomador->locate(QStringLiteral("COD_TOMADOR"), QStringLiteral("A"));
    });
    TPESSOAL &f = open();
    EXPECT_TRUE(f.AlocarTomador->isVisible());
    EXPECT_TRUE(f.ExcluirTomador->isVisible());
    ASSERT_TRUE(dm->PS_Folha->locate(QStringLiteral("MAT"), QStringLiteral("00001")));
    dialogs.answer(Button::No);
    f.AlocarTomador->trigger();
    EXPECT_TRUE(scalar(QStringLiteral("select COD_TOMADOR from P_MOVIMENTACAO")).isNull());

    dialogs.answer(Button::Yes).answer(Button::Ok);
    f.AlocarTomador->trigger();
    EXPECT_EQ(scalar(QStringLiteral("select COD_TOMADOR from P_MOVIMENTACAO")).toString(), "A");
    EXPECT_EQ(scalar(QStringLiteral("select COD_TOMADOR from P_PROVENTOS")).toString(), "A");

    ASSERT_TRUE(dm->PS_Folha->locate(QStringLiteral("MAT"), QStringLiteral("00001")));
    dialogs.answer(Button::Yes);
    f.ExcluirTomador->trigger();
    onlyCommitted();
    EXPECT_TRUE(scalar(QStringLiteral("select COD_TOMADOR from P_MOVIMENTACAO")).isNull());
    EXPECT_TRUE(scalar(QStringLiteral("select COD_TOMADOR from P_PROVENTOS")).isNull());
}

TEST_F(PessoalFormTest, ReadjustmentOfTheMarkedEmployees)
{
    exec(QStringLiteral("insert into P_MOVIMENTACAO (COD_ID, COD_EMP, MAT, CODCH, QTD, DATAM) values "
                        "(gen_id(GEN_P_MOVIMENTACAO, 1), 7, :p0, '001', 1500, '2024-03-31')"),
         {QStringLiteral("00001")});
    exec(QStringLiteral("insert into P_MOVIMENTACAO (COD_ID, COD_EMP, MAT, CODCH, QTD, DATAM) values "
                        "(gen_id(GEN_P_MOVIMENTACAO, 1), 7, :p0, '001', 1500, '2024-03-31')"),
         {QStringLiteral("00012")});
    open();
    TPF_Ajuste a;
    // Nothing marked: said so, nothing changed.
    dialogs.answer(Button::Ok);
    QTest::mouseClick(a.btnEfe, Qt::LeftButton);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_TRUE(kx::ui::ScriptedDialogService::describe(dialogs.shown().last())
                    .contains(kx::payroll::MsgNenhumSelecionado));
    EXPECT_EQ(count(QStringLiteral("select count(*) from P_MOVIMENTACAO where QTD = 1500")), 2);

    ASSERT_TRUE(dm->PS_Folha->locate(QStringLiteral("MAT"), QStringLiteral("00001")));
    a.SMDBGrid1->setMarked(dm->PS_Folha->recNo() - 1, true);
    a.edtPor->setText(QStringLiteral("10,5"));
    dialogs.answer(Button::Ok);
    QTest::mouseClick(a.btnEfe, Qt::LeftButton);
    onlyCommitted();
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select QTD from P_MOVIMENTACAO where MAT = '00001'")).toDouble(), 1657.50);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select QTD from P_MOVIMENTACAO where MAT = '00012'")).toDouble(), 1500);
}

// An input held at another desk: the user is told, and no one is raised.
TEST_F(PessoalFormTest, ReadjustmentMeetingAnInputHeldElsewhereSaysSo)
{
    exec(QStringLiteral("insert into P_MOVIMENTACAO (COD_ID, COD_EMP, MAT, CODCH, QTD, DATAM) values "
                        "(gen_id(GEN_P_MOVIMENTACAO, 1), 7, :p0, '001', 1500, '2024-03-31')"),
         {QStringLiteral("00001")});
    open();
    auto desk = holdElsewhere(QStringLiteral("update P_MOVIMENTACAO set QTD = 1600 where MAT = '00001'"));
    TPF_Ajuste a;
    ASSERT_TRUE(dm->PS_Folha->locate(QStringLiteral("MAT"), QStringLiteral("00001")));
    a.SMDBGrid1->setMarked(dm->PS_Folha->recNo() - 1, true);
    a.edtPor->setText(QStringLiteral("10"));
    dialogs.answer(Button::Ok);
    QTest::mouseClick(a.btnEfe, Qt::LeftButton);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown().last().text, kx::payroll::MsgReajusteEmUso.arg(QStringLiteral("00001")));
    desk->transaction->rollback();
    onlyCommitted();
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select QTD from P_MOVIMENTACAO where MAT = '00001'")).toDouble(), 1500);
}

// Leaving the competence: the month's lines without a payment date get one,
// told once; the fixed inputs of the month before are copied.
TEST_F(PessoalFormTest, OpeningTheMonthDatesItsLinesAndCopiesTheFixedInputs)
{
    exec(QStringLiteral("update O_EMPRESA set ATIVICO = 'Caixa' where COD_EMP = 7"));
    dm->OS_Empresas->refresh();
    exec(QStringLiteral("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, CODCH, VALOR, DATAP, TIPO) values "
                        "(gen_id(GEN_P_PROVENTOS, 1), 7, '00012', '001', 1500, '2024-03-31', 'M')"));
    exec(QStringLiteral("insert into P_MOVIMENTACAO (COD_ID, COD_EMP, MAT, CODCH, QTD, DATAM, FIXO) values "
                        "(gen_id(GEN_P_MOVIMENTACAO, 1), 7, '00012', '001', 1500, '2024-02-10', 'S')"));
    dialogs.answer(Button::Ok);
    TPESSOAL &f = open();
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_TRUE(dialogs.shown().first().text.startsWith("Para atender o Evento S-1210")) << dialogs.shown().first().text.toStdString();
    EXPECT_EQ(f.edtPgtoM->text(), "05/04/2024");
    EXPECT_EQ(f.estado.mes_fim, QDate(2024, 3, 31));
    onlyCommitted();
    EXPECT_EQ(scalar(QStringLiteral("select GPSP from P_PROVENTOS")).toDate(), QDate(2024, 4, 5));
    EXPECT_EQ(count(QStringLiteral("select count(*) from P_MOVIMENTACAO where DATAM = '2024-03-31' and FIXO = 'S'")), 1);
    EXPECT_EQ(scalar(QStringLiteral("select MACM_FOLHA from O_ACM_MES")).toString(), "*");
}

// The monthly payroll from the type chooser, then the advance through its
// panel: the percentage typed and a week chosen.
TEST_F(PessoalFormTest, MonthlyRunAndTheWeeksAdvanceFromTheirPanels)
{
    exec(QStringLiteral("update P_FOLHA set CAT = 101"));
    exec(QStringLiteral("insert into P_PTRD (CODCH, DESCRICAO, DESCR, RD, GPROV, UN) values "
                        "('080', 'ADIANTAMENTO', 'ADIANT', 'R', 'AD', 'V')"));
    exec(QStringLiteral("insert into P_MOVIMENTACAO (COD_ID, COD_EMP, MAT, CODCH, QTD, DATAM) values "
                        "(gen_id(GEN_P_MOVIMENTACAO, 1), 7, '00001', '001', 3000, '2024-03-31')"));
    TPESSOAL &f = open();
    ASSERT_TRUE(dm->PS_Folha->locate(QStringLiteral("MAT"), QStringLiteral("00001")));
    QTest::mouseClick(f.SpeedButton1, Qt::LeftButton);
    f.RadioGroup7->setItemIndex(2);

    // the monthly payroll runs at once in March
    f.RadioGroup1->setItemIndex(0);
    emit f.RadioGroup1->itemClicked(0);
    EXPECT_FALSE(f.GroupBox6->isVisible());
    EXPECT_EQ(scalar(QStringLiteral("select list(CODCH || '=' || cast(VALOR as numeric(15,2)) || '/' || TIPO, ' ') "
                                    "from P_PROVENTOS where MAT = '00001' and CODCH = '001'"))
                  .toString(),
              "001=3000.00/M");

    QTest::mouseClick(f.SpeedButton1, Qt::LeftButton);
    f.RadioGroup1->setItemIndex(4);
    emit f.RadioGroup1->itemClicked(4);
    ASSERT_TRUE(f.GroupBox8->isVisible());
    EXPECT_TRUE(f.edtPercA->hasFocus());
    EXPECT_EQ(f.rad_vformc->items(), (QStringList{"Dias Trabalhados", "Dias Trabalhados - 15", "Mês Todo"}));
    QTest::keyClicks(f.edtPercA, QStringLiteral("40"));
    f.RadioGroup2->setItemIndex(3);
    QTest::mouseClick(f.SpeedButton51, Qt::LeftButton);
    EXPECT_FALSE(f.GroupBox8->isVisible());
    onlyCommitted();
    EXPECT_EQ(scalar(QStringLiteral("select list(CODCH || '=' || cast(VALOR as numeric(15,2)) || '/' || TIPO || '/' "
                                    "|| trim(COMP), ' ') from (select * from P_PROVENTOS where MAT = '00001' "
                                    "and CODCH in ('001', '080') order by CODCH)"))
                  .toString(),
              "001=3000.00/M/ 080=630.00/3/3.SEM");
}

namespace {

// Chooses a calculation type as a click on the chooser does.
void escolheTipo(TPESSOAL &f, int item)
{
    QTest::mouseClick(f.SpeedButton1, Qt::LeftButton);
    EXPECT_TRUE(f.GroupBox6->isVisible());
    f.RadioGroup1->setItemIndex(item);
    emit f.RadioGroup1->itemClicked(item);
}


} // namespace

// In November the monthly payroll first asks whether the 13th's advance goes
// with the month: "Sim" pays the month and half the 13th, "Não" runs the
// month alone.
TEST_F(PessoalFormTest, NovembersMonthlyRunAsksAboutTheAdvanceOfThe13th)
{
    exec(QStringLiteral("update P_FOLHA set CAT = 101"));
    exec(QStringLiteral("insert into P_MOVIMENTACAO (COD_ID, COD_EMP, MAT, CODCH, QTD, DATAM) values "
                        "(gen_id(GEN_P_MOVIMENTACAO, 1), 7, '00001', '001', 3000, '2024-11-30')"));
    insertItem(QStringLiteral("301"), QStringLiteral("ADIANTAMENTO 13 SALARIO"), QStringLiteral("ADT13"),
               QStringLiteral("R"), QStringLiteral("3R"), QStringLiteral(", UN"), QStringLiteral(", 'V'"));
    TPESSOAL &f = open(QStringLiteral("11/2024"));
    ASSERT_TRUE(dm->PS_Folha->locate(QStringLiteral("MAT"), QStringLiteral("00001")));
    f.RadioGroup7->setItemIndex(2);
    const auto linhas = [this] {
        return count(QStringLiteral("select count(*) from P_PROVENTOS where MAT = '00001' and TIPO = 'M'"));
    };

    escolheTipo(f, 0);
    EXPECT_FALSE(f.GroupBox6->isVisible());
    ASSERT_TRUE(f.GroupBox7->isVisible());
    EXPECT_TRUE(f.rad_vtipo13->isVisible());
    EXPECT_EQ(f.Label92->text(), " Calcula ADIANT. 13° SAL junto com o pagamento do mês ? ");
    EXPECT_FALSE(f.cb13Comp->isVisible());
    EXPECT_EQ(linhas(), 0);
    f.rad_vtipo13->setItemIndex(0);
    QTest::mouseClick(f.SpeedButton54, Qt::LeftButton);
    EXPECT_FALSE(f.GroupBox7->isVisible());
    EXPECT_TRUE(dialogs.shown().isEmpty());
    // a whole year of 13th at the panel's 50 %
    EXPECT_EQ(linhas(), 2);
    const QString adiantamento =
        QStringLiteral(" from P_PROVENTOS where MAT = '00001' and TIPO = 'M' and CODCH = '301'");
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select VALOR") + adiantamento).toDouble(), 1500);
    EXPECT_EQ(scalar(QStringLiteral("select trim(REFERENCIA) || ' ' || trim(COMP)") + adiantamento).toString(),
              "12/12 50%");

    ASSERT_TRUE(dm->PS_Folha->locate(QStringLiteral("MAT"), QStringLiteral("00001")));
    escolheTipo(f, 0);
    ASSERT_TRUE(f.GroupBox7->isVisible());
    f.rad_vtipo13->setItemIndex(1);
    QTest::mouseClick(f.SpeedButton54, Qt::LeftButton);
    EXPECT_FALSE(f.GroupBox7->isVisible());
    const QDate pagamento = QDate::fromString(f.edtPgtoM->text(), QStringLiteral("dd/MM/yyyy"));
    ASSERT_TRUE(pagamento.isValid());
    onlyCommitted();
    const QString onde = QStringLiteral(" from P_PROVENTOS where MAT = '00001' and TIPO = 'M' and CODCH = '001'");
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select VALOR") + onde).toDouble(), 3000);
    EXPECT_EQ(scalar(QStringLiteral("select GPSP") + onde).toDateTime().date(), pagamento);
    EXPECT_EQ(linhas(), 1);
}

// The 13th-salary panel: December's suggestion (the 20th, off a weekend, the
// whole 13th, the complementary 13th offered) and other months' (the monthly
// payment date, half the 13th); what it holds goes to the run, which pays the
// typed share of the 13th (a complement without averages pays nothing).
TEST_F(PessoalFormTest, ThirteenthSalaryPanelSuggestsAndHandsItsFieldsToTheRun)
{
    const struct
    {
        const char *cp;
        int modo;
        const char *perc, *pgto; // pgto empty: the monthly payment date
        bool dezembro, confirmaMedia;
    } casos[] = {
        {"12/2026", 0, "100", "18/12/2026", true, true},  // the 20th is a Sunday
        {"12/2025", 1, "100", "19/12/2025", true, false}, // a Saturday; marked employees confirm their own
        {"10/2024", 0, "50", "", false, false},
    };
    insertItem(QStringLiteral("301"), QStringLiteral("ADIANTAMENTO 13 SALARIO"), QStringLiteral("ADT13"),
               QStringLiteral("R"), QStringLiteral("3R"), QStringLiteral(", UN"), QStringLiteral(", 'V'"));
    exec(QStringLiteral("insert into P_MOVIMENTACAO (COD_ID, COD_EMP, MAT, CODCH, QTD, DATAM) values "
                        "(gen_id(GEN_P_MOVIMENTACAO, 1), 7, '00001', '001', 3000, '2024-10-10')"));
    for (const auto &c : casos) {
        TPESSOAL &f = open(QLatin1String(c.cp));
        f.RadioGroup7->setItemIndex(c.modo);
        f.rad_vcdmedia->setItemIndex(2);
        escolheTipo(f, 3);
        ASSERT_TRUE(f.GroupBox7->isVisible()) << c.cp;
        EXPECT_FALSE(f.rad_vtipo13->isVisible());
        EXPECT_FALSE(f.Label92->isVisible());
        EXPECT_EQ(f.rad_vcdmedia->itemIndex(), 1);
        EXPECT_EQ(f.cb13Comp->isVisible(), c.dezembro) << c.cp;
        EXPECT_EQ(f.btnInf->isVisible(), c.dezembro) << c.cp;
        EXPECT_EQ(f.rad_mediaa->isVisible(), c.confirmaMedia || !c.dezembro) << c.cp;
        EXPECT_EQ(f.edtPerc13->currentText(), QLatin1String(c.perc)) << c.cp;
        const QString pgto = *c.pgto ? QLatin1String(c.pgto) : f.edtPgtoM->text();
        EXPECT_EQ(f.edtPgtoD->text(), pgto) << c.cp;

        if (c.dezembro)
            QTest::mouseClick(f.cb13Comp, Qt::LeftButton, {}, QPoint(6, f.cb13Comp->height() / 2));
        f.rad_vcdmedia->setItemIndex(0);
        f.rad_mediaa->setItemIndex(0);
        f.edtPerc13->setCurrentText(QStringLiteral("40,00"));
        const kx::payroll::ParametrosExecucao p = f.parametrosDoPainel();
        EXPECT_EQ(p.decimoComplementar, c.dezembro);
        EXPECT_EQ(kx::payroll::tipoDoItem(p), c.dezembro ? "E" : "D");
        EXPECT_EQ(p.percDecimo, "40,00");
        EXPECT_EQ(p.mediaDecimo, 0);
        EXPECT_TRUE(p.confirmaMediaDecimo);
        EXPECT_EQ(p.pgtoDecimo, pgto);

        QTest::mouseClick(f.SpeedButton54, Qt::LeftButton);
        EXPECT_FALSE(f.GroupBox7->isVisible());
        EXPECT_TRUE(dialogs.shown().isEmpty()) << c.cp;
        // 40 % of a year's 13th of 3000
        EXPECT_EQ(scalar(QStringLiteral("select list(MAT || TIPO || CODCH || '=' || cast(VALOR as numeric(15,2)), ' ') "
                                        "from P_PROVENTOS"))
                      .toString(),
                  c.dezembro ? QString() : QStringLiteral("00001D301=1200.00"))
            << c.cp;
        form.reset();
    }
}

// The vacation panel: the competence's first day to start from, the
// employee's own parts (hidden for a collective vacation), the reminders
// built again for a single employee's vacation, and the typed dates for the
// run, which pays the vacation on the salary and the confirmed averages.
TEST_F(PessoalFormTest, VacationPanelTakesTheDatesAndMovesTheReminderBack)
{
    insertItem(QStringLiteral("140"), QStringLiteral("FERIAS"), QStringLiteral("FERIAS"), QStringLiteral("R"),
               QStringLiteral("FE"), QStringLiteral(", UN"), QStringLiteral(", 'V'"));
    insertItem(QStringLiteral("141"), QStringLiteral("1/3 FERIAS"), QStringLiteral("TERCO"), QStringLiteral("R"),
               QStringLiteral("F1"), QStringLiteral(", UN"), QStringLiteral(", 'V'"));
    exec(QStringLiteral("insert into P_MOVIMENTACAO (COD_ID, COD_EMP, MAT, CODCH, QTD, DATAM) values "
                        "(gen_id(GEN_P_MOVIMENTACAO, 1), 7, '00012', '001', 3000, '2024-03-10')"));
    TPESSOAL &f = open();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    ASSERT_TRUE(dm->PS_Folha->locate(QStringLiteral("MAT"), QStringLiteral("00012")));
    escolheTipo(f, 2);
    ASSERT_TRUE(f.GroupBox25->isVisible());
    EXPECT_FALSE(f.GroupBox6->isVisible());
    EXPECT_EQ(f.GroupBox25->title(), " >>> CÁLCULO DE FÉRIAS <<< ");
    EXPECT_EQ(f.edDfi->text(), "01/03/2024");
    EXPECT_TRUE(f.edDfi->hasFocus());
    EXPECT_EQ(f.DBText25->text(), "FABIO");
    for (QWidget *w : std::initializer_list<QWidget *>{f.GroupBox27, f.edDiasVend, f.DBGrid7, f.Label162})
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    dm->OS_Variavel->refresh();
    EXPECT_EQ(dm->OS_Variavel->field(QStringLiteral("DATA_LEMBRETE"))->asDate(),
              kx::clock::now().addDays(-1).date());

    const auto digita = [](QLineEdit *w, const QString &texto) {
        w->setFocus();
        w->selectAll();
        QTest::keyClicks(w, texto);
    };
    digita(f.edDff, QStringLiteral("30032024"));
    digita(f.edPfi, QStringLiteral("10052022"));
    digita(f.edPff, QStringLiteral("09052023"));
    digita(f.edDiasVend, QStringLiteral("10"));
    digita(f.edtPgtoF, QStringLiteral("28022024"));
    const kx::payroll::ParametrosExecucao p = f.parametrosDoPainel();
    EXPECT_EQ(QStringList({p.inicioFerias, p.fimFerias, p.inicioPeriodo, p.fimPeriodo, p.diasVendidos, p.pgtoFerias}),
              QStringList({"01/03/2024", "30/03/2024", "10/05/2022", "09/05/2023", "10", "28/02/2024"}));
    dialogs.input(QStringLiteral("150,00"));
    // the period is recorded with its 10 days sold before the run, which
    // then asks for the sold days' items this company lacks
    dialogs.answer(Button::Ok).answer(Button::Ok);
    QTest::mouseClick(f.btnConfirmaFer, Qt::LeftButton);
    EXPECT_FALSE(f.GroupBox25->isVisible());
    ASSERT_EQ(dialogs.shown().size(), 3);
    EXPECT_EQ(dialogs.shown().first().caption, "FABIO");
    onlyCommitted();
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select MEDIA from P_FOLHA where MAT = '00012'")).toDouble(), 150);
    // thirty days of March (31 days) on 3000 + 150, and the third
    EXPECT_EQ(scalar(QStringLiteral("select list(TIPO || CODCH || '=' || cast(VALOR as numeric(15,2)) || '/' || "
                                    "coalesce(trim(REFERENCIA), '') || '/' || coalesce(trim(COMP), ''), ' ') "
                                    "from (select * from P_PROVENTOS where MAT = '00012' order by CODCH)"))
                  .toString()
                  .toStdString(),
              "F140=3048.39/12/12/30 d F141=1016.13/1/3/");

    // a collective vacation: no employee's parts, the reminder left alone
    exec(QStringLiteral("update O_VARIAVEL set DATA_LEMBRETE = null"));
    escolheTipo(f, 8);
    ASSERT_TRUE(f.GroupBox25->isVisible());
    EXPECT_EQ(f.GroupBox25->title(), "FÉRIAS COLETIVAS");
    for (QWidget *w : std::initializer_list<QWidget *>{f.Label68, f.Label72, f.DBText24, f.DBText25, f.GroupBox27,
                                                       f.Label162, f.edDiasVend, f.DBGrid7})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_TRUE(f.edDfi->isVisible());
    QTest::mouseClick(f.SpeedButton61, Qt::LeftButton);
    EXPECT_FALSE(f.GroupBox25->isVisible());
    onlyCommitted();
    EXPECT_TRUE(scalar(QStringLiteral("select DATA_LEMBRETE from O_VARIAVEL")).isNull());
}

// A competence that is no month is refused and the edit shows again the
// month the form holds: the calculation and the reports read the edit.
TEST_F(PessoalFormTest, AnInvalidCompetenceGivesBackTheMonthTheFormHolds)
{
    ASSERT_TRUE(mesDigitado(QStringLiteral("032024")));
    ASSERT_EQ(form->dtIniMes, "03/01/2024");
    for (const char *digitado : {"132024", "002024", "0320"}) {
        SCOPED_TRACE(digitado);
        form->cp->setFocus();
        form->cp->selectAll();
        QTest::keyClicks(form->cp, QString::fromLatin1(digitado));
        const int antes = dialogs.shown().size();
        dialogs.answer(Button::Ok);
        QTest::keyClick(form->cp, Qt::Key_Tab);
        ASSERT_EQ(dialogs.shown().size(), antes + 1);
        EXPECT_EQ(dialogs.shown().last().text, "Mês/Ano inválido.");
        EXPECT_EQ(form->cp->text(), "03/2024");
        EXPECT_EQ(form->dtIniMes, "03/01/2024");
        EXPECT_EQ(form->dFimMes, QDate(2024, 3, 31));
    }
}

// The share of the 13th typed on its panel with a dot for the decimal comma
// stops the run with a message instead of paying ten times the share.
TEST_F(PessoalFormTest, ThirteenthShareTypedWithADotIsRefusedNotMultiplied)
{
    const struct
    {
        const char *perc;
        const char *linhas;
    } casos[] = {
        {"40.5", ""},
        {"1.5", ""},
        {"4O", ""},
        {"40,5", "00001D301=1215.00"}, // 40,5 % of a year's 13th of 3000
    };
    insertItem(QStringLiteral("301"), QStringLiteral("ADIANTAMENTO 13 SALARIO"), QStringLiteral("ADT13"),
               QStringLiteral("R"), QStringLiteral("3R"), QStringLiteral(", UN"), QStringLiteral(", 'V'"));
    exec(QStringLiteral("insert into P_MOVIMENTACAO (COD_ID, COD_EMP, MAT, CODCH, QTD, DATAM) values "
                        "(gen_id(GEN_P_MOVIMENTACAO, 1), 7, '00001', '001', 3000, '2024-10-10')"));
    for (const auto &c : casos) {
        SCOPED_TRACE(c.perc);
        TPESSOAL &f = open(QStringLiteral("10/2024"));
        f.RadioGroup7->setItemIndex(0);
        f.rad_vcdmedia->setItemIndex(2);
        escolheTipo(f, 3);
        ASSERT_TRUE(f.GroupBox7->isVisible());
        f.rad_vcdmedia->setItemIndex(0);
        f.rad_mediaa->setItemIndex(0);
        f.edtPerc13->setCurrentText(QString::fromLatin1(c.perc));
        const bool recusa = !*c.linhas;
        const int antes = dialogs.shown().size();
        if (recusa)
            dialogs.answer(Button::Ok);
        QTest::mouseClick(f.SpeedButton54, Qt::LeftButton);
        if (recusa) {
            ASSERT_EQ(dialogs.shown().size(), antes + 1);
            EXPECT_TRUE(dialogs.shown().last().text.contains(
                QStringLiteral("'%1' não é um valor numérico válido.").arg(QLatin1String(c.perc))))
                << dialogs.shown().last().text.toStdString();
        } else {
            EXPECT_EQ(dialogs.shown().size(), antes);
        }
        EXPECT_EQ(scalar(QStringLiteral("select list(MAT || TIPO || CODCH || '=' || cast(VALOR as numeric(15,2)), ' ') "
                                        "from P_PROVENTOS"))
                      .toString()
                      .toStdString(),
                  c.linhas);
        form.reset();
    }
}
