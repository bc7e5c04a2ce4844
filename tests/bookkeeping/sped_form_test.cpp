#include "tests/bookkeeping/sped_fixture.h"

#include "bookkeeping/CU_Alocacao.h"
#include "bookkeeping/CU_SPED.h"
#include "bookkeeping/EcdOpening.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Process.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/MaskedEdit.h"

#include <QAbstractButton>
#include <QTextEdit>

using namespace kx::bookkeeping;

TEST(EcdOpening, ValuesProposedOnOpening)
{
    const struct
    {
        QVariant foundation;
        int year;
        const char *regime, *document;
        int order;
        bool warning;
        int item;
        const char *cnpj;
    } cases[] = {
        {QDateTime(QDate(2010, 3, 10), QTime()), 2018, "P", "11.222.333/0001-81", 9, false, RefLucroPresumido, "11222333000181"},
        {QDateTime(QDate(2019, 1, 5), QTime()), 2018, "R", "11222333000181", 0, false, RefLucroReal, "11222333000181"},
        {QDateTime(QDate(2018, 12, 31), QTime()), 2018, "C", "", 1, false, RefImunesIsentas, ""},
        {QVariant(), 2018, "Y", "123.456.789-09", 0, true, RefImunesIsentas, ""},
        {QVariant(), 2018, "N", " 11.222.333/0001-81 ", 0, true, RefImunesIsentas, "11222333000181"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.regime) + " " + c.document);
        const EcdOpeningValues v =
            ecdOpening({c.foundation, QVariant(), QString::fromLatin1(c.regime), QString::fromLatin1(c.document)}, c.year);
        EXPECT_EQ(v.orderNumber, c.order);
        EXPECT_EQ(v.foundationMissing, c.warning);
        EXPECT_EQ(v.referentialItem, c.item);
        EXPECT_EQ(v.eCnpj, QString::fromLatin1(c.cnpj));
        EXPECT_EQ(v.periodStart, QStringLiteral("01/01/2018"));
        EXPECT_EQ(v.periodEnd, QStringLiteral("31/12/2018"));
    }
}

TEST(EcdOpening, EndProposedFromTheStart)
{
    const struct
    {
        QVariant end;
        const char *start, *proposed;
    } cases[] = {
        {QDateTime(QDate(2018, 6, 15), QTime()), "01/01/2018", "15/06/2018"},
        {QDateTime(QDate(2017, 6, 15), QTime()), "01/01/2018", "31/12/2018"},
        {QVariant(), "01/03/2019", "31/12/2019"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.start);
        EXPECT_EQ(ecdProposedEnd({QVariant(), c.end, QString(), QString()}, QString::fromLatin1(c.start)),
                  QString::fromLatin1(c.proposed));
    }
}

