#include "updater/lookup/LookupImport.h"
#include "tests/support/TestPaths.h"

#include "tests/support/TestDatabase.h"
#include "tests/updater/UpdaterTestSupport.h"

#include <QDate>
#include <QMap>
#include <cmath>
#include <gtest/gtest.h>

using namespace kx::lookup;
using namespace kx::updater::test;

namespace {

LookupSection shipped(const QString &table)
{
    const LookupDataFile data = LookupDataFile::read((kx::test::sourceDir() + QStringLiteral("/updater/files/TabTxtD.txt")));
    const QList<LookupSection> sections = data.sectionsOf(table);
    return sections.size() == 1 ? sections.first() : LookupSection{};
}

struct Faixa
{
    QDate ini, fim;
    int faixa;
    double ri, rs, al, pd;
};

QList<Faixa> faixas(const QString &table)
{
    QList<Faixa> r;
    for (const LookupRow &row : shipped(table).rows) {
        QVariantMap v;
        for (int i = 0; i < row.columns.size(); ++i)
            v.insert(row.columns[i], row.values[i]);
        r.append({v[QStringLiteral("PERIODOI")].toDate(), v[QStringLiteral("PERIODOF")].toDate(),
                  v[QStringLiteral("FAIXA")].toInt(), v[QStringLiteral("RI")].toDouble(), v[QStringLiteral("RS")].toDouble(),
                  v[QStringLiteral("AL")].toDouble(), v.value(QStringLiteral("PD")).toDouble()});
    }
    return r;
}

// The table in force on a day, brackets in order.
QList<Faixa> vigente(const QList<Faixa> &todas, const QDate &dia)
{
    QList<Faixa> r;
    for (const Faixa &f : todas)
        if (f.ini <= dia && (!f.fim.isValid() || f.fim >= dia))
            r.append(f);
    return r;
}

// Each bracket's portion at its rate, summed, rounded to cents: the acts' own worked examples.
double inssProgressivo(const QList<Faixa> &tabela, double base)
{
    base = std::min(base, tabela.last().rs);
    double total = 0, largura = 0;
    for (const Faixa &f : tabela) {
        const bool dentro = f.ri <= base && base <= f.rs;
        const double parcela = dentro ? base - f.ri : f.rs - largura;
        total += parcela * f.al / 100.0;
        if (dentro)
            break;
        largura += parcela;
    }
    return std::round(total * 100) / 100;
}

double irrf(const QList<Faixa> &tabela, double base)
{
    for (const Faixa &f : tabela)
        if (f.ri <= base && base <= f.rs)
            return std::round((base * f.al / 100 - f.pd) * 100) / 100;
    return -1;
}

} // namespace

TEST(ShippedPayrollTables, BracketsFollowEachOtherWithoutGapsFrom2020)
{
    for (const char *t : {"T_INSS", "T_IRRF"}) {
        SCOPED_TRACE(t);
        const QList<Faixa> todas = faixas(QLatin1String(t));
        ASSERT_FALSE(todas.isEmpty());
        EXPECT_EQ(todas.first().ini, QDate(2020, 1, 1));
        for (int i = 1; i < todas.size(); ++i) {
            const Faixa &a = todas[i - 1], &b = todas[i];
            if (a.ini == b.ini) {
                EXPECT_EQ(b.faixa, a.faixa + 1) << i;
                EXPECT_DOUBLE_EQ(b.ri, a.rs) << i; // each bracket starts where the one before ends
                EXPECT_GT(b.rs, b.ri) << i;
            } else {
                EXPECT_EQ(a.fim.addDays(1), b.ini) << i; // one validity follows the other
                EXPECT_EQ(b.faixa, 1);
                EXPECT_DOUBLE_EQ(b.ri, 0);
            }
        }
        EXPECT_FALSE(todas.last().fim.isValid()); // the latest table is still in force
    }
}

TEST(ShippedPayrollTables, WorkedExamplesOfTheActs)
{
    const QList<Faixa> inss = faixas(QStringLiteral("T_INSS"));
    EXPECT_NEAR(inssProgressivo(vigente(inss, QDate(2024, 1, 1)), 3000.00), 258.82, 0.005);
    EXPECT_NEAR(inssProgressivo(vigente(inss, QDate(2023, 6, 1)), 3000.00), 263.06, 0.005);
    EXPECT_DOUBLE_EQ(vigente(inss, QDate(2026, 12, 1)).last().rs, 8475.55);
    EXPECT_EQ(vigente(inss, QDate(2020, 2, 1)).size(), 3); // one rate on the whole base until February 2020
    EXPECT_DOUBLE_EQ(vigente(inss, QDate(2020, 3, 1)).first().rs, 1045.00);

    const QList<Faixa> ir = faixas(QStringLiteral("T_IRRF"));
    const struct
    {
        QDate dia;
        double isenta, descontoSimplificado, base, imposto;
    } casos[] = {{QDate(2023, 4, 1), 1903.98, 0, 3000.00, 95.20},
                 {QDate(2023, 5, 1), 2112.00, 528.00, 3000.00, 79.60},
                 {QDate(2024, 2, 1), 2259.20, 564.80, 3000.00, 68.56},
                 {QDate(2025, 5, 1), 2428.80, 607.20, 3000.00, 55.84},
                 {QDate(2026, 12, 1), 2428.80, 607.20, 10000.00, 1841.27}};
    for (const auto &c : casos) {
        const QList<Faixa> t = vigente(ir, c.dia);
        ASSERT_EQ(t.size(), 5) << c.dia.toString().toStdString();
        EXPECT_DOUBLE_EQ(t.first().rs, c.isenta);
        EXPECT_DOUBLE_EQ(t.first().al, 0);
        if (c.descontoSimplificado > 0)
            EXPECT_DOUBLE_EQ(std::round(t.first().rs * 25) / 100, c.descontoSimplificado);
        EXPECT_DOUBLE_EQ(irrf(t, c.base), c.imposto) << c.dia.toString().toStdString();
    }
}

