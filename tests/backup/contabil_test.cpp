#include <gtest/gtest.h>

#include "backup/BackupIndividual.h"
#include "backup/ListaPlano.h"
#include "backup/RestauracaoIndividual.h"
#include "tests/backup/individual_fixture.h"
#include "tests/support/ScriptedDialogs.h"

using namespace kx::backup;
using individual_test::Individual;
using kx::ui::Button;

namespace contabil_test {

using individual_test::arquivoCom;
using individual_test::daSecao;
using individual_test::linhaDe;
using individual_test::secaoDe;
using individual_test::textos;

const QString PlanoCab = QStringLiteral("C_Plano").leftJustified(20);

QString conta(const char *n_conta, const char *titulo, int grau)
{
    return linhaDe("C_Plano", {{QStringLiteral("N_CONTA"), QString::fromLatin1(n_conta)},
                               {QStringLiteral("TITULO"), QString::fromLatin1(titulo)},
                               {QStringLiteral("GRAU"), grau}});
}

} // namespace contabil_test

using namespace contabil_test;

TEST(BackupIndividual, LinhasDaContabilidadeNoComprimentoEColunasDoLayout)
{
    struct Caso
    {
        const char *secao;
        int largura;
        QList<std::pair<QString, int>> inicios;
    };
    const QList<Caso> casos{
        {"C_Plano", 101,
         {{QStringLiteral("TITULO"), 22}, {QStringLiteral("GRAU"), 58}, {QStringLiteral("REDUZ"), 60},
          {QStringLiteral("COD_CTA_REF"), 68}, {QStringLiteral("TAXADEP"), 89}}},
        {"C_Historico", 179,
         {{QStringLiteral("HISTORICO"), 9}, {QStringLiteral("CONTAR"), 92}, {QStringLiteral("DESCRICAO"), 113},
          {QStringLiteral("MLIQFOL"), 134}, {QStringLiteral("EXTRATO4"), 169}}},
        {"C_Historico_codch", 12, {{QStringLiteral("CODCH"), 9}}},
        {"C_Historico_cfop", 14, {{QStringLiteral("CFOP"), 9}}},
        {"C_DR_Itens", 47, {{QStringLiteral("BUSCA"), 46}}},
        {"C_DR_Contas", 25, {{QStringLiteral("R_CONTA"), 5}}},
        {"C_PLANOAUX", 1281,
         {{QStringLiteral("ID_PLANO"), 27}, {QStringLiteral("S_ANT_01"), 34}, {QStringLiteral("V_DEB_01"), 47},
          {QStringLiteral("S_ANT_02"), 86}, {QStringLiteral("S_ATU_12"), 645}, {QStringLiteral("X_ANT_01"), 658},
          {QStringLiteral("X_DEB_01"), 671}, {QStringLiteral("X_ATU_12"), 1269}}},
        {"C_LANCAMENTOS", 183,
         {{QStringLiteral("N_LANCE"), 14}, {QStringLiteral("HISTORICO"), 21}, {QStringLiteral("N_CONTA"), 102},
          {QStringLiteral("VR_DEBITO"), 144}, {QStringLiteral("N_DOC"), 170}, {QStringLiteral("LOTED"), 177}}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.secao);
        const SecaoIndividual &s = secaoDe(c.secao);
        EXPECT_EQ(s.largura(), c.largura);
        EXPECT_EQ(linhaDe(c.secao, {}).size(), c.largura);
        for (const auto &[coluna, inicio] : c.inicios)
            EXPECT_EQ(individual_test::inicioDoCampo(s, coluna), inicio) << coluna.toStdString();
    }
}

