#include "platform/ui/FileDelivery.h"
#include "tests/support/DeliveryFiles.h"
#include "tests/support/ScriptedDialogs.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

using kx::ui::Button;
using Kind = kx::ui::ScriptedDialogService::Kind;

namespace {

using kx::test::readBytes;
using kx::test::writeBytes;

class FileDelivery : public ::testing::Test
{
protected:
    QString file(const QString &name) const { return QDir(dir.path()).filePath(name); }
    QTemporaryDir dir;
};

} // namespace

// The file chosen is asked about only when it exists (after the name is
// adjusted), and never when it is the source itself.
TEST_F(FileDelivery, ReplacingAnExistingFileIsAsked)
{
    for (const char *name : {"MES.TXT", "MES.PDF", "Editor.txt"})
        ASSERT_TRUE(writeBytes(file(QString::fromLatin1(name)), "mes passado"));
    const auto pdf = [](const QString &p) { return p.endsWith(QLatin1String(".PDF")) ? p : p + QStringLiteral(".PDF"); };
    const struct
    {
        const char *chosen;
        bool adjusted;
        const char *asked; // nullptr: no question
        Button answer;
        const char *result;
    } cases[] = {
        {"NOVO.TXT", false, nullptr, Button::None, "NOVO.TXT"},
        {"MES.TXT", false, "MES.TXT", Button::Yes, "MES.TXT"},
        {"MES.TXT", false, "MES.TXT", Button::No, ""},
        {"MES", false, nullptr, Button::None, "MES"},
        {"MES", true, "MES.PDF", Button::No, ""},
        {"MES", true, "MES.PDF", Button::Yes, "MES.PDF"},
        {"Editor.txt", false, nullptr, Button::None, "Editor.txt"},
        {"", false, nullptr, Button::None, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.chosen) + (c.adjusted ? " ajustado" : ""));
        const QString chosen = *c.chosen ? file(QString::fromLatin1(c.chosen)) : QString();
        kx::test::ScriptedDialogs dialogs;
        dialogs.file(chosen);
        if (c.asked)
            dialogs.answer(c.answer);
        const QString result = kx::ui::chooseDeliveryFile(
            QString(), QStringLiteral("X.TXT"), QStringLiteral("Text Files (*.TXT)|*.TXT"),
            c.adjusted ? std::function<QString(const QString &)>(pdf) : nullptr, file(QStringLiteral("Editor.txt")));
        EXPECT_EQ(result, *c.result ? file(QString::fromLatin1(c.result)) : QString());
        ASSERT_EQ(dialogs.shown().size(), c.asked ? 2 : 1);
        if (c.asked) {
            EXPECT_EQ(dialogs.shown().at(1).kind, Kind::Question);
            EXPECT_EQ(dialogs.shown().at(1).text,
                      QStringLiteral("O arquivo %1 já existe. Deseja substituí-lo?")
                          .arg(QDir::toNativeSeparators(file(QString::fromLatin1(c.asked)))));
        }
    }
    EXPECT_EQ(readBytes(file(QStringLiteral("MES.TXT"))), "mes passado") << "choosing writes nothing";
}

// A write that stops half way, by refusal, exception or a full disk, leaves
// the old file byte for byte and nothing beside it; a complete one replaces it.
TEST_F(FileDelivery, OnlyACompleteFileReplacesTheOldOne)
{
    const QString path = file(QStringLiteral("GPS.TXT"));
    const QByteArray old("linha antiga\r\n\x00\xC1", 16);
    ASSERT_TRUE(writeBytes(path, old));
    const QByteArray big(64 * 1024, 'n');
    const std::function<bool(QIODevice &)> failures[] = {
        [&](QIODevice &out) {
            out.write(big);
            return false;
        },
        [&](QIODevice &out) -> bool {
            out.write(big);
            throw std::runtime_error("falhou");
        },
        [&](QIODevice &out) {
            kx::test::FileSizeLimit limit(4096);
            return out.write(big) == big.size();
        },
    };
    for (const auto &write : failures) {
        try {
            EXPECT_FALSE(kx::ui::writeBeside(path, write));
        } catch (const std::runtime_error &) {
        }
        EXPECT_EQ(readBytes(path), old);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("GPS.TXT")});
    }
    {
        ASSERT_TRUE(writeBytes(file(QStringLiteral("origem.txt")), big));
        kx::test::FileSizeLimit limit(4096);
        EXPECT_FALSE(kx::ui::copyBeside(file(QStringLiteral("origem.txt")), path));
    }
    EXPECT_EQ(readBytes(path), old);
    EXPECT_FALSE(kx::ui::copyBeside(file(QStringLiteral("nao existe.txt")), path));
    EXPECT_EQ(readBytes(path), old);

    EXPECT_TRUE(kx::ui::copyBeside(file(QStringLiteral("origem.txt")), path));
    EXPECT_EQ(readBytes(path), big);
    EXPECT_TRUE(kx::ui::writeBeside(file(QStringLiteral("novo.txt")), [](QIODevice &out) { return out.write("x") == 1; }));
    EXPECT_EQ(readBytes(file(QStringLiteral("novo.txt"))), "x");
}
