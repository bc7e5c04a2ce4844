#include "payroll/PU_PESSOAL.h"
#include "payroll/documents/PQ_ContratoExp.h"
#include "platform/db/Dataset.h"
#include "platform/print/Printer.h"
#include "platform/print/TextPrintJob.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "tests/payroll/payroll_fixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using kx::payroll::TPR_ContratoExp;
using Kind = kx::ui::ScriptedDialogService::Kind;

class ContractFormTest : public PayrollTest
{
protected:
    void SetUp() override
    {
        PayrollTest::SetUp();
        clock = std::make_unique<kx::clock::FixedClock>(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
        kx::print::setDefaultPrinterNameSource([] { return QStringLiteral("PDF"); });
        exec(QStringLiteral("insert into P_HORARIO (LETRA, HENT, HSAI, IENT, ISAI) values ('A ', '08:00', '17:00', '12:00', '13:00')"));
        exec(QStringLiteral("insert into P_HORARIO (LETRA, HENT, HSAI, IENT, ISAI) values ('N ', '22:00', '06:00', '02:00', '03:00')"));
        employee(QStringLiteral("00001"), QStringLiteral("ANA"), QDate(2024, 3, 1));
        employee(QStringLiteral("00002"), QStringLiteral("BIA"), QDate(2024, 3, 1));
        exec(QStringLiteral("update P_FOLHA set SB = 2000, COD_SALARIO = 'M', EXP1 = 45, EXP2 = 45, DAT_NAS = '2000-01-01', "
                            "LETRA = 'A ', LETRA2 = 'A ', LETRA3 = 'A ', LETRA4 = 'A ', LETRA5 = 'A ' where MAT = '00001'"));
        // BIA works nights and is 17 on the competence month's first day
        exec(QStringLiteral("update P_FOLHA set SB = 2000, COD_SALARIO = 'M', EXP1 = 45, EXP2 = 0, DAT_NAS = '2006-03-02', "
                            "LETRA = 'N ', LETRA2 = 'N ', LETRA3 = 'N ', LETRA4 = 'N ', LETRA5 = 'N ' where MAT = '00002'"));
        dm->OS_Empresas->close();
        openOn(dm->OS_Empresas, QStringLiteral("COD_EMP"), Company);
        writeFile(standardFile());
        rights({QStringLiteral("1"), QStringLiteral("2")});
        pessoal = std::make_unique<TPESSOAL>();
        pessoal->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(pessoal.get()));
        kx::data::reabre(dm->PS_Folha, {QStringLiteral("select * from P_FOLHA where COD_EMP = 7 order by MAT"), {}});
        pessoal->DBGrid1->setDataset(dm->PS_Folha);
    }

    void TearDown() override
    {
        pessoal.reset();
        kx::print::setDefaultPrinterNameSource({});
        clock.reset();
        kx::ui::ModuleRegistry::limpa();
        PayrollTest::TearDown();
    }

    QString editor() const
    {
        QFile f(QDir(program.path()).filePath(QStringLiteral("Editor.txt")));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }

    std::unique_ptr<kx::clock::FixedClock> clock;
    std::unique_ptr<TPESSOAL> pessoal;
    kx::test::ScriptedDialogs dialogs;
};

TEST_F(ContractFormTest, PartTimeThenExperienceGivesTheExperienceWording)
{
    dm->PS_Folha->setRecNo(1);
    QString memo;
    dialogs.mostra<TPR_ContratoExp>(0, [&memo](TPR_ContratoExp *f) {
        EXPECT_EQ(f->RadioGroup1->itemIndex(), 6);
        EXPECT_TRUE(f->MemoH->toPlainText().startsWith(QStringLiteral("O horário de trabalho do CONTRATADO(A) será: ")));
        f->RadioGroup1->setItemIndex(5);
        f->RadioGroup1Click();
        EXPECT_TRUE(f->MemoH->toPlainText().startsWith(QStringLiteral("      A jornada de trabalho será cumprida")));
        f->RadioGroup1->setItemIndex(0);
        f->RadioGroup1Click();
        memo = f->MemoH->toPlainText();
    });
    EXPECT_EQ(memo, QStringLiteral("O horário de trabalho do CONTRATADO(A) será: \n"
                                   " Entrada: 08:00 Saida: 17:00 (Interv.Inicio: 12:00 Fim: 13:00) de SEG a SEX\n"
                                   "Podendo ser prorrogado pelo empregador em caso de necessidade, mediante acordo de "
                                   "compensação, ou adicional, obedecendo as formalidades legais."));
}

