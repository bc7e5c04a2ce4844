#include "common/FileRoutines.h"

#include "common/TextRoutines.h"
#include "platform/net/HttpClient.h"
#include "platform/sys/Host.h"
#include "platform/sys/Process.h"
#include "platform/ui/DialogService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardItemModel>

#include <sys/file.h>
#include <unistd.h>

namespace {

QString withSeparator(const QString &folder)
{
    QString f = folder;
    f.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!f.endsWith(QLatin1Char('/')))
        f += QLatin1Char('/');
    return f;
}

QString searchIn(const QString &folder, const QRegularExpression &pattern, bool subfolders)
{
    const QDir dir(folder);
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries) {
        if (!entry.fileName().startsWith(QLatin1Char('.')) && pattern.match(entry.fileName()).hasMatch())
            return folder + entry.fileName();
    }
    if (!subfolders)
        return QString();
    for (const QFileInfo &entry : entries) {
        const QString name = entry.fileName();
        // Links are not followed: a link back up the tree would never end.
        if (entry.isDir() && !entry.isSymLink() && !name.contains(QLatin1Char('.'))) {
            const QString hit = searchIn(folder + name + QLatin1Char('/'), pattern, true);
            if (!hit.isEmpty())
                return hit;
        }
    }
    return QString();
}

// A read-only folder (no owner write bit) is left alone with what it holds,
// whoever runs the program.
bool isPlainFolder(const QFileInfo &entry)
{
    return entry.isDir() && !entry.isSymLink() && (entry.permissions() & QFileDevice::WriteOwner);
}

} // namespace

QString SerialNum(const QString &drive)
{
    const QString d = drive.trimmed();
    if (d.isEmpty())
        return QString();
    if (d.compare(QLatin1String("C"), Qt::CaseInsensitive) == 0
        || d.compare(QLatin1String("C:"), Qt::CaseInsensitive) == 0)
        return kx::sys::volumeSerial(kx::sys::systemVolumePath());
    if (d.size() == 1 && d.at(0).isLetter())
        return QString(); // no other drive letters here
    return kx::sys::volumeSerial(d);
}

bool ExecutaEspera(const QString &program, const QString &arguments, int show)
{
    Q_UNUSED(show);
    return kx::sys::runAndWait(program, QProcess::splitCommand(arguments)).started;
}

void Executa(const QString &target, const QString &parameters)
{
    if (parameters.trimmed().isEmpty()) {
        kx::sys::openDocument(target);
        return;
    }
    const QStringList arguments = QProcess::splitCommand(parameters);
    if (QProcess::startDetached(target, arguments))
        return;
    if (arguments.size() == 1 && QFileInfo::exists(arguments.first()))
        kx::sys::openDocument(arguments.first());
}

QString BuscaArquivo(const QString &folder, const QString &name, bool subfolders)
{
    if (name.isEmpty())
        return QString();
    const QRegularExpression pattern(QRegularExpression::wildcardToRegularExpression(name),
                                     QRegularExpression::CaseInsensitiveOption);
    if (!pattern.isValid())
        return QString();
    return searchIn(withSeparator(folder), pattern, subfolders);
}

void LimpaPasta(const QString &folder)
{
    const QDir dir(folder);
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (isPlainFolder(entry)) {
            LimpaPasta(entry.absoluteFilePath());
            if (!QDir().rmdir(entry.absoluteFilePath()))
                throw EInOutError(QStringLiteral("Não foi possível remover a pasta %1")
                                      .arg(QDir::toNativeSeparators(entry.absoluteFilePath()))
                                      .toStdString());
        } else if (!entry.isDir() || entry.isSymLink()) {
            QFile::remove(entry.absoluteFilePath());
        }
    }
}

bool ArquivoEmUso(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile())
        return QFileInfo::exists(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        return true;
    const bool locked = ::flock(file.handle(), LOCK_EX | LOCK_NB) != 0;
    if (!locked)
        ::flock(file.handle(), LOCK_UN);
    return locked;
}

bool BaixaArquivo(const QString &url, const QString &target)
{
    kx::net::HttpOptions options;
    options.userAgent = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    options.allowPlainHttp = true; // the client allows it only towards this machine
    kx::net::HttpClient client(options);
    return client.download(url, target).ok;
}

const char16_t *StringParaPChar(const QString &text)
{
    if (text.isEmpty())
        return u"";
    return reinterpret_cast<const char16_t *>(text.utf16());
}

QString InputSenha(const QString &caption, const QString &prompt)
{
    return kx::ui::dialogs().password(caption, prompt);
}

QStandardItem *PreencheArvore(QStandardItemModel &tree, const QStringList &captions, const QVariant &data,
                              bool sort)
{
    QStandardItem *parent = nullptr;
    for (qsizetype i = 0; i < captions.size(); ++i) {
        const QString &caption = captions.at(i);
        QStandardItem *holder = parent ? parent : tree.invisibleRootItem();
        QStandardItem *node = nullptr;
        for (int row = 0; row < holder->rowCount(); ++row) {
            QStandardItem *child = holder->child(row);
            if (child && child->text() == caption) {
                node = child;
                break;
            }
        }
        if (!node) {
            node = new QStandardItem(caption);
            if (i == captions.size() - 1)
                node->setData(data, Qt::UserRole);
            node->setData(int(i) + 1, StateIndexRole);
            holder->appendRow(node);
            if (sort && parent)
                parent->sortChildren(0);
        }
        parent = node;
    }
    return parent;
}

QString NomeArquivoSeguro(const QString &name)
{
    QString out = name;
    for (QChar &ch : out)
        if (ch.unicode() < 0x20 || ch.unicode() == 0x7f || QStringLiteral("\\/:*?\"<>|").contains(ch))
            ch = QLatin1Char('_');
    while (!out.isEmpty() && (out.endsWith(QLatin1Char(' ')) || out.endsWith(QLatin1Char('.'))))
        out.chop(1);
    return out;
}
