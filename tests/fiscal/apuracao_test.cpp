// The ICMS assessment of a period: the record's previous period and pages,
// the books by tax class, the estimate, the fixed-asset credit, the slip's
// due date, the totals step, and two desks on the same period.

#include "fiscal/ApuracaoIcms.h"
#include "fiscal/RegistroApuracao.h"
#include "tests/fiscal/fiscal_fixture.h"
#include "tests/support/LockMeetings.h"

#include <QThread>
#include <thread>

using namespace kx::fiscal;

namespace {

QVariant dia(int d, int m, int a)
{
    return QDateTime(QDate(a, m, d), QTime(0, 0));
}

} // namespace

// --- without a database --------------------------------------------------

// Line 013 is 011 less the deductions of 012, never below 0; line 014 is
// what the credits (010) exceed the debits (004) by, and deductions never
// add to it.
TEST(TotaisApuracao, OnlyPositiveTermsCountAndDeductionsStopAtTheTaxDue)
{
    struct Caso
    {
        const char *nome;
        QVariantMap linha;
        TotaisApuracao esperado;
    };
    const QList<Caso> casos = {
        {"debito e credito", {{"DEB", 300.0}, {"CRED", 100.0}}, {300, 100, 100, 200, 200, 0}},
        {"negativos e nulos nao contam",
         {{"DEB", 300.0}, {"CRED", -50.0}, {"DEBITO_VOD1", -10.0}, {"CREDITO_VOC2", QVariant()}, {"SCPA", -5.0}},
         {300, 0, 0, 300, 300, 0}},
        {"linhas manuais e saldo anterior",
         {{"DEB", 100.0},
          {"DEBITO_VOD1", 10.0},
          {"DEBITO_VEC3", 5.0},
          {"CRED", 40.0},
          {"CREDITO_VOC1", 20.0},
          {"CREDITO_VED2", 2.5},
          {"SCPA", 30.0}},
         {115, 62.5, 92.5, 22.5, 22.5, 0}},
        {"deducoes nulas contam 0",
         {{"DEB", 100.0}, {"CRED", 40.0}, {"SALDO_VDED1", QVariant()}, {"SALDO_VDED2", QVariant()}},
         {100, 40, 40, 60, 60, 0}},
        {"deducoes diminuem o imposto a recolher",
         {{"DEB", 100.0}, {"CRED", 40.0}, {"SALDO_VDED1", 15.0}, {"SALDO_VDED3", 5.0}},
         {100, 40, 40, 60, 40, 0}},
        // 011 = 1.000 - 800 = 200; the 300 of deductions take it to 0 and the 100 left are lost.
        {"deducao acima do saldo devedor",
         {{"DEB", 1000.0}, {"CRED", 800.0}, {"SALDO_VDED1", 300.0}},
         {1000, 800, 800, 200, 0, 0}},
        {"deducao igual ao saldo devedor",
         {{"DEB", 1000.0}, {"CRED", 600.0}, {"SCPA", 200.0}, {"SALDO_VDED1", 150.0}, {"SALDO_VDED2", 50.0}},
         {1000, 600, 800, 200, 0, 0}},
        {"credor com deducao", {{"DEB", 10.0}, {"CRED", 50.0}, {"SALDO_VDED2", 7.0}}, {10, 50, 50, 0, 0, 40}},
        {"subtotal de creditos em centavos", {{"CRED", 0.125}, {"CREDITO_VOC1", 0.0}}, {0, 0.12, 0.125, 0, 0, 0.125}},
    };
    for (const Caso &c : casos) {
        const TotaisApuracao t = calculaTotais([&](const QString &col) { return c.linha.value(col); });
        SCOPED_TRACE(c.nome);
        EXPECT_DOUBLE_EQ(t.TOTALD, c.esperado.TOTALD);
        EXPECT_DOUBLE_EQ(t.TOTALCA, c.esperado.TOTALCA);
        EXPECT_DOUBLE_EQ(t.TOTALC, c.esperado.TOTALC);
        EXPECT_DOUBLE_EQ(t.SDEV, c.esperado.SDEV);
        EXPECT_DOUBLE_EQ(t.IREC, c.esperado.IREC);
        EXPECT_DOUBLE_EQ(t.SCRED, c.esperado.SCRED);
    }
}

