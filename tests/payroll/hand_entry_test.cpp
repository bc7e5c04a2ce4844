#include "data/UDados.h"
#include "payroll/EmployeeRegister.h"
#include "payroll/HandEntry.h"
#include "payroll/RecordPages.h"
#include "platform/db/DbError.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/Form.h"
#include "platform/ui/MaskedEdit.h"
#include "tests/payroll/payroll_fixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QVBoxLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using kx::payroll::PaineisLancamento;
using kx::ui::Button;

// The two hand-entry panels in a bare form, FABIO current, his lines of 2023
// and his salary history open as the report forms open them.
class HandEntryTest : public PayrollTest
{
protected:
    void SetUp() override
    {
        PayrollTest::SetUp();
        employee("00001", "ANA", QDate(2020, 1, 1));
        employee("00012", "FABIO", QDate(2021, 5, 10));
        insertItem(QStringLiteral("001"), QStringLiteral("SALARIO"), QStringLiteral("SAL"), QStringLiteral("P"),
                   QStringLiteral("01"));
        insertItem(QStringLiteral("500"), QStringLiteral("INSS"), QStringLiteral("INSS"), QStringLiteral("D"),
                   QStringLiteral("50"));
    }

    void TearDown() override
    {
        form.reset();
        PayrollTest::TearDown();
    }

    void openDatasets(TDM &m)
    {
        m.PS_Ptrd->close();
        m.PS_Ptrd->setSelectSql(QStringLiteral("select * from P_PTRD order by CODCH"));
        m.PS_Ptrd->open();
        m.PS_Folha->close();
        m.PS_Folha->setSelectSql(QStringLiteral("select * from P_FOLHA where COD_EMP = :e order by MAT"));
        m.PS_Folha->setParam(QStringLiteral("e"), Company);
        openOn(m.PS_Folha, QStringLiteral("MAT"), Employee);
        m.PS_Prov->close();
        m.PS_Prov->setSelectSql(QStringLiteral("select * from P_PROVENTOS where COD_EMP = :e order by DATAP, CODCH"));
        m.PS_Prov->setParam(QStringLiteral("e"), Company);
        m.PS_Prov->open();
        m.PS_SBASE->close();
        m.PS_SBASE->setSelectSql(QStringLiteral("select * from P_SBASE where COD_EMP = :e and MAT = :m order by DATA"));
        m.PS_SBASE->setParam(QStringLiteral("e"), Company);
        m.PS_SBASE->setParam(QStringLiteral("m"), Employee);
        m.PS_SBASE->open();
    }

    PaineisLancamento &open()
    {
        openDatasets(*dm);
        form = std::make_unique<kx::ui::Form>();
        auto *l = new QVBoxLayout(form.get());
        panels = new PaineisLancamento(*dm, form.get());
        l->addWidget(panels);
        panels->recarrega();
        panels->mostraProventos();
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        return *panels;
    }

