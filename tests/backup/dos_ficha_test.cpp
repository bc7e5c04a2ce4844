#include <gtest/gtest.h>

#include "backup/ImportacaoDos.h"
#include "common/DateRoutines.h"
#include "tests/backup/individual_fixture.h"
#include "tests/support/ScriptedDialogs.h"

namespace dos_ficha_test {

using namespace kx::backup::dos;
using individual_test::Individual;
using individual_test::textos;
using kx::ui::Button;

struct Item
{
    QString data;   // yyyymmdd
    QString codigo; // the older system's code
    QString referencia;
    QString valor;
};

// A pay-history line of employee mat: the items every 52 positions from 17,
// and "/FIM" after the last one when asked.
QString ficha(const QString &mat, const QList<Item> &itens, bool fim = true)
{
    QString l = QStringLiteral("   ") + mat + QString(8, QLatin1Char(' '));
    for (const Item &i : itens) {
        QString item = i.data + i.codigo + QStringLiteral("  ") + i.referencia.rightJustified(15) + i.valor.rightJustified(15);
        l += item + QString(52 - item.size(), QLatin1Char(' '));
    }
    if (fim)
        l += QStringLiteral("/FIM");
    return l;
}

using individual_test::dia;


TEST(DosCodigoFolha, MapaDosQuarentaEQuatroCodigos)
{
    EXPECT_EQ(codigosFolha().size(), 44);
    QSet<QString> antigos;
    for (const CodigoFolha &c : codigosFolha())
        antigos.insert(c.antigo);
    EXPECT_EQ(antigos.size(), 44);
    // The payroll items the register must hold.
    QSet<QString> itens;
    for (const CodigoFolha &c : codigosFolha())
        itens.insert(c.codch);
    EXPECT_EQ(itens, (QSet<QString>{"100", "120", "121", "123", "124", "125", "128", "134", "138", "140", "144",
                                     "148", "160", "180", "181", "190", "250", "251", "253", "256", "300", "350",
                                     "410", "500", "550", "650", "700", "760", "770", "793", "809", "810", "850"}));
}

TEST(DosFichaFin04, ItensDaLinha)
{
    struct Caso
    {
        const char *nome;
        Item item;
        QVariantMap provento;     // the columns pinned (invalid value: unset)
        QVariantMap movimentacao; // empty: none
    };
    const QList<Caso> casos{
        {"0001 salário fixo", {"20240131", "0001", "220.00", "1500.00"},
         {{"CODCH", "100"}, {"TIPO", "M"}, {"REFERENCIA", "220"}, {"VALOR", 1500.0}, {"DATAP", dia(2024, 1, 31)}, {"COMP", QVariant()}},
         {{"CODCH", "100"}, {"QTD", 1500.0}, {"FIXO", "S"}, {"DATAM", dia(2024, 1, 31)}}},
        {"0002 com 30", {"20240115", "0002", "30", "1500"}, {{"CODCH", "100"}, {"TIPO", "R"}, {"REFERENCIA", "30 d"}}, {}},
        {"0002 com 0", {"20240115", "0002", "0", "1500"}, {{"REFERENCIA", " d"}}, {}},
        {"0003 7,5%", {"20240115", "0003", "7.5", "10"}, {{"CODCH", "500"}, {"REFERENCIA", "7,5%"}}, {}},
        {"0012 referência zero", {"20240115", "0012", "0", "10"}, {{"CODCH", "793"}, {"REFERENCIA", QVariant()}}, {}},
        {"0073 sem tipo", {"20240115", "0073", "8", "10"}, {{"CODCH", "350"}, {"TIPO", QVariant()}, {"COMP", "DO MES"}, {"REFERENCIA", "8%"}}, {}},
        {"0133", {"20240115", "0133", "8", "10"}, {{"TIPO", QVariant()}, {"COMP", QStringLiteral("13ºSAL")}}, {}},
        {"0091", {"20240115", "0091", "8", "10"}, {{"TIPO", "R"}, {"COMP", QStringLiteral("13ºSal")}}, {}},
        {"0146 referência em branco", {"20240115", "0146", "", "10"}, {{"CODCH", "148"}, {"REFERENCIA", "M ANT"}}, {}},
        {"0107 como 0108", {"20240115", "0107", "12.5", "80"}, {{"CODCH", "124"}, {"TIPO", "M"}, {"REFERENCIA", "12,5"}},
         {{"CODCH", "124"}, {"QTD", 12.5}, {"FIXO", "N"}}},
        {"0055 referência como quantidade", {"20240115", "0055", "-3", "80"}, {{"CODCH", "123"}, {"REFERENCIA", QVariant()}},
         {{"CODCH", "123"}, {"QTD", -3.0}, {"FIXO", "N"}}},
        {"0041 competência 30 d", {"20240115", "0041", "", "80"}, {{"CODCH", "160"}, {"TIPO", "F"}, {"COMP", "30 d"}, {"REFERENCIA", QVariant()}}, {}},
        {"0009 texto", {"20240115", "0009", "", "80"}, {{"CODCH", "253"}, {"TIPO", "D"}, {"REFERENCIA", "50%"}}, {}},
        {"valor com ponto", {"20240229", "0013", "1", "0001234.56"}, {{"VALOR", 1234.56}, {"DATAP", dia(2024, 2, 29)}}, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const ItemFicha i = leItemFicha(ficha(QStringLiteral("00012"), {c.item}), 17);
        ASSERT_FALSE(i.provento.isEmpty());
        EXPECT_EQ(i.provento.value(QStringLiteral("MAT")), QStringLiteral("00012"));
        for (auto it = c.provento.cbegin(); it != c.provento.cend(); ++it) {
            SCOPED_TRACE(it.key().toStdString());
            if (!it.value().isValid())
                EXPECT_FALSE(i.provento.value(it.key()).isValid());
            else if (it.value().typeId() == QMetaType::Double)
                EXPECT_DOUBLE_EQ(i.provento.value(it.key()).toDouble(), it.value().toDouble());
            else
                EXPECT_EQ(i.provento.value(it.key()).toString(), it.value().toString());
        }
        EXPECT_EQ(i.movimentacao.isEmpty(), c.movimentacao.isEmpty());
        for (auto it = c.movimentacao.cbegin(); it != c.movimentacao.cend(); ++it)
            EXPECT_EQ(i.movimentacao.value(it.key()).toString(), it.value().toString()) << it.key().toStdString();
    }
    // An unlisted code, a blank one too, writes nothing.
    EXPECT_TRUE(leItemFicha(ficha(QStringLiteral("00012"), {{"20240115", "0999", "1", "1"}}), 17).provento.isEmpty());
    EXPECT_TRUE(leItemFicha(ficha(QStringLiteral("00012"), {}), 17).provento.isEmpty());
    // A blank amount of a listed code can't be read.
    EXPECT_THROW(leItemFicha(ficha(QStringLiteral("00012"), {{"20240115", "0013", "1", ""}}), 17), EConvertError);
}

TEST(DosFichaFin04, PosicoesDosItens)
{
    const QList<int> um = posicoesDosItens(ficha(QStringLiteral("00012"), {{"20240115", "0013", "1", "1"}}));
    EXPECT_EQ(um, QList<int>{17});
    const QList<int> semFim = posicoesDosItens(ficha(QStringLiteral("00012"), {{"20240115", "0013", "1", "1"}}, false));
    // 17 + 52·k up to 50000.
    EXPECT_EQ(semFim.size(), (50000 - 17) / 52 + 1);
    EXPECT_EQ(semFim.last(), 49989);
}

TEST_F(Individual, FichaFin04NaoDuasVezesDobraESimSubstituiOPeriodo)
{
    exec(QStringLiteral("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, DATAP, CODCH, VALOR) values (900001, 5, '00012', '2024-01-15', '100', 1)"));
    exec(QStringLiteral("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, DATAP, CODCH, VALOR) values (900002, 5, '00012', '2023-01-15', '100', 2)"));
    exec(QStringLiteral("insert into P_MOVIMENTACAO (COD_ID, COD_EMP, MAT, DATAM, CODCH, QTD) values (900001, 5, '00012', '2024-01-15', '100', 1)"));
    const QString arquivo = arquivoDe(
        QStringLiteral("FICHA.TXT"),
        {ficha(QStringLiteral("00012"), {{"20240131", "0001", "220", "1500.00"}, {"20240131", "0999", "1", "1"}, {"20240131", "0002", "30", "50"}}),
         ficha(QStringLiteral("00013"), {{"20240229", "0013", "1", "10"}})});
    const QString pProv = QStringLiteral("O arquivo PROVENTOS não está vazio. Deseja eliminar os registros para permitir a importação ? ");
    const QString pMov = QStringLiteral("O arquivo MOVIMENTAÇÃO não está vazio. Deseja eliminar os registros para permitir a importação ? ");
    const QString contaProv = QStringLiteral("select count(*) from P_PROVENTOS where COD_EMP = 5");
    const QString contaMov = QStringLiteral("select count(*) from P_MOVIMENTACAO where COD_EMP = 5");
    for (int vez = 1; vez <= 2; ++vez) {
        kx::test::ScriptedDialogs d;
        d.answer(Button::No).answer(Button::No).answer(Button::Ok);
        ImportacaoDos imp(*dm);
        ASSERT_TRUE(imp.fichaFin04(arquivo, QDate(2024, 1, 1), QDate(2024, 12, 31)));
        EXPECT_EQ(textos(d), (QStringList{pProv, pMov, QStringLiteral("Importação realizada com sucesso !")}));
        EXPECT_EQ(linhas(contaProv), QStringList{QString::number(2 + 3 * vez)});
        EXPECT_EQ(linhas(contaMov), QStringList{QString::number(1 + vez)});
    }
    kx::test::ScriptedDialogs d;
    d.answer(Button::Yes).answer(Button::Yes).answer(Button::Ok);
    ImportacaoDos imp(*dm);
    ASSERT_TRUE(imp.fichaFin04(arquivo, QDate(2024, 1, 1), QDate(2024, 12, 31)));
    // The period's rows are gone, the year before stays.
    EXPECT_EQ(linhas(QStringLiteral("select MAT, DATAP, CODCH, TIPO, REFERENCIA, VALOR, COD_USUARIO from P_PROVENTOS "
                                    "where COD_EMP = 5 order by MAT, DATAP, REFERENCIA")),
              (QStringList{QStringLiteral("00012|15/01/2023|100|||2|"), QStringLiteral("00012|31/01/2024|100|M|220|1500|3"),
                           QStringLiteral("00012|31/01/2024|100|R|30 d|50|3"), QStringLiteral("00013|29/02/2024|700|M|1|10|3")}));
    EXPECT_EQ(linhas(QStringLiteral("select MAT, DATAM, CODCH, QTD, FIXO from P_MOVIMENTACAO where COD_EMP = 5")),
              QStringList{QStringLiteral("00012|31/01/2024|100|1500|S")});
}

TEST_F(Individual, FichaFin04LinhaQueFalhaDesfazSoAsSuasLinhas)
{
    const QString arquivo = arquivoDe(
        QStringLiteral("FICHA.TXT"),
        {ficha(QStringLiteral("00012"), {{"20240131", "0013", "1", "10"}}),
         ficha(QStringLiteral("00013"), {{"20240131", "0013", "1", "10"}, {"20240131", "0013", "1", "1,234.5"}}),
         ficha(QStringLiteral("00014"), {{"20240131", "0013", "1", "10"}})});
    kx::test::ScriptedDialogs d;
    d.answer(Button::No).answer(Button::No).answer(Button::Ok);
    ImportacaoDos imp(*dm);
    EXPECT_FALSE(imp.fichaFin04(arquivo, QDate(2024, 1, 1), QDate(2024, 12, 31)));
    EXPECT_TRUE(textos(d).last().endsWith(QStringLiteral("Linha 2")));
    dm->Tran_Main->commitRetaining();
    EXPECT_EQ(linhas(QStringLiteral("select MAT from P_PROVENTOS where COD_EMP = 5")), QStringList{QStringLiteral("00012")});
}

TEST(DosFerias03, Periodos)
{
    auto ferias = [](const QList<std::pair<int, QStringList>> &casas) {
        QString l = QStringLiteral("   00012") + QString(2000, QLatin1Char(' '));
        for (const auto &[k, datas] : casas)
            for (int i = 0; i < datas.size(); ++i)
                l.replace(651 + 104 * k + 8 * i, 8, datas[i].leftJustified(8));
        return l;
    };
    const QStringList completo{"01012022", "31122022", "01072023", "30072023"};
    const QStringList outro{"01012023", "31122023", "01072024", "30072024"};
    // Three dates; a leading blank; a repeated start; the twelfth slot.
    const QList<QVariantMap> r = feriasDaLinha(ferias({{0, completo.mid(0, 3)},
                                                       {1, {" 1012022", "31122022", "01072023", "30072023"}},
                                                       {2, completo},
                                                       {3, {"01012021", "31122021", "01072023", "31072023"}},
                                                       {10, outro},
                                                       {11, {"01012024", "31122024", "01072025", "30072025"}}}));
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0].value(QStringLiteral("PFI")).toDateTime().date(), QDate(2022, 1, 1));
    EXPECT_EQ(r[0].value(QStringLiteral("DFF")).toDateTime().date(), QDate(2023, 7, 30));
    EXPECT_EQ(r[0].value(QStringLiteral("MAT")), QStringLiteral("00012"));
    EXPECT_EQ(r[1].value(QStringLiteral("DFI")).toDateTime().date(), QDate(2024, 7, 1));
}