TEST(PeriodoAnterior, CarriesOnlyAPositiveBalanceOfTheDebitCreditRegimeAndProposesItsPage)
{
    struct Caso
    {
        PeriodoAnterior anterior;
        QString mmepes;
        QDate fim;
        double transportado;
        QString pagina;
    };
    PeriodoAnterior comSaldo;
    comSaldo.existe = true;
    comSaldo.SCRED = 150.0;
    comSaldo.PAGA = 37;
    comSaldo.PAGINAE = 12;
    PeriodoAnterior negativo = comSaldo;
    negativo.SCRED = -3.0;
    PeriodoAnterior nulo = comSaldo;
    nulo.SCRED = QVariant();
    const QList<Caso> casos = {
        {PeriodoAnterior{}, "N", QDate(2024, 3, 31), 0, "2"},
        {comSaldo, "N", QDate(2024, 3, 31), 150, "37"},
        {comSaldo, "N", QDate(2024, 1, 31), 150, "2"},
        {comSaldo, "S", QDate(2024, 3, 31), 0, "37"},
        {comSaldo, "", QDate(2024, 3, 31), 0, "37"},
        {negativo, "N", QDate(2024, 3, 31), 0, "37"},
        {nulo, "N", QDate(2024, 3, 31), 0, "37"},
    };
    for (const Caso &c : casos) {
        EXPECT_DOUBLE_EQ(creditoATransportar(c.anterior, c.mmepes), c.transportado) << c.mmepes.toStdString();
        EXPECT_EQ(primeiraPagina(c.anterior, PaginaApuracao, c.fim), c.pagina);
    }
    EXPECT_EQ(primeiraPagina(comSaldo, PaginaEntradas, QDate(2024, 3, 31)), "12");
}

TEST(SomaLivro, ListsCfopsOfTheOtherDirectionAndBreakdownsOffTheAccountingValue)
{
    const QHash<QString, QString> classes = {{"1700", "TR"}, {"ISEN", "IS"}, {"OUTR", "OU"}};
    QStringList memo;
    const QList<DocumentoLivro> entradas = {
        {QDate(2024, 3, 5), "101", 100.0, {{"1700", "5.102", 100.0, 17.0}}},
        {QDate(2024, 3, 6), "102", 50.01, {{"ISEN", "1.102", 50.0, 0}}},
        {QDate(2024, 3, 7), "103", 80.0, {{"OUTR", "1.403", 30.0, 0}, {"OUTR", "1.102", 49.996, 0}}},
        {QDate(2024, 3, 8), "104", 20.0, {{"XXXX", "1.102", 20.0, 3.0}, {"1700", "1.102", -1.0, 5.0}}},
    };
    const SomasLivro e = somaLivro(true, entradas, classes, memo);
    EXPECT_EQ(memo, QStringList({
                        "Existe CFOP lançado errado no Livro de Entradas DATA: 05/03/2024    NF: 101",
                        "ENTRADAS-->         O valor contábil: 50,01 Difere do total distribuido por CFOP: 50,00 "
                        "DATA: 06/03/2024    NF: 102",
                    }));
    EXPECT_DOUBLE_EQ(e.valorContabil, 250.01);
    EXPECT_DOUBLE_EQ(e.base, 100.0);
    EXPECT_DOUBLE_EQ(e.imposto, 17.0);
    EXPECT_DOUBLE_EQ(e.isentas, 50.0);
    EXPECT_DOUBLE_EQ(e.outras, 79.996);
    EXPECT_DOUBLE_EQ(e.substituicao, 30.0);

    memo.clear();
    const QList<DocumentoLivro> saidas = {
        {QDate(2024, 3, 9), "201", 1000.0, {{"1700", "1.102", 1000.0, 170.0}}},
        {QDate(2024, 3, 9), "202", 200.0, {{"OUTR", "6.404", 199.99, 0}}},
    };
    const SomasLivro s = somaLivro(false, saidas, classes, memo);
    EXPECT_EQ(memo, QStringList({
                        "Existe CFOP lançado errado no Livro de Saidas DATA: 09/03/2024    NF: 201",
                        "SAIDAS-->           O valor contábil: 200,00 Difere do total distribuido por CFOP: 199,99 "
                        "DATA: 09/03/2024    NF: 202",
                    }));
    EXPECT_DOUBLE_EQ(s.imposto, 170.0);
    EXPECT_DOUBLE_EQ(s.substituicao, 199.99);
}

