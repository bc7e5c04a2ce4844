#include "bookkeeping/ChartAccountCodes.h"
#include "tests/support/TestPaths.h"
#include "bookkeeping/ChartTemplates.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>

using namespace kx::chart;

namespace {

std::vector<QVariantMap> rowsOf(const TemplateContents &contents, const QString &name)
{
    for (const auto &[section, rows] : contents.sections)
        if (section.compare(name, Qt::CaseInsensitive) == 0)
            return rows;
    return {};
}

} // namespace

TEST(ChartTemplates, ShippedTemplatesGiveConsistentCharts)
{
    for (int item = 0; item < 5; ++item) {
        const QString file = templateFileName(item);
        SCOPED_TRACE(file.toStdString());
        const TemplateContents contents =
            readTemplate(kx::tabtxt::readLines((kx::test::programDir() + QStringLiteral("/")) + file));
        EXPECT_TRUE(contents.errors.isEmpty()) << contents.errors.join(u'\n').toStdString();
        const auto plano = rowsOf(contents, QStringLiteral("C_Plano"));
        ASSERT_GT(plano.size(), 40u);
        const QString mask = QStringLiteral("9.9.9.99.999");
        QStringList codes, reduced;
        for (const QVariantMap &row : plano) {
            const QString code = row.value("n_conta").toString();
            // Every account sits under accounts already in the chart, with the grade its code gives.
            EXPECT_FALSE(missingParent(code, mask, [&](const QString &p) { return codes.contains(p); }))
                << code.toStdString();
            EXPECT_EQ(codeGrade(code, mask), row.value("grau").toInt()) << code.toStdString();
            EXPECT_EQ(row.contains("reduz"), row.value("grau").toInt() == 5) << code.toStdString();
            if (row.contains("reduz")) {
                EXPECT_FALSE(reduced.contains(row.value("reduz").toString())) << code.toStdString();
                reduced << row.value("reduz").toString();
            }
            codes << code;
        }
        // Descriptions and income-statement accounts point at accounts of the chart.
        for (const QVariantMap &row : rowsOf(contents, QStringLiteral("C_Historico")))
            for (const char *column : {"contad", "contac", "contar"})
                if (row.contains(column))
                    EXPECT_TRUE(codes.contains(row.value(column).toString())) << row.value(column).toString().toStdString();
        for (const QVariantMap &row : rowsOf(contents, QStringLiteral("C_DR_CONTAS")))
            EXPECT_TRUE(codes.contains(row.value("r_conta").toString())) << row.value("r_conta").toString().toStdString();
        EXPECT_FALSE(rowsOf(contents, QStringLiteral("C_DR_Itens")).empty());
        // Lei 11638 layout: non-current assets (13), non-current liabilities (22) and
        // equity (23), the groups the non-current update takes from the standard template.
        for (const char *group : {"1.3. .  .", "2.2. .  ."}) {
            const qsizetype at = codes.indexOf(QLatin1String(group));
            ASSERT_GE(at, 0) << group;
            EXPECT_EQ(plano[size_t(at)].value("titulo").toString(), QStringLiteral("NAO CIRCULANTE"));
        }
        EXPECT_TRUE(codes.contains(QStringLiteral("2.3. .  .")));
        for (const char *prefix : {"1.3.", "2.2."})
            EXPECT_TRUE(std::any_of(plano.begin(), plano.end(), [prefix](const QVariantMap &row) {
                return row.value("grau").toInt() == 5 && row.value("n_conta").toString().startsWith(QLatin1String(prefix));
            })) << prefix;
        EXPECT_TRUE(codes.filter(QRegularExpression(QStringLiteral("^1\\.2"))).isEmpty());
        // A balance row for every account, and no balance in any of them.
        const auto aux = rowsOf(contents, QStringLiteral("C_PLANOAUX"));
        EXPECT_EQ(aux.size(), plano.size());
        for (const QVariantMap &row : aux)
            EXPECT_FALSE(row.contains("s_ant_01")) << row.value("n_conta").toString().toStdString();
    }
}

TEST(ChartTemplates, BadLinesAreReportedAndTheRestRead)
{
    const QStringList lines = {
        QStringLiteral("c_plano"),
        QStringLiteral("1. . .  .            ATIVO                               1"),
        QStringLiteral("1.1. .  .            SEM GRAU"),
        QStringLiteral("*"),
        QStringLiteral("C_Historico"),
        QStringLiteral("NNN 001 PAGTO\tDE   ALUGUEL"),
        QStringLiteral("                        *"),
    };
    const TemplateContents contents = readTemplate(lines);
    ASSERT_EQ(contents.errors.size(), 1);
    EXPECT_EQ(contents.errors[0], QStringLiteral("Houve erro na gravação, favor verifique os dados\rLinha1.1. .  .            SEM GRAU"));
    EXPECT_EQ(rowsOf(contents, QStringLiteral("C_Plano")).size(), 1u);
    const auto hist = rowsOf(contents, QStringLiteral("C_Historico"));
    ASSERT_EQ(hist.size(), 1u);
    EXPECT_EQ(hist[0].value("historico").toString(), QStringLiteral("PAGTO DE ALUGUEL"));
    EXPECT_FALSE(hist[0].contains("contad"));
}

TEST(ChartTemplates, TemplateChoiceNamesItsFile)
{
    EXPECT_EQ(templateFileName(0), QStringLiteral("C__PADRAO.TXT"));
    EXPECT_EQ(templateFileName(4), QStringLiteral("C__SIMPLES.TXT"));
    EXPECT_TRUE(templateFileName(5).isEmpty());
    EXPECT_EQ(missingTemplateMessage(2),
              QStringLiteral("Não existe o arquivo C__IGREJA.TXT no diretório do executável do programa."));
}

TEST(ChartCopy, MissingOnlyCopyOntoAFullChartAppendsNothing)
{
    const auto plano = rowsOf(readTemplate(kx::tabtxt::readLines(
                                  (kx::test::programDir() + QStringLiteral("/C__PADRAO.TXT")))),
                              QStringLiteral("C_Plano"));
    ASSERT_FALSE(plano.empty());
    std::vector<QString> target;
    for (const QVariantMap &row : plano)
        target.push_back(row.value("n_conta").toString().leftJustified(20)); // CHAR(20) padding
    EXPECT_TRUE(missingAccounts(plano, target).empty());

    target.erase(target.begin() + 3);
    const auto missing = missingAccounts(plano, target);
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0].value("n_conta"), plano[3].value("n_conta"));
    EXPECT_EQ(missingAccounts(plano, {}).size(), plano.size());
}
