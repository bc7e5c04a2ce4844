#include <gtest/gtest.h>

#include "backup/ImportacaoDos.h"
#include "common/DateRoutines.h"
#include "tests/backup/individual_fixture.h"
#include "tests/support/ScriptedDialogs.h"

namespace dos_relatorio_test {

using namespace kx::backup::dos;
using individual_test::Individual;
using individual_test::textos;
using kx::ui::Button;

using individual_test::comTextos;
using individual_test::Posicoes;

// An employee block: the header and its 32 lines, with the registration,
// name and admission, and the lines given (by their distance from the header).
QStringList bloco(const QString &mat, const QString &nome, const QHash<int, Posicoes> &mais = {})
{
    QHash<int, Posicoes> l = mais;
    l[2] << std::pair{16, mat} << std::pair{24, nome};
    if (!l.contains(8))
        l[8] << std::pair{69, QStringLiteral("01/02/2020")};
    if (!l.contains(5))
        l[5] << std::pair{69, QStringLiteral("1.500,00")};
    if (!l.contains(12))
        l[12] << std::pair{69, QStringLiteral("220")};
    QStringList r{QStringLiteral("   DADOS GERAIS DO EMPREGADO")};
    for (int k = 1; k <= 32; ++k)
        r << comTextos(l.value(k));
    return r;
}

QStringList dependentes(const QStringList &nomes)
{
    QStringList r{QStringLiteral("  DEPENDENTES"), QStringLiteral("NOME   NASCIMENTO"), QStringLiteral("-----")};
    for (const QString &n : nomes)
        r << (n.isEmpty() ? QString() : comTextos({{1, n}, {91, QStringLiteral("15/03/2012")}}));
    return r;
}

TEST(DosPessoalTxt, CamposDoBloco)
{
    struct Caso
    {
        const char *nome;
        QHash<int, Posicoes> linhas;
        QString coluna;
        QVariant esperado; // invalid: unset
    };
    const QList<Caso> casos{
        {"M em 122", {{22, {{122, QStringLiteral("M")}}}}, QStringLiteral("SEXO"), QStringLiteral("1")},
        {"F em 123", {{22, {{123, QStringLiteral("F")}}}}, QStringLiteral("SEXO"), QStringLiteral("2")},
        {"F em 122", {{22, {{122, QStringLiteral("F")}}}}, QStringLiteral("SEXO"), {}},
        {"salário 1.234,56", {{5, {{69, QStringLiteral("1.234,56")}}}}, QStringLiteral("SB"), 1234.56},
        {"horas 220", {{12, {{69, QStringLiteral("220")}}}}, QStringLiteral("QTD_SAL"), 220},
        {"horas 220,00", {{12, {{69, QStringLiteral("220,00")}}}}, QStringLiteral("QTD_SAL"), 22000},
        {"hífen em 22: número", {{31, {{16, QStringLiteral("123456-12345")}, {79, QStringLiteral("ES")}}}}, QStringLiteral("NCTPS"), QStringLiteral("123456")},
        {"hífen em 22: série", {{31, {{16, QStringLiteral("123456-12345")}}}}, QStringLiteral("SCTPS"), QStringLiteral("12345")},
        {"hífen em 21: número", {{31, {{16, QStringLiteral("12345-0012")}}}}, QStringLiteral("NCTPS"), QStringLiteral("12345")},
        {"hífen em 23: série", {{31, {{16, QStringLiteral("1234567-001")}}}}, QStringLiteral("SCTPS"), QStringLiteral("001")},
        {"UF da carteira", {{31, {{16, QStringLiteral("123456-12345")}, {79, QStringLiteral("ES")}}}}, QStringLiteral("ECTPS"), QStringLiteral("ES")},
        {"sem hífen", {{31, {{16, QStringLiteral("12345678")}}}}, QStringLiteral("NCTPS"), {}},
        {"CBO", {{7, {{16, QStringLiteral("8483"), }, {20, QStringLiteral("05")}}}}, QStringLiteral("CBO"), QStringLiteral("8483-05")},
        {"demissão em branco", {}, QStringLiteral("DEMISSAO"), {}},
        {"demissão", {{14, {{69, QStringLiteral("31/05/2024")}}}}, QStringLiteral("DEMISSAO"), QDateTime(QDate(2024, 5, 31), QTime(0, 0))},
        {"PIS", {{32, {{120, QStringLiteral("12345678901")}}}}, QStringLiteral("PIS"), QStringLiteral("123.45678.90-1")},
        {"tipo de salário", {{11, {{16, QStringLiteral("m")}}}}, QStringLiteral("COD_SALARIO"), QStringLiteral("M")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const PessoalTxt r = lePessoalTxt(bloco(QStringLiteral("00031"), QStringLiteral("ANA"), c.linhas));
        ASSERT_EQ(r.empregados.size(), 1);
        const QVariantMap &v = r.empregados[0].valores;
        if (!c.esperado.isValid())
            EXPECT_FALSE(v.value(c.coluna).isValid());
        else if (c.esperado.typeId() == QMetaType::Double)
            EXPECT_DOUBLE_EQ(v.value(c.coluna).toDouble(), c.esperado.toDouble());
        else if (c.esperado.typeId() == QMetaType::Int)
            EXPECT_EQ(v.value(c.coluna).toLongLong(), c.esperado.toLongLong());
        else
            EXPECT_EQ(v.value(c.coluna), c.esperado);
    }
}

TEST(DosPessoalTxt, BlocosDeDependentes)
{
    struct Caso
    {
        const char *nome;
        QStringList arquivo;
        QList<int> dependentes; // per employee
    };
    const QList<Caso> casos{
        // Line 7 (then 8) is read as an ordinary line: another employee's header.
        {"três e uma linha em branco", bloco("00001", "ANA") + dependentes({"A", "B", "C", ""}) + bloco("00002", "RUI"), {3, 0}},
        {"cinco", bloco("00001", "ANA") + dependentes({"A", "B", "C", "D", "E"}) + bloco("00002", "RUI"), {5, 0}},
        // The block's last line (32) is tested for the dependants' header.
        {"dependentes na linha 32", bloco("00001", "ANA").mid(0, 32) + dependentes({"A", ""}), {1}},
        {"antes de qualquer empregado", dependentes({"A", "B"}) + bloco("00001", "ANA"), {0}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const PessoalTxt r = lePessoalTxt(c.arquivo);
        ASSERT_EQ(r.empregados.size(), c.dependentes.size());
        for (int i = 0; i < c.dependentes.size(); ++i)
            EXPECT_EQ(r.empregados[i].dependentes.size(), c.dependentes[i]) << i;
    }
    const PessoalTxt r = lePessoalTxt(bloco("00001", "ANA") + dependentes({"ANA D'ÁVILA"}));
    ASSERT_EQ(r.empregados[0].dependentes.size(), 1);
    EXPECT_EQ(r.empregados[0].dependentes[0].value(QStringLiteral("MAT")), QStringLiteral("00001"));
    EXPECT_EQ(r.empregados[0].dependentes[0].value(QStringLiteral("TIPODEP")), QStringLiteral("11"));
    EXPECT_EQ(r.empregados[0].dependentes[0].value(QStringLiteral("DT_NASC")).toDateTime().date(), QDate(2012, 3, 15));
}

TEST_F(Individual, PessoalTxtSubstituiEmpregadosEDependentes)
{
    exec(QStringLiteral("insert into T_CODA (COD_CODA, DESCRICAO) values ('10', 'ADMISSAO NOVA')"));
    exec(QStringLiteral("insert into T_CODA (COD_CODA, DESCRICAO) values ('20', 'REEMPREGO')"));
    exec(QStringLiteral("insert into P_CARGO (CARGO, CBO) values ('PADEIRO', '8483-05')"));
    exec(QStringLiteral("insert into P_DEPENDENTE (COD_EMP, MAT, NOME) values (5, '00012', 'ANTIGO')"));
    const QStringList arquivo =
        bloco("00031", "ANA D'ÁVILA",
              {{5, {{23, QStringLiteral("PADEIRO")}, {69, QStringLiteral("1.234,56")}}}, {7, {{16, QStringLiteral("9999")}, {20, QStringLiteral("99")}}},
               {8, {{16, QStringLiteral("REEMPREGO")}, {69, QStringLiteral("01/02/2020")}}}})
        + dependentes({"PEDRO", ""})
        + bloco("00032", "RUI", {{5, {{23, QStringLiteral("CONFEITEIRO")}, {69, QStringLiteral("1.500,00")}}}, {7, {{16, QStringLiteral("8483")}, {20, QStringLiteral("10")}}},
                                 {8, {{16, QStringLiteral("DESCONHECIDA")}, {69, QStringLiteral("01/03/2021")}}}});
    kx::test::ScriptedDialogs d;
    d.answer(Button::Ok);
    ImportacaoDos imp(*dm);
    ASSERT_TRUE(imp.pessoalTxt(arquivoDe(QStringLiteral("PESSOAL.TXT"), arquivo))) << textos(d).join(QLatin1Char(0x7c)).toStdString();
    EXPECT_EQ(textos(d), QStringList{QStringLiteral("Importação realizada com sucesso !")});
    EXPECT_EQ(linhas(QStringLiteral("select MAT, EMPREGADO, CODA, SB, CARGO, CAUSA, CAT, GI, VINCULO from P_FOLHA where COD_EMP = 5 order by MAT")),
              (QStringList{QStringLiteral("00031|ANA D'ÁVILA|20|1234.56|PADEIRO|05|101|6|10"),
                           QStringLiteral("00032|RUI||1500|CONFEITEIRO|05|101|6|10")}));
    EXPECT_EQ(linhas(QStringLiteral("select MAT, NOME from P_DEPENDENTE where COD_EMP = 5")), QStringList{QStringLiteral("00031|PEDRO")});
    // A present title keeps its code; a new one comes with the line's.
    EXPECT_EQ(linhas(QStringLiteral("select CARGO, CBO from P_CARGO order by CARGO")),
              (QStringList{QStringLiteral("CONFEITEIRO|8483-10"), QStringLiteral("PADEIRO|8483-05")}));
}

TEST_F(Individual, PessoalTxtQueFalhaDeixaOCadastroIntacto)
{
    exec(QStringLiteral("insert into P_DEPENDENTE (COD_EMP, MAT, NOME) values (5, '00012', 'ANTIGO')"));
    // A repeated registration is refused after the emptying; a bad date before it.
    for (const QStringList &arquivo : {bloco("00031", "ANA") + bloco("00031", "RUI"),
                                       bloco("00031", "ANA", {{8, {{69, QStringLiteral("31/02/2020")}}}})}) {
        kx::test::ScriptedDialogs d;
        d.answer(Button::Ok);
        ImportacaoDos imp(*dm);
        EXPECT_FALSE(imp.pessoalTxt(arquivoDe(QStringLiteral("PESSOAL.TXT"), arquivo)));
        dm->Tran_Main->commitRetaining();
        EXPECT_EQ(linhas(QStringLiteral("select MAT from P_FOLHA where COD_EMP = 5")), QStringList{QStringLiteral("00012")});
        EXPECT_EQ(linhas(QStringLiteral("select NOME from P_DEPENDENTE where COD_EMP = 5")), QStringList{QStringLiteral("ANTIGO")});
    }
}

} // namespace dos_relatorio_test