TEST_F(SpedTest, NotesRowIsDecemberOfTheYearBeforeTheEnd)
{
    exec(QStringLiteral("insert into O_ACM_MES (COD_EMP, DATAA, NOTA_EXPLICATIVA) values (7, '2018-12-15', 'DO ANO SEGUINTE')"));
    exec(QStringLiteral("insert into O_ACM_MES (COD_EMP, DATAA, FOLHA) values (7, '2018-03-15', 100)"));
    EcdNotes notes(dm->OS_Acm, Company);
    notes.openYear(2018);
    EXPECT_EQ(dm->OS_Acm->recordCount(), 2) << "the year's rows from February";

    EXPECT_EQ(notes.save(QStringLiteral("NADA")), EcdNotes::SaveResult::NotLoaded);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from O_ACM_MES where NOTA_EXPLICATIVA = 'NADA'")).toInt(), 0)
        << "no monthly row takes the notes before the notes row was loaded";

    EXPECT_EQ(notes.load(2018), QString());
    EXPECT_EQ(notes.rowDate(), QDate(2017, 12, 31));
    onlyCommitted();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from O_ACM_MES where COD_EMP = 7 and DATAA = '2017-12-31'")).toInt(), 1)
        << "made and committed";
    EXPECT_EQ(scalar(QStringLiteral("select COD_USUARIO from O_ACM_MES where COD_EMP = 7 and DATAA = '2017-12-31'")).toInt(), User);

    EXPECT_EQ(notes.save(QStringLiteral("NOTA UM")), EcdNotes::SaveResult::Saved);
    EXPECT_EQ(notes.save(QStringLiteral("NOTA DOIS")), EcdNotes::SaveResult::Saved);
    onlyCommitted();
    EXPECT_EQ(scalar(QStringLiteral("select NOTA_EXPLICATIVA from O_ACM_MES where COD_EMP = 7 and DATAA = '2017-12-31'")).toString(),
              QStringLiteral("NOTA DOIS"))
        << "the text replaces what the row held";
    EXPECT_EQ(scalar(QStringLiteral("select NOTA_EXPLICATIVA from O_ACM_MES where COD_EMP = 7 and DATAA = '2018-12-15'")).toString(),
              QStringLiteral("DO ANO SEGUINTE"));

    EXPECT_EQ(notes.load(2019), QStringLiteral("DO ANO SEGUINTE")) << "an existing December row is the notes row";
    EXPECT_EQ(notes.save(QString(EcdNotes::MaxLength + 1, QLatin1Char('x'))), EcdNotes::SaveResult::TooLong);
    EXPECT_EQ(notes.save(QString(EcdNotes::MaxLength, QLatin1Char('x'))), EcdNotes::SaveResult::Saved);
    EXPECT_EQ(scalar(QStringLiteral("select char_length(NOTA_EXPLICATIVA) from O_ACM_MES where COD_EMP = 7 and DATAA = '2018-12-15'")).toInt(),
              EcdNotes::MaxLength);
}

TEST_F(SpedTest, NotesRowMadeMeanwhileByAnotherDeskIsTheOneTaken)
{
    if (!shareThroughServer())
        GTEST_SKIP() << "no Firebird server on this machine";
    openCompany(Company);
    openOn(dm->OS_Usuario, QStringLiteral("COD_USUARIO"), User);
    const Dataset::Handler stamp = dm->OS_Acm->beforePost;
    bool made = false;
    // The other desk makes the row between this desk's look and its save.
    dm->OS_Acm->beforePost = [&](Dataset &ds) {
        if (stamp)
            stamp(ds);
        if (!std::exchange(made, true))
            execElsewhere(QStringLiteral("insert into O_ACM_MES (COD_EMP, DATAA, NOTA_EXPLICATIVA) "
                                         "values (7, '2017-12-31', 'DA OUTRA MESA')"));
    };
    EcdNotes notes(dm->OS_Acm, Company);
    QString text;
    EXPECT_NO_THROW(text = notes.load(2018));
    dm->OS_Acm->beforePost = stamp;
    EXPECT_EQ(text, QStringLiteral("DA OUTRA MESA"));
    EXPECT_EQ(notes.rowDate(), QDate(2017, 12, 31));
    EXPECT_EQ(notes.save(QStringLiteral("MINHA")), EcdNotes::SaveResult::Saved);
    EXPECT_EQ(committed(QStringLiteral("select count(*) from O_ACM_MES where COD_EMP = 7")).toInt(), 1);
    EXPECT_EQ(committed(QStringLiteral("select NOTA_EXPLICATIVA from O_ACM_MES where COD_EMP = 7")).toString(),
              QStringLiteral("MINHA"));
}

class SpedFormTest : public SpedTest
{
protected:
    void SetUp() override
    {
        SpedTest::SetUp();
        exec(QStringLiteral("update O_EMPRESA set DATAF = '2010-03-10', COD_TRIB = 'P', CPF_CNPJ = '11.222.333/0001-81' "
                            "where COD_EMP = 7"));
        openCompany(Company);
    }

