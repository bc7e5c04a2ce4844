#include "fiscal/DocumentoFiscal.h"
#include "fiscal/RegrasLancamento.h"
#include "tests/fiscal/fiscal_fixture.h"

using namespace kx::fiscal;

namespace {

class Documento : public FiscalTest
{
protected:
    // The entry's item and asset, besides the line and instalment of documento().
    void itemEBem(int idEntrada)
    {
        exec("insert into F_ENTRADA_PRODUTOS (COD_EMP, ID, ID_ENTRADA, ITEM, COD_PRODUTO, QTD, VALOR) "
             "values (7, gen_id(GEN_F_ENTRADA_PRODUTOS, 1), :p0, 1, 'P1', 1, 10)",
             {idEntrada});
        exec("insert into F_ENTRADA_BEM (COD_EMP, ID, ID_ENTRADA, ORDEM, COD_BEM) "
             "values (7, gen_id(GEN_F_ENTRADA_BEM, 1), :p0, 1, '01/03-0001')",
             {idEntrada});
    }

    int filhosDaEntrada(int id)
    {
        int n = 0;
        for (const char *t : {"F_ENTRADA_SITR", "F_ENTRADA_DUPL", "F_ENTRADA_PRODUTOS", "F_ENTRADA_BEM"})
            n += scalar(QStringLiteral("select count(*) from %1 where ID_ENTRADA = :p0").arg(QLatin1String(t)), {id})
                     .toInt();
        return n;
    }

    static void abreLista(Dataset *ds, const QString &tabela, const QString &data, const QDate &de, const QDate &ate)
    {
        kx::data::reabre(ds, {QStringLiteral("select * from %1 where cod_emp = :emp and %2 >= :de and %2 <= :ate "
                                             "order by %2, nnf")
                                  .arg(tabela, data),
                              {{QStringLiteral("emp"), Company},
                               {QStringLiteral("de"), QDateTime(de, QTime(0, 0))},
                               {QStringLiteral("ate"), QDateTime(ate, QTime(0, 0))}}});
    }

    // Desks A and B on a private office server holding the test's database.
    bool duasMesas(FirebirdServer &server, std::unique_ptr<TDM> &a, std::unique_ptr<TDM> &b)
    {
        QString path;
        if (!noServidor(server, path))
            return false;
        a = mesa(server, path);
        b = mesa(server, path);
        return true;
    }

    // A statement run at a desk, left pending in its transaction.
    static void executa(TDM &m, const QString &sql, const QVariantList &valores)
    {
        Query q(m.DB_Main, m.Tran_Main);
        q.setSql(sql);
        for (int i = 0; i < valores.size(); ++i)
            q.setParam(QStringLiteral("p%1").arg(i), valores[i]);
        q.exec();
    }

    // The first column of the first row, as a desk sees it.
    static QVariant valor(TDM &m, const QString &sql, const QVariantList &valores)
    {
        Query q(m.DB_Main, m.Tran_Main);
        q.setSql(sql);
        for (int i = 0; i < valores.size(); ++i)
            q.setParam(QStringLiteral("p%1").arg(i), valores[i]);
        q.open();
        return q.eof() ? QVariant() : q.value(0);
    }

