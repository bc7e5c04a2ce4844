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

namespace {

// Many companies' rows written as one lot: more rows than one statement
// takes, rows alike and not alike, while another desk has written one of
// them since they were read and holds another.
class GravacaoEmLoteTest : public DmTest
{
protected:
    void SetUp() override
    {
        DmTest::SetUp();
        if (!shareThroughServer())
            GTEST_SKIP() << "no Firebird server package";
        Query q(dm->DB_Main, dm->Tran_Main);
        q.setSql(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, ATIVA, MPISO, CNF1) values (:c, 'EMPRESA', 'S', :m, null)"));
        for (int c = 1; c <= Rows; ++c) {
            q.setParam(QStringLiteral("c"), c);
            // Every third one has an empty group rather than none.
            q.setParam(QStringLiteral("m"), c % 3 == 0 ? QVariant(QString()) : QVariant());
            q.exec();
        }
        dm->Tran_Main->commitRetaining();
    }

    // Group and classification of every company as committed, by code.
    QHash<int, std::pair<QVariant, QVariant>> stored()
    {
        auto desk = otherDesk();
        Query q(desk->database.get(), desk->transaction.get());
        q.setSql(QStringLiteral("select COD_EMP, MPISO, CNF1 from O_EMPRESA"));
        QHash<int, std::pair<QVariant, QVariant>> out;
        for (q.open(); !q.eof(); q.next())
            out.insert(q.value(0).toInt(), {q.value(1), q.value(2)});
        return out;
    }

    static constexpr int Rows = 450;
};

TEST_F(GravacaoEmLoteTest, RowsAreWrittenTogetherAndTheOtherDesksRowsAreLeftToIt)
{
    kx::data::GravacaoEmLote lote(QStringLiteral("O_EMPRESA"), QStringLiteral("COD_EMP"));
    for (int c = 1; c <= Rows; ++c) {
        const QVariant mpiso = c % 3 == 0 ? QVariant(QString()) : QVariant();
        // Even companies get classification 99 as well; company 7 gets its
        // group '3' it already has, so nothing.
        QVariantMap values{{QStringLiteral("MPISO"), c == 7 ? QVariant() : QVariant(QStringLiteral("3"))}};
        if (c % 2 == 0)
            values.insert(QStringLiteral("CNF1"), QStringLiteral("99"));
        lote.inclui(c, values, {{QStringLiteral("MPISO"), mpiso}, {QStringLiteral("CNF1"), QVariant()}});
    }
    // Since the read: company 10's group chosen at another desk, and company
    // 150 held by a third one.
    execElsewhere(QStringLiteral("update O_EMPRESA set MPISO = '1' where COD_EMP = 10"));
    auto holder = otherDesk();
    {
        Query q(holder->database.get(), holder->transaction.get());
        q.setSql(QStringLiteral("update O_EMPRESA set CIDADE = 'SERRA' where COD_EMP = 150"));
        q.exec();
    }
    EXPECT_EQ(lote.grava(dm->DB_Main, dm->Tran_Main), Rows - 3);
    EXPECT_TRUE(lote.isEmpty());
    dm->Tran_Main->commitRetaining();
    holder->transaction->commit();
    const auto rows = stored();
    ASSERT_EQ(rows.size(), Rows);
    for (int c = 1; c <= Rows; ++c) {
        SCOPED_TRACE(c);
        const QString mpiso = c == 10 ? QStringLiteral("1") : c == 150 || c == 7 ? QString() : QStringLiteral("3");
        EXPECT_EQ(rows.value(c).first.toString(), mpiso);
        const bool cnf = c % 2 == 0 && c != 10 && c != 150;
        EXPECT_EQ(rows.value(c).second, cnf ? QVariant(QStringLiteral("99")) : QVariant());
    }
    EXPECT_EQ(committed(QStringLiteral("select CIDADE from O_EMPRESA where COD_EMP = 150")).toString(), QStringLiteral("SERRA"));
}

TEST_F(GravacaoEmLoteTest, AFaultOfTheValueItselfIsRaised)
{
    kx::data::GravacaoEmLote lote(QStringLiteral("O_EMPRESA"), QStringLiteral("COD_EMP"));
    for (int c = 1; c <= Rows; ++c)
        lote.inclui(c, {{QStringLiteral("MPISO"), QStringLiteral("LONGO DEMAIS")}}, {{QStringLiteral("MPISO"), QVariant()}});
    EXPECT_THROW(lote.grava(dm->DB_Main, dm->Tran_Main), DbError);
}

} // namespace
