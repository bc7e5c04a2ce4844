#include "payroll/PersonnelOpening.h"
#include "platform/db/Dataset.h"
#include "tests/payroll/payroll_fixture.h"

using namespace kx::payroll;

TEST(OpeningRulesTest, CompetenceShownAtOpening)
{
    EXPECT_EQ(competenciaInicial(QString(), QDate(2024, 3, 5)), "02/2024");
    EXPECT_EQ(competenciaInicial(QStringLiteral("   "), QDate(2024, 3, 20)), "03/2024");
    EXPECT_EQ(competenciaInicial(QString(), QDate(2024, 1, 10)), "12/2023");
    EXPECT_EQ(competenciaInicial(QStringLiteral("11/2023"), QDate(2024, 3, 20)), "11/2023");
}

TEST(OpeningRulesTest, FapFactor)
{
    EXPECT_DOUBLE_EQ(fatorFap(QVariant()), 1.0);
    EXPECT_DOUBLE_EQ(fatorFap(0.0), 1.0);
    EXPECT_DOUBLE_EQ(fatorFap(-0.5), 1.0);
    EXPECT_DOUBLE_EQ(fatorFap(0.7512), 0.7512);
}

TEST(OpeningRulesTest, DocumentsInTheirPunctuation)
{
    const struct
    {
        const char *in;
        std::optional<QString> out;
    } cases[] = {
        {"11222333000181", QStringLiteral("11.222.333/0001-81")}, // valid CNPJ
        {"11222333000199", QStringLiteral("112.223.330/001-99")}, // CAEPF
        {"12345678909", QStringLiteral("123.456.789-09")},
        {"123456789012", QStringLiteral("12.345.67/890-12")},
        {"11.222.333/0001-81", std::nullopt},
        {"123.456.789-09", std::nullopt},
        {"", std::nullopt},
        {"1234", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(documentoPontuado(QString::fromLatin1(c.in)), c.out) << c.in;
    const struct
    {
        const char *documento, *mascara, *mascaraEmpresa;
    } mascaras[] = {
        {"11.222.333/0001-81", "00.000.000/0000-00;1;_", "00.000.000/0000-00;1;_"},
        {"11222333000181", "00.000.000/0000-00;1;_", ""}, // the company's own, unpunctuated: no mask
        {"112.223.330/001-99", "000.000.000/000-00;1;_", ""},
        {"123.456.789-09", "000.000.000-00;1;_", "000.000.000-00;1;_"},
        {"12.345.67/890-12", "00.000.00.000/00;1;_", "00.000.00.000/00;1;_"},
        {"", "", "00.000.00.000/00;1;_"},
    };
    for (const auto &m : mascaras) {
        EXPECT_EQ(mascaraDocumento(QString::fromLatin1(m.documento)), QString::fromLatin1(m.mascara)) << m.documento;
        EXPECT_EQ(mascaraDocumentoEmpresa(QString::fromLatin1(m.documento)), QString::fromLatin1(m.mascaraEmpresa))
            << m.documento;
    }
    EXPECT_EQ(tipoLotacaoPadrao(QStringLiteral("868")), "24");
    EXPECT_EQ(tipoLotacaoPadrao(QStringLiteral("515")), "01");
}

class OpeningTest : public PayrollTest
{
protected:
    PersonnelOpening opening() { return PersonnelOpening(*dm, tabtxti()); }
};

TEST_F(OpeningTest, CompanyWithoutServiceTakersGetsItsOwnInactiveRow)
{
    opening().ajustaTomadores();
    committedOnly();
    EXPECT_EQ(scalar(QStringLiteral("select RAZAO_SOCIAL from P_TOMADOR where COD_EMP = 7 and COD_TOMADOR = '7'"))
                  .toString(),
              "PADARIA SAO JOAO LTDA");
    EXPECT_EQ(scalar(QStringLiteral("select TIP_INSCT || ATIVO from P_TOMADOR where COD_EMP = 7")).toString(), "1N");
    opening().ajustaTomadores();
    EXPECT_EQ(dm->PS_Tomador->recordCount(), 0); // the inactive row is not listed
}

TEST_F(OpeningTest, ServiceTakersAreCompletedNeverDropped)
{
    exec(QStringLiteral("insert into P_TOMADOR (COD_EMP, COD_TOMADOR, RAZAO_SOCIAL, CEI_CNPJ) values "
                        "(7, '11222333', 'A PROPRIA', '11222333000181')"));
    exec(QStringLiteral("insert into P_TOMADOR (COD_EMP, COD_TOMADOR, RAZAO_SOCIAL, CEI_CNPJ, ATIVO, TPLOTACAO) values "
                        "(7, 'OBRA1', 'OBRA', '12345678909', NULL, '04')"));
    opening().ajustaTomadores();
    // A taker without the active flag is listed; the document's edit mask
    // follows the last one rewritten (the CPF of OBRA1).
    EXPECT_EQ(dm->PS_Tomador->recordCount(), 2);
    EXPECT_EQ(dm->PS_Tomador->field("CEI_CNPJ")->editMask(), "000.000.000-00;1;_");
    committedOnly();
    EXPECT_EQ(scalar(QStringLiteral("select TPLOTACAO || '|' || CEI_CNPJ || '|' || TIP_INSCT from P_TOMADOR "
                                    "where COD_TOMADOR = '7'"))
                  .toString()
                  .trimmed(),
              "01|11.222.333/0001-81|1");
    EXPECT_EQ(scalar(QStringLiteral("select TPLOTACAO || '|' || CEI_CNPJ from P_TOMADOR where COD_TOMADOR = 'OBRA1'"))
                  .toString()
                  .trimmed(),
              "04|123.456.789-09");
}

TEST_F(OpeningTest, LotationsOfTheOfficeAreKept)
{
    opening().ajustaLotacoes();
    EXPECT_EQ(dm->OS_Lotacao->field("NRINSC")->editMask(), "00.000.000/0000-00;1;_");
    committedOnly();
    EXPECT_EQ(scalar(QStringLiteral("select NRINSC from O_LOTACAO where COD_EMP = 7 and CODLOTACAO = '11222333'"))
                  .toString()
                  .trimmed(),
              Cnpj);
    exec(QStringLiteral("insert into O_LOTACAO (COD_EMP, CODLOTACAO, NRINSC) values (7, 'OBRA NORTE', NULL)"));
    opening().ajustaLotacoes();
    committedOnly();
    EXPECT_EQ(count(QStringLiteral("select count(*) from O_LOTACAO where COD_EMP = 7")), 2);
    EXPECT_EQ(scalar(QStringLiteral("select NRINSC from O_LOTACAO where CODLOTACAO = 'OBRA NORTE'")).toString().trimmed(),
              Cnpj);
}

TEST_F(OpeningTest, UnionsThenTheirFloorsFromTheFile)
{
    auto at = [](QString line, int from, const QString &v) {
        if (line.size() < from - 1 + v.size())
            line = line.leftJustified(from - 1 + v.size());
        line.replace(from - 1, v.size(), v);
        return line;
    };
    QString sind = at(at(at(QString(), 1, "01"), 4, "COMERCIARIOS"), 25, "SINDICATO DOS COMERCIARIOS");
    sind = at(at(at(sind, 91, "11222333000181"), 205, "29000000"), 214, "3333333");
    QString piso1 = at(at(at(at(at(QString(), 1, "01"), 4, "01"), 7, "BALCAO"), 28, "M"), 30, "1650,00");
    QString piso2 = at(at(at(at(QString(), 1, "09"), 4, "01"), 7, "SEM SINDICATO"), 28, "M");
    writeFile({QStringLiteral("O_Sind"), sind, QStringLiteral("*"), QStringLiteral("O_Piso"), piso1, piso2,
               QStringLiteral("*")});
    PersonnelOpening o = opening();
    o.carregaSindicatos();
    o.carregaPisos();
    committedOnly();
    EXPECT_EQ(scalar(QStringLiteral("select CNPJENT from O_SIND where CDSIND = '01'")).toString(), Cnpj);
    EXPECT_EQ(count(QStringLiteral("select count(*) from O_PISO")), 1);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select VALOR from O_PISO where CDSIND = '01'")).toDouble(), 1650.0);
}

TEST_F(OpeningTest, ParametersCompleted)
{
    exec(QStringLiteral("update O_VARIAVEL set ANO_AVISO = NULL, TCF = '#'"));
    dm->OS_Variavel->refresh();
    opening().ajustaParametros();
    committedOnly();
    EXPECT_EQ(scalar(QStringLiteral("select ANO_AVISO || TCF from O_VARIAVEL")).toString(), "SS");
    exec(QStringLiteral("update O_VARIAVEL set ANO_AVISO = 'N'"));
    dm->OS_Variavel->refresh();
    opening().ajustaParametros();
    EXPECT_EQ(scalar(QStringLiteral("select ANO_AVISO from O_VARIAVEL")).toString(), "N");
}
