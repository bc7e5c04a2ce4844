#include "common/KordexIni.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Process.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/MaskedEdit.h"
#include "data/UDados.h"
#include "taxes/RU_SEFIP.h"
#include "tests/taxes/sefip_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

using namespace kx::taxes::sefip;

namespace {

class SefipForm : public SefipTest
{
protected:
    void SetUp() override
    {
        SefipTest::SetUp();
        exec(QStringLiteral("insert into T_CRFGTS (COD_RFGTS, DESCRICAO) values ('115', 'RECOLHIMENTO AO FGTS')"));
    }

    void mostra(const std::function<void(TRF_Sefip *)> &acao, const QList<kx::ui::Button> &respostas = {})
    {
        dialogos.mostra<TRF_Sefip>(0, acao, respostas);
    }

    // The company's row made current in the list, marked or not.
    static void empresaNaLista(TRF_Sefip *f, int cod, bool marca)
    {
        int linha = 0;
        for (f->IBQuery1->first(); !f->IBQuery1->eof(); f->IBQuery1->next(), ++linha)
            if (f->IBQuery1->value(QStringLiteral("COD_EMP")).toInt() == cod)
                break;
        ASSERT_FALSE(f->IBQuery1->eof()) << cod;
        const QModelIndex i = f->DBGrid2->model()->index(linha, 0);
        f->DBGrid2->setCurrentIndex(i);
        QTest::mouseClick(f->DBGrid2->viewport(), Qt::LeftButton, {}, f->DBGrid2->visualRect(i).center());
        f->DBGrid2->setMarked(linha, marca);
    }

    // The messages shown, the forms left out.
    QList<kx::ui::ScriptedDialogService::Shown> mensagens() const
    {
        QList<kx::ui::ScriptedDialogService::Shown> m;
        for (const auto &d : dialogos.shown())
            if (d.kind == kx::ui::ScriptedDialogService::Kind::Message)
                m << d;
        return m;
    }

    // A click on the box itself (a click past its text would miss it).
    static void marca(QCheckBox *c) { QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2)); }

    QString ini() const { return QDir(kx::sys::programFolder()).filePath(QStringLiteral("kordex.ini")); }
};

} // namespace

// Opened up to the 12th the period is the month before; " SEFIP - MÊS 12 "
// shows for December only, also while the period is being typed.
TEST_F(SefipForm, PeriodOnOpeningAndDecemberChoice)
{
    {
        kx::clock::FixedClock relogio(QDateTime(QDate(2025, 1, 10), QTime(9, 0)));
        mostra([](TRF_Sefip *f) {
            EXPECT_EQ(f->cp->text(), QStringLiteral("12/2024"));
            EXPECT_TRUE(f->RadioGroup8->isVisible());
            EXPECT_EQ(f->datas.dataFimSQL, QStringLiteral("12/31/2024"));
            f->cp->setFocus();
            f->cp->selectAll();
            QTest::keyClicks(f->cp, QStringLiteral("11"));
            EXPECT_FALSE(f->RadioGroup8->isVisible()) << f->cp->text().toStdString();
            QTest::keyClicks(f->cp, QStringLiteral("2024"));
            EXPECT_EQ(f->cp->text(), QStringLiteral("11/2024"));
            EXPECT_FALSE(f->RadioGroup8->isVisible());
            f->cp->selectAll();
            QTest::keyClicks(f->cp, QStringLiteral("12"));
            EXPECT_TRUE(f->RadioGroup8->isVisible());
        });
    }
    kx::clock::FixedClock relogio(QDateTime(QDate(2025, 1, 13), QTime(9, 0)));
    mostra([](TRF_Sefip *f) {
        EXPECT_EQ(f->cp->text(), QStringLiteral("01/2025"));
        EXPECT_FALSE(f->RadioGroup8->isVisible());
    });
}

