#include "services/ServicoGravacao.h"
#include "servicos_fixture.h"
#include "tests/support/LockMeetings.h"

#include <QThread>
#include <functional>
#include <thread>

using namespace kx::services;

namespace {

class GravacaoServico : public ServicosTest
{
protected:
    NotaServico nova(const QString &numero, const QDate &data, double valor, int cliente = 1)
    {
        NotaServico n;
        n.campos = {{QStringLiteral("NOTA"), numero},          {QStringLiteral("DATA"), data},
                    {QStringLiteral("VALOR"), valor},          {QStringLiteral("VALORBC"), valor},
                    {QStringLiteral("ISS"), valor * 0.05},     {QStringLiteral("BCIMP"), valor},
                    {QStringLiteral("COD_CLIENTE"), cliente},  {QStringLiteral("TOM_PRE"), QStringLiteral("P")},
                    {QStringLiteral("COD_IR"), QStringLiteral("PCLI")}, {QStringLiteral("COD_IRA"), QStringLiteral("Ax V")}};
        n.adicionaItem(QStringLiteral("P01"), QStringLiteral("UN"), 1, valor);
        return n;
    }

    struct Receber
    {
        QString doc, hist, conta, numConta, obs;
        QDate venc;
        double valor;
        int cliente, idCap;
    };
    std::vector<Receber> receber()
    {
        std::vector<Receber> r;
        Query q(dm->DB_Main, dm->Tran_Main);
        q.setSql(QStringLiteral("select * from X_CPR where COD_EMP = :e and COD_TIPO_LAN = 'R' order by VENCIMENTO, ID_CPR"));
        q.setParam(QStringLiteral("e"), Company);
        for (q.open(); !q.eof(); q.next())
            r.push_back({q.asString(QStringLiteral("NUM_DOCUMENTO")).trimmed(), q.asString(QStringLiteral("HISTORICO")),
                         q.asString(QStringLiteral("COD_CONTA")), q.asString(QStringLiteral("NUM_CONTA")),
                         q.asString(QStringLiteral("OBSREC")).trimmed(), q.asDate(QStringLiteral("VENCIMENTO")),
                         q.asDouble(QStringLiteral("VALOR")), q.asInteger(QStringLiteral("COD_CLIENTE")),
                         q.asInteger(QStringLiteral("ID_CAP"))});
        return r;
    }
};

TEST_F(GravacaoServico, VendaAVistaGeraUmReceber)
{
    NotaServico n = nova(QStringLiteral("123"), QDate(2024, 3, 10), 500.0);
    const int id = gravaNota(*dm, n, {});
    ASSERT_GT(id, 0);
    onlyCommitted(); // all of it was committed
    EXPECT_EQ(conta(QStringLiteral("select NOTA from O_SERVICO where ID_SERVICO = :p0"), {id}), 123);
    EXPECT_EQ(conta(QStringLiteral("select COD_EMP from O_SERVICO where ID_SERVICO = :p0"), {id}), Company);
    EXPECT_EQ(conta(QStringLiteral("select COD_USUARIO from O_SERVICO where ID_SERVICO = :p0"), {id}), User);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from O_SERVICO_ITEM where ID_SERVICO = :p0 and ITEM = 1"), {id}), 1);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from O_SERVICO_FATU where ID_SERVICO = :p0"), {id}), 0);
    const auto r = receber();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].doc, QStringLiteral("123"));
    EXPECT_EQ(r[0].venc, QDate(2024, 3, 10));
    EXPECT_DOUBLE_EQ(r[0].valor, 500.0);
    EXPECT_EQ(r[0].hist, QStringLiteral("VR. REF. DOC. 123"));
    EXPECT_EQ(r[0].conta, QStringLiteral("3.01.02"));
    EXPECT_EQ(r[0].idCap, 12);
    // The company's cash, never whichever bank account happened to be current.
    EXPECT_EQ(r[0].numConta, QStringLiteral("CAIXA"));
    EXPECT_EQ(r[0].obs, QStringLiteral("P01"));
    EXPECT_EQ(r[0].cliente, 1);
}

