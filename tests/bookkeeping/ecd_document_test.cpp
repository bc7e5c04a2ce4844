#include "bookkeeping/EcdDocument.h"
#include "common/DateRoutines.h"
#include "common/TextRoutines.h"
#include "common/Win1252.h"
#include "platform/sys/ProgramFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace kx::bookkeeping;

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

const EcdDocumentValues Values{QStringLiteral("Balanço 2019"), QStringLiteral("maria"), QStringLiteral("m@x.br"),
                               QStringLiteral("05/03/2019 14:30")};

} // namespace

TEST(EcdDocument, TheFormsTags)
{
    const struct { const char *in, *out; } cases[] = {
        {"<#titulo>", "Balanço 2019"},
        {"<#usuario> <#email>", "maria m@x.br"},
        {"<#data formato=dd/mm/yyyy>", "05/03/2019"},
        {"<#data formato=\"dd/mm/yyyy hh:mm\">", "05/03/2019 14:30"},
        {"<#data>", "05/03/2019 14:30"},
        {"<#data formato=>", "05/03/2019 14:30"},
        {"[<#TITULO>][<#outro>][<#Data>]", "[][][]"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(ecdProduce(QString::fromUtf8(c.in), Values), QString::fromUtf8(c.out));
    }
    EcdDocumentValues bad = Values;
    bad.contactDate = QStringLiteral("ontem");
    EXPECT_EQ(ecdProduce(QStringLiteral("<#data>"), bad), QStringLiteral("ontem"));
    EXPECT_THROW(ecdProduce(QStringLiteral("<#data formato=yyyy>"), bad), EConvertError);
}

TEST(EcdDocument, GeneratedFromATemplate)
{
    QTemporaryDir dir;
    const QDateTime moment(QDate(2019, 3, 5), QTime(14, 30, 7, 45));
    const QString folder = dir.path() + QStringLiteral("/saida");
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_EQ(ecdDocumentName(folder, QStringLiteral("Balanço 2019"), moment),
              folder + QStringLiteral("/20190305143007045_Balanço 2019.rtf"));
    EXPECT_EQ(ecdDocumentName(folder + QLatin1Char('/'), QStringLiteral("x"), moment),
              folder + QStringLiteral("/20190305143007045_x.rtf"));

    const QString base = dir.filePath(QStringLiteral("teste.rtf"));
    writeBytes(base, "{\\rtf1 <#titulo>\\par\nem <#data formato=dd/mm/yyyy>}");
    const QString written = ecdGenerateDocument(base, folder, Values, moment);
    EXPECT_EQ(written, folder + QStringLiteral("/20190305143007045_Balanço 2019.rtf"));
    EXPECT_EQ(bytesOf(written), QByteArray("{\\rtf1 Balan\xe7o 2019\\par\r\nem 05/03/2019}\r\n"));

    // The same moment and title again: the file is replaced.
    writeBytes(base, "outro");
    EXPECT_EQ(ecdGenerateDocument(base, folder, Values, moment), written);
    EXPECT_EQ(bytesOf(written), QByteArray("outro\r\n"));

    EXPECT_THROW(ecdGenerateDocument(dir.filePath(QStringLiteral("nao.rtf")), folder, Values, moment), EInOutError);
    EXPECT_THROW(ecdGenerateDocument(base, dir.filePath(QStringLiteral("sem/pasta")), Values, moment), EInOutError);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 1);
}

TEST(EcdDocument, TheNotesThroughTheProgramFoldersFiles)
{
    QTemporaryDir dir;
    kx::sys::setProgramFolder(dir.path() + QLatin1Char('/'));
    const QString rtf = QStringLiteral("{\\rtf1\r\n<#titulo> A\\'e7\\'e3o\\par\r\n}\r\n");
    EXPECT_EQ(ecdAttachedDocument(rtf, &Values),
              QStringList({"{\\rtf1", "Balanço 2019 A\\'e7\\'e3o\\par", "}"}));
    EXPECT_EQ(bytesOf(dir.filePath(QStringLiteral("richedit2.rtf"))), kx::win1252::encode(rtf));
    EXPECT_EQ(bytesOf(dir.filePath(QStringLiteral("richedit.rtf"))),
              QByteArray("{\\rtf1\r\nBalan\xe7o 2019 A\\'e7\\'e3o\\par\r\n}\r\n"));
    EXPECT_EQ(ecdAttachedDocument(rtf, nullptr), QStringList({"{\\rtf1", "<#titulo> A\\'e7\\'e3o\\par", "}"}));
    EXPECT_EQ(bytesOf(dir.filePath(QStringLiteral("richedit.rtf"))), kx::win1252::encode(rtf));
    kx::sys::setProgramFolder(QString());
}
