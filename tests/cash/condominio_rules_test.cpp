#include "tests/cash/condominio_fixture.h"

#include "cash/CashRegisters.h"

using namespace kx::cash;

TEST_F(CondominioTest, MonthProposedAndTyped)
{
    EXPECT_EQ(mesProposto(QDate(2026, 12, 14)), QStringLiteral("12/2026"));
    EXPECT_EQ(mesProposto(QDate(2026, 12, 12)), QStringLiteral("11/2026"));
    EXPECT_EQ(mesProposto(QDate(2027, 1, 5)), QStringLiteral("12/2026"));
    const struct
    {
        const char *typed;
        QDate first, last;
    } cases[] = {
        {"02/2024", QDate(2024, 2, 1), QDate(2024, 2, 29)},
        {"02/2026", QDate(2026, 2, 1), QDate(2026, 2, 28)},
        {"12/2026", QDate(2026, 12, 1), QDate(2026, 12, 31)},
        {"13/2026", {}, {}},
        {"00/2026", {}, {}},
        {"  /    ", {}, {}},
    };
    for (const auto &c : cases) {
        const auto mes = mesDigitado(QString::fromLatin1(c.typed));
        ASSERT_EQ(mes.has_value(), c.first.isValid()) << c.typed;
        if (mes) {
            EXPECT_EQ(mes->primeiro, c.first) << c.typed;
            EXPECT_EQ(mes->ultimo, c.last) << c.typed;
        }
    }
}

// "F" clears both marks and asks for the rate; the items shared over every
// unit set both; individual values and gas readings clear both.
TEST_F(CondominioTest, OptionsSetTheItemsMarks)
{
    const struct
    {
        const char *code;
        const char *fixo;
        const char *compoe;
        bool rate;
    } cases[] = {{"F", "N", "N", true},  {"M", "S", "S", false}, {"D", "S", "S", false}, {"R", "S", "S", false},
                 {"U", "S", "S", false}, {"I", "N", "N", false}, {"L", "N", "N", false}};
    QStringList codes;
    for (const OpcaoOrcamento &o : opcoesOrcamento())
        codes << o.codigo;
    EXPECT_EQ(codes, QStringList({"I", "M", "D", "R", "U", "F", "L"}));
    for (const auto &c : cases) {
        const EfeitoOpcao e = efeitoOpcao(QString::fromLatin1(c.code));
        EXPECT_EQ(e.fixo, QLatin1String(c.fixo)) << c.code;
        EXPECT_EQ(e.compoeFr, QLatin1String(c.compoe)) << c.code;
        EXPECT_EQ(e.taxa, c.rate) << c.code;
    }
}

TEST_F(CondominioTest, RateTypedWithDecimalComma)
{
    EXPECT_EQ(taxaDigitada(QStringLiteral("10")), 10.0);
    EXPECT_EQ(taxaDigitada(QStringLiteral(" 2,5 ")), 2.5);
    for (const char *bad : {"", "dez", "2,5%", "1,2,3"})
        EXPECT_FALSE(taxaDigitada(QString::fromLatin1(bad)).has_value()) << bad;
    EXPECT_EQ(msgTaxaInvalida(QStringLiteral("dez")), QStringLiteral("'dez' não é um valor numérico válido."));
}

