#include "data/ConsultaSql.h"
#include "payroll/EmployeeList.h"
#include "tests/payroll/payroll_fixture.h"

using kx::payroll::FiltroEmpregados;
using kx::payroll::FiltroLista;

class EmployeeListTest : public PayrollTest
{
protected:
    QStringList list(FiltroLista filtro, int ordem = 1, const QString &pesquisa = {},
                     std::optional<QDate> anterior = std::nullopt)
    {
        FiltroEmpregados f;
        f.empresa = Company;
        f.filtro = filtro;
        f.ordem = ordem;
        f.iniMes = QDate(2024, 3, 1);
        f.fimMes = QDate(2024, 3, 31);
        f.pesquisa = pesquisa;
        f.mesAnterior = anterior;
        kx::data::reabre(dm->PS_Folha, kx::payroll::consultaEmpregados(f));
        QStringList mats;
        for (dm->PS_Folha->first(); !dm->PS_Folha->eof(); dm->PS_Folha->next())
            mats << dm->PS_Folha->field(QStringLiteral("MAT"))->asString().trimmed();
        return mats;
    }

    void fixture()
    {
        employee("00001", "ANA", QDate(2020, 1, 1));
        employee("00002", "BRUNO DEMITIDO NO DIA 1", QDate(2020, 2, 1), QDate(2024, 3, 1));
        employee("00003", "CARLA DEMITIDA NA VESPERA", QDate(2020, 1, 1), QDate(2024, 2, 29));
        employee("00004", "DANIEL ADMITIDO NO ULTIMO DIA", QDate(2024, 3, 31));
        employee("00005", "ELISA ADMITIDA DEPOIS", QDate(2024, 4, 1));
        employee("00012", "FABIO", QDate(2021, 5, 10), {}, QVariant(QMetaType(QMetaType::QString)));
        employee("00120", "GABRIELA INATIVA", QDate(2019, 5, 10), {}, QStringLiteral("N"));
        employee("A-7", "HELIO 50% DO TEMPO", QDate(2019, 6, 10));
        exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL) values (8, 'OUTRA')"));
        exec(QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, ADMISSAO) values (8, '00009', 'ANA', "
                            "'2020-01-01')"));
    }
};

TEST_F(EmployeeListTest, MonthHoldsThoseEmployedInIt)
{
    fixture();
    const QStringList all = list(FiltroLista::Todos);
    EXPECT_EQ(all, (QStringList{"00001", "00002", "00004", "00012", "00120", "A-7"}));
    // "Limpa" lists like "Todos".
    EXPECT_EQ(list(FiltroLista::Limpa), all);
    // An earlier month lists those dismissed after it.
    FiltroEmpregados f;
    f.empresa = Company;
    f.iniMes = QDate(2024, 2, 1);
    f.fimMes = QDate(2024, 2, 29);
    f.ordem = 1;
    kx::data::reabre(dm->PS_Folha, kx::payroll::consultaEmpregados(f));
    EXPECT_EQ(dm->PS_Folha->recordCount(), 6); // 00002 and 00003 in, 00004 not admitted yet
}

TEST_F(EmployeeListTest, PreviousPeriodCompetenceListsThoseDismissedInThatMonth)
{
    fixture();
    EXPECT_EQ(list(FiltroLista::Todos, 1, {}, QDate(2024, 2, 1)),
              (QStringList{"00001", "00003", "00004", "00012", "00120", "A-7"}));
}

