#include "contabil_fixture.h"

#include "bookkeeping/CQ_Diario.h"
#include "bookkeeping/CQ_Razao.h"
#include "data/LiteralSearch.h"
#include "platform/ui/ModuleRegistry.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QProgressBar>
#include <QRadioButton>
#include <QTest>

using kx::bookkeeping::TCR_Razao;
using Kind = kx::ui::ScriptedDialogService::Kind;

// The ledger's form over the bookkeeping form of company 7 (chart of five
// grades, 2024), with an account whose title has an apostrophe and reduced
// codes on two accounts.
class LedgerFormTest : public ContabilFormTest
{
protected:
    void SetUp() override
    {
        ContabilFormTest::SetUp();
        exec(QStringLiteral("update O_EMPRESA set MASCARA = '9.9.9.99.999', CPF_CNPJ = '11.222.333/0001-81' "
                            "where COD_EMP = 7"));
        exec(QStringLiteral("insert into C_PLANO (COD_EMP, N_CONTA, GRAU, TITULO, REDUZ, ID_PLANO) values "
                            "(7, '4.1.1.01.002', 5, 'CONTA D''AGUA', '12', gen_id(GEN_C_PLANO, 1))"));
        exec(QStringLiteral("update C_PLANO set REDUZ = '120' where COD_EMP = 7 and N_CONTA = '2.1.1.01.001'"));
        exec(QStringLiteral("insert into C_PLANOAUX (ID, COD_EMP, N_CONTA, ANO, ID_PLANO, S_ANT_01) values "
                            "(gen_id(GEN_C_PLANOAUX, 1), 7, '1.1.1.01.001', 2024, 0, 1234.56)"));
        exec(QStringLiteral("insert into C_LANCAMENTOS (ID, COD_EMP, DATAL, N_CONTA, CPARTI, VR_DEBITO, VR_CREDITO, "
                            "N_LANCE, HISTORICO, ID_PLANO) values (gen_id(GEN_C_LANCA, 1), 7, :p0, '1.1.1.01.001', "
                            "'3.1.1.01.001', 65.44, 0, 1, 'VENDA DE JANEIRO', 0)"),
             {QDateTime(QDate(2024, 1, 5), QTime(0, 0))});
        openCompany(Company);
    }

    std::unique_ptr<TCR_Razao> ledgerForm(TCF_CONTABIL &contabil)
    {
        return shown<TCR_Razao>(contabil.ledger(), 5, &contabil);
    }

    QString current(const char *column) const { return dm->CS_Plano->field(QString::fromLatin1(column))->asString().trimmed(); }
};

TEST_F(LedgerFormTest, MenuItemOpensTheLedgerOnTheRangeFromTheFirstAnalyticAccountToTheLast)
{
    kx::test::ScriptedDialogs dialogs;
    TCF_CONTABIL &f = open();
    kx::bookkeeping::registraLivros();
    bool checked = false;
    dialogs.form(QStringLiteral("TCR_Razao"), [&](QDialog *d) {
        auto *r = qobject_cast<TCR_Razao *>(d);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->windowTitle(), QStringLiteral("Razão"));
        EXPECT_EQ(r->lblTitulo->text(), QStringLiteral("Impressão do Razão"));
        EXPECT_EQ(r->lblContai->text(), QStringLiteral("1.1.1.01.001"));
        EXPECT_EQ(r->lblTituloi->text(), QStringLiteral(" - CAIXA"));
        EXPECT_EQ(r->lblContaf->text(), QStringLiteral("4.1.1.01.002"));
        EXPECT_EQ(r->lblTitulof->text(), QStringLiteral(" - CONTA D'AGUA"));
        EXPECT_EQ(r->edtTitulo->text(), QStringLiteral("RAZAO ANALITICO"));
        EXPECT_EQ(r->edtNumOrdem->text(), QStringLiteral("1"));
        EXPECT_EQ(r->edtPeriodoi->text(), QStringLiteral("01/01/2024"));
        EXPECT_EQ(r->edtperiodof->text(), QStringLiteral("31/12/2024"));
        EXPECT_EQ(r->edtNPL->text(), QStringLiteral("1"));
        EXPECT_TRUE(r->edtDatapi->isBlank());
        EXPECT_EQ(r->edtNPP->text(), QStringLiteral("2"));
        EXPECT_EQ(r->edtQvias->text(), QStringLiteral("1"));
        EXPECT_TRUE(r->rbPeriodo->isChecked());
        EXPECT_TRUE(r->edtImprCParti->isChecked());
        EXPECT_FALSE(r->CheckBox1->isChecked());
        EXPECT_FALSE(r->CheckBox2->isChecked());
        EXPECT_FALSE(r->cb_arqdig->isChecked());
        EXPECT_EQ(r->dir_pdf->text(), QDir(program.path()).filePath(QStringLiteral("LDIGITAL/00007/2024")));
        EXPECT_EQ(r->focusWidget(), r->edtNumOrdem);
        checked = true;
        d->done(QDialog::Rejected);
    });
    f.MenuRelatorios->findChild<QAction *>(QStringLiteral("TCR_Razao"))->trigger();
    kx::ui::ModuleRegistry::limpa();
    EXPECT_TRUE(checked);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].kind, Kind::Form);
}