TEST_F(GravacaoServico, VendaAVistaRecebeOLiquido)
{
    NotaServico n = nova(QStringLiteral("124"), QDate(2024, 3, 10), 1000.0);
    n.campos.insert(QStringLiteral("ISS_RETIDO"), 50.0);
    n.campos.insert(QStringLiteral("VALOR_RTI"), 110.0);
    n.campos.insert(QStringLiteral("VALORD"), 15.0);
    n.campos.insert(QStringLiteral("VALOR_IRA"), 46.5);
    gravaNota(*dm, n, {});
    const auto r = receber();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_DOUBLE_EQ(r[0].valor, 778.5);
}

TEST_F(GravacaoServico, VendaAPrazoGeraUmReceberPorParcela)
{
    NotaServico n = nova(QStringLiteral("123"), QDate(2024, 3, 10), 100.0);
    n.aPrazo = true;
    n.parcelas = parcelas(QStringLiteral("123"), 100.0, 3, 0, 30, QDate(2024, 3, 10));
    const int id = gravaNota(*dm, n, {});
    onlyCommitted();
    EXPECT_EQ(conta(QStringLiteral("select count(*) from O_SERVICO_FATU where ID_SERVICO = :p0 and COD_EMP = :p1"),
                    {id, Company}),
              3);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select sum(VALOR) from O_SERVICO_FATU where ID_SERVICO = :p0"), {id})
                         .toDouble(),
                     100.0);
    const auto r = receber();
    ASSERT_EQ(r.size(), 3u);
    const char *docs[] = {"123-0", "123-1", "123-2"};
    const double valores[] = {33.33, 33.33, 33.34};
    const QDate vencs[] = {QDate(2024, 3, 10), QDate(2024, 4, 9), QDate(2024, 5, 9)};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r[i].doc, QLatin1String(docs[i]));
        EXPECT_DOUBLE_EQ(r[i].valor, valores[i]);
        EXPECT_EQ(r[i].venc, vencs[i]);
        EXPECT_EQ(r[i].hist, QStringLiteral("VR. REF. DOC. ") + QLatin1String(docs[i]));
    }
}

TEST_F(GravacaoServico, SemContasAReceberNaoGeraReceber)
{
    exec(QStringLiteral("update O_EMPRESA set MJM_CONV_VAL = 'N' where COD_EMP = :p0"), {Company});
    dm->OS_Empresas->refresh();
    NotaServico n = nova(QStringLiteral("125"), QDate(2024, 3, 10), 500.0);
    gravaNota(*dm, n, {});
    EXPECT_TRUE(receber().empty());
    EXPECT_EQ(conta(QStringLiteral("select count(*) from O_SERVICO")), 1);
}

// A failure anywhere leaves none of the invoice: not its row, not its items,
// not its receivables, and the entry keeps no key of what was rolled back.
TEST_F(GravacaoServico, FalhaNaoDeixaNada)
{
    NotaServico n = nova(QStringLiteral("1234567"), QDate(2024, 3, 10), 300.0);
    n.aPrazo = true; // "1234567-0" does not fit an instalment label
    n.parcelas = parcelas(QStringLiteral("1234567"), 300.0, 2, 0, 30, QDate(2024, 3, 10));
    EXPECT_THROW(gravaNota(*dm, n, {}), DbError);
    EXPECT_EQ(n.idServico, 0);
    EXPECT_EQ(n.itens.front().id, 0);
    for (const char *t : {"O_SERVICO", "O_SERVICO_ITEM", "O_SERVICO_FATU", "X_CPR"})
        EXPECT_EQ(conta(QStringLiteral("select count(*) from %1").arg(QLatin1String(t))), 0) << t;
    // Nothing pending either: the next commit makes nothing of it permanent.
    dm->Tran_Main->commitRetaining();
    onlyCommitted();
    EXPECT_EQ(conta(QStringLiteral("select count(*) from O_SERVICO")), 0);
    // A number that is not a number is refused before anything is written.
    NotaServico ruim = nova(QStringLiteral("12A"), QDate(2024, 3, 10), 300.0);
    EXPECT_THROW(gravaNota(*dm, ruim, {}), RecusaServico);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from O_SERVICO")), 0);
}

