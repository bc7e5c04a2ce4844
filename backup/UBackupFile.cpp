#include "backup/UBackupFile.h"

#include "common/Win1252.h"
#include "platform/net/RemoteName.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

#include <zlib.h>

namespace kx::backup {

namespace {

constexpr char Marker[4] = {'E', 'C', '2', '\0'};
constexpr qint64 VolumeReserve = TBackupFile::BlockSize + 100;
const QByteArray ListName = QByteArrayLiteral("FILE:LIST");
const QByteArray NextDisk = QByteArrayLiteral("NEXT:DISK");
// Names longer than this are not paths: the entry is damaged.
constexpr qint32 MaxNameLength = 32767;

void processEvents()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

int zlibLevel(TCompressionLevel level)
{
    switch (level) {
    case clFastest: return 1;
    case clNone: return 0;
    case clDefault: return Z_DEFAULT_COMPRESSION;
    case clMax: return 9;
    }
    return 9;
}

class VolumeWriter
{
public:
    bool open(const QString &path)
    {
        m_file.setFileName(path);
        m_written = 0;
        m_ok = m_file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        return m_ok;
    }
    void put(const char *data, qint64 size)
    {
        if (m_ok && m_file.write(data, size) != size)
            m_ok = false;
        m_written += size;
    }
    void put(const QByteArray &bytes) { put(bytes.constData(), bytes.size()); }
    void putInt(qint32 value)
    {
        const quint32 v = quint32(value);
        const char b[4] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char((v >> 24) & 0xff)};
        put(b, 4);
    }
    bool close()
    {
        if (m_file.isOpen()) {
            m_ok = m_file.flush() && m_ok;
            m_file.close();
        }
        return m_ok;
    }
    bool ok() const { return m_ok; }
    qint64 written() const { return m_written; }

private:
    QFile m_file;
    qint64 m_written = 0;
    bool m_ok = false;
};

class VolumeReader
{
public:
    bool open(const QString &path)
    {
        m_file.close();
        m_file.setFileName(path);
        return m_file.open(QIODevice::ReadOnly);
    }
    void close() { m_file.close(); }
    bool read(char *data, qint64 size) { return m_file.read(data, size) == size; }
    bool read(QByteArray &bytes, qint32 size)
    {
        bytes.resize(size);
        return read(bytes.data(), size);
    }
    bool readInt(qint32 &value)
    {
        unsigned char b[4];
        if (!read(reinterpret_cast<char *>(b), 4))
            return false;
        value = qint32(quint32(b[0]) | (quint32(b[1]) << 8) | (quint32(b[2]) << 16) | (quint32(b[3]) << 24));
        return true;
    }

private:
    QFile m_file;
};

bool isVolumeBreak(const QByteArray &name)
{
    return name.size() == 12 && name.startsWith(NextDisk);
}

QString diskPrompt(const QByteArray &digits)
{
    return QStringLiteral("Por favor insira o disco %1 e clique OK para continuar.").arg(digits.toInt());
}

// An existing file whose name differs only in case is the one to replace:
// the archive keeps lower-case names, this file system is case-sensitive.
QString targetIn(const QString &folder, const QString &name)
{
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    if (QFileInfo::exists(dir.filePath(name)))
        return dir.filePath(name);
    const QStringList all = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &existing : all)
        if (existing.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(existing);
    return dir.filePath(name);
}

} // namespace

qint64 roundedRatio(qint64 n, qint64 d)
{
    qint64 q = n / d;
    const qint64 r = n % d;
    if (2 * r > d || (2 * r == d && (q % 2) != 0))
        ++q;
    return q;
}

qint32 toDosDateTime(const QDateTime &when)
{
    const QDateTime local = when.toLocalTime();
    const QDate d = local.date();
    const QTime t = local.time();
    const quint32 date = (quint32(d.year() - 1980) << 9) | (quint32(d.month()) << 5) | quint32(d.day());
    const quint32 time = (quint32(t.hour()) << 11) | (quint32(t.minute()) << 5) | quint32(t.second() / 2);
    return qint32((date << 16) | time);
}

