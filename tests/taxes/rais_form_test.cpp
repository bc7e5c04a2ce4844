#include "common/KordexIni.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Process.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataGrid.h"
#include "taxes/RU_RAIS.h"
#include "tests/taxes/rais_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTest>
#include <QTimer>

using namespace kx::taxes::rais;

namespace {

class RaisForm : public RaisTest
{
protected:
    void mostra(const std::function<void(TRF_RAIS *)> &acao, const QList<kx::ui::Button> &respostas = {})
    {
        dialogos.mostra<TRF_RAIS>(0, acao, respostas);
    }

    void mostra(const std::function<void(TRF_RAIS *)> &acao,
                const std::function<void(kx::ui::ScriptedDialogService &)> &respostas)
    {
        dialogos.mostra<TRF_RAIS>(0, acao, respostas);
    }

    // A click on the radio button of the group's item.
    static void escolhe(kx::ui::RadioGroup *g, int item)
    {
        const auto botoes = g->findChildren<QRadioButton *>();
        ASSERT_GT(botoes.size(), item);
        QTest::mouseClick(botoes.at(item), Qt::LeftButton, {}, QPoint(6, botoes.at(item)->height() / 2));
    }

    QList<kx::ui::ScriptedDialogService::Shown> mensagens() const
    {
        QList<kx::ui::ScriptedDialogService::Shown> m;
        for (const auto &d : dialogos.shown())
            if (d.kind == kx::ui::ScriptedDialogService::Kind::Message)
                m << d;
        return m;
    }

    QString ini() const { return QDir(kx::sys::programFolder()).filePath(QStringLiteral("kordex.ini")); }

    kx::test::ScriptedDialogs dialogos;
};

} // namespace

// The year proposed is that of 120 days before today.
TEST_F(RaisForm, ProposesTheBaseYear)
{
    const struct
    {
        QDate hoje;
        const char *ano;
    } casos[] = {{QDate(2014, 3, 15), "2013"}, {QDate(2014, 5, 15), "2014"}};
    for (const auto &c : casos) {
        kx::clock::FixedClock relogio(QDateTime(c.hoje, QTime(9, 0)));
        mostra([&](TRF_RAIS *f) {
            EXPECT_EQ(f->cpa->text().toStdString(), c.ano);
            EXPECT_TRUE(f->cpa->hasFocus());
        });
    }
}

// "&Individual" grows the company list from 1 pixel in steps of 14 to 323;
// "&Todas Empresas" hides it again and shows the movement choice.
TEST_F(RaisForm, IndividualShowsTheGrowingList)
{
    mostra([](TRF_RAIS *f) {
        EXPECT_FALSE(f->DBGrid1->isVisible());
        EXPECT_TRUE(f->RadioGroup3->isVisible());
        escolhe(f->RadioGroup1, 1);
        EXPECT_TRUE(f->DBGrid1->isVisible());
        EXPECT_TRUE(f->Label3->isVisible());
        EXPECT_FALSE(f->RadioGroup3->isVisible());
        EXPECT_TRUE(f->Timer1->isActive());
        EXPECT_TRUE(QTest::qWaitFor([f] { return !f->Timer1->isActive(); }, 5000));
        EXPECT_EQ(f->DBGrid1->height(), 323);
        escolhe(f->RadioGroup1, 0);
        EXPECT_FALSE(f->DBGrid1->isVisible());
        EXPECT_FALSE(f->Label3->isVisible());
        EXPECT_TRUE(f->RadioGroup3->isVisible());
    });
}