    static void abreFilhos(Dataset *ds, const QString &tabela, const QString &chave, const QVariant &id)
    {
        kx::data::reabre(ds, {QStringLiteral("select * from %1 where cod_emp = :emp and %2 = :id").arg(tabela, chave),
                              {{QStringLiteral("emp"), Company}, {QStringLiteral("id"), id}}});
    }
};

TEST_F(Documento, ExcluirLevaLinhasParcelasItensEBens)
{
    const int a = documento(true, QDate(2024, 3, 1), "100", 100.0);
    const int b = documento(true, QDate(2024, 3, 2), "101", 50.0);
    itemEBem(a);
    itemEBem(b);
    ASSERT_EQ(filhosDaEntrada(a), 4);
    const int s = documento(false, QDate(2024, 3, 2), "500", 50.0);
    exec("insert into F_SAIDA_FATU (COD_EMP, ID, ID_SAIDA, DUP, VALOR) values (7, gen_id(GEN_F_SAIDA_FATU, 1), :p0, "
         "'500-1', 50)",
         {s});

    abreLista(dm->FS_Entrada, "F_ENTRADA", "DATAE", QDate(2024, 3, 1), QDate(2024, 3, 31));
    ASSERT_TRUE(dm->FS_Entrada->locate("ID_ENTRADA", a));
    excluiDocumento(*dm, Lado::Entrada, dm->FS_Entrada);
    abreLista(dm->FS_Saida, "F_SAIDA", "DATAS", QDate(2024, 3, 1), QDate(2024, 3, 31));
    ASSERT_TRUE(dm->FS_Saida->locate("ID_SAIDA", s));
    excluiDocumento(*dm, Lado::Saida, dm->FS_Saida);
    dm->Tran_Main->commitRetaining();
    onlyCommitted();
    EXPECT_EQ(scalar("select count(*) from F_ENTRADA where ID_ENTRADA = :p0", {a}).toInt(), 0);
    EXPECT_EQ(filhosDaEntrada(a), 0);
    EXPECT_EQ(filhosDaEntrada(b), 4);
    EXPECT_EQ(scalar("select count(*) from F_SAIDA_SITR where ID_SAIDA = :p0", {s}).toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from F_SAIDA_FATU where ID_SAIDA = :p0", {s}).toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from F_SAIDA where ID_SAIDA = :p0", {s}).toInt(), 0);
}

// The listed documents go with their children, and the deletion is committed.
TEST_F(Documento, ExclusaoEmMassaDoQueEstaListadoEConfirmada)
{
    const int marco1 = documento(true, QDate(2024, 3, 1), "100", 100.0);
    const int marco2 = documento(true, QDate(2024, 3, 31), "101", 101.0);
    const int abril = documento(true, QDate(2024, 4, 1), "102", 102.0);
    for (int id : {marco1, marco2, abril})
        itemEBem(id);
    abreLista(dm->FS_Entrada, "F_ENTRADA", "DATAE", QDate(2024, 3, 1), QDate(2024, 3, 31));
    EXPECT_EQ(excluiDocumentosListados(*dm, Lado::Entrada, dm->FS_Entrada), 2);
    EXPECT_TRUE(dm->FS_Entrada->isEmpty());
    onlyCommitted();
    for (int id : {marco1, marco2})
        EXPECT_EQ(filhosDaEntrada(id), 0);
    EXPECT_EQ(filhosDaEntrada(abril), 4);
    EXPECT_EQ(scalar("select list(NNF) from F_ENTRADA").toString(), QStringLiteral("102"));
}