QDateTime fromDosDateTime(qint32 stamp)
{
    const quint32 v = quint32(stamp);
    const quint32 date = v >> 16;
    const quint32 time = v & 0xffff;
    const QDate d(int(date >> 9) + 1980, int((date >> 5) & 0x0f), int(date & 0x1f));
    const QTime t(int(time >> 11), int((time >> 5) & 0x3f), int(time & 0x1f) * 2);
    return QDateTime(d, t, Qt::LocalTime);
}

QString volumeFileName(const QString &archive, int volume)
{
    const QFileInfo info(archive);
    const QString digits = QString::number(volume % 1000).rightJustified(3, QLatin1Char('0'));
    QString base = info.fileName();
    const int dot = base.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        base.truncate(dot);
    return info.dir().filePath(base + QLatin1Char('.') + digits);
}

QString TBackupFile::errorText(int code)
{
    switch (code) {
    case 1: return QStringLiteral("A unidade não pode ser lida");
    case 2: return QStringLiteral("Falha ao sobrescrever o arquivo");
    case 3: return QStringLiteral("O Arquivo não pode ser lido");
    case 4: return QStringLiteral("O Arquivo não pode ser gerado");
    case 5: return QStringLiteral("Tipo de arquivo inválido");
    case 6: return QStringLiteral("Erro na compressão");
    case 7: return QStringLiteral("Não foi possível criar arquivo temporário para salvá-lo com a identificação");
    }
    return QString();
}

void TBackupFile::fail(int code)
{
    if (m_errorCode == 0 && m_errorMessage.isEmpty()) {
        m_errorCode = code;
        m_errorMessage = errorText(code);
    }
}

void TBackupFile::failWith(const QString &message)
{
    if (m_errorCode == 0 && m_errorMessage.isEmpty())
        m_errorMessage = message;
}

void TBackupFile::progress(const QString &fileName, int percent)
{
    bool goOn = true;
    if (OnProgress)
        OnProgress(fileName, percent, goOn);
    if (!goOn)
        m_aborted = true;
}

int TBackupFile::CompressionRate() const
{
    if (m_totalSize <= 0)
        return 0;
    return int(100 - roundedRatio(m_archivedBytes * 100, m_totalSize));
}

