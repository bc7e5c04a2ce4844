#pragma once

#include "common/KordexIni.h"
#include "tests/platform/net/LocalServers.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The maker's file-transfer server as the tests see it: pyftpdlib on
// loopback, serving a temporary folder with the given subfolders.
struct LoopbackFtp
{
    bool start(const QStringList &folders)
    {
        if (!root.isValid())
            return false;
        for (const QString &f : folders)
            if (!QDir(root.path()).mkpath(f))
                return false;
        return server.start({QStringLiteral("-m"), QStringLiteral("pyftpdlib"), QStringLiteral("-i"),
                             QStringLiteral("127.0.0.1"), QStringLiteral("-p"), QStringLiteral("{PORT}"),
                             QStringLiteral("-w"), QStringLiteral("-d"), root.path(), QStringLiteral("-u"),
                             QStringLiteral("kordex"), QStringLiteral("-P"), QStringLiteral("senha-ftp")},
                            root.path());
    }

    kx::ServidorRemoto servidor(const QString &senha = QStringLiteral("senha-ftp")) const
    {
        kx::ServidorRemoto s;
        s.ftp.host = QStringLiteral("127.0.0.1");
        s.ftp.port = server.port();
        s.ftp.user = QStringLiteral("kordex");
        s.ftp.password = senha;
        s.ftp.allowPlainText = true;
        s.ftp.connectTimeoutSecs = 5;
        s.ftp.stallTimeoutSecs = 10;
        return s;
    }

    QString path(const QString &relative) const { return root.filePath(relative); }

    QTemporaryDir root;
    kxtest::PythonServer server;
};