    // The bookkeeping form on 2024 and the ECD form over it, shown.
    std::unique_ptr<TCF_SPED> sped()
    {
        open(QStringLiteral("2024"));
        return shown<TCF_SPED>();
    }

    // A click on the item's round button.
    static void choose(kx::ui::RadioGroup *group, const QString &caption)
    {
        for (QAbstractButton *b : group->findChildren<QAbstractButton *>())
            if (b->text() == caption) {
                QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
                return;
            }
        ADD_FAILURE() << caption.toStdString();
    }

    QString notesOf(const char *date)
    {
        return scalar(QStringLiteral("select NOTA_EXPLICATIVA from O_ACM_MES where COD_EMP = 7 and DATAA = :p0"),
                      {QDate::fromString(QString::fromLatin1(date), Qt::ISODate).startOfDay()})
            .toString();
    }
};

TEST_F(SpedFormTest, OpensWithTheCompanysValues)
{
    kx::test::ScriptedDialogs dialogs;
    auto f = sped();
    EXPECT_EQ(CF_SPED, f.get());
    EXPECT_EQ(f->PageControl1->currentWidget(), f->TabSheet1);
    EXPECT_EQ(f->edtDatai->value(), QStringLiteral("01/01/2024"));
    EXPECT_EQ(f->edtDataf->value(), QStringLiteral("31/12/2024"));
    EXPECT_EQ(f->edtNumOrdem->text(), QStringLiteral("15"));
    EXPECT_EQ(f->edt_eCNPJ->text(), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(f->RadioGroup6->itemIndex(), RefLucroPresumido);
    EXPECT_EQ(f->RadioGroup6->items().at(RefLucroPresumido), QStringLiteral(" 2 - PJ em Geral Lucro Presumido   (P100 + P150 da ECF)"));
    EXPECT_EQ(f->RadioGroup2->itemIndex(), 3);
    EXPECT_EQ(f->RadioGroup7->itemIndex(), 1);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_PLANO_REF")).toInt(), 13) << "the chart reloaded on opening";
    EXPECT_FALSE(f->alocacao()->accounts()->isOpen()) << "the account list waits for the period";
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), f->edtDatai);
}

TEST_F(SpedFormTest, WithoutFoundationOrCnpjOrChartFiles)
{
    exec(QStringLiteral("update O_EMPRESA set DATAF = null, COD_TRIB = 'Y', CPF_CNPJ = '123.456.789-09' where COD_EMP = 7"));
    openCompany(Company);
    ASSERT_TRUE(QFile::remove(QDir(program.path()).filePath(QStringLiteral("C_PLREF_IMIS.TXT"))));
    kx::test::ScriptedDialogs dialogs;
    dialogs.answer(Button::Ok).answer(Button::Ok);
    auto f = sped();
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.shown()[0].text, missingReferentialFilesMessage({QStringLiteral("C_PLREF_IMIS.TXT")}));
    EXPECT_EQ(dialogs.shown()[1].text, EcdFoundationMissing);
    EXPECT_EQ(f->edtNumOrdem->text(), QStringLiteral("0"));
    EXPECT_TRUE(f->edt_eCNPJ->isBlank()) << f->edt_eCNPJ->text().toStdString();
    EXPECT_EQ(f->RadioGroup6->itemIndex(), RefImunesIsentas);
}

