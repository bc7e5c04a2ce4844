#include <gtest/gtest.h>

#include "backup/UBackupFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <zlib.h>

using namespace kx::backup;

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeAll(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

QByteArray noise(int size, quint32 seed)
{
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i) {
        seed = seed * 1664525u + 1013904223u;
        b[i] = char(seed >> 24);
    }
    return b;
}

QByteArray ledgerText(int size)
{
    QByteArray b;
    for (int i = 0; b.size() < size; ++i)
        b += "LANCAMENTO " + QByteArray::number(i % 97).rightJustified(5, '0') + " CAIXA A BANCOS 1.234,56 D\r\n";
    return b.left(size);
}

// The stamp as the layout defines it, worked out here on its own.
qint32 dosStamp(const QDateTime &t)
{
    const QDateTime l = t.toLocalTime();
    return qint32(quint32(((l.date().year() - 1980) << 25) | (l.date().month() << 21) | (l.date().day() << 16)
                          | (l.time().hour() << 11) | (l.time().minute() << 5) | (l.time().second() / 2)));
}

// An independent reader of one volume, so the test does not trust the code under test.
struct Cursor {
    QByteArray bytes;
    qsizetype pos = 0;
    bool ok = true;
    qint32 int32()
    {
        if (pos + 4 > bytes.size()) {
            ok = false;
            return 0;
        }
        const auto *p = reinterpret_cast<const uchar *>(bytes.constData() + pos);
        pos += 4;
        return qint32(quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24);
    }
    QByteArray take(qsizetype n)
    {
        if (n < 0 || pos + n > bytes.size()) {
            ok = false;
            return {};
        }
        pos += n;
        return bytes.mid(pos - n, n);
    }
};

struct Chunk {
    qint32 length; // as written: > 0 zlib, < 0 stored
    qsizetype plainSize;
};

struct Block {
    QList<Chunk> chunks;
    QByteArray content;
};

Block readBlock(Cursor &c)
{
    Block b;
    EXPECT_EQ(c.take(4), QByteArray("EC2\0", 4));
    for (qint32 len = c.int32(); c.ok && len != 0; len = c.int32()) {
        const QByteArray data = c.take(len > 0 ? len : -len);
        if (len > 0) {
            QByteArray plain(TBackupFile::BlockSize, '\0');
            uLongf n = uLongf(plain.size());
            EXPECT_EQ(uncompress(reinterpret_cast<Bytef *>(plain.data()), &n, reinterpret_cast<const Bytef *>(data.constData()), uLong(data.size())), Z_OK);
            // The chunk must be one complete stream with the zlib header.
            EXPECT_EQ(uchar(data[0]) & 0x0f, 8);
            EXPECT_EQ(((uchar(data[0]) << 8) | uchar(data[1])) % 31, 0);
            b.content += plain.left(qsizetype(n));
            b.chunks.append({len, qsizetype(n)});
        } else {
            b.content += data;
            b.chunks.append({len, data.size()});
        }
    }
    return b;
}

struct Entry {
    QByteArray name;
    qint32 date = 0;
    Block block;
};

struct Parsed {
    QByteArray title;
    qint32 totalSize = 0;
    qint32 fileCount = 0;
    QList<Entry> entries;
    bool ended = false;
    qsizetype trailing = 0;
};

Parsed parse(const QString &archive)
{
    Parsed p;
    Cursor c{readAll(archive)};
    p.title = c.take(c.int32());
    p.totalSize = c.int32();
    p.fileCount = c.int32();
    while (c.ok) {
        const qint32 len = c.int32();
        if (!c.ok)
            break;
        if (len == 0) {
            p.ended = true;
            break;
        }
        Entry e;
        e.name = c.take(len);
        e.date = c.int32();
        e.block = readBlock(c);
        p.entries.append(e);
    }
    p.trailing = c.bytes.size() - c.pos;
    return p;
}

