#include "darf_fixture.h"
#include "tests/support/TestPaths.h"

#include "platform/print/Printer.h"
#include "platform/print/TextPrintJob.h"
#include "platform/report/ReportDocument.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/CurrencyEdit.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "taxes/ImpressaoDarf.h"
#include "taxes/RU_DARF.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <random>

using namespace kx::taxes;

namespace {

const QString Fixtures = (kx::test::sourceDir() + QStringLiteral("/tests/fixtures/taxes/"));

qint64 reais(double v)
{
    return std::llround(v * 10000);
}

// A presumed-profit IRPJ with a reference, a fine and interest.
DadosDarf federal()
{
    DadosDarf d;
    d.periodo = QDate(2024, 3, 31);
    d.cpfCnpj = QStringLiteral("12.345.678/0001-95");
    d.razaoSocial = QStringLiteral("COMERCIAL VINTE LTDA");
    d.telefones = QStringLiteral(" (27) 3333-4444 ");
    d.codDarf = QStringLiteral("2089");
    d.descricao = QStringLiteral("IRPJ - LUCRO PRESUMIDO");
    d.referencia = QStringLiteral("REF-2024/03");
    d.vencimento = QStringLiteral("30/04/2024");
    d.baseVendas = QStringLiteral("     30.864,00");
    d.baseServicos = QStringLiteral("0,00");
    d.observacao = QStringLiteral("PAGAR NO BANCO");
    d.imposto = reais(1234.56);
    d.retido = reais(34.56);
    d.multa = reais(240);
    d.juros = reais(12.34);
    d.total = d.imposto - d.retido + d.multa + d.juros;
    return d;
}

// A DARF-SIMPLES with both rates and an accumulated revenue.
DadosDarf simples()
{
    DadosDarf d;
    d.simples = true;
    d.periodo = QDate(2024, 3, 31);
    d.cpfCnpj = QStringLiteral("10.000.000/0001-10");
    d.razaoSocial = QStringLiteral("SILVA & FILHOS COMÉRCIO");
    d.telefones = QStringLiteral("3322-1100");
    d.codDarf = QStringLiteral("6106");
    d.descricao = QStringLiteral("SIMPLES");
    d.vencimento = QStringLiteral("20/04/2024");
    d.acumulado = QStringLiteral("  1.234.567,89");
    d.aliquotaCom = QStringLiteral(" 4,00");
    d.aliquotaSer = QStringLiteral(" 6,00");
    d.baseVendas = QStringLiteral("10.000,00");
    d.baseServicos = QStringLiteral("2.500,00");
    d.imposto = reais(500);
    d.total = reais(500);
    return d;
}

QByteArray arquivo(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Avulso
{
    kx::print::TextPrintJob job;
    explicit Avulso(const DadosDarf &d) { imprimeDarfAvulso(job, d); }
    // Frame line n (1 to 23) of a copy, without the margin.
    QString linha(int copia, int n) const { return job.lineText(1, (copia == 1 ? 1 : 35) + n).mid(MargemDarf); }
    // The value field of a box line (columns 112 to 131), trimmed.
    QString caixa(int copia, int n) const { return linha(copia, n).mid(111, 20).trimmed(); }
};

struct Continuo
{
    kx::print::TextPrintJob job;
    explicit Continuo(const DadosDarf &d) { imprimeDarfContinuo(job, d); }
    QString valor(int linha) const { return job.lineText(1, linha).mid(75, 16).trimmed(); }
};

struct A4
{
    kx::report::ReportDocument doc;
    explicit A4(const DadosDarf &d, const QImage &armas = {}) { montaDarfA4(doc, d, armas); }
    // The text at (x, y) of a copy; null when nothing was placed there.
    QString em(int copia, double x, double y) const
    {
        const double dy = copia == 1 ? 0 : 567;
        for (const kx::report::ReportElement &e : doc.page(1).elements)
            if (e.kind == kx::report::ReportElement::Text && e.rect.left() == x && e.rect.top() == y + dy)
                return e.text;
        return QString();
    }
};

// An amount as the slips write it, in cents.
qint64 centavos(QString texto)
{
    texto.remove(QLatin1Char('.'));
    texto.replace(QLatin1Char(','), QLatin1Char('.'));
    const bool negativo = texto.startsWith(QLatin1Char('('));
    texto.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    const qint64 c = std::llround(texto.toDouble() * 100);
    return negativo ? -c : c;
}

} // namespace

TEST(DarfSlip, TheTextSlipsMatchTheirGoldenFilesByteForByte)
{
    const struct
    {
        const char *nome;
        DadosDarf dados;
        bool continuo;
    } casos[] = {{"darf_avulso_federal.txt", federal(), false},
                 {"darf_avulso_simples.txt", simples(), false},
                 {"darf_continuo_federal.txt", federal(), true},
                 {"darf_continuo_simples.txt", simples(), true}};
    for (const auto &c : casos) {
        kx::print::TextPrintJob job;
        if (c.continuo)
            imprimeDarfContinuo(job, c.dados);
        else
            imprimeDarfAvulso(job, c.dados);
        EXPECT_EQ(job.pageCount(), 1) << c.nome;
        EXPECT_EQ(job.linesPerPage(), c.continuo ? 24 : 66) << c.nome;
        EXPECT_EQ(job.columns(), c.continuo ? 96 : 160) << c.nome;
        EXPECT_EQ(job.charsPerInch(), c.continuo ? 12 : 20) << c.nome;
        EXPECT_EQ(job.linesPerInch(), 6) << c.nome;
        const QByteArray golden = arquivo(Fixtures + QLatin1String(c.nome));
        ASSERT_FALSE(golden.isEmpty()) << c.nome;
        EXPECT_EQ(job.plainTextBytes().toStdString(), golden.toStdString()) << c.nome;
    }
}

// Every frame line of the plain slip is 132 wide with its rules at 1, 71,
// 111 and 132, on both variants and both copies.
TEST(DarfSlip, ThePlainSlipsFrameKeepsItsColumns)
{
    for (const DadosDarf &d : {federal(), simples()}) {
        const Avulso a(d);
        for (int copia = 1; copia <= 2; ++copia)
            for (int n = 2; n <= 23; ++n) {
                const QString l = a.linha(copia, n);
                if (n == 21 && l.isEmpty())
                    continue;
                EXPECT_EQ(l.size(), 132) << n << " " << l.toStdString();
                EXPECT_EQ(l[0], QLatin1Char('|')) << n;
                EXPECT_EQ(l[131], QLatin1Char('|')) << n;
                EXPECT_EQ(l[70], QLatin1Char('|')) << n;
            }
        EXPECT_EQ(a.job.lineText(1, 33), QString(19, QLatin1Char(' ')) + linhaDeCorte(64));
        EXPECT_EQ(linhaDeCorte(64).size(), 131);
        EXPECT_EQ(a.job.lineText(1, 1), QString());
        EXPECT_EQ(a.job.lineText(1, 63), QString());
    }
}

// Box 07 is the tax due less the advance on all three forms (900,00 of
// 1.000,00 less 100,00), and 07 + 08 + 09 make 10 to the cent.
TEST(DarfSlip, ThePrincipalIsTheTaxLessTheAdvanceAndTheBoxesAddUp)
{
    DadosDarf d = federal();
    d.imposto = reais(1000);
    d.retido = reais(100);
    d.multa = 0;
    d.juros = 0;
    d.total = reais(900);
    const Avulso b(d);
    const Continuo c(d);
    const A4 a(d);
    for (int copia = 1; copia <= 2; ++copia) {
        EXPECT_EQ(b.caixa(copia, 12), QStringLiteral("900,00"));
        EXPECT_EQ(a.em(copia, 738, 255), QStringLiteral("900")); // the A4 form's general number form
    }
    EXPECT_EQ(c.valor(12), QStringLiteral("900,00"));

    std::mt19937 gerador(60);
    std::uniform_int_distribution<qint64> valores(0, 99'999'999);
    for (int i = 0; i < 300; ++i) {
        d.imposto = valores(gerador) * 100;
        d.retido = std::min(d.imposto, valores(gerador) / 50 * 100);
        d.multa = valores(gerador) / 10 * 100;
        d.juros = valores(gerador) / 20 * 100;
        d.total = d.imposto - d.retido + d.multa + d.juros;
        const Avulso t(d);
        EXPECT_EQ(centavos(t.caixa(1, 12)) + centavos(t.caixa(1, 14)) + centavos(t.caixa(1, 16)),
                  centavos(t.caixa(1, 18)))
            << t.caixa(1, 12).toStdString();
        EXPECT_EQ(centavos(t.caixa(1, 12)) * 100, d.principal());
        if (d.imposto > 0 && d.multa > 0 && d.juros > 0) {
            const Continuo k(d);
            EXPECT_EQ(centavos(k.valor(12)) + centavos(k.valor(14)) + centavos(k.valor(16)), centavos(k.valor(18)));
            const A4 f(d);
            EXPECT_EQ(centavos(f.em(1, 738, 255)) + centavos(f.em(1, 739, 289)) + centavos(f.em(1, 738, 323)),
                      centavos(f.em(1, 738, 357)));
        }
    }
}

// No fine or interest: 0,00 on the plain slip, nothing on the continuous and
// the A4 forms. A total of 0 leaves box 10 empty everywhere.
TEST(DarfSlip, ZeroAmountsShowAsTheFormsWant)
{
    DadosDarf d = federal();
    d.multa = 0;
    d.juros = 0;
    d.total = d.principal();
    const Avulso b(d);
    const Continuo c(d);
    const A4 a(d);
    EXPECT_EQ(b.caixa(1, 14), QStringLiteral("0,00"));
    EXPECT_EQ(b.caixa(2, 16), QStringLiteral("0,00"));
    EXPECT_EQ(c.valor(14), QString());
    EXPECT_EQ(c.valor(16), QString());
    EXPECT_TRUE(a.em(1, 739, 289).isNull());
    EXPECT_TRUE(a.em(2, 738, 323).isNull());
    EXPECT_EQ(a.em(1, 738, 357), QStringLiteral("1200"));

    d.imposto = 0;
    d.retido = 0;
    d.total = 0;
    const Avulso b0(d);
    const Continuo c0(d);
    const A4 a0(d);
    EXPECT_EQ(b0.caixa(1, 18), QString());
    EXPECT_EQ(b0.caixa(1, 12), QString());
    EXPECT_EQ(b0.linha(1, 18).size(), 132);
    EXPECT_EQ(c0.valor(18), QString());
    EXPECT_TRUE(a0.em(1, 738, 357).isNull());
    EXPECT_TRUE(a0.em(2, 738, 357).isNull());
}

// An empty reference leaves box 05 empty; the code's description still fills
// the left part of line 8.
TEST(DarfSlip, AnEmptyReferenceLeavesBoxFiveEmpty)
{
    DadosDarf d = federal();
    d.referencia.clear();
    const Avulso b(d);
    const A4 a(d);
    EXPECT_EQ(b.caixa(1, 8), QString());
    EXPECT_TRUE(b.linha(1, 8).startsWith(QStringLiteral("| IRPJ - LUCRO PRESUMIDO    ")));
    EXPECT_TRUE(b.linha(2, 8).contains(QStringLiteral("| 05 Numero de Referencia               |")));
    EXPECT_TRUE(a.em(1, 738, 188).isNull());
    EXPECT_EQ(Continuo(d).job.lineText(1, 7), QString());
}

// The Simples title stands on line 8 only with an accumulated revenue above 0.
TEST(DarfSlip, ASimplesSlipWithoutAccumulatedRevenueHasNoTitle)
{
    for (const char *acumulado : {"", "0,00", "  1.234.567,89"}) {
        DadosDarf d = simples();
        d.acumulado = QLatin1String(acumulado);
        const bool com = QLatin1String(acumulado).size() > 4;
        const Avulso b(d);
        EXPECT_EQ(b.linha(1, 8).contains(QStringLiteral("D A R F  -  S I M P L E S")), com) << acumulado;
        EXPECT_EQ(b.caixa(1, 8), com ? QStringLiteral("1.234.567,89") : QString()) << acumulado;
        EXPECT_EQ(Continuo(d).valor(7), com ? QStringLiteral("1.234.567,89") : QString()) << acumulado;
    }
}

// One rate above 0 stands alone; both are joined by " / " on the text
// forms and "/" on the A4 form.
TEST(DarfSlip, TheRatesOfTheSimplesSlip)
{
    const struct
    {
        const char *com, *ser, *avulso, *continuo, *a4;
    } casos[] = {{" 4,00", " 6,00", "4,00 /  6,00", " 4,00 /  6,00", "4,00/ 6,00"},
                 {" 4,00", " 0,00", "4,00", " 4,00", "4,00"},
                 {"0,00", "12,50", "12,50", "12,50", "12,50"}};
    for (const auto &c : casos) {
        DadosDarf d = simples();
        d.aliquotaCom = QLatin1String(c.com);
        d.aliquotaSer = QLatin1String(c.ser);
        EXPECT_EQ(Avulso(d).caixa(1, 10), QLatin1String(c.avulso));
        EXPECT_EQ(Continuo(d).job.lineText(1, 9).mid(84), QLatin1String(c.continuo));
        EXPECT_EQ(A4(d).em(1, 670, 222), QLatin1String(c.a4));
    }
}

// A name of 68 characters with its phones is cut where the frame begins.
TEST(DarfSlip, ALongNameWithItsPhonesIsCutAtTheFrame)
{
    DadosDarf d = federal();
    d.razaoSocial = QString(68, QLatin1Char('N'));
    const Avulso b(d);
    EXPECT_EQ(b.linha(1, 11), QStringLiteral("| ") + QString(67, QLatin1Char('N'))
                                  + QStringLiteral(" |---------------------------------------|--------------------|"));
}

// The A4 form: both copies at their positions, the arms picture, the rules,
// the cut line; and the PDF.
TEST(DarfSlip, TheA4FormPlacesBothCopiesAndMakesAPdf)
{
    QImage armas(116, 91, QImage::Format_RGB32);
    armas.fill(Qt::green);
    const A4 f(federal(), armas);
    const A4 s(simples(), armas);
    for (int copia = 1; copia <= 2; ++copia) {
        const struct
        {
            double x, y;
            const char *federal, *simples;
        } textos[] = {
            {188, 86, "MINISTÉRIO DA FAZENDA", "MINISTÉRIO DA FAZENDA"},
            {189, 117, "Documento de Arrecadação de Receitas Federais", "Documento de Arrecadação do Sistema Integrado"},
            {189, 128, nullptr, "de Pagamento de Impostos e  Contribuições das"},
            {188, 157, "D A R F", "D A R F  -  S I M P L E S"},
            {426, 189, "05 Número de Referência", "05 Valor da Receita Bruta Acumulada"},
            {426, 223, "06 Data de Vencimento", "06 Percentual"},
            {654, 87, "31/03/2024", "31/03/2024"},
            {634, 120, "12.345.678/0001-95", "10.000.000/0001-10"},
            {674, 154, "2089", "6106"},
            {738, 188, "REF-2024/03", "1.234.567,89"},
            {670, 222, "30/04/2024", "4,00/ 6,00"},
            {738, 255, "1200", "500"},
            {739, 289, "240", nullptr},
            {738, 323, "12,34", nullptr},
            {738, 357, "1452,34", "500"},
            {75, 204, "COMERCIAL VINTE LTDA", "SILVA & FILHOS COMÉRCIO"},
            {76, 227, "(27) 3333-4444", "3322-1100"},
            {82, 388, nullptr, "Vencimento: 20/04/2024"},
            {81, 403, "BC VENDA: 30.864,00       BC SERVIÇO: 0,00", "BC VENDA: 10.000,00       BC SERVIÇO: 2.500,00"},
            {81, 419, "PAGAR NO BANCO", nullptr},
            {426, 388, "11 Autenticação Bancária (Somente nas 1ª e 2ª vias)",
             "11 Autenticação Bancária (Somente nas 1ª e 2ª vias)"},
        };
        for (const auto &t : textos) {
            EXPECT_EQ(f.em(copia, t.x, t.y), t.federal ? QString::fromUtf8(t.federal) : QString())
                << copia << " " << t.x << "," << t.y;
            EXPECT_EQ(s.em(copia, t.x, t.y), t.simples ? QString::fromUtf8(t.simples) : QString())
                << copia << " " << t.x << "," << t.y;
        }
    }
    const QString cut = f.em(1, 57, 559);
    EXPECT_EQ(cut, linhaDeCorte(103));
    int imagens = 0, linhas = 0;
    for (const kx::report::ReportElement &e : f.doc.page(1).elements) {
        if (e.kind == kx::report::ReportElement::Image) {
            ++imagens;
            EXPECT_TRUE(e.rect == QRectF(64, 83, 116, 91) || e.rect == QRectF(64, 650, 116, 91));
        }
        if (e.kind == kx::report::ReportElement::Line)
            ++linhas;
        if (e.kind == kx::report::ReportElement::Text && e.text == QLatin1String("1200")) {
            EXPECT_TRUE(e.font.bold);
            EXPECT_EQ(e.align, kx::report::TextAlign::Right);
        }
    }
    EXPECT_EQ(imagens, 2);
    EXPECT_EQ(linhas, 2 * 15);
    EXPECT_EQ(f.doc.pageCount(), 1);

    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("DARF.PDF"));
    f.doc.savePdf(pdf);
    EXPECT_TRUE(arquivo(pdf).startsWith("%PDF"));
    EXPECT_FALSE(QImage((kx::test::sourceDir() + QStringLiteral("/taxes/files/Armas.png"))).isNull());
}