TEST_F(SpedFormTest, SubstituteShowsTheHashAndOriginalHidesItKeepingTheText)
{
    kx::test::ScriptedDialogs dialogs;
    auto f = sped();
    EXPECT_FALSE(f->edtHash->isVisible());
    choose(f->RadioGroup4, QStringLiteral(" 1 - Substituta"));
    EXPECT_TRUE(f->edtHash->isVisible());
    EXPECT_TRUE(f->lblHash->isVisible());
    f->edtHash->setText(QStringLiteral("ABCDEF"));
    choose(f->RadioGroup4, QStringLiteral(" 0 - Original"));
    EXPECT_FALSE(f->edtHash->isVisible());
    EXPECT_EQ(f->edtHash->text(), QStringLiteral("ABCDEF"));

    choose(f->RadioGroup3, QStringLiteral(" 2 - ECD da SCP"));
    EXPECT_TRUE(f->Edit1->isVisible());
    EXPECT_TRUE(f->Edit3->isVisible());
    choose(f->RadioGroup8, QStringLiteral(" B - Livro Balancetes Diários e Balanços"));
    EXPECT_TRUE(f->edtHashP->isVisible());
    choose(f->RadioGroup8, QStringLiteral(" Z - Razão Auxiliar"));
    EXPECT_FALSE(f->edtHashP->isVisible());
}

TEST_F(SpedFormTest, LeavingTheDatesProposesTheEndAndLoadsTheNotesOnce)
{
    exec(QStringLiteral("update O_EMPRESA set DEATI = '2024-06-15' where COD_EMP = 7"));
    openCompany(Company);
    exec(QStringLiteral("insert into O_ACM_MES (COD_EMP, DATAA, NOTA_EXPLICATIVA) values (7, '2023-12-31', '  NOTAS DE 2024  ')"));
    exec(QStringLiteral("insert into O_ACM_MES (COD_EMP, DATAA, FOLHA) values (7, '2024-03-15', 10)"));
    kx::test::ScriptedDialogs dialogs;
    auto f = sped();
    f->RichEdit1->setPlainText(QStringLiteral("DIGITADO ANTES"));
    f->edtDatai->setFocus();
    QTest::keyClick(f->edtDatai, Qt::Key_Tab);
    EXPECT_EQ(f->edtDataf->value(), QStringLiteral("15/06/2024")) << "the end of activity falls in the year";
    EXPECT_EQ(QApplication::focusWidget(), f->edtDataf);
    QTest::keyClick(f->edtDataf, Qt::Key_Tab);
    EXPECT_EQ(f->RichEdit1->toPlainText(), QStringLiteral("DIGITADO ANTES\nNOTAS DE 2024"));
    EXPECT_TRUE(f->alocacao()->accounts()->isOpen()) << "the allocation lists opened";
    f->edtDataf->setFocus();
    QTest::keyClick(f->edtDataf, Qt::Key_Tab);
    EXPECT_EQ(f->RichEdit1->toPlainText(), QStringLiteral("DIGITADO ANTES\nNOTAS DE 2024")) << "shown once";

    // Another end year: its row's notes take the place of the others.
    f->edtDataf->setValue(QStringLiteral("31/12/2025"));
    f->edtDatafExit();
    EXPECT_EQ(f->RichEdit1->toPlainText(), QStringLiteral("DIGITADO ANTES"));
    f->edtDataf->setValue(QStringLiteral("31/12/2024"));
    f->edtDatafExit();
    EXPECT_EQ(f->RichEdit1->toPlainText(), QStringLiteral("DIGITADO ANTES\nNOTAS DE 2024"));

    f->RichEdit1->setHtml(QStringLiteral("<b>NOTA</b> FINAL"));
    QTest::mouseClick(f->BtSair, Qt::LeftButton);
    EXPECT_FALSE(f->isVisible());
    onlyCommitted();
    EXPECT_EQ(notesOf("2023-12-31"), QStringLiteral("NOTA FINAL")) << "plain text, replacing the row's";
    EXPECT_TRUE(notesOf("2024-03-15").isEmpty()) << "no monthly row takes the notes";
    EXPECT_TRUE(notesOf("2024-12-31").isEmpty());
}

