#include "payroll/MonthOpening.h"
#include "platform/db/Dataset.h"
#include "tests/payroll/payroll_fixture.h"

using namespace kx::payroll;

namespace {

class MonthOpeningTest : public PayrollTest
{
protected:
    void SetUp() override
    {
        PayrollTest::SetUp();
        employee(QStringLiteral("00012"), QStringLiteral("JOSÉ DA SILVA"), QDate(2020, 2, 1));
        employee(QStringLiteral("00013"), QStringLiteral("MARIA SOUZA"), QDate(2021, 6, 1));
        exec(QStringLiteral("insert into P_TOMADOR (COD_EMP, COD_TOMADOR, RAZAO_SOCIAL, ATIVO) values (7, 'T01', 'TOMADOR T01', 'S')"));
        exec(QStringLiteral("insert into P_TOMADOR (COD_EMP, COD_TOMADOR, RAZAO_SOCIAL, ATIVO) values (7, 'T02', 'TOMADOR T02', ' ')"));
        abreLista();
    }

    void abreLista()
    {
        kx::data::reabre(dm->PS_Folha,
                         {QStringLiteral("select * from P_FOLHA where cod_emp = 7 order by MAT"), {}});
    }

    void empresa(const QString &coluna, const QVariant &valor)
    {
        exec(QStringLiteral("update O_EMPRESA set %1 = :p0 where COD_EMP = 7").arg(coluna), {valor});
        dm->OS_Empresas->refresh();
    }

    void entrada(const QString &mat, const QString &codch, const QDate &datam, const QString &fixo,
                 const QString &tomador = {}, double qtd = 1)
    {
        exec(QStringLiteral("insert into P_MOVIMENTACAO (COD_ID, COD_EMP, MAT, CODCH, QTD, DATAM, FIXO, COD_TOMADOR) "
                            "values (gen_id(GEN_P_MOVIMENTACAO, 1), 7, :p0, :p1, :p2, :p3, :p4, :p5)"),
             {mat, codch, qtd, datam, fixo, tomador.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(tomador)});
    }

    QString entradasDe(const QDate &ini, const QDate &fim)
    {
        QStringList t;
        Query q(dm->DB_Main, dm->Tran_Main);
        q.setSql(QStringLiteral("select MAT || '/' || CODCH || '/' || coalesce(COD_TOMADOR, '-') || '/' || FIXO || '/' || "
                                "cast(QTD as integer) from P_MOVIMENTACAO where DATAM between :p0 and :p1 order by 1"));
        q.setParams({{QStringLiteral("p0"), ini}, {QStringLiteral("p1"), QDateTime(fim, QTime(23, 59, 59))}});
        for (q.open(); !q.eof(); q.next())
            t << q.value(0).toString();
        return t.join(QLatin1Char(' '));
    }

    EstadoCalculo e;
};

} // namespace

TEST_F(MonthOpeningTest, CalendarAndSuggestedPaymentDate)
{
    AberturaMes abertura(*dm, e);
    empresa(QStringLiteral("ATIVICO"), QStringLiteral("Caixa"));
    ASSERT_TRUE(abertura.calendario(QStringLiteral("04/2024"), 0));
    EXPECT_EQ(e.data_pagto, QDate(2024, 5, 3));
    EXPECT_EQ(e.cp_informado, "N");
    empresa(QStringLiteral("ATIVICO"), QStringLiteral("Compe"));
    e.base_he = 10;
    ASSERT_TRUE(abertura.calendario(QStringLiteral("03/2024"), 0));
    EXPECT_EQ(e.data_pagto, QDate(2024, 3, 29));
    EXPECT_EQ(e.base_he, 0);
    EXPECT_FALSE(abertura.calendario(QStringLiteral("15/2024"), 0));
}

