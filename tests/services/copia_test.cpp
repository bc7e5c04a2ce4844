#include "services/CopiaMesAnterior.h"
#include "servicos_fixture.h"

using namespace kx::services;

namespace {

class CopiaServico : public ServicosTest
{
protected:
    const QDate inicio{2024, 3, 1}, fim{2024, 3, 31};

    struct Copiada
    {
        int nota, cliente;
        QDate data;
        double valor, iss, bcimp, vntis;
        QString obs, codIr;
        int itens;
    };
    std::vector<Copiada> copiadas()
    {
        std::vector<Copiada> r;
        Query q(dm->DB_Main, dm->Tran_Main);
        q.setSql(QStringLiteral("select s.*, (select count(*) from O_SERVICO_ITEM i where i.ID_SERVICO = s.ID_SERVICO) "
                                "as ITENS from O_SERVICO s where COD_EMP = :e and DATA >= :i order by NOTA"));
        q.setParam(QStringLiteral("e"), Company);
        q.setParam(QStringLiteral("i"), inicio.startOfDay());
        for (q.open(); !q.eof(); q.next())
            r.push_back({q.asInteger(QStringLiteral("NOTA")), q.asInteger(QStringLiteral("COD_CLIENTE")),
                         q.asDate(QStringLiteral("DATA")), q.asDouble(QStringLiteral("VALOR")),
                         q.asDouble(QStringLiteral("ISS")), q.asDouble(QStringLiteral("BCIMP")),
                         q.asDouble(QStringLiteral("VNTIS")), q.asString(QStringLiteral("OBS")),
                         q.asString(QStringLiteral("COD_IR")), q.asInteger(QStringLiteral("ITENS"))});
        return r;
    }

    static bool semPergunta(const QString &)
    {
        ADD_FAILURE() << "pergunta inesperada";
        return false;
    }
};

TEST_F(CopiaServico, NumeraDepoisDoMaiorDoMes)
{
    // Written out of order: the numbering follows the highest number.
    notaGravada(103, QDate(2024, 2, 20), 300.0, 3);
    notaGravada(101, QDate(2024, 2, 5), 100.0, 1);
    notaGravada(102, QDate(2024, 2, 10), 200.0, 2);
    notaGravada(99, QDate(2024, 1, 31), 50.0, 1); // January: not copied
    const ResultadoCopia r = copiaMesAnterior(*dm, inicio, fim, &CopiaServico::semPergunta);
    EXPECT_TRUE(r.recusa.isEmpty());
    EXPECT_EQ(r.criadas, 3);
    onlyCommitted();
    const auto c = copiadas();
    ASSERT_EQ(c.size(), 3u);
    const int notas[] = {104, 105, 106}, clientes[] = {1, 2, 3};
    const double precos[] = {850.0, 420.5, 850.0};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(c[i].nota, notas[i]);
        EXPECT_EQ(c[i].cliente, clientes[i]);
        EXPECT_EQ(c[i].data, fim);
        EXPECT_DOUBLE_EQ(c[i].valor, precos[i]);
        EXPECT_DOUBLE_EQ(c[i].bcimp, precos[i]);
        EXPECT_DOUBLE_EQ(c[i].iss, precos[i] * 5 / 100);
        EXPECT_DOUBLE_EQ(c[i].vntis, 1.5);
        EXPECT_EQ(c[i].obs, QStringLiteral("OBS ANTERIOR"));
        EXPECT_EQ(c[i].codIr, QStringLiteral("PCLI"));
        EXPECT_EQ(c[i].itens, 1);
    }
    EXPECT_EQ(conta(QStringLiteral("select count(*) from O_SERVICO_ITEM where QUANTIDADE = 1 and ITEM = 1 "
                                   "and SUB_TOTAL = VALOR_UNITARIO")),
              3);
}

TEST_F(CopiaServico, ClienteInativoPulaONumero)
{
    exec(QStringLiteral("update F_CLIENTE set ATIVO = 'N' where COD_CLIENTE = 2"));
    notaGravada(101, QDate(2024, 2, 5), 100.0, 1);
    notaGravada(102, QDate(2024, 2, 10), 200.0, 2);
    notaGravada(103, QDate(2024, 2, 20), 300.0, 3);
    copiaMesAnterior(*dm, inicio, fim, &CopiaServico::semPergunta);
    const auto c = copiadas();
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].nota, 104);
    EXPECT_EQ(c[1].nota, 106);
}