TEST(BackupIndividual, CortesDaContabilidade)
{
    struct Caso
    {
        const char *nome;
        const char *secao;
        QString coluna;
        QVariant escrito;
        QVariant lido;
    };
    const QString quarenta = QStringLiteral("ATIVO CIRCULANTE DISPONIVEL EM CAIXA 123");
    const QString cem = QString(95, QLatin1Char('D')) + QStringLiteral("FINAL");
    const QString duzentos = QString(190, QLatin1Char('H')) + QStringLiteral("0123456789");
    const QList<Caso> casos{
        {"título de 40", "C_Plano", QStringLiteral("TITULO"), quarenta, quarenta.left(35)},
        {"reduzido de 8", "C_Plano", QStringLiteral("REDUZ"), QStringLiteral("12345678"), QStringLiteral("1234567")},
        {"grau 10", "C_Plano", QStringLiteral("GRAU"), 10, 1.0},
        {"descrição de 100", "C_Historico", QStringLiteral("DESCRICAO"), cem, cem.left(20)},
        {"histórico com quebras", "C_LANCAMENTOS", QStringLiteral("HISTORICO"),
         QStringLiteral("PAGO A\r\nFORNECEDOR\tNF 12\nPARCELA\r1"),
         QStringLiteral("PAGO A FORNECEDOR NF 12 PARCELA 1")},
        {"histórico de 200", "C_LANCAMENTOS", QStringLiteral("HISTORICO"), duzentos, duzentos.left(80)},
        {"título em branco", "C_Plano", QStringLiteral("TITULO"), QString(), QVariant()},
        {"saldo em branco", "C_PLANOAUX", QStringLiteral("S_ATU_12"), QVariant(), QVariant(QMetaType(QMetaType::Double))},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        QVariantMap escrito{{QStringLiteral("GRAU"), 1}};
        escrito.insert(c.coluna, c.escrito);
        const QString linha = linhaDe(c.secao, escrito);
        EXPECT_EQ(linha.size(), secaoDe(c.secao).largura());
        EXPECT_FALSE(linha.contains(QLatin1Char('\n')) || linha.contains(QLatin1Char('\r')) || linha.contains(QLatin1Char('\t')));
        const QVariantMap lido = leLinha(secaoDe(c.secao), linha);
        if (!c.lido.isValid())
            EXPECT_FALSE(lido.contains(c.coluna));
        else if (c.lido.isNull())
            EXPECT_TRUE(lido.contains(c.coluna) && lido.value(c.coluna).isNull());
        else
            EXPECT_EQ(lido.value(c.coluna), c.lido);
    }
    // Leading blanks of a value reach the file.
    EXPECT_EQ(linhaDe("C_Historico", {{QStringLiteral("HISTORICO"), QStringLiteral("  PAGTO")}}).mid(8, 8),
              QStringLiteral("  PAGTO "));
}

