#include "platform/sys/Process.h"
#include "platform/ui/CurrencyEdit.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/MaskedEdit.h"
#include "taxes/RU_DIRF.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/taxes/dirf_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

class DirfForm : public DirfTest
{
protected:
    void SetUp() override
    {
        DirfTest::SetUp();
        empresa(1, "12.345.678/0001-90", "EMPRESA TESTE LTDA");
        empresa(5, "55.555.555/0001-55", "PADARIA CINCO LTDA");
        empresa(6, "66.666.666/0001-66", "PADARIA SEIS LTDA");
        empregado({1, "00001", "ANA LIMA", "111.111.111-11", QDate(2023, 5, 10)});
        empregado({1, "00002", "BRUNO ALVES", "222.222.222-22", QDate(2022, 3, 1), QDate(2022, 6, 30)});
        empregado({5, "00001", "CARLA DIAS", "333.333.333-33", QDate(2020, 1, 1)});
        item("001", "SM", "S", "R", "SALARIO");
        item("IR1", "IR", "N", "D", "IRRF");
        linha(1, "00001", "001", 1234.56, 6);
        linha(1, "00001", "IR1", 10, 6);
        trabalhaEm(1);
    }

    void mostra(const std::function<void(TRF_DIRF *)> &acao, const QList<kx::ui::Button> &respostas = {})
    {
        dialogos.mostra<TRF_DIRF>(0, acao, respostas);
    }

    static void escolhe(kx::ui::RadioGroup *g, int item)
    {
        const auto botoes = g->findChildren<QRadioButton *>();
        ASSERT_GT(botoes.size(), item);
        QTest::mouseClick(botoes.at(item), Qt::LeftButton, {}, QPoint(6, botoes.at(item)->height() / 2));
    }

    // Types into a box and leaves it with Enter, as the user does.
    static void digita(QLineEdit *e, const QString &texto)
    {
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, texto);
        QTest::keyClick(e, Qt::Key_Return);
    }

    QList<kx::ui::ScriptedDialogService::Shown> mensagens() const
    {
        QList<kx::ui::ScriptedDialogService::Shown> m;
        for (const auto &d : dialogos.shown())
            if (d.kind == kx::ui::ScriptedDialogService::Kind::Message)
                m << d;
        return m;
    }

    kx::test::ScriptedDialogs dialogos;
};

} // namespace

// Shown on 15/01/2024: the year of 360 days back, the accountant of the
// parameters, the suggested limit; the list is not built yet.
TEST_F(DirfForm, ShowFillsTheYearAndTheResponsible)
{
    mostra([](TRF_DIRF *f) {
        EXPECT_EQ(f->cpa->text(), QStringLiteral("2023"));
        EXPECT_TRUE(f->cpa->hasFocus());
        EXPECT_EQ(f->anoBase().inicioAno, QDate(2023, 1, 1));
        EXPECT_EQ(f->anoBase().fimAno, QDate(2023, 12, 31));
        EXPECT_EQ(f->edtEmissao->value(), QStringLiteral("15/01/2024"));
        EXPECT_EQ(f->edtResp_Inf->text(), QStringLiteral("JOSÉ DA SILVA"));
        EXPECT_EQ(f->edtCPFResp->value(), QStringLiteral("123.456.789-09"));
        EXPECT_EQ(f->edtQvias->text(), QStringLiteral("1"));
        EXPECT_DOUBLE_EQ(f->edtLimite->amount(), 30639.90);
        EXPECT_EQ(f->RadioGroup1->itemIndex(), 2);
        EXPECT_EQ(f->RadioGroup2->itemIndex(), 4);
        EXPECT_EQ(f->RadioGroup3->itemIndex(), 0);
        EXPECT_EQ(f->RadioGroup4->itemIndex(), 0);
        EXPECT_FALSE(f->QFolha->isOpen());
        EXPECT_FALSE(f->BitBtn3->isEnabled());
        EXPECT_FALSE(f->GroupBox1->isVisible());
        EXPECT_FALSE(f->edtNRec->isVisible());
        for (QLineEdit *e : f->caixas())
            EXPECT_EQ(e->text(), QStringLiteral("   0,00")) << e->objectName().toStdString();
        // Moving in the list before it is built totals nothing.
        QTest::keyClick(f->DBGrid2, Qt::Key_Down);
        EXPECT_EQ(f->edt03_01->text(), QStringLiteral("   0,00"));
    });
    EXPECT_FALSE(dm->TS_Cat->isOpen());
}