TEST(DosDependentes02, Dependentes)
{
    auto linha = [](const QList<std::pair<QString, QString>> &casas) {
        QString l = QStringLiteral("   00012") + QString(6000, QLatin1Char(' '));
        for (int k = 0; k < casas.size(); ++k) {
            l.replace(118 + 218 * k, 45, casas[k].first.leftJustified(45));
            l.replace(118 + 218 * k + 45, 8, casas[k].second.leftJustified(8));
        }
        return l;
    };
    const QString longo = QStringLiteral("MARIA APARECIDA DOS SANTOS OLIVEIRA FERREIRA");
    const QList<QVariantMap> r = dependentesDaLinha(
        linha({{QStringLiteral("PEDRO"), QString()}, {QString(), QStringLiteral("01012010")}, {longo, QStringLiteral("15032012")},
               {QStringLiteral("PEDRO"), QStringLiteral("01012015")}, {QStringLiteral("ANA D'ÁVILA"), QStringLiteral("  032015")}}));
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[0].value(QStringLiteral("NOME")), QStringLiteral("PEDRO"));
    EXPECT_FALSE(r[0].contains(QStringLiteral("DT_NASC")));
    EXPECT_EQ(r[0].value(QStringLiteral("TIPODEP")), QStringLiteral("11"));
    EXPECT_EQ(r[1].value(QStringLiteral("NOME")), longo.left(40));
    EXPECT_EQ(r[1].value(QStringLiteral("DT_NASC")).toDateTime().date(), QDate(2012, 3, 15));
    EXPECT_FALSE(r[2].contains(QStringLiteral("DT_NASC")));
}

