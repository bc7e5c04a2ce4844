// "Gera" on the assessment form: the load file and its summary from the
// period, the copy proposed in the last folder used.

#include "fiscal/FQ_DIEF.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/CurrencyEdit.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataControls.h"
#include "tests/fiscal/dief_fixture.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

class DiefGeracao : public FiscalTest
{
protected:
    void SetUp() override
    {
        FiscalTest::SetUp();
        kx::sys::setProgramFolder(programa.path());
        exec("insert into T_SITR (COD_SITR, DESCRICAO, OP) values ('1700', 'TRIBUTADA', 'TR')");
        exec("insert into T_SITR (COD_SITR, DESCRICAO, OP) values ('4000', 'ISENTA', 'IS')");
        exec("insert into T_CRICMS (COD_RICMS, DESCRICAO) values ('121-0', 'ICMS NORMAL')");
        exec("update O_EMPRESA set MMEPES = 'N', MISS = 'N', COD_TRIB = 'Y', INSCRICAO_ESTADUAL = '12.345.678-9' "
             "where COD_EMP = :p0",
             {Company});
        dm->OS_Empresas->refresh();
        fiscal = std::make_unique<TFF_FISCAL>();
        fiscal->setTag(1);
        fiscal->edtDatai->setText("01/03/2024");
        fiscal->edtDataf->setText("31/03/2024");
        const int e1 = documento(true, QDate(2024, 3, 4), "10", 300.0);
        exec("update F_ENTRADA_SITR set ICM = 36 where ID_ENTRADA = :p0", {e1});
        const int e2 = documento(true, QDate(2024, 3, 5), "11", 80.0);
        exec("update F_ENTRADA_SITR set CF = '1.152', ST = '4000' where ID_ENTRADA = :p0", {e2});
        const int s = documento(false, QDate(2024, 3, 6), "77", 1000.0);
        exec("update F_SAIDA_SITR set ICM = 170 where ID_SAIDA = :p0", {s});
    }

    void TearDown() override
    {
        fiscal.reset();
        FiscalTest::TearDown();
    }

    QTemporaryDir programa, destino;
    std::unique_ptr<TFF_FISCAL> fiscal;
};

TEST_F(DiefGeracao, GeraWritesTheFileAndTheSummaryAndCopiesIt)
{
    const QString copia = QDir(destino.path()).filePath("marco.txt");
    mostra<TFR_DIEF>(1, [&](TFR_DIEF *f) {
        EXPECT_FALSE(f->BitBtn1->isEnabled());
        EXPECT_EQ(f->Edit4->text(), "dief.txt");
        f->edtAgua->setAmount(12.5);
        dialogos.file(copia);
        f->btnGeraSin->click();
        EXPECT_TRUE(f->BitBtn1->isEnabled());
        // The next copy is proposed where the last one went.
        dialogos.file(QString());
        f->btnGeraSin->click();
    });
    QList<kx::ui::ScriptedDialogService::Shown> salvos;
    for (const auto &s : dialogos.shown())
        if (s.kind == kx::ui::ScriptedDialogService::Kind::SaveFile)
            salvos << s;
    ASSERT_EQ(salvos.size(), 2);
    EXPECT_TRUE(salvos.at(1).value.contains(QDir(destino.path()).filePath("dief.txt"))) << salvos.at(1).value.toStdString();

    const QByteArray arquivo = leArquivo(copia);
    EXPECT_EQ(arquivo, leArquivo(QDir(programa.path()).filePath("Editor.txt")));
    const QList<QByteArray> registros = arquivo.split('\n');
    ASSERT_EQ(registros.size(), 8);
    EXPECT_EQ(registros.at(1).mid(1, 9), "123456789");
    EXPECT_EQ(registros.at(1).mid(10, 6), "032024");
    EXPECT_EQ(registros.at(1).mid(17, 11), "00000017000"); // the period's debit
    EXPECT_EQ(registros.at(2).mid(1, 11), "00000001250");
    EXPECT_EQ(registros.at(4), "51100" "00000030000" "00000030000" "00000003600" "00000000000" "00000000000\r");
    EXPECT_EQ(registros.at(5), "51150" "00000008000" "00000000000" "00000000000" "00000008000" "00000000000\r");
    EXPECT_EQ(registros.at(6), "55100" "00000100000" "00000100000" "00000017000" "00000000000" "00000000000\r");
    EXPECT_EQ(registros.at(7), "D00007000070000000000");
    const QByteArray resumo = leArquivo(QDir(programa.path()).filePath("Editor3.txt"));
    EXPECT_TRUE(resumo.contains("   1.150  " "         80,00  " "          0,00")) << resumo.toStdString();
}

TEST_F(DiefGeracao, AnAmountThatDoesNotFitStopsWithItsName)
{
    exec("update F_SAIDA_SITR set ICM = 2000000000");
    mostra<TFR_DIEF>(1, [&](TFR_DIEF *f) {
        dialogos.answer(kx::ui::Button::Ok);
        f->btnGeraSin->click();
        EXPECT_FALSE(f->BitBtn1->isEnabled());
    });
    bool avisou = false;
    for (const auto &s : dialogos.shown())
        avisou |= s.text.contains("ICMS do grupo") || s.text.contains("Débito do Período");
    EXPECT_TRUE(avisou);
    EXPECT_FALSE(QFile::exists(QDir(programa.path()).filePath("Editor.txt")));
}