// COD_CONTAR, else the account marked "RECEITA ", else the first complete
// account, else the last one.
TEST_F(CondominioTest, RevenueAccountOfTheChart)
{
    struct Row
    {
        const char *code;
        const char *marker;
    };
    const struct
    {
        const char *name;
        QList<Row> chart;
        const char *codContar;
        const char *expected;
    } cases[] = {
        {"stored", {{"1.  .  ", ""}, {"1.01.01", "RECEITA "}, {"1.01.02", ""}}, "1.01.02", "1.01.02"},
        {"stored but gone", {{"1.  .  ", ""}, {"1.01.01", "RECEITA "}}, "1.09.09", "1.  .  "},
        {"marked", {{"1.  .  ", ""}, {"1.01.01", ""}, {"1.01.02", "RECEITA "}}, "", "1.01.02"},
        {"first complete", {{"1.  .  ", ""}, {"1.01.  ", "TOTALIZA"}, {"1.01.03", ""}, {"1.01.04", ""}}, "", "1.01.03"},
        {"last", {{"1.  .  ", ""}, {"2.  .  ", ""}, {"2.01.  ", ""}}, "", "2.01.  "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("delete from X_CAP where COD_EMP = 8"));
        int id = 0;
        for (const Row &r : c.chart)
            exec(QStringLiteral("insert into X_CAP (COD_EMP, COD_CONTA, DESCRICAO, ID_CAP, COD_IMP_NOTA) "
                                "values (8, :p0, 'CONTA', :p1, :p2)"),
                 {QString::fromLatin1(r.code), ++id, QString::fromLatin1(r.marker)});
        kx::data::reabre(dm->XS_CAP, planoCaixa(Condo));
        dm->XS_CAP->last(); // wherever the list stood before
        posicionaContaReceita(dm->XS_CAP, QString::fromLatin1(c.codContar));
        EXPECT_EQ(dm->XS_CAP->value(QStringLiteral("COD_CONTA")).toString(), QString::fromLatin1(c.expected));
    }
}