TEST(EstimativaIcms, PicksTheBandByTheRevenueInVrte)
{
    // VRTE of 2,00: a revenue of 2.000,00 is 1.000 VRTE.
    const QList<FaixaIcms> faixas = {
        {QDate(2010, 1, 1), 0, 1000, 1.0, 5},
        {QDate(2010, 1, 1), 1000.01, 5000, 2.0, 20},
        {QDate(2010, 1, 1), 5000.01, 10000, 3.0, 100},
    };
    struct Caso
    {
        double base;
        double imposto;
    };
    // In the band whose RS equals the revenue: (1000 - 0) x 1% + 5 = 15 VRTE.
    // Above every band: the last, (12000 - 5000,01) x 3% + 100 VRTE.
    const QList<Caso> casos = {{2000.0, 15 * 2.0},
                               {2000.02, ((1000.01 - 1000.01) * 0.02 + 20) * 2.0},
                               {24000.0, ((12000 - 5000.01) * 0.03 + 100) * 2.0}};
    for (const Caso &c : casos) {
        const Estimativa e = estimativa(c.base, 2.0, faixas);
        EXPECT_TRUE(e.calculada);
        EXPECT_NEAR(e.imposto, c.imposto, 1e-9) << c.base;
        EXPECT_DOUBLE_EQ(e.vrte, c.base / 2.0);
    }

    // A band from before 2004: the plain rate on the whole revenue, no minimum.
    const Estimativa antiga = estimativa(3000.0, 2.0, {{QDate(2003, 12, 31), 0, 5000, 2.0, 50}});
    EXPECT_DOUBLE_EQ(antiga.imposto, 1500 * 0.02 * 2.0);

    for (const QVariant &vrte : {QVariant(), QVariant(0.0), QVariant(-1.0)})
        EXPECT_FALSE(estimativa(2000.0, vrte, faixas).calculada);
    EXPECT_FALSE(estimativa(2000.0, 2.0, {}).calculada);
}

TEST(VencimentoIcms, SecondDayOfTheNextMonthWithTheWeekendMovedToMonday)
{
    EXPECT_EQ(vencimentoIcms(QDate(2021, 5, 1)), QDate(2021, 6, 2));
    EXPECT_EQ(vencimentoIcms(QDate(2021, 4, 1)), QDate(2021, 5, 3));
    EXPECT_EQ(vencimentoIcms(QDate(2021, 7, 1)), QDate(2021, 8, 2));   // a Monday
    EXPECT_EQ(vencimentoIcms(QDate(2022, 3, 1)), QDate(2022, 4, 4));   // Saturday 02/04
    EXPECT_EQ(vencimentoIcms(QDate(2024, 12, 1)), QDate(2025, 1, 2));
}