namespace {

// The DARF form of the working company (7, presumed profit) with the boxes
// filled as a calculation leaves them; the e-mail form records its file.
class DarfImpressao : public DarfTest
{
protected:
    void SetUp() override
    {
        DarfTest::SetUp();
        exec(QStringLiteral("update O_EMPRESA set CPF_CNPJ = '07.000.000/0001-07', TELEFONES = '(27) 3200-0000' "
                            "where COD_EMP = :p0"),
             {Company});
        codigo("6107", "SIMPLES NACIONAL", 20, "P");
        kx::ui::ModuleRegistry::registra(QStringLiteral("TFrmEmail"),
                                         [this](QWidget *, int, const QVariantMap &valores) {
                                             anexos << valores.value(QStringLiteral("anexos")).toStringList();
                                         });
        anterior = kx::print::setTextPreviewHandler([this](const kx::print::TextPrintJob &job) {
            impressos << job.plainText();
            paginas << job.linesPerPage();
        });
    }

    void TearDown() override
    {
        kx::print::setTextPreviewHandler(anterior);
        kx::ui::ModuleRegistry::limpa();
        DarfTest::TearDown();
    }

    void prepara(TRF_DARF *f, const char *codigoDarf, int tipo)
    {
        const QList<QRadioButton *> botoes = f->RadioGroup2->findChildren<QRadioButton *>();
        ASSERT_GT(botoes.size(), kx::taxes::Presumido);
        QTest::mouseClick(botoes.at(kx::taxes::Presumido), Qt::LeftButton);
        ASSERT_TRUE(f->protocolo.IBQuery1->locate(QStringLiteral("COD_EMP"), Company));
        ASSERT_TRUE(dm->TS_CRDarf->locate(QStringLiteral("COD_DARF"), QLatin1String(codigoDarf)));
        f->cp->setValue(QStringLiteral("03/2024"));
        f->edtDepo->setValue(reais(1000));
        f->edtVira->setValue(reais(100));
        f->edtTotal->setValue(reais(900));
        f->edtVenc->setValue(QStringLiteral("30/04/2024"));
        f->edtRef->setText(QStringLiteral("123"));
        const QList<QRadioButton *> tipos = f->rdTipoi->findChildren<QRadioButton *>();
        ASSERT_EQ(tipos.size(), 3);
        QTest::mouseClick(tipos.at(tipo), Qt::LeftButton);
    }