TEST(ShippedPayrollTables, EveryMonthHasItsIndices)
{
    const LookupSection im = shipped(QStringLiteral("O_IM"));
    QMap<int, QVariantMap> meses;
    for (const LookupRow &row : im.rows) {
        QVariantMap v;
        for (int i = 0; i < row.columns.size(); ++i)
            v.insert(row.columns[i], row.values[i]);
        const int chave = v[QStringLiteral("ANO")].toInt() * 100 + v[QStringLiteral("MES")].toInt();
        EXPECT_FALSE(meses.contains(chave)) << chave;
        meses.insert(chave, v);
    }
    EXPECT_EQ(meses.size(), 7 * 12);
    for (int ano = 2020; ano <= 2026; ++ano)
        for (int mes = 1; mes <= 12; ++mes) {
            const QVariantMap v = meses.value(ano * 100 + mes);
            ASSERT_FALSE(v.isEmpty()) << ano << "/" << mes;
            EXPECT_EQ(v["DUM"].toInt() + v["DFM"].toInt(), QDate(ano, mes, 1).daysInMonth()) << ano << "/" << mes;
            EXPECT_DOUBLE_EQ(v["VDIR"].toDouble(), 189.59);
            EXPECT_DOUBLE_EQ(v["ALFGTS"].toDouble(), 8);
            EXPECT_DOUBLE_EQ(v["FSF2"].toDouble(), v["FSF1"].toDouble());
            EXPECT_DOUBLE_EQ(v["SF1"].toDouble(), v["SF"].toDouble());
        }
    const struct
    {
        int chave;
        double sm, sf, limite;
        int dfm;
    } casos[] = {{202001, 1039.00, 48.62, 1425.56, 5},  {202002, 1045.00, 48.62, 1425.56, 4},
                 {202304, 1302.00, 59.82, 1754.18, 6},  {202305, 1320.00, 59.82, 1754.18, 5},
                 {202411, 1412.00, 62.04, 1819.26, 7},  {202511, 1518.00, 65.00, 1906.04, 7},
                 {202612, 1621.00, 67.54, 1980.38, 5}};
    for (const auto &c : casos) {
        const QVariantMap v = meses.value(c.chave);
        EXPECT_DOUBLE_EQ(v["SM"].toDouble(), c.sm) << c.chave;
        EXPECT_DOUBLE_EQ(v["SF"].toDouble(), c.sf) << c.chave;
        EXPECT_DOUBLE_EQ(v["FSF1"].toDouble(), c.limite) << c.chave;
        EXPECT_EQ(v["DFM"].toInt(), c.dfm) << c.chave;
    }
}

TEST(ShippedPayrollTables, ReloadKeepsTheIndicesTheOfficeTyped)
{
    TestDatabase db;
    auto exec = [&](const QString &sql) { execSql(db.database(), db.transaction(), sql); };
    exec(QStringLiteral("insert into O_IM (ANO, MES, SM, SELIC, DFM) values (2024, 2, 1, 0.8, 9)"));
    exec(QStringLiteral("insert into O_IM (ANO, MES, SM) values (2019, 12, 998)"));
    exec(QStringLiteral("insert into O_IM (ANO, MES, SM) values (2027, 1, 1700)"));
    db.transaction()->commitRetaining();
    for (int vez = 0; vez < 2; ++vez)
        replaceTable(db.database(), QStringLiteral("O_IM"), {shipped(QStringLiteral("O_IM"))});
    EXPECT_EQ(rowsOf(db.database(), db.transaction(), QStringLiteral("select count(*) from O_IM")),
              QStringList{QString::number(7 * 12 + 2)});
    EXPECT_EQ(rowsOf(db.database(), db.transaction(),
                     QStringLiteral("select SM, SELIC, DFM, DUM from O_IM where ANO = 2024 and MES = 2")),
              QStringList{QStringLiteral("1412|0.8|4|25")});
    EXPECT_EQ(rowsOf(db.database(), db.transaction(),
                     QStringLiteral("select ANO || '/' || cast(SM as integer) from O_IM where ANO in (2019, 2027) order by ANO")),
              (QStringList{QStringLiteral("2019/998"), QStringLiteral("2027/1700")}));
}