// The options show their boxes; "1-Individual" builds the list and the
// statement follows the row clicked in it.
TEST_F(DirfForm, OptionsAndTheListOfTheWorkingCompany)
{
    mostra([&](TRF_DIRF *f) {
        EXPECT_TRUE(dm->TS_Cat->isOpen());
        escolhe(f->RadioGroup2, 1);
        EXPECT_FALSE(f->edtPes->isVisible());
        EXPECT_FALSE(f->GroupBox2->isVisible());
        escolhe(f->RadioGroup2, 0);
        EXPECT_TRUE(f->Label35->isVisible());
        EXPECT_TRUE(f->edtPes->isVisible());
        EXPECT_TRUE(f->GroupBox2->isVisible());
        ASSERT_TRUE(f->QFolha->isOpen());
        EXPECT_EQ(f->QFolha->recordCount(), 1); // BRUNO left in 2022
        EXPECT_TRUE(f->DBGrid2->hasFocus());

        const QRect linha = f->DBGrid2->visualRect(f->DBGrid2->model()->index(0, 1));
        QTest::mouseClick(f->DBGrid2->viewport(), Qt::LeftButton, {}, linha.center());
        EXPECT_EQ(f->edt03_01->text(), QStringLiteral("          1.234,56"));
        EXPECT_EQ(f->edt03_05->text(), QStringLiteral("             10,00"));

        escolhe(f->RadioGroup3, 1);
        EXPECT_TRUE(f->GroupBox1->isVisible());
        EXPECT_TRUE(f->edtPesEmp->hasFocus());
        escolhe(f->RadioGroup3, 0);
        EXPECT_FALSE(f->GroupBox1->isVisible());
        escolhe(f->RadioGroup4, 1);
        EXPECT_TRUE(f->Label17->isVisible());
        EXPECT_TRUE(f->edtNRec->hasFocus());
        escolhe(f->RadioGroup4, 0);
        EXPECT_FALSE(f->edtNRec->isVisible());
    });
}

// Changing the year alone keeps the list; the next option click rebuilds
// it with the new bounds. A year that is no year is told once and the
// bounds stay.
TEST_F(DirfForm, TheYearTakesEffectAtTheNextRebuild)
{
    mostra(
        [&](TRF_DIRF *f) {
            escolhe(f->RadioGroup2, 0);
            EXPECT_EQ(f->QFolha->recordCount(), 1);
            digita(f->cpa, QStringLiteral("2022"));
            EXPECT_EQ(f->anoBase().fimAno, QDate(2022, 12, 31));
            EXPECT_EQ(f->QFolha->recordCount(), 1);
            escolhe(f->RadioGroup1, 0);
            ASSERT_EQ(f->QFolha->recordCount(), 1);
            EXPECT_EQ(f->QFolha->value(QStringLiteral("EMPREGADO")).toString(), QStringLiteral("BRUNO ALVES"));
            digita(f->cpa, QStringLiteral("22x"));
            EXPECT_EQ(f->anoBase().fimAno, QDate(2022, 12, 31));
        },
        {kx::ui::Button::Ok});
    ASSERT_EQ(mensagens().size(), 1);
    EXPECT_EQ(mensagens().first().text, kx::taxes::dirf::msgAnoBaseInvalido(QStringLiteral("22x")));
}

// The company search: one company found becomes the working company without
// a dialog; a name part several share opens the register as the chooser.
TEST_F(DirfForm, CompanySearch)
{
    bool escolheu = false;
    const auto escolha = [&](QDialog *d) {
        escolheu = true;
        EXPECT_EQ(dm->OS_Empresas->recordCount(), 2);
        dm->OS_Empresas->locate(QStringLiteral("COD_EMP"), 6);
        d->accept();
    };
    dialogos.mostra<TRF_DIRF>(0, [&](TRF_DIRF *f) {
        escolhe(f->RadioGroup2, 0);
        escolhe(f->RadioGroup3, 1);
        digita(f->edtPesEmp, QStringLiteral("5"));
        EXPECT_FALSE(escolheu);
        EXPECT_EQ(dm->OS_Empresas->value(QStringLiteral("COD_EMP")).toInt(), 5);
        EXPECT_TRUE(f->edtPesEmp->text().isEmpty());
        ASSERT_EQ(f->QFolha->recordCount(), 1);
        EXPECT_EQ(f->QFolha->value(QStringLiteral("EMPREGADO")).toString(), QStringLiteral("CARLA DIAS"));
        digita(f->edtPesEmp, QStringLiteral("padaria"));
        EXPECT_TRUE(escolheu);
        EXPECT_EQ(dm->OS_Empresas->value(QStringLiteral("COD_EMP")).toInt(), 6);
        EXPECT_EQ(f->QFolha->recordCount(), 0);
    }, [&](kx::ui::ScriptedDialogService &s) { s.form(QStringLiteral("TfrmEmpresas"), escolha); });
}