TEST_F(MonthOpeningTest, ServiceTakersWithoutTheFlagBecomeActive)
{
    exec(QStringLiteral("insert into P_TOMADOR (COD_EMP, COD_TOMADOR, RAZAO_SOCIAL, ATIVO) values (7, 'T03', 'TOMADOR T03', 'N')"));
    exec(QStringLiteral("insert into P_TOMADOR (COD_EMP, COD_TOMADOR, RAZAO_SOCIAL) values (7, 'T04', 'TOMADOR T04')"));
    AberturaMes abertura(*dm, e);
    EXPECT_TRUE(abertura.tomadores());
    committedOnly();
    EXPECT_EQ(scalar("select list(COD_TOMADOR || ATIVO) from (select * from P_TOMADOR order by COD_TOMADOR)").toString(),
              "T01S,T02S,T03N,T04S");
}

TEST_F(MonthOpeningTest, MonthRowIsCreatedAndAClosedMonthIsTold)
{
    AberturaMes abertura(*dm, e);
    abertura.calendario(QStringLiteral("02/2024"), 0);
    EXPECT_FALSE(abertura.mesAcumulado());
    committedOnly();
    EXPECT_EQ(scalar("select count(*) from O_ACM_MES where COD_EMP = 7 and DATAA = '2024-02-29'").toInt(), 1);
    EXPECT_FALSE(abertura.mesAcumulado());
    EXPECT_EQ(scalar("select count(*) from O_ACM_MES").toInt(), 1);
    exec(QStringLiteral("update O_ACM_MES set FECHA_FOLHA = '*'"));
    EXPECT_TRUE(abertura.mesAcumulado());
}

TEST_F(MonthOpeningTest, FixedInputsAreCopiedOnceAndNeverUnderAnotherServiceTaker)
{
    const QDate jan(2024, 1, 10), fev(2024, 2, 5);
    entrada("00012", "001", jan, "S", {}, 1412);
    entrada("00012", "110", jan, "N", {}, 10);
    entrada("00012", "200", jan, "S", "T01", 50);
    entrada("00012", "200", fev, "N", "T02", 70); // the code is in this month already, under another taker
    entrada("00013", "001", jan, "S", "T01", 2000);
    entrada("00013", "300", QDate(2023, 12, 10), "S", {}, 5); // two months back

    AberturaMes abertura(*dm, e);
    abertura.calendario(QStringLiteral("02/2024"), 0);
    abertura.mesAcumulado();
    EXPECT_EQ(abertura.copiaFixos(), 2);
    committedOnly();
    EXPECT_EQ(entradasDe(QDate(2024, 2, 1), QDate(2024, 2, 29)), "00012/001/-/S/1412 00012/200/T02/N/70 00013/001/T01/S/2000");
    EXPECT_EQ(scalar("select count(*) from P_MOVIMENTACAO where DATAM = '2024-02-29' and COD_USUARIO = 3").toInt(), 2);
    EXPECT_EQ(scalar("select MACM_FOLHA from O_ACM_MES").toString(), "*");

    // opening the month again copies nothing; nor does a copy the mark no longer guards
    abreLista();
    EXPECT_EQ(abertura.copiaFixos(), 0);
    exec(QStringLiteral("update O_ACM_MES set MACM_FOLHA = ' '"));
    EXPECT_EQ(abertura.copiaFixos(), 0);
    committedOnly();
    EXPECT_EQ(scalar("select count(*) from P_MOVIMENTACAO where DATAM >= '2024-02-01'").toInt(), 3);
}

TEST_F(MonthOpeningTest, AnotherDeskCopyingTheMonthLeavesTheCopyToIt)
{
    if (!shareThroughServer())
        GTEST_SKIP() << "no Firebird server on this machine";
    committedOnly(); // the context again, through the server
    entrada("00012", "001", QDate(2024, 1, 10), "S", {}, 1412);
    AberturaMes abertura(*dm, e);
    abertura.calendario(QStringLiteral("02/2024"), 0);
    abertura.mesAcumulado();
    abreLista();

    auto desk = otherDesk();
    Query q(desk->database.get(), desk->transaction.get());
    q.setSql(QStringLiteral("update O_ACM_MES set MACM_FOLHA = '*' where COD_EMP = 7"));
    q.exec(); // holds the month's row, not committed yet
    EXPECT_EQ(abertura.copiaFixos(), 0);
    EXPECT_EQ(scalar("select count(*) from P_MOVIMENTACAO where DATAM = '2024-02-29'").toInt(), 0);
    desk->transaction->rollback();

    EXPECT_EQ(abertura.copiaFixos(), 1); // let go: this desk copies
    EXPECT_EQ(committed(QStringLiteral("select count(*) from P_MOVIMENTACAO where DATAM = '2024-02-29'")).toInt(), 1);
}