// An archive of stored chunks, put together byte by byte.
QByteArray handMade(const QList<QPair<QByteArray, QByteArray>> &entries, qint32 fileCount)
{
    QByteArray a;
    auto i32 = [&](qint32 v) {
        for (int i = 0; i < 4; ++i)
            a.append(char((quint32(v) >> (8 * i)) & 0xff));
    };
    qint32 total = 0;
    for (const auto &e : entries)
        total += qint32(e.second.size());
    i32(4);
    a += "Test";
    i32(total);
    i32(fileCount);
    for (const auto &[name, data] : entries) {
        i32(qint32(name.size()));
        a += name;
        i32(1234567);
        a += QByteArray("EC2\0", 4);
        if (!data.isEmpty()) {
            i32(-qint32(data.size()));
            a += data;
        }
        i32(0);
    }
    i32(0);
    return a;
}

class Archive : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Sistema")));
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Destino")));
    }
    QString path(const QString &name) const { return dir.filePath(name); }
    QString make(const QString &name, const QByteArray &data, const QDateTime &when = {})
    {
        EXPECT_TRUE(writeAll(path(name), data));
        if (when.isValid()) {
            QFile f(path(name));
            f.open(QIODevice::ReadWrite);
            f.setFileTime(when, QFileDevice::FileModificationTime);
        }
        return path(name);
    }

    QTemporaryDir dir;
};

} // namespace

TEST(DosDateTime, PacksLocalDateAndTime)
{
    const QDateTime cases[] = {
        QDateTime(QDate(1980, 1, 1), QTime(0, 0, 0)),
        QDateTime(QDate(2024, 3, 15), QTime(13, 45, 31)),
        QDateTime(QDate(2026, 12, 31), QTime(23, 59, 58)),
        QDateTime(QDate(2107, 12, 31), QTime(23, 59, 59)),
    };
    for (const QDateTime &t : cases) {
        EXPECT_EQ(toDosDateTime(t), dosStamp(t)) << t.toString().toStdString();
        const QDateTime back = fromDosDateTime(toDosDateTime(t));
        EXPECT_EQ(back.date(), t.date());
        EXPECT_EQ(back.time(), QTime(t.time().hour(), t.time().minute(), t.time().second() / 2 * 2));
    }
}

