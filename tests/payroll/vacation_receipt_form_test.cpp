#include "payroll/PQ_Ferias.h"
#include "payroll/PU_PESSOAL.h"
#include "platform/db/Dataset.h"
#include "platform/print/Printer.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "tests/payroll/payroll_fixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>

using kx::payroll::TPR_Ferias;
using kx::ui::Button;
using Kind = kx::ui::ScriptedDialogService::Kind;

class VacationReceiptFormTest : public PayrollTest
{
protected:
    void SetUp() override
    {
        PayrollTest::SetUp();
        clock = std::make_unique<kx::clock::FixedClock>(QDateTime(QDate(2025, 6, 20), QTime(10, 0)));
        kx::print::setDefaultPrinterNameSource([] { return QStringLiteral("PDF"); });
        insertItem(QStringLiteral("020"), QStringLiteral("FERIAS NORMAIS"), QStringLiteral("FERIAS"),
                   QStringLiteral("R"), QStringLiteral("FE"), QStringLiteral(", INSS, IR, FGTS"),
                   QStringLiteral(", 'S', 'S', 'S'"));
        insertItem(QStringLiteral("030"), QStringLiteral("ABONO PECUNIARIO"), QStringLiteral("ABONO"),
                   QStringLiteral("R"), QStringLiteral("AP"));
        insertItem(QStringLiteral("507"), QStringLiteral("INSS FERIAS"), QStringLiteral("INSS"), QStringLiteral("D"),
                   QStringLiteral("IN"));
        employee(QStringLiteral("00001"), QStringLiteral("ANA"), QDate(2020, 1, 1));
        employee(QStringLiteral("00012"), QStringLiteral("FABIO"), QDate(2021, 5, 10));
        exec(QStringLiteral("insert into P_FERIAS (COD_EMP, MAT, DFI, DFF, PFI, PFF) values "
                            "(7, '00001', '2025-07-07', '2025-07-21', '2024-01-01', '2024-12-31')"));
        for (const char *mat : {"00001", "00012"}) {
            linha(mat, "020", 1500, QDate(2025, 7, 31));
            linha(mat, "030", 1000, QDate(2025, 7, 31));
            linha(mat, "507", 120, QDate(2025, 7, 31));
        }
        linha("00012", "020", 999, QDate(2025, 6, 30)); // another month: not on the receipt
    }

    void TearDown() override
    {
        kx::print::setDefaultPrinterNameSource({});
        clock.reset();
        kx::ui::ModuleRegistry::limpa();
        PayrollTest::TearDown();
    }

    void linha(const char *mat, const char *codch, double valor, const QDate &data)
    {
        exec(QStringLiteral("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, CODCH, VALOR, DATAP, TIPO) "
                            "values (:p0, 7, :p1, :p2, :p3, :p4, 'F')"),
             {++m_id, QString::fromLatin1(mat), QString::fromLatin1(codch), valor, data});
    }

    // The personnel list on the first employee and his vacation rows.
    void naLista()
    {
        kx::data::reabre(dm->PS_Folha, {QStringLiteral("select * from P_FOLHA where COD_EMP = 7 order by MAT"), {}});
        kx::data::reabre(dm->PS_Ferias,
                         {QStringLiteral("select * from P_FERIAS where COD_EMP = 7 and MAT = '00001'"), {}});
    }

    QString editor() const
    {
        QFile f(QDir(program.path()).filePath(QStringLiteral("Editor.txt")));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }

    int previews() const
    {
        int n = 0;
        for (const auto &s : dialogs.shown())
            n += s.kind == Kind::Preview;
        return n;
    }

    std::unique_ptr<kx::clock::FixedClock> clock;
    kx::test::ScriptedDialogs dialogs;
    int m_id = 0;
};

