#include "tests/cash/condo_month_fixture.h"

#include <QRandomGenerator>

using namespace kx::cash;

// The worked example, with the reserve fund's base made of each unit's own
// composing values.
TEST_F(CondoMonthTest, OpeningCarriesAndTheCalculationChargesEachUnitItsShares)
{
    apt(1, QStringLiteral("101"), 60, QStringLiteral("A"));
    apt(2, QStringLiteral("102"), 40, QStringLiteral("A"));
    fraction(QStringLiteral("A"), QStringLiteral("TIPO A"), 50);
    item(Jan, QStringLiteral("01"), QStringLiteral("CONDOMINIO"), QStringLiteral("R"), 1000, true, true);
    params(10);

    const CondominioMes::Abertura a = month(Feb).abre();
    EXPECT_TRUE(a.carregado);
    EXPECT_TRUE(a.conflito.isEmpty());
    EXPECT_EQ(count(QStringLiteral("select count(*) from M_ORCAMENTO where COD_EMP = 8 and DATAL = '2025-02-28'")), 1);
    EXPECT_EQ(scalar(QStringLiteral("select MACM_CONDO from O_ACM_MES where COD_EMP = 8 and DATAA = '2025-02-28'"))
                  .toString(),
              QStringLiteral("*"));

    item(Feb, QStringLiteral("02"), QStringLiteral("LIMPEZA"), QStringLiteral("M"), 500, false, true);
    item(Feb, QStringLiteral("03"), QStringLiteral("PORTARIA"), QStringLiteral("U"), 20, false, false);
    item(Feb, QStringLiteral("04"), QStringLiteral("FUNDO RESERVA"), QStringLiteral("F"), 0, false, false);
    const CondominioMes::Resultado r = calculate({QStringLiteral("101"), QStringLiteral("102")}, QDate(2025, 2, 28));
    EXPECT_TRUE(r.erro.isEmpty()) << r.erro.toStdString();
    EXPECT_EQ(r.calculados, QStringList({"101", "102"}));

    EXPECT_EQ(lines(QStringLiteral("101")), (Lines{{"01", 500}, {"02", 300}, {"03", 20}, {"04", 80}}));
    EXPECT_EQ(lines(QStringLiteral("102")), (Lines{{"01", 500}, {"02", 200}, {"03", 20}, {"04", 70}}));
    EXPECT_EQ(open(QStringLiteral("101")), QList<double>{900});
    EXPECT_EQ(open(QStringLiteral("102")), QList<double>{790});
    EXPECT_DOUBLE_EQ(total(Feb, QStringLiteral("04")), 150);
    EXPECT_EQ(count(QStringLiteral("select QTD from M_FRACAOIDEAL where COD_EMP = 8 and COD_FRACAO = 'A'")), 2);

    // The receivable as the cash module and the bank slip read it.
    Query q(dm->DB_Main, dm->Tran_Main);
    q.setSql(QStringLiteral("select * from X_CPR where COD_EMP = 8 and NUMAPT = '101'"));
    q.open();
    const QString doc = QString::number(q.asInteger(QStringLiteral("ID_CPR")));
    EXPECT_EQ(q.asString(QStringLiteral("NUM_DOCUMENTO")).trimmed(), doc);
    EXPECT_EQ(q.asString(QStringLiteral("HISTORICO")), QStringLiteral("VR. REF. DOC. ") + doc);
    EXPECT_EQ(q.asString(QStringLiteral("COD_TIPO_LAN")), QStringLiteral("R"));
    EXPECT_EQ(q.asDate(QStringLiteral("EMISSAO")), QDate(2025, 3, 3));
    EXPECT_EQ(q.asDate(QStringLiteral("VENCIMENTO")), QDate(2025, 2, 28));
    EXPECT_EQ(q.asString(QStringLiteral("COD_CONTA")), QStringLiteral("3010001"));
    EXPECT_EQ(q.asString(QStringLiteral("NUM_CONTA")), QStringLiteral("CAIXA"));
    EXPECT_EQ(q.asInteger(QStringLiteral("ID_CAP")), 77);
    EXPECT_EQ(q.asInteger(QStringLiteral("COD_USUARIO")), User);
}

