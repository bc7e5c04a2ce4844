#include "taxes/DirfBeneficiarios.h"
#include "tests/taxes/dirf_fixture.h"

using namespace kx::taxes::dirf;

namespace {

class DirfLista : public DirfTest
{
protected:
    QStringList nomes(const FiltroBeneficiarios &f)
    {
        Dataset lista(dm->DB_Main, dm->Tran_Main, QStringLiteral("QFolha"));
        atualizaBeneficiarios(&lista, dm->OS_Socios, f);
        QStringList r;
        EXPECT_TRUE(lista.hasCurrentRow() || lista.isEmpty());
        for (; !lista.eof(); lista.next())
            r << lista.value(QStringLiteral("EMPREGADO")).toString();
        return r;
    }

    static FiltroBeneficiarios filtro(int emp, Rendimento r, const QString &pesquisa = {})
    {
        FiltroBeneficiarios f;
        f.codEmp = emp;
        f.rendimento = r;
        f.ano = *AnoBase::de(QStringLiteral("2023"));
        f.pesquisa = pesquisa;
        return f;
    }
};

} // namespace

TEST_F(DirfLista, BaseYearBounds)
{
    const auto a = AnoBase::de(QStringLiteral("2023"));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->inicioAno, QDate(2023, 1, 1));
    EXPECT_EQ(a->fimAno, QDate(2023, 12, 31));
    for (const char *t : {"", "23", " 2023", "2023 ", "20x3", "1899", "2100", "02023"})
        EXPECT_FALSE(AnoBase::de(QLatin1String(t))) << t;
}