TEST_F(Individual, ContabilidadeIdaEVoltaLigadaAoPlanoDoDestino)
{
    auto plano = [&](int emp, int id, const char *n, const char *titulo, int grau, const char *reduz) {
        exec(QStringLiteral("insert into C_PLANO (COD_EMP, ID_PLANO, N_CONTA, TITULO, GRAU, REDUZ, TAXADEP) "
                            "values (:p0, :p1, :p2, :p3, :p4, :p5, :p6)"),
             {emp, id, QString::fromLatin1(n), QString::fromLatin1(titulo), grau, QString::fromLatin1(reduz),
              grau == 5 ? QVariant(10.5) : QVariant()});
    };
    plano(5, 9001, "1", "ATIVO", 1, "");
    plano(5, 9002, "1.1.1.01.001", "CAIXA", 5, "1001");
    plano(5, 9003, "3.1.1.01.001", "VENDAS", 5, "3001");
    exec(QStringLiteral("insert into C_HISTORICO (COD_EMP, COD_LOTE, COD_HIST, HISTORICO, CONTAD, DESCRICAO) "
                        "values (5, 'FOL', '1', 'SALARIOS', '1.1.1.01.001', 'FOLHA DO MES')"));
    exec(QStringLiteral("insert into C_HISTORICO_CODCH (COD_EMP, COD_LOTE, COD_HIST, CODCH) values (5, 'FOL', '1', '101')"));
    exec(QStringLiteral("insert into C_HISTORICO_CFOP (COD_EMP, COD_LOTE, COD_HIST, CFOP) values (5, 'FIS', '2', '5.102')"));
    exec(QStringLiteral("insert into C_DR_ITENS (COD_EMP, CODEM, TITULO, BUSCA) values (5, '01', 'RECEITA', 'S')"));
    exec(QStringLiteral("insert into C_DR_CONTAS (COD_EMP, CODEM, R_CONTA) values (5, '01', '3.1.1.01.001')"));
    exec(QStringLiteral("insert into C_DR_CONTAS (COD_EMP, CODEM, R_CONTA) values (5, '01', '9.9.9.99.999')")); // no account
    for (int ano : {2022, 2023, 2024})
        exec(QStringLiteral("insert into C_PLANOAUX (ID, COD_EMP, ANO, N_CONTA, ID_PLANO, S_ANT_01, V_DEB_01, S_ATU_12, X_ATU_12) "
                            "values (gen_id(GEN_C_PLANOAUX, 1), 5, :p0, '1.1.1.01.001', 9002, 100, 50.25, 150.25, 7)"),
             {ano});
    auto lanca = [&](const char *data, int n, const char *n_conta, double debito, const char *historico) {
        exec(QStringLiteral("insert into C_LANCAMENTOS (ID, COD_EMP, DATAL, LOTE, N_LANCE, LOTED, HISTORICO, N_CONTA, CPARTI, "
                            "VR_DEBITO, N_DOC, ID_PLANO) values (gen_id(GEN_C_LANCA, 1), 5, :p0, 'FOL', :p1, 10, :p2, :p3, "
                            "'3.1.1.01.001', :p4, 'DOC1234567', 9002)"),
             {QString::fromLatin1(data), n, QString::fromLatin1(historico), QString::fromLatin1(n_conta), debito});
    };
    lanca("2023-03-10", 10, "1.1.1.01.001", 1500.5, "FOLHA\r\nMARCO");
    lanca("2023-03-10", 11, "9.9.9.99.999", 1, "SEM CONTA");   // not written
    lanca("2023-05-02", 12, "1.1.1.01.001", 2, "FORA DO PERIODO");

    const QStringList arquivo = EscritorIndividual(*dm).escreve(3, QDate(2023, 1, 1), QDate(2023, 3, 31));
    auto f = [](const QString &v, int w) { return v.leftJustified(w, QLatin1Char(' '), true) + QLatin1Char(' '); };
    EXPECT_EQ(daSecao(arquivo, PlanoCab),
              (QStringList{f(QStringLiteral("1"), 20) + f(QStringLiteral("ATIVO"), 35) + f(QStringLiteral("1"), 1) + f(QString(), 7)
                               + f(QString(), 20) + f(QString(), 12),
                           f(QStringLiteral("1.1.1.01.001"), 20) + f(QStringLiteral("CAIXA"), 35) + f(QStringLiteral("5"), 1)
                               + f(QStringLiteral("1001"), 7) + f(QString(), 20) + f(QStringLiteral("10,5"), 12),
                           f(QStringLiteral("3.1.1.01.001"), 20) + f(QStringLiteral("VENDAS"), 35) + f(QStringLiteral("5"), 1)
                               + f(QStringLiteral("3001"), 7) + f(QString(), 20) + f(QStringLiteral("10,5"), 12)}));
    EXPECT_EQ(daSecao(arquivo, QStringLiteral("C_Historico")),
              QStringList{f(QStringLiteral("FOL"), 3) + f(QStringLiteral("1"), 3) + f(QStringLiteral("SALARIOS"), 40)
                          + f(QStringLiteral("1.1.1.01.001"), 20) + f(QString(), 20) + f(QString(), 20)
                          + f(QStringLiteral("FOLHA DO MES"), 20) + f(QString(), 1) + f(QString(), 10) + f(QString(), 10)
                          + f(QString(), 10) + f(QString(), 10)});
    EXPECT_EQ(daSecao(arquivo, QStringLiteral("C_Historico_codch")), QStringList{QStringLiteral("FOL 1   101 ")});
    EXPECT_EQ(daSecao(arquivo, QStringLiteral("C_Historico_cfop")), QStringList{QStringLiteral("FIS 2   5.102 ")});
    EXPECT_EQ(daSecao(arquivo, QStringLiteral("C_DR_Itens")), QStringList{f(QStringLiteral("01"), 3) + f(QStringLiteral("RECEITA"), 40) + QStringLiteral("S ")});
    EXPECT_EQ(daSecao(arquivo, QStringLiteral("C_DR_Contas")), QStringList{f(QStringLiteral("01"), 3) + f(QStringLiteral("3.1.1.01.001"), 20)});
    const QStringList saldos = daSecao(arquivo, QStringLiteral("C_PLANOAUX"));
    ASSERT_EQ(saldos.size(), 1); // the period's year only
    EXPECT_EQ(saldos[0].left(46), f(QStringLiteral("2023"), 4) + f(QStringLiteral("1.1.1.01.001"), 20) + f(QStringLiteral("9002"), 6)
                                      + f(QStringLiteral("100"), 12));
    EXPECT_EQ(saldos[0].mid(46, 13), f(QStringLiteral("50,25"), 12));
    EXPECT_EQ(saldos[0].mid(644, 13), f(QStringLiteral("150,25"), 12));
    EXPECT_EQ(saldos[0].mid(1268, 13), f(QStringLiteral("7"), 12));
    const QStringList lancamentos = daSecao(arquivo, QStringLiteral("C_LANCAMENTOS"));
    ASSERT_EQ(lancamentos.size(), 1);
    EXPECT_EQ(lancamentos[0], f(QStringLiteral("10032023"), 8) + f(QStringLiteral("FOL"), 3) + f(QStringLiteral("10"), 6)
                                  + f(QStringLiteral("FOLHA MARCO"), 80) + f(QStringLiteral("1.1.1.01.001"), 20)
                                  + f(QStringLiteral("3.1.1.01.001"), 20) + f(QStringLiteral("1500,5"), 12) + f(QString(), 12)
                                  + f(QStringLiteral("DOC123"), 6) + f(QStringLiteral("10"), 6));

    // Into company 12: the chart gets new rows, the balances and entries point to them.
    const QString copia = arquivoDe(QStringLiteral("BK005_Contabil.TXT"), arquivo);
    exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL) values (12, 'OUTRA')"));
    kx::test::ScriptedDialogs d;
    d.answer(Button::No).input(QStringLiteral("12")).answer(Button::Yes).answer(Button::Ok);
    RestauracaoIndividual r(*dm);
    ASSERT_TRUE(r.restaura(copia, 2, 3, QDate(2023, 1, 1), QDate(2023, 3, 31)));
    EXPECT_EQ(textos(d).last(), QStringLiteral("Importaçao do CONTABIL Realizada com Sucesso"));
    const QStringList volta = EscritorIndividual(*dm).escreve(3, QDate(2023, 1, 1), QDate(2023, 3, 31));
    for (const char *secao : {"C_Historico", "C_Historico_codch", "C_Historico_cfop", "C_DR_Itens", "C_DR_Contas", "C_LANCAMENTOS"})
        EXPECT_EQ(daSecao(volta, QString::fromLatin1(secao)), daSecao(arquivo, QString::fromLatin1(secao))) << secao;
    EXPECT_EQ(daSecao(volta, PlanoCab), daSecao(arquivo, PlanoCab));
    const QStringList saldosVolta = daSecao(volta, QStringLiteral("C_PLANOAUX"));
    ASSERT_EQ(saldosVolta.size(), 1);
    EXPECT_EQ(saldosVolta[0].left(26) + saldosVolta[0].mid(33), saldos[0].left(26) + saldos[0].mid(33));
    EXPECT_EQ(linhas(QStringLiteral("select count(*) from C_PLANOAUX a join C_PLANO p on p.ID_PLANO = a.ID_PLANO "
                                    "and p.N_CONTA = a.N_CONTA and p.COD_EMP = 12 where a.COD_EMP = 12")),
              QStringList{QStringLiteral("1")});
    EXPECT_EQ(linhas(QStringLiteral("select l.N_LANCE, l.LOTED, l.COD_USUARIO from C_LANCAMENTOS l join C_PLANO p "
                                    "on p.ID_PLANO = l.ID_PLANO and p.N_CONTA = l.N_CONTA and p.COD_EMP = 12 where l.COD_EMP = 12")),
              QStringList{QStringLiteral("10|10|3")});
}

