#include "common/Win1252.h"
#include "fiscal/FQ_ModelosLivros.h"
#include "fiscal/ModelosLivros.h"
#include "platform/print/Printer.h"
#include "platform/print/TextPrintJob.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DataChoice.h"
#include "tests/fiscal/fiscal_fixture.h"

#include <QLineEdit>
#include <QPushButton>

using namespace kx::fiscal;
using kx::ui::Button;

namespace {

const EmpresaModelo Empresa{QStringLiteral("BOA SAFRA LTDA"), QStringLiteral("110.042.490.114"),
                            QStringLiteral("12.345.678/0001-95")};

const QString Nome = QStringLiteral("MODELO DE LIVROS FISCAIS") + QString(24, QLatin1Char(' '));
const QString Ie = QStringLiteral("000.000.00-0") + QString(6, QLatin1Char(' '));
const QString Cnpj = QStringLiteral("00.000.000/0000-00");

// A line of `n` characters of `c` with `texto` from `coluna`.
QString em(int coluna, const QString &texto, QChar c = QLatin1Char('.'), int n = 0)
{
    return QString(coluna - 1, c) + texto + QString(n, c);
}

// A model line tagged at columns 94 to 97.
QString marcada(const QString &texto, const QString &tag)
{
    return texto.leftJustified(93, QLatin1Char(' ')) + tag;
}

// The placeholders at the columns where each is recognised, first found
// first replaced; the name goes in as it is, not filled out; elsewhere the
// line stays; the result is cut to 157.
TEST(ModelosLivros, PreencheMarcadores)
{
    struct Caso
    {
        QString linha, esperado;
    } casos[] = {
        {em(14, Nome, u'.', 3), em(14, "BOA SAFRA LTDA", u'.', 3)},
        {em(28, Nome), em(28, "BOA SAFRA LTDA")},
        {em(15, Nome), em(15, Nome)},
        {em(36, Ie, u'.', 2), em(36, "110.042.490.114", u'.', 2)},
        {em(92, Ie), em(92, "110.042.490.114")},
        {em(61, Cnpj, u'.', 1), em(61, "12.345.678/0001-95", u'.', 1)},
        {em(80, Cnpj), em(80, "12.345.678/0001-95")},
        // The name moves the others to columns where they are not looked for.
        {em(14, Nome) + Ie + QStringLiteral("..") + Cnpj, em(14, "BOA SAFRA LTDA") + Ie + QStringLiteral("..") + Cnpj},
        {em(20, Nome, u'x', 150), (em(20, "BOA SAFRA LTDA", u'x', 150)).left(157)},
        {QStringLiteral("sem marcador"), QStringLiteral("sem marcador")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.linha.toStdString());
        EXPECT_EQ(preencheModelo(c.linha, Empresa), c.esperado);
    }
    // The name placeholder moved to column 14 and the registration then at 36
    // of the changed line.
    const QString duas = em(14, Nome) + QString(36 - 14 - 14, QLatin1Char('.')) + Ie;
    EXPECT_EQ(preencheModelo(duas, Empresa), em(14, "BOA SAFRA LTDA") + QString(8, u'.') + "110.042.490.114");
}

QStringList arquivo()
{
    return {marcada("P1 INICIO", "P1  "), "P1 MEIO", "*", marcada("P1A INICIO", "P1/A"), "P1A MEIO", "*",
            marcada("P2A INICIO", "P2/A"), "P2A MEIO", "*", marcada("P2 INICIO", "P2  "), "P2 FIM", "*"};
}

QStringList paginas(const kx::print::TextPrintJob &job)
{
    QStringList r;
    for (int p = 1; p <= job.pageCount(); ++p) {
        QStringList linhas;
        for (int l = 1; l <= job.linesPerPage(); ++l) {
            const QString t = job.lineText(p, l).left(10).trimmed();
            if (!t.isEmpty())
                linhas << QString::number(l) + QLatin1Char(':') + t;
        }
        r << linhas.join(u',');
    }
    return r;
}

// With "P1, P2" the P1/A and P2/A sections go whole, two in a row included,
// and no page is left for them; with "P1/A, P2/A" the P1 and P2 ones.
TEST(ModelosLivros, FiltraModelos)
{
    kx::print::TextPrintJob p1;
    escreveModelosLivros(p1, arquivo(), Modelos::P1P2, Empresa, 1);
    EXPECT_EQ(paginas(p1), (QStringList{"1:P1 INICIO,2:P1 MEIO", "1:P2 INICIO,2:P2 FIM"}));

    kx::print::TextPrintJob p1a;
    escreveModelosLivros(p1a, arquivo(), Modelos::P1AP2A, Empresa, 1);
    EXPECT_EQ(paginas(p1a), (QStringList{"1:P1A INICIO,2:P1A MEIO", "1:P2A INICIO,2:P2A MEIO"}));
    // The tag of a printed line is printed with it.
    EXPECT_TRUE(p1a.lineText(1, 1).endsWith(QStringLiteral("P1/A")));
}

// Each copy prints the file again from its first line on a new page.
TEST(ModelosLivros, ViasRepetemOArquivo)
{
    const QStringList linhas{"LINHA UM", "LINHA DOIS", "*", "OUTRA PAGINA"};
    kx::print::TextPrintJob job;
    escreveModelosLivros(job, linhas, Modelos::P1P2, Empresa, 3);
    const QStringList esperado{"1:LINHA UM,2:LINHA DOIS", "1:OUTRA PAGI"};
    EXPECT_EQ(paginas(job), esperado + esperado + esperado);
}

class ModelosForm : public FiscalTest
{
protected:
    void SetUp() override
    {
        FiscalTest::SetUp();
        kx::sys::setProgramFolder(program.path() + QLatin1Char('/'));
        exec(QStringLiteral("update O_EMPRESA set RAZAO_SOCIAL = 'BOA SAFRA LTDA', INSCRICAO_ESTADUAL = "
                            "'110.042.490.114', CPF_CNPJ = '12.345.678/0001-95' where COD_EMP = :p0"),
             {Company});
        dm->OS_Empresas->refresh();
    }
    void grava(const QString &nome, const QStringList &linhas)
    {
        QFile f(program.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kx::win1252::encode(linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    }
    QString editor()
    {
        QFile f(program.filePath(QStringLiteral("Editor.txt")));
        return f.open(QIODevice::ReadOnly) ? kx::win1252::decode(f.readAll()) : QString();
    }
};

// The form reads the file of the option chosen, fills in the company and
// hands the pages to the preview and to Editor.txt; a missing file is
// reported and nothing is printed.
TEST_F(ModelosForm, ImprimeArquivoEscolhido)
{
    grava(ArquivoComValores, {em(14, Nome), "COM VALORES"});
    grava(ArquivoSemValores, {"SEM VALORES"});
    dialogos.mostra<TFR_ModeloLivros>(
        0,
        [](TFR_ModeloLivros *f) {
            f->edtVias->setText(QStringLiteral("1"));
            QTest::mouseClick(f->btnImprimir, Qt::LeftButton);
        },
        [](kx::ui::ScriptedDialogService &s) { s.preview(); });
    EXPECT_TRUE(editor().startsWith(em(14, "BOA SAFRA LTDA") + QStringLiteral("\r\nCOM VALORES\r\n")));

    dialogos.mostra<TFR_ModeloLivros>(
        0,
        [](TFR_ModeloLivros *f) {
            f->rgImpressao->setItemIndex(1);
            QTest::mouseClick(f->btnImprimir, Qt::LeftButton);
        },
        [](kx::ui::ScriptedDialogService &s) { s.preview(); });
    EXPECT_EQ(editor().count(QStringLiteral("SEM VALORES")), 3);

    QFile::remove(program.filePath(ArquivoComValores));
    QFile::remove(program.filePath(QStringLiteral("Editor.txt")));
    dialogos.mostra<TFR_ModeloLivros>(
        0, [](TFR_ModeloLivros *f) { QTest::mouseClick(f->btnImprimir, Qt::LeftButton); }, {Button::Ok});
    EXPECT_EQ(dialogos.shown().last().messageKind, kx::ui::MessageKind::Error);
    EXPECT_FALSE(QFile::exists(program.filePath(QStringLiteral("Editor.txt"))));
}

// The stock-control model asks its page (Cancel keeps "2") and places the
// company and the period.
TEST_F(ModelosForm, ControleDeEstoquePerguntaAPagina)
{
    kx::print::TextPrintJob visto;
    const auto anterior = kx::print::setTextPreviewHandler([&](const kx::print::TextPrintJob &j) { visto = j; });
    dialogos.input(QStringLiteral("7"));
    imprimeModeloControleEstoque(QStringLiteral("01/01/2024"), QStringLiteral("31/01/2024"));
    ASSERT_EQ(visto.pageCount(), 1);
    EXPECT_EQ(visto.lineText(1, 2).mid(112, 7), QStringLiteral("Pag.: 7"));
    EXPECT_EQ(visto.lineText(1, 4).mid(4, 23), QStringLiteral("EMPRESA: BOA SAFRA LTDA"));
    // Placed with the accents folded.
    EXPECT_TRUE(visto.lineText(1, 5).mid(80).startsWith(QStringLiteral("MES OU PERIODO/ANO: 01/01/2024 a 31/01/2024")));
    EXPECT_EQ(visto.lineText(1, 21).mid(18, 20), QStringLiteral("TOTAL DO PERIODO -->"));
    EXPECT_EQ(visto.page(0).rules.size(), 8 + 3 + 4 + 8);

    dialogos.cancelInput();
    imprimeModeloControleEstoque({}, {});
    EXPECT_EQ(visto.lineText(1, 2).mid(112, 7), QStringLiteral("Pag.: 2"));
    kx::print::setTextPreviewHandler(anterior);
}

} // namespace
