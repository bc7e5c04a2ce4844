#include "taxes/RU_DCNNISPIS.h"

#include "common/Win1252.h"
#include "platform/db/Query.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "tests/data/dm_fixture.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/taxes/retorno_nispis.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QEnterEvent>
#include <QTest>

using kx::ui::Button;
using Shown = kx::ui::ScriptedDialogService::Shown;

namespace {

class NisPisFormTest : public DmTest
{
protected:
    void SetUp() override
    {
        DmTest::SetUp();
        exec(QStringLiteral("insert into O_VARIAVEL (COD_USU, RAZAO_SOCIAL, IINSS, CPF_CNPJ_CONTADOR, ORDEM_EMPRESA) "
                            "values (1, 'ESCRITORIO MODELO', :p0, :p1, 0)"),
             {nis, QStringLiteral("987.654.321-00")});
        exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, CPF_CNPJ, ATIVA) values (7, 'PADARIA', "
                            "'11.222.333/0001-81', 'S')"));
        exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, CPF_CNPJ, ATIVA) values (8, 'COMERCIO', "
                            "'22.333.444/0001-05', 'S')"));
        for (const auto &[emp, mat, nome, cpf] :
             {std::tuple{7, "00001", "JOSE", "123.456.789-09"}, std::tuple{7, "00002", "ANA", "111.222.333-96"},
              std::tuple{8, "00001", "RITA", "555.666.777-88"}})
            exec(QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, ADMISSAO, CPF, ATIVO, BAIRRO, DCTPS) "
                                "values (:p0, :p1, :p2, '2024-01-02', :p3, 'S', 'CENTRO', '2020-01-01')"),
                 {emp, QString::fromLatin1(mat), QString::fromLatin1(nome), QString::fromLatin1(cpf)});
        kx::taxes::registraNisPis();
    }

    void TearDown() override
    {
        kx::ui::ModuleRegistry::limpa();
        DmTest::TearDown();
    }

    QVariant pis(int emp, const char *mat)
    {
        return scalar(QStringLiteral("select PIS from P_FOLHA where COD_EMP = :p0 and MAT = :p1"),
                      {emp, QString::fromLatin1(mat)});
    }

    // The bank's return giving JOSE and ANA of the bakery (7) their PIS.
    QString retornoDaPadaria()
    {
        const QString arquivo = pasta.filePath(QStringLiteral("retorno.txt"));
        QFile r(arquivo);
        EXPECT_TRUE(r.open(QIODevice::WriteOnly));
        r.write(kx::win1252::encode(
            QStringList{QStringLiteral("cabecalho"),
                        registroRetorno(QStringLiteral("037000"), QStringLiteral("12345678909"), QStringLiteral("12345678901")),
                        registroRetorno(QStringLiteral("037000"), QStringLiteral("11122233396"), QStringLiteral("98765432109")),
                        registroRetorno(QStringLiteral("029201"), QStringLiteral("11222333000181"))}
                .join(QStringLiteral("\r\n"))));
        return arquivo;
    }

    QVariant nis = QStringLiteral("123.45678.90-1");
    QTemporaryDir pasta;
};

} // namespace