TEST_F(CopiaServico, IssPelaAliquotaDaEmpresaOuCinco)
{
    exec(QStringLiteral("update O_EMPRESA set ALISS = 2 where COD_EMP = :p0"), {Company});
    dm->OS_Empresas->refresh();
    notaGravada(10, QDate(2024, 2, 5), 100.0, 1);
    copiaMesAnterior(*dm, inicio, fim, &CopiaServico::semPergunta);
    EXPECT_DOUBLE_EQ(copiadas().at(0).iss, 17.0);
    exec(QStringLiteral("delete from O_SERVICO_ITEM"));
    exec(QStringLiteral("delete from O_SERVICO where DATA >= '2024-03-01'"));
    exec(QStringLiteral("update O_EMPRESA set ALISS = null where COD_EMP = :p0"), {Company});
    dm->OS_Empresas->refresh();
    copiaMesAnterior(*dm, inicio, fim, &CopiaServico::semPergunta);
    EXPECT_DOUBLE_EQ(copiadas().at(0).iss, 42.5);
}

TEST_F(CopiaServico, ProdutoAusentePergunta)
{
    cliente(4, QStringLiteral("SEM SERVICO 1"), QStringLiteral("X99"));
    cliente(5, QStringLiteral("SEM SERVICO 2"), QStringLiteral("X98"));
    notaGravada(201, QDate(2024, 2, 1), 10.0, 4);
    notaGravada(202, QDate(2024, 2, 2), 20.0, 5);
    notaGravada(203, QDate(2024, 2, 3), 30.0, 1);
    // No to the first asks again at the second; Yes there copies it without item.
    QStringList perguntas;
    QList<bool> respostas{false, true};
    copiaMesAnterior(*dm, inicio, fim, [&](const QString &p) {
        perguntas << p;
        return respostas.takeFirst();
    });
    EXPECT_EQ(perguntas, QStringList(2, MsgSemProduto));
    const auto c = copiadas();
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].nota, 205);
    EXPECT_DOUBLE_EQ(c[0].valor, 20.0);
    EXPECT_EQ(c[0].itens, 0);
    EXPECT_EQ(c[1].nota, 206);
    EXPECT_EQ(c[1].itens, 1);
}

TEST_F(CopiaServico, PeriodoComNotaRecusaEMesVazioNadaFaz)
{
    EXPECT_EQ(copiaMesAnterior(*dm, inicio, fim, &CopiaServico::semPergunta).criadas, 0);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from O_SERVICO")), 0);
    notaGravada(101, QDate(2024, 2, 5), 100.0, 1);
    notaGravada(500, QDate(2024, 3, 2), 10.0, 1);
    const ResultadoCopia r = copiaMesAnterior(*dm, inicio, fim, &CopiaServico::semPergunta);
    EXPECT_EQ(r.recusa, MsgExisteNota);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from O_SERVICO")), 2);
}

// Two desks: one holding the company while it copies refuses the other's
// copy; one that copied first leaves the other a period no longer empty,
// even when the other's list was read before.
TEST_F(CopiaServico, DuasMesasNaoCopiamDuasVezes)
{
    if (!compartilha())
        GTEST_SKIP() << "sem servidor Firebird";
    notaGravada(101, QDate(2024, 2, 5), 100.0, 1);
    {
        auto mesaB = otherDesk();
        Query q(mesaB->database.get(), mesaB->transaction.get());
        q.setSql(QStringLiteral("select COD_EMP from O_EMPRESA where COD_EMP = %1 with lock").arg(Company));
        q.open();
        const ResultadoCopia r = copiaMesAnterior(*dm, inicio, fim, &CopiaServico::semPergunta);
        EXPECT_EQ(r.recusa, MsgCapturaEmUso);
        EXPECT_EQ(r.criadas, 0);
        q.close();
        // Desk B copies and commits.
        Query ins(mesaB->database.get(), mesaB->transaction.get());
        ins.setSql(QStringLiteral("insert into O_SERVICO (COD_EMP, ID_SERVICO, NOTA, DATA) values (%1, "
                                  "gen_id(GEN_O_SERVICO, 1), 102, '2024-03-31')").arg(Company));
        ins.exec();
        mesaB->transaction->commit();
    }
    const ResultadoCopia r = copiaMesAnterior(*dm, inicio, fim, &CopiaServico::semPergunta);
    EXPECT_EQ(r.recusa, MsgExisteNota);
    EXPECT_EQ(committed(QStringLiteral("select count(*) from O_SERVICO where NOTA = 102")).toInt(), 1);
    EXPECT_EQ(committed(QStringLiteral("select count(*) from O_SERVICO")).toInt(), 2);
}

} // namespace