    QStringList anexos;
    QStringList impressos;
    QList<int> paginas;
    kx::print::TextPreviewHandler anterior;
};

} // namespace

// A code starting with 6107 is issued on the portal only: the notice, and
// nothing is printed.
TEST_F(DarfImpressao, TheSimplesNacionalCodeShowsTheNoticeAndPrintsNothing)
{
    dialogos.mostra<TRF_DARF>(0, [&](TRF_DARF *f) {
        prepara(f, "6107", 1);
        EXPECT_TRUE(f->BitBtn3->isEnabled());
        dialogos.answer(kx::ui::Button::Ok);
        QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
    });
    const auto &shown = dialogos.shown();
    ASSERT_GE(shown.size(), 2);
    EXPECT_EQ(shown[1].messageKind, kx::ui::MessageKind::Information);
    EXPECT_EQ(shown[1].text, QStringLiteral("IMPORTANTE !!\nO DARF SIMPLES NACIONAL só poderá ser emitido pelo site "
                                            "https://www8.receita.fazenda.gov.br/SimplesNacional/"));
    EXPECT_TRUE(impressos.isEmpty());
    EXPECT_FALSE(QFile::exists(kx::sys::programFile(QStringLiteral("Editor.txt"))));
}

// "Avulso": the plain slip goes to the preview and to Editor.txt; with
// "Enviar p/ E-mail ?" the file chosen gets a copy of it and goes to the
// e-mail form, and the box is cleared.
TEST_F(DarfImpressao, ThePlainSlipIsSavedToEditorTxtAndSentByEmail)
{
    QTemporaryDir pasta;
    const QString destino = pasta.filePath(QStringLiteral("darf-marco"));
    DadosDarf lidos;
    dialogos.mostra<TRF_DARF>(0, [&](TRF_DARF *f) {
        prepara(f, "2089", 1);
        f->cbEnvia->setChecked(true);
        dialogos.file(destino);
        QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
        lidos = f->dadosDoDarf();
        EXPECT_FALSE(f->cbEnvia->isChecked());
        EXPECT_TRUE(f->DBGrid1->hasFocus());
    });
    EXPECT_EQ(lidos.principal(), reais(900));
    EXPECT_EQ(lidos.codDarf, QStringLiteral("2089"));
    EXPECT_EQ(lidos.descricao, QStringLiteral("IRPJ"));
    EXPECT_EQ(lidos.cpfCnpj, QStringLiteral("07.000.000/0001-07"));
    EXPECT_FALSE(lidos.simples);
    kx::print::TextPrintJob esperado;
    imprimeDarfAvulso(esperado, lidos);
    const QByteArray editor = arquivo(kx::sys::programFile(QStringLiteral("Editor.txt")));
    EXPECT_EQ(editor.toStdString(), esperado.plainTextBytes().toStdString());
    EXPECT_EQ(arquivo(destino), editor);
    ASSERT_EQ(impressos.size(), 1);
    EXPECT_EQ(paginas, QList<int>{66});
    EXPECT_TRUE(impressos[0].contains(QStringLiteral("| 07 Valor do Principal                 |             900,00 |")));
    EXPECT_EQ(anexos, QStringList{destino});
    const auto &shown = dialogos.shown();
    ASSERT_GE(shown.size(), 2);
    EXPECT_EQ(shown[1].kind, kx::ui::ScriptedDialogService::Kind::SaveFile);
    EXPECT_EQ(shown[1].value, QDir(QDir::homePath()).filePath(QStringLiteral("DARF.TXT")));
}