TEST_F(SefipForm, EmployeeRestrictionWantsAMarkedCompany)
{
    ana();
    folha("00001", 3, 2024);
    folha("00002", 3, 2024);
    kx::clock::FixedClock relogio(QDateTime(QDate(2024, 4, 5), QTime(9, 0)));
    mostra(
        [](TRF_Sefip *f) {
            empresaNaLista(f, Empresa, false);
            marca(f->cbEmpregado);
            EXPECT_FALSE(f->cbEmpregado->isChecked());
            EXPECT_FALSE(f->GroupBox2->isVisible());
            EXPECT_EQ(f->ModoEmpregados, QStringLiteral("T"));

            empresaNaLista(f, Empresa, true);
            marca(f->cbEmpregado);
            EXPECT_TRUE(f->cbEmpregado->isChecked());
            EXPECT_TRUE(f->GroupBox2->isVisible());
            EXPECT_EQ(f->ModoEmpregados, QStringLiteral("I"));
            EXPECT_EQ(f->GroupBox2->title(), QStringLiteral(" Lista de Empregados para SEFIP - PADARIA BOM PÃO LTDA "));
            EXPECT_EQ(f->DBGrid4->rowCount(), 2);
        },
        {kx::ui::Button::Ok});
    ASSERT_EQ(mensagens().size(), 1);
    EXPECT_EQ(mensagens().first().text, QStringLiteral("Nenhuma empresa foi escolhida! Marque a empresa e retorne."));
    EXPECT_EQ(mensagens().first().messageKind, kx::ui::MessageKind::Error);
}

// "&Gerar Sefip" clicked: the run, the consolidated file, the archive under
// the company and the closing message; the marks are cleared.
TEST_F(SefipForm, GenerateButtonConsolidatesAndArchives)
{
    folha("00001", 3, 2024);
    kx::clock::FixedClock relogio(QDateTime(QDate(2024, 4, 5), QTime(9, 0)));
    const QString pasta = unidade.path();
    mostra(
        [&](TRF_Sefip *f) {
            EXPECT_EQ(f->cp->text(), QStringLiteral("03/2024"));
            f->edt_vdir->setText(pasta);
            empresaNaLista(f, Empresa, true);
            QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
            EXPECT_TRUE(f->DBGrid2->markedRows().isEmpty());
            EXPECT_EQ(f->consolidacao.memoBranco().size(), 2); // "10" and "30"
        },
        {kx::ui::Button::Ok});
    const QString re = GeracaoSefip::sefipRe(pasta);
    ASSERT_EQ(mensagens().size(), 1);
    EXPECT_EQ(mensagens().first().messageKind, kx::ui::MessageKind::Information);
    const QString arquivo = ConsolidacaoSefip::pastaArquivo(pasta, Empresa, Periodo::de(QStringLiteral("03/2024")));
    EXPECT_EQ(mensagens().first().text,
              QStringLiteral("Geração Concluída.\r\n\r\nArquivo gerado:\r\n") + QDir::toNativeSeparators(re)
                  + QStringLiteral("\r\n\r\nEmpresas desta geração:\r\n00007 - PADARIA BOM PÃO LTDA\r\n\r\nCópia "
                                   "arquivada em:\r\n")
                  + QDir::toNativeSeparators(arquivo));
    QFile consolidado(re), copia(QDir(arquivo).filePath(QStringLiteral("Mod0/SEFIP.RE")));
    ASSERT_TRUE(consolidado.open(QIODevice::ReadOnly));
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
    const QByteArray dados = consolidado.readAll();
    EXPECT_EQ(copia.readAll(), dados);
    EXPECT_EQ(tipos(dados), (QList<QByteArray>{"00", "10", "30", "90", ""}));
}

// Blanks typed around the recording folder are no part of it: the generation
// writes, reads back and consolidates in the same folder. An empty folder
// stops the run with a message before anything is written.
TEST_F(SefipForm, TheRecordingFolderTypedWithBlanksOrEmpty)
{
    folha("00001", 3, 2024);
    kx::clock::FixedClock relogio(QDateTime(QDate(2024, 4, 5), QTime(9, 0)));
    const QString pasta = unidade.path();
    const QString re = GeracaoSefip::sefipRe(pasta);
    const struct
    {
        QString digitado;
        bool gera;
    } casos[] = {{pasta + QStringLiteral("  "), true}, {QStringLiteral(" ") + pasta, true},
                 {QString(), false}, {QStringLiteral("   "), false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.digitado.toStdString());
        QFile::remove(re);
        const qsizetype antes = mensagens().size();
        mostra(
            [&](TRF_Sefip *f) {
                f->edt_vdir->setText(c.digitado);
                empresaNaLista(f, Empresa, true);
                QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
            },
            {kx::ui::Button::Ok});
        const auto novas = mensagens().mid(antes);
        ASSERT_EQ(novas.size(), 1);
        if (c.gera) {
            EXPECT_EQ(novas.first().messageKind, kx::ui::MessageKind::Information);
            EXPECT_TRUE(novas.first().text.startsWith(QStringLiteral("Geração Concluída.\r\n\r\nArquivo gerado:\r\n")
                                                             + QDir::toNativeSeparators(re)))
                << novas.first().text.toStdString();
            QFile f(re);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(tipos(f.readAll()), (QList<QByteArray>{"00", "10", "30", "90", ""}));
        } else {
            EXPECT_EQ(novas.first().messageKind, kx::ui::MessageKind::Error);
            EXPECT_EQ(novas.first().text, QStringLiteral("Informe a pasta da unidade de gravação."));
            EXPECT_FALSE(QFile::exists(QStringLiteral("Editor.txt")));
            EXPECT_FALSE(QDir(QStringLiteral("Sefip")).exists());
        }
    }
}

