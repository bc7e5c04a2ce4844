#include <gtest/gtest.h>

#include "backup/LivrosDos.h"
#include "common/DateRoutines.h"
#include "platform/db/Query.h"
#include "platform/sys/Clock.h"
#include "tests/backup/individual_fixture.h"
#include "tests/support/LockMeetings.h"
#include "tests/support/ScriptedDialogs.h"

#include <chrono>
#include <thread>

namespace dos_livros_test {

using namespace kx::backup::dos;
using individual_test::Individual;
using individual_test::textos;
using kx::ui::Button;

using individual_test::comTextos;
using individual_test::Posicoes;

// An exit line: number at 17, dd/mm at 26, state at 34, total at 38, CFOP at
// 63, base at 69-81, rate at 83-89, tax at 91-102, other amount at 118-130.
QString saida(const QString &nnf, const QString &base, const QString &aliquota, const QString &icm, const QString &outras,
              const QString &total = QStringLiteral("1.000,00"))
{
    return comTextos({{1, QStringLiteral("   NF")},
                      {17, nnf},
                      {26, QStringLiteral("15/03")},
                      {34, QStringLiteral("ES")},
                      {38, total.rightJustified(14)},
                      {63, QStringLiteral("5.102")},
                      {69, base.rightJustified(13)},
                      {83, aliquota.rightJustified(7)},
                      {91, icm.rightJustified(12)},
                      {118, outras.rightJustified(13)},
                      {131, QStringLiteral(" |")}});
}

// An entry's three lines: entry date at 2, "NF" at 8, number at 19, issue
// date at 26, state at 39, total at 44, CFOP 61-64, base at 71-79, rate at
// 81-84, tax at 86-93; the third line's other amount at 71-79.
QStringList entrada(const QString &nnf, const QString &base, const QString &aliquota, const QString &icm,
                    const QString &outras)
{
    return {comTextos({{2, QStringLiteral("10/03")},
                       {8, QStringLiteral("NF")},
                       {19, nnf},
                       {26, QStringLiteral("08/03")},
                       {39, QStringLiteral("SP")},
                       {44, QStringLiteral("1.300,00").rightJustified(9)},
                       {61, QStringLiteral("1102")},
                       {71, base.rightJustified(9)},
                       {81, aliquota.rightJustified(4)},
                       {86, icm.rightJustified(8)},
                       {95, QStringLiteral("|")}}),
            comTextos({{8, QStringLiteral("FORNECEDOR LTDA")}}),
            comTextos({{71, outras.rightJustified(9)}, {95, QStringLiteral("|")}})};
}

const QString Concluida = QStringLiteral("Importação Concluída !!");

QString falhou(const QString &linha)
{
    return QStringLiteral("Houve erro na gravação, favor verifique os dados\rLinha: ") + linha.trimmed()
           + QStringLiteral(" e tente novamente");
}

TEST(LivrosDos, CodigoDaAliquota)
{
    // Hundredths of the rate, four digits when they make three.
    const QList<std::pair<double, const char *>> casos{{17, "1700"}, {7, "0700"},   {7.5, "0750"}, {12.5, "1250"},
                                                        {0, "0"},    {25, "2500"},  {4, "0400"}};
    for (const auto &[aliquota, codigo] : casos)
        EXPECT_EQ(codigoDaAliquota(aliquota), QString::fromLatin1(codigo)) << aliquota;
}

TEST(LivrosDos, LinhasDasSaidasEDasEntradas)
{
    const QString l = saida(QStringLiteral("123"), QStringLiteral("1.000,00"), QStringLiteral("17,00"), QStringLiteral("170,00"),
                            QStringLiteral("150,00"), QStringLiteral("1.150,00"));
    ASSERT_TRUE(ehSaida(l));
    EXPECT_FALSE(ehSaida(QStringLiteral("  NF")));
    const QVariantMap d = documentoSaida(l, QStringLiteral("2024"));
    EXPECT_EQ(d.value(QStringLiteral("DATAS")).toDateTime().date(), QDate(2024, 3, 15));
    EXPECT_EQ(d.value(QStringLiteral("NNF")), QStringLiteral("123"));
    EXPECT_EQ(d.value(QStringLiteral("UF")), QStringLiteral("ES"));
    EXPECT_DOUBLE_EQ(d.value(QStringLiteral("VALORC")).toDouble(), 1150.0);
    EXPECT_DOUBLE_EQ(d.value(QStringLiteral("BCIMP")).toDouble(), 1000.0);
    EXPECT_EQ(d.value(QStringLiteral("COD_IR")), QStringLiteral("PCLI"));
    EXPECT_FALSE(d.contains(QStringLiteral("SSNF")));
    QList<QVariantMap> itens;
    itensSaida(l, [&](const QVariantMap &i) { itens << i; });
    ASSERT_EQ(itens.size(), 2);
    EXPECT_EQ(itens[0].value(QStringLiteral("ST")), QStringLiteral("1700"));
    EXPECT_DOUBLE_EQ(itens[0].value(QStringLiteral("AL")).toDouble(), 17.0);
    EXPECT_DOUBLE_EQ(itens[0].value(QStringLiteral("ICM")).toDouble(), 170.0);
    EXPECT_EQ(itens[1].value(QStringLiteral("ST")), QStringLiteral("N"));
    EXPECT_EQ(itens[1].value(QStringLiteral("CF")), QStringLiteral("5.102"));
    EXPECT_FALSE(itens[1].contains(QStringLiteral("AL")));
    // A year that makes no date fails the document.
    EXPECT_THROW(documentoSaida(l, QStringLiteral("20x4")), EConvertError);

    const QStringList e = entrada(QStringLiteral("77"), QStringLiteral("1.000,00"), QStringLiteral("7"), QStringLiteral("70,00"),
                                  QStringLiteral("300,00"));
    ASSERT_TRUE(ehEntrada(e[0]));
    EXPECT_FALSE(ehEntrada(e[1]));
    const QVariantMap de = documentoEntrada(e[0], QStringLiteral("2024"));
    EXPECT_EQ(de.value(QStringLiteral("DATAE")).toDateTime().date(), QDate(2024, 3, 10));
    EXPECT_EQ(de.value(QStringLiteral("DATAD")).toDateTime().date(), QDate(2024, 3, 8));
    EXPECT_DOUBLE_EQ(de.value(QStringLiteral("VALORC")).toDouble(), 1300.0);
    itens.clear();
    primeiroItemEntrada(e[0], [&](const QVariantMap &i) { itens << i; });
    segundoItemEntrada(e[0], e[2], [&](const QVariantMap &i) { itens << i; });
    ASSERT_EQ(itens.size(), 2);
    EXPECT_EQ(itens[0].value(QStringLiteral("ST")), QStringLiteral("0700"));
    EXPECT_EQ(itens[0].value(QStringLiteral("CF")), QStringLiteral("1.102"));
    EXPECT_DOUBLE_EQ(itens[1].value(QStringLiteral("VAP")).toDouble(), 300.0);
}

class LivroDosTest : public Individual
{
protected:
    // Each document with its breakdown rows, as "NNF|ST|VAP|AL|ICM|CF", in the order stored.
    QStringList saidas()
    {
        return linhas(QStringLiteral("select s.NNF, s.BCIMP, s.VALORC, i.ST, i.VAP, i.AL, i.ICM, i.CF from F_SAIDA s "
                                     "left join F_SAIDA_SITR i on i.ID_SAIDA = s.ID_SAIDA where s.COD_EMP = 5 order by s.ID_SAIDA, i.ID"));
    }
    QStringList entradas()
    {
        return linhas(QStringLiteral("select e.NNF, i.ST, i.VAP, i.AL, i.ICM, i.CF from F_ENTRADA e "
                                     "left join F_ENTRADA_SITR i on i.ID_ENTRADA = e.ID_ENTRADA where e.COD_EMP = 5 "
                                     "order by e.ID_ENTRADA, i.ID"));
    }
};

TEST_F(LivroDosTest, SaidasComUmaOuDuasLinhasDeSituacao)
{
    const QStringList arquivo{QStringLiteral("LIVRO DE SAIDAS"),
                              saida(QStringLiteral("1"), QStringLiteral("1.000,00"), QStringLiteral("17,00"), QStringLiteral("170,00"),
                                    QStringLiteral("0,00")),
                              saida(QStringLiteral("2"), QStringLiteral("100,00"), QStringLiteral("7"), QStringLiteral("7,00"),
                                    QStringLiteral("150,00")),
                              // A blank base: nothing of the exit is stored.
                              saida(QStringLiteral("3"), QString(), QStringLiteral("7"), QStringLiteral("7,00"), QStringLiteral("0,00")),
                              // A blank other amount: the exit and its first row stay.
                              saida(QStringLiteral("4"), QStringLiteral("50,00"), QStringLiteral("12,5"), QStringLiteral("6,25"), QString())};
    kx::test::ScriptedDialogs d;
    d.answer(Button::Ok).answer(Button::Ok).answer(Button::Ok);
    LivrosDos livros(*dm);
    const ResultadoLivroDos r = livros.carrega(LivroDos::Saidas, arquivoDe(QStringLiteral("SAIDAS.TXT"), arquivo), QStringLiteral("2024"));
    EXPECT_EQ(r.documentos, 3);
    EXPECT_EQ(r.falhas, 2);
    EXPECT_EQ(textos(d), (QStringList{falhou(arquivo[3]), falhou(arquivo[4]), Concluida}));
    EXPECT_EQ(saidas(), (QStringList{QStringLiteral("1|1000|1000|1700|1000|17|170|5.102"),
                                     QStringLiteral("2|100|1000|0700|100|7|7|5.102"), QStringLiteral("2|100|1000|N|150|||5.102"),
                                     QStringLiteral("4|50|1000|1250|50|12.5|6.25|5.102")}));
    EXPECT_EQ(linhas(QStringLiteral("select distinct ENF, SNF, COD_IR, coalesce(SSNF, '-'), COD_USUARIO, UF, DATAS from F_SAIDA")),
              QStringList{QStringLiteral("NF|1|PCLI|-|3|ES|15/03/2024")});
    EXPECT_EQ(linhas(QStringLiteral("select distinct COD_EMP, COD_USUARIO from F_SAIDA_SITR")), QStringList{QStringLiteral("5|3")});
}

TEST_F(LivroDosTest, EntradasDeTresLinhas)
{
    const QStringList a = entrada(QStringLiteral("10"), QStringLiteral("1.000,00"), QStringLiteral("7"), QStringLiteral("70,00"),
                                  QStringLiteral("300,00"));
    // No first amount: only the "N" row.
    const QStringList b = entrada(QStringLiteral("11"), QStringLiteral("0,00"), QString(), QString(), QStringLiteral("20,00"));
    // A blank first amount fails before the further lines are read: they are
    // read as ordinary lines.
    const QStringList c = entrada(QStringLiteral("12"), QString(), QStringLiteral("7"), QStringLiteral("1,00"), QStringLiteral("5,00"));
    // The document at the end without its third line.
    const QStringList e = entrada(QStringLiteral("13"), QStringLiteral("10,00"), QStringLiteral("17"), QStringLiteral("1,70"), QString());
    const QStringList arquivo = QStringList{QStringLiteral("REGISTRO DE ENTRADAS")} + a + b + c + e.mid(0, 2);
    kx::test::ScriptedDialogs d;
    d.answer(Button::Ok).answer(Button::Ok).answer(Button::Ok);
    LivrosDos livros(*dm);
    const ResultadoLivroDos r =
        livros.carrega(LivroDos::Entradas, arquivoDe(QStringLiteral("ENTRADAS.TXT"), arquivo), QStringLiteral("2024"));
    EXPECT_EQ(r.documentos, 4);
    EXPECT_EQ(r.falhas, 2);
    EXPECT_EQ(textos(d), (QStringList{falhou(c[0]), QStringLiteral("Houve erro na gravação, favor verifique os dados\rLinha:  e tente novamente"),
                                      Concluida}));
    EXPECT_EQ(entradas(), (QStringList{QStringLiteral("10|0700|1000|7|70|1.102"), QStringLiteral("10|N|300|||1.102"),
                                       QStringLiteral("11|N|20|||1.102"), QStringLiteral("12|||||"),
                                       QStringLiteral("13|1700|10|17|1.7|1.102")}));
    EXPECT_EQ(linhas(QStringLiteral("select distinct ENF, SNF, UF, DATAE, DATAD, VALORC from F_ENTRADA")),
              QStringList{QStringLiteral("NF|1|SP|10/03/2024|08/03/2024|1300")});
}

// Loading a file again stores nothing twice, and what the user typed in the
// book is kept as it is.
TEST_F(LivroDosTest, CarregarDeNovoNaoDuplica)
{
    exec(QStringLiteral("insert into F_SAIDA (ID_SAIDA, COD_EMP, ENF, SNF, NNF, DATAS, VALORC, OBS) "
                        "values (gen_id(GEN_F_SAIDA, 1), 5, 'NF', '1', '2', '2024-03-15', 999, 'DIGITADA')"));
    const QStringList arquivo{saida(QStringLiteral("1"), QStringLiteral("1.000,00"), QStringLiteral("17,00"), QStringLiteral("170,00"),
                                    QStringLiteral("0,00")),
                              saida(QStringLiteral("2"), QStringLiteral("100,00"), QStringLiteral("7"), QStringLiteral("7,00"),
                                    QStringLiteral("0,00"))};
    const QString nome = arquivoDe(QStringLiteral("SAIDAS.TXT"), arquivo);
    for (int vez = 0; vez < 2; ++vez) {
        kx::test::ScriptedDialogs d;
        d.answer(Button::Ok);
        const ResultadoLivroDos r = LivrosDos(*dm).carrega(LivroDos::Saidas, nome, QStringLiteral("2024"));
        EXPECT_EQ(r.documentos, vez == 0 ? 1 : 0);
        EXPECT_EQ(r.repetidos, vez == 0 ? 1 : 2);
        EXPECT_TRUE(textos(d).value(0).startsWith(Concluida + QLatin1Char('\r')));
    }
    EXPECT_EQ(linhas(QStringLiteral("select NNF, VALORC, coalesce(OBS, '-') from F_SAIDA order by NNF")),
              (QStringList{QStringLiteral("1|1000|-"), QStringLiteral("2|999|DIGITADA")}));
    EXPECT_EQ(linhas(QStringLiteral("select count(*) from F_SAIDA_SITR")), QStringList{QStringLiteral("1")});
}

// Another desk storing the same document holds the company until it commits:
// this desk waits, then finds the document and passes it over.
TEST_F(LivroDosTest, DuasMesasGravamCadaDocumentoUmaVez)
{
    if (!shareThroughServer())
        GTEST_SKIP() << "sem servidor Firebird";
    openOn(dm->OS_Empresas, QStringLiteral("COD_EMP"), 5);
    openOn(dm->OS_Usuario, QStringLiteral("COD_USUARIO"), User);
    auto outra = otherDesk();
    Query trava(outra->database.get(), outra->transaction.get());
    trava.setSql(QStringLiteral("select COD_EMP from O_EMPRESA where COD_EMP = 5 with lock"));
    trava.open();
    trava.close();
    Query q(outra->database.get(), outra->transaction.get());
    q.setSql(QStringLiteral("insert into F_ENTRADA (ID_ENTRADA, COD_EMP, ENF, SNF, NNF, DATAE, DATAD, UF, VALORC) "
                            "values (gen_id(GEN_F_ENTRADA, 1), 5, 'NF', '1', '10', '2024-03-10', '2024-03-08', 'SP', 1300)"));
    q.exec();
    kx::test::LockMeetings encontros;
    bool esperou = false;
    std::thread confirma([&] {
        esperou = encontros.waitFor();
        outra->transaction->commit();
    });
    const QStringList arquivo = entrada(QStringLiteral("10"), QStringLiteral("1.000,00"), QStringLiteral("7"), QStringLiteral("70,00"),
                                        QStringLiteral("0,00"))
                                + entrada(QStringLiteral("11"), QStringLiteral("1.000,00"), QStringLiteral("7"), QStringLiteral("70,00"),
                                          QStringLiteral("0,00"));
    kx::test::ScriptedDialogs d;
    d.answer(Button::Ok);
    LivrosDos livros(*dm);
    livros.setEspera(100, 50);
    const ResultadoLivroDos r =
        livros.carrega(LivroDos::Entradas, arquivoDe(QStringLiteral("ENTRADAS.TXT"), arquivo), QStringLiteral("2024"));
    confirma.join();
    EXPECT_TRUE(esperou) << "esta mesa não encontrou a trava da outra";
    EXPECT_EQ(r.documentos, 1);
    EXPECT_EQ(r.repetidos, 1);
    EXPECT_EQ(entradas(), (QStringList{QStringLiteral("10|||||"), QStringLiteral("11|0700|1000|7|70|1.102")}));
}

// The year box: a cancelled one imports with this year; a cancelled file
// dialog does nothing and shows nothing else.
TEST_F(LivroDosTest, AnoEArquivoPerguntados)
{
    kx::clock::FixedClock relogio(QDateTime(QDate(2026, 5, 4), QTime(9, 0)));
    const QString nome = arquivoDe(QStringLiteral("SAIDAS.TXT"), {saida(QStringLiteral("1"), QStringLiteral("10,00"), QStringLiteral("7"),
                                                                        QStringLiteral("0,70"), QStringLiteral("0,00"))});
    {
        kx::test::ScriptedDialogs d;
        d.file(QString());
        LivrosDos(*dm).importa(LivroDos::Saidas);
        ASSERT_EQ(d.shown().size(), 1);
        EXPECT_EQ(d.shown()[0].kind, kx::ui::ScriptedDialogService::Kind::SaveFile);
        EXPECT_EQ(d.shown()[0].text, QStringLiteral("Backup archives (*.txt)"));
    }
    EXPECT_TRUE(linhas(QStringLiteral("select NNF from F_SAIDA")).isEmpty());
    for (const bool cancela : {true, false}) {
        kx::test::ScriptedDialogs d;
        d.file(nome);
        if (cancela)
            d.cancelInput();
        else
            d.input(QStringLiteral("2023"));
        d.answer(Button::Ok);
        LivrosDos(*dm).importa(LivroDos::Saidas);
        ASSERT_EQ(d.shown().size(), 3);
        EXPECT_EQ(d.shown()[1].caption, QStringLiteral("Entre com o ANO"));
        EXPECT_EQ(d.shown()[1].text, QStringLiteral("Confirme o ano para importação: "));
        EXPECT_EQ(d.shown()[1].value, QStringLiteral("2026"));
        EXPECT_EQ(d.shown()[2].text, Concluida);
    }
    EXPECT_EQ(linhas(QStringLiteral("select DATAS from F_SAIDA order by DATAS")),
              (QStringList{QStringLiteral("15/03/2023"), QStringLiteral("15/03/2026")}));
}

} // namespace dos_livros_test
