#include "common/DateFormat.h"
#include "common/DateRoutines.h"
#include "common/PageProducer.h"

#include <gtest/gtest.h>

TEST(PageProducer, TagsGiveWayToTheHandlersText)
{
    // The handler echoes the name and its parameters in order of name.
    const PageTagHandler echo = [](const QString &name, const QHash<QString, QString> &params) {
        QStringList keys = params.keys();
        keys.sort();
        QString out = QLatin1Char('[') + name;
        for (const QString &k : keys)
            out += QLatin1Char(' ') + k + QLatin1Char('=') + params.value(k);
        return out + QLatin1Char(']');
    };
    const struct { const char *in, *out; } cases[] = {
        {"a <#titulo> b", "a [titulo] b"},
        {"<#data formato=dd/mm/yyyy>", "[data formato=dd/mm/yyyy]"},
        {"<#data formato=\"dd de mmmm\" outro>", "[data formato=dd de mmmm outro=]"},
        {"<#a><#b>", "[a][b]"},
        {"sem tags {\\rtf1 > <}", "sem tags {\\rtf1 > <}"},
        {"aberta <#titulo sem fim", "aberta <#titulo sem fim"},
        {"", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(producePage(QString::fromUtf8(c.in), echo), QString::fromUtf8(c.out));
    }
}

TEST(DateFormat, PicturesAndReading)
{
    const QDateTime moment(QDate(2019, 3, 5), QTime(14, 30, 7, 45));
    const struct { const char *picture, *text; } cases[] = {
        {"dd/mm/yyyy", "05/03/2019"},
        {"d/m/yy", "5/3/19"},
        {"hh:mm", "14:30"}, // minutes right after the hour
        {"hh:nn:ss", "14:30:07"},
        {"yyyymmddhhnnsszzz", "20190305143007045"},
        {"dd 'de' mmmm", "05 de Março"},
        {"mmm", "Mar"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.picture);
        EXPECT_EQ(FormatDateTime(QString::fromUtf8(c.picture), moment), QString::fromUtf8(c.text));
    }
    EXPECT_EQ(StrToDateTime(QStringLiteral("05/03/2019 14:30")), QDateTime(QDate(2019, 3, 5), QTime(14, 30)));
    EXPECT_EQ(StrToDateTime(QStringLiteral("05/03/2019")), QDateTime(QDate(2019, 3, 5), QTime(0, 0)));
    EXPECT_EQ(StrToDateTime(QStringLiteral("5/3/2019 14:30:09")), QDateTime(QDate(2019, 3, 5), QTime(14, 30, 9)));
    for (const char *bad : {"", "ontem", "31/02/2019", "05/03/2019 25:00", "05/03/19"})
        EXPECT_THROW(StrToDateTime(QString::fromLatin1(bad)), EConvertError) << bad;
}
