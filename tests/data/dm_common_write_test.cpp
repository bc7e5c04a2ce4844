#include "data/GravacaoComum.h"
#include "tests/data/dm_fixture.h"

namespace {

// A value every desk writes alike, written here while another desk wrote it
// already or holds the row: the other desk's write stands, this desk goes on
// with the row as stored; a fault of the value itself is still raised.
class GravacaoComum : public DmTest
{
protected:
    void SetUp() override
    {
        DmTest::SetUp();
        if (!shareThroughServer())
            GTEST_SKIP() << "no Firebird server package";
        exec(QStringLiteral("insert into O_VARIAVEL (COD_USU, RAZAO_SOCIAL, HIST_NF) values (1, 'ESCRITORIO', null)"));
        dm->OS_Variavel->open();
    }

    // The other desk runs sql (if any), and commits it unless it holds it.
    std::unique_ptr<kx::test::Desk> otherDeskRuns(const char *sql, bool holds)
    {
        if (!sql)
            return nullptr;
        auto desk = otherDesk();
        Query q(desk->database.get(), desk->transaction.get());
        q.setSql(QString::fromLatin1(sql));
        q.exec();
        if (!holds)
            desk->transaction->commit();
        return desk;
    }

    QString stored(const char *column)
    {
        // Column names come from the test itself.
        return committed(QStringLiteral("select %1 from O_VARIAVEL").arg(QLatin1String(column))).toString().trimmed();
    }
};

TEST_F(GravacaoComum, TheOtherDesksWriteStandsAndThisDeskGoesOn)
{
    const struct
    {
        const char *name;
        const char *otherDesk; // committed before this desk writes
        bool holds;            // the other desk keeps its change uncommitted
        bool written;
        const char *afterwards;
    } cases[] = {
        {"nobody else", nullptr, false, true, "NF"},
        {"the other desk wrote it", "update O_VARIAVEL set HIST_NF = 'NFE'", false, false, "NFE"},
        {"the other desk holds the row", "update O_VARIAVEL set NOME_FANTASIA = 'OUTRA'", true, false, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("update O_VARIAVEL set HIST_NF = null"));
        dm->OS_Variavel->refresh();
        auto desk = otherDeskRuns(c.otherDesk, c.holds);
        EXPECT_EQ(kx::data::gravaComoAsOutrasMesas(dm->OS_Variavel, {{QStringLiteral("HIST_NF"), QStringLiteral("NF")}}),
                  c.written);
        EXPECT_EQ(dm->OS_Variavel->state(), Dataset::State::Browse);
        dm->Tran_Main->commitRetaining();
        if (desk)
            desk->letGo();
        EXPECT_EQ(stored("HIST_NF"), QLatin1String(c.afterwards));
        EXPECT_EQ(dm->OS_Variavel->value(QStringLiteral("HIST_NF")).toString().trimmed(), QLatin1String(c.afterwards));
    }
}

TEST_F(GravacaoComum, ARowAddedOrRemovedByTheOtherDeskIsLeftToIt)
{
    const struct
    {
        const char *name;
        const char *otherDesk;
        bool holds;
        bool done;
        int rowsAfterwards; // routine '7' once every desk let go
    } adds[] = {
        {"nobody else", nullptr, false, true, 1},
        {"the other desk added it", "insert into O_ROTINAS values ('7', 'OUTRA')", false, false, 1},
        {"the other desk is adding it", "insert into O_ROTINAS values ('7', 'OUTRA')", true, false, 0},
    }, removes[] = {
        {"nobody else", nullptr, false, true, 0},
        {"the other desk changed it", "update O_ROTINAS set DESCRICAO = 'OUTRA' where COD_ROTINA = '7'", false, false, 1},
        {"the other desk removed it", "delete from O_ROTINAS where COD_ROTINA = '7'", false, false, 0},
        {"the other desk holds it", "update O_ROTINAS set DESCRICAO = 'OUTRA' where COD_ROTINA = '7'", true, false, 1},
    };
    Dataset *ds = dm->OS_Rotina;
    ds->setSelectSql(QStringLiteral("select * from O_ROTINAS"));
    auto run = [&](const auto &c, bool add) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("delete from O_ROTINAS"));
        if (!add)
            exec(QStringLiteral("insert into O_ROTINAS values ('7', 'ESTA')"));
        ds->close();
        ds->open();
        auto desk = otherDeskRuns(c.otherDesk, c.holds);
        const bool done = add ? kx::data::incluiComoAsOutrasMesas(
                                    ds, {{QStringLiteral("COD_ROTINA"), QStringLiteral("7")},
                                         {QStringLiteral("DESCRICAO"), QStringLiteral("ESTA")}})
                              : kx::data::apagaComoAsOutrasMesas(ds);
        EXPECT_EQ(done, c.done);
        EXPECT_EQ(ds->state(), Dataset::State::Browse);
        dm->Tran_Main->commitRetaining();
        if (desk)
            desk->letGo();
        EXPECT_EQ(committed(QStringLiteral("select count(*) from O_ROTINAS where COD_ROTINA = '7'")).toInt(),
                  c.rowsAfterwards);
    };
    for (const auto &c : adds)
        run(c, true);
    for (const auto &c : removes)
        run(c, false);
}

TEST_F(GravacaoComum, AFaultOfTheValueItselfIsRaised)
{
    // RAZAO_SOCIAL is required.
    EXPECT_THROW(kx::data::gravaComoAsOutrasMesas(dm->OS_Variavel, {{QStringLiteral("RAZAO_SOCIAL"), QVariant()}}),
                 DbError);
    dm->OS_Variavel->cancel();
    EXPECT_EQ(stored("RAZAO_SOCIAL"), QStringLiteral("ESCRITORIO"));
}

} // namespace