    template <class W>
    W *field(const char *name)
    {
        auto *w = form->findChild<W *>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    bool inEdition(kx::payroll::PaginasRegistro *p) const
    {
        return p->currentWidget() == p->Edicao && p->Edicao->isEnabled() && !p->Listagem->isEnabled();
    }

    kx::test::ScriptedDialogs dialogs;
    std::unique_ptr<kx::ui::Form> form;
    PaineisLancamento *panels = nullptr;
};

TEST_F(HandEntryTest, SaveWithoutItemOrDateStaysInEditionThenStoresTheEmployeesLine)
{
    PaineisLancamento &p = open();
    EXPECT_FALSE(p.btnSal_prov->isEnabled());
    EXPECT_FALSE(p.Proventos->btnCan->isVisible()) << "the results panel has no cancel";

    struct Caso
    {
        const char *data;
        int item; // index in the item list, -1 none
    };
    p.btnInc_prov->click();
    for (const Caso c : {Caso{"15/03/2023", -1}, Caso{"", 1}}) {
        field<kx::ui::MaskedEdit>("edtDATAP")->setValue(QLatin1String(c.data));
        p.DBLookupComboBox1->setCurrentIndex(c.item);
        dialogs.answer(Button::Ok);
        p.btnSal_prov->click();
        ASSERT_FALSE(dialogs.shown().isEmpty());
        EXPECT_EQ(dialogs.shown().last().text, kx::payroll::MsgLinhaIncompleta);
        EXPECT_TRUE(inEdition(p.Proventos)) << c.data;
        EXPECT_TRUE(p.btnSal_prov->isEnabled());
    }
    EXPECT_EQ(count(QStringLiteral("select count(*) from P_PROVENTOS")), 0);

    field<kx::ui::MaskedEdit>("edtDATAP")->setValue(QStringLiteral("15/03/2023"));
    p.DBLookupComboBox1->setCurrentIndex(p.DBLookupComboBox1->findData(QStringLiteral("500")));
    p.DBRadioGroup6->setItemIndex(5);
    field<QLineEdit>("edtVALOR")->setText(QStringLiteral("123,45"));
    p.btnSal_prov->click();
    EXPECT_FALSE(inEdition(p.Proventos));
    EXPECT_TRUE(p.btnInc_prov->isEnabled());
    EXPECT_TRUE(p.btnAlt_prov->isEnabled());
    EXPECT_FALSE(p.btnSal_prov->isEnabled());
    EXPECT_EQ(committed(QStringLiteral("select MAT || CODCH || TIPO from P_PROVENTOS")).toString(), "00012500Q");
    EXPECT_DOUBLE_EQ(committed(QStringLiteral("select VALOR from P_PROVENTOS")).toDouble(), 123.45);
    EXPECT_EQ(committed(QStringLiteral("select COD_EMP from P_PROVENTOS")).toInt(), Company);
    EXPECT_EQ(dm->PS_Prov->field(QStringLiteral("descricao"))->asString().trimmed(), "INSS");
}

TEST_F(HandEntryTest, LineAlteredFromTheListTakesTheCurrentEmployee)
{
    exec(QStringLiteral("insert into P_PROVENTOS (COD_EMP, MAT, CODCH, VALOR, COD_ID, DATAP, TIPO) "
                        "values (:p0, '00001', '001', 100, 7, '2023-03-31', 'M')"),
         {Company});
    PaineisLancamento &p = open();
    ASSERT_TRUE(p.btnAlt_prov->isEnabled());
    p.btnAlt_prov->click();
    EXPECT_EQ(p.DBRadioGroup6->itemIndex(), 0) << "the row's type shown";
    EXPECT_EQ(p.DBLookupComboBox1->currentData().toString(), "001");
    field<QLineEdit>("edtVALOR")->setText(QStringLiteral("250,00"));
    p.btnSal_prov->click();
    EXPECT_EQ(committed(QStringLiteral("select MAT from P_PROVENTOS where COD_ID = 7")).toString(), "00012");
    EXPECT_DOUBLE_EQ(committed(QStringLiteral("select VALOR from P_PROVENTOS where COD_ID = 7")).toDouble(), 250);
    EXPECT_EQ(committed(QStringLiteral("select TIPO from P_PROVENTOS where COD_ID = 7")).toString(), "M");
}

TEST_F(HandEntryTest, ItemsRegisterIsReadWhenTheHostFindsItClosed)
{
    PaineisLancamento &p = open();
    dm->PS_Ptrd->close();
    p.recarrega();
    ASSERT_EQ(p.DBLookupComboBox1->count(), 2);
    EXPECT_EQ(p.DBLookupComboBox1->itemText(1), "500 - INSS");
}

TEST_F(HandEntryTest, EnterRunsFromTheItemPastTheTypeGroup)
{
    PaineisLancamento &p = open();
    p.btnInc_prov->click();
    QWidget *periodo = field<QWidget>("edtDATAP");
    QTRY_VERIFY(periodo->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), p.DBLookupComboBox1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), field<QWidget>("edtCOMP")) << "the type group is passed over";
    for (const char *next : {"edtREFERENCIA", "edtVALOR", "edtGPSP"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), field<QWidget>(next)) << next;
    }
    for (QAbstractButton *b : p.DBRadioGroup6->findChildren<QAbstractButton *>())
        EXPECT_EQ(b->focusPolicy(), Qt::NoFocus);
}