// The official program of base year 2023 is that of 2024, looked for in
// the configured folders only, started and waited for.
TEST_F(DirfForm, OfficialProgram)
{
    QStringList rodados;
    const auto anterior = kx::sys::setProgramRunner([&](const QString &p, const QStringList &, const QString &) {
        rodados << p;
        return kx::sys::RunResult{true, 0, false};
    });
    mostra([](TRF_DIRF *f) { QTest::mouseClick(f->BitBtn4, Qt::LeftButton); }, {kx::ui::Button::Ok});
    ASSERT_EQ(mensagens().size(), 1);
    EXPECT_EQ(mensagens().first().text,
              QStringLiteral("Não Existe o Programa DIRF do ano 2023 instalado neste Computador,\r\nInstale e Retorne"));
    EXPECT_EQ(mensagens().first().messageKind, kx::ui::MessageKind::Error);
    EXPECT_TRUE(rodados.isEmpty());

    QTemporaryDir programas;
    for (const char *nome : {"Dirf2024.exe", "pgdDirf.exe", "Dirf2023.exe"}) {
        QFile exe(QDir(programas.path()).filePath(QLatin1String(nome)));
        ASSERT_TRUE(exe.open(QIODevice::WriteOnly));
    }
    {
        QFile ini(QDir(program.path()).filePath(QStringLiteral("kordex.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Programas]\nPasta1=" + programas.path().toUtf8() + "\n");
    }
    mostra([](TRF_DIRF *f) { QTest::mouseClick(f->BitBtn4, Qt::LeftButton); });
    EXPECT_EQ(rodados, QStringList{QDir(programas.path()).filePath(QStringLiteral("Dirf2024.exe"))});
    // Without the year's own program, the generic name.
    QFile::remove(QDir(programas.path()).filePath(QStringLiteral("Dirf2024.exe")));
    mostra([](TRF_DIRF *f) { QTest::mouseClick(f->BitBtn4, Qt::LeftButton); });
    EXPECT_EQ(rodados.last(), QDir(programas.path()).filePath(QStringLiteral("pgdDirf.exe")));
    kx::sys::setProgramRunner(anterior);
}

// "Gerar DIRF": the responsible's CPF and the layout's year are checked
// before anything is written; the company's file is proposed under its name
// in the program folder and copied; the view button opens afterwards.
TEST_F(DirfForm, GenerateThroughTheSaveDialog)
{
    socio(1, 1, "PEDRO", "987.654.321-00", "S");
    const QString editor = QDir(program.path()).filePath(QStringLiteral("Editor.txt"));
    QTemporaryDir destino;
    const QString arquivo = QDir(destino.path()).filePath(QStringLiteral("dirf.TXT"));
    dialogos.mostra<TRF_DIRF>(
        0,
        [&](TRF_DIRF *f) {
            f->edtCPFResp->setValue(QString());
            QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
            EXPECT_FALSE(QFile::exists(editor));
            f->edtCPFResp->setValue(QStringLiteral("123.456.789-09"));
            f->cpa->setText(QStringLiteral("2022"));
            QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
            EXPECT_FALSE(QFile::exists(editor));
            EXPECT_FALSE(f->BitBtn3->isEnabled());
            f->cpa->setText(QStringLiteral("2023"));
            escolhe(f->RadioGroup3, 1);
            QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
            EXPECT_TRUE(f->BitBtn3->isEnabled());
            EXPECT_EQ(f->Gauge1->value(), 0);
        },
        [&](kx::ui::ScriptedDialogService &s) {
            s.answer(kx::ui::Button::Ok);
            s.answer(kx::ui::Button::Ok);
            s.file(arquivo);
        });
    const auto m = mensagens();
    ASSERT_EQ(m.size(), 2);
    EXPECT_EQ(m[0].text, QStringLiteral("IMPORTANTE !!\r\nFalta cadastrar o CPF do responsável!!\r\nAcerte e retorne"));
    EXPECT_EQ(m[1].text, QStringLiteral("Não é possivel gerar Dirf para o ano 2022"));
    QString proposto;
    for (const auto &d : dialogos.shown())
        if (d.kind == kx::ui::ScriptedDialogService::Kind::SaveFile)
            proposto = d.value;
    EXPECT_EQ(proposto, QDir(program.path()).filePath(QStringLiteral("DIRF_ASS_AUT2023_EMPRESA TESTE L.TXT")));
    QFile copia(arquivo);
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
    const QByteArray texto = copia.readAll();
    EXPECT_TRUE(texto.startsWith("Dirf|2024|2023|N||B3VH8RQ|\r\nRESPO|12345678909|JOSE DA SILVA|11|34567890|"));
    EXPECT_TRUE(texto.contains("BPFDEC|11111111111|ANA LIMA||N|N|\r\nRTRT|0|0|0|0|0|123456|"));
    EXPECT_TRUE(texto.endsWith("FIMDirf|\r\n"));
}
