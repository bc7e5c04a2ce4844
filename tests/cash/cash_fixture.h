#pragma once

#include "cash/CashYearOpening.h"
#include "tests/support/TestPaths.h"
#include "cash/XF_CAIXA.h"
#include "data/ConsultaSql.h"
#include "tests/support/Desk.h"
#include "tests/support/FirebirdServer.h"
#include "tests/data/dm_fixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QFile>

// The cash module over a data module of the test's own: company 7 (a shop in
// MG), company 8 (a condominium without state), user 3, the parameters row
// in SP, and the shipped standard-tables file and bank logos in the program
// folder.
class CashTest : public DmTest
{
protected:
    static constexpr int Condo = 8;
    static constexpr int Office = kx::cash::COD_EMP_ESCRITORIO;

    void SetUp() override
    {
        DmTest::SetUp();
        exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, ESTADO, MCONDO, MFINANCEIRO) "
                            "values (7, 'PADARIA SÃO JOÃO LTDA', 'MG', 'N', 'P')"));
        exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, MCONDO) values (8, 'CONDOMINIO ED. SOL', 'S')"));
        exec(QStringLiteral("insert into O_USUARIO (COD_USUARIO, LOGON) values (3, 'MARIA')"));
        exec(QStringLiteral("insert into O_VARIAVEL (COD_USU, RAZAO_SOCIAL, ESTADO) values (1, 'ESCRITORIO MODELO', 'SP')"));
        openOn(dm->OS_Usuario, QStringLiteral("COD_USUARIO"), User);
        grant({});
        openCompany(Company);
        ship(QStringLiteral("TABTXTI.TXT"), QStringLiteral("bookkeeping/files/TABTXTI.TXT"));
        for (const char *logo : {"Itau.bmp", "Banestes.bmp", "Bradesco.bmp", "Cef.bmp"})
            ship(QString::fromLatin1(logo), QStringLiteral("cash/files/") + QLatin1String(logo));
    }

    void ship(const QString &name, const QString &source)
    {
        const QString target = QDir(program.path()).filePath(name);
        QFile::remove(target);
        ASSERT_TRUE(QFile::copy((kx::test::sourceDir() + QStringLiteral("/")) + source, target)) << source.toStdString();
    }

    void unship(const QString &name) { ASSERT_TRUE(QFile::remove(QDir(program.path()).filePath(name))); }

    void openCompany(int company)
    {
        dm->OS_Empresas->close();
        dm->OS_Empresas->open();
        ASSERT_TRUE(dm->OS_Empresas->locate(QStringLiteral("COD_EMP"), company));
    }

    int count(const QString &sql, const QVariantList &values = {}) { return scalar(sql, values).toInt(); }

    // The data module reconnects through a loopback server, so that a second
    // desk can share the database; false when there is no server package.
    bool throughServer()
    {
        if (!FirebirdServer::available())
            return false;
        server = std::make_unique<FirebirdServer>();
        EXPECT_TRUE(server->start()) << server->errorString().toStdString();
        for (Dataset *ds : dm->datasets())
            ds->close();
        dm->Tran_Main->commit();
        dm->DB_Main->close();
        dm->DB_Main->setDatabaseName(server->location(db.path()));
        dm->DB_Main->setParams({QStringLiteral("user_name=SYSDBA"), QStringLiteral("password=") + server->password()});
        dm->DB_Main->open();
        dm->Tran_Main->start();
        return true;
    }

    std::unique_ptr<FirebirdServer> server; // outlives the data module's connection

    // The year opening as the form runs it.
    void openYear(kx::cash::CashYearOpening &opening, int year, int officeMode = 0, int tag = 0)
    {
        kx::cash::CashState state;
        state.officeMode = officeMode;
        state.openYear(year);
        opening.openYear(state, tag);
    }
};
