#include "payroll/PersonnelRecords.h"
#include "platform/db/Dataset.h"
#include "tests/payroll/payroll_fixture.h"
#include "tests/support/FirebirdServer.h"

using namespace kx::payroll;

class PersonnelRecordsTest : public PayrollTest
{
protected:
    void SetUp() override
    {
        PayrollTest::SetUp();
        exec(QStringLiteral("update O_EMPRESA set ESTADO = 'SC' where COD_EMP = :p0"), {Company});
        dm->OS_Empresas->refresh();
        employee(Employee, "JOSE", QDate(2021, 5, 10));
        employee("00020", "MARIA", QDate(2022, 1, 3));
        openOn(dm->PS_Folha, QStringLiteral("MAT"), Employee);
    }
};

TEST_F(PersonnelRecordsTest, NewLeaveDefaultsAndEmptiedDates)
{
    kx::data::reabre(dm->PS_Afast, {QStringLiteral("select * from P_AFASTAMENTO where cod_emp = :e AND mat = :m "
                                                   "ORDER BY afi"),
                                    {{"e", Company}, {"m", Employee}}});
    dm->PS_Afast->append();
    novoAfastamento(*dm);
    EXPECT_EQ(dm->PS_Afast->value("TPACIDTRANSITO").toString(), "4");
    EXPECT_EQ(dm->PS_Afast->value("INFOMESMOMTV").toString(), "N");
    EXPECT_EQ(dm->PS_Afast->value("IDEOC").toString(), "1");
    EXPECT_EQ(dm->PS_Afast->value("UFOC").toString(), "SC");
    EXPECT_EQ(dm->PS_Afast->value("MAT").toString(), Employee);
    dm->PS_Afast->setValue("AFI", QDate(2024, 3, 4));
    dm->PS_Afast->setValue("AFICA", QStringLiteral("P1"));
    dm->PS_Afast->setValue("AFF", QDate(2024, 3, 20));
    dm->PS_Afast->setValue("AFFCA", QStringLiteral("Z5"));
    dm->PS_Afast->setValue("INFOMESMOMTV", QStringLiteral("X"));
    alteraAfastamento(*dm);
    EXPECT_EQ(dm->PS_Afast->value("INFOMESMOMTV").toString(), "N");
    limpaFimAfastamento(*dm);
    EXPECT_TRUE(dm->PS_Afast->field("AFF")->isNull());
    EXPECT_TRUE(dm->PS_Afast->field("AFFCA")->isNull());
    EXPECT_EQ(dm->PS_Afast->value("AFICA").toString().trimmed(), "P1");
    limpaInicioAfastamento(*dm);
    EXPECT_TRUE(dm->PS_Afast->field("AFI")->isNull());
    EXPECT_TRUE(dm->PS_Afast->field("AFICA")->isNull());
    dm->PS_Afast->cancel();
}

TEST_F(PersonnelRecordsTest, DescriptionSuggestionsUsedFirstStandardAfter)
{
    exec(QStringLiteral("insert into P_SBASE (COD_EMP, MAT, DATA, DESCRICAO) values (99, '00001', '2024-01-01', "
                        "'DISSIDIO COLETIVO')"));
    exec(QStringLiteral("insert into P_SBASE (COD_EMP, MAT, DATA, DESCRICAO) values (:p0, :p1, '2024-02-01', "
                        "'AUMENTO SALARIAL')"),
         {Company, Employee});
    exec(QStringLiteral("insert into P_SBASE (COD_EMP, MAT, DATA, DESCRICAO) values (:p0, :p1, '2024-03-01', "
                        "'Reajuste Salarial')"),
         {Company, Employee});
    const QStringList s = sugestoesDescricao(*dm, ListaDescricao::SalarioBase);
    // every company's own texts first, then the standard ones missing (exact match)
    EXPECT_EQ(s.mid(0, 3), (QStringList{"AUMENTO SALARIAL", "DISSIDIO COLETIVO", "Reajuste Salarial"}));
    EXPECT_EQ(s.mid(3), (QStringList{"REAJUSTE SALARIAL", "ALTERAÇÃO CONTRATUAL", "ALTERAÇÃO CONTRATO DE TRABALHO",
                                     "ALTERAÇÃO NO HORÁRIO DE TRABALHO"}));
    const QStringList ev = sugestoesDescricao(*dm, ListaDescricao::Eventos);
    EXPECT_EQ(ev, (QStringList{"AUDIOMETRIA", "EXAME DE SANGUE", "EXAME ADMISSIONAL", "EXAME MÉDICO CLINICO",
                               "COAGULOGRAMA", "HEMOGRAMA", "PROVA DE FUNÇÃO HEPÁTICA"}));
}