// A period date that is no real day, left, gets the form's message and keeps
// the focus: no end is proposed from it and no notes row is looked for or
// made with it.
TEST_F(SpedFormTest, LeavingADateThatIsNoRealDayIsRefusedWithAMessage)
{
    kx::test::ScriptedDialogs dialogs;
    auto f = sped();
    const struct
    {
        bool start;
        const char *typed, *message;
    } cases[] = {
        {true, "00/00/0000", "'00/00/0000' não é uma data válida"},
        {true, "99/99/9999", "'99/99/9999' não é uma data válida"},
        {false, "00/00/0000", "'00/00/0000' não é uma data válida"},
        {false, "31/12/9999", "A data 31/12/9999 está fora do intervalo aceito, de 01/01/1900 a 31/12/2099."},
        {false, "31/12/0001", "A data 31/12/0001 está fora do intervalo aceito, de 01/01/1900 a 31/12/2099."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        kx::ui::MaskedEdit *box = c.start ? f->edtDatai : f->edtDataf;
        f->edtDatai->setValue(QStringLiteral("01/01/2024"));
        f->edtDataf->setValue(QStringLiteral("31/12/2024"));
        box->setFocus(); // leaving the other, valid, box proposes its own end
        box->setValue(QString::fromLatin1(c.typed));
        const qsizetype before = dialogs.shown().size();
        dialogs.answer(Button::Ok);
        QTest::keyClick(box, Qt::Key_Tab);
        ASSERT_EQ(dialogs.shown().size(), before + 1);
        EXPECT_EQ(dialogs.shown().last().text, QString::fromUtf8(c.message));
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(f->edtDataf->value(), c.start ? QStringLiteral("31/12/2024") : QString::fromLatin1(c.typed));
    }
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from O_ACM_MES where COD_EMP = 7")).toInt(), 0);
}

TEST_F(SpedFormTest, SairWithoutLeavingTheEndDateWritesNothingAndRefusesLongNotes)
{
    exec(QStringLiteral("insert into O_ACM_MES (COD_EMP, DATAA, NOTA_EXPLICATIVA) values (7, '2024-03-15', 'MENSAL')"));
    {
        kx::test::ScriptedDialogs dialogs;
        auto f = sped();
        f->RichEdit1->setPlainText(QStringLiteral("TEXTO"));
        QTest::mouseClick(f->BtSair, Qt::LeftButton);
        EXPECT_FALSE(f->isVisible());
    }
    EXPECT_EQ(notesOf("2024-03-15"), QStringLiteral("MENSAL"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from O_ACM_MES where COD_EMP = 7")).toInt(), 1);

    kx::test::ScriptedDialogs dialogs;
    dialogs.answer(Button::Ok);
    auto f = sped();
    f->edtDatafExit();
    f->RichEdit1->setPlainText(QString(8001, QLatin1Char('n')));
    QTest::mouseClick(f->BtSair, Qt::LeftButton);
    EXPECT_TRUE(f->isVisible()) << "the form stays open for the text to be cut";
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].text, EcdNotes::tooLongMessage());
    onlyCommitted();
    EXPECT_TRUE(notesOf("2023-12-31").isEmpty());
}

TEST_F(SpedFormTest, ValidatorRunsOnlyFromTheConfiguredFolders)
{
    QDir dir(program.path());
    ASSERT_TRUE(dir.mkpath(QStringLiteral("validador")));
    ASSERT_TRUE(dir.mkpath(QStringLiteral("outro")));
    writeFile(QStringLiteral("outro/Sped Contabil.exe"), {QStringLiteral("x")});
    writeFile(QStringLiteral("kordex.ini"), {QStringLiteral("[Programas]"), QStringLiteral("Pasta1=validador")});
    QStringList ran;
    const kx::sys::ProgramRunner previous = kx::sys::setProgramRunner(
        [&ran](const QString &program, const QStringList &, const QString &) {
            ran << program;
            return kx::sys::RunResult{true, 0, false};
        });
    kx::test::ScriptedDialogs dialogs;
    dialogs.answer(Button::Ok);
    auto f = sped();
    QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
    EXPECT_TRUE(ran.isEmpty()) << "the copy in another folder is never run";
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].text,
              QStringLiteral("Não Existe o Programa Validador ECD - Escrituração Contabil Digital (SPED CONTÁBIL),\r\nInstale e Retorne"));

    writeFile(QStringLiteral("validador/Sped Contabil.exe"), {QStringLiteral("x")});
    QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
    EXPECT_EQ(ran, QStringList{dir.filePath(QStringLiteral("validador/Sped Contabil.exe"))});
    kx::sys::setProgramRunner(previous);
}

