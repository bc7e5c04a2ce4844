#pragma once

#include "common/KordexIni.h"
#include "platform/net/NetResult.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace kx::cert {
class SecretStore;
}

// Copy of the local bank-statement files to the statements area of the
// maker's file server. Off unless the settings name both the server
// ([Servidor] Host...) and its statements area ([Servidor] PastaExtrato).
namespace kx::bookkeeping {

struct StatementArea
{
    kx::ServidorRemoto server;
    QString area; // the statements area; the files go to its folder "Extrato"

    bool configured() const { return server.configurado() && !area.trimmed().isEmpty(); }
    QString remoteFolder() const;

    static StatementArea load(const kx::KordexIni &ini, kx::cert::SecretStore *secrets);
};

// Uploads each file of `folder`, in the order given, under its own name;
// `copied` hears of each one sent. Stops at the first failure, whose error
// comes back; the files already sent stay on the server.
kx::net::NetResult uploadStatements(const StatementArea &area, const QString &folder, const QStringList &files,
                                    const std::function<void(const QString &message)> &copied);

// "Arquivo:" + name + " copiado com sucesso".
QString statementCopiedMessage(const QString &name);

} // namespace kx::bookkeeping
