#include "contabil_fixture.h"

#include "bookkeeping/BookFrame.h"
#include "bookkeeping/RR_Termo.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/ModuleRegistry.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QRadioButton>

using kx::bookkeeping::TRF_Termo;
using Kind = kx::ui::ScriptedDialogService::Kind;

// The terms form over company 7 with its registry data, one partner who
// signs, the clock on 15/03/2024 (so a term starts on 2023).
class TermsFormTest : public ContabilFormTest
{
protected:
    void SetUp() override
    {
        ContabilFormTest::SetUp();
        exec(QStringLiteral("update O_EMPRESA set DATAF = :p0, MACON = '2022', RJUNTA = '33200012345', "
                            "DIARIO_PF = 40, DR_PF = 3, BALANCO_PF = null, CIDADE = 'VITORIA', ESTADO = 'ES', "
                            "CPF_CNPJ = '11.222.333/0001-81' where COD_EMP = 7"),
             {QDateTime(QDate(2020, 6, 1), QTime(0, 0))});
        exec(QStringLiteral("insert into O_SOCIOS (COD_EMP, COD_SOCIO, NOME_SOCIO, CARGO, ASSINA) "
                            "values (7, 1, 'JOSE DA SILVA', 'SOCIO', 'S')"));
        openCompany(Company);
    }

    std::unique_ptr<TRF_Termo> terms(int tag, std::optional<int> bookkeepingYear = std::nullopt)
    {
        auto f = std::make_unique<TRF_Termo>(bookkeepingYear);
        f->setTag(tag);
        f->show();
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
        return f;
    }

    static void clickItem(kx::ui::RadioGroup *group, int index)
    {
        const auto buttons = group->findChildren<QRadioButton *>();
        for (QRadioButton *b : buttons)
            if (b->text() == group->items().at(index))
                QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(4, b->height() / 2));
    }

    QString companyText(const char *column)
    {
        return scalar(QStringLiteral("select %1 from O_EMPRESA where COD_EMP = 7").arg(QLatin1String(column)))
            .toString();
    }
};

TEST_F(TermsFormTest, ShownOnTheTermsYearWithTheRegistryWording)
{
    kx::test::ScriptedDialogs dialogs;
    auto f = terms(0);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Termo de Abertura / Encerramento"));
    EXPECT_EQ(f->cpat->text(), QStringLiteral("2023"));
    EXPECT_EQ(f->edtDataa->text(), QStringLiteral("01/01/2023"));
    EXPECT_EQ(f->edtDatae->text(), QStringLiteral("31/12/2023"));
    EXPECT_TRUE(f->btnImp->isEnabled());
    EXPECT_EQ(f->RadioGroup2->itemIndex(), -1);
    EXPECT_EQ(f->RadioGroup2->items().size(), 12);
    EXPECT_EQ(f->RadioGroup1->itemIndex(), 0);
    // "33" is the commercial registry's on the form.
    EXPECT_EQ(f->Edit4->text(), QStringLiteral("REGISTRO NA JUCEES - NIRE: "));
    EXPECT_EQ(f->RadioGroup4->itemIndex(), 0);
    EXPECT_EQ(f->RadioGroup3->itemIndex(), 0);
    EXPECT_EQ(f->Edit3->text(), QString());
    EXPECT_EQ(f->DBEdit23->text(), QStringLiteral("33200012345"));
    EXPECT_EQ(f->Edit5->text(), QStringLiteral("DATA DO ARQUIVAMENTO DOS ATOS CONSTITUTIVOS: "));
    EXPECT_EQ(f->edtOutra->toPlainText().split(QLatin1Char('\n')).last(),
              QStringLiteral("ÇÃO QUE NOS FOI APRESENTADA NO ANO DE 2023"));
    EXPECT_FALSE(f->MaskEdit1->isVisible());
    EXPECT_FALSE(f->CheckBox1->isVisible());
    EXPECT_TRUE(f->CheckBox2->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), f->edtNumOrdem);

    // Emptying the year disables the print; another year rewrites the memo.
    f->cpat->clear();
    EXPECT_FALSE(f->btnImp->isEnabled());
    f->cpat->setFocus();
    QTest::keyClicks(f->cpat, QStringLiteral("2021"));
    f->edtNumOrdem->setFocus();
    EXPECT_TRUE(f->btnImp->isEnabled());
    EXPECT_TRUE(f->edtOutra->toPlainText().endsWith(QStringLiteral("NO ANO DE 2021")));
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(TermsFormTest, ANotaryNumberTurnsTheFormAndStartOfTheTerm)
{
    exec(QStringLiteral("update O_EMPRESA set RJUNTA = '1234' where COD_EMP = 7"));
    openCompany(Company);
    kx::test::ScriptedDialogs dialogs;
    auto f = terms(0);
    EXPECT_EQ(f->Edit4->text(), QStringLiteral("REGISTRO NO CARTORIO SOB Nº: "));
    EXPECT_EQ(f->RadioGroup4->itemIndex(), 1);
    EXPECT_EQ(f->RadioGroup3->itemIndex(), 1);
    // Selecting them ran the click handler: an empty last page is 0.
    EXPECT_EQ(f->Edit3->text(), QStringLiteral("0"));
}

