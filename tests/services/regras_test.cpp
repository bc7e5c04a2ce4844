#include "services/ServicoRegras.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

using namespace kx::services;

namespace {

TEST(ServicoRegras, BaseDoIssComReducao)
{
    EXPECT_DOUBLE_EQ(baseComReducao(1000.0, 40.0, 0.0), 600.0);
    // No reduction: the total's exit leaves the base alone.
    EXPECT_DOUBLE_EQ(baseComReducao(1000.0, 0.0, 123.45), 123.45);
    // The reduction is taken to the cent before it is subtracted.
    EXPECT_DOUBLE_EQ(baseComReducao(333.33, 33.0, 0.0), 223.33);
    // Material or non-taxed left afterwards resets the base.
    EXPECT_DOUBLE_EQ(baseSemMaterial(1000.0, 150.0, 50.0), 800.0);
    EXPECT_DOUBLE_EQ(valorIss(600.0, 5.0), 30.0);
    // 3,08625: the tie goes to the even place.
    EXPECT_DOUBLE_EQ(valorIss(123.45, 2.5), 3.0862);
}

TEST(ServicoRegras, IrrfPelaAliquotaDigitada)
{
    EXPECT_DOUBLE_EQ(valorIrrf(1000.0, 1.5), 15.0);
    EXPECT_DOUBLE_EQ(valorIrrf(1234.56, 1.5), 18.5184);
}

TEST(ServicoRegras, LiquidoSemOsRetidos)
{
    EXPECT_DOUBLE_EQ(totalRetido(10.0, -5.0, 0.0, 46.5), 56.5);
    EXPECT_DOUBLE_EQ(valorLiquido(1000.0, totalRetido(10.0, 110.0, 15.0, 46.5)), 818.5);
    EXPECT_DOUBLE_EQ(valorLiquido(500.0, totalRetido(0, 0, 0, 0)), 500.0);
}

TEST(ServicoRegras, ParcelasTresDeCem)
{
    const auto p = parcelas(QStringLiteral("123"), 100.0, 3, 0, 30, QDate(2024, 3, 10));
    ASSERT_EQ(p.size(), 3u);
    const double valores[] = {33.33, 33.33, 33.34};
    const char *dups[] = {"123-0", "123-1", "123-2"};
    const QDate vencs[] = {QDate(2024, 3, 10), QDate(2024, 4, 9), QDate(2024, 5, 9)};
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(p[i].valor, valores[i]);
        EXPECT_EQ(p[i].dup, QLatin1String(dups[i]));
        EXPECT_EQ(p[i].vencimento, vencs[i]);
    }
}

TEST(ServicoRegras, ParcelasComPrimeiroVencimento)
{
    const auto p = parcelas(QStringLiteral("123"), 300.0, 3, 15, 30, QDate(2024, 3, 10));
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].dup, QStringLiteral("123-1"));
    EXPECT_EQ(p[2].dup, QStringLiteral("123-3"));
    EXPECT_EQ(p[0].vencimento, QDate(2024, 3, 25));
    EXPECT_EQ(p[1].vencimento, QDate(2024, 4, 24));
    EXPECT_EQ(p[2].vencimento, QDate(2024, 5, 24));
    EXPECT_TRUE(parcelas(QStringLiteral("1"), 100.0, 0, 0, 30, QDate(2024, 3, 10)).empty());
    // A share rounded up leaves the last one smaller.
    const auto q = parcelas(QStringLiteral("9"), 200.0, 3, 0, 30, QDate(2024, 3, 10));
    EXPECT_DOUBLE_EQ(q[0].valor, 66.67);
    EXPECT_DOUBLE_EQ(q[2].valor, 66.66);
}

// Whatever the net and the count, the instalments add up to the net to the cent.
TEST(ServicoRegras, ParcelasSomamOLiquido)
{
    QRandomGenerator gen(20240310);
    for (int caso = 0; caso < 5000; ++caso) {
        const double liquido = gen.bounded(1, 100000000) / 100.0;
        const int q = gen.bounded(1, 37);
        const auto p = parcelas(QStringLiteral("7"), liquido, q, gen.bounded(0, 3) * 15, 30, QDate(2024, 1, 31));
        ASSERT_EQ(int(p.size()), q);
        qint64 soma = 0;
        for (const Parcela &x : p) {
            const qint64 c = std::llround(x.valor * 100.0);
            EXPECT_NEAR(x.valor * 100.0, double(c), 1e-6) << "parcela fora do centavo";
            soma += c;
        }
        ASSERT_EQ(soma, std::llround(liquido * 100.0)) << liquido << " em " << q;
    }
}

