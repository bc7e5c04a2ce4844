#include "payroll/documents/PQ_Ponto.h"
#include "payroll/documents/PQ_RVale.h"
#include "payroll/documents/TimeSheet.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrintJob.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/MaskedEdit.h"
#include "tests/payroll/documents/document_form_fixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

using kx::payroll::TPR_Ponto;
using kx::payroll::TPR_RVale;

namespace {

class SheetFormTest : public DocumentFormTest
{
protected:
    void entrada(int id, const QString &mat, const QString &codch, const QDate &dia, const QString &tomador = {})
    {
        exec(QStringLiteral("insert into P_MOVIMENTACAO (COD_ID, COD_EMP, MAT, CODCH, QTD, DATAM, COD_TOMADOR) "
                            "values (:p0, 7, :p1, :p2, 1, :p3, :p4)"),
             {id, mat, codch, QDateTime(dia, QTime(0, 0)), tomador});
    }

    QStringList mascaraGravada()
    {
        Query q(dm->DB_Main, dm->Tran_Main);
        q.setSql(QStringLiteral("select HORARIO_TIT, HORARIO_ESC from O_EMPRESA where COD_EMP = 7"));
        q.open();
        return {q.value(QStringLiteral("HORARIO_TIT")).toString(), q.value(QStringLiteral("HORARIO_ESC")).toString()};
    }
};

// The names of the sheets' employees, page by page.
QStringList nomesDasFolhas(const kx::print::TextPrintJob *job)
{
    QStringList nomes;
    for (int p = 1; job && p <= job->pageCount(); ++p)
        nomes << job->lineText(p, 8).mid(26, 12).trimmed();
    return nomes;
}

} // namespace

TEST_F(SheetFormTest, TimeSheetKeepsTheCompanysTitleAndMaskAndServesTheWholeList)
{
    comPessoal();
    pessoal->cp->setValue(QStringLiteral("03/2024"));
    entrada(1, QStringLiteral("00002"), QStringLiteral("010"), QDate(2024, 3, 15));
    entrada(2, QStringLiteral("00002"), QStringLiteral("020"), QDate(2024, 3, 15), QStringLiteral("OBRA 9"));
    entrada(3, QStringLiteral("00002"), QStringLiteral("005"), QDate(2024, 2, 15), QStringLiteral("OBRA 1"));
    ASSERT_EQ(mascaraGravada(), (QStringList{QString(), QString()}));

    // the first opening stores the defaults; closing stores what was typed
    dialogs.mostra<TPR_Ponto>(0, [](TPR_Ponto *f) {
        EXPECT_EQ(f->edtDatai->value(), QStringLiteral("01/04/2024"));
        EXPECT_EQ(f->edtDataf->value(), QStringLiteral("30/04/2024"));
        EXPECT_EQ(f->Edit3->text(), QStringLiteral("Abril"));
        EXPECT_EQ(f->Edit1->text(), kx::payroll::documentos::tituloPontoPadrao());
        EXPECT_EQ(f->Edit2->text(), kx::payroll::documentos::mascaraPontoPadrao());
        EXPECT_EQ(f->Edit1->text().size(), 86);
        EXPECT_EQ(f->Edit2->text().size(), 86);
        f->Edit1->setText(QStringLiteral(" ENTRA      SAI"));
        f->Edit2->setText(QStringLiteral("__:__      __:__"));
        f->BtSair->click();
    });
    committedOnly();
    EXPECT_EQ(mascaraGravada(), (QStringList{QStringLiteral(" ENTRA      SAI"), QStringLiteral("__:__      __:__")}));
    kx::data::reabre(dm->PS_Folha, {QStringLiteral("select * from P_FOLHA where COD_EMP = 7 order by MAT"), {}});
    pessoal->DBGrid1->setDataset(dm->PS_Folha);

    // item 0 serves every employee although only one is marked; item 1 the marked ones
    for (const int item : {0, 1}) {
        QCoreApplication::processEvents();
        dm->PS_Folha->setRecNo(2);
        for (int r = 0; r < 3; ++r)
            pessoal->DBGrid1->setMarked(r, false);
        pessoal->DBGrid1->setMarked(2, true);
        ASSERT_EQ(pessoal->DBGrid1->markedRows(), QList<int>{2});
        QStringList nomes;
        QString titulo;
        dialogs.mostra<TPR_Ponto>(
            0,
            [&](TPR_Ponto *f) {
                // the title of the run before is the stored one
                EXPECT_EQ(f->Edit1->text(), item == 0 ? QStringLiteral(" ENTRA      SAI") : QStringLiteral("TITULO 0"));
                EXPECT_EQ(f->Edit2->text(), QStringLiteral("__:__      __:__"));
                f->RadioGroup1->setItemIndex(item);
                f->edtDatai->setValue(QStringLiteral("04/03/2024"));
                f->edtDataf->setValue(QStringLiteral("05/03/2024"));
                f->Edit1->setText(QStringLiteral("TITULO %1").arg(item));
                QTest::mouseClick(f->botaoImprimir, Qt::LeftButton);
                nomes = nomesDasFolhas(f->ultimoJob());
                if (f->ultimoJob())
                    titulo = f->ultimoJob()->lineText(nomes.indexOf(QStringLiteral("00002 - BIA")) + 1, 3);
            },
            [](kx::ui::ScriptedDialogService &s) { s.preview(false); });
        EXPECT_EQ(nomes, item == 0 ? QStringList({QStringLiteral("00001 - ANA"), QStringLiteral("00002 - BIA"),
                                                  QStringLiteral("00003 - CAIO")})
                                   : QStringList({QStringLiteral("00002 - BIA"), QStringLiteral("00003 - CAIO")}))
            << item;
        // BIA's work place: her first input of the competence month, by item code, that names one
        EXPECT_TRUE(titulo.endsWith(QStringLiteral("LOCAL DE TRABALHO: OBRA 9") + QString(20, QLatin1Char(' ')) + QLatin1Char('|')))
            << titulo.toStdString();
        EXPECT_EQ(mascaraGravada().value(0), QStringLiteral("TITULO %1").arg(item));
        EXPECT_TRUE(pessoal->DBGrid1->isMarked(1)) << item; // the current row joined the marks
        EXPECT_TRUE(pessoal->DBGrid1->isMarked(2)) << item;
        EXPECT_TRUE(QString::fromLatin1(editor()).contains(QStringLiteral("| FOLHA DE PONTO")));
    }
}

