#include <gtest/gtest.h>

#include "backup/BackupIndividual.h"
#include "backup/RestauracaoIndividual.h"
#include "tests/backup/individual_fixture.h"
#include "tests/support/ScriptedDialogs.h"

using namespace kx::backup;
using individual_test::Individual;
using kx::ui::Button;

namespace condominio_test {

using individual_test::arquivoCom;
using individual_test::campo;
using individual_test::daSecao;
using individual_test::dia;
using individual_test::linhaDe;
using individual_test::secaoDe;
using individual_test::textos;

} // namespace condominio_test

using namespace condominio_test;

TEST(BackupIndividual, LinhasDoCondominio)
{
    const QList<std::tuple<const char *, int, QString, int>> casos{
        {"M_Apartamento", 225, QStringLiteral("RAZAO_SOCIAL"), 28},
        {"M_Apartamento", 225, QStringLiteral("METRAGEM"), 215},
        {"M_Orca_Mes", 50, QStringLiteral("VALOR"), 38},
        {"M_Orcamento", 48, QStringLiteral("FIXO"), 45},
        {"M_Orcamento", 48, QStringLiteral("COMPOEFR"), 47},
        {"M_FracaoIdeal", 52, QStringLiteral("QTD"), 40},
    };
    for (const auto &[secao, largura, coluna, inicio] : casos) {
        SCOPED_TRACE(secao);
        EXPECT_EQ(secaoDe(secao).largura(), largura);
        EXPECT_EQ(linhaDe(secao, {}).size(), largura);
        EXPECT_EQ(individual_test::inicioDoCampo(secaoDe(secao), coluna), inicio);
    }
    // FIXO blank gives "S"; amounts of 0 none.
    const QString orcamento = linhaDe("M_Orcamento", {{QStringLiteral("DATAL"), dia(2024, 3, 1)}, {QStringLiteral("VALORT"), 0.0}});
    QVariantMap v = leLinha(secaoDe("M_Orcamento"), orcamento);
    secaoDe("M_Orcamento").padroes(v, orcamento);
    EXPECT_EQ(v.value(QStringLiteral("FIXO")), QStringLiteral("S"));
    EXPECT_FALSE(v.contains(QStringLiteral("VALORT")));
    EXPECT_FALSE(v.contains(QStringLiteral("COMPOEFR")));
}