TEST_F(GravacaoServico, EdicaoGravaSoOMudadoECarimbaOsReceber)
{
    NotaServico n = nova(QStringLiteral("130"), QDate(2024, 3, 10), 500.0);
    const int id = gravaNota(*dm, n, {});
    NotaServico e = carregaNota(*dm, id);
    EXPECT_EQ(e.campos.value(QStringLiteral("NOTA")).toInt(), 130);
    EXPECT_EQ(e.campos.value(QStringLiteral("DATA")).toDate(), QDate(2024, 3, 10));
    ASSERT_EQ(e.itens.size(), 1u);
    e.excluiItem(0);
    e.adicionaItem(QStringLiteral("P02"), QStringLiteral("UN"), 2, 250.0);
    e.campos.insert(QStringLiteral("OBS"), QStringLiteral("CORRIGIDA"));
    EXPECT_EQ(gravaNota(*dm, e, {}), id);
    onlyCommitted();
    EXPECT_EQ(scalar(QStringLiteral("select OBS from O_SERVICO where ID_SERVICO = :p0"), {id}).toString(),
              QStringLiteral("CORRIGIDA"));
    EXPECT_EQ(conta(QStringLiteral("select count(*) from O_SERVICO")), 1);
    // The invoice already has its receivable: none is added, it takes the product.
    const auto r = receber();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].obs, QStringLiteral("P02"));
    EXPECT_EQ(scalar(QStringLiteral("select trim(COD_PRODUTO) from O_SERVICO_ITEM where ID_SERVICO = :p0"), {id})
                  .toString(),
              QStringLiteral("P02"));
}

TEST_F(GravacaoServico, EdicaoRecusaOQueOutraMesaMudou)
{
    NotaServico n = nova(QStringLiteral("131"), QDate(2024, 3, 10), 500.0);
    const int id = gravaNota(*dm, n, {});
    NotaServico e = carregaNota(*dm, id);
    execElsewhere(QStringLiteral("update O_SERVICO set VALOR = 999 where ID_SERVICO = %1").arg(id));
    e.campos.insert(QStringLiteral("VALOR"), 600.0);
    e.adicionaItem(QStringLiteral("P02"), QStringLiteral("UN"), 1, 100.0);
    try {
        gravaNota(*dm, e, {});
        ADD_FAILURE() << "gravou por cima da outra mesa";
    } catch (const RecusaServico &r) {
        EXPECT_EQ(r.mensagem(), MsgNotaAlterada);
    }
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select VALOR from O_SERVICO where ID_SERVICO = :p0"), {id}).toDouble(), 999.0);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from O_SERVICO_ITEM where ID_SERVICO = :p0"), {id}), 1);
    // A change of another column than the other desk's goes through.
    NotaServico f = carregaNota(*dm, id);
    f.campos.insert(QStringLiteral("OBS"), QStringLiteral("OK"));
    EXPECT_NO_THROW(gravaNota(*dm, f, {}));
}

TEST_F(GravacaoServico, NumeracaoDosItens)
{
    NotaServico n = nova(QStringLiteral("140"), QDate(2024, 3, 10), 10.0);
    n.adicionaItem(QStringLiteral("P02"), QStringLiteral("UN"), 1, 20.0);
    n.adicionaItem(QStringLiteral("P01"), QStringLiteral("UN"), 1, 30.0);
    const int id = gravaNota(*dm, n, {});
    auto itens = [&] {
        QList<int> r;
        Query q(dm->DB_Main, dm->Tran_Main);
        q.setSql(QStringLiteral("select ITEM from O_SERVICO_ITEM where ID_SERVICO = :s order by ITEM"));
        q.setParam(QStringLiteral("s"), id);
        for (q.open(); !q.eof(); q.next())
            r << q.asInteger(QStringLiteral("ITEM"));
        return r;
    };
    EXPECT_EQ(itens(), (QList<int>{1, 2, 3}));
    // Item 3 deleted: the next is 3 again.
    NotaServico e = carregaNota(*dm, id);
    e.excluiItem(2);
    EXPECT_EQ(e.proximoItem(), 3);
    e.adicionaItem(QStringLiteral("P02"), QStringLiteral("UN"), 1, 1.0);
    gravaNota(*dm, e, {});
    EXPECT_EQ(itens(), (QList<int>{1, 2, 3}));
    // Item 2 deleted only: the next is 4, the gap stays.
    NotaServico f = carregaNota(*dm, id);
    f.excluiItem(1);
    EXPECT_EQ(f.proximoItem(), 4);
    f.adicionaItem(QStringLiteral("P02"), QStringLiteral("UN"), 1, 1.0);
    gravaNota(*dm, f, {});
    EXPECT_EQ(itens(), (QList<int>{1, 3, 4}));
}

