#include "registers/OU_SNFaixas.h"
#include "data/ConsultaSql.h"
#include "tests/registers/empresas_fixture.h"

using namespace kx::registers;

TEST(SimplesFaixas, LimiteDasFaixas)
{
    struct Caso
    {
        QDate hoje, limite;
    } casos[] = {
        {QDate(2026, 12, 12), QDate(2026, 12, 31)},
        {QDate(2027, 1, 20), QDate(2027, 2, 28)},
        {QDate(2028, 1, 20), QDate(2028, 2, 29)},
        {QDate(2026, 11, 17), QDate(2026, 12, 31)},
        {QDate(2026, 11, 16), QDate(2026, 11, 30)},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(limiteFaixasSN(c.hoje), c.limite) << c.hoje.toString(Qt::ISODate).toStdString();
}

class SimplesFaixasBanco : public EmpresasTest
{
protected:
    void faixa(const QString &cod, double rs, const QVariant &inicio, const QVariant &fim)
    {
        exec(QStringLiteral("insert into T_AL_SN (COD_SN, RS, PERIODOI, PERIODOF) values (:p0, :p1, :p2, :p3)"),
             {cod, rs, inicio, fim});
    }
    QList<double> faixas(const QString &cod, const QDate &hoje)
    {
        kx::data::reabre(dm->TS_AL_SN, consultaFaixasSN(cod, hoje));
        QList<double> r;
        for (dm->TS_AL_SN->first(); !dm->TS_AL_SN->eof(); dm->TS_AL_SN->next())
            r << dm->TS_AL_SN->field(QStringLiteral("RS"))->asDouble();
        return r;
    }
};

TEST_F(SimplesFaixasBanco, FaixasEmVigor)
{
    faixa(QStringLiteral("010101"), 1, QDate(2018, 1, 1), QDate(2026, 12, 31));  // ends on the bound
    faixa(QStringLiteral("010101"), 2, QDate(2018, 1, 1), QDate(2026, 12, 30));  // ends before it
    faixa(QStringLiteral("010101"), 3, QDate(2026, 12, 12), QVariant());          // begun today, open
    faixa(QStringLiteral("010101"), 4, QDate(2026, 12, 13), QVariant());          // begins tomorrow
    faixa(QStringLiteral("020202"), 5, QDate(2018, 1, 1), QVariant());            // another code
    EXPECT_EQ(faixas(QStringLiteral("010101"), QDate(2026, 12, 12)), (QList<double>{1, 3}));
    EXPECT_EQ(faixas(QStringLiteral("010101"), QDate(2027, 1, 20)), (QList<double>{3, 4}));
    EXPECT_TRUE(faixas(QString(), QDate(2026, 12, 12)).isEmpty());
}
