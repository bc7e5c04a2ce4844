#include "backup/CopiasRemotas.h"

#include <QDir>
#include <QFileInfo>

namespace kx::backup {

QString codigoCliente(const QString &textoBoleto)
{
    return textoBoleto.trimmed().left(4);
}

QString prefixoCopias(const QString &codigoCliente)
{
    return QStringLiteral("BK") + codigoCliente.trimmed().left(4);
}

CopiasRemotas listaCopias(kx::net::FileTransfer &ftp, const QString &codigoCliente)
{
    CopiasRemotas r;
    if (const kx::net::NetResult n = ftp.list(QStringLiteral("BK*.BCK"), &r.todas); !n) {
        r.erro = n.error;
        return r;
    }
    r.todas.sort();
    const QString prefixo = prefixoCopias(codigoCliente);
    for (const QString &nome : std::as_const(r.todas)) {
        if (nome.left(6) != prefixo)
            continue;
        if (const kx::net::NetResult n = ftp.list(prefixo + QStringLiteral("*.BCK"), &r.doEscritorio); !n) {
            r.erro = n.error;
            return r;
        }
        r.doEscritorio.sort();
        r.temCopias = true;
        break;
    }
    return r;
}

QString buscaArquivoRemoto(kx::net::FileTransfer &ftp, const QString &nomeRemoto, const QString &pastaSistema,
                           const QString &bancoEmUso, const kx::net::ProgressFn &progresso)
{
    // A listing line could carry a path: only the plain name is fetched, into the program folder.
    const QString nome = QFileInfo(QDir::fromNativeSeparators(nomeRemoto.trimmed())).fileName();
    if (nome.isEmpty() || nome == QLatin1String(".") || nome == QLatin1String(".."))
        return QStringLiteral("Escolha o arquivo a copiar.");
    const QString destino = QDir(pastaSistema).filePath(nome);
    const QFileInfo emUso(bancoEmUso);
    if (!bancoEmUso.isEmpty() && QFileInfo(destino).absoluteFilePath().compare(emUso.absoluteFilePath(), Qt::CaseInsensitive) == 0)
        return QStringLiteral("O arquivo ") + nome + QStringLiteral(" é o banco de dados em uso e não pode ser substituído.");
    const kx::net::NetResult r = ftp.download(nome, destino, progresso);
    return r ? QString() : r.error;
}

} // namespace kx::backup