void TBackupFile::expandPattern(const QString &filePattern, bool recursive, const QString &archiveKey, QList<Listed> &out) const
{
    const QFileInfo patternInfo(filePattern);
    const QDir dir = patternInfo.absoluteDir();
    const QString pattern = patternInfo.fileName();

    if (recursive) {
        const QStringList subs = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
        for (const QString &sub : subs)
            expandPattern(dir.filePath(sub) + QLatin1Char('/') + pattern, true, archiveKey, out);
    }

    QFileInfoList found;
    if (pattern.contains(QLatin1Char('*')) || pattern.contains(QLatin1Char('?')))
        found = dir.entryInfoList({pattern}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    else if (patternInfo.isFile())
        found.append(patternInfo);

    for (const QFileInfo &fi : found) {
        const QString path = fi.absoluteFilePath();
        const QString key = QDir::toNativeSeparators(path).toLower();
        if (key == archiveKey)
            continue;
        bool listed = false;
        for (const Listed &l : out)
            listed = listed || l.storedName == key;
        if (!listed)
            out.append({path, key});
    }
}

QList<TBackupFile::Listed> TBackupFile::buildList(const QStringList &patterns, const QString &archive) const
{
    const QString archiveKey = QDir::toNativeSeparators(QFileInfo(archive).absoluteFilePath()).toLower();
    QList<Listed> out;
    for (QString filePattern : patterns) {
        filePattern = filePattern.trimmed();
        // The sub-folder switch is a trailing " /s"; a "/s" inside a path
        // ("/srv/...") is part of the name here.
        bool recursive = false;
        if (filePattern.endsWith(QLatin1String(" /s"), Qt::CaseInsensitive)) {
            recursive = true;
            filePattern.chop(3);
            filePattern = filePattern.trimmed();
        }
        if (!filePattern.isEmpty())
            expandPattern(filePattern, recursive, archiveKey, out);
    }
    return out;
}

bool TBackupFile::Backup(const QStringList &patterns, const QString &archive)
{
    m_errorCode = 0;
    m_errorMessage.clear();
    m_aborted = false;
    m_filesDone = 0;
    m_archivedBytes = 0;

    const QList<Listed> list = buildList(patterns, archive);
    progress(QString(), 0);

    qint64 total = 0;
    for (const Listed &item : list) {
        if (!QFileInfo::exists(item.path))
            continue;
        QFile f(ReadFrom.value(item.path, item.path));
        if (!f.open(QIODevice::ReadOnly)) {
            failWith(QStringLiteral("Não foi possível abrir o arquivo %1: %2").arg(item.path, f.errorString()));
            if (OnError)
                OnError(m_errorCode, m_errorMessage);
            return false;
        }
        total += f.size();
    }
    m_totalSize = total;
    m_fileCount = int(list.size());

    VolumeWriter out;
    z_stream zs{};
    const bool zOk = deflateInit(&zs, zlibLevel(CompressionLevel)) == Z_OK;
    if (!zOk)
        fail(6);
    else if (!out.open(archive))
        fail(4);

    if (m_errorCode == 0) {
        const QByteArray title = win1252::encode(BackupTitle);
        out.putInt(qint32(title.size()));
        out.put(title);
        out.putInt(qint32(quint32(quint64(total) & 0xffffffffu)));
        out.putInt(m_fileCount);
    }

    QByteArray inBuf(BlockSize, '\0');
    QByteArray zBuf(BlockSize, '\0');
    qint64 readSoFar = 0;
    int volume = 1;

    for (const Listed &item : list) {
        if (m_errorCode != 0 || m_aborted)
            break;
        if (!QFileInfo::exists(item.path))
            continue;
        const QByteArray name = win1252::encode(item.storedName.trimmed());
        out.putInt(qint32(name.size()));
        out.put(name);
        QFile src(ReadFrom.value(item.path, item.path));
        if (!src.open(QIODevice::ReadOnly)) {
            fail(1);
            break;
        }
        out.putInt(toDosDateTime(QFileInfo(item.path).lastModified()));

        bool fileDone = false;
        while (m_errorCode == 0 && !m_aborted) {
            out.put(Marker, 4);
            m_archivedBytes += 4;
            for (;;) {
                if (src.pos() >= src.size()) {
                    fileDone = true;
                    break;
                }
                if (MaxSize != 0 && out.written() >= MaxSize - VolumeReserve)
                    break;
                const qint64 n = src.read(inBuf.data(), BlockSize);
                if (n <= 0) {
                    fail(1);
                    break;
                }
                readSoFar += n;
                deflateReset(&zs);
                zs.next_in = reinterpret_cast<Bytef *>(inBuf.data());
                zs.avail_in = uInt(n);
                zs.next_out = reinterpret_cast<Bytef *>(zBuf.data());
                zs.avail_out = uInt(BlockSize);
                const int rc = deflate(&zs, Z_FINISH);
                if (rc == Z_STREAM_END) {
                    const qint32 len = qint32(BlockSize - zs.avail_out);
                    out.putInt(len);
                    out.put(zBuf.constData(), len);
                    m_archivedBytes += 4 + len;
                } else if (rc == Z_OK || rc == Z_BUF_ERROR) {
                    out.putInt(qint32(-n));
                    out.put(inBuf.constData(), n);
                    m_archivedBytes += 4 + n;
                } else {
                    fail(6);
                    break;
                }
                if (!out.ok()) {
                    fail(4);
                    break;
                }
                processEvents();
                progress(item.storedName, int(qMin<qint64>(100, roundedRatio(readSoFar * 100, qMax<qint64>(total, 1)))));
                if (m_aborted)
                    break;
            }
            out.putInt(0);
            if (fileDone || m_errorCode != 0 || m_aborted)
                break;

            ++volume;
            const QByteArray mark = NextDisk + QByteArray::number(volume % 1000).rightJustified(3, '0');
            out.putInt(qint32(mark.size()));
            out.put(mark);
            if (!out.close()) {
                fail(4);
                break;
            }
            if (OnNeedDisk && !OnNeedDisk(diskPrompt(mark.mid(NextDisk.size())))) {
                m_aborted = true;
                break;
            }
            if (!out.open(volumeFileName(archive, volume))) {
                fail(4);
                break;
            }
        }
        if (fileDone && m_errorCode == 0 && !m_aborted)
            ++m_filesDone;
    }

    if (m_errorCode == 0 && !m_aborted)
        out.putInt(0);
    if (!out.close() && m_errorCode == 0)
        fail(4);
    if (zOk)
        deflateEnd(&zs);

    progress(QString(), 100);
    if (m_errorCode != 0 && OnError)
        OnError(m_errorCode, m_errorMessage);
    return m_errorCode == 0 && m_errorMessage.isEmpty() && !m_aborted;
}

QString TBackupFile::GetArchiveInfo(const QString &archive, QStringList *fileIds)
{
    m_totalSize = 0;
    m_fileCount = 0;
    m_filesDone = 0;
    m_errorCode = 0;
    m_errorMessage.clear();
    if (!QFileInfo::exists(archive))
        return QString();

    VolumeReader in;
    if (!in.open(archive)) {
        fail(3);
        if (OnError)
            OnError(m_errorCode, m_errorMessage);
        return QString();
    }
    qint32 titleLen = 0, total = 0, count = 0, firstLen = 0;
    QByteArray title;
    bool ok = in.readInt(titleLen) && titleLen >= 0 && titleLen <= MaxNameLength && in.read(title, titleLen)
              && in.readInt(total) && in.readInt(count) && in.readInt(firstLen);
    if (ok) {
        m_totalSize = qint64(quint32(total));
        m_fileCount = count;
    }
    if (ok && fileIds && firstLen > 0 && firstLen <= MaxNameLength) {
        QByteArray name;
        ok = in.read(name, firstLen);
        if (ok && name == ListName) {
            qint32 date = 0;
            char marker[4];
            ok = in.readInt(date) && in.read(marker, 4) && memcmp(marker, Marker, 4) == 0;
            QByteArray text;
            QByteArray chunk, plain(BlockSize, '\0');
            qint32 c = 0;
            while (ok && (ok = in.readInt(c)) && c != 0) {
                if (c > BlockSize || c < -BlockSize) {
                    ok = false;
                } else if (c > 0) {
                    uLongf len = BlockSize;
                    ok = in.read(chunk, c)
                         && uncompress(reinterpret_cast<Bytef *>(plain.data()), &len,
                                       reinterpret_cast<const Bytef *>(chunk.constData()), uLong(c)) == Z_OK;
                    text.append(plain.constData(), qsizetype(len));
                } else {
                    ok = in.read(chunk, -c);
                    text.append(chunk);
                }
            }
            if (ok) {
                const QStringList lines = win1252::decode(text).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
                fileIds->append(lines);
            }
        }
    }
    if (!ok) {
        fail(5);
        if (OnError)
            OnError(m_errorCode, m_errorMessage);
    }
    return ok ? win1252::decode(title) : QString();
}

bool TBackupFile::Restore(const QString &archive, const QString &destination)
{
    m_errorCode = 0;
    m_errorMessage.clear();
    m_aborted = false;
    m_filesDone = 0;

    QString dest = destination;
    if (!dest.isEmpty() && !dest.endsWith(QLatin1Char('/')) && !dest.endsWith(QLatin1Char('\\')))
        dest += QLatin1Char('/');
    if (!QFileInfo::exists(archive))
        return false;

    VolumeReader in;
    qint32 titleLen = 0, total = 0, count = 0;
    QByteArray title;
    if (!in.open(archive) || !in.readInt(titleLen) || titleLen < 0 || titleLen > MaxNameLength
        || !in.read(title, titleLen) || !in.readInt(total) || !in.readInt(count)) {
        failWith(errorText(3));
        if (OnError)
            OnError(0, m_errorMessage);
        return false;
    }
    m_totalSize = qint64(quint32(total));
    m_fileCount = count;

    QByteArray chunk, plain(BlockSize, '\0');

    // Decodes one data block into out, or passes over it when out is null.
    auto decodeBlock = [&](QIODevice *out) -> bool {
        char marker[4];
        if (!in.read(marker, 4) || memcmp(marker, Marker, 4) != 0) {
            out ? fail(1) : fail(5);
            return false;
        }
        for (;;) {
            qint32 c = 0;
            if (!in.readInt(c)) {
                fail(1);
                return false;
            }
            if (c == 0)
                return true;
            if (c > BlockSize || c < -BlockSize || !in.read(chunk, c > 0 ? c : -c)) {
                fail(1);
                return false;
            }
            if (c > 0) {
                uLongf len = BlockSize;
                if (uncompress(reinterpret_cast<Bytef *>(plain.data()), &len,
                               reinterpret_cast<const Bytef *>(chunk.constData()), uLong(c)) != Z_OK) {
                    fail(6);
                    return false;
                }
                if (out && out->write(plain.constData(), qint64(len)) != qint64(len)) {
                    fail(1);
                    return false;
                }
            } else if (out && out->write(chunk) != chunk.size()) {
                fail(1);
                return false;
            }
            processEvents();
        }
    };

    qint32 len = 0;
    bool haveLen = false;
    while (m_errorCode == 0 && m_errorMessage.isEmpty() && !m_aborted) {
        if (!haveLen && !in.readInt(len)) {
            fail(1);
            break;
        }
        haveLen = false;
        if (len == 0)
            break;
        QByteArray rawName;
        if (len < 0 || len > MaxNameLength || !in.read(rawName, len)) {
            fail(1);
            break;
        }
        qint32 stamp = 0;
        if (!in.readInt(stamp)) {
            fail(1);
            break;
        }
        const QString storedName = win1252::decode(rawName);
        bool restore = false;
        QString target;
        if (rawName != ListName) {
            // Only the file name counts, also without a destination (then the
            // current folder): a stored path never decides where a file is written.
            const QString plainName = kx::net::plainFileName(storedName);
            if (!plainName.isEmpty())
                target = targetIn(dest, plainName);
            if (!target.isEmpty()) {
                const QFileInfo existing(target);
                const bool exists = existing.exists();
                const bool older = exists && toDosDateTime(existing.lastModified()) < stamp;
                switch (RestoreMode) {
                case rmAll: restore = true; break;
                case rmNoOverwrite: restore = !exists; break;
                case rmNewer: restore = !exists || older; break;
                case rmExisting: restore = exists; break;
                case rmExistingNewer: restore = older; break;
                }
                if (restore && !QDir().mkpath(QFileInfo(target).absolutePath()))
                    restore = false;
            }
        }

        // Written beside the target and renamed at the end, so a damaged
        // archive never leaves a half-restored database in place.
        QSaveFile out(target);
        if (restore && !out.open(QIODevice::WriteOnly)) {
            fail(1);
            break;
        }
        bool ok = decodeBlock(restore ? &out : nullptr);
        while (ok) {
            if (!in.readInt(len)) {
                fail(1);
                ok = false;
                break;
            }
            haveLen = true;
            if (len != 12)
                break;
            QByteArray mark;
            if (!in.read(mark, 12)) {
                fail(1);
                ok = false;
                break;
            }
            if (!isVolumeBreak(mark)) {
                fail(1);
                ok = false;
                break;
            }
            haveLen = false;
            in.close();
            const QByteArray digits = mark.mid(NextDisk.size());
            const QString next = volumeFileName(archive, digits.toInt());
            bool found = false;
            for (;;) {
                if (OnNeedDisk && !OnNeedDisk(diskPrompt(digits)))
                    break;
                if ((found = QFileInfo::exists(next)))
                    break;
                if (!OnNeedDisk)
                    break;
            }
            if (!found || !in.open(next)) {
                if (!found)
                    m_aborted = true;
                else
                    fail(1);
                ok = false;
                break;
            }
            ok = decodeBlock(restore ? &out : nullptr);
        }
        if (!ok) {
            out.cancelWriting();
            break;
        }
        if (restore) {
            if (!out.commit()) {
                fail(1);
                break;
            }
            QFile done(target);
            if (done.open(QIODevice::ReadWrite))
                done.setFileTime(fromDosDateTime(stamp), QFileDevice::FileModificationTime);
            ++m_filesDone;
        }
    }

    progress(QString(), 100);
    if ((m_errorCode != 0 || !m_errorMessage.isEmpty()) && OnError)
        OnError(m_errorCode, m_errorMessage);
    return m_errorCode == 0 && m_errorMessage.isEmpty() && !m_aborted;
}

} // namespace kx::backup
