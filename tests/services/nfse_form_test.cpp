#include "services/SU_XML.h"
#include "tests/support/TestPaths.h"

#include "servicos_fixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTimer>
#include <QPushButton>
#include <QLabel>
#include <QTest>

using kx::ui::Button;

namespace {

class FormXml : public ServicosTest
{
protected:
    // The form of the period ending 31/01/2025, acao run inside its event loop.
    void mostra(const std::function<void(TSS_XML *)> &acao)
    {
        dialogos.form(QStringLiteral("TSS_XML"), [&](QDialog *d) {
            auto *f = qobject_cast<TSS_XML *>(d);
            ASSERT_NE(f, nullptr);
            f->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(f));
            acao(f);
            if (f->isVisible())
                f->accept();
        });
        TSS_XML janela;
        janela.setProperty("edtDataf", QStringLiteral("31/01/2025"));
        janela.showModal();
    }

    static QString fixture(const char *nome)
    {
        return (kx::test::fixturesDir() + QStringLiteral("/services/nfse/")) + QLatin1String(nome);
    }
};

TEST_F(FormXml, PastaDoMesCopiaELancaPeloBotao)
{
    mostra([&](TSS_XML *f) {
        const QString pasta = QDir::cleanPath(QDir(program.path()).filePath(QStringLiteral("NFS_XML/00007/2025_01")));
        EXPECT_EQ(QDir::cleanPath(QDir::fromNativeSeparators(f->ldir2->text())), pasta);
        EXPECT_TRUE(QDir(pasta).exists());
        EXPECT_TRUE(f->SpeedButton2->isVisible());
        EXPECT_TRUE(f->btnLan_PMS->isVisible());
        EXPECT_FALSE(f->btnLan_Sai->isVisible());
        EXPECT_FALSE(f->SpeedButton1->isVisible());

        dialogos.answer(Button::Ok);
        QTest::mouseClick(f->SpeedButton2, Qt::LeftButton);
        EXPECT_EQ(dialogos.shown().last().text, QStringLiteral("Nenhum arquivo adicinado"));

        dialogos.file(fixture("abrasf_duas.xml"));
        QTest::mouseClick(f->btnCop_Sai, Qt::LeftButton);
        ASSERT_EQ(f->FileListBox2->count(), 1);
        dialogos.answer(Button::Ok);
        QTest::mouseClick(f->SpeedButton2, Qt::LeftButton);
        EXPECT_EQ(dialogos.shown().last().text, QStringLiteral("abrasf_duas.xml: 2 nota(s) lançada(s), 0 já lançada(s), "
                                                               "0 recusada(s)."));
        EXPECT_EQ(conta(QStringLiteral("select count(*) from O_SERVICO where COD_EMP = :p0"), {Company}), 2);
        EXPECT_TRUE(f->MemoNota->toPlainText().contains(QStringLiteral("<Numero>102</Numero>")));

        // A second copy asks; No keeps the file there.
        dialogos.file(fixture("abrasf_duas.xml")).answer(Button::No);
        QTest::mouseClick(f->btnCop_Sai, Qt::LeftButton);
        EXPECT_EQ(dialogos.shown().last().text,
                  QStringLiteral("Já existe o arquivo na pasta de destino, deseja subscrever ? "));
        dialogos.answer(Button::Ok);
        QTest::mouseClick(f->btnLan_PMS, Qt::LeftButton); // another layout finds no note
        dialogos.answer(Button::Ok);
        QTest::mouseClick(f->SpeedButton2, Qt::LeftButton);
        EXPECT_EQ(f->Memo4->toPlainText(),
                  QStringLiteral("\n\n\n\nNFS    Data: 10/01/2025 Nota: 101\nNFS    Data: 20/01/2025 Nota: 102"));
        EXPECT_EQ(conta(QStringLiteral("select count(*) from O_SERVICO where COD_EMP = :p0"), {Company}), 2);
    });
}

// A run shows how many notes of how many it has done; its Cancelar stops it
// with nothing recorded.
TEST_F(FormXml, BarraDeProgressoECancelar)
{
    mostra([&](TSS_XML *f) {
        dialogos.file(fixture("abrasf_duas.xml"));
        QTest::mouseClick(f->btnCop_Sai, Qt::LeftButton);
        ASSERT_EQ(f->FileListBox2->count(), 1);
        EXPECT_FALSE(f->btnCancela->isVisible());

        QTimer::singleShot(0, f, [f] {
            EXPECT_TRUE(f->btnCancela->isVisible());
            EXPECT_FALSE(f->btnFec->isEnabled());
            QTest::mouseClick(f->btnCancela, Qt::LeftButton);
        });
        dialogos.answer(Button::Ok);
        QTest::mouseClick(f->SpeedButton2, Qt::LeftButton);
        EXPECT_EQ(dialogos.shown().last().text, QStringLiteral("Importação cancelada; nenhuma nota foi lançada."));
        EXPECT_EQ(conta(QStringLiteral("select count(*) from O_SERVICO where COD_EMP = :p0"), {Company}), 0);
        EXPECT_TRUE(f->btnFec->isEnabled());

        dialogos.answer(Button::Ok);
        QTest::mouseClick(f->SpeedButton2, Qt::LeftButton);
        EXPECT_EQ(f->pbNotas->maximum(), 2);
        EXPECT_EQ(f->pbNotas->value(), 2);
        EXPECT_EQ(f->lblNotas->text(), QStringLiteral("Nota 2 de 2"));
        EXPECT_FALSE(f->btnCancela->isVisible());
        EXPECT_EQ(conta(QStringLiteral("select count(*) from O_SERVICO where COD_EMP = :p0"), {Company}), 2);
    });
}

} // namespace
