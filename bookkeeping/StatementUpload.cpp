#include "bookkeeping/StatementUpload.h"

#include <QDir>
#include <QSettings>

namespace kx::bookkeeping {

QString StatementArea::remoteFolder() const
{
    QString base = area.trimmed();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + QStringLiteral("/Extrato");
}

StatementArea StatementArea::load(const QString &iniPath, kx::cert::SecretStore *secrets)
{
    StatementArea a;
    a.server = kx::app::ServidorRemoto::load(iniPath, secrets);
    a.area = QSettings(iniPath, QSettings::IniFormat).value(QStringLiteral("Servidor/PastaExtrato")).toString().trimmed();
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
        return kx::net::NetResult::failure(kx::app::ServidorRemoto::naoConfigurado());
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