TEST_F(MonthOpeningTest, AgreementsTurnIntoLeavesOnce)
{
    exec(QStringLiteral("update P_FOLHA set TPADESAO = '0', DATA_ACORDO = '2020-05-01', MESES_DURACAO = 60 "
                        "where MAT = '00012'"));
    exec(QStringLiteral("update P_FOLHA set TPADESAO = '1', DATA_ACORDO = '2020-05-01', MESES_DURACAO = 60, "
                        "PERC_REDUCAO = 50 where MAT = '00013'"));
    exec(QStringLiteral("insert into O_ACM_MES (COD_EMP, DATAA, MACM_FOLHA) values (7, '2020-06-30', '*')"));
    AberturaMes abertura(*dm, e);
    abertura.calendario(QStringLiteral("06/2020"), 0);
    abertura.mesAcumulado();
    abertura.copiaFixos(); // the pending agreements reopen the month's copy
    committedOnly();
    Query q(dm->DB_Main, dm->Tran_Main);
    q.setSql(QStringLiteral("select MAT, AFI, AFF, AFICA, AFFCA, DIAS_DURACAO, PERC_REDUCAO from P_AFASTAMENTO order by MAT"));
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.value(1).toDate(), QDate(2020, 5, 1));
    EXPECT_EQ(q.value(2).toDate(), QDate(2020, 7, 1));
    EXPECT_EQ(q.value(3).toString(), "81");
    EXPECT_EQ(q.value(4).toString(), "91");
    EXPECT_EQ(q.value(5).toInt(), 60);
    EXPECT_TRUE(q.value(6).isNull());
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(2).toDate(), QDate(2020, 6, 30));
    EXPECT_EQ(q.value(3).toString(), "82");
    EXPECT_EQ(q.value(4).toString(), "92");
    EXPECT_EQ(q.value(6).toInt(), 50);
    EXPECT_EQ(scalar("select list(TPADESAO) from P_FOLHA").toString(), "5,5");
    EXPECT_EQ(scalar("select MACM_FOLHA from O_ACM_MES").toString(), "*");
    abreLista();
    abertura.copiaFixos();
    EXPECT_EQ(scalar("select count(*) from P_AFASTAMENTO").toInt(), 2);
}