TEST_F(HandEntryTest, HistoryAlterationKeepsTheDescriptionAndDeletingTheOnlyRowLeavesInclude)
{
    exec(QStringLiteral("insert into P_SBASE (COD_EMP, MAT, DATA, VALOR, DESCRICAO) "
                        "values (:p0, '00012', '2023-01-01', 1500, 'PROMOCAO')"),
         {Company});
    exec(QStringLiteral("insert into P_SBASE (COD_EMP, MAT, DATA, VALOR, DESCRICAO) "
                        "values (:p0, '00001', '2023-01-01', 1400, 'AUMENTO')"),
         {Company});
    PaineisLancamento &p = open();
    QStringList itens;
    for (int i = 0; i < p.cmbDescSB->count(); ++i)
        itens << p.cmbDescSB->itemText(i);
    EXPECT_EQ(itens.count(QStringLiteral("AUMENTO")), 1);
    EXPECT_EQ(itens.count(QStringLiteral("REAJUSTE")), 1);
    EXPECT_EQ(itens.count(QStringLiteral("CONTRATUAL")), 1);
    EXPECT_TRUE(itens.contains(QStringLiteral("PROMOCAO")));

    p.btnAlt_sb->click();
    EXPECT_TRUE(p.btnCan_sb->isEnabled());
    p.SalarioBase->Edicao->findChild<QLineEdit *>(QStringLiteral("edtVALOR"))->setText(QStringLiteral("1600,00"));
    EXPECT_EQ(p.cmbDescSB->currentText(), "PROMOCAO");
    p.btnSal_sb->click();
    EXPECT_FALSE(inEdition(p.SalarioBase));
    EXPECT_EQ(committed(QStringLiteral("select DESCRICAO from P_SBASE where MAT = '00012'")).toString(), "PROMOCAO");
    EXPECT_DOUBLE_EQ(committed(QStringLiteral("select VALOR from P_SBASE where MAT = '00012'")).toDouble(), 1600);

    dialogs.answer(Button::No);
    p.btnExc_sb->click();
    EXPECT_EQ(count(QStringLiteral("select count(*) from P_SBASE where MAT = '00012'")), 1);
    dialogs.answer(Button::Yes);
    p.btnExc_sb->click();
    EXPECT_EQ(dialogs.shown().last().text, "Elimina o registro corrente ?");
    EXPECT_EQ(committed(QStringLiteral("select count(*) from P_SBASE where MAT = '00012'")).toInt(), 0);
    EXPECT_TRUE(p.btnInc_sb->isEnabled());
    for (QPushButton *b : {p.btnAlt_sb, p.btnExc_sb, p.btnSal_sb, p.btnCan_sb})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
}

TEST_F(HandEntryTest, DeletedResultLineIsLogged)
{
    exec(QStringLiteral("insert into P_PROVENTOS (COD_EMP, MAT, CODCH, VALOR, COD_ID, DATAP, TIPO) "
                        "values (:p0, '00012', '001', 100, 9, '2023-03-31', 'M')"),
         {Company});
    PaineisLancamento &p = open();
    dialogs.answer(Button::Yes);
    p.btnExc_prov->click();
    EXPECT_EQ(committed(QStringLiteral("select count(*) from P_PROVENTOS")).toInt(), 0);
    QFile log(dm->logFilePath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromLatin1(log.readAll()).contains(QStringLiteral("SALARIO")));
}

