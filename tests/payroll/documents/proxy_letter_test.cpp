#include "payroll/documents/ProxyLetter.h"

#include <gtest/gtest.h>

using namespace kx::payroll::documentos;

namespace {

Ficha empresaSem(const QString &complemento)
{
    return Ficha({{QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("PADARIA SAO JOAO LTDA")},
                  {QStringLiteral("CPF_CNPJ"), QStringLiteral("11.222.333/0001-81")},
                  {QStringLiteral("ENDERECO"), QStringLiteral(" RUA DAS FLORES ")},
                  {QStringLiteral("NUMERO"), QStringLiteral("120")},
                  {QStringLiteral("COMPLEMENTO"), complemento},
                  {QStringLiteral("BAIRRO"), QStringLiteral("CENTRO")},
                  {QStringLiteral("CIDADE"), QStringLiteral("Campinas ")},
                  {QStringLiteral("ESTADO"), QStringLiteral("SP")}});
}

} // namespace

TEST(ProxyLetter, LabelsOfTheLetter)
{
    CartaPreposto c;
    c.nome = QStringLiteral(" JOAO PEREIRA ");
    c.ci = QStringLiteral("12.345.678-9");
    c.cpf = QStringLiteral("   .   .   -  "); // the emptied CPF box
    c.data = QStringLiteral("10/04/2024");
    c.assina = QStringLiteral(" CARLOS SOUZA ");
    const Ficha empregado({{QStringLiteral("EMPREGADO"), QStringLiteral("ANA LIMA ")},
                           {QStringLiteral("NCTPS"), QStringLiteral("1234567")},
                           {QStringLiteral("SCTPS"), QStringLiteral(" 00123")},
                           {QStringLiteral("ECTPS"), QStringLiteral("SP")}});
    EXPECT_EQ(c.lNome(), QStringLiteral("JOAO PEREIRA, CI: 12.345.678-9, CPF: .   .   -"));
    EXPECT_EQ(CartaPreposto::lNomeEmpre(empregado), QStringLiteral("ANA LIMA, CTPS Nº 1234567/00123-SP."));
    EXPECT_EQ(c.lData(empresaSem(QString())), QStringLiteral("Campinas - SP, 10/04/2024"));
    const struct {
        QString complemento;
        const char *endereco;
    } enderecos[] = {
        {QString(), "RUA DAS FLORES, 120 , CENTRO, Campinas, SP,"},
        {QStringLiteral(" SALA 2 "), "RUA DAS FLORES, 120 SALA 2, CENTRO, Campinas, SP,"},
    };
    for (const auto &e : enderecos)
        EXPECT_EQ(CartaPreposto::lEndereco(empresaSem(e.complemento)), QString::fromUtf8(e.endereco));

    const kx::report::ReportDocument doc = c.documento(empregado, empresaSem(QString()));
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(doc.pageTexts(1),
              (QStringList{QStringLiteral("CARTA DE PREPOSTO"), QStringLiteral("Por este instrumento, a empresa"),
                           QStringLiteral("PADARIA SAO JOAO LTDA"), QStringLiteral("situada a"),
                           QStringLiteral("RUA DAS FLORES, 120 , CENTRO, Campinas, SP,"),
                           QStringLiteral("inscrita no CNPJ/CEI/CPF sob o no.:"), QStringLiteral("11.222.333/0001-81"),
                           QStringLiteral("nomeia como preposto o Sr(a)"),
                           QStringLiteral("JOAO PEREIRA, CI: 12.345.678-9, CPF: .   .   -"),
                           QStringLiteral("para nos representar na homologação da rescisão de contrato do empregado(a)"),
                           QStringLiteral("ANA LIMA, CTPS Nº 1234567/00123-SP."), QStringLiteral("Campinas - SP, 10/04/2024"),
                           QString(44, QLatin1Char('_')), QStringLiteral("PADARIA SAO JOAO LTDA"),
                           QString(44, QLatin1Char('_')), QStringLiteral("CARLOS SOUZA")}));
    // the proxy's and the employee's lines are underlined, at the labels' places
    const QString dump = doc.pageDump(1);
    EXPECT_TRUE(dump.contains(QStringLiteral("text 94,250"))) << dump.toStdString();
    EXPECT_TRUE(dump.contains(QStringLiteral("line 94,265"))) << dump.toStdString();
    EXPECT_TRUE(dump.contains(QStringLiteral("line 94,322"))) << dump.toStdString();
}
