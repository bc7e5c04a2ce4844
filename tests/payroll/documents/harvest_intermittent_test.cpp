#include "payroll/documents/HarvestContract.h"
#include "payroll/documents/IntermittentContract.h"
#include "platform/print/TextPrintJob.h"
#include "tests/payroll/documents/page_expect.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace kx::payroll::documentos;
using kx::print::TextPrintJob;
using pagina::caixa;

namespace {

Ficha patrao(const QString &cpfCnpj = QStringLiteral("11.222.333/0001-81"), const QString &complemento = QStringLiteral("SALA 2"),
             const QString &razao = QStringLiteral("PADARIA SÃO JOÃO LTDA"))
{
    return Ficha({{QStringLiteral("RAZAO_SOCIAL"), razao},
                  {QStringLiteral("CPF_CNPJ"), cpfCnpj},
                  {QStringLiteral("ENDERECO"), QStringLiteral("RUA DAS FLORES")},
                  {QStringLiteral("NUMERO"), QStringLiteral("120")},
                  {QStringLiteral("COMPLEMENTO"), complemento},
                  {QStringLiteral("BAIRRO"), QStringLiteral("CENTRO")},
                  {QStringLiteral("CIDADE"), QStringLiteral("Campinas")},
                  {QStringLiteral("ESTADO"), QStringLiteral("SP")}});
}

Ficha trabalhador(const QString &unidade = QStringLiteral("M"), const QVariant &sb = 1234.5)
{
    return Ficha({{QStringLiteral("EMPREGADO"), QStringLiteral("ANA LIMA")},
                  {QStringLiteral("CIVIL"), QStringLiteral("Solteira")},
                  {QStringLiteral("NCTPS"), QStringLiteral("1234567")},
                  {QStringLiteral("SCTPS"), QStringLiteral("00123")},
                  {QStringLiteral("ECTPS"), QStringLiteral("SP")},
                  {QStringLiteral("ENDERECO"), QStringLiteral("RUA A 10")},
                  {QStringLiteral("BAIRRO"), QStringLiteral("VILA NOVA")},
                  {QStringLiteral("CIDADE"), QStringLiteral("CAMPINAS")},
                  {QStringLiteral("UF"), QStringLiteral("SP")},
                  {QStringLiteral("CARGO"), QStringLiteral("ATENDENTE")},
                  {QStringLiteral("FUNCAO"), QStringLiteral("ATENDIMENTO")},
                  {QStringLiteral("SB"), sb},
                  {QStringLiteral("COD_SALARIO"), unidade},
                  {QStringLiteral("ADMISSAO"), QDate(2024, 3, 1)}});
}

// The hand-over text of one employee's job, line by line (CR LF cut off).
QStringList roda(DocumentoTexto &doc, const Ficha &empregado, const Ficha &empresa, int *paginas = nullptr)
{
    TextPrintJob job;
    doc.preparaPagina(job);
    job.setFillLastPage(false);
    job.open();
    doc.escreveEmpregado(job, empregado, empresa);
    if (paginas)
        *paginas = job.pageCount();
    QStringList l = job.plainText().split(QStringLiteral("\r\n"));
    l.removeLast();
    return l;
}

QStringList golden(const char *nome)
{
    QFile f(kx::test::fixturesDir() + QStringLiteral("/payroll/") + QLatin1String(nome));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
    QStringList l = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    l.removeLast();
    return l;
}

// One copy of the contract against its page fixture, byte for byte.
void comoFixture(DocumentoTexto &doc, const char *fixture, int paginas)
{
    TextPrintJob job;
    doc.preparaPagina(job);
    job.setFillLastPage(false);
    job.open();
    doc.escreveEmpregado(job, trabalhador(), patrao());
    QFile f(kx::test::fixturesDir() + QStringLiteral("/payroll/") + QLatin1String(fixture));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(job.plainTextBytes(), f.readAll());
    EXPECT_EQ(job.pageCount(), paginas);
}

void mesmasLinhas(const QStringList &obtidas, const QStringList &esperadas, const std::string &caso)
{
    EXPECT_EQ(obtidas.size(), esperadas.size()) << caso;
    for (int i = 0; i < std::min(obtidas.size(), esperadas.size()); ++i)
        EXPECT_EQ(obtidas.at(i), esperadas.at(i)) << caso << ", line " << i + 1;
}

// A line of the 90-column box from column 1, trailing blanks dropped as in the text.
QString linha(const QString &t)
{
    QString s = caixa(4, 90, {{1, t}});
    while (s.endsWith(QLatin1Char(' ')))
        s.chop(1);
    return s;
}

} // namespace

TEST(HarvestContract, PageByteForByte)
{
    ContratoSafra doc;
    doc.vias = 1;
    doc.moradia = QStringLiteral("5");
    doc.alimentacao = QString();
    comoFixture(doc, "contrato_safra.txt", 1);
}

