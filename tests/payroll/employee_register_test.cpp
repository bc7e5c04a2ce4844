#include "data/ConsultaSql.h"
#include "payroll/EmployeeRegister.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "tests/payroll/payroll_fixture.h"
#include "tests/support/FirebirdServer.h"

using namespace kx::payroll;

TEST(RegisterChecksTest, MessagesComeInOrder)
{
    // Every field from the i-th on missing: the i-th is the one reported.
    const struct
    {
        CampoCadastro campo;
        const char *mensagem;
        bool informacao;
    } ordem[] = {
        {CampoCadastro::Matricula,
         "Matrícula é campo obrigatório, digite letras ou números Ex: 01-02(Livro - página do Livro)", false},
        {CampoCadastro::Nome, "Nome do Empregado é campo obrigatório)", false},
        {CampoCadastro::Nascimento, "Data de Nascimento é campo obrigatório)", false},
        {CampoCadastro::Admissao, "Data de Admissão é campo obrigatório)", false},
        {CampoCadastro::Admissional, "Código de Admissão não foi preenchido", true},
        {CampoCadastro::Vinculo, "Vinculo não foi preenchido", true},
        {CampoCadastro::Categoria, "Categoria não foi preenchido", true},
        {CampoCadastro::Cbo, "CBO não foi preenchido", true},
        {CampoCadastro::Nacionalidade, "Nacionalidade não foi preenchido", true},
        {CampoCadastro::GrauInstrucao, "Grau de Instrução não foi preenchido", true},
        {CampoCadastro::Raca, "Raça/Côr não foi preenchido", true},
        {CampoCadastro::Ocorrencia, "Ocorrência não foi preenchido", true},
        {CampoCadastro::Sexo, "Sexo não foi preenchido", true},
        {CampoCadastro::TipoSalario, "Salário por ... não foi preenchido", true},
    };
    const int n = int(std::size(ordem));
    for (int i = 0; i <= n; ++i) {
        CadastroDigitado c;
        auto ok = [&](int k) { return k < i; };
        c.matricula = ok(0) ? QStringLiteral("00020") : QStringLiteral("   ");
        c.nome = ok(1) ? QStringLiteral("JOSE DA SILVA") : QString();
        c.nascimento = ok(2) ? QStringLiteral("01/02/1990") : QStringLiteral("  /  /    ");
        c.admissao = ok(3) ? QStringLiteral("01/03/2026") : QStringLiteral("  /  /    ");
        bool *lookups[] = {&c.admissional, &c.vinculo,       &c.categoria, &c.cbo,  &c.nacionalidade,
                           &c.grauInstrucao, &c.raca, &c.ocorrencia, &c.sexo, &c.tipoSalario};
        for (int k = 0; k < 10; ++k)
            *lookups[k] = ok(4 + k);
        const FaltaCadastro f = faltaNoCadastro(c);
        if (i == n) {
            EXPECT_FALSE(f.faltou());
            continue;
        }
        EXPECT_EQ(f.campo, ordem[i].campo) << i;
        EXPECT_EQ(f.mensagem, QString::fromUtf8(ordem[i].mensagem)) << i;
        EXPECT_EQ(f.informacao, ordem[i].informacao) << i;
    }
}

TEST(RegisterChecksTest, MissingPisOnlyWarns)
{
    CadastroDigitado c;
    c.pis = QStringLiteral("   .     .  - ");
    EXPECT_EQ(avisoPis(c),
              "O PIS não foi preenchido, providencie imprimindo em relatórios DCT - Cadastro de PIS)");
    c.pis = QStringLiteral("120.12345.67-8");
    EXPECT_TRUE(avisoPis(c).isEmpty());
}

TEST(RegisterChecksTest, FirstFixedItemByCategory)
{
    const struct
    {
        const char *cat, *sal, *item;
    } casos[] = {{"101", "M", "100"}, {"101", "H", "102"}, {"104", "D", "102"}, {"699", "M", "100"},
                 {"722", "M", "108"}, {"701", "M", "110"}, {"799", "H", "110"}, {"700", "M", "110"},
                 {"800", "M", ""},    {"901", "M", ""},    {"", "M", ""}};
    for (const auto &c : casos)
        EXPECT_EQ(itemSalarioInicial(c.cat, c.sal), QString::fromLatin1(c.item)) << c.cat << c.sal;
}

