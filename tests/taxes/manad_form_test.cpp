#include "platform/sys/Process.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/MaskedEdit.h"
#include "taxes/RU_SVA.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/taxes/manad_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

using namespace kx::taxes::manad;

namespace {

class ManadForm : public ManadTest
{
protected:
    void SetUp() override
    {
        ManadTest::SetUp();
        kx::clock::setFixed(QDateTime(QDate(2024, 6, 15), QTime(9, 0)));
        exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, CPF_CNPJ, ATIVA) values (3, "
                            "'ALFA COMERCIO', '22.333.444/0001-05', 'S')"));
        exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, ATIVA) values (9, 'INATIVA', 'N')"));
    }
    void TearDown() override
    {
        kx::clock::clearFixed();
        ManadTest::TearDown();
    }

    void mostra(const std::function<void(TRF_SVA *)> &acao,
                const std::function<void(kx::ui::ScriptedDialogService &)> &respostas = {})
    {
        dialogos.mostra<TRF_SVA>(0, acao, respostas ? respostas : [](kx::ui::ScriptedDialogService &) {});
    }

    static void escolhe(kx::ui::RadioGroup *g, int item)
    {
        const auto botoes = g->findChildren<QRadioButton *>();
        ASSERT_GT(botoes.size(), item);
        QTest::mouseClick(botoes.at(item), Qt::LeftButton, {}, QPoint(6, botoes.at(item)->height() / 2));
    }

    QList<kx::ui::ScriptedDialogService::Shown> de(kx::ui::ScriptedDialogService::Kind k) const
    {
        QList<kx::ui::ScriptedDialogService::Shown> m;
        for (const auto &d : dialogos.shown())
            if (d.kind == k)
                m << d;
        return m;
    }

    void configura(const QByteArray &ini)
    {
        QFile f(QDir(program.path()).filePath(QStringLiteral("kordex.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ini);
    }

    kx::test::ScriptedDialogs dialogos;
};

} // namespace

// Shown on 15/06/2024 the year before is proposed, on 15/09/2024 the year
// itself; the active companies in the office's order, none with order 4;
// leaving the start date keeps the end's year.
TEST_F(ManadForm, ShowProposesThePeriodAndListsTheCompanies)
{
    exec(QStringLiteral("update O_VARIAVEL set ORDEM_EMPRESA = 1"));
    mostra([](TRF_SVA *f) {
        EXPECT_EQ(f->edtDatai->value(), QStringLiteral("01/01/2023"));
        EXPECT_EQ(f->edtDataf->value(), QStringLiteral("31/12/2023"));
        EXPECT_TRUE(f->edtDatai->hasFocus());
        EXPECT_EQ(f->RadioGroup4->itemIndex(), 0);
        EXPECT_EQ(f->RadioGroup2->itemIndex(), 2);
        EXPECT_EQ(f->RadioGroup3->itemIndex(), 2);
        ASSERT_TRUE(f->IBQuery1->isOpen());
        EXPECT_EQ(f->IBQuery1->recordCount(), 2);
        EXPECT_EQ(f->IBQuery1->value(QStringLiteral("RAZAO_SOCIAL")).toString(), QStringLiteral("ALFA COMERCIO"));
        f->edtDatai->setValue(QStringLiteral("01/03/2024"));
        QTest::keyClick(f->edtDatai, Qt::Key_Return);
        EXPECT_TRUE(f->edtDataf->hasFocus());
        EXPECT_EQ(f->edtDataf->value(), QStringLiteral("31/12/2023"));
    });
    kx::clock::setFixed(QDateTime(QDate(2024, 9, 15), QTime(9, 0)));
    exec(QStringLiteral("update O_VARIAVEL set ORDEM_EMPRESA = 4"));
    mostra([](TRF_SVA *f) {
        EXPECT_EQ(f->edtDatai->value(), QStringLiteral("01/01/2024"));
        EXPECT_EQ(f->edtDataf->value(), QStringLiteral("31/12/2024"));
        EXPECT_FALSE(f->IBQuery1->selectSql().contains(QStringLiteral("ORDER BY"), Qt::CaseInsensitive));
        EXPECT_EQ(f->IBQuery1->recordCount(), 2);
    });
    EXPECT_FALSE(dm->PS_Ptrd->isOpen());
}

// A start after the end is refused before anything is written; a whole
// run proposes "MANAD" and the end's year and copies the file.
TEST_F(ManadForm, GenerateThroughTheSaveDialog)
{
    exec(QStringLiteral("update O_VARIAVEL set ORDEM_EMPRESA = 0"));
    configura("[Desenvolvedor]\nNome=SISTEMAS KORDEX LTDA\nCnpj=11.444.777/0001-61\n");
    const QString editor = QDir(program.path()).filePath(QStringLiteral("Editor.txt"));
    QTemporaryDir destino;
    const QString arquivo = QDir(destino.path()).filePath(QStringLiteral("manad.TXT"));
    mostra(
        [&](TRF_SVA *f) {
            f->edtDatai->setValue(QStringLiteral("01/03/2024"));
            f->edtDataf->setValue(QStringLiteral("31/12/2023"));
            QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
            EXPECT_FALSE(QFile::exists(editor));
            f->edtDatai->setValue(QStringLiteral("01/01/2023"));
            ASSERT_TRUE(f->IBQuery1->locate(QStringLiteral("COD_EMP"), Company));
            escolhe(f->RadioGroup3, 3);
            escolhe(f->RadioGroup4, 2);
            escolhe(f->RadioGroup2, 0);
            QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
            EXPECT_EQ(f->Gauge1->value(), 0);
        },
        [&](kx::ui::ScriptedDialogService &s) {
            s.answer(kx::ui::Button::Ok);
            s.file(arquivo);
        });
    const auto m = de(kx::ui::ScriptedDialogService::Kind::Message);
    ASSERT_EQ(m.size(), 1);
    EXPECT_EQ(m[0].text, msgPeriodoInvertido());
    const auto salvar = de(kx::ui::ScriptedDialogService::Kind::SaveFile);
    ASSERT_EQ(salvar.size(), 1);
    EXPECT_TRUE(salvar[0].value.endsWith(QStringLiteral("MANAD2023.TXT"))) << salvar[0].value.toStdString();
    QFile copia(arquivo);
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
    const QByteArray texto = copia.readAll();
    EXPECT_TRUE(texto.startsWith("0000|EMPRESA MODELO LTDA|11222333000181||||ES|081234567|3205309|12345||0|01012023|"
                                 "31122023|004|90|2\r\n"))
        << texto.left(120).constData();
    EXPECT_TRUE(texto.contains("\r\n0100|SISTEMAS KORDEX LTDA|ANALISTA|01012023|31122023|11444777000161||||\r\n"));
    EXPECT_TRUE(texto.contains("\r\nI990|"));
    EXPECT_FALSE(texto.contains("\r\nK001|"));
}

// The validation program only from the configured folders, started and
// waited for; none there is told.
TEST_F(ManadForm, ValidationProgramAndDownloadPage)
{
    QStringList rodados;
    const auto anterior = kx::sys::setProgramRunner([&](const QString &p, const QStringList &a, const QString &) {
        rodados << p;
        EXPECT_TRUE(a.isEmpty());
        return kx::sys::RunResult{true, 0, false};
    });
    QList<QUrl> abertos;
    const auto opener = kx::sys::setDocumentOpener([&](const QUrl &u) {
        abertos << u;
        return true;
    });
    mostra([](TRF_SVA *f) { QTest::mouseClick(f->BitBtn2, Qt::LeftButton); },
           [](kx::ui::ScriptedDialogService &s) { s.answer(kx::ui::Button::Ok); });
    auto m = de(kx::ui::ScriptedDialogService::Kind::Message);
    ASSERT_EQ(m.size(), 1);
    EXPECT_EQ(m[0].text,
              QStringLiteral("Não Existe o Programa MANAD instalado neste Computador,\r\nInstale e Retorne"));
    EXPECT_EQ(m[0].messageKind, kx::ui::MessageKind::Error);
    EXPECT_TRUE(rodados.isEmpty());

    QTemporaryDir programas;
    {
        QFile exe(QDir(programas.path()).filePath(QStringLiteral("SVA.EXE")));
        ASSERT_TRUE(exe.open(QIODevice::WriteOnly));
    }
    configura("[Programas]\nPasta1=" + programas.path().toUtf8() + "\n");
    mostra([](TRF_SVA *f) {
        QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
        f->EnderNetClick();
    });
    EXPECT_EQ(rodados, QStringList{QDir(programas.path()).filePath(QStringLiteral("SVA.EXE"))});
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_EQ(abertos[0].toString(),
              QStringLiteral("http://www.receita.fazenda.gov.br/previdencia/ArquivosDigitais/default.htm"));
    kx::sys::setProgramRunner(anterior);
    kx::sys::setDocumentOpener(opener);
}

// Every result line of an employee in a month ends on the month's latest
// date; another month keeps its own; each employee's lines are committed
// as one, so a failure on the next employee keeps the first one's repair.
TEST_F(ManadTest, DateRepairGivesEachMonthItsLatestDate)
{
    empregado({"00001", "JOSE", "123.456.789-09", 101, QDate(2020, 1, 1)});
    empregado({"00002", "MARIA", "987.654.321-00", 101, QDate(2020, 1, 1)});
    for (const QDate &d : {QDate(2024, 1, 5), QDate(2024, 1, 15), QDate(2024, 1, 31), QDate(2024, 2, 3),
                           QDate(2024, 2, 20)})
        resultado("00001", d, "M", "001", 10);
    resultado("00002", QDate(2024, 1, 2), "M", "001", 10);
    resultado("00002", QDate(2024, 1, 9), "M", "001", 10);
    const auto datas = [this](const char *mat) {
        QStringList r;
        Query q(dm->DB_Main, dm->Tran_Main);
        q.setSql(QStringLiteral("select DATAP from P_PROVENTOS where COD_EMP = :e and MAT = :m order by COD_ID"));
        q.setParam(QStringLiteral("e"), Company);
        q.setParam(QStringLiteral("m"), QLatin1String(mat));
        for (q.open(); !q.eof(); q.next())
            r << q.asDate(QStringLiteral("DATAP")).toString(QStringLiteral("dd/MM"));
        return r;
    };
    exec(QStringLiteral("create exception KX_TESTE_MAT2 'recusado'"));
    exec(QStringLiteral("create trigger KX_TESTE_MAT2 for P_PROVENTOS before update as begin "
                        "if (new.MAT = '00002') then exception KX_TESTE_MAT2; end"));
    AcertoDuplicidade acerto(dm->DB_Main, dm->Tran_Main);
    EXPECT_THROW(acerto.executa(Company, QDate(2024, 1, 1), QDate(2024, 12, 31)), DbError);
    onlyCommitted();
    EXPECT_EQ(datas("00001"), (QStringList{"31/01", "31/01", "31/01", "20/02", "20/02"}));
    EXPECT_EQ(datas("00002"), (QStringList{"02/01", "09/01"}));

    exec(QStringLiteral("drop trigger KX_TESTE_MAT2"));
    EXPECT_EQ(acerto.executa(Company, QDate(2024, 1, 1), QDate(2024, 12, 31)), 1);
    onlyCommitted();
    EXPECT_EQ(datas("00002"), (QStringList{"09/01", "09/01"}));
}

// "Saidas": the five files of the working company, each proposed in its
// save dialog in the table's order; cancelling the second skips only its copy.
TEST_F(ManadForm, ExitFilesAskFiveSaveDialogs)
{
    kx::data::reabre(dm->OS_Empresas, {QStringLiteral("select * from O_EMPRESA order by COD_EMP"), {}});
    ASSERT_TRUE(dm->OS_Empresas->locate(QStringLiteral("COD_EMP"), Company));
    QTemporaryDir destino;
    const auto caminho = [&](int i) { return QDir(destino.path()).filePath(QStringLiteral("f%1.TXT").arg(i)); };
    mostra(
        [](TRF_SVA *f) {
            f->edtDatai->setValue(QStringLiteral("01/03/2024"));
            f->edtDataf->setValue(QStringLiteral("31/03/2024"));
            escolhe(f->RadioGroup2, 3);
            EXPECT_EQ(f->RadioGroup2->itemIndex(), 3);
            QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        },
        [&](kx::ui::ScriptedDialogService &s) {
            s.file(caminho(1));
            s.file(QString());
            for (int i = 3; i <= 5; ++i)
                s.file(caminho(i));
        });
    QStringList propostos;
    for (const auto &d : de(kx::ui::ScriptedDialogService::Kind::SaveFile))
        propostos << QFileInfo(d.value).fileName();
    EXPECT_EQ(propostos, (QStringList{"SVA491_SAI_PART2024.TXT", "SVA494_SAI_NATU2024.TXT", "SVA495_SAI_PROD2024.TXT",
                                      "SVA431_SAI_MERC2024.TXT", "SVA432_SAI_ITEM2024.TXT"}));
    for (int i : {1, 3, 4, 5}) {
        QFile f(caminho(i));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << i;
        EXPECT_TRUE(f.readAll().isEmpty()) << i;
    }
    EXPECT_FALSE(QFile::exists(caminho(2)));
}