TEST_F(Archive, TwoFilesFollowTheLayoutAndReadBack)
{
    const QDateTime when(QDate(2026, 11, 30), QTime(18, 20, 42));
    const QByteArray db = ledgerText(2 * TBackupFile::BlockSize) + noise(60000 - 2 * TBackupFile::BlockSize, 7);
    const QByteArray tab = "TAB01";
    const QString gdb = make(QStringLiteral("Sistema/Kordex.GDB"), db, when);
    const QString txt = make(QStringLiteral("Sistema/TabTxtC.txt"), tab, when.addDays(-3));

    TBackupFile bk;
    bk.BackupTitle = QStringLiteral("BK0042ESCRITÓRIO     ");
    QList<int> percents;
    bk.OnProgress = [&](const QString &, int percent, bool &) { percents.append(percent); };
    const QString archive = path(QStringLiteral("Sistema/Backup.BCK"));
    ASSERT_TRUE(bk.Backup({gdb, txt}, archive));
    EXPECT_EQ(bk.FilesDone(), 2);
    EXPECT_EQ(bk.FileCount(), 2);
    EXPECT_EQ(bk.TotalSize(), db.size() + tab.size());

    const Parsed p = parse(archive);
    EXPECT_EQ(p.title, QByteArray("BK0042ESCRIT\xd3RIO     "));
    EXPECT_EQ(p.totalSize, db.size() + tab.size());
    EXPECT_EQ(p.fileCount, 2);
    ASSERT_EQ(p.entries.size(), 2);
    EXPECT_TRUE(p.ended);
    EXPECT_EQ(p.trailing, 0);

    EXPECT_EQ(p.entries[0].name, QFileInfo(gdb).absoluteFilePath().toLower().toUtf8());
    EXPECT_EQ(p.entries[1].name, QFileInfo(txt).absoluteFilePath().toLower().toUtf8());
    EXPECT_EQ(p.entries[0].date, dosStamp(when));
    EXPECT_EQ(p.entries[1].date, dosStamp(when.addDays(-3)));
    EXPECT_EQ(p.entries[0].block.content, db);
    EXPECT_EQ(p.entries[1].block.content, tab);

    // 60000 bytes: three full chunks and a last one of 10848; text compresses, noise is stored.
    const QList<Chunk> &chunks = p.entries[0].block.chunks;
    ASSERT_EQ(chunks.size(), 4);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(chunks[i].plainSize, TBackupFile::BlockSize);
    EXPECT_EQ(chunks[3].plainSize, 60000 - 3 * TBackupFile::BlockSize);
    EXPECT_GT(chunks[0].length, 0);
    EXPECT_LT(chunks[0].length, TBackupFile::BlockSize / 4);
    EXPECT_EQ(chunks[2].length, -TBackupFile::BlockSize);
    // Noise shorter than a block still fits compressed in 16384 bytes, so it goes as a stream.
    EXPECT_GT(chunks[3].length, 60000 - 3 * TBackupFile::BlockSize);
    // A few bytes still go compressed, although the stream is longer than they are.
    ASSERT_EQ(p.entries[1].block.chunks.size(), 1);
    EXPECT_GT(p.entries[1].block.chunks[0].length, tab.size());

    qint64 archived = 0;
    for (const Entry &e : p.entries) {
        archived += 4;
        for (const Chunk &c : e.block.chunks)
            archived += 4 + (c.length > 0 ? c.length : -c.length);
    }
    const double exact = 100.0 * double(archived) / double(p.totalSize);
    EXPECT_EQ(bk.CompressionRate(), 100 - int(std::nearbyint(exact)));
    EXPECT_GT(bk.CompressionRate(), 0);

    ASSERT_FALSE(percents.isEmpty());
    EXPECT_EQ(percents.first(), 0);
    EXPECT_EQ(percents.last(), 100);
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));

    TBackupFile info;
    EXPECT_EQ(info.GetArchiveInfo(archive), bk.BackupTitle);
    EXPECT_EQ(info.FileCount(), 2);
    EXPECT_EQ(info.TotalSize(), db.size() + tab.size());
    EXPECT_EQ(info.FilesDone(), 0);

    TBackupFile rs;
    ASSERT_TRUE(rs.Restore(archive, path(QStringLiteral("Destino"))));
    EXPECT_EQ(rs.FilesDone(), 2);
    // Names come back as stored (lower case) unless a file of that name in any case exists.
    EXPECT_EQ(readAll(path(QStringLiteral("Destino/kordex.gdb"))), db);
    EXPECT_EQ(readAll(path(QStringLiteral("Destino/tabtxtc.txt"))), tab);
    EXPECT_EQ(toDosDateTime(QFileInfo(path(QStringLiteral("Destino/kordex.gdb"))).lastModified()), dosStamp(when));
}

