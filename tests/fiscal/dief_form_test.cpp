// The assessment form over the open fiscal form: showing it assesses the
// period, a manual line left recomputes the totals, closing keeps the
// expenses and the register's page, and the state's program is looked for
// where the installation says.

#include "fiscal/FQ_DIEF.h"
#include "platform/sys/Process.h"
#include "platform/ui/CurrencyEdit.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "tests/fiscal/fiscal_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

class DiefForm : public FiscalTest
{
protected:
    void SetUp() override
    {
        FiscalTest::SetUp();
        exec("insert into T_SITR (COD_SITR, DESCRICAO, OP) values ('1700', 'TRIBUTADA', 'TR')");
        exec("insert into T_CRICMS (COD_RICMS, DESCRICAO) values ('121-0', 'ICMS NORMAL')");
        exec("insert into T_CRICMS (COD_RICMS, DESCRICAO) values ('133-3', 'ICMS ESTIMATIVA')");
        exec("insert into T_CRICMS (COD_RICMS, DESCRICAO) values ('138-4', 'ICMS IPI')");
        exec("update O_EMPRESA set MMEPES = 'N', MISS = 'N', COD_TRIB = 'Y' where COD_EMP = :p0", {Company});
        dm->OS_Empresas->refresh();
        fiscal = std::make_unique<TFF_FISCAL>();
        fiscal->setTag(1);
        fiscal->edtDatai->setText("01/03/2024");
        fiscal->edtDataf->setText("31/03/2024");
    }

    void TearDown() override
    {
        fiscal.reset();
        FiscalTest::TearDown();
    }

    std::unique_ptr<TFF_FISCAL> fiscal;
};

TEST_F(DiefForm, ShowingAssessesThePeriodAndClosingKeepsExpensesAndPage)
{
    exec("insert into F_RAP (COD_EMP, PERIODOI, PERIODOF, SCRED, PAGA) values (:p0, '2024-02-01', '2024-02-29', 0, 21)",
         {Company});
    exec("insert into O_ACM_MES (COD_EMP, DATAA, AGUA) values (:p0, '2024-02-29', 40)", {Company});
    const int s = documento(false, QDate(2024, 3, 5), "77", 1000.0);
    exec("update F_SAIDA_SITR set ICM = 170 where ID_SAIDA = :p0", {s});
    const int e = documento(true, QDate(2024, 3, 6), "55", 200.0);
    exec("update F_ENTRADA_SITR set CF = '5.102' where ID_ENTRADA = :p0", {e});

    mostra<TFR_DIEF>(1, [&](TFR_DIEF *f) {
        EXPECT_EQ(f->edtNPP->text(), "21");
        EXPECT_EQ(f->Memo1->toPlainText(), "Existe CFOP lançado errado no Livro de Entradas DATA: 06/03/2024    NF: 55");
        EXPECT_EQ(f->edtVenc[0]->value(), "02/04/2024");
        EXPECT_DOUBLE_EQ(f->edtValor[0]->amount(), 170.0);
        EXPECT_TRUE(f->GroupBox5->isVisible());
        EXPECT_FALSE(f->GroupBox4->isVisible());
        EXPECT_EQ(f->RadioGroup1->itemIndex(), 0);
        EXPECT_EQ(dm->TS_CRIcms->value("COD_RICMS").toString(), "121-0");
        EXPECT_DOUBLE_EQ(f->edtAgua->amount(), 40.0);
        EXPECT_EQ(f->campo("IREC")->text(), "170,00");

        // A deduction typed and left: the totals follow.
        kx::ui::DataEdit *deducao = f->campo("SALDO_VDED1");
        deducao->setFocus();
        QTest::keyClicks(deducao, "20");
        f->campo("SALDO_DDED1")->setFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(f->campo("IREC")->text(), "150,00");
        f->contadorPaginas = 24;
        f->BitBtn2->click();
    });
    onlyCommitted();
    EXPECT_EQ(scalar("select PAGA from F_RAP where COD_EMP = :p0 and PERIODOI = '2024-03-01'", {Company}).toInt(), 24);
    EXPECT_DOUBLE_EQ(scalar("select IREC from F_RAP where COD_EMP = :p0 and PERIODOI = '2024-03-01'", {Company}).toDouble(),
                     150.0);
    EXPECT_DOUBLE_EQ(scalar("select AGUA from O_ACM_MES where COD_EMP = :p0 and DATAA = '2024-03-31'", {Company}).toDouble(),
                     40.0);
}

TEST_F(DiefForm, EstimateModeShowsItsPanelAndItsRevenueCode)
{
    exec("update O_EMPRESA set MMEPES = 'S' where COD_EMP = :p0", {Company});
    dm->OS_Empresas->refresh();
    mostra<TFR_DIEF>(2, [&](TFR_DIEF *f) {
        EXPECT_FALSE(f->GroupBox5->isVisible());
        EXPECT_TRUE(f->GroupBox4->isVisible());
        EXPECT_EQ(f->RadioGroup1->itemIndex(), 1);
        EXPECT_EQ(dm->TS_CRIcms->value("COD_RICMS").toString(), "133-3");
        // The month's indices hold no VRTE: nothing estimated, no slip.
        EXPECT_EQ(f->edtFamv->text(), "   0,00");
        EXPECT_TRUE(f->edtVenc[0]->isBlank());
    });
}

TEST_F(DiefForm, StateProgramOnlyFromTheConfiguredFolders)
{
    QStringList rodados;
    kx::sys::setProgramRunner([&](const QString &p, const QStringList &, const QString &pasta) {
        rodados << QFileInfo(p).fileName() + "@" + QFileInfo(pasta).fileName();
        return kx::sys::RunResult{true, 0, false};
    });
    const auto clica = [&](const QList<kx::ui::Button> &respostas = {}) {
        dialogos.mostra<TFR_DIEF>(1, [](TFR_DIEF *f) { f->BitBtn7->click(); }, respostas);
    };
    clica({kx::ui::Button::Ok});
    EXPECT_TRUE(rodados.isEmpty());
    ASSERT_FALSE(dialogos.shown().isEmpty());
    EXPECT_EQ(dialogos.shown().last().messageKind, kx::ui::MessageKind::Error);
    EXPECT_EQ(dialogos.shown().last().text,
              QString("Não Existe o Programa DIEF instalado neste Computador,\r\nInstale e Retorne"));

    QDir(program.path()).mkpath("sefaz/dief");
    QFile ini(QDir(program.path()).filePath("kordex.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Programas]\nPasta1=sefaz/dief\n");
    ini.close();
    QFile exe(QDir(program.path()).filePath("sefaz/dief/dief.exe"));
    ASSERT_TRUE(exe.open(QIODevice::WriteOnly));
    exe.close();
    clica();
    kx::sys::setProgramRunner({});
    EXPECT_EQ(rodados, QStringList({"dief.exe@dief"}));
}

TEST_F(DiefForm, RegisteredForTheFiscalMenu)
{
    kx::ui::ModuleRegistry::limpa();
    kx::fiscal::registraFiscal();
    EXPECT_TRUE(kx::ui::ModuleRegistry::registrado("TFR_DIEF"));
}