TEST_F(GravacaoServico, TaxasVaziasDaEmpresaTomamAsDigitadas)
{
    exec(QStringLiteral("update O_EMPRESA set ALISS = null, IRRFS = 2 where COD_EMP = :p0"), {Company});
    dm->OS_Empresas->refresh();
    NotaServico n = nova(QStringLiteral("150"), QDate(2024, 3, 10), 100.0);
    gravaNota(*dm, n, {3.5, 1.5, 4.65});
    onlyCommitted();
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select ALISS from O_EMPRESA where COD_EMP = :p0"), {Company}).toDouble(), 3.5);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select IRRFS from O_EMPRESA where COD_EMP = :p0"), {Company}).toDouble(), 2.0);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select ALIMPFR from O_IM where ANO = 2024 and MES = 3")).toDouble(), 4.65);
    EXPECT_TRUE(scalar(QStringLiteral("select ALIMPFR from O_IM where ANO = 2024 and MES = 4")).isNull());
}

TEST_F(GravacaoServico, ExclusaoLevaItensParcelasEReceberAbertos)
{
    NotaServico n = nova(QStringLiteral("160"), QDate(2024, 3, 10), 90.0);
    n.aPrazo = true;
    n.parcelas = parcelas(QStringLiteral("160"), 90.0, 3, 0, 30, QDate(2024, 3, 10));
    const int id = gravaNota(*dm, n, {});
    NotaServico outra = nova(QStringLiteral("161"), QDate(2024, 3, 11), 50.0);
    gravaNota(*dm, outra, {});
    ASSERT_EQ(receber().size(), 4u);
    excluiNota(*dm, id);
    onlyCommitted();
    EXPECT_EQ(conta(QStringLiteral("select count(*) from O_SERVICO where ID_SERVICO = :p0"), {id}), 0);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from O_SERVICO_ITEM where ID_SERVICO = :p0"), {id}), 0);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from O_SERVICO_FATU where ID_SERVICO = :p0"), {id}), 0);
    const auto r = receber();
    ASSERT_EQ(r.size(), 1u); // the other invoice's stays
    EXPECT_EQ(r[0].doc, QStringLiteral("161"));
}

TEST_F(GravacaoServico, ExclusaoRecusadaComReceberBaixado)
{
    NotaServico n = nova(QStringLiteral("170"), QDate(2024, 3, 10), 90.0);
    n.aPrazo = true;
    n.parcelas = parcelas(QStringLiteral("170"), 90.0, 3, 0, 30, QDate(2024, 3, 10));
    const int id = gravaNota(*dm, n, {});
    exec(QStringLiteral("update X_CPR set DATA_PAGAMENTO = '2024-03-10', VALOR_PAGO = 30 "
                        "where trim(NUM_DOCUMENTO) = '170-0'"));
    try {
        excluiNota(*dm, id);
        ADD_FAILURE() << "excluiu uma nota com receber baixado";
    } catch (const RecusaServico &r) {
        EXPECT_EQ(r.mensagem(), MsgReceberBaixado);
    }
    onlyCommitted();
    EXPECT_EQ(conta(QStringLiteral("select count(*) from O_SERVICO where ID_SERVICO = :p0"), {id}), 1);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from O_SERVICO_FATU where ID_SERVICO = :p0"), {id}), 3);
    EXPECT_EQ(receber().size(), 3u);
}

