#include "data/LiteralSearch.h"
#include "tests/data/dm_fixture.h"

using namespace kx::data;

namespace {

const QString Longest = QStringLiteral("COMERCIO DE PECAS E ACESSORIOS PARA VEICULOS AUTOMOTORE"); // the column's 55

class LiteralSearchTest : public DmTest
{
protected:
    void SetUp() override
    {
        DmTest::SetUp();
        const struct { int code; const char *name; } companies[] = {
            {1, "PADARIA 50% OFF LTDA"}, {2, "PADARIA 50 OFF LTDA"}, {3, "JOSE_SILVA ME"}, {4, "JOSEXSILVA ME"},
            {5, "ÁGUA E AÇÚCAR LTDA"},   {6, "3M DO BRASIL"},        {8, "MERCADO D'AVILA"}, {12, "ARMAZEM 12"},
        };
        for (const auto &c : companies)
            exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL) values (:p0, :p1)"),
                 {c.code, QString::fromUtf8(c.name)});
        exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL) values (7, :p0)"), {Longest});
    }

    QList<int> found(const SqlCondition &condition)
    {
        Query q(dm->DB_Main, dm->Tran_Main);
        q.setSql(QStringLiteral("select COD_EMP from O_EMPRESA where ") + condition.sql
                 + QStringLiteral(" order by COD_EMP"));
        q.setParams(condition.params);
        q.open();
        QList<int> codes;
        for (; !q.eof(); q.next())
            codes << q.value(0).toInt();
        return codes;
    }
};

} // namespace

TEST_F(LiteralSearchTest, CodeOrPartOfTheNameTakenLiterallyAtAnyLength)
{
    const struct
    {
        QString typed;
        QList<int> codes;
    } cases[] = {
        {QStringLiteral("12"), {12}},
        {QStringLiteral(" 12 "), {12}},
        {QStringLiteral("012"), {12}},
        {QStringLiteral("50%"), {1}},
        {QStringLiteral("%"), {1}},
        {QStringLiteral("_"), {3}},
        {QStringLiteral("e_s"), {3}},
        {QStringLiteral("açúcar"), {5}},
        {QStringLiteral("d'av"), {8}},
        // Digits and more are part of a name, not a broken code.
        {QStringLiteral("3m"), {6}},
        {QStringLiteral("12abc"), {}},
        {QStringLiteral("1.5"), {}},
        {QStringLiteral("99999999999"), {}},
        {QStringLiteral("123456789012345678901234567890"), {}},
        {Longest.left(54).toLower(), {7}},
        {Longest, {7}},
        {Longest + QStringLiteral("S LTD"), {}},
        {QString(9000, QLatin1Char('A')), {}},
        {QStringLiteral("中文"), {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.left(70).toStdString());
        EXPECT_EQ(found(companyCodeOrName(c.typed)), c.codes);
    }
    EXPECT_TRUE(companyCodeOrName(QStringLiteral("  ")).sql.isEmpty());
}

TEST_F(LiteralSearchTest, TextComparisonsNeverFailOnWhatTheColumnCannotHold)
{
    const auto equals = [](const QString &t) { return equalsText(QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("t"), t); };
    const auto contains = [](const QString &t) { return containsText(QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("t"), t); };
    EXPECT_EQ(found(equals(QStringLiteral("3M DO BRASIL"))), QList<int>{6});
    EXPECT_EQ(found(equals(QStringLiteral("%"))), QList<int>{});
    EXPECT_EQ(found(equals(Longest + QStringLiteral("XXXXX"))), QList<int>{});
    EXPECT_EQ(found(contains(QStringLiteral("silva me"))), (QList<int>{3, 4}));
    EXPECT_EQ(found(contains(QStringLiteral("ltda"))), (QList<int>{1, 2, 5}));
}

TEST(SearchKey, DigitsOnlyMakeACode)
{
    using Kind = SearchKey::Kind;
    const struct
    {
        const char *typed;
        Kind kind;
        qint64 code;
    } cases[] = {
        {"", Kind::Empty, 0},       {"  ", Kind::Empty, 0},     {"7", Kind::Code, 7},
        {" 42 ", Kind::Code, 42},   {"3M", Kind::Name, 0},      {"-5", Kind::Name, 0},
        {"12 34", Kind::Name, 0},   {"abc", Kind::Name, 0},
        {"99999999999999999999", Kind::Code, std::numeric_limits<qint64>::max()},
    };
    for (const auto &c : cases) {
        const SearchKey key = searchKey(QString::fromLatin1(c.typed));
        EXPECT_EQ(key.kind, c.kind) << c.typed;
        EXPECT_EQ(key.code, c.code) << c.typed;
    }
}