class RegisterTest : public PayrollTest
{
protected:
    const QDate fimMes{2026, 3, 31};

    static void abreLista(TDM &m)
    {
        kx::data::reabre(m.PS_Folha, {QStringLiteral("select * from P_FOLHA where cod_emp = :emp ORDER BY mat"),
                                      {{QStringLiteral("emp"), Company}}});
    }

    static void preenche(Dataset *f, const QString &mat, const QString &cat, const QString &sal, double sb)
    {
        f->setValue("MAT", mat);
        f->setValue("EMPREGADO", QStringLiteral("JOSE DA SILVA"));
        f->setValue("ADMISSAO", QDateTime(QDate(2026, 3, 2), QTime()));
        f->setValue("CAT", cat);
        f->setValue("COD_SALARIO", sal);
        f->setValue("SB", sb);
    }

    // A new employee being registered, with one dependant already saved.
    void novoComDependente(CadastroEmpregado &cad, const QString &mat)
    {
        cad.novo();
        preenche(dm->PS_Folha, mat, "101", "M", 1500);
        cad.incluiDependente(mat);
        dm->PS_Depe->setValue("NOME", "ANA DA SILVA");
        cad.salvaDependente();
    }

    QVariantList entradas(const QString &mat)
    {
        Query q(dm->DB_Main, dm->Tran_Main);
        q.setSql("select CODCH, QTD, FIXO, DATAM from P_MOVIMENTACAO where COD_EMP = :e and MAT = :m");
        q.setParams({{"e", Company}, {"m", mat}});
        QVariantList r;
        for (q.open(); !q.eof(); q.next())
            r.append(QVariant(QVariantList{q.value(0).toString().trimmed(), q.value(1), q.value(2).toString(),
                                           q.value(3).toDateTime().date()}));
        return r;
    }
};

TEST_F(RegisterTest, NewEmployeeGetsTheFirstFixedSalaryInputOnce)
{
    const struct
    {
        const char *mat, *cat, *sal;
        double sb;
        const char *item;
    } casos[] = {{"00020", "101", "M", 1500, "100"}, {"00021", "101", "H", 8.5, "102"},
                 {"00022", "722", "M", 1000, "108"}, {"00023", "701", "M", 1000, "110"},
                 {"00024", "101", "M", 0, "100"},    {"00025", "801", "M", 900, nullptr}};
    abreLista(*dm);
    for (const auto &c : casos) {
        CadastroEmpregado cad(*dm);
        cad.novo();
        EXPECT_EQ(dm->PS_Folha->value("QTD_SAL").toDouble(), 220);
        preenche(dm->PS_Folha, c.mat, c.cat, c.sal, c.sb);
        cad.salva({true, {}, fimMes});
    }
    committedOnly();
    for (const auto &c : casos) {
        EXPECT_FALSE(lancaSalarioInicial(*dm, c.mat, fimMes)) << "a second save adds nothing " << c.mat;
        const QVariantList e = entradas(c.mat);
        if (!c.item) {
            EXPECT_TRUE(e.isEmpty());
            continue;
        }
        ASSERT_EQ(e.size(), 1) << c.mat;
        const QVariantList l = e[0].toList();
        EXPECT_EQ(l[0].toString(), c.item);
        if (c.sb > 0)
            EXPECT_DOUBLE_EQ(l[1].toDouble(), c.sb);
        else
            EXPECT_TRUE(l[1].isNull()) << "SB 0 gives no quantity";
        EXPECT_EQ(l[2].toString(), "S");
        EXPECT_EQ(l[3].toDate(), fimMes);
    }
}