TEST(CreditoCiap, AnAssetEntersEachOfTheFortyEightPeriodsOfItsWindow)
{
    const BemCiap bem{QDate(2024, 1, 10), QDate(), 4800.0};
    QList<QDate> periodos;
    for (QDate m(2023, 12, 1); m <= QDate(2028, 3, 1); m = m.addMonths(1))
        if (bemNoPeriodo(bem, m, 0))
            periodos << m;
    ASSERT_EQ(periodos.size(), 48);
    EXPECT_EQ(periodos.first(), QDate(2024, 1, 1));
    EXPECT_EQ(periodos.last(), QDate(2027, 12, 1));
    for (const QDate &p : periodos) {
        const CreditoCiap c = creditoCiap(somaCreditosCiap({bem}, p, 48), 750.0, 1000.0);
        EXPECT_DOUBLE_EQ(c.credito, 75.0) << p.toString().toStdString();
        EXPECT_DOUBLE_EQ(c.fator, 0.75 / 48 * 100);
    }
    // The ratio is not rounded before the credit: 2/3 of 100,00.
    EXPECT_DOUBLE_EQ(creditoCiap(4800.0, 2.0, 3.0).credito, 66.67);
    // No exits: ratio 0; no credits: nothing.
    EXPECT_DOUBLE_EQ(creditoCiap(4800.0, 0, 0).credito, 0);
    EXPECT_DOUBLE_EQ(creditoCiap(0, 750, 1000).fator, 0);

    // A write-off stops the credit from its month; the parameter's months
    // replace the 48.
    const BemCiap baixado{QDate(2024, 1, 10), QDate(2024, 6, 20), 4800.0};
    EXPECT_TRUE(bemNoPeriodo(baixado, QDate(2024, 5, 1), 0));
    EXPECT_FALSE(bemNoPeriodo(baixado, QDate(2024, 6, 1), 0));
    EXPECT_TRUE(bemNoPeriodo(bem, QDate(2024, 12, 1), 12));
    EXPECT_FALSE(bemNoPeriodo(bem, QDate(2025, 1, 1), 12));
}

// --- on the database -----------------------------------------------------

class ApuracaoTest : public FiscalTest
{
protected:
    void SetUp() override
    {
        FiscalTest::SetUp();
        exec("insert into T_SITR (COD_SITR, DESCRICAO, OP) values ('1700', 'TRIBUTADA', 'TR')");
        exec("insert into T_SITR (COD_SITR, DESCRICAO, OP) values ('ISEN', 'ISENTA', 'IS')");
        exec("insert into T_SITR (COD_SITR, DESCRICAO, OP) values ('OUTR', 'OUTRAS', 'OU')");
        regime("N");
    }

    void regime(const QString &mmepes, const QString &mciap = "N")
    {
        exec("update O_EMPRESA set MMEPES = :p0, MCIAP = :p1 where COD_EMP = :p2",
             {mmepes.isEmpty() ? QVariant() : mmepes, mciap, Company});
        dm->OS_Empresas->refresh();
    }

    // A document with one breakdown line.
    void nota(bool entrada, const QDate &data, const QString &nnf, double valor, const QString &st,
              const QString &cf, double icm)
    {
        const int id = documento(entrada, data, nnf, valor);
        exec(QStringLiteral("update %1 set ST = :p0, CF = :p1, ICM = :p2 where ID_%2 = :p3")
                 .arg(entrada ? "F_ENTRADA_SITR" : "F_SAIDA_SITR", entrada ? "ENTRADA" : "SAIDA"),
             {st, cf, icm, id});
    }

    void linhaAnterior(const QDate &ini, const QDate &fim, const QVariant &scred, const QVariant &paga)
    {
        exec("insert into F_RAP (COD_EMP, PERIODOI, PERIODOF, SCRED, PAGA) values (:p0, :p1, :p2, :p3, :p4)",
             {Company, QDateTime(ini, QTime(0, 0)), QDateTime(fim, QTime(0, 0)), scred, paga});
    }

    ResultadoApuracao apura(int modo, const QDate &ini, const QDate &fim, const QVariant &ufirp = {},
                            TDM *m = nullptr)
    {
        TDM &d = m ? *m : *dm;
        ApuracaoPeriodo a(d, modo);
        return a.apura(EmpresaIcms::de(d.OS_Empresas), ini, fim, ufirp, 0);
    }

    QVariant rap(const QString &coluna, const QDate &ini = QDate(2024, 3, 1), const QDate &fim = QDate(2024, 3, 31))
    {
        return scalar(QStringLiteral("select %1 from F_RAP where COD_EMP = :p0 and PERIODOI = :p1 and PERIODOF = :p2")
                          .arg(coluna),
                      {Company, QDateTime(ini, QTime(0, 0)), QDateTime(fim, QTime(0, 0))});
    }

    const QDate ini{2024, 3, 1}, fim{2024, 3, 31};
};

