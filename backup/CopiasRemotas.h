#pragma once

#include "platform/net/FileTransfer.h"

#include <QString>
#include <QStringList>

#include <functional>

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

// The support installation's reach into the whole remote backup folder. The
// listing connects; a file is fetched only after a listing reached the server.
class PastaRemotaSuporte
{
public:
    explicit PastaRemotaSuporte(kx::net::FileTransfer ftp);

    struct Listagem
    {
        QStringList nomes;    // every file ("*.*"), sorted
        QStringList detalhes; // the same, one line per file as the server lists it
        QString erro;         // the transfer's message; empty when listed
    };
    Listagem lista();
    bool conectado() const { return m_conectado; }

    // The bar of the fetch: its maximum and position.
    using Barra = std::function<void(qint64 maximo, qint64 posicao)>;
    // Asks the file's size, then fetches it as buscaArquivoRemoto does. The
    // bar starts at 0 with the announced size as its maximum, or the size
    // asked when none is announced, and is full once the file is in place.
    QString busca(const QString &nomeRemoto, const QString &pastaSistema, const QString &bancoEmUso,
                  const Barra &barra = {});
    // The size asked before the last fetch.
    qint64 tamanho() const { return m_tamanho; }

    static QString naoConectado() { return QStringLiteral("NÃO Conectado !!"); }

private:
    kx::net::FileTransfer m_ftp;
    bool m_conectado = false;
    qint64 m_tamanho = 0;
};

} // namespace kx::backup
