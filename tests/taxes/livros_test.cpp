#include "darf_fixture.h"

#include "platform/db/DbError.h"
#include "taxes/BasesNosLivros.h"
#include "taxes/ProtocoloDarf.h"

using kx::taxes::ProtocoloDarf;

namespace {

// The monthly bases of the DARF form taken back to the books: company 20,
// presumed profit, alone on its CNPJ root, March 2024.
class Livros : public DarfTest
{
protected:
    void SetUp() override
    {
        DarfTest::SetUp();
        empresa(20, QStringLiteral("COMERCIAL VINTE"), "P", "20.000.000", "0001");
        codigo("8109", "PIS", 25, "P");
        p = std::make_unique<ProtocoloDarf>(*dm);
    }

    void TearDown() override
    {
        p.reset();
        DarfTest::TearDown();
    }

    // Company cod with the code given, its bases read for cp.
    void le(ProtocoloDarf &d, int cod, const char *codDarf, const char *cp = "03/2024") { le(*dm, d, cod, codDarf, cp); }
    // The books alone: nothing kept below the minimum, no late payment.
    static void le(TDM &m, ProtocoloDarf &d, int cod, const char *codDarf, const char *cp = "03/2024")
    {
        d.setBlocos(std::make_unique<kx::taxes::BlocosNaoConstruidos>());
        d.Tag = 0;
        d.RadioGroup2 = kx::taxes::Nenhum;
        d.edtPesEmp = QString::number(cod);
        d.Pesquisa();
        ASSERT_EQ(codigos(d.IBQuery1), QList<int>{cod});
        d.cp = QLatin1String(cp);
        d.Atualiza();
        ASSERT_TRUE(m.TS_CRDarf->locate(QStringLiteral("COD_DARF"), QLatin1String(codDarf)));
    }

    // The company's placeholder exits: "COD_IR BCIMP VALORC" in date order.
    QStringList provisorias(const char *tabela = "F_SAIDA", int emp = 20)
    {
        const bool saida = QLatin1String(tabela) == QLatin1String("F_SAIDA");
        Query q(dm->DB_Main, dm->Tran_Main);
        q.setSql(saida ? QStringLiteral("select extract(day from DATAS) || '/' || extract(month from DATAS), COD_IR, "
                                        "BCIMP, VALORC, ENF || SNF, 0, 0 from F_SAIDA where COD_EMP = :emp and "
                                        "NNF = '9999' order by DATAS, ID_SAIDA")
                       : QStringLiteral("select extract(day from DATA) || '/' || extract(month from DATA), COD_IR, "
                                        "BCIMP, VALOR, 'NFD', VALORD, VALOR_IRA from O_SERVICO where COD_EMP = :emp "
                                        "and NOTA = 9999 order by DATA, ID_SERVICO"));
        q.setParam(QStringLiteral("emp"), emp);
        QStringList r;
        for (q.open(); !q.eof(); q.next()) {
            QString linha = QStringLiteral("%1 %2 %3 %4").arg(q.value(0).toString(), q.value(1).toString().trimmed())
                                .arg(q.value(2).toDouble(), 0, 'f', 2)
                                .arg(q.value(3).toDouble(), 0, 'f', 2);
            if (!saida)
                linha += QStringLiteral(" %1 %2").arg(q.value(5).toDouble(), 0, 'f', 2).arg(q.value(6).toDouble(), 0,
                                                                                            'f', 2);
            EXPECT_EQ(q.value(4).toString().remove(QLatin1Char(' ')), QStringLiteral("NFD"));
            r << linha;
        }
        return r;
    }

    // The record versions of the company's rows: unchanged when nothing was written.
    QString versoes()
    {
        return scalar(QStringLiteral("select coalesce(list(v), '') from (select ID_SAIDA || ':' || RDB$RECORD_VERSION "
                                     "as v from F_SAIDA where COD_EMP = 20 union all select ID_SERVICO || ':' || "
                                     "RDB$RECORD_VERSION from O_SERVICO where COD_EMP = 20)"))
            .toString();
    }

    void caixa(const char *nome, const char *texto) { p->setCaixa(QLatin1String(nome), QLatin1String(texto)); }
    QString caixa(const char *nome) const { return p->caixa(QLatin1String(nome)).trimmed(); }

    std::unique_ptr<ProtocoloDarf> p;
};

} // namespace