TEST_F(Individual, EmpresaSemPlanoEAlocacoesForaDoPlano)
{
    // No accounts: the chart header, then its end line; the allocation stays out.
    exec(QStringLiteral("insert into C_DR_ITENS (COD_EMP, CODEM, TITULO) values (5, '01', 'RECEITA')"));
    exec(QStringLiteral("insert into C_DR_CONTAS (COD_EMP, CODEM, R_CONTA) values (5, '01', '3.1')"));
    const QStringList arquivo = EscritorIndividual(*dm).escreve(3, QDate(2023, 1, 1), QDate(2023, 12, 31));
    const int p = arquivo.indexOf(PlanoCab);
    ASSERT_GE(p, 0);
    EXPECT_EQ(arquivo.at(p + 1), QStringLiteral("*"));
    EXPECT_TRUE(daSecao(arquivo, QStringLiteral("C_DR_Contas")).isEmpty());
    EXPECT_FALSE(arquivo.contains(QStringLiteral("C_DR_Contas")));

    // Company 12 holds a chart and two allocations, one to an account it lacks.
    exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL) values (12, 'OUTRA')"));
    exec(QStringLiteral("insert into C_PLANO (COD_EMP, ID_PLANO, N_CONTA, GRAU) values (12, 9001, '3.1', 2)"));
    exec(QStringLiteral("insert into C_DR_CONTAS (COD_EMP, CODEM, R_CONTA) values (12, '01', '3.1')"));
    exec(QStringLiteral("insert into C_DR_CONTAS (COD_EMP, CODEM, R_CONTA) values (12, '01', '4.1')"));
    const QString copia = arquivoDe(QStringLiteral("BK005_Contabil.TXT"),
                                    arquivoCom({{PlanoCab, {}}, {QStringLiteral("C_DR_Contas"), {linhaDe("C_DR_Contas", {{QStringLiteral("CODEM"), QStringLiteral("02")}, {QStringLiteral("R_CONTA"), QStringLiteral("3.1")}})}}}));
    kx::test::ScriptedDialogs d;
    d.answer(Button::No).input(QStringLiteral("12")).answer(Button::Yes).answer(Button::Yes).answer(Button::Ok);
    RestauracaoIndividual r(*dm);
    ASSERT_TRUE(r.restaura(copia, 2, 3, QDate(2023, 1, 1), QDate(2023, 12, 31)));
    EXPECT_EQ(textos(d).at(3), QStringLiteral("O arquivo C_Plano não está vazio. Deseja eliminar os registros para permitir a importação ? "));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_PLANO where COD_EMP = 12")).toInt(), 0);
    // Without the chart no allocation of 12 is on an account of it: none asked about, none deleted.
    EXPECT_EQ(linhas(QStringLiteral("select CODEM, R_CONTA from C_DR_CONTAS where COD_EMP = 12 order by CODEM, R_CONTA")),
              (QStringList{QStringLiteral("01|3.1"), QStringLiteral("01|4.1"), QStringLiteral("02|3.1")}));
}

