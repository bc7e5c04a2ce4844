#include "contabil_fixture.h"
#include "trial_fixture.h"

#include "bookkeeping/CQ_Balancete.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/ModuleRegistry.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QProgressBar>
#include <QRadioButton>
#include <QTest>

using kx::bookkeeping::TCR_Balancete;
using Kind = kx::ui::ScriptedDialogService::Kind;

// The trial balance's form over the data module: company 7's chart of five
// grades with CAIXA moving in January and April 2024.
class TrialBalanceFormTest : public ContabilFormTest
{
protected:
    void SetUp() override
    {
        ContabilFormTest::SetUp();
        exec(QStringLiteral("update O_EMPRESA set CPF_CNPJ = '11.222.333/0001-81' where COD_EMP = 7"));
        auto run = [this](const QString &sql, const QVariantList &values) { exec(sql, values); };
        for (const char *code : {"1", "1.1.1.01", "3.1.1.01.001", "2.1.1.01.001"})
            storeBalances(run, chained(QString::fromLatin1(code), 0, {}, 0), Company, 2024);
        storeBalances(run, chained(QStringLiteral("1.1.1.01.001"), 5, {}, 100, {{1, {11, 0}}, {4, {44, 4}}}),
                      Company, 2024);
        openCompany(Company);
    }

    std::unique_ptr<TCR_Balancete> trialBalance(int maxGrade = 5)
    {
        auto f = std::make_unique<TCR_Balancete>(kx::bookkeeping::Ledger{dm->DB_Main, dm->Tran_Main, Company, 2024},
                                                 maxGrade);
        f->show();
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
        return f;
    }

    static QRadioButton *period(TCR_Balancete &f, const QString &caption)
    {
        for (QRadioButton *b : f.edtPeriodo->findChildren<QRadioButton *>())
            if (b->text() == caption)
                return b;
        return nullptr;
    }

    // Chooses a period as the user does: a click on the item, then away.
    static void choose(TCR_Balancete &f, const QString &caption)
    {
        QRadioButton *b = period(f, caption);
        ASSERT_NE(b, nullptr);
        // On the round mark: the item's box is wider than what takes a click.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
        EXPECT_EQ(QApplication::focusWidget(), b);
        EXPECT_TRUE(b->isChecked());
        f.edtNPP->setFocus();
        QCoreApplication::processEvents();
    }

