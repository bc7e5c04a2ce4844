#include <gtest/gtest.h>

#include "backup/Esvaziamento.h"
#include "tests/data/dm_fixture.h"
#include "tests/support/ScriptedDialogs.h"

using namespace kx::backup;
using kx::ui::Button;

TEST(Esvaziamento, PeriodoSugerido)
{
    struct Caso
    {
        QDate hoje, inicio, fim;
    };
    // The end: the 15th of this month, 3650 days back, then back to the last
    // day of the month before; the start: 1 January of the year 20000 days back.
    for (const Caso &c : {Caso{QDate(2024, 6, 20), QDate(1969, 1, 1), QDate(2014, 5, 31)},
                          Caso{QDate(2024, 3, 15), QDate(1969, 1, 1), QDate(2014, 2, 28)},
                          Caso{QDate(2025, 1, 2), QDate(1970, 1, 1), QDate(2014, 12, 31)}}) {
        const PeriodoEsvaziamento p = periodoSugerido(c.hoje);
        EXPECT_EQ(p.inicio, c.inicio) << c.hoje.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(p.fim, c.fim) << c.hoje.toString(Qt::ISODate).toStdString();
    }
}

namespace esvaziamento_test {

// The tables of two companies, 7 and 8, with rows inside and outside the
// period up to 31/05/2014.
class EsvaziamentoTest : public DmTest
{
protected:
    void SetUp() override
    {
        DmTest::SetUp();
        openContext();
        exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL) values (8, 'OUTRA')"));
    }

    static QDateTime em(int a, int m, int d, int h = 0) { return QDateTime(QDate(a, m, d), QTime(h, 0)); }

    int lancamento(int empresa, const QDateTime &data, int n = 1)
    {
        const int id = scalar(QStringLiteral("select gen_id(GEN_C_LANCA, 1) from RDB$DATABASE")).toInt();
        exec(QStringLiteral("insert into C_LANCAMENTOS (COD_EMP, ID, DATAL, N_CONTA, N_LANCE, ID_PLANO, VR_DEBITO, HISTORICO) "
                            "values (:p0, :p1, :p2, '1.1.1', :p3, 0, 10.5, 'VENDA')"),
             {empresa, id, data, n});
        return id;
    }

    int conta(const QString &sql, const QVariantList &v = {}) { return scalar(sql, v).toInt(); }

    Esvaziamento esvaziamento() { return Esvaziamento(*dm); }

    QDate inicio{1969, 1, 1};
    QDate fim{2014, 5, 31};
    kx::clock::FixedClock hoje{QDateTime(QDate(2024, 6, 20), QTime(9, 0))};
};

} // namespace esvaziamento_test

using esvaziamento_test::EsvaziamentoTest;

TEST_F(EsvaziamentoTest, LancamentosDeTodasAsEmpresasAteOFimComUmaLinhaDeLogCada)
{
    lancamento(7, em(2010, 1, 4));
    lancamento(8, em(2014, 5, 31, 15)); // the end day counts whole
    lancamento(7, em(2014, 6, 1));
    kx::test::ScriptedDialogs d;
    d.answer(Button::Yes).answer(Button::Ok);
    QList<int> gauge;
    Esvaziamento e(*dm);
    e.onGauge = [&](int v) { gauge << v; };
    EXPECT_TRUE(e.executa(5, inicio, fim));

    EXPECT_EQ(d.shown().at(0).text, QStringLiteral("O tabela C_LANCAMENTOS não está vazia. Deseja eliminar os registros ? "));
    EXPECT_EQ(d.shown().at(1).text, QStringLiteral("tabela C_LANCAMENTOS esvaziada com sucesso !!!"));
    EXPECT_EQ(conta(QStringLiteral("select count(*) from C_LANCAMENTOS")), 1);
    onlyCommitted();
    EXPECT_EQ(conta(QStringLiteral("select count(*) from C_LANCAMENTOS")), 1);
    EXPECT_EQ(logBytes().count(" 1.1.1-10,5 // "), 2) << logBytes().toStdString();
    EXPECT_EQ(gauge, (QList<int>{0, 50, 100, 0}));
}

TEST_F(EsvaziamentoTest, FimComMenosDeCincoAnosERecusadoSemNadaPerguntar)
{
    lancamento(7, em(2019, 1, 4));
    kx::test::ScriptedDialogs d;
    d.answer(Button::Ok);
    EXPECT_FALSE(esvaziamento().executa(5, inicio, QDate(2020, 6, 20)));
    ASSERT_EQ(d.shown().size(), 1);
    EXPECT_TRUE(d.shown().at(0).text.startsWith(QStringLiteral("Não será permitido excluir dados com datas até 5 anos")));
    EXPECT_EQ(conta(QStringLiteral("select count(*) from C_LANCAMENTOS")), 1);

    // Exactly five years back is allowed.
    d.answer(Button::Yes).answer(Button::Ok);
    EXPECT_TRUE(esvaziamento().executa(5, inicio, QDate(2019, 6, 20)));
    EXPECT_EQ(conta(QStringLiteral("select count(*) from C_LANCAMENTOS")), 0);
}