TEST_F(VacationReceiptFormTest, NoticeDateProposedAndTheTextRunOfTheCurrentEmployee)
{
    naLista();
    dialogs.mostra<TPR_Ferias>(
        0,
        [](TPR_Ferias *f) {
            EXPECT_EQ(f->edtAviso->value(), QStringLiteral("06/06/2025"));
            f->edtQtdVias->setText(QStringLiteral("1"));
            // Only the normal days: the sold days stay out.
            f->RadioGroup2->setItemIndex(1);
            QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        },
        [](kx::ui::ScriptedDialogService &s) { s.preview(true); });
    EXPECT_EQ(previews(), 1);
    const QString t = editor();
    EXPECT_TRUE(t.contains(QStringLiteral("Nome:ANA")));
    EXPECT_TRUE(t.contains(QStringLiteral("| 020 | FERIAS NORMAIS")));
    EXPECT_FALSE(t.contains(QStringLiteral("ABONO")));
    EXPECT_TRUE(t.contains(QStringLiteral("Liquido a Receber:       1.380,00")));
    EXPECT_FALSE(t.contains(QStringLiteral("999,00")));
}

TEST_F(VacationReceiptFormTest, ANoticeLessThanThirtyDaysAheadIsConfirmedFirst)
{
    naLista();
    dialogs.mostra<TPR_Ferias>(
        0,
        [](TPR_Ferias *f) {
            f->edtAviso->setFocus(); // leaving the grid proposes the date again
            f->edtAviso->setValue(QStringLiteral("20/06/2025"));
            QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        },
        {Button::No});
    EXPECT_EQ(previews(), 0);
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_TRUE(dialogs.shown().last().text.contains(QStringLiteral("30 dias de antecedência")));
}

TEST_F(VacationReceiptFormTest, TwoMarkedEmployeesSameVacationOnePreviewEachAndEveryOneInEditorTxt)
{
    writeFile(standardFile());
    rights({QStringLiteral("1"), QStringLiteral("2")});
    auto pessoal = std::make_unique<TPESSOAL>();
    // the month opens with the form, telling first that blank payment dates are proposed
    dialogs.answer(Button::Ok);
    pessoal->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pessoal.get()));
    naLista();
    pessoal->DBGrid1->setDataset(dm->PS_Folha);
    ASSERT_TRUE(dm->PS_Folha->locate(QStringLiteral("MAT"), QStringLiteral("00012")));
    pessoal->DBGrid1->setMarked(dm->PS_Folha->recNo() - 1, true);
    ASSERT_TRUE(dm->PS_Folha->locate(QStringLiteral("MAT"), QStringLiteral("00001")));
    dialogs.mostra<TPR_Ferias>(
        0,
        [](TPR_Ferias *f) {
            f->edtQtdVias->setText(QStringLiteral("1"));
            QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        },
        [](kx::ui::ScriptedDialogService &s) { s.preview(false).preview(false); });
    EXPECT_EQ(previews(), 2);
    const QString t = editor();
    EXPECT_TRUE(t.contains(QStringLiteral("Nome:ANA")));
    EXPECT_TRUE(t.contains(QStringLiteral("Nome:FABIO")));
    // Both with the first employee's vacation.
    EXPECT_EQ(t.count(QStringLiteral("Gozo:07/07/2025 a 21/07/2025")), 2);
    pessoal.reset();
}

TEST_F(VacationReceiptFormTest, A4NotesStayUntilThePageIsPrinted)
{
    exec(QStringLiteral("update P_FOLHA set OBS1 = 'LEMBRETE', PPP_BRPDH = 'N' where MAT = '00001'"));
    dm->Tran_Main->commitRetaining();
    for (bool imprime : {false, true}) {
        naLista();
        dialogs.mostra<TPR_Ferias>(0, [](TPR_Ferias *f) { QTest::mouseClick(f->BitBtn2, Qt::LeftButton); },
                                   [imprime](kx::ui::ScriptedDialogService &s) { s.preview(imprime); });
        committedOnly();
        EXPECT_EQ(scalar(QStringLiteral("select OBS1 from P_FOLHA where MAT = '00001'")).isNull(), imprime)
            << imprime;
    }
    // Notes marked to repeat survive a printed page.
    exec(QStringLiteral("update P_FOLHA set OBS1 = 'SEMPRE', PPP_BRPDH = 'S' where MAT = '00001'"));
    dm->Tran_Main->commitRetaining();
    naLista();
    dialogs.mostra<TPR_Ferias>(0, [](TPR_Ferias *f) { QTest::mouseClick(f->BitBtn2, Qt::LeftButton); },
                               [](kx::ui::ScriptedDialogService &s) { s.preview(true); });
    committedOnly();
    EXPECT_EQ(scalar(QStringLiteral("select OBS1 from P_FOLHA where MAT = '00001'")).toString().trimmed(),
              QStringLiteral("SEMPRE"));
}