TEST_F(Archive, EmptyFilesSpecsAndTheArchiveItself)
{
    make(QStringLiteral("Sistema/vazio.txt"), QByteArray());
    make(QStringLiteral("Sistema/a.sql"), "select 1");
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Sistema/sub")));
    make(QStringLiteral("Sistema/sub/b.sql"), "select 2");
    make(QStringLiteral("Sistema/Kordex.bck"), "archive of yesterday");
    const QString archive = path(QStringLiteral("Sistema/Kordex.bck"));

    TBackupFile bk;
    ASSERT_TRUE(bk.Backup({path(QStringLiteral("Sistema/*.*")) + QStringLiteral(" /s"), path(QStringLiteral("Sistema/nao_existe.gdb")),
                           path(QStringLiteral("Sistema/A.SQL"))},
                          archive));
    const Parsed p = parse(archive);
    QList<QByteArray> names;
    for (const Entry &e : p.entries)
        names.append(e.name.mid(e.name.lastIndexOf('/') + 1));
    // Sub-folders first, the archive never inside itself, nothing twice, missing names skipped.
    EXPECT_EQ(names, (QList<QByteArray>{"b.sql", "a.sql", "vazio.txt"}));
    EXPECT_EQ(p.fileCount, 3);
    ASSERT_EQ(p.entries.size(), 3);
    EXPECT_TRUE(p.entries[2].block.chunks.isEmpty());
    EXPECT_TRUE(p.entries[2].block.content.isEmpty());
    EXPECT_TRUE(p.ended);
}

TEST_F(Archive, VolumesBreakAtTheSizeLimitAndRestoreAcrossThem)
{
    const QByteArray big = noise(70000, 3);
    const QByteArray small = ledgerText(5000);
    const QString a = make(QStringLiteral("Sistema/kordex.gdb"), big);
    const QString b = make(QStringLiteral("Sistema/kordexc.sql"), small);

    TBackupFile bk;
    bk.MaxSize = 40000;
    QStringList prompts;
    bk.OnNeedDisk = [&](const QString &m) { prompts.append(m); return true; };
    const QString archive = path(QStringLiteral("Kordex.bck"));
    ASSERT_TRUE(bk.Backup({a, b}, archive));

    const QString v2 = path(QStringLiteral("Kordex.002"));
    const QString v3 = path(QStringLiteral("Kordex.003"));
    ASSERT_TRUE(QFile::exists(v2));
    EXPECT_EQ(prompts, (QStringList{QStringLiteral("Por favor insira o disco 2 e clique OK para continuar."),
                                    QStringLiteral("Por favor insira o disco 3 e clique OK para continuar.")}));
    ASSERT_TRUE(QFile::exists(v3));
    for (const QString &v : {archive, v2, v3})
        EXPECT_LE(QFileInfo(v).size(), bk.MaxSize) << v.toStdString();

    // First volume: header, the entry, chunks while it holds less than MaxSize - 16484, then the break.
    Cursor c{readAll(archive)};
    c.take(c.int32());
    c.int32();
    EXPECT_EQ(c.int32(), 2);
    c.take(c.int32());
    c.int32();
    const Block first = readBlock(c);
    // After two stored chunks the volume holds more than 40000 - 16484 bytes.
    EXPECT_EQ(first.chunks.size(), 2);
    EXPECT_EQ(c.int32(), 12);
    EXPECT_EQ(c.take(12), QByteArray("NEXT:DISK002"));
    EXPECT_EQ(c.pos, c.bytes.size());

    // The next volume has no header and starts with the continuing block.
    Cursor c2{readAll(v2)};
    const Block second = readBlock(c2);
    EXPECT_EQ(first.content + second.content, big.left(first.content.size() + second.content.size()));

    TBackupFile rs;
    int asked = 0;
    rs.OnNeedDisk = [&](const QString &) { ++asked; return true; };
    ASSERT_TRUE(rs.Restore(archive, path(QStringLiteral("Destino"))));
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(rs.FilesDone(), 2);
    EXPECT_EQ(readAll(path(QStringLiteral("Destino/kordex.gdb"))), big);
    EXPECT_EQ(readAll(path(QStringLiteral("Destino/kordexc.sql"))), small);

    // A missing volume cancels the restore.
    QFile::remove(v3);
    TBackupFile missing;
    missing.OnNeedDisk = [&](const QString &) { return !QFile::exists(v3) && asked++ < 5; };
    EXPECT_FALSE(missing.Restore(archive, path(QStringLiteral("Destino"))));
}

