#include "bookkeeping/closing/CashFlowReport.h"
#include "common/TextRoutines.h"
#include "platform/report/ReportDocument.h"

#include <QFileInfo>
#include <algorithm>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kx::cashflow;

namespace {

CashFlowFigures twoGroups(bool comparative)
{
    CashFlowFigures f;
    f.year = 2024;
    f.comparative = comparative;
    f.groups = {{1, QStringLiteral("ATIVIDADES OPERACIONAIS"),
                 {{1, 10, QStringLiteral("RESULTADO DO EXERCÍCIO"), 500, 50},
                  {2, 20, QStringLiteral("CLIENTES"), -1734.56, -200}},
                 -1234.56, -150},
                {2, QStringLiteral("ATIVIDADES DE FINANCIAMENTO"), {}, 0, 0}};
    f.net = -1234.56;
    f.previousNet = -150;
    f.cashStart = 2000;
    f.cashEnd = 765.44;
    f.previousStart = 2150;
    f.previousEnd = 2000;
    return f;
}

CashFlowPage bakery()
{
    CashFlowPage p;
    p.company = QStringLiteral("PADARIA LTDA");
    p.cnpj = QStringLiteral("11.222.333/0001-81");
    p.periodFrom = QStringLiteral("01/01/2024");
    p.periodTo = QStringLiteral("31/12/2024");
    p.page = QStringLiteral("7");
    p.city = QStringLiteral(" VITORIA ");
    p.state = QStringLiteral("ES");
    p.issued = QDate(2024, 3, 5);
    p.partners = {{QStringLiteral("JOAO"), QStringLiteral("SOCIO"), QStringLiteral("111.111.111-11"), {}, false},
                  {QStringLiteral("MARIA"), QStringLiteral("ADMINISTRADORA"), QStringLiteral("222.222.222-22"),
                   QStringLiteral("123 SSP"), true},
                  {QStringLiteral("PEDRO"), QStringLiteral("SOCIO"), QStringLiteral("333.333.333-33"), {}, true}};
    p.accountant = {QStringLiteral("ANA CONTADORA"), QStringLiteral("Contadora"), QStringLiteral("12345"),
                    QStringLiteral("ES"), QStringLiteral("444.444.444-44")};
    return p;
}

QStringList texts(const CashFlowFigures &f)
{
    kx::report::ReportDocument doc;
    printCashFlow(doc, f, bakery());
    QStringList all;
    for (int p = 1; p <= doc.pageCount(); ++p)
        all << doc.pageTexts(p);
    return all;
}

} // namespace

TEST(CashFlowReport, GroupsItemsTotalsAndAReductionInParentheses)
{
    const QStringList t = texts(twoGroups(true));
    for (const char *expected : {"Fluxo de Caixa pelo Método Indireto", "Empresa: PADARIA LTDA",
                                 "CNPJ: 11.222.333/0001-81", "01/01/2024 a 31/12/2024", "Página: 7", "2024", "2023",
                                 "ATIVIDADES OPERACIONAIS", "RESULTADO DO EXERCÍCIO", "500,00", "50,00",
                                 "(1.734,56)", "(=) Caixa gerado pelas ATIVIDADES OPERACIONAIS", "(150,00)",
                                 "(=) Caixa gerado pelas ATIVIDADES DE FINANCIAMENTO",
                                 "Redução Líquida de Caixa e Equivalente de Caixa",
                                 "Caixa e Equivalente de Caixa no Início do Período", "2.000,00", "2.150,00",
                                 "Caixa e Equivalente de Caixa no Fim do Período", "765,44"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(expected))) << expected;
    EXPECT_EQ(t.count(QStringLiteral("(1.234,56)")), 2); // the group total and the net change
}

TEST(CashFlowReport, ThePreviousColumnIsHiddenWhenNotAsked)
{
    CashFlowFigures f = twoGroups(false);
    for (auto &g : f.groups) {
        g.previousTotal = 0;
        for (auto &i : g.items)
            i.previous = 0;
    }
    f.previousNet = f.previousStart = f.previousEnd = 0;
    const QStringList t = texts(f);
    EXPECT_FALSE(t.contains(QStringLiteral("2023")));
    EXPECT_FALSE(t.contains(QStringLiteral("2024")));
    EXPECT_FALSE(t.contains(QStringLiteral("50,00")));
    EXPECT_FALSE(t.contains(QStringLiteral("(150,00)")));
    EXPECT_TRUE(t.contains(QStringLiteral("500,00")));
}

TEST(CashFlowReport, WithoutSectionsOnlyTheSummaryPrints)
{
    CashFlowFigures f;
    f.year = 2024;
    f.cashStart = f.cashEnd = 10;
    const QStringList t = texts(f);
    EXPECT_FALSE(std::any_of(t.begin(), t.end(), [](const QString &s) { return s.startsWith(QStringLiteral("(=)")); }));
    EXPECT_TRUE(t.contains(QStringLiteral("Aumento Líquido de Caixa e Equivalente de Caixa")));
    EXPECT_EQ(t.count(QStringLiteral("10,00")), 2);
}

TEST(CashFlowReport, TheSignaturesOfThePartnersThatSignStandUnderTheSummary)
{
    const QStringList memo = signatureMemo(bakery());
    EXPECT_EQ(memo[0], (QStringLiteral("        VITORIA - ES, 05 de Março de 2024") + QString(104, u' ')).left(99));
    EXPECT_EQ(memo[4], QString(8, u' ') + QString(48, u'-') + QString(14, u' ') + QString(48, u'-'));
    EXPECT_EQ(memo[5], Centraliza(QStringLiteral("MARIA"), 40) + QStringLiteral("  ")
                           + Centraliza(QStringLiteral("ANA CONTADORA"), 40));
    EXPECT_TRUE(memo[6].contains(QStringLiteral("Contadora  N° CRC: 12345-ES")));
    EXPECT_EQ(memo[8], Centraliza(QStringLiteral("CI: 123 SSP"), 60));
    EXPECT_EQ(memo[9], QString(8, u' ') + QString(48, u'-'));
    EXPECT_EQ(memo[10], Centraliza(QStringLiteral("PEDRO"), 40));
    EXPECT_FALSE(memo.join(QString()).contains(QStringLiteral("JOAO")));
    EXPECT_EQ(memo.size(), 4 + 5 + 4 + 3);
}

TEST(CashFlowReport, APdfIsProduced)
{
    QTemporaryDir dir;
    kx::report::ReportDocument doc;
    printCashFlow(doc, twoGroups(true), bakery());
    const QString path = dir.filePath(QStringLiteral("DFC.pdf"));
    doc.savePdf(path);
    EXPECT_GT(QFileInfo(path).size(), 1000);
    EXPECT_EQ(doc.pageCount(), 1);
}
