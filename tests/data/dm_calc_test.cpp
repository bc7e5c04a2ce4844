#include "data/CalcFields.h"
#include "tests/data/dm_fixture.h"

#include <cmath>

namespace {

using kx::data::CprInput;

CprInput receivable(const QDate &due)
{
    CprInput in;
    in.tipoLanc = QStringLiteral("R");
    in.valor = 1000.0;
    in.vencimento = QDateTime(due, QTime(0, 0));
    in.multaPerc = 2;
    in.jurosPerc = 1;
    in.moraPerc = 0.033;
    return in;
}

TEST(DmCalc, ReceivableOneDayLateGetsFineInterestAndDailyCharge)
{
    const QDate today(2024, 3, 5);
    const auto out = kx::data::cprCharges(receivable(today.addDays(-1)), today);
    EXPECT_NEAR(out.multa.toDouble(), 1000.0 * 2 / 100, 1e-9);
    EXPECT_NEAR(out.juros.toDouble(), 1000.0 * (1.0 * 1 / 30) / 100, 1e-12);
    EXPECT_NEAR(out.mora.toDouble(), 0.33, 1e-9);
    EXPECT_EQ(out.dmora.toInt(), 1);
    EXPECT_NEAR(out.valorRec.toDouble(), 1000.0, 1e-9);
    EXPECT_TRUE(out.valorPag.isNull());
}

TEST(DmCalc, LateChargesTable)
{
    const QDate today(2024, 3, 5);
    struct
    {
        const char *label;
        CprInput in;
        bool charged;
        int days;
    } cases[] = {
        {"due tomorrow", receivable(today.addDays(1)), false, 0},
        {"thirty days late", receivable(today.addDays(-30)), true, 30},
        {"no due date", [] { auto i = receivable({}); i.vencimento = QVariant(); return i; }(), false, 0},
        {"payable late", [&] { auto i = receivable(today.addDays(-3)); i.tipoLanc = "P"; return i; }(), false, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const auto out = kx::data::cprCharges(c.in, today);
        EXPECT_EQ(out.multa.isNull(), !c.charged);
        EXPECT_EQ(out.juros.isNull(), !c.charged);
        EXPECT_EQ(out.mora.isNull(), !c.charged);
        EXPECT_EQ(out.dmora.isNull(), !c.charged);
        if (c.charged) {
            EXPECT_EQ(out.dmora.toInt(), c.days);
            EXPECT_NEAR(out.juros.toDouble(), 1000.0 * (1.0 * c.days / 30) / 100, 1e-9);
            EXPECT_NEAR(out.mora.toDouble(), 1000.0 * c.days * 0.033 / 100, 1e-9);
        }
    }
}

// From midnight of the due date the receivable shows its fine, with no day
// overdue: no interest, and a daily charge of zero.
TEST(DmCalc, ReceivableDueTodayShowsOnlyTheFine)
{
    const QDate today(2024, 3, 5);
    const auto out = kx::data::cprCharges(receivable(today), today);
    EXPECT_NEAR(out.multa.toDouble(), 20.0, 1e-9);
    EXPECT_TRUE(out.juros.isNull());
    ASSERT_FALSE(out.mora.isNull());
    EXPECT_EQ(out.mora.toDouble(), 0.0);
    ASSERT_FALSE(out.dmora.isNull());
    EXPECT_EQ(out.dmora.toInt(), 0);
}

TEST(DmCalc, CompanyWithoutRatesChargesNothingButCountsTheDays)
{
    auto in = receivable(QDate(2024, 3, 1));
    in.multaPerc = in.jurosPerc = in.moraPerc = 0;
    const auto out = kx::data::cprCharges(in, QDate(2024, 3, 5));
    EXPECT_TRUE(out.multa.isNull());
    EXPECT_TRUE(out.juros.isNull());
    EXPECT_TRUE(out.mora.isNull());
    EXPECT_EQ(out.dmora.toInt(), 4);
}

TEST(DmCalc, InclusiveDayCounts)
{
    struct
    {
        QVariant from, to;
        QVariant expected;
    } cases[] = {
        {QDate(2023, 1, 1), QDate(2023, 12, 31), 365},
        {QDate(2024, 1, 1), QDate(2024, 12, 31), 366},
        {QDateTime(QDate(2024, 7, 1), QTime(0, 0)), QDateTime(QDate(2024, 7, 30), QTime(0, 0)), 30},
        {QDate(2024, 7, 1), QDate(2024, 7, 1), 1},
        {QDate(2024, 7, 1), QVariant(), QVariant()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(kx::data::daysBetweenInclusive(c.from, c.to), c.expected) << c.from.toString().toStdString();
}

TEST(DmCalc, DaysUntilExpiry)
{
    const QDate today(2024, 3, 5);
    EXPECT_EQ(kx::data::daysUntil(QDate(2024, 3, 15), today).toInt(), 10);
    EXPECT_EQ(kx::data::daysUntil(QDate(2024, 3, 5), today).toInt(), 0);
    EXPECT_EQ(kx::data::daysUntil(QDateTime(QDate(2024, 3, 1), QTime(0, 0)), today).toInt(), -4);
    EXPECT_TRUE(kx::data::daysUntil(QVariant(), today).isNull());
}

TEST(DmCalc, ExamKindAndOperationTexts)
{
    const std::pair<const char *, QString> exams[] = {
        {"0", QStringLiteral("0 - Exame médico admissional")},
        {"1", QStringLiteral("1 - Exame médico periódico, conforme NR7 do MTb e/ou planejamento do PCMSO")},
        {"2", QStringLiteral("2 - Exame médico de retorno ao trabalho")},
        {"3", QStringLiteral("3 - Exame médico de mudança de função")},
        {"4", QStringLiteral("4 - Exame médico de monitoração pontual, não enquadrado nos demais casos")},
        {"9", QStringLiteral("9 - Exame médico demissional")},
        {" 9 ", QStringLiteral("9 - Exame médico demissional")},
        {"5", QString()},
        {"", QString()},
    };
    for (const auto &[code, text] : exams)
        EXPECT_EQ(kx::data::examKindText(QString::fromLatin1(code)), text) << code;

    const std::pair<const char *, QString> operations[] = {
        {"0", QStringLiteral("Inclusão")}, {"1", QStringLiteral("Alteração")}, {"2", QStringLiteral("Exclusão")},
        {"3", QString()},                  {"", QString()},
    };
    for (const auto &[code, text] : operations)
        EXPECT_EQ(kx::data::operationText(QString::fromLatin1(code)), text) << code;
}

// The same calculations reach the data module's fields.
TEST_F(DmTest, CalculatedFieldsOfTheDatasets)
{
    openContext();
    exec(QStringLiteral("insert into X_CPR (ID_CPR, COD_EMP, COD_TIPO_LAN, VALOR, VENCIMENTO) "
                        "values (1, :p0, 'R', 1000, '2024-03-04')"),
         {Company});
    exec(QStringLiteral("insert into X_CPR (ID_CPR, COD_EMP, COD_TIPO_LAN, VALOR, VENCIMENTO) "
                        "values (2, :p0, 'R', 1000, '2024-03-05')"),
         {Company});
    exec(QStringLiteral("insert into X_CPR (ID_CPR, COD_EMP, COD_TIPO_LAN, VALOR, VENCIMENTO) "
                        "values (3, :p0, 'P', 250.5, '2024-01-05')"),
         {Company});
    exec(QStringLiteral("insert into P_FERIAS (COD_EMP, MAT, DFI, DFF, PFI, PFF) "
                        "values (:p0, :p1, '2024-07-01', '2024-07-30', '2024-01-01', '2024-12-31')"),
         {Company, Employee});
    exec(QStringLiteral("insert into O_CERT (COD_EMP, CERTIDAO, DATAV) values (:p0, 'FGTS', '2024-03-01')"), {Company});
    exec(QStringLiteral("insert into P_2220_SAUDE (COD_EMP, MAT, ID, TPASO) values (:p0, :p1, 1, '9')"),
         {Company, Employee});

    Dataset *cpr = dm->XS_CPR;
    openOn(cpr, QStringLiteral("ID_CPR"), 1);
    EXPECT_NEAR(cpr->value(QStringLiteral("multa")).toDouble(), 20.0, 1e-9);
    EXPECT_NEAR(cpr->value(QStringLiteral("Juros")).toDouble(), 1.0 / 3.0, 1e-9);
    EXPECT_NEAR(cpr->value(QStringLiteral("mora")).toDouble(), 0.33, 1e-9);
    EXPECT_EQ(cpr->value(QStringLiteral("dmora")).toInt(), 1);
    EXPECT_EQ(cpr->field(QStringLiteral("valor_rec"))->displayText(), QStringLiteral("1.000,00"));
    EXPECT_EQ(cpr->field(QStringLiteral("multa"))->displayText(), QStringLiteral("20,00"));
    ASSERT_TRUE(cpr->locate(QStringLiteral("ID_CPR"), 2));
    EXPECT_NEAR(cpr->value(QStringLiteral("multa")).toDouble(), 20.0, 1e-9);
    EXPECT_TRUE(cpr->value(QStringLiteral("Juros")).isNull());
    EXPECT_EQ(cpr->value(QStringLiteral("dmora")).toInt(), 0);
    ASSERT_TRUE(cpr->locate(QStringLiteral("ID_CPR"), 3));
    EXPECT_NEAR(cpr->value(QStringLiteral("valor_pag")).toDouble(), 250.5, 1e-9);
    EXPECT_TRUE(cpr->value(QStringLiteral("valor_rec")).isNull());
    EXPECT_TRUE(cpr->value(QStringLiteral("multa")).isNull());

    dm->PS_Ferias->open();
    EXPECT_EQ(dm->PS_Ferias->value(QStringLiteral("dias_periodo")).toInt(), 366);
    EXPECT_EQ(dm->PS_Ferias->value(QStringLiteral("dias_gozo")).toInt(), 30);

    dm->OS_Cert->open();
    EXPECT_EQ(dm->OS_Cert->value(QStringLiteral("Dias")).toInt(), -4);

    dm->PS_2220_Saude->open();
    EXPECT_EQ(dm->PS_2220_Saude->value(QStringLiteral("TExame")).toString(),
              QStringLiteral("9 - Exame médico demissional"));
}

TEST_F(DmTest, EventOperationShownAsText)
{
    openContext();
    const char *ops[] = {"0", "1", "2", "7"};
    for (int i = 0; i < 4; ++i)
        exec(QStringLiteral("insert into P_EVENTO_ESOCIAL (COD_EMP, TIPO_EVENTO, DATA_EVENTO, HORA_EVENTO, PROTOCOLO, "
                            "OPERACAO) values (:p0, 'S-1200', '2024-03-01', '10:00', :p1, :p2)"),
             {Company, QStringLiteral("P%1").arg(i), QString::fromLatin1(ops[i])});
    Dataset *ev = dm->PS_Evento_Esocial;
    ev->open();
    QStringList shown;
    for (ev->first(); !ev->eof(); ev->next())
        shown << ev->value(QStringLiteral("operacaoS")).toString();
    shown.sort();
    EXPECT_EQ(shown, (QStringList{QString(), QStringLiteral("Alteração"), QStringLiteral("Exclusão"),
                                  QStringLiteral("Inclusão")}));
}

} // namespace
