#pragma once

#include "app/UMain.h"
#include "data/UDados.h"
#include "platform/db/Database.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/ModuleRegistry.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

// A program folder and a database of the test's own, the main window and the
// data module over them, scripted dialogs and a fixed clock. Nothing leaves
// the machine: the host address, the printers and the notices download are
// stand-ins.
class ShellTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(program.isValid());
        kx::sys::setProgramFolder(program.path());
        // The notices host is configuration; the download itself is a stand-in.
        QFile ini(file(QStringLiteral("kordex.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Servidor]\r\nAvisos=https://127.0.0.1/vorlament/Avisos.txt\r\n");
        ini.close();
        dialogs = std::make_unique<kx::ui::ScriptedDialogService>();
        dialogs->setFailureHandler([](const QString &m) { ADD_FAILURE() << m.toStdString(); });
        kx::ui::ModuleRegistry::limpa();
    }

    void TearDown() override
    {
        win.reset();
        dm.reset();
        dialogs.reset();
        kx::ui::ModuleRegistry::limpa();
        kx::sys::setProgramFolder(QString());
    }

    QString folder() const { return kx::sys::programFolder(); }
    QString file(const QString &name) const { return folder() + name; }

    // Runs a statement on the test's database before the program starts,
    // with positional values bound to :p0, :p1, ...
    void seed(const QString &sql, const QVariantList &values = {})
    {
        if (!db.database() || !db.database()->isOpen())
            db.open();
        Query q(db.database(), db.transaction());
        q.setSql(sql);
        for (int i = 0; i < values.size(); ++i)
            q.setParam(QStringLiteral("p%1").arg(i), values[i]);
        q.exec();
        db.transaction()->commitRetaining();
    }

    void seedOffice(const QVariantList &settings = {})
    {
        seed(QStringLiteral("insert into O_VARIAVEL (COD_USU, RAZAO_SOCIAL) values (1, 'ESCRITORIO MODELO')"));
        Q_UNUSED(settings);
    }

    void seedCompany(int code, const QString &name, const QString &cnpj = QString(), const QString &ativa = QStringLiteral("S"))
    {
        seed(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, CPF_CNPJ, ATIVA) values (:p0, :p1, :p2, :p3)"),
             {code, name, cnpj.isEmpty() ? QVariant() : QVariant(cnpj), ativa});
    }

    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    static QByteArray readFile(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The location file points at the test's database, fixed.
    void pointAtDatabase()
    {
        writeFile(file(QStringLiteral("kordex_ser.txt")), "F " + QFile::encodeName(db.path()));
    }

    void createWindow()
    {
        if (db.database() && db.database()->isOpen())
            db.close();
        win = std::make_unique<TfrmMain>();
        dm = std::make_unique<TDM>();
        win->Timer1->stop();
        win->enderecoHost = [this] { return hostAddress; };
        win->serialVolume = [this](const QString &drive) {
            return drive == QLatin1String("C") ? serialC : serialFolder;
        };
        win->impressoras = [this] { return printers; };
        win->baixaArquivo = [this](const QString &url, const QString &target) {
            downloads << url;
            return notices ? notices(target) : false;
        };
        win->encerraAplicacao = [this] { ++terminations; };
    }

    void start()
    {
        createWindow();
        win->FormShow();
    }

    QVariant scalar(const QString &sql, const QVariantList &values = {})
    {
        Query q(dm->DB_Main, dm->Tran_Main);
        q.setSql(sql);
        for (int i = 0; i < values.size(); ++i)
            q.setParam(QStringLiteral("p%1").arg(i), values[i]);
        q.open();
        return q.eof() ? QVariant() : q.value(0);
    }

    QStringList shownTexts() const
    {
        QStringList out;
        for (const auto &s : dialogs->shown())
            out << s.text;
        return out;
    }

    QTemporaryDir program;
    TestDatabase db{TestDatabase::Template::Installed, false};
    kx::clock::FixedClock clock{QDateTime(QDate(2026, 12, 7), QTime(10, 0, 0))};
    std::unique_ptr<kx::ui::ScriptedDialogService> dialogs;
    std::unique_ptr<TfrmMain> win;
    std::unique_ptr<TDM> dm;

    QString hostAddress = QStringLiteral("127.0.0.1");
    QString serialC = QStringLiteral("0000000C");
    QString serialFolder = QStringLiteral("0000000F");
    QStringList printers;
    std::function<bool(const QString &)> notices;
    QStringList downloads;
    int terminations = 0;
};