// "Avulso c/Logo": the A4 preview; the PDF is saved under the name chosen,
// ".PDF" added unless it ends so in any case; a cancelled dialog sends
// nothing and keeps the box checked.
TEST_F(DarfImpressao, TheA4SlipGoesToPdfUnderTheChosenName)
{
    QTemporaryDir pasta;
    const struct
    {
        const char *escolhido, *gravado;
    } casos[] = {{"x.pdf", "x.pdf"}, {"x", "x.PDF"}, {"", nullptr}};
    for (const auto &c : casos) {
        anexos.clear();
        const QString escolhido = *c.escolhido ? pasta.filePath(QLatin1String(c.escolhido)) : QString();
        bool marcado = false;
        dialogos.mostra<TRF_DARF>(0, [&](TRF_DARF *f) {
            prepara(f, "2089", 2);
            f->cbEnvia->setChecked(true);
            dialogos.preview();
            dialogos.file(escolhido);
            QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
            marcado = f->cbEnvia->isChecked();
        });
        EXPECT_TRUE(impressos.isEmpty());
        if (!c.gravado) {
            EXPECT_TRUE(anexos.isEmpty());
            EXPECT_TRUE(marcado);
            continue;
        }
        const QString gravado = pasta.filePath(QLatin1String(c.gravado));
        EXPECT_EQ(anexos, QStringList{gravado}) << c.escolhido;
        EXPECT_TRUE(arquivo(gravado).startsWith("%PDF")) << c.escolhido;
        EXPECT_FALSE(marcado);
    }
    EXPECT_FALSE(QFile::exists(pasta.filePath(QStringLiteral("x.pdf.PDF"))));
}

