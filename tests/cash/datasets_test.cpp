#include "tests/cash/cash_fixture.h"

// A new row of each cash dataset carries its company, user, parent row and
// generated key before anything is typed.
TEST_F(CashTest, NewCashRowsAreStamped)
{
    exec(QStringLiteral("insert into X_CAP (COD_EMP, COD_CONTA, ID_CAP, DESCRICAO) values (7, '1.01.01', 55, 'VENDAS')"));
    exec(QStringLiteral("insert into X_CHI (COD_EMP, COD_HIST, COD_LOTE, HISTORICO) values (7, '007', 'ENT', 'COMPRA')"));
    openOn(dm->XS_CAP, QStringLiteral("COD_CONTA"), QStringLiteral("1.01.01"));
    openOn(dm->XS_CHI, QStringLiteral("COD_HIST"), QStringLiteral("007"));
    const QVariant generated = QStringLiteral("*");
    const struct
    {
        const char *dataset;
        std::vector<std::pair<const char *, QVariant>> values;
        std::vector<const char *> empty;
    } cases[] = {
        {"XS_CPR", {{"COD_EMP", Company}, {"ID_CAP", 55}, {"COD_USUARIO", User}, {"ID_CPR", generated}}, {}},
        {"XS_CAX", {{"COD_EMP", Company}, {"ID_CAP", 55}, {"ID", generated}}, {}},
        {"XS_CAP", {{"COD_EMP", Company}, {"COD_USUARIO", User}, {"ID_CAP", generated}}, {}},
        {"XS_CON", {{"COD_EMP", Company}, {"COD_USUARIO", User}}, {}},
        {"XS_CHI_Cfop", {{"COD_EMP", Company}, {"COD_USUARIO", User}, {"COD_HIST", "007"}, {"COD_LOTE", "ENT"}}, {}},
        {"OS_Banco", {{"COD_USUARIO", User}}, {"COD_BANCO"}},
        {"OS_Especie", {}, {"COD_ESPECIE", "DESCRICAO"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.dataset);
        Dataset *ds = dm->dataset(QString::fromLatin1(c.dataset));
        if (!ds->isOpen())
            ds->open();
        ds->append();
        for (const auto &[column, expected] : c.values) {
            const QVariant v = ds->value(QString::fromLatin1(column));
            if (expected == generated)
                EXPECT_GT(v.toInt(), 0) << column;
            else
                EXPECT_EQ(v.toString().trimmed(), expected.toString()) << column;
        }
        for (const char *column : c.empty)
            EXPECT_TRUE(ds->value(QString::fromLatin1(column)).isNull()) << column;
        ds->cancel();
    }
}