TEST_F(Individual, PredioComDuasUnidadesIdaEVolta)
{
    exec(QStringLiteral("insert into M_APARTAMENTO (ID, COD_EMP, NUMAPT, CPF_CNPJ, RAZAO_SOCIAL, ENDERECO, CEP, COD_FRACAO, "
                        "METRAGEM) values (9001, 5, '101', '123.456.789-01', 'ANA', 'RUA A', '29000-000', 'A', 72.5)"));
    exec(QStringLiteral("insert into M_APARTAMENTO (ID, COD_EMP, NUMAPT, RAZAO_SOCIAL) values (9002, 5, '102', 'BRUNO')"));
    auto mes = [&](int id, const char *data, const char *apt, const char *item, double valor) {
        exec(QStringLiteral("insert into M_ORCA_MES (ID, COD_EMP, DATAL, NUMAPT, ITEM, DESCRICAO, VALOR) "
                            "values (:p0, 5, :p1, :p2, :p3, 'TAXA', :p4)"),
             {id, QString::fromLatin1(data), QString::fromLatin1(apt), QString::fromLatin1(item), valor});
    };
    mes(9101, "2024-03-01", "101", "01", 350.5);
    mes(9102, "2024-03-01", "102", "01", 0);
    mes(9103, "2024-02-01", "101", "01", 340);
    exec(QStringLiteral("insert into M_ORCAMENTO (ID, COD_EMP, DATAL, ITEM, DESCRICAO, VALORT, OPCAOC, FIXO, COMPOEFR) "
                        "values (9201, 5, '2024-03-01', '01', 'LIMPEZA', 1000, 'A', null, 'S')"));
    exec(QStringLiteral("insert into M_FRACAOIDEAL (COD_EMP, COD_FRACAO, DESCRICAO, VALOR, PERC, QTD) "
                        "values (5, 'A', 'TIPO A', 1.5, 50, 2)"));
    QStringList mensagens;
    EscritorIndividual escritor(*dm);
    escritor.onDepartamentoFeito = [&](const QString &m) { mensagens << m; };
    const QStringList arquivo = escritor.escreve(6, QDate(2024, 3, 1), QDate(2024, 3, 31));
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("Back-up INDIVIDUAL do CONDOMINIO Realizada com Sucesso")});
    const QStringList unidades = daSecao(arquivo, QStringLiteral("M_Apartamento"));
    ASSERT_EQ(unidades.size(), 2);
    EXPECT_EQ(unidades[0], campo(QStringLiteral("101"), 7) + campo(QStringLiteral("123.456.789-01"), 18) + campo(QStringLiteral("ANA"), 40)
                               + campo(QStringLiteral("RUA A"), 50) + campo(QString(), 6) + campo(QString(), 30)
                               + campo(QString(), 20) + campo(QString(), 20) + campo(QString(), 2)
                               + campo(QStringLiteral("29000-000"), 9) + campo(QStringLiteral("A"), 1) + campo(QStringLiteral("72,5"), 10));
    EXPECT_EQ(daSecao(arquivo, QStringLiteral("M_Orca_Mes")),
              (QStringList{campo(QStringLiteral("101"), 7) + campo(QStringLiteral("01032024"), 8) + campo(QStringLiteral("01"), 2)
                               + campo(QStringLiteral("TAXA"), 16) + campo(QStringLiteral("350,5"), 12),
                           campo(QStringLiteral("102"), 7) + campo(QStringLiteral("01032024"), 8) + campo(QStringLiteral("01"), 2)
                               + campo(QStringLiteral("TAXA"), 16) + campo(QStringLiteral("0"), 12)}));
    EXPECT_EQ(daSecao(arquivo, QStringLiteral("M_Orcamento")),
              QStringList{campo(QStringLiteral("01032024"), 8) + campo(QStringLiteral("01"), 2) + campo(QStringLiteral("LIMPEZA"), 16)
                          + campo(QStringLiteral("1000"), 12) + QStringLiteral("A   S ")});
    EXPECT_EQ(daSecao(arquivo, QStringLiteral("M_FracaoIdeal")),
              QStringList{QStringLiteral("A ") + campo(QStringLiteral("TIPO A"), 10) + campo(QStringLiteral("1,5"), 12)
                          + campo(QStringLiteral("50"), 12) + campo(QStringLiteral("2"), 12)});

    // Into the same company, March only: February's line stays.
    const QString copia = arquivoDe(QStringLiteral("BK005_Condominio.TXT"), arquivo);
    kx::test::ScriptedDialogs d;
    d.answer(Button::Yes).answer(Button::Yes).answer(Button::Yes);     // company, partners
    d.answer(Button::Yes).answer(Button::Yes).answer(Button::Yes).answer(Button::Ok);
    RestauracaoIndividual r(*dm);
    ASSERT_TRUE(r.restaura(copia, 2, 6, QDate(2024, 3, 1), QDate(2024, 3, 31)));
    EXPECT_EQ(textos(d).last(), QStringLiteral("Importaçao do CONDOMÍNIO Realizada com Sucesso"));
    EXPECT_EQ(linhas(QStringLiteral("select NUMAPT, octet_length(NUMAPT), RAZAO_SOCIAL, METRAGEM, CPF_CNPJ, ENDERECO, COD_FRACAO "
                                    "from M_APARTAMENTO where COD_EMP = 5 order by NUMAPT")),
              (QStringList{QStringLiteral("101|7|ANA|72.5|||"), QStringLiteral("102|7|BRUNO||||")}));
    EXPECT_EQ(linhas(QStringLiteral("select DATAL, NUMAPT, VALOR from M_ORCA_MES where COD_EMP = 5 order by DATAL, NUMAPT")),
              (QStringList{QStringLiteral("01/02/2024|101|340"), QStringLiteral("01/03/2024|101|350.5"),
                           QStringLiteral("01/03/2024|102|")}));
    EXPECT_EQ(linhas(QStringLiteral("select ITEM, VALORT, OPCAOC, FIXO, COMPOEFR from M_ORCAMENTO where COD_EMP = 5")),
              QStringList{QStringLiteral("01|1000|A|S|")});
    // The fractions are passed over: the register keeps its own.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from M_FRACAOIDEAL")).toInt(), 1);
}