// Who a year's list of one company holds, by the income kind and the search.
TEST_F(DirfLista, OneCompanyByYearActivityCategoryAndSearch)
{
    empresa(1, "12.345.678/0001-90", "EMPRESA TESTE LTDA");
    empresa(2, "98.765.432/0001-10", "OUTRA LTDA");
    empregado({1, "00001", "ADMITIDO NO ANO", "111.111.111-11", QDate(2023, 5, 10)});
    empregado({1, "00002", "DEMITIDO ANTES", "222.222.222-22", QDate(2020, 1, 1), QDate(2022, 12, 15)});
    empregado({1, "00003", "ADMITIDO DEPOIS", "333.333.333-33", QDate(2024, 1, 2)});
    empregado({1, "00004", "INATIVO", "444.444.444-44", QDate(2020, 1, 1), {}, 101, "N"});
    empregado({1, "00005", "SEM FLAG", "555.555.555-55", QDate(2020, 1, 1), {}, 101, nullptr});
    empregado({1, "00006", "FLAG VAZIA", "666.666.666-66", QDate(2020, 1, 1), {}, 101, ""});
    empregado({1, "00007", "CATEGORIA 700", "777.777.777-77", QDate(2020, 1, 1), {}, 700});
    empregado({1, "00008", "SOCIO JOAO", "888.888.888-88", QDate(2020, 1, 1), {}, 722});
    empregado({1, "00012", "MARIA SILVA", "099.999.999-99", QDate(2020, 1, 1), {}, 101});
    empregado({1, "00013", "JOANA D'ÁVILA", "010.000.000-00", QDate(2020, 1, 1), {}, 101});
    empregado({1, "00009", "DEMITIDO NO ANO", "000.000.000-01", QDate(2020, 1, 1), QDate(2023, 1, 1)});
    empregado({2, "00001", "DE OUTRA EMPRESA", "000.000.000-02", QDate(2020, 1, 1)});

    const struct
    {
        Rendimento rendimento;
        const char *pesquisa;
        QStringList esperados; // by CPF
    } casos[] = {
        {Rendimento::Assalariado, "",
         {QStringLiteral("DEMITIDO NO ANO"), QStringLiteral("JOANA D'ÁVILA"), QStringLiteral("MARIA SILVA"),
          QStringLiteral("ADMITIDO NO ANO"), QStringLiteral("SEM FLAG"), QStringLiteral("FLAG VAZIA")}},
        {Rendimento::Autonomo, "", {QStringLiteral("SOCIO JOAO")}},
        {Rendimento::Ambos, "",
         {QStringLiteral("DEMITIDO NO ANO"), QStringLiteral("JOANA D'ÁVILA"), QStringLiteral("MARIA SILVA"),
          QStringLiteral("ADMITIDO NO ANO"), QStringLiteral("SEM FLAG"), QStringLiteral("FLAG VAZIA"),
          QStringLiteral("CATEGORIA 700"), QStringLiteral("SOCIO JOAO")}},
        {Rendimento::Ambos, "12", {QStringLiteral("MARIA SILVA")}},
        {Rendimento::Ambos, "00012", {QStringLiteral("MARIA SILVA")}},
        {Rendimento::Ambos, "silva", {QStringLiteral("MARIA SILVA")}},
        {Rendimento::Ambos, "d'ávila", {QStringLiteral("JOANA D'ÁVILA")}},
        {Rendimento::Ambos, "12x", {}},
        {Rendimento::Ambos, "100%", {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.pesquisa);
        EXPECT_EQ(nomes(filtro(1, c.rendimento, QString::fromUtf8(c.pesquisa))), c.esperados)
            << int(c.rendimento);
    }
}

// The group of a CNPJ root: the head office and its active branches, by CPF;
// a company whose document holds the root elsewhere is no branch.
TEST_F(DirfLista, GroupOfTheCnpjRoot)
{
    empresa(1, "12.345.678/0001-90", "MATRIZ LTDA");
    empresa(2, "12.345.678/0002-71", "FILIAL ATIVA");
    empresa(3, "12.345.678/0003-52", "FILIAL INATIVA", "N");
    empresa(4, "9912.345.678/0001", "RAIZ NO MEIO");
    empresa(5, "12.345.678/0004-33", "FILIAL SEM FLAG", nullptr);
    empregado({1, "00001", "MATRIZ C", "333.333.333-33", QDate(2020, 1, 1)});
    empregado({1, "00002", "MATRIZ A", "111.111.111-11", QDate(2020, 1, 1)});
    empregado({2, "00001", "FILIAL B", "222.222.222-22", QDate(2020, 1, 1)});
    empregado({3, "00001", "INATIVA", "000.000.000-01", QDate(2020, 1, 1)});
    empregado({4, "00001", "RAIZ NO MEIO", "000.000.000-02", QDate(2020, 1, 1)});
    empregado({5, "00001", "FILIAL D", "444.444.444-44", QDate(2020, 1, 1)});

    FiltroBeneficiarios f = filtro(1, Rendimento::Ambos);
    f.grupo = true;
    f.cpfCnpj = QStringLiteral("12.345.678/0001-90");
    EXPECT_EQ(nomes(f), (QStringList{QStringLiteral("MATRIZ A"), QStringLiteral("FILIAL B"),
                                     QStringLiteral("MATRIZ C"), QStringLiteral("FILIAL D")}));
    // Started from the branch, the same group.
    f.codEmp = 2;
    f.cpfCnpj = QStringLiteral("12.345.678/0002-71");
    EXPECT_EQ(nomes(f).size(), 4);
    // A company without a document is a group of one.
    empresa(6, "", "SEM DOCUMENTO");
    empregado({6, "00001", "SO ELE", "555.555.555-55", QDate(2020, 1, 1)});
    f.codEmp = 6;
    f.cpfCnpj = QString();
    EXPECT_EQ(nomes(f), QStringList{QStringLiteral("SO ELE")});
}

// The partners of the working company come with every rebuild.
TEST_F(DirfLista, PartnersOfTheCompany)
{
    empresa(1, "12.345.678/0001-90", "MATRIZ LTDA");
    empresa(2, "98.765.432/0001-10", "OUTRA LTDA");
    socio(1, 1, "PEDRO", "111.222.333-44", "S");
    socio(2, 1, "PAULO", "555.666.777-88", "S");
    nomes(filtro(1, Rendimento::Ambos));
    ASSERT_TRUE(dm->OS_Socios->hasCurrentRow());
    EXPECT_EQ(dm->OS_Socios->recordCount(), 1);
    EXPECT_EQ(dm->OS_Socios->value(QStringLiteral("NOME_SOCIO")).toString(), QStringLiteral("PEDRO"));
}