TEST(HarvestContract, ValuesChangeOnlyTheirLines)
{
    const QString nome50 = QStringLiteral("COMERCIO DE CAFE E CEREAIS DO SUL DE MINAS LTDA ME"); // 50
    const struct {
        const char *caso;
        Ficha empresa;
        Ficha empregado;
        QMap<int, QString> linhas; // page lines that differ from the golden page; "" = unprinted
    } casos[] = {
        {"hourly", patrao(), trabalhador(QStringLiteral("H")), {{19, linha(QStringLiteral("| R$      1.234,50 por hora,"))}}},
        {"blank unit", patrao(), trabalhador(QString()), {{19, linha(QStringLiteral("| R$      1.234,50 por hora,"))}}},
        {"another unit", patrao(), trabalhador(QStringLiteral("m")), {{19, linha(QStringLiteral("| R$      1.234,50 por hora,"))}}},
        {"no salary", patrao(), trabalhador(QStringLiteral("M"), QVariant()), {{19, linha(QStringLiteral("| R$          0,00 por mes,"))}}},
        {"CEI", patrao(QStringLiteral("12.345.67890/12-")), trabalhador(),
         {{6, linha(QStringLiteral("| Empresa: PADARIA SAO JOAO LTDA, CEI 12.345.67890/12-,"))}}},
        {"CPF", patrao(QStringLiteral("123.456.789-09")), trabalhador(),
         {{6, linha(QStringLiteral("| Empresa: PADARIA SAO JOAO LTDA, CPF 123.456.789-09,"))}}},
        {"another length", patrao(QStringLiteral("123456")), trabalhador(), {{6, QString()}}},
        {"no complement", patrao(QStringLiteral("11.222.333/0001-81"), QString()), trabalhador(),
         {{7, linha(QStringLiteral("| sito a RUA DAS FLORES, 120 , CENTRO, Campinas, SP,"))}}},
        {"long name", patrao(QStringLiteral("11.222.333/0001-81"), QStringLiteral("SALA 2"), nome50), trabalhador(),
         {{6, linha(QStringLiteral("| Empresa: ") + nome50 + QStringLiteral(", CNPJ 11.222.333/0001-81,"))},
          {81, caixa(4, 90, {{3, nome50.left(42)}, {47, QStringLiteral("ANA LIMA")}})}}},
    };
    const QStringList base = golden("contrato_safra.txt");
    for (const auto &c : casos) {
        ContratoSafra doc;
        doc.vias = 1;
        doc.moradia = QStringLiteral("5");
        QStringList esperadas = base;
        for (auto it = c.linhas.cbegin(); it != c.linhas.cend(); ++it)
            esperadas[it.key() - 1] = it.value();
        mesmasLinhas(roda(doc, c.empregado, c.empresa), esperadas, c.caso);
    }
}

TEST(HarvestContract, CopiesEachOnItsPageAlwaysSayingTwo)
{
    ContratoSafra doc;
    doc.moradia = QStringLiteral("5");
    QStringList avisos;
    doc.aviso = [&avisos](const QString &a) { avisos << a; };
    const QStringList pagina = golden("contrato_safra.txt");
    QStringList tres;
    for (int via = 0; via < 3; ++via) {
        tres << pagina;
        if (via < 2)
            while (tres.size() % 88 != 0)
                tres << QString();
    }
    doc.vias = 3;
    int paginas = 0;
    mesmasLinhas(roda(doc, trabalhador(), patrao(), &paginas), tres, "three copies");
    EXPECT_EQ(paginas, 3);
    EXPECT_TRUE(tres.at(73).contains(QStringLiteral("em 2(duas) vias")));
    EXPECT_TRUE(avisos.isEmpty());
    // no copies: the job keeps its one blank page; a missing salary is only a warning
    doc.vias = 0;
    mesmasLinhas(roda(doc, trabalhador(QStringLiteral("M"), 0.0), patrao(), &paginas), {QString()}, "no copies");
    EXPECT_EQ(paginas, 1);
    EXPECT_EQ(avisos, QStringList{QStringLiteral("Falta preencher o salário admissional no cadastro do empregado: \rANA LIMA")});
}

TEST(IntermittentContract, TwoPagesByteForByte)
{
    ContratoIntermitente doc;
    doc.vias = 1;
    comoFixture(doc, "contrato_intermitente.txt", 2);
}

TEST(IntermittentContract, NumbersInWords)
{
    const struct {
        const char *numero, *palavras;
    } casos[] = {{"10", "DEZ"}, {"5", "CINCO"}, {"2", "DUAS"}, {"21", "VINTE E UMA"}, {"0", ""}, {" 7 ", "SETE"}};
    for (const auto &c : casos)
        EXPECT_EQ(ContratoIntermitente::numeroPorExtenso(QLatin1String(c.numero)), QLatin1String(c.palavras)) << c.numero;
}