// A new document undone takes everything it wrote, even what a commit in
// between (an asset saved) made permanent.
TEST_F(Documento, DesfazerUmNovoRemoveTudoMesmoDepoisDeUmCommit)
{
    const int outro = documento(true, QDate(2024, 3, 1), "100", 100.0);
    abreLista(dm->FS_Entrada, "F_ENTRADA", "DATAE", QDate(2024, 3, 1), QDate(2024, 3, 31));
    RegistroDocumento r(*dm, Lado::Entrada);
    r.inicia();
    EXPECT_FALSE(r.cabecalhoCriado());
    dm->FS_Entrada->append();
    const QVariant id = dm->FS_Entrada->value("ID_ENTRADA");
    ASSERT_FALSE(id.isNull());
    r.novo(id);
    dm->FS_Entrada->setValue("ENF", "NF");
    dm->FS_Entrada->setValue("SNF", "1");
    dm->FS_Entrada->setValue("NNF", "200");
    dm->FS_Entrada->setValue("DATAE", QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    dm->FS_Entrada->post();
    abreFilhos(dm->FS_Entrada_Sitr, "F_ENTRADA_SITR", "ID_ENTRADA", id);
    abreFilhos(dm->FS_Entrada_Bem, "F_ENTRADA_BEM", "ID_ENTRADA", id);
    dm->FS_Entrada_Sitr->append();
    dm->FS_Entrada_Sitr->setValue("ID_ENTRADA", id);
    dm->FS_Entrada_Sitr->setValue("CF", "1.102");
    dm->FS_Entrada_Sitr->setValue("VAP", 10.0);
    dm->FS_Entrada_Sitr->post();
    dm->FS_Entrada_Bem->append();
    dm->FS_Entrada_Bem->setValue("ID_ENTRADA", id);
    dm->FS_Entrada_Bem->post();
    dm->Tran_Main->commitRetaining();
    // A second line still pending when the recording is undone.
    dm->FS_Entrada_Sitr->append();
    dm->FS_Entrada_Sitr->setValue("ID_ENTRADA", id);

    r.desfaz();
    EXPECT_FALSE(r.cabecalhoCriado());
    EXPECT_EQ(dm->FS_Entrada_Sitr->state(), Dataset::State::Browse);
    onlyCommitted();
    EXPECT_EQ(scalar("select count(*) from F_ENTRADA where ID_ENTRADA = :p0", {id}).toInt(), 0);
    EXPECT_EQ(filhosDaEntrada(id.toInt()), 0);
    EXPECT_EQ(filhosDaEntrada(outro), 2);
}

// An edited document undone is as it was: header, lines with their ids,
// instalments; what the edit added is gone.
TEST_F(Documento, DesfazerUmaEdicaoRestauraODocumento)
{
    const int id = documento(true, QDate(2024, 3, 1), "100", 100.0);
    const QVariant linha = scalar("select ID from F_ENTRADA_SITR where ID_ENTRADA = :p0", {id});
    RegistroDocumento r(*dm, Lado::Entrada);
    r.inicia(id);
    EXPECT_TRUE(r.existente());
    // Posted by the page's fields, not committed.
    executa(*dm, "update F_ENTRADA set VALORC = 300, NNF = '999' where ID_ENTRADA = :p0", {id});
    executa(*dm, "delete from F_ENTRADA_SITR where ID_ENTRADA = :p0", {id});
    executa(*dm, "insert into F_ENTRADA_SITR (COD_EMP, ID, ID_ENTRADA, ST, CF, VAP) "
                 "values (7, gen_id(GEN_F_ENTRADA_SITR, 1), :p0, 'OU', '1.949', 300)",
            {id});
    executa(*dm, "update F_ENTRADA_DUPL set VALOR = 1 where ID_ENTRADA = :p0", {id});

    r.desfaz();
    onlyCommitted();
    EXPECT_DOUBLE_EQ(scalar("select VALORC from F_ENTRADA where ID_ENTRADA = :p0", {id}).toDouble(), 100.0);
    EXPECT_EQ(scalar("select NNF from F_ENTRADA where ID_ENTRADA = :p0", {id}).toString(), "100");
    EXPECT_EQ(scalar("select list(ID || ':' || ST || ':' || cast(VAP as integer)) from F_ENTRADA_SITR where ID_ENTRADA = :p0", {id})
                  .toString(),
              QStringLiteral("%1:1700:100").arg(linha.toInt()));
    EXPECT_DOUBLE_EQ(scalar("select VALOR from F_ENTRADA_DUPL where ID_ENTRADA = :p0", {id}).toDouble(), 100.0);
    EXPECT_EQ(scalar("select COD_USUARIO from F_ENTRADA_SITR where ID_ENTRADA = :p0", {id}),
              scalar("select COD_USUARIO from F_ENTRADA_SITR where ID = :p0", {linha}));
}

// Undoing an edit takes back only what this desk posted: what another desk
// saved meanwhile stays, and a document another desk deleted is not brought
// back.
TEST_F(Documento, DesfazerUmaEdicaoGuardaOQueOutraMesaGravou)
{
    if (!FirebirdServer::available())
        GTEST_SKIP() << "no Firebird server package";
    const int id = documento(true, QDate(2024, 3, 1), "100", 100.0);
    const int apagado = documento(true, QDate(2024, 3, 2), "101", 50.0);
    FirebirdServer server;
    std::unique_ptr<TDM> a, b;
    ASSERT_TRUE(duasMesas(server, a, b));

    RegistroDocumento r(*a, Lado::Entrada);
    r.inicia(id);
    executa(*a, "update F_ENTRADA_DUPL set VALOR = 1 where ID_ENTRADA = :p0", {id});
    executa(*a, "insert into F_ENTRADA_SITR (COD_EMP, ID, ID_ENTRADA, ST, CF, VAP) "
                "values (7, gen_id(GEN_F_ENTRADA_SITR, 1), :p0, 'OU', '1.949', 5)",
            {id});
    executa(*b, "update F_ENTRADA set OBS = 'CONFERIDA' where ID_ENTRADA = :p0", {id});
    executa(*b, "update F_ENTRADA_SITR set ICM = 17 where ID_ENTRADA = :p0", {id});
    b->Tran_Main->commitRetaining();
    r.desfaz();

    EXPECT_DOUBLE_EQ(valor(*b, "select VALOR from F_ENTRADA_DUPL where ID_ENTRADA = :p0", {id}).toDouble(), 100.0);
    EXPECT_EQ(valor(*b, "select count(*) from F_ENTRADA_SITR where ID_ENTRADA = :p0", {id}).toInt(), 1);
    EXPECT_EQ(valor(*b, "select OBS from F_ENTRADA where ID_ENTRADA = :p0", {id}).toString().trimmed(), "CONFERIDA");
    EXPECT_DOUBLE_EQ(valor(*b, "select ICM from F_ENTRADA_SITR where ID_ENTRADA = :p0", {id}).toDouble(), 17.0);

    r.inicia(apagado);
    abreLista(b->FS_Entrada, "F_ENTRADA", "DATAE", QDate(2024, 3, 1), QDate(2024, 3, 31));
    ASSERT_TRUE(b->FS_Entrada->locate("ID_ENTRADA", apagado));
    excluiDocumento(*b, Lado::Entrada, b->FS_Entrada);
    b->Tran_Main->commitRetaining();
    r.desfaz();
    EXPECT_EQ(valor(*b, "select count(*) from F_ENTRADA where ID_ENTRADA = :p0", {apagado}).toInt(), 0);
    EXPECT_EQ(valor(*b, "select count(*) from F_ENTRADA_SITR where ID_ENTRADA = :p0", {apagado}).toInt(), 0);
}

// A document is deleted whole or not at all: while another desk holds one
// of its instalments the deletion is refused, and this desk's next commit
// takes none of the lines it had deleted before the refusal.
TEST_F(Documento, ExclusaoRecusadaNaoDeixaMeioDocumento)
{
    if (!FirebirdServer::available())
        GTEST_SKIP() << "no Firebird server package";
    const int livre = documento(true, QDate(2024, 3, 1), "100", 100.0);
    const int preso = documento(true, QDate(2024, 3, 2), "101", 50.0);
    FirebirdServer server;
    std::unique_ptr<TDM> a, b;
    ASSERT_TRUE(duasMesas(server, a, b));
    const struct
    {
        const char *caso;
        std::function<void()> exclui;
    } casos[] = {
        {"um documento",
         [&] {
             abreLista(b->FS_Entrada, "F_ENTRADA", "DATAE", QDate(2024, 3, 1), QDate(2024, 3, 31));
             ASSERT_TRUE(b->FS_Entrada->locate("ID_ENTRADA", preso));
             excluiDocumento(*b, Lado::Entrada, b->FS_Entrada);
         }},
        {"os listados",
         [&] {
             abreLista(b->FS_Entrada, "F_ENTRADA", "DATAE", QDate(2024, 3, 1), QDate(2024, 3, 31));
             excluiDocumentosListados(*b, Lado::Entrada, b->FS_Entrada);
         }},
    };
    for (const auto &c : casos) {
        executa(*a, "update F_ENTRADA_DUPL set VALOR = 1 where ID_ENTRADA = :p0", {preso});
        EXPECT_THROW(c.exclui(), DbError) << c.caso;
        b->Tran_Main->commitRetaining();
        a->Tran_Main->rollbackRetaining();
        for (int doc : {livre, preso}) {
            EXPECT_EQ(valor(*a, "select count(*) from F_ENTRADA where ID_ENTRADA = :p0", {doc}).toInt(), 1) << c.caso;
            EXPECT_EQ(valor(*a, "select count(*) from F_ENTRADA_SITR where ID_ENTRADA = :p0", {doc}).toInt(), 1)
                << c.caso;
        }
    }
}

// Two desks add an asset at once: both draw number 1, the second to save
// takes 2 and its code follows; a desk drawing while the other has not yet
// committed is refused and gets the next number on its next try.
TEST_F(Documento, DuasMesasNaoRepetemONumeroDoBem)
{
    if (!FirebirdServer::available())
        GTEST_SKIP() << "no Firebird server package";
    const int id = documento(true, QDate(2024, 3, 5), "100", 100.0);
    FirebirdServer server;
    QString path;
    ASSERT_TRUE(noServidor(server, path));
    auto a = mesa(server, path);
    auto b = mesa(server, path);
    for (TDM *m : {a.get(), b.get()}) {
        abreFilhos(m->FS_Entrada_Bem, "F_ENTRADA_BEM", "ID_ENTRADA", id);
        m->FS_Entrada_Bem->append();
        EXPECT_EQ(m->FS_Entrada_Bem->value("ORDEM").toInt(), 1);
        m->FS_Entrada_Bem->setValue("COD_BEM", codigoBem("05", "03/2024", 1));
        m->FS_Entrada_Bem->setValue("ID_ENTRADA", id);
    }
    salvaBem(*a, a->FS_Entrada_Bem);
    salvaBem(*b, b->FS_Entrada_Bem);
    EXPECT_EQ(b->FS_Entrada_Bem->value("ORDEM").toInt(), 2);
    EXPECT_EQ(b->FS_Entrada_Bem->field("COD_BEM")->asString(), "05/03-0002");

    // Desk A is between drawing and committing.
    b->FS_Entrada_Bem->append();
    b->FS_Entrada_Bem->setValue("ID_ENTRADA", id);
    Query trava(a->DB_Main, a->Tran_Main);
    trava.setSql("update O_EMPRESA set COD_EMP = COD_EMP where COD_EMP = 7");
    trava.exec();
    EXPECT_THROW(salvaBem(*b, b->FS_Entrada_Bem), DbError);
    a->Tran_Main->commitRetaining();
    salvaBem(*b, b->FS_Entrada_Bem);
    EXPECT_EQ(b->FS_Entrada_Bem->value("ORDEM").toInt(), 3);

    Query q(a->DB_Main, a->Tran_Main);
    q.setSql("select list(ORDEM || '=' || COD_BEM, ',') from (select * from F_ENTRADA_BEM order by ORDEM)");
    q.open();
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("1=05/03-0001,2=05/03-0002,3=00003"));
}