TEST_F(TermsFormTest, EmployeeRegisterPreselectedThenTheJournalTakesItsYearAndPages)
{
    kx::test::ScriptedDialogs dialogs;
    auto f = terms(2);
    EXPECT_EQ(f->RadioGroup2->itemIndex(), 9);
    EXPECT_EQ(f->edtLivro->text(), QStringLiteral("LIVRO LIVRO REGISTRO DE EMPREGADOS"));
    EXPECT_EQ(f->Edit3->text(), QStringLiteral("50"));
    EXPECT_EQ(f->edtExtenso->text(), QStringLiteral("Cinquenta"));
    EXPECT_EQ(f->cpat->text(), QStringLiteral("2023"));

    clickItem(f->RadioGroup2, 0);
    EXPECT_EQ(f->RadioGroup2->itemIndex(), 0);
    EXPECT_EQ(f->cpat->text(), QStringLiteral("2022"));
    EXPECT_EQ(f->edtDataa->text(), QStringLiteral("01/01/2022"));
    // journal to page 40, 3 of income statement: the closing term is page 44
    EXPECT_EQ(f->Edit3->text(), QStringLiteral("44"));
    EXPECT_EQ(f->edtExtenso->text(), QStringLiteral("Quarenta e Quatro"));
    // Founded in 2020, away from the bookkeeping form the term's year counts.
    EXPECT_EQ(f->edtNumOrdem->text(), QStringLiteral("3"));
    EXPECT_EQ(f->edtLivro->text(), QStringLiteral("LIVRO DIARIO"));
    EXPECT_TRUE(dialogs.shown().isEmpty());

    // A fiscal book's closing term asks for the last entry.
    clickItem(f->RadioGroup2, 3);
    EXPECT_FALSE(f->MaskEdit1->isVisible());
    clickItem(f->RadioGroup1, 1);
    EXPECT_TRUE(f->MaskEdit1->isVisible());
    EXPECT_TRUE(f->Label7->isVisible());

    // Leaving the last page writes its words beside it.
    f->Edit3->setFocus();
    f->Edit3->setText(QStringLiteral("1000"));
    f->Edit2->setFocus();
    EXPECT_EQ(f->edtExtenso->text(), QStringLiteral("Um Mil"));
}

TEST_F(TermsFormTest, TheEmployeeRegistersTermsTakeTheYearItGives)
{
    kx::test::ScriptedDialogs dialogs;
    dialogs.preview();
    auto f = std::make_unique<TRF_Termo>();
    f->setTag(2);
    f->setTermYear(2024);
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    EXPECT_EQ(f->RadioGroup2->itemIndex(), 9);
    EXPECT_EQ(f->cpat->text(), QStringLiteral("2024"));
    EXPECT_EQ(f->edtDataa->text(), QStringLiteral("01/01/2024"));
    EXPECT_EQ(f->edtDatae->text(), QStringLiteral("31/12/2024"));
    f->cb_arqdig->setChecked(true);
    QTest::mouseClick(f->btnImp, Qt::LeftButton);
    EXPECT_TRUE(QFileInfo::exists(program.filePath(QStringLiteral("LDIGITAL/00007/2024/TA.PDF"))));
}

TEST_F(TermsFormTest, JournalWithoutFoundationDateWarnsAndOrderIsZero)
{
    exec(QStringLiteral("update O_EMPRESA set DATAF = null, MACON = null, DIARIO_PF = null, DR_PF = null "
                        "where COD_EMP = 7"));
    openCompany(Company);
    kx::test::ScriptedDialogs dialogs;
    auto f = terms(1, 2024);
    EXPECT_EQ(f->dir_pdf->text(), QDir(program.path()).filePath(QStringLiteral("LDIGITAL/00007/2024")));
    dialogs.answer(Button::Ok);
    clickItem(f->RadioGroup2, 0);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].messageKind, kx::ui::MessageKind::Warning);
    EXPECT_EQ(dialogs.shown()[0].text, kx::bookkeeping::MsgOrdemSemFundacao);
    EXPECT_EQ(f->edtNumOrdem->text(), QStringLiteral("0"));
    EXPECT_EQ(f->Edit3->text(), QStringLiteral("0"));
    // No year opened in the bookkeeping form: nothing to print until one is typed.
    EXPECT_EQ(f->cpat->text(), QString());
    EXPECT_FALSE(f->btnImp->isEnabled());
}

TEST_F(TermsFormTest, FromTheBookkeepingFormItsYearCountsTheOrderAndDatesTheTerm)
{
    kx::test::ScriptedDialogs dialogs;
    dialogs.preview();
    auto f = terms(1, 2024);
    clickItem(f->RadioGroup2, 0);
    EXPECT_EQ(f->cpat->text(), QStringLiteral("2022"));
    EXPECT_EQ(f->edtNumOrdem->text(), QStringLiteral("5"));
    f->cb_arqdig->setChecked(true);
    QTest::mouseClick(f->btnImp, Qt::LeftButton);
    const QByteArray text = editor();
    EXPECT_TRUE(text.contains("PERIODO ESCRITURADO: 01 DE JANEIRO DE 2024 A 31 DE DEZEMBRO DE 2024")) << text.constData();
    EXPECT_TRUE(QFileInfo::exists(program.filePath(QStringLiteral("LDIGITAL/00007/2024/TA.PDF"))));
}