TEST_F(EsvaziamentoTest, SaldosSoDosAnosQueTerminamAteOFim)
{
    struct Caso
    {
        QDate fim;
        QList<int> ficam;
    };
    for (const Caso &c : {Caso{QDate(2014, 5, 31), {2014, 2015}}, Caso{QDate(2014, 12, 31), {2015}}}) {
        exec(QStringLiteral("delete from C_PLANOAUX"));
        for (int ano : {2012, 2013, 2014, 2015})
            exec(QStringLiteral("insert into C_PLANOAUX (COD_EMP, ANO, N_CONTA, ID_PLANO, ID) "
                                "values (:p0, :p1, '1.1', 0, gen_id(GEN_C_PLANOAUX, 1))"),
                 {ano % 2 ? 7 : 8, ano});
        kx::clock::FixedClock depois{QDateTime(QDate(2021, 1, 1), QTime(9, 0))};
        kx::test::ScriptedDialogs d;
        d.answer(Button::Yes).answer(Button::Ok);
        EXPECT_TRUE(esvaziamento().executa(6, inicio, c.fim));
        QList<int> ficam;
        Query q(dm->DB_Main, dm->Tran_Main);
        q.setSql(QStringLiteral("select ANO from C_PLANOAUX order by ANO"));
        for (q.open(); !q.eof(); q.next())
            ficam << q.value(0).toInt();
        EXPECT_EQ(ficam, c.ficam) << c.fim.toString(Qt::ISODate).toStdString();
    }
}

TEST_F(EsvaziamentoTest, ServicosPrestadosComItensEParcelasETomadosFicam)
{
    struct Nota
    {
        int id, empresa;
        QDateTime data;
        QVariant tomPre;
        bool sai;
    };
    const QList<Nota> notas{{1, 7, em(2013, 2, 1), QStringLiteral("P"), true},
                            {2, 8, em(2013, 2, 1), QVariant(), true},
                            {3, 8, em(2013, 2, 1), QStringLiteral("T"), false},
                            {4, 7, em(2014, 7, 1), QStringLiteral("P"), false}};
    for (const Nota &n : notas) {
        exec(QStringLiteral("insert into O_SERVICO (ID_SERVICO, COD_EMP, DATA, TOM_PRE) values (:p0, :p1, :p2, :p3)"),
             {n.id, n.empresa, n.data, n.tomPre});
        exec(QStringLiteral("insert into O_SERVICO_ITEM (ID, COD_EMP, ID_SERVICO) values (:p0, :p1, :p0)"), {n.id, n.empresa});
        exec(QStringLiteral("insert into O_SERVICO_FATU (ID, COD_EMP, ID_SERVICO) values (:p0, :p1, :p0)"), {n.id, n.empresa});
    }
    kx::test::ScriptedDialogs d;
    d.answer(Button::Yes).answer(Button::Ok);
    EXPECT_TRUE(esvaziamento().executa(7, inicio, fim));
    onlyCommitted();
    for (const Nota &n : notas)
        for (const QString tabela : {QStringLiteral("O_SERVICO"), QStringLiteral("O_SERVICO_ITEM"), QStringLiteral("O_SERVICO_FATU")}) {
            const QString chave = tabela == QLatin1String("O_SERVICO") ? QStringLiteral("ID_SERVICO") : QStringLiteral("ID");
            EXPECT_EQ(conta(QStringLiteral("select count(*) from %1 where %2 = :p0").arg(tabela, chave), {n.id}), n.sai ? 0 : 1)
                << tabela.toStdString() << " " << n.id;
        }
}

TEST_F(EsvaziamentoTest, FinanceiroVencidoOuPagoNoPeriodo)
{
    struct Conta
    {
        int id;
        QVariant vencimento, pagamento;
        bool sai;
    };
    const QList<Conta> contas{{1, em(2013, 1, 10), em(2015, 1, 10), true},
                              {2, em(2015, 1, 10), em(2014, 5, 31), true},
                              {3, em(2015, 1, 10), QVariant(), false},
                              {4, em(2014, 6, 1), em(2014, 6, 2), false}};
    for (const Conta &c : contas)
        exec(QStringLiteral("insert into X_CPR (ID_CPR, COD_EMP, VENCIMENTO, DATA_PAGAMENTO) values (:p0, :p1, :p2, :p3)"),
             {c.id, c.id % 2 ? 7 : 8, c.vencimento, c.pagamento});
    kx::test::ScriptedDialogs d;
    d.answer(Button::Yes).answer(Button::Ok);
    EXPECT_TRUE(esvaziamento().executa(8, inicio, fim));
    for (const Conta &c : contas)
        EXPECT_EQ(conta(QStringLiteral("select count(*) from X_CPR where ID_CPR = :p0"), {c.id}), c.sai ? 0 : 1) << c.id;
}

