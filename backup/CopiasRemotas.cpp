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

namespace {

// The plain name of the remote entry and where it lands; the message when
// there is nothing to fetch or the place holds the database in use.
QString destinoDaBusca(const QString &nomeRemoto, const QString &pastaSistema, const QString &bancoEmUso, QString *nome,
                       QString *destino)
{
    // A listing line could carry a path: only the plain name is fetched, into the program folder.
    *nome = QFileInfo(QDir::fromNativeSeparators(nomeRemoto.trimmed())).fileName();
    if (nome->isEmpty() || *nome == QLatin1String(".") || *nome == QLatin1String(".."))
        return QStringLiteral("Escolha o arquivo a copiar.");
    *destino = QDir(pastaSistema).filePath(*nome);
    const QFileInfo local(*destino);
    const QFileInfo emUso(bancoEmUso);
    const bool mesmoArquivo = local.exists() && emUso.exists()
                                  ? local.canonicalFilePath() == emUso.canonicalFilePath()
                                  : local.absoluteFilePath().compare(emUso.absoluteFilePath(), Qt::CaseInsensitive) == 0;
    if (!bancoEmUso.isEmpty() && mesmoArquivo)
        return QStringLiteral("O arquivo ") + *nome + QStringLiteral(" é o banco de dados em uso e não pode ser substituído.");
    return QString();
}

} // namespace

QString buscaArquivoRemoto(kx::net::FileTransfer &ftp, const QString &nomeRemoto, const QString &pastaSistema,
                           const QString &bancoEmUso, const kx::net::ProgressFn &progresso)
{
    QString nome, destino;
    if (const QString erro = destinoDaBusca(nomeRemoto, pastaSistema, bancoEmUso, &nome, &destino); !erro.isEmpty())
        return erro;
    const kx::net::NetResult r = ftp.download(nome, destino, progresso);
    return r ? QString() : r.error;
}

PastaRemotaSuporte::PastaRemotaSuporte(kx::net::FileTransfer ftp)
    : m_ftp(std::move(ftp))
{
}

PastaRemotaSuporte::Listagem PastaRemotaSuporte::lista()
{
    Listagem l;
    kx::net::NetResult r = m_ftp.list(QStringLiteral("*.*"), &l.nomes);
    if (r)
        r = m_ftp.listDetails(QStringLiteral("*.*"), &l.detalhes);
    m_conectado = bool(r);
    if (!r) {
        l = Listagem{};
        l.erro = r.error;
        return l;
    }
    l.nomes.sort(Qt::CaseInsensitive);
    l.detalhes.sort(Qt::CaseInsensitive);
    return l;
}

QString PastaRemotaSuporte::busca(const QString &nomeRemoto, const QString &pastaSistema, const QString &bancoEmUso,
                                  const Barra &barra)
{
    QString nome, destino;
    if (const QString erro = destinoDaBusca(nomeRemoto, pastaSistema, bancoEmUso, &nome, &destino); !erro.isEmpty())
        return erro;
    if (!m_conectado)
        return naoConectado();
    m_tamanho = 0;
    if (const kx::net::NetResult r = m_ftp.size(nome, &m_tamanho); !r)
        return r.error;
    qint64 maximo = qMax<qint64>(m_tamanho, 0);
    if (barra)
        barra(maximo, 0);
    const kx::net::NetResult r = m_ftp.download(nome, destino, [&](qint64 feito, qint64 total) {
        maximo = total > 0 ? total : qMax<qint64>(m_tamanho, 0);
        if (barra)
            barra(maximo, feito);
        return true;
    });
    if (!r)
        return r.error;
    if (barra)
        barra(maximo, maximo);
    return QString();
}

} // namespace kx::backup
