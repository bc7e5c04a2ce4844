#include "payroll/PQ_PedidoDemissao.h"
#include "payroll/ResignationLetter.h"
#include "platform/db/Dataset.h"
#include "platform/print/Printer.h"
#include "platform/print/TextPrintJob.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "tests/payroll/golden_text.h"
#include "tests/payroll/payroll_fixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace kx::payroll;
using kx::print::TextPrintJob;
using kx::ui::Button;

namespace {

const QString Corte = QStringLiteral("          > - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - <");

const EmpregadoCarta Jose{QStringLiteral("JOSE DA SILVA "), QStringLiteral("PADEIRO"), QDate(2015, 3, 10)};
const EmpregadoCarta Maria{QStringLiteral("MARIA SOUZA"), QStringLiteral("CONFEITEIRA"), QDate(2019, 8, 1)};

PedidoDemissao pedido(int vias, bool trabalhado = true)
{
    PedidoDemissao p;
    p.razaoSocial = QStringLiteral("PADARIA SAO JOAO LTDA");
    p.data = QDate(2024, 3, 5);
    p.dataDigitada = QStringLiteral("05/03/2024");
    p.finalDigitado = QStringLiteral("03/04/2024");
    p.trabalhado = trabalhado;
    p.vias = vias;
    return p;
}

void escreve(TextPrintJob &job, const PedidoDemissao &p, const QList<EmpregadoCarta> &empregados)
{
    preparaPedidoDemissao(job);
    job.open();
    escrevePedidoDemissao(job, p, empregados);
}

// The lines of a page holding the text.
QList<int> linhasCom(const TextPrintJob &job, int pagina, const QString &texto)
{
    QList<int> r;
    for (int l = 1; l <= job.linesPerPage(); ++l)
        if (job.lineText(pagina, l).contains(texto))
            r << l;
    return r;
}

} // namespace

TEST(ResignationLetterTest, GoldenPagesByCopiesAndEmployees)
{
    const struct
    {
        const char *nome;
        PedidoDemissao p;
        QList<EmpregadoCarta> empregados;
        int paginas;
        QList<int> cortes; // the pages with the cut line
    } casos[] = {
        {"pedido_demissao_2vias.txt", pedido(2), {Jose}, 1, {1}},
        {"pedido_demissao_2empregados.txt", pedido(1), {Jose, Maria}, 1, {}},
        {"pedido_demissao_3vias.txt", pedido(3), {Jose}, 2, {}},
        {"pedido_demissao_acordo.txt", pedido(2, false), {Jose}, 1, {1}},
    };
    for (const auto &c : casos) {
        TextPrintJob job;
        escreve(job, c.p, c.empregados);
        golden(job, QString::fromLatin1(c.nome));
        EXPECT_EQ(job.pageCount(), c.paginas) << c.nome;
        for (int pg = 1; pg <= job.pageCount(); ++pg) {
            EXPECT_EQ(job.lineText(pg, 44) == Corte, c.cortes.contains(pg)) << c.nome << " page " << pg;
            // every line of a letter: ten blanks, then the 83 columns of the box
            for (int l = 1; l <= 88; ++l) {
                const QString t = job.lineText(pg, l);
                if (!t.isEmpty())
                    EXPECT_TRUE(t.startsWith(QString(10, ' ')) && t.size() <= 93 && t.at(10) != ' ') << c.nome << l;
            }
            EXPECT_EQ(job.lineText(pg, 2), QString(10, ' ') + QString(83, '=')) << c.nome;
        }
    }
}

TEST(ResignationLetterTest, EachLetterCarriesItsOwnEmployee)
{
    TextPrintJob job;
    escreve(job, pedido(1), {Jose, Maria});
    const QList<int> demissao = linhasCom(job, 1, "demissao do cargo que ocupo nesta empresa desde");
    ASSERT_EQ(demissao.size(), 2);
    EXPECT_TRUE(job.lineText(1, demissao[0]).contains("desde 10 de Marco de 2015."));
    EXPECT_TRUE(job.lineText(1, demissao[1]).contains("desde 01 de Agosto de 2019."));
    EXPECT_LT(demissao[0], 44);
    EXPECT_GT(demissao[1], 44);
    EXPECT_EQ(linhasCom(job, 1, "exercendo o cargo de PADEIRO").size(), 1);
    EXPECT_EQ(linhasCom(job, 1, "exercendo o cargo de CONFEITEIRA").size(), 1);
    EXPECT_EQ(linhasCom(job, 1, "|                                    JOSE DA SILVA").first(), demissao[0] + 11);
    EXPECT_GT(linhasCom(job, 1, "|                                    MARIA SOUZA").first(), 44);
    EXPECT_TRUE(linhasCom(job, 1, "A C O R D O").isEmpty());
    EXPECT_EQ(linhasCom(job, 1, "Trabalharei de Aviso, com inicio em 05/03/2024 e termino em 03/04/2024.").size(), 2);

    // Not worked: the waiver and the parties' agreement with both signatures.
    TextPrintJob acordo;
    escreve(acordo, pedido(1, false), {Jose});
    EXPECT_TRUE(linhasCom(acordo, 1, "Trabalharei").isEmpty());
    EXPECT_EQ(linhasCom(acordo, 1, "Solicito dispensa  do  Aviso  Previo").size(), 1);
    EXPECT_EQ(linhasCom(acordo, 1, "A C O R D O   E N T R E   A S   P A R T E S").size(), 1);
    EXPECT_EQ(linhasCom(acordo, 1, "|                                    PADARIA SAO JOAO LTDA").size(), 2);

    // Four copies: two pages, each cut; none prints nothing.
    TextPrintJob quatro;
    escreve(quatro, pedido(4), {Jose});
    ASSERT_EQ(quatro.pageCount(), 2);
    EXPECT_EQ(quatro.lineText(1, 44), Corte);
    EXPECT_EQ(quatro.lineText(2, 44), Corte);
    TextPrintJob nenhuma;
    escreve(nenhuma, pedido(0), {Jose});
    EXPECT_TRUE(nenhuma.plainText().trimmed().isEmpty());

    // A long company name is cut at the box's edge.
    PedidoDemissao longo = pedido(1);
    longo.razaoSocial = QString(90, 'X');
    TextPrintJob corte;
    escreve(corte, longo, {Jose});
    const QString ilmo = corte.lineText(1, linhasCom(corte, 1, "Ilmo.").first());
    EXPECT_EQ(ilmo.size(), 93);
    EXPECT_TRUE(ilmo.endsWith("X|"));
}