// Two desks on the same employee: each new line has its own number, and a
// line another desk changed after this one read it is reported, not
// overwritten.
TEST_F(HandEntryTest, TwoDesksNeverShareANumberNorOverwriteALine)
{
    if (!shareThroughServer())
        GTEST_SKIP() << "no Firebird server package";
    openOn(dm->OS_Empresas, QStringLiteral("COD_EMP"), Company);
    openOn(dm->OS_Usuario, QStringLiteral("COD_USUARIO"), User);
    exec(QStringLiteral("insert into P_PROVENTOS (COD_EMP, MAT, CODCH, VALOR, COD_ID, DATAP, TIPO) "
                        "values (:p0, '00012', '001', 100, 1, '2023-03-31', 'M')"),
         {Company});
    exec(QStringLiteral("set generator GEN_P_PROVENTOS to 1"));
    dm->Tran_Main->commitRetaining();
    auto outra = deskModule(*server, db.path());
    openDatasets(*outra);
    PaineisLancamento &p = open();

    // Both append a line at once; both stored, under two numbers.
    outra->PS_Prov->append();
    p.btnInc_prov->click();
    for (TDM *m : {dm.get(), outra.get()}) {
        m->PS_Prov->setValue(QStringLiteral("DATAP"), QDate(2023, 4, 30));
        m->PS_Prov->setValue(QStringLiteral("CODCH"), QStringLiteral("001"));
    }
    kx::payroll::gravaLinhaManual(*outra, Employee);
    field<kx::ui::MaskedEdit>("edtDATAP")->setValue(QStringLiteral("30/04/2023"));
    p.DBLookupComboBox1->setCurrentIndex(p.DBLookupComboBox1->findData(QStringLiteral("001")));
    p.btnSal_prov->click();
    EXPECT_EQ(committed(QStringLiteral("select count(distinct COD_ID) from P_PROVENTOS")).toInt(), 3);

    // The other desk changes line 1 after this one listed it.
    ASSERT_TRUE(dm->PS_Prov->locate(QStringLiteral("COD_ID"), 1));
    ASSERT_TRUE(outra->PS_Prov->locate(QStringLiteral("COD_ID"), 1));
    outra->PS_Prov->edit();
    outra->PS_Prov->setValue(QStringLiteral("VALOR"), 300.0);
    kx::payroll::gravaLinhaManual(*outra, Employee);
    p.btnAlt_prov->click();
    field<QLineEdit>("edtVALOR")->setText(QStringLiteral("200,00"));
    dialogs.answer(Button::Ok);
    p.btnSal_prov->click();
    EXPECT_TRUE(dialogs.shown().last().text.startsWith(kx::payroll::MsgErroGravacao));
    EXPECT_TRUE(inEdition(p.Proventos)) << "what was typed stays for correction";
    EXPECT_DOUBLE_EQ(committed(QStringLiteral("select VALOR from P_PROVENTOS where COD_ID = 1")).toDouble(), 300);
}

// The salary history likewise: another desk's change of the row stays when
// this desk changes another column, and is reported, not overwritten, when
// this desk changes the same one.
TEST_F(HandEntryTest, TwoDesksNeverOverwriteAHistoryRow)
{
    if (!shareThroughServer())
        GTEST_SKIP() << "no Firebird server package";
    openOn(dm->OS_Empresas, QStringLiteral("COD_EMP"), Company);
    openOn(dm->OS_Usuario, QStringLiteral("COD_USUARIO"), User);
    exec(QStringLiteral("insert into P_SBASE (COD_EMP, MAT, DATA, VALOR, DESCRICAO) "
                        "values (:p0, '00012', '2023-01-01', 1500, 'CONTRATUAL')"),
         {Company});
    PaineisLancamento &p = open();
    QLineEdit *salario = p.SalarioBase->Edicao->findChild<QLineEdit *>(QStringLiteral("edtVALOR"));
    execElsewhere(QStringLiteral("update P_SBASE set VALOR = 1750 where MAT = '00012'"));
    p.btnAlt_sb->click();
    p.cmbDescSB->setEditText(QStringLiteral("REAJUSTE"));
    p.btnSal_sb->click();
    EXPECT_DOUBLE_EQ(committed(QStringLiteral("select VALOR from P_SBASE where MAT = '00012'")).toDouble(), 1750);
    EXPECT_EQ(committed(QStringLiteral("select DESCRICAO from P_SBASE where MAT = '00012'")).toString(), "REAJUSTE");

    dm->PS_SBASE->refresh();
    execElsewhere(QStringLiteral("update P_SBASE set VALOR = 1800 where MAT = '00012'"));
    p.btnAlt_sb->click();
    salario->setText(QStringLiteral("1900,00"));
    dialogs.answer(Button::Ok);
    p.btnSal_sb->click();
    ASSERT_FALSE(dialogs.shown().isEmpty()) << "the conflict is reported";
    EXPECT_TRUE(dialogs.shown().last().text.startsWith(kx::payroll::MsgErroGravacao));
    EXPECT_TRUE(inEdition(p.SalarioBase));
    EXPECT_DOUBLE_EQ(committed(QStringLiteral("select VALOR from P_SBASE where MAT = '00012'")).toDouble(), 1800);
}
