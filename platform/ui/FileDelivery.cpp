#include "platform/ui/FileDelivery.h"

#include "platform/ui/DialogService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace kx::ui {

QString replaceQuestion(const QString &path)
{
    return QStringLiteral("O arquivo %1 já existe. Deseja substituí-lo?").arg(QDir::toNativeSeparators(path));
}

QString chooseDeliveryFile(const QString &caption, const QString &fileName, const QString &filter,
                           const std::function<QString(const QString &)> &adjust, const QString &source)
{
    QString path = dialogs().saveFile(caption, fileName, filter);
    if (path.isEmpty())
        return QString();
    if (adjust)
        path = adjust(path);
    const QFileInfo chosen(path);
    if (!chosen.exists() || (!source.isEmpty() && chosen == QFileInfo(source)))
        return path;
    if (dialogs().ask(MessageKind::Confirmation, replaceQuestion(path), Button::Yes | Button::No) != Button::Yes)
        return QString();
    return path;
}

bool writeBeside(const QString &path, const std::function<bool(QIODevice &)> &write)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // An exception leaves through the destructor, which drops the file beside.
    // A buffered write that failed (a full disk) shows only on the flush, and
    // the rename must not follow it.
    if (!write(file) || !file.flush() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool copyBeside(const QString &source, const QString &path)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    return writeBeside(path, [&in](QIODevice &out) {
        char buffer[64 * 1024];
        for (;;) {
            const qint64 n = in.read(buffer, sizeof buffer);
            if (n < 0)
                return false;
            if (n == 0)
                return true;
            if (out.write(buffer, n) != n)
                return false;
        }
    });
}

} // namespace kx::ui