TEST_F(RegisterTest, SaveWritesTheRowAndClearsTheFloorAsAsked)
{
    exec("insert into O_PISO (CDSIND, CDPISO, DESCR, VALOR, TIPOPG) values ('01', '02', 'PADEIRO', 1800, 'M')");
    abreLista(*dm);
    CadastroEmpregado cad(*dm);
    cad.novo();
    preenche(dm->PS_Folha, "00030", "101", "M", 1500);
    dm->PS_Folha->setValue("CDSIND", "01");
    dm->PS_Folha->setValue("CDPISO", "02");
    dm->PS_Folha->setValue("MSIND", "S");
    dm->PS_Folha->setValue("TPADESAO", "2");
    dm->PS_Folha->setValue("PERC_REDUCAO", 25);
    cad.salva({true, QStringLiteral(" ADM "), fimMes});
    committedOnly();
    EXPECT_EQ(scalar("select MSIND from P_FOLHA where MAT = '00030'").toString(), "S");
    EXPECT_EQ(scalar("select CDPISO from P_FOLHA where MAT = '00030'").toString(), "02");
    EXPECT_EQ(scalar("select COD_CCUSTO from P_FOLHA where MAT = '00030'").toString().trimmed(), "ADM");
    EXPECT_EQ(scalar("select PERC_REDUCAO from P_FOLHA where MAT = '00030'").toDouble(), 0);
    EXPECT_EQ(entradas("00030").size(), 1);

    // "Não" clears the floor; a union without a floor clears MSIND too.
    abreLista(*dm);
    ASSERT_TRUE(dm->PS_Folha->locate("MAT", "00030"));
    CadastroEmpregado ed(*dm);
    ed.edita();
    EXPECT_EQ(dm->PS_Folha->value("AUTO_MATRICULA").toString(), "N");
    ed.salva({false, QString(), fimMes});
    committedOnly();
    EXPECT_TRUE(scalar("select CDPISO from P_FOLHA where MAT = '00030'").isNull());
    EXPECT_TRUE(scalar("select MSIND from P_FOLHA where MAT = '00030'").isNull());
    EXPECT_EQ(scalar("select AUTO_MATRICULA from P_FOLHA where MAT = '00030'").toString(), "N");
    EXPECT_EQ(scalar("select COD_CCUSTO from P_FOLHA where MAT = '00030'").toString().trimmed(), "ADM");
    EXPECT_EQ(entradas("00030").size(), 1) << "an employee with an input in the month gets no other";
}

TEST_F(RegisterTest, DependantsFollowTheRegistration)
{
    abreLista(*dm);
    // Cancelled: the dependant included meanwhile goes too.
    {
        CadastroEmpregado cad(*dm);
        novoComDependente(cad, "00040");
        EXPECT_EQ(count("select count(*) from P_DEPENDENTE where MAT = '00040'"), 1);
        cad.cancela();
    }
    committedOnly();
    EXPECT_EQ(count("select count(*) from P_DEPENDENTE"), 0);
    EXPECT_EQ(count("select count(*) from P_FOLHA where MAT = '00040'"), 0);

    // Saved, with the number changed after the dependant was typed.
    abreLista(*dm);
    {
        CadastroEmpregado cad(*dm);
        novoComDependente(cad, "0004");
        dm->PS_Folha->setValue("MAT", "00041");
        cad.salva({true, {}, fimMes});
        cad.cancela(); // nothing left to undo
    }
    committedOnly();
    EXPECT_EQ(count("select count(*) from P_DEPENDENTE where MAT = '00041' and NOME = 'ANA DA SILVA'"), 1);
    EXPECT_EQ(count("select count(*) from P_DEPENDENTE"), 1);

    // A dependant without a name is refused and stays open for correction.
    abreLista(*dm);
    ASSERT_TRUE(dm->PS_Folha->locate("MAT", "00041"));
    CadastroEmpregado ed(*dm);
    ed.edita();
    ed.incluiDependente("00041");
    EXPECT_THROW(ed.salvaDependente(), DbError);
    EXPECT_EQ(dm->PS_Depe->state(), Dataset::State::Insert);
    ed.cancelaDependente();
    ed.cancela();
    committedOnly();
    EXPECT_EQ(count("select count(*) from P_DEPENDENTE"), 1) << "an edit's cancel removes no dependant";
}

