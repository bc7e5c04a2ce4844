#include "common/Win1252.h"

#include <gtest/gtest.h>

TEST(Win1252, RoundTripsEveryDefinedByte)
{
    for (int b = 0; b < 256; ++b) {
        const QByteArray one(1, static_cast<char>(b));
        EXPECT_EQ(kx::win1252::encode(kx::win1252::decode(one)), one) << "byte " << b;
    }
}

TEST(Win1252, MapsTheTextsOfTheOffice)
{
    struct Case { QString text; QByteArray bytes; };
    const Case cases[] = {
        {QStringLiteral("Deletado lançamento"), QByteArray("Deletado lan\xE7" "amento")},
        {QStringLiteral("confirmado pelo usuário"), QByteArray("confirmado pelo usu\xE1rio")},
        {QStringLiteral("€ “x” – …"), QByteArray("\x80 \x93x\x94 \x96 \x85")},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(kx::win1252::encode(c.text), c.bytes);
        EXPECT_EQ(kx::win1252::decode(c.bytes), c.text);
    }
}

TEST(Win1252, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    EXPECT_EQ(kx::win1252::encode(QStringLiteral("a\u4E2Db")), QByteArray("a?b"));
    EXPECT_FALSE(kx::win1252::canEncode(QStringLiteral("\u4E2D")));
    EXPECT_TRUE(kx::win1252::canEncode(QStringLiteral("ação")));
}
