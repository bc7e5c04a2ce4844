// The forms of the books over the fiscal form: each opens modally from its
// menu item with the fiscal period, prints its copies numbered from the
// first page typed, and refuses a period that is no date; the request draft
// is saved as a PDF.

#include "common/Win1252.h"
#include "fiscal/FR_Ciap.h"
#include "fiscal/FR_LivrosFiscais.h"
#include "platform/ui/ModuleRegistry.h"
#include "tests/fiscal/dief_fixture.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

using kx::ui::Button;

class LivrosForm : public LivrosFiscaisTest
{
protected:
    void SetUp() override
    {
        LivrosFiscaisTest::SetUp();
        kx::sys::setProgramFolder(program.path() + QLatin1Char('/'));
        kx::ui::ModuleRegistry::limpa();
        kx::fiscal::registraFiscal();
        situacao("1700", "TR");
        periodo("01/03/2024", "31/03/2024");
    }
    void TearDown() override
    {
        kx::ui::ModuleRegistry::limpa();
        LivrosFiscaisTest::TearDown();
    }
    QString editor()
    {
        QFile f(program.filePath(QStringLiteral("Editor.txt")));
        return f.open(QIODevice::ReadOnly) ? kx::win1252::decode(f.readAll()) : QString();
    }
    QTemporaryDir program;
};

TEST_F(LivrosForm, MenuItemsOpenTheirFormsModallyAndFreeThem)
{
    struct Caso
    {
        const char *item, *classe;
        int tag;
    };
    for (const Caso &c : {Caso{"Livro de Entradas", "TFR_Entrada", 0}, Caso{"Livro de Saídas", "TFR_Saida", 0},
                          Caso{"Livro Registro de Apuração de IPI", "TFR_IPIPI", 3}}) {
        SCOPED_TRACE(c.item);
        QAction *acao = nullptr;
        for (QAction *a : fiscal->menuRelatorios->actions())
            if (a->text() == QString::fromUtf8(c.item))
                acao = a;
        ASSERT_NE(acao, nullptr);
        QPointer<QDialog> aberto;
        dialogos.form(c.classe, [&](QDialog *d) {
            aberto = d;
            auto *f = qobject_cast<FormLivroFiscal *>(d);
            ASSERT_NE(f, nullptr);
            EXPECT_TRUE(f->isModal());
            EXPECT_EQ(f->Tag(), c.tag);
            EXPECT_EQ(f->edtDatai->text(), "01/03/2024");
            EXPECT_EQ(f->edtDataf->text(), "31/03/2024");
            f->btnFechar->click();
        });
        acao->trigger();
        EXPECT_EQ(dialogos.pending(), 0);
        EXPECT_TRUE(aberto.isNull());
    }
}

// Two copies of a book of two pages from page 5: 5, 6, 5, 6.
TEST_F(LivrosForm, CopiesRepeatThePageNumbersFromTheFirstPage)
{
    for (int n = 1; n <= 80; ++n)
        linha(true, documento(true, {2024, 3, 1 + n % 28}, "NF", "1", QByteArray::number(n).constData(), 10),
              "1700", "1.102", 10, 17, 1.7);
    dialogos.mostra<TFR_Entrada>(
        0,
        [](TFR_Entrada *f) {
            f->edtPagina->setText("5");
            f->edtVias->setText("2");
            QTest::mouseClick(f->btnVisualizar, Qt::LeftButton);
        },
        [](kx::ui::ScriptedDialogService &s) { s.preview(); });
    QStringList folhas;
    const QRegularExpression folha("FOLHA: (\\d{4})");
    for (auto it = folha.globalMatch(editor()); it.hasNext();)
        folhas << it.next().captured(1);
    EXPECT_EQ(folhas, (QStringList{"0005", "0006", "0005", "0006"}));
    EXPECT_TRUE(editor().contains("REGISTRO DE ENTRADAS - MODELO 1-A"));
}