TEST_F(SpedFormTest, AllocationTabWorksOnTheListsOfTheEcd)
{
    kx::test::ScriptedDialogs dialogs;
    auto f = sped();
    f->RadioGroup7->setItemIndex(0);
    f->PageControl1->setCurrentWidget(f->TabSheet2);
    EXPECT_EQ(f->RadioGroup7->itemIndex(), 1) << "showing the tab chooses the whole chart";
    Dataset *contas = f->alocacao()->accounts();
    ASSERT_TRUE(contas->isOpen());
    EXPECT_EQ(codes(contas).size(), 6);
    choose(f->RadioGroup7, QStringLiteral("Contas c/ Mov. no ano"));
    EXPECT_EQ(codes(contas).size(), 5);

    ASSERT_TRUE(contas->locate(QStringLiteral("N_CONTA"), QStringLiteral("2.1.1.01.001").leftJustified(20)));
    QTest::keyClicks(f->Edit2, QStringLiteral("FORNEC"));
    ASSERT_EQ(f->alocacao()->referential()->recordCount(), 1);
    const QString query = QStringLiteral("select COD_CTA_REF from C_PLANO where COD_EMP = 7 and N_CONTA = '2.1.1.01.001'");
    QTest::mouseClick(f->BitBtn4, Qt::LeftButton);
    EXPECT_EQ(committed(query).toString(), QStringLiteral("2.01.01"));
    EXPECT_EQ(current(contas), QStringLiteral("2.1.1.01.001")) << "the allocated account stays current";
    EXPECT_EQ(contas->field(QStringLiteral("tituloref"))->asString(), QStringLiteral("FORNECEDORES"));

    dialogs.answer(Button::No);
    QTest::mouseClick(f->Button5, Qt::LeftButton);
    EXPECT_EQ(allocated(QStringLiteral("2.1.1.01.001")), QStringLiteral("2.01.01")) << "No: nothing imported";

    f->DBGrid4->clearMarks();
    f->DBGrid4->setMarked(contas->recNo() - 1, true);
    QTest::mouseClick(f->Button3, Qt::LeftButton);
    EXPECT_TRUE(committed(query).isNull());

    QTest::mouseClick(f->BitBtn5, Qt::LeftButton);
    EXPECT_EQ(f->PageControl1->currentWidget(), f->TabSheet1);
}