TEST_F(ApuracaoTest, FirstPeriodCreatesTheRowWithItsDefaultsAndProposesPageTwo)
{
    const ResultadoApuracao r = apura(ModoNormal, ini, fim);
    EXPECT_EQ(r.edtNPP, "2");
    EXPECT_DOUBLE_EQ(r.transportado, 0);
    EXPECT_EQ(scalar("select count(*) from F_RAP where COD_EMP = :p0", {Company}).toInt(), 1);
    EXPECT_EQ(rap("COD_USUARIO").toInt(), User);
    EXPECT_DOUBLE_EQ(rap("DEBITO_VOD3").toDouble(), 0);
    EXPECT_TRUE(rap("SALDO_VDED1").isNull());
    EXPECT_TRUE(rap("SCPA").isNull());

    // A second showing takes the same row.
    apura(ModoNormal, ini, fim);
    EXPECT_EQ(scalar("select count(*) from F_RAP where COD_EMP = :p0", {Company}).toInt(), 1);
}

TEST_F(ApuracaoTest, CarriesThePreviousBalanceAndItsPageExceptInJanuary)
{
    linhaAnterior(QDate(2024, 2, 1), QDate(2024, 2, 29), 150.0, 37);
    nota(false, QDate(2024, 3, 5), "1", 1000.0, "1700", "5.102", 170.0);
    const ResultadoApuracao r = apura(ModoNormal, ini, fim);
    EXPECT_EQ(r.edtNPP, "37");
    EXPECT_DOUBLE_EQ(rap("SCPA").toDouble(), 150.0);
    EXPECT_DOUBLE_EQ(rap("TOTALC").toDouble(), 150.0);
    EXPECT_DOUBLE_EQ(rap("IREC").toDouble(), 20.0);
    EXPECT_EQ(r.vencimento, QDate(2024, 4, 2));
    EXPECT_DOUBLE_EQ(r.aPagar, 20.0);

    linhaAnterior(QDate(2023, 12, 1), QDate(2023, 12, 31), 10.0, 99);
    EXPECT_EQ(apura(ModoNormal, QDate(2024, 1, 1), QDate(2024, 1, 31)).edtNPP, "2");
    // A previous period of another first day is found by its last day only.
    linhaAnterior(QDate(2024, 4, 1), QDate(2024, 4, 15), 5.0, 8);
    EXPECT_EQ(apura(ModoNormal, QDate(2024, 4, 16), QDate(2024, 4, 30)).edtNPP, "8");
    EXPECT_EQ(apura(ModoNormal, QDate(2024, 4, 17), QDate(2024, 4, 30)).edtNPP, "2");
}

TEST_F(ApuracaoTest, EmptyRegimeCarriesNothingWritesNoCreditBalanceAndZeroesNothing)
{
    regime("");
    linhaAnterior(QDate(2024, 2, 1), QDate(2024, 2, 29), 150.0, 3);
    linhaAnterior(ini, fim, QVariant(), QVariant());
    exec("update F_RAP set SCPA = 40 where PERIODOI = :p0", {dia(1, 3, 2024)});
    nota(true, QDate(2024, 3, 5), "1", 1000.0, "1700", "1.102", 170.0);
    const ResultadoApuracao r = apura(ServicoNormal, ini, fim);
    EXPECT_DOUBLE_EQ(r.transportado, 0);
    EXPECT_DOUBLE_EQ(rap("SCPA").toDouble(), 40.0);
    EXPECT_DOUBLE_EQ(rap("CRED").toDouble(), 170.0);
    EXPECT_DOUBLE_EQ(rap("SCRED").toDouble(), 0);
}