// Two desks register the same number at once: the second is refused with
// its row kept open, and the month gets a single salary input.
TEST_F(RegisterTest, TwoDesksSameRegistrationNumber)
{
    if (!FirebirdServer::available())
        GTEST_SKIP() << "no Firebird server package";
    FirebirdServer server;
    ASSERT_TRUE(server.start()) << server.errorString().toStdString();
    const QString path = server.dataDir() + QStringLiteral("/kordex.gdb");
    dm.reset();
    ASSERT_TRUE(QFile::copy(db.path(), path));
    auto mesa = [&] {
        auto m = deskModule(server, path);
        abreLista(*m);
        return m;
    };
    auto a = mesa();
    auto b = mesa();
    CadastroEmpregado ca(*a), cb(*b);
    ca.novo();
    cb.novo();
    preenche(a->PS_Folha, "00050", "101", "M", 1500);
    preenche(b->PS_Folha, "00050", "101", "M", 1600);
    ca.salva({true, {}, fimMes});
    EXPECT_THROW(cb.salva({true, {}, fimMes}), DbError);
    EXPECT_EQ(b->PS_Folha->state(), Dataset::State::Insert);
    b->Tran_Main->rollback();
    b->Tran_Main->start();
    openOn(b->OS_Empresas, QStringLiteral("COD_EMP"), Company);
    openOn(b->OS_Usuario, QStringLiteral("COD_USUARIO"), User);
    // Both desks saving the same employee: one input.
    abreLista(*b);
    ASSERT_TRUE(b->PS_Folha->locate("MAT", "00050"));
    CadastroEmpregado eb(*b);
    eb.edita();
    eb.salva({true, {}, fimMes});
    Query q(b->DB_Main, b->Tran_Main);
    q.setSql("select count(*), max(QTD) from P_MOVIMENTACAO where COD_EMP = :e and MAT = '00050'");
    q.setParam("e", Company);
    q.open();
    EXPECT_EQ(q.value(0).toInt(), 1);
    EXPECT_DOUBLE_EQ(q.value(1).toDouble(), 1500);
}

// Desk A edits one employee while desk B edits and saves another, then A
// saves: both saves are kept, and the company row the desks share is left
// as it was.
TEST_F(RegisterTest, TwoDesksEditingTwoEmployeesBothSave)
{
    if (!FirebirdServer::available())
        GTEST_SKIP() << "no Firebird server package";
    employee("00012", "FABIO", QDate(2021, 5, 10));
    employee("00013", "GUSTAVO", QDate(2022, 7, 1));
    exec("update O_EMPRESA set MAT = '00001' where COD_EMP = :p0", {Company});
    FirebirdServer server;
    ASSERT_TRUE(server.start()) << server.errorString().toStdString();
    const QString path = copyForDesks(server);
    auto a = deskModule(server, path);
    auto b = deskModule(server, path);
    abreLista(*a);
    abreLista(*b);
    ASSERT_TRUE(a->PS_Folha->locate("MAT", "00012"));
    ASSERT_TRUE(b->PS_Folha->locate("MAT", "00013"));

    CadastroEmpregado ca(*a), cb(*b);
    ca.edita();
    a->PS_Folha->setValue("EMPREGADO", "FABIO SOUZA");
    ASSERT_NO_THROW(cb.edita());
    b->PS_Folha->setValue("EMPREGADO", "GUSTAVO LIMA");
    ASSERT_NO_THROW(cb.salva({true, {}, fimMes}));
    ASSERT_NO_THROW(ca.salva({true, {}, fimMes}));

    kx::test::Desk outra(server.location(path), server.password());
    Query q(outra.database.get(), outra.transaction.get());
    q.setSql("select MAT, EMPREGADO from P_FOLHA where COD_EMP = :e and MAT in ('00012', '00013') order by MAT");
    q.setParam("e", Company);
    QStringList salvos;
    for (q.open(); !q.eof(); q.next())
        salvos << q.value(0).toString().trimmed() + QLatin1Char(' ') + q.value(1).toString().trimmed();
    q.close();
    EXPECT_EQ(salvos, QStringList({"00012 FABIO SOUZA", "00013 GUSTAVO LIMA"}));
    q.setSql("select MAT from O_EMPRESA where COD_EMP = :e");
    q.setParam("e", Company);
    q.open();
    EXPECT_EQ(q.value(0).toString().trimmed(), "00001");
}