// The register printed from the form: its pages from the typed page, the
// next free page kept in the period's record when the form closes.
TEST_F(DiefGeracao, RegisterPrintLeavesTheNextPageForTheRecord)
{
    mostra<TFR_DIEF>(1, [&](TFR_DIEF *f) {
        f->edtNPP->setText("5");
        dialogos.preview();
        f->btnImprime->click();
        EXPECT_EQ(f->contadorPaginas, 8);
        // A copies field that is not a number prints nothing.
        f->edtQvias->setText("x");
        dialogos.answer(kx::ui::Button::Ok);
        f->btnImprime->click();
        EXPECT_EQ(f->contadorPaginas, 8);
    });
    const QByteArray texto = leArquivo(QDir(programa.path()).filePath("Editor.txt"));
    EXPECT_TRUE(texto.contains("|                 |  1.102  |            300,00 |")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Pagina: 0005"));
    EXPECT_TRUE(texto.contains("Pagina: 0007"));
    EXPECT_EQ(scalar("select PAGA from F_RAP where COD_EMP = :p0 and PERIODOI = '2024-03-01'", {Company}).toInt(), 8);
}

// "Impr Arq. Gerado" prints the summary the generation wrote.
TEST_F(DiefGeracao, SummaryPrintReadsTheGeneratedText)
{
    mostra<TFR_DIEF>(1, [&](TFR_DIEF *f) {
        dialogos.file(QString());
        f->btnGeraSin->click();
        ASSERT_TRUE(f->BitBtn1->isEnabled());
        dialogos.preview();
        f->BitBtn1->click();
        // Without the summary text the print stops with a message.
        QFile::remove(QDir(programa.path()).filePath("Editor3.txt"));
        dialogos.answer(kx::ui::Button::Ok);
        f->BitBtn1->click();
    });
    QStringList vistos;
    for (const auto &s : dialogos.shown())
        vistos << s.text.left(30);
    EXPECT_EQ(dialogos.shown().last().messageKind, kx::ui::MessageKind::Error) << vistos.join('|').toStdString();
    EXPECT_TRUE(dialogos.shown().last().text.contains("Editor3.txt"));
}

// The previous credit balance typed and left: the balances follow it both ways.
TEST_F(DiefGeracao, PreviousCreditBalanceRecomputesTheBalances)
{
    mostra<TFR_DIEF>(1, [&](TFR_DIEF *f) {
        kx::ui::DataEdit *scpa = f->campo("SCPA");
        const auto digita = [&](const char *texto) {
            scpa->setFocus();
            scpa->selectAll();
            QTest::keyClicks(scpa, texto);
            f->campo("CREDITO_DOC1")->setFocus();
            QCoreApplication::processEvents();
        };
        digita("200");
        EXPECT_EQ(f->campo("SDEV")->text(), "0,00");
        EXPECT_EQ(f->campo("IREC")->text(), "0,00");
        EXPECT_EQ(f->campo("SCRED")->text(), "66,00");
        digita("10");
        EXPECT_EQ(f->campo("SDEV")->text(), "124,00");
        EXPECT_EQ(f->campo("IREC")->text(), "124,00");
        EXPECT_EQ(f->campo("SCRED")->text(), "0,00");
    });
    EXPECT_DOUBLE_EQ(scalar("select SCRED from F_RAP where COD_EMP = :p0 and PERIODOI = '2024-03-01'", {Company}).toDouble(), 0);
    EXPECT_DOUBLE_EQ(scalar("select IREC from F_RAP where COD_EMP = :p0 and PERIODOI = '2024-03-01'", {Company}).toDouble(), 124);
}

// Enter moves on through the panel's edits; a description typed there is
// stored with the period's record.
TEST_F(DiefGeracao, EnterMovesOnAndTypedDescriptionsAreKept)
{
    mostra<TFR_DIEF>(1, [&](TFR_DIEF *f) {
        f->edtAgua->setFocus();
        QTest::keyClick(f->edtAgua, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), f->edtLuz);
        kx::ui::DataEdit *descricao = f->campo("DEBITO_DOD1");
        descricao->setFocus();
        QTest::keyClicks(descricao, "Diferencial de aliquota");
        QTest::keyClick(descricao, Qt::Key_Return);
        QTest::keyClicks(f->campo("DEBITO_VOD1"), "15");
        f->edtAgua->setFocus();
        QCoreApplication::processEvents();
        // A description alone, the panel left.
        f->campo("CREDITO_DOC1")->setFocus();
        QTest::keyClicks(f->campo("CREDITO_DOC1"), "Credito presumido");
        f->edtLuz->setFocus();
        QCoreApplication::processEvents();
    });
    EXPECT_EQ(scalar("select CREDITO_DOC1 from F_RAP where COD_EMP = :p0 and PERIODOI = '2024-03-01'", {Company})
                  .toString()
                  .trimmed(),
              "Credito presumido");
    EXPECT_EQ(scalar("select DEBITO_DOD1 from F_RAP where COD_EMP = :p0 and PERIODOI = '2024-03-01'", {Company})
                  .toString()
                  .trimmed(),
              "Diferencial de aliquota");
    EXPECT_DOUBLE_EQ(
        scalar("select TOTALD from F_RAP where COD_EMP = :p0 and PERIODOI = '2024-03-01'", {Company}).toDouble(), 185);
}