TEST_F(TermsFormTest, AwayFromTheBookkeepingFormTheTermsYearDatesItAndHoldsThePdf)
{
    kx::test::ScriptedDialogs dialogs;
    dialogs.preview();
    auto f = terms(0);
    clickItem(f->RadioGroup2, 1);
    f->cpat->setText(QStringLiteral("2023"));
    f->edtDataa->setValue(QStringLiteral("01/01/2023"));
    f->edtDatae->setValue(QStringLiteral("31/12/2023"));
    clickItem(f->RadioGroup1, 1);
    f->cb_arqdig->setChecked(true);
    QTest::mouseClick(f->btnImp, Qt::LeftButton);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].kind, Kind::Preview);
    const QByteArray text = editor();
    EXPECT_TRUE(text.contains("PERIODO ESCRITURADO: 01 DE JANEIRO DE 2023 A 31 DE DEZEMBRO DE 2023")) << text.constData();
    EXPECT_TRUE(text.contains("TERMO DE ENCERRAMENTO"));
    EXPECT_FALSE(text.contains("Paginas/Folhas"));
    // The digital file mode leaves the first eight lines empty.
    EXPECT_TRUE(text.startsWith(QByteArray("\r\n").repeated(8)));
    QFile pdf(program.filePath(QStringLiteral("LDIGITAL/00007/2023/TE.PDF")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
    EXPECT_FALSE(QFileInfo::exists(program.filePath(QStringLiteral("LDIGITAL/00007/2023/TA.PDF"))));
}

TEST_F(TermsFormTest, ABoxThatDoesNotConvertIsNamedAndNothingIsPrinted)
{
    kx::test::ScriptedDialogs dialogs;
    auto f = terms(0);
    clickItem(f->RadioGroup2, 2);
    f->edtNumOrdem->setText(QStringLiteral("1a"));
    dialogs.answer(Button::Ok);
    QTest::mouseClick(f->btnImp, Qt::LeftButton);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].messageKind, kx::ui::MessageKind::Error);
    EXPECT_TRUE(dialogs.shown()[0].text.startsWith(QStringLiteral("Número de Ordem :"))) << dialogs.shown()[0].text.toStdString();
    EXPECT_TRUE(editor().isEmpty());
}

TEST_F(TermsFormTest, FecharStoresTheRegistryDataTheCloseBoxNothing)
{
    kx::test::ScriptedDialogs dialogs;
    {
        auto f = terms(0);
        f->DBEdit23->setFocus();
        f->DBEdit23->selectAll();
        QTest::keyClicks(f->DBEdit23, QStringLiteral("32999"));
        f->Edit4->setFocus();
        f->close();
        EXPECT_EQ(dm->OS_Empresas->state(), Dataset::State::Browse);
    }
    onlyCommitted();
    EXPECT_EQ(companyText("RJUNTA"), QStringLiteral("33200012345"));
    EXPECT_EQ(companyText("LOCALREG"), QString());
    openCompany(Company);

    // Another desk changes the company meanwhile: only the registry data go.
    kx::test::Desk desk(db.path());
    Query other(desk.database.get(), desk.transaction.get());
    other.setSql(QStringLiteral("update O_EMPRESA set MACON = '2025' where COD_EMP = 7"));
    other.exec();
    desk.transaction->commit();

    auto f = terms(0);
    f->DBEdit23->setFocus();
    f->DBEdit23->selectAll();
    QTest::keyClicks(f->DBEdit23, QStringLiteral("32999"));
    f->Edit4->setFocus();
    f->Edit4->setText(QStringLiteral("REGISTRO NA JUNTA: "));
    QTest::mouseClick(f->btnFec, Qt::LeftButton);
    EXPECT_FALSE(f->isVisible());
    onlyCommitted();
    EXPECT_EQ(companyText("RJUNTA"), QStringLiteral("32999"));
    EXPECT_EQ(companyText("LOCALREG"), QStringLiteral("REGISTRO NA JUNTA: "));
    EXPECT_EQ(companyText("MACON"), QStringLiteral("2025"));
}

TEST_F(TermsFormTest, F9OpensTheEditorOnTheLastPrint)
{
    int opened = -1;
    QVariantMap values;
    kx::ui::ModuleRegistry::registra(QStringLiteral("TFEditor"), [&](QWidget *, int tag, const QVariantMap &v) {
        opened = tag;
        values = v;
    });
    kx::test::ScriptedDialogs dialogs;
    auto f = terms(0);
    QTest::keyClick(f->edtNumOrdem, Qt::Key_F9);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(values.value(QStringLiteral("FontSize")).toString(), QStringLiteral("10"));
}
