#include "payroll/EmployeeRegister.h"
#include "payroll/PU_PESSOAL.h"
#include "payroll/PersonnelRecords.h"
#include "payroll/PersonnelTabs.h"
#include "payroll/RecordPages.h"
#include "payroll/TerminationEntry.h"
#include "payroll/VacationEntry.h"
#include "platform/db/Dataset.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "tests/payroll/payroll_fixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

using kx::ui::Button;

// The personnel form on March 2024 with FABIO current, for the flows of the
// termination and vacation panels and the record tabs.
class PersonnelTabsTest : public PayrollTest
{
protected:
    void SetUp() override
    {
        PayrollTest::SetUp();
        writeFile(standardFile());
        exec(QStringLiteral("update O_EMPRESA set ESTADO = 'SC' where COD_EMP = :p0"), {Company});
        dm->OS_Empresas->refresh();
        employee("00001", "ANA", QDate(2020, 1, 1));
        employee("00012", "FABIO", QDate(2021, 5, 10));
        rights({QStringLiteral("1"), QStringLiteral("2")});
    }

    void TearDown() override
    {
        form.reset();
        kx::ui::ModuleRegistry::limpa();
        PayrollTest::TearDown();
    }

    TPESSOAL &open()
    {
        form = std::make_unique<TPESSOAL>();
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        form->cp->setText(QStringLiteral("03/2024"));
        form->cpExit();
        EXPECT_TRUE(dm->PS_Folha->locate(QStringLiteral("MAT"), QStringLiteral("00012")));
        form->atualiza_ficha();
        return *form;
    }

    static void digita(kx::ui::MaskedEdit *e, const QString &texto)
    {
        e->setValue(texto);
    }

    kx::test::ScriptedDialogs dialogs;
    std::unique_ptr<TPESSOAL> form;
};

TEST_F(PersonnelTabsTest, VacationTabEntersAndRefusesMoreThanTenDaysSold)
{
    TPESSOAL &f = open();
    f.btnS2206->click();
    kx::payroll::AbaFerias *aba = f.abaFerias;
    EXPECT_EQ(f.PageControl1->tabText(f.PageControl1->currentIndex()), "SALARIOS / FERIAS / AFASTAMENTO / EVENTOS");
    EXPECT_FALSE(f.cp->isEnabled());
    EXPECT_TRUE(aba->btnInc_fer->isEnabled());
    EXPECT_FALSE(aba->btnAlt_fer->isEnabled()) << "nothing to alter in an empty list";

    aba->btnInc_fer->click();
    EXPECT_FALSE(aba->btnInc_fer->isEnabled());
    EXPECT_TRUE(aba->btnSal_fer->isEnabled());
    digita(aba->edtPfi, QStringLiteral("10/05/2023"));
    digita(aba->edtPff, QStringLiteral("09/05/2024"));
    digita(aba->edtDfi, QStringLiteral("04/03/2024"));
    digita(aba->edtDff, QStringLiteral("02/04/2024"));
    aba->edtDiasVend->setText(QStringLiteral("11"));
    dialogs.answer(Button::Ok);
    aba->edtDiasVendExit();
    EXPECT_EQ(dialogs.shown().last().text, kx::payroll::MsgDiasVendidos);
    EXPECT_EQ(aba->edtDiasVend->text(), "10");
    aba->edtFaltas->setText(QStringLiteral("2,7"));
    aba->edtFaltasExit();
    EXPECT_EQ(aba->edtFaltas->text(), "2");
    aba->edtRemu->setText(QStringLiteral("3"));
    aba->btnSal_fer->click();
    EXPECT_TRUE(aba->btnAlt_fer->isEnabled());
    committedOnly();
    EXPECT_EQ(scalar(QStringLiteral("select DIASVENDIDOS || '/' || FALTAS || '/' || DIASREMU from P_FERIAS "
                                    "where MAT = '00012'"))
                  .toString(),
              "10/2/3");

    // a date that does not read: the save-error message, the row kept open
    f.abrefolha();
    ASSERT_TRUE(dm->PS_Folha->locate(QStringLiteral("MAT"), QStringLiteral("00012")));
    f.atualiza_ficha();
    aba->mostra();
    aba->btnAlt_fer->click();
    EXPECT_EQ(aba->edtRemu->text(), "3");
    digita(aba->edtPff, QStringLiteral("31/02/2024"));
    dialogs.answer(Button::Ok);
    aba->btnSal_fer->click();
    EXPECT_EQ(dialogs.shown().last().text, kx::payroll::MsgErroGravacao);
    EXPECT_EQ(dm->PS_Ferias->state(), Dataset::State::Edit);
    aba->btnCan_fer->click();
    EXPECT_EQ(dm->PS_Ferias->state(), Dataset::State::Browse);
}