TEST_F(LedgerFormTest, AccountSearchesThroughTheChooser)
{
    const struct
    {
        const char *typed;
        const char *mcred;
        bool nothingFound;
        int listed;          // rows the chooser offers
        const char *chosen;  // the row it stands on
    } cases[] = {
        {"CAIXA", "N", false, 2, "1.1.1.01.001"},      // titles containing it, on the analytic one
        {"12", "S", false, 1, "4.1.1.01.002"},         // the reduced code, not "120"
        {"", "N", false, 6, "1.1.1.01.001"},           // the whole chart
        {"D'AGUA", "N", false, 1, "4.1.1.01.002"},     // an apostrophe is a letter like any other
        {"CAIXA E", "N", true, 6, "1.1.1.01.001"},     // no analytic match: the whole chart
        {"11101001", "N", false, 1, "1.1.1.01.001"},      // digits take the code's mask
    };
    TCF_CONTABIL &contabil = open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        exec(QStringLiteral("update O_EMPRESA set MCRED = :p0 where COD_EMP = 7"), {QString::fromLatin1(c.mcred)});
        openCompany(Company);
        kx::test::ScriptedDialogs dialogs;
        auto f = ledgerForm(contabil);
        f->edtContai->setFocus();
        QTest::keyClicks(f->edtContai, QString::fromUtf8(c.typed));
        if (c.nothingFound)
            dialogs.answer(Button::Ok);
        int listed = -1;
        QString chosen;
        dialogs.form(QStringLiteral("TCF_PlanoConta"), [&](QDialog *chooser) {
            EXPECT_EQ(static_cast<TCF_PlanoConta *>(chooser)->Tag(), 1);
            listed = dm->CS_Plano->recordCount();
            chosen = current("N_CONTA");
            chooser->accept();
        });
        QTest::keyClick(f->edtContai, Qt::Key_Tab);
        EXPECT_EQ(listed, c.listed);
        EXPECT_EQ(chosen, QString::fromLatin1(c.chosen));
        EXPECT_EQ(f->lblContai->text(), QString::fromLatin1(c.chosen));
        EXPECT_TRUE(f->edtContai->text().isEmpty());
        EXPECT_EQ(f->focusWidget(), f->edtContaf);
        if (c.nothingFound) {
            ASSERT_EQ(dialogs.shown().size(), 2);
            EXPECT_EQ(dialogs.shown()[0].messageKind, kx::ui::MessageKind::Warning);
            EXPECT_EQ(dialogs.shown()[0].text, kx::data::MsgNadaEncontrado);
        } else {
            EXPECT_EQ(dialogs.shown().size(), 1);
        }
        f->done(QDialog::Rejected);
    }
}

TEST_F(LedgerFormTest, KeysGiveTheAccountEditTheCodeMaskOrNone)
{
    const struct
    {
        const char *mcred, *mdvreduz, *mdvconta;
        const char *mask;
    } cases[] = {
        {"N", "N", "N", "9.9.9.99.999"},
        {"N", "N", "S", "9.9.9.99.999-9"},
        {"S", "N", "N", "999999"},
        {"S", "S", "N", "9999-9"},
    };
    TCF_CONTABIL &contabil = open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mask);
        exec(QStringLiteral("update O_EMPRESA set MCRED = :p0, MDVREDUZ = :p1, MDVCONTA = :p2 where COD_EMP = 7"),
             {QString::fromLatin1(c.mcred), QString::fromLatin1(c.mdvreduz), QString::fromLatin1(c.mdvconta)});
        openCompany(Company);
        kx::test::ScriptedDialogs dialogs;
        auto f = ledgerForm(contabil);
        f->edtContaf->setFocus();
        QTest::keyClick(f->edtContaf, Qt::Key_1);
        EXPECT_EQ(f->edtContaf->editMask(), QString::fromLatin1(c.mask));
        QTest::keyClick(f->edtContaf, Qt::Key_C);
        EXPECT_TRUE(f->edtContaf->editMask().isEmpty());
        f->done(QDialog::Rejected);
    }
}