TEST_F(LivrosForm, IpiRegisterStartsFromTheBalanceTyped)
{
    chave("MIPI", "S");
    const int s = documento(false, {2024, 3, 8}, "NF", "1", "150", 1650, {{"BCIPI", 1500.0}, {"IDIPI", 150.0}});
    linha(false, s, "1700", "5.101", 1650, 17, 280.5);
    dialogos.mostra<TFR_IPIPI>(
        3,
        [](TFR_IPIPI *f) {
            f->edtSaldo->setText("200,00");
            QTest::mouseClick(f->btnVisualizar, Qt::LeftButton);
        },
        [](kx::ui::ScriptedDialogService &s) { s.preview(); });
    const QStringList linhas = editor().split("\r\n");
    const auto valor = [&linhas](const QString &inicio) {
        for (const QString &l : linhas)
            if (l.startsWith(inicio))
                return l.split(' ', Qt::SkipEmptyParts).last();
        return QString();
    };
    // 150,00 debited less 200,00 brought: 50,00 carried on.
    EXPECT_EQ(valor("DEBITOS"), "150,00");
    EXPECT_EQ(valor("SALDO CREDOR DO PERIODO ANTERIOR"), "200,00");
    EXPECT_EQ(valor("SALDO DEVEDOR"), "0,00");
    EXPECT_EQ(valor("SALDO CREDOR A TRANSPORTAR"), "50,00");
}

TEST_F(LivrosForm, PeriodThatIsNoDateIsRefused)
{
    dialogos.mostra<TFR_Saida>(
        0,
        [](TFR_Saida *f) {
            f->edtDatai->setText("31/02/2024");
            EXPECT_FALSE(f->imprime(true));
        },
        {Button::Ok});
    EXPECT_EQ(dialogos.shown().last().messageKind, kx::ui::MessageKind::Error);
    EXPECT_FALSE(QFile::exists(program.filePath(QStringLiteral("Editor.txt"))));
}

TEST_F(LivrosForm, CiapMenuItemsOpenTheirFormsModallyAndFreeThem)
{
    struct Caso
    {
        const char *item, *classe;
        QString datai, dataf;
    };
    for (const Caso &c : {Caso{"CIAP - Modelo C", "TFR_Ciap_ModC", "01/03/2024", "31/03/2024"},
                          Caso{"CIAP - Modelo D", "TFR_Ciap_ModD", "01/03/2024", "31/03/2024"},
                          Caso{"Lista dos Bens Cadastrados - CIAP", "TFR_LisBensCiap", "01/03/2024", "31/03/2024"},
                          Caso{"Resumo Mensal dos Créditos - CIAP", "TFR_ResMesCiap", "01/01/2024", "31/12/2024"},
                          Caso{"Modelo de Pedido de Uso de Sistema Eletrônico - PED", "TFR_PedUsoSE", {}, {}}}) {
        SCOPED_TRACE(c.item);
        QAction *acao = nullptr;
        for (QAction *a : fiscal->menuRelatorios->actions())
            if (a->text() == QString::fromUtf8(c.item))
                acao = a;
        ASSERT_NE(acao, nullptr);
        if (c.datai.isEmpty())
            dialogos.answer(Button::Ok); // the warning that this is a draft
        QPointer<QDialog> aberto;
        dialogos.form(c.classe, [&](QDialog *d) {
            aberto = d;
            EXPECT_TRUE(d->isModal());
            if (auto *f = qobject_cast<FormLivroFiscal *>(d)) {
                EXPECT_EQ(f->edtDatai->text(), c.datai);
                EXPECT_EQ(f->edtDataf->text(), c.dataf);
                f->btnFechar->click();
            } else {
                auto *ped = qobject_cast<TFR_PedUsoSE *>(d);
                ASSERT_NE(ped, nullptr);
                ped->btnFechar->click();
            }
        });
        acao->trigger();
        EXPECT_EQ(dialogos.pending(), 0);
        EXPECT_TRUE(aberto.isNull());
    }
}

TEST_F(LivrosForm, RequestDraftIsSavedAsPdf)
{
    exec("update O_EMPRESA set RAZAO_SOCIAL = 'BOA SAFRA LTDA', CPF_CNPJ = '12.345.678/0001-95', "
         "INSCRICAO_ESTADUAL = '110.042.490.114' where COD_EMP = :p0",
         {Company});
    dm->OS_Empresas->refresh();
    QTemporaryDir dir;
    const QString destino = dir.filePath("pedido.pdf");
    dialogos.mostra<TFR_PedUsoSE>(
        0, [](TFR_PedUsoSE *f) { QTest::mouseClick(f->btnPdf, Qt::LeftButton); },
        [&](kx::ui::ScriptedDialogService &s) { s.file(destino); });
    QProcess p;
    p.start("pdftotext", {"-enc", "UTF-8", destino, "-"});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString texto = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(texto.contains("BOA SAFRA LTDA"));
    EXPECT_TRUE(texto.contains("12.345.678/0001-95"));
}