TEST_F(Individual, FeriasEDependentesSubstituemOsDoEmpregado)
{
    exec(QStringLiteral("insert into P_FERIAS (COD_EMP, MAT, DFI) values (5, '00012', '2020-07-01')"));
    exec(QStringLiteral("insert into P_DEPENDENTE (COD_EMP, MAT, NOME) values (5, '00012', 'ANTIGO')"));
    QString f = QStringLiteral("   00012") + QString(1000, QLatin1Char(' '));
    f.replace(651, 32, QStringLiteral("01012022311220220107202330072023"));
    QString dep = QStringLiteral("   00012") + QString(400, QLatin1Char(' '));
    dep.replace(118, 11, QStringLiteral("ANA D'ÁVILA"));
    kx::test::ScriptedDialogs d;
    d.answer(Button::Ok).answer(Button::Ok);
    ImportacaoDos imp(*dm);
    ASSERT_TRUE(imp.ferias03(arquivoDe(QStringLiteral("FERIAS.TXT"), {f})));
    ASSERT_TRUE(imp.dependentes02(arquivoDe(QStringLiteral("DEPEN.TXT"), {dep})));
    EXPECT_EQ(linhas(QStringLiteral("select MAT, PFI, DFI, DFF, COD_USUARIO from P_FERIAS where COD_EMP = 5")),
              QStringList{QStringLiteral("00012|01/01/2022|01/07/2023|30/07/2023|3")});
    EXPECT_EQ(linhas(QStringLiteral("select MAT, NOME, TIPODEP, DT_NASC from P_DEPENDENTE where COD_EMP = 5")),
              QStringList{QStringLiteral("00012|ANA D'ÁVILA|11|")});
}