// Every box reads back as typed: one placeholder per distinct value; a box
// set to 0 leaves its placeholder with no base; the same calculation again
// writes nothing.
TEST_F(Livros, TheBooksReadBackEveryBoxAsTyped)
{
    le(*p, 20, "8109");
    caixa("vp03", "1.000,00");
    caixa("vl03", "1.200,00");
    caixa("sc02", "500,00");
    caixa("sp02", "500,00");
    caixa("sr02", "15,00");
    caixa("sa02", "46,50");
    p->Calcula();
    EXPECT_EQ(provisorias(), (QStringList{"31/3 P 1000.00 0.00", "31/3 L 1200.00 1200.00"}));
    EXPECT_EQ(provisorias("O_SERVICO"), (QStringList{"29/2 CP 500.00 500.00 15.00 46.50"}));
    EXPECT_EQ(p->valor(QStringLiteral("edtDepo")), 10'0000); // PIS at 1 % of 1.000,00

    p->Atualiza();
    EXPECT_EQ(caixa("vp03"), QStringLiteral("1.000,00"));
    EXPECT_EQ(caixa("vl03"), QStringLiteral("1.200,00"));
    for (const char *n : {"vs03", "vc03", "vi03", "vs02", "vp01"})
        EXPECT_EQ(caixa(n), QStringLiteral("0,00")) << n;
    EXPECT_EQ(caixa("sc02"), QStringLiteral("500,00"));
    EXPECT_EQ(caixa("sp02"), QStringLiteral("500,00"));
    EXPECT_EQ(caixa("sr02"), QStringLiteral("15,00"));
    EXPECT_EQ(caixa("sa02"), QStringLiteral("46,50"));
    EXPECT_DOUBLE_EQ(p->VendasMes, 1200);

    // Without reading the books again.
    caixa("vl03", "0,00");
    caixa("sr02", "0,00");
    p->Calcula();
    EXPECT_EQ(provisorias(), (QStringList{"31/3 P 1000.00 1000.00", "31/3 L 0.00 0.00"}));
    EXPECT_EQ(provisorias("O_SERVICO"), (QStringList{"29/2 CP 500.00 500.00 0.00 46.50"}));
    p->Atualiza();
    EXPECT_EQ(caixa("vp03"), QStringLiteral("1.000,00"));
    EXPECT_EQ(caixa("vl03"), QStringLiteral("0,00"));
    EXPECT_EQ(caixa("sr02"), QStringLiteral("0,00"));

    // Values joined and split again reuse the placeholders.
    caixa("vl03", "1.000,00");
    p->Calcula();
    EXPECT_EQ(provisorias(), (QStringList{"31/3 PL 1000.00 1000.00", "31/3 L 0.00 0.00"}));
    caixa("vl03", "700,00");
    caixa("vi03", "700,00");
    p->Calcula();
    EXPECT_EQ(provisorias(), (QStringList{"31/3 P 1000.00 0.00", "31/3 LI 700.00 700.00"}));

    const QString antes = versoes();
    p->Calcula();
    p->Atualiza();
    p->Calcula();
    EXPECT_EQ(versoes(), antes);
    // A service caller reading and computing again leaves the books alone.
    ProtocoloDarf servico(*dm);
    le(servico, 20, "8109");
    servico.Tag = 1;
    servico.Calcula();
    EXPECT_EQ(versoes(), antes);
}

// Months the DARF does not write: those of a group of head office and
// branches, those with a real document, services of a year with Simples
// services, months with no positive box.
TEST_F(Livros, MonthsTheBooksKeepAreNotWritten)
{
    empresa(30, QStringLiteral("MATRIZ TRINTA"), "P", "30.000.000", "0001");
    empresa(31, QStringLiteral("FILIAL TRINTA"), "P", "30.000.000", "0002");
    dialogos.answer(kx::ui::Button::Ok);
    le(*p, 30, "8109");
    caixa("vp03", "1.000,00");
    caixa("sp03", "1.000,00");
    p->Calcula();
    EXPECT_EQ(provisorias("F_SAIDA", 30), QStringList());
    EXPECT_EQ(provisorias("O_SERVICO", 30), QStringList());

    saida(20, dia(10, 3, 2024), "NF", 100, "P", 100);
    le(*p, 20, "8109");
    EXPECT_EQ(caixa("vp03"), QStringLiteral("100,00"));
    caixa("vp03", "500,00");
    p->Calcula();
    EXPECT_EQ(provisorias(), QStringList());
    EXPECT_EQ(p->valor(QStringLiteral("edtDepo")), 5'0000); // the boxes, not the books, are taxed

    // Simples services in the month of the last exit: no service placeholder.
    servico(20, dia(5, 3, 2024), QVariant(), 300, "S", 300);
    le(*p, 20, "8109");
    ASSERT_EQ(p->TemServico, QStringLiteral("S"));
    caixa("sp01", "800,00");
    p->Calcula();
    EXPECT_EQ(provisorias("O_SERVICO"), QStringList());
}

// Regime R deducts the competence month's purchases, whatever later months
// hold.
TEST_F(Livros, RealProfitDeductsTheCompetenceMonthsPurchases)
{
    codigo("6912", "PIS NAO CUMULATIVO", 25, "R");
    auto entrada = [&](const QDate &d, double valor) {
        exec(QStringLiteral("insert into F_ENTRADA (ID_ENTRADA, COD_EMP, ENF, SNF, NNF, DATAE, VALORC) values "
                            "(gen_id(GEN_F_ENTRADA, 1), 12, 'NF', '1', '1', :p0, :p1)"),
             {d.startOfDay(), valor});
    };
    entrada(QDate(2024, 3, 10), 4000);
    entrada(QDate(2024, 3, 31), 6000);
    entrada(QDate(2024, 12, 5), 20000);
    entrada(QDate(2024, 2, 29), 50000);
    le(*p, 12, "6912");
    for (int mes = 1; mes <= 12; ++mes)
        p->setCaixa(kx::taxes::nomeCaixa(kx::taxes::VendasPis, mes), QStringLiteral("100.000,00"));
    p->Calcula();
    EXPECT_EQ(p->valor(QStringLiteral("edtCompras")), 10000'0000LL);
    EXPECT_EQ(p->valor(QStringLiteral("edtDed_Real")), 100'0000); // 1 % of 10.000,00
    EXPECT_EQ(p->valor(QStringLiteral("edtDepo")), 900'0000);
    EXPECT_EQ(p->valor(QStringLiteral("edtTotal")), 900'0000);
}

// The twelve months are one unit: a post that fails leaves none of them.
TEST_F(Livros, AFailedPostLeavesNoPlaceholderBehind)
{
    exec(QStringLiteral("create exception KX_TESTE_JUNHO 'junho recusado'"));
    exec(QStringLiteral("create trigger KX_TESTE_JUNHO for F_SAIDA before insert as begin "
                        "if (extract(month from new.DATAS) = 6) then exception KX_TESTE_JUNHO; end"));
    le(*p, 20, "8109", "12/2024");
    for (int mes = 1; mes <= 12; ++mes)
        p->setCaixa(kx::taxes::nomeCaixa(kx::taxes::VendasPis, mes), QStringLiteral("10,00"));
    p->setCaixa(QStringLiteral("sp01"), QStringLiteral("10,00"));
    EXPECT_THROW(p->Calcula(), DbError);
    EXPECT_EQ(provisorias(), QStringList());
    EXPECT_EQ(provisorias("O_SERVICO"), QStringList());
    onlyCommitted();
    EXPECT_EQ(provisorias(), QStringList());
    exec(QStringLiteral("drop trigger KX_TESTE_JUNHO"));
    openOn(dm->OS_Empresas, QStringLiteral("COD_EMP"), Company);
    openOn(dm->OS_Usuario, QStringLiteral("COD_USUARIO"), User);
    dm->OS_Variavel->open();
    le(*p, 20, "8109", "12/2024");
    for (int mes = 1; mes <= 12; ++mes)
        p->setCaixa(kx::taxes::nomeCaixa(kx::taxes::VendasPis, mes), QStringLiteral("10,00"));
    p->Calcula();
    EXPECT_EQ(provisorias().size(), 12);
}

// Two desks on the office server: a desk writing the bases holds the
// company until it commits; the other waits, then finds the placeholders
// written and updates them in place; a month both desks changed is refused,
// and nothing of that calculation is written.
TEST_F(Livros, TwoDesksNeverDuplicateNorOverwriteEachOthersBases)
{
    if (!FirebirdServer::available())
        GTEST_SKIP() << "no Firebird server package";
    FirebirdServer server;
    ASSERT_TRUE(server.start()) << server.errorString().toStdString();
    exec(QStringLiteral("insert into F_SAIDA (ID_SAIDA, COD_EMP, ENF, SNF, NNF, DATAS, BCIMP, COD_IR, VALORC) values "
                        "(gen_id(GEN_F_SAIDA, 1), 20, 'NF', 'D', '9999', '2024-03-31', 500, 'P', 500)"));
    const QString path = server.dataDir() + QStringLiteral("/kordex.gdb");
    p.reset();
    dm.reset();
    ASSERT_TRUE(QFile::copy(db.path(), path));
    auto a = deskModule(server, path);
    auto b = deskModule(server, path);
    a->OS_Variavel->open();
    b->OS_Variavel->open();
    ProtocoloDarf da(*a), db_(*b);
    da.livros().tentativas = 1;
    db_.livros().tentativas = 1;
    le(*a, da, 20, "8109");
    le(*b, db_, 20, "8109");
    ASSERT_EQ(da.caixa(QStringLiteral("vp03")).trimmed(), QStringLiteral("500,00"));

    auto lista = [&](TDM &m) {
        Query q(m.DB_Main, m.Tran_Main);
        q.setSql(QStringLiteral("select coalesce(list(trim(COD_IR) || '=' || cast(BCIMP as integer), ','), '') from "
                                "(select * from F_SAIDA where COD_EMP = 20 and NNF = '9999' order by ID_SAIDA)"));
        q.open();
        return q.value(0).toString();
    };

    // Desk A is in the middle of writing: B is refused and writes nothing.
    Query trava(a->DB_Main, a->Tran_Main);
    trava.setSql(QStringLiteral("select COD_EMP from O_EMPRESA where COD_EMP = 20 with lock"));
    trava.open();
    trava.close();
    db_.setCaixa(QStringLiteral("vp03"), QStringLiteral("1.000,00"));
    try {
        db_.Calcula();
        ADD_FAILURE() << "desk B wrote while A held the company";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.isLockConflict()) << e.message().toStdString();
    }
    a->Tran_Main->commitRetaining();
    EXPECT_EQ(lista(*a), QStringLiteral("P=500"));

    // Once A let go, B writes; A, whose March boxes still show what it read,
    // leaves B's March alone while writing its April.
    db_.Calcula();
    EXPECT_EQ(lista(*a), QStringLiteral("P=1000"));
    da.setCaixa(QStringLiteral("vc04"), QStringLiteral("300,00"));
    da.Calcula();
    EXPECT_EQ(lista(*b), QStringLiteral("P=1000,C=300"));

    // Both change March: the second to write is refused and nothing of its
    // calculation is written; after reading again it may write.
    db_.setCaixa(QStringLiteral("vp03"), QStringLiteral("2.000,00"));
    da.setCaixa(QStringLiteral("vp03"), QStringLiteral("3.000,00"));
    da.setCaixa(QStringLiteral("vc05"), QStringLiteral("50,00"));
    db_.Calcula();
    EXPECT_THROW(da.Calcula(), RecordConflict);
    EXPECT_EQ(lista(*b), QStringLiteral("P=2000,C=300"));
    le(*a, da, 20, "8109");
    EXPECT_EQ(da.caixa(QStringLiteral("vp03")).trimmed(), QStringLiteral("2.000,00"));
    da.setCaixa(QStringLiteral("vp03"), QStringLiteral("3.000,00"));
    da.Calcula();
    EXPECT_EQ(lista(*b), QStringLiteral("P=3000,C=300"));
}

// Without a reading of the bases for the competence computed, the books are
// brought to the boxes wherever they differ, and left alone where they agree.
TEST_F(Livros, WithoutAReadingTheBooksFollowTheBoxes)
{
    le(*p, 20, "8109");
    caixa("vp03", "1.000,00");
    p->cp = QStringLiteral("04/2024");
    p->Calcula();
    EXPECT_EQ(provisorias(), (QStringList{"31/3 P 1000.00 1000.00"}));
    const QString antes = versoes();
    p->Calcula();
    EXPECT_EQ(versoes(), antes);
    caixa("vp03", "900,00");
    p->Calcula();
    EXPECT_EQ(provisorias(), (QStringList{"31/3 P 900.00 900.00"}));

    // No code current: nothing is computed.
    p->setValor(QStringLiteral("edtDepo"), 123);
    dm->TS_CRDarf->close();
    p->Calcula();
    EXPECT_EQ(p->valor(QStringLiteral("edtDepo")), 123);
}
