#include "payroll/StandardPayrollItems.h"
#include "data/TabTxtI.h"
#include "tests/payroll/payroll_fixture.h"

using kx::payroll::ImportMode;
using kx::payroll::StandardPayrollItems;

class StandardItemsTest : public PayrollTest
{
protected:
    QStringList run()
    {
        QStringList taken;
        StandardPayrollItems items(*dm, tabtxti());
        items.codigoOcupado = [&](const QString &codch) { taken << codch; };
        items.executa();
        lastMode = items.importou() ? std::optional(items.modoImportacao()) : std::nullopt;
        return taken;
    }
    std::optional<ImportMode> lastMode;
};

TEST_F(StandardItemsTest, EmptyTableGetsStandardItemsAndTheWholeSection)
{
    writeFile(standardFile());
    EXPECT_TRUE(run().isEmpty());
    committedOnly();
    ASSERT_EQ(lastMode, ImportMode::Whole);
    // Seeded, not carried by the file.
    for (const char *c : {"502", "503", "551", "552", "553", "702", "703", "441", "442", "443", "444", "445", "888",
                          "275", "276", "189"})
        EXPECT_EQ(count(QStringLiteral("select count(*) from P_PTRD where CODCH = :p0"), {QString::fromLatin1(c)}), 1)
            << c;
    // The file's items, 251 in the file's version over the seeded one.
    for (const char *c : {"001", "110", "113", "314", "316", "317", "405", "916", "501"})
        EXPECT_EQ(count(QStringLiteral("select count(*) from P_PTRD where CODCH = :p0"), {QString::fromLatin1(c)}), 1)
            << c;
    EXPECT_EQ(column("251", "DESCRICAO"), "DIFERENCA 13 SALARIO ARQ");
    EXPECT_EQ(column("502", "DESCR"), "13SAL");
    EXPECT_EQ(column("502", "RUBRICA_ESOCIAL"), "9201");
    EXPECT_EQ(column("502", "COD_USUARIO"), "3");
    EXPECT_EQ(column("441", "VERBAS_INFO"), "S");
    EXPECT_EQ(column("189", "GPROV"), "FP");
    EXPECT_EQ(column("888", "GPROV"), "DM");
    // Insert defaults under the values shown.
    EXPECT_EQ(column("502", "FIXA"), "S");
    EXPECT_EQ(column("275", "MOV"), "N");
    EXPECT_EQ(count(QStringLiteral("select count(*) from P_PTRD")), 26);

    // A second opening finds nothing to do.
    EXPECT_TRUE(run().isEmpty());
    EXPECT_FALSE(lastMode.has_value());
}

TEST_F(StandardItemsTest, CodeHeldByAnotherItemIsReportedAndKept)
{
    writeFile(standardFile());
    run();
    exec(QStringLiteral("update P_PTRD set DESCR = 'OUTRO', DESCRICAO = 'ITEM DO ESCRITORIO' where CODCH = '251'"));
    // A short name stored trimmed ("13SAL") is the standard one.
    exec(QStringLiteral("update P_PTRD set DESCR = '13SAL' where CODCH = '502'"));
    EXPECT_EQ(run(), QStringList{QStringLiteral("251")});
    EXPECT_EQ(column("251", "DESCRICAO"), "ITEM DO ESCRITORIO");
    EXPECT_EQ(column("251", "DESCR"), "OUTRO");
}

TEST_F(StandardItemsTest, ItemOfVacationOnNoticeHeldByAnotherItemIsNotOverwritten)
{
    writeFile(standardFile());
    run();
    exec(QStringLiteral("delete from P_PTRD where CODCH = '189'"));
    insertItem("189", "GRATIFICACAO", "GRAT", "R", "OR");
    EXPECT_EQ(run(), QStringList{QStringLiteral("189")});
    EXPECT_EQ(column("189", "DESCRICAO"), "GRATIFICACAO");
    EXPECT_EQ(column("189", "GPROV"), "OR");
}

TEST_F(StandardItemsTest, CorrectionIsMadeOnceAndTheOfficesLaterChoiceStays)
{
    writeFile(standardFile());
    run();
    insertItem("180", "FERIAS INDENIZADAS", "FE IND", "R", "FE", ", IR", ", 'S'");
    insertItem("710", "CONVENIO", "CONV", "D", "OD");
    run();
    EXPECT_EQ(column("180", "IR"), "N");
    EXPECT_EQ(column("710", "GPROV"), "ME");
    EXPECT_EQ(count(QStringLiteral("select count(*) from O_REPARO where CHAVE = 'P_PTRD 180 IR'")), 1);

    exec(QStringLiteral("update P_PTRD set IR = 'S' where CODCH = '180'"));
    exec(QStringLiteral("update P_PTRD set GPROV = 'OD' where CODCH = '710'"));
    run();
    EXPECT_EQ(column("180", "IR"), "S");
    EXPECT_EQ(column("710", "GPROV"), "OD");
}

