#include "tests/data/dm_fixture.h"

namespace {

// Two desks append a row of a register numbered as the greatest plus one at
// the same time: both are offered the same number, and the one that saves
// second is given the next one. While the first has not committed, the
// second's save is refused with the key's error, never written twice, and
// goes through once the first commits.
class NumeracaoEntreMesas : public DmTest
{
protected:
    void SetUp() override
    {
        DmTest::SetUp();
        if (!shareThroughServer())
            GTEST_SKIP() << "no Firebird server package";
        openContext();
        other = deskModule(*server, db.path());
    }

    void TearDown() override
    {
        other.reset();
        DmTest::TearDown();
    }

    std::unique_ptr<TDM> other;
};

struct Caso
{
    const char *dataset;
    const char *column;
    const char *table;
    QVariantMap fill;
};

TEST_F(NumeracaoEntreMesas, OneNumberIsNeverWrittenTwice)
{
    const Caso casos[] = {
        {"OS_Empresas", "COD_EMP", "O_EMPRESA", {{QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("NOVA")}}},
        {"OS_Socios", "COD_SOCIO", "O_SOCIOS", {{QStringLiteral("NOME_SOCIO"), QStringLiteral("SOCIO")}}},
        {"OS_Usuario", "COD_USUARIO", "O_USUARIO", {{QStringLiteral("LOGON"), QStringLiteral("NOVO")}}},
        {"OS_Avulso", "COD_AVULSO", "O_AVULSO", {{QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("AVULSO")}}},
        {"TS_Aidf", "COD_AIDF", "T_AIDF", {}},
        {"OS_CriaRel", "ORDEM", "O_CRIAREL", {}},
        {"FS_Cliente", "COD_CLIENTE", "F_CLIENTE", {{QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CLIENTE")}}},
        {"PS_Horario", "LETRA", "P_HORARIO", {{QStringLiteral("HENT"), QStringLiteral("08:00")}}},
    };
    auto preenche = [](Dataset *ds, const QVariantMap &fill) {
        for (auto it = fill.cbegin(); it != fill.cend(); ++it)
            ds->setValue(it.key(), it.value());
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.dataset);
        const QString column = QString::fromLatin1(c.column);
        // Table names come from the test itself.
        const QString count = QStringLiteral("select count(distinct %1), count(*) from %2").arg(column, QLatin1String(c.table));
        const int before = committed(count).toInt();
        Dataset *aqui = dm->dataset(QString::fromLatin1(c.dataset));
        Dataset *la = other->dataset(QString::fromLatin1(c.dataset));
        ASSERT_TRUE(aqui && la);
        for (Dataset *ds : {aqui, la})
            if (!ds->isOpen())
                ds->open();
        // Both desks on the test's company and user, whatever an earlier case appended.
        for (TDM *m : {dm.get(), other.get()}) {
            openOn(m->OS_Empresas, QStringLiteral("COD_EMP"), Company);
            openOn(m->OS_Usuario, QStringLiteral("COD_USUARIO"), User);
        }

        // One after the other.
        aqui->append();
        la->append();
        EXPECT_EQ(aqui->value(column), la->value(column));
        preenche(aqui, c.fill);
        aqui->post();
        dm->Tran_Main->commitRetaining();
        preenche(la, c.fill);
        la->post();
        other->Tran_Main->commitRetaining();
        EXPECT_EQ(la->value(column).toInt(), aqui->value(column).toInt() + 1);

        // At the same moment: the second save waits for the first's commit.
        aqui->append();
        la->append();
        preenche(aqui, c.fill);
        aqui->post();
        preenche(la, c.fill);
        EXPECT_THROW(la->post(), DbError);
        EXPECT_EQ(la->state(), Dataset::State::Insert);
        dm->Tran_Main->commitRetaining();
        la->post();
        other->Tran_Main->commitRetaining();
        EXPECT_EQ(la->value(column).toInt(), aqui->value(column).toInt() + 1);

        auto desk = otherDesk();
        Query q(desk->database.get(), desk->transaction.get());
        q.setSql(count);
        q.open();
        EXPECT_EQ(q.value(0).toInt(), before + 4);
        EXPECT_EQ(q.value(1).toInt(), q.value(0).toInt());
    }
}

} // namespace