TEST_F(ApuracaoTest, StateMicroEnterpriseZeroesTheBookColumnsAndKeepsTheEstimateAfterTheTotals)
{
    regime("S");
    exec("insert into T_ICMS (PERIODOI, FAIXA, RI, RS, AL, RECM, ICM_IPI) values ('2010-01-01', 1, 0, 100000, 2, 10, 'ICM')");
    linhaAnterior(ini, fim, QVariant(), QVariant());
    exec("update F_RAP set DEB = 99, CRED = 5, SCPA = 7, DEBITO_VOD1 = 1000 where PERIODOI = :p0", {dia(1, 3, 2024)});
    nota(false, QDate(2024, 3, 5), "1", 4000.0, "1700", "5.102", 680.0);
    nota(false, QDate(2024, 3, 6), "2", 300.0, "OUTR", "5.405", 0);
    nota(true, QDate(2024, 3, 7), "3", 500.0, "1700", "1.102", 85.0);

    // VRTE 4,00: 1.000 VRTE; (1000 - 0) x 2% + 10 = 30 VRTE = 120,00.
    const ResultadoApuracao r = apura(ModoEstimativa, ini, fim, 4.0);
    ASSERT_TRUE(r.estimativa.calculada);
    EXPECT_DOUBLE_EQ(r.aPagar, 120.0);
    EXPECT_DOUBLE_EQ(rap("IREC").toDouble(), 120.0);
    EXPECT_DOUBLE_EQ(rap("SDEV").toDouble(), 120.0);
    for (const char *c : {"DEB", "CRED", "SCPA"})
        EXPECT_DOUBLE_EQ(rap(c).toDouble(), 0) << c;
    EXPECT_DOUBLE_EQ(rap("TOTALD").toDouble(), 1000.0); // the totals step still ran
    EXPECT_EQ(r.vencimento, QDate(2024, 4, 2));
    EXPECT_EQ(r.camposEstimativa.value("edtFamv"), QString("1.000,0000").rightJustified(18));
    EXPECT_EQ(r.camposEstimativa.value("edtFatmr"), QString("4.000,00").rightJustified(18));
    EXPECT_EQ(r.camposEstimativa.value("edtSaiStr"), QString("300,00").rightJustified(18));
    EXPECT_EQ(r.camposEstimativa.value("edtOsv1"), QString("0,00").rightJustified(18));
    EXPECT_EQ(r.camposEstimativa.value("edtOev1"), QString("0,00").rightJustified(18));
    exec("update O_IM set UFIRP = 4 where ANO = 2024 and MES = 3");
    EXPECT_DOUBLE_EQ(icmsAPagar(*dm, ServicoEstimativa, ini, fim), 120.0);
    exec("update O_IM set UFIRP = null where ANO = 2024 and MES = 3");

    // No VRTE for the month: no estimate, no slip, the stored figures stay.
    exec("update F_RAP set IREC = 55, SDEV = 55 where PERIODOI = :p0", {dia(1, 3, 2024)});
    const ResultadoApuracao sem = apura(ModoEstimativa, ini, fim, QVariant());
    EXPECT_FALSE(sem.estimativa.calculada);
    EXPECT_FALSE(sem.vencimento.isValid());
    EXPECT_TRUE(sem.camposEstimativa.isEmpty());
    EXPECT_DOUBLE_EQ(rap("IREC").toDouble(), 55.0);
    EXPECT_DOUBLE_EQ(icmsAPagar(*dm, ServicoEstimativa, ini, fim), 0);
}

TEST_F(ApuracaoTest, NormalServiceModeLeavesTheManualLinesOutAndTheTotalsStepBringsThemIn)
{
    linhaAnterior(QDate(2024, 2, 1), QDate(2024, 2, 29), 30.0, 4);
    linhaAnterior(ini, fim, QVariant(), QVariant());
    exec("update F_RAP set DEBITO_VOD1 = 50, SALDO_VDED1 = 10 where PERIODOI = :p0", {dia(1, 3, 2024)});
    nota(false, QDate(2024, 3, 5), "1", 1000.0, "1700", "5.102", 170.0);
    nota(true, QDate(2024, 3, 6), "2", 500.0, "1700", "1.102", 85.0);
    nota(true, QDate(2024, 3, 7), "3", 100.0, "ISEN", "1.102", 0);

    EXPECT_DOUBLE_EQ(icmsAPagar(*dm, ServicoNormal, ini, fim), 55.0); // 170 - (85 + 30)
    EXPECT_DOUBLE_EQ(rap("EVC").toDouble(), 600.0);
    EXPECT_DOUBLE_EQ(rap("EI").toDouble(), 100.0);
    EXPECT_DOUBLE_EQ(rap("SBC").toDouble(), 1000.0);

    apura(ModoNormal, ini, fim);
    EXPECT_DOUBLE_EQ(rap("TOTALD").toDouble(), 220.0);
    EXPECT_DOUBLE_EQ(rap("IREC").toDouble(), 95.0); // 220 - 115 - 10
    EXPECT_DOUBLE_EQ(rap("SCRED").toDouble(), 0);
}