TEST_F(Documento, VerificacaoCorrigeEAtualizaBases)
{
    // 100,00 in one line of 99,99: reported and corrected.
    const int e1 = documento(true, QDate(2024, 3, 1), "10", 100.0);
    exec("update F_ENTRADA_SITR set VAP = 99.99 where ID_ENTRADA = :p0", {e1});
    // 100,40 against 100,10: same whole units, not reported.
    const int e2 = documento(true, QDate(2024, 3, 2), "11", 100.40);
    exec("update F_ENTRADA_SITR set VAP = 100.10, ICM = 17.0170 where ID_ENTRADA = :p0", {e2});
    // Two lines short of the value: reported, not corrected.
    const int e3 = documento(true, QDate(2024, 3, 3), "12", 100.0);
    exec("update F_ENTRADA_SITR set VAP = 50 where ID_ENTRADA = :p0", {e3});
    exec("insert into F_ENTRADA_SITR (COD_EMP, ID, ID_ENTRADA, ST, CF, VAP) "
         "values (7, gen_id(GEN_F_ENTRADA_SITR, 1), :p0, 'OU', '1.949', 40)",
         {e3});
    // IPI on a company that pays none.
    const int e4 = documento(true, QDate(2024, 3, 4), "13", 20.0);
    exec("update F_ENTRADA set BCIPI = 20, ICIPI = 2 where ID_ENTRADA = :p0", {e4});
    // Exits: DEV 30 and TR 70 give a base of 70; one without such lines keeps its base.
    const int s1 = documento(false, QDate(2024, 3, 5), "500", 100.0);
    exec("update F_SAIDA_SITR set VAP = 70 where ID_SAIDA = :p0", {s1});
    exec("insert into F_SAIDA_SITR (COD_EMP, ID, ID_SAIDA, ST, CF, VAP) "
         "values (7, gen_id(GEN_F_SAIDA_SITR, 1), :p0, 'DEV', '5.202', 30)",
         {s1});
    const int s2 = documento(false, QDate(2024, 3, 6), "501", 100.0);
    exec("update F_SAIDA set BCIMP = 55 where ID_SAIDA = :p0", {s2});
    // Outside the list: untouched.
    const int fora = documento(true, QDate(2024, 4, 1), "14", 100.0);
    exec("update F_ENTRADA_SITR set VAP = 1 where ID_ENTRADA = :p0", {fora});

    abreLista(dm->FS_Entrada, "F_ENTRADA", "DATAE", QDate(2024, 3, 1), QDate(2024, 3, 31));
    abreLista(dm->FS_Saida, "F_SAIDA", "DATAS", QDate(2024, 3, 1), QDate(2024, 3, 31));
    const QStringList relatorio = verificaDocumentos(*dm, dm->FS_Entrada, dm->FS_Saida, false, false);
    EXPECT_EQ(relatorio, QStringList({"ENT CORRIGIDO 01/03/2024 NF   10 100     99     1",
                                      "ENT 03/03/2024 NF   12 100     90     10", "ZERADO IPI 04/03/2024 NF   13 20"}));
    onlyCommitted();
    EXPECT_DOUBLE_EQ(scalar("select VAP from F_ENTRADA_SITR where ID_ENTRADA = :p0", {e1}).toDouble(), 100.0);
    EXPECT_DOUBLE_EQ(scalar("select ICM from F_ENTRADA_SITR where ID_ENTRADA = :p0", {e2}).toDouble(), 17.02);
    EXPECT_DOUBLE_EQ(scalar("select sum(VAP) from F_ENTRADA_SITR where ID_ENTRADA = :p0", {e3}).toDouble(), 90.0);
    EXPECT_TRUE(scalar("select BCIPI from F_ENTRADA where ID_ENTRADA = :p0", {e4}).isNull());
    EXPECT_TRUE(scalar("select ICIPI from F_ENTRADA where ID_ENTRADA = :p0", {e4}).isNull());
    EXPECT_DOUBLE_EQ(scalar("select BCIMP from F_SAIDA where ID_SAIDA = :p0", {s1}).toDouble(), 70.0);
    EXPECT_DOUBLE_EQ(scalar("select BCIMP from F_SAIDA where ID_SAIDA = :p0", {s2}).toDouble(), 55.0);
    EXPECT_DOUBLE_EQ(scalar("select VAP from F_ENTRADA_SITR where ID_ENTRADA = :p0", {fora}).toDouble(), 1.0);
}

TEST_F(Documento, SimplesSoNasSaidasListadas)
{
    const int marco = documento(false, QDate(2024, 3, 5), "500", 100.0);
    const int abril = documento(false, QDate(2024, 4, 5), "501", 100.0);
    exec("update F_SAIDA set COD_IR = 'PC'");
    abreLista(dm->FS_Saida, "F_SAIDA", "DATAS", QDate(2024, 3, 1), QDate(2024, 3, 31));
    marcaSimples(*dm, dm->FS_Saida);
    onlyCommitted();
    EXPECT_EQ(scalar("select COD_IR from F_SAIDA where ID_SAIDA = :p0", {marco}).toString().trimmed(), "S");
    EXPECT_EQ(scalar("select COD_IR from F_SAIDA where ID_SAIDA = :p0", {abril}).toString().trimmed(), "PC");
}

} // namespace