// The cents rounding leaves go to the units in list order; a run over one
// unit gives it the share it has in a run over all.
TEST_F(CondoMonthTest, EqualSharesAddUpToTheItemWhateverUnitsAreCalculated)
{
    apt(1, QStringLiteral("101"), 50);
    apt(2, QStringLiteral("102"), 30);
    apt(3, QStringLiteral("103"), 20);
    item(Feb, QStringLiteral("01"), QStringLiteral("CONDOMINIO"), QStringLiteral("R"), 100, true, true);
    calculate({QStringLiteral("102")}, QDate(2025, 2, 28));
    EXPECT_EQ(lines(QStringLiteral("102")), (Lines{{"01", 33.33}}));
    EXPECT_TRUE(lines(QStringLiteral("101")).isEmpty());
    calculate({QStringLiteral("101"), QStringLiteral("102"), QStringLiteral("103")}, QDate(2025, 2, 28));
    EXPECT_EQ(lines(QStringLiteral("101")), (Lines{{"01", 33.34}}));
    EXPECT_EQ(lines(QStringLiteral("102")), (Lines{{"01", 33.33}}));
    EXPECT_EQ(lines(QStringLiteral("103")), (Lines{{"01", 33.33}}));
}

// Random totals over random weights: the rounded shares add up to the
// rounded whole to the cent, each at most a cent off its own rounding.
TEST(CondoShares, AddUpToTheWholeToTheCent)
{
    QRandomGenerator rng(46);
    for (int run = 0; run < 2000; ++run) {
        const int n = 1 + int(rng.bounded(40));
        const double total = rng.bounded(10000000) / 100.0;
        QList<double> pesos;
        double soma = 0;
        for (int i = 0; i < n; ++i) {
            // Some units weigh nothing (area 0) and take no share.
            const double p = rng.bounded(5) == 0 ? 0 : 1 + rng.bounded(20000) / 100.0;
            pesos << p;
            soma += p;
        }
        if (soma == 0)
            continue;
        QList<double> exatas;
        for (double p : pesos)
            exatas << total / soma * p;
        const QList<double> partes = reparte(exatas);
        ASSERT_EQ(partes.size(), n);
        qint64 centavos = 0;
        for (int i = 0; i < n; ++i) {
            centavos += std::llround(partes[i] * 100);
            EXPECT_LE(std::abs(partes[i] - exatas[i]), 0.0150001) << run;
            if (pesos[i] == 0)
                EXPECT_EQ(partes[i], 0.0) << run;
        }
        ASSERT_EQ(centavos, std::llround(total * 100)) << "run " << run << " total " << total << " n " << n;
    }
}

// The same over a building: area, equal and ideal-fraction items spread over
// units of odd areas add up to each item in the units' lines.
TEST_F(CondoMonthTest, UnitsLinesAddUpToEachSpreadItem)
{
    const double areas[] = {61.37, 48.2, 48.2, 95.11, 33.3, 0, 71.05};
    for (int i = 0; i < 7; ++i)
        apt(i + 1, QStringLiteral("1%1").arg(i, 2, 10, QLatin1Char('0')), areas[i], QStringLiteral("B"));
    fraction(QStringLiteral("B"), QStringLiteral("TIPO B"), 100.0 / 7);
    item(Feb, QStringLiteral("01"), QStringLiteral("CONDOMINIO"), QStringLiteral("R"), 1234.57, true, true);
    item(Feb, QStringLiteral("02"), QStringLiteral("OBRAS"), QStringLiteral("M"), 999.99, true, true);
    item(Feb, QStringLiteral("03"), QStringLiteral("SEGURO"), QStringLiteral("D"), 777.77, true, true);
    QStringList all;
    for (int i = 0; i < 7; ++i)
        all << QStringLiteral("1%1").arg(i, 2, 10, QLatin1Char('0'));
    calculate(all, QDate(2025, 2, 28));
    for (const auto &[code, whole] : {std::pair{"01", 1234.57}, {"02", 999.99}, {"03", 777.77}})
        EXPECT_EQ(count(QStringLiteral("select sum(VALOR) * 100 from M_ORCA_MES where COD_EMP = 8 and ITEM = :p0"),
                        {QString::fromLatin1(code)}),
                  std::llround(whole * 100))
            << code;
    EXPECT_EQ(count(QStringLiteral("select count(*) from M_ORCA_MES where NUMAPT = '105' and ITEM = '02'")), 0);
    // Each unit's receivable is the sum of its lines.
    EXPECT_NEAR(scalar(QStringLiteral("select sum(VALOR) from X_CPR where COD_EMP = 8")).toDouble(),
                1234.57 + 999.99 + 777.77, 0.001);
}