// Debit 1.000, credit 800 and a deduction of 300: nothing to pay and
// nothing carried into April, instead of a credit of 100.
TEST_F(ApuracaoTest, DeductionsBeyondTheTaxDueAreNotCarriedToTheNextPeriod)
{
    linhaAnterior(ini, fim, QVariant(), QVariant());
    exec("update F_RAP set SALDO_VDED1 = 300 where PERIODOI = :p0", {dia(1, 3, 2024)});
    nota(false, QDate(2024, 3, 5), "1", 5000.0, "1700", "5.102", 1000.0);
    nota(true, QDate(2024, 3, 6), "2", 4000.0, "1700", "1.102", 800.0);
    apura(ModoNormal, ini, fim);
    EXPECT_DOUBLE_EQ(rap("SDEV").toDouble(), 200.0);
    EXPECT_DOUBLE_EQ(rap("IREC").toDouble(), 0);
    EXPECT_DOUBLE_EQ(rap("SCRED").toDouble(), 0);
    EXPECT_DOUBLE_EQ(apura(ModoNormal, QDate(2024, 4, 1), QDate(2024, 4, 30)).transportado, 0);
}

TEST_F(ApuracaoTest, FixedAssetCreditGoesToTheFirstSlotOfOtherCredits)
{
    regime("N", "S");
    const int id = documento(true, QDate(2024, 1, 10), "900", 30000.0);
    exec("insert into F_ENTRADA_BEM (COD_EMP, ID, COD_BEM, ID_ENTRADA, DATA_AQUISICAO, VALOR_CREDITO) "
         "values (:p0, 1, '01', :p1, '2024-01-10', 4800)",
         {Company, id});
    exec("insert into F_ENTRADA_BEM (COD_EMP, ID, COD_BEM, ID_ENTRADA, DATA_AQUISICAO, VALOR_CREDITO) "
         "values (:p0, 2, '02', null, '2024-01-10', 4800)",
         {Company});
    nota(false, QDate(2024, 3, 5), "1", 600.0, "1700", "5.102", 102.0);
    nota(false, QDate(2024, 3, 6), "2", 400.0, "ISEN", "5.102", 0);
    linhaAnterior(ini, fim, QVariant(), QVariant());
    exec("update F_RAP set CREDITO_DOC1 = 'DIGITADO', CREDITO_VOC1 = 1 where PERIODOI = :p0", {dia(1, 3, 2024)});

    apura(ModoNormal, ini, fim);
    EXPECT_EQ(rap("CREDITO_DOC1").toString(), "Creditos ref. aquisicao de ativo permanente");
    EXPECT_DOUBLE_EQ(rap("CREDITO_VOC1").toDouble(), 60.0); // 0,6 x 4800 / 48
    EXPECT_DOUBLE_EQ(rap("FATOR").toDouble(), 0.6 / 48 * 100);
    EXPECT_DOUBLE_EQ(rap("IREC").toDouble(), 42.0);

    // Without a credit in the period the slot is left as typed.
    exec("update F_RAP set CREDITO_DOC1 = 'DIGITADO' where PERIODOI = :p0", {dia(1, 3, 2024)});
    apura(ModoNormal, QDate(2028, 3, 1), QDate(2028, 3, 31));
    EXPECT_DOUBLE_EQ(rap("FATOR", QDate(2028, 3, 1), QDate(2028, 3, 31)).toDouble(), 0);
    EXPECT_TRUE(rap("CREDITO_DOC1", QDate(2028, 3, 1), QDate(2028, 3, 31)).isNull());
}

