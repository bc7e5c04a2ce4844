#include "tests/payroll/net_pay_fixture.h"
#include "tests/support/TestPaths.h"

#include "platform/ui/DataGrid.h"
#include "platform/ui/MaskedEdit.h"

#include <QLineEdit>

class BankFileFormTest : public NetPayDbTest
{
protected:
    void SetUp() override
    {
        NetPayDbTest::SetUp();
        exec(QStringLiteral("insert into O_BANCO (COD_BANCO, NOMEBANCO, NUM_BANCO) values ('021', 'BANESTES', '021')"));
        exec(QStringLiteral("insert into O_BANCO (COD_BANCO, NOMEBANCO, NUM_BANCO) values ('104', 'CAIXA', '104')"));
        conta("021", "0101", "1234567");
        conta("021", "0102", "7654321");
        conta("104", "0900", "5550001");
    }

    void conta(const char *banco, const char *agencia, const char *numero)
    {
        exec(QStringLiteral("insert into X_CON (COD_BANCO, NUM_AGENCIA, NUM_CONTA, DV_CONTA, COD_EMP) "
                            "values (:p0, :p1, :p2, '5', :p3)"),
             {QLatin1String(banco), QLatin1String(agencia), QLatin1String(numero), Company});
    }

    static QStringList contas()
    {
        QStringList r;
        Dataset *c = DM->XS_CON;
        for (c->first(); !c->eof(); c->next())
            r << c->value(QStringLiteral("NUM_CONTA")).toString().trimmed();
        return r;
    }