TEST_F(StandardItemsTest, TableWithItemsTakesOnlyWhatItLacks)
{
    writeFile(standardFile());
    run();
    exec(QStringLiteral("update P_PTRD set DESCRICAO = 'HE 50 DO ESCRITORIO' where CODCH = '110'"));

    // 113 missing alone: only 113 comes, even with 001 missing too.
    exec(QStringLiteral("delete from P_PTRD where CODCH in ('113', '001')"));
    run();
    EXPECT_EQ(lastMode, ImportMode::OneCode);
    EXPECT_EQ(column("113", "DESCRICAO"), "HORAS EXTRAS 100%");
    EXPECT_EQ(count(QStringLiteral("select count(*) from P_PTRD where CODCH = '001'")), 0);

    // A leave item missing: every missing item of the file, none replaced.
    exec(QStringLiteral("delete from P_PTRD where CODCH = '405'"));
    run();
    EXPECT_EQ(lastMode, ImportMode::Missing);
    EXPECT_EQ(column("405", "GPROV"), "AC");
    EXPECT_EQ(column("001", "DESCRICAO"), "SALARIO MENSAL");
    EXPECT_EQ(column("110", "DESCRICAO"), "HE 50 DO ESCRITORIO");
}

TEST_F(StandardItemsTest, RubricsOfTheFileFillOnlyEmptyOnes)
{
    writeFile(standardFile());
    run();
    exec(QStringLiteral("update P_PTRD set RUBRICA_ESOCIAL = NULL where CODCH in ('001', '110')"));
    exec(QStringLiteral("update P_PTRD set RUBRICA_ESOCIAL = '7777' where CODCH = '501'"));
    run();
    EXPECT_EQ(column("001", "RUBRICA_ESOCIAL"), "1000");
    EXPECT_EQ(column("110", "RUBRICA_ESOCIAL"), "1003");
    EXPECT_EQ(column("501", "RUBRICA_ESOCIAL"), "7777");
}

TEST_F(StandardItemsTest, AveragesGroupAndInformativeFlagAreNormalised)
{
    writeFile(standardFile());
    run();
    insertItem("150", "MEDIA DE HORAS", "MEDIA", "R", "AN", ", FE13", ", 'N'");
    run();
    EXPECT_EQ(column("150", "FE13"), "M");
    EXPECT_EQ(scalar(QStringLiteral("select VERBAS_INFO from P_PTRD where CODCH = '150'")).toString(), " ");
}

TEST_F(StandardItemsTest, ImportThatFailsLeavesNoItemDeleted)
{
    writeFile(standardFile());
    run();
    const int before = count(QStringLiteral("select count(*) from P_PTRD"));
    QStringList lines = standardFile();
    QString bad = item("999", "QUEBRADO", "R", "OR");
    bad.replace(45, 3, QStringLiteral("x,y"));
    lines.insert(2, bad);
    writeFile(lines);
    EXPECT_THROW(kx::payroll::importaProventos(*dm, tabtxti(), ImportMode::Whole), kx::tabtxt::TabTxtError);
    dm->Tran_Main->commitRetaining();
    committedOnly();
    EXPECT_EQ(count(QStringLiteral("select count(*) from P_PTRD")), before);
    EXPECT_EQ(column("251", "DESCRICAO"), "DIFERENCA 13 SALARIO ARQ");
}

TEST_F(StandardItemsTest, SectionNameInAnyCaseAndBlankPercentage)
{
    QStringList lines = standardFile();
    lines[0] = QStringLiteral("p_ptrd");
    lines.append({QStringLiteral("OUTRA"), QStringLiteral("qualquer"), QStringLiteral("*"), QStringLiteral("P_PTRD")});
    QMap<QString, QString> v = {{"codch", "120"}, {"descricao", "ADICIONAL NOTURNO"}, {"rd", "R"}, {"perc", "20"},
                                {"GPROV", "AD"}};
    lines.append({ptrdLine(v), QStringLiteral("*")});
    writeFile(lines);
    kx::payroll::importaProventos(*dm, tabtxti(), ImportMode::Whole);
    committedOnly();
    EXPECT_EQ(column("120", "PERC"), "20");
    EXPECT_TRUE(scalar(QStringLiteral("select PERC from P_PTRD where CODCH = '110'")).isNull());
    EXPECT_EQ(column("110", "FGTS"), "S");
}