TEST_F(Archive, RestoreModesDecideByExistenceAndDate)
{
    const QDateTime stored(QDate(2026, 6, 10), QTime(10, 0, 0));
    const QString src = make(QStringLiteral("Sistema/kordex.gdb"), "from archive", stored);
    TBackupFile bk;
    const QString archive = path(QStringLiteral("k.bck"));
    ASSERT_TRUE(bk.Backup({src}, archive));

    enum Existing { None, Older, Same, Newer };
    struct Case {
        TRestoreMode mode;
        Existing existing;
        bool restored;
    };
    const Case cases[] = {
        {rmAll, Newer, true},         {rmAll, None, true},
        {rmNoOverwrite, None, true},  {rmNoOverwrite, Older, false},
        {rmNewer, None, true},        {rmNewer, Older, true},
        {rmNewer, Same, false},       {rmNewer, Newer, false},
        {rmExisting, None, false},    {rmExisting, Newer, true},
        {rmExistingNewer, None, false}, {rmExistingNewer, Older, true},
        {rmExistingNewer, Same, false},
    };
    int n = 0;
    for (const Case &c : cases) {
        const QString target = QStringLiteral("Destino%1").arg(++n);
        QDir(dir.path()).mkpath(target);
        const QString existing = path(target + QStringLiteral("/KORDEX.GDB"));
        if (c.existing != None) {
            const QDateTime t = c.existing == Older ? stored.addSecs(-3600) : c.existing == Same ? stored : stored.addDays(1);
            make(target + QStringLiteral("/KORDEX.GDB"), "live database", t);
        }
        TBackupFile rs;
        rs.RestoreMode = c.mode;
        EXPECT_TRUE(rs.Restore(archive, path(target))) << n;
        EXPECT_EQ(rs.FilesDone(), c.restored ? 1 : 0) << n;
        const QString found = c.existing == None ? path(target + QStringLiteral("/kordex.gdb")) : existing;
        const QByteArray expected = c.restored ? QByteArray("from archive") : c.existing == None ? QByteArray() : QByteArray("live database");
        EXPECT_EQ(readAll(found), expected) << n;
        // An existing file keeps its own name: no second copy in other case.
        EXPECT_EQ(QDir(path(target)).entryList(QDir::Files).size(), (c.existing != None || c.restored) ? 1 : 0) << n;
    }
}

TEST_F(Archive, DamagedOrCancelledArchivesFailWithoutHarm)
{
    const QByteArray db = ledgerText(50000);
    const QString src = make(QStringLiteral("Sistema/kordex.gdb"), db);
    const QString archive = path(QStringLiteral("k.bck"));

    // Cancelled from the progress event: no end of archive.
    TBackupFile cancelled;
    cancelled.OnProgress = [](const QString &name, int, bool &go) { go = name.isEmpty(); };
    EXPECT_FALSE(cancelled.Backup({src}, archive));
    EXPECT_FALSE(parse(archive).ended);

    TBackupFile bk;
    ASSERT_TRUE(bk.Backup({src}, archive));
    const QByteArray whole = readAll(archive);

    const QString live = make(QStringLiteral("Destino/kordex.gdb"), "the live database");
    struct Case {
        const char *what;
        QByteArray bytes;
    };
    QByteArray badMarker = whole;
    badMarker[badMarker.indexOf(QByteArray("EC2\0", 4))] = 'X';
    QByteArray badStream = whole;
    const qsizetype firstChunk = whole.indexOf(QByteArray("EC2\0", 4)) + 8;
    badStream[firstChunk + 5] = char(badStream[firstChunk + 5] ^ 0x55);
    const Case cases[] = {
        {"truncated", whole.left(whole.size() - 30)},
        {"no end", whole.left(whole.size() - 4)},
        {"bad marker", badMarker},
        {"bad stream", badStream},
        {"header only", whole.left(6)},
    };
    for (const Case &c : cases) {
        const QString damaged = path(QStringLiteral("damaged.bck"));
        ASSERT_TRUE(writeAll(damaged, c.bytes));
        TBackupFile rs;
        QList<int> codes;
        rs.OnError = [&](int code, const QString &message) {
            codes.append(code);
            EXPECT_FALSE(message.isEmpty());
        };
        EXPECT_FALSE(rs.Restore(damaged, path(QStringLiteral("Destino")))) << c.what;
        EXPECT_EQ(codes.size(), 1) << c.what;
        EXPECT_EQ(readAll(live), QByteArray("the live database")) << c.what;
    }

    TBackupFile none;
    EXPECT_FALSE(none.Restore(path(QStringLiteral("nao_existe.bck")), path(QStringLiteral("Destino"))));
    EXPECT_EQ(none.GetArchiveInfo(path(QStringLiteral("nao_existe.bck"))), QString());
    EXPECT_EQ(none.ErrorCode(), 0);
    ASSERT_TRUE(writeAll(path(QStringLiteral("curto.bck")), QByteArray("\x05\0\0\0ab", 6)));
    EXPECT_EQ(none.GetArchiveInfo(path(QStringLiteral("curto.bck"))), QString());
    EXPECT_EQ(none.ErrorCode(), 5);
}