class ResignationFormTest : public PayrollTest
{
protected:
    void SetUp() override
    {
        PayrollTest::SetUp();
        kx::print::setDefaultPrinterNameSource([] { return QStringLiteral("PDF"); });
        employee(Employee, QStringLiteral("JOSE DA SILVA"), QDate(2015, 3, 10));
        exec(QStringLiteral("update P_FOLHA set CARGO = 'PADEIRO', AVISO = 'T', DTAVISO = '2024-03-01' "
                            "where MAT = :p0"),
             {Employee});
        openOn(dm->PS_Folha, QStringLiteral("MAT"), Employee);
    }

    void TearDown() override
    {
        kx::print::setDefaultPrinterNameSource({});
        kx::print::setTextPreviewHandler({});
        kx::ui::ModuleRegistry::limpa();
        PayrollTest::TearDown();
    }

    kx::test::ScriptedDialogs dialogs;
};

TEST_F(ResignationFormTest, BuildsTheLettersKeepsThemAndOpensTheEditor)
{
    QString visto;
    kx::print::setTextPreviewHandler([&visto](const TextPrintJob &job) { visto = job.plainText(); });
    int editorTag = -1;
    kx::ui::ModuleRegistry::registra(QStringLiteral("TFEditor"),
                                     [&editorTag](QWidget *, int tag, const QVariantMap &) { editorTag = tag; });
    dialogs.mostra<TPR_PedidoDemissao>(
        0,
        [](TPR_PedidoDemissao *f) {
            EXPECT_EQ(f->edtDataAviso->value(), "01/03/2024") << "the stored notice date";
            EXPECT_EQ(f->RadioGroup1->itemIndex(), 0);
            EXPECT_EQ(f->edtQtdVias->text(), "2");
            EXPECT_TRUE(f->edtFinalAviso->isBlank());
            EXPECT_FALSE(f->btnVis->isEnabled());
            // Leaving the type proposes the end of the worked notice.
            f->RadioGroup1->findChildren<QRadioButton *>().at(0)->setFocus();
            f->edtQtdVias->setFocus();
            EXPECT_EQ(f->edtFinalAviso->value(), "30/03/2024");
            // A copies count that is no whole number, an invalid date: a message, nothing built.
            f->edtQtdVias->setText(QStringLiteral("2,5"));
            QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
            f->edtQtdVias->setText(QStringLiteral("1"));
            f->edtDataAviso->setValue(QStringLiteral("  /  /    "));
            QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
            EXPECT_FALSE(f->btnVis->isEnabled());
            f->edtDataAviso->setValue(QStringLiteral("01/03/2024"));
            QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
            EXPECT_TRUE(f->btnVis->isEnabled());
            QTest::mouseClick(f->btnVis, Qt::LeftButton);
        },
        {Button::Ok, Button::Ok});
    ASSERT_EQ(dialogs.shown().size(), 3);
    EXPECT_EQ(dialogs.shown()[1].text, "'2,5' não é um valor inteiro válido.");
    EXPECT_TRUE(dialogs.shown()[2].text.contains("não é uma data válida"));
    EXPECT_EQ(editorTag, 1) << "the system's editor on Editor.txt";
    ASSERT_FALSE(visto.isEmpty());
    EXPECT_TRUE(visto.contains("|      A partir de 01 de Marco de 2024 deixarei de prestar servicos a esta"));
    EXPECT_TRUE(visto.contains("com inicio em 01/03/2024 e termino em 30/03/2024."));
    QFile editor(QDir(program.path()).filePath(QStringLiteral("Editor.txt")));
    ASSERT_TRUE(editor.open(QIODevice::ReadOnly));
    EXPECT_EQ(editor.readAll(), kx::win1252::encode(visto));
}