TEST_F(Individual, CargosETitulosDosEmpregados)
{
    exec(QStringLiteral("insert into P_CARGO (CARGO, CBO) values ('PADEIRO', '8483-05')"));
    exec(QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, ADMISSAO) values (5, '00020', 'JOSÉ DA SILVA', '2020-02-01')"));
    auto cargo = [](const QString &titulo, const QString &cbo) {
        return QString(16, QLatin1Char(' ')) + titulo.leftJustified(20) + cbo;
    };
    auto pessoal = [](const QString &nome, const QString &titulo, const QString &cbo) {
        return QString(16, QLatin1Char(' ')) + nome.leftJustified(45) + titulo.leftJustified(30) + cbo;
    };
    kx::test::ScriptedDialogs d;
    d.answer(Button::Ok).answer(Button::Ok);
    ImportacaoDos imp(*dm);
    ASSERT_TRUE(imp.cargos(arquivoDe(QStringLiteral("CARGOS.TXT"),
                                     {cargo(QStringLiteral("PADEIRO"), QStringLiteral("999999")),
                                      cargo(QStringLiteral("CONFEITEIRO D'OURO"), QStringLiteral("848310"))})));
    EXPECT_EQ(linhas(QStringLiteral("select CARGO, CBO from P_CARGO order by CARGO")),
              (QStringList{QStringLiteral("CONFEITEIRO D'OURO|8483-10"), QStringLiteral("PADEIRO|8483-05")}));
    ASSERT_TRUE(imp.cargoPessoal(arquivoDe(QStringLiteral("CARGOPES.TXT"),
                                           {pessoal(QStringLiteral("JOSÉ DA SILVA"), QStringLiteral("PADEIRO"), QStringLiteral("848305")),
                                            pessoal(QStringLiteral("NINGUÉM"), QStringLiteral("PADEIRO"), QStringLiteral("848305"))})));
    EXPECT_EQ(linhas(QStringLiteral("select MAT, CARGO, CBO from P_FOLHA where COD_EMP = 5 order by MAT")),
              (QStringList{QStringLiteral("00012|PADEIRO|8483-05"), QStringLiteral("00020||")}));
}

} // namespace dos_ficha_test
