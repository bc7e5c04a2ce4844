#include "data/DeletionLog.h"
#include "tests/data/dm_fixture.h"

namespace {

const QDateTime Moment(QDate(2024, 3, 5), QTime(14, 30, 0));

TEST(DmLog, JournalEntryLineAsTheFileHoldsIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Kordex.log"));
    const QString line = kx::data::journalEntryDeletedLine(QStringLiteral("1.1.01"), 150.0, 0.0,
                                                           QStringLiteral("PAGTO"), QStringLiteral("7"), Moment);
    kx::data::appendLogLine(path, kx::data::finishedLogLine(line, QString()));
    kx::data::appendLogLine(path, kx::data::finishedLogLine(line, QStringLiteral("S")));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray expected = QByteArrayLiteral("Deletado lan\xe7" "amento 1.1.01-150 // 0-PAGTO/EMP: 7 no dia "
                                                  "05/03/2024 14:30:00 \r\n"
                                                  "Deletado lan\xe7" "amento 1.1.01-150 // 0-PAGTO/EMP: 7 no dia "
                                                  "05/03/2024 14:30:00 (confirmado pelo usu\xe1rio)\r\n");
    EXPECT_EQ(f.readAll(), expected);
}

TEST(DmLog, LinesOfEachKind)
{
    struct
    {
        QString line;
        const char *expected;
    } cases[] = {
        {kx::data::journalEntryDeletedLine("2.1", 0.0, 1234.5, "FOLHA", "12", Moment),
         "Deletado lançamento 2.1-0 // 1234,5-FOLHA/EMP: 12 no dia 05/03/2024 14:30:00"},
        {kx::data::journalEntryDeletedLine("2.1", QVariant(), 0.1 + 0.2, "X", "12", Moment),
         "Deletado lançamento 2.1- // 0,3-X/EMP: 12 no dia 05/03/2024 14:30:00"},
        {kx::data::employeeDeletedLine("00012", "JOSÉ DA SILVA", "7", Moment),
         "Deletado empregado 00012-JOSÉ DA SILVA/EMP: 7 no dia 05/03/2024 14:30:00"},
        {kx::data::payrollLineDeletedLine("101", "SALARIO", "00012", "7", Moment),
         "Deletado código 101-SALARIO/MATR: 00012/EMP: 7 no dia 05/03/2024 14:30:00"},
        {kx::data::companyDeletedLine("7", "PADARIA", Moment), "Deletado código 7-PADARIA no dia 05/03/2024 14:30:00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.line, QString::fromUtf8(c.expected));
}

TEST(DmLog, UnwritableLogIsAnError)
{
    QTemporaryDir dir;
    // A folder where the file should be: no one can open it for writing.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Kordex.log")));
    EXPECT_THROW(kx::data::appendLogLine(dir.filePath(QStringLiteral("Kordex.log")), QStringLiteral("x")), DbError);
}

class DmDeletion : public DmTest
{
protected:
    void SetUp() override
    {
        DmTest::SetUp();
        openContext();
        exec(QStringLiteral("insert into C_PLANO (COD_EMP, GRAU, N_CONTA, ID_PLANO) values (:p0, 5, '1.1.01', 1)"),
             {Company});
        exec(QStringLiteral("insert into C_LANCAMENTOS (COD_EMP, DATAL, N_CONTA, N_LANCE, ID_PLANO, ID, HISTORICO, "
                            "VR_DEBITO, VR_CREDITO) values (:p0, '2024-03-01', '1.1.01', 1, 1, 10, 'PAGTO', 150, 0)"),
             {Company});
    }

    int count(const QString &table)
    {
        return scalar(QStringLiteral("select count(*) from ") + table).toInt();
    }

    void grantCompanyRight(int user)
    {
        exec(QStringLiteral("insert into O_PERMISSOES (COD_USUARIO, COD_ROTINA) values (:p0, '10')"), {user});
    }
};

TEST_F(DmDeletion, JournalEntryDeletionIsLogged)
{
    for (Dataset *ds : {dm->CS_LANCA, dm->CS_LANCAR}) {
        SCOPED_TRACE(ds->name().toStdString());
        ds->open();
        ASSERT_FALSE(ds->isEmpty());
        ds->remove();
        dm->Tran_Main->commitRetaining();
        EXPECT_EQ(count(QStringLiteral("C_LANCAMENTOS")), 0);
        ds->close();
        exec(QStringLiteral("insert into C_LANCAMENTOS (COD_EMP, DATAL, N_CONTA, N_LANCE, ID_PLANO, ID, HISTORICO, "
                            "VR_DEBITO, VR_CREDITO) values (:p0, '2024-03-01', '1.1.01', 1, 1, 10, 'PAGTO', 150, 0)"),
             {Company});
        dm->ExclusaoConfirmada = QStringLiteral("S");
    }
    EXPECT_EQ(logBytes(), QByteArrayLiteral("Deletado lan\xe7" "amento 1.1.01-150 // 0-PAGTO/EMP: 7 no dia "
                                            "05/03/2024 14:30:00 \r\n"
                                            "Deletado lan\xe7" "amento 1.1.01-150 // 0-PAGTO/EMP: 7 no dia "
                                            "05/03/2024 14:30:00 (confirmado pelo usu\xe1rio)\r\n"));
}

TEST_F(DmDeletion, EmployeeAndPayrollLineDeletionsAreLogged)
{
    exec(QStringLiteral("insert into P_PTRD (CODCH, DESCRICAO) values ('101', 'SALARIO')"));
    exec(QStringLiteral("insert into P_PROVENTOS (COD_EMP, MAT, CODCH, COD_ID, DATAP) "
                        "values (:p0, :p1, '101', 1, '2024-02-15')"),
         {Company, Employee});
    dm->PS_Ptrd->open();
    dm->PS_Prov->open();
    dm->PS_Prov->remove();
    dm->PS_Folha->remove();
    dm->Tran_Main->commitRetaining();
    EXPECT_EQ(count(QStringLiteral("P_PROVENTOS")), 0);
    EXPECT_EQ(count(QStringLiteral("P_FOLHA")), 0);
    EXPECT_EQ(logBytes(), QByteArrayLiteral("Deletado c\xf3" "digo 101-SALARIO/MATR: 00012/EMP: 7 no dia "
                                            "05/03/2024 14:30:00 \r\n"
                                            "Deletado empregado 00012-JOS\xc9 DA SILVA/EMP: 7 no dia "
                                            "05/03/2024 14:30:00 \r\n"));
}

TEST_F(DmDeletion, UnwritableLogStopsTheDeletion)
{
    ASSERT_TRUE(QDir(program.path()).mkdir(QStringLiteral("Kordex.log")));
    dm->CS_LANCA->open();
    EXPECT_THROW(dm->CS_LANCA->remove(), DbError);
    dm->Tran_Main->commitRetaining();
    EXPECT_EQ(count(QStringLiteral("C_LANCAMENTOS")), 1);
    EXPECT_FALSE(dm->CS_LANCA->isEmpty());
}

TEST_F(DmDeletion, CompanyDeletionNeedsRoutineTen)
{
    struct
    {
        const char *label;
        int grantedTo; // 0: nobody
        bool deleted;
    } cases[] = {
        {"no right", 0, false},
        {"right of another user", User + 1, false},
        {"right of the logged user", User, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        if (c.grantedTo)
            grantCompanyRight(c.grantedTo);
        dm->OS_Permissao->close();
        dm->OS_Permissao->open();
        openOn(dm->OS_Empresas, QStringLiteral("COD_EMP"), Company);
        const QByteArray before = logBytes();
        dm->OS_Empresas->remove();
        dm->Tran_Main->commitRetaining();
        EXPECT_EQ(count(QStringLiteral("O_EMPRESA")), c.deleted ? 0 : 1);
        if (c.deleted)
            EXPECT_EQ(logBytes().mid(before.size()),
                      QByteArrayLiteral("Deletado c\xf3" "digo 7-PADARIA S\xc3O JO\xc3O LTDA no dia "
                                        "05/03/2024 14:30:00 \r\n"));
        else
            EXPECT_EQ(logBytes(), before);
    }
}

} // namespace