TEST_F(NisPisFormTest, WritesTheMarkedWorkersOfAllCompaniesIntoTheChosenFile)
{
    const QString destino = pasta.filePath(QStringLiteral("CADASTRONIS.D240305.S01"));
    kx::test::ScriptedDialogs dialogs;
    dialogs.mostra<TRF_DCNNISPIS>(0, [&](TRF_DCNNISPIS *f) {
        EXPECT_EQ(f->edtNomeArq->text(), QStringLiteral("CADASTRONIS.D240305.S01"));
        EXPECT_EQ(f->edtNIS->value(), QStringLiteral("123.45678.90-1"));
        EXPECT_TRUE(f->BitBtn1->isEnabled());
        EXPECT_FALSE(f->BitBtn2->isEnabled());
        // Nothing listed yet: refused.
        dialogs.answer(Button::Ok);
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        EXPECT_FALSE(QFile::exists(destino));

        QTest::mouseClick(f->rbTodas, Qt::LeftButton);
        EXPECT_FALSE(f->DBGrid1->isVisible());
        ASSERT_EQ(f->IBQuery5->recordCount(), 3);
        f->SMDBGrid1->setMarked(0, true);
        f->SMDBGrid1->setMarked(2, true);
        dialogs.file(destino);
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
    });
    // The form itself, then its dialogs.
    ASSERT_EQ(dialogs.shown().size(), 3);
    EXPECT_EQ(dialogs.shown().at(1).messageKind, kx::ui::MessageKind::Warning);
    EXPECT_EQ(dialogs.shown().at(2).kind, kx::ui::ScriptedDialogService::Kind::SaveFile);
    EXPECT_EQ(dialogs.shown().at(2).text, QStringLiteral("Text Files (CADASTRONIS*.*)|CADASTRONIS*.*"));
    EXPECT_TRUE(dialogs.shown().at(2).value.endsWith(QStringLiteral("CADASTRONIS.D240305.S01")));
    QFile f(destino);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texto = kx::win1252::decode(f.readAll());
    const QStringList registros = texto.split(QStringLiteral("\r\n"));
    // Header and trailer, two company blocks of one worker each.
    EXPECT_EQ(registros.filter(QRegularExpression(QStringLiteral("^.{40}010000378"))).size(), 2);
    EXPECT_EQ(registros.filter(QRegularExpression(QStringLiteral("^.{40}02...0195"))).size(), 2);
    EXPECT_EQ(registros.filter(QStringLiteral("JOSE")).size(), 1);
    EXPECT_EQ(registros.filter(QStringLiteral("RITA")).size(), 1);
    EXPECT_EQ(registros.filter(QStringLiteral("ANA ")).size(), 0);
    EXPECT_TRUE(registros.first().startsWith(QStringLiteral("00000000001")));
    EXPECT_EQ(registros.last().mid(45, 4), QStringLiteral("0912"));
    EXPECT_EQ(registros.last().size(), 280);
}

TEST_F(NisPisFormTest, ResponsibleWithoutNisStopsTheWriting)
{
    exec(QStringLiteral("update O_VARIAVEL set IINSS = '123'"));
    kx::test::ScriptedDialogs dialogs;
    dialogs.mostra<TRF_DCNNISPIS>(0, [&](TRF_DCNNISPIS *f) {
        EXPECT_TRUE(f->edtNIS->value().isEmpty());
        QTest::mouseClick(f->rbTodas, Qt::LeftButton);
        f->SMDBGrid1->setMarked(0, true);
        dialogs.answer(Button::Ok);
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
    });
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_TRUE(dialogs.shown().at(1).text.startsWith(
        QStringLiteral("IMPORTANTE !!, falta preencher ou está preenchido errado o campo Responsável NIS\n")));
    EXPECT_FALSE(QFile::exists(kx::sys::programFile(QStringLiteral("Editor.txt"))));
}

