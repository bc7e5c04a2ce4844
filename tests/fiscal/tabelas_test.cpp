#include "fiscal/FiscalTabelas.h"
#include "tests/fiscal/fiscal_fixture.h"
#include "tests/support/FirebirdServer.h"

#include <QFile>

using namespace kx::fiscal;

namespace {

class Tabelas : public FiscalTest
{
protected:
    void catalogo(int cod, const char *especie, const char *serie, const char *descricao, const char *modelo)
    {
        exec(QStringLiteral("insert into T_AIDF (COD_AIDF, ESPECIE, SERIE, DESCRICAO, COD_MODELO, TIPO_REGISTRO) "
                            "values (:p0, :p1, :p2, :p3, :p4, '50')"),
             {cod, QString::fromLatin1(especie), QString::fromLatin1(serie), QString::fromUtf8(descricao),
              QString::fromLatin1(modelo)});
    }
    int conta(const QString &sql, const QVariantList &valores = {}) { return scalar(sql, valores).toInt(); }
};

TEST_F(Tabelas, CatalogoGanhaNfeEDactUmaVez)
{
    catalogo(1, "NF", "1", "NOTA FISCAL MODELO 1", "01");
    for (int vez = 0; vez < 2; ++vez) {
        garanteEspeciesCatalogo();
        onlyCommitted();
        EXPECT_EQ(conta("select count(*) from T_AIDF"), 3) << vez;
        EXPECT_EQ(conta("select count(*) from T_AIDF where ESPECIE = 'NFE' and SERIE = '1' and COD_MODELO = '55' "
                        "and TIPO_REGISTRO = '50' and DESCRICAO = 'DANFE - Documento auxiliar da NFe'"), 1);
        EXPECT_EQ(conta("select count(*) from T_AIDF where ESPECIE = 'DACT' and SERIE = '01' and COD_MODELO = '57' "
                        "and TIPO_REGISTRO = '70' and DESCRICAO = 'Documento Auxiliar do Conhecimento de Transp'"), 1);
    }
    // Numbered after the greatest code.
    EXPECT_EQ(conta("select min(COD_AIDF) from T_AIDF where ESPECIE in ('NFE', 'DACT')"), 2);
    EXPECT_EQ(conta("select max(COD_AIDF) from T_AIDF"), 3);
    // A kind kept with blanks around counts as present.
    exec("delete from T_AIDF where ESPECIE = 'DACT'");
    exec("update T_AIDF set ESPECIE = ' NFE' where ESPECIE = 'NFE'");
    garanteEspeciesCatalogo();
    onlyCommitted();
    EXPECT_EQ(conta("select count(*) from T_AIDF where trim(ESPECIE) = 'NFE'"), 1);
    EXPECT_EQ(conta("select count(*) from T_AIDF where ESPECIE = 'DACT'"), 1);
}

TEST_F(Tabelas, SeriesPadraoDaEmpresaSemSerie)
{
    catalogo(1, "NF", "1", "NOTA FISCAL MODELO 1", "01");
    catalogo(2, "NF", "2", "NOTA FISCAL MODELO 2", "02");
    catalogo(3, "NF", "D", "NOTA FISCAL SERIE D", "02");
    catalogo(4, "NFE", "1", "DANFE", "55");
    catalogo(5, "NF", "3", "OUTRA", "01");
    garanteEspeciesCatalogo();
    garanteSeriesEmpresa();
    EXPECT_EQ(coluna(dm->FS_Aidf, "COD_AIDF"), QStringList({"1", "2", "3"}));
    soOConfirmado();
    EXPECT_EQ(conta("select count(*) from F_AIDF where COD_EMP = :p0", {Company}), 3);
    for (const char *serie : {"1", "2", "D"})
        EXPECT_EQ(conta("select count(*) from F_AIDF f join T_AIDF t on t.ESPECIE = f.ESPECIE and t.SERIE = f.SERIE "
                        "and t.DESCRICAO = f.DESCRICAO and t.COD_MODELO = f.COD_MODELO "
                        "where f.COD_EMP = :p0 and f.ESPECIE = 'NF' and f.SERIE = :p1 and f.SUB_SERIE is null "
                        "and f.COD_USUARIO = :p2", {Company, QString::fromLatin1(serie), User}), 1) << serie;
    // The second showing adds nothing.
    garanteSeriesEmpresa();
    soOConfirmado();
    EXPECT_EQ(conta("select count(*) from F_AIDF where COD_EMP = :p0", {Company}), 3);
    // Another company that has any series, even without NF 1, receives none.
    exec("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL) values (8, 'OUTRA')");
    exec("insert into F_AIDF (COD_AIDF, COD_EMP, ESPECIE, SERIE) values (1, 8, 'NFE', '1')");
    dm->OS_Empresas->close();
    dm->OS_Empresas->open();
    ASSERT_TRUE(dm->OS_Empresas->locate("COD_EMP", 8));
    garanteSeriesEmpresa();
    EXPECT_EQ(itensSeries(), QStringList({"NFE 1   01"}));
    onlyCommitted();
    EXPECT_EQ(conta("select count(*) from F_AIDF where COD_EMP = 8"), 1);
}

TEST_F(Tabelas, SituacoesCanceladasERClasse)
{
    exec("insert into T_SITR (COD_SITR, DESCRICAO, OP) values ('CANC', 'CANCELADA', 'OU')");
    exec("insert into T_SITR (COD_SITR, DESCRICAO, OP, CFED) values ('CAN', 'CANCELADA 2', 'OU', '1.102')");
    exec("insert into T_SITR (COD_SITR, DESCRICAO, OP, CFED) values ('canx', 'CANCELADA 3', '', '  .  ')");
    exec("insert into T_SITR (COD_SITR, DESCRICAO, OP) values ('1700', 'TRIBUTADA 17', 'TR')");
    exec("insert into T_SITR (COD_SITR, DESCRICAO) values ('FRET', 'FRETE')");
    const QStringList itens = ajustaSituacoes();
    onlyCommitted();
    EXPECT_EQ(itens, QStringList({"1700    |  TRIBUTADA 17", "CAN    |  CANCELADA 2", "CANC    |  CANCELADA",
                                  "FRET    |  FRETE", "canx    |  CANCELADA 3"}));
    const QString x949 = QStringLiteral("select CFED||CFEF||CFSD||CFSF||CIED||CIEF||CISD||CISF from T_SITR "
                                        "where COD_SITR = :p0");
    EXPECT_EQ(scalar(x949, {"CANC"}).toString(), QStringLiteral("1.9492.9495.9496.9491.9492.9495.9496.949"));
    EXPECT_EQ(scalar(x949, {"canx"}).toString(), QStringLiteral("1.9492.9495.9496.9491.9492.9495.9496.949"));
    // A cancelled situation with its CFED is left alone, the other columns too.
    EXPECT_EQ(scalar("select CFED from T_SITR where COD_SITR = 'CAN'").toString(), QStringLiteral("1.102"));
    EXPECT_TRUE(scalar("select CFEF from T_SITR where COD_SITR = 'CAN'").isNull());
    EXPECT_EQ(scalar("select OP from T_SITR where COD_SITR = 'FRET'").toString(), QStringLiteral("OU"));
    EXPECT_EQ(scalar("select OP from T_SITR where COD_SITR = 'canx'").toString(), QStringLiteral("OU"));
    EXPECT_EQ(scalar("select OP from T_SITR where COD_SITR = '1700'").toString(), QStringLiteral("TR"));
    // A second opening finds nothing left to give.
    EXPECT_EQ(ajustaSituacoes(), itens);
    onlyCommitted();
    EXPECT_EQ(scalar(x949, {"CANC"}).toString(), QStringLiteral("1.9492.9495.9496.9491.9492.9495.9496.949"));
    EXPECT_EQ(scalar("select CFED from T_SITR where COD_SITR = 'CAN'").toString(), QStringLiteral("1.102"));
    EXPECT_EQ(scalar("select count(*) from T_SITR where OP = 'OU'").toInt(), 4);
}

TEST_F(Tabelas, NaturezasPadrao)
{
    const QStringList porDescricao = {"Compra de ativo imobilizado", "Compra de material uso/consumo",
                                      "Compra para Comercialização", "Compra para Industrialização",
                                      "Venda de produtos adquiridos de terceiros", "Vendas de produtos de fabricação própria"};
    for (int vez = 0; vez < 2; ++vez) {
        garanteNaturezas();
        EXPECT_EQ(coluna(dm->FS_Natu, "DESCRICAO"), porDescricao) << vez;
        soOConfirmado();
        EXPECT_EQ(conta("select count(*) from F_NATU where COD_EMP = :p0", {Company}), 6) << vez;
    }
    // Numbered 1 to 6 in the order of the list, with the trailing blank kept.
    EXPECT_EQ(scalar("select CFOP from F_NATU where COD_EMP = :p0 and COD_NATU = 1", {Company}).toString(),
              QStringLiteral("1.101,2.101"));
    EXPECT_EQ(scalar("select DESCRICAO from F_NATU where COD_EMP = :p0 and COD_NATU = 6", {Company}).toString(),
              QStringLiteral("Venda de produtos adquiridos de terceiros "));
    EXPECT_EQ(scalar("select CFOP from F_NATU where COD_EMP = :p0 and COD_NATU = 5", {Company}).toString(),
              QStringLiteral("5.101,6.101"));
    // Deleting all of them seeds them again.
    exec("delete from F_NATU where COD_EMP = :p0", {Company});
    garanteNaturezas();
    soOConfirmado();
    EXPECT_EQ(conta("select count(*) from F_NATU where COD_EMP = :p0", {Company}), 6);
}

// Two desks on the office server add a series of the same company at once:
// both draw the same greatest-plus-one, and the second takes the next code.
TEST_F(Tabelas, DuasMesasNumeramSeriesSemRepetir)
{
    if (!FirebirdServer::available())
        GTEST_SKIP() << "no Firebird server package";
    FirebirdServer server;
    QString path;
    ASSERT_TRUE(noServidor(server, path));
    auto a = mesa(server, path);
    auto b = mesa(server, path);
    a->FS_Aidf->open();
    b->FS_Aidf->open();
    a->FS_Aidf->append();
    b->FS_Aidf->append();
    EXPECT_EQ(a->FS_Aidf->value("COD_AIDF").toInt(), 1);
    EXPECT_EQ(b->FS_Aidf->value("COD_AIDF").toInt(), 1);
    a->FS_Aidf->setValue("ESPECIE", "NF");
    b->FS_Aidf->setValue("ESPECIE", "NFE");
    a->FS_Aidf->post();
    a->Tran_Main->commitRetaining();
    b->FS_Aidf->post();
    b->Tran_Main->commitRetaining();
    EXPECT_EQ(b->FS_Aidf->value("COD_AIDF").toInt(), 2);
    Query q(b->DB_Main, b->Tran_Main);
    q.setSql(QStringLiteral("select list(COD_AIDF || ESPECIE, ',') from (select * from F_AIDF where COD_EMP = 7 "
                            "order by COD_AIDF)"));
    q.open();
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("1NF,2NFE"));
}