TEST_F(Individual, AlocacoesDoPlanoSubstituidasAsOutrasFicam)
{
    exec(QStringLiteral("insert into C_PLANO (COD_EMP, ID_PLANO, N_CONTA, GRAU) values (5, 9001, '3.1', 2)"));
    exec(QStringLiteral("insert into C_DR_CONTAS (COD_EMP, CODEM, R_CONTA) values (5, '01', '3.1')"));
    exec(QStringLiteral("insert into C_DR_CONTAS (COD_EMP, CODEM, R_CONTA) values (5, '01', '4.1')"));
    const QString copia = arquivoDe(QStringLiteral("BK005_Contabil.TXT"),
                                    arquivoCom({{QStringLiteral("C_DR_Contas"), {linhaDe("C_DR_Contas", {{QStringLiteral("CODEM"), QStringLiteral("02")}, {QStringLiteral("R_CONTA"), QStringLiteral("3.1")}})}}}));
    kx::test::ScriptedDialogs d;
    d.answer(Button::Yes).answer(Button::Yes).answer(Button::Yes).answer(Button::Ok);
    RestauracaoIndividual r(*dm);
    ASSERT_TRUE(r.restaura(copia, 2, 3, QDate(2023, 1, 1), QDate(2023, 12, 31)));
    EXPECT_EQ(textos(d).at(2), QStringLiteral("O arquivo C_DR_Contas não está vazio. Deseja eliminar os registros para permitir a importação ? "));
    EXPECT_EQ(linhas(QStringLiteral("select CODEM, R_CONTA from C_DR_CONTAS where COD_EMP = 5 order by CODEM, R_CONTA")),
              (QStringList{QStringLiteral("01|4.1"), QStringLiteral("02|3.1")}));
}