TEST_F(NisPisFormTest, ReturnIsStoredFromTheFirstMarkedRowWhateverRowIsCurrent)
{
    const QString arquivo = retornoDaPadaria();
    kx::test::ScriptedDialogs dialogs;
    dialogs.mostra<TRF_DCNNISPIS>(0, [&](TRF_DCNNISPIS *f) {
        f->PageControl1->setCurrentIndex(1);
        EXPECT_FALSE(f->BitBtn1->isEnabled());
        EXPECT_TRUE(f->BitBtn2->isEnabled());
        dialogs.file(arquivo);
        QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
        ASSERT_EQ(f->SMDBGrid2->rowCount(), 2);
        EXPECT_EQ(f->SMDBGrid2->item(0, 0)->text(), QStringLiteral("PADARIA"));
        EXPECT_EQ(f->SMDBGrid2->item(0, 1)->text(), QStringLiteral("123.45678.90-1"));
        EXPECT_EQ(f->SMDBGrid2->item(1, 2)->text(), QStringLiteral("ANA"));

        // The current row unmarked: nothing is stored.
        dialogs.answer(Button::Ok);
        QTest::mouseClick(f->BitBtn2, Qt::LeftButton);

        f->SMDBGrid2->item(0, 0)->setCheckState(Qt::Checked);
        f->SMDBGrid2->item(1, 0)->setCheckState(Qt::Checked);
        f->SMDBGrid2->setCurrentCell(1, 1);
        dialogs.answer(Button::Ok);
        QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
    });
    ASSERT_EQ(dialogs.shown().size(), 4);
    EXPECT_EQ(dialogs.shown().at(2).text, QStringLiteral("Nenhum registro foi selecionado!"));
    EXPECT_EQ(dialogs.shown().at(3).text, QStringLiteral("Operação concluída!"));
    onlyCommitted();
    EXPECT_EQ(pis(7, "00001").toString(), QStringLiteral("123.45678.90-1"));
    EXPECT_EQ(pis(7, "00002").toString(), QStringLiteral("987.65432.10-9"));
    EXPECT_TRUE(pis(8, "00001").isNull());
}

// An employee another desk holds (its payroll run, say) is listed as not
// stored; the others of the return are stored all the same.
TEST_F(NisPisFormTest, AnEmployeeHeldByAnotherDeskIsListedAndTheOthersStored)
{
    if (!shareThroughServer())
        GTEST_SKIP() << "sem servidor Firebird";
    const QString arquivo = retornoDaPadaria();
    auto outra = otherDesk();
    Query trava(outra->database.get(), outra->transaction.get());
    trava.setSql(QStringLiteral("select MAT from P_FOLHA where COD_EMP = 7 and MAT = '00001' with lock"));
    trava.open();
    trava.close();

    kx::test::ScriptedDialogs dialogs;
    dialogs.mostra<TRF_DCNNISPIS>(0, [&](TRF_DCNNISPIS *f) {
        f->PageControl1->setCurrentIndex(1);
        dialogs.file(arquivo);
        QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
        ASSERT_EQ(f->SMDBGrid2->rowCount(), 2);
        f->SMDBGrid2->item(0, 0)->setCheckState(Qt::Checked);
        f->SMDBGrid2->item(1, 0)->setCheckState(Qt::Checked);
        f->SMDBGrid2->setCurrentCell(0, 1);
        dialogs.answer(Button::Ok);
        QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
    });
    ASSERT_EQ(dialogs.shown().size(), 3);
    const Shown &aviso = dialogs.shown().at(2);
    EXPECT_EQ(aviso.messageKind, kx::ui::MessageKind::Warning);
    EXPECT_TRUE(aviso.text.contains(QStringLiteral("Empresa 7, matrícula 00001 JOSE"))) << aviso.text.toStdString();
    EXPECT_FALSE(aviso.text.contains(QStringLiteral("ANA")));
    outra->letGo();
    EXPECT_TRUE(committed(QStringLiteral("select PIS from P_FOLHA where COD_EMP = 7 and MAT = '00001'")).isNull());
    EXPECT_EQ(committed(QStringLiteral("select PIS from P_FOLHA where COD_EMP = 7 and MAT = '00002'")).toString(),
              QStringLiteral("987.65432.10-9"));
}

TEST_F(NisPisFormTest, TheButtonUnderTheMouseTakesTheFocus)
{
    kx::test::ScriptedDialogs dialogs;
    dialogs.mostra<TRF_DCNNISPIS>(0, [&](TRF_DCNNISPIS *f) {
        for (QPushButton *b : {f->BtSair, f->BitBtn1}) {
            QEnterEvent entra(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
            QCoreApplication::sendEvent(b, &entra);
            EXPECT_TRUE(b->hasFocus()) << b->text().toStdString();
        }
    });
}
