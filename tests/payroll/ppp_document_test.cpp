#include "payroll/AgreementDocument.h"
#include "payroll/PppDocument.h"

#include <QFileInfo>
#include <QTemporaryDir>

using namespace kx::payroll;

TEST(PppFieldsTest, SexCtpsAndShiftRegime)
{
    EXPECT_EQ(sexoPpp("1"), "M");
    EXPECT_EQ(sexoPpp("2"), "F");
    EXPECT_EQ(sexoPpp("3"), "");
    EXPECT_EQ(sexoPpp(""), "");

    EXPECT_EQ(ctpsPpp("123", "45", "SP"), "0000123/0045-SP");
    EXPECT_EQ(ctpsPpp(" 123 ", "12345", "SPX"), "0000123/2345-SP");
    EXPECT_EQ(ctpsPpp("123456789", "1", "RJ"), "3456789/0001-RJ");

    const EscalaPpp horas{"08:00", "16:00", "", "", "12X36"};
    EXPECT_EQ(regimePpp("H", &horas), "Hora 08:00x16:00");
    EXPECT_EQ(regimePpp("M", &horas), "");
    EXPECT_EQ(regimePpp("H", nullptr), "") << "a schedule letter not found";
    const EscalaPpp dias{"08:00", "", "6", "1", ""};
    EXPECT_EQ(regimePpp("D", &dias), "Dias 6x1");
    EXPECT_EQ(regimePpp("X", &dias), "");
    const EscalaPpp semHoras{"", "", "", "", "REVEZAMENTO SEMANAL LONGO"};
    EXPECT_EQ(regimePpp("H", &semHoras), "REVEZAMENTO SEMANAL");
}

TEST(PppFieldsTest, ExamResultMarks)
{
    EXPECT_EQ(marcasResultado("N"), QSet<QString>{"Normal"});
    EXPECT_EQ(marcasResultado("AE"), (QSet<QString>{"Alterado", "Estável"}));
    EXPECT_EQ(marcasResultado("AAO"), (QSet<QString>{"Alterado", "Agravamento", "Ocupacional"}));
    const QSet<QString> aan = marcasResultado("AAN");
    EXPECT_TRUE(aan.contains("Não Ocupacional"));
    EXPECT_FALSE(aan.contains("Ocupacional"));
    EXPECT_TRUE(marcasResultado("X").isEmpty());
}

namespace {

DadosPpp dados()
{
    DadosPpp d;
    d.cnpj = "11.222.333/0001-81";
    d.razaoSocial = "PADARIA SAO JOAO LTDA";
    d.cnae = "1091101";
    d.empregado = "JOSE DA SILVA";
    d.nit = "123.45678.90-1";
    d.sexo = sexoPpp("1");
    d.ctps = ctpsPpp("123", "45", "SP");
    d.nascimento = QDate(1990, 4, 2);
    d.admissao = QDate(2020, 2, 1);
    d.cats[0] = {"10/03/2023", "2023000123"};
    d.lotacoes.append({QDate(2020, 2, 1), QDate(), d.cnpj, "01", "PADEIRO", "FORNEIRO", "848305", "01",
                       "PREPARA MASSAS E ASSA PAES"});
    for (int i = 1; i <= 5; ++i)
        d.exposicoes.append({QDate(2020 + i, 1, 1), QDate(2020 + i, 12, 31), "FISICO", QStringLiteral("CALOR %1").arg(i),
                             "Intensidade", "NHO 06", "N", "S", "12345"});
    d.requisitos[0] = true;
    d.requisitos[4] = true;
    d.ambientais.append({QDate(2020, 1, 1), QDate(), "123.45678.90-1", "CREA 1234", "ANA ENGENHEIRA"});
    d.exames.append({QDate(2020, 1, 20), "A", "CLINICO", "R", "AAN"});
    d.emissao = QDate(2024, 3, 5);
    d.nitRepresentante = "987.65432.10-0";
    d.nomeRepresentante = "JOAO SOCIO";
    d.observacoes = "  SEM OUTRAS OBSERVACOES  ";
    return d;
}

} // namespace