TEST(ServicoRegras, CodigoIrEAnexo)
{
    EXPECT_EQ(codigoIr(true, false, false, false, false, QStringLiteral("Y")), QStringLiteral("S"));
    // Outside Simples Nacional the hidden box never stores "S".
    EXPECT_EQ(codigoIr(true, true, true, true, true, QStringLiteral("L")), QStringLiteral("PCLI"));
    EXPECT_EQ(codigoIr(false, true, true, true, false, QStringLiteral("P")), QStringLiteral("PCL"));
    EXPECT_EQ(codigoIr(false, false, false, false, false, QStringLiteral("Y")), QString());
    const char *anexos[] = {"Ax I", "Ax II", "Ax III", "Ax IV", "Ax V"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(codigoAnexo(i), QLatin1String(anexos[i]));
        EXPECT_EQ(indiceAnexo(QLatin1String(anexos[i]) + QStringLiteral(" ")), i);
    }
    EXPECT_EQ(codigoAnexo(-1), QStringLiteral("Ax V"));
    EXPECT_EQ(indiceAnexo(QStringLiteral("X")), -1);
    EXPECT_TRUE(temLetra(QStringLiteral("PCLI"), QLatin1Char('I')));
    EXPECT_FALSE(temLetra(QStringLiteral("PCL"), QLatin1Char('I')));
}

TEST(ServicoRegras, Periodos)
{
    EXPECT_EQ(inicioProposto(QDate(2024, 3, 22)), QDate(2024, 2, 1));
    EXPECT_EQ(inicioProposto(QDate(2024, 3, 23)), QDate(2024, 3, 1));
    EXPECT_EQ(inicioProposto(QDate(2024, 1, 10)), QDate(2023, 12, 1));
    EXPECT_EQ(fimDoPeriodo(QDate(2024, 2, 1)), QDate(2024, 2, 29));
    EXPECT_EQ(fimDoPeriodo(QDate(2023, 2, 1)), QDate(2023, 2, 28));
    EXPECT_EQ(fimDoPeriodo(QDate(2024, 4, 1)), QDate(2024, 4, 30));
    EXPECT_EQ(fimDoPeriodo(QDate(2024, 12, 1)), QDate(2024, 12, 31));
    EXPECT_EQ(inicioMesAnterior(QDate(2024, 3, 1)), QDate(2024, 2, 1));
    EXPECT_EQ(fimMesAnterior(QDate(2024, 3, 1)), QDate(2024, 2, 29));
    EXPECT_EQ(inicioMesAnterior(QDate(2024, 1, 1)), QDate(2023, 12, 1));
    EXPECT_EQ(fimMesAnterior(QDate(2024, 1, 1)), QDate(2023, 12, 31));
}

TEST(ServicoRegras, PastaDosXml)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pasta = criaPastaXml(dir.path(), 12, QDate(2024, 3, 31));
    EXPECT_TRUE(QDir(dir.path()).exists(QStringLiteral("NFS_XML/00012/2024_03")));
    EXPECT_EQ(QDir(pasta).absolutePath(), QDir(dir.path()).absoluteFilePath(QStringLiteral("NFS_XML/00012/2024_03")));
    // A second time finds it there.
    criaPastaXml(dir.path(), 12, QDate(2024, 3, 31));
    EXPECT_TRUE(QDir(pasta).exists());
}

TEST(ServicoRegras, TiposDeServicoEReceber)
{
    ASSERT_EQ(tiposServico().size(), 31u);
    EXPECT_STREQ(tiposServico()[19].codigo, "100000020");
    EXPECT_TRUE(mantemContasReceber(QStringLiteral(" S ")));
    EXPECT_FALSE(mantemContasReceber(QStringLiteral("N")));
    EXPECT_FALSE(mantemContasReceber(QString()));
}

} // namespace