// The recording folder is proposed as the program folder and kept in kordex.ini.
TEST_F(SefipForm, RecordingFolderIsASetting)
{
    mostra([&](TRF_Sefip *f) {
        EXPECT_EQ(QDir(f->edt_vdir->text()), QDir(kx::sys::programFolder()));
        f->edt_vdir->setFocus();
        f->edt_vdir->selectAll();
        QTest::keyClicks(f->edt_vdir, unidade.path());
        f->cp->setFocus();
    });
    EXPECT_EQ(kx::KordexIni(ini()).sefipRecordingFolder(), unidade.path());
    mostra([&](TRF_Sefip *f) { EXPECT_EQ(f->edt_vdir->text(), unidade.path()); });
}

// "&Acessar SEFIP" runs only the program of the installation's folders;
// "Consultar FAP" opens its configured address.
TEST_F(SefipForm, OfficialProgramAndFapPage)
{
    QStringList rodados;
    const auto anterior = kx::sys::setProgramRunner([&](const QString &p, const QStringList &, const QString &) {
        rodados << p;
        return kx::sys::RunResult{true, 0, false};
    });
    QList<QUrl> abertos;
    const auto opener = kx::sys::setDocumentOpener([&](const QUrl &u) {
        abertos << u;
        return true;
    });
    mostra([](TRF_Sefip *f) { QTest::mouseClick(f->BitBtn2, Qt::LeftButton); }, {kx::ui::Button::Ok});
    ASSERT_EQ(mensagens().size(), 1);
    EXPECT_EQ(mensagens().first().text, MsgSemProgramaSefip);
    EXPECT_TRUE(rodados.isEmpty());

    QTemporaryDir programas;
    QFile exe(QDir(programas.path()).filePath(QStringLiteral("SEFIP.EXE")));
    ASSERT_TRUE(exe.open(QIODevice::WriteOnly));
    exe.close();
    {
        QFile f(ini());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Append));
        f.write(("[Programas]\nPasta1=" + programas.path().toUtf8() + "\n[Enderecos]\nFAP=https://fap.exemplo/\n"));
    }
    mostra([](TRF_Sefip *f) {
        QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
        emit f->Label31->linkActivated(QStringLiteral("fap"));
    });
    EXPECT_EQ(rodados, QStringList{exe.fileName()});
    EXPECT_EQ(abertos, QList<QUrl>{QUrl(QStringLiteral("https://fap.exemplo/"))});
    EXPECT_EQ(mensagens().size(), 1);
    kx::sys::setProgramRunner(anterior);
    kx::sys::setDocumentOpener(opener);
}