TEST(IntermittentContract, NoticeFineAndAddedClauses)
{
    const QStringList base = golden("contrato_intermitente.txt"); // page 2 from line 89
    const QString memo95 = QString(95, QLatin1Char('x'));
    auto forum = [](int n) { return linha(QStringLiteral("| CLAUSULA %1a - DO FORO").arg(n)); };
    const struct {
        const char *caso;
        QString prazo, unidade, multa;
        std::array<QStringList, 3> outras;
        QMap<int, QString> linhas; // lines of the run that differ from the golden pages
        int total;                 // lines of the run
    } casos[] = {
        {"no notice", QStringLiteral("0"), QStringLiteral("horas"), QStringLiteral("5"), {},
         {{46, linha(QStringLiteral("| avisarem a outra com antecedencia minima de 0() horas."))}}, int(base.size())},
        {"fine of 2", QStringLiteral("10"), QStringLiteral("dias"), QStringLiteral("2"), {},
         {{49, linha(QStringLiteral("| 2%(DUAS) por cento da remuneracao que seria devida."))}}, int(base.size())},
        {"a memo of blanks", QStringLiteral("10"), QStringLiteral("dias"), QStringLiteral("5"),
         {QStringList{QStringLiteral("   "), QString(), QStringLiteral(" ")}, {}, {}}, {}, int(base.size())},
    };
    for (const auto &c : casos) {
        ContratoIntermitente doc;
        doc.vias = 1;
        doc.prazoAviso = c.prazo;
        doc.unidadeAviso = c.unidade;
        doc.multa = c.multa;
        doc.outras = c.outras;
        QStringList esperadas = base;
        for (auto it = c.linhas.cbegin(); it != c.linhas.cend(); ++it)
            esperadas[it.key() - 1] = it.value();
        mesmasLinhas(roda(doc, trabalhador(), patrao()), esperadas, c.caso);
    }

    // the first and third memos: 10th and 11th clauses, the forum 12th, all
    // below moved down by the clauses' lines
    ContratoIntermitente doc;
    doc.vias = 1;
    doc.outras[0] = QStringList{QStringLiteral("Primeira clausula digitada."), QString()};
    doc.outras[2] = QStringList{memo95};
    const QStringList l = roda(doc, trabalhador(), patrao());
    const int p2 = 88; // page 2's lines follow page 1's 88
    QStringList esperadas = base.mid(0, p2 + 49);
    esperadas << linha(QStringLiteral("|")) << linha(QStringLiteral("| CLAUSULA 10a"))
              << linha(QStringLiteral("| Primeira clausula digitada.")) << linha(QStringLiteral("|")) << linha(QStringLiteral("|"))
              << linha(QStringLiteral("|")) << linha(QStringLiteral("| CLAUSULA 11a")) << linha(QStringLiteral("| ") + memo95)
              << linha(QStringLiteral("|"));
    esperadas << base.at(p2 + 49) << forum(12) << base.mid(p2 + 51);
    mesmasLinhas(l, esperadas, "memos 1 and 3");
    EXPECT_EQ(l.at(p2 + 56), caixa(4, 90, {{1, QStringLiteral("| ") + memo95.left(87)}})); // cut at the frame
}

TEST(IntermittentContract, ClausesPastThePageGoOnToAThirdPage)
{
    ContratoIntermitente doc;
    doc.vias = 2;
    doc.outras[1] = QStringList(20, QStringLiteral("linha"));
    int paginas = 0;
    const QStringList l = roda(doc, trabalhador(), patrao(), &paginas);
    ASSERT_EQ(paginas, 6);
    const QStringList base = golden("contrato_intermitente.txt");
    auto pg = [&l](int p, int n) { return l.value((p - 1) * 88 + n - 1); };
    auto marca = [](const char *t) { return caixa(4, 90, {{82, QLatin1String(t)}}); };
    for (int via = 0; via < 2; ++via) {
        const int p = via * 3;
        EXPECT_EQ(pg(p + 1, 81), marca("Pag 1/3"));
        // page 2: the clause and the forum; the closing part does not fit and
        // the page is closed with empty framed lines
        EXPECT_EQ(pg(p + 2, 51), linha(QStringLiteral("| CLAUSULA 10a"))); // the only clause added
        EXPECT_EQ(pg(p + 2, 71), linha(QStringLiteral("| linha")));
        EXPECT_EQ(pg(p + 2, 74), linha(QStringLiteral("| CLAUSULA 11a - DO FORO")));
        for (int n = 78; n <= 86; ++n)
            EXPECT_EQ(pg(p + 2, n), linha(QStringLiteral("|"))) << n;
        EXPECT_EQ(pg(p + 2, 87), marca("Pag 2/3"));
        EXPECT_EQ(pg(p + 2, 88), base.at(1)); // the rule
        // page 3: the rule, then the closing part from its empty line
        EXPECT_EQ(pg(p + 3, 1), base.at(1));
        for (int i = 0; i < 15; ++i)
            EXPECT_EQ(pg(p + 3, 2 + i), base.at(88 + 54 + i)) << "closing line " << i;
        EXPECT_EQ(pg(p + 3, 17), marca("Pag 3/3"));
        EXPECT_EQ(pg(p + 3, 18), base.at(1));
    }
}