TEST_F(MonthOpeningTest, MigrationsKeepEachEmployeesOwnValues)
{
    exec(QStringLiteral("insert into O_LOTACAO (COD_EMP, CODLOTACAO) values (7, '11222333')"));
    exec(QStringLiteral("insert into O_LOTACAO (COD_EMP, CODLOTACAO) values (7, '99999999')"));
    exec(QStringLiteral("update P_FOLHA set CAT = 1, LETRA = 'A', VINCULO = '10' where MAT = '00012'"));
    exec(QStringLiteral("update P_FOLHA set CAT = 11, CODLOTACAO = 'OBRA-2', TPJORNADA = '2', LETRA = 'B', "
                        "LETRA2 = 'C', VINCULO = '10' where MAT = '00013'"));
    employee(QStringLiteral("00014"), QStringLiteral("ANA"), QDate(2022, 1, 1));
    exec(QStringLiteral("update P_FOLHA set CAT = 7, TIPO_CONTR = '4', TPJORNADA = '1' where MAT = '00014'"));
    exec(QStringLiteral("insert into P_HORARIO (LETRA, HENT, HSAI, HINT) values ('A', '0800', '1700', '1:00')"));
    exec(QStringLiteral("insert into P_HORARIO (LETRA, HENT, HSAI, HINT) values ('B', '2200', '0600', '0')"));
    exec(QStringLiteral("insert into P_HORARIO (LETRA, HENT, HSAI) values ('C', '08:00', '17:00')"));
    abreLista();
    AberturaMes abertura(*dm, e);
    abertura.migraCadastros();
    abertura.migraCadastros(); // a second opening changes nothing and appends no second day-off schedule
    committedOnly();
    EXPECT_EQ(scalar("select list(MAT || ':' || CAT || ':' || CODLOTACAO || ':' || TPJORNADA || ':' || VINCULO, ' ') "
                     "from (select * from P_FOLHA order by MAT)")
                  .toString(),
              "00012:101:11222333:4:10 00013:722:OBRA-2:2:80");
    EXPECT_EQ(scalar("select CAT || ':' || CODLOTACAO || ':' || TPJORNADA from P_FOLHA where MAT = '00014'").toString(),
              "111:11222333:4");
    EXPECT_EQ(scalar("select LETRA2 || LETRA3 || LETRA4 || LETRA5 || LETRA6 || LETRA7 from P_FOLHA where MAT = '00012'")
                  .toString(),
              "A A A A FGFG");
    EXPECT_EQ(scalar("select LETRA2 from P_FOLHA where MAT = '00013'").toString(), "C ");
    EXPECT_EQ(scalar("select list(LETRA || ':' || coalesce(DURJORNADA, -1) || ':' || coalesce(DURINTERV, -1) || ':' || "
                     "coalesce(PERHORFLEXIVEL, '-') || coalesce(TPINTERV, '-'), ' ') from (select * from P_HORARIO order by LETRA)")
                  .toString(),
              "A :540:60:N2 B :480:-1:N2 C :-1:-1:-- FG:-1:-1:N2");
}

TEST_F(MonthOpeningTest, HolidaysOfACityWithAnApostrophe)
{
    empresa(QStringLiteral("ESTADO"), QStringLiteral("SP"));
    empresa(QStringLiteral("CIDADE"), QStringLiteral("SANTA BARBARA D'OESTE"));
    exec(QStringLiteral("insert into T_MUNI (UF, CIDADE, FM02, FM03) values ('SP', 'SANTA BARBARA D''OESTE', '1', '2')"));
    exec(QStringLiteral("insert into O_IM (ANO, MES, DUM, DFM) values (2024, 2, 25, 4)"));
    AberturaMes abertura(*dm, e);
    abertura.calendario(QStringLiteral("02/2024"), 0);
    abertura.feriadosMunicipais();
    EXPECT_EQ(e.dias_repouso, 1);
    EXPECT_TRUE(abertura.indices());
    EXPECT_EQ(e.dias_repouso, 5);
    EXPECT_EQ(dm->OS_Im->value(QStringLiteral("DUM")).toInt(), 25);
    abertura.calendario(QStringLiteral("01/2024"), 0);
    abertura.feriadosMunicipais();
    EXPECT_EQ(e.dias_repouso, 0);
    EXPECT_FALSE(abertura.indices()); // no indices for January: the form offers the register
}