// "&Gerar RAIS" with the companies selected: the file is proposed under its
// name in the declarations folder and copied; the inconsistencies stay in the
// list; nothing selected gives the closing record alone.
TEST_F(RaisForm, GenerateIndividualThroughTheSaveDialog)
{
    empresa(9, "99.888.777/0001-66", "SEM EMPREGADOS LTDA");
    exec(QStringLiteral("update O_EMPRESA set ATIVI = NULL where COD_EMP = 7"));
    QTemporaryDir destino;
    const QString arquivo = QDir(destino.path()).filePath(QStringLiteral("rais.DEC"));
    mostra(
        [&](TRF_RAIS *f) {
            EXPECT_EQ(f->cpa->text(), QStringLiteral("2023"));
            escolhe(f->RadioGroup1, 1);
            ASSERT_EQ(f->IBQuery1->recordCount(), 2);
            f->DBGrid1->setMarked(0, true);
            QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
            EXPECT_EQ(f->Memo1->toPlainText().split(QLatin1Char('\n')),
                      (QStringList{QStringLiteral("0007 - Atividade Econômica(CNAE) não preenchida."),
                                   QStringLiteral("0007 - BRUNO ALVES - Remuneração de 04/2023 negativa (faltas maiores "
                                                  "que os proventos): gravada zerada."),
                                   QStringLiteral("0007 - CARLA DIAS - 31/08/2023 Cód 010 ->  com Valor Zerado na "
                                                  "movimentação.")}));
            EXPECT_EQ(f->Gauge1->value(), 0);
            f->DBGrid1->clearMarks();
            QTest::mouseClick(f->btnGenerico, Qt::LeftButton);
        },
        [&](kx::ui::ScriptedDialogService &s) {
            s.file(arquivo);
            s.file(QString());
        });
    QList<kx::ui::ScriptedDialogService::Shown> salvar;
    for (const auto &d : dialogos.shown())
        if (d.kind == kx::ui::ScriptedDialogService::Kind::SaveFile)
            salvar << d;
    ASSERT_EQ(salvar.size(), 2);
    EXPECT_EQ(QFileInfo(salvar[0].value).fileName(), QStringLiteral("RAIS_2023_PADARIA BOM P.DEC"));
    EXPECT_EQ(salvar[0].text, QStringLiteral("Text Files (*.DEC)|*.DEC"));
    EXPECT_EQ(QFileInfo(salvar[1].value).fileName(), QStringLiteral("RAIS_2023_.DEC"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> linhas = f.readAll().split('\n');
    ASSERT_EQ(linhas.size(), 7); // six records and the empty rest after the last CR LF
    EXPECT_EQ(linhas[1].mid(6, 14), QByteArray("11222333000181"));
    // The generic run with nothing selected left its closing record alone.
    QFile editor(QDir(program.path()).filePath(QStringLiteral("Editor.txt")));
    ASSERT_TRUE(editor.open(QIODevice::ReadOnly));
    EXPECT_EQ(editor.readAll().size(), 430);
}

// A year that makes no date is shown and nothing is proposed.
TEST_F(RaisForm, InvalidYearIsShown)
{
    mostra(
        [](TRF_RAIS *f) {
            f->cpa->setText(QStringLiteral("20x3"));
            QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        },
        {kx::ui::Button::Ok});
    ASSERT_EQ(mensagens().size(), 1);
    EXPECT_EQ(mensagens().first().messageKind, kx::ui::MessageKind::Error);
    EXPECT_TRUE(mensagens().first().text.contains(QStringLiteral("20x3")));
}

// The ministry's programs are the start files of kordex.ini: the yearly one
// in the folder of the year typed; a missing folder is told and nothing runs.
TEST_F(RaisForm, MinistryPrograms)
{
    QStringList rodados;
    const auto anterior = kx::sys::setProgramRunner([&](const QString &p, const QStringList &, const QString &) {
        rodados << p;
        return kx::sys::RunResult{true, 0, false};
    });
    mostra(
        [](TRF_RAIS *f) {
            f->cpa->setText(QStringLiteral("2013"));
            QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
            QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
        },
        {kx::ui::Button::Ok, kx::ui::Button::Ok});
    ASSERT_EQ(mensagens().size(), 2);
    EXPECT_EQ(mensagens()[0].text,
              QStringLiteral("Não Existe o Programa RAIS do ano 2013 instalado neste Computador,\r\nInstale e Retorne"));
    EXPECT_EQ(mensagens()[1].text, MsgSemProgramaRaisGenerico);
    EXPECT_TRUE(rodados.isEmpty());

    QTemporaryDir programas;
    ASSERT_TRUE(QDir(programas.path()).mkpath(QStringLiteral("GDRais2013")));
    ASSERT_TRUE(QDir(programas.path()).mkpath(QStringLiteral("generico")));
    {
        QSettings s(ini(), QSettings::IniFormat);
        s.setValue(QStringLiteral("Programas/Rais"), programas.path() + QStringLiteral("/GDRais{ano}/gdrais.bat"));
        s.setValue(QStringLiteral("Programas/RaisGenerico"), programas.path() + QStringLiteral("/generico/gdrais.bat"));
    }
    mostra([](TRF_RAIS *f) {
        f->cpa->setText(QStringLiteral("2013"));
        QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
        QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
    });
    EXPECT_EQ(rodados, (QStringList{programas.path() + QStringLiteral("/GDRais2013/gdrais.bat"),
                                    programas.path() + QStringLiteral("/generico/gdrais.bat")}));
    kx::sys::setProgramRunner(anterior);
}

// The yearly program's folder is named by a year only: text typed in the
// year box never leads the start file out of its folder.
TEST_F(RaisForm, TheYearTypedNeverLeadsTheProgramOutOfItsFolder)
{
    QStringList rodados;
    const auto anterior = kx::sys::setProgramRunner([&](const QString &p, const QStringList &, const QString &) {
        rodados << p;
        return kx::sys::RunResult{true, 0, false};
    });
    QTemporaryDir programas;
    ASSERT_TRUE(QDir(programas.path()).mkpath(QStringLiteral("GDRais")));
    ASSERT_TRUE(QDir(programas.path()).mkpath(QStringLiteral("GDRais2013")));
    {
        QSettings s(ini(), QSettings::IniFormat);
        s.setValue(QStringLiteral("Programas/Rais"), programas.path() + QStringLiteral("/GDRais{ano}/gdrais.bat"));
    }
    for (const char *digitado : {"/..", "/../", "20a3", "13", ""}) {
        SCOPED_TRACE(digitado);
        const qsizetype antes = mensagens().size();
        mostra([&](TRF_RAIS *f) {
            f->cpa->setText(QLatin1String(digitado));
            QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
        }, {kx::ui::Button::Ok});
        ASSERT_EQ(mensagens().size(), antes + 1);
        EXPECT_EQ(mensagens().last().text, QStringLiteral("Não Existe o Programa RAIS do ano ") + QLatin1String(digitado)
                                                + QStringLiteral(" instalado neste Computador,\r\nInstale e Retorne"));
    }
    EXPECT_TRUE(rodados.isEmpty()) << rodados.join(QLatin1Char(' ')).toStdString();
    mostra([](TRF_RAIS *f) {
        f->cpa->setText(QStringLiteral("2013"));
        QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
    });
    EXPECT_EQ(rodados, QStringList{programas.path() + QStringLiteral("/GDRais2013/gdrais.bat")});
    kx::sys::setProgramRunner(anterior);
}

TEST(RaisBaseYear, OneHundredTwentyDaysBefore)
{
    EXPECT_EQ(anoBaseRais(QDate(2014, 4, 30)), QStringLiteral("2013"));
    EXPECT_EQ(anoBaseRais(QDate(2014, 5, 1)), QStringLiteral("2014"));
}
