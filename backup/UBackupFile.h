#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

// The archiver of the database backups. The layout it writes is shared with
// archives made by the earlier Windows program, so every byte counts: int32
// little-endian fields, Windows-1252 names, 16384-byte chunks, each one zlib
// stream or stored as is.
namespace kx::backup {

enum TBackupMode { bmAll };
enum TCompressionLevel { clFastest, clNone, clDefault, clMax };
enum TRestoreMode { rmAll, rmNoOverwrite, rmNewer, rmExisting, rmExistingNewer };

// n / d rounded to the nearest integer, halves to the even neighbour.
qint64 roundedRatio(qint64 n, qint64 d);

// MS-DOS date and time, local time: the stamp stored with every entry.
qint32 toDosDateTime(const QDateTime &when);
QDateTime fromDosDateTime(qint32 stamp);

// Name of volume N (2, 3, ...) of a split archive: "Kordex.bck" -> "Kordex.002".
QString volumeFileName(const QString &archive, int volume);

class TBackupFile
{
public:
    static constexpr int BlockSize = 16384;

    QString BackupTitle;
    qint64 MaxSize = 0;
    TBackupMode BackupMode = bmAll;
    TCompressionLevel CompressionLevel = clMax;
    TRestoreMode RestoreMode = rmAll;
    // A listed file whose bytes are read from another file (a consistent
    // copy of a database in use); it keeps its listed name and date.
    QHash<QString, QString> ReadFrom; // absolute listed path -> file read

    // Percent 0..100; clearing Continue cancels the operation.
    std::function<void(const QString &fileName, int percent, bool &Continue)> OnProgress;
    // Asked before each further volume; false cancels.
    std::function<bool(const QString &message)> OnNeedDisk;
    // Receives the archiver's error messages; the caller decides how to show them.
    std::function<void(int code, const QString &message)> OnError;

    bool Backup(const QStringList &patterns, const QString &archive);
    bool Restore(const QString &archive, const QString &destination);
    QString GetArchiveInfo(const QString &archive, QStringList *fileIds = nullptr);

    int CompressionRate() const;
    int FilesDone() const { return m_filesDone; }
    int FileCount() const { return m_fileCount; }
    qint64 TotalSize() const { return m_totalSize; }

    int ErrorCode() const { return m_errorCode; }
    QString ErrorMessage() const { return m_errorMessage; }

    static QString errorText(int code);

private:
    struct Listed {
        QString path;       // as found on disk
        QString storedName; // lower case, as written in the archive
    };
    QList<Listed> buildList(const QStringList &patterns, const QString &archive) const;
    void expandPattern(const QString &filePattern, bool recursive, const QString &archiveKey, QList<Listed> &out) const;

    void fail(int code);
    void failWith(const QString &message);
    void progress(const QString &fileName, int percent);

    int m_filesDone = 0;
    int m_fileCount = 0;
    qint64 m_totalSize = 0;
    qint64 m_archivedBytes = 0;
    int m_errorCode = 0;
    QString m_errorMessage;
    bool m_aborted = false;
};

} // namespace kx::backup