// "Contínuo": the continuous form, one page of 24 lines, no file offered
// even when the e-mail box is checked.
TEST_F(DarfImpressao, TheContinuousFormPrintsWithoutAFile)
{
    dialogos.mostra<TRF_DARF>(0, [&](TRF_DARF *f) {
        prepara(f, "2089", 0);
        f->cbEnvia->setChecked(true);
        QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
        EXPECT_TRUE(f->cbEnvia->isChecked());
    });
    ASSERT_EQ(impressos.size(), 1);
    EXPECT_EQ(paginas, QList<int>{24});
    const QStringList linhas = impressos[0].split(QStringLiteral("\r\n"));
    EXPECT_EQ(linhas.value(11).mid(75).trimmed(), QStringLiteral("900,00"));
    EXPECT_EQ(linhas.value(0).mid(82), QStringLiteral("31/03/2024"));
    EXPECT_TRUE(anexos.isEmpty());
}

// "Faturamento Anual" asks the annual revenue form for the company's summary
// from 1 January to the end of the DARF's month, without a window.
TEST_F(DarfImpressao, TheAnnualRevenueLinkRunsTheSummaryUpToTheDarfsMonth)
{
    QVariantMap pedido;
    int tag = -1;
    kx::ui::ModuleRegistry::registra(QStringLiteral("TRF_FATANO"), [&](QWidget *, int t, const QVariantMap &valores) {
        tag = t;
        pedido = valores;
    });
    dialogos.mostra<TRF_DARF>(0, [&](TRF_DARF *f) {
        prepara(f, "2089", 1);
        emit f->LabelRES->linkActivated(QStringLiteral("#"));
    });
    EXPECT_EQ(tag, 1);
    EXPECT_EQ(pedido.value(QStringLiteral("CodEmpServico")).toInt(), Company);
    EXPECT_EQ(pedido.value(QStringLiteral("PeriodoIni")).toDate(), QDate(2024, 1, 1));
    EXPECT_EQ(pedido.value(QStringLiteral("PeriodoFim")).toDate(), QDate(2024, 3, 31));
}