TEST_F(ApuracaoTest, ClosingStoresThePageCounterOnlyAfterAPrint)
{
    linhaAnterior(ini, fim, QVariant(), 12);
    ApuracaoPeriodo a(*dm, ModoNormal);
    a.apura(EmpresaIcms::de(dm->OS_Empresas), ini, fim, {}, 0);
    a.fecha(0);
    EXPECT_EQ(rap("PAGA").toInt(), 12);
    a.fecha(15);
    EXPECT_EQ(rap("PAGA").toInt(), 15);
}

TEST_F(ApuracaoTest, TwoDesksOpeningTheSamePeriodShareOneRow)
{
    FirebirdServer server;
    QString path;
    ASSERT_TRUE(noServidor(server, path));
    auto a = mesa(server, path);
    auto b = mesa(server, path);

    // Desk A has appended the period and not committed yet: desk B waits
    // for it and takes its row instead of writing a second one.
    a->FS_Rap->setSelectSql("select * from F_RAP where COD_EMP = 7");
    a->FS_Rap->open();
    a->FS_Rap->append();
    a->FS_Rap->setValue("PERIODOI", dia(1, 3, 2024));
    a->FS_Rap->setValue("PERIODOF", dia(31, 3, 2024));
    a->FS_Rap->setValue("DEBITO_DOD1", "DA MESA A");
    a->FS_Rap->post();
    kx::test::LockMeetings encontros;
    bool esperou = false;
    std::thread confirma([&] {
        esperou = encontros.waitFor();
        a->Tran_Main->commitRetaining();
    });
    RegistroApuracao rb(b->FS_Rap, b->DB_Main, b->Tran_Main);
    EXPECT_NO_THROW(rb.abrePeriodo(Company, ini, fim));
    confirma.join();
    EXPECT_TRUE(esperou) << "a mesa B não encontrou a linha da mesa A";
    EXPECT_EQ(b->FS_Rap->value("DEBITO_DOD1").toString(), "DA MESA A");

    Query q(b->DB_Main, b->Tran_Main);
    q.setSql("select count(*) from F_RAP where COD_EMP = 7");
    q.open();
    EXPECT_EQ(q.value(0).toInt(), 1);
}

TEST_F(ApuracaoTest, ADeskAssessingAfterAnotherNeitherFailsNorWritesOverIt)
{
    nota(false, QDate(2024, 3, 5), "1", 1000.0, "1700", "5.102", 170.0);
    FirebirdServer server;
    QString path;
    ASSERT_TRUE(noServidor(server, path));
    auto a = mesa(server, path);
    auto b = mesa(server, path);

    ApuracaoPeriodo pa(*a, ModoNormal), pb(*b, ModoNormal);
    pb.apura(EmpresaIcms::de(b->OS_Empresas), ini, fim, {}, 0);
    pa.apura(EmpresaIcms::de(a->OS_Empresas), ini, fim, {}, 0);

    auto linha = [&] {
        Query q(a->DB_Main, a->Tran_Main);
        q.setSql("select DEBITO_VOD1, SALDO_VDED1, TOTALD, IREC from F_RAP where COD_EMP = 7");
        q.open();
        return QList<double>{q.value(0).toDouble(), q.value(1).toDouble(), q.value(2).toDouble(),
                             q.value(3).toDouble()};
    };

    // Desk A types another debit; desk B's totals step, on the row as B read
    // it before, takes it.
    pa.registro().salva([](Dataset &r) { r.setValue("DEBITO_VOD1", 30.0); });
    pb.Calcula();
    EXPECT_EQ(linha(), QList<double>({30.0, 0, 200.0, 200.0}));

    // Both type a deduction: desk A saves first; desk B's save is refused,
    // and what B typed stays on its screen, not written over A's.
    pa.registro().salva([](Dataset &r) { r.setValue("SALDO_VDED1", 7.0); });
    pa.Calcula();
    b->FS_Rap->edit();
    b->FS_Rap->setValue("SALDO_VDED1", 5.0);
    EXPECT_THROW(pb.Calcula(), RecordConflict);
    EXPECT_DOUBLE_EQ(b->FS_Rap->value("SALDO_VDED1").toDouble(), 5.0);
    EXPECT_EQ(linha(), QList<double>({30.0, 7.0, 200.0, 193.0}));

}