TEST_F(SpedFormTest, StandAloneFormListsTheImmuneChartAndSearchesByTitle)
{
    setRegime(QStringLiteral("Y"));
    kx::test::ScriptedDialogs dialogs;
    open(QStringLiteral("2024"));
    auto f = shown<TCF_Alocacao>();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Alocação do Plano de Contas - Receita Federal"));
    Dataset *ref = f->alocacao()->referential();
    EXPECT_EQ(ref->recordCount(), 4);
    EXPECT_EQ(current(ref, QStringLiteral("TRIB")), QStringLiteral("I"));
    Dataset *contas = f->alocacao()->accounts();
    const QStringList list = codes(contas);
    EXPECT_EQ(list, QStringList({QStringLiteral("1"), QStringLiteral("1.1.1.01"), QStringLiteral("1.1.1.01.001"),
                                 QStringLiteral("2.1.1.01.001"), QStringLiteral("3.1.1.01.001")}));
    EXPECT_EQ(current(contas), list.last()) << "fewer than nine rows after \"1\"";

    const QRect row = f->DBGrid4->visualRect(f->DBGrid4->model()->index(list.indexOf(QStringLiteral("1.1.1.01.001")), 1));
    QTest::mouseClick(f->DBGrid4->viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(f->DBGrid4->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(current(contas), QStringLiteral("1.1.1.01.001"));
    EXPECT_EQ(ref->recordCount(), 1);
    EXPECT_EQ(current(ref, QStringLiteral("COD_CTA_REF")), QStringLiteral("1.01.05")) << "\"CAIX\" of CAIXA";

    QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
    EXPECT_FALSE(f->isVisible());
}

// The document from a template: its hidden values start from the form's
// creation and the program folder; the choosers fill them; the document
// goes under the folder with the clock's moment.
TEST_F(SpedFormTest, DocumentFromATemplate)
{
    kx::clock::FixedClock clock(QDateTime(QDate(2019, 3, 5), QTime(14, 30, 7, 45)));
    kx::test::ScriptedDialogs dialogs;
    auto f = sped();
    const QString folder = kx::sys::programFolder();
    EXPECT_EQ(f->EdDataContato->text(), QStringLiteral("05/03/2019 14:30"));
    EXPECT_EQ(f->EdArquivoBase->text(), folder + QStringLiteral("base/teste.rtf"));
    EXPECT_EQ(f->EdPastaSaida->text(), folder + QStringLiteral("saida/"));
    for (QWidget *w : std::initializer_list<QWidget *>{f->EdTitulo, f->EdArquivoBase, f->BtnGerar, f->BtnProcurarPastaSaida})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();

    const QDir program(folder);
    ASSERT_TRUE(program.mkpath(QStringLiteral("modelos")));
    ASSERT_TRUE(program.mkpath(QStringLiteral("saida2")));
    const QString model = program.filePath(QStringLiteral("modelos/balanco.rtf"));
    QFile t(model);
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    t.write("{\\rtf1 <#titulo> <#data formato=dd/mm/yyyy>}");
    t.close();
    dialogs.file(program.filePath(QStringLiteral("modelos/nao-existe.rtf")));
    f->BtnProcurarArquivoBaseClick();
    EXPECT_EQ(f->EdArquivoBase->text(), folder + QStringLiteral("base/teste.rtf")) << "a file that does not exist";
    dialogs.file(model);
    f->BtnProcurarArquivoBaseClick();
    EXPECT_EQ(f->EdArquivoBase->text(), model);
    dialogs.file(QString());
    f->BtnProcurarPastaSaidaClick();
    EXPECT_EQ(f->EdPastaSaida->text(), folder + QStringLiteral("saida/")) << "cancelled";
    dialogs.file(program.filePath(QStringLiteral("saida2")));
    f->BtnProcurarPastaSaidaClick();
    EXPECT_EQ(f->EdPastaSaida->text(), program.filePath(QStringLiteral("saida2")));

    f->EdTitulo->setText(QStringLiteral("Balanço 2019"));
    f->BtnGerarClick();
    QFile out(program.filePath(QStringLiteral("saida2/20190305143007045_Balanço 2019.rtf")));
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    EXPECT_EQ(out.readAll(), QByteArray("{\\rtf1 Balan\xe7o 2019 05/03/2019}\r\n"));

    // The notes go to the run as RTF, with the form's values for the tags.
    f->RichEdit1->setPlainText(QStringLiteral("Notas"));
    const EcdInputs in = f->ecdInputs();
    EXPECT_TRUE(in.notesRtf.startsWith(QStringLiteral("{\\rtf1\\ansi\\ansicpg1252")));
    EXPECT_TRUE(in.notesRtf.contains(QStringLiteral("Notas\\par")));
    EXPECT_EQ(in.notesKind, QStringLiteral("001"));
    EXPECT_EQ(in.documentValues.title, QStringLiteral("Balanço 2019"));
    EXPECT_EQ(in.documentValues.contactDate, QStringLiteral("05/03/2019 14:30"));
    EXPECT_FALSE(in.dmpl);
}