// The same invoice saved twice is refused, naming the one stored; another
// date, or a taken invoice of another party with that number, is not it.
TEST_F(GravacaoServico, MesmaNotaNaMesmaDataEhRecusada)
{
    NotaServico primeira = nova(QStringLiteral("123"), QDate(2024, 3, 10), 1500.0);
    const int id = gravaNota(*dm, primeira, {});
    const QString mensagem = QStringLiteral("A nota 123 de 10/03/2024 já está lançada (cliente 1 - ABACAXI COMERCIO "
                                            "LTDA, valor 1.500,00).\r\nA nota não foi gravada.");
    const struct
    {
        const char *caso;
        std::function<void(NotaServico &)> muda;
        bool recusada;
    } casos[] = {
        {"outra ao mesmo cliente", [](NotaServico &) {}, true},
        {"outro cliente", [](NotaServico &n) { n.campos.insert(QStringLiteral("COD_CLIENTE"), 2); }, true},
        {"outro dia", [](NotaServico &n) { n.campos.insert(QStringLiteral("DATA"), QDate(2024, 3, 11)); }, false},
        {"tomada de outro", [](NotaServico &n) {
             n.campos.insert(QStringLiteral("TOM_PRE"), QStringLiteral("T"));
             n.campos.insert(QStringLiteral("COD_CLIENTE"), 3);
         }, false},
        {"tomada do mesmo outra vez", [](NotaServico &n) {
             n.campos.insert(QStringLiteral("TOM_PRE"), QStringLiteral("T"));
             n.campos.insert(QStringLiteral("COD_CLIENTE"), 3);
         }, true},
    };
    int gravadas = 1;
    for (const auto &c : casos) {
        NotaServico n = nova(QStringLiteral("123"), QDate(2024, 3, 10), 200.0);
        c.muda(n);
        if (c.recusada) {
            try {
                gravaNota(*dm, n, {});
                ADD_FAILURE() << c.caso << ": gravou a nota repetida";
            } catch (const RecusaServico &r) {
                if (n.valor(QStringLiteral("TOM_PRE")).toString() != QLatin1String("T"))
                    EXPECT_EQ(r.mensagem(), mensagem) << c.caso;
                else
                    EXPECT_TRUE(r.mensagem().startsWith(QStringLiteral("A nota 123 de 10/03/2024 já está lançada "
                                                                       "(cliente 3 - CAJU")))
                        << c.caso << r.mensagem().toStdString();
            }
            EXPECT_EQ(n.idServico, 0) << c.caso;
        } else {
            EXPECT_NO_THROW(gravaNota(*dm, n, {})) << c.caso;
            ++gravadas;
        }
        EXPECT_EQ(conta(QStringLiteral("select count(*) from O_SERVICO")), gravadas) << c.caso;
    }
    // Its own edit is no repetition; another invoice moved onto it is.
    NotaServico editada = carregaNota(*dm, id);
    editada.campos.insert(QStringLiteral("OBS"), QStringLiteral("REVISTA"));
    EXPECT_NO_THROW(gravaNota(*dm, editada, {}));
    NotaServico outra = nova(QStringLiteral("124"), QDate(2024, 3, 10), 80.0);
    gravaNota(*dm, outra, {});
    NotaServico movida = carregaNota(*dm, outra.idServico);
    movida.campos.insert(QStringLiteral("NOTA"), QStringLiteral("123"));
    EXPECT_THROW(gravaNota(*dm, movida, {}), RecusaServico);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from O_SERVICO where NOTA = 124")), 1);
}