TEST_F(ContractFormTest, EveryMarkedEmployeeWithOwnHoursInOneTextAndAMinorsPromptCancelled)
{
    dm->PS_Folha->recordCount(); // the grid shows the rows read
    QCoreApplication::processEvents();
    dm->PS_Folha->setRecNo(1);
    pessoal->DBGrid1->setMarked(1, true);
    ASSERT_EQ(pessoal->DBGrid1->markedRows(), QList<int>{1});
    int paginas = 0;
    dialogs.mostra<TPR_ContratoExp>(0, [&paginas](TPR_ContratoExp *f) {
        f->RadioGroup1->setItemIndex(0);
        f->RadioGroup1Click();
        QTest::mouseClick(f->botaoImprimir, Qt::LeftButton);
        ASSERT_NE(f->ultimoJob(), nullptr);
        paginas = f->ultimoJob()->pageCount();
    }, [](kx::ui::ScriptedDialogService &s) { s.cancelInput().preview(false); });
    EXPECT_EQ(paginas, 4);
    const QString t = editor();
    EXPECT_EQ(t.count(QStringLiteral("| CONTRATO DE EXPERIENCIA DE TRABALHO")), 4);
    EXPECT_EQ(t.count(QStringLiteral("Entrada: 08:00 Saida: 17:00")), 2);
    EXPECT_EQ(t.count(QStringLiteral("Entrada: 22:00 Saida: 06:00")), 2);
    EXPECT_FALSE(t.contains(QStringLiteral("Responsavel:")));
    EXPECT_EQ(t.count(QStringLiteral("TERMO DE PRORROGACAO")), 2); // ANA's second period only
    int prompts = 0;
    for (const auto &s : dialogs.shown())
        prompts += s.kind == Kind::Input && s.caption == QLatin1String("BIA");
    EXPECT_EQ(prompts, 1);
}

TEST_F(ContractFormTest, HarvestGivesEachMarkedEmployeeAJobAndEditorHoldsThemAll)
{
    dm->PS_Folha->recordCount();
    QCoreApplication::processEvents();
    dm->PS_Folha->setRecNo(1);
    pessoal->DBGrid1->setMarked(1, true);
    const struct {
        const char *vias;
        int paginas; // of the last employee's job
        int contratos;
    } casos[] = {{"1", 1, 2}, {"0", 1, 0}};
    for (const auto &c : casos) {
        int paginas = -1;
        dialogs.mostra<TPR_ContratoExp>(0, [&](TPR_ContratoExp *f) {
            f->RadioGroup1->setItemIndex(2);
            f->RadioGroup1Click();
            EXPECT_TRUE(f->GroupBox1->isVisibleTo(f));
            f->edtQtdVias->setText(QLatin1String(c.vias));
            QTest::mouseClick(f->botaoImprimir, Qt::LeftButton);
            ASSERT_NE(f->ultimoJob(), nullptr);
            paginas = f->ultimoJob()->pageCount();
        }, [](kx::ui::ScriptedDialogService &s) { s.preview(false).preview(false); });
        EXPECT_EQ(paginas, c.paginas) << c.vias;
        const QString t = editor();
        EXPECT_EQ(t.count(QStringLiteral("| CONTRATO INDIVIDUAL DE SAFRA")), c.contratos) << c.vias;
        if (c.contratos) {
            EXPECT_LT(t.indexOf(QStringLiteral("| empregado(a) ANA,")), t.indexOf(QStringLiteral("| empregado(a) BIA,")));
            EXPECT_EQ(t.count(QStringLiteral("\r\n")), 88 + 84); // ANA's page whole, BIA's to its last line
        }
    }
    int previews = 0;
    for (const auto &s : dialogs.shown())
        previews += s.kind == Kind::Preview;
    EXPECT_EQ(previews, 4); // one per employee and run
}