TEST_F(EmployeeListTest, OrdersOfTheList)
{
    fixture();
    const struct
    {
        int ordem;
        QStringList expected;
    } cases[] = {
        {0, {"00001", "00002", "00004", "00012", "00120", "A-7"}},
        {3, {"00120", "A-7", "00001", "00002", "00012", "00004"}},
        // Active first, a null flag counting as active; each group by name.
        {5, {"00001", "00002", "00004", "00012", "A-7", "00120"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(list(FiltroLista::Todos, c.ordem), c.expected) << c.ordem;
}

TEST_F(EmployeeListTest, SearchByNameOrRegistration)
{
    fixture();
    const struct
    {
        QString text;
        QStringList expected;
    } cases[] = {
        {"", {"00001", "00002", "00003", "00004", "00005", "00012", "00120", "A-7"}},
        {"demitid", {"00002", "00003"}},
        {"12", {"00012"}},
        {"012", {"00012"}},
        {"7", {}},
        {"120", {"00120"}},
        {"% do", {"A-7"}},
        {"50%", {}},
        {"'; delete from P_FOLHA; --", {}},
        {"A-7", {}},
        {"1234567", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(list(FiltroLista::NomeMat, 1, c.text), c.expected) << c.text.toStdString();
    EXPECT_EQ(count(QStringLiteral("select count(*) from P_FOLHA")), 9);
    // A registration that begins with a digit and holds a dash is matched whole.
    employee("7-B", "IVO", QDate(2019, 5, 10));
    EXPECT_EQ(list(FiltroLista::NomeMat, 1, QStringLiteral("7-B")), QStringList{"7-B"});
}

TEST_F(EmployeeListTest, EmployeesOfAServiceTakerInTheMonth)
{
    fixture();
    exec(QStringLiteral("insert into P_MOVIMENTACAO (COD_ID, COD_EMP, MAT, DATAM, CODCH, QTD, COD_TOMADOR) values "
                        "(1, 7, '00001', '2024-03-31', '001', 1500, 'OBRA1')"));
    exec(QStringLiteral("insert into P_MOVIMENTACAO (COD_ID, COD_EMP, MAT, DATAM, CODCH, QTD, COD_TOMADOR) values "
                        "(2, 7, '00002', '2024-03-31', '001', 1500, 'OBRA1')"));
    exec(QStringLiteral("insert into P_MOVIMENTACAO (COD_ID, COD_EMP, MAT, DATAM, CODCH, QTD, COD_TOMADOR) values "
                        "(3, 7, '00003', '2024-03-31', '001', 1500, 'OBRA1')"));
    exec(QStringLiteral("insert into P_MOVIMENTACAO (COD_ID, COD_EMP, MAT, DATAM, CODCH, QTD, COD_TOMADOR) values "
                        "(4, 7, '00012', '2024-02-29', '001', 1500, 'OBRA1')"));
    exec(QStringLiteral("insert into P_MOVIMENTACAO (COD_ID, COD_EMP, MAT, DATAM, CODCH, QTD, COD_TOMADOR) values "
                        "(5, 7, '00004', '2024-03-31', '001', 1500, 'OBRA2')"));
    const kx::data::ConsultaSql c = kx::payroll::consultaTomadorMes(Company, QStringLiteral("OBRA1"), 1,
                                                                    QDate(2024, 3, 1), QDate(2024, 3, 31));
    Query q(dm->DB_Main, dm->Tran_Main);
    q.setSql(c.sql);
    q.setParams(c.params);
    QStringList mats;
    for (q.open(); !q.eof(); q.next())
        mats << q.asString(QStringLiteral("MAT")).trimmed();
    EXPECT_EQ(mats, (QStringList{"00001", "00002"}));
    kx::data::reabre(dm->PS_Folha, kx::payroll::consultaMatriculas(Company, mats, 0));
    EXPECT_EQ(dm->PS_Folha->recordCount(), 2);
}

TEST(CompetenceTest, MonthOfACompetence)
{
    const auto m = kx::payroll::mesDaCompetencia(QStringLiteral("02/2024"));
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->first, QDate(2024, 2, 1));
    EXPECT_EQ(m->second, QDate(2024, 2, 29));
    for (const char *bad : {"", "  /    ", "13/2024", "2/24", "0_/2024"})
        EXPECT_FALSE(kx::payroll::mesDaCompetencia(QString::fromLatin1(bad)).has_value()) << bad;
}