TEST_F(VacationReceiptFormTest, SelectionBySoldDaysAndByPaymentDate)
{
    using namespace kx::payroll::ferias;
    insertItem(QStringLiteral("031"), QStringLiteral("1/3 ABONO"), QStringLiteral("1/3ABO"), QStringLiteral("R"),
               QStringLiteral("A1"));
    linha("00001", "031", 333.33, QDate(2025, 7, 31));
    linha("00001", "998", 5, QDate(2025, 7, 31)); // a code without item
    linha("00001", "020", 77, QDate(2025, 8, 31)); // after the month of the vacation's end
    exec(QStringLiteral("update P_PROVENTOS set GPSP = '2025-07-02' where MAT = '00001' and CODCH = '020' and DATAP < '2025-08-01'"));
    exec(QStringLiteral("update P_PROVENTOS set GPSP = '2025-07-01' where MAT = '00001' and CODCH = '030'"));
    const auto codigos = [this](int vendidos, bool porPagamento) {
        SelecaoFerias s;
        s.empresa = Company;
        s.mat = QStringLiteral("00001");
        s.periodo = {QDate(2025, 7, 7), QDate(2025, 7, 21), {}, {}, 0};
        s.vendidos = vendidos;
        s.porPagamento = porPagamento;
        const kx::data::ConsultaSql c = consultaLinhasFerias(s);
        Dataset q(dm->DB_Main, dm->Tran_Main);
        kx::data::reabre(&q, c);
        QStringList l;
        for (q.first(); !q.eof(); q.next())
            l << q.value(QStringLiteral("CODCH")).toString().trimmed();
        return l;
    };
    EXPECT_EQ(codigos(Todos, false), (QStringList{"020", "030", "031", "507", "998"}));
    // A code without item is neither a normal nor a sold day.
    EXPECT_EQ(codigos(SomenteNormais, false), (QStringList{"020", "507"}));
    EXPECT_EQ(codigos(SomenteVendidos, false), (QStringList{"030", "031"}));
    // Paid from five days before the start up to it: the 2nd is in, the 1st is not.
    EXPECT_EQ(codigos(Todos, true), QStringList{"020"});
}

TEST_F(VacationReceiptFormTest, EmailSendsTheChosenFileAndACancelSendsNothing)
{
    QStringList anexos;
    kx::ui::ModuleRegistry::registra(QStringLiteral("TFrmEmail"),
                                     [&anexos](QWidget *, int, const QVariantMap &valores) {
                                         anexos = valores.value(QStringLiteral("anexos")).toStringList();
                                     });
    const QDir dir(program.path());
    for (const QString &escolhido : {QString(), dir.filePath(QStringLiteral("FERIAS.TXT"))}) {
        anexos.clear();
        naLista();
        bool marcado = false;
        dialogs.mostra<TPR_Ferias>(
            0,
            [&marcado](TPR_Ferias *f) {
                f->edtQtdVias->setText(QStringLiteral("1"));
                f->cbEnvia->setChecked(true);
                QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
                marcado = f->cbEnvia->isChecked();
            },
            [&escolhido](kx::ui::ScriptedDialogService &s) { s.preview(false).file(escolhido); });
        EXPECT_EQ(marcado, escolhido.isEmpty());
        EXPECT_EQ(anexos, escolhido.isEmpty() ? QStringList() : QStringList{escolhido});
    }
    QFile copia(dir.filePath(QStringLiteral("FERIAS.TXT")));
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromLatin1(copia.readAll()).contains(QStringLiteral("RECIBO DE FERIAS")));

    // The A4 page goes as a PDF, the extension added.
    anexos.clear();
    naLista();
    dialogs.mostra<TPR_Ferias>(
        0,
        [](TPR_Ferias *f) {
            f->cbEnvia->setChecked(true);
            QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
            EXPECT_EQ(f->documento().pageCount(), 1);
        },
        [&dir](kx::ui::ScriptedDialogService &s) { s.preview(false).file(dir.filePath(QStringLiteral("recibo"))); });
    EXPECT_EQ(anexos, QStringList{dir.filePath(QStringLiteral("recibo.PDF"))});
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("recibo.PDF"))));
}