TEST(PppDocumentTest, TwoPagesWithTheBoxesAndTheLastRowsOfEachList)
{
    const kx::report::ReportDocument doc = documentoPpp(dados());
    ASSERT_EQ(doc.pageCount(), 2);
    const QStringList um = doc.pageTexts(1);
    for (const char *t : {"ANEXO XV", "INSTRUÇÃO NORMATIVA INSS/DC Nº 99/2003",
                          "PERFIL PROFISSIOGRÁFICO PREVIDENCIÁRIO - PPP", "SEÇÃO DE DADOS ADMINISTRATIVOS",
                          "1- CNPJ do Domicílio", "Tributário/CEI", "5- BR/PDH", "9- CTPS (Nº, Série e UF)",
                          "0000123/0045-SP", "M", "02/04/1990", "01/02/2020", "CAT REGISTRADA", "10/03/2023",
                          "2023000123", "LOTAÇÃO E ATRIBUIÇÃO", "13.1- Período :", "01/02/2020 a ", "PADEIRO",
                          "PROFISSIOGRAFIA", "a", "EXPOSIÇÃO A FATORES DE RISCOS", "15.9 - Atendimento aos requisitos "
                          "das NR-06 e NR-09 do MTE pelos EPI informados", "S/N"})
        EXPECT_TRUE(um.contains(QString::fromUtf8(t))) << t;

    // five exposures: the last four are printed, the first is not
    const QString dump1 = doc.pageDump(1);
    EXPECT_FALSE(dump1.contains("CALOR 1")) << "the oldest exposure is left out";
    for (int i = 2; i <= 5; ++i)
        EXPECT_TRUE(dump1.contains(QStringLiteral("CALOR %1").arg(i))) << i;
    // one lotação: the left box only
    EXPECT_EQ(um.count("01/02/2020 a "), 1);
    // the requirements: each text followed by S for a ticked box, N otherwise
    const int k = um.indexOf(QStringLiteral("S/N"));
    ASSERT_GE(k, 0);
    QStringList respostas;
    for (int i = 0; i < 5; ++i)
        respostas << um.value(k + 2 + 2 * i);
    EXPECT_EQ(respostas, (QStringList{"S", "N", "N", "N", "S"}));
    EXPECT_EQ(um.value(k + 9), QStringLiteral("Foi observada a higienização."));

    const QStringList dois = doc.pageTexts(2);
    for (const char *t : {"RESPONSÁVEL PELOS REGISTROS AMBIENTAIS", "ANA ENGENHEIRA", "CREA 1234",
                          "SEÇÃO DE RESULTADOS DE MONITORAÇÃO BIOLÓGICA", "17.5- Indicação de Resultados",
                          "(     ) Não Ocupacional", "RESPONSÁVEL PELA MONITORAÇÃO BIOLÓGICA",
                          "RESPONSÁVEIS PELAS INFORMAÇÕES", "Data Emissão PPP", "05/03/2024", "987.65432.10-0",
                          "JOAO SOCIO", "(Assinatura)", "OBSERVAÇÕES"})
        EXPECT_TRUE(dois.contains(QString::fromUtf8(t))) << t;
    // AAN: three marks (Alterado, Agravamento, Não Ocupacional)
    EXPECT_EQ(dois.count("X"), 3);
    EXPECT_TRUE(doc.pageDump(2).contains("SEM OUTRAS OBSERVACOES"));
}

TEST(PppDocumentTest, AnotherEmployeeShowsNoneOfTheFirstsRows)
{
    DadosPpp outro;
    outro.empregado = "MARIA";
    const kx::report::ReportDocument doc = documentoPpp(outro);
    const QString dump = doc.dump();
    EXPECT_FALSE(dump.contains("CALOR"));
    EXPECT_FALSE(dump.contains("PADEIRO"));
    EXPECT_EQ(doc.pageTexts(2).count("X"), 0);
    EXPECT_TRUE(doc.pageTexts(1).contains("MARIA"));
}

TEST(PppDocumentTest, RendersToPdf)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath("ppp.pdf");
    documentoPpp(dados()).savePdf(pdf, "PPP");
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
}

TEST(AgreementDocumentTest, OptionTermAndPlace)
{
    using kx::payroll::opcoesAcordo;
    EXPECT_TRUE(opcoesAcordo("81", "").at(0).startsWith("[ X ] Suspender"));
    const struct
    {
        const char *perc;
        int marcada;
    } casos[] = {{"25", 1}, {"50", 2}, {"70", 3}, {"", 3}, {"33", 3}};
    for (const auto &c : casos) {
        const QStringList l = opcoesAcordo("82", c.perc);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(l.at(i).startsWith("[ X ]"), i == c.marcada) << c.perc << i;
    }
    for (const QString &l : opcoesAcordo("P1", "50"))
        EXPECT_TRUE(l.startsWith("[   ]"));
    EXPECT_EQ(kx::payroll::linhaPrazo(QDate(2021, 6, 1), QDate(2021, 9, 29)),
              "O presente contrato será de 121 dias com inicio em 01/06/2021 e término em 29/09/2021.");
    EXPECT_EQ(kx::payroll::localEData("JOINVILLE", "SC", QDate(2021, 6, 1)), "JOINVILLE - SC, 01 de Junho de 2021");
    EXPECT_EQ(kx::payroll::enderecoAcordo(" RUA A ", "10", ""), "RUA A, 10 ");

    kx::payroll::DadosAcordo d;
    d.codigoAfastamento = "82";
    d.percReducao = "50";
    d.inicio = QDate(2021, 6, 1);
    d.fim = QDate(2021, 9, 29);
    d.assinatura = QDate(2021, 6, 1);
    d.razaoSocial = "PADARIA SAO JOAO LTDA";
    d.empregado = "JOSE";
    const QStringList textos = kx::payroll::documentoAcordo(d).pageTexts(1);
    EXPECT_TRUE(textos.contains(QStringLiteral("ACORDO INDIVIDUAL DE SUSPENSÃO DE CONTRATO DE TRABALHO")));
    EXPECT_TRUE(textos.contains(QStringLiteral("[ X ] Redução de 50% carga horária por até 120 dias")));
    EXPECT_TRUE(textos.contains(
        QStringLiteral("O presente contrato será de 121 dias com inicio em 01/06/2021 e término em 29/09/2021.")));
    EXPECT_TRUE(textos.contains("CONTRATANTE"));
    EXPECT_TRUE(textos.contains("Testemunha 2"));
}