    static void escolheLinha(kx::ui::DataGrid *grid, int linha)
    {
        QCoreApplication::processEvents(); // the panel just shown lays out its grids
        int coluna = 0;
        while (grid->isColumnHidden(coluna))
            ++coluna;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(linha, coluna)).center());
    }

    static QByteArray le(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// The accounts follow the bank chosen in the grid; "Fechar" keeps the bank
// as the company's and leaves what another desk changed in the company.
TEST_F(BankFileFormTest, AccountsFollowTheBankAndCloseStoresIt)
{
    dialogs.mostra<TPR_FP>(0, [this](TPR_FP *f) {
        EXPECT_FALSE(f->GroupBox19->isVisible());
        QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
        ASSERT_TRUE(f->GroupBox19->isVisible());
        // With the panel open the form still fits the 1366 x 768 screen.
        EXPECT_LE(f->minimumSizeHint().width(), 1366);
        EXPECT_LE(f->minimumSizeHint().height(), 720);
        EXPECT_EQ(f->edtDataCredito->value(), QStringLiteral("20/03/2024"));
        EXPECT_TRUE(f->DBEdit5->isReadOnly());
        EXPECT_EQ(f->DBEdit5->text(), QString::number(Company));
        EXPECT_EQ(contas(), (QStringList{"1234567", "7654321"}));
        escolheLinha(f->DBGrid2, 1);
        EXPECT_EQ(dm->OS_Banco->value(QStringLiteral("COD_BANCO")).toString(), QStringLiteral("104"));
        EXPECT_EQ(contas(), QStringList{"5550001"});
        execElsewhere(QStringLiteral("update O_EMPRESA set EMAIL = 'outra@mesa.com.br' where COD_EMP = 7"));
        QTest::mouseClick(f->btnCanDSP, Qt::LeftButton);
        EXPECT_FALSE(f->GroupBox19->isVisible());
    });
    committedOnly();
    EXPECT_EQ(scalar(QStringLiteral("select COD_BANCO from O_EMPRESA where COD_EMP = 7")).toString(),
              QStringLiteral("104"));
    EXPECT_EQ(scalar(QStringLiteral("select EMAIL from O_EMPRESA where COD_EMP = 7")).toString(),
              QStringLiteral("outra@mesa.com.br"));
    // The next opening starts on the stored bank.
    dialogs.mostra<TPR_FP>(0, [](TPR_FP *f) {
        QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
        EXPECT_EQ(contas(), QStringList{"5550001"});
    });
}

// "Gerar" writes Editor.txt and copies it where the save dialog, opened on
// the program folder, says; an account of 12 digits stops it with the
// employee's name and nothing is written or copied.
TEST_F(BankFileFormTest, GenerateCopiesTheFileOrStopsNamingTheEmployee)
{
    semTomadores();
    exec(QStringLiteral("update O_VARIAVEL set FP_AUTEMP = 'S'"));
    dm->OS_Variavel->close();
    dm->OS_Variavel->open();
    const QString copia = QDir(program.path()).filePath(QStringLiteral("FOLHA.TXT"));
    int editor = 0;
    kx::ui::ModuleRegistry::registra(QStringLiteral("TFEditor"), [&editor](QWidget *, int tag, const QVariantMap &v) {
        EXPECT_EQ(tag, 1);
        EXPECT_EQ(v.value(QStringLiteral("FontSize")).toString(), QStringLiteral("8"));
        ++editor;
    });
    dialogs.mostra<TPR_FP>(
        0,
        [](TPR_FP *f) {
            f->RadioGroup1->setItemIndex(Mensal);
            QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
            f->edtDataCredito->setValue(QStringLiteral("05/04/2024"));
            EXPECT_FALSE(f->BitBtn12->isEnabled());
            QTest::mouseClick(f->btnGerar, Qt::LeftButton);
            EXPECT_TRUE(f->BitBtn12->isEnabled());
            QTest::mouseClick(f->BitBtn12, Qt::LeftButton);
        },
        [&copia](kx::ui::ScriptedDialogService &s) { s.file(copia); });
    EXPECT_EQ(editor, 1);
    ASSERT_FALSE(dialogs.shown().isEmpty());
    EXPECT_EQ(dialogs.shown().last().value, copia); // proposed in the program folder
    const QByteArray bytes = le(copia);
    EXPECT_EQ(bytes, le(kx::sys::programFile(QStringLiteral("Editor.txt"))));
    const QList<QByteArray> linhas = bytes.split('\n');
    ASSERT_EQ(linhas.size(), 7);
    EXPECT_EQ(linhas.first().mid(50, 11), QByteArray("1234567    "));
    EXPECT_EQ(linhas.first().mid(79, 8), QByteArray("20240405"));

    QFile::remove(copia);
    QFile::remove(kx::sys::programFile(QStringLiteral("Editor.txt")));
    exec(QStringLiteral("update P_FOLHA set KORDEX = '123456789012' where MAT = '00012'"));
    dialogs.mostra<TPR_FP>(
        0,
        [](TPR_FP *f) {
            f->RadioGroup1->setItemIndex(Mensal);
            QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
            QTest::mouseClick(f->btnGerar, Qt::LeftButton);
            EXPECT_FALSE(f->BitBtn12->isEnabled());
        },
        QList<kx::ui::Button>{kx::ui::Button::Ok});
    ASSERT_FALSE(dialogs.shown().isEmpty());
    EXPECT_TRUE(dialogs.shown().last().text.contains(
        QStringLiteral("00012 - BRUNO CARTEIRA: conta bancária com mais de 11 dígitos")))
        << dialogs.shown().last().text.toStdString();
    EXPECT_FALSE(QFile::exists(copia));
    EXPECT_FALSE(QFile::exists(kx::sys::programFile(QStringLiteral("Editor.txt"))));
}

// One employee without an account to credit is left out and named; the
// others are paid.
TEST_F(BankFileFormTest, AnEmployeeWithoutAccountIsLeftOutAndNamed)
{
    semTomadores();
    exec(QStringLiteral("update O_VARIAVEL set FP_AUTEMP = 'S'"));
    dm->OS_Variavel->close();
    dm->OS_Variavel->open();
    exec(QStringLiteral("update P_FOLHA set KORDEX = NULL where MAT = '00012'"));
    const QString copia = QDir(program.path()).filePath(QStringLiteral("FOLHA.TXT"));
    dialogs.mostra<TPR_FP>(
        0,
        [](TPR_FP *f) {
            f->RadioGroup1->setItemIndex(Mensal);
            QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
            f->edtDataCredito->setValue(QStringLiteral("05/04/2024"));
            QTest::mouseClick(f->btnGerar, Qt::LeftButton);
            EXPECT_TRUE(f->BitBtn12->isEnabled());
        },
        [&copia](kx::ui::ScriptedDialogService &s) { s.file(copia).answer(kx::ui::Button::Ok); });
    ASSERT_FALSE(dialogs.shown().isEmpty());
    EXPECT_TRUE(dialogs.shown().last().text.contains(QStringLiteral("00012 - BRUNO CARTEIRA")))
        << dialogs.shown().last().text.toStdString();
    const QList<QByteArray> linhas = le(copia).split('\n');
    // one detail less than with every account
    ASSERT_EQ(linhas.size(), 6);
    for (const QByteArray &l : linhas)
        EXPECT_FALSE(l.contains("BRUNO CARTEIRA"));
    QFile::remove(copia);
    QFile::remove(kx::sys::programFile(QStringLiteral("Editor.txt")));
}

// The list button prints the list the golden file holds and keeps it in Editor.txt.
TEST_F(BankFileFormTest, NetPayListThroughTheButton)
{
    semTomadores();
    dialogs.mostra<TPR_FP>(
        0,
        [](TPR_FP *f) {
            f->RadioGroup1->setItemIndex(Mensal);
            f->RadioGroup2->setItemIndex(0);
            QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
            EXPECT_TRUE(f->BitBtn4->isEnabled());
        },
        [](kx::ui::ScriptedDialogService &s) { s.preview(false); });
    QFile gold((kx::test::fixturesDir() + QStringLiteral("/payroll/liquido_separados.txt")));
    ASSERT_TRUE(gold.open(QIODevice::ReadOnly));
    EXPECT_EQ(le(kx::sys::programFile(QStringLiteral("Editor.txt"))), gold.readAll());
}

// A credit date that is no date stops before anything is written.
TEST_F(BankFileFormTest, InvalidCreditDateIsRefused)
{
    semTomadores();
    dialogs.mostra<TPR_FP>(
        0,
        [](TPR_FP *f) {
            QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
            f->edtDataCredito->setValue(QStringLiteral("31/02/2024"));
            QTest::mouseClick(f->btnGerar, Qt::LeftButton);
            EXPECT_FALSE(f->BitBtn12->isEnabled());
        },
        QList<kx::ui::Button>{kx::ui::Button::Ok});
    ASSERT_FALSE(dialogs.shown().isEmpty());
    EXPECT_EQ(dialogs.shown().last().text, QStringLiteral("Data do crédito inválida."));
    EXPECT_FALSE(QFile::exists(kx::sys::programFile(QStringLiteral("Editor.txt"))));
}