TEST_F(PersonnelTabsTest, LeaveNeedsItsCodeAndStartsWithTheDefaults)
{
    exec(QStringLiteral("insert into T_CAF (COD_CAF, DESCRICAO) values ('P1', 'DOENCA')"));
    TPESSOAL &f = open();
    f.btnS2230->click();
    kx::payroll::PaginasRegistro *p = f.abaAfastamento->Afastamentos;
    p->btnInc->click();
    kx::payroll::FichaCampos *ficha = p->ficha;
    EXPECT_EQ(ficha->texto("TPACIDTRANSITO"), "4");
    EXPECT_EQ(ficha->texto("INFOMESMOMTV"), "N");
    EXPECT_EQ(ficha->texto("IDEOC"), "1");
    EXPECT_EQ(ficha->texto("UFOC"), "SC");
    digita(static_cast<kx::ui::MaskedEdit *>(ficha->controle("AFI")), QStringLiteral("04/03/2024"));
    dialogs.answer(Button::Ok);
    p->btnSal->click();
    EXPECT_EQ(dialogs.shown().last().text, kx::payroll::MsgCodigoAfastamento);
    EXPECT_EQ(dm->PS_Afast->state(), Dataset::State::Insert) << "nothing posted";

    ficha->defineTexto("AFICA", QStringLiteral("P1"));
    p->btnSal->click();
    committedOnly();
    EXPECT_EQ(scalar(QStringLiteral("select AFICA || '/' || TPACIDTRANSITO || '/' || UFOC from P_AFASTAMENTO "
                                    "where MAT = '00012'"))
                  .toString(),
              "P1/4/SC");
}

// The vacation is calculated only once its period was recorded: a period
// another desk recorded meanwhile is refused with the save-error message, the
// panel stays and nothing is calculated.
TEST_F(PersonnelTabsTest, VacationNotCalculatedWhenItsRecordFails)
{
    TPESSOAL &f = open();
    f.RadioGroup1->setItemIndex(2);
    f.RadioGroup1Click();
    ASSERT_TRUE(f.GroupBox25->isVisible());
    digita(f.edDfi, QStringLiteral("04/03/2024"));
    f.edDfiExit();
    EXPECT_EQ(f.edPfi->editText(), "10/05/2021") << "no period yet: the admission";
    EXPECT_EQ(f.edDff->editText(), "02/04/2024");
    EXPECT_EQ(f.edtPgtoF->editText(), "01/03/2024");
    f.edPfiExit();
    EXPECT_EQ(f.edPff->editText(), "09/05/2022");
    exec(QStringLiteral("insert into P_FERIAS (COD_EMP, MAT, DFI, PFI) values (:p0, '00012', '2024-03-04', "
                        "'2021-05-10')"),
         {Company});
    const int antes = dialogs.shown().size();
    dialogs.answer(Button::Ok);
    f.btnConfirmaFer->click();
    ASSERT_EQ(dialogs.shown().size(), antes + 1);
    EXPECT_EQ(dialogs.shown().last().text, kx::payroll::MsgErroGravacao);
    EXPECT_TRUE(f.GroupBox25->isVisible());
    EXPECT_EQ(dm->PS_Ferias->state(), Dataset::State::Browse);
    EXPECT_EQ(count(QStringLiteral("select count(*) from P_PROVENTOS where TIPO = 'F'")), 0);
}

