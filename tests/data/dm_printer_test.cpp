#include "common/TextRoutines.h"
#include "tests/data/dm_fixture.h"

// Printed texts keep their accents only when the parameters row says the
// printer takes them (RDI above 3), as the row stands at the moment of printing.
TEST_F(DmTest, PrintedTextsFollowThePrinterSettingOfTheParametersRow)
{
    const QString text = QStringLiteral("Ação Nª 1°");
    const QString folded = QStringLiteral("Acao Na 1o");
    EXPECT_EQ(TextoImpressora(text), folded) << "closed parameters row";

    exec(QStringLiteral("insert into O_VARIAVEL (COD_USU, RAZAO_SOCIAL, RDI) values (1, 'ESCRITORIO', 4)"));
    dm->OS_Variavel->open();
    EXPECT_EQ(TextoImpressora(text), text);

    // Saved as the parameters form saves: edit, post, commit retaining.
    struct Case { QVariant rdi; QString printed; } cases[] = {
        {3, folded}, {9, text}, {QVariant(), folded}, {0, folded},
    };
    for (const Case &c : cases) {
        dm->OS_Variavel->edit();
        dm->OS_Variavel->setValue(QStringLiteral("RDI"), c.rdi);
        dm->OS_Variavel->post();
        dm->Tran_Main->commitRetaining();
        EXPECT_EQ(TextoImpressora(text), c.printed) << c.rdi.toString().toStdString();
    }

    dm.reset();
    EXPECT_EQ(TextoImpressora(text), folded) << "no data module";
}

// A fixture that points DM elsewhere before its module goes (the registers'
// do) leaves no printer setting that reads the module's freed rows.
TEST_F(DmTest, ThePrinterSettingGoesWithItsDataModule)
{
    const QString text = QStringLiteral("Ação Nª 1°");
    exec(QStringLiteral("insert into O_VARIAVEL (COD_USU, RAZAO_SOCIAL, RDI) values (1, 'ESCRITORIO', 9)"));
    dm->OS_Variavel->open();
    ASSERT_EQ(TextoImpressora(text), text);
    DM = nullptr;
    dm.reset();
    EXPECT_EQ(TextoImpressora(text), QStringLiteral("Acao Na 1o"));
}