TEST_F(MonthOpeningTest, TaxBracketsOfTheMonthInAscendingOrder)
{
    // stored highest bracket first, with an older table left open-ended
    exec(QStringLiteral("insert into T_INSS (PERIODOI, PERIODOF, FAIXA, RI, RS, AL) values "
                        "('2023-05-01', null, 1, 0, 1320, 7.5)"));
    for (const auto &[faixa, ri, rs, al] : {std::tuple{4, 4000.04, 7786.02, 14.0}, std::tuple{3, 2666.69, 4000.03, 12.0},
                                           std::tuple{1, 0.0, 1412.0, 7.5}, std::tuple{2, 1412.01, 2666.68, 9.0}})
        exec(QStringLiteral("insert into T_INSS (PERIODOI, PERIODOF, FAIXA, RI, RS, AL) values "
                            "('2024-01-01', null, :p0, :p1, :p2, :p3)"),
             {faixa, ri, rs, al});
    exec(QStringLiteral("insert into T_IRRF (PERIODOI, PERIODOF, FAIXA, RI, RS, AL, PD) values "
                        "('2023-05-01', '2024-01-31', 1, 0, 2112, 0, 0)"));
    exec(QStringLiteral("insert into T_IRRF (PERIODOI, PERIODOF, FAIXA, RI, RS, AL, PD) values "
                        "('2023-05-01', '2024-01-31', 2, 2112.01, 2826.65, 7.5, 158.4)"));
    AberturaMes abertura(*dm, e);
    abertura.calendario(QStringLiteral("03/2024"), 0);
    abertura.tabelasDoMes();
    QStringList faixas;
    for (dm->TS_Inss->first(); !dm->TS_Inss->eof(); dm->TS_Inss->next())
        faixas << dm->TS_Inss->field(QStringLiteral("FAIXA"))->asString();
    EXPECT_EQ(faixas.join(QLatin1Char(',')), "1,2,3,4");
    EXPECT_TRUE(dm->TS_Irrf->isEmpty()); // the income-tax table ended in January

    abertura.calendario(QStringLiteral("01/2024"), 0);
    abertura.tabelasDoMes();
    EXPECT_EQ(dm->TS_Irrf->recordCount(), 2);
    EXPECT_DOUBLE_EQ(dm->TS_Irrf->field(QStringLiteral("RS"))->asDouble(), 2112);
}

TEST_F(MonthOpeningTest, PaymentDatesOfTheMonthsLinesWithoutOne)
{
    exec(QStringLiteral("update P_FOLHA set DEMISSAO = '2024-03-15', AVISO = 'I' where MAT = '00012'"));
    exec(QStringLiteral("insert into P_FERIAS (COD_EMP, MAT, DFI, DFF, PFI, PFF) values "
                        "(7, '00013', '2024-03-10', '2024-03-29', '2022-06-01', '2023-05-31')"));
    abreLista();
    const struct
    {
        const char *mat, *tipo;
        QDate gpsp;
    } linhas[] = {{"00012", "R", QDate(2024, 3, 22)}, {"00013", "F", QDate(2024, 3, 6)},
                  {"00013", "A", QDate(2024, 3, 15)}, {"00013", "D", QDate(2024, 3, 20)},
                  {"00013", "M", QDate(2024, 4, 5)}};
    for (const auto &l : linhas)
        exec(QStringLiteral("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, CODCH, VALOR, DATAP, TIPO) values "
                            "(gen_id(GEN_P_PROVENTOS, 1), 7, :p0, '001', 1, '2024-03-31', :p1)"),
             {QLatin1String(l.mat), QLatin1String(l.tipo)});
    exec(QStringLiteral("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, CODCH, VALOR, DATAP, TIPO, GPSP) values "
                        "(gen_id(GEN_P_PROVENTOS, 1), 7, '00013', '002', 1, '2024-03-31', 'M', '2024-04-01')"));
    AberturaMes abertura(*dm, e);
    abertura.calendario(QStringLiteral("03/2024"), 0);
    int avisos = 0;
    EXPECT_EQ(abertura.datasDePagamento(QStringLiteral("03/2024"), QDate(2024, 4, 5), [&] { ++avisos; }), 5);
    EXPECT_EQ(avisos, 1);
    committedOnly();
    for (const auto &l : linhas)
        EXPECT_EQ(scalar("select GPSP from P_PROVENTOS where MAT = :p0 and TIPO = :p1 and CODCH = '001'",
                         {QLatin1String(l.mat), QLatin1String(l.tipo)})
                      .toDate(),
                  l.gpsp)
            << l.tipo;
    EXPECT_EQ(scalar("select GPSP from P_PROVENTOS where CODCH = '002'").toDate(), QDate(2024, 4, 1));
    // a second opening finds nothing to date
    EXPECT_EQ(abertura.datasDePagamento(QStringLiteral("03/2024"), QDate(2024, 4, 5), [&] { ++avisos; }), 0);
    EXPECT_EQ(avisos, 1);
}
