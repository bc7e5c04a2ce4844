#include "taxes/BancoNisPis.h"

#include "common/Win1252.h"
#include "tests/data/dm_fixture.h"
#include "tests/taxes/retorno_nispis.h"

using namespace kx::taxes::nispis;

namespace {

class BancoNisPisTest : public DmTest
{
protected:
    void SetUp() override
    {
        DmTest::SetUp();
        exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, CPF_CNPJ, ATIVA) values (7, 'PADARIA SAO JOAO LTDA', "
                            "'11.222.333/0001-81', 'S')"));
        exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, CPF_CNPJ, ATIVA) values (8, 'COMERCIO ALFA LTDA', "
                            "'22.333.444/0001-05', 'S')"));
    }

    void empregado(int emp, const QString &mat, const QString &nome, const QVariant &cpf, const QVariant &pis,
                   const QString &ativo = QStringLiteral("S"))
    {
        exec(QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, ADMISSAO, CPF, PIS, ATIVO) "
                            "values (:p0, :p1, :p2, '2026-01-05', :p3, :p4, :p5)"),
             {emp, mat, nome, cpf, pis, ativo});
    }

    QStringList listados(const kx::data::ConsultaSql &consulta)
    {
        Dataset ds(dm->DB_Main, dm->Tran_Main);
        kx::data::reabre(&ds, consulta);
        QStringList nomes;
        for (int row = 0; row < ds.recordCount(); ++row)
            nomes << ds.valueAt(row, 0).toString() + u' ' + ds.valueAt(row, ds.field(QStringLiteral("EMPREGADO"))->index()).toString();
        return nomes;
    }
};

} // namespace

TEST_F(BancoNisPisTest, ListsTheActiveWorkersWithoutPisOfEveryCompanyOrOfOne)
{
    empregado(8, QStringLiteral("00002"), QStringLiteral("SEM PIS B"), QVariant(), QVariant());
    empregado(7, QStringLiteral("00002"), QStringLiteral("PIS EM BRANCO"), QVariant(), PisVazio);
    empregado(7, QStringLiteral("00001"), QStringLiteral("SEM PIS A"), QVariant(), QVariant());
    empregado(7, QStringLiteral("00003"), QStringLiteral("COM PIS"), QVariant(), QStringLiteral("123.45678.90-1"));
    empregado(7, QStringLiteral("00004"), QStringLiteral("INATIVO"), QVariant(), QVariant(), QStringLiteral("N"));
    EXPECT_EQ(listados(consultaSemPis()),
              (QStringList{"7 SEM PIS A", "7 PIS EM BRANCO", "8 SEM PIS B"}));
    EXPECT_EQ(listados(consultaSemPis(7)), (QStringList{"7 SEM PIS A", "7 PIS EM BRANCO"}));
    EXPECT_EQ(listados(consultaSemPis(8)), (QStringList{"8 SEM PIS B"}));
}

TEST_F(BancoNisPisTest, CompaniesInTheOfficeOrder)
{
    exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, CPF_CNPJ, ATIVA) values (9, 'ANTIGA', '00.000.000/0001-00', 'N')"));
    const auto codigos = [&](const QVariant &ordem) {
        Dataset ds(dm->DB_Main, dm->Tran_Main);
        kx::data::reabre(&ds, consultaEmpresas(ordem));
        QStringList r;
        for (int row = 0; row < ds.recordCount(); ++row)
            r << ds.valueAt(row, ds.field(QStringLiteral("COD_EMP"))->index()).toString();
        return r;
    };
    EXPECT_EQ(codigos(0), (QStringList{"7", "8"}));
    EXPECT_EQ(codigos(1), (QStringList{"8", "7"}));
    EXPECT_EQ(codigos(2), (QStringList{"7", "8"}));
}

TEST_F(BancoNisPisTest, MunicipalityCodeOfTheFirstMatchOrNone)
{
    exec(QStringLiteral("insert into T_MUNI (UF, CIDADE, COD_MUNIR) values ('ES', 'VITORIA', '3205309')"));
    const BuscaMunicipio busca = municipiosDoCadastro(dm->DB_Main, dm->Tran_Main);
    EXPECT_EQ(busca(QStringLiteral("ES"), QStringLiteral("VITORIA")), std::optional<QString>(QStringLiteral("3205309")));
    EXPECT_EQ(busca(QStringLiteral("ES"), QStringLiteral("ITORI")), std::optional<QString>(QStringLiteral("3205309")));
    EXPECT_EQ(busca(QStringLiteral("ES"), QStringLiteral("SERRA")), std::nullopt);
    EXPECT_EQ(busca(QStringLiteral("ES"), QStringLiteral("' OR 1=1 --")), std::nullopt);
}