    QByteArray editor() const
    {
        QFile file(program.filePath(QStringLiteral("Editor.txt")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(TrialBalanceFormTest, ShownWithTheBreakGradesOfTheChartAndTheWholeYear)
{
    kx::test::ScriptedDialogs dialogs;
    auto f = trialBalance(5);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Balancete"));
    EXPECT_EQ(f->lblTitulo->text(), QStringLiteral("Impressão do Balancete"));
    QStringList grades;
    for (int i = 0; i < f->edtNivel->count(); ++i)
        grades << f->edtNivel->itemText(i);
    EXPECT_EQ(grades, (QStringList{QStringLiteral("Analítico Grau: 5"), QStringLiteral("Sintético Grau: 4"),
                                   QStringLiteral("Sintético Grau: 3"), QStringLiteral("Sintético Grau: 2"),
                                   QStringLiteral("Sintético Grau: 1")}));
    EXPECT_EQ(f->edtNivel->currentText(), QStringLiteral("Analítico Grau: 5"));
    EXPECT_EQ(QApplication::focusWidget(), f->edtNivel);
    EXPECT_EQ(f->edtMesi->text(), QStringLiteral("01"));
    EXPECT_EQ(f->edtmesf->text(), QStringLiteral("12"));
    EXPECT_EQ(f->edtPeriodo->title(), QStringLiteral(" Período "));
    EXPECT_EQ(f->edtPeriodo->items(), (QStringList{QStringLiteral("Mensal"), QStringLiteral("Acumulado")}));
    EXPECT_EQ(f->edtPeriodo->itemIndex(), 1);
    EXPECT_EQ(f->edtNPP->text(), QStringLiteral("2"));
    EXPECT_EQ(f->edtQvias->text(), QStringLiteral("1"));
    EXPECT_EQ(f->edtSpg->text(), QStringLiteral("Salta Página após total do Grupo ?"));
    EXPECT_FALSE(f->edtSpg->isChecked());
    EXPECT_FALSE(f->cb_arqdig->isChecked());
    EXPECT_EQ(f->dir_pdf->text(), QDir(program.path()).filePath(QStringLiteral("LDIGITAL/00007/2024")));
    EXPECT_FALSE(f->dir_pdf->isVisible());
    EXPECT_TRUE(dialogs.shown().isEmpty());

    auto three = trialBalance(3);
    EXPECT_EQ(three->edtNivel->count(), 3);
    EXPECT_EQ(three->edtNivel->itemText(2), QStringLiteral("Sintético Grau: 1"));
}

TEST_F(TrialBalanceFormTest, MensalLeftInAprilPrintsAprilAndKeepsItAfterThePreview)
{
    kx::clock::FixedClock april{QDateTime(QDate(2024, 4, 20), QTime(9, 0))};
    kx::test::ScriptedDialogs dialogs;
    dialogs.preview().preview();
    auto f = trialBalance();
    choose(*f, QStringLiteral("Mensal"));
    EXPECT_EQ(f->edtMesi->text(), QStringLiteral("04"));
    EXPECT_EQ(f->edtmesf->text(), QStringLiteral("04"));
    QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
    const QByteArray april1 = editor();
    EXPECT_TRUE(april1.contains("Analitico Grau: 5          Abril de 2024")) << april1.constData();
    // April alone: the opening after January's debit, April's movement.
    EXPECT_TRUE(april1.contains("111,00 D              44,00               4,00             151,00 D"))
        << april1.constData();
    EXPECT_EQ(f->Gauge1->value(), 0);

    // Back from the preview the months are what was chosen; a synthetic grade.
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    QCoreApplication::processEvents();
    EXPECT_EQ(f->edtMesi->text(), QStringLiteral("04"));
    f->edtNivel->setCurrentIndex(4);
    QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
    const QByteArray synthetic = editor();
    EXPECT_TRUE(synthetic.contains("Balancete Sintetico Grau: 1          Abril de 2024"));
    EXPECT_FALSE(synthetic.contains("1.1.1.01.001"));
    EXPECT_TRUE(synthetic.contains("T O T A L   G E R A L"));
    ASSERT_EQ(dialogs.shown().size(), 2);

    choose(*f, QStringLiteral("Acumulado"));
    EXPECT_EQ(f->edtMesi->text(), QStringLiteral("01"));
    EXPECT_EQ(f->edtmesf->text(), QStringLiteral("12"));
}

TEST_F(TrialBalanceFormTest, MonthsOutOfTheYearOrBackwardsAreRefusedAndNothingIsPrinted)
{
    const struct { const char *first, *last, *message; } cases[] = {
        {"01", "13", "Mês Final deve ser de 01 a 12."},
        {"05", "03", "Mês Inicial não pode ser maior que o Mês Final."},
        {"x", "12", "'x' não é um número inteiro válido."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        kx::test::ScriptedDialogs dialogs;
        dialogs.answer(Button::Ok);
        auto f = trialBalance();
        f->edtMesi->setText(QString::fromLatin1(c.first));
        f->edtmesf->setText(QString::fromLatin1(c.last));
        QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
        ASSERT_EQ(dialogs.shown().size(), 1);
        EXPECT_EQ(dialogs.shown()[0].messageKind, kx::ui::MessageKind::Error);
        EXPECT_EQ(dialogs.shown()[0].text, QString::fromUtf8(c.message));
    }
    EXPECT_TRUE(editor().isEmpty());
}

TEST_F(TrialBalanceFormTest, DigitalFileWritesTheTrialBalancePdfWithoutPageNumbers)
{
    kx::test::ScriptedDialogs dialogs;
    dialogs.preview();
    auto f = trialBalance();
    f->cb_arqdig->setChecked(true);
    f->edtQvias->setText(QStringLiteral("2"));
    QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
    QFile pdf(program.filePath(QStringLiteral("LDIGITAL/00007/2024/BL.PDF")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
    const QByteArray text = editor();
    EXPECT_FALSE(text.contains("Pagina"));
    EXPECT_EQ(text.count("T O T A L   G E R A L"), 2);
    EXPECT_EQ(text.count("CNPJ: 11.222.333/0001-81"), 2);
}

TEST_F(TrialBalanceFormTest, MenuItemWarnsOfStaleBalancesThenOpensOnTheChartsGrades)
{
    exec(QStringLiteral("update O_EMPRESA set ATU_LAN = 'N', CONF_ATU = 'N' where COD_EMP = 7"));
    openCompany(Company);
    kx::test::ScriptedDialogs dialogs;
    TCF_CONTABIL &f = open(QStringLiteral("2024"));
    kx::bookkeeping::registraBalancete();
    QString first, folder;
    dialogs.answer(Button::Ok).form(QStringLiteral("TCR_Balancete"), [&](QDialog *d) {
        auto *trial = qobject_cast<TCR_Balancete *>(d);
        ASSERT_NE(trial, nullptr);
        first = trial->edtNivel->itemText(0);
        folder = trial->dir_pdf->text();
        d->done(QDialog::Rejected);
    });
    f.MenuRelatorios->findChild<QAction *>(QStringLiteral("TCR_Balancete"))->trigger();
    kx::ui::ModuleRegistry::limpa();
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_TRUE(dialogs.shown()[0].text.startsWith(QStringLiteral("Está escolhido a opção de não atualizar o saldo")));
    EXPECT_EQ(dialogs.shown()[1].kind, Kind::Form);
    EXPECT_EQ(first, QStringLiteral("Analítico Grau: ") + f.edtGraumx->text());
    EXPECT_EQ(first, QStringLiteral("Analítico Grau: 5"));
    EXPECT_TRUE(folder.endsWith(QStringLiteral("LDIGITAL/00007/2024")));
}