// Two desks saving the same new invoice at once: one is stored, the other
// desk is told which.
TEST_F(GravacaoServico, DuasMesasGravandoAMesmaNotaDeixamUma)
{
    if (!compartilha())
        GTEST_SKIP() << "sem servidor Firebird";
    auto mesaB = deskModule(*server, db.path());
    // Desk B is half way through its save: it holds the company.
    Query trava(mesaB->DB_Main, mesaB->Tran_Main);
    trava.setSql(QStringLiteral("select COD_EMP from O_EMPRESA where COD_EMP = :e with lock"));
    trava.setParam(QStringLiteral("e"), Company);
    trava.open();
    trava.close();
    QString erroB;
    // B goes on once A has met its lock.
    kx::test::LockMeetings encontros;
    bool aEsperou = false;
    std::thread mesa([&] {
        aEsperou = encontros.waitFor();
        try {
            NotaServico b = nova(QStringLiteral("321"), QDate(2024, 3, 10), 700.0, 2);
            gravaNota(*mesaB, b, {});
        } catch (const std::exception &e) {
            erroB = QString::fromUtf8(e.what());
        }
    });
    NotaServico a = nova(QStringLiteral("321"), QDate(2024, 3, 10), 700.0);
    QString recusa;
    try {
        gravaNota(*dm, a, {});
    } catch (const RecusaServico &r) {
        recusa = r.mensagem();
    }
    mesa.join();
    EXPECT_TRUE(aEsperou) << "a mesa A não encontrou a trava da mesa B";
    EXPECT_TRUE(erroB.isEmpty()) << erroB.toStdString();
    EXPECT_TRUE(recusa.startsWith(QStringLiteral("A nota 321 de 10/03/2024 já está lançada (cliente 2 - BANANA")))
        << recusa.toStdString();
    EXPECT_EQ(committed(QStringLiteral("select count(*) from O_SERVICO where NOTA = 321")).toInt(), 1);
}

// Two desks on the office server: while one holds the invoice, the other's
// save of it fails whole and writes nothing.
TEST_F(GravacaoServico, DuasMesasNaMesmaNota)
{
    if (!compartilha())
        GTEST_SKIP() << "sem servidor Firebird";
    NotaServico n = nova(QStringLiteral("180"), QDate(2024, 3, 10), 200.0);
    const int id = gravaNota(*dm, n, {});
    NotaServico e = carregaNota(*dm, id);
    e.campos.insert(QStringLiteral("OBS"), QStringLiteral("MESA A"));
    e.adicionaItem(QStringLiteral("P02"), QStringLiteral("UN"), 1, 5.0);
    {
        auto mesaB = otherDesk();
        Query q(mesaB->database.get(), mesaB->transaction.get());
        q.setSql(QStringLiteral("update O_SERVICO set OBS = 'MESA B' where ID_SERVICO = %1").arg(id));
        q.exec(); // not committed: desk B holds the row
        EXPECT_THROW(gravaNota(*dm, e, {}), DbError);
        EXPECT_EQ(conta(QStringLiteral("select count(*) from O_SERVICO_ITEM where ID_SERVICO = :p0"), {id}), 1);
        mesaB->transaction->commit();
    }
    // Desk B's change came after what desk A read: A is told, not overwriting.
    EXPECT_THROW(gravaNota(*dm, e, {}), RecusaServico);
    EXPECT_EQ(committed(QStringLiteral("select OBS from O_SERVICO where ID_SERVICO = %1").arg(id)).toString(),
              QStringLiteral("MESA B"));
}

// The instalments are the invoice's too: a desk that saves an edit leaving
// them as it read them does not write its copy back over the ones another
// desk saved meanwhile; a desk that changed them as well is refused.
TEST_F(GravacaoServico, ParcelasQueOutraMesaMudouNaoSaoSobrescritas)
{
    if (!compartilha())
        GTEST_SKIP() << "sem servidor Firebird";
    const QDate emissao(2024, 3, 10);
    const struct
    {
        const char *caso;
        std::function<void(NotaServico &)> muda;
        bool recusada;
    } casos[] = {
        {"só a observação", [](NotaServico &e) { e.campos.insert(QStringLiteral("OBS"), QStringLiteral("MESA A")); },
         false},
        {"parcelas refeitas",
         [&](NotaServico &e) { e.parcelas = parcelas(QStringLiteral("190"), 90.0, 2, 0, 30, emissao); }, true},
        {"à vista", [](NotaServico &e) { e.aPrazo = false; }, true},
    };
    int numero = 190; // one invoice per case: the same number twice is refused
    for (const auto &c : casos) {
        const QString nota = QString::number(numero++);
        NotaServico n = nova(nota, emissao, 90.0);
        n.aPrazo = true;
        n.parcelas = parcelas(nota, 90.0, 3, 0, 30, emissao);
        const int id = gravaNota(*dm, n, {});
        NotaServico e = carregaNota(*dm, id);
        execElsewhere(QStringLiteral("update O_SERVICO_FATU set DATAV = '2024-06-28' where ID_SERVICO = %1").arg(id));
        c.muda(e);
        if (c.recusada) {
            try {
                gravaNota(*dm, e, {});
                ADD_FAILURE() << c.caso << ": gravou por cima da outra mesa";
            } catch (const RecusaServico &r) {
                EXPECT_EQ(r.mensagem(), MsgNotaAlterada) << c.caso;
            }
        } else {
            EXPECT_NO_THROW(gravaNota(*dm, e, {})) << c.caso;
        }
        const QString sql = QStringLiteral("select count(*) from O_SERVICO_FATU where ID_SERVICO = %1 and DATAV = "
                                           "'2024-06-28'")
                                .arg(id);
        EXPECT_EQ(committed(sql).toInt(), 3) << c.caso;
        EXPECT_EQ(committed(QStringLiteral("select count(*) from O_SERVICO_FATU where ID_SERVICO = %1").arg(id)).toInt(),
                  3)
            << c.caso;
    }
}