TEST_F(BancoNisPisTest, EmployerRecordGivesItsCompanyToTheWorkersBeforeIt)
{
    empregado(7, QStringLiteral("00001"), QStringLiteral("JOSE DA SILVA"), QStringLiteral("123.456.789-09"), QVariant());
    const QStringList linhas = {
        QStringLiteral("cabeçalho que não é lido 037000"),
        registroRetorno(QStringLiteral("037000"), QStringLiteral("12345678909"), QStringLiteral("12345678901")),
        registroRetorno(QStringLiteral("019500"), QStringLiteral("JOSE DA SILVA")),
        registroRetorno(QStringLiteral("037000"), QStringLiteral("11122233396"), QStringLiteral("98765432109")),
        registroRetorno(QStringLiteral("029201"), QStringLiteral("11222333000181")),
        registroRetorno(QStringLiteral("037000"), QStringLiteral("55566677788"), QStringLiteral("00000000000")),
        registroRetorno(QStringLiteral("029201"), QStringLiteral("99888777000100")),
    };
    const QList<LinhaRetorno> r = leRetorno(kx::win1252::encode(linhas.join(QStringLiteral("\r\n"))), dm->DB_Main,
                                            dm->Tran_Main);
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[0].cpf, QStringLiteral("123.456.789-09"));
    EXPECT_EQ(r[0].pis, QStringLiteral("123.45678.90-1"));
    EXPECT_EQ(r[0].empregado, QStringLiteral("JOSE DA SILVA"));
    EXPECT_EQ(r[1].cpf, QStringLiteral("111.222.333-96"));
    EXPECT_EQ(r[1].pis, QStringLiteral("987.65432.10-9"));
    EXPECT_TRUE(r[1].empregado.isEmpty());
    for (int i : {0, 1}) {
        EXPECT_EQ(r[i].codEmp, QVariant(7)) << i;
        EXPECT_EQ(r[i].razaoSocial, QStringLiteral("PADARIA SAO JOAO LTDA")) << i;
    }
    // An employer the register does not know.
    EXPECT_EQ(r[2].codEmp, QVariant(0));
    EXPECT_TRUE(r[2].razaoSocial.isEmpty());
}

TEST_F(BancoNisPisTest, StoresTheReturnedPisOfTheMarkedRowsOnly)
{
    empregado(7, QStringLiteral("00001"), QStringLiteral("JOSE"), QStringLiteral("123.456.789-09"), QVariant());
    empregado(7, QStringLiteral("00002"), QStringLiteral("ANA"), QStringLiteral("111.222.333-96"), PisVazio);
    empregado(7, QStringLiteral("00003"), QStringLiteral("RITA"), QStringLiteral("555.666.777-88"), QVariant());
    empregado(8, QStringLiteral("00001"), QStringLiteral("JOSE NA OUTRA"), QStringLiteral("123.456.789-09"), QVariant());
    const auto linha = [](const QVariant &emp, const char *cpf, const char *pis, bool marcado) {
        LinhaRetorno l;
        l.codEmp = emp;
        l.cpf = QString::fromLatin1(cpf);
        l.pis = QString::fromLatin1(pis);
        l.marcado = marcado;
        return l;
    };
    const QList<LinhaRetorno> linhas = {
        linha(7, "123.456.789-09", "123.45678.90-1", true),
        linha(7, "111.222.333-96", "987.65432.10-9", false),
        linha(7, "555.666.777-88", "000.00000.00-0", true),
        linha(QVariant(), "555.666.777-88", "111.11111.11-1", true),
        linha(0, "555.666.777-88", "222.22222.22-2", true),
    };
    EXPECT_EQ(gravaPisRetornado(linhas, dm->DB_Main, dm->Tran_Main), 1);
    onlyCommitted();
    const auto pis = [&](int emp, const char *mat) {
        return scalar(QStringLiteral("select PIS from P_FOLHA where COD_EMP = :p0 and MAT = :p1"), {emp, QString::fromLatin1(mat)});
    };
    EXPECT_EQ(pis(7, "00001").toString(), QStringLiteral("123.45678.90-1"));
    EXPECT_EQ(pis(7, "00002").toString(), PisVazio);
    EXPECT_TRUE(pis(7, "00003").isNull());
    EXPECT_TRUE(pis(8, "00001").isNull());
}

TEST(MascaraNisPis, FillsTheNinesInTurn)
{
    EXPECT_EQ(aplicaMascara(QStringLiteral("12345678901"), QStringLiteral("999.99999.99-9")), QStringLiteral("123.45678.90-1"));
    EXPECT_EQ(aplicaMascara(QStringLiteral("11222333000181"), QStringLiteral("99.999.999/9999-99")),
              QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(aplicaMascara(QStringLiteral("123"), QStringLiteral("999.999.999-99")), QStringLiteral("123.   .   -  "));
}