TEST_F(CondoMonthTest, DueDateProposal)
{
    const MesCondominio fev = *mesDigitado(QStringLiteral("02/2025"));
    const struct
    {
        bool asked;
        int day;
        bool thisMonth;
        const char *due;
    } cases[] = {{true, 10, false, "10/03/2025"},
                 {true, 0, false, "06/03/2025"},
                 {true, 10, true, "10/02/2025"},
                 {false, 10, false, "28/02/2025"}};
    for (const auto &c : cases) {
        ParametrosCondominio p;
        p.perguntaVencimento = c.asked;
        p.diaCobranca = c.day;
        p.vencimentoNoMes = c.thisMonth;
        EXPECT_EQ(vencimentoProposto(fev, p), QLatin1String(c.due)) << c.due;
    }
    EXPECT_EQ(mesAnterior(*mesDigitado(QStringLiteral("01/2025"))).primeiro, QDate(2024, 12, 1));
    EXPECT_EQ(mesAnterior(*mesDigitado(QStringLiteral("03/2024"))).ultimo, QDate(2024, 2, 29));
}

// Consumption times the price of a cubic metre; without a previous reading
// the current one is the consumption.
TEST_F(CondoMonthTest, GasByReading)
{
    apt(1, QStringLiteral("101"), 60);
    apt(2, QStringLiteral("102"), 40);
    item(Feb, QStringLiteral("01"), QStringLiteral("GAS"), QStringLiteral("L"), 0, false, false);
    exec(QStringLiteral("update O_EMPRESA set VALORBOT = 450, PESOBOT = NULL, COEF_COND = 2.5 where COD_EMP = 8"));
    reading(Jan, QStringLiteral("101"), 10.5);
    reading(Feb, QStringLiteral("101"), 14.0);
    reading(Feb, QStringLiteral("102"), 2.0);

    CondominioMes::Resultado r = calculate({QStringLiteral("101"), QStringLiteral("102")}, QDate(2025, 2, 28));
    EXPECT_EQ(r.erro, QStringLiteral("Não foi preechido o campo Peso da Botija em Paramentros, Preecha e depois retorne"));
    EXPECT_TRUE(r.calculados.isEmpty());
    EXPECT_EQ(count(QStringLiteral("select count(*) from M_ORCA_MES")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CPR")), 0);

    exec(QStringLiteral("update O_EMPRESA set PESOBOT = 45 where COD_EMP = 8"));
    r = calculate({QStringLiteral("101"), QStringLiteral("102")}, QDate(2025, 2, 28));
    EXPECT_TRUE(r.erro.isEmpty());
    // 450 / 45 = 10 a kg, 25 a cubic metre.
    EXPECT_EQ(lines(QStringLiteral("101")), (Lines{{"01", 3.5 * 25}}));
    EXPECT_EQ(lines(QStringLiteral("102")), (Lines{{"01", 2.0 * 25}}));
}

// Gas charged by readings of three decimals at an odd price: every line is
// in cents, and each unit's receivable is its lines' sum to the cent.
TEST_F(CondoMonthTest, GasLinesAndReceivablesAreInCents)
{
    // 100 / 13 a kg, times 2.3: 17.6923... a cubic metre.
    exec(QStringLiteral("update O_EMPRESA set VALORBOT = 100, PESOBOT = 13, COEF_COND = 2.3 where COD_EMP = 8"));
    item(Feb, QStringLiteral("01"), QStringLiteral("GAS"), QStringLiteral("L"), 0, false, true);
    item(Feb, QStringLiteral("02"), QStringLiteral("CONDOMINIO"), QStringLiteral("R"), 1000, false, true);
    item(Feb, QStringLiteral("03"), QStringLiteral("FUNDO RESERVA"), QStringLiteral("F"), 0, false, false);
    params(7);
    QRandomGenerator rng(12);
    QStringList all;
    QHash<QString, double> consumption;
    for (int i = 0; i < 9; ++i) {
        const QString numapt = QStringLiteral("2%1").arg(i, 2, 10, QLatin1Char('0'));
        apt(i + 1, numapt, 50);
        const double before = rng.bounded(100000) / 1000.0;
        const double now = before + rng.bounded(30000) / 1000.0;
        reading(Jan, numapt, before);
        reading(Feb, numapt, now);
        consumption.insert(numapt, now - before);
        all << numapt;
    }
    ASSERT_TRUE(calculate(all, QDate(2025, 2, 28)).erro.isEmpty());
    const auto inCents = [](double v) { return std::abs(v * 100 - std::round(v * 100)) < 1e-6; };
    for (const QString &numapt : std::as_const(all)) {
        const Lines l = lines(numapt);
        qint64 sum = 0;
        for (auto it = l.cbegin(); it != l.cend(); ++it) {
            EXPECT_TRUE(inCents(it.value())) << numapt.toStdString() << " item " << it.key().toStdString() << " "
                                             << it.value();
            sum += std::llround(it.value() * 100);
        }
        EXPECT_EQ(std::llround(l.value(QStringLiteral("01")) * 100),
                  std::llround(consumption.value(numapt) * 100 / 13 * 2.3 * 100))
            << numapt.toStdString();
        const QList<double> receivable = open(numapt);
        ASSERT_EQ(receivable.size(), 1) << numapt.toStdString();
        EXPECT_TRUE(inCents(receivable.first())) << numapt.toStdString() << " " << receivable.first();
        EXPECT_EQ(std::llround(receivable.first() * 100), sum) << numapt.toStdString();
    }
}

// Opening again carries nothing, unless the budget became empty.
TEST_F(CondoMonthTest, OpeningAgainCarriesOnlyAnEmptyBudget)
{
    apt(1, QStringLiteral("101"), 60);
    item(Jan, QStringLiteral("01"), QStringLiteral("CONDOMINIO"), QStringLiteral("R"), 1000, true, true);
    item(Jan, QStringLiteral("02"), QStringLiteral("OBRA"), QStringLiteral("R"), 300, false, true);
    item(Jan, QStringLiteral("05"), QStringLiteral("AGUA"), QStringLiteral("I"), 0, true, false);
    line(Jan, QStringLiteral("101"), QStringLiteral("05"), QStringLiteral("AGUA"), 42.5);
    line(Jan, QStringLiteral("101"), QStringLiteral("01"), QStringLiteral("CONDOMINIO"), 1000);

    EXPECT_TRUE(month(Feb).abre().carregado);
    EXPECT_EQ(budget(Feb), QStringList({"01", "05"}));
    EXPECT_EQ(lines(QStringLiteral("101")), (Lines{{"05", 42.5}}));

    exec(QStringLiteral("delete from M_ORCAMENTO where COD_EMP = 8 and DATAL = '2025-02-28' and ITEM = '01'"));
    EXPECT_FALSE(month(Feb).abre().carregado);
    EXPECT_EQ(budget(Feb), QStringList({"05"}));

    exec(QStringLiteral("delete from M_ORCAMENTO where COD_EMP = 8 and DATAL = '2025-02-28'"));
    EXPECT_TRUE(month(Feb).abre().carregado);
    EXPECT_EQ(budget(Feb), QStringList({"01", "05"}));
    EXPECT_EQ(count(QStringLiteral("select count(*) from M_ORCA_MES where DATAL = '2025-02-28'")), 1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from O_ACM_MES where COD_EMP = 8")), 1);
}

// A second run replaces the open receivable; a paid one is never charged
// again: the unit is left alone and listed.
TEST_F(CondoMonthTest, SecondRunReplacesOpenReceivablesAndSkipsPaidOnes)
{
    apt(1, QStringLiteral("101"), 60);
    apt(2, QStringLiteral("102"), 40);
    item(Feb, QStringLiteral("01"), QStringLiteral("CONDOMINIO"), QStringLiteral("R"), 500, true, true);
    const QStringList both{QStringLiteral("101"), QStringLiteral("102")};
    calculate(both, QDate(2025, 3, 10));
    const int firstDoc = count(QStringLiteral("select ID_CPR from X_CPR where NUMAPT = '101'"));
    exec(QStringLiteral("update X_CPR set DATA_PAGAMENTO = '2025-03-08', VALOR_PAGO = VALOR where NUMAPT = '102'"));
    exec(QStringLiteral("update M_ORCAMENTO set VALORT = 600"));

    const CondominioMes::Resultado r = calculate(both, QDate(2025, 3, 15));
    EXPECT_EQ(r.calculados, QStringList{"101"});
    EXPECT_EQ(r.pagos, QStringList{"102"});
    EXPECT_EQ(msgApartamentosPagos(r.pagos),
              QStringLiteral("Apartamentos não calculados, pois a conta do vencimento já foi paga: 102"));
    EXPECT_EQ(open(QStringLiteral("101")), QList<double>{300});
    EXPECT_NE(count(QStringLiteral("select ID_CPR from X_CPR where NUMAPT = '101'")), firstDoc);
    EXPECT_TRUE(open(QStringLiteral("102")).isEmpty());
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CPR where NUMAPT = '102'")), 1);
    EXPECT_EQ(lines(QStringLiteral("102")), (Lines{{"01", 250}}));
}

// Typed values stay and are summed over every unit; a unit whose fraction has
// expense lines gets those lines and no share of the budget.
TEST_F(CondoMonthTest, IndividualValuesAndExpenseLines)
{
    apt(1, QStringLiteral("101"), 60);
    apt(2, QStringLiteral("102"), 40);
    apt(3, QStringLiteral("201"), 80, QStringLiteral("C"));
    fraction(QStringLiteral("C"), QStringLiteral("COBERTURA"), 0);
    expense(QStringLiteral("C"), QStringLiteral("1"), QStringLiteral("TAXA COBERTURA MENSAL DO EDIFICIO"), 410);
    expense(QStringLiteral("C"), QStringLiteral("2"), QStringLiteral("ZERO"), 0);
    item(Feb, QStringLiteral("01"), QStringLiteral("CONDOMINIO"), QStringLiteral("R"), 300, true, true);
    item(Feb, QStringLiteral("02"), QStringLiteral("AGUA"), QStringLiteral("I"), 0, false, false);
    item(Feb, QStringLiteral("03"), QStringLiteral("FUNDO"), QStringLiteral("F"), 0, false, false);
    params(10);
    line(Feb, QStringLiteral("101"), QStringLiteral("02"), QStringLiteral("AGUA"), 30);
    line(Feb, QStringLiteral("102"), QStringLiteral("02"), QStringLiteral("AGUA"), 12.5);
    line(Feb, QStringLiteral("201"), QStringLiteral("02"), QStringLiteral("AGUA"), 7);
    line(Feb, QStringLiteral("102"), QStringLiteral("09"), QStringLiteral("SEM ITEM"), 99);

    // Only 101 marked: the item totals still cover every unit.
    calculate({QStringLiteral("101")}, QDate(2025, 2, 28));
    EXPECT_DOUBLE_EQ(total(Feb, QStringLiteral("02")), 49.5);
    EXPECT_EQ(lines(QStringLiteral("101")), (Lines{{"01", 100}, {"02", 30}, {"03", 10}}));

    calculate({QStringLiteral("101"), QStringLiteral("102"), QStringLiteral("201")}, QDate(2025, 2, 28));
    EXPECT_EQ(lines(QStringLiteral("102")), (Lines{{"01", 100}, {"02", 12.5}, {"03", 10}}));
    EXPECT_EQ(lines(QStringLiteral("201")), (Lines{{"1", 410}, {"02", 7}}));
    EXPECT_EQ(scalar(QStringLiteral("select DESCRICAO from M_ORCA_MES where NUMAPT = '201' and ITEM = '1'")).toString(),
              QStringLiteral("TAXA COBERTURA M"));
    EXPECT_EQ(open(QStringLiteral("201")), QList<double>{417});
    EXPECT_DOUBLE_EQ(total(Feb, QStringLiteral("02")), 49.5);
    EXPECT_DOUBLE_EQ(total(Feb, QStringLiteral("03")), 20);
}

// Totals, rates and percentages never typed count as 0: nothing is charged.
TEST_F(CondoMonthTest, EmptyNumbersCountAsZero)
{
    apt(1, QStringLiteral("101"), 60, QStringLiteral("A"));
    exec(QStringLiteral("insert into M_FRACAOIDEAL (COD_EMP, COD_FRACAO, DESCRICAO) values (8, 'A', 'SEM PERC')"));
    item(Feb, QStringLiteral("01"), QStringLiteral("CONDOMINIO"), QStringLiteral("R"), 0, true, true);
    item(Feb, QStringLiteral("02"), QStringLiteral("SEGURO"), QStringLiteral("D"), 300, true, true);
    item(Feb, QStringLiteral("03"), QStringLiteral("FUNDO"), QStringLiteral("F"), 0, false, false);
    exec(QStringLiteral("update M_ORCAMENTO set VALORT = null where ITEM = '01'"));
    exec(QStringLiteral("update O_EMPRESA set TRF = null where COD_EMP = 8"));
    const CondominioMes::Resultado r = calculate({QStringLiteral("101")}, QDate(2025, 2, 28));
    EXPECT_TRUE(r.erro.isEmpty());
    EXPECT_EQ(r.calculados, QStringList{"101"});
    EXPECT_TRUE(lines(QStringLiteral("101")).isEmpty());
    EXPECT_TRUE(open(QStringLiteral("101")).isEmpty());
}

// Fractions of 50 % and 49,99 % spread 250,00 and 249,95 of a 500,00 item:
// 499,95, five cents short, said before anything is written. A unit whose
// fraction has expense lines bears no item, so its fraction does not count.
TEST_F(CondoMonthTest, FractionsThatDoNotMakeAHundredPercentAreTold)
{
    apt(1, QStringLiteral("101"), 60, QStringLiteral("A"));
    apt(2, QStringLiteral("102"), 40, QStringLiteral("B"));
    apt(3, QStringLiteral("201"), 80, QStringLiteral("C"));
    fraction(QStringLiteral("A"), QStringLiteral("TIPO A"), 50);
    fraction(QStringLiteral("B"), QStringLiteral("TIPO B"), 49.99);
    fraction(QStringLiteral("C"), QStringLiteral("COBERTURA"), 30);
    expense(QStringLiteral("C"), QStringLiteral("1"), QStringLiteral("TAXA COBERTURA"), 410);
    item(Feb, QStringLiteral("01"), QStringLiteral("CONDOMINIO"), QStringLiteral("R"), 300, true, true);
    // Nothing apportioned by fraction: nothing to say.
    EXPECT_EQ(month(Feb).avisoFracoes(), QString());

    item(Feb, QStringLiteral("02"), QStringLiteral("SEGURO"), QStringLiteral("D"), 500, true, true);
    const struct
    {
        double percB;
        const char *aviso;
    } cases[] = {
        {49.99, "As frações ideais das unidades somam 99,9900 %, não 100 %.\n"
                "Item 02 SEGURO: rateia 499,95 de 500,00, diferença de 0,05."},
        // 250,00 + 252,50: two reais fifty too much.
        {50.5, "As frações ideais das unidades somam 100,5000 %, não 100 %.\n"
               "Item 02 SEGURO: rateia 502,50 de 500,00, diferença de -2,50."},
        {50, ""},
    };
    for (const auto &c : cases) {
        exec(QStringLiteral("update M_FRACAOIDEAL set PERC = :p0 where COD_EMP = 8 and COD_FRACAO = 'B'"), {c.percB});
        EXPECT_EQ(month(Feb).avisoFracoes(), QString::fromUtf8(c.aviso)) << c.percB;
    }
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CPR where COD_EMP = 8")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from M_ORCA_MES where COD_EMP = 8")), 0);
}