TEST_F(LedgerFormTest, ClosingGivesTheBookkeepingFormItsChartOnTheFirstAnalyticAccountRefreshed)
{
    kx::test::ScriptedDialogs dialogs;
    TCF_CONTABIL &contabil = open();
    auto f = ledgerForm(contabil);
    // A search leaves only the revenue account in the chart.
    f->edtContaf->setFocus();
    QTest::keyClicks(f->edtContaf, QStringLiteral("RECEITA"));
    dialogs.form(QStringLiteral("TCF_PlanoConta"), [](QDialog *chooser) { chooser->accept(); });
    QTest::keyClick(f->edtContaf, Qt::Key_Tab);
    EXPECT_EQ(f->lblContaf->text(), QStringLiteral("3.1.1.01.001"));
    EXPECT_EQ(dm->CS_Plano->recordCount(), 1);
    contabil.edtS_ANT[0]->setText(QStringLiteral("?"));
    QTest::mouseClick(f->btnFec, Qt::LeftButton);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(dm->CS_Plano->recordCount(), 6);
    EXPECT_EQ(current("N_CONTA"), QStringLiteral("1.1.1.01.001"));
    EXPECT_EQ(contabil.edtS_ANT[0]->text().trimmed(), QStringLiteral("1.234,56"));
}

TEST_F(LedgerFormTest, RunWritesEditorTxtAndInPdfModeRzPdf)
{
    kx::test::ScriptedDialogs dialogs;
    dialogs.preview().preview();
    TCF_CONTABIL &contabil = open();
    auto f = ledgerForm(contabil);
    f->edtperiodof->setValue(QStringLiteral("31/01/2024"));
    QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
    // Back from the preview the typed period stays.
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    QCoreApplication::processEvents();
    EXPECT_EQ(f->edtperiodof->text(), QStringLiteral("31/01/2024"));
    QByteArray text = editor();
    EXPECT_TRUE(text.contains("RAZAO ANALITICO  No. 001   Janeiro a Janeiro de 2024 Pagina: 0002"));
    EXPECT_TRUE(text.contains("VENDA DE JANEIRO"));
    EXPECT_TRUE(text.contains("1.300,00 D"));
    EXPECT_EQ(f->Gauge1->value(), 0);
    const QString pdf = program.filePath(QStringLiteral("LDIGITAL/00007/2024/RZ.PDF"));
    EXPECT_FALSE(QFileInfo::exists(pdf));

    f->cb_arqdig->setChecked(true);
    f->rbMesAMes->setChecked(true);
    QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << pdf.toStdString();
    EXPECT_TRUE(file.read(5).startsWith("%PDF"));
    text = editor();
    EXPECT_TRUE(text.contains("No. 001   Janeiro/2024"));
    EXPECT_FALSE(text.contains("Pagina"));
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.shown()[1].kind, Kind::Preview);
}

TEST_F(LedgerFormTest, FieldsThatDoNotConvertStopTheRun)
{
    const struct
    {
        const char *field;
        const char *text;
        const char *message;
    } cases[] = {
        {"edtQvias", "x", "'x' não é um número inteiro válido."},
        {"edtNPP", "", "'' não é um número inteiro válido."},
        {"edtNPL", "a", "'a' não é um número inteiro válido."},
        {"edtDatapi", "31/02/2024", "'31/02/2024' não é uma data válida"},
        {"edtPeriodoi", "00/01/2024", "'00/01/2024' não é uma data válida"},
        {"edtPeriodoi", "01/02/2023", "O período deve estar dentro do ano de 2024."},
        {"edtperiodof", "31/12/2023", "O período deve estar dentro do ano de 2024."},
    };
    TCF_CONTABIL &contabil = open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field);
        kx::test::ScriptedDialogs dialogs;
        dialogs.answer(Button::Ok);
        auto f = ledgerForm(contabil);
        auto *edit = f->findChild<QLineEdit *>(QString::fromLatin1(c.field));
        ASSERT_NE(edit, nullptr);
        if (auto *masked = qobject_cast<kx::ui::MaskedEdit *>(edit))
            masked->setValue(QString::fromUtf8(c.text));
        else
            edit->setText(QString::fromUtf8(c.text));
        QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
        ASSERT_EQ(dialogs.shown().size(), 1);
        EXPECT_EQ(dialogs.shown()[0].text, QString::fromUtf8(c.message));
        f->done(QDialog::Rejected);
    }
    EXPECT_TRUE(editor().isEmpty());
}