// Two desks open the same company without natures or series at the same
// instant: while the first is writing its defaults (the company held, its
// rows not yet committed) the second writes none, and once the first has
// committed the second finds them and adds nothing.
TEST_F(Tabelas, DuasMesasNaMesmaEmpresaVaziaSemeiamUmaVez)
{
    if (!FirebirdServer::available())
        GTEST_SKIP() << "no Firebird server package";
    catalogo(1, "NF", "1", "NOTA FISCAL MODELO 1", "01");
    catalogo(2, "NF", "2", "NOTA FISCAL MODELO 2", "02");
    catalogo(3, "NF", "D", "NOTA FISCAL SERIE D", "02");
    FirebirdServer server;
    QString path;
    ASSERT_TRUE(noServidor(server, path));
    auto a = mesa(server, path);
    auto b = mesa(server, path);
    TDM *const antes = DM;
    struct Caso
    {
        const char *tabela;
        std::function<void()> garante;
        Dataset *TDM::*dataset;
        const char *meiaEscrita; // what the first desk has written, uncommitted
        int linhas;
    };
    const Caso casos[] = {
        {"F_NATU", garanteNaturezas, &TDM::FS_Natu,
         "insert into F_NATU (COD_NATU, COD_EMP, DESCRICAO, CFOP) select r, 7, 'N' || r, '1.101' from "
         "(select 1 r from RDB$DATABASE union all select 2 from RDB$DATABASE union all select 3 from RDB$DATABASE "
         "union all select 4 from RDB$DATABASE union all select 5 from RDB$DATABASE union all select 6 from "
         "RDB$DATABASE)",
         6},
        {"F_AIDF", garanteSeriesEmpresa, &TDM::FS_Aidf,
         "insert into F_AIDF (COD_AIDF, COD_EMP, ESPECIE, SERIE) select COD_AIDF, 7, ESPECIE, SERIE from T_AIDF",
         3},
    };
    for (TDM *m : {a.get(), b.get()}) {
        m->TS_Aidf->setSelectSql(QStringLiteral("SELECT * FROM T_Aidf\nORDER BY especie,serie"));
        m->TS_Aidf->open();
    }
    auto conta = [](TDM &m, const QString &sql) {
        Query q(m.DB_Main, m.Tran_Main);
        q.setSql(sql);
        q.open();
        return q.value(0).toInt();
    };
    for (const Caso &c : casos) {
        const QString tabela = QString::fromLatin1(c.tabela);
        // Desk A half-way through its defaults.
        Query trava(a->DB_Main, a->Tran_Main);
        trava.setSql(QStringLiteral("select COD_EMP from O_EMPRESA where COD_EMP = 7 with lock"));
        trava.open();
        trava.close();
        Query escreve(a->DB_Main, a->Tran_Main);
        escreve.setSql(QString::fromLatin1(c.meiaEscrita));
        escreve.exec();
        DM = b.get();
        EXPECT_NO_THROW(c.garante()) << c.tabela;
        EXPECT_TRUE((b.get()->*c.dataset)->isEmpty()) << c.tabela;
        a->Tran_Main->commitRetaining();
        // B opens again and finds A's rows; A opening again adds nothing either.
        for (TDM *m : {b.get(), a.get()}) {
            DM = m;
            c.garante();
            EXPECT_EQ((m->*c.dataset)->recordCount(), c.linhas) << c.tabela;
        }
        EXPECT_EQ(conta(*b, QStringLiteral("select count(*) from %1 where COD_EMP = 7").arg(tabela)), c.linhas)
            << c.tabela;
    }
    DM = antes;
}

} // namespace