TEST_F(SheetFormTest, VoucherSheetListsThoseWithTheMonthsInputAndChecksTheFaresFirst)
{
    comPessoal();
    pessoal->cp->setValue(QStringLiteral("03/2024"));
    insertItem(QStringLiteral("070"), QStringLiteral("VALE TRANSPORTE"), QStringLiteral("VT"), QStringLiteral("D"), QStringLiteral("VT"));
    insertItem(QStringLiteral("071"), QStringLiteral("CESTA BASICA"), QStringLiteral("CB"), QStringLiteral("D"), QStringLiteral("CB"));
    exec(QStringLiteral("update P_FOLHA set CAT = 101 where COD_EMP = 7"));
    entrada(1, QStringLiteral("00001"), QStringLiteral("070"), QDate(2024, 3, 31));
    entrada(2, QStringLiteral("00002"), QStringLiteral("070"), QDate(2024, 2, 29)); // another month
    entrada(3, QStringLiteral("00003"), QStringLiteral("071"), QDate(2024, 3, 1));
    kx::data::reabre(dm->PS_Folha, {QStringLiteral("select * from P_FOLHA where COD_EMP = 7 order by MAT"), {}});
    pessoal->DBGrid1->setDataset(dm->PS_Folha);
    QCoreApplication::processEvents();
    pessoal->DBGrid1->setMarked(1, true);
    ASSERT_EQ(pessoal->DBGrid1->markedRows(), QList<int>{1});

    const struct {
        int sheet; // 0 voucher, 1 basket
        QStringList nomes;
    } casos[] = {{0, {QStringLiteral("ANA")}}, {1, {QStringLiteral("CAIO")}}};
    for (const auto &c : casos) {
        QStringList nomes;
        dialogs.mostra<TPR_RVale>(
            0,
            [&](TPR_RVale *f) {
                EXPECT_FALSE(f->BitBtn2->isEnabled());
                f->RadioGroup3->setItemIndex(c.sheet);
                f->RadioGroup3Click();
                QTest::mouseClick(f->botaoImprimir, Qt::LeftButton);
                const kx::print::TextPrintJob *job = f->ultimoJob();
                ASSERT_NE(job, nullptr);
                for (int l = 12; job->lineText(1, l).mid(68) == QString(25, QLatin1Char('_')); l += 2)
                    nomes << job->lineText(1, l).mid(7, 37).trimmed();
                EXPECT_TRUE(f->BitBtn2->isEnabled());
            },
            [](kx::ui::ScriptedDialogService &s) { s.preview(false); });
        EXPECT_EQ(nomes, c.nomes) << c.sheet;
    }
    // the marks are neither read nor changed
    EXPECT_EQ(pessoal->DBGrid1->markedRows(), QList<int>{1});

    // a fare that is no number stops the sheet before any job
    QFile::remove(editorPath());
    dialogs.mostra<TPR_RVale>(
        0,
        [](TPR_RVale *f) {
            f->Edit2->setText(QStringLiteral("1,x"));
            QTest::mouseClick(f->botaoImprimir, Qt::LeftButton);
            EXPECT_EQ(f->ultimoJob(), nullptr);
            EXPECT_FALSE(f->BitBtn2->isEnabled());
        },
        {kx::ui::Button::Ok});
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("'1,x' não é um valor numérico válido.")});
    EXPECT_FALSE(QFile::exists(editorPath()));
}