TEST_F(Individual, PlanoPadraoSoComOsGruposDaNovaLei)
{
    int id = 9000;
    for (const char *n : {"1", "1.1", "1.2", "1.3", "1.3.1", "1.4", "2", "2.1", "2.2", "2.2.1", "2.3", "3", "3.1"})
        exec(QStringLiteral("insert into C_PLANO (COD_EMP, ID_PLANO, N_CONTA, TITULO, GRAU) values (5, :p0, :p1, 'ANTIGA', 1)"),
             {++id, QString::fromLatin1(n)});
    const QString padrao = arquivoDe(QStringLiteral("C_PADRAO.TXT"),
                                     {PlanoCab, conta("1.1", "NOVA", 2), conta("1.3", "NOVA", 2), conta("1.3.9", "NOVA", 3),
                                      conta("2.2", "NOVA", 2), conta("2.3", "NOVA", 2), conta("3.1", "NOVA", 2),
                                      QStringLiteral("*")});
    kx::test::ScriptedDialogs d;
    d.answer(Button::Yes).answer(Button::Yes).answer(Button::Ok);
    RestauracaoIndividual r(*dm);
    ASSERT_TRUE(r.restaura(padrao, 0, 3, QDate(2023, 1, 1), QDate(2023, 12, 31)));
    EXPECT_EQ(textos(d), (QStringList{QStringLiteral("O arquivo C_Plano não está vazio. Deseja eliminar os registros para permitir a importação ? "),
                                      QStringLiteral("Quer importar apenas as contas padrões da nova Lei(Não Circulante) ? "),
                                      QStringLiteral("Importaçao do CONTABIL Realizada com Sucesso")}));
    EXPECT_EQ(linhas(QStringLiteral("select N_CONTA, TITULO from C_PLANO where COD_EMP = 5 order by N_CONTA")),
              (QStringList{QStringLiteral("1|ANTIGA"), QStringLiteral("1.1|ANTIGA"), QStringLiteral("1.2|ANTIGA"),
                           QStringLiteral("1.3|NOVA"), QStringLiteral("1.3.9|NOVA"), QStringLiteral("1.4|ANTIGA"),
                           QStringLiteral("2|ANTIGA"), QStringLiteral("2.1|ANTIGA"), QStringLiteral("2.2|NOVA"),
                           QStringLiteral("2.3|NOVA"), QStringLiteral("3|ANTIGA"), QStringLiteral("3.1|ANTIGA")}));
}

TEST_F(Individual, HistoricosUmEDezDoMesmoLoteEmQualquerOrdem)
{
    auto historico = [](const char *hist, const char *texto) {
        return linhaDe("C_Historico", {{QStringLiteral("COD_LOTE"), QStringLiteral("FOL")},
                                       {QStringLiteral("COD_HIST"), QString::fromLatin1(hist)},
                                       {QStringLiteral("HISTORICO"), QString::fromLatin1(texto)}});
    };
    QString semGrau = conta("1.1", "SEM GRAU", 1);
    semGrau[57] = QLatin1Char(' ');
    for (bool dezPrimeiro : {true, false}) {
        SCOPED_TRACE(dezPrimeiro);
        const QStringList linhasHist = dezPrimeiro ? QStringList{historico("10", "DEZ"), historico("1", "UM"), historico("10", "REPETIDO")}
                                                   : QStringList{historico("1", "UM"), historico("10", "DEZ")};
        const QString copia = arquivoDe(QStringLiteral("BK005_Contabil.TXT"),
                                        arquivoCom({{PlanoCab, {conta("1", "ATIVO", 1), semGrau}},
                                                    {QStringLiteral("C_Historico"), linhasHist}}));
        kx::test::ScriptedDialogs d;
        d.answer(Button::Yes).answer(Button::Yes);
        if (!dezPrimeiro)
            d.answer(Button::Yes); // the chart of the first round
        d.answer(Button::Ok);      // the line without a grade
        if (!dezPrimeiro)
            d.answer(Button::Yes); // the descriptions of the first round
        d.answer(Button::Ok);
        RestauracaoIndividual r(*dm);
        ASSERT_TRUE(r.restaura(copia, 2, 3, QDate(2023, 1, 1), QDate(2023, 12, 31)));
        EXPECT_TRUE(textos(d).contains(QStringLiteral("Houve erro na gravação, favor verifique os dados\rLinha") + semGrau.trimmed()));
        EXPECT_EQ(linhas(QStringLiteral("select COD_HIST, HISTORICO from C_HISTORICO where COD_EMP = 5 order by COD_HIST")),
                  (QStringList{QStringLiteral("1|UM"), QStringLiteral("10|DEZ")}));
    }
}

