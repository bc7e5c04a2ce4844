#include "bookkeeping/StatementUpload.h"

#include <QDir>

namespace kx::bookkeeping {

QString StatementArea::remoteFolder() const
{
    QString base = area.trimmed();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + QStringLiteral("/Extrato");
}

StatementArea StatementArea::load(const kx::KordexIni &ini, kx::cert::SecretStore *secrets)
{
    StatementArea a;
    a.server = ini.servidorRemoto(secrets);
    a.area = ini.statementArea();
    return a;
}

QString statementCopiedMessage(const QString &name)
{
    return QStringLiteral("Arquivo:") + name.trimmed() + QStringLiteral(" copiado com sucesso");
}

kx::net::NetResult uploadStatements(const StatementArea &area, const QString &folder, const QStringList &files,
                                    const std::function<void(const QString &)> &copied)
{
    if (!area.configured())
        return kx::net::NetResult::failure(kx::ServidorRemoto::naoConfigurado());
    kx::net::FileTransfer client = area.server.cliente(area.remoteFolder());
    for (const QString &name : files) {
        const kx::net::NetResult r = client.upload(QDir(folder).filePath(name), name);
        if (!r)
            return r;
        if (copied)
            copied(statementCopiedMessage(name));
    }
    return kx::net::NetResult::success();
}

} // namespace kx::bookkeeping