namespace {

bool temFoco(const QWidget *w)
{
    const QWidget *foco = QApplication::focusWidget();
    return foco && (foco == w || w->isAncestorOf(foco));
}

void escolhe(kx::ui::RadioGroup *g, int item)
{
    QRadioButton *b = g->findChildren<QRadioButton *>().at(item);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

} // namespace

// The option groups lead the focus on, Enter moves it from the dates and the
// period, and the modality group also applies the employee restriction.
TEST_F(SefipForm, OptionsLeadTheFocusOn)
{
    ana();
    folha("00001", 3, 2024);
    kx::clock::FixedClock relogio(QDateTime(QDate(2024, 4, 5), QTime(9, 0)));
    mostra([](TRF_Sefip *f) {
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
        escolhe(f->RadioGroup2, 1);
        EXPECT_TRUE(temFoco(f->RadioGroup3));
        escolhe(f->RadioGroup3, 1);
        EXPECT_TRUE(f->edtDataFGTS->isVisible());
        EXPECT_EQ(f->edtDataFGTS->text(), QStringLiteral("05/04/2024"));
        EXPECT_TRUE(temFoco(f->edtDataFGTS));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(temFoco(f->edtDataFGTS));
        escolhe(f->RadioGroup3, 0);
        EXPECT_FALSE(f->edtDataFGTS->isVisible());
        EXPECT_TRUE(temFoco(f->RadioGroup4));
        escolhe(f->RadioGroup4, 1);
        EXPECT_TRUE(f->edtDataINSS->isVisible());
        EXPECT_TRUE(temFoco(f->edtDataINSS));
        escolhe(f->RadioGroup4, 0);
        EXPECT_FALSE(f->edtDataINSS->isVisible());
        EXPECT_TRUE(temFoco(f->BitBtn1));

        f->cp->setFocus();
        QTest::keyClick(f->cp, Qt::Key_Return);
        EXPECT_FALSE(temFoco(f->cp));

        // The employee list follows the box when the modality is chosen.
        empresaNaLista(f, Empresa, true);
        marca(f->cbEmpregado);
        ASSERT_EQ(f->ModoEmpregados, QStringLiteral("I"));
        f->cbEmpregado->setChecked(false);
        escolhe(f->RadioGroup9, 1);
        EXPECT_EQ(f->ModoEmpregados, QStringLiteral("T"));
        EXPECT_FALSE(f->GroupBox2->isVisible());
        f->cbEmpregado->setChecked(true);
        escolhe(f->RadioGroup9, 0);
        EXPECT_EQ(f->ModoEmpregados, QStringLiteral("I"));
        EXPECT_TRUE(f->GroupBox2->isVisible());
    });
}

// A right-click on the company list marks every company, a second one
// clears the marks; closing the form closes the category and FGTS-code tables.
TEST_F(SefipForm, RightClickMarksEveryCompanyAndClosingReleasesTheTables)
{
    empresa(12, "12.345.678/0001-95", "115", "MERCADO CENTRAL LTDA");
    kx::clock::FixedClock relogio(QDateTime(QDate(2024, 4, 5), QTime(9, 0)));
    mostra([](TRF_Sefip *f) {
        ASSERT_EQ(f->IBQuery1->recordCount(), 2);
        EXPECT_TRUE(DM->TS_Cat->isOpen());
        EXPECT_TRUE(DM->TS_CRFgts->isOpen());
        QWidget *v = f->DBGrid2->viewport();
        const QPoint p = f->DBGrid2->visualRect(f->DBGrid2->model()->index(0, 1)).center();
        QTest::mouseClick(v, Qt::RightButton, {}, p);
        EXPECT_EQ(f->DBGrid2->markedRows(), (QList<int>{0, 1}));
        QTest::mouseClick(v, Qt::RightButton, {}, p);
        EXPECT_TRUE(f->DBGrid2->markedRows().isEmpty());
        f->DBGrid2->setMarked(1, true);
        QTest::mouseClick(v, Qt::RightButton, {}, p);
        EXPECT_EQ(f->DBGrid2->markedRows(), (QList<int>{0, 1}));
        f->close();
    });
    EXPECT_FALSE(DM->TS_Cat->isOpen());
    EXPECT_FALSE(DM->TS_CRFgts->isOpen());
}

// With the employee restriction, the service-taker list shows the takers of
// the employee the list stands on.
TEST_F(SefipForm, TakersFollowTheEmployeeUnderTheCursor)
{
    ana();
    alfa();
    tomador("T2", "OBRA BETA", "12.345.67890/12", "2", "RUA DOIS", "2", "BAIRRO B", "29300-000", "CARIACICA");
    folha("00001", 3, 2024, QStringLiteral("T1"));
    folha("00002", 3, 2024, QStringLiteral("T2"));
    kx::clock::FixedClock relogio(QDateTime(QDate(2024, 4, 5), QTime(9, 0)));
    mostra([](TRF_Sefip *f) {
        empresaNaLista(f, Empresa, true);
        ASSERT_EQ(f->DBGrid3->rowCount(), 2);
        marca(f->cbEmpregado);
        ASSERT_EQ(f->DBGrid4->rowCount(), 2);
        const auto tomadores = [f] {
            QStringList t;
            for (int i = 0; i < f->DBGrid3->rowCount(); ++i)
                t << f->DBGrid3->item(i, 0)->text();
            return t;
        };
        for (int linha : {0, 1, 0}) {
            const QRect r = f->DBGrid4->visualItemRect(f->DBGrid4->item(linha, 1));
            QTest::mouseClick(f->DBGrid4->viewport(), Qt::LeftButton, {}, r.center());
            const QString mat = f->DBGrid4->item(linha, 0)->text();
            EXPECT_EQ(tomadores(), QStringList{mat == QLatin1String("00001") ? QStringLiteral("T1") : QStringLiteral("T2")})
                << mat.toStdString();
        }
    });
}