TEST_F(Individual, SaldosEPartidasDoPeriodo)
{
    exec(QStringLiteral("insert into C_PLANO (COD_EMP, ID_PLANO, N_CONTA, GRAU) values (5, 9001, '1.1', 2)"));
    for (int ano : {2022, 2023})
        exec(QStringLiteral("insert into C_PLANOAUX (ID, COD_EMP, ANO, N_CONTA, ID_PLANO, S_ATU_01) "
                            "values (gen_id(GEN_C_PLANOAUX, 1), 5, :p0, '1.1', 9001, 1)"),
             {ano});
    exec(QStringLiteral("insert into C_LANCAMENTOS (ID, COD_EMP, DATAL, LOTE, N_LANCE, N_CONTA, VR_DEBITO, ID_PLANO) "
                        "values (gen_id(GEN_C_LANCA, 1), 5, '2023-02-01', 'DIG', 1, '1.1', 1, 9001)"));
    auto saldo = [](int ano, double valor) {
        return linhaDe("C_PLANOAUX", {{QStringLiteral("ANO"), ano}, {QStringLiteral("N_CONTA"), QStringLiteral("1.1")},
                                      {QStringLiteral("ID_PLANO"), 777}, {QStringLiteral("S_ATU_01"), valor}});
    };
    auto partida = [](QDate data, int n) {
        return linhaDe("C_LANCAMENTOS", {{QStringLiteral("DATAL"), data.startOfDay()}, {QStringLiteral("LOTE"), QStringLiteral("FOL")},
                                         {QStringLiteral("N_LANCE"), n}, {QStringLiteral("LOTED"), 40},
                                         {QStringLiteral("N_CONTA"), QStringLiteral("1.1")}, {QStringLiteral("VR_DEBITO"), 5.0}});
    };
    const QString copia = arquivoDe(QStringLiteral("BK005_Contabil.TXT"),
                                    arquivoCom({{QStringLiteral("C_PLANOAUX"), {saldo(2022, 20), saldo(2023, 30)}},
                                                {QStringLiteral("C_LANCAMENTOS"), {partida(QDate(2023, 3, 1), 41), partida(QDate(2024, 1, 2), 42)}}}));
    kx::test::ScriptedDialogs d;
    d.answer(Button::Yes).answer(Button::Yes).answer(Button::Yes).answer(Button::Yes).answer(Button::Ok);
    RestauracaoIndividual r(*dm);
    ASSERT_TRUE(r.restaura(copia, 2, 3, QDate(2023, 1, 1), QDate(2023, 12, 31)));
    EXPECT_EQ(linhas(QStringLiteral("select ANO, S_ATU_01, ID_PLANO from C_PLANOAUX where COD_EMP = 5 order by ANO")),
              (QStringList{QStringLiteral("2022|1|9001"), QStringLiteral("2023|30|9001")}));
    EXPECT_EQ(linhas(QStringLiteral("select DATAL, N_LANCE, LOTED, LOTE, ID_PLANO from C_LANCAMENTOS where COD_EMP = 5")),
              QStringList{QStringLiteral("01/03/2023|41|40|FOL|9001")});
    // The replaced entry is in the deletion log.
    EXPECT_FALSE(logBytes().isEmpty());
}

TEST(BackupIndividual, ContasDaListagem)
{
    struct Caso
    {
        QString linha;
        int grau;
        QString codigo;
        QString titulo;
    };
    const QList<Caso> casos{
        {QStringLiteral(" 1  ATIVO"), 1, QStringLiteral("1. . .  .   "), QStringLiteral("ATIVO")},
        {QStringLiteral(" 1 1   CIRCULANTE"), 2, QStringLiteral("1.1. .  .   "), QStringLiteral("CIRCULANTE")},
        {QStringLiteral(" 1 1  1    DISPONIVEL"), 3, QStringLiteral("1.1.1.  .   "), QStringLiteral("DISPONIVEL")},
        {QStringLiteral(" 1 1  1 01      CAIXA"), 4, QStringLiteral("1.1.1.01.   "), QStringLiteral("CAIXA")},
        {QStringLiteral(" 1 1  1 01  001       CAIXA GERAL"), 5, QStringLiteral("1.1.1.01.001"), QStringLiteral("CAIXA GERAL")},
        {QStringLiteral(" 1 1  1 01  001 XXXXXX"), 0, QString(), QString()},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.linha.toStdString());
        const ContaDaListagem conta = contaDaListagem(c.linha);
        EXPECT_EQ(conta.grau, c.grau);
        EXPECT_EQ(conta.codigo, c.codigo);
        EXPECT_EQ(conta.titulo, c.titulo);
    }
}