TEST_F(Archive, FileIdListOfOlderArchivesIsListedAndNotRestored)
{
    // Written by hand as the other archiver did with its file-id option on.
    const QByteArray ids = "c:\\kordex\\kordex.gdb\t1234567=10\r\n";
    const QByteArray data = "0123456789";
    const QByteArray a = handMade({{"FILE:LIST", ids}, {"c:\\kordex\\kordex.gdb", data}}, 1);
    const QString archive = path(QStringLiteral("old.bck"));
    ASSERT_TRUE(writeAll(archive, a));

    TBackupFile info;
    QStringList list;
    EXPECT_EQ(info.GetArchiveInfo(archive, &list), QStringLiteral("Test"));
    EXPECT_EQ(list, QStringList{QStringLiteral("c:\\kordex\\kordex.gdb\t1234567=10")});
    EXPECT_EQ(info.FileCount(), 1);

    TBackupFile rs;
    ASSERT_TRUE(rs.Restore(archive, path(QStringLiteral("Destino"))));
    EXPECT_EQ(rs.FilesDone(), 1);
    EXPECT_EQ(QDir(path(QStringLiteral("Destino"))).entryList(QDir::Files), QStringList{QStringLiteral("kordex.gdb")});
    EXPECT_EQ(readAll(path(QStringLiteral("Destino/kordex.gdb"))), data);
}

TEST_F(Archive, StoredPathsNeverLeaveTheDestination)
{
    const QString archive = path(QStringLiteral("hostil.bck"));
    ASSERT_TRUE(writeAll(archive, handMade({{"..\\..\\fora1.txt", "a"}, {"/tmp/../fora2.txt", "b"}, {"sub/../..", "c"}}, 3)));

    TBackupFile rs;
    ASSERT_TRUE(rs.Restore(archive, path(QStringLiteral("Destino/interno"))));
    EXPECT_EQ(rs.FilesDone(), 2);
    EXPECT_EQ(readAll(path(QStringLiteral("Destino/interno/fora1.txt"))), QByteArray("a"));
    EXPECT_EQ(readAll(path(QStringLiteral("Destino/interno/fora2.txt"))), QByteArray("b"));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("fora1.txt"))));

    // Without a destination the current folder takes them, not the stored paths.
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(path(QStringLiteral("Sistema"))));
    TBackupFile here;
    const bool ok = here.Restore(archive, QString());
    QDir::setCurrent(previous);
    EXPECT_TRUE(ok);
    EXPECT_EQ(readAll(path(QStringLiteral("Sistema/fora2.txt"))), QByteArray("b"));
    EXPECT_FALSE(QFile::exists(QStringLiteral("/tmp/fora2.txt")) && readAll(QStringLiteral("/tmp/fora2.txt")) == "b");
}