TEST_F(PersonnelRecordsTest, PositionSearchTakesTheTextLiterally)
{
    exec(QStringLiteral("insert into P_CARGO (CARGO, CBO) values ('MOTORISTA', '782510')"));
    exec(QStringLiteral("insert into P_CARGO (CARGO, CBO) values ('AUXILIAR 100%', '411005')"));
    EXPECT_TRUE(pesquisaCargo(*dm, QStringLiteral("tor")));
    EXPECT_EQ(dm->PS_Cargo->value("CARGO").toString(), "MOTORISTA");
    EXPECT_TRUE(pesquisaCargo(*dm, QStringLiteral("100%")));
    EXPECT_EQ(dm->PS_Cargo->recordCount(), 1);
    EXPECT_FALSE(pesquisaCargo(*dm, QStringLiteral("_")));
    EXPECT_FALSE(pesquisaFuncao(*dm, QStringLiteral("COSTUREIRA")));
}

// Two desks inserting health-and-safety records of different employees at
// once never hand out the same ID of the company: the second save is refused
// while the first is pending, and saved again draws the next number.
TEST_F(PersonnelRecordsTest, HealthAndSafetyIdsStayUniqueWithTwoDesks)
{
    if (!FirebirdServer::available())
        GTEST_SKIP() << "no Firebird server package";
    FirebirdServer server;
    ASSERT_TRUE(server.start()) << server.errorString().toStdString();
    const QString path = server.dataDir() + QStringLiteral("/kordex.gdb");
    dm.reset();
    ASSERT_TRUE(QFile::copy(db.path(), path));
    auto a = deskModule(server, path);
    auto b = deskModule(server, path);
    for (auto *m : {a.get(), b.get()})
        m->PS_Folha->open();
    ASSERT_TRUE(a->PS_Folha->locate("MAT", Employee));
    ASSERT_TRUE(b->PS_Folha->locate("MAT", QStringLiteral("00020")));

    const char *tabelas[] = {"P_2220_SAUDE", "P_2240_AGNOCIVO", "P_2241_PERI"};
    for (const char *tabela : tabelas) {
        auto conjunto = [tabela](TDM &m) {
            Dataset *ds = QLatin1String(tabela) == QLatin1String("P_2220_SAUDE") ? m.PS_2220_Saude
                        : QLatin1String(tabela) == QLatin1String("P_2240_AGNOCIVO") ? m.PS_2240_Agnocivo
                                                                                     : m.PS_2241_Peri;
            kx::data::reabre(ds, {QStringLiteral("select * from %1 where cod_emp = :e").arg(QLatin1String(tabela)),
                                  {{"e", Company}}});
            return ds;
        };
        Dataset *da = conjunto(*a);
        Dataset *db2 = conjunto(*b);
        da->append();
        db2->append();
        EXPECT_EQ(da->value("ID").toInt(), 1) << tabela;
        EXPECT_EQ(db2->value("ID").toInt(), 1) << tabela;
        da->post();
        EXPECT_THROW(db2->post(), DbError) << tabela;
        EXPECT_EQ(db2->state(), Dataset::State::Insert);
        a->Tran_Main->commitRetaining();
        db2->post();
        b->Tran_Main->commitRetaining();
        EXPECT_EQ(db2->value("ID").toInt(), 2) << tabela;

        Query q(b->DB_Main, b->Tran_Main);
        q.setSql(QStringLiteral("select count(*), count(distinct ID) from %1 where cod_emp = :e")
                     .arg(QLatin1String(tabela)));
        q.setParam("e", Company);
        q.open();
        EXPECT_EQ(q.value(0).toInt(), 2) << tabela;
        EXPECT_EQ(q.value(1).toInt(), 2) << tabela;
    }
}