TEST_F(Individual, ListagemDoPlano)
{
    const QStringList listagem{QStringLiteral(" 1  ATIVO"),
                               QStringLiteral(" 1 1   CIRCULANTE"),
                               QStringLiteral(" 1 1  1    DISPONIVEL"),
                               QStringLiteral(" 1 1  1 01      CAIXA"),
                               QStringLiteral(" 1 1  1 01  001       CAIXA GERAL"),
                               QStringLiteral(" 1 1  1 01  001 XXXXXX"),
                               QStringLiteral(" 2  PASSIVO"),
                               QStringLiteral(" 2 1  1 01  001       FORNECEDORES"),
                               QStringLiteral(" 2 1  1 01  002       SALARIOS")};
    const QString arquivo = arquivoDe(QStringLiteral("PLANO.TXT"), listagem);
    exec(QStringLiteral("insert into C_PLANO (COD_EMP, ID_PLANO, N_CONTA, GRAU) values (5, 9001, '9', 1)"));
    {
        kx::test::ScriptedDialogs d;
        d.answer(Button::Ok).answer(Button::No).answer(Button::Ok);
        RestauracaoIndividual r(*dm);
        ASSERT_TRUE(r.restaura(arquivo, 4, 3, QDate(2023, 1, 1), QDate(2023, 12, 31)));
        EXPECT_EQ(textos(d), (QStringList{QStringLiteral("Importaçao do CONTABIL Realizada com Sucesso"),
                                          QStringLiteral("O arquivo Plano não está vazio. Deseja eliminar os registros para permitir a importação ? "),
                                          QStringLiteral("Importaçao do PLANO Realizada com Sucesso")}));
        EXPECT_EQ(linhas(QStringLiteral("select N_CONTA from C_PLANO where COD_EMP = 5")), QStringList{QStringLiteral("9")});
    }
    kx::test::ScriptedDialogs d;
    d.answer(Button::Ok).answer(Button::Yes).answer(Button::Ok).answer(Button::Ok);
    RestauracaoIndividual r(*dm);
    ASSERT_TRUE(r.restaura(arquivo, 4, 3, QDate(2023, 1, 1), QDate(2023, 12, 31)));
    EXPECT_EQ(textos(d).at(2), QStringLiteral("Linhas fora do formato da listagem, não importadas:\r") + listagem[5]);
    EXPECT_EQ(linhas(QStringLiteral("select N_CONTA, GRAU, REDUZ, TITULO from C_PLANO where COD_EMP = 5 order by N_CONTA")),
              (QStringList{QStringLiteral("1. . .  .|1||ATIVO"), QStringLiteral("1.1. .  .|2||CIRCULANTE"),
                           QStringLiteral("1.1.1.  .|3||DISPONIVEL"), QStringLiteral("1.1.1.01.|4||CAIXA"),
                           QStringLiteral("1.1.1.01.001|5|1001|CAIXA GERAL"), QStringLiteral("2. . .  .|1||PASSIVO"),
                           QStringLiteral("2.1.1.01.001|5|2001|FORNECEDORES"), QStringLiteral("2.1.1.01.002|5|2002|SALARIOS")}));
}

TEST_F(Individual, ItemDaDemonstracaoQueFalhaParaARestauracao)
{
    auto item = [](const char *titulo) {
        return linhaDe("C_DR_Itens", {{QStringLiteral("CODEM"), QStringLiteral("01")}, {QStringLiteral("TITULO"), QString::fromLatin1(titulo)}});
    };
    const QString copia = arquivoDe(
        QStringLiteral("BK005_Contabil.TXT"),
        arquivoCom({{QStringLiteral("C_Historico"), {linhaDe("C_Historico", {{QStringLiteral("COD_LOTE"), QStringLiteral("FOL")},
                                                                             {QStringLiteral("COD_HIST"), QStringLiteral("1")}})}},
                    {QStringLiteral("C_DR_Itens"), {item("RECEITA"), item("REPETIDO")}}}));
    kx::test::ScriptedDialogs d;
    d.answer(Button::Yes).answer(Button::Yes);
    RestauracaoIndividual r(*dm);
    EXPECT_ANY_THROW(r.restaura(copia, 2, 3, QDate(2023, 1, 1), QDate(2023, 12, 31)));
    dm->Tran_Main->commitRetaining();
    // The descriptions before it stay; nothing of the failing section does.
    EXPECT_EQ(linhas(QStringLiteral("select COD_LOTE, COD_HIST from C_HISTORICO where COD_EMP = 5")), QStringList{QStringLiteral("FOL|1")});
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_DR_ITENS")).toInt(), 0);
}