// A number is compared as text: "10" finds "10", not "010" nor "100"; a name
// with an apostrophe is only text; the list goes by number.
TEST_F(CondominioTest, UnitSearchByNumberOrName)
{
    unit(1, QStringLiteral("101"), QStringLiteral("JOANA D'ARC"));
    unit(2, QStringLiteral("010"), QStringLiteral("PEDRO ALVES"));
    unit(3, QStringLiteral("10"), QStringLiteral("ANA PAULA"));
    unit(4, QStringLiteral("10"), QStringLiteral("OUTRO PREDIO"), {}, Company);
    unit(5, QStringLiteral("1A"), QStringLiteral("MARIA DARC"));
    const struct
    {
        const char *typed;
        QStringList found;
    } cases[] = {
        {"", {"010", "10", "101", "1A"}},
        {"10", {"10"}},
        {" 010 ", {"010"}},
        {"1A", {"1A"}},
        {"d'arc", {"101"}},
        {"darc", {"1A"}},
        {"paula", {"10"}},
        {"%", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(numbers(apartamentos(Condo, QString::fromUtf8(c.typed))), c.found) << c.typed;
}

// A unit takes the building's address when it is created.
TEST_F(CondominioTest, NewUnitTakesTheBuildingsAddress)
{
    kx::data::reabre(dm->MS_Apartamento, apartamentos(Condo, {}));
    dm->MS_Apartamento->append();
    copiaEnderecoDoPredio(dm->OS_Empresas, dm->MS_Apartamento);
    const struct
    {
        const char *column;
        const char *value;
    } cases[] = {{"ENDERECO", "RUA DAS FLORES"}, {"NUMERO", "120"}, {"BAIRRO", "CENTRO"},
                 {"CIDADE", "VITORIA"},         {"ESTADO", "ES"},  {"CEP", "29000-000"}};
    for (const auto &c : cases)
        EXPECT_EQ(dm->MS_Apartamento->value(QLatin1String(c.column)).toString().trimmed(), QLatin1String(c.value))
            << c.column;
    EXPECT_TRUE(dm->MS_Apartamento->value(QStringLiteral("COMPLEMENTO")).isNull());
    dm->MS_Apartamento->cancel();
}

// A number another unit of the condominium has is refused, blanks around it
// or not; the unit itself, and another company's unit, don't count.
TEST_F(CondominioTest, UnitNumberIsTheUnitsOwn)
{
    unit(1, QStringLiteral("101"), QStringLiteral("JOANA"));
    unit(2, QStringLiteral("102"), QStringLiteral("PEDRO"), {}, Company);
    Dataset *apt = dm->MS_Apartamento;
    kx::data::reabre(apt, apartamentos(Condo, {}));
    const struct
    {
        const char *typed;
        QString refusal;
    } cases[] = {
        {"101", msgNumeroRepetido(QStringLiteral("101"))},
        {" 101 ", msgNumeroRepetido(QStringLiteral("101"))},
        {"   ", MsgNumeroEmBranco},
    };
    for (const auto &c : cases) {
        apt->append();
        apt->setValue(QStringLiteral("NUMAPT"), QString::fromLatin1(c.typed));
        EXPECT_EQ(postaApartamento(apt), c.refusal) << c.typed;
        EXPECT_EQ(apt->state(), Dataset::State::Insert) << c.typed;
        apt->cancel();
    }
    apt->append();
    apt->setValue(QStringLiteral("NUMAPT"), QStringLiteral(" 102"));
    EXPECT_EQ(postaApartamento(apt), QString());
    dm->Tran_Main->commitRetaining();
    EXPECT_EQ(count(QStringLiteral("select count(*) from M_APARTAMENTO where COD_EMP = 8 and NUMAPT = '102'")), 1);
    // Saving the unit again with its own number.
    ASSERT_TRUE(apt->locate(QStringLiteral("NUMAPT"), QStringLiteral("101")));
    apt->edit();
    apt->setValue(QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("JOANA SILVA"));
    EXPECT_EQ(postaApartamento(apt), QString());
    // And the number refused on an edit too.
    apt->edit();
    apt->setValue(QStringLiteral("NUMAPT"), QStringLiteral("102"));
    EXPECT_EQ(postaApartamento(apt), msgNumeroRepetido(QStringLiteral("102")));
    apt->cancel();
}

// Two desks entering the same number: the one that saves second is refused,
// whether the first had already committed or was just posting.
TEST_F(CondominioTest, TwoDesksCannotSaveTheSameUnitNumber)
{
    if (!throughServer())
        GTEST_SKIP() << "sem servidor Firebird";
    openCompany(Condo);
    openOn(dm->OS_Usuario, QStringLiteral("COD_USUARIO"), User);
    auto other = deskModule(*server, db.path());
    ASSERT_TRUE(other->OS_Empresas->locate(QStringLiteral("COD_EMP"), Condo));
    const auto typeUnit = [](TDM &m, const QString &numapt, const QString &name) {
        kx::data::reabre(m.MS_Apartamento, apartamentos(Condo, {}));
        m.MS_Apartamento->append();
        m.MS_Apartamento->setValue(QStringLiteral("NUMAPT"), numapt);
        m.MS_Apartamento->setValue(QStringLiteral("RAZAO_SOCIAL"), name);
    };
    // Both opened their unit before either saved.
    typeUnit(*dm, QStringLiteral("201"), QStringLiteral("ESTA MESA"));
    typeUnit(*other, QStringLiteral("201"), QStringLiteral("OUTRA MESA"));
    ASSERT_EQ(postaApartamento(other->MS_Apartamento), QString());
    other->Tran_Main->commitRetaining();
    EXPECT_EQ(postaApartamento(dm->MS_Apartamento), msgNumeroRepetido(QStringLiteral("201")));
    EXPECT_EQ(dm->MS_Apartamento->state(), Dataset::State::Insert);
    dm->MS_Apartamento->cancel();

    // The other desk posted but has not committed: its row is invisible here,
    // the unique key still stops the second one.
    typeUnit(*other, QStringLiteral("202"), QStringLiteral("OUTRA MESA"));
    ASSERT_EQ(postaApartamento(other->MS_Apartamento), QString());
    typeUnit(*dm, QStringLiteral("202"), QStringLiteral("ESTA MESA"));
    EXPECT_NE(postaApartamento(dm->MS_Apartamento), QString());
    EXPECT_EQ(dm->MS_Apartamento->state(), Dataset::State::Insert);
    dm->MS_Apartamento->cancel();
    other->Tran_Main->commitRetaining();
    dm->Tran_Main->commitRetaining();
    EXPECT_EQ(count(QStringLiteral("select count(*) from M_APARTAMENTO where COD_EMP = 8 and NUMAPT = '201'")), 1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from M_APARTAMENTO where COD_EMP = 8 and NUMAPT = '202'")), 1);
    EXPECT_EQ(scalar(QStringLiteral("select RAZAO_SOCIAL from M_APARTAMENTO where COD_EMP = 8 and NUMAPT = '201'"))
                  .toString(),
              QStringLiteral("OUTRA MESA"));
}

TEST_F(CondominioTest, UnitWithOpenReceivablesIsKept)
{
    unit(1, QStringLiteral("101"), QStringLiteral("JOANA"));
    unit(2, QStringLiteral("102"), QStringLiteral("PEDRO"));
    receivable(1, QStringLiteral("101"), false);
    receivable(2, QStringLiteral("102"), true);
    EXPECT_EQ(recusaExclusaoApartamento(dm->DB_Main, dm->Tran_Main, Condo, QStringLiteral("101")),
              msgApartamentoComReceber(QStringLiteral("101")));
    EXPECT_EQ(recusaExclusaoApartamento(dm->DB_Main, dm->Tran_Main, Condo, QStringLiteral("102")), QString());
    EXPECT_EQ(recusaExclusaoApartamento(dm->DB_Main, dm->Tran_Main, Company, QStringLiteral("101")), QString());

    // Nor is its number changed; one whose receivables are paid can be.
    Dataset *apt = dm->MS_Apartamento;
    kx::data::reabre(apt, apartamentos(Condo, {}));
    const struct
    {
        const char *unit;
        const char *typed;
        QString refusal;
    } cases[] = {
        {"101", "111", msgNumeroComReceber(QStringLiteral("101"))},
        {"101", " 101 ", QString()},
        {"102", "112", QString()},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(apt->locate(QStringLiteral("NUMAPT"), QLatin1String(c.unit))) << c.unit;
        apt->edit();
        apt->setValue(QStringLiteral("NUMAPT"), QLatin1String(c.typed));
        EXPECT_EQ(postaApartamento(apt), c.refusal) << c.typed;
        if (apt->state() != Dataset::State::Browse)
            apt->cancel();
    }
    dm->Tran_Main->commitRetaining();
    EXPECT_EQ(count(QStringLiteral("select count(*) from M_APARTAMENTO where COD_EMP = 8 and NUMAPT in ('101', '112')")),
              2);
}

TEST_F(CondominioTest, FractionNamedByUnitsOrExpensesIsKept)
{
    fraction(QStringLiteral("A"), QStringLiteral("TIPO A"), 2.5);
    fraction(QStringLiteral("B"), QStringLiteral("TIPO B"), 3.5);
    fraction(QStringLiteral("C"), QStringLiteral("COBERTURA"), 5.0);
    fraction(QStringLiteral("D"), QStringLiteral("LOJA"), 1.0);
    unit(1, QStringLiteral("101"), QStringLiteral("JOANA"), QStringLiteral("A"));
    unit(2, QStringLiteral("102"), QStringLiteral("PEDRO"), QStringLiteral("A"));
    unit(3, QStringLiteral("L1"), QStringLiteral("LOJA"), QStringLiteral("D"), Company);
    expense(QStringLiteral("B"), QStringLiteral("1"), QStringLiteral("TAXA FIXA"), 120.0);
    const auto refusal = [this](const char *code) {
        return recusaExclusaoFracao(dm->DB_Main, dm->Tran_Main, Condo, QString::fromLatin1(code));
    };
    EXPECT_EQ(refusal("A"), msgFracaoEmUso(QStringLiteral("A"), 2, 0));
    EXPECT_EQ(refusal("B"), msgFracaoEmUso(QStringLiteral("B"), 0, 1));
    EXPECT_EQ(refusal("C"), QString());
    EXPECT_EQ(refusal("D"), QString()); // named only by another company's unit
}