TEST_F(EsvaziamentoTest, EntradasComSuasLinhasEParcelas)
{
    for (int id : {1, 2}) {
        exec(QStringLiteral("insert into F_ENTRADA (COD_EMP, ID_ENTRADA, DATAE, ENF, SNF, NNF) values (:p0, :p1, :p2, 'NF', '1', :p1)"),
             {id == 1 ? 7 : 8, id, id == 1 ? em(2013, 3, 1) : em(2024, 3, 1)});
        exec(QStringLiteral("insert into F_ENTRADA_SITR (COD_EMP, ID, ID_ENTRADA) values (7, :p0, :p0)"), {id});
        exec(QStringLiteral("insert into F_ENTRADA_DUPL (COD_EMP, ID, ID_ENTRADA) values (7, :p0, :p0)"), {id});
    }
    kx::test::ScriptedDialogs d;
    d.answer(Button::Yes).answer(Button::Ok);
    EXPECT_TRUE(esvaziamento().executa(3, inicio, fim));
    onlyCommitted();
    for (const QString t : {QStringLiteral("F_ENTRADA"), QStringLiteral("F_ENTRADA_SITR"), QStringLiteral("F_ENTRADA_DUPL")}) {
        EXPECT_EQ(conta(QStringLiteral("select count(*) from %1 where ID_ENTRADA = 1").arg(t)), 0) << t.toStdString();
        EXPECT_EQ(conta(QStringLiteral("select count(*) from %1 where ID_ENTRADA = 2").arg(t)), 1) << t.toStdString();
    }
}

TEST_F(EsvaziamentoTest, TodasAsTabelasUmaPerguntaCadaEUmNaoNaoImpedeAsSeguintes)
{
    exec(QStringLiteral("insert into P_MOVIMENTACAO (COD_EMP, CODCH, COD_ID, MAT, DATAM) values (7, '001', 1, :p0, :p1)"),
         {Employee, em(2012, 1, 31)});
    lancamento(7, em(2012, 1, 31));
    kx::test::ScriptedDialogs d;
    d.answer(Button::No);                          // P_MOVIMENTACAO
    for (int i = 0; i < 3; ++i)                    // P_PROVENTOS, FS_ENTRADA, FS_SAIDA
        d.answer(Button::Ok);
    d.answer(Button::Yes).answer(Button::Ok);      // C_LANCAMENTOS
    for (int i = 0; i < 3; ++i)                    // C_PLANOAUX, O_SERVICO, X_CPR
        d.answer(Button::Ok);
    EXPECT_TRUE(esvaziamento().executa(0, inicio, fim));

    QStringList textos;
    for (const auto &s : d.shown())
        textos << s.text;
    const QStringList esperados{
        QStringLiteral("O tabela P_MOVIMENTACAO não está vazia. Deseja eliminar os registros ? "),
        QStringLiteral("Não existe registro p/ tabela P_PROVENTOS p/ ser esvaziada !!!"),
        QStringLiteral("Não existe registro p/ tabela FS_ENTRADA p/ ser esvaziada !!!"),
        QStringLiteral("Não existe registro p/ tabela FS_SAIDA p/ ser esvaziada !!!"),
        QStringLiteral("O tabela C_LANCAMENTOS não está vazia. Deseja eliminar os registros ? "),
        QStringLiteral("tabela C_LANCAMENTOS esvaziada com sucesso !!!"),
        QStringLiteral("Não existe registro p/ tabela C_PLANOAUX p/ ser esvaziada !!!"),
        QStringLiteral("Não existe registro p/ tabela O_SERVICO p/ ser esvaziada !!!"),
        QStringLiteral("Não existe registro p/ tabela X_CPR p/ ser esvaziada !!!")};
    EXPECT_EQ(textos, esperados);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from P_MOVIMENTACAO")), 1);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from C_LANCAMENTOS")), 0);
}

TEST_F(EsvaziamentoTest, UmaLinhaPresaPorOutraMesaDeixaATabelaInteira)
{
    QList<int> ids;
    for (int n = 1; n <= 60; ++n)
        ids << lancamento(n % 2 ? 7 : 8, em(2012, 1, 1).addDays(n), n);
    auto mesa = otherDesk();
    {
        Query q(mesa->database.get(), mesa->transaction.get());
        q.setSql(QStringLiteral("update C_LANCAMENTOS set HISTORICO = 'OUTRA MESA' where ID = :id"));
        q.setParam(QStringLiteral("id"), ids[49]);
        q.exec(); // held, not committed
    }
    kx::test::ScriptedDialogs d;
    d.answer(Button::Yes).answer(Button::Ok);
    EXPECT_FALSE(esvaziamento().executa(5, inicio, fim));
    ASSERT_EQ(d.shown().size(), 2);
    EXPECT_TRUE(d.shown().at(1).text.startsWith(QStringLiteral("A tabela C_LANCAMENTOS não foi esvaziada; nada dela foi excluído.")))
        << d.shown().at(1).text.toStdString();
    mesa->letGo();
    // Nothing pending to be committed later by someone else, and no log line.
    dm->Tran_Main->commitRetaining();
    EXPECT_EQ(committed(QStringLiteral("select count(*) from C_LANCAMENTOS")).toInt(), 60);
    EXPECT_TRUE(logBytes().isEmpty()) << logBytes().toStdString();
}
