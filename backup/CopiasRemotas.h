#pragma once

#include "platform/net/FileTransfer.h"

#include <QString>
#include <QStringList>

namespace kx::backup {

// The office's customer code: the first four characters of TEXTO_BOLETO, trimmed.
QString codigoCliente(const QString &textoBoleto);

// "BK" and the first four characters of the office's customer code; shorter
// when the code is, and then no copy's name matches it.
QString prefixoCopias(const QString &codigoCliente);

// The office's archives on the remote server.
struct CopiasRemotas
{
    QStringList todas;        // every "BK*.BCK", sorted
    QStringList doEscritorio; // the office's, sorted
    bool temCopias = false;
    QString erro;             // the transfer's message; empty when listed
};
CopiasRemotas listaCopias(kx::net::FileTransfer &ftp, const QString &codigoCliente);

// Fetches a remote file of the backup folder into the program folder under
// its plain name, replacing a local file only once the whole file arrived,
// and never the database in use. The message, empty when fetched.
QString buscaArquivoRemoto(kx::net::FileTransfer &ftp, const QString &nomeRemoto, const QString &pastaSistema,
                           const QString &bancoEmUso, const kx::net::ProgressFn &progresso = {});

} // namespace kx::backup