TEST_F(ContractFormTest, IntermittentRefusesANoticeOrFineThatIsNoNumber)
{
    dm->PS_Folha->setRecNo(1);
    const struct {
        const char *edit;
        const char *texto;
        const char *campo;
    } casos[] = {{"Edit2", "ab", "multa"}, {"Edit1", "", "antecedência"}};
    for (const auto &c : casos) {
        bool semJob = false;
        dialogs.mostra<TPR_ContratoExp>(0, [&](TPR_ContratoExp *f) {
            f->RadioGroup1->setItemIndex(3);
            f->RadioGroup1Click();
            f->findChild<QLineEdit *>(QLatin1String(c.edit))->setText(QLatin1String(c.texto));
            QTest::mouseClick(f->botaoImprimir, Qt::LeftButton);
            semJob = f->ultimoJob() == nullptr;
        }, {kx::ui::Button::Ok});
        EXPECT_TRUE(semJob) << c.edit;
        ASSERT_FALSE(dialogs.shown().isEmpty());
        const auto &m = dialogs.shown().last();
        EXPECT_EQ(m.kind, Kind::Message);
        EXPECT_TRUE(m.text.contains(QString::fromUtf8(c.campo))) << m.text.toStdString();
        EXPECT_TRUE(m.text.contains(QStringLiteral("\"") + QLatin1String(c.texto) + QStringLiteral("\""))) << m.text.toStdString();
    }
}

TEST_F(ContractFormTest, IntermittentPrintsEveryMarkedEmployeesTwoPages)
{
    dm->PS_Folha->recordCount();
    QCoreApplication::processEvents();
    dm->PS_Folha->setRecNo(1);
    pessoal->DBGrid1->setMarked(1, true);
    dialogs.mostra<TPR_ContratoExp>(0, [](TPR_ContratoExp *f) {
        f->RadioGroup1->setItemIndex(3);
        f->RadioGroup1Click();
        f->edtQtdVias->setText(QStringLiteral("1"));
        f->MemoOutra2->setPlainText(QStringLiteral("Clausula digitada."));
        QTest::mouseClick(f->botaoImprimir, Qt::LeftButton);
    }, [](kx::ui::ScriptedDialogService &s) { s.preview(false).preview(false); });
    const QString t = editor();
    EXPECT_EQ(t.count(QStringLiteral("| CONTRATO DE TRABALHO INTERMITENTE")), 2);
    EXPECT_EQ(t.count(QStringLiteral("| CLAUSULA 10a ")), 2);
    EXPECT_EQ(t.count(QStringLiteral("DO FORO")), 2);
    EXPECT_EQ(t.count(QStringLiteral("| CLAUSULA 11a - DO FORO")), 2);
    EXPECT_EQ(t.count(QStringLiteral("Pag 2/2")), 2);
}

TEST_F(ContractFormTest, A4DocumentsServeTheCurrentEmployeeAndTheTermAsksForItsEnd)
{
    dm->PS_Folha->recordCount();
    QCoreApplication::processEvents();
    dm->PS_Folha->setRecNo(2); // BIA current, ANA marked
    pessoal->DBGrid1->setMarked(0, true);
    QStringList experiencia, termo;
    bool semTermo = false;
    dialogs.mostra<TPR_ContratoExp>(0, [&](TPR_ContratoExp *f) {
        // no type touched: the experience contract on A4
        QTest::mouseClick(f->botaoImprimir, Qt::LeftButton);
        ASSERT_NE(f->ultimoA4(), nullptr);
        experiencia = f->ultimoA4()->pageTexts(1);
        EXPECT_EQ(f->ultimoJob(), nullptr); // no text job, no Editor.txt
        f->RadioGroup1->setItemIndex(4);
        f->RadioGroup1Click();
        const auto *antes = f->ultimoA4();
        QTest::mouseClick(f->botaoImprimir, Qt::LeftButton);
        semTermo = f->ultimoA4() == antes;
        f->edtEncer_estagio->setValue(QStringLiteral("28/02/2025"));
        QTest::mouseClick(f->botaoImprimir, Qt::LeftButton);
        ASSERT_EQ(f->ultimoA4()->pageCount(), 3);
        for (int p = 1; p <= 3; ++p)
            termo << f->ultimoA4()->pageTexts(p);
    }, [](kx::ui::ScriptedDialogService &s) { s.preview(false).answer(kx::ui::Button::Ok).preview(false); });
    EXPECT_TRUE(experiencia.contains(QStringLiteral("BIA")));
    EXPECT_FALSE(experiencia.contains(QStringLiteral("ANA")));
    EXPECT_TRUE(semTermo);
    QStringList mensagens;
    for (const auto &s : dialogs.shown())
        if (s.kind == Kind::Message)
            mensagens << s.text;
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("Informe a data do encerramento do estágio.")});
    EXPECT_TRUE(termo.join(QLatin1Char('\n')).contains(QStringLiteral("e término em 28/02/2025.")));
    EXPECT_TRUE(termo.contains(QStringLiteral("BIA")));
    EXPECT_FALSE(QFile::exists(QDir(program.path()).filePath(QStringLiteral("Editor.txt"))));
}