// Confirming a termination asks before deleting long enjoyments; No keeps
// them.
TEST_F(PersonnelTabsTest, TerminationKeepsLongVacationsUnlessTold)
{
    exec(QStringLiteral("insert into T_CAF (COD_CAF, DESCRICAO) values ('01', 'DISPENSA SEM JUSTA CAUSA')"));
    exec(QStringLiteral("insert into P_FERIAS (COD_EMP, MAT, DFI, DFF) values (:p0, '00012', '2023-01-02', "
                        "'2023-03-10')"),
         {Company});
    TPESSOAL &f = open();
    f.RadioGroup1->setItemIndex(1);
    f.RadioGroup1Click();
    ASSERT_TRUE(f.GroupBox22->isVisible());
    ASSERT_TRUE(dm->TS_Caf->locate(QStringLiteral("COD_CAF"), QStringLiteral("01")));
    f.DBRadioGroup10->setItemIndex(0);
    digita(f.DBEdit83, QStringLiteral("01/03/2024"));
    f.DBRadioGroup10Click();
    EXPECT_EQ(scalar(QStringLiteral("select DIAS_AVISO from P_FOLHA where MAT = '00012'")).toInt(), 30 + 6);
    EXPECT_EQ(f.edtPgtoR->editText(), "11/03/2024");

    digita(f.DBEdit84, QStringLiteral("15/03/2024"));
    dialogs.answer(Button::No);
    // what the calculation itself says afterwards is not this test's
    dialogs.setFailureHandler([](const QString &) {});
    f.btnConfirmaRes->click();
    ASSERT_FALSE(dialogs.shown().isEmpty());
    EXPECT_TRUE(dialogs.shown().first().text.startsWith("Existem férias com gozo de mais de 35 dias:"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from P_FERIAS")), 1) << "No keeps them";
    EXPECT_EQ(scalar(QStringLiteral("select CAUSA from P_FOLHA where MAT = '00012'")).toString().trimmed(), "01");
    EXPECT_FALSE(f.GroupBox22->isVisible());
}

// An accident is stored with the eSocial codes as the layout reads them:
// the laterality's code plus one, the place's leading code, the CEP's digits,
// and the company's municipality found by its state and city.
TEST_F(PersonnelTabsTest, AccidentStoresTheCodesTheEventReads)
{
    exec(QStringLiteral("update O_EMPRESA set CIDADE = 'Joinville' where COD_EMP = :p0"), {Company});
    dm->OS_Empresas->refresh();
    exec(QStringLiteral("insert into T_MUNI (UF, CIDADE, COD_MUNIR) values ('SC', 'JOINVILLE', '4209102')"));
    exec(QStringLiteral("insert into T_MUNI (UF, CIDADE, COD_MUNIR) values ('PR', 'JOINVILLE DO SUL', '9999999')"));
    TPESSOAL &f = open();
    f.btnS2210->click();
    EXPECT_EQ(f.PageControl1->tabText(f.PageControl1->currentIndex()), "ACIDENTE");
    kx::payroll::PaginasRegistro *p = f.abaSST[0]->Registros;
    p->btnInc->click();
    kx::payroll::FichaCampos *ficha = p->ficha;
    EXPECT_EQ(ficha->texto("LATERALIDADE"), "1") << "not applicable";
    EXPECT_EQ(ficha->texto("INDCOMUNPOLICIA"), "S");
    EXPECT_EQ(ficha->texto("INDCATOBITO"), "N");
    EXPECT_EQ(ficha->texto("UF"), "SC");
    EXPECT_EQ(ficha->texto("CODMUNIC"), "4209102");
    auto escolhe = [ficha](const char *coluna, const QString &legenda) {
        auto *cb = static_cast<QComboBox *>(ficha->controle(QLatin1String(coluna)));
        const int i = cb->findText(legenda);
        ASSERT_GE(i, 0) << coluna;
        cb->setCurrentIndex(i);
    };
    escolhe("LATERALIDADE", QStringLiteral(" 3 - Ambas."));
    escolhe("TPLOCAL", QStringLiteral(" 9 - Outros."));
    escolhe("COD_CODACI", QStringLiteral(" 1 - Típico"));
    digita(static_cast<kx::ui::MaskedEdit *>(ficha->controle("DTACID")), QStringLiteral("04/03/2024"));
    digita(static_cast<kx::ui::MaskedEdit *>(ficha->controle("HRACID")), QStringLiteral("10:30"));
    ficha->defineTexto("CEP", QStringLiteral("89201-100"));
    p->btnSal->click();
    committedOnly();
    EXPECT_EQ(scalar(QStringLiteral("select LATERALIDADE || '/' || TPLOCAL || '/' || CEP || '/' || CODAMB || '/' || "
                                    "ID from P_2210_ACIDENTE where MAT = '00012'"))
                  .toString(),
              "4/9/89201100/7/1");
}

// Leaving the kind of notice stores it as its click does, without a payment
// proposal; moving between the kinds, or passing through with none chosen,
// stores nothing.
TEST_F(PersonnelTabsTest, LeavingTheKindOfNoticeStoresIt)
{
    TPESSOAL &f = open();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.RadioGroup1->setItemIndex(1);
    f.RadioGroup1Click();
    ASSERT_TRUE(f.GroupBox22->isVisible());
    const QList<QRadioButton *> tipos = f.DBRadioGroup10->findChildren<QRadioButton *>();
    ASSERT_EQ(tipos.size(), 3);
    auto aviso = [this] {
        return scalar(QStringLiteral("select coalesce(trim(AVISO), 'nulo') || '/' || coalesce(DIAS_AVISO, -1) || '/' || "
                                     "coalesce(DEMISSAO, 'nula') from P_FOLHA where MAT = '00012'"))
            .toString();
    };
    const QString antes = aviso();

    // none chosen: passing through writes nothing
    ASSERT_EQ(f.DBRadioGroup10->itemIndex(), -1);
    tipos[0]->setFocus();
    f.btnCancelaRes->setFocus();
    EXPECT_EQ(aviso(), antes);

    digita(f.DBEdit83, QStringLiteral("01/03/2024"));
    f.edtPgtoR->setValue(QString());
    f.DBRadioGroup10->setItemIndex(1);
    tipos[0]->setFocus();
    tipos[1]->setFocus();
    EXPECT_EQ(aviso(), antes) << "moving between the kinds is not leaving";
    f.btnCancelaRes->setFocus();
    // worked notice: no base, 3 days for each of FABIO's two full years
    // the parameters count the extra days as worked: 29 + 6 after the notice
    ASSERT_EQ(dm->OS_Variavel->field(QStringLiteral("ANO_AVISO"))->asString().trimmed(), "S");
    EXPECT_EQ(aviso(), "T/6/2024-04-05 00:00:00.0000");
    EXPECT_TRUE(f.edtPgtoR->isBlank()) << "no payment proposal on leaving";
    EXPECT_EQ(QApplication::focusWidget(), f.DBEdit83);
    EXPECT_FALSE(f.RadioGroup10->isVisible());
}

// The PPP lists are let go when the tab is left and re-queried when it is
// shown again; a resize while the tab is in view keeps them filled.
TEST_F(PersonnelTabsTest, PppListsCloseWhenTheTabIsLeft)
{
    exec(QStringLiteral("insert into P_ATRIBUICAO (COD_EMP, MAT, PERIODOI, SETOR) values (:p0, '00012', "
                        "'2021-05-10', 'ADM')"),
         {Company});
    TPESSOAL &f = open();
    f.btnPPP->click();
    ASSERT_TRUE(f.abaPpp->isVisible());
    ASSERT_TRUE(dm->PS_Atribuicao->isOpen());
    EXPECT_EQ(dm->PS_Atribuicao->recordCount(), 1);
    f.resize(f.width() - 40, f.height() - 20);
    QCoreApplication::processEvents();
    EXPECT_TRUE(dm->PS_Atribuicao->isOpen()) << "a resize keeps them";

    f.abaPpp->btnFechar->click();
    EXPECT_FALSE(f.abaPpp->isVisible());
    for (Dataset *ds : {dm->PS_Atribuicao, dm->PS_Exposicao, dm->PS_Exames, dm->PS_Agentes, dm->PS_Tecnica,
                        dm->PS_Natureza, dm->PS_RespAmb, dm->PS_RespBio})
        EXPECT_FALSE(ds->isOpen()) << ds->objectName().toStdString();

    f.btnPPP->click();
    EXPECT_TRUE(dm->PS_Atribuicao->isOpen());
    EXPECT_EQ(dm->PS_Atribuicao->recordCount(), 1);
}

// A vacation typed wrong on the panel is refused with its message before
// anything is recorded or calculated, and the panel stays for the fix.
TEST_F(PersonnelTabsTest, VacationPanelRefusesAPeriodTypedWrong)
{
    const struct
    {
        const char *fimGozo;
        const char *vendidos;
        QString mensagem;
    } casos[] = {
        {"01/03/2024", "0", kx::payroll::MsgGozoInvertido},
        {"02/04/2024", "abc", kx::payroll::MsgDiasVendidosInvalidos},
        {"02/04/2024", "-3", kx::payroll::MsgDiasVendidosInvalidos},
        {"02/04/2024", "2,5", kx::payroll::MsgDiasVendidosInvalidos},
        {"02/04/2024", "12", kx::payroll::MsgDiasVendidos},
    };
    TPESSOAL &f = open();
    const int ferias = count(QStringLiteral("select count(*) from P_FERIAS"));
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.fimGozo) + " / " + c.vendidos);
        f.RadioGroup1->setItemIndex(2);
        f.RadioGroup1Click();
        ASSERT_TRUE(f.GroupBox25->isVisible());
        digita(f.edDfi, QStringLiteral("04/03/2024"));
        f.edDfiExit();
        f.edPfiExit();
        digita(f.edDff, QString::fromUtf8(c.fimGozo));
        f.edDiasVend->setText(QString::fromUtf8(c.vendidos));
        const int antes = dialogs.shown().size();
        dialogs.answer(Button::Ok);
        f.btnConfirmaFer->click();
        ASSERT_EQ(dialogs.shown().size(), antes + 1);
        EXPECT_EQ(dialogs.shown().last().text, c.mensagem);
        EXPECT_TRUE(f.GroupBox25->isVisible()) << "the panel stays for the fix";
        EXPECT_EQ(count(QStringLiteral("select count(*) from P_FERIAS")), ferias);
        EXPECT_EQ(count(QStringLiteral("select count(*) from P_PROVENTOS where TIPO = 'F'")), 0);
    }
}