// Two desks opening the form of a company that has no service series yet
// make it once: the desk that comes second waits for the other's and takes it.
TEST_F(GravacaoServico, DuasMesasFazemASerieDeServicoUmaVez)
{
    if (!compartilha())
        GTEST_SKIP() << "sem servidor Firebird";
    auto mesaB = otherDesk();
    Query trava(mesaB->database.get(), mesaB->transaction.get());
    trava.setSql(QStringLiteral("select COD_EMP from O_EMPRESA where COD_EMP = 7 with lock"));
    trava.open();
    trava.close();
    Query serie(mesaB->database.get(), mesaB->transaction.get());
    serie.setSql(QStringLiteral("insert into F_AIDF (COD_AIDF, COD_EMP, ESPECIE, SERIE, COD_MODELO, DESCRICAO) "
                                "values (50, 7, 'NFS', 'B1', '04', 'DA MESA B')"));
    serie.exec();
    // B commits once this desk has met its lock.
    kx::test::LockMeetings encontros;
    bool esperou = false;
    std::thread confirma([&] {
        esperou = encontros.waitFor();
        mesaB->transaction->commit();
    });
    garanteSerieServico(*dm);
    confirma.join();
    EXPECT_TRUE(esperou) << "esta mesa não encontrou a trava da mesa B";
    EXPECT_EQ(conta(QStringLiteral("select count(*) from F_AIDF where COD_EMP = 7 and ESPECIE = 'NFS' "
                                   "and SERIE = 'B1'")),
              1);
    ASSERT_TRUE(dm->FS_Aidf->hasCurrentRow());
    EXPECT_EQ(dm->FS_Aidf->value(QStringLiteral("COD_AIDF")).toInt(), 50);

    // Without one, this desk makes it.
    execElsewhere(QStringLiteral("delete from F_AIDF"));
    garanteSerieServico(*dm);
    EXPECT_EQ(committed(QStringLiteral("select DESCRICAO from F_AIDF where COD_EMP = 7 and ESPECIE = 'NFS' "
                                       "and SERIE = 'B1' and COD_MODELO = '04'"))
                  .toString(),
              QStringLiteral("NOTA FISCAL DE PRESTAÇÃO DE SERVIÇOS"));
}

} // namespace

namespace {

// Every annex fits its column, "Ax III" the longest.
TEST_F(GravacaoServico, TodosOsAnexosGravam)
{
    for (int i = 0; i < 5; ++i) {
        NotaServico n = nova(QString::number(600 + i), QDate(2024, 3, 10), 10.0);
        n.campos.insert(QStringLiteral("COD_IRA"), codigoAnexo(i));
        EXPECT_NO_THROW(gravaNota(*dm, n, {})) << codigoAnexo(i).toStdString();
    }
    EXPECT_EQ(conta(QStringLiteral("select count(distinct COD_IRA) from O_SERVICO")), 5);
}

} // namespace
